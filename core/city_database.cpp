/*
 * Finds, copies, checks, opens and queries the user's SQLite file of cities, and can fill an empty
 * one from CSV text. FindCityDbFiles gives the two paths, EnsureUserCityDatabase makes the user's
 * copy and OpenCityDatabase opens and checks it; after FileUnusable, FreeKeptCityDbPath and
 * RemakeUserCityDatabase put a new copy in its place. The queries sort and compare with FOLDCASE,
 * which belongs to a connection and not to the file, so they need one opened by OpenCityDatabase
 * or CreateCityDatabase. Failures come back as a QSqlError that isValid(); a default-built
 * QSqlError means success.
 */
#include "core/city_database.h"

#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QStandardPaths>
#include <utility>
#include <vector>

#include "core/city_view.h"
#include "core/file_rename.h"
#include "core/storage_failure.h"

namespace core {

namespace {

// SQLite hands the collation UTF-16 texts in the machine's byte order, with
// their lengths in bytes.
int FoldCaseCollation(void*, int lengthA, const void* a, int lengthB, const void* b) {
    // Two bytes make one UTF-16 unit: "Zürich" arrives as 12 bytes and gives 6 units. The length
    // has to be passed on, since SQLite does not promise a terminating zero.
    const QString textA = QString::fromUtf16(static_cast<const char16_t*>(a), lengthA / 2);
    const QString textB = QString::fromUtf16(static_cast<const char16_t*>(b), lengthB / 2);
    return CompareCityText(textA, textB);
}

// Registers FOLDCASE on the SQLite handle beneath Qt's connection. The connection must already be
// open, and the registration ends when it closes, so a reopened connection needs it again.
QSqlError AddFoldCaseCollation(const QSqlDatabase& db) {
    const QVariant handle = db.driver()->handle();
    // The type name is tested before the cast below, which would read another driver's handle as a
    // wrong pointer type.
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0) {
        return StorageFailure(QStringLiteral("The city database needs the SQLite driver."));
    }
    // constData() points at the pointer kept in the variant, not at the sqlite3 object, hence the
    // one dereference.
    sqlite3* sqlite = *static_cast<sqlite3* const*>(handle.constData());
    if (!sqlite) return StorageFailure(QStringLiteral("The city database connection is not open."));
    const int rc = sqlite3_create_collation_v2(sqlite, "FOLDCASE", SQLITE_UTF16, nullptr,
                                               &FoldCaseCollation, nullptr);
    if (rc != SQLITE_OK) {
        return StorageFailure(
            QStringLiteral("The city database's text comparison could not be set up: %1")
                .arg(QString::fromUtf8(sqlite3_errstr(rc))));
    }
    return QSqlError();
}

// Both windows may have the file open at once: a writer waits for a reader
// rather than failing at once.
constexpr char kConnectOptions[] = "QSQLITE_BUSY_TIMEOUT=5000";

QString InstalledRelativePath() {
    return QStringLiteral("tarnwick/") + QLatin1String(kCityDbFileName);
}

// Runs a query that is already prepared and bound. The list is emptied first, so after a failed
// exec it holds no records of an earlier call.
QSqlError RecordsOf(QSqlQuery& q, std::vector<CityRecord>* records) {
    records->clear();
    if (!q.exec()) return q.lastError();
    while (q.next())
        records->push_back(CityRecordFromQuery(q));
    return QSqlError();
}

}  // namespace

QString CityDataCredits() {
    return QStringLiteral(
        "City data: GeoNames (https://www.geonames.org/), licensed under the Creative Commons "
        "Attribution 4.0 International licence (CC BY 4.0, "
        "https://creativecommons.org/licenses/by/4.0/). Changed from the original: places "
        "selected by population, names cleaned up, coordinates rounded to hundredths of a "
        "degree, time zones converted to whole hours of standard time. The data is provided "
        "\"as is\", without warranty of any kind.");
}

QString FoldCityText(const QString& text) {
    // Upper case comes first because it expands letters that lower case alone would keep: "Straße"
    // becomes "STRASSE", then "strasse", the same as for "STRASSE".
    return text.toUpper().toLower();
}

int CompareCityText(const QString& a, const QString& b) {
    // Compares code units and not by the user's locale, so the order is the same on every machine:
    // "Zug" sorts before "Zürich", as u (0x75) is less than ü (0xFC).
    return FoldCityText(a).compare(FoldCityText(b), Qt::CaseSensitive);
}

CityDbFiles FindCityDbFiles(const QString& applicationDir) {
    CityDbFiles files;
    // With the program in /usr/bin this gives /usr/share/tarnwick/Raror.MDB; cleanPath removes the
    // "/../".
    const QString beside =
        QDir::cleanPath(applicationDir + QStringLiteral("/../share/") + InstalledRelativePath());
    if (QFileInfo::exists(beside)) {
        files.installed = beside;
    } else {
        const QString found =
            QStandardPaths::locate(QStandardPaths::GenericDataLocation, InstalledRelativePath());
        files.installed = found.isEmpty() ? beside : found;
    }
    // Qt builds this folder from the application's name, so the name must be set before this call.
    // The folder need not exist yet; EnsureUserCityDatabase makes it.
    files.user = QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
                     .filePath(QLatin1String(kCityDbFileName));
    return files;
}

QSqlError EnsureUserCityDatabase(const CityDbFiles& files) {
    // Whatever stands at the user's path is left alone, even if it is damaged; judging its content
    // is the work of OpenCityDatabase.
    if (QFileInfo::exists(files.user)) return QSqlError();
    if (!QFileInfo(files.installed).isFile()) {
        return StorageFailure(
            QStringLiteral("The city database %1 does not exist, and neither does the "
                           "copy installed with the program (%2).")
                .arg(NativePath(files.user), NativePath(files.installed)));
    }
    const QFileInfo user(files.user);
    if (!QDir().mkpath(user.absolutePath())) {
        return StorageFailure(QStringLiteral("The folder %1 could not be made.")
                                  .arg(NativePath(user.absolutePath())));
    }
    const QString passing = files.user + QStringLiteral(".new");
    // QFile::copy does not overwrite, so a file left by an interrupted copy would make each later
    // attempt fail.
    QFile::remove(passing);
    if (!QFile::copy(files.installed, passing)) {
        QFile::remove(passing);
        return StorageFailure(QStringLiteral("The city database could not be copied from %1 to %2.")
                                  .arg(NativePath(files.installed), NativePath(files.user)));
    }
    // The installed copy is read-only; the user's copy is for editing.
    QFile::setPermissions(passing, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser |
                                       QFile::WriteUser | QFile::ReadGroup | QFile::ReadOther);
    // The passing file lies in the same folder, so this is a change of name and not a second copy.
    // QFile::rename does not replace an existing file: a database that has appeared at files.user
    // meanwhile stays as it is.
    if (!QFile::rename(passing, files.user)) {
        QFile::remove(passing);
        return StorageFailure(QStringLiteral("The city database %1 could not be written.")
                                  .arg(NativePath(files.user)));
    }
    return QSqlError();
}

namespace {

// Sorts SQLite's errors by whether a fresh copy would help. What is not clearly the file's own
// damage, such as a lock or a full disk, counts as Unavailable, so that a usable file is not taken
// for a broken one.
CityDbFault FaultOf(const QSqlError& e) {
    switch (TroubleOf(e)) {
        case SqliteTrouble::Damaged:
        case SqliteTrouble::NotADatabase:
            return CityDbFault::FileUnusable;
        default:
            return CityDbFault::Unavailable;
    }
}

QSqlError CannotRead(const QString& path, const QString& why) {
    return StorageFailure(
        QStringLiteral("The city database %1 cannot be read: %2").arg(NativePath(path), why));
}

// The checks of OpenCityDatabase on the open connection, under one read
// transaction, so that no other connection changes the file between them.
QSqlError CheckCityDatabase(const QSqlDatabase& db, const QString& path, CityDbFault* fault) {
    QSqlQuery q(db);
    // A file SQLite cannot read as a database fails on its first statement,
    // not at open; pages that do not hold together show in the quick check,
    // which reads every page of the file once.
    if (!q.exec(QStringLiteral("PRAGMA quick_check(1)"))) {
        *fault = FaultOf(q.lastError());
        return CannotRead(path, TroubleText(q.lastError()));
    }
    const QString verdict = q.next() ? q.value(0).toString() : QString();
    q.finish();
    if (verdict != QStringLiteral("ok")) {
        *fault = CityDbFault::FileUnusable;
        return CannotRead(path, QStringLiteral("it is damaged (%1)").arg(verdict.left(200)));
    }
    // Done before the SELECT below, which would also succeed on a view named Table1.
    if (QSqlError e = CheckSchemaObjects(db, path, QStringLiteral("city database"),
                                         {QStringLiteral("Table1")});
        e.isValid()) {
        *fault = CityDbFault::FileUnusable;
        return e;
    }
    // LIMIT 0 returns no rows, but SQLite still has to resolve the table and the field names, so a
    // missing one shows here.
    if (!q.exec(QStringLiteral("SELECT ") + CitySelectList() +
                QStringLiteral(" FROM Table1 LIMIT 0"))) {
        // A missing table or field is SQLite's plain error; a lock or a
        // disk failure has its own.
        if (TroubleOf(q.lastError()) == SqliteTrouble::Other) {
            *fault = CityDbFault::FileUnusable;
            return StorageFailure(QStringLiteral("%1 is not a city database: %2")
                                      .arg(NativePath(path), q.lastError().databaseText()));
        }
        *fault = FaultOf(q.lastError());
        return CannotRead(path, TroubleText(q.lastError()));
    }
    return QSqlError();
}

// Sets fault on each failing path and leaves it untouched on success. The connection may still be
// open after a failure; OpenCityDatabase closes it.
QSqlError OpenAndCheck(SqliteConnection& conn, const QString& path, CityDbFault* fault) {
    const QFileInfo info(path);
    if (!info.exists()) {
        *fault = CityDbFault::Missing;
        return StorageFailure(
            QStringLiteral("The city database %1 does not exist.").arg(NativePath(path)));
    }
    if (!info.isFile()) {
        *fault = CityDbFault::FileUnusable;
        return StorageFailure(QStringLiteral("%1 is not a database file.").arg(NativePath(path)));
    }
    QSqlDatabase db = conn.Database();
    // Connect options take effect at open(), so they are set before it. QSQLITE_OPEN_URI makes the
    // driver accept the URI set as the database name on the next line; the second option waits up
    // to 5000 ms for a lock.
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;") + QLatin1String(kConnectOptions));
    db.setDatabaseName(NoCreateUri(path));
    if (!db.open()) {
        *fault = FaultOf(db.lastError());
        return CannotRead(path, TroubleText(db.lastError()));
    }
    if (QSqlError e = AddFoldCaseCollation(db); e.isValid()) {
        *fault = CityDbFault::Unavailable;
        return e;
    }
    if (!db.transaction()) {
        *fault = FaultOf(db.lastError());
        return CannotRead(path, TroubleText(db.lastError()));
    }
    const QSqlError e = CheckCityDatabase(db, path, fault);
    if (e.isValid()) {
        // The rollback's own result is ignored, so that the caller gets the error of the check
        // that failed.
        db.rollback();
        return e;
    }
    if (!db.commit()) {
        *fault = FaultOf(db.lastError());
        return CannotRead(path, TroubleText(db.lastError()));
    }
    return QSqlError();
}

}  // namespace

// Closes what conn had open, then leaves it open only on success. The local variable lets the
// steps below write a fault even when the caller passes none.
QSqlError OpenCityDatabase(SqliteConnection& conn, const QString& path, CityDbFault* fault) {
    conn.Close();
    CityDbFault found = CityDbFault::None;
    const QSqlError e = OpenAndCheck(conn, path, &found);
    if (e.isValid()) conn.Close();
    if (fault) *fault = found;
    return e;
}

QString FreeKeptCityDbPath(const CityDbFiles& files) {
    const QFileInfo user(files.user);
    const QDir folder = user.absoluteDir();
    const QString base = user.completeBaseName() + QStringLiteral("-damaged");
    const QString suffix = user.suffix().isEmpty() ? QString() : u'.' + user.suffix();
    // Tries "-damaged", then "-damaged-2", "-damaged-3" and so on. The name found is not reserved,
    // which is why RemakeUserCityDatabase moves files without replacing.
    for (int n = 1;; ++n) {
        const QString name = n == 1 ? base + suffix : base + u'-' + QString::number(n) + suffix;
        const QString path = folder.filePath(name);
        if (!SqliteNameTaken(path)) return path;
    }
}

// Close connections to files.user before calling this: Windows refuses to rename a file SQLite
// holds open, and elsewhere the connection would go on using the moved file.
QSqlError RemakeUserCityDatabase(const CityDbFiles& files, const QString& keptPath) {
    if (!QFileInfo(files.installed).isFile()) {
        return StorageFailure(
            QStringLiteral("The copy of the city database installed with the program (%1) does "
                           "not exist.")
                .arg(NativePath(files.installed)));
    }
    // The journals first: a journal left under the user's name would be
    // played into the new copy. A move that fails puts back what was moved.
    const QStringList userSides = SideFilePaths(files.user);
    const QStringList keptSides = SideFilePaths(keptPath);
    std::vector<std::pair<QString, QString>> moves;
    // The two lists are paired by position, which relies on SideFilePaths giving the same order
    // for both paths.
    for (qsizetype i = 0; i < userSides.size(); ++i)
        moves.emplace_back(userSides[i], keptSides[i]);
    moves.emplace_back(files.user, keptPath);  // the database itself, last
    std::vector<std::pair<QString, QString>> moved;
    for (const auto& [from, to] : moves) {
        // Journals exist just some of the time, so a missing one is skipped and is no failure.
        if (!QFileInfo::exists(from)) continue;
        // An empty text means the move succeeded; otherwise it holds the reason. If a journal has
        // moved and the database then cannot, the loop below gives the journal its old name back,
        // so the two stay together.
        if (const QString why = RenameWithoutReplacing(from, to); !why.isEmpty()) {
            for (const auto& [back, aside] : moved)
                RenameWithoutReplacing(aside, back);
            return StorageFailure(QStringLiteral("%1 could not be moved to %2: %3")
                                      .arg(NativePath(from), NativePath(to), why));
        }
        moved.emplace_back(from, to);
    }
    // The user's path is free now, so this makes a new copy instead of returning early.
    if (QSqlError e = EnsureUserCityDatabase(files); e.isValid()) {
        // Passing both texts in one arg() call fills them in together, so a "%2" inside the error
        // text is not taken for a placeholder.
        return StorageFailure(QStringLiteral("%1 The city database as it was is kept as %2.")
                                  .arg(e.text(), NativePath(keptPath)));
    }
    return QSqlError();
}

QSqlError CreateCityDatabase(SqliteConnection& conn, const QString& path) {
    conn.Close();
    // SQLite would open an existing file instead of making a new one, so this is tested first.
    if (QFileInfo::exists(path)) {
        return StorageFailure(QStringLiteral("%1 already exists.").arg(NativePath(path)));
    }
    QSqlDatabase db = conn.Database();
    db.setConnectOptions(QLatin1String(kConnectOptions));
    db.setDatabaseName(path);
    if (!db.open()) return db.lastError();
    QSqlError e = AddFoldCaseCollation(db);
    QSqlQuery q(db);
    // LongLatID is SQLite's own row number, so an INSERT that leaves it out gets one assigned.
    // STRICT makes SQLite refuse a value that does not fit its column's type.
    if (!e.isValid() &&
        !q.exec(QStringLiteral("CREATE TABLE Table1 (LongLatID INTEGER PRIMARY KEY, State TEXT, "
                               "City TEXT, LongInDegrees REAL, LatInDegrees REAL, LongChar TEXT, "
                               "LatChar TEXT, Timezone INTEGER) STRICT"))) {
        e = q.lastError();
    }
    if (e.isValid()) db.close();
    return e;
}

// Reads the text once, character by character, collecting field and row. When error is set, rows
// still holds what was read before it, so callers test error first.
CsvParse ParseCsv(const QString& text) {
    CsvParse result;
    QStringList row;
    QString field;
    bool quoted = false;     // inside a quoted field
    bool fieldSeen = false;  // the row has a field begun (so an empty last line adds none)
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == u'"') {
                // A doubled quote inside quotes stands for one: "a ""b""" in quotes gives a "b".
                // The second is skipped so that it does not end the field.
                if (i + 1 < n && text[i + 1] == u'"') {
                    field += u'"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field += c;
            }
            // Commas and line ends inside quotes have been added as text above and must not reach
            // the tests below.
            continue;
        }
        if (c == u'"') {
            quoted = true;
            // A line holding just "" is thus a row with one empty field, while a blank line gives
            // no row.
            fieldSeen = true;
        } else if (c == u',') {
            row << field;
            field.clear();
            // A comma announces another field, so "a," gives two: "a" and an empty one.
            fieldSeen = true;
        } else if (c == u'\n' || c == u'\r') {
            // CR LF counts as one line end; a lone CR or LF ends the row as well.
            if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n') ++i;
            if (fieldSeen || !field.isEmpty()) {
                row << field;
                result.rows.push_back(row);
            }
            row.clear();
            field.clear();
            fieldSeen = false;
        } else {
            field += c;
            fieldSeen = true;
        }
    }
    if (quoted) {
        result.error = QStringLiteral("A quoted field is not closed.");
        return result;
    }
    // Adds the last row when the text does not end with a line end.
    if (fieldSeen || !field.isEmpty()) {
        row << field;
        result.rows.push_back(row);
    }
    return result;
}

QSqlError LoadCitiesCsv(const QSqlDatabase& db, const QString& csvText, int* count) {
    *count = 0;
    const CsvParse csv = ParseCsv(csvText);
    if (!csv.error.isEmpty()) return StorageFailure(csv.error);
    const QStringList header = {"State",    "City",    "LongInDegrees", "LatInDegrees",
                                "LongChar", "LatChar", "Timezone"};
    // The match is exact, in order and letter case, because the fields below are read by position.
    if (csv.rows.empty() || csv.rows.front() != header) {
        return StorageFailure(QStringLiteral("The city list does not start with the header %1.")
                                  .arg(header.join(u',')));
    }
    // A QSqlDatabase is a handle, so the copy names the same connection as db; it is needed
    // because transaction() cannot be called on a const object.
    QSqlDatabase conn = db;
    if (!conn.transaction()) return conn.lastError();
    QSqlQuery q(conn);
    q.prepare(
        QStringLiteral("INSERT INTO Table1 (State, City, LongInDegrees, LatInDegrees, "
                       "LongChar, LatChar, Timezone) VALUES (?, ?, ?, ?, ?, ?, ?)"));
    QSqlError e;
    for (size_t r = 1; r < csv.rows.size() && !e.isValid(); ++r) {
        const QStringList& f = csv.rows[r];
        bool okLong = false, okLat = false, okZone = false;
        const double lon = f.value(2).toDouble(&okLong);
        const double lat = f.value(3).toDouble(&okLat);
        const int zone = f.value(6).toInt(&okZone);
        if (f.size() != header.size() || !okLong || !okLat || !okZone) {
            // Rows count from 1 with the header as row 1, so r = 1 is reported as row 2. Blank
            // lines are not counted, as ParseCsv drops them.
            e = StorageFailure(QStringLiteral("Row %1 of the city list is malformed: %2")
                                   .arg(r + 1)
                                   .arg(f.join(u',')));
            break;
        }
        q.bindValue(0, f[0]);
        q.bindValue(1, f[1]);
        q.bindValue(2, lon);
        q.bindValue(3, lat);
        q.bindValue(4, f[4]);
        q.bindValue(5, f[5]);
        q.bindValue(6, zone);
        if (!q.exec()) e = q.lastError();
    }
    if (e.isValid()) {
        conn.rollback();
        return e;
    }
    if (!conn.commit()) return conn.lastError();
    *count = static_cast<int>(csv.rows.size()) - 1;
    return QSqlError();
}

// Records without a state are left out. Spellings that differ in case form one group, shown by its
// smallest in byte order: of "tx" and "TX" the list holds "TX".
QSqlError StatesQuery(const QSqlDatabase& db, QStringList* states) {
    states->clear();
    QSqlQuery q(db);
    // One entry per state whatever the letter case it was typed in; the
    // lists show the states sorted.
    if (!q.exec(QStringLiteral("SELECT min(State) FROM Table1 WHERE State IS NOT NULL "
                               "GROUP BY State COLLATE FOLDCASE "
                               "ORDER BY min(State) COLLATE FOLDCASE"))) {
        return q.lastError();
    }
    while (q.next())
        *states << q.value(0).toString();
    return QSqlError();
}

// The folded comparison also finds records whose state is spelt in another case than the one
// StatesQuery chose. LongLatID comes last in the order so that cities of the same name keep a
// fixed sequence.
QSqlError StateCitiesQuery(const QSqlDatabase& db, const QString& state,
                           std::vector<CityRecord>* records) {
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT ") + CitySelectList() +
              QStringLiteral(" FROM Table1 WHERE State = :state COLLATE FOLDCASE "
                             "ORDER BY State COLLATE FOLDCASE, City COLLATE FOLDCASE, LongLatID"));
    q.bindValue(QStringLiteral(":state"), state);
    return RecordsOf(q, records);
}

// Can give several records, as Table1 does not require state and city to be unique. No match is a
// success with an empty list, so callers must look at the list as well as the error.
QSqlError CityRecordQuery(const QSqlDatabase& db, const QString& state, const QString& city,
                          std::vector<CityRecord>* records) {
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT ") + CitySelectList() +
              QStringLiteral(" FROM Table1 WHERE State = :state COLLATE FOLDCASE "
                             "AND City = :city COLLATE FOLDCASE ORDER BY LongLatID"));
    q.bindValue(QStringLiteral(":state"), state);
    q.bindValue(QStringLiteral(":city"), city);
    return RecordsOf(q, records);
}

}  // namespace core
