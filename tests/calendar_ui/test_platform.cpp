// The platform layer: the picture surface's fill and pixels, the classic
// scroll bar, twips and colours, and activation among the program's windows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QSignalSpy>
#include <QWidget>
#include <QWindow>

#include "calendar_ui/platform/activation.h"
#include "calendar_ui/platform/classic_scroll_bar.h"
#include "calendar_ui/platform/colors.h"
#include "calendar_ui/platform/deactivation.h"
#include "calendar_ui/platform/picture_surface.h"
#include "calendar_ui/platform/twips.h"

namespace {

using ui::PictureSurface;

TEST(PictureSurface, FloodFillIsFourConnectedAndStopsAtTheBorderColour) {
    PictureSurface s(QSize(20, 20), QColor(192, 192, 192));
    // A diagonal line from corner to corner: 8-connected, so a 4-connected
    // fill cannot pass it.
    for (int i = 0; i < 20; ++i)
        s.SetPixel(i, i, Qt::black);
    s.SetFillColor(Qt::white);
    s.FloodFill(15, 3, Qt::black);
    EXPECT_EQ(s.Pixel(19, 0), qRgb(255, 255, 255));
    EXPECT_EQ(s.Pixel(1, 0), qRgb(255, 255, 255));
    EXPECT_EQ(s.Pixel(0, 1), qRgb(192, 192, 192));
    EXPECT_EQ(s.Pixel(3, 15), qRgb(192, 192, 192));
    EXPECT_EQ(s.Pixel(5, 5), qRgb(0, 0, 0));

    // A start on the border colour, or outside, paints nothing.
    const QImage before = s.Image();
    s.SetFillColor(Qt::red);
    s.FloodFill(7, 7, Qt::black);
    s.FloodFill(-1, 4, Qt::black);
    EXPECT_EQ(s.Image(), before);

    // A fill in the border colour itself still ends.
    s.SetFillColor(Qt::black);
    s.FloodFill(3, 15, Qt::black);
    EXPECT_EQ(s.Pixel(0, 19), qRgb(0, 0, 0));
}

TEST(PictureSurface, CircleIsClosedAndLeavesThePenAtItsCentre) {
    PictureSurface s(QSize(41, 41));
    s.Circle({20.5, 20.5}, 15, Qt::black);
    EXPECT_DOUBLE_EQ(s.CurrentX(), 20.5);
    EXPECT_DOUBLE_EQ(s.CurrentY(), 20.5);
    s.SetFillColor(Qt::white);
    s.FloodFill(20, 20, Qt::black);
    EXPECT_EQ(s.Pixel(20, 20), qRgb(255, 255, 255));
    EXPECT_EQ(s.Pixel(0, 0), qRgb(192, 192, 192));
    EXPECT_EQ(s.Pixel(40, 20), qRgb(192, 192, 192));
}

TEST(PictureSurface, PixelsOutsideAreClippedAndReportedOutside) {
    PictureSurface s(QSize(4, 3));
    s.SetPixel(4, 0, Qt::black);
    s.SetPixel(-1, 0, Qt::black);
    EXPECT_EQ(s.Pixel(4, 0), PictureSurface::kOutside);
    EXPECT_EQ(s.Pixel(3, 2), qRgb(192, 192, 192));
}

TEST(PictureSurface, PrintStartsAtThePenAndMovesIt) {
    PictureSurface s(QSize(80, 40));
    s.SetForeColor(Qt::black);
    s.SetPen(30, 10);
    s.Print("8", false);
    int minX = 80, minY = 40;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 80; ++x)
            if (s.Pixel(x, y) == qRgb(0, 0, 0)) minX = std::min(minX, x), minY = std::min(minY, y);
    EXPECT_GE(minX, 30);
    EXPECT_LE(minX, 32);
    EXPECT_GE(minY, 10);
    EXPECT_LE(minY, 13);
    EXPECT_GT(s.CurrentX(), 30);
    EXPECT_DOUBLE_EQ(s.CurrentY(), 10);
    s.Print("", true);
    EXPECT_DOUBLE_EQ(s.CurrentX(), 0);
    EXPECT_GT(s.CurrentY(), 10);
    s.Cls();
    EXPECT_DOUBLE_EQ(s.CurrentX(), 0);
    EXPECT_DOUBLE_EQ(s.CurrentY(), 0);
}

TEST(ClassicScrollBar, ValueRunsFromTopToBottomValue) {
    ui::ClassicScrollBar bar(1439, 0, nullptr);
    EXPECT_EQ(bar.Value(), 1439);
    bar.SetValue(720);
    EXPECT_EQ(bar.Value(), 720);
    // The up arrow moves towards the top value.
    bar.SetSmallChange(1);
    bar.triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(bar.Value(), 721);
    bar.SetValue(5000);
    EXPECT_EQ(bar.Value(), 1439);
    bar.SetValue(-3);
    EXPECT_EQ(bar.Value(), 0);

    ui::ClassicScrollBar year(2500, 1900, nullptr);
    EXPECT_EQ(year.Value(), 2500);
    year.SetValue(1900);
    EXPECT_EQ(year.value(), year.maximum()) << "1900 is at the bottom";
}

TEST(ClassicScrollBar, ChangeRunsAtOnceAndOnlyForANewValue) {
    ui::ClassicScrollBar bar(2500, 1900, nullptr);
    bar.SetValue(1900);
    int changes = 0, seen = 0;
    QObject::connect(&bar, &ui::ClassicScrollBar::Change, [&] {
        ++changes;
        seen = bar.Value();
    });
    bar.SetValue(2003);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(seen, 2003);
    bar.SetValue(2003);
    EXPECT_EQ(changes, 1);
    bar.triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(changes, 2);
}

TEST(ClassicScrollBar, DragScrollsAndChangesWhenReleased) {
    ui::ClassicScrollBar bar(2500, 1900, nullptr);
    bar.SetValue(2000);
    QSignalSpy change(&bar, &ui::ClassicScrollBar::Change);
    QSignalSpy scroll(&bar, &ui::ClassicScrollBar::Scroll);
    bar.setSliderDown(true);
    bar.setSliderPosition(bar.sliderPosition() - 10);  // towards the top: later years
    bar.setSliderPosition(bar.sliderPosition() - 10);
    EXPECT_EQ(scroll.count(), 2);
    EXPECT_EQ(change.count(), 0);
    EXPECT_EQ(bar.Value(), 2020);
    bar.setSliderDown(false);
    EXPECT_EQ(change.count(), 1);

    // A drag that ends where it began changes nothing.
    bar.setSliderDown(true);
    bar.setSliderPosition(bar.sliderPosition() + 5);
    bar.setSliderPosition(bar.sliderPosition() - 5);
    bar.setSliderDown(false);
    EXPECT_EQ(change.count(), 1);
}

TEST(Twips, FifteenTwipsToThePixel) {
    EXPECT_EQ(ui::TwipsToPixels(1455), 97);
    EXPECT_EQ(ui::TwipsToPixels(1628), 109);
    EXPECT_EQ(ui::TwipsRect(30, 2117, 1000, 536), QRect(2, 141, 67, 36));
    // Edge to edge in twips stays edge to edge in pixels.
    const QRect a = ui::TwipsRect(120, 0, 2160, 615), b = ui::TwipsRect(2280, 0, 60, 615);
    EXPECT_EQ(a.right() + 1, b.left());
    EXPECT_EQ(ui::PointsToPixels(8.25), 11);
    EXPECT_EQ(ui::PointsToPixels(13.5), 18);
}

TEST(Colours, RedIsTheLowByte) {
    EXPECT_EQ(ui::BgrColor(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(ui::BgrColor(0xFF0000), QColor(0, 0, 255));
    EXPECT_EQ(ui::BgrColor(0x00FFFF), QColor(255, 255, 0));
    EXPECT_EQ(ui::ToBgr(QColor(1, 2, 3)), 0x030201u);
}

// Gives a window the focus as a click on it does; true when it has it.
bool Focus(QWidget& w) {
    w.show();
    w.activateWindow();
    QApplication::processEvents();
    return QGuiApplication::focusWindow() == w.windowHandle();
}

// Activation: the main window's handler runs when the focus comes back from
// a companion window, not from a passing dialog and not from nowhere.
TEST(ActivationWatcher, RunsOnlyWhenComingBackFromAnotherOwnWindow) {
    QWidget main, companion, dialog;
    QMessageBox box;
    int runs = 0;
    new ui::ActivationWatcher(&main, [&] { ++runs; });
    ui::MarkAsPassingDialog(&dialog);
    ASSERT_TRUE(Focus(main));
    EXPECT_EQ(runs, 0);
    ASSERT_TRUE(Focus(companion));
    ASSERT_TRUE(Focus(main));
    EXPECT_EQ(runs, 1);
    ASSERT_TRUE(Focus(dialog));
    ASSERT_TRUE(Focus(main));
    EXPECT_EQ(runs, 1);
    ASSERT_TRUE(Focus(box));
    box.close();
    ASSERT_TRUE(Focus(main));
    EXPECT_EQ(runs, 1);
    ASSERT_TRUE(Focus(main));
    EXPECT_EQ(runs, 1);
    // A companion window that closes hands the focus back: that counts.
    ASSERT_TRUE(Focus(companion));
    companion.close();
    ASSERT_TRUE(Focus(main));
    EXPECT_EQ(runs, 2);
}

// Lets the window system hand the focus on, also where a handler passes it
// back at once.
void Settle() {
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

// A disabled window (the main window while a window that owns its input is
// open) takes the focus only in passing: nothing of its activation runs, the
// focus goes back to the window that had it, and that window does not take
// the passage for a return from another window.
TEST(ActivationWatcher, ADisabledWindowRunsNothingAndHandsTheFocusBack) {
    QWidget main, companion;
    int mainRuns = 0, companionRuns = 0;
    new ui::ActivationWatcher(&main, [&] { ++mainRuns; });
    new ui::ActivationWatcher(&companion, [&] { ++companionRuns; });
    ASSERT_TRUE(Focus(main));
    ASSERT_TRUE(Focus(companion));
    const int companionRunsBefore = companionRuns;
    main.setEnabled(false);
    main.activateWindow();
    Settle();
    EXPECT_EQ(mainRuns, 0);
    EXPECT_EQ(companionRuns, companionRunsBefore);
    EXPECT_EQ(QGuiApplication::focusWindow(), companion.windowHandle());

    // Enabled again as the companion closes, the main window's activation runs.
    main.setEnabled(true);
    companion.close();
    ASSERT_TRUE(Focus(main));
    EXPECT_EQ(mainRuns, 1);
}

// Deactivation: the handler runs when the focus leaves the watched window
// for another window of the program, not for a passing dialog.
TEST(DeactivationWatcher, RunsWhenAnotherOwnWindowTakesTheFocus) {
    QWidget watched, other, dialog;
    int runs = 0;
    new ui::DeactivationWatcher(&watched, [&] { ++runs; });
    ui::MarkAsPassingDialog(&dialog);
    ASSERT_TRUE(Focus(other));
    EXPECT_EQ(runs, 0);
    ASSERT_TRUE(Focus(watched));
    EXPECT_EQ(runs, 0);
    ASSERT_TRUE(Focus(dialog));
    EXPECT_EQ(runs, 0);
    ASSERT_TRUE(Focus(watched));
    ASSERT_TRUE(Focus(other));
    EXPECT_EQ(runs, 1);
    ASSERT_TRUE(Focus(other));
    EXPECT_EQ(runs, 1);
}

// The focus that a disabled window hands straight back never left the
// watched window.
TEST(DeactivationWatcher, ADisabledWindowDoesNotTakeTheFocus) {
    QWidget watched, disabled;
    int runs = 0;
    new ui::DeactivationWatcher(&watched, [&] { ++runs; });
    new ui::ActivationWatcher(&disabled, [] {});
    ASSERT_TRUE(Focus(disabled));
    ASSERT_TRUE(Focus(watched));
    disabled.setEnabled(false);
    disabled.activateWindow();
    Settle();
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(QGuiApplication::focusWindow(), watched.windowHandle());
}

}  // namespace
