// The mouse on a page: the cursor follows presses, rubber-band selection,
// wires drawn from a connection point to another object (or to the rail, or
// into empty space to cut them), and scrolling while dragging near an edge.
#include "core/refusalnote.h"
#include "ladder/scene/connector.h"
#include "ladder/scene/cursor.h"
#include "ladder/scene/forcemenu.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/layerhost.h"
#include "ladder/scene/object.h"

#include <QGraphicsLineItem>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QScrollBar>
#include <QTimer>
#include <QUndoStack>

namespace lumera {

namespace {
// A press lands on the cell that holds it: the grid anchors cells here.
const QPointF kCellAnchor(_cl_layer::cl_cFirstColumnX, 50);
constexpr double kRailReach = 30;
constexpr int kScrollEdge = 50;
} // namespace

void _cl_layer::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    cl_vShiftSelect = false;
    if (cl_vHost)
        cl_vHost->cl_fEditorAction(_cl_editorAction::LadderClicked);
    cl_vMousePressed = true;
    cl_vLeftPressed = event->buttons() & Qt::LeftButton;

    if (cl_vLeftPressed) {
        if (cl_vAnimationCount != 0) {
            cl_vAnimationCount = 0;
            event->accept();
            return;
        }
        _cl_object *object = cl_fObjectAt(event->scenePos());
        // A press on a command lands in its rung, on it, also where a tall
        // box reaches down into the next rung's cell.
        QPointF cell = event->scenePos() - kCellAnchor;
        if (object && !cl_fIsPageLayer())
            cell.setY(object->cl_fOwnCell().y());
        cl_vCursor->cl_fMoveToClickedCell(cell);
        if (QGraphicsView *view = cl_fFirstView())
            view->setDragMode(QGraphicsView::RubberBandDrag);
        // A press into the force menu itself (its value field) keeps it.
        if (!object && !(cl_vForceMenuProxy->isVisible() &&
                         cl_vForceMenuProxy->sceneBoundingRect().contains(event->scenePos())))
            cl_vForceMenuProxy->hide();
        if (object && object->cl_vPortHover != 0) {
            if (cl_vConnectStep) {
                cl_fCancelConnectionDrag();
                event->accept();
                return;
            }
            if (!cl_fRefusedInLinkModeQuietly()) {
                cl_vDragHandle = object->cl_vPortHover;
                cl_vMouseConnect = true;
                cl_vDragSource = object->cl_vItemNo;
                cl_vConnectStart = object->pos() + object->cl_vPortPoint;
                cl_fNewRubberLine(cl_vConnectStart);
            }
        }
    }
    QGraphicsScene::mousePressEvent(event);
    if (cl_vHost)
        cl_vHost->cl_fShowPaletteFor(cl_vPageType);
}

bool _cl_layer::event(QEvent *event)
{
    if (event->type() == QEvent::Leave && cl_vForceMenuProxy && !cl_vForceMenuProxy->cl_vKeepOpen)
        cl_vForceMenuProxy->hide();
    return QGraphicsScene::event(event);
}

void _cl_layer::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->buttons() == Qt::NoButton)
        cl_vForceMenuProxy->cl_fPointerAt(event->scenePos());
    if (cl_vAnimationCount != 0)
        return;
    QGraphicsView *view = cl_fFirstView();
    if (event->buttons() != Qt::NoButton) {
        cl_vDraggedItems.clear();
        for (QGraphicsItem *item : selectedItems()) {
            if (QGraphicsObject *object = item->toGraphicsObject())
                cl_vDraggedItems.append(object);
        }
    } else if (view) {
        view->setCursor(Qt::ArrowCursor);
    }

    // Near the upper or lower edge of the view a drag scrolls the page.
    if ((event->buttons() & Qt::LeftButton) && view) {
        const double scale = view->transform().m22();
        const double top = view->verticalScrollBar()->value() / scale;
        const double limit = (view->height() - kScrollEdge) / scale;
        const double reach = event->scenePos().y() - top;
        if (reach > limit) {
            if (!cl_vScrollPending) {
                cl_vScrollPending = true;
                cl_vScrollDown = true;
                cl_vScrollTimer->start(cl_cScrollTickMs);
            }
        } else if (reach < 0) {
            cl_vScrollPending = true;
            cl_vScrollDown = false;
            cl_vScrollTimer->start(cl_cScrollTickMs);
        } else {
            cl_vScrollTimer->stop();
            cl_vScrollPending = false;
        }
    }

    if (cl_vMouseConnect && cl_vConnectLine) {
        cl_vConnectLine->setLine(QLineF(cl_vConnectStart, event->scenePos()));
        update();
        // Drawing a wire moves nothing.
        event->setButtons(Qt::NoButton);
    }
    QGraphicsScene::mouseMoveEvent(event);
}

void _cl_layer::scrolltimerOK()
{
    if (QGraphicsView *view = cl_fFirstView()) {
        QScrollBar *bar = view->verticalScrollBar();
        const int step = int(cl_cScrollStep * cl_vScrollFactor);
        bar->setValue(bar->value() + (cl_vScrollDown ? step : -step));
    }
    cl_vScrollPending = false;
}

void _cl_layer::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    cl_vMousePressed = false;
    if (cl_fIsPageLayer()) {
        if (selectedItems().isEmpty() && cl_vHost)
            cl_vHost->cl_fShowPageProperties(this);
    } else if (cl_vLeftPressed) {
        if (cl_vAnimationCount != 0)
            return;
        cl_vScrollTimer->stop();
        cl_vScrollPending = false;
        if (cl_vMouseConnect)
            cl_fFinishMouseConnection(event->scenePos());
        cl_vDragHandle = 0;
        cl_vMouseConnect = false;
    }
    QGraphicsScene::mouseReleaseEvent(event);
}

void _cl_layer::cl_fFinishMouseConnection(const QPointF &scenePos)
{
    _cl_object *target = cl_fObjectAt(scenePos);
    const _cl_object *source = cl_fObject(cl_vDragSource);
    const bool sourceIsInput = source && source->cl_vPortIsInput;
    if (target) {
        cl_vDropTarget = target->cl_vItemNo;
        // The side of the target the wire ends on: the point under the mouse,
        // as its hover marks it, or as the release position tells.
        bool targetIsInput = target->cl_vPortIsInput;
        if (target->cl_vPortHover == 0) {
            const quint8 port = target->cl_fPortNear(target->mapFromScene(scenePos));
            if (port != 0)
                targetIsInput = port == 1;
        }
        if (source && cl_vDragSource != cl_vDropTarget && sourceIsInput != targetIsInput) {
            const int before = cl_vUndoStack->index();
            if (targetIsInput)
                cl_fConnectCommands(cl_vDragSource, cl_vDropTarget);
            else
                cl_fConnectCommands(cl_vDropTarget, cl_vDragSource);
            // Only a join that was made can be refused.
            if (cl_vUndoStack->index() != before)
                cl_fCheckOrRevert();
        } else if (source && cl_vDragSource != cl_vDropTarget) {
            cl_fJoinSameSide(source, target, sourceIsInput, scenePos);
        }
    } else if (scenePos.x() < kRailReach) {
        cl_fConnectToRail(cl_vDragSource, false);
    } else if (source) {
        cl_fDisconnect(cl_vDragSource, sourceIsInput);
    }
    cl_fRemoveRubberLine();

    // A wire under the mouse takes the dragged side on.
    for (int number = 0; number < cl_fTableExtent(); ++number) {
        const _cl_connector *wire = cl_fConnector(number);
        if (!wire || !wire->cl_vHovered || !cl_fObject(cl_vDragSource))
            continue;
        if (sourceIsInput && !wire->cl_vSources.isEmpty())
            cl_fConnectCommands(wire->cl_vSources.first(), cl_vDragSource);
        else if (!sourceIsInput && !wire->cl_vTargets.isEmpty())
            cl_fConnectCommands(cl_vDragSource, wire->cl_vTargets.first());
    }
}

void _cl_layer::cl_fJoinSameSide(const _cl_object *source, const _cl_object *target, bool inputs,
                                 const QPointF &scenePos)
{
    // Two outputs meet on the wire one of them feeds, two inputs on the
    // wire (or the rail) that feeds one of them: the dragged side joins
    // that wire, as a parallel branch is drawn.
    const int before = cl_vUndoStack->index();
    const _cl_connector *wire =
        cl_fConnector(inputs ? target->cl_vInputConnector : target->cl_vOutputConnector);
    bool joinable = true;
    if (inputs && wire && wire->cl_vRail)
        cl_fConnectToRail(source->cl_vItemNo, false);
    else if (inputs && wire && !wire->cl_vSources.isEmpty())
        cl_fConnectCommands(wire->cl_vSources.first(), source->cl_vItemNo);
    else if (!inputs && wire && !wire->cl_vTargets.isEmpty())
        cl_fConnectCommands(source->cl_vItemNo, wire->cl_vTargets.first());
    else
        joinable = false;
    if (cl_vUndoStack->index() != before)
        cl_fCheckOrRevert();
    if (joinable)
        return; // joined, refused as any join is, or on that wire already
    // Nothing to join: the wire the user drew would vanish without a word.
    QGraphicsView *view = cl_fFirstView();
    if (!view)
        return;
    const QString reason =
        inputs ? tr("Bu giriş bir yere bağlı değil: kabloyu bir komutun çıkışına bırakınız.")
               : tr("Bu çıkış bir komuta bağlı değil: kabloyu bir komutun girişine bırakınız.");
    _cl_refusalNote::cl_fShow(view->viewport(), reason, QRect(view->mapFromScene(scenePos), QSize(1, 1)));
}

} // namespace lumera
