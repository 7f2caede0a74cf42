// Speed of filling a year database: a whole year's day figures and rows into
// a new file, in one transaction.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>
#include "bench/bench_application.h"
#include "bench/bench_calendar_support.h"

#include "core/daylight.h"
#include "core/location.h"
#include "core/month_model.h"
#include "fishing_db/year_database.h"
#include "fishing_db/year_filler.h"

static void BM_FillYearDatabase(benchmark::State& state) {
    // The SQLite driver is a plugin, which needs an application object.
    benchsupport::EnsureApplication();

    const int year = 2003;
    core::CalendarState cal;
    benchsupport::SetUpNewYorkYear(cal, year);

    QTemporaryDir folder;
    const QString path = fishing_db::YearFilePath(folder.path(), year);
    for (auto _ : state) {
        const QSqlError e = fishing_db::FillYearDatabase(cal, path);
        if (e.isValid()) {
            state.SkipWithError(qPrintable(e.text()));
            break;
        }
        state.PauseTiming();
        QFile::remove(path);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FillYearDatabase)->Unit(benchmark::kMillisecond);
