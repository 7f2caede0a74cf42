// The program itself, started as a user starts it: what its command line
// does before the first window.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

namespace {

QByteArray FileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Starts the program offscreen with its settings in a temporary folder that
// holds a stored location, and ends it when done.
class ProgramStart : public ::testing::Test {
  protected:
    void TearDown() override { End(); }

    // The settings a previous run left: another name in slot 1.
    void StoreLocation() {
        ASSERT_TRUE(home_.isValid());
        ASSERT_TRUE(QDir().mkpath(Config() + "/Tarnwick"));
        QFile f(SettingsFile());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("[Settings]\nUsr1Name=Somewhere Else\nDefLoc=4\n");
    }
    void End() {
        if (program_.state() == QProcess::NotRunning) return;
        program_.kill();
        program_.waitForFinished(10000);
    }
    QString Config() const { return home_.path() + "/config"; }
    QString SettingsFile() const { return Config() + "/Tarnwick/Tarnwick.ini"; }

    void Run(const QStringList& arguments) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("XDG_CONFIG_HOME", Config());
        env.insert("XDG_DATA_HOME", home_.path() + "/data");
        env.insert("XDG_DATA_DIRS", home_.path() + "/none");
        const QString runtime = home_.path() + "/runtime";
        ASSERT_TRUE(QDir().mkpath(runtime));
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        env.insert("XDG_RUNTIME_DIR", runtime);
        program_.setProcessEnvironment(env);
        program_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program_.start(QStringLiteral(TARNWICK_PROGRAM), arguments);
        ASSERT_TRUE(program_.waitForStarted(10000));
    }

    // Whether the stored location is gone from the settings file before the
    // program has run for `seconds`.
    bool SettingsResetWithin(int seconds) {
        const QDeadlineTimer deadline(seconds * 1000);
        while (!deadline.hasExpired()) {
            if (!FileBytes(SettingsFile()).contains("Somewhere Else")) return true;
            if (program_.state() == QProcess::NotRunning) return false;
            QThread::msleep(50);
        }
        return false;
    }

    QTemporaryDir home_;
    QProcess program_;
};

TEST_F(ProgramStart, EveryArgumentResetsTheSettingsAlsoThoseQtTakes) {
    const struct {
        const char* name;
        QStringList arguments;
    } kCases[] = {
        {"an argument of its own", {"--reset"}},
        {"right-to-left layout", {"-reverse"}},
        {"a style", {"-style", "Fusion"}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        StoreLocation();
        Run(c.arguments);
        EXPECT_TRUE(SettingsResetWithin(30));
        EXPECT_EQ(program_.state(), QProcess::Running);
        End();
    }
}

}  // namespace
