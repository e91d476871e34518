#pragma once

#include <QVector>

#include <array>
#include <memory>
#include <vector>

namespace lumera {

// Finds the items of a page by height. Each number is filed under the bands
// of 110 scene units (one ladder row) that its vertical extent touches; an
// item too tall for a few such bands is filed instead under coarser bands,
// each level 64 times taller than the one below, at the first level where a
// few bands hold it. So an item costs a bounded number of entries however far
// it reaches, and filing, moving and removing it a bounded amount of work.
// The routing of wires and the place check ask for the few items near one
// height instead of walking tables of 40000 entries; pages are tall and
// narrow, so height alone narrows the search well. Numbers are table numbers
// (from 0); the numbers and the bands are kept in plain arrays, as every item
// of a page is filed at least once while it is read or checked.
class _cl_bandIndex
{
public:
    // Files `number` under the bands from top to bottom (replacing where it was).
    void cl_fSet(int number, double top, double bottom);
    void cl_fRemove(int number);
    void cl_fClear();

    // The numbers whose rows meet the rows of [top, bottom], each once, in no
    // particular order; every filed number when more rows are asked about
    // than a search walks.
    QVector<int> cl_fCandidates(double top, double bottom) const;

    // The most bands one number is filed under, at any level.
    static constexpr int cl_cBandsPerEntry = 8;
    // The entries filed under all bands together (for checks of the work).
    qint64 cl_fEntryCount() const;

private:
    static constexpr int cl_cLevels = 5;

    struct _cl_span
    {
        int cl_vFirst = 0; // rows (bands of the finest level)
        int cl_vLast = -1; // before the first: not filed
        int cl_vLevel = 0;
        // Where the number stands in the list of each band of its level.
        std::array<int, cl_cBandsPerEntry> cl_vPlaces{};
        bool cl_fFiled() const { return cl_vLast >= cl_vFirst; }
    };

    // The bands of one level: band cl_vFirstBand + i at i.
    struct _cl_level
    {
        std::vector<QVector<int>> cl_vBands;
        int cl_vFirstBand = 0;
    };

    static int cl_fRow(double y);
    static int cl_fBandAt(int row, int level) { return row >> (6 * level); }
    // The list of a band, made (and the band range grown) when needed.
    QVector<int> &cl_fBandList(int level, int band);
    const QVector<int> *cl_fFindBand(int level, int band) const;

    // The span of a number; null when its block was never made.
    const _cl_span *cl_fFindSpan(int number) const;
    // The span of a number, its block made when needed.
    _cl_span &cl_fSpan(int number);

    // The spans by number, in blocks made when a number in them is first
    // filed, so that a page with a few high numbers does not pay for all
    // the numbers below them.
    static constexpr int cl_cSpanBlock = 256;
    std::vector<std::unique_ptr<_cl_span[]>> cl_vSpanBlocks;
    std::array<_cl_level, cl_cLevels> cl_vLevels;
    int cl_vFiled = 0;
};

} // namespace lumera
