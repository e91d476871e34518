#include "ladder/scene/bandindex.h"

#include <algorithm>
#include <cmath>

namespace lumera {

namespace {
constexpr double kBandHeight = 110;
// Heights are taken within this bound (far beyond any page), so that a row
// number always fits and the coarsest level needs but a few bands.
constexpr double kFarthest = 1e9;
// A search over more rows than this simply looks at every filed number.
constexpr int kMaxBandsPerSearch = 4096;
} // namespace

int _cl_bandIndex::cl_fRow(double y)
{
    if (!(y > -kFarthest)) // NaN too
        y = -kFarthest;
    else if (y > kFarthest)
        y = kFarthest;
    return int(std::floor(y / kBandHeight));
}

QVector<int> &_cl_bandIndex::cl_fBandList(int level, int band)
{
    _cl_level &l = cl_vLevels[size_t(level)];
    if (l.cl_vBands.empty()) {
        l.cl_vFirstBand = band;
        l.cl_vBands.resize(1);
    } else if (band < l.cl_vFirstBand) {
        l.cl_vBands.insert(l.cl_vBands.begin(), size_t(l.cl_vFirstBand - band), QVector<int>());
        l.cl_vFirstBand = band;
    } else if (band - l.cl_vFirstBand >= int(l.cl_vBands.size())) {
        l.cl_vBands.resize(size_t(band - l.cl_vFirstBand + 1));
    }
    return l.cl_vBands[size_t(band - l.cl_vFirstBand)];
}

const QVector<int> *_cl_bandIndex::cl_fFindBand(int level, int band) const
{
    const _cl_level &l = cl_vLevels[size_t(level)];
    if (band < l.cl_vFirstBand || band - l.cl_vFirstBand >= int(l.cl_vBands.size()))
        return nullptr;
    return &l.cl_vBands[size_t(band - l.cl_vFirstBand)];
}

void _cl_bandIndex::cl_fSet(int number, double top, double bottom)
{
    if (number < 0)
        return;
    const int first = qMin(cl_fRow(top), cl_fRow(bottom));
    const int last = qMax(cl_fRow(top), cl_fRow(bottom));
    if (const _cl_span *filed = cl_fFindSpan(number)) {
        if (filed->cl_fFiled() && filed->cl_vFirst == first && filed->cl_vLast == last)
            return;
        cl_fRemove(number);
    }
    int level = 0;
    while (level + 1 < cl_cLevels &&
           cl_fBandAt(last, level) - cl_fBandAt(first, level) >= cl_cBandsPerEntry)
        ++level;
    _cl_span &span = cl_fSpan(number);
    span.cl_vFirst = first;
    span.cl_vLast = last;
    span.cl_vLevel = level;
    ++cl_vFiled;
    const int firstBand = cl_fBandAt(first, level);
    const int lastBand = cl_fBandAt(last, level);
    for (int band = firstBand; band <= lastBand; ++band) {
        QVector<int> &list = cl_fBandList(level, band);
        span.cl_vPlaces[size_t(band - firstBand)] = list.size();
        list.append(number);
    }
}

const _cl_bandIndex::_cl_span *_cl_bandIndex::cl_fFindSpan(int number) const
{
    const size_t block = size_t(number / cl_cSpanBlock);
    if (number < 0 || block >= cl_vSpanBlocks.size() || !cl_vSpanBlocks[block])
        return nullptr;
    return &cl_vSpanBlocks[block][size_t(number % cl_cSpanBlock)];
}

_cl_bandIndex::_cl_span &_cl_bandIndex::cl_fSpan(int number)
{
    const size_t block = size_t(number / cl_cSpanBlock);
    if (block >= cl_vSpanBlocks.size())
        cl_vSpanBlocks.resize(block + 1);
    if (!cl_vSpanBlocks[block])
        cl_vSpanBlocks[block] = std::make_unique<_cl_span[]>(cl_cSpanBlock);
    return cl_vSpanBlocks[block][size_t(number % cl_cSpanBlock)];
}

void _cl_bandIndex::cl_fRemove(int number)
{
    const _cl_span *found = cl_fFindSpan(number);
    if (!found || !found->cl_fFiled())
        return;
    _cl_span &filed = cl_fSpan(number);
    const int level = filed.cl_vLevel;
    const int firstBand = cl_fBandAt(filed.cl_vFirst, level);
    const int lastBand = cl_fBandAt(filed.cl_vLast, level);
    for (int band = firstBand; band <= lastBand; ++band) {
        // The last number of the list takes the removed one's place.
        QVector<int> &list = cl_fBandList(level, band);
        const int place = filed.cl_vPlaces[size_t(band - firstBand)];
        const int moved = list.last();
        list[place] = moved;
        _cl_span &movedSpan = cl_fSpan(moved);
        movedSpan.cl_vPlaces[size_t(band - cl_fBandAt(movedSpan.cl_vFirst, level))] = place;
        list.removeLast();
    }
    filed = _cl_span();
    --cl_vFiled;
}

void _cl_bandIndex::cl_fClear()
{
    cl_vSpanBlocks.clear();
    for (_cl_level &level : cl_vLevels) {
        level.cl_vBands.clear();
        level.cl_vFirstBand = 0;
    }
    cl_vFiled = 0;
}

qint64 _cl_bandIndex::cl_fEntryCount() const
{
    qint64 entries = 0;
    for (const _cl_level &level : cl_vLevels)
        for (const QVector<int> &band : level.cl_vBands)
            entries += band.size();
    return entries;
}

QVector<int> _cl_bandIndex::cl_fCandidates(double top, double bottom) const
{
    const int first = qMin(cl_fRow(top), cl_fRow(bottom));
    const int last = qMax(cl_fRow(top), cl_fRow(bottom));
    QVector<int> numbers;
    if (last - first > kMaxBandsPerSearch) {
        numbers.reserve(cl_vFiled);
        for (size_t block = 0; block < cl_vSpanBlocks.size(); ++block) {
            if (!cl_vSpanBlocks[block])
                continue;
            for (int i = 0; i < cl_cSpanBlock; ++i) {
                if (cl_vSpanBlocks[block][size_t(i)].cl_fFiled())
                    numbers.append(int(block) * cl_cSpanBlock + i);
            }
        }
        return numbers;
    }
    // The finest level's bands hold only numbers of the rows asked about; a
    // coarser band holds numbers of rows around them too, which are left out.
    const QVector<int> *only = nullptr;
    int listsFound = 0;
    for (int band = first; band <= last; ++band) {
        const QVector<int> *list = cl_fFindBand(0, band);
        if (!list || list->isEmpty())
            continue;
        only = list;
        ++listsFound;
    }
    bool coarseFound = false;
    for (int level = 1; level < cl_cLevels && !coarseFound; ++level) {
        for (int band = cl_fBandAt(first, level); band <= cl_fBandAt(last, level); ++band) {
            const QVector<int> *list = cl_fFindBand(level, band);
            if (list && !list->isEmpty()) {
                coarseFound = true;
                break;
            }
        }
    }
    if (listsFound == 1 && !coarseFound)
        return *only;
    // A number filed under several of the bands comes once: the lists are
    // joined, then sorted and made unique, which costs far less than a set
    // for the few numbers of a handful of rows.
    for (int band = first; band <= last && listsFound > 0; ++band) {
        if (const QVector<int> *list = cl_fFindBand(0, band))
            numbers += *list;
    }
    int coarseBands = 0;
    for (int level = 1; level < cl_cLevels && coarseFound; ++level) {
        for (int band = cl_fBandAt(first, level); band <= cl_fBandAt(last, level); ++band) {
            const QVector<int> *list = cl_fFindBand(level, band);
            if (!list || list->isEmpty())
                continue;
            ++coarseBands;
            for (int number : *list) {
                const _cl_span &span = *cl_fFindSpan(number);
                if (span.cl_vFirst <= last && first <= span.cl_vLast)
                    numbers.append(number);
            }
        }
    }
    if (listsFound + coarseBands > 1) {
        std::sort(numbers.begin(), numbers.end());
        numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    }
    return numbers;
}

} // namespace lumera
