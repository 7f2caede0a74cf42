// The clock text of an event instant that every window shows: the minute
// rule of the program's time texts (the seconds cut, never rounded) and its
// " AM"/" PM", the same in the day details and the day graph.
#include <gtest/gtest.h>

#include "calendar_ui/day_details.h"
#include "calendar_ui/day_graph_timeline.h"
#include "calendar_ui/event_texts.h"
#include "support/year_setup.h"

namespace {

double At(double day0, int h, int m, double s) {
    return day0 + (h + m / 60.0 + s / 3600) / 24;
}

TEST(EventClockText, CutsTheSecondsOnBothClocks) {
    const double day0 = testsupport::CivilJD(2027, 1, 15);
    struct Case {
        const char* name;
        double jd;
        const char* twelve;
        const char* twentyFour;
    };
    const Case kCases[] = {
        {"evening", At(day0, 19, 5, 0), "07:05 PM", "19:05"},
        {"after midnight", At(day0, 0, 30, 0), "12:30 AM", "00:30"},
        {"midnight", day0, "12:00 AM", "00:00"},
        {"noon", day0 + 0.5, "12:00 PM", "12:00"},
        {"three tenths of a second before the half hour", At(day0, 14, 29, 59.7), "02:29 PM",
         "14:29"},
        {"on the half hour", At(day0, 14, 30, 0), "02:30 PM", "14:30"},
        {"a second before ten", At(day0, 9, 59, 59), "09:59 AM", "09:59"},
        {"just before midnight", At(day0, 23, 59, 59.4), "11:59 PM", "23:59"},
        {"a day of the year 1900", At(testsupport::CivilJD(1900, 1, 6), 13, 7, 30), "01:07 PM",
         "13:07"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        astro::LocationState loc;
        loc.AMPM = true;
        EXPECT_EQ(ui::EventClockText(loc, c.jd).toStdString(), c.twelve);
        loc.AMPM = false;
        EXPECT_EQ(ui::EventClockText(loc, c.jd).toStdString(), c.twentyFour);
    }
}

// One event, one time: the details' row and the graph's label of the same
// record read alike, whichever minute the instant lies in.
TEST(EventClockText, TheDetailsAndTheGraphShowTheSameTime) {
    const double day0 = testsupport::CivilJD(2027, 1, 15);
    astro::LocationState loc;
    loc.AMPM = true;
    astro::DayRecord d;
    d.Phase = 3;
    d.PhaseJD = At(day0, 14, 29, 59.7);
    d.ApsisType = 1;
    d.ApsisJD = At(day0, 6, 0, 59.9);
    d.DeclType = 2;
    d.DeclJD = At(day0, 23, 10, 30.5);
    const ui::DayDetailsView details = ui::DayDetailsFor(astro::EngineState{}, loc, d);
    const ui::DayGraphLabels graph = ui::DayGraphLabelsFor(d, 0, loc);
    ASSERT_EQ(details.events.size(), 3u);
    EXPECT_EQ(details.events[0].time, "02:29 PM");
    EXPECT_EQ(graph.phaseTime, details.events[0].time);
    EXPECT_EQ(details.events[1].time, "06:00 AM");
    EXPECT_EQ(details.events[2].time, "11:10 PM");
    EXPECT_EQ(graph.apsisAndDeclination,
              "Perigee " + details.events[1].time + " Max South " + details.events[2].time + " ");
}

}  // namespace
