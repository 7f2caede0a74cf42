#include "core/ini_format.h"

#include <unistd.h>

#include <QFileDevice>
#include <QIODevice>
#include <QStringList>
#include <map>
#include <vector>

namespace core {

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t';
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The logical lines of the file: a line ends at a line break outside quotes
// and not after a backslash; a ";" at its start makes it a comment, and one
// later outside quotes ends it. For each line, the position of its first "="
// outside quotes (-1 when none).
struct IniLine {
    QByteArray text;
    qsizetype equals = -1;
};

std::vector<IniLine> SplitLines(const QByteArray& data) {
    std::vector<IniLine> lines;
    const qsizetype n = data.size();
    qsizetype i = 0;
    while (i < n) {
        while (i < n && (IsSpace(data[i]) || data[i] == '\n' || data[i] == '\r'))
            ++i;
        if (i >= n) break;
        if (data[i] == ';') {
            while (i < n && data[i] != '\n' && data[i] != '\r')
                ++i;
            continue;
        }
        IniLine line;
        bool inQuotes = false;
        const qsizetype start = i;
        for (; i < n; ++i) {
            const char c = data[i];
            if (c == '\\') {
                // The escaped character (a line break too) stays in the line.
                if (i + 1 < n) ++i;
                if ((data[i] == '\n' && i + 1 < n && data[i + 1] == '\r') ||
                    (data[i] == '\r' && i + 1 < n && data[i + 1] == '\n')) {
                    ++i;
                }
            } else if (c == '"') {
                inQuotes = !inQuotes;
            } else if (!inQuotes && (c == '\n' || c == '\r' || c == ';')) {
                break;
            } else if (c == '=' && !inQuotes && line.equals < 0) {
                line.equals = i - start;
            }
        }
        line.text = data.mid(start, i - start);
        // A comment that ends the line runs to the line's end.
        while (i < n && data[i] != '\n' && data[i] != '\r')
            ++i;
        lines.push_back(std::move(line));
    }
    return lines;
}

// A section or key name: "%XX" and "%UXXXX" are characters, "\\" is "/".
QString UnescapedKey(const QByteArray& key) {
    QString result;
    QByteArray bytes;  // UTF-8 of the plain run being read
    auto add = [&](QChar c) {
        result += QString::fromUtf8(bytes);
        bytes.clear();
        result += c;
    };
    auto hexAt = [&](qsizetype from, int digits) {
        int code = 0;
        for (int k = 0; k < digits; ++k) {
            const int h = from + k < key.size() ? HexValue(key[from + k]) : -1;
            if (h < 0) return -1;
            code = code * 16 + h;
        }
        return code;
    };
    for (qsizetype i = 0; i < key.size(); ++i) {
        const char c = key[i];
        if (c == '\\') {
            add(u'/');
        } else if (c == '%' && i + 1 < key.size() && key[i + 1] == 'U' && hexAt(i + 2, 4) >= 0) {
            add(QChar(static_cast<char16_t>(hexAt(i + 2, 4))));
            i += 5;
        } else if (c == '%' && hexAt(i + 1, 2) >= 0) {
            add(QChar(static_cast<char16_t>(hexAt(i + 1, 2))));
            i += 2;
        } else {
            bytes += c;
        }
    }
    return result + QString::fromUtf8(bytes);
}

// A value: quotes group, backslash escapes as in C ("\n", "\x41", "\101"),
// and a comma outside quotes separates the parts of a list, which are joined
// again with ", " (a hand-written "Miami, FL" is the name Miami, FL).
QString UnescapedValue(const QByteArray& v) {
    QStringList parts;
    QByteArray bytes;  // UTF-8 of the part being read
    QString part;
    bool inQuotes = false, quoted = false;
    qsizetype keep = 0;  // characters of part that trailing blanks may not cut
    auto flushBytes = [&] {
        part += QString::fromUtf8(bytes);
        bytes.clear();
    };
    auto addChar = [&](char16_t c) {
        flushBytes();
        part += QChar(c);
        keep = part.size();
    };
    auto endPart = [&] {
        flushBytes();
        if (!quoted) {
            qsizetype end = part.size();
            while (end > keep && (part[end - 1] == u' ' || part[end - 1] == u'\t'))
                --end;
            part.truncate(end);
        }
        parts << part;
        part.clear();
        keep = 0;
        quoted = false;
    };
    qsizetype i = 0;
    const qsizetype n = v.size();
    auto skipSpaces = [&] {
        while (i < n && IsSpace(v[i]))
            ++i;
    };
    skipSpaces();
    while (i < n) {
        const char c = v[i];
        if (c == '\\') {
            ++i;
            if (i >= n) break;
            const char e = v[i++];
            switch (e) {
                case 'a':
                    addChar(u'\a');
                    break;
                case 'b':
                    addChar(u'\b');
                    break;
                case 'f':
                    addChar(u'\f');
                    break;
                case 'n':
                    addChar(u'\n');
                    break;
                case 'r':
                    addChar(u'\r');
                    break;
                case 't':
                    addChar(u'\t');
                    break;
                case 'v':
                    addChar(u'\v');
                    break;
                case '"':
                    addChar(u'"');
                    break;
                case '?':
                    addChar(u'?');
                    break;
                case '\'':
                    addChar(u'\'');
                    break;
                case '\\':
                    addChar(u'\\');
                    break;
                case 'x': {
                    char16_t code = 0;
                    while (i < n && HexValue(v[i]) >= 0)
                        code = static_cast<char16_t>(code * 16 + HexValue(v[i++]));
                    addChar(code);
                    break;
                }
                case '\n':
                case '\r':
                    // A line continued on the next: the break itself is dropped.
                    if (i < n && (v[i] == '\n' || v[i] == '\r') && v[i] != e) ++i;
                    flushBytes();
                    keep = part.size();
                    break;
                default:
                    if (e >= '0' && e <= '7') {
                        char16_t code = static_cast<char16_t>(e - '0');
                        while (i < n && v[i] >= '0' && v[i] <= '7')
                            code = static_cast<char16_t>(code * 8 + (v[i++] - '0'));
                        addChar(code);
                    } else {
                        // An unknown escape drops the backslash and the character.
                        flushBytes();
                        keep = part.size();
                    }
            }
        } else if (c == '"') {
            ++i;
            quoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes) skipSpaces();
        } else if (c == ',' && !inQuotes) {
            endPart();
            ++i;
            skipSpaces();
        } else {
            bytes += c;
            ++i;
        }
    }
    endPart();
    QString text = parts.join(QStringLiteral(", "));
    // Qt's format writes a text that begins with "@" with a second "@".
    if (text.startsWith(QStringLiteral("@@"))) text.remove(0, 1);
    return text;
}

void AppendEscapedKey(const QString& key, QByteArray& out) {
    for (const QChar qc : key) {
        const char16_t c = qc.unicode();
        if (c == u'/') {
            out += '\\';
        } else if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ||
                   (c >= u'0' && c <= u'9') || c == u'_' || c == u'-' || c == u'.') {
            out += static_cast<char>(c);
        } else if (c <= 0xff) {
            out += '%' + QByteArray::number(c, 16).toUpper().rightJustified(2, '0');
        } else {
            out += "%U" + QByteArray::number(c, 16).toUpper().rightJustified(4, '0');
        }
    }
}

// A text as Qt's format writes it: a second "@" before a first one, C escapes
// for quotes, backslashes and control characters, in quotes when it holds
// ";", "," or "=" or begins or ends with a blank.
void AppendEscapedValue(QString text, QByteArray& out) {
    if (text.startsWith(u'@')) text.prepend(u'@');
    QByteArray result;
    bool needsQuotes = false;
    bool escapeNextIfHex = false;
    for (const QChar qc : text) {
        const char16_t c = qc.unicode();
        if (c == u';' || c == u',' || c == u'=') needsQuotes = true;
        if (escapeNextIfHex && c < 0x80 && HexValue(static_cast<char>(c)) >= 0) {
            result += "\\x" + QByteArray::number(c, 16);
            continue;
        }
        escapeNextIfHex = false;
        switch (c) {
            case u'\0':
                result += "\\0";
                escapeNextIfHex = true;
                break;
            case u'\a':
                result += "\\a";
                break;
            case u'\b':
                result += "\\b";
                break;
            case u'\f':
                result += "\\f";
                break;
            case u'\n':
                result += "\\n";
                break;
            case u'\r':
                result += "\\r";
                break;
            case u'\t':
                result += "\\t";
                break;
            case u'\v':
                result += "\\v";
                break;
            case u'"':
            case u'\\':
                result += '\\';
                result += static_cast<char>(c);
                break;
            default:
                if (c <= 0x1f) {
                    result += "\\x" + QByteArray::number(c, 16);
                    escapeNextIfHex = true;
                } else {
                    result += QString(qc).toUtf8();
                }
        }
    }
    if (needsQuotes || (!result.isEmpty() && (result.front() == ' ' || result.back() == ' '))) {
        result = '"' + result + '"';
    }
    out += result;
}

}  // namespace

bool ReadIniText(QIODevice& device, QSettings::SettingsMap& map) {
    QByteArray data = device.readAll();
    if (data.startsWith("\xef\xbb\xbf")) data.remove(0, 3);
    QString section;  // with its "/", empty for the root
    for (const IniLine& line : SplitLines(data)) {
        if (line.text.startsWith('[')) {
            const qsizetype close = line.text.indexOf(']');
            const QString name =
                UnescapedKey(line.text.mid(1, close < 0 ? -1 : close - 1).trimmed());
            section = name.compare(QStringLiteral("General"), Qt::CaseInsensitive) == 0
                          ? QString()
                          : name + u'/';
            if (name.compare(QStringLiteral("%General"), Qt::CaseInsensitive) == 0) {
                section = QStringLiteral("General/");
            }
            continue;
        }
        if (line.equals < 0) continue;  // no key and value
        const QString key = UnescapedKey(line.text.left(line.equals).trimmed());
        if (key.isEmpty()) continue;
        map.insert(section + key, UnescapedValue(line.text.mid(line.equals + 1)));
    }
    return true;
}

bool WriteIniText(QIODevice& device, const QSettings::SettingsMap& map) {
    // Keys by section, the root's under "[General]" first.
    std::map<QString, std::vector<std::pair<QString, QString>>> sections;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        const qsizetype slash = it.key().indexOf(u'/');
        const QString section = slash < 0 ? QString() : it.key().left(slash);
        const QString key = slash < 0 ? it.key() : it.key().mid(slash + 1);
        sections[section].emplace_back(key, it.value().toString());
    }
    QByteArray out;
    for (const auto& [section, keys] : sections) {
        if (!out.isEmpty()) out += '\n';
        out += '[';
        if (section.isEmpty()) {
            out += "General";
        } else if (section.compare(QStringLiteral("General"), Qt::CaseInsensitive) == 0) {
            out += "%General";
        } else {
            AppendEscapedKey(section, out);
        }
        out += "]\n";
        for (const auto& [key, value] : keys) {
            AppendEscapedKey(key, out);
            out += '=';
            AppendEscapedValue(value, out);
            out += '\n';
        }
    }
    if (device.write(out) != out.size()) return false;
    // Qt writes the file through a temporary one that it renames over the
    // old file, but it renames even when its buffered text failed to reach
    // the disk (a full disk), which would leave the first part of the text
    // as the settings. Flushed and synced here, a failure keeps the old file.
    if (auto* file = qobject_cast<QFileDevice*>(&device)) {
        if (!file->flush()) return false;
        if (file->handle() >= 0 && fdatasync(file->handle()) != 0) return false;
    }
    return true;
}

QSettings::Format TextIniFormat() {
    static const QSettings::Format format =
        QSettings::registerFormat(QStringLiteral("ini"), ReadIniText, WriteIniText);
    return format;
}

}  // namespace core
