/*
 * Builds the entries of the pop-up lists and turns a choice in one of them into the text of a
 * value box. Control runs in two steps: OpenPicker looks up the list for a box and notes its
 * target in a PickerState, and a later Choose function reads that state to find the box it writes.
 * The functions work on plain values passed in by the caller and keep nothing between calls.
 */
#include "fishing_db/criterion_pickers.h"

#include "calendar_ui/window_tables.h"

namespace fishing_db {

namespace {

// A box's text read as a number, an empty or unreadable text counting as 0.
double BoxValue(const QString& text) {
    return BoxNumber(text).value_or(0);
}

QString FromView(std::string_view s) {
    return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}

}  // namespace

// Puts 12 before 1 to 11 in each half, so an entry's index equals its hour from 0 to 23: index 0
// is "12:00 AM" and index 13 is "1:00 PM".
QStringList TimeEntries() {
    QStringList texts;
    for (const char* half : {"AM", "PM"}) {
        texts << QStringLiteral("12:00 %1").arg(QLatin1String(half));
        for (int h = 1; h <= 11; ++h)
            texts << QStringLiteral("%1:00 %2").arg(h).arg(QLatin1String(half));
    }
    return texts;
}

QStringList NumberEntries() {
    QStringList entries;
    for (int n = 0; n <= 100; ++n)
        entries << QStringLiteral(" %1").arg(n);
    return entries;
}

QStringList MonthEntries() {
    QStringList entries;
    for (int m = 1; m <= 12; ++m)
        entries << FromView(ui::MonthNames[static_cast<size_t>(m)]);
    return entries;
}

QStringList WeekdayEntries() {
    QStringList entries;
    for (int d = 1; d <= 7; ++d)
        entries << FromView(ui::DayNames[static_cast<size_t>(d)]);
    // Counted from 1 these entries are 8 and 9. ChooseWeekday tells a weekend from a single day by
    // testing for a number above 7, so the order matters.
    entries << QStringLiteral("Sat-Sun") << QStringLiteral("Fri-Sun");
    return entries;
}

PickerList ListForBox(int box) {
    switch (box) {
        case 1:
        case 2:
            return PickerList::Month;
        case 3:
        case 4:
            return PickerList::Weekday;
        case kText1:
        case kText2:
        case 10:
        case 11:
            return PickerList::Time;
        case 0:
        case 5:
        case 6:
        case 7:
        case 8:
        case 9:
            return PickerList::Number;
        default:
            return PickerList::None;
    }
}

bool BoxAcceptsTyping(int box) {
    return box == 7 || box == 8 || box == 9;
}

// The reverse of the numbering in OpenPicker; the two must change together. Target 0, before a
// list has been opened, gives -1, and ChooseTime then writes nothing.
int TimeTargetBox(int popupTarget) {
    switch (popupTarget) {
        case 1:
            return kText1;
        case 2:
            return kText2;
        case 3:
            return 10;
        case 4:
            return 11;
        default:
            return -1;
    }
}

PickerList OpenPicker(PickerState& state, int box) {
    const PickerList list = ListForBox(box);
    switch (list) {
        case PickerList::Month:
        case PickerList::Weekday:
            state.PopupTarget = box;
            break;
        case PickerList::Time:
            // These targets reuse the numbers of the month and weekday boxes, so a target has a
            // meaning only together with the Choose function that reads it.
            state.PopupTarget = box == kText1 ? 1 : box == kText2 ? 2 : box == 10 ? 3 : 4;
            break;
        case PickerList::Number:
            state.PickerTextIndex = box;
            break;
        case PickerList::None:
            break;
    }
    return list;
}

void ChooseMonth(CriterionBoxes& boxes, const PickerState& state, int month) {
    if (state.PopupTarget == 1) boxes.Text6[1] = QString::number(month);
    if (state.PopupTarget == 2) boxes.Text6[2] = QString::number(month);
}

void ChooseWeekday(CriterionBoxes& boxes, const PickerState& state, int number) {
    const QString text = QString::number(number);
    if (state.PopupTarget == 3) {
        boxes.Text6[3] = text;
        // A weekend entry names both ends at once.
        boxes.Text6[4] = number > 7 ? text : QString();
    } else if (state.PopupTarget == 4) {
        boxes.Text6[4] = text;
        // A weekend start fixes the end: start 8 and choice 3 leave 8 in both boxes.
        if (BoxValue(boxes.Text6[3]) > 7) boxes.Text6[4] = boxes.Text6[3];
        // A weekend cannot end a range that starts on a single day, so the end falls back to the
        // start: start 2 and choice 9 give 2 and 2. An empty start counts as 0, and the end is
        // then emptied.
        if (BoxValue(boxes.Text6[3]) < 8 && BoxValue(boxes.Text6[4]) > 7) {
            boxes.Text6[4] = boxes.Text6[3];
        }
    }
}

void ChooseTime(CriterionBoxes& boxes, const PickerState& state, const QString& text) {
    const int box = TimeTargetBox(state.PopupTarget);
    if (box >= 0) boxes.Box(box) = text;
}

void ChooseNumber(CriterionBoxes& boxes, const PickerState& state, const QString& entry) {
    const int box = state.PickerTextIndex;
    // Lets only boxes 0 and 5 to 9 through, which also keeps the index below valid.
    if (ListForBox(box) != PickerList::Number) return;
    const double chosen = BoxValue(entry);
    int limit = 0;
    if (box == 0) limit = kDaylightLimit;
    if (box == 5 || box == 6) limit = kMoonAgeLimit;
    QString text = entry;
    // Limit 0 means no cap. For box 0 the entry " 20" becomes "14", while " 9" is kept with its
    // leading blank.
    if (limit > 0 && chosen > limit) text = QString::number(limit);
    // No day has less than an hour of daylight worth asking for.
    if (box == 0 && BoxValue(text) == 0) text = QStringLiteral("1");
    boxes.Text6[static_cast<size_t>(box)] = text;
}

void ClearText(CriterionBoxes& boxes) {
    boxes.Text1.clear();
    boxes.Text2.clear();
    boxes.Text6[0].clear();
    for (size_t i = 3; i <= 11; ++i)
        boxes.Text6[i].clear();
}

void ClearChecks(std::array<bool, kCriterionCount>& checked) {
    // Starts at 1, so entry 0 keeps whatever value it has.
    for (size_t i = 1; i < checked.size(); ++i)
        checked[i] = false;
}

}  // namespace fishing_db
