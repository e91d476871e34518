#include "core/operandvalue.h"

#include "core/numbertext.h"
#include "core/operanddatadeger.h"
#include "core/operandgrammar.h"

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
    if (_cl_numberText::cl_fWhole(text, value))
        return true;
    // Digits with a fraction of zeros, as a slider gives a whole number; C
    // reads digits before a point as decimal, leading zeros or not.
    static const QRegularExpression zeros(QStringLiteral("\\A([+-]?\\d+)\\.0*\\z"));
    const QRegularExpressionMatch match = zeros.match(text.trimmed());
    return match.hasMatch() && _cl_numberText::cl_fWhole(cl_fDecimalText(match.captured(1)), value);
}

QString _cl_operandValue::cl_fNotNumericMessage()
{
    return _cl_numberText::cl_fNoNumberReason();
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
    const QString refusal = _cl_numberText::cl_fRefusal(text);
    if (!refusal.isEmpty())
        return refuse(reason, refusal);
    double number = 0;
    bool withFraction = false;
    _cl_numberText::cl_fValue(text, &number, &withFraction);
    if (typeName == QLatin1String("Real")) {
        // What a float holds, as the link and the simulation write it: the
        // largest float, which prints as 3.4028235e+38, is taken back.
        if (!_cl_numberText::cl_fIsRealValue(number))
            return refuse(reason, cl_fOutOfTypeMessage(typeName));
        // Written back with the float's own precision: three decimals would
        // turn small values into 0.
        *stored = QString::number(number, 'g', 9);
        return true;
    }
    WholeRange range{};
    if (!wholeRangeOf(typeName, &range))
        return refuse(reason, cl_fNoValueTypeMessage(typeName));

    // Digits, with a fraction of zeros at most.
    qlonglong value = 0;
    if (!cl_fReadWhole(text, &value))
        return refuse(reason, cl_fFractionMessage(typeName));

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
    double value = 0;
    if (_cl_numberText::cl_fValue(text, &value)) {
        // A Real's limits hold the float the number is written as.
        if (typeName == QLatin1String("Real") && _cl_numberText::cl_fIsRealValue(value))
            value = double(_cl_numberText::cl_fNearestFloat(value));
        if (value < low || value > high)
            return refuse(reason, cl_fOutOfFieldMessage(low, high));
    }
    return cl_fConvert(typeName, text, stored, reason);
}

bool _cl_operandValue::cl_fReadPowerOnValue(const QString &typeName, const QString &text, QString *stored,
                                            QString *message)
{
    const auto refuse = [message](const QString &why) {
        if (message)
            *message = why;
        return false;
    };
    const QString refusal = _cl_numberText::cl_fRefusal(text);
    if (!refusal.isEmpty())
        return refuse(refusal);
    double value = 0;
    _cl_numberText::cl_fValue(text, &value);
    if (!std::isfinite(value))
        return refuse(cl_fPowerOnOutOfRangeMessage());
    double low = 0;
    double high = 0;
    if (typeName == QLatin1String("Bit")) {
        if (value != 0 && value != 1)
            return refuse(cl_fPowerOnOutOfRangeMessage());
        high = 1;
    } else if (typeName == QLatin1String("Byte")) {
        high = 255;
    } else if (typeName == QLatin1String("Word")) {
        high = 65535;
    } else if (typeName == QLatin1String("Double word")) {
        high = 4294967295.0;
    } else if (typeName == QLatin1String("Integer")) {
        low = -2147483648.0;
        high = 2147483647.0;
    } else if (typeName == QLatin1String("Real")) {
        // What a float holds, as the compiler reads the value into one:
        // beyond it the controller would start with an infinity nobody
        // typed, and a number nearer zero than any float with 0. The largest
        // float, which prints as 3.4028235e+38, is one.
        if (!_cl_numberText::cl_fIsRealValue(value))
            return refuse(cl_fPowerOnOutOfRangeMessage());
        low = -std::numeric_limits<double>::max();
        high = std::numeric_limits<double>::max();
    } else {
        *stored = _cl_numberText::cl_fStoredText(text);
        return true;
    }
    if (value < low || value > high)
        return refuse(cl_fPowerOnOutOfRangeMessage());
    // A whole type starts with a whole number as the one rule for typed
    // values reads one: 2.5 or 1e3 is none (the compiler would cut 2.5 to 2).
    qlonglong whole = 0;
    if (cl_fIsWholeType(typeName)) {
        if (!cl_fReadWhole(text, &whole))
            return refuse(cl_fFractionMessage(typeName));
        *stored = QString::number(whole);
        return true;
    }
    if (text.trimmed().startsWith(QLatin1Char('.')))
        return refuse(cl_fPowerOnFormatMessage());
    *stored = _cl_numberText::cl_fStoredText(text);
    return true;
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
