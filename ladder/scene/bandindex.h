#pragma once

#include <QVector>

#include <vector>

namespace lumera {

// Finds the items of a page by height: every number is filed under each band
// of 110 scene units (one ladder row) that its vertical extent touches. The
// routing of wires and the place check ask for the few items near one height
// instead of walking tables of 40000 entries; pages are tall and narrow, so
// height alone narrows the search well. Numbers are table numbers (from 0);
// both the numbers and the bands are kept in plain arrays, as every item of a
// page is filed at least once while it is read or checked.
class _cl_bandIndex
{
public:
    // Files `number` under the bands from top to bottom (replacing where it was).
    void cl_fSet(int number, double top, double bottom);
    void cl_fRemove(int number);
    void cl_fClear();

    // The numbers filed under the bands that [top, bottom] touches, each once,
    // in no particular order.
    QVector<int> cl_fCandidates(double top, double bottom) const;

private:
    struct _cl_span
    {
        int cl_vFirst = 0;
        int cl_vLast = -1; // before the first: not filed
        bool cl_fFiled() const { return cl_vLast >= cl_vFirst; }
    };

    static int cl_fBand(double y);
    // The list of a band, made (and the band range grown) when needed.
    QVector<int> &cl_fBandList(int band);
    const QVector<int> *cl_fFindBand(int band) const;

    std::vector<_cl_span> cl_vSpans;     // by number
    std::vector<QVector<int>> cl_vBands; // band cl_vFirstBand + i at i
    int cl_vFirstBand = 0;
    int cl_vFiled = 0;
};

} // namespace lumera
