/*
 * Builds the printouts' picture set by recolouring the screen pictures, and maps phase and rating
 * codes to places in that set. MakePrintPictures and the two index functions must keep the same
 * numbering, since callers find a picture only through the index.
 */
#include "calendar_ui/print_pictures.h"

#include "calendar_ui/pictures.h"

namespace ui {
namespace {

// The screen's pictures stand on the light grey of the day cells; a page is
// white, and the lit part of a printed Moon is yellow.
QImage Recoloured(QImage img, QRgb from, QRgb to) {
    // Only exact matches change, alpha included. The cast needs 32 bits to a pixel. The image is a
    // by-value copy that detaches when written, so the caller's picture keeps its colours.
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if (line[x] == from) line[x] = to;
    }
    return img;
}

constexpr QRgb kCellGrey = 0xFFC0C0C0;
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kYellow = 0xFFFFFF00;

QImage OnPage(const QImage& screen) {
    return Recoloured(screen, kCellGrey, kWhite);
}

QImage MoonOnPage(PhaseImage which) {
    // White turns yellow before grey turns white; the other way round, the background would become
    // yellow too.
    return OnPage(Recoloured(PhasePicture(which), kWhite, kYellow));
}

}  // namespace

PrintPictures MakePrintPictures() {
    PrintPictures p;
    p[0] = OnPage(RatingPicture(1));
    p[1] = OnPage(RatingPicture(2));
    p[7] = OnPage(RatingPicture(3));
    p[2] = OnPage(RatingPicture(4));
    p[3] = MoonOnPage(PhaseImage::NewMoon);
    p[4] = MoonOnPage(PhaseImage::DarkLeftLitRight);
    p[5] = MoonOnPage(PhaseImage::FullMoon);
    p[6] = MoonOnPage(PhaseImage::LitLeftDarkRight);
    return p;
}

int PhasePictureIndex(int phase, const QString& hemiSphere) {
    // Any text other than exactly "North" counts as south.
    const bool north = hemiSphere == QLatin1String("North");
    switch (phase) {
        case 1:
            return 3;
        case 2:
            return north ? 4 : 6;
        case 3:
            return 5;
        case 4:
            return north ? 6 : 4;
        default:
            return -1;
    }
}

int RatingPictureIndex(int rating) {
    switch (rating) {
        case 1:
            return 0;
        case 2:
            return 1;
        case 3:
            return 7;
        case 4:
            return 2;
        default:
            return -1;
    }
}

}  // namespace ui
