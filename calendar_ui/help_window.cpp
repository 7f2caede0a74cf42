#include "calendar_ui/help_window.h"

#include <QDir>
#include <QFileInfo>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "calendar_ui/platform/activation.h"

namespace ui {

QString FindHelpFile(const QString& applicationDir) {
    const QString beside = QDir::cleanPath(applicationDir + QStringLiteral("/../share/tarnwick/") +
                                           QLatin1String(kHelpFileName));
    if (QFileInfo::exists(beside)) return beside;
    const QString installed =
        QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                               QStringLiteral("tarnwick/") + QLatin1String(kHelpFileName));
    return installed.isEmpty() ? beside : installed;
}

QString HelpAnchor(int helpContext) {
    return helpContext > 0 ? QString::number(helpContext) : QStringLiteral("contents");
}

HelpWindow::HelpWindow() : QWidget(nullptr), browser_(new QTextBrowser(this)) {
    setWindowTitle(QStringLiteral("Tarnwick Help"));
    resize(620, 520);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    browser_->setOpenLinks(true);
    browser_->setOpenExternalLinks(false);
    MarkAsPassingDialog(this);
}

void HelpWindow::ShowTopic(const QString& helpFile, int helpContext) {
    // Shown first: a hidden browser keeps the anchor for its showing, where
    // it would undo the scroll to the very top.
    show();
    raise();
    activateWindow();
    QUrl url = QUrl::fromLocalFile(helpFile);
    url.setFragment(HelpAnchor(helpContext));
    browser_->setSource(url);
    // The same file at another topic only scrolls; make sure it does, and
    // that the top is the very top.
    if (helpContext > 0) {
        browser_->scrollToAnchor(url.fragment());
    } else {
        browser_->verticalScrollBar()->setValue(0);
    }
}

}  // namespace ui
