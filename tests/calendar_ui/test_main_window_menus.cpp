// The main window's menus offscreen: the tree against its table, the
// exclusive option groups and what each option changes, the location menus,
// the commands still to come, the end of the program with the position and
// the settings it keeps, and the help window at the topic asked for.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QActionGroup>
#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QWindow>

#include "calendar_ui/help_window.h"
#include "calendar_ui/window_fixture.h"

namespace {

using ui::FrmCalendar;
using uitest::MainWindowTest;

// One row of the menu tree flattened into a list. The defaulted equality compares all five fields,
// so a difference in depth, name, caption, topic or state alone fails the comparison of what Walk
// collects with what ExpectedTree lists.
struct Item {
    int depth;
    QString name, caption;
    int helpContext;
    bool enabled, checkable;
    bool operator==(const Item&) const = default;
};

// Found by GoogleTest through argument-dependent lookup when two rows differ; without it a failure
// would print the raw bytes of the struct instead of readable rows.
std::ostream& operator<<(std::ostream& os, const Item& i) {
    return os << i.depth << " " << i.name.toStdString() << " \"" << i.caption.toStdString() << "\" "
              << i.helpContext << (i.enabled ? " enabled" : " greyed")
              << (i.checkable ? " checkable" : "");
}

// Goes depth first and records a parent before its children, so the order and the depths together
// fix the shape of the tree. A submenu appears as its own action, which must itself carry the name
// and the topic.
void Walk(const QList<QAction*>& actions, int depth, std::vector<Item>& out) {
    for (QAction* a : actions) {
        // An action without a helpContext property gives an invalid QVariant, which reads as 0;
        // that is the 0 in the table for items with no topic of their own.
        out.push_back({depth, a->objectName(), a->text(), a->property("helpContext").toInt(),
                       a->isEnabled(), a->isCheckable()});
        if (a->menu()) Walk(a->menu()->actions(), depth + 1, out);
    }
}

// The menu tree in display order: every item with its caption, help topic and state.
std::vector<Item> ExpectedTree() {
    // Rows with topic 0 still answer F1: they take the topic of the nearest menu above them that
    // has one, as the F1 test checks.
    std::vector<Item> t = {
        {0, "mnuExit", "E&xit", 101, true, false},
        {0, "RunDataBase", "DataBase", 110, false, false},
        {0, "mnuyearly", "&Yearly", 102, false, false},
        {0, "ProgFunctions", "&Functions", 109, true, false},
        {1, "PrintCalendar", "&Print", 106, false, false},
        {1, "AtAGlance", "@Glance", 107, false, false},
        {1, "ShowList", "&Table", 108, false, false},
        {0, "SetOptions", "&Options", 103, true, false},
        {1, "TFormat", "Time Formats", 0, true, false},
        {2, "DST(0)", "Daylight Savings", 0, true, true},
        {2, "DST(1)", "Standard", 0, true, true},
        {1, "Mice", "Mouse", 0, true, false},
        {2, "Mouse(0)", "On Move", 0, true, true},
        {2, "Mouse(1)", "On Click", 0, true, true},
        {1, "Pan", "PAngle", 0, true, false},
        {2, "Pangle(0)", "Parallactic Off", 0, true, true},
        {2, "Pangle(1)", "Parallactic On", 0, true, true},
        {0, "LoccationOptions", "Locations", 400, true, false},
        {1, "SelectLocation", "Select A Location", 401, true, false},
    };
    // Slots count from 1. The items that select a location are checkable, as one of them marks the
    // location in use; the items that edit one are plain commands and carry no mark.
    for (int i = 1; i <= 10; ++i)
        t.push_back({2, QString("DLoc(%1)").arg(i), QString("Location #%1").arg(i), 0, true, true});
    t.push_back({1, "EditLocation", "Edit A Location", 402, true, false});
    for (int i = 1; i <= 10; ++i)
        t.push_back({2, QString("Loc(%1)").arg(i), QString("Location #%1").arg(i), 0, true, false});
    t.push_back({0, "Fhelp", "&Help", 120, true, false});
    t.push_back({1, "HelpContents", "&Contents", 0, true, false});
    t.push_back({1, "MnuAbout", "&About", 200, false, false});
    return t;
}

TEST_F(MainWindowTest, MenuTreeFollowsItsTable) {
    // Not shown yet, because showing the window replaces the "Location #n" captions that the table
    // expects.
    Start(QDate(2003, 2, 14), QTime(10, 30), /*show=*/false);
    std::vector<Item> got;
    Walk(W().menuBar()->actions(), 0, got);
    const std::vector<Item> want = ExpectedTree();
    // Fatal on a mismatch, since the loop below indexes got by the length of want and would read
    // past the end of a shorter list.
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i)
        EXPECT_EQ(got[i], want[i]) << i;

    // Once shown, the location items carry the slots' names.
    W().Show();
    EXPECT_EQ(W().Menus().DLoc[2]->text(), "# 2 Miami, FL");
    EXPECT_EQ(W().Menus().Loc[10]->text(), "# 10 Seattle, Wa");
    EXPECT_EQ(W().Menus().Loc[1]->text(), "# 1 Alexandria, LA  [Def]");
}

TEST_F(MainWindowTest, OptionGroupsAreExclusive) {
    Start(QDate(2003, 2, 14));
    const ui::MainMenus& m = W().Menus();
    struct Group {
        const char* name;
        QActionGroup* group;
        std::vector<QAction*> items;
    };
    // The location items are taken from the second element on, because slot numbers start at 1 and
    // element 0 belongs to no slot.
    const Group kGroups[] = {
        {"DST", m.dstGroup, {m.DST[0], m.DST[1]}},
        {"Mouse", m.mouseGroup, {m.Mouse[0], m.Mouse[1]}},
        {"Pangle", m.pangleGroup, {m.Pangle[0], m.Pangle[1]}},
        {"DLoc", m.dlocGroup, {m.DLoc.begin() + 1, m.DLoc.end()}},
    };
    for (const Group& g : kGroups) {
        SCOPED_TRACE(g.name);
        EXPECT_TRUE(g.group->isExclusive());
        // The order counts as well as the members: a group returns its actions in the order they
        // were added.
        EXPECT_EQ(g.group->actions(), QList<QAction*>(g.items.begin(), g.items.end()));
        for (QAction* chosen : g.items) {
            // Each item is triggered in turn, including the one already checked at that moment. In
            // an exclusive group that one must stay checked rather than toggle off, or the count
            // below would be 0.
            chosen->trigger();
            int checked = 0;
            for (QAction* a : g.items)
                checked += a->isChecked();
            EXPECT_EQ(checked, 1);
            EXPECT_TRUE(chosen->isChecked());
        }
    }
}

// "06:47 AM" as minutes after midnight.
int Minutes(const QString& text) {
    // "06:47 AM" gives 6 * 60 + 47 = 407. Text that does not parse gives an invalid time, whose
    // hour and minute are both -1, so the result is -61 and never a real time of day.
    const QTime t = QTime::fromString(text, QStringLiteral("hh:mm AP"));
    return t.hour() * 60 + t.minute();
}

TEST_F(MainWindowTest, TimeFormatsSwitchTheShiftRefreshTheMonthAndResetTheHourBar) {
    Start(QDate(2003, 2, 14));
    QSignalSpy refreshes(&W(), &FrmCalendar::MonthShown);
    // The choice is the index of the checked item, 1 for Standard. The sunrise read next is the
    // reference for both halves of the test, so it must be taken in standard time.
    ASSERT_EQ(state_.location.DstChoice, 1);
    const int standardSunrise = Minutes(W().Label(ui::MainLabel::Sunrise)->text());

    // Moved off noon so that the reset to 720 can be seen. It comes before the run count is read,
    // which keeps the bar's own computation out of the difference.
    W().VsbHour()->SetValue(300);
    int runs = W().EngineRuns();
    W().Menus().DST[0]->trigger();
    EXPECT_EQ(state_.location.DstChoice, 0);
    // Minus one hour as a fraction of a day. The sign looks reversed beside the displayed times,
    // which come 60 minutes later, as the sunrise comparison below confirms.
    EXPECT_DOUBLE_EQ(state_.location.DstDays, -1 / 24.0);
    EXPECT_TRUE(W().Menus().DST[0]->isChecked());
    EXPECT_FALSE(W().Menus().DST[1]->isChecked());
    EXPECT_TRUE(state_.current.LocationText.contains("Time=DST"));
    EXPECT_EQ(refreshes.count(), 1);
    // The month refresh, then the day again at noon from the bar.
    EXPECT_EQ(W().EngineRuns() - runs, 2);
    EXPECT_EQ(W().VsbHour()->Value(), 720);
    EXPECT_EQ(W().Label(ui::MainLabel::HourBar)->text(), "12:00 PM");
    EXPECT_EQ(Minutes(W().Label(ui::MainLabel::Sunrise)->text()) - standardSunrise, 60);

    // Both counters start afresh, so the way back to standard time is measured by itself.
    refreshes.clear();
    runs = W().EngineRuns();
    W().Menus().DST[1]->trigger();
    EXPECT_EQ(state_.location.DstChoice, 1);
    EXPECT_EQ(state_.location.DstDays, 0);
    EXPECT_TRUE(W().Menus().DST[1]->isChecked());
    EXPECT_TRUE(state_.current.LocationText.contains("Time=STD"));
    EXPECT_EQ(refreshes.count(), 1);
    EXPECT_EQ(W().EngineRuns() - runs, 1);  // the bar was at noon already
    EXPECT_EQ(Minutes(W().Label(ui::MainLabel::Sunrise)->text()), standardSunrise);
}

TEST_F(MainWindowTest, MouseOptionSwitchesTheModeAndComputesNothing) {
    Start(QDate(2003, 2, 14));
    QSignalSpy refreshes(&W(), &FrmCalendar::MonthShown);
    // Read once before both switches, so the comparison at the end covers the two together: the
    // run count would catch a computation, the spy a month refresh.
    const int runs = W().EngineRuns();
    W().Menus().Mouse[0]->trigger();
    EXPECT_FALSE(state_.settings.MouseClick);
    EXPECT_TRUE(W().Menus().Mouse[0]->isChecked());
    EXPECT_FALSE(W().Menus().Mouse[1]->isChecked());
    W().Menus().Mouse[1]->trigger();
    EXPECT_TRUE(state_.settings.MouseClick);
    EXPECT_TRUE(W().Menus().Mouse[1]->isChecked());
    EXPECT_EQ(W().EngineRuns(), runs);
    EXPECT_EQ(refreshes.count(), 0);
}

TEST_F(MainWindowTest, PAngleOptionTurnsThePictureAndRefreshesTheMonth) {
    Start(QDate(2003, 2, 26));  // the Moon is above the horizon at noon
    // The turned picture is hidden whenever the Moon is below the horizon, whatever the option
    // says. Without this condition the visibility checks below would not show the effect of the
    // option.
    ASSERT_GE(state_.engine.AzAlt[2][2], 0);
    ASSERT_TRUE(W().ToPict()->isVisible());  // "Parallactic On" at first start
    QSignalSpy refreshes(&W(), &FrmCalendar::MonthShown);
    W().Menus().Pangle[0]->trigger();
    EXPECT_FALSE(state_.settings.ParallacticAngle);
    EXPECT_TRUE(W().Menus().Pangle[0]->isChecked());
    EXPECT_EQ(refreshes.count(), 1);
    EXPECT_FALSE(W().ToPict()->isVisible());
    W().Menus().Pangle[1]->trigger();
    EXPECT_TRUE(state_.settings.ParallacticAngle);
    EXPECT_TRUE(W().Menus().Pangle[1]->isChecked());
    EXPECT_EQ(refreshes.count(), 2);
    EXPECT_TRUE(W().ToPict()->isVisible());
}

TEST_F(MainWindowTest, SelectALocationAppliesItAndRefreshesTheMonth) {
    Start(QDate(2003, 2, 14));
    QSignalSpy refreshes(&W(), &FrmCalendar::MonthShown);
    // May is not today's month, so the refresh has to select day 1; in February it would select
    // the 14th. The spy is cleared afterwards to leave out the refresh that ShowAt causes.
    ShowAt(2003, 5);
    refreshes.clear();
    // Off noon on purpose: unlike a change of time format, selecting a location leaves the bar
    // where it stands.
    W().VsbHour()->SetValue(300);
    W().Menus().DLoc[3]->trigger();
    EXPECT_EQ(state_.current.CurLoc, 3);
    EXPECT_EQ(W().StatusBar1()->PanelText(1), "Los Angeles, CA");
    EXPECT_EQ(state_.location.ZoneHours, 8);
    EXPECT_TRUE(W().Menus().DLoc[3]->isChecked());
    EXPECT_FALSE(W().Menus().DLoc[1]->isChecked());
    EXPECT_EQ(refreshes.count(), 1);
    EXPECT_EQ(Sel().SelCell, state_.month.FirstCell);  // not today's month: the 1st
    // The refresh computes the hour the bar shows, in the new zone.
    EXPECT_EQ(W().VsbHour()->Value(), 300);
    // 300 minutes are 0.2083 of a day and 8 hours are 0.3333, together 0.5417: 05:00 on the bar is
    // 13:00 UT in this zone.
    EXPECT_DOUBLE_EQ(Sel().HourBarUT, 300 / 1440.0 + 8 / 24.0);

    // The location in use again: recomputed anyway.
    W().Menus().DLoc[3]->trigger();
    // The spy was not cleared in between, so 2 is the first selection plus the repeated one.
    EXPECT_EQ(refreshes.count(), 2);
}

TEST_F(MainWindowTest, EditALocationDoesNothingUntilItsWindowExists) {
    Start(QDate(2003, 2, 14));
    QSignalSpy refreshes(&W(), &FrmCalendar::MonthShown);
    // Slot 4 differs from slot 1 in use, so an edit command that switched the location would show
    // in the index, the status bar or the check mark.
    W().Menus().Loc[4]->trigger();
    EXPECT_EQ(state_.current.CurLoc, 1);
    EXPECT_TRUE(W().isEnabled());
    EXPECT_EQ(refreshes.count(), 0);
    // The next application of the location keeps the one in use.
    W().Menus().DST[1]->trigger();
    EXPECT_EQ(W().StatusBar1()->PanelText(1), "Alexandria, LA");
    EXPECT_TRUE(W().Menus().DLoc[1]->isChecked());
}

TEST_F(MainWindowTest, CommandsOfWindowsStillToComeAreGreyed) {
    Start(QDate(2003, 2, 14));
    const ui::MainMenus& m = W().Menus();
    // The list of top-level widgets includes hidden ones, so even a window created but never shown
    // would change this count.
    const int windows = QApplication::topLevelWidgets().size();
    for (QAction* a :
         {m.RunDataBase, m.mnuyearly, m.PrintCalendar, m.AtAGlance, m.ShowList, m.MnuAbout}) {
        SCOPED_TRACE(a->objectName().toStdString());
        EXPECT_FALSE(a->isEnabled());
        a->trigger();
    }
    EXPECT_TRUE(W().isEnabled());
    EXPECT_EQ(QApplication::topLevelWidgets().size(), windows);
    // The menu itself stays enabled although all its items are greyed; it can still be opened, and
    // F1 on a greyed item depends on that.
    EXPECT_TRUE(m.functions->menuAction()->isEnabled());

    // The greyed items on the bar are still legible on the window's grey.
    const QImage bar = W().menuBar()->grab().toImage();
    for (QAction* a : {m.RunDataBase, m.mnuyearly}) {
        SCOPED_TRACE(a->objectName().toStdString());
        // The action's rectangle is used directly as pixel positions in the grabbed image, which
        // holds at a device pixel ratio of 1.
        const QRect r = W().menuBar()->actionGeometry(a);
        // Starts at white, the highest grey value, and sinks to the darkest pixel in the item's
        // rectangle, which belongs to its text. A caption too pale to read would stay above the
        // limit.
        int darkest = 255;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                darkest = std::min(darkest, qGray(bar.pixel(x, y)));
        EXPECT_LE(darkest, 150);
    }
}

// Exit and the window's close: the position and all settings are written,
// then the program ends.
struct EndCase {
    // Becomes the suffix of the generated test's name, so it may hold only letters, digits and
    // underscores and must be unique in the list.
    const char* name;
    bool byClose;
    Qt::WindowState state;
    QPoint moveTo;  // pixels; null keeps the stored 300, 300 twips
    // Positions as stored: text, in twips, with top before left, while moveTo holds pixels with x
    // before y.
    const char* wantTop;
    const char* wantLeft;
};

class ProgramEndTest : public MainWindowTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(ProgramEndTest, StoresThePositionAndTheSettingsThenEnds) {
    const EndCase& c = GetParam();
    Start(QDate(2003, 2, 14));
    // A null point is (0, 0), so a case cannot ask for a move to the screen's origin. The move
    // comes before the change of state, which would otherwise decide the position.
    if (!c.moveTo.isNull()) W().move(c.moveTo);
    if (c.state == Qt::WindowMaximized) W().showMaximized();
    if (c.state == Qt::WindowMinimized) W().showMinimized();
    // Shows that the keys found after the end were written by the end and not by the start or the
    // move.
    ASSERT_TRUE(config_.StoredKeys().isEmpty());
    if (c.byClose) {
        W().close();
    } else {
        W().Menus().mnuExit->trigger();
    }
    EXPECT_EQ(programEnds_, 1);
    EXPECT_EQ(config_.Stored("FormTop"), c.wantTop);
    EXPECT_EQ(config_.Stored("FormLeft"), c.wantLeft);
    // The whole set of settings is written, not just the two position keys checked above.
    EXPECT_EQ(config_.StoredKeys().size(), 50);
}

// A pixel is 15 twips, so {40, 60} is stored as left 40 * 15 = 600 and top 60 * 15 = 900. A
// maximised or minimised window stores 0, 0 instead of its place on the screen.
INSTANTIATE_TEST_SUITE_P(
    ExitAndClose, ProgramEndTest,
    ::testing::Values(EndCase{"ExitMaximised", false, Qt::WindowMaximized, {}, "0", "0"},
                      EndCase{"ExitMinimised", false, Qt::WindowMinimized, {}, "0", "0"},
                      EndCase{"ExitInPlace", false, Qt::WindowNoState, {}, "300", "300"},
                      EndCase{"ExitMoved", false, Qt::WindowNoState, {40, 60}, "900", "600"},
                      EndCase{"CloseMaximised", true, Qt::WindowMaximized, {}, "0", "0"},
                      EndCase{"CloseMoved", true, Qt::WindowNoState, {40, 60}, "900", "600"}),
    [](const auto& info) { return std::string(info.param.name); });

// Settings that cannot be written at exit (here the settings file's place is
// taken by a folder) are not lost in silence: the user is told and chooses
// to stay, and a later exit writes them, or to end without them.
class UnwritableSettingsTest : public MainWindowTest {
  protected:
    // The folder is made only after the start, and earlier messages are dropped, so the one
    // message counted comes from the exit. The answer is set before the trigger because the
    // question is asked and answered inside that call. The fatal checks leave only this helper,
    // not the test that calls it.
    void ExitWithTheFileTaken(core::MessageAnswer answer) {
        Start(QDate(2003, 2, 14));
        ASSERT_TRUE(QDir().mkpath(config_.SettingsFile()));
        messages_.shown.clear();
        messages_.answer = answer;
        W().Menus().mnuExit->trigger();
        ASSERT_EQ(messages_.shown.size(), 1u);
        EXPECT_TRUE(messages_.shown[0].text.startsWith("The settings could not be saved"));
        EXPECT_EQ(messages_.shown[0].buttons, core::MessageButtons::kYesNo);
    }
};

TEST_F(UnwritableSettingsTest, StayingKeepsTheWindowAndALaterExitWritesThem) {
    ExitWithTheFileTaken(core::MessageAnswer::kNo);
    EXPECT_EQ(programEnds_, 0);
    ASSERT_TRUE(QDir(config_.SettingsFile()).removeRecursively());
    // A refused end must leave the window able to end later, here by the other route. The message
    // count staying at 1 shows that this time the settings were written without a question.
    W().close();
    EXPECT_EQ(programEnds_, 1);
    EXPECT_EQ(messages_.shown.size(), 1u);
    EXPECT_EQ(config_.StoredKeys().size(), 50);
}

TEST_F(UnwritableSettingsTest, EndingAnywayEnds) {
    // The folder still blocks the file here, so Yes has to end the program although nothing could
    // be saved.
    ExitWithTheFileTaken(core::MessageAnswer::kYes);
    EXPECT_EQ(programEnds_, 1);
}

TEST_F(MainWindowTest, TheOptionsChosenAreWrittenAtExit) {
    Start(QDate(2003, 2, 14));
    // Each of the four choices differs from the state at first start, so a value left at its
    // default would be noticed in the stored text.
    W().Menus().Mouse[0]->trigger();
    W().Menus().DST[0]->trigger();
    W().Menus().Pangle[0]->trigger();
    W().Menus().DLoc[5]->trigger();
    ASSERT_TRUE(config_.StoredKeys().isEmpty());  // nothing is written before the end
    W().Menus().mnuExit->trigger();
    EXPECT_EQ(config_.Stored("MouseClick"), "False");
    EXPECT_EQ(config_.Stored("TimeFormats"), "0");
    EXPECT_EQ(config_.Stored("ParallacticAngle"), "False");
    EXPECT_EQ(config_.Stored("DefLoc"), "1");  // selecting a location keeps the default
    // The slots' data are written along with the options, for slots that were not selected too,
    // and the longitude keeps its trailing zero.
    EXPECT_EQ(config_.Stored("Usr5Name"), "Atlanta, GA");
    EXPECT_EQ(config_.Stored("Usr2Long"), "80.20");
    EXPECT_EQ(config_.Stored("HemiSphere"), "North");
    // A second end (the close after Exit) writes and ends nothing more.
    config_.Store("MouseClick", "True");
    // The window still holds "On Move", so a second write would turn the marker stored above back
    // to "False".
    W().close();
    EXPECT_EQ(programEnds_, 1);
    EXPECT_EQ(config_.Stored("MouseClick"), "True");
}

// The help, with the file as the build installs it in a data folder.
class HelpTest : public MainWindowTest {
  protected:
    // QFile::copy does not overwrite, so this can succeed only once in a given data folder. A test
    // that leaves it out gets the message about the missing file instead of a window.
    void InstallHelp() {
        ASSERT_TRUE(QDir().mkpath(data_.Home() + "/tarnwick"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(TARNWICK_RESOURCE_DIR) + "/Tarnwick.html",
                                data_.Home() + "/tarnwick/Tarnwick.html"));
    }
    // Valid only once the help has opened: Help() is null before that, and stays null when the
    // file is missing.
    QTextBrowser* Browser() { return W().Help()->Browser(); }
    // The anchor's top in the browser's viewport, pixels; -1 when not found.
    int AnchorTop(const QString& anchor) {
        // Layout positions count from the top of the document, so the scroll bar's value is taken
        // off: a block at 1200 with the bar at 1150 lies at 50 in the viewport.
        QTextDocument* doc = Browser()->document();
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it)
                if (it.fragment().charFormat().anchorNames().contains(anchor))
                    return static_cast<int>(doc->documentLayout()->blockBoundingRect(b).top()) -
                           Browser()->verticalScrollBar()->value();
        // An anchor scrolled out above the viewport gives a negative number as well, so callers
        // treat any negative result as not in view.
        return -1;
    }
    // The source's fragment tells only which topic was requested; the anchor's position shows that
    // the browser really scrolled to it.
    void ExpectAtTopic(const QString& anchor) {
        ASSERT_NE(W().Help(), nullptr);
        EXPECT_TRUE(W().Help()->isVisible());
        EXPECT_EQ(Browser()->source().fragment(), anchor);
        const int top = AnchorTop(anchor);
        EXPECT_GE(top, 0);
        // Anywhere in the viewport will do, because a topic near the end of the document cannot be
        // scrolled up to the top edge.
        EXPECT_LT(top, Browser()->viewport()->height());
    }
};

TEST_F(HelpTest, ContentsOpensTheHelpAtTheTop) {
    InstallHelp();
    Start(QDate(2003, 2, 14));
    W().Menus().HelpContents->trigger();
    ExpectAtTopic("contents");
    EXPECT_EQ(Browser()->verticalScrollBar()->value(), 0);
    EXPECT_EQ(W().Help()->windowTitle(), "Tarnwick Help");
    EXPECT_EQ(W().Help()->parentWidget(), nullptr);
    EXPECT_TRUE(messages_.shown.empty());
}

TEST_F(HelpTest, F1OnAMenuItemOpensItsTopic) {
    InstallHelp();
    Start(QDate(2003, 2, 14));
    const ui::MainMenus& m = W().Menus();
    struct Case {
        const char* name;
        std::vector<QMenu*> open;  // the menus opened down to the item's
        QAction* item;
        const char* anchor;
    };
    // The anchors are the topic numbers of the menu table. Standard and Time Formats both have 0
    // there, so the search climbs to Options and its 103; a location to select climbs one level to
    // 401. Print and About are greyed and must open their topics all the same.
    const Case kCases[] = {
        {"Standard, which takes its menu's topic", {m.options, m.timeFormats}, m.DST[1], "103"},
        {"Time Formats", {m.options}, m.timeFormats->menuAction(), "103"},
        {"a location to select", {m.locations, m.selectLocation}, m.DLoc[3], "401"},
        {"a location to edit", {m.locations, m.editLocation}, m.Loc[7], "402"},
        {"About", {m.help}, m.MnuAbout, "200"},
        {"Contents, which takes its menu's", {m.help}, m.HelpContents, "120"},
        {"Print", {m.functions}, m.PrintCalendar, "106"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        QPoint at(30, 30);
        for (QMenu* menu : c.open) {
            // Each menu opens a little right of and below the one before, so the chain is laid out
            // as a user would see it and the innermost menu lies on top.
            menu->popup(W().mapToGlobal(at));
            at += QPoint(60, 20);
        }
        QApplication::processEvents();
        QMenu* holder = c.open.back();
        // The pointer on the item: a greyed item is not highlighted by it.
        QCursor::setPos(holder->mapToGlobal(holder->actionGeometry(c.item).center()));
        QApplication::processEvents();
        // Only an enabled item is made active; for a greyed one the pointer's position is all that
        // tells which item is meant.
        if (c.item->isEnabled()) holder->setActiveAction(c.item);
        QTest::keyClick(holder, Qt::Key_F1);
        // F1 has to close the whole chain of open menus, not just the innermost one that received
        // the key.
        for (QMenu* menu : c.open)
            EXPECT_FALSE(menu->isVisible());
        ExpectAtTopic(c.anchor);
    }

    // On the menu bar, an item highlighted there.
    W().menuBar()->setActiveAction(m.mnuExit);
    QTest::keyClick(W().menuBar(), Qt::Key_F1);
    ExpectAtTopic("101");
    // F1 on Exit explains the command and must not carry it out.
    EXPECT_EQ(programEnds_, 0);
    // In the window itself: the top.
    QTest::keyClick(&W(), Qt::Key_F1);
    ExpectAtTopic("contents");
}

TEST_F(HelpTest, LeavingTheHelpForTheMainWindowKeepsTheHourBar) {
    InstallHelp();
    Start(QDate(2003, 2, 14));
    W().VsbHour()->SetValue(300);
    W().Menus().HelpContents->trigger();
    QApplication::processEvents();
    // The bar keeping its value proves something only if the focus really went to the help and
    // came back, hence the fatal checks on both moves.
    ASSERT_EQ(QGuiApplication::focusWindow(), W().Help()->windowHandle());
    W().activateWindow();
    QApplication::processEvents();
    ASSERT_EQ(QGuiApplication::focusWindow(), W().windowHandle());
    EXPECT_EQ(W().VsbHour()->Value(), 300);
}

TEST_F(HelpTest, AMissingHelpFileGivesAMessage) {
    Start(QDate(2003, 2, 14));
    W().Menus().HelpContents->trigger();
    ASSERT_EQ(messages_.shown.size(), 1u);
    EXPECT_TRUE(messages_.shown[0].text.startsWith("Help is not available"));
    EXPECT_TRUE(messages_.shown[0].text.contains("Tarnwick.html"));
    EXPECT_EQ(messages_.shown[0].title, "");  // the application's title
    EXPECT_EQ(messages_.shown[0].buttons, core::MessageButtons::kOk);
    // A failed opening leaves no empty help window behind, so the next request looks for the file
    // again and gives its own message.
    EXPECT_EQ(W().Help(), nullptr);
    // F1 on a menu item likewise.
    W().Menus().options->popup(W().mapToGlobal(QPoint(30, 30)));
    W().Menus().options->setActiveAction(W().Menus().mice->menuAction());
    QTest::keyClick(W().Menus().options, Qt::Key_F1);
    EXPECT_EQ(messages_.shown.size(), 2u);
    // The menu closes even though there is no help to show.
    EXPECT_FALSE(W().Menus().options->isVisible());
}

}  // namespace

// The window driven as a user drives it: the mouse on the month button, the
// menu bar, a submenu and the day cells, through the window system's events.
class DrivenTest : public MainWindowTest {
  protected:
    // The click goes to the native window at the widget's mapped position, not to the widget
    // itself. Qt then finds the receiver, so a widget that is covered or misplaced would miss its
    // click.
    void ClickIn(QWidget* w, QPoint pos) {
        QTest::mouseClick(w->window()->windowHandle(), Qt::LeftButton, {},
                          w->mapTo(w->window(), pos));
    }
    void ClickOn(QWidget* w) { ClickIn(w, w->rect().center()); }
    void ClickMenuBar(QAction* a) {
        ClickIn(W().menuBar(), W().menuBar()->actionGeometry(a).center());
    }
    void ClickMenuItem(QMenu* menu, QAction* a) {
        // An open menu is a window of its own and gets the click through its own handle. One that
        // was never opened may have no handle yet, so the check must come first.
        ASSERT_TRUE(menu->isVisible()) << menu->objectName().toStdString();
        QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {},
                          menu->actionGeometry(a).center());
    }
};

TEST_F(DrivenTest, MouseOnTheButtonsMenusAndCells) {
    Start(QDate(2003, 2, 14));
    const ui::MainMenus& m = W().Menus();
    ClickOn(W().IncMonth());
    EXPECT_EQ(Sel().CalMonth, 3);

    // Options, Mouse, On Move.
    ClickMenuBar(m.options->menuAction());
    // The order follows the tree: each click has to open the menu that the next one needs.
    ClickMenuItem(m.options, m.mice->menuAction());
    ClickMenuItem(m.mice, m.Mouse[0]);
    EXPECT_FALSE(state_.settings.MouseClick);
    EXPECT_TRUE(m.Mouse[0]->isChecked());
    EXPECT_FALSE(m.options->isVisible());

    // Hovering shows the day under the pointer; a click selects it.
    const int cell = state_.month.FirstCell + 17;  // 18 March
    // Day 1 lies in FirstCell, so day n is n - 1 cells further. March 2003 starts on a Saturday,
    // cell 6, which puts the 18th in cell 23.
    QWidget* day = W().Txtpic(cell);
    const int runs = W().EngineRuns();
    // Moving the pointer computes the day only because On Move was chosen above.
    QTest::mouseMove(W().windowHandle(), day->mapTo(&W(), day->rect().center()));
    EXPECT_EQ(W().EngineRuns() - runs, 1);
    // 31 + 28 + 18 = 77, and 365 - 77 = 288 in a common year.
    EXPECT_EQ(W().Label(ui::MainLabel::DayLine)->text(), "Day 77  288 days remain");
    ClickOn(day);
    EXPECT_EQ(Sel().SelCell, cell);

    // Locations, Select A Location, the second slot.
    ClickMenuBar(m.locations->menuAction());
    ClickMenuItem(m.locations, m.selectLocation->menuAction());
    ClickMenuItem(m.selectLocation, m.DLoc[2]);
    EXPECT_EQ(state_.current.CurLoc, 2);
    EXPECT_EQ(W().StatusBar1()->PanelText(1), "Miami, FL");

    // Exit from the menu bar.
    ClickMenuBar(m.mnuExit);
    // Exit has no menu below it, so the one click on the bar runs it. The stored value then shows
    // that the option chosen by mouse reached the settings.
    EXPECT_EQ(programEnds_, 1);
    EXPECT_EQ(config_.Stored("MouseClick"), "False");
}
