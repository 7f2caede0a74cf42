#pragma once
// The info panel of the main window: the texts and colours of its labels for
// the selected day, and the tooltips of the panel, the status bar's location
// panel and the moon picture. Everything is decided from the day figures the
// engine left, so tests call these without a window.

#include <cstdint>
#include <string>

#include "astronomy/engine_state.h"

namespace ui {

struct LabelView {
    std::string text;
    uint32_t colorBgr = 0x000000;  // text colour, &HBBGGRR
};

// The panel's labels, by their index in the main window's label array.
struct InfoPanelView {
    LabelView dayLength;           // 7
    LabelView sunrise, sunset;     // 14, 16
    LabelView moonLine;            // 32: "Moon is Up" / "Moon has Set"
    LabelView major1, major2;      // 0, 2
    LabelView minor1, minor2;      // 4, 5
    std::string moonLeftCaption;   // 18: the earlier of the day's moon events
    std::string moonLeftTime;      // 19
    std::string moonRightCaption;  // 21: the later one
    std::string moonRightTime;     // 22
};

// The text of a minor period that does not fall on the day.
inline constexpr char kNoMinor[] = "*******";

// The panel for the figures that SunDayFigures and MoonDayFigures left in s.
// A sunrise or sunset, moonrise or moonset that does not fall on the day
// shows kNotOnTheDay; the day length stays the figures' own (0:00 or 24:00
// on a day the Sun does not rise or set).
InfoPanelView InfoPanelFor(const astro::EngineState& s, const astro::LocationState& loc);

// Whether a period centred at hours is shown yellow: within one hour
// (inclusive) of sunrise, sunset or the Sun's transit, as plain differences
// of local hours.
bool NearSunEvent(const astro::SunTimesTable& sun, double hours);

// The tooltip of the info-panel label with the given index, from the current
// figures: the majors' and minors' ranges, the day length's and the Sun's.
// The moon-event times (19, 22) have none, so no other day's time is ever
// offered as this day's. Empty for a label without a computed tooltip.
std::string InfoPanelTooltip(int label, const astro::EngineState& s,
                             const astro::LocationState& loc);

// The status bar's tooltip at the pointer's x (twips from the bar's left):
// the location text over the location panel, else empty.
std::string StatusBarTooltip(double xTwips, const std::string& locationText);

// The moon picture's tooltip under the parallactic option.
std::string MoonPictureTooltip(bool parallacticAngle);

}  // namespace ui
