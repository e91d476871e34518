/*
 * Turns a sub-program file into operand records and a raw page record, and tries both out before
 * the caller imports them. cl_fRead checks the header first, then loads the whole file into
 * memory, decodes the operands in order and keeps the remaining bytes as the page record. That
 * record is read into a throwaway page, whose commands also yield the list of slot uses.
 * cl_fPlacesRefusingType answers from that list, so it needs a finished cl_fRead. Members filled
 * before a failure keep their values, so the results count only when Read was returned.
 */
#include "ladder/editor/ladfile.h"

#include "core/boundedfile.h"

#include "core/commanddef.h"
#include "core/globalenv.h"
#include "core/logcategories.h"
#include "core/operandmanager.h"
#include "core/operandslottypes.h"
#include "ladder/scene/clipboardtext.h"
#include "ladder/scene/commandslotcheck.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/object.h"
#include "ladder/scene/offlinelayerhost.h"

#include <QBuffer>
#include <QDataStream>
#include <QDebug>
#include <QFile>
#include <QSet>
#include <QVector>

namespace lumera {

namespace {

bool isIdentifier(const QString &name)
{
    // The validator returns its objection as text, so an empty answer means the name is accepted.
    return _cl_globalEnv::cl_fValidateIdentifier(name, true).isEmpty();
}

} // namespace

// Hands the given result back, so a check can record its reason and return in one statement.
_cl_ladFile::Result _cl_ladFile::cl_fFail(Result result, const QString &why)
{
    cl_vWhy = why;
    qCDebug(cl_vEditorLog).noquote() << QStringLiteral("Alt program dosyası reddedildi:") << why;
    return result;
}

bool _cl_ladFile::cl_fOpen(const QString &fileName, BoundedFile *file)
{
    cl_vOpenRefusal.clear();
    if (file->cl_fOpen(fileName, BoundedFile::Kind::SubProgram))
        return true;
    cl_vOpenRefusal = file->cl_fReason();
    cl_fFail(CannotOpen, cl_vOpenRefusal);
    return false;
}

_cl_ladFile::Result _cl_ladFile::cl_fReadHeader(const QString &fileName)
{
    // Only a regular file within a sub-program's bound is looked into.
    BoundedFile file;
    if (!cl_fOpen(fileName, &file))
        return file.cl_fRefusal() == BoundedFile::Refusal::TooLarge ? TooLarge : CannotOpen;
    QDataStream in(file.cl_fDevice());
    qint32 version = 0;
    in >> version;
    // Tested before the version is compared: a file shorter than four bytes leaves version at 0,
    // which would otherwise be reported as UnknownVersion instead of Damaged.
    if (in.status() != QDataStream::Ok)
        return cl_fFail(Damaged, QStringLiteral("no version"));
    if (version != cl_cVersion)
        return cl_fFail(UnknownVersion, QStringLiteral("version %1").arg(version));
    in >> cl_vPageName >> cl_vCIdentifier;
    if (in.status() != QDataStream::Ok)
        return cl_fFail(Damaged, QStringLiteral("header cut short"));
    // Both become names of the project and of its generated C.
    if (!isIdentifier(cl_vPageName) || !isIdentifier(cl_vCIdentifier))
        return cl_fFail(Damaged, QStringLiteral("page name or C identifier"));
    return Read;
}

bool _cl_ladFile::cl_fOperandAcceptable(const _cl_operandDataDeger &operand)
{
    // The clipboard's rules for names, constants, types and power-on values
    // hold for every operand entering a project from outside; a number they
    // refuse says why.
    _cl_clipboardOperand entry;
    entry.cl_vName = operand.cl_vName;
    entry.cl_vTypeName = operand.cl_vDataType;
    entry.cl_vPowerOnValue = operand.cl_vPowerOnValue;
    if (!_cl_clipboardText::cl_fAcceptable(entry, &cl_vRefusal))
        return false;
    // An operand without an owner is accepted; an owner, when given, must be a valid identifier
    // like the page's own.
    return operand.cl_vOwner.isEmpty() || isIdentifier(operand.cl_vOwner);
}

_cl_ladFile::Result _cl_ladFile::cl_fRead(const QString &fileName, const _cl_commandLibrary *library)
{
    // Results of an earlier file go first, so one object can read several files in turn.
    cl_vOperands.clear();
    cl_vPageRecord.clear();
    cl_vSlotUses.clear();
    cl_vRefusal.clear();
    const Result header = cl_fReadHeader(fileName);
    if (header != Read)
        return header;

    // Read once into memory: the checks and the import see the same bytes
    // even when the file changes meanwhile.
    BoundedFile file;
    QByteArray bytes;
    if (!cl_fOpen(fileName, &file) || !file.cl_fReadAll(&bytes))
        return file.cl_fRefusal() == BoundedFile::Refusal::TooLarge ? TooLarge : CannotOpen;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QDataStream in(&buffer);
    qint32 version = 0;
    QString name, identifier;
    qint32 count = 0;
    in >> version >> name >> identifier >> count;
    // Zero operands is valid. The upper bound matters later: cl_fPageRecordReads puts every
    // operand into a slot array of exactly cl_vOperandSlotCount entries.
    if (in.status() != QDataStream::Ok || count < 0 || count > cl_vOperandSlotCount)
        return cl_fFail(Damaged, QStringLiteral("operand count %1").arg(count));

    QSet<QString> names;
    for (int i = 0; i < count; ++i) {
        QString given;
        in >> given;
        auto operand = std::make_unique<_cl_operandDataDeger>();
        if (in.status() != QDataStream::Ok || !operand->cl_fLoad(in, true))
            return cl_fFail(Damaged, QStringLiteral("operand record %1").arg(i));
        // The name written before a record is the record's own.
        if (given != operand->cl_vName || names.contains(given) || !cl_fOperandAcceptable(*operand))
            return cl_fFail(Damaged, QStringLiteral("operand \"%1\"").arg(given));
        names.insert(given);
        cl_vOperands.push_back(std::move(operand));
    }
    // The stream stands just past the last operand here. If the operands end at byte 240 of a
    // 1000-byte file, the page record is the remaining 760 bytes.
    cl_vPageRecord = bytes.mid(int(buffer.pos()));
    if (!cl_fPageRecordReads(library))
        return Damaged;
    return Read;
}

bool _cl_ladFile::cl_fPageRecordReads(const _cl_commandLibrary *library)
{
    // A project of its own holding the file's operands, so the page's objects
    // find them by name as they will in the real project.
    QVector<_cl_operandDataDeger *> slotArray(cl_vOperandSlotCount, nullptr);
    _cl_operandManager operands(slotArray.data());
    for (size_t i = 0; i < cl_vOperands.size(); ++i) {
        // The manager gets copies, since cl_vOperands still owns the originals. Each copy is
        // renumbered to its index in the file, so the third operand gets slot 2 whatever its
        // record said.
        auto *copy = new _cl_operandDataDeger(*cl_vOperands.at(i));
        copy->cl_vSlot = quint16(i);
        operands.cl_vSlots[i] = copy;
    }
    operands.cl_vUsedCount = int(cl_vOperands.size());
    _cl_offlineLayerHost host(library, &operands);
    _cl_layer page(&operands, &host, _cl_layer::cl_fDefaultSceneRect(_cl_layer::PageSubProgram));
    // Set before reading and compared again afterwards, so a record that changes the type is
    // noticed.
    page.cl_vPageType = _cl_layer::PageSubProgram;
    QDataStream in(cl_vPageRecord);
    page.cl_fLayerOku(in, true, true);
    if (in.status() != QDataStream::Ok) {
        cl_fFail(Damaged, QStringLiteral("page record"));
        return false;
    }
    // The page becomes a sub-program of this name and key; a record that
    // says otherwise does not belong to this header.
    if (page.cl_vPageType != _cl_layer::PageSubProgram || page.cl_vName != cl_vPageName ||
        (page.cl_vLayerVersion >= 7 && page.cl_vCIdentifier != cl_vCIdentifier)) {
        cl_fFail(Damaged, QStringLiteral("page record of another page"));
        return false;
    }
    for (int item = 0; item < page.cl_fTableExtent(); ++item) {
        const _cl_object *object = page.cl_fObject(item);
        if (!object || !object->cl_vCommandDef || object->cl_fIsPageObject())
            continue;
        const auto &defs = object->cl_vCommandDef->cl_vOperandDefs;
        // Stops at the shorter of the two: with four slots and three definitions, slots 0 to 2 are
        // visited.
        for (int slot = 0; slot < object->cl_fSlotCount() && slot < defs.size(); ++slot) {
            const QStringList types = _cl_operandSlotTypes::cl_fCommandSlot(defs.at(slot));
            // A slot with no listed types is left out; kept with an empty list, it would seem to
            // refuse every type.
            if (object->cl_fOperand(slot) && !types.isEmpty())
                cl_vSlotUses.append({object->cl_fOperand(slot)->cl_vName,
                                     _cl_commandSlotCheck::cl_fSlotPlace(&page, object, slot), types});
        }
    }
    return true;
}

// Gives one entry for each refusing use; an empty list means no recorded slot objects. If an
// operand sits in one slot taking only type A and another taking A and B, asking for B returns
// just the first.
QStringList _cl_ladFile::cl_fPlacesRefusingType(const QString &operand, const QString &typeName) const
{
    QStringList places;
    for (const SlotUse &use : cl_vSlotUses)
        if (use.cl_vOperand == operand && !use.cl_vTypes.contains(typeName))
            places << _cl_operandSlotTypes::cl_fTakesOnly(use.cl_vPlace, use.cl_vTypes);
    return places;
}

} // namespace lumera
