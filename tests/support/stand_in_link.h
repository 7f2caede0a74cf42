#pragma once
// The main window as a companion window sees it, for the tests and
// benchmarks that run a companion window without one: it records what it is
// asked to do and keeps a year bar. Each user gives it the printer set-up and
// the message boxes it answers with; those answer over every window too. Its
// input boxes answer with the texts a test gives them.

#include <QRect>
#include <QStringList>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "calendar_ui/main_window_link.h"

namespace testsupport {

// Hands every message box to boxes that outlive the ones a window holds.
class ForwardingMessages : public core::MessageBoxes {
  public:
    explicit ForwardingMessages(core::MessageBoxes& to) : to_(to) {}
    core::MessageAnswer Show(const QString& text, const QString& title,
                             core::MessageButtons buttons, core::MessageIcon icon) override {
        return to_.Show(text, title, buttons, icon);
    }

  private:
    core::MessageBoxes& to_;
};

// Hands every input box to boxes that outlive the ones a window holds.
class ForwardingInputs : public core::InputBoxes {
  public:
    explicit ForwardingInputs(core::InputBoxes& to) : to_(to) {}
    QString Ask(const QString& prompt, const QString& title) override {
        return to_.Ask(prompt, title);
    }

  private:
    core::InputBoxes& to_;
};

// Answers each input box with the next text given, or empty (cancelled).
class ScriptedInputs : public core::InputBoxes {
  public:
    QString Ask(const QString& prompt, const QString& title) override {
        asked.push_back(prompt + u'|' + title);
        if (answers.empty()) return QString();
        QString a = answers.front();
        answers.pop_front();
        return a;
    }
    std::deque<QString> answers;
    QStringList asked;  // "prompt|title", in the order asked
};

class StandInLink : public ui::MainWindowLink {
  public:
    void ShowMonth() override { calls.push_back("ShowMonth"); }
    void DoLabels() override { calls.push_back("DoLabels"); }
    void DrawMoonPhase() override { calls.push_back("DrawMoonPhase"); }
    void ApplyLocation() override { calls.push_back("ApplyLocation"); }
    int YearBar() const override { return yearBar; }
    void SetYearBar(int year) override { yearBar = year; }
    void HourBarToNoon() override { calls.push_back("HourBarToNoon"); }
    std::unique_ptr<core::MessageBoxes> MessagesOver(QWidget&) override {
        return std::make_unique<ForwardingMessages>(Messages());
    }
    std::unique_ptr<core::InputBoxes> InputsOver(QWidget&) override {
        return std::make_unique<ForwardingInputs>(inputs);
    }
    void SetMainEnabled(bool enabled) override { calls.push_back(enabled ? "Enable" : "Disable"); }
    QRect MainGeometry() const override { return geometry; }
    QWidget* MainWidget() override { return nullptr; }

    std::vector<std::string> calls;  // in the order asked
    int yearBar = 1900;
    QRect geometry{20, 20, 496, 450};
    ScriptedInputs inputs;
};

}  // namespace testsupport
