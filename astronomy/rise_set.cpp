#include "astronomy/rise_set.h"

#include <algorithm>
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

// The first estimates decide from the declination at 0 h whether the body
// crosses h0, and the refinement steps with the slope of the altitude in hour
// angle. Both fail where the body culminates close to h0: during the day it
// may start or stop crossing h0 or cross it twice within minutes, and the
// steps may run off along the flat altitude curve. A day counts as grazing
// when cos H0 comes this close to +-1 for some declination the body has in
// the local day (H0 within about 18 degrees, 1.2 hours, of a culmination);
// its rise and set are then found by scanning the altitude through the day.
constexpr double kGrazingMargin = 0.05;

// Samples of the altitude scan per day (every 30 minutes).
constexpr int kScanSteps = 48;

// A sampled extreme of sin(altitude) - sin(h0) this close to zero may hide two
// crossings between its neighbouring samples. The true extreme lies within a
// step (1/48 day) of the sampled one, and there the function departs from it
// by at most half its second derivative times the step squared; the second
// derivative stays below 41 per day squared (the sidereal rate squared, 39.7,
// and what the Moon's motion in declination adds), so the bound is 0.009.
constexpr double kDipMargin = 0.01;

// Crossings found by the scan are narrowed to this, in days (0.09 second).
constexpr double kScanTolerance = 1e-6;

// One shift by a whole day at most, into the local day [dz, dz + 1].
double IntoWindow(double m, double dz) {
    if (m < dz) {
        m += 1;
    } else if (m - 1 > dz) {
        m -= 1;
    }
    return m;
}

// The body's altitude through the day as the search sees it: its places
// interpolated from those at 0 h TD of three days, against the mean sidereal
// time from 0 h UT of the date.
struct Sky {
    double a1, a2, a3, d1, d2, d3;  // radians, a1 and a3 continuous with a2
    double lon, sinPhi, cosPhi;     // radians, west positive
    double theta0;                  // mean sidereal time at 0 h UT, radians
    double deltaTDays;              // dynamical time less universal time, days
    double sinAlt0;                 // sin h0

    // sin(altitude) - sin(h0) at m days after 0 h UT: positive while the
    // body's centre stands above h0. The cosine of the hour angle needs no
    // reduction of the sidereal time.
    double Excess(double m) const {
        const double n = m + deltaTDays;
        const double h = theta0 + kSiderealRate * m - lon - Interpolate3(a1, a2, a3, n);
        double sinDelta, cosDelta;
        SinCos(Interpolate3(d1, d2, d3, n), sinDelta, cosDelta);
        return sinPhi * sinDelta + cosPhi * cosDelta * std::cos(h) - sinAlt0;
    }

    // The excess and cos H0 for the declination of the instant m.
    struct Instant {
        double excess, cosH0;
    };
    Instant At(double m) const {
        const double n = m + deltaTDays;
        const double h = theta0 + kSiderealRate * m - lon - Interpolate3(a1, a2, a3, n);
        double sinDelta, cosDelta;
        SinCos(Interpolate3(d1, d2, d3, n), sinDelta, cosDelta);
        return {sinPhi * sinDelta + cosPhi * cosDelta * std::cos(h) - sinAlt0,
                (sinAlt0 - sinPhi * sinDelta) / (cosPhi * cosDelta)};
    }
};

// Whether the declinations of the local day [dz, dz + 1] leave the status
// found from the declination at 0 h in doubt, or put the rise and set near a
// culmination: cos H0 comes within kGrazingMargin of +-1 for some of them, or
// lies on the other side of +-1 than the status says. The body stays above
// (below) h0 all day when cos H0 < -1 (> 1) for every declination of the day,
// since no hour angle takes it below its lower culmination (above its upper
// one). cos H0 is monotonic in the declination, so the extreme declinations
// decide: those at the ends of the day (first, last) and at the turning point
// of the interpolating parabola when it lies inside.
bool Grazes(const Sky& sky, double dz, int status, Sky::Instant first, Sky::Instant last) {
    double cMin = std::min(first.cosH0, last.cosH0), cMax = std::max(first.cosH0, last.cosH0);
    const double a = sky.d2 - sky.d1, b = sky.d3 - sky.d2;
    if (b != a) {
        const double m = -(a + b) / (2 * (b - a)) - sky.deltaTDays;
        if (m > dz && m < dz + 1) {
            const double turn = sky.At(m).cosH0;
            cMin = std::min(cMin, turn);
            cMax = std::max(cMax, turn);
        }
    }
    switch (status) {
        case 1:
            return cMax >= -1;
        case -1:
            return cMin <= 1;
        default:
            return cMin <= -1 + kGrazingMargin || cMax >= 1 - kGrazingMargin;
    }
}

// The crossing of h0 inside [lo, hi], where the excess f changes side
// (flo <= 0 < fhi or the reverse), by false position with the Illinois
// correction.
double RefineCrossing(const Sky& sky, double lo, double flo, double hi, double fhi) {
    int kept = 0;  // which end stayed in the last step: -1 lo, 1 hi
    for (int k = 0; k < 60 && hi - lo > kScanTolerance; ++k) {
        double m = (lo * fhi - hi * flo) / (fhi - flo);
        if (!(m > lo && m < hi)) m = (lo + hi) / 2;
        const double f = sky.Excess(m);
        if ((f > 0) == (fhi > 0)) {
            hi = m;
            fhi = f;
            if (kept == -1) flo /= 2;
            kept = -1;
        } else {
            lo = m;
            flo = f;
            if (kept == 1) fhi /= 2;
            kept = 1;
        }
    }
    return (lo * fhi - hi * flo) / (fhi - flo);
}

// Golden-section search of [lo, hi] about a sampled extreme of the excess,
// a minimum when above is true (the body above h0 at the samples), else a
// maximum, for an instant on the other side of h0. Returns whether there is
// one, and the instant and its excess in at, fAt.
bool FindDip(const Sky& sky, double lo, double hi, bool above, double& at, double& fAt) {
    constexpr double kGolden = 0.6180339887498949;
    // g is the excess turned so that the search looks for its minimum.
    const double sign = above ? 1 : -1;
    const auto otherSide = [above](double f) { return (f > 0) != above; };
    double x1 = hi - kGolden * (hi - lo), x2 = lo + kGolden * (hi - lo);
    double f1 = sky.Excess(x1), f2 = sky.Excess(x2);
    while (true) {
        if (otherSide(f1) || otherSide(f2)) {
            const bool first = otherSide(f1);
            at = first ? x1 : x2;
            fAt = first ? f1 : f2;
            return true;
        }
        if (hi - lo <= kScanTolerance) return false;
        if (sign * f1 < sign * f2) {
            hi = x2;
            x2 = x1;
            f2 = f1;
            x1 = hi - kGolden * (hi - lo);
            f1 = sky.Excess(x1);
        } else {
            lo = x1;
            x1 = x2;
            f1 = f2;
            x2 = lo + kGolden * (hi - lo);
            f2 = sky.Excess(x2);
        }
    }
}

// What the scan of a grazing day finds: the status, and the first rise and
// the first set inside the local day.
struct Scan {
    int status = 0;
    bool hasRise = false, hasSet = false;
    double rise = 0, set = 0;  // days after 0 h UT
};

// Samples the excess every 1/48 day from one step before the local day to
// one step after it, so that an extreme at either end is seen with both its
// neighbours; brackets each change of side, and each sampled extreme close
// to h0 that hides a dip to the other side; refines the crossings and keeps
// those inside [dz, dz + 1].
Scan ScanDay(const Sky& sky, double dz) {
    constexpr int kSamples = kScanSteps + 3;
    double m[kSamples], f[kSamples];
    for (int i = 0; i < kSamples; ++i) {
        m[i] = dz + (i - 1) / static_cast<double>(kScanSteps);
        f[i] = sky.Excess(m[i]);
    }

    Scan scan;
    bool crosses = false;
    const auto keep = [&](double lo, double flo, double hi, double fhi) {
        const double t = RefineCrossing(sky, lo, flo, hi, fhi);
        const double x = t - dz;
        if (x < 0 || x > 1) return;
        crosses = true;
        if (fhi > 0) {
            if (!scan.hasRise || t < scan.rise) scan.rise = t;
            scan.hasRise = true;
        } else {
            if (!scan.hasSet || t < scan.set) scan.set = t;
            scan.hasSet = true;
        }
    };
    for (int i = 1; i < kSamples; ++i) {
        const bool above = f[i] > 0;
        if ((f[i - 1] > 0) != above) {
            keep(m[i - 1], f[i - 1], m[i], f[i]);
            continue;
        }
        if (i + 1 == kSamples || (f[i + 1] > 0) != above) continue;
        const bool extreme =
            above ? f[i] < f[i - 1] && f[i] <= f[i + 1] : f[i] > f[i - 1] && f[i] >= f[i + 1];
        double at, fAt;
        if (extreme && std::fabs(f[i]) < kDipMargin &&
            FindDip(sky, m[i - 1], m[i + 1], above, at, fAt)) {
            keep(m[i - 1], f[i - 1], at, fAt);
            keep(at, fAt, m[i + 1], f[i + 1]);
        }
    }
    if (!crosses) scan.status = f[kSamples / 2] > 0 ? 1 : -1;
    return scan;
}

// First rise and set estimates of the status s around the transit estimate
// m0, folded by the bounds 0 and 1 (not the local day).
void FirstRiseAndSet(int status, double m0, double halfArc, double& rise, double& set) {
    if (status == 0) {
        rise = m0 - halfArc;
        set = m0 + halfArc;
    } else if (status == 1) {
        rise = m0 - 0.5;
        set = m0 + 0.5;
    } else {
        rise = m0;
        set = m0;
    }
    if (rise < 0) rise += 1;
    if (set > 1) set -= 1;
}

}  // namespace

void SetRiseTransitInput(EngineState& s, const LocationState& loc, double d,
                         std::span<const double, 3> alpha, std::span<const double, 3> delta,
                         double h0) {
    s.AstroJD = d;
    s.AstroInput[1] = loc.CurLong;
    s.AstroInput[2] = loc.CurLat;
    for (int i = 0; i < 3; ++i) {
        s.AstroInput[3 + 2 * i] = alpha[i];
        s.AstroInput[4 + 2 * i] = delta[i];
    }
    s.AstroInput[9] = h0;
    s.AstroInput[10] = loc.ZoneHours + 24 * loc.DstDays;  // local clock to universal time
}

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
    const double firstTransit = m[0];
    int status;
    double halfArc = 0;
    if (std::fabs(cosH0) <= 1) {
        halfArc = Modulo(ArcCos(cosH0), Pi) / TwoPi;
        status = 0;
    } else {
        status = cosH0 < -1 ? 1 : -1;
    }
    FirstRiseAndSet(status, m[0], halfArc, m[1], m[2]);

    double transitAlt = 1;
    int flag[3] = {2, 2, 2};
    // Whether a refined rise or set cannot be trusted: its steps did not
    // settle, or the body was sinking at a rise or climbing at a set.
    bool doubtful = false;
    for (int e = 0; e < 3; ++e) {
        if (e > 0 && status != 0) break;
        double x = 0;
        double lastH = 0;
        bool settled = false;
        for (int pass = 0; pass < kPasses; ++pass) {
            m[e] = IntoWindow(m[e], dz);
            settled = false;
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
                if (std::fabs(dm) < kTolerance) {
                    settled = true;
                    break;
                }
            }
            x = m[e] - dz;
        }
        // East of the meridian (H < 0) the body climbs, west of it it sinks.
        if (e > 0 && (!settled || (e == 1) != (lastH < 0))) doubtful = true;
        if (x < 0 || x > 1) continue;
        flag[e] = 0;
    }
    if (flag[1] == 0 && flag[2] == 0 && std::fabs(m[1] - m[2]) < kTolerance) doubtful = true;

    const Sky sky{a1, a2, a3, d1, d2, d3, lon, sinPhi, cosPhi, theta0, deltaT / 86400, sinAlt0};
    const Sky::Instant first = sky.At(dz), last = sky.At(dz + 1);
    if (!doubtful && status == 0) {
        // The rises less the sets inside the day equal the change of side
        // of h0 from the day's beginning to its end. A count that does not
        // add up means the refinement settled on a neighbouring day's event
        // where the day has its own, or the day has two of a kind.
        const int change = (last.excess > 0) - (first.excess > 0);
        doubtful = (flag[1] == 0) - (flag[2] == 0) != change;
    }
    if (doubtful || Grazes(sky, dz, status, first, last)) {
        // The day's rise and set are the crossings the altitude makes inside
        // the local day. A missing event keeps the search's value with the
        // flag 2; on a day without crossings both take the first estimates
        // of the status found, as the search gives them.
        const Scan scan = ScanDay(sky, dz);
        if (scan.status != 0) FirstRiseAndSet(scan.status, firstTransit, 0, m[1], m[2]);
        status = scan.status;
        flag[1] = scan.hasRise ? 0 : 2;
        flag[2] = scan.hasSet ? 0 : 2;
        if (scan.hasRise) m[1] = scan.rise;
        if (scan.hasSet) m[2] = scan.set;
    }

    // Each event's azimuth or altitude with the body's place at the event's
    // own instant: the Moon's declination moves up to 6 degrees a day.
    // Events outside the day keep the stand-in 1.
    const double n0 = deltaT / 86400;
    if (flag[0] == 0) {
        const double theta = Modulo(theta0 + kSiderealRate * m[0], TwoPi);
        const double alpha = Interpolate3(a1, a2, a3, m[0] + n0);
        double sinDelta, cosDelta;
        SinCos(Interpolate3(d1, d2, d3, m[0] + n0), sinDelta, cosDelta);
        transitAlt = ArcSin(sinPhi * sinDelta + cosPhi * cosDelta * std::cos(theta - lon - alpha));
    }
    // Azimuth from the north at altitude h0 for the declination of instant m,
    // east of the meridian at a rise and west of it at a set.
    const auto azimuthAt = [&](double at) {
        const double sinDelta = std::sin(Interpolate3(d1, d2, d3, at + n0));
        return ArcCos((sinDelta - sinPhi * sinAlt0) / (cosPhi * cosAlt0));
    };
    double riseAz = 1, setAz = 1;
    if (flag[1] == 0) riseAz = azimuthAt(m[1]);
    if (flag[2] == 0) setAz = TwoPi - azimuthAt(m[2]);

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
