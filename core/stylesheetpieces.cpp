/*
 * Puts shared pieces into a style sheet's text. Piece lines are looked for in the text as given,
 * so inserted text is not searched. The result is built by copying the stretch before each line
 * and then the piece, with `from` marking how far the text has been used up.
 */
#include "core/stylesheetpieces.h"

#include "core/boundedfile.h"
#include "core/shippeddata.h"

#include <QDir>
#include <QRegularExpression>

namespace lumera {

QString StyleSheetPieces::cl_fExpand(const QString &folder, const QString &text, QStringList *refused)
{
    static const QRegularExpression line(
        QStringLiteral("^[ \\t]*/\\*[ \\t]*piece:[ \\t]*([^*/\\\\\\n]+?)[ \\t]*\\*/"
                       "[ \\t]*$"),
        QRegularExpression::MultilineOption);
    if (!text.contains(QLatin1String("piece:")))
        return text;
    QString expanded;
    int from = 0;
    QRegularExpressionMatchIterator it = line.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        const QString name = match.captured(1);
        if (name == QLatin1String(".") || name == QLatin1String(".."))
            continue;
        const QString path = ShippedData::cl_fReadPath(QDir(folder).filePath(name));
        QByteArray bytes;
        QString reason;
        if (!BoundedFile::cl_fRead(path, BoundedFile::Kind::StyleSheet, &bytes, &reason)) {
            if (refused)
                *refused << QStringLiteral("%1 (%2)").arg(QDir::toNativeSeparators(path), reason);
            // `from` stays where it is, so the next stretch copied still holds this line.
            continue;
        }
        QString piece = QString::fromUtf8(bytes);
        // The match ends before the line's own line feed, so keeping the piece's last one too
        // would add an empty line.
        if (piece.endsWith(QLatin1Char('\n')))
            piece.chop(1);
        expanded += text.midRef(from, match.capturedStart() - from) + piece;
        from = match.capturedEnd();
    }
    return from == 0 ? text : expanded + text.midRef(from);
}

} // namespace lumera
