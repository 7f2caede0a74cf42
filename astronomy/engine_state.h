#pragma once
// The state the engine's routines share: the argument and result blocks, the
// intermediate values one computation passes to the next, and the day figures
// the windows and the year-database filler read right after each call.
//
// The engine works on one calendar's state at a time, on one thread. Every
// routine takes the structs it reads and writes as parameters; nothing is
// global, so a test starts from a fresh EngineState{}.

#include <array>
#include <cstdint>
#include <limits>
#include <string>

namespace astro {

// What the engine reads of the calendar core: the current location, its time
// zone and daylight-saving offset, and the two clock settings. The core owns
// the one instance and sets it when a location is applied; the engine only
// reads it.
struct LocationState {
    double CurLong = 0;              // degrees, west positive
    double CurLat = 0;               // degrees, north positive
    int16_t ZoneHours = 0;           // whole hours west of Greenwich, no daylight saving
    double ZoneDays = 0;             // ZoneHours / 24
    double DstDays = 0;              // daylight bias in days (-1/24) under daylight time, else 0
    int16_t DstChoice = 1;           // 0 daylight time, 1 standard time
    int16_t SouthernHemisphere = 0;  // -1 south of the equator, else 0
    bool AMPM = true;                // 12-hour clock texts
    bool MonthFirst = true;          // the system's short date puts the month first
    char DateSep = '/';              // the system's short-date separator
};

// Sun's events of one local day: rows 0 sunrise/sunset, 1 civil, 2 nautical,
// 3 astronomical twilight; columns 1 begin, 2 transit, 3 end (local hours),
// and in row 0 also 4 rise azimuth, 5 transit altitude, 6 set azimuth (radians).
using SunTimesTable = std::array<std::array<double, 7>, 4>;

// Moon's rise, transit and set of one local day.
struct MoonEventsRecord {
    double Rise = 0;             // local hours [0, 24)
    double Transit = 0;          // local hours [0, 24)
    double Set = 0;              // local hours [0, 24)
    double RiseAzimuth = 0;      // radians; 1 when the rise is not on the day
    double TransitAltitude = 0;  // radians; 1 when the transit is not on the day
    double SetAzimuth = 0;       // radians
    int16_t RiseFlag = 0;        // 0 on the day, 2 not
    int16_t TransitFlag = 0;
    int16_t SetFlag = 0;
    int16_t NoRiseSet = 0;  // 0 rises and sets, 1 above all day, -1 below
};

struct EngineState {
    // Argument and result blocks of the routines that take no arguments,
    // indexed from 1 as the routines number their slots (index 0 unused).
    std::array<double, 11> AstroInput{};
    std::array<double, 21> AstroResult{};
    double AstroJD = 0;
    double AstroParAngle = 0;  // radians, from MoonParallacticAngle

    // Scratch shared between consecutive routines of one computation.
    double DayFraction = 0;    // set by MidnightJD, read by SiderealTime
    double NutLon = 0;         // nutation in longitude, radians
    double NutObl = 0;         // nutation in obliquity, radians
    double TrueObliquity = 0;  // obliquity of the running position, radians
    double EquRA = 0;          // last EclipticToEquatorial, radians
    double EquDec = 0;
    double SunLon = 0, SunLat = 0;  // radians
    double SunDist = 0;             // astronomical units
    double SunRA = 0, SunDec = 0;   // Sun of the last MoonPosition, radians
    int16_t RiseSetFlag = 0;        // status of the last RiseTransitSet
    // The last nutations computed, by the exact Julian Day they were taken
    // for: the Sun's and the Moon's places of a day share their instants, and
    // the figures of the hour-bar time share theirs. Read only by Nutation.
    struct NutationMemo {
        double jd = std::numeric_limits<double>::quiet_NaN();  // matches no day
        double lon = 0, obl = 0;                               // radians
    };
    std::array<NutationMemo, 8> NutationMemos{};
    uint8_t NextNutationMemo = 0;

    // The Sun's day figures (SunDayFigures).
    SunTimesTable SunTimes{};
    // Per row of SunTimes, what its rise-and-set pass found: the status (as
    // RiseSetFlag: 0 the Sun crosses the row's altitude, 1 stays above it all
    // day, -1 below) and, for columns 1 begin, 2 transit, 3 end, whether the
    // stored event falls inside the local day (0) or not (2).
    std::array<int16_t, 4> SunTimesStatus{};
    std::array<std::array<int16_t, 4>, 4> SunTimesInDay{};
    std::string SunriseText, SunsetText;
    double DayLength = 0;  // hours of daylight

    // The Moon's day figures (MoonDayFigures).
    MoonEventsRecord MoonEvents{};
    double Major1Hours = 0, Major2Hours = 0, Minor1Hours = 0, Minor2Hours = 0;
    std::string Major1Text, Major2Text, Minor1Text, Minor2Text;
    double MoonTransitAlt = 0, MoonRiseAz = 0, MoonSetAz = 0;  // radians
    int16_t MoonIllumPercent = 0;
    int16_t MoonWaxing = 0;
    // AzAlt[b][c]: b = 1 Sun, 2 Moon; c = 1 azimuth, 2 altitude (radians).
    std::array<std::array<double, 3>, 3> AzAlt{};
    double MoonParAngle = 0;  // radians

    // Event instants, local civil Julian Days, indexed from 1.
    std::array<double, 5> LunationPhaseJD{};  // 1 new, 2 first quarter, 3 full, 4 last quarter
    std::array<double, 3> PerigeeApogee{};    // 1 perigee, 2 apogee
    std::array<double, 5> MaxDecl{};          // 1 north, 2 south; 3, 4 their periodic sums
};

}  // namespace astro
