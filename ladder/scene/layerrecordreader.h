#pragma once

#include <QHash>
#include <QList>
#include <QtGlobal>

class QDataStream;

namespace lumera {

class _cl_layer;
class _cl_object;

// Reads one page record into a layer. Every number read names a table entry,
// so each is checked against the tables before it is used; reading stops at
// the first number, record or alignment it cannot trust, keeping what was read.
// The record is read whole (cl_fRead) or a part at a time (cl_fBegin, then
// cl_fStep until it answers true), with the same result.
class _cl_layerRecordReader
{
public:
    _cl_layerRecordReader(_cl_layer &layer, QDataStream &stream, bool importing, bool byName)
        : cl_vLayer(layer), cl_vStream(stream), cl_vImporting(importing), cl_vByName(byName)
    {}

    // The whole record; the right edge of the objects read.
    double cl_fRead();
    // The version and the header; false when the record stops there.
    bool cl_fBegin();
    // At most `records` object, wire and label records, or the rest of the
    // record after the last label (the page properties, the hash and the
    // placement check) as a step of its own; true when the record is read
    // to its end or reading stopped.
    bool cl_fStep(int records);
    double cl_fRightEdge() const { return cl_vRightEdge; }
    // Object records read so far, the one reading stopped at included.
    int cl_fObjectsRead() const { return cl_vObjectsRead; }

private:
    enum class Stage { Objects, Connectors, Labels, Tail, Done };

    bool cl_fReadHeader();
    bool cl_fReadObjectRecord();
    bool cl_fReadObject(_cl_object *object);
    bool cl_fReadConnectorRecord();
    bool cl_fReadLabelRecord();
    bool cl_fReadRecord();
    void cl_fFinish();
    void cl_fRewire();
    // Only an imported page is renumbered, and so needs to know where each
    // stored number went; a page read as it was keeps its numbers.
    void cl_fRememberObject(int stored, int number)
    {
        if (!cl_vImporting)
            return;
        cl_vObjectMap.insert(stored, number);
        cl_vReadObjects.append(number);
    }
    void cl_fReadPageProperties();
    void cl_fStop(const char *text, int number) const;
    void cl_fMarkDamaged();
    quint16 cl_fNumber();
    int cl_fFreeSlot(int kind) const;

    _cl_layer &cl_vLayer;
    QDataStream &cl_vStream;
    bool cl_vImporting;
    bool cl_vByName;
    qint32 cl_vVersion = 0;
    double cl_vRightEdge = 0;
    // Where a read a part at a time stands: the table being read, its
    // record count (-1 before the count is read) and the records read of it.
    Stage cl_vStage = Stage::Objects;
    int cl_vCount = -1;
    int cl_vRecordsRead = 0;
    int cl_vObjectsRead = 0;
    // Page objects' bags of version 2 come in two encodings; once one has
    // read cleanly it holds for the rest of the page.
    bool cl_vEncodingFixed = false;
    bool cl_vWithV3Properties = true;
    // Filled when importing only.
    QHash<int, int> cl_vObjectMap;    // stored item number -> number in this page
    QHash<int, int> cl_vConnectorMap; // stored connector number -> number in this page
    QList<int> cl_vReadObjects;
    QList<int> cl_vReadConnectors;
};

} // namespace lumera
