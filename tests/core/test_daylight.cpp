#include <gtest/gtest.h>

#include <QDate>

#include "core/daylight.h"
#include "core_support.h"

using coretest::ScopedTimeZone;

namespace {

int Doy(int y, int m, int d) {
    return QDate(y, m, d).dayOfYear();
}

}  // namespace

// The change days of the system zone, set through TZ as a user's system is.
TEST(Daylight, ChangeDaysFollowTheSystemZone) {
    struct Case {
        const char* tz;
        int year;
        int start, end;  // days of year, 0 for none
        int bias;
    };
    const Case kCases[] = {
        {"America/New_York", 2003, Doy(2003, 4, 6), Doy(2003, 10, 26), -60},
        {"America/New_York", 2026, Doy(2026, 3, 8), Doy(2026, 11, 1), -60},
        {"Australia/Sydney", 2025, Doy(2025, 10, 5), Doy(2025, 4, 6), -60},
        {"Europe/London", 2025, Doy(2025, 3, 30), Doy(2025, 10, 26), -60},
        {"Australia/Lord_Howe", 2025, Doy(2025, 10, 5), Doy(2025, 4, 6), -30},
        {"UTC", 2025, 0, 0, 0},
        {"America/Phoenix", 2025, 0, 0, 0},
        // Before the zone kept daylight time.
        {"America/New_York", 1900, 0, 0, 0},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::string(c.tz) + " " + std::to_string(c.year));
        ScopedTimeZone tz(c.tz);
        const QTimeZone zone = QTimeZone::systemTimeZone();
        const core::DaylightChangeDays days = core::DaylightChangeDaysOf(zone, c.year);
        EXPECT_EQ(days.startDoy, c.start);
        EXPECT_EQ(days.endDoy, c.end);
        EXPECT_EQ(core::DaylightBiasMinutes(zone, c.year), c.bias);
    }
}

TEST(Daylight, FarYearsFollowTheZonesStandingRule) {
    // Second Sunday of March and first Sunday of November, counted here by
    // walking the days.
    auto nthSunday = [](int year, int month, int n) {
        QDate d(year, month, 1);
        while (d.dayOfWeek() != 7)
            d = d.addDays(1);
        return d.addDays(7 * (n - 1)).dayOfYear();
    };
    const QTimeZone zone("America/New_York");
    for (int year : {2100, 2400, 2500}) {
        SCOPED_TRACE(year);
        const auto days = core::DaylightChangeDaysOf(zone, year);
        EXPECT_EQ(days.startDoy, nthSunday(year, 3, 2));
        EXPECT_EQ(days.endDoy, nthSunday(year, 11, 1));
    }
}

TEST(Daylight, DaylightDaysRunFromTheStartToTheDayBeforeTheEnd) {
    const core::DaylightChangeDays northern{96, 299};  // New York 2003
    const core::DaylightChangeDays southern{278, 96};  // Sydney 2025
    const core::DaylightChangeDays none{};
    const core::DaylightChangeDays endsOnly{0, 100};  // the zone gave daylight time up
    const core::DaylightChangeDays startsOnly{100, 0};
    struct Case {
        const core::DaylightChangeDays* days;
        int doy;
        bool daylight;
    };
    const Case kCases[] = {
        {&northern, 1, false},   {&northern, 95, false},   {&northern, 96, true},
        {&northern, 298, true},  {&northern, 299, false},  {&northern, 365, false},
        {&southern, 1, true},    {&southern, 95, true},    {&southern, 96, false},
        {&southern, 277, false}, {&southern, 278, true},   {&southern, 365, true},
        {&none, 1, false},       {&none, 200, false},      {&endsOnly, 99, true},
        {&endsOnly, 100, false}, {&startsOnly, 99, false}, {&startsOnly, 100, true},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.doy);
        EXPECT_EQ(core::IsDaylightDay(*c.days, c.doy), c.daylight);
    }
}
