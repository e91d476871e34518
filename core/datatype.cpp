#include "core/datatype.h"

#include <limits>

namespace lumera {

namespace {

struct RangeRow
{
    const char *constRegex;
    qint32 min;
    qint32 max;
};

// Indexed by _cl_dataTypeRange::Row. Note the Double word maximum and the
// single-digit hexadecimal alternatives of Word and Double word: controllers
// and stored projects depend on exactly these limits.
const RangeRow *rangeRows()
{
    static const RangeRow rows[_cl_dataTypeRange::RowCount] = {
        {"", 0, 0},
        {"(0[xX][0-9a-fA-F]{1,8}|(-)?\\d+|#[01]{1,32})", std::numeric_limits<qint32>::min(),
         std::numeric_limits<qint32>::max()},
        {"(-)?((?:\\d*\\.)?\\d+)", std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()},
        {"", 0, 1},
        {"#[01]{1,8}|0[xX][0-9a-fA-F]{1,2}|(-)?\\d+", 0, 255},
        {"#[01]{1,16}|0[xX][0-3]|(-)?\\d+", 0, 65535},
        {"#[01]{1,32}|0[xX][0-9a-fA-F]|(-)?\\d+", 0, 2147483647},
    };
    return rows;
}

} // namespace

_cl_dataTypeRange::_cl_dataTypeRange(int row, int modbusLow, int modbusHigh, int registerCount,
                                     const QMap<QString, QString> &valueNames)
    : cl_vRangeId(row), cl_vValueNames(valueNames), cl_vModbusLow(modbusLow), cl_vModbusHigh(modbusHigh),
      cl_vRegisterCount(registerCount)
{
    if (row >= 0 && row < RowCount) {
        const RangeRow &r = rangeRows()[row];
        cl_vConstRegex = QString::fromLatin1(r.constRegex);
        cl_vMin = r.min;
        cl_vMax = r.max;
    }
}

} // namespace lumera
