#pragma once
// The Moon's perigee and the apogee half an anomalistic month after it: mean
// instants from polynomials in the lunation number and periodic terms in the
// Moon's mean elongation D, the Sun's mean anomaly M and the Moon's argument
// of latitude F.
// (Meeus, Astronomical Algorithms, the chapter on the Moon's perigee and
// apogee.)

#include <array>
#include <cstdint>

#include "astronomy/angle_multiples.h"
#include "astronomy/engine_state.h"

namespace astro {

// One periodic term: (Coef + CoefT T) sin(D d + M m + F f), days.
struct ApsisTerm {
    int8_t D, M, F;
    double Coef, CoefT;
};
extern const std::array<ApsisTerm, 60> kPerigeeTerms;
extern const std::array<ApsisTerm, 32> kApogeeTerms;

// The dynamical instant of an apsis as the mean instant and the periodic sum
// (days); the instant is MeanJDE + Sum.
struct ApsisInstant {
    double MeanJDE = 0;
    double Sum = 0;
};

// The perigee of lunation k0 (a whole number), or with apogee true the
// apogee of lunation k0 + 0.5.
ApsisInstant ApsisOfLunation(double k0, bool apogee);

// (Y - 1999.97) * 13.2555, Y the decimal year of jd: the anomalistic months
// from the perigee of lunation 0 (late December 1999) to jd, not rounded.
double ApsisCycles(double jd);

// The perigee of lunation k0 and the apogee of k0 + 0.5 into
// s.PerigeeApogee (1 perigee, 2 apogee): the dynamical instant taken for
// universal time, less the zone and the daylight-saving offset.
void MoonPerigeeApogeeOfLunation(EngineState& s, const LocationState& loc, double k0);

// MoonPerigeeApogeeOfLunation of k0, k0 + 1, ... one call of Next after the
// other, the points of the arguments carried from lunation to lunation by
// rotation.
class ApsisWalk {
  public:
    explicit ApsisWalk(double k0);
    void Next(EngineState& s, const LocationState& loc);

    // The points of D, M, F of one apsis.
    struct Apsis {
        LunationAngle d, m, f;
        void Step();
    };

  private:
    double k0_;
    Apsis perigee_, apogee_;
};

// MoonPerigeeApogeeOfLunation of k0 = ApsisCycles(jd) truncated toward zero.
void MoonPerigeeApogee(EngineState& s, const LocationState& loc, double jd);

}  // namespace astro
