#pragma once

#include <QVector>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

namespace lumera {

// Finds the items of a page by place. Each number is filed under the cells
// its extent touches: rows of 110 scene units (one ladder row) by columns of
// 880, wider than a page, so an ordinary page has one column and the index
// works by height; a row of items side by side far beyond the page's width
// still gives the few near a place. An item too large for a few cells is filed
// instead under coarser cells, each level 64 times taller and wider than the
// one below, at the first level where a few cells hold it. So an item costs a
// bounded number of entries however far it reaches, and filing, moving and
// removing it a bounded amount of work. A cell keeps its numbers in ascending
// order: a search for the lowest number that qualifies stops at the first one
// in each cell and a search for any at the first one found, however many items
// stand at one place, and nothing is sorted while searching. An index may be
// used by height alone (wires and rung labels): it then files and searches in
// one column. Numbers are table numbers (from 0).
class _cl_bandIndex
{
public:
    // Files `number` under the cells of the area (replacing where it was).
    void cl_fSet(int number, double left, double top, double right, double bottom);
    // Files `number` by height alone.
    void cl_fSet(int number, double top, double bottom) { cl_fSet(number, 0, top, 0, bottom); }
    void cl_fRemove(int number);
    void cl_fClear();

    // Calls visit(number) for every number whose cells meet the cells of the
    // area, each once and in no particular order, until visit returns false;
    // false when it was stopped. A search over more rows than it walks visits
    // every filed number.
    template <typename Visit>
    bool cl_fVisit(double left, double top, double right, double bottom, Visit visit) const;
    template <typename Visit> bool cl_fVisit(double top, double bottom, Visit visit) const
    {
        return cl_fVisit(0, top, 0, bottom, visit);
    }
    // The lowest of those numbers for which qualifies(number) holds; -1 when
    // none does.
    template <typename Qualifies>
    int cl_fLowest(double left, double top, double right, double bottom, Qualifies qualifies) const;
    template <typename Qualifies> int cl_fLowest(double top, double bottom, Qualifies qualifies) const
    {
        return cl_fLowest(0, top, 0, bottom, qualifies);
    }
    // The numbers a visit by height finds, in ascending order.
    QVector<int> cl_fCandidates(double top, double bottom) const;

    // The most cells one number is filed under, at any level.
    static constexpr int cl_cBandsPerEntry = 8;
    // The entries filed under all cells together, and the numbers searches
    // have looked at so far (for checks of the work).
    qint64 cl_fEntryCount() const;
    qint64 cl_fExamined() const { return cl_vExamined; }

private:
    static constexpr int cl_cLevels = 5;
    // A search over more rows than this simply looks at every filed number.
    static constexpr int cl_cMaxRowsPerSearch = 4096;

    // Rows and columns of the finest level.
    struct _cl_area
    {
        int cl_vFirstRow = 0;
        int cl_vLastRow = -1; // before the first: not filed
        int cl_vFirstColumn = 0;
        int cl_vLastColumn = 0;
        bool cl_fMeets(const _cl_area &other) const
        {
            return cl_vFirstRow <= other.cl_vLastRow && other.cl_vFirstRow <= cl_vLastRow &&
                   cl_vFirstColumn <= other.cl_vLastColumn && other.cl_vFirstColumn <= cl_vLastColumn;
        }
    };
    struct _cl_span
    {
        _cl_area cl_vArea;
        int cl_vLevel = 0;
        bool cl_fFiled() const { return cl_vArea.cl_vLastRow >= cl_vArea.cl_vFirstRow; }
    };
    struct _cl_cell
    {
        int cl_vColumn = 0;
        std::vector<int> cl_vNumbers; // ascending
    };
    // The rows of one level: row cl_vFirstRow + i at i, each with its cells
    // by column.
    struct _cl_level
    {
        std::vector<std::vector<_cl_cell>> cl_vRows;
        int cl_vFirstRow = 0;
        qint64 cl_vEntries = 0;
    };

    static _cl_area cl_fAreaOf(double left, double top, double right, double bottom);
    static int cl_fAt(int fine, int level) { return fine >> (6 * level); }
    static int cl_fCellCount(const _cl_area &area, int level);
    // The cells of a row, the row made (and the row range grown) when needed.
    std::vector<_cl_cell> &cl_fRowCells(int level, int row);
    const std::vector<_cl_cell> *cl_fFindRow(int level, int row) const;
    // The first cell of a row at or after `column`.
    static std::vector<_cl_cell>::const_iterator cl_fFirstCell(const std::vector<_cl_cell> &cells,
                                                               int column);

    // The span of a number; null when its block was never made.
    const _cl_span *cl_fFindSpan(int number) const
    {
        const size_t block = size_t(number / cl_cSpanBlock);
        if (number < 0 || block >= cl_vSpanBlocks.size() || !cl_vSpanBlocks[block])
            return nullptr;
        return &cl_vSpanBlocks[block][size_t(number % cl_cSpanBlock)];
    }
    // The span of a number, its block made when needed.
    _cl_span &cl_fSpan(int number);

    // Walks the cells of every level that meet the area, handing each cell's
    // numbers with the level and the area's rows and columns at that level.
    template <typename Cell> bool cl_fWalkCells(const _cl_area &area, Cell cell) const;
    // Every filed number in ascending order, until visit returns false.
    template <typename Visit> bool cl_fVisitEveryNumber(Visit visit) const;

    // The spans by number, in blocks made when a number in them is first
    // filed, so that a page with a few high numbers does not pay for all
    // the numbers below them.
    static constexpr int cl_cSpanBlock = 256;
    std::vector<std::unique_ptr<_cl_span[]>> cl_vSpanBlocks;
    std::array<_cl_level, cl_cLevels> cl_vLevels;
    int cl_vFiled = 0;
    mutable qint64 cl_vExamined = 0;
};

template <typename Cell> bool _cl_bandIndex::cl_fWalkCells(const _cl_area &area, Cell cell) const
{
    for (int level = 0; level < cl_cLevels; ++level) {
        const _cl_level &l = cl_vLevels[size_t(level)];
        if (l.cl_vEntries == 0)
            continue;
        _cl_area at;
        at.cl_vFirstRow = cl_fAt(area.cl_vFirstRow, level);
        at.cl_vLastRow = cl_fAt(area.cl_vLastRow, level);
        at.cl_vFirstColumn = cl_fAt(area.cl_vFirstColumn, level);
        at.cl_vLastColumn = cl_fAt(area.cl_vLastColumn, level);
        const int firstRow = std::max(at.cl_vFirstRow, l.cl_vFirstRow);
        const int lastRow = std::min(at.cl_vLastRow, l.cl_vFirstRow + int(l.cl_vRows.size()) - 1);
        for (int row = firstRow; row <= lastRow; ++row) {
            const std::vector<_cl_cell> &cells = l.cl_vRows[size_t(row - l.cl_vFirstRow)];
            for (auto it = cl_fFirstCell(cells, at.cl_vFirstColumn);
                 it != cells.end() && it->cl_vColumn <= at.cl_vLastColumn; ++it) {
                if (!cell(it->cl_vNumbers, level, row, it->cl_vColumn, at))
                    return false;
            }
        }
    }
    return true;
}

template <typename Visit> bool _cl_bandIndex::cl_fVisitEveryNumber(Visit visit) const
{
    for (size_t block = 0; block < cl_vSpanBlocks.size(); ++block) {
        if (!cl_vSpanBlocks[block])
            continue;
        for (int i = 0; i < cl_cSpanBlock; ++i) {
            if (!cl_vSpanBlocks[block][size_t(i)].cl_fFiled())
                continue;
            ++cl_vExamined;
            if (!visit(int(block) * cl_cSpanBlock + i))
                return false;
        }
    }
    return true;
}

template <typename Visit>
bool _cl_bandIndex::cl_fVisit(double left, double top, double right, double bottom, Visit visit) const
{
    const _cl_area area = cl_fAreaOf(left, top, right, bottom);
    if (area.cl_vLastRow - area.cl_vFirstRow > cl_cMaxRowsPerSearch)
        return cl_fVisitEveryNumber(visit);
    return cl_fWalkCells(
        area, [&](const std::vector<int> &numbers, int level, int row, int column, const _cl_area &at) {
            for (int number : numbers) {
                ++cl_vExamined;
                const _cl_span &span = *cl_fFindSpan(number);
                // A coarser cell holds numbers of the places around the area too.
                if (level > 0 && !span.cl_vArea.cl_fMeets(area))
                    continue;
                // A number filed under several of the cells comes at the first
                // cell it shares with the area.
                if (row != std::max(at.cl_vFirstRow, cl_fAt(span.cl_vArea.cl_vFirstRow, level)) ||
                    column != std::max(at.cl_vFirstColumn, cl_fAt(span.cl_vArea.cl_vFirstColumn, level)))
                    continue;
                if (!visit(number))
                    return false;
            }
            return true;
        });
}

template <typename Qualifies>
int _cl_bandIndex::cl_fLowest(double left, double top, double right, double bottom, Qualifies qualifies) const
{
    const _cl_area area = cl_fAreaOf(left, top, right, bottom);
    int found = -1;
    if (area.cl_vLastRow - area.cl_vFirstRow > cl_cMaxRowsPerSearch) {
        cl_fVisitEveryNumber([&](int number) {
            if (!qualifies(number))
                return true;
            found = number;
            return false;
        });
        return found;
    }
    cl_fWalkCells(area, [&](const std::vector<int> &numbers, int level, int, int, const _cl_area &) {
        for (int number : numbers) {
            if (found >= 0 && number >= found)
                break; // the rest of the cell is higher still
            ++cl_vExamined;
            if (level > 0 && !cl_fFindSpan(number)->cl_vArea.cl_fMeets(area))
                continue;
            if (qualifies(number)) {
                found = number;
                break;
            }
        }
        return true;
    });
    return found;
}

} // namespace lumera
