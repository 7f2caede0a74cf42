#pragma once
// The main window with its companion windows wired as the program entry
// wires them, offscreen, with the shell and the beep recorded.

#include <QTest>
#include <QWindow>
#include <memory>
#include <utility>
#include <vector>

#include "calendar_ui/companion_windows.h"
#include "calendar_ui/window_fixture.h"

namespace uitest {

class RecordingShell : public ui::ShellSeam {
  public:
    explicit RecordingShell(std::vector<std::pair<QString, QString>>& opened) : opened_(opened) {}
    void ShellOpen(const QString& verb, const QString& file) override {
        opened_.emplace_back(verb, file);
    }

  private:
    std::vector<std::pair<QString, QString>>& opened_;
};

class CountingBeep : public ui::BeepSeam {
  public:
    explicit CountingBeep(int& beeps) : beeps_(beeps) {}
    void Beep() override { ++beeps_; }

  private:
    int& beeps_;
};

class CompanionTest : public MainWindowTest {
  protected:
    void StartWithCompanions(QDate today, QTime time = QTime(10, 30)) {
        Start(today, time);
        companions_ = std::make_unique<ui::CompanionWindows>(state_, W(), clock_);
        companions_->SetShell(std::make_unique<RecordingShell>(opened_));
        companions_->SetBeep(std::make_unique<CountingBeep>(beeps_));
        W().SetCompanions(companions_->Commands());
        W().activateWindow();
        QApplication::processEvents();
    }

    // The cell of a day of the shown month.
    int CellOf(int day) const { return state_.month.FirstCell + day - 1; }
    static QPoint InWindow(QWidget* w) { return w->mapTo(w->window(), w->rect().center()); }
    // A click on a widget of any window, through the window system.
    static void Click(QWidget* w, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(w->window()->windowHandle(), button, {}, InWindow(w));
    }
    // Two presses in quick succession: a click, then the double click.
    static void DoubleClick(QWidget* w) {
        QTest::mouseDClick(w->window()->windowHandle(), Qt::LeftButton, {}, InWindow(w));
    }
    // Gives a window the focus, as the user does by clicking on it.
    static void Focus(QWidget& w) {
        w.activateWindow();
        QApplication::processEvents();
    }

    std::vector<std::pair<QString, QString>> opened_;
    int beeps_ = 0;
    std::unique_ptr<ui::CompanionWindows> companions_;
};

}  // namespace uitest
