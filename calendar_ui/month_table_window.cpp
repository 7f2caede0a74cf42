/*
 * Shows the month table in a fixed-size window and offers it for copying and printing. The
 * constructor builds the widgets and picks fonts by measuring sample texts, before there is a
 * table. Form_Activate then fills the text box row by row and keeps the complete text in table_,
 * which the clipboard and print commands use. Every close passes through closeEvent to
 * Form_Unload, which hands control back to the main window.
 */
#include "calendar_ui/month_table_window.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include "calendar_ui/month_table.h"
#include "calendar_ui/platform/activation.h"
#include "calendar_ui/platform/busy_pointer.h"
#include "calendar_ui/platform/colors.h"
#include "calendar_ui/platform/fonts.h"
#include "calendar_ui/platform/twips.h"
#include "calendar_ui/platform/window_placement.h"
#include "calendar_ui/printout.h"
#include "core/month_model.h"

namespace ui {
namespace {

constexpr int kClientWidthTwips = 6555;
constexpr int kClientHeightTwips = 4695;

// The widest rows a table can hold: times with the wide "A", and with the
// wider placeholders where a day can have them.
const QStringList kWidestRows = {
    QStringLiteral("28  00:00 A 00:00 A 00:00 A 00:00 A 00:00 A 00:00 A 00:00 A 00:00 A "),
    QStringLiteral("28  00:00 A 00:00 A 00:00 A 00:00 A  XX:XX   00:00 A  XX:XX    XX:XX   "),
};

// The table's serif face at its size, else the condensed face, else the
// condensed face smaller, down to what can still be read, so that a row
// stays on one line of the box.
QFont TableFont(double width) {
    // Order is preference: a later font is meant only for when the earlier ones are too wide.
    std::vector<QFont> fonts{UiFont(FontFace::Serif, 9.75, FontWeight::Bold),
                             UiFont(FontFace::SerifCondensed, 9.75, FontWeight::Bold)};
    // Adds one font per pixel size down to 9; a 13-pixel face would add 12, 11, 10 and 9. This
    // needs UiFont to size its fonts in pixels, since pixelSize() is -1 for a font sized in points
    // and the loop would then add nothing.
    for (int pixels = fonts.back().pixelSize() - 1; pixels >= 9; --pixels) {
        QFont f = UiFont(FontFace::SerifCondensed, 9.75, FontWeight::Bold);
        f.setPixelSize(pixels);
        fonts.push_back(f);
    }
    return FirstFittingFont(fonts, kWidestRows, width);
}

void SetRed(QLabel* label) {
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, BgrColor(kBgrRed));
    label->setPalette(p);
}

}  // namespace

// The state and the link are kept as references and must outlive the window. There is no Qt
// parent, so whoever creates the window also has to delete it.
FrmList::FrmList(core::CalendarState& state, MainWindowLink& link)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      state_(state),
      link_(link) {
    setFixedSize(TwipsToPixels(kClientWidthTwips), TwipsToPixels(kClientHeightTwips));
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    grey.setColor(QPalette::Button, QColor(192, 192, 192));
    setPalette(grey);
    const QFont bold = UiFont(FontFace::Sans, 8.25, FontWeight::Bold);
    setFont(bold);

    struct LabelSpec {
        int l, t, w, h;
        double points;
        bool red;
        Qt::Alignment align;
    };
    // The order fixes the label indexes used in Form_Activate: 0 month, 1 year, 2 and 3 the two
    // heading lines.
    const LabelSpec kLabels[4] = {
        {450, 210, 700, 285, 12, true, Qt::AlignHCenter},
        {1300, 210, 700, 285, 12, true, Qt::AlignLeft},
        {150, 690, 6105, 285, 8.25, false, Qt::AlignLeft},
        {150, 1050, 6105, 315, 8.25, false, Qt::AlignLeft},
    };
    for (size_t i = 0; i < labels_.size(); ++i) {
        const LabelSpec& s = kLabels[i];
        auto* l = new QLabel(this);
        l->setGeometry(TwipsRect(s.l, s.t, s.w, s.h));
        l->setAlignment(s.align | Qt::AlignTop);
        l->setFont(UiFont(FontFace::Sans, s.points, FontWeight::Bold));
        if (s.red) SetRed(l);
        labels_[i] = l;
    }
    // A heading fits its label in the condensed face where the plain one is
    // too wide.
    for (int i : {2, 3}) {
        // Labels 2 and 3 show headings 0 and 1, hence i - 2. Form_Activate must set these same
        // texts, or the measured font no longer matches them.
        QLabel* l = labels_[static_cast<size_t>(i)];
        l->setFont(FirstFittingFont(
            {UiFont(FontFace::Sans, 8.25, FontWeight::Bold),
             UiFont(FontFace::SansCondensed, 8.25, FontWeight::Bold)},
            {QString::fromLatin1(kTableHeaders[static_cast<size_t>(i - 2)])}, l->width()));
    }

    text1_ = new QPlainTextEdit(this);
    text1_->setGeometry(TwipsRect(0, 1365, 6510, 3255));
    text1_->setReadOnly(true);
    text1_->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The bar is always shown so that its width can be taken off below, whatever the number of
    // rows.
    text1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The width left for text is the box less its frame and document margin on both sides and the
    // scroll bar. Without these deductions a font could pass the test and still have its row ends
    // cut off.
    const double room = text1_->width() - 2 * text1_->frameWidth() -
                        text1_->verticalScrollBar()->sizeHint().width() -
                        2 * text1_->document()->documentMargin();
    text1_->setFont(TableFont(room));

    frame1_ = new QGroupBox(this);
    frame1_->setGeometry(TwipsRect(2580, 0, 3000, 705));
    struct ButtonSpec {
        QPushButton** button;
        const char* caption;
        const char* tip;
        int l;
        int w;
    };
    // Each entry holds the address of a member pointer, which the loop fills in. The connect calls
    // must stay after the loop, as the members have no value before it.
    const ButtonSpec kButtons[] = {
        {&command3_, "Print", " Print a Calendar ", 120, 860},
        {&command2_, "ClipBoard", " Copy text to clipboard ", 990, 975},
        {&command1_, "Close", " Close List Screen ", 1980, 860},
    };
    for (const ButtonSpec& b : kButtons) {
        auto* button = new QPushButton(QString::fromLatin1(b.caption), frame1_);
        button->setGeometry(TwipsRect(b.l, 240, b.w, 315));
        button->setToolTip(QString::fromLatin1(b.tip));
        button->setFont(bold);
        *b.button = button;
    }
    connect(command1_, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(command2_, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(command3_, &QPushButton::clicked, this, [this] { Command3_Click(); });
    new ActivationWatcher(this, [this] { Form_Activate(); });
}

// Form_Load runs only after a close or on first use, so opening a window that is already open does
// not centre it again. The direct Form_Activate call rebuilds the table even if the window was
// already active and gets no new activation.
void FrmList::Open() {
    if (!loaded_) Form_Load();
    show();
    raise();
    activateWindow();
    Form_Activate();
}

void FrmList::Form_Load() {
    loaded_ = true;
    CentreOnScreen(this);
}

void FrmList::Form_Activate() {
    const core::Selection& sel = state_.selection;
    // Clearing both copies first lets this run any number of times without doubling rows.
    text1_->clear();
    table_.clear();
    setWindowTitle(MonthTableCaption(state_));
    Label(0)->setText(core::MonthAbbrev(sel.CalMonth));
    Label(1)->setText(QString::number(sel.CalYear));
    Label(2)->setText(QString::fromLatin1(kTableHeaders[0]));
    Label(3)->setText(QString::fromLatin1(kTableHeaders[1]));
    BusyPointer busy;
    // The table grows on the screen while it is computed.
    table_ = BuildMonthTable(state_, [this](const QString& row) {
        // appendPlainText starts a new line itself, so the row's CR LF is cut off here; table_
        // keeps it for the clipboard and the printout. The repaint draws at once, because the
        // event loop does not run during the build.
        text1_->appendPlainText(row.chopped(2));
        text1_->viewport()->repaint();
    });
    // Brings day 1 back into view after the rows were appended.
    text1_->moveCursor(QTextCursor::Start);
}

// Goes through closeEvent like the title bar's close button, so Form_Unload is not called here;
// doing so would run it twice.
void FrmList::Command1_Click() {
    close();
}

void FrmList::Command2_Click() {
    const core::Selection& sel = state_.selection;
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    // The title comes from the current selection but the rows from the last activation, so the
    // selection must not change in between.
    clipboard->setText(MonthTableClipboardText(sel.CalMonth, sel.CalYear, table_));
}

void FrmList::Command3_Click() {
    PrintTheTable();
}

void FrmList::Form_Unload() {
    loaded_ = false;
    link_.SetMainEnabled(true);
    link_.ApplyLocation();
    link_.ShowMonth();
}

bool FrmList::PrintTheTable() {
    const core::Selection& sel = state_.selection;
    const QStringList lines = MonthTablePrintLines(sel.CalMonth, sel.CalYear, table_);
    const std::vector<QFont> faces{UiFont(FontFace::Serif, 12, FontWeight::Bold),
                                   UiFont(FontFace::SerifCondensed, 12, FontWeight::Bold)};
    QFont font = faces.front();
    // simplified() reduces the double blank of the title to one: "Monthly Data Feb 2024".
    const QString name =
        QStringLiteral("Monthly Data ") + MonthTableTitle(sel.CalMonth, sel.CalYear).simplified();
    // The first callback chooses the font for the page width and the second paints with it, so
    // measuring must come first. Both use local variables by reference and are valid only until
    // PrintPage returns.
    return PrintPage(
        link_.PrintDialog(), name,
        [&](QSizeF room) {
            font = FirstFittingFont(faces, lines, room.width());
            return TextLinesSize(lines, font);
        },
        [&](QPainter& p, double) { PaintTextLines(p, lines, font, QPointF(0, 0)); });
}

// Closing only hides the window: the object and its old table_ remain until the next Open rebuilds
// the text.
void FrmList::closeEvent(QCloseEvent* e) {
    Form_Unload();
    e->accept();
}

}  // namespace ui
