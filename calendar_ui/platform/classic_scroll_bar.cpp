/*
 * Lays a value range that may run either way over Qt's own range, which starts at 0 at the top,
 * and sorts Qt's value changes into Change and Scroll.
 */
#include "calendar_ui/platform/classic_scroll_bar.h"

#include <algorithm>

namespace ui {

ClassicScrollBar::ClassicScrollBar(int topValue, int bottomValue, QWidget* parent)
    : QScrollBar(Qt::Vertical, parent),
      top_(topValue),
      bottom_(bottomValue),
      dir_(bottomValue >= topValue ? 1 : -1),
      lastChanged_(topValue) {
    // With 1439 at the top and 0 at the bottom, dir_ is -1 and Qt's range is 0..1439; Qt value 39
    // then reads as 1400.
    setRange(0, (bottom_ - top_) * dir_);
    setValue(0);
    setTracking(true);
    connect(this, &QScrollBar::valueChanged, this, &ClassicScrollBar::OnQtValueChanged);
    connect(this, &QScrollBar::sliderReleased, this, &ClassicScrollBar::OnSliderReleased);
}

int ClassicScrollBar::Value() const {
    return ToClassic(value());
}

void ClassicScrollBar::SetValue(int v) {
    const int lo = std::min(top_, bottom_), hi = std::max(top_, bottom_);
    fromCode_ = true;
    setValue(ToQt(std::clamp(v, lo, hi)));
    fromCode_ = false;
}

void ClassicScrollBar::OnQtValueChanged(int qtValue) {
    // lastChanged_ stays untouched during a drag, so the release can tell whether the thumb ended
    // somewhere new.
    if (isSliderDown() && !fromCode_) {
        emit Scroll();
        return;
    }
    lastChanged_ = ToClassic(qtValue);
    emit Change();
}

void ClassicScrollBar::OnSliderReleased() {
    if (Value() == lastChanged_) return;
    lastChanged_ = Value();
    emit Change();
}

}  // namespace ui
