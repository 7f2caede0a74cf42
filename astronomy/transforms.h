#pragma once
// Coordinate transforms: ecliptic to equatorial, equatorial to horizontal,
// and the parallactic angle. Radians, except the observer's latitude and
// longitude (degrees, longitude west positive).

#include "astronomy/engine_state.h"

namespace astro {

// Sets s.EquRA in [0, 2 Pi) and s.EquDec from longitude, latitude and
// obliquity.
void EclipticToEquatorial(EngineState& s, double lambda, double beta, double epsilon);

// A body's place in the sky of an observer, radians.
struct HorizontalPlace {
    double azimuth;   // from north through east, [0, 2 Pi)
    double altitude;  // geometric: no refraction, no parallax
};

// The place of the body at right ascension alpha and declination delta
// (radians) seen from the current location (loc.CurLat, loc.CurLong) at jdZone
// in zone time (universal time less loc.ZoneDays), as HorizontalPosition
// computes it, for a caller outside the engine: the argument and result
// blocks are left alone. Sets NutLon, NutObl and TrueObliquity as
// HorizontalPosition does.
HorizontalPlace HorizontalPlaceAt(EngineState& s, const LocationState& loc, double jdZone,
                                  double alpha, double delta);

// The AstroInput slots HorizontalPosition reads.
namespace HorizontalPositionInput {
inline constexpr int kRightAscension = 1;  // radians
inline constexpr int kDeclination = 2;     // radians
inline constexpr int kLatitude = 3;        // degrees, north positive
inline constexpr int kLongitude = 4;       // degrees, west positive
}  // namespace HorizontalPositionInput

// The AstroResult slots HorizontalPosition writes; it touches no other.
namespace HorizontalPositionResult {
inline constexpr int kAzimuth = 1;   // radians from north through east, [0, 2 Pi)
inline constexpr int kAltitude = 2;  // radians
}  // namespace HorizontalPositionResult

// MoonParallacticAngle reads the body and the observer from the same slots.
namespace MoonParallacticAngleInput = HorizontalPositionInput;

// Fills the input slots of HorizontalPosition and MoonParallacticAngle: the
// body at right ascension alpha and declination delta (radians), seen from
// the current location.
inline void SetHorizontalInput(EngineState& s, const LocationState& loc, double alpha,
                               double delta) {
    namespace in = HorizontalPositionInput;
    s.AstroInput[in::kRightAscension] = alpha;
    s.AstroInput[in::kDeclination] = delta;
    s.AstroInput[in::kLatitude] = loc.CurLat;
    s.AstroInput[in::kLongitude] = loc.CurLong;
}

// Azimuth (from north through east, [0, 2 Pi)) and geometric altitude of the
// body at the right ascension and declination of the input slots, seen from
// their latitude and longitude, at s.AstroJD in zone time (universal time less
// loc.ZoneDays). Writes the two result slots.
void HorizontalPosition(EngineState& s, const LocationState& loc);

// Parallactic angle of the body and observer of the input slots at s.AstroJD
// in universal time, into s.AstroParAngle, (-pi, pi]: positive west of the
// meridian.
void MoonParallacticAngle(EngineState& s);

}  // namespace astro
