#pragma once
// The city-database editor: browses Table1 record by record through a data
// control docked at the bottom, and edits, adds, deletes, finds and filters
// its cities. Two states: browsing (boxes read-only, record buttons on) and
// editing (one record's boxes open until Update or Cancel). Close is the
// only way out.

#include <QWidget>
#include <array>
#include <memory>

#include "calendar_ui/main_window_link.h"
#include "calendar_ui/platform/data_control_bar.h"
#include "core/city_database.h"
#include "core/city_view.h"
#include "core/input_box.h"
#include "core/message_box.h"

class QComboBox;
class QFrame;
class QLineEdit;
class QPushButton;

namespace ui {

class EditDB : public QWidget {
    Q_OBJECT
  public:
    // The buttons of CmdB, by index.
    enum Button {
        kClose = 0,
        kEdit = 1,
        kAdd = 2,
        kDelete = 3,
        kUpdate = 4,
        kFind = 5,
        kFilter = 6,
        kLoad = 7,
        kCancel = 8,
    };

    // The record boxes of Text, by index: the key, then the fields of
    // Table1.
    enum Field {
        kId = 0,
        kState = 1,
        kCity = 2,
        kLongInDegrees = 3,
        kLongChar = 4,
        kLatInDegrees = 5,
        kLatChar = 6,
        kTimezone = 7,
    };
    static constexpr int kFieldCount = 8;

    // The editor's message and input boxes come from link, over the editor.
    EditDB(core::CityDbFiles files, MainWindowLink& link);
    ~EditDB() override;

    // Loads the window and shows it centred on the screen.
    void Open();

    void Form_Load();
    void Data1_Reposition();
    void Combo_Click();
    void CmdB_Click(int index);
    void ButtonsOFF();
    void ButtonsON();
    void TextOff();
    void TextOn();

    QLineEdit* Text(int index) const { return text_.at(static_cast<size_t>(index)); }
    QPushButton* CmdB(int index) const { return cmdB_.at(static_cast<size_t>(index)); }
    QComboBox* Combo() const { return combo_; }
    DataControlBar* Data1() const { return data1_; }
    const core::CityView& View() const { return *view_; }

  protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    void BuildControls();
    // Edit and Delete enabled when the view has a current record.
    void RecordButtons();
    void StartEditing(bool newRecord);
    void BackToBrowsing();
    // Re-reads the view, showing a failure; then its last and first record.
    void RequeryView();
    void LastThenFirst();
    core::CityFieldTexts TypedFields() const;
    // A failed read of the user's copy, in words that name the file.
    QSqlError CannotRead(const QSqlError& e) const;
    core::MessageBoxes& Messages() { return *messages_; }

    core::CityDbFiles files_;
    std::unique_ptr<core::SqliteConnection> cities_;
    std::unique_ptr<core::CityView> view_;
    std::unique_ptr<core::MessageBoxes> messages_;
    std::unique_ptr<core::InputBoxes> inputs_;
    bool closing_ = false;
    // The boxes' texts as shown for the current record (a one-letter box
    // shows only the first letter of a longer text): Update keeps the stored
    // value of a box whose text is still this one.
    core::CityFieldTexts shown_;

    std::array<QLineEdit*, kFieldCount> text_{};
    std::array<QPushButton*, 9> cmdB_{};
    QFrame* frame_ = nullptr;
    QComboBox* combo_ = nullptr;
    DataControlBar* data1_ = nullptr;
};

}  // namespace ui
