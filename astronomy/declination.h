#pragma once
// The Moon's greatest northern and southern declination of one tropical
// month: mean instants from polynomials in the lunation number and periodic
// terms in the Moon's mean elongation D, the Sun's mean anomaly M, the Moon's
// mean anomaly M' and its argument of latitude F.
// (Meeus, Astronomical Algorithms, the chapter on the maximum declinations
// of the Moon.)

#include <array>
#include <cstdint>

#include "astronomy/angle_multiples.h"
#include "astronomy/engine_state.h"

namespace astro {

// One periodic term: Coef sin or cos(D d + M m + M' mp + F f), days, times E
// when EPower is 1.
struct DeclinationTerm {
    int8_t D, M, Mp, F;
    bool Cosine;
    int8_t EPower;
    double Coef;
};
extern const std::array<DeclinationTerm, 44> kMaxNorthTerms;
extern const std::array<DeclinationTerm, 44> kMaxSouthTerms;

// The dynamical instant of an extreme as the mean instant and the periodic
// sum (days); the instant is MeanJDE + Sum.
struct DeclinationInstant {
    double MeanJDE = 0;
    double Sum = 0;
};

// The greatest northern (north true) or southern declination of lunation k.
DeclinationInstant DeclinationOfLunation(double k, bool north);

// (Y - 2000.03) * 13.3686, Y the decimal year of jd: the tropical months from
// the extremes of lunation 0 (January 2000) to jd, not rounded.
double DeclinationCycles(double jd);

// The extremes of lunation k into s.MaxDecl: 1 northern, 2 southern (the
// dynamical instant taken for universal time, less the zone and the
// daylight-saving offset), 3 and 4 their periodic sums.
void MoonMaxDeclinationsOfLunation(EngineState& s, const LocationState& loc, double k);

// MoonMaxDeclinationsOfLunation of the lunations k, k + 1, ... one call of
// Next after the other, the points of the arguments carried from lunation to
// lunation by rotation.
class DeclinationWalk {
  public:
    explicit DeclinationWalk(double k);
    void Next(EngineState& s, const LocationState& loc);

    // The points of D, M, M', F of one extreme.
    struct Extreme {
        LunationAngle d, m, mp, f;
        void Step();
    };

  private:
    double k_;
    Extreme north_, south_;
};

// MoonMaxDeclinationsOfLunation of k = DeclinationCycles(jd) truncated
// toward zero.
void MoonMaxDeclinations(EngineState& s, const LocationState& loc, double jd);

}  // namespace astro
