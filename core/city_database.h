#pragma once
// The city database "Raror.MDB": an SQLite file with one table, Table1, of
// cities with their coordinates and standard time zones. The location window
// lists its states and cities; the editor browses and changes its records.
//
// Text comparisons and orderings of every query ignore letter case, also for
// letters beyond ASCII ("zürich" finds "Zürich", "STRASSE" finds "Straße"):
// each connection carries the collation FOLDCASE, which compares the texts
// as FoldCityText folds them. Values reach SQL only as bound parameters.
//
// A read-only first database is installed with the program; the user's
// editable copy lives in the program's data folder and is made from it the
// first time a window needs it.

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

#include "core/sqlite_connection.h"

namespace core {

inline constexpr char kCityDbFileName[] = "Raror.MDB";

// The credit the program owes the city data's source, for the about box and
// the documentation: the source, its licence with a link, and what was changed.
QString CityDataCredits();

// One record of Table1, each field as stored (a NULL stays a null QVariant).
struct CityRecord {
    QVariant LongLatID;      // the key, numbered by the database
    QVariant State;          // state, province or country code
    QVariant City;           // the city's name
    QVariant LongInDegrees;  // decimal degrees; only the absolute value is used
    QVariant LatInDegrees;   // decimal degrees; only the absolute value is used
    QVariant LongChar;       // "W" for west, anything else east
    QVariant LatChar;        // "S" for south, anything else north
    QVariant Timezone;       // whole hours west of Greenwich, -12..12
};

// The text both sides of a comparison are folded to: letter case removed
// with the full Unicode case mappings (so "ß" and "SS" fold alike).
QString FoldCityText(const QString& text);
// Negative, zero or positive as a sorts before, with or after b without
// regard to letter case.
int CompareCityText(const QString& a, const QString& b);

// Where the city database files are: the read-only copy installed with the
// program and the user's editable copy.
struct CityDbFiles {
    QString installed;
    QString user;
};

// The installed copy beside the program (applicationDir/../share/tarnwick),
// else the first one the data folders hold (tarnwick/Raror.MDB), else the
// path beside the program so that a message can name it; the user's copy in
// the program's data folder.
CityDbFiles FindCityDbFiles(const QString& applicationDir);

// Makes the user's copy from the installed one when it does not exist yet.
// The copy is written under a passing name and renamed when complete, so an
// interrupted copy never stands as the user's database.
QSqlError EnsureUserCityDatabase(const CityDbFiles& files);

// What kept an existing city database from opening.
enum class CityDbFault {
    None,
    Missing,       // there is no file at the path
    FileUnusable,  // the file itself: damaged, no database, not a city database, or holding
                   // objects this program does not make; a fresh copy would serve
    Unavailable,   // the file cannot be used now: another program holds it, the disk is
                   // full or failed, it cannot be written or opened
};

// Opens an existing city database for reading and writing (never makes
// one), gives the connection its FOLDCASE collation and checks it before
// anything reads or writes it: its pages hold together, it holds Table1 and
// nothing else the program does not make (a trigger or a view would run or
// stand in for the program's own statements), and Table1's fields can be
// read. The message names the file and what SQLite found (busy or locked,
// full, read-only, damaged); fault, when given, receives which kind of
// failure it was.
QSqlError OpenCityDatabase(SqliteConnection& conn, const QString& path,
                           CityDbFault* fault = nullptr);

// The name beside the user's copy under which a copy that cannot be used is
// kept: "Raror-damaged.MDB", else "Raror-damaged-2.MDB" and so on, the first
// that neither a file nor a journal of SQLite's holds.
QString FreeKeptCityDbPath(const CityDbFiles& files);

// Makes the user's copy again from the installed one, keeping the copy that
// could not be used at keptPath (from FreeKeptCityDbPath), with the journal
// files SQLite keeps beside it; nothing is removed or overwritten. Fails,
// moving nothing, when the installed copy is missing or keptPath is taken;
// when the new copy cannot be made after the move, the old one stays at
// keptPath and the next EnsureUserCityDatabase tries the copy again.
QSqlError RemakeUserCityDatabase(const CityDbFiles& files, const QString& keptPath);

// Makes a new city database at path (which must not exist) with an empty
// Table1 and leaves it open on conn.
QSqlError CreateCityDatabase(SqliteConnection& conn, const QString& path);

// Adds the records of a CSV text with the header
// State,City,LongInDegrees,LatInDegrees,LongChar,LatChar,Timezone (fields
// quoted as RFC 4180 allows) in one transaction; nothing is added when any
// row is malformed. count receives the number of records added.
QSqlError LoadCitiesCsv(const QSqlDatabase& db, const QString& csvText, int* count);

// The records of RFC 4180 CSV text as fields; a row holds a message instead
// when it is malformed (an unclosed quote).
struct CsvParse {
    std::vector<QStringList> rows;
    QString error;
};
CsvParse ParseCsv(const QString& text);

// The distinct states, each once (letter case ignored), sorted.
QSqlError StatesQuery(const QSqlDatabase& db, QStringList* states);
// The records of a state, by state, then city.
QSqlError StateCitiesQuery(const QSqlDatabase& db, const QString& state,
                           std::vector<CityRecord>* records);
// The records of a state and city, in the order they were added.
QSqlError CityRecordQuery(const QSqlDatabase& db, const QString& state, const QString& city,
                          std::vector<CityRecord>* records);

}  // namespace core
