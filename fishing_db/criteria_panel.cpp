/*
 * Shows search criteria as rows of a check box and up to two value boxes, and fills those boxes
 * from four pop-up lists shared between them. The widgets hold the criteria themselves: Criteria()
 * reads them afresh at each call, and an edit copies the boxes out, changes the copy and writes it
 * back. A press on a box reaches Box_Click through the event filter, which asks OpenPicker for a
 * list and places it on that box's row. The list's activated signal then leads to a handler that
 * stores the choice and hides the list. Between those two steps pickers_ carries which box is
 * being filled, so a list must be opened through Box_Click.
 */
#include "fishing_db/criteria_panel.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include "calendar_ui/platform/twips.h"

namespace fishing_db {

namespace {

// A twip is 1/1440 inch, so 600 is 5/12 inch.
constexpr int kNumberBoxWidthTwips = 600;
constexpr int kTimeBoxWidthTwips = 1095;  // as wide as TimeCombo

// A pop-up list that opens with its first entry highlighted, whatever was
// chosen in it before, so that a choice by the arrow keys counts from the
// top. It never takes the keyboard focus itself: typing stays in the box.
class PopupListBox : public QComboBox {
  public:
    using QComboBox::QComboBox;
    void showPopup() override {
        QComboBox::showPopup();
        // Must follow the base call, which highlights the current entry itself and would undo
        // this.
        view()->setCurrentIndex(model()->index(0, modelColumn(), rootModelIndex()));
    }
};

// Makes a hidden list with nothing chosen. A widthTwips of 0 leaves the width free, and ListWidth
// then takes it from the entries.
QComboBox* PopupList(QWidget* parent, const QStringList& entries, int widthTwips) {
    auto* list = new PopupListBox(parent);
    list->setFocusPolicy(Qt::NoFocus);
    list->addItems(entries);
    // Filling an empty combo box selects its first entry, so this comes after addItems; the
    // "Select" text shows only while the index is -1.
    list->setCurrentIndex(-1);
    list->setPlaceholderText(QStringLiteral("Select"));
    list->setMaxVisibleItems(12);
    if (widthTwips > 0) list->setFixedWidth(ui::TwipsToPixels(widthTwips));
    list->hide();
    return list;
}

// The grid column kept free for the lists, right of the value boxes.
constexpr int kListLane = 4;

// A list's width when it is shown: its own, or the fixed one of TimeCombo.
int ListWidth(const QComboBox* list) {
    // setFixedWidth makes minimum and maximum equal, which marks a list of fixed width. The others
    // are not in a layout and may still have an arbitrary width, so their size hint counts.
    return list->minimumWidth() == list->maximumWidth() ? list->width() : list->sizeHint().width();
}

}  // namespace

// The value boxes are made before the rows, because the row loop fetches them through Box(). Row
// i, check1_[i] and criterion i are the same number throughout.
SelectionCriteriaPanel::SelectionCriteriaPanel(QWidget* parent) : QWidget(parent) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(2);
    auto valueBox = [this](int box, int widthTwips) {
        auto* b = new QLineEdit(this);
        b->setFixedWidth(ui::TwipsToPixels(widthTwips));
        b->setReadOnly(!BoxAcceptsTyping(box));
        b->installEventFilter(this);
        // eventFilter knows a value box, and its number, by this property alone.
        b->setProperty("criterionBox", box);
        return b;
    };
    text1_ = valueBox(kText1, kTimeBoxWidthTwips);
    text2_ = valueBox(kText2, kTimeBoxWidthTwips);
    for (int i = 0; i < static_cast<int>(text6_.size()); ++i) {
        const bool hours = ListForBox(i) == PickerList::Time;
        text6_[static_cast<size_t>(i)] =
            valueBox(i, hours ? kTimeBoxWidthTwips : kNumberBoxWidthTwips);
    }

    for (int i = 0; i < kCriterionCount; ++i) {
        const CriterionLabel& l = kCriterionLabels[static_cast<size_t>(i)];
        auto* check = new QCheckBox(QLatin1String(l.caption), this);
        if (*l.tip) check->setToolTip(QLatin1String(l.tip));
        check1_[static_cast<size_t>(i)] = check;
        grid->addWidget(check, i, 0);
        const std::vector<int> boxes = CriterionBoxIds(i);
        if (!boxes.empty()) grid->addWidget(Box(boxes[0]), i, 1);
        if (boxes.size() > 1) {
            grid->addWidget(new QLabel(QStringLiteral("And"), this), i, 2, Qt::AlignCenter);
            grid->addWidget(Box(boxes[1]), i, 3);
        }
    }
    // The month step always runs.
    check1_[kMonthsBetween]->setChecked(true);
    // Keeps the user from unchecking it; setChecked in code still works.
    check1_[kMonthsBetween]->setEnabled(false);
    const SelectionCriteria initial = InitialCriteria();
    SetBoxes(initial.Boxes);

    command2_ = new QPushButton(QStringLiteral("Clear Text"), this);
    command2_->setToolTip(QStringLiteral(" Clear TextBoxes "));
    command3_ = new QPushButton(QStringLiteral("Clear Checks"), this);
    command3_->setToolTip(QStringLiteral(" UnCheck ALL CheckBoxes "));
    // In a dialog, Enter typed in a value box would otherwise press one of these buttons and clear
    // the entries.
    for (QPushButton* b : {command2_, command3_})
        b->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(command2_);
    buttons->addWidget(command3_);
    buttons->addStretch(1);
    grid->addLayout(buttons, kCriterionCount, 0, 1, 4);
    // Spare width goes to the lane, so the boxes stay together at the left.
    grid->setColumnStretch(kListLane, 1);
    connect(command2_, &QPushButton::clicked, this, &SelectionCriteriaPanel::Command2_Click);
    connect(command3_, &QPushButton::clicked, this, &SelectionCriteriaPanel::Command3_Click);

    // The lists stand outside the layout, each on the row of the box it
    // fills, in a lane right of every box, so that they cover no box.
    timeCombo_ = PopupList(this, TimeEntries(), kTimeBoxWidthTwips);
    dowList_ = PopupList(this, WeekdayEntries(), 0);
    monthList_ = PopupList(this, MonthEntries(), 0);
    combo2_ = PopupList(this, NumberEntries(), 0);
    int lane = 0;
    for (const QComboBox* list : {timeCombo_, dowList_, monthList_, combo2_})
        lane = qMax(lane, ListWidth(list));
    // Reserves room for the widest list even while all are hidden, so that showing one needs no
    // new layout.
    grid->setColumnMinimumWidth(kListLane, lane + grid->horizontalSpacing());
    // activated comes only from a user's choice, also when the same entry is chosen again; the
    // reset to -1 in HideList does not set it off.
    connect(monthList_, &QComboBox::activated, this, &SelectionCriteriaPanel::MonthList_Click);
    connect(dowList_, &QComboBox::activated, this, &SelectionCriteriaPanel::DOWList_Click);
    connect(timeCombo_, &QComboBox::activated, this, &SelectionCriteriaPanel::TimeCombo_Click);
    connect(combo2_, &QComboBox::activated, this, &SelectionCriteriaPanel::Combo2_Click);
}

// The numbers kText1 and kText2 must stay outside the index range of text6_, since they are tested
// first.
QLineEdit* SelectionCriteriaPanel::Box(int box) const {
    if (box == kText1) return text1_;
    if (box == kText2) return text2_;
    return text6_.at(static_cast<size_t>(box));
}

CriterionBoxes SelectionCriteriaPanel::Boxes() const {
    CriterionBoxes b;
    b.Text1 = text1_->text();
    b.Text2 = text2_->text();
    for (size_t i = 0; i < text6_.size(); ++i)
        b.Text6[i] = text6_[i]->text();
    return b;
}

// setText also fills the boxes that are read-only for the user, which is how a list's choice gets
// into them.
void SelectionCriteriaPanel::SetBoxes(const CriterionBoxes& b) {
    text1_->setText(b.Text1);
    text2_->setText(b.Text2);
    for (size_t i = 0; i < text6_.size(); ++i)
        text6_[i]->setText(b.Text6[i]);
}

SelectionCriteria SelectionCriteriaPanel::Criteria() const {
    SelectionCriteria c;
    for (size_t i = 0; i < check1_.size(); ++i)
        c.Checked[i] = check1_[i]->isChecked();
    c.Boxes = Boxes();
    return c;
}

// Mouse presses are passed on after the list is shown, so a click still sets the cursor in the
// box. Only the opening keys are consumed.
bool SelectionCriteriaPanel::eventFilter(QObject* watched, QEvent* event) {
    const QVariant box = watched->property("criterionBox");
    if (!box.isValid()) return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonPress) Box_Click(box.toInt());
    if (event->type() == QEvent::KeyPress) {
        // The keys that open a list box's entries, from the box the list
        // fills: the choice is then made with the arrow keys and Enter.
        const auto* key = static_cast<const QKeyEvent*>(event);
        // The modifiers must match exactly: Alt+F4, for one, is left to the window system.
        const bool opens = (key->key() == Qt::Key_Down && key->modifiers() == Qt::AltModifier) ||
                           (key->key() == Qt::Key_F4 && key->modifiers() == Qt::NoModifier);
        if (opens) {
            // The list must be placed and visible before its entries open, as they drop down from
            // where it stands.
            Box_Click(box.toInt());
            if (QComboBox* list = ListFor(ListForBox(box.toInt()))) list->showPopup();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

QComboBox* SelectionCriteriaPanel::ListFor(PickerList list) const {
    switch (list) {
        case PickerList::Month:
            return monthList_;
        case PickerList::Weekday:
            return dowList_;
        case PickerList::Time:
            return timeCombo_;
        case PickerList::Number:
            return combo2_;
        case PickerList::None:
            break;
    }
    return nullptr;
}

// Places the list by hand, since no layout manages it. The left edge is the same for every box:
// with right edges at 180 and 230 pixels and a spacing of 6, the list stands at 236 even beside
// the shorter row.
void SelectionCriteriaPanel::ShowListBeside(QComboBox* list, int box) {
    const QLineEdit* target = Box(box);
    int laneLeft = 0;
    for (const QLineEdit* b : text6_)
        laneLeft = qMax(laneLeft, b->mapTo(this, QPoint(b->width(), 0)).x());
    for (const QLineEdit* b : {text1_, text2_})
        laneLeft = qMax(laneLeft, b->mapTo(this, QPoint(b->width(), 0)).x());
    const auto* grid = static_cast<const QGridLayout*>(layout());
    list->resize(ListWidth(list), target->height());
    // mapTo gives the box's place in this panel, the coordinates in which move() works.
    list->move(laneLeft + grid->horizontalSpacing(), target->mapTo(this, QPoint(0, 0)).y());
    list->show();
    list->raise();
}

// Dropping the choice makes the list show "Select" again when it next appears.
void SelectionCriteriaPanel::HideList(QComboBox* list) {
    list->hide();
    list->setCurrentIndex(-1);
}

// A box for which OpenPicker names no list gives a null pointer here, and nothing is shown.
void SelectionCriteriaPanel::Box_Click(int box) {
    if (QComboBox* list = ListFor(OpenPicker(pickers_, box))) ShowListBeside(list, box);
}

// List rows count from 0 and ChooseMonth from 1: the third entry, index 2, is passed as 3.
void SelectionCriteriaPanel::MonthList_Click(int index) {
    CriterionBoxes b = Boxes();
    ChooseMonth(b, pickers_, index + 1);
    SetBoxes(b);
    HideList(monthList_);
}

// Weekdays are also passed counting from 1, so the first entry gives 1.
void SelectionCriteriaPanel::DOWList_Click(int index) {
    CriterionBoxes b = Boxes();
    ChooseWeekday(b, pickers_, index + 1);
    SetBoxes(b);
    HideList(dowList_);
}

// Passes the entry's text rather than its position, so the wording in TimeEntries is what
// ChooseTime receives.
void SelectionCriteriaPanel::TimeCombo_Click(int index) {
    CriterionBoxes b = Boxes();
    ChooseTime(b, pickers_, timeCombo_->itemText(index));
    SetBoxes(b);
    HideList(timeCombo_);
}

void SelectionCriteriaPanel::Combo2_Click(int index) {
    CriterionBoxes b = Boxes();
    ChooseNumber(b, pickers_, combo2_->itemText(index));
    SetBoxes(b);
    HideList(combo2_);
}

// ClearText decides which boxes are emptied; the checks are left alone.
void SelectionCriteriaPanel::Command2_Click() {
    CriterionBoxes b = Boxes();
    ClearText(b);
    SetBoxes(b);
}

// ClearChecks decides the outcome for every check, including the disabled kMonthsBetween, because
// its result is written back to all of them.
void SelectionCriteriaPanel::Command3_Click() {
    std::array<bool, kCriterionCount> checked{};
    for (size_t i = 0; i < check1_.size(); ++i)
        checked[i] = check1_[i]->isChecked();
    ClearChecks(checked);
    for (size_t i = 0; i < check1_.size(); ++i)
        check1_[i]->setChecked(checked[i]);
}

// Empties just the two month boxes, without touching the checks, the other boxes or pickers_.
void SelectionCriteriaPanel::ClearMonthBoxes() {
    text6_[kMonthFromBox]->clear();
    text6_[kMonthToBox]->clear();
}

}  // namespace fishing_db
