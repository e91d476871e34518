#pragma once

#include "core/operanddatadeger.h"
#include "hardware/plainmodule.h"

namespace lumera {

class _cl_oTumKonfig;

// The plain CPU module: marks itself a CPU with the type code of its model
// and carries the digital inputs and outputs, the special-address table, the
// COM1 and COM2 Modbus master tables and, for the RZV family, five Ethernet
// tag tables and the WQD server table. It stands in for the CPU classes
// until they exist.
class _cl_plainCpuModule : public _cl_plainModule
{
    Q_OBJECT

public:
    explicit _cl_plainCpuModule(const _cl_modulYapimBilgisi &info);

    // The factory's connections of the CPU's own signals.
    static void cl_fAttachToConfiguration(_clmodulbase *module, _cl_oTumKonfig *konfig);

    QString cl_vCpuResmi; // canvas picture file name

signals:
    void cl_vethernettagsilindi(lumera::_cl_operandDataDeger *operand);
    void cl_vmodbustablostatusoperandsil(QString operandad);
};

} // namespace lumera
