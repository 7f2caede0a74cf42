#pragma once
// The program's help: an HTML file of its own, installed with the program,
// with one anchor per help topic, shown in a help window at the topic asked
// for.

#include <QString>
#include <QWidget>

class QTextBrowser;

namespace ui {

// The help file's name, as installed in the program's resource folder.
inline constexpr char kHelpFileName[] = "Tarnwick.html";

// Where the help file is: the program's resource folder beside the program
// (applicationDir/../share/tarnwick), else the first one the data folders
// hold (tarnwick/Tarnwick.html in XDG_DATA_HOME or XDG_DATA_DIRS). When
// neither has it, the path beside the program, so a message can name it.
QString FindHelpFile(const QString& applicationDir);

// The anchor of a help topic in the file: the context number itself ("402"),
// or "contents" for the top (context 0).
QString HelpAnchor(int helpContext);

// The help window: a top-level window without a parent, so it stays usable
// whatever the main window does. Leaving it for the main window does not
// count as coming back from a companion window: it stands in for a help
// viewer of its own.
class HelpWindow : public QWidget {
    Q_OBJECT
  public:
    HelpWindow();

    // Shows the file at the topic, raised and active.
    void ShowTopic(const QString& helpFile, int helpContext);
    QTextBrowser* Browser() const { return browser_; }

  private:
    QTextBrowser* browser_;
};

}  // namespace ui
