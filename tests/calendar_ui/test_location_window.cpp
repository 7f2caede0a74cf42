// The location window: opened from Edit A Location over the disabled main
// window, the stored slot shown in bars, options, zone row and name boxes,
// a city pick storing its zone and name at once, Done storing the slot and
// refreshing the month, Make Default, and a missing or faulty city database.
#include <QInputDialog>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTimer>
#include <functional>

#include "calendar_ui/city_window_fixture.h"
#include "calendar_ui/companion_windows.h"
#include "support/file_size_limit.h"

namespace uitest {
namespace {

TEST_F(LocationWindowTest, EditALocationOpensTheWindowOverTheDisabledMainWindow) {
    StartWithCities();
    OpenSlot(10);
    EXPECT_TRUE(L().isVisible());
    EXPECT_FALSE(W().isEnabled());
    EXPECT_EQ(state_.current.CurLoc, 10);
    EXPECT_EQ(L().windowTitle(), "Location #10 ");
    // No close box: only Done leaves the window.
    EXPECT_FALSE(L().windowFlags() & Qt::WindowCloseButtonHint);
    L().close();
    EXPECT_TRUE(L().isVisible());
    EXPECT_EQ(L().CloseLocation()->text(), "&Done");
    EXPECT_EQ(L().CloseLocation()->toolTip(), " Click When Finished ");
    EXPECT_EQ(L().Text(LocationText::FracLon)->toolTip(),
              " Decimal degreesof longitude = Minutes/60 ");
    EXPECT_EQ(L().List1()->count(), 25);
    EXPECT_EQ(L().Combo(CityList::States)->count(), 6);
    EXPECT_EQ(L().Combo(CityList::States)->currentIndex(), -1);
}

// Done comes first in the tab order, so it has the focus at every opening.
TEST_F(LocationWindowTest, TheWindowOpensWithTheFocusOnDone) {
    StartWithCities();
    for (int slot : {4, 6}) {
        SCOPED_TRACE(slot);
        OpenSlot(slot);
        QApplication::processEvents();
        EXPECT_EQ(L().focusWidget(), L().CloseLocation());
        EXPECT_EQ(QApplication::focusWidget(), L().CloseLocation());
        L().List1()->setFocus();
        L().CloseLocation_Click();
    }
}

TEST_F(LocationWindowTest, TheProgramsOwnWiringOpensIt) {
    Start(QDate(2003, 2, 14));
    // Where an installed copy is found in the data folders.
    ASSERT_TRUE(QDir(data_.Home()).mkpath("tarnwick"));
    testsupport::MakeFixtureCityDatabase(data_.Home() + "/tarnwick/Raror.MDB");
    ui::CompanionWindows companions(state_, W(), clock_);
    W().SetCompanions(companions.Commands());
    W().Menus().Loc[3]->trigger();
    ASSERT_NE(companions.Location(), nullptr);
    EXPECT_EQ(companions.Location()->windowTitle(), "Location #3 ");
    EXPECT_EQ(companions.Location()->Combo(CityList::States)->count(), 6);
    EXPECT_TRUE(messages_.shown.empty());
    companions.Location()->CloseLocation_Click();
    EXPECT_TRUE(W().isEnabled());
}

// A box that a window shows by itself: the next one is answered with Escape,
// and its text and the window it stood over are kept.
struct ShownBox {
    QString text;
    QWidget* owner = nullptr;
};
void EscapeNextBox(ShownBox& shown) {
    shown = ShownBox();
    QTimer::singleShot(0, [&shown] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box) return;
        if (const auto* m = qobject_cast<QMessageBox*>(box)) shown.text = m->text();
        if (const auto* i = qobject_cast<QInputDialog*>(box)) shown.text = i->labelText();
        shown.owner = box->parentWidget();
        QTest::keyClick(box, Qt::Key_Escape);
    });
}

// The boxes the main window's link makes stand over the location window and
// its editor, so the main window stays behind the window that asks.
TEST_F(LocationWindowTest, ItsBoxesAndTheEditorsStandOverThemNotOverTheMainWindow) {
    StartWithCities(false);  // no city database: each window says so
    ui::FrmLocation location(state_, W(), files_);
    ui::CompanionCommands c;
    c.EditLocation = [&location](int slot) { location.Open(slot); };
    W().SetCompanions(c);
    ShownBox shown;
    EscapeNextBox(shown);
    OpenSlot(2);
    EXPECT_TRUE(shown.text.contains("set by hand")) << shown.text.toStdString();
    EXPECT_EQ(shown.owner, &location);

    EscapeNextBox(shown);
    location.CmdEdit()->click();
    ASSERT_NE(location.Editor(), nullptr);
    EXPECT_FALSE(shown.text.isEmpty());
    EXPECT_EQ(shown.owner, location.Editor());
    EscapeNextBox(shown);
    location.Editor()->CmdB(ui::EditDB::kFind)->click();
    EXPECT_EQ(shown.text, "Input CityName");
    EXPECT_EQ(shown.owner, location.Editor());

    location.Editor()->CmdB(ui::EditDB::kClose)->click();
    location.CloseLocation_Click();
    EXPECT_TRUE(W().isEnabled());
    EXPECT_TRUE(messages_.shown.empty());
}

// Zones are stored as hours west of Greenwich, so the row is the zone plus 12 and the label
// carries the opposite sign: zone 5 is row 17 and reads -5.
TEST_F(LocationWindowTest, TheStoredZoneSelectsItsRow) {
    StartWithCities();
    struct Case {
        int zone;
        int row;
        const char* text;
    };
    const Case kCases[] = {{-12, 0, "+12"},
                           {-1, 11, "+1"},
                           {0, 12, " 0  (UTC)"},
                           {5, 17, "-5  (Eastern)"},
                           {12, 24, "-12"}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.zone);
        // Set before the slot is opened, because opening is what reads the stored values into the
        // window.
        Stored().LocTZ[2] = static_cast<int16_t>(c.zone);
        OpenSlot(2);
        ASSERT_EQ(L().List1()->currentRow(), c.row);
        EXPECT_EQ(L().List1()->currentItem()->text(), QString::fromLatin1(c.text));
        L().CloseLocation_Click();
        // Done without a change must give back the same zone, and it also copies it into the
        // current location.
        EXPECT_EQ(Stored().LocTZ[2], c.zone);
        EXPECT_EQ(state_.location.ZoneHours, c.zone);
    }
}

TEST_F(LocationWindowTest, StoredCoordinatesSplitIntoBarsAndOptions) {
    StartWithCities();
    struct Case {
        const char* name;
        double lon, lat;
        const char *degLon, *fracLon, *degLat, *fracLat;
        LocationOption lonOption, latOption;
    };
    const Case kCases[] = {
        {"east and north", -2.35, 31.25, "002", "35", "31", "25", LocationOption::East,
         LocationOption::North},
        {"half a degree west, south", 0.5, -10.99, "000", "50", "10", "99", LocationOption::West,
         LocationOption::South},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        Stored().LocLong[4] = c.lon;
        Stored().LocLat[4] = c.lat;
        OpenSlot(4);
        EXPECT_EQ(Shown(LocationText::DegLon), c.degLon);
        EXPECT_EQ(Shown(LocationText::FracLon), c.fracLon);
        EXPECT_EQ(Shown(LocationText::DegLat), c.degLat);
        EXPECT_EQ(Shown(LocationText::FracLat), c.fracLat);
        EXPECT_TRUE(L().SSOption(c.lonOption)->isChecked());
        EXPECT_TRUE(L().SSOption(c.latOption)->isChecked());
        L().CloseLocation_Click();
        EXPECT_DOUBLE_EQ(Stored().LocLong[4], c.lon);
        EXPECT_DOUBLE_EQ(Stored().LocLat[4], c.lat);
    }
}

TEST_F(LocationWindowTest, DoneStoresTheBarsMakesTheSlotCurrentAndRefreshesTheMonth) {
    StartWithCities();
    struct Case {
        const char* name;
        bool east, south;
        double lon, lat;
    };
    const Case kCases[] = {{"west, north", false, false, 92.42, 31.25},
                           {"east, south", true, true, -92.42, -31.25}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        OpenSlot(5);
        QSignalSpy refreshes(&W(), &ui::FrmCalendar::MonthShown);
        L().VsbDegLon()->SetValue(92);
        L().VsbFracLon()->SetValue(42);
        L().VsbDegLat()->SetValue(31);
        L().VsbFracLat()->SetValue(25);
        L().SSOption(c.east ? LocationOption::East : LocationOption::West)->click();
        L().SSOption(c.south ? LocationOption::South : LocationOption::North)->click();
        EXPECT_EQ(Shown(LocationText::DegLon), "092");
        // Typed text is never read: the bars carry the values.
        L().Text(LocationText::DegLon)->setText("123");
        L().Text(LocationText::Name)->setText("Camp Lake");
        L().CloseLocation()->click();

        EXPECT_FALSE(L().isVisible());
        EXPECT_TRUE(W().isEnabled());
        EXPECT_DOUBLE_EQ(Stored().LocLong[5], c.lon);
        EXPECT_DOUBLE_EQ(Stored().LocLat[5], c.lat);
        EXPECT_EQ(Stored().LocName[5], "Camp Lake");
        EXPECT_EQ(state_.current.CurLoc, 5);
        EXPECT_DOUBLE_EQ(state_.location.CurLong, c.lon);
        EXPECT_DOUBLE_EQ(state_.location.CurLat, c.lat);
        EXPECT_EQ(state_.location.SouthernHemisphere, c.south ? -1 : 0);
        EXPECT_EQ(W().StatusBar1()->PanelText(1), "Camp Lake");
        EXPECT_EQ(refreshes.count(), 1);
    }
}

TEST_F(LocationWindowTest, DoneRefusesALongitudeOrLatitudeBeyondTheEarth) {
    StartWithCities();
    OpenSlot(6);
    const double lonBefore = Stored().LocLong[6];
    L().VsbDegLon()->SetValue(180);
    L().VsbFracLon()->SetValue(99);
    EXPECT_EQ(Shown(LocationText::DegLon), "180");
    L().CloseLocation_Click();
    ASSERT_EQ(messages_.shown.size(), 1u);
    EXPECT_TRUE(messages_.shown[0].text.contains("180"));
    EXPECT_TRUE(L().isVisible());
    EXPECT_FALSE(W().isEnabled());
    EXPECT_DOUBLE_EQ(Stored().LocLong[6], lonBefore);

    L().VsbFracLon()->SetValue(0);
    L().VsbDegLat()->SetValue(90);
    L().VsbFracLat()->SetValue(1);
    L().CloseLocation_Click();
    ASSERT_EQ(messages_.shown.size(), 2u);
    EXPECT_TRUE(messages_.shown[1].text.contains("latitude"));

    L().VsbFracLat()->SetValue(0);
    L().CloseLocation_Click();
    EXPECT_FALSE(L().isVisible());
    EXPECT_DOUBLE_EQ(Stored().LocLong[6], 180);
    EXPECT_DOUBLE_EQ(Stored().LocLat[6], 90);
}

TEST_F(LocationWindowTest, ACityFillsBarsOptionsZoneAndNameAndStoresZoneAndNameAtOnce) {
    StartWithCities();
    OpenSlot(7);
    const double lonBefore = Stored().LocLong[7];
    Choose(L().Combo(CityList::States), "CHE");
    ASSERT_EQ(L().Combo(CityList::Cities)->count(), 1);
    Choose(L().Combo(CityList::Cities), QString::fromUtf8("Zürich"));

    EXPECT_EQ(Shown(LocationText::DegLon), "008");
    EXPECT_EQ(Shown(LocationText::FracLon), "55");
    EXPECT_EQ(Shown(LocationText::DegLat), "47");
    EXPECT_EQ(Shown(LocationText::FracLat), "37");
    EXPECT_TRUE(L().SSOption(LocationOption::East)->isChecked());
    EXPECT_TRUE(L().SSOption(LocationOption::North)->isChecked());
    EXPECT_EQ(L().List1()->currentItem()->text(), "+1");
    EXPECT_EQ(Shown(LocationText::Name), QString::fromUtf8("Zürich, CHE"));
    // Stored at once, before Done: the zone and the city alone as the name.
    EXPECT_EQ(Stored().LocTZ[7], -1);
    EXPECT_EQ(Stored().LocName[7], QString::fromUtf8("Zürich"));
    EXPECT_DOUBLE_EQ(Stored().LocLong[7], lonBefore);

    L().CloseLocation_Click();
    EXPECT_DOUBLE_EQ(Stored().LocLong[7], -8.55);
    EXPECT_DOUBLE_EQ(Stored().LocLat[7], 47.37);
    EXPECT_EQ(Stored().LocName[7], QString::fromUtf8("Zürich, CHE"));
}

TEST_F(LocationWindowTest, CitiesWithAnApostropheOrTwoRecordsArePicked) {
    StartWithCities();
    OpenSlot(2);
    Choose(L().Combo(CityList::States), "ID");
    Choose(L().Combo(CityList::Cities), "Coeur d'Alene");
    EXPECT_EQ(Shown(LocationText::DegLon), "116");
    EXPECT_EQ(Shown(LocationText::Name), "Coeur d'Alene, ID");
    EXPECT_EQ(L().List1()->currentItem()->text(), "-8  (Pacific)");

    // Two Springfields: the first record added is used.
    Choose(L().Combo(CityList::States), "IL");
    EXPECT_EQ(L().Combo(CityList::Cities)->count(), 3);
    Choose(L().Combo(CityList::Cities), "Springfield");
    EXPECT_EQ(Shown(LocationText::DegLon), "089");
    EXPECT_EQ(Shown(LocationText::FracLon), "65");
    EXPECT_TRUE(messages_.shown.empty());
}

TEST_F(LocationWindowTest, ComingBackFromTheEditorShowsTheStoredLocation) {
    StartWithCities();
    Stored().LocLong[3] = 90.07;
    Stored().LocLat[3] = 29.95;
    OpenSlot(3);
    Choose(L().Combo(CityList::States), "FL");
    Choose(L().Combo(CityList::Cities), "Miami");
    EXPECT_EQ(Shown(LocationText::DegLon), "080");

    L().CmdEdit()->click();
    ASSERT_NE(L().Editor(), nullptr);
    EXPECT_TRUE(L().Editor()->isVisible());
    EXPECT_TRUE(L().isVisible());
    L().Form_Activate();  // the focus back from the editor

    EXPECT_EQ(Shown(LocationText::Name), "Miami");
    EXPECT_EQ(L().List1()->currentItem()->text(), "-5  (Eastern)");
    EXPECT_EQ(Shown(LocationText::DegLon), "090");
    EXPECT_EQ(Shown(LocationText::FracLon), "07");
    EXPECT_EQ(Shown(LocationText::DegLat), "29");
    EXPECT_EQ(Shown(LocationText::FracLat), "95");
    // The state stays chosen, its cities listed.
    EXPECT_EQ(L().Combo(CityList::States)->currentText(), "FL");
    EXPECT_EQ(L().Combo(CityList::Cities)->count(), 3);
}

// The same return as above, but driven by real focus changes. It separates two cases: coming back
// from the editor reloads the slot, while any other activation must keep bars that are not stored
// yet.
TEST_F(LocationWindowTest, TheFocusBackFromTheEditorRunsTheActivation) {
    StartWithCities();
    OpenSlot(3);
    // Events have to be processed before the focus window is asked for. The result tells whether
    // the focus really arrived, so the test stops at the ASSERT instead of judging a change that
    // never happened.
    auto focus = [](QWidget& w) {
        w.activateWindow();
        QApplication::processEvents();
        return QGuiApplication::focusWindow() == w.windowHandle();
    };
    ASSERT_TRUE(focus(L()));
    // A value that is in the bar only; whether it survives shows if the slot was loaded again.
    L().VsbDegLon()->SetValue(12);
    // The focus back without another of the program's windows between, as
    // from another program, keeps what is not stored yet.
    ASSERT_TRUE(focus(L()));
    EXPECT_EQ(L().VsbDegLon()->Value(), 12);
    L().CmdEdit()->click();
    ASSERT_TRUE(focus(*L().Editor()));
    ASSERT_TRUE(focus(L()));
    // The stored location again.
    EXPECT_EQ(L().VsbDegLon()->Value(), core::SplitDegrees(Stored().LocLong[3]).degrees);
}

// A click on the greyed main window while a slot is edited: the place in
// use stays, the bars keep what is not stored yet, and the focus comes back.
TEST_F(LocationWindowTest, AClickOnTheDisabledMainWindowRunsNothing) {
    StartWithCities();
    Stored().LocLong[2] = -151.21;
    Stored().LocLat[2] = -33.87;
    Stored().LocTZ[2] = -10;
    W().Menus().DLoc[2]->trigger();  // Sydney in use
    ASSERT_DOUBLE_EQ(state_.location.CurLong, -151.21);
    OpenSlot(3);  // Los Angeles edited
    QApplication::processEvents();
    ASSERT_EQ(QGuiApplication::focusWindow(), L().windowHandle());
    L().VsbDegLon()->SetValue(12);
    QSignalSpy refreshes(&W(), &ui::FrmCalendar::MonthShown);

    W().activateWindow();
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();

    EXPECT_FALSE(W().isEnabled());
    EXPECT_DOUBLE_EQ(state_.location.CurLong, -151.21);
    EXPECT_EQ(state_.location.ZoneHours, -10);
    EXPECT_EQ(refreshes.count(), 0);
    EXPECT_EQ(L().VsbDegLon()->Value(), 12);
    EXPECT_EQ(QGuiApplication::focusWindow(), L().windowHandle());
}

TEST_F(LocationWindowTest, MakeDefaultThenDoneMovesTheDefault) {
    StartWithCities();
    OpenSlot(8);
    L().Text(LocationText::Name)->setText("Home Pond");
    L().CmdDefault()->click();
    EXPECT_EQ(state_.settings.DefLoc, 8);
    EXPECT_EQ(Shown(LocationText::DefaultName), "Home Pond");
    EXPECT_EQ(Stored().LocName[8], "Home Pond");
    L().CloseLocation_Click();
    EXPECT_EQ(state_.settings.DefLoc, 8);
    EXPECT_EQ(W().Menus().Loc[8]->text(), "# 8 Home Pond  [Def]");
    EXPECT_EQ(W().Menus().Loc[1]->text(), "# 1 Alexandria, LA");
}

// What the window stores is in the settings file at once, in the file's
// forms, as a crash right after would find it.
TEST_F(LocationWindowTest, WhatIsStoredIsInTheSettingsFileAtOnce) {
    StartWithCities();
    OpenSlot(5);
    L().VsbDegLon()->SetValue(92);
    L().VsbFracLon()->SetValue(42);
    L().VsbDegLat()->SetValue(31);
    L().VsbFracLat()->SetValue(25);
    L().SSOption(LocationOption::East)->click();
    L().SSOption(LocationOption::South)->click();
    L().Text(LocationText::Name)->setText("Camp Lake");
    L().CloseLocation()->click();
    EXPECT_EQ(config_.Stored("Usr5Long"), "-92.42");
    EXPECT_EQ(config_.Stored("Usr5Lat"), "-31.25");
    EXPECT_EQ(config_.Stored("Usr5Name"), "Camp Lake");

    OpenSlot(6);
    L().List1()->setCurrentRow(11);  // the zone, stored at once
    EXPECT_EQ(config_.Stored("Usr6TZ"), "-1");
    Choose(L().Combo(CityList::States), "FL");
    Choose(L().Combo(CityList::Cities), "Miami");  // the city's zone and name, stored at once
    EXPECT_EQ(config_.Stored("Usr6TZ"), " 5");
    EXPECT_EQ(config_.Stored("Usr6Name"), "Miami");
    L().Text(LocationText::Name)->setText("Home Pond");
    L().CmdDefault()->click();
    EXPECT_EQ(config_.Stored("DefLoc"), "6");
    EXPECT_EQ(config_.Stored("Usr6Name"), "Home Pond");
    // The slot's coordinates wait for Done.
    EXPECT_EQ(config_.Stored("Usr6Long"), "96.77");
    L().CloseLocation_Click();
    EXPECT_EQ(config_.Stored("Usr6Long"), "80.19");
    EXPECT_TRUE(messages_.shown.empty());
}

// A write that fails leaves the settings file as it was and says so, once
// for what is stored at once and at every Done; the slot stays in use, and
// the exit writes it.
TEST_F(LocationWindowTest, AFailedWriteKeepsTheFileAndTheSlot) {
    StartWithCities();
    OpenSlot(5);
    L().CloseLocation_Click();
    const QByteArray before = testsupport::FileBytes(config_.SettingsFile());
    ASSERT_GT(before.size(), 256);

    OpenSlot(5);
    {
        testsupport::FileSizeLimit full(256);
        L().List1()->setCurrentRow(11);
        L().List1()->setCurrentRow(10);
        L().VsbDegLon()->SetValue(10);
        L().CloseLocation_Click();
    }
    ASSERT_EQ(messages_.shown.size(), 2u);
    const QString folder = QFileInfo(config_.SettingsFile()).absolutePath();
    EXPECT_TRUE(messages_.shown[0].text.contains(QDir::toNativeSeparators(folder)));
    EXPECT_TRUE(messages_.shown[1].text.contains("saved again"));
    EXPECT_EQ(testsupport::FileBytes(config_.SettingsFile()), before);
    EXPECT_FALSE(L().isVisible());
    EXPECT_TRUE(W().isEnabled());
    EXPECT_EQ(Stored().LocTZ[5], -2);
    EXPECT_DOUBLE_EQ(Stored().LocLong[5], 10.79);
    EXPECT_DOUBLE_EQ(state_.location.CurLong, 10.79);

    W().mnuExit_Click();
    EXPECT_EQ(programEnds_, 1);
    EXPECT_EQ(config_.Stored("Usr5TZ"), "-2");
    EXPECT_EQ(config_.Stored("Usr5Long"), "10.79");
}

TEST_F(LocationWindowTest, AMissingCityDatabaseLeavesTheLocationSettableByHand) {
    StartWithCities(false);
    OpenSlot(2);
    ASSERT_EQ(messages_.shown.size(), 1u);
    EXPECT_TRUE(messages_.shown[0].text.contains("set by hand"));
    EXPECT_EQ(L().Combo(CityList::States)->count(), 0);
    // Told once, not at every activation.
    L().Form_Activate();
    EXPECT_EQ(messages_.shown.size(), 1u);

    L().VsbDegLon()->SetValue(10);
    L().VsbFracLon()->SetValue(5);
    L().List1()->setCurrentRow(11);
    L().CloseLocation_Click();
    EXPECT_DOUBLE_EQ(Stored().LocLong[2], 10.05);
    EXPECT_EQ(Stored().LocTZ[2], -1);
    EXPECT_TRUE(W().isEnabled());
}

// A user's copy that cannot serve (damaged, or holding an object the program
// does not make) is made again from the installed copy when the user says
// so; the copy as it was stays beside it under a name of its own.
TEST_F(LocationWindowTest, AnUnusableCityDatabaseIsMadeAgainWhenTheUserSaysSo) {
    StartWithCities();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(files_.user).absolutePath()));
    auto damaged = [](const QString& path) {
        testsupport::MakeManyCitiesDatabase(path, 400);
        testsupport::ZeroPage(path, 3);
    };
    auto withTrigger = [](const QString& path) {
        testsupport::MakeFixtureCityDatabase(path);
        testsupport::ExecOn(path,
                            "CREATE TRIGGER wipe AFTER UPDATE ON Table1 BEGIN DELETE FROM "
                            "Table1; END");
    };
    struct Case {
        const char* name;
        std::function<void(const QString&)> spoil;
        core::MessageAnswer answer;
        const char* says;
    };
    const Case kCases[] = {
        {"damaged, kept as it is", damaged, core::MessageAnswer::kNo, "it is damaged"},
        {"damaged, made again", damaged, core::MessageAnswer::kYes, "it is damaged"},
        {"a trigger, made again", withTrigger, core::MessageAnswer::kYes, "trigger"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        QFile::remove(files_.user);
        c.spoil(files_.user);
        const QByteArray before = testsupport::FileBytes(files_.user);
        const QString kept = core::FreeKeptCityDbPath(files_);
        messages_.shown.clear();
        messages_.answer = c.answer;
        OpenSlot(2);
        ASSERT_EQ(messages_.shown.size(), 1u);
        const auto& asked = messages_.shown[0];
        EXPECT_EQ(asked.buttons, core::MessageButtons::kYesNo);
        EXPECT_TRUE(asked.text.contains(QLatin1String(c.says))) << asked.text.toStdString();
        EXPECT_TRUE(asked.text.contains(QDir::toNativeSeparators(files_.user)));
        EXPECT_TRUE(asked.text.contains(QDir::toNativeSeparators(kept)));
        if (c.answer == core::MessageAnswer::kYes) {
            EXPECT_EQ(L().Combo(CityList::States)->count(), 6);
            EXPECT_EQ(testsupport::FileBytes(kept), before);
            EXPECT_EQ(testsupport::FileBytes(files_.user),
                      testsupport::FileBytes(files_.installed));
        } else {
            EXPECT_EQ(L().Combo(CityList::States)->count(), 0);
            EXPECT_FALSE(QFileInfo::exists(kept));
            EXPECT_EQ(testsupport::FileBytes(files_.user), before);
        }
        L().CloseLocation_Click();
    }
    // Two copies kept, each under its own name.
    const QString folder = QFileInfo(files_.user).absolutePath();
    EXPECT_TRUE(QFileInfo::exists(folder + "/Raror-damaged.MDB"));
    EXPECT_TRUE(QFileInfo::exists(folder + "/Raror-damaged-2.MDB"));
}

TEST_F(LocationWindowTest, AnUnusableCityRecordIsRefusedAndChangesNothing) {
    StartWithCities();
    OpenSlot(2);  // makes the user's copy
    testsupport::ExecOn(files_.user, "UPDATE Table1 SET LongInDegrees = NULL WHERE City = 'Miami'");
    testsupport::ExecOn(files_.user, "UPDATE Table1 SET Timezone = 13 WHERE City = 'Tampa'");
    testsupport::ExecOn(files_.user,
                        "UPDATE Table1 SET LongInDegrees = 1e300 WHERE City = 'Orlando'");
    const QString nameBefore = Stored().LocName[2];
    const int16_t zoneBefore = Stored().LocTZ[2];
    const QString degBefore = Shown(LocationText::DegLon);
    Choose(L().Combo(CityList::States), "FL");
    for (const char* city : {"Miami", "Tampa", "Orlando"}) {
        SCOPED_TRACE(city);
        messages_.shown.clear();
        Choose(L().Combo(CityList::Cities), city);
        ASSERT_EQ(messages_.shown.size(), 1u);
        // Orlando's state is stored as "fl".
        EXPECT_TRUE(messages_.shown[0].text.contains(QString(city) + ", FL", Qt::CaseInsensitive));
        EXPECT_EQ(Stored().LocName[2], nameBefore);
        EXPECT_EQ(Stored().LocTZ[2], zoneBefore);
        EXPECT_EQ(Shown(LocationText::DegLon), degBefore);
    }
}

}  // namespace
}  // namespace uitest
