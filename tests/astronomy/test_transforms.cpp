// Ecliptic to equatorial, equatorial to horizontal, and the parallactic angle.
#include <gtest/gtest.h>

#include <cmath>

#include "astronomy/engine_state.h"
#include "astronomy/toolkit.h"
#include "astronomy/transforms.h"

namespace {

using astro::DegToRad;
using astro::Pi;
using astro::RadToDeg;
using astro::TwoPi;

namespace horizontalIn = astro::HorizontalPositionInput;
namespace horizontalOut = astro::HorizontalPositionResult;
namespace parallacticIn = astro::MoonParallacticAngleInput;

constexpr double kArcsec = DegToRad / 3600;

// Angular distance of two directions, radians, whatever turn they are given in.
double AngleApart(double a, double b) {
    return std::fabs(std::remainder(a - b, 2 * Pi));
}

TEST(Transforms, EclipticToEquatorial) {
    const double eps = 23.4392911 * DegToRad;
    struct Case {
        const char* name;
        double lambda, beta, wantRa, wantDec, tol;
    };
    const Case kCases[] = {
        {"origin", 0, 0, 0, 0, 0},
        {"ninety degrees", Pi / 2, 0, Pi / 2, eps, 1e-14},
        {"one hundred eighty degrees", Pi, 0, Pi, 0, 1e-14},
        {"two hundred seventy degrees", 3 * Pi / 2, 0, 3 * Pi / 2, -eps, 1e-14},
        // Pollux (Meeus, Astronomical Algorithms, example 13.a): 116.328942 and
        // +28.026183 degrees, to one unit of the printed millionth of a degree.
        {"Pollux", 113.215630 * DegToRad, 6.684170 * DegToRad, 116.328942 * DegToRad,
         28.026183 * DegToRad, 1e-6 * DegToRad},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        astro::EngineState s;
        astro::EclipticToEquatorial(s, c.lambda, c.beta, eps);
        EXPECT_NEAR(s.EquRA, c.wantRa, c.tol);
        EXPECT_NEAR(s.EquDec, c.wantDec, c.tol);
    }
}

TEST(Transforms, EclipticToEquatorialOriginForAnyObliquity) {
    for (double eps : {0.0, 0.3, 0.409, 1.0}) {
        astro::EngineState s;
        s.EquRA = s.EquDec = 9;
        astro::EclipticToEquatorial(s, 0, 0, eps);
        EXPECT_EQ(s.EquRA, 0) << eps;
        EXPECT_EQ(s.EquDec, 0) << eps;
    }
}

// A longitude in the fourth quadrant gives a right ascension just below a
// full turn, never a negative angle.
TEST(Transforms, EclipticToEquatorialFourthQuadrant) {
    const double eps = 0.409;
    for (double below : {1e-3, 1e-9, 1e-13}) {
        astro::EngineState s;
        astro::EclipticToEquatorial(s, TwoPi - below, 0, eps);
        EXPECT_GT(s.EquRA, TwoPi - 10 * below) << below;
        EXPECT_LT(s.EquRA, TwoPi) << below;
    }
}

// Venus seen from the US Naval Observatory, 38 deg 55' 17" N, 77 deg 03' 56" W,
// on 1987 April 10 at 19:21 UT (Meeus, Astronomical Algorithms, example
// 13.b): alpha 23 h 09 m 16.641 s, delta -6 deg 43' 11.61".
void SetVenus(astro::EngineState& s) {
    s.AstroInput[horizontalIn::kRightAscension] = 6.061865995220404;
    s.AstroInput[horizontalIn::kDeclination] = -0.1172842349606625;
    s.AstroInput[horizontalIn::kLatitude] = 38.921388888888885;
    s.AstroInput[horizontalIn::kLongitude] = 77.06555555555555;
}

constexpr double kVenusZoneJD = 2446896.0979166664;  // 14:21 zone time, zone 5 h west
constexpr double kVenusUtJD = 2446896.30625;         // 19:21 UT

TEST(Transforms, HorizontalPositionOfVenus) {
    astro::EngineState s;
    astro::LocationState loc;
    loc.ZoneHours = 5;
    loc.ZoneDays = 5.0 / 24;
    SetVenus(s);
    s.AstroJD = kVenusZoneJD;
    astro::HorizontalPosition(s, loc);
    // Azimuth 68.0337 deg from the south, that is 248.034 deg from the north;
    // altitude 15.1249 deg.
    EXPECT_NEAR(s.AstroResult[horizontalOut::kAzimuth] * RadToDeg, 248.034, 0.002);
    EXPECT_NEAR(s.AstroResult[horizontalOut::kAltitude] * RadToDeg, 15.125, 0.002);
}

// The value for a caller outside the engine: the same place from the
// current location, the blocks left as they were.
TEST(Transforms, HorizontalPlaceOfVenusFromTheCurrentLocation) {
    astro::LocationState loc;
    loc.CurLat = 38.921388888888885;
    loc.CurLong = 77.06555555555555;
    loc.ZoneHours = 5;
    loc.ZoneDays = 5.0 / 24;
    astro::EngineState s;
    s.AstroInput.fill(99);
    s.AstroResult.fill(99);
    const astro::HorizontalPlace p =
        astro::HorizontalPlaceAt(s, loc, kVenusZoneJD, 6.061865995220404, -0.1172842349606625);
    EXPECT_NEAR(p.azimuth * RadToDeg, 248.034, 0.002);
    EXPECT_NEAR(p.altitude * RadToDeg, 15.125, 0.002);
    for (const double slot : s.AstroInput)
        EXPECT_EQ(slot, 99);
    for (const double slot : s.AstroResult)
        EXPECT_EQ(slot, 99);

    astro::EngineState block;
    SetVenus(block);
    block.AstroJD = kVenusZoneJD;
    astro::HorizontalPosition(block, loc);
    EXPECT_EQ(p.azimuth, block.AstroResult[horizontalOut::kAzimuth]);
    EXPECT_EQ(p.altitude, block.AstroResult[horizontalOut::kAltitude]);
    EXPECT_EQ(s.NutLon, block.NutLon);
    EXPECT_EQ(s.TrueObliquity, block.TrueObliquity);
}

// The instant is zone time; the zone turns it into universal time, so the
// zone time of one zone and the universal time of zone 0 give one position,
// while universal time given as zone time moves the body by five hours.
TEST(Transforms, HorizontalPositionTakesZoneTime) {
    astro::EngineState zoned, greenwich, wrong;
    astro::LocationState zone5;
    zone5.ZoneHours = 5;
    zone5.ZoneDays = 5.0 / 24;
    const astro::LocationState zone0;
    SetVenus(zoned);
    SetVenus(greenwich);
    SetVenus(wrong);
    zoned.AstroJD = kVenusZoneJD;
    greenwich.AstroJD = kVenusUtJD;
    wrong.AstroJD = kVenusUtJD;
    astro::HorizontalPosition(zoned, zone5);
    astro::HorizontalPosition(greenwich, zone0);
    astro::HorizontalPosition(wrong, zone5);
    EXPECT_NEAR(zoned.AstroResult[horizontalOut::kAzimuth],
                greenwich.AstroResult[horizontalOut::kAzimuth], 1e-9);
    EXPECT_NEAR(zoned.AstroResult[horizontalOut::kAltitude],
                greenwich.AstroResult[horizontalOut::kAltitude], 1e-9);
    EXPECT_GT(std::fabs(wrong.AstroResult[horizontalOut::kAltitude] -
                        zoned.AstroResult[horizontalOut::kAltitude]) *
                  RadToDeg,
              30);
}

TEST(Transforms, HorizontalPositionWritesOnlyAzimuthAndAltitude) {
    astro::EngineState s;
    const astro::LocationState loc;
    for (double& slot : s.AstroResult)
        slot = 99;
    SetVenus(s);
    s.AstroJD = kVenusUtJD;
    astro::HorizontalPosition(s, loc);
    EXPECT_EQ(s.AstroResult[0], 99);
    for (size_t i = horizontalOut::kAltitude + 1; i < s.AstroResult.size(); ++i)
        EXPECT_EQ(s.AstroResult[i], 99) << i;
    EXPECT_GE(s.AstroResult[horizontalOut::kAzimuth], 0);
    EXPECT_LT(s.AstroResult[horizontalOut::kAzimuth], TwoPi);
}

// At 1987 April 10, 0 h UT the apparent sidereal time at Greenwich is
// 13 h 10 m 46.1351 s (Meeus, example 12.a): a body of that right ascension
// stands on the Greenwich meridian, one six hours less stands six hours west.
constexpr double kApparentSiderealHours = 13 + 10 / 60.0 + 46.1351 / 3600;
constexpr double kSiderealJD = 2446895.5;

TEST(Transforms, HorizontalPositionOnTheMeridianAndDueWest) {
    struct Case {
        const char* name;
        double hourAngleHours, decDeg, wantAz, wantAlt;
    };
    const double lat = 40;
    const Case kCases[] = {
        {"south of the zenith", 0, 10, Pi, (90 - lat + 10) * DegToRad},
        {"north of the zenith", 0, 60, 0, (90 - 60 + lat) * DegToRad},
        {"due west on the equator", 6, 0, 3 * Pi / 2, 0},
        {"due east on the equator", -6, 0, Pi / 2, 0},
    };
    const astro::LocationState greenwich;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        astro::EngineState s;
        s.AstroInput[horizontalIn::kRightAscension] =
            (kApparentSiderealHours - c.hourAngleHours) * 15 * DegToRad;
        s.AstroInput[horizontalIn::kDeclination] = c.decDeg * DegToRad;
        s.AstroInput[horizontalIn::kLatitude] = lat;
        s.AstroInput[horizontalIn::kLongitude] = 0;
        s.AstroJD = kSiderealJD;
        astro::HorizontalPosition(s, greenwich);
        EXPECT_LT(AngleApart(s.AstroResult[horizontalOut::kAzimuth], c.wantAz), 1e-6);
        EXPECT_NEAR(s.AstroResult[horizontalOut::kAltitude], c.wantAlt, 1e-6);
    }
}

// The obliquity the horizontal position works with is the true one:
// 23 deg 26' 36.850" on 1987 April 10, 0 h (Meeus, example 22.a), the sum of
// a mean obliquity and a nutation each printed to 0.001".
TEST(Transforms, HorizontalPositionKeepsTheTrueObliquity) {
    astro::EngineState s;
    const astro::LocationState greenwich;
    SetVenus(s);
    s.AstroJD = kSiderealJD;
    astro::HorizontalPosition(s, greenwich);
    EXPECT_NEAR(s.TrueObliquity, (23 + 26 / 60.0 + 36.850 / 3600) * DegToRad, 0.001 * kArcsec);
}

TEST(Transforms, MoonParallacticAngleOfVenus) {
    astro::EngineState s;
    SetVenus(s);
    s.AstroJD = kVenusUtJD;
    astro::MoonParallacticAngle(s);
    // Hour angle 64.352 deg; the parallactic angle follows from it.
    EXPECT_NEAR(s.AstroParAngle * RadToDeg, 46.595, 0.0005);
    // It works with the mean obliquity, 23 deg 26' 27.407" that day.
    EXPECT_NEAR(s.TrueObliquity, (23 + 26 / 60.0 + 27.407 / 3600) * DegToRad, 0.01 * kArcsec);
}

TEST(Transforms, MoonParallacticAngleOnTheMeridian) {
    struct Case {
        const char* name;
        double decDeg, want;
    };
    const Case kCases[] = {
        {"south of the zenith", 10, 0},
        {"north of the zenith", 60, Pi},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        astro::EngineState s;
        s.AstroInput[parallacticIn::kRightAscension] = kApparentSiderealHours * 15 * DegToRad;
        s.AstroInput[parallacticIn::kDeclination] = c.decDeg * DegToRad;
        s.AstroInput[parallacticIn::kLatitude] = 40;
        s.AstroInput[parallacticIn::kLongitude] = 0;
        s.AstroJD = kSiderealJD;
        astro::MoonParallacticAngle(s);
        EXPECT_LT(AngleApart(s.AstroParAngle, c.want), 1e-6);
        EXPECT_GT(s.AstroParAngle, -Pi - 1e-15);
        EXPECT_LE(s.AstroParAngle, 4 * std::atan(1.0));
    }
}

// West of the meridian the angle is positive, east of it negative.
TEST(Transforms, MoonParallacticAngleSignFollowsTheHourAngle) {
    for (double hours : {-3.0, 3.0}) {
        astro::EngineState s;
        s.AstroInput[parallacticIn::kRightAscension] =
            (kApparentSiderealHours - hours) * 15 * DegToRad;
        s.AstroInput[parallacticIn::kDeclination] = 5 * DegToRad;
        s.AstroInput[parallacticIn::kLatitude] = 40;
        s.AstroInput[parallacticIn::kLongitude] = 0;
        s.AstroJD = kSiderealJD;
        astro::MoonParallacticAngle(s);
        EXPECT_EQ(s.AstroParAngle > 0, hours > 0) << hours;
    }
}

}  // namespace
