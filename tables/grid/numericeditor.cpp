#include "tables/grid/numericeditor.h"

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

QString _cl_NumericEditor::cl_fFormat(const QString &text, const _cl_CellEditor &settings)
{
    bool ok = false;
    const float number = text.toFloat(&ok);
    if (!ok)
        return QString();
    const double value = number;
    // Written so that NaN falls outside as well.
    if (!(value >= settings.cl_vMin && value <= settings.cl_vMax))
        return QString();
    return QString::asprintf("%*.*f", settings.cl_vDigits, settings.cl_vDecimals, value);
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
