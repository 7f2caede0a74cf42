#pragma once
// The engine's time axis: the 0 h before an instant, Greenwich mean sidereal
// time, and the date-and-time text of a local Julian Day.

#include <string>

#include "astronomy/engine_state.h"

namespace astro {

// Julian Day of the 0 h at or before jd (a value ending in .5); sets
// s.DayFraction to the fraction of the day elapsed since then.
double MidnightJD(EngineState& s, double jd);

// Greenwich mean sidereal time of the instant jd, hours in [0, 24). The caller
// passes universal time; no time scale is converted here.
double SiderealTime(EngineState& s, double jd);

// "mm/dd/yyyy hh:nn:ss" (month first) or "dd/mm/yyyy hh:nn:ss", with the
// system's date separator for "/". Days are counted by floor and seconds cut,
// so the date is never a day ahead. Empty when the date cannot be written.
std::string JulianToDateText(const LocationState& loc, double jd);

}  // namespace astro
