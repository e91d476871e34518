#pragma once

#include <QHash>
#include <QPair>
#include <QVector>

namespace lumera {

// Finds the items of a page by height: every number is filed under each band
// of 110 scene units (one ladder row) that its vertical extent touches. The
// routing of wires and the place check ask for the few items near one height
// instead of walking tables of 40000 entries; pages are tall and narrow, so
// height alone narrows the search well.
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
    static int cl_fBand(double y);

    QHash<int, QVector<int>> cl_vBands;
    QHash<int, QPair<int, int>> cl_vSpans; // number -> first and last band
};

} // namespace lumera
