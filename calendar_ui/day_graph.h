#pragma once
// The day graph "Daily Conditions For ...": a modal window with the 24 hours
// of the selected day as a timeline (sky bands, solunar bars, the Moon's time
// up, the hour axis), a legend, the Moon's age, phase and events, and the
// Sun's and the Moon's positions at the instant under the pointer. It draws
// the day figures as the main window left them and computes only the
// positions of the pointer's instant.

#include <QDialog>
#include <array>

#include "calendar_ui/day_graph_readout.h"
#include "calendar_ui/day_graph_timeline.h"
#include "core/calendar_state.h"

class QLabel;
class QPushButton;

namespace ui {

class PictureBox;

// The window's labels that the code changes or that pass the pointer on.
enum class GraphLabel {
    PointerTime = 0,
    ElevationTop = 1,
    ElevationBottom = 2,
    AzimuthScale = 3,
    SunAzimuth = 4,
    MoonAzimuth = 5,
    PhaseTime = 6,
    Events = 7,
    SunElevation = 8,
    MoonElevation = 9,
    MoonAgeCaption = 10,
    MoonAge = 11,
};
inline constexpr int kGraphLabels = 12;

class DayGraph : public QDialog {
    Q_OBJECT
  public:
    explicit DayGraph(core::CalendarState& state, QWidget* parent = nullptr);
    ~DayGraph() override;

    // Loads, draws and shows the window modally; returns when it is closed.
    void Open();

    // The caption from the selected date.
    void Form_Load();
    // The timeline of GraphDOY and the Moon's age, from the values current now.
    void Form_Activate();
    void DrawTimes(int dayOfYear);
    // The readout at (x, y) twips inside the timeline.
    void PicTi_MouseMove(double xTwips, double yTwips);
    void Label_MouseMove(GraphLabel label);
    void CloseCmd_Click();

    // For tests.
    PictureBox* PicTi() const { return picTi_; }
    PictureBox* PicEL() const { return picEL_; }
    PictureBox* PicAZ() const { return picAZ_; }
    QLabel* Label(GraphLabel label) const { return labels_[static_cast<size_t>(label)]; }
    // The phase picture of Pic(0) new moon .. Pic(3) last quarter's kind.
    QLabel* PhasePic(PhaseImage kind) const { return phasePics_[static_cast<size_t>(kind)]; }
    QPushButton* CloseCmd() const { return closeCmd_; }
    const DayGraphTimes& Times() const { return times_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildControls();

    core::CalendarState& state_;
    PictureBox* picTi_ = nullptr;
    PictureBox* picEL_ = nullptr;
    PictureBox* picAZ_ = nullptr;
    std::array<QLabel*, kGraphLabels> labels_{};
    std::array<QLabel*, 4> phasePics_{};
    QPushButton* closeCmd_ = nullptr;
    // The times of the last drawing under daylight or standard time; another
    // daylight choice draws from them again (all 0 before the first).
    DayGraphTimes times_{};
};

}  // namespace ui
