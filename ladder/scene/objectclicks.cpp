// How a command object answers the mouse: tool tips and the hand cursor over
// operand slots, the markers of its connection points, check-box toggles,
// value-box clicks in link mode and double clicks that open an operand slot.
#include "core/commanddef.h"
#include "core/logcategories.h"
#include "core/objeproperties.h"
#include "core/operanddatadeger.h"
#include "core/operandmanager.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/layerhost.h"
#include "ladder/scene/object.h"

#include <QApplication>
#include <QDebug>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>

#include <cmath>

namespace lumera {

namespace {

// Half the side of the square around a connection point, in item units. The marker painted there
// is a circle of radius 15, so the square's corners react slightly outside it.
constexpr double kPortReach = 15;

// Operands of type "Sbt" get no value box when the command is painted, so the link-mode handlers
// below must not report one either.
bool isConstant(const _cl_operandDataDeger *operand)
{
    return operand->cl_vDataType == QLatin1String("Sbt");
}

} // namespace

// The taken place is tested first, so a command that is both misplaced and unfed names only the
// collision until it has been moved.
QString _cl_object::cl_fFrameProblem() const
{
    if (cl_fIsPageObject())
        return QString();
    if (!cl_vPlaceFree)
        return tr("Komut bu alana sığmıyor: başka bir komutla ya da bağlantıyla çakışıyor.");
    if (cl_vInputConnector == -1)
        return tr("Komutun girişi bağlı değil: solundaki komutun çıkış noktasından bu komutun giriş "
                  "noktasına bir bağlantı çekiniz.");
    return QString();
}

// The loop stops at the shorter of the two lists, because both are indexed by slot and their
// lengths may differ. Where boxes overlap, the lowest slot wins.
int _cl_object::cl_fSlotAtLabel(const QPointF &point, bool visibleOnly) const
{
    const auto &defs = cl_vCommandDef->cl_vOperandDefs;
    for (int slot = 0; slot < defs.size() && slot < cl_vOperands.size(); ++slot) {
        if ((defs.at(slot).cl_vVisible || !visibleOnly) && cl_fLabelBox(slot).contains(point))
            return slot;
    }
    return -1;
}

// A value box is the caption box shifted down by the slot's cl_vDirection: a caption box from y 20
// to 35 with a direction of 15 gives 35 to 50. With 0 the two boxes coincide.
int _cl_object::cl_fSlotAtValue(const QPointF &point) const
{
    const auto &defs = cl_vCommandDef->cl_vOperandDefs;
    for (int slot = 0; slot < defs.size() && slot < cl_vOperands.size(); ++slot) {
        if (defs.at(slot).cl_vVisible && cl_fValueBox(slot).contains(point))
            return slot;
    }
    return -1;
}

// Each axis is tested on its own. With the input at (0, 20), the point (12, 30) is 12 and 10 away
// and gives 1, while (16, 20) is out of its reach. Where both points are in reach, the input wins.
quint8 _cl_object::cl_fPortNear(const QPointF &point) const
{
    const auto near = [&point](const QPointF &port) {
        return std::fabs(point.x() - port.x()) <= kPortReach && std::fabs(point.y() - port.y()) <= kPortReach;
    };
    if (near(cl_vCommandDef->cl_vInputPoint))
        return 1;
    if (near(cl_vCommandDef->cl_vOutputPoint))
        return 2;
    return 0;
}

// Port 0 leaves the last point and kind in place, which is harmless because the painting looks at
// cl_vPortHover before it uses cl_vPortPoint.
void _cl_object::cl_fSetPortHover(quint8 port)
{
    cl_vPortHover = port;
    if (port == 1) {
        cl_vPortIsInput = true;
        cl_vPortPoint = cl_vCommandDef->cl_vInputPoint;
    } else if (port == 2) {
        cl_vPortIsInput = false;
        cl_vPortPoint = cl_vCommandDef->cl_vOutputPoint;
    }
    update();
}

// Qt keeps override cursors on an application-wide stack, so each set needs exactly one restore.
// The flag pairs them and lets the hover handler ask for the same state on every move. Without a
// QApplication there is no cursor to change.
void _cl_object::cl_fSetPointingCursor(bool on)
{
    if (on == cl_vCursorOverridden || !qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    if (on)
        QApplication::setOverrideCursor(Qt::PointingHandCursor);
    else
        QApplication::restoreOverrideCursor();
    cl_vCursorOverridden = on;
}

void _cl_object::hoverMoveEvent(QGraphicsSceneHoverEvent *event)
{
    if (!cl_fIsPageObject()) {
        // Boxes are tested with the point rounded to whole units: for a box ending at x 80, a
        // mouse at 80.4 still hits. The connection points below are tested with the exact
        // position.
        const QPointF point(event->pos().toPoint());
        const auto &defs = cl_vCommandDef->cl_vOperandDefs;
        if (cl_fLinkModu() == 0) {
            // Hidden slots are searched too, so that the mouse over one clears the tool tip
            // instead of showing the frame's problem.
            const int slot = cl_fSlotAtLabel(point, false);
            if (slot >= 0 && defs.at(slot).cl_vVisible) {
                const _cl_operandDataDeger *operand = cl_vOperands.at(slot);
                setToolTip(operand ? cl_fSlotCaption(slot) + QStringLiteral(" :") + operand->cl_vName
                                   : cl_fSlotCaption(slot));
                cl_fSetPointingCursor(true);
            } else if (slot >= 0) {
                setToolTip(QString());
            } else {
                // The red frame says what is wrong with the command.
                setToolTip(cl_fFrameProblem());
                cl_fSetPointingCursor(false);
            }
            const quint8 port = cl_fPortNear(event->pos());
            // The marker changes only when the mouse comes into reach or leaves it, so moves
            // within reach cause no repaint.
            if (port != 0 && cl_vPortHover == 0)
                cl_fSetPortHover(port);
            else if (port == 0 && cl_vPortHover != 0)
                cl_fSetPortHover(0);
        } else {
            // Hovering over a value box reports it like a click, except for
            // slots that only show a caption.
            const int slot = cl_fSlotAtValue(point);
            const _cl_operandDataDeger *operand = slot >= 0 ? cl_vOperands.at(slot) : nullptr;
            const quint8 kind = slot >= 0 ? defs.at(slot).cl_vKind : 0;
            if (operand && !isConstant(operand) && kind != KindPowerOn && kind != KindCheckBox &&
                kind != KindCall)
                cl_fTellOperandClicked(slot);
        }
    } else if (cl_vProperties && cl_vPressHandle == 0) {
        // The layer shows the resize cursor of the handle under the mouse.
        cl_fTellMousePointer(cl_fHitResizeHandle(event->pos()));
        // Kept so that the leave event knows whether a handle was reported and has to be taken
        // back.
        cl_vLastHoverHandle = cl_vHoverHandle;
    }
    QGraphicsObject::hoverMoveEvent(event);
}

void _cl_object::hoverLeaveEvent(QGraphicsSceneHoverEvent *event)
{
    if (cl_vPortHover != 0)
        cl_fSetPortHover(0);
    // The override cursor holds for the whole application, so the hand would stay on after the
    // mouse has left if it were not restored here.
    cl_fSetPointingCursor(false);
    // While a handle is pressed it is kept, since a resize can carry the mouse outside the item.
    if (cl_vProperties && cl_vPressHandle == 0 && cl_vLastHoverHandle != 0) {
        cl_vHoverHandle = 0;
        cl_vLastHoverHandle = 0;
        cl_fTellMousePointer(0);
    }
    QGraphicsObject::hoverLeaveEvent(event);
}

void _cl_object::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // Stored now because the code run on release gets no event, and by then Qt no longer lists the
    // released button as held.
    cl_vLeftDown = event->buttons() & Qt::LeftButton;
    // A new gesture: only a drag from here on counts as a move.
    cl_vMoved = false;
    if (cl_vProperties) {
        cl_vPressPoint = event->pos() + pos();
        cl_vPressSize = cl_vProperties->cl_fSize();
        // The handle comes from the last hover move; 0 means that the press was not on a handle. A
        // non-zero value stops the hover handler from choosing another one until the release.
        cl_vPressHandle = cl_vHoverHandle;
        cl_vPressPos = pos();
    }
    QGraphicsObject::mousePressEvent(event);
}

void _cl_object::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    // False means the move ends here; otherwise the base class goes on to drag the item.
    if (cl_vProperties && !cl_fPageObjectMove(event))
        return;
    QGraphicsObject::mouseMoveEvent(event);
}

void _cl_object::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    // Must be stored before cl_fSureDoldu, which finds the clicked slot from this point.
    cl_vReleasePoint = event->pos();
    cl_fSureDoldu();
    QGraphicsObject::mouseReleaseEvent(event);
}

// Qt sends the double click after the first release, so the slot is looked up at that release
// point. The base handler, which would treat the event as another press, is not called.
void _cl_object::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *)
{
    qCDebug(cl_vSceneLog).noquote() << QStringLiteral("ObjemouseDoubleClickEvent");
    cl_fSlotDblClick();
}

// An empty slot is reported as well. A slot with a disabled operand is passed over, and the search
// goes on to any later slot under the same point.
void _cl_object::cl_fSlotDblClick()
{
    if (cl_fLinkModu() != 0 || cl_fIsPageObject())
        return;
    const auto &defs = cl_vCommandDef->cl_vOperandDefs;
    for (int slot = 0; slot < defs.size() && slot < cl_vOperands.size(); ++slot) {
        const _cl_operandDataDeger *operand = cl_vOperands.at(slot);
        if (defs.at(slot).cl_vVisible && cl_fLabelBox(slot).contains(cl_vReleasePoint) &&
            (!operand || !operand->cl_vDisabled)) {
            cl_fTellDblClick(slot);
            return;
        }
    }
}

// Ends a mouse gesture from the state stored at press and release. The handle is let go for every
// button; what follows is for the left button only, and the page hears of the release last, when
// slot changes are done.
void _cl_object::cl_fSureDoldu()
{
    cl_vPressHandle = 0;
    cl_fTellMousePointer(0);
    if (!cl_vLeftDown)
        return;
    const int linkModu = cl_fLinkModu();
    const auto &defs = cl_vCommandDef->cl_vOperandDefs;

    // A click on a check-box slot ticks or unticks it; the first click makes
    // the hidden operand that holds the state.
    if (linkModu == 0 && !cl_vMoved && !cl_fIsPageObject()) {
        const int slot = cl_fSlotAtLabel(cl_vReleasePoint, true);
        if (slot >= 0 && defs.at(slot).cl_vKind == KindCheckBox) {
            _cl_operandDataDeger *operand = cl_vOperands.at(slot);
            if (!operand && cl_vOperandManager) {
                operand = cl_vOperandManager->cl_fGetOrCreateOperand(QString());
                if (operand) {
                    operand->cl_vDataType = QStringLiteral("CheckBox");
                    operand->cl_vPowerOnValue = QStringLiteral("0");
                    operand->cl_vHidden = true;
                    cl_vOperands[slot] = operand;
                }
            }
            // Only "0" turns into "1"; any other text becomes "0".
            if (operand)
                operand->cl_vPowerOnValue = operand->cl_vPowerOnValue == QLatin1String("0")
                                                ? QStringLiteral("1")
                                                : QStringLiteral("0");
            update();
        }
    }
    // Cleared only after the check-box test has read it, so that a drag ending over the box does
    // not toggle it.
    cl_vMoved = false;

    if (linkModu != 0 && !cl_fIsPageObject()) {
        const int slot = cl_fSlotAtValue(cl_vReleasePoint);
        cl_fSlotDblClick();
        const _cl_operandDataDeger *operand = slot >= 0 ? cl_vOperands.at(slot) : nullptr;
        const quint8 kind = slot >= 0 ? defs.at(slot).cl_vKind : 0;
        // Unlike hovering, a click also reports a KindCall slot that holds an operand.
        if (operand && kind != KindCheckBox && kind != KindPowerOn && !isConstant(operand))
            cl_fTellOperandClicked(slot);
    }
    cl_fTellMouseRelease();
}

// In this and the next three methods the signal goes out before the layer is called. A directly
// connected slot must not delete the object, whose members are still read afterwards.
void _cl_object::cl_fTellMouseRelease()
{
    emit cl_fSignalMouseRelease();
    cl_vLayer->cl_fObjeMouseReleased();
}

void _cl_object::cl_fTellDblClick(int slot)
{
    emit cl_fSignalDblClick(cl_vItemNo, slot);
    cl_vLayer->cl_fKomutDblClick(cl_vItemNo, slot);
}

void _cl_object::cl_fTellOperandClicked(int slot)
{
    emit cl_fSignalOperandClicked(cl_vItemNo, slot);
    cl_vLayer->cl_fOperandDataClicked(cl_vItemNo, slot);
}

void _cl_object::cl_fTellMousePointer(int handle)
{
    emit cl_sMousePointer(handle);
    cl_vLayer->cl_fMousePointer(handle);
}

// The bag keeps whole numbers, cut toward zero: 2.7 stacks the item at 2.7 but is stored as 2.
void _cl_object::cl_fSetZ(double z)
{
    setZValue(z);
    if (cl_vProperties)
        cl_vProperties->cl_vBagInt2 = int(z);
}

} // namespace lumera
