// The engine's time axis: the preceding 0 h, Greenwich mean sidereal time and
// the date-and-time text of a local Julian Day.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "astronomy/engine_state.h"
#include "astronomy/time_scales.h"

namespace {

TEST(TimeScales, MidnightJD) {
    struct Case {
        double jd, want, fraction;
    };
    const Case kCases[] = {
        {2452471.0625, 2452470.5, 0.5625}, {2452470.5, 2452470.5, 0},
        {2452470.75, 2452470.5, 0.25},     {2452470.875, 2452470.5, 0.375},
        {2452471.4375, 2452470.5, 0.9375}, {2415018.25, 2415017.5, 0.75},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.jd);
        astro::EngineState s;
        s.DayFraction = -1;
        EXPECT_EQ(astro::MidnightJD(s, c.jd), c.want);
        EXPECT_EQ(s.DayFraction, c.fraction);
    }
}

// Greenwich mean sidereal time of 1987 April 10 (Meeus, Astronomical
// Algorithms, examples 12.a and 12.b), hours; the printed digits are cut.
TEST(TimeScales, SiderealTime) {
    struct Case {
        const char* name;
        double jdUt, want, tol;
    };
    const Case kCases[] = {
        {"1987-04-10 0h UT", 2446895.5, 13.179546456, 1e-9},
        {"1987-04-10 19:21 UT", 2446896.30625, 8.582524998, 1e-9},
        // 13 h 10 m 46.367 s and 8 h 34 m 57.090 s, to the printed millisecond.
        {"0h UT as h m s", 2446895.5, 13 + 10 / 60.0 + 46.367 / 3600, 0.0005 / 3600},
        {"19:21 UT as h m s", 2446896.30625, 8 + 34 / 60.0 + 57.090 / 3600, 0.0005 / 3600},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        astro::EngineState s;
        const double got = astro::SiderealTime(s, c.jdUt);
        EXPECT_NEAR(got, c.want, c.tol);
    }
}

TEST(TimeScales, SiderealTimeBeforeJ2000StaysInOneDay) {
    astro::EngineState s;
    for (double jd = 2415000.5; jd < 2451545.0; jd += 97.37) {
        const double st = astro::SiderealTime(s, jd);
        ASSERT_GE(st, 0) << jd;
        ASSERT_LT(st, 24) << jd;
    }
}

TEST(TimeScales, JulianToDateText) {
    astro::LocationState monthFirst;
    monthFirst.MonthFirst = true;
    astro::LocationState dayFirst;
    dayFirst.MonthFirst = false;
    struct Case {
        const char* name;
        double jd;
        const char* monthFirst;
        const char* dayFirst;
    };
    const Case kCases[] = {
        {"afternoon", 2452471.0625, "07/15/2002 13:30:00", "15/07/2002 13:30:00"},
        {"midnight", 2452470.5, "07/15/2002 00:00:00", "15/07/2002 00:00:00"},
        {"day serial 0", 2415018.5, "12/30/1899 00:00:00", "30/12/1899 00:00:00"},
        {"1900", 2415020.5, "01/01/1900 00:00:00", "01/01/1900 00:00:00"},
        {"leap day", 2451603.75, "02/29/2000 06:00:00", "29/02/2000 06:00:00"},
        {"2500", 2634166.5, "01/01/2500 00:00:00", "01/01/2500 00:00:00"},
        // Before day serial 0 the days still count by floor: 29 December, not 30.
        {"last days of 1899", 2415018.25, "12/29/1899 18:00:00", "29/12/1899 18:00:00"},
        {"28 December 1899", 2415016.9, "12/28/1899 09:36:00", "28/12/1899 09:36:00"},
        // Seconds are cut, so 23:59:59.6 stays on its own day.
        {"cut seconds", 2452470.5 + 86399.6 / 86400, "07/15/2002 23:59:59", "15/07/2002 23:59:59"},
        {"cut seconds, 1899", 2415018.5 - 0.4 / 86400, "12/29/1899 23:59:59",
         "29/12/1899 23:59:59"},
        {"half a second", 2452470.5 + 45296.5 / 86400, "07/15/2002 12:34:56",
         "15/07/2002 12:34:56"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(astro::JulianToDateText(monthFirst, c.jd), c.monthFirst);
        EXPECT_EQ(astro::JulianToDateText(dayFirst, c.jd), c.dayFirst);
    }
}

TEST(TimeScales, JulianToDateTextUsesTheSystemsSeparator) {
    astro::LocationState loc;
    loc.MonthFirst = false;
    loc.DateSep = '.';
    EXPECT_EQ(astro::JulianToDateText(loc, 2452471.0625), "15.07.2002 13:30:00");
}

// The day graph's caption takes the first ten characters as the date alone.
TEST(TimeScales, JulianToDateTextBeginsWithTheDate) {
    astro::LocationState loc;
    const std::string text = astro::JulianToDateText(loc, 2452471.0625);
    EXPECT_EQ(text.substr(0, 10), "07/15/2002");
    EXPECT_EQ(text[10], ' ');
}

TEST(TimeScales, JulianToDateTextIsEmptyWhenNoDateCanBeWritten) {
    astro::LocationState loc;
    EXPECT_EQ(astro::JulianToDateText(loc, std::nan("")), "");
    EXPECT_EQ(astro::JulianToDateText(loc, 1e300), "");
    EXPECT_EQ(astro::JulianToDateText(loc, -1e300), "");
}

}  // namespace
