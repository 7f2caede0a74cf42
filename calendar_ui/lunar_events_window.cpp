/*
 * Shows the chart in a fixed-size window and prints it enlarged. Opening or activating the window
 * sets the caption and recomputes chart_ from the current selection; printing reuses both, so an
 * activation must have run before PrintChart. The Close button and the title bar both end in
 * closeEvent, which readies the window for its next opening.
 */
#include "calendar_ui/lunar_events_window.h"

#include <QCloseEvent>
#include <QPainter>
#include <QPushButton>
#include <algorithm>

#include "calendar_ui/platform/activation.h"
#include "calendar_ui/platform/fonts.h"
#include "calendar_ui/platform/twips.h"
#include "calendar_ui/platform/window_placement.h"
#include "calendar_ui/printout.h"
#include "core/month_model.h"

namespace ui {
namespace {

// The picture ends at 30 + 9000 = 9030 twips across and 45 + 1935 = 1980 down, which leaves the
// buttons their row from 2100 to 2400.
constexpr int kClientWidthTwips = 9075;
constexpr int kClientHeightTwips = 2475;
constexpr int kPicLeft = 30, kPicTop = 45;
// The printed chart is the picture enlarged by this much, placed 200 twips
// lower than it stands in the window.
constexpr double kPrintScale = 1.3;
constexpr double kPrintTopTwips = kPicTop + 200;

}  // namespace

FrmGlance::FrmGlance(core::CalendarState& state, MainWindowLink& link)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      state_(state),
      link_(link),
      pictures_(MakePrintPictures()) {
    setFixedSize(TwipsToPixels(kClientWidthTwips), TwipsToPixels(kClientHeightTwips));
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    grey.setColor(QPalette::Button, QColor(192, 192, 192));
    setPalette(grey);
    setFont(UiFont(FontFace::Sans, 8.25, FontWeight::Bold));

    pic_ = new PictureBox(this, false);
    pic_->Place(TwipsRect(kPicLeft, kPicTop, kChartWidthTwips, kChartHeightTwips));
    pic_->Surface().SetBackColor(QColor(255, 255, 255));
    pic_->Surface().Cls();
    cmd0_ = new QPushButton(QStringLiteral("Close"), this);
    cmd0_->setGeometry(TwipsRect(3495, 2100, 795, 300));
    cmd1_ = new QPushButton(QStringLiteral("Print"), this);
    cmd1_->setGeometry(TwipsRect(4770, 2100, 840, 300));
    connect(cmd0_, &QPushButton::clicked, this, [this] { Cmd_Click(0); });
    connect(cmd1_, &QPushButton::clicked, this, [this] { Cmd_Click(1); });
    new ActivationWatcher(this, [this] { Form_Activate(); });
}

// Form_Activate is called outright, so the chart is drawn even if no activation arrives; when the
// watcher fires too, the chart is simply painted again. A window that is already loaded is not
// centred anew and keeps its place.
void FrmGlance::Open() {
    if (!loaded_) Form_Load();
    show();
    raise();
    activateWindow();
    Form_Activate();
}

void FrmGlance::Form_Load() {
    loaded_ = true;
    CentreOnScreen(this);
}

void FrmGlance::Form_Activate() {
    const core::Selection& sel = state_.selection;
    setWindowTitle(LunarChartCaption(sel.CalMonth, sel.CalYear));
    chart_ = ComputeLunarChart(state_, kChartWidthTwips, kChartHeightTwips);
    PaintLunarChart(pic_->Surface(), chart_, pictures_, 1);
    pic_->Refresh();
}

// Any index but 0 prints. The result of PrintChart is dropped here, so a cancelled print leaves
// the window as it was.
void FrmGlance::Cmd_Click(int index) {
    if (index == 0) {
        close();
    } else {
        PrintChart();
    }
}

bool FrmGlance::PrintChart() {
    const QSizeF chart = QSizeF(LunarChartSize(chart_, 1)) * kPrintScale;
    const double top = TwipsToPixelsF(kPrintTopTwips);
    // The title on the page's second line, over the chart, with an empty
    // line before and after it.
    const QString title = windowTitle();
    const QStringList lines{QString(), title, QString()};
    const QFont font = UiFont(FontFace::Sans, 10, FontWeight::Bold);
    const QSizeF text = TextLinesSize(lines, font);
    // The page must hold both the title block and the chart. Before rounding to pixels the chart
    // takes 11700 by 2515.5 twips, so its lower edge lies at 245 + 2515.5 = 2760.5.
    const QSizeF page(std::max(chart.width(), text.width()),
                      std::max(top + chart.height(), text.height()));
    const core::Selection& sel = state_.selection;
    const QString name =
        QStringLiteral("Lunar Events %1 %2").arg(core::MonthAbbrev(sel.CalMonth)).arg(sel.CalYear);
    // The painting lambda borrows this function's locals by reference, so it may run only before
    // PrintPage returns.
    return PrintPage(
        link_.PrintDialog(), name, [page](QSizeF) { return page; },
        [&](QPainter& p, double devicePixels) {
            // The chart is painted afresh at the printer's detail instead of stretching the screen
            // picture.
            const int detail = PictureDetail(devicePixels, kPrintScale);
            PictureSurface fine(LunarChartSize(chart_, detail), QColor(255, 255, 255));
            PaintLunarChart(fine, chart_, pictures_, detail);
            // The chart goes down before the text, because its white background would cover any
            // title line reaching below top.
            p.drawImage(QRectF(QPointF(0, top), chart), fine.Image());
            PaintTextLines(p, lines, font, QPointF(0, 0));
        });
}

void FrmGlance::closeEvent(QCloseEvent* e) {
    // However the chart is closed, the main window must not stay disabled.
    loaded_ = false;
    // Comes before the window hides, so the main window can already take the activation when it
    // does.
    link_.SetMainEnabled(true);
    e->accept();
}

}  // namespace ui
