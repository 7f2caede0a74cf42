#include "astronomy/apsides.h"

#include <cmath>
#include <utility>

#include "astronomy/angle_multiples.h"
#include "astronomy/toolkit.h"

namespace astro {

// Multiples of D, M, F, then the coefficient (days) and its rate per century.
constexpr std::array<ApsisTerm, 60> kPerigeeTerms = {{
    {2, 0, 0, -1.6769, 0},         // 1
    {4, 0, 0, 0.4589, 0},          // 2
    {6, 0, 0, -0.1856, 0},         // 3
    {8, 0, 0, 0.0883, 0},          // 4
    {2, -1, 0, -0.0773, 0.00019},  // 5
    {0, 1, 0, 0.0502, -0.00013},   // 6
    {10, 0, 0, -0.0460, 0},        // 7
    {4, -1, 0, 0.0422, -0.00011},  // 8
    {6, -1, 0, -0.0256, 0},        // 9
    {12, 0, 0, 0.0253, 0},         // 10
    {1, 0, 0, 0.0237, 0},          // 11
    {8, -1, 0, 0.0162, 0},         // 12
    {14, 0, 0, -0.0145, 0},        // 13
    {0, 0, 2, 0.0129, 0},          // 14
    {3, 0, 0, -0.0112, 0},         // 15
    {10, -1, 0, -0.0104, 0},       // 16
    {16, 0, 0, 0.0086, 0},         // 17
    {12, -1, 0, 0.0069, 0},        // 18
    {5, 0, 0, 0.0066, 0},          // 19
    {2, 0, 2, -0.0053, 0},         // 20
    {18, 0, 0, -0.0052, 0},        // 21
    {14, -1, 0, -0.0046, 0},       // 22
    {7, 0, 0, -0.0041, 0},         // 23
    {2, 1, 0, 0.0040, 0},          // 24
    {20, 0, 0, 0.0032, 0},         // 25
    {1, 1, 0, -0.0032, 0},         // 26
    {16, -1, 0, 0.0031, 0},        // 27
    {4, 1, 0, -0.0029, 0},         // 28
    {9, 0, 0, 0.0027, 0},          // 29
    {4, 0, 2, 0.0027, 0},          // 30
    {2, -2, 0, -0.0027, 0},        // 31
    {4, -2, 0, 0.0024, 0},         // 32
    {6, -2, 0, -0.0021, 0},        // 33
    {22, 0, 0, -0.0021, 0},        // 34
    {18, -1, 0, -0.0021, 0},       // 35
    {6, 1, 0, 0.0019, 0},          // 36
    {11, 0, 0, -0.0018, 0},        // 37
    {8, 1, 0, -0.0014, 0},         // 38
    {4, 0, -2, -0.0014, 0},        // 39
    {6, 0, 2, -0.0014, 0},         // 40
    {3, 1, 0, 0.0014, 0},          // 41
    {5, 1, 0, -0.0014, 0},         // 42
    {13, 0, 0, 0.0013, 0},         // 43
    {20, -1, 0, 0.0013, 0},        // 44
    {3, 2, 0, 0.0011, 0},          // 45
    {4, -2, 2, -0.0011, 0},        // 46
    {1, 2, 0, -0.0010, 0},         // 47
    {22, -1, 0, -0.0009, 0},       // 48
    {0, 0, 4, -0.0008, 0},         // 49
    {6, 0, -2, 0.0008, 0},         // 50
    {2, 1, -2, 0.0008, 0},         // 51
    {0, 2, 0, 0.0007, 0},          // 52
    {0, -1, 2, 0.0007, 0},         // 53
    {2, 0, 4, 0.0007, 0},          // 54
    {0, -2, 2, -0.0006, 0},        // 55
    {2, 2, -2, -0.0006, 0},        // 56
    {24, 0, 0, 0.0006, 0},         // 57
    {4, 0, -4, 0.0005, 0},         // 58
    {2, 2, 0, 0.0005, 0},          // 59
    {1, -1, 0, -0.0004, 0},        // 60
}};

constexpr std::array<ApsisTerm, 32> kApogeeTerms = {{
    {2, 0, 0, 0.4392, 0},          // 1
    {4, 0, 0, 0.0684, 0},          // 2
    {0, 1, 0, 0.0456, -0.00011},   // 3
    {2, -1, 0, 0.0426, -0.00011},  // 4
    {0, 0, 2, 0.0212, 0},          // 5
    {1, 0, 0, -0.0189, 0},         // 6
    {6, 0, 0, 0.0144, 0},          // 7
    {4, -1, 0, 0.0113, 0},         // 8
    {2, 0, 2, 0.0047, 0},          // 9
    {1, 1, 0, 0.0036, 0},          // 10
    {8, 0, 0, 0.0035, 0},          // 11
    {6, -1, 0, 0.0034, 0},         // 12
    {2, 0, -2, -0.0034, 0},        // 13
    {2, -2, 0, 0.0022, 0},         // 14
    {3, 0, 0, -0.0017, 0},         // 15
    {4, 0, 2, 0.0013, 0},          // 16
    {8, -1, 0, 0.0011, 0},         // 17
    {4, -2, 0, 0.0010, 0},         // 18
    {10, 0, 0, 0.0009, 0},         // 19
    {3, 1, 0, 0.0007, 0},          // 20
    {0, 2, 0, 0.0006, 0},          // 21
    {2, 1, 0, 0.0005, 0},          // 22
    {2, 2, 0, 0.0005, 0},          // 23
    {6, 0, 2, 0.0004, 0},          // 24
    {6, -2, 0, 0.0004, 0},         // 25
    {10, -1, 0, 0.0004, 0},        // 26
    {5, 0, 0, -0.0004, 0},         // 27
    {4, 0, -2, -0.0004, 0},        // 28
    {0, 1, 2, 0.0003, 0},          // 29
    {12, 0, 0, 0.0003, 0},         // 30
    {2, -1, 2, 0.0003, 0},         // 31
    {1, -1, 0, -0.0003, 0},        // 32
}};

namespace {

// The multiples the periodic sums below are built for.
template <size_t n>
constexpr bool MultiplesWithin(const std::array<ApsisTerm, n>& terms, int maxD) {
    for (const ApsisTerm& t : terms) {
        if (t.D < 0 || t.D > maxD || t.M < -2 || t.M > 2 || t.F < -4 || t.F > 4) return false;
    }
    return true;
}
static_assert(MultiplesWithin(kPerigeeTerms, 24));
static_assert(MultiplesWithin(kApogeeTerms, 12));

// One term of a table, its multiples known when compiling.
template <const auto& Terms, size_t I, int maxD>
double ApsisTermValue(const AngleMultiples<maxD>& dm, const AngleMultiples<2>& mm,
                      const AngleMultiples<4>& fm, double t) {
    constexpr ApsisTerm term = Terms[I];
    const double coef = term.CoefT == 0 ? term.Coef : term.Coef + term.CoefT * t;
    return coef * PointOf<term.D, term.M, term.F>(dm, mm, fm).sin;
}

// The periodic sum of a table, term by term in table order; maxD: the largest
// multiple of D in the terms.
template <const auto& Terms, int maxD>
double PeriodicSum(Unit d, Unit m, Unit f, double t) {
    const AngleMultiples<maxD> dm(d);
    const AngleMultiples<2> mm(m);
    const AngleMultiples<4> fm(f);
    return [&]<size_t... I>(std::index_sequence<I...>) {
        double sum = 0;
        ((sum += ApsisTermValue<Terms, I, maxD>(dm, mm, fm, t)), ...);
        return sum;
    }
    (std::make_index_sequence<Terms.size()>());
}

}  // namespace

namespace {

// D, M and F of the lunation series, degrees: c0 + c1 k + c2 T^2 + c3 T^3 + c4 T^4.
constexpr std::array<double, 5> kD = {171.9179, 335.9106046, -0.010025, 0.00001156, 0.000000055};
constexpr std::array<double, 5> kM = {347.3477, 27.1577721, -0.0008323, 0.000001, 0};
constexpr std::array<double, 5> kF = {316.6109, 364.5287911, -0.0125131, 0.0000148, 0};
constexpr double kLunationsPerCentury = 1325.55;

// The instant of k (k0 for a perigee, k0 + 0.5 for the apogee) from the
// points of its arguments.
ApsisInstant FromPoints(double k, bool apogee, Unit d, Unit m, Unit f) {
    const double t = k / kLunationsPerCentury;
    const double t2 = t * t;
    ApsisInstant r;
    r.MeanJDE =
        2451534.6698 + 27.55454988 * k - t2 * (0.0006886 - t * (0.000001098 + 0.0000000052 * t));
    r.Sum = apogee ? PeriodicSum<kApogeeTerms, 12>(d, m, f, t)
                   : PeriodicSum<kPerigeeTerms, 24>(d, m, f, t);
    return r;
}

ApsisWalk::Apsis ApsisAt(double k) {
    return {LunationAngle(kD, kLunationsPerCentury, k), LunationAngle(kM, kLunationsPerCentury, k),
            LunationAngle(kF, kLunationsPerCentury, k)};
}

}  // namespace

ApsisInstant ApsisOfLunation(double k0, bool apogee) {
    const double k = apogee ? k0 + 0.5 : k0;
    const ApsisWalk::Apsis a = ApsisAt(k);
    return FromPoints(k, apogee, a.d.Point(), a.m.Point(), a.f.Point());
}

void ApsisWalk::Apsis::Step() {
    d.Step();
    m.Step();
    f.Step();
}

ApsisWalk::ApsisWalk(double k0) : k0_(k0), perigee_(ApsisAt(k0)), apogee_(ApsisAt(k0 + 0.5)) {}

void ApsisWalk::Next(EngineState& s, const LocationState& loc) {
    const ApsisInstant p =
        FromPoints(k0_, false, perigee_.d.Point(), perigee_.m.Point(), perigee_.f.Point());
    const ApsisInstant a =
        FromPoints(k0_ + 0.5, true, apogee_.d.Point(), apogee_.m.Point(), apogee_.f.Point());
    s.PerigeeApogee[1] = p.MeanJDE + p.Sum - loc.ZoneDays - loc.DstDays;
    s.PerigeeApogee[2] = a.MeanJDE + a.Sum - loc.ZoneDays - loc.DstDays;
    perigee_.Step();
    apogee_.Step();
    k0_ += 1;
}

double ApsisCycles(double jd) {
    const double y = 2000 + 100 * (jd - 2451545) / 36525;
    return (y - 1999.97) * 13.2555;
}

void MoonPerigeeApogeeOfLunation(EngineState& s, const LocationState& loc, double k0) {
    ApsisWalk(k0).Next(s, loc);
}

void MoonPerigeeApogee(EngineState& s, const LocationState& loc, double jd) {
    MoonPerigeeApogeeOfLunation(s, loc, Fix(ApsisCycles(jd)));
}

}  // namespace astro
