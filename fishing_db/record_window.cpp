#include "fishing_db/record_window.h"

#include <QAction>
#include <QApplication>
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
#include <QToolButton>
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
#include "fishing_db/typed_text.h"

namespace fishing_db {

namespace {

// The indexes of txtFields, as the window's field boxes are numbered.
constexpr int kDateField = 1;
constexpr int kCivilField = 4;
constexpr int kNauticalField = 5;
constexpr int kAstronomicalField = 6;
constexpr int kMoonRiseField = 7;
constexpr int kMoonSetField = 8;
constexpr int kMinor1Field = 11;
constexpr int kMinor2Field = 12;
constexpr int kRatingField = 14;
constexpr int kMoonAgeField = 15;
constexpr int kTotalTakenField = 17;
constexpr int kTakenWithField = 18;
constexpr int kTakenWithLength = 30;

constexpr int kWindowHeightTwips = 6680;
constexpr int kMoonPictureWidthTwips = 1628;
constexpr int kMoonPictureHeightTwips = 1455;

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
    BuildControls();
    Form_Load();
    // Back from the grid view or the report, not from a message box.
    new ui::ActivationWatcher(this, [this] { Form_Activate(); });
}

frmTable1::~frmTable1() = default;

void frmTable1::BuildControls() {
    auto* outer = new QVBoxLayout(this);
    menuBar_ = new QMenuBar(this);
    outer->setMenuBar(menuBar_);
    mnuExit_ = menuBar_->addAction(QStringLiteral("Close"));
    mnutableview_ = menuBar_->addAction(QStringLiteral("Table View"));
    mnuMonths_ = menuBar_->addMenu(QStringLiteral("Months"));
    static const char* const kMonths[] = {"January",   "February", "March",    "April",
                                          "May",       "June",     "July",     "August",
                                          "September", "October",  "November", "December"};
    for (int k = 0; k < 12; ++k) {
        QAction* a = mnuMonths_->addAction(QLatin1String(kMonths[k]));
        connect(a, &QAction::triggered, this, [this, k] { mnuMonths_Click(k); });
    }
    mnuYears_ = menuBar_->addMenu(QStringLiteral("Days"));
    static const char* const kDays[] = {"Apogee Days",
                                        "Perigee Days",
                                        "Day before/after and Perigee",
                                        "Weekends (Friday and Saturday)",
                                        "Weekends(Saturday and Sunday)",
                                        "Weekends(Friday - Sunday)",
                                        "Week Days",
                                        "Sundays",
                                        "Mondays",
                                        "Tuesdays",
                                        "Wednesdays",
                                        "Thursdays",
                                        "Fridays",
                                        "Saturdays"};
    for (int k = 0; k < 14; ++k) {
        QAction* a = mnuYears_->addAction(QLatin1String(kDays[k]));
        connect(a, &QAction::triggered, this, [this, k] { mnuYears_Click(k); });
    }
    connect(mnuExit_, &QAction::triggered, this, &frmTable1::mnuExit_Click);
    connect(mnutableview_, &QAction::triggered, this, &frmTable1::mnutableview_Click);

    auto* body = new QHBoxLayout;
    outer->addLayout(body);

    // The day's figures: captions and disabled boxes.
    auto* figures = new QGridLayout;
    body->addLayout(figures);
    auto box = [this](int width = 0) {
        auto* b = new QLineEdit(this);
        b->setEnabled(false);
        if (width > 0) b->setFixedWidth(width);
        return b;
    };
    int row = 0;
    auto add = [&](const char* caption, QWidget* w, int col = 0) {
        figures->addWidget(new QLabel(QLatin1String(caption), this), row, col);
        figures->addWidget(w, row, col + 1);
    };
    txtFields_[kDateField] = box();
    add("Date:", txtFields_[kDateField]);
    ++row;
    label3_ = new QLabel(this);
    figures->addWidget(label3_, row, 0, 1, 2);
    ++row;
    text3_ = box(50);
    add("Day of Year", text3_);
    ++row;
    fakeTextBox_[2] = box();
    add("SunRise:", fakeTextBox_[2]);
    ++row;
    fakeTextBox_[3] = box();
    add("SunSet:", fakeTextBox_[3]);
    ++row;
    text5_ = box();
    add("Day Light Hrs:", text5_);
    ++row;
    txtFields_[kCivilField] = box();
    add("CivilTwilight:", txtFields_[kCivilField]);
    ++row;
    txtFields_[kNauticalField] = box();
    add("NauticalTwilight:", txtFields_[kNauticalField]);
    ++row;
    txtFields_[kAstronomicalField] = box();
    add("AstronomicalTwilight:", txtFields_[kAstronomicalField]);
    ++row;
    txtFields_[kMoonRiseField] = box();
    add("MoonRise:", txtFields_[kMoonRiseField]);
    ++row;
    txtFields_[kMoonSetField] = box();
    add("MoonSet:", txtFields_[kMoonSetField]);
    ++row;
    fakeTextBox_[0] = box();
    add("Major1:", fakeTextBox_[0]);
    ++row;
    fakeTextBox_[1] = box();
    add("Major2:", fakeTextBox_[1]);
    ++row;
    txtFields_[kMinor1Field] = box();
    add("Minor1:", txtFields_[kMinor1Field]);
    ++row;
    txtFields_[kMinor2Field] = box();
    add("Minor2:", txtFields_[kMinor2Field]);
    ++row;

    figures->setRowStretch(row, 1);
    figures->setColumnMinimumWidth(1, 140);

    // The Moon, the rating and the log.
    auto* moonColumn = new QVBoxLayout;
    body->addLayout(moonColumn);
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
    txtFields_[kRatingField] = box(40);
    ratingRow->addWidget(txtFields_[kRatingField]);
    auto* fishPlace = new QWidget(this);
    fishPlace->setFixedSize(ui::kRatingPictureWidth, ui::kRatingPictureHeight);
    static const char* const kFishNames[] = {"QuarterFish", "HalfFish", "ThreeQuarterfish",
                                             "WholeFish"};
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
    waxingRow->addWidget(new QLabel(QStringLiteral("Waxing:"), this));
    label7_ = new QLabel(this);
    waxingRow->addWidget(label7_, 1);
    moonColumn->addLayout(waxingRow);
    // The perigee line keeps its room when hidden, so the boxes under it
    // stay where they are from day to day.
    label8_ = new QLabel(this);
    label8_->setMinimumHeight(label8_->fontMetrics().height());
    QSizePolicy keepRoom = label8_->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    label8_->setSizePolicy(keepRoom);
    label8_->setVisible(false);
    moonColumn->addWidget(label8_);
    auto* ageRow = new QHBoxLayout;
    ageRow->addWidget(new QLabel(QStringLiteral("MoonAge:"), this));
    ageRow->addWidget(new QLabel(QStringLiteral("Moon's Age "), this));
    txtFields_[kMoonAgeField] = box(40);
    ageRow->addWidget(txtFields_[kMoonAgeField]);
    ageRow->addStretch(1);
    moonColumn->addLayout(ageRow);

    auto* log = new QGridLayout;
    moonColumn->addLayout(log);
    txtFields_[kTotalTakenField] = new QLineEdit(this);
    txtFields_[kTotalTakenField]->setReadOnly(true);
    combo4_ = new QComboBox(this);
    combo4_->addItems(NumberEntries());
    combo4_->setCurrentIndex(-1);
    combo4_->setPlaceholderText(QStringLiteral("Select"));
    connect(combo4_, &QComboBox::activated, this,
            [this](int i) { txtFields_[kTotalTakenField]->setText(combo4_->itemText(i)); });
    log->addWidget(new QLabel(QStringLiteral("Total Taken:"), this), 0, 0);
    log->addWidget(txtFields_[kTotalTakenField], 0, 1);
    log->addWidget(combo4_, 0, 2);
    txtFields_[kTakenWithField] = new QLineEdit(this);
    // Not the box's own length, which counts UTF-16 units and cuts a stored
    // text as it is shown: only what the user types is held to the length.
    LimitTypedLength(txtFields_[kTakenWithField], kTakenWithLength);
    log->addWidget(new QLabel(QStringLiteral("Taken With:"), this), 1, 0);
    log->addWidget(txtFields_[kTakenWithField], 1, 1, 1, 2);
    peakTimeCombo_ = new QComboBox(this);
    peakTimeCombo_->setEditable(true);
    // A typed time is the day's entry, not one more hour of the list.
    peakTimeCombo_->setInsertPolicy(QComboBox::NoInsert);
    log->addWidget(new QLabel(QStringLiteral("Peak Time:"), this), 2, 0);
    log->addWidget(peakTimeCombo_, 2, 1, 1, 2);
    text7_ = new QPlainTextEdit(this);
    text7_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    log->addWidget(new QLabel(QStringLiteral("Notes:"), this), 3, 0, Qt::AlignTop);
    log->addWidget(text7_, 3, 1, 1, 2);

    // The selection: the criteria, the sort choice and its label.
    auto* selection = new QVBoxLayout;
    body->addLayout(selection, 1);
    criteriaPanel_ = new SelectionCriteriaPanel(this);
    selection->addWidget(criteriaPanel_, 1);
    cmdSelect_ = new QPushButton(QStringLiteral("Select Data Where"), this);
    cmdSelect_->setToolTip(QStringLiteral(" Select Data From Conditions of CheckBoxes "));
    selection->addWidget(cmdSelect_);
    sortByCombo_ = new QComboBox(this);
    sortByCombo_->setEditable(true);
    sortByCombo_->setInsertPolicy(QComboBox::NoInsert);
    selection->addWidget(sortByCombo_);
    label9_ = new QLabel(this);
    selection->addWidget(label9_);
    connect(cmdSelect_, &QPushButton::clicked, this, &frmTable1::cmdSelect_Click);
    connect(sortByCombo_, &QComboBox::activated, this, [this] { SortByCombo_Click(); });

    // The data control and the buttons.
    data1Bar_ = new ui::DataControlBar(this);
    outer->addWidget(data1Bar_);
    connect(data1Bar_, &ui::DataControlBar::MoveFirst, this,
            [this] { Navigate(&RecordSet::MoveFirst); });
    connect(data1Bar_, &ui::DataControlBar::MovePrevious, this,
            [this] { Navigate(&RecordSet::MovePrevious); });
    connect(data1Bar_, &ui::DataControlBar::MoveNext, this,
            [this] { Navigate(&RecordSet::MoveNext); });
    connect(data1Bar_, &ui::DataControlBar::MoveLast, this,
            [this] { Navigate(&RecordSet::MoveLast); });
    auto* buttons = new QHBoxLayout;
    outer->addLayout(buttons);
    cmdEdit_ = new QPushButton(QStringLiteral("Edit"), this);
    cmdEdit_->setToolTip(QStringLiteral(" Click To Edit Record "));
    cmdUpdate_ = new QPushButton(QStringLiteral("&Update"), this);
    cmdUpdate_->setToolTip(QStringLiteral(" Click To Update Record "));
    command4_ = new QPushButton(QStringLiteral("Report"), this);
    command4_->setToolTip(QStringLiteral(" Display Report for Current Records "));
    command1_ = new QPushButton(QStringLiteral("All Records"), this);
    command1_->setToolTip(QStringLiteral(" Display ALL Records in Database "));
    for (QPushButton* b : {cmdEdit_, cmdUpdate_, command4_, command1_}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    cmdSelect_->setAutoDefault(false);
    progressBar1_ = new QProgressBar(this);
    progressBar1_->setVisible(false);
    buttons->addWidget(progressBar1_, 1);
    connect(cmdEdit_, &QPushButton::clicked, this, &frmTable1::cmdEdit_Click);
    connect(cmdUpdate_, &QPushButton::clicked, this, &frmTable1::cmdUpdate_Click);
    connect(command4_, &QPushButton::clicked, this, &frmTable1::Command4_Click);
    connect(command1_, &QPushButton::clicked, this, &frmTable1::Command1_Click);
}

void frmTable1::Form_Load() {
    data1_.SetDatabaseName(state_.db.DbPath);
    SortOrder = 0;
    label9_->setText(QStringLiteral("Sorted by Date"));

    const int height = ui::TwipsToPixels(kWindowHeightTwips);
    resize(qMax(sizeHint().width(), 760), qMax(height, sizeHint().height()));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect s = screen->availableGeometry();
        move(s.left() + s.width() / 2 - width() / 2, s.top() + s.height() / 2 - this->height() / 2);
    }
    needLoad_ = true;

    peakTimeCombo_->addItems(TimeEntries());
    peakTimeCombo_->setCurrentIndex(-1);

    EnableControl(cmdEdit_);
    DisableControl(cmdUpdate_);
    DisableControl(txtFields_[kTotalTakenField]);
    DisableControl(txtFields_[kTakenWithField]);
    DisableControl(combo4_);
    DisableControl(peakTimeCombo_);
    DisableControl(text7_);

    sortByCombo_->addItems({QStringLiteral("Date"), QStringLiteral("Major1"),
                            QStringLiteral("Day of Week"), QStringLiteral("Rated Fishing Days"),
                            QStringLiteral("Total Taken")});
    sortByCombo_->setCurrentIndex(-1);
    sortByCombo_->setEditText(QStringLiteral("Sort By"));
    data1Bar_->SetCaption(QStringLiteral("Data1"));
}

QLineEdit* frmTable1::txtFields(int index) const {
    const auto it = txtFields_.find(index);
    return it == txtFields_.end() ? nullptr : it->second;
}

QWidget* frmTable1::Data1Bar() const {
    return data1Bar_;
}

QString frmTable1::Data1Caption() const {
    return data1Bar_->Caption();
}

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

void frmTable1::Form_Activate() {
    if (closing_) return;
    if (needLoad_) {
        needLoad_ = false;
        data1_.SetDatabaseName(state_.db.DbPath);
        ShowRecords(QLatin1String(kTable1ByDate));
    }
    if (state_.db.JumpToSelected) {
        const QVariant current = data1_.Field(QStringLiteral("DBID"));
        const bool elsewhere = current.isNull() || current.toLongLong() != state_.db.SelectedDBID;
        if (elsewhere && ConfirmLeaveRecord() && data1_.FindFirstDbid(state_.db.SelectedDBID))
            Data1_Reposition();
    }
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
    if (!editing_) row ? EnableControl(cmdEdit_) : DisableControl(cmdEdit_);
    if (!row) return;
    ApplyView(RecordViewOf(*row, state_.location));
}

void frmTable1::ApplyView(const RecordView& v) {
    SetIf(fakeTextBox_[0], v.major1);
    SetIf(fakeTextBox_[1], v.major2);
    SetIf(fakeTextBox_[2], v.sunRise);
    SetIf(fakeTextBox_[3], v.sunSet);
    SetIf(txtFields_[kMoonRiseField], v.moonRise);
    SetIf(txtFields_[kMoonSetField], v.moonSet);
    SetIf(txtFields_[kMinor1Field], v.minor1);
    SetIf(txtFields_[kMinor2Field], v.minor2);
    if (v.perigeeVisible) label8_->setVisible(*v.perigeeVisible);
    if (v.perigeeCaption) label8_->setText(*v.perigeeCaption);
    if (v.longDate) label3_->setText(*v.longDate);
    SetIf(text3_, v.dayOfYear);
    SetIf(text5_, v.daylight);
    for (int r = 1; r <= 4; ++r)
        Fish(r)->setVisible(v.fish == r);
    if (v.waxing) lastWaxing_ = *v.waxing;
    if (v.waxingText) label7_->setText(*v.waxingText);
    if (v.illumPercent) DrawMoon(lastWaxing_, *v.illumPercent);

    // The bound boxes show their fields as stored.
    SetIf(txtFields_[kDateField], v.storedDate);
    SetIf(txtFields_[kCivilField], v.civilTwilight);
    SetIf(txtFields_[kNauticalField], v.nauticalTwilight);
    SetIf(txtFields_[kAstronomicalField], v.astronomicalTwilight);
    SetIf(txtFields_[kRatingField], v.rating);
    SetIf(txtFields_[kMoonAgeField], v.moonAge);
    txtFields_[kTotalTakenField]->setText(v.totalTaken);
    txtFields_[kTakenWithField]->setText(v.takenWith);
    peakTimeCombo_->setCurrentIndex(-1);
    peakTimeCombo_->setEditText(v.peakTime);
    text7_->setPlainText(v.notes);
    // As the boxes show the log (the notes box, for one, turns CR LF into
    // LF): a box that still shows this at Update was not changed.
    shownLog_ = CurrentLogBoxTexts();
}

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

void frmTable1::SetLogEditing(bool on) {
    editing_ = on;
    // In edit mode only the log takes input; no navigation, no All Records,
    // no Close and no Table View until Update.
    for (QWidget* w : std::initializer_list<QWidget*>{cmdUpdate_, txtFields_[kTotalTakenField],
                                                      txtFields_[kTakenWithField], combo4_,
                                                      peakTimeCombo_, text7_}) {
        on ? EnableControl(w) : DisableControl(w);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{data1Bar_, cmdEdit_, command1_})
        on ? DisableControl(w) : EnableControl(w);
    for (QAction* a : {mnuExit_, mnutableview_})
        on ? DisableControl(a) : EnableControl(a);
}

void frmTable1::cmdEdit_Click() {
    // A query without rows leaves nothing to write the log into.
    if (!data1_.Current()) return;
    SetLogEditing(true);
}

frmTable1::LogBoxTexts frmTable1::CurrentLogBoxTexts() const {
    return {txtFields_.at(kTotalTakenField)->text(), txtFields_.at(kTakenWithField)->text(),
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
    e.TotalTaken = changed(now[0], shownLog_[0]);
    e.TakenWith = changed(now[1], shownLog_[1]);
    e.PeakTime = changed(now[2], shownLog_[2]);
    e.Notes = changed(now[3], shownLog_[3]);
    return e;
}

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
    close();
}

void frmTable1::closeEvent(QCloseEvent* e) {
    if (!ConfirmLeaveRecord()) {
        e->ignore();
        return;
    }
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
