/*
 * Moves the settings between memory and a text store, with Qt's INI file as the store used on
 * disk. Loading asks for each key with its default in text form, so a missing key takes the same
 * parsing path as a stored one, and a text that cannot be used falls back key by key without
 * stopping the load. Saving writes texts that the loading half can read again, so the two must
 * change together. Written keys count as stored only after a flush that succeeds.
 */
#include "core/settings.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <cmath>
#include <limits>

#include "core/ini_format.h"
#include "core/text_forms.h"

namespace core {

// Slot i of the settings is entry i - 1 here. The coordinates are texts because they stand in for
// a missing key's text and are parsed by ReadCoordinate like a stored one.
const std::array<DefaultLocation, kLocationSlots> kDefaultLocations = {{
    {"Alexandria, LA", "92.42", "31.25", 6},
    {"Miami, FL", "80.2", "25.77", 5},
    {"Los Angeles, CA", "118.25", "34.05", 8},
    {"Denver, CO", "105.00", "39.75", 7},
    {"Atlanta, GA", "84.79", "33.75", 5},
    {"Dallas, TX", "96.77", "32.77", 6},
    {"Detroit, MI", "83.05", "42.33", 5},
    {"Pittsburg, PA", "80.00", "40.44", 5},
    {"Rochester, NY", "77.61", "43.16", 5},
    {"Seattle, Wa", "122.34", "47.61", 8},
}};

IniSettingsStore::IniSettingsStore()
    : settings_(TextIniFormat(), QSettings::UserScope, kSettingsApp, kSettingsApp) {}

QString IniSettingsStore::Read(const QString& key, const QString& defaultText) {
    // Only a missing key gives an invalid value, so a key stored with an empty text reads as empty
    // and not as the default.
    const QVariant v = settings_.value(kSettingsSection + u'/' + key);
    return v.isValid() ? v.toString() : defaultText;
}

void IniSettingsStore::Write(const QString& key, const QString& text) {
    // Changes the copy QSettings holds in memory; Flush is what forces it to the file and tells
    // whether that worked.
    settings_.setValue(kSettingsSection + u'/' + key, text);
}

void IniSettingsStore::DeleteSection() {
    // Removing the section's name removes the keys below it as well.
    settings_.remove(kSettingsSection);
    settings_.sync();
}

bool IniSettingsStore::Flush() {
    // Qt writes the whole file anew through a temporary file that it syncs
    // and renames over the old one; without a sync of the folder the rename
    // itself may not outlive a power cut.
    settings_.sync();
    // sync() returns nothing, so a failed write shows only in status(). The folder is left alone
    // then, as there is no rename to make durable.
    if (settings_.status() != QSettings::NoError) return false;
    const QByteArray folder = QFile::encodeName(QFileInfo(settings_.fileName()).absolutePath());
    // A folder can be opened for reading only, which is enough for fsync. The new file is already
    // in place here, so a folder that cannot be opened does not turn the result into a failure.
    const int fd = open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
    return true;
}

QString IniSettingsStore::Folder() const {
    const QString folder = QFileInfo(settings_.fileName()).absolutePath();
    QDir().mkpath(folder);
    return folder;
}

QString LongitudeText(double degrees) {
    return FixedTwo(degrees, LeadingZero::kOmit);
}
QString LatitudeText(double degrees) {
    return FixedTwo(degrees, LeadingZero::kOmit);
}
QString ZoneText(int16_t hours) {
    return SignedWithBlank(hours);
}

namespace {

QString SlotKey(int slot, const char* field) {
    // The slot number is not padded: slot 1 gives "Usr1Long" and slot 10 "Usr10Long". Loading and
    // saving both build their keys here, so a change of form would orphan the stored locations.
    return QStringLiteral("Usr%1%2").arg(slot).arg(QLatin1String(field));
}

// ReadBooleanKey also sends its default through this text, so both words must stay ones that
// ReadBoolean understands.
QString BooleanText(bool v) {
    return v ? QStringLiteral("True") : QStringLiteral("False");
}

// A coordinate: the text rounded to hundredths; 0 for a text without a
// leading number; the default where the value lies beyond +-limit degrees.
double ReadCoordinate(const QString& text, const char* defaultText, double limit) {
    const auto d = ReadLeadingDecimal(text);
    if (!d) return 0;
    const auto v = ReadHundredths(text);
    // For slot 1, a longitude text "200" is beyond 180 and gives the default 92.42, while "-80.20"
    // is within the limit and is kept with its sign.
    if (v && std::fabs(*v) <= limit) return *v;
    return ReadHundredths(QLatin1String(defaultText)).value_or(0);
}

// A zone: the leading number rounded to whole hours (halves to even); 0 for
// a text without one; the default beyond +-12 hours.
int16_t ReadZone(const QString& text, int16_t defaultHours) {
    if (!ReadLeadingDecimal(text)) return 0;
    const auto v = ReadLeadingNumber(text);
    if (!v) return defaultHours;
    // Rounding comes before the range test: 12.5 rounds to 12 and is kept, 12.6 rounds to 13 and
    // gives the default. The test also keeps the cast below in range.
    const double hours = std::nearbyint(*v);
    if (std::fabs(hours) > 12) return defaultHours;
    return static_cast<int16_t>(hours);
}

// The bounds must lie within what T can hold, because the cast does not check; a number outside
// them gives the default and is not clamped.
template <typename T>
T ReadNumberKey(SettingsStore& store, const QString& key, T defaultValue, int64_t min,
                int64_t max) {
    const auto v = ReadWholeNumber(store.Read(key, QString::number(defaultValue)), min, max);
    return v ? static_cast<T>(*v) : defaultValue;
}

bool ReadBooleanKey(SettingsStore& store, const QString& key, bool defaultValue) {
    return ReadBoolean(store.Read(key, BooleanText(defaultValue))).value_or(defaultValue);
}

constexpr int64_t kInt16Min = std::numeric_limits<int16_t>::min();
constexpr int64_t kInt16Max = std::numeric_limits<int16_t>::max();
constexpr int64_t kInt32Min = std::numeric_limits<int32_t>::min();
constexpr int64_t kInt32Max = std::numeric_limits<int32_t>::max();

}  // namespace

void LoadSettings(SettingsStore& store, Settings& settings, astro::LocationState& loc) {
    // A fresh object supplies the defaults, so what the caller's settings held before has no
    // influence on the result.
    const Settings defaults;
    loc.AMPM = ReadBooleanKey(store, QStringLiteral("AMPM"), true);
    // A stored 0 or 11 gives slot 1, so DefLoc is always a usable index into the slots, which
    // count from 1.
    settings.DefLoc = ReadNumberKey(store, QStringLiteral("DefLoc"), 1, 1, kLocationSlots);
    settings.MoonColor =
        ReadNumberKey(store, QStringLiteral("MoonColor"), defaults.MoonColor, kInt32Min, kInt32Max);
    settings.HemiSphere = store.Read(QStringLiteral("HemiSphere"), defaults.HemiSphere);
    settings.Graphic =
        ReadNumberKey(store, QStringLiteral("Graphic"), defaults.Graphic, kInt16Min, kInt16Max);
    settings.MouseClick = ReadBooleanKey(store, QStringLiteral("MouseClick"), defaults.MouseClick);
    settings.ParallacticAngle =
        ReadBooleanKey(store, QStringLiteral("ParallacticAngle"), defaults.ParallacticAngle);
    // T is named here because the literal 1 alone would make it int.
    loc.DstChoice = ReadNumberKey<int16_t>(store, QStringLiteral("TimeFormats"), 1, 0, 1);
    settings.FormTop =
        ReadNumberKey(store, QStringLiteral("FormTop"), defaults.FormTop, kInt32Min, kInt32Max);
    settings.FormLeft =
        ReadNumberKey(store, QStringLiteral("FormLeft"), defaults.FormLeft, kInt32Min, kInt32Max);

    StoredLocations& l = settings.Locations;
    // The slot arrays are used from index 1; entry 0 is neither read nor written here.
    for (int i = 1; i <= kLocationSlots; ++i) {
        const DefaultLocation& def = kDefaultLocations[i - 1];
        l.LocLong[i] = ReadCoordinate(store.Read(SlotKey(i, "Long"), QLatin1String(def.longitude)),
                                      def.longitude, 180);
        l.LocLat[i] = ReadCoordinate(store.Read(SlotKey(i, "Lat"), QLatin1String(def.latitude)),
                                     def.latitude, 90);
        l.LocTZ[i] = ReadZone(store.Read(SlotKey(i, "TZ"), ZoneText(def.zone)), def.zone);
        l.LocName[i] = store.Read(SlotKey(i, "Name"), QString::fromUtf8(def.name));
    }
}

namespace {

void WriteSlots(SettingsStore& store, const StoredLocations& l) {
    for (int i = 1; i <= kLocationSlots; ++i) {
        store.Write(SlotKey(i, "Long"), LongitudeText(l.LocLong[i]));
        store.Write(SlotKey(i, "Lat"), LatitudeText(l.LocLat[i]));
        store.Write(SlotKey(i, "TZ"), ZoneText(l.LocTZ[i]));
        store.Write(SlotKey(i, "Name"), l.LocName[i]);
    }
}

}  // namespace

bool SaveLocations(SettingsStore& store, const Settings& settings) {
    WriteSlots(store, settings.Locations);
    store.Write(QStringLiteral("DefLoc"), QString::number(settings.DefLoc));
    // The slots and DefLoc go out in one flush, so the result covers them together.
    return store.Flush();
}

// The ten slots give 40 keys and the single settings below ten more, which makes the 50 that
// LoadSettings reads. A setting added here needs its reading there.
void SaveSettings(SettingsStore& store, const Settings& settings, const astro::LocationState& loc) {
    WriteSlots(store, settings.Locations);
    store.Write(QStringLiteral("FormTop"), QString::number(settings.FormTop));
    store.Write(QStringLiteral("FormLeft"), QString::number(settings.FormLeft));
    store.Write(QStringLiteral("HemiSphere"), settings.HemiSphere);
    store.Write(QStringLiteral("MoonColor"), QString::number(settings.MoonColor));
    store.Write(QStringLiteral("DefLoc"), QString::number(settings.DefLoc));
    store.Write(QStringLiteral("AMPM"), BooleanText(loc.AMPM));
    store.Write(QStringLiteral("Graphic"), QString::number(settings.Graphic));
    store.Write(QStringLiteral("MouseClick"), BooleanText(settings.MouseClick));
    store.Write(QStringLiteral("ParallacticAngle"), BooleanText(settings.ParallacticAngle));
    store.Write(QStringLiteral("TimeFormats"), QString::number(loc.DstChoice));
    store.Flush();
}

}  // namespace core
