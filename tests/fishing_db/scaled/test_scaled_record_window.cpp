// The record window at the screen's scale: every text shows whole, on every
// day of a filled year (the perigee line, both waxing texts, every rating)
// and with the longest value each criterion box, list and log box takes.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QScreen>
#include <memory>

#include "fishing_db/criteria_panel.h"
#include "fishing_db/record_window.h"
#include "support/text_fit.h"
#include "window_support.h"

namespace {

using namespace fishing_db;

std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& l : lines)
        all += "\n  " + l;
    return all;
}

// The check on what the record window holds: a caption whose first letter
// reaches past the label's edge, a text box that scrolls its text, a list
// box's text, a check box's caption.
TEST(CutTexts, SeesACutCaptionBoxTextListTextAndCheckBoxCaption) {
    QWidget window;
    window.resize(400, 200);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    window.setFont(font);
    auto* box = new QLineEdit(QStringLiteral("06:49 AM/05:09 PM"), &window);
    box->setGeometry(10, 10, 160, 22);
    auto* list = new QComboBox(&window);
    list->addItem(QStringLiteral("Rated Fishing Days"));
    list->setGeometry(10, 40, 200, 22);
    // A first letter whose glyph reaches left of the text's room, into the
    // blank beside the indicator.
    auto* check = new QCheckBox(QStringLiteral("Total Taken >="), &window);
    check->setGeometry(10, 70, 200, 20);
    // The same letter at a label's own edge is cut off by the label, not a
    // pixel in.
    auto* caption = new QLabel(QStringLiteral("Taken With:"), &window);
    caption->setIndent(1);
    caption->setGeometry(10, 100, 120, 20);
    window.show();
    EXPECT_TRUE(testsupport::CutTexts(window).empty()) << Joined(testsupport::CutTexts(window));

    caption->setIndent(0);
    box->setFixedWidth(60);
    list->setFixedWidth(60);
    check->setFixedWidth(60);
    const std::vector<std::string> cut = testsupport::CutTexts(window);
    ASSERT_EQ(cut.size(), 4u) << Joined(cut);
    EXPECT_NE(cut[0].find("Taken With:"), std::string::npos);
    EXPECT_NE(cut[1].find("Total Taken >="), std::string::npos);
    EXPECT_NE(cut[2].find("06:49 AM/05:09 PM"), std::string::npos);
    EXPECT_NE(cut[3].find("Rated Fishing Days"), std::string::npos);
}

class ScaledRecordWindowTest : public fishing_db_test::RecordWindowFixture {
  protected:
    void ExpectWhole(const QString& where) {
        const std::vector<std::string> cut = testsupport::CutTexts(*window_);
        EXPECT_TRUE(cut.empty()) << where.toStdString() << ":" << Joined(cut);
    }

    coretest::ScopedTimeZone tz_{"America/New_York"};
};

TEST_F(ScaledRecordWindowTest, TheScaleIsSet) {
    ASSERT_NE(QGuiApplication::primaryScreen(), nullptr);
    EXPECT_DOUBLE_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(),
                     qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
}

TEST_F(ScaledRecordWindowTest, NoTextIsCutOnAnyDayOfTheYear) {
    frmTable1& w = Open(Filled(st_));
    ASSERT_EQ(w.Data1().RecordCount(), 365);
    w.Data1().MoveFirst();
    for (int day = 1; day <= 365; ++day) {
        w.Data1_Reposition();
        ExpectWhole(w.Label3()->text());
        w.Data1().MoveNext();
    }
    EXPECT_TRUE(link_.TakeTexts().empty());
}

TEST_F(ScaledRecordWindowTest, NoTextIsCutWithTheLongestValuesAndTheListsShown) {
    frmTable1& w = Open(Filled(st_));
    w.cmdEdit_Click();
    w.Combo4()->setCurrentIndex(w.Combo4()->count() - 1);  // " 100"
    w.Box(RecordBox::TotalTaken)->setText(w.Combo4()->currentText());
    w.PeakTimeCombo()->setCurrentIndex(w.PeakTimeCombo()->findText("12:00 PM"));
    w.SortByCombo()->setCurrentIndex(w.SortByCombo()->findText("Rated Fishing Days"));
    ExpectWhole("the log in edit mode");

    SelectionCriteriaPanel& panel = *w.CriteriaPanel();
    for (int box : {kText1, kText2, kEitherMajorFromBox, kEitherMajorToBox})
        panel.Box(box)->setText("12:00 PM");
    for (int box : {kDaylightBox, kWeekdayFromBox, kWeekdayToBox, kMoonAgeFromBox, kMoonAgeToBox,
                    kIllumFromBox, kIllumToBox, kTotalTakenBox})
        panel.Box(box)->setText(" 100");
    for (int box : {kMonthFromBox, kMonthToBox})
        panel.Box(box)->setText("12");
    ExpectWhole("the criteria's longest values");

    // Each list beside its box, as a click on the box shows it: with its
    // prompt until a choice, which hides it again.
    for (int box : {kMonthFromBox, kWeekdayFromBox, kText1, kDaylightBox})
        panel.Box_Click(box);
    for (QComboBox* list : {panel.MonthList(), panel.DOWList(), panel.TimeCombo(), panel.Combo2()})
        ASSERT_TRUE(list->isVisible());
    ExpectWhole("the lists shown");
}

}  // namespace
