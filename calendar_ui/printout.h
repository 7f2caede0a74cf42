#pragma once
// One printed page: the printer set-up first, then a drawing on the printer.
// Pages are laid out in screen pixels (96 to the inch, 15 twips each) from
// the top-left corner of the printable area; a page larger than that area is
// scaled down as a whole to fit it, never cut off.

#include <QFont>
#include <QImage>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "calendar_ui/platform/fonts.h"
#include "calendar_ui/platform/picture_surface.h"
#include "calendar_ui/platform/printer_setup.h"

class QPainter;

namespace ui {

// The factor (at most 1) that fits content into room, both in the same units.
double FitScale(QSizeF content, QSizeF room);

// Draws the page. The painter measures in screen pixels; devicePixels is how
// many of the printer's pixels one of them covers, so that a picture can be
// drawn in as much detail as the printer shows.
using PagePainter = std::function<void(QPainter& painter, double devicePixels)>;

// The page's size in screen pixels, given the printable area's size in the
// same unit (a page whose font depends on the room it has).
using PageSizer = std::function<QSizeF(QSizeF room)>;

// Shows the printer set-up and, unless the user cancels it, prints one page
// drawn by paint at the size sizer gives. The document is named docName,
// which also names the file that "Print to File (PDF)" offers, so it holds
// no "/". False when the set-up was cancelled or the printer could not be
// started; nothing is printed then and nothing is shown.
bool PrintPage(PrinterSetupSeam& setup, const QString& docName, const PageSizer& sizer,
               const PagePainter& paint);

// How much finer than the screen a picture is redrawn for the printer: as
// fine as the printer shows it at the scale it is printed, at most 4 times
// (about 300 dots to the inch on paper at the printouts' enlargements).
int PictureDetail(double devicePixels, double printScale);

// Lines of text from the left edge, each on the line after the one before,
// in the given font; the width and height they take.
QSizeF TextLinesSize(const QStringList& lines, const QFont& font);
void PaintTextLines(QPainter& painter, const QStringList& lines, const QFont& font,
                    QPointF topLeft);

// The pixel of a picture drawn detail times finer than on the screen on
// which a point given in twips falls.
QPointF PagePoint(double xTwips, double yTwips, int detail);

// A picture's font drawn detail times finer than on the screen.
QFont DetailFont(FontFace face, double points, FontWeight weight, int detail);
// A picture at detail times its own size, each pixel a block.
QImage AtDetail(const QImage& picture, int detail);

// The first of the fonts in which every text fits the width (pixels); the
// last one when none does.
QFont FirstFittingFont(const std::vector<QFont>& fonts, const QStringList& texts, double width);

}  // namespace ui
