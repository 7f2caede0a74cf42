#pragma once
// The Sun's apparent place: the Earth's heliocentric longitude, latitude and
// radius vector from the VSOP87 (version D) terms selected for the higher
// accuracy solar method, turned geocentric, reduced to the FK5 frame and
// corrected for nutation and aberration.

#include <array>
#include <cstdint>

#include "astronomy/engine_state.h"

namespace astro {

// One periodic term of the Earth: contributes a * cos(b + c * tau), tau in
// Julian millennia from J2000.0 (TD). a is in radians (L, B) or astronomical
// units (R) per millennium to the power of the series; b in radians; c in
// radians per millennium.
struct VsopTerm {
    char series;  // 'L', 'B' or 'R'
    int8_t power;
    double a, b, c;
};

// Rows 1 to 195: row n is VsopTerms[n - 1]. L0 1..64, L1 65..98, L2 99..118,
// L3 119..125, L4 126..128, L5 129, B0 130..134, B1 135..136, R0 137..176,
// R1 177..186, R2 187..192, R3 193..194, R4 195.
inline constexpr std::array<VsopTerm, 195> VsopTerms = {{
#include "astronomy/tables/vsop87d_earth.inc"
}};

// Number of terms and first row (numbered from 1) of each series (0 L, 1 B,
// 2 R) and power of tau (0..5). A start whose count is 0 is never used.
inline constexpr std::array<std::array<int16_t, 6>, 3> VsopCounts = {{
    {64, 34, 20, 7, 3, 1},
    {5, 2, 0, 0, 0, 0},
    {40, 10, 6, 2, 1, 0},
}};
inline constexpr std::array<std::array<int16_t, 6>, 3> VsopStarts = {{
    {1, 65, 99, 119, 126, 129},
    {130, 135, 137, 137, 137, 137},
    {137, 177, 187, 193, 195, 196},
}};

// The Earth's heliocentric ecliptic coordinates referred to the mean
// ecliptic and equinox of date.
struct EarthHeliocentric {
    double L;  // longitude, radians, not reduced
    double B;  // latitude, radians
    double R;  // radius vector, astronomical units
};

// The VSOP sums L, B and R at tau Julian millennia from J2000.0 (TD).
EarthHeliocentric EarthPosition(double tau);

// The Sun's apparent place of one instant.
struct SunPlace {
    double lambda;      // apparent longitude, radians, [0, 2 Pi)
    double beta;        // latitude, radians
    double distanceAu;  // astronomical units
    double alpha;       // apparent right ascension, radians
    double delta;       // apparent declination, radians
};

// The place at jde (dynamical time; no Delta T is added) as
// SunApparentPosition computes it, for a caller outside the engine: the
// argument and result blocks are left alone. Sets SunLon, SunLat, SunDist,
// NutLon, NutObl, TrueObliquity, EquRA and EquDec as SunApparentPosition does.
SunPlace SunApparentPlace(EngineState& s, double jde);

// The AstroResult slots SunApparentPosition writes; it leaves the others.
namespace SunApparentPositionResult {
inline constexpr int kLongitude = 1;       // apparent, radians, [0, 2 Pi)
inline constexpr int kLatitude = 2;        // radians
inline constexpr int kDistance = 3;        // astronomical units
inline constexpr int kRightAscension = 4;  // apparent, radians
inline constexpr int kDeclination = 5;     // apparent, radians
}  // namespace SunApparentPositionResult

// Apparent geocentric place of the Sun at jde (dynamical time; no Delta T is
// added) into the result slots; also SunLon, SunLat, SunDist, NutLon, NutObl,
// TrueObliquity, EquRA, EquDec. The other AstroResult slots, SunRA and SunDec
// are left alone.
void SunApparentPosition(EngineState& s, double jde);

// The Sun's apparent right ascension ra and declination dec (radians) at
// jde - 1, jde and jde + 1, as three calls of SunApparentPosition give them
// (up to rounding: the three instants share the trigonometry of the periodic
// terms). Leaves the engine state as the call for jde + 1 leaves it.
void SunApparentPositionsOfDays(EngineState& s, double jde, std::array<double, 3>& ra,
                                std::array<double, 3>& dec);

}  // namespace astro
