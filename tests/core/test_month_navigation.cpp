/*
 * Checks the moves between months, the month lengths and the conversion of grid cells to Julian
 * Days. Stepping and jumping to today change the year and month in a Selection and keep them
 * within 1900 to 2500. The cell functions need more: they read the month data that
 * core::SetupMonth fills, so it has to run after the selection is set.
 */
#include <gtest/gtest.h>

#include <QDate>

#include "core/month_model.h"
#include "core/month_navigation.h"

namespace {

TEST(MonthNavigation, StepsWrapTheYearAndTheRange) {
    struct Case {
        const char* name;
        int year, month;
        bool forward;
        int wantYear, wantMonth;
        bool yearChanged;
    };
    const Case kCases[] = {
        {"within a year forward", 2003, 5, true, 2003, 6, false},
        {"within a year back", 2003, 5, false, 2003, 4, false},
        {"December forward", 2003, 12, true, 2004, 1, true},
        {"January back", 2003, 1, false, 2002, 12, true},
        {"December 2500 forward", 2500, 12, true, 1900, 1, true},
        {"January 1900 back", 1900, 1, false, 2500, 12, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        core::Selection sel;
        sel.CalYear = static_cast<int16_t>(c.year);
        sel.CalMonth = static_cast<int16_t>(c.month);
        // The result reports a change of year, not whether the step happened. It is also true when
        // the range wraps, as from December 2500 to January 1900.
        const bool changed = c.forward ? core::StepMonthForward(sel) : core::StepMonthBack(sel);
        EXPECT_EQ(sel.CalYear, c.wantYear);
        EXPECT_EQ(sel.CalMonth, c.wantMonth);
        EXPECT_EQ(changed, c.yearChanged);
    }
}

// A century year is a leap year just when 400 divides it, so 1900 and 2100 have 28 days in
// February and 2000 has 29.
TEST(MonthNavigation, MonthLengthsFollowTheGregorianRule) {
    EXPECT_EQ(core::MonthLength(1900, 2), 28);
    EXPECT_EQ(core::MonthLength(2000, 2), 29);
    EXPECT_EQ(core::MonthLength(2024, 2), 29);
    EXPECT_EQ(core::MonthLength(2100, 2), 28);
    EXPECT_EQ(core::MonthLength(2003, 4), 30);
    EXPECT_EQ(core::MonthLength(2003, 12), 31);
    EXPECT_EQ(core::PreviousMonthLength(2000, 3), 29);
    EXPECT_EQ(core::PreviousMonthLength(1900, 1), 31);
}

// The two ends differ. A date before 1900 gives January 1900 whatever its month, while a date
// after 2500 keeps its month: March 2501 becomes March 2500.
TEST(MonthNavigation, TodaysMonthWithinTheCalendarsYears) {
    struct Case {
        QDate today;
        int wantYear, wantMonth;
    };
    const Case kCases[] = {
        {QDate(2026, 12, 19), 2026, 12}, {QDate(1900, 6, 3), 1900, 6},
        {QDate(1899, 12, 31), 1900, 1},  {QDate(1850, 7, 1), 1900, 1},
        {QDate(2501, 3, 9), 2500, 3},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.today.toString(Qt::ISODate).toStdString());
        core::Selection sel;
        core::SelectMonthOfToday(sel, c.today);
        EXPECT_EQ(sel.CalYear, c.wantYear);
        EXPECT_EQ(sel.CalMonth, c.wantMonth);
    }
}

TEST(MonthNavigation, CellDatesCountFromTheMonthsFirstCell) {
    // March 2003 begins on a Saturday: cell 6 is the 1st, cell 5 the last
    // day of February, cell 36 the 31st.
    core::CalendarState s;
    s.selection.CalYear = 2003;
    s.selection.CalMonth = 3;
    core::SetupMonth(s);
    const double first = QDate(2003, 3, 1).toJulianDay() - 0.5;
    ASSERT_EQ(s.month.FirstCell, 6);
    // The day is the first of the month plus cell minus FirstCell. Cells before the first are
    // allowed and give days of the month before.
    EXPECT_EQ(core::CellJulianDay(s.month, 3, 6), first);
    EXPECT_EQ(core::CellJulianDay(s.month, 3, 5), first - 1);
    EXPECT_EQ(core::CellJulianDay(s.month, 3, 36), first + 30);
    // Cell 20 is 20 - 6 = 14 days after the 1st, so 15 March.
    s.selection.SelCell = 20;
    core::SetSelectedJulianDay(s);
    EXPECT_EQ(s.selection.SelJD, first + 14);
}

}  // namespace
