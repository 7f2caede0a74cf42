/*
 * Gives SQLite files what they need around Qt's SQL classes: a named connection that lives as long
 * as its owner, URIs that never create a file, and error codes turned into words a user can act
 * on. Error texts are built in two steps, first sorting the code into a kind of trouble, then
 * wording it. The schema check uses the same wording when its query fails, and otherwise refuses a
 * file that holds objects other than the expected tables.
 */
#include "core/sqlite_connection.h"

#include <sqlite3.h>

#include <QFileInfo>
#include <QSqlQuery>
#include <QUrl>
#include <utility>

#include "core/storage_failure.h"

namespace core {

namespace {

// The path is made absolute and fully encoded, so that a "?", "#" or "%" in a file name is not
// read as part of the URI: "a?b.db" becomes "a%3Fb.db" before the real "?mode=" is added. SQLite
// reads such a name as a URI only when the connection is opened with URI names enabled.
QString FileUri(const QString& path, const char* mode) {
    return QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString(QUrl::FullyEncoded) +
           QStringLiteral("?mode=") + QLatin1String(mode);
}

}  // namespace

// Only registers the connection under its name; no file is opened here. The name must be unique,
// since Qt replaces an existing connection of the same name.
SqliteConnection::SqliteConnection(QString connectionName) : name_(std::move(connectionName)) {
    QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
}

SqliteConnection::~SqliteConnection() {
    // Close comes first, and its local handle is gone when it returns, because Qt wants no handle
    // or query in use when a connection is removed. Copies held elsewhere must be gone by then
    // too.
    Close();
    QSqlDatabase::removeDatabase(name_);
}

void SqliteConnection::Close() {
    QSqlDatabase db = Database();
    if (db.isOpen()) db.close();
}

// SQLite names these files by adding to the whole file name, extension included: "a.db" has
// "a.db-journal", "a.db-wal" and "a.db-shm".
QStringList SideFilePaths(const QString& path) {
    return {path + QStringLiteral("-journal"), path + QStringLiteral("-wal"),
            path + QStringLiteral("-shm")};
}

QStringList ExistingSideFiles(const QString& path) {
    QStringList found;
    for (const QString& side : SideFilePaths(path)) {
        if (QFileInfo::exists(side)) found << side;
    }
    return found;
}

// A side file left without its database also counts, because SQLite could take an old journal or
// log for that of a new database made under the name.
bool SqliteNameTaken(const QString& path) {
    return QFileInfo::exists(path) || !ExistingSideFiles(path).isEmpty();
}

// With mode "rw" opening a missing file fails, where SQLite's usual mode would make an empty
// database.
QString NoCreateUri(const QString& path) {
    return FileUri(path, "rw");
}

QString ReadOnlyUri(const QString& path) {
    return FileUri(path, "ro");
}

SqliteTrouble TroubleOf(const QSqlError& error) {
    if (!error.isValid()) return SqliteTrouble::None;
    // Qt's driver gives SQLite's result code as the native code; the low byte
    // is the primary code also where an extended code is given.
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    if (!ok) return SqliteTrouble::Other;
    // For example, SQLITE_IOERR_SHMSIZE is 4874, or 19 * 256 + 10, and its low byte 10 is
    // SQLITE_IOERR.
    switch (code & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return SqliteTrouble::Busy;
        case SQLITE_READONLY:
        case SQLITE_PERM:
            return SqliteTrouble::ReadOnly;
        case SQLITE_FULL:
            return SqliteTrouble::Full;
        case SQLITE_CORRUPT:
            return SqliteTrouble::Damaged;
        case SQLITE_NOTADB:
            return SqliteTrouble::NotADatabase;
        case SQLITE_CANTOPEN:
            return SqliteTrouble::CannotOpen;
        case SQLITE_IOERR:
            return SqliteTrouble::InputOutput;
        default:
            return SqliteTrouble::Other;
    }
}

namespace {

QString TroubleWords(const QSqlError& error) {
    bool ok = false;
    // Compared as the full extended code and ahead of the switch, since TroubleOf keeps only the
    // low byte and would report a plain read or write failure.
    if (error.nativeErrorCode().toInt(&ok) == SQLITE_IOERR_SHMSIZE && ok) {
        // The index of a write-ahead log beside the file cannot be made
        // larger: what a full disk gives a file in log mode.
        return QStringLiteral("the disk may be full: the index of its log cannot grow");
    }
    switch (TroubleOf(error)) {
        case SqliteTrouble::None:
            return QString();
        case SqliteTrouble::Busy:
            return QStringLiteral("another program is using it");
        case SqliteTrouble::ReadOnly:
            return QStringLiteral("it cannot be written (read-only)");
        case SqliteTrouble::Full:
            return QStringLiteral("the disk is full");
        case SqliteTrouble::Damaged:
            return QStringLiteral("it is damaged");
        case SqliteTrouble::NotADatabase:
            return QStringLiteral("it is not a database");
        case SqliteTrouble::CannotOpen:
            return QStringLiteral("it cannot be opened");
        case SqliteTrouble::InputOutput:
            return QStringLiteral("the disk could not read or write it");
        case SqliteTrouble::Other:
            break;
    }
    return QStringLiteral("SQLite reports an error");
}

}  // namespace

QString TroubleText(const QSqlError& error) {
    if (!error.isValid()) return QString();
    const QString words = TroubleWords(error);
    // The database's own message is preferred and Qt's combined text is the fallback. A full disk
    // reads "the disk is full (database or disk is full)".
    const QString own = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    return own.isEmpty() ? words : words + QStringLiteral(" (") + own + u')';
}

// An invalid QSqlError means the file is accepted. Expected tables that are absent are not
// reported, so an empty database passes. Indexes, views and triggers are refused even on the
// program's own tables, and so are the automatic indexes SQLite makes for a UNIQUE constraint, as
// their type is not "table".
QSqlError CheckSchemaObjects(const QSqlDatabase& db, const QString& path, const QString& kind,
                             const QStringList& tables) {
    QSqlQuery q(db);
    // SQLite reads the file only when a statement needs it, so a file that is no database can open
    // without error and fail first here.
    if (!q.exec(QStringLiteral("SELECT type, name FROM sqlite_schema ORDER BY rowid"))) {
        return StorageFailure(QStringLiteral("%1 cannot be used: %2")
                                  .arg(NativePath(path), TroubleText(q.lastError())));
    }
    while (q.next()) {
        const QString type = q.value(0).toString();
        const QString name = q.value(1).toString();
        // Compared without regard to case, as SQLite itself does with table names.
        const bool ours =
            type == QStringLiteral("table") && tables.contains(name, Qt::CaseInsensitive);
        // sqlite_sequence and sqlite_stat1..4 are kept by SQLite itself; no
        // statement of anyone else's can make a name of that prefix.
        const bool sqlites = type == QStringLiteral("table") &&
                             name.startsWith(QStringLiteral("sqlite_"), Qt::CaseInsensitive);
        if (!ours && !sqlites) {
            // Stops at the first foreign object. Its name comes from the file, so it is cut to 40
            // characters, and the single arg call leaves any "%1" in it alone.
            return StorageFailure(
                QStringLiteral("%1 is not a %2 of this program: it holds the %3 \"%4\", "
                               "which this program does not make.")
                    .arg(NativePath(path), kind, type, name.left(40)));
        }
    }
    return QSqlError();
}

}  // namespace core
