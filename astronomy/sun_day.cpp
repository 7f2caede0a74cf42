#include "astronomy/sun_day.h"

#include <array>

#include "astronomy/clock_text.h"
#include "astronomy/rise_set.h"
#include "astronomy/sun.h"
#include "astronomy/time_scales.h"
#include "astronomy/toolkit.h"

namespace astro {

namespace {

// Altitude of the Sun's centre at sunrise and sunset, -0.833333 degrees; the
// twilight rows k = 1, 2, 3 (civil, nautical, astronomical) use -6k degrees.
constexpr double kSunriseAltitude = -0.014544404615521891;  // radians

}  // namespace

void SunRiseSetTwilight(EngineState& s, const LocationState& loc, double jd) {
    const double d = MidnightJD(s, jd);

    // Apparent places at 0 h TD of the day before, the day and the day after,
    // computed together (one nutation for each instant).
    std::array<double, 3> alpha, delta;
    SunApparentPositionsOfDays(s, d, alpha, delta);

    const double toLocalHours = 24 * (loc.ZoneDays + loc.DstDays);
    // The four rows search one day's places for four altitudes; what does
    // not depend on the altitude, the transit among it, is found once.
    SetRiseTransitInput(s, loc, d, alpha, delta, kSunriseAltitude);
    const RiseTransitDay day = PrepareRiseTransitDay(s);
    for (int k = 0; k < 4; ++k) {
        const double h0 = k == 0 ? kSunriseAltitude : -6 * k * DegToRad;
        s.AstroInput[RiseTransitSetInput::kRiseAltitude] = h0;
        RiseTransitSetAt(s, day, h0);

        // Whatever event the search settled on is stored, also one just
        // outside the local day; the status and in-day flags say which.
        namespace out = RiseTransitSetResult;
        s.SunTimes[k][1] = Modulo(s.AstroResult[out::kRise] - toLocalHours, 24);
        s.SunTimes[k][2] = Modulo(s.AstroResult[out::kTransit] - toLocalHours, 24);
        s.SunTimes[k][3] = Modulo(s.AstroResult[out::kSet] - toLocalHours, 24);
        s.SunTimesStatus[k] = s.RiseSetFlag;
        s.SunTimesInDay[k][1] = static_cast<int16_t>(s.AstroResult[out::kRiseFlag]);
        s.SunTimesInDay[k][2] = static_cast<int16_t>(s.AstroResult[out::kTransitFlag]);
        s.SunTimesInDay[k][3] = static_cast<int16_t>(s.AstroResult[out::kSetFlag]);
        if (k == 0) {
            s.SunTimes[0][4] = s.AstroResult[out::kRiseAzimuth];
            s.SunTimes[0][5] = s.AstroResult[out::kTransitAltitude];
            s.SunTimes[0][6] = s.AstroResult[out::kSetAzimuth];
        }
    }
}

void SunDayFigures(EngineState& s, const LocationState& loc, double jd) {
    SunRiseSetTwilight(s, loc, jd);
    s.SunriseText = TimeText(loc, TimeMode::kTimeOfDay, s.SunTimes[0][1]);
    s.SunsetText = TimeText(loc, TimeMode::kTimeOfDay, s.SunTimes[0][3]);

    // Hours of daylight: a sunset after local midnight falls earlier on the
    // clock than the sunrise and closes a day of more than the clock shows;
    // with no sunrise or sunset the Sun is up all day or not at all.
    switch (s.SunTimesStatus[0]) {
        case 1:
            s.DayLength = 24;
            break;
        case -1:
            s.DayLength = 0;
            break;
        default:
            s.DayLength = s.SunTimes[0][3] - s.SunTimes[0][1];
            if (s.DayLength < 0) s.DayLength += 24;
            break;
    }
}

}  // namespace astro
