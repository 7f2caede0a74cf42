#pragma once
// The day graph's timeline: a picture of the 24 hours of one day with the
// sky's bands (night, the three twilights, daylight) along the bottom, the
// solunar periods as bars above them, the hours in which the Moon is up
// along the top and the hour axis; and the texts beside it (caption, moon
// age, phase, apsis and declination). Everything is decided here from the
// day figures the main window left and the day's record; the window only
// applies the values, and PaintTimeline draws from one.
//
// Positions are in twips inside the timeline's drawing area, x to the right
// and y downwards; colours are &HBBGGRR.

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "astronomy/engine_state.h"
#include "astronomy/year_model.h"
#include "calendar_ui/pictures.h"
#include "calendar_ui/platform/picture_surface.h"

namespace ui {

// The time axis: t local hours lie at x = kTimelineX0 + t / 24 * kTimelineSpan.
inline constexpr double kTimelineX0 = 248;
inline constexpr double kTimelineSpan = 7000;
// The hour ticks stand 292 twips apart, a little more than 7000 / 24, so the
// last one (7256) lies a few twips right of midnight's place on the axis.
inline constexpr double kHourTickStep = 292;
// The timeline's outer size with its border; drawing positions are taken
// from these.
inline constexpr double kTimelineWidth = 7500;
inline constexpr double kTimelineHeight = 1500;
// The sky strip reaches from kTimelineHeight - 200 down to the bottom; a
// pointer below kStripPointerTop lies over it.
inline constexpr double kStripPointerTop = 1305;
// The right end of what the strip and the Moon's band cover.
inline constexpr double kTimelineRightEnd = 7475;

inline constexpr uint32_t kBgrTimelineBack = 0xE0E0E0;
inline constexpr uint32_t kBgrAstronomical = 0xFF0000;
inline constexpr uint32_t kBgrNautical = 0xFF8080;
inline constexpr uint32_t kBgrCivil = 0xFFC0C0;
inline constexpr uint32_t kBgrDaylight = 0x00FFFF;
inline constexpr uint32_t kBgrMajor = 0x0000FF;
inline constexpr uint32_t kBgrMinorBar = 0x80FF80;
inline constexpr uint32_t kBgrMoonUp = 0xFFFFFF;

// A timeline offset: hours as twips from the axis origin.
double TimelineOffset(double hours);
// The offset of a bar's centre: the offset wrapped into one day and moved
// 15/1440 hours (37.5 seconds, about 3 twips) to the right. A period centred
// after midnight (an estimated transit beyond 24 hours) so stands at its time
// of day on this day's axis.
double AdjForBias(double offset);
// Hours of an offset, wrapped into one day, plus the same 15/1440 hours.
double AdjBiasBack(double offset);

// One row of the Sun's table: rise or twilight begin and set or twilight end
// (local hours), whether the Sun crosses the row's altitude on the day
// (status 0), stays above it (1) or below it (-1), and whether each stored
// event falls inside the day.
struct SunRow {
    double begin = 0, end = 0;
    int16_t status = 0;
    bool beginInDay = true, endInDay = true;
};

// What the timeline reads of the day figures: the Sun's rows (0 sunrise and
// sunset, 1 civil, 2 nautical, 3 astronomical twilight), the periods' centres
// and the Moon's rise and set with their flags.
struct DayGraphTimes {
    std::array<SunRow, 4> sun{};
    double major1 = 0, major2 = 0, minor1 = 0, minor2 = 0;  // local hours; a minor of -1 is none
    double moonrise = 0, moonset = 0;                       // local hours
    int16_t riseFlag = 0, setFlag = 0;                      // 0 on the day, 2 not
    int16_t noRiseSet = 0;                                  // 1 the Moon is up all day, -1 down
};
DayGraphTimes DayGraphTimesFrom(const astro::EngineState& s);

// The sky's bands, from the deepest night to daylight.
enum class SkyBand { Night, Astronomical, Nautical, Civil, Daylight };
uint32_t SkyBandColor(SkyBand band);

// The band the Sun puts the sky in at a local hour of the day, from the
// crossings of the rows' altitudes that fall inside the day: the band of the
// highest altitude the Sun is above.
SkyBand SkyBandAt(const DayGraphTimes& t, double hours);

// The day cut into runs of one band each, from 0 to 24 hours, neighbours
// always of different bands. A run's ends that are a crossing of one of the
// Sun's altitudes carry that crossing: risingRow at the start is the row
// whose altitude the Sun rises above there (-1 for none), settingRow at the
// end the row whose altitude it sinks below there.
struct SkyRun {
    double fromHours = 0, toHours = 24;
    SkyBand band = SkyBand::Night;
    int risingRow = -1;   // the run starts with the row's begin
    int settingRow = -1;  // the run ends with the row's end
};
std::vector<SkyRun> SkyRuns(const DayGraphTimes& t);

// A filled box, a line and a text in twips; a box is given by two corners.
struct GraphBox {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    uint32_t colorBgr = 0;
};
struct GraphLine {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    uint32_t colorBgr = 0;
};
struct GraphText {
    double x = 0, y = 0;  // top-left corner
    QString text;
    uint32_t colorBgr = 0;
};

struct SolunarBar {
    GraphBox bar;
    GraphText time;
};

// The timeline picture, in the order it is drawn: the strip, the bars each
// with its time, the Moon's band, the hour axis and the reference marks.
struct TimelineView {
    std::vector<GraphBox> strip;
    std::vector<SolunarBar> bars;  // first major, second major, then the minors that exist
    std::vector<GraphBox> moonBand;
    std::vector<GraphLine> ticks;
    std::vector<GraphText> hourNumbers;
    std::vector<GraphLine> marks;
};

// Bar heights from the day's rating 0..4 (800 + 100 r for a major, 600 + 100 r
// for a minor); 0 for a rating outside.
int MajorLength(int rating);
int MinorLength(int rating);

// The timeline of a day with the given rating. drawStrip is false where the
// daylight choice is neither daylight time nor standard time.
TimelineView TimelineFor(const DayGraphTimes& t, int rating, bool drawStrip,
                         const astro::LocationState& loc);

// Clears the surface to the timeline's background and draws the view. The
// surface's font is the timeline's text font.
void PaintTimeline(PictureSurface& picTi, const TimelineView& view);

// The texts and pictures around the timeline.
struct DayGraphLabels {
    std::optional<PhaseImage> phase;   // the picture made visible, when the day has a phase
    std::optional<QString> phaseTime;  // set when the day has a phase, else kept
    QString apsisAndDeclination;       // "Apogee 03:12 PM Max South 11:40 AM "
};

// The labels of a day, the events' times their EventClockText. The phase
// picture is the one of the month grid for the hemisphere: south of the
// equator the quarters' lit sides are mirrored.
DayGraphLabels DayGraphLabelsFor(const astro::DayRecord& day, int southernHemisphere,
                                 const astro::LocationState& loc);

// The Moon's age label: "5 Days".
QString MoonAgeText(int moonAge);

// "Daily Conditions For " and the date of selJD in the system's order.
QString DayGraphCaption(const astro::LocationState& loc, double selJD);

}  // namespace ui
