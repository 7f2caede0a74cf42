/*
 * Moves the selected month and turns grid cells into dates. The steps wrap around at both ends of
 * the range kFirstYear to kLastYear and return true when they cross into another year.
 * PreviousMonthLength reuses the backward step on a scratch Selection, while the cell functions
 * rely on a model set up for the selected month.
 */
#include "core/month_navigation.h"

#include <algorithm>

#include "core/month_model.h"

namespace core {

void SelectMonthOfToday(Selection& sel, const QDate& today) {
    if (today.year() < kFirstYear) {
        sel.CalYear = kFirstYear;
        sel.CalMonth = 1;
        return;
    }
    // A later year is held at kLastYear but keeps today's month.
    sel.CalYear = static_cast<int16_t>(std::min(today.year(), kLastYear));
    sel.CalMonth = static_cast<int16_t>(today.month());
}

bool StepMonthForward(Selection& sel) {
    if (sel.CalMonth < 12) {
        ++sel.CalMonth;
        return false;
    }
    sel.CalMonth = 1;
    sel.CalYear = static_cast<int16_t>(sel.CalYear == kLastYear ? kFirstYear : sel.CalYear + 1);
    return true;
}

bool StepMonthBack(Selection& sel) {
    if (sel.CalMonth > 1) {
        --sel.CalMonth;
        return false;
    }
    sel.CalMonth = 12;
    sel.CalYear = static_cast<int16_t>(sel.CalYear == kFirstYear ? kLastYear : sel.CalYear - 1);
    return true;
}

double CellJulianDay(const MonthModel& month, int calMonth, int cell) {
    // Cells before FirstCell reach into the previous month: with FirstCell 3, cell 0 is three days
    // before the 1st.
    return month.MonthJD[static_cast<size_t>(calMonth)] + (cell - month.FirstCell);
}

void SetSelectedJulianDay(CalendarState& state) {
    Selection& sel = state.selection;
    sel.SelJD = CellJulianDay(state.month, sel.CalMonth, sel.SelCell);
}

int MonthLength(int year, int month) {
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return DaysInMonth(month) + (month == 2 && leap ? 1 : 0);
}

int PreviousMonthLength(int year, int month) {
    Selection before;
    before.CalYear = static_cast<int16_t>(year);
    before.CalMonth = static_cast<int16_t>(month);
    StepMonthBack(before);
    return MonthLength(before.CalYear, before.CalMonth);
}

}  // namespace core
