// Rewriting a C expression typed into a command: operand names become the C
// text of their operands, everything else stays as it was typed.
#include "core/globalenv.h"
#include "core/operandgrammar.h"
#include "core/operandmanager.h"

#include <QHash>
#include <QRegularExpression>
#include <QVector>

#include <algorithm>

namespace lumera {

QStringList _cl_operandManager::cl_fCExpressionTokens()
{
    // Separators first, then the C keywords; the order decides how a text is
    // cut. A keyword is cut only as a whole word, and no operand can be named
    // like one, so the keywords only keep themselves from being looked up.
    return QStringList{QStringLiteral("["), QStringLiteral("]"), QStringLiteral(">="), QStringLiteral("<="),
                       QStringLiteral("<"), QStringLiteral(">"), QStringLiteral("\n"), QStringLiteral("!="),
                       QStringLiteral("="), QStringLiteral("{"), QStringLiteral("}"),  QStringLiteral(" "),
                       QStringLiteral("+"), QStringLiteral("-"), QStringLiteral("*"),  QStringLiteral("/"),
                       QStringLiteral("("), QStringLiteral(")"), QStringLiteral(";")} +
           cl_fCKeywords();
}

namespace {

// One character is cut wherever it stands; a keyword only as a whole word.
const QRegularExpression &tokenPattern(const QString &token)
{
    static QHash<QString, QRegularExpression> cache;
    auto it = cache.find(token);
    if (it == cache.end()) {
        const QString pattern = token.size() == 1 ? QLatin1Char('[') + token + QLatin1Char(']')
                                                  : QStringLiteral("\\b(") + token + QStringLiteral(")\\b");
        it = cache.insert(token, QRegularExpression(pattern));
    }
    return it.value();
}

// Cuts every piece at the token; the token itself becomes a piece between
// the parts, so joining the pieces gives the text back.
QStringList cutAt(const QStringList &pieces, const QString &token)
{
    const QRegularExpression &pattern = tokenPattern(token);
    QStringList result;
    result.reserve(pieces.size());
    for (const QString &piece : pieces) {
        const QStringList parts = piece.split(pattern, Qt::KeepEmptyParts);
        if (parts.size() < 2) {
            result.append(piece);
            continue;
        }
        for (int i = 0; i < parts.size(); ++i) {
            if (i > 0)
                result.append(token);
            result.append(parts.at(i));
        }
    }
    return result;
}

} // namespace

QString _cl_operandManager::cl_fExpressionToC(const QString &text) const
{
    QString expression = text;
    expression.replace(QLatin1Char('\t'), QLatin1Char(' '));
    QStringList pieces{expression};
    for (const QString &token : cl_vCTokens)
        pieces = cutAt(pieces, token);

    // One pass over the slots: the slots of every name a piece may equal, in
    // slot order, so each piece is tested against the slots in order.
    QHash<QString, QVector<int>> slotsByName;
    for (int i = 0; i < cl_vOperandSlotCount; ++i) {
        const _cl_operandDataDeger *r = cl_vSlots[i];
        if (r && !r->cl_vName.isEmpty() && r->cl_vDataType != QLatin1String("Sbt"))
            slotsByName[r->cl_vName].append(i);
    }
    for (QString &piece : pieces) {
        int tested = -1; // slots up to here have been tested against the piece
        for (;;) {
            const auto it = slotsByName.constFind(piece);
            if (it == slotsByName.constEnd())
                break;
            const QVector<int> &candidates = it.value();
            const auto next = std::upper_bound(candidates.begin(), candidates.end(), tested);
            if (next == candidates.end())
                break;
            tested = *next;
            piece = cl_oGlobalEnv->cl_fOperandCExpression(cl_vSlots[tested]);
        }
    }
    return pieces.join(QString());
}

} // namespace lumera
