#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QVector>

#include <memory>

namespace lumera::test {
class _cl_moduleEmulator;
struct _cl_firmwareCall;
} // namespace lumera::test

namespace lumera::sim {

class SimController;

// A downloaded controller module running in the simulated controller: the
// flat image loaded into an emulated Cortex-M3 the way the firmware's loader
// does it (ABI table, .data and .bss, app_main, app_init), then one app_proc
// per cycle. Around every cycle the firmware services the module opened do
// their part: the input driver copies the controller's inputs into the
// module's input image, the clock driver writes the clock fields, the
// system bits get their oscillators, and the output driver reads the output
// image back. The module's variable block is
// the controller's variable block while it runs.
class SimModule
{
public:
    explicit SimModule(SimController *controller);
    ~SimModule();
    SimModule(const SimModule &) = delete;
    SimModule &operator=(const SimModule &) = delete;

    // False with the reason when the image is no controller module or its
    // start-up faults.
    bool cl_fLoad(const QByteArray &image, QString *reason);
    // One cycle of `cycleMs` milliseconds of the controller's time.
    bool cl_fCycle(int cycleMs, QString *reason);
    void cl_fExit();

    int cl_fBlockLength() const { return cl_vBlockLength; }
    QByteArray cl_fRead(int offset, int count) const;
    bool cl_fWrite(int offset, const QByteArray &bytes);
    QByteArray cl_fOutputs() const;

private:
    qint32 cl_fService(const lumera::test::_cl_firmwareCall &call);
    bool cl_fCall(quint32 address, const QVector<quint32> &arguments, QString *reason,
                  quint32 *result = nullptr);

    SimController *cl_oController;
    std::unique_ptr<lumera::test::_cl_moduleEmulator> cl_oEmulator;
    quint32 cl_vAppInit = 0;
    quint32 cl_vAppProc = 0;
    quint32 cl_vAppExit = 0;
    quint32 cl_vBlock = 0;
    int cl_vBlockLength = 0;
    quint32 cl_vSystemBits = 0; // the module's SB array
    qint64 cl_vTimeMs = 0;      // the controller's time since the module was loaded

    // What the module handed to the services.
    quint32 cl_vInputImage = 0;
    quint32 cl_vInputPrevious = 0;
    int cl_vInputCount = 0;
    quint32 cl_vInputCallback = 0;
    quint32 cl_vOutputImage = 0;
    int cl_vOutputCount = 0;
    QVector<quint32> cl_vClockFields;
    QByteArray cl_vLastInputs;
    QSet<qint64> cl_vLoggedControls;
};

} // namespace lumera::sim
