#pragma once

#include <QMap>
#include <QString>

namespace lumera {

// Value range of one data type: the constant pattern the operand entry checks
// typed constants against, the numeric limits, the Modbus window and the names
// shown for special values. Copied by value wherever a range is needed.
class _cl_dataTypeRange
{
public:
    _cl_dataTypeRange() = default;
    _cl_dataTypeRange(int row, int modbusLow, int modbusHigh, int registerCount,
                      const QMap<QString, QString> &valueNames);

    int cl_vRangeId = 0;
    QString cl_vConstRegex;
    QMap<QString, QString> cl_vValueNames;
    qint32 cl_vMin = 0;
    qint32 cl_vMax = 0;
    int cl_vModbusLow = 0;
    int cl_vModbusHigh = 0;
    int cl_vRegisterCount = 0;

    // The rows of the two static tables (pattern and limits); built once.
    enum Row { SbtRow = 0, IntegerRow, RealRow, BitRow, ByteRow, WordRow, DoubleWordRow, RowCount };
};

// Descriptor of one PLC data type: its C type, size, variable-block prefix,
// Modbus base and area, and its value range. The index in the environment's
// descriptor list is the type code.
class _cl_dataType
{
public:
    QString cl_vName;
    QString cl_vCType;
    int cl_vSize = 0;
    int cl_vRegisterCount = 0;
    _cl_dataTypeRange cl_vRange;
    QString cl_vVarPrefix;
    int cl_vModbusBase = 0;
    int cl_vModbusArea = 0;
    QString cl_vCfType;
    QString cl_vPrintFormat;
};

} // namespace lumera
