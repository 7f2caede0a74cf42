// Speed of a selection: the month step and two criteria through the working
// tables of a filled year database, as "Select Data Where" runs them.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <QTimeZone>

#include "bench/bench_application.h"
#include "bench/bench_calendar_support.h"
#include "core/daylight.h"
#include "core/location.h"
#include "core/month_model.h"
#include "fishing_db/record_set.h"
#include "fishing_db/selection_queries.h"
#include "fishing_db/year_database.h"
#include "fishing_db/year_filler.h"

namespace {

// A year database of 2003 at New York, filled once for the whole run.
QString FilledYear(QTemporaryDir& folder) {
    const int year = 2003;
    core::CalendarState cal;
    benchsupport::SetUpNewYorkYear(cal, year);
    const QString path = fishing_db::YearFilePath(folder.path(), year);
    if (fishing_db::FillYearDatabase(cal, path).isValid()) return QString();
    return path;
}

}  // namespace

// "Either Major Between" (two time ranges joined by "or", the slowest
// condition to test) from 6 AM to 6 PM, and "Moon Age" 3 to 20: the month
// step and both criteria into table2 and table3 of a filled year, one
// transaction, on the record window's connection as the command runs them.
static void BM_SelectionQuery(benchmark::State& st) {
    benchsupport::EnsureApplication();
    QTemporaryDir folder;
    const QString path = FilledYear(folder);
    fishing_db::SelectionCriteria c = fishing_db::InitialCriteria();
    c.Checked[fishing_db::kEitherMajorBetween] = true;
    c.Boxes.Text6[10] = "6:00 AM";
    c.Boxes.Text6[11] = "6:00 PM";
    c.Checked[fishing_db::kMoonAgeBetween] = true;
    c.Boxes.Text6[5] = "3";
    c.Boxes.Text6[6] = "20";
    // The record window, whose record set holds the file open and runs the
    // command's steps.
    fishing_db::RecordSet recordWindow(QStringLiteral("bench record window"));
    recordWindow.SetDatabaseName(path);
    recordWindow.SetRecordSource(QStringLiteral("select * from table1"));
    if (const QSqlError e = recordWindow.Refresh(); e.isValid()) {
        st.SkipWithError(qPrintable(e.text()));
        return;
    }
    for (auto _ : st) {
        const fishing_db::SelectionPlan plan = fishing_db::PlanSelection(c, 0);
        const QSqlError e = recordWindow.RunTableSteps(plan.steps);
        if (e.isValid()) {
            st.SkipWithError(qPrintable(e.text()));
            break;
        }
    }
}
BENCHMARK(BM_SelectionQuery)->Unit(benchmark::kMillisecond);
