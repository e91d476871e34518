/*
 * Holds the undo steps for adding, deleting, moving, resizing and rotating an element. QUndoStack
 * runs redo() when a command is pushed, so an element joins or leaves its page there. A move,
 * resize or rotation must already be applied when its command is built, because the constructor
 * reads the new state from the element and the first redo() repeats it. Successive steps of one of
 * these three kinds on the same element merge into one.
 */
#include "hmi/designercommands.h"

#include "hmi/line.h"
#include "hmi/polygon.h"
#include "hmi/scene.h"
#include "hmi/scenewidget.h"
#include "hmi/text.h"
#include "hmi/valuedisplay.h"

#include <QDataStream>

namespace lumera {

namespace {

void repaint(QGraphicsScene *page)
{
    if (page)
        page->update();
}

} // namespace

AddCommand::AddCommand(int kind, SceneWidget *designer, int polygonSides)
    : designer(designer), polygonSides(polygonSides)
{
    element = createElement(kind, designer, polygonSides);
    if (element)
        designer->connectElement(element);
    repaint(designer->currentScene());
}

AddCommand::AddCommand(const Element *source, SceneWidget *designer) : designer(designer)
{
    element = copyElement(source);
    if (element)
        designer->connectElement(element);
    repaint(designer->currentScene());
}

AddCommand::AddCommand(QDataStream &stream, SceneWidget *designer)
    : designer(designer), polygonSides(designer->polygonSides)
{
    qint32 kind = -1;
    stream >> kind;
    if (stream.status() != QDataStream::Ok) {
        readOutcome = Damaged;
        return;
    }
    // The check comes before anything is created. Each kind in this range needs a case in
    // createElement(), since the element is used directly below.
    if (kind < Element::LineKind || kind > Element::TextKind) {
        readOutcome = UnknownKind;
        return;
    }
    element = createElement(kind, designer, polygonSides);
    designer->connectElement(element);
    stream >> position;
    // A half-read element is deleted and the pointer cleared, so redo(), undo() and the destructor
    // then have nothing to act on.
    if (stream.status() != QDataStream::Ok || !Element::isSane(position) || !element->read(stream)) {
        readOutcome = Damaged;
        delete element;
        element = nullptr;
        return;
    }
    repaint(designer->currentScene());
}

AddCommand::~AddCommand()
{
    // An element on a page belongs to its scene, which deletes it; removeItem() hands that
    // ownership back, so one taken off its page is deleted here.
    if (element && !element->scene())
        delete element;
}

Element *AddCommand::createElement(int kind, SceneWidget *designer, int polygonSides)
{
    DesignerServices *services = &designer->services();
    switch (kind) {
    case Element::LineKind:
        return new Line(services);
    case Element::RectKind:
        return new Rect(services);
    case Element::PolygonKind:
        // A polygon of fewer than three sides has no shape.
        return new Polygon(QPointF(0, 0), qBound(Polygon::minimumSides, polygonSides, Polygon::maximumSides),
                           50.0f, services);
    case Element::ValueDisplayKind:
        return new ValueDisplay(designer->operandTable, designer->rangeMap, QRectF(0, 0, 100, 50), services);
    case Element::TextKind:
        return new Text(QRectF(0, 0, 100, 50), services);
    default:
        return nullptr;
    }
}

Element *AddCommand::copyElement(const Element *source)
{
    // qobject_cast also accepts subclasses, so Rect comes after the more special classes; tried
    // first, it would copy an element derived from Rect as a bare rectangle.
    if (const auto *value = qobject_cast<const ValueDisplay *>(source))
        return new ValueDisplay(*value);
    if (const auto *text = qobject_cast<const Text *>(source))
        return new Text(*text);
    if (const auto *rect = qobject_cast<const Rect *>(source))
        return new Rect(*rect);
    if (const auto *polygon = qobject_cast<const Polygon *>(source))
        return new Polygon(*polygon);
    if (const auto *line = qobject_cast<const Line *>(source))
        return new Line(*line);
    return nullptr;
}

void AddCommand::redo()
{
    // cl_oPage is null on the first run and again once its page has been deleted; both cases use
    // the current page.
    Scene *page = cl_oPage ? cl_oPage.data() : designer->currentScene();
    if (!element || !page)
        return;
    cl_oPage = page;
    element->setName(page->countElements());
    // The element joins the page before it is placed, because Element::itemChange() snaps a new
    // position to the grid of the page and finds no grid while the element is on none.
    page->addItem(element);
    element->setPos(position);
    page->clearSelection();
    page->update();
}

void AddCommand::undo()
{
    if (!element || !element->scene())
        return;
    QGraphicsScene *page = element->scene();
    page->removeItem(element);
    page->update();
}

DeleteCommand::DeleteCommand(Element *element, SceneWidget *designer)
    : element(element), designer(designer), cl_oPage(qobject_cast<Scene *>(element->scene()))
{
    // Through Element::itemChange() this hides the handles and closes the property panel while the
    // element is still on its page.
    element->setSelected(false);
}

void DeleteCommand::redo()
{
    if (QGraphicsScene *page = element->scene()) {
        cl_oPage = qobject_cast<Scene *>(page);
        page->removeItem(element);
        page->update();
    }
}

void DeleteCommand::undo()
{
    Scene *page = cl_oPage ? cl_oPage.data() : designer->currentScene();
    if (!page || element->scene())
        return;
    page->addItem(element);
    page->update();
}

MoveCommand::MoveCommand(Element *element, const QPointF &oldPos)
    : element(element), oldPos(oldPos), newPos(element->scenePos())
{}

void MoveCommand::redo()
{
    element->setPos(newPos);
    repaint(element->scene());
}

void MoveCommand::undo()
{
    element->setPos(oldPos);
    repaint(element->scene());
}

bool MoveCommand::mergeWith(const QUndoCommand *other)
{
    // QUndoStack offers a command for merging only when both have the same id(), which makes this
    // cast valid; the id must therefore differ between command classes.
    const auto *next = static_cast<const MoveCommand *>(other);
    if (next->element != element)
        return false;
    // The newer command's redo() has already run, so the element stands at its final place. oldPos
    // stays: moves from 0 to 10 and from 10 to 30 become one step that undoes to 0.
    newPos = element->scenePos();
    return true;
}

ResizeCommand::ResizeCommand(Element *element, const QRectF &oldRect, const QRectF &newRect)
    : element(element), oldRect(oldRect), newRect(newRect), cl_vOldShape(element->grabbedShape()),
      cl_vNewShape(element->shapeState())
{}

void ResizeCommand::redo()
{
    element->setShapeState(cl_vNewShape);
    repaint(element->scene());
}

void ResizeCommand::undo()
{
    // Without a saved shape the corner of the old rectangle sets the size: 100 by 50 at the origin
    // gives the point (100, 50).
    if (cl_vOldShape.isValid())
        element->setShapeState(cl_vOldShape);
    else
        element->resizeTo(oldRect.bottomRight());
    repaint(element->scene());
}

bool ResizeCommand::mergeWith(const QUndoCommand *other)
{
    const auto *next = static_cast<const ResizeCommand *>(other);
    if (next->element != element)
        return false;
    newRect = QRectF(element->scenePos(), element->size());
    cl_vNewShape = element->shapeState();
    return true;
}

RotateCommand::RotateCommand(Element *element, float oldAngle)
    : element(element), oldAngle(oldAngle), newAngle(float(element->rotation()))
{}

void RotateCommand::redo()
{
    element->setRotation(newAngle);
    repaint(element->scene());
}

void RotateCommand::undo()
{
    element->setRotation(oldAngle);
    repaint(element->scene());
}

bool RotateCommand::mergeWith(const QUndoCommand *other)
{
    const auto *next = static_cast<const RotateCommand *>(other);
    if (next->element != element)
        return false;
    newAngle = float(element->rotation());
    return true;
}

} // namespace lumera
