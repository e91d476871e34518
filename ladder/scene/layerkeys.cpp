// The keyboard of a page. Keys are tried in a fixed order: a key is either
// done here or passed on to the default scene handling (and so to the item
// that has the focus). Almost every key leads to an operation of the page or
// an action of the editor; cursor navigation, the two-key connection with
// Space, the typed command entry and the Ctrl step mode live here.
#include "core/commandlibrary.h"
#include "core/logcategories.h"
#include "ladder/scene/cursor.h"
#include "ladder/scene/etiketedit.h"
#include "ladder/scene/ladderetiket.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/layerhost.h"
#include "ladder/scene/object.h"
#include "ladder/scene/undocommands.h"

#include <QDebug>
#include <QGraphicsLineItem>
#include <QGraphicsProxyWidget>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTimer>
#include <QUndoStack>

#include <cmath>

namespace lumera {

namespace {

// Whether Ctrl is still down once the key of the event has gone: the release
// of Ctrl itself may still carry the Ctrl modifier.
bool ctrlHeld(const QKeyEvent *event)
{
    return (event->modifiers() & Qt::ControlModifier) && event->key() != Qt::Key_Control;
}

// Whether Ctrl is down with a key press: the press of Ctrl alone counts, even
// when it comes without the modifier the key itself brings.
bool ctrlPressed(const QKeyEvent *event)
{
    return ctrlHeld(event) || event->key() == Qt::Key_Control;
}

// The keys that leave the rung label editor as Escape does: the label is one
// line of comment, and a tab character in it would be lost to the eye.
bool leavesLabelEditor(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Escape || event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
}

// Unlike ctrlHeld, this does not leave out the event of the modifier key itself.
bool shiftHeld(const QKeyEvent *event)
{
    return event->modifiers() & Qt::ShiftModifier;
}

} // namespace

// The order of the stages matters. A helper that returns true has used up the key, and false lets
// the later stages see it. Stages ahead of the link mode test have to check the link state
// themselves, while those after it run only in editing mode.
void _cl_layer::keyPressEvent(QKeyEvent *event)
{
    // Keys are swallowed while a mouse button is held, so none can change the page in the middle
    // of a drag.
    if (cl_vMousePressed) {
        event->accept();
        return;
    }
    if (cl_vLabelEditorProxy->isVisible()) {
        // The editor gets every key but those that close it: they must not
        // reach it first, or Escape would do nothing and Tab type a tab.
        if (leavesLabelEditor(event)) {
            cl_fklavyekomutgirisOK();
            cl_fCloseLabelEditor();
            event->accept();
            return;
        }
        QGraphicsScene::keyPressEvent(event);
        return;
    }
    const auto done = [event]() { event->accept(); };

    // cl_fPageLayerKey consumes every key on web and panel pages, so everything below concerns
    // ladder pages only.
    if (cl_fCtrlShortcut(event) || cl_fPageLayerKey(event))
        return done();
    // Has no result: a key that feeds the typed entry still runs through the stages below.
    cl_fTypedEntry(event);
    if (event->key() == Qt::Key_Escape && cl_fEscapeKey())
        return done();
    // While the command keyboard is open, keys go to the default handling. This stands before the
    // Space test so that Space does not start a connection behind it.
    if (cl_vCommandKeyboard && cl_vCommandKeyboard->isVisible())
        return QGraphicsScene::keyPressEvent(event);
    if (event->key() == Qt::Key_Space && !cl_fRefusedInLinkModeQuietly() && cl_fSpaceKey())
        return done();
    // ctrlPressed lets the press of Ctrl alone through, which is what starts the step mode before
    // any second key arrives.
    if (ctrlPressed(event) && cl_fCtrlStepKey(event))
        return done();
    // In simulation or online link nothing below runs, so neither Delete nor the navigation keys
    // act on the page.
    if (cl_vHost && cl_vHost->cl_fLinkModu() != 0)
        return QGraphicsScene::keyPressEvent(event);

    // The key is consumed even when the deletion is held back by a connection step or an
    // animation.
    if (event->key() == Qt::Key_Delete && !ctrlHeld(event)) {
        cl_fklavyekomutgirisOK();
        if (!cl_vLabelEditorProxy->isVisible() && !cl_vConnectStep && cl_vAnimationCount == 0)
            cl_fDeleteSelected(true);
        return done();
    }
    // cl_vShiftSelect outlives the release of Shift. The next key pressed without Shift or Ctrl
    // drops the selection and ends the mode.
    if (shiftHeld(event)) {
        cl_fklavyekomutgirisOK();
        cl_vShiftSelect = true;
        qCDebug(cl_vSceneLog) << "1" << true;
    } else if (cl_vShiftSelect && !ctrlPressed(event)) {
        // The press of Ctrl itself leaves the selection for the Ctrl key
        // that follows (Ctrl+C copies what Shift selected).
        clearSelection();
        cl_vShiftSelect = false;
        qCDebug(cl_vSceneLog) << "2" << false;
    }
    // With the address form open or an animation running, Return and the arrows belong to the
    // focused item, not to the cursor.
    if (cl_vAdresForm || cl_vAnimationCount != 0)
        return QGraphicsScene::keyPressEvent(event);
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && cl_fReturnKey())
        return done();
    if (cl_fNavigationKey(event))
        return done();
    // Reached by keys no stage consumed, among them the Space that has just begun a connection,
    // which gets its line drawn here.
    if (cl_vConnectStep)
        cl_fFollowConnectionLine();
    QGraphicsScene::keyPressEvent(event);
}

// Only reads the link state and shows no message. A page without a host counts as editable.
bool _cl_layer::cl_fRefusedInLinkModeQuietly() const
{
    return cl_vHost && cl_vHost->cl_fLinkModu() != 0;
}

// Handles Ctrl without Shift; Ctrl+Shift+S is left to cl_fCtrlStepKey. A recognised key returns
// true even when an animation or the link mode keeps it from acting, so no later stage can
// interpret it differently.
bool _cl_layer::cl_fCtrlShortcut(QKeyEvent *event)
{
    if (!ctrlHeld(event) || shiftHeld(event))
        return false;
    const bool idle = cl_vAnimationCount == 0;
    switch (event->key()) {
    case Qt::Key_S:
        if (cl_vHost)
            cl_vHost->cl_fEditorAction(_cl_editorAction::Save);
        return true;
    case Qt::Key_Z:
    case Qt::Key_Y:
        if (cl_fRefusedInLinkMode())
            return true;
        cl_fCloseAdresForm();
        if (idle && event->key() == Qt::Key_Z) {
            clearSelection();
            cl_vUndoStack->undo();
        } else if (idle) {
            cl_vUndoStack->redo();
        }
        return true;
    case Qt::Key_C:
        if (idle)
            cl_fCopy();
        return true;
    case Qt::Key_V:
        if (idle)
            cl_fPaste();
        return true;
    case Qt::Key_X:
        if (idle)
            cl_fCut();
        return true;
    case Qt::Key_F:
        if (cl_vHost)
            cl_vHost->cl_fEditorAction(_cl_editorAction::OpenFindTab);
        return true;
    default:
        return false;
    }
}

// Returns true for every key on a web or panel page, including keys with no function there, so
// that typed commands, connections and cursor movement cannot start on such a page.
bool _cl_layer::cl_fPageLayerKey(QKeyEvent *event)
{
    if (!cl_fIsPageLayer())
        return false;
    const bool ctrl = ctrlHeld(event);
    const bool shift = shiftHeld(event);
    const auto act = [this](_cl_editorAction action) {
        if (cl_vHost)
            cl_vHost->cl_fEditorAction(action);
    };
    switch (event->key()) {
    case Qt::Key_L:
    case Qt::Key_R:
    case Qt::Key_T:
    case Qt::Key_B:
    case Qt::Key_E:
    case Qt::Key_C:
        // The alignment letters work only bare; with a modifier they are consumed without effect.
        if (ctrl || shift)
            break;
        act(event->key() == Qt::Key_L   ? _cl_editorAction::AlignLeft
            : event->key() == Qt::Key_R ? _cl_editorAction::AlignRight
            : event->key() == Qt::Key_T ? _cl_editorAction::AlignTop
            : event->key() == Qt::Key_B ? _cl_editorAction::AlignBottom
            : event->key() == Qt::Key_E ? _cl_editorAction::AlignCenterHor
                                        : _cl_editorAction::AlignCenterVer);
        break;
    case Qt::Key_PageDown:
        // Ctrl moves the object one place and Shift moves it to the very end. Ctrl is tested first
        // and wins when both are down; without either, the key does nothing.
        if (ctrl)
            cl_fSendBackwardOne();
        else if (shift)
            cl_fSendToBack();
        break;
    case Qt::Key_PageUp:
        if (ctrl)
            cl_fBringForwardOne();
        else if (shift)
            cl_fBringToFront();
        break;
    case Qt::Key_Delete:
        cl_fDeleteSelected(true);
        break;
    case Qt::Key_Left:
        // Scene y grows downwards, so Up is the negative step.
        cl_fNudgeSelection(-1, 0);
        break;
    case Qt::Key_Right:
        cl_fNudgeSelection(1, 0);
        break;
    case Qt::Key_Down:
        cl_fNudgeSelection(0, 1);
        break;
    case Qt::Key_Up:
        cl_fNudgeSelection(0, -1);
        break;
    default:
        break;
    }
    return true;
}

// Collects a command's two-letter short name. The first key shows the matches and starts the
// timer; the second completes the search and, on an exact match, adds the command.
void _cl_layer::cl_fTypedEntry(QKeyEvent *event)
{
    // The bounds are Qt key codes. Space (32) and the digits (48 to 57) lie below them; Escape,
    // Return and the arrows, whose codes start at 0x01000000, lie above.
    if (ctrlHeld(event) || shiftHeld(event) || event->key() < 65 || event->key() > 350 || !cl_vHost)
        return;
    bool exact = false;
    QString result;
    int count = 0;
    if (cl_vTypedKeys.isEmpty()) {
        cl_vTypedKeys = event->text();
        cl_vHost->cl_fCommandSearch(cl_vTypedKeys, &exact, &result, &count);
        cl_fShowQuickSearchPopup(result, count);
        cl_vKeyboardEntryTimer->start(cl_cKeyboardEntryMs);
        return;
    }
    // The search gets both keys together: "a" followed by "b" is looked up as "ab".
    cl_vTypedKeys += event->text();
    cl_vHost->cl_fCommandSearch(cl_vTypedKeys, &exact, &result, &count);
    if (exact) {
        // The index arrives as text, so "12" becomes 12, and it is used only if the library has an
        // entry for it.
        const int commandIndex = result.toInt();
        const _cl_commandLibrary *library = cl_vHost->cl_fLibrary();
        if (!library || !library->cl_vKomutMap.contains(commandIndex))
            return; // the typed text stays
        if (commandIndex != -1) {
            cl_fAddCommand(commandIndex);
            cl_vTypedKeys.clear();
        }
    }
    // An entry takes at most two keys.
    cl_fklavyekomutgirisOK();
}

// Returns true only when a label was being edited. After cancelling a connection it returns false,
// so the Escape also reaches the later stages.
bool _cl_layer::cl_fEscapeKey()
{
    cl_fklavyekomutgirisOK();
    if (cl_vCursor->cl_vCurrentLabel) {
        cl_fCloseLabelEditor();
        return true;
    }
    cl_fCancelConnectionDrag();
    return false;
}

// The first press takes the object under the cursor as source and starts a line at its input. The
// second joins the output of the object then under the cursor to that input, or ties the input to
// the rail from an empty place in the first column. It returns true only when the source's input
// is already on the rail.
bool _cl_layer::cl_fSpaceKey()
{
    cl_fklavyekomutgirisOK();
    _cl_object *under = cl_vCursor->cl_vCurrentObject;
    if (!cl_vConnectStep) {
        cl_vConnectStep = true;
        // No line exists in this case, so cl_fFollowConnectionLine, when the same key press gets
        // that far, switches the step off again.
        if (!under)
            return false;
        // A connection being dragged with the mouse is dropped first, so that only one rubber line
        // exists; 0 and -1 mean no handle and no source.
        if (cl_vMouseConnect) {
            cl_fRemoveRubberLine();
            cl_vMouseConnect = false;
            cl_vDragHandle = 0;
            cl_vDragSource = -1;
        }
        cl_vConnectSource = under;
        // An input fed from the rail takes no other wire.
        if (under->cl_fInputOnRail()) {
            cl_fCancelConnectionDrag();
            return true;
        }
        cl_vConnectStart = under->cl_fInputPoint();
        cl_fNewRubberLine(cl_vConnectStart);
        return false;
    }
    _cl_object *source = cl_vConnectSource.data();
    // A second press on the source itself makes no wire and merely ends the step.
    if (source && under && under != source) {
        cl_fConnectCommands(under->cl_vItemNo, source->cl_vItemNo);
    } else if (source && !under && _cl_layer::cl_fInFirstColumn(cl_vCursor->x())) {
        cl_fConnectToRail(source->cl_vItemNo, false);
        cl_fRouteConnectors(false);
    }
    cl_fCancelConnectionDrag();
    return false;
}

// The first call enters the Ctrl step mode and records the selected items in cl_vMovingItems.
// Later keys work on that list until cl_fEndCtrlMode. False lets the key go on to the following
// stages.
bool _cl_layer::cl_fCtrlStepKey(QKeyEvent *event)
{
    cl_fklavyekomutgirisOK();
    if (!cl_vCtrlMode) {
        cl_vMovingItems.clear();
        for (QGraphicsItem *item : selectedItems()) {
            if (QGraphicsObject *object = item->toGraphicsObject())
                cl_vMovingItems.append(object);
        }
        cl_vCtrlMode = true;
        if (cl_vHost)
            cl_vHost->cl_fEditorAction(_cl_editorAction::CtrlFrameShow);
    }
    const bool linked = cl_fRefusedInLinkModeQuietly();
    const auto act = [this](_cl_editorAction action) {
        if (cl_vHost)
            cl_vHost->cl_fEditorAction(action);
        return true;
    };
    switch (event->key()) {
    case Qt::Key_S:
        // Plain Ctrl+S never arrives here, as cl_fCtrlShortcut has consumed it already.
        return shiftHeld(event) ? act(_cl_editorAction::SaveAs) : false;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (!linked)
            cl_fStepMovingItems(event->key() == Qt::Key_Up     ? QStringLiteral("up")
                                : event->key() == Qt::Key_Down ? QStringLiteral("down")
                                : event->key() == Qt::Key_Left ? QStringLiteral("left")
                                                               : QStringLiteral("right"));
        return false; // the cursor follows
    case Qt::Key_Delete:
        if (linked || cl_vConnectStep)
            return true;
        // With recorded items, Ctrl+Delete removes only their connections and keeps the objects;
        // with none, it deletes the row at the cursor.
        if (!cl_vMovingItems.isEmpty()) {
            cl_fBeginMacro(QStringLiteral("Delete Connections"));
            for (auto it = cl_vMovingItems.crbegin(); it != cl_vMovingItems.crend(); ++it) {
                QGraphicsObject *item = it->data();
                // The list can hold labels and items that have gone since; neither has connectors
                // to undo.
                if (!item || item->type() != _cl_object::Type)
                    continue;
                const int itemNo = static_cast<_cl_object *>(item)->cl_vItemNo;
                cl_fDisconnect(itemNo, true);
                cl_fDisconnect(itemNo, false);
            }
            cl_fEndMacro();
            // Routed once after all disconnects instead of after each.
            cl_fRouteConnectors(false);
        } else {
            cl_fDeleteRow();
        }
        return true;
    case Qt::Key_R:
        return act(_cl_editorAction::Run);
    case Qt::Key_H:
        return act(_cl_editorAction::Stop);
    case Qt::Key_D:
        return act(_cl_editorAction::Download);
    case Qt::Key_I:
        cl_fInsertRow();
        return true;
    case Qt::Key_F5:
        return act(_cl_editorAction::OfflineSimulation);
    case Qt::Key_F1:
        return act(_cl_editorAction::Link);
    // Consumed without effect, so they do not reach the later stages.
    case Qt::Key_Plus:
    case Qt::Key_Minus:
        return true;
    case Qt::Key_E:
        cl_fAddLabel();
        return true;
    default:
        return false;
    }
}

// Returns null when no label touches the strip one row pitch high that starts at the cursor's y.
_cl_ladderetiket *_cl_layer::cl_fLabelOnCursorRow() const
{
    // A label lies across its whole row, whatever column the cursor stands
    // in and whether or not the cursor has moved since the label came.
    const QRectF row(sceneRect().left(), cl_vCursor->y(), sceneRect().width(), cl_cRowPitch);
    for (QGraphicsItem *item : items(row, Qt::IntersectsItemBoundingRect)) {
        if (item->type() == _cl_ladderetiket::Type)
            return static_cast<_cl_ladderetiket *>(item);
    }
    return nullptr;
}

// A label on the row takes precedence over an object under the cursor, and the command keyboard
// opens only where there is neither. The object case returns false, so Return still goes on to the
// default handling.
bool _cl_layer::cl_fReturnKey()
{
    if (_cl_ladderetiket *label = cl_fLabelOnCursorRow()) {
        cl_fklavyekomutgirisOK();
        cl_fEtiketDblClicked(label->cl_vNumber);
        return true;
    }
    if (_cl_object *object = cl_vCursor->cl_vCurrentObject) {
        // Set before the entry opens: it records that the keyboard started it and that it begins
        // at slot 0.
        cl_vKeyboardChain = true;
        cl_vChainSlot = 0;
        cl_fKomutDblClick(object->cl_vItemNo, 0);
        return false;
    }
    const _cl_commandLibrary *library = cl_vHost ? cl_vHost->cl_fLibrary() : nullptr;
    if (library && !library->cl_vKomutMap.isEmpty() && !cl_fRefusedInLinkModeQuietly()) {
        cl_fklavyekomutgirisOK();
        cl_fOpenCommandKeyboard();
        return true;
    }
    return false;
}

// Works out a target from the cursor's present position and hands it to setPos unadjusted. From y
// 220, Down asks for 380 and Up for 110. Keys that are not navigation return false before the
// typed entry is ended.
bool _cl_layer::cl_fNavigationKey(QKeyEvent *event)
{
    const QPointF at = cl_vCursor->pos();
    const bool ctrl = ctrlHeld(event);
    QGraphicsView *view = cl_fFirstView();
    QPointF to;
    switch (event->key()) {
    case Qt::Key_Home:
        if (ctrl) {
            // The page's start: its top left corner with the rung numbers.
            if (view) {
                view->verticalScrollBar()->setValue(0);
                // The horizontal range need not begin at 0, hence its minimum.
                view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->minimum());
            }
            to = QPointF(0, 0);
        } else {
            to = QPointF(0, at.y());
        }
        break;
    case Qt::Key_End:
        // End without Ctrl is not a cursor key here and goes on to the default handling.
        if (!ctrl)
            return false;
        if (view)
            view->verticalScrollBar()->setValue(int(sceneRect().height()));
        // The top of the last row is one row pitch above the scene's lower edge.
        to = QPointF(0, sceneRect().height() - cl_cRowPitch);
        break;
    case Qt::Key_Down:
        to = at + QPointF(0, 160);
        break;
    case Qt::Key_Up:
        to = at - QPointF(0, 110);
        break;
    case Qt::Key_PageDown:
        to = at + QPointF(0, 490);
        break;
    case Qt::Key_PageUp:
        to = at - QPointF(0, 440);
        break;
    case Qt::Key_Left:
        to = at - QPointF(cl_cColumnPitch, 0);
        break;
    case Qt::Key_Right:
        to = at + QPointF(cl_cColumnPitch, 0);
        break;
    default:
        return false;
    }
    cl_fklavyekomutgirisOK();
    cl_vCursor->setPos(to);
    return true;
}

// Redraws the rubber line from the source's input to where the cursor stands. Without a line there
// is nothing to follow, and the connection step ends.
void _cl_layer::cl_fFollowConnectionLine()
{
    if (!cl_vConnectLine) {
        cl_vConnectStep = false;
        return;
    }
    const _cl_object *under = cl_vCursor->cl_vCurrentObject;
    const _cl_object *source = cl_vConnectSource.data();
    const QPointF at = cl_vCursor->pos();
    QPointF end;
    QColor colour(Qt::darkGreen);
    // Dark green marks another object's output or the first column, dark red any other place.
    if (under && under != source) {
        end = under->cl_fOutputPoint();
    } else if (_cl_layer::cl_fInFirstColumn(at.x())) {
        end = at + QPointF(0, 55);
    } else {
        // Ends one column to the right and 55 below the cursor's corner: with the cursor at y 220,
        // the line ends at y 275.
        end = at + QPointF(cl_cColumnPitch, 55);
        colour = Qt::darkRed;
    }
    cl_vConnectLine->setPen(QPen(colour, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    cl_vConnectLine->setLine(QLineF(cl_vConnectStart, end));
    update();
}

void _cl_layer::keyReleaseEvent(QKeyEvent *event)
{
    // Releasing an arrow while Ctrl stays down keeps the mode; releasing Ctrl ends it, because
    // ctrlHeld ignores the modifier on that key's own event.
    if (!ctrlHeld(event))
        cl_fEndCtrlMode();
    event->accept();
}

void _cl_layer::focusOutEvent(QFocusEvent *event)
{
    // Once the focus has gone, the release of Ctrl may never arrive here, and the mode would stay
    // on.
    cl_fEndCtrlMode();
    QGraphicsScene::focusOutEvent(event);
}

// Called on nearly every key release, so it returns at once outside the mode.
void _cl_layer::cl_fEndCtrlMode()
{
    if (!cl_vCtrlMode)
        return;
    // Must run while cl_vMovingItems still holds the items of this mode; the list is rebuilt from
    // the current selection only afterwards.
    cl_fObjeMouseReleased();
    cl_vMovingItems.clear();
    for (QGraphicsItem *item : selectedItems()) {
        if (QGraphicsObject *object = item->toGraphicsObject())
            cl_vMovingItems.append(object);
    }
    cl_vCtrlMode = false;
    // Pairs with the CtrlFrameShow sent when the mode began.
    if (cl_vHost)
        cl_vHost->cl_fEditorAction(_cl_editorAction::CtrlFrameHide);
}

} // namespace lumera
