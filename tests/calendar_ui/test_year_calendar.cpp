// The year calendar: the blocks of day numbers, the one set-up of a year per
// year and location, and the window opened from the main window's Yearly
// menu with every way of leaving it.
#include <gtest/gtest.h>

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>

#include "calendar_ui/companion_fixture.h"
#include "calendar_ui/main_menus.h"
#include "calendar_ui/platform/classic_scroll_bar.h"
#include "calendar_ui/year_calendar.h"
#include "calendar_ui/year_calendar_window.h"
#include "core/month_model.h"

namespace {

constexpr char kFullMonth[] =
    "1   2   3   4   5   6   7   8   9   10 11 12 13 14 15 16 17 "
    "18 19 20 21 22 23 24 25 26 27 28 29 30 31";

TEST(YearCalDayText, BlanksBeforeTheFirstAndTheDaysUpToTheLast) {
    struct Case {
        const char* name;
        QString got;
        QString want;
    };
    const QString full = QLatin1String(kFullMonth);
    const Case kCases[] = {
        {"first cell 0, 31 days", ui::YearCalDayText(0, 31), full},
        {"first cell 6: thirty blanks", ui::YearCalDayText(6, 31), QString(30, u' ') + full},
        {"30 days end at 30", ui::YearCalDayText(0, 30), full.left(full.size() - 3)},
        // 1 February 1900 was a Thursday, 2000 a Tuesday, 2100 a Monday.
        {"February 1900", ui::YearCalMonthText(1900, 2),
         QString(20, u' ') + full.left(full.size() - 9)},
        {"February 2000", ui::YearCalMonthText(2000, 2),
         QString(10, u' ') + full.left(full.size() - 6)},
        {"February 2100", ui::YearCalMonthText(2100, 2),
         QString(5, u' ') + full.left(full.size() - 9)},
        // 1 April 2002 was a Monday.
        {"April 2002", ui::YearCalMonthText(2002, 4),
         QString(5, u' ') + full.left(full.size() - 3)},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.got, c.want);
    }
    EXPECT_TRUE(ui::YearCalMonthText(2000, 2).endsWith(u"28 29"));
    EXPECT_TRUE(ui::YearCalMonthText(2100, 2).endsWith(u"27 28"));
    EXPECT_EQ(ui::YearCalCaption(2002), "   2002");
}

TEST(YearCalBlockCells, TheTextsBlanksGiveTheFirstWeekday) {
    for (int firstCell = 0; firstCell <= 6; ++firstCell) {
        SCOPED_TRACE(firstCell);
        const ui::YearCalBlockCells cells =
            ui::YearCalBlockCellsOf(ui::YearCalDayText(firstCell, 30));
        EXPECT_EQ(cells.firstCell, firstCell);
        ASSERT_EQ(cells.days.size(), 30u);
        EXPECT_EQ(cells.days.front(), 1);
        EXPECT_EQ(cells.days.back(), 30);
    }
    EXPECT_EQ(ui::YearCalHeadingLetters(), (QStringList{"S", "M", "T", "W", "T", "F", "S"}));
}

// A year's records are the same for its twelve months: a fill of the same
// year and location again restores them; another year or location sets up.
TEST(DecemberModel, SetsAYearUpOncePerYearAndLocation) {
    core::CalendarState state;
    state.location.CurLong = 92.42;
    state.location.CurLat = 31.25;
    state.location.ZoneHours = 6;
    state.location.ZoneDays = 0.25;
    state.selection.CalYear = 2002;
    state.selection.CalMonth = 7;
    ui::DecemberModel december;
    december.SetUp(state);
    EXPECT_EQ(december.SetUps(), 1);
    EXPECT_EQ(state.selection.CalMonth, 7);

    // What a set-up of December leaves, however the model was left between.
    core::CalendarState fresh = state;
    fresh.selection.CalMonth = 12;
    core::SetupMonth(fresh);
    state.selection.CalMonth = 3;
    core::SetupMonth(state);
    state.selection.CalMonth = 7;
    december.SetUp(state);
    EXPECT_EQ(december.SetUps(), 1);
    EXPECT_EQ(state.month.FirstCell, fresh.month.FirstCell);
    EXPECT_EQ(state.month.MonthDays, 31);
    EXPECT_EQ(state.month.PrevMonthLength, 30);
    ASSERT_EQ(state.month.Year.YearDays.size(), fresh.month.Year.YearDays.size());
    for (size_t d = 0; d < fresh.month.Year.YearDays.size(); ++d) {
        EXPECT_EQ(state.month.Year.YearDays[d].Text, fresh.month.Year.YearDays[d].Text);
        EXPECT_EQ(state.month.Year.YearDays[d].GraphicType,
                  fresh.month.Year.YearDays[d].GraphicType);
    }

    state.selection.CalYear = 2003;
    december.SetUp(state);
    EXPECT_EQ(december.SetUps(), 2);
    state.location.CurLat = -33.87;
    state.location.SouthernHemisphere = -1;
    december.SetUp(state);
    EXPECT_EQ(december.SetUps(), 3);
}

class YearCalendarTest : public uitest::CompanionTest {
  protected:
    // The main window on July 2002, the year calendar opened from its menu.
    void Open() {
        StartWithCompanions(QDate(2002, 7, 15));
        ASSERT_TRUE(W().Menus().mnuyearly->isEnabled());
        W().Menus().mnuyearly->trigger();
        QApplication::processEvents();
        ASSERT_NE(companions_->YearCalendar(), nullptr);
    }
    ui::FrmYearCal& Y() { return *companions_->YearCalendar(); }
    QColor TextColour(int month) {
        return Y().Labmonth(month)->palette().color(QPalette::WindowText);
    }
    QString MainMonth() { return W().Label(ui::MainLabel::Month)->text(); }
    QString MainYear() { return W().Label(ui::MainLabel::Year)->text(); }
    // The main window shows the month the model describes.
    void ExpectMainShows(int year, int month) {
        EXPECT_EQ(MainYear(), QString::number(year));
        EXPECT_EQ(MainMonth(), core::MonthAbbrev(month));
        EXPECT_EQ(Sel().CalYear, year);
        EXPECT_EQ(Sel().CalMonth, month);
        EXPECT_EQ(W().VsbYear()->Value(), year);
        EXPECT_EQ(state_.month.FirstCell, QDate(year, month, 1).dayOfWeek() % 7);
        EXPECT_EQ(state_.month.MonthDays, QDate(year, month, 1).daysInMonth());
    }
    void ExpectLeft() {
        EXPECT_FALSE(Y().isVisible());
        EXPECT_TRUE(W().isEnabled());
    }
};

TEST_F(YearCalendarTest, OpensOnTheShownYearWithItsMonthInWhite) {
    Open();
    EXPECT_TRUE(Y().isVisible());
    EXPECT_FALSE(W().isEnabled());
    EXPECT_EQ(Y().windowTitle(), "   2002");
    EXPECT_EQ(Y().Vsbyearcal()->Value(), 2002);
    EXPECT_EQ(Y().Vsbyearcal()->TopValue(), 2500);
    EXPECT_EQ(Y().Vsbyearcal()->BottomValue(), 1900);
    EXPECT_FALSE(Y().Cmdexit()->isEnabled());
    EXPECT_EQ(Y().Cmdexit()->text(), "Done-Exit");
    EXPECT_TRUE(Y().Vsbyearcal()->hasFocus());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_LE((Y().frameGeometry().center() - screen.center()).manhattanLength(), 2);
    for (int m = 1; m <= 12; ++m) {
        SCOPED_TRACE(m);
        EXPECT_EQ(Y().Labmonth(m)->text(), ui::YearCalMonthText(2002, m));
        EXPECT_EQ(Y().Labcaption(m)->text(), " S  M  T  W  T   F   S");
        EXPECT_EQ(Y().Labname(m)->text(), core::MonthAbbrev(m));
        EXPECT_EQ(TextColour(m), m == 7 ? QColor(Qt::white) : QColor(Qt::black));
    }
    EXPECT_EQ(Y().Labmonth(3)->toolTip(), " Double Click to Select Mar and Exit ");
    // One year's set-up serves the twelve blocks and the bar's second fill;
    // the model is left on December.
    EXPECT_EQ(Y().YearModel().SetUps(), 1);
    EXPECT_EQ(state_.month.MonthDays, 31);
    EXPECT_EQ(state_.month.FirstCell, QDate(2002, 12, 1).dayOfWeek() % 7);
    EXPECT_EQ(Sel().CalMonth, 7);
}

// The days stand in the columns of their weekdays, whatever the font: June
// 2002 begins on a Saturday, so its first row has ink only in the last
// seventh of the block, and its last day, the 30th, a Sunday, only in the
// first seventh of the sixth row.
TEST_F(YearCalendarTest, DaysStandUnderTheirWeekdays) {
    Open();
    QLabel* june = Y().Labmonth(6);
    const QImage image = june->grab().toImage();
    const int row = june->fontMetrics().height();
    auto inkIn = [&](int top, int left, int right) {
        for (int y = top; y < top + row && y < image.height(); ++y)
            for (int x = left; x < right; ++x)
                if (qGray(image.pixel(x, y)) < 64) return true;
        return false;
    };
    const int w = image.width();
    EXPECT_FALSE(inkIn(0, 0, w * 6 / 7));
    EXPECT_TRUE(inkIn(0, w * 6 / 7, w));
    EXPECT_TRUE(inkIn(5 * row, 0, w / 7));
    EXPECT_FALSE(inkIn(5 * row, w / 7, w));
}

TEST_F(YearCalendarTest, ClickingAMonthThenDoneExitShowsItOnTheMainWindow) {
    Open();
    Click(Y().Labmonth(3));
    EXPECT_TRUE(Y().Cmdexit()->isEnabled());
    EXPECT_TRUE(Y().YearCalChanged());
    EXPECT_EQ(Sel().CalMonth, 3);
    EXPECT_EQ(TextColour(3), QColor(Qt::white));
    EXPECT_EQ(TextColour(7), QColor(Qt::black));
    Y().Cmdexit()->trigger();
    ExpectLeft();
    ExpectMainShows(2002, 3);
}

TEST_F(YearCalendarTest, AYearChangeClearsTheChoiceButKeepsTheMonth) {
    Open();
    Click(Y().Labmonth(3));
    Y().Vsbyearcal()->SetValue(2003);
    EXPECT_FALSE(Y().YearCalChanged());
    EXPECT_EQ(Sel().CalMonth, 3);
    EXPECT_EQ(Y().windowTitle(), "   2003");
    EXPECT_EQ(Y().Labmonth(3)->text(), ui::YearCalMonthText(2003, 3));
    EXPECT_EQ(TextColour(3), QColor(Qt::white));
    Y().Cmdexit()->trigger();
    ExpectLeft();
    ExpectMainShows(2003, 3);
}

// After a month click the year goes away and comes back to the main
// window's: leaving changes neither the main window's year nor (the choice
// cleared) its month, yet the fills left the model on December.
TEST_F(YearCalendarTest, AYearThatComesBackStillRefreshesTheMainWindow) {
    Open();
    Click(Y().Labmonth(3));
    Y().Vsbyearcal()->SetValue(2003);
    Y().Vsbyearcal()->SetValue(2002);
    ASSERT_FALSE(Y().YearCalChanged());
    Y().Cmdexit()->trigger();
    ExpectLeft();
    ExpectMainShows(2002, 3);
}

TEST_F(YearCalendarTest, ADoubleClickLeavesAtOnce) {
    Open();
    DoubleClick(Y().Labmonth(11));
    ExpectLeft();
    EXPECT_FALSE(Y().YearCalChanged());
    ExpectMainShows(2002, 11);

    // Opened again, on another year: the double click alone does it.
    W().Menus().mnuyearly->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(Y().Cmdexit()->isEnabled());
    EXPECT_EQ(TextColour(11), QColor(Qt::white));
    Y().Vsbyearcal()->SetValue(1900);
    DoubleClick(Y().Labmonth(2));
    ExpectLeft();
    ExpectMainShows(1900, 2);
}

// While the thumb is dragged every year it passes is filled and the choice
// stays; the end of the drag is a change, which clears it.
TEST_F(YearCalendarTest, DraggingTheBarFillsEachYearItPasses) {
    Open();
    Click(Y().Labmonth(5));
    ui::ClassicScrollBar* bar = Y().Vsbyearcal();
    bar->setSliderDown(true);
    bar->setValue(bar->value() - 2);  // up: later years
    EXPECT_EQ(Sel().CalYear, 2004);
    EXPECT_EQ(Y().windowTitle(), "   2004");
    EXPECT_EQ(Y().Labmonth(1)->text(), ui::YearCalMonthText(2004, 1));
    EXPECT_TRUE(Y().YearCalChanged());
    bar->setSliderDown(false);
    EXPECT_FALSE(Y().YearCalChanged());
    Y().Cmdexit()->trigger();
    ExpectMainShows(2004, 5);
}

TEST_F(YearCalendarTest, DoneExitIsDisabledAgainWhenTheWindowComesBack) {
    Open();
    Click(Y().Labmonth(3));
    ASSERT_TRUE(Y().Cmdexit()->isEnabled());
    QWidget other;
    other.show();
    Focus(other);
    Focus(Y());
    EXPECT_FALSE(Y().Cmdexit()->isEnabled());
    // The choice stands; a click enables the item again.
    EXPECT_TRUE(Y().YearCalChanged());
    Click(Y().Labmonth(4));
    EXPECT_TRUE(Y().Cmdexit()->isEnabled());
}

// Losing the focus to another window of the program hands the year to the
// main window's year bar, which shows the month of that year.
TEST_F(YearCalendarTest, LosingTheFocusHandsTheYearToTheMainWindow) {
    Open();
    Focus(Y());
    Y().Vsbyearcal()->SetValue(2005);
    ASSERT_EQ(W().VsbYear()->Value(), 2002);
    QWidget other;
    other.show();
    Focus(other);
    EXPECT_EQ(W().VsbYear()->Value(), 2005);
    EXPECT_EQ(MainYear(), "2005");
    EXPECT_FALSE(W().isEnabled());
    Focus(Y());
    DoubleClick(Y().Labmonth(8));
    ExpectLeft();
    ExpectMainShows(2005, 8);
}

// Without a close box the window manager's close (Alt+F4) is ignored: the
// main window cannot be left disabled behind a closed year calendar.
TEST_F(YearCalendarTest, TheWindowManagersCloseIsIgnored) {
    Open();
    EXPECT_FALSE(Y().windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(Y().close());
    EXPECT_TRUE(Y().isVisible());
    EXPECT_FALSE(W().isEnabled());
    DoubleClick(Y().Labmonth(1));
    ExpectLeft();
    ExpectMainShows(2002, 1);
}

}  // namespace
