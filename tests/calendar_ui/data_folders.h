#pragma once
// Fresh data folders for a test, so that no installed file is found by
// accident and nothing the test writes reaches the user's folders.

#include <QByteArray>
#include <QTemporaryDir>

namespace uitest {

// XDG_DATA_HOME and XDG_DATA_DIRS in fresh temporary folders for the
// object's life, so that no installed file is found by accident.
class DataFolders {
  public:
    DataFolders() : oldHome_(qgetenv("XDG_DATA_HOME")), oldDirs_(qgetenv("XDG_DATA_DIRS")) {
        hadHome_ = qEnvironmentVariableIsSet("XDG_DATA_HOME");
        hadDirs_ = qEnvironmentVariableIsSet("XDG_DATA_DIRS");
        qputenv("XDG_DATA_HOME", home_.path().toLocal8Bit());
        qputenv("XDG_DATA_DIRS", dirs_.path().toLocal8Bit());
    }
    ~DataFolders() {
        Restore("XDG_DATA_HOME", hadHome_, oldHome_);
        Restore("XDG_DATA_DIRS", hadDirs_, oldDirs_);
    }
    QString Home() const { return home_.path(); }

  private:
    static void Restore(const char* name, bool had, const QByteArray& old) {
        if (had) {
            qputenv(name, old);
        } else {
            qunsetenv(name);
        }
    }
    QTemporaryDir home_, dirs_;
    QByteArray oldHome_, oldDirs_;
    bool hadHome_ = false, hadDirs_ = false;
};

}  // namespace uitest
