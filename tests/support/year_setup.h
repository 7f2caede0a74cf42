#pragma once
// The records of one shown year, set up as the calendar core's month set-up
// does before it calls YearEvents: YearStartJD, YearLength and empty records.

#include "astronomy/engine_state.h"
#include "astronomy/year_model.h"

namespace testsupport {

// Julian Day of 0 h on a Gregorian calendar date.
inline double CivilJD(int year, int month, int day) {
    const int y = month <= 2 ? year - 1 : year;
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    const int doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097.0 + doe - 719468 + 2440587.5;
}

inline bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// A location state that holds only the offsets the event series read.
inline astro::LocationState ZoneOffsets(double zoneDays, double dstDays = 0) {
    astro::LocationState loc;
    loc.ZoneDays = zoneDays;
    loc.DstDays = dstDays;
    return loc;
}

// The year's model re-created empty, as the month set-up leaves it before
// the year's events are marked.
inline void SetUpYear(astro::YearModel& model, int year) {
    model.YearStartJD = CivilJD(year, 1, 1);
    model.YearLength = static_cast<int16_t>((IsLeapYear(year) ? 366 : 365) + 1);
    model.ResetDays();
}

}  // namespace testsupport
