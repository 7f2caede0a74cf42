// The day graph's pointer readout without a window: the strip's tooltips,
// the time under the pointer, and the Sun's and the Moon's positions at the
// pointer's instant against the reference tables, with their pictures.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "astronomy/sun_day.h"
#include "calendar_ui/day_graph_fixture.h"
#include "calendar_ui/day_graph_readout.h"
#include "calendar_ui/day_graph_timeline.h"
#include "support/csv.h"
#include "support/year_setup.h"

namespace {

using ui::DayGraphTimes;
using ui::SunRow;
using uitest::At;
using uitest::AxisX;
using uitest::Clock12;
using uitest::OrdinaryDay;
using uitest::Rgb;

// A morning twilight is named with the time it begins and an evening one with the time it ends, so
// the pointer's own time does not appear: at 4.625 h (04:37) the text says 04:15, and at 21.375 h
// (21:22) it says 09:45 PM. Daylight gives both its ends, and night gives none.
TEST(DayGraphTooltip, NamesTheBandUnderThePointerWithItsTime) {
    struct Case {
        const char* name;
        double x, y;
        const char* want;
    };
    // Left and right of the axis the strip still answers, with the night that borders it.
    // Vertically the limit is sharp: y = 1306 belongs to the strip, while 1305 yields an empty
    // text.
    const Case kCases[] = {
        {"night before dawn", AxisX(2), 1400, " Night "},
        {"left of the axis", 100, 1400, " Night "},
        {"morning astronomical", AxisX(4.625), 1400, " Astronomical Twilight 04:15 AM"},
        {"morning nautical", AxisX(5.25), 1400, " Nautical Twilight 05:00 AM"},
        {"morning civil", AxisX(5.75), 1400, " Civil Twilight 05:30 AM"},
        {"daylight", AxisX(13), 1400, " Sunrise 06:00 AM, Sunset 08:00 PM"},
        // 20:14:40 is in the minute 20:14, though the bars' shift of 37.5
        // seconds would carry it to 20:15:17.5.
        {"evening civil", AxisX(20.12), 1400, " Civil Twilight 08:14 PM"},
        {"evening nautical", AxisX(20.62), 1400, " Nautical Twilight 09:00 PM"},
        {"evening astronomical", AxisX(21.375), 1400, " Astronomical Twilight 09:45 PM"},
        {"night before midnight", AxisX(23), 1400, " Night "},
        {"right of the axis", 7400, 1400, " Night "},
        {"just over the strip", AxisX(13), 1306, " Sunrise 06:00 AM, Sunset 08:00 PM"},
        {"above the strip", AxisX(13), 1305, ""},
    };
    const astro::LocationState loc = Clock12();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ui::StripTooltip(OrdinaryDay(), loc, c.x, c.y).toStdString(), c.want);
    }
}

TEST(DayGraphTooltip, NamesWhatTheSkyDoesOnPolarAndMidsummerDays) {
    const astro::LocationState loc = Clock12();
    DayGraphTimes polarDay;
    // The third field is 1 when the Sun stays above the row's altitude all day and -1 when it
    // stays below; the two flags say whether the rise and the set fall on this day. With both
    // false the zeros are no times, so the tooltip must not print them as midnight.
    for (SunRow& r : polarDay.sun)
        r = {0, 0, 1, false, false};
    EXPECT_EQ(ui::StripTooltip(polarDay, loc, AxisX(12), 1400), " Daylight ");
    EXPECT_EQ(ui::StripTooltip(polarDay, loc, AxisX(0.5), 1400), " Daylight ");

    // Row 0 is sunrise and sunset, rows 1 to 3 are civil, nautical and astronomical twilight. In
    // row 3 the set (00:20) comes before the rise (02:00), so it closes the evening before: 0.1 h
    // is still twilight, 1 h is night and 2.4 h is twilight again.
    DayGraphTimes shortNight;
    shortNight.sun[0] = {4.5, 21.5, 0, true, true};
    shortNight.sun[1] = {3.8, 22.2, 0, true, true};
    shortNight.sun[2] = {2.8, 23.2, 0, true, true};
    shortNight.sun[3] = {2.0, 1.0 / 3, 0, true, true};
    // The evening before's twilight ends at 00:20; tonight's outlasts the day.
    EXPECT_EQ(ui::StripTooltip(shortNight, loc, AxisX(0.1), 1400),
              " Astronomical Twilight 12:20 AM");
    EXPECT_EQ(ui::StripTooltip(shortNight, loc, AxisX(1), 1400), " Night ");
    EXPECT_EQ(ui::StripTooltip(shortNight, loc, AxisX(2.4), 1400),
              " Astronomical Twilight 02:00 AM");
    // Nautical twilight ended at 23.2 h, so this is tonight's astronomical twilight. Its end is
    // not on this day, and the text carries no time rather than the 00:20 of the morning.
    EXPECT_EQ(ui::StripTooltip(shortNight, loc, AxisX(23.6), 1400), " Astronomical Twilight ");
    EXPECT_EQ(ui::StripTooltip(shortNight, loc, AxisX(12), 1400),
              " Sunrise 04:30 AM, Sunset 09:30 PM");

    // The Sun never rises here, so civil twilight runs unbroken from 10:00 to 14:00 with no
    // daylight to divide it. The tooltip still tells its halves apart: 11:00 gets the beginning,
    // 13:00 the end.
    DayGraphTimes polarNoon;
    polarNoon.sun[0] = {12, 12, -1, false, false};
    polarNoon.sun[1] = {10, 14, 0, true, true};
    polarNoon.sun[2] = {8, 16, 0, true, true};
    polarNoon.sun[3] = {6, 18, 0, true, true};
    EXPECT_EQ(ui::StripTooltip(polarNoon, loc, AxisX(11), 1400), " Civil Twilight 10:00 AM");
    EXPECT_EQ(ui::StripTooltip(polarNoon, loc, AxisX(13), 1400), " Civil Twilight 02:00 PM");

    DayGraphTimes riseOnly;
    // The set flag is false, so the 0.3 h beside it must not show up as a sunset of 12:18 AM; the
    // text stops after the sunrise.
    riseOnly.sun[0] = {1.5, 0.3, 0, true, false};
    for (size_t k = 1; k < 4; ++k)
        riseOnly.sun[k] = {0, 0, 1, false, false};
    EXPECT_EQ(ui::StripTooltip(riseOnly, loc, AxisX(12), 1400), " Sunrise 01:30 AM");
}

// A blank stands where the minus sign would be, and it stays when a small negative angle rounds to
// zero. Halves go to the even neighbour on both sides of zero: 42.5 gives 42, -5.5 gives -6. At
// 359.7 the two texts differ, because the azimuth turns a rounded 360 into 0 and the altitude does
// not.
TEST(DayGraphReadout, AnglesAreWholeDegreesWithoutMinusZero) {
    struct Case {
        const char* name;
        double deg;
        const char* altitude;
        const char* azimuth;
    };
    const Case kCases[] = {
        {"just below the horizon", -0.3, " 0\u00B0", " 0\u00B0"},
        {"a half goes to the even neighbour", 42.5, " 42\u00B0", " 42\u00B0"},
        {"below the horizon", -5.5, "-6\u00B0", "-6\u00B0"},
        {"359.7 degrees", 359.7, " 360\u00B0", " 0\u00B0"},
        {"due south", 180.2, " 180\u00B0", " 180\u00B0"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // Both functions take radians; the divisor is the number of degrees in a radian.
        const double rad = c.deg / 57.29577951308238;
        EXPECT_EQ(ui::AltitudeText(rad).toStdString(), c.altitude);
        EXPECT_EQ(ui::AzimuthText(rad).toStdString(), c.azimuth);
    }
}

TEST(DayGraphReadout, PointerRangeAndTime) {
    astro::EngineState s;
    const astro::LocationState loc = Clock12();
    const DayGraphTimes t = OrdinaryDay();
    // Both limits are exclusive: 248 is hour 0 of the axis and already outside, and so is 7252,
    // one twip beyond the last accepted 7251.
    for (const double x : {248.0, 7252.0, 7300.0, 100.0}) {
        SCOPED_TRACE(x);
        const ui::PointerReadout r = ui::ReadPointer(s, loc, t, 2452470.5, x, 500);
        EXPECT_FALSE(r.inRange);
        EXPECT_FALSE(r.positions);
    }
    const ui::PointerReadout r = ui::ReadPointer(s, loc, t, 2452470.5, 7251, 500);
    EXPECT_TRUE(r.inRange);
    // The axis spans 7000 twips from 248, so 7251 is (7251 - 248) / 7000 * 24 = 24.0103 h. That is
    // 37 seconds past the next midnight, and the clock text has to wrap to 12:00 AM instead of
    // showing an hour 24.
    EXPECT_NEAR(ui::PointerHours(7251), 24.0103, 1e-4);
    EXPECT_EQ(r.time.toStdString(), "12:00 AM");
    EXPECT_EQ(ui::ReadPointer(s, loc, t, 2452470.5, AxisX(13.25), 500).time.toStdString(),
              "01:15 PM");
    // At y = 500 the pointer is above the strip, so a readout in range can still have an empty
    // tooltip.
    EXPECT_TRUE(r.tooltip.isEmpty());
}

// The Sun due south (due north south of the equator) at the reference's
// transit, at the reference's transit altitude, on the standard and on the
// daylight clock.
TEST(DayGraphReadout, TheSunAtItsTransitIsOnTheMeridianAtTheTransitAltitude) {
    int compared = 0;
    double worstAz = 0, worstAlt = 0;
    for (const auto& row : testsupport::ReadCsv("reference/daily.csv")) {
        const std::string place = row.at("location");
        const std::string date = row.at("date");
        // Characters 8 and 9 of the date are the day. Keeping the 15th alone is what allows the
        // fixed day 15 in the Julian date below.
        if (place == "fairbanks" || date.substr(8, 2) != "15") continue;
        astro::LocationState loc = Clock12();
        loc.CurLat = testsupport::CsvNumber(row, "lat_deg");
        loc.CurLong = testsupport::CsvNumber(row, "lon_west_deg");
        loc.ZoneHours = static_cast<int16_t>(std::stoi(row.at("zone_hours_west")));
        // The zone is held twice, in hours and in days, and both must change together.
        loc.ZoneDays = loc.ZoneHours / 24.0;
        const double jd =
            testsupport::CivilJD(std::stoi(date.substr(0, 4)), std::stoi(date.substr(5, 2)), 15);
        const double transit = testsupport::CsvNumber(row, "sun_transit_h");
        const double wantAlt = testsupport::CsvNumber(row, "sun_transit_alt_deg");
        // The hemisphere decides the direction, which holds outside the tropics; between them the
        // Sun can cross the meridian on the other side.
        const double wantAz = loc.CurLat > 0 ? 180 : 0;
        for (const int dst : {1, 0}) {
            SCOPED_TRACE(place + " " + date + (dst ? " standard" : " daylight"));
            loc.DstChoice = static_cast<int16_t>(dst);
            loc.DstDays = dst ? 0 : -1.0 / 24;
            // The table's transit is in standard time, so the daylight clock reads one hour more:
            // a transit at 12.2 h is looked up at 13.2 h.
            const double clockHours = transit + (dst ? 0 : 1);
            astro::EngineState s;
            // The day's figures have to be in the state before DayGraphTimesFrom reads them.
            astro::SunDayFigures(s, loc, jd);
            const ui::PointerReadout r =
                ui::ReadPointer(s, loc, ui::DayGraphTimesFrom(s), jd, AxisX(clockHours), 500);
            ASSERT_TRUE(r.positions);
            double az = r.at.sunAzimuth * 57.29577951308238 - wantAz;
            // With north expected, an azimuth of 359.8 is a deviation of -0.2 and not of 359.8
            // degrees.
            if (az > 180) az -= 360;
            const double alt = r.at.sunAltitude * 57.29577951308238;
            EXPECT_LE(std::fabs(az), 0.5);
            EXPECT_NEAR(alt, wantAlt, 0.01);
            EXPECT_EQ(r.sunAzimuth.toStdString(), wantAz == 180 ? " 180\u00B0" : " 0\u00B0");
            // The label in whole degrees, where the reference is not within the
            // tolerance of a half.
            if (std::fabs(wantAlt - std::floor(wantAlt) - 0.5) > 0.01) {
                EXPECT_EQ(r.sunElevation, QString(" %1").arg(std::lround(wantAlt)) + QChar(0x00B0));
            }
            // The engine's own transit altitude of the day, to its tolerance.
            EXPECT_NEAR(alt, s.SunTimes[0][5] * 57.29577951308238, 0.4);
            // The readout leaves both bodies' positions in AzAlt.
            EXPECT_DOUBLE_EQ(s.AzAlt[1][1], r.at.sunAzimuth);
            EXPECT_DOUBLE_EQ(s.AzAlt[2][2], r.at.moonAltitude);
            worstAz = std::max(worstAz, std::fabs(az));
            worstAlt = std::max(worstAlt, std::fabs(alt - wantAlt));
            ++compared;
        }
    }
    // Each row counts twice, once per clock, so this asks for at least 20 rows and keeps an empty
    // or overfiltered table from passing unnoticed.
    EXPECT_GE(compared, 40);
    std::printf("sun at transit: worst azimuth %.3f deg, worst altitude %.3f deg\n", worstAz,
                worstAlt);
}

TEST(DayGraphReadout, PicturesShowBarsAboveTheHorizonAndDiscsAtTheAzimuths) {
    ui::PointerReadout r;
    r.positions = true;
    r.at.sunAltitude = 45 / 57.29577951308238;
    r.at.sunAzimuth = 90 / 57.29577951308238;
    r.at.moonAltitude = -10 / 57.29577951308238;
    r.at.moonAzimuth = 359.7 / 57.29577951308238;
    ui::PictureSurface el(QSize(45, 96));   // 735 x 1500 less the border
    ui::PictureSurface az(QSize(212, 26));  // 3250 x 450 less the border
    ui::PaintElevation(el, r);
    ui::PaintAzimuth(az, r);
    // The Sun's bar rises from the bottom to 45 degrees (750 twips of 1500).
    EXPECT_EQ(At(el, 150, 1400), Rgb(0x00FFFF));
    EXPECT_EQ(At(el, 150, 800), Rgb(0x00FFFF));
    // On the 1500 twip scale 45 of 90 degrees puts the bar's top at y = 750, between this probe
    // and the one at 800.
    EXPECT_EQ(At(el, 150, 700), Rgb(0xE0E0E0));
    // No Moon bar below the horizon.
    EXPECT_EQ(At(el, 550, 1400), Rgb(0xE0E0E0));
    // Ticks every 10 degrees at both sides.
    EXPECT_EQ(At(el, 15, 160), Rgb(0x000000));
    // The Sun's disc a quarter across the upper part, the Moon's at the right
    // end of the lower part.
    const double aw = 212 * 15;
    EXPECT_EQ(At(az, aw / 4 + 15, 100), Rgb(0x00FFFF));
    // The picture does not wrap the azimuth as the label does: 359.7 degrees lies at 3177 of 3180
    // twips, at the right edge and not at the left.
    EXPECT_EQ(At(az, aw * 359.7 / 360 - 15, 26 * 15 - 120), Rgb(0xFFFFFF));
    // Without positions only the ticks.
    ui::PaintAzimuth(az, ui::PointerReadout{});
    // The same surface is painted again, so the Sun's disc from the first painting must be gone
    // while the tick at the middle remains.
    EXPECT_EQ(At(az, aw / 4 + 15, 100), Rgb(0xE0E0E0));
    EXPECT_EQ(At(az, aw / 2, 15), Rgb(0x000000));
}

}  // namespace
