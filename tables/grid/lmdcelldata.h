#pragma once

#include <QBrush>
#include <QFont>
#include <QMetaType>
#include <QString>

namespace lumera {

class _cl_CellEditor;
class _cl_TableCol;

// The cell kinds of the generic table editor; pages pass them as ints.
namespace CellKind {
enum : int {
    None = 0,
    Text = 1,
    Numeric = 2,
    Combo = 3,
    Check = 4,
    EditableCombo = 5,
    Color = 6,
    Font = 7,
    ImageFile = 8,
    ImageLibrary = 9,
};
} // namespace CellKind

// One cell of the generic table editor: its value as text and how it is
// shown and edited. The grid owns the records; the model items only point at
// them, and the page identifies a row by its key.
class _cl_lmdCellData
{
public:
    _cl_lmdCellData() = default;
    // A new cell of the column with the given text and row key.
    _cl_lmdCellData(const _cl_TableCol &column, const QString &text, const QString &rowKey);

    QString cl_vText;
    bool cl_vReadOnly = false;
    _cl_CellEditor *cl_oEditor = nullptr;
    int cl_vKind = CellKind::None;
    int cl_vAlignment = Qt::AlignCenter;
    QFont cl_oFont;
    QBrush cl_oCellForeground{Qt::black};
    QBrush cl_oCellBackground{Qt::white};
    QBrush cl_oReadOnlyBackground{Qt::lightGray};
    bool cl_vBlankZero = false;
    bool cl_vTextHidden = false;
    QString cl_vRowKey;
    QString cl_vToolTip;
};

} // namespace lumera

Q_DECLARE_METATYPE(lumera::_cl_lmdCellData *)
