#pragma once

#include "hmi/rect.h"

namespace lumera {

class TextProperty;

// A text of a panel screen: a rectangle whose text property holds the rows
// of text, one per language.
class Text : public Rect
{
    Q_OBJECT

public:
    Text(const QRectF &rect, DesignerServices *services, QGraphicsItem *parent = nullptr);
    Text(const Text &other);

    QString cTableRow() const override;
    void write(QDataStream &stream) const override;
    bool read(QDataStream &stream) override;

    TextProperty *textProperty = nullptr;
};

} // namespace lumera
