#include "core/text_forms.h"

#include <QLocale>
#include <charconv>
#include <cmath>

#include "astronomy/toolkit.h"

namespace core {

namespace {

bool IsDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Above this many whole digits a number is beyond every range the settings
// accept, and its hundredths would not fit into 64 bits.
constexpr qsizetype kMaxWholeDigits = 15;

// Hundredths of the number, rounded half away from zero on the third
// decimal; nothing when it has too many whole digits.
std::optional<int64_t> Hundredths(const LeadingDecimal& d) {
    if (d.wholeDigits.size() > kMaxWholeDigits) return std::nullopt;
    int64_t cents = 0;
    for (QChar c : d.wholeDigits)
        cents = cents * 10 + (c.unicode() - u'0');
    const QString fraction = d.fractionDigits + QStringLiteral("000");
    cents = cents * 100 + (fraction[0].unicode() - u'0') * 10 + (fraction[1].unicode() - u'0');
    if (fraction[2] >= u'5') ++cents;
    return d.negative ? -cents : cents;
}

}  // namespace

std::optional<LeadingDecimal> ReadLeadingDecimal(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    LeadingDecimal d;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        d.negative = text[i] == u'-';
        ++i;
    }
    while (i < text.size() && IsDigit(text[i]))
        d.wholeDigits += text[i++];
    // Leading zeros say nothing about the size of the number.
    while (d.wholeDigits.size() > 1 && d.wholeDigits.front() == u'0')
        d.wholeDigits.remove(0, 1);
    if (i < text.size() && text[i] == u'.') {
        ++i;
        while (i < text.size() && IsDigit(text[i]))
            d.fractionDigits += text[i++];
    }
    if (d.wholeDigits.isEmpty() && d.fractionDigits.isEmpty()) return std::nullopt;
    d.end = i;
    return d;
}

std::optional<double> ReadHundredths(const QString& text) {
    const auto d = ReadLeadingDecimal(text);
    if (!d) return std::nullopt;
    const auto cents = Hundredths(*d);
    if (!cents) return std::nullopt;
    // One correctly rounded division: the double nearest the two-decimal value.
    return static_cast<double>(*cents) / 100.0;
}

std::optional<double> ReadLeadingNumber(const QString& text) {
    const auto d = ReadLeadingDecimal(text);
    if (!d || d->wholeDigits.size() > kMaxWholeDigits) return std::nullopt;
    const QString plain = (d->negative ? QStringLiteral("-") : QString()) +
                          (d->wholeDigits.isEmpty() ? QStringLiteral("0") : d->wholeDigits) +
                          QStringLiteral(".") + d->fractionDigits + QStringLiteral("0");
    bool ok = false;
    const double v = QLocale::c().toDouble(plain, &ok);
    if (!ok) return std::nullopt;
    return v;
}

std::optional<int64_t> ReadWholeNumber(const QString& text, int64_t min, int64_t max) {
    const QString t = text.trimmed();
    const auto d = ReadLeadingDecimal(t);
    if (!d || d->end != t.size()) return std::nullopt;  // the whole text must be the number
    const auto v = ReadLeadingNumber(t);
    if (!v) return std::nullopt;
    const double rounded = std::nearbyint(*v);
    if (rounded < static_cast<double>(min) || rounded > static_cast<double>(max)) {
        return std::nullopt;
    }
    return static_cast<int64_t>(rounded);
}

std::optional<bool> ReadBoolean(const QString& text) {
    const QString t = text.trimmed();
    if (t.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0) return true;
    if (t.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0) return false;
    return std::nullopt;
}

QString FixedTwo(double value, LeadingZero zero) {
    if (!std::isfinite(value)) value = 0;
    // The shortest decimal that reads back as value, so that rounding works
    // on the digits a user typed (0.125 is exact in binary, 80.255 is not).
    char buf[400];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    const auto d = ReadLeadingDecimal(QString::fromLatin1(buf, res.ptr - buf));
    const auto cents = d ? Hundredths(*d) : std::nullopt;
    // Beyond 1e15, which no coordinate reaches, the binary value's digits.
    if (!cents) return QString::number(value, 'f', 2);
    const int64_t magnitude = *cents < 0 ? -*cents : *cents;
    QString whole = QString::number(magnitude / 100);
    if (whole == u"0" && zero == LeadingZero::kOmit) whole.clear();
    const QString sign = *cents < 0 ? QStringLiteral("-") : QString();
    return sign + whole + u'.' + QStringLiteral("%1").arg(magnitude % 100, 2, 10, QChar(u'0'));
}

QString SignedWithBlank(int64_t value) {
    return value < 0 ? QString::number(value) : QStringLiteral(" ") + QString::number(value);
}

QString DegreesText(double radians) {
    // The whole number, not the rounded double, so that -0.4 degrees is 0.
    const auto degrees = static_cast<int64_t>(astro::RoundHalfEven(radians * astro::RadToDeg));
    return SignedWithBlank(degrees) + QChar(0x00B0);
}

QString QtTimeText(const astro::LocationState& loc, astro::TimeMode mode, double hours) {
    return QString::fromStdString(astro::TimeText(loc, mode, hours));
}

}  // namespace core
