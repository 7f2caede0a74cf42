#pragma once
// The days and pictures the day graph's tests draw: an ordinary day of set
// times, the 12-hour clock, the timeline's drawing area and its pixels.

#include <QSize>

#include "astronomy/engine_state.h"
#include "calendar_ui/day_graph_timeline.h"
#include "calendar_ui/platform/colors.h"
#include "calendar_ui/platform/picture_surface.h"
#include "calendar_ui/platform/twips.h"

namespace uitest {

// A day of sunrise 06:00, sunset 20:00 and twilights half an hour apart,
// the astronomical ones beginning 04:15 and ending 21:45; the civil twilight
// ends at 20:14:40.
inline ui::DayGraphTimes OrdinaryDay() {
    ui::DayGraphTimes t;
    t.sun[0] = {6.0, 20.0, 0, true, true};
    t.sun[1] = {5.5, 20.0 + 14.0 / 60 + 40.0 / 3600, 0, true, true};
    t.sun[2] = {5.0, 21.0, 0, true, true};
    t.sun[3] = {4.25, 21.75, 0, true, true};
    t.major1 = 3.0;
    t.major2 = 15.4;
    t.minor1 = 9.2;
    t.minor2 = 21.6;
    t.moonrise = 9.0;
    t.moonset = 22.0;
    return t;
}

// The 12-hour clock of the program's default settings.
inline astro::LocationState Clock12() {
    astro::LocationState loc;
    loc.AMPM = true;
    return loc;
}

// The timeline's drawing area: the outer 7500 x 1500 twips less a 2-pixel
// border on each side.
inline ui::PictureSurface TimelineSurface() {
    return ui::PictureSurface(QSize(496, 96));
}

inline QRgb At(const ui::PictureSurface& s, double xTwips, double yTwips) {
    return s.Pixel(ui::TwipsToPixels(xTwips), ui::TwipsToPixels(yTwips)) & 0xFFFFFF;
}

inline QRgb Rgb(uint32_t bgr) {
    return ui::BgrColor(bgr).rgb() & 0xFFFFFF;
}

inline double AxisX(double hours) {
    return ui::kTimelineX0 + hours / 24 * ui::kTimelineSpan;
}

// The middle of the strip, inside the drawing area (1300 to 1440 twips).
inline constexpr double kStripY = 1370;

}  // namespace uitest
