#pragma once

#include <QLineEdit>

namespace lumera {

class _cl_CellEditor;

// Line editor of a numeric cell. Numbers are read as every door reads one
// (_cl_numberText), in double precision (a whole number is taken as typed),
// and written with the settings' field
// width and decimals ("%10.0f" by default,
// so 12 becomes eight blanks and 12); a text that is no number, lies outside
// the settings' range or is no whole number where the cell shows no
// decimals (2.5 is not rounded to a value nobody typed, nor is 1e3 read as
// 1000) gives an empty value, and cl_fRefusal says why. A cell whose value
// goes into an operand of a type reads by the one rule for typed values.
class _cl_NumericEditor : public QLineEdit
{
    Q_OBJECT

public:
    _cl_NumericEditor(_cl_CellEditor *settings, QWidget *parent);

    // Shows text formatted; false (and an empty editor) when it is no number
    // in range.
    bool cl_fSetFormattedText(const QString &text);
    // The editor's text formatted, or "" when it is no number in range.
    QString cl_fFormattedText() const;

    // The formatting rule itself, for the given settings.
    static QString cl_fFormat(const QString &text, const _cl_CellEditor &settings);
    // Why the rule gives no value for the text; empty when it gives one.
    static QString cl_fRefusal(const QString &text, const _cl_CellEditor &settings);
    // Why a field of whole numbers refuses a fraction or an exponent.
    static QString cl_fWholeOnlyMessage();

    _cl_CellEditor *cl_oSettings;
};

} // namespace lumera
