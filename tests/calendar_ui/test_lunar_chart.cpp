// The lunar events chart: the day positions of months of 28, 29 and 31
// days, the marks of a month's events (phases, apsides, declination
// extremes, with the southern swap), and what a day's marks draw.
#include <gtest/gtest.h>

#include "calendar_ui/lunar_chart.h"
#include "calendar_ui/platform/twips.h"
#include "calendar_ui/printout_support.h"

namespace {

using ui::LunarChart;
using ui::PictureSurface;
using ui::TwipsToPixels;

constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kYellow = 0xFFFFFF00;

PictureSurface Painted(const LunarChart& chart) {
    PictureSurface s(ui::LunarChartSize(chart, 1), QColor(255, 255, 255));
    ui::PaintLunarChart(s, chart, ui::MakePrintPictures(), 1);
    return s;
}

QRgb PixelAt(const PictureSurface& s, double xTwips, double yTwips) {
    return s.Pixel(TwipsToPixels(xTwips), TwipsToPixels(yTwips));
}

bool InkIn(const PictureSurface& s, double x0Twips, double y0Twips, double x1Twips,
           double y1Twips) {
    for (int y = TwipsToPixels(y0Twips); y < TwipsToPixels(y1Twips); ++y)
        for (int x = TwipsToPixels(x0Twips); x < TwipsToPixels(x1Twips); ++x)
            if (s.Pixel(x, y) != kWhite) return true;
    return false;
}

TEST(LunarChart, EveryDayHasItsPlaceTickAndNumber) {
    struct Case {
        const char* name;
        int year, month;
        size_t days;
        double step;  // twips
    };
    const Case kCases[] = {
        {"February 2023, 28 days", 2023, 2, 28, 9000.0 / 28 - 20},
        {"February 2024, 29 days", 2024, 2, 29, 9000.0 / 29 - 20},
        {"January 2024, 31 days", 2024, 1, 31, 9000.0 / 31 - 20},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        core::CalendarState s;
        uitest::SetUpState(s, uitest::kAlexandria, c.year, c.month);
        const LunarChart chart = ui::ComputeLunarChart(s, 9000, 1935);
        ASSERT_EQ(chart.days.size(), c.days);
        EXPECT_DOUBLE_EQ(chart.step, c.step);
        EXPECT_DOUBLE_EQ(chart.baseline, 1635);
        const PictureSurface p = Painted(chart);
        EXPECT_EQ(PixelAt(p, 4500, 1635), kBlack);  // the baseline
        for (const ui::ChartDay& d : chart.days) {
            SCOPED_TRACE(d.day);
            EXPECT_DOUBLE_EQ(d.x, c.step * d.day);
            EXPECT_EQ(d.dayText, QStringLiteral(" %1").arg(d.day));
            // The tick, 100 twips high, and the number under the baseline
            // within the day's step.
            EXPECT_EQ(PixelAt(p, d.x + 100, 1635 - 50), kBlack);
            EXPECT_TRUE(InkIn(p, d.x, 1650, d.x + c.step, 1935));
        }
        // Nothing right of the last day's number.
        const double end = chart.days.back().x + c.step + 15;
        EXPECT_FALSE(InkIn(p, end, 1650, 9000, 1935));
    }
}

TEST(LunarChart, MarksTheMonthsEventsAndSwapsTheQuartersInTheSouth) {
    // February 2024 (published): last quarter 2nd, greatest southern
    // declination 6th, new Moon 9th, perigee 10th, first quarter 16th,
    // greatest northern declination 19th, full Moon 24th, apogee 25th.
    struct Case {
        const char* name;
        uitest::Place place;
        std::map<int, int> phases;  // day -> picture
        std::map<int, int> apsides, declinations;
    };
    const Case kCases[] = {
        {"north",
         uitest::kAlexandria,
         {{2, 6}, {9, 3}, {16, 4}, {24, 5}},
         {{10, 1}, {25, 2}},
         {{6, 2}, {19, 1}}},
        {"south",
         uitest::kSydney,
         {{3, 4}, {10, 3}, {17, 6}, {24, 5}},
         {{11, 1}, {26, 2}},
         {{7, 2}, {19, 1}}},
    };
    const auto want = [](const std::map<int, int>& m, int day) {
        const auto it = m.find(day);
        return it == m.end() ? 0 : it->second;
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        core::CalendarState s;
        uitest::SetUpState(s, c.place, 2024, 2);
        const LunarChart chart = ui::ComputeLunarChart(s, 9000, 1935);
        for (const ui::ChartDay& d : chart.days) {
            SCOPED_TRACE(d.day);
            const int phase = want(c.phases, d.day);
            EXPECT_EQ(d.phasePicture, phase ? phase : -1);
            EXPECT_EQ(d.apsis, want(c.apsides, d.day));
            EXPECT_EQ(d.declination, want(c.declinations, d.day));
        }
    }
}

TEST(LunarChart, EachMarkDrawsItsLineLabelAndPicture) {
    core::CalendarState s;
    uitest::SetUpState(s, uitest::kAlexandria, 2023, 2);
    const size_t doy0 = static_cast<size_t>(s.month.MonthFirstDOY[2]);
    for (size_t d = 0; d < 28; ++d) {
        astro::DayRecord& r = s.month.Year.YearDays[doy0 + d];
        r.Phase = r.ApsisType = r.DeclType = 0;
    }
    const auto day = [&](int d) -> astro::DayRecord& {
        return s.month.Year.YearDays[doy0 + static_cast<size_t>(d) - 1];
    };
    day(4).Phase = 3;                                                // full Moon alone
    day(8).ApsisType = 2;                                            // apogee alone
    day(12).DeclType = 1;                                            // greatest north alone
    day(16).ApsisType = -1;                                          // beside a perigee: no mark
    day(20).Phase = 1, day(20).ApsisType = 1, day(20).DeclType = 2;  // all three
    const LunarChart chart = ui::ComputeLunarChart(s, 9000, 1935);
    const PictureSurface p = Painted(chart);
    const double yb = chart.baseline;
    const auto x = [&](int d) { return chart.days[static_cast<size_t>(d) - 1].x; };
    // Line pixels at heights clear of the labels: 300 above the baseline
    // (every line but the tick), 600 (the apsis and the phase line), 900
    // (the phase line only).
    struct Case {
        const char* name;
        int day;
        bool at300, at600, at900;
        bool apsisLabel, declLabel;
        QRgb discCentre;  // kWhite where no picture
    };
    const Case kCases[] = {
        {"full Moon", 4, true, true, true, false, false, kYellow},
        {"apogee", 8, true, true, false, true, false, kWhite},
        {"greatest north", 12, true, false, false, false, true, kWhite},
        {"beside a perigee", 16, false, false, false, false, false, kWhite},
        {"new Moon, perigee and greatest south", 20, true, true, true, true, true, kBlack},
        {"no event", 24, false, false, false, false, false, kWhite},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const double lx = x(c.day) + 100;
        EXPECT_EQ(PixelAt(p, lx, yb - 50), kBlack);  // the tick
        EXPECT_EQ(PixelAt(p, lx, yb - 300) == kBlack, c.at300);
        EXPECT_EQ(PixelAt(p, lx, yb - 600) == kBlack, c.at600);
        EXPECT_EQ(PixelAt(p, lx, yb - 900) == kBlack, c.at900);
        // The labels start left of the lines, clear of them.
        EXPECT_EQ(InkIn(p, x(c.day) - 250, yb - 850, lx - 20, yb - 700), c.apsisLabel);
        EXPECT_EQ(InkIn(p, x(c.day) - 250, yb - 575, lx - 20, yb - 420), c.declLabel);
        // The phase picture's disc over the top of the phase line.
        EXPECT_EQ(PixelAt(p, x(c.day) - 100 + 210, yb - 1400 + 210), c.discCentre);
    }
}

// The columns of ink between two heights, as [first, last] pixel columns;
// {-1, -1} where there is none.
std::pair<int, int> InkColumns(const PictureSurface& s, double y0Twips, double y1Twips) {
    int first = -1, last = -1;
    for (int x = 0; x < s.Width(); ++x)
        for (int y = TwipsToPixels(y0Twips); y < TwipsToPixels(y1Twips); ++y)
            if (s.Pixel(x, y) != kWhite) {
                if (first < 0) first = x;
                last = x;
                break;
            }
    return {first, last};
}

TEST(LunarChart, ALabelOnTheLastDaysStaysWholeInsideThePicture) {
    // Each label alone on a day in the middle of the month and on its last
    // day: at the right end it is as wide as in the middle, and ends inside
    // the picture.
    struct Case {
        const char* name;
        int year, month, lastDay;
        bool apsis;  // else a declination extreme
    };
    const Case kCases[] = {
        {"greatest north on 31 March", 2028, 3, 31, false},
        {"greatest south on 30 June", 2026, 6, 30, false},
        {"greatest north on 28 February", 2023, 2, 28, false},
        {"perigee on 28 February", 2023, 2, 28, true},
        {"apogee on 31 January", 2024, 1, 31, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const auto columns = [&](int day) {
            core::CalendarState s;
            uitest::SetUpState(s, uitest::kAlexandria, c.year, c.month);
            const size_t doy0 = static_cast<size_t>(s.month.MonthFirstDOY[c.month]);
            for (int d = 0; d < c.lastDay; ++d) {
                astro::DayRecord& r = s.month.Year.YearDays[doy0 + static_cast<size_t>(d)];
                r.Phase = r.ApsisType = r.DeclType = 0;
            }
            astro::DayRecord& r = s.month.Year.YearDays[doy0 + static_cast<size_t>(day) - 1];
            (c.apsis ? r.ApsisType : r.DeclType) = 1;
            const LunarChart chart = ui::ComputeLunarChart(s, 9000, 1935);
            const double yb = chart.baseline;
            // The label's band, above its own line's top.
            return c.apsis ? InkColumns(Painted(chart), yb - 850, yb - 720)
                           : InkColumns(Painted(chart), yb - 575, yb - 420);
        };
        const auto middle = columns(12);
        const auto end = columns(c.lastDay);
        ASSERT_GE(middle.first, 0);
        ASSERT_GE(end.first, 0);
        EXPECT_EQ(end.second - end.first, middle.second - middle.first);
        EXPECT_LT(end.second, TwipsToPixels(9000) - 1);
    }
}

TEST(LunarChart, CaptionNamesTheMonthAndTheYear) {
    EXPECT_EQ(ui::LunarChartCaption(2, 2024), "Lunar Events for Feb/2024");
    EXPECT_EQ(ui::LunarChartCaption(12, 1900), "Lunar Events for Dec/1900");
}

}  // namespace
