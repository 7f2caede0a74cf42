#pragma once
// The record window's selections over a year database: the fourteen criteria
// applied one after another through the working tables table2 and table3,
// the sort orders of the final view, and the one-click views (All Records,
// the Months and Days menus).
//
// A selection is planned first: every checked criterion must have its boxes
// filled and every number box must hold a number, else nothing runs. The
// plan's steps then run in one transaction (on the record window's
// connection), so a failing step leaves the working tables as the previous
// selection left them.
// Values reach SQL only as bound parameters; table1 is only read.

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QTime>
#include <QVariantList>
#include <array>
#include <optional>
#include <vector>

#include "fishing_db/year_database.h"

namespace fishing_db {

inline constexpr int kCriterionCount = 14;

// The criteria by their check box index, in the order they are applied.
enum Criterion {
    kMonthsBetween = 0,  // always checked
    kMajor1Between = 1,
    kDaysOfWeek = 2,
    kMoonAgeBetween = 3,
    kIllumBetween = 4,
    kDaylightHours = 5,
    kBestDays = 6,
    kVeryGoodDays = 7,
    kEitherMajorBetween = 8,
    kTotalTaken = 9,
    kMoonWaxing = 10,
    kMoonWaning = 11,
    kMoonAtPerigee = 12,
    kAllRatedDays = 13,
};

struct CriterionLabel {
    const char* caption;
    const char* tip;  // empty when the check box has none
};
extern const std::array<CriterionLabel, kCriterionCount> kCriterionLabels;

// The value boxes of the criteria panel by their numbers: Text6(0) to
// Text6(11) are the numbers 0 to 11, Text1 and Text2 (the "Major1 Between"
// hours) two numbers past them. A pair's boxes hold its "Between" bounds.
enum CriterionBox : int {
    kDaylightBox = 0,
    kMonthFromBox = 1,
    kMonthToBox = 2,
    kWeekdayFromBox = 3,
    kWeekdayToBox = 4,
    kMoonAgeFromBox = 5,
    kMoonAgeToBox = 6,
    kIllumFromBox = 7,
    kIllumToBox = 8,
    kTotalTakenBox = 9,
    kEitherMajorFromBox = 10,
    kEitherMajorToBox = 11,
    kText1 = 100,
    kText2 = 101,
};

// The texts of the value boxes, as the window holds them.
struct CriterionBoxes {
    QString Text1, Text2;
    // Text6(0) to Text6(11), by CriterionBox.
    std::array<QString, 12> Text6;

    QString& Box(int box);
    const QString& Box(int box) const;
};

struct SelectionCriteria {
    std::array<bool, kCriterionCount> Checked{};
    CriterionBoxes Boxes;
};

// The panel after the record window's load: "Months Between" checked with 1
// and 12, every other criterion unchecked and empty.
SelectionCriteria InitialCriteria();

// The value boxes of criterion i, in the order of its condition.
std::vector<int> CriterionBoxIds(int criterion);

// One copy of rows into a working table: every column of the source's rows
// that meet the condition (with its bound values), into the target made anew.
struct TableStep {
    QString source;  // "table1", "table2" or "table3"
    WorkingTable target;
    QString condition;  // " where ..." with ? marks, or empty for every row
    QVariantList values;
};

// The sort choice of the final view: SortOrder 0 to 5, 0 and 1 by date.
struct SortChoice {
    const char* entry;         // the entry of SortByCombo
    const char* recordSource;  // the final view of table3
    const char* label;         // Label9
};
extern const std::array<SortChoice, 5> kSortChoices;  // SortOrder 1 to 5
inline constexpr const char* kSortPrompt = "Sort By";

// SortByCombo's choice: the SortOrder of the entry whose text is exactly
// `text`, else `current` unchanged.
int SortOrderForEntry(const QString& text, int current);
// The choice that SortOrder selects (0 counts as 1).
const SortChoice& SortChoiceFor(int sortOrder);

// A selection ready to run, or why it cannot run.
struct SelectionPlan {
    QString refusal;  // the message to show when it cannot run; empty otherwise
    std::vector<TableStep> steps;
    int sortOrder = 1;
    QString recordSource;
    QString sortLabel;
};

inline constexpr const char* kBoxWithoutData = "A box is checked with no data";

// Checks the criteria and lists the steps of "Select Data Where": the rows of
// table1 that meet the months and every checked criterion 1 to 13 (applied
// as one condition, in index order) into table2, then table2 copied into
// table3. The working tables end as a chain of one step per criterion would
// leave them.
SelectionPlan PlanSelection(const SelectionCriteria& criteria, int sortOrder);

// Runs the steps in one transaction on db: all or nothing.
QSqlError RunTableSteps(const QSqlDatabase& db, const std::vector<TableStep>& steps);

// Opens the year database at dbPath on a connection of its own, runs the
// steps in one transaction and closes it again.
QSqlError RunTableSteps(const QString& dbPath, const std::vector<TableStep>& steps);

// "All Records": every row of table1, in the file's order.
inline constexpr const char* kAllRecordsSource = "select * from table1";

// "All Records": table3 becomes a copy of table1.
std::vector<TableStep> AllRecordsSteps();

// The Months menu's view of month m (1 to 12).
QString MonthRecordSource(int month);

// The Days menu: caption and record source of entry k (0 to 13).
struct DaysQuery {
    const char* caption;
    const char* recordSource;
};
extern const std::array<DaysQuery, 14> kDaysQueries;

// Times of day as the hour boxes write them ("1:00 PM", "12:00 AM"; also
// "13:00"); nothing for any other text.
std::optional<QTime> BoxTime(const QString& text);
// A number as the value boxes hold it (" 40", "12", "2.5"); nothing for any
// other text.
std::optional<double> BoxNumber(const QString& text);

}  // namespace fishing_db
