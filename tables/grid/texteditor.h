#pragma once

#include <QLineEdit>

namespace lumera {

class _cl_CellEditor;

// Line editor of a text cell, limited to the settings' longest text.
class _cl_TextEditor : public QLineEdit
{
    Q_OBJECT

public:
    _cl_TextEditor(_cl_CellEditor *settings, QWidget *parent);

    // Shows the cell's stored text, all of it.
    void cl_fSetStoredText(const QString &text);
    // The text typed: the field takes no more than the settings allow, cut
    // between whole characters (_cl_inputRefusal), or a stored text's own
    // length.
    QString cl_fValue() const;

    _cl_CellEditor *cl_oSettings;
};

} // namespace lumera
