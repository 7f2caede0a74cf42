#pragma once
// Whether a window shows every text whole: each visible label's, button's,
// check box's, option button's and frame caption's text measured in the
// widget's own font, placed as the widget aligns it, must lie inside the
// rectangle the widget draws it in, and each of those widgets inside every
// widget around it up to the window, which clips what sticks out. For window
// tests at any screen scale (QT_SCALE_FACTOR).

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTextDocument>
#include <QWidget>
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
inline std::string TextOutside(const QString& text, const QFont& font, const QRectF& rect,
                               Qt::Alignment align) {
    const QFontMetricsF fm(font);
    const QStringList lines = text.split(u'\n');
    const double lineHeight = fm.height();
    double top = rect.top();
    const double height = lineHeight * static_cast<double>(lines.size());
    if (align & Qt::AlignBottom) {
        top = rect.top() + rect.height() - height;
    } else if (align & Qt::AlignVCenter) {
        top = rect.top() + (rect.height() - height) / 2;
    }
    constexpr double kSlack = 0.01;  // rounding of the measures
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
        const QRectF room = rect.adjusted(-kSlack, -kSlack, kSlack, kSlack);
        if (!room.contains(ink))
            return QStringLiteral("the text, %1 wide, ink %2, in %3")
                .arg(advance)
                .arg(RectText(ink), RectText(rect))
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
                     Qt::Alignment align) {
        if (text.isEmpty() || !w->isVisibleTo(&window)) return;
        std::string why = TextOutside(text, font, room, align);
        if (why.empty()) why = OutsideItsParents(w, &window);
        if (!why.empty()) cut.push_back(Describe(w, text).append(": ").append(why));
    };
    for (const QLabel* l : window.findChildren<QLabel*>()) {
        if (l->textFormat() == Qt::RichText ||
            (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text())))
            continue;  // none of the windows' labels; a document lays those out
        if (l->wordWrap()) continue;
        check(l, l->text(), l->font(), LabelTextRect(l), l->alignment());
    }
    for (const QAbstractButton* b : window.findChildren<QAbstractButton*>()) {
        Qt::Alignment align;
        const QRectF room = ButtonTextRect(b, align);
        // A button's text drops its mnemonic marks.
        QString text = b->text();
        text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
        check(b, text, b->font(), room, align);
    }
    for (const QGroupBox* g : window.findChildren<QGroupBox*>()) {
        QString text = g->title();
        text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
        check(g, text, g->font(), GroupBoxTitleRect(g), Qt::AlignLeft | Qt::AlignVCenter);
    }
    return cut;
}

}  // namespace testsupport
