#pragma once
// Text that the user types into a box of limited length, counted in
// characters as the user sees them (grapheme clusters: a letter with its
// accents, an emoji with its modifiers), never in UTF-16 units, so that a cut
// never leaves half of a character (a lone surrogate, which is not valid
// UTF-8 once stored).

#include <QString>

class QLineEdit;

namespace fishing_db {

int CharacterCount(const QString& text);
// The first `count` characters of text; all of it when it has no more.
QString FirstCharacters(const QString& text, int count);

// The text of a box after the user's edit, held to `limit` characters: what
// the edit put in beyond the limit is dropped, at a character boundary. A
// text longer than the limit before the edit (stored so by another program)
// may lose characters but gains none. *cursor is set to the end of what was
// kept of the edit.
QString LimitTypedText(const QString& before, const QString& after, int limit, int* cursor);

// Holds what the user types into box to `limit` characters by
// LimitTypedText. Text the program sets is shown whole: only typing is cut.
void LimitTypedLength(QLineEdit* box, int limit);

}  // namespace fishing_db
