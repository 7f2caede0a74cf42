// The main window's side of the link the companion windows receive: the
// month refresh, the info panel and the moon picture, the current location
// made current again, the year and hour bars, the services the companions
// share (printer set-up, message and input boxes) and the window's enabled state and
// place.
#include <QFontMetricsF>
#include <QLabel>

#include "astronomy/moon_day.h"
#include "astronomy/sun_day.h"
#include "calendar_ui/info_panel.h"
#include "calendar_ui/main_window.h"
#include "calendar_ui/main_window_layout.h"
#include "calendar_ui/moon_picture.h"
#include "calendar_ui/platform/busy_pointer.h"
#include "calendar_ui/platform/colors.h"
#include "calendar_ui/platform/fonts.h"
#include "calendar_ui/platform/widget_input_boxes.h"
#include "calendar_ui/platform/widget_message_boxes.h"
#include "core/location.h"
#include "core/month_model.h"
#include "core/month_navigation.h"

namespace ui {

using namespace mainwindow;

void FrmCalendar::ShowMonth() {
    if (state_.selection.SkipRefresh == core::kSkipNextRefresh) {
        state_.selection.SkipRefresh = core::kSkipNothing;
        return;
    }
    core::Selection& sel = state_.selection;
    Label(MainLabel::Year)->setText(QString::number(sel.CalYear));
    Label(MainLabel::Month)->setText(core::MonthAbbrev(sel.CalMonth));
    PaintMonthGrid();

    const core::MonthModel& m = state_.month;
    // The day line stays with the cell hovered last, which now shows a day
    // of this month, or one of another month that takes no hover.
    if (sel.LastHoverCell >= 0) {
        const std::string line =
            CellDayLineText(sel.LastHoverCell, m.FirstCell, m.MonthDays,
                            m.MonthFirstDOY[static_cast<size_t>(sel.CalMonth)], m.Year.YearLength);
        Label(MainLabel::DayLine)->setText(Q(line));
        if (line.empty()) sel.LastHoverCell = -1;
    }
    sel.CalDay = sel.SelCell - m.FirstCell + 1;
    core::SetSelectedJulianDay(state_);
    astro::SunDayFigures(state_.engine, state_.location, sel.SelJD);
    astro::MoonDayFigures(state_.engine, state_.location, sel.HourBarUT, sel.SelJD);
    ++engineRuns_;
    DoLabels();
    DrawMoonPhase();
    emit MonthShown();
}

void FrmCalendar::DoLabels() {
    const InfoPanelView v = InfoPanelFor(state_.engine, state_.location);
    const QFont face = font();
    const QFont condensed = UiFont(FontFace::SansCondensed, 8.25, FontWeight::Bold);
    // A text wider than its label (most times of the 12-hour clock in the
    // Sun's and the Moon's frames, the first major of a day whose transit is
    // estimated, "*11:32 PM*") takes the condensed face, so that no
    // character is cut off at the label's edges, whatever the screen's
    // scale makes of the letters' fractions of a pixel.
    auto show = [&](QLabel* l, const QString& text) {
        const bool fits = QFontMetricsF(face).horizontalAdvance(text) <= l->contentsRect().width();
        l->setFont(fits ? face : condensed);
        l->setText(text);
    };
    auto apply = [&](QLabel* l, const LabelView& lv) {
        show(l, Q(lv.text));
        SetTextColor(l, lv.colorBgr);
    };
    show(Label(MainLabel::DayLength), Q(v.dayLength.text));
    show(Label(MainLabel::Sunrise), Q(v.sunrise.text));
    show(Label(MainLabel::Sunset), Q(v.sunset.text));
    apply(Label(MainLabel::MoonLine), v.moonLine);
    apply(Label(MainLabel::Major1), v.major1);
    apply(Label(MainLabel::Major2), v.major2);
    apply(Label(MainLabel::Minor1), v.minor1);
    apply(Label(MainLabel::Minor2), v.minor2);
    show(Label(MainLabel::MoonLeftCaption), Q(v.moonLeftCaption));
    show(Label(MainLabel::MoonLeftTime), Q(v.moonLeftTime));
    show(Label(MainLabel::MoonRightCaption), Q(v.moonRightCaption));
    show(Label(MainLabel::MoonRightTime), Q(v.moonRightTime));
}

void FrmCalendar::DrawMoonPhase() {
    const astro::EngineState& e = state_.engine;
    MoonPictureFigures f;
    f.MoonWaxing = e.MoonWaxing;
    f.SouthernHemisphere = state_.location.SouthernHemisphere;
    f.MoonAltitude = e.AzAlt[2][2];
    f.MoonParAngle = e.MoonParAngle;
    f.ParallacticAngle = state_.settings.ParallacticAngle;
    const MoonPictureTarget target{&picM_->Surface(), &toPict_->Surface()};
    bool turned = false;
    if (MoonPictureTurns(target, f)) {
        // The pixel-by-pixel turn is the slow part.
        BusyPointer busy;
        turned = ui::DrawMoonPhase(target, f, e.MoonIllumPercent,
                                   static_cast<uint32_t>(state_.settings.MoonColor));
    } else {
        turned = ui::DrawMoonPhase(target, f, e.MoonIllumPercent,
                                   static_cast<uint32_t>(state_.settings.MoonColor));
    }
    toPict_->setVisible(turned);
    picM_->Refresh();
    toPict_->Refresh();
}

void FrmCalendar::ApplyLocation() {
    core::ApplyLocationState(state_);
    ShowLocation(state_);
}

int FrmCalendar::YearBar() const {
    return vsbYear_->Value();
}

void FrmCalendar::SetYearBar(int year) {
    vsbYear_->SetValue(year);
}

void FrmCalendar::HourBarToNoon() {
    vsbHour_->SetValue(kHourBarNoon);
    vsbHour_->update();
}

void FrmCalendar::SetMainEnabled(bool enabled) {
    setEnabled(enabled);
    if (enabled) {
        raise();
        activateWindow();
    }
}

core::MessageBoxes& FrmCalendar::Messages() {
    return *messages_;
}

std::unique_ptr<core::MessageBoxes> FrmCalendar::MessagesOver(QWidget& window) {
    return std::make_unique<WidgetMessageBoxes>(&window);
}

std::unique_ptr<core::InputBoxes> FrmCalendar::InputsOver(QWidget& window) {
    return std::make_unique<WidgetInputBoxes>(&window);
}

PrinterSetupSeam& FrmCalendar::PrintDialog() {
    return *printDialog_;
}

QRect FrmCalendar::MainGeometry() const {
    return frameGeometry();
}

QWidget* FrmCalendar::MainWidget() {
    return this;
}

}  // namespace ui
