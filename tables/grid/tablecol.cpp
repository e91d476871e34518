/*
 * Holds the settings of one grid column, which other grid code reads straight from the fields. The
 * setters only store values and notify nobody, so cells already built keep what they copied.
 */
#include "tables/grid/tablecol.h"

#include "tables/grid/celleditor.h"

#include <QApplication>

namespace lumera {

_cl_TableCol::_cl_TableCol(const QString &headerText, QObject *parent)
    : QObject(parent), cl_vHeaderText(headerText), cl_oHeaderFont(cl_fGridFont(true)),
      cl_oEditor(new _cl_CellEditor)
{}

_cl_TableCol::~_cl_TableCol()
{
    // Cell records built from this column hold the same pointer, so they must not use it after
    // this.
    delete cl_oEditor;
}

QFont _cl_TableCol::cl_fGridFont(bool bold)
{
    const int appPixels = QApplication::font().pixelSize();
    QFont font(QStringLiteral("Arial"));
    // pixelSize() is -1 for a font sized in points, hence the fallback; 12 pixels would give 14.
    font.setPixelSize(appPixels > 0 ? appPixels + 2 : 17);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    font.setStyle(QFont::StyleNormal);
    return font;
}

void _cl_TableCol::cl_fSetKind(int kind)
{
    cl_vKind = kind;
}

void _cl_TableCol::cl_fSetReadOnly(bool readOnly)
{
    cl_vReadOnly = readOnly;
}

void _cl_TableCol::cl_fSetAlignment(int flags)
{
    cl_vAlignment = flags;
}

void _cl_TableCol::cl_fSetWidth(double width)
{
    cl_vWidth = width;
}

void _cl_TableCol::cl_fSetDefaultText(const QString &text)
{
    cl_vDefaultText = text;
}

void _cl_TableCol::cl_fSetBlankZero(bool blankZero)
{
    cl_vBlankZero = blankZero;
}

void _cl_TableCol::cl_fSetTextHidden(bool hidden)
{
    cl_vTextHidden = hidden;
    // Replaces a width set earlier.
    cl_vWidth = 1.0;
}

} // namespace lumera
