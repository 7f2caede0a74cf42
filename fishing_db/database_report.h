#pragma once
// The database report: the record window's current rows as fixed-width text
// lines, one per day, and that text laid out in printed pages, each with the
// report's page header.

#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>
#include <vector>

#include "astronomy/engine_state.h"

namespace fishing_db {

inline constexpr const char* kReportTitle = "Tarnwick DataBase Report";
// The column header over the report lines, 79 characters, each heading
// starting in its column.
inline constexpr const char* kReportHeader =
    "#     Date         Ma1        Ma2       Mi1       Mi2         G     %    Age   ";
inline constexpr int kReportRuleLength = 76;
// The text's lines end in CR LF, as they are kept and printed.
inline constexpr const char* kLineBreak = "\r\n";

// The fields of one row that the report shows.
struct ReportRow {
    QVariant JulianDate;
    QVariant Major1;
    QVariant Major2;
    QVariant Minor1;
    QVariant Minor2;
    QVariant GraphicType;
    QVariant IllumPercent;
    QVariant MoonAge;
};
ReportRow ReportRowOf(const QSqlRecord& record);

// A stored time of day on the 12-hour clock with two-digit hours: "01:15 PM".
QString TwelveHourText(const QTime& t);

// The line of row number `number` (from 1), with its CR LF: 79 characters
// before it when every value is there. An empty major shows "00000000", so
// does a minor below 0 (none that day); the minors are written by TimeText.
QString ReportLine(const astro::LocationState& loc, int number, const ReportRow& row);

// 76 hyphens.
QString ReportRule();
// "Tarnwick DataBase Report - Page # 2".
QString PageTitleLine(int page);

// What printing adds to the window's text before it prints: the closing rule
// and its CR LF. Each print adds another.
QString WithClosingRule(const QString& text);

// The lines of the text, split at CR LF; a last line without its CR LF is a
// line too.
QStringList TextLines(const QString& text);

// One printed page: its number and its lines top to bottom, the page header
// first (four empty lines, the title line, an empty line, the column header,
// an empty line, the rule, an empty line).
struct ReportPage {
    int number = 1;
    QStringList lines;
};
inline constexpr int kPageHeaderLines = 10;
// The page's line counter starts here and a new page begins once it passes
// kLastLineCount, so a page holds 58 lines of the text.
inline constexpr int kFirstLineCount = 3;
inline constexpr int kLastLineCount = 60;

std::vector<ReportPage> PaginateReport(const QString& text);

}  // namespace fishing_db
