#include "astronomy/sun.h"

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

// Sum of one series: the sum over powers j of tau^j times its terms.
double SeriesValue(int series, double tau) {
    double value = 0, factor = 1;
    for (int p = 0; p < 6; ++p) {
        const int first = VsopStarts[series][p] - 1;
        double sum = 0;
        for (int k = 0; k < VsopCounts[series][p]; ++k) {
            const VsopTerm& t = VsopTerms[first + k];
            sum += t.a * std::cos(t.b + t.c * tau);
        }
        value += factor * sum;
        factor *= tau;
    }
    return value;
}

}  // namespace

EarthHeliocentric EarthPosition(double tau) {
    return {SeriesValue(0, tau), SeriesValue(1, tau), SeriesValue(2, tau)};
}

void SunApparentPosition(EngineState& s, double jde) {
    const double tau = (jde - 2451545.0) / 365250;
    const EarthHeliocentric e = EarthPosition(tau);

    // Geocentric, then the FK5 frame. The latitude correction is taken at the
    // geometric longitude itself; the longitude is not reduced again.
    double theta = Modulo(e.L + Pi, TwoPi);
    const double dBeta = kFk5Latitude * (std::cos(theta) - std::sin(theta));
    theta -= kFk5Longitude;
    s.SunLon = theta;
    s.SunLat = -e.B + dBeta;
    s.SunDist = e.R;

    Nutation(s, jde);
    s.TrueObliquity = MeanObliquity(jde) + s.NutObl;

    s.SunLon = Modulo(s.SunLon + s.NutLon - kAberration / s.SunDist, TwoPi);
    EclipticToEquatorial(s, s.SunLon, s.SunLat, s.TrueObliquity);

    s.AstroResult[1] = s.SunLon;
    s.AstroResult[2] = s.SunLat;
    s.AstroResult[3] = s.SunDist;
    s.AstroResult[4] = s.EquRA;
    s.AstroResult[5] = s.EquDec;
}

}  // namespace astro
