// The main window's controls: the five frames of the info panel with their
// labels, the moon picture, the hour and year bars, the month and year
// labels, the 37 day cells, the month buttons and the status bar, placed at
// their fixed positions in twips.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "calendar_ui/info_panel.h"
#include "calendar_ui/main_window.h"
#include "calendar_ui/main_window_layout.h"
#include "calendar_ui/pictures.h"
#include "calendar_ui/platform/colors.h"
#include "calendar_ui/platform/fonts.h"
#include "calendar_ui/platform/twips.h"
#include "core/month_navigation.h"

namespace ui {
namespace {

using namespace mainwindow;

// Day-cell column left edges and row top edges, twips.
constexpr int kCellColumns[7] = {30, 1035, 2040, 3045, 4050, 5050, 6060};
// Left and top edges combine by cell number i: column i % 7, row i / 7. The steps between rows are
// uneven (545, 536, 536, 545, 536), so a cell's place has to be read from the tables and not
// computed from a pitch. The sixth row holds only cells 35 and 36.
constexpr int kCellRows[6] = {2117, 2662, 3198, 3734, 4279, 4815};
// Columns lie 1000 to 1010 twips apart and rows 536 or 545, so cells of this size touch or leave a
// narrow gap but don't overlap. A wider or taller cell would cover its neighbour.
constexpr int kCellWidth = 1000, kCellHeight = 536;

// The status bar's panels, twips wide: location, then each rating's picture
// and name from the best down.
constexpr int kPanelWidths[9] = {2000, 600, 600, 500, 825, 400, 600, 300, 600};

// One string heads all seven columns, and only its runs of blanks put each name over its column. A
// change of the heading's font or of kCellColumns shifts the names, and the blanks must then be
// counted anew.
constexpr char kWeekdayHeading[] =
    "    Sun            Mon           Tue            Wed          Thu             Fri"
    "             Sat";
constexpr char kDueSouthNorth[] = " Moon is due South/North ";
constexpr char kResetHourBar[] = " Click to Reset Hour Bar ";

// A frame's border runs through the middle of its caption, so the labels
// placed below the caption stay clear of it.
constexpr char kFrameStyle[] =
    "QGroupBox { border: 1px solid #808080; margin-top: 7px; }"
    "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left;"
    " left: 3px; top: 0px; padding: 0px 1px; }";

QRect Twips(int l, int t, int w, int h) {
    return TwipsRect(l, t, w, h);
}

// A QLabel doesn't fill its own background by default, so the white palette colour shows only
// together with autoFillBackground.
void SetWhiteBackground(QLabel* label) {
    QPalette p = label->palette();
    p.setColor(QPalette::Window, Qt::white);
    label->setPalette(p);
    label->setAutoFillBackground(true);
}

}  // namespace

// Makes a label with the window's current font and files it in labels_ under its MainLabel, where
// Label() finds it. The pixels are relative to the parent, which also owns the label. A caller
// that wants another font sets it afterwards, as the month and year labels do.
QLabel* FrmCalendar::AddLabel(MainLabel index, QWidget* parent, const QRect& pixels,
                              Qt::Alignment align) {
    auto* l = new QLabel(parent);
    l->setFont(font());
    l->setGeometry(pixels);
    // Callers choose only the horizontal alignment; without AlignTop the text would be centred
    // vertically, QLabel's default.
    l->setAlignment(align | Qt::AlignTop);
    // The index travels with the widget, so code that holds just the object can tell which
    // MainLabel it is.
    l->setProperty("labelIndex", static_cast<int>(index));
    l->installEventFilter(this);
    labels_[static_cast<size_t>(index)] = l;
    return l;
}

// Needs the window's font and ratingPictures_ set beforehand, since the labels copy the one and
// the status bar shows the other. The controls belong to their Qt parents; the members are plain
// pointers to them. Among overlapping siblings the one made later lies on top, so the order of
// creation matters.
void FrmCalendar::BuildControls() {
    auto* client = new QWidget(this);
    // The same twips that Form_Load gives the window, which adds the menu bar's height to them.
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
    // Positions are in twips of the client area. The order must be that of MainFrame's values,
    // because the labels below look up their parent in frames_ by that value.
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
        frames_[i]->setStyleSheet(QString::fromLatin1(kFrameStyle));
        frames_[i]->setFont(font());
    }

    // The info panel's labels inside their frames, twips from the frame's corner.
    struct LabelSpec {
        MainLabel index;
        MainFrame frame;
        int l, t, w, h;
        Qt::Alignment align;
        const char* caption;
        const char* tooltip;
    };
    // The times on either side of a slash are aligned towards it: Major1 ends at 60 + 945 = 1005
    // with its text to the right, Major2 starts at 1150 with its text to the left. An empty
    // caption is a label whose text is set later.
    const LabelSpec kFrameLabels[] = {
        {MainLabel::Major1, MainFrame::Majors, 60, 285, 945, 225, right, "", nullptr},
        {MainLabel::MajorsSlash, MainFrame::Majors, 990, 285, 150, 225, centre, "/",
         kDueSouthNorth},
        {MainLabel::Major2, MainFrame::Majors, 1150, 285, 855, 225, left, "", nullptr},
        {MainLabel::Minor1, MainFrame::Minors, 120, 300, 945, 225, right, "", nullptr},
        {MainLabel::MinorsSlash, MainFrame::Minors, 1065, 300, 105, 225, centre, "/",
         kDueSouthNorth},
        {MainLabel::Minor2, MainFrame::Minors, 1170, 300, 855, 225, left, "", nullptr},
        {MainLabel::DayLength, MainFrame::DaylightHours, 150, 240, 1200, 225, centre, "", nullptr},
        {MainLabel::MoonLeftCaption, MainFrame::Moon, 390, 180, 405, 225, centre, "Rise", nullptr},
        {MainLabel::MoonLeftTime, MainFrame::Moon, 180, 390, 825, 225, centre, "", nullptr},
        {MainLabel::MoonRightCaption, MainFrame::Moon, 1470, 180, 405, 225, centre, "Set", nullptr},
        {MainLabel::MoonRightTime, MainFrame::Moon, 1230, 390, 825, 225, centre, "", nullptr},
        {MainLabel::SunRiseCaption, MainFrame::Sun, 420, 180, 405, 225, centre, "Rise", nullptr},
        {MainLabel::Sunrise, MainFrame::Sun, 210, 390, 825, 225, centre, "", nullptr},
        {MainLabel::SunSetCaption, MainFrame::Sun, 1470, 180, 405, 225, centre, "Set", nullptr},
        {MainLabel::Sunset, MainFrame::Sun, 1260, 390, 825, 225, centre, "", nullptr},
    };
    for (const LabelSpec& s : kFrameLabels) {
        QLabel* l = AddLabel(s.index, frames_[static_cast<size_t>(s.frame)],
                             Twips(s.l, s.t, s.w, s.h), s.align);
        l->setText(QString::fromLatin1(s.caption));
        // A null tooltip leaves the label without a fixed one.
        if (s.tooltip) l->setToolTip(QString::fromLatin1(s.tooltip));
    }

    // The two legend pictures lie behind the hour bar: made first, so below it.
    pic30_ = new PictureBox(client, false);
    // Spans 6780 to 7410 across, while the hour bar covers 6850 to 7075, so the picture shows on
    // both sides of the bar.
    pic30_->Place(Twips(6780, 30, 630, 330));
    pic31_ = new PictureBox(client, false);
    pic31_->Place(Twips(6510, 780, 630, 360));

    picM_ = new PictureBox(client, true);
    picM_->Place(Twips(4800, 0, 1628, 1455));
    picM_->Surface().SetFont(font());
    // Takes exactly the place of picM_ and starts hidden. Being made later, it covers picM_
    // whenever it is shown; a click on either runs PicM_Click.
    toPict_ = new PictureBox(client, false);
    toPict_->Place(Twips(4800, 0, 1628, 1455));
    toPict_->Surface().SetFont(font());
    toPict_->hide();
    picM_->installEventFilter(this);
    toPict_->installEventFilter(this);
    connect(picM_, &PictureBox::clicked, this, &FrmCalendar::PicM_Click);
    connect(toPict_, &PictureBox::clicked, this, &FrmCalendar::PicM_Click);

    AddLabel(MainLabel::MoonLine, client, Twips(4860, 1500, 1515, 195), centre);

    // The hour bar: minutes of the day, 1439 at the top; 23 until the load
    // sets it to noon, so that setting noon runs its change.
    vsbHour_ = new ClassicScrollBar(1439, 0, client);
    vsbHour_->setGeometry(Twips(6850, 0, 225, 1590));
    vsbHour_->SetSmallChange(1);
    vsbHour_->SetLargeChange(50);
    vsbHour_->SetValue(23);
    // Connected only after the starting value is set; the other way round, the change would run
    // the handler while the year bar, the day cells and the status bar are still null.
    connect(vsbHour_, &ClassicScrollBar::Change, this, &FrmCalendar::VsbHour_Change);
    connect(vsbHour_, &ClassicScrollBar::Scroll, this, &FrmCalendar::VsbHour_Scroll);

    QLabel* hour = AddLabel(MainLabel::HourBar, client, Twips(6450, 1620, 915, 165), centre);
    hour->setToolTip(QString::fromLatin1(kResetHourBar));

    // The month is aligned right and ends at 1680 + 795 = 2475, the year is aligned left from
    // 2580, so the gap between them stays the same however long the month's name is.
    QLabel* month = AddLabel(MainLabel::Month, client, Twips(1680, 1440, 795, 375), right);
    month->setFont(UiFont(FontFace::Sans, 13.5, FontWeight::Bold));
    QLabel* year = AddLabel(MainLabel::Year, client, Twips(2580, 1500, 900, 375), left);
    year->setFont(UiFont(FontFace::Serif, 13.5, FontWeight::Bold));
    for (QLabel* l : {month, year}) {
        SetWhiteBackground(l);
        SetTextColor(l, kBgrRed);
    }
    QLabel* weekdays =
        AddLabel(MainLabel::WeekdayHeading, client, Twips(30, 1840, 7050, 255), left);
    weekdays->setText(QString::fromLatin1(kWeekdayHeading));
    SetWhiteBackground(weekdays);

    const QFont cellFont = UiFont(FontFace::SansCondensed, 6.75, FontWeight::Bold);
    // 37 cells are enough for the longest case: a month of 31 days that starts in the last column
    // has six cells before it, and 6 + 31 = 37.
    for (int i = 0; i < kDayCells; ++i) {
        auto* cell = new PictureBox(client, true);
        // Cell 36, for example, is column 36 % 7 = 1 and row 36 / 7 = 5, so its corner is at 1035,
        // 4815.
        cell->Place(Twips(kCellColumns[i % 7], kCellRows[i / 7], kCellWidth, kCellHeight));
        cell->Surface().SetFont(cellFont);
        txtpic_[static_cast<size_t>(i)] = cell;
        // The index is captured by value, so each cell goes on reporting its own number after the
        // loop has ended.
        connect(cell, &PictureBox::clicked, this, [this, i] { txtpic_Click(i); });
        connect(cell, &PictureBox::doubleClicked, this, [this, i] { txtpic_DblClick(i); });
        connect(cell, &PictureBox::pressed, this,
                [this, i](Qt::MouseButton button, QPoint) { txtpic_MouseDown(i, button); });
        connect(cell, &PictureBox::mouseMoved, this, [this, i](QPoint) { txtpic_MouseMove(i); });
    }

    // The year bar: 2500 at the top, 1900 at the bottom; 1900 until the load
    // sets the current year, so that its change runs the first refresh.
    vsbYear_ = new ClassicScrollBar(core::kLastYear, core::kFirstYear, client);
    vsbYear_->setGeometry(Twips(7080, 2100, 255, 2769));
    vsbYear_->SetSmallChange(1);
    vsbYear_->SetLargeChange(10);
    vsbYear_->SetValue(core::kFirstYear);
    // As with the hour bar, connected after the value is set, so no month refresh runs during
    // construction. Form_Load starts the first one, by calling the handler itself if the bar
    // already stands at the right year.
    connect(vsbYear_, &ClassicScrollBar::Change, this, &FrmCalendar::VsbYear_Change);
    connect(vsbYear_, &ClassicScrollBar::Scroll, this, &FrmCalendar::VsbYear_Scroll);

    const QRect buttonRect = Twips(5520, 4860, 435, 435);
    // Leaves 5 pixels of button on each side of the arrow. The size is taken from the left button
    // and serves both, which have the same width and height in twips.
    const QSize arrowSize(buttonRect.width() - 10, buttonRect.height() - 10);
    decMonth_ = new QPushButton(client);
    decMonth_->setGeometry(buttonRect);
    decMonth_->setIcon(QPixmap::fromImage(MonthArrowPicture(false, arrowSize.width())));
    decMonth_->setIconSize(arrowSize);
    cmdNow_ = new QPushButton(QStringLiteral("Now"), client);
    cmdNow_->setGeometry(Twips(5940, 4860, 435, 435));
    cmdNow_->setFont(UiFont(FontFace::SansCondensed, 6.75, FontWeight::Regular));
    incMonth_ = new QPushButton(client);
    incMonth_->setGeometry(Twips(6360, 4860, 435, 435));
    incMonth_->setIcon(QPixmap::fromImage(MonthArrowPicture(true, arrowSize.width())));
    incMonth_->setIconSize(arrowSize);
    connect(decMonth_, &QPushButton::clicked, this, &FrmCalendar::DecMonth_Click);
    connect(cmdNow_, &QPushButton::clicked, this, &FrmCalendar::CmdNOW_Click);
    connect(incMonth_, &QPushButton::clicked, this, &FrmCalendar::IncMonth_Click);

    // Shares the height of the sixth cell row: it starts at 2100, right of cell 36, which ends at
    // 1035 + 1000 = 2035, and ends at 5175, before the buttons at 5520.
    AddLabel(MainLabel::DayLine, client, Twips(2100, 4980, 3075, 195), left);

    statusBar_ = new PanelStatusBar(client);
    // Sits at the bottom inside the client area, so its height is part of kClientHeightTwips and
    // not added to the window.
    statusBar_->setGeometry(Twips(0, kClientHeightTwips - kStatusBarHeightTwips, kClientWidthTwips,
                                  kStatusBarHeightTwips));
    // The panels must exist before their pictures and texts are set.
    for (int w : kPanelWidths)
        statusBar_->AddPanel(TwipsToPixels(w));
    // Panels count from 1, so panel n has the width kPanelWidths[n - 1]: "V.Good" in panel 5 gets
    // 825. Panel 1 stays empty here; ShowLocation writes the location's name into it.
    statusBar_->SetPanelPicture(2, ratingPictures_[4]);
    statusBar_->SetPanelText(3, QStringLiteral("Best"));
    statusBar_->SetPanelPicture(4, ratingPictures_[3]);
    statusBar_->SetPanelText(5, QStringLiteral("V.Good"));
    statusBar_->SetPanelPicture(6, ratingPictures_[2]);
    statusBar_->SetPanelText(7, QStringLiteral("Good"));
    statusBar_->SetPanelPicture(8, ratingPictures_[1]);
    statusBar_->SetPanelText(9, QStringLiteral("Fair"));
    // Runs when a tooltip is asked for, so it reads the location text in force at that moment. The
    // position is turned back into twips, the unit of the panel widths.
    statusBar_->SetTooltipSource([this](QPoint pos) {
        return Q(
            StatusBarTooltip(PixelsToTwips(pos.x()), state_.current.LocationText.toStdString()));
    });
}

}  // namespace ui
