// Speed of the Sun's day: one date's SunDayFigures (three apparent places,
// four rise-and-set searches, two texts) at New York, the dates spread over
// the calendar's years 1900-2500.
#include <benchmark/benchmark.h>

#include <vector>

#include "astronomy/engine_state.h"
#include "astronomy/sun.h"
#include "astronomy/sun_day.h"
#include "bench/bench_support.h"

namespace {

using benchsupport::Dates;
using benchsupport::NewYork;

void BM_SunDayFigures(benchmark::State& state) {
    const std::vector<double> dates = Dates();
    const astro::LocationState loc = NewYork();
    astro::EngineState s;
    size_t i = 0;
    for (auto _ : state) {
        astro::SunDayFigures(s, loc, dates[i]);
        benchmark::DoNotOptimize(s.SunTimes);
        benchmark::DoNotOptimize(s.DayLength);
        if (++i == dates.size()) i = 0;
    }
}
BENCHMARK(BM_SunDayFigures);

void BM_SunApparentPosition(benchmark::State& state) {
    const std::vector<double> dates = Dates();
    astro::EngineState s;
    size_t i = 0;
    for (auto _ : state) {
        astro::SunApparentPosition(s, dates[i]);
        benchmark::DoNotOptimize(s.AstroResult);
        if (++i == dates.size()) i = 0;
    }
}
BENCHMARK(BM_SunApparentPosition);

}  // namespace
