/*
 * Turns the texts of the editor's boxes into typed values or NULLs, and runs the SQL that reads,
 * inserts, updates and deletes rows of Table1. A view is read by choosing a source and then
 * requerying, which fills an in-memory list with one current index that the move and search
 * methods shift. A change runs in two steps: Edit or AddNew opens it, and Update validates the
 * texts, writes the row and closes it. Writes leave the in-memory list as it was, so the caller
 * requeries to see them.
 */
#include "core/city_view.h"

#include <QSqlDatabase>
#include <cmath>

namespace core {

namespace {

// An invalid QVariant binds as SQL NULL, so an emptied box does not store an empty string. Blanks
// are not trimmed here: a text of one space is stored as that space.
QVariant TextOrNull(const QString& text) {
    return text.isEmpty() ? QVariant() : QVariant(text);
}

// A number box: empty stores NULL; otherwise a finite number whose absolute
// value is at most limit.
QString DegreesFromText(const QString& text, const QString& what, double limit, QVariant* value) {
    const QString t = text.trimmed();
    if (t.isEmpty()) {
        *value = QVariant();
        return QString();
    }
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v)) {
        return QStringLiteral("%1 must be a number of degrees, such as 80.25; \"%2\" is not.")
            .arg(what, text);
    }
    if (std::fabs(v) > limit) {
        // The limit fills both places of %2 with one call. The typed text goes in last, so a
        // percent sign in it cannot be taken for a place marker.
        return QStringLiteral("%1 must lie between -%2 and %2 degrees; %3 does not.")
            .arg(what)
            .arg(limit)
            .arg(t);
    }
    *value = v;
    return QString();
}

// FOLDCASE is not a collation built into SQLite, so it must be registered on the connection before
// these statements are prepared. LongLatID as the last sort key gives rows with equal names a
// fixed order.
QString SourceSql(CityViewKind kind) {
    const QString select =
        QStringLiteral("SELECT ") + CitySelectList() + QStringLiteral(" FROM Table1");
    switch (kind) {
        case CityViewKind::AllCities:
            return select + QStringLiteral(
                                " ORDER BY State COLLATE FOLDCASE, City COLLATE "
                                "FOLDCASE, LongLatID");
        case CityViewKind::State:
            return select + QStringLiteral(
                                " WHERE State = :p COLLATE FOLDCASE ORDER BY City "
                                "COLLATE FOLDCASE, LongLatID");
        case CityViewKind::CityFilter:
            return select + QStringLiteral(" WHERE City = :p COLLATE FOLDCASE ORDER BY LongLatID");
    }
    return select;
}

QString WriteFailure(const QSqlError& e) {
    return QStringLiteral("The city database could not be changed: %1").arg(TroubleText(e));
}

}  // namespace

QString CitySelectList() {
    return QStringLiteral(
        "LongLatID, State, City, LongInDegrees, LatInDegrees, LongChar, LatChar, Timezone");
}

// Columns are read by position, so the indexes must stay in step with CitySelectList: a column
// inserted there shifts every field after it.
CityRecord CityRecordFromQuery(const QSqlQuery& q) {
    CityRecord r;
    r.LongLatID = q.value(0);
    r.State = q.value(1);
    r.City = q.value(2);
    r.LongInDegrees = q.value(3);
    r.LatInDegrees = q.value(4);
    r.LongChar = q.value(5);
    r.LatChar = q.value(6);
    r.Timezone = q.value(7);
    return r;
}

namespace {

// A zone box: empty stores NULL; otherwise a whole number from -12 to 12.
QString ZoneFromText(const QString& text, QVariant* value) {
    const QString zone = text.trimmed();
    if (zone.isEmpty()) {
        *value = QVariant();
        return QString();
    }
    bool ok = false;
    const int z = zone.toInt(&ok);
    // toInt refuses fractions, so "5.5" fails here just as "13" does.
    if (!ok || z < -12 || z > 12) {
        return QStringLiteral(
                   "TimeZone must be a whole number of hours west of Greenwich from -12 to 12 "
                   "(US Eastern is 5, one hour east of Greenwich is -1); \"%1\" is not.")
            .arg(text);
    }
    *value = z;
    return QString();
}

// The values of the typed texts; where shown and stored are given, a text
// equal to the shown one takes the stored value instead.
QString ValuesOf(const CityFieldTexts& typed, const CityFieldTexts* shown, const CityRecord* stored,
                 CityRecord* values) {
    // The comparison is exact, before any trimming: if the box showed "80.25", then "80.25 "
    // counts as changed and is parsed again.
    auto unchanged = [&](QString CityFieldTexts::*field) {
        return shown && stored && typed.*field == shown->*field;
    };
    auto text = [&](QString CityFieldTexts::*field, QVariant CityRecord::*value) {
        values->*value = unchanged(field) ? stored->*value : TextOrNull(typed.*field);
    };
    text(&CityFieldTexts::State, &CityRecord::State);
    text(&CityFieldTexts::City, &CityRecord::City);
    text(&CityFieldTexts::LongChar, &CityRecord::LongChar);
    text(&CityFieldTexts::LatChar, &CityRecord::LatChar);
    // Longitude, latitude and zone are checked in that order and the first failure returns at
    // once, leaving values partly filled. Callers must use it only when the returned text is
    // empty.
    if (unchanged(&CityFieldTexts::LongInDegrees)) {
        values->LongInDegrees = stored->LongInDegrees;
    } else if (QString why = DegreesFromText(typed.LongInDegrees, QStringLiteral("Longitude"), 180,
                                             &values->LongInDegrees);
               !why.isEmpty()) {
        return why;
    }
    if (unchanged(&CityFieldTexts::LatInDegrees)) {
        values->LatInDegrees = stored->LatInDegrees;
    } else if (QString why = DegreesFromText(typed.LatInDegrees, QStringLiteral("Latitude"), 90,
                                             &values->LatInDegrees);
               !why.isEmpty()) {
        return why;
    }
    if (unchanged(&CityFieldTexts::Timezone)) {
        values->Timezone = stored->Timezone;
        return QString();
    }
    return ZoneFromText(typed.Timezone, &values->Timezone);
}

}  // namespace

QString CityValuesFromTexts(const CityFieldTexts& texts, CityRecord* values) {
    return ValuesOf(texts, nullptr, nullptr, values);
}

QString CityValuesFromEdit(const CityFieldTexts& typed, const CityFieldTexts& shown,
                           const CityRecord& stored, CityRecord* values) {
    return ValuesOf(typed, &shown, &stored, values);
}

QString CityFieldText(const QVariant& value) {
    return value.isNull() ? QString() : value.toString();
}

// Records already loaded stay until Requery, so in between Kind() can differ from the query that
// filled them.
void CityView::SetSource(CityViewKind kind, const QString& parameter) {
    kind_ = kind;
    parameter_ = parameter;
}

void CityView::Clear() {
    records_.clear();
    current_ = -1;
    mode_ = EditMode::None;
}

QSqlError CityView::Requery() {
    // Clearing first means that a failed prepare or exec leaves no records of the previous query
    // behind.
    Clear();
    QSqlQuery q(conn_.Database());
    if (!q.prepare(SourceSql(kind_))) return q.lastError();
    // The query for all cities has no :p placeholder, so nothing is bound for it.
    if (kind_ != CityViewKind::AllCities) q.bindValue(QStringLiteral(":p"), parameter_);
    if (!q.exec()) return q.lastError();
    while (q.next())
        records_.push_back(CityRecordFromQuery(q));
    if (!records_.empty()) current_ = 0;
    return QSqlError();
}

// The pointer refers into records_, so it must not be kept across Requery or Clear. current_ is -1
// exactly when records_ is empty, and otherwise a valid index.
const CityRecord* CityView::Current() const {
    if (current_ < 0) return nullptr;
    return &records_[static_cast<size_t>(current_)];
}

void CityView::MoveFirst() {
    current_ = records_.empty() ? -1 : 0;
}

void CityView::MoveLast() {
    // An empty view gives 0 - 1 = -1, which is the mark for no current record.
    current_ = RecordCount() - 1;
}

void CityView::MoveNext() {
    if (current_ >= 0 && current_ + 1 < RecordCount()) ++current_;
}

void CityView::MovePrevious() {
    if (current_ > 0) --current_;
}

bool CityView::CitySearch(const QString& text) {
    const QString wanted = FoldCityText(text);
    // The search starts at the first record each time, so repeating it finds the same one. A NULL
    // City compares as an empty text.
    for (int i = 0; i < RecordCount(); ++i) {
        if (FoldCityText(CityFieldText(records_[static_cast<size_t>(i)].City)) == wanted) {
            current_ = i;
            return true;
        }
    }
    return false;
}

bool CityView::Edit() {
    const CityRecord* r = Current();
    if (!r) return false;
    mode_ = EditMode::Edit;
    // A copy is kept, so moving to another record before Update does not change which row is
    // written.
    edited_ = *r;
    return true;
}

void CityView::AddNew() {
    mode_ = EditMode::AddNew;
    edited_ = CityRecord();
}

QString CityView::Update(const CityFieldTexts& texts, const CityFieldTexts* shown) {
    if (mode_ == EditMode::None) return QStringLiteral("No record is being changed or added.");
    CityRecord v;
    // Only an edit has stored values to fall back on; a new record has all its texts converted.
    const QString why = mode_ == EditMode::Edit && shown
                            ? CityValuesFromEdit(texts, *shown, edited_, &v)
                            : CityValuesFromTexts(texts, &v);
    if (!why.isEmpty()) return why;
    QSqlQuery q(conn_.Database());
    if (mode_ == EditMode::Edit) {
        q.prepare(QStringLiteral(
            "UPDATE Table1 SET State = :state, City = :city, LongInDegrees = :lon, "
            "LatInDegrees = :lat, LongChar = :lonChar, LatChar = :latChar, Timezone = :zone "
            "WHERE LongLatID = :id"));
        q.bindValue(QStringLiteral(":id"), edited_.LongLatID);
    } else {
        // LongLatID is left out of the column list, so the new row's key is left to the database.
        q.prepare(
            QStringLiteral("INSERT INTO Table1 (State, City, LongInDegrees, LatInDegrees, "
                           "LongChar, LatChar, Timezone) "
                           "VALUES (:state, :city, :lon, :lat, :lonChar, :latChar, :zone)"));
    }
    q.bindValue(QStringLiteral(":state"), v.State);
    q.bindValue(QStringLiteral(":city"), v.City);
    q.bindValue(QStringLiteral(":lon"), v.LongInDegrees);
    q.bindValue(QStringLiteral(":lat"), v.LatInDegrees);
    q.bindValue(QStringLiteral(":lonChar"), v.LongChar);
    q.bindValue(QStringLiteral(":latChar"), v.LatChar);
    q.bindValue(QStringLiteral(":zone"), v.Timezone);
    if (!q.exec()) return WriteFailure(q.lastError());
    // SQLite counts the rows matched, even if their values stay the same, so 0 means that no row
    // has this LongLatID any more.
    if (mode_ == EditMode::Edit && q.numRowsAffected() != 1) {
        return QStringLiteral("The record being changed is no longer in the city database.");
    }
    // Reached only after a successful write; the earlier returns leave mode_ set, so the user can
    // correct the texts and call Update again.
    mode_ = EditMode::None;
    return QString();
}

// The row is taken from the current position, not from edited_. The deleted record stays in
// records_ and remains current until Requery.
QString CityView::Delete() {
    const CityRecord* r = Current();
    if (!r) return QStringLiteral("There is no current record to delete.");
    QSqlQuery q(conn_.Database());
    q.prepare(QStringLiteral("DELETE FROM Table1 WHERE LongLatID = :id"));
    q.bindValue(QStringLiteral(":id"), r->LongLatID);
    if (!q.exec()) return WriteFailure(q.lastError());
    return QString();
}

}  // namespace core
