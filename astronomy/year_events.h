#pragma once
// The year's lunar and seasonal events on the per-day records, then the day
// ratings and moon ages.

#include "astronomy/engine_state.h"
#include "astronomy/year_model.h"

namespace astro {

// Marks every perigee, apogee, equinox, solstice, declination extreme and
// phase of the year calYear on year.YearDays (which the caller has
// re-created empty, with YearStartJD and YearLength set), sets YearEndJD and
// ends with RateDays. Each lunar series is walked lunation by lunation from
// the one before the year to the one after it, so that every event whose
// local civil instant (universal time less ZoneDays and DstDays) lies from
// 0 h on 1 January up to and including 0 h on 1 January of the next year is
// marked once, on the record of its local day: its code, its instant and,
// except for phases, its name appended to the day's text (perigee or apogee,
// then season, then declination extreme). SeasonJD is universal time less
// DstDays. The events just outside the year are handed to RateDays.
void YearEvents(EngineState& s, const LocationState& loc, int calYear, YearModel& year);

// The record that a lunar event at the local civil instant jdLocal marks:
// its day of the year Int(jdLocal - YearStartJD + 1) for instants from 0 h on
// 1 January up to and including 0 h on 1 January of the next year (which
// gives YearLength), else 0.
int YearEventDay(const YearModel& year, double jdLocal);

}  // namespace astro
