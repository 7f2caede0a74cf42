#pragma once
// The day-details window, FrmDetail: every figure of one double-clicked day
// in one list, beside the main window, which stays usable. A click on a day
// of the main window hides it; its Close button (or its close box) unloads
// it, and the next double click loads it again. What it shows comes from
// day_details.h.

#include <QDate>
#include <QWidget>
#include <array>

#include "calendar_ui/main_window_link.h"
#include "calendar_ui/platform/beep.h"
#include "core/calendar_state.h"

class QLabel;
class QPushButton;
class QTimer;

namespace ui {

// The window's labels by their slots: the fixed captions of the left column
// and the labels that take the values. The event rows take the slots
// FirstEventName + 2 r (name) and FirstEventName + 2 r + 1 (time), r = 0..6.
enum class DetailLabel {
    CivilCaption = 0,
    NauticalCaption = 1,
    AstronomicalCaption = 2,
    SunTransitCaption = 3,
    MoonAgeCaption = 4,
    CivilTwilight = 5,
    NauticalTwilight = 6,
    AstronomicalTwilight = 7,
    SunTransit = 8,
    MoonAge = 9,
    SunElevationCaption = 10,
    SunAzimuthCaption = 11,
    MoonRiseSetCaption = 12,
    SunElevation = 13,
    SunAzimuths = 14,
    MoonRiseSet = 15,
    SunRiseSetCaption = 16,
    SunRiseSet = 17,
    MoonTransit = 18,
    MoonElevationCaption = 19,
    MoonElevation = 20,
    MoonAzimuthCaption = 21,
    MoonAzimuths = 22,
    IlluminationCaption = 23,
    Illumination = 24,
    FirstEventName = 25,
    MoonTransitCaption = 39,
};
inline constexpr int kDetailLabelSlots = 40;
inline constexpr int kDetailEventRows = 7;

class FrmDetail : public QWidget {
    Q_OBJECT
  public:
    FrmDetail(core::CalendarState& state, MainWindowLink& link, BeepSeam& beep);

    // The double click on day cell `cell` of the shown month: that day
    // becomes the selected and the hovered one, the window is placed beside
    // the cell's column, shown and filled.
    void DisplayDetails(int cell);
    // Computes the day whose local 0 h is jd into the state's day figures
    // and shows them with the day's events.
    void DoDetails(double jd);

    // A click on the window or on one of its labels: a beep, and the timer
    // stops.
    void Form_Click();
    void Label_Click(int index);
    void CMDClose_Click();

    // Shown and not unloaded: what the main window asks before hovering.
    bool Shown() const;
    // Loaded (shown at least once since the last unload).
    bool Loaded() const { return loaded_; }
    // The date whose figures the window shows.
    QDate ShownDate() const { return shownDate_; }

    QLabel* Label(DetailLabel index) const { return Label(static_cast<int>(index)); }
    QLabel* Label(int index) const { return labels_.at(static_cast<size_t>(index)); }
    QPushButton* CMDClose() const { return close_; }
    QTimer* Timer1() const { return timer1_; }

  protected:
    void closeEvent(QCloseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    void BuildControls();
    void Form_Load();
    void Form_Unload();
    void SetEventRows(int rows);

    core::CalendarState& state_;
    MainWindowLink& link_;
    BeepSeam& beep_;
    bool loaded_ = false;
    QDate shownDate_;
    std::array<QLabel*, kDetailLabelSlots> labels_{};
    QPushButton* close_ = nullptr;
    QTimer* timer1_ = nullptr;
};

}  // namespace ui
