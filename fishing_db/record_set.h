#pragma once
// The record window's data control: a year database opened by its path, a
// record source (a query text the program itself writes), the rows it
// returns and the current row, with the moves of the record window's navigation bar
// and the write of the fishing log.
//
// The rows are read whole at each refresh: a year has at most 366, and a
// count and a position are then always exact.

#include <QSqlError>
#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>
#include <vector>

#include "fishing_db/selection_queries.h"
#include "fishing_db/year_database.h"
#include "fishing_db/year_files.h"

namespace fishing_db {

// The four fields of the fishing log as the record window's controls hold
// them. An empty text is stored as no value; a field left out (nullopt) is
// not written and keeps what the row holds, whatever another program put
// there.
struct LogEntry {
    std::optional<QString> TotalTaken;  // a number text such as " 12", or empty
    std::optional<QString> TakenWith;
    std::optional<QString> PeakTime;
    std::optional<QString> Notes;
};

// The table a record source reads ("table1", "table2" or "table3", in lower
// case), from its "from" clause; empty when the text names none of them.
QString SourceTableOf(const QString& recordSource);

class RecordSet {
  public:
    explicit RecordSet(QString connectionName);
    ~RecordSet();
    RecordSet(const RecordSet&) = delete;
    RecordSet& operator=(const RecordSet&) = delete;

    // The database name: the year database's path. A change takes effect at
    // the next Refresh.
    void SetDatabaseName(const QString& path) { databaseName_ = path; }
    const QString& DatabaseName() const { return databaseName_; }
    // The query whose rows are shown, such as "select * from table3 order by
    // juliandate". Only texts the program writes itself come here; values a
    // user chose reach a query only as bound parameters.
    void SetRecordSource(const QString& query) { recordSource_ = query; }
    const QString& RecordSource() const { return recordSource_; }

    // Opens the database when it is not open on DatabaseName (a missing file
    // is reported, never made), runs the record source and reads its rows.
    // The first row becomes current; none when there are no rows. On failure
    // there are no rows and the error is returned.
    QSqlError Refresh();
    // Closes the database; the rows read stay until the next refresh.
    void Close();
    bool IsOpen() const { return conn_.IsOpen(); }

    int RecordCount() const { return static_cast<int>(rows_.size()); }
    // The current row counted from 0; -1 when there is none.
    int AbsolutePosition() const { return position_; }
    // The moves stop at the first and the last row; each returns whether a
    // row is current afterwards.
    bool MoveFirst();
    bool MoveLast();
    bool MoveNext();
    bool MovePrevious();
    // Makes the first row whose DBID is dbid current; the current row stays
    // when none is.
    bool FindFirstDbid(qint64 dbid);

    // The current row, or null.
    const QSqlRecord* Current() const;
    // A field of the current row by name (letter case ignored); an invalid
    // value when there is no current row or no such field.
    QVariant Field(const QString& name) const;

    // The table the record source reads.
    QString SourceTable() const { return SourceTableOf(recordSource_); }

    // Writes the log's given fields to the current row: always to its row of
    // table1, found by DBID, and, when the record source shows a working
    // table, to its row there too, in one transaction, which is on the disk when this returns
    // (synchronous=FULL, whatever the connection's level otherwise). The
    // current row then holds what table1 holds. Nothing is written when any
    // part fails.
    QSqlError UpdateLog(const LogEntry& entry);

    // Runs a selection's steps on this record set's connection (opened on
    // DatabaseName when it is not), in one transaction: all or nothing. The
    // rows read stay as they are until the next Refresh. The file is not
    // opened and checked again for each selection, and the working tables'
    // pages stay in this connection's cache for the refresh that follows.
    QSqlError RunTableSteps(const std::vector<TableStep>& steps);

  private:
    QSqlError Open();
    // The log's transaction on table1 and the shown working table, committed
    // at synchronous=FULL.
    QSqlError WriteLog(const QSqlDatabase& db, const LogEntry& entry, const QVariant& dbid) const;

    core::SqliteConnection conn_;
    QString openPath_;
    std::unique_ptr<YearFileLease> lease_;
    QString databaseName_;
    QString recordSource_;
    std::vector<QSqlRecord> rows_;
    int position_ = -1;
};

}  // namespace fishing_db
