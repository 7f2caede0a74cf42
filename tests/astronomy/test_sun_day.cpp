// The Sun's day: sunrise, transit, sunset and twilight in local clock hours,
// the texts and the day length; against the reference ephemeris.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>

#include "astronomy/engine_state.h"
#include "astronomy/sun_day.h"
#include "astronomy/toolkit.h"
#include "support/csv.h"
#include "support/year_setup.h"

namespace {

using astro::DegToRad;
using astro::EngineState;
using astro::LocationState;

using testsupport::CivilJD;

double CivilJD(const std::string& iso) {
    return CivilJD(std::stoi(iso.substr(0, 4)), std::stoi(iso.substr(5, 2)),
                   std::stoi(iso.substr(8, 2)));
}

LocationState Place(double lonWestDeg, double latDeg, int zoneHoursWest, double dstDays = 0) {
    LocationState loc;
    loc.CurLong = lonWestDeg;
    loc.CurLat = latDeg;
    loc.ZoneHours = static_cast<int16_t>(zoneHoursWest);
    loc.ZoneDays = zoneHoursWest / 24.0;
    loc.DstDays = dstDays;
    return loc;
}

// Difference of two clock times in hours, in (-12, 12].
double ClockDiff(double a, double b) {
    double d = std::fmod(a - b, 24.0);
    if (d > 12) d -= 24;
    if (d <= -12) d += 24;
    return d;
}

const LocationState kNewYork = Place(74.006, 40.7128, 5);
constexpr double kDst = -1.0 / 24;

// Daylight time moves every stored time one hour later on the clock, the
// twilight rows included; the angles of row 0 stay.
TEST(SunRiseSetTwilight, DaylightTimeIsOneHourLaterOnTheClock) {
    EngineState standard, daylight;
    const double jd = CivilJD(2025, 6, 21);
    astro::SunRiseSetTwilight(standard, kNewYork, jd);
    astro::SunRiseSetTwilight(daylight, Place(74.006, 40.7128, 5, kDst), jd);
    for (int k = 0; k < 4; ++k) {
        for (int c = 1; c <= 3; ++c) {
            SCOPED_TRACE("row " + std::to_string(k) + " column " + std::to_string(c));
            EXPECT_NEAR(ClockDiff(daylight.SunTimes[k][c], standard.SunTimes[k][c]), 1, 1e-9);
        }
    }
    for (int c = 4; c <= 6; ++c)
        EXPECT_EQ(daylight.SunTimes[0][c], standard.SunTimes[0][c]);
}

// Under daylight time the local day used to pick among events near midnight
// is the daylight-time day. At Fairbanks the Sun sets after midnight on the
// daylight clock: the sunset inside the daylight day of 2025 July 2 is the
// one of the evening before (reference: 23.59515 h standard time on July 1),
// not the day's own (23.55908 h on July 2, after the day's end).
TEST(SunRiseSetTwilight, DaylightTimeDayPicksTheEventsAfterMidnight) {
    EngineState s;
    astro::SunRiseSetTwilight(s, Place(147.72, 64.84, 9, kDst), CivilJD(2025, 7, 2));
    EXPECT_NEAR(s.SunTimes[0][1], 2.24254 + 1, 1.0 / 60);
    EXPECT_NEAR(s.SunTimes[0][2], 12.91829 + 1, 1.0 / 60);
    EXPECT_NEAR(s.SunTimes[0][3], 23.59515 + 1 - 24, 1.0 / 60);
    for (int c = 1; c <= 3; ++c)
        EXPECT_EQ(s.SunTimesInDay[0][c], 0);
}

// Where the Sun does not cross a row's altitude, the row holds the unrefined
// search values: begin and end at one instant.
TEST(SunRiseSetTwilight, DaysWithoutCrossings) {
    struct Case {
        const char* name;
        double latDeg;
        int month, day;
        int row;
        int status;
        double fromTransitHours;  // where the begin and end lie
    };
    const Case cases[] = {
        // At 55 N the Sun's lowest altitude at the June solstice, about
        // -11.6 degrees, stays above -12 and -18: no nautical or
        // astronomical night, the row at the lower culmination.
        {"55 N, June solstice, nautical", 55, 6, 21, 2, 1, 12},
        {"55 N, June solstice, astronomical", 55, 6, 21, 3, 1, 12},
        {"75 N, June solstice, sunrise", 75, 6, 21, 0, 1, 12},
        // North of the Arctic Circle in winter the Sun stays below the
        // horizon: the row at the first transit estimate.
        {"75 N, December solstice, sunrise", 75, 12, 21, 0, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EngineState s;
        astro::SunRiseSetTwilight(s, Place(0, c.latDeg, 0), CivilJD(2025, c.month, c.day));
        EXPECT_EQ(s.SunTimesStatus[c.row], c.status);
        EXPECT_EQ(s.SunTimesInDay[c.row][1], 2);
        EXPECT_EQ(s.SunTimesInDay[c.row][3], 2);
        EXPECT_NEAR(ClockDiff(s.SunTimes[c.row][1], s.SunTimes[c.row][3]), 0, 1e-9);
        EXPECT_NEAR(std::fabs(ClockDiff(s.SunTimes[c.row][1], s.SunTimes[c.row][2])),
                    c.fromTransitHours, 0.1);
        if (c.row == 0) {
            EXPECT_EQ(s.SunTimes[0][4], 1);  // no rise or set on the day
            EXPECT_EQ(s.SunTimes[0][6], 1);
        }
    }

    // The civil row at 55 N still crosses: the Sun goes below -6 degrees.
    EngineState s;
    astro::SunRiseSetTwilight(s, Place(0, 55, 0), CivilJD(2025, 6, 21));
    EXPECT_EQ(s.SunTimesStatus[1], 0);
    EXPECT_GT(s.SunTimes[1][3] - s.SunTimes[1][1], 18);
}

// The texts are the clock times of sunrise and sunset; the day length is the
// hours of daylight, also when the sunset falls earlier on the clock than the
// sunrise. From the reference (standard time): New York 2025 July 4 rises
// 4.50725 h and sets 19.50732 h; Fairbanks rises 2.24254 h on July 2 and sets
// 23.59515 h on July 1, which on the daylight clock is 00:35 on July 2.
TEST(SunDayFigures, TextsAndDayLength) {
    struct Case {
        const char* name;
        LocationState loc;
        int y, m, d;
        const char *rise, *set;
        double dayLength;
    };
    const Case cases[] = {
        {"New York, standard time", kNewYork, 2025, 7, 4, "04:30 AM", "07:30 PM",
         19.50732 - 4.50725},
        {"New York, daylight time", Place(74.006, 40.7128, 5, kDst), 2025, 7, 4, "05:30 AM",
         "08:30 PM", 19.50732 - 4.50725},
        {"Fairbanks, sunset after midnight", Place(147.72, 64.84, 9, kDst), 2025, 7, 2, "03:14 AM",
         "12:35 AM", (23.59515 + 1 - 24) - (2.24254 + 1) + 24},
        {"75 N, Sun above all day", Place(0, 75, 0), 2025, 6, 21, nullptr, nullptr, 24},
        {"75 N, Sun below all day", Place(0, 75, 0), 2025, 12, 21, nullptr, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EngineState s;
        astro::SunDayFigures(s, c.loc, CivilJD(c.y, c.m, c.d));
        if (c.rise) {
            EXPECT_EQ(s.SunriseText, c.rise);
            EXPECT_EQ(s.SunsetText, c.set);
        }
        EXPECT_NEAR(s.DayLength, c.dayLength, 1.0 / 60);
    }
}

// The figures depend on the date and the place only: computing another day
// in between changes nothing.
TEST(SunDayFigures, SameDateSameFigures) {
    EngineState a, b;
    const double jd = CivilJD(2025, 3, 8);
    astro::SunDayFigures(a, kNewYork, jd);
    astro::SunDayFigures(b, Place(0, 75, 0), CivilJD(2025, 12, 21));
    astro::SunDayFigures(b, kNewYork, jd);
    EXPECT_EQ(a.SunTimes, b.SunTimes);
    EXPECT_EQ(a.SunriseText, b.SunriseText);
    EXPECT_EQ(a.SunsetText, b.SunsetText);
    EXPECT_EQ(a.DayLength, b.DayLength);
    EXPECT_EQ(a.SunTimesStatus, b.SunTimesStatus);
    EXPECT_EQ(a.SunTimesInDay, b.SunTimesInDay);
}

// Days of the reference file whose clock time lies this close to midnight
// may have the event on either side of it.
constexpr double kNearMidnightHours = 2.0 / 60;

// Every row of the reference file (three places, 2025 day by day and dates
// over 1900-2500): the stored times within 1 minute (5 at Fairbanks, where the
// Sun meets the altitudes at a shallow angle), and an event on the day
// exactly when the reference has one, also on the days when the Sun's lowest
// or highest altitude comes close to a row's altitude and it starts or stops
// crossing it (at Fairbanks around the summer solstice).
TEST(SunDayReference, AgainstTheEphemeris) {
    struct Column {
        const char* name;
        int row, col;
    };
    const Column columns[] = {
        {"sunrise_h", 0, 1},      {"sun_transit_h", 0, 2}, {"sunset_h", 0, 3},
        {"civil_begin_h", 1, 1},  {"civil_end_h", 1, 3},   {"nautical_begin_h", 2, 1},
        {"nautical_end_h", 2, 3}, {"astro_begin_h", 3, 1}, {"astro_end_h", 3, 3},
    };
    // Azimuths and the transit altitude are taken with the Sun's place at
    // the event itself: the azimuths within 0.2 degree (0.5 at Fairbanks,
    // where the Sun meets the horizon at a shallow angle and a minute of the
    // event is a larger angle).
    struct Angle {
        const char* name;
        int col;
        double tolDeg, tolFairbanksDeg;
    };
    const Angle angles[] = {
        {"sunrise_az_deg", 4, 0.2, 0.5},
        {"sun_transit_alt_deg", 5, 0.4, 0.5},
        {"sunset_az_deg", 6, 0.2, 0.5},
    };

    std::map<std::string, std::map<std::string, double>> worst;  // place, column
    int rows = 0, compared = 0, exemptedNearMidnight = 0;
    EngineState s;
    for (const auto& r : testsupport::ReadCsv("reference/daily.csv")) {
        ++rows;
        const std::string place = r.at("location");
        const double latDeg = testsupport::CsvNumber(r, "lat_deg");
        astro::SunDayFigures(s,
                             Place(testsupport::CsvNumber(r, "lon_west_deg"), latDeg,
                                   std::stoi(r.at("zone_hours_west"))),
                             CivilJD(r.at("date")));
        const bool fairbanks = place == "fairbanks";
        const double tolMinutes = fairbanks ? 5 : 1;

        for (const Column& c : columns) {
            SCOPED_TRACE(place + " " + r.at("date") + " " + c.name);
            const double want = testsupport::CsvNumber(r, c.name);
            const double got = s.SunTimes[c.row][c.col];
            const bool transit = c.col == 2;
            const bool ours =
                (transit || s.SunTimesStatus[c.row] == 0) && s.SunTimesInDay[c.row][c.col] == 0;
            const bool theirs = !std::isnan(want);
            const auto nearMidnight = [](double h) {
                return h < kNearMidnightHours || h > 24 - kNearMidnightHours;
            };
            if (!nearMidnight(got) && !(theirs && nearMidnight(want))) {
                EXPECT_EQ(ours, theirs) << "got " << got << ", reference " << r.at(c.name);
            } else {
                exemptedNearMidnight += ours != theirs;
            }
            if (ours && theirs) {
                ++compared;
                const double minutes = std::fabs(ClockDiff(got, want)) * 60;
                EXPECT_LE(minutes, tolMinutes) << "got " << got << ", reference " << want;
                double& w = worst[place][c.name];
                w = std::max(w, minutes);
            }
        }
        for (const Angle& a : angles) {
            SCOPED_TRACE(place + " " + r.at("date") + " " + a.name);
            if (a.col != 5 && s.SunTimesInDay[0][a.col == 4 ? 1 : 3] != 0) continue;
            const double deg =
                std::fabs(s.SunTimes[0][a.col] / DegToRad - testsupport::CsvNumber(r, a.name));
            EXPECT_LE(deg, fairbanks ? a.tolFairbanksDeg : a.tolDeg);
            double& w = worst[place][a.name];
            w = std::max(w, deg);
        }
    }
    EXPECT_EQ(rows, 1188);
    EXPECT_GT(compared, 9000);

    // The largest differences, so that a regression shows as a number, and
    // how many events the midnight margin let differ in their day.
    std::printf("events on the other side of midnight: %d\n", exemptedNearMidnight);
    ::testing::Test::RecordProperty("exempted_near_midnight", exemptedNearMidnight);
    for (const auto& [place, cols] : worst) {
        for (const Column& c : columns) {
            const std::string key = place + "." + c.name + ".max_minutes";
            std::printf("%-44s %.3f\n", key.c_str(), cols.at(c.name));
            ::testing::Test::RecordProperty(key, std::to_string(cols.at(c.name)));
        }
        for (const Angle& a : angles) {
            const std::string key = place + "." + a.name + ".max_deg";
            std::printf("%-44s %.3f\n", key.c_str(), cols.at(a.name));
            ::testing::Test::RecordProperty(key, std::to_string(cols.at(a.name)));
        }
    }
}

}  // namespace
