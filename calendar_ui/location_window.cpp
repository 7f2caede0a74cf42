/*
 * Lets the user set the place and time zone of one location slot, by hand or from a city database.
 * Open runs Form_Load and then Form_Activate, which shows the stored slot and fills the states; a
 * chosen state fills the cities, and a chosen city sets the bars, options and zone. Zone and city
 * name go into the shared settings at once, the degrees and their signs only with Done, which also
 * closes the window and refreshes the month. LocFormLoading, pickingCity_ and SkipRefresh keep the
 * window's own list changes from being taken for the user's.
 */
#include "calendar_ui/location_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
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
#include "core/settings.h"

namespace ui {

namespace {

// The window's client area and its controls, in twips.
constexpr int kClientWidthTwips = 7050;
constexpr int kClientHeightTwips = 4230;

struct Box {
    int left, top, width, height;
};

constexpr Box kVsbDegLon{240, 360, 255, 720};
constexpr Box kDotLon{1065, 540, 90, 330};
constexpr Box kVsbFracLon{1605, 360, 255, 720};
constexpr Box kLonFrame{240, 1140, 1620, 510};
constexpr Box kVsbDegLat{2250, 360, 255, 720};
constexpr Box kDotLat{2955, 540, 90, 330};
constexpr Box kVsbFracLat{3495, 360, 255, 720};
constexpr Box kLatFrame{2250, 1140, 1500, 510};
constexpr Box kList1{4350, 360, 2460, 2250};
constexpr Box kStatesCombo{240, 2100, 1200, 360};
constexpr Box kCitiesCombo{1500, 2100, 2640, 360};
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

// The text boxes in LocationText order: place, tooltip, and the names
// centred.
struct TextSpec {
    Box box;
    const char* tip;
    bool centred;
};
constexpr TextSpec kTexts[] = {
    {{540, 540, 510, 330}, " Integer Degrees of Longitude ", false},
    {{1170, 540, 390, 330}, " Decimal degreesof longitude = Minutes/60 ", false},
    {{2550, 540, 390, 330}, " Integer Degrees of Latitude ", false},
    {{3060, 540, 390, 330}, " Decimal Degress of Latitude = Minutes/60 ", false},
    {{240, 2910, 4950, 360}, " Name of Location ", true},
    {{240, 3660, 4950, 360}, " Name of current Default Location ", true},
};
// Catches a row too many or too few, but not two rows swapped: the order has to be kept by hand,
// since text_ is filled from this table by index.
static_assert(std::size(kTexts) == kLocationTexts);

// The options in LocationOption order, two to a frame: caption and tooltip.
struct OptionSpec {
    const char* text;
    const char* tip;
};
constexpr OptionSpec kOptions[] = {
    {"W", " Selects West Longitudes "},
    {"E", " Selects East Longitudes "},
    {"N", " Selects North Latitudes "},
    {"S", " Selects South Latitudes "},
};
static_assert(std::size(kOptions) == kLocationOptions);

// What a message about the city database adds: the window is of use without it.
const char kByHand[] =
    "\n\nThe location can still be set by hand with the bars, the W/E and N/S options and the "
    "time-zone list.";

// Builds one bar for whole degrees or for hundredths, with top and 0 as its ends. It holds no
// sign; the W/E and N/S options carry that.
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
      messages_(link_.MessagesOver(*this)) {
    setWindowTitle(QStringLiteral("User Location"));
    setFont(UiFont(FontFace::Sans, 8.25, FontWeight::Regular));
    setFixedSize(TwipsToPixels(kClientWidthTwips), TwipsToPixels(kClientHeightTwips));
    BuildControls();
}

// Defined here, where EditDB is a complete type, which the owning pointer in editor_ needs to
// delete the editor.
FrmLocation::~FrmLocation() = default;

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

    // An angle is split over two bars: 75.25 degrees stands as 75 on the first and 25 on the
    // second, hence 99 as the fraction's top.
    vsbDegLon_ = DegreeBar(180, this, kVsbDegLon);
    vsbFracLon_ = DegreeBar(99, this, kVsbFracLon);
    vsbDegLat_ = DegreeBar(90, this, kVsbDegLat);
    vsbFracLat_ = DegreeBar(99, this, kVsbFracLat);

    for (size_t i = 0; i < text_.size(); ++i) {
        auto* t = new QLineEdit(this);
        t->setGeometry(R(kTexts[i].box));
        t->setToolTip(QString::fromLatin1(kTexts[i].tip));
        if (kTexts[i].centred) t->setAlignment(Qt::AlignCenter);
        text_[i] = t;
    }
    Text(LocationText::DefaultName)->setMaxLength(50);

    // Each number box shows its bar's value once the value has changed (not
    // while the thumb is dragged); what is typed into it is never read.
    for (ClassicScrollBar* bar : {vsbDegLon_, vsbFracLon_, vsbDegLat_, vsbFracLat_}) {
        connect(bar, &ClassicScrollBar::Change, this, &FrmLocation::ShowBarValues);
    }
    ShowBarValues();

    const Box frames[] = {kLonFrame, kLatFrame};
    for (size_t f = 0; f < frames_.size(); ++f) {
        frames_[f] = new QGroupBox(this);
        frames_[f]->setGeometry(R(frames[f]));
        for (size_t k = 0; k < 2; ++k) {
            // Longitude's pair is 0 and 1, latitude's 2 and 3: frame 1 with k = 1 gives 3, the S
            // option.
            const size_t i = f * 2 + k;
            // Radio buttons exclude one another within one parent. Each pair needs its own frame,
            // or choosing N would clear W.
            auto* o = new QRadioButton(QString::fromLatin1(kOptions[i].text), frames_[f]);
            o->setGeometry(R(k == 0 ? kOptionLeft : kOptionRight));
            o->setToolTip(QString::fromLatin1(kOptions[i].tip));
            options_[i] = o;
        }
    }

    list1_ = new QListWidget(this);
    list1_->setGeometry(R(kList1));
    list1_->setToolTip(QStringLiteral(" Click on Desired Time Zone "));
    // The signal also comes when the code selects a row, so List1_Click has to tell such changes
    // from the user's.
    connect(list1_, &QListWidget::currentRowChanged, this, [this] { List1_Click(); });

    const Box combos[] = {kStatesCombo, kCitiesCombo};
    static_assert(std::size(combos) == kCityLists);
    for (size_t i = 0; i < combo_.size(); ++i) {
        auto* c = new QComboBox(this);
        c->setGeometry(R(combos[i]));
        c->setMaxVisibleItems(20);
        // A choice from the list, not a filling by the window's own code.
        const auto list = static_cast<CityList>(i);
        connect(c, &QComboBox::activated, this, [this, list] { Combo_Click(list); });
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
    QWidget* order[] = {closeLocation_,
                        vsbDegLon_,
                        Text(LocationText::DegLon),
                        Text(LocationText::FracLon),
                        vsbFracLon_,
                        SSOption(LocationOption::West),
                        SSOption(LocationOption::East),
                        vsbDegLat_,
                        Text(LocationText::DegLat),
                        Text(LocationText::FracLat),
                        vsbFracLat_,
                        SSOption(LocationOption::North),
                        SSOption(LocationOption::South),
                        list1_,
                        Combo(CityList::States),
                        Combo(CityList::Cities),
                        Text(LocationText::Name),
                        Text(LocationText::DefaultName),
                        cmdDefault_,
                        cmdEdit_};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

// Shows the window for the location in state_.current.CurLoc; slot only numbers the title, so the
// caller must have set CurLoc to match. A window that is already open is merely brought to the
// front, without another Form_Load.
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
    // Done is first in the tab order: Enter right after opening keeps the
    // stored location as it is.
    closeLocation_->setFocus(Qt::TabFocusReason);
    setWindowTitle(QStringLiteral("Location #") + QString::number(slot) + u' ');
}

// Puts the window back to its opening state: both choices forgotten, city lists empty, zone list
// rebuilt, and the once-only messages allowed again. It leaves LocFormLoading and SkipRefresh set;
// Form_Activate must follow to release them.
void FrmLocation::Form_Load() {
    // Changes of row while the zone list is emptied and refilled can reach List1_Click; the flag
    // stops it from storing a zone meanwhile.
    LocFormLoading = true;
    state_.selection.SkipRefresh = core::kFillingLocationLists;
    setWindowTitle(QStringLiteral("User Location"));
    selState_.clear();
    selCity_.clear();
    citiesMessageShown_ = false;
    saveFailureShown_ = false;
    Combo(CityList::States)->clear();
    Combo(CityList::Cities)->clear();
    list1_->clear();
    for (const core::ZoneRow& row : core::ZoneRows()) {
        auto* item = new QListWidgetItem(row.text, list1_);
        // The hours travel with the row, so List1_Click does not have to read them out of the
        // text.
        item->setData(Qt::UserRole, row.zoneHours);
    }
    SelectZoneRow(state_.settings.Locations.LocTZ[state_.current.CurLoc]);
}

// Runs at each opening and again from the activation watcher. Everything is read anew, so bar and
// option settings that Done has not yet stored give way to the stored ones, and states changed in
// the city editor show up.
void FrmLocation::Form_Activate() {
    Populate();
    // Lowered only once the stored zone's row is selected; from here on a change of row counts as
    // the user's. On later activations the flag is already false, and Populate relies on
    // List1_Click comparing with the stored zone.
    LocFormLoading = false;
    state_.selection.SkipRefresh = core::kFillingLocationLists;
    if (OpenCities()) {
        FillStates();
    } else {
        Combo(CityList::States)->clear();
    }
    state_.selection.SkipRefresh = core::kSkipNothing;
}

// Makes sure the user's copy of the database exists and opens it; true when the cities can be
// read. A failure is told once per opening, and later activations return false silently. The
// remake is offered only for an unusable user file with an installed copy to make it from.
bool FrmLocation::OpenCities() {
    QSqlError e = core::EnsureUserCityDatabase(files_);
    core::CityDbFault fault = core::CityDbFault::None;
    if (!e.isValid()) e = core::OpenCityDatabase(*cities_, files_.user, &fault);
    if (!e.isValid()) return true;
    if (citiesMessageShown_) return false;
    citiesMessageShown_ = true;
    // The user's copy itself cannot serve (damaged, crafted): a fresh one
    // from the installed copy can, and the old one is kept for what the user
    // added to it.
    if (fault == core::CityDbFault::FileUnusable && QFileInfo(files_.installed).isFile()) {
        // Chosen before the question, so the name the user agrees to is the one the remake uses.
        const QString kept = core::FreeKeptCityDbPath(files_);
        const core::MessageAnswer a = Messages().Show(
            e.text() +
                QStringLiteral("\n\nMake the city database again from the copy installed with "
                               "the program? The file as it is now is kept as %1.")
                    .arg(QDir::toNativeSeparators(kept)),
            QString(), core::MessageButtons::kYesNo, core::MessageIcon::kWarning);
        if (a != core::MessageAnswer::kYes) return false;
        // A failure here replaces e, so the message below tells why the remake failed, not why the
        // old file did.
        e = core::RemakeUserCityDatabase(files_, kept);
        if (!e.isValid()) e = core::OpenCityDatabase(*cities_, files_.user);
        if (!e.isValid()) return true;
    }
    Messages().Show(e.text() + QLatin1String(kByHand), QString(), core::MessageButtons::kOk,
                    core::MessageIcon::kWarning);
    return false;
}

void FrmLocation::FillStates() {
    QStringList states;
    if (QSqlError e = core::StatesQuery(cities_->Database(), &states); e.isValid()) {
        Messages().Show(QStringLiteral("The states of the city database could not be read: %1")
                            .arg(core::TroubleText(e)),
                        QString(), core::MessageButtons::kOk, core::MessageIcon::kWarning);
    }
    QComboBox* statesList = Combo(CityList::States);
    statesList->clear();
    statesList->addItems(states);
    // The state last chosen stays chosen while the database still has it;
    // the cities of a state that is gone are gone with it.
    const int at = selState_.isEmpty() ? -1 : static_cast<int>(states.indexOf(selState_));
    // Filling an empty combo box selects its first item; -1 takes that back when no state was
    // chosen.
    statesList->setCurrentIndex(at);
    if (at < 0 && !selState_.isEmpty()) {
        selState_.clear();
        Combo(CityList::Cities)->clear();
    }
}

void FrmLocation::ShowBarValues() {
    Text(LocationText::DegLon)->setText(core::Pad(vsbDegLon_->Value()));
    Text(LocationText::FracLon)->setText(core::PadFrac(vsbFracLon_->Value()));
    Text(LocationText::DegLat)->setText(core::PadFrac(vsbDegLat_->Value()));
    Text(LocationText::FracLat)->setText(core::PadFrac(vsbFracLat_->Value()));
}

void FrmLocation::SetLongitudeBars(core::DegreeBars bars) {
    vsbDegLon_->SetValue(bars.degrees);
    vsbFracLon_->SetValue(bars.hundredths);
}

void FrmLocation::SetLatitudeBars(core::DegreeBars bars) {
    vsbDegLat_->SetValue(bars.degrees);
    vsbFracLat_->SetValue(bars.hundredths);
}

// A changed row calls List1_Click before this returns, so callers need a guard up beforehand or
// must ask for the zone already stored.
void FrmLocation::SelectZoneRow(int zoneHours) {
    list1_->setCurrentRow(core::ZoneRowOf(zoneHours));
}

void FrmLocation::Populate() {
    const core::StoredLocations& stored = state_.settings.Locations;
    const int slot = state_.current.CurLoc;
    SetLongitudeBars(core::SplitDegrees(stored.LocLong[slot]));
    // The sign picks the option: a stored longitude of -12.5 selects E, while 0 and above select
    // W; a latitude below 0 selects S.
    SSOption(stored.LocLong[slot] < 0 ? LocationOption::East : LocationOption::West)
        ->setChecked(true);
    SSOption(stored.LocLat[slot] < 0 ? LocationOption::South : LocationOption::North)
        ->setChecked(true);
    SetLatitudeBars(core::SplitDegrees(stored.LocLat[slot]));
    // A bar already at the stored value does not change; its box shows it
    // all the same, whatever was typed there.
    ShowBarValues();
    SelectZoneRow(stored.LocTZ[slot]);
    Text(LocationText::Name)->setText(stored.LocName[slot]);
    Text(LocationText::DefaultName)->setText(stored.LocName[state_.settings.DefLoc]);
}

// Handles a user's choice in either list. A state reloads the cities; a city is looked up, checked
// and shown, and its name and zone are stored and saved. Any failure in the city's lookup returns
// before the bars or settings change.
void FrmLocation::Combo_Click(CityList list) {
    if (state_.selection.SkipRefresh == core::kFillingLocationLists) return;
    QComboBox* cities = Combo(CityList::Cities);
    if (list == CityList::States) {
        state_.selection.SkipRefresh = core::kSkipNothing;
        selState_ = Combo(CityList::States)->currentText();
        std::vector<core::CityRecord> records;
        // With the database closed there is neither an error nor a record, so the city list just
        // ends up empty.
        QSqlError e = cities_->IsOpen()
                          ? core::StateCitiesQuery(cities_->Database(), selState_, &records)
                          : QSqlError();
        cities->clear();
        for (const core::CityRecord& r : records)
            cities->addItem(r.City.toString());
        // The first city added would otherwise stand in the box as if it had been chosen, without
        // its place being applied.
        cities->setCurrentIndex(-1);
        if (e.isValid()) {
            Messages().Show(QStringLiteral("The cities of %1 could not be read: %2")
                                .arg(selState_, core::TroubleText(e)),
                            QString(), core::MessageButtons::kOk, core::MessageIcon::kWarning);
        }
        return;
    }

    selCity_ = cities->currentText();
    if (selCity_.isEmpty() || !cities_->IsOpen()) return;
    std::vector<core::CityRecord> records;
    if (QSqlError e = core::CityRecordQuery(cities_->Database(), selState_, selCity_, &records);
        e.isValid()) {
        Messages().Show(QStringLiteral("The record of %1, %2 could not be read: %3")
                            .arg(selCity_, selState_, core::TroubleText(e)),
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
    SSOption(place.west ? LocationOption::West : LocationOption::East)->setChecked(true);
    SSOption(place.south ? LocationOption::South : LocationOption::North)->setChecked(true);
    // The settings get the bare city name; the name box gets the state added, and that longer form
    // replaces the stored one at Done.
    state_.settings.Locations.LocName[state_.current.CurLoc] = selCity_;
    // Holds back List1_Click's own save, so name and zone are written together by the one save
    // below. That save is needed even when the zone stays the same, as the name may have changed.
    pickingCity_ = true;
    SelectZoneRow(place.zoneHours);  // stores the zone at once
    pickingCity_ = false;
    SaveStoredLocations(TellFailure::kOnce);
    Text(LocationText::Name)
        ->setText(selCity_ + QStringLiteral(", ") + Combo(CityList::States)->currentText());
}

// Stores the zone of the current row at once. It also runs for rows the code selects, so it
// returns during loading, when the list has no current row, and when the zone is the stored one.
void FrmLocation::List1_Click() {
    if (LocFormLoading) return;
    const QListWidgetItem* item = list1_->currentItem();
    if (!item) return;
    int16_t& stored = state_.settings.Locations.LocTZ[state_.current.CurLoc];
    const auto zone = static_cast<int16_t>(item->data(Qt::UserRole).toInt());
    // Showing the stored location selects the stored zone's row again.
    if (zone == stored) return;
    stored = zone;
    if (!pickingCity_) SaveStoredLocations(TellFailure::kOnce);
}

// Writes the locations to the settings store and reports a failure. With kOnce, used for zone and
// city choices, a failure already told during this opening stays silent; with kAlways, used by
// Done and Make Default, it is told each time. Either way the values remain in memory.
void FrmLocation::SaveStoredLocations(TellFailure tell) {
    core::IniSettingsStore store;
    if (core::SaveLocations(store, state_.settings)) return;
    if (tell == TellFailure::kOnce && saveFailureShown_) return;
    saveFailureShown_ = true;
    Messages().Show(
        QStringLiteral("The locations could not be saved in %1, so what was stored here would be "
                       "lost if the program ended now. It stays in use, and is saved again with "
                       "the next location stored and at exit.")
            .arg(QDir::toNativeSeparators(store.Folder())),
        QString(), core::MessageButtons::kOk, core::MessageIcon::kWarning);
}

// Stores the slot from the bars, options and name box, then closes. The zone is not read from the
// list, since List1_Click has already stored it. A value that fails the check leaves settings and
// window as they are.
void FrmLocation::CloseLocation_Click() {
    core::StoredLocations& stored = state_.settings.Locations;
    const int slot = state_.current.CurLoc;
    const core::DegreeBars lon{vsbDegLon_->Value(), vsbFracLon_->Value()};
    const core::DegreeBars lat{vsbDegLat_->Value(), vsbFracLat_->Value()};
    if (QString why = core::CheckLocationValues(lon, lat, stored.LocTZ[slot]); !why.isEmpty()) {
        Messages().Show(why, QString(), core::MessageButtons::kOk, core::MessageIcon::kWarning);
        return;
    }
    stored.LocLong[slot] = core::JoinDegrees(lon, SSOption(LocationOption::East)->isChecked());
    stored.LocLat[slot] = core::JoinDegrees(lat, SSOption(LocationOption::South)->isChecked());
    stored.LocName[slot] = Text(LocationText::Name)->text();
    SaveStoredLocations(TellFailure::kAlways);

    // closeEvent accepts only while this is set; it is lowered again so that the window, reused by
    // the next Open, refuses other closes.
    closing_ = true;
    close();
    closing_ = false;
    // Closed only once the window is hidden: the watcher's callback does nothing from then on and
    // cannot open the database again.
    cities_->Close();
    selState_.clear();
    selCity_.clear();

    // The month refresh sets up the year for the new place, its events
    // included.
    link_.SetMainEnabled(true);
    link_.ApplyLocation();
    link_.ShowMonth();
}

// The default is kept as a slot number, not as a copy of the place, so later changes to this slot
// change the default too. Of what the window shows only the name is stored here; the degrees wait
// for Done.
void FrmLocation::CmdDefault_Click() {
    state_.settings.DefLoc = state_.current.CurLoc;
    state_.settings.Locations.LocName[state_.current.CurLoc] = Text(LocationText::Name)->text();
    Text(LocationText::DefaultName)
        ->setText(state_.settings.Locations.LocName[state_.current.CurLoc]);
    SaveStoredLocations(TellFailure::kAlways);
}

void FrmLocation::cmdEdit_Click() {
    if (editor_ && editor_->isVisible()) {
        editor_->raise();
        editor_->activateWindow();
        return;
    }
    // Destroys the old editor first; assigning alone would build the new one while the old still
    // exists.
    editor_.reset();
    editor_ = std::make_unique<EditDB>(files_, link_);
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
