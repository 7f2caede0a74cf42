/*
 * Draws one day as a timeline with its legend, phase picture and event texts, and reads out the
 * Sun's and Moon's angles under the pointer. Open sets the caption, draws the day through
 * Form_Activate and then blocks in the modal loop until the dialog closes. DrawTimes takes the
 * day's record by GraphDOY and keeps the day's times in times_. PicTi_MouseMove combines those
 * times with the shared engine state and SelJD, so GraphDOY, SelJD and the engine's figures must
 * belong to the same day before Open is called.
 */
#include "calendar_ui/day_graph.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "calendar_ui/platform/activation.h"
#include "calendar_ui/platform/colors.h"
#include "calendar_ui/platform/fonts.h"
#include "calendar_ui/platform/picture_box.h"
#include "calendar_ui/platform/twips.h"

namespace ui {
namespace {

constexpr int kClientWidth = 8775, kClientHeight = 2565;  // twips
constexpr char kClickToClose[] = " Click To Close ";
// The blanks only separate the numbers; ScaleLabel splits the text at them and works out each
// place itself.
constexpr char kAzimuthScale[] =
    "0                      90                     180                   270               360";

// A colour left unset keeps what the label inherits. A background also needs autoFillBackground,
// since a QLabel does not paint its Window colour by itself.
void SetColors(QLabel* l, std::optional<uint32_t> textBgr, std::optional<uint32_t> backBgr) {
    QPalette p = l->palette();
    if (textBgr) p.setColor(QPalette::WindowText, BgrColor(*textBgr));
    if (backBgr) {
        p.setColor(QPalette::Window, BgrColor(*backBgr));
        l->setAutoFillBackground(true);
    }
    l->setPalette(p);
}

// A fixed caption wider than its box in this program's font widens the box
// away from its aligned edge, so none is cut.
void FitCaption(QLabel* l) {
    // Rounded up, with 2 pixels to spare. Text, font, geometry and alignment must be set before
    // the call, as all four are read here.
    const int need =
        static_cast<int>(std::ceil(QFontMetricsF(l->font()).horizontalAdvance(l->text()))) + 2;
    if (l->text().isEmpty() || need <= l->width()) return;
    QRect g = l->geometry();
    if (l->alignment() & Qt::AlignRight) {
        // QRect::right() is left + width - 1, hence the + 1. A box at 100 with width 50 has right
        // 149; if 60 pixels are needed, left becomes 90 and the right edge stays.
        g.setLeft(g.right() + 1 - need);
    } else {
        g.setWidth(need);
    }
    l->setGeometry(g);
}

// The azimuth scale: its numbers, 0 to 360 in degrees, each centred over its
// place on the azimuth strip below, whose drawing area lies 2 pixels inside
// the same left edge.
class ScaleLabel : public QLabel {
  public:
    using QLabel::QLabel;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setFont(font());
        p.setPen(palette().color(QPalette::WindowText));
        const QFontMetricsF fm(font());
        // Leaves out 2 pixels on either side, to match the strip's drawing area.
        const double span = width() - 4;
        for (const QString& number : text().split(' ', Qt::SkipEmptyParts)) {
            const double w = fm.horizontalAdvance(number);
            // In a label 204 pixels wide the span is 200, so 90 is centred at 2 + 50 = 52. The
            // clamp moves 0 and 360 inwards, as half of each would otherwise fall outside the
            // label.
            const double x =
                std::clamp(2 + number.toDouble() / 360 * span - w / 2, 0.0, width() - w);
            p.drawText(QPointF(x, fm.ascent()), number);
        }
    }
};

// The picture of one phase as the window shows it: 28 x 28 on grey.
QPixmap PhasePixmap(PhaseImage kind) {
    return QPixmap::fromImage(PhasePicture(kind));
}

}  // namespace

DayGraph::DayGraph(core::CalendarState& state, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      state_(state) {
    setWindowTitle(QStringLiteral("Daily Conditions"));
    setModal(true);
    setFixedSize(TwipsToPixels(kClientWidth), TwipsToPixels(kClientHeight));
    QPalette face = palette();
    face.setColor(QPalette::Window, BgrColor(kBgrLightGrey));
    setPalette(face);
    // The labels' face is a narrow serif; at their size the DejaVu serif
    // would not fit the fixed label boxes, so the window takes the size of
    // the timeline's text.
    setFont(UiFont(FontFace::Serif, 6.75, FontWeight::Regular));
    // The window's font must be set by now, because FitCaption measures the captions while they
    // are being built.
    BuildControls();
    // Each activation draws the day again from the current state, in addition to the direct call
    // in Open.
    new ActivationWatcher(this, [this] { Form_Activate(); });
}

DayGraph::~DayGraph() = default;

// Builds all the child widgets from tables in twips. The labels are stored under their GraphLabel
// value and the phase pictures under their PhaseImage value, and later code finds them by those.
void DayGraph::BuildControls() {
    const QColor pictureBack = BgrColor(kBgrTimelineBack);
    auto picture = [&](int l, int t, int w, int h) {
        auto* p = new PictureBox(this, true);
        p->Place(TwipsRect(l, t, w, h));
        p->Surface().SetBackColor(pictureBack);
        p->Surface().Cls();
        return p;
    };
    picTi_ = picture(120, 0, 7500, 1500);
    picTi_->Surface().SetFont(UiFont(FontFace::Serif, 6.75, FontWeight::Bold));
    picTi_->setToolTip(QStringLiteral(" "));
    picEL_ = picture(7680, 0, 735, 1500);
    picAZ_ = picture(5500, 2040, 3250, 450);
    // The picture reports pixels, while the readout works in twips like the rest of the layout.
    connect(picTi_, &PictureBox::mouseMoved, this, [this](QPoint pos) {
        PicTi_MouseMove(PixelsToTwips(pos.x()), PixelsToTwips(pos.y()));
    });

    static constexpr PhaseImage kPics[4] = {PhaseImage::NewMoon, PhaseImage::DarkLeftLitRight,
                                            PhaseImage::FullMoon, PhaseImage::LitLeftDarkRight};
    // The four pictures share one place and start hidden; DrawTimes shows the one that fits the
    // day, if it has a phase.
    for (size_t i = 0; i < 4; ++i) {
        auto* pic = new QLabel(this);
        pic->setGeometry(TwipsRect(120, 1950, 450, 450));
        pic->setPixmap(PhasePixmap(kPics[i]));
        pic->setAlignment(Qt::AlignCenter);
        pic->hide();
        phasePics_[static_cast<size_t>(kPics[i])] = pic;
    }

    closeCmd_ = new QPushButton(QStringLiteral("Close"), this);
    closeCmd_->setGeometry(TwipsRect(240, 1620, 795, 255));
    closeCmd_->setToolTip(QStringLiteral(" Return to Calendar "));
    connect(closeCmd_, &QPushButton::clicked, this, &DayGraph::CloseCmd_Click);

    // A null tooltip sets none, and an empty colour keeps the inherited one.
    struct LabelSpec {
        GraphLabel index;
        int l, t, w, h;
        Qt::Alignment align;
        const char* caption;
        const char* tooltip;
        std::optional<uint32_t> text, back;
    };
    const Qt::Alignment left = Qt::AlignLeft, right = Qt::AlignRight, centre = Qt::AlignHCenter;
    const LabelSpec kLabels[] = {
        {GraphLabel::PointerTime, 7680, 1560, 735, 195, centre, "", nullptr, {}, kBgrLightGrey},
        {GraphLabel::ElevationTop, 8460, 0, 195, 255, left, "90", nullptr, {}, {}},
        {GraphLabel::ElevationBottom, 8520, 1380, 135, 195, left, "0", nullptr, {}, {}},
        {GraphLabel::AzimuthScale, 5500, 1860, 3255, 195, left, kAzimuthScale, nullptr, {}, {}},
        {GraphLabel::SunAzimuth, 5040, 2040, 405, 195, right, "", " Sun Azimuth ", kBgrYellow, {}},
        {GraphLabel::MoonAzimuth, 5040, 2280, 405, 195, right, "", " Moon Azimuth ", kBgrWhite, {}},
        {GraphLabel::PhaseTime, 720, 2050, 900, 195, left, "", nullptr, {}, {}},
        {GraphLabel::Events, 1800, 2160, 3100, 195, left, "", nullptr, {}, {}},
        {GraphLabel::SunElevation,
         8450,
         360,
         405,
         195,
         left,
         "",
         " Sun Elevation ",
         kBgrYellow,
         {}},
        {GraphLabel::MoonElevation,
         8450,
         600,
         405,
         195,
         left,
         "",
         " Moon Elevation ",
         kBgrWhite,
         {}},
        {GraphLabel::MoonAgeCaption, 5340, 1620, 800, 195, right, "Moon's Age:", nullptr, {}, {}},
        {GraphLabel::MoonAge, 6240, 1620, 700, 195, left, "", nullptr, {}, {}},
    };
    for (const LabelSpec& s : kLabels) {
        // The scale needs its own class because a plain label would place the numbers by the width
        // of the blanks, which changes with the font.
        QLabel* l = s.index == GraphLabel::AzimuthScale ? new ScaleLabel(this) : new QLabel(this);
        l->setText(QString::fromLatin1(s.caption));
        l->setGeometry(TwipsRect(s.l, s.t, s.w, s.h));
        l->setAlignment(s.align | Qt::AlignTop);
        if (s.tooltip) l->setToolTip(QString::fromLatin1(s.tooltip));
        SetColors(l, s.text, s.back);
        // The scale is left out: its run of blanks could measure wider than the box, and a wider
        // label would no longer line up with the strip below. Labels that start empty keep their
        // table width.
        if (s.index != GraphLabel::AzimuthScale) FitCaption(l);
        // Without tracking, Qt reports moves only while a mouse button is held down, and
        // eventFilter would miss plain hovering.
        l->setMouseTracking(true);
        l->installEventFilter(this);
        labels_[static_cast<size_t>(s.index)] = l;
    }
    // One legend entry: a colour swatch of fixed size and its caption, each with its own place.
    struct LegendSpec {
        const char* caption;
        uint32_t swatchBgr;
        int swatchLeft, swatchTop, captionLeft, captionTop;
    };
    // The colours hold blue in the high byte and red in the low one, so 0x00FFFF is yellow and
    // 0xFF0000 is blue.
    const LegendSpec kLegend[] = {
        {"Sun", 0x00FFFF, 1440, 1600, 1800, 1560},
        {"Moon", 0xFFFFFF, 1440, 1800, 1800, 1760},
        {"Civil Twilight", 0xFFC0C0, 2250, 1600, 2600, 1560},
        {"Nautical Twilight", 0xFF8080, 2250, 1800, 2600, 1760},
        {"Astronomical Twilight", 0xFF0000, 2250, 2000, 2600, 1950},
        {"Major Times", 0x0000FF, 4000, 1600, 4350, 1560},
        {"Minor Times", 0x00FF00, 4000, 1800, 4350, 1760},
    };
    for (const LegendSpec& s : kLegend) {
        auto* swatch = new QLabel(this);
        swatch->setGeometry(TwipsRect(s.swatchLeft, s.swatchTop, 300, 105));
        SetColors(swatch, {}, s.swatchBgr);
        auto* caption = new QLabel(QString::fromLatin1(s.caption), this);
        // Starts 1 pixel wide so that FitCaption widens it to the exact length of its text.
        caption->setGeometry(TwipsToPixels(s.captionLeft), TwipsToPixels(s.captionTop), 1,
                             TwipsToPixels(195));
        FitCaption(caption);
    }
}

// The day is drawn before exec(), so the dialog appears already filled. exec() returns only once
// the dialog is closed.
void DayGraph::Open() {
    Form_Load();
    if (const QScreen* screen = QApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    Form_Activate();
    exec();
}

void DayGraph::Form_Load() {
    setWindowTitle(DayGraphCaption(state_.location, state_.selection.SelJD));
}

void DayGraph::Form_Activate() {
    DrawTimes(state_.selection.GraphDOY);
    const std::vector<astro::DayRecord>& days = state_.month.Year.YearDays;
    // A negative GraphDOY becomes a huge unsigned number and fails the range test below, which
    // leaves the Moon's age unchanged.
    const size_t doy = static_cast<size_t>(state_.selection.GraphDOY);
    if (doy < days.size()) Label(GraphLabel::MoonAge)->setText(MoonAgeText(days[doy].MoonAge));
}

// A day outside the year's records is drawn from a default record instead of reading past the end
// of the vector.
void DayGraph::DrawTimes(int dayOfYear) {
    const std::vector<astro::DayRecord>& days = state_.month.Year.YearDays;
    const astro::DayRecord day = dayOfYear >= 0 && static_cast<size_t>(dayOfYear) < days.size()
                                     ? days[static_cast<size_t>(dayOfYear)]
                                     : astro::DayRecord{};
    const astro::LocationState& loc = state_.location;
    // For other values of DstChoice times_ keeps what it held before, and the flag passed to
    // TimelineFor below is then false.
    if (loc.DstChoice == 0 || loc.DstChoice == 1) times_ = DayGraphTimesFrom(state_.engine);
    PaintTimeline(picTi_->Surface(), TimelineFor(times_, day.GraphicType, loc.DstChoice < 2, loc));
    picTi_->Refresh();
    // The elevation picture shows a pointer reading, so it is emptied here and painted again at
    // the next move over the timeline.
    picEL_->Surface().Cls();
    picEL_->Refresh();

    const DayGraphLabels l = DayGraphLabelsFor(day, loc.SouthernHemisphere, loc);
    // Phase and phase time are optional: a day without them leaves the picture and the label
    // untouched. The events text is always replaced, even by an empty one.
    if (l.phase) PhasePic(*l.phase)->show();
    if (l.phaseTime) Label(GraphLabel::PhaseTime)->setText(*l.phaseTime);
    Label(GraphLabel::Events)->setText(l.apsisAndDeclination);
}

// Relies on times_ from the last DrawTimes, so the day must have been drawn before the pointer is
// read.
void DayGraph::PicTi_MouseMove(double xTwips, double yTwips) {
    const PointerReadout r =
        ReadPointer(state_.engine, state_.location, times_, state_.selection.SelJD, xTwips, yTwips);
    if (r.inRange) {
        Label(GraphLabel::PointerTime)->setText(r.time);
        Label(GraphLabel::SunElevation)->setText(r.sunElevation);
        Label(GraphLabel::MoonElevation)->setText(r.moonElevation);
        Label(GraphLabel::SunAzimuth)->setText(r.sunAzimuth);
        Label(GraphLabel::MoonAzimuth)->setText(r.moonAzimuth);
        PaintElevation(picEL_->Surface(), r);
        PaintAzimuth(picAZ_->Surface(), r);
        picEL_->Refresh();
        picAZ_->Refresh();
    } else {
        // Outside the time range only the time is cleared; the angles and both pictures keep the
        // last reading.
        Label(GraphLabel::PointerTime)->clear();
    }
    // Moves are frequent, so the tooltip is touched only when its text changes. Setting it does
    // not alter a tip already on screen, which is why that one is hidden or shown anew below.
    if (picTi_->toolTip() != r.tooltip) {
        picTi_->setToolTip(r.tooltip);
        // A tooltip already shown follows the pointer into the next band.
        if (QToolTip::isVisible()) {
            if (r.tooltip.isEmpty()) {
                QToolTip::hideText();
            } else {
                QToolTip::showText(QCursor::pos(), r.tooltip, picTi_);
            }
        }
    }
}

void DayGraph::Label_MouseMove(GraphLabel label) {
    Label(label)->setToolTip(QString::fromLatin1(kClickToClose));
}

void DayGraph::CloseCmd_Click() {
    close();
}

// Turns a move over one of the labels into Label_MouseMove, with the array index as its
// GraphLabel. The event is then passed on, so the label still handles it itself.
bool DayGraph::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        for (size_t i = 0; i < labels_.size(); ++i)
            if (watched == labels_[i]) Label_MouseMove(static_cast<GraphLabel>(i));
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace ui
