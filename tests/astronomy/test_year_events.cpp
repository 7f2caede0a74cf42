// The year's events on the per-day records: which day each event marks, the
// texts, that every event of the year is marked once, the ratings and ages
// across the year's edges, and the marks against a numerical ephemeris.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "astronomy/delta_t.h"
#include "astronomy/phases.h"
#include "astronomy/toolkit.h"
#include "astronomy/year_events.h"
#include "reference_events.h"
#include "support/year_setup.h"

namespace {

using astro::DayRecord;
using astro::EngineState;
using astro::LocationState;
using astro::YearModel;

// One minute as a fraction of a day. Julian dates here count days, so tolerances given in minutes
// are multiplied by this, and differences in days are divided by it.
constexpr double kMinute = 1.0 / 1440;

// The model is set up for the year before the events are written into it, because the events are
// placed relative to its YearStartJD. A fresh EngineState per call keeps one year's working values
// out of the next.
YearModel Events(int year, const LocationState& loc) {
    YearModel model;
    testsupport::SetUpYear(model, year);
    EngineState s;
    astro::YearEvents(s, loc, year, model);
    return model;
}

// Record 1 is 1 January, hence the + 1: 20 March 2003 lies 78 days after the start and is record
// 79. The date must belong to the model's year, as the index is not checked. The result refers
// into the model, so callers hold the model in a named variable.
const DayRecord& Day(const YearModel& model, int month, int day, int year) {
    const double jd = testsupport::CivilJD(year, month, day);
    return model.YearDays[static_cast<size_t>(jd - model.YearStartJD + 1)];
}

// Counts how often a text stands in a day's string, so that a doubled mark shows as 2 where a
// plain search would still succeed. The search resumes one character after the last hit.
int Occurrences(const std::string& text, const std::string& name) {
    int n = 0;
    for (size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
        ++n;
    }
    return n;
}

TEST(YearEventDay, WhichRecordAnInstantMarks) {
    YearModel common, leap;
    testsupport::SetUpYear(common, 2001);
    testsupport::SetUpYear(leap, 2024);
    const double start = common.YearStartJD;
    // 2001 has 365 days, so this is the instant of record 366, the extra one for 1 January of the
    // next year.
    const double next = start + 365;  // 0 h on 1 January 2002
    struct Case {
        const char* name;
        const YearModel* model;
        double jd;
        int day;
    };
    // The year is closed at both ends: 0 h on the next 1 January still marks a record, one minute
    // later gives 0 for "outside". For 29 February, 59 days precede it, so start + 59.5 is its
    // noon and falls on record 60. The nextafter case is the closest double below the start and
    // must already be outside.
    const Case kCases[] = {
        {"0 h on 1 January", &common, start, 1},
        {"09:00 on 1 January (before noon)", &common, start + 9.0 / 24, 1},
        {"13:00 on 1 January", &common, start + 13.0 / 24, 1},
        {"just before 0 h on 1 January", &common, std::nextafter(start, 0.0), 0},
        {"23:59 on 31 December", &common, next - kMinute, 365},
        {"0 h on 1 January of the next year", &common, next, 366},
        {"00:01 on 1 January of the next year", &common, next + kMinute, 0},
        {"leap year: 23:59 on 31 December", &leap, leap.YearStartJD + 366 - kMinute, 366},
        {"leap year: 0 h on 1 January of the next year", &leap, leap.YearStartJD + 366, 367},
        {"leap year: 29 February", &leap, leap.YearStartJD + 59.5, 60},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(astro::YearEventDay(*c.model, c.jd), c.day);
    }
    // YearLength counts the records in use, one more than the days of the year. YearStartJD +
    // YearLength - 1 is therefore 0 h on 1 January of the next year, a sum the tests below rely
    // on.
    EXPECT_EQ(common.YearLength, 366);
    EXPECT_EQ(leap.YearLength, 367);
}

// The new Moon of 1 January 2014 (11:14 UT), moved to a chosen local instant
// by the zone offset alone.
class NewMoonAtTheTurnOfTheYear : public testing::Test {
  protected:
    // The lunation number handed to MoonPhasesOfLunation. MarksTheLocalDay first asserts that its
    // new Moon does fall on 1 January 2014.
    static constexpr double kLunation = 173;

    // A zone offset (days) that puts the new Moon exactly at jdLocal.
    static double ZoneFor(double jdLocal) {
        // Bisection over a zone from -2 to 2 days. The target must lie within two days of the new
        // Moon's universal time. Throughout, lo gives a local instant later than the target and hi
        // one earlier. For 0 h on 1 January, with the Moon at 11:14 UT, the search closes in on
        // about 0.468 days.
        double lo = -2, hi = 2;  // the local instant falls as the zone grows
        for (int i = 0; i < 200; ++i) {
            const double mid = (lo + hi) / 2;
            const double local = NewMoon(mid);
            // An exact hit ends the search at once, which the cases that need the instant to the
            // last bit depend on.
            if (local == jdLocal) return mid;
            (local > jdLocal ? lo : hi) = mid;
        }
        // Reached when no midpoint hit the target exactly. The interval has long stopped shrinking
        // after 200 halvings, so the zone is still as close as doubles allow.
        return (lo + hi) / 2;
    }
    // Local instant of the new Moon for a given zone. Slot 1 of LunationPhaseJD is the new Moon,
    // matching phase code 1 in the day records.
    static double NewMoon(double zoneDays) {
        EngineState s;
        astro::MoonPhasesOfLunation(s, testsupport::ZoneOffsets(zoneDays), kLunation);
        return s.LunationPhaseJD[1];
    }
};

TEST_F(NewMoonAtTheTurnOfTheYear, MarksTheLocalDay) {
    const double start2014 = testsupport::CivilJD(2014, 1, 1);
    // Int is the floor, so 0 means a difference in [0, 1) day. Truncation would also let an
    // instant slightly before midnight pass as 0.
    ASSERT_EQ(astro::Int(NewMoon(0) - start2014), 0);  // on 1 January 2014 UT
    struct Case {
        const char* name;
        double local;
        int year;
        int day;     // the record marked
        bool exact;  // the instant reached to the last bit
    };
    // The last two cases put the same instant into both years: it is record 366 of 2013 and record
    // 1 of 2014. They need exact equality, since an instant one bit early would fall on 31
    // December 2013 and one bit late would lie outside 2013.
    const Case kCases[] = {
        {"09:00 on 1 January, before noon", start2014 + 9.0 / 24, 2014, 1, false},
        {"13:00 on 1 January", start2014 + 13.0 / 24, 2014, 1, false},
        {"23:59 on 31 December", start2014 - kMinute, 2013, 365, false},
        {"0 h on 1 January of the next year", start2014, 2013, 366, true},
        {"0 h on 1 January", start2014, 2014, 1, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const double zone = ZoneFor(c.local);
        if (c.exact) {
            // If the search misses the exact midnight, the case proves nothing about the boundary,
            // so the test stops here instead of failing later with a misleading record number.
            ASSERT_EQ(NewMoon(zone), c.local);
        }
        const YearModel model = Events(c.year, testsupport::ZoneOffsets(zone));
        EXPECT_EQ(model.YearDays[static_cast<size_t>(c.day)].Phase, 1);
        // PhaseJD holds local time, so it is compared with the shifted instant directly. The
        // tolerance of 1e-8 day is just under a millisecond.
        EXPECT_NEAR(model.YearDays[static_cast<size_t>(c.day)].PhaseJD, c.local, 1e-8);
        int newMoonsInJanuary = 0;
        for (int d = 1; d <= 31; ++d) {
            newMoonsInJanuary += model.YearDays[static_cast<size_t>(d)].Phase == 1;
        }
        EXPECT_EQ(newMoonsInJanuary, c.year == 2014 ? 2 : 1);  // 2014 has a second on 30 January
    }
}

TEST_F(NewMoonAtTheTurnOfTheYear, OutsideTheYearItStillRatesItsEdge) {
    const double start2014 = testsupport::CivilJD(2014, 1, 1);
    // 00:01 on 1 January 2014: not marked in 2013, but its pattern reaches
    // 30 and 31 December and the record of 1 January.
    const YearModel before = Events(2013, testsupport::ZoneOffsets(ZoneFor(start2014 + kMinute)));
    // Records 364, 365 and 366 are 30 December, 31 December and 1 January. The last has age 0
    // although its Phase is 0: the age follows the day of the new Moon even when the instant
    // itself belongs to the next year.
    EXPECT_EQ(before.YearDays[366].Phase, 0);
    EXPECT_EQ(before.YearDays[364].GraphicType, 2);
    EXPECT_EQ(before.YearDays[365].GraphicType, 4);
    EXPECT_EQ(before.YearDays[366].GraphicType, 4);
    EXPECT_EQ(before.YearDays[366].MoonAge, 0);
    // 23:59 on 31 December 2013: not marked in 2014, whose first days carry
    // its pattern and count its age.
    const YearModel after = Events(2014, testsupport::ZoneOffsets(ZoneFor(start2014 - kMinute)));
    EXPECT_EQ(after.YearDays[1].Phase, 0);
    // Indexed by days since the new Moon. It falls on 31 December, so day d of January is d days
    // after it, and entry 0 belongs to a day outside this model. The comparison is a lower bound,
    // so a day rated higher for another reason still passes.
    const int16_t want[] = {4, 4, 4, 2, 2};
    for (int d = 1; d <= 4; ++d) {
        EXPECT_GE(after.YearDays[static_cast<size_t>(d)].GraphicType, want[d]) << d;
    }
    EXPECT_EQ(after.YearDays[1].MoonAge, 1);
}

TEST(YearEvents, EquinoxDayWithAndWithoutDaylightSaving) {
    // March equinox 2003 at 01:02 TD on 21 March: 20 March at a place five
    // hours west, standard time 20:01 and daylight time 21:01.
    const double jde = 2452719.54272;
    // DeltaT is in seconds, so 86400 turns it into days; subtracting it leads from dynamical to
    // universal time.
    const double ut = jde - astro::DeltaT(jde) / 86400;
    for (const double dst : {0.0, -1.0 / 24}) {
        SCOPED_TRACE(dst);
        const YearModel model = Events(2003, testsupport::ZoneOffsets(5.0 / 24, dst));
        const DayRecord& r = Day(model, 3, 20, 2003);
        EXPECT_EQ(r.Season, 1);
        EXPECT_EQ(r.Text, " Spring Eqinox ");
        // SeasonJD contains the daylight saving shift but not the zone. With dst = -1/24,
        // subtracting it moves the instant one hour later. The other instants of a record contain
        // both offsets.
        EXPECT_NEAR(r.SeasonJD, ut - dst, 1e-5);
        EXPECT_EQ(Day(model, 3, 21, 2003).Season, 0);
        // The zone still has to be taken off to get the wall clock. 01:02 TD less about a minute
        // of Delta T and five hours gives roughly 20:00 on 20 March, or 21:00 with daylight time,
        // within the 0.02 h allowed.
        const double localHours = (r.SeasonJD - 5.0 / 24 - testsupport::CivilJD(2003, 3, 20)) * 24;
        EXPECT_NEAR(localHours, dst == 0 ? 20.02 : 21.02, 0.02);
    }
}

TEST(YearEvents, SeasonTextsAndYearEnd) {
    const YearModel model = Events(2003, testsupport::ZoneOffsets(0));
    // YearEndJD is 0 h on 31 December, one day before the instant of the extra last record.
    EXPECT_EQ(model.YearEndJD, testsupport::CivilJD(2003, 12, 31));
    const char* names[] = {"", " Spring Eqinox ", " Summer Solstice ", " Fall Equinox ",
                           " Winter Solstice "};
    // Row e holds month and day of the event with Season code e; row 0 is a filler for "no event",
    // as in the names above.
    const int dates[][2] = {{0, 0}, {3, 21}, {6, 21}, {9, 23}, {12, 22}};
    for (int e = 1; e <= 4; ++e) {
        const DayRecord& r = Day(model, dates[e][0], dates[e][1], 2003);
        EXPECT_EQ(r.Season, e);
        // Counted instead of compared whole, because a lunar event on the same day may add its own
        // text to the string.
        EXPECT_EQ(Occurrences(r.Text, names[e]), 1) << r.Text;
    }
}

// Events that a walk by fixed day steps (28.5 and 27.5 days) skips or meets
// twice, at offsets 0.
TEST(YearEvents, EveryEventOfTheNamedYearsMarkedOnce) {
    struct Case {
        const char* name;
        int year, month, day;
        // The member pointer selects which mark of the record to check, so apsis and declination
        // events share one table. For ApsisType 1 is perigee and 2 apogee; for DeclType 1 is north
        // and 2 south.
        int16_t DayRecord::*field;
        int16_t code;
        const char* text;
    };
    const Case kCases[] = {
        {"perigee of 28 September 2003", 2003, 9, 28, &DayRecord::ApsisType, 1,
         " Moon at Perigee "},
        {"apogee of 14 October 2003", 2003, 10, 14, &DayRecord::ApsisType, 2, " Moon at Apogee "},
        {"southern extreme of 18 March 2001", 2001, 3, 18, &DayRecord::DeclType, 2,
         " Moon at Max South Declination "},
        {"northern extreme of 1 April 2001", 2001, 4, 1, &DayRecord::DeclType, 1,
         " Moon at Max North Declination "},
        {"northern extreme of 6 January 1917", 1917, 1, 6, &DayRecord::DeclType, 1,
         " Moon at Max North Declination "},
        {"southern extreme of 20 January 1917", 1917, 1, 20, &DayRecord::DeclType, 2,
         " Moon at Max South Declination "},
        {"northern extreme of 2 February 1917", 1917, 2, 2, &DayRecord::DeclType, 1,
         " Moon at Max North Declination "},
        {"apogee of 4 January 2000", 2000, 1, 4, &DayRecord::ApsisType, 2, " Moon at Apogee "},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const YearModel model = Events(c.year, testsupport::ZoneOffsets(0));
        const DayRecord& r = Day(model, c.month, c.day, c.year);
        EXPECT_EQ(r.*c.field, c.code);
        // The code alone could not reveal an event met twice, since the second mark would store
        // the same value; a text appended twice would count as 2.
        EXPECT_EQ(Occurrences(r.Text, c.text), 1) << r.Text;
    }
}

TEST(YearEvents, RatingsReachAcrossTheYearsEdges) {
    // Zone 5: the full Moon of 30 December 2001 gives 31 December its value
    // 4; the new Moon of 30 December 2024 gives 1 January 2025 its value 4.
    const YearModel y2001 = Events(2001, testsupport::ZoneOffsets(5.0 / 24));
    // Phase 3 is the full Moon. The check on 30 December confirms the cause before the next line
    // looks at its effect one day later.
    EXPECT_EQ(Day(y2001, 12, 30, 2001).Phase, 3);
    EXPECT_EQ(Day(y2001, 12, 31, 2001).GraphicType, 4);
    const YearModel y2024 = Events(2024, testsupport::ZoneOffsets(5.0 / 24));
    EXPECT_EQ(Day(y2024, 12, 30, 2024).Phase, 1);
    const YearModel y2025 = Events(2025, testsupport::ZoneOffsets(5.0 / 24));
    EXPECT_EQ(y2025.YearDays[1].GraphicType, 4);
    // The new Moon of 30 December has age 0, 31 December 1 and 1 January 2. The 2025 model must
    // count from an event before its first record to get this.
    EXPECT_EQ(y2025.YearDays[1].MoonAge, 2);
    EXPECT_EQ(Day(y2024, 12, 31, 2024).MoonAge, 1);
}

// Every year of the calendar's range, at three places: each series marked
// once per period with nothing missing at either end, the texts in their
// order, and ratings and ages that run on from one year into the next.
struct Series {
    const char* name;
    std::function<bool(const DayRecord&)> marked;
    std::function<double(const DayRecord&)> instant;
    double minGap, maxGap;  // days between consecutive events
};

// In each row twice minGap exceeds maxGap. Two events with one missing between them are thus too
// far apart, and one marked twice is too close: for the perigee a skipped event leaves at least 44
// days, over the limit of 32.
const Series kSeries[] = {
    {"perigee", [](const DayRecord& r) { return r.ApsisType == 1; },
     [](const DayRecord& r) { return r.ApsisJD; }, 22, 32},
    {"apogee", [](const DayRecord& r) { return r.ApsisType == 2; },
     [](const DayRecord& r) { return r.ApsisJD; }, 26, 29.5},
    {"northern extreme", [](const DayRecord& r) { return r.DeclType == 1; },
     [](const DayRecord& r) { return r.DeclJD; }, 24, 30.5},
    {"southern extreme", [](const DayRecord& r) { return r.DeclType == 2; },
     [](const DayRecord& r) { return r.DeclJD; }, 24, 30.5},
    {"new Moon", [](const DayRecord& r) { return r.Phase == 1; },
     [](const DayRecord& r) { return r.PhaseJD; }, 28.5, 30.5},
    {"first quarter", [](const DayRecord& r) { return r.Phase == 2; },
     [](const DayRecord& r) { return r.PhaseJD; }, 28.5, 30.5},
    {"full Moon", [](const DayRecord& r) { return r.Phase == 3; },
     [](const DayRecord& r) { return r.PhaseJD; }, 28.5, 30.5},
    {"last quarter", [](const DayRecord& r) { return r.Phase == 4; },
     [](const DayRecord& r) { return r.PhaseJD; }, 28.5, 30.5},
};

// Rebuilds a day's text from its codes in the order apsis, season, declination. A perigee on the
// day of the March equinox gives " Moon at Perigee " followed by " Spring Eqinox ". Phases add no
// text.
std::string ExpectedText(const DayRecord& r) {
    const char* apsis[] = {"", " Moon at Perigee ", " Moon at Apogee "};
    const char* season[] = {"", " Spring Eqinox ", " Summer Solstice ", " Fall Equinox ",
                            " Winter Solstice "};
    const char* decl[] = {"", " Moon at Max North Declination ", " Moon at Max South Declination "};
    std::string text;
    // ApsisType can also be -1, which has no text and would index before the array, so the test is
    // for greater than 0 and not for nonzero.
    if (r.ApsisType > 0) text += apsis[r.ApsisType];
    text += season[r.Season];
    text += decl[r.DeclType];
    return text;
}

TEST(YearEvents, EveryYearMarkedCompletelyAndContinuously) {
    struct Place {
        const char* name;
        LocationState loc;
    };
    Place places[] = {{"zone 0", testsupport::ZoneOffsets(0)},
                      {"zone 5 daylight time", testsupport::ZoneOffsets(5.0 / 24, -1.0 / 24)},
                      {"zone -10, south", testsupport::ZoneOffsets(-10.0 / 24)}};
    // Marks the third place as southern. The index is tied to the order of the list above.
    places[2].loc.SouthernHemisphere = -1;
    for (const Place& p : places) {
        SCOPED_TRACE(p.name);
        YearModel previous;
        for (int year = 1900; year <= 2500; ++year) {
            SCOPED_TRACE(year);
            const YearModel model = Events(year, p.loc);
            const int yl = model.YearLength;
            int seasons = 0;
            for (int d = 1; d <= yl; ++d) {
                const DayRecord& r = model.YearDays[static_cast<size_t>(d)];
                ASSERT_EQ(r.Text, ExpectedText(r)) << "day " << d;
                seasons += r.Season != 0;
                ASSERT_GE(r.GraphicType, 0);
                ASSERT_LE(r.GraphicType, 4);
                ASSERT_GE(r.MoonAge, 0);
                // A lunation spans 29 or 30 calendar days, so with the new Moon's day at 0 the
                // highest age is 29.
                ASSERT_LE(r.MoonAge, 29);
                // The record of 1 January of the next year holds only the
                // marks of events at 0 h; it is compared with that year below.
                if (d > 1 && d < yl && r.Phase != 1) {
                    ASSERT_EQ(r.MoonAge, model.YearDays[static_cast<size_t>(d) - 1].MoonAge + 1)
                        << "day " << d;
                }
                if (r.Phase == 1) {
                    ASSERT_EQ(r.MoonAge, 0);
                }
            }
            // The count includes the extra record of the next 1 January, which no equinox or
            // solstice comes near.
            ASSERT_EQ(seasons, 4);
            for (const Series& series : kSeries) {
                SCOPED_TRACE(series.name);
                // A start value before the year stands for "no event yet". The first event found
                // is then measured against the start of the year, not against a previous event.
                double last = model.YearStartJD - series.minGap;
                for (int d = 1; d <= yl; ++d) {
                    const DayRecord& r = model.YearDays[static_cast<size_t>(d)];
                    if (!series.marked(r)) continue;
                    const double j = series.instant(r);
                    // Ties the stored instant to its record: put through YearEventDay again, it
                    // must lead back to the day that carries the mark.
                    ASSERT_EQ(astro::YearEventDay(model, j), d);
                    if (last >= model.YearStartJD) {
                        ASSERT_GE(j - last, series.minGap) << "day " << d;
                        ASSERT_LE(j - last, series.maxGap) << "day " << d;
                    } else {
                        ASSERT_LE(j - model.YearStartJD, series.maxGap) << "first, day " << d;
                    }
                    last = j;
                }
                // Catches an event missing at the end of the year. It also fails for a series
                // without a single mark, because last is then still before the start of the year.
                ASSERT_LE(model.YearStartJD + yl - 1 - last, series.maxGap) << "last";
            }
            if (year > 1900) {
                // 1 January as the last record of the year before and as day 1.
                const DayRecord& a = previous.YearDays[static_cast<size_t>(previous.YearLength)];
                const DayRecord& b = model.YearDays[1];
                ASSERT_EQ(a.GraphicType, b.GraphicType);
                ASSERT_EQ(a.MoonAge, b.MoonAge);
                // Whether the value is -1 is compared, not the whole code. An apsis at 10:00 on 1
                // January is marked in the new year's record but not in the old year's last one,
                // which takes events at 0 h exactly.
                ASSERT_EQ(a.ApsisType == -1, b.ApsisType == -1);
                const DayRecord& dec31 =
                    previous.YearDays[static_cast<size_t>(previous.YearLength) - 1];
                // The age runs on over New Year: 31 December plus one, or 0 if 1 January has the
                // new Moon.
                ASSERT_EQ(b.MoonAge, b.Phase == 1 ? 0 : dec31.MoonAge + 1);
            }
            previous = model;
        }
    }
}

// The marked instants are universal time: the published series' instants
// less Delta T (the reference's Delta T differs from ours by up to half a
// minute in 2024 and 2025; without Delta T the marks would be 1.7 minutes
// late there).
TEST(YearEvents, MarkedInstantsAreUniversalTime) {
    struct Kind {
        const char* event;
        int16_t DayRecord::*field;
        int16_t code;
        double DayRecord::*jd;
    };
    const Kind kKinds[] = {
        {"new_moon", &DayRecord::Phase, 1, &DayRecord::PhaseJD},
        {"full_moon", &DayRecord::Phase, 3, &DayRecord::PhaseJD},
        {"perigee", &DayRecord::ApsisType, 1, &DayRecord::ApsisJD},
        {"apogee", &DayRecord::ApsisType, 2, &DayRecord::ApsisJD},
        {"max_north_decl", &DayRecord::DeclType, 1, &DayRecord::DeclJD},
        {"max_south_decl", &DayRecord::DeclType, 2, &DayRecord::DeclJD},
        {"march_equinox", &DayRecord::Season, 1, &DayRecord::SeasonJD},
        {"december_solstice", &DayRecord::Season, 4, &DayRecord::SeasonJD},
    };
    // Zone and daylight saving are both nonzero and differ in size, so leaving out or mixing up
    // either offset shifts the result by whole hours.
    const LocationState loc = testsupport::ZoneOffsets(5.0 / 24, -1.0 / 24);
    double worst = 0;
    for (const int year : {1900, 2024, 2025}) {
        const YearModel model = Events(year, loc);
        for (const Kind& kind : kKinds) {
            SCOPED_TRACE(std::to_string(year) + " " + kind.event);
            const bool season = kind.field == &DayRecord::Season;
            const auto rows = testsupport::ReferenceEvents("published-series", kind.event);
            int marks = 0;
            // Stops before the record of the next 1 January, so that the marks counted are those
            // of the year's own days.
            for (int d = 1; d < model.YearLength; ++d) {
                const DayRecord& r = model.YearDays[static_cast<size_t>(d)];
                if (r.*kind.field != kind.code) continue;
                ++marks;
                // Universal time of the mark.
                const double ut = r.*kind.jd + (season ? loc.DstDays : loc.ZoneDays + loc.DstDays);
                // Large enough that an empty reference list fails the comparison below instead of
                // passing unnoticed.
                double best = 1e9;
                for (const auto& row : rows) {
                    best = std::min(best, std::fabs(row.JdUT - ut) / kMinute);
                }
                // In minutes. The limit leaves room for the half minute between the two Delta T
                // values, yet is well below the 1.7 minutes that an omitted Delta T would cause.
                EXPECT_LT(best, 0.75) << "day " << d;
                worst = std::max(worst, best);
            }
            // Without this, a year in which nothing was marked would pass with no comparison made.
            EXPECT_GT(marks, 0);
        }
    }
    RecordProperty("max_diff_minutes", std::to_string(worst));
    std::printf(
        "marks against the published series in universal time: largest difference %.2f min\n",
        worst);
}

// What the user sees against a numerical ephemeris: each event of 1900, 2024
// and 2025 on its local date, within the accuracy of the published series.
struct EphemerisKind {
    const char* event;
    double tolMinutes;
    int16_t DayRecord::*field;
    int16_t code;
    double DayRecord::*jd;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// EphemerisKind. It makes a failing parameter print as its event name instead of raw bytes.
void PrintTo(const EphemerisKind& kind, std::ostream* os) {
    *os << kind.event;
}

class EphemerisEvents : public testing::TestWithParam<EphemerisKind> {};

TEST_P(EphemerisEvents, OnTheirLocalDatesWithinTheSeriesAccuracy) {
    const EphemerisKind kind = GetParam();
    const auto rows = testsupport::ReferenceEvents("ephemeris", kind.event);
    ASSERT_FALSE(rows.empty());
    const double tol = kind.tolMinutes * kMinute;
    const bool season = kind.field == &DayRecord::Season;
    double worst = 0;
    int checked = 0;
    for (const int year : {1900, 2024, 2025}) {
        for (const double zoneHours : {0.0, 5.0, -10.0}) {
            SCOPED_TRACE(std::to_string(year) + " zone " + std::to_string(zoneHours));
            const LocationState loc = testsupport::ZoneOffsets(zoneHours / 24);
            const YearModel model = Events(year, loc);
            // Brings a record's instant to local time. Season instants lack the zone, so it is
            // subtracted for them; daylight saving is zero for these places and needs no term.
            auto ours = [&](const DayRecord& r) {
                return r.*kind.jd - (season ? loc.ZoneDays : 0);
            };
            // Each reference event of the year on its local day, or on the
            // neighbouring day when it lies within the tolerance of midnight.
            for (const auto& row : rows) {
                const double local = row.JdUT - loc.ZoneDays;
                // Reference rows cover more than this year. Those outside it are skipped, but the
                // limits are widened by the tolerance, as the engine may place such an event just
                // inside.
                if (local < model.YearStartJD - tol ||
                    local > model.YearStartJD + model.YearLength - 1 + tol) {
                    continue;
                }
                // Fraction of the local day in [0, 1), measured from midnight. It tells how near
                // the event is to either neighbouring day.
                const double dayPart =
                    local - model.YearStartJD - std::floor(local - model.YearStartJD);
                const int d = static_cast<int>(std::floor(local - model.YearStartJD + 1));
                bool found = false;
                // The event's own day comes first, then its neighbours. An event 0.001 day before
                // the year starts gives d = 0, which is no valid record, and is then looked for on
                // record 1.
                for (const int n : {d, d - 1, d + 1}) {
                    // The day before is allowed when the event comes shortly after midnight, the
                    // day after when shortly before. With a tolerance of 50 minutes (0.0347 day),
                    // an event at 00:20 has dayPart 0.0139, so the previous day qualifies and the
                    // next does not.
                    if (n != d && !(n < d ? dayPart < tol : 1 - dayPart < tol)) continue;
                    if (n < 1 || n > model.YearLength) continue;
                    const DayRecord& r = model.YearDays[static_cast<size_t>(n)];
                    if (r.*kind.field != kind.code) continue;
                    const double diff = std::fabs(ours(r) - local) / kMinute;
                    EXPECT_LE(diff, kind.tolMinutes) << "JD " << row.JdUT;
                    worst = std::max(worst, diff);
                    found = true;
                    ++checked;
                    break;
                }
                // Close to either end of the year the engine's instant may fall on the other side
                // and belong to the neighbouring year, so a missing mark is accepted there.
                const bool atTheYearsEdge =
                    std::fabs(local - model.YearStartJD) < tol ||
                    std::fabs(local - (model.YearStartJD + model.YearLength - 1)) < tol;
                if (!atTheYearsEdge) {
                    EXPECT_TRUE(found) << "missing, JD " << row.JdUT;
                }
            }
            // And nothing marked that the ephemeris does not have.
            for (int d = 1; d <= model.YearLength; ++d) {
                const DayRecord& r = model.YearDays[static_cast<size_t>(d)];
                if (r.*kind.field != kind.code) continue;
                bool matched = false;
                for (const auto& row : rows) {
                    matched |= std::fabs(row.JdUT - loc.ZoneDays - ours(r)) <= tol;
                }
                EXPECT_TRUE(matched) << "extra on day " << d;
            }
        }
    }
    // Guards against reference data that covers none of the three years, where the loops would
    // finish without comparing anything.
    EXPECT_GT(checked, 0);
    RecordProperty("max_diff_minutes", std::to_string(worst));
    std::printf("%s: largest difference from the ephemeris %.2f min (%d events)\n", kind.event,
                worst, checked);
}

// The second value is the tolerance in minutes: 1 for phases and seasons, 5 for the apogee, 30 for
// the perigee and 50 for the declination extremes. The event name becomes the test's suffix, so it
// must be unique and consist of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    YearEvents, EphemerisEvents,
    testing::Values(
        EphemerisKind{"new_moon", 1, &DayRecord::Phase, 1, &DayRecord::PhaseJD},
        EphemerisKind{"first_quarter", 1, &DayRecord::Phase, 2, &DayRecord::PhaseJD},
        EphemerisKind{"full_moon", 1, &DayRecord::Phase, 3, &DayRecord::PhaseJD},
        EphemerisKind{"last_quarter", 1, &DayRecord::Phase, 4, &DayRecord::PhaseJD},
        EphemerisKind{"perigee", 30, &DayRecord::ApsisType, 1, &DayRecord::ApsisJD},
        EphemerisKind{"apogee", 5, &DayRecord::ApsisType, 2, &DayRecord::ApsisJD},
        EphemerisKind{"max_north_decl", 50, &DayRecord::DeclType, 1, &DayRecord::DeclJD},
        EphemerisKind{"max_south_decl", 50, &DayRecord::DeclType, 2, &DayRecord::DeclJD},
        EphemerisKind{"march_equinox", 1, &DayRecord::Season, 1, &DayRecord::SeasonJD},
        EphemerisKind{"june_solstice", 1, &DayRecord::Season, 2, &DayRecord::SeasonJD},
        EphemerisKind{"september_equinox", 1, &DayRecord::Season, 3, &DayRecord::SeasonJD},
        EphemerisKind{"december_solstice", 1, &DayRecord::Season, 4, &DayRecord::SeasonJD}),
    [](const auto& info) { return std::string(info.param.event); });

}  // namespace
