/*
 * Checks how core::ApplyLocationState turns the slot chosen by CurLoc, together with the daylight
 * choice and bias, into a description line, zone and daylight offsets in days, and the hemisphere.
 * Each test fills a CalendarState, applies it and reads the results back from the same object, so
 * inputs must be set before the call. The last test covers the menu captions, which depend on the
 * settings alone.
 */
#include <gtest/gtest.h>

#include "core/location.h"

namespace {

// Builds a state whose slot 2 is both filled and current; the two must agree, since the results
// come from the slot that CurLoc names. DstChoice starts at 1, standard time, and tests that need
// another choice overwrite it before applying.
core::CalendarState WithSlot(double longitude, double latitude, int16_t zone) {
    core::CalendarState s;
    s.settings.Locations.LocName[2] = "Here";
    s.settings.Locations.LocLong[2] = longitude;
    s.settings.Locations.LocLat[2] = latitude;
    s.settings.Locations.LocTZ[2] = zone;
    s.current.CurLoc = 2;
    s.location.DstChoice = 1;
    return s;
}

}  // namespace

TEST(Location, FirstSlotUnderStandardTime) {
    core::CalendarState s;
    s.settings.Locations.LocName[1] = "Alexandria, LA";
    s.settings.Locations.LocLong[1] = 92.42;
    s.settings.Locations.LocLat[1] = 31.25;
    s.settings.Locations.LocTZ[1] = 6;
    s.current.CurLoc = 1;
    s.location.DstChoice = 1;
    // Starts false so that the check for true at the end shows that the call itself set it.
    s.location.AMPM = false;
    core::ApplyLocationState(s);
    EXPECT_EQ(s.current.LocationText,
              "Alexandria, LA  Long=92.42 W Lat=31.25 N TimeZone= 6  Time=STD "
              "Hemisphere=Northern ");
    EXPECT_EQ(s.current.CurLocName, "Alexandria, LA");
    EXPECT_EQ(s.location.CurLong, 92.42);
    EXPECT_EQ(s.location.CurLat, 31.25);
    EXPECT_EQ(s.location.ZoneHours, 6);
    EXPECT_EQ(s.location.ZoneDays, 0.25);
    EXPECT_EQ(s.location.DstDays, 0);
    EXPECT_TRUE(s.location.AMPM);
}

// West longitudes and north latitudes are positive. The text drops the sign and shows a letter
// instead, so -2.35 becomes "2.35 E", and zero counts as W and N. The zone keeps its sign, with a
// blank in front of a single digit that has none.
TEST(Location, CoordinatesZonesAndHemispheres) {
    struct Case {
        double longitude, latitude;
        int16_t zone;
        const char* text;  // LocationText after "Here "
        const char* hemisphere;
        // A flag that is -1 for true, not 1; the smallest southern latitude here, -0.01, already
        // sets it.
        int16_t southern;
    };
    const Case kCases[] = {
        {0, 0, 0, " Long=0.00 W Lat=0.00 N TimeZone= 0  Time=STD Hemisphere=Northern ", "North", 0},
        {-2.35, -33.87, -1, " Long=2.35 E Lat=33.87 S TimeZone=-1  Time=STD Hemisphere=Southern ",
         "South", -1},
        {5, 0.5, 5, " Long=5.00 W Lat=0.50 N TimeZone= 5  Time=STD Hemisphere=Northern ", "North",
         0},
        {-151.21, -0.01, -10,
         " Long=151.21 E Lat=0.01 S TimeZone=-10  Time=STD Hemisphere=Southern ", "South", -1},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.text);
        core::CalendarState s = WithSlot(c.longitude, c.latitude, c.zone);
        core::ApplyLocationState(s);
        EXPECT_EQ(s.current.LocationText, QStringLiteral("Here ") + c.text);
        EXPECT_EQ(s.settings.HemiSphere, c.hemisphere);
        EXPECT_EQ(s.location.SouthernHemisphere, c.southern);
        EXPECT_EQ(s.location.ZoneDays, c.zone / 24.0);
    }
}

// The bias is in minutes and DstDays in days: -60 / 1440 is -1/24. Under choice 1 the bias is
// ignored and the offset is 0.
TEST(Location, DaylightChoiceSetsTheOffset) {
    struct Case {
        int16_t choice;
        int bias;
        double dstDays;
        const char* kind;
    };
    const Case kCases[] = {
        {0, -60, -1.0 / 24, "DST"},
        {0, 0, 0, "DST"},  // daylight time chosen where the zone has none
        {1, -60, 0, "STD"},
        {0, -30, -30.0 / 1440, "DST"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.bias);
        core::CalendarState s = WithSlot(80, 25, 5);
        s.location.DstChoice = c.choice;
        s.month.DstBiasMinutes = c.bias;
        core::ApplyLocationState(s);
        EXPECT_DOUBLE_EQ(s.location.DstDays, c.dstDays);
        EXPECT_EQ(s.current.TimeKind, c.kind);
        EXPECT_TRUE(s.current.LocationText.contains(QStringLiteral(" Time=") + c.kind + " "));
    }
}

TEST(Location, UsEasternDaylightTimeGivesUniversalTime) {
    // Local time plus both offsets gives universal time: 21.5 + 5 - 1 = 25.5 hours.
    core::CalendarState s = WithSlot(74, 40.7, 5);
    s.location.DstChoice = 0;
    s.month.DstBiasMinutes = -60;
    core::ApplyLocationState(s);
    // 21:30 local is 01:30 universal time of the next day.
    EXPECT_NEAR((21.5 / 24 + s.location.ZoneDays + s.location.DstDays) * 24, 25.5, 1e-12);

    // Back to standard time.
    s.location.DstChoice = 1;
    core::ApplyLocationState(s);
    EXPECT_EQ(s.location.DstDays, 0);
    EXPECT_EQ(s.current.TimeKind, "STD");
}

// A choice that is neither 0 nor 1 leaves DstDays and AMPM as they were, and the time kind in the
// text stays blank. The preset 0.5 is an offset that neither known choice would give here.
TEST(Location, AnUnknownChoiceKeepsTheOffsetAndClock) {
    core::CalendarState s = WithSlot(80, 25, 5);
    s.location.DstChoice = 7;
    s.location.DstDays = 0.5;
    s.location.AMPM = false;
    core::ApplyLocationState(s);
    EXPECT_EQ(s.location.DstDays, 0.5);
    EXPECT_FALSE(s.location.AMPM);
    EXPECT_TRUE(s.current.LocationText.contains(" Time= Hemisphere=Northern "));
}

// The text is rebuilt by each call, not appended to the former one.
TEST(Location, ApplyingTwiceGivesTheSame) {
    core::CalendarState s = WithSlot(80, 25, 5);
    core::ApplyLocationState(s);
    const QString first = s.current.LocationText;
    const double dstDays = s.location.DstDays;
    core::ApplyLocationState(s);
    EXPECT_EQ(s.current.LocationText, first);
    EXPECT_EQ(s.location.DstDays, dstDays);
}

TEST(Location, MenuCaptionsMarkTheDefaultSlot) {
    core::Settings settings;
    settings.Locations.LocName[1] = "Alexandria, LA";
    settings.Locations.LocName[2] = "Miami, FL";
    settings.Locations.LocName[10] = "Seattle, Wa";
    // The mark follows DefLoc, so just slot 2 carries it. Slot numbers are not padded.
    settings.DefLoc = 2;
    EXPECT_EQ(core::LocationMenuCaption(settings, 1), "# 1 Alexandria, LA");
    EXPECT_EQ(core::LocationMenuCaption(settings, 2), "# 2 Miami, FL  [Def]");
    EXPECT_EQ(core::LocationMenuCaption(settings, 10), "# 10 Seattle, Wa");
}
