/*
 * Does the date and minute arithmetic behind the day cells and the hour bar; the only thing kept
 * between calls is the hovered date in HoverMemory.
 */
#include "calendar_ui/day_selection.h"

#include <algorithm>

#include "core/month_model.h"

namespace ui {

int CellDOY(int monthFirstDoy, int cell, int firstCell) {
    return monthFirstDoy + cell - firstCell;
}

std::string DayLineText(int doy, int yearLength) {
    return "Day " + std::to_string(doy) + "  " + std::to_string(yearLength - doy - 1) +
           " days remain";
}

std::string CellDayLineText(int cell, int firstCell, int monthDays, int monthFirstDoy,
                            int yearLength) {
    // With firstCell 3 and 30 days, cells 3 to 32 belong to the month and cell 33 gives the empty
    // text.
    if (cell < firstCell || cell >= firstCell + monthDays) return {};
    return DayLineText(CellDOY(monthFirstDoy, cell, firstCell), yearLength);
}

double HourBarUT(int minutes, double zoneDays) {
    return minutes / 1440.0 + zoneDays;
}

std::optional<int> ClockHourBarValue(const QDateTime& now, int calYear, int calMonth,
                                     int selectedDay) {
    const QDate today = now.date();
    if (today.year() != calYear || today.month() != calMonth || today.day() != selectedDay)
        return std::nullopt;
    return now.time().hour() * 60 + now.time().minute();
}

bool HoverMemory::NewDate(int year, int month, int day) {
    // any_ makes the first date count as new, whatever the initial zeros say.
    if (any_ && year == year_ && month == month_ && day == day_) return false;
    any_ = true;
    year_ = year;
    month_ = month;
    day_ = day;
    return true;
}

}  // namespace ui
