#pragma once
// The location window over the real main window, offscreen, with a small
// city database installed in a temporary folder, the user's copy in the
// test's data folder, and the message and input boxes over the location
// window and its editor answered by the test.

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <memory>

#include "calendar_ui/city_editor.h"
#include "calendar_ui/location_window.h"
#include "calendar_ui/window_fixture.h"
#include "support/city_fixture.h"
#include "support/stand_in_link.h"

namespace uitest {

using ui::CityList;
using ui::LocationOption;
using ui::LocationText;

// The main window as the location window and its editor reach it, with the
// boxes over them answered by the test.
class AnsweringLink : public ui::MainWindowLink {
  public:
    AnsweringLink(ui::MainWindowLink& main, core::MessageBoxes& messages, core::InputBoxes& inputs)
        : main_(main), messages_(messages), inputs_(inputs) {}
    void ShowMonth() override { main_.ShowMonth(); }
    void DoLabels() override { main_.DoLabels(); }
    void DrawMoonPhase() override { main_.DrawMoonPhase(); }
    void ApplyLocation() override { main_.ApplyLocation(); }
    int YearBar() const override { return main_.YearBar(); }
    void SetYearBar(int year) override { main_.SetYearBar(year); }
    void HourBarToNoon() override { main_.HourBarToNoon(); }
    ui::PrinterSetupSeam& PrintDialog() override { return main_.PrintDialog(); }
    core::MessageBoxes& Messages() override { return main_.Messages(); }
    std::unique_ptr<core::MessageBoxes> MessagesOver(QWidget&) override {
        return std::make_unique<testsupport::ForwardingMessages>(messages_);
    }
    std::unique_ptr<core::InputBoxes> InputsOver(QWidget&) override {
        return std::make_unique<testsupport::ForwardingInputs>(inputs_);
    }
    void SetMainEnabled(bool enabled) override { main_.SetMainEnabled(enabled); }
    QRect MainGeometry() const override { return main_.MainGeometry(); }
    QWidget* MainWidget() override { return main_.MainWidget(); }

  private:
    ui::MainWindowLink& main_;
    core::MessageBoxes& messages_;
    core::InputBoxes& inputs_;
};

class LocationWindowTest : public MainWindowTest {
  protected:
    // The main window on a set day, the fixture database installed (unless
    // not wanted) and the location window made, not opened.
    void StartWithCities(bool installCities = true) {
        Start(QDate(2003, 2, 14));
        files_ = testsupport::FixtureFiles(installed_.path(), data_.Home());
        if (installCities) testsupport::MakeFixtureCityDatabase(files_.installed);
        link_ = std::make_unique<AnsweringLink>(W(), messages_, inputs_);
        location_ = std::make_unique<ui::FrmLocation>(state_, *link_, files_);
        ui::CompanionCommands c;
        c.EditLocation = [this](int slot) { location_->Open(slot); };
        W().SetCompanions(c);
    }
    ui::FrmLocation& L() { return *location_; }
    core::StoredLocations& Stored() { return state_.settings.Locations; }

    // Opens the window for slot as the menu does.
    void OpenSlot(int slot) { W().Menus().Loc[static_cast<size_t>(slot)]->trigger(); }

    // A choice from a combo box's list, as the user makes it.
    static void Choose(QComboBox* box, const QString& text) {
        const int i = box->findText(text);
        ASSERT_GE(i, 0) << text.toStdString();
        box->setCurrentIndex(i);
        emit box->activated(i);
    }
    QString Shown(LocationText box) const { return location_->Text(box)->text(); }

    QTemporaryDir installed_;
    core::CityDbFiles files_;
    testsupport::ScriptedInputs inputs_;
    std::unique_ptr<AnsweringLink> link_;
    std::unique_ptr<ui::FrmLocation> location_;
};

}  // namespace uitest
