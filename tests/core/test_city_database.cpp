// The city database on real SQLite files: the queries with their orders and
// case-blind comparison, the editor's views and record operations, the
// user's copy made from the installed one, and the database the build makes.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>
#include <functional>

#include "core/city_database.h"
#include "core/city_view.h"
#include "core/core_support.h"
#include "support/city_fixture.h"

namespace {

// Reduces records to their city names in the order they came, so that one comparison with a
// QStringList checks count, order and content together.
QStringList Cities(const std::vector<core::CityRecord>& records) {
    QStringList names;
    for (const core::CityRecord& r : records)
        names << r.City.toString();
    return names;
}

// GoogleTest makes a new fixture object for each TEST_F, so each test edits a database file of its
// own and starts again from the ten records of the fixture.
class CityDatabaseTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Has to come before the first database call. Later calls find the application object and
        // return at once.
        coretest::EnsureApplication();
        // A failed ASSERT in SetUp keeps the test body from running, so the tests can rely on an
        // open connection.
        ASSERT_TRUE(dir_.isValid());
        path_ = dir_.filePath("Raror.MDB");
        testsupport::MakeFixtureCityDatabase(path_);
        // A QSqlError that is not valid means success. ASSERT_FALSE(...isValid()) therefore reads
        // as "went without an error" throughout these tests.
        ASSERT_FALSE(core::OpenCityDatabase(conn_, path_).isValid());
    }
    // QSqlDatabase is a handle: the value returned refers to the same connection as conn_, not to
    // a second one.
    QSqlDatabase Db() const { return conn_.Database(); }

    // Declared before conn_ and so destroyed after it: the connection is gone before the folder
    // and the database file in it are removed.
    QTemporaryDir dir_;
    QString path_;
    core::SqliteConnection conn_{"test.cities"};
};

TEST(CityText, ComparesWithoutLetterCaseBeyondAscii) {
    struct Case {
        const char* name;
        const char* a;
        const char* b;
        int sign;
    };
    // "STRASSE" has seven letters and "Straße" six, so changing case letter by letter cannot make
    // them equal; ß has to count as ss. A comparison by character code would put "Banana" before
    // "apple", since B is 66 and a is 97.
    const Case kCases[] = {
        {"ASCII", "miami", "MIAMI", 0},
        {"umlaut", "zürich", "ZÜRICH", 0},
        {"sharp s", "STRASSE", "Straße", 0},
        {"accented capital", "école", "ÉCOLE", 0},
        {"order ignores case", "apple", "Banana", -1},
        {"order ignores case, reversed", "Banana", "apple", 1},
        {"different letters", "Zug", "Zürich", -1},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const int got = core::CompareCityText(QString::fromUtf8(c.a), QString::fromUtf8(c.b));
        // Only the sign of the result is agreed on, not its size: a result of 7 gives 1 - 0 = 1
        // and one of -3 gives 0 - 1 = -1.
        EXPECT_EQ((got > 0) - (got < 0), c.sign);
    }
}

TEST_F(CityDatabaseTest, StatesAreListedOnceEachAndSorted) {
    QStringList states;
    // Three Florida records have to give a single entry. The comparison below is case-sensitive,
    // so it also fixes that the state is listed as "FL".
    ASSERT_FALSE(core::StatesQuery(Db(), &states).isValid());
    // "FL" and "fl" are one state.
    EXPECT_EQ(states, QStringList({"AUS", "CHE", "FL", "ID", "IL", "WA"}));
}

TEST_F(CityDatabaseTest, StateCitiesComeByCityWhateverTheCaseOfTheState) {
    std::vector<core::CityRecord> records;
    ASSERT_FALSE(core::StateCitiesQuery(Db(), "fl", &records).isValid());
    EXPECT_EQ(Cities(records), QStringList({"Miami", "Orlando", "Tampa"}));
    // The vector still holds the three Florida records here. The query has to replace them:
    // appending would leave six names in the comparison below.
    ASSERT_FALSE(core::StateCitiesQuery(Db(), "IL", &records).isValid());
    EXPECT_EQ(Cities(records),
              QStringList({"Springfield", "Springfield", "Springfield, the capital"}));
    // A state without cities is no error: the query succeeds and leaves the vector empty.
    ASSERT_FALSE(core::StateCitiesQuery(Db(), "XX", &records).isValid());
    EXPECT_TRUE(records.empty());
}

TEST_F(CityDatabaseTest, CityRecordIsFoundByBoundValues) {
    struct Case {
        const char* name;
        const char* state;
        const char* city;
        size_t found;
        // Longitude of the first record found. The rows that find nothing carry 0, which is not
        // compared.
        double longitude;
    };
    // Longitudes are stored without a sign, the direction being a field of its own, so Idaho has
    // 116.78 and not -116.78. In "Miami' OR '1'='1" the quote would end the string if the name
    // were pasted into the SQL text; as a bound value the whole text is one city name, which no
    // record has.
    const Case kCases[] = {
        {"apostrophe", "ID", "coeur d'alene", 1, 116.78},
        {"beyond ASCII", "che", "ZÜRICH", 1, 8.55},
        {"two records of one city: both, first added first", "il", "SPRINGFIELD", 2, 89.65},
        {"quote characters are data", "FL", "Miami' OR '1'='1", 0, 0},
        {"none", "FL", "Nowhere", 0, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        std::vector<core::CityRecord> records;
        ASSERT_FALSE(core::CityRecordQuery(Db(), QString::fromUtf8(c.state),
                                           QString::fromUtf8(c.city), &records)
                         .isValid());
        // An ASSERT, because a wrong count would make the look at front() below meaningless, and
        // on an empty vector undefined.
        ASSERT_EQ(records.size(), c.found);
        if (c.found) {
            EXPECT_DOUBLE_EQ(records.front().LongInDegrees.toDouble(), c.longitude);
        }
    }
}

// SetSource chooses what a view shows and Requery fetches it, so each change of source below is
// followed by a Requery before the records are looked at.
TEST_F(CityDatabaseTest, ViewsKeepTheirOrders) {
    core::CityView view(conn_);
    ASSERT_FALSE(view.Requery().isValid());
    ASSERT_EQ(view.RecordCount(), 10);
    EXPECT_EQ(view.AbsolutePosition(), 0);
    EXPECT_EQ(view.Current()->City.toString(), "Sydney");  // AUS first
    view.MoveLast();
    EXPECT_EQ(view.Current()->City.toString(), "Seattle");  // WA last
    // Moving on from the last record stays there: ten records have the positions 0 to 9, and there
    // is no position past the end.
    view.MoveNext();
    EXPECT_EQ(view.AbsolutePosition(), 9);

    view.SetSource(core::CityViewKind::State, "Fl");
    ASSERT_FALSE(view.Requery().isValid());
    EXPECT_EQ(Cities(view.Records()), QStringList({"Miami", "Orlando", "Tampa"}));

    // The editor passes the typed text in capitals.
    view.SetSource(core::CityViewKind::CityFilter, "MIAMI");
    ASSERT_FALSE(view.Requery().isValid());
    EXPECT_EQ(Cities(view.Records()), QStringList({"Miami"}));
    // The text becomes a QString before the change of case, so that ü turns into Ü; on the raw
    // UTF-8 bytes the two bytes of ü would not be seen as one letter.
    view.SetSource(core::CityViewKind::CityFilter, QString::fromUtf8("zürich").toUpper());
    ASSERT_FALSE(view.Requery().isValid());
    EXPECT_EQ(view.RecordCount(), 1);

    // An empty view is a normal state and not an error: Requery succeeds, the position is -1,
    // Current() is null and Edit() refuses. Code that uses Current() has to allow for the null.
    view.SetSource(core::CityViewKind::CityFilter, "NOWHERE");
    ASSERT_FALSE(view.Requery().isValid());
    EXPECT_EQ(view.RecordCount(), 0);
    EXPECT_EQ(view.AbsolutePosition(), -1);
    EXPECT_EQ(view.Current(), nullptr);
    EXPECT_FALSE(view.Edit());
}

TEST_F(CityDatabaseTest, CitySearchFindsTheFirstMatchInTheView) {
    core::CityView view(conn_);
    ASSERT_FALSE(view.Requery().isValid());
    ASSERT_TRUE(view.CitySearch("coeur d'ALENE"));
    EXPECT_EQ(view.Current()->State.toString(), "ID");
    // Back to the top, so that the result does not depend on where the search before it left the
    // view.
    view.MoveFirst();
    ASSERT_TRUE(view.CitySearch("springfield"));
    // Two records are called Springfield; 89.65 belongs to the one added first, the same one
    // CityRecordQuery returns first.
    EXPECT_DOUBLE_EQ(view.Current()->LongInDegrees.toDouble(), 89.65);

    // Within a state's view, another state's city is not there.
    view.SetSource(core::CityViewKind::State, "FL");
    ASSERT_FALSE(view.Requery().isValid());
    // Florida has three cities, at positions 0 to 2. Starting from the last one shows that a
    // search without a match leaves the position alone instead of going back to the first record.
    view.MoveLast();
    EXPECT_FALSE(view.CitySearch("Seattle"));
    EXPECT_EQ(view.AbsolutePosition(), 2);
}

// Follows one record through its life: AddNew or Edit opens it, Update writes it, and a Requery
// comes before the view is counted or searched again.
TEST_F(CityDatabaseTest, RecordsAreAddedChangedAndDeleted) {
    core::CityView view(conn_);
    ASSERT_FALSE(view.Requery().isValid());

    // A new record with State and City alone: the numbers stay NULL.
    view.AddNew();
    // The texts go in the order State, City, LongInDegrees, LongChar, LatInDegrees, LatChar,
    // Timezone, with each direction right after its degrees. Update returns an empty string when
    // the record was written and otherwise the reason why not.
    EXPECT_EQ(view.Update({"OR", "Bend", "", "", "", "", ""}), "");
    ASSERT_FALSE(view.Requery().isValid());
    EXPECT_EQ(view.RecordCount(), 11);
    std::vector<core::CityRecord> records;
    ASSERT_FALSE(core::CityRecordQuery(Db(), "OR", "Bend", &records).isValid());
    ASSERT_EQ(records.size(), 1u);
    // NULL and not 0, since 0 is a real longitude and a real time zone: an empty box must stay
    // distinguishable from one with a zero typed in.
    EXPECT_TRUE(records[0].LongInDegrees.isNull());
    EXPECT_TRUE(records[0].Timezone.isNull());
    // The fixture's ten records come before it, so the new one gets key 11.
    EXPECT_EQ(records[0].LongLatID.toInt(), 11);

    // A change keeps the key; an apostrophe is stored as typed.
    ASSERT_TRUE(view.CitySearch("Bend"));
    ASSERT_TRUE(view.Edit());
    EXPECT_EQ(view.Update({"OR", "Bend's Point", "121.31", "W", "44.06", "N", "8"}), "");
    ASSERT_FALSE(core::CityRecordQuery(Db(), "or", "BEND'S POINT", &records).isValid());
    ASSERT_EQ(records.size(), 1u);
    // Still key 11 after the city was renamed: the record was changed in place, not deleted and
    // added anew.
    EXPECT_EQ(records[0].LongLatID.toInt(), 11);
    EXPECT_DOUBLE_EQ(records[0].LatInDegrees.toDouble(), 44.06);
    EXPECT_EQ(records[0].Timezone.toInt(), 8);

    // The last city of a state goes, and the state with it.
    ASSERT_FALSE(view.Requery().isValid());
    ASSERT_TRUE(view.CitySearch("Bend's Point"));
    // Delete takes the current record, which is the one the search has just moved to.
    EXPECT_EQ(view.Delete(), "");
    QStringList states;
    ASSERT_FALSE(core::StatesQuery(Db(), &states).isValid());
    EXPECT_FALSE(states.contains("OR"));
    ASSERT_FALSE(core::StateCitiesQuery(Db(), "OR", &records).isValid());
    EXPECT_TRUE(records.empty());
}

// A change writes back the fields left as they were shown as they are
// stored: a one-letter box shows "W" of a stored "West", and a stored
// number beyond what a box accepts stays as it is.
TEST_F(CityDatabaseTest, AChangeKeepsTheFieldsLeftAsShown) {
    // Runs before the view's Requery, so that the view reads the changed values. 200 lies beyond
    // the 180 degrees that Update accepts for a typed longitude.
    testsupport::ExecOn(path_,
                        "UPDATE Table1 SET LongChar = 'West', LatChar = 'North', "
                        "LongInDegrees = 200 WHERE City = 'Miami'");
    core::CityView view(conn_);
    ASSERT_FALSE(view.Requery().isValid());
    ASSERT_TRUE(view.CitySearch("Miami"));
    ASSERT_TRUE(view.Edit());
    // What the boxes held before any typing. Update compares the typed texts with these to tell
    // which fields were changed.
    const core::CityFieldTexts shown{"FL", "Miami", "200", "W", "25.77", "N", "5"};
    core::CityFieldTexts typed = shown;
    typed.City = "Miami Beach";
    typed.LatChar = "S";
    // Goes field by field. LongChar is "W" in both sets, so the stored "West" stays; LatChar went
    // from "N" to "S", so "S" is written over "North"; the longitude 200 is the same in both and
    // is kept without a range check.
    EXPECT_EQ(view.Update(typed, &shown), "");
    std::vector<core::CityRecord> records;
    ASSERT_FALSE(core::CityRecordQuery(Db(), "FL", "Miami Beach", &records).isValid());
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].LongChar.toString(), "West");
    EXPECT_EQ(records[0].LatChar.toString(), "S");
    EXPECT_DOUBLE_EQ(records[0].LongInDegrees.toDouble(), 200);
    EXPECT_DOUBLE_EQ(records[0].LatInDegrees.toDouble(), 25.77);
    EXPECT_EQ(records[0].Timezone.toInt(), 5);

    // Typed anew, the same field is checked.
    ASSERT_FALSE(view.Requery().isValid());
    ASSERT_TRUE(view.CitySearch("Miami Beach"));
    ASSERT_TRUE(view.Edit());
    typed = shown;
    // "201" differs from the "200" shown, so it counts as typed and the limit of 180 applies.
    typed.LongInDegrees = "201";
    EXPECT_TRUE(view.Update(typed, &shown).contains("Longitude"));
}

TEST_F(CityDatabaseTest, ValuesThatDoNotFitTheirFieldAreRefused) {
    struct Case {
        const char* name;
        core::CityFieldTexts texts;
        // Name of the field that the refusal has to contain, so that the user knows which box to
        // correct.
        const char* mentions;
    };
    // Each row has one bad value among good ones, so the refusal can come from that field alone.
    // "2,4" fails because a comma is no decimal point, and "5.5" because the zone has to be a
    // whole number, though it lies within the limit of 12.
    const Case kCases[] = {
        {"text as longitude", {"FL", "Keys", "abc", "W", "24", "N", "5"}, "Longitude"},
        {"longitude beyond 180", {"FL", "Keys", "180.5", "W", "24", "N", "5"}, "Longitude"},
        {"text as latitude", {"FL", "Keys", "81", "W", "2,4", "N", "5"}, "Latitude"},
        {"latitude beyond 90", {"FL", "Keys", "81", "W", "91", "N", "5"}, "Latitude"},
        {"zone beyond 12", {"FL", "Keys", "81", "W", "24", "N", "13"}, "TimeZone"},
        {"zone not whole", {"FL", "Keys", "81", "W", "24", "N", "5.5"}, "TimeZone"},
    };
    core::CityView view(conn_);
    ASSERT_FALSE(view.Requery().isValid());
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        view.AddNew();
        const QString why = view.Update(c.texts);
        EXPECT_TRUE(why.contains(QLatin1String(c.mentions))) << why.toStdString();
        // The new record stays open for typing.
        EXPECT_EQ(view.Mode(), core::CityView::EditMode::AddNew);
        // Closes the refused record, so that the next case starts from a fresh AddNew and not from
        // one still open.
        view.CancelUpdate();
    }
    // The count read again from the file is still ten, so none of the refused records was written.
    ASSERT_FALSE(view.Requery().isValid());
    EXPECT_EQ(view.RecordCount(), 10);
}

TEST(CityFiles, TheUsersCopyIsMadeOnceFromTheInstalledOne) {
    coretest::EnsureApplication();
    QTemporaryDir installed, data;
    const core::CityDbFiles files = testsupport::FixtureFiles(installed.path(), data.path());

    // Neither file: a message naming both.
    QSqlError e = core::EnsureUserCityDatabase(files);
    ASSERT_TRUE(e.isValid());
    EXPECT_TRUE(e.text().contains(QDir::toNativeSeparators(files.installed)));

    testsupport::MakeFixtureCityDatabase(files.installed);
    // The installed copy is made read-only. A user's copy that took over these permissions could
    // not be edited, which is why the owner's write bit is checked below.
    QFile::setPermissions(files.installed, QFile::ReadOwner | QFile::ReadUser);
    ASSERT_FALSE(core::EnsureUserCityDatabase(files).isValid());
    EXPECT_TRUE(QFileInfo(files.user).permissions() & QFile::WriteOwner);
    // No half-way file may stay behind under the ".new" name once the copy is in place.
    EXPECT_FALSE(QFileInfo::exists(files.user + ".new"));

    // The user's edits are never replaced by the installed copy.
    testsupport::ExecOn(files.user, "DELETE FROM Table1 WHERE State = 'WA'");
    ASSERT_FALSE(core::EnsureUserCityDatabase(files).isValid());
    core::SqliteConnection conn("test.user");
    ASSERT_FALSE(core::OpenCityDatabase(conn, files.user).isValid());
    QStringList states;
    ASSERT_FALSE(core::StatesQuery(conn.Database(), &states).isValid());
    EXPECT_FALSE(states.contains("WA"));
}

TEST(CityFiles, FilesThatAreNoCityDatabaseDoNotOpen) {
    coretest::EnsureApplication();
    QTemporaryDir dir;
    core::SqliteConnection conn("test.bad");
    EXPECT_TRUE(core::OpenCityDatabase(conn, dir.filePath("missing.MDB")).isValid());
    // SQLite by default creates a file that is missing when it opens it. Here the open has to fail
    // without leaving an empty database behind.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("missing.MDB")));

    QFile junk(dir.filePath("junk.MDB"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    // Long enough to hold a database header, but without the text that starts every SQLite file.
    junk.write(QByteArray(4096, 'x'));
    junk.close();
    EXPECT_TRUE(core::OpenCityDatabase(conn, junk.fileName()).isValid());
    // After a failed open the connection is closed again, so the same object can be used for the
    // next file.
    EXPECT_FALSE(conn.IsOpen());

    testsupport::MakeFixtureCityDatabase(dir.filePath("other.MDB"));
    // This file is a sound SQLite database; it is refused only because Table1 is gone.
    testsupport::ExecOn(dir.filePath("other.MDB"), "DROP TABLE Table1");
    EXPECT_TRUE(core::OpenCityDatabase(conn, dir.filePath("other.MDB")).isValid());
}

// A trigger would run at the editor's next write and a view could stand in
// for Table1: the open checks refuse any object the program does not make.
TEST(CityFiles, ObjectsTheProgramDoesNotMakeAreRefused) {
    coretest::EnsureApplication();
    struct Case {
        const char* name;
        const char* sql;
        const char* object;
    };
    // Each statement is run on a complete fixture database, so Table1 and its fields are in order
    // and the added object alone is the ground for refusal.
    const Case kCases[] = {
        {"trigger", "CREATE TRIGGER wipe AFTER UPDATE ON Table1 BEGIN DELETE FROM Table1; END",
         "wipe"},
        {"view", "CREATE VIEW Cities AS SELECT * FROM Table1", "Cities"},
        {"index", "CREATE INDEX ByCity ON Table1 (City)", "ByCity"},
        {"table", "CREATE TABLE Notes (x)", "Notes"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath("Raror.MDB");
        testsupport::MakeFixtureCityDatabase(path);
        testsupport::ExecOn(path, c.sql);
        core::SqliteConnection conn("test.crafted");
        // Starts as None, so the FileUnusable expected below can only have been set by the open.
        core::CityDbFault fault = core::CityDbFault::None;
        const QSqlError e = core::OpenCityDatabase(conn, path, &fault);
        ASSERT_TRUE(e.isValid());
        EXPECT_TRUE(e.text().contains(QDir::toNativeSeparators(path))) << e.text().toStdString();
        EXPECT_TRUE(e.text().contains(QLatin1String(c.object))) << e.text().toStdString();
        EXPECT_EQ(fault, core::CityDbFault::FileUnusable);
        EXPECT_FALSE(conn.IsOpen());
    }
}

// The open names what SQLite found, and tells a file that cannot serve as a
// city database from one that cannot be used just now.
TEST(CityFiles, AFailedOpenNamesItsCause) {
    coretest::EnsureApplication();
    struct Case {
        const char* name;
        // Brings the file at path into the state of the case; "missing" does nothing, so that no
        // file is there.
        std::function<void(const QString& path)> make;
        const char* says;
        core::CityDbFault fault;
    };
    const Case kCases[] = {
        {"missing", [](const QString&) {}, "does not exist", core::CityDbFault::Missing},
        {"damaged",
         [](const QString& path) {
             // With 400 cities the file has pages beyond the root page that the next case damages.
             // Zeroing page 3 leaves the root alone, so the open has to notice damage deeper in
             // the file as well.
             testsupport::MakeManyCitiesDatabase(path, 400);
             testsupport::ZeroPage(path, 3);
         },
         "cannot be read: it is damaged", core::CityDbFault::FileUnusable},
        {"root page damaged",
         [](const QString& path) {
             testsupport::MakeFixtureCityDatabase(path);
             testsupport::ZeroPage(path, 2);
         },
         "cannot be read: it is damaged", core::CityDbFault::FileUnusable},
        {"no database",
         [](const QString& path) {
             QFile junk(path);
             ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
             junk.write(QByteArray(4096, 'x'));
         },
         "cannot be read: it is not a database", core::CityDbFault::FileUnusable},
        {"no Table1",
         [](const QString& path) {
             testsupport::MakeFixtureCityDatabase(path);
             // The records are all still there under another table name, so the file is readable
             // and the message has to speak of the kind of file, not of damage.
             testsupport::ExecOn(path, "ALTER TABLE Table1 RENAME TO Other");
         },
         "is not a city database", core::CityDbFault::FileUnusable},
        {"a field missing",
         [](const QString& path) {
             testsupport::MakeFixtureCityDatabase(path);
             // A table named Table1 is not enough: the open also looks for its fields.
             testsupport::ExecOn(path, "ALTER TABLE Table1 DROP COLUMN LatChar");
         },
         "is not a city database", core::CityDbFault::FileUnusable},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath("Raror.MDB");
        c.make(path);
        // Taken before the open and compared at the end: a refused file must be left byte for byte
        // as it was, neither repaired nor added to.
        const QByteArray before = testsupport::FileBytes(path);
        core::SqliteConnection conn("test.cause");
        core::CityDbFault fault = core::CityDbFault::None;
        const QSqlError e = core::OpenCityDatabase(conn, path, &fault);
        ASSERT_TRUE(e.isValid());
        EXPECT_TRUE(e.text().contains(QLatin1String(c.says))) << e.text().toStdString();
        EXPECT_TRUE(e.text().contains(QDir::toNativeSeparators(path))) << e.text().toStdString();
        EXPECT_EQ(fault, c.fault);
        EXPECT_FALSE(conn.IsOpen());
        EXPECT_EQ(testsupport::FileBytes(path), before);
    }
}

// Another program holding the file is no fault of the file: it is said to
// be in use, never "not a city database".
TEST(CityFiles, ALockedDatabaseIsSaidToBeInUse) {
    coretest::EnsureApplication();
    QTemporaryDir dir;
    const QString path = dir.filePath("Raror.MDB");
    testsupport::MakeFixtureCityDatabase(path);
    // Opened before the lock is taken, since it could not be opened afterwards. It serves below to
    // try a write while the file is held.
    core::SqliteConnection editor("test.editor");
    ASSERT_FALSE(core::OpenCityDatabase(editor, path).isValid());
    core::SqliteConnection holder("test.holder");
    ASSERT_FALSE(core::OpenCityDatabase(holder, path).isValid());
    QSqlQuery hold(holder.Database());
    // In SQLite's rollback-journal mode an exclusive transaction shuts out readers too, so even an
    // open that only looks at the tables runs into it.
    ASSERT_TRUE(hold.exec("BEGIN EXCLUSIVE"));

    core::SqliteConnection conn("test.locked");
    core::CityDbFault fault = core::CityDbFault::None;
    const QSqlError e = core::OpenCityDatabase(conn, path, &fault);
    ASSERT_TRUE(e.isValid());
    EXPECT_TRUE(e.text().contains("another program is using it")) << e.text().toStdString();
    EXPECT_FALSE(e.text().contains("not a city database"));
    // Unavailable and not FileUnusable: the file itself is sound, so there is no cause to replace
    // it.
    EXPECT_EQ(fault, core::CityDbFault::Unavailable);

    // A change that cannot be written says so too.
    core::CityView view(editor);
    view.AddNew();
    const QString why = view.Update({"OR", "Bend", "", "", "", "", ""});
    EXPECT_TRUE(why.contains("another program is using it")) << why.toStdString();

    ASSERT_TRUE(hold.exec("ROLLBACK"));
    // The same connection opens the same file once the lock is gone, so the failed attempt left
    // nothing in the way.
    EXPECT_FALSE(core::OpenCityDatabase(conn, path).isValid());
}

// The user's copy made again from the installed one: the copy that could
// not be used stays beside it with its journal, each under its own name.
TEST(CityFiles, TheUsersCopyIsMadeAgainKeepingTheOldOne) {
    coretest::EnsureApplication();
    QTemporaryDir installed, data;
    const core::CityDbFiles files = testsupport::FixtureFiles(installed.path(), data.path());
    const QString folder = QFileInfo(files.user).absolutePath();

    // Without the installed copy nothing moves.
    ASSERT_TRUE(QDir().mkpath(folder));
    testsupport::MakeManyCitiesDatabase(files.user, 400);
    testsupport::ZeroPage(files.user, 3);
    // Only picks a name that is free; nothing is created or moved under it, as the check after the
    // failed remake shows.
    const QString kept1 = core::FreeKeptCityDbPath(files);
    EXPECT_EQ(kept1, QDir(folder).filePath("Raror-damaged.MDB"));
    // The installed copy does not exist yet. The remake has to fail with the damaged file still in
    // its place, so the user is never left without either.
    EXPECT_TRUE(core::RemakeUserCityDatabase(files, kept1).isValid());
    EXPECT_FALSE(QFileInfo::exists(kept1));
    EXPECT_TRUE(QFileInfo::exists(files.user));

    testsupport::MakeFixtureCityDatabase(files.installed);
    // SQLite finds a journal by its name beside the database. Left behind, this one would be taken
    // for the journal of the new copy, so it has to move along with the old file and take that
    // file's new name.
    QFile journal(files.user + "-journal");
    ASSERT_TRUE(journal.open(QIODevice::WriteOnly));
    journal.write("journal of the damaged copy");
    journal.close();
    // Read before the remake, because afterwards another file stands under this name.
    const QByteArray damaged1 = testsupport::FileBytes(files.user);
    ASSERT_FALSE(core::RemakeUserCityDatabase(files, kept1).isValid());
    EXPECT_EQ(testsupport::FileBytes(kept1), damaged1);
    EXPECT_EQ(testsupport::FileBytes(kept1 + "-journal"), "journal of the damaged copy");
    EXPECT_FALSE(QFileInfo::exists(files.user + "-journal"));
    core::SqliteConnection conn("test.remade");
    ASSERT_FALSE(core::OpenCityDatabase(conn, files.user).isValid());
    // Closed first, so that no connection holds the file while a page of it is zeroed and it is
    // moved away.
    conn.Close();

    // A second one gets a name of its own; a name that is taken is refused.
    testsupport::ZeroPage(files.user, 2);
    const QByteArray damaged2 = testsupport::FileBytes(files.user);
    // kept1 already holds the first damaged copy. The refusal protects that copy and also leaves
    // the user's file where it is, which the comparison of kept2 with damaged2 confirms.
    EXPECT_TRUE(core::RemakeUserCityDatabase(files, kept1).isValid());
    const QString kept2 = core::FreeKeptCityDbPath(files);
    EXPECT_EQ(kept2, QDir(folder).filePath("Raror-damaged-2.MDB"));
    ASSERT_FALSE(core::RemakeUserCityDatabase(files, kept2).isValid());
    EXPECT_EQ(testsupport::FileBytes(kept1), damaged1);
    EXPECT_EQ(testsupport::FileBytes(kept2), damaged2);
    ASSERT_FALSE(core::OpenCityDatabase(conn, files.user).isValid());
}

TEST(CityCsv, ReadsQuotedFieldsAndRefusesMalformedRows) {
    // Covers the quoting rules in two rows: a comma or line break inside quotes belongs to the
    // field, a doubled quote stands for one, two commas in a row give an empty field, both \r\n
    // and \n end a row, and the empty line at the end adds no third row.
    const core::CsvParse p = core::ParseCsv("a,\"b, c\",\"say \"\"hi\"\"\"\r\nd,,\"e\nf\"\n\n");
    ASSERT_TRUE(p.error.isEmpty());
    ASSERT_EQ(p.rows.size(), 2u);
    EXPECT_EQ(p.rows[0], QStringList({"a", "b, c", "say \"hi\""}));
    EXPECT_EQ(p.rows[1], QStringList({"d", "", "e\nf"}));
    // A quote that is never closed is an error and does not simply run to the end of the text.
    EXPECT_FALSE(core::ParseCsv("a,\"b\n").error.isEmpty());

    coretest::EnsureApplication();
    QTemporaryDir dir;
    core::SqliteConnection conn("test.csv");
    ASSERT_FALSE(core::CreateCityDatabase(conn, dir.filePath("c.MDB")).isValid());
    // Starts at -1, so the 0 expected after the failure shows that the load set it.
    int count = -1;
    // The Miami row is good and the Tampa row has "east" for a longitude. A load that kept rows as
    // it went would leave Miami behind, so this order shows that it is all or nothing. The degrees
    // stand together here, unlike in CityFieldTexts.
    const QString bad =
        "State,City,LongInDegrees,LatInDegrees,LongChar,LatChar,Timezone\n"
        "FL,Miami,80.19,25.77,W,N,5\n"
        "FL,Tampa,east,27.95,W,N,5\n";
    EXPECT_TRUE(core::LoadCitiesCsv(conn.Database(), bad, &count).isValid());
    EXPECT_EQ(count, 0);
    core::CityView view(conn);
    ASSERT_FALSE(view.Requery().isValid());
    EXPECT_EQ(view.RecordCount(), 0);  // nothing half-loaded
}

// The database the build installs holds every row of the city list.
TEST(CityFiles, TheInstalledDatabaseHoldsTheCityList) {
    coretest::EnsureApplication();
    QFile csv(TARNWICK_CITY_CSV);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    // One line for each city, less the header line. This holds as long as the last line ends with
    // a line break and no field contains one.
    const int rows = static_cast<int>(csv.readAll().count('\n')) - 1;

    const QString path = QStringLiteral(TARNWICK_RESOURCE_DIR "/Raror.MDB");
    // The installed file must be writable for nobody: not the owner, the group or others.
    const QFileDevice::Permissions writeBits =
        QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    EXPECT_FALSE(QFileInfo(path).permissions() & writeBits);
    QTemporaryDir dir;
    // The checks run on a copy in a temporary folder. QFile::copy carries the read-only
    // permissions over, so the owner's write permission is set before the copy is opened.
    const QString copy = dir.filePath("Raror.MDB");
    ASSERT_TRUE(QFile::copy(path, copy));
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    core::SqliteConnection conn("test.installed");
    ASSERT_FALSE(core::OpenCityDatabase(conn, copy).isValid());
    core::CityView view(conn);
    ASSERT_FALSE(view.Requery().isValid());
    EXPECT_EQ(view.RecordCount(), rows);

    std::vector<core::CityRecord> records;
    ASSERT_FALSE(core::CityRecordQuery(conn.Database(), "CHE", "zürich", &records).isValid());
    ASSERT_EQ(records.size(), 1u);
    // Zones count hours west of UTC: Miami has 5 in these tests, so Zürich, one hour east, has -1.
    // Longitudes do not work this way; their side is told by the "E" checked next.
    EXPECT_EQ(records[0].Timezone.toInt(), -1);
    EXPECT_EQ(records[0].LongChar.toString(), "E");
    ASSERT_FALSE(core::CityRecordQuery(conn.Database(), "id", "COEUR D'ALENE", &records).isValid());
    EXPECT_EQ(records.size(), 1u);
}

}  // namespace
