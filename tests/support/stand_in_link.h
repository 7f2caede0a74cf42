#pragma once
// The main window as a companion window sees it, for the tests and
// benchmarks that run a companion window without one: it records what it is
// asked to do and keeps a year bar. Each user gives it the printer set-up and
// the message boxes it answers with.

#include <QRect>
#include <string>
#include <vector>

#include "calendar_ui/main_window_link.h"

namespace testsupport {

class StandInLink : public ui::MainWindowLink {
  public:
    void ShowMonth() override { calls.push_back("ShowMonth"); }
    void DoLabels() override { calls.push_back("DoLabels"); }
    void DrawMoonPhase() override { calls.push_back("DrawMoonPhase"); }
    void ApplyLocation() override { calls.push_back("ApplyLocation"); }
    int YearBar() const override { return yearBar; }
    void SetYearBar(int year) override { yearBar = year; }
    void HourBarToNoon() override { calls.push_back("HourBarToNoon"); }
    void SetMainEnabled(bool enabled) override { calls.push_back(enabled ? "Enable" : "Disable"); }
    QRect MainGeometry() const override { return geometry; }
    QWidget* MainWidget() override { return nullptr; }

    std::vector<std::string> calls;  // in the order asked
    int yearBar = 1900;
    QRect geometry{20, 20, 496, 450};
};

}  // namespace testsupport
