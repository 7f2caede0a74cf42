#pragma once
// The Moon's geocentric apparent place: the lunar theory of mean arguments and
// periodic terms (Meeus, Astronomical Algorithms, 1st ed., chapter 45), with
// nutation for the apparent longitude and the true obliquity.

#include <array>
#include <cstdint>

#include "astronomy/engine_state.h"
#include "astronomy/toolkit.h"

namespace astro {

// One row of the longitude and distance series: multiples of D, M, M', F, the
// coefficient of the sine into the longitude sum (degrees) and of the cosine
// into the distance sum (kilometres).
struct MoonLonDistTerm {
    int8_t d, m, mp, f;
    double l, r;
};
extern const std::array<MoonLonDistTerm, 60> kMoonLonDistTerms;

// One row of the latitude series: multiples of D, M, M', F and the
// coefficient of the sine (degrees).
struct MoonLatTerm {
    int8_t d, m, mp, f;
    double b;
};
extern const std::array<MoonLatTerm, 60> kMoonLatTerms;

// The time argument and the mean arguments of one instant; angles in radians
// reduced into [0, 2 Pi).
struct MoonArguments {
    double t;      // Julian centuries from J2000.0
    double lp;     // L', the Moon's mean longitude
    double d;      // mean elongation of the Moon
    double m;      // the Sun's mean anomaly
    double mp;     // M', the Moon's mean anomaly
    double f;      // the Moon's argument of latitude
    double omega;  // longitude of the ascending node of the mean orbit
    double e;      // eccentricity factor of the Earth's orbit
};

// The periodic sums with their additive terms: longitude and latitude in
// degrees, distance in kilometres.
struct MoonSums {
    double l, b, r;
};

MoonArguments MoonMeanArguments(double jd);
MoonSums MoonPeriodicSums(const MoonArguments& a);

// The Moon's apparent place of one instant, the first steps of MoonPosition.
struct MoonPlace {
    MoonArguments args;
    double lambda;      // apparent longitude, radians, not reduced above 2 Pi
    double beta;        // latitude, radians
    double distanceKm;  // 0 when not asked for
    double alpha;       // apparent right ascension, radians
    double delta;       // apparent declination, radians
    double epsilon;     // true obliquity, radians
};

// The place at jd as MoonPosition computes it; sets NutLon, NutObl,
// TrueObliquity, EquRA and EquDec as far as MoonPosition's own steps do.
// withDistance false skips the distance series, for a caller that needs only
// the direction.
MoonPlace MoonApparentPlace(EngineState& s, double jd, bool withDistance);

// Equatorial horizontal parallax, radians, of the Moon at distanceKm.
double MoonParallax(double distanceKm);

// The AstroResult slots MoonPosition writes: all twenty.
namespace MoonPositionResult {
inline constexpr int kLongitude = 1;            // apparent, radians, [0, 2 Pi)
inline constexpr int kLatitude = 2;             // radians
inline constexpr int kDistance = 3;             // Earth's centre to Moon's centre, km
inline constexpr int kParallax = 4;             // equatorial horizontal parallax, radians
inline constexpr int kIlluminatedFraction = 5;  // 0..1
inline constexpr int kBrightLimbAngle = 6;      // position angle of the bright limb, radians
inline constexpr int kApparentDiameter = 7;     // degrees
inline constexpr int kRightAscension = 8;       // apparent, radians
inline constexpr int kDeclination = 9;          // apparent, radians
inline constexpr int kAxisAngle = 10;           // position angle of the axis, radians
inline constexpr int kSemidiameter = 11;        // arcseconds
// Librations, radians: the totals, the optical and the physical parts.
inline constexpr int kLibrationLongitude = 12;
inline constexpr int kLibrationLatitude = 13;
inline constexpr int kOpticalLibrationLongitude = 14;
inline constexpr int kOpticalLibrationLatitude = 15;
inline constexpr int kPhysicalLibrationLongitude = 16;
inline constexpr int kPhysicalLibrationLatitude = 17;
// The rest of the block, set to 0.
inline constexpr int kFirstCleared = 18;
inline constexpr int kLastCleared = 20;
}  // namespace MoonPositionResult

// The Moon's place at jd, taken as given (no Delta T is added), into the
// result slots. Also sets NutLon, NutObl, TrueObliquity, the Sun's SunLon,
// SunLat, SunDist, SunRA, SunDec, and leaves the Sun's place in EquRA, EquDec.
void MoonPosition(EngineState& s, double jd);

}  // namespace astro
