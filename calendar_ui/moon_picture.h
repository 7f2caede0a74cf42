#pragma once
// The moon picture: a disc whose lit part is filled with the user's moon
// colour and whose dark part is black, with the illuminated percentage
// printed on it; on the main window it can be turned by the Moon's
// parallactic angle into a second picture lying over the first.

#include <cstdint>

#include <QString>

#include "calendar_ui/platform/picture_surface.h"

namespace ui {

// What the picture reads of the last computation and of the settings.
struct MoonPictureFigures {
    int MoonWaxing = 0;             // 1 waxing, 0 waning
    int SouthernHemisphere = 0;     // -1 south of the equator, else 0
    double MoonAltitude = 0;        // radians, at the hour-bar time
    double MoonParAngle = 0;        // radians, at the hour-bar time
    bool ParallacticAngle = false;  // the option: turn the picture
};

// Where the picture goes: the main window has both pictures; the record
// window of the fishing log has no turned picture (toPict null) and is
// never turned.
struct MoonPictureTarget {
    PictureSurface* picM = nullptr;
    PictureSurface* toPict = nullptr;
};

// Whether DrawMoonPhase turns the picture for this target and these figures:
// the main window, the option on and the Moon not below the horizon.
bool MoonPictureTurns(const MoonPictureTarget& target, const MoonPictureFigures& f);

// Draws the picture of percent (the rounded illuminated percentage) with the
// lit part in litColorBgr (&HBBGGRR). Changes no shared value. Returns true
// when the turned picture was drawn into toPict, which must then be shown
// over picM; false when toPict must be hidden.
bool DrawMoonPhase(const MoonPictureTarget& target, const MoonPictureFigures& f, int percent,
                   uint32_t litColorBgr);

// Copies the source rectangle x1..x2, y1..y2 turned by angle (radians; positive
// turns counter-clockwise on the screen) about the source centre (cx, cy) to
// the destination centre (dcx, dcy), pixel by pixel. Destination pixels that
// no source pixel maps to, and row 0 and column 0, keep their colour; the
// source's last row and column are not copied.
void RotatePicture(const PictureSurface& source, PictureSurface& dest, double angle, int x1, int y1,
                   int x2, int y2, int cx, int cy, int dcx, int dcy);

// The label: a blank (or a minus sign), the digits and "%".
QString MoonLabel(int percent);

}  // namespace ui
