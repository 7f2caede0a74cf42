#include "astronomy/nutation.h"

#include <cmath>

#include "astronomy/toolkit.h"

namespace astro {

const std::array<NutationTerm, 63> kNutationTerms = {{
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
    const double t = (jd - 2451545.0) / 36525.0;
    const double om = Argument(kOmega, t);
    const double m = Argument(kSunAnomaly, t);
    const double mp = Argument(kMoonAnomaly, t);
    const double f = Argument(kMoonLatitude, t);
    const double d = Argument(kElongation, t);
    double dpsi = 0, deps = 0;
    for (const NutationTerm& k : kNutationTerms) {
        const double arg = k.d * d + k.m * m + k.mp * mp + k.f * f + k.om * om;
        dpsi += (k.s + k.st * t) * std::sin(arg);
        if (k.c != 0) deps += (k.c + k.ct * t) * std::cos(arg);
    }
    s.NutLon = dpsi * DegToRad / 3600;
    s.NutObl = deps * DegToRad / 3600;
}

}  // namespace astro
