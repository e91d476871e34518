/*
 * Runs a serial port scan as a device scan: each start is counted, and the scan's end is passed on
 * through cl_sFinished.
 */
#include "app/usbscanner.h"

#include "link/sericihazlistesi.h"

namespace lumera {

_cl_usbScanner::_cl_usbScanner(QObject *parent) : _cl_deviceScanner(parent)
{
    cl_oScan = new _cl_sericihazlistesi(this);
    connect(cl_oScan, &_cl_sericihazlistesi::cl_fPortTaramaOK, this, &_cl_deviceScanner::cl_sFinished);
}

void _cl_usbScanner::cl_fStart()
{
    ++cl_vStarts;
    cl_oScan->cl_fPortScan();
}

} // namespace lumera
