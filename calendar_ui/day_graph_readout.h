#pragma once
// The day graph's pointer readout: the time under the pointer on the
// timeline, the tooltip that names the sky's band under it, and where the
// Sun and the Moon stand at that instant of the day, drawn as two elevation
// bars and two azimuth discs. Plain functions over the engine and the
// timeline's times; the window applies what they return.
//
// Positions are twips inside a picture's drawing area; angles radians.

#include <QString>

#include "astronomy/engine_state.h"
#include "calendar_ui/day_graph_timeline.h"
#include "calendar_ui/platform/picture_surface.h"

namespace ui {

// The outer heights of the elevation and azimuth pictures, border included:
// the bars and the lower disc are placed from them.
inline constexpr double kElevationOuterHeight = 1500;
inline constexpr double kAzimuthOuterHeight = 450;

// Local hours under a pointer at x twips on the timeline.
double PointerHours(double xTwips);
// Whether the pointer lies over the axis's 24 hours, strictly between its two
// ends (248 < x < 7252).
bool PointerInRange(double xTwips);

// The tooltip over the sky strip (pointer below kStripPointerTop): the band's
// name with the time its twilight begins (a morning run) or ends (an evening
// run), or the day's sunrise and sunset over daylight; empty above the strip.
// A twilight that neither begins nor ends on the day shows its name alone,
// daylight without a sunrise or sunset " Daylight ". The times are the
// events' own clock times, as the info panel and the day details write them,
// not those of the bars' shifted places.
QString StripTooltip(const DayGraphTimes& t, const astro::LocationState& loc, double xTwips,
                     double yTwips);

// Azimuths (from north through east, [0, 2 pi)) and altitudes of the Sun and
// the Moon.
struct SkyPositions {
    double sunAzimuth = 0, sunAltitude = 0;
    double moonAzimuth = 0, moonAltitude = 0;
};

// The positions at jdLocal, a local date and clock time as a Julian Day: the
// Sun's and the Moon's apparent places of that instant in universal time,
// seen from the current location. Leaves them in s.AzAlt.
SkyPositions PositionsAt(astro::EngineState& s, const astro::LocationState& loc, double jdLocal);

// An altitude in whole degrees (halves to even), a blank before it when not
// negative, then the degree sign; never "-0".
QString AltitudeText(double radians);
// An azimuth the same way, 360 shown as 0.
QString AzimuthText(double radians);

// What one pointer position shows.
struct PointerReadout {
    bool inRange = false;    // false: the time label empties and the pictures stay
    QString time;            // the pointer's time
    bool positions = false;  // the Sun and the Moon were computed (daylight choice 0 or 1)
    SkyPositions at;
    QString sunAzimuth, moonAzimuth, sunElevation, moonElevation;
    QString tooltip;  // the timeline's tooltip
};

// The readout at (x, y) twips on the timeline of the day whose 0 h is selJD.
// Computes the positions only over the axis's 24 hours and under daylight or
// standard time.
PointerReadout ReadPointer(astro::EngineState& s, const astro::LocationState& loc,
                           const DayGraphTimes& t, double selJD, double xTwips, double yTwips);

// The elevation picture: nine tick pairs, every 10 degrees, and each body's
// bar rising from the bottom while it is above the horizon (the Sun's at
// x 75..225, the Moon's at 475..625, 90 degrees at the top). Without
// positions only the ticks.
void PaintElevation(PictureSurface& picEL, const PointerReadout& r);
// The azimuth strip: ticks at 90, 180 and 270 degrees and each body's disc at
// its azimuth across the width, the Sun's in the upper and the Moon's in the
// lower part.
void PaintAzimuth(PictureSurface& picAZ, const PointerReadout& r);

}  // namespace ui
