// The plain decisions of the day cells, the hour bar and the clock: the day
// line, the hour bar's time for the engine, the clock's minute and the
// hover memory.
#include <gtest/gtest.h>

#include "calendar_ui/day_selection.h"

namespace {

TEST(DayLine, CountsTheDaysLeftAfterTheDay) {
    struct Case {
        const char* name;
        int doy, yearLength;  // yearLength is the days of the year plus one
        const char* want;
    };
    const Case kCases[] = {
        {"1 January of a leap year", 1, 367, "Day 1  365 days remain"},
        {"31 December of a leap year", 366, 367, "Day 366  0 days remain"},
        {"31 December of a common year", 365, 366, "Day 365  0 days remain"},
        {"1 March of a leap year", 61, 367, "Day 61  305 days remain"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ui::DayLineText(c.doy, c.yearLength), c.want);
    }
}

TEST(DayLine, OfACellInTheMonthShown) {
    // March 2003: the 1st on a Saturday (cell 6), day 60 of the year.
    struct Case {
        const char* name;
        int cell;
        const char* want;
    };
    const Case kCases[] = {
        {"the 1st", 6, "Day 60  305 days remain"},
        {"the 31st in the last cell", 36, "Day 90  275 days remain"},
        {"a day of February before it", 5, ""},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ui::CellDayLineText(c.cell, 6, 31, 60, 366), c.want);
    }
    // April 2003 from Tuesday (cell 2): the last cell shows 5 May.
    EXPECT_EQ(ui::CellDayLineText(36, 2, 30, 91, 366), "");
    EXPECT_EQ(ui::CellDayLineText(31, 2, 30, 91, 366), "Day 120  245 days remain");
}

TEST(HourBarUT, ShiftsByTheZone) {
    // US Central, 6 hours west: 21:00 local is 03:00 universal time of the
    // next day before any daylight shift, which the engine adds itself.
    const double zoneDays = 6 / 24.0;
    EXPECT_NEAR(ui::HourBarUT(1260, zoneDays), 1260 / 1440.0 + 0.25, 1e-15);
    EXPECT_NEAR(ui::HourBarUT(0, zoneDays), 0.25, 1e-15);
    EXPECT_NEAR(ui::HourBarUT(720, -10 / 24.0), 0.5 - 10 / 24.0, 1e-15);
}

TEST(ClockHourBar, FollowsTheMinuteOnlyOnToday) {
    const QDateTime now(QDate(2004, 3, 9), QTime(17, 42, 59));
    EXPECT_EQ(ui::ClockHourBarValue(now, 2004, 3, 9), 17 * 60 + 42);  // seconds dropped
    EXPECT_EQ(ui::ClockHourBarValue(QDateTime(QDate(2004, 3, 9), QTime(0, 0, 30)), 2004, 3, 9), 0);
    EXPECT_EQ(ui::ClockHourBarValue(now, 2004, 3, 10), std::nullopt);
    EXPECT_EQ(ui::ClockHourBarValue(now, 2004, 4, 9), std::nullopt);
    EXPECT_EQ(ui::ClockHourBarValue(now, 2005, 3, 9), std::nullopt);
}

TEST(HoverMemory, ANewDateOnlyOnceAndAnyFirstDate) {
    ui::HoverMemory m;
    EXPECT_TRUE(m.NewDate(2004, 1, 1));
    EXPECT_FALSE(m.NewDate(2004, 1, 1));
    EXPECT_TRUE(m.NewDate(2004, 1, 2));
    EXPECT_TRUE(m.NewDate(2004, 1, 1));
    EXPECT_TRUE(m.NewDate(2005, 1, 1));  // the same day of another year
    EXPECT_TRUE(m.NewDate(2005, 2, 1));
    ui::HoverMemory empty;
    EXPECT_TRUE(empty.NewDate(0, 0, 0));  // empty is no date at all
}

TEST(DayCells, DateAndDayOfYearOfACell) {
    // March 2004 starts on a Monday (cell 1), day 61 of the year.
    EXPECT_EQ(ui::CellDOY(61, 31, 1), 91);
}

}  // namespace
