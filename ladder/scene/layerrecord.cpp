// The page record: written at version 7 (or 5 for projects opened from an
// older format), read at every version from 1 to 7, into a fresh page or, for
// a sub-program import, into a page that may already hold items.
#include "core/commanddef.h"
#include "core/commandlibrary.h"
#include "core/logcategories.h"
#include "core/objeproperties.h"
#include "core/operanddatadeger.h"
#include "core/storedtext.h"
#include "core/streambuffer.h"
#include "ladder/scene/connector.h"
#include "ladder/scene/ladderetiket.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/layerhost.h"
#include "ladder/scene/layerrecordreader.h"
#include "ladder/scene/object.h"
#include "ladder/scene/pendingpage.h"

#include <QDataStream>
#include <QDebug>
#include <QHash>
#include <QIODevice>
#include <QtEndian>

#include <limits>

namespace lumera {

namespace {

// Writes a ladder page to a stream and reads it back as a header, then objects, connectors and
// labels, then page properties and, in the newest layout, two closing texts. The writer and the
// reader must agree on that order, because nothing in the stream marks where a part begins.
// Reading moves through stages held in the reader, so a page can be loaded in one call or in
// slices that continue where the last one ended. On an import, items take free slots, old numbers
// are mapped to new ones, and links are rewritten once objects and connectors are in. The first
// failure ends the reading and leaves an error status on the stream.
constexpr qint32 kCurrentVersion = 7;
// A record at this version ends after the page properties; the hash and identifier are written and
// read only at kCurrentVersion.
constexpr qint32 kOldLayoutVersion = 5;
constexpr int kOldFormatBelow = _cl_layer::cl_cCurrentLayoutFormat;

// Records below version 5 store group and kind names instead of a page type, so the type is looked
// up here. An unknown group falls back to the library's first group; an unknown kind or a missing
// library gives 0.
int pageTypeOfKind(const _cl_commandLibrary *library, const QString &groupName, const QString &kindName)
{
    if (!library || library->cl_vAltProgramListesi.isEmpty())
        return 0;
    const _cl_pageKindGroup *group = &library->cl_vAltProgramListesi.first();
    for (const _cl_pageKindGroup &candidate : library->cl_vAltProgramListesi) {
        if (candidate.cl_vName == groupName) {
            group = &candidate;
            break;
        }
    }
    for (const _cl_pageKind &kind : group->cl_vKinds) {
        if (kind.cl_vName == kindName)
            return kind.cl_vPageType;
    }
    return 0;
}

// Gives back the operands a refused or re-read object record took.
void releaseOperands(_cl_object *object)
{
    for (int slot = 0; slot < object->cl_fSlotCount(); ++slot) {
        if (_cl_operandDataDeger *operand = object->cl_fOperand(slot)) {
            // Undoes the count the load added, so a second reading does not count the same operand
            // twice: at 3 users, the first reading makes 4, this restores 3, and the second makes
            // 4 again. The count stops at 0.
            operand->cl_vUseCount = qMax(0, operand->cl_vUseCount - 1);
            object->cl_fSetOperand(slot, nullptr);
        }
    }
}

// Whether the next bytes read as the start of another object record (or of
// whatever follows the objects, which begins alike): an int16 number inside
// the tables, an int16, and an int32 version from 1 to 3.
bool nextRecordAligned(QDataStream &stream)
{
    // A reading that already failed is never aligned, whatever bytes come next.
    if (stream.status() != QDataStream::Ok || !stream.device())
        return false;
    // Peeking leaves the position alone, so the next record is still read from its first byte.
    const QByteArray bytes = stream.device()->peek(8);
    if (bytes.size() < 8)
        return false;
    const auto *data = reinterpret_cast<const uchar *>(bytes.constData());
    const quint16 number = qFromBigEndian<quint16>(data);
    // Bytes 2 and 3 are skipped, as they may hold any value. For example 00 05 00 0C 00 00 00 02
    // gives number 5 and version 2, which passes if 5 is inside the tables.
    const qint32 version = qFromBigEndian<qint32>(data + 4);
    return number < _cl_layer::cl_cTableSize && version >= 1 && version <= 3;
}

// The items of a table, in number order.
template <typename T> QVector<T *> presentIn(const _cl_itemTable<T> &table)
{
    QVector<T *> items;
    for (T *item : table) {
        if (item)
            items.append(item);
    }
    return items;
}

} // namespace

// The layout follows the format the host's project was loaded from; a layer without a host uses
// the current one. Any change to the order or width of a value here needs the same change in the
// reader.
void _cl_layer::cl_fLayerYaz(QDataStream &stream, bool byName)
{
    const bool oldLayout = cl_vHost && cl_vHost->cl_fLoadedFormatVersion() < kOldFormatBelow;
    // A page kept as its record writes it back as it was read; by name or
    // in the old layout it needs its items.
    if (cl_vPending && !byName && !oldLayout) {
        cl_vPending->cl_fWrite(*this, stream);
        return;
    }
    // Must come before the tables are collected below, since a page still kept as its record has
    // to be turned into items first.
    cl_fEnsureBuilt();
    const qint32 version = oldLayout ? kOldLayoutVersion : kCurrentVersion;
    // Counters and numbers take 16 bits. cl_fNumber reads them back unsigned, so 40000, stored as
    // -25536, returns as 40000.
    stream << version << cl_vName << qint32(cl_vPageType) << cl_vKindName
           << qint16(cl_vHost ? cl_vHost->cl_fItemCounter() : 0) << qint16(cl_vLabelCounter)
           << qint16(cl_vConnectorCounter) << qint16(cl_vPageNumber);

    // One pass over each table, rather than one to count
    // and one to write.
    const QVector<_cl_object *> objects = presentIn(cl_vObjects);
    const QVector<_cl_connector *> connectors = presentIn(cl_vConnectors);
    const QVector<_cl_ladderetiket *> labels = presentIn(cl_vLabels);
    // Saving by name always takes the direct branch, because the buffered object save has no
    // by-name form. Both branches must produce the same sequence: a count, then that many records,
    // for each table.
    if (!byName && _cl_streamBuffer::cl_fFits(stream)) {
        // The items' records collected in memory and written in one piece.
        _cl_streamBuffer buffer;
        buffer << qint16(objects.size());
        for (const _cl_object *object : objects)
            object->cl_fSave(buffer, stream);
        buffer << qint16(connectors.size());
        for (const _cl_connector *connector : connectors)
            connector->cl_fSave(buffer);
        buffer << qint16(labels.size());
        for (_cl_ladderetiket *label : labels)
            label->cl_fSave(buffer);
        buffer.cl_fWriteTo(stream);
    } else {
        stream << qint16(objects.size());
        for (const _cl_object *object : objects)
            object->cl_fSave(stream, byName);
        stream << qint16(connectors.size());
        for (const _cl_connector *connector : connectors)
            connector->cl_fSave(stream);
        stream << qint16(labels.size());
        for (_cl_ladderetiket *label : labels)
            label->cl_fSave(stream);
    }
    // Follows the labels directly and has no marker; the reader decides whether to expect it from
    // the page type in the header.
    if (cl_fIsPageLayer() && cl_vPageProperties)
        cl_vPageProperties->cl_fSave(stream);
    if (version == kCurrentVersion)
        stream << cl_vSifreHash << cl_vCIdentifier;
}

// Only logs; each caller must still return false itself to end the reading.
void _cl_layerRecordReader::cl_fStop(const char *text, int number) const
{
    qCDebug(cl_vSceneLog).noquote() << QString::fromUtf8(text) << cl_vLayer.cl_vName << number;
}

// A failed read gives 0, which is also a usable number, so callers check the stream status before
// trusting an item number. A negative stored value turns into a large one, -1 into 65535, and is
// left to the range check.
quint16 _cl_layerRecordReader::cl_fNumber()
{
    quint16 value = 0;
    cl_vStream >> value;
    return value;
}

// Kind 0 searches the objects and kind 1 the labels for the lowest empty slot; -1 means the table
// is full. Connectors have their own search in the layer.
int _cl_layerRecordReader::cl_fFreeSlot(int kind) const
{
    for (int i = 0; i < _cl_layer::cl_cTableSize; ++i) {
        if ((kind == 0 && !cl_vLayer.cl_vObjects.at(i)) || (kind == 1 && !cl_vLayer.cl_vLabels.at(i)))
            return i;
    }
    return -1;
}

// Values go into locals first, so a header cut short leaves the page's name, kind name, type and
// counters as they were. Needs cl_vVersion, which cl_fBegin reads.
bool _cl_layerRecordReader::cl_fReadHeader()
{
    _cl_layerHost *host = cl_vLayer.cl_fHost();
    QString name, groupName, kindName;
    qint32 type = 0;
    if (cl_vVersion >= 5) {
        cl_vStream >> storedText(name) >> type >> storedText(kindName);
    } else {
        cl_vStream >> storedText(name) >> storedText(groupName) >> storedText(kindName);
        type = pageTypeOfKind(host ? host->cl_fLibrary() : nullptr, groupName, kindName);
        cl_vLayer.cl_vKindGroupName = groupName;
    }
    const int itemCounter = cl_fNumber();
    const int labelCounter = cl_fNumber();
    const int connectorCounter = cl_fNumber();
    // Records of versions 1 and 2 hold no page number, so the page keeps the one it has.
    const int pageNumber = cl_vVersion >= 3 ? cl_fNumber() : cl_vLayer.cl_vPageNumber;
    if (cl_vStream.status() != QDataStream::Ok)
        return false;

    cl_vLayer.cl_vName = name;
    cl_vLayer.cl_vKindName = kindName;
    cl_vLayer.cl_vPageType = type;
    if (cl_vVersion >= 5)
        qCDebug(cl_vSceneLog) << "cl_fLayerOku" << name << type;
    // The project-wide counter is only raised here: at 40, a record saying 25 leaves it at 40. An
    // import from version 5 on skips this, as cl_fReadObjectRecord raises the counter for the
    // slots really taken.
    if (host && !(cl_vImporting && cl_vVersion >= 5) && itemCounter > host->cl_fItemCounter())
        host->cl_fSetItemCounter(itemCounter);
    // An imported page keeps its own counters and number; its items are
    // renumbered into the page, whatever the record's version.
    if (!cl_vImporting) {
        cl_vLayer.cl_vLabelCounter = labelCounter;
        cl_vLayer.cl_vConnectorCounter = connectorCounter;
        cl_vLayer.cl_vPageNumber = pageNumber;
    }
    return true;
}

// A version 2 property bag does not say which of its two encodings it uses. The record is read
// under the current guess and judged by whether the bytes after it look like a new record; if not,
// it is read once more under the other encoding.
bool _cl_layerRecordReader::cl_fReadObject(_cl_object *object)
{
    // Below version 5 the by-name request is ignored.
    const bool byName = cl_vVersion >= 5 && cl_vByName;
    if (!object->cl_vProperties) {
        object->cl_fLoad(cl_vStream, byName);
        return cl_vStream.status() == QDataStream::Ok;
    }

    QIODevice *device = cl_vStream.device();
    const qint64 start = device ? device->pos() : -1;
    // The bag as made, so that a second reading starts from the same values.
    _cl_ObjeProperties *bag = object->cl_vProperties;
    QHash<QString, QString> made;
    for (auto it = bag->cl_vPropertyMap.cbegin(); it != bag->cl_vPropertyMap.cend(); ++it)
        made.insert(it.key(), it.value()->cl_vValue);
    bag->cl_vV3InV2 = cl_vWithV3Properties;
    object->cl_fLoad(cl_vStream, byName);
    // Other bag versions have a single encoding, so the stream status alone decides.
    if (bag->cl_vLoadedVersion != 2)
        return cl_vStream.status() == QDataStream::Ok;
    if (nextRecordAligned(cl_vStream)) {
        cl_vEncodingFixed = true;
        return true;
    }
    // Once an earlier object has settled the encoding, a misfit means a broken record rather than
    // a wrong guess. Without a device position there is nothing to go back to either.
    if (cl_vEncodingFixed || start < 0) {
        cl_fStop("HATA: Scada obje stream hizasi bozuk, layer yukleme durduruldu!", object->cl_vItemNo);
        return false;
    }

    // Read the record again under the other encoding.
    releaseOperands(object);
    for (auto it = made.cbegin(); it != made.cend(); ++it)
        bag->cl_vPropertyMap.value(it.key())->cl_vValue = it.value();
    // QDataStream keeps its first error until it is reset; left in place, it would make the
    // alignment test refuse even a good second reading.
    cl_vStream.resetStatus();
    device->seek(start);
    cl_vWithV3Properties = !cl_vWithV3Properties;
    bag->cl_vV3InV2 = cl_vWithV3Properties;
    object->cl_fLoad(cl_vStream, byName);
    if (nextRecordAligned(cl_vStream)) {
        cl_vEncodingFixed = true;
        return true;
    }
    qCDebug(cl_vSceneLog).noquote() << QStringLiteral(
                              "HATA: Scada obje stream hizasi cozulemedi, layer yukleme durduruldu!")
                       << cl_vLayer.cl_vName << object->cl_vItemNo;
    return false;
}

// Checks the number, picks the slot, makes the object and only then loads the body into it. An
// import takes a free slot whatever number was stored; a plain read keeps the stored number and
// refuses one already in use.
bool _cl_layerRecordReader::cl_fReadObjectRecord()
{
    const int stored = cl_fNumber();
    // Cast back to signed, so a stored 65535 becomes -1 again.
    const int commandIndex = qint16(cl_fNumber());
    if (cl_vStream.status() != QDataStream::Ok)
        return false;
    if (!_cl_layer::cl_fIsValidNumber(stored)) {
        cl_fStop("HATA: Komut index sinir disi, layer yukleme durduruldu!", stored);
        return false;
    }
    int number = stored;
    if (cl_vImporting) {
        number = cl_fFreeSlot(0);
        if (number < 0) {
            qCDebug(cl_vSceneLog).noquote() << QStringLiteral("HATA: Boş komut index'i bulunamadı!");
            return false;
        }
    } else if (cl_vLayer.cl_vObjects.at(number)) {
        cl_fStop("HATA: Komut index tekrarlanmis, layer yukleme durduruldu!", stored);
        return false;
    }
    _cl_object *object = cl_vLayer.cl_fMakeObject(commandIndex, number);
    if (!object)
        return false;
    _cl_layerHost *host = cl_vLayer.cl_fHost();
    // Keeps the counter above each number in use: taking slot 12 with the counter at 10 moves it
    // to 13.
    if (host && number >= host->cl_fItemCounter())
        host->cl_fSetItemCounter(number + 1);
    if (!cl_fReadObject(object)) {
        // The status is still the one the load left, because cl_fMarkDamaged runs later, in
        // cl_fStep. Corrupt data removes the object; a record cut short or out of alignment keeps
        // it.
        if (cl_vStream.status() == QDataStream::ReadCorruptData) {
            // A damaged record leaves nothing behind.
            cl_fStop("HATA: Komut konumu sayfa disi, layer yukleme durduruldu!", stored);
            releaseOperands(object);
            cl_vLayer.cl_fRemoveObject(number);
        } else {
            // A kept object must be remembered even though its reading failed, or cl_fRewire would
            // leave the record's old connector numbers in it.
            cl_fRememberObject(stored, number);
        }
        return false;
    }
    cl_fRememberObject(stored, number);
    // Measured after the load and only for objects read in full, so a failed last object does not
    // widen the result.
    cl_vRightEdge = qMax(cl_vRightEdge, object->x() + object->cl_fPictureWidth());
    return true;
}

// Follows the same number rules as objects: a free slot on import, otherwise the stored number,
// refused when taken.
bool _cl_layerRecordReader::cl_fReadConnectorRecord()
{
    const int stored = cl_fNumber();
    if (cl_vStream.status() != QDataStream::Ok)
        return false;
    if (!_cl_layer::cl_fIsValidNumber(stored)) {
        cl_fStop("HATA: Konnektor index sinir disi, layer yukleme durduruldu!", stored);
        return false;
    }
    int number = stored;
    if (cl_vImporting) {
        number = cl_vLayer.cl_fFreeConnectorNumber(); // warns when none is left
        if (number < 0)
            return false;
    } else if (cl_vLayer.cl_vConnectors.at(number)) {
        cl_fStop("HATA: Konnektor index tekrarlanmis, layer yukleme durduruldu!", stored);
        return false;
    }
    _cl_connector *connector = cl_vLayer.cl_fCreateConnector(number);
    // Mapped before the load, so that a connector whose record fails partway still has its links
    // rewritten by cl_fRewire.
    if (cl_vImporting) {
        cl_vConnectorMap.insert(stored, number);
        cl_vReadConnectors.append(number);
    }
    // A record of another version has no known length: nothing after it
    // can be found.
    if (!connector->cl_fLoad(cl_vStream)) {
        connector->cl_vFresh = false;
        cl_fStop("HATA: Konnektor kaydi okunamadi, layer yukleme durduruldu!", stored);
        return false;
    }
    connector->cl_vFresh = false;
    return true;
}

// No map is kept for labels, since cl_fRewire follows links between objects and connectors only.
bool _cl_layerRecordReader::cl_fReadLabelRecord()
{
    const int stored = cl_fNumber();
    if (cl_vStream.status() != QDataStream::Ok)
        return false;
    if (!_cl_layer::cl_fIsValidNumber(stored)) {
        cl_fStop("HATA: Etiket index sinir disi, layer yukleme durduruldu!", stored);
        return false;
    }
    int number = stored;
    if (cl_vImporting) {
        number = cl_fFreeSlot(1);
        if (number < 0) {
            qCDebug(cl_vSceneLog).noquote() << QStringLiteral("HATA: Boş etiket index'i bulunamadı!");
            return false;
        }
        // An import does not take the label counter from the header, so it is moved past each slot
        // used here.
        if (cl_vLayer.cl_vLabelCounter <= number)
            cl_vLayer.cl_vLabelCounter = number + 1;
    } else if (cl_vLayer.cl_vLabels.at(number)) {
        cl_fStop("HATA: Etiket index tekrarlanmis, layer yukleme durduruldu!", stored);
        return false;
    }
    _cl_ladderetiket *label = cl_vLayer.cl_fCreateLabel(QPointF(0, 0), number);
    if (!label->cl_fLoad(cl_vStream)) {
        cl_fStop("HATA: Etiket kaydi okunamadi, layer yukleme durduruldu!", stored);
        // As with objects, corrupt data removes the label, while one that was merely cut short
        // stays.
        if (cl_vStream.status() == QDataStream::ReadCorruptData)
            cl_vLayer.cl_fRemoveLabel(number);
        return false;
    }
    return true;
}

// Turns stored numbers into page numbers. If stored object 3 went to slot 17 and nothing was read
// for 8, targets 3 and 8 become just 17. It must run once per import, as a second pass would take
// the new numbers for stored ones.
void _cl_layerRecordReader::cl_fRewire()
{
    // Links that name nothing of the imported record would join the page's
    // own items at random; they are dropped.
    const auto mapped = [](const QHash<int, int> &map, int number) { return map.value(number, -1); };
    for (int number : qAsConst(cl_vReadObjects)) {
        _cl_object *object = cl_vLayer.cl_fObject(number);
        // An unlinked object stays unlinked: -1 is never a key in the map, because stored numbers
        // are read unsigned.
        object->cl_vInputConnector = mapped(cl_vConnectorMap, object->cl_vInputConnector);
        object->cl_vOutputConnector = mapped(cl_vConnectorMap, object->cl_vOutputConnector);
    }
    for (int number : qAsConst(cl_vReadConnectors)) {
        _cl_connector *connector = cl_vLayer.cl_fConnector(number);
        if (!connector)
            continue;
        QList<int> targets, sources;
        for (int target : qAsConst(connector->cl_vTargets)) {
            if (cl_vObjectMap.contains(target))
                targets.append(cl_vObjectMap.value(target));
        }
        for (int source : qAsConst(connector->cl_vSources)) {
            if (cl_vObjectMap.contains(source))
                sources.append(cl_vObjectMap.value(source));
        }
        connector->cl_vTargets = targets;
        connector->cl_vSources = sources;
        connector->cl_fCollides(false);
    }
}

// Version 1 records have no page properties. The test uses the page type, so the header must have
// been read first.
void _cl_layerRecordReader::cl_fReadPageProperties()
{
    if (cl_vVersion < 2 || !_cl_layer::cl_fIsPageLayerType(cl_vLayer.cl_vPageType))
        return;
    cl_vLayer.cl_fCreatePageProperties(cl_vVersion);
    _cl_ObjeProperties *bag = cl_vLayer.cl_vPageProperties;
    if (!bag)
        return;
    bag->cl_fLoad(cl_vStream, cl_vLayer.cl_fHost() ? cl_vLayer.cl_fHost()->cl_fProjectFile() : QString());
    // Reached for versions 2 and 3 only. A page read without this property gets it with the value
    // 0, before the properties are applied to the layer below.
    if (cl_vVersion <= 3 && !bag->cl_fProperty(QStringLiteral("Ana_sayfa")))
        bag->cl_fAddProperty(QStringLiteral("Ana_sayfa"), QStringLiteral("check"), QStringLiteral("0"),
                             _cl_layer::tr("Anasayfa"), QStringLiteral("0"), QString());
    cl_vLayer.cl_fSetLAyerProperties(cl_vVersion);
}

// An error already on the stream is kept, so running past the end can still be told from corrupt
// data.
void _cl_layerRecordReader::cl_fMarkDamaged()
{
    // Nothing after a record read only in part can be found: the stream says so.
    if (cl_vStream.status() == QDataStream::Ok)
        cl_vStream.setStatus(QDataStream::ReadCorruptData);
}

// Has to run before cl_fStep, since the later parts choose their layout by the version read here.
// An empty stream reads as version 0 and is refused; the stage is then Done, so a later cl_fStep
// answers true at once.
bool _cl_layerRecordReader::cl_fBegin()
{
    cl_vStream >> cl_vVersion;
    cl_vLayer.cl_vLayerVersion = cl_vVersion;
    if (_cl_layerHost *host = cl_vLayer.cl_fHost())
        host->cl_fSetLastLayerVersion(cl_vVersion);
    qCDebug(cl_vSceneLog) << "cl_fGenelLayerVer" << cl_vVersion;
    if (cl_vVersion < 1 || cl_vVersion > kCurrentVersion || !cl_fReadHeader()) {
        cl_fMarkDamaged();
        cl_vStage = Stage::Done;
        return false;
    }
    return true;
}

// cl_fStep handles Tail and Done before calling this, so the default case is the label table.
bool _cl_layerRecordReader::cl_fReadRecord()
{
    switch (cl_vStage) {
    case Stage::Objects:
        return cl_fReadObjectRecord();
    case Stage::Connectors:
        return cl_fReadConnectorRecord();
    default:
        return cl_fReadLabelRecord();
    }
}

// Needs a positive number of records; with 0, a table that still has records never advances and a
// caller's loop would not end. Stage, count and records read are members, so the next call resumes
// in the middle of a table.
bool _cl_layerRecordReader::cl_fStep(int records)
{
    int left = records;
    while (cl_vStage != Stage::Done) {
        if (cl_vStage == Stage::Tail) {
            // With a limit of 10 and 9 records read in this call, 1 is left, so the tail waits for
            // the next call. It runs at once only when this call has read no record.
            if (left < records)
                return false; // the rest is a step of its own
            cl_fFinish();
            cl_vStage = Stage::Done;
            break;
        }
        // Each table starts with its record count.
        if (cl_vCount < 0) {
            cl_vCount = cl_fNumber();
            cl_vRecordsRead = 0;
        }
        bool read = true;
        while (read && cl_vRecordsRead < cl_vCount && left > 0) {
            read = cl_fReadRecord();
            // Counted even when the read failed, so the progress shown includes the record reading
            // stopped at.
            ++cl_vRecordsRead;
            --left;
            if (cl_vStage == Stage::Objects)
                ++cl_vObjectsRead;
        }
        // The limit ran out inside the table; the stage and count stay as they are for the next
        // call.
        if (read && cl_vRecordsRead < cl_vCount)
            return false;
        // Imported wires and objects are renumbered once both tables are in,
        // or reading stopped before.
        if (cl_vImporting && (cl_vStage == Stage::Connectors || (cl_vStage == Stage::Objects && !read)))
            cl_fRewire();
        if (!read) {
            cl_fMarkDamaged();
            cl_vStage = Stage::Done;
            break;
        }
        cl_vStage = cl_vStage == Stage::Objects      ? Stage::Connectors
                    : cl_vStage == Stage::Connectors ? Stage::Labels
                                                     : Stage::Tail;
        // Makes the next round read the new table's own count.
        cl_vCount = -1;
    }
    return true;
}

// The two texts are stored together or not at all, so a record cut short between them changes
// neither. The placement check runs for the current version even when they could not be read.
void _cl_layerRecordReader::cl_fFinish()
{
    cl_fReadPageProperties();
    if (cl_vVersion == kCurrentVersion) {
        QString hash, identifier;
        cl_vStream >> storedText(hash) >> storedText(identifier);
        if (cl_vStream.status() == QDataStream::Ok) {
            cl_vLayer.cl_vSifreHash = hash;
            cl_vLayer.cl_vCIdentifier = identifier;
        }
        cl_vLayer.cl_fCheckPlacement();
    }
}

// Usually takes two steps: the first reads all the records, the second the tail. A refused header
// skips both and gives 0.
double _cl_layerRecordReader::cl_fRead()
{
    if (cl_fBegin()) {
        while (!cl_fStep(std::numeric_limits<int>::max())) {
        }
    }
    return cl_vRightEdge;
}

// The reader lives only for this call, so its number maps and encoding guess start afresh for each
// page.
double _cl_layer::cl_fLayerOku(QDataStream &stream, bool importing, bool byName)
{
    return _cl_layerRecordReader(*this, stream, importing, byName).cl_fRead();
}

} // namespace lumera
