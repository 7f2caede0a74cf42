#pragma once
// A small city database for the tests, made as the build makes the real one
// (CreateCityDatabase, then LoadCitiesCsv) in a folder the test owns. Its
// records hold what the tests need: an apostrophe, letters beyond ASCII, a
// state typed in two letter cases, two records of one city in one state, a
// city east of Greenwich and one south of the equator.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QString>

#include "core/city_database.h"

namespace testsupport {

inline const char kFixtureCities[] =
    "State,City,LongInDegrees,LatInDegrees,LongChar,LatChar,Timezone\n"
    "WA,Seattle,122.33,47.61,W,N,8\n"
    "FL,Miami,80.19,25.77,W,N,5\n"
    "ID,Coeur d'Alene,116.78,47.68,W,N,8\n"
    "CHE,Zürich,8.55,47.37,E,N,-1\n"
    "FL,Tampa,82.46,27.95,W,N,5\n"
    "\"IL\",\"Springfield, the capital\",89.64,39.80,W,N,6\n"
    "IL,Springfield,89.65,39.80,W,N,6\n"
    "IL,Springfield,93.29,37.21,W,N,6\n"
    "fl,Orlando,81.38,28.54,W,N,5\n"
    "AUS,Sydney,151.21,33.87,E,S,-10\n";

// Makes the fixture database at path; the records are numbered 1.. in the
// order above.
inline void MakeFixtureCityDatabase(const QString& path, const char* csv = kFixtureCities) {
    core::SqliteConnection conn(QStringLiteral("fixture.cities"));
    ASSERT_FALSE(core::CreateCityDatabase(conn, path).isValid());
    int count = 0;
    const QSqlError e = core::LoadCitiesCsv(conn.Database(), QString::fromUtf8(csv), &count);
    ASSERT_FALSE(e.isValid()) << e.text().toStdString();
}

// Runs one statement on the database at path, for a test that puts a record
// in a state the windows must cope with.
inline void ExecOn(const QString& path, const QString& sql) {
    core::SqliteConnection conn(QStringLiteral("fixture.exec"));
    ASSERT_FALSE(core::OpenCityDatabase(conn, path).isValid());
    QSqlQuery q(conn.Database());
    ASSERT_TRUE(q.exec(sql)) << q.lastError().text().toStdString();
}

// Makes at path a city database of count records in state "ST", spread over
// several pages of Table1.
inline void MakeManyCitiesDatabase(const QString& path, int count) {
    QByteArray csv = "State,City,LongInDegrees,LatInDegrees,LongChar,LatChar,Timezone\n";
    for (int i = 0; i < count; ++i)
        csv += "ST,Town number " + QByteArray::number(i) + ",80.25,25.5,W,N,5\n";
    MakeFixtureCityDatabase(path, csv.constData());
}

// Fills page number page (from 1) of the database at path with zeros, as a
// failed disk leaves it; page 2 is Table1's root, later pages its records.
inline void ZeroPage(const QString& path, int page) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const QByteArray header = file.read(100);
    ASSERT_EQ(header.size(), 100);
    const int pageSize = (static_cast<uchar>(header[16]) << 8) | static_cast<uchar>(header[17]);
    ASSERT_GE(file.size(), qint64(pageSize) * page);
    ASSERT_TRUE(file.seek(qint64(pageSize) * (page - 1)));
    ASSERT_EQ(file.write(QByteArray(pageSize, '\0')), pageSize);
}

// The bytes of the file at path (empty when it cannot be read).
inline QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The files of a fixture: the installed copy in one folder, the user's copy
// (not made yet) in another.
inline core::CityDbFiles FixtureFiles(const QString& installedFolder, const QString& userFolder) {
    return {QDir(installedFolder).filePath(QStringLiteral("Raror.MDB")),
            QDir(userFolder).filePath(QStringLiteral("Tarnwick/Raror.MDB"))};
}

}  // namespace testsupport
