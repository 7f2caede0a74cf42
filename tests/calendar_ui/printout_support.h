#pragma once
// Test helpers of the printouts: a calendar state at a set place and month,
// a stand-in of the main window's link that records what the companion
// windows ask of it, printer set-ups that print to a PDF file or cancel, and
// a reader of the PDF files Qt writes (pages, pictures, text).

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QPrinter>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QTemporaryDir>
#include <map>
#include <vector>

#include "calendar_ui/main_window_link.h"
#include "core/calendar_state.h"
#include "core/core_support.h"
#include "core/location.h"
#include "core/month_model.h"
#include "support/stand_in_link.h"

namespace uitest {

struct Place {
    const char* name;
    double longWest, lat;
    int zoneWest;
};
inline constexpr Place kAlexandria{"Alexandria, LA", 92.42, 31.25, 6};
inline constexpr Place kNewYork{"New York, NY", 74.006, 40.7128, 5};
inline constexpr Place kSydney{"Sydney, NSW", -151.2093, -33.8688, -10};

// A state with the place in slot 1 made current under standard time, the
// hour bar at noon and the model set up for the month.
inline void SetUpState(core::CalendarState& s, const Place& p, int year, int month) {
    auto& loc = s.settings.Locations;
    loc.LocName[1] = QString::fromLatin1(p.name);
    loc.LocLong[1] = p.longWest;
    loc.LocLat[1] = p.lat;
    loc.LocTZ[1] = static_cast<int16_t>(p.zoneWest);
    s.current.CurLoc = 1;
    s.location.DstChoice = 1;
    core::ApplyLocationState(s);
    s.selection.CalYear = static_cast<int16_t>(year);
    s.selection.CalMonth = static_cast<int16_t>(month);
    s.selection.HourBarUT = 0.5 + s.location.ZoneDays;
    core::SetupMonth(s);
}

// Prints to a PDF file in a temporary folder, or cancels.
class PdfPrinterSetup : public ui::PrinterSetupSeam {
  public:
    bool ShowPrinter(QPrinter& printer) override {
        ++shown;
        offered = printer.outputFileName();
        if (cancel) return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(pageSize);
        printer.setOutputFileName(File());
        return true;
    }
    QString File() const {
        // A folder that does not exist makes the printer fail to start.
        return dir.filePath(unwritable ? QStringLiteral("missing/printout.pdf")
                                       : QStringLiteral("printout.pdf"));
    }
    QByteArray Printed() const {
        QFile f(File());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    bool cancel = false;
    bool unwritable = false;
    int shown = 0;
    QString offered;  // the output file the printer came with
    QPageSize pageSize{QPageSize::A4};
    QTemporaryDir dir;
};

// What a companion window asked of the main window, in order.
class RecordingLink : public testsupport::StandInLink {
  public:
    ui::PrinterSetupSeam& PrintDialog() override { return printer; }
    core::MessageBoxes& Messages() override { return messages; }

    PdfPrinterSetup printer;
    coretest::RecordingMessages messages;
};

// What a PDF file holds: its pages, its pictures decoded, the drawing
// commands of its pages.
struct PdfContents {
    int pages = 0;
    struct Picture {
        int width = 0, height = 0;
        QByteArray samples;  // decoded, 1 or 3 bytes a pixel
    };
    std::vector<Picture> pictures;
    QByteArray pageCommands;  // every page's content stream, decoded
};

inline QByteArray Inflated(const QByteArray& deflated) {
    // qUncompress reads a zlib stream after a 4-byte size hint, and grows
    // its buffer when the hint is short.
    QByteArray withHint(4, '\0');
    withHint[0] = 0x01;  // 16 MiB to start
    return qUncompress(withHint + deflated);
}

inline int DictNumber(const QByteArray& dict, const char* key) {
    const QRegularExpression re(QStringLiteral("/%1\\s+(\\d+)").arg(QLatin1String(key)));
    const auto m = re.match(QString::fromLatin1(dict));
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

inline PdfContents ReadPdf(const QByteArray& pdf) {
    struct Object {
        QByteArray dict, data;
    };
    std::map<int, Object> objects;
    const QRegularExpression header(QStringLiteral("(\\d+) 0 obj"));
    const QString text = QString::fromLatin1(pdf);
    for (auto it = header.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        const qsizetype begin = m.capturedEnd();
        const qsizetype end = pdf.indexOf("endobj", begin);
        if (end < 0) break;
        Object o;
        const qsizetype stream = pdf.indexOf("stream", begin);
        if (stream >= 0 && stream < end) {
            o.dict = pdf.mid(begin, stream - begin);
            qsizetype start = stream + 6;
            if (pdf.at(start) == '\r') ++start;
            if (pdf.at(start) == '\n') ++start;
            o.data = pdf.mid(start, pdf.indexOf("endstream", start) - start);
            if (o.dict.contains("/FlateDecode")) o.data = Inflated(o.data);
        } else {
            o.dict = pdf.mid(begin, end - begin);
        }
        objects[m.captured(1).toInt()] = o;
    }
    PdfContents c;
    const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
    const QRegularExpression contents(QStringLiteral("/Contents\\s+(\\d+) 0 R"));
    for (const auto& [number, o] : objects) {
        const QString dict = QString::fromLatin1(o.dict);
        if (dict.contains(page)) {
            ++c.pages;
            const auto m = contents.match(dict);
            if (m.hasMatch()) c.pageCommands += objects[m.captured(1).toInt()].data;
        }
        if (dict.contains(QLatin1String("/Subtype /Image")))
            c.pictures.push_back(
                {DictNumber(o.dict, "Width"), DictNumber(o.dict, "Height"), o.data});
    }
    return c;
}

// The share of a picture's samples that are not white (or nearly).
inline double InkShare(const PdfContents::Picture& p) {
    if (p.samples.isEmpty()) return 0;
    qsizetype ink = 0;
    for (const char b : p.samples)
        if (static_cast<unsigned char>(b) < 0xF0) ++ink;
    return static_cast<double>(ink) / static_cast<double>(p.samples.size());
}

// Where a page's commands place its pictures, in points from the page's
// top-left corner: the unit square of each picture drawn ("Do") through the
// transformations in force ("cm", saved and restored by "q" and "Q").
inline std::vector<QRectF> PlacedPictures(const QByteArray& commands, double pageHeight) {
    struct Matrix {
        double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
    };
    std::vector<Matrix> saved;
    Matrix ctm;
    std::vector<double> operands;
    std::vector<QRectF> placed;
    for (const QByteArray& token : commands.simplified().split(' ')) {
        bool number = false;
        const double v = token.toDouble(&number);
        if (number) {
            operands.push_back(v);
            continue;
        }
        if (token == "q") {
            saved.push_back(ctm);
        } else if (token == "Q" && !saved.empty()) {
            ctm = saved.back();
            saved.pop_back();
        } else if (token == "cm" && operands.size() >= 6) {
            const double* o = &operands[operands.size() - 6];
            const Matrix m{o[0], o[1], o[2], o[3], o[4], o[5]};
            ctm = {m.a * ctm.a + m.b * ctm.c,         m.a * ctm.b + m.b * ctm.d,
                   m.c * ctm.a + m.d * ctm.c,         m.c * ctm.b + m.d * ctm.d,
                   m.e * ctm.a + m.f * ctm.c + ctm.e, m.e * ctm.b + m.f * ctm.d + ctm.f};
        } else if (token == "Do") {
            const QRectF r =
                QRectF(QPointF(ctm.e, ctm.f), QPointF(ctm.e + ctm.a, ctm.f + ctm.d)).normalized();
            placed.push_back(QRectF(r.left(), pageHeight - r.bottom(), r.width(), r.height()));
        }
        if (!number) operands.clear();
    }
    return placed;
}

}  // namespace uitest
