#pragma once
// How the windows show the events of a day: the mark of a rise, set or
// transit that does not happen on the day, and the clock text of an event
// instant, one for every window that shows when an event of the day happens
// (a phase, a perigee or apogee, a declination extreme, an equinox or
// solstice), so that one event reads the same wherever it is shown.

#include <QString>
#include <cstdint>

#include "astronomy/engine_state.h"

namespace ui {

// The engine's in-day flag of a rise, transit or set that falls on the day;
// one that does not (flag 2) keeps a time that is not this day's.
inline constexpr int16_t kOnTheDay = 0;

// What a window shows for the time of an event that does not fall on the
// day, in place of the value the engine keeps for it.
inline constexpr char kNotOnTheDay[] = "*****";

// The local time of day of a local Julian Day written as the program writes
// its times of day (TimeText): whole hours and cut minutes, "hh:mm", with
// " AM"/" PM" on the 12-hour clock. The seconds are dropped, never rounded,
// so 14:29:59.7 is "02:29 PM".
QString EventClockText(const astro::LocationState& loc, double localJd);

}  // namespace ui
