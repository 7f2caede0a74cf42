#include "astronomy/moon_day.h"

#include <cmath>

#include "astronomy/clock_text.h"
#include "astronomy/moon.h"
#include "astronomy/rise_set.h"
#include "astronomy/time_scales.h"
#include "astronomy/toolkit.h"
#include "astronomy/transforms.h"

namespace astro {

namespace {

// Altitude of the Moon's centre at rise and set: 0.7275 of the horizontal
// parallax less 0.57 degrees of refraction and semidiameter, radians.
constexpr double kMoonRiseRefraction = 0.0099483767363676683;

constexpr const char* kNoMinor = "*******";

// MoonRiseTransitSet. Of the three places only the right ascensions and
// declinations and the day's parallax are read, so the first two need no more
// than MoonApparentPlace: everything else MoonPosition writes is written
// again by the third. fullLastPlace false makes the third one lean as well,
// for a caller that runs a full MoonPosition before anyone reads the rest.
void MoonRiseTransitSetOf(EngineState& s, const LocationState& loc, double jd, bool fullLastPlace) {
    const double d = MidnightJD(s, jd);
    // Apparent places at 0 h of the day before, the day and the day after,
    // the Julian Days taken as dynamical time.
    double alpha[3], delta[3], parallax = 0;
    for (int i = 0; i < 3; ++i) {
        s.AstroJD = d + i - 1;
        if (i == 2 && fullLastPlace) {
            MoonPosition(s, s.AstroJD);
            alpha[i] = s.AstroResult[MoonPositionResult::kRightAscension];
            delta[i] = s.AstroResult[MoonPositionResult::kDeclination];
        } else {
            const MoonPlace p = MoonApparentPlace(s, s.AstroJD, i == 1);
            alpha[i] = p.alpha;
            delta[i] = p.delta;
            if (i == 1) parallax = MoonParallax(p.distanceKm);
        }
    }

    SetRiseTransitInput(s, loc, d, alpha, delta, 0.7275 * parallax - kMoonRiseRefraction);
    RiseTransitSet(s);

    // Hours after 0 h UT into local clock hours.
    const double toLocal = 24 * (loc.ZoneDays + loc.DstDays);
    namespace out = RiseTransitSetResult;
    MoonEventsRecord& ev = s.MoonEvents;
    ev.Rise = Modulo(s.AstroResult[out::kRise] - toLocal, 24);
    ev.Transit = Modulo(s.AstroResult[out::kTransit] - toLocal, 24);
    ev.Set = Modulo(s.AstroResult[out::kSet] - toLocal, 24);
    ev.RiseAzimuth = s.AstroResult[out::kRiseAzimuth];
    ev.TransitAltitude = s.AstroResult[out::kTransitAltitude];
    ev.SetAzimuth = s.AstroResult[out::kSetAzimuth];
    ev.RiseFlag = static_cast<int16_t>(s.AstroResult[out::kRiseFlag]);
    ev.TransitFlag = static_cast<int16_t>(s.AstroResult[out::kTransitFlag]);
    ev.SetFlag = static_cast<int16_t>(s.AstroResult[out::kSetFlag]);
    ev.NoRiseSet = s.RiseSetFlag;
}

}  // namespace

void MoonRiseTransitSet(EngineState& s, const LocationState& loc, double jd) {
    MoonRiseTransitSetOf(s, loc, jd, true);
}

double EstimatedTransit(double dayTransit, double tMinus, double tPlus) {
    const double t0 = dayTransit >= 12 ? dayTransit : tMinus;
    return ((tPlus + 24) - tMinus) / 2 + t0;
}

void SolunarPeriods(EngineState& s, const LocationState& loc, double t, bool estimated) {
    const double major2 = t > kHalfLunarDay ? t - kHalfLunarDay : t + kHalfLunarDay;
    const std::string transitText = TimeText(loc, TimeMode::kTimeOfDay, t);
    s.Major1Text = estimated ? "*" + transitText + "*" : transitText;
    s.Major1Hours = t;
    s.Major2Hours = Modulo(major2, 24);
    s.Major2Text = TimeText(loc, TimeMode::kTimeOfDay, s.Major2Hours);

    double minor1, minor2;
    if (t < kQuarterLunarDay) {
        minor1 = t + kQuarterLunarDay;
        minor2 = t + kThreeQuarterLunarDay;
    } else if (t < kThreeQuarterLunarDay) {
        minor1 = t - kQuarterLunarDay;
        minor2 = t + kQuarterLunarDay;
    } else {
        minor1 = t - kThreeQuarterLunarDay;
        minor2 = t - kQuarterLunarDay;
    }
    // A minor after midnight belongs to the next day and is dropped, not
    // folded back into this one.
    const auto setMinor = [&](double hours, double& out, std::string& text) {
        if (hours >= 24) {
            out = -1;
            text = kNoMinor;
        } else {
            out = hours;
            text = TimeText(loc, TimeMode::kTimeOfDay, hours);
        }
    };
    setMinor(minor2, s.Minor2Hours, s.Minor2Text);
    setMinor(minor1, s.Minor1Hours, s.Minor1Text);
}

int16_t IllumPercent(double k) {
    return static_cast<int16_t>(RoundHalfEven(100 * k));
}

int16_t WaxingFlag(double chi) {
    return chi > Pi ? 1 : 0;
}

void MoonDayFigures(EngineState& s, const LocationState& loc, double hourBarUT, double jd) {
    // The MoonPosition at the hour-bar time below writes everything a full
    // last place would.
    MoonRiseTransitSetOf(s, loc, jd, false);
    s.MoonTransitAlt = s.MoonEvents.TransitAltitude;
    s.MoonSetAz = s.MoonEvents.SetAzimuth;
    s.MoonRiseAz = s.MoonEvents.RiseAzimuth;

    // About once a lunation the day has no transit: estimate one from the
    // neighbouring days' and put the day's own record back afterwards.
    const bool onDay = s.MoonEvents.TransitFlag == 0;
    double t = s.MoonEvents.Transit;
    if (!onDay) {
        const MoonEventsRecord day = s.MoonEvents;
        MoonRiseTransitSetOf(s, loc, jd - 1, false);
        const double tMinus = s.MoonEvents.Transit;
        MoonRiseTransitSetOf(s, loc, jd + 1, false);
        const double tPlus = s.MoonEvents.Transit;
        t = EstimatedTransit(day.Transit, tMinus, tPlus);
        s.MoonEvents = day;
    }
    SolunarPeriods(s, loc, t, !onDay);

    // Illumination and waxing at the hour-bar time, universal time.
    const double jdHourBarUt = jd + hourBarUT + loc.DstDays;
    s.AstroJD = jdHourBarUt;
    MoonPosition(s, s.AstroJD);
    namespace moonOut = MoonPositionResult;
    const double k = s.AstroResult[moonOut::kIlluminatedFraction];
    const double chi = s.AstroResult[moonOut::kBrightLimbAngle];
    s.MoonWaxing = WaxingFlag(chi);
    s.MoonIllumPercent = IllumPercent(k);

    // Azimuth and altitude of the same instant, handed over in zone time.
    namespace horizontalOut = HorizontalPositionResult;
    SetHorizontalInput(s, loc, s.AstroResult[moonOut::kRightAscension],
                       s.AstroResult[moonOut::kDeclination]);
    s.AstroJD = jd + hourBarUT - loc.ZoneDays + loc.DstDays;
    HorizontalPosition(s, loc);
    s.AzAlt[2][1] = s.AstroResult[horizontalOut::kAzimuth];
    s.AzAlt[2][2] = s.AstroResult[horizontalOut::kAltitude];

    // The parallactic angle reads the same input slots.
    s.AstroJD = jdHourBarUt;
    MoonParallacticAngle(s);
    s.MoonParAngle = s.AstroParAngle;
}

}  // namespace astro
