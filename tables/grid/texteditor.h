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

    // The typed text, cut to the longest text the settings allow.
    QString cl_fValue() const;

    _cl_CellEditor *cl_oSettings;
};

} // namespace lumera
