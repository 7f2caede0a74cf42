#pragma once
// The editor's views of Table1: a query whose records are shown one at a
// time, moved through and changed, as a bound data control offers them.
// The view holds the records its query returned when it was last read; a
// change is written at once with bound values and shows when the view is
// read again.

#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <vector>

#include "core/city_database.h"

namespace core {

// "LongLatID, State, City, ...": the fields of Table1 in CityRecord's order.
QString CitySelectList();
// The current record of a query that selected CitySelectList().
CityRecord CityRecordFromQuery(const QSqlQuery& q);

enum class CityViewKind {
    AllCities,   // every record, by state, then city
    State,       // the records of one state, by city
    CityFilter,  // the records of one city name, in the order added
};

// What the user typed into the editor's boxes, one text a field.
struct CityFieldTexts {
    QString State, City, LongInDegrees, LongChar, LatInDegrees, LatChar, Timezone;
};

// The boxes' texts as the values to store: an empty box stores NULL; a
// number box must hold a number that fits its field. Returns a message
// naming the field that does not fit, or an empty text.
QString CityValuesFromTexts(const CityFieldTexts& texts, CityRecord* values);
// The same for a record being changed: a box whose text is still the one it
// showed for the stored record keeps the stored value as it is, unchecked
// and unconverted (a one-letter box shows only the first letter of a stored
// "West"; a number reads back as it was stored).
QString CityValuesFromEdit(const CityFieldTexts& typed, const CityFieldTexts& shown,
                           const CityRecord& stored, CityRecord* values);

// A stored field as the editor's box shows it (NULL shows empty).
QString CityFieldText(const QVariant& value);

class CityView {
  public:
    enum class EditMode { None, Edit, AddNew };

    explicit CityView(const SqliteConnection& conn) : conn_(conn) {}

    // The query the view shows from the next Requery on.
    void SetSource(CityViewKind kind, const QString& parameter = QString());
    CityViewKind Kind() const { return kind_; }

    // Reads the view's records anew; the first becomes current. Abandons a
    // change or a new record not yet saved. On a failure the view is empty.
    QSqlError Requery();

    // Empties the view without reading (a database that cannot be read).
    void Clear();

    int RecordCount() const { return static_cast<int>(records_.size()); }
    // The current record's index from 0; -1 when there is none.
    int AbsolutePosition() const { return current_; }
    const CityRecord* Current() const;
    const std::vector<CityRecord>& Records() const { return records_; }

    void MoveFirst();
    void MoveLast();
    void MoveNext();
    void MovePrevious();

    // Makes current the first record, in the view's order, whose City
    // equals text (letter case ignored); false, and the current record left
    // as it was, when none does.
    bool CitySearch(const QString& text);

    // Starts changing the current record (false when there is none) or a
    // new one; Update writes the boxes' texts into it, CancelUpdate drops it.
    bool Edit();
    void AddNew();
    EditMode Mode() const { return mode_; }
    // Returns a message when a text does not fit its field or the database
    // refuses the write; the change stays open then. shown: what the boxes
    // showed of the record being changed, whose unchanged fields keep their
    // stored values (CityValuesFromEdit); without it every text is stored.
    QString Update(const CityFieldTexts& texts, const CityFieldTexts* shown = nullptr);
    void CancelUpdate() { mode_ = EditMode::None; }
    // Deletes the current record; a message when the database refuses.
    QString Delete();

  private:
    const SqliteConnection& conn_;
    CityViewKind kind_ = CityViewKind::AllCities;
    QString parameter_;
    std::vector<CityRecord> records_;
    int current_ = -1;
    EditMode mode_ = EditMode::None;
    CityRecord edited_;  // the record being changed, as it was read
};

}  // namespace core
