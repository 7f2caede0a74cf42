#include "fishing_db/year_database.h"

#include <sqlite3.h>

#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>
#include <QStandardPaths>
#include <cmath>
#include <utility>

#include "core/storage_failure.h"
#include "fishing_db/write_ahead_log.h"

namespace fishing_db {

namespace {

QSqlError Exec(QSqlQuery& q, const QString& sql) {
    if (q.exec(sql)) return QSqlError();
    return q.lastError();
}

// What a year database of this program holds: the schema version, no object
// but table1 and the working tables, table1 with our columns in their order,
// and pages that SQLite reads as sound. A file that SQLite cannot read as a
// database fails on the first statement, not at open.
QSqlError CheckYearDatabase(const QSqlDatabase& db, const QString& path) {
    const QString native = QDir::toNativeSeparators(path);
    QSqlQuery q(db);
    if (!q.exec("PRAGMA user_version") || !q.next())
        return YearFileTrouble(CannotUse(path), q.lastError());
    const int version = q.value(0).toInt();
    if (version != kSchemaVersion) {
        return core::StorageFailure(
            QStringLiteral("%1 is not a year database of this program (schema version %2).")
                .arg(native)
                .arg(version));
    }

    if (QSqlError e = CheckYearObjects(db, path); e.isValid()) return e;

    // PRAGMA table_info gives one row per column: position, name, type, not
    // null, default, part of the primary key.
    const QSqlError notOurs = core::StorageFailure(
        QStringLiteral("%1 is not a year database of this program: it holds no table1 "
                       "with the columns of a year database.")
            .arg(native));
    if (!q.exec("PRAGMA table_info(table1)"))
        return YearFileTrouble(CannotUse(path), q.lastError());
    int i = 0;
    while (q.next()) {
        if (i >= kYearColumnCount) return notOurs;
        const YearColumn& want = kYearColumns[i];
        const QString type = QString::fromLatin1(want.type).section(u' ', 0, 0);
        if (q.value(1).toString().compare(QLatin1String(want.name), Qt::CaseInsensitive) != 0 ||
            q.value(2).toString().compare(type, Qt::CaseInsensitive) != 0 ||
            (q.value(5).toInt() != 0) != (i == 0)) {
            return notOurs;
        }
        ++i;
    }
    if (i != kYearColumnCount) return notOurs;

    // The whole file read through once: a damaged page is found here, before
    // any window shows or changes the rows.
    if (!q.exec("PRAGMA quick_check") || !q.next())
        return YearFileTrouble(CannotUse(path), q.lastError());
    const QString damaged = QStringLiteral("%1 is damaged and cannot be used (%2).");
    // The first of SQLite's findings is enough to say what is wrong.
    const QString verdict = q.value(0).toString();
    if (verdict != QStringLiteral("ok")) {
        const QStringList lines = verdict.split(u'\n', Qt::SkipEmptyParts);
        return core::StorageFailure(
            damaged.arg(native, lines.mid(0, 2).join(QStringLiteral(": "))));
    }
    return QSqlError();
}

}  // namespace

QString CannotUse(const QString& path) {
    return QStringLiteral("%1 cannot be used").arg(QDir::toNativeSeparators(path));
}

QSqlError YearFileTrouble(const QString& lead, const QSqlError& error) {
    // Without SQLite's result code the error is the program's own or the
    // driver's, whose text says what is wrong.
    const QString cause =
        error.nativeErrorCode().isEmpty() ? error.text() : core::TroubleText(error);
    // All of it is the database's message, which holds SQLite's own words.
    return QSqlError(QString(), QStringLiteral("%1: %2").arg(lead, cause), error.type(),
                     error.nativeErrorCode());
}

QSqlError CheckYearObjects(const QSqlDatabase& db, const QString& path) {
    // A trigger or a view would change or stand in for rows behind the
    // windows' backs; an index or a table of someone else's has no place here.
    return core::CheckSchemaObjects(
        db, path, QStringLiteral("year database"),
        {QStringLiteral("table1"), QStringLiteral("table2"), QStringLiteral("table3")});
}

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

QSqlError OpenYearDatabase(core::SqliteConnection& conn, const QString& path) {
    conn.Close();
    const QFileInfo info(path);
    if (!info.exists()) {
        return core::StorageFailure(QStringLiteral("The year database %1 does not exist.")
                                        .arg(QDir::toNativeSeparators(path)));
    }
    if (!info.isFile()) {
        return core::StorageFailure(
            QStringLiteral("%1 is not a database file.").arg(QDir::toNativeSeparators(path)));
    }
    QSqlDatabase db = conn.Database();
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI"));
    db.setDatabaseName(core::NoCreateUri(path));
    if (!db.open()) return YearFileTrouble(CannotUse(path), db.lastError());
    if (QSqlError e = CheckYearDatabase(db, path); e.isValid()) {
        db.close();
        return e;
    }
    UseWriteAheadLog(db);
    return QSqlError();
}

QSqlError OpenYearDatabaseForReading(core::SqliteConnection& conn, const QString& path) {
    conn.Close();
    if (!QFileInfo(path).isFile()) {
        return core::StorageFailure(QStringLiteral("The year database %1 does not exist.")
                                        .arg(QDir::toNativeSeparators(path)));
    }
    QSqlDatabase db = conn.Database();
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_OPEN_READONLY"));
    db.setDatabaseName(core::ReadOnlyUri(path));
    if (!db.open()) return YearFileTrouble(CannotUse(path), db.lastError());
    if (QSqlError e = CheckYearDatabase(db, path); e.isValid()) {
        db.close();
        return e;
    }
    return QSqlError();
}

QSqlError CreateYearDatabase(core::SqliteConnection& conn, const QString& path) {
    conn.Close();
    if (QFileInfo::exists(path)) {
        return core::StorageFailure(
            QStringLiteral("%1 already exists.").arg(QDir::toNativeSeparators(path)));
    }
    QSqlDatabase db = conn.Database();
    db.setConnectOptions(QString());
    db.setDatabaseName(path);
    const QString cannot = QStringLiteral("Cannot make %1").arg(QDir::toNativeSeparators(path));
    if (!db.open()) return YearFileTrouble(cannot, db.lastError());
    QSqlQuery q(db);
    QSqlError e = Exec(q, QStringLiteral("PRAGMA synchronous=FULL"));
    if (!e.isValid()) e = Exec(q, YearTableDefinition(QStringLiteral("table1")));
    if (!e.isValid()) e = Exec(q, QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion));
    if (e.isValid()) db.close();
    return e.isValid() ? YearFileTrouble(cannot, e) : e;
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
