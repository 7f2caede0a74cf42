#include "calendar_ui/main_window.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolTip>
#include <algorithm>

#include "astronomy/clock_text.h"
#include "astronomy/moon_day.h"
#include "astronomy/sun_day.h"
#include "calendar_ui/help_window.h"
#include "calendar_ui/info_panel.h"
#include "calendar_ui/moon_picture.h"
#include "calendar_ui/pictures.h"
#include "calendar_ui/platform/activation.h"
#include "calendar_ui/platform/busy_pointer.h"
#include "calendar_ui/platform/colors.h"
#include "calendar_ui/platform/fonts.h"
#include "calendar_ui/platform/message_boxes.h"
#include "calendar_ui/platform/twips.h"
#include "core/month_model.h"
#include "core/window_position.h"

namespace ui {
namespace {

// The client area (twips) and the window's height set at load, which
// includes the title bar and the menu bar of the classic layout.
constexpr int kClientWidthTwips = 7440;
constexpr int kClientHeightTwips = 5730;
constexpr int kStatusBarHeightTwips = 330;

constexpr int kFirstYear = 1900;
constexpr int kLastYear = 2500;
constexpr int kNoon = kHourBarNoon;
constexpr int kTimerIntervalMs = 10000;
constexpr int kHourLabel = 15;

// Day-cell column left edges and row top edges, twips.
constexpr int kCellColumns[7] = {30, 1035, 2040, 3045, 4050, 5050, 6060};
constexpr int kCellRows[6] = {2117, 2662, 3198, 3734, 4279, 4815};
constexpr int kCellWidth = 1000, kCellHeight = 536;

// The status bar's panels, twips wide: location, then each rating's picture
// and name from the best down.
constexpr int kPanelWidths[9] = {2000, 600, 600, 500, 825, 400, 600, 300, 600};

constexpr char kWeekdayHeading[] =
    "    Sun            Mon           Tue            Wed          Thu             Fri"
    "             Sat";
constexpr char kDueSouthNorth[] = " Moon is due South/North ";
constexpr char kResetHourBar[] = " Click to Reset Hour Bar ";

const QColor kFormGrey(192, 192, 192);

QRect Twips(int l, int t, int w, int h) {
    return TwipsRect(l, t, w, h);
}

void SetTextColor(QLabel* label, uint32_t bgr) {
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, BgrColor(bgr));
    label->setPalette(p);
}

void SetWhiteBackground(QLabel* label) {
    QPalette p = label->palette();
    p.setColor(QPalette::Window, Qt::white);
    label->setPalette(p);
    label->setAutoFillBackground(true);
}

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

}  // namespace

FrmCalendar::FrmCalendar(core::CalendarState& state, const Clock& clock, QWidget* parent)
    : QMainWindow(parent), state_(state), clock_(clock) {
    setWindowTitle(QStringLiteral("Tarnwick"));
    QPalette grey = palette();
    grey.setColor(QPalette::Window, kFormGrey);
    grey.setColor(QPalette::Button, kFormGrey);
    setPalette(grey);
    setFont(UiFont(FontFace::Sans, 8.25, true));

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

QLabel* FrmCalendar::AddLabel(int index, QWidget* parent, const QRect& pixels,
                              Qt::Alignment align) {
    auto* l = new QLabel(parent);
    l->setGeometry(pixels);
    l->setAlignment(align | Qt::AlignTop);
    l->setProperty("labelIndex", index);
    l->installEventFilter(this);
    labels_[static_cast<size_t>(index)] = l;
    return l;
}

void FrmCalendar::BuildControls() {
    auto* client = new QWidget(this);
    client->setFixedSize(TwipsToPixels(kClientWidthTwips), TwipsToPixels(kClientHeightTwips));
    setCentralWidget(client);
    // Moves over the background (and over what passes them on) reach the window.
    client->setMouseTracking(true);
    client->installEventFilter(this);
    client_ = client;
    const Qt::Alignment right = Qt::AlignRight, centre = Qt::AlignHCenter, left = Qt::AlignLeft;

    struct FrameSpec {
        const char* caption;
        int l, t, w, h;
    };
    const FrameSpec kFrames[5] = {
        {"Majors", 120, 0, 2160, 615},
        {"Minors", 120, 661, 2160, 615},
        {"Daylight Hours", 120, 1320, 1485, 540},
        {"Moon", 2340, 0, 2280, 674},
        {"Sun", 2340, 661, 2280, 674},
    };
    for (int i = 0; i < 5; ++i) {
        const FrameSpec& f = kFrames[i];
        frames_[i] = new QGroupBox(QString::fromLatin1(f.caption), client);
        frames_[i]->setGeometry(Twips(f.l, f.t, f.w, f.h));
    }

    // The info panel's labels inside their frames, twips from the frame's corner.
    struct LabelSpec {
        int index, frame, l, t, w, h;
        Qt::Alignment align;
        const char* caption;
        const char* tooltip;
    };
    const LabelSpec kFrameLabels[] = {
        {0, 0, 60, 285, 945, 225, right, "", nullptr},
        {26, 0, 990, 285, 150, 225, left, "/", kDueSouthNorth},
        {2, 0, 1150, 285, 855, 225, left, "", nullptr},
        {4, 1, 120, 300, 945, 225, right, "", nullptr},
        {6, 1, 1020, 300, 150, 225, left, "/", kDueSouthNorth},
        {5, 1, 1170, 300, 855, 225, left, "", nullptr},
        {7, 2, 150, 240, 1200, 225, centre, "", nullptr},
        {18, 3, 390, 180, 405, 225, centre, "Rise", nullptr},
        {19, 3, 180, 390, 825, 225, centre, "", nullptr},
        {21, 3, 1470, 180, 405, 225, centre, "Set", nullptr},
        {22, 3, 1230, 390, 825, 225, centre, "", nullptr},
        {13, 4, 420, 180, 405, 225, centre, "Rise", nullptr},
        {14, 4, 210, 390, 825, 225, centre, "", nullptr},
        {17, 4, 1470, 180, 405, 225, centre, "Set", nullptr},
        {16, 4, 1260, 390, 825, 225, centre, "", nullptr},
    };
    for (const LabelSpec& s : kFrameLabels) {
        QLabel* l = AddLabel(s.index, frames_[s.frame], Twips(s.l, s.t, s.w, s.h), s.align);
        l->setText(QString::fromLatin1(s.caption));
        if (s.tooltip) l->setToolTip(QString::fromLatin1(s.tooltip));
    }

    // The two legend pictures lie behind the hour bar: made first, so below it.
    pic30_ = new PictureBox(client, false);
    pic30_->Place(Twips(6780, 30, 630, 330));
    pic31_ = new PictureBox(client, false);
    pic31_->Place(Twips(6510, 780, 630, 360));

    picM_ = new PictureBox(client, true);
    picM_->Place(Twips(4800, 0, 1628, 1455));
    picM_->Surface().SetFont(font());
    toPict_ = new PictureBox(client, false);
    toPict_->Place(Twips(4800, 0, 1628, 1455));
    toPict_->Surface().SetFont(font());
    toPict_->hide();
    picM_->installEventFilter(this);
    toPict_->installEventFilter(this);
    connect(picM_, &PictureBox::clicked, this, &FrmCalendar::PicM_Click);
    connect(toPict_, &PictureBox::clicked, this, &FrmCalendar::PicM_Click);

    AddLabel(32, client, Twips(4860, 1500, 1515, 195), centre);

    // The hour bar: minutes of the day, 1439 at the top; its design value is 23.
    vsbHour_ = new ClassicScrollBar(1439, 0, client);
    vsbHour_->setGeometry(Twips(6850, 0, 225, 1590));
    vsbHour_->SetSmallChange(1);
    vsbHour_->SetLargeChange(50);
    vsbHour_->SetValue(23);
    connect(vsbHour_, &ClassicScrollBar::Change, this, &FrmCalendar::VsbHour_Change);
    connect(vsbHour_, &ClassicScrollBar::Scroll, this, &FrmCalendar::VsbHour_Scroll);

    QLabel* hour = AddLabel(15, client, Twips(6450, 1620, 915, 165), centre);
    hour->setToolTip(QString::fromLatin1(kResetHourBar));

    QLabel* month = AddLabel(11, client, Twips(1680, 1440, 795, 375), right);
    month->setFont(UiFont(FontFace::Sans, 13.5, true));
    QLabel* year = AddLabel(12, client, Twips(2580, 1500, 900, 375), left);
    year->setFont(UiFont(FontFace::Serif, 13.5, true));
    for (QLabel* l : {month, year}) {
        SetWhiteBackground(l);
        SetTextColor(l, kBgrRed);
    }
    QLabel* weekdays = AddLabel(1, client, Twips(30, 1840, 7050, 255), left);
    weekdays->setText(QString::fromLatin1(kWeekdayHeading));
    SetWhiteBackground(weekdays);

    const QFont cellFont = UiFont(FontFace::SansCondensed, 6.75, true);
    for (int i = 0; i < kDayCells; ++i) {
        auto* cell = new PictureBox(client, true);
        cell->Place(Twips(kCellColumns[i % 7], kCellRows[i / 7], kCellWidth, kCellHeight));
        cell->Surface().SetFont(cellFont);
        txtpic_[static_cast<size_t>(i)] = cell;
        connect(cell, &PictureBox::clicked, this, [this, i] { txtpic_Click(i); });
        connect(cell, &PictureBox::doubleClicked, this, [this, i] { txtpic_DblClick(i); });
        connect(cell, &PictureBox::pressed, this,
                [this, i](Qt::MouseButton button, QPoint) { txtpic_MouseDown(i, button); });
        connect(cell, &PictureBox::mouseMoved, this, [this, i](QPoint) { txtpic_MouseMove(i); });
    }

    // The year bar: 2500 at the top, 1900 at the bottom, 1900 at design time.
    vsbYear_ = new ClassicScrollBar(kLastYear, kFirstYear, client);
    vsbYear_->setGeometry(Twips(7080, 2100, 255, 2769));
    vsbYear_->SetSmallChange(1);
    vsbYear_->SetLargeChange(10);
    vsbYear_->SetValue(kFirstYear);
    connect(vsbYear_, &ClassicScrollBar::Change, this, &FrmCalendar::VsbYear_Change);
    connect(vsbYear_, &ClassicScrollBar::Scroll, this, &FrmCalendar::VsbYear_Scroll);

    const QRect buttonRect = Twips(5520, 4860, 435, 435);
    const QSize arrowSize(buttonRect.width() - 10, buttonRect.height() - 10);
    decMonth_ = new QPushButton(client);
    decMonth_->setGeometry(buttonRect);
    decMonth_->setIcon(QPixmap::fromImage(MonthArrowPicture(false, arrowSize.width())));
    decMonth_->setIconSize(arrowSize);
    cmdNow_ = new QPushButton(QStringLiteral("Now"), client);
    cmdNow_->setGeometry(Twips(5940, 4860, 435, 435));
    cmdNow_->setFont(UiFont(FontFace::SansCondensed, 6.75, false));
    incMonth_ = new QPushButton(client);
    incMonth_->setGeometry(Twips(6360, 4860, 435, 435));
    incMonth_->setIcon(QPixmap::fromImage(MonthArrowPicture(true, arrowSize.width())));
    incMonth_->setIconSize(arrowSize);
    connect(decMonth_, &QPushButton::clicked, this, &FrmCalendar::DecMonth_Click);
    connect(cmdNow_, &QPushButton::clicked, this, &FrmCalendar::CmdNOW_Click);
    connect(incMonth_, &QPushButton::clicked, this, &FrmCalendar::IncMonth_Click);

    AddLabel(3, client, Twips(2100, 4980, 3075, 195), left);

    statusBar_ = new PanelStatusBar(client);
    statusBar_->setGeometry(Twips(0, kClientHeightTwips - kStatusBarHeightTwips, kClientWidthTwips,
                                  kStatusBarHeightTwips));
    for (int w : kPanelWidths)
        statusBar_->AddPanel(TwipsToPixels(w));
    statusBar_->SetPanelPicture(2, ratingPictures_[4]);
    statusBar_->SetPanelText(3, QStringLiteral("Best"));
    statusBar_->SetPanelPicture(4, ratingPictures_[3]);
    statusBar_->SetPanelText(5, QStringLiteral("V.Good"));
    statusBar_->SetPanelPicture(6, ratingPictures_[2]);
    statusBar_->SetPanelText(7, QStringLiteral("Good"));
    statusBar_->SetPanelPicture(8, ratingPictures_[1]);
    statusBar_->SetPanelText(9, QStringLiteral("Fair"));
    statusBar_->SetTooltipSource([this](QPoint pos) {
        return Q(
            StatusBarTooltip(PixelsToTwips(pos.x()), state_.current.LocationText.toStdString()));
    });
}

void FrmCalendar::Show() {
    Form_Load();
    show();
    Form_Activate();
}

void FrmCalendar::Form_Load() {
    loading_ = true;
    // The engine's and the windows' constant tables are static data, ready
    // before anything runs.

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

    core::ApplyLocation(state_, this);
    SetPhaseLegend();

    // Today's month; the year bar's change runs the first month refresh, and
    // where the bar already stands at the year (1900, its value at design
    // time) the refresh runs all the same.
    const ShownMonth shown = MonthOfToday(Today());
    core::Selection& sel = state_.selection;
    sel.CalMonth = static_cast<int16_t>(shown.month);
    sel.CalYear = static_cast<int16_t>(shown.year);
    if (vsbYear_->Value() == sel.CalYear) {
        VsbYear_Change();
    } else {
        vsbYear_->SetValue(sel.CalYear);
    }

    const core::MonthModel& m = state_.month;
    sel.SelJD = m.MonthJD[static_cast<size_t>(sel.CalMonth)] + (sel.SelCell - m.FirstCell);
    vsbHour_->SetValue(kNoon);
    unsetCursor();
    // The clipboard is left alone: what the user copied elsewhere stays.
    timer1_->start();
}

void FrmCalendar::Form_Activate() {
    core::Selection& sel = state_.selection;
    const core::MonthModel& m = state_.month;
    sel.SelJD = m.MonthJD[static_cast<size_t>(sel.CalMonth)] + sel.SelCell - m.FirstCell;
    core::ApplyLocation(state_, this);
    vsbHour_->SetValue(kNoon);
    loading_ = false;
    astro::MoonDayFigures(state_.engine, state_.location, sel.HourBarUT, sel.SelJD);
    ++engineRuns_;
    DrawMoonPhase();
}

void FrmCalendar::ShowMonth() {
    if (state_.selection.SkipRefresh == 1) {
        state_.selection.SkipRefresh = 0;
        return;
    }
    core::Selection& sel = state_.selection;
    Label(12)->setText(QString::number(sel.CalYear));
    Label(11)->setText(core::MonthAbbrev(sel.CalMonth));
    core::PrevMonthDays(state_);
    PaintMonthGrid();

    const core::MonthModel& m = state_.month;
    state_.selection.CalDay = sel.SelCell - m.FirstCell + 1;
    sel.SelJD = m.MonthJD[static_cast<size_t>(sel.CalMonth)] + state_.selection.CalDay - 1;
    astro::SunDayFigures(state_.engine, state_.location, sel.SelJD);
    astro::MoonDayFigures(state_.engine, state_.location, sel.HourBarUT, sel.SelJD);
    ++engineRuns_;
    DoLabels();
    DrawMoonPhase();
    emit MonthShown();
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
    DrawCellFrame(box->Surface(), QColor(255, 0, 0));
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

void FrmCalendar::DoLabels() {
    const InfoPanelView v = InfoPanelFor(state_.engine, state_.location);
    auto apply = [](QLabel* l, const LabelView& lv) {
        l->setText(Q(lv.text));
        SetTextColor(l, lv.colorBgr);
    };
    Label(7)->setText(Q(v.dayLength.text));
    Label(14)->setText(Q(v.sunrise.text));
    Label(16)->setText(Q(v.sunset.text));
    apply(Label(32), v.moonLine);
    apply(Label(0), v.major1);
    apply(Label(2), v.major2);
    apply(Label(4), v.minor1);
    apply(Label(5), v.minor2);
    Label(18)->setText(Q(v.moonLeftCaption));
    Label(19)->setText(Q(v.moonLeftTime));
    Label(21)->setText(Q(v.moonRightCaption));
    Label(22)->setText(Q(v.moonRightTime));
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

void FrmCalendar::IncMonth_Click() {
    BusyPointer busy;
    core::Selection& sel = state_.selection;
    sel.CalMonth += 1;
    if (sel.CalMonth == 13) {
        state_.selection.SkipRefresh = 1;
        sel.CalMonth = 1;
        sel.CalYear += 1;
        if (sel.CalYear > kLastYear) sel.CalYear = kFirstYear;
    }
    vsbYear_->SetValue(sel.CalYear);
    vsbHour_->SetValue(kNoon);
    ShowMonth();
}

void FrmCalendar::DecMonth_Click() {
    BusyPointer busy;
    core::Selection& sel = state_.selection;
    sel.CalMonth -= 1;
    if (sel.CalMonth == 0) {
        state_.selection.SkipRefresh = 1;
        sel.CalMonth = 12;
        sel.CalYear -= 1;
        if (sel.CalYear < kFirstYear) sel.CalYear = kLastYear;
        vsbYear_->SetValue(sel.CalYear);
    }
    vsbHour_->SetValue(kNoon);
    ShowMonth();
}

void FrmCalendar::CmdNOW_Click() {
    BusyPointer busy;
    core::Selection& sel = state_.selection;
    const ShownMonth shown = MonthOfToday(Today());
    sel.CalMonth = static_cast<int16_t>(shown.month);
    sel.CalYear = static_cast<int16_t>(shown.year);
    vsbYear_->SetValue(sel.CalYear);
    vsbHour_->SetValue(kNoon);
    ShowMonth();
}

void FrmCalendar::VsbYear_Change() {
    state_.selection.CalYear = static_cast<int16_t>(vsbYear_->Value());
    BusyPointer busy;
    vsbHour_->SetValue(kNoon);
    ShowMonth();
}

void FrmCalendar::VsbYear_Scroll() {
    // Nothing is redrawn until the change at the end of the drag.
    state_.selection.CalYear = static_cast<int16_t>(vsbYear_->Value());
}

void FrmCalendar::VsbHour_Change() {
    const int minutes = vsbHour_->Value();
    astro::LocationState& loc = state_.location;
    core::Selection& sel = state_.selection;
    Label(kHourLabel)->setText(Q(astro::TimeText(loc, astro::kTimeOfDay, minutes / 60.0)));
    UpdateHourBarUT();
    if (quietHourBar_) return;
    const core::MonthModel& m = state_.month;
    sel.SelJD = CellJD(m.MonthJD[static_cast<size_t>(sel.CalMonth)], sel.SelCell, m.FirstCell);
    if (loading_) return;
    astro::MoonDayFigures(state_.engine, loc, sel.HourBarUT, sel.SelJD);
    astro::SunDayFigures(state_.engine, loc, sel.SelJD);
    ++engineRuns_;
    DoLabels();
    DrawMoonPhase();
}

void FrmCalendar::UpdateHourBarUT() {
    const astro::LocationState& loc = state_.location;
    if (const std::optional<double> ut =
            HourBarUT(vsbHour_->Value(), loc.DstChoice, loc.ZoneDays, loc.ZoneHours))
        state_.selection.HourBarUT = *ut;
}

void FrmCalendar::HourBarToNoonQuietly() {
    quietHourBar_ = true;
    vsbHour_->SetValue(kNoon);
    quietHourBar_ = false;
}

void FrmCalendar::VsbHour_Scroll() {
    Label(15)->setText(
        Q(astro::TimeText(state_.location, astro::kTimeOfDay, vsbHour_->Value() / 60.0)));
}

void FrmCalendar::PicM_Click() {
    if (state_.settings.ParallacticAngle) return;
    state_.settings.ParallacticAngle = true;
    DrawMoonPhase();
    state_.settings.ParallacticAngle = false;
}

void FrmCalendar::RecomputeDay() {
    core::Selection& sel = state_.selection;
    astro::SunDayFigures(state_.engine, state_.location, sel.SelJD);
    astro::MoonDayFigures(state_.engine, state_.location, sel.HourBarUT, sel.SelJD);
    ++engineRuns_;
    DoLabels();
    DrawMoonPhase();
}

void FrmCalendar::txtpic_Click(int cell) {
    core::Selection& sel = state_.selection;
    const core::MonthModel& m = state_.month;
    const int previous = sel.SelCell;
    sel.SelCell = static_cast<int16_t>(cell);
    sel.SelJD = CellJD(m.MonthJD[static_cast<size_t>(sel.CalMonth)], cell, m.FirstCell);
    PictureBox* old = Txtpic(previous);
    DrawCellFrame(old->Surface(), kFormGrey);
    old->Refresh();
    MarkDayCell(cell);
    if (companions_.DayDetailsShown && companions_.DayDetailsShown() && companions_.HideDayDetails)
        companions_.HideDayDetails();
    if (state_.settings.MouseClick) {
        // One computation of the clicked day at noon, not one more from the bar.
        HourBarToNoonQuietly();
        RecomputeDay();
    }
}

void FrmCalendar::txtpic_DblClick(int cell) {
    const core::MonthModel& m = state_.month;
    core::Selection& sel = state_.selection;
    sel.SelJD = CellJD(m.MonthJD[static_cast<size_t>(sel.CalMonth)], cell, m.FirstCell);
    if (companions_.DisplayDetails) companions_.DisplayDetails(cell);
}

void FrmCalendar::txtpic_MouseDown(int cell, Qt::MouseButton button) {
    const core::MonthModel& m = state_.month;
    core::Selection& sel = state_.selection;
    sel.SelJD = CellJD(m.MonthJD[static_cast<size_t>(sel.CalMonth)], cell, m.FirstCell);
    Timer1_Timer();
    if (button == Qt::RightButton && cell == sel.SelCell) {
        state_.selection.GraphDOY =
            CellDOY(m.MonthFirstDOY[static_cast<size_t>(sel.CalMonth)], cell, m.FirstCell);
        if (companions_.ShowDayGraph) companions_.ShowDayGraph();
    }
}

void FrmCalendar::txtpic_MouseMove(int cell) {
    if (companions_.DayDetailsShown && companions_.DayDetailsShown()) return;
    const core::MonthModel& m = state_.month;
    core::Selection& sel = state_.selection;
    const size_t month = static_cast<size_t>(sel.CalMonth);
    sel.SelJD = CellJD(m.MonthJD[month], cell, m.FirstCell);
    state_.selection.SelDOY = CellDOY(m.MonthFirstDOY[month], cell, m.FirstCell);
    state_.selection.CalDay = cell - m.FirstCell + 1;
    if (cell != state_.selection.LastHoverCell) {
        Label(3)->setText(Q(DayLineText(state_.selection.SelDOY, m.Year.YearLength)));
        state_.selection.LastHoverCell = cell;
    }
    const std::vector<astro::DayRecord>& days = m.Year.YearDays;
    if (state_.selection.SelDOY >= 0 && static_cast<size_t>(state_.selection.SelDOY) < days.size())
        Txtpic(cell)->setToolTip(Q(days[static_cast<size_t>(state_.selection.SelDOY)].Text));
    if (hover_.NewDate(sel.CalYear, sel.CalMonth, state_.selection.CalDay) &&
        !state_.settings.MouseClick) {
        // The hovered day's figures at noon: the bar goes to noon without
        // recomputing the selected day, which would take the hovered day's
        // place.
        HourBarToNoonQuietly();
        RecomputeDay();
    }
}

void FrmCalendar::Form_MouseMove() {
    Label(3)->clear();
    state_.selection.LastHoverCell = -1;
}

void FrmCalendar::Label_Click(int index) {
    if (index != kHourLabel) return;
    vsbHour_->SetValue(kNoon);
    vsbHour_->update();
}

void FrmCalendar::Timer1_Timer() {
    const core::Selection& sel = state_.selection;
    const std::optional<int> minute = ClockHourBarValue(clock_.Now(), sel.CalYear, sel.CalMonth,
                                                        sel.SelCell - state_.month.FirstCell + 1);
    if (minute) vsbHour_->SetValue(*minute);
}

void FrmCalendar::ShowLocation(const core::CalendarState& state) {
    // The daylight-saving checks; the hour label with the bar's time of day.
    vsbHour_->update();
    Label(kHourLabel)
        ->setText(Q(astro::TimeText(state.location, astro::kTimeOfDay, vsbHour_->Value() / 60.0)));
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

bool FrmCalendar::eventFilter(QObject* watched, QEvent* e) {
    switch (e->type()) {
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(e)->key() == Qt::Key_F1 &&
                (qobject_cast<QMenu*>(watched) || qobject_cast<QMenuBar*>(watched)))
                return MenuHelpKey(watched);
            break;
        case QEvent::MouseMove:
            if (watched == client_) {
                // The background, or a cell of another month, which takes no hover.
                const QPoint pos = static_cast<QMouseEvent*>(e)->position().toPoint();
                QWidget* under = client_->childAt(pos);
                const bool dayCell =
                    std::find(txtpic_.begin(), txtpic_.end(), under) != txtpic_.end();
                if (!under || (dayCell && !under->isEnabled())) Form_MouseMove();
            }
            break;
        case QEvent::MouseButtonRelease:
            if (const QVariant index = watched->property("labelIndex"); index.isValid()) {
                // A release goes to the widget the press went to: a click.
                auto* me = static_cast<QMouseEvent*>(e);
                auto* label = static_cast<QWidget*>(watched);
                if (me->button() == Qt::LeftButton &&
                    label->rect().contains(me->position().toPoint()))
                    Label_Click(index.toInt());
            }
            break;
        case QEvent::ToolTip:
            if (ShowComputedTooltip(watched, static_cast<QHelpEvent*>(e))) return true;
            break;
        default:
            break;
    }
    return QMainWindow::eventFilter(watched, e);
}

bool FrmCalendar::ShowComputedTooltip(QObject* watched, QHelpEvent* help) {
    QString text;
    if (watched == picM_ || watched == toPict_) {
        text = Q(MoonPictureTooltip(state_.settings.ParallacticAngle));
    } else if (const QVariant index = watched->property("labelIndex"); index.isValid()) {
        const int i = index.toInt();
        const bool computed = i == 0 || i == 2 || i == 4 || i == 5 || i == 7 || i == 14 ||
                              i == 16 || i == 19 || i == 22;
        if (!computed) return false;
        text = Q(InfoPanelTooltip(i, state_.engine, state_.location));
    } else {
        return false;
    }
    if (text.isEmpty()) {
        QToolTip::hideText();
    } else {
        QToolTip::showText(help->globalPos(), text, static_cast<QWidget*>(watched));
    }
    return true;
}

}  // namespace ui
