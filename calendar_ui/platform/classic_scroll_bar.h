#pragma once
// A vertical scroll bar whose value and events are the windows' own, not
// Qt's: its range runs from the value at the top to the value at the bottom,
// either way round (the hour bar has 1439 at the top and 0 at the bottom);
// the up arrow moves towards the top value. Change fires when the value
// changes by an arrow, a click in the track, the keyboard or the wheel, when
// code sets a different value (at once, inside the setter), and when a drag
// of the thumb ends at a new value; Scroll fires while the thumb is dragged,
// with Value() following the thumb.

#include <QScrollBar>

namespace ui {

class ClassicScrollBar : public QScrollBar {
    Q_OBJECT
  public:
    ClassicScrollBar(int topValue, int bottomValue, QWidget* parent);

    int Value() const;
    // Sets the value, kept inside the range; Change runs before this returns
    // when the value differs from the current one.
    void SetValue(int value);
    int TopValue() const { return top_; }
    int BottomValue() const { return bottom_; }
    void SetSmallChange(int step) { setSingleStep(step); }
    void SetLargeChange(int step) { setPageStep(step); }

  signals:
    void Change();
    void Scroll();

  private:
    int ToClassic(int qtValue) const { return top_ + dir_ * qtValue; }
    int ToQt(int classic) const { return (classic - top_) * dir_; }
    void OnQtValueChanged(int qtValue);
    void OnSliderReleased();

    int top_, bottom_, dir_;
    int lastChanged_;        // the value the last Change reported
    bool fromCode_ = false;  // inside SetValue: a change is a Change even during a drag
};

}  // namespace ui
