#include "astronomy/nutation.h"

#include <cmath>
#include <utility>

#include "astronomy/angle_multiples.h"
#include "astronomy/toolkit.h"

namespace astro {

constexpr std::array<NutationTerm, 63> kNutationTerms = {{
#include "astronomy/tables/nutation_terms.inc"
}};

namespace {

// Fundamental arguments, degrees: c0 + c1 T + c2 T^2 + c3 T^3.
constexpr double kOmega[4] = {125.0445222, -1934.1362608, 0.00207083, 0.00000222};
constexpr double kSunAnomaly[4] = {357.5277233, 35999.05034, -0.0001603, -0.00000333};
constexpr double kMoonAnomaly[4] = {134.9629814, 477198.8673981, 0.0086972, 0.00001778};
constexpr double kMoonLatitude[4] = {93.2719103, 483202.0175381, -0.0036825, 0.000003056};
constexpr double kElongation[4] = {297.8503631, 445267.11148, -0.0019142, 0.000005278};

double Argument(const double (&c)[4], double t) {
    return Modulo(Polynomial3(c, t) * DegToRad, TwoPi);
}

// One term, its multiples known when compiling, into dpsi and deps.
template <size_t I>
void AddNutationTerm(double& dpsi, double& deps, const std::array<AngleMultiples<3>, 5>& p,
                     double t) {
    constexpr NutationTerm k = kNutationTerms[I];
    const Unit u = PointOf<k.d, k.m, k.mp, k.f, k.om>(p[0], p[1], p[2], p[3], p[4]);
    dpsi += (k.s + k.st * t) * u.sin;
    if constexpr (k.c != 0) deps += (k.c + k.ct * t) * u.cos;
}

}  // namespace

double MeanObliquity(double jd) {
    const double t = (jd - 2451545.0) / 36525.0;
    const double u = t / 100.0;
    double s = ObliquityCoef[10];
    for (int i = 9; i >= 0; --i)
        s = s * u + ObliquityCoef[i];
    return s * DegToRad / 3600;
}

void Nutation(EngineState& s, double jd) {
    for (const EngineState::NutationMemo& m : s.NutationMemos) {
        if (m.jd == jd) {
            s.NutLon = m.lon;
            s.NutObl = m.obl;
            return;
        }
    }
    const double t = (jd - 2451545.0) / 36525.0;
    const double args[5] = {Argument(kElongation, t), Argument(kSunAnomaly, t),
                            Argument(kMoonAnomaly, t), Argument(kMoonLatitude, t),
                            Argument(kOmega, t)};

    // cos and sin of k times each fundamental argument, k = -3..3. A term's
    // argument is a whole combination of the five, so its
    // sine and cosine follow from these by the addition theorems: the values
    // of sin and cos of the summed argument up to rounding, for five calls
    // instead of a hundred.
    const std::array<AngleMultiples<3>, 5> points = {
        AngleMultiples<3>(args[0]), AngleMultiples<3>(args[1]), AngleMultiples<3>(args[2]),
        AngleMultiples<3>(args[3]), AngleMultiples<3>(args[4])};
    double dpsi = 0, deps = 0;
    [&]<size_t... I>(std::index_sequence<I...>) {
        (AddNutationTerm<I>(dpsi, deps, points, t), ...);
    }
    (std::make_index_sequence<kNutationTerms.size()>());
    s.NutLon = dpsi * DegToRad / 3600;
    s.NutObl = deps * DegToRad / 3600;
    s.NutationMemos[s.NextNutationMemo] = {jd, s.NutLon, s.NutObl};
    s.NextNutationMemo = static_cast<uint8_t>((s.NextNutationMemo + 1) % s.NutationMemos.size());
}

}  // namespace astro
