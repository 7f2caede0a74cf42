#pragma once
// The location window over the real main window, offscreen, with a small
// city database installed in a temporary folder, the user's copy in the
// test's data folder, and the message and input boxes answered by the test.

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <deque>
#include <memory>

#include "calendar_ui/city_editor.h"
#include "calendar_ui/location_window.h"
#include "calendar_ui/window_fixture.h"
#include "support/city_fixture.h"

namespace uitest {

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
    QStringList asked;
};

class LocationWindowTest : public MainWindowTest {
  protected:
    // The main window on a set day, the fixture database installed (unless
    // not wanted) and the location window made, not opened.
    void StartWithCities(bool installCities = true) {
        Start(QDate(2003, 2, 14));
        files_ = testsupport::FixtureFiles(installed_.path(), data_.Home());
        if (installCities) testsupport::MakeFixtureCityDatabase(files_.installed);
        location_ = std::make_unique<ui::FrmLocation>(state_, W(), files_);
        location_->SetSeams(&messages_, &inputs_);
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
    QString Shown(int i) const { return location_->Text(i)->text(); }

    QTemporaryDir installed_;
    core::CityDbFiles files_;
    ScriptedInputs inputs_;
    std::unique_ptr<ui::FrmLocation> location_;
};

}  // namespace uitest
