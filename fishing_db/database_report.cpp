/*
 * Formats rows of a year database as fixed-width text lines and lays the finished text out in
 * pages. ReportRowOf takes the fields from a query record and ReportLine makes one line of them.
 * PaginateReport later works from the joined text alone and finds the lines again by their
 * kLineBreak, so that ending has to stay the same on both sides.
 */
#include "fishing_db/database_report.h"

#include "astronomy/clock_text.h"
#include "core/text_forms.h"
#include "fishing_db/year_database.h"

namespace fishing_db {

namespace {

QString Blanks(int n) {
    return QString(n, QLatin1Char(' '));
}

// A missing value gives an empty text without padding, which makes the line shorter by width
// characters.
QString Digits(const QVariant& v, int width) {
    if (v.isNull() || !v.isValid()) return QString();
    return QStringLiteral("%1").arg(v.toLongLong(), width, 10, QLatin1Char('0'));
}

// Eight characters, as wide as a time such as "01:15 PM".
const QString kNoTime = QStringLiteral("00000000");

bool IsEmpty(const QVariant& v) {
    return !v.isValid() || v.isNull() || v.toString().isEmpty();
}

QString MajorText(const QVariant& v) {
    if (IsEmpty(v)) return kNoTime;
    const QTime t = StoredTime(v);
    // A stored value that does not read as a time is shown as it stands.
    return t.isValid() ? TwelveHourText(t) : v.toString();
}

QString MinorText(const astro::LocationState& loc, const QVariant& v) {
    // Just values below 0 mean no minor; 0 itself is printed as a time of day.
    if (IsEmpty(v) || v.toDouble() < 0) return kNoTime;
    return core::QtTimeText(loc, astro::TimeMode::kTimeOfDay, v.toDouble());
}

}  // namespace

QString TwelveHourText(const QTime& t) {
    // Hours 0 and 12 both show as 12: 00:05 gives "12:05 AM", 13:15 gives "01:15 PM".
    const int h = t.hour() % 12 == 0 ? 12 : t.hour() % 12;
    return QStringLiteral("%1:%2 %3")
        .arg(h, 2, 10, QLatin1Char('0'))
        .arg(t.minute(), 2, 10, QLatin1Char('0'))
        .arg(t.hour() < 12 ? QLatin1String("AM") : QLatin1String("PM"));
}

ReportRow ReportRowOf(const QSqlRecord& r) {
    // The order must match the fields of ReportRow. They are all QVariants, so a swapped pair
    // would still compile and print under the wrong heading.
    return {r.value(QStringLiteral("JulianDate")),   r.value(QStringLiteral("Major1")),
            r.value(QStringLiteral("Major2")),       r.value(QStringLiteral("Minor1")),
            r.value(QStringLiteral("Minor2")),       r.value(QStringLiteral("GraphicType")),
            r.value(QStringLiteral("IllumPercent")), r.value(QStringLiteral("MoonAge"))};
}

QString ReportLine(const astro::LocationState& loc, int number, const ReportRow& row) {
    QString line = QStringLiteral("%1").arg(number, 3, 10, QLatin1Char('0')) + Blanks(2);
    const QDate date = StoredDate(row.JulianDate);
    line +=
        (date.isValid() ? date.toString(QStringLiteral("MM/dd/yyyy")) : row.JulianDate.toString()) +
        Blanks(2);
    // An empty Major1 is followed by two blanks instead of three, so the rest of that line stands
    // one column further left.
    line += MajorText(row.Major1) + Blanks(IsEmpty(row.Major1) ? 2 : 3);
    line += MajorText(row.Major2) + Blanks(2);
    line += MinorText(loc, row.Minor1) + Blanks(2);
    line += MinorText(loc, row.Minor2) + Blanks(6);
    line += Digits(row.GraphicType, 1) + Blanks(5);
    line += Digits(row.IllumPercent, 3) + Blanks(2);
    line += Digits(row.MoonAge, 2) + Blanks(4);
    return line + QLatin1String(kLineBreak);
}

QString ReportRule() {
    return QString(kReportRuleLength, QLatin1Char('-'));
}

QString PageTitleLine(int page) {
    return QStringLiteral("%1 - Page # %2").arg(QLatin1String(kReportTitle)).arg(page);
}

QString WithClosingRule(const QString& text) {
    return text + ReportRule() + QLatin1String(kLineBreak);
}

QStringList TextLines(const QString& text) {
    // An empty text splits into one empty string, which is removed below, so it yields no lines.
    // Empty lines inside the text are kept.
    QStringList lines = text.split(QLatin1String(kLineBreak));
    // The break that ends the last line starts no line of its own.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

std::vector<ReportPage> PaginateReport(const QString& text) {
    std::vector<ReportPage> pages;
    const auto startPage = [&pages](int number) {
        ReportPage page;
        page.number = number;
        // Ten lines, the number kPageHeaderLines states; change both together.
        page.lines << QString() << QString() << QString() << QString() << PageTitleLine(number)
                   << QString() << QLatin1String(kReportHeader) << QString() << ReportRule()
                   << QString();
        pages.push_back(std::move(page));
    };
    // The first page exists before the loop, so pages.back() is valid and an empty text still
    // gives one page with its header.
    startPage(1);
    int counter = kFirstLineCount;
    for (const QString& line : TextLines(text)) {
        pages.back().lines << line;
        // Counting from 3, the 58th line brings the counter to 61 and starts the next page at
        // once, so a text of exactly 58 lines ends with a page that holds just the header.
        if (++counter > kLastLineCount) {
            startPage(pages.back().number + 1);
            counter = kFirstLineCount;
        }
    }
    return pages;
}

}  // namespace fishing_db
