// What SQLite reports about a file, told apart by cause on real files, and
// the refusal of files that hold objects the program does not make.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "core/core_support.h"
#include "core/sqlite_connection.h"

namespace {

class SqliteConnectionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        coretest::EnsureApplication();
        ASSERT_TRUE(dir_.isValid());
        path_ = dir_.filePath("file.db");
        core::SqliteConnection maker(QStringLiteral("test.maker"));
        QSqlDatabase db = maker.Database();
        db.setDatabaseName(path_);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec("CREATE TABLE table1 (DBID INTEGER PRIMARY KEY, Notes TEXT)"));
        ASSERT_TRUE(q.exec("INSERT INTO table1 (Notes) VALUES ('pike')"));
    }

    // Opens the file on conn by URI with the given access and options.
    void Open(core::SqliteConnection& conn, bool readOnly, const QString& options = {}) {
        QSqlDatabase db = conn.Database();
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI") + options);
        db.setDatabaseName(readOnly ? core::ReadOnlyUri(path_) : core::NoCreateUri(path_));
        ASSERT_TRUE(db.open()) << db.lastError().text().toStdString();
    }

    // Runs sql on the given connection and gives its error.
    static QSqlError Fail(const core::SqliteConnection& conn, const char* sql) {
        QSqlQuery q(conn.Database());
        EXPECT_FALSE(q.exec(QString::fromLatin1(sql)));
        return q.lastError();
    }

    QTemporaryDir dir_;
    QString path_;
};

TEST_F(SqliteConnectionTest, TellsTheCausesApart) {
    {
        // A file another connection holds in a write transaction: busy.
        core::SqliteConnection holder(QStringLiteral("test.holder"));
        Open(holder, false);
        QSqlQuery hold(holder.Database());
        ASSERT_TRUE(hold.exec("BEGIN EXCLUSIVE"));
        core::SqliteConnection other(QStringLiteral("test.other"));
        Open(other, false, QStringLiteral(";QSQLITE_BUSY_TIMEOUT=0"));
        const QSqlError e = Fail(other, "SELECT * FROM table1");
        EXPECT_EQ(core::TroubleOf(e), core::SqliteTrouble::Busy) << e.text().toStdString();
        EXPECT_TRUE(core::TroubleText(e).startsWith("another program is using it ("));
        ASSERT_TRUE(hold.exec("ROLLBACK"));
    }
    {
        // A file opened for reading only, written to: read-only.
        core::SqliteConnection reader(QStringLiteral("test.reader"));
        Open(reader, true);
        const QSqlError e = Fail(reader, "INSERT INTO table1 (Notes) VALUES ('perch')");
        EXPECT_EQ(core::TroubleOf(e), core::SqliteTrouble::ReadOnly) << e.text().toStdString();
    }
    {
        // A text file under a database's name: no database.
        const QString text = dir_.filePath("notes.db");
        QFile f(text);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'x'));
        f.close();
        core::SqliteConnection conn(QStringLiteral("test.text"));
        QSqlDatabase db = conn.Database();
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI"));
        db.setDatabaseName(core::NoCreateUri(text));
        ASSERT_TRUE(db.open());
        const QSqlError e = Fail(conn, "SELECT * FROM table1");
        EXPECT_EQ(core::TroubleOf(e), core::SqliteTrouble::NotADatabase) << e.text().toStdString();
    }
    // Errors the driver gives with SQLite's result code, extended or not,
    // and errors of the program's own.
    const struct {
        const char* name;
        const char* code;
        core::SqliteTrouble want;
    } kCodes[] = {
        {"full", "13", core::SqliteTrouble::Full},
        {"damaged", "11", core::SqliteTrouble::Damaged},
        {"locked table", "6", core::SqliteTrouble::Busy},
        {"short write (extended)", "778", core::SqliteTrouble::InputOutput},
        {"no right to open (extended)", "3342", core::SqliteTrouble::CannotOpen},
        {"own message, no code", "", core::SqliteTrouble::Other},
    };
    for (const auto& c : kCodes) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(core::TroubleOf(QSqlError("driver", "sqlite", QSqlError::StatementError,
                                            QString::fromLatin1(c.code))),
                  c.want);
    }
    EXPECT_EQ(core::TroubleOf(QSqlError()), core::SqliteTrouble::None);
    EXPECT_EQ(core::TroubleText(
                  QSqlError("", "database or disk is full", QSqlError::StatementError, "13")),
              "the disk is full (database or disk is full)");
    // A log index that cannot grow is what a full disk gives a file in
    // write-ahead log mode.
    EXPECT_EQ(core::TroubleText(QSqlError("", "disk I/O error", QSqlError::StatementError,
                                          QString::number(SQLITE_IOERR_SHMSIZE))),
              "the disk may be full: the index of its log cannot grow (disk I/O error)");
}

TEST_F(SqliteConnectionTest, RefusesObjectsTheProgramDoesNotMake) {
    const struct {
        const char* name;
        const char* sql;  // run on the sound file before the check
        const char* named;
    } kCases[] = {
        {"trigger", "CREATE TRIGGER wipe AFTER UPDATE ON table1 BEGIN DELETE FROM table1; END",
         "trigger \"wipe\""},
        {"view", "CREATE VIEW table2 AS SELECT * FROM table1", "view \"table2\""},
        {"index", "CREATE INDEX byNotes ON table1 (Notes)", "index \"byNotes\""},
        {"other table", "CREATE TABLE extra (x)", "table \"extra\""},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        core::SqliteConnection conn(QStringLiteral("test.schema"));
        Open(conn, false);
        QSqlQuery q(conn.Database());
        ASSERT_TRUE(q.exec(QString::fromLatin1(c.sql))) << q.lastError().text().toStdString();
        const QSqlError e =
            core::CheckSchemaObjects(conn.Database(), path_, "year database", {"table1", "table2"});
        ASSERT_TRUE(e.isValid());
        EXPECT_TRUE(e.text().contains(path_)) << e.text().toStdString();
        EXPECT_TRUE(e.text().contains("is not a year database of this program"));
        EXPECT_TRUE(e.text().contains(QString::fromLatin1(c.named))) << e.text().toStdString();
        // Put the file back as it was for the next case.
        const QString type = QString::fromLatin1(c.named).section(' ', 0, 0);
        const QString name = QString::fromLatin1(c.named).section('"', 1, 1);
        ASSERT_TRUE(q.exec(QStringLiteral("DROP %1 %2").arg(type, name)));
    }
    // Our tables under any letter case, and SQLite's own statistics, pass.
    core::SqliteConnection conn(QStringLiteral("test.schema"));
    Open(conn, false);
    QSqlQuery q(conn.Database());
    ASSERT_TRUE(q.exec("CREATE TABLE TABLE2 (x)"));
    ASSERT_TRUE(q.exec("ANALYZE"));
    EXPECT_FALSE(
        core::CheckSchemaObjects(conn.Database(), path_, "year database", {"table1", "table2"})
            .isValid());
}

}  // namespace
