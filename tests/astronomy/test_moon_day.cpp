// The Moon's day: rise, transit and set against the independent reference
// table, the solunar periods and their texts, the estimated transit of a day
// without one, and the figures of the hour-bar time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>

#include "astronomy/clock_text.h"
#include "astronomy/delta_t.h"
#include "astronomy/moon.h"
#include "astronomy/moon_day.h"
#include "astronomy/rise_set.h"
#include "astronomy/time_scales.h"
#include "astronomy/toolkit.h"
#include "astronomy/transforms.h"
#include "support/csv.h"
#include "support/year_setup.h"

namespace {

using astro::DegToRad;
using astro::RadToDeg;

using testsupport::CivilJD;

double CivilJD(const std::string& ymd) {
    int y, m, d;
    std::sscanf(ymd.c_str(), "%d-%d-%d", &y, &m, &d);
    return CivilJD(y, m, d);
}

astro::LocationState Place(double latDeg, double lonWestDeg, int zoneHoursWest) {
    astro::LocationState loc;
    loc.CurLat = latDeg;
    loc.CurLong = lonWestDeg;
    loc.ZoneHours = static_cast<int16_t>(zoneHoursWest);
    loc.ZoneDays = zoneHoursWest / 24.0;
    loc.SouthernHemisphere = latDeg < 0 ? -1 : 0;
    return loc;
}

const astro::LocationState kNewYork = Place(40.7128, 74.006, 5);
const astro::LocationState kSydney = Place(-33.87, -151.21, -10);

// The hour bar at noon, as the day fraction the engine reads.
double NoonBar(const astro::LocationState& loc) {
    return 720.0 / 1440 + loc.ZoneDays;
}

TEST(JulianDayOfDate, KnownDays) {
    EXPECT_EQ(CivilJD(2000, 1, 1), 2451544.5);
    EXPECT_EQ(CivilJD(1992, 4, 12), 2448724.5);
    EXPECT_EQ(CivilJD(1900, 1, 1), 2415020.5);
}

const astro::LocationState kFairbanks = Place(64.84, 147.72, 9);

// Days of the reference file whose event lies this close to midnight may
// have it on either side.
constexpr double kNearMidnightHours = 2.0 / 60;

// Moonrise, transit and moonset of every reference day within 2 minutes (5
// at Fairbanks, where the Moon meets the horizon at a shallow angle), their
// azimuths within 1 degree (5 at Fairbanks), the transit altitude that of
// the Moon's declination at the transit within 0.05 degree (0.1 at
// Fairbanks), an
// event on the day exactly when the reference has one except within 2
// minutes of midnight, and the illuminated percentage and waxing at local
// noon. At Fairbanks (circumpolar limit 25.16 degrees) the Moon's declination,
// up to 28.5 degrees in 2025, passes the limit twice a fortnight: the Moon
// then starts or stops rising and setting within the day.
//
// The waxing flag follows the bright limb's position angle, which passes
// 180 degrees at the conjunction or opposition in right ascension, a few
// hours from the reference's, in ecliptic longitude; on days whose reference
// fraction at noon is below 0.01 or above 0.99 it may differ and is counted
// apart.
TEST(MoonDayFigures, MatchesTheReferenceDays) {
    const auto rows = testsupport::ReadCsv("reference/daily.csv");
    ASSERT_GT(rows.size(), 1000u);
    const char* kColumns[3] = {"moonrise_h", "moon_transit_h", "moonset_h"};
    struct Tally {
        double minutes[3] = {0, 0, 0};
        double azimuthDeg[2] = {0, 0};  // rise, set
        double transitAltDeg = 0;
        double illumPoints = 0;
        int days = 0;
        int nearMidnight = 0;  // events the midnight margin let differ in their day
        int syzygyDays = 0, syzygyWaxingMisses = 0;
    };
    std::map<std::string, Tally> tally;

    for (const auto& row : rows) {
        const std::string place = row.at("location");
        const std::string date = row.at("date");
        SCOPED_TRACE(place + " " + date);
        const astro::LocationState loc = Place(
            testsupport::CsvNumber(row, "lat_deg"), testsupport::CsvNumber(row, "lon_west_deg"),
            static_cast<int>(testsupport::CsvNumber(row, "zone_hours_west")));
        const double jd = CivilJD(date);
        const double tolMinutes = place == "fairbanks" ? 5 : 2;
        const double tolAzimuthDeg = place == "fairbanks" ? 5 : 1;
        astro::EngineState s;
        astro::MoonDayFigures(s, loc, NoonBar(loc), jd);
        Tally& t = tally[place];
        ++t.days;

        const astro::MoonEventsRecord& ev = s.MoonEvents;
        const double ours[3] = {ev.Rise, ev.Transit, ev.Set};
        const int16_t flags[3] = {ev.RiseFlag, ev.TransitFlag, ev.SetFlag};
        for (int e = 0; e < 3; ++e) {
            SCOPED_TRACE(kColumns[e]);
            const double want = testsupport::CsvNumber(row, kColumns[e]);
            const bool wantOnDay = !std::isnan(want);
            const bool oursOnDay = flags[e] == 0;
            if (wantOnDay && oursOnDay) {
                double minutes = std::fabs(ours[e] - want);
                minutes = std::min(minutes, 24 - minutes) * 60;
                t.minutes[e] = std::max(t.minutes[e], minutes);
                EXPECT_LE(minutes, tolMinutes) << "ours " << ours[e] << " h, reference " << want;
                if (e != 1) {
                    const double az = e == 0 ? ev.RiseAzimuth : ev.SetAzimuth;
                    const double wantAz =
                        testsupport::CsvNumber(row, e == 0 ? "moonrise_az_deg" : "moonset_az_deg");
                    const double deg = std::fabs(az * RadToDeg - wantAz);
                    double& worst = t.azimuthDeg[e / 2];
                    worst = std::max(worst, deg);
                    EXPECT_LE(deg, tolAzimuthDeg) << "azimuth, reference " << wantAz;
                }
            } else if (wantOnDay != oursOnDay) {
                const double onlyOne = wantOnDay ? want : ours[e];
                const bool nearMidnight = std::min(onlyOne, 24 - onlyOne) < kNearMidnightHours;
                t.nearMidnight += nearMidnight;
                EXPECT_TRUE(nearMidnight)
                    << "ours " << ours[e] << " h with flag " << flags[e] << ", reference " << want;
            }
        }

        // On the meridian the altitude is 90 degrees less the distance of
        // the declination from the latitude; the declination is the Moon's
        // own at the transit instant (dynamical time). The engine takes it
        // interpolated from the places at 0 h of three days; Fairbanks' local
        // day reaches 1.4 days past the middle one, where the interpolation
        // departs from the Moon's path by up to 0.09 degree on days of fast
        // motion in declination.
        const double tolAltitudeDeg = place == "fairbanks" ? 0.1 : 0.05;
        if (ev.TransitFlag == 0) {
            const double ut = jd + loc.ZoneDays + ev.Transit / 24;
            astro::EngineState place;
            astro::MoonPosition(place, ut + astro::DeltaT(ut) / 86400);
            const double decDeg =
                place.AstroResult[astro::MoonPositionResult::kDeclination] * RadToDeg;
            const double wantAlt = 90 - std::fabs(loc.CurLat - decDeg);
            const double deg = std::fabs(ev.TransitAltitude * RadToDeg - wantAlt);
            t.transitAltDeg = std::max(t.transitAltDeg, deg);
            EXPECT_LE(deg, tolAltitudeDeg) << "transit altitude, declination " << decDeg;
        }

        const double wantFraction = testsupport::CsvNumber(row, "moon_illum_noon");
        const double points = std::fabs(s.MoonIllumPercent - 100 * wantFraction);
        t.illumPoints = std::max(t.illumPoints, points);
        EXPECT_LE(points, 1.0) << "ours " << s.MoonIllumPercent << ", reference " << wantFraction;
        const int wantWaxing = static_cast<int>(testsupport::CsvNumber(row, "moon_waxing_noon"));
        if (wantFraction < 0.01 || wantFraction > 0.99) {
            ++t.syzygyDays;
            t.syzygyWaxingMisses += s.MoonWaxing != wantWaxing;
        } else {
            EXPECT_EQ(s.MoonWaxing, wantWaxing);
        }
    }

    for (const auto& [place, t] : tally) {
        char line[400];
        std::snprintf(line, sizeof line,
                      "%d days: rise %.2f min, transit %.2f min, set %.2f min, rise azimuth "
                      "%.3f deg, set azimuth %.3f deg, transit altitude %.4f deg, illumination "
                      "%.2f points; %d events on the other side of midnight; waxing differs on "
                      "%d of %d days with a fraction below 0.01 or above 0.99",
                      t.days, t.minutes[0], t.minutes[1], t.minutes[2], t.azimuthDeg[0],
                      t.azimuthDeg[1], t.transitAltDeg, t.illumPoints, t.nearMidnight,
                      t.syzygyWaxingMisses, t.syzygyDays);
        std::printf("largest differences, %s: %s\n", place.c_str(), line);
        ::testing::Test::RecordProperty("largest_" + place, line);
    }
}

// Fairbanks days of 2025 when the Moon grazes the horizon, against the
// reference (local standard time; NaN where the reference has no event).
// The place at 0 h UT would have the Moon below the horizon all day on
// January 28 and above it all day on January 14; on December 8 the search
// from that place refines rise and set to one instant; on April 6 it settles
// on the previous day's rise though the day has its own; on January 10 it
// finds a rise and a set where the Moon stays above the horizon.
TEST(MoonRiseTransitSet, DaysWhenTheMoonGrazesTheHorizon) {
    const double kNone = std::nan("");
    struct Case {
        const char* name;
        int month, day;
        double rise, set;  // reference hours
        int status;
    };
    const Case kCases[] = {
        {"2025-01-28, below all day by the place at 0 h", 1, 28, 11.53756, 13.85327, 0},
        {"2025-01-14, above all day by the place at 0 h", 1, 14, 16.15676, 11.9741, 0},
        {"2025-12-08, rise and set apart", 12, 8, 19.85659, 13.94359, 0},
        {"2025-04-06, the day's own rise", 4, 6, 10.64868, 6.64478, 0},
        {"2025-08-07, rises only", 8, 7, 22.50418, kNone, 0},
        {"2025-07-23, sets only", 7, 23, kNone, 23.92681, 0},
        {"2025-01-10, above all day", 1, 10, kNone, kNone, 1},
        {"2025-01-24, below all day", 1, 24, kNone, kNone, -1},
    };
    constexpr double kTolHours = 5.0 / 60;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        astro::EngineState s;
        astro::MoonRiseTransitSet(s, kFairbanks, CivilJD(2025, c.month, c.day));
        const astro::MoonEventsRecord& ev = s.MoonEvents;
        EXPECT_EQ(ev.NoRiseSet, c.status);
        EXPECT_EQ(ev.RiseFlag, std::isnan(c.rise) ? 2 : 0);
        EXPECT_EQ(ev.SetFlag, std::isnan(c.set) ? 2 : 0);
        if (!std::isnan(c.rise)) {
            EXPECT_NEAR(ev.Rise, c.rise, kTolHours);
        } else {
            EXPECT_EQ(ev.RiseAzimuth, 1);
        }
        if (!std::isnan(c.set)) {
            EXPECT_NEAR(ev.Set, c.set, kTolHours);
        } else {
            EXPECT_EQ(ev.SetAzimuth, 1);
        }
        // Without crossings, rise and set keep one unrefined instant.
        if (c.status != 0) {
            EXPECT_EQ(ev.Rise, ev.Set);
        }
    }
}

TEST(SolunarPeriods, CentresAndTexts) {
    struct Case {
        const char* name;
        double t;
        bool estimated;
        double major2, minor1, minor2;
        const char *major1Text, *major2Text, *minor1Text, *minor2Text;
    };
    const Case kCases[] = {
        {"half a lunar day", 12.4166, false, 0.8332, 6.2083, 18.6249, "12:24 PM", "12:49 AM",
         "06:12 AM", "06:37 PM"},
        {"second minor after midnight", 5.5, false, 17.9166, 11.7083, -1, "05:30 AM", "05:54 PM",
         "11:42 AM", "*******"},
        {"a quarter lunar day", 6.2083, false, 18.6249, 0, 12.4166, "06:12 AM", "06:37 PM",
         "12:00 AM", "12:24 PM"},
        {"evening transit", 20, false, 7.5834, 1.3751, 13.7917, "08:00 PM", "07:35 AM", "01:22 AM",
         "01:47 PM"},
        {"estimate past midnight", 24.05, true, 11.6334, 5.4251, 17.8417, "*12:03 AM*", "11:38 AM",
         "05:25 AM", "05:50 PM"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        astro::EngineState s;
        astro::SolunarPeriods(s, kNewYork, c.t, c.estimated);
        EXPECT_EQ(s.Major1Hours, c.t);
        EXPECT_NEAR(s.Major2Hours, c.major2, 1e-9);
        EXPECT_NEAR(s.Minor1Hours, c.minor1, 1e-9);
        EXPECT_NEAR(s.Minor2Hours, c.minor2, 1e-9);
        EXPECT_EQ(s.Major1Text, c.major1Text);
        EXPECT_EQ(s.Major2Text, c.major2Text);
        EXPECT_EQ(s.Minor1Text, c.minor1Text);
        EXPECT_EQ(s.Minor2Text, c.minor2Text);
    }
}

// A day without a transit takes its estimate from the transit just before the
// day, also when the day's own computation settled on the next day's transit.
TEST(SolunarPeriods, EstimatedTransitStartsFromThePreviousDay) {
    EXPECT_NEAR(astro::EstimatedTransit(23.6, 23.6, 0.5), 24.05, 1e-12);
    EXPECT_NEAR(astro::EstimatedTransit(0.5, 23.6, 0.5), 24.05, 1e-12);
}

TEST(MoonDayFigures, IllumPercentRoundsHalvesToEven) {
    struct Case {
        double k;
        int16_t want;
    };
    const Case kCases[] = {{0.025, 2}, {0.035, 4}, {0.005, 0}, {0.995, 100}, {0, 0}, {1, 100}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.k);
        EXPECT_EQ(astro::IllumPercent(c.k), c.want);
    }
    EXPECT_EQ(100 * 0.025, 2.5);  // the case above is an exact half
    EXPECT_EQ(astro::WaxingFlag(astro::Pi), 0);
    EXPECT_EQ(astro::WaxingFlag(std::nextafter(astro::Pi, 4.0)), 1);
    EXPECT_EQ(astro::WaxingFlag(1.5), 0);
}

// Days of 2025 without a Moon transit: at New York the day's computation
// settles on the previous day's transit, at Sydney on the next day's.
TEST(MoonDayFigures, DayWithoutTransitEstimatesOneAtMidnight) {
    struct Case {
        const char* name;
        astro::LocationState loc;
        double jd;
        bool settlesOnNextDay;
    };
    const Case kCases[] = {
        {"New York 2025-02-12", kNewYork, CivilJD(2025, 2, 12), false},
        {"Sydney 2025-01-14", kSydney, CivilJD(2025, 1, 14), true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        astro::EngineState s;
        astro::MoonRiseTransitSet(s, c.loc, c.jd);
        const astro::MoonEventsRecord day = s.MoonEvents;
        ASSERT_EQ(day.TransitFlag, 2);
        ASSERT_EQ(day.Transit < 12, c.settlesOnNextDay);
        astro::MoonRiseTransitSet(s, c.loc, c.jd + 1);
        const double nextTransit = s.MoonEvents.Transit;
        ASSERT_EQ(s.MoonEvents.TransitFlag, 0);

        s = astro::EngineState{};
        astro::MoonDayFigures(s, c.loc, NoonBar(c.loc), c.jd);
        // Within the hour before the next day's transit, counted from this day.
        EXPECT_GT(s.Major1Hours, 23.5);
        EXPECT_LT(s.Major1Hours, 24 + nextTransit);
        EXPECT_GT(s.Major1Hours, 24 + nextTransit - 1);
        const std::string clock =
            astro::TimeText(c.loc, astro::TimeMode::kTimeOfDay, s.Major1Hours);
        EXPECT_EQ(s.Major1Text, std::string("*").append(clock).append("*"));

        // The day's own record is back in every field.
        const astro::MoonEventsRecord& ev = s.MoonEvents;
        EXPECT_EQ(ev.Rise, day.Rise);
        EXPECT_EQ(ev.Transit, day.Transit);
        EXPECT_EQ(ev.Set, day.Set);
        EXPECT_EQ(ev.RiseAzimuth, day.RiseAzimuth);
        EXPECT_EQ(ev.TransitAltitude, day.TransitAltitude);
        EXPECT_EQ(ev.SetAzimuth, day.SetAzimuth);
        EXPECT_EQ(ev.RiseFlag, day.RiseFlag);
        EXPECT_EQ(ev.TransitFlag, day.TransitFlag);
        EXPECT_EQ(ev.SetFlag, day.SetFlag);
        EXPECT_EQ(ev.NoRiseSet, day.NoRiseSet);
        EXPECT_EQ(s.MoonTransitAlt, 1);
        EXPECT_EQ(s.MoonRiseAz, day.RiseAzimuth);
        EXPECT_EQ(s.MoonSetAz, day.SetAzimuth);
    }
}

// Under daylight time the hour bar's clock time is universal time less the
// zone and the daylight hour. At the bar's time of moonrise the Moon stands at
// the rise altitude and at the reference's azimuth of the rise; at the time of
// transit it stands due south on the meridian with a parallactic angle of 0.
TEST(MoonDayFigures, HourBarFiguresBelongToOneInstantUnderDaylightTime) {
    astro::LocationState loc = kNewYork;
    loc.DstChoice = 0;
    loc.DstDays = -1.0 / 24;
    const double jd = CivilJD(2025, 7, 15);
    constexpr double kReferenceRiseAzimuthDeg = 89.49;  // daily.csv, new_york 2025-07-15
    astro::EngineState s;
    double hourBarUT = NoonBar(loc);
    astro::MoonDayFigures(s, loc, hourBarUT, jd);
    const astro::MoonEventsRecord ev = s.MoonEvents;
    ASSERT_EQ(ev.RiseFlag, 0);
    ASSERT_EQ(ev.TransitFlag, 0);

    hourBarUT = ev.Rise / 24 + loc.ZoneDays;
    astro::MoonDayFigures(s, loc, hourBarUT, jd);
    astro::EngineState place;
    astro::MoonPosition(place, jd + hourBarUT + loc.DstDays);
    const double h0 =
        0.7275 * place.AstroResult[astro::MoonPositionResult::kParallax] - 0.0099483767363676683;
    EXPECT_NEAR(s.AzAlt[2][2], h0, 0.05 * DegToRad);
    EXPECT_NEAR(s.AzAlt[2][1] * RadToDeg, kReferenceRiseAzimuthDeg, 0.1);

    hourBarUT = ev.Transit / 24 + loc.ZoneDays;
    astro::MoonDayFigures(s, loc, hourBarUT, jd);
    EXPECT_NEAR(s.AzAlt[2][1], astro::Pi, 0.1 * DegToRad);
    EXPECT_NEAR(s.MoonParAngle, 0, 0.1 * DegToRad);

    // The illumination of the reference's noon (standard time) at 1 PM
    // daylight time.
    hourBarUT = 780.0 / 1440 + loc.ZoneDays;
    astro::MoonDayFigures(s, loc, hourBarUT, jd);
    const int16_t daylight = s.MoonIllumPercent;
    astro::MoonDayFigures(s, kNewYork, NoonBar(kNewYork), jd);
    EXPECT_EQ(daylight, s.MoonIllumPercent);
}

}  // namespace
