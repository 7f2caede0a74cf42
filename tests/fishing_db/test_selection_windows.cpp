// The selection commands, the criterion pickers, the grid view and the
// report as a user drives them from the record window, over the fixture year
// and a filled year.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <functional>
#include <memory>

#include "calendar_ui/platform/twips.h"
#include "core/startup.h"
#include "fishing_db/criteria_panel.h"
#include "fishing_db/grid_view.h"
#include "fishing_db/record_window.h"
#include "fishing_db/report_window.h"
#include "selection_fixture.h"
#include "window_support.h"

namespace {

using namespace fishing_db;
using fishing_db_test::Dbids;
using fishing_db_test::Dump;
using Ids = std::vector<int>;

// Accepts the printer set-up and sends the printout to a PDF file.
class PdfPrinterSetup : public ui::PrinterSetupSeam {
  public:
    // Notes the format and file name the report offered before overwriting them. With accept set
    // to false it returns without changing the printer, which is how a test plays a cancelled
    // dialog.
    bool ShowPrinter(QPrinter& printer) override {
        ++shown;
        offeredFormat = printer.outputFormat();
        offeredFile = printer.outputFileName();
        if (!accept) return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        return true;
    }
    QString path;
    bool accept = true;
    int shown = 0;
    QPrinter::OutputFormat offeredFormat = QPrinter::NativeFormat;
    QString offeredFile;
};

class PrintingLink : public fishing_db_test::StubLink {
  public:
    ui::PrinterSetupSeam& PrintDialog() override { return pdf; }
    PdfPrinterSetup pdf;
};

// Counts the page objects in the file's raw text and gives -1 if the file cannot be opened. The
// lookahead leaves out "/Type /Pages", the node that groups the pages, which would otherwise count
// as one page more.
int PdfPages(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    // Latin-1 turns each byte into one character, so the binary parts of the PDF do not disturb
    // the search.
    const QString pdf = QString::fromLatin1(f.readAll());
    return static_cast<int>(pdf.count(QRegularExpression("/Type\\s*/Page(?!s)")));
}

class SelectionWindowTest : public fishing_db_test::YearFileTest {
  protected:
    void SetUp() override {
        YearFileTest::SetUp();
        // Weekday and month names and the AM/PM texts are compared literally, so the default
        // locale is fixed here, before a window is built. TearDown sets it back to the system's.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        path_ = Path("2003.mdb");
        fishing_db_test::MakeFixtureYear(path_);
        check_ = std::make_unique<core::SqliteConnection>("window check");
        ASSERT_FALSE(OpenYearDatabase(*check_, path_).isValid());
    }
    void TearDown() override {
        // The window goes first, then the checking connection, and only then does the base class
        // clean up, so that neither is still using the year file.
        window_.reset();
        check_.reset();
        QLocale::setDefault(QLocale::system());
        YearFileTest::TearDown();
    }
    frmTable1& Open(const QString& path) {
        // The old window is destroyed before the shared state gets another path. References from
        // an earlier Open(), such as the frmTable1 it returned, are invalid from here on.
        window_.reset();
        st_.db.DbPath = path;
        window_ = std::make_unique<frmTable1>(st_, printing_, &printing_.messages);
        window_->show();
        return *window_;
    }
    // Dereferences window_, so a test must call Open() first.
    SelectionCriteriaPanel& Panel() { return *window_->CriteriaPanel(); }
    QSqlDatabase Db() const { return check_->Database(); }
    // The DBIDs of the record window's rows, in its order.
    Ids Shown() {
        Ids ids;
        RecordSet& rs = window_->Data1();
        // The walk below moves the window's own record set, so the current position is kept and
        // restored at the end. Without that a check would change which record the window stands
        // on.
        const int at = rs.AbsolutePosition();
        if (rs.MoveFirst()) {
            // The position is compared before MoveNext, so the walk does not step past the last
            // row. With three rows it moves at positions 0 and 1 and stops at 2. An empty set
            // fails MoveFirst and gives an empty list.
            do {
                ids.push_back(rs.Field("DBID").toInt());
            } while (rs.AbsolutePosition() < rs.RecordCount() - 1 && rs.MoveNext());
        }
        // A negative position means there was no current row, so there is nothing to go back to.
        // Otherwise the set goes to the first row and then forward as many times as the old
        // position says.
        if (at >= 0) {
            rs.MoveFirst();
            for (int i = 0; i < at; ++i)
                rs.MoveNext();
        }
        return ids;
    }
    // Takes the message texts shown since the last call. Tests that click repeatedly rely on this
    // to see just one text for each click.
    std::vector<QString> Texts() { return printing_.TakeTexts(); }

    // The window is built on st_ and printing_. Members are destroyed in reverse order of
    // declaration, so these two must stay declared before window_.
    core::CalendarState st_ = fishing_db_test::NewYorkCalendar(2003);
    PrintingLink printing_;
    QString path_;
    std::unique_ptr<core::SqliteConnection> check_;
    std::unique_ptr<frmTable1> window_;
};

TEST_F(SelectionWindowTest, ThePanelAfterLoad) {
    Open(path_);
    EXPECT_EQ(Panel().Check1(0)->text(), "Months Between");
    EXPECT_TRUE(Panel().Check1(0)->isChecked());
    // The months criterion is checked and cannot be unchecked by the user, so each selection from
    // the panel has a month range.
    EXPECT_FALSE(Panel().Check1(0)->isEnabled());
    EXPECT_EQ(Panel().Check1(2)->toolTip(), "(1-7, 1=Sun..7=Sat)");
    EXPECT_EQ(Panel().Check1(13)->text(), "All Rated Days");
    EXPECT_EQ(Panel().Box(1)->text(), "1");
    EXPECT_EQ(Panel().Box(2)->text(), "12");
    // The illumination box can be typed into, while the moon age box is read-only and gets its
    // value from the list.
    EXPECT_TRUE(Panel().Box(7)->isReadOnly() == false);
    EXPECT_TRUE(Panel().Box(5)->isReadOnly());
    EXPECT_FALSE(Panel().MonthList()->isVisible());
    EXPECT_EQ(window_->Label9()->text(), "Sorted by Date");
}

TEST_F(SelectionWindowTest, SelectShowsTable3InTheChosenOrder) {
    frmTable1& w = Open(path_);
    Panel().Check1(kAllRatedDays)->setChecked(true);
    w.SortByCombo()->setCurrentText("Rated Fishing Days");
    w.SortByCombo_Click();
    // The choice alone reorders nothing.
    EXPECT_EQ(Shown(), (Ids{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(w.Label9()->text(), "Sorted by Date");
    w.cmdSelect()->click();
    EXPECT_TRUE(Texts().empty());
    // Of the rated rows 1, 2, 4, 5 and 6 the lowest ratings come first, and rows with equal
    // ratings follow by date: 4 and 5, then the very good day 2, then the best days 1 and 6.
    EXPECT_EQ(Shown(), (Ids{4, 5, 2, 1, 6}));
    EXPECT_EQ(w.Label9()->text(), "Sorted by Fish Rating");
    EXPECT_EQ(w.Data1().RecordSource(), "Select * from table3 order by Graphictype,juliandate");
    EXPECT_EQ(w.Data1Caption(), "Record: 1 of 5 Record(s)");
}

TEST_F(SelectionWindowTest, AnEmptyBoxIsRefusedAndTheViewStays) {
    frmTable1& w = Open(path_);
    Panel().Check1(kMoonAgeBetween)->setChecked(true);
    w.cmdSelect()->click();
    EXPECT_EQ(Texts(), std::vector<QString>{"A box is checked with no data"});
    // Nothing was selected before, so the source is still the one the window loads with.
    EXPECT_EQ(w.Data1().RecordSource(), kTable1ByDate);
}

TEST_F(SelectionWindowTest, TypedTextIsRefusedBeforeAnyStep) {
    frmTable1& w = Open(path_);
    Panel().Check1(kBestDays)->setChecked(true);
    // This selection puts rows 1 and 6 into table3 and into the window. The later checks can then
    // tell an untouched view from one that was reloaded.
    w.cmdSelect()->click();
    const QStringList table1 = Dump(Db(), "table1");
    const QStringList table3 = Dump(Db(), "table3");
    Panel().Check1(kIllumBetween)->setChecked(true);
    Panel().Box(7)->setText("0; DROP TABLE table1");
    // The upper bound is filled in so that the refusal comes from the typed text in box 7 and not
    // from an empty box.
    Panel().Box(8)->setText("100");
    w.cmdSelect()->click();
    const std::vector<QString> texts = Texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_TRUE(texts[0].contains("is not a number")) << texts[0].toStdString();
    EXPECT_EQ(Dump(Db(), "table1"), table1);
    EXPECT_EQ(Dump(Db(), "table3"), table3);
    EXPECT_EQ(Shown(), (Ids{1, 6}));
}

TEST_F(SelectionWindowTest, ARefusalQuotesAtMostFortyCharactersOfWhatWasTyped) {
    Open(path_);
    Panel().Check1(kIllumBetween)->setChecked(true);
    Panel().Box(8)->setText("100");
    const QString fish = QString::fromUtf8("\xF0\x9F\x8E\xA3");  // two UTF-16 units
    struct Case {
        const char* name;
        QString typed, quoted;
    };
    // In the second case 39 letters and the emoji make 40 characters but 41 UTF-16 units. A cut
    // after 40 units would leave half a surrogate pair, so the limit has to count characters. The
    // third case shows that the dots appear only when something was cut.
    const Case kCases[] = {
        {"a pasted page", QString(1000000, u'x'), QString(40, u'x') + "..."},
        {"an emoji as the 40th character stays whole", QString(39, u'y') + fish + "zz",
         QString(39, u'y') + fish + "..."},
        {"a short text whole", "ten", "ten"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        Panel().Box(7)->setText(c.typed);
        window_->cmdSelect()->click();
        EXPECT_EQ(Texts(), std::vector<QString>{"Illumination Percent Between: \"" + c.quoted +
                                                "\" is not a number."});
    }
}

TEST_F(SelectionWindowTest, AFailingStepRollsBackAndTheViewStays) {
    frmTable1& w = Open(path_);
    Panel().Check1(kBestDays)->setChecked(true);
    w.cmdSelect()->click();
    ASSERT_EQ(Shown(), (Ids{1, 6}));
    const QStringList table2 = Dump(Db(), "table2");
    // table3 made a view that a step cannot drop as a table: the second step
    // of the next selection fails after the first has replaced table2.
    QSqlQuery q(Db());
    ASSERT_TRUE(q.exec("DROP TABLE table3"));
    ASSERT_TRUE(q.exec("CREATE VIEW table3 AS SELECT * FROM table2"));
    // Without the best days criterion the next selection puts all seven rows into table2 in its
    // first step. The unchanged dump further down therefore proves a rollback and not merely a
    // step that wrote the same rows.
    Panel().Check1(kBestDays)->setChecked(false);
    w.cmdSelect()->click();
    const std::vector<QString> texts = Texts();
    ASSERT_EQ(texts.size(), 1u);
    // Exactly one message is expected: the step list stops at its first error and reports it once.
    EXPECT_TRUE(texts[0].startsWith("Data error event hit err:")) << texts[0].toStdString();
    EXPECT_EQ(Dump(Db(), "table2"), table2);
    EXPECT_EQ(Shown(), (Ids{1, 6}));
    EXPECT_EQ(w.Data1().RecordSource(), "select * from table3 order by juliandate");
}

TEST_F(SelectionWindowTest, MonthsMenuClearsTheCriteriaAndShowsOneMonth) {
    frmTable1& w = Open(path_);
    Panel().Check1(kBestDays)->setChecked(true);
    Panel().Box(0)->setText("5");
    w.SortByCombo()->setCurrentText("Major1");
    w.SortByCombo_Click();
    // Menu actions count from 0, so action 2 is month 3.
    w.mnuMonths()->actions()[2]->trigger();  // March
    EXPECT_EQ(Shown(), (Ids{5, 6}));
    EXPECT_FALSE(Panel().Check1(kBestDays)->isChecked());
    EXPECT_TRUE(Panel().Check1(kMonthsBetween)->isChecked());
    EXPECT_EQ(Panel().Box(0)->text(), "");
    EXPECT_EQ(Panel().Box(1)->text(), "");
    EXPECT_EQ(Panel().Box(2)->text(), "");
    // The menu's view is ordered by date whatever the sort box says, so the label returns to Date
    // although Major1 was chosen above.
    EXPECT_EQ(w.Label9()->text(), "Sorted by Date");
    // Clear Text now leaves the month boxes as the menu left them; the next
    // selection asks for the months.
    Panel().Command2()->click();
    EXPECT_EQ(Panel().Box(1)->text(), "");
    // Months Between is still checked while its boxes are empty, so the selection is refused like
    // any other criterion without data.
    w.cmdSelect()->click();
    EXPECT_EQ(Texts(), std::vector<QString>{"A box is checked with no data"});
}

TEST_F(SelectionWindowTest, DaysMenuAndAllRecords) {
    frmTable1& w = Open(path_);
    // The actions are addressed by position below, in the order of the fourteen Days queries, so
    // their number is checked before the first access.
    ASSERT_EQ(w.mnuYears()->actions().size(), 14);
    w.mnuYears()->actions()[5]->trigger();  // Weekends(Friday - Sunday)
    EXPECT_EQ(Shown(), (Ids{1, 2, 4}));
    w.mnuYears()->actions()[0]->trigger();  // Apogee Days
    EXPECT_EQ(Shown(), (Ids{4}));
    Panel().Check1(kBestDays)->setChecked(true);
    // Leaves only the best days in table3, so that the button after it has rows to replace.
    w.cmdSelect()->click();
    w.Command1()->click();
    EXPECT_EQ(w.Data1().RecordSource(), kAllRecordsSource);
    EXPECT_EQ(Shown(), (Ids{1, 2, 3, 4, 5, 6, 7}));
    // The button does more than show table1: it also copies the log into table3, so the selection
    // left there before is gone.
    EXPECT_EQ(Dump(Db(), "table3"), Dump(Db(), "table1"));
    EXPECT_TRUE(Texts().empty());
}

TEST_F(SelectionWindowTest, PickersFillTheBoxesFromTheirLists) {
    Open(path_);
    Panel().Box_Click(3);
    ASSERT_TRUE(Panel().DOWList()->isVisible());
    // The list is compared in the panel's coordinates. The box's own y() would be relative to its
    // direct parent, which need not be the panel.
    EXPECT_EQ(Panel().DOWList()->y(), Panel().Box(3)->mapTo(&Panel(), QPoint(0, 0)).y());
    // The signal is emitted directly, as if the user had picked the entry. Weekday entries count
    // from 0, so entry 8 writes 9, and a code above 7 goes into both boxes.
    Panel().DOWList()->activated(8);  // Fri-Sun
    EXPECT_FALSE(Panel().DOWList()->isVisible());
    EXPECT_EQ(Panel().Box(3)->text(), "9");
    EXPECT_EQ(Panel().Box(4)->text(), "9");

    Panel().Box_Click(5);
    // For the moon age an entry's position is its number, but the result is held to at most 29:
    // entry 40 gives 29. The daylight hours have a lower bound instead, so entry 0 gives 1 below.
    Panel().Combo2()->activated(40);
    EXPECT_EQ(Panel().Box(5)->text(), "29");
    Panel().Box_Click(0);
    Panel().Combo2()->activated(0);
    EXPECT_EQ(Panel().Box(0)->text(), "1");

    // The month list left open, then the hour list opened for Text2: the
    // month goes into the second month box.
    Panel().Box_Click(1);
    Panel().Box_Click(kText2);
    EXPECT_TRUE(Panel().MonthList()->isVisible());
    // Entry 6 is July and is written as 7. The first month box keeps its 1 although the list was
    // opened from it.
    Panel().MonthList()->activated(6);
    EXPECT_EQ(Panel().Box(1)->text(), "1");
    EXPECT_EQ(Panel().Box(2)->text(), "7");
    // The hours start at midnight, so an entry's position is its hour on the 24-hour clock: 13 is
    // 1:00 PM.
    Panel().TimeCombo()->activated(13);
    EXPECT_EQ(Panel().Box(kText2)->text(), "1:00 PM");
    EXPECT_EQ(Panel().TimeCombo()->width(), ui::TwipsToPixels(1095));

    Panel().Check1(kMoonWaxing)->setChecked(true);
    Panel().Command3()->click();
    EXPECT_FALSE(Panel().Check1(kMoonWaxing)->isChecked());
    Panel().Command2()->click();
    EXPECT_EQ(Panel().Box(3)->text(), "");
    EXPECT_EQ(Panel().Box(kText2)->text(), "");
    // Clear Text empties the criterion boxes but leaves the months alone, so the July picked above
    // is still there.
    EXPECT_EQ(Panel().Box(2)->text(), "7");
}

// The box's rectangle in the panel.
QRect InPanel(const SelectionCriteriaPanel& panel, const QWidget* w) {
    // A widget's geometry() is relative to its own parent. Mapping the corner to the panel makes
    // rectangles from different containers comparable.
    return QRect(w->mapTo(&panel, QPoint(0, 0)), w->size());
}

TEST_F(SelectionWindowTest, AListStandsBesideItsBoxCoveringNoBox) {
    Open(path_);
    std::vector<int> boxes = {kText1, kText2};
    for (int i = 0; i < 12; ++i)
        boxes.push_back(i);
    for (int box : boxes) {
        SCOPED_TRACE(box);
        Panel().Box_Click(box);
        // Which list belongs to a box is not looked up but seen: it is the one that is visible
        // after the click. The test therefore needs the lists of earlier rounds to be hidden.
        QComboBox* list = nullptr;
        for (QComboBox* l :
             {Panel().MonthList(), Panel().DOWList(), Panel().TimeCombo(), Panel().Combo2()}) {
            if (l->isVisible()) list = l;
        }
        ASSERT_NE(list, nullptr);
        const QRect shown = list->geometry();
        const QRect target = InPanel(Panel(), Panel().Box(box));
        // On the box's row, right of it, and whole inside the panel.
        EXPECT_EQ(shown.top(), target.top());
        // QRect::right() is the last column inside the rectangle, so a greater left edge means
        // that the two do not share a pixel column.
        EXPECT_GT(shown.left(), target.right());
        EXPECT_TRUE(Panel().rect().contains(shown));
        for (int other : boxes)
            EXPECT_FALSE(shown.intersects(InPanel(Panel(), Panel().Box(other)))) << other;
        // Opening one list does not necessarily close another, as the month list shows when an
        // hour box is clicked. One left open could be taken for the next box's list.
        list->hide();
    }
}

TEST_F(SelectionWindowTest, TypingGoesIntoTheBoxAndTheKeyboardChoosesTheEntryItStandsOn) {
    Open(path_);
    // Key events go to the focus widget, and there is one only while the window is active. The
    // assertion after this stops the test where the platform did not activate it.
    window_->activateWindow();
    QApplication::processEvents();
    ASSERT_EQ(QGuiApplication::focusWindow(), window_->windowHandle());
    QLineEdit* illum = Panel().Box(7);
    QComboBox* numbers = Panel().Combo2();
    // A click on the box shows the list; what is typed stays in the box.
    QTest::mouseClick(illum, Qt::LeftButton);
    ASSERT_TRUE(numbers->isVisible());
    // Showing the list must not take the focus, or the digits typed next would go to the list.
    EXPECT_EQ(QApplication::focusWidget(), illum);
    QTest::keyClicks(QApplication::focusWidget(), "42");
    EXPECT_EQ(illum->text(), "42");

    // Arrow keys and Enter in the open list; an earlier choice further down
    // the list does not move where the next one counts from.
    auto chooseByKeys = [&](int downs) {
        // The keys are sent to the popup's view, so the list's entries must already be open.
        // Return chooses the current entry and closes them.
        ASSERT_TRUE(numbers->view()->isVisible());
        for (int i = 0; i < downs; ++i)
            QTest::keyClick(numbers->view(), Qt::Key_Down);
        QTest::keyClick(numbers->view(), Qt::Key_Return);
    };
    struct Case {
        const char* name;
        int box;
        std::function<void(QLineEdit*)> open;
        int downs;
        const char* want;
    };
    // The entries start at 0 and each Down moves by one, so the count of presses is the number
    // chosen. After 15 in the first case, five presses have to give 5; counting on from the
    // earlier choice would give 20. The entries carry a leading blank, which the number reading
    // accepts.
    const Case kCases[] = {
        {"the list opened by a click", 8,
         [&](QLineEdit*) { QTest::mouseClick(numbers, Qt::LeftButton); }, 15, " 15"},
        {"then again for the other box", 7,
         [&](QLineEdit*) { QTest::mouseClick(numbers, Qt::LeftButton); }, 5, " 5"},
        {"the list opened from the box with Alt+Down", 7,
         [](QLineEdit* box) { QTest::keyClick(box, Qt::Key_Down, Qt::AltModifier); }, 20, " 20"},
        {"the list opened from the box with F4", 8,
         [](QLineEdit* box) { QTest::keyClick(box, Qt::Key_F4); }, 5, " 5"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        QLineEdit* box = Panel().Box(c.box);
        // The click ties the shared number list to this box. Without it the choice would go to the
        // box clicked before.
        QTest::mouseClick(box, Qt::LeftButton);
        c.open(box);
        chooseByKeys(c.downs);
        EXPECT_EQ(box->text(), c.want);
        EXPECT_FALSE(numbers->isVisible());
    }

    // The entries closed with Escape: the list stays shown, the focus goes
    // back to the box, and an arrow key there chooses nothing.
    illum->setText("42");
    QTest::mouseClick(illum, Qt::LeftButton);
    QTest::mouseClick(numbers, Qt::LeftButton);
    QTest::keyClick(numbers->view(), Qt::Key_Escape);
    EXPECT_TRUE(numbers->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), illum);
    // A plain Down in the box neither opens the list nor picks an entry; only Alt+Down and F4 open
    // it. The typed 42 must therefore survive.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(illum->text(), "42");
    EXPECT_TRUE(numbers->isVisible());
}

TEST_F(SelectionWindowTest, GridShowsTheSelectionAndAPickMovesTheRecordWindow) {
    frmTable1& w = Open(path_);
    Panel().Check1(kMoonWaning)->setChecked(true);
    w.cmdSelect()->click();
    // The flag is set beforehand so that the check below proves that opening the grid clears it.
    // Otherwise closing the grid without a pick could make the record window jump to an older row.
    st_.db.JumpToSelected = true;
    frmTable2 grid(st_, w.Data1().RecordSource(), &printing_.messages);
    EXPECT_EQ(grid.windowTitle(), "Tarnwick DataBase Table View");
    EXPECT_FALSE(st_.db.JumpToSelected);
    EXPECT_EQ(grid.Model()->rowCount(), 3);
    EXPECT_EQ(grid.Data1Caption(), "Record: 1");
    QTableView* view = grid.DBGrid1();
    QStringList shown;
    for (int c = 0; c < grid.Model()->columnCount(); ++c) {
        // Hidden columns keep their index in the model, which is why the visible numbers go from 7
        // to 11 and why the cells below are addressed by model column.
        if (view->isColumnHidden(c)) continue;
        shown << QString("%1 %2 %3")
                     .arg(c)
                     .arg(grid.Model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString())
                     .arg(view->columnWidth(c));
    }
    EXPECT_EQ(shown,
              (QStringList{"1 Date 77", "2  %  27", "3 Rate 30", "4 Age 27", "5 Wax 30",
                           "6 Major 1  80", "7 Major 2  80", "11 SunRise  87", "12 SunSet   87"}));
    EXPECT_EQ(grid.Model()->index(0, 1).data().toString(), "02/07/2003");
    EXPECT_EQ(grid.Model()->index(1, 6).data().toString(), "02:00 PM");
    EXPECT_EQ(grid.Model()->index(1, 11).data().toString(), "07:20 AM");

    // The waning rows are 4, 5 and 6, so row 1 is DBID 5. The pick only records the DBID and
    // raises the flag; the record window moves when its Form_Activate runs.
    grid.DBGrid1_DblClick(1);
    EXPECT_EQ(st_.db.SelectedDBID, 5);
    EXPECT_TRUE(st_.db.JumpToSelected);
    w.Form_Activate();
    EXPECT_EQ(w.Data1().Field("DBID").toInt(), 5);
    EXPECT_EQ(w.Label3()->text(), "Tue, March,11,2003");
}

// The system's short date of 31 December 1997 in a locale, which start-up
// reads the date order from.
astro::LocationState DatesOf(const char* locale) {
    // The 31st cannot be a month, so the formatted text shows without doubt whether day or month
    // comes first, and which separator stands between them.
    const core::DateOrder order = core::ProbeDateOrder(
        QLocale(QLatin1String(locale)).toString(QDate(1997, 12, 31), QLocale::ShortFormat));
    astro::LocationState loc;
    loc.MonthFirst = order.monthFirst;
    loc.DateSep = order.separator;
    return loc;
}

TEST_F(SelectionWindowTest, GridDatesFollowTheSystemsDateOrder) {
    struct Case {
        const char* locale;
        const char* want;  // 1 February 2027
    };
    // Both day and month are below 13 here, so a swapped order would still look like a valid date;
    // only the comparison with the exact text finds it.
    const Case kCases[] = {
        {"en_US", "02/01/2027"},
        {"en_GB", "01/02/2027"},
        {"fr_FR", "01/02/2027"},
        {"de_DE", "01.02.2027"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.locale);
        // Column 1 is the date column. Its value comes in as year-month-day text and is turned
        // into the order and separator of the given location.
        EXPECT_EQ(GridCellText(1, QStringLiteral("2027-02-01"), DatesOf(c.locale)), c.want);
    }

    // The window under a British system; the report keeps month first.
    st_.location = DatesOf("en_GB");
    frmTable1& w = Open(path_);
    Panel().Check1(kMoonWaning)->setChecked(true);
    w.cmdSelect()->click();
    frmTable2 grid(st_, w.Data1().RecordSource(), &printing_.messages);
    EXPECT_EQ(grid.Model()->index(0, 1).data().toString(), "07/02/2003");
    frmReport report(st_, printing_, w.Data1().RecordSource(), w.ReportProgressBar(), w.geometry());
    // The same day, 7 February, is 07/02 in the grid and 02/07 in the report.
    EXPECT_TRUE(report.Text().startsWith("001  02/07/2003  ")) << report.Text().toStdString();
}

TEST_F(SelectionWindowTest, TableViewAndReportOpenFromTheRecordWindow) {
    frmTable1& w = Open(path_);
    w.Data1().MoveNext();
    w.Data1_Reposition();
    // A pick of row 7 is left over on purpose. If opening the table view did not clear the flag,
    // the window would stand on 7 and not on 2 after the view closes.
    st_.db.JumpToSelected = true;
    st_.db.SelectedDBID = 7;
    // The menu command returns only after the view is closed, so the closing has to be queued
    // before the command. The timer then fires in the event loop that the open view runs.
    QTimer::singleShot(0, [] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* g = qobject_cast<frmTable2*>(top); g && g->isVisible()) g->mnuExit_Click();
        }
    });
    w.mnutableview()->trigger();
    EXPECT_FALSE(st_.db.JumpToSelected);
    EXPECT_EQ(w.Data1().Field("DBID").toInt(), 2);

    // This time a row is double-clicked instead of closing the view, and the pick closes it by
    // itself. Row 3 of the seven is DBID 4.
    QTimer::singleShot(0, [] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* g = qobject_cast<frmTable2*>(top); g && g->isVisible())
                g->DBGrid1_DblClick(3);
        }
    });
    w.mnutableview()->trigger();
    EXPECT_TRUE(st_.db.JumpToSelected);
    EXPECT_EQ(st_.db.SelectedDBID, 4);
    EXPECT_EQ(w.Data1().Field("DBID").toInt(), 4);

    // Closing the report brings the picked row back.
    w.Data1().MoveFirst();
    w.Data1_Reposition();
    QTimer::singleShot(0, [] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* r = qobject_cast<frmReport*>(top); r && r->isVisible()) r->mnuExit_Click();
        }
    });
    w.Command4()->click();
    // The flag and DBID 4 are still set from the earlier pick, so closing the report moves the
    // window from the first row back to that one.
    EXPECT_EQ(w.Data1().Field("DBID").toInt(), 4);
}

TEST_F(SelectionWindowTest, GridChangesOnlyLogFieldsAndSavesThemToTable1) {
    frmTable1& w = Open(path_);
    Panel().Check1(kBestDays)->setChecked(true);
    w.cmdSelect()->click();
    frmTable2 grid(st_, w.Data1().RecordSource(), &printing_.messages);
    GridModel& m = *grid.Model();
    // Column numbers of the model, which counts hidden columns too.
    const int taken = 21, takenWith = 22, rate = 3, major1 = 6;
    EXPECT_FALSE(m.flags(m.index(0, rate)) & Qt::ItemIsEditable);
    EXPECT_FALSE(m.flags(m.index(0, major1)) & Qt::ItemIsEditable);
    EXPECT_TRUE(m.flags(m.index(0, taken)) & Qt::ItemIsEditable);
    const QStringList before = Dump(Db(), "table1");
    // setData is called in spite of the missing edit flag: the model has to refuse the fixed
    // fields itself and not rely on the view asking for the flags first.
    EXPECT_FALSE(m.setData(m.index(0, rate), 0, Qt::EditRole));
    EXPECT_FALSE(m.setData(m.index(0, major1), "01:00", Qt::EditRole));
    // Text that is not a number of fish would wipe the count: refused.
    EXPECT_FALSE(m.setData(m.index(1, taken), "many", Qt::EditRole));
    EXPECT_EQ(Dump(Db(), "table1"), before);

    // The best days are rows 1 and 6, so grid row 1 is DBID 6. The leading blank is accepted and
    // 12 is stored as a number.
    ASSERT_TRUE(m.setData(m.index(1, taken), " 12", Qt::EditRole));  // DBID 6
    ASSERT_TRUE(m.setData(m.index(1, takenWith), "spinner", Qt::EditRole));
    EXPECT_EQ(Scalar(path_, "SELECT TotalTaken FROM table1 WHERE DBID = 6").toInt(), 12);
    EXPECT_EQ(Scalar(path_, "SELECT TakenWith FROM table1 WHERE DBID = 6").toString(), "spinner");
    // The edit is written to the shown selection as well as to the log. Otherwise the grid, which
    // reads table3, would show the old count until the next selection.
    EXPECT_EQ(Scalar(path_, "SELECT TotalTaken FROM table3 WHERE DBID = 6").toInt(), 12);
    EXPECT_EQ(m.index(1, taken).data().toString(), "12");
    EXPECT_TRUE(Texts().empty());
}

TEST_F(SelectionWindowTest, GridCountsTakenWithInCharacters) {
    frmTable1& w = Open(path_);
    frmTable2 grid(st_, w.Data1().RecordSource(), &printing_.messages);
    GridModel& m = *grid.Model();
    const int takenWith = 22;
    // The fishing emoji, two UTF-16 units, as the 30th character.
    const QString thirty = QString(29, u'a') + QString::fromUtf8("\xF0\x9F\x8E\xA3");
    ASSERT_TRUE(m.setData(m.index(0, takenWith), thirty, Qt::EditRole));
    EXPECT_EQ(Scalar(path_, "SELECT TakenWith FROM table1 WHERE DBID = 1").toString(), thirty);
    EXPECT_FALSE(m.setData(m.index(0, takenWith), thirty + "b", Qt::EditRole));
    EXPECT_EQ(Scalar(path_, "SELECT TakenWith FROM table1 WHERE DBID = 1").toString(), thirty);
    EXPECT_TRUE(Texts().empty());
}

TEST_F(SelectionWindowTest, ReportListsTheRowsAndPrintsThemWithAClosingRule) {
    frmTable1& w = Open(path_);
    Panel().Check1(kBestDays)->setChecked(true);
    w.cmdSelect()->click();
    frmReport report(st_, printing_, w.Data1().RecordSource(), w.ReportProgressBar(), w.geometry());
    EXPECT_EQ(report.windowTitle(), "Tarnwick Database");
    EXPECT_FALSE(w.ProgressBar1()->isVisible());
    EXPECT_EQ(w.ProgressBar1()->maximum(), 2);
    const QStringList lines = TextLines(report.Text());
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0],
              "001  01/04/2003  12:00 AM   12:25 PM  06:30 AM  06:45 PM      4     005  02    ");
    EXPECT_TRUE(lines[1].startsWith("002  03/12/2003  02:01 PM "));
    EXPECT_EQ(report.R1()->toPlainText(), lines.join('\n'));

    printing_.pdf.path = QDir(Home()).filePath("report.pdf");
    // Without an installed printer the report itself offers PDF output and a file name before the
    // dialog appears, and this can be checked only on such a machine. The first print is cancelled
    // there and accepted otherwise, so both branches make one print and the number of rules
    // further down is the same.
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        printing_.pdf.accept = false;
        report.mnuPrint_Click();
        EXPECT_EQ(printing_.pdf.offeredFormat, QPrinter::PdfFormat);
        EXPECT_EQ(printing_.pdf.offeredFile, ReportPdfPath());
        printing_.pdf.accept = true;
    } else {
        report.mnuPrint_Click();
    }
    report.mnuPrint_Click();
    // Each print adds a rule, a cancelled one too.
    EXPECT_EQ(TextLines(report.Text()).mid(2), (QStringList{ReportRule(), ReportRule()}));
    // Both prints use the same path, so the file holds the last one: two rows and the rules fit on
    // one page.
    EXPECT_EQ(PdfPages(printing_.pdf.path), 1);
}

TEST_F(SelectionWindowTest, ReportTellsItsProgressLineByLine) {
    frmTable1& w = Open(path_);
    Panel().Check1(kBestDays)->setChecked(true);
    w.cmdSelect()->click();
    std::vector<std::pair<int, int>> told;
    frmReport report(
        st_, printing_, w.Data1().RecordSource(),
        [&told](int lines, int rowCount) { told.emplace_back(lines, rowCount); }, w.geometry());
    // The first call comes before any line, with 0 of 2, and one more follows each line. The last
    // call, with equal numbers, is the one on which the bar below hides itself.
    EXPECT_EQ(told, (std::vector<std::pair<int, int>>{{0, 2}, {1, 2}, {2, 2}}));
    // The record window's bar shows while lines are still to come.
    const ReportProgress bar = w.ReportProgressBar();
    bar(1, 2);
    EXPECT_TRUE(w.ProgressBar1()->isVisible());
    EXPECT_EQ(w.ProgressBar1()->value(), 1);
    bar(2, 2);
    EXPECT_FALSE(w.ProgressBar1()->isVisible());
}

TEST_F(SelectionWindowTest, ReportHeadingsStandOverTheirColumnsOnScreen) {
    frmTable1& w = Open(path_);
    frmReport report(st_, printing_, w.Data1().RecordSource(), w.ReportProgressBar(), w.geometry());
    report.show();
    // The positions below are read from the laid-out text, so the pending show and layout events
    // have to be handled first.
    QApplication::processEvents();
    QPlainTextEdit* r1 = report.R1();
    // The largest column below is 73, so a line of 79 characters has a character at each position
    // the cursor is set to.
    ASSERT_EQ(r1->document()->firstBlock().text().size(), 79);
    // Each heading and the first character of its piece of the line, as the
    // report line lays them out (from 0).
    struct Case {
        const char* heading;
        int column;
    };
    // The columns can be counted in a report line: number at 0, date at 5, the four times at 17,
    // 28, 38 and 48, rating at 62, moon percent at 68 and age at 73. A change to the line's
    // spacing has to move the headings with it.
    const Case kCases[] = {
        {"Item #", 0},           {"Date", 5},
        {"Major      1   ", 17}, {"Major      2   ", 28},
        {"Minor      1   ", 38}, {"Minor      2   ", 48},
        {" Rating", 62},         {"Moon     %   ", 68},
        {"Moon    Age   ", 73},
    };
    QWidget* client = r1->parentWidget();
    int lastRight = -1;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.heading);
        const QLabel* heading = nullptr;
        for (const QLabel* l : client->findChildren<QLabel*>()) {
            if (l->text() == QLatin1String(c.heading)) heading = l;
        }
        ASSERT_NE(heading, nullptr);
        QTextCursor at(r1->document()->firstBlock());
        at.setPosition(c.column);
        // cursorRect() is in the viewport's coordinates, the heading's x in those of the common
        // parent; mapping brings both to the same origin. Two pixels of difference are allowed.
        const int columnX = r1->viewport()->mapTo(client, r1->cursorRect(at).topLeft()).x();
        EXPECT_NEAR(heading->x(), columnX, 2);
        // Each heading ends before the next begins.
        EXPECT_GT(heading->x(), lastRight);
        lastRight = heading->geometry().right();
    }
}

TEST_F(SelectionWindowTest, ASelectionWithoutRowsShowsAnEmptyGrid) {
    frmTable1& w = Open(path_);
    Panel().Check1(kBestDays)->setChecked(true);
    Panel().Check1(kVeryGoodDays)->setChecked(true);
    // A day has a single rating, so these two criteria together keep nothing. This is an empty
    // result, not a refusal, and no message is shown.
    w.cmdSelect()->click();
    ASSERT_EQ(w.Data1().RecordCount(), 0);
    frmTable2 grid(st_, w.Data1().RecordSource(), &printing_.messages);
    EXPECT_EQ(grid.Model()->rowCount(), 0);
    EXPECT_EQ(grid.Data1Caption(), "Record: 0");
    // Row 0 does not exist in an empty grid. The double-click has to leave the flag down, or the
    // record window would look for a DBID that nobody picked.
    grid.DBGrid1_DblClick(0);
    EXPECT_FALSE(st_.db.JumpToSelected);
    EXPECT_TRUE(Texts().empty());
}

TEST_F(SelectionWindowTest, AReportWithoutRowsIsEmpty) {
    frmTable1& w = Open(path_);
    w.mnuMonths()->actions()[11]->trigger();  // December: no fixture day
    ASSERT_EQ(w.Data1().RecordCount(), 0);
    frmReport report(st_, printing_, w.Data1().RecordSource(), w.ReportProgressBar(), w.geometry());
    EXPECT_EQ(report.Text(), "");
}

TEST_F(SelectionWindowTest, AThreePageReportOfAFilledYearPrintsToPdf) {
    // The year is filled from a New York calendar state, so the process time zone is set to match
    // while it is computed.
    coretest::ScopedTimeZone tz("America/New_York");
    // The filled year takes the same path as the fixture year, so the fixture file is removed
    // before it is made.
    QFile::remove(path_);
    const QString filled = Filled(st_);
    ASSERT_EQ(filled, path_);
    frmTable1& w = Open(filled);
    Panel().Box(1)->setText("1");
    Panel().Box(2)->setText("4");
    w.cmdSelect()->click();
    // January to April 2003 have 31, 28, 31 and 30 days, 120 in all, one row for each day.
    ASSERT_EQ(w.Data1().RecordCount(), 120);
    frmReport report(st_, printing_, w.Data1().RecordSource(), w.ReportProgressBar(), w.geometry());
    printing_.pdf.path = QDir(Home()).filePath("year.pdf");
    report.mnuPrint_Click();
    // 120 lines and the rule: 58, 58 and 5 lines.
    EXPECT_EQ(PaginateReport(report.Text()).size(), 3u);
    EXPECT_EQ(PdfPages(printing_.pdf.path), 3);
    // Index 99 is the hundredth line. The first three months give 90 lines, so it is 10 April.
    EXPECT_TRUE(TextLines(report.Text())[99].startsWith("100  04/10/2003  "));
}

}  // namespace
