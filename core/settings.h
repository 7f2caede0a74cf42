#pragma once
// The settings store and the 50 stored settings: read once at start, written
// once at exit. Every value is stored as text under one application key and
// one section.

#include <QSettings>
#include <QString>
#include <array>

#include "astronomy/engine_state.h"
#include "core/calendar_state.h"

namespace core {

inline const QString kSettingsApp = QStringLiteral("Tarnwick");
inline const QString kSettingsSection = QStringLiteral("Settings");

// The platform operations the settings need: read a key with a default text
// (returned when the key is missing), write a key, delete the whole section.
class SettingsStore {
  public:
    virtual ~SettingsStore() = default;
    virtual QString Read(const QString& key, const QString& defaultText) = 0;
    virtual void Write(const QString& key, const QString& text) = 0;
    virtual void DeleteSection() = 0;
    // Makes the written keys durable (the process ends right after saving);
    // false when they could not be written.
    virtual bool Flush() { return true; }
};

// The user's settings file: an INI file in the user's configuration folder
// ($XDG_CONFIG_HOME/Tarnwick/Tarnwick.ini), section "Settings". Every value
// reads as the text it is (TextIniFormat).
class IniSettingsStore : public SettingsStore {
  public:
    IniSettingsStore();
    QString Read(const QString& key, const QString& defaultText) override;
    void Write(const QString& key, const QString& text) override;
    void DeleteSection() override;
    bool Flush() override;
    // The folder of the settings file, created when missing.
    QString Folder() const;

  private:
    QSettings settings_;
};

// One slot of the default locations, with the texts a missing key stands for.
struct DefaultLocation {
    const char* name;
    const char* longitude;  // degrees west positive, as text
    const char* latitude;   // degrees north positive, as text
    int16_t zone;           // hours west of Greenwich
};
extern const std::array<DefaultLocation, kLocationSlots> kDefaultLocations;

// Reads the 50 keys in their order (AMPM, DefLoc, MoonColor, HemiSphere,
// Graphic, MouseClick, ParallacticAngle, TimeFormats, FormTop, FormLeft, then
// slot by slot longitude, latitude, zone, name) into settings and into the
// clock settings of loc. A missing key or one whose text cannot be used gives
// the key's default; a coordinate or zone that is no number gives 0.
void LoadSettings(SettingsStore& store, Settings& settings, astro::LocationState& loc);

// Writes the 50 keys in their stored forms: slot by slot, then FormTop,
// FormLeft, HemiSphere, MoonColor, DefLoc, AMPM, Graphic, MouseClick,
// ParallacticAngle, TimeFormats.
void SaveSettings(SettingsStore& store, const Settings& settings, const astro::LocationState& loc);

// The stored forms of the location values: longitude "###.00", latitude
// "##.00" (".50", "-80.20"), zone with a blank before a sign-less number.
QString LongitudeText(double degrees);
QString LatitudeText(double degrees);
QString ZoneText(int16_t hours);

}  // namespace core
