#include "astronomy/rise_set.h"

#include <cmath>

#include "astronomy/delta_t.h"
#include "astronomy/time_scales.h"
#include "astronomy/toolkit.h"

namespace astro {

namespace {

constexpr double kSiderealRate = 6.300388092591984;  // radians per day
constexpr double kTolerance = 0.0001;                // day
constexpr int kMaxEvaluations = 5;                   // per pass
constexpr int kPasses = 2;

// One shift by a whole day at most, into the local day [dz, dz + 1].
double IntoWindow(double m, double dz) {
    if (m < dz) {
        m += 1;
    } else if (m - 1 > dz) {
        m -= 1;
    }
    return m;
}

}  // namespace

void RiseTransitSet(EngineState& s) {
    const double d0 = s.AstroJD;
    const double lon = s.AstroInput[1] * DegToRad;
    const double phi = s.AstroInput[2] * DegToRad;
    double a1 = s.AstroInput[3];
    const double d1 = s.AstroInput[4];
    const double a2 = s.AstroInput[5];
    const double d2 = s.AstroInput[6];
    double a3 = s.AstroInput[7];
    const double d3 = s.AstroInput[8];
    const double h0 = s.AstroInput[9];
    const double dz = s.AstroInput[10] / 24;
    const double deltaT = DeltaT(d0);
    const double theta0 = SiderealTime(s, d0) * 15 * DegToRad;

    // Right ascension across 0 h.
    if (a1 > a2) a1 -= TwoPi;
    if (a2 > a3) a3 += TwoPi;

    double sinPhi, cosPhi, sinD2, cosD2, sinAlt0, cosAlt0;
    SinCos(phi, sinPhi, cosPhi);
    SinCos(d2, sinD2, cosD2);
    SinCos(h0, sinAlt0, cosAlt0);
    const double cosH0 = (sinAlt0 - sinPhi * sinD2) / (cosPhi * cosD2);

    double m[3];
    m[0] = IntoWindow((a2 + lon - theta0) / TwoPi, dz);
    int status;
    if (std::fabs(cosH0) <= 1) {
        const double hh = Modulo(ArcCos(cosH0), Pi);
        m[1] = m[0] - hh / TwoPi;
        m[2] = m[0] + hh / TwoPi;
        status = 0;
    } else if (cosH0 < -1) {
        m[1] = m[0] - 0.5;
        m[2] = m[0] + 0.5;
        status = 1;
    } else {
        m[1] = m[0];
        m[2] = m[0];
        status = -1;
    }
    if (m[1] < 0) m[1] += 1;
    if (m[2] > 1) m[2] -= 1;

    double transitAlt = 1, riseAz = 1, setAz = 1;
    int flag[3] = {2, 2, 2};
    for (int e = 0; e < 3; ++e) {
        if (e > 0 && status != 0) break;
        double x = 0;
        double lastH = 0;
        for (int pass = 0; pass < kPasses; ++pass) {
            m[e] = IntoWindow(m[e], dz);
            for (int k = 0; k < kMaxEvaluations; ++k) {
                const double theta = Modulo(theta0 + kSiderealRate * m[e], TwoPi);
                const double n = m[e] + deltaT / 86400;
                const double alpha = Interpolate3(a1, a2, a3, n);
                double h = theta - lon - alpha;
                if (h < -Pi) h += TwoPi;
                if (h > Pi) h -= TwoPi;
                lastH = h;
                double dm;
                if (e == 0) {
                    dm = -h / TwoPi;
                } else {
                    const double delta = Interpolate3(d1, d2, d3, n);
                    double sinDelta, cosDelta, sinH, cosH;
                    SinCos(delta, sinDelta, cosDelta);
                    SinCos(h, sinH, cosH);
                    const double sinAlt = sinPhi * sinDelta + cosPhi * cosDelta * cosH;
                    const double alt = ArcSin(sinAlt);
                    // cos h of the altitude's derivative, as the square root
                    // of 1 - sin^2 h (the altitude lies within +-90 degrees).
                    const double cosAlt = std::sqrt(std::fmax(0.0, 1 - sinAlt * sinAlt));
                    const double denom = TwoPi * cosDelta * cosPhi * sinH;
                    // A vanishing denominator (a pole, or the body exactly on
                    // the meridian) gives no usable step; keep the estimate.
                    if (denom == 0) break;
                    dm = (alt - h0) * cosAlt / denom;
                }
                m[e] += dm;
                if (std::fabs(dm) < kTolerance) break;
            }
            x = m[e] - dz;
        }
        if (x < 0 || x > 1) continue;
        flag[e] = 0;
        if (e == 0) {
            transitAlt = ArcSin(sinPhi * sinD2 + cosPhi * cosD2 * std::cos(lastH));
        } else if (e == 1) {
            riseAz = ArcCos((sinD2 - sinPhi * sinAlt0) / (cosPhi * cosAlt0));
        } else {
            setAz = TwoPi - riseAz;
        }
    }

    s.AstroResult[1] = 24 * m[0];
    s.AstroResult[2] = 24 * m[1];
    s.AstroResult[3] = 24 * m[2];
    s.AstroResult[4] = transitAlt;
    s.AstroResult[5] = riseAz;
    s.AstroResult[6] = setAz;
    s.AstroResult[10] = flag[0];
    s.AstroResult[11] = flag[1];
    s.AstroResult[12] = flag[2];
    s.RiseSetFlag = static_cast<int16_t>(status);
}

}  // namespace astro
