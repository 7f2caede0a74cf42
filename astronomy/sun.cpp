#include "astronomy/sun.h"

#include <algorithm>
#include <cmath>

#include "astronomy/nutation.h"
#include "astronomy/toolkit.h"
#include "astronomy/transforms.h"

namespace astro {

namespace {

// The starts and counts must describe the table's own series and powers, in
// table order, with no gaps.
constexpr bool TablesAgree() {
    constexpr char kSeries[3] = {'L', 'B', 'R'};
    int row = 1;
    for (int s = 0; s < 3; ++s) {
        for (int p = 0; p < 6; ++p) {
            if (VsopStarts[s][p] != row) return false;
            for (int k = 0; k < VsopCounts[s][p]; ++k, ++row) {
                const VsopTerm& t = VsopTerms[row - 1];
                if (t.series != kSeries[s] || t.power != p) return false;
            }
        }
    }
    return row == 196;
}
static_assert(TablesAgree(), "VsopCounts and VsopStarts must match VsopTerms");

constexpr double kFk5Latitude = 1.898530375224941e-07;    // 0.03916", radians
constexpr double kFk5Longitude = 4.3793219814624335e-07;  // 0.09033", radians
constexpr double kAberration = 9.93373536319816e-05;      // 20.4898", radians
constexpr double kDayInMillennia = 1.0 / 365250;

// The 195 terms have only 68 distinct frequencies C. Each term is evaluated
// as A cos(B + C tau) = (A cos B) cos(C tau) - (A sin B) sin(C tau), so the
// cosine and sine of C tau are formed once per frequency; the values are the
// same up to rounding. For instants one day apart the cosine and sine of the
// frequency follow by one rotation through C days.
struct PreparedTerm {
    double aCosB, aSinB;
    int freq;  // index into Prepared::freqs; 0 is C = 0
};

// 39 of the 67 frequencies other than 0 are, in double arithmetic exactly,
// the sum of two others (C = A + B): their cosine and sine follow from those
// of A tau and B tau by the addition theorem, for a product instead of a
// call. order lists the frequencies from the smallest, so that the two parts
// of a sum come before it; a sum has parts[f] = {a, b}, the others {0, 0}.
struct Prepared {
    std::array<PreparedTerm, VsopTerms.size()> terms{};
    std::array<double, VsopTerms.size()> freqs{};  // radians per millennium
    std::array<Unit, VsopTerms.size()> dayTurn{};  // cos and sin of C days
    int freqCount = 0;
    std::array<int, VsopTerms.size()> order{};
    std::array<std::array<int, 2>, VsopTerms.size()> parts{};
};

// The cosine and sine of C tau for every frequency C, into u[f]; u[0] is C = 0.
void FrequencyPoints(const Prepared& p, double tau, Unit* u) {
    u[0] = {1, 0};
    for (int i = 1; i < p.freqCount; ++i) {
        const int f = p.order[static_cast<size_t>(i)];
        const std::array<int, 2>& part = p.parts[static_cast<size_t>(f)];
        if (part[0] != 0) {
            u[f] = u[part[0]] * u[part[1]];
        } else {
            SinCos(p.freqs[static_cast<size_t>(f)] * tau, u[f].sin, u[f].cos);
        }
    }
}

const Prepared& Tables() {
    static const Prepared p = [] {
        Prepared t;
        t.freqs[0] = 0;
        t.dayTurn[0] = {1, 0};
        t.freqCount = 1;
        for (size_t i = 0; i < VsopTerms.size(); ++i) {
            const VsopTerm& v = VsopTerms[i];
            int f = 0;
            while (f < t.freqCount && t.freqs[f] != v.c)
                ++f;
            if (f == t.freqCount) {
                t.freqs[f] = v.c;
                t.dayTurn[f] = {std::cos(v.c * kDayInMillennia), std::sin(v.c * kDayInMillennia)};
                ++t.freqCount;
            }
            t.terms[i] = {v.a * std::cos(v.b), v.a * std::sin(v.b), f};
        }
        const auto n = static_cast<size_t>(t.freqCount);
        for (size_t i = 0; i < n; ++i)
            t.order[i] = static_cast<int>(i);
        std::sort(t.order.begin() + 1, t.order.begin() + static_cast<std::ptrdiff_t>(n),
                  [&t](int a, int b) {
                      return t.freqs[static_cast<size_t>(a)] < t.freqs[static_cast<size_t>(b)];
                  });
        for (size_t c = 1; c < n; ++c) {
            for (size_t a = 1; a < n && t.parts[c][0] == 0; ++a) {
                for (size_t b = a; b < n; ++b) {
                    if (b != c && a != c && t.freqs[a] + t.freqs[b] == t.freqs[c]) {
                        t.parts[c] = {static_cast<int>(a), static_cast<int>(b)};
                        break;
                    }
                }
            }
        }
        return t;
    }();
    return p;
}

// The cosine and sine of every frequency at each of N instants,
// [frequency][instant].
template <size_t N>
using FrequencyUnits = std::array<std::array<Unit, N>, VsopTerms.size()>;

// L, B and R of N instants: per series and power the sum of its terms in
// table order, then the powers of tau added up from the lowest.
template <size_t N>
void SumSeries(const Prepared& p, const FrequencyUnits<N>& units, const std::array<double, N>& tau,
               std::array<EarthHeliocentric, N>& out) {
    for (int series = 0; series < 3; ++series) {
        std::array<double, N> value{}, factor;
        factor.fill(1);
        for (int power = 0; power < 6; ++power) {
            const int first = VsopStarts[series][power] - 1;
            std::array<double, N> sum{};
            for (int k = 0; k < VsopCounts[series][power]; ++k) {
                const PreparedTerm& t = p.terms[first + k];
                const std::array<Unit, N>& u = units[t.freq];
                for (size_t i = 0; i < N; ++i)
                    sum[i] += t.aCosB * u[i].cos - t.aSinB * u[i].sin;
            }
            for (size_t i = 0; i < N; ++i) {
                value[i] += factor[i] * sum[i];
                factor[i] *= tau[i];
            }
        }
        for (size_t i = 0; i < N; ++i) {
            double& v = series == 0 ? out[i].L : series == 1 ? out[i].B : out[i].R;
            v = value[i];
        }
    }
}

// The steps after the heliocentric coordinates: geocentric, the FK5 frame,
// nutation, aberration and the equatorial coordinates of date.
SunPlace ApparentFromEarth(EngineState& s, double jde, const EarthHeliocentric& e) {
    // The latitude correction is taken at the geometric longitude itself;
    // the longitude is not reduced again after the FK5 shift.
    double theta = Modulo(e.L + Pi, TwoPi);
    double sinTheta, cosTheta;
    SinCos(theta, sinTheta, cosTheta);
    const double dBeta = kFk5Latitude * (cosTheta - sinTheta);
    theta -= kFk5Longitude;
    s.SunLon = theta;
    s.SunLat = -e.B + dBeta;
    s.SunDist = e.R;

    Nutation(s, jde);
    s.TrueObliquity = MeanObliquity(jde) + s.NutObl;

    s.SunLon = Modulo(s.SunLon + s.NutLon - kAberration / s.SunDist, TwoPi);
    EclipticToEquatorial(s, s.SunLon, s.SunLat, s.TrueObliquity);
    return {s.SunLon, s.SunLat, s.SunDist, s.EquRA, s.EquDec};
}

void WriteSunResult(EngineState& s, const SunPlace& p) {
    namespace out = SunApparentPositionResult;
    s.AstroResult[out::kLongitude] = p.lambda;
    s.AstroResult[out::kLatitude] = p.beta;
    s.AstroResult[out::kDistance] = p.distanceAu;
    s.AstroResult[out::kRightAscension] = p.alpha;
    s.AstroResult[out::kDeclination] = p.delta;
}

}  // namespace

EarthHeliocentric EarthPosition(double tau) {
    const Prepared& p = Tables();
    FrequencyUnits<1> u;
    std::array<Unit, VsopTerms.size()> point;
    FrequencyPoints(p, tau, point.data());
    for (int f = 0; f < p.freqCount; ++f)
        u[f][0] = point[f];
    std::array<EarthHeliocentric, 1> out;
    SumSeries<1>(p, u, {tau}, out);
    return out[0];
}

SunPlace SunApparentPlace(EngineState& s, double jde) {
    return ApparentFromEarth(s, jde, EarthPosition((jde - 2451545.0) / 365250));
}

void SunApparentPosition(EngineState& s, double jde) {
    WriteSunResult(s, SunApparentPlace(s, jde));
}

void SunApparentPositionsOfDays(EngineState& s, double jde, std::array<double, 3>& ra,
                                std::array<double, 3>& dec) {
    const Prepared& p = Tables();
    const std::array<double, 3> tau = {(jde - 1 - 2451545.0) / 365250, (jde - 2451545.0) / 365250,
                                       (jde + 1 - 2451545.0) / 365250};
    FrequencyUnits<3> u;
    std::array<Unit, VsopTerms.size()> point;
    FrequencyPoints(p, tau[1], point.data());
    u[0] = {Unit{1, 0}, Unit{1, 0}, Unit{1, 0}};
    for (int f = 1; f < p.freqCount; ++f) {
        const Unit day = point[f];
        const Unit turn = p.dayTurn[f];
        u[f][0] = day * Unit{turn.cos, -turn.sin};
        u[f][1] = day;
        u[f][2] = day * turn;
    }
    std::array<EarthHeliocentric, 3> earth;
    SumSeries<3>(p, u, tau, earth);
    SunPlace place{};
    for (int i = 0; i < 3; ++i) {
        place = ApparentFromEarth(s, jde + i - 1, earth[i]);
        ra[i] = place.alpha;
        dec[i] = place.delta;
    }
    WriteSunResult(s, place);
}

}  // namespace astro
