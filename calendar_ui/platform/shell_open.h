#pragma once
// The system shell's open action for a web address or a mail link, behind an
// interface so that a test records what would be opened.

#include <QString>

namespace ui {

class ShellSeam {
  public:
    virtual ~ShellSeam() = default;
    // Asks the shell to perform verb ("open") on file: a web address, or a
    // mail link "Mailto:" followed by the address. The shell's answer is not
    // examined: without a browser or mail program nothing happens.
    virtual void ShellOpen(const QString& verb, const QString& file) = 0;
};

// The desktop's handler for the address: the user's browser for a web
// address (an address without a scheme gets the browser's usual one), the
// mail program for a mail link.
class DesktopShell : public ShellSeam {
  public:
    void ShellOpen(const QString& verb, const QString& file) override;
};

}  // namespace ui
