// The yardstick of the project bench: a bare data-stream writer and reader
// of the very bytes the editor saves. The values of the operand records and
// of each page's header, object, connector and label records sit in plain
// arrays and go through the stream's operators one by one; the small blocks
// between them (project header, configuration, watch tables, designer, and
// everything after the pages) are copied whole. The file is written through
// the same safe-save file as a project, with its checksum trailer, and the
// reader checks that trailer before it parses.
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <vector>

namespace lumera {
namespace bench {

struct BareOperand
{
    qint32 version = 0;
    qint16 slot = 0;
    QString name;
    qint8 type = 0;
    bool isArray = false;
    qint16 arraySize = 0;
    QString description;
    QString powerOnValue;
    qint32 storedInt = 0;
    QString streamText1;
    QString streamText2;
    QString text;
    bool moduleFlag = false;
    QString altValue;
    bool retentive = false;
    qint32 modbusAddress = 0;
    QString owner;
    qint32 paramKind = 0;
};

struct BareObject
{
    qint16 number = 0;
    qint16 command = 0;
    qint32 version = 0;
    double x = 0;
    double y = 0;
    qint16 input = 0;
    qint16 output = 0;
    qint16 filled = 0; // pairs (slot, operand's slot) in the page's operandSlots
};

struct BareConnector
{
    qint16 number = 0;
    qint32 version = 0;
    bool rail = false;
    quint8 targets = 0; // item numbers in the page's end array, targets first
    quint8 sources = 0;
};

struct BareLabel
{
    qint16 number = 0;
    qint32 version = 0;
    QString text;
    double x = 0;
    double y = 0;
};

struct BarePage
{
    qint32 version = 0;
    QString name;
    qint32 type = 0;
    QString kindName;
    qint16 itemCounter = 0;
    qint16 labelCounter = 0;
    qint16 connectorCounter = 0;
    qint16 pageNumber = 0;
    std::vector<BareObject> objects;
    std::vector<qint16> operandSlots;
    std::vector<BareConnector> connectors;
    std::vector<qint16> ends;
    std::vector<BareLabel> labels;
    QString hash;
    QString identifier;
};

struct BareProject
{
    QByteArray head; // format version and project header
    qint32 operandBlockVersion = 0;
    std::vector<BareOperand> operands;
    QByteArray middle; // configuration, watch tables, designer
    qint32 pageBlockVersion = 0;
    std::vector<BarePage> pages;
    QByteArray tail; // C programs up to the panel text mode
};

// Writes the project through the safe-save file (temporary file, trailer,
// verification, rename). False when any step fails.
bool bareWrite(const BareProject &project, const QString &path);

// Reads a file written by the editor or by bareWrite. The lengths of the two
// leading raw blocks come from the caller (they are not self-describing in
// the format). False when the trailer does not match or a record is of a
// kind the bare reader does not parse (older versions, page properties).
bool bareRead(const QString &path, int headSize, int middleSize, BareProject *project, QString *why);

} // namespace bench
} // namespace lumera
