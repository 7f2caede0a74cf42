/*
 * Folds an angle to within half a turn of zero and finds directions by quadrant.
 */
#include "astronomy/toolkit.h"

namespace astro {

double WrapPi(double angle) {
    double r = angle - Int(angle / TwoPi) * TwoPi;
    if (r < -Pi) return r + TwoPi;
    if (r > Pi) return r - TwoPi;
    return r;
}

double Atan2(double x, double y) {
    const double pi = 4 * std::atan(1.0);
    const double halfPi = 2 * std::atan(1.0);
    // At the origin Sgn is 0, so the result is 0.
    if (std::fabs(x) < 0.00005) return Sgn(y) * halfPi;
    if (x > 0) return std::atan(y / x);
    return y >= 0 ? std::atan(y / x) + pi : std::atan(y / x) - pi;
}

}  // namespace astro
