// Speed of one fill of the year calendar's twelve blocks, as every step of a
// drag of its year bar runs it: a new year each time, so each fill sets that
// year up. Measured beside the month refresh (BM_ShowMonth), which it must
// not outlast.
#include <benchmark/benchmark.h>

#include "bench/bench_application.h"

#include "calendar_ui/year_calendar_window.h"
#include "core/location.h"
#include "core/settings.h"

namespace {

// A first start's settings: every key missing.
class EmptyStore : public core::SettingsStore {
  public:
    QString Read(const QString&, const QString& defaultText) override { return defaultText; }
    void Write(const QString&, const QString&) override {}
    void DeleteSection() override {}
};

// The main window's side of the link, which a fill does not reach.
class NoMainWindow : public ui::MainWindowLink {
  public:
    void ShowMonth() override {}
    void DoLabels() override {}
    void DrawMoonPhase() override {}
    void ApplyLocation() override {}
    int YearBar() const override { return year_; }
    void SetYearBar(int year) override { year_ = year; }
    void HourBarToNoon() override {}
    ui::PrinterSetupSeam& PrintDialog() override { std::abort(); }
    core::MessageBoxes& Messages() override { std::abort(); }
    void SetMainEnabled(bool) override {}
    QRect MainGeometry() const override { return {}; }
    QWidget* MainWidget() override { return nullptr; }

  private:
    int year_ = 2003;
};

}  // namespace

static void BM_FillYearCalendar(benchmark::State& st) {
    benchsupport::EnsureApplication();
    core::CalendarState state;
    EmptyStore store;
    core::LoadSettings(store, state.settings, state.location);
    state.current.CurLoc = state.settings.DefLoc;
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
