#pragma once
// The program's SQLite files (the city database, the year databases) as Qt
// SQL connections: one named connection per window or task, the URIs a file
// is opened by, the words for what SQLite reports when a file cannot be used,
// and the check that a file holds only the objects the program makes.

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QStringList>

namespace core {

// One named Qt SQL connection (driver QSQLITE); the connection is closed and
// removed with this object. Callers keep no QSqlDatabase copy beyond the
// connection's life.
class SqliteConnection {
  public:
    explicit SqliteConnection(QString connectionName);
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    QSqlDatabase Database() const { return QSqlDatabase::database(name_, false); }
    const QString& Name() const { return name_; }
    bool IsOpen() const { return Database().isOpen(); }
    void Close();

  private:
    QString name_;
};

// The files SQLite may keep beside the database at path: its rollback
// journal, its write-ahead log and the log's index; and those of them that
// exist.
QStringList SideFilePaths(const QString& path);
QStringList ExistingSideFiles(const QString& path);
// True while a file or any of its side files stands under path, so that a
// file moved there would find another's journal or log beside it.
bool SqliteNameTaken(const QString& path);

// An SQLite URI for an existing file (open it with QSQLITE_OPEN_URI), opened
// for reading and writing but never created ("mode=rw"), or for reading only
// ("mode=ro"). The path is made absolute and percent-encoded, so that none of
// its characters is read as the URI's syntax.
QString NoCreateUri(const QString& path);
QString ReadOnlyUri(const QString& path);

// What SQLite found when a statement or an open failed, from its result code.
enum class SqliteTrouble {
    None,          // no error
    Busy,          // another connection holds the file (busy or locked)
    ReadOnly,      // the file or its folder cannot be written
    Full,          // the disk or the file system is full
    Damaged,       // the file's pages do not hold together
    NotADatabase,  // the file is no SQLite database
    CannotOpen,    // the file cannot be opened (missing, no right to read it)
    InputOutput,   // the disk failed to read or write
    Other,         // anything else SQLite or the driver reports
};
SqliteTrouble TroubleOf(const QSqlError& error);

// The trouble in words that finish "<file> cannot be used: ...", with
// SQLite's own text in brackets: "another program is using it (database is
// locked)", "the disk is full (database or disk is full)". A log index that
// cannot grow, which is what a full disk gives a file in write-ahead log
// mode, is said to be that.
QString TroubleText(const QSqlError& error);

// Refuses a file whose schema holds anything besides the given tables (names
// compared without regard to letter case) and SQLite's own bookkeeping
// tables: a trigger or a view would run or stand in for code of this
// program, and an index or table we do not make has no place in it. The
// message names the file as kind ("city database", "year database") and the
// first object found.
QSqlError CheckSchemaObjects(const QSqlDatabase& db, const QString& path, const QString& kind,
                             const QStringList& tables);

}  // namespace core
