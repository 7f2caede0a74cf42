#include "astronomy/year_events.h"

#include <vector>

#include "astronomy/apsides.h"
#include "astronomy/declination.h"
#include "astronomy/delta_t.h"
#include "astronomy/phases.h"
#include "astronomy/ratings.h"
#include "astronomy/seasons.h"
#include "astronomy/toolkit.h"

namespace astro {

namespace {

constexpr const char* kApsisTexts[] = {"", " Moon at Perigee ", " Moon at Apogee "};
constexpr const char* kSeasonTexts[] = {"", " Spring Eqinox ", " Summer Solstice ",
                                        " Fall Equinox ", " Winter Solstice "};
constexpr const char* kDeclTexts[] = {"", " Moon at Max North Declination ",
                                      " Moon at Max South Declination "};

// The perigee, apogee and declination routines take the dynamical time of
// their series for universal time, and the seasons are dynamical time.
// Delta T, evaluated at the given value as the phases evaluate it at theirs,
// makes the instant universal.
double LessDeltaT(double jd) {
    return jd - DeltaT(jd) / 86400;
}

// Day number of a local instant, counted as YearDays counts its records
// (also before and after the year).
int LocalDay(const YearModel& year, double jdLocal) {
    return static_cast<int>(Int(jdLocal - year.YearStartJD + 1));
}

}  // namespace

int YearEventDay(const YearModel& year, double jdLocal) {
    if (jdLocal < year.YearStartJD || jdLocal > year.YearStartJD + year.YearLength - 1) return 0;
    const int d = LocalDay(year, jdLocal);
    return d <= year.YearLength ? d : 0;
}

void YearEvents(EngineState& s, const LocationState& loc, int calYear, YearModel& year) {
    year.YearEndJD = year.YearStartJD + year.YearLength - 2;
    const double yearEnd = year.YearEndJD + 1;  // 0 h on 1 January of the next year

    // Each series is walked lunation by lunation over the year and the days
    // just beyond it, so that every event of the year is met exactly once.
    // Events outside the year go to the ratings, whose patterns reach across
    // the year's edges (a perigee or declination extreme by a day, a phase by
    // four days, and the moon age back to the last new Moon before the year).
    std::vector<EdgeEvent> edges;
    edges.reserve(48);
    auto record = [&](double jdLocal) -> DayRecord* {
        const int d = YearEventDay(year, jdLocal);
        return d == 0 ? nullptr : &year.YearDays[static_cast<size_t>(d)];
    };

    // Int(ApsisCycles(jd)) selects the lunation whose perigee lies within
    // about 32 days before and 5 days after jd, its apogee 13.8 days later:
    // the lunation of 1 January holds the first event that can matter, the
    // one after that of 1 January of the next year the last.
    ApsisWalk apsides(Int(ApsisCycles(year.YearStartJD)));
    for (double k = Int(ApsisCycles(year.YearStartJD)); k <= Int(ApsisCycles(yearEnd)) + 1; ++k) {
        apsides.Next(s, loc);
        for (int16_t e = 1; e <= 2; ++e) {
            const double j = LessDeltaT(s.PerigeeApogee[static_cast<size_t>(e)]);
            if (DayRecord* r = record(j)) {
                r->ApsisType = e;
                r->ApsisJD = j;
                r->Text += kApsisTexts[e];
            } else {
                edges.push_back({LocalDay(year, j), 0, e, 0});
            }
        }
    }

    // The four seasons always fall inside the years 1900..2500. SeasonJD is
    // universal time less the daylight-saving offset; its local day also
    // takes off the zone.
    EquinoxesSolstices(s, calYear);
    namespace seasons = EquinoxesSolsticesResult;
    // The slot of each season code, 1 the March equinox to 4 the December
    // solstice.
    constexpr int kSeasonSlots[] = {0, seasons::kMarchEquinox, seasons::kJuneSolstice,
                                    seasons::kSeptemberEquinox, seasons::kDecemberSolstice};
    for (int16_t e = 1; e <= 4; ++e) {
        const double jde = s.AstroResult[kSeasonSlots[e]];
        const double seasonJD = LessDeltaT(jde) - loc.DstDays;
        const int d = LocalDay(year, seasonJD - loc.ZoneDays);
        if (d < 1 || d > year.YearLength) continue;
        DayRecord& r = year.YearDays[static_cast<size_t>(d)];
        r.Season = e;
        r.SeasonJD = seasonJD;
        r.Text += kSeasonTexts[e];
    }

    // Int(DeclinationCycles(jd)) selects the lunation whose northern extreme
    // lies within about 22 days before and 9 days after jd, its southern one
    // 13.7 days earlier: again from the lunation of 1 January to the one
    // after that of 1 January of the next year.
    DeclinationWalk declinations(Int(DeclinationCycles(year.YearStartJD)));
    for (double k = Int(DeclinationCycles(year.YearStartJD));
         k <= Int(DeclinationCycles(yearEnd)) + 1; ++k) {
        declinations.Next(s, loc);
        for (int16_t e = 1; e <= 2; ++e) {
            const double j = LessDeltaT(s.MaxDecl[static_cast<size_t>(e)]);
            if (DayRecord* r = record(j)) {
                r->DeclType = e;
                r->DeclJD = j;
                r->Text += kDeclTexts[e];
            } else {
                edges.push_back({LocalDay(year, j), 0, 0, e});
            }
        }
    }

    // PhaseLunation(jd) selects the lunation whose new Moon lies within
    // about 25 days before and 6 days after jd; the lunation before that of
    // 1 January holds the previous year's last new Moon when the year's
    // first comes after 1 January, and the lunation of 1 January of the next
    // year holds every phase that reaches into the year's last days.
    LunationPhaseWalk phases(PhaseLunation(year.YearStartJD) - 1);
    for (double k = PhaseLunation(year.YearStartJD) - 1; k <= PhaseLunation(yearEnd); ++k) {
        MoonPhasesOfLunation(s, loc, phases.Next());
        for (int16_t e = 1; e <= 4; ++e) {
            const double j = s.LunationPhaseJD[static_cast<size_t>(e)];
            if (DayRecord* r = record(j)) {
                r->Phase = e;
                r->PhaseJD = j;
            } else {
                edges.push_back({LocalDay(year, j), e, 0, 0});
            }
        }
    }

    RateDays(loc, year, edges);
}

}  // namespace astro
