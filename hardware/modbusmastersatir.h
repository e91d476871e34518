#pragma once

#include <QString>

namespace lumera {

class _cl_operandDataDeger;

// One row of a Modbus master table: which slave device and data address to
// read or write, the data type and length, and the three project operands
// that take part (the PLC tag holding the data, a status tag and an enable
// tag). The comments give each field's column in the table.
struct _cl_modbusmastersatir
{
    void cl_fYeni() { *this = _cl_modbusmastersatir(); }

    qint32 cl_vCihazAdresi = 0; // 0: slave address, 1..255
    QString cl_vVeriAdresi;     // 1: register or coil address, integer text
    QString cl_vVeriTipi;       // 2
    QString cl_vPlcTag;         // 3
    QString cl_vDurumTag;       // 4
    QString cl_vIslem;          // 5: stored untranslated ("Oku", "Yaz", ...)
    QString cl_vAktifTag;       // 7
    qint32 cl_vVeriBoyu = 1;    // 6: 1..255
    _cl_operandDataDeger *cl_oPlcOperand = nullptr;
    _cl_operandDataDeger *cl_oDurumOperand = nullptr;
    _cl_operandDataDeger *cl_oAktifOperand = nullptr;
};

} // namespace lumera
