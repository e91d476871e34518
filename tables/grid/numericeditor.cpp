#include "tables/grid/numericeditor.h"

#include "core/operandvalue.h"
#include "tables/grid/celleditor.h"

#include <cmath>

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

enum class Reading { Number, NotNumber, Outside, Fraction };

Reading readNumber(const QString &text, const _cl_CellEditor &settings, double *value)
{
    // In double precision: a float would turn 16777217 into 16777216.
    bool ok = false;
    *value = text.toDouble(&ok);
    if (!ok)
        return Reading::NotNumber;
    // Written so that NaN falls outside as well.
    if (!(*value >= settings.cl_vMin && *value <= settings.cl_vMax))
        return Reading::Outside;
    if (settings.cl_vDecimals == 0 && std::floor(*value) != *value)
        return Reading::Fraction;
    return Reading::Number;
}

} // namespace

QString _cl_NumericEditor::cl_fFormat(const QString &text, const _cl_CellEditor &settings)
{
    double value = 0;
    if (readNumber(text, settings, &value) != Reading::Number)
        return QString();
    return QString::asprintf("%*.*f", settings.cl_vDigits, settings.cl_vDecimals, value);
}

QString _cl_NumericEditor::cl_fRefusal(const QString &text, const _cl_CellEditor &settings)
{
    double value = 0;
    switch (readNumber(text, settings, &value)) {
    case Reading::NotNumber:
        return _cl_operandValue::cl_fNotNumericMessage();
    case Reading::Outside:
        return _cl_operandValue::cl_fOutOfFieldMessage(settings.cl_vMin, settings.cl_vMax);
    case Reading::Fraction:
        return tr("Bu hücreye yalnız tam sayı yazılabilir!");
    case Reading::Number:
        break;
    }
    return QString();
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
