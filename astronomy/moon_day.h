#pragma once
// The Moon's figures of one local day at the current location, and the
// solunar periods.

#include <cstdint>

#include "astronomy/engine_state.h"

namespace astro {

// Half, quarter and three quarters of a lunar day of 24.8332 hours.
inline constexpr double kHalfLunarDay = 12.4166;
inline constexpr double kQuarterLunarDay = 6.2083;
inline constexpr double kThreeQuarterLunarDay = 18.6249;

// Moonrise, transit and moonset of the local date whose 0 h is jd, with their
// in-day flags, into s.MoonEvents.
void MoonRiseTransitSet(EngineState& s, const LocationState& loc, double jd);

// MoonRiseTransitSet, the major and minor periods with their texts, and at
// the hour-bar time the illuminated percentage, waxing, azimuth, altitude and
// parallactic angle of the Moon. hourBarUT is the hour bar's time as a day
// fraction shifted to universal time without the daylight hour (minutes / 1440
// + ZoneDays): the instant is jd + hourBarUT + DstDays, universal time.
void MoonDayFigures(EngineState& s, const LocationState& loc, double hourBarUT, double jd);

// The transit estimated for a day without one, local hours from the day's
// 0 h: half the spacing of the neighbouring days' transits tMinus and tPlus
// beyond 24 hours, added to the transit just before the day. dayTransit is the
// day's own record's transit, the one the computation settled on outside the
// day: late in the evening when it is the previous day's, early in the morning
// when it is the next day's, which then gives way to tMinus.
double EstimatedTransit(double dayTransit, double tMinus, double tPlus);

// The centres of the major and minor periods from the transit t (local hours),
// into s.Major1Hours .. s.Minor2Hours and their texts; estimated marks a
// transit that is not on the day. A minor falling after the end of the day is
// -1, shown as "*******".
void SolunarPeriods(EngineState& s, const LocationState& loc, double t, bool estimated);

// The illuminated percentage of a fraction k: the nearest whole number to
// 100 k, a half going to the even one.
int16_t IllumPercent(double k);

// 1 while the Moon waxes, its bright limb towards the west (position angle
// chi above Pi), else 0.
int16_t WaxingFlag(double chi);

}  // namespace astro
