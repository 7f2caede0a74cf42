#pragma once
// What the day cells, the hour bar and the clock decide on the main window:
// the date a cell stands for, the day line of a hovered day, the hour bar's
// time as the engine reads it, the minute the clock puts the hour bar at,
// and the memory of the date last hovered. Plain functions, so tests call
// them without a window.

#include <QDateTime>
#include <optional>
#include <string>

namespace ui {

// The hour bar's value at noon, in minutes after local midnight.
inline constexpr int kHourBarNoon = 720;

// Day of year of the date in day cell `cell` of a month whose first day is
// day monthFirstDoy of the year.
int CellDOY(int monthFirstDoy, int cell, int firstCell);

// The day line of a hovered day: "Day N  M days remain", where yearLength is
// the days of the year plus one, so 31 December shows 0 days remain.
std::string DayLineText(int doy, int yearLength);

// The day line of the day that day cell `cell` shows in a month whose day 1
// lies in cell firstCell; empty for a cell of the month before or after,
// which takes no hover.
std::string CellDayLineText(int cell, int firstCell, int monthDays, int monthFirstDoy,
                            int yearLength);

// The hour bar's time as a day fraction shifted by the time zone, for the
// bar's minutes after local midnight: minutes / 1440 + zoneDays, under
// daylight and standard time alike (the engine adds the daylight shift).
double HourBarUT(int minutes, double zoneDays);

// The hour bar's value the clock sets: when the selected date (calYear,
// calMonth, selectedDay) is today, now's minute of the day, the seconds
// dropped; empty otherwise.
std::optional<int> ClockHourBarValue(const QDateTime& now, int calYear, int calMonth,
                                     int selectedDay);

// The date last hovered over a day cell. It starts empty and outlives the
// month refreshes, so coming back to a month and hovering first over the
// date hovered last recomputes nothing.
class HoverMemory {
  public:
    // Remembers the date; true when it differs from the one remembered.
    bool NewDate(int year, int month, int day);

  private:
    bool any_ = false;
    int year_ = 0, month_ = 0, day_ = 0;
};

}  // namespace ui
