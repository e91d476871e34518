#pragma once

#include "hardware/ethernettagsatir.h"
#include "hardware/listdelegate.h"
#include "hardware/tablesignals.h"

namespace lumera {

// Carries the outgoing signals of the Ethernet tag delegate.
class _cl_signalobjesi3 : public _cl_tableSignals
{
    Q_OBJECT

public:
    using _cl_tableSignals::_cl_tableSignals;
};

// Item delegate of an Ethernet tag table page: the data address and the
// device's network address as free text, data type, the PLC, status and
// enable tags, the operation and the data length of each row.
class _cl_ethernettags : public _cl_listDelegate<_cl_ethernettagsatir, _cl_signalobjesi3>
{
    Q_OBJECT

public:
    _cl_ethernettags(_cl_operandManager *operandManager, QObject *parent = nullptr);
};

} // namespace lumera
