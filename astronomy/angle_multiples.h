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

// The point of an argument of the lunation series, c[0] + c[1] k + c[2] T^2 +
// c[3] T^3 + c[4] T^4 degrees with T = k / kPerT, at k, k + 1, k + 2, ...:
// the first from its sine and cosine, each next one the previous turned by
// c[1] and by the small change of the part in T^2..T^4 (below 1e-5 radian
// from one lunation to the next over the calendar's years, whose sine and
// cosine the series' first terms give to the last place).
class LunationAngle {
  public:
    LunationAngle(const std::array<double, 5>& c, double kPerT, double k)
        : c_(c), kPerT_(kPerT), k_(k) {
        SinCos((c[0] + c[1] * k + NonLinear(k / kPerT)) * DegToRad, point_.sin, point_.cos);
        SinCos(c[1] * DegToRad, step_.sin, step_.cos);
    }

    const Unit& Point() const { return point_; }

    void Step() {
        const double x = (NonLinear((k_ + 1) / kPerT_) - NonLinear(k_ / kPerT_)) * DegToRad;
        point_ = point_ * step_ * Unit{1 - x * x / 2, x - x * x * x / 6};
        k_ += 1;
    }

  private:
    double NonLinear(double t) const { return t * t * (c_[2] + t * (c_[3] + c_[4] * t)); }

    std::array<double, 5> c_;
    double kPerT_, k_;
    Unit point_{}, step_{};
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
