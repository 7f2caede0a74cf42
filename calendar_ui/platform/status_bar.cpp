/*
 * Lays sunken labels side by side in a bar and answers tooltip requests for the whole bar from one
 * callback. Each new panel starts where the previous one ended, and its number is its place in the
 * list plus one. Tooltip events reach the bar itself or, through the event filter, a panel; both
 * ways lead to ShowTooltipAt with a position in the bar's pixels.
 */
#include "calendar_ui/platform/status_bar.h"

#include <QHelpEvent>
#include <QPixmap>
#include <QToolTip>
#include <algorithm>

namespace ui {

PanelStatusBar::PanelStatusBar(QWidget* parent) : QWidget(parent) {}

int PanelStatusBar::AddPanel(int widthPixels) {
    auto* panel = new QLabel(this);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(1);
    panel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    panel->setIndent(2);
    // One pixel stays free above and below; the lower bound keeps a panel one pixel high in a bar
    // of height 2 or less.
    panel->setGeometry(nextLeft_, 1, widthPixels, std::max(1, height() - 2));
    panel->installEventFilter(this);
    // Widths 100 and 50 put the panels at x = 0 and 100.
    nextLeft_ += widthPixels;
    panels_.push_back(panel);
    return static_cast<int>(panels_.size());
}

void PanelStatusBar::SetPanelText(int panel, const QString& text) {
    Panel(panel)->setText(text);
}

QString PanelStatusBar::PanelText(int panel) const {
    return Panel(panel)->text();
}

void PanelStatusBar::SetPanelPicture(int panel, const QImage& picture) {
    // From the left edge: a picture wider than its panel shows its left part.
    QLabel* l = Panel(panel);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    l->setPixmap(QPixmap::fromImage(picture));
}

bool PanelStatusBar::ShowTooltipAt(QPoint barPos, QPoint globalPos) {
    const QString text = tooltip_ ? tooltip_(barPos) : QString();
    if (text.isEmpty()) {
        QToolTip::hideText();
    } else {
        QToolTip::showText(globalPos, text, this);
    }
    // Handled even without a text, so the event goes no further.
    return true;
}

bool PanelStatusBar::event(QEvent* e) {
    if (e->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(e);
        return ShowTooltipAt(help->pos(), help->globalPos());
    }
    if (e->type() == QEvent::Resize) {
        for (QLabel* p : panels_)
            p->resize(p->width(), std::max(1, height() - 2));
    }
    return QWidget::event(e);
}

bool PanelStatusBar::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(e);
        auto* panel = static_cast<QWidget*>(watched);
        // The event's position is relative to the panel: x = 5 in a panel at 100 becomes 105 in
        // the bar.
        return ShowTooltipAt(panel->mapTo(this, help->pos()), help->globalPos());
    }
    return QWidget::eventFilter(watched, e);
}

}  // namespace ui
