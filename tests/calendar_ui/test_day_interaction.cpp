// The main window's day cells, hour bar and clock, driven through the
// window system's mouse events: selection by a click, the hover in both
// modes with a count of the engine's day computations, the day line and the
// cell tooltips, the gestures whose windows come later, the timer, the hour
// bar's time and its label, and the activation among the program's windows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "astronomy/moon_day.h"
#include "astronomy/sun_day.h"
#include "calendar_ui/month_grid.h"
#include "calendar_ui/pictures.h"
#include "calendar_ui/window_fixture.h"

namespace {

using uitest::MainWindowTest;

class DayInteractionTest : public MainWindowTest {
  protected:
    // The cell of a day of the shown month.
    int CellOf(int day) const { return state_.month.FirstCell + day - 1; }

    QPoint InWindow(QWidget* w) const { return w->mapTo(w->window(), w->rect().center()); }
    void Hover(QWidget* w) { QTest::mouseMove(W().windowHandle(), InWindow(w)); }
    void HoverAt(QPoint windowPos) { QTest::mouseMove(W().windowHandle(), windowPos); }
    void Click(QWidget* w, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(W().windowHandle(), button, {}, InWindow(w));
    }
    void Press(QWidget* w, Qt::MouseButton button) {
        QTest::mousePress(W().windowHandle(), button, {}, InWindow(w));
        QTest::mouseRelease(W().windowHandle(), button, {}, InWindow(w));
    }

    // The first major period's text of the date at the hour bar's time,
    // computed apart from the window.
    std::string Major1Of(double jd) {
        astro::EngineState e;
        core::Selection s = Sel();
        astro::SunDayFigures(e, state_.location, jd);
        astro::MoonDayFigures(e, state_.location, s.HourBarUT, jd);
        return e.Major1Text;
    }
    std::string Panel() { return W().Label(ui::MainLabel::Major1)->text().toStdString(); }
    QRgb FrameEdge(int cell) {
        const ui::PictureSurface& s = W().Txtpic(cell)->Surface();
        return s.Pixel(s.Width() / 2, s.Height() - 1);
    }
};

TEST_F(DayInteractionTest, AClickOnClickSelectsTheDayAndComputesItOnceAtNoon) {
    Start(QDate(2003, 2, 14));
    ShowAt(2003, 3);  // March 2003 starts on a Saturday, cell 6
    ASSERT_EQ(state_.month.FirstCell, 6);
    const int day1 = CellOf(1), day20 = CellOf(20);
    ASSERT_EQ(FrameEdge(day1), qRgb(255, 0, 0));

    // A click with the hour bar at noon, and one with the bar elsewhere:
    // each computes the clicked day once, at noon.
    for (const int minutes : {720, 300}) {
        SCOPED_TRACE(minutes);
        Click(W().Txtpic(day1));
        W().VsbHour()->SetValue(minutes);
        Hover(W().Txtpic(day20));
        const int runs = W().EngineRuns();
        Click(W().Txtpic(day20));
        EXPECT_EQ(W().EngineRuns() - runs, 1);
        EXPECT_EQ(Sel().SelCell, day20);
        EXPECT_DOUBLE_EQ(Sel().SelJD, state_.month.MonthJD[3] + 19);
        EXPECT_EQ(W().VsbHour()->Value(), 720);
        EXPECT_EQ(W().Label(ui::MainLabel::HourBar)->text(), "12:00 PM");
        EXPECT_EQ(Panel(), Major1Of(Sel().SelJD));
        EXPECT_EQ(FrameEdge(day20), qRgb(255, 0, 0));
        EXPECT_EQ(FrameEdge(day1), qRgb(192, 192, 192));
    }
}

// Moving the selection on leaves the cell as it was before it was selected:
// the frame covers the day number's top-left pixels, and they come back.
TEST_F(DayInteractionTest, ACellTheSelectionLeavesLooksAsItDidBeforeItWasSelected) {
    Start(QDate(2003, 2, 14));  // today, the 14th, is selected
    ShowAt(2003, 2);
    // A cell as the grid paints it when it was never selected.
    ui::CellPictures pictures;
    const ui::PhaseLegend legend = ui::PhaseLegendFor(0);
    for (size_t i = 1; i <= 4; ++i) {
        pictures.ratings[i] = ui::RatingPicture(static_cast<int>(i));
        pictures.phaseIcons[i] = ui::PhasePicture(legend.icons[i]);
    }
    const core::MonthModel& m = state_.month;
    const ui::MonthLayout layout{m.FirstCell, m.MonthDays, m.PrevMonthLength, m.MonthFirstDOY[2]};
    const auto neverSelected = [&](int day) {
        const ui::PictureSurface& shown = W().Txtpic(CellOf(day))->Surface();
        ui::PictureSurface fresh(shown.Size());
        fresh.SetFont(shown.Font());
        ui::PaintDayCell(fresh, ui::MonthCellView(CellOf(day), layout, m.Year.YearDays), pictures);
        return fresh.Image();
    };
    const auto image = [&](int day) { return W().Txtpic(CellOf(day))->Surface().Image(); };
    ASSERT_EQ(image(3), neverSelected(3));
    ASSERT_NE(image(14), neverSelected(14));  // the frame

    // The day the month's refresh selected, then days a click selected.
    Click(W().Txtpic(CellOf(20)));
    EXPECT_EQ(image(14), neverSelected(14));
    struct Case {
        const char* name;
        int day, next;
    };
    const Case kCases[] = {
        {"a single digit", 3, 5},
        {"two digits", 28, 10},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        Click(W().Txtpic(CellOf(c.day)));
        ASSERT_NE(image(c.day), neverSelected(c.day));
        Click(W().Txtpic(CellOf(c.next)));
        EXPECT_EQ(image(c.day), neverSelected(c.day));
        // The top-left corner of the number in particular.
        const QRect corner(0, 0, 6, 6);
        EXPECT_EQ(image(c.day).copy(corner), neverSelected(c.day).copy(corner));
    }
}

TEST_F(DayInteractionTest, HoverOnClickShowsTheDayLineAndTooltipButComputesNothing) {
    Start(QDate(2003, 2, 14));
    ShowAt(2003, 12);
    const std::string before = Panel();
    const int runs = W().EngineRuns();
    const int christmas = CellOf(25);
    Hover(W().Txtpic(christmas));
    EXPECT_EQ(W().Label(ui::MainLabel::DayLine)->text(), "Day 359  6 days remain");
    const astro::DayRecord& record = state_.month.Year.YearDays[359];
    ASSERT_FALSE(record.Text.empty());
    EXPECT_EQ(W().Txtpic(christmas)->toolTip().toStdString(), record.Text);
    // The hovered day is the day the views read; the frame and the panel stay.
    EXPECT_DOUBLE_EQ(Sel().SelJD, state_.month.MonthJD[12] + 24);
    EXPECT_EQ(Sel().SelDOY, 359);
    EXPECT_EQ(Sel().CalDay, 25);
    EXPECT_EQ(Sel().SelCell, CellOf(1));
    Hover(W().Txtpic(CellOf(26)));
    EXPECT_EQ(W().Label(ui::MainLabel::DayLine)->text(), "Day 360  5 days remain");
    EXPECT_EQ(W().EngineRuns(), runs);
    EXPECT_EQ(Panel(), before);
}

TEST_F(DayInteractionTest, HoverOnMoveComputesEachNewDateOnceEvenAwayFromNoon) {
    Start(QDate(2003, 2, 14));
    ShowAt(2003, 3);
    W().Menus().Mouse[0]->trigger();  // "On Move"
    ASSERT_FALSE(state_.settings.MouseClick);
    const int day5 = CellOf(5), day20 = CellOf(20);
    const double jd20 = state_.month.MonthJD[3] + 19;

    // The hour bar away from noon: the hovered day's figures at noon, once,
    // not the selected day's.
    W().VsbHour()->SetValue(300);
    int runs = W().EngineRuns();
    Hover(W().Txtpic(day20));
    EXPECT_EQ(W().EngineRuns() - runs, 1);
    EXPECT_EQ(W().VsbHour()->Value(), 720);
    EXPECT_DOUBLE_EQ(Sel().SelJD, jd20);
    ASSERT_NE(Major1Of(jd20), Major1Of(state_.month.MonthJD[3]));
    EXPECT_EQ(Panel(), Major1Of(jd20));
    EXPECT_EQ(Sel().SelCell, CellOf(1));  // the frame stays on the selected day

    // Moving within the cell computes nothing more; to another cell and back, twice.
    runs = W().EngineRuns();
    HoverAt(InWindow(W().Txtpic(day20)) + QPoint(5, 3));
    EXPECT_EQ(W().EngineRuns(), runs);
    Hover(W().Txtpic(day5));
    Hover(W().Txtpic(day20));
    EXPECT_EQ(W().EngineRuns() - runs, 2);
    EXPECT_EQ(Panel(), Major1Of(jd20));

    // A click in this mode only moves the selection.
    runs = W().EngineRuns();
    Click(W().Txtpic(day20));
    EXPECT_EQ(W().EngineRuns(), runs);
    EXPECT_EQ(Sel().SelCell, day20);

    // Switching back computes nothing; the next hover follows the click mode.
    W().Menus().Mouse[1]->trigger();
    Hover(W().Txtpic(day5));
    EXPECT_EQ(W().EngineRuns(), runs);
}

TEST_F(DayInteractionTest, TheBackgroundAndOtherMonthsEmptyTheDayLine) {
    Start(QDate(2003, 2, 14));
    ShowAt(2003, 3);
    Hover(W().Txtpic(CellOf(3)));
    ASSERT_FALSE(W().Label(ui::MainLabel::DayLine)->text().isEmpty());
    // Below the year bar, beside the month buttons, nothing lies on the window.
    const QPoint background = W().centralWidget()->mapTo(&W(), QPoint(480, 340));
    ASSERT_EQ(W().centralWidget()->childAt(QPoint(480, 340)), nullptr);
    HoverAt(background);
    EXPECT_TRUE(W().Label(ui::MainLabel::DayLine)->text().isEmpty());
    EXPECT_EQ(Sel().LastHoverCell, -1);

    Hover(W().Txtpic(CellOf(3)));
    ASSERT_FALSE(W().Label(ui::MainLabel::DayLine)->text().isEmpty());
    Hover(W().Txtpic(0));  // 23 February, blue
    EXPECT_TRUE(W().Label(ui::MainLabel::DayLine)->text().isEmpty());
    // Coming back to the same cell shows its line again.
    Hover(W().Txtpic(CellOf(3)));
    EXPECT_EQ(W().Label(ui::MainLabel::DayLine)->text(), "Day 62  303 days remain");
}

// The day line names a day of the month shown: after a month step it names
// the day the hovered cell now shows, and a cell that now shows a day of the
// next month empties it.
TEST_F(DayInteractionTest, TheDayLineFollowsTheMonthShown) {
    Start(QDate(2003, 2, 14));
    ShowAt(2003, 3);
    const QLabel* line = W().Label(ui::MainLabel::DayLine);
    const int cell = CellOf(3);  // Monday 3 March 2003
    Hover(W().Txtpic(cell));
    ASSERT_EQ(line->text().toStdString(), "Day 62  303 days remain");
    // The month buttons lie beside the grid: the pointer goes straight there.
    Click(W().IncMonth());
    ASSERT_EQ(Sel().CalMonth, 4);
    // The same cell holds Monday 7 April, day 97 of 2003.
    EXPECT_EQ(line->text().toStdString(), "Day 97  268 days remain");
    Hover(W().Txtpic(cell));
    EXPECT_EQ(line->text().toStdString(), "Day 97  268 days remain");
    // The year bar changes the year: Monday 5 April 2004, day 96 of a leap year.
    ShowAt(2004, 4);
    EXPECT_EQ(line->text().toStdString(), "Day 96  270 days remain");

    // 31 March 2003 lies in the grid's last cell, which in April shows 5 May.
    ShowAt(2003, 3);
    Hover(W().Txtpic(CellOf(31)));
    ASSERT_EQ(line->text().toStdString(), "Day 90  275 days remain");
    Click(W().IncMonth());
    EXPECT_TRUE(line->text().isEmpty());
    EXPECT_EQ(Sel().LastHoverCell, -1);
}

TEST_F(DayInteractionTest, DayLineOfTheFirstAndLastDayOfALeapYear) {
    Start(QDate(2003, 2, 14));
    ShowAt(2004, 1);
    Hover(W().Txtpic(CellOf(1)));
    EXPECT_EQ(W().Label(ui::MainLabel::DayLine)->text(), "Day 1  365 days remain");
    ShowAt(2004, 12);
    Hover(W().Txtpic(CellOf(31)));
    EXPECT_EQ(W().Label(ui::MainLabel::DayLine)->text(), "Day 366  0 days remain");
}

TEST_F(DayInteractionTest, WhileTheDayDetailsAreShownHoverDoesNothingAndAClickHidesThem) {
    Start(QDate(2003, 2, 14));
    ShowAt(2003, 3);
    W().Menus().Mouse[0]->trigger();
    QWidget details;
    ui::CompanionCommands companions;
    companions.DayDetailsShown = [&] { return details.isVisible(); };
    companions.HideDayDetails = [&] { details.hide(); };
    W().SetCompanions(companions);
    details.show();
    const int runs = W().EngineRuns();
    Hover(W().Txtpic(CellOf(9)));
    EXPECT_TRUE(W().Label(ui::MainLabel::DayLine)->text().isEmpty());
    EXPECT_EQ(W().EngineRuns(), runs);
    EXPECT_DOUBLE_EQ(Sel().SelJD, state_.month.MonthJD[3]);
    Click(W().Txtpic(CellOf(9)));
    EXPECT_FALSE(details.isVisible());
    EXPECT_EQ(Sel().SelCell, CellOf(9));
}

TEST_F(DayInteractionTest, DoubleClickAndRightPressOpenNothingYet) {
    Start(QDate(2003, 2, 14));
    ShowAt(2003, 3);
    const int windows = QApplication::topLevelWidgets().size();
    // A right press on a day that is not the selected one only moves SelJD.
    Press(W().Txtpic(CellOf(12)), Qt::RightButton);
    EXPECT_DOUBLE_EQ(Sel().SelJD, state_.month.MonthJD[3] + 11);
    EXPECT_EQ(Sel().GraphDOY, 0);
    EXPECT_EQ(Sel().SelCell, CellOf(1));  // a right press is no click
    // On the selected day it picks the day graph's day.
    Press(W().Txtpic(CellOf(1)), Qt::RightButton);
    EXPECT_EQ(Sel().GraphDOY, 60);  // 1 March 2003
    // A double click selects the day with its first press.
    QTest::mouseDClick(W().windowHandle(), Qt::LeftButton, {}, InWindow(W().Txtpic(CellOf(14))));
    EXPECT_EQ(Sel().SelCell, CellOf(14));
    EXPECT_DOUBLE_EQ(Sel().SelJD, state_.month.MonthJD[3] + 13);
    EXPECT_EQ(QApplication::topLevelWidgets().size(), windows);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(DayInteractionTest, TheClockMovesTheHourBarOnTodayOnly) {
    Start(QDate(2003, 2, 14), QTime(10, 30, 40));
    EXPECT_EQ(W().Timer1()->interval(), 10000);
    EXPECT_TRUE(W().Timer1()->isActive());
    ASSERT_EQ(W().VsbHour()->Value(), 720);

    int runs = W().EngineRuns();
    W().Timer1_Timer();
    EXPECT_EQ(W().VsbHour()->Value(), 630);
    EXPECT_EQ(W().Label(ui::MainLabel::HourBar)->text(), "10:30 AM");
    EXPECT_EQ(W().EngineRuns() - runs, 1);
    // Within the same minute nothing changes.
    clock_.now = clock_.now.addSecs(15);
    runs = W().EngineRuns();
    W().Timer1_Timer();
    EXPECT_EQ(W().EngineRuns(), runs);
    // A position the user gave the bar gives way to the clock.
    W().VsbHour()->SetValue(100);
    clock_.now = QDateTime(QDate(2003, 2, 14), QTime(10, 31, 5));
    W().Timer1_Timer();
    EXPECT_EQ(W().VsbHour()->Value(), 631);

    // Another day selected: the bar stays.
    Click(W().Txtpic(CellOf(20)));
    W().VsbHour()->SetValue(100);
    runs = W().EngineRuns();
    W().Timer1_Timer();
    EXPECT_EQ(W().VsbHour()->Value(), 100);
    EXPECT_EQ(W().EngineRuns(), runs);
    // Today's day number in another month: the bar stays too.
    ShowAt(2003, 3);
    Click(W().Txtpic(CellOf(14)));
    W().VsbHour()->SetValue(100);
    W().Timer1_Timer();
    EXPECT_EQ(W().VsbHour()->Value(), 100);
}

TEST_F(DayInteractionTest, APressOnADayCellRunsTheClock) {
    Start(QDate(2003, 2, 14), QTime(16, 5));
    W().VsbHour()->SetValue(900);
    // A right press on today's cell: the clock's minute, no selection change.
    Press(W().Txtpic(CellOf(14)), Qt::RightButton);
    EXPECT_EQ(W().VsbHour()->Value(), 16 * 60 + 5);
    EXPECT_EQ(W().Label(ui::MainLabel::HourBar)->text(), "04:05 PM");
}

TEST_F(DayInteractionTest, HourBarTimeUnderDaylightAndStandardTime) {
    Start(QDate(2003, 2, 14));
    // Alexandria, LA: 6 hours west; the system zone's shift is one hour.
    ASSERT_EQ(state_.month.DstBiasMinutes, -60);
    for (const int choice : {0, 1}) {
        SCOPED_TRACE(choice);
        W().Menus().DST[static_cast<size_t>(choice)]->trigger();
        W().VsbHour()->SetValue(1260);  // 9 PM on the bar
        EXPECT_EQ(W().Label(ui::MainLabel::HourBar)->text(), "09:00 PM");
        EXPECT_DOUBLE_EQ(Sel().HourBarUT, 1260 / 1440.0 + 0.25);
        EXPECT_DOUBLE_EQ(state_.location.DstDays, choice == 0 ? -1 / 24.0 : 0.0);
    }
}

TEST_F(DayInteractionTest, TheHourLabelResetsTheBarAndOtherLabelsDoNothing) {
    Start(QDate(2003, 2, 14));
    W().VsbHour()->SetValue(200);
    Click(W().Label(ui::MainLabel::DayLength));
    EXPECT_EQ(W().VsbHour()->Value(), 200);
    Click(W().Label(ui::MainLabel::HourBar));
    EXPECT_EQ(W().VsbHour()->Value(), 720);
    EXPECT_EQ(W().Label(ui::MainLabel::HourBar)->text(), "12:00 PM");
}

TEST_F(DayInteractionTest, DraggingTheHourBarShowsOnlyTheTimeUntilReleased) {
    Start(QDate(2003, 2, 14));
    ui::ClassicScrollBar* bar = W().VsbHour();
    const int runs = W().EngineRuns();
    bar->setSliderDown(true);
    bar->setSliderPosition(bar->sliderPosition() + 420);  // down: earlier, 05:00
    EXPECT_EQ(W().Label(ui::MainLabel::HourBar)->text(), "05:00 AM");
    EXPECT_EQ(W().EngineRuns(), runs);
    bar->setSliderDown(false);
    EXPECT_EQ(W().EngineRuns() - runs, 1);
    EXPECT_DOUBLE_EQ(Sel().HourBarUT, 300 / 1440.0 + 0.25);
}

// The activation handler (the hour bar back to noon) runs when the focus
// comes back from another of the program's windows, and not when the user
// comes back from another application, a menu, a message box or the help.
TEST_F(DayInteractionTest, OnlyComingBackFromAnotherOwnWindowResetsTheHourBar) {
    Start(QDate(2003, 2, 14));
    auto focus = [](QWidget& w) {
        w.show();
        w.activateWindow();
        QApplication::processEvents();
        return QGuiApplication::focusWindow() == w.windowHandle();
    };
    ASSERT_TRUE(focus(W()));
    W().VsbHour()->SetValue(300);

    // Another application takes the focus and gives it back.
    emit qApp->focusWindowChanged(nullptr);
    emit qApp->focusWindowChanged(W().windowHandle());
    EXPECT_EQ(W().VsbHour()->Value(), 300);

    // A menu opens and closes.
    W().Menus().options->popup(W().mapToGlobal(QPoint(40, 10)));
    QApplication::processEvents();
    W().Menus().options->close();
    ASSERT_TRUE(focus(W()));
    EXPECT_EQ(W().VsbHour()->Value(), 300);

    // A message box.
    QMessageBox box;
    ASSERT_TRUE(focus(box));
    box.close();
    ASSERT_TRUE(focus(W()));
    EXPECT_EQ(W().VsbHour()->Value(), 300);

    // A companion window of the program: the hour bar goes back to noon.
    QWidget companion;
    ASSERT_TRUE(focus(companion));
    companion.close();
    ASSERT_TRUE(focus(W()));
    EXPECT_EQ(W().VsbHour()->Value(), 720);
}

}  // namespace
