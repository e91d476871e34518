// A command object as a whole: construction from its library entry, geometry,
// positions and moves, and its reactions to operand and page changes.
#include "ladder/scene/object.h"

#include "core/commanddef.h"
#include "core/commandindex.h"
#include "core/globalenv.h"
#include "core/logcategories.h"
#include "core/objeproperties.h"
#include "core/operandmanager.h"
#include "ladder/scene/connector.h"
#include "ladder/scene/cursor.h"
#include "ladder/scene/ladderetiket.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/layerhost.h"
#include "ladder/scene/panelscreen.h"

#include <QDebug>
#include <QPainter>
#include <QPropertyAnimation>

#include <algorithm>
#include <cmath>

namespace lumera {

namespace {

// Length of one move animation in milliseconds, whatever the distance.
constexpr int kAnimationMs = 300;
// Page objects whose bag holds this shape stay where they are: the move, the animation and the way
// back to the old position leave them alone, through cl_fIsFixedPageObject.
constexpr int kFixedShape = 22;

// Compares with a tolerance, so that rounding left over from position arithmetic does not start an
// animation to the point where the object already stands.
bool sameSpot(const QPointF &a, const QPointF &b)
{
    return std::fabs(a.x() - b.x()) <= 1e-12 && std::fabs(a.y() - b.y()) <= 1e-12;
}

} // namespace

// The layer must outlive the object: it is used here and again in the destructor without a null
// check. The operand slots start as nulls, one for each operand definition of the library entry,
// and are filled later through cl_fSetOperand.
_cl_object::_cl_object(_cl_operandManager *operands, int commandIndex, int itemNo, _cl_layer *layer)
    : cl_vOperandManager(operands), cl_vCommandIndex(commandIndex), cl_vItemNo(itemNo), cl_vLayer(layer)
{
    cl_vCommandDef = layer->cl_fCommandDef(commandIndex);
    if (!cl_vCommandDef) {
        qCDebug(cl_vSceneLog).noquote() << QStringLiteral("clib_500 dosyasında komut bulunamadı!! Kopmutindex=")
                           << commandIndex;
        cl_vCommandDef = layer->cl_fCommandDef(0); // the layer refuses when this is missing too
    }

    setAcceptHoverEvents(true);
    setFlags(ItemIsMovable | ItemIsSelectable | ItemSendsScenePositionChanges | ItemSendsGeometryChanges);
    setPos(0, 0);

    cl_vOperands.fill(nullptr, cl_vCommandDef->cl_vOperandDefs.size());
    // Value boxes belong to command objects on a linked page. The flag is set before the first use
    // of boundingRect and shape, which both read it.
    cl_vValueBoxesActive = !cl_fIsPageObject() && cl_fLinkModu() != 0;

    // The page passes on its own calls and the editor's signals to its
    // objects (see _cl_layer), so the object connects to neither.
    if (cl_fIsPageObject())
        cl_fCreateProperties();
}

// Takes back what the page still holds about this object. An animation cut short here never
// reaches cl_fAnimasyonbitti, so its share of the page's animation count is returned now.
_cl_object::~_cl_object()
{
    if (cl_vAnimating && cl_vLayer->cl_vAnimationCount > 0)
        --cl_vLayer->cl_vAnimationCount;
    // The cursor keeps a plain pointer to the object it stands on, which would dangle after this.
    if (cl_vLayer->cl_vCursor && cl_vLayer->cl_vCursor->cl_vCurrentObject == this)
        cl_vLayer->cl_vCursor->cl_vCurrentObject = nullptr;
    cl_vLayer->cl_fForgetParamBindings(cl_vItemNo);
    cl_fSetPointingCursor(false);
    delete cl_vProperties;
}

// Gives a page object its bag: shape from the library entry, a place in front of the page's other
// items, then the properties of the entry's template if it has one.
void _cl_object::cl_fCreateProperties()
{
    cl_oHitPath = QPainterPath();
    cl_vProperties = new _cl_ObjeProperties;
    cl_vProperties->cl_vBagInt = cl_vCommandDef->cl_vMainShape;
    // One above the highest z on the page, so a new element lies on top; the bag and the item get
    // the same value.
    cl_vProperties->cl_vBagInt2 = cl_vLayer->cl_fMaxZ() + 1;
    setZValue(cl_vProperties->cl_vBagInt2);
    if (cl_vCommandDef->cl_vPropertyTemplate)
        cl_vProperties->cl_fCreateFromDefinition(cl_vCommandDef->cl_vPropertyTemplate->cl_vPropertyMap);
    // Connected only after the template has filled the bag, so that cl_fPropertyDegisti is not
    // called for the initial values.
    connect(cl_vProperties, &_cl_ObjeProperties::cl_sDegerDegisti, this, &_cl_object::cl_fPropertyDegisti);

    // Device choices start at the first device of the project's web
    // configuration pages.
    _cl_layerHost *host = cl_vLayer->cl_fHost();
    // Without a host, an operand manager or a device, the CPU properties keep the value the
    // template gave them.
    if (host && cl_vOperandManager) {
        host->cl_fUpdateScadaDevices();
        if (!cl_vOperandManager->cl_vScadaCihazlari.isEmpty()) {
            const QString first = cl_vOperandManager->cl_vScadaCihazlari.first().cl_vName;
            for (_cl_objeProperty *property : qAsConst(cl_vProperties->cl_vPropertyMap)) {
                if (property->cl_vKind == _cl_objeProperty::KindCpu)
                    property->cl_vValue = first;
            }
        }
    }
}

bool _cl_object::cl_fIsScadaObject() const
{
    return cl_vCommandDef->cl_vKomutTipi.contains(QLatin1String("SCADA"));
}

// The SCADA test comes first: a type text that contains both words counts as a SCADA object, so
// the two answers are never true together.
bool _cl_object::cl_fIsPanelObject() const
{
    return !cl_fIsScadaObject() && cl_vCommandDef->cl_vKomutTipi.contains(QLatin1String("RLQ"));
}

double _cl_object::cl_fPictureWidth() const
{
    return cl_vCommandDef->cl_vPictureWidth;
}

double _cl_object::cl_fPictureHeight() const
{
    return cl_vCommandDef->cl_vPictureHeight;
}

QPointF _cl_object::cl_fInputPoint() const
{
    return pos() + cl_vCommandDef->cl_vInputPoint;
}

QPointF _cl_object::cl_fOutputPoint() const
{
    return pos() + cl_vCommandDef->cl_vOutputPoint;
}

QRectF _cl_object::cl_fPictureRect() const
{
    return QRectF(pos(), QSizeF(cl_fPictureWidth(), cl_fPictureHeight()));
}

// The reverse of what cl_fMakePosition does for a command: the picture offset is taken off before
// the grid is asked. With an offset of 6, an object placed for grid height 100 stands at 106 and
// is traced back to 100.
QPointF _cl_object::cl_fOwnCell() const
{
    return _cl_globalEnv::cl_fLadderGridPoint(pos() - QPointF(0, cl_vCommandDef->cl_vPictureYOffset));
}

// Must enclose whatever paint draws and shape reports, or the scene leaves traces behind and
// misses clicks. Anything it reads may change only after prepareGeometryChange.
QRectF _cl_object::boundingRect() const
{
    if (cl_vProperties) {
        // The element, and around it the handles and the band of a line.
        QSizeF size = cl_vProperties->cl_fSize();
        // An element of 100 by 40 therefore gets 100 by 100.
        if (cl_vProperties->cl_vBagInt == 2) // a polygon is drawn in a circle of the width
            size.setHeight(qMax(size.height(), size.width()));
        // At least 20 on each side: a handle size of 8 gives 20, one of 14 gives 24. The size is
        // normalized first, because a line drawn to the left or upwards has a negative width or
        // height and the margin would shrink it.
        const double margin = 10 + qMax(10.0, cl_vHandleSize);
        return QRectF(QPointF(0, 0), size).normalized().adjusted(-margin, -margin, margin, margin);
    }
    const QRectF picture =
        QRectF(0, 0, cl_fPictureWidth(), cl_fPictureHeight()).normalized().adjusted(-5, -5, 5, 5);
    return cl_vValueBoxesActive ? picture.united(cl_fValueBoxesRect()) : picture;
}

// The union of the boxes of the visible slots, in the object's own coordinates; an empty rectangle
// when no slot is visible. The loop stops at the shorter of the two lists, so a definition without
// a slot is not asked for.
QRectF _cl_object::cl_fValueBoxesRect() const
{
    QRectF boxes;
    const auto &defs = cl_vCommandDef->cl_vOperandDefs;
    for (int slot = 0; slot < defs.size() && slot < cl_vOperands.size(); ++slot) {
        if (defs.at(slot).cl_vVisible)
            boxes = boxes.united(cl_fValueBox(slot));
    }
    return boxes;
}

void _cl_object::cl_fSetValueBoxesActive(bool active)
{
    if (cl_fIsPageObject() || active == cl_vValueBoxesActive)
        return;
    // The scene has to be told while boundingRect still gives the old area, so this comes before
    // the flag changes.
    prepareGeometryChange();
    cl_vValueBoxesActive = active;
}

QPainterPath _cl_object::shape() const
{
    // A page object is hit on its outline, as painted; it is worked out here
    // too, so an object can be clicked before its first paint.
    if (cl_vProperties)
        return cl_fOutlinePath(isSelected());
    QPainterPath path;
    // The value boxes may overlap the picture's rectangle. With the default odd-even rule the
    // overlap would count as outside and could not be clicked.
    path.setFillRule(Qt::WindingFill);
    path.addRect(-5, -5, cl_fPictureWidth() + 10, cl_fPictureHeight() + 10);
    if (cl_vValueBoxesActive) {
        const auto &defs = cl_vCommandDef->cl_vOperandDefs;
        for (int slot = 0; slot < defs.size() && slot < cl_vOperands.size(); ++slot) {
            if (defs.at(slot).cl_vVisible)
                path.addRect(cl_fValueBox(slot));
        }
    }
    return path;
}

void _cl_object::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    if (!cl_fIsPageObject()) {
        cl_fPaintCommand(painter, option);
        return;
    }
    if (cl_vProperties) {
        cl_fPaintPageObject(painter, option);
        return;
    }
    // A page object without a bag (its page could not make one) shows its
    // library picture.
    const QPixmap *picture = cl_vCommandDef->cl_fPicture();
    if (picture && !picture->isNull())
        painter->drawPixmap(QPointF(1, 1), *picture);
}

// Puts an operand, or null, into a slot. A number outside the slots is ignored. The operand's use
// count is not touched here, unlike in cl_fTakeLostOperands.
void _cl_object::cl_fSetOperand(int slot, _cl_operandDataDeger *operand)
{
    if (slot < 0 || slot >= cl_vOperands.size())
        return;
    cl_vOperands[slot] = operand;
    // The slot has been decided anew, so the record of the operand it lost must not bring that one
    // back.
    cl_vLostOperands.remove(slot);
    update();
}

// Reconnects slots emptied by cl_sDataPointerSilindi once the manager again has an operand that
// matches the kept record. Returns how many were taken back, those of the bag included.
int _cl_object::cl_fTakeLostOperands(const _cl_operandManager *manager)
{
    int taken = 0;
    for (auto it = cl_vLostOperands.begin(); manager && it != cl_vLostOperands.end();) {
        const int slot = it.key();
        // The record is out of date: the slot is gone after a change of command, or something else
        // has filled it.
        if (slot < 0 || slot >= cl_vOperands.size() || cl_vOperands.at(slot)) {
            it = cl_vLostOperands.erase(it);
            continue;
        }
        _cl_operandDataDeger *operand = manager->cl_fFindOperand(it->cl_vName);
        if (!it->cl_fMatches(operand)) {
            // No match yet; the record stays for a later call.
            ++it;
            continue;
        }
        cl_vOperands[slot] = operand;
        // The slot counts as a user of the operand again.
        ++operand->cl_vUseCount;
        ++taken;
        it = cl_vLostOperands.erase(it);
    }
    if (cl_vProperties)
        taken += cl_vProperties->cl_fTakeLostOperands(manager);
    if (taken > 0)
        update();
    return taken;
}

// Positions --------------------------------------------------------------

QPointF _cl_object::cl_fMakePosition(const QPointF &requested) const
{
    if (cl_fIsScadaObject())
        return requested;
    if (cl_fIsPanelObject()) {
        if (cl_fIsFixedPageObject() || !cl_vProperties)
            return requested;
        return cl_fInsidePanelScreen(std::trunc(requested.x()), std::trunc(requested.y()),
                                     cl_vProperties->cl_fSize());
    }
    return _cl_globalEnv::cl_fLadderGridPoint(requested) + QPointF(0, cl_vCommandDef->cl_vPictureYOffset);
}

// Every setPos on a page passes through here, whether it comes from a drag, an undo step or an
// animation, so the rules for positions are kept in this one place. Before the object is in a
// scene nothing is corrected, which lets the constructor set its position freely.
QVariant _cl_object::itemChange(GraphicsItemChange change, const QVariant &value)
{
    if (!scene())
        return QGraphicsObject::itemChange(change, value);
    switch (change) {
    case ItemPositionChange: {
        _cl_layerHost *host = cl_vLayer->cl_fHost();
        // On a linked page the present position is the answer, so the object does not move.
        if (host && host->cl_fLinkModu() != 0)
            return pos();
        cl_vMoved = true;
        // The steps between two places lie off the grid; snapping them would make the movement
        // jump. The end point is not snapped either, so whoever starts an animation has to give a
        // finished position.
        if (cl_vAnimating)
            return value;
        const QPointF made = cl_fMakePosition(value.toPointF());
        // A recorded move is still snapped, but skips the place check: cl_fRecordPosition marks
        // the place as free right afterwards.
        if (cl_vRecordingMove)
            return made;
        const bool free = cl_fIsPlaceFree(made.x(), made.y());
        // Repainted only when the answer changes, not at each step of a drag.
        if (free != cl_vPlaceFree) {
            cl_vPlaceFree = free;
            update();
        }
        return made;
    }
    case ItemPositionHasChanged:
        cl_vLayer->cl_fObjectMoved(this);
        // The wires follow the object to where it now stands.
        cl_fRerouteConnectors();
        break;
    case ItemSelectedChange:
        if (!cl_fIsPageObject()) {
            // A selected command lies above its neighbours and returns to 0 when deselected. Page
            // objects are left out, as their z is their stacking order.
            setZValue(value.toBool() ? 10 : 0);
        } else if (cl_vProperties) {
            // An element without this property counts as unlocked. The first call asks whether it
            // exists, the second reads it.
            cl_vPositionLock = cl_vProperties->cl_fProperty(QStringLiteral("Pozisyon_kilit")) &&
                               cl_vProperties->cl_fGetBool(QStringLiteral("Pozisyon_kilit"));
            setFlag(ItemIsMovable, !cl_vPositionLock);
        }
        break;
    default:
        break;
    }
    return QGraphicsObject::itemChange(change, value);
}

void _cl_object::cl_fRerouteConnectors()
{
    if (_cl_connector *in = cl_vLayer->cl_fConnector(cl_vInputConnector))
        in->cl_fCollides(false);
    if (_cl_connector *out = cl_vLayer->cl_fConnector(cl_vOutputConnector))
        out->cl_fCollides(false);
}

namespace {
// Objects are filed in the place index by their pictures, and a neighbour's
// shape (the outline of an object with a bag) may reach beyond its picture:
// the place check looks as far as one column of the index to each side.
constexpr double kNeighbourReach = 880;

// Whether an item's shape, where it stands, overlaps a scene rectangle.
bool shapeOverlaps(const QGraphicsItem *item, const QRectF &rect)
{
    return item->shape().translated(item->pos()).intersects(rect);
}

// The same question for an item whose shape is its bounding rectangle (a
// command object without a bag, a rung label). Building the path of every
// neighbour made the check of a large page slow; only where the two
// rectangles meet at their edges, within a pixel, is the path asked.
bool rectShapeOverlaps(const QGraphicsItem *item, const QRectF &rect)
{
    const QRectF bounds = item->boundingRect().translated(item->pos());
    // Grown by a pixel and still apart means no overlap; shrunk by a pixel and still meeting means
    // overlap. For bounds from 0 to 100 across, a rectangle starting at 102 is clear and one
    // starting at 90 overlaps, while one starting at 100.5 leaves the answer to the path.
    if (!bounds.adjusted(-1, -1, 1, 1).intersects(rect))
        return false;
    if (rect.isValid() && bounds.adjusted(1, 1, -1, -1).intersects(rect))
        return true;
    return shapeOverlaps(item, rect);
}
} // namespace

// Tells whether the object could stand at x, y, without moving it. Commands are tested against
// other commands, labels and the page's edges; page objects may overlap each other and need only a
// page with properties and coordinates that are not negative.
bool _cl_object::cl_fIsPlaceFree(double x, double y) const
{
    bool free = true;
    const bool ladder = !cl_fIsPageObject();
    if (ladder && scene()) {
        // Another command object or a rung label on the picture's rectangle
        // takes the place; wires and the cursor never do. Shapes reach 5
        // beyond the pictures.
        const QRectF rect(x, y, cl_fPictureWidth(), cl_fPictureHeight());
        const QRectF near = rect.adjusted(-kNeighbourReach, -5, kNeighbourReach, 5);
        // The visitor returns true to go on and false at the first object in the way, so the
        // result of the visit is itself the answer. The object's own number is passed over, or it
        // would block the place it already holds.
        free = cl_vLayer->cl_fVisitObjectsNear(near.left(), near.top(), near.right(), near.bottom(),
                                               [&](int number) {
                                                   const _cl_object *other = cl_vLayer->cl_fObject(number);
                                                   return !other || number == cl_vItemNo ||
                                                          !(other->cl_vProperties
                                                                ? shapeOverlaps(other, rect)
                                                                : rectShapeOverlaps(other, rect));
                                               });
        // Labels are looked up only when no object has taken the place.
        if (free) {
            free = cl_vLayer->cl_fVisitLabelsNear(rect.top(), rect.bottom(), [&](int number) {
                const _cl_ladderetiket *label = cl_vLayer->cl_fLabel(number);
                return !label || !rectShapeOverlaps(label, rect);
            });
        }
    }
    const _cl_layerHost *host = cl_vLayer->cl_fHost();
    // While linked no place is free, whatever the tests above found.
    if (host && host->cl_fLinkModu() != 0)
        free = false;
    if (ladder) {
        // The left margin is 10, and the right edge of the picture may reach the width of the
        // scene but not pass it. There is no limit downwards here.
        if (y < 0 || x < 10 || x + cl_fPictureWidth() > cl_vLayer->sceneRect().width())
            free = false;
    } else if (cl_vLayer->cl_vPageProperties) {
        if (y < 0 || x < 0)
            free = false;
    } else {
        free = false;
    }
    return free;
}

// Only ever lowers the page's flag, so that one call for each object adds up to an answer for the
// page. The flag has to be raised before such a round begins.
void _cl_object::cl_fSuAnkiPozMusaitmiCheckEt()
{
    cl_vFindHighlight = false;
    if (!cl_fIsPlaceFree(x(), y()))
        cl_vLayer->cl_vPlacementOk = false;
}

// The bag keeps a SCADA position in scene coordinates and a panel position counted from the corner
// of the panel screen: with the screen's left edge at 50, an object at 70 is stored as 20.
void _cl_object::cl_fMirrorPositionIntoBag()
{
    if (!cl_vProperties)
        return;
    if (cl_fIsScadaObject())
        cl_fWriteBagPosition(x(), y());
    else if (cl_fIsPanelObject())
        cl_fWriteBagPosition(x() - cl_cPanelScreen.left(), y() - cl_cPanelScreen.top());
}

// Makes the present position the settled one: cl_fSetEskiPoz returns to it and cl_fAnimateTo
// starts from it. The place is taken to be free without a check, so the caller must have made sure
// of that.
void _cl_object::cl_fRecordPosition()
{
    cl_vPlaceFree = true;
    cl_vOldPos = pos();
    cl_vNewlyDropped = false;
    update();
    cl_vRow = int((cl_vOldPos.y() + cl_vCommandDef->cl_vPictureYOffset) / _cl_layer::cl_cRowPitch);
    cl_fMirrorPositionIntoBag();
}

void _cl_object::cl_fSetRecordedPos(const QPointF &point)
{
    // Raised around setPos alone, since itemChange runs inside that call and reads it.
    cl_vRecordingMove = true;
    setPos(point);
    cl_vRecordingMove = false;
    cl_fRecordPosition();
}

// Moves without recording: cl_vOldPos stays, so the move can still be taken back with
// cl_fSetEskiPoz. A page object without a bag does not move at all.
void _cl_object::cl_fMoveTo(const QPointF &point)
{
    if (cl_fIsScadaObject()) {
        if (!cl_vProperties)
            return;
        cl_fWriteBagPosition(point.x(), point.y());
    } else if (cl_fIsPanelObject()) {
        if (!cl_vProperties || cl_fIsFixedPageObject())
            return;
        // Stored as whole numbers from the screen's corner and never below zero: 15.7 to the right
        // of it becomes 15, and 3 to the left of it becomes 0.
        cl_fWriteBagPosition(qMax(0.0, std::trunc(point.x() - cl_cPanelScreen.left())),
                             qMax(0.0, std::trunc(point.y() - cl_cPanelScreen.top())));
    }
    setPos(point);
}

// Callers stop a running animation first; otherwise its pointer would be overwritten and the page
// would count this object twice.
void _cl_object::cl_fStartAnimation(const QPointF &from, const QPointF &to)
{
    cl_oMoveAnimation = new QPropertyAnimation(this, "pos", this);
    cl_oMoveAnimation->setDuration(kAnimationMs);
    cl_oMoveAnimation->setStartValue(from);
    cl_oMoveAnimation->setEndValue(to);
    cl_oMoveAnimation->setEasingCurve(QEasingCurve::OutCubic);
    connect(cl_oMoveAnimation, &QPropertyAnimation::finished, this, &_cl_object::cl_fAnimasyonbitti);
    cl_vAnimating = true;
    ++cl_vLayer->cl_vAnimationCount;
    cl_oMoveAnimation->start();
}

// Brings the object to a point and settles it there, at once or by animation. In the animated case
// the recording waits for cl_fAnimasyonbitti.
void _cl_object::cl_fAnimateTo(const QPointF &point, bool animate)
{
    if (cl_fIsFixedPageObject())
        return;
    if (!animate) {
        cl_vRecordingMove = true;
        cl_fMoveTo(point);
        cl_vRecordingMove = false;
        cl_fRecordPosition();
        return;
    }
    cl_fStopAnimation();
    // Starts from the recorded position, not from where the object was dragged or where a stopped
    // animation left it.
    cl_fStartAnimation(cl_vOldPos, point);
}

// Sends an object back from where it stands now to its last recorded position.
void _cl_object::cl_fSetEskiPoz()
{
    if (sameSpot(pos(), cl_vOldPos) || cl_fIsFixedPageObject())
        return;
    cl_fStopAnimation();
    cl_fStartAnimation(pos(), cl_vOldPos);
}

// Runs when an animation reaches its end, not when cl_fStopAnimation breaks it off.
void _cl_object::cl_fAnimasyonbitti()
{
    qCDebug(cl_vSceneLog) << "cl_fAnimasyonbitti" << pos();
    cl_fRecordPosition();
    cl_vAnimating = false;
    if (cl_vLayer->cl_vAnimationCount > 0)
        --cl_vLayer->cl_vAnimationCount;
    if (cl_oMoveAnimation) {
        // The animation is still emitting its finished signal, so it may not be deleted on the
        // spot.
        cl_oMoveAnimation->deleteLater();
        cl_oMoveAnimation = nullptr;
    }
}

// Leaves the object where the animation had brought it and records nothing. The caller decides
// what follows.
void _cl_object::cl_fStopAnimation()
{
    if (!cl_vAnimating)
        return;
    if (cl_oMoveAnimation) {
        cl_oMoveAnimation->stop();
        // Cut off before deletion, so that cl_fAnimasyonbitti cannot run as well and lower the
        // count a second time.
        disconnect(cl_oMoveAnimation, nullptr, this, nullptr);
        delete cl_oMoveAnimation;
        cl_oMoveAnimation = nullptr;
    }
    cl_vAnimating = false;
    if (cl_vLayer->cl_vAnimationCount > 0)
        --cl_vLayer->cl_vAnimationCount;
}

bool _cl_object::cl_fIsFixedPageObject() const
{
    return cl_fIsPageObject() && cl_vProperties && cl_vProperties->cl_vBagInt == kFixedShape;
}

// Scene height of the input port; -1 stands for a page object, which has none.
double _cl_object::cl_fInputPortY() const
{
    return cl_fIsPageObject() ? -1 : y() + cl_vCommandDef->cl_vInputPoint.y();
}

bool _cl_object::cl_fInputOnRail() const
{
    const _cl_connector *in = cl_vLayer->cl_fConnector(cl_vInputConnector);
    return in && in->cl_vRail;
}

// Searches after the given slot, so -1 finds the first visible one. Returns -1 when none is left.
int _cl_object::cl_fNextVisibleSlot(int slot) const
{
    const auto &defs = cl_vCommandDef->cl_vOperandDefs;
    for (int i = qMax(0, slot + 1); i < defs.size(); ++i) {
        if (defs.at(i).cl_vVisible)
            return i;
    }
    return -1;
}

// Operands ---------------------------------------------------------------

void _cl_object::cl_fResizeOperandSlots(int commandIndex)
{
    const _cl_commandDef *entry = cl_vLayer->cl_fCommandDef(commandIndex);
    if (!entry) {
        qCDebug(cl_vSceneLog).noquote() << QStringLiteral("clib_500 dosyasında komut bulunamadı!! Kopmutindex=")
                           << commandIndex;
        return;
    }
    // The copy is needed because fill sets the kept slots to null too.
    const QVector<_cl_operandDataDeger *> old = cl_vOperands;
    prepareGeometryChange();
    cl_vCommandDef = entry;
    cl_vCommandIndex = commandIndex;
    cl_vOperands.fill(nullptr, entry->cl_vOperandDefs.size());
    for (int i = 0; i < qMin(old.size(), cl_vOperands.size()); ++i)
        cl_vOperands[i] = old.at(i);
    // The new entry may have a picture of another size, so the page is told as after a move.
    cl_vLayer->cl_fObjectMoved(this);
    update();
}

// Searches and marks in one pass: the first match gets the mark and ends the search, and the
// operands passed before it are reset to 0. The mark sits in the operand record, not in this
// object, which is how a const method can set it.
bool _cl_object::cl_fUsesOperand(const QString &text, quint8 mark, bool wholeWord, bool caseSensitive) const
{
    const QString wanted = caseSensitive ? text : text.toLower();
    for (_cl_operandDataDeger *operand : cl_vOperands) {
        if (!operand)
            continue;
        const QString name = caseSensitive ? operand->cl_vName : operand->cl_vName.toLower();
        if (wholeWord ? name == wanted : name.contains(wanted)) {
            operand->cl_vOperandMark = mark;
            return true;
        }
        operand->cl_vOperandMark = 0;
    }
    return false;
}

void _cl_object::cl_fMarkSlotsChanged()
{
    for (_cl_operandDataDeger *operand : qAsConst(cl_vOperands)) {
        if (operand)
            operand->cl_vOperandMark = 1;
    }
}

// Changes the first slot that holds the old name and returns; further slots with that name need
// further calls. If the new name is not known to the manager, nothing changes and the answer is
// false.
bool _cl_object::cl_fReplaceOperand(const QString &oldName, const QString &newName)
{
    for (int i = 0; i < cl_vOperands.size(); ++i) {
        const _cl_operandDataDeger *operand = cl_vOperands.at(i);
        if (!operand || operand->cl_vName != oldName)
            continue;
        if (_cl_operandDataDeger *replacement = cl_vOperandManager->cl_fFindOperand(newName)) {
            cl_vOperands[i] = replacement;
            update();
            return true;
        }
    }
    return false;
}

// To be called while the operand still exists, since its record is copied from it here. An operand
// may sit in several slots, so the loop does not stop at the first, and each slot keeps its own
// record for cl_fTakeLostOperands.
void _cl_object::cl_sDataPointerSilindi(_cl_operandDataDeger *Silinenpointer)
{
    if (!Silinenpointer)
        return;
    for (int slot = 0; slot < cl_vOperands.size(); ++slot) {
        if (cl_vOperands.at(slot) != Silinenpointer)
            continue;
        cl_vOperands[slot] = nullptr;
        cl_vLostOperands.insert(slot, _cl_lostOperand::cl_fOf(Silinenpointer));
    }
    // A page object names its operands in its properties: they empty too.
    if (cl_vProperties)
        cl_vProperties->cl_fEmptyOperand(Silinenpointer);
    update();
}

// The first operand of these commands stores the chosen page as a position in a list of names.
// When a page before the chosen one goes, the position moves down: with page 2 removed, 5 becomes
// 4 and 1 stays.
void _cl_object::cl_fEditorLayerSilinecek(QString layerad)
{
    if (cl_vCommandIndex != cl_cCallCommand && cl_vCommandIndex != cl_cScreenCommand &&
        cl_vCommandIndex != cl_cCallWithParametersCommand)
        return;
    if (cl_vOperands.isEmpty() || cl_vCommandDef->cl_vOperandDefs.isEmpty())
        return;
    // The name is looked up in the list, so this must run before the removed page's name is taken
    // out of it.
    const int position = cl_vCommandDef->cl_vOperandDefs.at(0).cl_vItemNames.indexOf(layerad);
    _cl_operandDataDeger *choice = cl_vOperands.at(0);
    if (position < 0 || !choice)
        return;
    const int selected = choice->cl_vText.toInt();
    if (selected > position)
        choice->cl_vText = QString::number(selected - 1);
}

// Finds the chosen PID again by name and renews its stored position, as the list may have changed
// order. If the host no longer has the name, or there is no host, the slot is emptied.
void _cl_object::cl_fPIDadlarGuncelle()
{
    if (cl_vCommandIndex != cl_cPidCommand || cl_vOperands.isEmpty() || !cl_vOperands.at(0))
        return;
    _cl_operandDataDeger *choice = cl_vOperands.at(0);
    const _cl_layerHost *host = cl_vLayer->cl_fHost();
    bool exists = false;
    for (int i = 0; host && i < host->cl_fPIDCount(); ++i)
        exists = exists || host->cl_fPIDName(i) == choice->cl_vPowerOnValue;
    if (!exists) {
        cl_vOperands[0] = nullptr;
        update();
        return;
    }
    const int position =
        cl_vCommandDef->cl_vOperandDefs.value(0).cl_vItemNames.indexOf(choice->cl_vPowerOnValue);
    // The host knows the name but the command's list does not hold it; the old position is left as
    // it is.
    if (position < 0) {
        qCDebug(cl_vSceneLog).noquote() << QStringLiteral("iç hata 1071");
        return;
    }
    choice->cl_vText = QString::number(position);
}

} // namespace lumera
