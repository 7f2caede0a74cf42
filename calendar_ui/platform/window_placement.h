#pragma once
// Where a window is placed on the screen when it loads.

class QWidget;

namespace ui {

// Centres a window on the primary screen, as the chart and the month table
// do when they load.
void CentreOnScreen(QWidget* window);

}  // namespace ui
