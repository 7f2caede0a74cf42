#pragma once
// The calendar states the window and database benchmarks start from: a
// first start's settings, and a year set up at New York.

#include <QString>
#include <QTimeZone>

#include "core/calendar_state.h"
#include "core/location.h"
#include "core/month_model.h"
#include "core/settings.h"

namespace benchsupport {

// A first start's settings: every key missing.
class EmptyStore : public core::SettingsStore {
  public:
    QString Read(const QString&, const QString& defaultText) override { return defaultText; }
    void Write(const QString&, const QString&) override {}
    void DeleteSection() override {}
};

// The state of a first start, at the default location.
inline void LoadFirstStart(core::CalendarState& state) {
    EmptyStore store;
    core::LoadSettings(store, state.settings, state.location);
    state.current.CurLoc = state.settings.DefLoc;
}

// New York under the system zone's daylight days, with January of the year
// set up and the hour bar at noon, as a year database is filled.
inline void SetUpNewYorkYear(core::CalendarState& cal, int year) {
    cal.settings.Locations.LocName[1] = "New York, NY";
    cal.settings.Locations.LocLong[1] = 74.01;
    cal.settings.Locations.LocLat[1] = 40.71;
    cal.settings.Locations.LocTZ[1] = 5;
    cal.startup.SystemZone = QTimeZone("America/New_York");
    core::ApplyLocationState(cal);
    cal.selection.CalYear = static_cast<int16_t>(year);
    cal.selection.HourBarUT = 0.5 + cal.location.ZoneDays;
    cal.selection.CalMonth = 1;
    core::SetupMonth(cal);
}

}  // namespace benchsupport
