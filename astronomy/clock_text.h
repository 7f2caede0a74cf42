#pragma once
// The one formatter of times of day and durations of the whole program.

#include <cstdint>
#include <string>

#include "astronomy/engine_state.h"

namespace astro {

// What a time text is of, by the routine's mode numbers: a time of day, on
// the 12-hour clock when loc.AMPM is on, or a duration, never on it.
enum class TimeMode : int16_t { kTimeOfDay = 0, kDuration = 3 };

// Decimal hours as "hh:mm": whole hours and cut minutes, each with at least
// two digits. With loc.AMPM on and a time of day, the 12-hour clock with
// " AM"/" PM" (hours of 24 and more are taken less whole days first). A value
// whose minutes are whole up to rounding error shows that minute; a negative
// value shows "-" before the text of its absolute value.
std::string TimeText(const LocationState& loc, TimeMode mode, double hours);

}  // namespace astro
