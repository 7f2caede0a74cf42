// Delta T = TT - UT: the two-yearly table up to 2000, the quadratic after it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "astronomy/delta_t.h"

namespace {

TEST(DeltaT, TableHoldsThePublishedTwoYearlyValues) {
    // Tenths of a second, ten even years a row, 1620 to 2000.
    const int16_t kPrinted[191] = {
        1240, 1150, 1060, 980, 910, 850, 790, 740, 700, 650,  // 1620
        620,  580,  550,  530, 500, 480, 460, 440, 420, 400,  // 1640
        370,  350,  330,  310, 280, 260, 240, 220, 200, 180,  // 1660
        160,  140,  130,  120, 110, 100, 90,  90,  90,  90,   // 1680
        90,   90,   90,   90,  100, 100, 100, 100, 100, 110,  // 1700
        110,  110,  110,  110, 110, 110, 110, 120, 120, 120,  // 1720
        120,  120,  130,  130, 130, 130, 140, 140, 140, 150,  // 1740
        150,  150,  150,  160, 160, 160, 160, 160, 170, 170,  // 1760
        170,  170,  170,  170, 170, 170, 160, 160, 150, 140,  // 1780
        137,  131,  127,  125, 125, 125, 125, 125, 125, 123,  // 1800
        120,  114,  106,  96,  86,  75,  66,  60,  57,  56,   // 1820
        57,   59,   62,   65,  68,  71,  73,  75,  77,  78,   // 1840
        79,   75,   64,   54,  29,  16,  -10, -27, -36, -47,  // 1860
        -54,  -52,  -55,  -56, -58, -59, -62, -64, -61, -47,  // 1880
        -27,  0,    26,   54,  77,  105, 134, 160, 182, 202,  // 1900
        212,  224,  235,  239, 243, 240, 239, 239, 237, 240,  // 1920
        243,  253,  262,  273, 282, 291, 300, 307, 314, 322,  // 1940
        331,  340,  350,  365, 383, 402, 422, 445, 465, 485,  // 1960
        505,  522,  538,  549, 558, 569, 580, 600, 620, 640,  // 1980
        670,                                                  // 2000
    };
    // The loop indexes both arrays with one counter, so a difference in size has to end the test
    // here.
    ASSERT_EQ(astro::DeltaTTable.size(), std::size(kPrinted));
    for (size_t i = 0; i < std::size(kPrinted); ++i) {
        EXPECT_EQ(astro::DeltaTTable[i], kPrinted[i]) << "year " << 1620 + 2 * i;
    }
}

TEST(DeltaT, Values) {
    struct Case {
        const char* name;
        double jd, want, tol;
    };
    // The year number is 2000 + (jd - 2451545.0) / 365.25, cut to its whole year, so it can differ
    // from the calendar year near 1 January: 2451544.5 gives 1999.9986 and counts as 1999. An odd
    // year takes the mean of its two neighbours, here (64.0 + 67.0) / 2 = 65.5. A tolerance of 0
    // asks for the exact value.
    const Case kCases[] = {
        {"2000 January 1.5, entry 190", 2451545.0, 67.0, 0},
        {"2000 January 1, 0 h counts as 1999", 2451544.5, 65.5, 1e-12},
        {"2000 December 31", 2451909.5, 67.0, 0},
        {"2001 January 1: the quadratic", 2451910.5, 68.2391, 0.00005},
        {"1900 January 1, entry 140", 2415020.5, -2.7, 1e-12},
        {"1899 December 31, odd year", 2415019.5, -3.7, 1e-12},
        {"1620 January 1, entry 0", 2312752.5, 124.0, 0},
        {"1881, entries 130 and 131", 2408264.375, -5.3, 1e-12},
        {"1699 December 31 counts as 1700", 2341971.5, 9.0, 0},
        {"2100 January 1", 2488069.5, 222.997, 0.0005},
        {"2500 January 1", 2634166.5, 1496.957, 0.0005},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(astro::DeltaT(c.jd), c.want, c.tol);
    }
}

// The table gives one value for the whole of a year, and the quadratic takes
// over at the year number 2001.0, not at a table boundary.
TEST(DeltaT, StepsOnlyAtYearBoundaries) {
    const double start1990 = 2451545.0 - 10 * 365.25;  // year number 1990.0
    // Half-day steps end at 365.0, still inside the year of 365.25 days. Every one must give entry
    // 185, 569 tenths, with no interpolation within the year.
    for (double d = 0; d < 365.2; d += 0.5) {
        ASSERT_EQ(astro::DeltaT(start1990 + d), 56.9) << d;
    }
    const double year2001 = 2451545.0 + 365.25;
    // The table ends with 2000, so 2001 has no later neighbour to average with. A millionth of a
    // day before the boundary the entry for 2000 still holds; at the boundary the value jumps by
    // about 1.24 s.
    EXPECT_EQ(astro::DeltaT(year2001 - 1e-6), 67.0);
    EXPECT_NEAR(astro::DeltaT(year2001), 68.23825, 0.000005);
}

// Before 1620 there is no table entry; the first entry is kept.
TEST(DeltaT, BeforeTheTableTakesItsFirstEntry) {
    // 2312750.0 is year number 1620.0, as 380 * 365.25 = 138795 days before 2451545.0, so this
    // argument is one day too early for the table.
    EXPECT_EQ(astro::DeltaT(2312750.0 - 1), 124.0);
    EXPECT_EQ(astro::DeltaT(0), 124.0);
    // A year number of this size fits no integer type, so the lower bound has to be applied before
    // an index is formed.
    EXPECT_EQ(astro::DeltaT(-1e300), 124.0);
    // NaN fails every ordered comparison, so it must come through as NaN and not end up at a table
    // entry.
    EXPECT_TRUE(std::isnan(astro::DeltaT(std::nan(""))));
}

}  // namespace
