#pragma once
// The instants of a year's equinoxes and solstices: a mean instant from a
// polynomial in the year and a periodic correction of 24 terms.
// (Meeus, Astronomical Algorithms, tables 26.B and 26.C of the first
// edition.)

#include <array>

#include "astronomy/engine_state.h"

namespace astro {

// Mean instants (JDE, days) c0 + c1 Y + c2 Y^2 + c3 Y^3 + c4 Y^4 with
// Y = (year - 2000) / 1000; rows 0 March equinox, 1 June solstice,
// 2 September equinox, 3 December solstice. Used for every year.
extern const std::array<std::array<double, 5>, 4> SeasonMeanCoef;

// Periodic terms A cos(B + C T): A in 0.00001 day, B degrees, C degrees per
// Julian century.
struct SeasonTerm {
    double A, B, C;
};
extern const std::array<SeasonTerm, 24> SeasonTerms;

// The steps of one event's instant (dynamical time).
struct SeasonInstant {
    double MeanJDE = 0;      // JDE0
    double T = 0;            // Julian centuries of JDE0 from J2000
    double DeltaLambda = 0;  // 1 + 0.0334 cos W + 0.0007 cos 2W
    double Sum = 0;          // sum of the periodic terms, 0.00001 day
    double JDE = 0;          // JDE0 + 0.00001 Sum / DeltaLambda
};

// Event `row` (0..3, as SeasonMeanCoef) of the calendar year `year`.
SeasonInstant SeasonOfYear(double year, int row);

// The AstroResult slots EquinoxesSolstices writes, each a JDE (dynamical
// time); it touches no other.
namespace EquinoxesSolsticesResult {
inline constexpr int kMarchEquinox = 1;
inline constexpr int kJuneSolstice = 2;
inline constexpr int kSeptemberEquinox = 3;
inline constexpr int kDecemberSolstice = 4;
}  // namespace EquinoxesSolsticesResult

// The March equinox, June solstice, September equinox and December solstice
// of `year` into the result slots.
void EquinoxesSolstices(EngineState& s, double year);

}  // namespace astro
