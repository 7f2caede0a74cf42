#pragma once
// A status bar of panels with fixed widths, laid edge to edge from the left,
// each with a text or a picture. The bar's tooltip is asked for at the
// pointer's position, so it can depend on the panel under it.

#include <QImage>
#include <QLabel>
#include <QWidget>
#include <functional>
#include <vector>

namespace ui {

class PanelStatusBar : public QWidget {
    Q_OBJECT
  public:
    explicit PanelStatusBar(QWidget* parent);

    // Appends a panel of the width (pixels); returns its number, from 1.
    int AddPanel(int widthPixels);
    void SetPanelText(int panel, const QString& text);
    QString PanelText(int panel) const;
    void SetPanelPicture(int panel, const QImage& picture);
    QLabel* Panel(int panel) const { return panels_.at(panel - 1); }

    // The tooltip at a pointer position in the bar's pixels; empty shows none.
    void SetTooltipSource(std::function<QString(QPoint)> source) { tooltip_ = std::move(source); }

  protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    bool ShowTooltipAt(QPoint barPos, QPoint globalPos);

    std::vector<QLabel*> panels_;
    int nextLeft_ = 0;
    std::function<QString(QPoint)> tooltip_;
};

}  // namespace ui
