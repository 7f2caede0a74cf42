#pragma once
// Coordinate transforms: ecliptic to equatorial, equatorial to horizontal,
// and the parallactic angle. Radians, except the observer's latitude and
// longitude (degrees, longitude west positive).

#include "astronomy/engine_state.h"

namespace astro {

// Sets s.EquRA in [0, 2 Pi) and s.EquDec from longitude, latitude and
// obliquity.
void EclipticToEquatorial(EngineState& s, double lambda, double beta, double epsilon);

// Azimuth (from north through east, [0, 2 Pi)) and geometric altitude of the
// body at AstroInput 1 (right ascension) and 2 (declination), seen from
// latitude AstroInput 3 and longitude AstroInput 4, at s.AstroJD in zone time
// (universal time less loc.ZoneDays). Writes AstroResult 1 and 2.
void HorizontalPosition(EngineState& s, const LocationState& loc);

// Parallactic angle of the body of AstroInput 1..4 at s.AstroJD in universal
// time, into s.AstroParAngle, (-pi, pi]: positive west of the meridian.
void MoonParallacticAngle(EngineState& s);

}  // namespace astro
