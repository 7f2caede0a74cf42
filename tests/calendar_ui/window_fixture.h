#pragma once
// The main window on the real engine and core, offscreen, after a first
// start (nothing stored) on a set day: a settable clock, the settings and
// data folders in temporary folders, the message boxes recorded and the end
// of the program counted instead of done.

#include <gtest/gtest.h>

#include <QDateTime>
#include <QTest>
#include <memory>

#include "calendar_ui/data_folders.h"
#include "calendar_ui/main_window.h"
#include "core/core_support.h"
#include "core/startup.h"
#include "support/stand_in_link.h"

namespace uitest {

class SettableClock : public ui::Clock {
  public:
    QDateTime Now() const override { return now; }
    QDateTime now;
};

class MainWindowTest : public ::testing::Test {
  protected:
    // Main's start-up, then the window made and, unless only made, shown
    // (its load and first activation).
    void Start(QDate today, QTime time = QTime(10, 30), bool show = true) {
        clock_.now = QDateTime(today, time);
        const core::StartupSeams seams{
            messages_, today, {}, QStringLiteral("12/31/1997"), QTimeZone("America/Chicago")};
        ASSERT_TRUE(core::Main(state_, seams, lock_));
        window_ = std::make_unique<ui::FrmCalendar>(state_, clock_);
        window_->SetMessageBoxes(std::make_unique<testsupport::ForwardingMessages>(messages_));
        window_->SetProgramEnd([this] { ++programEnds_; });
        if (!show) return;
        window_->Show();
        // The window system skips a move to where the pointer already is:
        // start each test from a corner of the window, clear of the cells.
        QTest::mouseMove(window_->windowHandle(), QPoint(1, 1));
    }
    ui::FrmCalendar& W() { return *window_; }
    core::Selection& Sel() { return state_.selection; }

    // Shows month/year as the year bar and the month would be left by the user.
    void ShowAt(int year, int month) {
        Sel().CalMonth = static_cast<int16_t>(month);
        if (W().VsbYear()->Value() == year) {
            W().VsbYear_Change();
        } else {
            W().VsbYear()->SetValue(year);
        }
        ASSERT_EQ(Sel().CalYear, year);
    }

    coretest::ConfigFolder config_;
    DataFolders data_;
    coretest::RecordingMessages messages_;
    core::InstanceLock lock_;
    core::CalendarState state_;
    SettableClock clock_;
    std::unique_ptr<ui::FrmCalendar> window_;
    int programEnds_ = 0;
};

}  // namespace uitest
