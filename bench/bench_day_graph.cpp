// Speed of the day graph: one full drawing of the timeline for a day, and one
// pointer readout (the Sun's and the Moon's positions at the pointer's
// instant, the labels and both position pictures), which runs on every
// movement of the pointer over the timeline.
#include <benchmark/benchmark.h>

#include "astronomy/moon_day.h"
#include "astronomy/sun_day.h"
#include "bench/bench_application.h"
#include "bench/bench_support.h"
#include "calendar_ui/day_graph.h"
#include "calendar_ui/platform/picture_box.h"

namespace {

// New York on 26 February 2003 (day 57) with the day's figures computed at
// noon, as the main window leaves them before the graph opens.
struct GraphDay {
    GraphDay() {
        benchsupport::EnsureApplication();
        state.location = benchsupport::NewYork();
        state.month.Year.YearLength = 366;
        state.month.Year.ResetDays();
        state.month.Year.YearDays[57].GraphicType = 3;
        state.month.Year.YearDays[57].Phase = 1;
        state.month.Year.YearDays[57].PhaseJD = kDay + 0.4;
        state.selection.GraphDOY = 57;
        state.selection.SelJD = kDay;
        state.selection.HourBarUT = 0.5 + state.location.ZoneDays;
        astro::SunDayFigures(state.engine, state.location, kDay);
        astro::MoonDayFigures(state.engine, state.location, state.selection.HourBarUT, kDay);
    }
    static constexpr double kDay = 2452696.5;  // 2003-02-26, 0 h
    core::CalendarState state;
};

}  // namespace

static void BM_DrawDayGraph(benchmark::State& st) {
    GraphDay day;
    ui::DayGraph graph(day.state);
    graph.Form_Load();
    for (auto _ : st) {
        graph.DrawTimes(day.state.selection.GraphDOY);
        benchmark::DoNotOptimize(graph.PicTi()->Surface().Image().constBits());
    }
}
BENCHMARK(BM_DrawDayGraph)->Unit(benchmark::kMicrosecond);

static void BM_DayGraphReadout(benchmark::State& st) {
    GraphDay day;
    ui::DayGraph graph(day.state);
    graph.Form_Load();
    graph.Form_Activate();
    // The pointer sweeps the axis a pixel (15 twips) at a time, over the strip.
    double x = 255;
    for (auto _ : st) {
        graph.PicTi_MouseMove(x, 1400);
        x = x >= 7240 ? 255 : x + 15;
        benchmark::DoNotOptimize(day.state.engine.AzAlt);
    }
}
BENCHMARK(BM_DayGraphReadout)->Unit(benchmark::kMicrosecond);
