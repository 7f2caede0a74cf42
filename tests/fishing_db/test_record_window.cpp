// The record window: every field of a row in its display form, the fish and
// moon pictures, navigation, and the fishing log written, kept and found
// again in real year files.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlField>
#include <QStringDecoder>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "calendar_ui/platform/picture_box.h"
#include "calendar_ui/platform/widget_message_boxes.h"
#include "fishing_db/grid_view.h"
#include "fishing_db/record_view.h"
#include "fishing_db/record_window.h"
#include "fishing_db/typed_text.h"
#include "window_support.h"

namespace {

using fishing_db::frmTable1;
using fishing_db::RecordViewOf;

// A row with the fields given; every other field of table1 is absent.
QSqlRecord Row(std::initializer_list<std::pair<const char*, QVariant>> fields) {
    // Each field takes its type from the value given, so a typed null such as
    // QVariant(QMetaType(QMetaType::Double)) becomes a null field of that type, while a field that
    // is not listed is missing from the record altogether. The tests rely on the two being
    // different inputs.
    QSqlRecord r;
    for (const auto& [name, value] : fields) {
        QSqlField f(QLatin1String(name), value.metaType());
        f.setValue(value);
        r.append(f);
    }
    return r;
}

// Tests RecordViewOf on rows made in memory, with no window and no year file. The expected texts
// hold English month names and AM/PM times, so SetUp fixes the default locale and the 12-hour
// clock. The default locale belongs to the whole process, which is why TearDown puts the system's
// back for the tests that follow.
class RecordViewTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fishing_db_test::EnsureApplication();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        loc_.AMPM = true;
    }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }
    astro::LocationState loc_;
};

// Each case builds a row of a single field and reads one text of the view, so a display form may
// not depend on other fields being present.
TEST_F(RecordViewTest, FieldsInTheirDisplayForms) {
    struct Case {
        const char* name;
        const char* field;
        QVariant value;
        // A pointer to a member of the view: it names the text to check, so one loop can serve
        // texts held in different members.
        std::optional<QString> fishing_db::RecordView::*text;
        const char* want;
    };
    using V = fishing_db::RecordView;
    // The moon times and minors are hours as decimals: 13.25 is 13 hours and 0.25 * 60 = 15
    // minutes, shown as 01:15 PM. A stored -1 means there is no such time and gives asterisks,
    // while 0.0 is a real time, midnight. Daylight is a length and not a time of day, so 14.25
    // gives 14:15 even with the 12-hour clock on.
    const Case kCases[] = {
        {"no moonrise", "MoonRise", -1.0, &V::moonRise, "*****"},
        {"moonrise", "MoonRise", 13.25, &V::moonRise, "01:15 PM"},
        {"no moonset", "MoonSet", -1.0, &V::moonSet, "*****"},
        {"minor at midnight", "Minor1", 0.0, &V::minor1, "12:00 AM"},
        {"no second minor", "Minor2", -1.0, &V::minor2, "*****"},
        {"major on the 12-hour clock", "Major1", "13:15", &V::major1, "01:15 PM"},
        {"major after midnight", "Major2", "00:05", &V::major2, "12:05 AM"},
        {"sunrise", "SunRise", "07:20", &V::sunRise, "07:20 AM"},
        {"sunset", "SunSet", "16:42", &V::sunSet, "04:42 PM"},
        {"daylight as hours and minutes", "DaylightHours", 9.5, &V::daylight, "09:30"},
        {"daylight over twelve hours", "DaylightHours", 14.25, &V::daylight, "14:15"},
        {"twilight as stored", "CivilTwilight", "06:50 AM/05:12 PM", &V::civilTwilight,
         "06:50 AM/05:12 PM"},
        {"long date", "JulianDate", "2003-01-06", &V::longDate, "Mon, January,06,2003"},
        {"day of year", "JulianDate", "2003-01-06", &V::dayOfYear, "6"},
        {"day of year in a leap year", "JulianDate", "2004-12-31", &V::dayOfYear, "366"},
        {"waxing", "Waxing", 1, &V::waxingText, "Moon is Waxing"},
        {"waning", "Waxing", 0, &V::waxingText, "Moon is Waning"},
        {"perigee", "Perigee", 1, &V::perigeeCaption, "Perigee"},
        {"apogee", "Perigee", 2, &V::perigeeCaption, "Apogee"},
        {"next to a perigee", "Perigee", -1, &V::perigeeCaption, "Day before/after perigee"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const V v = RecordViewOf(Row({{c.field, c.value}}), loc_);
        // The optional must be known to hold a text before the next line dereferences it; ASSERT
        // ends the test here if it does not.
        ASSERT_TRUE((v.*c.text).has_value());
        EXPECT_EQ((v.*c.text)->toStdString(), c.want);
    }
}

// The perigee line shows for any mark other than 0, and that includes the negative one for a
// neighbouring day. The fish number is the rating itself: rating 4 gives fish 4, and rating 0
// gives 0, which means no fish.
TEST_F(RecordViewTest, PerigeeLineAndFishByTheRow) {
    struct Case {
        const char* name;
        int perigee, rating;
        bool perigeeShown;
        int fish;
    };
    const Case kCases[] = {
        {"nothing marked, unrated", 0, 0, false, 0},
        {"apogee, good", 2, 2, true, 2},
        {"perigee, best", 1, 4, true, 4},
        {"next to perigee, fair", -1, 1, true, 1},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const auto v = RecordViewOf(Row({{"Perigee", c.perigee}, {"GraphicType", c.rating}}), loc_);
        EXPECT_EQ(v.perigeeVisible, c.perigeeShown);
        EXPECT_EQ(v.fish, c.fish);
        EXPECT_EQ(v.rating, QString::number(c.rating));
    }
}

// Two ways of having no value are checked: MoonRise and Perigee are present but null, and
// JulianDate is not in the row at all. All of them must leave the optional empty, which is how the
// view tells the window not to touch the box. The fish is a plain number and falls back to 0.
TEST_F(RecordViewTest, AFieldWithoutValueLeavesItsBoxAlone) {
    const auto v = RecordViewOf(Row({{"MoonRise", QVariant(QMetaType(QMetaType::Double))},
                                     {"Perigee", QVariant(QMetaType(QMetaType::Int))}}),
                                loc_);
    EXPECT_FALSE(v.moonRise.has_value());
    EXPECT_FALSE(v.perigeeVisible.has_value());
    EXPECT_FALSE(v.longDate.has_value());
    EXPECT_EQ(v.fish, 0);
    // The position counts from 0 and the caption from 1, so position 0 of 365 reads as record 1.
    // Position -1 stands for no current row and so becomes record 0.
    EXPECT_EQ(fishing_db::RecordCaption(0, 365), "Record: 1 of 365 Record(s)");
    EXPECT_EQ(fishing_db::RecordCaption(-1, 0), "Record: 0 of 0 Record(s)");
}

// A text as UTF-16 from its UTF-8 bytes: the fishing emoji is two units.
QString U8(const char* utf8) {
    return QString::fromUtf8(utf8);
}
// Kept as raw UTF-8 bytes so that the same constant serves as typed text, through U8, and as the
// bytes expected in the file.
const char* const kFish = "\xF0\x9F\x8E\xA3";  // U+1F3A3 FISHING POLE AND FISH

// The limit counts characters as a reader sees them, not UTF-16 units, and what is cut comes out
// of the newly typed part, not out of the text that stood there before.
TEST(TypedText, CutsAtACharacterAndOnlyWhatWasTyped) {
    const QString a29(29, u'a'), a30(30, u'a');
    const QString stored40 = QString(20, u'b') + QString(20, u'c');
    struct Case {
        const char* name;
        QString before, after;
        QString want;
        int wantCursor;  // -1: the edit stands as typed
    };
    // In the paste case 28 letters and 3 emoji make 31 characters, so one emoji goes; the cursor
    // counts units and lands at 28 + 2 * 2 = 32. In the middle case "aaXYZ" and 27 letters make 32
    // characters, so two must go: Y and Z are dropped, the old letters stay, and the cursor stands
    // after X at 3. The stored text of 40 may drop to 39 although that is still over 30, but an
    // added letter is refused.
    const Case kCases[] = {
        {"within the limit", "abc", "abcd", "abcd", -1},
        {"an emoji as the 30th character stays whole", a29, a29 + U8(kFish), a29 + U8(kFish), -1},
        {"an emoji past the limit goes whole", a30, a30 + U8(kFish), a30, 30},
        {"a letter and its accent are one character", a29, a29 + U8("e\xCC\x81"),
         a29 + U8("e\xCC\x81"), -1},
        {"a paste is cut between characters", "",
         QString(28, u'a') + U8(kFish) + U8(kFish) + U8(kFish),
         QString(28, u'a') + U8(kFish) + U8(kFish), 32},
        {"typed in the middle: the rest stays", a29, "aaXYZ" + QString(27, u'a'),
         "aaX" + QString(27, u'a'), 3},
        {"a stored longer text may shrink", stored40, stored40.left(39), stored40.left(39), -1},
        {"but it does not grow", stored40, "x" + stored40, stored40, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // Starts at -2, which is neither a position nor the -1 that means no change, so a call
        // that forgets to set the cursor fails the check below.
        int cursor = -2;
        const QString got = fishing_db::LimitTypedText(c.before, c.after, 30, &cursor);
        EXPECT_EQ(got, c.want);
        EXPECT_EQ(cursor, c.wantCursor);
        // Catches a cut through the middle of a surrogate pair, which would leave half an emoji
        // behind.
        EXPECT_TRUE(got.isValidUtf16());
    }
    // 29 letters and one emoji are 31 UTF-16 units but 30 characters.
    EXPECT_EQ(fishing_db::CharacterCount(a29 + U8(kFish)), 30);
    EXPECT_EQ(fishing_db::FirstCharacters(U8(kFish) + U8(kFish), 1), U8(kFish));
    // A character of many units: a letter under twenty accents.
    const QString heavy = "a" + QString(20, QChar(0x0301));
    // The letter with its accents is 21 units long and still counts as one character, so asking
    // for one character must return all of it and stop before the b.
    EXPECT_EQ(fishing_db::FirstCharacters(heavy + "b", 1), heavy);
    EXPECT_EQ(fishing_db::CharacterCount(heavy + "b"), 2);
}

// Adds two helpers to the shared window fixture: one to reach a day in the year, and one to read
// what was really written to the file.
class RecordWindowTest : public fishing_db_test::RecordWindowFixture {
  protected:
    // Moves with the data control's next button until the row's day of year.
    void GoToDay(frmTable1& w, int day) {
        // Row n is day n only while the window shows the whole year sorted by date, with one row
        // for each day. Day 1 needs no move and day 40 needs 39. Data1_Reposition is called once
        // after the last move, so that the boxes show the row arrived at.
        w.Data1().MoveFirst();
        for (int i = 1; i < day; ++i)
            w.Data1().MoveNext();
        w.Data1_Reposition();
    }
    // The stored bytes of a text field, as another program would read them.
    static QByteArray StoredBytes(const QString& path, const char* field, int dbid) {
        // The bytes travel as hex digits, so no text conversion on the way can hide a changed line
        // end, a blank or a broken character. A NULL field comes back as an empty array, because
        // SQLite's hex() of NULL is an empty string.
        const QVariant hex =
            Scalar(path, QStringLiteral("SELECT hex(CAST(%1 AS BLOB)) FROM table1 WHERE DBID = %2")
                             .arg(QLatin1String(field))
                             .arg(dbid));
        return QByteArray::fromHex(hex.toString().toLatin1());
    }
};

TEST_F(RecordWindowTest, FirstActivationShowsTheYearByDate) {
    // Held in a named local so that it lasts until the end of the test, and made before the year
    // file is filled and the window is opened.
    coretest::ScopedTimeZone tz("America/New_York");
    frmTable1& w = Open(Filled(st_));
    EXPECT_EQ(w.windowTitle(), "Tarnwick DataBase");
    EXPECT_EQ(w.Data1Caption(), "Record: 1 of 365 Record(s)");
    EXPECT_EQ(w.Label3()->text(), "Wed, January,01,2003");
    EXPECT_EQ(w.Text3()->text(), "1");
    EXPECT_EQ(w.Label9()->text(), "Sorted by Date");
    EXPECT_EQ(w.x(), link_.MainGeometry().left());
    // January to June of 2003 have 181 days, so day 185 is the 4th of July.
    GoToDay(w, 185);
    EXPECT_EQ(w.Data1Caption(), "Record: 185 of 365 Record(s)");
    EXPECT_EQ(w.Label3()->text(), "Fri, July,04,2003");
    // At most one fish, the one of the day's rating.
    const int rating = w.txtFields(14)->text().toInt();
    // Asks for visibility relative to the window, so the answer comes from the fish's own show or
    // hide state. With a rating of 0 no r matches, and all four pictures must be hidden.
    for (int r = 1; r <= 4; ++r)
        EXPECT_EQ(w.Fish(r)->isVisibleTo(&w), r == rating) << r;
    // TakeTexts hands over the messages gathered so far and empties the list; here it proves that
    // opening and moving raised no message.
    EXPECT_TRUE(link_.TakeTexts().empty());
}

// Compares one pixel of the moon picture for the two extreme rows of the year, which avoids
// depending on the exact outline of the disc.
TEST_F(RecordWindowTest, TheMoonIsDrawnFromTheRowsIllumination) {
    coretest::ScopedTimeZone tz("America/New_York");
    const QString path = Filled(st_);
    frmTable1& w = Open(path);
    struct Case {
        const char* name;
        const char* order;
        QRgb want;
    };
    const Case kCases[] = {
        {"fullest Moon of the year: lit", "IllumPercent DESC", qRgb(255, 255, 255)},
        {"darkest Moon of the year: dark", "IllumPercent ASC", qRgb(0, 0, 0)},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // The sort order puts the wanted row first, and the first row is the one shown after a new
        // query, so no move is needed.
        w.ShowRecords(QStringLiteral("select * from table1 order by %1").arg(c.order));
        const QImage& moon = w.PicM()->Surface().Image();
        // Above the printed percentage, inside the disc.
        const QPoint probe(moon.width() / 2, moon.height() / 4);
        // The mask drops the alpha byte, since qRgb sets it to 255 and the image's own alpha is of
        // no interest here.
        EXPECT_EQ(moon.pixel(probe) & 0xffffff, c.want & 0xffffff);
    }
}

// An empty result is a valid state: the caption falls to zero, the boxes keep the last row's
// figures, and editing has to be blocked because there is no row behind them.
TEST_F(RecordWindowTest, AQueryWithoutRowsKeepsWhatWasShown) {
    coretest::ScopedTimeZone tz("America/New_York");
    frmTable1& w = Open(Filled(st_));
    const QString date = w.Label3()->text();
    const QString sunrise = w.FakeTextBox(2)->text();
    // The perigee marks used are -1, 0, 1 and 2, so asking for 7 matches no row without being an
    // SQL error.
    w.ShowRecords("select * from table1 where perigee = 7");
    EXPECT_EQ(w.Data1Caption(), "Record: 0 of 0 Record(s)");
    EXPECT_EQ(w.Label3()->text(), date);
    EXPECT_EQ(w.FakeTextBox(2)->text(), sunrise);
    // Nothing to edit: Edit is greyed and leaves the window as it is.
    EXPECT_FALSE(w.cmdEdit()->isEnabled());
    // Called directly because a disabled button would not pass on a click. The handler itself must
    // refuse when there is no row, or the window would enter edit mode with nothing to save.
    w.cmdEdit_Click();
    EXPECT_FALSE(w.Editing());
    EXPECT_TRUE(w.Data1Bar()->isEnabled());
    // A query with rows must lift the block again, or Edit would stay grey for the rest of the
    // window's life.
    w.ShowRecords(fishing_db::kTable1ByDate);
    EXPECT_TRUE(w.cmdEdit()->isEnabled());
    EXPECT_TRUE(link_.TakeTexts().empty());
}

TEST_F(RecordWindowTest, AFailedUpdateKeepsTheTypedTextInEditMode) {
    coretest::ScopedTimeZone tz("America/New_York");
    const QString path = Filled(st_);
    frmTable1& w = Open(path);
    w.cmdEdit_Click();
    w.txtFields(18)->setText("Crankbait");
    // Removes the row being edited through another path, so the update has no row to write to.
    // DBID 1 is the first row by date, the one the window opened on.
    Exec(path, "DELETE FROM table1 WHERE DBID = 1");
    w.cmdUpdate_Click();
    const std::vector<QString> texts = link_.TakeTexts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_TRUE(texts[0].startsWith("Data error event hit err:")) << texts[0].toStdString();
    // After a failure the window stays in edit mode with Update enabled, so the user can try again
    // or copy the text. Leaving edit mode here would reload the boxes and lose the entry.
    EXPECT_TRUE(w.Editing());
    EXPECT_TRUE(w.cmdUpdate()->isEnabled());
    EXPECT_EQ(w.txtFields(18)->text(), "Crankbait");
}

// 2004 is a leap year, so the file must hold 366 rows and the caption must take its total from the
// rows found, not from a fixed 365.
TEST_F(RecordWindowTest, ALeapYearCountsItsExtraDay) {
    coretest::ScopedTimeZone tz("America/New_York");
    core::CalendarState leap = fishing_db_test::NewYorkCalendar(2004);
    frmTable1& w = Open(Filled(leap));
    EXPECT_EQ(w.Data1Caption(), "Record: 1 of 366 Record(s)");
}

// The window has two states, browsing and editing, and each control belongs to one of them.
// Moving, switching lists and closing from the menu are shut while editing, so that the edited
// record cannot change underneath the typed text.
TEST_F(RecordWindowTest, EditEnablesTheLogAndStopsNavigation) {
    coretest::ScopedTimeZone tz("America/New_York");
    frmTable1& w = Open(Filled(st_));
    struct State {
        bool nav, edit, update, log, allRecords, close, tableView;
    };
    // Reads the controls afresh at each call, so the same check serves before the edit, during it
    // and after the update.
    auto now = [&] {
        return State{w.Data1Bar()->isEnabled(),    w.cmdEdit()->isEnabled(),
                     w.cmdUpdate()->isEnabled(),   w.txtFields(18)->isEnabled(),
                     w.Command1()->isEnabled(),    w.mnuExit()->isEnabled(),
                     w.mnutableview()->isEnabled()};
    };
    auto expect = [](State s, State want) {
        EXPECT_EQ(s.nav, want.nav);
        EXPECT_EQ(s.edit, want.edit);
        EXPECT_EQ(s.update, want.update);
        EXPECT_EQ(s.log, want.log);
        EXPECT_EQ(s.allRecords, want.allRecords);
        EXPECT_EQ(s.close, want.close);
        EXPECT_EQ(s.tableView, want.tableView);
    };
    expect(now(), {true, true, false, false, true, true, true});
    w.cmdEdit_Click();
    expect(now(), {false, false, true, true, false, false, false});
    EXPECT_TRUE(w.Text7()->isEnabled());
    EXPECT_TRUE(w.PeakTimeCombo()->isEnabled());
    // A time typed and entered is the entry; the list of hours stays as it is.
    const int hours = w.PeakTimeCombo()->count();
    // An editable QComboBox by default adds the entered text to its list when Return is pressed.
    // The count is compared afterwards to make sure that typed times do not pile up among the
    // hours.
    w.PeakTimeCombo()->setFocus();
    w.PeakTimeCombo()->setEditText(QStringLiteral("06:45 AM"));
    QTest::keyClick(w.PeakTimeCombo(), Qt::Key_Return);
    EXPECT_EQ(w.PeakTimeCombo()->count(), hours);
    EXPECT_EQ(w.PeakTimeCombo()->currentText(), "06:45 AM");
    EXPECT_TRUE(w.Combo4()->isEnabled());
    EXPECT_TRUE(w.cmdSelect()->isEnabled());
    EXPECT_TRUE(w.Command4()->isEnabled());
    w.cmdUpdate_Click();
    expect(now(), {true, true, false, false, true, true, true});
    EXPECT_EQ(w.Data1Caption(), "Record: 1 of 365 Record(s)");
}

// Follows an entry through the whole round: edit, update, close, open again and find the same day.
// Both visits go through GoToDay, so the second window has nothing from the first to lean on
// except the file.
TEST_F(RecordWindowTest, ALogEntryIsThereAfterTheFileIsClosedAndReopened) {
    coretest::ScopedTimeZone tz("America/New_York");
    const QString path = Filled(st_);
    {
        frmTable1& w = Open(path);
        GoToDay(w, 40);
        w.cmdEdit_Click();
        // Emits the combo's signal as a pick by the user would. The entry has a leading blank, but
        // the box must later read "12" without it.
        w.Combo4()->activated(12);  // the list's " 12"
        w.txtFields(18)->setText("Red spinner");
        w.PeakTimeCombo()->setEditText("6:00 AM");
        w.Text7()->setPlainText("North shore, light wind.\nTwo keepers.");
        w.cmdUpdate_Click();
        EXPECT_EQ(w.Data1Caption(), "Record: 40 of 365 Record(s)");
        w.mnuExit_Click();
    }
    frmTable1& w = Open(path);
    GoToDay(w, 40);
    EXPECT_EQ(w.txtFields(17)->text(), "12");
    EXPECT_EQ(w.txtFields(18)->text(), "Red spinner");
    EXPECT_EQ(w.PeakTimeCombo()->currentText(), "6:00 AM");
    EXPECT_EQ(w.Text7()->toPlainText(), "North shore, light wind.\nTwo keepers.");
    // The day after has no entry, so its box must be emptied. This catches both an update that
    // reached more than one row and a box that keeps the previous row's text.
    GoToDay(w, 41);
    EXPECT_EQ(w.txtFields(18)->text(), "");
    EXPECT_TRUE(link_.TakeTexts().empty());
}

// Joins the cut in the edit box to the bytes in the file: the thirtieth character needs two UTF-16
// units, so a limit counted in units would store half of it.
TEST_F(RecordWindowTest, AnEmojiTypedAsTheLastCharacterIsStoredWhole) {
    coretest::ScopedTimeZone tz("America/New_York");
    const QString path = Filled(st_);
    frmTable1& w = Open(path);
    w.cmdEdit_Click();
    QLineEdit* box = w.txtFields(18);
    box->setFocus();
    QTest::keyClicks(box, QString(29, u'a'));
    // One key press that types the emoji's two UTF-16 units, then one more
    // character, which the box does not take.
    for (const QString& typed : {U8(kFish), QStringLiteral("z")}) {
        // The event is built by hand because the emoji's two units have to arrive in one key
        // press, which keyClicks, working through a string one QChar at a time, does not do. The
        // key code is 0 and the text alone carries the input.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, typed);
        QApplication::sendEvent(box, &press);
    }
    EXPECT_EQ(box->text(), QString(29, u'a') + U8(kFish));
    w.cmdUpdate_Click();
    ASSERT_FALSE(w.Editing());
    const QByteArray stored = StoredBytes(path, "TakenWith", 1);
    // 29 letters of one byte and the emoji's four bytes make 33 bytes in the file.
    EXPECT_EQ(stored, QByteArray(29, 'a') + kFish);
    QStringDecoder utf8(QStringDecoder::Utf8);
    // The decoder returns a lazy result, and the decoding runs when it is turned into a QString.
    // hasError therefore has a meaning only after this line.
    const QString decoded = utf8(stored);
    EXPECT_FALSE(utf8.hasError());
    EXPECT_EQ(decoded, QString(29, u'a') + U8(kFish));
}

// The edit boxes cannot show each stored value exactly: a plain text edit turns CR LF into LF, and
// the Taken With box takes 30 characters. Writing all boxes back on update would alter fields that
// the user did not touch, so each case edits one field and compares the bytes of another.
TEST_F(RecordWindowTest, AFieldTheUserDidNotChangeIsWrittenBackAsItWas) {
    coretest::ScopedTimeZone tz("America/New_York");
    const QString path = Filled(st_);
    const QString longTakenWith = "Silver spoon with a red feather, size 3";  // 39 characters
    struct Case {
        const char* name;
        const char* field;
        QString stored;
        std::function<void(frmTable1&)> edit;  // a change to another field
    };
    const Case kCases[] = {
        {"a Taken With longer than the box", "TakenWith", longTakenWith,
         [](frmTable1& w) { w.Text7()->setPlainText("Calm."); }},
        {"notes with CR LF line ends", "Notes", "North shore.\r\nTwo keepers.",
         [](frmTable1& w) { w.txtFields(18)->setText("Worm"); }},
        {"a peak time of another form", "PeakTime", "  6:45 am ",
         [](frmTable1& w) { w.txtFields(18)->setText("Worm"); }},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // Clears the three log fields in all rows, so a case does not start with what the one
        // before it wrote.
        Exec(path, "UPDATE table1 SET TakenWith = NULL, Notes = NULL, PeakTime = NULL");
        // Both places are filled in a single arg call, so a percent sign in a value would not be
        // taken for a place to fill. The value is set between plain quotes, so a new case must not
        // contain a single quote.
        Exec(path, QStringLiteral("UPDATE table1 SET %1 = '%2' WHERE DBID = 1")
                       .arg(QLatin1String(c.field), c.stored));
        // Taken from the file before the window opens, so the comparison is with what was stored
        // and not with what the window read.
        const QByteArray before = StoredBytes(path, c.field, 1);
        frmTable1& w = Open(path);
        if (QLatin1String(c.field) == QLatin1String("TakenWith")) {
            // Shown whole, not cut to the box's length.
            EXPECT_EQ(w.txtFields(18)->text(), c.stored);
        }
        w.cmdEdit_Click();
        c.edit(w);
        w.cmdUpdate_Click();
        ASSERT_FALSE(w.Editing());
        EXPECT_EQ(StoredBytes(path, c.field, 1), before);
    }
    EXPECT_TRUE(link_.TakeTexts().empty());
}

// A window may show rows copied into a working table. Saving there has to reach table1 as well,
// because the copy is thrown away when the next selection is made.
TEST_F(RecordWindowTest, ALogEntryShownFromAWorkingTableReachesTable1) {
    coretest::ScopedTimeZone tz("America/New_York");
    const QString path = Filled(st_);
    {
        // The connection lives in its own block, so it is closed before the window opens the same
        // file. The query is declared after it and is therefore destroyed first.
        core::SqliteConnection conn("make table3");
        // The helper returns an error object, so isValid() being true means failure; hence the
        // ASSERT_FALSE.
        ASSERT_FALSE(fishing_db::OpenYearDatabase(conn, path).isValid());
        ASSERT_FALSE(
            fishing_db::RecreateWorkingTable(conn.Database(), fishing_db::WorkingTable::Table3)
                .isValid());
        QSqlQuery q(conn.Database());
        // Copies March, 31 rows. SELECT * matches columns by position, so table3 must have its
        // columns in the same order as table1.
        ASSERT_TRUE(q.exec("INSERT INTO table3 SELECT * FROM table1 WHERE Month = 3"));
    }
    frmTable1& w = Open(path);
    w.ShowRecords("select * from table3 order by juliandate");
    ASSERT_EQ(w.Data1Caption(), "Record: 1 of 31 Record(s)");
    // Read from the row shown, since the first row of the selection is not the first of the year.
    // The same DBID then finds the row in both tables.
    const qint64 dbid = w.Data1().Field("DBID").toLongLong();
    w.cmdEdit_Click();
    w.txtFields(18)->setText("Worm");
    w.cmdUpdate_Click();
    const QString where = QStringLiteral(" WHERE DBID = %1").arg(dbid);
    EXPECT_EQ(Scalar(path, "SELECT TakenWith FROM table1" + where).toString(), "Worm");
    EXPECT_EQ(Scalar(path, "SELECT TakenWith FROM table3" + where).toString(), "Worm");
    // The selection is dropped and made again from table1: the entry is there.
    w.ShowRecords(fishing_db::kTable1ByDate);
    // January has 31 days and February 28, so day 60 is the 1st of March, the row edited through
    // table3.
    GoToDay(w, 60);
    EXPECT_EQ(w.txtFields(18)->text(), "Worm");
}

// Closing by the window's own close box is possible while editing, unlike the menu's Close, so it
// has to ask. Yes writes and closes, No closes without writing, and Cancel keeps the window, the
// edit mode and the typed text.
TEST_F(RecordWindowTest, LeavingAnEditedRecordAsksToSave) {
    coretest::ScopedTimeZone tz("America/New_York");
    const QString path = Filled(st_);
    struct Case {
        const char* name;
        core::MessageAnswer answer;
        bool closed;
        const char* stored;
    };
    const Case kCases[] = {
        {"saved", core::MessageAnswer::kYes, true, "Minnow"},
        {"dropped at the user's word", core::MessageAnswer::kNo, true, ""},
        {"cancelled: still editing the typed text", core::MessageAnswer::kCancel, false, ""},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // Removes the "Minnow" that the first case saved; otherwise the two cases that expect an
        // empty field would find it.
        Exec(path, "UPDATE table1 SET TakenWith = NULL");
        frmTable1& w = Open(path);
        w.cmdEdit_Click();
        w.txtFields(18)->setText("Minnow");
        // The answer has to be in place before close(), because the question is asked and answered
        // within that call.
        link_.messages.answer = c.answer;
        w.close();
        // The box's buttons are looked at before TakeTexts collects the message, and one message
        // in each pass shows that the question is not asked twice.
        ASSERT_EQ(link_.messages.shown.size(), 1u);
        EXPECT_EQ(link_.messages.shown[0].buttons, core::MessageButtons::kYesNoCancel);
        EXPECT_EQ(link_.TakeTexts(), std::vector<QString>{"Save the changes to this record?"});
        EXPECT_EQ(w.isVisible(), !c.closed);
        EXPECT_EQ(w.Editing(), !c.closed);
        if (!c.closed) {
            EXPECT_EQ(w.txtFields(18)->text(), "Minnow");
            EXPECT_TRUE(w.cmdUpdate()->isEnabled());
        }
        // ifnull turns a NULL field into an empty text, so one comparison covers both a saved and
        // an unsaved entry.
        EXPECT_EQ(Scalar(path, "SELECT ifnull(TakenWith, '') FROM table1 WHERE DBID = 1")
                      .toString()
                      .toStdString(),
                  c.stored);
    }
}

// The question as the user meets it: a real message box, which the user
// leaves with Escape or its close box.
TEST(SaveQuestion, EscapeAndTheCloseBoxAnswerCancel) {
    // A plain TEST has no fixture to set up the application, and widgets cannot be created without
    // one.
    fishing_db_test::EnsureApplication();
    struct Case {
        const char* name;
        std::function<void(QMessageBox&)> leave;
    };
    // Both ways out press no button, yet must count as Cancel. Taking either of them for No would
    // throw away the user's typing.
    const Case kCases[] = {
        {"Escape", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }},
        {"close box", [](QMessageBox& box) { box.close(); }},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        QWidget owner;
        owner.show();
        ui::WidgetMessageBoxes messages(&owner);
        QStringList buttons;
        // Armed before Show, because Show does not return until the box is answered. A timer of
        // zero fires once the box's own event loop runs, and the captured locals are still alive
        // then.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            for (QAbstractButton* b : box->buttons())
                buttons << b->text().remove(u'&');
            c.leave(*box);
        });
        const core::MessageAnswer a =
            messages.Show("Save the changes to this record?", QString(),
                          core::MessageButtons::kYesNoCancel, core::MessageIcon::kQuestion);
        EXPECT_EQ(a, core::MessageAnswer::kCancel);
        // The order of the buttons depends on the platform's style, so they are sorted and only
        // their set is compared.
        buttons.sort();
        EXPECT_EQ(buttons, (QStringList{"Cancel", "No", "Yes"}));
    }
}

TEST_F(RecordWindowTest, TheJumpFindsThePickedRow) {
    coretest::ScopedTimeZone tz("America/New_York");
    const QString path = Filled(st_);
    // The row is looked up by its date and not by an assumed number. Both the number and the flag
    // are set before the window opens, since the first activation acts on them.
    st_.db.SelectedDBID =
        Scalar(path, "SELECT DBID FROM table1 WHERE JulianDate = '2003-07-04'").toInt();
    st_.db.JumpToSelected = true;
    frmTable1& w = Open(path);
    EXPECT_EQ(w.Label3()->text(), "Fri, July,04,2003");
    // The flag stays for the next activation; a row that is not there leaves
    // the current one.
    EXPECT_TRUE(st_.db.JumpToSelected);
    // The file has 365 rows, so this number finds nothing. The search must then leave the current
    // row as it was, not land on the first or the last.
    st_.db.SelectedDBID = 100000;
    w.Form_Activate();
    EXPECT_EQ(w.Label3()->text(), "Fri, July,04,2003");
}

TEST_F(RecordWindowTest, AJumpFromARecordBeingEditedSavesItFirst) {
    coretest::ScopedTimeZone tz("America/New_York");
    const QString path = Filled(st_);
    frmTable1& w = Open(path);
    w.cmdEdit_Click();
    w.txtFields(18)->setText("Fly");
    // The request arrives while row 1 holds unsaved text, as when a day is picked elsewhere and
    // this window is activated again.
    st_.db.SelectedDBID = 200;
    st_.db.JumpToSelected = true;
    link_.messages.answer = core::MessageAnswer::kYes;
    w.Form_Activate();
    EXPECT_EQ(link_.TakeTexts(), std::vector<QString>{"Save the changes to this record?"});
    EXPECT_FALSE(w.Editing());
    // The window has moved to row 200 while the text sits in row 1. Saving after the move would
    // have put the entry into the wrong row.
    EXPECT_EQ(w.Data1().Field("DBID").toInt(), 200);
    EXPECT_EQ(Scalar(path, "SELECT TakenWith FROM table1 WHERE DBID = 1").toString(), "Fly");
}

// A message box that the window shows by itself: the next one is answered
// with Escape and what it was shown over is kept.
struct ShownBox {
    QString text;
    // Stays null if no box came up, so a comparison with the expected window then fails instead of
    // passing by chance.
    QWidget* owner = nullptr;
};
// Call this before the action that opens the box, since that action blocks until the box is
// closed. The struct is captured by reference and must outlive the timer. Text and owner are
// copied before Escape is sent, because the box may be gone afterwards.
void AnswerNextBoxWithEscape(ShownBox& shown) {
    QTimer::singleShot(0, [&shown] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        shown.text = box->text();
        shown.owner = box->parentWidget();
        QTest::keyClick(box, Qt::Key_Escape);
    });
}

// Here the windows are built directly and show real message boxes, instead of the recorded ones
// that the other tests read through link_. A box with the wrong owner could appear behind the
// window it concerns.
TEST_F(RecordWindowTest, ItsMessageBoxesStandOverItNotOverTheMainWindow) {
    coretest::ScopedTimeZone tz("America/New_York");
    const QString path = Filled(st_);
    // The path must be set before the window is made and shown, as the window takes its file from
    // the shared state.
    st_.db.DbPath = path;
    {
        frmTable1 w(st_, link_);
        w.show();
        w.cmdEdit_Click();
        w.txtFields(18)->setText("Jig");
        ShownBox shown;
        AnswerNextBoxWithEscape(shown);
        w.close();
        EXPECT_EQ(shown.text, "Save the changes to this record?");
        EXPECT_EQ(shown.owner, &w);
        // Escaped: still editing what was typed.
        EXPECT_TRUE(w.isVisible());
        EXPECT_TRUE(w.Editing());
        EXPECT_EQ(w.txtFields(18)->text(), "Jig");
    }
    // No file has been made under this name, so opening it fails and the window has to report the
    // error itself.
    st_.db.DbPath = Path("1999.mdb");
    {
        frmTable1 w(st_, link_);
        ShownBox shown;
        // Armed before show(), because the first activation opens the file and the error box comes
        // up within that call.
        AnswerNextBoxWithEscape(shown);
        w.show();
        EXPECT_TRUE(shown.text.startsWith("Data error event hit err:")) << shown.text.toStdString();
        EXPECT_EQ(shown.owner, &w);
    }
    {
        ShownBox shown;
        AnswerNextBoxWithEscape(shown);
        // The grid reports its error while it is being constructed, so the answer has to be armed
        // one step earlier than for the record window. Its address can be compared only after the
        // constructor has returned.
        fishing_db::frmTable2 grid(st_, fishing_db::kTable1ByDate);
        EXPECT_TRUE(shown.text.startsWith("Data error event hit err:")) << shown.text.toStdString();
        EXPECT_EQ(shown.owner, &grid);
    }
    EXPECT_TRUE(link_.TakeTexts().empty());
}

// A widget's rectangle in the window.
QRect InWindow(const QWidget& window, const QWidget* w) {
    // mapTo needs the window to be an ancestor of the widget. With all rectangles in the window's
    // coordinates, widgets that sit in different containers can be compared.
    return QRect(w->mapTo(&window, QPoint(0, 0)), w->size());
}
// Tests whether the vertical centre of a falls within b, edges included, so a small difference in
// height or offset does not matter. A label from 10 to 29 has its centre at 19 and is on the line
// of a box from 12 to 35. The order matters: pass the smaller item first.
bool OnOneLine(const QRect& a, const QRect& b) {
    return a.center().y() >= b.top() && a.center().y() <= b.bottom();
}
// Finds the label by its exact text, blanks included, so "Moon's Age " needs its trailing blank.
// Returns null when no label matches, and callers must check for that.
QLabel* Caption(const frmTable1& w, const char* text) {
    for (QLabel* l : w.findChildren<QLabel*>()) {
        if (l->text() == QLatin1String(text)) return l;
    }
    return nullptr;
}

// Lists the texts in menu order, so comparing them checks order and number as well as wording. A
// separator would show up as an empty text.
QStringList ActionTexts(const QList<QAction*>& actions) {
    QStringList texts;
    for (const QAction* a : actions)
        texts << a->text();
    return texts;
}

TEST_F(RecordWindowTest, MenusButtonsAndSortChoiceShowTheirTexts) {
    coretest::ScopedTimeZone tz("America/New_York");
    frmTable1& w = Open(Filled(st_));
    const auto* bar = w.findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(ActionTexts(bar->actions()), (QStringList{"Close", "Table View", "Months", "Days"}));
    EXPECT_EQ(ActionTexts(w.mnuMonths()->actions()),
              (QStringList{"January", "February", "March", "April", "May", "June", "July", "August",
                           "September", "October", "November", "December"}));
    EXPECT_EQ(ActionTexts(w.mnuYears()->actions()),
              (QStringList{"Apogee Days", "Perigee Days", "Day before/after and Perigee",
                           "Weekends (Friday and Saturday)", "Weekends(Saturday and Sunday)",
                           "Weekends(Friday - Sunday)", "Week Days", "Sundays", "Mondays",
                           "Tuesdays", "Wednesdays", "Thursdays", "Fridays", "Saturdays"}));
    QStringList sortEntries;
    for (int i = 0; i < w.SortByCombo()->count(); ++i)
        sortEntries << w.SortByCombo()->itemText(i);
    EXPECT_EQ(sortEntries,
              (QStringList{"Date", "Major1", "Day of Week", "Rated Fishing Days", "Total Taken"}));
    // "Sort By" is not among the five entries: the combo shows a prompt until a choice is made,
    // while Label9 tells the order in force.
    EXPECT_EQ(w.SortByCombo()->currentText(), "Sort By");
    EXPECT_EQ(w.Label9()->text(), "Sorted by Date");
    struct Button {
        QPushButton* button;
        const char* text;
        const char* tip;
    };
    // The texts are compared exactly: the ampersand in "&Update" makes U its shortcut, and the
    // blanks around each tip are part of the tip.
    const Button kButtons[] = {
        {w.cmdEdit(), "Edit", " Click To Edit Record "},
        {w.cmdUpdate(), "&Update", " Click To Update Record "},
        {w.Command4(), "Report", " Display Report for Current Records "},
        {w.Command1(), "All Records", " Display ALL Records in Database "},
        {w.cmdSelect(), "Select Data Where", " Select Data From Conditions of CheckBoxes "},
    };
    for (const Button& b : kButtons) {
        SCOPED_TRACE(b.text);
        EXPECT_EQ(b.button->text(), b.text);
        EXPECT_EQ(b.button->toolTip(), b.tip);
    }
}

// Each caption on the line of its box, right before it.
TEST_F(RecordWindowTest, EveryFigureStandsBesideItsCaption) {
    coretest::ScopedTimeZone tz("America/New_York");
    frmTable1& w = Open(Filled(st_));
    // Lets pending layout work finish. Without it the rectangles read below could be those from
    // before the window was laid out.
    QApplication::processEvents();
    struct Case {
        const char* caption;
        QWidget* box;
    };
    // The order of the entries is part of the test: within a column, each box must lie lower than
    // the one listed before it.
    const Case kCases[] = {
        {"Date:", w.txtFields(1)},
        {"Day of Year", w.Text3()},
        {"SunRise:", w.FakeTextBox(2)},
        {"SunSet:", w.FakeTextBox(3)},
        {"Day Light Hrs:", w.Text5()},
        {"CivilTwilight:", w.txtFields(4)},
        {"NauticalTwilight:", w.txtFields(5)},
        {"AstronomicalTwilight:", w.txtFields(6)},
        {"MoonRise:", w.txtFields(7)},
        {"MoonSet:", w.txtFields(8)},
        {"Major1:", w.FakeTextBox(0)},
        {"Major2:", w.FakeTextBox(1)},
        {"Minor1:", w.txtFields(11)},
        {"Minor2:", w.txtFields(12)},
        {"Waxing:", w.Label7()},
        {"Moon's Age ", w.txtFields(15)},
        {"Total Taken:", w.txtFields(17)},
        {"Taken With:", w.txtFields(18)},
        {"Peak Time:", w.PeakTimeCombo()},
        {"Notes:", w.Text7()},
    };
    // Starts above any possible position, so the first box of a column passes the comparison.
    int lastTop = -1;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.caption);
        const QLabel* caption = Caption(w, c.caption);
        ASSERT_NE(caption, nullptr);
        const QRect box = InWindow(w, c.box), label = InWindow(w, caption);
        // The notes box is several lines high, so its caption is held to the top edge and not to
        // the middle.
        if (QLatin1String(c.caption) == QLatin1String("Notes:")) {
            EXPECT_EQ(label.top(), box.top());
        } else {
            EXPECT_TRUE(OnOneLine(label, box));
        }
        EXPECT_LE(label.right(), box.left());
        EXPECT_TRUE(c.box->isVisibleTo(&w));
        // The figures' column top to bottom, then the Moon's column.
        if (QLatin1String(c.caption) == QLatin1String("Waxing:")) lastTop = -1;
        EXPECT_GT(box.top(), lastTop);
        lastTop = box.top();
    }
    // The long date under the stored one.
    EXPECT_GT(InWindow(w, w.Label3()).top(), InWindow(w, w.txtFields(1)).bottom());
}

TEST_F(RecordWindowTest, TheAgeHasBothCaptionsAndTheRatingStandsWithItsFish) {
    coretest::ScopedTimeZone tz("America/New_York");
    frmTable1& w = Open(Filled(st_));
    const QString path = st_.db.DbPath;
    // Picks a row with a rating, so that a fish is shown, and without a perigee mark, so that the
    // perigee line is not.
    const int rated =
        Scalar(path, "SELECT min(DBID) FROM table1 WHERE GraphicType > 0 AND Perigee = 0").toInt();
    w.Data1().FindFirstDbid(rated);
    w.Data1_Reposition();
    QApplication::processEvents();
    const QLabel* moonAge = Caption(w, "MoonAge:");
    const QLabel* moonsAge = Caption(w, "Moon's Age ");
    ASSERT_TRUE(moonAge && moonsAge);
    const QRect ageBox = InWindow(w, w.txtFields(15));
    const QRect first = InWindow(w, moonAge), second = InWindow(w, moonsAge);
    // "MoonAge:", then "Moon's Age " right before the age box, on its line.
    EXPECT_TRUE(OnOneLine(first, ageBox));
    EXPECT_TRUE(OnOneLine(second, ageBox));
    EXPECT_LT(first.right(), second.left());
    EXPECT_LE(second.right(), ageBox.left());
    // Being to the left is not enough: a gap under 16 pixels makes sure that this caption, and not
    // "MoonAge:", is the one next to the box.
    EXPECT_LT(ageBox.left() - second.right(), 16);

    // The rating's box with its fish right beside it, and under no caption.
    const int rating = w.txtFields(14)->text().toInt();
    // A rating of 0 has no fish, so this must hold before Fish(rating) is asked for its rectangle.
    ASSERT_GE(rating, 1);
    const QRect ratingBox = InWindow(w, w.txtFields(14));
    const QRect fish = InWindow(w, w.Fish(rating));
    EXPECT_TRUE(OnOneLine(fish, ratingBox));
    EXPECT_GE(fish.left(), ratingBox.right());
    EXPECT_LT(fish.left() - ratingBox.right(), 16);
    for (const QRect& caption : {first, second}) {
        // Two spans overlap when each begins before the other ends: a box from 100 to 130 and a
        // caption from 120 to 180 share a column. The rating may stand beside or above a caption,
        // but not below one in the same column, where it would read as that caption's figure.
        const bool sameColumn =
            ratingBox.left() <= caption.right() && ratingBox.right() >= caption.left();
        EXPECT_FALSE(sameColumn && ratingBox.top() > caption.bottom());
    }
}

// Hiding a widget normally lets a layout close the gap, which would make the boxes below jump as
// the user steps from day to day. The line has to keep its space while hidden.
TEST_F(RecordWindowTest, ThePerigeeLineKeepsItsPlace) {
    coretest::ScopedTimeZone tz("America/New_York");
    frmTable1& w = Open(Filled(st_));
    const QString path = st_.db.DbPath;
    // Goes to the first row that meets the condition, refreshes the window, lets the layout
    // settle, and returns the rectangles of the perigee line and of four boxes around it for
    // comparison as a whole.
    auto layoutOf = [&](const char* where) {
        w.Data1().FindFirstDbid(
            Scalar(path, QStringLiteral("SELECT min(DBID) FROM table1 WHERE %1").arg(where))
                .toInt());
        w.Data1_Reposition();
        QApplication::processEvents();
        return std::vector<QRect>{InWindow(w, w.Label8()), InWindow(w, w.txtFields(15)),
                                  InWindow(w, w.txtFields(17)), InWindow(w, w.txtFields(18)),
                                  InWindow(w, w.Text7())};
    };
    const std::vector<QRect> plain = layoutOf("Perigee = 0");
    ASSERT_FALSE(w.Label8()->isVisible());
    for (const char* marked : {"Perigee = 2", "Perigee = 1", "Perigee = -1"}) {
        SCOPED_TRACE(marked);
        // Compares position and size of all five at once, including the perigee line itself, which
        // must have the same rectangle hidden as shown.
        EXPECT_EQ(layoutOf(marked), plain);
        EXPECT_TRUE(w.Label8()->isVisible());
    }
}

TEST_F(RecordWindowTest, AllRecordsOnAFileThatIsGoneSaysSoOnce) {
    frmTable1& w = Open(Path("2003.mdb"));
    // Takes the message from opening the window off the list, so the count after the click covers
    // the click alone.
    ASSERT_EQ(link_.TakeTexts().size(), 1u);
    w.Command1()->click();
    const std::vector<QString> texts = link_.TakeTexts();
    // One click may try the file more than once inside the window, but the user must be told a
    // single time.
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_TRUE(texts[0].startsWith("Data error event hit err:")) << texts[0].toStdString();
    EXPECT_FALSE(QFileInfo::exists(Path("2003.mdb")));
}

TEST_F(RecordWindowTest, AFileThatIsGoneIsReportedAndNotMade) {
    const QString path = Path("2003.mdb");
    frmTable1& w = Open(path);
    const std::vector<QString> texts = link_.TakeTexts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_TRUE(texts[0].startsWith("Data error event hit err:")) << texts[0].toStdString();
    // SQLite by default creates a missing file when it opens one. An empty year file left behind
    // would later look like a real one, so the failed open must leave nothing on the disk.
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_EQ(w.Data1Caption(), "Record: 0 of 0 Record(s)");
}

}  // namespace
