#pragma once
// The Sun's figures of one local day at the current location.

#include "astronomy/engine_state.h"

namespace astro {

// Sunrise, transit, sunset and the three twilights of the local date whose
// 0 h is jd, into s.SunTimes (local clock hours; row 0 also the rise and set
// azimuths and the transit altitude).
void SunRiseSetTwilight(EngineState& s, const LocationState& loc, double jd);

// SunRiseSetTwilight, then s.SunriseText, s.SunsetText and s.DayLength.
void SunDayFigures(EngineState& s, const LocationState& loc, double jd);

}  // namespace astro
