#pragma once
// The state the calendar shares between its routines and windows: the stored
// settings with the ten locations, the values learnt at start-up, the current
// location, the month and year model, and the engine's own state. One
// CalendarState per running calendar, owned by the program entry and passed
// by reference to the main window and the year-database filler; a test
// builds a fresh one.
//
// Each value has one home. The clock and date-order settings the engine
// reads (AMPM, DstChoice, MonthFirst, DateSep) live in astro::LocationState;
// the structs below hold the rest. Every window reads and changes the shared
// values here, never through another window.

#include <QString>
#include <QTimeZone>
#include <array>
#include <cstdint>

#include "astronomy/engine_state.h"
#include "astronomy/year_model.h"

namespace core {

inline constexpr int kLocationSlots = 10;

// The ten stored locations, indexed 1..10 as the menus number them (index 0
// is unused).
struct StoredLocations {
    std::array<QString, kLocationSlots + 1> LocName;
    std::array<double, kLocationSlots + 1> LocLong{};  // degrees, west positive
    std::array<double, kLocationSlots + 1> LocLat{};   // degrees, north positive
    std::array<int16_t, kLocationSlots + 1> LocTZ{};   // whole hours west of Greenwich
};

// The settings kept in the settings store, with their defaults of a first
// start (the locations' defaults come from LoadSettings).
struct Settings {
    StoredLocations Locations;
    QString HemiSphere = "North";  // overwritten by ApplyLocation from the latitude
    int32_t MoonColor = 16777215;  // lit part of the moon picture, 0xBBGGRR
    int DefLoc = 1;                // default slot, 1..10
    int16_t Graphic = 0;           // kept and written back, read by nothing
    bool MouseClick = true;        // true: a click recomputes a day; false: hovering does
    bool ParallacticAngle = true;  // turn the moon picture by the parallactic angle
    int32_t FormTop = 300;         // main window position, twips
    int32_t FormLeft = 300;
};

// What Main learns of the system before the first window.
struct StartupValues {
    QString CommandLine;  // the arguments as one text; only its length matters
    // Source of each year's daylight shift and change days.
    QTimeZone SystemZone = QTimeZone::utc();
};

// The current location beyond what the engine reads (which ApplyLocation
// writes into astro::LocationState).
struct CurrentLocation {
    int CurLoc = 1;        // slot in use, 1..10
    QString CurLocName;    // LocName(CurLoc)
    QString TimeKind;      // "DST", "STD", or empty for an unknown DstChoice
    QString LocationText;  // the location summary of the status bar's tooltip
};

// The shown month and its year: the per-day records and the month's place in
// the 37-cell grid. Arrays by month are indexed 1..12 (index 0 unused).
struct MonthModel {
    astro::YearModel Year;                    // YearDays, YearStartJD, YearLength, YearEndJD
    int LeapYear = 0;                         // 1 in a Gregorian leap year
    int MonthDays = 0;                        // days of CalMonth, leap day included
    int16_t FirstCell = 0;                    // weekday of the 1st, Sunday = 0
    std::array<int16_t, 13> MonthFirstDOY{};  // day of year of each month's 1st
    std::array<double, 13> MonthJD{};         // local 0 h of each month's 1st
    int PrevMonthLength = 0;                  // days of the month before CalMonth
    // The system zone's daylight time in the year: its shift in minutes
    // (-60 for one hour, 0 without daylight time) and the days of year on
    // which it enters and leaves it (0 when it does not in that year).
    int32_t DstBiasMinutes = 0;
    int DstStartDOY = 0;
    int DstEndDOY = 0;
};

// The values of Selection::SkipRefresh, a flag of two users. The month
// refresh reacts only to kSkipNextRefresh, so their uses do not meet.
//   kSkipNothing: no guard is up.
//   kSkipNextRefresh: the next month refresh only resets the flag; a month
//     step across a year sets it, whose year-bar change would otherwise
//     refresh a second time.
//   kFillingLocationLists: the location window is filling its state and
//     city lists; a choice in either box does nothing meanwhile.
inline constexpr int kSkipNothing = 0;
inline constexpr int kSkipNextRefresh = 1;
inline constexpr int kFillingLocationLists = -1;

// The shown month and the selected day, with what the windows pass each
// other about the day under the pointer and the day graph's day.
struct Selection {
    int16_t CalYear = 1900;  // shown year, 1900..2500
    int16_t CalMonth = 1;    // shown month, 1..12
    int16_t SelCell = 0;     // selected day cell, 0..36
    double SelJD = 0;        // local 0 h of the selected date
    // The hour bar's time as a day fraction shifted to universal time without
    // the daylight hour: minutes / 1440 + ZoneDays. The universal time of the
    // hour bar on the local date whose 0 h is jd is jd + HourBarUT + DstDays.
    double HourBarUT = 0;
    // kSkipNothing, kSkipNextRefresh or kFillingLocationLists.
    int SkipRefresh = kSkipNothing;
    int CalDay = 1;          // day of the month of the selected (or hovered) date
    int SelDOY = 0;          // day of year of the hovered day (the day details take its record)
    int GraphDOY = 0;        // day of year of the day graph, set by the right-button press
    int LastHoverCell = -1;  // the cell whose day line is shown; -1 over the background
};

// What the fishing database's windows share: the open year file and the row
// picked in the grid for the record window.
struct FishingDbState {
    QString DbPath;               // the open year database; empty when none is open
    int SelectedDBID = 0;         // DBID of the row picked in the grid
    bool JumpToSelected = false;  // the record window moves to SelectedDBID when it shows
};

struct CalendarState {
    Settings settings;
    StartupValues startup;
    CurrentLocation current;
    MonthModel month;
    astro::EngineState engine;
    astro::LocationState location;
    Selection selection;
    FishingDbState db;
};

}  // namespace core
