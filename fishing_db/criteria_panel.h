#pragma once
// The criteria panel of the record window: the fourteen check boxes with
// their value boxes, the pop-up lists that fill the boxes, and the Clear Text
// and Clear Checks buttons.

#include <QWidget>
#include <array>

#include "fishing_db/criterion_pickers.h"
#include "fishing_db/selection_queries.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace fishing_db {

class SelectionCriteriaPanel : public QWidget {
    Q_OBJECT
  public:
    explicit SelectionCriteriaPanel(QWidget* parent);

    // The check boxes and the texts of the value boxes as they stand.
    SelectionCriteria Criteria() const;

    QCheckBox* Check1(int index) const { return check1_[static_cast<size_t>(index)]; }
    // A value box by its id: kText1, kText2 or a Text6 index.
    QLineEdit* Box(int box) const;
    QComboBox* MonthList() const { return monthList_; }
    QComboBox* DOWList() const { return dowList_; }
    QComboBox* TimeCombo() const { return timeCombo_; }
    QComboBox* Combo2() const { return combo2_; }
    QPushButton* Command2() const { return command2_; }
    QPushButton* Command3() const { return command3_; }
    const PickerState& Pickers() const { return pickers_; }

    // A click on a value box: shows its list beside it. In the box, Alt+Down
    // or F4 does the same and opens the list's entries.
    void Box_Click(int box);
    // A choice in a list: writes the value and hides the list.
    void MonthList_Click(int index);
    void DOWList_Click(int index);
    void TimeCombo_Click(int index);
    void Combo2_Click(int index);
    // Clear Text and Clear Checks.
    void Command2_Click();
    void Command3_Click();
    // The Months menu empties both month boxes.
    void ClearMonthBoxes();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QComboBox* ListFor(PickerList list) const;
    CriterionBoxes Boxes() const;
    void SetBoxes(const CriterionBoxes& boxes);
    // Shows list on the row of the box it fills, right of every box.
    void ShowListBeside(QComboBox* list, int box);
    static void HideList(QComboBox* list);

    std::array<QCheckBox*, kCriterionCount> check1_{};
    QLineEdit* text1_ = nullptr;
    QLineEdit* text2_ = nullptr;
    std::array<QLineEdit*, 12> text6_{};
    QComboBox* monthList_ = nullptr;
    QComboBox* dowList_ = nullptr;
    QComboBox* timeCombo_ = nullptr;
    QComboBox* combo2_ = nullptr;
    QPushButton* command2_ = nullptr;
    QPushButton* command3_ = nullptr;
    PickerState pickers_;
};

}  // namespace fishing_db
