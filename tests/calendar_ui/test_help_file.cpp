// The help file: where the program finds it, and the file as the build
// installs it, with an anchor for every help topic of the menus.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>

#include "calendar_ui/data_folders.h"
#include "calendar_ui/help_window.h"

namespace {

TEST(HelpFile, FoundBesideTheProgramThenInTheDataFolders) {
    uitest::DataFolders data;
    QTemporaryDir program;
    const QString bin = program.path() + "/bin";
    QDir().mkpath(bin);
    const QString beside = program.path() + "/share/tarnwick/Tarnwick.html";
    auto touch = [](const QString& path) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        return f.open(QIODevice::WriteOnly);
    };

    // Nowhere: the path beside the program, for the message to name.
    EXPECT_EQ(ui::FindHelpFile(bin), beside);

    // In the user's data folder only.
    const QString installed = data.Home() + "/tarnwick/Tarnwick.html";
    ASSERT_TRUE(touch(installed));
    EXPECT_EQ(ui::FindHelpFile(bin), installed);

    // Beside the program first.
    ASSERT_TRUE(touch(beside));
    EXPECT_EQ(ui::FindHelpFile(bin), beside);
}

// The help file as the build installs it: a topic anchor for every help
// context of the menus and the top, every link inside it leading to one, and
// no path of a machine in its text.
TEST(HelpFile, InstalledFileHasAnAnchorForEveryTopic) {
    QFile file(QStringLiteral(TARNWICK_RESOURCE_DIR) + "/Tarnwick.html");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    const QString html = QString::fromUtf8(file.readAll());
    QTextDocument doc;
    doc.setHtml(html);
    QSet<QString> anchors;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            for (const QString& name : it.fragment().charFormat().anchorNames())
                anchors.insert(name);

    // The help contexts of the menu tree.
    const int kContexts[] = {101, 102, 103, 106, 107, 108, 109, 110, 120, 200, 400, 401, 402};
    for (int c : kContexts)
        EXPECT_TRUE(anchors.contains(ui::HelpAnchor(c))) << c;
    EXPECT_TRUE(anchors.contains(ui::HelpAnchor(0)));

    const QRegularExpression link(QStringLiteral("href=\"#([^\"]+)\""));
    for (auto m = link.globalMatch(html); m.hasNext();) {
        const QString target = m.next().captured(1);
        EXPECT_TRUE(anchors.contains(target)) << target.toStdString();
    }
    // The help names no file of the machine it was written on.
    EXPECT_FALSE(
        html.contains(QRegularExpression(QStringLiteral("(file:|[\\s\"'(]/[a-z]+/|[A-Z]:\\\\)"))));
}

// The hour bar's paragraph says what the program does: coming back from the
// help window keeps the bar (the help is not one of the windows whose
// closing resets it).
TEST(HelpFile, SaysThatLeavingTheHelpKeepsTheHourBar) {
    QFile file(QStringLiteral(TARNWICK_RESOURCE_DIR) + "/Tarnwick.html");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QTextDocument doc;
    doc.setHtml(QString::fromUtf8(file.readAll()));
    const QString text = doc.toPlainText().simplified();
    EXPECT_TRUE(text.contains(QStringLiteral(
        "Coming back from this help window, from a message or from another program leaves the "
        "bar where it was.")));
}

TEST(HelpFile, AnchorOfATopic) {
    EXPECT_EQ(ui::HelpAnchor(402), "402");
    EXPECT_EQ(ui::HelpAnchor(0), "contents");
}

}  // namespace
