/*
 * Builds a rectangle that carries one number property, and routes both its C table row and its
 * saved record through the rectangle's code plus that property.
 */
#include "hmi/valuedisplay.h"

#include "hmi/numberproperty.h"

#include <QDataStream>

namespace lumera {

ValueDisplay::ValueDisplay(_cl_operandManager *operandTable, const QMap<QString, _cl_dataTypeRange> &rangeMap,
                           const QRectF &rect, DesignerServices *services, QGraphicsItem *parent)
    : Rect(rect, services, parent), operandTable(operandTable), rangeMap(rangeMap)
{
    kind = ValueDisplayKind;
    numberProperty = new NumberProperty(operandTable, rangeMap, this, services);
    addProperty(numberProperty);
}

ValueDisplay::ValueDisplay(const ValueDisplay &other)
    : Rect(other), operandTable(other.operandTable), rangeMap(other.rangeMap)
{
    // The copy gets a number property of its own, re-owned to this display before it is
    // registered, while the operand table pointer stays shared.
    numberProperty = new NumberProperty(*other.numberProperty);
    numberProperty->setOwner(this);
    addProperty(numberProperty);
    kind = ValueDisplayKind;
}

QString ValueDisplay::cTableRow() const
{
    return tableRow(QStringLiteral("OBJ_VAR, "), numberProperty->cDataType());
}

void ValueDisplay::write(QDataStream &stream) const
{
    Rect::write(stream);
    stream << numberProperty;
}

bool ValueDisplay::read(QDataStream &stream)
{
    // If the rectangle's part fails to read, the number property is left untouched.
    return Rect::read(stream) && numberProperty->readRecord(stream);
}

} // namespace lumera
