#pragma once
// The pictures the printouts paint: the rating fish and the Moon's phases on
// the white of a page, the lit Moon in yellow. They are numbered as the print
// preview keeps them (Pic 0..7): 0, 1, 7, 2 the ratings 1 to 4 (a quarter,
// half, three quarters of the fish and the whole fish), 3 the new Moon, 4 a
// disc lit on the right, 5 the full Moon, 6 a disc lit on the left.

#include <QImage>
#include <QString>
#include <array>

namespace ui {

inline constexpr int kPrintPictureCount = 8;
using PrintPictures = std::array<QImage, kPrintPictureCount>;

// The eight pictures, made by the program itself.
PrintPictures MakePrintPictures();

// The picture of a day's principal phase (1 new .. 4 last quarter) in the
// hemisphere named by HemiSphere ("North" or "South"): the quarters are
// swapped in the south, where the Moon's lit side is mirrored. -1 for no
// phase.
int PhasePictureIndex(int phase, const QString& hemiSphere);

// The picture of a day rating 1..4; -1 for rating 0 or any other value.
int RatingPictureIndex(int rating);

}  // namespace ui
