// Every window tells the same truth about a day. A sunrise, sunset,
// moonrise or moonset that does not happen on the day shows none in the info
// panel, the month table (with its clipboard text and printout), the day
// details and the day graph; one that happens shows its time, the same in
// each, also in the tooltip the day graph gives over its daylight. One event
// instant reads the same in the details and the graph. The
// days are real: the reference tables' days, the days a user met (New York
// and Sydney in 2027) and a place north of the polar circle at the
// solstices.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointF>
#include <QPushButton>
#include <QTimer>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "astronomy/moon_day.h"
#include "astronomy/sun_day.h"
#include "calendar_ui/companion_fixture.h"
#include "calendar_ui/day_details.h"
#include "calendar_ui/day_details_window.h"
#include "calendar_ui/day_graph.h"
#include "calendar_ui/day_graph_readout.h"
#include "calendar_ui/day_graph_timeline.h"
#include "calendar_ui/info_panel.h"
#include "calendar_ui/month_table.h"
#include "calendar_ui/month_table_window.h"
#include "calendar_ui/platform/picture_box.h"
#include "calendar_ui/platform/twips.h"
#include "calendar_ui/printout_support.h"
#include "support/csv.h"
#include "support/year_setup.h"

namespace {

using uitest::Place;

// Tromso, 69.65 N: north of 67.4 N the Sun's upper limb stays below the
// horizon at the December solstice and above it at the June solstice
// (refraction and the Sun's radius taken as 50'), so the solstice days have
// neither sunrise nor sunset.
constexpr Place kTromso{"Tromso, NO", -18.96, 69.65, -1};
constexpr Place kFairbanks{"Fairbanks, AK", 147.72, 64.84, 9};

enum Event { kSunrise, kSunset, kMoonrise, kMoonset };
constexpr const char* kEventNames[4] = {"sunrise", "sunset", "moonrise", "moonset"};
constexpr const char* kReferenceColumns[4] = {"sunrise_h", "sunset_h", "moonrise_h", "moonset_h"};

constexpr char kStars[] = "*****";
constexpr char kCellPlaceholder[] = "XX:XX";

// What the windows show of one event of the day. The graph shows an event as
// the edge of a band: daylight beginning or ending, the Moon's band starting
// or stopping inside the day; over the daylight its tooltip names the
// sunrise and the sunset with their times.
struct EventTexts {
    QString panel, table, details;
    std::optional<double> graphHours;
    std::optional<QString> graphTooltip;
};

// The shown texts of a day's four events, and the row of the month table.
struct DayTexts {
    std::array<EventTexts, 4> events;
    QString row;  // without its CR LF
    // The time of each twilight's beginning or end that the graph's tooltip
    // names over the twilight's band, with the details' time of it.
    std::vector<std::pair<QString, QString>> twilights;
};

// The cells of a table row (after the day and its two blanks), the
// placeholder as "XX:XX".
QStringList Cells(const QString& row) {
    QStringList cells;
    QString rest = row.mid(4);
    while (!rest.isEmpty()) {
        if (rest.startsWith(QStringLiteral(" XX:XX   "))) {
            cells << QString::fromLatin1(kCellPlaceholder);
            rest = rest.mid(9);
        } else {
            cells << rest.left(7);
            rest = rest.mid(8);
        }
    }
    return cells;
}

// The info panel's moon frame gives the rise and the set by their captions.
QString MoonTime(const QString& leftCaption, const QString& leftTime, const QString& rightCaption,
                 const QString& rightTime, const char* caption) {
    if (leftCaption == caption) return leftTime;
    if (rightCaption == caption) return rightTime;
    return QStringLiteral("(no caption %1)").arg(QLatin1String(caption));
}

// The graph's edges: the sunrise and sunset as the daylight's run begins or
// ends with them, the Moon's rise and set where its band starts or stops
// inside the picture's day.
void GraphEvents(const ui::DayGraphTimes& t, DayTexts& d) {
    for (const ui::SkyRun& run : ui::SkyRuns(t)) {
        if (run.band != ui::SkyBand::Daylight) continue;
        if (run.risingRow == 0) d.events[kSunrise].graphHours = run.fromHours;
        if (run.settingRow == 0) d.events[kSunset].graphHours = run.toHours;
    }
    const ui::TimelineView v = ui::TimelineFor(t, 0, true, astro::LocationState{});
    const double right = ui::kTimelineRightEnd - ui::kTimelineX0;
    const auto hours = [](double x) { return (x - ui::kTimelineX0) / ui::kTimelineSpan * 24; };
    for (const ui::GraphBox& b : v.moonBand) {
        if (b.x1 != ui::kTimelineX0) d.events[kMoonrise].graphHours = hours(b.x1);
        if (b.x2 != right) d.events[kMoonset].graphHours = hours(b.x2);
    }
}

// The places on the timeline where the day graph's tooltip names the
// sunrise or the sunset: the middle of each run of daylight on the strip.
std::vector<QPointF> DaylightPoints(const ui::DayGraphTimes& t) {
    std::vector<QPointF> at;
    for (const ui::SkyRun& run : ui::SkyRuns(t))
        if (run.band == ui::SkyBand::Daylight)
            at.emplace_back(
                ui::kTimelineX0 + (run.fromHours + run.toHours) / 2 / 24 * ui::kTimelineSpan, 1400);
    return at;
}

// The times a daylight tooltip (" Sunrise 06:12 AM, Sunset 05:40 PM") gives.
void TooltipEvents(const QString& tooltip, DayTexts& d) {
    for (const QString& part : tooltip.split(u',')) {
        const QString p = part.trimmed();
        if (p.startsWith(QStringLiteral("Sunrise ")))
            d.events[kSunrise].graphTooltip = p.mid(8);
        else if (p.startsWith(QStringLiteral("Sunset ")))
            d.events[kSunset].graphTooltip = p.mid(7);
    }
}

QStringList Split(const QString& pair) {
    return pair.split(u'/');
}

// The texts of day `day` of the month the state is set up for, as the
// windows make them: the main window's figures (the Sun, then the Moon at
// the hour bar's noon) for the panel and the graph, the details' own
// computation of the date, and the row of the month table built before.
DayTexts ViewsOfDay(core::CalendarState& s, int day, const QStringList& rows) {
    DayTexts d;
    d.row = rows.value(day - 1);
    const QStringList cells = Cells(d.row);
    for (int e = 0; e < 4; ++e)
        d.events[e].table = cells.value(e);

    const double jd = s.month.MonthJD[static_cast<size_t>(s.selection.CalMonth)] + day - 1;
    astro::SunDayFigures(s.engine, s.location, jd);
    astro::MoonDayFigures(s.engine, s.location, s.selection.HourBarUT, jd);
    const ui::InfoPanelView p = ui::InfoPanelFor(s.engine, s.location);
    const auto Q = [](const std::string& t) { return QString::fromStdString(t); };
    d.events[kSunrise].panel = Q(p.sunrise.text);
    d.events[kSunset].panel = Q(p.sunset.text);
    for (const Event e : {kMoonrise, kMoonset})
        d.events[e].panel = MoonTime(Q(p.moonLeftCaption), Q(p.moonLeftTime), Q(p.moonRightCaption),
                                     Q(p.moonRightTime), e == kMoonrise ? "Rise" : "Set");
    const ui::DayGraphTimes graph = ui::DayGraphTimesFrom(s.engine);
    GraphEvents(graph, d);
    for (const QPointF& at : DaylightPoints(graph))
        TooltipEvents(ui::StripTooltip(graph, s.location, at.x(), at.y()), d);

    astro::SunRiseSetTwilight(s.engine, s.location, jd);
    astro::MoonDayFigures(s.engine, s.location, s.selection.HourBarUT, jd);
    const int doy = s.month.MonthFirstDOY[static_cast<size_t>(s.selection.CalMonth)] + day - 1;
    const ui::DayDetailsView v =
        ui::DayDetailsFor(s.engine, s.location, s.month.Year.YearDays[static_cast<size_t>(doy)]);
    const QStringList sun = Split(v.sunRiseSet), moon = Split(v.moonRiseSet);
    d.events[kSunrise].details = sun.value(0);
    d.events[kSunset].details = sun.value(1);
    d.events[kMoonrise].details = moon.value(0);
    d.events[kMoonset].details = moon.value(1);

    // Over the first quarter of a twilight's band that begins with the Sun
    // rising to its altitude, the tooltip names that beginning; over the
    // last quarter of one that ends with the Sun sinking, that end.
    const QString sunRows[4] = {v.sunRiseSet, v.civilTwilight, v.nauticalTwilight,
                                v.astronomicalTwilight};
    for (const ui::SkyRun& run : ui::SkyRuns(graph)) {
        if (run.band == ui::SkyBand::Night || run.band == ui::SkyBand::Daylight) continue;
        const auto tooltipAt = [&](double hours) {
            return ui::StripTooltip(graph, s.location,
                                    ui::kTimelineX0 + hours / 24 * ui::kTimelineSpan, 1400)
                .right(8);
        };
        const double quarter = (run.toHours - run.fromHours) / 4;
        if (run.risingRow > 0)
            d.twilights.emplace_back(tooltipAt(run.fromHours + quarter),
                                     Split(sunRows[run.risingRow]).value(0));
        if (run.settingRow > 0)
            d.twilights.emplace_back(tooltipAt(run.toHours - quarter),
                                     Split(sunRows[run.settingRow]).value(1));
    }
    return d;
}

// Minutes after midnight of "hh:mm AM"; -1 for another text.
double ClockMinutes(const QString& text) {
    if (text.size() != 8 || text[2] != u':') return -1;
    const int h = text.left(2).toInt() % 12, m = text.mid(3, 2).toInt();
    return (h + (text.endsWith(QStringLiteral("PM")) ? 12 : 0)) * 60 + m;
}

double MinutesApart(double aMinutes, double bMinutes) {
    return std::fabs(std::remainder(aMinutes - bMinutes, 1440));
}

// What a day is known to have: no such event, one at a time of the
// reference, one whose time no independent source gives, or nothing known
// (the windows must then agree with each other).
struct Want {
    enum Kind { kNone, kAt, kOnTheDay, kUnknown } kind = kUnknown;
    double hours = 0;
};
constexpr Want kNone{Want::kNone, 0};
constexpr Want kSome{Want::kOnTheDay, 0};
constexpr Want kUnknown{Want::kUnknown, 0};
Want At(double hours) {
    return {Want::kAt, hours};
}

// Every window shows the event as wanted, and all alike.
void ExpectShown(Event e, const EventTexts& t, const Want& want, double tolMinutes) {
    SCOPED_TRACE("panel " + t.panel.toStdString() + ", table " + t.table.toStdString() +
                 ", details " + t.details.toStdString());
    if (want.kind == Want::kNone || (want.kind == Want::kUnknown && t.panel == kStars)) {
        EXPECT_EQ(t.panel, kStars);
        EXPECT_EQ(t.table, kCellPlaceholder);
        EXPECT_EQ(t.details, kStars);
        EXPECT_FALSE(t.graphHours.has_value()) << *t.graphHours;
        EXPECT_FALSE(t.graphTooltip.has_value()) << t.graphTooltip->toStdString();
        return;
    }
    const double shown = ClockMinutes(t.panel);
    ASSERT_GE(shown, 0);
    // The short form of the panel's text: "07:15 A".
    EXPECT_EQ(t.table, t.panel.chopped(1));
    EXPECT_EQ(t.details, t.panel);
    ASSERT_TRUE(t.graphHours.has_value());
    // Minutes are cut: the text lies in the minute of the graph's instant.
    EXPECT_EQ(shown, std::floor(*t.graphHours * 60 + 1e-6));
    if (e == kSunrise || e == kSunset) {
        EXPECT_EQ(t.graphTooltip.value_or(QStringLiteral("(none)")).toStdString(),
                  t.panel.toStdString());
    }
    if (want.kind == Want::kAt) {
        EXPECT_LE(MinutesApart(shown + 0.5, want.hours * 60), tolMinutes);
        EXPECT_LE(MinutesApart(*t.graphHours * 60, want.hours * 60), tolMinutes);
    }
}

// The reference day of a place, by its name in the tables.
const testsupport::CsvRow* ReferenceDay(const std::vector<testsupport::CsvRow>& rows,
                                        const std::string& place, const std::string& date) {
    for (const testsupport::CsvRow& r : rows)
        if (r.at("location") == place && r.at("date") == date) return &r;
    return nullptr;
}

Want FromReference(const testsupport::CsvRow& r, Event e) {
    const double h = testsupport::CsvNumber(r, kReferenceColumns[e]);
    return std::isnan(h) ? kNone : At(h);
}

// Every day of the reference tables: each window shows a rise or set
// exactly when the reference has one, at its time. Events within two
// minutes of midnight may fall on either side of it and are left out.
TEST(DayAgreement, EveryReferenceDayShowsItsRisesAndSetsAlikeInEveryWindow) {
    const std::vector<testsupport::CsvRow> rows = testsupport::ReadCsv("reference/daily.csv");
    const std::map<std::string, Place> places = {
        {"new_york", uitest::kNewYork}, {"sydney", uitest::kSydney}, {"fairbanks", kFairbanks}};
    // The reference days by place and month.
    std::map<std::tuple<std::string, int, int>, std::vector<const testsupport::CsvRow*>> months;
    for (const testsupport::CsvRow& r : rows) {
        const std::string date = r.at("date");
        months[{r.at("location"), std::stoi(date.substr(0, 4)), std::stoi(date.substr(5, 2))}]
            .push_back(&r);
    }
    constexpr double kNearMidnightMinutes = 2;
    int days = 0, missing[4] = {}, nearMidnight = 0, twilights = 0;
    for (const auto& [key, refDays] : months) {
        const auto& [place, year, month] = key;
        core::CalendarState s;
        uitest::SetUpState(s, places.at(place), year, month);
        const QString table = ui::BuildMonthTable(s);
        const QStringList tableRows = table.split(QStringLiteral("\r\n"));
        const QString clipboard = ui::MonthTableClipboardText(month, year, table);
        const QStringList printed = ui::MonthTablePrintLines(month, year, table);
        const double tol = place == "fairbanks" ? 5.5 : 2.5;
        for (const testsupport::CsvRow* r : refDays) {
            const int day = std::stoi(r->at("date").substr(8, 2));
            SCOPED_TRACE(place + " " + r->at("date"));
            const DayTexts d = ViewsOfDay(s, day, tableRows);
            EXPECT_TRUE(clipboard.contains(d.row + "\r\n"));
            EXPECT_TRUE(printed.contains(d.row));
            ++days;
            for (const auto& [tooltip, details] : d.twilights) {
                if (details == kStars) continue;  // a crossing the figures keep off the day
                ++twilights;
                EXPECT_EQ(tooltip.toStdString(), details.toStdString());
            }
            for (int e = 0; e < 4; ++e) {
                SCOPED_TRACE(kEventNames[e]);
                const Want want = FromReference(*r, static_cast<Event>(e));
                const double shown = ClockMinutes(d.events[e].panel);
                const auto near = [&](double minutes) {
                    return minutes >= 0 && MinutesApart(minutes, 0) < kNearMidnightMinutes;
                };
                if (near(want.kind == Want::kAt ? want.hours * 60 : -1) || near(shown)) {
                    ++nearMidnight;
                    continue;
                }
                missing[e] += want.kind == Want::kNone;
                ExpectShown(static_cast<Event>(e), d.events[e], want, tol);
            }
        }
    }
    EXPECT_GT(days, 1100);
    // The tables have days without a moonrise and without a moonset at
    // each place; the Sun rises and sets every day at all three.
    EXPECT_GT(missing[kMoonrise], 30);
    EXPECT_GT(missing[kMoonset], 30);
    EXPECT_EQ(missing[kSunrise], 0);
    // Every day of New York and Sydney has its six twilight times.
    EXPECT_GT(twilights, 6 * 700);
    std::cout << days << " days; without moonrise " << missing[kMoonrise] << ", without moonset "
              << missing[kMoonset] << "; " << nearMidnight << " events near midnight left out\n";
}

// The days of the report (New York under standard time, Sydney), a day of
// the reference without a moonset and one without a moonrise at each of
// the two places, and Tromso at both solstices, through the windows
// themselves: the main window's panel after a click on the day, the month
// table window's screen and clipboard copy, the details of a double click
// and the day graph of a right press.
class WindowsAgreeTest : public uitest::CompanionTest {
  protected:
    void StartAt(const Place& p, QDate day, bool daylightTime) {
        config_.Store(QStringLiteral("Usr1Name"), QString::fromLatin1(p.name));
        config_.Store(QStringLiteral("Usr1Long"), QString::number(p.longWest));
        config_.Store(QStringLiteral("Usr1Lat"), QString::number(p.lat));
        config_.Store(QStringLiteral("Usr1TZ"), QString::number(p.zoneWest));
        config_.Store(QStringLiteral("TimeFormats"),
                      daylightTime ? QStringLiteral("0") : QStringLiteral("1"));
        StartWithCompanions(QDate(day.year(), day.month(), 1));
        ShowAt(day.year(), day.month());
    }

    // The texts every window shows for the day.
    DayTexts WindowsOfDay(int day) {
        DayTexts d;
        ui::FrmCalendar& w = W();
        Click(w.Txtpic(CellOf(day)));
        using ui::MainLabel;
        d.events[kSunrise].panel = w.Label(MainLabel::Sunrise)->text();
        d.events[kSunset].panel = w.Label(MainLabel::Sunset)->text();
        for (const Event e : {kMoonrise, kMoonset})
            d.events[e].panel = MoonTime(w.Label(MainLabel::MoonLeftCaption)->text(),
                                         w.Label(MainLabel::MoonLeftTime)->text(),
                                         w.Label(MainLabel::MoonRightCaption)->text(),
                                         w.Label(MainLabel::MoonRightTime)->text(),
                                         e == kMoonrise ? "Rise" : "Set");

        // The graph of a right press on the selected day.
        bool opened = false;
        QTimer::singleShot(0, [&] {
            ui::DayGraph* g = companions_->OpenDayGraph();
            if (!g) return;
            opened = true;
            GraphEvents(g->Times(), d);
            // The tooltip under the pointer over the daylight, once the
            // button that opened the graph is let go over it.
            EXPECT_TRUE(QTest::qWaitForWindowExposed(g));
            QTest::mouseRelease(g->windowHandle(), Qt::RightButton, {}, QPoint(1, 1));
            for (const QPointF& at : DaylightPoints(g->Times())) {
                ui::PictureBox* p = g->PicTi();
                const QPoint inPic = p->contentsRect().topLeft() +
                                     QPoint(ui::TwipsToPixels(at.x()), ui::TwipsToPixels(at.y()));
                QTest::mouseMove(g->windowHandle(), p->mapTo(g, inPic));
                TooltipEvents(p->toolTip(), d);
            }
            graphPhaseTime_ = g->Label(ui::GraphLabel::PhaseTime)->text();
            graphEvents_ = g->Label(ui::GraphLabel::Events)->text();
            g->CloseCmd()->click();
        });
        const QPoint at = InWindow(w.Txtpic(CellOf(day)));
        QTest::mousePress(w.windowHandle(), Qt::RightButton, {}, at);
        QTest::mouseRelease(w.windowHandle(), Qt::RightButton, {}, at);
        EXPECT_TRUE(opened);

        // The month table's screen, then its clipboard copy.
        w.ShowList_Click();
        ui::FrmList* list = companions_->MonthTable();
        EXPECT_NE(list, nullptr);
        if (!list) return d;
        const QStringList shown = list->Text1()->toPlainText().split(u'\n');
        d.row = shown.value(day - 1);
        const QStringList cells = Cells(d.row);
        for (int e = 0; e < 4; ++e)
            d.events[e].table = cells.value(e);
        QGuiApplication::clipboard()->clear();
        list->Command2()->click();
        clipboard_ = QGuiApplication::clipboard()->text();
        list->Command1()->click();

        // The details of a double click; closing the table selected another day.
        DoubleClick(w.Txtpic(CellOf(day)));
        const ui::FrmDetail* details = companions_->Details();
        EXPECT_NE(details, nullptr);
        if (!details) return d;
        const QStringList sun = Split(details->Label(ui::DetailLabel::SunRiseSet)->text());
        const QStringList moon = Split(details->Label(ui::DetailLabel::MoonRiseSet)->text());
        d.events[kSunrise].details = sun.value(0);
        d.events[kSunset].details = sun.value(1);
        d.events[kMoonrise].details = moon.value(0);
        d.events[kMoonset].details = moon.value(1);
        for (int r = 0; r < ui::kDetailEventRows; ++r) {
            const int slot = static_cast<int>(ui::DetailLabel::FirstEventName) + 2 * r;
            const QString name = details->Label(slot)->text();
            const QString time = details->Label(slot + 1)->text();
            for (const char* phase : {"New Moon", "First Quarter", "Full Moon", "Last Quarter"})
                if (name == phase) detailsPhaseTime_ = time;
            // The graph names the apsis and the declination extreme shorter.
            const std::pair<const char*, const char*> kGraphWords[] = {
                {"Moon at Perigee ", "Perigee "},
                {"Moon at Apogee ", "Apogee "},
                {"Max North Declination", "Max North "},
                {"Max South Declination", "Max South "}};
            for (const auto& [detailsName, graphWord] : kGraphWords)
                if (name == detailsName) detailsApsisAndDeclination_ += graphWord + time + " ";
        }
        return d;
    }

    QString clipboard_, graphPhaseTime_, graphEvents_, detailsPhaseTime_,
        detailsApsisAndDeclination_;
};

struct WindowCase {
    const char* name;  // also the test's name
    Place place;
    const char* referencePlace;  // the reference tables' name of the place, or none
    int year, month, day;
    bool daylightTime;  // else standard time, as the reference tables count
    Want want[4];       // when the reference tables do not hold the day
};

const WindowCase kWindowCases[] = {
    {"NewYork_2027_01_15_NoMoonset",
     uitest::kNewYork,
     nullptr,
     2027,
     1,
     15,
     false,
     {kSome, kSome, kSome, kNone}},
    {"NewYork_2027_01_28_NoMoonrise",
     uitest::kNewYork,
     nullptr,
     2027,
     1,
     28,
     false,
     {kSome, kSome, kNone, kSome}},
    // Under Sydney's daylight time: its moonrise comes after midnight.
    {"Sydney_2027_03_01_NoMoonrise",
     uitest::kSydney,
     nullptr,
     2027,
     3,
     1,
     true,
     {kSome, kSome, kNone, kSome}},
    {"NewYork_2025_01_06_ReferenceNoMoonset", uitest::kNewYork, "new_york", 2025, 1, 6, false, {}},
    {"NewYork_2025_01_20_ReferenceNoMoonrise",
     uitest::kNewYork,
     "new_york",
     2025,
     1,
     20,
     false,
     {}},
    {"NewYork_2025_01_13_ReferenceFullMoon", uitest::kNewYork, "new_york", 2025, 1, 13, false, {}},
    {"Sydney_2025_01_08_ReferenceNoMoonset", uitest::kSydney, "sydney", 2025, 1, 8, false, {}},
    {"Sydney_2025_01_24_ReferenceNoMoonrise", uitest::kSydney, "sydney", 2025, 1, 24, false, {}},
    {"Tromso_2027_12_21_PolarNight",
     kTromso,
     nullptr,
     2027,
     12,
     21,
     false,
     {kNone, kNone, kUnknown, kUnknown}},
    {"Tromso_2027_06_21_MidnightSun",
     kTromso,
     nullptr,
     2027,
     6,
     21,
     false,
     {kNone, kNone, kUnknown, kUnknown}},
};

void PrintTo(const WindowCase& c, std::ostream* os) {
    *os << c.name;
}

class WindowsAgreeOnADay : public WindowsAgreeTest,
                           public ::testing::WithParamInterface<WindowCase> {};

TEST_P(WindowsAgreeOnADay, RisesSetsAndEventTimes) {
    const WindowCase& c = GetParam();
    const std::vector<testsupport::CsvRow> rows = testsupport::ReadCsv("reference/daily.csv");
    const QDate date(c.year, c.month, c.day);
    const testsupport::CsvRow* ref =
        c.referencePlace
            ? ReferenceDay(rows, c.referencePlace, date.toString(Qt::ISODate).toStdString())
            : nullptr;
    if (c.referencePlace) {
        ASSERT_NE(ref, nullptr);
    }
    StartAt(c.place, date, c.daylightTime);
    const DayTexts d = WindowsOfDay(c.day);
    EXPECT_TRUE(clipboard_.contains(d.row + "\r\n")) << d.row.toStdString();
    for (int e = 0; e < 4; ++e) {
        SCOPED_TRACE(kEventNames[e]);
        ExpectShown(static_cast<Event>(e), d.events[e],
                    ref ? FromReference(*ref, static_cast<Event>(e)) : c.want[e], 2.5);
    }
    // The day's phase reads the same in the details and the graph, in the
    // minute of the reference's instant (the engine's phases are good to
    // well within a minute).
    EXPECT_EQ(detailsPhaseTime_, graphPhaseTime_);
    EXPECT_EQ(detailsApsisAndDeclination_, graphEvents_);
    if (ref) {
        const double day0 = testsupport::CivilJD(c.year, c.month, c.day);
        std::optional<double> localJd;
        for (const testsupport::CsvRow& r : testsupport::ReadCsv("reference/events.csv")) {
            if (r.at("source") != "ephemeris") continue;
            const std::string kind = r.at("event");
            if (kind != "new_moon" && kind != "first_quarter" && kind != "full_moon" &&
                kind != "last_quarter")
                continue;
            const double jd = testsupport::CsvNumber(r, "jd_ut") - c.place.zoneWest / 24.0;
            if (jd >= day0 && jd < day0 + 1) localJd = jd;
        }
        EXPECT_EQ(localJd.has_value(), !graphPhaseTime_.isEmpty()) << graphPhaseTime_.toStdString();
        if (localJd) {
            EXPECT_LE(MinutesApart(ClockMinutes(graphPhaseTime_) + 0.5, (*localJd - day0) * 1440),
                      2)
                << graphPhaseTime_.toStdString();
        }
    }
    // A day the Sun does not rise or set keeps its day length.
    if (c.place.lat == kTromso.lat) {
        EXPECT_EQ(W().Label(ui::MainLabel::DayLength)->text(), c.month == 12 ? "0:00" : "24:00");
    }
}

INSTANTIATE_TEST_SUITE_P(Days, WindowsAgreeOnADay, ::testing::ValuesIn(kWindowCases),
                         [](const ::testing::TestParamInfo<WindowCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
