#include "ladder/scene/bandindex.h"

#include <algorithm>
#include <cmath>

namespace lumera {

namespace {
constexpr double kBandHeight = 110;
// A wire may reach across the whole page; beyond this many bands a search
// simply looks at every filed number.
constexpr int kMaxBandsPerSearch = 4096;
} // namespace

int _cl_bandIndex::cl_fBand(double y)
{
    return int(std::floor(y / kBandHeight));
}

QVector<int> &_cl_bandIndex::cl_fBandList(int band)
{
    if (cl_vBands.empty()) {
        cl_vFirstBand = band;
        cl_vBands.resize(1);
    } else if (band < cl_vFirstBand) {
        cl_vBands.insert(cl_vBands.begin(), size_t(cl_vFirstBand - band), QVector<int>());
        cl_vFirstBand = band;
    } else if (band - cl_vFirstBand >= int(cl_vBands.size())) {
        cl_vBands.resize(size_t(band - cl_vFirstBand + 1));
    }
    return cl_vBands[size_t(band - cl_vFirstBand)];
}

const QVector<int> *_cl_bandIndex::cl_fFindBand(int band) const
{
    if (band < cl_vFirstBand || band - cl_vFirstBand >= int(cl_vBands.size()))
        return nullptr;
    return &cl_vBands[size_t(band - cl_vFirstBand)];
}

void _cl_bandIndex::cl_fSet(int number, double top, double bottom)
{
    if (number < 0)
        return;
    const int first = cl_fBand(qMin(top, bottom));
    const int last = cl_fBand(qMax(top, bottom));
    if (number < int(cl_vSpans.size())) {
        const _cl_span &filed = cl_vSpans[size_t(number)];
        if (filed.cl_fFiled() && filed.cl_vFirst == first && filed.cl_vLast == last)
            return;
        cl_fRemove(number);
    } else {
        cl_vSpans.resize(size_t(number) + 1);
    }
    cl_vSpans[size_t(number)] = _cl_span{first, last};
    ++cl_vFiled;
    for (int band = first; band <= last; ++band)
        cl_fBandList(band).append(number);
}

void _cl_bandIndex::cl_fRemove(int number)
{
    if (number < 0 || number >= int(cl_vSpans.size()) || !cl_vSpans[size_t(number)].cl_fFiled())
        return;
    _cl_span &filed = cl_vSpans[size_t(number)];
    for (int band = filed.cl_vFirst; band <= filed.cl_vLast; ++band)
        cl_fBandList(band).removeOne(number);
    filed = _cl_span();
    --cl_vFiled;
}

void _cl_bandIndex::cl_fClear()
{
    cl_vSpans.clear();
    cl_vBands.clear();
    cl_vFirstBand = 0;
    cl_vFiled = 0;
}

QVector<int> _cl_bandIndex::cl_fCandidates(double top, double bottom) const
{
    const int first = cl_fBand(qMin(top, bottom));
    const int last = cl_fBand(qMax(top, bottom));
    QVector<int> numbers;
    if (last - first > kMaxBandsPerSearch) {
        numbers.reserve(cl_vFiled);
        for (int number = 0; number < int(cl_vSpans.size()); ++number) {
            if (cl_vSpans[size_t(number)].cl_fFiled())
                numbers.append(number);
        }
        return numbers;
    }
    if (first == last) {
        const QVector<int> *list = cl_fFindBand(first);
        return list ? *list : numbers;
    }
    // A number filed under several of the bands comes once: the lists are
    // joined, then sorted and made unique, which costs far less than a set
    // for the few numbers of a handful of rows.
    int bandsFound = 0;
    for (int band = first; band <= last; ++band) {
        const QVector<int> *list = cl_fFindBand(band);
        if (!list || list->isEmpty())
            continue;
        numbers += *list;
        ++bandsFound;
    }
    if (bandsFound > 1) {
        std::sort(numbers.begin(), numbers.end());
        numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    }
    return numbers;
}

} // namespace lumera
