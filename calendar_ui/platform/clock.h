#pragma once
// The local date and time behind an interface, so that a test sets "today".

#include <QDateTime>

namespace ui {

class Clock {
  public:
    virtual ~Clock() = default;
    // The local civil date and time now.
    virtual QDateTime Now() const = 0;
};

class SystemClock : public Clock {
  public:
    QDateTime Now() const override { return QDateTime::currentDateTime(); }
};

}  // namespace ui
