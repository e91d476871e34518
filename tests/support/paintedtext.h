#pragma once

#include <QList>
#include <QRectF>
#include <QString>

class QAbstractItemView;
class QGraphicsItem;
class QGraphicsView;
class QModelIndex;
class QStyleOptionViewItem;
class QWidget;

namespace lumera::test {

// One text a widget or a scene item drew, in the coordinates of the widget
// (or of the view's viewport): the room the text's line takes and the part
// of it the painter's clip let through.
struct PaintedText
{
    QString text;
    QRectF extent;
    QRectF shown;
    const QGraphicsItem *item = nullptr; // the scene item that drew it, if any
};

// The texts a widget draws itself (its own paint event, without its
// children and without its background), caught by a paint device that draws
// nothing and writes down every text with the clip it was drawn under.
QList<PaintedText> textsPaintedBy(QWidget *widget);

// What a widget shows as the user reads it: the texts it draws itself, in
// the order drawn, joined by single spaces (a line it wraps or breaks reads
// as one). A text shown as markup reads without its tags; one shown as
// text reads with them.
QString wordsPaintedBy(QWidget *widget);

// The texts the items of a view's scene draw where the viewport shows them,
// each item painted as the view paints it. Items that carry widgets are left
// out: their widgets are walked as widgets.
QList<PaintedText> textsPaintedIn(QGraphicsView *view);

// The texts the view's delegate draws for one entry when the entry is given
// the option's rectangle (a list not on screen yet, at the width it will
// have), in the coordinates of that rectangle's top left corner.
QList<PaintedText> textsPaintedForEntry(QAbstractItemView *view, const QModelIndex &index,
                                        const QStyleOptionViewItem &option);

} // namespace lumera::test
