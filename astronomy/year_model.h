#pragma once
// The per-day records of the shown year, which the year-event pass and the
// day ratings fill and the calendar core's month model owns.

#include <cstdint>
#include <string>
#include <vector>

namespace astro {

struct DayRecord {
    std::string Text;         // event and holiday names, each " name "
    int16_t Holiday = 0;      // -1 when a holiday or daylight-saving change day
    int16_t Phase = 0;        // 0 none, 1 new, 2 first quarter, 3 full, 4 last quarter
    int16_t ApsisType = 0;    // 1 perigee, 2 apogee, -1 next to a perigee, 0 none
    int16_t DeclType = 0;     // 1 greatest northern, 2 greatest southern declination
    int16_t MoonAge = 0;      // whole days since the last new Moon
    double PhaseJD = 0;       // local Julian Day of the phase
    double ApsisJD = 0;       // local Julian Day of the perigee or apogee
    double DeclJD = 0;        // local Julian Day of the declination extreme
    double SeasonJD = 0;      // equinox or solstice, universal time less DstDays
    int16_t Season = 0;       // 1 March equinox, 2 June solstice, 3 September, 4 December
    int16_t GraphicType = 0;  // the day's rating, 0..4
};

struct YearModel {
    // Indexes 0..YearLength + 1: index d (1..YearLength - 1) is day d of the
    // year, YearLength is 1 January of the next year, 0 and YearLength + 1
    // are spare.
    std::vector<DayRecord> YearDays;
    double YearStartJD = 0;  // local 0 h on 1 January
    int16_t YearLength = 0;  // days in the year plus one
    double YearEndJD = 0;    // local 0 h on 31 December (set by YearEvents)

    // Discards the records and makes YearLength + 2 empty ones.
    void ResetDays() { YearDays.assign(static_cast<size_t>(YearLength) + 2, DayRecord{}); }
};

}  // namespace astro
