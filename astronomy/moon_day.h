#pragma once
// The Moon's figures of one local day at the current location, and the
// solunar periods.

#include "astronomy/engine_state.h"

namespace astro {

// Moonrise, transit and moonset of the local date whose 0 h is jd, with their
// in-day flags, into s.MoonEvents.
void MoonRiseTransitSet(EngineState& s, const LocationState& loc, double jd);

// MoonRiseTransitSet, the major and minor periods with their texts, and at
// the hour-bar time sel.HourBarUT the illuminated percentage, waxing, azimuth,
// altitude and parallactic angle of the Moon.
void MoonDayFigures(EngineState& s, const LocationState& loc, const Selection& sel, double jd);

}  // namespace astro
