#pragma once
// Sines and cosines of whole multiples of an angle and of sums of such
// multiples, for the periodic series of the event routines. A series term
// sin(a D + b M + c F) costs a few multiplications instead of a sine of its
// own; the addition theorem loses about one unit of the last place per
// multiple, far below the series' own precision.

#include <array>
#include <cmath>

namespace astro {

struct SinCos {
    double Sin = 0;
    double Cos = 1;

    // The sine and cosine of the sum of this angle and another.
    SinCos Plus(const SinCos& o) const {
        return {Sin * o.Cos + Cos * o.Sin, Cos * o.Cos - Sin * o.Sin};
    }
};

// sin and cos of -N x, ..., -x, 0, x, ..., N x.
template <int N>
class AngleMultiples {
  public:
    explicit AngleMultiples(double x) {
        terms_[N] = {0, 1};
        terms_[N + 1] = {std::sin(x), std::cos(x)};
        for (int n = 2; n <= N; ++n)
            terms_[N + n] = terms_[N + n - 1].Plus(terms_[N + 1]);
        for (int n = 1; n <= N; ++n)
            terms_[N - n] = {-terms_[N + n].Sin, terms_[N + n].Cos};
    }

    // sin and cos of m x, m from -N to N.
    const SinCos& operator[](int m) const { return terms_[static_cast<size_t>(m + N)]; }

  private:
    std::array<SinCos, 2 * N + 1> terms_{};
};

}  // namespace astro
