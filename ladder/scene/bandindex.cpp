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

void _cl_bandIndex::cl_fSet(int number, double top, double bottom)
{
    const QPair<int, int> span(cl_fBand(qMin(top, bottom)), cl_fBand(qMax(top, bottom)));
    const auto filed = cl_vSpans.constFind(number);
    if (filed != cl_vSpans.constEnd()) {
        if (filed.value() == span)
            return;
        cl_fRemove(number);
    }
    cl_vSpans.insert(number, span);
    for (int band = span.first; band <= span.second; ++band)
        cl_vBands[band].append(number);
}

void _cl_bandIndex::cl_fRemove(int number)
{
    const auto filed = cl_vSpans.find(number);
    if (filed == cl_vSpans.end())
        return;
    for (int band = filed.value().first; band <= filed.value().second; ++band) {
        auto entry = cl_vBands.find(band);
        if (entry == cl_vBands.end())
            continue;
        entry.value().removeOne(number);
        if (entry.value().isEmpty())
            cl_vBands.erase(entry);
    }
    cl_vSpans.erase(filed);
}

void _cl_bandIndex::cl_fClear()
{
    cl_vBands.clear();
    cl_vSpans.clear();
}

QVector<int> _cl_bandIndex::cl_fCandidates(double top, double bottom) const
{
    const int first = cl_fBand(qMin(top, bottom));
    const int last = cl_fBand(qMax(top, bottom));
    QVector<int> numbers;
    if (last - first > kMaxBandsPerSearch) {
        numbers.reserve(cl_vSpans.size());
        for (auto it = cl_vSpans.cbegin(); it != cl_vSpans.cend(); ++it)
            numbers.append(it.key());
        return numbers;
    }
    if (first == last)
        return cl_vBands.value(first);
    // A number filed under several of the bands comes once: the lists are
    // joined, then sorted and made unique, which costs far less than a set
    // for the few numbers of a handful of rows.
    int bandsFound = 0;
    for (int band = first; band <= last; ++band) {
        const auto entry = cl_vBands.constFind(band);
        if (entry == cl_vBands.constEnd())
            continue;
        numbers += entry.value();
        ++bandsFound;
    }
    if (bandsFound > 1) {
        std::sort(numbers.begin(), numbers.end());
        numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    }
    return numbers;
}

} // namespace lumera
