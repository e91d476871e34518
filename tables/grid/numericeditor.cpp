#include "tables/grid/numericeditor.h"

#include "core/numbertext.h"
#include "core/operandvalue.h"
#include "tables/grid/celleditor.h"

namespace lumera {

_cl_NumericEditor::_cl_NumericEditor(_cl_CellEditor *settings, QWidget *parent)
    : QLineEdit(parent), cl_oSettings(settings)
{
    setFrame(true);
    // A decimal comma becomes a point as it is typed.
    connect(this, &QLineEdit::textEdited, this, [this](const QString &text) {
        if (text.contains(QLatin1Char(','))) {
            const int cursor = cursorPosition();
            setText(QString(text).replace(QLatin1Char(','), QLatin1Char('.')));
            setCursorPosition(cursor);
        }
    });
}

namespace {

// The number a cell takes from the text, or the reason it takes none.
bool readNumber(const QString &text, const _cl_CellEditor &settings, double *value, QString *reason)
{
    // A cell whose number goes into an operand answers as every place that
    // writes one does, its range first.
    if (!settings.cl_vValueType.isEmpty()) {
        QString stored;
        if (!_cl_operandValue::cl_fConvertWithin(settings.cl_vValueType, text, settings.cl_vMin, settings.cl_vMax,
                                                 &stored, reason))
            return false;
        *value = stored.toDouble();
        return true;
    }
    // Read as every door reads a number ("0x10" is 16, "010" and "1e" are
    // refused with their reasons), in double precision: a float would turn
    // 16777217 into 16777216.
    *reason = _cl_numberText::cl_fRefusal(text);
    if (!reason->isEmpty())
        return false;
    _cl_numberText::cl_fValue(text, value);
    // Written so that NaN falls outside as well.
    if (!(*value >= settings.cl_vMin && *value <= settings.cl_vMax)) {
        *reason = _cl_operandValue::cl_fOutOfFieldMessage(settings.cl_vMin, settings.cl_vMax);
        return false;
    }
    // A cell without decimals takes a whole number as the rule reads one:
    // "1e3" or "2.5" is none (2.5 is not rounded to a value nobody typed).
    qlonglong whole = 0;
    if (settings.cl_vDecimals == 0 && !_cl_operandValue::cl_fReadWhole(text, &whole)) {
        *reason = _cl_NumericEditor::cl_fWholeOnlyMessage();
        return false;
    }
    return true;
}

} // namespace

QString _cl_NumericEditor::cl_fWholeOnlyMessage()
{
    return tr("Bu hücreye yalnız tam sayı yazılabilir!");
}

QString _cl_NumericEditor::cl_fFormat(const QString &text, const _cl_CellEditor &settings)
{
    double value = 0;
    QString reason;
    if (!readNumber(text, settings, &value, &reason))
        return QString();
    const QString formatted = QString::asprintf("%*.*f", settings.cl_vDigits, settings.cl_vDecimals, value);
    // A cell that writes a Real takes its value as typed: the cell's decimals
    // lay it out only where they keep the float (a value shown with more
    // digits, 1.4013e-45 or 0.123457, typed back is not rounded to 0 or to
    // 0.1235, a value nobody typed).
    if (settings.cl_vValueType == QLatin1String("Real") &&
        _cl_numberText::cl_fNearestFloat(formatted.toDouble()) != _cl_numberText::cl_fNearestFloat(value)) {
        QString stored;
        _cl_operandValue::cl_fConvert(settings.cl_vValueType, text, &stored);
        return stored;
    }
    return formatted;
}

QString _cl_NumericEditor::cl_fRefusal(const QString &text, const _cl_CellEditor &settings)
{
    double value = 0;
    QString reason;
    return readNumber(text, settings, &value, &reason) ? QString() : reason;
}

bool _cl_NumericEditor::cl_fSetFormattedText(const QString &text)
{
    const QString formatted = cl_fFormat(text, *cl_oSettings);
    setText(formatted);
    return !formatted.isEmpty();
}

QString _cl_NumericEditor::cl_fFormattedText() const
{
    return cl_fFormat(text(), *cl_oSettings);
}

} // namespace lumera
