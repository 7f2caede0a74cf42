#include "astronomy/moon.h"

#include <cmath>

#include "astronomy/moon_light.h"
#include "astronomy/nutation.h"
#include "astronomy/toolkit.h"
#include "astronomy/transforms.h"

namespace astro {

const std::array<MoonLonDistTerm, 60> kMoonLonDistTerms = {{
#include "astronomy/tables/moon_lon_dist_terms.inc"
}};

const std::array<MoonLatTerm, 60> kMoonLatTerms = {{
#include "astronomy/tables/moon_lat_terms.inc"
}};

namespace {

// Mean arguments, degrees: c0 + c1 T + c2 T^2 + c3 T^3 + c4 T^4.
constexpr double kMeanLongitude[5] = {218.3164591, 481267.88134236, -0.0013268, 1.855835e-6,
                                      -1.53388e-8};
constexpr double kElongation[5] = {297.8502042, 445267.1115168, -0.00163, 1.831945e-6, -8.84447e-9};
constexpr double kSunAnomaly[5] = {357.5291092, 35999.0502909, -0.0001536, 4.083299e-8, 0};
constexpr double kMoonAnomaly[5] = {134.9634114, 477198.8676313, 0.008997, 1.434741e-5,
                                    -6.79717e-8};
constexpr double kLatitudeArgument[5] = {93.2720993, 483202.0175273, -0.0034029, -2.836075e-7,
                                         1.15833e-9};
constexpr double kNode[5] = {125.044555, -1934.1361849, 0.0020762, 2.139449e-6, -1.64973e-8};

double MeanArgument(const double (&c)[5], double t) {
    return Modulo(Polynomial4(c, t) * DegToRad, TwoPi);
}

// A1, A2, A3 of the additive terms, radians.
double AdditiveArgument(double c0, double c1, double t) {
    return Modulo(c0 + c1 * t, 360) * DegToRad;
}

constexpr double kEarthRadiusKm = 6378.14;
constexpr double kMeanDistanceKm = 384401;

}  // namespace

MoonArguments MoonMeanArguments(double jd) {
    MoonArguments a{};
    a.t = (jd - 2451545.0) / 36525.0;
    a.lp = MeanArgument(kMeanLongitude, a.t);
    a.d = MeanArgument(kElongation, a.t);
    a.m = MeanArgument(kSunAnomaly, a.t);
    a.mp = MeanArgument(kMoonAnomaly, a.t);
    a.f = MeanArgument(kLatitudeArgument, a.t);
    a.omega = MeanArgument(kNode, a.t);
    a.e = 1 - a.t * (0.002516 + 0.0000074 * a.t);
    return a;
}

MoonSums MoonPeriodicSums(const MoonArguments& a) {
    const double a1 = AdditiveArgument(119.75, 131.849, a.t);
    const double a2 = AdditiveArgument(53.09, 479264.29, a.t);
    const double e2 = a.e * a.e;
    // Terms with the Sun's mean anomaly shrink with the eccentricity of the
    // Earth's orbit: E for one multiple of M, E^2 for two.
    const double factor[5] = {e2, a.e, 1, a.e, e2};

    MoonSums r{0, 0, 0};
    for (const MoonLonDistTerm& k : kMoonLonDistTerms) {
        const double arg = k.d * a.d + k.m * a.m + k.mp * a.mp + k.f * a.f;
        const double w = factor[k.m + 2];
        // A zero coefficient adds nothing; its sine or cosine is not needed.
        if (k.l != 0) r.l += k.l * w * std::sin(arg);
        if (k.r != 0) r.r += k.r * w * std::cos(arg);
    }
    const double sinA1 = std::sin(a1);
    r.l += 0.003958 * sinA1;
    r.l += 0.001962 * std::sin(a.lp - a.f);
    r.l += 0.000318 * std::sin(a2);

    for (const MoonLatTerm& k : kMoonLatTerms) {
        if (k.b == 0) continue;
        const double arg = k.d * a.d + k.m * a.m + k.mp * a.mp + k.f * a.f;
        r.b += k.b * factor[k.m + 2] * std::sin(arg);
    }
    const double a3 = AdditiveArgument(313.45, 481266.484, a.t);
    r.b += -0.002235 * std::sin(a.lp);
    r.b += 0.000382 * std::sin(a3);
    r.b += 0.00035 * sinA1 * std::cos(a.f);
    r.b += 0.000127 * std::sin(a.lp - a.mp);
    r.b += -0.000115 * std::sin(a.lp + a.mp);
    return r;
}

void MoonPosition(EngineState& s, double jd) {
    const MoonArguments a = MoonMeanArguments(jd);
    const MoonSums sums = MoonPeriodicSums(a);

    Nutation(s, jd);
    const double epsilon = MeanObliquity(jd) + s.NutObl;
    s.TrueObliquity = epsilon;

    // The apparent longitude; the later steps use it unreduced above 2 Pi.
    double lambda = a.lp + sums.l * DegToRad + s.NutLon;
    if (lambda < 0) lambda += TwoPi;
    const double beta = sums.b * DegToRad;
    const double distance = 385000.56 + sums.r;
    const double semidiameter = 358473400 / distance;

    EclipticToEquatorial(s, lambda, beta, epsilon);
    const double alpha = s.EquRA;
    const double delta = s.EquDec;

    double rho, sigma, tau;
    MoonLibrationTerms(a.t, a.omega, a.d, a.m, a.mp, a.f, a.e, rho, sigma, tau);
    const double parallax = ArcSin(kEarthRadiusKm / distance);
    const double diameter = 0.5181 / (distance / kMeanDistanceKm);

    MoonSunPlace(s, jd, epsilon);
    const MoonLibrations lib = MoonLibrationsAndAxis(lambda, beta, alpha, a.omega, a.f, s.NutLon,
                                                     epsilon, rho, sigma, tau);
    const MoonPhase phase = MoonPhaseAngle(lambda, beta, distance, s.SunLon, s.SunDist);
    const double chi = Modulo(BrightLimbAngle(s.SunRA, s.SunDec, alpha, delta), TwoPi);

    auto& r = s.AstroResult;
    r[1] = Modulo(lambda, TwoPi);
    r[2] = beta;
    r[3] = distance;
    r[4] = parallax;
    r[5] = phase.k;
    r[6] = chi;
    r[7] = diameter;
    r[8] = alpha;
    r[9] = delta;
    r[10] = lib.axisAngle;
    r[11] = semidiameter;
    r[12] = lib.l;
    r[13] = lib.b;
    r[14] = lib.lOptical;
    r[15] = lib.bOptical;
    r[16] = lib.lPhysical;
    r[17] = lib.bPhysical;
    r[18] = 0;
    r[19] = 0;
    r[20] = 0;
}

}  // namespace astro
