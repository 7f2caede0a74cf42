#pragma once
// The day ratings (0..4) and moon ages of the shown year, from the phases,
// perigees and declination extremes marked on its records.

#include <cstdint>
#include <span>

#include "astronomy/engine_state.h"
#include "astronomy/year_model.h"

namespace astro {

// A lunar event whose local instant lies outside the records that YearEvents
// marks (before 0 h on 1 January, or after 0 h on 1 January of the next
// year). Such events still rate the days of the year near its edges, and the
// last new Moon of the year before starts the moon-age count. Day is numbered
// as YearDays numbers the days: 0 is 31 December of the year before, -1 the
// 30th, YearLength is 1 January of the next year, YearLength + 1 the 2nd.
// One of the three codes is set, with the meaning of the DayRecord fields.
struct EdgeEvent {
    int Day = 0;
    int16_t Phase = 0;
    int16_t ApsisType = 0;
    int16_t DeclType = 0;
};

// Rates the days 1..YearLength of `year` (the year's days and 1 January of
// the next year) from the marks on their records and the events `edges`
// just outside the year, as if all were one series of days:
// - the new-Moon pattern 2, 4, 4, 4, 4, 2, 2 and the full-Moon pattern
//   2, 2, 4, 4, 3, 2, 2 on the days d - 2 .. d + 4 of each new and full Moon,
//   assigned in order of days;
// - then one step up (to 4 at most) on the day of each perigee and on the
//   days before and after it, which get ApsisType -1; and likewise around
//   each declination extreme towards the observer's hemisphere (northern
//   while loc.SouthernHemisphere is 0, southern while it is -1).
// MoonAge is the number of whole days since the last new Moon on or before
// the day (0 on a new-Moon day). Without a new Moon in `edges` before the
// year, the days before the year's first new Moon count back from it: 29 on
// the day before, each earlier day one less, down to 0.
// Ratings raise what the records hold, so the records must be fresh.
void RateDays(const LocationState& loc, YearModel& year, std::span<const EdgeEvent> edges = {});

}  // namespace astro
