/*
 * Fills text templates. cl_fReadFile gets a file's text, cl_fSections cuts it into named
 * templates, and cl_fFill or cl_fFillLines puts values in place of the placeholders that
 * placeholderLength recognises. Filling builds a new result and leaves cl_vText as it is, so one
 * template can be filled many times.
 */
#include "core/texttemplate.h"

#include "core/boundedfile.h"

#include <QFile>

namespace lumera {

namespace {

const QLatin1String kSectionMarker("@@ ");

bool isNameStart(QChar c)
{
    return c >= QLatin1Char('A') && c <= QLatin1Char('Z');
}

bool isNameChar(QChar c)
{
    return isNameStart(c) || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('_');
}

// The length of the placeholder "@NAME@" that starts at `at`, 0 when none does.
int placeholderLength(const QString &text, int at)
{
    // `at` must lie inside the text. For "@AB@" at 0, `end` stops at 3 and the length is 4; "@aB@"
    // and an unclosed "@AB" give 0.
    if (text.at(at) != QLatin1Char('@') || at + 1 >= text.size() || !isNameStart(text.at(at + 1)))
        return 0;
    int end = at + 2;
    while (end < text.size() && isNameChar(text.at(end)))
        ++end;
    if (end >= text.size() || text.at(end) != QLatin1Char('@'))
        return 0;
    return end - at + 1;
}

// An empty text has no lines, while "a\n\n" has two, "a" and an empty one, as only one trailing
// part is dropped.
QStringList splitLines(const QString &text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

bool _cl_textTemplate::cl_fReadFile(const QString &path, QString *text)
{
    // The program's own templates and those of the data folder: only a
    // regular file within a text's bound.
    QByteArray bytes;
    if (!BoundedFile::cl_fRead(path, BoundedFile::Kind::Text, &bytes))
        return false;
    *text = QString::fromUtf8(bytes);
    return true;
}

QMap<QString, _cl_textTemplate> _cl_textTemplate::cl_fSections(const QString &text)
{
    QMap<QString, _cl_textTemplate> sections;
    QString *current = nullptr;
    for (const QString &line : splitLines(text)) {
        if (line.startsWith(kSectionMarker)) {
            const QString name = line.mid(kSectionMarker.size()).trimmed();
            current = &sections[name].cl_vText;
            // When a name comes twice, the later section replaces the earlier one.
            current->clear();
            continue;
        }
        if (current)
            *current += line + QLatin1Char('\n');
    }
    return sections;
}

QString _cl_textTemplate::cl_fFill(const QHash<QString, QString> &values, QStringList *missing) const
{
    QString out;
    out.reserve(cl_vText.size());
    int i = 0;
    while (i < cl_vText.size()) {
        const int length = placeholderLength(cl_vText, i);
        if (length == 0) {
            // Moving on by a single character lets "@@A@" give a literal "@" and then the
            // placeholder @A@.
            out += cl_vText.at(i++);
            continue;
        }
        const QString name = cl_vText.mid(i + 1, length - 2);
        const auto value = values.constFind(name);
        if (value != values.constEnd()) {
            out += *value;
        } else {
            out += cl_vText.midRef(i, length);
            // Names are added to what the list already holds, each once, so cl_fFillLines can pass
            // the same list for every line.
            if (missing && !missing->contains(name))
                missing->append(name);
        }
        i += length;
    }
    return out;
}

QStringList _cl_textTemplate::cl_fFillLines(const QHash<QString, QString> &values,
                                            const QHash<QString, QStringList> &lists,
                                            QStringList *missing) const
{
    QStringList out;
    for (const QString &line : splitLines(cl_vText)) {
        // The empty check comes first because placeholderLength reads the character at 0. An
        // indented "  @X@" does not count as a list line and is filled from `values` alone.
        if (!line.isEmpty() && placeholderLength(line, 0) == line.size()) {
            const auto list = lists.constFind(line.mid(1, line.size() - 2));
            if (list != lists.constEnd()) {
                out += *list;
                continue;
            }
        }
        out += _cl_textTemplate(line).cl_fFill(values, missing);
    }
    return out;
}

} // namespace lumera
