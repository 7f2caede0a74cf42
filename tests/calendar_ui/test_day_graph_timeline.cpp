// The day graph's timeline without a window: the bars' shift, the sky
// strip's bands on ordinary and on polar or midsummer days, the bars by
// rating, the Moon's band, the labels, and the strip with its tooltip from
// the engine's own figures.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "astronomy/sun_day.h"
#include "calendar_ui/day_graph_fixture.h"
#include "calendar_ui/day_graph_readout.h"
#include "calendar_ui/day_graph_timeline.h"
#include "calendar_ui/platform/colors.h"
#include "calendar_ui/platform/twips.h"
#include "support/csv.h"
#include "support/year_setup.h"

namespace {

using ui::DayGraphTimes;
using ui::SunRow;
using uitest::At;
using uitest::AxisX;
using uitest::Clock12;
using uitest::kStripY;
using uitest::OrdinaryDay;
using uitest::Rgb;
using uitest::TimelineSurface;

constexpr double kBias = 15.0 / 1440;  // hours

TEST(DayGraphAxis, AdjForBiasAndAdjBiasBackWrapIntoTheDayAndShiftByThirtySevenSeconds) {
    // Under daylight time every clock time is an hour later, so a period
    // late on the standard clock lies after midnight on the daylight clock.
    struct Case {
        const char* name;
        double hours;         // the period's local hours as the engine gives them
        double wantBarHours;  // where its bar stands, before the shift
    };
    const Case kCases[] = {
        {"midnight", 0, 0},
        {"noon", 12, 12},
        {"00:09 (0.15 h)", 0.15, 0.15},
        {"a minute before midnight", 23 + 59.0 / 60, 23 + 59.0 / 60},
        {"24 h is the next midnight, drawn at 0 h", 24, 0},
        {"estimated transit 24.5 h, drawn at 00:30", 24.5, 0.5},
        {"23:30 standard time", 23.5, 23.5},
        {"the same instant under daylight time, 24:30", 24.5, 0.5},
        {"an hour before the axis (-1 h)", -1, 23},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const double offset = c.hours / 24 * 7000;
        EXPECT_NEAR(ui::AdjBiasBack(offset), c.wantBarHours + kBias, 1e-9);
        EXPECT_NEAR(ui::AdjForBias(offset), (c.wantBarHours + kBias) / 24 * 7000, 1e-6);
    }
    // 37.5 seconds are about 3 twips.
    EXPECT_NEAR(ui::AdjForBias(3500) - 3500, 3.038, 1e-3);
}

TEST(DayGraphStrip, AnOrdinaryDayShowsEachBandInItsColour) {
    const astro::LocationState loc = Clock12();
    ui::PictureSurface s = TimelineSurface();
    ui::PaintTimeline(s, ui::TimelineFor(OrdinaryDay(), 2, true, loc));
    struct Case {
        const char* name;
        double hours;
        uint32_t bgr;
    };
    const Case kCases[] = {
        {"night before dawn", 2.0, 0x000000},
        {"morning astronomical twilight", 4.625, 0xFF0000},
        {"morning nautical twilight", 5.25, 0xFF8080},
        {"morning civil twilight", 5.75, 0xFFC0C0},
        {"daylight", 13.0, 0x00FFFF},
        {"evening civil twilight", 20.12, 0xFFC0C0},
        {"evening nautical twilight", 20.62, 0xFF8080},
        {"evening astronomical twilight", 21.375, 0xFF0000},
        {"night before midnight", 23.0, 0x000000},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(At(s, AxisX(c.hours), kStripY), Rgb(c.bgr));
    }
    // The strip reaches both edges of the picture, past the axis's midnights.
    EXPECT_EQ(At(s, 30, kStripY), Rgb(0x000000));
    EXPECT_EQ(At(s, 7430, kStripY), Rgb(0x000000));
    // Above the strip the picture's background.
    EXPECT_EQ(At(s, AxisX(13.1), 1100), Rgb(0xE0E0E0));
}

TEST(DayGraphStrip, ShowsWhatTheSkyDoesOnDaysWithoutAnOrdinaryNight) {
    struct Probe {
        double hours;
        uint32_t bgr;
    };
    struct Case {
        const char* name;
        DayGraphTimes times;
        std::vector<Probe> probes;
        bool anyNight;
    };
    // Midsummer at 52 degrees north: the astronomical twilight of the evening
    // before ends at 00:20, night lasts to 02:00, and this evening's twilight
    // runs past midnight.
    DayGraphTimes shortNight;
    shortNight.sun[0] = {4.5, 21.5, 0, true, true};
    shortNight.sun[1] = {3.8, 22.2, 0, true, true};
    shortNight.sun[2] = {2.8, 23.2, 0, true, true};
    shortNight.sun[3] = {2.0, 1.0 / 3, 0, true, true};
    // Farther north the Sun never sinks 18 degrees: astronomical twilight
    // lasts all night, from the end of nautical twilight at 23:30 to its
    // beginning at 00:39.
    DayGraphTimes twilightNight;
    twilightNight.sun[0] = {3.9, 22.1, 0, true, true};
    twilightNight.sun[1] = {2.8, 23.0, 0, true, true};
    twilightNight.sun[2] = {0.4 + 0.25, 23.5, 0, true, true};
    twilightNight.sun[3] = {0, 0, 1, false, false};
    // Midnight Sun: above every altitude all day.
    DayGraphTimes polarDay;
    for (SunRow& r : polarDay.sun)
        r = {0, 0, 1, false, false};
    // Polar night with a civil twilight at noon.
    DayGraphTimes polarNoon;
    polarNoon.sun[0] = {12, 12, -1, false, false};
    polarNoon.sun[1] = {10, 14, 0, true, true};
    polarNoon.sun[2] = {8, 16, 0, true, true};
    polarNoon.sun[3] = {6, 18, 0, true, true};
    // A sunset after midnight: the day's only sunset (in the day) is the
    // evening before's at 00:10, and today's sunrise at 02:10 has no sunset
    // on the day.
    DayGraphTimes lateSunset;
    lateSunset.sun[0] = {2.2, 1.0 / 6, 0, true, true};
    lateSunset.sun[1] = {0, 0, 1, false, false};
    lateSunset.sun[2] = {0, 0, 1, false, false};
    lateSunset.sun[3] = {0, 0, 1, false, false};
    // Sunrise inside the day, sunset not: it falls after the day's end.
    DayGraphTimes riseOnly;
    riseOnly.sun[0] = {1.5, 0.3, 0, true, false};
    for (size_t k = 1; k < 4; ++k)
        riseOnly.sun[k] = {0, 0, 1, false, false};

    const Case kCases[] = {
        {"night ends after midnight",
         shortNight,
         {{0.15, 0xFF0000}, {1.0, 0x000000}, {2.4, 0xFF0000}, {12, 0x00FFFF}, {23.6, 0xFF0000}},
         true},
        {"twilight all night",
         twilightNight,
         {{0.2, 0xFF0000}, {12, 0x00FFFF}, {23.8, 0xFF0000}},
         false},
        {"midnight Sun", polarDay, {{0.2, 0x00FFFF}, {12, 0x00FFFF}, {23.8, 0x00FFFF}}, false},
        {"polar night with a civil noon",
         polarNoon,
         {{3, 0x000000}, {7, 0xFF0000}, {12, 0xFFC0C0}, {15, 0xFF8080}, {20, 0x000000}},
         true},
        {"sunset after midnight",
         lateSunset,
         {{0.1, 0x00FFFF}, {1, 0xFFC0C0}, {12, 0x00FFFF}},
         false},
        {"sunrise without a sunset on the day", riseOnly, {{1, 0xFFC0C0}, {12, 0x00FFFF}}, false},
    };
    const astro::LocationState loc = Clock12();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        ui::PictureSurface s = TimelineSurface();
        ui::PaintTimeline(s, ui::TimelineFor(c.times, 2, true, loc));
        for (const Probe& p : c.probes) {
            SCOPED_TRACE(p.hours);
            EXPECT_EQ(At(s, AxisX(p.hours), kStripY), Rgb(p.bgr));
        }
        bool night = false;
        for (int x = 0; x < s.Width(); ++x)
            night = night || (s.Pixel(x, ui::TwipsToPixels(kStripY)) & 0xFFFFFF) == 0;
        EXPECT_EQ(night, c.anyNight);
    }
}

TEST(DayGraphBars, StandByTheRatingAndCarryThePeriodsOwnTimes) {
    const astro::LocationState loc = Clock12();
    DayGraphTimes t = OrdinaryDay();
    t.major1 = 0.15;  // 00:09
    for (const int rating : {0, 4}) {
        SCOPED_TRACE(rating);
        const ui::TimelineView v = ui::TimelineFor(t, rating, true, loc);
        ASSERT_EQ(v.bars.size(), 4u);
        const double majorTop = 1500 - (800 + 100 * rating);
        const double minorTop = 1500 - (600 + 100 * rating);
        for (size_t i = 0; i < 4; ++i) {
            const ui::GraphBox& b = v.bars[i].bar;
            EXPECT_DOUBLE_EQ(b.y1, 1290);  // 10 twips above the strip
            EXPECT_DOUBLE_EQ(b.y2, i < 2 ? majorTop : minorTop);
            EXPECT_DOUBLE_EQ(b.x2 - b.x1, 150);
            EXPECT_EQ(b.colorBgr, i < 2 ? 0x0000FFu : 0x80FF80u);
            EXPECT_DOUBLE_EQ(v.bars[i].time.y, b.y2 - 150);
        }
        ui::PictureSurface s = TimelineSurface();
        ui::PaintTimeline(s, v);
        const double c = AxisX(15.4 + kBias);  // the second major
        EXPECT_EQ(At(s, c, majorTop + 45), Rgb(0x0000FF));
        EXPECT_EQ(At(s, c, 1000), Rgb(0x0000FF));
        const double m = AxisX(9.2 + kBias);
        EXPECT_EQ(At(s, m, minorTop + 45), Rgb(0x80FF80));
        // The reference marks of ratings 0, 2 and 4 at both ends.
        for (const double k : {800.0, 1000.0, 1200.0}) {
            EXPECT_EQ(At(s, 30, 1500 - k), Rgb(0x0000FF));
            EXPECT_EQ(At(s, 7425, 1500 - k), Rgb(0x0000FF));
        }
    }
    const ui::TimelineView v = ui::TimelineFor(t, 3, true, loc);
    EXPECT_EQ(v.bars[0].time.text, "12:09 AM");  // not 12:08 from the bar's place
    EXPECT_EQ(v.bars[0].time.colorBgr, 0x0000FFu);
    EXPECT_EQ(v.bars[1].time.text, "03:24 PM");
    for (size_t i = 1; i < 4; ++i)
        EXPECT_EQ(v.bars[i].time.colorBgr, 0x000000u);
    // A rating outside 0..4 leaves the bars without height.
    EXPECT_DOUBLE_EQ(ui::TimelineFor(t, 5, true, loc).bars[0].bar.y2, 1500);
}

TEST(DayGraphBars, SkipAMinorOfMinusOneAndKeepTextsInsideThePicture) {
    const astro::LocationState loc = Clock12();
    DayGraphTimes t = OrdinaryDay();
    t.minor2 = -1;
    t.major1 = 24.5;  // an estimated transit past midnight
    t.major2 = 23.9;
    const ui::TimelineView v = ui::TimelineFor(t, 1, true, loc);
    ASSERT_EQ(v.bars.size(), 3u);
    EXPECT_EQ(v.bars[2].bar.colorBgr, 0x80FF80u);
    EXPECT_EQ(v.bars[2].time.text, "09:12 AM");
    // The estimated transit stands at 00:30 and keeps its own time.
    EXPECT_NEAR((v.bars[0].bar.x1 + v.bars[0].bar.x2) / 2, AxisX(0.5 + kBias), 1e-6);
    EXPECT_EQ(v.bars[0].time.text, "12:30 AM");
    // Near the right end the time's pen is held at 6700.
    EXPECT_DOUBLE_EQ(v.bars[1].time.x, 6700);
}

TEST(DayGraphMoonBand, ShowsTheHoursTheMoonIsUp) {
    struct Box {
        double from, to;
    };
    struct Case {
        const char* name;
        double rise, set;
        int16_t riseFlag, setFlag, noRiseSet;
        std::vector<Box> boxes;
    };
    const double r22 = AxisX(22), s9 = AxisX(9), r9 = AxisX(9), s22 = AxisX(22);
    const Case kCases[] = {
        {"rises 09:00, sets 22:00", 9, 22, 0, 0, 0, {{r9, s22}}},
        {"sets 09:00, rises 22:00", 22, 9, 0, 0, 0, {{r22, 7227}, {248, s9}}},
        {"no moonset", 22, 9, 0, 2, 0, {{r22, 7227}}},
        {"no moonrise", 22, 9, 2, 0, 0, {{248, s9}}},
        {"up all day", 5, 3, 2, 2, 1, {{248, 7227}}},
        {"down all day", 5, 3, 2, 2, -1, {}},
    };
    const astro::LocationState loc = Clock12();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        DayGraphTimes t = OrdinaryDay();
        t.moonrise = c.rise;
        t.moonset = c.set;
        t.riseFlag = c.riseFlag;
        t.setFlag = c.setFlag;
        t.noRiseSet = c.noRiseSet;
        const ui::TimelineView v = ui::TimelineFor(t, 2, true, loc);
        ASSERT_EQ(v.moonBand.size(), c.boxes.size());
        for (size_t i = 0; i < c.boxes.size(); ++i) {
            EXPECT_NEAR(v.moonBand[i].x1, c.boxes[i].from, 1e-9);
            EXPECT_NEAR(v.moonBand[i].x2, c.boxes[i].to, 1e-9);
            EXPECT_EQ(v.moonBand[i].y1, 0);
            EXPECT_EQ(v.moonBand[i].y2, 150);
        }
        ui::PictureSurface s = TimelineSurface();
        ui::PaintTimeline(s, v);
        const bool upAt2 =
            c.noRiseSet == 1 || c.boxes.size() == 2 || (c.riseFlag == 2 && c.noRiseSet == 0);
        EXPECT_EQ(At(s, AxisX(2.2), 110), Rgb(upAt2 ? 0xFFFFFF : 0xE0E0E0));
    }
}

TEST(DayGraphAxisMarks, HourNumbersOfATwelveHourClock) {
    const ui::TimelineView v = ui::TimelineFor(OrdinaryDay(), 2, true, Clock12());
    ASSERT_EQ(v.hourNumbers.size(), 25u);
    ASSERT_EQ(v.ticks.size(), 50u);
    EXPECT_EQ(v.hourNumbers[0].text, "12");
    EXPECT_EQ(v.hourNumbers[1].text, " 1 ");
    EXPECT_EQ(v.hourNumbers[12].text, " 12 ");
    EXPECT_EQ(v.hourNumbers[13].text, " 1 ");
    EXPECT_EQ(v.hourNumbers[24].text, "12");
    EXPECT_DOUBLE_EQ(v.ticks[48].x1, 7256);
    EXPECT_DOUBLE_EQ(v.hourNumbers[0].x, 248 - 45);
    EXPECT_DOUBLE_EQ(v.hourNumbers[5].x, 248 + 5 * 292 - 95);
    EXPECT_DOUBLE_EQ(v.hourNumbers[24].x, 7256 - 65);
    EXPECT_DOUBLE_EQ(v.hourNumbers[5].y, 1065);
    // Without the strip (an unknown daylight choice) the rest is still drawn.
    const ui::TimelineView bare = ui::TimelineFor(OrdinaryDay(), 2, false, Clock12());
    EXPECT_TRUE(bare.strip.empty());
    EXPECT_EQ(bare.bars.size(), 4u);
}

TEST(DayGraphLabels, PhaseFollowsTheHemisphereAndEventsShowTheirTimes) {
    astro::LocationState loc = Clock12();
    astro::DayRecord d;
    d.Phase = 2;
    d.PhaseJD = testsupport::CivilJD(2002, 7, 15) + (15 + 5.0 / 60) / 24;  // 15:05
    d.ApsisType = 2;
    d.ApsisJD = testsupport::CivilJD(2002, 7, 15) + (3 + 12.0 / 60) / 24;
    d.DeclType = 2;
    d.DeclJD = testsupport::CivilJD(2002, 7, 15) + (11 + 40.0 / 60) / 24;
    const ui::DayGraphLabels north = ui::DayGraphLabelsFor(d, 0, loc);
    const ui::DayGraphLabels south = ui::DayGraphLabelsFor(d, -1, loc);
    EXPECT_EQ(north.phase, ui::PhaseImage::DarkLeftLitRight);
    EXPECT_EQ(south.phase, ui::PhaseImage::LitLeftDarkRight);
    EXPECT_EQ(north.phaseTime, QString("03:05 PM"));
    EXPECT_EQ(north.apsisAndDeclination, "Apogee 03:12 AM Max South 11:40 AM ");

    d.Phase = 3;
    EXPECT_EQ(ui::DayGraphLabelsFor(d, -1, loc).phase, ui::PhaseImage::FullMoon);
    // A day without a phase keeps the label's text; the days beside a
    // perigee (-1) show no apsis.
    d.Phase = 0;
    d.ApsisType = -1;
    d.DeclType = 1;
    const ui::DayGraphLabels plain = ui::DayGraphLabelsFor(d, 0, loc);
    EXPECT_FALSE(plain.phase.has_value());
    EXPECT_FALSE(plain.phaseTime.has_value());
    EXPECT_EQ(plain.apsisAndDeclination, "Max North 11:40 AM ");

    EXPECT_EQ(ui::DayGraphCaption(loc, testsupport::CivilJD(2002, 7, 15)),
              "Daily Conditions For 07/15/2002");
    loc.MonthFirst = false;
    EXPECT_EQ(ui::DayGraphCaption(loc, testsupport::CivilJD(2002, 7, 15)),
              "Daily Conditions For 15/07/2002");
    EXPECT_EQ(ui::MoonAgeText(5), "5 Days");
}

}  // namespace

namespace {

// The strip and its tooltip from the engine's own figures, on the days of the
// reference table at Fairbanks, where the Sun spends the summer nights in
// twilight, and at Tromso (69.65 N, 18.96 E, one hour east) at midsummer and
// midwinter.
struct EngineDay {
    EngineDay(double latDeg, double lonWestDeg, int zoneHours, double jd) {
        loc = Clock12();
        loc.CurLat = latDeg;
        loc.CurLong = lonWestDeg;
        loc.ZoneHours = static_cast<int16_t>(zoneHours);
        loc.ZoneDays = zoneHours / 24.0;
        astro::SunDayFigures(s, loc, jd);
        times = ui::DayGraphTimesFrom(s);
        strip = TimelineSurface();
        ui::PaintTimeline(strip, ui::TimelineFor(times, 2, true, loc));
    }
    QRgb Band(double hours) const { return At(strip, AxisX(hours), kStripY); }
    bool Shows(uint32_t bgr) const {
        for (int x = 0; x < strip.Width(); ++x)
            if ((strip.Pixel(x, ui::TwipsToPixels(kStripY)) & 0xFFFFFF) == Rgb(bgr)) return true;
        return false;
    }
    QString Tooltip(double hours) const { return ui::StripTooltip(times, loc, AxisX(hours), 1400); }
    astro::LocationState loc;
    astro::EngineState s;
    DayGraphTimes times;
    ui::PictureSurface strip;
};

TEST(DayGraphStripFromTheEngine, FairbanksNightsShowTheirTwilights) {
    int days = 0, twilightNights = 0;
    for (const auto& row : testsupport::ReadCsv("reference/daily.csv")) {
        if (row.at("location") != "fairbanks") continue;
        const std::string date = row.at("date");
        SCOPED_TRACE(date);
        const EngineDay d(
            testsupport::CsvNumber(row, "lat_deg"), testsupport::CsvNumber(row, "lon_west_deg"),
            std::stoi(row.at("zone_hours_west")),
            testsupport::CivilJD(std::stoi(date.substr(0, 4)), std::stoi(date.substr(5, 2)),
                                 std::stoi(date.substr(8, 2))));
        ++days;
        // The Sun stands above the horizon at every transit of the table.
        const double transit = testsupport::CsvNumber(row, "sun_transit_h");
        EXPECT_EQ(d.Band(transit), Rgb(0x00FFFF));
        EXPECT_FALSE(d.Tooltip(transit).startsWith(" Night"));
        EXPECT_FALSE(d.Tooltip(transit).contains("Twilight"));
        // Where the Sun never sinks 18 degrees there is no night on the
        // strip; where it never sinks 6 degrees not even a nautical twilight.
        if (row.at("astro_state") == "above") {
            ++twilightNights;
            EXPECT_FALSE(d.Shows(0x000000));
        }
        if (row.at("civil_state") == "above") {
            EXPECT_FALSE(d.Shows(0xFF0000));
            EXPECT_FALSE(d.Shows(0xFF8080));
        }
        if (row.at("astro_state") == "cross") {
            EXPECT_TRUE(d.Shows(0x000000));
        }
    }
    EXPECT_EQ(days, 396);
    EXPECT_GT(twilightNights, 100);
}

TEST(DayGraphStripFromTheEngine, TheMidnightSunAndThePolarNoon) {
    const double kTromsoLat = 69.65, kTromsoLon = -18.96;
    const EngineDay summer(kTromsoLat, kTromsoLon, -1, testsupport::CivilJD(2025, 6, 21));
    for (const double h : {0.1, 6.0, 12.0, 18.0, 23.9}) {
        SCOPED_TRACE(h);
        EXPECT_EQ(summer.Band(h), Rgb(0x00FFFF));
        EXPECT_EQ(summer.Tooltip(h), " Daylight ");
    }
    // On the shortest day the Sun stays about 3 degrees below the horizon
    // at noon: civil twilight, and night at midnight.
    const EngineDay winter(kTromsoLat, kTromsoLon, -1, testsupport::CivilJD(2025, 12, 21));
    const double noon = winter.s.SunTimes[0][2];
    EXPECT_NEAR(noon, 11.8, 0.2);
    EXPECT_EQ(winter.Band(noon), Rgb(0xFFC0C0));
    EXPECT_TRUE(winter.Tooltip(noon).startsWith(" Civil Twilight "))
        << winter.Tooltip(noon).toStdString();
    EXPECT_FALSE(winter.Shows(0x00FFFF));
    EXPECT_EQ(winter.Band(0.5), Rgb(0x000000));
}

}  // namespace
