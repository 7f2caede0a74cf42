/*
 * Shows the rows of a record source as a grid, saves edits made in its cells, and hands back the
 * day picked by a double click. The window reads the rows once through its own RecordSet and gives
 * copies to the model, which formats them when the view asks. An edit goes from the model's
 * setData through a callback to SaveLog and the record set, and the stored row comes back to
 * replace the model's copy. A pick leaves through the shared calendar state, as SelectedDBID and
 * JumpToSelected.
 */
#include "fishing_db/grid_view.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QMenuBar>
#include <QScreen>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "calendar_ui/platform/busy_pointer.h"
#include "calendar_ui/platform/data_control_bar.h"
#include "calendar_ui/platform/twips.h"
#include "calendar_ui/platform/widget_message_boxes.h"
#include "fishing_db/database_report.h"
#include "fishing_db/typed_text.h"
#include "fishing_db/year_database.h"

namespace fishing_db {

// Positions index kYearColumns, not this array: the step from 7 to 11 leaves 8 to 10 hidden, and 0
// is hidden too. The first entry is also where the current cell starts, so it must name a shown
// column.
const std::array<GridColumn, 9> kGridColumns = {{
    {1, "Date", 1150},
    {2, " % ", 400},
    {3, "Rate", 450},
    {4, "Age", 400},
    {5, "Wax", 450},
    {6, "Major 1 ", 1200},
    {7, "Major 2 ", 1200},
    {11, "SunRise ", 1300},
    {12, "SunSet  ", 1300},
}};

namespace {

// The nine columns add up to 7850 twips. With the left margin of 60, a width of 8535 leaves 625
// for the row headers and the scroll bar.
constexpr int kClientWidthTwips = 8535;
// The top margin of 60, the grid's 3795 and the gap of 105 make 3960, which leaves 345 for the
// data control bar. The menu bar is not in this sum, so the constructor takes the layout's size
// hint when that is higher.
constexpr int kClientHeightTwips = 4305;
constexpr int kGridHeightTwips = 3795;

// The position must already lie within 0 to kYearColumnCount - 1; it is not checked here.
const char* FieldAt(int position) {
    return kYearColumns[static_cast<size_t>(position)].name;
}

// The range test runs before FieldAt, so a position such as -1 gives false instead of reading
// outside the table. The rules below go by field name and so do not depend on the field order.
bool IsField(int position, const char* name) {
    return position >= 0 && position < kYearColumnCount &&
           QLatin1String(FieldAt(position)).compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

bool IsClockField(int position) {
    return IsField(position, "Major1") || IsField(position, "Major2") ||
           IsField(position, "SunRise") || IsField(position, "SunSet");
}

QString LogText(const QVariant& v) {
    return v.isNull() ? QString() : v.toString();
}

}  // namespace

// The pointer refers to the static table and stays valid; callers use null as the sign to hide a
// column.
const GridColumn* ShownGridColumn(int position) {
    for (const GridColumn& c : kGridColumns) {
        if (c.position == position) return &c;
    }
    return nullptr;
}

bool GridColumnEditable(int position) {
    return IsField(position, "TotalTaken") || IsField(position, "TakenWith") ||
           IsField(position, "PeakTime") || IsField(position, "Notes");
}

// With MonthFirst and "/", 5 March 2027 gives "03/05/2027"; day first with "." gives "05.03.2027".
// A date or time that cannot be read falls through to the last line and appears as stored, not as
// a blank cell.
QString GridCellText(int position, const QVariant& value, const astro::LocationState& loc) {
    if (value.isNull() || !value.isValid()) return QString();
    if (IsField(position, "JulianDate")) {
        const QDate d = StoredDate(value);
        if (d.isValid()) {
            const QChar sep = QLatin1Char(loc.DateSep);
            const QString day = QStringLiteral("%1").arg(d.day(), 2, 10, QLatin1Char('0'));
            const QString month = QStringLiteral("%1").arg(d.month(), 2, 10, QLatin1Char('0'));
            const QString year = QStringLiteral("%1").arg(d.year(), 4, 10, QLatin1Char('0'));
            return loc.MonthFirst ? month + sep + day + sep + year : day + sep + month + sep + year;
        }
    }
    if (IsClockField(position)) {
        const QTime t = StoredTime(value);
        if (t.isValid()) return TwelveHourText(t);
    }
    return value.toString();
}

// loc is copied into the model, so a later change of the location does not alter the date order of
// a grid already open.
GridModel::GridModel(std::vector<QSqlRecord> rows, SaveLog save, const astro::LocationState& loc,
                     QObject* parent)
    : QAbstractTableModel(parent), rows_(std::move(rows)), save_(std::move(save)), loc_(loc) {}

int GridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kYearColumnCount;
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return QVariant();
    // The value is fetched by field name, so the query may return its fields in another order than
    // table1's.
    const QVariant v = Row(index.row()).value(QLatin1String(FieldAt(index.column())));
    if (role == Qt::DisplayRole) return GridCellText(index.column(), v, loc_);
    // The editor starts from the stored text, not from the formatted display text.
    if (role == Qt::EditRole) return LogText(v);
    return QVariant();
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return QVariant();
    if (orientation == Qt::Vertical) return QVariant();
    if (section < 0 || section >= kYearColumnCount) return QVariant();
    if (const GridColumn* c = ShownGridColumn(section)) return QLatin1String(c->caption);
    return QLatin1String(FieldAt(section));
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid() && GridColumnEditable(index.column())) f |= Qt::ItemIsEditable;
    return f;
}

// The model's row changes only after the save has succeeded. Any refusal returns false and leaves
// the old record in place: a read-only column, an empty callback, a row without DBID or a failed
// save.
bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole || !GridColumnEditable(index.column()) || !save_) {
        return false;
    }
    const QVariant dbid = Row(index.row()).value(QStringLiteral("DBID"));
    if (dbid.isNull()) return false;
    const std::optional<QSqlRecord> saved = save_(dbid.toLongLong(), index.column(), value);
    if (!saved) return false;
    rows_[static_cast<size_t>(index.row())] = *saved;
    // The whole record was replaced, so every cell of the row is announced as changed, not just
    // the edited one.
    emit dataChanged(this->index(index.row(), 0), this->index(index.row(), kYearColumnCount - 1));
    return true;
}

// ownMessages_ is declared before messages_ in the class and so is built first, which lets
// messages_ point to it. The window's address in the connection name keeps the names of two
// windows open at once apart.
frmTable2::frmTable2(core::CalendarState& state, const QString& recordSource,
                     core::MessageBoxes* messages)
    : QDialog(nullptr),
      state_(state),
      ownMessages_(messages ? nullptr : std::make_unique<ui::WidgetMessageBoxes>(this)),
      messages_(messages ? messages : ownMessages_.get()),
      data1_(QStringLiteral("frmTable2 Data1 %1").arg(reinterpret_cast<quintptr>(this))) {
    setWindowTitle(QStringLiteral("Tarnwick DataBase Table View"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(ui::TwipsToPixels(60), ui::TwipsToPixels(60), 0, 0);
    outer->setSpacing(ui::TwipsToPixels(105));
    auto* menus = new QMenuBar(this);
    outer->setMenuBar(menus);
    mnuExit_ = menus->addAction(QStringLiteral("Exit"));
    connect(mnuExit_, &QAction::triggered, this, &frmTable2::mnuExit_Click);

    grid_ = new QTableView(this);
    grid_->setSelectionBehavior(QAbstractItemView::SelectItems);
    // A double click is left out of the edit triggers because it picks the row.
    grid_->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed |
                           QAbstractItemView::SelectedClicked);
    grid_->setFixedHeight(ui::TwipsToPixels(kGridHeightTwips));
    outer->addWidget(grid_, 1);
    connect(grid_, &QTableView::doubleClicked, this,
            [this](const QModelIndex& i) { DBGrid1_DblClick(i.row()); });

    // The data control: arrows that move the grid's current row around the
    // caption "Record: n".
    bar_ = new ui::DataControlBar(this);
    bar_->SetCaption(QStringLiteral("Data1"));
    outer->addWidget(bar_);
    // The slots read model_ when a button is pressed, so they can be connected here although the
    // model is made further down.
    auto onMove = [this](auto signal, auto move) {
        connect(bar_, signal, this, [this, move] {
            const int count = model_->rowCount();
            if (count == 0) return;
            // Without a current cell the row is -1: previous gives -2 and next gives 0, and the
            // clamp turns both into row 0. On the last row, next stays there.
            const int row = std::clamp(move(grid_->currentIndex().row(), count), 0, count - 1);
            // A missing current column (-1) or the hidden column 0 becomes the first shown column.
            const int column = qMax(grid_->currentIndex().column(), kGridColumns[0].position);
            grid_->setCurrentIndex(model_->index(row, column));
        });
    };
    onMove(&ui::DataControlBar::MoveFirst, [](int, int) { return 0; });
    onMove(&ui::DataControlBar::MovePrevious, [](int r, int) { return r - 1; });
    onMove(&ui::DataControlBar::MoveNext, [](int r, int) { return r + 1; });
    onMove(&ui::DataControlBar::MoveLast, [](int, int count) { return count - 1; });

    // Load: the record window's database and query, so the grid shows the
    // same rows in the same order.
    std::vector<QSqlRecord> rows;
    QSqlError error;
    {
        ui::BusyPointer busy;
        data1_.SetDatabaseName(state_.db.DbPath);
        data1_.SetRecordSource(recordSource);
        error = data1_.Refresh();
        // MoveNext also returns true when it stays on the last row, so the position has to end the
        // loop. With 3 rows it runs at positions 0, 1 and 2 and stops there.
        if (data1_.MoveFirst()) {
            do {
                rows.push_back(*data1_.Current());
            } while (data1_.AbsolutePosition() < data1_.RecordCount() - 1 && data1_.MoveNext());
        }
        data1_.MoveFirst();
    }
    model_ = new GridModel(
        std::move(rows),
        [this](qint64 dbid, int position, const QVariant& value) {
            return SaveLog(dbid, position, value);
        },
        state_.location, this);
    // setModel gives the view a new selection model, so the connection below must come after it.
    grid_->setModel(model_);
    connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { Data1_Reposition(); });
    // The first row is made current after the connection, so the caption follows it. With no rows
    // nothing is selected and the call to Data1_Reposition below sets the caption.
    if (model_->rowCount() > 0) grid_->setCurrentIndex(model_->index(0, kGridColumns[0].position));

    resize(ui::TwipsToPixels(kClientWidthTwips),
           qMax(ui::TwipsToPixels(kClientHeightTwips), sizeHint().height()));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect s = screen->availableGeometry();
        move(s.left() + s.width() / 2 - width() / 2, s.top() + s.height() / 2 - height() / 2);
    }
    // The columns can be hidden and sized only now that the view has its model.
    Form_Activate();
    Data1_Reposition();
    // The error is kept until here so that the window is complete, though empty, when the message
    // appears.
    if (error.isValid()) Data1_Error(error);
}

frmTable2::~frmTable2() = default;

bool frmTable2::event(QEvent* e) {
    const bool handled = QDialog::event(e);
    if (e->type() == QEvent::WindowActivate) Form_Activate();
    return handled;
}

// Runs at construction and at each activation. It withdraws an earlier jump request, so that
// leaving without a pick asks for none, and sets the column widths again, which undoes widths the
// user has dragged.
void frmTable2::Form_Activate() {
    // An activation that the window system delivers after a pick, while the
    // window closes, must not take the pick back.
    if (!picked_) state_.db.JumpToSelected = false;
    for (int c = 0; c < kYearColumnCount; ++c) {
        const GridColumn* shown = ShownGridColumn(c);
        grid_->setColumnHidden(c, shown == nullptr);
        if (shown) grid_->setColumnWidth(c, ui::TwipsToPixels(shown->widthTwips));
    }
}

// Rows count from 0 but the caption from 1: row 0 shows "Record: 1", and no current row shows
// "Record: 0".
void frmTable2::Data1_Reposition() {
    const int row = grid_->currentIndex().row();
    bar_->SetCaption(QStringLiteral("Record: %1").arg(row < 0 ? 0 : row + 1));
}

QString frmTable2::Data1Caption() const {
    return bar_->Caption();
}

// A row outside the model or without a DBID is ignored and the window stays open.
void frmTable2::DBGrid1_DblClick(int row) {
    if (row < 0 || row >= model_->rowCount()) return;
    const QVariant dbid = model_->Row(row).value(QStringLiteral("DBID"));
    if (dbid.isNull()) return;
    state_.db.SelectedDBID = dbid.toInt();
    state_.db.JumpToSelected = true;
    // Set before accept, since an activation during closing would otherwise clear JumpToSelected
    // in Form_Activate.
    picked_ = true;
    accept();
}

void frmTable2::mnuExit_Click() {
    reject();
}

void frmTable2::Data1_Error(const QSqlError& error) {
    messages_->Show(QStringLiteral("Data error event hit err:") + error.text(), QString(),
                    core::MessageButtons::kOk, core::MessageIcon::kWarning);
}

// UpdateLog writes to the record set's current row, so the row is looked up by DBID first.
// Returning nothing makes setData keep the old cell.
std::optional<QSqlRecord> frmTable2::SaveLog(qint64 dbid, int position, const QVariant& value) {
    if (!data1_.FindFirstDbid(dbid)) return std::nullopt;
    // Only the changed cell's field is written; the others keep their values.
    LogEntry entry;
    const QString text = value.toString();
    if (IsField(position, "TotalTaken")) {
        // A number of fish or nothing; other text would store no value and
        // lose the number kept so far.
        bool ok = false;
        // Only ok matters here: " 12" passes, "12.5" and "a dozen" are refused, and blank text
        // passes and clears the number.
        text.trimmed().toInt(&ok);
        if (!ok && !text.trimmed().isEmpty()) return std::nullopt;
        entry.TotalTaken = text;
    } else if (IsField(position, "TakenWith")) {
        // Text that is too long is refused whole, not cut.
        if (CharacterCount(text) > kTakenWithLength) return std::nullopt;
        entry.TakenWith = text;
    } else if (IsField(position, "PeakTime")) {
        entry.PeakTime = text;
    } else if (IsField(position, "Notes")) {
        entry.Notes = text;
    } else {
        return std::nullopt;
    }
    QSqlError error;
    {
        ui::BusyPointer busy;
        error = data1_.UpdateLog(entry);
    }
    if (error.isValid()) {
        Data1_Error(error);
        return std::nullopt;
    }
    // FindFirstDbid has made this row current, so the pointer is not null here.
    return *data1_.Current();
}

}  // namespace fishing_db
