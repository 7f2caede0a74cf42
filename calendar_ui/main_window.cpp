// The main window: its load and activation, the month grid that the month
// refresh paints with the selection frame, the phase legend, and the window
// half of applying a location. The refresh itself, the info panel and the
// moon picture, which the companion windows ask for through the link, are in
// main_window_link.cpp.
#include "calendar_ui/main_window.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <algorithm>

#include "astronomy/clock_text.h"
#include "astronomy/moon_day.h"
#include "calendar_ui/help_window.h"
#include "calendar_ui/main_window_layout.h"
#include "calendar_ui/pictures.h"
#include "calendar_ui/platform/activation.h"
#include "calendar_ui/platform/fonts.h"
#include "calendar_ui/platform/twips.h"
#include "calendar_ui/platform/widget_message_boxes.h"
#include "core/month_model.h"
#include "core/month_navigation.h"
#include "core/text_forms.h"
#include "core/window_position.h"

namespace ui {

using namespace mainwindow;

FrmCalendar::FrmCalendar(core::CalendarState& state, const Clock& clock, QWidget* parent)
    : QMainWindow(parent), state_(state), clock_(clock) {
    setWindowTitle(QStringLiteral("Tarnwick"));
    QPalette grey = palette();
    grey.setColor(QPalette::Window, kFormGrey);
    grey.setColor(QPalette::Button, kFormGrey);
    setPalette(grey);
    setFont(UiFont(FontFace::Sans, 8.25, FontWeight::Bold));

    for (int r = 1; r <= 4; ++r)
        ratingPictures_[r] = RatingPicture(r);
    gridPictures_.ratings = ratingPictures_;

    BuildMenus();
    BuildControls();
    printDialog_ = std::make_unique<QtPrinterSetup>(this);
    messages_ = std::make_unique<WidgetMessageBoxes>(this);
    programEnd_ = [] { QCoreApplication::exit(0); };
    activation_ = new ActivationWatcher(this, [this] { Form_Activate(); });

    timer1_ = new QTimer(this);
    timer1_->setInterval(kTimerIntervalMs);
    connect(timer1_, &QTimer::timeout, this, &FrmCalendar::Timer1_Timer);
}

FrmCalendar::~FrmCalendar() = default;

void FrmCalendar::Show() {
    Form_Load();
    show();
    Form_Activate();
}

void FrmCalendar::Form_Load() {
    loading_ = true;
    helpFile_ = FindHelpFile(QCoreApplication::applicationDirPath());

    // The stored position, in twips, kept on a screen; the size is fixed.
    const int menuHeight = menuBar()->sizeHint().height();
    setFixedSize(TwipsToPixels(kClientWidthTwips), TwipsToPixels(kClientHeightTwips) + menuHeight);
    QList<QRect> screens;
    if (QScreen* primary = QGuiApplication::primaryScreen())
        screens << primary->availableGeometry();
    for (QScreen* s : QGuiApplication::screens())
        if (s != QGuiApplication::primaryScreen()) screens << s->availableGeometry();
    const QPoint stored(TwipsToPixels(state_.settings.FormLeft),
                        TwipsToPixels(state_.settings.FormTop));
    move(core::KeepOnScreen(QRect(stored, size()), screens));

    ApplyLocation();
    SetPhaseLegend();

    // Today's month; the year bar's change runs the first month refresh, and
    // where the bar already stands at the year (1900, the value it is built
    // with) the refresh runs all the same.
    core::Selection& sel = state_.selection;
    core::SelectMonthOfToday(sel, Today());
    if (vsbYear_->Value() == sel.CalYear) {
        VsbYear_Change();
    } else {
        vsbYear_->SetValue(sel.CalYear);
    }

    core::SetSelectedJulianDay(state_);
    vsbHour_->SetValue(kHourBarNoon);
    unsetCursor();
    // The clipboard is left alone: what the user copied elsewhere stays.
    timer1_->start();
}

void FrmCalendar::Form_Activate() {
    core::Selection& sel = state_.selection;
    core::SetSelectedJulianDay(state_);
    ApplyLocation();
    vsbHour_->SetValue(kHourBarNoon);
    loading_ = false;
    astro::MoonDayFigures(state_.engine, state_.location, sel.HourBarUT, sel.SelJD);
    ++engineRuns_;
    DrawMoonPhase();
}

void FrmCalendar::PaintMonthGrid() {
    core::SetupMonth(state_);
    const core::MonthModel& m = state_.month;
    core::Selection& sel = state_.selection;
    const MonthLayout layout{m.FirstCell, m.MonthDays, m.PrevMonthLength,
                             m.MonthFirstDOY[static_cast<size_t>(sel.CalMonth)]};
    for (int i = 0; i < kDayCells; ++i) {
        PictureBox* cell = Txtpic(i);
        const DayCellView v = MonthCellView(i, layout, m.Year.YearDays);
        PaintDayCell(cell->Surface(), v, gridPictures_);
        cell->setEnabled(!v.otherMonth);
        cell->setVisible(true);
        cell->Refresh();
    }
    const QDate today = Today();
    sel.SelCell = static_cast<int16_t>(SelectedCell(today.year(), today.month(), today.day(),
                                                    sel.CalYear, sel.CalMonth, m.FirstCell));
    MarkDayCell(sel.SelCell);
    unsetCursor();
}

void FrmCalendar::MarkDayCell(int cell) {
    PictureBox* box = Txtpic(cell);
    unmarkedCell_ = cell;
    unmarkedPicture_ = box->Surface().Image();
    DrawCellFrame(box->Surface(), QColor(255, 0, 0));
    box->Refresh();
}

void FrmCalendar::UnmarkDayCell(int cell) {
    if (cell != unmarkedCell_) return;  // the frame is on no other cell
    PictureBox* box = Txtpic(cell);
    box->Surface().PaintPicture(unmarkedPicture_, {0, 0});
    box->Refresh();
}

void FrmCalendar::SetPhaseLegend() {
    const PhaseLegend legend = PhaseLegendFor(state_.location.SouthernHemisphere);
    pic30_->Surface().Cls();
    pic30_->Surface().PaintPicture(ratingPictures_[legend.pic30Rating], {0, 0});
    pic30_->Refresh();
    pic31_->Surface().Cls();
    pic31_->Surface().PaintPicture(ratingPictures_[legend.pic31Rating], {0, 0});
    pic31_->Refresh();
    for (int phase = 1; phase <= 4; ++phase)
        gridPictures_.phaseIcons[static_cast<size_t>(phase)] =
            PhasePicture(legend.icons[static_cast<size_t>(phase)]);
}

void FrmCalendar::ShowLocation(const core::CalendarState& state) {
    // The daylight-saving checks; the hour label with the bar's time of day.
    vsbHour_->update();
    Label(MainLabel::HourBar)
        ->setText(core::QtTimeText(state.location, astro::TimeMode::kTimeOfDay,
                                   vsbHour_->Value() / 60.0));
    // The bar's time under the zone just applied, so that the refresh that
    // follows computes the hour the bar shows.
    UpdateHourBarUT();
    statusBar_->SetPanelText(1, state.current.CurLocName);
    for (int i = 1; i <= core::kLocationSlots; ++i) {
        const QString caption = core::LocationMenuCaption(state.settings, i);
        menus_.Loc[static_cast<size_t>(i)]->setText(caption);
        menus_.DLoc[static_cast<size_t>(i)]->setText(caption);
    }
    ShowOptionChecks();
    SetPhaseLegend();
}

}  // namespace ui
