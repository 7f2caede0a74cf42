// The database window on real year files: listing, open, delete, create with
// the filler, compaction and repair, with every message they show.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>

#include "fault_vfs.h"
#include "fishing_db/database_window.h"
#include "fishing_db/record_set.h"
#include "fishing_db/record_window.h"
#include "fishing_db/write_ahead_log.h"
#include "fishing_db/year_files.h"
#include "rename_interposer.h"
#include "window_support.h"

namespace {

using fishing_db::FrmSelectDB;
using fishing_db_test::YearFileTest;

// The file in the form the program moves it in: its write-ahead log folded
// in and back in rollback mode, so that what a command keeps of it can be
// compared byte for byte.
void Settle(const QString& path) {
    // ASSERT_FALSE leaves just this helper when it fails; the calling test runs on with the
    // failure recorded.
    const QSqlError e = fishing_db::SettleYearFile(path);
    ASSERT_FALSE(e.isValid()) << e.text().toStdString();
}

// A file that can't be opened gives an empty array instead of a hash. Tests take the digest before
// a command and compare it afterwards, which shows any changed byte without keeping a copy of the
// file.
QByteArray Digest(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

class DatabaseWindowTest : public YearFileTest {
  protected:
    void TearDown() override {
        window_.reset();
        YearFileTest::TearDown();
    }
    FrmSelectDB& Show() {
        window_ = std::make_unique<FrmSelectDB>(st_, link_);
        window_->show();
        return *window_;
    }
    // A click on the list entry of that name.
    void Select(FrmSelectDB& w, const QString& name) {
        const auto found = w.DBFiles()->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        w.DBFiles()->setCurrentItem(found.front());
    }
    QStringList Listed(FrmSelectDB& w) {
        QStringList names;
        for (int i = 0; i < w.DBFiles()->count(); ++i)
            names << w.DBFiles()->item(i)->text();
        return names;
    }
    // Writes a log entry into the row of day 1.
    void Log(const QString& path, const QString& takenWith) {
        Exec(path, QStringLiteral("UPDATE table1 SET TakenWith = '%1', TotalTaken = 3 "
                                  "WHERE JulianDate = '2003-01-01'")
                       .arg(takenWith));
    }
    QString LogOf(const QString& path) {
        return Scalar(path, "SELECT TakenWith FROM table1 WHERE JulianDate = '2003-01-01'")
            .toString();
    }
    int Rows(const QString& path) { return Scalar(path, "SELECT count(*) FROM table1").toInt(); }
    // Every value of every row of table1, in DBID order, as SQL literals.
    QString AllRows(const QString& path) {
        QStringList values;
        for (const fishing_db::YearColumn& c : fishing_db::kYearColumns)
            values << QStringLiteral("quote(%1)").arg(c.name);
        return Scalar(path, QStringLiteral("SELECT group_concat(%1, ';') FROM "
                                           "(SELECT * FROM table1 ORDER BY DBID)")
                                .arg(values.join(" || ',' || ")))
            .toString();
    }

    // The calendar shows 2003, so Create asks about that year and makes 2003.mdb, whatever other
    // files lie in the folder.
    core::CalendarState st_ = fishing_db_test::NewYorkCalendar(2003);
    std::unique_ptr<FrmSelectDB> window_;
};

TEST_F(DatabaseWindowTest, ListsTheYearFilesAndSetsDbPathOnAClick) {
    coretest::ScopedTimeZone tz("America/New_York");
    Filled(st_);
    // Of these four, just abcd.mdb is expected in the list: it has a four-character name before
    // .mdb, and letters do as well as digits. The longer names New2003.mdb and Default.mdb and the
    // backup 2003.BAK are left out.
    for (const char* other : {"abcd.mdb", "New2003.mdb", "2003.BAK", "Default.mdb"}) {
        QFile f(Path(other));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    FrmSelectDB& w = Show();
    EXPECT_EQ(w.windowTitle(), "Database Functions");
    EXPECT_EQ(Listed(w), (QStringList{"2003.mdb", "abcd.mdb"}));
    // Nothing is selected when the window opens, so it takes the click below to put the full path
    // into DbPath.
    EXPECT_TRUE(w.SelectedName().isEmpty());
    Select(w, "2003.mdb");
    EXPECT_EQ(st_.db.DbPath, Path("2003.mdb"));
}

// A compaction stopped between its two renames leaves the year's file as
// its backup and its compacted copy under the copy's name: the window puts
// the copy in place before it lists the files, with the log it holds, so that
// no new file of the year is made and compacted over it. A copy that is no
// year database is left alone.
TEST_F(DatabaseWindowTest, ACompactionStoppedBetweenItsRenamesIsFinished) {
    coretest::ScopedTimeZone tz("America/New_York");
    const QString path = Filled(st_);
    Log(path, "Spinner");
    // The log entry could still sit in the write-ahead log beside the file. It has to be folded in
    // first, because the next line copies the main file alone.
    Settle(path);
    // Copy and rename build the interrupted state by hand: New2003.mdb holds the data, 2003.BAK is
    // the old file, and no 2003.mdb exists.
    ASSERT_TRUE(QFile::copy(path, Path("New2003.mdb")));
    ASSERT_TRUE(QFile::rename(path, Path("2003.BAK")));
    {
        // The inner scope closes the file, so its bytes are on disk before the window looks at it.
        QFile junk(Path("New2004.mdb"));
        ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
        junk.write("not a database");
    }
    FrmSelectDB& w = Show();
    // Neither of the two names left on disk would be listed, so this entry shows that the copy was
    // renamed before the listing was made.
    EXPECT_EQ(Listed(w), QStringList{"2003.mdb"});
    EXPECT_FALSE(QFileInfo::exists(Path("New2003.mdb")));
    // Finishing the compaction leaves the backup where it is, as a normal run does.
    EXPECT_TRUE(QFileInfo::exists(Path("2003.BAK")));
    EXPECT_EQ(LogOf(path), "Spinner");
    EXPECT_EQ(Rows(path), 365);
    // The junk keeps its name and isn't promoted to 2004.mdb: the name alone doesn't make a copy
    // count as finished.
    EXPECT_TRUE(QFileInfo::exists(Path("New2004.mdb")));
    EXPECT_FALSE(QFileInfo::exists(Path("2004.mdb")));
}

// What stopped commands leave beside a year file is finished or removed
// when the window lists the files, never a copy that alone holds the year.
TEST_F(DatabaseWindowTest, LeftoversOfStoppedCommandsAreFinishedOrRemoved) {
    auto write = [](const QString& path, const QByteArray& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    const struct {
        const char* name;
        // Makes the leftovers beside the filled and settled 2003.mdb.
        std::function<void(const QString& year)> leave;
        QStringList files;  // the folder's files after the listing
        bool yearUnchanged;
    } kCases[] = {
        {"a fill stopped part-way",
         [&](const QString& year) {
             ASSERT_TRUE(QFile::rename(year, Path("2003.mdb.part")));
             write(Path("2003.mdb.part-journal"), "a journal of the fill");
         },
         {},
         false},
        {"a repair stopped while rebuilding",
         [&](const QString& year) {
             ASSERT_TRUE(QFile::copy(year, Path("Repair2003.mdb")));
             write(Path("Repair2003.mdb-journal"), "a journal of the rebuilt copy");
         },
         {"2003.mdb"},
         true},
        {"a compaction that failed after its copy",
         [&](const QString& year) { ASSERT_TRUE(QFile::copy(year, Path("New2003.mdb"))); },
         {"2003.mdb"},
         true},
        {"a repair stopped between its renames",
         [&](const QString& year) {
             ASSERT_TRUE(QFile::copy(year, Path("Repair2003.mdb")));
             ASSERT_TRUE(QFile::rename(year, Path("Damaged2003.mdb")));
         },
         {"2003.mdb", "Damaged2003.mdb"},
         true},
        {"a rebuilt copy that does not open, without the year file",
         [&](const QString& year) {
             ASSERT_TRUE(QFile::rename(year, Path("Damaged2003.mdb")));
             write(Path("Repair2003.mdb"), "not a database");
         },
         {"Damaged2003.mdb", "Repair2003.mdb"},
         false},
    };
    coretest::ScopedTimeZone tz("America/New_York");
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        QDir(folder_).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(folder_));
        const QString year = Filled(st_);
        Log(year, "Spoon");
        Settle(year);
        const QByteArray before = Digest(year);
        c.leave(year);
        FrmSelectDB& w = Show();
        EXPECT_EQ(QDir(folder_).entryList(QDir::Files, QDir::Name), c.files);
        EXPECT_EQ(Listed(w),
                  c.files.contains("2003.mdb") ? QStringList{"2003.mdb"} : QStringList{});
        if (c.yearUnchanged) {
            EXPECT_EQ(Digest(year), before);
            EXPECT_EQ(LogOf(year), "Spoon");
        }
        window_.reset();
    }
}

TEST_F(DatabaseWindowTest, EveryFileCommandWithoutASelectionSaysSoAndChangesNothing) {
    coretest::ScopedTimeZone tz("America/New_York");
    const QString path = Filled(st_);
    const QByteArray before = Digest(path);
    FrmSelectDB& w = Show();
    // Pointers to members let one loop run all four commands against the same window, in the same
    // state without a selection.
    for (auto command : {&FrmSelectDB::OpenDBFile_Click, &FrmSelectDB::DeleteDBFile_Click,
                         &FrmSelectDB::CmdCompact_Click, &FrmSelectDB::CmdRepair_Click}) {
        (w.*command)();
        // The size is asserted before element 0 is read, and the list is cleared at the end of
        // each round so that the count stays one per command.
        ASSERT_EQ(link_.messages.shown.size(), 1u);
        EXPECT_EQ(link_.messages.shown[0].text, "No File Selected! ");
        EXPECT_EQ(link_.messages.shown[0].buttons, core::MessageButtons::kOkCancel);
        EXPECT_TRUE(link_.messages.shown[0].title.isEmpty());
        link_.messages.shown.clear();
    }
    // The window stays open after a refused command, and the flag that asks for the record window
    // stays false.
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.RecordWindowWanted());
    EXPECT_EQ(Digest(path), before);
    EXPECT_FALSE(QFileInfo::exists(Path("2003.BAK")));
}

TEST_F(DatabaseWindowTest, OpenClosesTheWindowForTheRecordWindow) {
    coretest::ScopedTimeZone tz("America/New_York");
    Filled(st_);
    FrmSelectDB& w = Show();
    Select(w, "2003.mdb");
    w.OpenDBFile_Click();
    // Opening shows in two signs: the window has closed itself, and RecordWindowWanted tells the
    // caller what should come next. A successful open shows no message.
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(w.RecordWindowWanted());
    EXPECT_EQ(st_.db.DbPath, Path("2003.mdb"));
    EXPECT_TRUE(link_.TakeTexts().empty());
}

TEST_F(DatabaseWindowTest, OpeningAFileThatIsGoneSaysSoAndMakesNothing) {
    coretest::ScopedTimeZone tz("America/New_York");
    const QString path = Filled(st_);
    FrmSelectDB& w = Show();
    Select(w, "2003.mdb");
    // The file is removed after it was selected, so the list still names it when Open is clicked.
    // This is the case of a file deleted behind the window's back.
    ASSERT_TRUE(QFile::remove(path));
    w.OpenDBFile_Click();
    EXPECT_EQ(link_.TakeTexts(),
              std::vector<QString>{"The DataBase file 2003.mdb no longer exists!"});
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.RecordWindowWanted());
    // SQLite by default creates a database that it is asked to open and can't find, so the absence
    // of the file has to be checked after the command as well.
    EXPECT_FALSE(QFileInfo::exists(path));
    // The failed open also reads the folder again, which takes the stale entry out of the list.
    EXPECT_TRUE(Listed(w).isEmpty());
}

TEST_F(DatabaseWindowTest, DeleteAsksAndKeepsTheFileOnNo) {
    coretest::ScopedTimeZone tz("America/New_York");
    const QString path = Filled(st_);
    // An empty journal is enough here, since what matters is whether it is deleted together with
    // its database.
    QFile journal(path + "-journal");
    ASSERT_TRUE(journal.open(QIODevice::WriteOnly));
    journal.close();
    FrmSelectDB& w = Show();
    Select(w, "2003.mdb");
    // The answer is set before the click because the question is asked and answered within the
    // command.
    link_.messages.answer = core::MessageAnswer::kNo;
    w.DeleteDBFile_Click();
    EXPECT_EQ(link_.TakeTexts(), std::vector<QString>{"Confirm to Delete Selected File "});
    EXPECT_TRUE(QFileInfo::exists(path));

    Select(w, "2003.mdb");
    link_.messages.answer = core::MessageAnswer::kYes;
    w.DeleteDBFile_Click();
    EXPECT_FALSE(QFileInfo::exists(path));
    // A journal left beside it would be rolled into the next file of the name.
    EXPECT_FALSE(QFileInfo::exists(path + "-journal"));
    EXPECT_TRUE(Listed(w).isEmpty());
    // DbPath still names the file that is gone; Create answered No then says so.
    EXPECT_EQ(st_.db.DbPath, path);
    // The confirmation of the delete is taken out and dropped, so that the next comparison sees
    // the messages of Create alone.
    link_.TakeTexts();
    link_.messages.answer = core::MessageAnswer::kNo;
    w.CmdCreate_Click();
    EXPECT_EQ(link_.TakeTexts(),
              (std::vector<QString>{"Create DataBase for 2003",
                                    "The DataBase file 2003.mdb no longer exists!"}));
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_FALSE(w.RecordWindowWanted());
}

// A compacted copy that a failed compaction left beside the year file goes
// with it on Delete, so that it never takes the deleted year's name; the
// year stays deleted at every later listing.
TEST_F(DatabaseWindowTest, ADeletedYearStaysDeleted) {
    const struct {
        const char* name;
        bool copyBeforeTheWindowOpens;
    } kCases[] = {
        {"a copy there when the window opens", true},
        {"a copy left by a compaction that failed in the window", false},
    };
    coretest::ScopedTimeZone tz("America/New_York");
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        QDir(folder_).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(folder_));
        const QString path = Filled(st_);
        Log(path, "Spoon");
        Settle(path);
        if (c.copyBeforeTheWindowOpens) {
            ASSERT_TRUE(QFile::copy(path, Path("New2003.mdb")));
        }
        FrmSelectDB& w = Show();
        if (!c.copyBeforeTheWindowOpens) {
            // A backup that cannot be removed stops the compaction after its copy.
            ASSERT_TRUE(QDir().mkpath(Path("2003.BAK/inside")));
            Select(w, "2003.mdb");
            w.CmdCompact_Click();
            EXPECT_EQ(link_.TakeTexts(), std::vector<QString>{"Error Compacting Database!"});
            ASSERT_TRUE(QFileInfo::exists(Path("New2003.mdb")));
        }
        Select(w, "2003.mdb");
        link_.messages.answer = core::MessageAnswer::kYes;
        w.DeleteDBFile_Click();
        EXPECT_EQ(link_.TakeTexts(), std::vector<QString>{"Confirm to Delete Selected File "});
        EXPECT_TRUE(Listed(w).isEmpty());
        window_.reset();
        FrmSelectDB& again = Show();
        EXPECT_TRUE(Listed(again).isEmpty());
        EXPECT_FALSE(QFileInfo::exists(path));
        EXPECT_FALSE(QFileInfo::exists(Path("New2003.mdb")));
        window_.reset();
        QDir(Path("2003.BAK")).removeRecursively();
    }
}

TEST_F(DatabaseWindowTest, CreateFillsTheShownYearAndOpensIt) {
    coretest::ScopedTimeZone tz("America/New_York");
    FrmSelectDB& w = Show();
    int progressMax = 0;
    // The highest value is kept rather than the last one, so the check still holds if the bar is
    // set back after the fill. The bar counts one step per day and reaches 365 for 2003.
    QObject::connect(w.PBar1(), &QProgressBar::valueChanged,
                     [&](int v) { progressMax = std::max(progressMax, v); });
    link_.messages.answer = core::MessageAnswer::kYes;
    w.CmdCreate_Click();
    // The question is the sole message: a fill that succeeds goes straight on to the record
    // window.
    EXPECT_EQ(link_.TakeTexts(), std::vector<QString>{"Create DataBase for 2003"});
    const QString path = Path("2003.mdb");
    EXPECT_EQ(st_.db.DbPath, path);
    EXPECT_EQ(Rows(path), 365);
    EXPECT_EQ(progressMax, 365);
    EXPECT_TRUE(w.RecordWindowWanted());
    EXPECT_FALSE(w.isVisible());
}

// While the question is up the main window's clock timer may move the hour
// bar: the rows take the time it showed when Create was pressed.
TEST_F(DatabaseWindowTest, CreateFillsAtTheHourBarTimeOfThePress) {
    coretest::ScopedTimeZone tz("America/New_York");
    struct Boxes : coretest::RecordingMessages {
        core::MessageAnswer Show(const QString& text, const QString& title,
                                 core::MessageButtons buttons, core::MessageIcon icon) override {
            if (onShow) onShow();
            return RecordingMessages::Show(text, title, buttons, icon);
        }
        std::function<void()> onShow;
    };
    struct ClockLink : fishing_db_test::StubLink {
        core::MessageBoxes& Messages() override { return boxes; }
        Boxes boxes;
    } link;
    const double pressed = 6.0 / 24 + st_.location.ZoneDays;
    st_.selection.HourBarUT = pressed;
    link.boxes.onShow = [this] { st_.selection.HourBarUT = 18.0 / 24 + st_.location.ZoneDays; };
    core::CalendarState atPress = st_;
    {
        FrmSelectDB w(st_, link);
        w.CmdCreate_Click();
    }
    ASSERT_EQ(link.boxes.shown.size(), 1u);
    // The same year filled elsewhere at the time of the press.
    QTemporaryDir elsewhere;
    const QString reference = QDir(elsewhere.path()).filePath("2003.mdb");
    ASSERT_FALSE(fishing_db::FillYearDatabase(atPress, reference).isValid());
    auto illumination = [](const QString& path) {
        core::SqliteConnection conn("illumination");
        EXPECT_FALSE(fishing_db::OpenYearDatabaseForReading(conn, path).isValid());
        QSqlQuery q(conn.Database());
        std::vector<std::string> values;
        EXPECT_TRUE(q.exec("SELECT IllumPercent || '/' || Waxing FROM table1 ORDER BY DBID"));
        while (q.next())
            values.push_back(q.value(0).toString().toStdString());
        return values;
    };
    const std::vector<std::string> got = illumination(Path("2003.mdb"));
    EXPECT_EQ(got.size(), 365u);
    EXPECT_EQ(got, illumination(reference));
}

TEST_F(DatabaseWindowTest, CreateForAYearThatExistsOpensItUnchanged) {
    coretest::ScopedTimeZone tz("America/New_York");
    const QString path = Filled(st_);
    Log(path, "Jig");
    const QByteArray before = Digest(path);
    FrmSelectDB& w = Show();
    link_.messages.answer = core::MessageAnswer::kYes;
    w.CmdCreate_Click();
    // Yes for a year that has its file leads to a notice and then to the existing file. The digest
    // and the log entry below show that the filler didn't run over it.
    EXPECT_EQ(link_.TakeTexts(), (std::vector<QString>{"Create DataBase for 2003",
                                                       "DataBase already exists for 2003"}));
    EXPECT_EQ(Digest(path), before);
    EXPECT_EQ(LogOf(path), "Jig");
    EXPECT_TRUE(w.RecordWindowWanted());
}

TEST_F(DatabaseWindowTest, CreateAnsweredNoOpensTheFileClickedOrSaysNoneIs) {
    coretest::ScopedTimeZone tz("America/New_York");
    link_.messages.answer = core::MessageAnswer::kNo;
    {
        // The first round has neither a selection nor a file. The answer No then has nothing to
        // open, so the window stays up and says so.
        FrmSelectDB& w = Show();
        w.CmdCreate_Click();
        EXPECT_EQ(link_.TakeTexts(),
                  (std::vector<QString>{"Create DataBase for 2003", "No File Selected! "}));
        EXPECT_FALSE(w.RecordWindowWanted());
        EXPECT_TRUE(w.isVisible());
        EXPECT_FALSE(QFileInfo::exists(Path("2003.mdb")));
    }
    // A second calendar state is used just to fill 2004.mdb in the same folder. The window still
    // gets st_, so Create would make 2003.
    core::CalendarState other = fishing_db_test::NewYorkCalendar(2004);
    Filled(other);
    // A new window is needed, since the first one listed the folder before 2004.mdb was there.
    FrmSelectDB& w = Show();
    Select(w, "2004.mdb");
    w.CmdCreate_Click();
    // With a selection, No means opening the selected file, and the year that was declined isn't
    // created.
    EXPECT_TRUE(w.RecordWindowWanted());
    EXPECT_EQ(st_.db.DbPath, Path("2004.mdb"));
    EXPECT_FALSE(QFileInfo::exists(Path("2003.mdb")));
}

TEST_F(DatabaseWindowTest, CompactingTwiceKeepsOneBackupAndEveryRow) {
    coretest::ScopedTimeZone tz("America/New_York");
    const QString path = Filled(st_);
    FrmSelectDB& w = Show();
    Log(path, "First");
    Select(w, "2003.mdb");
    w.CmdCompact_Click();
    ASSERT_EQ(link_.messages.shown.size(), 1u);
    EXPECT_EQ(link_.messages.shown[0].text, "Compacting Completed!");
    EXPECT_EQ(link_.messages.shown[0].title, "Compact DataBases");
    link_.TakeTexts();

    Log(path, "Second");
    // The file is settled before its digest is taken because a compaction moves it in that form.
    // Without this step the backup could differ from the digest while holding the same rows.
    Settle(path);
    const QByteArray beforeSecond = Digest(path);
    Select(w, "2003.mdb");
    w.CmdCompact_Click();
    EXPECT_EQ(link_.TakeTexts(), std::vector<QString>{"Compacting Completed!"});
    EXPECT_EQ(Rows(path), 365);
    EXPECT_EQ(LogOf(path), "Second");
    // The backup equals the file as it was before the second run, so the backup of the first run
    // was replaced and not kept in its place.
    EXPECT_EQ(Digest(Path("2003.BAK")), beforeSecond);
    EXPECT_FALSE(QFileInfo::exists(Path("New2003.mdb")));
    // The listing is sorted by name and covers the whole folder, so a leftover copy, journal or
    // write-ahead log would also make this fail.
    EXPECT_EQ(QDir(folder_).entryList(QDir::Files), (QStringList{"2003.BAK", "2003.mdb"}));
}

TEST_F(DatabaseWindowTest, CompactionFailuresAreReportedAndLeaveTheFile) {
    coretest::ScopedTimeZone tz("America/New_York");
    const QString path = Filled(st_);
    Log(path, "Kept");
    Settle(path);
    const QByteArray before = Digest(path);
    // A stale compacted copy is removed first; a backup that cannot be
    // removed (a folder of that name) stops the compaction before the file
    // is touched.
    {
        QFile stale(Path("New2003.mdb"));
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
        stale.write("left by a compaction that stopped");
    }
    // A folder with something in it can't be removed as a file, which makes the removal of the old
    // backup fail without any change to permissions.
    ASSERT_TRUE(QDir().mkpath(Path("2003.BAK/inside")));
    FrmSelectDB& w = Show();
    Select(w, "2003.mdb");
    w.CmdCompact_Click();
    ASSERT_EQ(link_.messages.shown.size(), 1u);
    EXPECT_EQ(link_.messages.shown[0].text, "Error Compacting Database!");
    EXPECT_EQ(link_.messages.shown[0].title, "Compact DataBases");
    link_.TakeTexts();
    EXPECT_EQ(Digest(path), before);

    // With the obstacle gone the same command succeeds on the same file, so the failed run left
    // nothing behind that blocks a retry.
    ASSERT_TRUE(QDir(Path("2003.BAK")).removeRecursively());
    Select(w, "2003.mdb");
    w.CmdCompact_Click();
    EXPECT_EQ(link_.TakeTexts(), std::vector<QString>{"Compacting Completed!"});
    EXPECT_EQ(LogOf(path), "Kept");
    EXPECT_FALSE(QFileInfo::exists(Path("New2003.mdb")));
}

TEST_F(DatabaseWindowTest, AFailedLastRenamePutsTheYearFileBack) {
    coretest::ScopedTimeZone tz("America/New_York");
    const QString path = Filled(st_);
    Log(path, "Kept");
    Settle(path);
    const QByteArray before = Digest(path);
    const QString compacted = Path("New2003.mdb");
    // The compacted copy goes missing right before it would take the name.
    fishing_db_test::RenameInterposer& rename = fishing_db_test::Interposer();
    // Two renames have the year's path as their target. At the first, New2003.mdb still exists, so
    // the hook deletes it and the rename finds no source. At the second, which brings the backup
    // back, the copy is gone, so the hook does nothing and the rename goes through.
    rename.beforeRename = [&](const char* target) {
        if (QFile::decodeName(target) == path && QFileInfo::exists(compacted))
            QFile::remove(compacted);
    };
    FrmSelectDB& w = Show();
    Select(w, "2003.mdb");
    w.CmdCompact_Click();
    // The lambda holds references to locals of this test, so the hook must be cleared before they
    // go out of scope.
    rename = {};
    EXPECT_EQ(link_.TakeTexts(), std::vector<QString>{"Error Compacting Database!"});
    EXPECT_EQ(Digest(path), before);
    EXPECT_EQ(LogOf(path), "Kept");
    // The backup was renamed back to the year's name and not copied, so no 2003.BAK remains.
    EXPECT_FALSE(QFileInfo::exists(Path("2003.BAK")));
}

TEST_F(DatabaseWindowTest, CompactionTakesOnlyAYearFileName) {
    coretest::ScopedTimeZone tz("America/New_York");
    const QString year = Filled(st_);
    const QString odd = Path("abcd.mdb");
    // The content is that of a proper year database, so the refusal below can come from the name
    // alone.
    ASSERT_TRUE(QFile::copy(year, odd));
    const QByteArray before = Digest(odd);
    FrmSelectDB& w = Show();
    Select(w, "abcd.mdb");
    w.CmdCompact_Click();
    EXPECT_EQ(link_.TakeTexts(), std::vector<QString>{"Error Compacting Database!"});
    EXPECT_EQ(Digest(odd), before);
    EXPECT_FALSE(QFileInfo::exists(Path("abcd.BAK")));
    EXPECT_FALSE(QFileInfo::exists(Path("Newabcd.mdb")));
}

TEST_F(DatabaseWindowTest, AFileInUseIsNeitherCompactedRepairedNorDeleted) {
    coretest::ScopedTimeZone tz("America/New_York");
    const QString path = Filled(st_);
    // This record set plays the record window: after Refresh it holds the file open through its
    // own connection while the commands are tried.
    fishing_db::RecordSet inUse("record window");
    inUse.SetDatabaseName(path);
    inUse.SetRecordSource("select * from table1");
    ASSERT_FALSE(inUse.Refresh().isValid());
    const QByteArray before = Digest(path);
    FrmSelectDB& w = Show();
    Select(w, "2003.mdb");
    w.CmdCompact_Click();
    // The file is selected again before each command, so the test doesn't depend on the selection
    // outlasting the command before it.
    Select(w, "2003.mdb");
    w.CmdRepair_Click();
    Select(w, "2003.mdb");
    link_.messages.answer = core::MessageAnswer::kYes;
    w.DeleteDBFile_Click();
    // Compact and repair each report an error. Delete asks its question and then leaves the file
    // without a further message.
    EXPECT_EQ(link_.TakeTexts(),
              (std::vector<QString>{"Error Compacting Database!", "Error Repairing Database!",
                                    "Confirm to Delete Selected File "}));
    EXPECT_EQ(Digest(path), before);
    EXPECT_FALSE(QFileInfo::exists(Path("2003.BAK")));
    // Once the record set is closed the same file can be deleted, which shows that the open
    // connection was what held the commands back.
    inUse.Close();
    EXPECT_FALSE(fishing_db::DeleteYearDatabase(path).isValid());
}

// These tests damage a file at a chosen page and then run the repair command. What a page holds
// decides the outcome: the file header, a working table or a part of table1.
class RepairTest : public DatabaseWindowTest {
  protected:
    // Overwrites one page of the file (counted from 1) with a pattern.
    void Scribble(const QString& path, qint64 page, qint64 pageSize) {
        QFile f(path);
        // ReadWrite keeps the content; WriteOnly alone would cut the file to zero length when it
        // opens.
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // Page 3 with a page size of 4096 starts at byte 8192, for example, and page 1 at byte 0.
        ASSERT_TRUE(f.seek((page - 1) * pageSize));
        f.write(QByteArray(static_cast<int>(pageSize), '\x5a'));
    }
    std::vector<QString> Repair(const QString& name) {
        FrmSelectDB& w = Show();
        Select(w, name);
        w.CmdRepair_Click();
        // The title is checked here for every repair test. EXPECT_EQ is used because ASSERT_EQ
        // can't stand in a function that returns a value.
        if (!link_.messages.shown.empty()) {
            EXPECT_EQ(link_.messages.shown.back().title, "Repair DataBases");
        }
        return link_.TakeTexts();
    }
};

TEST_F(RepairTest, ASoundFileIsCheckedAndLeftAsItWas) {
    coretest::ScopedTimeZone tz("America/New_York");
    const QString path = Filled(st_);
    const QByteArray before = Digest(path);
    EXPECT_EQ(Repair("2003.mdb"), std::vector<QString>{"Repair Completed!"});
    EXPECT_EQ(Digest(path), before);
    // A sound file isn't moved aside, so no Damaged2003.mdb appears next to it.
    EXPECT_EQ(QDir(folder_).entryList(QDir::Files), QStringList{"2003.mdb"});
}

TEST_F(RepairTest, AFileDamagedBeyondRebuildingIsLeftUnchanged) {
    coretest::ScopedTimeZone tz("America/New_York");
    const QString path = Filled(st_);
    // An SQLite database begins with a header of 100 bytes, so a page size of 100 overwrites just
    // that part.
    Scribble(path, 1, 100);  // the header: no longer a database at all
    const QByteArray before = Digest(path);
    EXPECT_EQ(Repair("2003.mdb"), std::vector<QString>{"Error Repairing Database!"});
    EXPECT_EQ(Digest(path), before);
    // Since nothing could be rebuilt, the file keeps its own name and isn't set aside under
    // another.
    EXPECT_EQ(QDir(folder_).entryList(QDir::Files), QStringList{"2003.mdb"});
}

TEST_F(RepairTest, ADamagedWorkingTableIsDroppedAndTable1KeptWhole) {
    coretest::ScopedTimeZone tz("America/New_York");
    const QString path = Filled(st_);
    Log(path, "Spoon");
    {
        core::SqliteConnection conn("make table3");
        ASSERT_FALSE(fishing_db::OpenYearDatabase(conn, path).isValid());
        ASSERT_FALSE(
            fishing_db::RecreateWorkingTable(conn.Database(), fishing_db::WorkingTable::Table3)
                .isValid());
        QSqlQuery q(conn.Database());
        ASSERT_TRUE(q.exec("INSERT INTO table3 SELECT * FROM table1"));
    }
    const qint64 pageSize = Scalar(path, "PRAGMA page_size").toLongLong();
    const qint64 root =
        Scalar(path, "SELECT rootpage FROM sqlite_master WHERE name = 'table3'").toLongLong();
    ASSERT_GT(root, 1);
    Settle(path);
    Scribble(path, root, pageSize);
    const QByteArray damaged = Digest(path);
    EXPECT_EQ(Repair("2003.mdb"), std::vector<QString>{"Repair Completed!"});
    EXPECT_EQ(Rows(path), 365);
    EXPECT_EQ(LogOf(path), "Spoon");
    EXPECT_EQ(Scalar(path, "PRAGMA integrity_check").toString(), "ok");
    EXPECT_EQ(Scalar(path, "SELECT count(*) FROM sqlite_master WHERE name = 'table3'").toInt(), 0);
    // The damaged file is kept as it was.
    EXPECT_EQ(Digest(Path("Damaged2003.mdb")), damaged);
}

TEST_F(RepairTest, ADamagedStretchOfTable1LosesOnlyItsOwnRows) {
    coretest::ScopedTimeZone tz("America/New_York");
    const QString path = Filled(st_);
    Log(path, "Spoon");
    Exec(path, "UPDATE table1 SET Notes = 'last day' WHERE JulianDate = '2003-12-31'");
    const qint64 pageSize = Scalar(path, "PRAGMA page_size").toLongLong();
    const qint64 pages = Scalar(path, "PRAGMA page_count").toLongLong();
    // A page in the middle of the file: one of table1's leaves.
    Scribble(path, pages / 2 + 1, pageSize);
    ASSERT_NE(Scalar(path, "PRAGMA integrity_check").toString(), "ok");
    const std::vector<QString> texts = Repair("2003.mdb");
    const int rows = Rows(path);
    EXPECT_GT(rows, 300);
    EXPECT_LT(rows, 365);
    // The message says that days are missing and where they may still be.
    EXPECT_EQ(texts, std::vector<QString>{
                         QStringLiteral(
                             "Repair Completed!\n\n2003.mdb holds %1 of the year's 365 days. The "
                             "damaged file is kept as Damaged2003.mdb.")
                             .arg(rows)});
    // The rows before and after the damaged page are all there.
    EXPECT_EQ(LogOf(path), "Spoon");
    EXPECT_EQ(Scalar(path, "SELECT Notes FROM table1 WHERE JulianDate = '2003-12-31'").toString(),
              "last day");
    EXPECT_EQ(Scalar(path, "PRAGMA integrity_check").toString(), "ok");
    EXPECT_TRUE(QFileInfo::exists(Path("Damaged2003.mdb")));
}

// Rows that table1's root no longer reaches are still in the file: the
// repair finds them on their own pages and gives back every day and every
// log entry. A working table's older copy of a day never stands in for it.
TEST_F(RepairTest, RowsTheRootNoLongerReachesAreBroughtBack) {
    const struct {
        const char* name;
        char fill;
        bool olderWorkingCopy;
    } kCases[] = {
        {"table1's root page zeroed", '\0', false},
        {"table1's root page overwritten", '\x5a', false},
        {"the root zeroed beside a working table with an older log", '\0', true},
    };
    coretest::ScopedTimeZone tz("America/New_York");
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        QDir(folder_).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(folder_));
        const QString path = Filled(st_);
        if (c.olderWorkingCopy) {
            Exec(path, "UPDATE table1 SET TakenWith = 'Old spinner'");
            Exec(path, "CREATE TABLE table3 AS SELECT * FROM table1");
        }
        Log(path, "Spoon");
        Exec(path, "UPDATE table1 SET Notes = 'pike ' || DBID, TotalTaken = DBID % 7");
        const QString rows = AllRows(path);
        ASSERT_FALSE(rows.isEmpty());
        const qint64 pageSize = Scalar(path, "PRAGMA page_size").toLongLong();
        const qint64 root =
            Scalar(path, "SELECT rootpage FROM sqlite_master WHERE name = 'table1'").toLongLong();
        Settle(path);
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            ASSERT_TRUE(f.seek((root - 1) * pageSize));
            f.write(QByteArray(static_cast<int>(pageSize), c.fill));
        }
        const QByteArray damaged = Digest(path);
        EXPECT_EQ(Repair("2003.mdb"), std::vector<QString>{"Repair Completed!"});
        EXPECT_EQ(Rows(path), 365);
        EXPECT_EQ(LogOf(path), "Spoon");
        EXPECT_EQ(AllRows(path), rows);
        EXPECT_EQ(Scalar(path, "PRAGMA integrity_check").toString(), "ok");
        EXPECT_EQ(Digest(Path("Damaged2003.mdb")), damaged);
    }
}

// A repair stopped between its two renames (killed right before the rebuilt
// copy takes the name) leaves no year file: the next listing finishes it, so
// the year is listed with its log and no new file is made beside it.
TEST_F(RepairTest, ARepairStoppedBetweenItsRenamesIsFinished) {
    coretest::ScopedTimeZone tz("America/New_York");
    const QString path = Filled(st_);
    Log(path, "Spoon");
    const qint64 pageSize = Scalar(path, "PRAGMA page_size").toLongLong();
    Settle(path);
    Scribble(path, 2, pageSize);  // table1's root
    // The folder as a kill at the second rename leaves it.
    QTemporaryDir killed;
    fishing_db_test::RenameInterposer& rename = fishing_db_test::Interposer();
    rename.beforeRename = [&](const char* target) {
        if (QFile::decodeName(target) != path) return;
        for (const QString& f : QDir(folder_).entryList(QDir::Files))
            QFile::copy(Path(f), QDir(killed.path()).filePath(f));
    };
    EXPECT_EQ(Repair("2003.mdb"), std::vector<QString>{"Repair Completed!"});
    rename = {};
    QDir(folder_).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(folder_));
    for (const QString& f : QDir(killed.path()).entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(QDir(killed.path()).filePath(f), Path(f)));
    ASSERT_EQ(QDir(folder_).entryList(QDir::Files),
              (QStringList{"Damaged2003.mdb", "Repair2003.mdb"}));

    FrmSelectDB& w = Show();
    EXPECT_EQ(Listed(w), QStringList{"2003.mdb"});
    EXPECT_EQ(QDir(folder_).entryList(QDir::Files), (QStringList{"2003.mdb", "Damaged2003.mdb"}));
    EXPECT_EQ(Rows(path), 365);
    EXPECT_EQ(LogOf(path), "Spoon");
    // Create then opens the year as it is.
    link_.messages.answer = core::MessageAnswer::kYes;
    w.CmdCreate_Click();
    EXPECT_EQ(link_.TakeTexts(), (std::vector<QString>{"Create DataBase for 2003",
                                                       "DataBase already exists for 2003"}));
    EXPECT_EQ(LogOf(path), "Spoon");
}

// Each repair of a damaged file keeps the damaged copy under a name of its
// own: a later repair never removes or replaces an earlier one's copy, which
// may hold the only version of the days that repair could not rebuild. A
// name that SQLite's files beside it still claim is passed over.
TEST_F(RepairTest, EveryDamagedCopyIsKeptUnderItsOwnName) {
    coretest::ScopedTimeZone tz("America/New_York");
    const QString path = Filled(st_);
    Log(path, "Spoon");
    const qint64 pageSize = Scalar(path, "PRAGMA page_size").toLongLong();
    const char* const kNames[] = {"Damaged2003.mdb", "Damaged2003-2.mdb", "Damaged2003-4.mdb"};
    std::vector<std::pair<QString, QByteArray>> kept;
    for (const char* name : kNames) {
        SCOPED_TRACE(name);
        if (kept.size() == 2) {
            QFile claimed(Path("Damaged2003-3.mdb-wal"));
            ASSERT_TRUE(claimed.open(QIODevice::WriteOnly));
        }
        const qint64 pages = Scalar(path, "PRAGMA page_count").toLongLong();
        Settle(path);
        Scribble(path, pages / 2 + 1, pageSize);
        const QByteArray damaged = Digest(path);
        const std::vector<QString> texts = Repair("2003.mdb");
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_TRUE(texts[0].startsWith("Repair Completed!\n\n2003.mdb holds "))
            << texts[0].toStdString();
        EXPECT_TRUE(texts[0].endsWith(QStringLiteral(" kept as %1.").arg(name)))
            << texts[0].toStdString();
        kept.emplace_back(name, damaged);
        for (const auto& [keptName, digest] : kept)
            EXPECT_EQ(Digest(Path(keptName)), digest) << keptName.toStdString();
        EXPECT_EQ(LogOf(path), "Spoon");
    }
    EXPECT_EQ(QDir(folder_).entryList({"Damaged*.mdb"}, QDir::Files).size(), 3);
}

// A write into the rebuilt copy that fails once fails the repair: a row that
// cannot be written is not taken for one that cannot be read. The damaged
// file stays as it was under its name, with nothing beside it.
TEST_F(RepairTest, AWriteThatFailsWhileRebuildingFailsTheRepair) {
    using fishing_db_test::FileOp;
    const struct {
        const char* name;
        FileOp op;
        const char* file;
        int code;
    } kCases[] = {
        {"its journal cannot be made", FileOp::Open, "Repair2003.mdb-journal", SQLITE_CANTOPEN},
        {"a write to its journal fails", FileOp::Write, "Repair2003.mdb-journal",
         SQLITE_IOERR_WRITE},
        {"a write to it fails", FileOp::Write, "Repair2003.mdb", SQLITE_IOERR_WRITE},
        {"the disk is full", FileOp::Write, "Repair2003.mdb", SQLITE_FULL},
        {"it cannot be written to the disk", FileOp::Sync, "Repair2003.mdb", SQLITE_IOERR_FSYNC},
    };
    coretest::ScopedTimeZone tz("America/New_York");
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        QDir(folder_).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(folder_));
        const QString path = Filled(st_);
        Log(path, "Spoon");
        const qint64 pageSize = Scalar(path, "PRAGMA page_size").toLongLong();
        const qint64 pages = Scalar(path, "PRAGMA page_count").toLongLong();
        Settle(path);
        Scribble(path, pages / 2 + 1, pageSize);
        const QByteArray before = Digest(path);
        const std::string rebuilt = Path("Repair2003.mdb").toStdString();
        fishing_db_test::FaultVfs& faults = fishing_db_test::Faults();
        const std::string target = Path(c.file).toStdString();
        faults.fault = [&](FileOp op, const std::string& file) {
            const bool hit = faults.failed == 0 && op == c.op && file == target &&
                             fishing_db_test::RowsBeingWritten(rebuilt);
            return hit ? c.code : SQLITE_OK;
        };
        const std::vector<QString> texts = Repair("2003.mdb");
        const int failed = faults.failed;
        faults = {};
        EXPECT_EQ(failed, 1);
        EXPECT_EQ(texts, std::vector<QString>{"Error Repairing Database!"});
        EXPECT_EQ(Digest(path), before);
        EXPECT_EQ(QDir(folder_).entryList(QDir::Files), QStringList{"2003.mdb"});
    }
}

}  // namespace

namespace {

// The DataBase menu's whole road, as a user takes it: each step runs once the
// modal window it expects is up.
class DataBaseRoadTest : public YearFileTest {
  protected:
    template <typename Window>
    static Window* Modal() {
        // The cast gives null both when no modal window is up and when the one on top is of
        // another type, so the caller simply tries again.
        return qobject_cast<Window*>(QApplication::activeModalWidget());
    }
    // Runs step on the next modal window of that type, from the event loop,
    // once that window is up (the fill's progress runs the loop before).
    template <typename Window>
    void When(std::function<void(Window&)> step, int triesLeft = 500) {
        // The first try runs as soon as the event loop turns and the later ones 10 ms apart. With
        // 500 retries that is a wait of about five seconds before giving up.
        QTimer::singleShot(triesLeft == 500 ? 0 : 10, [this, step, triesLeft] {
            if (Window* w = Modal<Window>()) {
                step(*w);
            } else if (triesLeft > 0) {
                // Each retry schedules a new timer rather than looping here, because the window
                // can't come up unless the event loop runs in between.
                When<Window>(step, triesLeft - 1);
            } else {
                ADD_FAILURE() << "the expected window is not up";
                // Closing the window that is up lets its modal loop end. Without that RunDataBase
                // wouldn't return and the test would hang instead of failing.
                if (QWidget* any = QApplication::activeModalWidget()) any->close();
            }
        });
    }
};

TEST_F(DataBaseRoadTest, CreateAYearTypeALogEntryCloseReopenAndFindIt) {
    coretest::ScopedTimeZone tz("America/New_York");
    core::CalendarState st = fishing_db_test::NewYorkCalendar(2003);
    link_.messages.answer = core::MessageAnswer::kYes;
    // The steps are queued before RunDataBase, which blocks until its windows are closed. The step
    // for the record window is in turn queued before the click on Create. It keeps polling while
    // the database window is still up and the year is being filled.
    When<FrmSelectDB>([this](FrmSelectDB& db) {
        When<fishing_db::frmTable1>([](fishing_db::frmTable1& rec) {
            // The move and the display are two separate calls: Data1_Reposition brings the last
            // row, 31 December, into the boxes before it is edited.
            rec.Data1().MoveLast();
            rec.Data1_Reposition();
            rec.cmdEdit_Click();
            rec.txtFields(18)->setText("Popper");
            rec.cmdUpdate_Click();
            rec.mnuExit_Click();
        });
        db.CmdCreate_Click();
    });
    fishing_db::RunDataBase(st, link_);
    EXPECT_EQ(link_.TakeTexts(), std::vector<QString>{"Create DataBase for 2003"});

    // The inner step writes to this variable through a reference. That works because RunDataBase
    // returns after the record window has closed.
    QString shown;
    When<FrmSelectDB>([this, &shown](FrmSelectDB& db) {
        When<fishing_db::frmTable1>([&shown](fishing_db::frmTable1& rec) {
            rec.Data1().MoveLast();
            rec.Data1_Reposition();
            shown = rec.txtFields(18)->text();
            rec.close();
        });
        const auto found = db.DBFiles()->findItems("2003.mdb", Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        db.DBFiles()->setCurrentItem(found.front());
        // The second visit opens the file with a double click in the list, so nothing is created
        // and no question is asked.
        db.DBFiles_DblClick();
    });
    fishing_db::RunDataBase(st, link_);
    EXPECT_EQ(shown, "Popper");
    // Neither the double click nor closing the unedited record shows a message.
    EXPECT_TRUE(link_.TakeTexts().empty());
}

}  // namespace
