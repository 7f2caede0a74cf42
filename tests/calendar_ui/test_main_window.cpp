// The main window on the real engine and core, offscreen: the load, the
// month refresh and grid, the month and year controls with their refresh
// counts, the phase legend, the moon picture's click and the layout.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <memory>

#include "calendar_ui/main_window.h"
#include "calendar_ui/platform/twips.h"
#include "calendar_ui/window_fixture.h"
#include "core/month_model.h"

namespace {

using ui::FrmCalendar;
using uitest::MainWindowTest;

QRgb CellPixel(FrmCalendar& w, int cell, int x, int y) {
    return w.Txtpic(cell)->Surface().Pixel(x, y);
}

TEST_F(MainWindowTest, LoadShowsTodayAtNoonAndKeepsTheClipboard) {
    QGuiApplication::clipboard()->setText(QStringLiteral("copied elsewhere"));
    Start(QDate(2003, 2, 14));
    EXPECT_EQ(Sel().CalYear, 2003);
    EXPECT_EQ(Sel().CalMonth, 2);
    EXPECT_EQ(state_.month.FirstCell, 6);  // February 2003 starts on a Saturday
    EXPECT_EQ(Sel().SelCell, 19);
    EXPECT_DOUBLE_EQ(Sel().SelJD, 2452684.5);  // 14 February 2003, 0 h
    EXPECT_EQ(Sel().CalDay, 14);
    EXPECT_EQ(W().VsbYear()->Value(), 2003);
    EXPECT_EQ(W().VsbHour()->Value(), 720);
    EXPECT_FALSE(W().Loading());
    EXPECT_EQ(W().Label(ui::MainLabel::HourBar)->text(), "12:00 PM");
    EXPECT_EQ(W().Label(ui::MainLabel::Month)->text(), "Feb");
    EXPECT_EQ(W().Label(ui::MainLabel::Year)->text(), "2003");
    EXPECT_EQ(W().StatusBar1()->PanelText(1), "Alexandria, LA");
    // The day's figures are in the panel.
    EXPECT_EQ(W().Label(ui::MainLabel::Sunrise)->text().toStdString(), state_.engine.SunriseText);
    EXPECT_EQ(W().Label(ui::MainLabel::Sunset)->text().toStdString(), state_.engine.SunsetText);
    EXPECT_FALSE(W().Label(ui::MainLabel::Major1)->text().isEmpty());
    EXPECT_FALSE(W().Label(ui::MainLabel::MoonLeftTime)->text().isEmpty());
    // Today's cell carries the red frame (its bottom edge, clear of the pictures).
    const int bottom = W().Txtpic(19)->Surface().Height() - 1;
    EXPECT_EQ(CellPixel(W(), 19, 50, bottom), qRgb(255, 0, 0));
    EXPECT_EQ(CellPixel(W(), 18, 50, bottom), qRgb(192, 192, 192));
    // The moon picture holds a disc.
    const ui::PictureSurface& moon = W().PicM()->Surface();
    EXPECT_NE(moon.Pixel(moon.Width() / 2 - 30, moon.Height() / 2), qRgb(192, 192, 192));
    EXPECT_EQ(moon.Pixel(1, 1), qRgb(192, 192, 192));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "copied elsewhere");
    EXPECT_TRUE(messages_.shown.empty());
}

// A system date at or beyond the ends of the calendar's years: the start
// and the Now button show a month of the range with all its figures.
TEST_F(MainWindowTest, ADateOutsideTheYearsShowsAMonthOfTheRange) {
    const struct {
        const char* name;
        QDate today;
        int year, month;
        QDate selected;  // the selected date once the month is shown
    } kCases[] = {
        {"before 1900", QDate(1899, 6, 15), 1900, 1, QDate(1900, 1, 1)},
        {"in 1900", QDate(1900, 6, 15), 1900, 6, QDate(1900, 6, 15)},
        {"after 2500", QDate(2600, 3, 10), 2500, 3, QDate(2500, 3, 1)},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        window_.reset();
        state_ = core::CalendarState();
        Start(c.today);
        for (const bool now : {false, true}) {
            SCOPED_TRACE(now ? "Now" : "start");
            if (now) {
                ShowAt(2003, 2);
                QTest::mouseClick(W().CmdNOW(), Qt::LeftButton);
            }
            EXPECT_EQ(Sel().CalYear, c.year);
            EXPECT_EQ(Sel().CalMonth, c.month);
            EXPECT_EQ(W().VsbYear()->Value(), c.year);
            EXPECT_EQ(W().Label(ui::MainLabel::Year)->text(), QString::number(c.year));
            EXPECT_EQ(W().Label(ui::MainLabel::Month)->text(), core::MonthAbbrev(c.month));
            EXPECT_DOUBLE_EQ(Sel().SelJD, c.selected.toJulianDay() - 0.5);
            EXPECT_DOUBLE_EQ(state_.month.MonthJD[static_cast<size_t>(c.month)],
                             QDate(c.year, c.month, 1).toJulianDay() - 0.5);
            // The day's figures are those of the selected date.
            EXPECT_EQ(W().Label(ui::MainLabel::Sunrise)->text().toStdString(),
                      state_.engine.SunriseText);
            EXPECT_FALSE(W().Label(ui::MainLabel::Sunrise)->text().isEmpty());
            EXPECT_FALSE(W().Label(ui::MainLabel::Major1)->text().isEmpty());
        }
    }
}

TEST_F(MainWindowTest, LocationMenusAndChecksFollowTheSettings) {
    Start(QDate(2003, 2, 14));
    const ui::MainMenus& m = W().Menus();
    EXPECT_EQ(m.DLoc[1]->text(), "# 1 Alexandria, LA  [Def]");
    EXPECT_EQ(m.Loc[1]->text(), "# 1 Alexandria, LA  [Def]");
    EXPECT_EQ(m.DLoc[10]->text(), "# 10 Seattle, Wa");
    EXPECT_TRUE(m.DLoc[1]->isChecked());
    EXPECT_FALSE(m.DLoc[2]->isChecked());
    EXPECT_FALSE(m.DST[0]->isChecked());  // standard time at first start
    EXPECT_TRUE(m.DST[1]->isChecked());
    EXPECT_FALSE(m.Mouse[0]->isChecked());  // "On Click"
    EXPECT_TRUE(m.Mouse[1]->isChecked());
    EXPECT_FALSE(m.Pangle[0]->isChecked());
    EXPECT_TRUE(m.Pangle[1]->isChecked());

    state_.current.CurLoc = 3;
    W().ApplyLocation();
    EXPECT_TRUE(m.DLoc[3]->isChecked());
    EXPECT_FALSE(m.DLoc[1]->isChecked());
    EXPECT_EQ(W().StatusBar1()->PanelText(1), "Los Angeles, CA");
}

TEST_F(MainWindowTest, CellsOfASundayStartASaturdayStartAndACommonFebruary) {
    Start(QDate(2003, 2, 14));
    struct Case {
        int year, month, firstCell, lastCell;
    };
    const Case kCases[] = {
        {2003, 6, 0, 29},  // June 2003 starts on a Sunday
        {2003, 2, 6, 33},  // February 2003 on a Saturday
        {2015, 2, 0, 27},  // a common February from a Sunday
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.year << "-" << c.month);
        ShowAt(c.year, c.month);
        EXPECT_EQ(state_.month.FirstCell, c.firstCell);
        for (int i = 0; i < ui::kDayCells; ++i) {
            const bool inMonth = i >= c.firstCell && i <= c.lastCell;
            EXPECT_EQ(W().Txtpic(i)->isEnabled(), inMonth) << i;
            EXPECT_EQ(CellPixel(W(), i, 45, 29), inMonth ? qRgb(192, 192, 192) : qRgb(0, 0, 255))
                << i;
        }
        // Not today's month: day 1 is selected.
        EXPECT_EQ(Sel().SelCell, c.year == 2003 && c.month == 2 ? 19 : c.firstCell);
    }
}

TEST_F(MainWindowTest, HolidaysAndEventMarksOnTheRealYear) {
    Start(QDate(2003, 2, 14));
    ShowAt(2003, 12);
    const core::MonthModel& m = state_.month;
    const int firstDoy = m.MonthFirstDOY[12];
    // Christmas Day is a holiday: its number is red. The probe keeps clear
    // of the selection frame at the cell's edge.
    auto numberRed = [&](int day) {
        const int cell = m.FirstCell + day - 1;
        for (int y = 3; y < 10; ++y)
            for (int x = 3; x < 12; ++x)
                if (CellPixel(W(), cell, x, y) == qRgb(255, 0, 0)) return true;
        return false;
    };
    EXPECT_TRUE(numberRed(25));
    // Every day's marks follow its record: apsis (not the days beside a
    // perigee), declination and season each one "^^".
    int marked = 0;
    for (int day = 1; day <= 31; ++day) {
        const astro::DayRecord& d = m.Year.YearDays[static_cast<size_t>(firstDoy + day - 1)];
        const int cell = m.FirstCell + day - 1;
        const ui::DayCellView v = ui::MonthCellView(
            cell, {m.FirstCell, m.MonthDays, m.PrevMonthLength, firstDoy}, m.Year.YearDays);
        EXPECT_EQ(v.marks, (d.ApsisType > 0) + (d.DeclType > 0) + (d.SeasonJD > 0)) << day;
        marked += v.marks;
        if (d.Holiday == 0 && d.Text.empty()) {
            EXPECT_FALSE(numberRed(day)) << day;
        }
    }
    // December has its solstice, an apogee or perigee and declination extremes.
    EXPECT_GE(marked, 4);
}

TEST_F(MainWindowTest, MonthStepsWrapTheYearAndRefreshOnce) {
    Start(QDate(2003, 2, 14));
    QSignalSpy refreshes(&W(), &FrmCalendar::MonthShown);
    struct Case {
        const char* name;
        int year, month;
        bool forward;
        int wantYear, wantMonth;
    };
    const Case kCases[] = {
        {"December 2500 forward", 2500, 12, true, 1900, 1},
        {"January 1900 back", 1900, 1, false, 2500, 12},
        {"January 1901 back", 1901, 1, false, 1900, 12},
        {"December 2003 forward", 2003, 12, true, 2004, 1},
        {"June 2003 forward", 2003, 6, true, 2003, 7},
        {"June 2003 back", 2003, 6, false, 2003, 5},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        ShowAt(c.year, c.month);
        refreshes.clear();
        W().VsbHour()->SetValue(100);
        if (c.forward) {
            QTest::mouseClick(W().IncMonth(), Qt::LeftButton);
        } else {
            QTest::mouseClick(W().DecMonth(), Qt::LeftButton);
        }
        EXPECT_EQ(Sel().CalYear, c.wantYear);
        EXPECT_EQ(Sel().CalMonth, c.wantMonth);
        EXPECT_EQ(W().VsbYear()->Value(), c.wantYear);
        EXPECT_EQ(W().Label(ui::MainLabel::Year)->text().toInt(), c.wantYear);
        EXPECT_EQ(W().VsbHour()->Value(), 720);
        EXPECT_EQ(Sel().SkipRefresh, core::kSkipNothing);
        EXPECT_EQ(refreshes.count(), 1);
        EXPECT_EQ(Sel().SelCell, state_.month.FirstCell);
    }
}

TEST_F(MainWindowTest, NowRefreshesTwiceFromAnotherYearAndOnceWithinIt) {
    Start(QDate(2003, 2, 14));
    QSignalSpy refreshes(&W(), &FrmCalendar::MonthShown);
    ShowAt(2010, 7);
    refreshes.clear();
    QTest::mouseClick(W().CmdNOW(), Qt::LeftButton);
    EXPECT_EQ(refreshes.count(), 2);
    EXPECT_EQ(Sel().CalYear, 2003);
    EXPECT_EQ(Sel().CalMonth, 2);
    EXPECT_EQ(Sel().SelCell, 19);

    ShowAt(2003, 9);
    refreshes.clear();
    QTest::mouseClick(W().CmdNOW(), Qt::LeftButton);
    EXPECT_EQ(refreshes.count(), 1);
    EXPECT_EQ(Sel().SelCell, 19);

    // After midnight the refresh of the current month selects the new day.
    clock_.now = QDateTime(QDate(2003, 2, 15), QTime(0, 1));
    QTest::mouseClick(W().CmdNOW(), Qt::LeftButton);
    EXPECT_EQ(Sel().SelCell, 20);
    EXPECT_DOUBLE_EQ(Sel().SelJD, 2452685.5);
}

TEST_F(MainWindowTest, DraggingTheYearBarShowsNothingUntilReleased) {
    Start(QDate(2003, 2, 14));
    QSignalSpy refreshes(&W(), &FrmCalendar::MonthShown);
    ui::ClassicScrollBar* bar = W().VsbYear();
    bar->setSliderDown(true);
    bar->setSliderPosition(bar->sliderPosition() - 7);  // up: later years
    EXPECT_EQ(Sel().CalYear, 2010);
    EXPECT_EQ(W().Label(ui::MainLabel::Year)->text(), "2003");
    EXPECT_EQ(refreshes.count(), 0);
    bar->setSliderDown(false);
    EXPECT_EQ(refreshes.count(), 1);
    EXPECT_EQ(W().Label(ui::MainLabel::Year)->text(), "2010");
}

TEST_F(MainWindowTest, SouthernHemisphereShowsFirstQuarterLitOnTheLeft) {
    Start(QDate(2003, 2, 14));
    // February 2003 has its first quarter on the 9th.
    auto firstQuarterCell = [&] {
        const core::MonthModel& m = state_.month;
        for (int day = 1; day <= m.MonthDays; ++day)
            if (m.Year.YearDays[static_cast<size_t>(m.MonthFirstDOY[2] + day - 1)].Phase == 2)
                return m.FirstCell + day - 1;
        return -1;
    };
    const int cell = firstQuarterCell();
    ASSERT_GE(cell, 0);
    // The icon's disc is 28 pixels wide from x 35 (520 twips): sample each half.
    const int iconLeft = ui::TwipsToPixels(520);
    EXPECT_EQ(CellPixel(W(), cell, iconLeft + 8, 14), qRgb(0, 0, 0));
    EXPECT_EQ(CellPixel(W(), cell, iconLeft + 20, 14), qRgb(255, 255, 255));

    state_.settings.Locations.LocLat[1] = -33.87;
    W().ApplyLocation();
    W().ShowMonth();
    EXPECT_EQ(state_.location.SouthernHemisphere, -1);
    const int southCell = firstQuarterCell();
    ASSERT_GE(southCell, 0);
    EXPECT_EQ(CellPixel(W(), southCell, iconLeft + 8, 14), qRgb(255, 255, 255));
    EXPECT_EQ(CellPixel(W(), southCell, iconLeft + 20, 14), qRgb(0, 0, 0));
}

TEST_F(MainWindowTest, ClickOnThePlainOrTheTurnedMoonPictureShowsTheTurnedView) {
    Start(QDate(2003, 2, 14));
    state_.settings.ParallacticAngle = false;
    W().DrawMoonPhase();
    EXPECT_FALSE(W().ToPict()->isVisible());

    // The last figures, with the Moon above the horizon.
    state_.engine.AzAlt[2][2] = 0.4;
    state_.engine.MoonParAngle = 0.3;
    QTest::mouseClick(W().PicM(), Qt::LeftButton);
    EXPECT_TRUE(W().ToPict()->isVisible());
    EXPECT_FALSE(state_.settings.ParallacticAngle);
    const QImage first = W().ToPict()->Surface().Image();

    // The turned picture lies over the plain one: a click on it is the same click.
    state_.engine.MoonParAngle = -1.2;
    QTest::mouseClick(W().ToPict(), Qt::LeftButton);
    EXPECT_TRUE(W().ToPict()->isVisible());
    EXPECT_NE(W().ToPict()->Surface().Image(), first);
    EXPECT_FALSE(state_.settings.ParallacticAngle);

    // Below the horizon the click draws the upright picture.
    state_.engine.AzAlt[2][2] = -0.1;
    QTest::mouseClick(W().ToPict(), Qt::LeftButton);
    EXPECT_FALSE(W().ToPict()->isVisible());
}

TEST_F(MainWindowTest, ComingBackFromAnotherWindowResetsTheHourBarAndRecomputesTheMoon) {
    Start(QDate(2003, 2, 14));
    W().activateWindow();
    QApplication::processEvents();
    W().VsbHour()->SetValue(300);
    EXPECT_EQ(W().Label(ui::MainLabel::HourBar)->text(), "05:00 AM");
    QWidget companion;
    companion.show();
    companion.activateWindow();
    QApplication::processEvents();
    companion.close();
    W().activateWindow();
    QApplication::processEvents();
    EXPECT_EQ(W().VsbHour()->Value(), 720);
    EXPECT_EQ(W().Label(ui::MainLabel::HourBar)->text(), "12:00 PM");
}

TEST_F(MainWindowTest, ControlsSitAtTheirLayoutPositions) {
    Start(QDate(2003, 2, 14));
    using ui::TwipsRect;
    EXPECT_EQ(W().centralWidget()->size(), QSize(496, 382));
    EXPECT_EQ(W().Txtpic(0)->geometry(), TwipsRect(30, 2117, 1000, 536));
    EXPECT_EQ(W().Txtpic(36)->geometry(), TwipsRect(1035, 4815, 1000, 536));
    EXPECT_EQ(W().Txtpic(13)->geometry(), TwipsRect(6060, 2662, 1000, 536));
    EXPECT_EQ(W().PicM()->geometry(), TwipsRect(4800, 0, 1628, 1455));
    EXPECT_EQ(W().ToPict()->geometry(), W().PicM()->geometry());
    EXPECT_EQ(W().VsbHour()->geometry(), TwipsRect(6850, 0, 225, 1590));
    EXPECT_EQ(W().VsbYear()->geometry(), TwipsRect(7080, 2100, 255, 2769));
    EXPECT_EQ(W().DecMonth()->geometry(), TwipsRect(5520, 4860, 435, 435));
    EXPECT_EQ(W().CmdNOW()->geometry(), TwipsRect(5940, 4860, 435, 435));
    EXPECT_EQ(W().IncMonth()->geometry(), TwipsRect(6360, 4860, 435, 435));
    EXPECT_EQ(W().Frame(ui::MainFrame::Moon)->geometry(), TwipsRect(2340, 0, 2280, 674));
    EXPECT_EQ(W().Label(ui::MainLabel::MoonLeftTime)->geometry(), TwipsRect(180, 390, 825, 225));
    EXPECT_EQ(W().Label(ui::MainLabel::MoonLeftTime)->parentWidget(),
              W().Frame(ui::MainFrame::Moon));
    EXPECT_EQ(W().Label(ui::MainLabel::Month)->geometry(), TwipsRect(1680, 1440, 795, 375));
    EXPECT_EQ(W().StatusBar1()->geometry(), TwipsRect(0, 5400, 7440, 330));
    // Panel 1 covers 0..2000 twips, so the tooltip's 15..1995 lies on it.
    EXPECT_EQ(W().StatusBar1()->Panel(1)->geometry().width(), ui::TwipsToPixels(2000));
    EXPECT_EQ(W().StatusBar1()->Panel(9)->geometry().right() + 1, ui::TwipsToPixels(6425));
    EXPECT_EQ(W().Frame(ui::MainFrame::Majors)->title(), "Majors");
    EXPECT_EQ(W().Frame(ui::MainFrame::DaylightHours)->title(), "Daylight Hours");
    EXPECT_EQ(W().CmdNOW()->text(), "Now");
    EXPECT_EQ(W().Label(ui::MainLabel::MajorsSlash)->toolTip(), " Moon is due South/North ");
    EXPECT_EQ(W().Label(ui::MainLabel::HourBar)->toolTip(), " Click to Reset Hour Bar ");
    // The window stands at the stored 300, 300 twips.
    EXPECT_EQ(W().pos(), QPoint(20, 20));
}

// Where a label's text is drawn, in its frame's coordinates.
QRect TextRect(const QLabel* l) {
    const QSize size = l->fontMetrics().size(0, l->text());
    const QRect inLabel =
        QStyle::alignedRect(l->layoutDirection(), l->alignment(), size, l->contentsRect());
    return inLabel.translated(l->pos());
}

TEST_F(MainWindowTest, NoFrameBorderCrossesACaptionOrAValue) {
    Start(QDate(2003, 2, 26));
    for (ui::MainFrame f :
         {ui::MainFrame::Majors, ui::MainFrame::Minors, ui::MainFrame::DaylightHours,
          ui::MainFrame::Moon, ui::MainFrame::Sun}) {
        QGroupBox* frame = W().Frame(f);
        SCOPED_TRACE(frame->title().toStdString());
        // The top border: where the left border's grey line begins.
        const QImage image = frame->grab().toImage();
        int border = -1;
        for (int y = 0; y < image.height() && border < 0; ++y)
            if (QColor(image.pixel(0, y)) == QColor(0x80, 0x80, 0x80)) border = y;
        ASSERT_GE(border, 0);
        for (const QLabel* l : frame->findChildren<QLabel*>()) {
            if (l->text().isEmpty()) continue;
            SCOPED_TRACE(l->text().toStdString());
            const QRect text = TextRect(l);
            EXPECT_GT(text.top(), border);
            EXPECT_LT(text.bottom(), frame->height() - 1);
            EXPECT_GT(text.left(), 0);
            EXPECT_LT(text.right(), frame->width() - 1);
        }
        // The caption fits between the frame's side borders.
        QStyleOptionGroupBox option;
        option.initFrom(frame);
        option.text = frame->title();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        const QRect caption = frame->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                             QStyle::SC_GroupBoxLabel, frame);
        EXPECT_LT(caption.left() + frame->fontMetrics().horizontalAdvance(frame->title()),
                  frame->width() - 1);
    }
    // The "/" between the two times touches neither of them.
    struct Slash {
        ui::MainLabel before, slash, after;
    };
    for (const Slash& s :
         {Slash{ui::MainLabel::Major1, ui::MainLabel::MajorsSlash, ui::MainLabel::Major2},
          Slash{ui::MainLabel::Minor1, ui::MainLabel::MinorsSlash, ui::MainLabel::Minor2}}) {
        const QRect slash = TextRect(W().Label(s.slash));
        EXPECT_LT(TextRect(W().Label(s.before)).right(), slash.left());
        EXPECT_LT(slash.right(), TextRect(W().Label(s.after)).left());
    }
}

// A day whose transit is estimated from its neighbours shows its first major
// as "*11:32 PM*": the whole text, both stars included, stays inside its
// label and clear of the "/"; an ordinary day keeps the window's face.
TEST_F(MainWindowTest, AnEstimatedTransitShowsItsWholeMarkedTime) {
    Start(QDate(2026, 1, 14));
    ShowAt(2026, 1);
    QLabel* major1 = W().Label(ui::MainLabel::Major1);
    int marked = 0;
    for (int day = 1; day <= state_.month.MonthDays; ++day) {
        W().txtpic_Click(state_.month.FirstCell + day - 1);
        const QString text = major1->text();
        SCOPED_TRACE(text.toStdString());
        const QRect shown = TextRect(major1);
        EXPECT_GE(shown.left(), major1->geometry().left());
        EXPECT_LE(shown.right(), major1->geometry().right());
        EXPECT_LT(shown.right(), TextRect(W().Label(ui::MainLabel::MajorsSlash)).left());
        if (text.startsWith(u'*')) {
            ++marked;
        } else {
            EXPECT_EQ(major1->font(), W().font());
        }
        // The other periods keep the window's face where their texts fit
        // in it, and take the condensed one only where they do not.
        for (ui::MainLabel other :
             {ui::MainLabel::Major2, ui::MainLabel::Minor1, ui::MainLabel::Minor2}) {
            const QLabel* l = W().Label(other);
            SCOPED_TRACE(l->text().toStdString());
            const bool fitsInFace =
                QFontMetricsF(W().font()).horizontalAdvance(l->text()) <= l->width();
            if (fitsInFace) {
                EXPECT_EQ(l->font(), W().font());
            } else {
                EXPECT_EQ(l->font().family(), "DejaVu Sans Condensed");
                EXPECT_LE(QFontMetricsF(l->font()).horizontalAdvance(l->text()), l->width());
            }
        }
    }
    EXPECT_GT(marked, 0);
}

}  // namespace
