// Rise, transit and set: the published worked example and the paths of the
// search (window shifts, right ascension across 0 h, bodies that never rise or
// never set, events of the neighbouring day, zones east of Greenwich).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "astronomy/engine_state.h"
#include "astronomy/rise_set.h"
#include "astronomy/sun.h"
#include "astronomy/time_scales.h"
#include "astronomy/toolkit.h"

namespace {

using astro::DegToRad;
using astro::EngineState;
using astro::Pi;
using astro::TwoPi;

namespace out = astro::RiseTransitSetResult;

// The body's places at 0 h of the day before, the day and the day after.
struct Body {
    double a1, d1, a2, d2, a3, d3;  // radians
};

struct Observer {
    double lonWestDeg, latDeg, h0Rad, zoneHours;
};

void RunSearch(EngineState& s, const Observer& o, const Body& b, double jd0) {
    namespace in = astro::RiseTransitSetInput;
    s.AstroJD = jd0;
    s.AstroInput[in::kLongitude] = o.lonWestDeg;
    s.AstroInput[in::kLatitude] = o.latDeg;
    s.AstroInput[in::kRightAscensionDayBefore] = b.a1;
    s.AstroInput[in::kDeclinationDayBefore] = b.d1;
    s.AstroInput[in::kRightAscensionDay] = b.a2;
    s.AstroInput[in::kDeclinationDay] = b.d2;
    s.AstroInput[in::kRightAscensionDayAfter] = b.a3;
    s.AstroInput[in::kDeclinationDayAfter] = b.d3;
    s.AstroInput[in::kRiseAltitude] = o.h0Rad;
    s.AstroInput[in::kHoursToUniversal] = o.zoneHours;
    astro::RiseTransitSet(s);
}

// Difference of two clock times in hours, in (-12, 12].
double ClockDiff(double a, double b) {
    double d = std::fmod(a - b, 24.0);
    if (d > 12) d -= 24;
    if (d <= -12) d += 24;
    return d;
}

// Venus at Boston on 1988 March 20, the worked example of the rising and
// setting method: transit m0 = 0.81980 day, rise m1 = 0.51766 day after 0 h UT.
TEST(RiseTransitSet, VenusAtBoston) {
    EngineState s;
    const Observer boston{71.0833, 42.3333, -0.5667 * DegToRad, 5};
    const Body venus{40.68021 * DegToRad, 18.04761 * DegToRad, 41.73129 * DegToRad,
                     18.44092 * DegToRad, 42.78204 * DegToRad, 18.82742 * DegToRad};
    RunSearch(s, boston, venus, 2447240.5);
    EXPECT_NEAR(s.AstroResult[out::kTransit], 19.675, 0.002);
    EXPECT_NEAR(s.AstroResult[out::kRise], 12.424, 0.002);
    EXPECT_EQ(s.AstroResult[out::kTransitFlag], 0);
    EXPECT_EQ(s.AstroResult[out::kRiseFlag], 0);
    EXPECT_EQ(s.RiseSetFlag, 0);

    // The first set estimate (0.12130 day, 2.9 h UT) lies before the local
    // day, which begins at 5 h UT; the search moves it a day on and finds the
    // evening's set, about 24 hours later, inside the day.
    EXPECT_EQ(s.AstroResult[out::kSetFlag], 0);
    EXPECT_GT(s.AstroResult[out::kSet], 24.0 + 2.911 - 0.25);
    EXPECT_LT(s.AstroResult[out::kSet], 24.0 + 2.911 + 0.25);

    // Azimuths and the transit altitude with the declination interpolated to
    // each event from the example's three: 18.6421 degrees at the rise
    // (m = 0.51766 + Delta T), 18.8741 at the set (m = 1.1213), 18.7586 at
    // the transit (m = 0.81980); cos A = (sin delta - sin phi sin h0) /
    // (cos phi cos h0) worked by hand gives 63.804 and 360 - 63.472 degrees,
    // and the meridian altitude is 90 - 42.3333 + 18.7586.
    EXPECT_NEAR(s.AstroResult[out::kRiseAzimuth] / DegToRad, 63.804, 0.01);
    EXPECT_NEAR(s.AstroResult[out::kSetAzimuth] / DegToRad, 360 - 63.472, 0.01);
    EXPECT_NEAR(s.AstroResult[out::kTransitAltitude] / DegToRad, 90 - 42.3333 + 18.7586, 0.01);
}

// The Sun's places at 0 h TD of the days before and after jd and of jd itself.
Body SunAround(double jd) {
    EngineState s;
    double a[3], d[3];
    for (int i = 0; i < 3; ++i) {
        astro::SunApparentPosition(s, jd + i - 1);
        a[i] = s.AstroResult[astro::SunApparentPositionResult::kRightAscension];
        d[i] = s.AstroResult[astro::SunApparentPositionResult::kDeclination];
    }
    return {a[0], d[0], a[1], d[1], a[2], d[2]};
}

// Around the March equinox of 2025 (March 20, 9 h UT) the Sun's right
// ascension passes 0 h: on March 20 between the day and the day after, on
// March 21 between the day before and the day. The places are unwrapped
// before interpolating, so New York's sunrise, transit and sunset agree with
// the reference ephemeris, and giving the places already continuous changes
// nothing.
TEST(RiseTransitSet, RightAscensionAcrossZeroHours) {
    const Observer newYork{74.006, 40.7128, -0.833333 * DegToRad, 5};
    struct Case {
        const char* name;
        double jd;
        double rise, transit, set;  // reference, local standard time
    };
    const Case cases[] = {
        {"2025-03-20, across after the day", 2460754.5, 5.98159, 12.05535, 18.14059},
        {"2025-03-21, across before the day", 2460755.5, 5.954, 12.05039, 18.1583},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Body wrapped = SunAround(c.jd);
        Body continuous = wrapped;
        if (continuous.a1 > continuous.a2) continuous.a1 -= TwoPi;
        if (continuous.a2 > continuous.a3) continuous.a3 += TwoPi;
        ASSERT_TRUE(continuous.a1 != wrapped.a1 || continuous.a3 != wrapped.a3);

        EngineState a, b;
        RunSearch(a, newYork, wrapped, c.jd);
        RunSearch(b, newYork, continuous, c.jd);
        for (int slot :
             {out::kTransit, out::kRise, out::kSet, out::kTransitAltitude, out::kRiseAzimuth,
              out::kSetAzimuth, out::kTransitFlag, out::kRiseFlag, out::kSetFlag}) {
            EXPECT_EQ(a.AstroResult[slot], b.AstroResult[slot]) << "slot " << slot;
        }
        EXPECT_EQ(a.RiseSetFlag, 0);
        EXPECT_NEAR(a.AstroResult[out::kRise] - 5, c.rise, 1.0 / 60);
        EXPECT_NEAR(a.AstroResult[out::kTransit] - 5, c.transit, 1.0 / 60);
        EXPECT_NEAR(a.AstroResult[out::kSet] - 5, c.set, 1.0 / 60);
    }
}

// A body that never rises (cos H0 > 1) or never sets (cos H0 < -1): the
// transit is refined, rise and set are not.
TEST(RiseTransitSet, BodyThatNeverRisesOrNeverSets) {
    struct Case {
        const char* name;
        double decDeg;
        int status;
        double transitAltDeg;
        double riseFromTransitHours;  // where the unrefined rise and set lie
    };
    const Case cases[] = {
        {"below all day", -20, -1, -10, 0},
        {"above all day", 20, 1, 30, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EngineState s;
        const Observer o{0, 80, -0.8333 * DegToRad, 0};
        const double d = c.decDeg * DegToRad;
        RunSearch(s, o, {1.0, d, 1.0, d, 1.0, d}, 2451545.5);
        EXPECT_EQ(s.RiseSetFlag, c.status);
        EXPECT_EQ(s.AstroResult[out::kTransitFlag], 0);
        EXPECT_EQ(s.AstroResult[out::kRiseFlag], 2);
        EXPECT_EQ(s.AstroResult[out::kSetFlag], 2);
        // Rise and set are one instant on the clock (step 6 may have folded
        // one of them by exactly a day).
        EXPECT_NEAR(ClockDiff(s.AstroResult[out::kRise], s.AstroResult[out::kSet]), 0, 1e-9);
        // That instant is the first transit estimate, or half a day from it;
        // the refined transit differs from the estimate by minutes.
        EXPECT_NEAR(std::fabs(ClockDiff(s.AstroResult[out::kRise], s.AstroResult[out::kTransit])),
                    c.riseFromTransitHours, 0.1);
        EXPECT_NEAR(s.AstroResult[out::kTransitAltitude] / DegToRad, c.transitAltDeg, 1e-6);
        EXPECT_EQ(s.AstroResult[out::kRiseAzimuth], 1);
        EXPECT_EQ(s.AstroResult[out::kSetAzimuth], 1);
    }
}

// A body that moves 0.22 rad a day in right ascension (as the Moon does)
// crosses the meridian or the horizon every 24.8 hours, so some local days
// have no such event. The search then settles on the event of the day before
// or after, returns its hours outside the local day and flags it 2.
class NeighbouringDay : public ::testing::Test {
  protected:
    static constexpr double kMotion = 0.22;  // rad per day
    static constexpr double kJd = 2451545.5;

    // A body on the equator seen from the equator, in zone 0 at longitude 0,
    // with its hour angle at 0 h UT equal to -offset.
    static Body BodyWithOffset(double offset) {
        EngineState s;
        const double theta0 = astro::SiderealTime(s, kJd) * 15 * DegToRad;
        const double a2 = astro::Modulo(theta0 + offset, TwoPi);
        return {a2 - kMotion, 0, a2, 0, a2 + kMotion, 0};
    }
};

TEST_F(NeighbouringDay, TransitOfTheNeighbouringDay) {
    // Transits at -0.0066 and 1.0268 day: none inside [0, 1].
    const Body b = BodyWithOffset(-0.04);
    ASSERT_GT(b.a1, 0);
    ASSERT_LT(b.a3, TwoPi);
    EngineState s;
    RunSearch(s, {0, 0, 0, 0}, b, kJd);
    EXPECT_EQ(s.AstroResult[out::kTransitFlag], 2);
    EXPECT_EQ(s.AstroResult[out::kTransitAltitude], 1);
    const double t = s.AstroResult[out::kTransit];
    EXPECT_TRUE(t < 0 || t > 24) << t;
    const double expected = t < 0 ? -0.04 / (TwoPi * 1.0027379 - kMotion) * 24
                                  : (TwoPi - 0.04) / (TwoPi * 1.0027379 - kMotion) * 24;
    EXPECT_NEAR(t, expected, 0.02);
}

TEST_F(NeighbouringDay, RiseOrSetOfTheNeighbouringDay) {
    EngineState s;
    const Observer o{0, 0, 0, 0};

    // Rise just before 0 h and again 24.8 hours later: none on the day; the
    // transit and the set are inside.
    RunSearch(s, o, BodyWithOffset(Pi / 2 - 0.04), kJd);
    EXPECT_EQ(s.RiseSetFlag, 0);
    EXPECT_EQ(s.AstroResult[out::kTransitFlag], 0);
    EXPECT_EQ(s.AstroResult[out::kRiseFlag], 2);
    EXPECT_EQ(s.AstroResult[out::kSetFlag], 0);
    EXPECT_TRUE(s.AstroResult[out::kRise] < 0 || s.AstroResult[out::kRise] > 24)
        << s.AstroResult[out::kRise];
    EXPECT_EQ(s.AstroResult[out::kRiseAzimuth], 1);
    // Due west, not mirrored from a rise.
    EXPECT_NEAR(s.AstroResult[out::kSetAzimuth], 3 * Pi / 2, 1e-9);

    // Set just before 0 h: the rise and the transit are inside, the set not.
    RunSearch(s, o, BodyWithOffset(-Pi / 2 - 0.04), kJd);
    EXPECT_EQ(s.AstroResult[out::kTransitFlag], 0);
    EXPECT_EQ(s.AstroResult[out::kRiseFlag], 0);
    EXPECT_EQ(s.AstroResult[out::kSetFlag], 2);
    EXPECT_TRUE(s.AstroResult[out::kSet] < 0 || s.AstroResult[out::kSet] > 24)
        << s.AstroResult[out::kSet];
    EXPECT_NEAR(s.AstroResult[out::kRiseAzimuth], Pi / 2, 1e-9);  // due east from the equator
    EXPECT_EQ(s.AstroResult[out::kSetAzimuth], 1);
}

// A body that culminates just beyond h0 crosses it twice within minutes: a
// circumpolar one dips below h0 about its lower culmination, one that is
// otherwise below h0 peeks above it about its upper culmination. With a fixed
// place the crossings lie symmetric about the culmination at hour angles
// +-H0, which the declination sets. Culminations at several instants of the
// day, dips of 20 and 4 minutes: every one is found, refined within a second.
TEST(RiseTransitSet, BriefDipOrPeekNearACulmination) {
    const Observer o{0, 80, -0.8333 * DegToRad, 0};
    const double jd = 2451545.5;
    EngineState s;
    const double theta0 = astro::SiderealTime(s, jd) * 15 * DegToRad;
    constexpr double kHourAngleRate = 6.300388092591984;  // rad per day, fixed place
    const double sinPhi = std::sin(o.latDeg * DegToRad), cosPhi = std::cos(o.latDeg * DegToRad);
    for (const bool dip : {true, false}) {
        for (const double minutes : {20.0, 4.0}) {
            for (const double culminationHours : {3.25, 3.0, 11.87, 20.6}) {
                SCOPED_TRACE(std::string(dip ? "dip " : "peek ") + std::to_string(minutes) +
                             " min at " + std::to_string(culminationHours) + " h");
                const double halfDays = minutes / 2 / 1440;
                // cos H0 = -cos(eps) for a dip, cos(eps) for a peek, eps the
                // hour angle of half the crossing interval: solve
                // sin(phi) sin(d) -+ cos(eps) cos(phi) cos(d) = sin(h0) for d.
                const double b = (dip ? 1 : -1) * std::cos(kHourAngleRate * halfDays) * cosPhi;
                const double r = std::hypot(sinPhi, b);
                const double dec = std::atan2(b, sinPhi) + std::asin(std::sin(o.h0Rad) / r);
                const double mc = culminationHours / 24;
                const double ra =
                    astro::Modulo(theta0 + kHourAngleRate * mc - (dip ? Pi : 0), TwoPi);
                RunSearch(s, o, {ra, dec, ra, dec, ra, dec}, jd);
                EXPECT_EQ(s.RiseSetFlag, 0);
                EXPECT_EQ(s.AstroResult[out::kRiseFlag], 0);
                EXPECT_EQ(s.AstroResult[out::kSetFlag], 0);
                const double rise = dip ? mc + halfDays : mc - halfDays;
                const double set = dip ? mc - halfDays : mc + halfDays;
                EXPECT_NEAR(s.AstroResult[out::kRise], 24 * rise, 1.0 / 3600);
                EXPECT_NEAR(s.AstroResult[out::kSet], 24 * set, 1.0 / 3600);
            }
        }
    }
}

// East of Greenwich the local day begins before 0 h UT (dz < 0), so morning
// events come out as negative hours. The Sun at Sydney on 2025 June 21
// (151.21 E, 33.87 S, zone 10 east), against the reference ephemeris:
// sunrise 7.00045 h, transit 11.94875 h, sunset 16.89706 h local standard time.
TEST(RiseTransitSet, ZoneEastOfGreenwich) {
    EngineState s;
    const Observer sydney{-151.21, -33.87, -0.833333 * DegToRad, -10};
    RunSearch(s, sydney, SunAround(2460847.5), 2460847.5);
    EXPECT_EQ(s.RiseSetFlag, 0);
    for (int slot : {out::kTransitFlag, out::kRiseFlag, out::kSetFlag})
        EXPECT_EQ(s.AstroResult[slot], 0);
    EXPECT_LT(s.AstroResult[out::kRise], 0);  // the rise, before 0 h UT
    EXPECT_NEAR(s.AstroResult[out::kRise] + 10, 7.00045, 1.0 / 60);
    EXPECT_NEAR(s.AstroResult[out::kTransit] + 10, 11.94875, 1.0 / 60);
    EXPECT_NEAR(s.AstroResult[out::kSet] + 10, 16.89706, 1.0 / 60);
}

}  // namespace
