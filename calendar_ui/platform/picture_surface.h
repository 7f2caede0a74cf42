#pragma once
// A picture box's drawing surface: a persistent RGB32 image with the
// picture box's drawing state (back, fore and fill colour, line width, font and the pen
// position) and its drawing operations. Coordinates are pixels of the image,
// x to the right and y downwards; a coordinate names the pixel it falls on,
// fractions rounded to the nearest pixel. Nothing is antialiased, so every
// pixel holds exactly one of the colours drawn, and drawing outside the
// image is clipped.
//
// The surface is independent of any widget: code that draws a picture takes
// a surface, so tests draw on a plain one and inspect its pixels.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>

namespace ui {

class PictureSurface {
  public:
    PictureSurface();
    explicit PictureSurface(QSize size, QColor back = QColor(192, 192, 192));

    // A new image of the size, cleared to the back colour.
    void Resize(QSize size);
    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    QSize Size() const { return image_.size(); }
    const QImage& Image() const { return image_; }

    QColor BackColor() const { return back_; }
    void SetBackColor(QColor c) { back_ = c; }
    QColor ForeColor() const { return fore_; }
    void SetForeColor(QColor c) { fore_ = c; }
    QColor FillColor() const { return fill_; }
    void SetFillColor(QColor c) { fill_ = c; }
    int DrawWidth() const { return drawWidth_; }
    void SetDrawWidth(int pixels) { drawWidth_ = pixels < 1 ? 1 : pixels; }
    const QFont& Font() const { return font_; }
    void SetFont(const QFont& f);

    // The pen position: where the next text starts (its top-left corner).
    double CurrentX() const { return penX_; }
    double CurrentY() const { return penY_; }
    void SetPen(double x, double y) {
        penX_ = x;
        penY_ = y;
    }

    // Clears to the back colour and puts the pen at (0, 0).
    void Cls();

    // A line of DrawWidth pixels; the pen moves to its end.
    void Line(QPointF from, QPointF to, QColor c);
    // The outline of the rectangle between two corners, DrawWidth pixels
    // wide and centred on the edges.
    void Box(QPointF corner1, QPointF corner2, QColor c);
    void FilledBox(QPointF corner1, QPointF corner2, QColor c);

    // One-pixel outline of the full circle; the pen moves to the centre.
    void Circle(QPointF centre, double radius, QColor c);
    // One-pixel arc of the ellipse with horizontal semi-axis rx and vertical
    // semi-axis ry, from startRad counter-clockwise (as seen on the screen,
    // 0 at 3 o'clock) to endRad; the pen moves to the centre. Consecutive
    // pixels of the arc touch at least at a corner, so a 4-connected fill
    // never crosses it, and an arc that ends on a circle of the same radius
    // and centre ends on that circle's pixel.
    void EllipseArc(QPointF centre, double rx, double ry, double startRad, double endRad, QColor c);

    // Paints the 4-connected area around (x, y) that does not have the
    // border colour with the fill colour; nothing when (x, y) has the border
    // colour or lies outside.
    void FloodFill(int x, int y, QColor border);

    // The colour of one pixel; kOutside for a point outside the image.
    static constexpr QRgb kOutside = 0x00FFFFFF;  // no RGB32 pixel has alpha 0
    QRgb Pixel(int x, int y) const;
    void SetPixel(int x, int y, QColor c);
    void SetPixelRgb(int x, int y, QRgb rgb);

    // Text in the fore colour with its top-left corner at the pen. With
    // newLine the pen goes to the left edge of the next line, else it stays
    // on the line after the text.
    void Print(const QString& text, bool newLine);
    double TextWidth(const QString& text) const;
    double TextHeight() const;

    // Copies a picture at its own size with its top-left corner at the point.
    void PaintPicture(const QImage& picture, QPointF topLeft);

  private:
    void Plot(int x, int y, QRgb rgb);
    void PlotSegment(int x0, int y0, int x1, int y1, QRgb rgb);

    QImage image_;
    QColor back_{192, 192, 192};
    QColor fore_{0, 0, 0};
    QColor fill_{0, 0, 0};
    int drawWidth_ = 1;
    QFont font_;
    double penX_ = 0, penY_ = 0;
};

}  // namespace ui
