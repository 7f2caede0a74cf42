#pragma once
// Input boxes (a prompt, a title and one line of text), behind an interface
// so that a test gives the answer.

#include <QString>

namespace core {

class InputBoxes {
  public:
    virtual ~InputBoxes() = default;
    // Asks for one line of text; an empty text when the user cancels.
    virtual QString Ask(const QString& prompt, const QString& title) = 0;
};

}  // namespace core
