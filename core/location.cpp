/*
 * Copies one stored location into the live state and builds the summary line for it. Data runs
 * from settings.Locations, at slot CurLoc, into state.location, state.current and the HemiSphere
 * setting. The daylight offset is worked out from state.month, so the month model must already
 * hold the shown year. The menu caption reads the settings alone and leaves the state untouched.
 */
#include "core/location.h"

#include <cmath>

#include "core/daylight.h"
#include "core/text_forms.h"

namespace core {

void ApplyLocationState(CalendarState& state) {
    const StoredLocations& stored = state.settings.Locations;
    const int i = state.current.CurLoc;
    astro::LocationState& loc = state.location;

    loc.CurLong = stored.LocLong[i];
    // West is positive here, so a longitude of -30.5 gets the suffix E, and 0 counts as west.
    const QString longSuffix = loc.CurLong < 0 ? QStringLiteral(" E") : QStringLiteral(" W");
    QString text = QStringLiteral(" Long=") + FixedTwo(std::fabs(loc.CurLong), LeadingZero::kKeep) +
                   longSuffix;

    loc.CurLat = stored.LocLat[i];
    const bool south = loc.CurLat < 0;
    state.settings.HemiSphere = south ? QStringLiteral("South") : QStringLiteral("North");
    // South is -1 and north 0, so code reading this must test against zero, not for 1.
    loc.SouthernHemisphere = south ? -1 : 0;
    text += QStringLiteral(" Lat=") + FixedTwo(std::fabs(loc.CurLat), LeadingZero::kKeep) +
            (south ? QStringLiteral(" S") : QStringLiteral(" N"));

    loc.ZoneHours = stored.LocTZ[i];
    state.current.CurLocName = stored.LocName[i];
    text = state.current.CurLocName + u' ' + text;

    // Daylight time shifts every date of the shown year alike, by that
    // year's bias; an unknown choice leaves the offset and the clock as they
    // were.
    if (loc.DstChoice == 1) {
        loc.DstDays = DaylightShiftDays(state.month, DaylightRule::kStandardTime);
        state.current.TimeKind = QStringLiteral("STD");
        loc.AMPM = true;
    } else if (loc.DstChoice == 0) {
        loc.DstDays = DaylightShiftDays(state.month, DaylightRule::kDaylightTime);
        state.current.TimeKind = QStringLiteral("DST");
        loc.AMPM = true;
    } else {
        state.current.TimeKind.clear();
    }
    // ZoneHours counts hours west of Greenwich, so 6 gives 0.25 of a day.
    loc.ZoneDays = loc.ZoneHours / 24.0;

    text += QStringLiteral(" TimeZone=") + SignedWithBlank(loc.ZoneHours) + QStringLiteral(" ") +
            QStringLiteral(" Time=") + state.current.TimeKind + QStringLiteral(" Hemisphere=") +
            state.settings.HemiSphere + QStringLiteral("ern ");
    state.current.LocationText = text;
}

QString LocationMenuCaption(const Settings& settings, int slot) {
    QString caption =
        QStringLiteral("#") + SignedWithBlank(slot) + u' ' + settings.Locations.LocName[slot];
    if (settings.DefLoc == slot) caption += QStringLiteral("  [Def]");
    return caption;
}

}  // namespace core
