/*
 * Fills in the settings a cell's editor works from. The setters store what they are given without
 * checking it and send no signal, so a grid already on screen learns of a change only when it is
 * painted again.
 */
#include "tables/grid/celleditor.h"

namespace lumera {

_cl_CellEditor::_cl_CellEditor(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_DontShowOnScreen);
}

void _cl_CellEditor::cl_fSetNumberFormat(double min, double max, int digits, int decimals)
{
    cl_vMin = min;
    cl_vMax = max;
    cl_vDigits = digits;
    cl_vDecimals = decimals;
}

void _cl_CellEditor::cl_fSetComboItems(const QStringList &items)
{
    cl_oItems = items;
}

void _cl_CellEditor::cl_fAddComboItem(const QString &text, const QString &value)
{
    // Both lists grow together here, whereas cl_fSetComboItems replaces the items alone.
    cl_oItems.append(text);
    cl_oValues.append(value);
}

void _cl_CellEditor::cl_fSetColor(const QColor &color)
{
    cl_oColor = color;
}

void _cl_CellEditor::cl_fSetFont(const QFont &font)
{
    cl_oFont = font;
}

void _cl_CellEditor::cl_fSetImagePaths(const QString &dataPath, const QString &projectPath)
{
    cl_vDataPath = dataPath;
    cl_vProjectPath = projectPath;
}

} // namespace lumera
