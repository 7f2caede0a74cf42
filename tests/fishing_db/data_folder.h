#pragma once
// A fresh program data folder for each test: XDG_DATA_HOME points at a
// temporary folder, so no test touches the user's real year databases.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include "fishing_db/year_database.h"
#include "support/environment.h"

namespace fishing_db_test {

// The SQLite driver is a plugin, and loading plugins needs an application
// object; one is made for the whole test program and kept to its end. It is
// a widget application (offscreen unless told otherwise), for the windows.
inline void EnsureApplication() {
    if (QCoreApplication::instance()) return;
    static int argc = 1;
    static char name[] = "fishing_db_tests";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication* app = new QApplication(argc, argv);
    (void)app;
    QCoreApplication::setOrganizationName("Tarnwick");
    QCoreApplication::setApplicationName("Tarnwick");
}

class DataFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        EnsureApplication();
        ASSERT_TRUE(home_.isValid());
    }
    QString Home() const { return home_.path(); }

  private:
    QTemporaryDir home_;
    testsupport::ScopedEnv homeEnv_{"XDG_DATA_HOME", home_.path().toLocal8Bit()};
};

// The program's data folder made in the fresh data home, with the paths of
// files in it.
class YearFolderTest : public DataFolderTest {
  protected:
    void SetUp() override {
        DataFolderTest::SetUp();
        folder_ = fishing_db::DataFolder();
        ASSERT_TRUE(QDir().mkpath(folder_));
    }
    QString Path(const QString& name) const { return QDir(folder_).filePath(name); }
    QString folder_;
};

}  // namespace fishing_db_test
