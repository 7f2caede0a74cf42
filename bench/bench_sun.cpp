// Speed of the Sun's day: one date's SunDayFigures (three apparent places,
// four rise-and-set searches, two texts) at New York, the dates spread over
// the calendar's years 1900-2500.
#include <benchmark/benchmark.h>

#include <vector>

#include "astronomy/engine_state.h"
#include "astronomy/sun.h"
#include "astronomy/sun_day.h"

namespace {

constexpr double kFirstJd = 2415020.5;  // 1900 January 1, 0 h
constexpr double kLastJd = 2634166.5;   // 2500 January 1, 0 h

// 4096 local dates at 0 h, stepping an odd number of days so that the dates
// visit every season and the whole range.
std::vector<double> Dates() {
    std::vector<double> jd;
    const double step = 53;
    double d = kFirstJd;
    for (int i = 0; i < 4096; ++i) {
        jd.push_back(d);
        d += step;
        if (d > kLastJd) d -= kLastJd - kFirstJd;
    }
    return jd;
}

astro::LocationState NewYork() {
    astro::LocationState loc;
    loc.CurLong = 74.006;
    loc.CurLat = 40.7128;
    loc.ZoneHours = 5;
    loc.ZoneDays = 5.0 / 24;
    return loc;
}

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
