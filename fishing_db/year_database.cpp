#include "fishing_db/year_database.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QUrl>
#include <cmath>
#include <utility>

namespace fishing_db {

namespace {

QSqlError Failure(const QString& text, QSqlError::ErrorType type = QSqlError::ConnectionError) {
    return QSqlError(text, QString(), type);
}

// An SQLite URI for an existing file, opened for reading and writing but never
// created ("mode=rw"); the path is percent-encoded so that no character of it
// is read as part of the URI's syntax.
QString NoCreateUri(const QString& path) {
    return QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString(QUrl::FullyEncoded) +
           "?mode=rw";
}

QSqlError Exec(QSqlQuery& q, const QString& sql) {
    if (q.exec(sql)) return QSqlError();
    return q.lastError();
}

// Reads the schema version; a file that SQLite cannot read as a database
// fails here, on the first statement, not at open.
QSqlError CheckSchemaVersion(const QSqlDatabase& db, const QString& path) {
    QSqlQuery q(db);
    if (!q.exec("PRAGMA user_version") || !q.next()) return q.lastError();
    const int version = q.value(0).toInt();
    if (version == kSchemaVersion) return QSqlError();
    return Failure(QStringLiteral("%1 is not a year database of this program (schema version %2).")
                       .arg(QDir::toNativeSeparators(path))
                       .arg(version));
}

}  // namespace

QString DataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString YearFileName(int year) {
    return QString::number(year) + ".mdb";
}

QString YearFilePath(const QString& folder, int year) {
    return QDir(folder).filePath(YearFileName(year));
}

int YearOfFileName(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    if (name.size() != 8 || !name.endsWith(QStringLiteral(".mdb"), Qt::CaseInsensitive)) return 0;
    int year = 0;
    for (const QChar c : name.left(4)) {
        if (c < u'0' || c > u'9') return 0;
        year = year * 10 + (c.unicode() - u'0');
    }
    return year;
}

QStringList ListYearDatabases(const QString& folder) {
    // QDir's name filters ignore letter case unless QDir::CaseSensitive is given.
    return QDir(folder).entryList({QStringLiteral("????.mdb")}, QDir::Files,
                                  QDir::Name | QDir::IgnoreCase);
}

YearConnection::YearConnection(QString connectionName) : name_(std::move(connectionName)) {
    QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
}

YearConnection::~YearConnection() {
    Close();
    QSqlDatabase::removeDatabase(name_);
}

void YearConnection::Close() {
    QSqlDatabase db = Database();
    if (db.isOpen()) db.close();
}

QSqlError OpenYearDatabase(YearConnection& conn, const QString& path) {
    conn.Close();
    const QFileInfo info(path);
    if (!info.exists()) {
        return Failure(QStringLiteral("The year database %1 does not exist.")
                           .arg(QDir::toNativeSeparators(path)));
    }
    if (!info.isFile()) {
        return Failure(
            QStringLiteral("%1 is not a database file.").arg(QDir::toNativeSeparators(path)));
    }
    QSqlDatabase db = conn.Database();
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI"));
    db.setDatabaseName(NoCreateUri(path));
    if (!db.open()) return db.lastError();
    if (QSqlError e = CheckSchemaVersion(db, path); e.isValid()) {
        db.close();
        return e;
    }
    return QSqlError();
}

QSqlError CreateYearDatabase(YearConnection& conn, const QString& path) {
    conn.Close();
    if (QFileInfo::exists(path)) {
        return Failure(QStringLiteral("%1 already exists.").arg(QDir::toNativeSeparators(path)));
    }
    QSqlDatabase db = conn.Database();
    db.setConnectOptions(QString());
    db.setDatabaseName(path);
    if (!db.open()) return db.lastError();
    QSqlQuery q(db);
    QSqlError e = Exec(q, YearTableDefinition(QStringLiteral("table1")));
    if (!e.isValid()) e = Exec(q, QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion));
    if (e.isValid()) db.close();
    return e;
}

QString YearTableDefinition(const QString& tableName) {
    QString sql = QStringLiteral("CREATE TABLE %1 (").arg(tableName);
    for (int i = 0; i < kYearColumnCount; ++i) {
        if (i > 0) sql += QStringLiteral(", ");
        sql += QLatin1String(kYearColumns[i].name) + ' ' + QLatin1String(kYearColumns[i].type);
    }
    sql += QStringLiteral(") STRICT");
    return sql;
}

QString WorkingTableName(WorkingTable table) {
    return table == WorkingTable::Table2 ? QStringLiteral("table2") : QStringLiteral("table3");
}

QSqlError RecreateWorkingTable(const QSqlDatabase& db, WorkingTable table) {
    const QString name = WorkingTableName(table);
    QSqlQuery q(db);
    if (QSqlError e = Exec(q, QStringLiteral("DROP TABLE IF EXISTS %1").arg(name)); e.isValid()) {
        return e;
    }
    return Exec(q, YearTableDefinition(name));
}

QString StoredDateText(const QDate& date) {
    return date.toString(Qt::ISODate);
}

QString StoredTimeText(double hours) {
    // Whole minutes cut as TimeText cuts them (the millionth of a minute keeps
    // a whole minute held as x.99999... on that minute), then reduced into one
    // day, as the 12-hour clock reduces hours of 24 and more.
    const long long minutes = static_cast<long long>(std::floor(hours * 60 + 1e-6));
    const long long inDay = ((minutes % 1440) + 1440) % 1440;
    return QStringLiteral("%1:%2")
        .arg(inDay / 60, 2, 10, QLatin1Char('0'))
        .arg(inDay % 60, 2, 10, QLatin1Char('0'));
}

QDate StoredDate(const QVariant& value) {
    return QDate::fromString(value.toString().left(10), Qt::ISODate);
}

QTime StoredTime(const QVariant& value) {
    const QString text = value.toString();
    QTime t = QTime::fromString(text, QStringLiteral("HH:mm"));
    if (!t.isValid()) t = QTime::fromString(text, QStringLiteral("HH:mm:ss"));
    return t;
}

}  // namespace fishing_db
