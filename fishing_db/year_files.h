#pragma once
// Whole-file operations on the year databases of the data folder: the check
// of a year file's name, deleting, compacting and repairing a file (the
// repair in year_files_repair.cpp), finishing what stopped commands left, and
// the lease that keeps a file the record window has open from being deleted,
// compacted or repaired underneath it.

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

namespace fishing_db {

// True for a year database's name: four digits and ".mdb" ("2003.mdb"),
// the extension in any letter case. The listing shows any four characters
// before ".mdb"; the operations that build other names from a year file's
// name accept only this form.
bool IsYearFileName(const QString& name);

// "New2003.mdb": the compacted copy while a compaction runs.
QString CompactingFileName(const QString& name);
// "2003.BAK": the file as it was before the latest compaction.
QString BackupFileName(const QString& name);
// The names a damaged file that a repair rebuilt is kept under, as it was:
// "Damaged2003.mdb" for copy 1, then "Damaged2003-2.mdb", "Damaged2003-3.mdb"
// and so on. Each repair takes the first name that neither a file nor a
// file SQLite keeps beside one holds, so no damaged copy is ever replaced.
QString DamagedFileName(const QString& name, int copy = 1);
// "Repair2003.mdb": the rebuilt copy while a repair runs.
QString RepairingFileName(const QString& name);

// While a lease on a path lives, that year database is in use: the
// operations below refuse it. The program runs once per data folder (a
// second start, also one with other settings, is refused), so the leases of
// this process are all there are.
class YearFileLease {
  public:
    explicit YearFileLease(QString path);
    ~YearFileLease();
    YearFileLease(const YearFileLease&) = delete;
    YearFileLease& operator=(const YearFileLease&) = delete;

  private:
    QString key_;
};
bool YearFileInUse(const QString& path);

// Called once a lease on path has ended with the connection it covered:
// when no lease on the file is left, puts it back in rollback mode
// (SettleYearFile), so that a file the program has closed opens again where
// no log can be made beside it (a read-only folder or share). A file that
// cannot be settled (another program holds it, it is gone) is left as it is;
// its log is read in at its next open.
void SettleReleasedYearFile(const QString& path);

// Deletes the year database at path with the journal files SQLite keeps
// beside it (a journal left behind would be rolled into a later file of the
// same name), once the file is settled (SettleYearFile), so that nothing
// committed is thrown away while the file stays. The leftovers of commands
// on it (see FinishInterruptedCommands) are removed first, so that none takes
// its name afterwards. A file in use, one whose leftovers cannot be removed
// or one that cannot be settled is not deleted.
QSqlError DeleteYearDatabase(const QString& path);

// Compacts the year database at path: the file name is checked first
// (IsYearFileName); a stale compacted copy is removed; the file is settled,
// so that its write-ahead log is in it, and copied read-only with VACUUM INTO
// to CompactingFileName beside it; the previous backup is removed, the file
// becomes BackupFileName and the copy takes its name. When the last rename
// fails the file is put back under its own name. Any failure stops the steps
// and is returned.
QSqlError CompactYearDatabase(const QString& path);

// Deals with what commands on year files left in the folder when they were
// stopped (a kill or a power cut), before the folder is listed; for each year
// file's name, in this order:
// - a repair's rebuilt copy (RepairingFileName) beside the file is removed
//   (the repair stopped while rebuilding; the file holds all it does); with
//   the file missing (the repair stopped between its two renames), the copy
//   takes the file's name when it opens as a year database;
// - a compaction's copy (CompactingFileName) beside the file is removed (a
//   failed compaction's, of days the file holds too); with the file missing
//   (stopped between its renames), it takes the file's name when it opens
//   as a year database;
// - a fill's file (FillingFilePath) is removed: it holds computed rows only.
// A copy that does not open is left where it is, and so are the damaged
// copies and backups. Until then a copy may hold the only log of its year,
// and a new file of that year would be made beside it.
void FinishInterruptedCommands(const QString& folder);

// What a repair did.
struct RepairOutcome {
    // Why the file was left unchanged; valid only on failure.
    QSqlError error;
    // True when the file was damaged and has been rebuilt; the damaged file
    // is then kept as damagedName in the same folder.
    bool rebuilt = false;
    QString damagedName;
    // The days of the year the rebuilt file holds, and the year's days.
    int daysHeld = 0;
    int yearDays = 0;
};

// Checks the year database at path with PRAGMA integrity_check. A sound file
// is left as it was. A damaged one is rebuilt into a fresh file under
// RepairingFileName from what can be read of it, all read before anything
// is written:
// - table1's rows through its root and, when the root does not reach them
//   all, from every page of the file read by SQLite as a table of table1's
//   columns (on a copy in the temporary folder whose schema is pointed at one
//   page at a time; the pages of the schema and of the working tables that
//   SQLite can walk are left out). A row is kept when each of its values is
//   of its column's type; one found only on such pages also needs a date,
//   and a DBID that they give in two versions is left out, so that no older
//   copy of a day stands in for its log;
// - the working tables only when they can be read whole (the next selection
//   makes them again anyway).
// A row that cannot be read is left out; a write into the fresh file that
// fails fails the repair. The fresh file takes the file's name only once it
// passes the check itself and opens as a year database; the damaged file,
// read through its write-ahead log and settled first, is kept under the
// first free DamagedFileName. Every rename settles the file first and leaves
// nothing beside either name. The outcome counts the days of the year the
// rebuilt file holds.
//
// On failure (the file is in use, cannot be opened or settled, is not a year
// database of this program, no row of its table1 can be read, the copy for
// reading its pages cannot be made, a write fails, the rebuilt copy fails the
// check, a rename fails) the file is left as it was under its name, the fresh
// file is removed, and the error is returned. Should the damaged file fail
// to take its name back after the last rename failed, the fresh file stays.
RepairOutcome RepairYearDatabase(const QString& path);

// "ok" when SQLite's integrity check finds nothing wrong; else the first
// problem it reports or the error that stopped it.
QString IntegrityCheck(const QSqlDatabase& db);

}  // namespace fishing_db
