#pragma once
// Sines and cosines of whole multiples of an angle, for the periodic series
// of the event routines. A series term sin(a D + b M + c F) then costs a few
// multiplications (the product of points on the unit circle) instead of a
// sine of its own; the addition theorem loses about one unit of the last
// place per multiple, far below the series' own precision.

#include <array>

#include "astronomy/toolkit.h"

namespace astro {

// The points of the angles -N x, ..., -x, 0, x, ..., N x.
template <int N>
class AngleMultiples {
  public:
    explicit AngleMultiples(double x) : AngleMultiples(PointOfAngle(x)) {}

    // From the point of x itself.
    explicit AngleMultiples(Unit x) {
        terms_[N] = {1, 0};
        terms_[N + 1] = x;
        for (int n = 2; n <= N; ++n)
            terms_[N + n] = terms_[N + n - 1] * terms_[N + 1];
        for (int n = 1; n <= N; ++n)
            terms_[N - n] = {terms_[N + n].cos, -terms_[N + n].sin};
    }

    // The point of the angle m x, m from -N to N.
    const Unit& operator[](int m) const { return terms_[static_cast<size_t>(m + N)]; }

  private:
    static Unit PointOfAngle(double x) {
        Unit u;
        SinCos(x, u.sin, u.cos);
        return u;
    }
    std::array<Unit, 2 * N + 1> terms_{};
};

// Multiplies u by the point of K x (from m) unless K is 0.
template <int K, int N>
inline void TimesMultiple(Unit& u, bool& any, const AngleMultiples<N>& m) {
    if constexpr (K != 0) {
        u = any ? u * m[K] : m[K];
        any = true;
    }
}

// The point of the argument K1 x1 + K2 x2 + ..., with the multiples known when
// compiling: the product of the multiples' points in the order given. A
// multiple of 0 has the point 1, which leaves every bit of a product as it
// is, so it is left out rather than multiplied.
template <int... K, int... N>
inline Unit PointOf(const AngleMultiples<N>&... m) {
    Unit u{1, 0};
    bool any = false;
    (TimesMultiple<K>(u, any, m), ...);
    return u;
}

}  // namespace astro
