#pragma once
// The one formatter of times of day and durations of the whole program.

#include <string>

#include "astronomy/engine_state.h"

namespace astro {

inline constexpr int kTimeOfDay = 0;  // mode for a time of day
inline constexpr int kDuration = 3;   // mode for a duration: never 12-hour

// Decimal hours as "hh:mm": whole hours and cut minutes, each with at least
// two digits. With loc.AMPM on and a time of day, the 12-hour clock with
// " AM"/" PM" (hours of 24 and more are taken less whole days first). A value
// whose minutes are whole up to rounding error shows that minute; a negative
// value shows "-" before the text of its absolute value.
std::string TimeText(const LocationState& loc, int mode, double hours);

}  // namespace astro
