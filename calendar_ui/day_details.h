#pragma once
// What the day-details window shows of one day: the Sun's and the Moon's
// times, angles, age and illumination from the day figures the engine left,
// the day's lunar and seasonal events with their clock times, the window's
// height by the number of events, its place beside the chosen column and its
// caption. Plain functions; FrmDetail applies them.

#include <QDate>
#include <QPoint>
#include <QString>
#include <vector>

#include "astronomy/engine_state.h"
#include "astronomy/year_model.h"
#include "calendar_ui/event_texts.h"

namespace ui {

// One event row: its name and its clock time.
struct DetailsEvent {
    QString name;
    QString time;
};

struct DayDetailsView {
    // The Sun: begin "/" end of each row, the transit, its altitude and the
    // rise and set azimuths.
    QString sunRiseSet, civilTwilight, nauticalTwilight, astronomicalTwilight;
    QString sunTransit, sunTransitElevation, sunAzimuths;
    // The Moon.
    QString moonAge, moonRiseSet, moonTransit, moonTransitElevation, moonAzimuths;
    QString illumination;
    // The phase, the perigee or apogee, the declination extreme and the
    // equinox or solstice of the day, in that order, those that occur.
    std::vector<DetailsEvent> events;
};

// The view of a day from the day figures of that date (SunRiseSetTwilight
// and MoonDayFigures just run) and the day's record. A rise, transit or set
// the engine flags as not on the day shows kNotOnTheDay for its time and its
// angle; the transit time is the engine's Major1Text, which marks an
// estimated transit itself. The events' times are their EventClockText.
DayDetailsView DayDetailsFor(const astro::EngineState& e, const astro::LocationState& loc,
                             const astro::DayRecord& day);

// The window's outer height and the Close button's top, twips, for a day
// with the given number of events: one row of 300 twips each.
int DetailsHeightTwips(int events);
int DetailsCloseTopTwips(int events);

// The window's place, twips from the main window's top-left corner: over
// the right part for a day in the four left columns (Sunday to Wednesday),
// over the left part for Thursday to Saturday.
QPoint DetailsPlaceTwips(int cell);

// "Details for 7/15/2002" with the month first, else "Details for 15.7.2002"
// with the system's separator between day, month and year.
QString DetailsCaption(const QDate& date, bool monthFirst, char dateSep);

}  // namespace ui
