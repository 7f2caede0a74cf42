/*
 * Feeds saved window frames and lists of screens to KeepOnScreen and checks the top left corner it
 * returns, which keeps a restored window within one screen.
 */
#include <gtest/gtest.h>

#include "core/window_position.h"

TEST(WindowPosition, RestoredWindowsStayInSight) {
    const QRect primary(0, 0, 1920, 1050);
    const QRect right(1920, 0, 1280, 1000);
    struct Case {
        const char* name;
        QRect frame;
        QList<QRect> screens;
        QPoint want;
    };
    // A frame moves only as far as needed: 1920 - 800 gives x 1120, and 1050 - 600 gives y 450.
    // The astride window has 120 pixels on the first screen and 680 on the second, so it goes to
    // the second. An oversized one gets the screen's corner, and without screens nothing moves.
    const Case kCases[] = {
        {"on the screen", {20, 20, 800, 600}, {primary}, {20, 20}},
        {"on the second screen", {2000, 100, 800, 600}, {primary, right}, {2000, 100}},
        {"second screen removed", {2000, 100, 800, 600}, {primary}, {1120, 100}},
        // A 16-bit position that wrapped to -32768 twips.
        {"far off to the left", {-2185, 20, 800, 600}, {primary}, {0, 20}},
        {"below the screen", {20, 5000, 800, 600}, {primary}, {20, 450}},
        {"astride two screens", {1800, 100, 800, 600}, {primary, right}, {1920, 100}},
        {"larger than the screen", {-50, -50, 2500, 1200}, {primary}, {0, 0}},
        {"no screen known", {-5000, 20, 800, 600}, {}, {-5000, 20}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(core::KeepOnScreen(c.frame, c.screens), c.want);
    }
}
