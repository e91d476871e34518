/*
 * Forwards each start to a child _plc_upd_liste, whose cl_fsScanOK is passed on as cl_sFinished.
 */
#include "app/discoveryscanner.h"

#include "link/plc_upd_liste.h"

namespace lumera {

_cl_discoveryScanner::_cl_discoveryScanner(QObject *parent) : _cl_deviceScanner(parent)
{
    cl_oDiscovery = new _plc_upd_liste(this);
    connect(cl_oDiscovery, &_plc_upd_liste::cl_fsScanOK, this, &_cl_deviceScanner::cl_sFinished);
}

void _cl_discoveryScanner::cl_fStart()
{
    // Counted first, so a slot run during cl_fScan() finds this pass included.
    ++cl_vStarts;
    cl_oDiscovery->cl_fScan();
}

} // namespace lumera
