#pragma once
// Rise, upper transit and set of a body on one local day.

#include <span>

#include "astronomy/engine_state.h"

namespace astro {

// From the body's apparent places at 0 h TD of the day before, the day and
// the day after, finds the upper transit and the crossings of altitude h0.
// A day has a rise (set) when the body's centre, its place interpolated from
// the three, crosses h0 upwards (downwards) inside the local day; on a day
// with two of a kind the first is given.
//
// In: AstroInput 1 longitude (degrees, west positive), 2 latitude (degrees),
// 3..8 alpha1, delta1, alpha2, delta2, alpha3, delta3 (radians), 9 h0
// (radians), 10 hours from local clock time to universal time; AstroJD the
// Julian Day of 0 h of the date.
// Out: AstroResult 1 transit, 2 rise, 3 set (hours after 0 h UT of the date,
// not reduced), 4 transit altitude, 5 rise azimuth, 6 set azimuth (radians,
// from the north; each with the body's place interpolated to the event's own
// instant; 1 when the event is not inside the local day), 10..12 the in-day flags of
// transit, rise, set (0 inside, 2 not); RiseSetFlag 0 crosses h0 in the local
// day, 1 above h0 all the local day, -1 below h0 all the local day. Where an
// event is not inside the day its hours are what the search settled on (as a
// rule the event of a neighbouring day); without crossings rise and set hold
// the first estimates (one instant, the first transit estimate or half a day
// from it).
void RiseTransitSet(EngineState& s);

// Fills AstroJD and AstroInput for RiseTransitSet on the local date whose
// 0 h is d, at the current location: the body's right ascensions and
// declinations at 0 h of the day before, the day and the day after (radians)
// and its altitude h0 at rise and set (radians).
void SetRiseTransitInput(EngineState& s, const LocationState& loc, double d,
                         std::span<const double, 3> alpha, std::span<const double, 3> delta,
                         double h0);

}  // namespace astro
