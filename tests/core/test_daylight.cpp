#include <gtest/gtest.h>

#include <QDate>

#include "astronomy/sun_day.h"
#include "core/daylight.h"
#include "core/location.h"
#include "core/month_model.h"
#include "core/startup.h"
#include "core_support.h"

using coretest::ScopedTimeZone;

namespace {

int Doy(int y, int m, int d) {
    return QDate(y, m, d).dayOfYear();
}

// A year's daylight time as the month set-up leaves it.
core::MonthModel Year(int biasMinutes, int startDoy, int endDoy) {
    core::MonthModel m;
    m.DstBiasMinutes = biasMinutes;
    m.DstStartDOY = startDoy;
    m.DstEndDOY = endDoy;
    return m;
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
        // Zones whose data call winter the daylight time: the larger offset
        // is daylight time all the same.
        {"Europe/Dublin", 2025, Doy(2025, 3, 30), Doy(2025, 10, 26), -60},
        // +01 all year but for Ramadan, on 0 from 23 February to 6 April.
        {"Africa/Casablanca", 2025, Doy(2025, 4, 6), Doy(2025, 2, 23), -60},
        {"Africa/El_Aaiun", 2025, Doy(2025, 4, 6), Doy(2025, 2, 23), -60},
        // A zone that gave daylight time up keeps it in the years it had it.
        {"America/Mexico_City", 2010, Doy(2010, 4, 4), Doy(2010, 10, 31), -60},
        {"America/Mexico_City", 2025, 0, 0, 0},
        {"UTC", 2025, 0, 0, 0},
        {"America/Phoenix", 2025, 0, 0, 0},
        // Before the zone kept daylight time.
        {"America/New_York", 1900, 0, 0, 0},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::string(c.tz) + " " + std::to_string(c.year));
        ScopedTimeZone tz(c.tz);
        const QTimeZone zone = QTimeZone::systemTimeZone();
        const core::DaylightYear days = core::DaylightYearOf(zone, c.year);
        EXPECT_EQ(days.startDoy, c.start);
        EXPECT_EQ(days.endDoy, c.end);
        EXPECT_EQ(days.biasMinutes, c.bias);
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
        const auto days = core::DaylightYearOf(zone, year);
        EXPECT_EQ(days.startDoy, nthSunday(year, 3, 2));
        EXPECT_EQ(days.endDoy, nthSunday(year, 11, 1));
    }
}

// The year database's rule: the bias from the start day up to the day before
// the end day, whatever was chosen.
TEST(Daylight, DaylightDaysRunFromTheStartToTheDayBeforeTheEnd) {
    const core::MonthModel northern = Year(-60, 96, 299);  // New York 2003
    const core::MonthModel southern = Year(-60, 278, 96);  // Sydney 2025
    const core::MonthModel none = Year(0, 0, 0);
    const core::MonthModel endsOnly = Year(-60, 0, 100);  // the zone gave daylight time up
    const core::MonthModel startsOnly = Year(-60, 100, 0);
    struct Case {
        const core::MonthModel* year;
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
        const double shift =
            core::DaylightShiftDays(*c.year, core::DaylightRule::kChangeDays, c.doy);
        EXPECT_DOUBLE_EQ(shift, c.daylight ? -1 / 24.0 : 0.0);
    }
}

// The menus' rules: every date alike, by the year's own bias.
TEST(Daylight, AChosenTimeShiftsEveryDateByTheYearsBias) {
    const core::MonthModel york = Year(-60, 96, 299);
    const core::MonthModel lordHowe = Year(-30, 278, 96);
    for (const int doy : {1, 150, 365}) {
        SCOPED_TRACE(doy);
        EXPECT_DOUBLE_EQ(core::DaylightShiftDays(york, core::RuleOfChoice(0), doy), -1 / 24.0);
        EXPECT_DOUBLE_EQ(core::DaylightShiftDays(lordHowe, core::RuleOfChoice(0), doy),
                         -30 / 1440.0);
        EXPECT_EQ(core::DaylightShiftDays(york, core::RuleOfChoice(1), doy), 0);
    }
    EXPECT_EQ(core::DaylightShiftDays(Year(0, 0, 0), core::RuleOfChoice(0)), 0);
}

namespace {

// The calendar after a start on `today` in the system zone `tz` at one
// stored place under the chosen time, with `year` set up as the month
// refresh sets it up.
struct Started {
    Started(const char* tz, QDate today, double longWest, double lat, int zoneHours, int dstChoice)
        : zone(tz) {
        const core::StartupSeams seams{
            messages, today, {}, QStringLiteral("12/31/1997"), QTimeZone::systemTimeZone()};
        EXPECT_TRUE(core::Main(state, seams, lock));
        state.settings.Locations.LocLong[1] = longWest;
        state.settings.Locations.LocLat[1] = lat;
        state.settings.Locations.LocTZ[1] = static_cast<int16_t>(zoneHours);
        state.current.CurLoc = 1;
        state.location.DstChoice = static_cast<int16_t>(dstChoice);
        core::ApplyLocationState(state);
    }
    void Show(int year, int month) {
        state.selection.CalYear = static_cast<int16_t>(year);
        state.selection.CalMonth = static_cast<int16_t>(month);
        core::SetupMonth(state);
        core::ApplyLocationState(state);
    }
    double SunriseHours(int year, int month, int day) {
        astro::SunDayFigures(state.engine, state.location,
                             QDate(year, month, day).toJulianDay() - 0.5);
        return state.engine.SunTimes[0][1];
    }

    ScopedTimeZone zone;
    coretest::ConfigFolder folder;
    coretest::RecordingMessages messages;
    core::InstanceLock lock;
    core::CalendarState state;
};

}  // namespace

// Dublin's zone data call winter the daylight time; summer is an hour ahead
// of Greenwich all the same, so daylight time puts the clock an hour later.
TEST(Daylight, DublinSummerIsItsDaylightTime) {
    Started standard("Europe/Dublin", QDate(2025, 7, 1), 6.26, 53.35, 0, 1);
    standard.Show(2025, 7);
    Started daylight("Europe/Dublin", QDate(2025, 7, 1), 6.26, 53.35, 0, 0);
    daylight.Show(2025, 7);
    EXPECT_EQ(daylight.state.month.DstStartDOY, Doy(2025, 3, 30));
    EXPECT_EQ(daylight.state.month.DstEndDOY, Doy(2025, 10, 26));
    EXPECT_DOUBLE_EQ(daylight.state.location.DstDays, -1 / 24.0);
    const double shift = daylight.SunriseHours(2025, 7, 1) - standard.SunriseHours(2025, 7, 1);
    EXPECT_NEAR(shift, 1.0, 1e-6);
}

// Mexico City kept daylight time until 2022: a start in 2025 still shifts
// 2010 between its change days and shifts nothing in 2025.
TEST(Daylight, EachYearTakesTheBiasOfItsOwnRules) {
    Started started("America/Mexico_City", QDate(2025, 5, 1), 99.13, 19.43, 6, 0);
    started.Show(2010, 7);
    EXPECT_DOUBLE_EQ(started.state.location.DstDays, -1 / 24.0);
    EXPECT_EQ(started.state.month.DstStartDOY, Doy(2010, 4, 4));
    EXPECT_EQ(started.state.month.DstEndDOY, Doy(2010, 10, 31));
    started.Show(2025, 7);
    EXPECT_EQ(started.state.location.DstDays, 0);
    EXPECT_EQ(started.state.month.DstStartDOY, 0);
    EXPECT_EQ(started.state.month.DstEndDOY, 0);

    // The other way round: a start in 2010 shifts nothing in 2025.
    Started early("America/Mexico_City", QDate(2010, 5, 1), 99.13, 19.43, 6, 0);
    early.Show(2025, 7);
    EXPECT_EQ(early.state.location.DstDays, 0);
}
