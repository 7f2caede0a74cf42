#include "astronomy/moon_light.h"

#include <cmath>

#include "astronomy/moon.h"
#include "astronomy/toolkit.h"
#include "astronomy/transforms.h"

namespace astro {

namespace {

// The fractional part x - Int(x), in [0, 1) also for negative x.
double Frac(double x) {
    return x - Int(x);
}

constexpr double kAstronomicalUnitKm = 149597870;

}  // namespace

void SunPosition(EngineState& s, double jd) {
    s.SunLat = 0;
    const double t = (jd - 2415020.0) / 36525.0;
    const double t2 = t * t;

    // Mean longitude, mean anomaly (degrees) and eccentricity of the 1900 theory.
    const double l = 279.69668 + 0.0003025 * t2 + 360 * Frac(100.0021359 * t);
    const double m = 358.47583 + 360 * Frac(99.99736042 * t) - (0.000150 + 0.0000033 * t) * t2;
    const double e = 0.01675104 - 0.0000418 * t - 0.000000126 * t2;
    double mr = m * DegToRad;
    mr = mr - TwoPi * Int(mr / TwoPi);

    // Kepler's equation u - e sin u = M by Newton steps; with the Sun's small
    // eccentricity it converges from u = M in a few steps.
    double u = mr;
    double du;
    do {
        du = (u - e * std::sin(u) - mr) / (1 - e * std::cos(u));
        u -= du;
    } while (std::fabs(du) >= 0.000001);
    const double v = 2 * std::atan(std::sqrt((1 + e) / (1 - e)) * std::tan(u / 2));

    // Perturbations by Venus (A, B), Jupiter (C, H), the Moon (D) and a long
    // period term (E'); the arguments are not reduced.
    const double a = (153.23 + 360 * Frac(62.55209472 * t)) * DegToRad;
    const double b = (216.57 + 360 * Frac(125.1041894 * t)) * DegToRad;
    const double c = (312.69 + 360 * Frac(91.56766028 * t)) * DegToRad;
    const double d = (350.74 - 0.00144 * t2 + 360 * Frac(1236.853095 * t)) * DegToRad;
    const double ep = (231.19 + 20.2 * t) * DegToRad;
    const double h = (353.4 + 360 * Frac(183.1353208 * t)) * DegToRad;
    const double sinA = std::sin(a), cosA = std::cos(a);
    const double sinB = std::sin(b), cosB = std::cos(b);
    const double sinC = std::sin(c), cosC = std::cos(c);
    const double sinD = std::sin(d), cosD = std::cos(d);
    const double lonPert =
        0.00134 * cosA + 0.00154 * cosB + 0.002 * cosC + 0.00179 * sinD + 0.00178 * std::sin(ep);
    const double radPert = 0.00000543 * sinA + 0.00001575 * sinB + 0.00001627 * sinC +
                           0.00003076 * cosD + 0.00000927 * std::sin(h);

    s.SunDist = 1.0000002 * (1 - e * std::cos(u)) + radPert;
    s.SunLon = Modulo(v + (l - m + lonPert) * DegToRad, TwoPi);
    s.SunLat = 0;
}

void MoonLibrationTerms(double t, double omega, double d, double m, double mp, double f, double e,
                        double& rho, double& sigma, double& tau) {
    const double k1 = (119.75 + 131.849 * t) * DegToRad;
    const double k2 = (72.56 + 20.186 * t) * DegToRad;

    // Every argument but K1, K2 and Omega is a whole combination of M', F, D
    // and M; its sine and cosine come from theirs by the addition theorems.
    const auto mpU = UnitMultiples<2>(mp);
    const auto fU = UnitMultiples<3>(f);
    const auto dU = UnitMultiples<2>(d);
    const auto mU = UnitMultiples<2>(m);
    const Unit mp1 = mpU[3], mp2 = mpU[4];
    const Unit mp1M2f = mp1 * fU[1];
    const Unit f2 = fU[5];
    const Unit f2M2d = f2 * dU[0];
    const Unit mp1M2d = mp1 * dU[0];
    const Unit mp1Pf = mp1 * fU[4];
    const Unit mp1P2f = mp1 * f2;
    const Unit mp1Mf = mp1 * fU[2];
    const Unit mp1P2fM2d = mp1P2f * dU[0];
    const Unit mp2M2f = mp2 * fU[1];
    const double sinMp = mp1.sin, cosMp = mp1.cos;
    const double sinF = fU[4].sin, cosF = fU[4].cos;
    const double sinMpM2f = mp1M2f.sin, cosMpM2f = mp1M2f.cos;
    const double sin2f = f2.sin, cos2f = f2.cos;
    const double sin2fM2d = f2M2d.sin, cos2fM2d = f2M2d.cos;
    const double sinMpM2d = mp1M2d.sin, cosMpM2d = mp1M2d.cos;
    const double sinMpPf = mp1Pf.sin, cosMpPf = mp1Pf.cos;
    const double sinMpP2f = mp1P2f.sin, cosMpP2f = mp1P2f.cos;
    const double sinMpMf = mp1Mf.sin, cosMpMf = mp1Mf.cos;
    const double sinMpP2fM2d = mp1P2fM2d.sin, cosMpP2fM2d = mp1P2fM2d.cos;
    const double sin2mp = mp2.sin;
    const double sin2mpM2f = mp2M2f.sin, cos2mpM2f = mp2M2f.cos;
    const double cosMpM3f = (mp1 * fU[0]).cos;
    const double sin2mpM2d = (mp2 * dU[0]).sin;
    const double sinMpMd = (mp1 * dU[1]).sin;
    const double sinMpMmMd = (mp1 * mU[1] * dU[1]).sin;
    const double sin2mpMmM2d = (mp2 * mU[1] * dU[0]).sin;
    const double sin2d = dU[4].sin;
    const double sin2mpM2mM2d = (mp2 * mU[0] * dU[0]).sin;

    const double rhoDeg = -0.02752 * cosMp - 0.02245 * sinF + 0.00684 * cosMpM2f - 0.00293 * cos2f -
                          0.00085 * cos2fM2d - 0.00054 * cosMpM2d - 0.00020 * sinMpPf -
                          0.00020 * cosMpP2f - 0.00020 * cosMpMf + 0.00014 * cosMpP2fM2d;
    const double sigmaDeg = -0.02816 * sinMp + 0.02244 * cosF - 0.00682 * sinMpM2f -
                            0.00279 * sin2f - 0.00083 * sin2fM2d + 0.00069 * sinMpM2d +
                            0.00040 * cosMpPf - 0.00025 * sin2mp - 0.00023 * sinMpP2f +
                            0.00020 * cosMpMf + 0.00019 * sinMpMf + 0.00013 * sinMpP2fM2d -
                            0.00010 * cosMpM3f;
    const double tauDeg =
        0.02520 * e * mU[3].sin + 0.00473 * sin2mpM2f - 0.00467 * sinMp + 0.00396 * std::sin(k1) +
        0.00276 * sin2mpM2d + 0.00196 * std::sin(omega) - 0.00183 * cosMpMf + 0.00115 * sinMpM2d -
        0.00096 * sinMpMd + 0.00046 * sin2fM2d - 0.00039 * sinMpMf - 0.00032 * sinMpMmMd +
        0.00027 * sin2mpMmM2d + 0.00023 * std::sin(k2) - 0.00014 * sin2d + 0.00014 * cos2mpM2f -
        0.00012 * sinMpM2f - 0.00012 * sin2mp + 0.00011 * sin2mpM2mM2d;

    rho = rhoDeg * DegToRad;
    sigma = sigmaDeg * DegToRad;
    tau = tauDeg * DegToRad;
}

double BrightLimbAngle(double sunRA, double sunDec, double alpha, double delta) {
    const double cosSunDec = std::cos(sunDec);
    const double y = cosSunDec * std::sin(sunRA - alpha);
    const double x =
        std::sin(sunDec) * std::cos(delta) - cosSunDec * std::sin(delta) * std::cos(sunRA - alpha);
    return Atan2(x, y);
}

void MoonSunPlace(EngineState& s, double jd, double epsilon) {
    SunPosition(s, jd);
    s.SunLon = Modulo(s.SunLon + s.NutLon, TwoPi);
    s.SunLat = 0;
    EclipticToEquatorial(s, s.SunLon, 0, epsilon);
    s.SunRA = s.EquRA;
    s.SunDec = s.EquDec;
}

MoonLibrations MoonLibrationsAndAxis(double lambda, double beta, double alpha, double omega,
                                     double f, double nutLon, double epsilon, double rho,
                                     double sigma, double tau) {
    constexpr double kI = kMoonEquatorInclination;
    const double sinI = std::sin(kI), cosI = std::cos(kI);
    const double w = lambda - omega;
    const double sinW = std::sin(w), cosW = std::cos(w);
    const double sinBeta = std::sin(beta), cosBeta = std::cos(beta);

    MoonLibrations r{};
    const double a = Atan2(cosW * cosBeta, sinW * cosBeta * cosI - sinBeta * sinI);
    r.lOptical = WrapPi(a - f);
    r.bOptical = ArcSin(-sinW * cosBeta * sinI - cosI * sinBeta);
    const double sinA = std::sin(a), cosA = std::cos(a);
    r.lPhysical = -tau + (rho * cosA + sigma * sinA) * std::tan(r.bOptical);
    r.bPhysical = sigma * cosA - rho * sinA;
    r.l = r.lPhysical + r.lOptical;
    r.b = r.bPhysical + r.bOptical;

    // Position angle of the axis.
    const double v = omega + nutLon + sigma / sinI;
    const double sinIRho = std::sin(kI + rho);
    const double x = sinIRho * std::sin(v);
    const double y =
        sinIRho * std::cos(v) * std::cos(epsilon) - std::cos(kI + rho) * std::sin(epsilon);
    const double omegaAxis = Atan2(y, x);
    const double p = ArcSin(std::sqrt(x * x + y * y) * std::cos(alpha - omegaAxis) / std::cos(r.b));
    r.axisAngle = Modulo(p, TwoPi);
    return r;
}

MoonPhase MoonPhaseAngle(double lambda, double beta, double distanceKm, double sunLon,
                         double sunDist) {
    MoonPhase r{};
    r.psi = Modulo(ArcCos(std::cos(beta) * std::cos(lambda - sunLon)), Pi);
    // The plain arctangent is negative while the Moon is less than a right
    // angle from the Sun; the reduction by Pi turns it into the phase angle.
    const double i = std::atan(sunDist * std::sin(r.psi) /
                               (distanceKm / kAstronomicalUnitKm - sunDist * std::cos(r.psi)));
    r.i = Modulo(i, Pi);
    r.k = (std::cos(r.i) + 1) / 2;
    return r;
}

}  // namespace astro
