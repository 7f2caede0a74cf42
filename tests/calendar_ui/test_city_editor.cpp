// The city-database editor on a real file: browsing, editing and adding,
// deleting, finding and filtering, its messages and prompts, and what its
// buttons allow in each state.
#include <QKeyEvent>

#include "calendar_ui/city_window_fixture.h"

namespace uitest {
namespace {

// Each test drives the editor through its real widgets: a helper presses buttons by index or fills
// boxes, then the caption, the boxes and the enabled buttons are read back. Messages and input
// prompts go to the fixture's scripted messages_ and inputs_, so an answer must be set before the
// button that asks for it is pressed.
class CityEditorTest : public LocationWindowTest {
  protected:
    // The editor opened from the location window of slot 2.
    void OpenEditor(bool installCities = true) {
        // The order matters: the city files are set up before the location window opens, and that
        // window's Edit button is what creates the editor that E() dereferences.
        StartWithCities(installCities);
        OpenSlot(2);
        L().CmdEdit()->click();
        ASSERT_NE(L().Editor(), nullptr);
    }
    ui::EditDB& E() { return *L().Editor(); }
    QString Caption() { return E().Data1()->Caption(); }
    QString Box(int i) { return E().Text(i)->text(); }
    void Press(int button) {
        // Qt ignores click() on a disabled button, so without this check a wrongly disabled button
        // would show up only as a puzzling failure later on.
        ASSERT_TRUE(E().CmdB(button)->isEnabled()) << button;
        E().CmdB(button)->click();
    }
    // Which of the nine buttons are enabled, as "110011100" for 0..8.
    QString Enabled() {
        // Position in the string is the button's index: "000010001" means that only buttons 4 and
        // 8 can be pressed. Comparing whole strings also catches a button that is enabled when it
        // should not be.
        QString s;
        for (int i = 0; i <= 8; ++i)
            s += E().CmdB(i)->isEnabled() ? u'1' : u'0';
        return s;
    }
    void Type(int box, const QString& text) { E().Text(box)->setText(text); }
};

TEST_F(CityEditorTest, LoadsBrowsingAllCitiesByStateThenCity) {
    OpenEditor();
    EXPECT_EQ(E().windowTitle(), "Edit Database");
    EXPECT_TRUE(E().isVisible());
    EXPECT_EQ(E().Combo()->itemText(0), "ALL");
    // "ALL" and six states; with no database only "ALL" is left.
    EXPECT_EQ(E().Combo()->count(), 7);
    EXPECT_EQ(Caption(), "Record: 1 of 10 Record(s)");
    EXPECT_EQ(Box(ui::EditDB::kState), "AUS");
    EXPECT_EQ(Box(ui::EditDB::kCity), "Sydney");
    EXPECT_EQ(Box(ui::EditDB::kLongInDegrees), "151.21");
    // Zones count positive to the west, so Sydney, ten hours ahead of UTC, has -10.
    EXPECT_EQ(Box(ui::EditDB::kTimezone), "-10");
    // Browsing: Close, Edit, Add, Delete, Find, Filter; no box open.
    EXPECT_EQ(Enabled(), "111101100");
    for (int i = 0; i <= 7; ++i)
        EXPECT_FALSE(E().Text(i)->isEnabled()) << i;
    EXPECT_TRUE(E().Combo()->isEnabled());
    EXPECT_EQ(E().CmdB(ui::EditDB::kFilter)->toolTip(), " Show only the records of this City ");

    // The data control's signals are emitted directly, which moves through the records without
    // aiming a mouse at its arrows.
    emit E().Data1()->MoveLast();
    EXPECT_EQ(Caption(), "Record: 10 of 10 Record(s)");
    EXPECT_EQ(Box(ui::EditDB::kCity), "Seattle");
    emit E().Data1()->MovePrevious();
    EXPECT_EQ(Caption(), "Record: 9 of 10 Record(s)");
}

TEST_F(CityEditorTest, AddWithStateAndCityAloneSavesAndShowsTheFirstRecord) {
    OpenEditor();
    Press(ui::EditDB::kAdd);
    // Editing: Update and Cancel; boxes 1..7 open; no moving, no filter.
    EXPECT_EQ(Enabled(), "000010001");
    EXPECT_FALSE(E().Text(ui::EditDB::kId)->isEnabled());
    EXPECT_TRUE(E().Text(ui::EditDB::kTimezone)->isEnabled());
    EXPECT_FALSE(E().Data1()->isEnabled());
    EXPECT_FALSE(E().Combo()->isEnabled());
    EXPECT_EQ(Box(ui::EditDB::kCity), "");
    Type(ui::EditDB::kState, "OR");
    Type(ui::EditDB::kCity, "Bend");
    Press(ui::EditDB::kUpdate);
    EXPECT_TRUE(messages_.shown.empty());
    // A successful Update returns to the first record of the view, not to the new one: the count
    // goes from 10 to 11 while Sydney stays in the boxes.
    EXPECT_EQ(Caption(), "Record: 1 of 11 Record(s)");
    EXPECT_EQ(Box(ui::EditDB::kCity), "Sydney");
    EXPECT_EQ(Enabled(), "111101100");
    EXPECT_TRUE(E().Combo()->isEnabled());

    // The location window lists the new state when it is active again.
    L().Form_Activate();
    EXPECT_GE(L().Combo(CityList::States)->findText("OR"), 0);
}

TEST_F(CityEditorTest, UpdateWithoutACityIsMissingDataAndCancelDropsTheRecord) {
    OpenEditor();
    Press(ui::EditDB::kAdd);
    Type(ui::EditDB::kState, "OR");
    Press(ui::EditDB::kUpdate);
    ASSERT_EQ(messages_.shown.size(), 1u);
    EXPECT_EQ(messages_.shown[0].text, "Missing Data!");
    EXPECT_EQ(messages_.shown[0].title, "");
    // A refused Update keeps the editor in its editing state, so the user can complete the record
    // or cancel it.
    EXPECT_TRUE(E().Text(ui::EditDB::kCity)->isEnabled());
    EXPECT_EQ(Enabled(), "000010001");
    Press(ui::EditDB::kCancel);
    // Still 10 records: the refused one left nothing behind.
    EXPECT_EQ(Caption(), "Record: 1 of 10 Record(s)");
    EXPECT_EQ(Enabled(), "111101100");
    EXPECT_FALSE(E().Text(ui::EditDB::kState)->isEnabled());
}

TEST_F(CityEditorTest, EditChangesTheRecordAndRefusesTextInANumberField) {
    OpenEditor();
    inputs_.answers = {"miami"};
    Press(ui::EditDB::kFind);
    ASSERT_EQ(Box(ui::EditDB::kCity), "Miami");
    // The id is kept to tell a changed record from a new one, as the city's name is about to
    // change.
    const QString id = Box(ui::EditDB::kId);
    Press(ui::EditDB::kEdit);
    Type(ui::EditDB::kCity, "Miami Beach");
    Type(ui::EditDB::kLongInDegrees, "east");
    Press(ui::EditDB::kUpdate);
    ASSERT_EQ(messages_.shown.size(), 1u);
    EXPECT_TRUE(messages_.shown[0].text.contains("Longitude"));
    EXPECT_EQ(Enabled(), "000010001");  // still editing

    Type(ui::EditDB::kLongInDegrees, "80.13");
    Press(ui::EditDB::kUpdate);
    EXPECT_EQ(messages_.shown.size(), 1u);
    // Finding the new name shows that the rename took effect, and the same id below that the
    // record was changed in place.
    inputs_.answers = {"MIAMI BEACH"};
    Press(ui::EditDB::kFind);
    EXPECT_EQ(Box(ui::EditDB::kId), id);
    EXPECT_EQ(Box(ui::EditDB::kLongInDegrees), "80.13");
}

// The one-letter LongChar box shows "W" of a stored "West"; left as it is,
// the record keeps "West" (which counts as east) rather than turning west.
TEST_F(CityEditorTest, AFieldLeftAsShownKeepsItsStoredValue) {
    OpenEditor();
    // The row is changed directly in the user's file while the editor is open; choosing "FL"
    // afterwards builds a new view, with Miami as its first record.
    testsupport::ExecOn(files_.user,
                        "UPDATE Table1 SET LongChar = 'West', LatChar = 'North' "
                        "WHERE City = 'Miami'");
    Choose(E().Combo(), "FL");
    ASSERT_EQ(Box(ui::EditDB::kCity), "Miami");
    EXPECT_EQ(Box(ui::EditDB::kLongChar), "W");
    Press(ui::EditDB::kEdit);
    Type(ui::EditDB::kCity, "Miami Beach");
    // LatChar is typed over and must replace "North", whereas LongChar is not touched and must not
    // be cut down to the "W" its box shows.
    Type(ui::EditDB::kLatChar, "S");
    Press(ui::EditDB::kUpdate);
    EXPECT_TRUE(messages_.shown.empty());

    // A separate connection reads the file itself, so the checks do not depend on what the editor
    // displays. Both calls return an error object, and isValid() being true means that there was
    // an error.
    core::SqliteConnection conn("test.editor.read");
    ASSERT_FALSE(core::OpenCityDatabase(conn, files_.user).isValid());
    std::vector<core::CityRecord> records;
    ASSERT_FALSE(core::CityRecordQuery(conn.Database(), "FL", "Miami Beach", &records).isValid());
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].LongChar.toString(), "West");
    EXPECT_EQ(records[0].LatChar.toString(), "S");
    EXPECT_DOUBLE_EQ(records[0].LongInDegrees.toDouble(), 80.19);
}

TEST_F(CityEditorTest, DeleteAsksAndNoKeepsTheRecord) {
    OpenEditor();
    messages_.answer = core::MessageAnswer::kNo;
    Press(ui::EditDB::kDelete);
    ASSERT_EQ(messages_.shown.size(), 1u);
    EXPECT_EQ(messages_.shown[0].text, "Delete Current Record?");
    EXPECT_EQ(messages_.shown[0].title, "Delete Record");
    EXPECT_EQ(messages_.shown[0].buttons, core::MessageButtons::kYesNo);
    EXPECT_EQ(Caption(), "Record: 1 of 10 Record(s)");

    messages_.answer = core::MessageAnswer::kYes;
    // Deleting the only city of a state must also take that state out of the location window's
    // list, which is checked at the end.
    emit E().Data1()->MoveNext();  // CHE, Zürich: the only city of its state
    ASSERT_EQ(Box(ui::EditDB::kState), "CHE");
    Press(ui::EditDB::kDelete);
    EXPECT_EQ(Caption(), "Record: 1 of 9 Record(s)");
    EXPECT_EQ(Box(ui::EditDB::kCity), "Sydney");
    L().Form_Activate();
    EXPECT_EQ(L().Combo(CityList::States)->findText("CHE"), -1);
}

TEST_F(CityEditorTest, FindSearchesTheCurrentViewOnly) {
    OpenEditor();
    inputs_.answers = {QString::fromUtf8("zürich")};
    Press(ui::EditDB::kFind);
    EXPECT_EQ(inputs_.asked.back(), "Input CityName|City Name?");
    EXPECT_EQ(Box(ui::EditDB::kCity), QString::fromUtf8("Zürich"));
    EXPECT_TRUE(messages_.shown.empty());

    Choose(E().Combo(), "FL");
    EXPECT_EQ(Caption(), "Record: 1 of 3 Record(s)");
    // Seattle is in the database but not in Florida, so a search beyond the current view would
    // find it.
    inputs_.answers = {"Seattle"};
    Press(ui::EditDB::kFind);
    ASSERT_EQ(messages_.shown.size(), 1u);
    EXPECT_EQ(messages_.shown[0].text, "City NOT Found!");
    EXPECT_EQ(messages_.shown[0].title, "City Search");
    EXPECT_EQ(Box(ui::EditDB::kCity), "Miami");  // the first record stays current
    EXPECT_EQ(Enabled(), "111101100");

    // An empty or cancelled answer changes nothing.
    Press(ui::EditDB::kFind);
    EXPECT_EQ(messages_.shown.size(), 1u);
}

TEST_F(CityEditorTest, FilterShowsTheRecordsOfOneCityWhateverItsCase) {
    OpenEditor();
    inputs_.answers = {"miami"};
    Press(ui::EditDB::kFilter);
    EXPECT_EQ(inputs_.asked.back(), "Input City|City?");
    EXPECT_EQ(Caption(), "Record: 1 of 1 Record(s)");
    EXPECT_EQ(Box(ui::EditDB::kCity), "Miami");

    // The apostrophe would end a quoted SQL text early if it were pasted in as it is. The match
    // also shows that a filter replaces the one before it: the view held Miami alone.
    inputs_.answers = {"coeur d'alene"};
    Press(ui::EditDB::kFilter);
    EXPECT_EQ(Box(ui::EditDB::kCity), "Coeur d'Alene");

    // A filter that matches nothing leaves nothing to change or delete.
    inputs_.answers = {"Nowhere"};
    Press(ui::EditDB::kFilter);
    EXPECT_EQ(Caption(), "Record: 0 of 0 Record(s)");
    // Against the browsing state, positions 1 and 3 turn to 0: Edit and Delete need a current
    // record, while Add does not.
    EXPECT_EQ(Enabled(), "101001100");

    Choose(E().Combo(), "ALL");
    EXPECT_EQ(Caption(), "Record: 1 of 10 Record(s)");
    EXPECT_EQ(Enabled(), "111101100");
}

TEST_F(CityEditorTest, EnterMovesToTheNextBoxUpToTheTimeZone) {
    OpenEditor();
    // hasFocus() is true only in the active window, so the window is activated and the events
    // processed before focus is checked.
    E().activateWindow();
    QApplication::processEvents();
    // The boxes are disabled while browsing, and a disabled box cannot take the focus.
    Press(ui::EditDB::kEdit);
    E().Text(ui::EditDB::kLatChar)->setFocus();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(E().Text(ui::EditDB::kLatChar), &enter);
    EXPECT_TRUE(E().Text(ui::EditDB::kTimezone)->hasFocus());
    // sendEvent() does not take ownership, so the same event on the stack can be sent twice. The
    // time zone is the last stop, and Enter leaves the focus there.
    QApplication::sendEvent(E().Text(ui::EditDB::kTimezone), &enter);
    EXPECT_TRUE(E().Text(ui::EditDB::kTimezone)->hasFocus());
}

TEST_F(CityEditorTest, CloseIsTheOnlyWayOut) {
    OpenEditor();
    // A plain close request, as from the title bar, is refused; only the Close button hides the
    // window.
    E().close();
    EXPECT_TRUE(E().isVisible());
    Press(ui::EditDB::kClose);
    EXPECT_FALSE(E().isVisible());
    // Edit DB opens it anew.
    L().CmdEdit()->click();
    EXPECT_TRUE(E().isVisible());
    EXPECT_EQ(Caption(), "Record: 1 of 10 Record(s)");
}

// A damaged user's copy: the editor says that it cannot be read and writes
// nothing into it.
TEST_F(CityEditorTest, ADamagedDatabaseIsSaidToBeUnreadableAndGetsNoRecord) {
    // OpenEditor() is not used here because the damaged copy must be in place before the location
    // window opens.
    StartWithCities();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(files_.user).absolutePath()));
    // Many rows make the file span several pages, so that there is a third page to blank.
    testsupport::MakeManyCitiesDatabase(files_.user, 400);
    testsupport::ZeroPage(files_.user, 3);
    // Taken after the damage, so the comparison at the end detects any later write.
    const QByteArray before = testsupport::FileBytes(files_.user);
    messages_.answer = core::MessageAnswer::kNo;  // not made again from the installed copy
    OpenSlot(2);
    // Opening the slot may already have reported the damage; clearing the list leaves only the
    // editor's own message to count.
    messages_.shown.clear();
    L().CmdEdit()->click();
    ASSERT_NE(L().Editor(), nullptr);
    ASSERT_EQ(messages_.shown.size(), 1u);
    EXPECT_TRUE(messages_.shown[0].text.contains("cannot be read"));
    EXPECT_TRUE(messages_.shown[0].text.contains(QDir::toNativeSeparators(files_.user)));
    EXPECT_EQ(Caption(), "Record: 0 of 0 Record(s)");

    Press(ui::EditDB::kAdd);
    Type(ui::EditDB::kState, "OR");
    Type(ui::EditDB::kCity, "Bend");
    Press(ui::EditDB::kUpdate);
    // The failed save adds a second message and stays in editing, which is why Cancel can still be
    // pressed.
    EXPECT_EQ(messages_.shown.size(), 2u);
    Press(ui::EditDB::kCancel);
    EXPECT_EQ(Enabled(), "101001100");
    EXPECT_EQ(testsupport::FileBytes(files_.user), before);
}

TEST_F(CityEditorTest, AMissingDatabaseGivesAnEmptyView) {
    OpenEditor(false);
    EXPECT_EQ(E().Combo()->count(), 1);
    EXPECT_EQ(E().Combo()->itemText(0), "ALL");
    EXPECT_EQ(Caption(), "Record: 0 of 0 Record(s)");
    EXPECT_EQ(Enabled(), "101001100");
}

}  // namespace
}  // namespace uitest
