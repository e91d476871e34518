// The page scene: construction, the three item tables and their numbering,
// the routing queries, the placement check and the row shift.
#include "ladder/scene/layer.h"

#include "core/commandindex.h"
#include "core/commandlibrary.h"
#include "core/globalenv.h"
#include "core/logcategories.h"
#include "core/objeproperties.h"
#include "core/operandmanager.h"
#include "ladder/scene/commandslotcheck.h"
#include "ladder/scene/connector.h"
#include "ladder/scene/cursor.h"
#include "ladder/scene/etiketedit.h"
#include "ladder/scene/ladderetiket.h"
#include "ladder/scene/layerhost.h"
#include "ladder/scene/object.h"
#include "ladder/scene/onlineforcemenu.h"
#include "ladder/scene/pagebuild.h"
#include "ladder/scene/pendingpage.h"
#include "ladder/scene/placementcheck.h"
#include "ladder/scene/undocommands.h"
#include "platform/picturework.h"

#include <QDebug>
#include <QGraphicsEllipseItem>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>
#include <QUndoStack>

#include <algorithm>

namespace lumera {

_cl_layer::_cl_layer(_cl_operandManager *operands, _cl_layerHost *host, const QRectF &sceneRect)
    : QGraphicsScene(nullptr), cl_vOperandManager(operands), cl_vHost(host)
{
    cl_vCIdentifier = cl_oGlobalEnv->cl_fRandomName().toLower();
    cl_vRandomName = cl_oGlobalEnv->cl_fRandomName().toLower();
    setObjectName(QStringLiteral("Ad_cl_layer"));
    setStickyFocus(false);
    setSceneRect(sceneRect);
    cl_vPlacement = std::make_unique<_cl_placementCheck>(this);
    // The set starts with each connector number free. From here on, a change to the connector
    // table must be matched in this set, or cl_fFreeConnectorNumber would offer a number in use or
    // lose one.
    cl_vFreeConnectorNumbers.cl_fInsertAll();

    cl_vScrollTimer = new QTimer(this);
    cl_vScrollTimer->setInterval(cl_cScrollTickMs);
    connect(cl_vScrollTimer, &QTimer::timeout, this, &_cl_layer::scrolltimerOK);

    connect(this, &QGraphicsScene::selectionChanged, this, &_cl_layer::cl_fSecimDegisti);

    cl_vUndoStack = new QUndoStack(this);
    cl_vUndoStack->clear();
    cl_vUndoStack->setUndoLimit(cl_cUndoLimit);

    // Placed before it enters the scene, so the start position is kept as it
    // is; every later move snaps to the grid.
    cl_vCursor = new _cl_cursor(this);
    cl_vCursor->setPos(10, 10);
    addItem(cl_vCursor);

    // The spare connector has no entry in the connector table and is not added to the scene here,
    // so the destructor deletes it separately.
    cl_vSpareConnector = new _cl_connector(-1, this);

    cl_vMarker = addEllipse(0, 0, 15, 15);
    cl_vMarker->hide();

    cl_fCreateCarriedWidgets();
    cl_vAnimationTimer = new QTimer(this);
    cl_vAnimationTimer->setSingleShot(true);
    connect(cl_vAnimationTimer, &QTimer::timeout, this, &_cl_layer::cl_fAnimasonbitti);
    cl_vKeyboardEntryTimer = new QTimer(this);
    cl_vKeyboardEntryTimer->setSingleShot(true);
    connect(cl_vKeyboardEntryTimer, &QTimer::timeout, this, &_cl_layer::cl_fklavyekomutgirisOK);
    cl_vDelayedCheckTimer = new QTimer(this);
    cl_vDelayedCheckTimer->setSingleShot(true);
    connect(cl_vDelayedCheckTimer, &QTimer::timeout, this, &_cl_layer::cl_fTumSahneOkDelayed);

    if (cl_vOperandManager) {
        connect(cl_vOperandManager, &_cl_operandManager::cl_sTumLayerObjelerindenOperandSil, this,
                &_cl_layer::cl_fOperandSilinecek);
        connect(cl_vOperandManager, &_cl_operandManager::cl_sOperandAdDegisecek, this,
                &_cl_layer::cl_fOperandAdDegisecek);
    }
    if (_cl_editorSignals *editor = cl_vHost ? cl_vHost->cl_fEditorSignals() : nullptr) {
        connect(editor, &_cl_editorSignals::cl_sLAyerSilinecek, this, &_cl_layer::cl_fEditorLayerSilinecek);
        connect(editor, &_cl_editorSignals::cl_fPIDUpdated, this, &_cl_layer::cl_fEditorPIDUpdated);
    }
}

_cl_layer::~_cl_layer()
{
    // From here on cl_fObjectMoved, cl_fConnectorRouted and the other change reports do nothing,
    // so items being deleted no longer touch the place index or the placement check.
    cl_vClosing = true;
    // The carried widgets go with the scene; nothing they say reaches the
    // page once it is being taken down.
    cl_vLabelEditor->disconnect(this);
    cl_vForceMenu->disconnect(this);
    disconnect(this, &QGraphicsScene::selectionChanged, this, &_cl_layer::cl_fSecimDegisti);
    cl_vObjectBands.cl_fClear();
    cl_vConnectorBands.cl_fClear();
    cl_vLabelBands.cl_fClear();
    // The page's items go in one pass over the scene: an item deleted on its
    // own is looked up in the scene's list of top-level items, which once the
    // first is gone means walking past all the others, so closing a page cost
    // the square of its items. The tables let go of them first; the cursor,
    // which the objects' destructors and those of the items the undo steps
    // hold still ask, goes last.
    const int extent =
        std::max({cl_vObjects.cl_fExtent(), cl_vConnectors.cl_fExtent(), cl_vLabels.cl_fExtent()});
    // clear() deletes only what is in this scene. Items of the tables that are not in it are
    // gathered here first, because the tables forget them in the loop below, and are deleted one
    // by one afterwards.
    std::vector<QGraphicsItem *> outside;
    const auto release = [this, &outside](QGraphicsItem *item) {
        if (item && item->scene() != this)
            outside.push_back(item);
    };
    for (int i = 0; i < extent; ++i) {
        release(cl_vObjects.at(i));
        release(cl_vConnectors.at(i));
        release(cl_vLabels.at(i));
        cl_vObjects.cl_fSet(i, nullptr);
        cl_vConnectors.cl_fSet(i, nullptr);
        cl_vLabels.cl_fSet(i, nullptr);
    }
    // Taking the cursor out of the scene keeps clear() from deleting it: the destructors of the
    // labels still read cl_vCurrentLabel through it.
    removeItem(cl_vCursor);
    clear();
    for (QGraphicsItem *item : outside)
        delete item;
    // The stack is a child of the scene and would otherwise be deleted by the QObject destructor,
    // after the cursor and the members of this class are gone, while the items held by its steps
    // still need them.
    delete cl_vUndoStack;
    cl_vUndoStack = nullptr;
    delete cl_vSpareConnector;
    delete cl_vCursor;
    cl_vCursor = nullptr;
    delete cl_vPageProperties;
    cl_vSifreHash.clear();
}

QRectF _cl_layer::cl_fDefaultSceneRect(int pageType)
{
    switch (pageType) {
    case PageWeb:
    case PageWebConfig:
        return QRectF(0, 0, 700, 800);
    case PagePanel:
    case PagePanelMain:
        return QRectF(0, 0, 128, 160);
    default:
        return QRectF(0, 0, 700, 125000);
    }
}

bool _cl_layer::cl_fIsPageLayerType(int pageType)
{
    // The test relies on the order of the page type values: a type numbered between PageWeb and
    // PagePanelMain counts as a page layer without being named here.
    return pageType >= PageWeb && pageType <= PagePanelMain;
}

bool _cl_layer::cl_fIsPageLayer() const
{
    return cl_fIsPageLayerType(cl_vPageType);
}

const _cl_commandDef *_cl_layer::cl_fCommandDef(int commandIndex) const
{
    const _cl_commandLibrary *library = cl_vHost ? cl_vHost->cl_fLibrary() : nullptr;
    return library ? library->cl_fEntry(commandIndex) : nullptr;
}

// True means that the operation must stop and that the user has already been told why. Without a
// host nothing is refused.
bool _cl_layer::cl_fRefusedInLinkMode()
{
    if (!cl_vHost || cl_vHost->cl_fLinkModu() == 0)
        return false;
    cl_vHost->cl_fUyar(tr("Link modunda işlem gerçekleştirilemez!"), 1);
    return true;
}

_cl_object *_cl_layer::cl_fObject(int itemNo) const
{
    cl_fNeedItems();
    return cl_fIsValidNumber(itemNo) ? cl_vObjects.at(itemNo) : nullptr;
}

_cl_connector *_cl_layer::cl_fConnector(int number) const
{
    cl_fNeedItems();
    return cl_fIsValidNumber(number) ? cl_vConnectors.at(number) : nullptr;
}

_cl_ladderetiket *_cl_layer::cl_fLabel(int number) const
{
    cl_fNeedItems();
    return cl_fIsValidNumber(number) ? cl_vLabels.at(number) : nullptr;
}

int _cl_layer::cl_fTableExtent() const
{
    cl_fNeedItems();
    return std::max({cl_vObjects.cl_fExtent(), cl_vConnectors.cl_fExtent(), cl_vLabels.cl_fExtent()});
}

namespace {
// The extent does not shrink when an item is removed, so the entries have to be counted. With
// items 0 to 4 made and number 2 removed, the extent is 5 and the count is 4.
template <typename T> int occupied(const _cl_itemTable<T> &table)
{
    int n = 0;
    for (const T *entry : table)
        n += entry != nullptr;
    return n;
}
} // namespace

int _cl_layer::cl_fObjectCount() const
{
    cl_fNeedItems();
    return occupied(cl_vObjects);
}

int _cl_layer::cl_fConnectorCount() const
{
    cl_fNeedItems();
    return occupied(cl_vConnectors);
}

int _cl_layer::cl_fLabelCount() const
{
    cl_fNeedItems();
    return occupied(cl_vLabels);
}

// Room is measured from the host's running counter, not from the number of objects present, so the
// gaps left by removed objects do not count as room. If the table had 1000 entries and the counter
// stood at 998, two more would fit and three would be refused. A refusal shows a warning when
// there is a host.
bool _cl_layer::cl_fHasItemNumbersFor(int count)
{
    cl_fNeedItems();
    const int counter = cl_vHost ? cl_vHost->cl_fItemCounter() : 0;
    if (counter >= 0 && count >= 0 && counter + count <= cl_cTableSize)
        return true;
    if (cl_vHost)
        cl_vHost->cl_fUyar(tr("Komut kapasitesi bitti!"), 1);
    return false;
}

_cl_object *_cl_layer::cl_fMakeObject(int commandIndex, int itemNo)
{
    // An unknown command index is accepted as long as the library has an entry 0. Only when both
    // are missing is no object made.
    if (!cl_fCommandDef(commandIndex) && !cl_fCommandDef(0)) {
        qCDebug(cl_vSceneLog).noquote() << QStringLiteral("clib_500 dosyasında komut bulunamadı!! Kopmutindex=")
                           << commandIndex;
        return nullptr;
    }
    auto *object = new _cl_object(cl_vOperandManager, commandIndex, itemNo, this);
    object->cl_vMadeOrder = cl_vObjectsMade++;
    // The table entry has to be set before cl_fObjectMoved is called, which ignores an object that
    // is not the one registered under its number.
    cl_vObjects.cl_fSet(itemNo, object);
    addItem(object);
    cl_fObjectMoved(object);
    return object;
}

void _cl_layer::cl_fAskObjectsTheirPlaces()
{
    // Listeners of the signal are asked first, then the page's own objects are called directly in
    // the order of their numbers.
    emit cl_fObjelerYerMusaitmiCheckEt();
    for (_cl_object *object : qAsConst(cl_vObjects)) {
        if (object)
            object->cl_fSuAnkiPozMusaitmiCheckEt();
    }
}

void _cl_layer::cl_fSendObjectsBack()
{
    emit cl_fObjelerEskiYerlere();
    // In the order the objects were made, so their moves back start (and
    // step, and end) in the order they always have.
    QVector<_cl_object *> objects;
    for (_cl_object *object : qAsConst(cl_vObjects)) {
        if (object)
            objects.append(object);
    }
    // Item numbers would not give this order: an object made again under number 3 after number 7
    // exists comes later in cl_vMadeOrder, though it is lower in the table.
    std::sort(objects.begin(), objects.end(),
              [](const _cl_object *a, const _cl_object *b) { return a->cl_vMadeOrder < b->cl_vMadeOrder; });
    for (_cl_object *object : qAsConst(objects))
        object->cl_fSetEskiPoz();
}

void _cl_layer::cl_fEditorLayerSilinecek(QString layerad)
{
    // Calls of the deleted page renumber their choice: a kept page that has
    // calls is built to take part.
    if (cl_vPending && (cl_fHoldsCommand(cl_cCallCommand) || cl_fHoldsCommand(cl_cScreenCommand) ||
                        cl_fHoldsCommand(cl_cCallWithParametersCommand)))
        cl_fEnsureBuilt();
    for (_cl_object *object : qAsConst(cl_vObjects)) {
        if (object)
            object->cl_fEditorLayerSilinecek(layerad);
    }
}

void _cl_layer::cl_fEditorPIDUpdated()
{
    if (cl_vPending && cl_fHoldsCommand(cl_cPidCommand))
        cl_fEnsureBuilt();
    for (_cl_object *object : qAsConst(cl_vObjects)) {
        if (object)
            object->cl_fPIDadlarGuncelle();
    }
}

_cl_object *_cl_layer::cl_fCreateObject(int commandIndex, const QPointF &pos, int itemNo)
{
    cl_fNeedItems();
    // -1 asks for the next number of the host's counter. An explicit number must be valid and
    // unoccupied; one already taken is logged and answered with null, and the object there is left
    // alone.
    if (itemNo == -1) {
        if (!cl_fHasItemNumbersFor(1))
            return nullptr;
        itemNo = cl_vHost->cl_fItemCounter();
    } else if (!cl_fIsValidNumber(itemNo) || cl_vObjects.at(itemNo)) {
        qCDebug(cl_vSceneLog).noquote() << QStringLiteral("!İç Hata") << itemNo;
        return nullptr;
    }
    _cl_object *object = cl_fMakeObject(commandIndex, itemNo);
    if (!object)
        return nullptr;
    // The counter is only moved forward. With the counter at 5, an object made as number 9 sets it
    // to 10, while one made again as number 3 leaves it at 5, so that new objects do not meet a
    // number in use.
    if (cl_vHost && itemNo >= cl_vHost->cl_fItemCounter())
        cl_vHost->cl_fSetItemCounter(itemNo + 1);
    object->cl_fSetRecordedPos(pos);
    return object;
}

// Takes the object out of the scene, the table, the place index and the placement check, and then
// deletes it. Pointers to it are invalid afterwards; the cursor's is cleared here.
void _cl_layer::cl_fRemoveObject(int itemNo, std::unique_ptr<_cl_ObjeProperties> *keptBag)
{
    _cl_object *object = cl_fObject(itemNo);
    if (!object) {
        qCDebug(cl_vSceneLog).noquote() << QStringLiteral("!İç Hata") << itemNo;
        return;
    }
    removeItem(object);
    cl_vObjects.cl_fSet(itemNo, nullptr);
    cl_vObjectBands.cl_fRemove(itemNo);
    cl_vPlacement->cl_fObjectChanged(itemNo);
    if (cl_vCursor->cl_vCurrentObject == object)
        cl_vCursor->cl_vCurrentObject = nullptr;
    // The property bag has to be released before the delete. The caller owns it from then on and
    // can keep it beyond the object's life.
    if (keptBag)
        *keptBag = object->cl_fReleaseProperties();
    delete object;
}

_cl_ladderetiket *_cl_layer::cl_fCreateLabel(const QPointF &pos, int labelNo)
{
    cl_fNeedItems();
    if (labelNo == -1)
        labelNo = cl_vLabelCounter++;
    if (!cl_fIsValidNumber(labelNo) || cl_vLabels.at(labelNo)) {
        qCDebug(cl_vSceneLog).noquote() << QStringLiteral("!İç Hata") << labelNo;
        return nullptr;
    }
    auto *label = new _cl_ladderetiket(this, labelNo);
    cl_vLabels.cl_fSet(labelNo, label);
    addItem(label);
    connect(label, &_cl_ladderetiket::cl_fEtiketDblClicked, this, &_cl_layer::cl_fEtiketDblClicked);
    label->setPos(pos);
    // setPos reports nothing when the label already stands at pos, as a new one does for (0, 0).
    // The explicit call makes sure that the label gets its band in that case too.
    cl_fLabelMoved(label);
    return label;
}

void _cl_layer::cl_fRemoveLabel(int labelNo)
{
    _cl_ladderetiket *label = cl_fLabel(labelNo);
    if (!label) {
        qCDebug(cl_vSceneLog).noquote() << QStringLiteral("!İç Hata") << labelNo;
        return;
    }
    removeItem(label);
    cl_vLabels.cl_fSet(labelNo, nullptr);
    // The number is still needed by the place index and the placement check after the table has
    // let go, so both are told before the label is deleted.
    cl_vLabelBands.cl_fRemove(labelNo);
    cl_vPlacement->cl_fLabelChanged(labelNo);
    delete label;
    emit cl_fTreeRefresh();
}

_cl_connector *_cl_layer::cl_fCreateConnector(int number)
{
    cl_fNeedItems();
    if (!cl_fIsValidNumber(number) || cl_vConnectors.at(number)) {
        qCDebug(cl_vSceneLog).noquote() << QStringLiteral("!İç Hata") << number;
        return nullptr;
    }
    auto *connector = new _cl_connector(number, this);
    cl_vConnectors.cl_fSet(number, connector);
    cl_vFreeConnectorNumbers.cl_fErase(number);
    // A new connector has no route yet. Until cl_fConnectorRouted gives it a band,
    // cl_fConnectorOnSegment does not find it.
    cl_vConnectorBands.cl_fRemove(number);
    cl_vPlacement->cl_fConnectorChanged(number);
    addItem(connector);
    return connector;
}

// The connector leaves the page alive and is handed to the caller, while its number becomes free
// for another one. The ends it holds are not touched here.
_cl_connector *_cl_layer::cl_fTakeConnector(int number)
{
    _cl_connector *connector = cl_fConnector(number);
    if (!connector)
        return nullptr;
    cl_vConnectors.cl_fSet(number, nullptr);
    cl_vFreeConnectorNumbers.cl_fInsert(number);
    cl_vConnectorBands.cl_fRemove(number);
    cl_vPlacement->cl_fConnectorChanged(number);
    connector->hide();
    removeItem(connector);
    return connector;
}

bool _cl_layer::cl_fPutBackConnector(_cl_connector *connector)
{
    // The number may have been given to another connector since this one was taken out. Then the
    // answer is false, and the connector stays outside the page, unchanged.
    if (!connector || !cl_fIsValidNumber(connector->cl_vNumber) || cl_vConnectors.at(connector->cl_vNumber))
        return false;
    cl_vConnectors.cl_fSet(connector->cl_vNumber, connector);
    cl_vFreeConnectorNumbers.cl_fErase(connector->cl_vNumber);
    cl_vPlacement->cl_fConnectorChanged(connector->cl_vNumber);
    addItem(connector);
    // cl_fTakeConnector hid it, and adding an item to a scene does not show it again.
    connector->show();
    // The route was kept while the connector was away, so its band is set again from the stored
    // top and height. The table entry must be in place by now, or the call would be ignored.
    cl_fConnectorRouted(connector);
    return true;
}

void _cl_layer::cl_fConnectorGone(_cl_connector *connector)
{
    // Comparing the pointer and not just the number matters: if connector 4 was taken out and a
    // new one was made as 4, the end of the old one must not clear the entry of the new one.
    if (connector && cl_fConnector(connector->cl_vNumber) == connector) {
        cl_vConnectors.cl_fSet(connector->cl_vNumber, nullptr);
        cl_vFreeConnectorNumbers.cl_fInsert(connector->cl_vNumber);
        cl_vConnectorBands.cl_fRemove(connector->cl_vNumber);
        cl_vPlacement->cl_fConnectorChanged(connector->cl_vNumber);
    }
}

void _cl_layer::cl_fObjectMoved(const _cl_object *object)
{
    // Only the object registered under its number may write the band, so a move of one that has
    // been taken out or replaced cannot overwrite the place of its successor.
    if (!cl_vClosing && cl_fObject(object->cl_vItemNo) == object) {
        const QRectF r = object->cl_fPictureRect();
        cl_vObjectBands.cl_fSet(object->cl_vItemNo, r.left(), r.top(), r.right(), r.bottom());
        cl_vPlacement->cl_fObjectChanged(object->cl_vItemNo);
    }
}

void _cl_layer::cl_fConnectorRouted(const _cl_connector *connector)
{
    // Only the band is refreshed here; the placement check hears of a wire through
    // cl_fConnectorChanged.
    if (!cl_vClosing && cl_fConnector(connector->cl_vNumber) == connector)
        cl_vConnectorBands.cl_fSet(connector->cl_vNumber, connector->cl_vTop,
                                   connector->cl_vTop + connector->cl_vHeight);
}

void _cl_layer::cl_fLabelMoved(const _cl_ladderetiket *label)
{
    if (!cl_vClosing && cl_fLabel(label->cl_vNumber) == label) {
        cl_vLabelBands.cl_fSet(label->cl_vNumber, label->y(), label->y() + label->cl_vHeight);
        cl_vPlacement->cl_fLabelChanged(label->cl_vNumber);
    }
}

void _cl_layer::cl_fConnectorChanged(const _cl_connector *connector)
{
    // The table itself, not its gated accessor: a page being built from its
    // record writes its wires before it counts as built.
    const int number = connector->cl_vNumber;
    if (!cl_vClosing && cl_fIsValidNumber(number) && cl_vConnectors.at(number) == connector)
        cl_vPlacement->cl_fConnectorChanged(number);
}

void _cl_layer::cl_fLabelResized(const _cl_ladderetiket *label)
{
    const int number = label->cl_vNumber;
    // A label's band holds only its top and bottom, which a new width does not alter, so the
    // placement check alone is told.
    if (!cl_vClosing && cl_fIsValidNumber(number) && cl_vLabels.at(number) == label)
        cl_vPlacement->cl_fLabelChanged(number);
}

int _cl_layer::cl_fFreeConnectorNumber()
{
    cl_fNeedItems();
    // The number is only looked up, not reserved: it leaves the free set when cl_fCreateConnector
    // uses it. Create the connector before asking for another number.
    const int free = cl_vFreeConnectorNumbers.cl_fNext(0);
    if (free >= 0)
        return free;
    if (cl_vHost)
        cl_vHost->cl_fUyar(tr("Konnektör kapasitesi bitti!"), 1);
    return -1;
}

bool _cl_layer::cl_fJoinAllowed(int number, int moreTargets, int moreSources)
{
    cl_fNeedItems();
    const _cl_connector *connector = cl_fConnector(number);
    // A number without a connector counts as having no ends, so the same test serves a wire still
    // to be made. With the limit of 255 that the message names, 250 targets and 5 more pass, while
    // 6 more are refused.
    const int targets = (connector ? connector->cl_vTargets.size() : 0) + moreTargets;
    const int sources = (connector ? connector->cl_vSources.size() : 0) + moreSources;
    if (targets <= _cl_connector::cl_cMaxEnds && sources <= _cl_connector::cl_cMaxEnds)
        return true;
    if (cl_vHost)
        cl_vHost->cl_fUyar(tr("Bir bağlantıya en fazla 255 komut bağlanabilir!"), 1);
    return false;
}

// Both queries answer the lowest number among the items that qualify; the
// place index narrows the candidates and hands them lowest first, so a page
// of many rungs routes in time proportional to its wires, not to the size of
// the tables, and a pile of items at one place is not walked for each wire.
int _cl_layer::cl_fObjectOnSegment(double x1, double y1, double x2, double y2) const
{
    cl_fNeedItems();
    Q_UNUSED(y2)
    const double low = qMin(x1, x2) - 4;
    // The segment is taken as horizontal at y1 and widened by 4 at both ends. From x 100 to 300
    // the range is 96 to 304: a picture from 120 to 210 lies inside it and qualifies, one from 90
    // to 180 does not, although it overlaps the segment.
    const double high = qMax(x1, x2) + 4;
    return cl_vObjectBands.cl_fLowest(low, y1, high, y1, [&](int number) {
        const _cl_object *object = cl_fObject(number);
        if (!object)
            return false;
        const QRectF r = object->cl_fPictureRect();
        return r.top() <= y1 && y1 <= r.bottom() && r.left() >= low && r.right() <= high;
    });
}

int _cl_layer::cl_fConnectorOnSegment(int ownNumber, double x1, double y1, double x2, double y2) const
{
    cl_fNeedItems();
    // The bands only narrow the choice by height; cl_fCrosses decides. The wire's own number is
    // left out, or it could be reported as crossing itself.
    return cl_vConnectorBands.cl_fLowest(y1, y2, [&](int number) {
        const _cl_connector *connector = cl_fConnector(number);
        return connector && number != ownNumber && connector->cl_fCrosses(x1, y1, x2, y2);
    });
}

double _cl_layer::cl_fColumnPitchScaled() const
{
    // The vertical and horizontal factors are taken crosswise, as the page
    // has always measured them; at the usual equal zoom they agree.
    return cl_cColumnPitch * (cl_vHost ? cl_vHost->cl_fViewTransform().m22() : 1.0);
}

double _cl_layer::cl_fRowPitchScaled() const
{
    return cl_cRowPitch * (cl_vHost ? cl_vHost->cl_fViewTransform().m11() : 1.0);
}

void _cl_layer::cl_fScrollToY(int y)
{
    QGraphicsView *view = views().value(0, nullptr);
    if (!view)
        return;
    const QRectF visible = view->mapToScene(view->viewport()->rect()).boundingRect();
    QScrollBar *bar = view->verticalScrollBar();
    const int v = bar->value();
    // The view is moved only when y lies outside the range. With the bar at 300 and a visible
    // height of 500, y = 800 leaves it alone and y = 801 sets the bar to 801.
    if (y < v || v + visible.height() < y)
        bar->setValue(y);
}

int _cl_layer::cl_fScrollValue() const
{
    const QGraphicsView *view = views().value(0, nullptr);
    return view ? view->verticalScrollBar()->value() : 0;
}

int _cl_layer::cl_fFirstViewWidth() const
{
    // A width of zero or more set for building takes precedence over the view. Without a view the
    // width of the scene rectangle stands in, so labels get a width on a page that is not shown.
    if (cl_vBuildViewWidth >= 0)
        return cl_vBuildViewWidth;
    const QGraphicsView *view = views().value(0, nullptr);
    return view ? view->width() : int(sceneRect().width());
}

void _cl_layer::cl_fForgetParamBindings(int itemNo)
{
    if (cl_vHost)
        cl_vHost->cl_fForgetParamBindings(itemNo);
}

std::optional<_cl_bindingGroup> _cl_layer::cl_fBindingsOf(int itemNo) const
{
    const _cl_bindingGroup *group =
        cl_vOperandManager ? cl_vOperandManager->cl_vParamBindings.value(itemNo, nullptr) : nullptr;
    if (!group)
        return std::nullopt;
    // The group itself is returned, not the manager's pointer, so the answer stays usable after
    // the manager has dropped its entry.
    return *group;
}

void _cl_layer::cl_fRestoreBindings(int itemNo, const std::optional<_cl_bindingGroup> &bindings)
{
    // Bindings that already exist under the number win over the kept ones. This also keeps insert
    // from replacing a pointer in the table and losing the group behind it.
    if (!bindings || !cl_vOperandManager || cl_vOperandManager->cl_vParamBindings.contains(itemNo))
        return;
    cl_vOperandManager->cl_vParamBindings.insert(itemNo, new _cl_bindingGroup(*bindings));
}

int _cl_layer::cl_fMaxZ() const
{
    cl_fNeedItems();
    bool any = false;
    double highest = 0;
    // The first object found sets the start value, so pages whose z values are all negative are
    // answered correctly as well. The result is cut to a whole number, 2.7 to 2, and -1 stands for
    // a page without objects.
    for (const _cl_object *object : cl_vObjects) {
        if (object && (!any || object->zValue() > highest)) {
            highest = object->zValue();
            any = true;
        }
    }
    return any ? int(highest) : -1;
}

bool _cl_layer::cl_fRouteConnectors(bool check)
{
    cl_fNeedItems();
    if (!cl_vWholePageChecks)
        return cl_vPlacement->cl_fRoute(check);
    for (int i = 0; i < cl_vConnectors.cl_fExtent(); ++i) {
        _cl_connector *connector = cl_vConnectors.at(i);
        // cl_fCollides is called for the wire whatever check is; its answer counts only when check
        // is set. So a pass with check ends at the first collision, and one without it goes
        // through the whole table and returns false.
        if (connector && connector->cl_fCollides(check) && check)
            return true;
    }
    return false;
}

bool _cl_layer::cl_fCheckPlacement()
{
    cl_fNeedItems();
    if (cl_vWholePageChecks)
        return cl_fCheckPlacementWhole();
    return cl_vPlacement->cl_fCheck();
}

bool _cl_layer::cl_fCheckPlacementWhole()
{
    cl_fNeedItems();
    // The verdict is this flag, not the answer of cl_fCollides, which merely ends the loop early.
    // It has to be set before the objects are asked, since an objection reaches the result only by
    // clearing it.
    cl_vPlacementOk = true;
    cl_fAskObjectsTheirPlaces();
    for (int i = 0; i < cl_vConnectors.cl_fExtent(); ++i) {
        _cl_connector *connector = cl_vConnectors.at(i);
        if (connector && connector->cl_fCollides(true))
            break;
    }
    return cl_vPlacementOk;
}

void _cl_layer::cl_fFindMarksSet()
{
    cl_vPlacement->cl_fFindMarksSet();
}

void _cl_layer::cl_fCheckObjectPlaces()
{
    cl_fNeedItems();
    if (cl_vWholePageChecks)
        cl_fAskObjectsTheirPlaces();
    else
        cl_vPlacement->cl_fCheckObjectPlaces();
}

void _cl_layer::cl_fRevertLastStep()
{
    // Inside a macro the step is a part of a larger one, which cannot be
    // undone before it is closed; its own operation checks the page then.
    if (cl_fInMacro())
        return;
    // Undoing alone would leave the refused step ready for redo. Pushing another command makes the
    // stack drop it, and undoing that command restores the position: after steps A and B and a
    // refused C, the stack stands at B with only the FakeCommand left to redo.
    cl_vUndoStack->undo();
    cl_vUndoStack->push(new FakeCommand);
    cl_vUndoStack->undo();
}

// The step to be judged must already be on the undo stack. Inside a macro a false answer means
// that nothing has been reverted yet, and the operation that opened the macro has to deal with it.
bool _cl_layer::cl_fCheckOrRevert()
{
    if (cl_fCheckPlacement())
        return true;
    cl_fRevertLastStep();
    return false;
}

void _cl_layer::cl_fBeginMacro(const QString &text)
{
    ++cl_vMacroDepth;
    cl_vUndoStack->beginMacro(text);
}

void _cl_layer::cl_fEndMacro()
{
    // An end without a matching begin is ignored, which keeps the depth from going below zero and
    // the stack from closing a macro that is not open.
    if (cl_vMacroDepth == 0)
        return;
    --cl_vMacroDepth;
    cl_vUndoStack->endMacro();
}

void _cl_layer::cl_fCloseAdresForm()
{
    if (QWidget *form = cl_vAdresForm) {
        // Its lists are windows of their own, to which the window system
        // may still be sending keys typed a moment ago (a list's window
        // holds the keyboard while it is open): those are delivered first,
        // while the pop-up can still hand them on; a window gone by then
        // would drop them.
        QTimer::singleShot(0, form, [form = QPointer<QWidget>(form)] {
            // The sync can deliver events that destroy the form, so the guarded pointer is tested
            // only afterwards.
            QGuiApplication::sync();
            if (form)
                form->deleteLater();
        });
    }
    // The page lets go of the form at once, though it lives on until the timer has run, so a new
    // form can be set here in the meantime without being deleted by that timer.
    cl_vAdresForm = nullptr;
}

QGraphicsView *_cl_layer::cl_fFirstView() const
{
    return views().value(0, nullptr);
}

void _cl_layer::cl_fSetValueBoxesActive(bool active)
{
    const QList<QGraphicsItem *> all = items();
    for (QGraphicsItem *item : all) {
        if (item->type() == _cl_object::Type)
            static_cast<_cl_object *>(item)->cl_fSetValueBoxesActive(active);
    }
}

_cl_object *_cl_layer::cl_fObjectAt(const QPointF &scenePos) const
{
    _cl_object *found = nullptr;
    // The list runs from the topmost item down and a later hit replaces an earlier one, so among
    // stacked objects the lowest is returned.
    for (QGraphicsItem *item : items(scenePos, Qt::IntersectsItemShape, Qt::DescendingOrder)) {
        if (item->type() == _cl_object::Type)
            found = static_cast<_cl_object *>(item);
    }
    return found;
}

QList<_cl_object *> _cl_layer::cl_fSelectedObjects() const
{
    cl_fNeedItems();
    // The scene keeps no selection order; item numbers give a stable one.
    QList<_cl_object *> objects;
    for (QGraphicsItem *item : selectedItems()) {
        if (item->type() == _cl_object::Type)
            objects.append(static_cast<_cl_object *>(item));
    }
    std::sort(objects.begin(), objects.end(),
              [](const _cl_object *a, const _cl_object *b) { return a->cl_vItemNo < b->cl_vItemNo; });
    return objects;
}

// Moves whatever stands at y or below it by dy. With y = 220 and dy = 110, an object at 220 goes
// to 330 and one at 110 stays. Objects are animated while labels jump, and the wires are then
// routed without a collision check, so this method refuses nothing.
void _cl_layer::cl_fShiftRows(double y, double dy)
{
    cl_fNeedItems();
    for (_cl_object *object : qAsConst(cl_vObjects)) {
        if (object && object->y() >= y)
            object->cl_fAnimateTo(QPointF(object->x(), object->y() + dy), false);
    }
    for (_cl_ladderetiket *label : qAsConst(cl_vLabels)) {
        if (label && label->y() >= y)
            label->setPos(label->x(), label->y() + dy);
    }
    cl_fRouteConnectors(false);
}

void _cl_layer::cl_fTallyUses(_cl_operandUses &uses)
{
    // A page still kept as its record is tallied from that record, which spares building it. While
    // the build is under way, or without an operand manager, this shortcut is not taken.
    if (cl_vPending && !cl_vBuild && cl_vOperandManager) {
        cl_vPending->cl_fTallyUses(*this, uses);
        return;
    }
    cl_fEnsureBuilt();
    for (const _cl_object *object : qAsConst(cl_vObjects)) {
        if (!object)
            continue;
        for (const _cl_operandDataDeger *operand : object->cl_vOperands)
            uses.cl_fAdd(operand);
        if (object->cl_vProperties)
            object->cl_vProperties->cl_fTallyOperands(uses);
    }
    if (cl_vPageProperties)
        cl_vPageProperties->cl_fTallyOperands(uses);
}

void _cl_layer::cl_fPlacesRefusingType(const _cl_operandDataDeger *operand, const QString &typeName,
                                       QStringList *places)
{
    // Findings are appended to places, so one list can collect those of several pages.
    if (!operand)
        return;
    // A kept page names its operands by slot; a call's bindings are the
    // manager's, by the call's item number. (A page kept as its record is a
    // ladder page: page objects' pages are read in full.)
    if (cl_vPending && !cl_vPending->cl_fUsesSlot(operand->cl_vSlot) &&
        !cl_vPending->cl_fHoldsCommand(cl_cCallWithParametersCommand))
        return;
    // Only a page that names the operand's slot or holds a call with parameters gets this far
    // unbuilt; the objects themselves are needed to name the places.
    cl_fEnsureBuilt();
    for (const _cl_object *object : qAsConst(cl_vObjects)) {
        if (!object)
            continue;
        _cl_commandSlotCheck::cl_fPlacesRefusingType(this, object, operand, typeName, places);
        // A panel object reads its variable as its kind reads it.
        if (object->cl_vProperties)
            object->cl_vProperties->cl_fPlacesRefusingType(
                tr("%1 / \"%2\" nesnesi")
                    .arg(cl_vName, object->cl_vProperties->cl_fGetValue(QStringLiteral("Obje_tipad"))),
                operand->cl_vName, typeName, places);
    }
    if (cl_vPageProperties)
        cl_vPageProperties->cl_fPlacesRefusingType(cl_vName, operand->cl_vName, typeName, places);
}

// Adds up what the objects and the page's own properties hand over, so zero means that nothing was
// lost. An object is asked if either its slots or its property bag has lost operands.
int _cl_layer::cl_fTakeLostOperands()
{
    int taken = 0;
    for (_cl_object *object : qAsConst(cl_vObjects))
        if (object && (!object->cl_vLostOperands.isEmpty() ||
                       (object->cl_vProperties && object->cl_vProperties->cl_fHasLostOperands())))
            taken += object->cl_fTakeLostOperands(cl_vOperandManager);
    if (cl_vPageProperties)
        taken += cl_vPageProperties->cl_fTakeLostOperands(cl_vOperandManager);
    return taken;
}

// Must run while the operand is still alive: its slot is read here, and its pointer is what the
// objects, the page properties and the undo steps compare with their own.
void _cl_layer::cl_fOperandSilinecek(_cl_operandDataDeger *operand)
{
    // A kept page names its operands by slot: once the slot is free or
    // taken by another operand, the record no longer says what it said.
    if (cl_vPending && operand && cl_vPending->cl_fUsesSlot(operand->cl_vSlot))
        cl_fEnsureBuilt();
    for (_cl_object *object : qAsConst(cl_vObjects)) {
        if (object)
            object->cl_sDataPointerSilindi(operand);
    }
    if (cl_vPageProperties)
        cl_vPageProperties->cl_fEmptyOperand(operand);
    // Undo steps can hold the operand as well. Left there, a later undo or redo would put a
    // pointer to a deleted operand back on the page.
    cl_fForgetOperandInUndo(operand);
}

namespace {
void forgetInCommand(const QUndoCommand *command, const _cl_operandDataDeger *operand)
{
    // The history keeps commands const; forgetting a record changes only what
    // a later undo or redo puts back.
    auto *holder = dynamic_cast<_cl_operandHolder *>(const_cast<QUndoCommand *>(command));
    // A command that holds no operands gives a null cast, but its children are still visited: a
    // macro is such a parent, with the real steps below it.
    if (holder)
        holder->cl_fForgetOperand(operand);
    for (int i = 0; i < command->childCount(); ++i)
        forgetInCommand(command->child(i), operand);
}

void renameInCommand(const QUndoCommand *command, const QString &oldName, const QString &newName,
                     const QString &owner)
{
    auto *holder = dynamic_cast<_cl_operandHolder *>(const_cast<QUndoCommand *>(command));
    if (holder)
        holder->cl_fRenameOperand(oldName, newName, owner);
    // The owner goes down the tree unchanged, so the steps inside a macro are renamed under the
    // same conditions as those outside.
    for (int i = 0; i < command->childCount(); ++i)
        renameInCommand(command->child(i), oldName, newName, owner);
}
} // namespace

void _cl_layer::cl_fForgetOperandInUndo(const _cl_operandDataDeger *operand)
{
    // count() includes the undone steps above the current position, so what a redo would bring
    // back is covered too.
    for (int i = 0; i < cl_vUndoStack->count(); ++i)
        forgetInCommand(cl_vUndoStack->command(i), operand);
}

void _cl_layer::cl_fOperandAdDegisecek(QString eskiad, QString yeniad)
{
    // Slots hold the record and show its new name once repainted; the
    // objects of web and panel pages keep operand names in their property
    // bags, and those names follow the rename (a page kept as its record
    // holds no such object).
    for (_cl_object *object : qAsConst(cl_vObjects)) {
        if (!object)
            continue;
        // The rename in the bag is carried out by this call and must not be skipped, so it is done
        // first and apart from the slot test. The slots need no change, only a repaint.
        const bool inBag =
            object->cl_vProperties && object->cl_vProperties->cl_fRenameOperand(eskiad, yeniad) > 0;
        const bool inSlot = std::any_of(object->cl_vOperands.cbegin(), object->cl_vOperands.cend(),
                                        [&eskiad](const _cl_operandDataDeger *operand) {
                                            return operand && operand->cl_vName == eskiad;
                                        });
        if (inBag || inSlot)
            object->update();
    }
    if (cl_vPageProperties)
        cl_vPageProperties->cl_fRenameOperand(eskiad, yeniad);
    // The call bindings a later undo or redo puts back name the operand too.
    const _cl_operandDataDeger *renamed =
        cl_vOperandManager ? cl_vOperandManager->cl_fFindOperand(eskiad) : nullptr;
    // The owner is found under the old name, so this has to run while the manager still knows the
    // operand by that name.
    const QString owner = renamed ? renamed->cl_vOwner : QString();
    for (int i = 0; i < cl_vUndoStack->count(); ++i)
        renameInCommand(cl_vUndoStack->command(i), eskiad, yeniad, owner);
}

} // namespace lumera
