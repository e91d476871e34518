#pragma once

#include "app/devicescanner.h"

namespace lumera {

class _plc_upd_liste;

// The main window's network scanner: one discovery pass per start, sent to
// the target and from the local addresses the link settings name.
class _cl_discoveryScanner : public _cl_deviceScanner
{
    Q_OBJECT

public:
    explicit _cl_discoveryScanner(QObject *parent = nullptr);

    void cl_fStart() override;
    _plc_upd_liste *cl_fDiscovery() const { return cl_oDiscovery; }

private:
    _plc_upd_liste *cl_oDiscovery = nullptr;
};

} // namespace lumera
