#include "astronomy/moon_light.h"

#include <cmath>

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

    // Arguments shared by the three series, each sine and cosine formed once.
    const double sinMp = std::sin(mp), cosMp = std::cos(mp);
    const double sinF = std::sin(f), cosF = std::cos(f);
    const double mpM2f = mp - 2 * f;
    const double sinMpM2f = std::sin(mpM2f), cosMpM2f = std::cos(mpM2f);
    const double sin2f = std::sin(2 * f), cos2f = std::cos(2 * f);
    const double f2M2d = 2 * f - 2 * d;
    const double sin2fM2d = std::sin(f2M2d), cos2fM2d = std::cos(f2M2d);
    const double mpM2d = mp - 2 * d;
    const double sinMpM2d = std::sin(mpM2d), cosMpM2d = std::cos(mpM2d);
    const double sinMpPf = std::sin(mp + f), cosMpPf = std::cos(mp + f);
    const double sinMpP2f = std::sin(mp + 2 * f), cosMpP2f = std::cos(mp + 2 * f);
    const double sinMpMf = std::sin(mp - f), cosMpMf = std::cos(mp - f);
    const double mpP2fM2d = mp + 2 * f - 2 * d;
    const double sinMpP2fM2d = std::sin(mpP2fM2d), cosMpP2fM2d = std::cos(mpP2fM2d);
    const double sin2mp = std::sin(2 * mp);
    const double mp2M2f = 2 * mp - 2 * f;
    const double sin2mpM2f = std::sin(mp2M2f), cos2mpM2f = std::cos(mp2M2f);

    const double rhoDeg = -0.02752 * cosMp - 0.02245 * sinF + 0.00684 * cosMpM2f - 0.00293 * cos2f -
                          0.00085 * cos2fM2d - 0.00054 * cosMpM2d - 0.00020 * sinMpPf -
                          0.00020 * cosMpP2f - 0.00020 * cosMpMf + 0.00014 * cosMpP2fM2d;
    const double sigmaDeg = -0.02816 * sinMp + 0.02244 * cosF - 0.00682 * sinMpM2f -
                            0.00279 * sin2f - 0.00083 * sin2fM2d + 0.00069 * sinMpM2d +
                            0.00040 * cosMpPf - 0.00025 * sin2mp - 0.00023 * sinMpP2f +
                            0.00020 * cosMpMf + 0.00019 * sinMpMf + 0.00013 * sinMpP2fM2d -
                            0.00010 * std::cos(mp - 3 * f);
    const double tauDeg =
        0.02520 * e * std::sin(m) + 0.00473 * sin2mpM2f - 0.00467 * sinMp + 0.00396 * std::sin(k1) +
        0.00276 * std::sin(2 * mp - 2 * d) + 0.00196 * std::sin(omega) - 0.00183 * cosMpMf +
        0.00115 * sinMpM2d - 0.00096 * std::sin(mp - d) + 0.00046 * sin2fM2d - 0.00039 * sinMpMf -
        0.00032 * std::sin(mp - m - d) + 0.00027 * std::sin(2 * mp - m - 2 * d) +
        0.00023 * std::sin(k2) - 0.00014 * std::sin(2 * d) + 0.00014 * cos2mpM2f -
        0.00012 * sinMpM2f - 0.00012 * sin2mp + 0.00011 * std::sin(2 * mp - 2 * m - 2 * d);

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
