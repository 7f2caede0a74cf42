/*
 * Draws lines, boxes, arcs, fills, text and pictures into an RGB32 image held in memory. One-pixel
 * lines, arcs, filled boxes and single pixels end in Plot, which clips at the edges; wider lines,
 * outlined boxes, text and pictures go through QPainter. The drawing calls share a current
 * position (penX_, penY_): Print starts there and moves it on, lines and boxes leave it at their
 * second point, arcs at their centre, and Cls returns it to the origin.
 */
#include "calendar_ui/platform/picture_surface.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace ui {
namespace {

int Nearest(double v) {
    return static_cast<int>(std::nearbyint(v));
}

QPen SquarePen(QColor c, int width) {
    QPen pen(c, width);
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

}  // namespace

PictureSurface::PictureSurface() : PictureSurface(QSize(1, 1)) {}

PictureSurface::PictureSurface(QSize size, QColor back) : back_(back) {
    // Passing the default font through SetFont gives it the no-antialias strategy as well.
    SetFont(font_);
    Resize(size);
}

void PictureSurface::Resize(QSize size) {
    // At least one pixel each way, because a QImage of zero size is null and could not be drawn
    // on. The old picture is discarded.
    image_ = QImage(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    Cls();
}

void PictureSurface::SetFont(const QFont& f) {
    font_ = f;
    // Text in a picture must not blend: every pixel is the text colour or untouched.
    font_.setStyleStrategy(QFont::NoAntialias);
}

void PictureSurface::Cls() {
    image_.fill(back_);
    penX_ = 0;
    penY_ = 0;
}

void PictureSurface::Line(QPointF from, QPointF to, QColor c) {
    // Width 1 is plotted pixel by pixel, so that both end pixels are painted and the outline is
    // exact for FloodFill to stop at.
    if (drawWidth_ == 1) {
        PlotSegment(Nearest(from.x()), Nearest(from.y()), Nearest(to.x()), Nearest(to.y()),
                    c.rgb());
    } else {
        QPainter p(&image_);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(SquarePen(c, drawWidth_));
        p.drawLine(from, to);
    }
    penX_ = to.x();
    penY_ = to.y();
}

void PictureSurface::Box(QPointF corner1, QPointF corner2, QColor c) {
    // The corners may come in any order; the current position still goes to corner2 as it was
    // passed.
    const QRectF r = QRectF(corner1, corner2).normalized();
    QPainter p(&image_);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(SquarePen(c, drawWidth_));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
    penX_ = corner2.x();
    penY_ = corner2.y();
}

void PictureSurface::FilledBox(QPointF corner1, QPointF corner2, QColor c) {
    const QRectF r = QRectF(corner1, corner2).normalized();
    const int x0 = Nearest(r.left()), x1 = Nearest(r.right());
    const int y0 = Nearest(r.top()), y1 = Nearest(r.bottom());
    // Both edges are included: corners (2, 2) and (5, 4) paint 4 by 3 pixels.
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            Plot(x, y, c.rgb());
    penX_ = corner2.x();
    penY_ = corner2.y();
}

void PictureSurface::Circle(QPointF centre, double radius, QColor c) {
    EllipseArc(centre, radius, radius, 0, 2 * std::numbers::pi, c);
}

void PictureSurface::EllipseArc(QPointF centre, double rx, double ry, double startRad,
                                double endRad, QColor c) {
    double span = endRad - startRad;
    // An arc that passes angle 0 has its end below its start: from 3π/2 to π/2 the span is -π + 2π
    // = π. Equal angles give the whole ellipse. Only one turn is added, so the start must not
    // exceed the end by a full turn or more.
    if (span <= 0) span += 2 * std::numbers::pi;
    // Steps of well under a pixel along the curve; consecutive points are
    // joined by straight pixel runs, so the arc has no gap.
    const int steps = std::max(8, static_cast<int>(std::ceil(span * std::max(rx, ry) * 2)));
    auto at = [&](int i, int& x, int& y) {
        // The last step uses the exact end angle, free of the rounding in the division.
        const double t = i == steps ? startRad + span : startRad + span * i / steps;
        x = Nearest(centre.x() + rx * std::cos(t));
        // Minus, because y grows downwards on the picture; angles thus run counter-clockwise from
        // 3 o'clock.
        y = Nearest(centre.y() - ry * std::sin(t));
    };
    int px = 0, py = 0;
    at(0, px, py);
    Plot(px, py, c.rgb());
    for (int i = 1; i <= steps; ++i) {
        int x = 0, y = 0;
        at(i, x, y);
        // With steps this short many points round to the pixel before them and need no drawing.
        if (x != px || y != py) PlotSegment(px, py, x, y, c.rgb());
        px = x;
        py = y;
    }
    penX_ = centre.x();
    penY_ = centre.y();
}

// Spreads to the four direct neighbours only, so an outline whose pixels touch just at their
// corners still holds the paint in. The explicit stack keeps a large area from using up the call
// stack.
void PictureSurface::FloodFill(int x, int y, QColor border) {
    const QRgb stop = border.rgb();
    const QRgb paint = fill_.rgb();
    // Starting outside the picture or on the border colour paints nothing.
    if (Pixel(x, y) == kOutside || Pixel(x, y) == stop) return;
    const int w = image_.width(), h = image_.height();
    // Pixels already painted are marked, so a fill colour equal to a colour
    // inside the area still ends.
    std::vector<bool> seen(static_cast<size_t>(w) * h, false);
    std::vector<std::pair<int, int>> todo{{x, y}};
    while (!todo.empty()) {
        auto [cx, cy] = todo.back();
        todo.pop_back();
        // Neighbours are pushed unchecked, so this test has to come before the index is formed and
        // the row is read.
        if (cx < 0 || cy < 0 || cx >= w || cy >= h) continue;
        const size_t k = static_cast<size_t>(cy) * w + cx;
        if (seen[k]) continue;
        QRgb* row = reinterpret_cast<QRgb*>(image_.scanLine(cy));
        if (row[cx] == stop) continue;
        seen[k] = true;
        row[cx] = paint;
        todo.push_back({cx + 1, cy});
        todo.push_back({cx - 1, cy});
        todo.push_back({cx, cy + 1});
        todo.push_back({cx, cy - 1});
    }
}

QRgb PictureSurface::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) return kOutside;
    return reinterpret_cast<const QRgb*>(image_.constScanLine(y))[x];
}

void PictureSurface::SetPixel(int x, int y, QColor c) {
    Plot(x, y, c.rgb());
}

void PictureSurface::SetPixelRgb(int x, int y, QRgb rgb) {
    // The alpha byte is forced to opaque, as RGB32 expects; FloodFill's comparison with
    // QColor::rgb(), which is opaque too, depends on it.
    Plot(x, y, rgb | 0xFF000000u);
}

void PictureSurface::Print(const QString& text, bool newLine) {
    const QFontMetricsF fm(font_);
    {
        QPainter p(&image_);
        p.setRenderHint(QPainter::TextAntialiasing, false);
        p.setFont(font_);
        p.setPen(fore_);
        // The current position is the top left corner of the text, whereas drawText takes the
        // baseline, hence the ascent.
        p.drawText(QPointF(penX_, penY_ + fm.ascent()), text);
    }
    if (newLine) {
        // A new line starts at the left edge of the picture, not below the x where this text
        // began.
        penX_ = 0;
        penY_ += fm.height();
    } else {
        penX_ += fm.horizontalAdvance(text);
    }
}

double PictureSurface::TextWidth(const QString& text) const {
    return QFontMetricsF(font_).horizontalAdvance(text);
}

double PictureSurface::TextHeight() const {
    return QFontMetricsF(font_).height();
}

void PictureSurface::PaintPicture(const QImage& picture, QPointF topLeft) {
    QPainter p(&image_);
    p.drawImage(QPoint(Nearest(topLeft.x()), Nearest(topLeft.y())), picture);
}

void PictureSurface::Plot(int x, int y, QRgb rgb) {
    // Callers rely on this clipping: shapes may reach past the edges, and what lies outside is
    // dropped.
    if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) return;
    reinterpret_cast<QRgb*>(image_.scanLine(y))[x] = rgb;
}

void PictureSurface::PlotSegment(int x0, int y0, int x1, int y1, QRgb rgb) {
    // Bresenham: every step moves one pixel along the major axis.
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    // From (0, 0) to (3, 1), dx is 3, dy is -1 and err starts at 2; the pixels are (0, 0), (1, 0),
    // (2, 1) and (3, 1).
    int err = dx + dy;
    while (true) {
        Plot(x0, y0, rgb);
        // Tested after plotting, so the end pixel is painted and a segment of no length still
        // gives one pixel.
        if (x0 == x1 && y0 == y1) break;
        // Both tests below use this one value, taken before err changes; a diagonal step passes
        // both.
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

}  // namespace ui
