#pragma once
// Fresh data folders for a test, so that no installed file is found by
// accident and nothing the test writes reaches the user's folders.

#include <QTemporaryDir>

#include "support/environment.h"

namespace uitest {

// XDG_DATA_HOME and XDG_DATA_DIRS in fresh temporary folders for the
// object's life, so that no installed file is found by accident.
class DataFolders {
  public:
    QString Home() const { return home_.path(); }

  private:
    QTemporaryDir home_, dirs_;
    testsupport::ScopedEnv homeEnv_{"XDG_DATA_HOME", home_.path().toLocal8Bit()};
    testsupport::ScopedEnv dirsEnv_{"XDG_DATA_DIRS", dirs_.path().toLocal8Bit()};
};

}  // namespace uitest
