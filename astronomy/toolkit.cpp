#include "astronomy/toolkit.h"

namespace astro {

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
