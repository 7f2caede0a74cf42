/*
 * Loads and saves the calendar's settings and checks the values, the stored texts, the key order
 * and what a failed write leaves behind. Tests of single values use a RecordingStore, which holds
 * its keys in memory and lists each read and write; tests of the file itself use an
 * IniSettingsStore on a ConfigFolder. The folder is declared before the store so that it outlives
 * it, because the store may still write when it ends. A round trip therefore closes the first
 * store's scope before a second store loads the file.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <functional>

#include "core/location.h"
#include "core/settings.h"
#include "core_support.h"
#include "support/file_size_limit.h"

using coretest::ConfigFolder;
using coretest::RecordingStore;

namespace {

// LoadSettings fills two objects: the daylight choice and the AM/PM flag go to the location state,
// the rest to the settings. They travel together because SaveSettings needs both again.
struct Loaded {
    core::Settings settings;
    astro::LocationState loc;
};

Loaded LoadFrom(core::SettingsStore& store) {
    Loaded l;
    // Values that no default has, so that a key left unread shows.
    l.settings.DefLoc = 0;
    // The key TimeFormats is loaded into DstChoice, and it accepts 0 and 1 only, so a 9 can't come
    // from the store.
    l.loc.DstChoice = 9;
    l.loc.AMPM = false;
    core::LoadSettings(store, l.settings, l.loc);
    return l;
}

// A key left out of the map loads as its default, so a case names only the key it is about.
Loaded LoadWith(std::map<QString, QString> values) {
    RecordingStore store;
    store.values = std::move(values);
    return LoadFrom(store);
}

}  // namespace

// Nothing is stored in the folder before the load, so each value below comes from the key's
// default.
TEST(Settings, FirstStartGivesTheDefaults) {
    ConfigFolder folder;
    core::IniSettingsStore store;
    const Loaded l = LoadFrom(store);
    const core::Settings& s = l.settings;

    struct Slot {
        const char* name;
        double longitude, latitude;
        int16_t zone;
    };
    const Slot kSlots[] = {
        {"Alexandria, LA", 92.42, 31.25, 6},   {"Miami, FL", 80.2, 25.77, 5},
        {"Los Angeles, CA", 118.25, 34.05, 8}, {"Denver, CO", 105, 39.75, 7},
        {"Atlanta, GA", 84.79, 33.75, 5},      {"Dallas, TX", 96.77, 32.77, 6},
        {"Detroit, MI", 83.05, 42.33, 5},      {"Pittsburg, PA", 80, 40.44, 5},
        {"Rochester, NY", 77.61, 43.16, 5},    {"Seattle, Wa", 122.34, 47.61, 8},
    };
    // The location slots count from 1 to 10 and the table from 0, hence the i - 1.
    for (int i = 1; i <= 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(s.Locations.LocName[i], kSlots[i - 1].name);
        EXPECT_EQ(s.Locations.LocLong[i], kSlots[i - 1].longitude);
        EXPECT_EQ(s.Locations.LocLat[i], kSlots[i - 1].latitude);
        EXPECT_EQ(s.Locations.LocTZ[i], kSlots[i - 1].zone);
    }
    EXPECT_EQ(s.DefLoc, 1);
    EXPECT_EQ(l.loc.DstChoice, 1);  // standard time
    EXPECT_TRUE(l.loc.AMPM);
    EXPECT_EQ(s.MoonColor, 16777215);
    EXPECT_TRUE(s.MouseClick);  // "On Click"
    EXPECT_TRUE(s.ParallacticAngle);
    EXPECT_EQ(s.FormLeft, 300);
    EXPECT_EQ(s.FormTop, 300);
    EXPECT_EQ(s.HemiSphere, "North");
    EXPECT_EQ(s.Graphic, 0);
}

// Loading from an empty folder and saving at once must put every default into the file, not just
// values that were changed.
TEST(Settings, FirstExitWritesAllFiftyKeysInTheirForms) {
    ConfigFolder folder;
    {
        core::IniSettingsStore store;
        Loaded l = LoadFrom(store);
        core::SaveSettings(store, l.settings, l.loc);
    }
    // Ten slots with four keys each make 40, and ten general keys bring it to 50.
    EXPECT_EQ(folder.StoredKeys().size(), 50);
    // Coordinates are written with two decimals, so 105 becomes 105.00. A zone that isn't negative
    // has a blank where the minus sign would stand, and flags are written as True or False.
    const std::pair<const char*, const char*> kWritten[] = {
        {"Usr1Long", "92.42"},
        {"Usr1Lat", "31.25"},
        {"Usr1TZ", " 6"},
        {"Usr1Name", "Alexandria, LA"},
        {"Usr2Long", "80.20"},
        {"Usr4Long", "105.00"},
        {"Usr10Name", "Seattle, Wa"},
        {"FormTop", "300"},
        {"FormLeft", "300"},
        {"HemiSphere", "North"},
        {"MoonColor", "16777215"},
        {"DefLoc", "1"},
        {"AMPM", "True"},
        {"Graphic", "0"},
        {"MouseClick", "True"},
        {"ParallacticAngle", "True"},
        {"TimeFormats", "1"},
    };
    for (const auto& [key, text] : kWritten) {
        SCOPED_TRACE(key);
        EXPECT_EQ(folder.Stored(key), text);
    }
}

// Loading reads the ten general keys first and the slots after them; saving writes the slots
// first. The general keys also come in a different order each way.
TEST(Settings, ReadsAndWritesInTheirOrders) {
    RecordingStore store;
    Loaded l = LoadFrom(store);
    core::SaveSettings(store, l.settings, l.loc);

    std::vector<QString> slotKeys;
    for (int i = 1; i <= 10; ++i) {
        for (const char* field : {"Long", "Lat", "TZ", "Name"}) {
            slotKeys.push_back(QStringLiteral("Usr%1%2").arg(i).arg(field));
        }
    }
    std::vector<QString> wantReads = {"AMPM",    "DefLoc",     "MoonColor",        "HemiSphere",
                                      "Graphic", "MouseClick", "ParallacticAngle", "TimeFormats",
                                      "FormTop", "FormLeft"};
    wantReads.insert(wantReads.end(), slotKeys.begin(), slotKeys.end());
    std::vector<QString> wantWrites = slotKeys;
    for (const char* key : {"FormTop", "FormLeft", "HemiSphere", "MoonColor", "DefLoc", "AMPM",
                            "Graphic", "MouseClick", "ParallacticAngle", "TimeFormats"}) {
        wantWrites.push_back(key);
    }
    // Comparing the whole lists also catches a key that is read or written twice, or not at all.
    EXPECT_EQ(store.reads, wantReads);
    EXPECT_EQ(store.writes, wantWrites);
}

// Each case stores one text, loads it, and saves into the same store, so the entry ends up
// rewritten in the stored form.
TEST(Settings, LocationValuesReadRoundedAndWriteInTheStoredForm) {
    enum Field { kLong, kLat, kTZ };
    struct Case {
        int slot;
        Field field;
        const char* stored;
        double read;
        const char* written;
    };
    // Values are rounded on reading: 31.256 becomes 31.26. Zones go to the nearest whole hour with
    // halves to the even one, so 5.5 and 6.5 both give 6. Reading skips leading blanks and stops
    // where the number ends, so "  96.774 E" gives 96.77. Below one degree the written form has no
    // zero before the point.
    const Case kCases[] = {
        {2, kLong, "80.2", 80.2, "80.20"},
        {1, kLat, "31.256", 31.26, "31.26"},
        {3, kLong, "-80.2", -80.2, "-80.20"},
        {4, kLong, "0.5", 0.5, ".50"},
        {5, kLat, "-0.5", -0.5, "-.50"},
        {6, kLong, "  96.774 E", 96.77, "96.77"},
        {1, kTZ, "-1", -1, "-1"},
        {2, kTZ, "6", 6, " 6"},
        {3, kTZ, "0", 0, " 0"},
        {4, kTZ, " 6", 6, " 6"},
        {5, kTZ, "5.5", 6, " 6"},
        {6, kTZ, "6.5", 6, " 6"},
        // A coordinate or zone that is no number gives 0.
        {7, kLong, "abc", 0, ".00"},
        {7, kLat, "N42", 0, ".00"},
        {7, kTZ, "EST", 0, " 0"},
    };
    // Indexed by Field, so the order must match the enum.
    const char* const kFieldKey[] = {"Long", "Lat", "TZ"};
    for (const auto& c : kCases) {
        const QString key = QStringLiteral("Usr%1%2").arg(c.slot).arg(kFieldKey[c.field]);
        SCOPED_TRACE(key.toStdString() + " = " + c.stored);
        RecordingStore store;
        store.values[key] = c.stored;
        Loaded l = LoadFrom(store);
        const auto& locs = l.settings.Locations;
        // The expression has type double whichever branch is taken, so a whole zone can be
        // compared with the same column as a coordinate.
        const double read = c.field == kLong  ? locs.LocLong[c.slot]
                            : c.field == kLat ? locs.LocLat[c.slot]
                                              : locs.LocTZ[c.slot];
        EXPECT_EQ(read, c.read);
        core::SaveSettings(store, l.settings, l.loc);
        EXPECT_EQ(store.values[key], c.written);
    }
}

// -1, 6 and 0 cover a minus sign, a leading blank and the blank before a zero.
TEST(Settings, ZonesAndNamesSurviveTheSettingsFile) {
    ConfigFolder folder;
    {
        core::IniSettingsStore store;
        Loaded l = LoadFrom(store);
        l.settings.Locations.LocTZ[1] = -1;
        l.settings.Locations.LocTZ[2] = 6;
        l.settings.Locations.LocTZ[3] = 0;
        l.settings.Locations.LocName[4] = "Key West, FL";
        core::SaveSettings(store, l.settings, l.loc);
    }
    // The blank has to survive the file, although INI reading drops blanks around an unquoted
    // value.
    EXPECT_EQ(folder.Stored("Usr2TZ"), " 6");
    core::IniSettingsStore store;
    const Loaded l = LoadFrom(store);
    EXPECT_EQ(l.settings.Locations.LocTZ[1], -1);
    EXPECT_EQ(l.settings.Locations.LocTZ[2], 6);
    EXPECT_EQ(l.settings.Locations.LocTZ[3], 0);
    EXPECT_EQ(l.settings.Locations.LocName[4], "Key West, FL");
}

// Qt's INI format takes an unquoted comma as a separator between list entries, so this line would
// otherwise come back as two texts, "Tampa" and "FL".
TEST(Settings, HandEditedNameWithAnUnquotedCommaStaysOneName) {
    ConfigFolder folder;
    folder.Store("DefLoc", "1");  // creates the file
    QFile file(folder.SettingsFile());
    // The appended line falls into the section that DefLoc was just written to, which is where the
    // store looks for its keys.
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("Usr3Name=Tampa, FL\n");
    file.close();
    core::IniSettingsStore store;
    EXPECT_EQ(LoadFrom(store).settings.Locations.LocName[3], "Tampa, FL");
}

// Names that begin with "@" read as typed: Qt's own INI reading would
// decode them as stored Qt values, some of which claim billions of entries.
TEST(Settings, ANameBeginningWithAnAtSignIsKeptAsTyped) {
    // The text that the escapes in the file line below stand for: three zero characters, 0x0b for
    // \v, then 0x7f and three times 0xff. The zeros must stay part of the name and not end it.
    const QString claimsAHugeList = QStringLiteral("@Variant(") + QChar(0) + QChar(0) + QChar(0) +
                                    QChar(0x0b) + QChar(0x7f) + QChar(0xff) + QChar(0xff) +
                                    QChar(0xff) + u')';
    const struct {
        const char* name;
        QByteArray line;  // as typed into the file
        QString want;
    } kCases[] = {
        {"a variant", "Usr1Name=@Variant(Lake)", "@Variant(Lake)"},
        {"a byte array", "Usr1Name=@ByteArray(Lake)", "@ByteArray(Lake)"},
        {"a rectangle", "Usr1Name=@Rect(1 2 3 4)", "@Rect(1 2 3 4)"},
        {"nothing", "Usr1Name=@Invalid()", "@Invalid()"},
        {"a list of two thousand million names",
         R"x(Usr1Name="@Variant(\0\0\0\v\x7f\xff\xff\xff)")x", claimsAHugeList},
        {"a doubled at sign, as a name beginning with one is written", "Usr1Name=@@Lake", "@Lake"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        ConfigFolder folder;
        // The file is written before any store exists, and QFile doesn't create missing folders.
        QDir().mkpath(folder.Path() + "/Tarnwick");
        QFile file(folder.SettingsFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The keys before and after the name show that an odd line neither stops the reading nor
        // spoils its neighbours.
        file.write("[Settings]\nDefLoc=3\n" + c.line + "\nUsr2Name=Tampa\n");
        file.close();
        core::IniSettingsStore store;
        const Loaded l = LoadFrom(store);
        EXPECT_EQ(l.settings.Locations.LocName[1].toStdString(), c.want.toStdString());
        EXPECT_EQ(l.settings.DefLoc, 3);
        EXPECT_EQ(l.settings.Locations.LocName[2], "Tampa");
    }
}

// What the location window lets a user type comes back as typed, and Qt's
// own reading of the file agrees.
TEST(Settings, NamesOfAnyTextSurviveTheSettingsFile) {
    // One name for each slot, each with something an INI file treats specially or could lose: a
    // leading @, quotes, outer blanks, a backslash, separators, control characters and letters
    // beyond ASCII. The empty name must stay empty and not turn into the slot's default.
    const QString kNames[] = {
        "@Variant(Lake)",
        "@@Twice",
        "\"Quoted\", she said",
        "  Blanks around  ",
        "Back\\slash",
        "Semi;colon = sign",
        "Tab\tand\nbreak",
        "Åre, Jämtland",
        "東京",
        "",
    };
    auto key = [](int slot) { return QStringLiteral("Usr%1Name").arg(slot); };
    ConfigFolder folder;
    {
        core::IniSettingsStore store;
        Loaded l = LoadFrom(store);
        for (int slot = 1; slot <= 10; ++slot)
            l.settings.Locations.LocName[slot] = kNames[slot - 1];
        core::SaveSettings(store, l.settings, l.loc);
    }
    {
        core::IniSettingsStore store;
        const Loaded l = LoadFrom(store);
        for (int slot = 1; slot <= 10; ++slot) {
            SCOPED_TRACE(kNames[slot - 1].toStdString());
            EXPECT_EQ(l.settings.Locations.LocName[slot].toStdString(),
                      kNames[slot - 1].toStdString());
            EXPECT_EQ(folder.Stored(key(slot)).toStdString(), kNames[slot - 1].toStdString());
        }
    }
    // What Qt's own writing leaves reads the same here.
    for (int slot = 1; slot <= 10; ++slot)
        folder.Store(key(slot), kNames[10 - slot]);
    // The names were stored in reverse order, so slot 1 now holds the empty name and slot 10
    // "@Variant(Lake)". No slot keeps its earlier name, so a value left from the first pass would
    // show.
    core::IniSettingsStore store;
    const Loaded l = LoadFrom(store);
    for (int slot = 1; slot <= 10; ++slot) {
        SCOPED_TRACE(kNames[10 - slot].toStdString());
        EXPECT_EQ(l.settings.Locations.LocName[slot].toStdString(),
                  kNames[10 - slot].toStdString());
    }
}

// A number out of range gives the key's own default, for a location that of its slot: zone 13 in
// slot 2 gives 5. This differs from a coordinate that is no number at all, which reads as 0.
TEST(Settings, UnusableStoredValuesFallBackToTheKeysDefault) {
    struct Case {
        const char* key;
        const char* stored;
        double want;  // the value after loading
    };
    // Rounding comes before the range check: -90.004 becomes -90 and is kept, while -12.6 becomes
    // -13 and is refused. 1e999 gives 1, the digit before its exponent, and not the default. Flags
    // accept the words true and false in either case shown here, but not a digit: "0" leaves
    // ParallacticAngle at its default of true.
    const Case kCases[] = {
        {"DefLoc", "0", 1},
        {"DefLoc", "11", 1},
        {"DefLoc", "x", 1},
        {"DefLoc", "10", 10},
        {"Usr1Lat", "91", 31.25},
        {"Usr1Lat", "-90.004", -90},
        {"Usr1Long", "180.01", 92.42},
        {"Usr1Long", "-180", -180},
        {"Usr1Long", "1e999", 1},
        {"Usr2TZ", "13", 5},
        {"Usr2TZ", "-12", -12},
        {"Usr2TZ", "-12.6", 5},
        {"Usr2Lat", "123456789012345678", 25.77},
        {"TimeFormats", "2", 1},
        {"TimeFormats", "0", 0},
        {"TimeFormats", "-1", 1},
        {"MoonColor", "white", 16777215},
        {"MoonColor", "255", 255},
        {"Graphic", "99999", 0},
        {"Graphic", "3", 3},
        {"MouseClick", "maybe", 1},
        {"MouseClick", "False", 0},
        {"ParallacticAngle", "0", 1},
        {"ParallacticAngle", "false", 0},
        {"AMPM", "nonsense", 1},
        // Window positions are 32-bit: a value past 16 bits is kept (the
        // window keeps it on a screen), one past 32 bits is not.
        {"FormTop", "-200", -200},
        {"FormLeft", "40000", 40000},
        {"FormLeft", "99999999999", 300},
        {"FormTop", "top", 300},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.stored);
        const Loaded l = LoadWith({{c.key, c.stored}});
        const core::Settings& s = l.settings;
        // Flags and whole numbers become doubles here so that one column can hold every expected
        // value; a 32-bit number fits a double exactly.
        const std::map<QString, double> value = {
            {"DefLoc", s.DefLoc},
            {"Usr1Lat", s.Locations.LocLat[1]},
            {"Usr1Long", s.Locations.LocLong[1]},
            {"Usr2TZ", s.Locations.LocTZ[2]},
            {"Usr2Lat", s.Locations.LocLat[2]},
            {"TimeFormats", l.loc.DstChoice},
            {"MoonColor", s.MoonColor},
            {"Graphic", s.Graphic},
            {"MouseClick", s.MouseClick},
            {"ParallacticAngle", s.ParallacticAngle},
            {"AMPM", l.loc.AMPM},
            {"FormTop", s.FormTop},
            {"FormLeft", s.FormLeft},
        };
        // The at() call throws for an unknown key, so a case with a new key needs an entry in the
        // map above.
        EXPECT_EQ(value.at(c.key), c.want);
    }
}

// The hemisphere follows from the current place's latitude, 31.25 here, and saving replaces the
// stored "South" by "North".
TEST(Settings, StoredHemisphereHasNoEffect) {
    RecordingStore store;
    store.values["HemiSphere"] = "South";
    core::CalendarState state;
    core::LoadSettings(store, state.settings, state.location);
    // LoadSettings is given only the settings and the location state, so the current slot must be
    // set before ApplyLocationState uses it.
    state.current.CurLoc = state.settings.DefLoc;  // Alexandria, north
    core::ApplyLocationState(state);
    EXPECT_EQ(state.location.SouthernHemisphere, 0);
    core::SaveSettings(store, state.settings, state.location);
    EXPECT_EQ(store.values["HemiSphere"], "North");
}

// The settings file is replaced as a whole or not at all: a write that fails
// part way (a full disk) leaves the file as it was and reports the failure.
TEST(Settings, AFailedWriteLeavesTheFileAsItWas) {
    ConfigFolder folder;
    {
        core::IniSettingsStore store;
        Loaded l = LoadFrom(store);
        core::SaveSettings(store, l.settings, l.loc);
        // Flush reports whether the file was written, so the bytes read below are those of a
        // complete file.
        ASSERT_TRUE(store.Flush());
    }
    QFile file(folder.SettingsFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    // The file must be larger than the limit set below, or the writes would fit and nothing would
    // fail.
    ASSERT_GT(before.size(), 256);

    struct Case {
        const char* name;
        // Returns whether the write succeeded.
        std::function<bool(core::IniSettingsStore&, Loaded&)> write;
    };
    const Case kCases[] = {
        {"every setting, as at exit",
         [](core::IniSettingsStore& store, Loaded& l) {
             core::SaveSettings(store, l.settings, l.loc);
             return store.Flush();
         }},
        {"the locations, as the location window stores them",
         [](core::IniSettingsStore& store, Loaded& l) {
             return core::SaveLocations(store, l.settings);
         }},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // Starts as true so that only a failure reported by the write itself can satisfy the check
        // below.
        bool written = true;
        {
            // The store goes first: its end tries the write once more.
            testsupport::FileSizeLimit full(256);
            core::IniSettingsStore store;
            Loaded l = LoadFrom(store);
            // Both values differ from the stored ones, so a write that got through would change
            // the file.
            l.settings.Locations.LocName[3] = "Camp Lake";
            l.settings.DefLoc = 3;
            written = c.write(store, l);
        }
        EXPECT_FALSE(written);
        // Opened anew, so that the bytes come from whatever file now stands under that name.
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), before);
        file.close();
    }
    // The next write that succeeds holds the change.
    core::IniSettingsStore store;
    // The failed writes left nothing behind, so this load gives the old name and the change has to
    // be made again.
    Loaded l = LoadFrom(store);
    l.settings.Locations.LocName[3] = "Camp Lake";
    EXPECT_TRUE(core::SaveLocations(store, l.settings));
    EXPECT_EQ(folder.Stored("Usr3Name"), "Camp Lake");
    // Storing only the locations must keep the other keys, even though the file is replaced as a
    // whole.
    EXPECT_EQ(folder.Stored("FormTop"), "300");
}
