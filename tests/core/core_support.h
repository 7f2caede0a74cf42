#pragma once
// Test helpers of the calendar core: a temporary configuration folder, a
// time zone set through TZ, the application object, and recording stand-ins for the message boxes
// and the settings store.

#include <QByteArray>
#include <QCoreApplication>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>
#include <QTimeZone>
#include <cstdlib>
#include <ctime>
#include <map>
#include <vector>

#include "core/message_box.h"
#include "core/settings.h"
#include "support/environment.h"

namespace coretest {

// Makes the application object the tests of SQLite files need (Qt's SQLite
// driver is a plugin, and loading it needs one), once per test program.
inline void EnsureApplication() {
    if (QCoreApplication::instance()) return;
    static int argc = 1;
    static char name[] = "core_tests";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = new QCoreApplication(argc, argv);
    (void)app;
}

// Points XDG_CONFIG_HOME and Qt's user settings path at a fresh temporary
// folder for the object's life, so that nothing touches the user's settings.
class ConfigFolder {
  public:
    ConfigFolder() {
        // Qt keeps the settings path it found first; point it here as well.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir_.path());
    }
    QString Path() const { return dir_.path(); }
    QString SettingsFile() const { return dir_.path() + QStringLiteral("/Tarnwick/Tarnwick.ini"); }

    // Writes key = text into the store's section, as a previous run would have.
    void Store(const QString& key, const QString& text) const {
        QSettings s(QSettings::IniFormat, QSettings::UserScope, core::kSettingsApp,
                    core::kSettingsApp);
        s.setValue(core::kSettingsSection + u'/' + key, text);
    }
    // The keys of the section in the file.
    QStringList StoredKeys() const {
        QSettings s(QSettings::IniFormat, QSettings::UserScope, core::kSettingsApp,
                    core::kSettingsApp);
        s.beginGroup(core::kSettingsSection);
        return s.childKeys();
    }
    QString Stored(const QString& key) const {
        QSettings s(QSettings::IniFormat, QSettings::UserScope, core::kSettingsApp,
                    core::kSettingsApp);
        return s.value(core::kSettingsSection + u'/' + key).toString();
    }

  private:
    QTemporaryDir dir_;
    testsupport::ScopedEnv xdg_{"XDG_CONFIG_HOME", dir_.path().toLocal8Bit()};
};

// Sets the process's time zone through TZ for the object's life.
class ScopedTimeZone {
  public:
    explicit ScopedTimeZone(const char* id) : tz_("TZ", id) { tzset(); }

  private:
    // Destroyed after tz_ has put TZ back, so the process reads it again.
    struct ReadZoneAtEnd {
        ~ReadZoneAtEnd() { tzset(); }
    } readAtEnd_;
    testsupport::ScopedEnv tz_;
};

// Records every message box and answers with a fixed button.
class RecordingMessages : public core::MessageBoxes {
  public:
    struct Shown {
        QString text, title;
        core::MessageButtons buttons;
    };
    core::MessageAnswer Show(const QString& text, const QString& title,
                             core::MessageButtons buttons, core::MessageIcon) override {
        shown.push_back({text, title, buttons});
        const bool asks = buttons == core::MessageButtons::kYesNo ||
                          buttons == core::MessageButtons::kYesNoCancel;
        return asks ? answer : core::MessageAnswer::kOk;
    }
    std::vector<Shown> shown;
    core::MessageAnswer answer = core::MessageAnswer::kYes;
};

// A settings store in memory that records the order of reads and writes.
class RecordingStore : public core::SettingsStore {
  public:
    QString Read(const QString& key, const QString& defaultText) override {
        reads.push_back(key);
        const auto it = values.find(key);
        return it == values.end() ? defaultText : it->second;
    }
    void Write(const QString& key, const QString& text) override {
        writes.push_back(key);
        values[key] = text;
    }
    void DeleteSection() override { values.clear(); }

    std::map<QString, QString> values;
    std::vector<QString> reads, writes;
};

}  // namespace coretest
