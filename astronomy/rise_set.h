#pragma once
// Rise, upper transit and set of a body on one local day.

#include <span>

#include "astronomy/engine_state.h"

namespace astro {

// The AstroInput slots RiseTransitSet reads; AstroJD holds the Julian Day of
// 0 h of the date.
namespace RiseTransitSetInput {
inline constexpr int kLongitude = 1;  // observer, degrees, west positive
inline constexpr int kLatitude = 2;   // observer, degrees, north positive
// The body's apparent place at 0 h TD of the day before, the day and the day
// after, radians.
inline constexpr int kRightAscensionDayBefore = 3;
inline constexpr int kDeclinationDayBefore = 4;
inline constexpr int kRightAscensionDay = 5;
inline constexpr int kDeclinationDay = 6;
inline constexpr int kRightAscensionDayAfter = 7;
inline constexpr int kDeclinationDayAfter = 8;
inline constexpr int kRiseAltitude = 9;       // h0, the centre's altitude at rise and set, radians
inline constexpr int kHoursToUniversal = 10;  // hours from local clock time to universal time
}  // namespace RiseTransitSetInput

// The AstroResult slots RiseTransitSet writes; it leaves the others.
namespace RiseTransitSetResult {
// Hours after 0 h UT of the date, not reduced to a day.
inline constexpr int kTransit = 1;
inline constexpr int kRise = 2;
inline constexpr int kSet = 3;
// Radians, azimuths from the north; 1 when the event is not inside the local
// day.
inline constexpr int kTransitAltitude = 4;
inline constexpr int kRiseAzimuth = 5;
inline constexpr int kSetAzimuth = 6;
// 0 when the event falls inside the local day, 2 when not.
inline constexpr int kTransitFlag = 10;
inline constexpr int kRiseFlag = 11;
inline constexpr int kSetFlag = 12;
}  // namespace RiseTransitSetResult

// From the body's apparent places at 0 h TD of the day before, the day and
// the day after, finds the upper transit and the crossings of altitude h0.
// A day has a rise (set) when the body's centre, its place interpolated from
// the three, crosses h0 upwards (downwards) inside the local day; on a day
// with two of a kind the first is given.
//
// Reads the input slots and AstroJD; writes the result slots (the altitude
// and azimuths each with the body's place interpolated to the event's own
// instant) and RiseSetFlag: 0 crosses h0 in the local day, 1 above h0 all the
// local day, -1 below h0 all the local day. Where an event is not inside the
// day its hours are what the search settled on (as a rule the event of a
// neighbouring day); without crossings rise and set hold the first estimates
// (one instant, the first transit estimate or half a day from it).
void RiseTransitSet(EngineState& s);

// What RiseTransitSet finds before it reads h0, for the searches of one body's
// day at several altitudes (the Sun's horizon and twilight rows): the inputs
// in radians, the right ascensions made continuous, and the transit.
struct RiseTransitDay {
    double lon, sinPhi, cosPhi;  // longitude (west positive), latitude
    double a1, a2, a3, d1, d2, d3;
    double dz;      // the local day's start, days after 0 h UT
    double deltaT;  // seconds
    double theta0;  // mean sidereal time at 0 h UT
    double sinD2, cosD2;
    double firstTransit, transit;  // first estimate and refined, days after 0 h UT
    bool transitInDay;
    double transitAlt;  // 1 when the transit is not inside the day
    // sin(altitude) - sin(h0) and cos H0 at an instant, less what h0 adds:
    // sin phi sin delta, cos phi cos delta cos H and cos phi cos delta.
    struct Place {
        double sinPhiSinDelta, cosTerm, cosPhiCosDelta;
    };
    Place first{}, last{};   // at the local day's start and end
    bool turnInDay = false;  // the declination's turning point inside the day
    Place turn{};
};

// Reads AstroJD and AstroInput as RiseTransitSet does, all but the rise
// altitude.
RiseTransitDay PrepareRiseTransitDay(EngineState& s);

// RiseTransitSet of the prepared day for the altitude h0 (radians): the same
// result slots and RiseSetFlag.
void RiseTransitSetAt(EngineState& s, const RiseTransitDay& day, double h0);

// Fills AstroJD and AstroInput for RiseTransitSet on the local date whose
// 0 h is d, at the current location: the body's right ascensions and
// declinations at 0 h of the day before, the day and the day after (radians)
// and its altitude h0 at rise and set (radians).
void SetRiseTransitInput(EngineState& s, const LocationState& loc, double d,
                         std::span<const double, 3> alpha, std::span<const double, 3> delta,
                         double h0);

}  // namespace astro
