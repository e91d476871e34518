#pragma once

#include <QString>

namespace lumera {

class _cl_operandDataDeger;

// One row of an Ethernet tag table: a data point of a device reached over the
// network, with the same three project operands as a Modbus master row. The
// comments give each field's column in the table.
struct _cl_ethernettagsatir
{
    void cl_fYeni() { *this = _cl_ethernettagsatir(); }

    QString cl_vVeriAdresi;                     // 0
    QString cl_vAgAdresi = QStringLiteral("1"); // 7: the device's network address
    QString cl_vVeriTipi;                       // 1
    QString cl_vPlcTag;                         // 2
    QString cl_vDurumTag;                       // 3
    QString cl_vIslem;                          // 4: stored untranslated
    _cl_operandDataDeger *cl_oPlcOperand = nullptr;
    QString cl_vAktifTag;    // 6
    qint32 cl_vVeriBoyu = 1; // 5
    _cl_operandDataDeger *cl_oAktifOperand = nullptr;
    _cl_operandDataDeger *cl_oDurumOperand = nullptr;
};

} // namespace lumera
