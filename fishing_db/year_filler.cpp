#include "fishing_db/year_filler.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <cmath>

#include "astronomy/clock_text.h"
#include "astronomy/moon_day.h"
#include "astronomy/sun_day.h"
#include "core/daylight.h"
#include "core/month_model.h"
#include "core/storage_failure.h"
#include "core/text_forms.h"
#include "fishing_db/write_ahead_log.h"
#include "fishing_db/year_database.h"

namespace fishing_db {

namespace {

// The insert of one day's row; the placeholders follow kInsertColumns.
constexpr const char* kInsertColumns[] = {
    "JulianDate", "IllumPercent", "GraphicType",   "MoonAge",          "Waxing",
    "Major1",     "Major2",       "Minor1",        "Minor2",           "DaylightHours",
    "SunRise",    "SunSet",       "CivilTwilight", "NauticalTwilight", "AstronomicalTwilight",
    "MoonRise",   "MoonSet",      "Month",         "DayOfWeek_",       "Perigee",
};
constexpr int kInsertCount = static_cast<int>(std::size(kInsertColumns));

QString InsertStatement() {
    QString names, marks;
    for (int i = 0; i < kInsertCount; ++i) {
        if (i > 0) {
            names += ", ";
            marks += ", ";
        }
        names += QLatin1String(kInsertColumns[i]);
        marks += '?';
    }
    return QStringLiteral("INSERT INTO table1 (%1) VALUES (%2)").arg(names, marks);
}

// Begin and end of one twilight row of SunTimes as the 12-hour texts, joined
// by "/".
QString TwilightText(const astro::LocationState& loc, const astro::SunTimesTable& sun, int row) {
    return core::QtTimeText(loc, astro::TimeMode::kTimeOfDay, sun[row][1]) + u'/' +
           core::QtTimeText(loc, astro::TimeMode::kTimeOfDay, sun[row][3]);
}

// Binds the row of local date jd from the figures the engine has just left.
void BindDay(QSqlQuery& q, const astro::EngineState& s, const astro::LocationState& loc,
             const astro::DayRecord& rec, double jd) {
    // jd is the local 0 h of the date; the civil day number is that of noon.
    const QDate date = QDate::fromJulianDay(static_cast<qint64>(std::floor(jd + 0.5)));
    const auto& sun = s.SunTimes;
    const auto& moon = s.MoonEvents;
    int i = 0;
    q.bindValue(i++, StoredDateText(date));
    q.bindValue(i++, static_cast<int>(s.MoonIllumPercent));
    q.bindValue(i++, static_cast<int>(rec.GraphicType));
    q.bindValue(i++, static_cast<int>(rec.MoonAge));
    q.bindValue(i++, static_cast<int>(s.MoonWaxing));
    // The plain times, never the marked text of an estimated transit.
    q.bindValue(i++, StoredTimeText(s.Major1Hours));
    q.bindValue(i++, StoredTimeText(s.Major2Hours));
    q.bindValue(i++, s.Minor1Hours >= 0 ? s.Minor1Hours : -1.0);
    q.bindValue(i++, s.Minor2Hours >= 0 ? s.Minor2Hours : -1.0);
    q.bindValue(i++, s.DayLength);
    q.bindValue(i++, StoredTimeText(sun[0][1]));
    q.bindValue(i++, StoredTimeText(sun[0][3]));
    q.bindValue(i++, TwilightText(loc, sun, 1));
    q.bindValue(i++, TwilightText(loc, sun, 2));
    q.bindValue(i++, TwilightText(loc, sun, 3));
    q.bindValue(i++, moon.RiseFlag == 2 ? -1.0 : moon.Rise);
    q.bindValue(i++, moon.SetFlag == 2 ? -1.0 : moon.Set);
    q.bindValue(i++, date.month());
    q.bindValue(i++, date.dayOfWeek() % 7 + 1);  // Qt counts Monday 1 .. Sunday 7
    q.bindValue(i++, static_cast<int>(rec.ApsisType));
}

// Computes and inserts every day of the year on an open, empty year database,
// in one transaction.
QSqlError InsertYear(core::CalendarState& state, const QSqlDatabase& db, double hourBarUT,
                     const FillProgress& progress) {
    QSqlDatabase tx = db;
    if (!tx.transaction()) return tx.lastError();
    QSqlQuery q(db);
    if (!q.prepare(InsertStatement())) {
        const QSqlError e = q.lastError();
        tx.rollback();
        return e;
    }
    // The engine reads the daylight offset from the location; it changes day
    // by day here, on a copy, so the caller's location keeps its own.
    astro::LocationState loc = state.location;
    const astro::YearModel& year = state.month.Year;
    const int dayCount = year.YearLength - 1;
    for (int d = 1; d <= dayCount; ++d) {
        loc.DstDays = core::DaylightShiftDays(state.month, core::DaylightRule::kChangeDays, d);
        if (progress) progress(d, dayCount);
        const double jd = year.YearStartJD + d - 1;
        astro::SunDayFigures(state.engine, loc, jd);
        astro::MoonDayFigures(state.engine, loc, hourBarUT, jd);
        BindDay(q, state.engine, loc, year.YearDays[static_cast<size_t>(d)], jd);
        if (!q.exec()) {
            const QSqlError e = q.lastError();
            q.finish();
            tx.rollback();
            return e;
        }
    }
    q.finish();
    // The commit as a statement, whose error keeps SQLite's result code (the
    // driver's commit gives only its text), so that the cause can be named.
    QSqlQuery commit(db);
    if (!commit.exec(QStringLiteral("COMMIT"))) {
        const QSqlError e = commit.lastError();
        tx.rollback();
        return e;
    }
    return QSqlError();
}

}  // namespace

QString FillingFilePath(const QString& path) {
    return path + QStringLiteral(".part");
}

QSqlError FillYearDatabase(core::CalendarState& state, const QString& path,
                           const FillProgress& progress) {
    return FillYearDatabase(state, path, state.selection.HourBarUT, progress);
}

QSqlError FillYearDatabase(core::CalendarState& state, const QString& path, double hourBarUT,
                           const FillProgress& progress) {
    const QString native = QDir::toNativeSeparators(path);
    // Only the year the calendar has set up, named by the file, and within
    // the calendar's years: the engine and the holidays are never asked for
    // another.
    const int year = YearOfFileName(path);
    if (year == 0) {
        return core::StorageFailure(
            QStringLiteral("Cannot fill %1: its name is not a year.").arg(native));
    }
    if (year < core::kFirstYear || year > core::kLastYear) {
        return core::StorageFailure(
            QStringLiteral("Cannot fill %1: the calendar's years run from %2 to %3.")
                .arg(native)
                .arg(core::kFirstYear)
                .arg(core::kLastYear));
    }
    if (!core::HoldsYear(state.month, year)) {
        return core::StorageFailure(
            QStringLiteral("Cannot fill %1: the calendar has not set up the year %2.")
                .arg(native)
                .arg(year));
    }
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        return core::StorageFailure(
            QStringLiteral("Cannot make the folder %1.").arg(QDir::toNativeSeparators(folder)));
    }
    if (QFileInfo::exists(path))
        return core::StorageFailure(QStringLiteral("%1 already exists.").arg(native));

    // A file under the filling name is what an interrupted fill left; it is
    // never a year database, so it is made again from nothing.
    const QString filling = FillingFilePath(path);
    // Its journal too: SQLite would roll it into the new file of that name.
    for (const QString& stale : QStringList{filling} + core::SideFilePaths(filling)) {
        if (QFileInfo::exists(stale) && !QFile::remove(stale)) {
            return core::StorageFailure(
                QStringLiteral("Cannot remove %1.").arg(QDir::toNativeSeparators(stale)));
        }
    }

    QSqlError error;
    {
        core::SqliteConnection conn(QStringLiteral("YearFiller ") + path);
        error = CreateYearDatabase(conn, filling);
        if (!error.isValid()) {
            error = InsertYear(state, conn.Database(), hourBarUT, progress);
            if (error.isValid())
                error = YearFileTrouble(QStringLiteral("Cannot fill ") + native, error);
        }
        conn.Close();
    }
    // The file was built with the rollback journal and is closed; the move
    // checks that nothing is left beside it and that no journal or log of an
    // older file waits beside the year name, and never replaces a file (never
    // QFile::rename: where the file system refuses, it copies onto the
    // target, truncating a year file that appeared meanwhile).
    if (!error.isValid()) error = MoveYearFile(filling, path);
    if (error.isValid()) {
        QFile::remove(filling);
        for (const QString& side : core::SideFilePaths(filling))
            QFile::remove(side);
    }
    return error;
}

}  // namespace fishing_db
