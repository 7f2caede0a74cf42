// Speed of the year's events and ratings as the month set-up runs them: the
// records re-created empty, then YearEvents (which ends with RateDays).
#include <benchmark/benchmark.h>

#include "astronomy/year_events.h"
#include "tests/support/year_setup.h"

static void BM_YearEvents(benchmark::State& state) {
    astro::EngineState s;
    astro::LocationState loc;
    loc.ZoneDays = 5.0 / 24;
    loc.DstDays = -1.0 / 24;
    astro::YearModel model;
    int step = 0;
    for (auto _ : state) {
        // Years spread over 1900..2500 (97 is prime to the 601 years).
        const int year = 1900 + (step * 97) % 601;
        testsupport::SetUpYear(model, year);
        astro::YearEvents(s, loc, year, model);
        benchmark::DoNotOptimize(model.YearDays.data());
        ++step;
    }
}
BENCHMARK(BM_YearEvents)->Unit(benchmark::kMicrosecond);
