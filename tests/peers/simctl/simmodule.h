#pragma once

#include <QByteArray>
#include <QDateTime>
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
// does it (ABI table, .data and .bss, app_main, app_init), then its scans.
// The program's time is the controller's tick: a cycle runs one scan (one
// app_proc) for every millisecond that passed since the last, each scan
// seeing the oscillators and the calendar of its millisecond, so the
// program's millisecond routine, which its scan runs when the 1 ms bit has
// changed, runs once per millisecond however late the cycle came. Around
// every scan the firmware services the module opened do their part: the
// input driver copies the controller's inputs into the module's input
// image, the clock driver writes the clock fields, and after the cycle the
// output driver reads the output image back. The module's variable block is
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
    // The program's time goes on from `nowMs` of the controller's tick: the
    // time it stood still before (stopped, loading) is not made up.
    void cl_fResume(qint64 nowMs);
    // The scans of the milliseconds that passed since the last cycle up to
    // `nowMs` of the controller's tick, for at most `workMs` of real time
    // (-1: all of them); false with the reason when the module faults.
    bool cl_fCycle(qint64 nowMs, QString *reason, qint64 workMs = -1);
    void cl_fExit();

    // The most milliseconds one cycle makes up. A longer gap (a process that
    // was suspended, a machine that stood) is not run scan by scan for
    // seconds while the console waits: the time beyond it is skipped, as the
    // program had not run, and told ("clock skipped <ms>").
    static constexpr qint64 cl_cMostCatchUpMs = 1000;

    int cl_fBlockLength() const { return cl_vBlockLength; }
    QByteArray cl_fRead(int offset, int count) const;
    bool cl_fWrite(int offset, const QByteArray &bytes);
    QByteArray cl_fOutputs() const;

private:
    qint32 cl_fService(const lumera::test::_cl_firmwareCall &call);
    // One scan at `msBefore` milliseconds before the cycle's last one, whose
    // calendar is `last`.
    bool cl_fScan(const QDateTime &last, qint64 msBefore, QString *reason);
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
    qint64 cl_vTimeMs = 0;      // the program's time: the milliseconds its scans have seen
    qint64 cl_vTickMs = 0;      // the controller's tick its last cycle ran up to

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
