/*
 * Turns a map of variants into INI text and back. Writing groups the keys by what stands before
 * their first '/', turns each value into a text with an '@' form for types plain text cannot
 * carry, and escapes that text to ASCII. Reading cuts the data into logical lines, undoes the
 * escapes and only then interprets the '@' forms. The two halves mirror each other: an escape,
 * prefix or stream version changed on one side must change on the other, or stored files no longer
 * read back.
 */
#include "platform/initext.h"

#include <QDataStream>
#include <QDateTime>
#include <QMap>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringList>

namespace lumera {

namespace {

const char kHexDigits[] = "0123456789ABCDEF";

// ---- Writing ------------------------------------------------------------------------------

// A key as a section or key name: letters, digits, '_', '-' and '.' stay,
// '/' becomes '\', anything else %XX or %UXXXX.
void appendKey(const QString &key, QByteArray &out)
{
    // Works on UTF-16 units, so a character beyond U+FFFF becomes two %U escapes. U+00E9 gives
    // "%E9" and U+0100 gives "%U0100"; the fixed digit counts tell unescapedKey where an escape
    // ends.
    for (const QChar c : key) {
        uint ch = c.unicode();
        if (ch == '/') {
            out += '\\';
        } else if ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') ||
                   ch == '_' || ch == '-' || ch == '.') {
            out += char(ch);
        } else if (ch <= 0xFF) {
            out += '%';
            out += kHexDigits[ch / 16];
            out += kHexDigits[ch % 16];
        } else {
            out += "%U";
            // Filled from the back, because the lowest four bits come off first.
            char digits[4];
            for (int i = 3; i >= 0; --i, ch >>= 4)
                digits[i] = kHexDigits[ch % 16];
            out.append(digits, 4);
        }
    }
}

bool isHexDigit(uint ch)
{
    return (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f') || (ch >= 'A' && ch <= 'F');
}

// A value's text: control and non-ASCII characters as escapes, quoted when it
// holds ';', ',' or '=' or starts or ends with a blank.
void appendValue(const QString &text, QByteArray &out)
{
    // `out` may already hold a key or earlier list items; the quotes below must enclose this value
    // alone.
    const int start = out.size();
    bool needsQuotes = false;
    // After a numeric escape a hex digit would be read as part of it.
    bool escapeNextIfDigit = false;
    for (const QChar c : text) {
        const uint ch = c.unicode();
        if (ch == ';' || ch == ',' || ch == '=')
            needsQuotes = true;
        // The flag stays set here, so a whole run of hex digits after an escape is escaped too:
        // U+0001 followed by "b2" becomes "\x1\x62\x32". Written plainly, it would read back as
        // the single code 0x1b2.
        if (escapeNextIfDigit && isHexDigit(ch)) {
            out += "\\x" + QByteArray::number(ch, 16);
            continue;
        }
        escapeNextIfDigit = false;
        switch (ch) {
        case '\0':
            out += "\\0";
            escapeNextIfDigit = true;
            break;
        case '\a':
            out += "\\a";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\v':
            out += "\\v";
            break;
        case '"':
        case '\\':
            out += '\\';
            out += char(ch);
            break;
        default:
            // Leaves only printable ASCII in the output, so a value reads the same whether the
            // reader takes the bytes as Latin-1 or as UTF-8.
            if (ch <= 0x1F || ch >= 0x7F) {
                out += "\\x" + QByteArray::number(ch, 16);
                escapeNextIfDigit = true;
            } else {
                out += char(ch);
            }
        }
    }
    // The size check guards the two at() calls for an empty text, which has no first or last
    // character and stays unquoted. Without quotes the reader would drop outer blanks and split
    // the text at a comma.
    if (needsQuotes || (start < out.size() && (out.at(start) == ' ' || out.at(out.size() - 1) == ' '))) {
        out.insert(start, '"');
        out += '"';
    }
}

QString streamed(const QVariant &value, QDataStream::Version version, const char *prefix)
{
    // Each streamed byte becomes one Latin-1 character, zero bytes included since the length is
    // passed along; appendValue later escapes the unprintable ones. The version is fixed per
    // prefix, so the bytes do not depend on the Qt release that writes them.
    QByteArray bytes;
    {
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        stream.setVersion(version);
        stream << value;
    }
    return QLatin1String(prefix) + QLatin1String(bytes.constData(), bytes.size()) + QLatin1Char(')');
}

QString valueText(const QVariant &value)
{
    // The plain types keep no mark of what they were: an int 5 is written as "5" and comes back as
    // the text "5", which the caller converts.
    switch (value.userType()) {
    case QMetaType::UnknownType:
        return QStringLiteral("@Invalid()");
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        return QStringLiteral("@ByteArray(") + QLatin1String(bytes.constData(), bytes.size()) +
               QLatin1Char(')');
    }
    case QMetaType::QString:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Bool:
    case QMetaType::Double:
    case QMetaType::QKeySequence: {
        QString text = value.toString();
        if (text.contains(QChar::Null))
            return QStringLiteral("@String(") + text + QLatin1Char(')');
        // Doubling the '@' keeps a text from being taken for a typed form: "@Size(1 2)" is stored
        // as "@@Size(1 2)", and valueOf takes one '@' off again.
        if (text.startsWith(QLatin1Char('@')))
            text.prepend(QLatin1Char('@'));
        return text;
    }
    case QMetaType::QRect: {
        const QRect r = value.toRect();
        return QString::asprintf("@Rect(%d %d %d %d)", r.x(), r.y(), r.width(), r.height());
    }
    case QMetaType::QSize: {
        const QSize s = value.toSize();
        return QString::asprintf("@Size(%d %d)", s.width(), s.height());
    }
    case QMetaType::QPoint: {
        const QPoint p = value.toPoint();
        return QString::asprintf("@Point(%d %d)", p.x(), p.y());
    }
    case QMetaType::QDateTime:
        return streamed(value, QDataStream::Qt_5_6, "@DateTime(");
    default:
        return streamed(value, QDataStream::Qt_4_0, "@Variant(");
    }
}

void appendList(const QVariantList &items, QByteArray &out)
{
    // An empty list and a list of one empty text must differ.
    if (items.isEmpty()) {
        // Read back, this gives an invalid variant, not a list.
        out += "@Invalid()";
        return;
    }
    for (int i = 0; i < items.size(); ++i) {
        if (i != 0)
            out += ", ";
        appendValue(valueText(items.at(i)), out);
    }
}

// ---- Reading ------------------------------------------------------------------------------

bool isBlank(char ch)
{
    // Line ends count as blanks, so skipping blanks before a line also skips empty lines.
    return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r';
}

bool isSpecial(char ch)
{
    // The characters at which nextLine has a decision to make; it runs over all others without
    // looking at its state.
    return ch == '\n' || ch == '\r' || ch == '"' || ch == ';' || ch == '=' || ch == '\\';
}

// The next line from `pos`: its start, length and the place of its first '='
// outside quotes (-1 when none). Comment lines (';' first) are passed over, a
// ';' later on ends the line, and an escaped line end joins the next line.
bool nextLine(const QByteArray &data, int &pos, int &lineStart, int &lineLength, int &equalsPos)
{
    const int size = data.size();
    bool inQuotes = false;
    equalsPos = -1;
    lineStart = pos;
    while (lineStart < size && isBlank(data.at(lineStart)))
        ++lineStart;
    int i = lineStart;
    while (i < size) {
        char ch = data.at(i);
        while (!isSpecial(ch)) {
            if (++i == size)
                goto done;
            ch = data.at(i);
        }
        // From here `i` is one past the special character, hence the "- 1" and "--i" below and the
        // test for lineStart + 1, which means the character was the first of its line.
        ++i;
        if (ch == '=') {
            if (!inQuotes && equalsPos == -1)
                equalsPos = i - 1;
        } else if (ch == '\n' || ch == '\r') {
            if (i == lineStart + 1) {
                ++lineStart;
            } else if (!inQuotes) {
                // The line end is left unread; the next call skips it as a leading blank. Inside
                // quotes it does not end the line at all.
                --i;
                goto done;
            }
        } else if (ch == '\\') {
            // The character after a backslash is consumed unseen, so an escaped quote does not
            // toggle inQuotes. When it is half of a two-character line end, the other half goes
            // with it, or it would end the line.
            if (i < size) {
                const char escaped = data.at(i++);
                if (i < size) {
                    const char next = data.at(i);
                    if ((escaped == '\n' && next == '\r') || (escaped == '\r' && next == '\n'))
                        ++i;
                }
            }
        } else if (ch == '"') {
            inQuotes = !inQuotes;
        } else { // ';'
            if (i == lineStart + 1) {
                // Passes over the comment and the blank lines after it, then starts the line
                // afresh, so several comments in a row are skipped within one call.
                while (i < size && data.at(i) != '\n' && data.at(i) != '\r')
                    ++i;
                while (i < size && isBlank(data.at(i)))
                    ++i;
                lineStart = i;
            } else if (!inQuotes) {
                // Stops in front of the ';', so the next call finds it first on its line and drops
                // the rest as a comment: "a=1 ; note" yields "a=1 " and then the line below.
                --i;
                goto done;
            }
        }
    }
done:
    pos = i;
    lineLength = i - lineStart;
    // A line found has at least one character, so false means the data is used up.
    return lineLength > 0;
}

// A section or key name back from its escaped form.
QString unescapedKey(const QByteArray &data, int from, int to)
{
    QString result;
    int i = from;
    while (i < to) {
        // Bytes that are not part of an escape are taken as Latin-1, even in a file marked as
        // UTF-8: only values are decoded by that mark.
        const uchar ch = uchar(data.at(i));
        if (ch == '\\') {
            result += QLatin1Char('/');
            ++i;
            continue;
        }
        if (ch != '%' || i == to - 1) {
            result += QLatin1Char(char(ch));
            ++i;
            continue;
        }
        int digits = 2;
        int first = i + 1;
        if (data.at(i + 1) == 'U') {
            ++first;
            digits = 4;
        }
        bool ok = false;
        // An escape cut short by the end or without valid digits is no error: its '%' stays as a
        // character and what follows is read as usual, so "a%4" remains "a%4".
        const int code = first + digits > to ? 0 : data.mid(first, digits).toInt(&ok, 16);
        if (!ok) {
            result += QLatin1Char('%');
            ++i;
            continue;
        }
        result += QChar(code);
        i = first + digits;
    }
    return result;
}

void chopTrailingBlanks(QString &text, int limit)
{
    // `limit` is the length that must survive: "ab" with two blanks behind it and a limit of 3
    // keeps one blank.
    int n = text.size() - 1;
    while (n >= limit && (text.at(n) == QLatin1Char(' ') || text.at(n) == QLatin1Char('\t')))
        text.truncate(n--);
}

// A value's text, or the items of a comma-separated list (true).
bool unescapedValue(const QByteArray &data, int from, int to, bool utf8, QString &text, QStringList &list)
{
    static const char escapes[][2] = {{'a', '\a'}, {'b', '\b'},  {'f', '\f'}, {'n', '\n'},
                                      {'r', '\r'}, {'t', '\t'},  {'v', '\v'}, {'"', '"'},
                                      {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
    // `text` collects the current item, and each comma outside quotes moves it to `list`. `quoted`
    // records that the item had a quote anywhere, which spares it the final trimming; inQuotes is
    // the state at this very position.
    bool isList = false;
    bool inQuotes = false;
    bool quoted = false;
    int i = from;
    // Blanks up to here were typed inside quotes or escaped: they stay.
    int chopLimit = 0;
    const auto skipBlanks = [&] {
        while (i < to && (data.at(i) == ' ' || data.at(i) == '\t'))
            ++i;
    };
    skipBlanks();
    chopLimit = text.size();
    while (i < to) {
        const char ch = data.at(i);
        if (ch == '\\') {
            // A backslash that ends the value stands for nothing.
            ++i;
            if (i >= to)
                break;
            const char escaped = data.at(i++);
            bool named = false;
            for (const auto &escape : escapes) {
                if (escaped == escape[0]) {
                    text += QLatin1Char(escape[1]);
                    named = true;
                    break;
                }
            }
            if (named) {
                chopLimit = text.size();
                continue;
            }
            // Reads as many digits as follow, without a limit: "\x41" gives 4 * 16 + 4 / 4 = 65,
            // and "\101" gives the same in octal. The writer's "\0" takes the octal way too. Of a
            // longer number only the low 16 bits remain, so "\x12345" becomes U+2345.
            if (escaped == 'x' || (escaped >= '0' && escaped <= '7')) {
                const int base = escaped == 'x' ? 16 : 8;
                uint code = base == 8 ? uint(escaped - '0') : 0;
                const int digitsFrom = i;
                while (i < to) {
                    const char d = data.at(i);
                    const int value = base == 16 && isHexDigit(uchar(d))
                                          ? QByteArray(1, d).toInt(nullptr, 16)
                                          : (base == 8 && d >= '0' && d <= '7' ? d - '0' : -1);
                    if (value < 0)
                        break;
                    code = code * uint(base) + uint(value);
                    ++i;
                }
                // "\x" without a digit stands for nothing.
                if (base == 8 || i > digitsFrom)
                    text += QChar(ushort(code));
            } else if (escaped == '\n' || escaped == '\r') {
                // An escaped line end adds nothing to the text and so joins the two lines; a pair
                // such as "\r\n" counts as one.
                if (i < to) {
                    const char next = data.at(i);
                    if ((next == '\n' || next == '\r') && next != escaped)
                        ++i;
                }
            }
            // Blanks typed before the escape now lie inside the value, so they are kept.
            chopLimit = text.size();
        } else if (ch == '"') {
            ++i;
            quoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes) {
                // Blanks between the closing quote and the next comma or the end do not belong to
                // the item.
                skipBlanks();
                chopLimit = text.size();
            }
        } else if (ch == ',' && !inQuotes) {
            // For an unquoted item, blanks before the comma go, and those after it are skipped
            // below: "a , b" gives "a" and "b".
            if (!quoted)
                chopTrailingBlanks(text, chopLimit);
            if (!isList) {
                isList = true;
                list.clear();
            }
            list.append(text);
            text.clear();
            quoted = false;
            ++i;
            skipBlanks();
            chopLimit = 0;
        } else {
            // Starts behind `ch`, so a comma inside quotes is taken as text. The run is decoded in
            // one piece and breaks only at ASCII characters, which never occur within a multi-byte
            // UTF-8 sequence, so no character is split.
            int j = i + 1;
            while (j < to && data.at(j) != '\\' && data.at(j) != '"' && data.at(j) != ',')
                ++j;
            text += utf8 ? QString::fromUtf8(data.constData() + i, j - i)
                         : QString::fromLatin1(data.constData() + i, j - i);
            i = j;
        }
    }
    if (!quoted)
        chopTrailingBlanks(text, chopLimit);
    // The last item has no comma behind it: "a," gives "a" and an empty text.
    if (isList)
        list.append(text);
    return isList;
}

// The numbers of "@Rect(1 2 3 4)" and its kin.
QStringList arguments(const QString &text, int open)
{
    // Takes what lies between the bracket at `open` and the closing one: "@Size(10 20)" has 12
    // characters and its bracket at 5, so 12 - 5 - 2 = 5 characters remain, "10 20".
    const QString inside = text.mid(open + 1, text.size() - open - 2);
    return inside.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

QVariant unstreamed(const QString &text, int offset, QDataStream::Version version)
{
    // `offset` is the length of the prefix. The closing bracket stays at the end of the bytes,
    // where the stream does not need it, since the value's own data says how much to read.
    QByteArray bytes = text.mid(offset).toLatin1();
    QDataStream stream(&bytes, QIODevice::ReadOnly);
    stream.setVersion(version);
    QVariant value;
    stream >> value;
    return value;
}

QVariant valueOf(const QString &text)
{
    if (!text.startsWith(QLatin1Char('@')))
        return text;
    if (text.endsWith(QLatin1Char(')'))) {
        // The first number is the prefix's length, the second adds the closing bracket:
        // "@ByteArray(abc)" has 15 characters, leaving 3.
        if (text.startsWith(QLatin1String("@ByteArray(")))
            return text.mid(11, text.size() - 12).toLatin1();
        if (text.startsWith(QLatin1String("@String(")))
            return text.mid(8, text.size() - 9);
        if (text.startsWith(QLatin1String("@Variant(")))
            return unstreamed(text, 9, QDataStream::Qt_4_0);
        if (text.startsWith(QLatin1String("@DateTime(")))
            return unstreamed(text, 10, QDataStream::Qt_5_6);
        if (text.startsWith(QLatin1String("@Rect("))) {
            const QStringList n = arguments(text, 5);
            // With another count of numbers nothing is returned here, and the text comes back
            // below as it stands.
            if (n.size() == 4)
                return QRect(n[0].toInt(), n[1].toInt(), n[2].toInt(), n[3].toInt());
        } else if (text.startsWith(QLatin1String("@Size("))) {
            const QStringList n = arguments(text, 5);
            if (n.size() == 2)
                return QSize(n[0].toInt(), n[1].toInt());
        } else if (text.startsWith(QLatin1String("@Point("))) {
            const QStringList n = arguments(text, 6);
            if (n.size() == 2)
                return QPoint(n[0].toInt(), n[1].toInt());
        } else if (text == QLatin1String("@Invalid()")) {
            return QVariant();
        }
    }
    if (text.startsWith(QLatin1String("@@")))
        return text.mid(1);
    return text;
}

// A list stays a list of texts unless an item is a typed value.
QVariant listOf(const QStringList &items)
{
    // A copy, because doubled '@' signs are taken off while looking. If a typed item turns up
    // later, all items are converted again from the untouched `items`: "@@a, @Size(1 2)" gives the
    // text "@a" and a size.
    QStringList texts = items;
    for (QString &text : texts) {
        if (!text.startsWith(QLatin1Char('@')))
            continue;
        if (text.size() >= 2 && text.at(1) == QLatin1Char('@')) {
            text.remove(0, 1);
            continue;
        }
        QVariantList values;
        for (const QString &item : items)
            values.append(valueOf(item));
        return values;
    }
    return texts;
}

} // namespace

QByteArray IniText::cl_fWrite(const QVariantMap &values)
{
    // Sections in name order, the keys outside any group ("General") first.
    QMap<QString, QVariantMap> sections;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        // Only the first slash divides: "a/b/c" goes to section "a" as key "b/c", which appendKey
        // writes as "b\c".
        const int slash = it.key().indexOf(QLatin1Char('/'));
        const QString section = slash < 0 ? QString() : it.key().left(slash);
        sections[section].insert(slash < 0 ? it.key() : it.key().mid(slash + 1), it.value());
    }
    QByteArray out;
    bool first = true;
    for (auto section = sections.cbegin(); section != sections.cend(); ++section) {
        QByteArray name;
        appendKey(section.key(), name);
        // A group that is itself called "general" gets a '%' in front, because the plain name
        // stands for keys without a group and the reader would otherwise drop the group from its
        // keys.
        if (name.isEmpty())
            name = "[General]";
        else if (name.compare("general", Qt::CaseInsensitive) == 0)
            name = "[%" + name + ']';
        else
            name = '[' + name + ']';
        if (!first)
            out += '\n';
        first = false;
        out += name + '\n';
        for (auto it = section.value().cbegin(); it != section.value().cend(); ++it) {
            appendKey(it.key(), out);
            out += '=';
            const QVariant &value = it.value();
            // A variant list of one item would look like a single value, so it is streamed whole
            // as "@Variant(". A text list of one item is written as the bare item and reads back
            // as a text.
            if (value.userType() == QMetaType::QStringList ||
                (value.userType() == QMetaType::QVariantList && value.toList().size() != 1))
                appendList(value.toList(), out);
            else
                appendValue(valueText(value), out);
            out += '\n';
        }
    }
    return out;
}

bool IniText::cl_fRead(const QByteArray &text, QVariantMap *values)
{
    int pos = 0;
    bool utf8 = false;
    if (text.startsWith("\xEF\xBB\xBF")) {
        utf8 = true;
        pos = 3;
    }
    // A malformed line clears this but does not stop the reading, so even on false `values` holds
    // what could be read. Entries already in the map stay unless a key read here replaces them,
    // and of a repeated key the last value wins.
    bool ok = true;
    QString section;
    int lineStart = 0;
    int lineLength = 0;
    int equalsPos = -1;
    while (nextLine(text, pos, lineStart, lineLength, equalsPos)) {
        if (text.at(lineStart) == '[') {
            const int close = text.indexOf(']', lineStart);
            QByteArray name;
            // The search runs through the whole data, so a bracket found beyond this line does not
            // count. For "[Main" the rest of the line is the name, and the result is false.
            if (close == -1 || close >= lineStart + lineLength) {
                ok = false;
                name = text.mid(lineStart + 1, lineLength - 1);
            } else {
                name = text.mid(lineStart + 1, close - lineStart - 1);
            }
            name = name.trimmed();
            if (name.compare("general", Qt::CaseInsensitive) == 0) {
                section.clear();
            } else {
                // unescapedKey would keep the '%', as "ge" is no hex number, so the mark is taken
                // off here: "[%General]" gives the prefix "General/".
                section = name.compare("%general", Qt::CaseInsensitive) == 0
                              ? QString::fromLatin1(name.mid(1))
                              : unescapedKey(name, 0, name.size());
                section += QLatin1Char('/');
            }
            continue;
        }
        if (equalsPos == -1) {
            if (text.at(lineStart) != ';')
                ok = false;
            continue;
        }
        // Blanks before the '=' are layout; a blank that belongs to a key is written as "%20".
        int keyEnd = equalsPos;
        while (keyEnd > lineStart && (text.at(keyEnd - 1) == ' ' || text.at(keyEnd - 1) == '\t'))
            --keyEnd;
        const QString key = section + unescapedKey(text, lineStart, keyEnd);
        QString value;
        QStringList list;
        if (unescapedValue(text, equalsPos + 1, lineStart + lineLength, utf8, value, list))
            values->insert(key, listOf(list));
        else
            values->insert(key, valueOf(value));
    }
    return ok;
}

} // namespace lumera
