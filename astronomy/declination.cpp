#include "astronomy/declination.h"

#include <cmath>
#include <utility>

#include "astronomy/angle_multiples.h"
#include "astronomy/toolkit.h"

namespace astro {

// Multiples of D, M, M', F, cosine or sine, power of E, coefficient (days).
constexpr std::array<DeclinationTerm, 44> kMaxNorthTerms = {{
    {0, 0, 0, 1, true, 0, 0.8975},      // 1
    {0, 0, 1, 0, false, 0, -0.4726},    // 2
    {0, 0, 0, 2, false, 0, -0.1030},    // 3
    {2, 0, -1, 0, false, 0, -0.0976},   // 4
    {0, 0, 1, -1, true, 0, -0.0462},    // 5
    {0, 0, 1, 1, true, 0, -0.0461},     // 6
    {2, 0, 0, 0, false, 0, -0.0438},    // 7
    {0, 1, 0, 0, false, 1, 0.0162},     // 8
    {0, 0, 0, 3, true, 0, -0.0157},     // 9
    {0, 0, 1, 2, false, 0, 0.0145},     // 10
    {2, 0, 0, -1, true, 0, 0.0136},     // 11
    {2, 0, -1, -1, true, 0, -0.0095},   // 12
    {2, 0, -1, 1, true, 0, -0.0091},    // 13
    {2, 0, 0, 1, true, 0, -0.0089},     // 14
    {0, 0, 2, 0, false, 0, 0.0075},     // 15
    {0, 0, 1, -2, false, 0, -0.0068},   // 16
    {0, 0, 2, -1, true, 0, 0.0061},     // 17
    {0, 0, 1, 3, false, 0, -0.0047},    // 18
    {2, -1, -1, 0, false, 1, -0.0043},  // 19
    {0, 0, 1, -2, true, 0, -0.0040},    // 20
    {2, 0, -2, 0, false, 0, -0.0037},   // 21
    {0, 0, 0, 1, false, 0, 0.0031},     // 22
    {2, 0, 1, 0, false, 0, 0.0030},     // 23
    {0, 0, 1, 2, true, 0, -0.0029},     // 24
    {2, -1, 0, 0, false, 1, -0.0029},   // 25
    {0, 0, 1, 1, false, 0, -0.0027},    // 26
    {0, 1, -1, 0, false, 1, 0.0024},    // 27
    {0, 0, 1, -3, false, 0, -0.0021},   // 28
    {0, 0, 2, 1, false, 0, 0.0019},     // 29
    {2, 0, -2, -1, true, 0, 0.0018},    // 30
    {0, 0, 0, 3, false, 0, 0.0018},     // 31
    {0, 0, 1, 3, true, 0, 0.0017},      // 32
    {0, 0, 2, 0, true, 0, 0.0017},      // 33
    {2, 0, -1, 0, true, 0, -0.0014},    // 34
    {2, 0, 1, 1, true, 0, 0.0013},      // 35
    {0, 0, 1, 0, true, 0, 0.0013},      // 36
    {0, 0, 3, 1, false, 0, 0.0012},     // 37
    {2, 0, -1, 1, false, 0, 0.0011},    // 38
    {2, 0, -2, 0, true, 0, -0.0011},    // 39
    {1, 0, 0, 1, true, 0, 0.0010},      // 40
    {0, 1, 1, 0, false, 1, 0.0010},     // 41
    {2, 0, 0, -2, false, 0, -0.0009},   // 42
    {0, 0, 2, 1, true, 0, 0.0007},      // 43
    {0, 0, 3, 1, true, 0, -0.0007},     // 44
}};

constexpr std::array<DeclinationTerm, 44> kMaxSouthTerms = {{
    {0, 0, 0, 1, true, 0, -0.8975},     // 1
    {0, 0, 1, 0, false, 0, -0.4726},    // 2
    {0, 0, 0, 2, false, 0, -0.1030},    // 3
    {2, 0, -1, 0, false, 0, -0.0976},   // 4
    {0, 0, 1, -1, true, 0, 0.0541},     // 5
    {0, 0, 1, 1, true, 0, 0.0516},      // 6
    {2, 0, 0, 0, false, 0, -0.0438},    // 7
    {0, 1, 0, 0, false, 1, 0.0112},     // 8
    {0, 0, 0, 3, true, 0, 0.0157},      // 9
    {0, 0, 1, 2, false, 0, 0.0023},     // 10
    {2, 0, 0, -1, true, 0, -0.0136},    // 11
    {2, 0, -1, -1, true, 0, 0.0110},    // 12
    {2, 0, -1, 1, true, 0, 0.0091},     // 13
    {2, 0, 0, 1, true, 0, 0.0089},      // 14
    {0, 0, 2, 0, false, 0, 0.0075},     // 15
    {0, 0, 1, -2, false, 0, -0.0030},   // 16
    {0, 0, 2, -1, true, 0, -0.0061},    // 17
    {0, 0, 1, 3, false, 0, -0.0047},    // 18
    {2, -1, -1, 0, false, 1, -0.0043},  // 19
    {0, 0, 1, -2, true, 0, 0.0040},     // 20
    {2, 0, -2, 0, false, 0, -0.0037},   // 21
    {0, 0, 0, 1, false, 0, -0.0031},    // 22
    {2, 0, 1, 0, false, 0, 0.0030},     // 23
    {0, 0, 1, 2, true, 0, 0.0029},      // 24
    {2, -1, 0, 0, false, 1, -0.0029},   // 25
    {0, 0, 1, 1, false, 0, -0.0027},    // 26
    {0, 1, -1, 0, false, 1, 0.0024},    // 27
    {0, 0, 1, -3, false, 0, -0.0021},   // 28
    {0, 0, 2, 1, false, 0, -0.0019},    // 29
    {2, 0, -2, -1, true, 0, -0.0006},   // 30
    {0, 0, 0, 3, false, 0, -0.0018},    // 31
    {0, 0, 1, 3, true, 0, -0.0017},     // 32
    {0, 0, 2, 0, true, 0, 0.0017},      // 33
    {2, 0, -1, 0, true, 0, 0.0014},     // 34
    {2, 0, 1, 1, true, 0, -0.0013},     // 35
    {0, 0, 1, 0, true, 0, -0.0013},     // 36
    {0, 0, 3, 1, false, 0, 0.0012},     // 37
    {2, 0, -1, 1, false, 0, 0.0011},    // 38
    {2, 0, -2, 0, true, 0, 0.0011},     // 39
    {1, 0, 0, 1, true, 0, 0.0010},      // 40
    {0, 1, 1, 0, false, 1, 0.0010},     // 41
    {2, 0, 0, -2, false, 0, -0.0009},   // 42
    {0, 0, 2, 1, true, 0, -0.0007},     // 43
    {0, 0, 3, 1, true, 0, -0.0007},     // 44
}};

namespace {

// The multiples the periodic sums below are built for.
constexpr bool MultiplesWithin(const std::array<DeclinationTerm, 44>& terms) {
    for (const DeclinationTerm& t : terms) {
        if (t.D < -2 || t.D > 2 || t.M < -1 || t.M > 1 || t.Mp < -3 || t.Mp > 3 || t.F < -3 ||
            t.F > 3)
            return false;
        if (t.EPower < 0 || t.EPower > 1) return false;
    }
    return true;
}
static_assert(MultiplesWithin(kMaxNorthTerms) && MultiplesWithin(kMaxSouthTerms));

struct ExtremeBase {
    double D0, M0, Mp0, F0, J0;
};
constexpr ExtremeBase kNorthBase = {152.2029, 14.8591, 4.6881, 325.8867, 2451562.5897};
constexpr ExtremeBase kSouthBase = {345.6676, 1.3951, 186.21, 145.1633, 2451548.9289};

// One term of a table, its multiples and form known when compiling.
template <const std::array<DeclinationTerm, 44>& Terms, size_t I>
double DeclinationTermValue(const AngleMultiples<2>& dm, const AngleMultiples<1>& mm,
                            const AngleMultiples<3>& mpm, const AngleMultiples<3>& fm, double e) {
    constexpr DeclinationTerm t = Terms[I];
    const Unit arg = PointOf<t.D, t.M, t.Mp, t.F>(dm, mm, mpm, fm);
    double v = t.Coef * (t.Cosine ? arg.cos : arg.sin);
    if constexpr (t.EPower == 1) v *= e;
    return v;
}

// The periodic sum of a table, term by term in table order.
template <const std::array<DeclinationTerm, 44>& Terms>
double DeclinationSum(const AngleMultiples<2>& dm, const AngleMultiples<1>& mm,
                      const AngleMultiples<3>& mpm, const AngleMultiples<3>& fm, double e) {
    return [&]<size_t... I>(std::index_sequence<I...>) {
        double sum = 0;
        ((sum += DeclinationTermValue<Terms, I>(dm, mm, mpm, fm, e)), ...);
        return sum;
    }
    (std::make_index_sequence<44>());
}

}  // namespace

namespace {

// Rates of D, M, M', F per lunation and their parts in T^2 and T^3 (degrees);
// the constant parts are the base's.
constexpr std::array<double, 5> kDRates = {0, 333.0705546, -0.0004025, -0.00000011, 0};
constexpr std::array<double, 5> kMRates = {0, 26.9281592, -0.0000544, 0.0000001, 0};
constexpr std::array<double, 5> kMpRates = {0, 356.9562795, 0.0103126, 0.00001251, 0};
constexpr std::array<double, 5> kFRates = {0, 1.4467806, -0.0020708, 0.00000215, 0};
constexpr double kLunationsPerCentury = 1336.86;

std::array<double, 5> WithBase(std::array<double, 5> rates, double base) {
    rates[0] = base;
    return rates;
}

DeclinationInstant FromPoints(double k, bool north, Unit d, Unit m, Unit mp, Unit f) {
    const ExtremeBase& b = north ? kNorthBase : kSouthBase;
    const double t = k / kLunationsPerCentury;
    const double t2 = t * t;
    const double e = 1 - 0.002516 * t - 0.0000074 * t2;
    const AngleMultiples<2> dm(d);
    const AngleMultiples<1> mm(m);
    const AngleMultiples<3> mpm(mp);
    const AngleMultiples<3> fm(f);
    const double sum = north ? DeclinationSum<kMaxNorthTerms>(dm, mm, mpm, fm, e)
                             : DeclinationSum<kMaxSouthTerms>(dm, mm, mpm, fm, e);
    DeclinationInstant r;
    r.MeanJDE = b.J0 + 27.321582241 * k + 0.000100695 * t2 - 0.000000141 * t2 * t;
    r.Sum = sum;
    return r;
}

DeclinationWalk::Extreme ExtremeAt(const ExtremeBase& b, double k) {
    return {LunationAngle(WithBase(kDRates, b.D0), kLunationsPerCentury, k),
            LunationAngle(WithBase(kMRates, b.M0), kLunationsPerCentury, k),
            LunationAngle(WithBase(kMpRates, b.Mp0), kLunationsPerCentury, k),
            LunationAngle(WithBase(kFRates, b.F0), kLunationsPerCentury, k)};
}

void Store(EngineState& s, const LocationState& loc, const DeclinationInstant& n,
           const DeclinationInstant& so) {
    s.MaxDecl[1] = n.MeanJDE + n.Sum - loc.ZoneDays - loc.DstDays;
    s.MaxDecl[3] = n.Sum;
    s.MaxDecl[2] = so.MeanJDE + so.Sum - loc.ZoneDays - loc.DstDays;
    s.MaxDecl[4] = so.Sum;
}

}  // namespace

DeclinationInstant DeclinationOfLunation(double k, bool north) {
    const DeclinationWalk::Extreme w = ExtremeAt(north ? kNorthBase : kSouthBase, k);
    return FromPoints(k, north, w.d.Point(), w.m.Point(), w.mp.Point(), w.f.Point());
}

void DeclinationWalk::Extreme::Step() {
    d.Step();
    m.Step();
    mp.Step();
    f.Step();
}

DeclinationWalk::DeclinationWalk(double k)
    : k_(k), north_(ExtremeAt(kNorthBase, k)), south_(ExtremeAt(kSouthBase, k)) {}

void DeclinationWalk::Next(EngineState& s, const LocationState& loc) {
    const Extreme& n = north_;
    const Extreme& so = south_;
    Store(s, loc, FromPoints(k_, true, n.d.Point(), n.m.Point(), n.mp.Point(), n.f.Point()),
          FromPoints(k_, false, so.d.Point(), so.m.Point(), so.mp.Point(), so.f.Point()));
    north_.Step();
    south_.Step();
    k_ += 1;
}

double DeclinationCycles(double jd) {
    const double y = 2000 + 100 * (jd - 2451545) / 36525;
    return (y - 2000.03) * 13.3686;
}

void MoonMaxDeclinationsOfLunation(EngineState& s, const LocationState& loc, double k) {
    DeclinationWalk(k).Next(s, loc);
}

void MoonMaxDeclinations(EngineState& s, const LocationState& loc, double jd) {
    MoonMaxDeclinationsOfLunation(s, loc, Fix(DeclinationCycles(jd)));
}

}  // namespace astro
