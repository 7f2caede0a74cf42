#include "fishing_db/report_window.h"

#include <QAction>
#include <QDir>
#include <QFontMetricsF>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>

#include "calendar_ui/platform/busy_pointer.h"
#include "calendar_ui/platform/fonts.h"
#include "calendar_ui/platform/twips.h"
#include "fishing_db/record_set.h"

namespace fishing_db {

namespace {

constexpr int kClientWidthTwips = 8610;
constexpr int kClientHeightTwips = 5520;
constexpr int kBelowRecordWindowTwips = 350;
constexpr double kPrintPoints = 10;

struct Heading {
    const char* caption;
    const char* tip;
    int column;      // the first column of its piece in a full report line, from 1
    int widthTwips;  // at most; less where the next heading begins
};
// The column headings above the text, each over its column.
constexpr Heading kHeadings[] = {
    {"Item #", "", 1, 375},
    {"Date", "", 6, 495},
    {"Major      1   ", "", 18, 615},
    {"Major      2   ", "", 29, 615},
    {"Minor      1   ", "", 39, 615},
    {"Minor      2   ", "", 49, 615},
    {" Rating", "(2=good; 1=fair)", 63, 735},
    {"Moon     %   ", "Illumination Percent", 69, 615},
    {"Moon    Age   ", "", 74, 615},
};
constexpr int kHeadingHeightTwips = 375;
constexpr int kLineColumns = 79;  // a full report line
constexpr int kHeadingGap = 2;    // pixels between a heading and the next

// A full page: the page header and 58 lines of the text.
constexpr int kLinesPerPage = kPageHeaderLines + kLastLineCount - kFirstLineCount + 1;

}  // namespace

QString ReportPdfPath() {
    // Where the other printouts offer their PDF files: the user's documents.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
    return QDir(folder).filePath(QLatin1String(kReportTitle) + QStringLiteral(".pdf"));
}

bool PrintReportPages(QPrinter& printer, const std::vector<ReportPage>& pages) {
    QPainter p;
    if (!p.begin(&printer)) return false;
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setStyleHint(QFont::Monospace);
    font.setPointSizeF(kPrintPoints);
    font.setBold(true);
    p.setFont(font);
    const QFontMetricsF metrics(font, &printer);
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    // The report's page of 68 lines is longer than some papers take at the
    // font's own spacing: the lines then close up to fit.
    const double lineHeight = std::min(metrics.lineSpacing(), page.height() / kLinesPerPage);
    for (size_t i = 0; i < pages.size(); ++i) {
        if (i > 0 && !printer.newPage()) {
            p.end();
            return false;
        }
        double y = metrics.ascent();
        for (const QString& line : pages[i].lines) {
            p.drawText(QPointF(0, y), line);
            y += lineHeight;
        }
    }
    return p.end();
}

frmReport::frmReport(core::CalendarState& state, ui::MainWindowLink& link,
                     const QString& recordSource, const ReportProgress& progress,
                     const QRect& recordWindow)
    : QDialog(nullptr), state_(state), link_(link) {
    setWindowTitle(QStringLiteral("Tarnwick Database"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* menus = new QMenuBar(this);
    outer->setMenuBar(menus);
    mnuExit_ = menus->addAction(QStringLiteral("Exit"));
    mnuPrint_ = menus->addAction(QStringLiteral("Print"));
    connect(mnuExit_, &QAction::triggered, this, &frmReport::mnuExit_Click);
    connect(mnuPrint_, &QAction::triggered, this, &frmReport::mnuPrint_Click);

    auto* client = new QWidget(this);
    client->setFixedSize(ui::TwipsToPixels(kClientWidthTwips),
                         ui::TwipsToPixels(kClientHeightTwips));
    outer->addWidget(client);
    r1_ = new QPlainTextEdit(client);
    r1_->setReadOnly(true);
    r1_->setLineWrapMode(QPlainTextEdit::NoWrap);
    r1_->setFont(ui::UiFont(ui::FontFace::Mono, 8, ui::FontWeight::Regular));
    r1_->setGeometry(ui::TwipsRect(120, 480, 8400, 4935));
    PlaceHeadings(client);

    move(recordWindow.left(), recordWindow.top() + ui::TwipsToPixels(kBelowRecordWindowTwips));

    // The text, built once: one line per row in the record source's order.
    RecordSet data1(QStringLiteral("frmReport Data1 %1").arg(reinterpret_cast<quintptr>(this)));
    data1.SetDatabaseName(state_.db.DbPath);
    data1.SetRecordSource(recordSource);
    {
        ui::BusyPointer busy;
        // A failing read shows an empty report: building the text has no
        // message of its own.
        (void)data1.Refresh();
        const int n = data1.RecordCount();
        if (progress) progress(0, n);
        data1.MoveFirst();
        for (int i = 1; i <= n; ++i) {
            text_ += ReportLine(state_.location, i, ReportRowOf(*data1.Current()));
            data1.MoveNext();
            if (progress) progress(i, n);
        }
    }
    data1.Close();
    ShowText();
}

void frmReport::PlaceHeadings(QWidget* client) {
    // The text's columns in the face the box shows it in: its first column
    // stands inside the box's frame and its document margin, and every
    // character of the fixed-width face is as wide as the next.
    r1_->ensurePolished();
    const QFontMetricsF metrics(r1_->font());
    const double advance = metrics.horizontalAdvance(QLatin1Char('0'));
    const double first = r1_->x() + r1_->contentsRect().left() + r1_->document()->documentMargin();
    auto columnX = [&](int column) { return qRound(first + (column - 1) * advance); };
    const int height = ui::TwipsToPixels(kHeadingHeightTwips);
    for (size_t i = 0; i < std::size(kHeadings); ++i) {
        const Heading& h = kHeadings[i];
        const int left = columnX(h.column);
        const int next = i + 1 < std::size(kHeadings)
                             ? columnX(kHeadings[i + 1].column) - kHeadingGap
                             : columnX(kLineColumns + 1);
        auto* label = new QLabel(QLatin1String(h.caption), client);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setFont(ui::UiFont(ui::FontFace::SansCondensed, 7, ui::FontWeight::Regular));
        if (*h.tip) label->setToolTip(QLatin1String(h.tip));
        label->setGeometry(left, 0, std::min(ui::TwipsToPixels(h.widthTwips), next - left), height);
    }
}

void frmReport::ShowText() {
    QString shown = text_;
    shown.replace(QLatin1String(kLineBreak), QLatin1String("\n"));
    if (shown.endsWith('\n')) shown.chop(1);
    r1_->setPlainText(shown);
}

void frmReport::mnuPrint_Click() {
    text_ = WithClosingRule(text_);
    ShowText();
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QLatin1String(kReportTitle));
    // Without an installed printer the set-up offers only a PDF file, which
    // starts with the report's name, so that accepting it gives the PDF.
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(ReportPdfPath());
    }
    if (!link_.PrintDialog().ShowPrinter(printer)) return;
    // A printer that fails ends the printout without a message.
    (void)PrintReportPages(printer, PaginateReport(text_));
}

void frmReport::mnuExit_Click() {
    close();
}

}  // namespace fishing_db
