#include "calendar_ui/year_calendar_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <functional>

#include "calendar_ui/platform/activation.h"
#include "calendar_ui/platform/classic_scroll_bar.h"
#include "calendar_ui/platform/colors.h"
#include "calendar_ui/platform/deactivation.h"
#include "calendar_ui/platform/fonts.h"
#include "calendar_ui/platform/twips.h"
#include "core/month_model.h"
#include "core/month_navigation.h"

namespace ui {
namespace {

constexpr int kClientWidthTwips = 6765, kClientHeightTwips = 4590;

// Three rows of four months: the columns' left edges and each row's tops
// of the month name, the weekday heading and the block, twips.
constexpr int kColumnLefts[4] = {0, 1620, 3240, 4860};
constexpr int kNameLefts[4] = {500, 2170, 3760, 5400};
constexpr int kNameTops[3] = {0, 1410, 2850};
constexpr int kHeadingTops[3] = {180, 1620, 3060};
constexpr int kBlockTops[3] = {360, 1800, 3240};
constexpr int kBlockWidth = 1605, kBlockHeight = 1035;
constexpr int kHeadingHeight = 200, kNameWidth = 615, kNameHeight = 195;

constexpr uint32_t kHeadingBlue = 0x800000;  // &HBBGGRR: dark blue
constexpr uint32_t kNameRed = 0x000080;      // dark red

// A block's days, or the heading's letters, one a column of seven: each day
// right-aligned in its weekday's column, each row one line of the font.
void PaintWeekGrid(QPainter& p, const QRect& area, int firstCell, const QStringList& items) {
    const int rowHeight = p.fontMetrics().height();
    for (int i = 0; i < items.size(); ++i) {
        const int cell = firstCell + i;
        const int left = area.left() + area.width() * (cell % 7) / 7;
        const int right = area.left() + area.width() * (cell % 7 + 1) / 7;
        const QRect box(left, area.top() + rowHeight * (cell / 7), right - left - 2, rowHeight);
        p.drawText(box, Qt::AlignRight | Qt::AlignTop, items[i]);
    }
}

// A month's block: its text laid out in the week grid, and a click and a
// double click, each handled once (a double click follows the click of its
// first press).
class MonthLabel : public QLabel {
  public:
    using QLabel::QLabel;
    std::function<void()> onClick, onDoubleClick;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setFont(font());
        p.setPen(palette().color(QPalette::WindowText));
        const YearCalBlockCells cells = YearCalBlockCellsOf(text());
        QStringList days;
        for (int d : cells.days)
            days << QString::number(d);
        PaintWeekGrid(p, contentsRect(), cells.firstCell, days);
    }
    void mousePressEvent(QMouseEvent* e) override {
        pressed_ = e->button() == Qt::LeftButton;
        e->accept();
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        const bool click =
            pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
        pressed_ = false;
        if (click && onClick) onClick();
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        pressed_ = false;
        if (e->button() == Qt::LeftButton && onDoubleClick) onDoubleClick();
    }

  private:
    bool pressed_ = false;
};

// The weekday heading over a block, its letters over the block's columns.
class HeadingLabel : public QLabel {
  public:
    using QLabel::QLabel;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setFont(font());
        p.setPen(palette().color(QPalette::WindowText));
        PaintWeekGrid(p, contentsRect(), 0, YearCalHeadingLetters());
    }
};

}  // namespace

FrmYearCal::FrmYearCal(core::CalendarState& state, MainWindowLink& link)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      state_(state),
      link_(link) {
    QPalette grey = palette();
    grey.setColor(QPalette::Window, BgrColor(kBgrLightGrey));
    grey.setColor(QPalette::Button, BgrColor(kBgrLightGrey));
    setPalette(grey);
    setFont(UiFont(FontFace::Sans, 8.25, FontWeight::Bold));
    BuildControls();
    new ActivationWatcher(this, [this] { Form_Activate(); });
    new DeactivationWatcher(this, [this] { Form_Deactivate(); });
}

void FrmYearCal::BuildControls() {
    cmdexit_ = new QAction(QStringLiteral("Done-Exit"), this);
    QMenuBar* bar = menuBar();
    bar->addAction(cmdexit_);
    bar->setFont(UiFont(FontFace::Sans, 8.25, FontWeight::Regular));
    // A greyed item in the system's grey text, legible on the light grey.
    QPalette barPalette = bar->palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        barPalette.setColor(QPalette::Disabled, role, QColor(128, 128, 128));
    bar->setPalette(barPalette);
    connect(cmdexit_, &QAction::triggered, this, &FrmYearCal::cmdexit_Click);

    auto* client = new QWidget(this);
    client->setFixedSize(TwipsToPixels(kClientWidthTwips), TwipsToPixels(kClientHeightTwips));
    setCentralWidget(client);

    const QFont smallBold = UiFont(FontFace::Sans, 6.75, FontWeight::Bold);
    // Two-digit days in seven columns of a narrow block: the condensed face
    // leaves a gap between them and between the blocks.
    const QFont blockFont = UiFont(FontFace::SansCondensed, 6.75, FontWeight::Bold);
    const QFont headingLater = UiFont(FontFace::Sans, 8.25, FontWeight::Bold);
    const QFont nameFont = UiFont(FontFace::Sans, 8.25, FontWeight::Bold);
    for (int m = 1; m <= 12; ++m) {
        const int column = (m - 1) % 4, row = (m - 1) / 4;
        const size_t i = static_cast<size_t>(m);

        auto* block = new MonthLabel(client);
        block->setTextFormat(Qt::PlainText);
        block->setWordWrap(true);
        block->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        block->setFont(blockFont);
        block->setGeometry(
            TwipsRect(kColumnLefts[column], kBlockTops[row], kBlockWidth, kBlockHeight));
        block->setToolTip(QStringLiteral(" Double Click to Select ") + core::MonthAbbrev(m) +
                          QStringLiteral(" and Exit "));
        block->onClick = [this, m] { Labmonth_Click(m); };
        block->onDoubleClick = [this, m] { Labmonth_DblClick(m); };
        labmonth_[i] = block;

        auto* heading = new HeadingLabel(client);
        heading->setTextFormat(Qt::PlainText);
        heading->setFont(row == 0 ? smallBold : headingLater);
        SetTextColor(heading, kHeadingBlue);
        heading->setGeometry(
            TwipsRect(kColumnLefts[column], kHeadingTops[row], kBlockWidth, kHeadingHeight));
        labcaption_[i] = heading;

        auto* name = new QLabel(client);
        name->setFont(nameFont);
        name->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        SetTextColor(name, kNameRed);
        name->setGeometry(TwipsRect(kNameLefts[column], kNameTops[row], kNameWidth, kNameHeight));
        labname_[i] = name;
    }

    vsbyearcal_ = new ClassicScrollBar(core::kLastYear, core::kFirstYear, client);
    vsbyearcal_->setGeometry(TwipsRect(6480, 180, 255, 4095));
    vsbyearcal_->SetSmallChange(1);
    vsbyearcal_->SetLargeChange(1);
    connect(vsbyearcal_, &ClassicScrollBar::Change, this, &FrmYearCal::vsbyearcal_Change);
    connect(vsbyearcal_, &ClassicScrollBar::Scroll, this, &FrmYearCal::vsbyearcal_Scroll);
}

void FrmYearCal::Form_Load() {
    loaded_ = true;
    yearCalChanged_ = false;
    adjustSize();
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->geometry().center());
        move(frame.topLeft());
    }
}

void FrmYearCal::ShowYearCalendar() {
    const bool load = !loaded_;
    show();
    // Centred once the window system knows its frame.
    if (load) Form_Load();
    raise();
    activateWindow();
    vsbyearcal_->setFocus();
    Form_Activate();
    FillYearCalendar();
}

void FrmYearCal::FillYearCalendar() {
    core::Selection& sel = state_.selection;
    const int year = sel.CalYear;
    setWindowTitle(YearCalCaption(year));
    for (int m = 1; m <= 12; ++m) {
        const size_t i = static_cast<size_t>(m);
        labcaption_[i]->setText(QLatin1String(kYearCalHeading));
        labmonth_[i]->setText(YearCalMonthText(year, m));
        labname_[i]->setText(core::MonthAbbrev(m));
    }
    // Every month of a year shares the year's records: one set-up of the
    // year, which leaves the model on December as twelve would.
    december_.SetUp(state_);
    ColourMonths();
    setWindowTitle(YearCalCaption(year));
    // A different value runs the bar's change, which fills again for it.
    vsbyearcal_->SetValue(year);
}

void FrmYearCal::ColourMonths() {
    for (int m = 1; m <= 12; ++m)
        SetTextColor(labmonth_[static_cast<size_t>(m)],
                     m == state_.selection.CalMonth ? kBgrWhite : kBgrBlack);
}

void FrmYearCal::Form_Activate() {
    cmdexit_->setEnabled(false);
}

void FrmYearCal::Form_Deactivate() {
    if (!loaded_) return;
    state_.selection.CalYear = static_cast<int16_t>(vsbyearcal_->Value());
    link_.SetYearBar(state_.selection.CalYear);
}

void FrmYearCal::Labmonth_Click(int month) {
    cmdexit_->setEnabled(true);
    yearCalChanged_ = true;
    state_.selection.CalMonth = static_cast<int16_t>(month);
    ColourMonths();
}

void FrmYearCal::Labmonth_DblClick(int month) {
    yearCalChanged_ = true;
    state_.selection.CalMonth = static_cast<int16_t>(month);
    ColourMonths();
    Leave();
}

void FrmYearCal::vsbyearcal_Change() {
    state_.selection.CalYear = static_cast<int16_t>(vsbyearcal_->Value());
    FillYearCalendar();
    yearCalChanged_ = false;
}

void FrmYearCal::vsbyearcal_Scroll() {
    state_.selection.CalYear = static_cast<int16_t>(vsbyearcal_->Value());
    FillYearCalendar();
}

void FrmYearCal::cmdexit_Click() {
    Leave();
}

void FrmYearCal::Leave() {
    core::Selection& sel = state_.selection;
    sel.CalYear = static_cast<int16_t>(vsbyearcal_->Value());
    link_.SetMainEnabled(true);
    loaded_ = false;
    hide();
    // A different year on the main window's bar refreshes its month there.
    const bool barRefreshes = link_.YearBar() != sel.CalYear;
    link_.SetYearBar(sel.CalYear);
    // A chosen month is shown; so is the clicked month when the year went
    // away and came back to the main window's: the fill left the model on
    // December, which the main window must not go on using as its month.
    if (yearCalChanged_ || !barRefreshes) link_.ShowMonth();
    yearCalChanged_ = false;
}

void FrmYearCal::closeEvent(QCloseEvent* e) {
    // No close box: only a month choice leaves, which enables the main
    // window again.
    e->ignore();
}

}  // namespace ui
