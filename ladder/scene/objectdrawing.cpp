// The face of a ladder command on its page: frame, picture, operand boxes and,
// in link mode, the live values of its operands.
#include "core/commanddef.h"
#include "core/logcategories.h"
#include "core/operanddatadeger.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/layerhost.h"
#include "ladder/scene/object.h"

#include <QDebug>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <cmath>

namespace lumera {

namespace {

constexpr int kBoxWidth = 70;
constexpr int kBoxHeight = 15;
constexpr double kPortRadius = 15;
constexpr int kCheckBoxGap = 17;

const QColor kDisabled(QStringLiteral("#fff9dc"));

// Inputs, outputs, fixed operands and plain variables each have their colour.
QColor addressColour(const _cl_operandDataDeger *operand)
{
    if (operand->cl_vSystemName.contains(QLatin1String("mem->IP[")))
        return QColor(QStringLiteral("#6dff77"));
    if (operand->cl_vSystemName.contains(QLatin1String("mem->QP[")))
        return QColor(QStringLiteral("#59ebff"));
    if (operand->cl_vFixed)
        return QColor(QStringLiteral("#cea49f"));
    return QColor(QStringLiteral("#ccdaff"));
}

// Zero and unreadable values are red, positive green, negative blue.
QColor valueColour(const QString &liveValue)
{
    bool ok = false;
    const double value = liveValue.toDouble(&ok);
    if (!ok || value == 0)
        return QColor(QStringLiteral("#f79696"));
    return value > 0 ? QColor(QStringLiteral("#96f7b8")) : QColor(QStringLiteral("#96bbf7"));
}

// The page's font, made small enough that a line of it (descent included,
// where an underscore lies) fits the height of an operand box. The last
// font asked for is remembered: every command of a page asks for the same.
QFont slotFont(const QFont &pageFont)
{
    static QFont asked;
    static QFont fitting;
    static bool known = false;
    if (known && pageFont == asked)
        return fitting;
    QFont font = pageFont;
    for (int size = QFontInfo(font).pixelSize(); size > 6 && QFontMetrics(font).height() > kBoxHeight;)
        font.setPixelSize(--size);
    asked = pageFont;
    fitting = font;
    known = true;
    return fitting;
}

// The slot font, made smaller where a live value is wider than its box: a
// value cut at the box's edges reads as another number (a lost minus or
// exponent), so it is shown whole.
QFont valueFont(const QFont &slotFont, const QString &value, qreal width)
{
    QFont font = slotFont;
    for (int size = QFontInfo(font).pixelSize();
         size > 6 && QFontMetricsF(font).horizontalAdvance(value) > width;)
        font.setPixelSize(--size);
    return font;
}

// The short name of a box command's slot, in bold, a size below the box's
// own text but never below 9 pixels at a zoom of one: it reads beside any
// operand the box shows.
QFont captionFont(const QFont &slotFont)
{
    QFont font = slotFont;
    font.setBold(true);
    font.setPixelSize(qMax(9, QFontInfo(slotFont).pixelSize() - 2));
    return font;
}

// Writes a slot's short name at the left of its box, clear of the box's
// edges, in the ink the box's text has; the room it leaves for that text.
// A name too long for half the box is cut with "…" (the slot's tooltip
// says whole which slot it is).
QRectF writeCaption(QPainter *painter, const QRectF &box, const QString &caption)
{
    constexpr qreal inset = 2;
    const QFont text = painter->font();
    painter->setFont(captionFont(text));
    const QFontMetricsF metrics(painter->font());
    const QString shown = metrics.elidedText(caption, Qt::ElideRight, box.width() / 2 - inset);
    const qreal wide = metrics.horizontalAdvance(shown);
    painter->drawText(QRectF(box.left() + inset, box.top(), wide + 1, box.height()),
                      Qt::AlignLeft | Qt::AlignVCenter, shown);
    painter->setFont(text);
    return box.adjusted(inset + wide + 2, 0, 0, 0);
}

bool hasValue(const _cl_operandDataDeger *operand)
{
    const QString &type = operand->cl_vDataType;
    return type != QLatin1String("Sbt") && type != QLatin1String("Combo") &&
           type != QLatin1String("CheckBox");
}

} // namespace

QString _cl_object::cl_fSlotCaption(int slot) const
{
    const _cl_commandOperandDef &def = cl_vCommandDef->cl_vOperandDefs.at(slot);
    const QString caption = def.cl_fCaption();
    return caption.isEmpty() ? def.cl_vDisplayName : caption;
}

int _cl_object::cl_fLinkModu() const
{
    return cl_vLayer->cl_fHost() ? cl_vLayer->cl_fHost()->cl_fLinkModu() : 0;
}

QRectF _cl_object::cl_fLabelBox(int slot) const
{
    const _cl_commandOperandDef &def = cl_vCommandDef->cl_vOperandDefs.at(slot);
    return QRectF(std::trunc(def.cl_vX), std::trunc(def.cl_vY), kBoxWidth, kBoxHeight);
}

QRectF _cl_object::cl_fValueBox(int slot) const
{
    const _cl_commandOperandDef &def = cl_vCommandDef->cl_vOperandDefs.at(slot);
    return cl_fLabelBox(slot).translated(0, def.cl_vDirection);
}

void _cl_object::cl_fPaintCommand(QPainter *painter, const QStyleOptionGraphicsItem *option)
{
    const _cl_layerHost *host = cl_vLayer->cl_fHost();
    const int linkModu = cl_fLinkModu();
    const double width = cl_fPictureWidth();
    const double height = cl_fPictureHeight();
    const QPointF input = cl_vCommandDef->cl_vInputPoint;
    const QPointF output = cl_vCommandDef->cl_vOutputPoint;

    painter->save();
    cl_vWasSelected = option && (option->state & QStyle::State_Selected);

    // The editing frame: dashed while selected, dropped or found; a command
    // that nothing feeds shows a red dotted frame.
    if (linkModu == 0) {
        if (cl_vWasSelected || cl_vNewlyDropped || cl_vFindHighlight) {
            painter->setBrush(cl_vNewlyDropped ? QBrush(Qt::gray) : QBrush(Qt::NoBrush));
            const bool fine = cl_vPlaceFree && cl_vInputConnector != -1;
            QPen pen(fine ? QColor(Qt::black) : QColor(Qt::red), 1, Qt::DashLine);
            if (cl_vFindHighlight) {
                pen.setColor(Qt::red);
                pen.setWidth(2);
            }
            painter->setPen(pen);
            painter->drawRect(QRectF(0, 0, width, height));
            painter->drawEllipse(input, kPortRadius, kPortRadius);
            if (!cl_vCommandDef->cl_vNoOutput)
                painter->drawEllipse(output, kPortRadius, kPortRadius);
        } else if (cl_vInputConnector == -1) {
            painter->setBrush(Qt::NoBrush);
            painter->setPen(QPen(Qt::red, 2, Qt::DotLine));
            painter->drawRect(QRectF(0, 0, width, height));
        }
    }

    const QPixmap *picture = cl_vCommandDef->cl_fPicture();
    if (picture && !picture->isNull())
        painter->drawPixmap((int(width) - picture->width()) / 2, (int(height) - picture->height()) / 2,
                            *picture);
    else
        qCDebug(cl_vSceneLog).noquote() << QStringLiteral("imaj yok!!");

    const auto &defs = cl_vCommandDef->cl_vOperandDefs;
    const bool marks = host && host->cl_fFindMarksOn();
    painter->setFont(slotFont(painter->font()));
    for (int slot = 0; slot < defs.size() && slot < cl_vOperands.size(); ++slot) {
        const _cl_commandOperandDef &def = defs.at(slot);
        if (!def.cl_vVisible)
            continue;
        _cl_operandDataDeger *operand = cl_vOperands.at(slot);
        const QRectF box = cl_fLabelBox(slot);

        QColor colour(Qt::lightGray);
        if (operand && marks)
            colour = operand->cl_vOperandMark ? QColor(Qt::red) : addressColour(operand);
        else if (cl_vHataVar)
            colour = Qt::red;
        else if (operand)
            colour = addressColour(operand);
        const bool disabled = operand && operand->cl_vDisabled;
        if (disabled)
            colour = kDisabled;
        painter->setPen(Qt::NoPen);
        painter->setBrush(colour);
        painter->drawRect(box);

        if (disabled) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(kDisabled);
        } else {
            painter->setPen(QPen(Qt::black, 1, Qt::SolidLine));
        }
        const QRectF beside(box.x() + kCheckBoxGap, box.y(), kBoxWidth, kBoxHeight);
        const QRectF tick(box.x(), box.y(), kBoxHeight, kBoxHeight);
        if (def.cl_vKind == _cl_object::KindCheckBox) {
            const bool empty = !operand;
            painter->drawText(beside, Qt::AlignLeft | Qt::AlignVCenter,
                              empty ? QStringLiteral(" ?? ") + cl_fSlotCaption(slot) : cl_fSlotCaption(slot));
            const QString state = empty ? QStringLiteral("1") : operand->cl_vPowerOnValue;
            if (host && (state == QLatin1String("0") || state == QLatin1String("1")))
                painter->drawPixmap(tick.toRect(), host->cl_fCheckBoxPixmap(state == QLatin1String("1")));
        } else {
            QString text;
            if (def.cl_vKind == _cl_object::KindCall)
                text = cl_fSlotCaption(slot);
            else if (!operand)
                text = QStringLiteral("??");
            else if (def.cl_vKind == _cl_object::KindPowerOn)
                // A choice in the words of the language shown.
                text = def.cl_fChoiceOf(operand->cl_vPowerOnValue) >= 0
                           ? def.cl_fChoiceShown(def.cl_fChoiceOf(operand->cl_vPowerOnValue))
                           : operand->cl_vPowerOnValue;
            else
                text = operand->cl_vName;
            if (def.cl_vShortCaption.isEmpty() || def.cl_vKind == _cl_object::KindCall) {
                painter->drawText(box, Qt::AlignCenter, text);
            } else {
                // The slot's short name at the left, what it holds in the
                // room beside it, as small as it must be to show whole.
                const QRectF room = writeCaption(painter, box, def.cl_vShortCaption);
                const QFont slotText = painter->font();
                painter->setFont(valueFont(slotText, text, room.width() - 2));
                painter->drawText(room, Qt::AlignCenter, text);
                painter->setFont(slotText);
            }
        }

        // Live values: in the simulation of plain operands, on the online
        // link whoever switched it on (the PLC window, the operand table, a
        // value transfer); the link reads what is drawn.
        if (!operand || disabled || !hasValue(operand))
            continue;
        const bool shown = (linkModu == 1 && !operand->cl_vIsArray) || linkModu == 2;
        if (!shown)
            continue;
        const QRectF valueBox = cl_fValueBox(slot);
        painter->setBrush(valueColour(operand->cl_vLiveValue));
        painter->setPen(QPen(Qt::black, 1, Qt::SolidLine));
        painter->drawRect(valueBox);
        // A value box over the slot's own box keeps the slot's short name.
        const QRectF valueRoom = def.cl_vShortCaption.isEmpty() || def.cl_vDirection != 0
                                     ? valueBox
                                     : writeCaption(painter, valueBox, def.cl_vShortCaption);
        const QFont slotText = painter->font();
        painter->setFont(valueFont(slotText, operand->cl_vLiveValue, valueRoom.width() - 2));
        painter->drawText(valueRoom, Qt::AlignCenter, operand->cl_vLiveValue);
        painter->setFont(slotText);
        if (linkModu == 2 && operand->cl_vLinkRequest != 2)
            operand->cl_vLinkRequest = 1;
    }

    // The connection point under the mouse, unless a wire is being drawn
    // from a point of the same kind.
    if (cl_vPortHover != 0 && cl_vPortHover != cl_vLayer->cl_vDragHandle) {
        painter->setBrush(Qt::NoBrush);
        painter->setPen(QPen(Qt::black, 1));
        painter->drawEllipse(cl_vPortPoint, kPortRadius, kPortRadius);
    }
    painter->restore();
}

} // namespace lumera
