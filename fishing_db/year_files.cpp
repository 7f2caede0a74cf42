#include "fishing_db/year_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSqlQuery>
#include <QSqlRecord>
#include <limits>
#include <utility>

#include "core/storage_failure.h"
#include "fishing_db/write_ahead_log.h"
#include "fishing_db/year_database.h"

namespace fishing_db {

namespace {

// The key of a path in the lease table: absolute and cleaned, so that two
// spellings of one file meet.
QString LeaseKey(const QString& path) {
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

QHash<QString, int>& Leases() {
    static QHash<QString, int> leases;
    return leases;
}

// Removes a file that holds nothing of the user's (a stale or failed copy,
// an old backup) with what SQLite keeps beside it: the side files first, so
// that none outlives the file and waits for the next file of the name.
bool RemoveWithSideFiles(const QString& path) {
    for (const QString& side : SideFilePaths(path)) {
        if (QFileInfo::exists(side) && !QFile::remove(side)) return false;
    }
    return !QFileInfo::exists(path) || QFile::remove(path);
}

QSqlError InUse(const QString& path) {
    return core::StorageFailure(QStringLiteral("%1 is in use.").arg(core::NativePath(path)));
}

QSqlError CannotRemove(const QString& path) {
    return core::StorageFailure(QStringLiteral("Cannot remove %1.").arg(core::NativePath(path)));
}

// Renames from to to, never over a file of that name, once from is settled
// (MoveYearFile); the error names both and the reason.
QSqlError Rename(const QString& from, const QString& to) {
    return MoveYearFile(from, to);
}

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

}  // namespace

bool IsYearFileName(const QString& name) {
    return !name.contains(u'/') && YearOfFileName(name) != 0;
}

QString CompactingFileName(const QString& name) {
    return QStringLiteral("New") + name;
}

QString BackupFileName(const QString& name) {
    return name.left(4) + QStringLiteral(".BAK");
}

QString DamagedFileName(const QString& name) {
    return QStringLiteral("Damaged") + name;
}

YearFileLease::YearFileLease(QString path) : key_(LeaseKey(path)) {
    ++Leases()[key_];
}

YearFileLease::~YearFileLease() {
    auto it = Leases().find(key_);
    if (it != Leases().end() && --it.value() <= 0) Leases().erase(it);
}

bool YearFileInUse(const QString& path) {
    return Leases().contains(LeaseKey(path));
}

void SettleReleasedYearFile(const QString& path) {
    if (YearFileInUse(path) || !QFileInfo(path).isFile()) return;
    SettleYearFile(path);
}

QString IntegrityCheck(const QSqlDatabase& db) {
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("PRAGMA integrity_check"))) return q.lastError().text();
    if (!q.next()) {
        return q.lastError().isValid() ? q.lastError().text() : QStringLiteral("no answer");
    }
    return q.value(0).toString();
}

QSqlError DeleteYearDatabase(const QString& path) {
    if (YearFileInUse(path)) return InUse(path);
    if (!QFileInfo(path).isFile()) {
        return core::StorageFailure(
            QStringLiteral("%1 does not exist.").arg(core::NativePath(path)));
    }
    // Settled first, so that no journal or log that still holds a commit is
    // thrown away while the file itself stays; then nothing is left beside it.
    if (QSqlError e = SettleYearFile(path); e.isValid()) return e;
    if (!RemoveWithSideFiles(path)) return CannotRemove(path);
    return QSqlError();
}

void FinishInterruptedCompactions(const QString& folder) {
    const QDir dir(folder);
    const QStringList copies = dir.entryList({CompactingFileName(QStringLiteral("????.mdb"))},
                                             QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString& copy : copies) {
        const QString name = copy.mid(CompactingFileName(QString()).size());
        if (!IsYearFileName(name) || QFileInfo::exists(dir.filePath(name))) continue;
        {
            core::SqliteConnection conn(QStringLiteral("Finish compaction ") + dir.filePath(copy));
            if (OpenYearDatabaseForReading(conn, dir.filePath(copy)).isValid()) continue;
        }
        MoveYearFile(dir.filePath(copy), dir.filePath(name));
    }
}

QSqlError CompactYearDatabase(const QString& path) {
    const QFileInfo info(path);
    const QString name = info.fileName();
    if (!IsYearFileName(name)) {
        return core::StorageFailure(QStringLiteral("%1 is not a year database's name.").arg(name));
    }
    const QDir folder(info.absolutePath());
    const QString file = folder.filePath(name);
    const QString compacted = folder.filePath(CompactingFileName(name));
    const QString backup = folder.filePath(BackupFileName(name));
    if (YearFileInUse(file)) return InUse(file);
    if (!info.isFile())
        return core::StorageFailure(
            QStringLiteral("%1 does not exist.").arg(core::NativePath(file)));

    // A copy left by an earlier compaction that stopped half-way.
    if (!RemoveWithSideFiles(compacted)) return CannotRemove(compacted);
    // The log folded in first, so that the copy holds every commit and the
    // file is ready to be renamed; the copy is read without writing to it.
    if (QSqlError e = SettleYearFile(file); e.isValid()) return e;
    {
        core::SqliteConnection conn(QStringLiteral("Compact ") + file);
        if (QSqlError e = OpenYearDatabaseForReading(conn, file); e.isValid()) return e;
        QSqlQuery q(conn.Database());
        QSqlError e;
        // The copy is written to the disk before it takes the file's name.
        if (!q.exec(QStringLiteral("PRAGMA synchronous=FULL")) ||
            !q.prepare(QStringLiteral("VACUUM INTO ?"))) {
            e = q.lastError();
        } else {
            q.addBindValue(compacted);
            if (!q.exec()) e = q.lastError();
        }
        q.finish();
        conn.Close();
        if (e.isValid()) {
            RemoveWithSideFiles(compacted);
            return e;
        }
    }
    if (!RemoveWithSideFiles(backup)) return CannotRemove(backup);
    if (QSqlError e = Rename(file, backup); e.isValid()) return e;
    if (QSqlError e = Rename(compacted, file); e.isValid()) {
        // The year file takes its name back; the compacted copy stays beside it.
        Rename(backup, file);
        return e;
    }
    return QSqlError();
}

QSqlError RepairYearDatabase(const QString& path) {
    if (YearFileInUse(path)) return InUse(path);
    const QFileInfo info(path);
    if (!info.isFile())
        return core::StorageFailure(
            QStringLiteral("%1 does not exist.").arg(core::NativePath(path)));
    {
        core::SqliteConnection conn(QStringLiteral("Repair check ") + path);
        if (QSqlError e = OpenForSalvage(conn, path); e.isValid()) return e;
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
            return e;
        }
    }
    const QDir folder(info.absolutePath());
    const QString name = info.fileName();
    const QString rebuilt = folder.filePath(QStringLiteral("Repair") + name);
    const QString damaged = folder.filePath(DamagedFileName(name));
    if (!RemoveWithSideFiles(rebuilt)) return CannotRemove(rebuilt);
    if (QSqlError e = Rebuild(path, rebuilt); e.isValid()) {
        RemoveWithSideFiles(rebuilt);
        return e;
    }
    // The damaged file, read through its log, is settled before anything
    // is removed or renamed, so that a failure to fold its log in leaves
    // every name as it was.
    if (QSqlError e = SettleYearFile(path); e.isValid()) {
        RemoveWithSideFiles(rebuilt);
        return e;
    }
    if (!RemoveWithSideFiles(damaged)) {
        RemoveWithSideFiles(rebuilt);
        return CannotRemove(damaged);
    }
    if (QSqlError e = Rename(path, damaged); e.isValid()) {
        RemoveWithSideFiles(rebuilt);
        return e;
    }
    if (QSqlError e = Rename(rebuilt, path); e.isValid()) {
        Rename(damaged, path);
        RemoveWithSideFiles(rebuilt);
        return e;
    }
    return QSqlError();
}

}  // namespace fishing_db
