#pragma once
// How the year databases keep their journal. A connection that reads and
// writes a year file runs it with a write-ahead log ("<file>-wal", with its
// index "<file>-shm") at synchronous=NORMAL: a commit then appends to the
// log without waiting on the disk, and a power cut can at worst lose the last
// commits, never leave the file damaged. The fishing log is written at
// synchronous=FULL, so an entry is on the disk once the user sees it saved.
//
// The log belongs to the file of its name only: a log left beside a name
// would be read into whichever file next takes that name. So a year file is
// settled (its log folded into it, back in rollback mode, nothing beside it)
// before it is renamed or removed, and nothing of an old file is left beside
// a name a file is about to take.

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QStringList>

namespace fishing_db {

// Sets an open read-write connection to the write-ahead log at
// synchronous=NORMAL. Where the file cannot take the log (a write-protected
// file, a file system without shared memory) the connection keeps the
// rollback journal at synchronous=FULL, which is as safe, only slower.
void UseWriteAheadLog(const QSqlDatabase& db);

// Raises an open connection to synchronous=FULL while it lives and puts the
// previous level back afterwards. SQLite changes the level only outside a
// transaction: make it before the transaction begins and let it go after the
// commit or rollback.
class FullSync {
  public:
    explicit FullSync(const QSqlDatabase& db);
    ~FullSync();
    FullSync(const FullSync&) = delete;
    FullSync& operator=(const FullSync&) = delete;
    // Why the level could not be raised; valid only on failure.
    const QSqlError& Error() const { return error_; }

  private:
    QSqlDatabase db_;
    QString previous_;
    QSqlError error_;
};

// Folds the write-ahead log of the database at path into it
// (wal_checkpoint(TRUNCATE)), switches it to the rollback journal
// (journal_mode=DELETE) and closes it, so that the file holds everything
// committed and nothing is left beside it; a rollback journal left by a
// stopped write is rolled back on the way. Every other connection to the
// file must be closed. Fails, leaving what is committed in place, when any
// step cannot be done or a side file remains. A file that SQLite cannot read
// at all settles only when nothing lies beside it.
QSqlError SettleYearFile(const QString& path);

// Gives the database file `from` the name `to`: settles it, removes what an
// older file of the name `to` left beside that name (only while no file of
// that name exists), writes the file to the disk, renames it without ever
// replacing a file and writes the folder's new entry to the disk. Any
// failure leaves `from` under its own name.
QSqlError MoveYearFile(const QString& from, const QString& to);

}  // namespace fishing_db
