// The skim of a ladder page record at open, and the page's first build from
// the bytes the skim kept.
#include "ladder/scene/pendingpage.h"

#include "core/commanddef.h"
#include "core/globalenv.h"
#include "core/logcategories.h"
#include "core/operanddatadeger.h"
#include "core/operandmanager.h"
#include "core/operanduses.h"
#include "core/sceneposition.h"
#include "core/streamcursor.h"
#include "ladder/scene/ladderetiket.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/layerhost.h"
#include "ladder/scene/object.h"
#include "ladder/scene/pagebuild.h"

#include <QBuffer>
#include <QDataStream>
#include <QDebug>
#include <QIODevice>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>

namespace lumera {

namespace {

// The record versions the skim knows: what this program writes today.
constexpr qint32 kPageVersion = 7;
constexpr qint32 kObjectVersion = 2;
constexpr qint32 kConnectorVersion = 1;
constexpr qint32 kLabelVersion = 1;

struct Header
{
    qint32 version = 0;
    QString name;
    qint32 type = 0;
    QString kindName;
    quint16 itemCounter = 0;
    quint16 labelCounter = 0;
    quint16 connectorCounter = 0;
    quint16 pageNumber = 0;
    QString hash;
    QString identifier;
    int itemsBelow = 0; // one past the highest item number
};

// Reads a boolean as the byte it is, so that only 0 and 1 pass: any other
// byte would be written back as 1.
bool readBool(_cl_streamCursor &in, bool *value)
{
    quint8 byte = 0;
    in >> byte;
    *value = byte != 0;
    return byte <= 1;
}

bool readEnds(_cl_streamCursor &in)
{
    quint8 count = 0;
    in >> count;
    for (int i = 0; i < count; ++i) {
        quint16 number = 0;
        in >> number;
        // The full read drops a number outside the tables, so the record
        // would not be written back as it is.
        if (!_cl_layer::cl_fIsValidNumber(number))
            return false;
    }
    return true;
}

// Whether a label read at that place is built there. The reader makes a label
// at the page's corner and then moves it, and Qt takes a place within 1e-12
// of where an item stands as no move: such a place, negative zeros too, is
// built as the corner itself and written back as 0,0.
bool labelStaysAt(double x, double y)
{
    if (QPointF(x, y) != QPointF())
        return true;
    return x == 0 && y == 0 && !std::signbit(x) && !std::signbit(y);
}

} // namespace

// Reads the record, checking what the full read checks and that writing the
// built page would give back the same bytes: numbers inside the tables and
// rising (the writer walks its tables in order), places on the page, slots
// of the command each holding an operand that exists, no property bags.
class _cl_pendingSkim
{
public:
    _cl_pendingSkim(_cl_layer &layer, const QByteArray &bytes, qint64 position)
        : cl_vLayer(layer), cl_vBytes(bytes), cl_vStream(bytes, position)
    {}

    bool cl_fRead(_cl_pendingPage &page, Header &header);
    qint64 cl_fPosition() const { return cl_vStream.cl_fPosition(); }

private:
    bool cl_fOk() const { return cl_vStream.cl_fOk(); }
    bool cl_fReadObjects(_cl_pendingPage &page, QVector<quint16> &held, Header &header);
    bool cl_fReadConnectors();
    bool cl_fReadLabels(_cl_pendingPage &page);

    _cl_layer &cl_vLayer;
    const QByteArray &cl_vBytes;
    _cl_streamCursor cl_vStream;
};

bool _cl_pendingSkim::cl_fReadObjects(_cl_pendingPage &page, QVector<quint16> &held, Header &header)
{
    const _cl_operandManager *operands = cl_vLayer.cl_vOperandManager;
    quint16 count = 0;
    cl_vStream >> count;
    int previous = -1;
    for (int i = 0; i < count; ++i) {
        quint16 number = 0, command = 0;
        qint32 version = 0;
        cl_vStream >> number >> command >> version;
        if (!cl_fOk() || !_cl_layer::cl_fIsValidNumber(number) || number <= previous ||
            version != kObjectVersion)
            return false;
        const _cl_commandDef *def = cl_vLayer.cl_fCommandDef(qint16(command));
        if (!def || def->cl_vKomutTipi.contains(QLatin1String("SCADA")) ||
            def->cl_vKomutTipi.contains(QLatin1String("RLQ")))
            return false;
        double x = 0, y = 0;
        qint16 in = 0, out = 0, filled = 0;
        cl_vStream >> x >> y >> in >> out >> filled;
        if (!cl_fOk() || !cl_fIsScenePoint(QPointF(x, y)) || in < -1 || out < -1 || filled < 0)
            return false;
        // The full read puts a command on the grid; one written off it would
        // be written back elsewhere once built.
        const QPointF onGrid =
            _cl_globalEnv::cl_fLadderGridPoint(QPointF(x, y)) + QPointF(0, def->cl_vPictureYOffset);
        if (onGrid.x() != x || onGrid.y() != y)
            return false;
        int lastSlot = -1;
        for (int j = 0; j < filled; ++j) {
            qint16 slot = 0, operand = 0;
            cl_vStream >> slot >> operand;
            if (!cl_fOk() || slot <= lastSlot || slot >= def->cl_vOperandDefs.size() || operand < 0 ||
                operand >= cl_vOperandSlotCount || !operands->cl_vSlots[operand])
                return false;
            held.append(quint16(operand));
            lastSlot = slot;
        }
        page.cl_vRightEdge = qMax(page.cl_vRightEdge, x + def->cl_vPictureWidth);
        page.cl_vCommands.append(qint16(command));
        page.cl_vHeldEnds.append(held.size());
        header.itemsBelow = number + 1;
        previous = number;
    }
    return true;
}

bool _cl_pendingSkim::cl_fReadConnectors()
{
    quint16 count = 0;
    cl_vStream >> count;
    int previous = -1;
    for (int i = 0; i < count; ++i) {
        quint16 number = 0;
        qint32 version = 0;
        bool rail = false;
        cl_vStream >> number >> version;
        if (!cl_fOk() || !_cl_layer::cl_fIsValidNumber(number) || number <= previous ||
            version != kConnectorVersion || !readBool(cl_vStream, &rail) || !readEnds(cl_vStream) ||
            !readEnds(cl_vStream) || !cl_fOk())
            return false;
        previous = number;
    }
    return true;
}

bool _cl_pendingSkim::cl_fReadLabels(_cl_pendingPage &page)
{
    quint16 count = 0;
    cl_vStream >> count;
    int previous = -1;
    for (int i = 0; i < count; ++i) {
        quint16 number = 0;
        qint32 version = 0;
        cl_vStream >> number >> version;
        if (!cl_fOk() || !_cl_layer::cl_fIsValidNumber(number) || number <= previous ||
            version != kLabelVersion)
            return false;
        _cl_labelRow row;
        double x = 0;
        cl_vStream >> row.cl_vText >> x >> row.cl_vY;
        // The writer turns an empty text into a blank.
        if (!cl_fOk() || !cl_fIsScenePoint(QPointF(x, row.cl_vY)) || !labelStaysAt(x, row.cl_vY) ||
            row.cl_vText.isEmpty())
            return false;
        row.cl_vNumber = number;
        page.cl_vLabels.append(row);
        previous = number;
    }
    return true;
}

bool _cl_pendingSkim::cl_fRead(_cl_pendingPage &page, Header &header)
{
    cl_vStream >> header.version;
    if (!cl_fOk() || header.version != kPageVersion)
        return false;
    cl_vStream >> header.name >> header.type >> header.kindName >> header.itemCounter >>
        header.labelCounter >> header.connectorCounter >> header.pageNumber;
    // Web and panel pages carry bags; they are read in full.
    if (!cl_fOk() || _cl_layer::cl_fIsPageLayerType(header.type))
        return false;
    const qint64 bodyStart = cl_vStream.cl_fPosition();
    QVector<quint16> held;
    if (!cl_fReadObjects(page, held, header) || !cl_fReadConnectors() || !cl_fReadLabels(page))
        return false;
    const qint64 bodyEnd = cl_vStream.cl_fPosition();
    cl_vStream >> header.hash >> header.identifier;
    if (!cl_fOk())
        return false;
    page.cl_vBody = cl_vBytes.mid(int(bodyStart), int(bodyEnd - bodyStart));
    page.cl_vHeldSlots = held;
    std::sort(held.begin(), held.end());
    held.erase(std::unique(held.begin(), held.end()), held.end());
    page.cl_vSortedSlots = held;
    std::sort(page.cl_vCommands.begin(), page.cl_vCommands.end());
    page.cl_vCommands.erase(std::unique(page.cl_vCommands.begin(), page.cl_vCommands.end()),
                            page.cl_vCommands.end());
    return true;
}

std::unique_ptr<_cl_pendingPage> _cl_pendingPage::cl_fSkim(_cl_layer &layer, QDataStream &stream)
{
    // The project is read from its bytes in memory; the skim reads them in
    // place and moves the stream on past the record when it keeps it.
    auto *buffer = qobject_cast<QBuffer *>(stream.device());
    _cl_layerHost *host = layer.cl_fHost();
    if (!buffer || !host || !layer.cl_vOperandManager || stream.status() != QDataStream::Ok ||
        stream.byteOrder() != QDataStream::BigEndian ||
        stream.floatingPointPrecision() != QDataStream::DoublePrecision)
        return nullptr;
    std::unique_ptr<_cl_pendingPage> page(new _cl_pendingPage);
    Header header;
    _cl_pendingSkim skim(layer, buffer->data(), buffer->pos());
    if (!skim.cl_fRead(*page, header) || !buffer->seek(skim.cl_fPosition()))
        return nullptr;

    // What the full read gives the page and the project.
    layer.cl_vLayerVersion = header.version;
    host->cl_fSetLastLayerVersion(header.version);
    layer.cl_vName = header.name;
    layer.cl_vKindName = header.kindName;
    layer.cl_vPageType = header.type;
    const int counter = qMax<int>(header.itemCounter, header.itemsBelow);
    if (counter > host->cl_fItemCounter())
        host->cl_fSetItemCounter(counter);
    layer.cl_vLabelCounter = header.labelCounter;
    layer.cl_vConnectorCounter = header.connectorCounter;
    layer.cl_vPageNumber = header.pageNumber;
    for (quint16 slot : qAsConst(page->cl_vHeldSlots))
        ++layer.cl_vOperandManager->cl_vSlots[slot]->cl_vUseCount;
    layer.cl_vSifreHash = header.hash;
    layer.cl_vCIdentifier = header.identifier;
    return page;
}

void _cl_pendingPage::cl_fWrite(const _cl_layer &layer, QDataStream &stream) const
{
    const _cl_layerHost *host = layer.cl_fHost();
    stream << kPageVersion << layer.cl_vName << qint32(layer.cl_vPageType) << layer.cl_vKindName
           << qint16(host ? host->cl_fItemCounter() : 0) << qint16(layer.cl_vLabelCounter)
           << qint16(layer.cl_vConnectorCounter) << qint16(layer.cl_vPageNumber);
    stream.writeRawData(cl_vBody.constData(), cl_vBody.size());
    stream << layer.cl_vSifreHash << layer.cl_vCIdentifier;
}

QByteArray _cl_pendingPage::cl_fRecord(const _cl_layer &layer) const
{
    QByteArray record;
    QDataStream stream(&record, QIODevice::WriteOnly);
    cl_fWrite(layer, stream);
    return record;
}

bool _cl_pendingPage::cl_fUsesSlot(int slot) const
{
    return std::binary_search(cl_vSortedSlots.cbegin(), cl_vSortedSlots.cend(), slot);
}

void _cl_pendingPage::cl_fTallyUses(const _cl_layer &layer, _cl_operandUses &uses) const
{
    for (quint16 slot : cl_vHeldSlots)
        uses.cl_fAdd(layer.cl_vOperandManager->cl_vSlots[slot]);
}

bool _cl_pendingPage::cl_fHoldsCommand(int commandIndex) const
{
    return std::binary_search(cl_vCommands.cbegin(), cl_vCommands.cend(), qint16(commandIndex));
}

void _cl_pendingPage::cl_fReleaseUses(const _cl_layer &layer, int fromObject, int toObject) const
{
    const auto end = [this](int objects) {
        return objects <= 0 ? 0 : cl_vHeldEnds.value(qMin(objects, cl_vHeldEnds.size()) - 1);
    };
    for (int i = end(fromObject); i < end(toObject); ++i) {
        if (_cl_operandDataDeger *operand = layer.cl_vOperandManager->cl_vSlots[cl_vHeldSlots.at(i)])
            operand->cl_vUseCount = qMax(0, operand->cl_vUseCount - 1);
    }
}

// ---- The page's side ----------------------------------------------------------

double _cl_layer::cl_fLayerOkuOnDemand(QDataStream &stream)
{
    // Only a project of the current format keeps its records as they were
    // written; an older one is written back in another layout.
    if (cl_vHost && cl_vHost->cl_fLoadedFormatVersion() >= cl_cCurrentLayoutFormat && !cl_vPending) {
        if (std::unique_ptr<_cl_pendingPage> pending = _cl_pendingPage::cl_fSkim(*this, stream)) {
            pending->cl_vViewWidth = cl_fFirstViewWidth();
            const double edge = pending->cl_vRightEdge;
            cl_vPending = std::move(pending);
            return edge;
        }
    }
    return cl_fLayerOku(stream, false, false);
}

void _cl_layer::cl_fEnsureBuilt()
{
    // The last step (the check that closes the build) is one of its own.
    while (cl_vPending && !cl_fBuildStep(std::numeric_limits<int>::max())) {
    }
}

bool _cl_layer::cl_fBuildStep(int records)
{
    if (!cl_vPending)
        return true;
    // Taken for the step: everything the read calls finds the page as an
    // ordinary one being read. Between steps the page is still kept as its
    // record to everyone else (its items so far are a part of what the
    // record holds), and anything that needs its items finishes the build.
    std::unique_ptr<_cl_pendingPage> pending = std::move(cl_vPending);
    if (!cl_vBuild) {
        cl_vBuild = std::make_unique<_cl_pageBuild>(*this, pending->cl_fRecord(*this));
        // Qt's index of the items by place is a tree that every item added
        // or moved while it stands must be taken out of and put back into,
        // and any query in between rebuilds; the build adds and routes
        // thousands of items and finds their neighbours through indexes of
        // the page's own. The page goes without the tree until it is made;
        // the tree is then built in one go at the first look (the first
        // drawing).
        setItemIndexMethod(QGraphicsScene::NoIndex);
    }
    cl_vBuildViewWidth = pending->cl_vViewWidth;
    const bool done = cl_vBuild->cl_fStep(records);
    cl_vBuildViewWidth = -1;
    // The objects read took their operands' uses again; those the skim took
    // for them are given back, so that the counts stay what they were between
    // steps; once the page is built, those of every object.
    const int released = cl_vBuild->cl_vObjectsReleased;
    cl_vBuild->cl_vObjectsReleased = done ? pending->cl_fObjectCount() : cl_vBuild->cl_fObjectsRead();
    pending->cl_fReleaseUses(*this, released, cl_vBuild->cl_vObjectsReleased);
    if (!done) {
        cl_vPending = std::move(pending);
        return false;
    }
    // The open checks every page it reads once more (the read itself ends
    // with a check): the page is left as the open would have left it.
    cl_fCheckPlacement();
    if (!cl_vBuild->cl_fReadWhole())
        qCDebug(cl_vSceneLog).noquote() << QStringLiteral("HATA: Sayfa kaydi yeniden okunamadi:") << cl_vName;
    cl_vBuild.reset();
    setItemIndexMethod(QGraphicsScene::BspTreeIndex);
    return true;
}

bool _cl_layer::cl_fHoldsCommand(int commandIndex) const
{
    if (cl_vPending)
        return cl_vPending->cl_fHoldsCommand(commandIndex);
    for (const _cl_object *object : cl_vObjects) {
        if (object && object->cl_vCommandIndex == commandIndex)
            return true;
    }
    return false;
}

QVector<_cl_labelRow> _cl_layer::cl_fLabelRows() const
{
    if (cl_vPending)
        return cl_vPending->cl_vLabels;
    QVector<_cl_labelRow> rows;
    for (const _cl_ladderetiket *label : cl_vLabels) {
        if (label)
            rows.append({label->cl_vNumber, label->cl_vText, label->y()});
    }
    return rows;
}

} // namespace lumera
