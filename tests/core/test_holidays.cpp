/*
 * Checks how a year's holidays are written into the per-day records of a month model, which are
 * indexed by day of year. The tests start from an empty year, mostly with a zone's daylight change
 * days filled in, run MarkHolidays over it and read back each day's text and flag. The change days
 * have to be in the model before the marking, which takes their two marks from there. Expected
 * days come from fixed tables or from walking the calendar, apart from the code under test. UTC
 * serves where daylight time is to stay out of the result.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <map>

#include "core/daylight.h"
#include "core/holidays.h"

namespace {

// A fresh model of the year as SetupMonth leaves it before the holidays.
core::MonthModel FreshYear(int year) {
    core::MonthModel m;
    // One more than the days of the year, because days count from 1 and index 0 belongs to no
    // date. ResetDays takes no argument, so the length has to be set before it.
    m.Year.YearLength = QDate::isLeapYear(year) ? 367 : 366;
    m.Year.ResetDays();
    return m;
}

// Marked as the month set-up marks it, with the zone's change days of the year.
core::MonthModel Marked(int year, const QTimeZone& zone) {
    core::MonthModel m = FreshYear(year);
    const core::DaylightYear daylight = core::DaylightYearOf(zone, year);
    // Both days are 0 for a year without daylight time, and no mark is then made for them.
    m.DstStartDOY = daylight.startDoy;
    m.DstEndDOY = daylight.endDoy;
    core::MarkHolidays(m, year);
    return m;
}

// Counts from 1: 6 April 2003 is 31 + 28 + 31 + 6 = 96.
int Doy(int y, int m, int d) {
    return QDate(y, m, d).dayOfYear();
}

}  // namespace

TEST(Holidays, EasterSunday) {
    // Gauss's reckoning by itself gives 26 April for 1981 and 25 April for 1954 and 2049; in these
    // years the feast is a week earlier.
    const std::pair<int, QDate> kCases[] = {
        {2003, QDate(2003, 4, 20)},
        {2024, QDate(2024, 3, 31)},
        // The two exceptions of the rule.
        {1981, QDate(1981, 4, 19)},
        {1954, QDate(1954, 4, 18)},
        {2049, QDate(2049, 4, 18)},
        // A century outside 1900..2099, and the latest and earliest dates.
        {2100, QDate(2100, 3, 28)},
        {2038, QDate(2038, 4, 25)},
        {2285, QDate(2285, 3, 22)},
        {2000, QDate(2000, 4, 23)},
        {1900, QDate(1900, 4, 15)},
    };
    for (const auto& [year, want] : kCases) {
        SCOPED_TRACE(year);
        EXPECT_EQ(core::EasterSunday(year), want);
    }
}

TEST(Holidays, TheHolidaysOf2003) {
    const core::MonthModel m = Marked(2003, QTimeZone("America/New_York"));
    // Keyed by day of year. The first six hang on Easter, day 110: Good Friday is 2 days before
    // it, Palm Sunday 7, Ash Wednesday 46 and Shrove Tuesday 47, while Ascension Day is 39 after.
    // The blanks around each text are part of it and keep marks apart when several share a day.
    const std::map<int, const char*> kWant = {
        {110, " Easter Sunday "},
        {108, " Good Friday "},
        {103, " Palm Sunday "},
        {63, " Shrove Tuesday/Mardi Gras "},
        {64, " Ash Wednesday "},
        {149, " Ascension Day "},
        {1, " New Year's Day "},
        {33, " Groundhog Day "},
        {43, " Lincoln's Birthday "},
        {45, " St. Valentine's Day "},
        {53, " Washington's Birthday "},
        {Doy(2003, 3, 17), " St. Patrick's Day "},
        {Doy(2003, 4, 1), " April Fool's Day "},
        {Doy(2003, 6, 14), " Flag Day "},
        {Doy(2003, 7, 4), " Independence Day "},
        {Doy(2003, 10, 31), " Halloween "},
        {Doy(2003, 12, 24), " Christmas Eve "},
        {Doy(2003, 12, 25), " Christmas Day "},
        {96, " Daylight Saving's Time Starts "},
        {299, " Daylight Saving's Time Ends "},
        {Doy(2003, 11, 27), " Thanksgiving Day "},
        {Doy(2003, 1, 20), " Martin Luther King Day "},
        {Doy(2003, 2, 17), " President's Day "},
        {Doy(2003, 5, 26), " Memorial Day "},
        {Doy(2003, 5, 11), " Mother's Day "},
        {Doy(2003, 6, 15), " Father's Day "},
        {Doy(2003, 9, 1), " Labor Day "},
        {Doy(2003, 10, 13), " Columbus Day "},
    };
    ASSERT_EQ(kWant.size(), 28u);  // no two fall on one day in 2003
    EXPECT_EQ(m.DstStartDOY, 96);
    EXPECT_EQ(m.DstEndDOY, 299);
    // Goes over every slot, index 0 included, so a mark on a wrong day fails as surely as a
    // missing one.
    for (int d = 0; d < static_cast<int>(m.Year.YearDays.size()); ++d) {
        SCOPED_TRACE(d);
        const auto it = kWant.find(d);
        const auto& rec = m.Year.YearDays[d];
        EXPECT_EQ(rec.Text, it == kWant.end() ? "" : it->second);
        // The flag is -1 for a holiday, not 1.
        EXPECT_EQ(rec.Holiday, it == kWant.end() ? 0 : -1);
    }
}

TEST(Holidays, LeapYearsMoveTheDatesAfterFebruary) {
    // 31 March is day 31 + 29 + 31 = 91 in 2024, and 17 March moves from day 76 to 77. Groundhog
    // Day stays on 33, as it lies before the leap day.
    const core::MonthModel m2024 = Marked(2024, QTimeZone::utc());
    const core::MonthModel m2023 = Marked(2023, QTimeZone::utc());
    EXPECT_EQ(m2024.Year.YearDays[91].Text, " Easter Sunday ");
    EXPECT_EQ(m2024.Year.YearDays[77].Text, " St. Patrick's Day ");
    EXPECT_EQ(m2023.Year.YearDays[76].Text, " St. Patrick's Day ");
    EXPECT_EQ(m2024.Year.YearDays[33].Text, " Groundhog Day ");
    EXPECT_EQ(m2024.Year.YearDays[Doy(2024, 12, 25)].Text, " Christmas Day ");
}

TEST(Holidays, SeveralMarksOnOneDayFollowEachOtherAfterTheEvents) {
    core::MonthModel m = FreshYear(2018);
    // The engine's events come first, as YearEvents leaves them.
    m.Year.YearDays[359].Text = " Moon at Perigee ";
    m.Year.YearDays[359].ApsisType = 1;
    // Called directly, since Marked builds its own model and leaves no chance to put an event in
    // first. Marking must append to the text and leave ApsisType alone.
    core::MarkHolidays(m, 2018);
    EXPECT_EQ(m.Year.YearDays[359].Text, " Moon at Perigee  Christmas Day ");
    EXPECT_EQ(m.Year.YearDays[359].Holiday, -1);
    EXPECT_EQ(m.Year.YearDays[359].ApsisType, 1);
    // Ash Wednesday on St. Valentine's Day.
    EXPECT_EQ(m.Year.YearDays[45].Text, " Ash Wednesday  St. Valentine's Day ");
}

TEST(Holidays, AYearWithoutDaylightTimeHasNoChangeDays) {
    const core::MonthModel m = Marked(2003, QTimeZone::utc());
    EXPECT_EQ(m.DstStartDOY, 0);
    EXPECT_EQ(m.DstEndDOY, 0);
    int marked = 0;
    for (const auto& rec : m.Year.YearDays) {
        EXPECT_EQ(rec.Text.find("Daylight"), std::string::npos);
        marked += rec.Holiday == -1;
    }
    // The 28 marked days of 2003 in New York less the two change days.
    EXPECT_EQ(marked, 26);
}

TEST(Holidays, SouthernChangeDaysEndBeforeTheyStart) {
    // The start is day 278 and the end day 96, so each text must follow its own field and not the
    // order within the year.
    const core::MonthModel m = Marked(2025, QTimeZone("Australia/Sydney"));
    EXPECT_EQ(m.DstStartDOY, Doy(2025, 10, 5));
    EXPECT_EQ(m.DstEndDOY, Doy(2025, 4, 6));
    EXPECT_EQ(m.Year.YearDays[m.DstStartDOY].Text, " Daylight Saving's Time Starts ");
    EXPECT_EQ(m.Year.YearDays[m.DstEndDOY].Text, " Daylight Saving's Time Ends ");
}

TEST(Holidays, EarlierMarksAreCleared) {
    core::MonthModel m = FreshYear(2003);
    // 2 January is no holiday, so the flag can only be a leftover; marking has to clear the flags
    // before it sets its own.
    m.Year.YearDays[2].Holiday = -1;
    core::MarkHolidays(m, 2003);
    EXPECT_EQ(m.Year.YearDays[2].Holiday, 0);
}

// The weekday rules, against the dates found by walking the month's days.
TEST(Holidays, WeekdayRulesHoldInEveryYearOfTheRange) {
    // Day of year of the n-th (n > 0) or last (n = 0) weekday wd (Qt: 1
    // Monday .. 7 Sunday) of a month.
    auto nth = [](int year, int month, int wd, int n) {
        QDate d(year, month, 1);
        std::vector<int> found;
        for (; d.month() == month; d = d.addDays(1)) {
            if (d.dayOfWeek() == wd) found.push_back(d.dayOfYear());
        }
        // The days were gathered in rising order, so the third Monday is found[2]. The last is
        // taken from the back because a month has four or five of each weekday.
        return n == 0 ? found.back() : found[n - 1];
    };
    struct Rule {
        const char* text;
        int month, weekday, n;
    };
    const Rule kRules[] = {
        {" Thanksgiving Day ", 11, 4, 4}, {" Martin Luther King Day ", 1, 1, 3},
        {" President's Day ", 2, 1, 3},   {" Memorial Day ", 5, 1, 0},
        {" Mother's Day ", 5, 7, 2},      {" Father's Day ", 6, 7, 3},
        {" Labor Day ", 9, 1, 1},         {" Columbus Day ", 10, 1, 2},
    };
    // The range takes in century years without a leap day, such as 1900 and 2100, and those with
    // one, 2000 and 2400.
    for (int year = 1900; year <= 2500; ++year) {
        const core::MonthModel m = Marked(year, QTimeZone::utc());
        for (const auto& r : kRules) {
            const std::string& text = m.Year.YearDays[nth(year, r.month, r.weekday, r.n)].Text;
            // Looks for the text within the day's text, so other marks on the same day do no harm.
            EXPECT_NE(text.find(r.text), std::string::npos) << year << r.text;
        }
    }
}
