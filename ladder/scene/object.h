#pragma once

#include "core/lostoperand.h"

#include <QGraphicsObject>
#include <QHash>
#include <QPainterPath>
#include <QPointF>
#include <QRect>
#include <QSizeF>
#include <QVector>

#include <memory>

class QDataStream;
class QPropertyAnimation;

namespace lumera {

class _cl_ObjeProperties;
class _cl_commandDef;
class _cl_layer;
class _cl_operandDataDeger;
class _cl_operandManager;
class _cl_streamBuffer;

// One command placed on a page: a contact, coil or library command of a
// ladder page, or a drawing element of a web SCADA page or panel screen (a
// page object, which carries a property bag). Built from the command-library
// entry of its command index, it holds one operand pointer per operand slot of
// that entry, keeps its position on the ladder grid, writes and reads its
// record, answers operand deletions, and gives the build the
// C text of the entry's twelve templates with its operands filled in.
class _cl_object : public QGraphicsObject
{
    Q_OBJECT

public:
    enum { Type = UserType + 4 };
    static constexpr qint32 cl_cRecordVersion = 2;

    // Operand slot kinds with a meaning of their own (the entry's "Tip"):
    // for the C templates and for what a slot shows and takes.
    enum SlotKind : quint8 {
        KindTemporary = 3, // a temporary variable of the generator
        KindPowerOn = 4,   // shows its operand's power-on value
        KindPointer = 5,
        KindElementCount = 6,
        KindCheckBox = 7, // a check box holding "0" or "1"
        KindCall = 8,     // a sub-program choice; shows the slot's caption
    };

    _cl_object(_cl_operandManager *operands, int commandIndex, int itemNo, _cl_layer *layer);
    ~_cl_object() override;

    int type() const override { return Type; }
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    // What the entry's command kind makes of the object.
    bool cl_fIsScadaObject() const;
    bool cl_fIsPanelObject() const;
    bool cl_fIsPageObject() const { return cl_fIsScadaObject() || cl_fIsPanelObject(); }

    // Geometry from the entry, in scene coordinates.
    QPointF cl_fInputPoint() const;
    QPointF cl_fOutputPoint() const;
    QRectF cl_fPictureRect() const;
    // The grid cell a command of a ladder page stands in (its top left): its
    // picture may reach below it, into the next rung's cell.
    QPointF cl_fOwnCell() const;
    double cl_fPictureWidth() const;
    double cl_fPictureHeight() const;

    // Operand slots.
    int cl_fSlotCount() const { return cl_vOperands.size(); }
    _cl_operandDataDeger *cl_fOperand(int slot) const { return cl_vOperands.value(slot, nullptr); }
    // Puts an operand (or null) into a slot; use counts are the caller's.
    // The slot is edited: it forgets the operand it lost.
    void cl_fSetOperand(int slot, _cl_operandDataDeger *operand);
    // Every slot still empty since its operand was deleted takes the
    // manager's operand of the name and type it lost, counting it as a use;
    // the number of slots filled.
    int cl_fTakeLostOperands(const _cl_operandManager *manager);

    // Record in the page stream.
    void cl_fSave(QDataStream &stream, bool byName) const;
    // The same record by slot, collected in the buffer; a property bag goes
    // to the stream after what the buffer holds.
    void cl_fSave(_cl_streamBuffer &buffer, QDataStream &stream) const;
    void cl_fLoad(QDataStream &stream, bool byName);
    // Record of the clipboard text; null when a text cannot be written as a field.
    QString cl_fToClipboardText() const;

    // A page object's settings through its removal and return: the undo
    // history keeps the bag the object went with, and the object brought
    // back takes it in place of the template's (an object without a bag
    // hands over and takes nothing).
    std::unique_ptr<_cl_ObjeProperties> cl_fReleaseProperties();
    void cl_fTakeBackProperties(std::unique_ptr<_cl_ObjeProperties> bag);

    // Positions.
    void cl_fRecordPosition();
    // Puts the object at point and records that as its place.
    void cl_fSetRecordedPos(const QPointF &point);
    void cl_fMoveTo(const QPointF &point);
    void cl_fAnimateTo(const QPointF &point, bool animate);
    void cl_fStopAnimation();
    bool cl_fIsPlaceFree(double x, double y) const;
    bool cl_fIsFixedPageObject() const;
    double cl_fInputPortY() const;
    bool cl_fInputOnRail() const;
    int cl_fNextVisibleSlot(int slot) const;

    // Operand look-ups and edits.
    void cl_fResizeOperandSlots(int commandIndex);
    bool cl_fUsesOperand(const QString &text, quint8 mark, bool wholeWord, bool caseSensitive) const;
    void cl_fMarkSlotsChanged();
    bool cl_fReplaceOperand(const QString &oldName, const QString &newName);

    // The C text of the entry's templates with the operands filled in; n is
    // the number used in temporary-variable names (the item number).
    QString cl_fCode(int n, int mode);
    QString cl_fCodeWork(int n, int mode);
    QString cl_fCodeBlokBas(int n, int mode);
    QString cl_fNotCode(int n, int mode);
    QString cl_fBlokSonu(int n, int mode);
    QString cl_fCodeMs(int n, int mode);
    QString cl_fFnCode(int n, int mode);
    QString cl_fFnInitCode(int n, int mode);
    QString cl_fDefineCode(int n, int mode);
    QString cl_fMainLoopHeader(int n, int mode);
    QString cl_fIfSonu(int n, int mode);
    QString cl_fLadderSonu(int n, int mode);
    QString cl_fReplaceOperandTokens(QString text, int n, int mode);
    // "{Work:name}" replaced by the work Bit of that name, entered with the
    // page host as a temporary variable of the generator.
    QString cl_fReplaceWorkValues(const QString &text, int mode);
    QString cl_fReplaceParamAttributes(QString text, int slot, const QString &groupName);

    // Drawing and clicks of a ladder command.
    void cl_fPaintCommand(QPainter *painter, const QStyleOptionGraphicsItem *option);
    // A slot's caption box and the value box shown under it in link mode.
    QRectF cl_fLabelBox(int slot) const;
    QRectF cl_fValueBox(int slot) const;
    // The first slot (visible only, or any) whose caption or value box holds
    // an item point; -1 when none.
    int cl_fSlotAtLabel(const QPointF &point, bool visibleOnly) const;
    int cl_fSlotAtValue(const QPointF &point) const;
    // What the red frame of an unjoined or misplaced command means, for its
    // tool tip; empty when nothing is wrong.
    QString cl_fFrameProblem() const;
    // Which connection point an item point lies near: 1 input, 2 output, 0 none.
    quint8 cl_fPortNear(const QPointF &point) const;
    void cl_fSetPortHover(quint8 port);
    void cl_fSlotDblClick();
    // The slot's caption in the current language (its display name when the
    // library gives none).
    QString cl_fSlotCaption(int slot) const;
    // 0 editing, 1 simulation, 2 online, as the page's editor says.
    int cl_fLinkModu() const;
    // In link mode a ladder command answers the mouse over its whole value
    // boxes, which lie partly below its picture: the item's outline takes
    // them in then (called by the page as the editor enters or leaves the
    // mode, before the mode changes).
    void cl_fSetValueBoxesActive(bool active);
    // The stacking value, kept in the bag of a page object as well.
    void cl_fSetZ(double z);

    // Page objects (objectpage.cpp): the panel-screen bounds, the alignment
    // helpers that keep the bag position in step with the item, resizing by
    // the eight handles and the metrics of panel-screen texts.
    void cl_fClampToPanel();
    double cl_fCenterX() const;
    double cl_fCenterY() const;
    void cl_fSetCenterX(double x);
    void cl_fSetCenterY(double y);
    void cl_fSetX(double x);
    void cl_fSetY(double y);
    void cl_fCenterOnPageX();
    void cl_fCenterOnPageY();
    void cl_fSetSizeFromRect(const QRect &rect);
    // The handle (1 to 8) whose square holds an item point, 0 for none; also
    // kept in cl_vHoverHandle. Nothing changes while a handle is pressed.
    int cl_fHitResizeHandle(const QPointF &point);
    // The square of handle 1 to 8 at the current handle size.
    QRectF cl_fHandleRect(int handle, double side) const;
    QRect cl_fPanelTextRect(const QString &text) const;
    int cl_fPanelLineHeight() const;

    // Page-object painting (objectpagepainting.cpp): draws the element of the
    // bag's shape code and rebuilds cl_oHitPath, the item's shape.
    void cl_fPaintPageObject(QPainter *painter, const QStyleOptionGraphicsItem *option);
    // The picture a picture property of the bag names, as the page shows it
    // at the object's size times `scale` (objectpicture.cpp): read beside the
    // window the first time it is asked at that size, the object drawn again
    // when it has come; meanwhile the one drawn before (at another size, or
    // none) with *coming set. Why it cannot be shown in *reason.
    QPixmap cl_fPictureShown(const QString &name, qreal scale, QString *reason, bool *coming);
    // The outline a click must hit: the element's own outline and, while
    // selected, the eight handle squares.
    QPainterPath cl_fOutlinePath(bool selected) const;

    _cl_operandManager *cl_vOperandManager;
    double cl_vHandleSize = 10;
    qint32 cl_vInputConnector = -1;
    qint32 cl_vOutputConnector = -1;
    QVector<_cl_operandDataDeger *> cl_vOperands;
    // By slot: the operand deleted from under it, until the slot is edited.
    QHash<int, _cl_lostOperand> cl_vLostOperands;
    bool cl_vPlaceFree = true;
    bool cl_vNewlyDropped = false;
    qint32 cl_vCommandIndex;
    QPointF cl_vOldPos;
    const _cl_commandDef *cl_vCommandDef = nullptr;
    bool cl_vAnimating = false;
    qint32 cl_vItemNo;
    _cl_layer *cl_vLayer;
    qint32 cl_vGenNo = -1;
    bool cl_vCodeMsDone = false;
    bool cl_vFnInitDone = false;
    bool cl_vMoved = false;
    bool cl_vHataVar = false;
    qint32 cl_vRow = 0;
    _cl_ObjeProperties *cl_vProperties = nullptr;
    bool cl_vPositionLock = false;
    bool cl_vFindHighlight = false;
    QPropertyAnimation *cl_oMoveAnimation = nullptr;
    QPainterPath cl_oHitPath;
    quint8 cl_vPortHover = 0; // connection point under the mouse: 1 input, 2 output
    QPointF cl_vPortPoint;    // item coordinates of that point
    bool cl_vPortIsInput = false;
    bool cl_vLeftDown = false;
    QPointF cl_vReleasePoint; // item point of the last release; slot clicks test it
    int cl_vPressHandle = 0;
    int cl_vHoverHandle = 0;
    int cl_vLastHoverHandle = 0;
    int cl_vPrevPressHandle = 0;
    QPointF cl_vPressPoint; // scene point of the press
    QSizeF cl_vPressSize;   // bag width and height at the press
    QPointF cl_vPressPos;   // item position at the press
    bool cl_vWasSelected = false;
    // Where the object stands in the order its page made its objects (the
    // order the page tells them of a refused move).
    quint64 cl_vMadeOrder = 0;

signals:
    void cl_fSignalMouseRelease();
    void cl_fSignalDblClick(int itemNo, int slot);
    void cl_fSignalOperandClicked(int itemNo, int slot);
    void cl_fSignalCompilerHataBuObjedevar(int itemNo);
    void cl_sMousePointer(int handle);

public slots:
    void cl_fAnimasyonbitti();
    void cl_sDataPointerSilindi(lumera::_cl_operandDataDeger *Silinenpointer);
    void cl_fSetEskiPoz();
    void cl_fSuAnkiPozMusaitmiCheckEt();
    void cl_fEditorLayerSilinecek(QString layerad);
    void cl_fPIDadlarGuncelle();
    void cl_fSureDoldu();
    // The bag changed (an edit in the property grid): the item follows it.
    void cl_fPropertyDegisti();

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;

private:
    // What the object tells: each goes to its page by a direct call (a page
    // of many thousand objects would otherwise carry a connection per object
    // and signal), and is emitted for whoever else listens.
    void cl_fTellMouseRelease();
    void cl_fTellDblClick(int slot);
    void cl_fTellOperandClicked(int slot);
    void cl_fTellCompilerError();
    void cl_fTellMousePointer(int handle);

    void cl_fCreateProperties();
    QPointF cl_fMakePosition(const QPointF &requested) const;
    void cl_fStartAnimation(const QPointF &from, const QPointF &to);
    void cl_fReportMissingOperand();
    void cl_fRerouteConnectors();
    void cl_fMirrorPositionIntoBag();
    void cl_fReadRecordSlots(QDataStream &stream, bool byName, bool countUse);
    QString cl_fComboValue(int slot, QString &text);
    void cl_fSetPointingCursor(bool on);
    // Page objects: writes the bag's position or size and tells an open
    // property grid once, without taking the bag's answer for an edit.
    void cl_fWriteBagPosition(double x, double y);
    void cl_fWriteBagSize(double width, double height);
    void cl_fAnnounceBagChange();
    bool cl_fPageObjectMove(QGraphicsSceneMouseEvent *event);
    bool cl_fPanelFonts() const;

    // The outline with the value boxes (link mode), the picture's without.
    QRectF cl_fValueBoxesRect() const;
    bool cl_vValueBoxesActive = false;
    bool cl_vCursorOverridden = false;
    bool cl_vOwnBagChange = false;
    // Set while the object is moved to a place that is recorded at once (a
    // record read, a placing, a row shift): the recording makes the place
    // count as free, so asking the neighbours on the way is skipped.
    bool cl_vRecordingMove = false;
};

} // namespace lumera
