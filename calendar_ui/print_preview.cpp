/*
 * Shows a month page on screen and prints that same page on request. PrintACalendar computes the
 * page once and keeps it in page_; the screen picture and the printer drawing both come from it
 * through PaintMonthPage, so it must run before Command2_Click.
 */
#include "calendar_ui/print_preview.h"

#include <QPainter>
#include <QPushButton>

#include "calendar_ui/platform/fonts.h"
#include "calendar_ui/platform/twips.h"
#include "calendar_ui/printout.h"

namespace ui {
namespace {

constexpr int kClientWidthTwips = 9465;
constexpr int kClientHeightTwips = 7215;
// The printed page is the picture enlarged by this much in both directions.
constexpr double kPrintScale = 1.2;

}  // namespace

FrmPrint::FrmPrint(core::CalendarState& state, MainWindowLink& link)
    : QWidget(nullptr), state_(state), link_(link), pictures_(MakePrintPictures()) {
    setWindowTitle(QStringLiteral("Print Calendar"));
    // At 15 twips to the pixel the fixed client area is 631 by 481 pixels.
    setFixedSize(TwipsToPixels(kClientWidthTwips), TwipsToPixels(kClientHeightTwips));
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    grey.setColor(QPalette::Button, QColor(192, 192, 192));
    setPalette(grey);

    picCal_ = new PictureBox(this, false);
    picCal_->Place(TwipsRect(60, 0, kMonthPageWidthTwips, kMonthPageHeightTwips));
    picCal_->Surface().SetBackColor(QColor(255, 255, 255));
    picCal_->Surface().Cls();

    const QFont buttons = UiFont(FontFace::Sans, 8.25, FontWeight::Bold);
    command1_ = new QPushButton(QStringLiteral("Close"), this);
    command1_->setGeometry(TwipsRect(4200, 6750, 800, 345));
    command2_ = new QPushButton(QStringLiteral("Print"), this);
    command2_->setGeometry(TwipsRect(5310, 6750, 800, 345));
    for (QPushButton* b : {command1_, command2_})
        b->setFont(buttons);
    connect(command1_, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(command2_, &QPushButton::clicked, this, [this] { Command2_Click(); });
}

void FrmPrint::PrintACalendar() {
    // The page is stored, not recomputed when printing, so a later change of month in state_ does
    // not alter what Print puts on paper.
    page_ = ComputeMonthPage(state_);
    PaintMonthPage(picCal_->Surface(), page_, pictures_, 1);
    picCal_->Refresh();
    show();
    raise();
    activateWindow();
}

void FrmPrint::Command1_Click() {
    hide();
}

bool FrmPrint::Command2_Click() {
    const QSize screen = MonthPageSize(1);
    // The size is in screen pixels and ignores the room offered; PrintPage shrinks the whole page
    // if it is larger than the printable area.
    const QSizeF printed = QSizeF(screen) * kPrintScale;
    const QString name = QStringLiteral("Calendar ") + page_.title.simplified();
    return PrintPage(
        link_.PrintDialog(), name, [printed](QSizeF) { return printed; },
        [this, printed](QPainter& p, double devicePixels) {
            // The page drawn again as finely as the printer shows it.
            const int detail = PictureDetail(devicePixels, kPrintScale);
            // At 600 dots to the inch and no shrinking, devicePixels is 6.25; times 1.2 that is
            // 7.5, rounded up to 8 and capped at a detail of 4.
            PictureSurface fine(MonthPageSize(detail), QColor(255, 255, 255));
            PaintMonthPage(fine, page_, pictures_, detail);
            // The finer image is drawn into the same printed rectangle, so detail changes its
            // sharpness and not its size on paper.
            p.drawImage(QRectF(QPointF(0, 0), printed), fine.Image());
        });
}

}  // namespace ui
