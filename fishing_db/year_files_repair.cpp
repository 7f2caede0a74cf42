// The repair of a damaged year database: what can be read of it is rebuilt
// into a fresh file, which takes the file's name; the damaged file is kept.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QSqlRecord>
#include <limits>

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
    if (!db.open()) return db.lastError();
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next()) {
        const QSqlError e = q.lastError();
        q.finish();
        db.close();
        return e.isValid() ? e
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

// Copies every row of one table of the damaged file that can be read into the
// same table of the rebuilt one, keeping DBID. Rows are read in DBID order up
// to the first unreadable one, then from the end backwards down to it, so a
// damaged stretch in the middle loses only the rows stored there. Returns the
// number of rows copied, or -1 when the table cannot be read at all.
int SalvageRows(const QSqlDatabase& from, const QSqlDatabase& to, const QString& table,
                bool* complete) {
    *complete = true;
    QSqlQuery insert(to);
    QString marks;
    for (int i = 0; i < kYearColumnCount; ++i)
        marks += i == 0 ? QStringLiteral("?") : QStringLiteral(", ?");
    if (!insert.prepare(QStringLiteral("INSERT OR IGNORE INTO %1 VALUES (%2)").arg(table, marks)))
        return -1;

    int copied = 0;
    bool anyRead = false;
    auto copy = [&](const QString& sql, qint64 bound, qint64* last) {
        QSqlQuery q(from);
        q.setForwardOnly(true);
        if (!q.prepare(sql)) return false;
        q.addBindValue(bound);
        if (!q.exec()) return false;
        anyRead = true;
        while (q.next()) {
            const QSqlRecord r = q.record();
            for (int i = 0; i < kYearColumnCount; ++i)
                insert.bindValue(i, r.value(QLatin1String(kYearColumns[i].name)));
            if (!insert.exec()) return false;
            copied += insert.numRowsAffected() > 0 ? 1 : 0;
            *last = r.value(0).toLongLong();
        }
        return !q.lastError().isValid();
    };
    // The columns named one by one, so that a damaged table of other columns
    // fails here rather than filling the wrong fields.
    QString columns;
    for (int i = 0; i < kYearColumnCount; ++i)
        columns +=
            (i == 0 ? QString() : QStringLiteral(", ")) + QLatin1String(kYearColumns[i].name);
    qint64 lastForward = std::numeric_limits<qint64>::min();
    if (copy(QStringLiteral("SELECT %1 FROM %2 WHERE DBID > ? ORDER BY DBID").arg(columns, table),
             lastForward, &lastForward))
        return copied;
    *complete = false;
    qint64 lastBackward = 0;
    copy(QStringLiteral("SELECT %1 FROM %2 WHERE DBID > ? ORDER BY DBID DESC").arg(columns, table),
         lastForward, &lastBackward);
    return anyRead ? copied : -1;
}

bool TableExists(const QSqlDatabase& db, const QString& table) {
    QSqlQuery q(db);
    if (!q.prepare(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?")))
        return false;
    q.addBindValue(table);
    return q.exec() && q.next();
}

// Builds the fresh copy of a damaged file at rebuilt: table1 from what can be
// read, the working tables only when they can be read whole (the next
// selection makes them again anyway).
QSqlError Rebuild(const QString& path, const QString& rebuilt) {
    core::SqliteConnection damaged(QStringLiteral("Repair source ") + path);
    if (QSqlError e = OpenForSalvage(damaged, path); e.isValid()) return e;
    core::SqliteConnection fresh(QStringLiteral("Repair target ") + path);
    if (QSqlError e = CreateYearDatabase(fresh, rebuilt); e.isValid()) return e;
    QSqlDatabase to = fresh.Database();
    if (!to.transaction()) return to.lastError();
    bool complete = false;
    if (SalvageRows(damaged.Database(), to, QStringLiteral("table1"), &complete) <= 0) {
        to.rollback();
        return core::StorageFailure(
            QStringLiteral("No row of %1 can be read.").arg(core::NativePath(path)));
    }
    for (WorkingTable t : {WorkingTable::Table2, WorkingTable::Table3}) {
        const QString name = WorkingTableName(t);
        if (!TableExists(damaged.Database(), name)) continue;
        if (QSqlError e = RecreateWorkingTable(to, t); e.isValid()) {
            to.rollback();
            return e;
        }
        bool whole = false;
        SalvageRows(damaged.Database(), to, name, &whole);
        if (!whole) QSqlQuery(to).exec(QStringLiteral("DROP TABLE %1").arg(name));
    }
    if (!to.commit()) {
        const QSqlError e = to.lastError();
        to.rollback();
        return e;
    }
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

// The first name a damaged copy of the file `name` in folder can be kept
// under: one that no file holds, nor any file SQLite keeps beside one.
QString FreeDamagedName(const QDir& folder, const QString& name) {
    for (int copy = 1;; ++copy) {
        const QString candidate = DamagedFileName(name, copy);
        const QString path = folder.filePath(candidate);
        if (!QFileInfo::exists(path) && ExistingSideFiles(path).isEmpty()) return candidate;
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
            if (!e.isValid() && !ExistingSideFiles(path).isEmpty()) {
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
    if (QSqlError e = Rebuild(path, rebuilt); e.isValid()) {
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
