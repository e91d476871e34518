/*
 * Keeps a project's operand records in a fixed slot array and finds them by name through a hash
 * from name to slot. cl_fSlotOf trusts that hash while the used count and the global count of name
 * writes match those it was built at; otherwise it walks the slots or builds the hash afresh.
 * Names of existing records are therefore changed through cl_fWriteName and records removed
 * through cl_fFreeSlot, which keep the hash in step. Renames, retypes and deletions are emitted
 * first, while the record still has its old name and type. The completer lists are a second cache,
 * marked stale by cl_fRefreshCompleter and built when next read.
 */
#include "core/operandmanager.h"

#include "core/arrayelement.h"
#include "core/bindinggroup.h"
#include "core/globalenv.h"
#include "core/logcategories.h"
#include "core/operandvalue.h"

#include <QCompleter>
#include <QDebug>

namespace lumera {

namespace {

// Stands in cl_vRetentiveNames for a name taken out, so that the names after it keep their
// positions. cl_fSyncModbusNameList fills such a position before it lengthens the list.
const QString freePosition = QStringLiteral("_bos_");

// Operands of these types are left out of the completers and of the retentive count.
// cl_fUserOperands has a narrower test of its own, which lets "CheckBox" through.
bool isValueless(const QString &typeName)
{
    return typeName == QLatin1String("Sbt") || typeName == QLatin1String("Combo") ||
           typeName == QLatin1String("CheckBox");
}

} // namespace

_cl_operandManager::_cl_operandManager(_cl_operandDataDeger **slotArray, QObject *parent)
    : QObject(parent), cl_vSlots(slotArray)
{
    // Lets the record pointer travel in queued connections and in QVariant, which need the type
    // registered at run time.
    qRegisterMetaType<lumera::_cl_operandDataDeger *>();
    // The searches take a non-null slot for a live record and the destructor deletes it, so
    // whatever the caller's array held must be cleared before first use.
    for (int i = 0; i < cl_vOperandSlotCount; ++i)
        cl_vSlots[i] = nullptr;
    cl_vCTokens = cl_fCExpressionTokens();
    cl_fRefreshCompleter();
    // Emitting the signal on this object is enough to update cl_vSimulasyonStatus; an emitter need
    // not call the slot as well.
    connect(this, &_cl_operandManager::cl_fOnlineSimulasyonSet, this,
            &_cl_operandManager::cl_fSetSimulasyonStatus);
}

// Records are deleted here without the deletion signal, unlike in cl_fDeleteAllOperands.
_cl_operandManager::~_cl_operandManager()
{
    // The completers are created without a parent, so nothing else deletes the current three.
    for (QCompleter *&completer : cl_vCompleters) {
        delete completer;
        completer = nullptr;
    }
    for (int i = 0; i < cl_vOperandSlotCount; ++i) {
        delete cl_vSlots[i];
        // The array belongs to the caller and may be read after the manager is gone, so it must
        // not keep pointers to deleted records.
        cl_vSlots[i] = nullptr;
    }
    qDeleteAll(cl_vParamBindings);
}

// True while the index may be trusted. A count of -1 marks it as dropped; a differing used count
// means slots were filled or emptied elsewhere, and a differing write count means a name was
// written past cl_fWriteName.
bool _cl_operandManager::cl_fIndexCurrent() const
{
    return cl_vIndexUsedCount >= 0 && cl_vIndexUsedCount == cl_vUsedCount &&
           cl_vIndexWrites == _cl_operandName::cl_fWriteCount();
}

// Reads the slots upwards, so the first record met with a name is the one in the lowest slot, as
// cl_fScanForName would find it. Being const, it changes only the mutable cache members.
void _cl_operandManager::cl_fBuildIndex() const
{
    cl_vNameIndex.clear();
    cl_vNameIndex.reserve(cl_vUsedCount);
    cl_vIndexDuplicates = false;
    cl_vIndexFirstFree = -1;
    for (int i = 0; i < cl_vOperandSlotCount; ++i) {
        const _cl_operandDataDeger *r = cl_vSlots[i];
        if (!r) {
            if (cl_vIndexFirstFree < 0)
                cl_vIndexFirstFree = i;
            continue;
        }
        auto it = cl_vNameIndex.find(r->cl_vName);
        if (it == cl_vNameIndex.end())
            cl_vNameIndex.insert(r->cl_vName, i);
        else
            cl_vIndexDuplicates = true; // the lower slot keeps the name
    }
    cl_vIndexUsedCount = cl_vUsedCount;
    cl_vIndexWrites = _cl_operandName::cl_fWriteCount();
    cl_vStaleLookups = 0;
}

// Enters a name without a rebuild. If slot 7 holds "A" and slot 3 now takes the name too, the
// entry moves to 3, because a look-up must give the lowest holder.
void _cl_operandManager::cl_fIndexAdd(int slot, const QString &name)
{
    auto it = cl_vNameIndex.find(name);
    if (it == cl_vNameIndex.end()) {
        cl_vNameIndex.insert(name, slot);
        return;
    }
    cl_vIndexDuplicates = true;
    if (*it > slot)
        *it = slot;
}

void _cl_operandManager::cl_fIndexRemove(int slot, const QString &name)
{
    // When the entry points to another slot, this record was a duplicate that the index never
    // named, so there is nothing to take out.
    auto it = cl_vNameIndex.find(name);
    if (it == cl_vNameIndex.end() || *it != slot)
        return;
    if (cl_vIndexDuplicates)
        cl_vIndexUsedCount = -1; // another slot may hold the name: built afresh when next asked
    else
        cl_vNameIndex.erase(it);
}

// Writes a record's name and keeps the index valid across the write. It also takes records that
// are in no slot, such as the source given to cl_fAddOrUpdateOperand; for those only the write
// count is brought up to date.
void _cl_operandManager::cl_fWriteName(_cl_operandDataDeger *record, const QString &name)
{
    // Asked before the write, since the write itself raises the global count and would make a good
    // index look stale.
    const bool current = cl_fIndexCurrent();
    // The slot number alone proves nothing for a record outside the array, so the slot must also
    // point back to this very record.
    const int slot = record->cl_vSlot < cl_vOperandSlotCount && cl_vSlots[record->cl_vSlot] == record
                         ? int(record->cl_vSlot)
                         : -1;
    if (current && slot >= 0)
        cl_fIndexRemove(slot, record->cl_vName);
    record->cl_vName = name;
    // cl_fIndexRemove may just have dropped the index by setting the count to -1; it then stays
    // dropped until it is rebuilt.
    if (current && cl_vIndexUsedCount >= 0) {
        if (slot >= 0)
            cl_fIndexAdd(slot, record->cl_vName);
        cl_vIndexWrites = _cl_operandName::cl_fWriteCount();
    }
}

// Plain walk that needs no index. firstFree is meaningful only when -1 is returned: on a hit the
// walk stops early and may have noted an empty slot below the hit, or none.
int _cl_operandManager::cl_fScanForName(const QString &name, int *firstFree) const
{
    if (firstFree)
        *firstFree = -1;
    for (int i = 0; i < cl_vOperandSlotCount; ++i) {
        const _cl_operandDataDeger *r = cl_vSlots[i];
        if (!r) {
            if (firstFree && *firstFree < 0)
                *firstFree = i;
        } else if (r->cl_vName == name) {
            return i;
        }
    }
    return -1;
}

int _cl_operandManager::cl_fSlotOf(const QString &name, int *firstFree) const
{
    // With cl_cRebuildAfter at 32, the first 31 stale look-ups walk the slots and the 32nd builds
    // the index. The counter goes back to zero only in cl_fBuildIndex, so it adds up over separate
    // stale spells.
    if (!cl_fIndexCurrent()) {
        // A name written outside the manager, or slots filled by the project
        // reader. Code that writes a name before each look-up would pay a
        // rebuild every time; it gets the plain walk until the rebuild pays.
        if (++cl_vStaleLookups < cl_cRebuildAfter)
            return cl_fScanForName(name, firstFree);
        cl_fBuildIndex();
    }
    const auto it = cl_vNameIndex.constFind(name);
    if (it == cl_vNameIndex.constEnd()) {
        if (firstFree) {
            *firstFree = cl_vIndexFirstFree;
            if (*firstFree >= 0 && cl_vSlots[*firstFree])
                return cl_fScanForName(name, firstFree); // a slot filled behind the count
        }
        return -1;
    }
    // The hit is checked against the record itself, because a slot changed from outside does not
    // necessarily alter either count.
    const _cl_operandDataDeger *r = cl_vSlots[*it];
    if (r && r->cl_vName == name)
        return *it;
    // A record left its slot behind the count; nothing the index says holds.
    cl_vIndexUsedCount = -1;
    return cl_fScanForName(name, firstFree);
}

_cl_operandDataDeger *_cl_operandManager::cl_fFindOperand(const QString &name) const
{
    const int slot = cl_fSlotOf(name);
    return slot < 0 ? nullptr : cl_vSlots[slot];
}

// Returns the record of that name or makes a new one in the lowest empty slot. An empty name makes
// a new record called "Tag" plus its slot number, so slot 12 gives "Tag12". Returns null when no
// slot is free, which callers must expect.
_cl_operandDataDeger *_cl_operandManager::cl_fGetOrCreateOperand(const QString &name)
{
    int slot = -1;
    if (!name.isEmpty()) {
        // On a miss this also leaves the lowest empty slot in `slot`, or -1 when the array is
        // full, which the limit check below catches.
        const int existing = cl_fSlotOf(name, &slot);
        if (existing >= 0)
            return cl_vSlots[existing];
    } else if (cl_fIndexCurrent() && (cl_vIndexFirstFree < 0 || !cl_vSlots[cl_vIndexFirstFree])) {
        slot = cl_vIndexFirstFree;
    } else {
        // The index cannot tell the first empty slot here, so the slots are walked; a full array
        // ends at cl_vOperandSlotCount.
        slot = 0;
        while (slot < cl_vOperandSlotCount && cl_vSlots[slot])
            ++slot;
    }
    if (slot < 0 || slot >= cl_vOperandSlotCount) {
        qCDebug(cl_vCoreLog) << "Dikkat operand kullanımı limiti aşmış!!";
        return nullptr;
    }
    // Taken before the name and the used count change, as both would make the index look stale.
    const bool current = cl_fIndexCurrent();
    auto *record = new _cl_operandDataDeger;
    record->cl_vName = name.isEmpty() ? QStringLiteral("Tag") + QString::number(slot) : name;
    record->cl_vSlot = quint16(slot);
    cl_vSlots[slot] = record;
    ++cl_vUsedCount;
    if (current) {
        cl_fIndexAdd(slot, record->cl_vName);
        // The slot just filled was the lowest empty one, so the next can only lie above it. With
        // 0, 1 and 3 in use, the record goes to 2, the walk passes 3 and the first free slot
        // becomes 4.
        int next = slot + 1;
        while (next < cl_vOperandSlotCount && cl_vSlots[next])
            ++next;
        if (slot == cl_vIndexFirstFree)
            cl_vIndexFirstFree = next < cl_vOperandSlotCount ? next : -1;
        cl_vIndexUsedCount = cl_vUsedCount;
        cl_vIndexWrites = _cl_operandName::cl_fWriteCount();
    }
    cl_fRefreshCompleter();
    return record;
}

// Copies the source into the record of the same name, made if there is none, and returns that
// record. The source itself is not stored. With no slot left the copy gets a null destination and
// null is returned.
_cl_operandDataDeger *_cl_operandManager::cl_fAddOrUpdateOperand(_cl_operandDataDeger *source)
{
    if (!source)
        return nullptr;
    if (_cl_operandDataDeger *found = cl_fFindOperand(source->cl_vName)) {
        cl_fOprDataEsitle(found, source);
        return found;
    }
    _cl_operandDataDeger *created = cl_fGetOrCreateOperand(source->cl_vName);
    // A nameless source takes the generated name, so the copy below keeps it.
    if (created && source->cl_vName.isEmpty())
        cl_fWriteName(source, created->cl_vName);
    return cl_fOprDataEsitle(created, source);
}

// Copies the fields but leaves the destination's cl_vSlot alone, since cl_fWriteName relies on it
// to find the record's place. No rename or retype signal is sent, even where the name or type
// differs.
_cl_operandDataDeger *_cl_operandManager::cl_fOprDataEsitle(_cl_operandDataDeger *destination,
                                                            const _cl_operandDataDeger *source)
{
    if (!destination) {
        qCDebug(cl_vCoreLog) << "İç Hata_cl_fOprDataEsitle_hedefNULL";
        return nullptr;
    }
    if (!source) {
        qCDebug(cl_vCoreLog) << "İç Hata_cl_fOprDataEsitle_kaynakNULL";
        return nullptr;
    }
    destination->cl_vArraySize = source->cl_vArraySize;
    destination->cl_vDataType = source->cl_vDataType;
    destination->cl_vHidden = source->cl_vHidden;
    destination->cl_vDescription = source->cl_vDescription;
    destination->cl_vIsArray = source->cl_vIsArray;
    cl_fWriteName(destination, source->cl_vName);
    destination->cl_vPowerOnValue = source->cl_vPowerOnValue;
    destination->cl_vStoredInt = source->cl_vStoredInt;
    destination->cl_vFixed = source->cl_vFixed;
    destination->cl_vRetainSelectable = source->cl_vRetainSelectable;
    destination->cl_vPowerOnEditable = source->cl_vPowerOnEditable;
    destination->cl_vText = source->cl_vText;
    destination->cl_vModbusAddress = source->cl_vModbusAddress;
    destination->cl_vSystemName = source->cl_vSystemName;
    destination->cl_vRetentive = source->cl_vRetentive;
    destination->cl_vCopiedText = source->cl_vCopiedText;
    destination->cl_vOwner = source->cl_vOwner;
    return destination;
}

// Steps in slot order, not by name. Null means either that the name is unknown or that no record
// follows it.
_cl_operandDataDeger *_cl_operandManager::cl_fNextOperandAfter(const QString &name) const
{
    const int slot = cl_fSlotOf(name);
    if (slot < 0)
        return nullptr;
    for (int i = slot + 1; i < cl_vOperandSlotCount; ++i)
        if (cl_vSlots[i])
            return cl_vSlots[i];
    return nullptr;
}

_cl_operandDataDeger *_cl_operandManager::cl_fFindFlaggedOperand(const QString &typeName,
                                                                 const QString &description) const
{
    for (int i = 0; i < cl_vOperandSlotCount; ++i) {
        _cl_operandDataDeger *r = cl_vSlots[i];
        if (r && r->cl_vFixed && r->cl_vDataType == typeName && r->cl_vDescription == description)
            return r;
    }
    return nullptr;
}

// Compares the system name, not the Modbus address, and considers only records with cl_vFixed set.
_cl_operandDataDeger *_cl_operandManager::cl_fFindOperandByAddress(const QString &systemName) const
{
    // An empty text would otherwise match the first fixed record that has no system name.
    if (systemName.isEmpty())
        return nullptr;
    for (int i = 0; i < cl_vOperandSlotCount; ++i) {
        _cl_operandDataDeger *r = cl_vSlots[i];
        if (r && r->cl_vFixed && r->cl_vSystemName == systemName)
            return r;
    }
    return nullptr;
}

// Deletes the record in a slot that must be occupied and takes it out of the pools and caches. It
// sends no signal: callers announce the deletion first and then check that the slot still holds
// the record.
void _cl_operandManager::cl_fFreeSlot(int slot)
{
    _cl_operandDataDeger *record = cl_vSlots[slot];
    const bool current = cl_fIndexCurrent();
    // No pool entry nor completer entry may outlive the record.
    cl_oBitPool.cl_fForget(record);
    cl_oWordPool.cl_fForget(record);
    cl_oDWordPool.cl_fForget(record);
    // A stale list is cleared before it is read again, so the search through it can be saved.
    if (!cl_vCompletersStale)
        cl_vCompleterOperands.removeAll(record);
    // Must come before the delete, since it needs the record's name to find the index entry.
    if (current)
        cl_fIndexRemove(slot, record->cl_vName);
    delete record;
    cl_vSlots[slot] = nullptr;
    --cl_vUsedCount;
    if (current && cl_vIndexUsedCount >= 0) {
        cl_vIndexUsedCount = cl_vUsedCount;
        if (cl_vIndexFirstFree < 0 || slot < cl_vIndexFirstFree)
            cl_vIndexFirstFree = slot;
    }
}

void _cl_operandManager::cl_fDeleteOperand(const QString &name)
{
    const int slot = cl_fSlotOf(name);
    if (slot < 0)
        return;
    _cl_operandDataDeger *record = cl_vSlots[slot];
    // Cleared before the signal, so receivers see the record without owner or parameter kind.
    record->cl_vOwner.clear();
    record->cl_vParamKind = 0;
    emit cl_sTumLayerObjelerindenOperandSil(record);
    if (cl_vSlots[slot] != record) // a receiver already deleted it
        return;
    const int position = cl_vRetentiveNames.indexOf(record->cl_vName);
    // The position is marked free rather than removed, so that the names after it do not move.
    if (position >= 0)
        cl_vRetentiveNames[position] = freePosition;
    cl_vCompletersStale = true; // rebuilt from the slots, so no entry to take out
    cl_fFreeSlot(slot);
    cl_fRefreshCompleter();
}

void _cl_operandManager::cl_fDeleteOperandRecord(const QString &name)
{
    cl_fDeleteOperand(name);
}

// The owner's name is sought in cl_vPowerOnValue, the field cl_fRenameOwner rewrites, and not in
// cl_vOwner.
void _cl_operandManager::cl_fDeleteOperandsOfOwner(const QString &owner)
{
    for (int i = 0; i < cl_vOperandSlotCount; ++i) {
        _cl_operandDataDeger *record = cl_vSlots[i];
        if (!record || record->cl_vPowerOnValue != owner)
            continue;
        emit cl_sTumLayerObjelerindenOperandSil(record);
        if (cl_vSlots[i] == record)
            cl_fFreeSlot(i);
    }
}

void _cl_operandManager::cl_fDeleteAllOperands()
{
    for (int i = 0; i < cl_vOperandSlotCount; ++i) {
        _cl_operandDataDeger *record = cl_vSlots[i];
        if (!record)
            continue;
        emit cl_sTumLayerObjelerindenOperandSil(record);
        // Set again for each record, because a receiver that reads a completer during the signal
        // builds the lists and clears the mark.
        cl_vCompletersStale = true;
        if (cl_vSlots[i] == record)
            cl_fFreeSlot(i);
    }
    cl_vUsedCount = 0;
    cl_vIndexUsedCount = -1;
    cl_fRefreshCompleter();
}

void _cl_operandManager::cl_fRenameOwner(const QString &oldName, const QString &newName)
{
    for (int i = 0; i < cl_vOperandSlotCount; ++i)
        if (cl_vSlots[i] && cl_vSlots[i]->cl_vPowerOnValue == oldName)
            cl_vSlots[i]->cl_vPowerOnValue = newName;
}

// Announces the rename, updates the call bindings, writes the name and then does the same for an
// array's elements by calling itself. The operand's own entry in cl_vRetentiveNames is not touched
// here; cl_fRenameInNameList does that.
void _cl_operandManager::cl_fRenameOperand(_cl_operandDataDeger *operand, const QString &newName)
{
    if (!operand)
        return;
    // An array's elements are named after it: they go with it ("Dizi[3]"
    // becomes "Yeni[3]"), each announced as a rename is, or they would name
    // an array the project no longer has.
    const QList<_cl_operandDataDeger *> elements = operand->cl_vIsArray
                                                       ? _cl_arrayElement::cl_fElementsOf(this, operand)
                                                       : QList<_cl_operandDataDeger *>();
    // A copy is needed: the record's name is overwritten below, while the old one is still used to
    // cut the element names.
    const QString oldName = operand->cl_vName;
    emit cl_sOperandAdDegisecek(oldName, newName);
    // The call bindings keep names; the manager holds them, so they follow
    // here rather than in whichever view did the rename.
    for (_cl_bindingGroup *group : qAsConst(cl_vParamBindings))
        if (group)
            group->cl_fRenameOperand(oldName, newName, operand->cl_vOwner);
    cl_fWriteName(operand, newName);
    for (_cl_operandDataDeger *element : elements) {
        // Keeps what follows the array's name: for "Dizi[3]" the first four characters go and
        // "[3]" is put after the new name.
        const QString renamed = newName + element->cl_vName.mid(oldName.size());
        if (cl_fFindOperand(renamed))
            continue; // a record of that name is there already; the build names the one left behind
        cl_fRenameInNameList(element->cl_vName, renamed);
        cl_fRenameOperand(element, renamed);
    }
}

// Replaces the name where it stands, so its position in the list is kept. A name not in the list
// is ignored and no signal is sent.
void _cl_operandManager::cl_fRenameInNameList(const QString &oldName, const QString &newName)
{
    const int position = cl_vRetentiveNames.indexOf(oldName);
    if (position < 0)
        return;
    emit cl_sOperandAdDegisecek(oldName, newName);
    cl_vRetentiveNames[position] = newName;
}

// Changes the type without asking whether a place refuses it; cl_fTryChangeOperandDataType asks
// first. For the operand itself only the type is written, while its elements also lose an address
// or a power-on value that belonged to the old type.
void _cl_operandManager::cl_fChangeOperandDataType(_cl_operandDataDeger *operand, const QString &typeName)
{
    if (!operand)
        return;
    // The elements of an array are of its type: they go with it, each
    // announced as a retype is.
    const QList<_cl_operandDataDeger *> elements = operand->cl_vIsArray
                                                       ? _cl_arrayElement::cl_fElementsOf(this, operand)
                                                       : QList<_cl_operandDataDeger *>();
    emit cl_sOperandDataTipiDegisecek(operand, typeName);
    operand->cl_vDataType = typeName;
    for (_cl_operandDataDeger *element : elements) {
        if (element->cl_vDataType == typeName)
            continue;
        emit cl_sOperandDataTipiDegisecek(element, typeName);
        // Its Modbus address lies in the pool of the old type, and its
        // power-on value may not fit the new one.
        if (element->cl_vModbusAddress != -1) {
            // Has to run before the type is written, because the pool is chosen by the operand's
            // type; afterwards the wrong pool would be asked.
            cl_fFreeModbusAddressesOf(element);
            element->cl_vModbusAddress = -1;
        }
        element->cl_vDataType = typeName;
        QString stored;
        // Only the verdict of the read counts here; the converted text in `stored` is not used. A
        // value the new type can read stays as it was written.
        if (!element->cl_vPowerOnValue.isEmpty() &&
            !_cl_operandValue::cl_fReadPowerOnValue(typeName, element->cl_vPowerOnValue, &stored, nullptr))
            element->cl_vPowerOnValue = QString();
    }
}

// An empty text means the retype may go ahead, which is also the answer for a null operand or an
// unchanged type. The array rule is tried first, so the views are not asked about an element it
// already refuses.
QString _cl_operandManager::cl_fRetypeRefusal(_cl_operandDataDeger *operand, const QString &typeName)
{
    if (!operand || operand->cl_vDataType == typeName)
        return QString();
    // An element is of its array's type: retyped apart from it, the program
    // would seek it in another part of the variable block than the array.
    if (const _cl_operandDataDeger *array = _cl_arrayElement::cl_fArrayOf(this, operand))
        if (array->cl_vIsArray && array->cl_vDataType != typeName)
            return tr("%1 %2 tipine çevrilmedi: bir dizi elemanı dizisinin tipindedir (%3 %4 tipinde).")
                .arg(operand->cl_vName, typeName, array->cl_vName, array->cl_vDataType);
    const QString places = cl_fPlacesRefusing(operand, typeName);
    if (places.isEmpty())
        return QString();
    return tr("%1 %2 tipine çevrilmedi: %3.").arg(operand->cl_vName, typeName, places);
}

QString _cl_operandManager::cl_fPlacesRefusing(_cl_operandDataDeger *operand, const QString &typeName)
{
    if (!operand || operand->cl_vDataType == typeName)
        return QString();
    QStringList places;
    // The receivers write into this local list, so they must be connected directly; the list is
    // read as soon as the emit returns.
    emit cl_sPlacesRefusingType(operand, typeName, &places);
    // The elements go with the array: the places that hold one are asked
    // too, and named with the element.
    if (operand->cl_vIsArray) {
        for (_cl_operandDataDeger *element : _cl_arrayElement::cl_fElementsOf(this, operand)) {
            QStringList own;
            emit cl_sPlacesRefusingType(element, typeName, &own);
            for (const QString &place : qAsConst(own))
                places << tr("%1 için %2").arg(element->cl_vName, place);
        }
    }
    if (places.isEmpty())
        return QString();
    // A long list is told by its first places and how many more there are.
    constexpr int named = 3;
    // With five places, the first three are joined by "; " and the count given for the rest is 2.
    QString text = places.mid(0, named).join(QStringLiteral("; "));
    if (places.size() > named)
        text += tr(" ve %n yer daha", nullptr, int(places.size()) - named);
    return text;
}

// A null operand gives false with an empty refusal, so false alone does not mean that there is a
// reason to show. An unchanged type gives true and sends no signal.
bool _cl_operandManager::cl_fTryChangeOperandDataType(_cl_operandDataDeger *operand, const QString &typeName,
                                                      QString *refusal)
{
    const QString reason = cl_fRetypeRefusal(operand, typeName);
    if (refusal)
        *refusal = reason;
    if (!reason.isEmpty() || !operand)
        return false;
    if (operand->cl_vDataType != typeName)
        cl_fChangeOperandDataType(operand, typeName);
    return true;
}

_cl_operandUses _cl_operandManager::cl_fTallyUses()
{
    _cl_operandUses uses(this);
    // Receivers get the address of a local object: they must add their counts during the emit and
    // not keep the pointer.
    emit cl_sTallyOperandUses(&uses);
    return uses;
}

// Asks the views once for the whole list. Nulls and repeats are skipped: for A, null, A, B with 2
// uses of A and 3 of B the result is 5.
int _cl_operandManager::cl_fCountUses(const QList<_cl_operandDataDeger *> &operands)
{
    const _cl_operandUses uses = cl_fTallyUses();
    QList<const _cl_operandDataDeger *> counted;
    int total = 0;
    for (const _cl_operandDataDeger *operand : operands) {
        if (!operand || counted.contains(operand))
            continue;
        counted.append(operand);
        total += uses.cl_fOf(operand);
    }
    return total;
}

// Searches the collected SCADA devices, not the operands, and gives the first position with
// exactly this name or -1.
int _cl_operandManager::cl_fIndexOfName(const QString &text) const
{
    for (int i = 0; i < cl_vScadaCihazlari.size(); ++i)
        if (cl_vScadaCihazlari.at(i).cl_vName == text)
            return i;
    return -1;
}

int _cl_operandManager::cl_fRetentiveOperandCount() const
{
    int count = 0;
    for (int i = 0; i < cl_vOperandSlotCount; ++i) {
        const _cl_operandDataDeger *r = cl_vSlots[i];
        if (r && r->cl_vRetentive && !isValueless(r->cl_vDataType))
            ++count;
    }
    return count;
}

QList<_cl_operandDataDeger *> _cl_operandManager::cl_fUserOperands() const
{
    QList<_cl_operandDataDeger *> list;
    for (int i = 0; i < cl_vOperandSlotCount; ++i) {
        _cl_operandDataDeger *r = cl_vSlots[i];
        if (r && !r->cl_vHidden && r->cl_vDataType != QLatin1String("Sbt") &&
            r->cl_vDataType != QLatin1String("Combo"))
            list.append(r);
    }
    return list;
}

void _cl_operandManager::cl_fRefreshCompleter()
{
    // Creating or deleting thousands of operands one by one would rebuild the
    // lists thousands of times; whoever reads them next builds them once.
    cl_vCompletersStale = true;
    // Sent on each call, even if the lists were stale already. A receiver that reads a completer
    // inside this signal builds the lists at once, and the saving is lost.
    emit cl_fCompleterUpdated();
}

// The reference is to the cache itself, which a rebuild clears and a deletion may shorten; copy
// the list before creating or deleting operands while going through it.
const QList<_cl_operandDataDeger *> &_cl_operandManager::cl_fCompleterOperands() const
{
    if (cl_vCompletersStale)
        cl_fBuildCompleters();
    return cl_vCompleterOperands;
}

// Takes 0 to 2 and gives null for anything else. The pointer holds until the next rebuild, which
// replaces the completer, so ask again after cl_fCompleterUpdated.
QCompleter *_cl_operandManager::cl_fCompleter(int which) const
{
    if (which < 0 || which >= 3)
        return nullptr;
    if (cl_vCompletersStale)
        cl_fBuildCompleters();
    return cl_vCompleters[which];
}

void _cl_operandManager::cl_fBuildCompleters() const
{
    cl_vCompletersStale = false;
    cl_vCompleterOperands.clear();
    cl_vCompleterOperands.reserve(cl_vUsedCount);
    QStringList names;
    names.reserve(cl_vUsedCount);
    for (int i = 0; i < cl_vOperandSlotCount; ++i) {
        _cl_operandDataDeger *r = cl_vSlots[i];
        // Operands with an owner are not offered, nor are those of the valueless types.
        if (r && !isValueless(r->cl_vDataType) && r->cl_vOwner.isEmpty()) {
            cl_vCompleterOperands.append(r);
            names.append(r->cl_vName);
        }
    }
    for (QCompleter *&completer : cl_vCompleters) {
        // Deferred: the rebuild may run from inside one of the old completer's
        // own signals (a name picked, then confirmed).
        if (completer)
            completer->deleteLater();
        completer = new QCompleter(names);
    }
}

// Brings the retentive names in line with the records' flags without moving any name. From "A",
// "_bos_", "B", a newly retentive C goes to the second position; if A is no longer retentive, the
// first becomes "_bos_". Names that match no record are left as they are.
void _cl_operandManager::cl_fSyncModbusNameList()
{
    for (int i = 0; i < cl_vOperandSlotCount; ++i) {
        const _cl_operandDataDeger *r = cl_vSlots[i];
        if (!r)
            continue;
        const int position = cl_vRetentiveNames.indexOf(r->cl_vName);
        if (r->cl_vRetentive) {
            if (position >= 0)
                continue;
            const int free = cl_vRetentiveNames.indexOf(freePosition);
            if (free >= 0)
                cl_vRetentiveNames[free] = r->cl_vName;
            else
                cl_vRetentiveNames.append(r->cl_vName);
        } else if (position >= 0) {
            cl_vRetentiveNames[position] = freePosition;
        }
    }
}

// To be called after the slots were filled directly. The count is taken as given, and later
// creations and deletions count on from it.
void _cl_operandManager::cl_fSetOperandCount(int count)
{
    cl_vUsedCount = count;
    cl_vIndexUsedCount = -1; // the slots were filled by hand
}

void _cl_operandManager::cl_fSetSimulasyonStatus(bool status)
{
    cl_vSimulasyonStatus = status;
}

} // namespace lumera
