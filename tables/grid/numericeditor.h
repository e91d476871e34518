#pragma once

#include <QLineEdit>

namespace lumera {

class _cl_CellEditor;

// Line editor of a numeric cell. Numbers are read in single precision and
// written with the settings' field width and decimals ("%10.0f" by default,
// so 12 becomes eight blanks and 12); a text that is no number or lies
// outside the settings' range gives an empty value.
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

    _cl_CellEditor *cl_oSettings;
};

} // namespace lumera
