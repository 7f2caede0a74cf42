// Build step: makes the first city database from the city list.
//   make_city_db CITIES.csv OUTPUT.MDB
// The database is written under a passing name and renamed when complete,
// then made read-only: it is the copy installed with the program, from which
// each user's editable copy is made.
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>
#include <cstdio>

#include "core/city_database.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: make_city_db CITIES.csv OUTPUT.MDB\n");
        return 2;
    }
    const QString csvPath = args[1], outPath = args[2];
    QFile csv(csvPath);
    if (!csv.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "make_city_db: cannot read %s\n", qPrintable(csvPath));
        return 1;
    }
    const QString text = QString::fromUtf8(csv.readAll());
    const QString passing = outPath + QStringLiteral(".new");
    QFile::remove(passing);
    int count = 0;
    {
        core::SqliteConnection conn(QStringLiteral("make_city_db"));
        QSqlError e = core::CreateCityDatabase(conn, passing);
        if (!e.isValid()) e = core::LoadCitiesCsv(conn.Database(), text, &count);
        conn.Close();
        if (e.isValid()) {
            QFile::remove(passing);
            std::fprintf(stderr, "make_city_db: %s\n", qPrintable(e.text()));
            return 1;
        }
    }
    if (QFile::exists(outPath)) QFile::remove(outPath);
    if (!QFile::rename(passing, outPath)) {
        QFile::remove(passing);
        std::fprintf(stderr, "make_city_db: cannot write %s\n", qPrintable(outPath));
        return 1;
    }
    QFile::setPermissions(outPath,
                          QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup | QFile::ReadOther);
    std::printf("%d cities written to %s\n", count, qPrintable(outPath));
    return 0;
}
