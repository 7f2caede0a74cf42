#pragma once
// Moving through the calendar's months: the range of years it shows, the
// month steps with their year wrap, the date of a day cell and the length of
// the month before the shown one.

#include <QDate>

#include "core/calendar_state.h"

namespace core {

// The calendar shows the years 1900 to 2500; past December 2500 it wraps to
// January 1900 and back.
inline constexpr int kFirstYear = 1900;
inline constexpr int kLastYear = 2500;

// The month that the start and the Now button show for today: today's
// month; January 1900 for a date before the calendar's years, today's month
// of 2500 for one after them.
void SelectMonthOfToday(Selection& sel, const QDate& today);

// The month after, or before, the shown one, the year changed on the step
// from December to January (or back) and wrapped at the ends of the range.
// True when the year changed.
bool StepMonthForward(Selection& sel);
bool StepMonthBack(Selection& sel);

// Local 0 h (Julian Day) of the date in day cell `cell` of the shown month;
// cells before the 1st give the days of the month before.
double CellJulianDay(const MonthModel& month, int calMonth, int cell);

// The selected day's Julian Day from the selected cell: SelJD.
void SetSelectedJulianDay(CalendarState& state);

// Days of a month of a year by the Gregorian rule.
int MonthLength(int year, int month);

// Days of the month before (year, month): December 2500 before January 1900.
int PreviousMonthLength(int year, int month);

}  // namespace core
