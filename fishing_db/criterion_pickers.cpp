/*
 * Builds the entries of the pop-up lists and turns a choice in one of them into the text of a
 * criterion box. OpenPicker notes in PickerState which box a list was opened for, and the Choose
 * functions read that state later, so an opening has to come before the choice it serves. The
 * texts live in a CriterionBoxes that the caller passes in and gets back changed; no widget is
 * touched here.
 */
#include "fishing_db/criterion_pickers.h"

#include "calendar_ui/window_tables.h"

namespace fishing_db {

namespace {

// A box's text read as a number, an empty or unreadable text counting as 0.
double BoxValue(const QString& text) {
    // The 0 lies below kSaturday and below the limits, so an empty box sets off neither the
    // weekend rule nor a cap.
    return BoxNumber(text).value_or(0);
}

QString FromView(std::string_view s) {
    return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}

}  // namespace

QStringList TimeEntries() {
    QStringList texts;
    for (const char* half : {"AM", "PM"}) {
        // Twelve o'clock opens its half of the day and so stands before the loop over 1 to 11. An
        // entry's index is thereby its hour of the day: index 0 is "12:00 AM", index 13 is "1:00
        // PM".
        texts << QStringLiteral("12:00 %1").arg(QLatin1String(half));
        for (int h = 1; h <= 11; ++h)
            texts << QStringLiteral("%1:00 %2").arg(h).arg(QLatin1String(half));
    }
    return texts;
}

QStringList NumberEntries() {
    QStringList entries;
    // The leading blank is part of the entry, and ChooseNumber copies it into the box unless a
    // rule there replaces the text.
    for (int n = 0; n <= 100; ++n)
        entries << QStringLiteral(" %1").arg(n);
    return entries;
}

QStringList MonthEntries() {
    QStringList entries;
    // The name table is read from index 1, so a month's row in the list is its number less one.
    for (int m = 1; m <= 12; ++m)
        entries << FromView(ui::MonthNames[static_cast<size_t>(m)]);
    return entries;
}

QStringList WeekdayEntries() {
    QStringList entries;
    for (int d = 1; d <= kSaturday; ++d)
        entries << FromView(ui::DayNames[static_cast<size_t>(d)]);
    // These two must follow Saturday directly: their numbers 8 and 9 lie past kSaturday, which is
    // how ChooseWeekday recognises them.
    entries << QStringLiteral("Sat-Sun") << QStringLiteral("Fri-Sun");
    return entries;
}

PickerList ListForBox(int box) {
    switch (box) {
        case kMonthFromBox:
        case kMonthToBox:
            return PickerList::Month;
        case kWeekdayFromBox:
        case kWeekdayToBox:
            return PickerList::Weekday;
        case kText1:
        case kText2:
        case kEitherMajorFromBox:
        case kEitherMajorToBox:
            return PickerList::Time;
        case kDaylightBox:
        case kMoonAgeFromBox:
        case kMoonAgeToBox:
        case kIllumFromBox:
        case kIllumToBox:
        case kTotalTakenBox:
            return PickerList::Number;
        default:
            return PickerList::None;
    }
}

bool BoxAcceptsTyping(int box) {
    return box == kIllumFromBox || box == kIllumToBox || box == kTotalTakenBox;
}

int TimeTargetBox(PickerTarget target) {
    // The month targets share these values. MonthFrom is 1 like Major1From, so a target left by
    // the first month box leads to kText1 here.
    switch (target) {
        case PickerTarget::Major1From:
            return kText1;
        case PickerTarget::Major1To:
            return kText2;
        case PickerTarget::EitherMajorFrom:
            return kEitherMajorFromBox;
        case PickerTarget::EitherMajorTo:
            return kEitherMajorToBox;
        case PickerTarget::None:
            break;
    }
    return -1;
}

namespace {

// The target of the box that opens the month, weekday or hour list.
PickerTarget TargetOfBox(int box) {
    switch (box) {
        case kMonthFromBox:
            return PickerTarget::MonthFrom;
        case kMonthToBox:
            return PickerTarget::MonthTo;
        case kWeekdayFromBox:
            return PickerTarget::WeekdayFrom;
        case kWeekdayToBox:
            return PickerTarget::WeekdayTo;
        case kText1:
            return PickerTarget::Major1From;
        case kText2:
            return PickerTarget::Major1To;
        case kEitherMajorFromBox:
            return PickerTarget::EitherMajorFrom;
        case kEitherMajorToBox:
            return PickerTarget::EitherMajorTo;
        default:
            return PickerTarget::None;
    }
}

}  // namespace

PickerList OpenPicker(PickerState& state, int box) {
    const PickerList list = ListForBox(box);
    switch (list) {
        case PickerList::Month:
        case PickerList::Weekday:
        case PickerList::Time:
            // The month, weekday and hour lists overwrite one shared target, while the number list
            // keeps its own index; opening a number box leaves the target of the others as it was.
            state.PopupTarget = TargetOfBox(box);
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
    // A target of 3 or 4, left by a weekday box or an either-major box, matches neither test, and
    // the choice is dropped.
    if (state.PopupTarget == PickerTarget::MonthFrom)
        boxes.Text6[kMonthFromBox] = QString::number(month);
    if (state.PopupTarget == PickerTarget::MonthTo)
        boxes.Text6[kMonthToBox] = QString::number(month);
}

void ChooseWeekday(CriterionBoxes& boxes, const PickerState& state, int number) {
    const QString text = QString::number(number);
    // References into boxes: assigning to from or to writes the box itself.
    QString& from = boxes.Text6[kWeekdayFromBox];
    QString& to = boxes.Text6[kWeekdayToBox];
    if (state.PopupTarget == PickerTarget::WeekdayFrom) {
        // An ordinary day empties the second box, so no end of an earlier range stays behind:
        // choosing 3 gives "3" and "", choosing 8 gives "8" and "8".
        from = text;
        // A weekend entry names both ends at once.
        to = number > kSaturday ? text : QString();
    } else if (state.PopupTarget == PickerTarget::WeekdayTo) {
        // Written before the test below, which thus sees the new choice. With "2" in the first
        // box, choosing 9 leaves "2" in both; with "8" there, choosing 4 leaves "8" in both.
        to = text;
        // After a weekend entry in the first box, or for one chosen here, the
        // second box repeats the first.
        if (BoxValue(from) > kSaturday || BoxValue(to) > kSaturday) to = from;
    }
}

void ChooseTime(CriterionBoxes& boxes, const PickerState& state, const QString& text) {
    const int box = TimeTargetBox(state.PopupTarget);
    if (box >= 0) boxes.Box(box) = text;
}

void ChooseNumber(CriterionBoxes& boxes, const PickerState& state, const QString& entry) {
    const int box = state.PickerTextIndex;
    // Keeps the index below within Text6, since the boxes of the number list are Text6 boxes,
    // unlike kText1 and kText2.
    if (ListForBox(box) != PickerList::Number) return;
    const double chosen = BoxValue(entry);
    // A limit of 0 means no cap, so the illumination and total-taken boxes take entries up to 100.
    // For daylight " 20" becomes "14"; for the moon's age " 30" becomes "29", while " 29" is kept
    // as it is, blank included.
    int limit = 0;
    if (box == kDaylightBox) limit = kDaylightLimit;
    if (box == kMoonAgeFromBox || box == kMoonAgeToBox) limit = kMoonAgeLimit;
    QString text = entry;
    if (limit > 0 && chosen > limit) text = QString::number(limit);
    // No day has less than an hour of daylight worth asking for.
    if (box == kDaylightBox && BoxValue(text) == 0) text = QStringLiteral("1");
    boxes.Text6[static_cast<size_t>(box)] = text;
}

void ClearText(CriterionBoxes& boxes) {
    boxes.Text1.clear();
    boxes.Text2.clear();
    for (size_t i = 0; i < boxes.Text6.size(); ++i) {
        // The month boxes belong to the criterion that ClearChecks leaves alone, so their values
        // stay with it.
        if (i != kMonthFromBox && i != kMonthToBox) boxes.Text6[i].clear();
    }
}

void ClearChecks(std::array<bool, kCriterionCount>& checked) {
    // Starts at 1: element 0 keeps the state it has and is not set to true here.
    for (size_t i = 1; i < checked.size(); ++i)
        checked[i] = false;
}

}  // namespace fishing_db
