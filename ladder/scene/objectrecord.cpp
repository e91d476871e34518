// The stored forms of a command object: its record in the page stream and its
// record in the clipboard text.
#include "core/commanddef.h"
#include "core/logcategories.h"
#include "core/objeproperties.h"
#include "core/operandmanager.h"
#include "core/sceneposition.h"
#include "core/storedtext.h"
#include "core/streambuffer.h"
#include "core/textfieldreader.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/object.h"

#include <QDataStream>
#include <QDebug>

namespace lumera {

namespace {

// Writes the count of filled slots and then one pair for each: the slot's index, followed by the
// operand's name or its own slot number. Slots holding A, nothing and B give 2, then 0 with A and
// 2 with B, so gaps survive without being stored. cl_fReadRecordSlots reads this same sequence
// back, so the two must change together.
template <typename Out>
void saveValues(const QVector<_cl_operandDataDeger *> &operands, Out &out, bool byName)
{
    qint16 filled = 0;
    for (const _cl_operandDataDeger *operand : operands)
        filled += operand != nullptr;
    // The reader loops on this count, so it must equal the number of pairs written below; both
    // loops skip the same null slots.
    out << filled;
    for (int slot = 0; slot < operands.size(); ++slot) {
        const _cl_operandDataDeger *operand = operands.at(slot);
        if (!operand)
            continue;
        out << qint16(slot);
        if (byName)
            out << operand->cl_vName;
        else
            out << qint16(operand->cl_vSlot);
    }
}

} // namespace

// The record does not say whether operands went out by name or by number, so the same byName has
// to be given to cl_fLoad. That method starts at the version: the item number and command index
// must already have been taken from the stream.
void _cl_object::cl_fSave(QDataStream &stream, bool byName) const
{
    const QPointF at = pos();
    stream << qint16(cl_vItemNo) << qint16(cl_vCommandIndex) << cl_cRecordVersion << at.x() << at.y()
           << qint16(cl_vInputConnector) << qint16(cl_vOutputConnector);
    saveValues(cl_vOperands, stream, byName);
    if (cl_vProperties)
        cl_vProperties->cl_fSave(stream);
}

void _cl_object::cl_fSave(_cl_streamBuffer &buffer, QDataStream &stream) const
{
    const QPointF at = pos();
    buffer << qint16(cl_vItemNo) << qint16(cl_vCommandIndex) << cl_cRecordVersion << at.x() << at.y()
           << qint16(cl_vInputConnector) << qint16(cl_vOutputConnector);
    saveValues(cl_vOperands, buffer, false);
    if (cl_vProperties) {
        // The properties write straight to the stream, so the buffered head of the record has to
        // go out first, or it would land behind them. Without properties nothing is written out
        // here, and the record stays in the buffer for the caller.
        buffer.cl_fWriteTo(stream);
        cl_vProperties->cl_fSave(stream);
    }
}

void _cl_object::cl_fReadRecordSlots(QDataStream &stream, bool byName, bool countUse)
{
    qint16 count = 0;
    stream >> count;
    // A stream that ends early stops the loop, and a zero or negative count reads no pairs.
    for (int i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
        qint16 slot = 0;
        stream >> slot;
        _cl_operandDataDeger *operand = nullptr;
        if (byName) {
            QString name;
            stream >> storedText(name);
            operand = cl_vOperandManager->cl_fFindOperand(cl_vLayer->cl_vImportRenames.value(name, name));
        } else {
            qint16 number = 0;
            stream >> number;
            if (number >= 0 && number < cl_vOperandSlotCount)
                operand = cl_vOperandManager->cl_vSlots[number];
            else
                qCDebug(cl_vSceneLog).noquote() << QStringLiteral("HATA: Operand slot sinir disi, atlandi:") << number;
        }
        // A slot the entry does not have cannot hold the operand.
        if (slot < 0 || slot >= cl_vOperands.size()) {
            // Both halves of the pair have been read by now, so skipping it leaves the stream at
            // the start of the next pair.
            qCDebug(cl_vSceneLog).noquote() << QStringLiteral("HATA: Komut operand index sinir disi, atlandi:") << slot;
            continue;
        }
        if (!operand)
            continue;
        // An operand that is replaced gives back its use before the new one is counted. Reading
        // the same operand into its slot again therefore leaves a count of 3 at 3 (down to 2, up
        // to 3).
        if (countUse) {
            if (_cl_operandDataDeger *earlier = cl_vOperands.at(slot))
                earlier->cl_vUseCount = qMax(0, earlier->cl_vUseCount - 1);
            ++operand->cl_vUseCount;
        }
        cl_vOperands[slot] = operand;
    }
}

void _cl_object::cl_fLoad(QDataStream &stream, bool byName)
{
    qint32 version = 0;
    stream >> version;
    if (version != 1 && version != 2)
        return;
    double px = 0, py = 0;
    qint16 in = -1, out = -1;
    stream >> px >> py >> in >> out;
    // A place no page reaches is damage; the record is refused before the
    // object takes it.
    if (!cl_fIsScenePoint(QPointF(px, py))) {
        stream.setStatus(QDataStream::ReadCorruptData);
        return;
    }
    // Only -1 marks a free side; a connector number is never negative.
    cl_vInputConnector = in < 0 ? -1 : in;
    cl_vOutputConnector = out < 0 ? -1 : out;
    cl_vRecordingMove = true;
    cl_fMoveTo(QPointF(px, py));
    cl_vRecordingMove = false;
    cl_fRecordPosition();
    // Version 1 records are read by slot number whatever byName says, leave the use counts alone
    // and end after the slots.
    cl_fReadRecordSlots(stream, version == 2 && byName, version == 2);
    if (version != 2 || !cl_vProperties)
        return;
    cl_vProperties->cl_fLoad(
        stream, cl_vLayer && cl_vLayer->cl_fHost() ? cl_vLayer->cl_fHost()->cl_fProjectFile() : QString());
    // A bag cut short was never checked for its place: it is damage as well.
    if (stream.status() != QDataStream::Ok)
        return;
    const QPointF bagPos = cl_vProperties->cl_fPos();
    cl_vRecordingMove = true;
    // The position held in the properties replaces the one read from the record. A panel object is
    // shifted as well: a stored (10, 20) puts it at (110, 70).
    setPos(cl_fIsPanelObject() ? bagPos + QPointF(100, 50) : bagPos);
    cl_vRecordingMove = false;
    setZValue(cl_vProperties->cl_vBagInt2);
    // Recorded a second time because the move above made the earlier recorded position out of
    // date.
    cl_fRecordPosition();
}

// Unlike the stream record, this carries the operand's own fields with each slot, not just a
// reference to it. The values are added without labels, so their order is the format. An empty
// string is returned if the properties fail to save or the writer refused something, never a
// partial record.
QString _cl_object::cl_fToClipboardText() const
{
    _cl_textFieldWriter writer;
    writer.cl_fAddInt(1);
    writer.cl_fAddInt(cl_vCommandIndex);
    writer.cl_fAddReal(x());
    writer.cl_fAddReal(y());
    writer.cl_fAddInt(cl_vItemNo);
    int filled = 0;
    for (const _cl_operandDataDeger *operand : cl_vOperands)
        filled += operand != nullptr;
    writer.cl_fAddInt(filled);
    for (int slot = 0; slot < cl_vOperands.size(); ++slot) {
        const _cl_operandDataDeger *operand = cl_vOperands.at(slot);
        if (!operand)
            continue;
        // Empty slots are left out, so the index has to go with each operand to show where it
        // belongs.
        writer.cl_fAddInt(slot);
        writer.cl_fAddText(operand->cl_vName);
        writer.cl_fAddText(operand->cl_vDataType);
        writer.cl_fAddText(operand->cl_vText);
        writer.cl_fAddText(operand->cl_vPowerOnValue);
        writer.cl_fAddInt(operand->cl_vArraySize);
        writer.cl_fAddBool(operand->cl_vHidden);
        writer.cl_fAddText(operand->cl_vDescription);
        writer.cl_fAddBool(operand->cl_vIsArray);
        writer.cl_fAddInt(operand->cl_vStoredInt);
        writer.cl_fAddBool(operand->cl_vFixed);
        writer.cl_fAddInt(operand->cl_vModbusAddress);
        writer.cl_fAddText(operand->cl_vSystemName);
        writer.cl_fAddBool(operand->cl_vRetentive);
        writer.cl_fAddText(operand->cl_vCopiedText);
        writer.cl_fAddText(operand->cl_vOwner);
    }
    writer.cl_fAddInt(cl_vProperties ? 1 : 0);
    // A controller password stays in the project: the clipboard is readable
    // by every program of the desktop.
    if (cl_vProperties && !cl_vProperties->cl_fSaveToText(writer, {QStringLiteral("Cihaz_şifre")}))
        return QString();
    return writer.cl_vRefused ? QString() : writer.cl_vRecordText;
}

} // namespace lumera
