// The moon picture drawn on plain surfaces: lit share, side, hemisphere,
// label, clipping to the disc, and the turned copy.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "calendar_ui/moon_picture.h"

namespace {

using ui::PictureSurface;

// The main window's moon picture: 109 x 97 pixels with a 2-pixel frame.
constexpr int kW = 105, kH = 93;
constexpr double kCx = kW / 2.0, kCy = kH / 2.0, kR = kCy - 2;
constexpr QRgb kLit = 0xFFFFFFFF, kBlack = 0xFF000000, kGrey = 0xFFC0C0C0, kRed = 0xFFFF0000;

struct Census {
    int lit = 0, dark = 0, other = 0;
    double LitShare() const { return 100.0 * lit / (lit + dark); }
};

// Pixels inside the disc, less a margin at its edge, by colour.
Census Inside(const PictureSurface& s, double margin = 0.5) {
    Census c;
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x) {
            if (std::hypot(x - kCx, y - kCy) > kR - margin) continue;
            const QRgb p = s.Pixel(x, y);
            if (p == kLit)
                ++c.lit;
            else if (p == kBlack)
                ++c.dark;
            else
                ++c.other;
        }
    return c;
}

// Pixels outside the disc that are neither the background nor the label.
int DrawnOutside(const PictureSurface& s) {
    int n = 0;
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x)
            if (std::hypot(x - kCx, y - kCy) > kR + 1 && s.Pixel(x, y) != kGrey &&
                s.Pixel(x, y) != kRed)
                ++n;
    return n;
}

ui::MoonPictureFigures Figures(int waxing, int southern) {
    ui::MoonPictureFigures f;
    f.MoonWaxing = waxing;
    f.SouthernHemisphere = southern;
    return f;
}

PictureSurface Draw(int percent, const ui::MoonPictureFigures& f) {
    PictureSurface pic(QSize(kW, kH));
    EXPECT_FALSE(ui::DrawMoonPhase({&pic, nullptr}, f, percent, 0xFFFFFF));
    return pic;
}

bool LitAt(const PictureSurface& s, double dx) {
    return s.Pixel(static_cast<int>(kCx + dx), static_cast<int>(kCy - 10)) == kLit;
}

TEST(MoonPicture, LitShareFollowsThePercentageInsideTheDisc) {
    const int kPercents[] = {0, 10, 25, 30, 45, 50, 51, 70, 80, 95, 100};
    for (int waxing : {1, 0})
        for (int southern : {0, -1})
            for (int percent : kPercents) {
                SCOPED_TRACE(testing::Message()
                             << percent << "% waxing " << waxing << " southern " << southern);
                const PictureSurface pic = Draw(percent, Figures(waxing, southern));
                const Census c = Inside(pic);
                // The terminator and the label cost a few pixels of the disc.
                EXPECT_NEAR(c.LitShare(), percent, 3.0);
                EXPECT_LT(c.other, 200) << "only the label is another colour";
                EXPECT_EQ(DrawnOutside(pic), 0);
            }
}

TEST(MoonPicture, LitSideByWaxingAndHemisphere) {
    struct Case {
        const char* name;
        int waxing, southern;
        bool litRight;
    };
    const Case kCases[] = {
        {"north waxing", 1, 0, true},
        {"north waning", 0, 0, false},
        {"south waxing", 1, -1, false},
        {"south waning", 0, -1, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        for (int percent : {30, 80}) {
            const PictureSurface pic = Draw(percent, Figures(c.waxing, c.southern));
            EXPECT_EQ(LitAt(pic, kR * 0.85), c.litRight) << percent;
            EXPECT_EQ(LitAt(pic, -kR * 0.85), !c.litRight) << percent;
        }
    }
}

TEST(MoonPicture, SouthernPictureIsTheNorthernOneOfTheOtherWaxingState) {
    for (int percent : {5, 30, 50, 51, 80}) {
        SCOPED_TRACE(percent);
        EXPECT_EQ(Draw(percent, Figures(1, -1)).Image(), Draw(percent, Figures(0, 0)).Image());
        EXPECT_EQ(Draw(percent, Figures(0, -1)).Image(), Draw(percent, Figures(1, 0)).Image());
    }
}

TEST(MoonPicture, NewAndFullMoonFillTheWholeDisc) {
    EXPECT_EQ(Inside(Draw(0, Figures(1, 0))).lit, 0);
    EXPECT_EQ(Inside(Draw(100, Figures(0, 0)), 1.5).dark, 0);
    // The lit colour is the caller's: a yellow full Moon.
    PictureSurface pic(QSize(kW, kH));
    ui::DrawMoonPhase({&pic, nullptr}, Figures(1, 0), 100, 0x00FFFF);
    EXPECT_EQ(pic.Pixel(static_cast<int>(kCx) - 20, static_cast<int>(kCy)), 0xFFFFFF00);
}

TEST(MoonPicture, LabelStartsAtTheCentreInRed) {
    EXPECT_EQ(ui::MoonLabel(45), " 45%");
    EXPECT_EQ(ui::MoonLabel(0), " 0%");
    EXPECT_EQ(ui::MoonLabel(-3), "-3%");
    const PictureSurface pic = Draw(45, Figures(1, 0));
    int redRight = 0, redLeftOrAbove = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            if (pic.Pixel(x, y) != kRed) continue;
            if (x >= kCx && y >= kCy)
                ++redRight;
            else
                ++redLeftOrAbove;
        }
    EXPECT_GT(redRight, 20);
    EXPECT_EQ(redLeftOrAbove, 0);
}

TEST(MoonPicture, PercentOutsideTheRangeDrawsOnlyTheLabelAtTheCorner) {
    const PictureSurface pic = Draw(120, Figures(1, 0));
    int red = 0, other = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const QRgb p = pic.Pixel(x, y);
            if (p == kRed) {
                ++red;
                EXPECT_TRUE(x < 40 && y < 16) << x << "," << y;
            } else if (p != kGrey) {
                ++other;
            }
        }
    EXPECT_GT(red, 10);
    EXPECT_EQ(other, 0);
}

TEST(MoonPicture, TurnsOnlyOnTheMainWindowWithTheOptionAndTheMoonUp) {
    PictureSurface picM(QSize(kW, kH)), toPict(QSize(109, 97));
    ui::MoonPictureFigures f = Figures(1, 0);
    f.ParallacticAngle = true;
    f.MoonAltitude = 0;  // on the horizon counts as up
    EXPECT_TRUE(ui::DrawMoonPhase({&picM, &toPict}, f, 30, 0xFFFFFF));
    f.MoonAltitude = -0.001;
    EXPECT_FALSE(ui::DrawMoonPhase({&picM, &toPict}, f, 30, 0xFFFFFF));
    f.MoonAltitude = 0.5;
    f.ParallacticAngle = false;
    EXPECT_FALSE(ui::DrawMoonPhase({&picM, &toPict}, f, 30, 0xFFFFFF));
    // The record window has no turned picture and is never turned.
    f.ParallacticAngle = true;
    EXPECT_FALSE(ui::DrawMoonPhase({&picM, nullptr}, f, 30, 0xFFFFFF));
}

// A picture with a mark to the right of its centre, to follow a turn.
PictureSurface Marked(int w, int h) {
    PictureSurface s(QSize(w, h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            s.SetPixelRgb(x, y, 0xFF000000u | (x * 2) << 8 | y * 2);
    return s;
}

TEST(RotatePicture, AngleZeroCopiesAllButTheEdgeRowsAndColumns) {
    const int w = 40, h = 30;
    const PictureSurface src = Marked(w, h);
    PictureSurface dst(QSize(w, h));
    ui::RotatePicture(src, dst, 0, 0, 0, w - 1, h - 1, w / 2, h / 2, w / 2, h / 2);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool edge = x == 0 || y == 0 || x == w - 1 || y == h - 1;
            ASSERT_EQ(dst.Pixel(x, y), edge ? kGrey : src.Pixel(x, y)) << x << "," << y;
        }
}

TEST(RotatePicture, QuarterTurnIsCounterClockwiseOnTheScreen) {
    const int w = 41, h = 41, c = 20;
    PictureSurface src(QSize(w, h));
    for (int y = c - 2; y <= c + 2; ++y)
        for (int x = c + 10; x <= c + 14; ++x)
            src.SetPixelRgb(x, y, 0xFF0000FF);
    PictureSurface dst(QSize(w, h));
    ui::RotatePicture(src, dst, std::numbers::pi / 2, 0, 0, w - 1, h - 1, c, c, c, c);
    // The mark right of the centre is now above it.
    EXPECT_EQ(dst.Pixel(c, c - 12), 0xFF0000FFu);
    EXPECT_EQ(dst.Pixel(c + 12, c), kGrey);
    EXPECT_EQ(dst.Pixel(c, c + 12), kGrey);
}

TEST(MoonPicture, TurnedPictureFollowsTheParallacticAngle) {
    PictureSurface picM(QSize(kW, kH)), toPict(QSize(109, 97));
    ui::MoonPictureFigures f = Figures(1, 0);  // waxing: lit on the right
    f.ParallacticAngle = true;
    f.MoonAltitude = 0.3;
    const int tcx = 54, tcy = 48;  // the turned picture's centre
    const int cx = static_cast<int>(kCx), cy = static_cast<int>(kCy);

    f.MoonParAngle = 0;  // angle 0: the same picture, recentred
    ASSERT_TRUE(ui::DrawMoonPhase({&picM, &toPict}, f, 30, 0xFFFFFF));
    EXPECT_EQ(toPict.Pixel(tcx + 38, tcy - 5), kLit);
    EXPECT_EQ(toPict.Pixel(tcx - 38, tcy - 5), kBlack);

    // North: turned by minus the angle; -pi/2 turns the right side to the top.
    f.MoonParAngle = -std::numbers::pi / 2;
    ASSERT_TRUE(ui::DrawMoonPhase({&picM, &toPict}, f, 30, 0xFFFFFF));
    EXPECT_EQ(toPict.Pixel(tcx - 5, tcy - 38), kLit);
    EXPECT_EQ(toPict.Pixel(tcx - 5, tcy + 38), kBlack);
    // The plain picture underneath is still upright, and unlabelled.
    EXPECT_EQ(picM.Pixel(cx + 38, cy - 5), kLit);
    EXPECT_EQ(picM.Pixel(cx + 3, cy + 3), kBlack);

    // South: the angle plus a half turn; waxing is then lit on the left
    // before the turn, so the half turn brings it back to the right at 0.
    f.SouthernHemisphere = -1;
    f.MoonParAngle = 0;
    ASSERT_TRUE(ui::DrawMoonPhase({&picM, &toPict}, f, 30, 0xFFFFFF));
    EXPECT_EQ(toPict.Pixel(tcx + 38, tcy + 5), kLit);
    EXPECT_EQ(toPict.Pixel(tcx - 38, tcy + 5), kBlack);
}

}  // namespace
