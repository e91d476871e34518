/*
 * Packs the ids and kind words of the composer's drags into byte arrays and reads the first string
 * back. The three writers share strings(), and one word list turns a kind word into its code and
 * back.
 */
#include "messages/messagepayload.h"

#include <QDataStream>
#include <QIODevice>

namespace lumera::_cl_messagePayload {

const QString cl_cNewObject = QStringLiteral("lumera/newObject");
const QString cl_cCommObject = QStringLiteral("lumera/commObject");
const QString cl_cNewSatr = QStringLiteral("lumera/newSatr");

namespace {

QByteArray strings(const QStringList &texts)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    for (const QString &text : texts)
        out << text;
    return bytes;
}

} // namespace

QByteArray cl_fNewObject(const QString &kindWord)
{
    return strings({kindWord});
}

QByteArray cl_fCommObject(const QString &itemId, const QString &rowId)
{
    return strings({itemId, rowId});
}

QByteArray cl_fNewSatr(const QString &rowId)
{
    return strings({rowId});
}

QString cl_fFirstString(const QByteArray &payload)
{
    QDataStream in(payload);
    QString text;
    in >> text;
    // A payload cut short leaves the stream in an error state, which gives the null string.
    return in.status() == QDataStream::Ok ? text : QString();
}

const QStringList &cl_fKindWords()
{
    // A word's index here is its messageobjectType code, so the order must follow the enum.
    static const QStringList words = {QStringLiteral("statikText"), QStringLiteral("onoff"),
                                      QStringLiteral("textvar"),    QStringLiteral("numericvar"),
                                      QStringLiteral("kontrolkar"), QStringLiteral("kumeText")};
    return words;
}

int cl_fKindOfWord(const QString &word)
{
    // indexOf gives -1 for an unknown word, which qMax turns into 0.
    return qMax(0, cl_fKindWords().indexOf(word));
}

QString cl_fWordOfKind(int kind)
{
    return cl_fKindWords().value(kind);
}

} // namespace lumera::_cl_messagePayload
