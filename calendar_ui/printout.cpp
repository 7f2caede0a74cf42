#include "calendar_ui/printout.h"

#include <QDir>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <algorithm>
#include <cmath>

#include "calendar_ui/platform/twips.h"

namespace ui {

namespace {

// Screen pixels to the inch, the unit a page is laid out in.
constexpr double kScreenDpi = 96.0;
constexpr int kMostPictureDetail = 4;

double WidestLine(const QStringList& lines, const QFont& font) {
    const QFontMetricsF fm(font);
    double widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, fm.horizontalAdvance(line));
    return widest;
}

}  // namespace

double FitScale(QSizeF content, QSizeF room) {
    double f = 1.0;
    if (content.width() > room.width() && content.width() > 0)
        f = std::min(f, room.width() / content.width());
    if (content.height() > room.height() && content.height() > 0)
        f = std::min(f, room.height() / content.height());
    return f;
}

bool PrintPage(PrinterSetupSeam& setup, const QString& docName, const PageSizer& sizer,
               const PagePainter& paint) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(docName);
    // Without an installed printer the set-up offers only a PDF file; it
    // starts with one named after the document among the user's documents,
    // so that accepting it at once gives the PDF.
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
        printer.setOutputFileName(QDir(folder).filePath(docName + QStringLiteral(".pdf")));
    }
    if (!setup.ShowPrinter(printer)) return false;
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    // The printer's metrics are those of its printable area, in its pixels.
    const double perPixel = printer.resolution() / kScreenDpi;
    const QSizeF room(printer.width() / perPixel, printer.height() / perPixel);
    const double fit = FitScale(sizer(room), room);
    painter.scale(perPixel * fit, perPixel * fit);
    // A picture keeps every pixel it was drawn with; no lossy compression.
    painter.setRenderHint(QPainter::LosslessImageRendering, true);
    paint(painter, perPixel * fit);
    return painter.end();
}

int PictureDetail(double devicePixels, double printScale) {
    const int fine = static_cast<int>(std::ceil(devicePixels * printScale - 1e-9));
    return std::clamp(fine, 1, kMostPictureDetail);
}

QSizeF TextLinesSize(const QStringList& lines, const QFont& font) {
    const QFontMetricsF fm(font);
    return {WidestLine(lines, font), fm.height() * static_cast<double>(lines.size())};
}

void PaintTextLines(QPainter& painter, const QStringList& lines, const QFont& font,
                    QPointF topLeft) {
    const QFontMetricsF fm(font);
    painter.save();
    painter.setFont(font);
    painter.setPen(Qt::black);
    double y = topLeft.y();
    for (const QString& line : lines) {
        painter.drawText(QPointF(topLeft.x(), y + fm.ascent()), line);
        y += fm.height();
    }
    painter.restore();
}

QPointF PagePoint(double xTwips, double yTwips, int detail) {
    return QPointF(std::nearbyint(TwipsToPixelsF(xTwips) * detail),
                   std::nearbyint(TwipsToPixelsF(yTwips) * detail));
}

QFont DetailFont(FontFace face, double points, FontWeight weight, int detail) {
    QFont f = UiFont(face, points, weight);
    f.setPixelSize(f.pixelSize() * detail);
    return f;
}

QImage AtDetail(const QImage& picture, int detail) {
    if (detail == 1 || picture.isNull()) return picture;
    return picture.scaled(picture.size() * detail, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QFont FirstFittingFont(const std::vector<QFont>& fonts, const QStringList& texts, double width) {
    for (const QFont& f : fonts)
        if (WidestLine(texts, f) <= width) return f;
    return fonts.back();
}

}  // namespace ui
