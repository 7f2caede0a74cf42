#pragma once
// The four principal phases of the Moon of one lunation: the mean phase from
// a polynomial in the lunation number, 26 periodic terms in the mean
// anomalies of Sun and Moon and the Moon's argument of latitude, a further
// correction of the quarters and 14 planetary corrections.
// (Meeus, Astronomical Algorithms, chapter 47 of the first edition.)

#include <array>
#include <cstdint>

#include "astronomy/engine_state.h"
#include "astronomy/toolkit.h"

namespace astro {

// Rows of MeanPhaseTerm: c0 + c1 k + c2 T^2 + c3 T^3 + c4 T^4 (no T term).
// Row 0 the mean phase (JDE, days), 1 the Sun's mean anomaly M, 2 the Moon's
// mean anomaly M', 3 the Moon's argument of latitude F, 4 the longitude of
// the Moon's ascending node (degrees).
extern const std::array<std::array<double, 5>, 5> MeanPhaseCoef;

// Periodic terms, rows 1..26 (row 0 is zero and never read). PhaseArgs: the
// multiples of M, M' and F that form the argument and the power (0, 1, 2) of
// the eccentricity factor E; PhaseCoef: the coefficient in days for the New
// Moon, the Full Moon and the two quarters.
extern const std::array<std::array<int16_t, 4>, 27> PhaseArgs;
extern const std::array<std::array<double, 3>, 27> PhaseCoef;

// The additional corrections A1..A14, rows 1..14 (row 0 is zero): the base
// angle (degrees), the degrees per lunation and the coefficient (days).
extern const std::array<std::array<double, 3>, 15> PhaseAddTerms;

// c0 + c1 k + T^2 (c2 + T (c3 + c4 T)) with the coefficients of MeanPhaseCoef
// row `row`; days for row 0, degrees for rows 1..4.
double MeanPhaseTerm(int row, double k, double t);

// The lunation of jd: the largest whole number not above (T * 100) * 12.3685,
// T the Julian centuries of jd from J2000. Lunation 0 has its New Moon on
// 2000 January 6; the mean New Moon of the lunation lies from about 24.4 days
// before to 5.1 days after jd.
double PhaseLunation(double jd);

// Dynamical instants (JDE) of the four phases of lunation k: 0 New Moon,
// 1 First Quarter, 2 Full Moon, 3 Last Quarter.
std::array<double, 4> MoonPhaseJDEs(double k);

// MoonPhaseJDEs of the lunations k, k + 1, k + 2, ... one call of Next after
// the other. The points of the phases' arguments are carried from phase to
// phase by rotation, so that only the first lunation computes sines.
class LunationPhaseWalk {
  public:
    explicit LunationPhaseWalk(double k);
    std::array<double, 4> Next();

  private:
    double k_;
    // Points of M, M', F, Omega, A1 and A2..A14 at the next phase.
    std::array<Unit, 18> args_{};
};

// The four phases of lunation k as local civil Julian Days into
// s.LunationPhaseJD (1 new, 2 first quarter, 3 full, 4 last quarter):
// Delta T, the zone and the daylight-saving offset taken off the JDE.
void MoonPhasesOfLunation(EngineState& s, const LocationState& loc, double k);
// The same from the lunation's JDEs.
void MoonPhasesOfLunation(EngineState& s, const LocationState& loc,
                          const std::array<double, 4>& jde);

// MoonPhasesOfLunation of the lunation that jd selects (PhaseLunation).
void MoonPhases(EngineState& s, const LocationState& loc, double jd);

}  // namespace astro
