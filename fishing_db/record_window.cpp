#include "fishing_db/record_window.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "calendar_ui/moon_picture.h"
#include "calendar_ui/pictures.h"
#include "calendar_ui/platform/activation.h"
#include "calendar_ui/platform/busy_pointer.h"
#include "calendar_ui/platform/data_control_bar.h"
#include "calendar_ui/platform/picture_box.h"
#include "calendar_ui/platform/twips.h"
#include "calendar_ui/platform/widget_message_boxes.h"
#include "fishing_db/criteria_panel.h"
#include "fishing_db/criterion_pickers.h"
#include "fishing_db/selection_queries.h"
#include "fishing_db/typed_text.h"

namespace fishing_db {

namespace {

// A row of the day's figures: its box, the text of the record view it
// shows, its caption and its width in pixels (0: the column's width).
struct FigureRow {
    RecordBox box;
    std::optional<QString> RecordView::*text;
    const char* caption;
    int widthPx;
};

// The figures' column, top to bottom; the long date stands under the stored one.
const FigureRow kFigureRows[] = {
    {RecordBox::Date, &RecordView::storedDate, "Date:", 0},
    {RecordBox::DayOfYear, &RecordView::dayOfYear, "Day of Year", 50},
    {RecordBox::SunRise, &RecordView::sunRise, "SunRise:", 0},
    {RecordBox::SunSet, &RecordView::sunSet, "SunSet:", 0},
    {RecordBox::DaylightHours, &RecordView::daylight, "Day Light Hrs:", 0},
    {RecordBox::CivilTwilight, &RecordView::civilTwilight, "CivilTwilight:", 0},
    {RecordBox::NauticalTwilight, &RecordView::nauticalTwilight, "NauticalTwilight:", 0},
    {RecordBox::AstronomicalTwilight, &RecordView::astronomicalTwilight,
     "AstronomicalTwilight:", 0},
    {RecordBox::MoonRise, &RecordView::moonRise, "MoonRise:", 0},
    {RecordBox::MoonSet, &RecordView::moonSet, "MoonSet:", 0},
    {RecordBox::Major1, &RecordView::major1, "Major1:", 0},
    {RecordBox::Major2, &RecordView::major2, "Major2:", 0},
    {RecordBox::Minor1, &RecordView::minor1, "Minor1:", 0},
    {RecordBox::Minor2, &RecordView::minor2, "Minor2:", 0},
};
constexpr int kFigureBoxMinWidthPx = 140;
constexpr int kLabelIndentPx = 1;

// The boxes beside the Moon, whose captions stand with the Moon's rows.
const FigureRow kRatingBox = {RecordBox::Rating, &RecordView::rating, nullptr, 40};
const FigureRow kMoonAgeBox = {RecordBox::MoonAge, &RecordView::moonAge, nullptr, 40};

// The boxes by the numbers of their control arrays.
constexpr std::pair<int, RecordBox> kTxtFields[] = {
    {1, RecordBox::Date},
    {4, RecordBox::CivilTwilight},
    {5, RecordBox::NauticalTwilight},
    {6, RecordBox::AstronomicalTwilight},
    {7, RecordBox::MoonRise},
    {8, RecordBox::MoonSet},
    {11, RecordBox::Minor1},
    {12, RecordBox::Minor2},
    {14, RecordBox::Rating},
    {15, RecordBox::MoonAge},
    {17, RecordBox::TotalTaken},
    {18, RecordBox::TakenWith},
};
constexpr RecordBox kFakeTextBoxes[] = {RecordBox::Major1, RecordBox::Major2, RecordBox::SunRise,
                                        RecordBox::SunSet};

// The fish pictures by rating 1..4.
constexpr const char* kFishNames[] = {"QuarterFish", "HalfFish", "ThreeQuarterfish", "WholeFish"};

struct Command {
    const char* text;
    const char* tip;
    void (frmTable1::*run)();
};
// The menu bar's two commands before the Months and Days menus.
const Command kExitCommand = {"Close", "", &frmTable1::mnuExit_Click};
const Command kTableViewCommand = {"Table View", "", &frmTable1::mnutableview_Click};
const Command kSelectCommand = {"Select Data Where", " Select Data From Conditions of CheckBoxes ",
                                &frmTable1::cmdSelect_Click};
// The buttons under the navigation bar, by RecordButton.
const Command kButtons[kRecordButtonCount] = {
    {"Edit", " Click To Edit Record ", &frmTable1::cmdEdit_Click},
    {"&Update", " Click To Update Record ", &frmTable1::cmdUpdate_Click},
    {"Report", " Display Report for Current Records ", &frmTable1::Command4_Click},
    {"All Records", " Display ALL Records in Database ", &frmTable1::Command1_Click},
};

// The Months menu: every month's name in full. The criteria's month list
// takes ui::MonthNames, whose February is spelt otherwise.
constexpr const char* kMonthsMenu[] = {"January",   "February", "March",    "April",
                                       "May",       "June",     "July",     "August",
                                       "September", "October",  "November", "December"};
static_assert(std::size(kMonthsMenu) == 12);

// The navigation bar's arrows and the moves they make.
struct Move {
    void (ui::DataControlBar::*arrow)();
    bool (RecordSet::*move)();
};
constexpr Move kMoves[] = {
    {&ui::DataControlBar::MoveFirst, &RecordSet::MoveFirst},
    {&ui::DataControlBar::MovePrevious, &RecordSet::MovePrevious},
    {&ui::DataControlBar::MoveNext, &RecordSet::MoveNext},
    {&ui::DataControlBar::MoveLast, &RecordSet::MoveLast},
};

constexpr int kWindowHeightTwips = 6680;
constexpr int kWindowMinWidthPx = 760;
constexpr int kMoonPictureWidthTwips = 1628;
constexpr int kMoonPictureHeightTwips = 1455;

// Without a value the box keeps its present text, which is how an item missing from a row leaves
// the previous display standing.
void SetIf(QLineEdit* box, const std::optional<QString>& text) {
    if (text) box->setText(*text);
}

}  // namespace

frmTable1::frmTable1(core::CalendarState& state, ui::MainWindowLink& link,
                     core::MessageBoxes* messages)
    : QDialog(nullptr),
      state_(state),
      link_(link),
      givenMessages_(messages),
      ownMessages_(messages ? nullptr : std::make_unique<ui::WidgetMessageBoxes>(this)),
      messages_(messages ? messages : ownMessages_.get()),
      data1_(QStringLiteral("frmTable1 Data1 %1").arg(reinterpret_cast<quintptr>(this))) {
    setWindowTitle(QStringLiteral("Tarnwick DataBase"));
    // Qt layouts, not twip tables: no part has a fixed place, and each row takes its texts' room.
    auto* outer = new QVBoxLayout(this);
    BuildMenus();
    outer->setMenuBar(menuBar_);
    auto* body = new QHBoxLayout;
    outer->addLayout(body);
    body->addLayout(BuildFigures());
    body->addLayout(BuildMoonAndLog());
    body->addLayout(BuildSelection(), 1);
    BuildNavigation(outer);
    Form_Load();
    // Back from the grid view or the report, not from a message box.
    new ui::ActivationWatcher(this, [this] { Form_Activate(); });
}

// The child widgets are deleted by the Qt base class, after data1_ and the other members are
// already gone; code run by a dying child must not use those members.
frmTable1::~frmTable1() = default;

void frmTable1::BuildMenus() {
    menuBar_ = new QMenuBar(this);
    auto command = [this](const Command& c) {
        QAction* a = menuBar_->addAction(QLatin1String(c.text));
        connect(a, &QAction::triggered, this, c.run);
        return a;
    };
    mnuExit_ = command(kExitCommand);
    mnutableview_ = command(kTableViewCommand);
    mnuMonths_ = menuBar_->addMenu(QStringLiteral("Months"));
    for (int k = 0; k < static_cast<int>(std::size(kMonthsMenu)); ++k) {
        QAction* a = mnuMonths_->addAction(QLatin1String(kMonthsMenu[k]));
        connect(a, &QAction::triggered, this, [this, k] { mnuMonths_Click(k); });
    }
    mnuYears_ = menuBar_->addMenu(QStringLiteral("Days"));
    for (int k = 0; k < static_cast<int>(kDaysQueries.size()); ++k) {
        QAction* a =
            mnuYears_->addAction(QLatin1String(kDaysQueries[static_cast<size_t>(k)].caption));
        connect(a, &QAction::triggered, this, [this, k] { mnuYears_Click(k); });
    }
}

QLineEdit* frmTable1::MakeBox(RecordBox box, int widthPx) {
    auto* b = new QLineEdit(this);
    b->setEnabled(false);
    if (widthPx > 0) b->setFixedWidth(widthPx);
    boxes_[static_cast<size_t>(box)] = b;
    return b;
}

QLabel* frmTable1::MakeLabel(const char* text) {
    auto* label = new QLabel(QLatin1String(text), this);
    // The text starts a pixel in from the label's edge, where the label stops
    // drawing: a first "T" reaches a little left of where its text starts.
    label->setIndent(kLabelIndentPx);
    return label;
}

QLayout* frmTable1::BuildFigures() {
    // The day's figures: each caption left of its disabled box.
    auto* figures = new QGridLayout;
    int row = 0;
    for (const FigureRow& f : kFigureRows) {
        QLineEdit* box = MakeBox(f.box, f.widthPx);
        figures->addWidget(MakeLabel(f.caption), row, 0);
        figures->addWidget(box, row, 1);
        ++row;
        if (f.box == RecordBox::Date) {
            label3_ = MakeLabel("");
            figures->addWidget(label3_, row, 0, 1, 2);
            ++row;
        }
    }
    figures->setRowStretch(row, 1);
    figures->setColumnMinimumWidth(1, kFigureBoxMinWidthPx);
    return figures;
}

QLayout* frmTable1::BuildMoonAndLog() {
    auto* moonColumn = new QVBoxLayout;
    picM_ = new ui::PictureBox(this, true);
    picM_->Place(ui::TwipsRect(0, 0, kMoonPictureWidthTwips, kMoonPictureHeightTwips));
    picM_->setFixedSize(picM_->size());
    picM_->Surface().SetFont(font());
    // The day's rating beside the Moon: its number and, right of it, its
    // fish, in a place of the picture's size that stays when no fish shows,
    // away from the captions of the other figures.
    auto* moonRow = new QHBoxLayout;
    moonRow->addWidget(picM_);
    auto* ratingRow = new QHBoxLayout;
    ratingRow->addWidget(MakeBox(kRatingBox.box, kRatingBox.widthPx));
    auto* fishPlace = new QWidget(this);
    fishPlace->setFixedSize(ui::kRatingPictureWidth, ui::kRatingPictureHeight);
    for (int r = 1; r <= 4; ++r) {
        auto* fish = new QLabel(fishPlace);
        fish->setObjectName(QLatin1String(kFishNames[r - 1]));
        fish->setPixmap(QPixmap::fromImage(ui::RatingPicture(r)));
        fish->setGeometry(fishPlace->rect());
        fish->setVisible(false);
        fish_[static_cast<size_t>(r - 1)] = fish;
    }
    ratingRow->addWidget(fishPlace);
    moonRow->addLayout(ratingRow);
    moonRow->addStretch(1);
    moonColumn->addLayout(moonRow);
    auto* waxingRow = new QHBoxLayout;
    waxingRow->addWidget(MakeLabel("Waxing:"));
    label7_ = MakeLabel("");
    waxingRow->addWidget(label7_, 1);
    moonColumn->addLayout(waxingRow);
    // The perigee line keeps its room when hidden, so the boxes under it
    // stay where they are from day to day.
    label8_ = MakeLabel("");
    label8_->setMinimumHeight(label8_->fontMetrics().height());
    QSizePolicy keepRoom = label8_->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    label8_->setSizePolicy(keepRoom);
    label8_->setVisible(false);
    moonColumn->addWidget(label8_);
    auto* ageRow = new QHBoxLayout;
    ageRow->addWidget(MakeLabel("MoonAge:"));
    ageRow->addWidget(MakeLabel("Moon's Age "));
    ageRow->addWidget(MakeBox(kMoonAgeBox.box, kMoonAgeBox.widthPx));
    ageRow->addStretch(1);
    moonColumn->addLayout(ageRow);

    // The fishing log: Total Taken from its list, Taken With and Peak Time
    // typed (the hour also from its list), the notes on several lines.
    QLineEdit* totalTaken = MakeBox(RecordBox::TotalTaken, 0);
    totalTaken->setReadOnly(true);
    combo4_ = new QComboBox(this);
    combo4_->addItems(NumberEntries());
    combo4_->setCurrentIndex(-1);
    combo4_->setPlaceholderText(QStringLiteral("Select"));
    connect(combo4_, &QComboBox::activated, this,
            [this, totalTaken](int i) { totalTaken->setText(combo4_->itemText(i)); });
    QLineEdit* takenWith = MakeBox(RecordBox::TakenWith, 0);
    // Not the box's own length, which counts UTF-16 units and cuts a stored
    // text as it is shown: only what the user types is held to the length.
    LimitTypedLength(takenWith, kTakenWithLength);
    peakTimeCombo_ = new QComboBox(this);
    peakTimeCombo_->setEditable(true);
    // A typed time is the day's entry, not one more hour of the list.
    peakTimeCombo_->setInsertPolicy(QComboBox::NoInsert);
    text7_ = new QPlainTextEdit(this);
    text7_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    const std::pair<const char*, QWidget*> logRows[] = {
        {"Total Taken:", totalTaken},
        {"Taken With:", takenWith},
        {"Peak Time:", peakTimeCombo_},
        {"Notes:", text7_},
    };
    auto* log = new QGridLayout;
    for (int row = 0; row < static_cast<int>(std::size(logRows)); ++row) {
        const auto& [caption, control] = logRows[row];
        // The notes' caption stands by their first line.
        const Qt::Alignment align = control == text7_ ? Qt::AlignTop : Qt::Alignment();
        log->addWidget(MakeLabel(caption), row, 0, align);
        // Combo4 stands beside the Total Taken box.
        const int span = control == totalTaken ? 1 : 2;
        log->addWidget(control, row, 1, 1, span);
    }
    log->addWidget(combo4_, 0, 2);
    moonColumn->addLayout(log);
    return moonColumn;
}

QLayout* frmTable1::BuildSelection() {
    // The criteria, the sort choice and its label.
    auto* selection = new QVBoxLayout;
    criteriaPanel_ = new SelectionCriteriaPanel(this);
    selection->addWidget(criteriaPanel_, 1);
    cmdSelect_ = new QPushButton(QLatin1String(kSelectCommand.text), this);
    cmdSelect_->setToolTip(QLatin1String(kSelectCommand.tip));
    cmdSelect_->setAutoDefault(false);
    connect(cmdSelect_, &QPushButton::clicked, this, kSelectCommand.run);
    selection->addWidget(cmdSelect_);
    sortByCombo_ = new QComboBox(this);
    sortByCombo_->setEditable(true);
    sortByCombo_->setInsertPolicy(QComboBox::NoInsert);
    connect(sortByCombo_, &QComboBox::activated, this, [this] { SortByCombo_Click(); });
    selection->addWidget(sortByCombo_);
    label9_ = MakeLabel("");
    selection->addWidget(label9_);
    return selection;
}

void frmTable1::BuildNavigation(QBoxLayout* outer) {
    // The data control, then the buttons and the progress bar.
    data1Bar_ = new ui::DataControlBar(this);
    outer->addWidget(data1Bar_);
    for (const Move& m : kMoves)
        connect(data1Bar_, m.arrow, this, [this, move = m.move] { Navigate(move); });
    auto* buttons = new QHBoxLayout;
    outer->addLayout(buttons);
    for (size_t i = 0; i < buttons_.size(); ++i) {
        const Command& c = kButtons[i];
        auto* b = new QPushButton(QLatin1String(c.text), this);
        b->setToolTip(QLatin1String(c.tip));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, c.run);
        buttons->addWidget(b);
        buttons_[i] = b;
    }
    progressBar1_ = new QProgressBar(this);
    progressBar1_->setVisible(false);
    buttons->addWidget(progressBar1_, 1);
}

void frmTable1::Form_Load() {
    data1_.SetDatabaseName(state_.db.DbPath);
    SortOrder = 0;
    label9_->setText(QLatin1String(SortChoiceFor(SortOrder).label));

    const int height = ui::TwipsToPixels(kWindowHeightTwips);
    resize(qMax(sizeHint().width(), kWindowMinWidthPx), qMax(height, sizeHint().height()));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect s = screen->availableGeometry();
        move(s.left() + s.width() / 2 - width() / 2, s.top() + s.height() / 2 - this->height() / 2);
    }
    needLoad_ = true;

    peakTimeCombo_->addItems(TimeEntries());
    peakTimeCombo_->setCurrentIndex(-1);

    EnableControl(cmdEdit());
    for (QWidget* w : EditModeControls())
        DisableControl(w);

    for (const SortChoice& c : kSortChoices)
        sortByCombo_->addItem(QLatin1String(c.entry));
    sortByCombo_->setCurrentIndex(-1);
    sortByCombo_->setEditText(QLatin1String(kSortPrompt));
    data1Bar_->SetCaption(QStringLiteral("Data1"));
}

QLineEdit* frmTable1::txtFields(int index) const {
    for (const auto& [number, box] : kTxtFields) {
        if (number == index) return Box(box);
    }
    return nullptr;
}

QLineEdit* frmTable1::FakeTextBox(int index) const {
    if (index < 0 || index >= static_cast<int>(std::size(kFakeTextBoxes))) return nullptr;
    return Box(kFakeTextBoxes[index]);
}

ReportProgress frmTable1::ReportProgressBar() const {
    QProgressBar* bar = progressBar1_;
    return [bar](int lines, int rowCount) {
        bar->setRange(0, rowCount);
        bar->setValue(lines);
        bar->setVisible(lines < rowCount);
    };
}

QWidget* frmTable1::Data1Bar() const {
    return data1Bar_;
}

QString frmTable1::Data1Caption() const {
    return data1Bar_->Caption();
}

// A null control is ignored.
void frmTable1::SetControl(QWidget* control, bool enabled) {
    if (control) control->setEnabled(enabled);
}

void frmTable1::SetControl(QAction* control, bool enabled) {
    if (control) control->setEnabled(enabled);
}

void frmTable1::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // The first binding must not wait for an activation the window system
    // may not send (another window may keep the focus).
    Form_Activate();
}

// Runs on show, on activation and after the grid view or the report closes, so it must bear being
// called repeatedly. The flags decide what each call still has to do.
void frmTable1::Form_Activate() {
    if (closing_) return;
    if (needLoad_) {
        // Cleared before the query, so an activation that arrives during ShowRecords() does not
        // load a second time.
        needLoad_ = false;
        data1_.SetDatabaseName(state_.db.DbPath);
        ShowRecords(QLatin1String(kTable1ByDate));
    }
    // A picked row is looked up by its DBID. With row 12 showing and 40 selected, the user is
    // asked about unsaved text first, then the record set moves and the row is shown. If 12 is
    // selected, nothing happens, so coming back neither asks nor redraws. No current row counts as
    // being elsewhere.
    if (state_.db.JumpToSelected) {
        const QVariant current = data1_.Field(QStringLiteral("DBID"));
        const bool elsewhere = current.isNull() || current.toLongLong() != state_.db.SelectedDBID;
        if (elsewhere && ConfirmLeaveRecord() && data1_.FindFirstDbid(state_.db.SelectedDBID))
            Data1_Reposition();
    }
    // Lines up the left edge with the main window and leaves the height on screen as it is.
    move(link_.MainGeometry().left(), y());
}

bool frmTable1::ShowRecords(const QString& recordSource) {
    QSqlError error;
    {
        ui::BusyPointer busy;
        data1_.SetRecordSource(recordSource);
        error = data1_.Refresh();
        if (data1_.RecordCount() > 0) {
            data1_.MoveLast();
            data1_.MoveFirst();
        }
        Data1_Reposition();
    }
    if (error.isValid()) Data1_Error(error);
    return !error.isValid();
}

// Moving while editing would put another row's log over the typed text, so the call is dropped.
// The move's result is not used: whatever row is current afterwards is shown.
void frmTable1::Navigate(bool (RecordSet::*move)()) {
    if (editing_) return;
    ui::BusyPointer busy;
    (data1_.*move)();
    Data1_Reposition();
}

void frmTable1::Data1_Reposition() {
    data1Bar_->SetCaption(RecordCaption(data1_.AbsolutePosition(), data1_.RecordCount()));
    const QSqlRecord* row = data1_.Current();
    // A view without rows has no record to write a log into.
    if (!editing_) row ? EnableControl(cmdEdit()) : DisableControl(cmdEdit());
    if (!row) return;
    ApplyView(RecordViewOf(*row, state_.location));
}

void frmTable1::ApplyView(const RecordView& v) {
    for (const FigureRow& f : kFigureRows)
        SetIf(Box(f.box), v.*f.text);
    for (const FigureRow* f : {&kRatingBox, &kMoonAgeBox})
        SetIf(Box(f->box), v.*(f->text));
    if (v.perigeeVisible) label8_->setVisible(*v.perigeeVisible);
    if (v.perigeeCaption) label8_->setText(*v.perigeeCaption);
    if (v.longDate) label3_->setText(*v.longDate);
    for (int r = 1; r <= 4; ++r)
        Fish(r)->setVisible(v.fish == r);
    if (v.waxing) lastWaxing_ = *v.waxing;
    if (v.waxingText) label7_->setText(*v.waxingText);
    if (v.illumPercent) DrawMoon(lastWaxing_, *v.illumPercent);

    Box(RecordBox::TotalTaken)->setText(v.totalTaken);
    Box(RecordBox::TakenWith)->setText(v.takenWith);
    peakTimeCombo_->setCurrentIndex(-1);
    peakTimeCombo_->setEditText(v.peakTime);
    text7_->setPlainText(v.notes);
    // As the boxes show the log (the notes box, for one, turns CR LF into
    // LF): a box that still shows this at Update was not changed.
    shownLog_ = CurrentLogBoxTexts();
}

// Hemisphere and colour are read from the shared state at each drawing, so a changed setting
// appears with the next picture drawn.
void frmTable1::DrawMoon(int waxing, int percent) {
    ui::MoonPictureFigures f;
    f.MoonWaxing = waxing;
    f.SouthernHemisphere = state_.location.SouthernHemisphere;
    // The record window's picture is never turned.
    const ui::MoonPictureTarget target{&picM_->Surface(), nullptr};
    ui::DrawMoonPhase(target, f, percent, static_cast<uint32_t>(state_.settings.MoonColor));
    picM_->Refresh();
}

void frmTable1::Data1_Error(const QSqlError& error) {
    Messages().Show(QStringLiteral("Data error event hit err:") + error.text(), QString(),
                    core::MessageButtons::kOk, core::MessageIcon::kWarning);
}

std::vector<QWidget*> frmTable1::EditModeControls() const {
    return {
        cmdUpdate(), Box(RecordBox::TotalTaken), Box(RecordBox::TakenWith), combo4_, peakTimeCombo_,
        text7_};
}

void frmTable1::SetLogEditing(bool on) {
    editing_ = on;
    // In edit mode only the log takes input; no navigation, no All Records,
    // no Close and no Table View until Update.
    for (QWidget* w : EditModeControls())
        on ? EnableControl(w) : DisableControl(w);
    for (QWidget* w : std::initializer_list<QWidget*>{data1Bar_, cmdEdit(), Command1()})
        on ? DisableControl(w) : EnableControl(w);
    for (QAction* a : {mnuExit_, mnutableview_})
        on ? DisableControl(a) : EnableControl(a);
}

void frmTable1::cmdEdit_Click() {
    // A query without rows leaves nothing to write the log into.
    if (!data1_.Current()) return;
    // Only switches the mode; the row is not written until cmdUpdate_Click().
    SetLogEditing(true);
}

frmTable1::LogBoxTexts frmTable1::CurrentLogBoxTexts() const {
    return {Box(RecordBox::TotalTaken)->text(), Box(RecordBox::TakenWith)->text(),
            peakTimeCombo_->currentText(), text7_->toPlainText()};
}

LogEntry frmTable1::TypedLog() const {
    // Only what the user changed is written: a field left alone keeps the
    // row's value exactly, also one that the boxes cannot show as stored.
    const LogBoxTexts now = CurrentLogBoxTexts();
    auto changed = [](const QString& text, const QString& shown) {
        return text == shown ? std::nullopt : std::optional<QString>(text);
    };
    LogEntry e;
    e.TotalTaken = changed(now.TotalTaken, shownLog_.TotalTaken);
    e.TakenWith = changed(now.TakenWith, shownLog_.TakenWith);
    e.PeakTime = changed(now.PeakTime, shownLog_.PeakTime);
    e.Notes = changed(now.Notes, shownLog_.Notes);
    return e;
}

// Returns nothing; a caller learns the outcome from editing_, which is still true after a failed
// write.
void frmTable1::cmdUpdate_Click() {
    if (!editing_) return;
    QSqlError error;
    {
        ui::BusyPointer busy;
        error = data1_.UpdateLog(TypedLog());
    }
    if (error.isValid()) {
        // The typed text stays in the boxes, still in edit mode, so that the
        // user can try again or copy it.
        Data1_Error(error);
        return;
    }
    // Edit mode ends only after a successful write; the row is then shown again from the record
    // set.
    SetLogEditing(false);
    Data1_Reposition();
}

bool frmTable1::ConfirmLeaveRecord() {
    if (!editing_) return true;
    const core::MessageAnswer a =
        Messages().Show(QStringLiteral("Save the changes to this record?"), QString(),
                        core::MessageButtons::kYesNoCancel, core::MessageIcon::kQuestion);
    if (a == core::MessageAnswer::kYes) {
        cmdUpdate_Click();
        return !editing_;
    }
    if (a == core::MessageAnswer::kNo) {
        // Dropped at the user's word: the boxes show the row as stored again.
        SetLogEditing(false);
        Data1_Reposition();
        return true;
    }
    // Cancel, Escape or the box closed: the typed text stays, still in edit
    // mode, and the command that asked does not run.
    return false;
}

void frmTable1::mnuExit_Click() {
    // Goes through closeEvent(), so this way out shares its checks.
    close();
}

// For a visible dialog QDialog::closeEvent() calls reject(). With closing_ already set, reject()
// does not ask a second time, but it does call data1_.Close() again, so Close() has to accept a
// repeated call.
void frmTable1::closeEvent(QCloseEvent* e) {
    if (!ConfirmLeaveRecord()) {
        e->ignore();
        return;
    }
    // Set before the record set is closed, so that an activation during closing returns at once
    // from Form_Activate(). Nothing in this class sets it back, so a closed window does not load
    // again.
    closing_ = true;
    data1_.Close();
    QDialog::closeEvent(e);
}

void frmTable1::reject() {
    // Escape and the close box end here: the same way out as Close.
    if (!closing_ && !ConfirmLeaveRecord()) return;
    closing_ = true;
    data1_.Close();
    QDialog::reject();
}

}  // namespace fishing_db
