// The day graph as a user opens it: the right button on the selected day of
// the main window opens it modally over the day the main window computed,
// the pointer over its timeline reads out the time, the band and the Sun's
// and the Moon's positions, and its Close button returns to the calendar.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "astronomy/clock_text.h"
#include "calendar_ui/companion_windows.h"
#include "calendar_ui/day_graph.h"
#include "calendar_ui/platform/picture_box.h"
#include "calendar_ui/platform/twips.h"
#include "calendar_ui/window_fixture.h"

namespace {

using uitest::MainWindowTest;

class DayGraphWindowTest : public MainWindowTest {
  protected:
    void StartWithCompanions(QDate today) {
        Start(today);
        companions_ = std::make_unique<ui::CompanionWindows>(state_, W(), clock_);
        W().SetCompanions(companions_->Commands());
    }
    int CellOf(int day) const { return state_.month.FirstCell + day - 1; }
    QPoint InWindow(QWidget* w) const { return w->mapTo(w->window(), w->rect().center()); }
    void Click(QWidget* w) {
        QTest::mouseClick(W().windowHandle(), Qt::LeftButton, {}, InWindow(w));
    }
    // A right press on the day cell; while the graph it opens is shown,
    // inspect runs on it, then the graph is closed by its Close button.
    void RightPressAndInspect(int cell, std::function<void(ui::DayGraph&)> inspect) {
        bool opened = false;
        QTimer::singleShot(0, [&] {
            ui::DayGraph* g = companions_->OpenDayGraph();
            if (!g) return;
            opened = true;
            EXPECT_TRUE(QTest::qWaitForWindowExposed(g));
            // The graph opens on the press; the user lets the button go over it.
            QTest::mouseRelease(g->windowHandle(), Qt::RightButton, {}, QPoint(1, 1));
            EXPECT_EQ(QApplication::activeModalWidget(), g);
            inspect(*g);
            g->CloseCmd()->click();
        });
        QWidget* target = W().Txtpic(cell);
        QTest::mousePress(W().windowHandle(), Qt::RightButton, {}, InWindow(target));
        QTest::mouseRelease(W().windowHandle(), Qt::RightButton, {}, InWindow(target));
        EXPECT_TRUE(opened);
        EXPECT_EQ(companions_->OpenDayGraph(), nullptr);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
    // Moves the pointer to (x, y) twips inside the timeline's drawing area.
    static void PointAt(ui::DayGraph& g, double xTwips, double yTwips) {
        ui::PictureBox* p = g.PicTi();
        const QPoint inPic = p->contentsRect().topLeft() +
                             QPoint(ui::TwipsToPixels(xTwips), ui::TwipsToPixels(yTwips));
        QTest::mouseMove(g.windowHandle(), p->mapTo(&g, inPic));
    }
    static QRgb Strip(const ui::DayGraph& g, double hours) {
        const ui::PictureSurface& s = g.PicTi()->Surface();
        return s.Pixel(ui::TwipsToPixels(248 + hours / 24 * 7000), ui::TwipsToPixels(1370)) &
               0xFFFFFF;
    }
    std::unique_ptr<ui::CompanionWindows> companions_;
};

TEST_F(DayGraphWindowTest, TheRightButtonOnTheSelectedDayOpensItsGraph) {
    StartWithCompanions(QDate(2003, 2, 14));
    ShowAt(2003, 3);
    Click(W().Txtpic(CellOf(18)));  // the full moon of 18 March 2003
    const astro::EngineState& e = state_.engine;
    const double sunrise = e.SunTimes[0][1], sunset = e.SunTimes[0][3];
    const int16_t age = state_.month.Year.YearDays[77].MoonAge;
    RightPressAndInspect(CellOf(18), [&](ui::DayGraph& g) {
        EXPECT_EQ(Sel().GraphDOY, 77);
        EXPECT_EQ(g.windowTitle(), "Daily Conditions For 03/18/2003");
        EXPECT_EQ(g.Label(ui::GraphLabel::MoonAge)->text(), QString::number(age) + " Days");
        EXPECT_FALSE(g.PhasePic(ui::PhaseImage::FullMoon)->isHidden());
        EXPECT_TRUE(g.PhasePic(ui::PhaseImage::NewMoon)->isHidden());
        EXPECT_FALSE(g.Label(ui::GraphLabel::PhaseTime)->text().isEmpty());
        // The strip from the figures the main window left: black at 2 AM,
        // yellow at noon, between the day's sunrise and sunset.
        ASSERT_LT(sunrise, 12);
        ASSERT_GT(sunset, 12);
        EXPECT_EQ(Strip(g, 2), 0x000000u);
        EXPECT_EQ(Strip(g, 12), 0xFFFF00u);  // &H00FFFF

        // A second activation draws the same picture.
        const QImage first = g.PicTi()->Surface().Image().copy();
        g.Form_Activate();
        EXPECT_EQ(g.PicTi()->Surface().Image(), first);

        // The pointer over the strip at noon.
        PointAt(g, 248 + 12.0 / 24 * 7000, 1400);
        EXPECT_EQ(g.Label(ui::GraphLabel::PointerTime)->text(), "12:00 PM");
        EXPECT_TRUE(g.PicTi()->toolTip().startsWith(" Sunrise "));
        EXPECT_TRUE(g.Label(ui::GraphLabel::SunAzimuth)->text().endsWith(QChar(0x00B0)));
        EXPECT_FALSE(g.Label(ui::GraphLabel::MoonElevation)->text().isEmpty());
        // The Sun is up at noon: its bar stands in the elevation picture.
        const ui::PictureSurface& el = g.PicEL()->Surface();
        EXPECT_EQ(el.Pixel(ui::TwipsToPixels(150), el.Height() - 2) & 0xFFFFFF, 0xFFFF00u);
        // Above the strip no tooltip; outside the axis the time empties.
        PointAt(g, 248 + 12.0 / 24 * 7000, 600);
        EXPECT_TRUE(g.PicTi()->toolTip().isEmpty());
        PointAt(g, 100, 600);
        EXPECT_TRUE(g.Label(ui::GraphLabel::PointerTime)->text().isEmpty());
        // The labels' tooltips change once the pointer has been over them.
        QLabel* sunAz = g.Label(ui::GraphLabel::SunAzimuth);
        EXPECT_EQ(sunAz->toolTip(), " Sun Azimuth ");
        QTest::mouseMove(g.windowHandle(), sunAz->mapTo(&g, sunAz->rect().center()));
        EXPECT_EQ(sunAz->toolTip(), " Click To Close ");
        EXPECT_EQ(g.CloseCmd()->toolTip(), " Return to Calendar ");
    });
}

TEST_F(DayGraphWindowTest, EachOpeningStartsFromANewWindow) {
    StartWithCompanions(QDate(2003, 2, 14));
    ShowAt(2003, 3);
    Click(W().Txtpic(CellOf(18)));
    RightPressAndInspect(CellOf(18), [](ui::DayGraph& g) {
        EXPECT_FALSE(g.PhasePic(ui::PhaseImage::FullMoon)->isHidden());
    });
    Click(W().Txtpic(CellOf(20)));  // no phase
    RightPressAndInspect(CellOf(20), [](ui::DayGraph& g) {
        EXPECT_EQ(g.windowTitle(), "Daily Conditions For 03/20/2003");
        EXPECT_TRUE(g.PhasePic(ui::PhaseImage::FullMoon)->isHidden());
        EXPECT_TRUE(g.Label(ui::GraphLabel::PhaseTime)->text().isEmpty());
        EXPECT_TRUE(g.Label(ui::GraphLabel::SunAzimuth)->text().isEmpty());
    });
}

}  // namespace
