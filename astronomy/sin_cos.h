#pragma once
// The sine and the cosine of one angle in one call, where the C library offers
// it. glibc's sincos gives the very values of its sin and cos.

#include <cmath>

namespace astro {

inline void SinCos(double x, double& sinX, double& cosX) {
#if defined(__GLIBC__)
    ::sincos(x, &sinX, &cosX);
#else
    sinX = std::sin(x);
    cosX = std::cos(x);
#endif
}

}  // namespace astro
