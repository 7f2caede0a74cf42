/*
 * Builds a row of four arrow buttons around a sunken caption and passes each click on as a signal
 * of its own. The bar keeps no record position: its owner moves the record on a signal and writes
 * the new position back with SetCaption.
 */
#include "calendar_ui/platform/data_control_bar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace ui {

namespace {

QToolButton* ArrowButton(QWidget* parent, const QString& text) {
    auto* b = new QToolButton(parent);
    b->setText(text);
    b->setAutoRaise(false);
    // Without a focus policy a click leaves the keyboard focus in the field the user was in.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

}  // namespace

DataControlBar::DataControlBar(QWidget* parent)
    : QWidget(parent),
      first_(ArrowButton(this, QStringLiteral("|◀"))),
      previous_(ArrowButton(this, QStringLiteral("◀"))),
      caption_(new QLabel(this)),
      next_(ArrowButton(this, QStringLiteral("▶"))),
      last_(ArrowButton(this, QStringLiteral("▶|"))) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(first_);
    row->addWidget(previous_);
    caption_->setFrameShape(QFrame::Panel);
    caption_->setFrameShadow(QFrame::Sunken);
    caption_->setIndent(4);
    // The caption alone has a stretch factor, so it takes the spare width and the arrows stay at
    // the edges.
    row->addWidget(caption_, 1);
    row->addWidget(next_);
    row->addWidget(last_);
    connect(first_, &QToolButton::clicked, this, &DataControlBar::MoveFirst);
    connect(previous_, &QToolButton::clicked, this, &DataControlBar::MovePrevious);
    connect(next_, &QToolButton::clicked, this, &DataControlBar::MoveNext);
    connect(last_, &QToolButton::clicked, this, &DataControlBar::MoveLast);
}

void DataControlBar::SetCaption(const QString& caption) {
    caption_->setText(caption);
}

QString DataControlBar::Caption() const {
    return caption_->text();
}

}  // namespace ui
