#pragma once
// Inputs shared by the engine's benchmarks: dates spread over the calendar's
// years and one place.

#include <vector>

#include "astronomy/engine_state.h"

namespace benchsupport {

inline constexpr double kFirstJd = 2415020.5;  // 1900 January 1, 0 h
inline constexpr double kLastJd = 2634166.5;   // 2500 January 1, 0 h

// 4096 local dates at 0 h, stepping 53 days (an odd number of days and no
// whole number of lunations), so that the dates visit every season, every
// phase and the whole range.
inline std::vector<double> Dates() {
    std::vector<double> jd;
    double d = kFirstJd;
    for (int i = 0; i < 4096; ++i) {
        jd.push_back(d);
        d += 53;
        if (d > kLastJd) d -= kLastJd - kFirstJd;
    }
    return jd;
}

// New York under standard time.
inline astro::LocationState NewYork() {
    astro::LocationState loc;
    loc.CurLong = 74.006;
    loc.CurLat = 40.7128;
    loc.ZoneHours = 5;
    loc.ZoneDays = 5.0 / 24;
    return loc;
}

}  // namespace benchsupport
