/*
 * Lets the user browse, filter, search and change the records of the city database through one row
 * of boxes and a set of buttons. Open loads the file and shows the first record; from then on the
 * window is either browsing or editing one record. StartEditing enters the editing state, and
 * Update or Cancel leaves it through BackToBrowsing. The view holds the current record, and the
 * boxes are only a copy of it, so each move or reread has to be followed by Data1_Reposition. If
 * the database can't be read, the connection stays closed and the window works on an empty view.
 */
#include "calendar_ui/city_editor.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include "calendar_ui/platform/busy_pointer.h"
#include "calendar_ui/platform/colors.h"
#include "calendar_ui/platform/fonts.h"
#include "calendar_ui/platform/twips.h"
#include "calendar_ui/platform/widget_input_boxes.h"
#include "calendar_ui/platform/widget_message_boxes.h"

namespace ui {

namespace {

constexpr int kClientWidthTwips = 7350;
constexpr int kClientHeightTwips = 3300;
// The record bar fills the rest of the window, 3300 - 2940 = 360 twips, and starts 90 below the
// frame, which ends at 90 + 2760 = 2850.
constexpr int kData1Top = 2940;

struct Box {
    int left, top, width, height;
};

QRect R(const Box& b) {
    return TwipsRect(b.left, b.top, b.width, b.height);
}

// The record boxes in Field order: label, its place, the box's place and
// alignment.
struct FieldSpec {
    const char* label;
    Box labelBox;
    Box box;
    Qt::Alignment align;
};
// BuildControls uses a row's position here as the index into text_, so the rows must keep the
// order of the Field values; a swapped pair would show and save values under the wrong label.
constexpr FieldSpec kFields[] = {
    {"ID ", {120, 150, 1050, 330}, {1200, 150, 900, 330}, Qt::AlignLeft},
    {"State ", {120, 600, 1050, 330}, {1200, 600, 900, 330}, Qt::AlignHCenter},
    {"City ", {120, 1050, 1050, 330}, {1200, 1050, 3000, 330}, Qt::AlignLeft},
    {"Longitude ", {120, 1500, 1050, 330}, {1200, 1500, 1200, 330}, Qt::AlignRight},
    {"LongChar ", {2520, 1500, 1200, 330}, {3750, 1500, 450, 330}, Qt::AlignHCenter},
    {"Latitude ", {120, 1950, 1050, 330}, {1200, 1950, 1200, 330}, Qt::AlignRight},
    {"LatChar ", {2520, 1950, 1200, 330}, {3750, 1950, 450, 330}, Qt::AlignHCenter},
    {"TimeZone ", {120, 2400, 1050, 330}, {1200, 2400, 900, 330}, Qt::AlignHCenter},
};
// Stops the build when a field is added without its row here; it checks the number of rows, not
// their order.
static_assert(std::size(kFields) == EditDB::kFieldCount);

constexpr Box kFilterLabel{2220, 600, 600, 330};
constexpr Box kFilterCombo{2820, 600, 1380, 330};
constexpr Box kFrame{4440, 90, 2790, 2760};

// The buttons inside the frame, in two columns: Close, Find, Filter, Load;
// Edit, Add, Delete, Update, Cancel.
struct ButtonSpec {
    const char* caption;
    const char* tip;
    Box box;
};
constexpr int kColumn1 = 150, kColumn2 = 1440, kButtonWidth = 1200, kButtonHeight = 390;
// Top of a button row inside the frame: Row(0) is 180 and Row(4) is 180 + 4 * 510 = 2220, whose
// button ends at 2610, within the frame's 2760. Buttons are 390 high, which leaves 120 between
// rows.
constexpr int Row(int r) {
    return 180 + r * 510;
}
// The order here is that of the button numbers passed to CmdB_Click, not that of the columns on
// the screen. An empty tip means the button gets no tool tip.
constexpr ButtonSpec kButtons[] = {
    {"Close", " Close this form ", {kColumn1, Row(0), kButtonWidth, kButtonHeight}},
    {"Edit", " Edit this Record ", {kColumn2, Row(0), kButtonWidth, kButtonHeight}},
    {"Add", " Add a new record ", {kColumn2, Row(1), kButtonWidth, kButtonHeight}},
    {"Delete", " Delete this record ", {kColumn2, Row(2), kButtonWidth, kButtonHeight}},
    {"Update", " Update this Record ", {kColumn2, Row(3), kButtonWidth, kButtonHeight}},
    {"Find", " Find this City ", {kColumn1, Row(1), kButtonWidth, kButtonHeight}},
    {"Filter",
     " Show only the records of this City ",
     {kColumn1, Row(2), kButtonWidth, kButtonHeight}},
    {"Load", "", {kColumn1, Row(3), kButtonWidth, kButtonHeight}},
    {"Cancel", "", {kColumn2, Row(4), kButtonWidth, kButtonHeight}},
};
static_assert(std::size(kButtons) == 9);

// The filter entry that stands for no state filter; Combo_Click compares the chosen text with it.
constexpr char kAll[] = "ALL";

// Gives each editor its own connection name, ending in 1, 2 and so on. Qt keeps database
// connections by name for the whole program, and adding one under a name in use replaces the
// earlier connection.
int NextConnectionNumber() {
    static int n = 0;
    return ++n;
}

}  // namespace

// The view is built on the connection, so cities_ has to exist before view_. No database is opened
// here; that waits for Form_Load.
EditDB::EditDB(core::CityDbFiles files, MainWindowLink& link)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),  // no close box
      files_(std::move(files)),
      cities_(std::make_unique<core::SqliteConnection>(
          QStringLiteral("tarnwick.editor.cities.%1").arg(NextConnectionNumber()))),
      view_(std::make_unique<core::CityView>(*cities_)),
      messages_(link.MessagesOver(*this)),
      inputs_(link.InputsOver(*this)) {
    setWindowTitle(QStringLiteral("Edit Database"));
    setFont(UiFont(FontFace::Sans, 8.25, FontWeight::Regular));
    setFixedSize(TwipsToPixels(kClientWidthTwips), TwipsToPixels(kClientHeightTwips));
    BuildControls();
}

EditDB::~EditDB() = default;

void EditDB::BuildControls() {
    for (size_t i = 0; i < text_.size(); ++i) {
        const FieldSpec& f = kFields[i];
        auto* label = new QLabel(QString::fromLatin1(f.label), this);
        label->setGeometry(R(f.labelBox));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* t = new QLineEdit(this);
        t->setGeometry(R(f.box));
        t->setAlignment(f.align | Qt::AlignVCenter);
        // The filter sees the key presses of the boxes before they do, which is how Enter moves
        // the focus.
        t->installEventFilter(this);
        text_[i] = t;
    }
    // The key: light yellow, never editable.
    QLineEdit* key = text_[kId];
    // Read-only on top of being left out by TextOn, so the key can't be typed over in either
    // state.
    key->setReadOnly(true);
    QPalette keyPalette = key->palette();
    keyPalette.setColor(QPalette::Base, BgrColor(0x00C0FFFF));
    keyPalette.setColor(QPalette::Window, BgrColor(0x00C0FFFF));
    key->setPalette(keyPalette);
    key->setAutoFillBackground(true);
    // The limit also cuts text set by the program, so a longer stored value would appear as its
    // first character.
    text_[kLongChar]->setMaxLength(1);
    text_[kLatChar]->setMaxLength(1);

    auto* filterLabel = new QLabel(QStringLiteral("State "), this);
    filterLabel->setGeometry(R(kFilterLabel));
    filterLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    combo_ = new QComboBox(this);
    combo_->setGeometry(R(kFilterCombo));
    combo_->setMaxVisibleItems(20);
    // The activated signal comes only from a choice by the user, so filling the list in Form_Load
    // doesn't run Combo_Click. It also comes when the same entry is chosen again.
    connect(combo_, &QComboBox::activated, this, [this] { Combo_Click(); });

    frame_ = new QFrame(this);
    frame_->setFrameShape(QFrame::Box);
    frame_->setGeometry(R(kFrame));
    for (size_t i = 0; i < cmdB_.size(); ++i) {
        auto* b = new QPushButton(QString::fromLatin1(kButtons[i].caption), frame_);
        b->setGeometry(R(kButtons[i].box));
        if (*kButtons[i].tip) b->setToolTip(QString::fromLatin1(kButtons[i].tip));
        // The index is captured by value, because the loop's variable is gone by the time the
        // button is clicked.
        connect(b, &QPushButton::clicked, this, [this, i] { CmdB_Click(static_cast<int>(i)); });
        cmdB_[i] = b;
    }
    cmdB_[kLoad]->setEnabled(false);

    // The bar only reports which arrow was pressed. Each handler moves the view and then refreshes
    // the boxes, since moving the view doesn't touch them.
    data1_ = new DataControlBar(this);
    data1_->setGeometry(TwipsRect(0, kData1Top, kClientWidthTwips, kClientHeightTwips - kData1Top));
    connect(data1_, &DataControlBar::MoveFirst, this, [this] {
        view_->MoveFirst();
        Data1_Reposition();
    });
    connect(data1_, &DataControlBar::MovePrevious, this, [this] {
        view_->MovePrevious();
        Data1_Reposition();
    });
    connect(data1_, &DataControlBar::MoveNext, this, [this] {
        view_->MoveNext();
        Data1_Reposition();
    });
    connect(data1_, &DataControlBar::MoveLast, this, [this] {
        view_->MoveLast();
        Data1_Reposition();
    });
}

// Runs the whole load each time, so a window opened again after Close gets its connection back,
// the filter returns to "ALL" and the first record is shown.
void EditDB::Open() {
    Form_Load();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - rect().center());
    }
    show();
    raise();
    activateWindow();
}

void EditDB::Form_Load() {
    // A missing or unreadable database leaves "ALL" alone in the filter and
    // an empty view, and the connection closed: nothing is written into a
    // file that cannot be read.
    QStringList states;
    // The steps form a chain: each runs only if those before it succeeded, and e keeps the first
    // trouble, so the user gets one message at most.
    QSqlError e = core::EnsureUserCityDatabase(files_);
    if (!e.isValid()) e = core::OpenCityDatabase(*cities_, files_.user);
    if (!e.isValid()) {
        if (QSqlError s = core::StatesQuery(cities_->Database(), &states); s.isValid()) {
            e = CannotRead(s);
        }
    }
    view_->SetSource(core::CityViewKind::AllCities);
    if (!e.isValid()) {
        if (QSqlError v = view_->Requery(); v.isValid()) e = CannotRead(v);
    }
    // The states may already have been read when the view's query fails, so they are cleared too;
    // the filter then offers nothing that can't be shown.
    if (e.isValid()) {
        cities_->Close();
        states.clear();
        view_->Clear();
        Messages().Show(e.text(), QString(), core::MessageButtons::kOk,
                        core::MessageIcon::kWarning);
    }
    combo_->clear();
    combo_->addItem(QLatin1String(kAll));
    combo_->addItems(states);
    combo_->setCurrentIndex(0);
    LastThenFirst();
    TextOff();
    // Comes after LastThenFirst because it looks at the view's current record to decide on Edit
    // and Delete.
    ButtonsON();
    cmdB_[kUpdate]->setEnabled(false);
}

// Wraps a database error in a sentence naming the file. The type must be something other than
// NoError, or isValid() would be false and callers would take the result for success.
QSqlError EditDB::CannotRead(const QSqlError& e) const {
    return QSqlError(QStringLiteral("The city database %1 cannot be read: %2")
                         .arg(QDir::toNativeSeparators(files_.user), core::TroubleText(e)),
                     QString(), QSqlError::UnknownError);
}

// Copies the view's current record into the boxes and the bar's caption. The position counts from
// zero, so the first of 120 records reads "Record: 1 of 120 Record(s)".
void EditDB::Data1_Reposition() {
    const core::CityRecord* r = view_->Current();
    data1_->SetCaption(QStringLiteral("Record: %1 of %2 Record(s)")
                           .arg(view_->AbsolutePosition() + 1)
                           .arg(view_->RecordCount()));
    // Stands in when there is no current record, so the same loop overwrites what the boxes showed
    // before. The pointers below lead into it or into the view's record and are used only within
    // this call.
    const core::CityRecord empty;
    const core::CityRecord& shown = r ? *r : empty;
    // Must follow the order of text_, since both are walked with one index.
    const QVariant* fields[] = {&shown.LongLatID,     &shown.State,    &shown.City,
                                &shown.LongInDegrees, &shown.LongChar, &shown.LatInDegrees,
                                &shown.LatChar,       &shown.Timezone};
    for (size_t i = 0; i < text_.size(); ++i)
        text_[i]->setText(core::CityFieldText(*fields[i]));
    // Taken from the boxes rather than from the record, so it has the same text form as what
    // Update later reads from them; an untouched box gives equal strings on both sides.
    shown_ = TypedFields();
}

// Ends on the first record and refreshes the boxes once, after both moves, so the last record is
// never displayed.
void EditDB::LastThenFirst() {
    view_->MoveLast();
    view_->MoveFirst();
    Data1_Reposition();
}

// Rereads the view from the database and refreshes the boxes, whether or not the query succeeds.
// With a closed connection, as after a failed load, there is nothing to read and only the boxes
// are refreshed, without a second message.
void EditDB::RequeryView() {
    if (!cities_->IsOpen()) {
        Data1_Reposition();
        return;
    }
    if (QSqlError e = view_->Requery(); e.isValid()) {
        Messages().Show(CannotRead(e).text(), QString(), core::MessageButtons::kOk,
                        core::MessageIcon::kWarning);
    }
    Data1_Reposition();
}

// SetSource only states what the view is to hold; RequeryView does the reading. Choosing an entry
// again also ends a city filter set by the Filter button, because this runs even when the choice
// hasn't changed.
void EditDB::Combo_Click() {
    const QString chosen = combo_->currentText();
    if (chosen == QLatin1String(kAll)) {
        view_->SetSource(core::CityViewKind::AllCities);
    } else {
        view_->SetSource(core::CityViewKind::State, chosen);
    }
    RequeryView();
    LastThenFirst();
    // The filter is chosen while browsing only: the other buttons keep their
    // state, Edit and Delete follow the new view.
    RecordButtons();
}

// Used while a question is open and at the start of editing. Cancel comes after Filter in the
// button order, so the loop doesn't reach it and it needs its own line.
void EditDB::ButtonsOFF() {
    for (int i = kClose; i <= kFilter; ++i)
        cmdB_[static_cast<size_t>(i)]->setEnabled(false);
    cmdB_[kCancel]->setEnabled(false);
}

// The order matters: the loop turns on Edit, Delete and Update as well, and the lines after it
// take back what doesn't apply. In an empty view Close, Add, Find and Filter are left on.
void EditDB::ButtonsON() {
    for (int i = kClose; i <= kFilter; ++i)
        cmdB_[static_cast<size_t>(i)]->setEnabled(true);
    cmdB_[kUpdate]->setEnabled(false);
    cmdB_[kCancel]->setEnabled(false);
    RecordButtons();
}

void EditDB::RecordButtons() {
    // Nothing to change or delete in a view without a current record.
    const bool hasRecord = view_->Current() != nullptr;
    cmdB_[kEdit]->setEnabled(hasRecord);
    cmdB_[kDelete]->setEnabled(hasRecord);
}

void EditDB::TextOff() {
    for (QLineEdit* t : text_)
        t->setEnabled(false);
    // Back to browsing: the filter may change the view again.
    combo_->setEnabled(true);
}

void EditDB::TextOn() {
    // Every box but the key.
    for (size_t i = kState; i < text_.size(); ++i)
        text_[i]->setEnabled(true);
    // A view change would drop the record being changed or added.
    combo_->setEnabled(false);
}

// Collects the boxes as typed, without checking or converting them. The key is left out, as the
// user can't change it.
core::CityFieldTexts EditDB::TypedFields() const {
    core::CityFieldTexts t;
    t.State = text_[kState]->text();
    t.City = text_[kCity]->text();
    t.LongInDegrees = text_[kLongInDegrees]->text();
    t.LongChar = text_[kLongChar]->text();
    t.LatInDegrees = text_[kLatInDegrees]->text();
    t.LatChar = text_[kLatChar]->text();
    t.Timezone = text_[kTimezone]->text();
    return t;
}

// Opens the current record, or a blank one, for typing. The bar, the filter and the other buttons
// are locked until Update or Cancel, so the view can't move off the record meanwhile.
void EditDB::StartEditing(bool newRecord) {
    if (!newRecord && !view_->Current()) return;
    data1_->setEnabled(false);
    ButtonsOFF();
    TextOn();
    // Has to follow ButtonsOFF, which turns these two off as well; they are the only ways out of
    // editing.
    cmdB_[kUpdate]->setEnabled(true);
    cmdB_[kCancel]->setEnabled(true);
    if (newRecord) {
        view_->AddNew();
        for (QLineEdit* t : text_)
            t->clear();
    } else {
        view_->Edit();
    }
    // Works only after TextOn, as a disabled box can't take the focus.
    text_[kState]->setFocus();
}

// Undoes the locks of StartEditing. ButtonsON judges Edit and Delete by the view's current record,
// so callers reread the view first: after the first city is added to an empty view, both come on.
void EditDB::BackToBrowsing() {
    ButtonsON();
    TextOff();
    data1_->setEnabled(true);
    cmdB_[kUpdate]->setEnabled(false);
}

void EditDB::CmdB_Click(int index) {
    switch (index) {
        // closeEvent runs inside close() and accepts only while closing_ is set; the flag is
        // cleared at once, so later close requests are refused again. The connection is closed
        // last, since RequeryView reads through it.
        case kClose:
            RequeryView();
            closing_ = true;
            close();
            closing_ = false;
            cities_->Close();
            return;
        case kEdit:
            StartEditing(false);
            return;
        case kAdd:
            StartEditing(true);
            return;
        case kDelete: {
            if (!view_->Current()) return;
            const core::MessageAnswer a = Messages().Show(
                QStringLiteral("Delete Current Record?"), QStringLiteral("Delete Record"),
                core::MessageButtons::kYesNo, core::MessageIcon::kQuestion);
            if (a == core::MessageAnswer::kNo) return;
            // A refused deletion is reported, and the view is then reread all the same, so the
            // boxes show what the file really holds.
            if (QString why = view_->Delete(); !why.isEmpty()) {
                Messages().Show(why, QString(), core::MessageButtons::kOk,
                                core::MessageIcon::kWarning);
            }
            RequeryView();
            ButtonsON();
            LastThenFirst();
            return;
        }
        // Each refusal returns before BackToBrowsing, so the typed text stays and can be corrected
        // or cancelled. After a successful save the view is reread and goes to its first record,
        // not to the one just saved.
        case kUpdate: {
            if (text_[kState]->text().isEmpty() || text_[kCity]->text().isEmpty()) {
                Messages().Show(QStringLiteral("Missing Data!"), QString(),
                                core::MessageButtons::kOk, core::MessageIcon::kWarning);
                return;
            }
            if (!cities_->IsOpen()) {
                // Nothing is written into a file that could not be read;
                // Cancel leads back to browsing.
                Messages().Show(
                    QStringLiteral("The city database %1 cannot be read, so the record cannot "
                                   "be saved in it.")
                        .arg(QDir::toNativeSeparators(files_.user)),
                    QString(), core::MessageButtons::kOk, core::MessageIcon::kWarning);
                return;
            }
            if (QString why = view_->Update(TypedFields(), &shown_); !why.isEmpty()) {
                // The record stays open for typing.
                Messages().Show(why, QString(), core::MessageButtons::kOk,
                                core::MessageIcon::kWarning);
                return;
            }
            data1_->setEnabled(true);
            RequeryView();
            BackToBrowsing();
            LastThenFirst();
            return;
        }
        // The buttons are off while the question is open. An empty answer leaves the current
        // record as it was; otherwise the view returns to its first record before searching, and
        // the boxes then follow it whether or not the city is found.
        case kFind: {
            ButtonsOFF();
            const QString text =
                inputs_->Ask(QStringLiteral("Input CityName"), QStringLiteral("City Name?"));
            if (!text.isEmpty()) {
                view_->MoveFirst();
                bool found = false;
                {
                    // The inner braces end the busy pointer with the search, before any message
                    // waits for the user.
                    BusyPointer busy;
                    found = view_->CitySearch(text);
                }
                Data1_Reposition();
                if (!found) {
                    Messages().Show(QStringLiteral("City NOT Found!"),
                                    QStringLiteral("City Search"), core::MessageButtons::kOk,
                                    core::MessageIcon::kInformation);
                }
            }
            ButtonsON();
            return;
        }
        // The name is put in capitals before it reaches the view, so "boston" is passed as
        // "BOSTON". With no match the view is empty: RequeryView has already refreshed the boxes,
        // and ButtonsON leaves Edit and Delete off.
        case kFilter: {
            ButtonsOFF();
            const QString text =
                inputs_->Ask(QStringLiteral("Input City"), QStringLiteral("City?"));
            if (!text.isEmpty()) {
                view_->SetSource(core::CityViewKind::CityFilter, text.toUpper());
                RequeryView();
                if (view_->RecordCount() > 0) LastThenFirst();
            }
            ButtonsON();
            return;
        }
        case kLoad:
            return;
        // The pending change is dropped first; rereading then puts the view's values back over the
        // typed text. This works with a closed connection too, as RequeryView still refreshes the
        // boxes.
        case kCancel:
            view_->CancelUpdate();
            RequeryView();
            BackToBrowsing();
            return;
        default:
            return;
    }
}

bool EditDB::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(e);
        // Qt reports the main key as Return and the keypad's as Enter. Returning true below keeps
        // the key press from the box; from LongChar, for example, the focus goes to Latitude.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // Enter moves on to the next box, and stays in the last one.
            for (size_t i = kState; i < kTimezone; ++i) {
                if (watched == text_[i]) {
                    text_[i + 1]->setFocus();
                    return true;
                }
            }
            if (watched == text_[kTimezone]) return true;
        }
    }
    return QWidget::eventFilter(watched, e);
}

// A request from the system, such as Alt+F4 on Windows, arrives with closing_ false and is
// ignored, so the window can't vanish in the middle of an edit, when the Close button is off.
void EditDB::closeEvent(QCloseEvent* e) {
    // No close box: Close is the way out.
    if (closing_) {
        e->accept();
    } else {
        e->ignore();
    }
}

}  // namespace ui
