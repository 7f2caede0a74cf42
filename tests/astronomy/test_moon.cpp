// The Moon's place against the worked example of 1992 April 12, 0 h TD
// (Meeus, Astronomical Algorithms, example 45.a), and the coefficient tables
// against their data files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "astronomy/moon.h"
#include "astronomy/nutation.h"
#include "astronomy/toolkit.h"
#include "support/csv.h"

namespace {

using astro::DegToRad;
using astro::RadToDeg;

namespace moonOut = astro::MoonPositionResult;

constexpr double kJd1992 = 2448724.5;

TEST(MoonTables, RowsMatchTheirDataFiles) {
    const auto lonDist = testsupport::ReadCsv("engine/moon_lon_dist_terms.csv");
    ASSERT_EQ(lonDist.size(), astro::kMoonLonDistTerms.size());
    int lonTerms = 0, distTerms = 0;
    for (size_t i = 0; i < lonDist.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& k = astro::kMoonLonDistTerms[i];
        EXPECT_EQ(k.d, testsupport::CsvNumber(lonDist[i], "D"));
        EXPECT_EQ(k.m, testsupport::CsvNumber(lonDist[i], "M"));
        EXPECT_EQ(k.mp, testsupport::CsvNumber(lonDist[i], "Mprime"));
        EXPECT_EQ(k.f, testsupport::CsvNumber(lonDist[i], "F"));
        EXPECT_DOUBLE_EQ(k.l, testsupport::CsvNumber(lonDist[i], "SigmaL_1e-6deg") * 1e-6);
        EXPECT_DOUBLE_EQ(k.r, testsupport::CsvNumber(lonDist[i], "SigmaR_1e-3km") * 1e-3);
        lonTerms += k.l != 0;
        distTerms += k.r != 0;
    }
    EXPECT_EQ(lonTerms, 59);
    EXPECT_EQ(distTerms, 46);

    const auto lat = testsupport::ReadCsv("engine/moon_lat_terms.csv");
    ASSERT_EQ(lat.size(), astro::kMoonLatTerms.size());
    for (size_t i = 0; i < lat.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& k = astro::kMoonLatTerms[i];
        EXPECT_EQ(k.d, testsupport::CsvNumber(lat[i], "D"));
        EXPECT_EQ(k.m, testsupport::CsvNumber(lat[i], "M"));
        EXPECT_EQ(k.mp, testsupport::CsvNumber(lat[i], "Mprime"));
        EXPECT_EQ(k.f, testsupport::CsvNumber(lat[i], "F"));
        EXPECT_DOUBLE_EQ(k.b, testsupport::CsvNumber(lat[i], "SigmaB_1e-6deg") * 1e-6);
        EXPECT_NE(k.b, 0);
    }
}

TEST(MoonPosition, MeanArgumentsAndSumsOfTheWorkedExample) {
    const astro::MoonArguments a = astro::MoonMeanArguments(kJd1992);
    EXPECT_NEAR(a.t, -0.077221081451, 1e-12);
    struct Case {
        const char* name;
        double got, want, tol;
    };
    const astro::MoonSums sums = astro::MoonPeriodicSums(a);
    const Case kCases[] = {
        {"L'", a.lp * RadToDeg, 134.290186, 1e-6}, {"D", a.d * RadToDeg, 113.842309, 1e-6},
        {"M", a.m * RadToDeg, 97.643514, 1e-6},    {"M'", a.mp * RadToDeg, 5.150839, 1e-6},
        {"F", a.f * RadToDeg, 219.889726, 1e-6},   {"E", a.e, 1.000194, 1e-6},
        {"sum l (deg)", sums.l, -1.127526, 2e-6},  {"sum b (deg)", sums.b, -3.229127, 2e-6},
        {"sum r (km)", sums.r, -16590.875, 2e-3},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.got, c.want, c.tol);
    }
}

TEST(MoonPosition, PlaceOfTheWorkedExample) {
    astro::EngineState s;
    // Left by another routine.
    for (int i = moonOut::kFirstCleared; i <= moonOut::kLastCleared; ++i)
        s.AstroResult[i] = 7;
    s.AstroJD = kJd1992;
    astro::MoonPosition(s, s.AstroJD);
    const auto& r = s.AstroResult;
    const astro::MoonArguments a = astro::MoonMeanArguments(kJd1992);
    const astro::MoonSums sums = astro::MoonPeriodicSums(a);

    struct Case {
        const char* name;
        double got, want, tol;
    };
    const Case kCases[] = {
        {"lambda before nutation", (a.lp + sums.l * DegToRad) * RadToDeg, 133.162660, 2e-6},
        {"nutation in longitude", s.NutLon * RadToDeg, 0.0046, 0.0001},
        {"true obliquity", s.TrueObliquity * RadToDeg, 23.4406, 0.0001},
        {"apparent lambda", r[moonOut::kLongitude] * RadToDeg, 133.1673, 0.0001},
        {"beta", r[moonOut::kLatitude] * RadToDeg, -3.229127, 2e-6},
        {"distance (km)", r[moonOut::kDistance], 368409.7, 0.05},
        {"parallax", r[moonOut::kParallax] * RadToDeg, 0.991990, 1e-6},
        {"apparent diameter (deg)", r[moonOut::kApparentDiameter], 0.540589, 1e-6},
        {"alpha", r[moonOut::kRightAscension] * RadToDeg, 134.6885, 0.0001},
        {"delta", r[moonOut::kDeclination] * RadToDeg, 13.7684, 0.0001},
        {"semidiameter (arcsec)", r[moonOut::kSemidiameter], 973.03, 0.005},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.got, c.want, c.tol);
    }
    for (int i = moonOut::kFirstCleared; i <= moonOut::kLastCleared; ++i)
        EXPECT_EQ(r[i], 0) << i;
    // The transform of the Sun comes last: EquRA and EquDec hold the Sun's place.
    EXPECT_EQ(s.EquRA, s.SunRA);
    EXPECT_EQ(s.EquDec, s.SunDec);
    EXPECT_NE(s.EquRA, r[moonOut::kRightAscension]);

    // Nothing is carried from one call into the next.
    const auto first = s.AstroResult;
    astro::MoonPosition(s, s.AstroJD);
    EXPECT_EQ(first, s.AstroResult);
}

// Near L' = 0 with a negative longitude sum the apparent longitude lies just
// below a full turn, and one just above a full turn is reduced in the longitude slot.
TEST(MoonPosition, LongitudeStaysInOneTurn) {
    astro::EngineState s;
    int below = 0, above = 0;
    // Nine years, a turn of the lunar perigee, cross the equinox direction
    // with either sign of the longitude sum; only places near it are computed.
    for (double jd = kJd1992; jd < kJd1992 + 9 * 365.25; jd += 1.0 / 12) {
        const astro::MoonArguments a = astro::MoonMeanArguments(jd);
        if (a.lp > 0.15 && a.lp < astro::TwoPi - 0.15) continue;
        astro::MoonPosition(s, jd);
        const double raw = a.lp + astro::MoonPeriodicSums(a).l * DegToRad + s.NutLon;
        ASSERT_GE(s.AstroResult[moonOut::kLongitude], 0);
        ASSERT_LT(s.AstroResult[moonOut::kLongitude], astro::TwoPi);
        if (raw < 0) {
            ++below;
            EXPECT_NEAR(s.AstroResult[moonOut::kLongitude], raw + astro::TwoPi, 1e-12);
        }
        if (raw >= astro::TwoPi) {
            ++above;
            EXPECT_NEAR(s.AstroResult[moonOut::kLongitude], raw - astro::TwoPi, 1e-12);
        }
    }
    EXPECT_GT(below, 0);
    EXPECT_GT(above, 0);
}

// The series take each row's sine and cosine from those of D, M, M' and F by
// the addition theorems; over the calendar's years they equal the sums of the
// sine and cosine of each row's argument up to rounding.
TEST(MoonPosition, SumsEqualTheTermByTermSums) {
    double worstL = 0, worstB = 0, worstR = 0;
    for (double jd = 2415020.5; jd < 2634166.5; jd += 97.3) {
        const astro::MoonArguments a = astro::MoonMeanArguments(jd);
        const double factor[5] = {a.e * a.e, a.e, 1, a.e, a.e * a.e};
        double l = 0, b = 0, r = 0;
        for (const auto& k : astro::kMoonLonDistTerms) {
            const double arg = k.d * a.d + k.m * a.m + k.mp * a.mp + k.f * a.f;
            l += k.l * factor[k.m + 2] * std::sin(arg);
            r += k.r * factor[k.m + 2] * std::cos(arg);
        }
        for (const auto& k : astro::kMoonLatTerms) {
            const double arg = k.d * a.d + k.m * a.m + k.mp * a.mp + k.f * a.f;
            b += k.b * factor[k.m + 2] * std::sin(arg);
        }
        const double a1 = astro::Modulo(119.75 + 131.849 * a.t, 360) * DegToRad;
        const double a2 = astro::Modulo(53.09 + 479264.29 * a.t, 360) * DegToRad;
        const double a3 = astro::Modulo(313.45 + 481266.484 * a.t, 360) * DegToRad;
        l += 0.003958 * std::sin(a1) + 0.001962 * std::sin(a.lp - a.f) + 0.000318 * std::sin(a2);
        b += -0.002235 * std::sin(a.lp) + 0.000382 * std::sin(a3) +
             0.00035 * std::sin(a1) * std::cos(a.f) + 0.000127 * std::sin(a.lp - a.mp) -
             0.000115 * std::sin(a.lp + a.mp);
        const astro::MoonSums sums = astro::MoonPeriodicSums(a);
        worstL = std::max(worstL, std::fabs(sums.l - l));
        worstB = std::max(worstB, std::fabs(sums.b - b));
        worstR = std::max(worstR, std::fabs(sums.r - r));
    }
    EXPECT_LT(worstL, 1e-12);  // degrees
    EXPECT_LT(worstB, 1e-12);  // degrees
    EXPECT_LT(worstR, 1e-8);   // kilometres
    char line[120];
    std::snprintf(line, sizeof line, "longitude %.1e deg, latitude %.1e deg, distance %.1e km",
                  worstL, worstB, worstR);
    RecordProperty("largest_sum_differences", line);
}

}  // namespace
