#include "calendar_ui/pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

namespace ui {
namespace {

const QColor kGrey(192, 192, 192);
const QColor kScales(24, 96, 120);  // the fish's back
const QColor kBelly(120, 184, 176);
const QColor kFin(16, 64, 88);

// The whole fish, head to the right, on grey.
QImage WholeFish() {
    QImage img(kRatingPictureWidth, kRatingPictureHeight, QImage::Format_RGB32);
    img.fill(kGrey);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::black);
    // Tail fin: a forked triangle at the left end.
    p.setBrush(kFin);
    p.drawPolygon(QPolygon({{1, 2}, {10, 10}, {1, 18}, {4, 10}}));
    // Body: a long ellipse from the tail's root to the snout.
    p.setBrush(kScales);
    p.drawEllipse(QRect(8, 4, 29, 13));
    // Belly: the lower half lighter.
    p.setPen(Qt::NoPen);
    p.setBrush(kBelly);
    p.drawChord(QRect(10, 6, 25, 10), 180 * 16, 180 * 16);
    // Dorsal and belly fins.
    p.setPen(Qt::black);
    p.setBrush(kFin);
    p.drawPolygon(QPolygon({{17, 5}, {21, 1}, {26, 4}}));
    p.drawPolygon(QPolygon({{19, 16}, {22, 19}, {25, 16}}));
    // Gill line and eye.
    p.setPen(kFin);
    p.drawArc(QRect(27, 6, 4, 9), -60 * 16, 120 * 16);
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawRect(QRect(31, 7, 2, 2));
    p.drawPoint(32, 8);
    return img;
}

}  // namespace

QImage RatingPicture(int rating) {
    if (rating < 1 || rating > 4) return QImage();
    QImage img = WholeFish();
    // Rating k shows the tail end of the fish up to k quarters of its length;
    // the tail alone reaches a quarter (x 0..9).
    static constexpr int kVisibleTo[] = {0, 10, 20, 29, kRatingPictureWidth};
    const int keep = kVisibleTo[rating];
    if (keep < img.width()) {
        QPainter p(&img);
        p.fillRect(QRect(keep, 0, img.width() - keep, img.height()), kGrey);
    }
    return img;
}

QImage PhasePicture(PhaseImage which) {
    QImage img(kPhasePictureSize, kPhasePictureSize, QImage::Format_RGB32);
    img.fill(kGrey);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    const QRect disc(1, 1, 25, 25);
    p.setPen(Qt::black);
    switch (which) {
        case PhaseImage::NewMoon:
            p.setBrush(Qt::black);
            p.drawEllipse(disc);
            break;
        case PhaseImage::FullMoon:
            p.setBrush(Qt::white);
            p.drawEllipse(disc);
            break;
        case PhaseImage::DarkLeftLitRight:
        case PhaseImage::LitLeftDarkRight: {
            const bool litRight = which == PhaseImage::DarkLeftLitRight;
            p.setBrush(Qt::black);
            p.drawEllipse(disc);
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::white);
            // Angles in sixteenths of a degree, counter-clockwise from 3 o'clock.
            p.drawPie(disc.adjusted(1, 1, -1, -1), litRight ? -90 * 16 : 90 * 16, 180 * 16);
            break;
        }
    }
    return img;
}

QImage MonthArrowPicture(bool forward, int size) {
    QImage img(size, size, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    const double m = size * 0.2, mid = size / 2.0;
    QPainterPath path;
    if (forward) {
        path.moveTo(m, m);
        path.lineTo(size - m, mid);
        path.lineTo(m, size - m);
    } else {
        path.moveTo(size - m, m);
        path.lineTo(m, mid);
        path.lineTo(size - m, size - m);
    }
    path.closeSubpath();
    p.drawPath(path);
    return img;
}

}  // namespace ui
