// Speed of the Moon's day: one date's MoonDayFigures (three places for the
// rise and set search, one full place at the hour bar, the horizontal place
// and the parallactic angle), alone and after the same date's SunDayFigures,
// as the calendar computes a selected day. New York, hour bar at noon, the
// dates spread over the calendar's years 1900-2500.
#include <benchmark/benchmark.h>

#include <vector>

#include "astronomy/engine_state.h"
#include "astronomy/moon.h"
#include "astronomy/moon_day.h"
#include "astronomy/sun_day.h"
#include "bench/bench_support.h"

namespace {

using benchsupport::Dates;
using benchsupport::NewYork;

// The hour bar at noon, as the day fraction the engine reads.
double NoonBar(const astro::LocationState& loc) {
    return 720.0 / 1440 + loc.ZoneDays;
}

void BM_MoonPosition(benchmark::State& state) {
    const std::vector<double> dates = Dates();
    astro::EngineState s;
    size_t i = 0;
    for (auto _ : state) {
        astro::MoonPosition(s, dates[i]);
        benchmark::DoNotOptimize(s.AstroResult);
        if (++i == dates.size()) i = 0;
    }
}
BENCHMARK(BM_MoonPosition);

void BM_MoonDayFigures(benchmark::State& state) {
    const std::vector<double> dates = Dates();
    const astro::LocationState loc = NewYork();
    const double hourBarUT = NoonBar(loc);
    astro::EngineState s;
    size_t i = 0;
    for (auto _ : state) {
        astro::MoonDayFigures(s, loc, hourBarUT, dates[i]);
        benchmark::DoNotOptimize(s.MoonEvents);
        benchmark::DoNotOptimize(s.MoonIllumPercent);
        if (++i == dates.size()) i = 0;
    }
}
BENCHMARK(BM_MoonDayFigures);

void BM_SunAndMoonDayFigures(benchmark::State& state) {
    const std::vector<double> dates = Dates();
    const astro::LocationState loc = NewYork();
    const double hourBarUT = NoonBar(loc);
    astro::EngineState s;
    size_t i = 0;
    for (auto _ : state) {
        astro::SunDayFigures(s, loc, dates[i]);
        astro::MoonDayFigures(s, loc, hourBarUT, dates[i]);
        benchmark::DoNotOptimize(s.SunTimes);
        benchmark::DoNotOptimize(s.MoonEvents);
        if (++i == dates.size()) i = 0;
    }
}
BENCHMARK(BM_SunAndMoonDayFigures);

}  // namespace
