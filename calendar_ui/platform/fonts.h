#pragma once
// The program's fonts. The windows' layout names its faces by kind (sans,
// serif, fixed); each maps to a DejaVu face of that kind, sized in pixels at 96 dots per inch.

#include <QFont>

namespace ui {

enum class FontFace {
    Sans,           // the sans-serif face of labels, frames and menus
    SansCondensed,  // a sans-serif row that must fit a fixed width (day cells)
    Serif,
    SerifCondensed,  // a serif row that must fit a fixed width (the month table)
    Mono,
};

enum class FontWeight { Regular, Bold };

QFont UiFont(FontFace face, double points, FontWeight weight);

}  // namespace ui
