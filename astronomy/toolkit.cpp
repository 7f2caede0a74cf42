#include "astronomy/toolkit.h"

namespace astro {

double Modulo(double value, double period) {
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

double WrapPi(double angle) {
    double r = angle - Int(angle / TwoPi) * TwoPi;
    if (r < -Pi) return r + TwoPi;
    if (r > Pi) return r - TwoPi;
    return r;
}

double Polynomial3(std::span<const double> c, double x) {
    return ((c[3] * x + c[2]) * x + c[1]) * x + c[0];
}

double Polynomial4(std::span<const double> c, double x) {
    double s = c[4];
    for (int i = 3; i >= 0; --i)
        s = s * x + c[i];
    return s;
}

double Interpolate3(double y1, double y2, double y3, double n) {
    const double a = y2 - y1;
    const double b = y3 - y2;
    const double c = b - a;
    return y2 + (n / 2) * ((a + b) + n * c);
}

double ArcSin(double x) {
    if (x >= 1) return HalfPi;
    if (x <= -1) return -HalfPi;
    return std::atan(x / std::sqrt(1 - x * x));
}

double ArcCos(double x) {
    if (x >= 1) return 0;
    if (x <= -1) return Pi;
    return HalfPi - std::atan(x / std::sqrt(1 - x * x));
}

double Atan2(double x, double y) {
    const double pi = 4 * std::atan(1.0);
    const double halfPi = 2 * std::atan(1.0);
    if (std::fabs(x) < 0.00005) return Sgn(y) * halfPi;
    if (x > 0) return std::atan(y / x);
    return y >= 0 ? std::atan(y / x) + pi : std::atan(y / x) - pi;
}

}  // namespace astro
