// Speed of one fill of the year calendar's twelve blocks, as every step of a
// drag of its year bar runs it: a new year each time, so each fill sets that
// year up. Measured beside the month refresh (BM_ShowMonth), which it must
// not outlast.
#include <benchmark/benchmark.h>

#include "bench/bench_application.h"
#include "bench/bench_calendar_support.h"
#include "tests/support/stand_in_link.h"

#include "calendar_ui/year_calendar_window.h"
#include "core/location.h"

namespace {

// The main window's side of the link: a fill shows no message and prints
// nothing.
class NoMainWindow : public testsupport::StandInLink {
  public:
    ui::PrinterSetupSeam& PrintDialog() override { std::abort(); }
    core::MessageBoxes& Messages() override { std::abort(); }
};

}  // namespace

static void BM_FillYearCalendar(benchmark::State& st) {
    benchsupport::EnsureApplication();
    core::CalendarState state;
    benchsupport::LoadFirstStart(state);
    core::ApplyLocationState(state);
    state.selection.CalYear = 2003;
    state.selection.CalMonth = 2;
    NoMainWindow link;
    ui::FrmYearCal window(state, link);
    window.FillYearCalendar();
    int year = 2003;
    for (auto _ : st) {
        // The next year along the bar, as a drag passes it.
        year = year == 2500 ? 1900 : year + 1;
        state.selection.CalYear = static_cast<int16_t>(year);
        window.FillYearCalendar();
        benchmark::DoNotOptimize(state.month.Year.YearDays.data());
    }
}
BENCHMARK(BM_FillYearCalendar)->Unit(benchmark::kMillisecond);
