/*
 * Stores a rectangle with a text: the Rect part comes first in the stream and the text record
 * follows it, in writing and reading alike.
 */
#include "hmi/text.h"

#include "hmi/textproperty.h"

#include <QDataStream>

namespace lumera {

Text::Text(const QRectF &rect, DesignerServices *services, QGraphicsItem *parent)
    : Rect(rect, services, parent)
{
    kind = TextKind;
    textProperty = new TextProperty(this, services);
    addProperty(textProperty);
}

Text::Text(const Text &other) : Rect(other)
{
    textProperty = new TextProperty(*other.textProperty);
    // The copied property must point at this element, because paint and svg take their geometry
    // from the owner.
    textProperty->owner = this;
    addProperty(textProperty);
}

QString Text::cTableRow() const
{
    return tableRow(QStringLiteral("OBJ_LABEL, "), textProperty->cDataType());
}

void Text::write(QDataStream &stream) const
{
    Rect::write(stream);
    stream << textProperty;
}

bool Text::read(QDataStream &stream)
{
    return Rect::read(stream) && textProperty->readRecord(stream);
}

} // namespace lumera
