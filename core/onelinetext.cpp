/*
 * Finds the characters a single-line text cannot hold and swaps line breaks for a visible mark and
 * back.
 */
#include "core/onelinetext.h"

namespace lumera {

int _cl_oneLineText::cl_fFirstUnseen(const QString &text)
{
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            return i;
    }
    return -1;
}

const QChar _cl_oneLineText::cl_cBreakMark(0x23CE);

QString _cl_oneLineText::cl_fWithBreaksShown(const QString &text)
{
    QString shown = text;
    // The pair goes first so that "a\r\nb" gets one mark, not two. Reading marks back gives plain
    // LF whichever break stood there.
    shown.replace(QLatin1String("\r\n"), QString(cl_cBreakMark));
    for (const QChar each : {QChar(QLatin1Char('\n')), QChar(QLatin1Char('\r')), QChar(QChar::LineSeparator),
                             QChar(QChar::ParagraphSeparator)})
        shown.replace(each, cl_cBreakMark);
    return shown;
}

QString _cl_oneLineText::cl_fWithShownBreaksRead(const QString &text)
{
    return QString(text).replace(cl_cBreakMark, QLatin1Char('\n'));
}

} // namespace lumera
