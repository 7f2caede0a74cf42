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
// Inline, since the series and searches reduce their angles in their loops;
// it holds no product and sum that a compiler could fuse, so it gives the
// same values whatever the flags of the file that includes it.
inline double Modulo(double value, double period) {
    double r;
    if (std::fabs(value) < 0x1p52 * period) {
        // value - k period with k the whole periods below value, in one fused
        // multiply-add. The remainder is a multiple of the smaller unit in the
        // last place of value and period and less than a period from zero, so
        // it is representable and comes out exact, as fmod's does; where the
        // quotient rounds up across a whole number it comes out just below
        // zero, and adding the period gives the exact remainder again. Only a
        // value within one period below zero is rounded, once, when the
        // period is added, as with fmod. This is several times faster than
        // fmod for values of many periods (the arguments of the series).
        r = std::fma(-std::floor(value / period), period, value);
    } else {
        r = std::fmod(value, period);  // also infinities and NaN
    }
    // fmod is exact, so a multiple of the period (a negative one too) leaves
    // no remainder; a remainder just below zero that rounds to the period
    // when the period is added is 0 as well.
    if (r < 0) r += period;
    if (r >= period) r = 0;
    return r == 0 ? 0.0 : r;  // never -0
}

// angle reduced into (-Pi, Pi].
double WrapPi(double angle);

// The polynomials, the interpolation and the inverse sine and cosine below
// run in the series' and searches' loops and are inlined into every call, so
// that each call is compiled with the flags of the engine's own sources (no
// contraction of products and sums into fused operations).

// c[0] + c[1] x + c[2] x^2 + c[3] x^3 (Horner).
[[gnu::always_inline]] inline double Polynomial3(std::span<const double> c, double x) {
    return ((c[3] * x + c[2]) * x + c[1]) * x + c[0];
}
// c[0] + ... + c[4] x^4 (Horner).
[[gnu::always_inline]] inline double Polynomial4(std::span<const double> c, double x) {
    double s = c[4];
    for (int i = 3; i >= 0; --i)
        s = s * x + c[i];
    return s;
}

// Three-point interpolation at n (-1 gives y1, 0 y2, 1 y3).
[[gnu::always_inline]] inline double Interpolate3(double y1, double y2, double y3, double n) {
    const double a = y2 - y1;
    const double b = y3 - y2;
    const double c = b - a;
    return y2 + (n / 2) * ((a + b) + n * c);
}

// Inverse sine and cosine; arguments that stray outside [-1, 1] by rounding
// are clamped.
[[gnu::always_inline]] inline double ArcSin(double x) {
    if (x >= 1) return HalfPi;
    if (x <= -1) return -HalfPi;
    return std::atan(x / std::sqrt(1 - x * x));
}
[[gnu::always_inline]] inline double ArcCos(double x) {
    if (x >= 1) return 0;
    if (x <= -1) return Pi;
    return HalfPi - std::atan(x / std::sqrt(1 - x * x));
}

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
