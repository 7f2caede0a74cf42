/*
 * Checks core::SetupMonth, which takes the selected year and month, the location and the system
 * time zone from a CalendarState and fills its month part with the year's day records, month
 * starts, grid position and daylight change days. StateAt prepares the input and SetUpMonth also
 * runs the set-up; tests that run it twice on one state show that nothing is carried over.
 * Expected dates come from QDate, as an independent calendar. Day records and month tables are
 * indexed from 1, by day of the year and by month.
 */
#include <gtest/gtest.h>

#include <QDate>

#include "astronomy/year_events.h"
#include "core/month_model.h"

namespace {

// A calendar state at Alexandria, LA under standard time, as the main window
// leaves it after applying the first default location.
core::CalendarState StateAt(int year, int month) {
    // The location results are set directly, since nothing here applies a location slot. ZoneDays
    // must match ZoneHours: 6 / 24 is 0.25.
    core::CalendarState s;
    s.location.CurLong = 92.42;
    s.location.CurLat = 31.25;
    s.location.ZoneHours = 6;
    s.location.ZoneDays = 0.25;
    s.location.DstChoice = 1;
    s.startup.SystemZone = QTimeZone("America/Chicago");
    s.selection.CalYear = static_cast<int16_t>(year);
    s.selection.CalMonth = static_cast<int16_t>(month);
    return s;
}

core::CalendarState SetUpMonth(int year, int month) {
    core::CalendarState s = StateAt(year, month);
    core::SetupMonth(s);
    return s;
}

// QDate numbers a day by the Julian Day that begins at its noon, so its midnight lies half a day
// earlier: 1 January 2003 is 2452641 and gives 2452640.5.
double MidnightJD(int y, int m, int d) {
    return QDate(y, m, d).toJulianDay() - 0.5;
}

// Compares just the fields named below, so a field added to DayRecord has to be added here to be
// covered. The doubles are compared exactly, which fits its use: the same calculation repeated
// must give identical values.
bool SameRecords(const std::vector<astro::DayRecord>& a, const std::vector<astro::DayRecord>& b) {
    // Unequal lengths must be ruled out first, because the loop indexes both vectors by the length
    // of the first.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const auto &x = a[i], &y = b[i];
        if (x.Text != y.Text || x.Holiday != y.Holiday || x.Phase != y.Phase ||
            x.ApsisType != y.ApsisType || x.DeclType != y.DeclType || x.MoonAge != y.MoonAge ||
            x.PhaseJD != y.PhaseJD || x.ApsisJD != y.ApsisJD || x.DeclJD != y.DeclJD ||
            x.SeasonJD != y.SeasonJD || x.Season != y.Season || x.GraphicType != y.GraphicType) {
            return false;
        }
    }
    return true;
}

}  // namespace

// DaysInMonth knows no year and gives 28 for February; leap years are handled by the set-up.
TEST(MonthModel, SmallRoutines) {
    const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const char* const kAbbrev[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(core::DaysInMonth(m), kDays[m - 1]) << m;
        EXPECT_EQ(core::MonthAbbrev(m), kAbbrev[m - 1]) << m;
    }
    // The text is cut after the A or P, which also drops an asterisk behind the M: "*06:12 AM*"
    // becomes "*06:12 A". Texts without AM or PM come back unchanged.
    const std::pair<const char*, const char*> kTrim[] = {
        {"06:12 AM", "06:12 A"}, {"12:00 PM", "12:00 P"}, {"*06:12 AM*", "*06:12 A"},
        {"****", "****"},        {"*******", "*******"},  {"13:15", "13:15"},
    };
    for (const auto& [text, want] : kTrim)
        EXPECT_EQ(core::TrimAmPm(text), want) << text;
}

// YearLength is one more than the days in the year, so 2024 with 366 days has 367, and the last
// day is YearLength - 1. The records have two more entries than that, 369. Day numbers after
// February shift with the leap day: 1 March is 31 + 29 + 1 = 61, or 60 in a common year.
TEST(MonthModel, LeapYears) {
    struct Case {
        int year;
        int leap;
        int yearLength;
        int februaryDays;
        int marchFirstDoy;
    };
    const Case kCases[] = {
        {2000, 1, 367, 29, 61}, {1900, 0, 366, 28, 60}, {2100, 0, 366, 28, 60},
        {2400, 1, 367, 29, 61}, {2003, 0, 366, 28, 60}, {2024, 1, 367, 29, 61},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.year);
        const core::CalendarState s = SetUpMonth(c.year, 2);
        EXPECT_EQ(s.month.LeapYear, c.leap);
        EXPECT_EQ(s.month.Year.YearLength, c.yearLength);
        EXPECT_EQ(s.month.MonthDays, c.februaryDays);
        EXPECT_EQ(s.month.MonthFirstDOY[3], c.marchFirstDoy);
        EXPECT_EQ(s.month.Year.YearDays.size(), static_cast<size_t>(c.yearLength + 2));
    }
}

TEST(MonthModel, TheMonthsOf2003) {
    const core::CalendarState june = SetUpMonth(2003, 6);
    // The midnight that begins 1 January, not the day's noon.
    EXPECT_EQ(june.month.Year.YearStartJD, 2452640.5);
    EXPECT_EQ(june.month.FirstCell, 0);  // a Sunday
    EXPECT_EQ(june.month.MonthDays, 30);

    // FirstCell counts columns from Sunday as 0. February starts in cell 6, and its 28 days end in
    // cell 6 + 28 - 1 = 33.
    const core::CalendarState february = SetUpMonth(2003, 2);
    EXPECT_EQ(february.month.FirstCell, 6);                                  // a Saturday
    EXPECT_EQ(february.month.FirstCell + february.month.MonthDays - 1, 33);  // the 28th's cell

    // The last day of the year is YearLength - 1, and every month's first day
    // has its Julian Day.
    EXPECT_EQ(june.month.Year.YearLength - 1, 365);
    // December's first midnight plus 30 days is that of the 31st.
    EXPECT_EQ(june.month.MonthJD[12] + 30, MidnightJD(2003, 12, 31));
    for (int m = 1; m <= 12; ++m) {
        SCOPED_TRACE(m);
        EXPECT_EQ(june.month.MonthJD[m], MidnightJD(2003, m, 1));
        EXPECT_EQ(june.month.MonthFirstDOY[m], QDate(2003, m, 1).dayOfYear());
    }
}

// The year's data must not depend on which of its months is selected; FirstCell is what moves with
// the month.
TEST(MonthModel, EveryMonthOfTheYearSetsUpTheSameYear) {
    const core::CalendarState january = SetUpMonth(2024, 1);
    for (int m = 2; m <= 12; ++m) {
        SCOPED_TRACE(m);
        const core::CalendarState other = SetUpMonth(2024, m);
        EXPECT_TRUE(SameRecords(other.month.Year.YearDays, january.month.Year.YearDays));
        EXPECT_EQ(other.month.Year.YearStartJD, january.month.Year.YearStartJD);
        EXPECT_EQ(other.month.Year.YearLength, january.month.Year.YearLength);
        EXPECT_EQ(other.month.MonthFirstDOY, january.month.MonthFirstDOY);
        EXPECT_EQ(other.month.MonthJD, january.month.MonthJD);
        // QDate counts Monday as 1 to Sunday as 7, so the remainder by 7 turns Sunday into 0 and
        // leaves the other days alone.
        EXPECT_EQ(other.month.FirstCell, QDate(2024, m, 1).dayOfWeek() % 7);
    }
}

TEST(MonthModel, ASetUpStartsFromEmptyRecords) {
    core::CalendarState s = StateAt(2025, 5);
    core::SetupMonth(s);
    const auto once = s.month.Year.YearDays;
    core::SetupMonth(s);  // nothing is appended to what the first left
    EXPECT_TRUE(SameRecords(s.month.Year.YearDays, once));
    // When the first and last positions of the text are equal, there is no second copy of the
    // holiday in that day.
    const int christmas = QDate(2025, 12, 25).dayOfYear();
    EXPECT_EQ(s.month.Year.YearDays[christmas].Text.find(" Christmas Day "),
              s.month.Year.YearDays[christmas].Text.rfind(" Christmas Day "));
    // Another year replaces the records of the last.
    s.selection.CalYear = 2024;
    core::SetupMonth(s);
    // 2024 is a leap year: 367 for YearLength plus 2 entries, against 368 for 2025.
    EXPECT_EQ(s.month.Year.YearDays.size(), 369u);
    EXPECT_EQ(s.month.Year.YearStartJD, MidnightJD(2024, 1, 1));
}

// January looks back to December's 31 days. March depends on the shown year's February: 29 in
// 2024, 28 in 2100.
TEST(MonthModel, TheMonthBefore) {
    struct Case {
        int year, month;
        int prevLength;
    };
    const Case kCases[] = {
        {2003, 1, 31}, {1900, 1, 31}, {2024, 3, 29},  {2100, 3, 28},
        {2003, 3, 28}, {2003, 5, 30}, {2003, 12, 30},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month));
        // The set-up of the shown month alone gives the length of the month
        // before and describes the shown year.
        core::CalendarState s = StateAt(c.year, c.month);
        core::SetupMonth(s);
        EXPECT_EQ(s.month.PrevMonthLength, c.prevLength);
        EXPECT_EQ(s.selection.CalYear, c.year);
        EXPECT_EQ(s.selection.CalMonth, c.month);
        EXPECT_EQ(s.month.Year.YearStartJD, MidnightJD(c.year, 1, 1));
    }
}

TEST(MonthModel, TheYearsEventsComeBeforeTheHolidays) {
    // On a day that carries both an event and a holiday (a perigee on
    // Christmas Day, say) the event's text comes first: each day's text is
    // what the year's events alone give, followed by its holidays.
    int sharedDays = 0;
    for (int year : {2003, 2024, 2025, 2026}) {
        SCOPED_TRACE(year);
        const core::CalendarState s = SetUpMonth(year, 6);
        // A second state gets the events without the holidays. The length and start are copied
        // from the full set-up so that both cover the same days, and the records are reset before
        // YearEvents writes into them.
        core::CalendarState eventsOnly = StateAt(year, 6);
        eventsOnly.month.Year.YearLength = s.month.Year.YearLength;
        eventsOnly.month.Year.YearStartJD = s.month.Year.YearStartJD;
        eventsOnly.month.Year.ResetDays();
        astro::YearEvents(eventsOnly.engine, eventsOnly.location, eventsOnly.selection.CalYear,
                          eventsOnly.month.Year);

        int newMoons = 0, rated = 0;
        // Runs one entry past the year's last day, which is still inside the records, since they
        // hold YearLength + 2 entries.
        for (int d = 1; d <= s.month.Year.YearLength; ++d) {
            const auto& rec = s.month.Year.YearDays[d];
            const std::string& events = eventsOnly.month.Year.YearDays[d].Text;
            // The full text has to begin with the events' text; whatever follows was added later.
            EXPECT_EQ(rec.Text.substr(0, events.size()), events) << d;
            // Holiday is a flag that is -1 for true. Extra text and the flag have to go together:
            // a longer text without the flag fails, and so does the flag without longer text.
            EXPECT_EQ(rec.Text.size() > events.size(), rec.Holiday == -1) << d;
            sharedDays += !events.empty() && rec.Holiday == -1;
            newMoons += rec.Phase == 1;
            rated += rec.GraphicType > 0;
        }
        // New moons are about 29.53 days apart, so a year holds 12 or 13 of them.
        EXPECT_GE(newMoons, 12);
        EXPECT_LE(newMoons, 13);
        EXPECT_GT(rated, 0);
    }
    // Without a day that has both kinds of text, the order would not have been tested at all.
    EXPECT_GT(sharedDays, 0);
}

TEST(MonthModel, APerigeeOnChristmasDayComesBeforeIt) {
    // The Moon's perigee of 25 December 2010, near 11:30 UT (early morning at
    // the zone of six hours west).
    const core::CalendarState s = SetUpMonth(2010, 12);
    // In 2010, a common year, 25 December is day 359, and that number is the index of its record.
    const auto& christmas = s.month.Year.YearDays[QDate(2010, 12, 25).dayOfYear()];
    // Each entry brings its own blank on both sides, which is why two stand between the entries.
    EXPECT_EQ(christmas.Text, " Moon at Perigee  Christmas Day ");
    EXPECT_EQ(christmas.ApsisType, 1);
    EXPECT_EQ(christmas.Holiday, -1);
}

// The change days are found by the system zone's rules for the selected year, not today's. In 2003
// they fell on 6 April, day 90 + 6 = 96, and 26 October, day 273 + 26 = 299. The second set-up
// uses the same state, so the old days have to be replaced.
TEST(MonthModel, TheChangeDaysAreThoseOfTheShownYear) {
    core::CalendarState s = StateAt(2003, 6);
    s.startup.SystemZone = QTimeZone("America/New_York");
    core::SetupMonth(s);
    EXPECT_EQ(s.month.DstStartDOY, 96);
    EXPECT_EQ(s.month.DstEndDOY, 299);
    s.selection.CalYear = 2026;
    core::SetupMonth(s);
    EXPECT_EQ(s.month.DstStartDOY, QDate(2026, 3, 8).dayOfYear());
    EXPECT_EQ(s.month.DstEndDOY, QDate(2026, 11, 1).dayOfYear());
}
