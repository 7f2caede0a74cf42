#pragma once
// The about box, FrmAbout ("About Tarnwick"): the program's name, version and
// credits, with the maker's web site and mail address as links that the
// system shell opens. It is not modal; the main window stays usable.

#include <QString>
#include <QWidget>

#include "calendar_ui/platform/shell_open.h"
#include "core/settings.h"

class QLabel;
class QPushButton;

namespace ui {

// The two addresses behind the links: settings of the store's section,
// read when the box opens and never written, so that a placeholder of our
// own stands until one is set.
inline const QString kAboutWebKey = QStringLiteral("AboutWebAddress");
inline const QString kAboutMailKey = QStringLiteral("AboutMailAddress");
inline const QString kDefaultWebAddress = QStringLiteral("www.tarnwick.example");
inline const QString kDefaultMailAddress = QStringLiteral("anglers@tarnwick.example");

struct AboutLinks {
    QString web;   // a web page's address; the browser supplies its usual scheme
    QString mail;  // a plain mail address
};
AboutLinks ReadAboutLinks(core::SettingsStore& store);

// The version and credits text: the name, the version, what the program is
// and the attribution the city data's licence asks for (CityDataCredits).
QString AboutCredits(const QString& version);

class FrmAbout : public QWidget {
    Q_OBJECT
  public:
    FrmAbout(ShellSeam& shell, const AboutLinks& links);

    // Centres the window on the screen.
    void Form_Load();
    // The web link, the mail link and OK.
    void Label2_Click();
    void Label3_Click();
    void CmdAbout_Click();

    QLabel* Label1() const { return label1_; }
    QLabel* Label2() const { return label2_; }
    QLabel* Label3() const { return label3_; }
    QLabel* Label4() const { return label4_; }
    QPushButton* CmdAbout() const { return cmdAbout_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    ShellSeam& shell_;
    QLabel* label1_ = nullptr;
    QLabel* label2_ = nullptr;
    QLabel* label3_ = nullptr;
    QLabel* label4_ = nullptr;
    QPushButton* cmdAbout_ = nullptr;
};

}  // namespace ui
