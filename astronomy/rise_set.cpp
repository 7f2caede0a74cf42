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

    // The parts of the excess and of cos H0 at the instant m that do not
    // depend on h0.
    RiseTransitDay::Place PlaceAt(double m) const {
        const double n = m + deltaTDays;
        const double h = theta0 + kSiderealRate * m - lon - Interpolate3(a1, a2, a3, n);
        double sinDelta, cosDelta;
        SinCos(Interpolate3(d1, d2, d3, n), sinDelta, cosDelta);
        return {sinPhi * sinDelta, cosPhi * cosDelta * std::cos(h), cosPhi * cosDelta};
    }
};

// The excess and cos H0 of a place for the altitude whose sine is sinAlt0.
struct Instant {
    double excess, cosH0;
};
Instant For(const RiseTransitDay::Place& p, double sinAlt0) {
    return {p.sinPhiSinDelta + p.cosTerm - sinAlt0,
            (sinAlt0 - p.sinPhiSinDelta) / p.cosPhiCosDelta};
}

Sky SkyOf(const RiseTransitDay& d, double sinAlt0) {
    return {
        d.a1,   d.a2, d.a3, d.d1, d.d2, d.d3, d.lon, d.sinPhi, d.cosPhi, d.theta0, d.deltaT / 86400,
        sinAlt0};
}

// Whether the declinations of the local day [dz, dz + 1] leave the status
// found from the declination at 0 h in doubt, or put the rise and set near a
// culmination: cos H0 comes within kGrazingMargin of +-1 for some of them, or
// lies on the other side of +-1 than the status says. The body stays above
// (below) h0 all day when cos H0 < -1 (> 1) for every declination of the day,
// since no hour angle takes it below its lower culmination (above its upper
// one). cos H0 is monotonic in the declination, so the extreme declinations
// decide: those at the ends of the day (first, last) and at the turning point
// of the interpolating parabola when it lies inside.
bool Grazes(int status, Instant first, Instant last, bool turnInDay, Instant turn) {
    double cMin = std::min(first.cosH0, last.cosH0), cMax = std::max(first.cosH0, last.cosH0);
    if (turnInDay) {
        cMin = std::min(cMin, turn.cosH0);
        cMax = std::max(cMax, turn.cosH0);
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
    namespace in = RiseTransitSetInput;
    s.AstroJD = d;
    s.AstroInput[in::kLongitude] = loc.CurLong;
    s.AstroInput[in::kLatitude] = loc.CurLat;
    s.AstroInput[in::kRightAscensionDayBefore] = alpha[0];
    s.AstroInput[in::kDeclinationDayBefore] = delta[0];
    s.AstroInput[in::kRightAscensionDay] = alpha[1];
    s.AstroInput[in::kDeclinationDay] = delta[1];
    s.AstroInput[in::kRightAscensionDayAfter] = alpha[2];
    s.AstroInput[in::kDeclinationDayAfter] = delta[2];
    s.AstroInput[in::kRiseAltitude] = h0;
    s.AstroInput[in::kHoursToUniversal] = loc.ZoneHours + 24 * loc.DstDays;
}

RiseTransitDay PrepareRiseTransitDay(EngineState& s) {
    namespace in = RiseTransitSetInput;
    RiseTransitDay r;
    const double d0 = s.AstroJD;
    r.lon = s.AstroInput[in::kLongitude] * DegToRad;
    const double phi = s.AstroInput[in::kLatitude] * DegToRad;
    r.a1 = s.AstroInput[in::kRightAscensionDayBefore];
    r.d1 = s.AstroInput[in::kDeclinationDayBefore];
    r.a2 = s.AstroInput[in::kRightAscensionDay];
    r.d2 = s.AstroInput[in::kDeclinationDay];
    r.a3 = s.AstroInput[in::kRightAscensionDayAfter];
    r.d3 = s.AstroInput[in::kDeclinationDayAfter];
    r.dz = s.AstroInput[in::kHoursToUniversal] / 24;
    r.deltaT = DeltaT(d0);
    r.theta0 = SiderealTime(s, d0) * 15 * DegToRad;

    // Right ascension across 0 h.
    if (r.a1 > r.a2) r.a1 -= TwoPi;
    if (r.a2 > r.a3) r.a3 += TwoPi;

    SinCos(phi, r.sinPhi, r.cosPhi);
    SinCos(r.d2, r.sinD2, r.cosD2);

    // The transit does not depend on h0.
    double m = IntoWindow((r.a2 + r.lon - r.theta0) / TwoPi, r.dz);
    r.firstTransit = m;
    double x = 0;
    for (int pass = 0; pass < kPasses; ++pass) {
        m = IntoWindow(m, r.dz);
        for (int k = 0; k < kMaxEvaluations; ++k) {
            const double theta = Modulo(r.theta0 + kSiderealRate * m, TwoPi);
            const double n = m + r.deltaT / 86400;
            const double alpha = Interpolate3(r.a1, r.a2, r.a3, n);
            double h = theta - r.lon - alpha;
            if (h < -Pi) h += TwoPi;
            if (h > Pi) h -= TwoPi;
            const double dm = -h / TwoPi;
            m += dm;
            if (std::fabs(dm) < kTolerance) break;
        }
        x = m - r.dz;
    }
    r.transit = m;
    r.transitInDay = !(x < 0 || x > 1);
    // The altitude with the body's place at the transit itself.
    r.transitAlt = 1;
    if (r.transitInDay) {
        const double n0 = r.deltaT / 86400;
        const double theta = Modulo(r.theta0 + kSiderealRate * m, TwoPi);
        const double alpha = Interpolate3(r.a1, r.a2, r.a3, m + n0);
        double sinDelta, cosDelta;
        SinCos(Interpolate3(r.d1, r.d2, r.d3, m + n0), sinDelta, cosDelta);
        r.transitAlt =
            ArcSin(r.sinPhi * sinDelta + r.cosPhi * cosDelta * std::cos(theta - r.lon - alpha));
    }

    // The day's ends and the turning point of the declination, whose
    // declinations decide whether a day grazes h0.
    const Sky sky = SkyOf(r, 0);
    r.first = sky.PlaceAt(r.dz);
    r.last = sky.PlaceAt(r.dz + 1);
    const double a = r.d2 - r.d1, b = r.d3 - r.d2;
    r.turnInDay = false;
    if (b != a) {
        const double mt = -(a + b) / (2 * (b - a)) - r.deltaT / 86400;
        if (mt > r.dz && mt < r.dz + 1) {
            r.turnInDay = true;
            r.turn = sky.PlaceAt(mt);
        }
    }
    return r;
}

void RiseTransitSetAt(EngineState& s, const RiseTransitDay& day, double h0) {
    const double dz = day.dz, lon = day.lon, theta0 = day.theta0, deltaT = day.deltaT;
    const double a1 = day.a1, a2 = day.a2, a3 = day.a3, d1 = day.d1, d2 = day.d2, d3 = day.d3;
    const double sinPhi = day.sinPhi, cosPhi = day.cosPhi;
    double sinAlt0, cosAlt0;
    SinCos(h0, sinAlt0, cosAlt0);
    const double cosH0 = (sinAlt0 - sinPhi * day.sinD2) / (cosPhi * day.cosD2);

    double m[3];
    m[0] = day.transit;
    int status;
    double halfArc = 0;
    if (std::fabs(cosH0) <= 1) {
        halfArc = Modulo(ArcCos(cosH0), Pi) / TwoPi;
        status = 0;
    } else {
        status = cosH0 < -1 ? 1 : -1;
    }
    FirstRiseAndSet(status, day.firstTransit, halfArc, m[1], m[2]);

    int flag[3] = {day.transitInDay ? 0 : 2, 2, 2};
    // Whether a refined rise or set cannot be trusted: its steps did not
    // settle, or the body was sinking at a rise or climbing at a set.
    bool doubtful = false;
    for (int e = 1; e < 3 && status == 0; ++e) {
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
                const double delta = Interpolate3(d1, d2, d3, n);
                double sinDelta, cosDelta, sinH, cosH;
                SinCos(delta, sinDelta, cosDelta);
                SinCos(h, sinH, cosH);
                const double sinAlt = sinPhi * sinDelta + cosPhi * cosDelta * cosH;
                const double alt = ArcSin(sinAlt);
                // cos h of the altitude's derivative, as the square root
                // of 1 - sin^2 h (the altitude lies within +-90 degrees).
                const double cosSquared = 1 - sinAlt * sinAlt;
                const double cosAlt = std::sqrt(cosSquared > 0 ? cosSquared : 0.0);
                const double denom = TwoPi * cosDelta * cosPhi * sinH;
                // A vanishing denominator (a pole, or the body exactly on
                // the meridian) gives no usable step; keep the estimate.
                if (denom == 0) break;
                const double dm = (alt - h0) * cosAlt / denom;
                m[e] += dm;
                if (std::fabs(dm) < kTolerance) {
                    settled = true;
                    break;
                }
            }
            x = m[e] - dz;
        }
        // East of the meridian (H < 0) the body climbs, west of it it sinks.
        if (!settled || (e == 1) != (lastH < 0)) doubtful = true;
        if (x < 0 || x > 1) continue;
        flag[e] = 0;
    }
    if (flag[1] == 0 && flag[2] == 0 && std::fabs(m[1] - m[2]) < kTolerance) doubtful = true;

    const Sky sky = SkyOf(day, sinAlt0);
    const Instant first = For(day.first, sinAlt0), last = For(day.last, sinAlt0);
    if (!doubtful && status == 0) {
        // The rises less the sets inside the day equal the change of side
        // of h0 from the day's beginning to its end. A count that does not
        // add up means the refinement settled on a neighbouring day's event
        // where the day has its own, or the day has two of a kind.
        const int change = (last.excess > 0) - (first.excess > 0);
        doubtful = (flag[1] == 0) - (flag[2] == 0) != change;
    }
    if (doubtful || Grazes(status, first, last, day.turnInDay, For(day.turn, sinAlt0))) {
        // The day's rise and set are the crossings the altitude makes inside
        // the local day. A missing event keeps the search's value with the
        // flag 2; on a day without crossings both take the first estimates
        // of the status found, as the search gives them.
        const Scan scan = ScanDay(sky, dz);
        if (scan.status != 0) FirstRiseAndSet(scan.status, day.firstTransit, 0, m[1], m[2]);
        status = scan.status;
        flag[1] = scan.hasRise ? 0 : 2;
        flag[2] = scan.hasSet ? 0 : 2;
        if (scan.hasRise) m[1] = scan.rise;
        if (scan.hasSet) m[2] = scan.set;
    }

    // Each azimuth with the body's place at the event's own instant: the
    // Moon's declination moves up to 6 degrees a day. Events outside the day
    // keep the stand-in 1. The azimuth is counted from the north at altitude
    // h0, east of the meridian at a rise and west of it at a set.
    const double n0 = deltaT / 86400;
    const auto azimuthAt = [&](double at) {
        const double sinDelta = std::sin(Interpolate3(d1, d2, d3, at + n0));
        return ArcCos((sinDelta - sinPhi * sinAlt0) / (cosPhi * cosAlt0));
    };
    double riseAz = 1, setAz = 1;
    if (flag[1] == 0) riseAz = azimuthAt(m[1]);
    if (flag[2] == 0) setAz = TwoPi - azimuthAt(m[2]);

    namespace out = RiseTransitSetResult;
    s.AstroResult[out::kTransit] = 24 * m[0];
    s.AstroResult[out::kRise] = 24 * m[1];
    s.AstroResult[out::kSet] = 24 * m[2];
    s.AstroResult[out::kTransitAltitude] = day.transitAlt;
    s.AstroResult[out::kRiseAzimuth] = riseAz;
    s.AstroResult[out::kSetAzimuth] = setAz;
    s.AstroResult[out::kTransitFlag] = flag[0];
    s.AstroResult[out::kRiseFlag] = flag[1];
    s.AstroResult[out::kSetFlag] = flag[2];
    s.RiseSetFlag = static_cast<int16_t>(status);
}

void RiseTransitSet(EngineState& s) {
    RiseTransitSetAt(s, PrepareRiseTransitDay(s), s.AstroInput[RiseTransitSetInput::kRiseAltitude]);
}

}  // namespace astro
