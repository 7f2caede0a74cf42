/*
 * Builds a fixed-size window whose height follows its wrapped credits text, and hands two
 * addresses to the system shell when they are clicked. The constructor measures the credits first,
 * then places the links and the button by offsets from the credits' lower edge. The link labels
 * are plain labels, so their clicks come through eventFilter, which calls the click methods. Those
 * methods open the text the label shows, so the label is the only place the address is kept.
 */
#include "calendar_ui/about_box.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>

#include "calendar_ui/platform/colors.h"
#include "calendar_ui/platform/fonts.h"
#include "calendar_ui/platform/twips.h"
#include "core/city_database.h"

#ifndef TARNWICK_VERSION
#define TARNWICK_VERSION "0"
#endif

namespace ui {
namespace {

// The box's rows are laid out for 3660 twips, room for a few lines of
// credits; the credits carry the city data's licence text, so the box is
// wider and the credits as tall as their text. The links and the OK button
// keep their places to one another, centred under the credits.
constexpr int kRowsWidthTwips = 3660;
constexpr int kClientWidthTwips = 6000;
// Centres rows laid out for 3660 twips in a box of 6000: (6000 - 3660) / 2 = 1170, so the OK
// button's left edge of 1620 lands at 2790.
constexpr int kShiftTwips = (kClientWidthTwips - kRowsWidthTwips) / 2;
constexpr int kCreditsLeftTwips = 240, kCreditsTopTwips = 60;
// Below the credits, twips from the web link's top: the box's rows.
constexpr int kGapTwips = 120;
constexpr int kMailCaptionTop = 265, kMailLinkTop = 240, kOkTop = 540, kBottom = 915;

// The bytes run blue, green, red: FF blue with 80 green and 80 red gives a light blue.
constexpr uint32_t kLinkBlue = 0xFF8080;  // &HBBGGRR

}  // namespace

AboutLinks ReadAboutLinks(core::SettingsStore& store) {
    return {store.Read(kAboutWebKey, kDefaultWebAddress),
            store.Read(kAboutMailKey, kDefaultMailAddress)};
}

QString AboutCredits(const QString& version) {
    return QStringLiteral("Tarnwick\nVersion ") + version +
           QStringLiteral(
               "\nA calendar for anglers: the Sun, the Moon, the solunar periods and a fishing "
               "log.\n\n") +
           core::CityDataCredits();
}

// The font is set before any child is made, because the labels inherit it and the credits' height
// is measured with it.
FrmAbout::FrmAbout(ShellSeam& shell, const AboutLinks& links) : QWidget(nullptr), shell_(shell) {
    setWindowTitle(QStringLiteral("About Tarnwick"));
    setFont(UiFont(FontFace::Sans, 8.25, FontWeight::Regular));
    QPalette grey = palette();
    grey.setColor(QPalette::Window, BgrColor(kBgrLightGrey));
    grey.setColor(QPalette::Button, BgrColor(kBgrLightGrey));
    setPalette(grey);
    setAutoFillBackground(true);

    label1_ = new QLabel(AboutCredits(QStringLiteral(TARNWICK_VERSION)), this);
    label1_->setWordWrap(true);
    label1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const int creditsWidth = kClientWidthTwips - 2 * kCreditsLeftTwips;
    // heightForWidth works in pixels and needs word wrap already on, so the width of 5520 twips
    // goes out as pixels and the height comes back as twips.
    const int creditsHeight = PixelsToTwips(label1_->heightForWidth(TwipsToPixels(creditsWidth)));
    label1_->setGeometry(
        TwipsRect(kCreditsLeftTwips, kCreditsTopTwips, creditsWidth, creditsHeight));

    // With credits 3000 twips tall this is 60 + 3000 + 120 = 3180, which puts OK at 3720 and the
    // window's height at 4095.
    const int webTop = kCreditsTopTwips + creditsHeight + kGapTwips;
    const QFont linkFont = UiFont(FontFace::Sans, 9.75, FontWeight::Regular);
    auto link = [&](const QString& text, int left, int top, int width, int height) {
        auto* l = new QLabel(text, this);
        l->setFont(linkFont);
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        SetTextColor(l, kLinkBlue);
        l->setCursor(Qt::PointingHandCursor);
        l->setGeometry(TwipsRect(left + kShiftTwips, top, width, height));
        l->installEventFilter(this);
        return l;
    };
    label2_ = link(links.web, 780, webTop, 2415, 195);
    label3_ = link(links.mail, 480, webTop + kMailLinkTop, 3015, 255);
    label4_ = new QLabel(QStringLiteral("Email"), this);
    label4_->setGeometry(TwipsRect(kShiftTwips, webTop + kMailCaptionTop, 435, 195));

    cmdAbout_ = new QPushButton(QStringLiteral("OK"), this);
    cmdAbout_->setGeometry(TwipsRect(1620 + kShiftTwips, webTop + kOkTop, 465, 255));
    connect(cmdAbout_, &QPushButton::clicked, this, &FrmAbout::CmdAbout_Click);

    setFixedSize(TwipsToPixels(kClientWidthTwips), TwipsToPixels(webTop + kBottom));
}

void FrmAbout::Form_Load() {
    // Without a primary screen the window stays where the system puts it.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->geometry().center());
        move(frame.topLeft());
    }
}

void FrmAbout::Label2_Click() {
    shell_.ShellOpen(QStringLiteral("open"), label2_->text());
}

void FrmAbout::Label3_Click() {
    shell_.ShellOpen(QStringLiteral("open"), QStringLiteral("Mailto:") + label3_->text());
}

void FrmAbout::CmdAbout_Click() {
    // Hides the window without destroying it here.
    hide();
}

bool FrmAbout::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::MouseButtonRelease) {
        auto* me = static_cast<QMouseEvent*>(e);
        auto* label = static_cast<QWidget*>(watched);
        // A press that is dragged off the link before release does nothing, as the release point
        // then lies outside the label.
        if (me->button() == Qt::LeftButton && label->rect().contains(me->position().toPoint())) {
            if (watched == label2_) Label2_Click();
            if (watched == label3_) Label3_Click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, e);
}

}  // namespace ui
