#pragma once

namespace lumera {

// A cell of the hardware configuration a finding of the build leads to: the
// module's slot, its tag table, the table's row and the column of the table's
// headers (1 the tag, 2 the value). The find list keeps a place in the two
// numbers and the column it keeps for every cell; these turn one into the
// other.
struct _cl_konfigPlace
{
    int cl_vSlot = 0;
    int cl_vTable = -1; // -1: the module's page alone
    int cl_vRow = -1;
    int cl_vColumn = -1;
    // The row of the Modbus or Ethernet list the row's page shows beside
    // the table (a COM port's, a device's), or -1.
    int cl_vListRow = -1;
    // The column of that list's row whose field was refused (the data
    // address, a tag …), or -1 for the row as a whole.
    int cl_vListColumn = -1;

    // The first number: the slot and the table together; the column's
    // number: the column, the list's row (below 10000) and the list's column
    // together.
    int cl_fFirst() const { return cl_vSlot * 100 + cl_vTable + 1; }
    int cl_fEntryColumn() const
    {
        return cl_vColumn + 100 * (cl_vListRow + 1) + 1000000 * (cl_vListColumn + 1);
    }
    static _cl_konfigPlace cl_fFromEntry(int first, int row, int column)
    {
        _cl_konfigPlace place;
        place.cl_vSlot = first / 100;
        place.cl_vTable = first % 100 - 1;
        place.cl_vRow = row;
        place.cl_vColumn = column % 100;
        place.cl_vListRow = column / 100 % 10000 - 1;
        place.cl_vListColumn = column / 1000000 - 1;
        return place;
    }
};

} // namespace lumera
