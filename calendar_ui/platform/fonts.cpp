/*
 * Builds a font from a kind of face, a point size and a weight, with its size fixed in pixels.
 */
#include "calendar_ui/platform/fonts.h"

#include "calendar_ui/platform/twips.h"

namespace ui {

QFont UiFont(FontFace face, double points, FontWeight weight) {
    QFont f;
    switch (face) {
        case FontFace::Sans:
            f.setFamily("DejaVu Sans");
            break;
        case FontFace::SansCondensed:
            f.setFamily("DejaVu Sans Condensed");
            break;
        case FontFace::Serif:
            f.setFamily("DejaVu Serif");
            break;
        case FontFace::SerifCondensed:
            f.setFamily("DejaVu Serif Condensed");
            break;
        case FontFace::Mono:
            f.setFamily("DejaVu Sans Mono");
            // If the family is not installed, the hint steers Qt's substitute towards a
            // fixed-pitch face.
            f.setStyleHint(QFont::Monospace);
            break;
    }
    // Rounded to whole pixels: 10 points give 13.33, hence 13.
    f.setPixelSize(PointsToPixels(points));
    f.setBold(weight == FontWeight::Bold);
    return f;
}

}  // namespace ui
