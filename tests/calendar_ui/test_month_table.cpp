// The month table's text: the cells and rows as the figures of a day give
// them (a day without a Moon transit, a minor after midnight), the rows of
// real months against the reference tables, the clipboard text and the
// printout's lines.
#include <gtest/gtest.h>

#include <QFile>
#include <QTextStream>
#include <cmath>

#include "calendar_ui/month_table.h"
#include "calendar_ui/printout_support.h"

namespace {

using ui::MonthTableRow;

// Nine characters: a blank, five for the text and three blanks. A cell with a time takes only
// eight, "06:12 A" and one blank, so a row grows by one character for each placeholder in it, and
// Cells has to step by two different widths.
constexpr char kPlaceholder[] = " XX:XX   ";

// The figures of one day as the Sun's and the Moon's routines leave them.
astro::EngineState Figures(double sunrise, double sunset, double rise, double set, double transit,
                           int16_t transitFlag, const char* major2, const char* minor1,
                           const char* minor2) {
    // There is no argument for a first major: the rows below show the Moon's transit in that
    // column, so Major1Text keeps its default here.
    astro::EngineState e;
    e.SunTimes[0][1] = sunrise;
    e.SunTimes[0][3] = sunset;
    e.MoonEvents.Rise = rise;
    e.MoonEvents.Set = set;
    e.MoonEvents.Transit = transit;
    e.MoonEvents.TransitFlag = transitFlag;
    e.Major2Text = major2;
    e.Minor1Text = minor1;
    e.Minor2Text = minor2;
    return e;
}

// The figures with one rise or set flagged as not on the day; the time the
// figures keep for it stays, as the engine leaves one.
enum class Event { Sunrise, Sunset, Moonrise, Moonset };
// Takes the figures by value and returns the changed copy, so calls can be nested to flag several
// events, as the polar night case does.
astro::EngineState NotOnTheDay(astro::EngineState e, Event event) {
    constexpr int16_t kNotOnTheDayFlag = 2;
    switch (event) {
        case Event::Sunrise:
            e.SunTimesInDay[0][1] = kNotOnTheDayFlag;
            break;
        case Event::Sunset:
            e.SunTimesInDay[0][3] = kNotOnTheDayFlag;
            break;
        case Event::Moonrise:
            e.MoonEvents.RiseFlag = kNotOnTheDayFlag;
            break;
        case Event::Moonset:
            e.MoonEvents.SetFlag = kNotOnTheDayFlag;
            break;
    }
    return e;
}

// A leading star alone does not make a placeholder: a text of nothing but stars becomes one
// whatever its length, while a time between stars keeps them and gets the usual blank after it.
TEST(MonthTable, CellsArePlaceholdersOnlyForStarredTexts) {
    EXPECT_EQ(ui::PRNTrue("06:12 A"), "06:12 A ");
    EXPECT_EQ(ui::PRNTrue("****"), kPlaceholder);
    EXPECT_EQ(ui::PRNTrue("*******"), kPlaceholder);
    EXPECT_EQ(ui::PRNTrue("*06:12 A*"), "*06:12 A* ");
}

TEST(MonthTable, RowsAreTheDayAndEightCells) {
    const astro::LocationState loc;  // the 12-hour clock
    struct Case {
        const char* name;
        int day;
        astro::EngineState figures;
        const char* row;
    };
    // The cells run sunrise, sunset, moonrise, moonset, transit, second major, first and second
    // minor. Times come in as hours and are shown on the 12-hour clock: 17.75 gives "05:45 P", 0.5
    // gives "12:30 A" and 12.0 gives "12:00 P". The last three come in as texts and lose their M,
    // "04:35 AM" becoming "04:35 A". In the flagged cases the stored time is a plausible one, such
    // as 23.84 for the moonset, so a row that ignored the flag would show 11:50 P and fail.
    const Case kCases[] = {
        {"an ordinary day", 7,
         Figures(6.25, 17.75, 22.5, 11.25, 17.0, 0, "04:35 AM", "10:48 AM", "11:05 PM"),
         "07  06:15 A 05:45 P 10:30 P 11:15 A 05:00 P 04:35 A 10:48 A 11:05 P \r\n"},
        {"no Moon transit: the placeholder as the first major", 13,
         Figures(7.5, 16.5, 16.25, 7.5, 23.9, 2, "12:05 PM", "06:17 AM", "06:31 PM"),
         "13  07:30 A 04:30 P 04:15 P 07:30 A  XX:XX   12:05 P 06:17 A 06:31 P \r\n"},
        {"a minor after midnight", 23,
         Figures(0.5, 12.0, 12.5, 0.25, 18.75, 0, "06:22 AM", "12:31 AM", "*******"),
         "23  12:30 A 12:00 P 12:30 P 12:15 A 06:45 P 06:22 A 12:31 A  XX:XX   \r\n"},
        {"no moonset on the day: the neighbour's time is not shown", 15,
         NotOnTheDay(Figures(7.25, 16.9, 11.2, 23.84, 17.6, 0, "05:12 AM", "11:22 AM", "11:41 PM"),
                     Event::Moonset),
         "15  07:15 A 04:54 P 11:12 A  XX:XX   05:36 P 05:12 A 11:22 A 11:41 P \r\n"},
        {"no moonrise on the day", 28,
         NotOnTheDay(Figures(7.1, 17.2, 23.55, 10.4, 5.1, 0, "05:25 PM", "11:03 PM", "*******"),
                     Event::Moonrise),
         "28  07:06 A 05:12 P  XX:XX   10:24 A 05:06 A 05:25 P 11:03 P  XX:XX   \r\n"},
        {"polar night: neither sunrise nor sunset", 21,
         NotOnTheDay(NotOnTheDay(Figures(11.53, 11.53, 9.5, 15.75, 12.6, 0, "01:02 AM", "06:50 AM",
                                         "07:11 PM"),
                                 Event::Sunrise),
                     Event::Sunset),
         "21   XX:XX    XX:XX   09:30 A 03:45 P 12:36 P 01:02 A 06:50 A 07:11 P \r\n"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MonthTableRow(c.day, c.figures, loc), c.row);
    }
}

// The cells of a row, placeholders as "XX:XX".
QStringList Cells(const QString& row) {
    // The day is two digits followed by two blanks, so the first cell starts at position 4. In "21
    // XX:XX" the third blank already belongs to the placeholder.
    QStringList cells{row.left(2)};
    QString rest = row.mid(4);
    while (!rest.isEmpty() && rest != "\r\n") {
        // The placeholder has to be tested first: cutting it as a time would take eight of its
        // nine characters and shift every later cell by one.
        if (rest.startsWith(kPlaceholder)) {
            cells << QStringLiteral("XX:XX");
            rest = rest.mid(9);
        } else {
            cells << rest.left(7);
            rest = rest.mid(8);
        }
    }
    return cells;
}

double HoursOf(const QString& shortTime) {
    // The remainder by 12 turns hour 12 into 0 before the afternoon's 12 is added: "12:30 A" gives
    // 0.5, "12:00 P" gives 12 and "05:45 P" gives 17.75.
    const int h = shortTime.left(2).toInt() % 12, m = shortTime.mid(3, 2).toInt();
    return h + (shortTime.endsWith(u'P') ? 12 : 0) + m / 60.0;
}

// Minutes from a to b around the clock, -720..720.
double MinutesApart(double a, double b) {
    // Keeps times on either side of midnight close: from 23.95 to 0.05 the plain difference is
    // -1434 minutes, and the remainder by 1440 makes it 6.
    return std::remainder((b - a) * 60, 1440);
}

TEST(MonthTable, RowsOfAMonthMatchTheReferenceTimes) {
    // New York, January 2025, local standard time: the reference's Sun and
    // Moon events day by day. The Moon has no transit on the 13th.
    QFile file(QStringLiteral(TARNWICK_TEST_DATA "/reference/daily.csv"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QTextStream in(&file);
    const QStringList header = in.readLine().split(u',');
    // Finds a column by its heading, so the order of the columns in the file does not matter.
    const auto col = [&](const char* name) { return header.indexOf(QLatin1String(name)); };
    std::map<int, QStringList> reference;
    while (!in.atEnd()) {
        const QStringList f = in.readLine().split(u',');
        if (f[0] == "new_york" && f[col("date")].startsWith("2025-01-"))
            reference[f[col("date")].mid(8).toInt()] = f;
    }
    // With all 31 days present, reference[d] below finds a row each time; on a missing key the map
    // would insert an empty list, and reading a column from that would go out of range.
    ASSERT_EQ(reference.size(), 31u);

    core::CalendarState s;
    uitest::SetUpState(s, uitest::kNewYork, 2025, 1);
    const QString table = ui::BuildMonthTable(s);
    const QStringList rows = table.split("\r\n");
    // Each of the 31 rows ends in CR LF, so the split leaves one empty string after the last.
    ASSERT_EQ(rows.size(), 32);
    EXPECT_EQ(rows.back(), "");
    double worst = 0;
    for (int d = 1; d <= 31; ++d) {
        SCOPED_TRACE(d);
        const QStringList cells = Cells(rows[d - 1] + "\r\n");
        ASSERT_EQ(cells.size(), 9);
        EXPECT_EQ(cells[0], QStringLiteral("%1").arg(d, 2, 10, QLatin1Char('0')));
        const QStringList& ref = reference[d];
        // The numbers are positions in the result of Cells, where 0 is the day. Cell 5 is the
        // first major, which is the Moon's transit.
        const std::pair<int, const char*> kColumns[] = {{1, "sunrise_h"},
                                                        {2, "sunset_h"},
                                                        {3, "moonrise_h"},
                                                        {4, "moonset_h"},
                                                        {5, "moon_transit_h"}};
        for (const auto& [cell, name] : kColumns) {
            const QString want = ref[col(name)];
            // No rise, set or transit that day: the placeholder, never
            // another day's time.
            if (want.isEmpty()) {
                EXPECT_EQ(cells[cell], "XX:XX") << name;
                continue;
            }
            // Stops the test here, since HoursOf would read "XX:XX" as hour 0 and report a
            // misleading difference.
            ASSERT_NE(cells[cell], "XX:XX") << name;
            // Minutes are cut, not rounded: the cell is up to a minute early.
            const double apart = MinutesApart(want.toDouble(), HoursOf(cells[cell]) + 0.5 / 60);
            worst = std::max(worst, std::fabs(apart));
            EXPECT_LE(std::fabs(apart), 2.5) << name << " " << cells[cell].toStdString();
        }
    }
    // Rows count from 0, so the 13th is rows[12].
    EXPECT_TRUE(rows[12].contains(QStringLiteral(" XX:XX   "))) << "no transit on the 13th";
    EXPECT_TRUE(rows[5].contains(QStringLiteral(" XX:XX   "))) << "no moonset on the 6th";
    EXPECT_TRUE(rows[19].contains(QStringLiteral(" XX:XX   "))) << "no moonrise on the 20th";
    std::cout << "worst difference from the reference: " << worst << " min\n";
    // The shared figures are the month's last day's.
    EXPECT_EQ(ui::ShortTime(s.location, s.engine.SunTimes[0][1]), Cells(rows[30] + "\r\n")[1]);
}

TEST(MonthTable, HasARowForEveryDayOfTheMonth) {
    struct Case {
        const char* name;
        int year, month, rows;
    };
    // The four cases cover every length a month can have, 28 to 31 days.
    const Case kCases[] = {
        {"February of a leap year", 2024, 2, 29},
        {"February of a common year", 2023, 2, 28},
        {"April", 2024, 4, 30},
        {"December", 2024, 12, 31},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        core::CalendarState s;
        uitest::SetUpState(s, uitest::kAlexandria, c.year, c.month);
        const QStringList rows = ui::BuildMonthTable(s).split("\r\n");
        EXPECT_EQ(rows.size(), c.rows + 1);
        EXPECT_TRUE(rows[0].startsWith("01  "));
        EXPECT_TRUE(rows[c.rows - 1].startsWith(QString::number(c.rows) + "  "));
    }
}

TEST(MonthTable, ClipboardTextIsTitleHeadingsAndRowsWithCrLf) {
    const QString rows = "01  06:15 A 05:45 P\r\n02  06:16 A 05:46 P\r\n";
    EXPECT_EQ(ui::MonthTableClipboardText(2, 2024, rows),
              "Feb  2024\r\n"
              "\r\n"
              "                 Sun                  Moon \r\n"
              "Day   Rise       Set         Rise       Set              Majors                 "
              "Minors\r\n"
              "01  06:15 A 05:45 P\r\n"
              "02  06:16 A 05:46 P\r\n");
}

TEST(MonthTable, PrintoutLinesLeaveTheEmptyLinesBetweenThem) {
    const QString rows = "01  06:15 A\r\n02  06:16 A\r\n";
    // The lines carry no CR LF, and the one ending the last row adds no empty line after it.
    const QStringList want{
        "", "Dec  1999",   "",           "", ui::kTableHeaders[2], "", ui::kTableHeaders[3],
        "", "01  06:15 A", "02  06:16 A"};
    EXPECT_EQ(ui::MonthTablePrintLines(12, 1999, rows), want);
}

TEST(MonthTable, HeadingsHoldTheirRunsOfBlanks) {
    // The lengths count leading and trailing blanks too. The headings line up with the cells by
    // blanks alone, so one lost blank would move everything after it.
    const size_t kLengths[] = {37, 70, 43, 86};
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(std::strlen(ui::kTableHeaders[i]), kLengths[i]) << i;
    EXPECT_EQ(QString(ui::kTableHeaders[3]).indexOf("Majors"), 57);
    EXPECT_EQ(QString(ui::kTableHeaders[1]).indexOf("Minors"), 64);
}

TEST(MonthTable, CaptionNamesTheLocationInUse) {
    core::CalendarState s;
    uitest::SetUpState(s, uitest::kNewYork, 2025, 1);
    EXPECT_EQ(ui::MonthTableCaption(s), "Monthly Data for New York, NY");
}

}  // namespace
