#pragma once
// The current location: the slot CurLoc made current for the engine and the
// windows, with its time zone, daylight-saving offset and summary text.

#include <QString>

#include "core/calendar_state.h"

namespace core {

// The main window's half of applying a location: the daylight-saving menu
// checks, the hour label, the status bar, the location menus, the option
// checks and the phase legend. The main window implements it; it runs after
// the state half on every ApplyLocation.
class LocationDisplay {
  public:
    virtual ~LocationDisplay() = default;
    virtual void ShowLocation(const CalendarState& state) = 0;
};

// The state half: CurLong, CurLat, CurLocName, HemiSphere, SouthernHemisphere,
// ZoneHours, ZoneDays, DstDays, AMPM and LocationText from slot CurLoc,
// DstChoice and the shown year's daylight shift (month.DstBiasMinutes).
void ApplyLocationState(CalendarState& state);

// ApplyLocationState, then the window half when a display is given.
void ApplyLocation(CalendarState& state, LocationDisplay* display);

// The caption of location slot i (1..10) in the two location menus:
// "# 1 Alexandria, LA", with "  [Def]" after the default slot's.
QString LocationMenuCaption(const Settings& settings, int slot);

}  // namespace core
