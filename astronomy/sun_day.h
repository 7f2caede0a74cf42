#pragma once
// The Sun's figures of one local day at the current location.

#include "astronomy/engine_state.h"

namespace astro {

// Sunrise, transit, sunset and the three twilights of the local date whose
// 0 h is jd, into s.SunTimes (local clock hours; row 0 also the rise and set
// azimuths and the transit altitude), with each row's search status in
// s.SunTimesStatus and its in-day flags in s.SunTimesInDay. A row whose
// altitude the Sun does not cross holds the search's unrefined values: begin
// and end at one instant, and in row 0 azimuths of 1.
void SunRiseSetTwilight(EngineState& s, const LocationState& loc, double jd);

// SunRiseSetTwilight, then s.SunriseText, s.SunsetText and s.DayLength, the
// hours of daylight: sunset less sunrise, plus 24 when the sunset falls
// earlier on the clock; 24 when the Sun stays above the horizon all day, 0
// when it stays below.
void SunDayFigures(EngineState& s, const LocationState& loc, double jd);

}  // namespace astro
