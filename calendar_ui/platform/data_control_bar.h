#pragma once
// A record navigator docked along a window's edge, as a bound data control
// shows itself: arrow buttons to the first, previous, next and last record
// around a caption that tells the position.

#include <QWidget>

class QLabel;
class QToolButton;

namespace ui {

class DataControlBar : public QWidget {
    Q_OBJECT
  public:
    explicit DataControlBar(QWidget* parent);

    void SetCaption(const QString& caption);
    QString Caption() const;
    QToolButton* FirstButton() const { return first_; }
    QToolButton* PreviousButton() const { return previous_; }
    QToolButton* NextButton() const { return next_; }
    QToolButton* LastButton() const { return last_; }

  signals:
    void MoveFirst();
    void MovePrevious();
    void MoveNext();
    void MoveLast();

  private:
    QToolButton* first_;
    QToolButton* previous_;
    QLabel* caption_;
    QToolButton* next_;
    QToolButton* last_;
};

}  // namespace ui
