#pragma once
// Daylight-saving time from the system's time-zone rules: the shift and the
// days of a year on which the zone enters and leaves it, and the one rule
// that turns them into the daylight offset DstDays of a date.

#include <QTimeZone>

#include "core/calendar_state.h"

namespace core {

// The zone's daylight-saving time in one year. The part of the year with the
// larger UTC offset is daylight time, whatever sign the zone data gives its
// daylight offset (Europe/Dublin calls its winter the daylight time).
struct DaylightYear {
    // Minus the difference of the two offsets in minutes (-60 for the usual
    // hour); 0 when the zone keeps one offset all year.
    int biasMinutes = 0;
    // Days of year (1 = 1 January, on the zone's own clock) of the change
    // into the larger offset and of the change back; 0 for a change the year
    // does not have. In the southern hemisphere the end comes first.
    int startDoy = 0;
    int endDoy = 0;
};
DaylightYear DaylightYearOf(const QTimeZone& zone, int year);

// Which dates the daylight offset shifts.
enum class DaylightRule {
    kStandardTime,  // standard time chosen: none
    kDaylightTime,  // daylight-saving time chosen: every date of the year alike
    // The year database, whatever the choice: the dates from the start day up
    // to the day before the end day; when the end comes first (southern
    // hemisphere), from 1 January up to the day before the end and from the
    // start day to 31 December; none in a year without changes.
    kChangeDays,
};

// The rule of a Time Formats choice: 0 daylight-saving time, 1 standard time.
DaylightRule RuleOfChoice(int dstChoice);

// DstDays, the daylight offset in days (-1/24 for the usual hour), of day of
// year doy of the year that month holds, from its bias and change days
// (DstBiasMinutes, DstStartDOY, DstEndDOY). doy matters only to kChangeDays.
double DaylightShiftDays(const MonthModel& month, DaylightRule rule, int doy = 0);

}  // namespace core
