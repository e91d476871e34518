/*
 * Writes a BareProject through a QDataStream field by field and parses it back. bareWrite and
 * bareRead follow the same sequence: head bytes, operand block, middle bytes, page block, tail
 * bytes. The write and read helpers mirror each other: the order and width of their fields are the
 * format, so a change to one needs the same change in the other. Lists of varying length within a
 * page lie end to end in flat arrays, divided up by the counts in its objects and connectors.
 */
#include "bench/project_io/barestream.h"

#include "core/checkeddatafile.h"
#include "ladder/scene/layer.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QFile>

namespace lumera {
namespace bench {

namespace {

// The only record versions the bare reader parses: what the editor writes
// for a project of the current format.
constexpr qint32 kOperandVersion = 4;
constexpr qint32 kPageVersion = 7;
constexpr qint32 kObjectVersion = 2;
constexpr qint32 kConnectorVersion = 1;
constexpr qint32 kLabelVersion = 1;

// The version written is the one held in the record, not kOperandVersion, so a record needs its
// version filled in before readOperand will take it back.
void writeOperand(QDataStream &out, const BareOperand &o)
{
    out << o.version << o.slot << o.name << o.type << o.isArray << o.arraySize << o.description
        << o.powerOnValue << o.storedInt << o.streamText1 << o.streamText2 << o.text << o.moduleFlag
        << o.altValue << o.retentive << o.modbusAddress << o.owner << o.paramKind;
}

void writePage(QDataStream &out, const BarePage &page)
{
    out << page.version << page.name << page.type << page.kindName << page.itemCounter << page.labelCounter
        << page.connectorCounter << page.pageNumber;
    out << qint16(page.objects.size());
    // One pointer walks the slots of all objects, so the filled counts must add up to half the
    // length of operandSlots. With filled 2 and then 1, the first object takes entries 0 to 3 and
    // the second 4 and 5.
    const qint16 *slot = page.operandSlots.data();
    for (const BareObject &object : page.objects) {
        out << object.number << object.command << object.version << object.x << object.y << object.input
            << object.output << object.filled;
        for (int i = 0; i < object.filled; ++i, slot += 2)
            out << slot[0] << slot[1];
    }
    out << qint16(page.connectors.size());
    const qint16 *end = page.ends.data();
    for (const BareConnector &connector : page.connectors) {
        out << connector.number << connector.version << connector.rail << connector.targets;
        for (int i = 0; i < connector.targets; ++i)
            out << *end++;
        out << connector.sources;
        for (int i = 0; i < connector.sources; ++i)
            out << *end++;
    }
    out << qint16(page.labels.size());
    for (const BareLabel &label : page.labels)
        out << label.number << label.version << label.text << label.x << label.y;
    out << page.hash << page.identifier;
}

bool readOperand(QDataStream &in, BareOperand &o)
{
    in >> o.version;
    if (o.version != kOperandVersion)
        return false;
    in >> o.slot >> o.name >> o.type >> o.isArray >> o.arraySize >> o.description >> o.powerOnValue >>
        o.storedInt >> o.streamText1 >> o.streamText2 >> o.text >> o.moduleFlag >> o.altValue >>
        o.retentive >> o.modbusAddress >> o.owner >> o.paramKind;
    // QDataStream keeps its first error until it is reset, so this one check covers all the fields
    // above.
    return in.status() == QDataStream::Ok;
}

bool readPage(QDataStream &in, BarePage &page)
{
    in >> page.version;
    if (page.version != kPageVersion)
        return false;
    in >> page.name >> page.type >> page.kindName >> page.itemCounter >> page.labelCounter >>
        page.connectorCounter >> page.pageNumber;
    if (_cl_layer::cl_fIsPageLayerType(page.type))
        return false; // page properties: not parsed here
    qint16 count = 0;
    in >> count;
    // The count is signed; a negative one gives an empty list instead of a huge resize.
    page.objects.resize(qMax<qint16>(count, 0));
    for (BareObject &object : page.objects) {
        in >> object.number >> object.command >> object.version;
        if (object.version != kObjectVersion)
            return false;
        in >> object.x >> object.y >> object.input >> object.output >> object.filled;
        for (int i = 0; i < object.filled; ++i) {
            qint16 slot = 0, operand = 0;
            in >> slot >> operand;
            page.operandSlots.push_back(slot);
            page.operandSlots.push_back(operand);
        }
        if (in.status() != QDataStream::Ok)
            return false;
    }
    in >> count;
    page.connectors.resize(qMax<qint16>(count, 0));
    for (BareConnector &connector : page.connectors) {
        in >> connector.number >> connector.version;
        if (connector.version != kConnectorVersion)
            return false;
        in >> connector.rail >> connector.targets;
        for (int i = 0; i < connector.targets; ++i) {
            qint16 number = 0;
            in >> number;
            // Targets and then sources are appended in file order, the order in which writePage
            // takes them out again.
            page.ends.push_back(number);
        }
        in >> connector.sources;
        for (int i = 0; i < connector.sources; ++i) {
            qint16 number = 0;
            in >> number;
            page.ends.push_back(number);
        }
    }
    in >> count;
    page.labels.resize(qMax<qint16>(count, 0));
    for (BareLabel &label : page.labels) {
        in >> label.number >> label.version;
        if (label.version != kLabelVersion)
            return false;
        in >> label.text >> label.x >> label.y;
    }
    in >> page.hash >> page.identifier;
    return in.status() == QDataStream::Ok;
}

} // namespace

bool bareWrite(const BareProject &project, const QString &path)
{
    _cl_checkedDataFile file;
    if (!file.cl_fOpen(path))
        return false;
    QDataStream &out = file.cl_vStream;
    // Raw writing puts no length in front, unlike the << operator for a QByteArray, so bareRead
    // has to be told the sizes of head and middle.
    out.writeRawData(project.head.constData(), project.head.size());
    out << project.operandBlockVersion << quint16(project.operands.size());
    for (const BareOperand &operand : project.operands)
        writeOperand(out, operand);
    out.writeRawData(project.middle.constData(), project.middle.size());
    out << project.pageBlockVersion << quint16(project.pages.size());
    for (const BarePage &page : project.pages)
        writePage(out, page);
    out.writeRawData(project.tail.constData(), project.tail.size());
    return file.cl_fCommit(path);
}

// Fills project as it goes, so after a false return it may hold part of the file. Slots and ends
// are appended to what a page already has, so project should start out empty. The text in why is
// set only on failure.
bool bareRead(const QString &path, int headSize, int middleSize, BareProject *project, QString *why)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *why = QStringLiteral("cannot open");
        return false;
    }
    QByteArray data = file.readAll();
    file.close();
    const int dataSize = data.size() - _cl_checkedDataFile::cl_cTrailerSize;
    // The trailer is the number 16 as four big-endian bytes, then the 16-byte MD5 of everything
    // before it, the form QDataStream gives a QByteArray. A file shorter than the trailer makes
    // dataSize negative and is refused before any slicing.
    if (dataSize < 0 || data.mid(dataSize, 4) != QByteArray::fromHex("00000010") ||
        data.mid(dataSize + 4) !=
            QCryptographicHash::hash(QByteArray::fromRawData(data.constData(), dataSize),
                                     QCryptographicHash::Md5)) {
        *why = QStringLiteral("checksum trailer");
        return false;
    }
    // Without this the tail, taken below as all that is left, would include the old trailer, and
    // bareWrite would write it out as project data.
    data.truncate(dataSize);

    QDataStream in(data);
    project->head.resize(headSize);
    in.readRawData(project->head.data(), headSize);
    quint16 count = 0;
    in >> project->operandBlockVersion >> count;
    project->operands.resize(count);
    for (BareOperand &operand : project->operands) {
        if (!readOperand(in, operand)) {
            *why = QStringLiteral("operand record");
            return false;
        }
    }
    project->middle.resize(middleSize);
    in.readRawData(project->middle.data(), middleSize);
    in >> project->pageBlockVersion >> count;
    project->pages.resize(count);
    for (BarePage &page : project->pages) {
        if (!readPage(in, page)) {
            *why = QStringLiteral("page record of %1").arg(page.name);
            return false;
        }
    }
    const qint64 at = in.device()->pos();
    project->tail = data.mid(int(at));
    // A file that ends within the middle block leaves the page count at 0, so no page record
    // reports it and the failure shows here.
    if (in.status() != QDataStream::Ok) {
        *why = QStringLiteral("stream cut short");
        return false;
    }
    return true;
}

} // namespace bench
} // namespace lumera
