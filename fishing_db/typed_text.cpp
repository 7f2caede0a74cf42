#include "fishing_db/typed_text.h"

#include <QLineEdit>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <memory>

namespace fishing_db {

int CharacterCount(const QString& text) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    while (finder.toNextBoundary() != -1)
        ++count;
    return count;
}

QString FirstCharacters(const QString& text, int count) {
    // Only the head of a long text is looked at: a few units a character
    // first, more while the characters reach past it.
    for (qsizetype head = 4 * static_cast<qsizetype>(count) + 8;; head *= 2) {
        const bool whole = head >= text.size();
        const QString part = whole ? text : text.left(head);
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, part);
        qsizetype end = 0;
        int found = 0;
        while (found < count) {
            const qsizetype next = finder.toNextBoundary();
            if (next == -1) break;
            end = next;
            ++found;
        }
        // The head's own end is no boundary of the text unless it is the
        // text's end.
        if (whole) return found < count ? text : text.left(end);
        if (found == count && end < part.size()) return text.left(end);
    }
}

QString LimitTypedText(const QString& before, const QString& after, int limit, int* cursor) {
    const int allowed = std::max(limit, CharacterCount(before));
    if (CharacterCount(after) <= allowed) {
        *cursor = -1;
        return after;
    }
    // The edit lies between the units it left alone at either end, which
    // never split a surrogate pair.
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype head = 0;
    while (head < shorter && before[head] == after[head])
        ++head;
    qsizetype tail = 0;
    while (tail < shorter - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail]) {
        ++tail;
    }
    if (head > 0 && after[head - 1].isHighSurrogate()) --head;
    if (tail > 0 && after[after.size() - tail].isLowSurrogate()) --tail;
    const QString left = after.left(head);
    const QString right = after.right(tail);
    const QString inserted = after.mid(head, after.size() - head - tail);

    QString kept = FirstCharacters(inserted, std::max(0, allowed - CharacterCount(left + right)));
    // A character the edit joins to its neighbours (an accent, a modifier)
    // is one more only where it stands: count again in place.
    while (!kept.isEmpty() && CharacterCount(left + kept + right) > allowed)
        kept = FirstCharacters(kept, CharacterCount(kept) - 1);
    *cursor = static_cast<int>(head + kept.size());
    return left + kept + right;
}

namespace {

// The box's text before each user edit. QLineEdit tells an edit by
// textEdited and every change by textChanged, in an order it does not
// promise: the last two texts seen are kept, read from the box itself.
struct TypedHistory {
    QString previous, current;
    void Seen(const QString& now) {
        if (now == current) return;
        previous = current;
        current = now;
    }
};

}  // namespace

void LimitTypedLength(QLineEdit* box, int limit) {
    auto history = std::make_shared<TypedHistory>();
    history->current = box->text();
    QObject::connect(box, &QLineEdit::textChanged, box,
                     [box, history] { history->Seen(box->text()); });
    QObject::connect(box, &QLineEdit::textEdited, box, [box, history, limit](const QString& text) {
        const QString before = history->current == text ? history->previous : history->current;
        int cursor = -1;
        const QString held = LimitTypedText(before, text, limit, &cursor);
        if (cursor < 0) return;
        box->setText(held);
        box->setCursorPosition(cursor);
    });
}

}  // namespace fishing_db
