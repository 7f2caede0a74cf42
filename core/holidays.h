#pragma once
// The holidays and observances marked on the year's day records, and the
// year's daylight-saving change days.

#include <QDate>

#include "core/calendar_state.h"

namespace core {

// Gregorian Easter Sunday of the year, by Gauss's method with its two
// exceptions (26 April becomes 19 April, and 25 April 18 April).
QDate EasterSunday(int year);

// Appends the 28 holiday texts of calYear to the records of month.Year (fresh
// for that year, after the year's events) and sets their Holiday flag; the
// two daylight-saving texts go on the change days DstStartDOY and DstEndDOY
// that the month set-up took from the zone's rules for the year. A year in
// which the zone keeps no daylight time gets neither change text.
void MarkHolidays(MonthModel& month, int calYear);

}  // namespace core
