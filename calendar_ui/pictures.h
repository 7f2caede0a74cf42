#pragma once
// The small pictures of the main window, drawn by the program itself: the
// four rating pictures (a fish growing from its tail alone to the whole
// fish), the four phase pictures and the month arrows.

#include <QImage>

namespace ui {

inline constexpr int kRatingPictureWidth = 39;
inline constexpr int kRatingPictureHeight = 21;
inline constexpr int kPhasePictureSize = 28;

// The picture of a day rating 1..4 ("Fair", "Good", "V.Good", "Best"): the
// fish's tail (1), its tail half (2), three quarters (3), the whole fish (4),
// on the light grey of the day cells. An empty image for any other rating.
QImage RatingPicture(int rating);

// The four phase pictures of the grid and the legend.
enum class PhaseImage {
    NewMoon,           // black disc
    DarkLeftLitRight,  // dark left half, lit right half
    FullMoon,          // white disc
    LitLeftDarkRight,  // lit left half, dark right half
};
QImage PhasePicture(PhaseImage which);

// The arrow picture of the month buttons, pointing left (back) or right (forward).
QImage MonthArrowPicture(bool forward, int size);

}  // namespace ui
