// Speed of the engine's base: nutation and the horizontal position.
#include <benchmark/benchmark.h>

#include "astronomy/engine_state.h"
#include "astronomy/nutation.h"
#include "astronomy/transforms.h"

static void BM_Nutation(benchmark::State& state) {
    astro::EngineState s;
    double jd = 2415020.5;
    for (auto _ : state) {
        astro::Nutation(s, jd);
        benchmark::DoNotOptimize(s.NutLon);
        jd += 7.3;
        // Dates run from 0 h on 1 January 1900 to 0 h on 1 January 2500, about 30,000 steps, then
        // start over.
        if (jd > 2634166.5) jd = 2415020.5;
    }
}
BENCHMARK(BM_Nutation);

// HorizontalPosition evaluates Nutation itself on each call, so this time includes that work.
static void BM_HorizontalPosition(benchmark::State& state) {
    astro::EngineState s;
    astro::LocationState loc;
    loc.CurLat = 38.921388888888885;
    loc.CurLong = 77.06555555555555;
    loc.ZoneDays = 5.0 / 24;
    // Zone time: adding ZoneDays gives 2446896.30625, 19:21 universal time on 10 April 1987.
    double jd = 2446896.0979166664;
    for (auto _ : state) {
        astro::SetHorizontalInput(s, loc, 6.061865995220404, -0.1172842349606625);
        s.AstroJD = jd;
        astro::HorizontalPosition(s, loc);
        benchmark::DoNotOptimize(s.AstroResult);
        // Turns the hour angle by about 134 degrees a pass.
        jd += 0.37;
    }
}
BENCHMARK(BM_HorizontalPosition);
