#pragma once

#include "core/bindinggroup.h"
#include "ladder/scene/bandindex.h"
#include "ladder/scene/itemtable.h"
#include "ladder/scene/numberset.h"

#include <QGraphicsObject>
#include <QGraphicsScene>
#include <QHash>
#include <QList>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>

#include <cmath>
#include <memory>
#include <optional>
#include <utility>

class QDataStream;
class QGraphicsEllipseItem;
class QGraphicsLineItem;
class QGraphicsProxyWidget;
class QGraphicsView;
class QLabel;
class QTimer;
class QUndoStack;

namespace lumera {

class _cl_ObjeProperties;
class _cl_operandUses;
class _cl_EtiketEdit;
class _cl_commandDef;
class _cl_connector;
class _cl_cursor;
class _cl_onlineForceMenu;
class _forcemenu;
class _cl_ladderetiket;
class _cl_layerHost;
class _cl_object;
class _cl_operandDataDeger;
class _cl_operandManager;
class _cl_pageBuild;
class _cl_pendingPage;
class _cl_placementCheck;
class PictureShowing;
struct _cl_pasteOperandChanges;
struct _cl_labelRow;

// Items the keyboard and mouse handling keep between events (the selection
// taken for Ctrl steps, a drag, a row removal). Guarded, so an item deleted in
// the meantime simply drops out.
using _cl_itemList = QList<QPointer<QGraphicsObject>>;

// One page of a project: a ladder program, a sub-program, a web SCADA page, a
// web configuration page or an operator-panel screen. The scene holds the
// page's command objects, connectors and rung labels in three tables of 40000
// entries, indexed by item, connector and label number; everything that
// refers to an item (records, undo commands, connections, the clipboard) uses
// these numbers, never pointers, so an item deleted and re-created keeps its
// identity. The layer also owns the edit cursor, the undo stack and, for web
// and panel pages, the page property bag.
class _cl_layer : public QGraphicsScene
{
    Q_OBJECT

public:
    static constexpr int cl_cTableSize = 40000;
    static constexpr int cl_cUndoLimit = 20;
    static constexpr double cl_cColumnPitch = 90;
    static constexpr double cl_cRowPitch = 110;
    static constexpr double cl_cRailX = 25;
    static constexpr double cl_cFirstColumnX = 31.2;
    // Whether an item at x stands in the first column (next to the left rail).
    static bool cl_fInFirstColumn(double x) { return std::fabs(x - cl_cFirstColumnX) < 1e-9; }
    // Wait after a mouse release before the placement is checked once more.
    static constexpr int cl_cAnimationCheckMs = 350;
    static constexpr int cl_cScrollTickMs = 1;
    static constexpr int cl_cScrollStep = 14;
    static constexpr int cl_cKeyboardEntryMs = 5000;
    // Commands that show a panel-screen variable; a page holds at most ten.
    static constexpr int cl_cScreenVariableLimit = 10;
    // Projects of an older format than this write their pages in the old
    // record layout.
    static constexpr int cl_cCurrentLayoutFormat = 10;

    // Page types.
    enum PageType {
        PageMain = 0,
        PagePowerOn = 1,
        PageHardwareFailure = 2,
        PageSubProgram = 27,
        PageCProgram = 28,
        PageWeb = 29,
        PageWebConfig = 30,
        PagePanel = 31,
        PagePanelMain = 32,
    };

    _cl_layer(_cl_operandManager *operands, _cl_layerHost *host, const QRectF &sceneRect);
    ~_cl_layer() override;

    // The scene rectangle the editor gives a new page of that type.
    static QRectF cl_fDefaultSceneRect(int pageType);
    static bool cl_fIsValidNumber(int number) { return number >= 0 && number < cl_cTableSize; }

    // Web and panel pages; every other type is edited as a ladder page.
    bool cl_fIsPageLayer() const;
    static bool cl_fIsPageLayerType(int pageType);

    _cl_layerHost *cl_fHost() const { return cl_vHost; }
    const _cl_commandDef *cl_fCommandDef(int commandIndex) const;

    // Link-mode rule: while the editor is linked or simulating, editing
    // operations call this first; it warns and answers true.
    bool cl_fRefusedInLinkMode();
    // The editor enters (true) or leaves link mode: the commands' value
    // boxes answer the mouse while it lasts.
    void cl_fSetValueBoxesActive(bool active);

    // Tables. Numbers outside 0..39999 find nothing.
    _cl_object *cl_fObject(int itemNo) const;
    _cl_connector *cl_fConnector(int number) const;
    _cl_ladderetiket *cl_fLabel(int number) const;
    int cl_fObjectCount() const;
    int cl_fConnectorCount() const;
    int cl_fLabelCount() const;
    // One past the highest number any of the three tables has held: every
    // number from it on finds nothing in them.
    int cl_fTableExtent() const;

    // Creates and registers a command object. Item number -1 takes the
    // project's item counter, which then grows; when the counter has reached
    // the table size the creation is refused with a warning. A given number
    // outside the table or already in use is refused as well. Null on refusal.
    _cl_object *cl_fCreateObject(int commandIndex, const QPointF &pos, int itemNo = -1);
    // Whether `count` new objects can still take numbers from the counter;
    // warns when not. Placing, pasting and importing ask before they start.
    bool cl_fHasItemNumbersFor(int count);
    // Takes the object off the page and deletes it; `keptBag`, when given,
    // receives its property bag (for the undo history).
    void cl_fRemoveObject(int itemNo, std::unique_ptr<_cl_ObjeProperties> *keptBag = nullptr);

    _cl_ladderetiket *cl_fCreateLabel(const QPointF &pos, int labelNo = -1);
    void cl_fRemoveLabel(int labelNo);

    // Creates connector `number` in the table and the scene (a free slot).
    _cl_connector *cl_fCreateConnector(int number);
    // Takes a connector out of the table and the scene without deleting it.
    _cl_connector *cl_fTakeConnector(int number);
    // Puts a taken connector back under its number (when that slot is free).
    bool cl_fPutBackConnector(_cl_connector *connector);
    // Clears a table slot when its connector deletes itself.
    void cl_fConnectorGone(_cl_connector *connector);
    // The lowest free connector number; -1 with a warning when none is left.
    int cl_fFreeConnectorNumber();

    // Whether connector `number` can take that many more targets and sources
    // and still be written (a record stores each count in one byte); warns
    // when not. A connector that does not exist yet starts empty.
    bool cl_fJoinAllowed(int number, int moreTargets, int moreSources);

    // Calls visit(number) for the objects filed near the area and the rung
    // labels filed near the height, from the tables' place index, until visit
    // returns false (the place check uses them); false when stopped. Items
    // report their moves.
    template <typename Visit>
    bool cl_fVisitObjectsNear(double left, double top, double right, double bottom, Visit visit) const
    {
        cl_fNeedItems();
        return cl_vObjectBands.cl_fVisit(left, top, right, bottom, visit);
    }
    template <typename Visit> bool cl_fVisitLabelsNear(double top, double bottom, Visit visit) const
    {
        cl_fNeedItems();
        return cl_vLabelBands.cl_fVisit(top, bottom, visit);
    }
    // The items the place index's searches have looked at so far, over the
    // page's objects, wires and rung labels (for checks of the work).
    qint64 cl_fPlaceIndexWork() const
    {
        return cl_vObjectBands.cl_fExamined() + cl_vConnectorBands.cl_fExamined() +
               cl_vLabelBands.cl_fExamined();
    }
    void cl_fObjectMoved(const _cl_object *object);
    void cl_fConnectorRouted(const _cl_connector *connector);
    void cl_fLabelMoved(const _cl_ladderetiket *label);
    // A wire of the page changed its ends, its rail flag or its route; a
    // rung label its size. The placement check visits what it is told of.
    void cl_fConnectorChanged(const _cl_connector *connector);
    void cl_fLabelResized(const _cl_ladderetiket *label);

    // Routing queries of the connectors.
    int cl_fObjectOnSegment(double x1, double y1, double x2, double y2) const;
    int cl_fConnectorOnSegment(int ownNumber, double x1, double y1, double x2, double y2) const;

    // 90 times the view's vertical scale and 110 times its horizontal scale.
    double cl_fColumnPitchScaled() const;
    double cl_fRowPitchScaled() const;

    // Brings y into view when it lies outside the visible part.
    void cl_fScrollToY(int y);
    int cl_fScrollValue() const;

    // Placement check: every object checks its place, then the connectors
    // route themselves with collision checking until the first collision.
    // Only what changed since the last check, and what depends on it, is
    // visited (see _cl_placementCheck); verdict and routes are those of
    // cl_fCheckPlacementWhole.
    bool cl_fCheckPlacement();
    // The same check visiting every item of the page: the reference the
    // check above is held to.
    bool cl_fCheckPlacementWhole();
    // With whole set, every check and every routing of the page visits every
    // item, as the reference does.
    void cl_fSetWholePageChecks(bool whole) { cl_vWholePageChecks = whole; }
    // The first part of the placement check alone: every object checks its
    // place (the placement flag is cleared when one is taken).
    void cl_fCheckObjectPlaces();
    // The find list marked objects of this page; the next placement check
    // clears the marks, as every check does.
    void cl_fFindMarksSet();
    // Rebuilds every connector's route (checking stops at the first collision),
    // again visiting only the connectors whose route can have changed.
    bool cl_fRouteConnectors(bool check);
    // Takes back the step on top of the undo stack so that it cannot be redone.
    void cl_fRevertLastStep();

    // Rows: shifting every object and label at or below y by one row.
    void cl_fShiftRows(double y, double dy);

    // Undo macros. Opened and closed through the page, which knows then
    // whether a step runs inside a larger one: a refused step inside a macro
    // cannot be taken back on its own, the operation that opened the macro
    // checks the page when it closes it.
    void cl_fBeginMacro(const QString &text);
    void cl_fEndMacro();
    bool cl_fInMacro() const { return cl_vMacroDepth > 0; }
    // Placement check, and the revert when it fails; false when reverted.
    bool cl_fCheckOrRevert();

    // Placing and moving commands.
    void cl_fAddCommand(int commandIndex);
    bool cl_fFindFreeCellAtCursor();
    bool cl_fScreenVariableLimit(int commandIndex) const;
    bool cl_fAskContactDirection(int connectorNumber, int itemNumber);
    void cl_fOpenCommandKeyboard();
    void cl_fNudgeSelection(int dx, int dy);
    void cl_fStepMovingItems(const QString &direction);
    // The selected command objects, in item-number order.
    QList<_cl_object *> cl_fSelectedObjects() const;

    // Connecting commands.
    void cl_fConnectCommands(int fromItem, int toItem);
    void cl_fMergeConnectors(int targetConnector, int sourceConnector);
    void cl_fDisconnect(int itemNumber, bool inputSide);
    void cl_fConnectToRail(int itemNumber, bool firstColumnOnly);
    void cl_fAutoConnectLeft(int itemNumber);
    void cl_fAutoConnectRight(int itemNumber);
    bool cl_fCancelConnectionDrag();

    // Clipboard.
    void cl_fCopy();
    void cl_fCut();
    void cl_fPaste();
    // The clipboard text of the selected command objects.
    QString cl_fClipboardTextOfSelection() const;
    // What a paste tells the user of the operands it renamed in this project,
    // the copied ones it left empty and the numbers it read as decimal; empty
    // when it did none of these.
    static QString cl_fPasteReport(const _cl_pasteOperandChanges &changes);
    // The sentence that names numbers of a paste or an imported page written
    // with leading zeros, each "010 → 10", which were read as decimal; empty
    // for none.
    static QString cl_fReadAsDecimalReport(const QStringList &changes);

    // Rows, deletion, labels, undo and the stacking order.
    void cl_fInsertRow();
    void cl_fDeleteRow();
    void cl_fDeleteSelected(bool fromSelection = true);
    void cl_fAddLabel();
    void cl_fUndo();
    void cl_fRedo();
    void cl_fBringToFront();
    void cl_fBringForwardOne();
    void cl_fSendToBack();
    void cl_fSendBackwardOne();
    void cl_fRaiseZRange(double low, double high);
    void cl_fLowerZRange(double high, double low);

    // The operand pop-up open over the page (shown by the editor); editing
    // operations close it before they change the page.
    void cl_fCloseAdresForm();
    // The quick-search rows near the cursor.
    void cl_fShowQuickSearchPopup(const QString &html, int rows);

    // Page record. A record that cannot be read whole (an unknown version, a
    // number outside the tables, a record cut short) leaves the stream marked
    // damaged (ReadCorruptData, unless it already ran out).
    void cl_fLayerYaz(QDataStream &stream, bool byName);
    double cl_fLayerOku(QDataStream &stream, bool importing, bool byName);
    // The read of a project's page at open: a ladder record of the current
    // layout is only skimmed and kept (_cl_pendingPage), anything else is
    // read in full. Refuses and reports what cl_fLayerOku refuses.
    double cl_fLayerOkuOnDemand(QDataStream &stream);
    // Makes the items of a page kept as its record. Every way to the page's
    // items (the tables' accessors, the checks, the writers by name, showing
    // the page) passes here first, so callers never see a page without them.
    void cl_fEnsureBuilt();
    // One step of building a kept page: at most `records` of its object,
    // wire and label records made into items (the placement check that ends
    // the build is a step of its own). True when the page is built, after
    // this step or before it. Between steps the page stays kept as its record.
    bool cl_fBuildStep(int records);
    bool cl_fIsPending() const { return cl_vPending != nullptr; }
    // Adds the operands the page's objects hold (in their slots, and by
    // name in their property bags and the page's own) to the tally of uses.
    // A page kept as its record counts from the record; one whose build has
    // begun is built first.
    void cl_fTallyUses(_cl_operandUses &uses);
    // The slots emptied by a deletion take an operand of the name and type
    // they lost, where the manager has one again; the number filled.
    int cl_fTakeLostOperands();
    // Adds the places of the page's commands that hold the operand and would
    // not read it as that type (_cl_commandSlotCheck), and the operand cells
    // of its page objects that would not (a panel variable). A page kept as
    // its record is built first when it may hold the operand.
    void cl_fPlacesRefusingType(const _cl_operandDataDeger *operand, const QString &typeName,
                                QStringList *places);
    // The scene's own item queries, gated like the tables' accessors: a page
    // kept as its record is built before anyone looks at its items. Nothing
    // is selected on a page not built yet, so asking for the selection
    // builds nothing.
    template <typename... Args> QList<QGraphicsItem *> items(Args &&...args) const
    {
        cl_fNeedItems();
        return QGraphicsScene::items(std::forward<Args>(args)...);
    }
    template <typename... Args> QGraphicsItem *itemAt(Args &&...args) const
    {
        cl_fNeedItems();
        return QGraphicsScene::itemAt(std::forward<Args>(args)...);
    }
    QRectF itemsBoundingRect() const
    {
        cl_fNeedItems();
        return QGraphicsScene::itemsBoundingRect();
    }
    QList<QGraphicsItem *> selectedItems() const
    {
        return cl_vPending ? QList<QGraphicsItem *>() : QGraphicsScene::selectedItems();
    }
    template <typename... Args> void render(QPainter *painter, Args &&...args)
    {
        cl_fNeedItems();
        QGraphicsScene::render(painter, std::forward<Args>(args)...);
    }
    // Whether an object of the page is of that command, asked without
    // building a page kept as its record (walks after an open that look for
    // a few commands build only the pages that hold them).
    bool cl_fHoldsCommand(int commandIndex) const;
    // The rung labels, also of a page not built yet (the project tree).
    QVector<_cl_labelRow> cl_fLabelRows() const;
    void cl_fCreatePageProperties(int version);

    // Drops the sub-program call bindings kept for a deleted object.
    void cl_fForgetParamBindings(int itemNo);
    // A copy of an object's call bindings, and putting such a copy back when
    // a deleted object returns (only where the object has none by then).
    std::optional<_cl_bindingGroup> cl_fBindingsOf(int itemNo) const;
    void cl_fRestoreBindings(int itemNo, const std::optional<_cl_bindingGroup> &bindings);
    // The highest stacking value among the objects, -1 on an empty page.
    int cl_fMaxZ() const;

    // The drawing of the rung labels follows the width of the first view.
    int cl_fFirstViewWidth() const;

    // Web and panel pages (layerpages.cpp). The page's width and height from
    // its property bag (0 without one).
    double cl_fPageWidth() const;
    double cl_fPageHeight() const;
    // The property grid shows the selection: the page's own bag when nothing
    // is selected, the page object's bag for one item, nothing for several.
    void cl_fShowSelectionProperties();
    // The six function keys of a panel screen: the item number of the first
    // key when the bar exists, else 0 after making it.
    int cl_fEnsureFunctionKeyBar();
    // Adds the devices (kind 11) of this page to the operand manager's SCADA
    // device list, in item-number order, and takes the server settings of a
    // server object (kind 16).
    void cl_fCollectScadaDevices();

    // Sub-program exchange: writes the page with the operands it needs into a
    // file of its own; false when the file cannot be written.
    bool cl_fExportToFile(const QString &fileName, QString *error = nullptr);
    // The same into an open stream.
    void cl_fWriteExchangeRecord(QDataStream &stream);
    // Names an imported page record uses for operands that were given other
    // names in the project (the states of lists and check boxes, which belong
    // to their object alone); read only while a record is imported by name.
    QHash<QString, QString> cl_vImportRenames;

    // Members (see the class comment).
    bool cl_vClosing = false;
    QString cl_vName;
    QString cl_vKindGroupName;
    QString cl_vKindName;
    int cl_vPageNumber = -1;
    QString cl_vCIdentifier;
    int cl_vLabelCounter = 0;
    int cl_vConnectorCounter = 0;
    int cl_vAnimationCount = 0;
    int cl_vPageType = -1;
    QString cl_vRandomName;
    // The page's C text, written only by the build's pre-build pass: the
    // functions of its function-block commands, its program body and the
    // resets of the function-block flags.
    QStringList cl_vFunctionLines;
    QStringList cl_vProgramLines;
    QStringList cl_vResetLines;
    QUndoStack *cl_vUndoStack = nullptr;
    _cl_connector *cl_vSpareConnector = nullptr;
    _cl_operandManager *cl_vOperandManager = nullptr;
    _cl_cursor *cl_vCursor = nullptr;
    bool cl_vShiftSelect = false;
    bool cl_vCtrlMode = false;
    bool cl_vPlacementOk = true;
    QGraphicsLineItem *cl_vConnectLine = nullptr; // rubber line of a connection being drawn
    _cl_ObjeProperties *cl_vPageProperties = nullptr;
    int cl_vLayerVersion = 7;
    QString cl_vSifreHash;
    // Item number of the selection anchor of a web or panel page; the align
    // operations line the selection up with it.
    int cl_vReferansObje = -1;
    QGraphicsEllipseItem *cl_vMarker = nullptr;

    // Keyboard and mouse state.
    bool cl_vMousePressed = false;
    bool cl_vLeftPressed = false;
    _cl_itemList cl_vMovingItems;
    _cl_itemList cl_vDraggedItems;
    _cl_itemList cl_vRowItems;
    bool cl_vConnectStep = false;
    QPointer<_cl_object> cl_vConnectSource; // the object whose input a keyboard connection feeds
    bool cl_vMouseConnect = false;
    int cl_vDragSource = -1;
    quint8 cl_vDragHandle = 0;
    int cl_vDropTarget = -1;
    QPointF cl_vConnectStart;
    QString cl_vTypedKeys;
    int cl_vEditingLabel = -1;
    bool cl_vKeyboardChain = false;
    int cl_vChainSlot = 0;
    QPointer<QWidget> cl_vAdresForm;
    QPointer<QWidget> cl_vCommandKeyboard;
    QPointer<QLabel> cl_vQuickSearchPopup;
    bool cl_vScrollPending = false;
    bool cl_vScrollDown = false;
    double cl_vScrollFactor = 1.0;
    int cl_vEditObject = -1;
    int cl_vEditSlot = -1;

    // Timers, all single-shot except the scroll timer; tests run their slots.
    QTimer *cl_vScrollTimer = nullptr;
    QTimer *cl_vAnimationTimer = nullptr;
    QTimer *cl_vDelayedCheckTimer = nullptr;
    QTimer *cl_vKeyboardEntryTimer = nullptr;

    // Widgets carried on the page.
    _cl_EtiketEdit *cl_vLabelEditor = nullptr;
    QGraphicsProxyWidget *cl_vLabelEditorProxy = nullptr;
    _cl_onlineForceMenu *cl_vForceMenu = nullptr;
    _forcemenu *cl_vForceMenuProxy = nullptr;

signals:
    void cl_fTreeRefresh();
    void cl_fObjelerYerMusaitmiCheckEt();
    void cl_fObjelerEskiYerlere();
    void cl_fTumObjelerCanPosAccept();

public slots:
    // Applies the page property bag to the scene (size and fill).
    void cl_fSetLAyerProperties(int ver = -1);
    // The selection of a web or panel page changed.
    void cl_fSecimDegisti();
    // A controller picked in the device list goes into the one selected
    // device object of a web configuration page.
    void cl_fGetMacAdresFromDeviceList(QString macadres, QString devicename, QString password);

    void cl_fObjeMouseReleased();
    void cl_fOnlineFrameHide(QString deger, bool hidepanel = false);
    void cl_fLadderHataListesiEkle(int komutindex);
    void cl_fTumSahneOkDelayed();
    void cl_fKomutDblClick(int objeindex, int propindex);
    void scrolltimerOK();
    void cl_fEtiketDblClicked(int EtiketPointerNo);
    void cl_fEtiketUpdateOK();
    void cl_fOperandDataClicked(int objeindex, int propindex);
    void cl_fKomutKlavyeSecimOK(int Komutadid);
    void cl_fKomutKlavyeESC();
    void cl_fAnimasonbitti();
    void cl_fklavyekomutgirisOK();
    void cl_fMousePointer(int tutamacindex);

    // The showing of the page's pictures (PictureShowing): their drawings
    // share its bound of time; what it still waits for goes with the page.
    quint64 cl_fPictureShowing();

protected:
    // The pointer left the page's view: the force menu goes with it, unless
    // a value is being typed into it.
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    // The keys go elsewhere (the find list, a question, another window): the
    // release of Ctrl will not come here, so the Ctrl step mode ends now.
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void drawBackground(QPainter *painter, const QRectF &rect) override;

private slots:
    void cl_fOperandSilinecek(lumera::_cl_operandDataDeger *operand);
    void cl_fOperandAdDegisecek(QString eskiad, QString yeniad);
    void cl_fEditorLayerSilinecek(QString layerad);
    void cl_fEditorPIDUpdated();

private:
    friend class _cl_layerRecordReader;

    // The gate of the accessors, which are const: a kept page is built on
    // its first use.
    void cl_fNeedItems() const
    {
        if (Q_UNLIKELY(cl_vPending != nullptr))
            const_cast<_cl_layer *>(this)->cl_fEnsureBuilt();
    }

    _cl_object *cl_fMakeObject(int commandIndex, int itemNo);
    // Where a new object of a web or panel page goes: the drop point when no
    // other object stands there or within a small gap, else the first such
    // free place right of it or below, so two new objects never cover each
    // other; in the part of the page in sight (scene coordinates) first.
    // False when the page has no free place of the object's size.
    bool cl_fFreePagePlace(const _cl_object *object, const QRectF &inSight, QPointF *place) const;
    // The part of the page the first view shows (scene coordinates); empty
    // without a shown view.
    QRectF cl_fPartInSight() const;
    // The page tells its objects what it and the editor announce by calling
    // them, one connection per page instead of several per object; the
    // signals are still emitted for anyone else listening.
    void cl_fAskObjectsTheirPlaces();
    void cl_fSendObjectsBack();
    void cl_fForgetOperandInUndo(const _cl_operandDataDeger *operand);
    void cl_fAddFixedPageProperties(int version);
    void cl_fCreateCarriedWidgets();

    // Keyboard handling, step by step; each answers true when the key is done.
    bool cl_fRefusedInLinkModeQuietly() const;
    bool cl_fCtrlShortcut(QKeyEvent *event);
    bool cl_fPageLayerKey(QKeyEvent *event);
    void cl_fTypedEntry(QKeyEvent *event);
    bool cl_fEscapeKey();
    // Stores the text of the open label editor and hides it, as a click
    // elsewhere does, and gives the keyboard back to the page.
    void cl_fCloseLabelEditor();
    bool cl_fSpaceKey();
    bool cl_fCtrlStepKey(QKeyEvent *event);
    // Ends the Ctrl step mode: the moves made with it are done, and the list
    // of shortcuts goes.
    void cl_fEndCtrlMode();
    bool cl_fReturnKey();
    // The rung label on the cursor's row, or null.
    _cl_ladderetiket *cl_fLabelOnCursorRow() const;
    bool cl_fNavigationKey(QKeyEvent *event);
    void cl_fFollowConnectionLine();
    QGraphicsView *cl_fFirstView() const;
    QGraphicsLineItem *cl_fNewRubberLine(const QPointF &from);
    void cl_fRemoveRubberLine();
    // Ends a mouse connection drag at the release position.
    void cl_fFinishMouseConnection(const QPointF &scenePos);
    // A wire dragged from one side of a command and dropped on the same side
    // of another: it joins the wire already there, or says at the drop
    // point why it cannot.
    void cl_fJoinSameSide(const _cl_object *source, const _cl_object *target, bool inputs,
                          const QPointF &scenePos);
    // The bottom-most command object under a scene point, by shape.
    _cl_object *cl_fObjectAt(const QPointF &scenePos) const;

    _cl_layerHost *cl_vHost;
    _cl_itemTable<_cl_object> cl_vObjects{cl_cTableSize};
    _cl_itemTable<_cl_ladderetiket> cl_vLabels{cl_cTableSize};
    _cl_itemTable<_cl_connector> cl_vConnectors{cl_cTableSize};
    // The numbers whose connector slot is empty: the lowest free number is
    // found in a few word operations instead of a walk over the table.
    _cl_numberSet cl_vFreeConnectorNumbers{cl_cTableSize};
    _cl_bandIndex cl_vObjectBands;
    _cl_bandIndex cl_vConnectorBands;
    _cl_bandIndex cl_vLabelBands;
    std::unique_ptr<_cl_placementCheck> cl_vPlacement;
    std::unique_ptr<_cl_pendingPage> cl_vPending;
    // The build of the kept page when it is made a part at a time.
    std::unique_ptr<_cl_pageBuild> cl_vBuild;
    // While a kept page is built: the width of the view it was read under,
    // which the rung labels take as the read at open gave it them.
    int cl_vBuildViewWidth = -1;
    bool cl_vWholePageChecks = false;
    int cl_vMacroDepth = 0;
    quint64 cl_vObjectsMade = 0;
    std::unique_ptr<PictureShowing> cl_vPictureShowing;
};

} // namespace lumera
