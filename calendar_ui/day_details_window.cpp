/*
 * Shows one day's Sun, Moon and event figures in a column of labels, in a window that grows with
 * the number of events. DisplayDetails writes the chosen day into the shared selection, loads and
 * places the window, then calls DoDetails. DoDetails runs the engine into the shared state, has
 * DayDetailsFor turn the results into texts and writes them to the labels by slot. The selection
 * must be set first, because the day's record is found through SelDOY and not through the date
 * passed in. Closing stops the timer and hides the window, but the object stays for the next load.
 */
#include "calendar_ui/day_details_window.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "astronomy/moon_day.h"
#include "astronomy/sun_day.h"
#include "calendar_ui/day_details.h"
#include "calendar_ui/platform/fonts.h"
#include "calendar_ui/platform/twips.h"
#include "core/month_navigation.h"

namespace ui {
namespace {

// The value column ends exactly at this edge: 2130 + 2100 = 4230.
constexpr int kClientWidthTwips = 4230;
// The layout's heights count the window's title bar and borders; the
// client area is that much lower.
constexpr int kTitleAndBordersTwips = 405;
// Must stay below the smallest distance between rows, 300 twips, or neighbouring labels overlap.
constexpr int kLabelHeightTwips = 255;
constexpr int kValueLeftTwips = 2130;
constexpr int kTimerIntervalMs = 8000;
constexpr int kCloseLeftTwips = 1770, kCloseWidthTwips = 700, kCloseHeightTwips = 285;

// Slots up to this one and the Moon transit's caption are bold; the last
// three event rows take the window's plain font.
constexpr int kLastBoldSlot = 32;

constexpr char kHaltTimer[] = "Click to Halt Timer";

// One label whose place never changes; positions and width are in twips, and the height is the
// same for the whole table.
struct LabelSpec {
    DetailLabel slot;
    const char* caption;  // fixed caption; empty for a value
    int left, top, width;
};

const LabelSpec kLabels[] = {
    {DetailLabel::SunRiseSetCaption, "Sun Rise/Set", 0, 0, 2100},
    {DetailLabel::SunRiseSet, "", kValueLeftTwips, 0, 2100},
    {DetailLabel::CivilCaption, "Civil Twilight", 0, 300, 2100},
    {DetailLabel::CivilTwilight, "", kValueLeftTwips, 300, 2100},
    {DetailLabel::NauticalCaption, "Nautical Twilight", 0, 630, 2100},
    {DetailLabel::NauticalTwilight, "", kValueLeftTwips, 630, 2100},
    {DetailLabel::AstronomicalCaption, "Astronomical Twilight", 0, 960, 2100},
    {DetailLabel::AstronomicalTwilight, "", kValueLeftTwips, 960, 2100},
    {DetailLabel::SunTransitCaption, "Sun Transit", 0, 1290, 2100},
    {DetailLabel::SunTransit, "", kValueLeftTwips, 1290, 1170},
    {DetailLabel::SunElevationCaption, "Elev", 3300, 1290, 480},
    {DetailLabel::SunElevation, "", 3780, 1290, 450},
    {DetailLabel::SunAzimuthCaption, "Sun Azimuth Rise/Set", 0, 1620, 2100},
    {DetailLabel::SunAzimuths, "", kValueLeftTwips, 1620, 2100},
    {DetailLabel::MoonAgeCaption, "Moon's Age (days)", 0, 2100, 2100},
    {DetailLabel::MoonAge, "", kValueLeftTwips, 2100, 2100},
    {DetailLabel::MoonRiseSetCaption, "Moon Rise/Set", 0, 2430, 2100},
    {DetailLabel::MoonRiseSet, "", kValueLeftTwips, 2430, 2100},
    {DetailLabel::MoonTransitCaption, "Moon Transit", 0, 2760, 2100},
    {DetailLabel::MoonTransit, "", kValueLeftTwips, 2760, 1140},
    {DetailLabel::MoonElevationCaption, "Elev", 3270, 2760, 510},
    {DetailLabel::MoonElevation, "", 3780, 2760, 450},
    {DetailLabel::MoonAzimuthCaption, "Moon Azimuth Rise/Set", 0, 3090, 2100},
    {DetailLabel::MoonAzimuths, "", kValueLeftTwips, 3090, 2100},
    {DetailLabel::IlluminationCaption, "Illumination  ", 0, 3420, 2100},
    {DetailLabel::Illumination, "", kValueLeftTwips, 3420, 2100},
};

// The event rows' tops, twips.
constexpr int kEventRowTops[kDetailEventRows] = {3750, 4080, 4410, 4740, 5040, 5340, 5640};
constexpr int kEventNameLeftTwips = 30;

// The separator between the Sun's and the Moon's figures.
constexpr int kSeparatorTopTwips = 1980;
constexpr int kSeparatorLeftTwips = 30, kSeparatorRightTwips = 4260;

// Row 0 gives slot 25 and row 6 gives 37, with its time in 38, so the rows end just below
// MoonTransitCaption at 39. An eighth row would collide with that slot.
int EventNameSlot(int row) {
    return static_cast<int>(DetailLabel::FirstEventName) + 2 * row;
}

}  // namespace

FrmDetail::FrmDetail(core::CalendarState& state, MainWindowLink& link, BeepSeam& beep)
    : QWidget(nullptr), state_(state), link_(link), beep_(beep) {
    setWindowTitle(QStringLiteral("Details"));
    setFont(UiFont(FontFace::SansCondensed, 8.25, FontWeight::Regular));
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    grey.setColor(QPalette::Button, QColor(192, 192, 192));
    setPalette(grey);
    setAutoFillBackground(true);
    // The font is set before this call because BuildControls copies it as the plain face of the
    // labels.
    BuildControls();
    timer1_ = new QTimer(this);
    // Runs from the window's load until a click or the window's end; its
    // tick does nothing.
    timer1_->setInterval(kTimerIntervalMs);
}

// Creates the labels, the separator and the button once; later calls change only their texts and
// the button's place. The widgets are children of the window, which deletes them.
void FrmDetail::BuildControls() {
    const QFont bold = UiFont(FontFace::SansCondensed, 8.25, FontWeight::Bold);
    const QFont plain = font();
    auto add = [&](int slot, const QString& caption, int left, int top, int width) {
        auto* l = new QLabel(caption, this);
        l->setGeometry(TwipsRect(left, top, width, kLabelHeightTwips));
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // The fourth event row has its name in slot 31 and its time in 32, so four rows are bold.
        // The Moon transit's caption has slot 39, above the limit, and has to be named separately.
        const bool isBold =
            slot <= kLastBoldSlot || slot == static_cast<int>(DetailLabel::MoonTransitCaption);
        l->setFont(isBold ? bold : plain);
        l->setToolTip(QString::fromLatin1(kHaltTimer));
        // eventFilter recognises a label by this property and reads its slot from it.
        l->setProperty("labelIndex", slot);
        l->installEventFilter(this);
        labels_[static_cast<size_t>(slot)] = l;
    };
    for (const LabelSpec& s : kLabels)
        add(static_cast<int>(s.slot), QString::fromLatin1(s.caption), s.left, s.top, s.width);
    for (int r = 0; r < kDetailEventRows; ++r) {
        add(EventNameSlot(r), QString(), kEventNameLeftTwips, kEventRowTops[r],
            kValueLeftTwips - kEventNameLeftTwips);
        add(EventNameSlot(r) + 1, QString(), kValueLeftTwips, kEventRowTops[r],
            kClientWidthTwips - kValueLeftTwips);
    }

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    // The frame is 30 twips high and starts 15 higher, which centres the line on 1980.
    line->setGeometry(TwipsRect(kSeparatorLeftTwips, kSeparatorTopTwips - 15,
                                kSeparatorRightTwips - kSeparatorLeftTwips, 30));

    // Created after the labels, so it lies above them. With no events it covers part of the empty
    // event rows, and would lose clicks to them if it were created earlier.
    close_ = new QPushButton(QStringLiteral("Close"), this);
    close_->setToolTip(QStringLiteral(" Close Detail Screen "));
    close_->setFont(bold);
    connect(close_, &QPushButton::clicked, this, &FrmDetail::CMDClose_Click);
    // Needs close_, which it moves, so it comes last.
    SetEventRows(0);
}

// Sizes the window and moves Close below the last used row. For two events the client height is
// 4700 + 600 - 405 = 4895 twips and the button's top is 3800 + 600 = 4400, just under the second
// row, which ends at 4080 + 255 = 4335.
void FrmDetail::SetEventRows(int rows) {
    const int height = DetailsHeightTwips(rows) - kTitleAndBordersTwips;
    setFixedSize(TwipsToPixels(kClientWidthTwips), TwipsToPixels(height));
    close_->setGeometry(TwipsRect(kCloseLeftTwips, DetailsCloseTopTwips(rows), kCloseWidthTwips,
                                  kCloseHeightTwips));
}

void FrmDetail::Form_Load() {
    loaded_ = true;
    timer1_->start();
}

// Does not hide the window; CMDClose_Click does that itself, and for closeEvent Qt does it.
void FrmDetail::Form_Unload() {
    timer1_->stop();
    loaded_ = false;
}

// Both tests are needed, since the window can be hidden while it is still loaded.
bool FrmDetail::Shown() const {
    return loaded_ && isVisible();
}

void FrmDetail::DisplayDetails(int cell) {
    core::Selection& sel = state_.selection;
    const core::MonthModel& m = state_.month;
    const size_t month = static_cast<size_t>(sel.CalMonth);
    // Everything written to the selection here is shared with the other users of the calendar
    // state. With FirstCell 3, cell 17 is day 15, and its SelDOY is the month's first value plus
    // 14.
    sel.SelJD = core::CellJulianDay(m, sel.CalMonth, cell);
    // The values a pointer resting on the cell leaves: the day of the month
    // and of the year the details read their records by.
    sel.CalDay = cell - m.FirstCell + 1;
    sel.SelDOY = m.MonthFirstDOY[month] + cell - m.FirstCell;

    // A window that is already loaded keeps its timer as it is, so a timer stopped by a click
    // stays stopped until the next load.
    if (!loaded_) Form_Load();
    const QPoint place = DetailsPlaceTwips(cell);
    const QRect main = link_.MainGeometry();
    // The place is an offset from the main window. Cell 17 is in column 17 % 7 = 3, still one of
    // the left columns, so the window goes 4500 twips to the right.
    move(main.left() + TwipsToPixels(place.x()), main.top() + TwipsToPixels(place.y()));
    show();
    raise();
    activateWindow();
    DoDetails(sel.SelJD);
}

// The caller must have set SelDOY to the same day as jd, or the events would belong to another day
// than the times. Rows are cleared first because a day with fewer events does not overwrite the
// later ones.
void FrmDetail::DoDetails(double jd) {
    for (int r = 0; r < kDetailEventRows; ++r) {
        Label(EventNameSlot(r))->clear();
        Label(EventNameSlot(r) + 1)->clear();
    }
    SetEventRows(0);

    astro::EngineState& e = state_.engine;
    const astro::LocationState& loc = state_.location;
    // Both engine calls leave their results in the shared engine state, which DayDetailsFor reads
    // below, so they have to run before it.
    astro::SunRiseSetTwilight(e, loc, jd);
    // The Moon's illumination at the main window's hour-bar time.
    astro::MoonDayFigures(e, loc, state_.selection.HourBarUT, jd);

    const std::vector<astro::DayRecord>& days = state_.month.Year.YearDays;
    const int doy = state_.selection.SelDOY;
    // Used when SelDOY lies outside the year's records. It is a named object because the reference
    // below binds to it and needs it until the function ends.
    const astro::DayRecord none;
    const astro::DayRecord& day =
        doy >= 0 && static_cast<size_t>(doy) < days.size() ? days[static_cast<size_t>(doy)] : none;
    const DayDetailsView v = DayDetailsFor(e, loc, day);

    // The pairs refer to the texts inside v without copying them, so v must outlive this table.
    const std::pair<DetailLabel, const QString&> values[] = {
        {DetailLabel::SunRiseSet, v.sunRiseSet},
        {DetailLabel::CivilTwilight, v.civilTwilight},
        {DetailLabel::NauticalTwilight, v.nauticalTwilight},
        {DetailLabel::AstronomicalTwilight, v.astronomicalTwilight},
        {DetailLabel::SunTransit, v.sunTransit},
        {DetailLabel::SunElevation, v.sunTransitElevation},
        {DetailLabel::SunAzimuths, v.sunAzimuths},
        {DetailLabel::MoonAge, v.moonAge},
        {DetailLabel::MoonRiseSet, v.moonRiseSet},
        {DetailLabel::MoonTransit, v.moonTransit},
        {DetailLabel::MoonElevation, v.moonTransitElevation},
        {DetailLabel::MoonAzimuths, v.moonAzimuths},
        {DetailLabel::Illumination, v.illumination},
    };
    for (const auto& [slot, text] : values)
        Label(slot)->setText(text);

    // DayDetailsFor adds at most four events, so the limit of seven rows guards the label slots
    // should it ever add more.
    const int rows = std::min(static_cast<int>(v.events.size()), kDetailEventRows);
    for (int r = 0; r < rows; ++r) {
        Label(EventNameSlot(r))->setText(v.events[static_cast<size_t>(r)].name);
        Label(EventNameSlot(r) + 1)->setText(v.events[static_cast<size_t>(r)].time);
    }
    SetEventRows(rows);

    // The caption names the date of these figures, whatever month the main
    // window moves to while the window stays open.
    shownDate_ = QDate::fromJulianDay(static_cast<qint64>(std::floor(jd + 0.5)));
    // The date comes from jd + 0.5 rounded down, because Julian days begin at noon: 2452470.5,
    // midnight, gives day 2452471, which is 15 July 2002.
    setWindowTitle(DetailsCaption(shownDate_, loc.MonthFirst, loc.DateSep));
}

void FrmDetail::Form_Click() {
    beep_.Beep();
    timer1_->stop();
}

void FrmDetail::Label_Click(int) {
    beep_.Beep();
    timer1_->stop();
}

// hide() sends no close event, so the unloading has to be done here.
void FrmDetail::CMDClose_Click() {
    Form_Unload();
    hide();
}

void FrmDetail::closeEvent(QCloseEvent* e) {
    Form_Unload();
    e->accept();
}

// Qt sends the release to the widget that was pressed even if the pointer has left it, so the
// position decides whether it was a click.
void FrmDetail::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) Form_Click();
    QWidget::mouseReleaseEvent(e);
}

bool FrmDetail::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::MouseButtonRelease) {
        if (const QVariant index = watched->property("labelIndex"); index.isValid()) {
            // A release goes to the label the press went to: a click.
            auto* me = static_cast<QMouseEvent*>(e);
            auto* label = static_cast<QWidget*>(watched);
            if (me->button() == Qt::LeftButton &&
                label->rect().contains(me->position().toPoint())) {
                Label_Click(index.toInt());
                // Consumes the release. Otherwise the label would pass it on to the window, and
                // Form_Click would beep a second time.
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, e);
}

}  // namespace ui
