#include "calendar_ui/day_selection.h"

#include <algorithm>

#include "core/month_model.h"

namespace ui {

double CellJD(double monthJD, int cell, int firstCell) {
    return monthJD + (cell - firstCell);
}

int CellDOY(int monthFirstDoy, int cell, int firstCell) {
    return monthFirstDoy + cell - firstCell;
}

std::string DayLineText(int doy, int yearLength) {
    return "Day " + std::to_string(doy) + "  " + std::to_string(yearLength - doy - 1) +
           " days remain";
}

std::optional<double> HourBarUT(int minutes, int dstChoice, double zoneDays, int zoneHours) {
    if (dstChoice == 0 || dstChoice == 1) return minutes / 1440.0 + zoneDays;
    if (dstChoice == 2) return minutes / 1440.0 - zoneHours / 24.0;
    return std::nullopt;
}

std::optional<int> ClockHourBarValue(const QDateTime& now, int calYear, int calMonth,
                                     int selectedDay) {
    const QDate today = now.date();
    if (today.year() != calYear || today.month() != calMonth || today.day() != selectedDay)
        return std::nullopt;
    return now.time().hour() * 60 + now.time().minute();
}

ShownMonth MonthOfToday(const QDate& today) {
    if (today.year() < core::kFirstCalendarYear) return {core::kFirstCalendarYear, 1};
    return {std::min(today.year(), core::kLastCalendarYear), today.month()};
}

bool HoverMemory::NewDate(int year, int month, int day) {
    if (any_ && year == year_ && month == month_ && day == day_) return false;
    any_ = true;
    year_ = year;
    month_ = month;
    day_ = day;
    return true;
}

}  // namespace ui
