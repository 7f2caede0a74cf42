#pragma once
// Numeric and angle toolkit of the engine: range reduction, polynomials,
// three-point interpolation and the inverse trigonometric functions.
// Angles are radians. Several constants are deliberately short of full double
// precision; the engine's results are defined with these digits.

#include <cmath>
#include <span>

#ifdef __FAST_MATH__
#error "Fast-math changes the engine's results; build the engine without it."
#endif

namespace astro {

inline constexpr double Pi = 3.14159265358979;
inline constexpr double TwoPi = 6.28318530717958;
inline constexpr double HalfPi = 1.570796326794895;
inline constexpr double DegToRad = 0.017453292519943278;
inline constexpr double RadToDeg = 57.29577951308238;

// Int: the floor, also for negative values. Fix: truncation toward zero.
inline double Int(double v) {
    return std::floor(v);
}
inline double Fix(double v) {
    return std::trunc(v);
}
inline int Sgn(double v) {
    return (v > 0) - (v < 0);
}

// Nearest whole number, a half going to the even neighbour.
inline double RoundHalfEven(double v) {
    return std::nearbyint(v);
}

// value reduced into [0, period), period > 0, for every finite value.
double Modulo(double value, double period);

// angle reduced into (-Pi, Pi].
double WrapPi(double angle);

// c[0] + c[1] x + c[2] x^2 + c[3] x^3 (Horner).
double Polynomial3(std::span<const double> c, double x);
// c[0] + ... + c[4] x^4 (Horner).
double Polynomial4(std::span<const double> c, double x);

// Three-point interpolation at n (-1 gives y1, 0 y2, 1 y3).
double Interpolate3(double y1, double y2, double y3, double n);

// Inverse sine and cosine; arguments that stray outside [-1, 1] by rounding
// are clamped.
double ArcSin(double x);
double ArcCos(double x);

// Sine and cosine of one angle, in one call where the library offers it.
inline void SinCos(double x, double& s, double& c) {
#if defined(__GLIBC__)
    ::sincos(x, &s, &c);
#else
    s = std::sin(x);
    c = std::cos(x);
#endif
}

// A point on the unit circle: the cosine and sine of one angle. The product
// is the point of the sum of the two angles.
struct Unit {
    double cos, sin;
};
inline Unit operator*(Unit a, Unit b) {
    return {a.cos * b.cos - a.sin * b.sin, a.sin * b.cos + a.cos * b.sin};
}

// Direction angle of the point (X, Y) in (-pi, pi]: the ABSCISSA comes first.
// An abscissa below 5e-05 in magnitude counts as zero.
double Atan2(double x, double y);

}  // namespace astro
