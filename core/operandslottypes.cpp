/*
 * Decides which operands and constants a slot accepts, and words the refusal shown to the user.
 * Type lists drive most of it: cl_fCommandSlot derives one from a command's definition, and the
 * refusal methods compare an operand or a constant with it. Channel numbers and arrays have
 * separate checks, which take no type list. An empty string from a refusal method means no
 * objection from that check alone, so a caller has to ask each check that applies. No state is
 * kept between calls.
 */
#include "core/operandslottypes.h"

#include "core/arrayelement.h"
#include "core/commandoperanddef.h"
#include "core/numbertext.h"
#include "core/operanddatadeger.h"
#include "core/operandgrammar.h"

#include <algorithm>
#include <cmath>

namespace lumera {

QStringList _cl_operandSlotTypes::cl_fNumbers()
{
    return {QStringLiteral("Bit"),         QStringLiteral("Byte"),    QStringLiteral("Word"),
            QStringLiteral("Double word"), QStringLiteral("Integer"), QStringLiteral("Real")};
}

QStringList _cl_operandSlotTypes::cl_fIntegers()
{
    return {QStringLiteral("Integer")};
}

// An object kind outside the switch gives an empty list. cl_fTakes then accepts no operand, while
// cl_fSlotRefusal reads an empty list as no rule at all, so the two must not be swapped for such a
// list.
QStringList _cl_operandSlotTypes::cl_fPanelVariable(int elementKind)
{
    // The element kinds of the panel objects that show an operand's value.
    enum { Variable = 20, VariableRange = 21, TwoStateImage = 26, Message = 27 };
    switch (elementKind) {
    case Variable:
    case VariableRange:
    case Message:
        return cl_fNumbers();
    case TwoStateImage:
        return {QStringLiteral("Bit"), QStringLiteral("Byte")};
    default:
        return {};
    }
}

// A null operand is not taken, yet the refusal methods give no reason against it; an empty slot
// has to be caught by the caller.
bool _cl_operandSlotTypes::cl_fTakes(const _cl_operandDataDeger *operand, const QStringList &types)
{
    return operand && types.contains(operand->cl_vDataType);
}

QString _cl_operandSlotTypes::cl_fRefusal(const _cl_operandDataDeger *operand, const QStringList &types)
{
    if (!operand || cl_fTakes(operand, types))
        return QString();
    return tr("%1 %2 tipinde; burası yalnızca %3 tipinde bir operand alır.")
        .arg(operand->cl_vName, operand->cl_vDataType, types.join(QStringLiteral(", ")));
}

namespace {

const QString kConstant = QStringLiteral("Sbt");

// The types a slot names to the user: a constant is no type one declares.
QStringList declarable(QStringList types)
{
    // The list came by value, so the caller's own list keeps its constant entry.
    types.removeAll(kConstant);
    return types;
}

// The slots that name a channel of the CPU's high-speed counters or pulse
// outputs: command and slot.
struct ChannelSlot
{
    int command, slot;
};
// Command and slot are matched as a pair: command 138 names a channel in slots 0 and 1, command 56
// in slot 1 alone.
constexpr ChannelSlot kChannelSlots[] = {
    {33, 0},  {34, 0},  {48, 0},  {49, 0},  {50, 0},  {51, 0},  {52, 0},  {53, 0},
    {54, 0},  {55, 0},  {56, 1},  {137, 0}, {138, 0}, {138, 1}, {139, 0}, {175, 0},
    {175, 1}, {176, 0}, {176, 1}, {178, 0}, {180, 0}, {181, 0}, {194, 0},
};

// The most channels any CPU has: three counter and pulse groups.
constexpr qlonglong kHighestChannel = 2;

} // namespace

QStringList _cl_operandSlotTypes::cl_fCommandSlot(const _cl_commandOperandDef &slot)
{
    // The slot kinds whose operand the command's code reads from memory: a
    // value (or its address), and a pointer.
    enum { Operand = 2, Pointer = 5 };
    if (slot.cl_vKind != Operand && slot.cl_vKind != Pointer)
        return {};
    QStringList types;
    const QStringList known = cl_fNumbers() << kConstant;
    // Items that are no data type are passed over and repeats are dropped; the order of the slot's
    // items is kept and shows in the messages.
    for (const QString &item : slot.cl_vItemNames)
        if (known.contains(item) && !types.contains(item))
            types << item;
    return types;
}

// The tests run from the special cases to the general one: a constant where none is taken, a
// variable where just a constant is, an operand without a type, then a plain mismatch. Moved up,
// the last would name a constant's internal type to the user.
QString _cl_operandSlotTypes::cl_fSlotRefusal(const _cl_operandDataDeger *operand, const QStringList &types)
{
    if (!operand || types.isEmpty() || types.contains(operand->cl_vDataType))
        return QString();
    const QStringList named = declarable(types);
    if (operand->cl_vDataType == kConstant)
        return tr("%1 bir sabit; burası sabit almaz, yalnızca %2 tipinde bir operand alır.")
            .arg(operand->cl_vName, named.join(QStringLiteral(", ")));
    if (named.isEmpty())
        return tr("%1 %2 tipinde; burası yalnızca bir sabit alır.")
            .arg(operand->cl_vName, operand->cl_vDataType);
    if (operand->cl_vDataType.isEmpty())
        return tr("%1 operandının veri tipi yok; burası yalnızca %2 tipinde bir operand alır.")
            .arg(operand->cl_vName, named.join(QStringLiteral(", ")));
    return cl_fRefusal(operand, named);
}

QString _cl_operandSlotTypes::cl_fTakesOnly(const QString &place, const QStringList &types)
{
    const QStringList named = declarable(types);
    if (named.isEmpty())
        return tr("%1 yalnızca bir sabit alır").arg(place);
    return tr("%1 yalnızca %2 tipinde bir operand alır").arg(place, named.join(QStringLiteral(", ")));
}

QString _cl_operandSlotTypes::cl_fConstantRefusal(const QString &constant, const QStringList &types)
{
    const QStringList named = declarable(types);
    if (!types.contains(kConstant) || named.isEmpty() || named.contains(QStringLiteral("Real")))
        return QString();
    double value = 0;
    // Text that cannot be read as a number is not judged here and gives no refusal.
    if (!_cl_numberText::cl_fValue(cl_fDecimalText(constant), &value))
        return QString();
    // The values of the types together: the C of a command stores the
    // constant into the slot's type, or reads it as one of them.
    double low = 0;
    double high = 0;
    // The range spans all the types together: Byte and Word give 0 to 65535, so 300 passes
    // although a Byte cannot hold it. Without Integer the lower end stays 0.
    for (const QString &type : named) {
        if (type == QLatin1String("Bit"))
            high = std::max(high, 1.0);
        else if (type == QLatin1String("Byte"))
            high = std::max(high, 255.0);
        else if (type == QLatin1String("Word"))
            high = std::max(high, 65535.0);
        else if (type == QLatin1String("Double word"))
            high = std::max(high, 4294967295.0);
        else if (type == QLatin1String("Integer")) {
            low = std::min(low, -2147483648.0);
            high = std::max(high, 2147483647.0);
        }
    }
    // Tested before the range, so 2.5 is refused as not whole even where 2 and 3 would fit.
    if (value != std::floor(value))
        return tr("sabit bir tam sayı değil, burası yalnızca %1 tipinde bir değer alır")
            .arg(named.join(QStringLiteral(", ")));
    // The limits are turned into whole numbers for the message because QString::number on a double
    // would show 4294967295 as 4.29497e+09.
    if (value < low || value > high)
        return tr("sabit bu girişin aralığının dışında, burası %1 ile %2 arası bir değer alır (%3)")
            .arg(QString::number(qlonglong(low)), QString::number(qlonglong(high)),
                 named.join(QStringLiteral(", ")));
    return QString();
}

QString _cl_operandSlotTypes::cl_fChannelRefusal(int command, int slot, const QString &constant)
{
    bool channelSlot = false;
    for (const ChannelSlot &channel : kChannelSlots)
        channelSlot = channelSlot || (channel.command == command && channel.slot == slot);
    qlonglong channel = 0;
    // Unlike cl_fConstantRefusal, this refuses text that is no whole number: in a channel slot 2
    // passes, while 3, -1 and unreadable text do not.
    if (!channelSlot || (_cl_numberText::cl_fWhole(cl_fDecimalText(constant), &channel) && channel >= 0 &&
                         channel <= kHighestChannel))
        return QString();
    return tr("böyle bir kanal yok, kanallar 0 ile %1 arasıdır").arg(kHighestChannel);
}

bool _cl_operandSlotTypes::cl_fTakesWholeArray(const QVector<_cl_commandOperandDef> &definitions, int slot)
{
    // The slot kind that gives the element count of the array in the slot
    // its IO kind names.
    constexpr int ElementCount = 6;
    // The cast makes the stored value signed before the comparison: 255 becomes -1 and so matches
    // no real slot.
    for (const _cl_commandOperandDef &other : definitions)
        if (other.cl_vKind == ElementCount && qint8(other.cl_vIOKind) == slot)
            return true;
    return false;
}

QString _cl_operandSlotTypes::cl_fArrayRefusal(const _cl_operandManager *manager,
                                               const _cl_operandDataDeger *operand, bool wholeArray)
{
    if (!operand || operand->cl_vDataType == kConstant)
        return QString();
    // A whole array needs both the flag and a positive size; one flagged with size 0 is refused as
    // no array.
    const bool array = operand->cl_vIsArray && operand->cl_vArraySize > 0;
    if (wholeArray) {
        if (array)
            return QString();
        if (_cl_arrayElement::cl_fIsElement(operand))
            return tr("%1 bir dizi elemanı; burası bir dizinin tamamını alır.").arg(operand->cl_vName);
        return tr("%1 bir dizi değil; burası bir dizinin tamamını alır.").arg(operand->cl_vName);
    }
    // The flag alone counts here, so an array of size 0 is refused as a single value too. Both %1
    // marks take the name, giving an example such as D[0].
    if (operand->cl_vIsArray)
        return tr("%1 bir dizi; burası tek bir değer alır (bir elemanı, %1[0] gibi).").arg(operand->cl_vName);
    // What is left is a single variable or an element; the manager is passed on for the element's
    // check against its array.
    return _cl_arrayElement::cl_fRefusal(manager, operand);
}

} // namespace lumera
