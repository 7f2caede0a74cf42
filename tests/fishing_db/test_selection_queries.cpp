// The selection queries over a small fixture year: which rows each criterion
// keeps, the bounds, the sort orders, the one-click views, and that a
// selection is refused, rolled back or run without touching the log.
#include <gtest/gtest.h>

#include <QDir>
#include <QSqlQuery>

#include "data_folder.h"
#include "fishing_db/selection_queries.h"
#include "selection_fixture.h"

namespace {

using namespace fishing_db;
using fishing_db_test::Dbids;
using fishing_db_test::Dump;
using Ids = std::vector<int>;

// RunTableSteps gets the file's path and not this fixture's connection, so what Db() reads after a
// selection is what that selection left in the file.
class SelectionTest : public fishing_db_test::DataFolderTest {
  protected:
    void SetUp() override {
        DataFolderTest::SetUp();
        path_ = QDir(Home()).filePath("2003.mdb");
        fishing_db_test::MakeFixtureYear(path_);
        conn_ = std::make_unique<core::SqliteConnection>("check");
        ASSERT_FALSE(OpenYearDatabase(*conn_, path_).isValid());
    }
    // The connection goes before the base class tears its folder down, so the year file is no
    // longer open at that point.
    void TearDown() override {
        conn_.reset();
        DataFolderTest::TearDown();
    }
    QSqlDatabase Db() const { return conn_->Database(); }

    // Runs "Select Data Where" over the fixture and returns the final view's
    // DBIDs in its order.
    Ids Select(const SelectionCriteria& c, int sortOrder = 0) {
        const SelectionPlan plan = PlanSelection(c, sortOrder);
        // EXPECT is used because gtest's ASSERT macros return without a value and do not compile
        // in a function that returns one. After a failed check the function therefore still goes
        // on to run the plan.
        EXPECT_TRUE(plan.refusal.isEmpty()) << plan.refusal.toStdString();
        const QSqlError e = RunTableSteps(path_, plan.steps);
        EXPECT_FALSE(e.isValid()) << e.text().toStdString();
        return Dbids(Db(), plan.recordSource);
    }

    QString path_;
    std::unique_ptr<core::SqliteConnection> conn_;
};

struct Box {
    int id;
    const char* text;
};
// A case starts from the initial criteria, checks further criteria and overwrites the listed
// boxes. The wanted DBIDs are in date order, because Select() is left at sort order 0.
struct Case {
    const char* name;
    std::vector<int> checked;
    std::vector<Box> boxes;
    Ids want;
};

TEST_F(SelectionTest, EachCriterionKeepsTheRowsOfItsCondition) {
    // Months 1 to 12 are already set in the initial criteria, so each case narrows a selection of
    // all seven rows. Example: weekday 8 in the first box means Saturday and Sunday and keeps 1
    // and 2, even with 3 in the second box; 9 adds the Friday, row 4. Checked criteria combine
    // with "and": waxing keeps 1, 2, 3, 7 and best keeps 1 and 6, so both together keep 1.
    const Case kCases[] = {
        {"months 1 to 12 only", {}, {}, {1, 2, 3, 4, 5, 6, 7}},
        {"months 2 to 3", {}, {{1, "2"}, {2, "3"}}, {4, 5, 6}},
        {"months reversed keep none", {}, {{1, "12"}, {2, "1"}}, {}},
        {"weekday 8: Saturday and Sunday", {kDaysOfWeek}, {{3, "8"}, {4, "8"}}, {1, 2}},
        {"weekday 8 whatever the second box", {kDaysOfWeek}, {{3, "8"}, {4, "3"}}, {1, 2}},
        {"weekday 9: Friday to Sunday", {kDaysOfWeek}, {{3, "9"}, {4, "9"}}, {1, 2, 4}},
        {"weekdays 3 to 5", {kDaysOfWeek}, {{3, "3"}, {4, "5"}}, {5, 6, 7}},
        {"weekday 0 applies no step", {kDaysOfWeek}, {{3, "0"}, {4, "5"}}, {1, 2, 3, 4, 5, 6, 7}},
        {"Major1 midnight to midnight keeps all",
         {kMajor1Between},
         {{kText1, "12:00 AM"}, {kText2, "12:00 AM"}},
         {1, 2, 3, 4, 5, 6, 7}},
        {"Major1 noon to noon keeps all",
         {kMajor1Between},
         {{kText1, "12:00 PM"}, {kText2, "12:00 PM"}},
         {1, 2, 3, 4, 5, 6, 7}},
        {"Major1 bounds inclusive",
         {kMajor1Between},
         {{kText1, "10:00 AM"}, {kText2, "12:00 PM"}},
         {2, 3, 4}},
        {"Major1 across noon",
         {kMajor1Between},
         {{kText1, "11:00 AM"}, {kText2, "2:00 PM"}},
         {3, 4, 5}},
        {"either major after midnight",
         {kEitherMajorBetween},
         {{10, "12:00 AM"}, {11, "12:20 AM"}},
         {1, 3}},
        {"either major across noon",
         {kEitherMajorBetween},
         {{10, "11:00 AM"}, {11, "12:30 PM"}},
         {1, 3, 4}},
        {"moon age 3 to 14", {kMoonAgeBetween}, {{5, "3"}, {6, " 14"}}, {2, 3, 4}},
        {"illumination 50 to 100", {kIllumBetween}, {{7, "50"}, {8, "100"}}, {4, 5, 6, 7}},
        {"daylight hours 12 keeps exactly 12", {kDaylightHours}, {{0, "12"}}, {5, 7}},
        {"total taken 0 skips empty entries", {kTotalTaken}, {{9, " 0"}}, {2, 3, 4, 7}},
        {"total taken 4", {kTotalTaken}, {{9, "4"}}, {4, 7}},
        {"best days", {kBestDays}, {}, {1, 6}},
        {"very good days", {kVeryGoodDays}, {}, {2}},
        {"moon waxing", {kMoonWaxing}, {}, {1, 2, 3, 7}},
        {"moon waning", {kMoonWaning}, {}, {4, 5, 6}},
        {"moon at perigee", {kMoonAtPerigee}, {}, {2}},
        {"all rated days", {kAllRatedDays}, {}, {1, 2, 4, 5, 6}},
        {"waxing and best", {kMoonWaxing, kBestDays}, {}, {1}},
        {"Fri-Sun and rated", {kDaysOfWeek, kAllRatedDays}, {{3, "9"}, {4, "9"}}, {1, 2, 4}},
        {"months 1 to 2 and illumination",
         {kIllumBetween},
         {{1, "1"}, {2, "2"}, {7, "10"}, {8, "50"}},
         {2, 3, 4}},
        {"best and very good keep none", {kBestDays, kVeryGoodDays}, {}, {}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        SelectionCriteria crit = InitialCriteria();
        for (int i : c.checked)
            crit.Checked[static_cast<size_t>(i)] = true;
        for (const Box& b : c.boxes)
            crit.Boxes.Box(b.id) = b.text;
        // Each selection replaces the working tables, so the cases need no clean-up between them.
        // This call must come before the two table checks, which read what it wrote.
        EXPECT_EQ(Select(crit), c.want);
        // table3 holds the selection, table2 its last filtered step.
        EXPECT_EQ(Dbids(Db(), "SELECT * FROM table3 ORDER BY DBID"), c.want);
        EXPECT_EQ(Dbids(Db(), "SELECT * FROM table2 ORDER BY DBID"), c.want);
    }
}

TEST_F(SelectionTest, SortOrdersAndTheirLabels) {
    struct Sort {
        const char* entry;
        int order;
        const char* label;
        Ids want;
    };
    // Day of Week runs from Sunday to Saturday: row 2 is the Sunday and comes first, row 1 the
    // Saturday and comes last. For Total Taken, rows 1, 5 and 6 have an empty entry and stand
    // before the rows with a count. For the rating, the unrated rows 3 and 7 lead and the best
    // days 1 and 6 end the list.
    const Sort kSorts[] = {
        {"Date", 1, "Sorted by Date", {1, 2, 3, 4, 5, 6, 7}},
        {"Major1", 2, "Sorted by Major1", {1, 7, 2, 3, 4, 5, 6}},
        {"Day of Week", 3, "Sorted by Day of Week", {2, 3, 5, 6, 7, 4, 1}},
        {"Rated Fishing Days", 4, "Sorted by Fish Rating", {3, 7, 4, 5, 2, 1, 6}},
        {"Total Taken", 5, "Sorted by Total Taken", {1, 5, 6, 2, 3, 4, 7}},
    };
    for (const Sort& s : kSorts) {
        SCOPED_TRACE(s.entry);
        // The second argument is the order in force, which comes back when the text names no
        // entry. It is 0 here, so a text that is not recognised would fail the next check.
        const int order = SortOrderForEntry(s.entry, 0);
        EXPECT_EQ(order, s.order);
        const SelectionPlan plan = PlanSelection(InitialCriteria(), order);
        EXPECT_EQ(plan.sortLabel, s.label);
        EXPECT_EQ(Select(InitialCriteria(), order), s.want);
    }
    // Order 0 after load counts as Date; any other text keeps the choice.
    EXPECT_EQ(PlanSelection(InitialCriteria(), 0).sortOrder, 1);
    EXPECT_EQ(SortOrderForEntry("Sort By", 3), 3);
    // Entries are matched with their case: "date" is not "Date", so order 4 stays and does not
    // become 1.
    EXPECT_EQ(SortOrderForEntry("date", 4), 4);
}

// One empty box is enough for a refusal: the moon age has its lower bound, but box 6 is still
// empty.
TEST_F(SelectionTest, EmptyBoxOfACheckedCriterionIsRefused) {
    SelectionCriteria c = InitialCriteria();
    c.Checked[kMoonAgeBetween] = true;
    c.Boxes.Text6[5] = "3";
    EXPECT_EQ(PlanSelection(c, 0).refusal, kBoxWithoutData);
    // After the Months menu both month boxes are empty.
    SelectionCriteria afterMonths = InitialCriteria();
    afterMonths.Boxes.Text6[1].clear();
    afterMonths.Boxes.Text6[2].clear();
    EXPECT_EQ(PlanSelection(afterMonths, 0).refusal, kBoxWithoutData);
    // An unchecked criterion's empty boxes do not matter.
    EXPECT_TRUE(PlanSelection(InitialCriteria(), 0).refusal.isEmpty());
}

TEST_F(SelectionTest, TypedTextThatIsNoNumberIsRefusedAndChangesNothing) {
    SelectionCriteria all = InitialCriteria();
    all.Checked[kBestDays] = true;
    // This selection leaves only rows 1 and 6 in table3. A plan built from the otherwise initial
    // criteria below would write other rows, so a stray run would show in the dumps.
    Select(all);
    const QStringList table1 = Dump(Db(), "table1");
    const QStringList table3 = Dump(Db(), "table3");

    // Each text mixes a number or time with a piece of SQL. It has to be refused as a whole,
    // without the leading number being taken and the rest dropped.
    const struct {
        int criterion;
        int box;
        const char* text;
    } kTyped[] = {
        {kIllumBetween, 7, "0; DROP TABLE table1"},
        {kIllumBetween, 8, "50 or 1=1"},
        {kTotalTaken, 9, "1'); DELETE FROM table1; --"},
        {kMajor1Between, kText1, "12:00 AM' or '1'='1"},
        {kMonthsBetween, 1, "1)"},
    };
    for (const auto& t : kTyped) {
        SCOPED_TRACE(t.text);
        SelectionCriteria c = InitialCriteria();
        c.Checked[static_cast<size_t>(t.criterion)] = true;
        // The criterion's other boxes get valid values first; otherwise the refusal would be the
        // one for an empty box. For the illumination, 7 and 8 both become "5" and then the typed
        // text replaces one of them. The month boxes already hold values and keep them.
        for (int b : CriterionBoxIds(t.criterion))
            if (c.Boxes.Box(b).isEmpty())
                c.Boxes.Box(b) = b == kText1 || b == kText2 ? "1:00 AM" : "5";
        c.Boxes.Box(t.box) = t.text;
        const SelectionPlan plan = PlanSelection(c, 0);
        EXPECT_FALSE(plan.refusal.isEmpty());
        EXPECT_TRUE(plan.refusal.contains(t.text)) << plan.refusal.toStdString();
        // A refused plan carries no steps, so a caller that ran it regardless would have nothing
        // to execute.
        EXPECT_TRUE(plan.steps.empty());
    }
    EXPECT_EQ(Dump(Db(), "table1"), table1);
    EXPECT_EQ(Dump(Db(), "table3"), table3);
}

TEST_F(SelectionTest, AFailingStepRollsBackTheWholeSelection) {
    SelectionCriteria best = InitialCriteria();
    best.Checked[kBestDays] = true;
    ASSERT_EQ(Select(best), (Ids{1, 6}));
    const QStringList table2 = Dump(Db(), "table2");
    const QStringList table3 = Dump(Db(), "table3");

    std::vector<TableStep> steps = PlanSelection(InitialCriteria(), 0).steps;
    // The last step filters on a field that table2 does not have, so it fails after the valid
    // steps have already replaced both tables with all seven rows. Only a rollback of the whole
    // list brings rows 1 and 6 back.
    steps.push_back({"table3", WorkingTable::Table2, " where NoSuchField = 1", {}});
    const QSqlError e = RunTableSteps(path_, steps);
    EXPECT_TRUE(e.isValid());
    EXPECT_EQ(Dump(Db(), "table2"), table2);
    EXPECT_EQ(Dump(Db(), "table3"), table3);
}

TEST_F(SelectionTest, ALockedFileFailsTheSelectionAndKeepsTheTables) {
    SelectionCriteria best = InitialCriteria();
    best.Checked[kBestDays] = true;
    ASSERT_EQ(Select(best), (Ids{1, 6}));
    const QStringList table3 = Dump(Db(), "table3");
    QSqlQuery lock(Db());
    // BEGIN IMMEDIATE takes SQLite's write lock at once, without waiting for a first write. Other
    // connections cannot write until the ROLLBACK.
    ASSERT_TRUE(lock.exec("BEGIN IMMEDIATE"));
    {
        core::SqliteConnection other("other");
        ASSERT_FALSE(OpenYearDatabase(other, path_).isValid());
        ASSERT_TRUE(QSqlQuery(other.Database()).exec("PRAGMA busy_timeout = 0"));
        EXPECT_TRUE(
            RunTableSteps(other.Database(), PlanSelection(InitialCriteria(), 0).steps).isValid());
    }
    ASSERT_TRUE(lock.exec("ROLLBACK"));
    EXPECT_EQ(Dump(Db(), "table3"), table3);
}

TEST_F(SelectionTest, NoSelectionTouchesTheLog) {
    const QStringList before = Dump(Db(), "table1");
    // Criterion 0, the months, is checked in the initial criteria and so takes part in every
    // round; the loop starts at 1.
    for (int i = 1; i < kCriterionCount; ++i) {
        SelectionCriteria c = InitialCriteria();
        c.Checked[static_cast<size_t>(i)] = true;
        // The time boxes get 6:00 AM to 6:00 PM and the others "1", so that no plan is refused for
        // an empty or unreadable box and the steps do run.
        for (int b : CriterionBoxIds(i))
            c.Boxes.Box(b) = b == kText1 || b == 10   ? "6:00 AM"
                             : b == kText2 || b == 11 ? "6:00 PM"
                                                      : "1";
        for (int sort = 0; sort <= 5; ++sort)
            Select(c, sort);
    }
    ASSERT_FALSE(RunTableSteps(path_, AllRecordsSteps()).isValid());
    EXPECT_EQ(Dump(Db(), "table1"), before);
}

TEST_F(SelectionTest, AllRecordsCopiesTable1IntoTable3) {
    SelectionCriteria best = InitialCriteria();
    best.Checked[kBestDays] = true;
    // table3 first gets only rows 1 and 6, so the comparison with table1 can hold only if the copy
    // has replaced them.
    Select(best);
    ASSERT_FALSE(RunTableSteps(path_, AllRecordsSteps()).isValid());
    EXPECT_EQ(Dump(Db(), "table3"), Dump(Db(), "table1"));
    EXPECT_EQ(Dbids(Db(), kAllRecordsSource), (Ids{1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(SelectionTest, MonthsAndDaysMenus) {
    EXPECT_EQ(MonthRecordSource(3), "select * from table1 where  month between 3 and 3");
    // These queries read table1 directly, so no table steps have to run first.
    EXPECT_EQ(Dbids(Db(), MonthRecordSource(3)), (Ids{5, 6}));
    EXPECT_EQ(Dbids(Db(), MonthRecordSource(1)), (Ids{1, 2, 3}));
    EXPECT_EQ(Dbids(Db(), MonthRecordSource(12)), Ids{});

    // The lists follow the order of kDaysQueries. The last seven are the single weekdays from
    // Sunday to Saturday, so row 4, a Friday, is the last but one.
    const Ids kDays[] = {
        {4}, {2}, {2, 3}, {1, 4}, {1, 2}, {1, 2, 4}, {3, 4, 5, 6, 7},
        {2}, {3}, {5},    {6},    {7},    {4},       {1},
    };
    // The loop below indexes kDays by the size of kDaysQueries. With unequal sizes it could read
    // past the array, so the test stops here.
    ASSERT_EQ(std::size(kDays), kDaysQueries.size());
    for (size_t k = 0; k < kDaysQueries.size(); ++k) {
        SCOPED_TRACE(kDaysQueries[k].caption);
        EXPECT_EQ(Dbids(Db(), kDaysQueries[k].recordSource), kDays[k]);
    }
    EXPECT_STREQ(kDaysQueries[3].caption, "Weekends (Friday and Saturday)");
    EXPECT_STREQ(kDaysQueries[13].caption, "Saturdays");
}

TEST(BoxValues, NumbersAndTimesAsTheBoxesHoldThem) {
    EXPECT_EQ(BoxNumber(" 40"), 40.0);
    EXPECT_EQ(BoxNumber("2.5"), 2.5);
    // An empty box gives no value, which keeps it apart from a typed 0.
    EXPECT_FALSE(BoxNumber("").has_value());
    EXPECT_FALSE(BoxNumber("4 0").has_value());
    EXPECT_FALSE(BoxNumber("inf").has_value());
    EXPECT_EQ(BoxTime("12:00 AM"), QTime(0, 0));
    EXPECT_EQ(BoxTime("12:00 PM"), QTime(12, 0));
    EXPECT_EQ(BoxTime("1:00 PM"), QTime(13, 0));
    EXPECT_EQ(BoxTime("11:30 am"), QTime(11, 30));
    // With AM or PM the hour runs from 1 to 12, so 13 is refused and not read as one in the
    // afternoon.
    EXPECT_FALSE(BoxTime("13:00 PM").has_value());
    EXPECT_FALSE(BoxTime("noon").has_value());
}

}  // namespace
