/*
 * Provides the common base of the screen elements: outline and hit shape, handles, grid snapping,
 * property dialog and export. A subclass supplies the properties, and initialize() creates them,
 * then the outline, then the handles that stand on it. Grabbing a handle stores the starting state
 * and releasing it emits the old and new values as signals. The dialog is built when first asked
 * for; its edits stay in the pages until they are applied or discarded, and hiding it with edits
 * pending queues a question to the user. Selection drives the rest: it shows the handles, and
 * losing it closes the panel.
 */
#include "hmi/element.h"

#include "hmi/designerservices.h"
#include "hmi/property.h"
#include "hmi/scene.h"
#include "hmi/toolitem.h"

#include <QApplication>
#include <QDataStream>
#include <QEvent>
#include <QGraphicsItemGroup>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QSpacerItem>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace lumera {

namespace {

// Far beyond any page the designer makes; a stored value outside it can only
// come from a damaged file.
constexpr double pageValueLimit = 1e6;

// A property page as a tab of the dialog: it scrolls within the tab when the
// dialog is lower than the page.
void addPageTab(QTabWidget *tabs, QWidget *page)
{
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    // The scroll area takes ownership of the page and the tab widget that of the scroll area, so
    // deleting the dialog deletes the pages in it too.
    scroll->setWidget(page);
    tabs->addTab(scroll, page->windowTitle());
}

} // namespace

Element::Element(int kind, DesignerServices *services, QGraphicsItem *parent)
    : QGraphicsObject(parent), kind(kind), cl_oServices(services)
{}

// The property list, handles, dialog, name and transform are not copied; copyTransformFrom()
// carries the transform over separately.
Element::Element(const Element &other)
    : QGraphicsObject(nullptr), handleMargin(other.handleMargin), outline(other.outline), kind(other.kind),
      grabPos(other.grabPos), grabRect(other.grabRect), grabAngle(other.grabAngle), baseSize(other.baseSize),
      cl_oServices(other.cl_oServices)
{}

// The element owns its properties, and also the dialog, which buildDialog() creates without a
// parent.
Element::~Element()
{
    qDeleteAll(properties);
    properties.clear();
    delete cl_oDialogWidget.data();
}

// The absolute value keeps the size positive when the point lies left of or above the origin:
// (-30, 20) gives 30 by 20.
void Element::resizeTo(const QPointF &point)
{
    baseSize = QSizeF(std::abs(point.x()), std::abs(point.y()));
}

void Element::setSize(float width, float height)
{
    baseSize = QSizeF(width, height);
}

void Element::setSize(const QSizeF &size)
{
    baseSize = size;
}

QSizeF Element::size() const
{
    return baseSize;
}

QString Element::cTableRow() const
{
    return QString();
}

// Follows the same property order as paint(), so a later property lies over an earlier one in
// both.
QString Element::svg() const
{
    QString text;
    for (const Property *property : properties)
        text += property->svg();
    return text;
}

// Widens the bounds by the handle margin: with margin 5, a box from (0, 0) to (100, 50) becomes
// (-5, -5) to (105, 55). The corner order counts, because a handle's outlinePoint() is an index
// into it: 0 is bottom left, 1 top left, 2 top right and 3 bottom right.
void Element::updateShape()
{
    const QRectF bounds = boundingRect();
    const double m = handleMargin;
    setOutline(QPolygonF({bounds.bottomLeft() + QPointF(-m, m), bounds.topLeft() + QPointF(-m, -m),
                          bounds.topRight() + QPointF(m, -m), bounds.bottomRight() + QPointF(m, m)}));
}

void Element::write(QDataStream &) const {}

// The base has no record of its own. An override returns false for a damaged one, which makes
// AddCommand drop the element.
bool Element::read(QDataStream &)
{
    return true;
}

QRectF Element::boundingRect() const
{
    return outline.boundingRect();
}

QPainterPath Element::shape() const
{
    QPainterPath path;
    path.addPolygon(outline);
    return path;
}

void Element::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    for (Property *property : qAsConst(properties)) {
        // Saving and restoring around each property keeps its pen and brush from leaking into the
        // next one.
        painter->save();
        property->paint(painter);
        painter->restore();
    }
    if (isSelected() && !group()) {
        painter->setPen(QPen(QBrush(Qt::black), 1.0, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin));
        painter->setBrush(Qt::NoBrush);
        painter->drawPolygon(outline, Qt::OddEvenFill);
    }
}

QWidget *Element::dialogWidget() const
{
    if (!cl_oDialogWidget)
        buildDialog();
    return cl_oDialogWidget;
}

QLayout *Element::dialogLayout() const
{
    return dialogWidget()->layout();
}

QTabWidget *Element::tabs() const
{
    if (!cl_oDialogWidget)
        buildDialog();
    return propertyTabs;
}

void Element::buildDialog() const
{
    cl_oDialogWidget = new QWidget;
    propertyTabs = new QTabWidget;
    // Every page shows its property from the start, not only once its tab
    // has been shown: "Tamam" takes every page, and a page still holding
    // its form's blanks would wipe what the element has (its texts, its
    // value format) when the user edited another tab only.
    for (Property *property : properties) {
        // A property without a page gets no tab.
        if (QWidget *page = property->editorPage()) {
            property->refreshEditor();
            addPageTab(propertyTabs, page);
        }
    }
    auto *dialogLayout = new QVBoxLayout(cl_oDialogWidget);
    dialogLayout->addWidget(propertyTabs);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto *okButton = new QPushButton(tr("Tamam"));
    okButton->setObjectName(QStringLiteral("okButton"));
    auto *cancelButton = new QPushButton(tr("İptal"));
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    buttonRow->addWidget(okButton);
    buttonRow->addWidget(cancelButton);
    dialogLayout->addLayout(buttonRow);
    connect(okButton, &QPushButton::clicked, this, &Element::okButtonClicked);
    connect(cancelButton, &QPushButton::clicked, this, &Element::cancelButtonClicked);
    // The filter lets eventFilter() see the dialog being hidden. The cast is needed because this
    // method is const, so that the const accessors can build the dialog on first use.
    cl_oDialogWidget->installEventFilter(const_cast<Element *>(this));
}

void Element::setName(int number)
{
    name = QStringLiteral("element_") + QString::number(number);
    setObjectName(name);
}

// Takes ownership of the property. If the dialog is not built yet, buildDialog() adds the page
// later along with the others.
void Element::addProperty(Property *property)
{
    properties.append(property);
    if (!cl_oDialogWidget)
        return;
    if (QWidget *page = property->editorPage()) {
        property->refreshEditor();
        addPageTab(propertyTabs, page);
    }
}

QList<ToolItem *> Element::handles() const
{
    QList<ToolItem *> result;
    const QList<QGraphicsItem *> children = childItems();
    for (QGraphicsItem *child : children)
        if (auto *handle = dynamic_cast<ToolItem *>(child))
            result.append(handle);
    // The order of child items can change, so sorting by outline point gives callers a fixed
    // order.
    std::sort(result.begin(), result.end(),
              [](const ToolItem *a, const ToolItem *b) { return a->outlinePoint() < b->outlinePoint(); });
    return result;
}

void Element::placeHandles()
{
    // Each handle stands on its outline point and lies outside the element
    // at that corner: its picture reaches away from the element's middle as
    // seen on the page (turned or not), so the handles stand as far past
    // the left and top edges as past the right and bottom ones, and none
    // covers what the element shows.
    const QList<ToolItem *> items = handles();
    const QPointF middle = mapToScene(outline.boundingRect().center());
    for (ToolItem *handle : items) {
        // An outline with fewer points than there are handles, such as one of two points, leaves
        // the surplus handles where they are.
        if (handle->outlinePoint() >= outline.size())
            continue;
        const QPointF point = outline.at(handle->outlinePoint());
        handle->setPos(point);
        const QPointF onPage = mapToScene(point);
        // Dividing by the pixel ratio gives the size in item units: a picture 64 pixels wide at
        // ratio 2 takes up 32.
        const QSizeF picture = handle->pixmap().size() / handle->pixmap().devicePixelRatio();
        // Left of the middle, the picture is shifted by its full width so that it ends at the
        // point; right of it, it starts there. The vertical offset works the same way.
        handle->setOffset(onPage.x() < middle.x() ? -picture.width() : 0.0,
                          onPage.y() < middle.y() ? -picture.height() : 0.0);
    }
}

// The constructors do not call this: a virtual call made while Element itself is being built would
// not reach the overrides of a subclass.
void Element::initialize()
{
    // Without ItemSendsGeometryChanges, itemChange() would hear nothing of moves and turns, and
    // grid snapping would stop. ItemIsMovable is not set; moving goes through its handle.
    setFlags(ItemIsSelectable | ItemSendsGeometryChanges);
    createProperties();
    updateShape();

    const QList<ToolItem *> made = {new MoveItem(this), new RotateItem(this), new PropertyItem(this),
                                    new ResizeItem(this)};
    for (ToolItem *handle : made) {
        connect(handle, &ToolItem::toolItemGrabbed, this, &Element::toolItemGrabbed);
        connect(handle, &ToolItem::toolItemReleased, this, &Element::toolItemReleased);
        handle->hide();
    }
    // Comes last, because it needs both the outline and the handles.
    placeHandles();
}

// Rounds down to the grid line at or before the point: with a grid of 10, 27 becomes 20 and -3
// becomes -10. The early return also covers a grid size of zero, by which the division below could
// not be done.
QPointF Element::snapToGrid(const QPointF &point) const
{
    const auto *page = qobject_cast<const Scene *>(scene());
    if (!page || !page->gridEnabled || !page->gridSize.isValid() || page->gridSize.isEmpty())
        return point;
    const double gw = page->gridSize.width();
    const double gh = page->gridSize.height();
    return QPointF(std::floor(point.x() / gw) * gw, std::floor(point.y() / gh) * gh);
}

// Counterpart of snapToGrid() that rounds up: with a grid of 10, 21 becomes 30 and 20 stays 20.
QPointF Element::snapUpToGrid(const QPointF &point) const
{
    const auto *page = qobject_cast<const Scene *>(scene());
    if (!page || !page->gridEnabled || !page->gridSize.isValid() || page->gridSize.isEmpty())
        return point;
    const double gw = page->gridSize.width();
    const double gh = page->gridSize.height();
    return QPointF(std::ceil(point.x() / gw) * gw, std::ceil(point.y() / gh) * gh);
}

// Takes off the margin that updateShape() added, so (-5, -5) to (105, 55) with margin 5 gives (0,
// 0) to (100, 50) again.
QRectF Element::innerRect() const
{
    const QRectF bounds = boundingRect();
    const QPointF margin(handleMargin, handleMargin);
    return QRectF(bounds.topLeft() + margin, bounds.bottomRight() - margin);
}

bool Element::isSane(double value)
{
    // NaN and infinity are refused first; the limit itself still passes.
    return std::isfinite(value) && std::abs(value) <= pageValueLimit;
}

bool Element::isSane(const QPointF &point)
{
    return isSane(point.x()) && isSane(point.y());
}

bool Element::isSane(const QRectF &rect)
{
    return isSane(rect.x()) && isSane(rect.y()) && isSane(rect.width()) && isSane(rect.height());
}

// Stores the state before the drag, which toolItemReleased() sends out as the old value. A resize
// keeps the exact shape as well as the rectangle.
void Element::toolItemGrabbed(ToolItem *t)
{
    switch (t->kind) {
    case ToolItem::MoveHandle:
        grabPos = scenePos();
        break;
    case ToolItem::RotateHandle:
        grabAngle = float(rotation());
        break;
    case ToolItem::ResizeHandle:
        grabRect = innerRect();
        grabState = shapeState();
        break;
    default:
        break;
    }
}

void Element::toolItemReleased(ToolItem *t)
{
    switch (t->kind) {
    case ToolItem::MoveHandle:
        emit positionChanged(grabPos, scenePos());
        break;
    case ToolItem::RotateHandle:
        emit angleChanged(grabAngle, float(rotation()));
        break;
    case ToolItem::ResizeHandle:
        emit sizeChanged(grabRect, innerRect());
        break;
    case ToolItem::PropertyHandle:
        // dialogLayout() builds the dialog here if it does not exist yet.
        emit propertyButtonClicked(dialogLayout());
        break;
    default:
        break;
    }
}

bool Element::hasPendingEdits() const
{
    for (const Property *property : properties)
        if (property->hasPendingEdits())
            return true;
    return false;
}

void Element::applyEdits()
{
    for (Property *property : qAsConst(properties))
        property->apply();
    for (Property *property : qAsConst(properties))
        property->markEditorTaken();
    update();
}

void Element::discardEdits()
{
    for (Property *property : qAsConst(properties))
        property->refreshEditor();
}

void Element::okButtonClicked()
{
    // Applying comes before closing, because closing hides the dialog, and eventFilter() would
    // find the edits still pending and queue the question.
    applyEdits();
    closePanel();
}

void Element::cancelButtonClicked()
{
    discardEdits();
    closePanel();
}

// A spontaneous hide comes from the window system, for example when the window is minimised, and
// does not count as leaving the dialog. The flag keeps several hides in a row from queueing more
// than one question.
bool Element::eventFilter(QObject *watched, QEvent *event)
{
    // The question waits until the event that hid the dialog (a click on
    // the page, a window closing) is over: a modal question inside it would
    // take that event's mouse release.
    if (watched == cl_oDialogWidget && event->type() == QEvent::Hide && !event->spontaneous() &&
        !cl_vSettleQueued && hasPendingEdits()) {
        cl_vSettleQueued = true;
        // A zero timer fires once control is back in the event loop. With this element as its
        // context, it is dropped if the element is destroyed first.
        QTimer::singleShot(0, this, &Element::settleEdits);
    }
    return QGraphicsObject::eventFilter(watched, event);
}

void Element::settleEdits()
{
    // Cleared before the early returns, so that a later hide can queue the question again.
    cl_vSettleQueued = false;
    // Back in sight meanwhile (the window came back): the edits are still there.
    if (!cl_oDialogWidget || cl_oDialogWidget->isVisible() || !hasPendingEdits())
        return;
    // The program closing (no window of it in sight any more) takes the
    // edits with it.
    const QWidgetList windows = QApplication::topLevelWidgets();
    if (std::none_of(windows.cbegin(), windows.cend(), [](const QWidget *w) { return w->isVisible(); }))
        return;
    QWidget *window = nullptr;
    // The question gets the window of the page's first view as its parent, or none when the
    // element is not on a viewed page.
    if (scene() && !scene()->views().isEmpty())
        window = scene()->views().first()->window();
    if (cl_oServices->dialogs().askApplyEdits(window))
        applyEdits();
    else
        discardEdits();
}

void Element::closePanel()
{
    // The dialog sits inside another widget when shown, and closing that one hides the dialog with
    // it.
    if (cl_oDialogWidget && cl_oDialogWidget->parentWidget())
        cl_oDialogWidget->parentWidget()->close();
}

QVariant Element::itemChange(GraphicsItemChange change, const QVariant &value)
{
    switch (change) {
    case ItemSelectedHasChanged: {
        const bool selected = value.toBool();
        // The handles are placed before they become visible, since the outline may have changed
        // while they were hidden.
        if (selected)
            placeHandles();
        const QList<ToolItem *> items = handles();
        for (ToolItem *handle : items)
            handle->setVisible(selected);
        // Closing hides the dialog, so through eventFilter() a lost selection can lead to the
        // question about pending edits.
        if (!selected)
            closePanel();
        return value;
    }
    // Turned (by its handle, an undo step or the page it was read from):
    // the handles keep outside the corners as they now stand.
    case ItemRotationHasChanged:
    case ItemTransformHasChanged:
    case ItemScaleHasChanged:
        placeHandles();
        break;
    // Joining or leaving a group hides the handles; they come back with the next selection.
    case ItemParentHasChanged: {
        const QList<ToolItem *> items = handles();
        for (ToolItem *handle : items)
            handle->hide();
        break;
    }
    case ItemPositionChange:
        // Qt uses the returned value as the new position, so a setPos() on a page with its grid on
        // is snapped, those of undo steps included.
        return snapToGrid(value.toPointF());
    default:
        break;
    }
    return QGraphicsObject::itemChange(change, value);
}

void Element::setOutline(const QPolygonF &points)
{
    // Must come before the outline changes: boundingRect() is worked out from it, and the scene
    // has to drop the old area first.
    prepareGeometryChange();
    outline = points;
    update();
}

// Builds one table row as text. Position (10.4, 20) and size 100 by 50 give "10, 20, 100, 50, "
// after the prefix and type, followed by the fragments of the properties. The closing brace is
// added here, so the opening one has to come from the caller's texts.
QString Element::tableRow(const QString &prefix, const QString &dataType) const
{
    const QSizeF extent = size();
    QString row = prefix + dataType + QStringLiteral(", ");
    for (const double value : {pos().x(), pos().y(), extent.width(), extent.height()})
        row += QString::number(qRound(value)) + QStringLiteral(", ");
    for (const Property *property : properties)
        row += property->cFragments().join(QStringLiteral(", "));
    return row + QLatin1Char('}');
}

// Position is not part of this; a copy is placed separately.
void Element::copyTransformFrom(const Element &other)
{
    setTransformOriginPoint(other.transformOriginPoint());
    setTransform(other.transform());
    setRotation(other.rotation());
    setScale(other.scale());
    setTransformations(other.transformations());
}

} // namespace lumera

QDataStream &operator<<(QDataStream &stream, const lumera::Element *element)
{
    element->write(stream);
    return stream;
}

// Fills an existing element and drops the result of read(); code that has to notice a damaged
// record calls read() itself, as AddCommand does.
QDataStream &operator>>(QDataStream &stream, lumera::Element *element)
{
    element->read(stream);
    return stream;
}
