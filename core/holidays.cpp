#include "core/holidays.h"

#include <string>

namespace core {

QDate EasterSunday(int year) {
    const int a = year % 19, b = year % 4, c = year % 7;
    const int k = year / 100;
    const int p = (13 + 8 * k) / 25;
    const int q = k / 4;
    const int m = (15 - p + k - q) % 30;
    const int n = (4 + k - q) % 7;
    const int d = (19 * a + m) % 30;
    const int e = (2 * b + 4 * c + 6 * d + n) % 7;
    if (22 + d + e <= 31) return QDate(year, 3, 22 + d + e);
    int day = d + e - 9;
    if (day == 26) day = 19;
    if (day == 25 && d == 28 && e == 6 && (11 * m + 11) % 30 < 19) day = 18;
    return QDate(year, 4, day);
}

namespace {

// Day of year and weekday (1 = Sunday .. 7 = Saturday) of a date of the year.
struct YearDate {
    int doy;
    int weekday;
};
YearDate At(int year, int month, int day) {
    const QDate date(year, month, day);
    return {date.dayOfYear(), date.dayOfWeek() % 7 + 1};
}

}  // namespace

void MarkHolidays(MonthModel& month, int calYear) {
    auto& days = month.Year.YearDays;
    for (int i = 1; i <= month.Year.YearLength; ++i)
        days[i].Holiday = 0;
    auto mark = [&](int doy, const char* text) {
        days[doy].Text += text;
        days[doy].Holiday = -1;
    };

    const int easter = EasterSunday(calYear).dayOfYear();
    mark(easter, " Easter Sunday ");
    mark(easter - 2, " Good Friday ");
    mark(easter - 7, " Palm Sunday ");
    mark(easter - 47, " Shrove Tuesday/Mardi Gras ");
    mark(easter - 46, " Ash Wednesday ");
    mark(easter + 39, " Ascension Day ");
    // Fixed days of January and February: the same in every year.
    mark(1, " New Year's Day ");
    mark(33, " Groundhog Day ");
    mark(43, " Lincoln's Birthday ");
    mark(45, " St. Valentine's Day ");
    mark(53, " Washington's Birthday ");
    mark(At(calYear, 3, 17).doy, " St. Patrick's Day ");
    mark(At(calYear, 4, 1).doy, " April Fool's Day ");
    mark(At(calYear, 6, 14).doy, " Flag Day ");
    mark(At(calYear, 7, 4).doy, " Independence Day ");
    mark(At(calYear, 10, 31).doy, " Halloween ");
    const int christmasEve = At(calYear, 12, 24).doy;
    mark(christmasEve, " Christmas Eve ");
    mark(christmasEve + 1, " Christmas Day ");

    // The change days follow the system zone's own rules for the year.
    if (month.DstStartDOY != 0) mark(month.DstStartDOY, " Daylight Saving's Time Starts ");
    if (month.DstEndDOY != 0) mark(month.DstEndDOY, " Daylight Saving's Time Ends ");

    // The n-th weekday of a month from its 1st: first day + offset - w, with
    // a week more or less where the 1st falls past or before that weekday.
    const YearDate nov1 = At(calYear, 11, 1);
    mark(nov1.doy + 26 - nov1.weekday + (nov1.weekday > 5 ? 7 : 0), " Thanksgiving Day ");
    const YearDate jan1 = At(calYear, 1, 1);
    mark(jan1.doy + 16 - jan1.weekday + (jan1.weekday > 2 ? 7 : 0), " Martin Luther King Day ");
    const YearDate feb1 = At(calYear, 2, 1);
    mark(feb1.doy + 16 - feb1.weekday + (feb1.weekday > 2 ? 7 : 0), " President's Day ");
    const YearDate may1 = At(calYear, 5, 1);
    mark(may1.doy + 30 - may1.weekday + (may1.weekday == 7 ? 7 : 0), " Memorial Day ");
    mark(may1.doy + 15 - may1.weekday - (may1.weekday == 1 ? 7 : 0), " Mother's Day ");
    const YearDate jun1 = At(calYear, 6, 1);
    mark(jun1.doy + 22 - jun1.weekday - (jun1.weekday == 1 ? 7 : 0), " Father's Day ");
    const YearDate sep1 = At(calYear, 9, 1);
    mark(sep1.doy + 9 - sep1.weekday - (sep1.weekday < 3 ? 7 : 0), " Labor Day ");
    const YearDate oct1 = At(calYear, 10, 1);
    mark(oct1.doy + 16 - oct1.weekday - (oct1.weekday < 3 ? 7 : 0), " Columbus Day ");
}

}  // namespace core
