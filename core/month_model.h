#pragma once
// The month and year model: the shown month's place in the 37-cell grid and
// the year's per-day records with their events, ratings and holidays.

#include <QString>

#include "core/calendar_state.h"
#include "core/month_navigation.h"

namespace core {

// Whether month holds a set-up of the year: its records, first day and
// length are those of that year.
bool HoldsYear(const MonthModel& month, int year);

// Days of a month 1..12 with February as 28; callers add the leap day.
int16_t DaysInMonth(int month);

// month.LeapYear from calYear by the Gregorian rule.
void SetLeapYear(MonthModel& month, int calYear);

// Sets up the model for selection.CalYear and CalMonth: MonthDays, FirstCell,
// PrevMonthLength, YearLength, YearStartJD, MonthFirstDOY, MonthJD, fresh
// empty YearDays, the system zone's daylight shift and change days of the
// year with the daylight offset DstDays that DstChoice gives in it, then the
// year's events and ratings (YearEvents) and the holidays (MarkHolidays). The
// whole year is rebuilt whatever the month.
void SetupMonth(CalendarState& state);

// "Jan" .. "Dec" for 1..12.
QString MonthAbbrev(int month);

// A 12-hour time text cut before its "M" ("06:12 AM" gives "06:12 A"); a
// placeholder beginning with "****" is returned as it is, as is a text
// without an "M".
QString TrimAmPm(const QString& text);

}  // namespace core
