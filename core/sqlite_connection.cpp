#include "core/sqlite_connection.h"

#include <sqlite3.h>

#include <QFileInfo>
#include <QSqlQuery>
#include <QUrl>
#include <utility>

#include "core/storage_failure.h"

namespace core {

namespace {

QString FileUri(const QString& path, const char* mode) {
    return QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString(QUrl::FullyEncoded) +
           QStringLiteral("?mode=") + QLatin1String(mode);
}

}  // namespace

SqliteConnection::SqliteConnection(QString connectionName) : name_(std::move(connectionName)) {
    QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
}

SqliteConnection::~SqliteConnection() {
    Close();
    QSqlDatabase::removeDatabase(name_);
}

void SqliteConnection::Close() {
    QSqlDatabase db = Database();
    if (db.isOpen()) db.close();
}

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

QString TroubleText(const QSqlError& error) {
    QString words;
    switch (TroubleOf(error)) {
        case SqliteTrouble::None:
            return QString();
        case SqliteTrouble::Busy:
            words = QStringLiteral("another program is using it");
            break;
        case SqliteTrouble::ReadOnly:
            words = QStringLiteral("it cannot be written (read-only)");
            break;
        case SqliteTrouble::Full:
            words = QStringLiteral("the disk is full");
            break;
        case SqliteTrouble::Damaged:
            words = QStringLiteral("it is damaged");
            break;
        case SqliteTrouble::NotADatabase:
            words = QStringLiteral("it is not a database");
            break;
        case SqliteTrouble::CannotOpen:
            words = QStringLiteral("it cannot be opened");
            break;
        case SqliteTrouble::InputOutput:
            words = QStringLiteral("the disk could not read or write it");
            break;
        case SqliteTrouble::Other:
            words = QStringLiteral("SQLite reports an error");
            break;
    }
    const QString own = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    return own.isEmpty() ? words : words + QStringLiteral(" (") + own + u')';
}

QSqlError CheckSchemaObjects(const QSqlDatabase& db, const QString& path, const QString& kind,
                             const QStringList& tables) {
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT type, name FROM sqlite_schema ORDER BY rowid"))) {
        return StorageFailure(QStringLiteral("%1 cannot be used: %2")
                                  .arg(NativePath(path), TroubleText(q.lastError())));
    }
    while (q.next()) {
        const QString type = q.value(0).toString();
        const QString name = q.value(1).toString();
        const bool ours =
            type == QStringLiteral("table") && tables.contains(name, Qt::CaseInsensitive);
        // sqlite_sequence and sqlite_stat1..4 are kept by SQLite itself; no
        // statement of anyone else's can make a name of that prefix.
        const bool sqlites = type == QStringLiteral("table") &&
                             name.startsWith(QStringLiteral("sqlite_"), Qt::CaseInsensitive);
        if (!ours && !sqlites) {
            return StorageFailure(
                QStringLiteral("%1 is not a %2 of this program: it holds the %3 \"%4\", "
                               "which this program does not make.")
                    .arg(NativePath(path), kind, type, name.left(40)));
        }
    }
    return QSqlError();
}

}  // namespace core
