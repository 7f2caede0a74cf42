/*
 * Splits a Julian Day at its 0 h and works from the parts. MidnightJD returns the start of the day
 * and leaves the elapsed fraction in s.DayFraction, which SiderealTime reads right after calling
 * it, so each sidereal time overwrites that field. JulianToDateText leaves the engine state alone
 * and turns its own day count into a calendar date with integer arithmetic.
 */
#include "astronomy/time_scales.h"

#include <cmath>
#include <cstdio>

#include "astronomy/toolkit.h"

namespace astro {

double MidnightJD(EngineState& s, double jd) {
    const double f = jd - Int(jd);
    if (f > 0.5) {
        s.DayFraction = f - 0.5;
        return Int(jd) + 0.5;
    }
    if (f == 0.5) {
        s.DayFraction = 0;
        return Int(jd) + 0.5;
    }
    // Whole Julian Days fall at noon, so a fraction below 0.5 belongs to a day begun in the
    // previous whole number: 2452697.25 gives 2452696.5 and a DayFraction of 0.75.
    s.DayFraction = f + 0.5;
    return Int(jd - 1) + 0.5;
}

double SiderealTime(EngineState& s, double jd) {
    const double j0 = MidnightJD(s, jd);
    const double t = (j0 - 2451545.0) / 36525.0;
    const double theta0 = (0.000025862 * t + 2400.051336) * t + 6.697374558;
    // The polynomial holds for 0 h only; the hours since then are stretched to sidereal hours.
    const double theta = theta0 + 1.0027379092649011 * (24 * s.DayFraction);
    return Modulo(theta, 24);
}

namespace {

// Gregorian calendar date of a count of days from 1970-01-01.
void CivilFromDays(long long z, int& y, int& m, int& d) {
    // Counting from 1 March of year 0 puts the leap day at the end of each counted year.
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2 ? 1 : 0));
}

}  // namespace

std::string JulianToDateText(const LocationState& loc, double jd) {
    if (!std::isfinite(jd)) return {};
    const double serial = jd - 2415018.5;  // day 0 = 30 December 1899
    double day = std::floor(serial);
    // Seconds are cut; a tolerance of a few units in the last place of a
    // Julian Day keeps a whole second from showing as the one before.
    double secs = std::floor((serial - day) * 86400.0 + 1e-4);
    // The tolerance can lift the last instant to 86400, which would print as 24:00:00.
    if (secs >= 86400) secs = 86399;
    if (std::fabs(day) > 3e6) return {};
    int y, m, d;
    CivilFromDays(static_cast<long long>(day) - 25569, y, m, d);
    if (y < 100 || y > 9999) return {};
    const int total = static_cast<int>(secs);
    const int hh = total / 3600, nn = total / 60 % 60, ss = total % 60;
    char buf[32];
    const int first = loc.MonthFirst ? m : d;
    const int second = loc.MonthFirst ? d : m;
    std::snprintf(buf, sizeof buf, "%02d%c%02d%c%04d %02d:%02d:%02d", first, loc.DateSep, second,
                  loc.DateSep, y, hh, nn, ss);
    return buf;
}

}  // namespace astro
