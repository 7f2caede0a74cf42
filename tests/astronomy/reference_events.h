#pragma once
// The events of tests/data/reference/events.csv: the phases, apsides,
// declination extremes and seasons of 1900, 2024 and 2025 (1 December before
// to 1 February after), each as the published series give it and as a
// numerical ephemeris gives it.

#include <string>
#include <vector>

#include "support/csv.h"

namespace testsupport {

struct ReferenceEvent {
    int Year;           // the year whose span the row belongs to
    std::string Event;  // "new_moon", "perigee", "max_north_decl", "march_equinox", ...
    double JdTT;        // dynamical time
    double JdUT;        // universal time
    bool InYearUT;
};

// Rows of one source ("ephemeris" or "published-series") and event kind.
inline std::vector<ReferenceEvent> ReferenceEvents(const std::string& source,
                                                   const std::string& event) {
    std::vector<ReferenceEvent> out;
    for (const CsvRow& row : ReadCsv("reference/events.csv")) {
        if (row.at("source") != source || row.at("event") != event) continue;
        out.push_back({std::stoi(row.at("year")), event, CsvNumber(row, "jd_tt"),
                       CsvNumber(row, "jd_ut"), row.at("in_year_ut") == "1"});
    }
    return out;
}

}  // namespace testsupport
