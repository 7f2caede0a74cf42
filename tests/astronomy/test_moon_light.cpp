// The Sun of the 1900 theory, the Moon's phase, bright limb and librations,
// against the worked examples of 1992 April 12, 0 h TD (Meeus, Astronomical
// Algorithms, examples 46.a and 51.a, with this engine's Sun and nutation) and
// two dates of January 2003 around new and full Moon.
#include <gtest/gtest.h>

#include <algorithm>

#include "astronomy/moon.h"
#include "astronomy/moon_light.h"
#include "astronomy/sun.h"
#include "astronomy/toolkit.h"

namespace {

using astro::RadToDeg;

namespace moonOut = astro::MoonPositionResult;

constexpr double kJd1992 = 2448724.5;

TEST(SunPosition, LongitudeAndDistance) {
    struct Case {
        const char* name;
        double jd, lonDeg, distAu;
    };
    const Case kCases[] = {
        {"J2000.0", 2451545.0, 280.377269, 0.9833182},
        {"1992-04-12 0h", kJd1992, 22.340971, 1.0025025},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        astro::EngineState s;
        s.SunLat = 1;
        astro::SunPosition(s, c.jd);
        EXPECT_NEAR(s.SunLon * RadToDeg, c.lonDeg, 2e-6);
        EXPECT_NEAR(s.SunDist, c.distAu, 2e-7);
        EXPECT_EQ(s.SunLat, 0);
    }
}

TEST(MoonLight, PhaseAndBrightLimbOfTheWorkedExample) {
    astro::EngineState s;
    astro::MoonPosition(s, kJd1992);
    const auto& r = s.AstroResult;
    // SunLon is the apparent one now: the geometric longitude plus the nutation.
    EXPECT_NEAR(s.SunLon * RadToDeg, 22.340971 + s.NutLon * RadToDeg, 2e-6);
    const astro::MoonPhase phase = astro::MoonPhaseAngle(
        r[moonOut::kLongitude], r[moonOut::kLatitude], r[moonOut::kDistance], s.SunLon, s.SunDist);
    EXPECT_NEAR(phase.psi * RadToDeg, 110.787, 0.001);
    EXPECT_NEAR(phase.i * RadToDeg, 69.081, 0.001);
    EXPECT_NEAR(phase.k, 0.6785, 0.0001);
    EXPECT_EQ(r[moonOut::kIlluminatedFraction], phase.k);
    EXPECT_NEAR(r[moonOut::kBrightLimbAngle] * RadToDeg, 285.0, 0.05);
}

TEST(MoonLight, LibrationsAndAxisOfTheWorkedExample) {
    const astro::MoonArguments a = astro::MoonMeanArguments(kJd1992);
    double rho, sigma, tau;
    astro::MoonLibrationTerms(a.t, a.omega, a.d, a.m, a.mp, a.f, a.e, rho, sigma, tau);
    EXPECT_NEAR(rho * RadToDeg, -0.01042, 6e-6);
    EXPECT_NEAR(sigma * RadToDeg, -0.01574, 6e-6);
    EXPECT_NEAR(tau * RadToDeg, 0.02673, 6e-6);

    astro::EngineState s;
    astro::MoonPosition(s, kJd1992);
    const auto& r = s.AstroResult;
    struct Case {
        const char* name;
        int slot;
        double wantDeg, tolDeg;
    };
    // The optical libration in longitude takes the apparent longitude, with
    // its nutation, so it is -1.201 degrees rather than the published -1.206.
    const Case kCases[] = {
        {"axis P", moonOut::kAxisAngle, 15.08, 0.005},
        {"l", moonOut::kLibrationLongitude, -1.227, 0.0005},
        {"b", moonOut::kLibrationLatitude, 4.200, 0.0005},
        {"l'", moonOut::kOpticalLibrationLongitude, -1.201, 0.0005},
        {"b'", moonOut::kOpticalLibrationLatitude, 4.194, 0.0005},
        {"l''", moonOut::kPhysicalLibrationLongitude, -0.025, 0.0005},
        {"b''", moonOut::kPhysicalLibrationLatitude, 0.006, 0.0005},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(r[c.slot] * RadToDeg, c.wantDeg, c.tolDeg);
    }
    EXPECT_DOUBLE_EQ(r[moonOut::kLibrationLongitude], r[moonOut::kOpticalLibrationLongitude] +
                                                          r[moonOut::kPhysicalLibrationLongitude]);
    EXPECT_DOUBLE_EQ(r[moonOut::kLibrationLatitude], r[moonOut::kOpticalLibrationLatitude] +
                                                         r[moonOut::kPhysicalLibrationLatitude]);
}

TEST(MoonLight, WaxingAndWaningAroundNewAndFullMoon) {
    struct Case {
        const char* name;
        double jdUt, k, chiDeg;
        bool waxing;
    };
    const Case kCases[] = {
        {"2003-01-05 0h, two days after new Moon", 2452644.5, 0.056, 262.6, true},
        {"2003-01-19 0h, the day after full Moon", 2452658.5, 0.995, 72.6, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        astro::EngineState s;
        astro::MoonPosition(s, c.jdUt);
        EXPECT_NEAR(s.AstroResult[moonOut::kIlluminatedFraction], c.k, 0.0005);
        EXPECT_NEAR(s.AstroResult[moonOut::kBrightLimbAngle] * RadToDeg, c.chiDeg, 0.05);
        EXPECT_EQ(s.AstroResult[moonOut::kBrightLimbAngle] > astro::Pi, c.waxing);
    }
}

// The illuminated fraction runs from 0 at new to 1 at full Moon and stays in
// [0, 1] through every phase.
TEST(MoonLight, IlluminatedFractionStaysInItsRange) {
    astro::EngineState s;
    double lowest = 1, highest = 0;
    for (double jd = 2452640.5; jd < 2452640.5 + 30; jd += 0.1) {
        astro::MoonPosition(s, jd);
        const double k = s.AstroResult[moonOut::kIlluminatedFraction];
        ASSERT_GE(k, 0);
        ASSERT_LE(k, 1);
        lowest = std::min(lowest, k);
        highest = std::max(highest, k);
    }
    EXPECT_LT(lowest, 0.002);
    EXPECT_GT(highest, 0.998);
}

// An abscissa below 5e-05 counts as zero: the limb points due east or west,
// or north when the Sun and the Moon share their right ascension.
TEST(MoonLight, BrightLimbAngleOfAVanishingAbscissa) {
    struct Case {
        const char* name;
        double sunRA, want;
    };
    const Case kCases[] = {
        {"Sun east of the Moon", 1.0, astro::Pi / 2},
        {"Sun west of the Moon", -1.0, 3 * astro::Pi / 2},
        {"same right ascension", 0.0, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const double chi = astro::Modulo(astro::BrightLimbAngle(c.sunRA, 0, 0, 0), astro::TwoPi);
        EXPECT_NEAR(chi, c.want, 1e-14);
    }
}

// The libration series take their sines and cosines from those of M', F, D
// and M by the addition theorems; they equal the term-by-term sums up to
// rounding over the calendar's years.
TEST(MoonLight, LibrationTermsEqualTheTermByTermSums) {
    using std::cos;
    using std::sin;
    double worst = 0;
    for (double jd = 2415020.5; jd < 2634166.5; jd += 97.3) {
        const astro::MoonArguments a = astro::MoonMeanArguments(jd);
        const double t = a.t, om = a.omega, d = a.d, m = a.m, mp = a.mp, f = a.f, e = a.e;
        const double k1 = (119.75 + 131.849 * t) * astro::DegToRad;
        const double k2 = (72.56 + 20.186 * t) * astro::DegToRad;
        const double rho = -0.02752 * cos(mp) - 0.02245 * sin(f) + 0.00684 * cos(mp - 2 * f) -
                           0.00293 * cos(2 * f) - 0.00085 * cos(2 * f - 2 * d) -
                           0.00054 * cos(mp - 2 * d) - 0.00020 * sin(mp + f) -
                           0.00020 * cos(mp + 2 * f) - 0.00020 * cos(mp - f) +
                           0.00014 * cos(mp + 2 * f - 2 * d);
        const double sigma = -0.02816 * sin(mp) + 0.02244 * cos(f) - 0.00682 * sin(mp - 2 * f) -
                             0.00279 * sin(2 * f) - 0.00083 * sin(2 * f - 2 * d) +
                             0.00069 * sin(mp - 2 * d) + 0.00040 * cos(mp + f) -
                             0.00025 * sin(2 * mp) - 0.00023 * sin(mp + 2 * f) +
                             0.00020 * cos(mp - f) + 0.00019 * sin(mp - f) +
                             0.00013 * sin(mp + 2 * f - 2 * d) - 0.00010 * cos(mp - 3 * f);
        const double tau =
            0.02520 * e * sin(m) + 0.00473 * sin(2 * mp - 2 * f) - 0.00467 * sin(mp) +
            0.00396 * sin(k1) + 0.00276 * sin(2 * mp - 2 * d) + 0.00196 * sin(om) -
            0.00183 * cos(mp - f) + 0.00115 * sin(mp - 2 * d) - 0.00096 * sin(mp - d) +
            0.00046 * sin(2 * f - 2 * d) - 0.00039 * sin(mp - f) - 0.00032 * sin(mp - m - d) +
            0.00027 * sin(2 * mp - m - 2 * d) + 0.00023 * sin(k2) - 0.00014 * sin(2 * d) +
            0.00014 * cos(2 * mp - 2 * f) - 0.00012 * sin(mp - 2 * f) - 0.00012 * sin(2 * mp) +
            0.00011 * sin(2 * mp - 2 * m - 2 * d);
        double gotRho, gotSigma, gotTau;
        astro::MoonLibrationTerms(t, om, d, m, mp, f, e, gotRho, gotSigma, gotTau);
        worst =
            std::max({worst, std::fabs(gotRho * RadToDeg - rho),
                      std::fabs(gotSigma * RadToDeg - sigma), std::fabs(gotTau * RadToDeg - tau)});
    }
    EXPECT_LT(worst, 1e-15);  // degrees
}

// SunRA and SunDec belong to the last MoonPosition call: the other Sun's
// position routine writes SunLon, SunLat and SunDist but never these two.
TEST(MoonLight, SunRightAscensionOutlastsTheOtherSunRoutine) {
    astro::EngineState s;
    astro::MoonPosition(s, kJd1992);
    const double sunRA = s.SunRA, sunDec = s.SunDec, sunLon = s.SunLon;
    astro::SunApparentPosition(s, kJd1992 + 100);
    EXPECT_NE(s.SunLon, sunLon);
    EXPECT_EQ(s.SunRA, sunRA);
    EXPECT_EQ(s.SunDec, sunDec);
}

}  // namespace
