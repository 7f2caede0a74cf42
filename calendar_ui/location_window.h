#pragma once
// The location window: edits stored location CurLoc with the longitude and
// latitude bars (whole degrees and hundredths), the W/E and N/S options, the
// time-zone list and the name box, or from a state and city of the city
// database. Done stores the slot, makes it current and refreshes the month;
// it is the window's only way out, and it enables the main window again.
//
// The zone, and a chosen city's name, are stored in the slot at once; the
// coordinates and a typed name only at Done. Each store writes the stored
// locations to the settings file as well, so that they survive a crash; a
// write that fails is told, and the locations stay in use and are written
// again with the next store and at exit. Coming back from another of the
// program's windows (the city-database editor) shows the stored location
// again; coming back from another program changes nothing.

#include <QWidget>
#include <array>
#include <memory>

#include "calendar_ui/main_window_link.h"
#include "calendar_ui/platform/classic_scroll_bar.h"
#include "core/calendar_state.h"
#include "core/city_database.h"
#include "core/location_edit.h"
#include "core/message_box.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace ui {

class ActivationWatcher;
class EditDB;

// The location window's text boxes: the number beside each of the four bars,
// the name of the location edited and the name of the default location.
enum class LocationText { DegLon, FracLon, DegLat, FracLat, Name, DefaultName };
inline constexpr int kLocationTexts = 6;
// Its options: W and E in the longitude frame, N and S in the latitude frame.
enum class LocationOption { West, East, North, South };
inline constexpr int kLocationOptions = 4;
// Its lists from the city database: the states, and the cities of the state
// chosen.
enum class CityList { States, Cities };
inline constexpr int kCityLists = 2;

class FrmLocation : public QWidget {
    Q_OBJECT
  public:
    FrmLocation(core::CalendarState& state, MainWindowLink& link, core::CityDbFiles files);
    ~FrmLocation() override;

    // Opens the window for slot (Loc_Click): load, show, the first
    // activation, and the caption "Location #n ".
    void Open(int slot);

    void Form_Load();
    void Form_Activate();
    void Populate();
    void Combo_Click(CityList list);
    void List1_Click();
    void CloseLocation_Click();
    void CmdDefault_Click();
    void cmdEdit_Click();

    // The controls, for the tests.
    ClassicScrollBar* VsbDegLon() const { return vsbDegLon_; }
    ClassicScrollBar* VsbFracLon() const { return vsbFracLon_; }
    ClassicScrollBar* VsbDegLat() const { return vsbDegLat_; }
    ClassicScrollBar* VsbFracLat() const { return vsbFracLat_; }
    QLineEdit* Text(LocationText box) const { return text_.at(static_cast<size_t>(box)); }
    QRadioButton* SSOption(LocationOption option) const {
        return options_.at(static_cast<size_t>(option));
    }
    QListWidget* List1() const { return list1_; }
    QComboBox* Combo(CityList list) const { return combo_.at(static_cast<size_t>(list)); }
    QPushButton* CloseLocation() const { return closeLocation_; }
    QPushButton* CmdDefault() const { return cmdDefault_; }
    QPushButton* CmdEdit() const { return cmdEdit_; }
    EditDB* Editor() const { return editor_.get(); }
    const QString& SelState() const { return selState_; }

  protected:
    void closeEvent(QCloseEvent* e) override;

  private:
    void BuildControls();
    // The four number boxes from their bars, padded.
    void ShowBarValues();
    void SetLongitudeBars(core::DegreeBars bars);
    void SetLatitudeBars(core::DegreeBars bars);
    core::MessageBoxes& Messages();
    void SelectZoneRow(int zoneHours);
    bool OpenCities();
    void FillStates();
    // Writes the stored locations to the settings file. A failure is told
    // always (Done, Make Default) or once per opening (what is stored at
    // once, as the zone list's rows change).
    enum class TellFailure { kAlways, kOnce };
    void SaveStoredLocations(TellFailure tell);

    core::CalendarState& state_;
    MainWindowLink& link_;
    core::CityDbFiles files_;
    std::unique_ptr<core::SqliteConnection> cities_;
    // The message boxes over this window, made by the link.
    std::unique_ptr<core::MessageBoxes> messages_;
    std::unique_ptr<EditDB> editor_;
    ActivationWatcher* activation_ = nullptr;

    bool LocFormLoading = false;
    bool citiesMessageShown_ = false;  // the missing database is told once per opening
    bool closing_ = false;             // Done is closing the window
    bool pickingCity_ = false;         // a city choice stores its zone and name, written once
    bool saveFailureShown_ = false;    // a failed write of what is stored at once was told
    QString selState_;                 // SelState
    QString selCity_;                  // SelCity

    ClassicScrollBar* vsbDegLon_ = nullptr;
    ClassicScrollBar* vsbFracLon_ = nullptr;
    ClassicScrollBar* vsbDegLat_ = nullptr;
    ClassicScrollBar* vsbFracLat_ = nullptr;
    std::array<QLineEdit*, kLocationTexts> text_{};
    std::array<QRadioButton*, kLocationOptions> options_{};
    std::array<QGroupBox*, 2> frames_{};  // longitude, latitude
    QListWidget* list1_ = nullptr;
    std::array<QComboBox*, kCityLists> combo_{};
    QPushButton* closeLocation_ = nullptr;
    QPushButton* cmdDefault_ = nullptr;
    QPushButton* cmdEdit_ = nullptr;
};

}  // namespace ui
