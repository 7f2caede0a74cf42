// Speed of the month refresh: two month set-ups with the year's events, the
// 37 day cells, the selected day's figures, the info panel and the moon
// picture, on an offscreen main window.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "bench/bench_application.h"
#include "bench/bench_calendar_support.h"

#include "calendar_ui/main_window.h"

namespace {

// 26 February 2003: the Moon is above the horizon at noon, so the refresh
// includes the turn of the moon picture (the default option is on).
class FixedClock : public ui::Clock {
  public:
    QDateTime Now() const override { return QDateTime(QDate(2003, 2, 26), QTime(10, 30)); }
};

}  // namespace

static void BM_ShowMonth(benchmark::State& st) {
    benchsupport::EnsureApplication();
    core::CalendarState state;
    benchsupport::LoadFirstStart(state);
    FixedClock clock;
    ui::FrmCalendar window(state, clock);
    window.Form_Load();
    window.Form_Activate();
    for (auto _ : st) {
        window.ShowMonth();
        benchmark::DoNotOptimize(state.engine.MoonIllumPercent);
    }
}
BENCHMARK(BM_ShowMonth)->Unit(benchmark::kMillisecond);
