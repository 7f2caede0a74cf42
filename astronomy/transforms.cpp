#include "astronomy/transforms.h"

#include <cmath>

#include "astronomy/nutation.h"
#include "astronomy/time_scales.h"
#include "astronomy/toolkit.h"

namespace astro {

void EclipticToEquatorial(EngineState& s, double lambda, double beta, double epsilon) {
    // Each angle's sine and cosine once, from one call.
    double sinLambda, cosLambda, sinEps, cosEps, sinBeta, cosBeta;
    SinCos(lambda, sinLambda, cosLambda);
    SinCos(epsilon, sinEps, cosEps);
    SinCos(beta, sinBeta, cosBeta);
    const double y = sinLambda * cosEps - sinEps * std::tan(beta);
    const double x = cosLambda;
    const double a = std::atan(y / x);
    // atan covers only the right half plane: a negative x needs half a turn, and a negative y with
    // positive x a full turn to stay out of negative angles.
    if (x < 0) {
        s.EquRA = a + Pi;
    } else if (y < 0) {
        s.EquRA = a + TwoPi;
    } else {
        s.EquRA = a;
    }
    s.EquDec = ArcSin(sinBeta * cosEps + sinEps * cosBeta * sinLambda);
}

namespace {

// Equation of the equinoxes in hours: the nutation in longitude projected on
// the equator.
double EquationOfEquinoxesHours(double nutLon, double epsilon) {
    // Radians become arcseconds, then seconds of time at 15 arcseconds each, then hours.
    return ((nutLon * RadToDeg * 3600) / 15 * std::cos(epsilon)) / 3600;
}

// Hour angle, radians in [0, 2 Pi), of right ascension alpha at longitude
// lonDeg (west positive) for the apparent sidereal time of jdUt.
double HourAngle(EngineState& s, double jdUt, double lonDeg, double alpha, double epsilon) {
    const double theta = SiderealTime(s, jdUt);
    // The terms are summed in hours, with 15 degrees to the hour, and only the wrapped sum becomes
    // radians.
    const double hh =
        theta - lonDeg / 15 - (alpha * RadToDeg) / 15 + EquationOfEquinoxesHours(s.NutLon, epsilon);
    return Modulo(hh * 15 * DegToRad, TwoPi);
}

// Azimuth and altitude of right ascension alpha and declination delta seen
// from latDeg and lonDeg (degrees, west positive) at jdZone in zone time.
// Inlined into both callers, so that sharing it costs neither a call.
[[gnu::always_inline]] inline HorizontalPlace HorizontalOf(EngineState& s, double zoneDays,
                                                           double jdZone, double alpha,
                                                           double delta, double latDeg,
                                                           double lonDeg) {
    const double jdUt = jdZone + zoneDays;
    const double phi = latDeg * DegToRad;
    Nutation(s, jdUt);
    const double epsilon = MeanObliquity(jdUt) + s.NutObl;
    s.TrueObliquity = epsilon;
    const double h = HourAngle(s, jdUt, lonDeg, alpha, epsilon);
    double sinH, cosH, sinPhi, cosPhi, sinDelta, cosDelta;
    SinCos(h, sinH, cosH);
    SinCos(phi, sinPhi, cosPhi);
    SinCos(delta, sinDelta, cosDelta);
    const double azimuth =
        Modulo(Atan2(cosH * sinPhi - cosPhi * std::tan(delta), sinH) + Pi, TwoPi);
    const double altitude = ArcSin(sinPhi * sinDelta + cosDelta * cosPhi * cosH);
    return {azimuth, altitude};
}

}  // namespace

HorizontalPlace HorizontalPlaceAt(EngineState& s, const LocationState& loc, double jdZone,
                                  double alpha, double delta) {
    return HorizontalOf(s, loc.ZoneDays, jdZone, alpha, delta, loc.CurLat, loc.CurLong);
}

void HorizontalPosition(EngineState& s, const LocationState& loc) {
    namespace in = HorizontalPositionInput;
    namespace out = HorizontalPositionResult;
    const HorizontalPlace p = HorizontalOf(
        s, loc.ZoneDays, s.AstroJD, s.AstroInput[in::kRightAscension],
        s.AstroInput[in::kDeclination], s.AstroInput[in::kLatitude], s.AstroInput[in::kLongitude]);
    s.AstroResult[out::kAzimuth] = p.azimuth;
    s.AstroResult[out::kAltitude] = p.altitude;
}

void MoonParallacticAngle(EngineState& s) {
    namespace in = MoonParallacticAngleInput;
    const double jd = s.AstroJD;
    const double alpha = s.AstroInput[in::kRightAscension];
    const double delta = s.AstroInput[in::kDeclination];
    const double phi = s.AstroInput[in::kLatitude] * DegToRad;
    const double lonDeg = s.AstroInput[in::kLongitude] * DegToRad * RadToDeg;
    Nutation(s, jd);
    const double epsilon = MeanObliquity(jd);
    s.TrueObliquity = epsilon;
    const double h = HourAngle(s, jd, lonDeg, alpha, epsilon);
    double sinH, cosH, sinDelta, cosDelta;
    SinCos(h, sinH, cosH);
    SinCos(delta, sinDelta, cosDelta);
    s.AstroParAngle = Atan2(std::tan(phi) * cosDelta - cosH * sinDelta, sinH);
}

}  // namespace astro
