#pragma once
// An environment variable set for an object's life and put back as it was
// (or removed) afterwards, so that each test runs with its own folders and
// time zone.

#include <QByteArray>
#include <QtGlobal>
#include <ctime>

namespace testsupport {

class ScopedEnv {
  public:
    ScopedEnv(const char* name, const QByteArray& value)
        : name_(name), old_(qgetenv(name)), had_(qEnvironmentVariableIsSet(name)) {
        qputenv(name_, value);
    }
    ~ScopedEnv() {
        if (had_) {
            qputenv(name_, old_);
        } else {
            qunsetenv(name_);
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    const char* name_;
    QByteArray old_;
    bool had_;
};

}  // namespace testsupport
