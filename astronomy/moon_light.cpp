/*
 * Works out how the Moon looks from the Earth once its place is known: how much of the disk is
 * lit, which way the bright limb and the axis point, and how far libration has turned it. The
 * Sun's place comes from a short series and goes through EngineState, while the lunar functions
 * take arguments and hand back plain values. MoonPosition needs the order it uses: nutation first,
 * then the Sun's place, then phase and limb angle. The rho, sigma and tau terms must likewise
 * exist before the librations, whose total latitude in turn enters the axis angle.
 */
#include "astronomy/moon_light.h"

#include <cmath>

#include "astronomy/angle_multiples.h"
#include "astronomy/moon.h"
#include "astronomy/toolkit.h"
#include "astronomy/transforms.h"

namespace astro {

namespace {

// The fractional part x - Int(x), in [0, 1) also for negative x.
double Frac(double x) {
    // The solar series takes the fraction of a count of revolutions before multiplying by 360, so
    // whole turns drop out early and cost no precision. With t = 1, 100.0021359 turns leave
    // 0.0021359, or about 0.769 degrees.
    return x - Int(x);
}

constexpr double kAstronomicalUnitKm = 149597870;

}  // namespace

void SunPosition(EngineState& s, double jd) {
    s.SunLat = 0;
    // Centuries from the 1900 epoch, not the J2000.0 centuries that MoonLibrationTerms takes: JD
    // 2451545 gives t = 1 here and 0 there.
    const double t = (jd - 2415020.0) / 36525.0;
    const double t2 = t * t;

    // Mean longitude, mean anomaly (degrees) and eccentricity of the 1900 theory.
    const double l = 279.69668 + 0.0003025 * t2 + 360 * Frac(100.0021359 * t);
    const double m = 358.47583 + 360 * Frac(99.99736042 * t) - (0.000150 + 0.0000033 * t) * t2;
    const double e = 0.01675104 - 0.0000418 * t - 0.000000126 * t2;
    double mr = m * DegToRad;
    // The constant and the fraction can add up to more than a full turn, so M is brought back into
    // [0, 2 Pi) before it starts the iteration.
    mr = mr - TwoPi * Int(mr / TwoPi);

    // Kepler's equation u - e sin u = M by Newton steps; with the Sun's small
    // eccentricity it converges from u = M in a few steps.
    double u = mr;
    double du;
    do {
        // The divisor is the derivative of Kepler's equation and stays near 1 for so small an e,
        // so it cannot reach zero.
        du = (u - e * std::sin(u) - mr) / (1 - e * std::cos(u));
        u -= du;
    } while (std::fabs(du) >= 0.000001);
    // True anomaly from the half-angle formula. For u above Pi the tangent is negative and v comes
    // out a full turn low, near -Pi/2 for u = 3 Pi/2; the Modulo on SunLon absorbs that.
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
    const AngleMultiples<2> mpK(mp);
    const AngleMultiples<3> fK(f);
    const AngleMultiples<2> dK(d);
    const AngleMultiples<2> mK(m);
    // Multiplying two Units adds their angles and a negative index subtracts, so uMp * fK[-2]
    // stands for M' - 2F. The template arguments above are the largest multiples these products
    // use.
    const Unit uMp = mpK[1], u2Mp = mpK[2];
    const Unit uF = fK[1], u2F = fK[2];
    const Unit uM2D = dK[-2];  // -2D
    const Unit uMpM2F = uMp * fK[-2];
    const Unit u2FM2D = u2F * uM2D;
    const Unit uMpM2D = uMp * uM2D;
    const Unit uMpPF = uMp * uF;
    const Unit uMpP2F = uMp * u2F;
    const Unit uMpMF = uMp * fK[-1];
    const Unit uMpP2FM2D = uMpP2F * uM2D;
    const Unit u2MpM2F = u2Mp * fK[-2];
    const Unit uMpM3F = uMp * fK[-3];
    const Unit u2MpM2D = u2Mp * uM2D;
    const Unit uMpMD = uMp * dK[-1];
    const Unit uMpMMMD = uMp * mK[-1] * dK[-1];
    const Unit u2MpMMM2D = u2Mp * mK[-1] * uM2D;
    const Unit u2D = dK[2];
    const Unit u2MpM2MM2D = u2Mp * mK[-2] * uM2D;

    const double rhoDeg = -0.02752 * uMp.cos - 0.02245 * uF.sin + 0.00684 * uMpM2F.cos -
                          0.00293 * u2F.cos - 0.00085 * u2FM2D.cos - 0.00054 * uMpM2D.cos -
                          0.00020 * uMpPF.sin - 0.00020 * uMpP2F.cos - 0.00020 * uMpMF.cos +
                          0.00014 * uMpP2FM2D.cos;
    const double sigmaDeg = -0.02816 * uMp.sin + 0.02244 * uF.cos - 0.00682 * uMpM2F.sin -
                            0.00279 * u2F.sin - 0.00083 * u2FM2D.sin + 0.00069 * uMpM2D.sin +
                            0.00040 * uMpPF.cos - 0.00025 * u2Mp.sin - 0.00023 * uMpP2F.sin +
                            0.00020 * uMpMF.cos + 0.00019 * uMpMF.sin + 0.00013 * uMpP2FM2D.sin -
                            0.00010 * uMpM3F.cos;
    const double tauDeg = 0.02520 * e * mK[1].sin + 0.00473 * u2MpM2F.sin - 0.00467 * uMp.sin +
                          0.00396 * std::sin(k1) + 0.00276 * u2MpM2D.sin +
                          0.00196 * std::sin(omega) - 0.00183 * uMpMF.cos + 0.00115 * uMpM2D.sin -
                          0.00096 * uMpMD.sin + 0.00046 * u2FM2D.sin - 0.00039 * uMpMF.sin -
                          0.00032 * uMpMMMD.sin + 0.00027 * u2MpMMM2D.sin + 0.00023 * std::sin(k2) -
                          0.00014 * u2D.sin + 0.00014 * u2MpM2F.cos - 0.00012 * uMpM2F.sin -
                          0.00012 * u2Mp.sin + 0.00011 * u2MpM2MM2D.sin;

    rho = rhoDeg * DegToRad;
    sigma = sigmaDeg * DegToRad;
    tau = tauDeg * DegToRad;
}

// Atan2 takes the cosine side first. A Sun west of the Moon gives a negative angle: with both
// declinations 0 and sunRA - alpha = -Pi/2, y = -1 and x = 0 yield -Pi/2, which MoonPosition
// reduces to 3 Pi/2 and WaxingFlag reads as waxing.
double BrightLimbAngle(double sunRA, double sunDec, double alpha, double delta) {
    const double cosSunDec = std::cos(sunDec);
    const double y = cosSunDec * std::sin(sunRA - alpha);
    const double x =
        std::sin(sunDec) * std::cos(delta) - cosSunDec * std::sin(delta) * std::cos(sunRA - alpha);
    return Atan2(x, y);
}

// Reads s.NutLon, so Nutation must already have run for the same jd. It overwrites EquRA and
// EquDec, so the Moon's own values have to be copied out first, as MoonApparentPlace does.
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
    // Both angles run round the full circle, so their small difference can appear a turn off: a =
    // -3.10 and f = 3.10 give -6.20, which wraps to about 0.083.
    r.lOptical = WrapPi(a - f);
    r.bOptical = ArcSin(-sinW * cosBeta * sinI - cosI * sinBeta);
    const double sinA = std::sin(a), cosA = std::cos(a);
    // Needs the optical latitude from above; the physical parts are small corrections added to the
    // optical ones.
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
    // Here x is the sine side and y the cosine side, so y goes first.
    const double omegaAxis = Atan2(y, x);
    // Divides by the cosine of the total latitude, so r.b must be complete by now. ArcSin can give
    // a negative angle, which the next step moves to just below 2 Pi.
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
    // With the Sun at 1 AU, the Moon at 384400 km and psi = 60 degrees, the divisor is 0.00257 -
    // 0.5, the arctangent about -60.13 degrees and the reduced angle 119.87, so k is about 0.251,
    // a crescent.
    r.i = Modulo(i, Pi);
    r.k = (std::cos(r.i) + 1) / 2;
    return r;
}

}  // namespace astro
