#pragma once
// Window layouts are given in twips (1/1440 inch); the screen is taken at
// 96 dots per inch, 15 twips to the pixel.

#include <QRect>
#include <QRectF>
#include <cmath>

namespace ui {

inline constexpr int kTwipsPerPixel = 15;

// A twip position or length as whole pixels, to the nearest pixel.
inline int TwipsToPixels(double twips) {
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

// A twip position or length as a fraction of pixels, for drawing inside a picture.
inline double TwipsToPixelsF(double twips) {
    return twips / kTwipsPerPixel;
}

inline int PixelsToTwips(int pixels) {
    return pixels * kTwipsPerPixel;
}

// The pixel rectangle of a control laid out at left, top, width, height in
// twips. The edges are rounded, not the sizes, so that controls laid out
// edge to edge in twips stay edge to edge in pixels.
inline QRect TwipsRect(int left, int top, int width, int height) {
    const int l = TwipsToPixels(left);
    const int t = TwipsToPixels(top);
    return QRect(l, t, TwipsToPixels(left + width) - l, TwipsToPixels(top + height) - t);
}

// Point sizes of the windows' layout as pixel sizes at 96 dots per inch, so
// that text fills the same room whatever the screen reports.
inline int PointsToPixels(double points) {
    return static_cast<int>(std::lround(points * 96.0 / 72.0));
}

}  // namespace ui
