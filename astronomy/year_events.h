#pragma once
// The year's lunar and seasonal events on the per-day records, then the day
// ratings and moon ages.

#include "astronomy/engine_state.h"
#include "astronomy/year_model.h"

namespace astro {

// Marks every perigee, apogee, equinox, solstice, declination extreme and
// phase of the year sel.CalYear on year.YearDays (which the caller has
// re-created empty, with YearStartJD and YearLength set), sets YearEndJD and
// ends with RateDays.
void YearEvents(EngineState& s, const LocationState& loc, const Selection& sel, YearModel& year);

}  // namespace astro
