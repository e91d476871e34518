// The editing slots of the screen designer: new elements, the clipboard,
// groups, alignment, stacking and the element changes that become undo steps.
#include "hmi/designercommands.h"
#include "hmi/element.h"
#include "hmi/polygon.h"
#include "hmi/scene.h"
#include "hmi/scenewidget.h"

#include <QButtonGroup>
#include <QGraphicsItemGroup>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStackedLayout>
#include <QToolButton>
#include <QUndoStack>

#include <algorithm>
#include <cmath>

namespace lumera {

namespace {

// Passed to align() as a plain int, since the header declares it without this type.
enum Edge { TopEdge, BottomEdge, LeftEdge, RightEdge };

// qFuzzyCompare() is relative to the smaller value, so zero equals nothing but zero: a coordinate
// going from 0 to 1e-15 counts as changed.
bool fuzzyEqual(double a, double b)
{
    return qFuzzyCompare(a, b);
}

} // namespace

QList<Element *> SceneWidget::selectedElements() const
{
    QList<Element *> result;
    const Scene *page = currentScene();
    if (!page)
        return result;
    const QList<QGraphicsItem *> selected = page->selectedItems();
    for (QGraphicsItem *item : selected)
        if (item->type() == Element::Type && !item->parentItem())
            result.append(static_cast<Element *>(item));
    return result;
}

void SceneWidget::pushAdd(int kind)
{
    if (!currentScene())
        return;
    // The side count goes along for every kind. A command that ends up without an element is
    // deleted here, so the history gets no empty step.
    auto *command = new AddCommand(kind, this, polygonSides);
    if (!command->element) {
        delete command;
        return;
    }
    // push() runs the command's redo() at once and takes over the command; steps that had been
    // undone are dropped.
    cl_oUndoStack->push(command);
}

void SceneWidget::enableGrid(bool status)
{
    if (Scene *page = currentScene()) {
        // Set on the page itself and not recorded in the history. The background is painted from
        // this flag, hence the update().
        page->gridEnabled = status;
        page->update();
    }
}

void SceneWidget::buttonClicked(int id)
{
    // Ids 1 to 5 stand for kinds 0 to 4, so 3 becomes 2; any other id is passed on unchanged.
    pushAdd(id >= 1 && id <= 5 ? id - 1 : id);
}

void SceneWidget::createLine()
{
    pushAdd(Element::LineKind);
}

void SceneWidget::createRect()
{
    pushAdd(Element::RectKind);
}

void SceneWidget::createPoly()
{
    pushAdd(Element::PolygonKind);
}

void SceneWidget::createVDisplay()
{
    pushAdd(Element::ValueDisplayKind);
}

void SceneWidget::createText()
{
    pushAdd(Element::TextKind);
}

void SceneWidget::copy()
{
    clipboard.clear();
    const QList<Element *> selected = selectedElements();
    // The clipboard points at the elements themselves. One that is deleted before the paste turns
    // null and is skipped there.
    for (Element *element : selected)
        clipboard.append(element);
    cutPending = false;
}

void SceneWidget::cut()
{
    // The selection is taken as a list beforehand, because each deletion below can change what is
    // selected. Each element gets a command of its own.
    const QList<Element *> selected = selectedElements();
    for (Element *element : selected) {
        clipboard.append(element);
        cl_oUndoStack->push(new DeleteCommand(element, this));
    }
    cutPending = true;
}

void SceneWidget::paste()
{
    if (!currentScene())
        return;
    // Works on a copy of the list, and each pointer is tested just before use: a push drops undone
    // steps, and elements deleted with them turn null during the loop.
    const QList<QPointer<Element>> sources = clipboard;
    for (const QPointer<Element> &source : sources)
        if (source)
            cl_oUndoStack->push(new AddCommand(source.data(), this));
    // Cut elements can be pasted once, copied ones again and again.
    if (cutPending)
        clipboard.clear();
}

void SceneWidget::remove()
{
    const QList<Element *> selected = selectedElements();
    for (Element *element : selected)
        cl_oUndoStack->push(new DeleteCommand(element, this));
}

void SceneWidget::createGroup()
{
    Scene *page = currentScene();
    if (!page || page->selectedItems().isEmpty())
        return;
    // The scene owns the group and groups merely lists it. A selected group goes in whole, as a
    // group within the new one.
    QGraphicsItemGroup *group = page->createItemGroup(page->selectedItems());
    group->setFlags(QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable);
    groups.append(group);
}

void SceneWidget::destroyGroup()
{
    Scene *page = currentScene();
    if (!page || page->selectedItems().isEmpty())
        return;
    // Just the first selected item is looked at; if it is an element, the cast gives null and
    // nothing happens.
    auto *group = qgraphicsitem_cast<QGraphicsItemGroup *>(page->selectedItems().first());
    if (!group)
        return;
    // The group itself leaves the list, whatever its place in it.
    groups.removeAll(group);
    // Hands the members back to the scene, or to an enclosing group, and deletes the group.
    page->destroyItemGroup(group);
}

void SceneWidget::restack(bool toFront)
{
    Scene *page = currentScene();
    if (!page || page->selectedItems().isEmpty())
        return;
    QGraphicsItem *item = page->selectedItems().first();
    // Starts at 0 and moves past each colliding element in turn, so one pass is enough in whatever
    // order they come. To the front, neighbours at 0 and 0.3 give 0.1 and then 0.4; to the back, 0
    // and -0.2 give -0.1 and then -0.3. Without colliding elements the item goes to 0.
    qreal z = 0;
    const QList<QGraphicsItem *> colliding = page->collidingItems(item);
    for (const QGraphicsItem *other : colliding) {
        if (other->type() != Element::Type)
            continue;
        if (toFront && other->zValue() >= z)
            z = other->zValue() + 0.1;
        else if (!toFront && other->zValue() <= z)
            z = other->zValue() - 0.1;
    }
    item->setZValue(z);
}

void SceneWidget::bringToFront()
{
    restack(true);
}

void SceneWidget::sendToBack()
{
    restack(false);
}

void SceneWidget::align(int edge)
{
    QList<Element *> items = selectedElements();
    // Aligning needs a reference and at least one element to move.
    if (items.size() < 2)
        return;
    const auto key = [edge](const Element *element) {
        const QPointF p = element->scenePos();
        const QRectF bounds = element->boundingRect();
        switch (edge) {
        case BottomEdge:
            return p.y() + bounds.height();
        case LeftEdge:
            return p.x();
        case RightEdge:
            return p.x() + bounds.width();
        default:
            return p.y();
        }
    };
    // Puts the outermost element first as the reference: the largest bottom or right, the smallest
    // top or left. The stable sort keeps the selection's order among equals.
    const bool descending = edge == BottomEdge || edge == RightEdge;
    std::stable_sort(items.begin(), items.end(), [&key, descending](const Element *a, const Element *b) {
        return descending ? key(a) > key(b) : key(a) < key(b);
    });
    const Element *reference = items.first();
    const QPointF r = reference->scenePos();
    const QSizeF rSize = reference->size();
    // One alignment is one step of the history.
    cl_oUndoStack->beginMacro(tr("Hizala"));
    for (int i = 1; i < items.size(); ++i) {
        Element *element = items.at(i);
        // selectedElements() leaves out items with a parent, so scene position and setPos() use
        // the same coordinates here.
        const QPointF old = element->scenePos();
        QPointF target = old;
        switch (edge) {
        case TopEdge:
            target.setY(r.y());
            break;
        case BottomEdge:
            // Bottoms are matched through the heights: a reference at y 100 and 50 high ends at
            // 150, so an element 20 high goes to y 130.
            target.setY(r.y() + rSize.height() - element->size().height());
            break;
        case LeftEdge:
            target.setX(r.x());
            break;
        case RightEdge:
            target.setX(r.x() + rSize.width() - element->size().width());
            break;
        }
        // The element is moved before the command is made, as the command is given just the old
        // position.
        element->setPos(target);
        cl_oUndoStack->push(new MoveCommand(element, old));
    }
    cl_oUndoStack->endMacro();
}

void SceneWidget::alignToTop()
{
    align(TopEdge);
}

void SceneWidget::alignToBottom()
{
    align(BottomEdge);
}

void SceneWidget::alignToLeft()
{
    align(LeftEdge);
}

void SceneWidget::alignToRight()
{
    align(RightEdge);
}

void SceneWidget::polyTextChanged(const QString &text)
{
    // toInt() gives 0 for text that is no number, such as an edit emptied while typing;
    // lineReturnPressed() applies the lower limit of 3.
    polygonSides = text.toInt();
}

void SceneWidget::lineReturnPressed()
{
    auto *edit = qobject_cast<QLineEdit *>(sender());
    // Without a line edit as sender, the count typed last is used. Anything below 3 becomes 3, and
    // the edit is made to show it.
    int sides = edit ? edit->text().toInt() : polygonSides;
    if (sides <= 2) {
        sides = 3;
        if (edit)
            edit->setText(QStringLiteral("3"));
    }
    polygonSides = sides;
    // Looks among this widget's own descendants. Without a button group there, or without a menu
    // on button 3, the polygon is still added.
    if (auto *buttons = findChild<QButtonGroup *>()) {
        QMenu *menu = nullptr;
        if (auto *toolButton = qobject_cast<QToolButton *>(buttons->button(3)))
            menu = toolButton->menu();
        else if (auto *pushButton = qobject_cast<QPushButton *>(buttons->button(3)))
            menu = pushButton->menu();
        if (menu)
            menu->close();
    }
    pushAdd(Element::PolygonKind);
}

void SceneWidget::itemPositionChanged(QPointF oldPos, QPointF newPos)
{
    // The element has already moved when this arrives. A press and release on the same spot ends
    // here, so it leaves no step in the history.
    auto *element = qobject_cast<Element *>(sender());
    if (!element ||
        (std::abs(oldPos.x() - newPos.x()) <= 1e-12 && std::abs(oldPos.y() - newPos.y()) <= 1e-12))
        return;
    cl_oUndoStack->push(new MoveCommand(element, oldPos));
}

void SceneWidget::itemSizeChanged(QRectF oldRect, QRectF newRect)
{
    auto *element = qobject_cast<Element *>(sender());
    if (!element ||
        (fuzzyEqual(oldRect.x(), newRect.x()) && fuzzyEqual(oldRect.y(), newRect.y()) &&
         fuzzyEqual(oldRect.width(), newRect.width()) && fuzzyEqual(oldRect.height(), newRect.height())))
        return;
    // Unlike a move or a rotation, a resize hands over both the old and the new state.
    cl_oUndoStack->push(new ResizeCommand(element, oldRect, newRect));
}

void SceneWidget::itemAngleChanged(float oldAngle, float newAngle)
{
    auto *element = qobject_cast<Element *>(sender());
    // Compared exactly, so the smallest turn is recorded.
    if (!element || oldAngle == newAngle)
        return;
    cl_oUndoStack->push(new RotateCommand(element, oldAngle));
}

void SceneWidget::propertyItemClicked(QLayout *mainLayout)
{
    if (!panelHost || !mainLayout)
        return;
    // Null when the host came with a layout of another type; no property page is shown then.
    auto *stack = qobject_cast<QStackedLayout *>(panelHost->layout());
    QWidget *dialog = mainLayout->parentWidget();
    if (!stack || !dialog)
        return;
    // The page shown before goes out of the host (it stays with its element),
    // so only the element whose page is shown closes the host on deselection.
    if (stack->count() > 0) {
        // Each call takes out the page shown before, so the stack holds at most one and index 0 is
        // that page.
        QWidget *shown = stack->widget(0);
        stack->removeWidget(shown);
        // Out of sight first: its element hears of it (and asks about edits
        // not applied) as when it is deselected.
        shown->hide();
        // Without a parent the old page is no longer deleted along with the host.
        shown->setParent(nullptr);
    }
    stack->addWidget(dialog);
    stack->setCurrentWidget(dialog);
    dialog->show();
    panelHost->show();
}

} // namespace lumera
