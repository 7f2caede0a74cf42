#pragma once
// The year databases: one SQLite file per calendar year in the program's data
// folder, named by the year's four digits and ".mdb". Its table1 holds one
// computed row per day of the year, into which the user's fishing log is
// written; the selections keep their working tables table2 and table3 in the
// same file, with table1's columns.
//
// Stored forms, chosen so that the queries of the record window work in SQL:
// JulianDate is the ISO date "yyyy-MM-dd" (ordering by it orders by date);
// Major1, Major2, SunRise and SunSet are 24-hour "HH:MM" texts (comparing and
// ordering them follows the clock); readers show them on the 12-hour clock.

#include <QDate>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>
#include <iterator>

#include "core/sqlite_connection.h"

namespace fishing_db {

// PRAGMA user_version of the files this program makes.
inline constexpr int kSchemaVersion = 1;

// One column of table1 (and of the working tables): its name and its SQLite
// type in a STRICT table. The index in kYearColumns is the column's position,
// which the grid view relies on.
struct YearColumn {
    const char* name;
    const char* type;
};

inline constexpr YearColumn kYearColumns[] = {
    {"DBID", "INTEGER PRIMARY KEY"},  // 0: row key, numbered by the database
    {"JulianDate", "TEXT"},           // 1: local date, "yyyy-MM-dd"
    {"IllumPercent", "INTEGER"},      // 2: 0..100 at the hour-bar time
    {"GraphicType", "INTEGER"},       // 3: rating 0..4
    {"MoonAge", "INTEGER"},           // 4: days since new Moon
    {"Waxing", "INTEGER"},            // 5: 1 waxing, 0 waning
    {"Major1", "TEXT"},               // 6: "HH:MM", the Moon's transit
    {"Major2", "TEXT"},               // 7: "HH:MM", the lower transit
    {"Minor1", "REAL"},               // 8: local hours, -1 none
    {"Minor2", "REAL"},               // 9: local hours, -1 none
    {"DaylightHours", "REAL"},        // 10: hours of daylight, 0..24
    {"SunRise", "TEXT"},              // 11: "HH:MM"
    {"SunSet", "TEXT"},               // 12: "HH:MM"
    {"CivilTwilight", "TEXT"},        // begin and end clock texts joined by "/"
    {"NauticalTwilight", "TEXT"},
    {"AstronomicalTwilight", "TEXT"},
    {"MoonRise", "REAL"},       // local hours, -1 when the Moon does not rise that date
    {"MoonSet", "REAL"},        // local hours, -1 when it does not set
    {"Month", "INTEGER"},       // 1..12
    {"DayOfWeek_", "INTEGER"},  // 1 Sunday .. 7 Saturday
    {"Perigee", "INTEGER"},     // 1 perigee, 2 apogee, -1 next to a perigee, 0 none
    {"TotalTaken", "INTEGER"},  // log fields from here on: empty until the user writes them
    {"TakenWith", "TEXT"},
    {"PeakTime", "TEXT"},
    {"Notes", "TEXT"},
};
inline constexpr int kYearColumnCount = static_cast<int>(std::size(kYearColumns));
static_assert(kYearColumnCount == 25);

// The characters the windows let the user type into the log's Taken With.
inline constexpr int kTakenWithLength = 30;

// The selections' working tables, which have table1's columns.
enum class WorkingTable { Table2, Table3 };

// The program's data folder, which holds the year databases.
QString DataFolder();

// "2003.mdb": the year's plain four digits and ".mdb".
QString YearFileName(int year);
// folder + "/" + YearFileName(year).
QString YearFilePath(const QString& folder, int year);
// The year that the file name of path stands for: "2003.mdb" gives 2003
// (four digits, ".mdb" in any letter case); 0 for any other name.
int YearOfFileName(const QString& path);

// The names of the files in folder that match "????.mdb" (any four
// characters before ".mdb", letter case ignored), sorted by name without
// regard to case; folders of such a name are not listed.
QStringList ListYearDatabases(const QString& folder);

// Opens the year database at path on conn. A missing file is reported, never
// made; so is a file that is not a year database of this program (another
// schema version, any object but the tables table1, table2 and table3, such
// as a trigger, a view or an index, a table1 without our columns in their
// order) or one that SQLite finds damaged; the message names the file. The connection is closed
// again on any failure. An open file runs with its write-ahead log (UseWriteAheadLog).
QSqlError OpenYearDatabase(core::SqliteConnection& conn, const QString& path);

// An error that SQLite reported about a year file, in words that name the
// file and the cause: lead, ": " and what SQLite found, as core::TroubleText
// says it ("2003.mdb cannot be used: the disk is full (database or disk is
// full)"); a log index that cannot grow, which is what a full disk gives a
// file in write-ahead log mode, is said to be that. An error without
// SQLite's result code (the program's own, the driver's) gives its own text
// after the colon. The result code stays with the error.
QSqlError YearFileTrouble(const QString& lead, const QSqlError& error);
// The lead "<file> cannot be used".
QString CannotUse(const QString& path);

// Refuses a file that holds any object but the tables table1, table2 and
// table3 (core::CheckSchemaObjects), with a message that names the file.
QSqlError CheckYearObjects(const QSqlDatabase& db, const QString& path);

// Opens the year database at path on conn for reading only, with the same
// checks, so that nothing is written into it. A file in write-ahead log mode
// is read with its log: SQLite makes the log's index beside the file when it
// is missing, which the next settle or read-write close removes.
QSqlError OpenYearDatabaseForReading(core::SqliteConnection& conn, const QString& path);

// Makes a new, empty year database at path (which must not exist yet) and
// leaves it open on conn: table1 without rows and the schema version. It is
// made with the rollback journal at synchronous=FULL, so that a file built
// under another name has nothing beside it when it takes its year name.
QSqlError CreateYearDatabase(core::SqliteConnection& conn, const QString& path);

// The statement that creates a table with table1's columns.
QString YearTableDefinition(const QString& tableName);

// Drops the working table, if present, and creates it empty with table1's
// columns, so that a selection step can fill it with INSERT ... SELECT.
QSqlError RecreateWorkingTable(const QSqlDatabase& db, WorkingTable table);
QString WorkingTableName(WorkingTable table);

// The stored forms of dates and times, and their readers. StoredTimeText
// gives the clock time that TimeText shows for the same hours: whole hours
// and cut minutes, hours of 24 and more taken less whole days.
QString StoredDateText(const QDate& date);
QString StoredTimeText(double hours);
QDate StoredDate(const QVariant& value);
QTime StoredTime(const QVariant& value);

}  // namespace fishing_db
