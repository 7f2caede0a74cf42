/*
 * Turns the criteria ticked in the record window into SQL and fills the working tables with the
 * matching rows. PlanSelection() works on text alone: it reads the boxes, then returns either a
 * refusal or a list of table steps together with the query and label of the chosen sort order.
 * RunTableSteps() carries such a list out in one transaction, copying from table1 to table2 and on
 * to table3. The sort queries read table3, so a plan's steps must have succeeded before its record
 * source is shown. The Days and Months queries read table1 directly and need no steps.
 */
#include "fishing_db/selection_queries.h"

#include "fishing_db/typed_text.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <QUuid>
#include <cmath>

namespace fishing_db {

// The position is the criterion's number: the refusal texts look up the caption by it, so a new
// entry or a changed order has to match the criterion constants.
const std::array<CriterionLabel, kCriterionCount> kCriterionLabels = {{
    {"Months Between", "(1 - 12)"},
    {"Major1 Between", ""},
    {"Days of Week", "(1-7, 1=Sun..7=Sat)"},
    {"Moon Age", "(1-29)"},
    {"Illumination Percent Between", "(Moon illumination 1-100)"},
    {"Daylight Hours >", "(Greater than 1-14)"},
    {"Best Fishing Days", ""},
    {"Very Good Fishing Days", ""},
    {"Either Major Between", ""},
    {"Total Taken >=", "(Greater than or equal to)"},
    {"Moon Waxing", ""},
    {"Moon Waning", ""},
    {"Moon At Perigee", ""},
    {"All Rated Days", ""},
}};

// A sort order is the position here plus one, so "Day of Week" is 3. Where the first sort column
// holds the same value in many rows, juliandate puts those rows in date order.
const std::array<SortChoice, 5> kSortChoices = {{
    {"Date", "select * from table3 order by juliandate", "Sorted by Date"},
    {"Major1", "Select * from table3 order by major1,juliandate", "Sorted by Major1"},
    {"Day of Week", "Select * from table3 order by dayofweek_,juliandate", "Sorted by Day of Week"},
    {"Rated Fishing Days", "Select * from table3 order by Graphictype,juliandate",
     "Sorted by Fish Rating"},
    {"Total Taken", "Select * from table3 order by totaltaken,juliandate", "Sorted by Total Taken"},
}};

// The position is the index that mnuYears_Click() receives, so the order here decides which query
// a menu entry runs. Weekdays count from 1 for Sunday to 7 for Saturday; "> 1 and < 7" is
// therefore Monday to Friday.
const std::array<DaysQuery, 14> kDaysQueries = {{
    {"Apogee Days", "select * from table1 where perigee = 2"},
    {"Perigee Days", "select * from table1 where perigee = 1"},
    {"Day before/after and Perigee", "select * from table1 where perigee = -1 or perigee = 1"},
    {"Weekends (Friday and Saturday)",
     "select * from table1 where DayofWeek_ = 6 or DayofWeek_ = 7"},
    {"Weekends(Saturday and Sunday)",
     "select * from table1 where DayofWeek_ = 1 or DayofWeek_ = 7"},
    {"Weekends(Friday - Sunday)",
     "select * from table1 where DayofWeek_ = 1 or DayofWeek_ = 6 or DayofWeek_ = 7"},
    {"Week Days", "select * from table1 where DayofWeek_ > 1 and DayofWeek_ < 7"},
    {"Sundays", "select * from table1 where DayofWeek_ = 1"},
    {"Mondays", "select * from table1 where DayofWeek_ = 2"},
    {"Tuesdays", "select * from table1 where DayofWeek_ = 3"},
    {"Wednesdays", "select * from table1 where DayofWeek_ = 4"},
    {"Thursdays", "select * from table1 where DayofWeek_ = 5"},
    {"Fridays", "select * from table1 where DayofWeek_ = 6"},
    {"Saturdays", "select * from table1 where DayofWeek_ = 7"},
}};

// The ids of Text1 and Text2 are tested first because they are no positions in Text6. Any other id
// that is no position there makes at() throw.
QString& CriterionBoxes::Box(int box) {
    if (box == kText1) return Text1;
    if (box == kText2) return Text2;
    return Text6.at(static_cast<size_t>(box));
}

// The cast only lets both overloads share one lookup, which changes nothing; the result is const
// again.
const QString& CriterionBoxes::Box(int box) const {
    return const_cast<CriterionBoxes*>(this)->Box(box);
}

// Both month boxes start filled because the month condition is applied in every plan, and an empty
// box would refuse the selection.
SelectionCriteria InitialCriteria() {
    SelectionCriteria c;
    c.Checked[kMonthsBetween] = true;
    c.Boxes.Text6[kMonthFromBox] = QStringLiteral("1");
    c.Boxes.Text6[kMonthToBox] = QStringLiteral("12");
    return c;
}

// The order of the ids matters: the value of the first box becomes v[0] in CriterionCondition()
// and the second v[1], so "from" comes before "to". A criterion without boxes gives an empty list
// and has nothing to check.
std::vector<int> CriterionBoxIds(int criterion) {
    switch (criterion) {
        case kMonthsBetween:
            return {kMonthFromBox, kMonthToBox};
        case kMajor1Between:
            return {kText1, kText2};
        case kDaysOfWeek:
            return {kWeekdayFromBox, kWeekdayToBox};
        case kMoonAgeBetween:
            return {kMoonAgeFromBox, kMoonAgeToBox};
        case kIllumBetween:
            return {kIllumFromBox, kIllumToBox};
        case kDaylightHours:
            return {kDaylightBox};
        case kEitherMajorBetween:
            return {kEitherMajorFromBox, kEitherMajorToBox};
        case kTotalTaken:
            return {kTotalTakenBox};
        default:
            return {};
    }
}

int SortOrderForEntry(const QString& text, int current) {
    for (size_t i = 0; i < kSortChoices.size(); ++i) {
        if (text == QLatin1String(kSortChoices[i].entry)) return static_cast<int>(i) + 1;
    }
    // Text that matches no entry exactly, upper and lower case included, leaves the order as it
    // was.
    return current;
}

const SortChoice& SortChoiceFor(int sortOrder) {
    // Any number outside the list, 0 included, falls back to the sort by date, so the index below
    // stays in range.
    if (sortOrder < 1 || sortOrder > static_cast<int>(kSortChoices.size())) sortOrder = 1;
    return kSortChoices[static_cast<size_t>(sortOrder - 1)];
}

std::optional<double> BoxNumber(const QString& text) {
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<QTime> BoxTime(const QString& text) {
    static const QRegularExpression re(
        QStringLiteral("^\\s*(\\d{1,2}):(\\d{2})\\s*(?:([AaPp])[Mm])?\\s*$"));
    const QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch()) return std::nullopt;
    int hour = m.captured(1).toInt();
    const int minute = m.captured(2).toInt();
    const QString half = m.captured(3).toUpper();
    if (!half.isEmpty()) {
        // With AM or PM the hour must be one of a 12-hour clock: "0:30 AM" and "13:00 PM" are
        // refused, while "13:00" alone is read.
        if (hour < 1 || hour > 12) return std::nullopt;
        // The remainder turns hour 12 into 0 before the half day is added: 12:15 AM gives 0:15,
        // 12:15 PM gives 12:15 and 5:30 PM gives 17:30.
        hour = hour % 12 + (half == QLatin1String("P") ? 12 : 0);
    }
    // The pattern limits only the number of digits, so "24:00" and "10:75" get this far. QTime
    // would be invalid for them.
    if (hour > 23 || minute > 59) return std::nullopt;
    return QTime(hour, minute);
}

namespace {

// The stored form of a time of day, as table1 keeps Major1 and Major2.
QString StoredClock(const QTime& t) {
    // The leading zero makes text order the same as time order, which "between" relies on: "05:30"
    // sorts before "17:30", but "5:30" would sort after it.
    return t.toString(QStringLiteral("HH:mm"));
}

// A criterion's condition over the running selection, with its values.
struct Condition {
    QString text;  // empty: every row
    // One value for each question mark in the text, in the same order.
    QVariantList values = {};
};

TableStep CopyTable2IntoTable3() {
    return {QStringLiteral("table2"), WorkingTable::Table3, QString(), {}};
}

// What a refusal quotes of a box's text: a box that takes typing may hold
// a whole pasted page, which a message box would take seconds to lay out.
constexpr int kQuotedCharacters = 40;

QString Quoted(const QString& text) {
    const QString head = FirstCharacters(text, kQuotedCharacters);
    return head.size() < text.size() ? head + QStringLiteral("...") : head;
}

QString NotANumber(int criterion, const QString& text) {
    // Both values go into a single arg() call, so a "%1" or "%2" typed into the box is shown as it
    // is and not filled in.
    return QStringLiteral("%1: \"%2\" is not a number.")
        .arg(QLatin1String(kCriterionLabels[static_cast<size_t>(criterion)].caption), Quoted(text));
}

QString NotATime(int criterion, const QString& text) {
    return QStringLiteral("%1: \"%2\" is not a time of day.")
        .arg(QLatin1String(kCriterionLabels[static_cast<size_t>(criterion)].caption), Quoted(text));
}

bool UsesTimes(int criterion) {
    return criterion == kMajor1Between || criterion == kEitherMajorBetween;
}

// The condition of one checked criterion over the values of its boxes, which
// have been checked to read as numbers or times. None for a weekday number
// outside 1 to 9; an empty one for "Major1 Between" from midnight to
// midnight or noon to noon.
std::optional<Condition> CriterionCondition(int criterion, const std::vector<QVariant>& v,
                                            const CriterionBoxes& boxes) {
    switch (criterion) {
        case kMajor1Between: {
            // Read without a test, because PlanSelection() has already refused text that is no
            // time of day.
            const QTime a = *BoxTime(boxes.Text1);
            const QTime b = *BoxTime(boxes.Text2);
            if (a == b && (a == QTime(0, 0) || a == QTime(12, 0))) return Condition{};
            return Condition{QStringLiteral("Major1 between ? and ?"), {v[0], v[1]}};
        }
        case kDaysOfWeek: {
            const double first = v[0].toDouble();
            // 8 and 9 are codes for whole weekends, Saturday to Sunday and Friday to Sunday. They
            // fix the days by themselves, so no value is bound and the second box is not used.
            if (first == 8) return Condition{QStringLiteral("DayofWeek_ = 7 or dayofweek_ = 1")};
            if (first == 9) {
                return Condition{
                    QStringLiteral("DayofWeek_ = 6 or dayofweek_ = 7 or dayofweek_ = 1")};
            }
            if (first >= 1 && first <= 7) {
                return Condition{QStringLiteral("DayOfWeek_ between ? and ?"), {v[0], v[1]}};
            }
            return std::nullopt;
        }
        case kMoonAgeBetween:
            return Condition{QStringLiteral("MoonAge between ? and ?"), {v[0], v[1]}};
        case kIllumBetween:
            return Condition{QStringLiteral("IllumPercent between ? and ?"), {v[0], v[1]}};
        case kDaylightHours:
            return Condition{QStringLiteral("DaylightHours >= ?"), {v[0]}};
        case kBestDays:
            return Condition{QStringLiteral("graphictype = 4")};
        case kVeryGoodDays:
            return Condition{QStringLiteral("graphictype = 3")};
        case kEitherMajorBetween:
            // Placeholders are filled by position, so the two times are listed twice, once for
            // each column.
            return Condition{QStringLiteral("(Major1 between ? and ?) or (Major2 between ? and ?)"),
                             {v[0], v[1], v[0], v[1]}};
        case kTotalTaken:
            return Condition{QStringLiteral("TotalTaken >= ?"), {v[0]}};
        case kMoonWaxing:
            return Condition{QStringLiteral("waxing = 1")};
        case kMoonWaning:
            return Condition{QStringLiteral("waxing = 0")};
        case kMoonAtPerigee:
            return Condition{QStringLiteral("perigee = 1")};
        case kAllRatedDays:
            return Condition{QStringLiteral("graphictype > 0")};
        default:
            return std::nullopt;
    }
}

// Whether box `position` of the criterion takes part in its condition: the
// second weekday box only when the first names a single day.
bool BoxIsUsed(int criterion, size_t position, const CriterionBoxes& boxes) {
    // With 8 or 9 in the first weekday box, the second may hold text that is no number without a
    // refusal. It still may not be empty, since PlanSelection() checks that for all boxes of a
    // ticked criterion.
    if (criterion != kDaysOfWeek || position == 0) return true;
    const std::optional<double> first = BoxNumber(boxes.Text6[kWeekdayFromBox]);
    return first && *first >= 1 && *first <= 7;
}

}  // namespace

// On a refusal the plan returns with no steps and no record source, so callers test refusal before
// they use anything else.
SelectionPlan PlanSelection(const SelectionCriteria& criteria, int sortOrder) {
    SelectionPlan plan;
    std::array<bool, kCriterionCount> checked = criteria.Checked;
    checked[kMonthsBetween] = true;  // the month step always runs

    // Empty boxes are looked for in all ticked criteria first, so one in a late criterion is
    // reported ahead of unreadable text in an early one. A box with only spaces is not empty here
    // and is refused in the next pass.
    for (int i = 0; i < kCriterionCount; ++i) {
        if (!checked[static_cast<size_t>(i)]) continue;
        for (int box : CriterionBoxIds(i)) {
            if (criteria.Boxes.Box(box).isEmpty()) {
                plan.refusal = QLatin1String(kBoxWithoutData);
                return plan;
            }
        }
    }

    // Every value the steps use, read before any step is planned: a box that
    // does not read as a number (or a time of day) refuses the selection.
    std::array<std::vector<QVariant>, kCriterionCount> values;
    for (int i = 0; i < kCriterionCount; ++i) {
        if (!checked[static_cast<size_t>(i)]) continue;
        const std::vector<int> boxes = CriterionBoxIds(i);
        for (size_t k = 0; k < boxes.size(); ++k) {
            const QString& text = criteria.Boxes.Box(boxes[k]);
            if (!BoxIsUsed(i, k, criteria.Boxes)) {
                // The empty value holds the place of the unused box, so that v[1] exists when
                // CriterionCondition() is called.
                values[static_cast<size_t>(i)].push_back(QVariant());
            } else if (UsesTimes(i)) {
                const std::optional<QTime> t = BoxTime(text);
                if (!t) {
                    plan.refusal = NotATime(i, text);
                    return plan;
                }
                values[static_cast<size_t>(i)].push_back(StoredClock(*t));
            } else {
                const std::optional<double> n = BoxNumber(text);
                if (!n) {
                    plan.refusal = NotANumber(i, text);
                    return plan;
                }
                values[static_cast<size_t>(i)].push_back(*n);
            }
        }
    }

    // The criteria are applied as one condition, each criterion's part in
    // index order: table2 and table3 end with the rows that a chain of one
    // step per criterion would leave, and the rows are copied twice, not
    // twice per criterion.
    QString where = QStringLiteral(" where (Month between ? and ?)");
    // Both values exist because the months are always ticked and have two boxes.
    QVariantList bound = {values[kMonthsBetween][0], values[kMonthsBetween][1]};
    for (int i = 1; i < kCriterionCount; ++i) {
        if (!checked[static_cast<size_t>(i)]) continue;
        const std::optional<Condition> c =
            CriterionCondition(i, values[static_cast<size_t>(i)], criteria.Boxes);
        // An empty part would leave "and ()", which is no valid SQL. The brackets added below keep
        // each "or" inside its own criterion: weekday 8 with the best days gives "(Month between ?
        // and ?) and (DayofWeek_ = 7 or dayofweek_ = 1) and (graphictype = 4)".
        if (!c || c->text.isEmpty()) continue;
        where += QStringLiteral(" and (") + c->text + QLatin1Char(')');
        // Appended in step with the text, since the values are bound by position.
        bound += c->values;
    }
    // The order is fixed: the second step copies what this one has put into table2.
    plan.steps.push_back({QStringLiteral("table1"), WorkingTable::Table2, where, bound});
    plan.steps.push_back(CopyTable2IntoTable3());

    // 0 becomes 1, the sort by date, and cmdSelect_Click() stores the result back as the window's
    // sort order.
    plan.sortOrder = sortOrder == 0 ? 1 : sortOrder;
    const SortChoice& sort = SortChoiceFor(plan.sortOrder);
    plan.recordSource = QLatin1String(sort.recordSource);
    plan.sortLabel = QLatin1String(sort.label);
    return plan;
}

// Goes straight from table1 to table3 and leaves table2 as it is.
std::vector<TableStep> AllRecordsSteps() {
    return {{QStringLiteral("table1"), WorkingTable::Table3, QString(), {}}};
}

// Both places marked %1 take the same number, so 3 gives "between 3 and 3", the rows of March
// alone.
QString MonthRecordSource(int month) {
    // The month is the menu's own number, never typed text.
    return QStringLiteral("select * from table1 where  month between %1 and %1").arg(month);
}

namespace {

// Empties the working table for the next step. A table that already has
// table1's columns is emptied in place, which spares the database a schema
// change per step; any other (or none) is dropped and made anew.
QSqlError EmptyWorkingTable(const QSqlDatabase& db, WorkingTable table) {
    const QString name = WorkingTableName(table);
    QSqlQuery q(db);
    if (!q.prepare(
            QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?"))) {
        return q.lastError();
    }
    q.addBindValue(name);
    if (!q.exec()) return q.lastError();
    // SQLite keeps the text of the CREATE statement, and the whole text is compared: any
    // difference counts as other columns. A missing table yields no row and is also made anew.
    const bool sameColumns = q.next() && q.value(0).toString() == YearTableDefinition(name);
    // Ends the read of the schema first, because SQLite does not drop a table while a statement is
    // still open on the connection.
    q.finish();
    if (!sameColumns) return RecreateWorkingTable(db, table);
    if (!q.exec(QStringLiteral("DELETE FROM %1").arg(name))) return q.lastError();
    return QSqlError();
}

}  // namespace

QSqlError RunTableSteps(const QSqlDatabase& db, const std::vector<TableStep>& steps) {
    // transaction(), commit() and rollback() are not const. The copy is a second handle on the
    // same connection, not a new one.
    QSqlDatabase handle = db;
    // SQLite does not nest transactions, so this fails if the caller already has one open on the
    // connection.
    if (!handle.transaction()) return handle.lastError();
    QSqlError failure;
    for (const TableStep& step : steps) {
        // The target is emptied just before it is filled, so a step may read what an earlier one
        // wrote, but its source must not be its own target.
        failure = EmptyWorkingTable(handle, step.target);
        if (failure.isValid()) break;
        QSqlQuery q(handle);
        // "SELECT *" pairs columns by position, which is why the target must have table1's columns
        // in the same order. Table names cannot be bound and go in as text; the criteria's values
        // are bound below.
        const QString sql = QStringLiteral("INSERT INTO %1 SELECT * FROM %2%3")
                                .arg(WorkingTableName(step.target), step.source, step.condition);
        if (!q.prepare(sql)) {
            failure = q.lastError();
            break;
        }
        for (int i = 0; i < step.values.size(); ++i)
            q.bindValue(i, step.values[i]);
        if (!q.exec()) {
            failure = q.lastError();
            break;
        }
    }
    // The loop's queries are gone by now, so no statement is open during the rollback. It undoes
    // the earlier steps too, table changes included.
    if (failure.isValid()) {
        handle.rollback();
        return failure;
    }
    if (!handle.commit()) {
        // Read before the rollback, which could replace it. A failed commit can leave the
        // transaction open, so it still has to be ended.
        failure = handle.lastError();
        handle.rollback();
    }
    return failure;
}

QSqlError RunTableSteps(const QString& dbPath, const std::vector<TableStep>& steps) {
    // Qt keeps connections by name for the whole program, and opening a second one under the same
    // name would replace the first; the random part keeps the names apart.
    core::SqliteConnection conn(QStringLiteral("selection-") +
                                QUuid::createUuid().toString(QUuid::WithoutBraces));
    if (QSqlError e = OpenYearDatabase(conn, dbPath); e.isValid()) return e;
    return RunTableSteps(conn.Database(), steps);
}

}  // namespace fishing_db
