// The database report: its fixed-width lines, the page header and the page
// breaks of the printout.
#include <gtest/gtest.h>

#include "fishing_db/database_report.h"

namespace {

using namespace fishing_db;

// The two majors are 24-hour clock texts and the two minors are decimal hours, so 7.5 is printed
// as 07:30 AM and 19.25 as 07:15 PM. The last two numbers, 7 and 4, come out padded to 007 and 04.
ReportRow FullRow() {
    return {"2003-01-06", "13:15", "01:40", 7.5, 19.25, 3, 7, 4};
}

TEST(ReportLines, Table) {
    astro::LocationState loc;  // 12-hour clock, as after applying a location
    struct Case {
        const char* name;
        int number;
        ReportRow row;
        const char* want;
    };
    ReportRow noMajor1 = FullRow();
    // An invalid QVariant stands for a time the row doesn't have. The column is then filled with
    // eight zeros, so the columns after it keep their places.
    noMajor1.Major1 = QVariant();
    ReportRow noMinors = FullRow();
    // A minor of -1.0 means no such time and prints as eight zeros. It differs from 0.0, which is
    // midnight in the row below.
    noMinors.Minor1 = -1.0;
    noMinors.Minor2 = -1.0;
    // These are edge values: 23.99 hours is 23 hours and 59.4 minutes and must stay at 11:59 PM,
    // and 100 fills its three-digit column without padding.
    ReportRow midnight = {"2003-12-31", "00:05", "12:30", 0.0, 23.99, 4, 100, 29};
    const Case kCases[] = {
        {"full row", 1, FullRow(),
         "001  01/06/2003  01:15 PM   01:40 AM  07:30 AM  07:15 PM      3     007  04    \r\n"},
        {"empty Major1", 7, noMajor1,
         "007  01/06/2003  00000000  01:40 AM  07:30 AM  07:15 PM      3     007  04    \r\n"},
        {"minors -1", 100, noMinors,
         "100  01/06/2003  01:15 PM   01:40 AM  00000000  00000000      3     007  04    \r\n"},
        {"midnight and noon", 366, midnight,
         "366  12/31/2003  12:05 AM   12:30 PM  12:00 AM  11:59 PM      4     100  29    \r\n"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReportLine(loc, c.number, c.row), c.want);
    }
    // 79 printed columns plus the carriage return and line feed.
    EXPECT_EQ(ReportLine(loc, 1, FullRow()).size(), 79 + 2);
}

TEST(ReportLines, HeaderColumnsMatchTheLine) {
    const QString header = kReportHeader;
    ASSERT_EQ(header.size(), 79);
    const QString line = ReportLine(astro::LocationState{}, 1, FullRow());
    // Each heading starts where its column starts in a full line.
    EXPECT_EQ(header.indexOf("Date"), 6);
    EXPECT_EQ(line.mid(5, 10), "01/06/2003");
    EXPECT_EQ(header.indexOf("G"), 62);
    EXPECT_EQ(line.mid(62, 1), "3");
    EXPECT_EQ(header.indexOf("Age"), 73);
    EXPECT_EQ(line.mid(73, 2), "04");
    // The rule is three characters shorter than the 79 columns of a line.
    EXPECT_EQ(ReportRule(), QString(76, '-'));
    EXPECT_EQ(PageTitleLine(2), "Tarnwick DataBase Report - Page # 2");
}

// Lines are numbered from 1 and each ends in its own line break; n = 0 gives an empty text.
QString Rows(int n) {
    QString text;
    for (int i = 1; i <= n; ++i)
        text += ReportLine(astro::LocationState{}, i, FullRow());
    return text;
}

TEST(ReportPages, HeaderOfEachPage) {
    const std::vector<ReportPage> pages = PaginateReport(WithClosingRule(Rows(2)));
    ASSERT_EQ(pages.size(), 1u);
    // The list has ten entries, so the comparison also fixes kPageHeaderLines at ten, with the
    // title at index 4.
    const QStringList want = {"", "",           "", "", PageTitleLine(1), "", kReportHeader,
                              "", ReportRule(), ""};
    EXPECT_EQ(pages[0].lines.mid(0, kPageHeaderLines), want);
    // Two rows and the closing rule follow the header.
    EXPECT_EQ(pages[0].lines.size(), kPageHeaderLines + 3);
    EXPECT_EQ(pages[0].lines.last(), ReportRule());
}

TEST(ReportPages, BreaksAroundTheFiftyEighthLine) {
    struct Case {
        const char* name;
        int rows;
        std::vector<int> textLinesPerPage;  // lines of the text (rows and rule) per page
    };
    const Case kCases[] = {
        {"57 rows: the rule ends page 1, page 2 holds its header", 57, {58, 0}},
        {"58 rows: the rule goes to page 2", 58, {58, 1}},
        {"116 rows: three pages", 116, {58, 58, 1}},
        {"no rows", 0, {1}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const std::vector<ReportPage> pages = PaginateReport(WithClosingRule(Rows(c.rows)));
        // The sizes must agree before the loop, which indexes both lists with p.
        ASSERT_EQ(pages.size(), c.textLinesPerPage.size());
        for (size_t p = 0; p < pages.size(); ++p) {
            EXPECT_EQ(pages[p].number, static_cast<int>(p) + 1);
            EXPECT_EQ(pages[p].lines[4], PageTitleLine(static_cast<int>(p) + 1));
            EXPECT_EQ(pages[p].lines.size() - kPageHeaderLines, c.textLinesPerPage[p]);
        }
    }
}

TEST(ReportPages, LastLineWithoutLineBreakIsPrinted) {
    const QString text = Rows(2) + "last words";
    const std::vector<ReportPage> pages = PaginateReport(text);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].lines.last(), "last words");
    // The line break that ends the text doesn't add an empty third line.
    EXPECT_EQ(TextLines(Rows(2)).size(), 2);
    // A second print shows two rules at the end.
    const QStringList twice = TextLines(WithClosingRule(WithClosingRule(Rows(1))));
    // The parentheses keep the commas inside the braces from splitting the macro's arguments.
    EXPECT_EQ(twice, (QStringList{TextLines(Rows(1))[0], ReportRule(), ReportRule()}));
}

}  // namespace
