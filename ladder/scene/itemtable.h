#pragma once

#include <algorithm>
#include <memory>
#include <vector>

namespace lumera {

// A page's table of items by number (0 to size - 1). It reads as a table of
// that many entries, empty ones null, but stores only blocks of entries that
// have held an item, and walks (and reports as its extent) only up to the
// highest number that has held one. So a page costs what it holds rather than
// the whole table when it is made, walked and taken down. Walking it visits
// every number below the extent in order, including the empty ones, and sees
// items set further on while the walk is under way, as a full table would.
template <typename T> class _cl_itemTable
{
public:
    explicit _cl_itemTable(int size) : cl_vBlocks(size_t((size + cl_cBlock - 1) / cl_cBlock)) {}

    // Null for an empty entry and for a number outside the table.
    T *at(int number) const
    {
        if (number < 0 || number >= cl_vExtent)
            return nullptr;
        const std::unique_ptr<T *[]> &block = cl_vBlocks[size_t(number / cl_cBlock)];
        return block ? block[number % cl_cBlock] : nullptr;
    }

    // The number must lie in the table.
    void cl_fSet(int number, T *item)
    {
        if (!item && number >= cl_vExtent)
            return;
        std::unique_ptr<T *[]> &block = cl_vBlocks[size_t(number / cl_cBlock)];
        if (!block)
            block = std::make_unique<T *[]>(cl_cBlock);
        block[number % cl_cBlock] = item;
        cl_vExtent = std::max(cl_vExtent, number + 1);
    }

    // One past the highest number that has held an item.
    int cl_fExtent() const { return cl_vExtent; }

    class const_iterator
    {
    public:
        const_iterator(const _cl_itemTable *table, int number) : cl_vTable(table), cl_vNumber(number) {}
        T *operator*() const { return cl_vTable->at(cl_vNumber); }
        const_iterator &operator++()
        {
            ++cl_vNumber;
            return *this;
        }
        // The end is read when compared, so a walk goes on to items set
        // behind it during the walk.
        bool operator!=(const const_iterator &) const { return cl_vNumber < cl_vTable->cl_vExtent; }

    private:
        const _cl_itemTable *cl_vTable;
        int cl_vNumber;
    };
    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, cl_vExtent); }

private:
    static constexpr int cl_cBlock = 512;
    std::vector<std::unique_ptr<T *[]>> cl_vBlocks;
    int cl_vExtent = 0;
};

} // namespace lumera
