#pragma once

#include "core/datatype.h"
#include "hmi/rect.h"

#include <QMap>

namespace lumera {

class NumberProperty;
class _cl_operandManager;

// A numeric display (or entry) of a panel screen bound to a PLC operand: a
// rectangle whose number property holds the binding and the format.
class ValueDisplay : public Rect
{
    Q_OBJECT

public:
    ValueDisplay(_cl_operandManager *operandTable, const QMap<QString, _cl_dataTypeRange> &rangeMap,
                 const QRectF &rect, DesignerServices *services, QGraphicsItem *parent = nullptr);
    ValueDisplay(const ValueDisplay &other);

    QString cTableRow() const override;
    void write(QDataStream &stream) const override;
    bool read(QDataStream &stream) override;

    _cl_operandManager *operandTable;
    QMap<QString, _cl_dataTypeRange> rangeMap;
    NumberProperty *numberProperty = nullptr;
};

} // namespace lumera
