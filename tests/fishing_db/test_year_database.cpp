// The year database files: names, the listing, the schema, opening without
// creating, and the stored forms of dates and times.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QSqlRecord>
#include <functional>

#include "astronomy/clock_text.h"
#include "data_folder.h"
#include "fault_vfs.h"
#include "fishing_db/year_database.h"

namespace {

using core::SqliteConnection;
using fishing_db::CreateYearDatabase;
using fishing_db::OpenYearDatabase;
using fishing_db_test::DataFolderTest;

// The file is emptied first if it exists and closed on return. A failed assertion leaves this
// helper alone: the calling test is marked failed but runs on.
void Touch(const QString& path, const QByteArray& content = "x") {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(content);
}

// Reads from the row after the query's current one to the last, so the query must have just been
// run. It is used up afterwards and has to be run again before another column can be read. No rows
// give an empty list.
QStringList Column(QSqlQuery& q, int i) {
    QStringList values;
    while (q.next())
        values << q.value(i).toString();
    return values;
}

using YearDatabaseTest = fishing_db_test::YearFolderTest;

// These are checks on names and paths alone, so no year file has to exist. The path is the folder,
// a slash and the file name, with no test of whether the year is a likely one.
TEST_F(YearDatabaseTest, DataFolderLiesInTheUsersDataHome) {
    EXPECT_TRUE(folder_.startsWith(Home() + "/")) << folder_.toStdString();
    EXPECT_EQ(fishing_db::YearFileName(2003), "2003.mdb");
    EXPECT_EQ(fishing_db::YearFileName(1900), "1900.mdb");
    EXPECT_EQ(fishing_db::YearFilePath(folder_, 2500), folder_ + "/2500.mdb");
}

// The stem must have exactly four characters, digits or not: "abc" is one short and "12345" one
// too many. The ending counts in either letter case, but only at the very end of the name, which
// keeps out "2003.mdb.part" and "2003.mdb-journal".
TEST_F(YearDatabaseTest, ListingTakesFourCharactersBeforeMdbFilesOnly) {
    struct Entry {
        const char* name;
        bool listed;
    };
    const Entry kEntries[] = {
        {"2003.mdb", true},     {"abcd.mdb", true},       {"2004.MDB", true},
        {"Default.mdb", false}, {"New2003.mdb", false},   {"2003.BAK", false},
        {"abc.mdb", false},     {"2003.mdb.part", false}, {"2003.mdb-journal", false},
        {"12345.mdb", false},
    };
    QStringList want;
    for (const Entry& e : kEntries) {
        Touch(Path(e.name));
        if (e.listed) want << e.name;
    }
    // A folder whose name fits the pattern is left out of the expected list: only files are year
    // databases.
    ASSERT_TRUE(QDir(folder_).mkdir("2005.mdb"));
    want.sort(Qt::CaseInsensitive);
    EXPECT_EQ(fishing_db::ListYearDatabases(folder_), want);
    // A folder that does not exist gives an empty list, the same as one without year files.
    EXPECT_TRUE(fishing_db::ListYearDatabases(Path("missing")).isEmpty());
}

TEST_F(YearDatabaseTest, NewFileHasTable1WithEveryColumnAtItsPosition) {
    const QString path = Path("2003.mdb");
    {
        // The scope ends the connection before the checks on the column table below, which need no
        // file.
        core::SqliteConnection conn("test");
        ASSERT_FALSE(CreateYearDatabase(conn, path).isValid());
        QSqlQuery q(conn.Database());
        ASSERT_TRUE(q.exec("PRAGMA user_version") && q.next());
        EXPECT_EQ(q.value(0).toInt(), fishing_db::kSchemaVersion);
        ASSERT_TRUE(q.exec("PRAGMA table_info(table1)"));
        int i = 0;
        while (q.next()) {
            // Stops the test before an extra column in the file would be looked up past the end of
            // kYearColumns. The count after the loop catches the opposite case, a file with too
            // few columns.
            ASSERT_LT(i, fishing_db::kYearColumnCount);
            EXPECT_EQ(q.value("cid").toInt(), i);
            EXPECT_EQ(q.value("name").toString(), fishing_db::kYearColumns[i].name);
            ++i;
        }
        EXPECT_EQ(i, fishing_db::kYearColumnCount);
        ASSERT_TRUE(q.exec("select count(*) from table1") && q.next());
        EXPECT_EQ(q.value(0).toInt(), 0);
    }
    // The grid view labels columns by position: these must hold in every file.
    const char* const kPositioned[] = {"DBID",    "JulianDate", "IllumPercent", "GraphicType",
                                       "MoonAge", "Waxing",     "Major1",       "Major2"};
    // The 8 is the length of kPositioned, so a name added there needs this bound raised too.
    // Positions count from 0: DBID is 0 and Major2 is 7.
    for (int i = 0; i < 8; ++i)
        EXPECT_STREQ(fishing_db::kYearColumns[i].name, kPositioned[i]);
    EXPECT_STREQ(fishing_db::kYearColumns[11].name, "SunRise");
    EXPECT_STREQ(fishing_db::kYearColumns[12].name, "SunSet");
}

TEST_F(YearDatabaseTest, CreateRefusesAnExistingFile) {
    const QString path = Path("2003.mdb");
    // The content is plain text on purpose: creating must refuse because the name is taken,
    // whatever the file holds, and the bytes read back at the end must be the same.
    Touch(path, "the user's log");
    core::SqliteConnection conn("test");
    const QSqlError e = CreateYearDatabase(conn, path);
    EXPECT_TRUE(e.isValid());
    EXPECT_FALSE(conn.IsOpen());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "the user's log");
}

// The readers' queries name tables and fields in any case, order by date and
// by clock time, and compare the majors with bound times of day.
TEST_F(YearDatabaseTest, StoredFormsOrderByDateAndClock) {
    core::SqliteConnection conn("test");
    ASSERT_FALSE(CreateYearDatabase(conn, Path("2003.mdb")).isValid());
    QSqlQuery q(conn.Database());
    ASSERT_TRUE(q.prepare("insert into table1 (JulianDate, Major1, Month) values (?, ?, ?)"));
    const struct {
        QDate date;
        double major1;
    } kRows[] = {
        {QDate(2003, 10, 1), 13.0}, {QDate(2003, 2, 1), 9.0833}, {QDate(2003, 12, 31), 0.5},
        {QDate(2003, 1, 2), 23.99}, {QDate(2003, 7, 4), 12.0},
    };
    // The rows go in out of date order and out of clock order, so neither sorted result below can
    // come from the order of insertion. The statement is prepared once and run again with new
    // values for each row.
    for (const auto& r : kRows) {
        q.bindValue(0, fishing_db::StoredDateText(r.date));
        q.bindValue(1, fishing_db::StoredTimeText(r.major1));
        q.bindValue(2, r.date.month());
        ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
    }
    ASSERT_TRUE(q.exec("Select * from TABLE1 order by juliandate"));
    EXPECT_EQ(Column(q, 1),
              QStringList({"2003-01-02", "2003-02-01", "2003-07-04", "2003-10-01", "2003-12-31"}));
    ASSERT_TRUE(q.exec("Select * from table1 order by major1,juliandate"));
    // Column 6 is Major1. Times are stored as text, and the leading zero is what makes text order
    // the clock order: "9:04" would sort after "12:00". A part of a minute is dropped, not
    // rounded: 9.0833 hours is 9 hours and 4.998 minutes, stored as "09:04".
    EXPECT_EQ(Column(q, 6), QStringList({"00:30", "09:04", "12:00", "13:00", "23:59"}));
    // Both ends of BETWEEN belong to the range: the bounds are "09:00" and "12:00", so the row at
    // exactly 12:00 is found along with the one at 09:04, while 13:00 is not.
    ASSERT_TRUE(q.prepare("select juliandate from table1 where major1 between ? and ?"));
    q.bindValue(0, fishing_db::StoredTimeText(9.0));
    q.bindValue(1, fishing_db::StoredTimeText(12.0));
    ASSERT_TRUE(q.exec());
    EXPECT_EQ(Column(q, 0), QStringList({"2003-02-01", "2003-07-04"}));
    // The inserts gave no DBID, so the table has to number the rows itself. Five values left after
    // removing duplicates show that each row got its own.
    ASSERT_TRUE(q.exec("select dbid from table1"));
    QStringList ids = Column(q, 0);
    ids.removeDuplicates();
    EXPECT_EQ(ids.size(), 5);
}

TEST_F(YearDatabaseTest, StrictColumnsRefuseValuesOfAnotherKind) {
    core::SqliteConnection conn("test");
    ASSERT_FALSE(CreateYearDatabase(conn, Path("2003.mdb")).isValid());
    QSqlQuery q(conn.Database());
    // An ordinary SQLite column with a numeric type would keep text that it cannot turn into a
    // number. Here the insert itself must fail, so that readers do not meet a word where they
    // expect a percentage.
    ASSERT_TRUE(q.prepare("insert into table1 (IllumPercent) values (?)"));
    q.bindValue(0, "bright");
    EXPECT_FALSE(q.exec());
}

TEST_F(YearDatabaseTest, OpenReportsAMissingFileAndMakesNone) {
    const QString path = Path("2003.mdb");
    core::SqliteConnection conn("test");
    const QSqlError e = OpenYearDatabase(conn, path);
    EXPECT_TRUE(e.isValid());
    EXPECT_TRUE(e.text().contains("2003.mdb")) << e.text().toStdString();
    EXPECT_FALSE(conn.IsOpen());
    EXPECT_FALSE(QFileInfo::exists(path));
    // SQLite's usual way of opening creates a missing file. The whole folder is listed, not just
    // the one name, so that a journal or other file left by the attempt would show as well.
    EXPECT_TRUE(QDir(folder_).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

TEST_F(YearDatabaseTest, OpenRefusesWhatIsNotAYearDatabase) {
    ASSERT_TRUE(QDir(folder_).mkdir("2005.mdb"));
    // 2048 bytes of 'z' lack the header that an SQLite file starts with. The size is compared at
    // the end to show that the refused open neither filled nor emptied the file.
    Touch(Path("2006.mdb"), QByteArray(2048, 'z'));
    {
        // A database of some other program: SQLite, but without our version.
        QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "other");
        other.setDatabaseName(Path("2007.mdb"));
        ASSERT_TRUE(other.open());
        QSqlQuery(other).exec("create table t (x)");
        other.close();
    }
    // The connection can be removed only once no QSqlDatabase object refers to it, hence the scope
    // above, which ends the life of the variable first.
    QSqlDatabase::removeDatabase("other");
    for (const char* name : {"2005.mdb", "2006.mdb", "2007.mdb"}) {
        SCOPED_TRACE(name);
        core::SqliteConnection conn("test");
        EXPECT_TRUE(OpenYearDatabase(conn, Path(name)).isValid());
        EXPECT_FALSE(conn.IsOpen());
    }
    EXPECT_EQ(QFileInfo(Path("2006.mdb")).size(), 2048);
}

// Files that carry our schema version but not what a year database holds:
// each is refused with a message that names it, and left as it was.
TEST_F(YearDatabaseTest, OpenRefusesATable1WithoutOurColumnsAndADamagedFile) {
    // Builds a file through plain Qt SQL, past the program's own creation code, so that its schema
    // can be wrong. Its assertions end the lambda, not the test.
    auto madeWith = [&](const QString& name, const QStringList& statements) {
        QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "other");
        other.setDatabaseName(Path(name));
        ASSERT_TRUE(other.open());
        QSqlQuery q(other);
        for (const QString& sql : statements)
            ASSERT_TRUE(q.exec(sql)) << sql.toStdString();
        q.finish();
        other.close();
        // Lets go of the last handle before the name is removed; Qt would otherwise warn that the
        // connection is still in use. The name must be free again because every call uses "other".
        other = QSqlDatabase();
        QSqlDatabase::removeDatabase("other");
    };
    // Each variant starts from the program's own definition and departs from it in one point: a
    // column gone, two columns exchanged, a type changed. If the definition is reworded so that a
    // search text no longer occurs, the replacement does nothing, the file is a proper one and the
    // loop below fails on it, so these texts must follow the definition.
    QString ours = fishing_db::YearTableDefinition("table1");
    QString missingNotes = ours;
    missingNotes.replace(", Notes TEXT", "");
    QString swapped = ours;
    swapped.replace("SunRise TEXT, SunSet TEXT", "SunSet TEXT, SunRise TEXT");
    QString retyped = ours;
    retyped.replace("MoonRise REAL", "MoonRise TEXT");
    // The version is written out here rather than taken from kSchemaVersion. The file 2016.mdb,
    // which must open with this same statement, ties the number to what the open accepts; when the
    // schema version changes, this line has to change with it.
    const QString version = "PRAGMA user_version = 1";
    madeWith("2010.mdb", {version, "create table t (x)"});
    madeWith("2011.mdb", {version, "create table table1 (x)"});
    madeWith("2012.mdb", {version, missingNotes});
    madeWith("2013.mdb", {version, swapped});
    madeWith("2014.mdb", {version, retyped});
    {
        // A year database whose first page of rows is overwritten.
        core::SqliteConnection conn("make");
        ASSERT_FALSE(CreateYearDatabase(conn, Path("2015.mdb")).isValid());
        QSqlDatabase db = conn.Database();
        // One transaction for all 365 rows, since each insert would otherwise be a commit of its
        // own. The 40-character notes make the table large enough to spread over several pages.
        ASSERT_TRUE(db.transaction());
        QSqlQuery q(db);
        ASSERT_TRUE(q.prepare("insert into table1 (JulianDate, Notes) values (?, ?)"));
        for (int d = 0; d < 365; ++d) {
            q.bindValue(0, QDate(2015, 1, 1).addDays(d).toString(Qt::ISODate));
            q.bindValue(1, QString(40, u'n'));
            ASSERT_TRUE(q.exec());
        }
        q.finish();
        ASSERT_TRUE(db.commit());
    }
    {
        QFile f(Path("2015.mdb"));
        // Opened for reading and writing because write-only would empty the file first. The
        // connection above has closed by now, so nothing it holds in memory can hide or undo the
        // damage.
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_GT(f.size(), 3 * 4096);
        // Pages count from 1, so with 4096-byte pages page 2 starts at byte (2 - 1) * 4096 = 4096.
        // Page 1, with the file header and the schema, stays whole: the version and the columns
        // still look right, and only the rows are damaged.
        ASSERT_TRUE(f.seek(4096));  // page 2, the root of table1
        f.write(QByteArray(512, '\xff'));
    }
    for (const char* name :
         {"2010.mdb", "2011.mdb", "2012.mdb", "2013.mdb", "2014.mdb", "2015.mdb"}) {
        SCOPED_TRACE(name);
        const qint64 size = QFileInfo(Path(name)).size();
        core::SqliteConnection conn("test");
        const QSqlError e = OpenYearDatabase(conn, Path(name));
        ASSERT_TRUE(e.isValid());
        EXPECT_TRUE(e.text().contains(name)) << e.text().toStdString();
        EXPECT_FALSE(conn.IsOpen());
        EXPECT_EQ(QFileInfo(Path(name)).size(), size);
    }
    // Our own, with the column names in another letter case, opens.
    QString lower = ours;
    // SQLite compares column names without regard to letter case, so a file made this way answers
    // the same queries and must not be refused.
    lower.replace("JulianDate", "juliandate");
    madeWith("2016.mdb", {version, lower});
    core::SqliteConnection conn("test");
    const QSqlError e = OpenYearDatabase(conn, Path("2016.mdb"));
    EXPECT_FALSE(e.isValid()) << e.text().toStdString();
}

// Year files that another tool gave objects this program does not make:
// each is refused by both opens, with a message that names the file, and
// nothing in it runs or changes.
TEST_F(YearDatabaseTest, OpenRefusesObjectsThisProgramDoesNotMake) {
    // Every file starts as a proper year database, so the added object is the one reason to refuse
    // it. A trigger needs its table, which is why table3 is made first in the second case; a view
    // named table2 has a permitted name but is the wrong kind of object.
    const struct {
        const char* name;
        const char* file;
        QStringList statements;
    } kCases[] = {
        {"a trigger that empties table1 on an update",
         "2020.mdb",
         {"CREATE TRIGGER wipe AFTER UPDATE ON table1 BEGIN "
          "DELETE FROM table1 WHERE DBID <> new.DBID; END"}},
        {"a trigger on a working table",
         "2021.mdb",
         {fishing_db::YearTableDefinition("table3"),
          "CREATE TRIGGER copy AFTER INSERT ON table3 BEGIN DELETE FROM table1; END"}},
        {"a view", "2022.mdb", {"CREATE VIEW days AS SELECT * FROM table1"}},
        {"a view in a working table's place",
         "2023.mdb",
         {"CREATE VIEW table2 AS SELECT * FROM table1"}},
        {"an index", "2024.mdb", {"CREATE INDEX byDate ON table1 (JulianDate)"}},
        {"a table of another name", "2025.mdb", {"CREATE TABLE extra (x)"}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        const QString path = Path(c.file);
        {
            core::SqliteConnection conn("make");
            ASSERT_FALSE(CreateYearDatabase(conn, path).isValid());
            QSqlQuery q(conn.Database());
            ASSERT_TRUE(q.exec("INSERT INTO table1 (JulianDate) VALUES ('2003-01-01')"));
            // A second row gives the first trigger something to delete: an update of the row with
            // DBID 1 would remove the other one.
            ASSERT_TRUE(q.exec("INSERT INTO table1 (JulianDate) VALUES ('2003-01-02')"));
            for (const QString& sql : c.statements)
                ASSERT_TRUE(q.exec(sql)) << sql.toStdString();
        }
        QFile before(path);
        ASSERT_TRUE(before.open(QIODevice::ReadOnly));
        // The bytes are taken after the making connection has closed, so all its writes are in the
        // file. Comparing the whole content also finds a change that leaves the size as it was.
        const QByteArray content = before.readAll();
        before.close();
        // Both opens have the same signature and must refuse alike; each gets a new connection, so
        // the second does not depend on what the first left behind.
        for (auto open : {OpenYearDatabase, fishing_db::OpenYearDatabaseForReading}) {
            core::SqliteConnection conn("test");
            const QSqlError e = open(conn, path);
            ASSERT_TRUE(e.isValid());
            EXPECT_TRUE(e.text().contains(c.file)) << e.text().toStdString();
            EXPECT_TRUE(e.text().contains("does not make")) << e.text().toStdString();
            EXPECT_FALSE(conn.IsOpen());
        }
        QFile after(path);
        ASSERT_TRUE(after.open(QIODevice::ReadOnly));
        EXPECT_EQ(after.readAll(), content);
    }
}

// A year file that SQLite cannot use is named with what SQLite found (the
// disk full or failing, a file of another kind), never as a file that is no
// year database.
TEST_F(YearDatabaseTest, OpenNamesWhatSqliteFound) {
    using fishing_db_test::FileOp;
    auto yearFile = [this](const QString& name, bool writeAheadLog) {
        core::SqliteConnection conn("make");
        ASSERT_FALSE(CreateYearDatabase(conn, Path(name)).isValid());
        QSqlQuery q(conn.Database());
        ASSERT_TRUE(q.exec("INSERT INTO table1 (JulianDate) VALUES ('2003-01-01')"));
        if (writeAheadLog) {
            // The journal mode is kept in the file's header, so a later connection uses the log
            // again without asking for it. That brings the log's shared index into play, which the
            // ShmMap case below needs.
            ASSERT_TRUE(q.exec("PRAGMA journal_mode=WAL"));
        }
    };
    // Each case gives the file operation to fail, the SQLite code it fails with and the cause
    // expected in the message. The first case uses SQLITE_OK, which means no fault: there the
    // file's own content is what SQLite objects to.
    const struct {
        const char* name;
        const char* file;
        std::function<void()> make;
        FileOp op;
        int code;
        const char* cause;
    } kCases[] = {
        {"a file that is no database", "2030.mdb",
         [&] { Touch(Path("2030.mdb"), QByteArray(2048, 'z')); }, FileOp::Open, SQLITE_OK,
         "it is not a database (file is not a database)"},
        {"a disk that fails to read it", "2031.mdb", [&] { yearFile("2031.mdb", false); },
         FileOp::Read, SQLITE_IOERR_READ, "the disk could not read or write it (disk I/O error)"},
        // What a full disk gives a file in write-ahead log mode.
        {"a full disk under a file with a log", "2032.mdb", [&] { yearFile("2032.mdb", true); },
         FileOp::ShmMap, SQLITE_IOERR_SHMSIZE,
         "the disk may be full: the index of its log cannot grow (disk I/O error)"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        // The file is made before the fault is set, or the making would run into it too.
        c.make();
        const std::string target = Path(c.file).toStdString();
        fishing_db_test::FaultVfs& faults = fishing_db_test::Faults();
        faults.fault = [&](FileOp op, const std::string& file) {
            // Matching the start of the name takes in the files SQLite keeps beside the database,
            // such as its log and index, and leaves other files alone.
            const bool ours = file.rfind(target, 0) == 0;
            return ours && op == c.op ? c.code : SQLITE_OK;
        };
        core::SqliteConnection conn("test");
        const QSqlError e = OpenYearDatabase(conn, Path(c.file));
        // The fault refers to variables of this pass of the loop, so it must be cleared before
        // they go out of scope. No assertion that could leave the test stands between setting and
        // clearing it.
        faults = {};
        EXPECT_EQ(e.text(), QDir::toNativeSeparators(Path(c.file)) + " cannot be used: " + c.cause);
        EXPECT_FALSE(conn.IsOpen());
    }
}

TEST_F(YearDatabaseTest, OpenFindsAFileWhosePathHoldsUriCharacters) {
    // In a "file:" URI these characters have meanings of their own: '#' ends the path, '?' starts
    // the parameters and "%20" stands for a space. Put into a URI unescaped, this path would be
    // cut off after "log ".
    const QString folder = Path("log #1 ?%20 & more");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = QDir(folder).filePath("2003.mdb");
    {
        core::SqliteConnection conn("make");
        ASSERT_FALSE(CreateYearDatabase(conn, path).isValid());
    }
    core::SqliteConnection conn("test");
    const QSqlError e = OpenYearDatabase(conn, path);
    EXPECT_FALSE(e.isValid()) << e.text().toStdString();
    QSqlQuery q(conn.Database());
    EXPECT_TRUE(q.exec("select count(*) from table1") && q.next());
    // An unfinished query would hold on to the connection, so it ends before the close. The
    // listing then shows that the one file is there under its exact name, with nothing beside it.
    q.finish();
    conn.Close();
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList({"2003.mdb"}));
}

TEST_F(YearDatabaseTest, WorkingTablesTakeTable1sColumnsAndStartEmpty) {
    core::SqliteConnection conn("test");
    ASSERT_FALSE(CreateYearDatabase(conn, Path("2003.mdb")).isValid());
    const QSqlDatabase db = conn.Database();
    QSqlQuery q(db);
    ASSERT_TRUE(q.exec("insert into table1 (JulianDate) values ('2003-01-01')"));
    // The first call makes the table where there is none; the second must replace one that holds a
    // row, and the count of 0 shows that the old row is gone. The copy by "select *" works by
    // position, which is why the names are then compared in order.
    for (auto table : {fishing_db::WorkingTable::Table2, fishing_db::WorkingTable::Table3}) {
        const QString name = fishing_db::WorkingTableName(table);
        SCOPED_TRACE(name.toStdString());
        ASSERT_FALSE(fishing_db::RecreateWorkingTable(db, table).isValid());
        ASSERT_TRUE(q.exec("insert into " + name + " select * from table1"));
        ASSERT_FALSE(fishing_db::RecreateWorkingTable(db, table).isValid());
        ASSERT_TRUE(q.exec("select count(*) from " + name) && q.next());
        EXPECT_EQ(q.value(0).toInt(), 0);
        const QSqlRecord want = db.record("table1");
        const QSqlRecord got = db.record(name);
        ASSERT_EQ(got.count(), want.count());
        for (int i = 0; i < want.count(); ++i)
            EXPECT_EQ(got.fieldName(i), want.fieldName(i));
    }
}

TEST(StoredForms, TimeTextIsTheClockTimeOfTheTwelveHourText) {
    const struct {
        double hours;
        const char* want;
    } kCases[] = {
        {0.0, "00:00"},   {0.5, "00:30"},    {9.35, "09:21"}, {12.0, "12:00"},
        {13.25, "13:15"}, {23.999, "23:59"}, {24.5, "00:30"}, {25.75, "01:45"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.hours);
        EXPECT_EQ(fishing_db::StoredTimeText(c.hours), c.want);
    }
    // Over two days in steps that do not fall on whole minutes: the stored
    // time is the one that the engine's 12-hour text shows.
    astro::LocationState loc;
    loc.AMPM = true;
    // A step of 0.01237 hours is about 44.5 seconds, so the values fall at changing points within
    // the minute and cross both noon and midnight. The assertion stops at the first difference and
    // prints the hour that caused it.
    for (double h = 0; h < 48; h += 0.01237) {
        const QTime stored = fishing_db::StoredTime(fishing_db::StoredTimeText(h));
        const QString twelve =
            QString::fromStdString(astro::TimeText(loc, astro::TimeMode::kTimeOfDay, h));
        ASSERT_EQ(stored.toString("hh:mm AP"), twelve) << h;
    }
}

TEST(StoredForms, ReadersParseWhatIsStored) {
    EXPECT_EQ(fishing_db::StoredDate(fishing_db::StoredDateText(QDate(2004, 2, 29))),
              QDate(2004, 2, 29));
    EXPECT_EQ(fishing_db::StoredTime("07:05"), QTime(7, 5));
    // Seconds are read when present, although the program's own stored form has none. Text that is
    // no time and a null value give an invalid result instead of midnight or some default date, so
    // callers can test for it with isValid().
    EXPECT_EQ(fishing_db::StoredTime("23:59:30"), QTime(23, 59, 30));
    EXPECT_FALSE(fishing_db::StoredTime("7 o'clock").isValid());
    EXPECT_FALSE(fishing_db::StoredDate(QVariant()).isValid());
}

}  // namespace
