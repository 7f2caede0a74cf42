#pragma once
// The settings store and the 50 stored settings: read once at start and
// written at exit; the stored locations are written as well each time the
// location window stores one, so that a place the user set survives a
// crash. Every value is stored as text under one application key and one
// section.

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
// reads as the text it is (TextIniFormat). Flush replaces the file as a
// whole: the new text goes into a temporary file in the same folder, which
// is synced to the disk and renamed over the old one, and the folder is
// synced after it; the file is always either the old or the new one, and a
// failed write (a full disk) leaves the old one.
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

// Writes the keys the location window stores: the four keys of each of the
// ten slots and DefLoc, in their stored forms, leaving every other key of the
// store as it is; then flushes the store. False when they could not be
// written.
bool SaveLocations(SettingsStore& store, const Settings& settings);

// The stored forms of the location values: longitude "###.00", latitude
// "##.00" (".50", "-80.20"), zone with a blank before a sign-less number.
QString LongitudeText(double degrees);
QString LatitudeText(double degrees);
QString ZoneText(int16_t hours);

}  // namespace core
