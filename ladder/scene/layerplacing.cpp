// Placing commands at the cursor, the mouse release that finishes moves and
// drops (with the insertion of a free contact into a wire), the checks that
// follow them, and the keyboard steps and nudges of the selection.
#include "core/commanddef.h"
#include "core/commandindex.h"
#include "core/commandlibrary.h"
#include "core/globalenv.h"
#include "core/logcategories.h"
#include "core/objeproperties.h"
#include "ladder/scene/clearplace.h"
#include "ladder/scene/connector.h"
#include "ladder/scene/cursor.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/layerhost.h"
#include "ladder/scene/object.h"
#include "ladder/scene/panelscreen.h"
#include "ladder/scene/undocommands.h"

#include <QDebug>
#include <QGraphicsView>
#include <QScrollBar>
#include <QTimer>
#include <QUndoStack>

#include <algorithm>
#include <cmath>

namespace lumera {

namespace {

constexpr QPointF kPageLayerDrop(100, 50);
constexpr int kKeyboardWidth = 250;
constexpr int kKeyboardHeight = 300;
constexpr int kKeyboardReach = 350;

bool moved(const _cl_object *object)
{
    return std::fabs(object->x() - object->cl_vOldPos.x()) > 1e-12 ||
           std::fabs(object->y() - object->cl_vOldPos.y()) > 1e-12;
}

bool sameHeight(double a, double b)
{
    return std::fabs(a - b) <= 1e-12 * qMax(std::fabs(a), std::fabs(b));
}

// Room left between a new page object and the ones beside and above it.
constexpr double kPageObjectGap = 10;

// The size a page object covers: its bag's, a polygon's drawn in a circle of
// its width; never less than a point, so a line still takes its place.
QSizeF pageObjectSize(const _cl_object *object)
{
    QSizeF size(object->cl_fPictureWidth(), object->cl_fPictureHeight());
    if (const _cl_ObjeProperties *bag = object->cl_vProperties) {
        size = bag->cl_fSize();
        if (bag->cl_vBagInt == 2)
            size.setHeight(qMax(size.height(), size.width()));
    }
    return QSizeF(qMax(1.0, std::fabs(size.width())), qMax(1.0, std::fabs(size.height())));
}

bool isScreenVariable(int commandIndex)
{
    return commandIndex == cl_cPanelVariableCommand || commandIndex == cl_cPanelValueEntryCommand;
}

} // namespace

bool _cl_layer::cl_fScreenVariableLimit(int commandIndex) const
{
    if (!isScreenVariable(commandIndex))
        return false;
    int count = 0;
    for (const _cl_object *object : cl_vObjects)
        count += object && isScreenVariable(object->cl_vCommandIndex);
    return count >= cl_cScreenVariableLimit;
}

bool _cl_layer::cl_fFindFreeCellAtCursor()
{
    if (cl_fIsPageLayer())
        return true;
    const QTransform zoom = cl_vHost ? cl_vHost->cl_fViewTransform() : QTransform();
    const double column = cl_cColumnPitch * zoom.m22();
    const double row = cl_cRowPitch * zoom.m11();
    for (;;) {
        const QPointF at = cl_vCursor->pos();
        if (at.x() + column > sceneRect().width())
            return false;
        // A cell is taken by a command that stands in it (one just placed
        // there, say): the next command goes right of it. A taller box of the
        // rung above that only reaches into the cell does not take it: the
        // command lands where the cursor shows when it fits beside that box,
        // and is refused with the reason when it does not.
        const QRectF cell(at + QPointF(5, 5), QSizeF(column - 10, row - 10));
        const QPointF grid = _cl_globalEnv::cl_fLadderGridPoint(at);
        bool taken = false;
        for (const QGraphicsItem *item : items(cell, Qt::IntersectsItemShape, Qt::AscendingOrder)) {
            if (item->type() != _cl_object::Type)
                continue;
            const QPointF own = static_cast<const _cl_object *>(item)->cl_fOwnCell();
            taken = taken || (std::fabs(own.x() - grid.x()) < 1e-6 && std::fabs(own.y() - grid.y()) < 1e-6);
        }
        if (!taken)
            return true;
        cl_vCursor->setPos(at.x() + column, at.y());
        if (cl_vCursor->x() == at.x())
            return false;
    }
}

void _cl_layer::cl_fAddCommand(int commandIndex)
{
    if (cl_fRefusedInLinkMode())
        return;
    if (cl_vAnimationCount != 0)
        return;
    // A refused command leaves the cursor in the cell the user aimed at,
    // lying on what it lay on: the keys that follow are for that cell.
    const QPointF aimedAt = cl_vCursor->pos();
    const auto refuse = [this, &aimedAt](const QString &reason) {
        cl_vCursor->setPos(aimedAt);
        if (cl_vHost)
            cl_vHost->cl_fUyar(reason, 1);
    };
    if (!cl_fFindFreeCellAtCursor())
        return refuse(tr("Bu satırda imlecin sağında boş hücre yok!"));
    const QPointF at = cl_fIsPageLayer() ? kPageLayerDrop : cl_vCursor->pos();
    if (cl_fScreenVariableLimit(commandIndex))
        return refuse(tr("Bir ekrana en fazla 10 adet değişken ekleyebilirsiniz!"));
    cl_fCloseAdresForm();
    _cl_object *object = cl_fCreateObject(commandIndex, at, -1);
    if (!object) {
        cl_vCursor->setPos(aimedAt); // no item number left: that has been said
        return;
    }
    // Its size is known once it is made. A page without room for it says
    // so: a new object over others would hide them, or be hidden.
    if (cl_fIsPageLayer()) {
        QPointF place;
        if (!cl_fFreePagePlace(object, cl_fPartInSight(), &place)) {
            const QSizeF size = pageObjectSize(object);
            cl_fRemoveObject(object->cl_vItemNo);
            return refuse(tr("Sayfada bu nesneye yer yok: %1×%2 boş alan gerekiyor.")
                              .arg(qRound(size.width()))
                              .arg(qRound(size.height())));
        }
        object->cl_fSetRecordedPos(place);
    }

    cl_vPlacementOk = true;
    object->cl_fSuAnkiPozMusaitmiCheckEt();
    cl_fRouteConnectors(true);
    if (!cl_vPlacementOk) {
        cl_fRemoveObject(object->cl_vItemNo);
        cl_fRouteConnectors(true); // the wires route again without it
        return refuse(tr("Komut bu alana sığmıyor!"));
    }

    const int itemNo = object->cl_vItemNo;
    cl_fBeginMacro(QStringLiteral("Komut Ekle"));
    cl_vUndoStack->push(new AddKontakCommand(this, true, commandIndex, object->pos(), itemNo));
    object->cl_fRecordPosition();
    cl_fAutoConnectLeft(itemNo);
    cl_fAutoConnectRight(itemNo);
    cl_fConnectToRail(itemNo, true);
    cl_fEndMacro();
    cl_vCursor->cl_vCurrentObject = cl_fObject(itemNo);
    // On a page the new object is the one the user goes on with: selected
    // (its settings in the property grid) and in sight.
    if (cl_fIsPageLayer()) {
        if (_cl_object *placed = cl_fObject(itemNo)) {
            clearSelection();
            placed->setSelected(true);
            if (QGraphicsView *view = cl_fFirstView())
                view->ensureVisible(placed);
        }
    }
}

QRectF _cl_layer::cl_fPartInSight() const
{
    const QGraphicsView *view = cl_fFirstView();
    if (!view || !view->isVisible())
        return QRectF();
    return view->mapToScene(view->viewport()->rect()).boundingRect();
}

bool _cl_layer::cl_fFreePagePlace(const _cl_object *object, const QRectF &inSight, QPointF *place) const
{
    // Places are tried row by row from the drop point: the drop point and
    // the points a gap right of and below every other object, so a new
    // object lines up beside the last one where the row has room. A place
    // is free when no other object comes nearer than the gap. The part of
    // the page the view shows comes first, from its top left, so the user
    // sees the new object; then the rest of the page.
    const QSizeF size = pageObjectSize(object);
    const QRectF area = object->cl_fIsPanelObject() ? cl_cPanelScreen : sceneRect();
    QVector<QRectF> taken;
    for (const _cl_object *other : cl_vObjects) {
        if (!other || other == object || !other->cl_fIsPageObject())
            continue;
        // What stands beside the area (a panel's function keys) takes no
        // place on it.
        const QRectF rect(other->pos(), pageObjectSize(other));
        if (rect.intersects(area))
            taken.append(rect);
    }
    const auto freeIn = [&](const QRectF &room, const QPointF &drop, QPointF *found) {
        QVector<double> columns{drop.x()};
        QVector<double> rows{drop.y()};
        for (const QRectF &rect : qAsConst(taken)) {
            if (rect.right() + kPageObjectGap > drop.x())
                columns.append(rect.right() + kPageObjectGap);
            if (rect.bottom() + kPageObjectGap > drop.y())
                rows.append(rect.bottom() + kPageObjectGap);
        }
        std::sort(columns.begin(), columns.end());
        std::sort(rows.begin(), rows.end());
        for (const double y : qAsConst(rows)) {
            if (y + size.height() > room.bottom())
                break;
            QVector<QRectF> inRow;
            for (const QRectF &rect : qAsConst(taken)) {
                if (rect.bottom() > y - kPageObjectGap && rect.top() < y + size.height() + kPageObjectGap)
                    inRow.append(rect);
            }
            for (const double x : qAsConst(columns)) {
                const QRectF place(QPointF(x, y), size);
                if (place.right() > room.right())
                    break;
                const QRectF margin =
                    place.adjusted(-kPageObjectGap, -kPageObjectGap, kPageObjectGap, kPageObjectGap);
                if (std::none_of(inRow.cbegin(), inRow.cend(),
                                 [&margin](const QRectF &rect) { return rect.intersects(margin); })) {
                    *found = place.topLeft();
                    return true;
                }
            }
        }
        return false;
    };
    const QRectF shown = inSight & area;
    // In sight: from the drop point when the view shows it, else from the
    // top left of what it shows.
    const QPointF dropInSight(qMax(kPageLayerDrop.x(), shown.left() + kPageObjectGap),
                              qMax(kPageLayerDrop.y(), shown.top() + kPageObjectGap));
    if (!shown.isEmpty() && freeIn(shown, dropInSight, place))
        return true;
    return freeIn(area, kPageLayerDrop, place);
}

bool _cl_layer::cl_fAskContactDirection(int connectorNumber, int itemNumber)
{
    const _cl_object *object = cl_fObject(itemNumber);
    if (!object || object->cl_vInputConnector != -1 || object->cl_vOutputConnector != -1)
        return false;
    const int direction = cl_vHost ? cl_vHost->cl_fAskContactDirection() : -1;
    if (direction != 0 && direction != 1)
        return false;
    // Left puts the contact on the wire's source side.
    cl_vUndoStack->push(new InsertKontakCommand(this, connectorNumber, itemNumber, direction == 1));
    return true;
}

namespace {

// The wire a free contact was dropped on, when the drop lands cleanly in
// the middle of one horizontal wire between a feeding and a fed contact.
_cl_connector *wireToInsertInto(_cl_layer *layer, const _cl_object *dropped)
{
    const QRectF body = dropped->cl_fPictureRect();
    const QRectF bounds = dropped->sceneBoundingRect();
    bool overlap = false;
    int crossings = 0;
    _cl_connector *candidate = nullptr;
    for (QGraphicsItem *item : dropped->collidingItems(Qt::IntersectsItemShape)) {
        if (item->type() == _cl_object::Type) {
            overlap = overlap || static_cast<_cl_object *>(item)->cl_fPictureRect().intersects(body);
        } else if (item->type() == _cl_connector::Type) {
            auto *wire = static_cast<_cl_connector *>(item);
            for (const QLineF &segment : qAsConst(wire->cl_vSegments)) {
                const double y = segment.y1();
                if (!sameHeight(segment.y1(), segment.y2()) || y < bounds.top() || y > bounds.bottom() ||
                    bounds.left() > qMax(segment.x1(), segment.x2()) ||
                    qMin(segment.x1(), segment.x2()) > bounds.right())
                    continue;
                ++crossings;
                if (!candidate && !wire->cl_vSources.isEmpty() && !wire->cl_vTargets.isEmpty())
                    candidate = wire;
            }
        }
    }
    if (!candidate || overlap || crossings != 1)
        return nullptr;
    const double yIn = dropped->cl_fInputPoint().y();
    const double xIn = dropped->cl_fInputPoint().x();
    const double xOut = dropped->cl_fOutputPoint().x();
    bool left = false;
    for (int number : qAsConst(candidate->cl_vSources)) {
        const _cl_object *source = layer->cl_fObject(number);
        left = left || (source && std::fabs(source->cl_fOutputPoint().y() - yIn) <= 1.0 &&
                        source->cl_fOutputPoint().x() <= xIn);
    }
    bool right = false;
    for (int number : qAsConst(candidate->cl_vTargets)) {
        const _cl_object *target = layer->cl_fObject(number);
        right = right || (target && std::fabs(target->cl_fInputPoint().y() - yIn) <= 1.0 &&
                          xOut <= target->cl_fInputPoint().x());
    }
    return left && right ? candidate : nullptr;
}

} // namespace

void _cl_layer::cl_fObjeMouseReleased()
{
    const QList<_cl_object *> selection = cl_fSelectedObjects();
    bool macroOpen = false;
    const auto openMacro = [this, &macroOpen](const _cl_object *first) {
        if (macroOpen)
            return;
        cl_fBeginMacro(first->cl_vNewlyDropped ? QStringLiteral("Komut Eklendi")
                                               : QStringLiteral("Komutlar taşındı"));
        macroOpen = true;
    };

    if (cl_fIsPageLayer()) {
        cl_vPlacementOk = true;
        cl_fCheckObjectPlaces();
        if (!cl_vPlacementOk) {
            // The objects go back where they were, still the ones the user
            // holds: the next nudge or setting is for them.
            cl_fSendObjectsBack();
            cl_vAnimationTimer->start(cl_cAnimationCheckMs);
            return;
        }
        for (_cl_object *object : selection) {
            if (object->cl_vNewlyDropped) {
                openMacro(object);
                cl_vUndoStack->push(new AddKontakCommand(this, true, object->cl_vCommandIndex, object->pos(),
                                                         object->cl_vItemNo));
            } else if (!object->cl_fIsFixedPageObject() && moved(object)) {
                openMacro(object);
                cl_vUndoStack->push(new MoveUndoCommand(this, false, object->cl_vItemNo, false));
            }
            object->cl_fRecordPosition();
        }
        if (macroOpen)
            cl_fEndMacro();
        return;
    }

    // A free contact dropped cleanly on a wire goes into it, on the side the
    // user chooses.
    bool inserted = false;
    const QList<QGraphicsItem *> selected = selectedItems();
    if (selected.size() == 1 && selected.first()->type() == _cl_object::Type) {
        auto *dropped = static_cast<_cl_object *>(selected.first());
        _cl_connector *wire = dropped->cl_vInputConnector == -1 && dropped->cl_vOutputConnector == -1
                                  ? wireToInsertInto(this, dropped)
                                  : nullptr;
        if (wire) {
            cl_fBeginMacro(QStringLiteral("Kontak araya eklendi"));
            if (moved(dropped))
                cl_vUndoStack->push(new MoveUndoCommand(this, false, dropped->cl_vItemNo, false));
            const bool accepted = cl_fAskContactDirection(wire->cl_vNumber, dropped->cl_vItemNo);
            cl_fEndMacro();
            if (accepted) {
                dropped->cl_fRecordPosition();
                inserted = true;
            } else {
                cl_vUndoStack->undo();
            }
        }
    }

    cl_vPlacementOk = true;
    if (!inserted) {
        cl_fCheckObjectPlaces();
        cl_fRouteConnectors(true);
        if (cl_fCancelConnectionDrag())
            cl_vPlacementOk = false;
    }
    if (!cl_vPlacementOk) {
        cl_fSendObjectsBack();
    } else {
        for (_cl_object *object : selection) {
            const int itemNo = object->cl_vItemNo;
            if (object->cl_vNewlyDropped) {
                openMacro(object);
                cl_vUndoStack->push(
                    new AddKontakCommand(this, true, object->cl_vCommandIndex, object->pos(), itemNo));
                object->cl_fRecordPosition();
            } else if (object->cl_fIsFixedPageObject() || !moved(object)) {
                continue;
            } else {
                openMacro(object);
                cl_vUndoStack->push(new MoveUndoCommand(this, false, itemNo, false));
            }
            cl_fAutoConnectLeft(itemNo);
            cl_fAutoConnectRight(itemNo);
            cl_fConnectToRail(itemNo, true);
            if (_cl_object *still = cl_fObject(itemNo))
                still->cl_fRecordPosition();
        }
    }
    if (macroOpen)
        cl_fEndMacro();
    cl_vAnimationTimer->start(cl_cAnimationCheckMs);
}

void _cl_layer::cl_fAnimasonbitti()
{
    cl_fCheckPlacement();
}

void _cl_layer::cl_fTumSahneOkDelayed()
{
    qCDebug(cl_vSceneLog).noquote() << QStringLiteral("RekranReeresh--");
    cl_fCheckPlacement();
    if (!cl_fCheckPlacement())
        cl_fRevertLastStep();
}

void _cl_layer::cl_fNudgeSelection(int dx, int dy)
{
    for (_cl_object *object : cl_fSelectedObjects())
        object->cl_fMoveTo(QPointF(int(object->x() + dx), int(object->y() + dy)));
}

void _cl_layer::cl_fStepMovingItems(const QString &direction)
{
    QPointF step;
    if (direction == QLatin1String("up"))
        step = QPointF(0, -cl_cRowPitch);
    else if (direction == QLatin1String("down"))
        step = QPointF(0, cl_cRowPitch);
    else if (direction == QLatin1String("left"))
        step = QPointF(-cl_cColumnPitch, 0);
    else if (direction == QLatin1String("right"))
        step = QPointF(cl_cColumnPitch, 0);
    for (auto it = cl_vMovingItems.crbegin(); it != cl_vMovingItems.crend(); ++it) {
        QGraphicsObject *item = it->data();
        if (item && item->type() == _cl_object::Type)
            static_cast<_cl_object *>(item)->cl_fMoveTo(item->pos() + step);
    }
    cl_fRouteConnectors(false);
}

void _cl_layer::cl_fOpenCommandKeyboard()
{
    QGraphicsView *view = cl_fFirstView();
    if (!view || !cl_vHost)
        return;
    const double zoom = view->transform().m22();
    double x = (cl_vCursor->x() - view->horizontalScrollBar()->value() / zoom) * zoom;
    double y = (cl_vCursor->y() - view->verticalScrollBar()->value() / zoom) * zoom;
    x += qMin(0.0, view->viewport()->width() - (x + kKeyboardWidth));
    y += qMin(0.0, view->viewport()->height() - (y + kKeyboardReach));
    // The keyboard's lists are read and chosen from: nothing floating over
    // the view may hide a part of them.
    const QPoint at = cl_fPlaceClearOf(QRect(int(x), int(y), kKeyboardWidth, kKeyboardHeight),
                                       cl_vHost->cl_fFloatingOverView(), view->viewport()->rect());
    cl_vCommandKeyboard =
        cl_vHost->cl_fShowCommandKeyboard(this, QRect(at, QSize(kKeyboardWidth, kKeyboardHeight)));
    cl_vHost->cl_fKeepInSight(cl_vCommandKeyboard);
}

void _cl_layer::cl_fKomutKlavyeSecimOK(int Komutadid)
{
    if (!cl_vCommandKeyboard || !cl_vCommandKeyboard->isVisible())
        return;
    cl_vCommandKeyboard->hide();
    if (QGraphicsView *view = cl_fFirstView())
        view->setFocus(Qt::OtherFocusReason);
    const _cl_commandLibrary *library = cl_vHost ? cl_vHost->cl_fLibrary() : nullptr;
    if (Komutadid != -1 && library && library->cl_vKomutMap.contains(Komutadid))
        cl_fAddCommand(Komutadid);
}

void _cl_layer::cl_fKomutKlavyeESC()
{
    if (!cl_vCommandKeyboard || !cl_vCommandKeyboard->isVisible())
        return;
    cl_vCommandKeyboard->hide();
    if (QGraphicsView *view = cl_fFirstView())
        view->setFocus(Qt::OtherFocusReason);
}

} // namespace lumera
