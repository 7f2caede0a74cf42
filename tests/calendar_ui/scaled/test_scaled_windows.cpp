// The main window and the day details at the screen's scale: every text
// shows whole, on days whose texts are the longest the windows show (an
// estimated transit, the stars of a rise or set that does not happen, a
// day length of 24 hours, a day with every kind of event).
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "calendar_ui/companion_fixture.h"
#include "calendar_ui/day_details_window.h"
#include "support/text_fit.h"

namespace {

std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& l : lines)
        all += "\n  " + l;
    return all;
}

class ScaledWindowsTest : public uitest::CompanionTest {
  protected:
    void StartAt(const char* name, const char* longWest, const char* lat, const char* zone,
                 QDate month) {
        config_.Store(QStringLiteral("Usr1Name"), QString::fromLatin1(name));
        config_.Store(QStringLiteral("Usr1Long"), QString::fromLatin1(longWest));
        config_.Store(QStringLiteral("Usr1Lat"), QString::fromLatin1(lat));
        config_.Store(QStringLiteral("Usr1TZ"), QString::fromLatin1(zone));
        StartWithCompanions(month);
        ShowAt(month.year(), month.month());
    }

    // Every day of the shown month clicked, then double-clicked for its
    // details; the texts of both windows checked on each.
    void CheckEveryDay() {
        for (int day = 1; day <= state_.month.MonthDays; ++day) {
            SCOPED_TRACE(day);
            Click(W().Txtpic(CellOf(day)));
            const std::vector<std::string> main = testsupport::CutTexts(W());
            EXPECT_TRUE(main.empty()) << "main window:" << Joined(main);
            DoubleClick(W().Txtpic(CellOf(day)));
            ASSERT_NE(companions_->Details(), nullptr);
            const std::vector<std::string> details = testsupport::CutTexts(*companions_->Details());
            EXPECT_TRUE(details.empty()) << "details:" << Joined(details);
        }
    }
};

TEST_F(ScaledWindowsTest, TheScaleIsSet) {
    ASSERT_NE(QGuiApplication::primaryScreen(), nullptr);
    EXPECT_DOUBLE_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(),
                     qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
    EXPECT_GT(QGuiApplication::primaryScreen()->devicePixelRatio(), 1);
}

// The check itself: a text wider than its label, a label that sticks out of
// its frame, a button's caption wider than the button.
TEST(CutTexts, SeesACutTextAndPassesAWholeOne) {
    QWidget window;
    window.resize(300, 200);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    font.setBold(true);
    window.setFont(font);
    auto* wide = new QLabel(QStringLiteral("07:20 AM"), &window);
    wide->setGeometry(10, 10, 80, 15);
    wide->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    auto* frame = new QGroupBox(QStringLiteral("Sun"), &window);
    frame->setGeometry(10, 40, 120, 60);
    auto* inFrame = new QLabel(QStringLiteral("Set"), frame);
    inFrame->setGeometry(10, 20, 40, 15);
    auto* button = new QPushButton(QStringLiteral("Close"), &window);
    button->setGeometry(150, 10, 90, 28);
    window.show();
    EXPECT_TRUE(testsupport::CutTexts(window).empty()) << Joined(testsupport::CutTexts(window));

    wide->setGeometry(10, 10, 55, 15);
    inFrame->move(100, 20);
    button->setFixedWidth(20);
    const std::vector<std::string> cut = testsupport::CutTexts(window);
    ASSERT_EQ(cut.size(), 3u) << Joined(cut);
    EXPECT_NE(cut[0].find("07:20 AM"), std::string::npos);
    EXPECT_NE(cut[1].find("outside QGroupBox"), std::string::npos);
    EXPECT_NE(cut[2].find("Close"), std::string::npos);
}

// New York in January 2025: a day without a moonset, one without a moonrise,
// one without a transit of its own (the 13th), a full Moon at perigee.
TEST_F(ScaledWindowsTest, NoTextIsCutOnTheDaysOfAMonth) {
    StartAt("New York, NY", "74.006", "40.7128", " 5", QDate(2025, 1, 1));
    CheckEveryDay();
}

// Tromso in June and December 2027: the stars of a Sun that neither rises
// nor sets, and 24 hours of daylight.
TEST_F(ScaledWindowsTest, NoTextIsCutUnderTheMidnightSunAndInThePolarNight) {
    StartAt("Tromso, NO", "-18.96", "69.65", "-1", QDate(2027, 6, 1));
    CheckEveryDay();
    ShowAt(2027, 12);
    CheckEveryDay();
}

}  // namespace
