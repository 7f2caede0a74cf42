// The printout windows and the month table window offscreen, over a
// stand-in of the main window's link: what they show, what their buttons
// do, what closing them asks of the main window, the clipboard, and one PDF
// printed for each (its pages, that it is not blank, where the picture
// stands and how large), and nothing printed when the set-up is cancelled.
// Then the three opened from the real main window's menu.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "calendar_ui/companion_windows.h"
#include "calendar_ui/lunar_events_window.h"
#include "calendar_ui/month_table.h"
#include "calendar_ui/month_table_window.h"
#include "calendar_ui/platform/twips.h"
#include "calendar_ui/print_preview.h"
#include "calendar_ui/printout_support.h"
#include "calendar_ui/window_fixture.h"

namespace {

using uitest::PdfContents;
using uitest::RecordingLink;

// A4's width in points less the printer's 3.53 mm margins on both sides.
constexpr double kA4Width = 595, kLetterWidth = 612, kMargin = 3.53 / 25.4 * 72;

class PrintoutTest : public ::testing::Test {
  protected:
    void SetUp() override { uitest::SetUpState(state_, uitest::kAlexandria, 2024, 2); }
    PdfContents Printed() const { return uitest::ReadPdf(link_.printer.Printed()); }

    core::CalendarState state_;
    RecordingLink link_;
};

TEST_F(PrintoutTest, PreviewShowsTheMonthPageAndLeavesTheMainWindowAlone) {
    ui::FrmPrint w(state_, link_);
    w.PrintACalendar();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), "Print Calendar");
    EXPECT_EQ(w.Command1()->text(), "Close");
    EXPECT_EQ(w.Command2()->text(), "Print");
    EXPECT_EQ(w.Page().title, "Feb   2024");
    const ui::PictureSurface& pic = w.PicCal()->Surface();
    EXPECT_EQ(pic.Size(), QSize(627, 440));
    // The outline of the first box (Thursday the 1st) at the middle of its top edge.
    EXPECT_EQ(pic.Pixel(ui::TwipsToPixels(5300 + 662), ui::TwipsToPixels(450)), 0xFF000000);
    EXPECT_TRUE(link_.calls.empty());

    w.Command1()->click();
    EXPECT_FALSE(w.isVisible());
    // Print again after a month step: the page of the month then shown.
    state_.selection.CalMonth = 3;
    w.PrintACalendar();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.Page().title, "Mar   2024");
    EXPECT_EQ(w.Page().boxes.size(), 31u);
}

TEST_F(PrintoutTest, MonthPagePrintsOnePictureEnlargedWithinThePrintableArea) {
    // On A4 the page fits at 1.2 times its size (564.3 by 396 points); on A5
    // it is scaled down to the printable width.
    struct Case {
        const char* name;
        QPageSize::PageSizeId size;
        double width;  // points
    };
    const double a5Width = QPageSize(QPageSize::A5).size(QPageSize::Point).width() - 2 * kMargin;
    const Case kCases[] = {
        {"A4", QPageSize::A4, 627 * 1.2 * 0.75},
        {"A5", QPageSize::A5, a5Width},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        QFile::remove(link_.printer.File());
        link_.printer.pageSize = QPageSize(c.size);
        ui::FrmPrint w(state_, link_);
        w.PrintACalendar();
        ASSERT_TRUE(w.Command2_Click());
        const PdfContents pdf = Printed();
        EXPECT_EQ(pdf.pages, 1);
        ASSERT_EQ(pdf.pictures.size(), 1u);
        EXPECT_GT(uitest::InkShare(pdf.pictures[0]), 0.02);
        const double pageHeight = QPageSize(c.size).size(QPageSize::Point).height();
        const auto placed = uitest::PlacedPictures(pdf.pageCommands, pageHeight);
        ASSERT_EQ(placed.size(), 1u);
        EXPECT_NEAR(placed[0].left(), kMargin, 0.05);
        EXPECT_NEAR(placed[0].top(), kMargin, 0.05);
        EXPECT_NEAR(placed[0].width(), c.width, 0.05);
        EXPECT_NEAR(placed[0].height() / placed[0].width(), 440.0 / 627.0, 1e-4);
    }
}

TEST_F(PrintoutTest, CancellingOrAFailingPrinterPrintsNothingAndSaysNothing) {
    struct Case {
        const char* name;
        bool cancel, unwritable;
    };
    const Case kCases[] = {
        {"the set-up cancelled", true, false},
        {"a printer that cannot start", false, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        RecordingLink link;
        link.printer.cancel = c.cancel;
        link.printer.unwritable = c.unwritable;
        ui::FrmPrint preview(state_, link);
        preview.PrintACalendar();
        EXPECT_FALSE(preview.Command2_Click());
        ui::FrmGlance chart(state_, link);
        chart.Open();
        EXPECT_FALSE(chart.PrintChart());
        ui::FrmList table(state_, link);
        table.Open();
        EXPECT_FALSE(table.PrintTheTable());
        EXPECT_EQ(link.printer.shown, 3);
        EXPECT_FALSE(QFile::exists(link.printer.File()));
        EXPECT_TRUE(QDir(link.printer.dir.path()).isEmpty());
        EXPECT_TRUE(link.messages.shown.empty());
        table.hide();
    }
}

TEST_F(PrintoutTest, WithoutAPrinterThePdfFileIsNamedAfterThePrintout) {
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) GTEST_SKIP() << "a printer is installed";
    ui::FrmPrint preview(state_, link_);
    preview.PrintACalendar();
    link_.printer.cancel = true;
    preview.Command2_Click();
    EXPECT_TRUE(link_.printer.offered.endsWith("/Calendar Feb 2024.pdf"))
        << link_.printer.offered.toStdString();
    ui::FrmGlance chart(state_, link_);
    chart.Open();
    chart.PrintChart();
    EXPECT_TRUE(link_.printer.offered.endsWith("/Lunar Events Feb 2024.pdf"));
    ui::FrmList table(state_, link_);
    table.Open();
    table.PrintTheTable();
    EXPECT_TRUE(link_.printer.offered.endsWith("/Monthly Data Feb 2024.pdf"));
    table.hide();
}

TEST_F(PrintoutTest, ChartWindowShowsTheShownMonthAndEnablesTheMainWindowWhenClosed) {
    ui::FrmGlance w(state_, link_);
    w.Open();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), "Lunar Events for Feb/2024");
    EXPECT_EQ(w.Cmd(0)->text(), "Close");
    EXPECT_EQ(w.Cmd(1)->text(), "Print");
    EXPECT_EQ(w.Chart().days.size(), 29u);
    const ui::PictureSurface& pic = w.Pic()->Surface();
    EXPECT_EQ(pic.Size(), QSize(600, 129));
    EXPECT_EQ(pic.Pixel(300, ui::TwipsToPixels(1635)), 0xFF000000);  // the baseline

    // Activated again with another month shown: redrawn for it.
    state_.selection.CalMonth = 1;
    w.Form_Activate();
    EXPECT_EQ(w.windowTitle(), "Lunar Events for Jan/2024");
    EXPECT_EQ(w.Chart().days.size(), 31u);

    w.Cmd(0)->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(link_.calls, std::vector<std::string>{"Enable"});
    // The close box too.
    w.Open();
    w.close();
    EXPECT_EQ(link_.calls, (std::vector<std::string>{"Enable", "Enable"}));
}

TEST_F(PrintoutTest, ChartPrintsItsPictureUnderTheTitleScaledDownToFitA4) {
    // At 1.3 times its size the chart is 585 points wide: wider than A4's
    // printable width, narrower than Letter's.
    struct Case {
        const char* name;
        QPageSize::PageSizeId size;
        double pageWidth;
        double width;
    };
    const Case kCases[] = {
        {"A4", QPageSize::A4, kA4Width, kA4Width - 2 * kMargin},
        {"Letter", QPageSize::Letter, kLetterWidth, 600 * 1.3 * 0.75},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        QFile::remove(link_.printer.File());
        link_.printer.pageSize = QPageSize(c.size);
        ui::FrmGlance w(state_, link_);
        w.Open();
        ASSERT_TRUE(w.PrintChart());
        const PdfContents pdf = Printed();
        EXPECT_EQ(pdf.pages, 1);
        ASSERT_EQ(pdf.pictures.size(), 1u);
        EXPECT_GT(uitest::InkShare(pdf.pictures[0]), 0.01);
        const double pageHeight = QPageSize(c.size).size(QPageSize::Point).height();
        const auto placed = uitest::PlacedPictures(pdf.pageCommands, pageHeight);
        ASSERT_EQ(placed.size(), 1u);
        EXPECT_NEAR(placed[0].left(), kMargin, 0.05);
        EXPECT_NEAR(placed[0].width(), c.width, 0.05);
        EXPECT_LE(placed[0].right(), c.pageWidth - kMargin + 0.05);
        // 245 twips below the top of the printable area, in the same scale.
        EXPECT_NEAR(placed[0].top() - kMargin, 245.0 / 20 * c.width / (600 * 1.3 * 0.75), 0.05);
        EXPECT_NEAR(placed[0].height() / placed[0].width(), 129.0 / 600.0, 1e-4);
        // The title, 25 characters, is text on the page.
        EXPECT_GE(pdf.pageCommands.count(" Tj"), 25);
        w.hide();
    }
}

TEST_F(PrintoutTest, TableWindowShowsTheMonthsRows) {
    ui::FrmList w(state_, link_);
    w.Open();
    EXPECT_EQ(w.windowTitle(), "Monthly Data for Alexandria, LA");
    EXPECT_EQ(w.Label(0)->text(), "Feb");
    EXPECT_EQ(w.Label(1)->text(), "2024");
    EXPECT_EQ(w.Label(2)->text(), ui::kTableHeaders[0]);
    EXPECT_EQ(w.Label(3)->text(), ui::kTableHeaders[1]);
    EXPECT_EQ(w.Command3()->text(), "Print");
    EXPECT_EQ(w.Command2()->text(), "ClipBoard");
    EXPECT_EQ(w.Command1()->text(), "Close");
    EXPECT_EQ(w.Command2()->toolTip(), " Copy text to clipboard ");
    const QStringList shown = w.Text1()->toPlainText().split(u'\n');
    ASSERT_EQ(shown.size(), 29);
    QString rows;
    for (const QString& r : shown)
        rows += r + "\r\n";
    EXPECT_EQ(rows, w.TableText());
    EXPECT_TRUE(shown[0].startsWith("01  "));
    EXPECT_TRUE(shown[28].startsWith("29  "));
    // Every row and heading fits its box: no row wraps or needs scrolling.
    QTest::qWait(0);
    EXPECT_EQ(w.Text1()->horizontalScrollBar()->maximum(), 0);
    const QFontMetricsF fm(w.Text1()->font());
    for (const QString& r : shown)
        EXPECT_LE(fm.horizontalAdvance(r), w.Text1()->viewport()->width()) << r.toStdString();
    for (int i = 0; i < 4; ++i)
        EXPECT_LE(QFontMetricsF(w.Label(i)->font()).horizontalAdvance(w.Label(i)->text()),
                  w.Label(i)->width())
            << i;
    w.hide();
}

TEST_F(PrintoutTest, ClipBoardCopiesTheTableWithCrLfLineEnds) {
    ui::FrmList w(state_, link_);
    w.Open();
    QGuiApplication::clipboard()->setText("before");
    w.Command2()->click();
    const QString text = QGuiApplication::clipboard()->text();
    EXPECT_EQ(text, ui::MonthTableClipboardText(2, 2024, w.TableText()));
    EXPECT_TRUE(text.startsWith("Feb  2024\r\n\r\n                 Sun"));
    EXPECT_EQ(text.count("\r\n"), 4 + 29);
    EXPECT_EQ(text.count(u'\n'), text.count("\r\n"));
    w.hide();
}

TEST_F(PrintoutTest, ClosingTheTableEnablesTheMainWindowAndRefreshesTheMonth) {
    const std::vector<std::string> unload{"Enable", "ApplyLocation", "ShowMonth"};
    ui::FrmList w(state_, link_);
    w.Open();
    EXPECT_TRUE(link_.calls.empty());
    w.Command1()->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(link_.calls, unload);
    link_.calls.clear();
    w.Open();
    w.close();  // the close box
    EXPECT_EQ(link_.calls, unload);
}

TEST_F(PrintoutTest, TablePrintsOnePageOfText) {
    ui::FrmList w(state_, link_);
    w.Open();
    ASSERT_TRUE(w.PrintTheTable());
    const PdfContents pdf = Printed();
    EXPECT_EQ(pdf.pages, 1);
    EXPECT_TRUE(pdf.pictures.empty());
    // Every character of the lines is drawn: the title, the headings and
    // 29 rows of at least 68.
    EXPECT_GE(pdf.pageCommands.count(" Tj"), 9 + 43 + 86 + 29 * 68);
    w.hide();
}

// The windows opened from the main window's Functions menu.
class PrintoutMenuTest : public uitest::MainWindowTest {
  protected:
    void Open() {
        Start(QDate(2024, 2, 14));
        companions_ = std::make_unique<ui::CompanionWindows>(state_, W(), clock_);
        W().SetCompanions(companions_->Commands());
        auto printer = std::make_unique<uitest::PdfPrinterSetup>();
        printer_ = printer.get();
        W().SetPrintDialog(std::move(printer));
    }
    void TearDown() override {
        companions_.reset();
        window_.reset();
    }
    std::unique_ptr<ui::CompanionWindows> companions_;
    uitest::PdfPrinterSetup* printer_ = nullptr;
};

TEST_F(PrintoutMenuTest, TheMenuItemsAreEnabledAndOpenTheirWindows) {
    Open();
    const ui::MainMenus& m = W().Menus();
    EXPECT_TRUE(m.PrintCalendar->isEnabled());
    EXPECT_TRUE(m.AtAGlance->isEnabled());
    EXPECT_TRUE(m.ShowList->isEnabled());

    m.PrintCalendar->trigger();
    ASSERT_NE(companions_->PrintPreview(), nullptr);
    EXPECT_TRUE(companions_->PrintPreview()->isVisible());
    EXPECT_TRUE(W().isEnabled());
    EXPECT_EQ(companions_->PrintPreview()->Page().title, "Feb   2024");
    ASSERT_TRUE(companions_->PrintPreview()->Command2_Click());
    EXPECT_EQ(uitest::ReadPdf(printer_->Printed()).pages, 1);
    companions_->PrintPreview()->Command1()->click();

    m.AtAGlance->trigger();
    ASSERT_NE(companions_->LunarEvents(), nullptr);
    EXPECT_TRUE(companions_->LunarEvents()->isVisible());
    EXPECT_FALSE(W().isEnabled());
    companions_->LunarEvents()->Cmd(0)->click();
    EXPECT_TRUE(W().isEnabled());

    QSignalSpy refreshes(&W(), &ui::FrmCalendar::MonthShown);
    m.ShowList->trigger();
    ASSERT_NE(companions_->MonthTable(), nullptr);
    EXPECT_TRUE(companions_->MonthTable()->isVisible());
    EXPECT_FALSE(W().isEnabled());
    // Building the table left the 29th's figures; closing puts the
    // selected day's back.
    companions_->MonthTable()->close();
    EXPECT_TRUE(W().isEnabled());
    EXPECT_EQ(refreshes.count(), 1);
    EXPECT_EQ(Sel().SelCell, 14 + state_.month.FirstCell - 1);
    EXPECT_EQ(W().Label(ui::MainLabel::Sunrise)->text().toStdString(), state_.engine.SunriseText);
}

}  // namespace
