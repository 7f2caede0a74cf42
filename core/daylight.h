#pragma once
// Daylight-saving time from the system's time-zone rules: the shift in
// minutes and the days of a year on which the zone enters and leaves it.

#include <QTimeZone>

namespace core {

// Minus the daylight shift of the zone in minutes (-60 for the usual hour),
// from its first change into daylight time in the year; 0 when the zone
// keeps no daylight time that year.
int DaylightBiasMinutes(const QTimeZone& zone, int year);

// The days of year (1 = 1 January, local to the zone) on which the zone
// enters and leaves daylight time in the year; 0 for a change the year does
// not have. In the southern hemisphere the end comes before the start.
struct DaylightChangeDays {
    int startDoy = 0;
    int endDoy = 0;
};
DaylightChangeDays DaylightChangeDaysOf(const QTimeZone& zone, int year);

// Whether daylight time applies on day of year doy, given the change days:
// from the start day up to the day before the end day; when the end comes
// first, from 1 January up to the day before the end and from the start day
// to 31 December; never in a year without changes.
bool IsDaylightDay(const DaylightChangeDays& days, int doy);

}  // namespace core
