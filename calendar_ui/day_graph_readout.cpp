/*
 * Turns a pointer place on the timeline into texts, sky positions and two small pictures.
 * ReadPointer is the way in: it gets the tooltip from StripTooltip, converts x to an hour and,
 * where the range and the daylight choice allow, has PositionsAt compute the Sun and the Moon. The
 * PointerReadout it returns is all that PaintElevation and PaintAzimuth draw from; they compute no
 * positions themselves. The engine state is shared, and each PositionsAt call overwrites the
 * angles it left there before. Lengths stay in twips until Px converts them for drawing.
 */
#include "calendar_ui/day_graph_readout.h"

#include <cmath>

#include "astronomy/clock_text.h"
#include "astronomy/moon.h"
#include "astronomy/sun.h"
#include "astronomy/toolkit.h"
#include "astronomy/transforms.h"
#include "calendar_ui/platform/colors.h"
#include "calendar_ui/platform/twips.h"
#include "core/text_forms.h"

namespace ui {
namespace {

constexpr uint32_t kBgrPictureBack = 0xE0E0E0;
constexpr double kDiscRadius = 50;  // twips

// An event's own clock time, as the info panel and the day details show it:
// the strip's bands end at the exact instants, and only the bars stand a
// little right of theirs.
QString EventTime(const astro::LocationState& loc, double hours) {
    return core::QtTimeText(loc, astro::TimeMode::kTimeOfDay, hours);
}

// The closing blank separates the name from the time that StripTooltip appends. Night and daylight
// yield an empty string, and StripTooltip returns for both before it asks for a name.
QString TwilightName(SkyBand band) {
    switch (band) {
        case SkyBand::Astronomical:
            return " Astronomical Twilight ";
        case SkyBand::Nautical:
            return " Nautical Twilight ";
        case SkyBand::Civil:
            return " Civil Twilight ";
        default:
            return {};
    }
}

// Whole degrees, halves to even; the int has no negative zero.
int WholeDegrees(double radians) {
    return static_cast<int>(astro::RoundHalfEven(radians * astro::RadToDeg));
}

QString DegreesText(int degrees) {
    return (degrees >= 0 ? " " : "") + QString::number(degrees) + QChar(0x00B0);
}

double Px(double twips) {
    return TwipsToPixelsF(twips);
}

// A disc of the fill colour inside a one-pixel black outline.
void Disc(PictureSurface& p, double xTwips, double yTwips, uint32_t fillBgr) {
    const double cx = Px(xTwips), cy = Px(yTwips), r = Px(kDiscRadius);
    const QColor fill = BgrColor(fillBgr);
    p.SetFillColor(fill);
    const int x0 = static_cast<int>(std::floor(cx - r)), x1 = static_cast<int>(std::ceil(cx + r));
    const int y0 = static_cast<int>(std::floor(cy - r)), y1 = static_cast<int>(std::ceil(cy + r));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (std::hypot(x - cx, y - cy) < r) p.SetPixel(x, y, fill);
    // Drawn after the fill so that the outline lies over the filled pixels at the rim.
    p.Circle({cx, cy}, r, BgrColor(kBgrBlack));
}

}  // namespace

// The inverse of TimelineOffset plus the left margin: x = 248 gives 0. The result is not clamped,
// so the left margin gives negative hours and the right margin more than 24; StripTooltip relies
// on that.
double PointerHours(double xTwips) {
    return (xTwips - kTimelineX0) / kTimelineSpan * 24;
}

bool PointerInRange(double xTwips) {
    return kTimelineX0 < xTwips && xTwips < kTimelineWidth - kTimelineX0;
}

QString StripTooltip(const DayGraphTimes& t, const astro::LocationState& loc, double xTwips,
                     double yTwips) {
    if (yTwips <= kStripPointerTop) return {};
    const double h = PointerHours(xTwips);
    const std::vector<SkyRun> runs = SkyRuns(t);
    // Left of the axis the first run, right of it the last, as the strip
    // draws them.
    const SkyRun* run = &runs.back();
    // The runs are in order and cover 0 to 24 without gaps, so the first one ending after h holds
    // it, and an h exactly on a boundary belongs to the later run. Negative hours match the first
    // run; from 24 on nothing matches and the last run stays. SkyRuns returns at least one run,
    // which back() needs.
    for (const SkyRun& r : runs) {
        if (h < r.toHours) {
            run = &r;
            break;
        }
    }
    const auto rowBegin = [&](int k) {
        return EventTime(loc, t.sun[static_cast<size_t>(k)].begin);
    };
    const auto rowEnd = [&](int k) { return EventTime(loc, t.sun[static_cast<size_t>(k)].end); };
    if (run->band == SkyBand::Night) return " Night ";
    if (run->band == SkyBand::Daylight) {
        QString text;
        if (run->risingRow == 0) text = " Sunrise " + rowBegin(0);
        // A run with both events reads " Sunrise ..., Sunset ...". When the Sun is up at midnight,
        // the day's first run may have only a sunset and its last only a sunrise.
        if (run->settingRow == 0) text += (text.isEmpty() ? " Sunset " : ", Sunset ") + rowEnd(0);
        return text.isEmpty() ? QStringLiteral(" Daylight ") : text;
    }
    const QString name = TwilightName(run->band);
    // Both hold only for a twilight that is the day's deepest Sun height reached: a civil run from
    // 10 to 14 h shows its beginning before 12 h and its end from 12 h on.
    const bool begins = run->risingRow >= 0, ends = run->settingRow >= 0;
    // A twilight that begins and ends on the day without the Sun reaching the
    // next altitude shows its beginning in the run's first half.
    if (begins && (!ends || h < (run->fromHours + run->toHours) / 2))
        return name + rowBegin(run->risingRow);
    if (ends) return name + rowEnd(run->settingRow);
    return name;
}

SkyPositions PositionsAt(astro::EngineState& s, const astro::LocationState& loc, double jdLocal) {
    // Both offsets are added to go from clock time to universal time. With ZoneDays 5/24 and
    // DstDays -1/24, 12 h local is 16 h universal, while jdZone, which removes only the daylight
    // shift, is 11 h.
    const double ut = jdLocal + loc.ZoneDays + loc.DstDays;
    const double jdZone = jdLocal + loc.DstDays;
    SkyPositions p;
    const astro::SunPlace sun = astro::SunApparentPlace(s, ut);
    const astro::HorizontalPlace sunSky =
        astro::HorizontalPlaceAt(s, loc, jdZone, sun.alpha, sun.delta);
    p.sunAzimuth = sunSky.azimuth;
    p.sunAltitude = sunSky.altitude;
    // The direction alone: the distance does not move the geocentric place.
    const astro::MoonPlace moon = astro::MoonApparentPlace(s, ut, false);
    const astro::HorizontalPlace moonSky =
        astro::HorizontalPlaceAt(s, loc, jdZone, moon.alpha, moon.delta);
    p.moonAzimuth = moonSky.azimuth;
    p.moonAltitude = moonSky.altitude;
    // First index 1 is the Sun and 2 the Moon; second index 1 is the azimuth and 2 the altitude,
    // in radians.
    s.AzAlt[1][1] = p.sunAzimuth;
    s.AzAlt[1][2] = p.sunAltitude;
    s.AzAlt[2][1] = p.moonAzimuth;
    s.AzAlt[2][2] = p.moonAltitude;
    return p;
}

QString AltitudeText(double radians) {
    return DegreesText(WholeDegrees(radians));
}

QString AzimuthText(double radians) {
    const int d = WholeDegrees(radians);
    // Rounding can reach a full circle although the angle is below it: 359.7 degrees becomes 360
    // and is shown as 0.
    return DegreesText(d == 360 ? 0 : d);
}

PointerReadout ReadPointer(astro::EngineState& s, const astro::LocationState& loc,
                           const DayGraphTimes& t, double selJD, double xTwips, double yTwips) {
    PointerReadout r;
    // Set before the range test because the strip's outer bands reach into the margins, where
    // there is a tooltip but no time.
    r.tooltip = StripTooltip(t, loc, xTwips, yTwips);
    r.inRange = PointerInRange(xTwips);
    if (!r.inRange) return r;
    const double hours = PointerHours(xTwips);
    r.time = core::QtTimeText(loc, astro::TimeMode::kTimeOfDay, hours);
    r.positions = loc.DstChoice == 0 || loc.DstChoice == 1;
    if (!r.positions) return r;
    r.at = PositionsAt(s, loc, selJD + hours / 24);
    r.sunElevation = AltitudeText(r.at.sunAltitude);
    r.moonElevation = AltitudeText(r.at.moonAltitude);
    r.sunAzimuth = AzimuthText(r.at.sunAzimuth);
    r.moonAzimuth = AzimuthText(r.at.moonAzimuth);
    return r;
}

// A readout without positions clears the old bars, so a caller that wants the picture to stay must
// test inRange first.
void PaintElevation(PictureSurface& picEL, const PointerReadout& r) {
    picEL.SetBackColor(BgrColor(kBgrPictureBack));
    picEL.Cls();
    const double sh = PixelsToTwips(picEL.Height()), sw = PixelsToTwips(picEL.Width());
    const QColor black = BgrColor(kBgrBlack);
    for (int i = 1; i <= 9; ++i) {
        const double y = i * sh / 9;
        picEL.Line({Px(1), Px(y)}, {Px(50), Px(y)}, black);
        picEL.Line({Px(sw - 70), Px(y)}, {Px(sw), Px(y)}, black);
    }
    if (!r.positions) return;
    const double eh = kElevationOuterHeight;
    auto bar = [&](double altitude, double x1, double x2, uint32_t bgr) {
        if (altitude < 0) return;
        // The y axis points down, so the bar's top is subtracted from the bottom: 30 degrees is a
        // third of HalfPi and puts the top at 1500 - 500 = 1000 twips.
        picEL.FilledBox({Px(x1), Px(eh)}, {Px(x2), Px(eh - eh * altitude / astro::HalfPi)},
                        BgrColor(bgr));
    };
    bar(r.at.sunAltitude, 75, 225, kBgrYellow);
    bar(r.at.moonAltitude, 475, 625, kBgrWhite);
}

void PaintAzimuth(PictureSurface& picAZ, const PointerReadout& r) {
    picAZ.SetBackColor(BgrColor(kBgrPictureBack));
    picAZ.Cls();
    const double aw = PixelsToTwips(picAZ.Width()), aih = PixelsToTwips(picAZ.Height());
    const double ah = kAzimuthOuterHeight;
    const QColor black = BgrColor(kBgrBlack);
    for (const double x : {aw / 2, aw / 4, aw / 4 + aw / 2}) {
        picAZ.Line({Px(x), Px(1)}, {Px(x), Px(50)}, black);
        picAZ.Line({Px(x), Px(ah - 70)}, {Px(x), Px(ah)}, black);
    }
    if (!r.positions) return;
    // The full circle spans the width from north at the left edge, so a Sun due south, at pi,
    // stands in the middle.
    Disc(picAZ, r.at.sunAzimuth / astro::TwoPi * aw, 100, kBgrYellow);
    Disc(picAZ, r.at.moonAzimuth / astro::TwoPi * aw, aih - 120, kBgrWhite);
}

}  // namespace ui
