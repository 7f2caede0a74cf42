// Filling a year database: one row per day with the engine's figures, the
// day records' marks, the daylight-saving offset switched by the zone's change
// days, and a fill that either completes or leaves nothing behind.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTimeZone>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

#include "astronomy/clock_text.h"
#include "astronomy/moon_day.h"
#include "astronomy/sun_day.h"
#include "core/core_support.h"
#include "core/daylight.h"
#include "core/location.h"
#include "core/month_model.h"
#include "data_folder.h"
#include "fault_vfs.h"
#include "fishing_db/year_database.h"
#include "fishing_db/year_filler.h"
#include "rename_interposer.h"

namespace {

using fishing_db::FillYearDatabase;
using fishing_db_test::DataFolderTest;

struct Place {
    const char* name;
    double longWest;
    double lat;
    int16_t zoneHours;
};
constexpr Place kNewYork{"New York, NY", 74.01, 40.71, 5};
constexpr Place kSydney{"Sydney", -151.21, -33.87, -10};
constexpr Place kTokyo{"Tokyo", -139.69, 35.69, -9};
constexpr Place kTromso{"Tromso", -18.96, 69.65, -1};
constexpr Place kDublin{"Dublin", 6.26, 53.35, 0};
constexpr Place kMexicoCity{"Mexico City", 99.13, 19.43, 6};

// The calendar as the main window leaves it after a month refresh of `year`
// at `place`, in the system zone of the moment, with the hour bar at
// `hourBarMinutes`.
core::CalendarState Calendar(const Place& place, int year, int dstChoice,
                             int hourBarMinutes = 720) {
    core::CalendarState st;
    st.settings.Locations.LocName[1] = place.name;
    st.settings.Locations.LocLong[1] = place.longWest;
    st.settings.Locations.LocLat[1] = place.lat;
    st.settings.Locations.LocTZ[1] = place.zoneHours;
    st.current.CurLoc = 1;
    st.startup.SystemZone = QTimeZone::systemTimeZone();
    st.location.DstChoice = static_cast<int16_t>(dstChoice);
    core::ApplyLocationState(st);
    st.selection.CalYear = static_cast<int16_t>(year);
    st.selection.CalMonth = 1;
    st.selection.HourBarUT = hourBarMinutes / 1440.0 + st.location.ZoneDays;
    core::SetupMonth(st);
    return st;
}

// The engine's figures of day d of the calendar's year with the given
// daylight offset, computed here on their own.
astro::EngineState EngineDay(const core::CalendarState& st, int d, double dstDays) {
    astro::EngineState s;
    astro::LocationState loc = st.location;
    loc.DstDays = dstDays;
    const double jd = st.month.Year.YearStartJD + d - 1;
    astro::SunDayFigures(s, loc, jd);
    astro::MoonDayFigures(s, loc, st.selection.HourBarUT, jd);
    return s;
}

double Bias(const core::CalendarState& st) {
    return st.month.DstBiasMinutes / 1440.0;
}

// The 12-hour text that a reader shows for a stored clock time.
std::string Shown12(const QVariant& stored) {
    return fishing_db::StoredTime(stored).toString("hh:mm AP").toStdString();
}

class FillerTest : public DataFolderTest {
  protected:
    QString YearPath(int year) const {
        return fishing_db::YearFilePath(fishing_db::DataFolder(), year);
    }

    // Fills the calendar's year into its file and returns the rows in the
    // order they were added (by DBID).
    std::vector<QSqlRecord> FillAndRead(core::CalendarState& st) {
        const QString path = YearPath(st.selection.CalYear);
        const QSqlError e = FillYearDatabase(st, path);
        EXPECT_FALSE(e.isValid()) << e.text().toStdString();
        return Read(path);
    }

    std::vector<QSqlRecord> Read(const QString& path) {
        std::vector<QSqlRecord> rows;
        core::SqliteConnection conn("reader");
        const QSqlError e = fishing_db::OpenYearDatabase(conn, path);
        EXPECT_FALSE(e.isValid()) << e.text().toStdString();
        QSqlQuery q(conn.Database());
        EXPECT_TRUE(q.exec("select * from table1 order by dbid"));
        while (q.next())
            rows.push_back(q.record());
        return rows;
    }
};

TEST_F(FillerTest, OneRowPerDayInDateOrder) {
    coretest::ScopedTimeZone tz("America/New_York");
    for (const int year : {2003, 2004}) {
        SCOPED_TRACE(year);
        core::CalendarState st = Calendar(kNewYork, year, 1);
        const std::vector<QSqlRecord> rows = FillAndRead(st);
        const int days = QDate(year, 1, 1).daysInYear();
        ASSERT_EQ(static_cast<int>(rows.size()), days);
        int perigees = 0, rated = 0;
        for (int d = 1; d <= days; ++d) {
            const QSqlRecord& r = rows[static_cast<size_t>(d - 1)];
            const astro::DayRecord& rec = st.month.Year.YearDays[static_cast<size_t>(d)];
            EXPECT_EQ(r.value("GraphicType").toInt(), rec.GraphicType) << d;
            EXPECT_EQ(r.value("MoonAge").toInt(), rec.MoonAge) << d;
            EXPECT_EQ(r.value("Perigee").toInt(), rec.ApsisType) << d;
            perigees += rec.ApsisType == 1;
            rated += rec.GraphicType > 0;
            const QDate date = QDate(year, 1, 1).addDays(d - 1);
            ASSERT_EQ(fishing_db::StoredDate(r.value("JulianDate")), date) << d;
            EXPECT_EQ(r.value("Month").toInt(), date.month()) << d;
            EXPECT_EQ(r.value("DayOfWeek_").toInt(), date.dayOfWeek() % 7 + 1) << d;
            if (d > 1) {
                EXPECT_GT(r.value("DBID").toLongLong(), rows[d - 2].value("DBID").toLongLong());
            }
            for (const char* log : {"TotalTaken", "TakenWith", "PeakTime", "Notes"}) {
                EXPECT_TRUE(r.isNull(log)) << log << " on day " << d;
            }
        }
        // The month set-up's records: a perigee about every 27.5 days.
        EXPECT_GE(perigees, 12);
        EXPECT_LE(perigees, 14);
        EXPECT_GT(rated, 0);
    }
    const std::vector<QSqlRecord> leap = Read(YearPath(2004));
    EXPECT_EQ(leap[59].value("JulianDate").toString(), "2004-02-29");
    const std::vector<QSqlRecord> common = Read(YearPath(2003));
    const QSqlRecord& july4 = common[QDate(2003, 7, 4).dayOfYear() - 1];
    EXPECT_EQ(july4.value("JulianDate").toString(), "2003-07-04");
    EXPECT_EQ(july4.value("Month").toInt(), 7);
    EXPECT_EQ(july4.value("DayOfWeek_").toInt(), 6);
    EXPECT_EQ(fishing_db::ListYearDatabases(fishing_db::DataFolder()),
              QStringList({"2003.mdb", "2004.mdb"}));
}

// Every computed field against the engine's figures of the same day.
TEST_F(FillerTest, RowsHoldTheEnginesFiguresOfTheirDay) {
    coretest::ScopedTimeZone tz("America/New_York");
    core::CalendarState st = Calendar(kNewYork, 2003, 1);
    const std::vector<QSqlRecord> rows = FillAndRead(st);
    ASSERT_EQ(rows.size(), 365u);
    astro::LocationState loc = st.location;
    for (const int d : {1, 60, 96, 200, 299, 365}) {
        SCOPED_TRACE(d);
        const bool daylight = d >= 96 && d < 299;
        const astro::EngineState s = EngineDay(st, d, daylight ? Bias(st) : 0.0);
        const QSqlRecord& r = rows[static_cast<size_t>(d - 1)];
        auto text = [&](double h) { return astro::TimeText(loc, astro::TimeMode::kTimeOfDay, h); };
        EXPECT_EQ(Shown12(r.value("SunRise")), s.SunriseText);
        EXPECT_EQ(Shown12(r.value("SunSet")), s.SunsetText);
        EXPECT_EQ(Shown12(r.value("Major1")), text(s.Major1Hours));
        EXPECT_EQ(Shown12(r.value("Major2")), s.Major2Text);
        for (const auto& [field, row] :
             {std::pair{"CivilTwilight", 1}, std::pair{"NauticalTwilight", 2},
              std::pair{"AstronomicalTwilight", 3}}) {
            EXPECT_EQ(r.value(field).toString().toStdString(),
                      text(s.SunTimes[row][1]) + "/" + text(s.SunTimes[row][3]))
                << field;
            EXPECT_EQ(r.value(field).toString().size(), 17) << field;
        }
        const auto& ev = s.MoonEvents;
        EXPECT_DOUBLE_EQ(r.value("MoonRise").toDouble(), ev.RiseFlag == 2 ? -1 : ev.Rise);
        EXPECT_DOUBLE_EQ(r.value("MoonSet").toDouble(), ev.SetFlag == 2 ? -1 : ev.Set);
        EXPECT_DOUBLE_EQ(r.value("Minor1").toDouble(), s.Minor1Hours < 0 ? -1 : s.Minor1Hours);
        EXPECT_DOUBLE_EQ(r.value("Minor2").toDouble(), s.Minor2Hours < 0 ? -1 : s.Minor2Hours);
        EXPECT_EQ(r.value("IllumPercent").toInt(), s.MoonIllumPercent);
        EXPECT_EQ(r.value("Waxing").toInt(), s.MoonWaxing);
        EXPECT_DOUBLE_EQ(r.value("DaylightHours").toDouble(), s.DayLength);
    }
    // The engine is left holding the last day's figures.
    const astro::EngineState last = EngineDay(st, 365, 0.0);
    EXPECT_EQ(st.engine.SunriseText, last.SunriseText);
    EXPECT_EQ(st.engine.Major1Text, last.Major1Text);
}

TEST_F(FillerTest, RatingMoonAgeAndApsisComeFromTheDayRecords) {
    coretest::ScopedTimeZone tz("America/New_York");
    core::CalendarState st = Calendar(kNewYork, 2004, 1);
    auto& days = st.month.Year.YearDays;
    for (size_t d = 1; d <= 366; ++d) {
        days[d].GraphicType = static_cast<int16_t>(d % 5);
        days[d].MoonAge = static_cast<int16_t>(d % 30);
        days[d].ApsisType = static_cast<int16_t>(static_cast<int>(d % 4) - 1);
    }
    const std::vector<QSqlRecord> rows = FillAndRead(st);
    ASSERT_EQ(rows.size(), 366u);
    for (size_t d = 1; d <= 366; ++d) {
        const QSqlRecord& r = rows[d - 1];
        ASSERT_EQ(r.value("GraphicType").toInt(), days[d].GraphicType) << d;
        ASSERT_EQ(r.value("MoonAge").toInt(), days[d].MoonAge) << d;
        ASSERT_EQ(r.value("Perigee").toInt(), days[d].ApsisType) << d;
    }
}

// Whether a row was computed on daylight time: its sunrise is the engine's
// with the clock an hour ahead, an hour from the one without.
bool OnDaylightTime(const core::CalendarState& st, const QSqlRecord& row, int d) {
    const std::string stored = Shown12(row.value("SunRise"));
    const std::string daylight = EngineDay(st, d, -1.0 / 24).SunriseText;
    const std::string standard = EngineDay(st, d, 0.0).SunriseText;
    EXPECT_NE(daylight, standard) << d;
    EXPECT_TRUE(stored == daylight || stored == standard) << d << ": " << stored;
    return stored == daylight;
}

TEST_F(FillerTest, DaylightTimeRunsFromTheStartDayToTheDayBeforeTheEnd) {
    struct DayCase {
        int doy;
        bool daylight;
    };
    const struct {
        const char* zone;
        Place place;
        int year;
        std::vector<DayCase> days;
    } kCases[] = {
        // Enters on Sunday 6 April (day 96), leaves on Sunday 26 October (299).
        {"America/New_York", kNewYork, 2003, {{95, false}, {96, true}, {298, true}, {299, false}}},
        // Leaves on 6 April (day 96), enters on 5 October (278): the year
        // begins and ends on daylight time.
        {"Australia/Sydney",
         kSydney,
         2025,
         {{1, true}, {95, true}, {96, false}, {277, false}, {278, true}, {365, true}}},
        // No daylight time at all.
        {"Asia/Tokyo", kTokyo, 2003, {{1, false}, {96, false}, {180, false}, {299, false}}},
        // Summer an hour ahead, although the zone data call winter the
        // daylight time: 30 March (day 89) to 25 October.
        {"Europe/Dublin", kDublin, 2025, {{88, false}, {89, true}, {298, true}, {299, false}}},
        // A year before the zone gave daylight time up: 4 April (day 94) to
        // 30 October.
        {"America/Mexico_City",
         kMexicoCity,
         2010,
         {{93, false}, {94, true}, {303, true}, {304, false}}},
    };
    for (const auto& c : kCases) {
        coretest::ScopedTimeZone tz(c.zone);
        for (const int choice : {0, 1}) {
            SCOPED_TRACE(std::string(c.zone) + (choice == 0 ? " daylight" : " standard"));
            core::CalendarState st = Calendar(c.place, c.year, choice);
            const astro::LocationState before = st.location;
            const std::vector<QSqlRecord> rows = FillAndRead(st);
            QFile::remove(YearPath(c.year));
            ASSERT_EQ(static_cast<int>(rows.size()), QDate(c.year, 1, 1).daysInYear());
            // Whatever the last row used, the calendar keeps its own offsets.
            EXPECT_EQ(st.location.DstDays, before.DstDays);
            EXPECT_EQ(st.location.ZoneDays, before.ZoneDays);
            if (st.month.DstBiasMinutes == 0) {
                // Without a bias every row equals its standard-time figures.
                for (const DayCase& day : c.days) {
                    EXPECT_EQ(Shown12(rows[day.doy - 1].value("SunRise")),
                              EngineDay(st, day.doy, 0.0).SunriseText);
                }
                EXPECT_FALSE(c.days[1].daylight);
                continue;
            }
            for (const DayCase& day : c.days) {
                EXPECT_EQ(OnDaylightTime(st, rows[day.doy - 1], day.doy), day.daylight)
                    << "day " << day.doy;
            }
        }
    }
}

TEST_F(FillerTest, DaysWithoutAnEventStoreMinusOne) {
    coretest::ScopedTimeZone tz("America/New_York");
    core::CalendarState st = Calendar(kNewYork, 2003, 1);
    const std::vector<QSqlRecord> rows = FillAndRead(st);
    ASSERT_EQ(rows.size(), 365u);
    int noRise = 0, noSet = 0, noMinor2 = 0;
    for (int d = 1; d <= 365; ++d) {
        const QSqlRecord& r = rows[static_cast<size_t>(d - 1)];
        const bool daylight = d >= 96 && d < 299;
        const astro::EngineState s = EngineDay(st, d, daylight ? Bias(st) : 0.0);
        const bool riseMissing = r.value("MoonRise").toDouble() == -1;
        ASSERT_EQ(riseMissing, s.MoonEvents.RiseFlag == 2) << d;
        ASSERT_EQ(r.value("MoonSet").toDouble() == -1, s.MoonEvents.SetFlag == 2) << d;
        ASSERT_EQ(r.value("Minor2").toDouble() == -1, s.Minor2Hours < 0) << d;
        if (!riseMissing) {
            EXPECT_GE(r.value("MoonRise").toDouble(), 0);
            EXPECT_LT(r.value("MoonRise").toDouble(), 24);
        }
        noRise += riseMissing;
        noSet += r.value("MoonSet").toDouble() == -1;
        noMinor2 += r.value("Minor2").toDouble() == -1;
    }
    // About once a lunation the Moon neither rises nor sets on a date.
    EXPECT_GE(noRise, 10);
    EXPECT_GE(noSet, 10);
    EXPECT_GE(noMinor2, 1);
}

TEST_F(FillerTest, IlluminationAndWaxingAreThoseAtTheHourBarTime) {
    coretest::ScopedTimeZone tz("America/New_York");
    std::vector<QSqlRecord> byHour[2];
    const int kMinutes[2] = {360, 720};
    for (int k = 0; k < 2; ++k) {
        core::CalendarState st = Calendar(kNewYork, 2003, 1, kMinutes[k]);
        byHour[k] = FillAndRead(st);
        ASSERT_EQ(byHour[k].size(), 365u);
        for (int d = 1; d <= 365; ++d) {
            const bool daylight = d >= 96 && d < 299;
            const astro::EngineState s = EngineDay(st, d, daylight ? Bias(st) : 0.0);
            const QSqlRecord& r = byHour[k][static_cast<size_t>(d - 1)];
            ASSERT_EQ(r.value("IllumPercent").toInt(), s.MoonIllumPercent)
                << kMinutes[k] << " " << d;
            ASSERT_EQ(r.value("Waxing").toInt(), s.MoonWaxing) << kMinutes[k] << " " << d;
        }
        QFile::remove(YearPath(2003));
    }
    int differ = 0;
    for (size_t i = 0; i < 365; ++i) {
        differ += byHour[0][i].value("IllumPercent") != byHour[1][i].value("IllumPercent");
    }
    // Six hours move the illuminated fraction by a few percent on most days.
    EXPECT_GT(differ, 200);
}

// The main window's clock timer moves the hour bar while the progress runs
// the event loop: every row keeps the time the fill started with.
TEST_F(FillerTest, AnHourBarMovedDuringTheFillChangesNoRow) {
    coretest::ScopedTimeZone tz("America/New_York");
    core::CalendarState st = Calendar(kNewYork, 2003, 1, 360);
    const core::CalendarState atStart = st;
    const QSqlError e = FillYearDatabase(st, YearPath(2003), [&st](int day, int) {
        st.selection.HourBarUT = (360 + 2 * day) / 1440.0 + st.location.ZoneDays;
    });
    ASSERT_FALSE(e.isValid()) << e.text().toStdString();
    const std::vector<QSqlRecord> rows = Read(YearPath(2003));
    ASSERT_EQ(rows.size(), 365u);
    int differs = 0;
    for (int d = 1; d <= 365; ++d) {
        const bool daylight = d >= 96 && d < 299;
        const astro::EngineState s = EngineDay(atStart, d, daylight ? Bias(st) : 0.0);
        const QSqlRecord& r = rows[static_cast<size_t>(d - 1)];
        differs += r.value("IllumPercent").toInt() != s.MoonIllumPercent ||
                   r.value("Waxing").toInt() != s.MoonWaxing;
    }
    EXPECT_EQ(differs, 0);
}

TEST_F(FillerTest, DaylightHoursIsTheLengthOfDaylight) {
    coretest::ScopedTimeZone tz("Europe/Oslo");
    core::CalendarState st = Calendar(kTromso, 2003, 1);
    const std::vector<QSqlRecord> rows = FillAndRead(st);
    ASSERT_EQ(rows.size(), 365u);
    for (const QSqlRecord& r : rows) {
        const double hours = r.value("DaylightHours").toDouble();
        ASSERT_GE(hours, 0) << r.value("JulianDate").toString().toStdString();
        ASSERT_LE(hours, 24) << r.value("JulianDate").toString().toStdString();
    }
    // Midnight sun at midsummer, polar night at midwinter.
    EXPECT_EQ(rows[QDate(2003, 6, 21).dayOfYear() - 1].value("DaylightHours").toDouble(), 24);
    EXPECT_EQ(rows[QDate(2003, 12, 21).dayOfYear() - 1].value("DaylightHours").toDouble(), 0);
}

TEST_F(FillerTest, ProgressCountsEveryDayOnce) {
    coretest::ScopedTimeZone tz("America/New_York");
    core::CalendarState st = Calendar(kNewYork, 2004, 1);
    std::vector<int> seen;
    const QSqlError e = FillYearDatabase(st, YearPath(2004), [&](int day, int count) {
        EXPECT_EQ(count, 366);
        seen.push_back(day);
    });
    ASSERT_FALSE(e.isValid());
    ASSERT_EQ(seen.size(), 366u);
    for (int i = 0; i < 366; ++i)
        EXPECT_EQ(seen[static_cast<size_t>(i)], i + 1);
}

TEST_F(FillerTest, AnExistingYearDatabaseIsNeverOverwritten) {
    coretest::ScopedTimeZone tz("America/New_York");
    core::CalendarState st = Calendar(kNewYork, 2003, 1);
    const QString path = YearPath(2003);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("the user's log");
    }
    const QSqlError e = FillYearDatabase(st, path);
    EXPECT_TRUE(e.isValid());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "the user's log");
}

// A year file that another window or copy of the program makes while the
// finished file is being renamed: it is kept as it is, and the fill fails.
TEST_F(FillerTest, AYearFileThatAppearsDuringTheRenameIsKept) {
    coretest::ScopedTimeZone tz("America/New_York");
    const struct {
        const char* name;
        bool flagUnknown;
    } kCases[] = {
        {"no-replace rename", false},
        {"file system without the no-replace flag", true},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        core::CalendarState st = Calendar(kNewYork, 2003, 1);
        const QString path = YearPath(2003);
        fishing_db_test::RenameInterposer& rename = fishing_db_test::Interposer();
        rename.flagUnknown = c.flagUnknown;
        rename.beforeRename = [&](const char* target) {
            if (QFile::decodeName(target) != path || QFileInfo::exists(path)) return;
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::NewOnly));
            f.write("the user's log");
        };
        const QSqlError e = FillYearDatabase(st, path);
        rename = {};
        EXPECT_TRUE(e.isValid());
        EXPECT_TRUE(e.text().contains("2003.mdb")) << e.text().toStdString();
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), "the user's log");
        f.close();
        EXPECT_FALSE(QFileInfo::exists(fishing_db::FillingFilePath(path)));
        ASSERT_TRUE(QFile::remove(path));
        // Without the intruder the same fill puts the year in place.
        rename.flagUnknown = c.flagUnknown;
        EXPECT_EQ(FillAndRead(st).size(), 365u);
        rename = {};
        EXPECT_FALSE(QFileInfo::exists(fishing_db::FillingFilePath(path)));
        ASSERT_TRUE(QFile::remove(path));
    }
}

TEST_F(FillerTest, ALeftoverOfAnInterruptedFillIsMadeAgain) {
    coretest::ScopedTimeZone tz("America/New_York");
    core::CalendarState st = Calendar(kNewYork, 2003, 1);
    const QString path = YearPath(2003);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    {
        QFile f(fishing_db::FillingFilePath(path));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'x'));
    }
    EXPECT_EQ(FillAndRead(st).size(), 365u);
    EXPECT_FALSE(QFileInfo::exists(fishing_db::FillingFilePath(path)));
}

// After a failed fill, the data folder holds neither the year's file nor the
// file it was being filled in.
void ExpectNothingLeft(const QString& folder) {
    EXPECT_TRUE(fishing_db::ListYearDatabases(folder).isEmpty());
    EXPECT_TRUE(QDir(folder).entryList({"*.mdb*"}, QDir::Files).isEmpty())
        << QDir(folder).entryList(QDir::Files).join(" ").toStdString();
}

// The filler fills only the year the calendar holds, and only a year of the
// calendar's range; anything else is refused before a day is computed.
TEST_F(FillerTest, AYearTheCalendarDoesNotHoldIsRefused) {
    coretest::ScopedTimeZone tz("America/New_York");
    const QString folder = fishing_db::DataFolder();
    auto setUp = [](int year) { return Calendar(kNewYork, year, 1); };
    auto never = [] {
        core::CalendarState st;
        core::ApplyLocationState(st);
        return st;
    };
    const struct {
        const char* name;
        std::function<core::CalendarState()> calendar;
        QString file;
    } kCases[] = {
        {"never set up", never, "2003.mdb"},
        {"set up for another year", [&] { return setUp(2003); }, "2004.mdb"},
        {"before the calendar's years", [&] { return setUp(1899); }, "1899.mdb"},
        {"after the calendar's years", [&] { return setUp(2501); }, "2501.mdb"},
        {"a name that is no year", [&] { return setUp(2003); }, "abcd.mdb"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        core::CalendarState st = c.calendar();
        int days = 0;
        const QSqlError e =
            FillYearDatabase(st, QDir(folder).filePath(c.file), [&](int, int) { ++days; });
        ASSERT_TRUE(e.isValid());
        EXPECT_TRUE(e.text().contains(c.file)) << e.text().toStdString();
        EXPECT_EQ(days, 0);
        ExpectNothingLeft(folder);
    }
}

TEST_F(FillerTest, AFolderThatCannotBeMadeIsReported) {
    coretest::ScopedTimeZone tz("America/New_York");
    core::CalendarState st = Calendar(kNewYork, 2003, 1);
    // A file stands where the data folder should be.
    const QString folder = fishing_db::DataFolder();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(folder).absolutePath()));
    {
        QFile f(folder);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QSqlError e = FillYearDatabase(st, YearPath(2003));
    ASSERT_TRUE(e.isValid());
    EXPECT_FALSE(e.text().isEmpty());
    EXPECT_TRUE(QFileInfo(folder).isFile());
}

TEST_F(FillerTest, AnUnwritableFolderLeavesNoYearFile) {
    coretest::ScopedTimeZone tz("America/New_York");
    core::CalendarState st = Calendar(kNewYork, 2003, 1);
    const QString folder = fishing_db::DataFolder();
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    QString target = YearPath(2003);
    if (access(folder.toLocal8Bit().constData(), W_OK) == 0) {
        // Permissions do not bind this user (root): the process's own /proc
        // folder admits no new files for anyone.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        target = QStringLiteral("/proc/self/2003.mdb");
    }
    const QSqlError e = FillYearDatabase(st, target);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_TRUE(e.isValid());
    EXPECT_FALSE(e.databaseText().isEmpty() && e.driverText().isEmpty());
    ExpectNothingLeft(folder);
}

// A disk that fills up while the rows are written: the process may write no
// more than a few pages, so the fill fails part-way, in the database.
TEST_F(FillerTest, ADiskFullPartWayLeavesNoYearFile) {
    coretest::ScopedTimeZone tz("America/New_York");
    core::CalendarState st = Calendar(kNewYork, 2003, 1);
    const QString folder = fishing_db::DataFolder();
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = YearPath(2003);

    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    struct sigaction ignore {
    }, old{};
    ignore.sa_handler = SIG_IGN;
    ASSERT_EQ(sigaction(SIGXFSZ, &ignore, &old), 0);
    rlimit small = saved;
    small.rlim_cur = 16 * 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    int days = 0;
    const QSqlError e = FillYearDatabase(st, path, [&](int day, int) { days = day; });
    setrlimit(RLIMIT_FSIZE, &saved);
    sigaction(SIGXFSZ, &old, nullptr);

    ASSERT_TRUE(e.isValid());
    EXPECT_FALSE(e.databaseText().isEmpty()) << e.text().toStdString();
    std::printf("disk full after day %d: %s\n", days, qPrintable(e.text()));
    EXPECT_GT(days, 1);  // it failed writing rows, not making the file
    ExpectNothingLeft(folder);
    // The program goes on: the same year fills once the disk has room.
    EXPECT_EQ(FillAndRead(st).size(), 365u);
}

// A disk that fills up while the rows are written is named as such, with the
// file that could not be filled.
TEST_F(FillerTest, AFullDiskIsNamedAsTheCause) {
    coretest::ScopedTimeZone tz("America/New_York");
    core::CalendarState st = Calendar(kNewYork, 2003, 1);
    const QString path = YearPath(2003);
    ASSERT_TRUE(QDir().mkpath(fishing_db::DataFolder()));
    const std::string filling = fishing_db::FillingFilePath(path).toStdString();
    fishing_db_test::FaultVfs& faults = fishing_db_test::Faults();
    faults.fault = [&filling](fishing_db_test::FileOp op, const std::string& file) {
        const bool hit = op == fishing_db_test::FileOp::Write && file == filling &&
                         fishing_db_test::RowsBeingWritten(filling);
        return hit ? SQLITE_FULL : SQLITE_OK;
    };
    const QSqlError e = FillYearDatabase(st, path);
    const int failed = faults.failed;
    faults = {};
    EXPECT_GE(failed, 1);
    EXPECT_EQ(e.text(), "Cannot fill " + QDir::toNativeSeparators(path) +
                            ": the disk is full (database or disk is full)");
    ExpectNothingLeft(fishing_db::DataFolder());
}

}  // namespace
