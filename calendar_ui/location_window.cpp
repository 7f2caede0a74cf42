#include "calendar_ui/location_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <vector>

#include "calendar_ui/city_editor.h"
#include "calendar_ui/platform/activation.h"
#include "calendar_ui/platform/fonts.h"
#include "calendar_ui/platform/twips.h"
#include "calendar_ui/platform/widget_input_boxes.h"
#include "calendar_ui/platform/widget_message_boxes.h"

namespace ui {

namespace {

// The window's client area and its controls, in twips.
constexpr int kClientWidthTwips = 7050;
constexpr int kClientHeightTwips = 4230;

struct Box {
    int left, top, width, height;
};

constexpr Box kVsbDegLon{240, 360, 255, 720};
constexpr Box kText0{540, 540, 510, 330};
constexpr Box kDotLon{1065, 540, 90, 330};
constexpr Box kText1{1170, 540, 390, 330};
constexpr Box kVsbFracLon{1605, 360, 255, 720};
constexpr Box kFrame0{240, 1140, 1620, 510};
constexpr Box kVsbDegLat{2250, 360, 255, 720};
constexpr Box kText2{2550, 540, 390, 330};
constexpr Box kDotLat{2955, 540, 90, 330};
constexpr Box kText3{3060, 540, 390, 330};
constexpr Box kVsbFracLat{3495, 360, 255, 720};
constexpr Box kFrame1{2250, 1140, 1500, 510};
constexpr Box kList1{4350, 360, 2460, 2250};
constexpr Box kCombo0{240, 2100, 1200, 360};
constexpr Box kCombo1{1500, 2100, 2640, 360};
constexpr Box kText4{240, 2910, 4950, 360};
constexpr Box kText5{240, 3660, 4950, 360};
constexpr Box kDone{5460, 2730, 1350, 390};
constexpr Box kDefault{5460, 3180, 1350, 390};
constexpr Box kEdit{5460, 3630, 1350, 390};
// The options inside their frames.
constexpr Box kOptionLeft{150, 120, 600, 300};
constexpr Box kOptionRight{870, 120, 600, 300};

struct LabelSpec {
    const char* text;
    Box box;
};
constexpr LabelSpec kLabels[] = {
    {"Longitude", {240, 90, 1620, 240}},
    {"Latitude", {2250, 90, 1500, 240}},
    {"Time Zone", {4350, 90, 2460, 240}},
    {"  State                   City", {240, 1830, 3900, 240}},
    {"Location Name", {240, 2640, 4950, 240}},
    {"Default Location", {240, 3390, 4950, 240}},
};

QRect R(const Box& b) {
    return TwipsRect(b.left, b.top, b.width, b.height);
}

// The tooltips of the five text boxes, index 0..4, and of the options.
constexpr const char* kTextTips[] = {" Integer Degrees of Longitude ",
                                     " Decimal degreesof longitude = Minutes/60 ",
                                     " Integer Degrees of Latitude ",
                                     " Decimal Degress of Latitude = Minutes/60 ",
                                     " Name of Location ",
                                     " Name of current Default Location "};
constexpr const char* kOptionTexts[] = {"W", "E", "N", "S"};
constexpr const char* kOptionTips[] = {" Selects West Longitudes ", " Selects East Longitudes ",
                                       " Selects North Latitudes ", " Selects South Latitudes "};

ClassicScrollBar* DegreeBar(int top, QWidget* parent, const Box& box) {
    auto* bar = new ClassicScrollBar(top, 0, parent);
    // An arrow and a click in the track both move the value by one.
    bar->SetSmallChange(1);
    bar->SetLargeChange(1);
    bar->setGeometry(R(box));
    return bar;
}

}  // namespace

FrmLocation::FrmLocation(core::CalendarState& state, MainWindowLink& link, core::CityDbFiles files)
    : QWidget(nullptr,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),  // no close box
      state_(state),
      link_(link),
      files_(std::move(files)),
      cities_(std::make_unique<core::SqliteConnection>(QStringLiteral("tarnwick.location.cities"))),
      ownMessages_(std::make_unique<WidgetMessageBoxes>(this)),
      ownInputs_(std::make_unique<WidgetInputBoxes>(this)) {
    messages_ = ownMessages_.get();
    inputs_ = ownInputs_.get();
    setWindowTitle(QStringLiteral("User Location"));
    setFont(UiFont(FontFace::Sans, 8.25, false));
    setFixedSize(TwipsToPixels(kClientWidthTwips), TwipsToPixels(kClientHeightTwips));
    BuildControls();
}

FrmLocation::~FrmLocation() = default;

void FrmLocation::SetSeams(core::MessageBoxes* messages, core::InputBoxes* inputs) {
    messages_ = messages ? messages : ownMessages_.get();
    inputs_ = inputs ? inputs : ownInputs_.get();
}

core::MessageBoxes& FrmLocation::Messages() {
    return *messages_;
}

void FrmLocation::BuildControls() {
    for (const LabelSpec& l : kLabels) {
        auto* label = new QLabel(QString::fromLatin1(l.text), this);
        label->setGeometry(R(l.box));
    }
    for (const Box& b : {kDotLon, kDotLat}) {
        auto* dot = new QLabel(QStringLiteral("."), this);
        dot->setAlignment(Qt::AlignCenter);
        dot->setGeometry(R(b));
    }

    vsbDegLon_ = DegreeBar(180, this, kVsbDegLon);
    vsbFracLon_ = DegreeBar(99, this, kVsbFracLon);
    vsbDegLat_ = DegreeBar(90, this, kVsbDegLat);
    vsbFracLat_ = DegreeBar(99, this, kVsbFracLat);

    const Box textBoxes[] = {kText0, kText1, kText2, kText3, kText4, kText5};
    for (size_t i = 0; i < text_.size(); ++i) {
        auto* t = new QLineEdit(this);
        t->setGeometry(R(textBoxes[i]));
        t->setToolTip(QString::fromLatin1(kTextTips[i]));
        if (i >= 4) t->setAlignment(Qt::AlignCenter);
        text_[i] = t;
    }
    text_[5]->setMaxLength(50);

    // Each number box shows its bar's value once the value has changed (not
    // while the thumb is dragged); what is typed into it is never read.
    for (ClassicScrollBar* bar : {vsbDegLon_, vsbFracLon_, vsbDegLat_, vsbFracLat_}) {
        connect(bar, &ClassicScrollBar::Change, this, &FrmLocation::ShowBarValues);
    }
    ShowBarValues();

    const Box frames[] = {kFrame0, kFrame1};
    for (size_t f = 0; f < frames_.size(); ++f) {
        frames_[f] = new QGroupBox(this);
        frames_[f]->setGeometry(R(frames[f]));
        for (size_t k = 0; k < 2; ++k) {
            const size_t i = f * 2 + k;
            auto* o = new QRadioButton(QString::fromLatin1(kOptionTexts[i]), frames_[f]);
            o->setGeometry(R(k == 0 ? kOptionLeft : kOptionRight));
            o->setToolTip(QString::fromLatin1(kOptionTips[i]));
            options_[i] = o;
        }
    }

    list1_ = new QListWidget(this);
    list1_->setGeometry(R(kList1));
    list1_->setToolTip(QStringLiteral(" Click on Desired Time Zone "));
    connect(list1_, &QListWidget::currentRowChanged, this, [this] { List1_Click(); });

    const Box combos[] = {kCombo0, kCombo1};
    for (size_t i = 0; i < combo_.size(); ++i) {
        auto* c = new QComboBox(this);
        c->setGeometry(R(combos[i]));
        c->setMaxVisibleItems(20);
        // A choice from the list, not a filling by the window's own code.
        connect(c, &QComboBox::activated, this, [this, i] { Combo_Click(static_cast<int>(i)); });
        combo_[i] = c;
    }

    closeLocation_ = new QPushButton(QStringLiteral("&Done"), this);
    closeLocation_->setGeometry(R(kDone));
    closeLocation_->setToolTip(QStringLiteral(" Click When Finished "));
    connect(closeLocation_, &QPushButton::clicked, this, &FrmLocation::CloseLocation_Click);
    cmdDefault_ = new QPushButton(QStringLiteral("Make Default"), this);
    cmdDefault_->setGeometry(R(kDefault));
    cmdDefault_->setToolTip(QStringLiteral(" Make Displayed Data the Default "));
    connect(cmdDefault_, &QPushButton::clicked, this, &FrmLocation::CmdDefault_Click);
    cmdEdit_ = new QPushButton(QStringLiteral("Edit DB"), this);
    cmdEdit_->setGeometry(R(kEdit));
    connect(cmdEdit_, &QPushButton::clicked, this, &FrmLocation::cmdEdit_Click);

    // Done comes first in the tab order, then the controls as laid out.
    QWidget* order[] = {closeLocation_, vsbDegLon_,  text_[0],    text_[1],    vsbFracLon_,
                        options_[0],    options_[1], vsbDegLat_,  text_[2],    text_[3],
                        vsbFracLat_,    options_[2], options_[3], list1_,      combo_[0],
                        combo_[1],      text_[4],    text_[5],    cmdDefault_, cmdEdit_};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void FrmLocation::Open(int slot) {
    if (isVisible()) {
        raise();
        activateWindow();
        return;
    }
    // A fresh watcher: the focus that arrives with the opening is not a
    // return to the window, which the first activation below already shows.
    delete activation_;
    activation_ = new ActivationWatcher(this, [this] {
        if (isVisible()) Form_Activate();
    });
    Form_Load();
    show();
    raise();
    activateWindow();
    Form_Activate();
    setWindowTitle(QStringLiteral("Location #") + QString::number(slot) + u' ');
}

void FrmLocation::Form_Load() {
    LocFormLoading = true;
    state_.selection.SkipRefresh = core::kFillingLocationLists;
    setWindowTitle(QStringLiteral("User Location"));
    selState_.clear();
    selCity_.clear();
    citiesMessageShown_ = false;
    combo_[0]->clear();
    combo_[1]->clear();
    list1_->clear();
    for (const core::ZoneRow& row : core::ZoneRows()) {
        auto* item = new QListWidgetItem(row.text, list1_);
        item->setData(Qt::UserRole, row.zoneHours);
    }
    SelectZoneRow(state_.settings.Locations.LocTZ[state_.current.CurLoc]);
}

void FrmLocation::Form_Activate() {
    Populate();
    LocFormLoading = false;
    state_.selection.SkipRefresh = core::kFillingLocationLists;
    if (OpenCities()) {
        FillStates();
    } else {
        combo_[0]->clear();
    }
    state_.selection.SkipRefresh = 0;
}

bool FrmLocation::OpenCities() {
    QSqlError e = core::EnsureUserCityDatabase(files_);
    if (!e.isValid()) e = core::OpenCityDatabase(*cities_, files_.user);
    if (!e.isValid()) return true;
    if (!citiesMessageShown_) {
        citiesMessageShown_ = true;
        Messages().Show(e.text() + QStringLiteral("\n\nThe location can still be set by hand with "
                                                  "the bars, the W/E and N/S options and the "
                                                  "time-zone list."),
                        QString(), core::MessageButtons::kOk, core::MessageIcon::kWarning);
    }
    return false;
}

void FrmLocation::FillStates() {
    QStringList states;
    if (QSqlError e = core::StatesQuery(cities_->Database(), &states); e.isValid()) {
        Messages().Show(
            QStringLiteral("The states of the city database could not be read: %1").arg(e.text()),
            QString(), core::MessageButtons::kOk, core::MessageIcon::kWarning);
    }
    combo_[0]->clear();
    combo_[0]->addItems(states);
    // The state last chosen stays chosen while the database still has it;
    // the cities of a state that is gone are gone with it.
    const int at = selState_.isEmpty() ? -1 : static_cast<int>(states.indexOf(selState_));
    combo_[0]->setCurrentIndex(at);
    if (at < 0 && !selState_.isEmpty()) {
        selState_.clear();
        combo_[1]->clear();
    }
}

void FrmLocation::ShowBarValues() {
    text_[0]->setText(core::Pad(vsbDegLon_->Value()));
    text_[1]->setText(core::PadFrac(vsbFracLon_->Value()));
    text_[2]->setText(core::PadFrac(vsbDegLat_->Value()));
    text_[3]->setText(core::PadFrac(vsbFracLat_->Value()));
}

void FrmLocation::SetLongitudeBars(core::DegreeBars bars) {
    vsbDegLon_->SetValue(bars.degrees);
    vsbFracLon_->SetValue(bars.hundredths);
}

void FrmLocation::SetLatitudeBars(core::DegreeBars bars) {
    vsbDegLat_->SetValue(bars.degrees);
    vsbFracLat_->SetValue(bars.hundredths);
}

void FrmLocation::SelectZoneRow(int zoneHours) {
    list1_->setCurrentRow(core::ZoneRowOf(zoneHours));
}

void FrmLocation::Populate() {
    const core::StoredLocations& stored = state_.settings.Locations;
    const int slot = state_.current.CurLoc;
    SetLongitudeBars(core::SplitDegrees(stored.LocLong[slot]));
    options_[stored.LocLong[slot] < 0 ? 1 : 0]->setChecked(true);
    options_[stored.LocLat[slot] < 0 ? 3 : 2]->setChecked(true);
    SetLatitudeBars(core::SplitDegrees(stored.LocLat[slot]));
    // A bar already at the stored value does not change; its box shows it
    // all the same, whatever was typed there.
    ShowBarValues();
    SelectZoneRow(stored.LocTZ[slot]);
    text_[4]->setText(stored.LocName[slot]);
    text_[5]->setText(stored.LocName[state_.settings.DefLoc]);
}

void FrmLocation::Combo_Click(int index) {
    if (state_.selection.SkipRefresh == core::kFillingLocationLists) return;
    if (index == 0) {
        state_.selection.SkipRefresh = 0;
        selState_ = combo_[0]->currentText();
        std::vector<core::CityRecord> records;
        QSqlError e = cities_->IsOpen()
                          ? core::StateCitiesQuery(cities_->Database(), selState_, &records)
                          : QSqlError();
        combo_[1]->clear();
        for (const core::CityRecord& r : records)
            combo_[1]->addItem(r.City.toString());
        combo_[1]->setCurrentIndex(-1);
        if (e.isValid()) {
            Messages().Show(
                QStringLiteral("The cities of %1 could not be read: %2").arg(selState_, e.text()),
                QString(), core::MessageButtons::kOk, core::MessageIcon::kWarning);
        }
        return;
    }

    selCity_ = combo_[1]->currentText();
    if (selCity_.isEmpty() || !cities_->IsOpen()) return;
    std::vector<core::CityRecord> records;
    if (QSqlError e = core::CityRecordQuery(cities_->Database(), selState_, selCity_, &records);
        e.isValid()) {
        Messages().Show(QStringLiteral("The record of %1, %2 could not be read: %3")
                            .arg(selCity_, selState_, e.text()),
                        QString(), core::MessageButtons::kOk, core::MessageIcon::kWarning);
        return;
    }
    if (records.empty()) {
        Messages().Show(
            QStringLiteral("%1, %2 is no longer in the city database.").arg(selCity_, selState_),
            QString(), core::MessageButtons::kOk, core::MessageIcon::kInformation);
        return;
    }
    core::CityPlace place;
    if (QString why = core::CityPlaceFromRecord(records.front(), &place); !why.isEmpty()) {
        Messages().Show(why, QString(), core::MessageButtons::kOk, core::MessageIcon::kWarning);
        return;
    }
    SetLongitudeBars(place.longitude);
    SetLatitudeBars(place.latitude);
    options_[place.west ? 0 : 1]->setChecked(true);
    options_[place.south ? 3 : 2]->setChecked(true);
    state_.settings.Locations.LocName[state_.current.CurLoc] = selCity_;
    SelectZoneRow(place.zoneHours);  // stores the zone at once
    text_[4]->setText(selCity_ + QStringLiteral(", ") + combo_[0]->currentText());
}

void FrmLocation::List1_Click() {
    if (LocFormLoading) return;
    const QListWidgetItem* item = list1_->currentItem();
    if (!item) return;
    state_.settings.Locations.LocTZ[state_.current.CurLoc] =
        static_cast<int16_t>(item->data(Qt::UserRole).toInt());
}

void FrmLocation::CloseLocation_Click() {
    core::StoredLocations& stored = state_.settings.Locations;
    const int slot = state_.current.CurLoc;
    const core::DegreeBars lon{vsbDegLon_->Value(), vsbFracLon_->Value()};
    const core::DegreeBars lat{vsbDegLat_->Value(), vsbFracLat_->Value()};
    if (QString why = core::CheckLocationValues(lon, lat, stored.LocTZ[slot]); !why.isEmpty()) {
        Messages().Show(why, QString(), core::MessageButtons::kOk, core::MessageIcon::kWarning);
        return;
    }
    stored.LocLong[slot] = core::JoinDegrees(lon, options_[1]->isChecked());
    stored.LocLat[slot] = core::JoinDegrees(lat, options_[3]->isChecked());
    stored.LocName[slot] = text_[4]->text();

    closing_ = true;
    close();
    closing_ = false;
    cities_->Close();
    selState_.clear();
    selCity_.clear();

    // The month refresh sets up the year for the new place, its events
    // included.
    link_.SetMainEnabled(true);
    link_.ApplyLocation();
    link_.ShowMonth();
}

void FrmLocation::CmdDefault_Click() {
    state_.settings.DefLoc = state_.current.CurLoc;
    state_.settings.Locations.LocName[state_.current.CurLoc] = text_[4]->text();
    text_[5]->setText(state_.settings.Locations.LocName[state_.current.CurLoc]);
}

void FrmLocation::cmdEdit_Click() {
    if (editor_ && editor_->isVisible()) {
        editor_->raise();
        editor_->activateWindow();
        return;
    }
    editor_.reset();
    editor_ =
        std::make_unique<EditDB>(files_, messages_ == ownMessages_.get() ? nullptr : messages_,
                                 inputs_ == ownInputs_.get() ? nullptr : inputs_);
    editor_->Open();
}

void FrmLocation::closeEvent(QCloseEvent* e) {
    // No close box: Done is the only way out, so the main window is never
    // left disabled.
    if (closing_) {
        e->accept();
    } else {
        e->ignore();
    }
}

}  // namespace ui
