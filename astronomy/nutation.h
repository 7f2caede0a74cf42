#pragma once
// Nutation (IAU 1980, 63 terms) and the mean obliquity of the ecliptic
// (Laskar). Julian Days on the caller's scale; results in radians.

#include <array>
#include <cstdint>

#include "astronomy/engine_state.h"

namespace astro {

// Laskar's polynomial in U = T / 100, arcseconds; element i is the
// coefficient of U^i.
inline constexpr std::array<double, 11> ObliquityCoef = {
    84381.448, -4680.93, -1.55, 1999.25, -51.38, -249.67, -39.05, 7.12, 27.87, 5.79, 2.45};

// One row of the nutation series: multipliers of D, M, M', F, Omega and the
// amplitudes in arcseconds, (S + S'T) sin(arg) into dpsi, (C + C'T) cos(arg)
// into deps.
struct NutationTerm {
    int8_t d, m, mp, f, om;
    double s, st, c, ct;
};
extern const std::array<NutationTerm, 63> kNutationTerms;

// Mean obliquity of the ecliptic, radians.
double MeanObliquity(double jd);

// Sets s.NutLon and s.NutObl (radians) for the instant jd; an instant of
// the last few calls takes the values they computed.
void Nutation(EngineState& s, double jd);

}  // namespace astro
