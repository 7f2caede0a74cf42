#pragma once
// A picture box: a widget that shows a PictureSurface. The surface keeps its
// image while the widget is covered, so the picture survives being hidden;
// the widget repaints from it. With a border the picture sits inside a 2-pixel
// sunken frame and the surface has the inner size.

#include <QFrame>

#include "calendar_ui/platform/picture_surface.h"

namespace ui {

class PictureBox : public QFrame {
    Q_OBJECT
  public:
    explicit PictureBox(QWidget* parent, bool border = true);

    // Places the box at a pixel rectangle (outer edges) and sizes the surface
    // to the inner area; the picture is cleared.
    void Place(const QRect& outer);

    PictureSurface& Surface() { return surface_; }
    const PictureSurface& Surface() const { return surface_; }
    // Call after drawing on the surface so the screen shows it.
    void Refresh() { update(); }

  signals:
    void clicked();
    void doubleClicked();
    void pressed(Qt::MouseButton button, QPoint pos);
    void mouseMoved(QPoint pos);

  protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

  private:
    PictureSurface surface_;
    bool pressedInside_ = false;
};

}  // namespace ui
