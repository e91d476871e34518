/*
 * Lays out message items along one strip and keeps them packed as they are added, moved, taken
 * over, resized or removed. Drops and the signals of the items lead to the same few operations,
 * which let running slides land, work out new places from the items' x and width, and start one
 * group of slides. The item map may be shared with other rows, so the row id stored in an item
 * decides which row it counts for. An item changing rows is first let go by the old row and only
 * then takes the new row's id.
 */
#include "messages/satr.h"

#include "core/objeproperties.h"
#include "core/operandmanager.h"
#include "messages/arabosluk.h"
#include "messages/commitem.h"
#include "messages/dragbuton.h"
#include "messages/dragrunner.h"

#include <QDragEnterEvent>
#include <QMimeData>
#include <QPainter>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QUuid>

#include <algorithm>
#include <limits>

namespace lumera {

// cl_vOwnItems is declared last and is not yet constructed when cl_vItems is set; only its address
// is taken here. The handle gets the same row id, because that id is what a drag of the row
// carries.
_cl_satr::_cl_satr(_cl_operandManager *owner, QWidget *parent)
    : QWidget(parent), cl_vItems(&cl_vOwnItems), cl_oAraBosluk(new _cl_araBosluk(this)),
      cl_vRowId(QUuid::createUuid().toString()), cl_oDragButon(new _dragButon(this)), cl_oOwner(owner)
{
    setAcceptDrops(true);
    resize(width(), cl_cRowHeight);
    cl_oAraBosluk->setGeometry(0, 0, cl_vSpacing, cl_cRowHeight);
    cl_oAraBosluk->hide();
    cl_oDragButon->cl_vRowId = cl_vRowId;
    cl_oDragButon->show();
}

// The child items are still alive in this body, as QWidget deletes them afterwards, so their
// parent can be asked. The map must be alive too: a composer's map has to outlive its rows.
_cl_satr::~_cl_satr()
{
    // The items die with the row; the map they are in may be the composer's
    // and must not keep them.
    for (auto it = cl_vItems->begin(); it != cl_vItems->end();) {
        if (it.value()->parent() == this)
            it = cl_vItems->erase(it);
        else
            ++it;
    }
}

void _cl_satr::cl_fSetItems(QMap<QString, _commItem *> *items)
{
    // Only the pointer changes. Items already in the former map are not carried over, so the map
    // is set before items are placed.
    cl_vItems = items ? items : &cl_vOwnItems;
}

void _cl_satr::cl_fSetRowId(const QString &id)
{
    // Items placed earlier keep the old id and would no longer count as this row's, so a forced id
    // has to come before the items.
    cl_vRowId = id;
    cl_oDragButon->cl_vRowId = id;
}

bool _cl_satr::cl_fIsMine(const _commItem *item) const
{
    return item->cl_vRowId == cl_vRowId;
}

QList<_commItem *> _cl_satr::cl_fItems() const
{
    QList<_commItem *> items;
    for (_commItem *item : qAsConst(*cl_vItems))
        if (cl_fIsMine(item))
            items.append(item);
    // Left to right is the order of x, not of the map, which is sorted by id. Items at the same x
    // stay in map order.
    std::stable_sort(items.begin(), items.end(),
                     [](const _commItem *a, const _commItem *b) { return a->x() < b->x(); });
    return items;
}

int _cl_satr::cl_fInsertPosition(int x) const
{
    int position = 0;
    // With items of width 40 at 0 and 60 at 42, x = 50 gives 42 + 62 = 104, behind both, while x =
    // 42 gives 42: an item that starts exactly at x does not count, so the place is in front of
    // it.
    for (const _commItem *item : qAsConst(*cl_vItems))
        if (cl_fIsMine(item) && item->x() < x)
            position += item->width() + cl_vSpacing;
    return position;
}

int _cl_satr::cl_fEndPosition() const
{
    // After every item of the row, however long it is: items appended at a
    // fixed x would pile up at one place once the row reaches past it, and
    // the message would take them in no order.
    return cl_fInsertPosition(std::numeric_limits<int>::max());
}

void _cl_satr::cl_fFitWidth()
{
    int total = 0;
    // Adds up widths, not places, so the result is right even while slides are under way. Widths
    // 40 and 60 give 104, and the row becomes at least 134 wide.
    for (const _commItem *item : qAsConst(*cl_vItems))
        if (cl_fIsMine(item))
            total += cl_vSpacing + item->width();
    // The drag button keeps the last 30 pixels of the row: a row whose items
    // reach into them grows (and its area scrolls) instead of laying the
    // button over the last item.
    resize(qMax(cl_vAvailableWidth, total + 30), height());
}

void _cl_satr::cl_fSettle()
{
    cl_oAraBosluk->hide();
    cl_vDragOver = false;
    cl_fFitWidth();
}

QParallelAnimationGroup *_cl_satr::cl_fNewSlides()
{
    return new QParallelAnimationGroup(this);
}

void _cl_satr::cl_fSlide(QParallelAnimationGroup *group, QWidget *widget, const QRect &target)
{
    auto *slide = new QPropertyAnimation(widget, "geometry");
    slide->setDuration(cl_cSlideMs);
    slide->setEasingCurve(QEasingCurve::OutCubic);
    // The slide starts from where the widget stands at this call, so a widget must be put at its
    // starting place before its slide is made.
    slide->setStartValue(widget->geometry());
    slide->setEndValue(target);
    group->addAnimation(slide);
}

void _cl_satr::cl_fFinishSlides()
{
    // Setting the time to the end writes every end geometry at once and stops the group. The
    // groups are direct children of the row, so one made with another parent would not be found
    // here.
    for (QParallelAnimationGroup *group :
         findChildren<QParallelAnimationGroup *>(QString(), Qt::FindDirectChildrenOnly))
        if (group->state() == QAbstractAnimation::Running)
            group->setCurrentTime(group->totalDuration());
}

void _cl_satr::cl_fConnectItem(_commItem *item)
{
    // The signal carries two arguments, so a lambda fills in the default third one. Having this
    // row as its context lets cl_fDisconnectItem drop it along with the others.
    connect(item, &_commItem::cl_sLabelEkle, this,
            [this](QByteArray bilgiler, int posX) { cl_fLabelEkle(bilgiler, posX); });
    connect(item, &_commItem::cl_sMoveItem, this, &_cl_satr::cl_fMoveItem);
    connect(item, &_commItem::cl_sBoslukGoster, this, &_cl_satr::cl_fBoslukGoster);
    connect(item, &_commItem::cl_sResetAraBosluk, this, &_cl_satr::cl_fResetAraBosluk);
    connect(item, &_commItem::cl_sSetSelected, this, &_cl_satr::cl_fSetSelectCommItem);
    connect(item, &_commItem::cl_sUpdateAlignItemsBeforeThis, this, &_cl_satr::cl_fAlignItemsAfterThis);
}

void _cl_satr::cl_fDisconnectItem(_commItem *item)
{
    // Cuts every connection from the item to this row. Without it the old row would go on
    // answering an item that has moved to another row.
    disconnect(item, nullptr, this, nullptr);
}

void _cl_satr::cl_fLabelEkle(QByteArray bilgiler, int posX, bool withAnimation)
{
    // An unknown or broken payload gives kind 0, so a fixed text is placed instead of nothing.
    const int kind = _cl_messagePayload::cl_fKindOfWord(_cl_messagePayload::cl_fFirstString(bilgiler));
    cl_fLabelObjeEkle(messageobjectType(kind), posX, withAnimation);
}

_commItem *_cl_satr::cl_fLabelObjeEkle(messageobjectType objectType, int posX, bool withAnimation,
                                       QString ForceKeyID)
{
    cl_fFinishSlides();
    const QString id = ForceKeyID.isEmpty() ? QUuid::createUuid().toString() : ForceKeyID;
    auto *item = new _commItem(cl_oOwner, objectType, this);
    cl_fConnectItem(item);
    item->cl_vGap = cl_vSpacing;
    item->cl_vId = id;
    item->cl_vRowId = cl_vRowId;
    // The item first stands beyond the right edge, from where an animated one slides in.
    item->setGeometry(width() + 10, (height() - item->height()) / 2, item->width(), height());

    QParallelAnimationGroup *group = nullptr;
    if (withAnimation) {
        group = cl_fNewSlides();
        // Items from posX on make room: with a new item of width 30 at 42, the one at 42 goes to
        // 74. The new item already has this row's id but is not in the map yet; otherwise this
        // loop would move it too.
        for (_commItem *other : qAsConst(*cl_vItems))
            if (cl_fIsMine(other) && other->x() >= posX)
                cl_fSlide(group, other,
                          QRect(other->x() + item->width() + 2, other->y(), other->width(), height()));
        cl_fSlide(group, item, QRect(posX, item->y(), item->width(), height()));
    } else {
        // No other item makes room on this path, so posX has to be free, as cl_fEndPosition is for
        // the append methods.
        item->setGeometry(posX, item->y(), item->width(), height());
    }
    item->show();
    cl_vItems->insert(id, item);
    cl_fSettle();
    cl_oLastItem = item;
    if (cl_oOwner)
        emit cl_oOwner->cl_sCalculateBufferCapasity();
    if (group)
        group->start(QAbstractAnimation::DeleteWhenStopped);
    return item;
}

void _cl_satr::cl_fMoveItem(QByteArray bilgiler, int posX)
{
    cl_fFinishSlides();
    const QString id = _cl_messagePayload::cl_fFirstString(bilgiler);
    // An id that is not in the map, such as one from another composer, only clears the bar.
    _commItem *item = cl_vItems->value(id, nullptr);
    if (!item) {
        cl_fSettle();
        return;
    }
    // cl_fInsertItemItem works out the place again from posX, so the 2 pixels a drop took off do
    // no harm: 40 leads back to 42.
    if (!cl_fIsMine(item)) {
        cl_fInsertItemItem(id, posX);
        cl_fFitWidth();
        return;
    }
    const int oldX = item->x();
    const int w = item->width();
    QParallelAnimationGroup *group = cl_fNewSlides();
    // posX is the gap in front of the target place. Take items A, B and C at 0, 42 and 104 with
    // widths 40, 60 and 30. A dropped behind B gets posX 102: B goes to 42 - 42 = 0 and A to 102 -
    // 40 = 62.
    if (oldX < posX) {
        for (_commItem *other : qAsConst(*cl_vItems))
            if (other != item && cl_fIsMine(other) && other->x() > oldX && other->x() < posX)
                cl_fSlide(group, other, QRect(other->x() - (w + 2), other->y(), other->width(), height()));
        cl_fSlide(group, item, QRect(posX - w, item->y(), w, item->height()));
    } else if (posX < oldX) {
        for (_commItem *other : qAsConst(*cl_vItems))
            if (other != item && cl_fIsMine(other) && other->x() > posX && other->x() < oldX)
                cl_fSlide(group, other, QRect(other->x() + w + 2, other->y(), other->width(), height()));
        cl_fSlide(group, item, QRect(posX + 2, item->y(), w, item->height()));
    }
    cl_fSettle();
    group->start(QAbstractAnimation::DeleteWhenStopped);
}

void _cl_satr::cl_fInsertItemItem(QString commItemId, int posX)
{
    cl_fFinishSlides();
    // Read before the item gets this row's id, so its x in the old row cannot count.
    const int insertAt = cl_fInsertPosition(posX);
    _commItem *item = cl_vItems->value(commItemId, nullptr);
    if (!item) {
        cl_fFitWidth();
        return;
    }
    // The composer has the old row let the item go while it still names it.
    emit cl_sDisConnectItemFromOldSatr(commItemId);
    // A change of parent hides a widget, hence the show() further down.
    item->setParent(this);
    item->cl_vGap = cl_vSpacing;
    item->cl_vRowId = cl_vRowId;

    QParallelAnimationGroup *group = cl_fNewSlides();
    for (_commItem *other : qAsConst(*cl_vItems))
        if (other != item && cl_fIsMine(other) && other->x() >= insertAt)
            cl_fSlide(group, other,
                      QRect(other->x() + item->width() + 2, other->y(), other->width(), height()));
    item->setGeometry(insertAt, item->y(), item->width(), height());
    group->start(QAbstractAnimation::DeleteWhenStopped);
    item->show();
    cl_fConnectItem(item);
    cl_fSettle();
}

void _cl_satr::cl_fDetachItem(const QString &itemId)
{
    cl_fFinishSlides();
    _commItem *item = cl_vItems->value(itemId, nullptr);
    if (!item)
        return;
    // The item stays in the map and keeps its parent and row id; the row that takes it over
    // changes those. The gap is found through the item's row id, so this has to run before that id
    // changes.
    cl_fDisconnectItem(item);
    QParallelAnimationGroup *group = cl_fNewSlides();
    for (_commItem *other : qAsConst(*cl_vItems))
        if (other != item && other->cl_vRowId == item->cl_vRowId && other->x() > item->x())
            cl_fSlide(group, other,
                      QRect(other->x() - (item->width() + cl_vSpacing), other->y(), other->width(),
                            other->height()));
    group->start(QAbstractAnimation::DeleteWhenStopped);
    cl_fSettle();
}

void _cl_satr::cl_fRemoveItem(QString itemId)
{
    cl_fFinishSlides();
    // With a shared map the first row to hear of the removal takes the item out, and the rows
    // after it find nothing and only settle.
    _commItem *item = cl_vItems->value(itemId, nullptr);
    if (item) {
        // Every row hears a removal; the slides belong to the item's own row,
        // which lets them land before its next operation.
        auto *owner = qobject_cast<_cl_satr *>(item->parentWidget());
        if (owner && owner != this)
            owner->cl_fFinishSlides();
        QParallelAnimationGroup *group = new QParallelAnimationGroup(owner ? owner : this);
        for (_commItem *other : qAsConst(*cl_vItems))
            if (other != item && other->cl_vRowId == item->cl_vRowId && other->x() > item->x())
                cl_fSlide(group, other,
                          QRect(other->x() - (2 + item->width()), other->y(), other->width(), height()));
        item->hide();
        cl_vItems->remove(itemId);
        _cl_dragRunner::cl_fDeleteLater(item);
        group->start(QAbstractAnimation::DeleteWhenStopped);
    }
    cl_fSettle();
}

void _cl_satr::cl_fBoslukGoster(int posX)
{
    cl_oAraBosluk->setGeometry(posX, 0, cl_vSpacing, height());
    cl_oAraBosluk->raise();
    cl_oAraBosluk->show();
}

void _cl_satr::cl_fResetAraBosluk()
{
    cl_oAraBosluk->hide();
    cl_vDragOver = false;
}

void _cl_satr::cl_fSetSelectCommItem(QString itemId)
{
    // Walks the whole map, not just this row's items, so one item at most is selected among all
    // rows sharing it. An unknown id deselects everything and announces nothing. The signal goes
    // out during the walk, so a slot called directly must not remove items from the map.
    for (auto it = cl_vItems->cbegin(); it != cl_vItems->cend(); ++it) {
        if (it.key() == itemId) {
            it.value()->cl_fSetSelected(true);
            emit cl_sUpdateProperties(itemId);
        } else {
            it.value()->cl_fSetSelected(false);
        }
    }
}

void _cl_satr::cl_fAlignItemsAfterThis(QString itemID, int diff)
{
    if (cl_vLoading)
        return;
    cl_fFinishSlides();
    const _commItem *item = cl_vItems->value(itemID, nullptr);
    if (!item)
        return;
    // A positive diff pulls the items behind this one to the left and a negative one pushes them
    // right: 15 takes an item from 104 to 89, -15 takes it to 119. They move at once, without a
    // slide.
    for (_commItem *other : qAsConst(*cl_vItems))
        if (other != item && other->cl_vRowId == item->cl_vRowId && other->x() > item->x())
            other->move(other->x() - diff, other->y());
    cl_fFitWidth();
}

_commItem *_cl_satr::cl_fAppendStaticText(const QString &text)
{
    // An empty text adds nothing and gives null, which the caller has to expect.
    if (text.isEmpty())
        return nullptr;
    cl_fLabelEkle(_cl_messagePayload::cl_fNewObject(QStringLiteral("statikText")), cl_fEndPosition(), false);
    // cl_fLabelEkle returns nothing, so the new item is picked up from cl_oLastItem, which
    // cl_fLabelObjeEkle has just set.
    _commItem *item = cl_oLastItem;
    item->cl_fSetDisplayText(text);
    item->cl_oProperties->cl_fSetValue(QStringLiteral("Text_static"), text);
    item->cl_fPropertiesChangedFromBar();
    return item;
}

_commItem *_cl_satr::cl_fAppendOperandItem(const QString &operandName)
{
    if (operandName.isEmpty())
        return nullptr;
    cl_fLabelEkle(_cl_messagePayload::cl_fNewObject(QStringLiteral("numericvar")), cl_fEndPosition(), false);
    _commItem *item = cl_oLastItem;
    item->cl_oProperties->cl_fSetValue(QStringLiteral("operandadres"), operandName);
    item->cl_oProperties->cl_fSetComboByIndex(QStringLiteral("numberFormat"), 1);
    // The values are set first and the item is told afterwards, so that it finds both in place.
    item->cl_fPropertiesChangedFromBar();
    return item;
}

_commItem *_cl_satr::cl_fAppendControlCharItem(int code)
{
    cl_fLabelEkle(_cl_messagePayload::cl_fNewObject(QStringLiteral("kontrolkar")), cl_fEndPosition(), false);
    _commItem *item = cl_oLastItem;
    item->cl_oProperties->cl_fSetComboByIndex(QStringLiteral("controlCharacter"), code);
    item->cl_fPropertiesChangedFromBar();
    return item;
}

void _cl_satr::dragEnterEvent(QDragEnterEvent *event)
{
    // Every drag is let in whatever its format; the move and drop handlers tell the formats apart.
    cl_vDragOver = true;
    event->accept();
}

void _cl_satr::dragMoveEvent(QDragMoveEvent *event)
{
    // Once the bar has been reset, moves do nothing until the next enter, so a late one cannot
    // bring it back.
    if (!cl_vDragOver)
        return;
    cl_fFinishSlides(); // places are read from where items stand for good
    const QMimeData *data = event->mimeData();
    if (data->hasFormat(_cl_messagePayload::cl_cNewObject) ||
        data->hasFormat(_cl_messagePayload::cl_cCommObject)) {
        int x = cl_fInsertPosition(event->pos().x());
        // The bar fills the gap in front of the place: for 42 it stands at 40, between an item
        // ending at 40 and the next. At the row's start there is no gap to step back into.
        if (x != 0)
            x -= 2;
        cl_oAraBosluk->setGeometry(x, 0, cl_vSpacing, height());
        cl_oAraBosluk->raise();
        cl_oAraBosluk->show();
    }
    event->accept();
}

void _cl_satr::dragLeaveEvent(QDragLeaveEvent *event)
{
    cl_oAraBosluk->hide();
    cl_vDragOver = false;
    event->accept();
}

void _cl_satr::dropEvent(QDropEvent *event)
{
    cl_fFinishSlides();
    const QMimeData *data = event->mimeData();
    const int x = event->pos().x();
    if (data->hasFormat(_cl_messagePayload::cl_cNewObject)) {
        // A new item takes the place itself, while cl_fMoveItem below expects the start of the gap
        // in front of it.
        cl_fLabelEkle(data->data(_cl_messagePayload::cl_cNewObject), cl_fInsertPosition(x), true);
    } else if (data->hasFormat(_cl_messagePayload::cl_cCommObject)) {
        int e = cl_fInsertPosition(x);
        if (e != 0)
            e -= 2;
        cl_fMoveItem(data->data(_cl_messagePayload::cl_cCommObject), e);
    }
    event->accept();
}

void _cl_satr::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), QColor(220, 200, 240, 125));
}

void _cl_satr::resizeEvent(QResizeEvent *)
{
    // The button fills 25 of the 30 pixels cl_fFitWidth keeps free and leaves 5 at the right; the
    // two numbers have to change together.
    cl_oDragButon->setGeometry(width() - 30, (height() - 25) / 2, 25, 25);
}

} // namespace lumera
