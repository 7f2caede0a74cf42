#pragma once
// The state the calendar shares between its routines and windows: the stored
// settings with the ten locations, the values learnt at start-up, the current
// location, the month and year model, and the engine's own state. One
// CalendarState per running calendar, owned by the program entry and passed
// by reference to the main window and the year-database filler; a test
// builds a fresh one.
//
// Each value has one home. The clock and date-order settings the engine
// reads (AMPM, DstChoice, MonthFirst, DateSep) live in astro::LocationState,
// the selection (CalYear, CalMonth, SelCell, SelJD, HourBarUT) in
// astro::Selection; the structs below hold the rest.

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
    int32_t DstBiasMinutes = 0;  // daylight shift of the system zone, minutes (-60 for one hour)
    QString CommandLine;         // the arguments as one text; only its length matters
    QTimeZone SystemZone = QTimeZone::utc();  // source of the bias and the change days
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
    // Days of year on which the system zone enters and leaves daylight time
    // in the year; 0 when it does not in that year.
    int DstStartDOY = 0;
    int DstEndDOY = 0;
};

struct CalendarState {
    Settings settings;
    StartupValues startup;
    CurrentLocation current;
    MonthModel month;
    astro::EngineState engine;
    astro::LocationState location;
    astro::Selection selection;
};

}  // namespace core
