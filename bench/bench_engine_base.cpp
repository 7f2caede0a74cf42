// Speed of the engine's base: nutation and the horizontal position.
#include <benchmark/benchmark.h>

#include "astronomy/engine_state.h"
#include "astronomy/nutation.h"
#include "astronomy/transforms.h"

// Moves the instant 7.3 days per iteration, so successive calls work on different arguments, and
// starts over after about 30000 steps to stay within a fixed span of dates.
static void BM_Nutation(benchmark::State& state) {
    astro::EngineState s;
    double jd = 2415020.5;
    for (auto _ : state) {
        astro::Nutation(s, jd);
        benchmark::DoNotOptimize(s.NutLon);
        jd += 7.3;
        if (jd > 2634166.5) jd = 2415020.5;
    }
}
BENCHMARK(BM_Nutation);

static void BM_HorizontalPosition(benchmark::State& state) {
    astro::EngineState s;
    astro::LocationState loc;
    loc.ZoneDays = 5.0 / 24;
    double jd = 2446896.0979166664;
    for (auto _ : state) {
        // Right ascension and declination are in radians, latitude and longitude in degrees.
        // Storing them is part of the timed loop.
        s.AstroInput[1] = 6.061865995220404;
        s.AstroInput[2] = -0.1172842349606625;
        s.AstroInput[3] = 38.921388888888885;
        s.AstroInput[4] = 77.06555555555555;
        s.AstroJD = jd;
        astro::HorizontalPosition(s, loc);
        benchmark::DoNotOptimize(s.AstroResult[1]);
        // A step of 0.37 days, nearly nine hours, turns the hour angle widely between calls.
        jd += 0.37;
    }
}
BENCHMARK(BM_HorizontalPosition);
