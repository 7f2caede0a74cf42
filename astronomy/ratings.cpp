#include "astronomy/ratings.h"

#include <algorithm>
#include <array>
#include <vector>

namespace astro {

namespace {

// Days kept before 1 January: the year's first new Moon lies at most 30 days
// after the previous one, so the previous new Moon falls on day -29 or later.
constexpr int kLeadDays = 32;
// Days kept after the last record: a phase pattern reaches two days back, a
// perigee or declination extreme one.
constexpr int kTrailDays = 6;

constexpr std::array<int16_t, 7> kNewMoonPattern = {2, 4, 4, 4, 4, 2, 2};   // d - 2 .. d + 4
constexpr std::array<int16_t, 7> kFullMoonPattern = {2, 2, 4, 4, 3, 2, 2};  // d - 2 .. d + 4

struct Day {
    int16_t Phase = 0;
    int16_t ApsisType = 0;
    int16_t DeclType = 0;
    int16_t Rating = 0;
    int16_t Age = 0;
};

}  // namespace

void RateDays(const LocationState& loc, YearModel& year, std::span<const EdgeEvent> edges) {
    const int yearLength = year.YearLength;
    const int first = 1 - kLeadDays;  // day number of days[0]
    const int count = yearLength + kTrailDays - first + 1;
    std::vector<Day> days(static_cast<size_t>(count));
    auto at = [&](int d) -> Day* {
        const int i = d - first;
        return i >= 0 && i < count ? &days[static_cast<size_t>(i)] : nullptr;
    };

    for (int d = 1; d <= yearLength; ++d) {
        const DayRecord& r = year.YearDays[static_cast<size_t>(d)];
        Day& day = *at(d);
        day.Phase = r.Phase;
        day.ApsisType = r.ApsisType;
        day.DeclType = r.DeclType;
        day.Rating = r.GraphicType;
    }
    for (const EdgeEvent& e : edges) {
        Day* day = at(e.Day);
        if (day == nullptr) continue;
        if (e.Phase != 0) day->Phase = e.Phase;
        if (e.ApsisType != 0) day->ApsisType = e.ApsisType;
        if (e.DeclType != 0) day->DeclType = e.DeclType;
    }

    auto assignPattern = [&](int d, const std::array<int16_t, 7>& pattern) {
        for (int i = 0; i < 7; ++i) {
            if (Day* day = at(d - 2 + i)) day->Rating = pattern[static_cast<size_t>(i)];
        }
    };
    auto raise = [&](int d) {
        if (Day* day = at(d); day != nullptr && day->Rating < 4) ++day->Rating;
    };

    // Phase patterns and the running moon age, in order of days.
    int age = -1;  // unknown until the first new Moon
    int firstNewMoon = 0;
    for (int d = first; d < first + count; ++d) {
        Day& day = *at(d);
        if (day.Phase == 1) {
            if (age < 0) firstNewMoon = d;
            age = 0;
            assignPattern(d, kNewMoonPattern);
        } else if (day.Phase == 3) {
            assignPattern(d, kFullMoonPattern);
        }
        if (age >= 0) day.Age = static_cast<int16_t>(age++);
    }
    for (int d = 1; d < firstNewMoon; ++d) {
        at(d)->Age = static_cast<int16_t>(std::max(0, 29 - (firstNewMoon - 1 - d)));
    }

    // Steps up around perigees and the declination extreme of the observer's
    // hemisphere.
    for (int d = first; d < first + count; ++d) {
        if (at(d)->ApsisType == 1) {
            raise(d);
            raise(d - 1);
            if (Day* before = at(d - 1)) before->ApsisType = -1;
            raise(d + 1);
            if (Day* after = at(d + 1)) after->ApsisType = -1;
        }
        const int16_t decl = at(d)->DeclType;
        if ((decl == 1 && loc.SouthernHemisphere == 0) ||
            (decl == 2 && loc.SouthernHemisphere == -1)) {
            raise(d);
            raise(d - 1);
            raise(d + 1);
        }
    }

    for (int d = 1; d <= yearLength; ++d) {
        DayRecord& r = year.YearDays[static_cast<size_t>(d)];
        const Day& day = *at(d);
        r.GraphicType = day.Rating;
        r.MoonAge = day.Age;
        if (day.ApsisType == -1) r.ApsisType = -1;
    }
}

}  // namespace astro
