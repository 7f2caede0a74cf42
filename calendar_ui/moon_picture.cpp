/*
 * Draws the Moon's disc with its lit part and percentage, either upright or turned to the angle at
 * which it stands in the sky. The disc is always drawn upright on picM first; when turning
 * applies, that picture is copied rotated onto toPict and the label is printed there instead, so
 * the text itself stays level. The disc is made of black outlines that bound flood fills, which is
 * why the outline and terminator must be complete before any fill starts.
 */
#include "calendar_ui/moon_picture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "astronomy/toolkit.h"
#include "calendar_ui/platform/colors.h"
#include "calendar_ui/window_tables.h"

namespace ui {
namespace {

// The program's one value of pi, the engine's, also for the southern half-turn.
constexpr double kPi = astro::Pi;
// In Qt's 0xAARRGGBB order, unlike the lit colour, which arrives as BGR and goes through BgrColor.
constexpr QRgb kTextRed = 0xFFFF0000;

// In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int Nearest(double v) {
    return static_cast<int>(std::nearbyint(v));
}

// Outline, terminator and fills of the disc on a cleared picture; leaves the
// pen where the label starts.
void DrawDisc(PictureSurface& pic, int w, int percent, QColor lit) {
    const double cx = pic.Width() / 2.0, cy = pic.Height() / 2.0;
    const double r = std::min(cx, cy);
    const double disc = r - 2;
    const QColor black(0, 0, 0);

    // A waning Moon is the mirror image of the waxing one with the
    // complementary lit part.
    int p = percent;
    // A waning Moon lit 30 percent gives p = 70. From here on p is the share of the disc right of
    // the terminator, lit when w is 1 and dark when w is 0.
    if (w == 0 && percent > 0 && percent < 100) p = 100 - percent;

    if (p == 0 || p == 100) {
        pic.SetFillColor(p == 0 ? black : lit);
        pic.Circle({cx, cy}, disc, black);
        pic.FloodFill(Nearest(cx), Nearest(cy), black);
        return;
    }
    if (p < 0 || p > 100) return;

    pic.Circle({cx, cy}, disc, black);
    if (p <= 50) {
        // The table is read only at entries 1 to 50 here and 2 to 50 below: p = 30 takes entry 30,
        // while p = 70 takes 101 - 70 = 31 and draws the arc over the opposite angles.
        const double a = 1 + ui::MoonAspect[p];
        pic.EllipseArc({cx, cy}, disc / a, disc, 3 * kPi / 2, kPi / 2, black);
    } else {
        const double a = 1 + ui::MoonAspect[101 - p];
        pic.EllipseArc({cx, cy}, disc / a, disc, kPi / 2, 3 * kPi / 2, black);
    }
    // The fills start just inside the outline at the far left and right, so that even a thin
    // crescent has its starting point between outline and terminator.
    const int leftX = Nearest(cx - (disc - 1.1)), rightX = Nearest(cx + (disc - 1.1));
    const int y = Nearest(cy);
    if (w == 0) {
        pic.SetFillColor(lit);
        pic.FloodFill(leftX, y, black);
        pic.SetFillColor(black);
        pic.FloodFill(rightX, y, black);
    } else if (w == 1) {
        pic.SetFillColor(black);
        pic.FloodFill(leftX, y, black);
        pic.SetFillColor(lit);
        pic.FloodFill(rightX, y, black);
    }
}

}  // namespace

QString MoonLabel(int percent) {
    return (percent < 0 ? QString("-") : QString(" ")) + QString::number(std::abs(percent)) + "%";
}

bool MoonPictureTurns(const MoonPictureTarget& target, const MoonPictureFigures& f) {
    // An altitude of exactly 0 still turns the picture; only a Moon below the horizon stays
    // upright.
    return target.toPict != nullptr && f.ParallacticAngle && !(f.MoonAltitude < 0);
}

bool DrawMoonPhase(const MoonPictureTarget& target, const MoonPictureFigures& f, int percent,
                   uint32_t litColorBgr) {
    PictureSurface& picM = *target.picM;
    // The southern hemisphere sees the lit side mirrored.
    const int w = std::abs(f.MoonWaxing + f.SouthernHemisphere);

    picM.SetForeColor(QColor::fromRgb(kTextRed));
    picM.Cls();
    DrawDisc(picM, w, percent, BgrColor(litColorBgr));
    const QString label = MoonLabel(percent);

    if (!MoonPictureTurns(target, f)) {
        picM.SetForeColor(QColor::fromRgb(kTextRed));
        picM.Print(label, true);
        return false;
    }

    PictureSurface& toPict = *target.toPict;
    toPict.SetForeColor(QColor::fromRgb(kTextRed));
    // RotatePicture turns counterclockwise for positive angles, so the minus sign turns the
    // northern picture clockwise; the southern one gets an extra half-turn.
    const double q = f.SouthernHemisphere == -1 ? f.MoonParAngle + kPi : -f.MoonParAngle;
    toPict.Cls();
    const int wSrc = picM.Width(), hSrc = picM.Height();
    const int wDst = toPict.Width(), hDst = toPict.Height();
    RotatePicture(picM, toPict, q, 0, 0, wSrc - 1, hSrc - 1, Nearest(wSrc / 2.0),
                  Nearest(hSrc / 2.0), Nearest(wDst / 2.0), Nearest(hDst / 2.0));
    toPict.SetPen(wDst / 2.0, hDst / 2.0);
    toPict.Print(label, true);
    return true;
}

void RotatePicture(const PictureSurface& source, PictureSurface& dest, double angle, int x1, int y1,
                   int x2, int y2, int cx, int cy, int dcx, int dcy) {
    const double s = std::sin(angle), c = std::cos(angle);
    // Maps source to destination, with y growing downwards. At a quarter turn (s = 1, c = 0) a
    // point 10 pixels right of the centre lands 10 pixels above it. Only the corners go through
    // this, to find the area to visit.
    auto mapX = [&](int x, int y) { return (x - cx) * c + (y - cy) * s + dcx; };
    auto mapY = [&](int x, int y) { return -(x - cx) * s + (y - cy) * c + dcy; };
    const double xs[] = {mapX(x1, y1), mapX(x1, y2), mapX(x2, y1), mapX(x2, y2)};
    const double ys[] = {mapY(x1, y1), mapY(x1, y2), mapY(x2, y1), mapY(x2, y2)};
    // The bounds are whole pixels, to the nearest; destination row 0 and
    // column 0 are never written.
    const int xMin = std::max(1, Nearest(*std::min_element(xs, xs + 4)));
    const int xMax = std::max(1, Nearest(*std::max_element(xs, xs + 4)));
    const int yMin = std::max(1, Nearest(*std::min_element(ys, ys + 4)));
    const int yMax = std::max(1, Nearest(*std::max_element(ys, ys + 4)));
    for (int y = yMin; y <= yMax; ++y) {
        for (int x = xMin; x <= xMax; ++x) {
            // The inverse mapping: each destination pixel looks up its source pixel, so the turned
            // picture has no holes, as copying forwards could leave.
            const int sx = static_cast<int>(std::trunc((x - dcx) * c - (y - dcy) * s + cx));
            const int sy = static_cast<int>(std::trunc((x - dcx) * s + (y - dcy) * c + cy));
            // x2 and y2 are exclusive, and destination pixels that map outside the source
            // rectangle keep what they had.
            if (sx >= x1 && sx < x2 && sy >= y1 && sy < y2)
                dest.SetPixelRgb(x, y, source.Pixel(sx, sy));
        }
    }
}

}  // namespace ui
