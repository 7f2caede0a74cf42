/*
 * Supplies a fixed set of days, writes them to a new year database and reads results back in a
 * form that tests can compare. MakeFixtureYear inserts FixtureDays in list order, which ties each
 * day's place to its DBID; Dbids then shows which days a query picked, and Dump takes a text
 * snapshot of a table.
 */
#pragma once
// A small year database of seven hand-made days whose values sit on the
// bounds of the selection criteria, for the selection and report tests.

#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>
#include <vector>

#include "data_folder.h"
#include "fishing_db/year_database.h"

namespace fishing_db_test {

// dayOfWeek runs from 1 for Sunday to 7 for Saturday: 2003-01-05, a Sunday, has 1. A totalTaken of
// 0 is still a log entry, unlike a null one, which also leaves TakenWith, PeakTime and Notes null.
struct FixtureDay {
    const char* date;
    int month, dayOfWeek, illum, rating, moonAge, waxing;
    const char* major1;
    const char* major2;
    double minor1, minor2, daylightHours;
    QVariant totalTaken;  // null: no log entry
    int perigee;
};

// DBIDs 1 to 7 in this order.
inline const std::vector<FixtureDay>& FixtureDays() {
    // Add new days at the end: one put in between shifts the DBIDs and the numbered log texts of
    // those after it.
    static const std::vector<FixtureDay> days = {
        {"2003-01-04", 1, 7, 5, 4, 2, 1, "00:00", "12:25", 6.5, 18.75, 9.5, QVariant(), 0},
        {"2003-01-05", 1, 1, 10, 3, 3, 1, "10:00", "22:25", -1, 4.25, 9.6, 0, 1},
        {"2003-01-06", 1, 2, 20, 0, 4, 1, "11:59", "00:10", 17.0, -1, 9.7, 3, -1},
        {"2003-02-07", 2, 6, 50, 1, 14, 0, "12:00", "00:25", 6.0, 18.0, 10.5, 5, 2},
        {"2003-03-11", 3, 3, 70, 2, 20, 0, "14:00", "02:25", 8.0, 20.0, 12.0, QVariant(), 0},
        {"2003-03-12", 3, 4, 90, 4, 21, 0, "14:01", "02:26", 8.5, 20.5, 11.99, QVariant(), 0},
        {"2003-06-19", 6, 5, 100, 0, 29, 1, "00:30", "12:55", 0.0, 12.0, 15.0, 10, 0},
    };
    return days;
}

// Writes the fixture days into a new year database at path.
inline void MakeFixtureYear(const QString& path) {
    core::SqliteConnection conn("fixture");
    ASSERT_FALSE(fishing_db::CreateYearDatabase(conn, path).isValid());
    QSqlQuery q(conn.Database());
    ASSERT_TRUE(q.prepare(
        "INSERT INTO table1 (JulianDate, IllumPercent, GraphicType, MoonAge, Waxing, Major1, "
        "Major2, Minor1, Minor2, DaylightHours, SunRise, SunSet, CivilTwilight, "
        "NauticalTwilight, AstronomicalTwilight, MoonRise, MoonSet, Month, DayOfWeek_, Perigee, "
        "TotalTaken, TakenWith, PeakTime, Notes) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '07:20', '16:50', '06:50 AM/05:20 PM', "
        "'06:15 AM/05:55 PM', '05:40 AM/06:30 PM', 9.25, -1, ?, ?, ?, ?, ?, ?, ?)"));
    // Matches the DBID in the new table, so the third day's log reads "worm 3" and "note 3".
    int n = 0;
    for (const FixtureDay& d : FixtureDays()) {
        ++n;
        int i = 0;
        // The order follows the question marks of the INSERT, not the struct's members; rating,
        // for one, goes third, into GraphicType.
        for (const QVariant& v :
             {QVariant(d.date), QVariant(d.illum), QVariant(d.rating), QVariant(d.moonAge),
              QVariant(d.waxing), QVariant(d.major1), QVariant(d.major2), QVariant(d.minor1),
              QVariant(d.minor2), QVariant(d.daylightHours), QVariant(d.month),
              QVariant(d.dayOfWeek), QVariant(d.perigee), d.totalTaken,
              d.totalTaken.isNull() ? QVariant() : QVariant(QStringLiteral("worm %1").arg(n)),
              d.totalTaken.isNull() ? QVariant() : QVariant("6:00 AM"),
              d.totalTaken.isNull() ? QVariant()
                                    : QVariant(QStringLiteral("note %1\nline 2").arg(n))})
            q.bindValue(i++, v);
        ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
    }
}

// The DBIDs that a query returns, in its order.
inline std::vector<int> Dbids(const QSqlDatabase& db, const QString& sql) {
    // The query has to return a DBID column. One that fails is recorded as a test failure and
    // gives an empty list.
    std::vector<int> ids;
    QSqlQuery q(db);
    EXPECT_TRUE(q.exec(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
    while (q.next())
        ids.push_back(q.value("DBID").toInt());
    return ids;
}

// Every value of every row of a table, row by row, for before-and-after checks.
inline QStringList Dump(const QSqlDatabase& db, const QString& table) {
    QStringList rows;
    QSqlQuery q(db);
    // A query that fails, as on a table that does not exist, gives one row "missing", while an
    // empty table gives no rows. The fixed order makes two dumps comparable.
    if (!q.exec("SELECT * FROM " + table + " ORDER BY DBID")) return {"missing"};
    while (q.next()) {
        QStringList values;
        // Nulls get a mark of their own, so a change from null to an empty text shows up.
        for (int i = 0; i < q.record().count(); ++i)
            values << (q.value(i).isNull() ? QStringLiteral("<null>") : q.value(i).toString());
        rows << values.join('|');
    }
    return rows;
}

}  // namespace fishing_db_test
