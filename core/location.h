#pragma once
// The current location: the slot CurLoc made current for the engine and the
// windows, with its time zone, daylight-saving offset and summary text.

#include <QString>

#include "core/calendar_state.h"

namespace core {

// The state half of applying a location: CurLong, CurLat, CurLocName,
// HemiSphere, SouthernHemisphere, ZoneHours, ZoneDays, DstDays, AMPM and
// LocationText from slot CurLoc, DstChoice and the shown year's daylight
// shift (month.DstBiasMinutes). The main window's ApplyLocation runs it, then
// shows the location in its menus, hour label, status bar and phase legend.
void ApplyLocationState(CalendarState& state);

// The caption of location slot i (1..10) in the two location menus:
// "# 1 Alexandria, LA", with "  [Def]" after the default slot's.
QString LocationMenuCaption(const Settings& settings, int slot);

}  // namespace core
