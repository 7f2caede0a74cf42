// The year files' write-ahead log on real files: a log entry is on the disk
// when it is saved while a selection's commit does not wait on it, a program
// killed with its log beside the file loses no entry, and the file commands
// fold the log in before they move or remove a file, leaving nothing beside
// any name.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <functional>

#include "fault_vfs.h"
#include "fishing_db/record_set.h"
#include "fishing_db/selection_queries.h"
#include "fishing_db/write_ahead_log.h"
#include "fishing_db/year_files.h"
#include "rename_interposer.h"
#include "window_support.h"

namespace {

// The syncs SQLite asks of the disk (it uses fdatasync on this system),
// counted by a stand-in of the C library's function in this test program.
int& DiskSyncs() {
    static int count = 0;
    return count;
}

}  // namespace

extern "C" int fdatasync(int fd) {
    using Sync = int (*)(int);
    static const Sync real = reinterpret_cast<Sync>(dlsym(RTLD_NEXT, "fdatasync"));
    ++DiskSyncs();
    return real(fd);
}

namespace {

using fishing_db_test::YearFileTest;

class WriteAheadLogTest : public YearFileTest {
  protected:
    // The file's names with what SQLite keeps beside them, as listed.
    QStringList Files() const { return QDir(folder_).entryList(QDir::Files, QDir::Name); }

    QString LogOf(const QString& path) {
        return Scalar(path, "SELECT TakenWith FROM table1 WHERE JulianDate = '2003-01-01'")
            .toString();
    }

    // TakenWith of the first day, read without any check, so that it is
    // found in a damaged file too.
    static QString FirstDaysTakenWith(const QString& path) {
        QString value;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "plain read");
            db.setConnectOptions("QSQLITE_OPEN_READONLY");
            db.setDatabaseName(path);
            if (db.open()) {
                QSqlQuery q(db);
                if (q.exec("SELECT TakenWith FROM table1 WHERE DBID = 1") && q.next())
                    value = q.value(0).toString();
            }
            db.close();
        }
        QSqlDatabase::removeDatabase("plain read");
        return value;
    }

    // What a program killed right after saving a log entry leaves at
    // Path("2003.mdb"): the file, its write-ahead log that alone holds the
    // entry and, with index, the log's index. The program's file is copied
    // while its connection is open, so the copy is never closed cleanly;
    // meanwhile runs on the program's file before the copy.
    void LeaveKilledProgramsFile(const QString& takenWith, bool withIndex,
                                 const std::function<void(const QString&)>& meanwhile = {}) {
        QTemporaryDir scratch;
        const QString filled = Filled(st_);
        const QString live = QDir(scratch.path()).filePath("2003.mdb");
        ASSERT_TRUE(QFile::rename(filled, live));
        fishing_db::RecordSet program("killed program");
        program.SetDatabaseName(live);
        program.SetRecordSource("select * from table1 order by juliandate");
        ASSERT_FALSE(program.Refresh().isValid());
        fishing_db::LogEntry entry;
        entry.TotalTaken = " 4";
        entry.TakenWith = takenWith;
        ASSERT_FALSE(program.UpdateLog(entry).isValid());
        if (meanwhile) meanwhile(live);
        ASSERT_TRUE(QFileInfo::exists(live + "-wal"));
        const QString path = Path("2003.mdb");
        ASSERT_TRUE(QFile::copy(live, path));
        ASSERT_TRUE(QFile::copy(live + "-wal", path + "-wal"));
        if (withIndex) {
            ASSERT_TRUE(QFile::copy(live + "-shm", path + "-shm"));
        }
        // The file alone does not hold the entry: without its log it is lost.
        const QString fileAlone = QDir(scratch.path()).filePath("alone.mdb");
        ASSERT_TRUE(QFile::copy(live, fileAlone));
        ASSERT_NE(LogOf(fileAlone), takenWith);
        program.Close();
    }

    core::CalendarState st_ = fishing_db_test::NewYorkCalendar(2003);
};

TEST_F(WriteAheadLogTest, ALogEntryWaitsOnTheDiskWhileASelectionDoesNot) {
    coretest::ScopedTimeZone tz("America/New_York");
    const QString path = Filled(st_);
    fishing_db::RecordSet records("record window");
    records.SetDatabaseName(path);
    records.SetRecordSource("select * from table1 order by juliandate");
    ASSERT_FALSE(records.Refresh().isValid());
    const QSqlDatabase db = QSqlDatabase::database("record window", false);
    auto pragma = [&db](const char* name) {
        QSqlQuery q(db);
        return q.exec(QStringLiteral("PRAGMA ") + name) && q.next() ? q.value(0).toString()
                                                                    : QString();
    };
    EXPECT_EQ(pragma("journal_mode"), "wal");
    EXPECT_EQ(pragma("synchronous"), "1");  // NORMAL

    // The log's first commit writes the log's header to the disk; the
    // selections after it append to the log without waiting, on a
    // connection of their own as on the record window's.
    const auto steps = fishing_db::AllRecordsSteps();
    ASSERT_FALSE(records.RunTableSteps(steps).isValid());
    DiskSyncs() = 0;
    ASSERT_FALSE(fishing_db::RunTableSteps(path, steps).isValid());
    ASSERT_FALSE(records.RunTableSteps(steps).isValid());
    EXPECT_EQ(DiskSyncs(), 0);

    fishing_db::LogEntry entry;
    entry.TakenWith = "Spinner";
    DiskSyncs() = 0;
    ASSERT_FALSE(records.UpdateLog(entry).isValid());
    EXPECT_GE(DiskSyncs(), 1);
    EXPECT_EQ(records.Field("TakenWith").toString(), "Spinner");
    // And the record window's connection is back at NORMAL.
    EXPECT_EQ(pragma("synchronous"), "1");
    DiskSyncs() = 0;
    ASSERT_FALSE(records.RunTableSteps(steps).isValid());
    EXPECT_EQ(DiskSyncs(), 0);
}

TEST_F(WriteAheadLogTest, AKilledProgramsLogEntryIsThereAtTheNextOpen) {
    coretest::ScopedTimeZone tz("America/New_York");
    LeaveKilledProgramsFile("Popper", true);
    fishing_db::RecordSet records("record window");
    records.SetDatabaseName(Path("2003.mdb"));
    records.SetRecordSource("select * from table1 order by juliandate");
    ASSERT_FALSE(records.Refresh().isValid());
    EXPECT_EQ(records.Field("TakenWith").toString(), "Popper");
    EXPECT_EQ(records.Field("TotalTaken").toInt(), 4);
    records.Close();
    // The last connection's close folds the log in and removes it.
    EXPECT_EQ(Files(), QStringList{"2003.mdb"});
    EXPECT_EQ(LogOf(Path("2003.mdb")), "Popper");
}

// Once the program's last window on a year file has closed it, the file is
// back in rollback mode: it then opens where no log can be made beside it,
// as from a read-only folder or share.
TEST_F(WriteAheadLogTest, AClosedFileOpensWhereNoLogCanBeMadeBesideIt) {
    coretest::ScopedTimeZone tz("America/New_York");
    const QString path = Filled(st_);
    // The file's header says which journal it keeps: 1 rollback, 2 the log.
    auto journalKind = [&path] {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.read(20).mid(18, 2) : QByteArray();
    };
    {
        fishing_db::RecordSet records("record window");
        fishing_db::RecordSet grid("grid view");
        for (fishing_db::RecordSet* r : {&records, &grid}) {
            r->SetDatabaseName(path);
            r->SetRecordSource("select * from table1 order by juliandate");
            ASSERT_FALSE(r->Refresh().isValid());
        }
        fishing_db::LogEntry entry;
        entry.TakenWith = "Spoon";
        ASSERT_FALSE(records.UpdateLog(entry).isValid());
        EXPECT_EQ(journalKind(), QByteArray("\x02\x02", 2));
        // The grid view closes first: the record window still reads the log.
        grid.Close();
        ASSERT_FALSE(records.Refresh().isValid());
        EXPECT_EQ(records.Field("TakenWith").toString(), "Spoon");
        records.Close();
    }
    EXPECT_EQ(journalKind(), QByteArray("\x01\x01", 2));
    EXPECT_EQ(Files(), QStringList{"2003.mdb"});

    // A folder where nothing can be made beside the file: read-only, and
    // for a user whom the permissions do not bind, SQLite's files beside the
    // copy refused at their making.
    QTemporaryDir shelf;
    const QString copy = QDir(shelf.path()).filePath("2003.mdb");
    ASSERT_TRUE(QFile::copy(path, copy));
    ASSERT_TRUE(QFile::setPermissions(shelf.path(), QFile::ReadOwner | QFile::ExeOwner));
    fishing_db_test::FaultVfs& faults = fishing_db_test::Faults();
    const std::string copyName = copy.toStdString();
    faults.fault = [&copyName](fishing_db_test::FileOp op, const std::string& file) {
        const bool beside = file.size() > copyName.size() && file.rfind(copyName, 0) == 0;
        return op == fishing_db_test::FileOp::Open && beside ? SQLITE_CANTOPEN : SQLITE_OK;
    };
    QString takenWith;
    QSqlError e;
    {
        core::SqliteConnection conn("from the shelf");
        e = fishing_db::OpenYearDatabaseForReading(conn, copy);
        QSqlQuery q(conn.Database());
        if (!e.isValid() && q.exec("SELECT TakenWith FROM table1 WHERE DBID = 1") && q.next())
            takenWith = q.value(0).toString();
    }
    faults = {};
    QFile::setPermissions(shelf.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_FALSE(e.isValid()) << e.text().toStdString();
    EXPECT_EQ(takenWith, "Spoon");
}

TEST_F(WriteAheadLogTest, FileCommandsKeepTheEntryOfALiveLogAndLeaveNothingBeside) {
    struct Case {
        const char* name;
        bool withIndex;
        bool damaged;  // table3's first page overwritten in the file
        std::function<QSqlError(const QString&)> command;
        QStringList left;
        bool entryKept;
    };
    const std::vector<Case> cases = {
        {"compact", true, false, fishing_db::CompactYearDatabase, {"2003.BAK", "2003.mdb"}, true},
        {"repair a sound file, read without the log's index",
         false,
         false,
         [](const QString& path) { return fishing_db::RepairYearDatabase(path).error; },
         {"2003.mdb"},
         true},
        {"repair a damaged file",
         false,
         true,
         [](const QString& path) { return fishing_db::RepairYearDatabase(path).error; },
         {"2003.mdb", "Damaged2003.mdb"},
         true},
        {"delete", true, false, fishing_db::DeleteYearDatabase, {}, false},
    };
    coretest::ScopedTimeZone tz("America/New_York");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(folder_).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(folder_));
        auto damage = [this](const QString& live) {
            // table3 made and closed first, so that its pages lie in the file.
            core::SqliteConnection conn("make table3");
            ASSERT_FALSE(fishing_db::OpenYearDatabase(conn, live).isValid());
            QSqlQuery q(conn.Database());
            ASSERT_TRUE(q.exec("CREATE TABLE table3 AS SELECT * FROM table1"));
            ASSERT_TRUE(q.exec("SELECT rootpage FROM sqlite_master WHERE name = 'table3'") &&
                        q.next());
            const qint64 root = q.value(0).toLongLong();
            ASSERT_TRUE(q.exec("PRAGMA page_size") && q.next());
            const qint64 pageSize = q.value(0).toLongLong();
            q.finish();
            ASSERT_TRUE(q.exec("PRAGMA wal_checkpoint(TRUNCATE)"));
            q.finish();
            QFile f(live);
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            ASSERT_TRUE(f.seek((root - 1) * pageSize));
            f.write(QByteArray(static_cast<int>(pageSize), '\x5a'));
        };
        LeaveKilledProgramsFile("Spoon", c.withIndex,
                                c.damaged ? std::function<void(const QString&)>(damage)
                                          : std::function<void(const QString&)>());
        const QString path = Path("2003.mdb");
        const QSqlError e = c.command(path);
        EXPECT_FALSE(e.isValid()) << e.text().toStdString();
        EXPECT_EQ(Files(), c.left);
        if (c.entryKept) {
            EXPECT_EQ(LogOf(path), "Spoon");
            EXPECT_EQ(Scalar(path, "PRAGMA integrity_check").toString(), "ok");
        }
        // What was moved aside holds the entry too, with nothing beside it.
        for (const char* aside : {"2003.BAK", "Damaged2003.mdb"}) {
            if (!QFileInfo::exists(Path(aside))) continue;
            EXPECT_EQ(FirstDaysTakenWith(Path(aside)), "Spoon");
            EXPECT_TRUE(core::ExistingSideFiles(Path(aside)).isEmpty());
        }
    }
}

TEST_F(WriteAheadLogTest, TheFillersFileTakesItsNameWithNothingBesideIt) {
    coretest::ScopedTimeZone tz("America/New_York");
    // An older 2003.mdb was removed by hand and left its log behind: the new
    // file must not take that log for its own.
    LeaveKilledProgramsFile("Jig", true);
    ASSERT_TRUE(QFile::remove(Path("2003.mdb")));
    ASSERT_EQ(Files(), (QStringList{"2003.mdb-shm", "2003.mdb-wal"}));

    QStringList atRename;
    fishing_db_test::RenameInterposer& rename = fishing_db_test::Interposer();
    rename.beforeRename = [&](const char* target) {
        if (QFile::decodeName(target) == Path("2003.mdb")) atRename = Files();
    };
    const QSqlError e = fishing_db::FillYearDatabase(st_, Path("2003.mdb"));
    rename = {};
    ASSERT_FALSE(e.isValid()) << e.text().toStdString();
    EXPECT_EQ(atRename, QStringList{"2003.mdb.part"});
    EXPECT_EQ(Files(), QStringList{"2003.mdb"});
    EXPECT_EQ(LogOf(Path("2003.mdb")), QString());
    EXPECT_EQ(Scalar(Path("2003.mdb"), "PRAGMA integrity_check").toString(), "ok");
    EXPECT_EQ(Scalar(Path("2003.mdb"), "SELECT count(*) FROM table1").toInt(), 365);
}

TEST_F(WriteAheadLogTest, AFileOpenElsewhereIsNeitherMovedNorDeleted) {
    coretest::ScopedTimeZone tz("America/New_York");
    LeaveKilledProgramsFile("Spoon", true);
    const QString path = Path("2003.mdb");
    // Another connection (another program, say) keeps the file from leaving
    // its log: every command refuses and changes no name.
    core::SqliteConnection other("other program");
    ASSERT_FALSE(fishing_db::OpenYearDatabase(other, path).isValid());
    for (auto command : {fishing_db::DeleteYearDatabase, fishing_db::CompactYearDatabase}) {
        const QSqlError e = command(path);
        EXPECT_TRUE(e.text().contains("cannot be closed for moving")) << e.text().toStdString();
    }
    other.Close();
    EXPECT_EQ(Files(), QStringList{"2003.mdb"});
    EXPECT_EQ(LogOf(path), "Spoon");
}

}  // namespace
