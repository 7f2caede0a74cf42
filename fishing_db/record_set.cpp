/*
 * Runs a query on a year database, keeps its rows in memory with a current position, and writes
 * fishing log entries back. Refresh opens the file when needed and replaces all rows; the moves
 * and lookups then work on memory alone. UpdateLog takes the DBID of the current row, lets
 * WriteLog change the tables in one transaction, and reads the log fields back into that row. Open
 * and Close keep the connection, the lease and openPath_ in step.
 */
#include "fishing_db/record_set.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <utility>
#include <vector>

#include "core/storage_failure.h"
#include "fishing_db/write_ahead_log.h"

namespace fishing_db {

namespace {

// The order is shared: GivenFields uses these indexes, and UpdateLog matches them to the columns
// of its SELECT. A change here must be made in both.
constexpr const char* kLogFields[] = {"TotalTaken", "TakenWith", "PeakTime", "Notes"};

QVariant TextOrNull(const QString& text) {
    return text.isEmpty() ? QVariant() : QVariant(text);
}

// The number of fish as stored: the pop-up's text " 12" read as 12; an empty
// box (or one that holds no number) stores no value.
QVariant TakenOrNull(const QString& text) {
    // toInt sets ok to false for empty text, so "" becomes null and not 0, while "0" is stored as
    // the number 0.
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok ? QVariant(n) : QVariant();
}

// The given fields of the log with the values they are stored as.
std::vector<std::pair<const char*, QVariant>> GivenFields(const LogEntry& e) {
    // A field that is nullopt is left out of the list; a field holding an empty text is in it with
    // a null value, which clears the column.
    std::vector<std::pair<const char*, QVariant>> fields;
    if (e.TotalTaken) fields.emplace_back(kLogFields[0], TakenOrNull(*e.TotalTaken));
    if (e.TakenWith) fields.emplace_back(kLogFields[1], TextOrNull(*e.TakenWith));
    if (e.PeakTime) fields.emplace_back(kLogFields[2], TextOrNull(*e.PeakTime));
    if (e.Notes) fields.emplace_back(kLogFields[3], TextOrNull(*e.Notes));
    return fields;
}

QSqlError UpdateTable(const QSqlDatabase& db, const QString& table, const LogEntry& e,
                      const QVariant& dbid, int* rows) {
    const auto fields = GivenFields(e);
    // Without a field the statement still finds the row, so that a record
    // gone from table1 is told as such.
    QString set = QStringLiteral("DBID = DBID");
    // Each term brings its own comma, which works because the list starts with DBID = DBID. With
    // only TakenWith given, the statement is UPDATE table1 SET DBID = DBID, TakenWith = ? WHERE
    // DBID = ?.
    for (const auto& [name, value] : fields)
        set += QStringLiteral(", %1 = ?").arg(QLatin1String(name));
    QSqlQuery q(db);
    if (!q.prepare(QStringLiteral("UPDATE %1 SET %2 WHERE DBID = ?").arg(table, set)))
        return q.lastError();
    // Placeholders are filled by position, so the values go in the order of the SET list and the
    // DBID last.
    for (const auto& [name, value] : fields)
        q.addBindValue(value);
    q.addBindValue(dbid);
    if (!q.exec()) return q.lastError();
    *rows = q.numRowsAffected();
    return QSqlError();
}

}  // namespace

QSqlError RecordSet::WriteLog(const QSqlDatabase& db, const LogEntry& entry,
                              const QVariant& dbid) const {
    // The user's entry cannot be computed again: its commit waits until it
    // is on the disk, where the selections' commits do not.
    const FullSync durable(db);
    if (durable.Error().isValid()) return durable.Error();
    // The copy refers to the same connection; it is needed because transaction() and commit() are
    // not const.
    QSqlDatabase tx = db;
    if (!tx.transaction()) return tx.lastError();
    // The error reaches this as a value taken before the rollback, so the rollback cannot replace
    // it.
    auto fail = [&tx](const QSqlError& e) {
        tx.rollback();
        return e;
    };
    int rows = 0;
    if (QSqlError e = UpdateTable(db, QStringLiteral("table1"), entry, dbid, &rows); e.isValid())
        return fail(e);
    if (rows != 1) {
        return fail(core::StorageFailure(
            QStringLiteral("The record %1 is not in table1.").arg(dbid.toLongLong())));
    }
    const QString shown = SourceTable();
    // When the source is table1 itself, or names none of the three tables, the first update is
    // enough. Otherwise a failure here also rolls back the change to table1.
    if (!shown.isEmpty() && shown != QLatin1String("table1")) {
        if (QSqlError e = UpdateTable(db, shown, entry, dbid, &rows); e.isValid()) return fail(e);
    }
    if (!tx.commit()) return fail(tx.lastError());
    return QSqlError();
}

QString SourceTableOf(const QString& recordSource) {
    // "select * from Table3 order by juliandate" gives "table3". The closing word boundary keeps
    // "table10" from being read as table1.
    static const QRegularExpression kFrom(QStringLiteral("\\bfrom\\s+(table[123])\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = kFrom.match(recordSource);
    return m.hasMatch() ? m.captured(1).toLower() : QString();
}

RecordSet::RecordSet(QString connectionName) : conn_(std::move(connectionName)) {}

// Destroying the members alone would close the connection but not settle the file, so Close is
// called here.
RecordSet::~RecordSet() {
    Close();
}

// The connection and the lease go before the file is settled, so this object no longer holds it.
// The path is openPath_, because databaseName_ may already name the next file. With openPath_
// empty, a second call settles nothing.
void RecordSet::Close() {
    conn_.Close();
    lease_.reset();
    // The last window on the file leaves it in rollback mode.
    if (!openPath_.isEmpty()) SettleReleasedYearFile(openPath_);
    openPath_.clear();
}

// A connection already on the wanted path is reused. Otherwise the old file is closed first, and
// openPath_ and the lease are set only after a successful open, so a failure leaves both empty.
QSqlError RecordSet::Open() {
    if (conn_.IsOpen() && openPath_ == databaseName_) return QSqlError();
    Close();
    if (QSqlError e = OpenYearDatabase(conn_, databaseName_); e.isValid()) return e;
    openPath_ = databaseName_;
    lease_ = std::make_unique<YearFileLease>(openPath_);
    return QSqlError();
}

QSqlError RecordSet::Refresh() {
    // Cleared before the open, so a failure cannot leave the rows of an earlier query behind.
    rows_.clear();
    position_ = -1;
    if (QSqlError e = Open(); e.isValid()) return e;
    QSqlQuery q(conn_.Database());
    q.setForwardOnly(true);
    if (!q.exec(recordSource_)) return q.lastError();
    while (q.next())
        rows_.push_back(q.record());
    // next() returns false both at the end and on an error; only lastError tells them apart. Rows
    // read before an error are dropped, so a partial year is never shown.
    if (q.lastError().isValid()) {
        const QSqlError e = q.lastError();
        rows_.clear();
        return e;
    }
    if (!rows_.empty()) position_ = 0;
    return QSqlError();
}

bool RecordSet::MoveFirst() {
    if (rows_.empty()) return false;
    position_ = 0;
    return true;
}

bool RecordSet::MoveLast() {
    if (rows_.empty()) return false;
    position_ = RecordCount() - 1;
    return true;
}

// On the last row this stays put and still returns true, so a loop must compare positions to end.
bool RecordSet::MoveNext() {
    if (rows_.empty()) return false;
    if (position_ < RecordCount() - 1) ++position_;
    return true;
}

bool RecordSet::MovePrevious() {
    if (rows_.empty()) return false;
    if (position_ > 0) --position_;
    return true;
}

// A null DBID is skipped, since toLongLong would turn it into 0 and match a search for 0.
bool RecordSet::FindFirstDbid(qint64 dbid) {
    for (int i = 0; i < RecordCount(); ++i) {
        const QVariant v = rows_[static_cast<size_t>(i)].value(QStringLiteral("DBID"));
        if (!v.isNull() && v.toLongLong() == dbid) {
            position_ = i;
            return true;
        }
    }
    return false;
}

const QSqlRecord* RecordSet::Current() const {
    if (position_ < 0 || position_ >= RecordCount()) return nullptr;
    return &rows_[static_cast<size_t>(position_)];
}

QVariant RecordSet::Field(const QString& name) const {
    const QSqlRecord* r = Current();
    return r ? r->value(name) : QVariant();
}

QSqlError RecordSet::RunTableSteps(const std::vector<TableStep>& steps) {
    if (QSqlError e = Open(); e.isValid()) return e;
    // The qualified name is needed: without it the call would find this method and not the free
    // function.
    return fishing_db::RunTableSteps(conn_.Database(), steps);
}

// The DBID is taken from the rows in memory, which stay even when Open has to reopen the file.
QSqlError RecordSet::UpdateLog(const LogEntry& entry) {
    const QSqlRecord* current = Current();
    if (!current) return core::StorageFailure(QStringLiteral("No current record."));
    const QVariant dbid = current->value(QStringLiteral("DBID"));
    if (dbid.isNull())
        return core::StorageFailure(QStringLiteral("The current record has no DBID."));
    if (QSqlError e = Open(); e.isValid()) return e;

    QSqlDatabase db = conn_.Database();
    if (QSqlError e = WriteLog(db, entry, dbid); e.isValid()) return e;

    // The current row takes the log as table1 now holds it.
    QSqlQuery q(db);
    q.prepare(
        QStringLiteral("SELECT TotalTaken, TakenWith, PeakTime, Notes FROM table1 "
                       "WHERE DBID = ?"));
    q.addBindValue(dbid);
    if (q.exec() && q.next()) {
        QSqlRecord& row = rows_[static_cast<size_t>(position_)];
        for (int i = 0; i < 4; ++i) {
            // A query that does not select a log field gives -1 here, and that field is passed
            // over.
            const int at = row.indexOf(QLatin1String(kLogFields[i]));
            if (at >= 0) row.setValue(at, q.value(i));
        }
    }
    return QSqlError();
}

}  // namespace fishing_db
