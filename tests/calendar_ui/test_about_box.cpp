// The about box opened from Help > About: its texts, the links handed to
// the shell, the addresses as settings, and its place on the screen.
#include <gtest/gtest.h>

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "calendar_ui/about_box.h"
#include "calendar_ui/companion_fixture.h"
#include "core/city_database.h"

namespace {

class AboutBoxTest : public uitest::CompanionTest {
  protected:
    ui::FrmAbout& A() { return *companions_->About(); }
    void Open() {
        ASSERT_TRUE(W().Menus().MnuAbout->isEnabled());
        W().Menus().MnuAbout->trigger();
        QApplication::processEvents();
        ASSERT_NE(companions_->About(), nullptr);
    }
};

TEST_F(AboutBoxTest, ShowsTheNameVersionAndCreditsCentredBesideAUsableMainWindow) {
    StartWithCompanions(QDate(2003, 2, 14));
    W().move(0, 0);
    Open();
    EXPECT_TRUE(A().isVisible());
    EXPECT_EQ(A().windowTitle(), "About Tarnwick");
    const QString credits = A().Label1()->text();
    EXPECT_TRUE(credits.startsWith(u"Tarnwick\nVersion "));
    EXPECT_TRUE(credits.contains(core::CityDataCredits()));
    EXPECT_TRUE(credits.contains(u"GeoNames (https://www.geonames.org/)"));
    EXPECT_TRUE(credits.contains(u"CC BY 4.0, https://creativecommons.org/licenses/by/4.0/"));
    EXPECT_EQ(A().Label4()->text(), "Email");
    EXPECT_EQ(A().CmdAbout()->text(), "OK");
    // The whole text fits its label.
    EXPECT_GE(A().Label1()->height(), A().Label1()->heightForWidth(A().Label1()->width()));
    EXPECT_LE(A().Label1()->geometry().bottom(), A().Label2()->geometry().top());
    // Centred on the screen, wherever the main window is.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_LE(std::abs(A().frameGeometry().center().x() - screen.center().x()), 1);
    EXPECT_LE(std::abs(A().frameGeometry().center().y() - screen.center().y()), 1);
    EXPECT_TRUE(W().isEnabled());

    Click(A().CmdAbout());
    EXPECT_FALSE(A().isVisible());
}

TEST_F(AboutBoxTest, TheLinksOpenThePlaceholderAddressesThroughTheShell) {
    StartWithCompanions(QDate(2003, 2, 14));
    Open();
    EXPECT_EQ(A().Label2()->text(), ui::kDefaultWebAddress);
    EXPECT_EQ(A().Label3()->text(), ui::kDefaultMailAddress);
    EXPECT_TRUE(A().Label2()->text().endsWith(u".example"));
    EXPECT_TRUE(A().Label3()->text().endsWith(u".example"));
    EXPECT_EQ(A().Label2()->palette().color(QPalette::WindowText), QColor(0x80, 0x80, 0xFF));
    Click(A().Label2());
    Click(A().Label3());
    Click(A().Label4());  // the caption is no link
    ASSERT_EQ(opened_.size(), 2u);
    EXPECT_EQ(opened_[0], std::make_pair(QStringLiteral("open"), ui::kDefaultWebAddress));
    EXPECT_EQ(opened_[1], std::make_pair(QStringLiteral("open"),
                                         QStringLiteral("Mailto:") + ui::kDefaultMailAddress));
}

// The addresses are settings: set in the store, they are what the box
// shows and opens from its next opening on.
TEST_F(AboutBoxTest, TheAddressesComeFromTheSettings) {
    StartWithCompanions(QDate(2003, 2, 14));
    config_.Store(ui::kAboutWebKey, QStringLiteral("https://anglers.example.net/tarnwick"));
    config_.Store(ui::kAboutMailKey, QStringLiteral("help@anglers.example.net"));
    Open();
    EXPECT_EQ(A().Label2()->text(), "https://anglers.example.net/tarnwick");
    Click(A().Label3());
    ASSERT_EQ(opened_.size(), 1u);
    EXPECT_EQ(opened_[0].second, "Mailto:help@anglers.example.net");
    // Saving the settings at the end keeps them as set.
    W().mnuExit_Click();
    EXPECT_EQ(config_.Stored(ui::kAboutMailKey), "help@anglers.example.net");
}

}  // namespace
