// Day ratings, moon ages and the marks beside a perigee, from event marks on
// the records of one year and the events just outside it.
#include <gtest/gtest.h>

#include <vector>

#include "astronomy/ratings.h"

namespace {

using astro::EdgeEvent;

// One day's events for a record, filled by position, so a later field needs zeros before it: {101,
// 0, kPerigee} is a perigee on day 101 with no phase. Zero in a field means no such event.
struct Mark {
    // Day 1 is 1 January, and the number serves directly as the index into YearDays.
    int day;
    int16_t phase = 0, apsis = 0, decl = 0;
};

// The value 1 is a new Moon, a perigee or a northern extreme according to the field it is put in,
// so its place in the braces decides the event.
constexpr int16_t kNew = 1, kFull = 3, kPerigee = 1, kNorth = 1, kSouth = 2;

// One row of the table, naming just the fields it needs. An empty ratings or ages list checks
// nothing, whereas an empty besidePerigee still demands that no record is marked.
struct RatingCase {
    const char* name;
    // One more than the number of days: with 366 the days are 1 to 365, and record 366 is 1
    // January after, which is rated as well.
    int yearLength = 366;  // 367 in a leap year
    // 0 lets northern extremes raise the rating, -1 southern ones.
    int16_t southern = 0;
    std::vector<Mark> marks = {};       // on the records
    // Day numbers run on past both ends of the year: 0 is 31 December before and -1 the 30th; with
    // yearLength 366, 366 is 1 January after and 367 the 2nd.
    std::vector<EdgeEvent> edges = {};  // outside the year
    int ratingsFrom = 0;
    // A new Moon on day n gives 2 on n-2, 4 from n-1 to n+2 and 2 on n+3 and n+4; a full Moon
    // gives 2, 2, 4, 4, 3, 2, 2 from n-2 on. A perigee or the hemisphere's extreme adds 1 on its
    // day and both neighbours, up to 4 in total. With a new Moon on 100 and a northern extreme on
    // 99, day 98 gets 2 + 1 = 3 and day 99 stays at 4.
    std::vector<int16_t> ratings = {};  // from day ratingsFrom on
    int agesFrom = 0;
    // Days since the last new Moon: after one on day -18, day 1 has age 1 + 18 = 19. With no
    // earlier one known, the day before the first new Moon counts as 29 and ages fall from there.
    std::vector<int16_t> ages = {};       // from day agesFrom on
    // The perigee's own record keeps its 1 and is not listed, so a perigee on day 101 gives {100,
    // 102}. One on day 1 gives {2} alone, because record 0 is a spare.
    std::vector<int> besidePerigee = {};  // exactly these records get ApsisType -1
    // Used only in the failure message; null adds nothing to it.
    const char* rule = nullptr;           // the rule of this program that sets the expectation
};

// Where a case's expectation rests on one of the ratings' own rules, the case
// names it: "edges" (patterns reach across the year's ends and
// 31 December), "age" (the moon age counts on from the last new Moon).
const RatingCase kCases[] = {
    {.name = "new Moon 100, perigee 101, northern extreme 99",
     .marks = {{100, kNew}, {101, 0, kPerigee}, {99, 0, 0, kNorth}},
     .ratingsFrom = 97,
     .ratings = {0, 3, 4, 4, 4, 4, 2, 2, 0},
     .besidePerigee = {100, 102}},
    {.name = "full Moon 200, perigee 203, southern extreme 201, north",
     .marks = {{200, kFull}, {203, 0, kPerigee}, {201, 0, 0, kSouth}},
     .ratingsFrom = 197,
     .ratings = {0, 2, 2, 4, 4, 4, 3, 3, 0},
     .besidePerigee = {202, 204}},
    {.name = "full Moon 200, perigee 203, southern extreme 201, south",
     .southern = -1,
     .marks = {{200, kFull}, {203, 0, kPerigee}, {201, 0, 0, kSouth}},
     .ratingsFrom = 197,
     .ratings = {0, 2, 2, 4, 4, 4, 3, 3, 0},
     .besidePerigee = {202, 204}},
    {.name = "the extreme towards the hemisphere alone raises",
     .southern = -1,
     .marks = {{150, 0, 0, kSouth}, {160, 0, 0, kNorth}},
     .ratingsFrom = 148,
     .ratings = {0, 1, 1, 1, 0}},
    {.name = "perigee two days after a full Moon",
     .marks = {{200, kFull}, {202, 0, kPerigee}},
     .ratingsFrom = 198,
     .ratings = {2, 2, 4, 4, 4, 3, 2},
     .besidePerigee = {201, 203}},
    {.name = "first new Moon 12, next 41, previous 30 days before",
     .marks = {{12, kNew}, {41, kNew}},
     .edges = {{-18, kNew}},
     .agesFrom = 1,
     .ages = {19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 0, 1}},
    {.name = "first new Moon 12, previous 29 days before",
     .marks = {{12, kNew}, {41, kNew}},
     .edges = {{-17, kNew}},
     .agesFrom = 1,
     .ages = {18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 0, 1},
     .rule = "age"},
    {.name = "day before the second new Moon",
     .marks = {{12, kNew}, {41, kNew}},
     .agesFrom = 40,
     .ages = {28, 0, 1}},
    {.name = "no earlier new Moon known: count back from the first",
     .marks = {{12, kNew}},
     .agesFrom = 1,
     .ages = {19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 0}},
    {.name = "first new Moon on day 1",
     .marks = {{1, kNew}},
     .edges = {{-29, kNew}},
     .ratingsFrom = 0,
     .ratings = {0, 4, 4, 4, 2, 2, 0},
     .agesFrom = 0,
     .ages = {0, 0, 1, 2}},
    {.name = "first new Moon on day 30",
     .marks = {{30, kNew}},
     .edges = {{0, kNew}},
     .agesFrom = 1,
     .ages = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
              16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 0}},
    {.name = "new Moons on day 1 and day 30",
     .marks = {{1, kNew}, {30, kNew}},
     .agesFrom = 1,
     .ages = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
              15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 0},
     .rule = "age"},
    {.name = "new Moon on day 2",
     .marks = {{2, kNew}},
     .edges = {{-28, kNew}},
     .ratingsFrom = 0,
     .ratings = {0, 4, 4, 4, 4, 2, 2, 0},
     .agesFrom = 1,
     .ages = {29, 0}},
    {.name = "full Moon on the day before the last day",
     .marks = {{364, kFull}},
     .ratingsFrom = 361,
     .ratings = {0, 2, 2, 4, 4, 3},
     .rule = "edges"},
    {.name = "full Moon on the last day",
     .marks = {{365, kFull}},
     .ratingsFrom = 362,
     .ratings = {0, 2, 2, 4, 4},
     .rule = "edges"},
    {.name = "leap year: full Moon on 29 December",
     .yearLength = 367,
     .marks = {{364, kFull}},
     .ratingsFrom = 361,
     .ratings = {0, 2, 2, 4, 4, 3, 2},
     .rule = "edges"},
    {.name = "perigee on day 1",
     .marks = {{1, 0, kPerigee}},
     .ratingsFrom = 0,
     .ratings = {0, 1, 1, 0},
     .besidePerigee = {2}},
    {.name = "perigee on the last day",
     .marks = {{365, 0, kPerigee}},
     .ratingsFrom = 363,
     .ratings = {0, 1, 1, 1},
     .besidePerigee = {364, 366}},
    {.name = "full Moon on 31 December before",
     .edges = {{0, kFull}},
     .ratingsFrom = 1,
     .ratings = {4, 3, 2, 2, 0},
     .rule = "edges"},
    {.name = "new Moon on 30 December before",
     .edges = {{-1, kNew}},
     .ratingsFrom = 1,
     .ratings = {4, 2, 2, 0},
     .agesFrom = 1,
     .ages = {2, 3},
     .rule = "edges"},
    {.name = "new Moon on 2 January after",
     .edges = {{367, kNew}},
     .ratingsFrom = 364,
     .ratings = {0, 2, 4},
     .rule = "edges"},
    {.name = "perigee on 31 December before",
     .edges = {{0, 0, kPerigee}},
     .ratingsFrom = 0,
     .ratings = {0, 1, 0},
     .besidePerigee = {1},
     .rule = "edges"},
    {.name = "perigee on 1 January after, past 0 h",
     .edges = {{366, 0, kPerigee}},
     .ratingsFrom = 364,
     .ratings = {0, 1, 1},
     .besidePerigee = {365},
     .rule = "edges"},
    {.name = "northern extreme on 1 January after",
     .edges = {{366, 0, 0, kNorth}},
     .ratingsFrom = 364,
     .ratings = {0, 1, 1},
     .rule = "edges"},
    {.name = "southern extreme on 31 December before, south",
     .southern = -1,
     .edges = {{0, 0, 0, kSouth}},
     .ratingsFrom = 0,
     .ratings = {0, 1, 0},
     .rule = "edges"},
    {.name = "events that cannot reach the year change nothing",
     .edges =
         {{-40, kFull}, {-3 - 2, kFull}, {373, kNew}, {-1, 0, kPerigee + 1}, {366, 0, 0, kSouth}},
     .ratingsFrom = 0,
     .ratings = {0, 0, 0, 0},
     .besidePerigee = {}},
};

TEST(RateDays, RatingsAgesAndPerigeeMarks) {
    for (const RatingCase& c : kCases) {
        SCOPED_TRACE(std::string(c.name) + (c.rule ? std::string(" (rule: ") + c.rule + ")" : ""));
        astro::YearModel year;
        year.YearStartJD = 2451544.5;
        year.YearLength = static_cast<int16_t>(c.yearLength);
        year.ResetDays();
        for (const Mark& m : c.marks) {
            // All three fields are assigned, zeros included, so a second mark on the same day
            // would erase the first; events that share a day belong in one mark.
            astro::DayRecord& r = year.YearDays[static_cast<size_t>(m.day)];
            r.Phase = m.phase;
            r.ApsisType = m.apsis;
            r.DeclType = m.decl;
        }
        astro::LocationState loc;
        loc.SouthernHemisphere = c.southern;
        astro::RateDays(loc, year, c.edges);

        // The zeros that open or close many of the lists pin down where a pattern starts or ends.
        for (size_t i = 0; i < c.ratings.size(); ++i) {
            const int d = c.ratingsFrom + static_cast<int>(i);
            EXPECT_EQ(year.YearDays[static_cast<size_t>(d)].GraphicType, c.ratings[i])
                << "rating of day " << d;
        }
        for (size_t i = 0; i < c.ages.size(); ++i) {
            const int d = c.agesFrom + static_cast<int>(i);
            EXPECT_EQ(year.YearDays[static_cast<size_t>(d)].MoonAge, c.ages[i])
                << "age of day " << d;
        }
        std::vector<int> beside;
        // The scan takes in the spare records on both sides, so a mark that spilled over the
        // year's end would show up as an extra day.
        for (int d = 0; d <= c.yearLength + 1; ++d) {
            if (year.YearDays[static_cast<size_t>(d)].ApsisType == -1) beside.push_back(d);
        }
        EXPECT_EQ(beside, c.besidePerigee);
        // The spare records before and after the year are never written.
        const astro::DayRecord& spare0 = year.YearDays.front();
        const astro::DayRecord& spareEnd = year.YearDays.back();
        EXPECT_EQ(spare0.GraphicType + spare0.MoonAge + spare0.ApsisType, 0);
        EXPECT_EQ(spareEnd.GraphicType + spareEnd.MoonAge + spareEnd.ApsisType, 0);
    }
}

TEST(RateDays, EveryDayHasAnAgeWithoutJumps) {
    // New Moons every 29 or 30 days from the one before the year; ages run
    // 0, 1, 2, ... and start again on each new-Moon day.
    astro::YearModel year;
    year.YearStartJD = 2451544.5;
    year.YearLength = 367;
    year.ResetDays();
    std::vector<EdgeEvent> edges = {{-12, kNew}};
    // The step changes after it has been added, so new Moons fall on days 18, 47, 77, 106 and so
    // on, with gaps of 29 and 30 days in turn.
    for (int d = -12 + 30, step = 29; d <= 366; d += step, step = 59 - step) {
        year.YearDays[static_cast<size_t>(d)].Phase = kNew;
    }
    astro::RateDays(astro::LocationState{}, year, edges);
    // Day 1 lies 13 days after the new Moon on day -12.
    int expected = 13;
    // Record 367, 1 January after this leap year, must carry the count on too: the last new Moon
    // is on day 342, so its age is 25.
    for (int d = 1; d <= 367; ++d) {
        const astro::DayRecord& r = year.YearDays[static_cast<size_t>(d)];
        // Relies on RateDays leaving Phase as it was set above.
        if (r.Phase == kNew) expected = 0;
        EXPECT_EQ(r.MoonAge, expected) << d;
        ++expected;
    }
}

}  // namespace
