// The location window's decisions: the zone rows, the split of a degree
// value into the bars, the padded texts, the checks at Done and the reading
// of a chosen city's record.
#include <gtest/gtest.h>

#include "core/location_edit.h"

namespace {

// A zone counts hours west of UTC, so the texts carry the opposite sign and zone 5 is shown as -5.
// The row is the zone plus 12: zone -12 gives row 0 and zone 12 gives row 24.
TEST(LocationEdit, ZoneRowsRunFromPlusTwelveToMinusTwelve) {
    const auto rows = core::ZoneRows();
    struct Case {
        int zone;
        int row;
        const char* text;
    };
    const Case kCases[] = {
        {-12, 0, "+12"},           {-1, 11, "+1"},           {0, 12, " 0  (UTC)"},
        {4, 16, "-4  (Atlantic)"}, {5, 17, "-5  (Eastern)"}, {11, 23, "-11  (Midway Is.)"},
        {12, 24, "-12"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.zone);
        // An ASSERT, since a row of -1 would turn into a huge index in the two lookups below.
        ASSERT_EQ(core::ZoneRowOf(c.zone), c.row);
        EXPECT_EQ(rows[static_cast<size_t>(c.row)].text, QString::fromLatin1(c.text));
        EXPECT_EQ(rows[static_cast<size_t>(c.row)].zoneHours, c.zone);
    }
    // One step past either end has no row and gives -1, not the nearest row.
    EXPECT_EQ(core::ZoneRowOf(13), -1);
    EXPECT_EQ(core::ZoneRowOf(-13), -1);
}

// SplitDegrees drops the sign, so -2.35 gives 2 and 35. JoinDegrees gets the sign back only from
// its second argument.
TEST(LocationEdit, DegreesSplitIntoWholeDegreesAndHundredths) {
    struct Case {
        const char* name;
        double value;
        int degrees, hundredths;
    };
    // The hundredths stay below 100: 10.996 rounds to 1100 hundredths and so carries into 11 and
    // 0. 0.125 is exact in binary, a true half between 12 and 13 hundredths, and goes to the even
    // 12.
    const Case kCases[] = {
        {"east longitude", -2.35, 2, 35},
        {"half a degree", 0.5, 0, 50},
        {"latitude", 31.25, 31, 25},
        {"largest hundredths", 10.99, 10, 99},
        {"hundredths round to 100", 10.996, 11, 0},
        {"half to even", 0.125, 0, 12},
        {"west longitude", 92.42, 92, 42},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const core::DegreeBars b = core::SplitDegrees(c.value);
        EXPECT_EQ(b.degrees, c.degrees);
        EXPECT_EQ(b.hundredths, c.hundredths);
    }
    EXPECT_DOUBLE_EQ(core::JoinDegrees({92, 42}, false), 92.42);
    EXPECT_DOUBLE_EQ(core::JoinDegrees({92, 42}, true), -92.42);
}

// The hundredths need both digits: 3 stands for .03 and would read as .3 without its zero.
TEST(LocationEdit, NumberBoxesArePaddedWithZeros) {
    EXPECT_EQ(core::Pad(7), "007");
    EXPECT_EQ(core::Pad(45), "045");
    EXPECT_EQ(core::Pad(120), "120");
    EXPECT_EQ(core::PadFrac(3), "03");
    EXPECT_EQ(core::PadFrac(35), "35");
    EXPECT_EQ(core::PadFrac(0), "00");
}

// An empty text means the values are accepted. The limits themselves pass and a single hundredth
// more does not: 180 and 0 is a longitude, 180 and 1 is 180.01 and is refused.
TEST(LocationEdit, DoneRefusesWhatNoPlaceHas) {
    EXPECT_EQ(core::CheckLocationValues({180, 0}, {90, 0}, 12), "");
    EXPECT_EQ(core::CheckLocationValues({0, 0}, {0, 0}, -12), "");
    EXPECT_TRUE(core::CheckLocationValues({180, 1}, {0, 0}, 0).contains("longitude"));
    EXPECT_TRUE(core::CheckLocationValues({0, 0}, {90, 99}, 0).contains("latitude"));
    EXPECT_TRUE(core::CheckLocationValues({0, 0}, {0, 0}, 13).contains("time zone"));
}

// Longitude, latitude and zone are QVariants so that a case can pass a number, a text or a null.
// The defaults put the place west and north.
core::CityRecord Record(QVariant lon, QVariant lat, QVariant zone, QString lonChar = "W",
                        QString latChar = "N") {
    core::CityRecord r;
    r.State = "FL";
    r.City = "Miami";
    r.LongInDegrees = std::move(lon);
    r.LatInDegrees = std::move(lat);
    r.LongChar = lonChar;
    r.LatChar = latChar;
    r.Timezone = std::move(zone);
    return r;
}

TEST(LocationEdit, ACityRecordIsReadOrRefusedWithAReason) {
    core::CityPlace place;
    ASSERT_EQ(core::CityPlaceFromRecord(Record(80.19, 25.77, 5), &place), "");
    EXPECT_EQ(place.longitude.degrees, 80);
    EXPECT_EQ(place.longitude.hundredths, 19);
    EXPECT_TRUE(place.west);
    EXPECT_FALSE(place.south);
    EXPECT_EQ(place.zoneHours, 5);

    // Only an exact capital marks west and south.
    ASSERT_EQ(core::CityPlaceFromRecord(Record(80.19, 25.77, 5, "w", "s"), &place), "");
    EXPECT_FALSE(place.west);
    EXPECT_FALSE(place.south);
    ASSERT_EQ(core::CityPlaceFromRecord(Record("151.21", "33.87", "-10", "E", "S"), &place), "");
    EXPECT_TRUE(place.south);
    EXPECT_EQ(place.zoneHours, -10);

    struct Case {
        const char* name;
        core::CityRecord record;
        const char* mentions;
    };
    // 90.006 rounds to 90.01 and is refused. A zone of 5.5 is refused too, where the settings
    // file's reading rounds it. 3e7 still fits a 32-bit int, but its 3e9 hundredths do not.
    const Case kCases[] = {
        {"NULL longitude", Record(QVariant(), 25.77, 5), "longitude is empty"},
        {"text latitude", Record(80.19, "north", 5), "latitude \"north\" is not a number"},
        {"empty zone", Record(80.19, 25.77, ""), "time zone"},
        {"zone beyond 12", Record(80.19, 25.77, 13), "time zone"},
        {"zone not whole", Record(80.19, 25.77, 5.5), "time zone"},
        {"longitude beyond 180", Record(180.5, 25.77, 5), "longitude"},
        {"latitude rounding past 90", Record(80.19, 90.006, 5), "latitude"},
        // Numbers far beyond any int are refused before they are converted.
        {"longitude 1e300", Record(1e300, 25.77, 5), "longitude"},
        {"longitude -1e300", Record(-1e300, 25.77, 5), "longitude"},
        {"longitude 3e7", Record(3e7, 25.77, 5), "longitude"},
        {"longitude text 1e300", Record("1e300", 25.77, 5), "longitude"},
        {"latitude 1e300", Record(80.19, 1e300, 5), "latitude"},
        {"latitude -3e7", Record(80.19, -3e7, 5), "latitude"},
        {"zone 3e7", Record(80.19, 25.77, 3e7), "time zone"},
        {"zone -1e300", Record(80.19, 25.77, -1e300), "time zone"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        core::CityPlace untouched;
        // 99 is no valid zone, so a refusal that had already written to the place would show.
        untouched.zoneHours = 99;
        const QString why = core::CityPlaceFromRecord(c.record, &untouched);
        EXPECT_TRUE(why.contains(QLatin1String(c.mentions))) << why.toStdString();
        EXPECT_TRUE(why.contains("Miami, FL"));
        EXPECT_EQ(untouched.zoneHours, 99);
    }
}

}  // namespace
