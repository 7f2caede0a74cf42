/*
 * Shows a PictureSurface inside an optional frame and turns mouse events into signals. Painting
 * copies the stored image, and the pressed and mouseMoved positions are given in surface
 * coordinates, with the frame taken off.
 */
#include "calendar_ui/platform/picture_box.h"

#include <QMouseEvent>
#include <QPainter>

namespace ui {

PictureBox::PictureBox(QWidget* parent, bool border) : QFrame(parent) {
    if (border) {
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setLineWidth(2);
    } else {
        setFrameStyle(QFrame::NoFrame);
    }
    // Without tracking, Qt reports moves only while a button is held.
    setMouseTracking(true);
}

void PictureBox::Place(const QRect& outer) {
    setGeometry(outer);
    // Must follow setGeometry, since the inner area comes from the new size: a bordered 100 by 80
    // box gets a 96 by 76 surface.
    surface_.Resize(contentsRect().size());
    update();
}

void PictureBox::paintEvent(QPaintEvent* e) {
    QFrame::paintEvent(e);
    QPainter p(this);
    p.drawImage(contentsRect().topLeft(), surface_.Image());
}

void PictureBox::mousePressEvent(QMouseEvent* e) {
    pressedInside_ = e->button() == Qt::LeftButton;
    // Over the left or top frame the position is negative.
    emit pressed(e->button(), e->position().toPoint() - contentsRect().topLeft());
}

void PictureBox::mouseReleaseEvent(QMouseEvent* e) {
    const bool click =
        pressedInside_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    // The second release of a double click finds this false and emits no further click.
    pressedInside_ = false;
    if (click) emit clicked();
}

// No base call: a double click is handled once, after the click of its first press.
void PictureBox::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) emit doubleClicked();
}

void PictureBox::mouseMoveEvent(QMouseEvent* e) {
    emit mouseMoved(e->position().toPoint() - contentsRect().topLeft());
}

}  // namespace ui
