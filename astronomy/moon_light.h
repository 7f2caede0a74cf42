#pragma once
// What the Moon's place decides about its look: the Sun's place of the same
// instant from the older 1900-epoch solar series (Newcomb's mean elements,
// Kepler's equation and six perturbations), the phase angle and illuminated
// fraction, the position angle of the bright limb, the librations and the
// position angle of the axis (Meeus, Astronomical Algorithms, 1st ed.,
// chapters 46 and 51). Radians throughout.

#include "astronomy/engine_state.h"

namespace astro {

// Inclination of the Moon's mean equator to the ecliptic, 1.54242 degrees.
inline constexpr double kMoonEquatorInclination = 0.02692030744861091;

// The Sun's geometric ecliptic longitude (s.SunLon, [0, 2 Pi)) and distance
// (s.SunDist, astronomical units) at jd; s.SunLat is 0. Time counts from
// JD 2415020.
void SunPosition(EngineState& s, double jd);

// The physical-libration quantities rho, sigma and tau (radians) from the
// Moon's mean arguments (radians), the eccentricity factor e and t in Julian
// centuries from J2000.0.
void MoonLibrationTerms(double t, double omega, double d, double m, double mp, double f, double e,
                        double& rho, double& sigma, double& tau);

// Position angle of the Moon's bright limb, (-pi, pi], from the Sun's right
// ascension and declination and the Moon's.
double BrightLimbAngle(double sunRA, double sunDec, double alpha, double delta);

// The Sun's apparent place of the instant of MoonPosition: SunPosition, then
// the nutation in longitude s.NutLon added (no aberration) into s.SunLon, and
// its right ascension and declination for the true obliquity epsilon into
// s.SunRA, s.SunDec (and s.EquRA, s.EquDec).
void MoonSunPlace(EngineState& s, double jd, double epsilon);

struct MoonLibrations {
    double l, b;       // total librations in longitude and latitude
    double lOptical;   // l', (-Pi, Pi]
    double bOptical;   // b'
    double lPhysical;  // l''
    double bPhysical;  // b''
    double axisAngle;  // position angle P of the axis, [0, 2 Pi)
};

// The librations and the axis angle from the Moon's apparent longitude lambda,
// latitude beta and right ascension alpha, the node omega and argument of
// latitude f, the nutation in longitude, the true obliquity epsilon and the
// physical-libration quantities.
MoonLibrations MoonLibrationsAndAxis(double lambda, double beta, double alpha, double omega,
                                     double f, double nutLon, double epsilon, double rho,
                                     double sigma, double tau);

struct MoonPhase {
    double psi;  // geocentric elongation from the Sun, [0, Pi)
    double i;    // phase angle, [0, Pi)
    double k;    // illuminated fraction of the disk, [0, 1]
};

// Phase angle and illuminated fraction from the Moon's longitude lambda,
// latitude beta and distance (km) and the Sun's longitude and distance (AU).
MoonPhase MoonPhaseAngle(double lambda, double beta, double distanceKm, double sunLon,
                         double sunDist);

}  // namespace astro
