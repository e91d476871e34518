/*
 * Files numbered rectangles in a grid of cells kept at several levels. A rectangle becomes a range
 * of rows and columns, goes to the first level where it covers few enough cells, or else to the
 * last, and has its number entered in each cell it covers there. A span kept under the number
 * remembers range and level, so that a removal finds the same cells again. Cells in a row stay
 * sorted by column and numbers in a cell by value, as the binary searches need.
 */
#include "ladder/scene/bandindex.h"

#include <cmath>

namespace lumera {

namespace {
constexpr double kRowHeight = 110;
constexpr double kColumnWidth = 880;
// Places are taken within this bound (far beyond any page), so that a row or
// column number always fits and the coarsest level needs but a few cells.
constexpr double kFarthest = 1e9;

int cellOf(double at, double size)
{
    // Comparisons with NaN are false, so the negated test sends it to the lower bound; casting it
    // to int would be undefined.
    if (!(at > -kFarthest)) // NaN too
        at = -kFarthest;
    else if (at > kFarthest)
        at = kFarthest;
    // Rounding down keeps the cells on both sides of zero apart: with a size of 110, 250 gives 2
    // and -5 gives -1, where a bare cast would give 0.
    return int(std::floor(at / size));
}
} // namespace

_cl_bandIndex::_cl_area _cl_bandIndex::cl_fAreaOf(double left, double top, double right, double bottom)
{
    _cl_area area;
    const int a = cellOf(top, kRowHeight);
    const int b = cellOf(bottom, kRowHeight);
    // Ordering the two ends lets a rectangle given upside down or right to left cover the same
    // cells as an upright one.
    area.cl_vFirstRow = std::min(a, b);
    area.cl_vLastRow = std::max(a, b);
    const int c = cellOf(left, kColumnWidth);
    const int d = cellOf(right, kColumnWidth);
    area.cl_vFirstColumn = std::min(c, d);
    area.cl_vLastColumn = std::max(c, d);
    return area;
}

int _cl_bandIndex::cl_fCellCount(const _cl_area &area, int level)
{
    // Counted in 64 bits, as a rectangle reaching both bounds spans some 18 million rows and 2
    // million columns at full fineness, a product no int holds.
    const qint64 rows = cl_fAt(area.cl_vLastRow, level) - cl_fAt(area.cl_vFirstRow, level) + 1;
    const qint64 columns = cl_fAt(area.cl_vLastColumn, level) - cl_fAt(area.cl_vFirstColumn, level) + 1;
    // One above the limit is enough to tell the caller "too many", and it fits an int.
    return int(std::min<qint64>(rows * columns, cl_cBandsPerEntry + 1));
}

// Rows are held without gaps from cl_vFirstRow on, and the store grows at either end to reach the
// row asked for. With rows 5 to 7 held, row 3 puts two empty rows in front and row 9 makes the
// size 5. Growth can move the rows, so the reference holds only until the next call that grows the
// level.
std::vector<_cl_bandIndex::_cl_cell> &_cl_bandIndex::cl_fRowCells(int level, int row)
{
    _cl_level &l = cl_vLevels[size_t(level)];
    if (l.cl_vRows.empty()) {
        l.cl_vFirstRow = row;
        l.cl_vRows.resize(1);
    } else if (row < l.cl_vFirstRow) {
        l.cl_vRows.insert(l.cl_vRows.begin(), size_t(l.cl_vFirstRow - row), std::vector<_cl_cell>());
        l.cl_vFirstRow = row;
    } else if (row - l.cl_vFirstRow >= int(l.cl_vRows.size())) {
        l.cl_vRows.resize(size_t(row - l.cl_vFirstRow + 1));
    }
    return l.cl_vRows[size_t(row - l.cl_vFirstRow)];
}

const std::vector<_cl_bandIndex::_cl_cell> *_cl_bandIndex::cl_fFindRow(int level, int row) const
{
    const _cl_level &l = cl_vLevels[size_t(level)];
    if (row < l.cl_vFirstRow || row - l.cl_vFirstRow >= int(l.cl_vRows.size()))
        return nullptr;
    return &l.cl_vRows[size_t(row - l.cl_vFirstRow)];
}

// Gives the first cell at or after the column, or the end; the caller must still compare the
// column to know whether it has a match.
std::vector<_cl_bandIndex::_cl_cell>::const_iterator
_cl_bandIndex::cl_fFirstCell(const std::vector<_cl_cell> &cells, int column)
{
    // A page's rows hold one cell: the search is for rows beyond it.
    if (cells.size() == 1)
        return cells.front().cl_vColumn >= column ? cells.begin() : cells.end();
    return std::lower_bound(cells.begin(), cells.end(), column,
                            [](const _cl_cell &cell, int c) { return cell.cl_vColumn < c; });
}

// Makes the number's block when it is first needed. Growing the outer list moves only the block
// pointers, so a reference to a span stays good until the index is cleared. The number must not be
// negative.
_cl_bandIndex::_cl_span &_cl_bandIndex::cl_fSpan(int number)
{
    const size_t block = size_t(number / cl_cSpanBlock);
    if (block >= cl_vSpanBlocks.size())
        cl_vSpanBlocks.resize(block + 1);
    if (!cl_vSpanBlocks[block])
        cl_vSpanBlocks[block] = std::make_unique<_cl_span[]>(cl_cSpanBlock);
    return cl_vSpanBlocks[block][size_t(number % cl_cSpanBlock)];
}

void _cl_bandIndex::cl_fSet(int number, double left, double top, double right, double bottom)
{
    if (number < 0)
        return;
    const _cl_area area = cl_fAreaOf(left, top, right, bottom);
    if (const _cl_span *filed = cl_fFindSpan(number)) {
        // Cells are compared, not coordinates: a top moved from 120 to 150 stays in row 1, and if
        // the other edges keep their cells too, nothing is filed anew.
        const _cl_area &was = filed->cl_vArea;
        if (filed->cl_fFiled() && was.cl_vFirstRow == area.cl_vFirstRow &&
            was.cl_vLastRow == area.cl_vLastRow && was.cl_vFirstColumn == area.cl_vFirstColumn &&
            was.cl_vLastColumn == area.cl_vLastColumn)
            return;
        // The old entries must go before the span is overwritten, since only the span knows where
        // they are.
        cl_fRemove(number);
    }
    int level = 0;
    while (level + 1 < cl_cLevels && cl_fCellCount(area, level) > cl_cBandsPerEntry)
        ++level;
    _cl_span &span = cl_fSpan(number);
    span.cl_vArea = area;
    span.cl_vLevel = level;
    ++cl_vFiled;
    _cl_level &l = cl_vLevels[size_t(level)];
    for (int row = cl_fAt(area.cl_vFirstRow, level); row <= cl_fAt(area.cl_vLastRow, level); ++row) {
        std::vector<_cl_cell> &cells = cl_fRowCells(level, row);
        for (int column = cl_fAt(area.cl_vFirstColumn, level); column <= cl_fAt(area.cl_vLastColumn, level);
             ++column) {
            // The search gives a const iterator; its distance from the start makes one that can
            // insert in sorted place.
            auto it = cells.begin() + (cl_fFirstCell(cells, column) - cells.cbegin());
            if (it == cells.end() || it->cl_vColumn != column) {
                it = cells.insert(it, _cl_cell());
                it->cl_vColumn = column;
            }
            // Numbers mostly come in ascending order (a page is read and
            // checked in number order): then this is an append.
            std::vector<int> &numbers = it->cl_vNumbers;
            if (numbers.empty() || numbers.back() < number)
                numbers.push_back(number);
            else
                numbers.insert(std::lower_bound(numbers.begin(), numbers.end(), number), number);
            ++l.cl_vEntries;
        }
    }
}

void _cl_bandIndex::cl_fRemove(int number)
{
    const _cl_span *found = cl_fFindSpan(number);
    if (!found || !found->cl_fFiled())
        return;
    // cl_fSpan would make a block for an unknown number, so it is asked only once the number is
    // known to be filed.
    _cl_span &filed = cl_fSpan(number);
    const int level = filed.cl_vLevel;
    const _cl_area &area = filed.cl_vArea;
    _cl_level &l = cl_vLevels[size_t(level)];
    for (int row = cl_fAt(area.cl_vFirstRow, level); row <= cl_fAt(area.cl_vLastRow, level); ++row) {
        std::vector<_cl_cell> &cells = cl_fRowCells(level, row);
        for (int column = cl_fAt(area.cl_vFirstColumn, level); column <= cl_fAt(area.cl_vLastColumn, level);
             ++column) {
            auto it = cells.begin() + (cl_fFirstCell(cells, column) - cells.cbegin());
            if (it == cells.end() || it->cl_vColumn != column)
                continue;
            std::vector<int> &numbers = it->cl_vNumbers;
            if (!numbers.empty() && numbers.back() == number) {
                // A cell left empty stays in its row, ready for the next number.
                numbers.pop_back();
                --l.cl_vEntries;
                continue;
            }
            const auto at = std::lower_bound(numbers.begin(), numbers.end(), number);
            if (at != numbers.end() && *at == number) {
                numbers.erase(at);
                --l.cl_vEntries;
            }
        }
    }
    // Reset only after the loops, because area refers into this span.
    filed = _cl_span();
    --cl_vFiled;
}

void _cl_bandIndex::cl_fClear()
{
    cl_vSpanBlocks.clear();
    for (_cl_level &level : cl_vLevels) {
        level.cl_vRows.clear();
        level.cl_vFirstRow = 0;
        level.cl_vEntries = 0;
    }
    cl_vFiled = 0;
}

// Counts a number once for each cell it stands in, so a rectangle over two rows of one column adds
// 2 here but 1 to cl_vFiled.
qint64 _cl_bandIndex::cl_fEntryCount() const
{
    qint64 entries = 0;
    for (const _cl_level &level : cl_vLevels)
        entries += level.cl_vEntries;
    return entries;
}

QVector<int> _cl_bandIndex::cl_fCandidates(double top, double bottom) const
{
    QVector<int> numbers;
    cl_fVisit(top, bottom, [&numbers](int number) {
        numbers.append(number);
        return true;
    });
    // Gives callers ascending numbers whatever order the visit takes.
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

} // namespace lumera
