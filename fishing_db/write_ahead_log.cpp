#include "fishing_db/write_ahead_log.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QUuid>

#include "core/file_rename.h"
#include "core/storage_failure.h"
#include "fishing_db/year_database.h"

namespace fishing_db {

namespace {

// The first value of one statement, or the error that stopped it.
QSqlError Answer(const QSqlDatabase& db, const QString& sql, QVariant* value) {
    QSqlQuery q(db);
    if (!q.exec(sql)) return q.lastError();
    if (!q.next()) {
        return q.lastError().isValid()
                   ? q.lastError()
                   : core::StorageFailure(QStringLiteral("%1 gave no answer.").arg(sql));
    }
    *value = q.value(0);
    return QSqlError();
}

// The checkpoint, the switch to the rollback journal and the close, on a
// connection of its own. False only when SQLite cannot read the file at all,
// which *error then says.
bool Settle(const QString& path, QSqlError* error) {
    QSqlDatabase db = QSqlDatabase::addDatabase(
        QStringLiteral("QSQLITE"),
        QStringLiteral("settle-") + QUuid::createUuid().toString(QUuid::WithoutBraces));
    const QString name = db.connectionName();
    bool readable = true;
    {
        // Opened for reading and writing but never made. Nothing in this program lets go of a file
        // while it waits here, so a connection elsewhere is waited for only briefly.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=1000"));
        db.setDatabaseName(core::NoCreateUri(path));
        QVariant v;
        if (!db.open()) {
            *error = db.lastError();
            readable = false;
        } else if (QSqlError e = Answer(db, QStringLiteral("PRAGMA user_version"), &v);
                   e.isValid()) {
            // The first read rolls back a stopped write's journal and reads
            // the log in; a file that fails it is no database SQLite knows.
            *error = e;
            readable = false;
        } else {
            // busy, log frames, frames checkpointed: busy 1 is a checkpoint
            // that another connection kept from finishing.
            QSqlQuery q(db);
            if (!q.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")) || !q.next()) {
                *error = q.lastError().isValid()
                             ? q.lastError()
                             : core::StorageFailure(
                                   QStringLiteral("The log of %1 cannot be folded into it.")
                                       .arg(core::NativePath(path)));
            } else if (q.value(0).toInt() != 0) {
                *error = core::StorageFailure(
                    QStringLiteral("The log of %1 cannot be folded into it: the file is in use.")
                        .arg(core::NativePath(path)));
            }
            q.finish();
            if (!error->isValid()) {
                if (QSqlError e = Answer(db, QStringLiteral("PRAGMA journal_mode=DELETE"), &v);
                    e.isValid()) {
                    *error = e;
                } else if (v.toString().compare(QLatin1String("delete"), Qt::CaseInsensitive) !=
                           0) {
                    *error = core::StorageFailure(
                        QStringLiteral("%1 cannot leave its write-ahead log (%2).")
                            .arg(core::NativePath(path), v.toString()));
                }
            }
        }
        db.close();
    }
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(name);
    return readable;
}

bool SyncFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    return fsync(f.handle()) == 0;
}

void SyncFolder(const QString& folder) {
    const int fd = open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

}  // namespace

void UseWriteAheadLog(const QSqlDatabase& db) {
    QVariant mode;
    const bool wal = !Answer(db, QStringLiteral("PRAGMA journal_mode=WAL"), &mode).isValid() &&
                     mode.toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) == 0;
    // With the log every commit stays consistent at NORMAL (only the latest
    // may be lost to a power cut); the rollback journal needs FULL for that.
    QSqlQuery q(db);
    q.exec(wal ? QStringLiteral("PRAGMA synchronous=NORMAL")
               : QStringLiteral("PRAGMA synchronous=FULL"));
}

FullSync::FullSync(const QSqlDatabase& db) : db_(db) {
    QVariant level;
    if (QSqlError e = Answer(db_, QStringLiteral("PRAGMA synchronous"), &level); e.isValid()) {
        error_ = e;
        return;
    }
    QSqlQuery q(db_);
    if (!q.exec(QStringLiteral("PRAGMA synchronous=FULL"))) {
        error_ = q.lastError();
        return;
    }
    previous_ = QString::number(level.toInt());
}

FullSync::~FullSync() {
    // A level that cannot be put back stays at FULL, which is only slower.
    if (previous_.isEmpty()) return;
    QSqlQuery q(db_);
    q.exec(QStringLiteral("PRAGMA synchronous=") + previous_);
}

QSqlError SettleYearFile(const QString& path) {
    if (!QFileInfo(path).isFile()) {
        return core::StorageFailure(
            QStringLiteral("%1 does not exist.").arg(core::NativePath(path)));
    }
    QSqlError error;
    const bool readable = Settle(path, &error);
    // A rollback journal that the settled file's first read left is not hot
    // (empty, or its header cleared by the commit that ended it): it holds
    // nothing of this file, but could be taken for a later file's.
    const QString journal = core::SideFilePaths(path).front();
    if (readable && !error.isValid() && QFileInfo::exists(journal) && !QFile::remove(journal)) {
        return core::StorageFailure(
            QStringLiteral("Cannot remove %1.").arg(core::NativePath(journal)));
    }
    const QStringList left = core::ExistingSideFiles(path);
    // What SQLite cannot read holds no log of its own; with nothing beside
    // it, there is nothing to lose by moving it.
    if (!readable && left.isEmpty()) return QSqlError();
    if (error.isValid()) {
        return YearFileTrouble(
            QStringLiteral("%1 cannot be closed for moving").arg(core::NativePath(path)), error);
    }
    if (!left.isEmpty()) {
        return core::StorageFailure(
            QStringLiteral("%1 cannot be closed for moving: %2 remains.")
                .arg(core::NativePath(path), core::NativePath(left.front())));
    }
    return QSqlError();
}

QSqlError MoveYearFile(const QString& from, const QString& to) {
    if (QSqlError e = SettleYearFile(from); e.isValid()) return e;
    if (QFileInfo::exists(to)) {
        return core::StorageFailure(QStringLiteral("Cannot rename %1 to %2: %2 exists.")
                                        .arg(core::NativePath(from), core::NativePath(to)));
    }
    // A journal or log beside a name that no file holds is what an older
    // file of that name left; SQLite would read it into this one.
    for (const QString& side : core::ExistingSideFiles(to)) {
        if (!QFile::remove(side)) {
            return core::StorageFailure(
                QStringLiteral("Cannot remove %1.").arg(core::NativePath(side)));
        }
    }
    // The file's pages reach the disk before its new name does, so that a
    // power cut never leaves the name on a file short of what it held.
    if (!SyncFile(from)) {
        return core::StorageFailure(
            QStringLiteral("Cannot write %1 to the disk.").arg(core::NativePath(from)));
    }
    const QString why = core::RenameWithoutReplacing(from, to);
    if (!why.isEmpty()) {
        return core::StorageFailure(QStringLiteral("Cannot rename %1 to %2: %3")
                                        .arg(core::NativePath(from), core::NativePath(to), why));
    }
    // And the new name reaches the disk before the next step of a command
    // builds on it.
    SyncFolder(QFileInfo(to).absolutePath());
    return QSqlError();
}

}  // namespace fishing_db
