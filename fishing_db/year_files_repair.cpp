// The repair of a damaged year database: what can be read of it is rebuilt
// into a fresh file, which takes the file's name; the damaged file is kept.
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <limits>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "core/storage_failure.h"
#include "fishing_db/write_ahead_log.h"
#include "fishing_db/year_database.h"
#include "fishing_db/year_files.h"
#include "fishing_db/year_files_internal.h"

namespace fishing_db {

using namespace file_steps;

namespace {

// Opens a damaged year database for reading only, so that nothing is ever
// written into it: checked only for being a year database of this program
// (its schema version and its objects), not for damage, which is what the
// repair reads around.
QSqlError OpenForSalvage(core::SqliteConnection& conn, const QString& path) {
    conn.Close();
    QSqlDatabase db = conn.Database();
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_OPEN_READONLY"));
    db.setDatabaseName(core::ReadOnlyUri(path));
    if (!db.open()) return YearFileTrouble(CannotUse(path), db.lastError());
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next()) {
        const QSqlError e = q.lastError();
        q.finish();
        db.close();
        return e.isValid() ? YearFileTrouble(CannotUse(path), e)
                           : core::StorageFailure(
                                 QStringLiteral("%1 cannot be read.").arg(core::NativePath(path)));
    }
    const int version = q.value(0).toInt();
    q.finish();
    if (version != kSchemaVersion) {
        db.close();
        return core::StorageFailure(QStringLiteral("%1 is not a year database of this program.")
                                        .arg(core::NativePath(path)));
    }
    // A crafted file is not rebuilt into one that passes the checks.
    if (QSqlError e = CheckYearObjects(db, path); e.isValid()) {
        db.close();
        return e;
    }
    return QSqlError();
}

// One row of table1 or of a working table: its values in the order of
// kYearColumns. The rows of a table by DBID.
using YearRow = std::vector<QVariant>;
using RowsById = std::map<qint64, YearRow>;

// The columns named one by one, so that a damaged table of other columns
// fails to be read rather than filling the wrong fields.
QString ColumnList() {
    QStringList names;
    for (const YearColumn& c : kYearColumns)
        names << QLatin1String(c.name);
    return names.join(QStringLiteral(", "));
}

// The condition that every value of a row is of the kind its column takes,
// so that a row read from a damaged page can always be written into the
// rebuilt file, whose tables refuse any other.
QString FitCondition() {
    QStringList terms;
    for (const YearColumn& c : kYearColumns) {
        const QString type = QString::fromLatin1(c.type).section(u' ', 0, 0);
        const QString name = QLatin1String(c.name);
        if (type == QLatin1String("INTEGER")) {
            terms << QStringLiteral("typeof(%1) IN ('integer', 'null')").arg(name);
        } else if (type == QLatin1String("REAL")) {
            terms << QStringLiteral("typeof(%1) IN ('real', 'integer', 'null')").arg(name);
        } else {
            terms << QStringLiteral("typeof(%1) IN ('text', 'null')").arg(name);
        }
    }
    return terms.join(QStringLiteral(" AND "));
}

// Reads the rows of table that can be read and fit its columns into rows, in
// DBID order up to the first unreadable one, then from the end backwards down
// to it, so that a damaged stretch in the middle loses only the rows stored
// there. True when the table was read to its end without a failure.
bool ReadTable(const QSqlDatabase& db, const QString& table, RowsById* rows) {
    auto pass = [&](bool backwards, qint64 after, qint64* last) {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        if (!q.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE DBID > ? AND %3 ORDER BY DBID %4")
                           .arg(ColumnList(), table, FitCondition(),
                                backwards ? QStringLiteral("DESC") : QStringLiteral("ASC")))) {
            return false;
        }
        q.addBindValue(after);
        if (!q.exec()) return false;
        while (q.next()) {
            YearRow row(kYearColumnCount);
            for (int i = 0; i < kYearColumnCount; ++i)
                row[static_cast<size_t>(i)] = q.value(i);
            *last = row[0].toLongLong();
            (*rows)[*last] = std::move(row);
        }
        return !q.lastError().isValid();
    };
    qint64 lastForward = std::numeric_limits<qint64>::min();
    if (pass(false, lastForward, &lastForward)) return true;
    qint64 lastBackward = 0;
    pass(true, lastForward, &lastBackward);
    return false;
}

// Writes rows into table of the rebuilt file; the first write that fails
// stops it and is returned.
QSqlError WriteRows(const QSqlDatabase& db, const QString& table, const RowsById& rows) {
    QStringList marks;
    for (int i = 0; i < kYearColumnCount; ++i)
        marks << QStringLiteral("?");
    QSqlQuery insert(db);
    if (!insert.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(table, ColumnList(), marks.join(QStringLiteral(", "))))) {
        return insert.lastError();
    }
    for (const auto& [dbid, row] : rows) {
        for (int i = 0; i < kYearColumnCount; ++i)
            insert.bindValue(i, row[static_cast<size_t>(i)]);
        if (!insert.exec()) return insert.lastError();
    }
    return QSqlError();
}

bool TableExists(const QSqlDatabase& db, const QString& table) {
    QSqlQuery q(db);
    if (!q.prepare(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?")))
        return false;
    q.addBindValue(table);
    return q.exec() && q.next();
}

// The rows that pages give for each DBID, each version once.
using Versions = std::map<qint64, std::vector<YearRow>>;

// Whether a failure on the working copy is one of the disk (it cannot be
// written, is full, fails to read or write): the repair then stops rather
// than leave out rows that a working disk would give.
bool DiskTrouble(const QSqlError& e) {
    switch (core::TroubleOf(e)) {
        case core::SqliteTrouble::Busy:
        case core::SqliteTrouble::ReadOnly:
        case core::SqliteTrouble::Full:
        case core::SqliteTrouble::CannotOpen:
        case core::SqliteTrouble::InputOutput:
            return true;
        default:
            return false;
    }
}

// Makes copy a byte copy of the damaged file at path with the journal or
// log SQLite keeps beside it, so that the copy reads as the file does.
QSqlError CopyForReading(const QString& path, const QString& copy) {
    const QSqlError cannot = core::StorageFailure(
        QStringLiteral("Cannot copy %1 to read its pages.").arg(core::NativePath(path)));
    if (!QFile::copy(path, copy)) return cannot;
    for (const QString& side : {QStringLiteral("-journal"), QStringLiteral("-wal")}) {
        if (QFileInfo::exists(path + side) && !QFile::copy(path + side, copy + side)) return cannot;
    }
    return QSqlError();
}

// Reads every page of the damaged file at path as the root of a table with
// table1's columns, with SQLite's own reader: on a copy in the temporary
// folder, table1's entry in the schema is pointed at one page at a time, and
// the rows that fit are gathered by DBID. A page that holds no rows of that
// shape fails to read and is passed over; the pages of the schema and of the
// working tables, as far as SQLite can walk them, are not read. Only a
// failure of the disk (the copy cannot be made or written) is returned.
QSqlError ReadPagesAsTable1(const QString& path, Versions* found) {
    const QTemporaryDir scratch;
    if (!scratch.isValid()) {
        return core::StorageFailure(QStringLiteral("Cannot make a folder to read %1's pages in.")
                                        .arg(core::NativePath(path)));
    }
    const QString copy = scratch.filePath(QStringLiteral("pages.mdb"));
    if (QSqlError e = CopyForReading(path, copy); e.isValid()) return e;

    core::SqliteConnection conn(QStringLiteral("Repair pages ") + path);
    QSqlDatabase db = conn.Database();
    db.setDatabaseName(copy);
    if (!db.open()) return DiskTrouble(db.lastError()) ? db.lastError() : QSqlError();
    qint64 pageCount = 0;
    std::set<qint64> others;
    {
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("PRAGMA page_count")) || !q.next()) {
            return DiskTrouble(q.lastError()) ? q.lastError() : QSqlError();
        }
        pageCount = q.value(0).toLongLong();
        for (const QString& tree : {QStringLiteral("sqlite_schema"), QStringLiteral("table2"),
                                    QStringLiteral("table3")}) {
            if (!q.prepare(QStringLiteral("SELECT pageno FROM dbstat WHERE name = ?"))) continue;
            q.addBindValue(tree);
            if (!q.exec()) continue;
            while (q.next())
                others.insert(q.value(0).toLongLong());
        }
    }
    const QString read =
        QStringLiteral("SELECT %1 FROM table1 WHERE %2").arg(ColumnList(), FitCondition());
    for (qint64 page = 2; page <= pageCount; ++page) {
        if (others.count(page) > 0) continue;
        {
            QSqlQuery q(db);
            if (!q.exec(QStringLiteral("PRAGMA writable_schema = ON")) ||
                !q.prepare(QStringLiteral("UPDATE sqlite_schema SET rootpage = ? "
                                          "WHERE type = 'table' AND lower(name) = 'table1'"))) {
                return DiskTrouble(q.lastError()) ? q.lastError() : QSqlError();
            }
            q.addBindValue(page);
            if (!q.exec()) return DiskTrouble(q.lastError()) ? q.lastError() : QSqlError();
        }
        // The schema is read anew by the next connection.
        db.close();
        if (!db.open()) return DiskTrouble(db.lastError()) ? db.lastError() : QSqlError();
        QSqlQuery q(db);
        q.setForwardOnly(true);
        if (!q.exec(read)) continue;
        while (q.next()) {
            YearRow row(kYearColumnCount);
            for (int i = 0; i < kYearColumnCount; ++i)
                row[static_cast<size_t>(i)] = q.value(i);
            std::vector<YearRow>& versions = (*found)[row[0].toLongLong()];
            if (std::find(versions.begin(), versions.end(), row) == versions.end())
                versions.push_back(std::move(row));
        }
    }
    return QSqlError();
}

// What can be read of a damaged file: table1's rows, and the working tables
// that can be read whole (the next selection makes them again anyway).
struct Salvage {
    RowsById days;
    std::vector<std::pair<WorkingTable, RowsById>> working;
};

QSqlError ReadDamaged(const QString& path, Salvage* salvage) {
    bool table1Whole = false;
    {
        core::SqliteConnection damaged(QStringLiteral("Repair source ") + path);
        if (QSqlError e = OpenForSalvage(damaged, path); e.isValid()) return e;
        const QSqlDatabase db = damaged.Database();
        table1Whole = ReadTable(db, QStringLiteral("table1"), &salvage->days);
        for (WorkingTable t : {WorkingTable::Table2, WorkingTable::Table3}) {
            RowsById rows;
            if (TableExists(db, WorkingTableName(t)) && ReadTable(db, WorkingTableName(t), &rows))
                salvage->working.emplace_back(t, std::move(rows));
        }
    }
    // The rows that table1's root no longer reaches. A day that its own
    // pages gave is kept as they gave it; one found only elsewhere is taken
    // when every page that holds it agrees, so that an older copy (a
    // working table's, say) never stands in for its log.
    if (!table1Whole) {
        Versions found;
        if (QSqlError e = ReadPagesAsTable1(path, &found); e.isValid()) return e;
        for (auto& [dbid, versions] : found) {
            if (salvage->days.count(dbid) > 0 || versions.size() != 1) continue;
            if (!StoredDate(versions.front()[1]).isValid()) continue;
            salvage->days.emplace(dbid, std::move(versions.front()));
        }
    }
    if (salvage->days.empty()) {
        return core::StorageFailure(
            QStringLiteral("No row of %1 can be read.").arg(core::NativePath(path)));
    }
    return QSqlError();
}

// Writes what was read into a fresh year database at rebuilt, in one
// transaction: any write that fails fails the whole.
QSqlError WriteRebuilt(const QString& path, const QString& rebuilt, const Salvage& salvage) {
    core::SqliteConnection fresh(QStringLiteral("Repair target ") + path);
    if (QSqlError e = CreateYearDatabase(fresh, rebuilt); e.isValid()) return e;
    QSqlDatabase to = fresh.Database();
    if (!to.transaction()) return to.lastError();
    auto fail = [&to](const QSqlError& e) {
        to.rollback();
        return e;
    };
    if (QSqlError e = WriteRows(to, QStringLiteral("table1"), salvage.days); e.isValid())
        return fail(e);
    for (const auto& [table, rows] : salvage.working) {
        if (QSqlError e = RecreateWorkingTable(to, table); e.isValid()) return fail(e);
        if (QSqlError e = WriteRows(to, WorkingTableName(table), rows); e.isValid()) return fail(e);
    }
    if (!to.commit()) return fail(to.lastError());
    const QString check = IntegrityCheck(to);
    fresh.Close();
    if (check != QLatin1String("ok")) {
        return core::StorageFailure(QStringLiteral("The rebuilt copy of %1 fails the check: %2")
                                        .arg(core::NativePath(path), check));
    }
    // And it opens as a year database, as the record window will open it;
    // read only, so that it keeps the rollback journal it was built with.
    core::SqliteConnection reopened(QStringLiteral("Repair result ") + path);
    return OpenYearDatabaseForReading(reopened, rebuilt);
}

// The days of its year that rows hold, and the year's days: the year of the
// file's name, or for a name that is no year the year of the earliest date.
void CountDays(const QString& name, const RowsById& rows, RepairOutcome* outcome) {
    std::set<QDate> dates;
    for (const auto& [dbid, row] : rows) {
        const QDate date = StoredDate(row[1]);
        if (date.isValid()) dates.insert(date);
    }
    int year = YearOfFileName(name);
    if (year == 0 && !dates.empty()) year = dates.begin()->year();
    outcome->yearDays = year == 0 ? 0 : QDate(year, 1, 1).daysInYear();
    outcome->daysHeld = static_cast<int>(std::count_if(
        dates.begin(), dates.end(), [year](const QDate& d) { return d.year() == year; }));
}

// Builds the fresh copy of the damaged file at path under rebuilt: all that
// can be read is read first, and only then written, so that a row that
// cannot be written is never taken for one that cannot be read.
QSqlError Rebuild(const QString& path, const QString& rebuilt, RepairOutcome* outcome) {
    Salvage salvage;
    if (QSqlError e = ReadDamaged(path, &salvage); e.isValid()) return e;
    CountDays(QFileInfo(path).fileName(), salvage.days, outcome);
    return WriteRebuilt(path, rebuilt, salvage);
}

// The first name a damaged copy of the file `name` in folder can be kept
// under: one that no file holds, nor any file SQLite keeps beside one.
QString FreeDamagedName(const QDir& folder, const QString& name) {
    for (int copy = 1;; ++copy) {
        const QString candidate = DamagedFileName(name, copy);
        const QString path = folder.filePath(candidate);
        if (!core::SqliteNameTaken(path)) return candidate;
    }
}

}  // namespace

QString DamagedFileName(const QString& name, int copy) {
    if (copy <= 1) return QStringLiteral("Damaged") + name;
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString stem = dot < 0 ? name : name.left(dot);
    const QString extension = dot < 0 ? QString() : name.mid(dot);
    return QStringLiteral("Damaged%1-%2%3").arg(stem).arg(copy).arg(extension);
}

QString RepairingFileName(const QString& name) {
    return QStringLiteral("Repair") + name;
}

QString IntegrityCheck(const QSqlDatabase& db) {
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("PRAGMA integrity_check"))) return q.lastError().text();
    if (!q.next()) {
        return q.lastError().isValid() ? q.lastError().text() : QStringLiteral("no answer");
    }
    return q.value(0).toString();
}

RepairOutcome RepairYearDatabase(const QString& path) {
    RepairOutcome outcome;
    auto fail = [&outcome](const QSqlError& e) {
        outcome.error = e;
        return outcome;
    };
    if (YearFileInUse(path)) return fail(InUse(path));
    const QFileInfo info(path);
    if (!info.isFile()) return fail(Missing(path));
    {
        core::SqliteConnection conn(QStringLiteral("Repair check ") + path);
        if (QSqlError e = OpenForSalvage(conn, path); e.isValid()) return fail(e);
        if (IntegrityCheck(conn.Database()) == QLatin1String("ok")) {
            // Sound: left as it was, once it is seen to open as a year
            // database. Read only, a file in write-ahead log mode gets the
            // log and its index made beside it; a read-write open and close
            // folds them in and removes them again.
            conn.Close();
            core::SqliteConnection year(QStringLiteral("Repair open ") + path);
            QSqlError e = OpenYearDatabaseForReading(year, path);
            year.Close();
            if (!e.isValid() && !core::ExistingSideFiles(path).isEmpty()) {
                e = OpenYearDatabase(year, path);
                year.Close();
            }
            outcome.error = e;
            return outcome;
        }
    }
    const QDir folder(info.absolutePath());
    const QString name = info.fileName();
    const QString rebuilt = folder.filePath(RepairingFileName(name));
    if (!RemoveWithSideFiles(rebuilt)) return fail(CannotRemove(rebuilt));
    if (QSqlError e = Rebuild(path, rebuilt, &outcome); e.isValid()) {
        RemoveWithSideFiles(rebuilt);
        return fail(e);
    }
    // The damaged file, read through its log, is settled before anything
    // is renamed, so that a failure to fold its log in leaves every name as
    // it was; then it takes a name no other damaged copy holds.
    if (QSqlError e = SettleYearFile(path); e.isValid()) {
        RemoveWithSideFiles(rebuilt);
        return fail(e);
    }
    const QString damagedName = FreeDamagedName(folder, name);
    const QString damaged = folder.filePath(damagedName);
    if (QSqlError e = MoveYearFile(path, damaged); e.isValid()) {
        RemoveWithSideFiles(rebuilt);
        return fail(e);
    }
    if (QSqlError e = MoveYearFile(rebuilt, path); e.isValid()) {
        // The damaged file takes its name back; should that fail too, the
        // rebuilt copy stays for the next listing to put in place.
        if (!MoveYearFile(damaged, path).isValid()) RemoveWithSideFiles(rebuilt);
        return fail(e);
    }
    outcome.rebuilt = true;
    outcome.damagedName = damagedName;
    return outcome;
}

}  // namespace fishing_db
