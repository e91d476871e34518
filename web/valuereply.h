#pragma once

#include <QString>

#include <vector>

namespace lumera {

class _cl_operandDataDeger;

// The value server's reply to one page request, built a step at a time: a
// request may name close to a million slots, and answering it in one go
// would hold the editor's event loop for tens of milliseconds. Each step
// works through the request's pieces until its share of work is spent; the
// value texts are read as their pieces are reached, so the values of one
// long reply can come from successive simulation steps, as the link's own
// values come from successive queries. The reply is written into parts of a
// few ten kilobytes rather than into one text that grows: growing a text of
// megabytes copies it into fresh memory each time its room runs out, one
// long piece of work each, and the parts are joined where the reply is sent.
//
// A request is "rdmem" and slot numbers, each after one blank; the reply is
// "RdMemRp " and, for every used slot it names in turn, the slot's value text
// (or "?" when no value is live; the value a write asked for while that write
// waits for the simulation's turn) and a blank. A piece that is no decimal
// number is skipped and marks the request malformed; numbers outside the
// slots and empty slots are skipped silently; any other first word gets the
// bare "RdMemRp ".
class ValueReply
{
public:
    explicit ValueReply(const QString &request = QString());

    // Works on until done or until `budget` is spent: a piece of the request
    // costs its characters and its blank, a value costs its characters and
    // its blank. The budget is lowered by what was spent (it may end a little
    // below zero: a piece is never left half done). True when the reply is
    // complete.
    bool cl_fStep(_cl_operandDataDeger *const *slotArray, bool live, qint64 &budget);
    bool cl_fDone() const { return cl_vDone; }

    // Whether a piece was no decimal number.
    bool cl_fMalformed() const { return cl_vMalformed; }
    // The characters of the request not worked through yet.
    qint64 cl_fRemaining() const { return qMax(0, cl_vRequest.size() - cl_vAt); }

    // The reply in its parts, in order; joined, the reply.
    const std::vector<QString> &cl_fParts() const { return cl_vParts; }
    std::vector<QString> cl_fTakeParts();
    // The request, for its memory to be let go of elsewhere.
    QString cl_fTakeRequest();
    static QString cl_fJoin(const std::vector<QString> &parts);

    // The whole reply at once.
    static QString cl_fBuild(const QString &request, _cl_operandDataDeger *const *slotArray, bool live,
                             bool *malformed = nullptr);

    // The room of a part, in characters (a value longer than that gets a
    // part of its own).
    static constexpr int cl_cPartSize = 16 * 1024;

private:
    void cl_fAppend(const QString &value);

    QString cl_vRequest;
    std::vector<QString> cl_vParts;
    int cl_vAt = 0; // where the next piece starts
    bool cl_vStarted = false;
    bool cl_vDone = false;
    bool cl_vMalformed = false;
};

} // namespace lumera
