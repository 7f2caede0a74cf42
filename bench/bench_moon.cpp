// Speed of the Moon's day figures, one date per iteration, dates spread over
// 1900-2500, the hour bar at noon.
#include <benchmark/benchmark.h>

#include <cmath>

#include "astronomy/engine_state.h"
#include "astronomy/moon.h"
#include "astronomy/moon_day.h"

namespace {

constexpr double kFirstJd = 2415020.5;  // 1900-01-01
constexpr double kLastJd = 2634166.5;   // 2500-12-31
// A step that is no whole number of lunations or years, so the dates sample
// every phase and season.
constexpr double kStepDays = 367.0 + 0.37 * 29;

astro::LocationState NewYork() {
    astro::LocationState loc;
    loc.CurLat = 40.7128;
    loc.CurLong = 74.006;
    loc.ZoneHours = 5;
    loc.ZoneDays = 5.0 / 24;
    return loc;
}

double NextDate(double jd) {
    jd = std::floor(jd + kStepDays) + 0.5;
    return jd > kLastJd ? kFirstJd + (jd - kLastJd) : jd;
}

}  // namespace

static void BM_MoonPosition(benchmark::State& state) {
    astro::EngineState s;
    double jd = kFirstJd;
    for (auto _ : state) {
        astro::MoonPosition(s, jd);
        benchmark::DoNotOptimize(s.AstroResult);
        jd = NextDate(jd);
    }
}
BENCHMARK(BM_MoonPosition);

static void BM_MoonDayFigures(benchmark::State& state) {
    astro::EngineState s;
    const astro::LocationState loc = NewYork();
    astro::Selection sel;
    sel.HourBarUT = 0.5 + loc.ZoneDays;
    double jd = kFirstJd;
    for (auto _ : state) {
        astro::MoonDayFigures(s, loc, sel, jd);
        benchmark::DoNotOptimize(s.MoonIllumPercent);
        jd = NextDate(jd);
    }
}
BENCHMARK(BM_MoonDayFigures);
