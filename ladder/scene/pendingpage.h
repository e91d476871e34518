#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

#include <memory>

class QDataStream;

namespace lumera {

class _cl_layer;
class _cl_operandUses;

// A rung label as the project tree lists it, known without the page's items.
struct _cl_labelRow
{
    int cl_vNumber = -1;
    QString cl_vText;
    double cl_vY = 0;
};

// A ladder page's record read at open but not yet turned into items. Making
// the items of every page is most of the time an open takes, and most pages
// are never looked at in a session; so a record written as this program
// writes it is skimmed instead: every field is read and checked as the full
// read checks it, what the read gives the rest of the project (the project's
// item counter, the operands' use counts, the page's name, numbers, hash and
// C identifier) is given at once, and the bytes of the objects, connectors
// and labels are kept. The page makes its items from them the first time
// anything needs them (_cl_layer::cl_fEnsureBuilt), and a page saved before
// that writes them back unchanged.
//
// A record the skim cannot vouch for (another version, an object with a
// property bag, anything the full read would refuse or would write back
// differently) is left to the full read, which then behaves as it always did.
class _cl_pendingPage
{
public:
    // Skims the record at the stream's position into `layer`'s header fields
    // and the project's counters. Null, with the stream back where it was and
    // nothing changed, when the record must be read in full.
    static std::unique_ptr<_cl_pendingPage> cl_fSkim(_cl_layer &layer, QDataStream &stream);

    // The page record as the full read expects it, header from the page's
    // current fields (which a rename may have changed since the skim).
    QByteArray cl_fRecord(const _cl_layer &layer) const;
    // Writes the record the page would write once built.
    void cl_fWrite(const _cl_layer &layer, QDataStream &stream) const;
    // Whether an object of the page holds the operand of that slot.
    bool cl_fUsesSlot(int slot) const;
    // Whether an object of the page is of that command.
    bool cl_fHoldsCommand(int commandIndex) const;
    // Gives back the use counts the skim took for the objects from
    // `fromObject` up to `toObject` (in record order), as the full read
    // takes them again.
    void cl_fReleaseUses(const _cl_layer &layer, int fromObject, int toObject) const;
    int cl_fObjectCount() const { return cl_vHeldEnds.size(); }
    // Adds every filled object slot's operand to the tally of uses.
    void cl_fTallyUses(const _cl_layer &layer, _cl_operandUses &uses) const;

    double cl_vRightEdge = 0;
    // The width of the first view when the record was skimmed: rung labels
    // are made as wide as the view they are read under.
    int cl_vViewWidth = -1;
    QVector<_cl_labelRow> cl_vLabels;

private:
    friend class _cl_pendingSkim;

    QByteArray cl_vBody;              // object count to the last label record
    QVector<quint16> cl_vHeldSlots;   // the operand slot of every filled object slot
    QVector<int> cl_vHeldEnds;        // per object: the end of its slots in cl_vHeldSlots
    QVector<quint16> cl_vSortedSlots; // the same, sorted and unique
    QVector<qint16> cl_vCommands;     // the objects' commands, sorted and unique
};

} // namespace lumera
