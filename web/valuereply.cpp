#include "web/valuereply.h"

#include "core/operanddatadeger.h"

#include <QStringRef>

#include <limits>

namespace lumera {

namespace {

const QLatin1String readWord("rdmem");
// The text a page gets for a slot while no value is live: the link's own
// text for a value it does not have, so a page never shows a stand-in 0 as
// if it came from a controller.
const QString noLiveValue = QStringLiteral("?");

// Reads a piece as a decimal number the way QString::toInt does. Slot
// numbers of up to nine plain digits (every slot a page names) are read here
// directly; anything else (signs, blanks of other kinds, long numbers) goes
// to the text reader, so both give the same answer for every piece.
int pieceNumber(const QString &request, int at, int length, bool *number)
{
    if (length > 0 && length <= 9) {
        const QChar *digit = request.constData() + at;
        int value = 0;
        int i = 0;
        for (; i < length; ++i) {
            const ushort code = digit[i].unicode();
            if (code < '0' || code > '9')
                break;
            value = value * 10 + (code - '0');
        }
        if (i == length) {
            *number = true;
            return value;
        }
    }
    return QStringRef(&request, at, length).toInt(number, 10);
}

} // namespace

ValueReply::ValueReply(const QString &request) : cl_vRequest(request)
{
    cl_vParts.emplace_back(QStringLiteral("RdMemRp "));
}

void ValueReply::cl_fAppend(const QString &value)
{
    // The value and its blank in the last part when there is room, else in a
    // new one with room set aside at once.
    if (cl_vParts.back().size() + value.size() + 1 > qMax(cl_vParts.back().capacity(), cl_cPartSize)) {
        cl_vParts.emplace_back();
        cl_vParts.back().reserve(qMax(cl_cPartSize, value.size() + 1));
    }
    QString &part = cl_vParts.back();
    part += value;
    part += QLatin1Char(' ');
}

bool ValueReply::cl_fStep(_cl_operandDataDeger *const *slotArray, bool live, qint64 &budget)
{
    if (cl_vDone)
        return true;
    const int size = cl_vRequest.size();
    if (!cl_vStarted) {
        cl_vStarted = true;
        // The pieces are split at every single blank: two blanks in a row
        // give an empty piece, and a blank at the end an empty last piece.
        int end = cl_vRequest.indexOf(QLatin1Char(' '));
        if (end < 0)
            end = size;
        budget -= end + 1;
        if (QStringRef(&cl_vRequest, 0, end) != readWord) {
            cl_vDone = true;
            return true;
        }
        cl_vAt = end + 1;
    }
    const QChar *text = cl_vRequest.constData();
    // cl_vAt past the end: the last piece was the one the text ends with.
    while (cl_vAt <= size) {
        if (budget <= 0)
            return false;
        int end = cl_vAt;
        while (end < size && text[end] != QLatin1Char(' '))
            ++end;
        const int length = end - cl_vAt;
        bool number = false;
        const int slot = pieceNumber(cl_vRequest, cl_vAt, length, &number);
        cl_vAt = end + 1;
        budget -= length + 1;
        if (!number) {
            cl_vMalformed = true;
            continue;
        }
        if (slot < 0 || slot >= cl_vOperandSlotCount || !slotArray || !slotArray[slot])
            continue;
        // A value taken for writing is the one in force from the simulation's
        // next turn: read before that turn, the value it replaces would put
        // the page back to the old value under the user's eyes.
        const _cl_operandDataDeger *operand = slotArray[slot];
        const QString &value = !live                       ? noLiveValue
                               : operand->cl_vWriteRequest ? operand->cl_vWriteValue
                                                           : operand->cl_vLiveValue;
        cl_fAppend(value);
        budget -= value.size() + 1;
    }
    cl_vDone = true;
    return true;
}

std::vector<QString> ValueReply::cl_fTakeParts()
{
    return std::move(cl_vParts);
}

QString ValueReply::cl_fTakeRequest()
{
    return std::move(cl_vRequest);
}

QString ValueReply::cl_fJoin(const std::vector<QString> &parts)
{
    if (parts.size() == 1)
        return parts.front();
    int size = 0;
    for (const QString &part : parts)
        size += part.size();
    QString reply;
    reply.reserve(size);
    for (const QString &part : parts)
        reply += part;
    return reply;
}

QString ValueReply::cl_fBuild(const QString &request, _cl_operandDataDeger *const *slotArray, bool live,
                              bool *malformed)
{
    ValueReply reply(request);
    qint64 budget = std::numeric_limits<qint64>::max();
    reply.cl_fStep(slotArray, live, budget);
    if (malformed)
        *malformed = reply.cl_fMalformed();
    return cl_fJoin(reply.cl_fParts());
}

} // namespace lumera
