#pragma once
// The database windows on real year files: the calendar set up for a year at
// a place, a stand-in of the main window's link whose message boxes are
// recorded and answered, and a filled year database in the test's data
// folder.

#include <QFileInfo>
#include <QLocale>
#include <QSqlQuery>
#include <QTimeZone>
#include <memory>
#include <vector>

#include "calendar_ui/main_window_link.h"
#include "core/core_support.h"
#include "core/daylight.h"
#include "core/location.h"
#include "core/month_model.h"
#include "data_folder.h"
#include "fishing_db/record_window.h"
#include "fishing_db/year_database.h"
#include "fishing_db/year_filler.h"
#include "support/stand_in_link.h"

namespace fishing_db_test {

// The calendar as the main window leaves it after a month refresh of year
// at New York, in the system zone of the moment, hour bar at noon.
inline core::CalendarState NewYorkCalendar(int year) {
    core::CalendarState st;
    st.settings.Locations.LocName[1] = "New York, NY";
    st.settings.Locations.LocLong[1] = 74.01;
    st.settings.Locations.LocLat[1] = 40.71;
    st.settings.Locations.LocTZ[1] = 5;
    st.current.CurLoc = 1;
    st.startup.SystemZone = QTimeZone::systemTimeZone();
    st.location.DstChoice = 0;
    core::ApplyLocationState(st);
    st.selection.CalYear = static_cast<int16_t>(year);
    st.selection.CalMonth = 1;
    st.selection.HourBarUT = 0.5 + st.location.ZoneDays;
    core::SetupMonth(st);
    return st;
}

class NullPrinterSetup : public ui::PrinterSetupSeam {
  public:
    bool ShowPrinter(QPrinter&) override { return false; }
};

// The main window as the database windows see it: only its messages and its
// frame matter to them.
class StubLink : public testsupport::StandInLink {
  public:
    StubLink() {
        yearBar = 0;
        geometry = QRect(40, 30, 600, 400);
    }
    ui::PrinterSetupSeam& PrintDialog() override { return printer; }
    core::MessageBoxes& Messages() override { return messages; }

    // The texts shown so far, and forgets them.
    std::vector<QString> TakeTexts() {
        std::vector<QString> texts;
        for (const auto& s : messages.shown)
            texts.push_back(s.text);
        messages.shown.clear();
        return texts;
    }

    coretest::RecordingMessages messages;
    NullPrinterSetup printer;
};

// A data folder with the calendar of one year and a stand-in link.
class YearFileTest : public YearFolderTest {
  protected:
    // The year's database filled in the data folder.
    QString Filled(core::CalendarState& st) {
        const QString path = fishing_db::YearFilePath(folder_, st.selection.CalYear);
        const QSqlError e = fishing_db::FillYearDatabase(st, path);
        EXPECT_FALSE(e.isValid()) << e.text().toStdString();
        return path;
    }

    // One value of a query on the file at path.
    static QVariant Scalar(const QString& path, const QString& sql) {
        core::SqliteConnection conn(QStringLiteral("test scalar"));
        if (fishing_db::OpenYearDatabase(conn, path).isValid()) return QVariant();
        QSqlQuery q(conn.Database());
        if (!q.exec(sql) || !q.next()) return QVariant();
        return q.value(0);
    }

    static void Exec(const QString& path, const QString& sql) {
        core::SqliteConnection conn(QStringLiteral("test exec"));
        ASSERT_FALSE(fishing_db::OpenYearDatabase(conn, path).isValid());
        QSqlQuery q(conn.Database());
        ASSERT_TRUE(q.exec(sql)) << q.lastError().text().toStdString();
    }

    StubLink link_;
};

// The record window on a year file of New York 2003, under the US English
// locale its texts are written in.
class RecordWindowFixture : public YearFileTest {
  protected:
    void SetUp() override {
        YearFileTest::SetUp();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void TearDown() override {
        window_.reset();
        QLocale::setDefault(QLocale::system());
        YearFileTest::TearDown();
    }
    // The window on the file at path, shown; a window open before is closed.
    fishing_db::frmTable1& Open(const QString& path) {
        window_.reset();
        st_.db.DbPath = path;
        window_ = std::make_unique<fishing_db::frmTable1>(st_, link_, &link_.messages);
        window_->show();
        return *window_;
    }

    core::CalendarState st_ = NewYorkCalendar(2003);
    std::unique_ptr<fishing_db::frmTable1> window_;
};

}  // namespace fishing_db_test
