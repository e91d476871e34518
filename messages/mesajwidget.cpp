#include "messages/mesajwidget.h"

#include "core/logcategories.h"
#include "core/objeproperties.h"
#include "core/operandmanager.h"
#include "core/storedtext.h"
#include "hmi/propertygrid/lmdproperty.h"
#include "messages/commitem.h"
#include "messages/commitemrecord.h"
#include "messages/dragrunner.h"
#include "messages/eklebutonu.h"
#include "messages/recyclebin.h"
#include "messages/satr.h"

#include <QDataStream>
#include <QDebug>
#include <QFrame>
#include <QMetaMethod>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QResizeEvent>
#include <QScrollArea>

#include <algorithm>

namespace lumera {

namespace {

// Joins the rows of the message body: the line break the code generator
// declares beside the body under this name.
const QString kLineBreakLine =
    QStringLiteral("mesajindex =kybtextEkle(mesaj,APP_GET_VRADDR(d1e14cf261b),mesajindex);");

const QString kRedPrefix =
    QStringLiteral("<html><head/><body><p><span style=\" font-weight:700; color:#ff0000;\">");
const QString kWhitePrefix =
    QStringLiteral("<html><head/><body><p><span style=\" font-weight:700; color:#ffffff;\">");

const QString kContentStyle = QStringLiteral(
    "background-color: qlineargradient(spread:pad, x1:0, y1:0.006, x2:0, y2:1, stop:0 rgba(0, 109, 0, 255), "
    "stop:0.522727 rgba(0, 174, 0, 255), stop:1 rgba(0, 213, 0, 255));border-radius:15px;");

} // namespace

_cl_mesajWidget::_cl_mesajWidget(_cl_operandManager *owner, QWidget *parent)
    : QWidget(parent), cl_vRows(&cl_vRowMap), cl_vItems(&cl_vItemMap), cl_oOwner(owner)
{
    cl_oContentFrame = new QFrame(this);
    cl_oContentFrame->show();
    cl_oContentFrame->installEventFilter(this);
    cl_oAddButton = new _eklebutonu(cl_oContentFrame);
    connect(cl_oAddButton, &_eklebutonu::cl_sSatrEkle, this, [this] { cl_fAddSatr(); });
    if (cl_oOwner) {
        connect(cl_oOwner, &_cl_operandManager::cl_sCalculateBufferCapasity, this,
                &_cl_mesajWidget::cl_fMakeBufferCalculation);
        // Items name their operands as text: a renamed operand stays theirs,
        // and each item that shows one is a use of it.
        connect(cl_oOwner, &_cl_operandManager::cl_sOperandAdDegisecek, this,
                [this](const QString &oldName, const QString &newName) {
                    for (_commItem *item : qAsConst(*cl_vItems))
                        if (item && item->cl_oProperties)
                            item->cl_oProperties->cl_fRenameOperand(oldName, newName);
                });
        connect(cl_oOwner, &_cl_operandManager::cl_sTallyOperandUses, this, [this](_cl_operandUses *uses) {
            for (const _commItem *item : qAsConst(*cl_vItems))
                if (item && item->cl_oProperties)
                    item->cl_oProperties->cl_fTallyOperands(*uses);
        });
        // An item prints its operand as its kind reads it.
        connect(cl_oOwner, &_cl_operandManager::cl_sPlacesRefusingType, this,
                [this](_cl_operandDataDeger *operand, const QString &typeName, QStringList *places) {
                    const QList<_commItem *> items = cl_fItemsInOrder();
                    const QString message = cl_fMessageName ? cl_fMessageName() : QString();
                    for (int index = 0; index < items.size(); ++index) {
                        const _cl_ObjeProperties *bag = items.at(index)->cl_oProperties;
                        if (!bag)
                            continue;
                        const QString kind = bag->cl_fGetValue(QStringLiteral("Obje_tipad"));
                        bag->cl_fPlacesRefusingType(
                            message.isEmpty()
                                ? tr("%1. mesaj nesnesi (%2)").arg(index + 1).arg(kind)
                                : tr("\"%1\" mesajı, %2. nesne (%3)").arg(message).arg(index + 1).arg(kind),
                            operand->cl_vName, typeName, places);
                    }
                });
        // A deleted operand leaves the items that show it empty, as it leaves
        // the rungs; they show it again once it is declared again (a module
        // of the same model added back).
        connect(cl_oOwner, &_cl_operandManager::cl_sTumLayerObjelerindenOperandSil, this,
                [this](_cl_operandDataDeger *operand) {
                    for (_commItem *item : qAsConst(*cl_vItems))
                        if (item && item->cl_oProperties)
                            item->cl_oProperties->cl_fEmptyOperand(operand);
                });
        connect(cl_oOwner, &_cl_operandManager::cl_sOperandsDeclared, this, [this] {
            for (_commItem *item : qAsConst(*cl_vItems))
                if (item && item->cl_oProperties)
                    item->cl_oProperties->cl_fTakeLostOperands(cl_oOwner);
        });
    }
}

_cl_mesajWidget::~_cl_mesajWidget()
{
    // Items announce their end to every composer of the project; this one is
    // going and must not count. Its rows outlive the maps they share.
    if (cl_oOwner)
        disconnect(cl_oOwner, nullptr, this, nullptr);
    cl_oContentFrame->removeEventFilter(this);
    const QList<_cl_satr *> rows = findChildren<_cl_satr *>();
    for (_cl_satr *row : rows)
        row->cl_fSetItems(nullptr);
    cl_vItemMap.clear();
}

QList<_cl_satr *> _cl_mesajWidget::cl_fRowsInOrder() const
{
    QList<_cl_satr *> rows = cl_vRows->values();
    std::stable_sort(rows.begin(), rows.end(),
                     [](const _cl_satr *a, const _cl_satr *b) { return a->cl_vY < b->cl_vY; });
    return rows;
}

QList<_commItem *> _cl_mesajWidget::cl_fItemsOf(const _cl_satr *row) const
{
    QList<_commItem *> items;
    for (_commItem *item : qAsConst(*cl_vItems))
        if (item->cl_vRowId == row->cl_vRowId)
            items.append(item);
    std::stable_sort(items.begin(), items.end(),
                     [](const _commItem *a, const _commItem *b) { return a->x() < b->x(); });
    return items;
}

QList<_commItem *> _cl_mesajWidget::cl_fItemsInOrder()
{
    QList<_commItem *> items;
    for (const _cl_satr *row : cl_fRowsInOrder())
        for (_commItem *item : cl_fItemsOf(row)) {
            item->cl_fBuildCode(cl_vChannel);
            items.append(item);
        }
    return items;
}

void _cl_mesajWidget::cl_fFinishSlides()
{
    for (QParallelAnimationGroup *group :
         findChildren<QParallelAnimationGroup *>(QString(), Qt::FindDirectChildrenOnly))
        if (group->state() == QAbstractAnimation::Running)
            group->setCurrentTime(group->totalDuration());
    for (_cl_satr *row : qAsConst(*cl_vRows))
        row->cl_fFinishSlides();
}

bool _cl_mesajWidget::cl_fSelectItem(int index)
{
    const _commItem *item = cl_fItemsInOrder().value(index, nullptr);
    _cl_satr *row = item ? cl_vRows->value(item->cl_vRowId, nullptr) : nullptr;
    if (!row)
        return false;
    row->cl_fSetSelectCommItem(item->cl_vId);
    return true;
}

QStringList _cl_mesajWidget::cl_fItemErrors()
{
    cl_fFinishSlides();
    QStringList errors;
    for (const _commItem *item : cl_fItemsInOrder())
        errors << item->cl_fCheck();
    return errors;
}

QString _cl_mesajWidget::cl_fExtraCode()
{
    cl_fFinishSlides();
    QString code;
    for (const _commItem *item : cl_fItemsInOrder())
        code += item->cl_vExtraCode;
    return code;
}

QString _cl_mesajWidget::cl_fCheckCode()
{
    cl_fFinishSlides();
    QString code;
    for (const _commItem *item : cl_fItemsInOrder())
        code += item->cl_vCheckCode;
    return code;
}

QString _cl_mesajWidget::cl_fBodyCode()
{
    cl_fFinishSlides();
    QString code;
    bool first = true;
    for (const _cl_satr *row : cl_fRowsInOrder()) {
        if (!first)
            code += kLineBreakLine + QLatin1Char('\n');
        first = false;
        for (_commItem *item : cl_fItemsOf(row))
            code += item->cl_fBodyCode(cl_vChannel) + QLatin1Char('\n');
    }
    return code;
}

int _cl_mesajWidget::cl_fUsedCapacity()
{
    // In the bytes the controller's buffer holds: each row's line break and
    // each item's bytes as written for the composer's channel.
    int used = cl_vRows->size();
    for (const _commItem *item : cl_fItemsInOrder())
        used += item->cl_vCharCount;
    return used;
}

void _cl_mesajWidget::cl_fSetRouteBounds(std::function<QList<Bound>()> bounds)
{
    cl_vRouteBounds = std::move(bounds);
    cl_fMakeBufferCalculation();
}

QList<_cl_mesajWidget::Bound> _cl_mesajWidget::cl_fBounds()
{
    QList<Bound> bounds{{tr("Mesaj metni"), cl_fUsedCapacity(), cl_cTextBytes}};
    if (cl_vRouteBounds)
        bounds += cl_vRouteBounds();
    return bounds;
}

void _cl_mesajWidget::cl_fMakeBufferCalculation()
{
    // The count is only shown; a composer no panel shows (a page read with
    // a project and not looked at) is counted when its panel takes it in.
    static const QMetaMethod shown = QMetaMethod::fromSignal(&_cl_mesajWidget::cl_sPrintCalculatedCapasity);
    if (!isSignalConnected(shown))
        return;
    // The count against the room every bound of the build leaves the text:
    // each figure grows with the text byte for byte, so the text may take
    // its bound less what the figure holds beside it. The least of these
    // rooms is shown; the count is red exactly when a figure passes its
    // bound, which is when the build refuses the message. (An e-mail's
    // envelope goes into the header: the controller's buffer holds it.)
    const int used = cl_fUsedCapacity();
    int room = cl_cTextBytes;
    bool over = false;
    QStringList lines;
    for (const Bound &bound : cl_fBounds()) {
        room = qMin(room, bound.cl_vLimit - (bound.cl_vFigure - used));
        over = over || bound.cl_vFigure > bound.cl_vLimit;
        lines << tr("%1: %2 / %3 bayt").arg(bound.cl_vWhat).arg(bound.cl_vFigure).arg(bound.cl_vLimit);
    }
    const QString text = (over ? kRedPrefix : kWhitePrefix) + tr("Mesaj kapasitesi: ") +
                         QString::number(used) + QStringLiteral(" / ") + QString::number(qMax(0, room)) +
                         QStringLiteral("</span></p></body></html>");
    emit cl_sPrintCalculatedCapasity(text);
    emit cl_sCapacityExplained(lines.join(QLatin1Char('\n')));
}

void _cl_mesajWidget::cl_fSetExtraLength(int length)
{
    cl_vExtraLength = length;
    cl_fMakeBufferCalculation();
}

void _cl_mesajWidget::cl_fSetRecycleBin(_cl_recyclebin *bin)
{
    cl_oRecycleBin = bin;
    if (!bin)
        return;
    for (_cl_satr *row : qAsConst(*cl_vRows))
        connect(bin, &_cl_recyclebin::cl_sRemoveItem, row, &_cl_satr::cl_fRemoveItem);
    connect(bin, &_cl_recyclebin::cl_sRemoveSatr, this, &_cl_mesajWidget::cl_fRemoveSatr, Qt::UniqueConnection);
}

_cl_satr *_cl_mesajWidget::cl_fAddSatr(QString forceID)
{
    const int n = cl_vRows->size();
    const int w = cl_oContentFrame->width();
    const int y = cl_cRowPitch * n + 10;

    auto *area = new QScrollArea(cl_oContentFrame);
    area->setWidgetResizable(false);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    area->setMaximumHeight(cl_vRowHeight + cl_vScrollAllowance);
    area->setGeometry(10, y, w - 20, cl_vRowHeight + cl_vScrollAllowance);
    area->show();

    auto *row = new _cl_satr(cl_oOwner, area);
    row->setGeometry(10, y, w - 30, cl_vRowHeight);
    row->cl_fSetItems(cl_vItems);
    row->cl_vY = y;
    row->cl_vAvailableWidth = w - 20;
    row->cl_oRowArea = area;
    row->show();
    cl_oLastRow = row;
    area->setWidget(row);

    connect(row, &_cl_satr::cl_sDisConnectItemFromOldSatr, this,
            &_cl_mesajWidget::cl_fDisConnectItemFromOldSatr);
    connect(row, &_cl_satr::cl_sUpdateProperties, this, &_cl_mesajWidget::cl_fUpdateProperties);
    if (cl_oRecycleBin) {
        connect(cl_oRecycleBin, &_cl_recyclebin::cl_sRemoveItem, row, &_cl_satr::cl_fRemoveItem);
        connect(cl_oRecycleBin, &_cl_recyclebin::cl_sRemoveSatr, this, &_cl_mesajWidget::cl_fRemoveSatr,
                Qt::UniqueConnection);
    }
    if (!forceID.isEmpty())
        row->cl_fSetRowId(forceID);
    cl_vRows->insert(row->cl_vRowId, row);

    cl_oContentFrame->setMinimumHeight(cl_cRowPitch * (n + 1) + 90);
    cl_oAddButton->setGeometry(w - 80, cl_cRowPitch * (n + 1) + 20, 48, 48);
    cl_oAddButton->show();
    return row;
}

void _cl_mesajWidget::cl_fRemoveSatr(QString satrId)
{
    cl_fFinishSlides();
    for (auto it = cl_vItems->begin(); it != cl_vItems->end();) {
        if (it.value()->cl_vRowId == satrId) {
            _cl_dragRunner::cl_fDeleteLater(it.value());
            it = cl_vItems->erase(it);
        } else {
            ++it;
        }
    }
    _cl_satr *row = cl_vRows->value(satrId, nullptr);
    if (!row)
        return;
    const int n = cl_vRows->size();
    const int w = cl_oContentFrame->width();
    auto *group = new QParallelAnimationGroup(this);
    for (_cl_satr *other : qAsConst(*cl_vRows)) {
        if (other == row || other->cl_vY <= row->cl_vY)
            continue;
        other->cl_vY -= cl_cRowPitch;
        auto *slide = new QPropertyAnimation(other->cl_oRowArea, "geometry");
        slide->setDuration(_cl_satr::cl_cSlideMs);
        slide->setEasingCurve(QEasingCurve::OutCubic);
        slide->setStartValue(other->cl_oRowArea->geometry());
        slide->setEndValue(QRect(10, other->cl_vY, w - 20, cl_vRowHeight + cl_vScrollAllowance));
        group->addAnimation(slide);
    }
    group->start(QAbstractAnimation::DeleteWhenStopped);
    cl_oAddButton->setGeometry(w - 80, cl_cRowPitch * (n - 1) + 20, 48, 48);
    cl_vRows->remove(satrId);
    if (cl_oLastRow == row)
        cl_oLastRow = nullptr;
    _cl_dragRunner::cl_fDeleteLater(row->cl_oRowArea);
    _cl_dragRunner::cl_fDeleteLater(row);
    cl_fMakeBufferCalculation();
}

void _cl_mesajWidget::cl_fDisConnectItemFromOldSatr(QString itemId)
{
    const _commItem *item = cl_vItems->value(itemId, nullptr);
    if (!item)
        return;
    for (_cl_satr *row : qAsConst(*cl_vRows))
        if (row->cl_vRowId == item->cl_vRowId)
            row->cl_fDetachItem(itemId);
}

void _cl_mesajWidget::cl_fUpdateProperties(QString itemId)
{
    _commItem *item = cl_vItems->value(itemId, nullptr);
    if (item && cl_oPropertyGrid)
        cl_oPropertyGrid->cl_fSetObject(item->cl_oProperties);
}

void _cl_mesajWidget::cl_fSave(QDataStream &stream)
{
    cl_fFinishSlides();
    const QList<_cl_satr *> rows = cl_fRowsInOrder();
    stream << qint32(rows.size()) << qint32(cl_vItems->size());
    for (const _cl_satr *row : rows)
        stream << row->cl_vRowId;
    for (const _commItem *item : qAsConst(*cl_vItems))
        item->cl_fSave(stream);
}

bool _cl_mesajWidget::cl_fLoad(QDataStream &stream)
{
    const auto damaged = [&stream] {
        if (stream.status() == QDataStream::Ok)
            stream.setStatus(QDataStream::ReadCorruptData);
        return false;
    };
    qint32 rowCount = 0;
    qint32 itemCount = 0;
    stream >> rowCount >> itemCount;
    if (stream.status() != QDataStream::Ok)
        return false;
    if (rowCount < 0 || itemCount < 0)
        return damaged();
    for (qint32 i = 0; i < rowCount; ++i) {
        QString id;
        stream >> storedText(id);
        if (stream.status() != QDataStream::Ok)
            return false;
        // Two rows of one id cannot both be found again; no writer makes them.
        if (cl_vRows->contains(id))
            return damaged();
        cl_fAddSatr(id);
    }
    for (qint32 i = 0; i < itemCount; ++i) {
        _cl_commItemRecord record;
        if (!record.cl_fReadHead(stream))
            return false;
        _cl_satr *row = cl_vRows->value(record.cl_vRowId, nullptr);
        if (!row) {
            // The record still has to be read whole, or nothing after it
            // could be found; it is read into a bag of its kind and dropped.
            qCDebug(cl_vMessagesLog).noquote() << QStringLiteral("Obje satırı bulunamadı!!?");
            _cl_ObjeProperties bag;
            _commItem::cl_fBuildProperties(bag, record.cl_vKind);
            if (!_cl_commItemRecord::cl_fReadBag(stream, bag))
                return false;
            continue;
        }
        row->cl_vLoading = true;
        // The item keeps the id it was saved with, so that a message read and
        // written again is the same; an id that is missing or taken already
        // (no writer makes one) gets a fresh one.
        const QString id = record.cl_vItemId.isEmpty() || cl_vItems->contains(record.cl_vItemId)
                               ? QString()
                               : record.cl_vItemId;
        _commItem *item = row->cl_fLabelObjeEkle(messageobjectType(record.cl_vKind), record.cl_vX, false, id);
        const bool read = _cl_commItemRecord::cl_fReadBag(stream, *item->cl_oProperties);
        item->cl_fPropertiesChangedFromBar();
        item->setGeometry(record.cl_vX, item->y(), item->width(), item->height());
        row->cl_vLoading = false;
        if (!read)
            return false;
    }
    return true;
}

void _cl_mesajWidget::cl_fRelayout()
{
    const int w = cl_oContentFrame->width();
    for (_cl_satr *row : qAsConst(*cl_vRows)) {
        QScrollArea *area = row->cl_oRowArea;
        area->setGeometry(area->x(), area->y(), w - 20, area->height());
        row->cl_vAvailableWidth = w - 30;
        row->cl_fFitWidth();
    }
    cl_oAddButton->setGeometry(w - 80, cl_cRowPitch * cl_vRows->size() + 20, 48, 48);
}

void _cl_mesajWidget::resizeEvent(QResizeEvent *)
{
    // The area that scrolls the rows is made when the composer is first laid
    // out; a composer only read and never shown does without it.
    if (!cl_oOuterArea) {
        cl_oOuterArea = new QScrollArea(this);
        cl_oOuterArea->setWidgetResizable(true);
        cl_oOuterArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        cl_oOuterArea->show();
    }
    cl_oOuterArea->setGeometry(rect());
    if (!cl_vStyled) {
        cl_oOuterArea->setWidget(cl_oContentFrame);
        cl_oContentFrame->setStyleSheet(kContentStyle);
        cl_vStyled = true;
    }
    cl_fRelayout();
}

bool _cl_mesajWidget::eventFilter(QObject *watched, QEvent *event)
{
    // The content frame takes the outer area's width after the composer's
    // own resize has passed; the rows follow it then.
    if (watched == cl_oContentFrame && event->type() == QEvent::Resize)
        cl_fRelayout();
    return QWidget::eventFilter(watched, event);
}

} // namespace lumera
