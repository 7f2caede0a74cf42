/*
 * Runs the program's start against temporary settings folders and checks three results together:
 * whether core::Main returns true, what it leaves in CalendarState, and which messages reach the
 * recorder. The outside world comes in through StartupSeams, so date, time zone, arguments and
 * data folder are the same on each run. An InstanceLock passed to Main keeps its hold while the
 * object lives, so the tests use scopes to decide when a copy counts as running. The last tests
 * write lock files by hand and fork a real process to separate a leftover file from a held lock.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QTemporaryDir>

#include "core/startup.h"
#include "core_support.h"

using coretest::ConfigFolder;
using coretest::RecordingMessages;

namespace {

// Each test starts from the same fixed world: 15 June 2003, month-first dates with a slash, and
// New York time. A test that needs something else changes the returned object before it calls
// Main.
core::StartupSeams Seams(RecordingMessages& messages, QStringList arguments = {}) {
    return {messages, QDate(2003, 6, 15), std::move(arguments), QStringLiteral("12/31/1997"),
            QTimeZone("America/New_York")};
}

// A file that cannot be opened gives an empty array, so a missing file and an empty one compare
// equal.
QByteArray FileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

// The sample date is the last day of 1997 because 31 cannot be a month: whether 12 or 31 comes
// first settles the order, even after a leading year. In "1997.31.12" the 31 precedes the 12, so
// the day is first. "Dec 31" yields the default slash, not its own blank.
TEST(Startup, DateOrderProbe) {
    struct Case {
        const char* text;
        char separator;
        bool monthFirst;
    };
    const Case kCases[] = {
        {"31/12/1997", '/', false},
        {"12-31-1997", '-', true},
        {"31.12.1997", '.', false},
        {"12/31/97", '/', true},
        {"31 Dec 1997", ' ', false},
        // Formats that begin with the year.
        {"1997-12-31", '-', true},
        {"97/12/31", '/', true},
        {"1997.31.12", '.', false},
        // Nothing usable: the defaults.
        {"", '/', true},
        {"Dec 31", '/', true},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.text);
        const core::DateOrder order = core::ProbeDateOrder(QString::fromLatin1(c.text));
        EXPECT_EQ(order.separator, c.separator);
        EXPECT_EQ(order.monthFirst, c.monthFirst);
    }
}

TEST(Startup, FirstStartSetsTodayAndTheDefaultLocation) {
    ConfigFolder folder;
    RecordingMessages messages;
    core::CalendarState state;
    core::InstanceLock lock;
    auto seams = Seams(messages);
    // Replaces the month-first sample, so that the '.' and the day-first order checked below can
    // only come from probing this text and not from the defaults.
    seams.shortDateOf1997 = "31.12.1997";
    ASSERT_TRUE(core::Main(state, seams, lock));

    EXPECT_TRUE(messages.shown.empty());
    // Julian days begin at noon, so midnight at the start of a civil day ends in .5.
    EXPECT_EQ(state.selection.SelJD, 2452805.5);  // 15 June 2003, 0 h
    EXPECT_FALSE(state.location.MonthFirst);
    EXPECT_EQ(state.location.DateSep, '.');
    EXPECT_EQ(state.startup.SystemZone, QTimeZone("America/New_York"));
    EXPECT_TRUE(state.startup.CommandLine.isEmpty());
    EXPECT_EQ(state.settings.DefLoc, 1);
    EXPECT_EQ(state.current.CurLoc, 1);
    EXPECT_EQ(state.settings.Locations.LocName[1], "Alexandria, LA");
    EXPECT_EQ(state.location.DstChoice, 1);
    // Main writes nothing.
    EXPECT_TRUE(folder.StoredKeys().isEmpty());
}

// DefLoc is the number of a location slot: the stored 3 must select slot 3, whose name is read
// from the key Usr3Name.
TEST(Startup, TheStoredDefaultLocationBecomesCurrent) {
    ConfigFolder folder;
    folder.Store("DefLoc", "3");
    folder.Store("Usr3Name", "Key West, FL");
    RecordingMessages messages;
    core::CalendarState state;
    core::InstanceLock lock;
    ASSERT_TRUE(core::Main(state, Seams(messages), lock));
    EXPECT_EQ(state.current.CurLoc, 3);
    EXPECT_EQ(state.settings.Locations.LocName[3], "Key West, FL");
}

// UTC replaces the New York zone of Seams, which shows that SystemZone follows the seam and is not
// a fixed value.
TEST(Startup, TheDaylightRulesComeFromTheSystemZone) {
    ConfigFolder folder;
    RecordingMessages messages;
    core::InstanceLock lock;
    core::CalendarState state;
    auto seams = Seams(messages);
    seams.systemZone = QTimeZone::utc();
    ASSERT_TRUE(core::Main(state, seams, lock));
    EXPECT_EQ(state.startup.SystemZone, QTimeZone::utc());
}

// The text of the argument does not matter, only that there is one. The stored name and the stored
// default 4 are both ignored, and the keys themselves are gone afterwards, so the next start would
// not see them either.
TEST(Startup, AnyArgumentStartsFromTheDefaults) {
    ConfigFolder folder;
    folder.Store("Usr1Name", "Somewhere Else");
    folder.Store("DefLoc", "4");
    RecordingMessages messages;
    core::CalendarState state;
    core::InstanceLock lock;
    ASSERT_TRUE(core::Main(state, Seams(messages, {"--reset"}), lock));
    EXPECT_EQ(state.startup.CommandLine, "--reset");
    EXPECT_EQ(state.settings.Locations.LocName[1], "Alexandria, LA");
    EXPECT_EQ(state.current.CurLoc, 1);
    EXPECT_TRUE(folder.StoredKeys().isEmpty());
}

// Deleting settings that do not exist must not fail the start. Two arguments also show that
// CommandLine joins them with one blank.
TEST(Startup, ArgumentWithNothingStoredGoesOnWithTheDefaults) {
    ConfigFolder folder;
    RecordingMessages messages;
    core::CalendarState state;
    core::InstanceLock lock;
    ASSERT_TRUE(core::Main(state, Seams(messages, {"x", "y"}), lock));
    EXPECT_EQ(state.startup.CommandLine, "x y");
    EXPECT_EQ(state.current.CurLoc, 1);
}

TEST(Startup, SecondInstanceShowsTheMessageAndTouchesNothing) {
    ConfigFolder folder;
    folder.Store("DefLoc", "4");
    folder.Store("Usr4Name", "Kept, CO");
    RecordingMessages messages;
    core::CalendarState first;
    core::InstanceLock firstLock;
    ASSERT_TRUE(core::Main(first, Seams(messages), firstLock));
    // Taken after the first start, so a later difference could only come from the refused one.
    const QByteArray before = FileBytes(folder.SettingsFile());

    // Even with an argument, which would otherwise delete the settings.
    core::CalendarState second;
    // The first lock is still in scope here. Refusal has to come before the argument is acted on,
    // or a second copy would wipe the settings of the running one.
    core::InstanceLock secondLock;
    EXPECT_FALSE(core::Main(second, Seams(messages, {"--reset"}), secondLock));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Program Already Running!");
    EXPECT_EQ(messages.shown[0].title, "Error Loading");
    EXPECT_EQ(messages.shown[0].buttons, core::MessageButtons::kOk);
    EXPECT_EQ(FileBytes(folder.SettingsFile()), before);
    EXPECT_EQ(second.current.CurLoc, 1);  // nothing loaded
    // A start that went ahead would have set 2452805.5 from the seams, so 0 shows that Main gave
    // up before it filled the state.
    EXPECT_EQ(second.selection.SelJD, 0);
    EXPECT_EQ(folder.Stored("Usr4Name"), "Kept, CO");
}

// Two copies with their own settings but one data folder would change each
// other's year databases: the second is refused like a copy with the same
// settings.
TEST(Startup, ACopyWithOtherSettingsButTheSameDataFolderIsRefused) {
    // Declared first and therefore destroyed last, so the shared data folder outlasts the locks
    // taken in it.
    QTemporaryDir data;
    RecordingMessages messages;
    core::CalendarState first;
    core::InstanceLock firstLock;
    {
        // Only the settings folder ends with this block. firstLock is declared outside it and goes
        // on holding the data folder, which is what the second start must run into.
        ConfigFolder folder;
        auto seams = Seams(messages);
        seams.dataFolder = data.path() + QStringLiteral("/Tarnwick");
        ASSERT_TRUE(core::Main(first, seams, firstLock));
    }
    ConfigFolder otherSettings;
    auto seams = Seams(messages);
    seams.dataFolder = data.path() + QStringLiteral("/Tarnwick");
    core::CalendarState second;
    core::InstanceLock secondLock;
    EXPECT_FALSE(core::Main(second, seams, secondLock));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Program Already Running!");

    // Another data folder starts.
    QTemporaryDir otherData;
    // Only the data folder changes; the settings folder is that of the refused start, and
    // secondLock still exists. The start succeeds only if the refused one kept no hold on those
    // settings.
    seams.dataFolder = otherData.path();
    core::CalendarState third;
    core::InstanceLock thirdLock;
    EXPECT_TRUE(core::Main(third, seams, thirdLock));
}

TEST(Startup, ANewStartRunsOnceTheFirstCopyHasEnded) {
    ConfigFolder folder;
    RecordingMessages messages;
    {
        // The end of this block destroys the lock object, which stands for the first copy ending.
        // Without the block both locks would live at once and the start below would be refused.
        core::CalendarState state;
        core::InstanceLock lock;
        ASSERT_TRUE(core::Main(state, Seams(messages), lock));
    }
    core::CalendarState state;
    core::InstanceLock lock;
    EXPECT_TRUE(core::Main(state, Seams(messages), lock));
    EXPECT_TRUE(messages.shown.empty());
}

namespace {

// The lock file's path in the settings folder of `folder`.
QString LockPath(const ConfigFolder& folder) {
    return folder.Path() + QStringLiteral("/Tarnwick/") + core::InstanceLock::FileName();
}

// The parent folder is made first because no start has created it yet. A failed ASSERT leaves only
// this helper, not the test that called it.
void WriteFile(const QString& path, const QByteArray& content) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(content);
}

}  // namespace

// Lock files that no running copy holds: left by a copy on another host that
// shares the home folder, by a crash, or cut short. None blocks a start, and
// the copy that starts holds the lock from then on.
TEST(Startup, ALockFileNoRunningCopyHoldsIsTakenOver) {
    // The id of this very process, so one case names a process that is certainly alive on this
    // host. It must still not block: what counts is a held lock, not what the file says.
    const QByteArray pid = QByteArray::number(QCoreApplication::applicationPid());
    // The damaged content carries an explicit length because it has a zero byte, at which a plain
    // C string would end.
    const struct {
        const char* name;
        QByteArray content;
    } kCases[] = {
        {"another host's", "4242\nTarnwick\nanother-host.example.org\n"},
        {"this host's, with a process id that runs",
         pid + "\nTarnwick\n" + QSysInfo::machineHostName().toUtf8() + "\n"},
        {"empty", ""},
        {"damaged", QByteArray("\xff\x00garbage\n\n\n\n", 14)},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        ConfigFolder folder;
        WriteFile(LockPath(folder), c.content);
        RecordingMessages messages;
        core::CalendarState state;
        core::InstanceLock lock;
        EXPECT_TRUE(core::Main(state, Seams(messages), lock));
        EXPECT_TRUE(messages.shown.empty());

        // A start that merely ignored the leftover file would pass the checks above. The refusal
        // of this second one proves that the first really took the lock, and it holds even within
        // one process.
        core::CalendarState second;
        core::InstanceLock secondLock;
        EXPECT_FALSE(core::Main(second, Seams(messages), secondLock));
        EXPECT_EQ(messages.shown.size(), 1u);
    }
}

// A copy running in another process blocks the start as long as it runs;
// once it is killed, the next start goes ahead.
TEST(Startup, OnlyARunningCopyBlocksTheStart) {
    ConfigFolder folder;
    // The child opens the file without O_CREAT, so it has to exist before the fork.
    WriteFile(LockPath(folder), "");
    const QByteArray path = QFile::encodeName(LockPath(folder));
    // Carries one byte from the child once it has tried the lock. Without this wait the parent
    // could start first and find the file free.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    // The child is ended on every way out of the test.
    struct Child {
        pid_t pid = -1;
        void End() {
            // kill with 0 or -1 would signal a whole process group or every process it may reach,
            // so nothing is sent unless a child was really started. Resetting pid after the wait
            // lets the destructor call End again without effect.
            if (pid <= 0) return;
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            pid = -1;
        }
        ~Child() { End(); }
    } child;
    child.pid = fork();
    ASSERT_GE(child.pid, 0);
    // The child must never leave this branch, or it would run the rest of the tests as a second
    // test program. It reports 'y' or 'n' instead of using the test macros, whose results would
    // stay in its own memory.
    if (child.pid == 0) {
        // The running copy: it takes the lock and waits to be ended.
        const int fd = open(path.constData(), O_RDWR);
        const char ok = fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) == 0 ? 'y' : 'n';
        (void)!write(ready[1], &ok, 1);
        for (;;)
            pause();
    }
    // With the parent's write end closed, a child that dies early makes the read return 0 and the
    // test fail, instead of waiting forever.
    close(ready[1]);
    char ok = 0;
    ASSERT_EQ(read(ready[0], &ok, 1), 1);
    close(ready[0]);
    EXPECT_EQ(ok, 'y');

    RecordingMessages messages;
    {
        core::CalendarState state;
        core::InstanceLock lock;
        EXPECT_FALSE(core::Main(state, Seams(messages), lock));
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text, "Program Already Running!");
    }
    // End also waits for the child, so its descriptor is closed and the lock released before the
    // next start tries it.
    child.End();

    core::CalendarState state;
    core::InstanceLock lock;
    EXPECT_TRUE(core::Main(state, Seams(messages), lock));
    EXPECT_EQ(messages.shown.size(), 1u);
}
