// The message item as a widget: its look, its size, its selection blink and
// the drags that start on it or pass over it.
#include "messages/commitem.h"

#include "core/globalenv.h"
#include "core/objeproperties.h"
#include "core/operandmanager.h"
#include "messages/commitemrecord.h"
#include "messages/dragrunner.h"
#include "messages/messagesresources.h"
#include "messages/satr.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QFontMetrics>
#include <QMimeData>
#include <QPainter>
#include <QtMath>
#include <QTimer>

namespace lumera {

namespace {

// Indexed by the item's kind, so the order must follow the kind numbers.
const char *const kIcons[6] = {
    ":/protocoleditor/protocol_editor/icon_statiktext.png",
    ":/protocoleditor/protocol_editor/icon_onofftext.png",
    ":/protocoleditor/protocol_editor/MultipleText.png",
    ":/protocoleditor/protocol_editor/numerikvar.png",
    ":/protocoleditor/protocol_editor/KontrolKarakter.png",
    ":/protocoleditor/protocol_editor/KumeText.png",
};

const QString kPickingCursor = QStringLiteral(":/protocoleditor/protocol_editor/picking_36.png");

// Measuring and painting both take the font from here; if they differed, the frame would no longer
// fit the text.
QFont itemFont()
{
    return QFont(QStringLiteral("times"), 12);
}

} // namespace

_commItem::_commItem(_cl_operandManager *manager, int kind, QWidget *row)
    : QWidget(row), cl_vKind(kind), cl_oProperties(new _cl_ObjeProperties), cl_oOperandManager(manager)
{
    cl_fInitMessageResources();
    cl_oProperties->setParent(this);
    connect(cl_oProperties, &_cl_ObjeProperties::cl_sDegerDegisti, this,
            &_commItem::cl_fPropertiesChangedFromBar);
    // Out-of-range kinds borrow the nearest icon, 9 that of 5 and -1 that of 0, while cl_vKind
    // keeps the number given.
    cl_vIconPath = QString::fromLatin1(kIcons[qBound(0, kind, 5)]);
    cl_vControlCharNames = _cl_globalEnv::cl_fControlCharNames();
    cl_fBuildProperties(*cl_oProperties, kind);
    setAttribute(Qt::WA_Hover);
    setMouseTracking(true);
    cl_oBlinkTimer = new QTimer(this);
    connect(cl_oBlinkTimer, &QTimer::timeout, this, &_commItem::cl_fScrollDelay);
    cl_oBlinkTimer->start(350);
    setAcceptDrops(true);
    // Takes the same path as a property edit, so the item has its text and size from the start;
    // the bag must be filled before this.
    cl_fPropertiesChangedFromBar();
}

_commItem::~_commItem()
{
    // The override cursor belongs to the whole application. An item destroyed under the pointer
    // has to take its own off the stack, or the hand would stay.
    if (cl_vCursorSet)
        QApplication::restoreOverrideCursor();
    // The manager is held by a plain pointer, so unless it is null it must outlive the item.
    if (cl_oOperandManager)
        emit cl_oOperandManager->cl_sCalculateBufferCapasity();
}

void _commItem::cl_fSave(QDataStream &stream) const
{
    _cl_commItemRecord record;
    record.cl_vRowId = cl_vRowId;
    record.cl_vItemId = cl_vId;
    record.cl_vKind = cl_vKind;
    record.cl_vX = x();
    // The head goes before the property bag, and a reader has to take them in that order.
    record.cl_fWriteHead(stream);
    cl_oProperties->cl_fSave(stream);
}

void _commItem::cl_fSetSelected(bool selected)
{
    if (cl_vSelected == selected)
        return;
    cl_vSelected = selected;
    update();
}

void _commItem::cl_fScrollDelay()
{
    // The timer runs for unselected items too, but paintEvent uses the flag only when the item is
    // selected. Red and black last 350 ms each.
    cl_vBlink = !cl_vBlink;
    update();
}

void _commItem::cl_fPropertiesChangedFromBar()
{
    cl_fSetDisplayText(cl_fSampleText());
}

void _commItem::cl_fFixSize()
{
    // 25 by 19 is the icon's area in paintEvent. With margins of 2, a text 100 wide gives 100 + 6
    // + 4 + 25 = 135, and the height is 8 + 19 = 27.
    setFixedSize(cl_vTextWidth + 3 * cl_vMarginA + 2 * cl_vMarginB + 25,
                 2 * (cl_vMarginC + cl_vMarginD) + 19);
}

void _commItem::cl_fSetDisplayText(const QString &text)
{
    cl_vDisplayText = text;
    // The whole width the sample takes in the font it is drawn in, on this
    // screen's resolution, so that no letter of it is cut at the frame.
    cl_vTextWidth = qCeil(QFontMetricsF(itemFont(), this).horizontalAdvance(text));
    const int before = width();
    cl_fFixSize();
    // The difference is old width minus new, so growth is negative: from 135 to 155 sends -20.
    emit cl_sUpdateAlignItemsBeforeThis(cl_vId, before - width());
    if (cl_oOperandManager)
        emit cl_oOperandManager->cl_sCalculateBufferCapasity();
}

bool _commItem::event(QEvent *event)
{
    // The flag pairs each override with one restore, so a repeated Enter cannot stack a second
    // cursor.
    if (event->type() == QEvent::Enter && !cl_vCursorSet) {
        QApplication::setOverrideCursor(Qt::PointingHandCursor);
        cl_vCursorSet = true;
    } else if (event->type() == QEvent::Leave && cl_vCursorSet) {
        QApplication::restoreOverrideCursor();
        cl_vCursorSet = false;
    }
    return QWidget::event(event);
}

void _commItem::mousePressEvent(QMouseEvent *)
{
    emit cl_sSetSelected(cl_vId);
    auto *data = new QMimeData;
    // dropEvent compares the payload's first string with its own id to notice an item dropped on
    // itself.
    data->setData(_cl_messagePayload::cl_cCommObject, _cl_messagePayload::cl_fCommObject(cl_vId, cl_vRowId));
    cl_oDrag = new QDrag(this);
    cl_oDrag->setMimeData(data);
    cl_oDrag->setDragCursor(QPixmap(kPickingCursor), Qt::MoveAction);
    cl_oDrag->setHotSpot(QPoint(5, -170));
    _cl_dragRunner::cl_fRun(cl_oDrag, Qt::MoveAction);
}

void _commItem::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(QPoint(cl_vMarginA + cl_vMarginB, cl_vMarginC + cl_vMarginD), QPixmap(cl_vIconPath),
                       QRect(0, 0, 25, 19));
    const QFont font = itemFont();
    const int fontHeight = QFontMetrics(font, this).height();
    painter.setFont(font);
    painter.setPen(Qt::black);
    // The text starts at 2 + 4 + 25 = 31, one margin to the right of the icon.
    painter.drawText(
        QRect(cl_vMarginB + 2 * cl_vMarginA + 25, (height() - fontHeight) / 2, cl_vTextWidth, fontHeight),
        Qt::AlignLeft | Qt::AlignVCenter, cl_vDisplayText);
    QColor frame = Qt::lightGray;
    if (cl_vSelected)
        frame = cl_vBlink ? QColor(Qt::black) : QColor(Qt::red);
    painter.setPen(QPen(frame, 1, Qt::SolidLine));
    painter.setBrush(Qt::NoBrush);
    // A one-pixel outline reaches one pixel beyond the given width and height, so without the -1
    // the right and bottom edges would be cut off.
    painter.drawRect(0, 0, width() - 1, height() - 1);
}

void _commItem::dragEnterEvent(QDragEnterEvent *event)
{
    // Any drag may enter; its format is checked in dragMoveEvent and dropEvent.
    event->accept();
}

void _commItem::cl_fSettleRow()
{
    // A slide of the last operation may still be running; where this item
    // stands for good is what a drop over it must go by.
    if (auto *row = qobject_cast<_cl_satr *>(parentWidget()))
        row->cl_fFinishSlides();
}

void _commItem::dragMoveEvent(QDragMoveEvent *event)
{
    cl_fSettleRow();
    const QMimeData *data = event->mimeData();
    if (data->hasFormat(_cl_messagePayload::cl_cCommObject) ||
        data->hasFormat(_cl_messagePayload::cl_cNewObject)) {
        // The left half means before this item, the right half after it. For an item at 40, 135
        // wide with a gap of 2, a pointer at 30 gives 40 and one at 100 gives 177; the bar is
        // asked for at 38 or 175.
        cl_vInsertX = event->pos().x() < width() / 2 ? x() : x() + width() + cl_vGap;
        emit cl_sBoslukGoster(cl_vInsertX - cl_vGap);
    }
    event->accept();
}

void _commItem::dragLeaveEvent(QDragLeaveEvent *event)
{
    event->accept();
    emit cl_sResetAraBosluk();
}

void _commItem::dropEvent(QDropEvent *event)
{
    cl_fSettleRow();
    const QMimeData *data = event->mimeData();
    for (const QString &format : {_cl_messagePayload::cl_cCommObject, _cl_messagePayload::cl_cNewObject}) {
        if (data->hasFormat(format) && _cl_messagePayload::cl_fFirstString(data->data(format)) == cl_vId) {
            // Dropped on itself: nothing moves, the gap the row opened closes.
            event->ignore();
            emit cl_sResetAraBosluk();
            return;
        }
    }
    // The position is the one stored by the last dragMoveEvent, not worked out again from the
    // drop. A new item gets it as it is, a moved one gets it less the gap: 177 and 175 in the
    // example above.
    if (data->hasFormat(_cl_messagePayload::cl_cNewObject))
        emit cl_sLabelEkle(data->data(_cl_messagePayload::cl_cNewObject), cl_vInsertX);
    else if (data->hasFormat(_cl_messagePayload::cl_cCommObject))
        emit cl_sMoveItem(data->data(_cl_messagePayload::cl_cCommObject), cl_vInsertX - cl_vGap);
    event->accept();
}

} // namespace lumera
