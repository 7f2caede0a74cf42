#include "astronomy/phases.h"

#include <cmath>
#include <utility>

#include "astronomy/angle_multiples.h"
#include "astronomy/delta_t.h"
#include "astronomy/toolkit.h"

namespace astro {

const std::array<std::array<double, 5>, 5> MeanPhaseCoef = {{
    {2451550.09765, 29.530588853, 0.0001337, -0.00000015, 0.00000000073},  // JDE
    {2.5534, 29.10535669, -0.0000218, -0.00000011, 0},                     // M
    {201.5643, 385.81693528, 0.0107438, 0.00001239, -0.000000058},         // M'
    {160.7108, 390.67050274, -0.0016341, -0.00000227, 0.000000011},        // F
    {124.7746, -1.5637558, 0.0020691, 0.00000215, 0},                      // Omega
}};

constexpr std::array<std::array<int16_t, 4>, 27> PhaseArgs = {{
    {0, 0, 0, 0},    // unused
    {0, 1, 0, 0},    // 1  M'
    {1, 0, 0, 1},    // 2  M
    {0, 2, 0, 0},    // 3  2M'
    {0, 0, 2, 0},    // 4  2F
    {-1, 1, 0, 1},   // 5  M' - M
    {1, 1, 0, 1},    // 6  M' + M
    {2, 0, 0, 2},    // 7  2M
    {0, 1, -2, 0},   // 8  M' - 2F
    {0, 1, 2, 0},    // 9  M' + 2F
    {1, 2, 0, 1},    // 10 2M' + M
    {0, 3, 0, 0},    // 11 3M'
    {1, 0, 2, 1},    // 12 M + 2F
    {1, 0, -2, 1},   // 13 M - 2F
    {-1, 2, 0, 1},   // 14 2M' - M
    {2, 1, 0, 0},    // 15 M' + 2M (New and Full Moon, no E)
    {0, 2, -2, 0},   // 16 2M' - 2F
    {3, 0, 0, 0},    // 17 3M
    {1, 1, -2, 0},   // 18 M' + M - 2F
    {0, 2, 2, 0},    // 19 2M' + 2F
    {1, 1, 2, 0},    // 20 M' + M + 2F
    {-1, 1, 2, 0},   // 21 M' - M + 2F
    {-1, 1, -2, 0},  // 22 M' - M - 2F
    {1, 3, 0, 0},    // 23 3M' + M
    {0, 4, 0, 0},    // 24 4M'
    {-2, 1, 0, 0},   // 25 M' - 2M
    {2, 1, 0, 2},    // 26 M' + 2M (quarters, E^2)
}};

constexpr std::array<std::array<double, 3>, 27> PhaseCoef = {{
    {0, 0, 0},
    {-0.40720, -0.40614, -0.62801},  // 1
    {0.17241, 0.17302, 0.17172},     // 2
    {0.01608, 0.01614, 0.00862},     // 3
    {0.01039, 0.01043, 0.00804},     // 4
    {0.00739, 0.00734, 0.00454},     // 5
    {-0.00514, -0.00515, -0.01183},  // 6
    {0.00208, 0.00209, 0.00204},     // 7
    {-0.00111, -0.00111, -0.00180},  // 8
    {-0.00057, -0.00057, -0.00070},  // 9
    {0.00056, 0.00056, 0.00027},     // 10
    {-0.00042, -0.00042, -0.00040},  // 11
    {0.00042, 0.00042, 0.00032},     // 12
    {0.00038, 0.00038, 0.00032},     // 13
    {-0.00024, -0.00024, -0.00034},  // 14
    {-0.00007, -0.00007, 0},         // 15
    {0.00004, 0.00004, 0.00002},     // 16
    {0.00004, 0.00004, 0.00003},     // 17
    {0.00003, 0.00003, 0.00003},     // 18
    {0.00003, 0.00003, 0.00004},     // 19
    {-0.00003, -0.00003, -0.00004},  // 20
    {0.00003, 0.00003, 0.00002},     // 21
    {-0.00002, -0.00002, -0.00005},  // 22
    {-0.00002, -0.00002, -0.00002},  // 23
    {0.00002, 0.00002, 0},           // 24
    {0, 0, 0.00004},                 // 25
    {0, 0, -0.00028},                // 26
}};

const std::array<std::array<double, 3>, 15> PhaseAddTerms = {{
    {0, 0, 0},
    {299.77, 0.107408, 0.000325},   // A1
    {251.88, 0.016321, 0.000165},   // A2
    {251.83, 26.651886, 0.000164},  // A3
    {349.42, 36.412478, 0.000126},  // A4
    {84.66, 18.206239, 0.000110},   // A5
    {141.74, 53.303771, 0.000062},  // A6
    {207.14, 2.453732, 0.000060},   // A7
    {154.84, 7.306860, 0.000056},   // A8
    {34.52, 27.261239, 0.000047},   // A9
    {207.19, 0.121824, 0.000042},   // A10
    {291.34, 1.844379, 0.000040},   // A11
    {161.72, 24.198154, 0.000037},  // A12
    {239.56, 25.513099, 0.000035},  // A13
    {331.55, 3.592518, 0.000023},   // A14
}};

double MeanPhaseTerm(int row, double k, double t) {
    const auto& c = MeanPhaseCoef[static_cast<size_t>(row)];
    return c[0] + c[1] * k + t * t * (c[2] + t * (c[3] + c[4] * t));
}

double PhaseLunation(double jd) {
    const double t = (jd - 2451545.0) / 36525.0;
    return Int((t * 100) * 12.3685);
}

namespace {

// The multiples and powers of E the periodic sum below is built for.
constexpr bool PhaseArgsWithin() {
    for (const auto& a : PhaseArgs) {
        if (a[0] < -3 || a[0] > 3 || a[1] < -4 || a[1] > 4 || a[2] < -2 || a[2] > 2 || a[3] < 0 ||
            a[3] > 2) {
            return false;
        }
    }
    return true;
}
static_assert(PhaseArgsWithin());

// Row i of the periodic terms in column Column, its multiples known when
// compiling; a row with a zero coefficient belongs to the other columns and
// adds nothing.
template <size_t Column, size_t I>
void AddPhaseTerm(double& sum, const AngleMultiples<3>& mm, const AngleMultiples<4>& mpm,
                  const AngleMultiples<2>& fm, const double (&ePower)[3]) {
    constexpr double coef = PhaseCoef[I][Column];
    if constexpr (coef != 0) {
        constexpr auto a = PhaseArgs[I];
        sum += coef * (PointOf<a[0], a[1], a[2]>(mm, mpm, fm).sin * ePower[a[3]]);
    }
}

// The periodic sum of one column (0 New Moon, 1 Full Moon, 2 the quarters),
// rows 1..26 in table order.
template <size_t Column>
double PhaseSum(const AngleMultiples<3>& mm, const AngleMultiples<4>& mpm,
                const AngleMultiples<2>& fm, const double (&ePower)[3]) {
    double sum = 0;
    [&]<size_t... I>(std::index_sequence<I...>) {
        (AddPhaseTerm<Column, I + 1>(sum, mm, mpm, fm, ePower), ...);
    }
    (std::make_index_sequence<PhaseArgs.size() - 1>());
    return sum;
}

// One phase (q = 0 New Moon, 1 First Quarter, 2 Full Moon, 3 Last Quarter)
// at kq = k + q / 4 and its centuries tq, from the points of its arguments
// M, M', F and Omega: the mean phase with the node term, the periodic terms
// and the correction of the quarters (days, JDE).
double PhaseBeforePlanetaryTerms(double kq, double tq, int q, Unit m, Unit mp, Unit f, Unit om) {
    double jde = MeanPhaseTerm(0, kq, tq);
    jde -= 0.00017 * om.sin;

    const double e = 1 - tq * (0.002516 + 0.0000074 * tq);
    const double ePower[3] = {1, e, e * e};  // E^0, E, E^2
    const AngleMultiples<3> mm(m);
    const AngleMultiples<4> mpm(mp);
    const AngleMultiples<2> fm(f);
    jde += q == 0   ? PhaseSum<0>(mm, mpm, fm, ePower)
           : q == 2 ? PhaseSum<1>(mm, mpm, fm, ePower)
                    : PhaseSum<2>(mm, mpm, fm, ePower);

    if (q == 1 || q == 3) {
        double w = 0.00306 - 0.00038 * e * mm[1].cos + 0.00026 * mpm[1].cos;
        w = w - 0.00002 * (mpm[1] * mm[-1]).cos + 0.00002 * (mpm[1] * mm[1]).cos +
            0.00002 * fm[2].cos;
        jde += q == 1 ? w : -w;
    }
    return jde;
}

// The point of an angle given in degrees.
Unit PointOfDegrees(double deg) {
    Unit u;
    SinCos(deg * DegToRad, u.sin, u.cos);
    return u;
}

// The point of a small angle (radians, below 1e-5 here): its sine and
// cosine to the last place from the first terms of their series.
Unit PointOfSmallAngle(double x) {
    return {1 - x * x / 2, x - x * x * x / 6};
}

// The part of argument `row` of MeanPhaseCoef (rows 1..4) that is not linear
// in k, degrees.
double NonLinearPart(int row, double t) {
    const auto& c = MeanPhaseCoef[static_cast<size_t>(row)];
    return t * t * (c[2] + t * (c[3] + c[4] * t));
}

// A1's part that is not linear in k, degrees.
double A1NonLinearPart(double t) {
    return -0.009173 * t * t;
}

// The advance from one phase to the next of the linear parts of M, M', F,
// Omega (rows 1..4 of MeanPhaseCoef, index row - 1), of A1 (index 4) and of
// the planetary arguments A2..A14 (index a + 3): a quarter of each rate per
// lunation, as a point on the unit circle.
const std::array<Unit, 18>& QuarterAdvance() {
    static const std::array<Unit, 18> advance = [] {
        std::array<Unit, 18> r{};
        for (int row = 1; row <= 4; ++row)
            r[static_cast<size_t>(row - 1)] =
                PointOfDegrees(MeanPhaseCoef[static_cast<size_t>(row)][1] * 0.25);
        r[4] = PointOfDegrees(PhaseAddTerms[1][1] * 0.25);
        for (size_t a = 2; a < PhaseAddTerms.size(); ++a)
            r[a + 3] = PointOfDegrees(PhaseAddTerms[a][1] * 0.25);
        return r;
    }();
    return advance;
}

}  // namespace

LunationPhaseWalk::LunationPhaseWalk(double k) : k_(k) {
    // The arguments are used unreduced: the sine reduces its argument
    // exactly. From here on each phase's points are the previous phase's
    // turned by the advance of the linear part, and by the small change of
    // the part in T^2 and T^3, which is computed.
    const double t = k / 1236.85;
    for (int row = 1; row <= 4; ++row)
        args_[static_cast<size_t>(row - 1)] = PointOfDegrees(MeanPhaseTerm(row, k, t));
    args_[4] = PointOfDegrees(PhaseAddTerms[1][0] + PhaseAddTerms[1][1] * k + A1NonLinearPart(t));
    for (size_t a = 2; a < PhaseAddTerms.size(); ++a)
        args_[a + 3] = PointOfDegrees(PhaseAddTerms[a][0] + PhaseAddTerms[a][1] * k);
}

std::array<double, 4> LunationPhaseWalk::Next() {
    const std::array<Unit, 18>& advance = QuarterAdvance();
    std::array<double, 4> jde{};
    for (int q = 0; q < 4; ++q) {
        const double kq = k_ + q / 4.0;
        const double tq = kq / 1236.85;
        double v = PhaseBeforePlanetaryTerms(kq, tq, q, args_[0], args_[1], args_[2], args_[3]);
        v += PhaseAddTerms[1][2] * args_[4].sin;
        for (size_t a = 2; a < PhaseAddTerms.size(); ++a)
            v += PhaseAddTerms[a][2] * args_[a + 3].sin;
        jde[static_cast<size_t>(q)] = v;

        // On to the next phase, the next lunation's New Moon after the Last
        // Quarter.
        const double kn = k_ + (q + 1) / 4.0;
        const double tn = kn / 1236.85;
        for (int row = 1; row <= 4; ++row) {
            const auto i = static_cast<size_t>(row - 1);
            const double change = (NonLinearPart(row, tn) - NonLinearPart(row, tq)) * DegToRad;
            args_[i] = args_[i] * advance[i] * PointOfSmallAngle(change);
        }
        args_[4] = args_[4] * advance[4] *
                   PointOfSmallAngle((A1NonLinearPart(tn) - A1NonLinearPart(tq)) * DegToRad);
        for (size_t i = 5; i < args_.size(); ++i)
            args_[i] = args_[i] * advance[i];
    }
    k_ += 1;
    return jde;
}

std::array<double, 4> MoonPhaseJDEs(double k) {
    return LunationPhaseWalk(k).Next();
}

void MoonPhasesOfLunation(EngineState& s, const LocationState& loc,
                          const std::array<double, 4>& jde) {
    for (int q = 0; q < 4; ++q) {
        const double local = jde[static_cast<size_t>(q)] - (loc.ZoneDays + loc.DstDays);
        // Delta T at the local value: the same year's value as at the
        // dynamical instant except in the hours around the turn of a year.
        s.LunationPhaseJD[static_cast<size_t>(q) + 1] = local - DeltaT(local) / 86400;
    }
}

void MoonPhasesOfLunation(EngineState& s, const LocationState& loc, double k) {
    MoonPhasesOfLunation(s, loc, MoonPhaseJDEs(k));
}

void MoonPhases(EngineState& s, const LocationState& loc, double jd) {
    MoonPhasesOfLunation(s, loc, PhaseLunation(jd));
}

}  // namespace astro
