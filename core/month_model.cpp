/*
 * Builds the model of the shown year and month from the selection. SetupMonth first fixes the
 * calendar facts, then the year's daylight rules, and last has YearEvents and MarkHolidays work on
 * the year. HoldsYear tells from the stored length and first day whether a model already belongs
 * to a year. The month tables start with a filler entry so that January is index 1.
 */
#include "core/month_model.h"

#include <QDate>
#include <array>

#include "astronomy/year_events.h"
#include "core/daylight.h"
#include "core/holidays.h"
#include "core/month_navigation.h"

namespace core {

namespace {

constexpr std::array<int16_t, 13> kDaysInMonth = {0,  31, 28, 31, 30, 31, 30,
                                                  31, 31, 30, 31, 30, 31};

// Day of year of each month's 1st, common and leap year.
constexpr std::array<int16_t, 13> kFirstDoyCommon = {0,   1,   32,  60,  91,  121, 152,
                                                     182, 213, 244, 274, 305, 335};
constexpr std::array<int16_t, 13> kFirstDoyLeap = {0,   1,   32,  61,  92,  122, 153,
                                                   183, 214, 245, 275, 306, 336};

const char* const kMonthAbbrev[13] = {"",    "Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Local 0 h of a date: QDate's Julian Day number counts from noon.
double MidnightJulianDay(const QDate& date) {
    // 1 January 2000 has the day number 2451545, so its midnight is 2451544.5.
    return static_cast<double>(date.toJulianDay()) - 0.5;
}

}  // namespace

int16_t DaysInMonth(int month) {
    return kDaysInMonth[month];
}

void SetLeapYear(MonthModel& month, int calYear) {
    month.LeapYear = 0;
    // The order matters: 1900 is set by 4 and cleared by 100, while 2000 is set again by 400.
    if (calYear % 4 == 0) month.LeapYear = 1;
    if (calYear % 100 == 0) month.LeapYear = 0;
    if (calYear % 400 == 0) month.LeapYear = 1;
}

bool HoldsYear(const MonthModel& month, int year) {
    const QDate first(year, 1, 1);
    const astro::YearModel& y = month.Year;
    // YearLength is the number of days plus one, 366 or 367. The start can be compared exactly
    // because SetupMonth computes it with the same function.
    return first.isValid() && y.YearLength == first.daysInYear() + 1 &&
           y.YearStartJD == MidnightJulianDay(first) &&
           y.YearDays.size() > static_cast<size_t>(y.YearLength);
}

void SetupMonth(CalendarState& state) {
    MonthModel& m = state.month;
    const int year = state.selection.CalYear;
    const int calMonth = state.selection.CalMonth;

    SetLeapYear(m, year);
    m.MonthDays = DaysInMonth(calMonth) + (calMonth == 2 && m.LeapYear == 1 ? 1 : 0);
    m.PrevMonthLength = PreviousMonthLength(year, calMonth);
    // dayOfWeek runs from 1 for Monday to 7 for Sunday; the remainder turns Sunday into 0, so a
    // month starting on a Wednesday has FirstCell 3.
    m.FirstCell = static_cast<int16_t>(QDate(year, calMonth, 1).dayOfWeek() % 7);
    m.Year.YearLength = m.LeapYear == 1 ? 367 : 366;
    const auto& firstDoy = m.LeapYear == 1 ? kFirstDoyLeap : kFirstDoyCommon;
    m.Year.ResetDays();
    m.Year.YearStartJD = MidnightJulianDay(QDate(year, 1, 1));
    for (int i = 1; i <= 12; ++i) {
        m.MonthFirstDOY[i] = firstDoy[i];
        // In a leap year March starts on day 61, so its Julian Day is the year's start plus 60.
        m.MonthJD[i] = m.Year.YearStartJD + firstDoy[i] - 1;
    }
    // The year's own daylight rules: a zone that gave daylight time up keeps
    // it in the years it had it. The year's events are dated with its shift.
    const DaylightYear daylight = DaylightYearOf(state.startup.SystemZone, year);
    m.DstBiasMinutes = daylight.biasMinutes;
    m.DstStartDOY = daylight.startDoy;
    m.DstEndDOY = daylight.endDoy;
    state.location.DstDays = DaylightShiftDays(m, RuleOfChoice(state.location.DstChoice));
    astro::YearEvents(state.engine, state.location, state.selection.CalYear, m.Year);
    MarkHolidays(m, year);
}

QString MonthAbbrev(int month) {
    return QString::fromLatin1(kMonthAbbrev[month]);
}

QString TrimAmPm(const QString& text) {
    // Tested first, so that a placeholder containing an M stays whole.
    if (text.startsWith(QStringLiteral("****"))) return text;
    const qsizetype m = text.indexOf(u'M');
    return m < 0 ? text : text.left(m);
}

}  // namespace core
