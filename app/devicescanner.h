#pragma once

#include <QObject>

namespace lumera {

// One device scanner of the main window's scan cycle: a network discovery
// pass or a scan of the USB serial ports. cl_fStart() starts one pass and
// cl_sFinished() reports its end; the main window then refreshes the device
// lists and starts the next pass.
class _cl_deviceScanner : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void cl_fStart() = 0;
    int cl_fStartCount() const { return cl_vStarts; }

signals:
    void cl_sFinished();

protected:
    int cl_vStarts = 0;
};

// The scanner the program uses until the link procedures provide discovery
// and the serial scan: it sends nothing anywhere and never reports a pass,
// so the scan cycle rests.
class _cl_idleScanner : public _cl_deviceScanner
{
    Q_OBJECT

public:
    using _cl_deviceScanner::_cl_deviceScanner;

    void cl_fStart() override { ++cl_vStarts; }
};

} // namespace lumera
