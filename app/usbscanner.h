#pragma once

#include "app/devicescanner.h"

namespace lumera {

class _cl_sericihazlistesi;

// The main window's USB scanner: one scan of the serial ports per start.
class _cl_usbScanner : public _cl_deviceScanner
{
    Q_OBJECT

public:
    explicit _cl_usbScanner(QObject *parent = nullptr);

    void cl_fStart() override;
    _cl_sericihazlistesi *cl_fScan() const { return cl_oScan; }

private:
    _cl_sericihazlistesi *cl_oScan = nullptr;
};

} // namespace lumera
