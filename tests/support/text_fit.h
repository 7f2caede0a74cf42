#pragma once
// Whether a window shows every text whole: each visible label's, button's,
// check box's, option button's, frame caption's, text box's and list box's
// text measured in the widget's own font, placed as the widget aligns it,
// must lie inside the rectangle the widget draws it in, and each of those
// widgets inside every widget around it up to the window, which clips what
// sticks out. For window tests at any screen scale (QT_SCALE_FACTOR).

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QTextDocument>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace testsupport {

namespace textfit {

// A short name of a widget for a report: its class, object name and text.
inline std::string Describe(const QWidget* w, const QString& text) {
    QString name = QString::fromLatin1(w->metaObject()->className());
    if (!w->objectName().isEmpty()) name += u' ' + w->objectName();
    return QStringLiteral("%1 \"%2\"").arg(name, text).toStdString();
}

inline QString RectText(const QRectF& r) {
    return QStringLiteral("(%1, %2) %3 x %4")
        .arg(r.left())
        .arg(r.top())
        .arg(r.width())
        .arg(r.height());
}

// Each line of a text set in rect with the alignment, as QPainter::drawText
// sets a plain text (and clips it to rect): the outline of its glyphs,
// placed by the line's advance, must lie inside rect; the spacing before the
// first glyph and after the last may pass it. Empty when it does.
//
// With inkRoom, the text stands where QPainter::drawText sets a text into a
// rectangle: it clips the text to rect only when the lines are wider or
// taller than rect; a text that fits is clipped only by what paints it, so
// its glyphs may reach past rect as far as inkRoom (a label's contents, a
// check box's whole button), as a first "T" reaches left of its advance.
inline std::string TextOutside(const QString& text, const QFont& font, const QRectF& rect,
                               Qt::Alignment align, const QRectF* inkRoom = nullptr) {
    const QFontMetricsF fm(font);
    const QStringList lines = text.split(u'\n');
    const double lineHeight = fm.height();
    double widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, fm.horizontalAdvance(line));
    double top = rect.top();
    const double height = lineHeight * static_cast<double>(lines.size());
    if (align & Qt::AlignBottom) {
        top = rect.top() + rect.height() - height;
    } else if (align & Qt::AlignVCenter) {
        top = rect.top() + (rect.height() - height) / 2;
    }
    constexpr double kSlack = 0.01;  // rounding of the measures
    const bool fits = widest <= rect.width() + kSlack && height <= rect.height() + kSlack;
    const QRectF& clip = inkRoom && fits ? *inkRoom : rect;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (line.isEmpty()) continue;
        const double advance = fm.horizontalAdvance(line);
        double left = rect.left();
        if (align & Qt::AlignRight) {
            left = rect.left() + rect.width() - advance;
        } else if (align & Qt::AlignHCenter) {
            left = rect.left() + (rect.width() - advance) / 2;
        }
        const double baseline = top + lineHeight * static_cast<double>(i) + fm.ascent();
        QPainterPath glyphs;
        glyphs.addText(left, baseline, font, line);
        const QRectF ink = glyphs.boundingRect();
        const QRectF room = clip.adjusted(-kSlack, -kSlack, kSlack, kSlack);
        if (!room.contains(ink))
            return QStringLiteral("the text, %1 wide, ink %2, in %3")
                .arg(advance)
                .arg(RectText(ink), RectText(clip))
                .toStdString();
    }
    return {};
}

// A label's text rectangle: its contents less its margin and indent, as the
// label lays its text out.
inline QRectF LabelTextRect(const QLabel* l) {
    QRectF r = l->contentsRect();
    const int m = l->margin();
    r.adjust(m, m, -m, -m);
    int indent = l->indent();
    if (indent < 0 && l->frameWidth() > 0)
        indent = static_cast<int>(QFontMetricsF(l->font()).horizontalAdvance(u'x') / 2);
    if (indent > 0) {
        const Qt::Alignment a = l->alignment();
        if (a & Qt::AlignLeft) r.setLeft(r.left() + indent);
        if (a & Qt::AlignRight) r.setRight(r.right() - indent);
        if (a & Qt::AlignTop) r.setTop(r.top() + indent);
        if (a & Qt::AlignBottom) r.setBottom(r.bottom() - indent);
    }
    return r;
}

// Where a button draws its text, and how it aligns it.
inline QRectF ButtonTextRect(const QAbstractButton* b, Qt::Alignment& align) {
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    opt.icon = b->icon();
    opt.iconSize = b->iconSize();
    QStyle::SubElement element = QStyle::SE_PushButtonContents;
    align = Qt::AlignCenter;
    if (qobject_cast<const QCheckBox*>(b)) {
        element = QStyle::SE_CheckBoxContents;
        align = Qt::AlignLeft | Qt::AlignVCenter;
    } else if (qobject_cast<const QRadioButton*>(b)) {
        element = QStyle::SE_RadioButtonContents;
        align = Qt::AlignLeft | Qt::AlignVCenter;
    }
    return b->style()->subElementRect(element, &opt, b);
}

inline QRectF GroupBoxTitleRect(const QGroupBox* g) {
    QStyleOptionGroupBox opt;
    opt.initFrom(g);
    opt.text = g->title();
    opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    opt.textAlignment = g->alignment();
    return g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
}

// Whether a text box shows its whole text without scrolling it: a text box
// lays its line out inside its contents less its text margins and 2 pixels
// each side, and scrolls it (hiding its start) once the text, with the
// cursor after it (where setting a text leaves it), reaches past that room.
// Empty when it fits.
inline std::string BoxTextOutside(const QLineEdit* e, const QString& text) {
    QStyleOptionFrame opt;
    opt.initFrom(e);
    opt.rect = e->contentsRect();
    opt.lineWidth =
        e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
    opt.midLineWidth = 0;
    opt.state |= QStyle::State_Sunken;
    QRectF r = e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e);
    const QMargins m = e->textMargins();
    r.adjust(m.left(), m.top(), -m.right(), -m.bottom());
    constexpr int kHorizontalMargin = 2;
    const double room = r.width() - 2 * kHorizontalMargin;
    const double used = std::round(QFontMetricsF(e->font()).horizontalAdvance(text)) + 1;
    if (used <= room) return {};
    return QStringLiteral("the text and cursor, %1 wide, in a box of %2")
        .arg(used)
        .arg(room)
        .toStdString();
}

// Where a list box that is not typed into draws its current text.
inline QRectF ComboTextRect(const QComboBox* c) {
    QStyleOptionComboBox opt;
    opt.initFrom(c);
    opt.editable = c->isEditable();
    opt.frame = c->hasFrame();
    opt.subControls = QStyle::SC_All;
    const QRect edit =
        c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c);
    return QRectF(edit.adjusted(1, 0, -1, 0));
}

// Whether a widget's rectangle lies inside every widget around it.
inline std::string OutsideItsParents(const QWidget* w, const QWidget* window) {
    QRect r = w->rect();
    const QWidget* child = w;
    for (const QWidget* p = w->parentWidget(); p && child != window; p = p->parentWidget()) {
        r.translate(child->pos());
        if (!p->rect().contains(r))
            return QStringLiteral("lies at %1 outside %2 %3")
                .arg(RectText(r), QString::fromStdString(Describe(p, {})), RectText(p->rect()))
                .toStdString();
        child = p;
    }
    return {};
}

}  // namespace textfit

// Every text of the window's visible widgets that is cut, one line each:
// what the widget is, its text and where the text lies against its room.
// Empty when every text shows whole.
inline std::vector<std::string> CutTexts(const QWidget& window) {
    using namespace textfit;
    std::vector<std::string> cut;
    auto check = [&](const QWidget* w, const QString& text, const QFont& font, const QRectF& room,
                     Qt::Alignment align, const QRectF* inkRoom = nullptr) {
        if (text.isEmpty() || !w->isVisibleTo(&window)) return;
        std::string why = TextOutside(text, font, room, align, inkRoom);
        if (why.empty()) why = OutsideItsParents(w, &window);
        if (!why.empty()) cut.push_back(Describe(w, text).append(": ").append(why));
    };
    for (const QLabel* l : window.findChildren<QLabel*>()) {
        if (l->textFormat() == Qt::RichText ||
            (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text())))
            continue;  // none of the windows' labels; a document lays those out
        if (l->wordWrap()) continue;
        const QRectF contents = QRectF(l->contentsRect());
        check(l, l->text(), l->font(), LabelTextRect(l), l->alignment(), &contents);
    }
    for (const QAbstractButton* b : window.findChildren<QAbstractButton*>()) {
        Qt::Alignment align;
        const QRectF room = ButtonTextRect(b, align);
        // A button's text drops its mnemonic marks.
        QString text = b->text();
        text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
        // A check box or option button draws its text beside its indicator
        // with only blank room around it: a glyph reaching past the text's
        // room shows as long as it stays inside the button.
        const bool besideIndicator =
            qobject_cast<const QCheckBox*>(b) || qobject_cast<const QRadioButton*>(b);
        const QRectF whole = QRectF(b->rect());
        check(b, text, b->font(), room, align, besideIndicator ? &whole : nullptr);
    }
    for (const QGroupBox* g : window.findChildren<QGroupBox*>()) {
        QString text = g->title();
        text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
        check(g, text, g->font(), GroupBoxTitleRect(g), Qt::AlignLeft | Qt::AlignVCenter);
    }
    for (const QLineEdit* e : window.findChildren<QLineEdit*>()) {
        const QString text = e->text().isEmpty() ? e->placeholderText() : e->text();
        if (text.isEmpty() || !e->isVisibleTo(&window)) continue;
        std::string why = BoxTextOutside(e, text);
        if (why.empty()) why = OutsideItsParents(e, &window);
        if (!why.empty()) cut.push_back(Describe(e, text).append(": ").append(why));
    }
    for (const QComboBox* c : window.findChildren<QComboBox*>()) {
        if (c->isEditable()) continue;  // its text box is checked as one
        const QString text = c->currentIndex() < 0 ? c->placeholderText() : c->currentText();
        check(c, text, c->font(), ComboTextRect(c), Qt::AlignLeft | Qt::AlignVCenter);
    }
    return cut;
}

}  // namespace testsupport
