#pragma once
// frmTable2, "Tarnwick DataBase Table View": the record window's current
// rows in a grid, one row per day and one column per field in table1's field
// order, nine of them shown. A double click picks a day for the record
// window. The computed columns are read-only; a log field changed in a cell
// is saved to its row of table1 by DBID, as the record window saves it.

#include <QAbstractTableModel>
#include <QDialog>
#include <QSqlRecord>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "astronomy/engine_state.h"
#include "core/calendar_state.h"
#include "core/message_box.h"
#include "fishing_db/record_set.h"

class QAction;
class QTableView;

namespace ui {
class DataControlBar;
}

namespace fishing_db {

// A shown column: its position in table1's field list, caption and width.
struct GridColumn {
    int position;
    const char* caption;
    int widthTwips;
};
extern const std::array<GridColumn, 9> kGridColumns;

// The shown column at a position, or null for a hidden one.
const GridColumn* ShownGridColumn(int position);
// Only the four log fields take changes.
bool GridColumnEditable(int position);
// A stored value as the grid shows it: dates with two-digit day and month
// and the four-digit year in the system's short-date order and separator
// (loc's MonthFirst and DateSep: "02/01/2027" month first, "01.02.2027" day
// first with "."), the clock fields on the 12-hour clock, every other value
// as stored.
QString GridCellText(int position, const QVariant& value, const astro::LocationState& loc);

// The rows of a record set as a table of table1's columns.
class GridModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    // Saves a changed log field of the row with the given DBID; returns the
    // row as stored afterwards, or nothing when the save failed.
    using SaveLog =
        std::function<std::optional<QSqlRecord>(qint64 dbid, int position, const QVariant& value)>;

    // loc gives the date order of the Date column.
    GridModel(std::vector<QSqlRecord> rows, SaveLog save, const astro::LocationState& loc,
              QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    const QSqlRecord& Row(int row) const { return rows_[static_cast<size_t>(row)]; }

  private:
    std::vector<QSqlRecord> rows_;
    SaveLog save_;
    astro::LocationState loc_;
};

class frmTable2 : public QDialog {
    Q_OBJECT
  public:
    // Shows the rows of recordSource, the record window's current query.
    // messages: where the window's message boxes go; null for boxes of its
    // own, owned by this window.
    frmTable2(core::CalendarState& state, const QString& recordSource,
              core::MessageBoxes* messages = nullptr);
    ~frmTable2() override;

    void Form_Activate();
    // The row pick: the row's DBID for the record window, and close.
    void DBGrid1_DblClick(int row);
    void mnuExit_Click();
    void Data1_Error(const QSqlError& error);

    QTableView* DBGrid1() const { return grid_; }
    GridModel* Model() const { return model_; }
    QString Data1Caption() const;
    QAction* mnuExit() const { return mnuExit_; }

  protected:
    bool event(QEvent* e) override;

  private:
    void Data1_Reposition();
    std::optional<QSqlRecord> SaveLog(qint64 dbid, int position, const QVariant& value);

    core::CalendarState& state_;
    std::unique_ptr<core::MessageBoxes> ownMessages_;
    core::MessageBoxes* messages_;
    RecordSet data1_;
    GridModel* model_ = nullptr;
    QTableView* grid_ = nullptr;
    ui::DataControlBar* bar_ = nullptr;
    QAction* mnuExit_ = nullptr;
    bool picked_ = false;
};

}  // namespace fishing_db
