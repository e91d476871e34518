#pragma once

#include "hardware/listdelegate.h"
#include "hardware/modbusmastersatir.h"
#include "hardware/tablesignals.h"

namespace lumera {

// Carries the outgoing signals of the Modbus master delegate.
class _cl_signalobjesi2 : public _cl_tableSignals
{
    Q_OBJECT

public:
    using _cl_tableSignals::_cl_tableSignals;
};

// Item delegate of a Modbus master table page: the slave address, the data
// address (a number), data type, the PLC, status and enable tags, the
// operation and the data length of each row.
class _cl_modbustablo : public _cl_listDelegate<_cl_modbusmastersatir, _cl_signalobjesi2>
{
    Q_OBJECT

public:
    _cl_modbustablo(_cl_operandManager *operandManager, QObject *parent = nullptr);
};

} // namespace lumera
