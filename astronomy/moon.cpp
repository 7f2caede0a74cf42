#include "astronomy/moon.h"

#include <cmath>
#include <utility>

#include "astronomy/angle_multiples.h"
#include "astronomy/moon_light.h"
#include "astronomy/nutation.h"
#include "astronomy/toolkit.h"
#include "astronomy/transforms.h"

namespace astro {

constexpr std::array<MoonLonDistTerm, 60> kMoonLonDistTerms = {{
#include "astronomy/tables/moon_lon_dist_terms.inc"
}};

constexpr std::array<MoonLatTerm, 60> kMoonLatTerms = {{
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

namespace {

// One row of each series, its multiples known when compiling; a zero
// coefficient adds nothing. factor: the powers of E by the multiple of M.
template <size_t I>
void AddLonDistTerm(MoonSums& r, const AngleMultiples<4>& d, const AngleMultiples<2>& m,
                    const AngleMultiples<4>& mp, const AngleMultiples<3>& f,
                    const double (&factor)[5], bool withDistance) {
    constexpr MoonLonDistTerm k = kMoonLonDistTerms[I];
    const Unit u = PointOf<k.d, k.m, k.mp, k.f>(d, m, mp, f);
    const double w = factor[k.m + 2];
    if constexpr (k.l != 0) r.l += k.l * w * u.sin;
    if constexpr (k.r != 0) {
        if (withDistance) r.r += k.r * w * u.cos;
    }
}

template <size_t I>
void AddLatTerm(MoonSums& r, const AngleMultiples<4>& d, const AngleMultiples<2>& m,
                const AngleMultiples<4>& mp, const AngleMultiples<3>& f,
                const double (&factor)[5]) {
    constexpr MoonLatTerm k = kMoonLatTerms[I];
    if constexpr (k.b != 0)
        r.b += k.b * factor[k.m + 2] * PointOf<k.d, k.m, k.mp, k.f>(d, m, mp, f).sin;
}

// The sums of MoonPeriodicSums; withDistance false leaves the distance sum 0.
// Every row's argument is a whole combination of D, M, M' and F, so its sine
// and cosine come from theirs by the addition theorems: the values of sin and
// cos of the summed argument up to rounding, for a few calls instead of 165.
MoonSums PeriodicSums(const MoonArguments& a, bool withDistance) {
    const double a1 = AdditiveArgument(119.75, 131.849, a.t);
    const double a2 = AdditiveArgument(53.09, 479264.29, a.t);
    const double e2 = a.e * a.e;
    // Terms with the Sun's mean anomaly shrink with the eccentricity of the
    // Earth's orbit: E for one multiple of M, E^2 for two.
    const double factor[5] = {e2, a.e, 1, a.e, e2};

    const AngleMultiples<4> d(a.d);
    const AngleMultiples<2> m(a.m);
    const AngleMultiples<4> mp(a.mp);
    const AngleMultiples<3> f(a.f);
    MoonSums r{0, 0, 0};
    [&]<size_t... I>(std::index_sequence<I...>) {
        (AddLonDistTerm<I>(r, d, m, mp, f, factor, withDistance), ...);
    }
    (std::make_index_sequence<kMoonLonDistTerms.size()>());
    Unit lp;
    SinCos(a.lp, lp.sin, lp.cos);
    const double sinA1 = std::sin(a1);
    r.l += 0.003958 * sinA1;
    r.l += 0.001962 * (lp * f[-1]).sin;  // L' - F
    r.l += 0.000318 * std::sin(a2);

    [&]<size_t... I>(std::index_sequence<I...>) {
        (AddLatTerm<I>(r, d, m, mp, f, factor), ...);
    }
    (std::make_index_sequence<kMoonLatTerms.size()>());
    const double a3 = AdditiveArgument(313.45, 481266.484, a.t);
    r.b += -0.002235 * lp.sin;
    r.b += 0.000382 * std::sin(a3);
    r.b += 0.00035 * sinA1 * f[1].cos;
    r.b += 0.000127 * (lp * mp[-1]).sin;  // L' - M'
    r.b += -0.000115 * (lp * mp[1]).sin;  // L' + M'
    return r;
}

}  // namespace

MoonSums MoonPeriodicSums(const MoonArguments& a) {
    return PeriodicSums(a, true);
}

double MoonParallax(double distanceKm) {
    return ArcSin(kEarthRadiusKm / distanceKm);
}

MoonPlace MoonApparentPlace(EngineState& s, double jd, bool withDistance) {
    MoonPlace p{};
    p.args = MoonMeanArguments(jd);
    const MoonSums sums = PeriodicSums(p.args, withDistance);

    Nutation(s, jd);
    p.epsilon = MeanObliquity(jd) + s.NutObl;
    s.TrueObliquity = p.epsilon;

    // The apparent longitude; the later steps use it unreduced above 2 Pi.
    p.lambda = p.args.lp + sums.l * DegToRad + s.NutLon;
    if (p.lambda < 0) p.lambda += TwoPi;
    p.beta = sums.b * DegToRad;
    p.distanceKm = withDistance ? 385000.56 + sums.r : 0;

    EclipticToEquatorial(s, p.lambda, p.beta, p.epsilon);
    p.alpha = s.EquRA;
    p.delta = s.EquDec;
    return p;
}

void MoonPosition(EngineState& s, double jd) {
    const MoonPlace p = MoonApparentPlace(s, jd, true);
    const MoonArguments& a = p.args;
    const double semidiameter = 358473400 / p.distanceKm;

    double rho, sigma, tau;
    MoonLibrationTerms(a.t, a.omega, a.d, a.m, a.mp, a.f, a.e, rho, sigma, tau);
    const double parallax = MoonParallax(p.distanceKm);
    const double diameter = 0.5181 / (p.distanceKm / kMeanDistanceKm);

    MoonSunPlace(s, jd, p.epsilon);
    const MoonLibrations lib = MoonLibrationsAndAxis(p.lambda, p.beta, p.alpha, a.omega, a.f,
                                                     s.NutLon, p.epsilon, rho, sigma, tau);
    const MoonPhase phase = MoonPhaseAngle(p.lambda, p.beta, p.distanceKm, s.SunLon, s.SunDist);
    const double chi = Modulo(BrightLimbAngle(s.SunRA, s.SunDec, p.alpha, p.delta), TwoPi);

    namespace out = MoonPositionResult;
    auto& r = s.AstroResult;
    r[out::kLongitude] = Modulo(p.lambda, TwoPi);
    r[out::kLatitude] = p.beta;
    r[out::kDistance] = p.distanceKm;
    r[out::kParallax] = parallax;
    r[out::kIlluminatedFraction] = phase.k;
    r[out::kBrightLimbAngle] = chi;
    r[out::kApparentDiameter] = diameter;
    r[out::kRightAscension] = p.alpha;
    r[out::kDeclination] = p.delta;
    r[out::kAxisAngle] = lib.axisAngle;
    r[out::kSemidiameter] = semidiameter;
    r[out::kLibrationLongitude] = lib.l;
    r[out::kLibrationLatitude] = lib.b;
    r[out::kOpticalLibrationLongitude] = lib.lOptical;
    r[out::kOpticalLibrationLatitude] = lib.bOptical;
    r[out::kPhysicalLibrationLongitude] = lib.lPhysical;
    r[out::kPhysicalLibrationLatitude] = lib.bPhysical;
    for (int i = out::kFirstCleared; i <= out::kLastCleared; ++i)
        r[i] = 0;
}

}  // namespace astro
