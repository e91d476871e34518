#pragma once

#include <QtGlobal>

#include <algorithm>
#include <vector>

namespace lumera {

// A set of table numbers (0 to size - 1) kept as bits, with a second level of
// bits over the words, so that adding, removing and finding the next number
// from a point on cost a few word operations however many numbers a page
// holds. The placement check keeps the wires it must route in one: on a page
// read from a file that is every wire, taken in number order.
class _cl_numberSet
{
public:
    explicit _cl_numberSet(int size)
        : cl_vWords(size_t((size + 63) / 64), 0), cl_vSummary(size_t((size + 4095) / 4096), 0), cl_vSize(size)
    {}

    bool cl_fContains(int number) const { return cl_vWords[word(number)] & bit(number); }
    bool cl_fIsEmpty() const { return cl_vCount == 0; }

    void cl_fInsert(int number)
    {
        quint64 &w = cl_vWords[word(number)];
        if (w & bit(number))
            return;
        w |= bit(number);
        cl_vSummary[word(number) / 64] |= bit(int(word(number)));
        ++cl_vCount;
    }

    void cl_fErase(int number)
    {
        quint64 &w = cl_vWords[word(number)];
        if (!(w & bit(number)))
            return;
        w &= ~bit(number);
        if (!w)
            cl_vSummary[word(number) / 64] &= ~bit(int(word(number)));
        --cl_vCount;
    }

    // Every number of the set's range, set word by word.
    void cl_fInsertAll()
    {
        std::fill(cl_vWords.begin(), cl_vWords.end(), ~quint64(0));
        if (cl_vSize % 64)
            cl_vWords.back() = bit(cl_vSize % 64) - 1;
        std::fill(cl_vSummary.begin(), cl_vSummary.end(), ~quint64(0));
        if (cl_vWords.size() % 64)
            cl_vSummary.back() = bit(int(cl_vWords.size() % 64)) - 1;
        cl_vCount = cl_vSize;
    }

    void cl_fClear()
    {
        if (cl_vCount == 0)
            return;
        std::fill(cl_vWords.begin(), cl_vWords.end(), 0);
        std::fill(cl_vSummary.begin(), cl_vSummary.end(), 0);
        cl_vCount = 0;
    }

    // The lowest number in the set that is at least `from`; -1 when none is.
    int cl_fNext(int from) const
    {
        if (cl_vCount == 0 || from >= int(cl_vWords.size()) * 64)
            return -1;
        from = qMax(from, 0);
        size_t w = word(from);
        const quint64 here = cl_vWords[w] & (~quint64(0) << (from % 64));
        if (here)
            return int(w * 64) + __builtin_ctzll(here);
        // The words after this one, through the summary.
        size_t s = (w + 1) / 64;
        if (s >= cl_vSummary.size())
            return -1;
        quint64 rest = cl_vSummary[s] & (~quint64(0) << ((w + 1) % 64));
        for (;;) {
            if (rest) {
                const size_t found = s * 64 + size_t(__builtin_ctzll(rest));
                return int(found * 64) + __builtin_ctzll(cl_vWords[found]);
            }
            if (++s >= cl_vSummary.size())
                return -1;
            rest = cl_vSummary[s];
        }
    }

private:
    static size_t word(int number) { return size_t(number) / 64; }
    static quint64 bit(int number) { return quint64(1) << (number % 64); }

    std::vector<quint64> cl_vWords;
    std::vector<quint64> cl_vSummary; // bit i of word j: word 64 j + i holds a number
    int cl_vSize;
    int cl_vCount = 0;
};

} // namespace lumera
