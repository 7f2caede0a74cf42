// The day details: the texts decided from the day figures and the day's
// record, the window's height by its events, its place and caption, and the
// window itself opened by a double click on the main window's day cells.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <cmath>

#include "calendar_ui/companion_fixture.h"
#include "calendar_ui/day_details.h"
#include "calendar_ui/day_details_window.h"
#include "calendar_ui/platform/twips.h"
#include "support/csv.h"
#include "support/year_setup.h"

namespace {

using ui::DetailLabel;

constexpr double kRadPerDeg = 1 / 57.29577951308238;

// Figures of a day on which every event happens, on the 12-hour clock.
struct DayFigures {
    astro::EngineState e;
    astro::LocationState loc;
    DayFigures() {
        loc.AMPM = true;
        loc.ZoneDays = 6.0 / 24;
        for (size_t k = 0; k < 4; ++k) {
            e.SunTimes[k][1] = 6.5 - 0.5 * static_cast<double>(k);
            e.SunTimes[k][3] = 18.25 + 0.5 * static_cast<double>(k);
        }
        e.SunTimes[0][2] = 12.375;
        e.SunTimes[0][4] = 1.9;  // rise azimuth, radians
        e.SunTimes[0][5] = 0.7;  // transit altitude
        e.SunTimes[0][6] = 4.4;  // set azimuth
        e.MoonEvents.Rise = 20.75;
        e.MoonEvents.Transit = 2.5;
        e.MoonEvents.Set = 9.1;
        e.MoonRiseAz = 1.2;
        e.MoonSetAz = 5.0;
        e.MoonTransitAlt = -0.2;
        e.Major1Text = "02:30 AM";
        e.MoonIllumPercent = 45;
    }
};

TEST(DayDetailsView, ShowsTheDaysFiguresWithTimesAndDegrees) {
    DayFigures f;
    astro::DayRecord day;
    day.MoonAge = 12;
    const ui::DayDetailsView v = ui::DayDetailsFor(f.e, f.loc, day);
    EXPECT_EQ(v.sunRiseSet, "06:30 AM/06:15 PM");
    EXPECT_EQ(v.civilTwilight, "06:00 AM/06:45 PM");
    EXPECT_EQ(v.nauticalTwilight, "05:30 AM/07:15 PM");
    EXPECT_EQ(v.astronomicalTwilight, "05:00 AM/07:45 PM");
    EXPECT_EQ(v.sunTransit, "12:22 PM");
    EXPECT_EQ(v.sunTransitElevation, QString::fromUtf8(" 40°"));
    EXPECT_EQ(v.sunAzimuths, QString::fromUtf8(" 109°/ 252°"));
    EXPECT_EQ(v.moonAge, "12");
    EXPECT_EQ(v.moonRiseSet, "08:45 PM/09:06 AM");
    EXPECT_EQ(v.moonTransit, "02:30 AM");
    EXPECT_EQ(v.moonTransitElevation, QString::fromUtf8("-11°"));
    EXPECT_EQ(v.moonAzimuths, QString::fromUtf8(" 69°/ 286°"));
    EXPECT_EQ(v.illumination, " 45%");
    EXPECT_TRUE(v.events.empty());
}

// An event the engine flags as not on the day keeps a stand-in value (an
// azimuth of 1 radian, the neighbouring day's time): it shows as stars.
TEST(DayDetailsView, AnEventNotOnTheDayShowsStarsInsteadOfItsStandIn) {
    DayFigures f;
    f.e.MoonEvents.RiseFlag = 2;
    f.e.MoonRiseAz = 1;
    f.e.MoonEvents.TransitFlag = 2;
    f.e.MoonTransitAlt = 1;
    f.e.Major1Text = "*02:30 AM*";
    f.e.SunTimesInDay[3][1] = 2;  // no astronomical darkness
    f.e.SunTimesInDay[3][3] = 2;
    f.e.SunTimesInDay[0][3] = 2;  // no sunset
    f.e.SunTimes[0][6] = 1;
    const ui::DayDetailsView v = ui::DayDetailsFor(f.e, f.loc, astro::DayRecord{});
    EXPECT_EQ(v.moonRiseSet, "*****/09:06 AM");
    EXPECT_EQ(v.moonAzimuths, QString::fromUtf8("*****/ 286°"));
    EXPECT_EQ(v.moonTransitElevation, "*****");
    EXPECT_EQ(v.moonTransit, "*02:30 AM*");  // the engine's mark of an estimated transit
    EXPECT_EQ(v.astronomicalTwilight, "*****/*****");
    EXPECT_EQ(v.sunRiseSet, "06:30 AM/*****");
    EXPECT_EQ(v.sunAzimuths, QString::fromUtf8(" 109°/*****"));
    EXPECT_EQ(v.civilTwilight, "06:00 AM/06:45 PM");
}

TEST(DayDetailsView, AnglesRoundToWholeDegreesWithoutANegativeZero) {
    struct Case {
        const char* name;
        double radians;
        const char* want;
    };
    const Case kCases[] = {
        {"1.9 rad", 1.9, " 109°"},
        {"-0.2 rad", -0.2, "-11°"},
        {"a hair below the horizon", -0.3 * kRadPerDeg, " 0°"},
        {"half a degree to even", 2.5 * kRadPerDeg, " 2°"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        DayFigures f;
        f.e.SunTimes[0][5] = c.radians;
        EXPECT_EQ(ui::DayDetailsFor(f.e, f.loc, {}).sunTransitElevation, QString::fromUtf8(c.want));
    }
}

TEST(DayDetailsView, EventRowsComeInOrderWithTheirClockTimes) {
    DayFigures f;
    const double day0 = testsupport::CivilJD(2002, 7, 15);
    struct Case {
        const char* name;
        astro::DayRecord day;
        std::vector<std::pair<const char*, const char*>> want;
    };
    auto record = [&](auto fill) {
        astro::DayRecord r;
        fill(r);
        return r;
    };
    const Case kCases[] = {
        {"no events", {}, {}},
        {"new Moon at perigee: the phase first",
         record([&](astro::DayRecord& r) {
             r.ApsisType = 1;
             r.ApsisJD = day0 + 19.0 / 24 + 5.0 / 1440;
             r.Phase = 1;
             r.PhaseJD = day0 + 3.0 / 24;
         }),
         {{"New Moon", "03:00 AM"}, {"Moon at Perigee ", "07:05 PM"}}},
        {"apogee and the extremes of declination",
         record([&](astro::DayRecord& r) {
             r.ApsisType = 2;
             r.ApsisJD = day0 + 0.5;
             r.DeclType = 2;
             r.DeclJD = day0 + 0.25;
         }),
         {{"Moon at Apogee ", "12:00 PM"}, {"Max South Declination", "06:00 AM"}}},
        {"the equinox: the stored instant less the zone",
         record([&](astro::DayRecord& r) {
             r.Season = 1;
             r.SeasonJD = day0 + 14.0 / 24 + 30.0 / 1440;
         }),
         {{"Spring Equinox  ", "08:30 AM"}}},
        {"a code outside the known ones: no name, the time still",
         record([&](astro::DayRecord& r) {
             r.DeclType = 7;
             r.DeclJD = day0 + 23.5 / 24;
             r.ApsisType = -1;  // the day beside a perigee carries no instant
         }),
         {{"", "11:30 PM"}}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const ui::DayDetailsView v = ui::DayDetailsFor(f.e, f.loc, c.day);
        ASSERT_EQ(v.events.size(), c.want.size());
        for (size_t i = 0; i < c.want.size(); ++i) {
            EXPECT_EQ(v.events[i].name, c.want[i].first);
            EXPECT_EQ(v.events[i].time, c.want[i].second);
        }
    }
}

TEST(DayDetailsView, HeightPlaceAndCaption) {
    EXPECT_EQ(ui::DetailsHeightTwips(0), 4700);
    EXPECT_EQ(ui::DetailsCloseTopTwips(0), 3800);
    EXPECT_EQ(ui::DetailsHeightTwips(2), 5300);
    EXPECT_EQ(ui::DetailsCloseTopTwips(2), 4400);
    // Sunday to Wednesday on the right, Thursday to Saturday on the left.
    EXPECT_EQ(ui::DetailsPlaceTwips(3), QPoint(4500, 1400));
    EXPECT_EQ(ui::DetailsPlaceTwips(4), QPoint(500, 1400));
    EXPECT_EQ(ui::DetailsPlaceTwips(7), QPoint(4500, 1400));
    EXPECT_EQ(ui::DetailsPlaceTwips(34), QPoint(500, 1400));
    EXPECT_EQ(ui::DetailsCaption(QDate(2002, 7, 15), true, '/'), "Details for 7/15/2002");
    EXPECT_EQ(ui::DetailsCaption(QDate(2002, 7, 5), false, '.'), "Details for 5.7.2002");
}

// The window on the main window, driven by double clicks on the day cells.
class DetailsWindowTest : public uitest::CompanionTest {
  protected:
    ui::FrmDetail& D() { return *companions_->Details(); }
    QString Text(DetailLabel l) { return D().Label(l)->text(); }
    QString Text(int slot) { return D().Label(slot)->text(); }
    // Minutes after midnight of an "hh:mm AM" text.
    static int Minutes(const QString& t) {
        const int h = t.left(2).toInt() % 12 + (t.endsWith(u"PM") ? 12 : 0);
        return h * 60 + t.mid(3, 2).toInt();
    }
    // The reference instant of an event as local standard time minutes of
    // its day, zone hours west.
    static int ReferenceMinutes(double jdUt, int zoneHours) {
        const double local = jdUt - zoneHours / 24.0 + 0.5;
        return static_cast<int>(std::lround((local - std::floor(local)) * 1440));
    }
};

TEST_F(DetailsWindowTest, ADoubleClickShowsTheDaysFiguresBesideItsColumn) {
    StartWithCompanions(QDate(2003, 2, 14));
    ShowAt(2003, 3);              // March 2003 starts on a Saturday
    const int cell = CellOf(12);  // Wednesday 12 March, the fourth column
    ASSERT_EQ(cell % 7, 3);
    // The main window's panel for the day, at noon.
    Click(W().Txtpic(cell));
    const QString sunrise = W().Label(ui::MainLabel::Sunrise)->text();
    const QString sunset = W().Label(ui::MainLabel::Sunset)->text();

    DoubleClick(W().Txtpic(cell));
    ASSERT_NE(companions_->Details(), nullptr);
    EXPECT_TRUE(D().isVisible());
    EXPECT_TRUE(W().Companions().DayDetailsShown());
    EXPECT_EQ(D().windowTitle(), "Details for 3/12/2003");
    EXPECT_EQ(Text(DetailLabel::SunRiseSet), sunrise + u'/' + sunset);
    const QRegularExpression time(QStringLiteral("^\\d\\d:\\d\\d [AP]M$"));
    const QRegularExpression pair(QStringLiteral("^\\d\\d:\\d\\d [AP]M/\\d\\d:\\d\\d [AP]M$"));
    for (DetailLabel l : {DetailLabel::CivilTwilight, DetailLabel::NauticalTwilight,
                          DetailLabel::AstronomicalTwilight}) {
        EXPECT_TRUE(pair.match(Text(l)).hasMatch()) << Text(l).toStdString();
    }
    EXPECT_TRUE(time.match(Text(DetailLabel::SunTransit)).hasMatch());
    // At 31.25 N the Sun culminates at 90 - 31.25 degrees plus its
    // declination, -3.3 degrees on 12 March 2003: 55 degrees up.
    const int elevation = Text(DetailLabel::SunElevation).chopped(1).trimmed().toInt();
    EXPECT_NEAR(elevation, 55, 1);
    EXPECT_TRUE(Text(DetailLabel::SunElevation).endsWith(QChar(0x00B0)));
    EXPECT_EQ(Text(DetailLabel::MoonAge), QString::number(state_.month.Year.YearDays[71].MoonAge));
    EXPECT_TRUE(Text(DetailLabel::Illumination).endsWith(u'%'));
    EXPECT_EQ(Text(DetailLabel::SunRiseSetCaption), "Sun Rise/Set");
    EXPECT_EQ(Text(DetailLabel::MoonTransitCaption), "Moon Transit");
    EXPECT_EQ(Text(DetailLabel::MoonAgeCaption), "Moon's Age (days)");

    // Placed over the main window's right part, with the timer running.
    const QPoint offset = D().pos() - W().frameGeometry().topLeft();
    EXPECT_EQ(offset, QPoint(ui::TwipsToPixels(4500), ui::TwipsToPixels(1400)));
    EXPECT_EQ(D().Timer1()->interval(), 8000);
    EXPECT_TRUE(D().Timer1()->isActive());
    // The main window stays usable.
    EXPECT_TRUE(W().isEnabled());

    // Thursday 13 March: over the left part.
    DoubleClick(W().Txtpic(CellOf(13)));
    EXPECT_EQ(D().pos() - W().frameGeometry().topLeft(),
              QPoint(ui::TwipsToPixels(500), ui::TwipsToPixels(1400)));
    EXPECT_EQ(D().windowTitle(), "Details for 3/13/2003");
}

// 5 November 2025: Full Moon at 13:19 UT and perigee at 22:29 UT by the
// reference ephemeris, both on the day at Alexandria (6 hours west).
TEST_F(DetailsWindowTest, ADayWithTwoEventsGrowsByTwoRows) {
    StartWithCompanions(QDate(2025, 11, 1));
    ShowAt(2025, 11);
    DoubleClick(W().Txtpic(CellOf(4)));
    EXPECT_EQ(Text(DetailLabel::FirstEventName), "");
    EXPECT_EQ(D().height(), ui::TwipsToPixels(4700 - 405));
    EXPECT_EQ(D().CMDClose()->y(), ui::TwipsToPixels(3800));

    DoubleClick(W().Txtpic(CellOf(5)));
    EXPECT_EQ(Text(25), "Full Moon");
    EXPECT_EQ(Text(27), "Moon at Perigee ");
    EXPECT_EQ(Text(29), "");
    double fullUt = 0, perigeeUt = 0;
    for (const auto& row : testsupport::ReadCsv("reference/events.csv")) {
        if (row.at("source") != "ephemeris" || row.at("year") != "2025") continue;
        const double jd = std::stod(row.at("jd_ut"));
        if (std::fabs(jd - 2460985.0) > 1) continue;
        if (row.at("event") == "full_moon") fullUt = jd;
        if (row.at("event") == "perigee") perigeeUt = jd;
    }
    ASSERT_NE(fullUt, 0);
    ASSERT_NE(perigeeUt, 0);
    // The phase within 2 minutes, the perigee within the 35 minutes its
    // series is good to.
    EXPECT_NEAR(Minutes(Text(26)), ReferenceMinutes(fullUt, 6), 2) << Text(26).toStdString();
    EXPECT_NEAR(Minutes(Text(28)), ReferenceMinutes(perigeeUt, 6), 35) << Text(28).toStdString();
    EXPECT_EQ(D().height(), ui::TwipsToPixels(5300 - 405));
    EXPECT_EQ(D().CMDClose()->y(), ui::TwipsToPixels(4400));

    // A day with fewer events shrinks the window again.
    DoubleClick(W().Txtpic(CellOf(6)));
    EXPECT_EQ(Text(25), "");
    EXPECT_EQ(D().height(), ui::TwipsToPixels(4700 - 405));
}

// 20 March 2025, the March equinox at 09:01 UT: 03:01 AM at six hours west,
// and 03:01 on the 24-hour clock.
TEST_F(DetailsWindowTest, TheEquinoxIsShownInZoneTime) {
    StartWithCompanions(QDate(2025, 3, 1));
    ShowAt(2025, 3);
    DoubleClick(W().Txtpic(CellOf(20)));
    ASSERT_EQ(Text(25), "Spring Equinox  ");
    EXPECT_NEAR(Minutes(Text(26)), 3 * 60 + 1, 2) << Text(26).toStdString();
    EXPECT_TRUE(Text(26).endsWith(u" AM"));
    state_.location.AMPM = false;
    DoubleClick(W().Txtpic(CellOf(20)));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^03:0\\d$")).match(Text(26)).hasMatch())
        << Text(26).toStdString();
}

// Fairbanks, 64.84 N: on 11 January 2025 the Moon stays above the horizon
// all day (it transits at 23:33); on 8 April 2025 the Sun never gets 18
// degrees below it.
TEST_F(DetailsWindowTest, AMoonThatNeitherRisesNorSetsShowsStars) {
    config_.Store(QStringLiteral("Usr1Name"), QStringLiteral("Fairbanks, AK"));
    config_.Store(QStringLiteral("Usr1Long"), QStringLiteral("147.72"));
    config_.Store(QStringLiteral("Usr1Lat"), QStringLiteral("64.84"));
    config_.Store(QStringLiteral("Usr1TZ"), QStringLiteral(" 9"));
    StartWithCompanions(QDate(2025, 1, 1));
    ShowAt(2025, 1);
    DoubleClick(W().Txtpic(CellOf(11)));
    EXPECT_EQ(Text(DetailLabel::MoonRiseSet), "*****/*****");
    EXPECT_EQ(Text(DetailLabel::MoonAzimuths), "*****/*****");
    EXPECT_TRUE(Text(DetailLabel::MoonElevation).endsWith(QChar(0x00B0)));
    EXPECT_EQ(Text(DetailLabel::MoonTransit).left(2), "11");
    EXPECT_TRUE(Text(DetailLabel::MoonTransit).endsWith(u"PM"));

    ShowAt(2025, 4);
    DoubleClick(W().Txtpic(CellOf(8)));
    EXPECT_EQ(Text(DetailLabel::AstronomicalTwilight), "*****/*****");
    EXPECT_NE(Text(DetailLabel::NauticalTwilight).left(5), "*****");
}

TEST_F(DetailsWindowTest, AClickOnADayHidesTheDetailsAndCloseUnloadsThem) {
    StartWithCompanions(QDate(2003, 2, 14));
    ShowAt(2003, 3);
    DoubleClick(W().Txtpic(CellOf(12)));
    ASSERT_TRUE(D().isVisible());
    Click(W().Txtpic(CellOf(20)));
    EXPECT_FALSE(D().isVisible());
    EXPECT_FALSE(W().Companions().DayDetailsShown());
    // Hidden, not unloaded: the timer goes on.
    EXPECT_TRUE(D().Timer1()->isActive());

    DoubleClick(W().Txtpic(CellOf(20)));
    EXPECT_TRUE(D().isVisible());
    EXPECT_EQ(D().windowTitle(), "Details for 3/20/2003");
    EXPECT_EQ(D().CMDClose()->toolTip(), " Close Detail Screen ");
    Click(D().CMDClose());
    EXPECT_FALSE(D().isVisible());
    EXPECT_FALSE(D().Timer1()->isActive());
    EXPECT_FALSE(W().Companions().DayDetailsShown());
    // Loaded again by the next double click, with its timer.
    DoubleClick(W().Txtpic(CellOf(21)));
    EXPECT_TRUE(D().Timer1()->isActive());
}

TEST_F(DetailsWindowTest, AClickOnTheWindowBeepsAndHaltsTheTimer) {
    StartWithCompanions(QDate(2003, 2, 14));
    ShowAt(2003, 3);
    DoubleClick(W().Txtpic(CellOf(12)));
    EXPECT_EQ(D().Label(DetailLabel::MoonRiseSet)->toolTip(), "Click to Halt Timer");
    EXPECT_EQ(D().Label(DetailLabel::CivilCaption)->toolTip(), "Click to Halt Timer");
    Click(D().Label(DetailLabel::MoonRiseSet));
    EXPECT_EQ(beeps_, 1);
    EXPECT_FALSE(D().Timer1()->isActive());
    // On the window itself, below the figures.
    QTest::mouseClick(D().windowHandle(), Qt::LeftButton, {}, QPoint(5, D().height() - 3));
    EXPECT_EQ(beeps_, 2);
    EXPECT_TRUE(D().isVisible());
}

// The caption names the date of the figures shown, also after the main
// window moves to another month while the details stay open.
TEST_F(DetailsWindowTest, TheCaptionKeepsTheShownDateAcrossAMonthStep) {
    StartWithCompanions(QDate(2003, 2, 14));
    ShowAt(2003, 3);
    DoubleClick(W().Txtpic(CellOf(15)));
    ASSERT_EQ(D().windowTitle(), "Details for 3/15/2003");
    W().IncMonth_Click();
    ASSERT_EQ(Sel().CalMonth, 4);
    Focus(D());
    Focus(W());
    Focus(D());
    EXPECT_EQ(D().windowTitle(), "Details for 3/15/2003");
    EXPECT_EQ(D().ShownDate(), QDate(2003, 3, 15));

    // The system's day-first order with its separator.
    state_.location.MonthFirst = false;
    state_.location.DateSep = '.';
    DoubleClick(W().Txtpic(CellOf(9)));
    EXPECT_EQ(D().windowTitle(), "Details for 9.4.2003");
}

}  // namespace
