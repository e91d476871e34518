#include "core/operandvalue.h"

#include "core/operanddatadeger.h"

#include <QRegularExpression>

#include <cfloat>
#include <cmath>
#include <limits>

namespace lumera {

namespace {

struct WholeRange
{
    qlonglong low;
    qlonglong high;
    bool held; // a value beyond the range takes the nearest end
};

bool wholeRangeOf(const QString &typeName, WholeRange *range)
{
    if (typeName == QLatin1String("Bit"))
        *range = {0, 1, true};
    else if (typeName == QLatin1String("Byte"))
        *range = {0, 255, true};
    else if (typeName == QLatin1String("Word"))
        *range = {0, 65535, true};
    else if (typeName == QLatin1String("Double word"))
        *range = {0, 4294967295LL, true};
    else if (typeName == QLatin1String("Integer"))
        *range = {std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max(), false};
    else
        return false;
    return true;
}

bool refuse(QString *reason, const QString &why)
{
    if (reason)
        *reason = why;
    return false;
}

// A number as the messages show it: whole numbers without a point.
QString shownNumber(double value)
{
    return QString::number(value, 'g', 15);
}

} // namespace

bool _cl_operandValue::cl_fIsValueType(const QString &typeName)
{
    return typeName == QLatin1String("Real") || cl_fIsWholeType(typeName);
}

bool _cl_operandValue::cl_fIsWholeType(const QString &typeName)
{
    WholeRange range{};
    return wholeRangeOf(typeName, &range);
}

bool _cl_operandValue::cl_fReadWhole(const QString &text, qlonglong *value)
{
    static const QRegularExpression whole(QStringLiteral("^([+-]?)(\\d+)(?:\\.0*)?$"));
    const QRegularExpressionMatch match = whole.match(text.trimmed());
    if (!match.hasMatch())
        return false;
    bool ok = false;
    qlonglong read = match.captured(2).toLongLong(&ok, 10);
    if (!ok) // more digits than 64 bits hold: beyond every range, on its side
        read = std::numeric_limits<qlonglong>::max();
    *value = match.captured(1) == QLatin1String("-") ? -read : read;
    return true;
}

QString _cl_operandValue::cl_fFractionMessage(const QString &typeName)
{
    return tr("%1 tipine yalnız tam sayı yazılabilir!").arg(typeName);
}

QString _cl_operandValue::cl_fOutOfTypeMessage(const QString &typeName)
{
    return tr("Girilen değer %1 tipinin sınırları dışında!").arg(typeName);
}

QString _cl_operandValue::cl_fOutOfFieldMessage(double low, double high)
{
    return tr("Girilen değer %1 ile %2 arasında olmalıdır!").arg(shownNumber(low), shownNumber(high));
}

QString _cl_operandValue::cl_fNoValueTypeMessage(const QString &typeName)
{
    return tr("%1 tipinde bir operanda değer yazılamaz!").arg(typeName);
}

bool _cl_operandValue::cl_fConvert(const QString &typeName, const QString &text, QString *stored,
                                   QString *reason)
{
    const QString trimmed = text.trimmed();
    if (typeName == QLatin1String("Real")) {
        bool ok = false;
        const double value = trimmed.toDouble(&ok);
        if (!ok || std::isnan(value))
            return refuse(reason, cl_fNotNumericMessage());
        if (!std::isfinite(value) || std::fabs(value) > FLT_MAX)
            return refuse(reason, cl_fOutOfTypeMessage(typeName));
        // Written back with the float's own precision: three decimals would
        // turn small values into 0.
        *stored = QString::number(value, 'g', 9);
        return true;
    }
    WholeRange range{};
    if (!wholeRangeOf(typeName, &range))
        return refuse(reason, cl_fNoValueTypeMessage(typeName));

    // Digits, with a fraction of zeros at most.
    qlonglong value = 0;
    if (!cl_fReadWhole(trimmed, &value)) {
        bool number = false;
        const double read = trimmed.toDouble(&number);
        return refuse(reason,
                      number && !std::isnan(read) ? cl_fFractionMessage(typeName) : cl_fNotNumericMessage());
    }

    qlonglong result = value;
    if (typeName == QLatin1String("Bit")) {
        result = value != 0 ? 1 : 0;
    } else if (value < range.low || value > range.high) {
        if (!range.held)
            return refuse(reason, cl_fOutOfTypeMessage(typeName));
        result = qBound(range.low, value, range.high);
    }
    *stored = QString::number(result);
    return true;
}

bool _cl_operandValue::cl_fConvertWithin(const QString &typeName, const QString &text, double low,
                                         double high, QString *stored, QString *reason)
{
    bool number = false;
    const double value = text.trimmed().toDouble(&number);
    if (number && !std::isnan(value) && (value < low || value > high))
        return refuse(reason, cl_fOutOfFieldMessage(low, high));
    return cl_fConvert(typeName, text, stored, reason);
}

void _cl_operandValue::cl_fAskToWrite(_cl_operandDataDeger *operand, const QString &stored)
{
    // The request waits in the record until the link's (or the simulation's)
    // next turn sends it.
    operand->cl_vWriteValue = stored;
    operand->cl_vWriteRequest = true;
    operand->cl_vWritePending = true;
}

bool _cl_operandValue::cl_fRequestWrite(_cl_operandDataDeger *operand, const QString &text, QString *stored,
                                        QString *reason)
{
    QString value;
    if (!operand || !cl_fConvert(operand->cl_vDataType, text, &value, reason))
        return false;
    cl_fAskToWrite(operand, value);
    if (stored)
        *stored = value;
    return true;
}

bool _cl_operandValue::cl_fRequestWriteWithin(_cl_operandDataDeger *operand, const QString &text, double low,
                                              double high, QString *stored, QString *reason)
{
    QString value;
    if (!operand || !cl_fConvertWithin(operand->cl_vDataType, text, low, high, &value, reason))
        return false;
    cl_fAskToWrite(operand, value);
    if (stored)
        *stored = value;
    return true;
}

} // namespace lumera
