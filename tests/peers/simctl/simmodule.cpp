#include "tests/peers/simctl/simmodule.h"

#include "tests/peers/moduleemulator/moduleemulator.h"
#include "tests/peers/simctl/simcontroller.h"

#include <QElapsedTimer>
#include <QtEndian>

namespace lumera::sim {

using lumera::test::_cl_firmwareCall;
using lumera::test::_cl_moduleEmulator;

namespace {
constexpr quint32 mailbox = 0x2001F000u;
constexpr quint32 ramStart = 0x20000000u;
constexpr quint32 ramEnd = 0x20020000u;
constexpr quint32 flashStart = 0x08000000u;
constexpr quint32 flashEnd = 0x08200000u;
constexpr int abiWords = 12;

// Driver and library identifiers, and the control codes the services answer.
constexpr qint32 driverDin = 0, driverDout = 1, driverRtc = 9, driverCom = 10, driverNet = 14;
constexpr qint32 libraryMath = 0, libraryMemi = 1;
constexpr qint32 dinInit = 0, doutInit = 3, rtcFields = 30;

// The oscillators of the system bits: index and period in milliseconds.
constexpr struct
{
    int index;
    int periodMs;
} oscillators[] = {{5, 1}, {6, 10}, {2, 100}, {3, 500}, {4, 1000}};
constexpr int systemBitCount = 128;

bool isDriver(qint32 id)
{
    return id == driverDin || id == driverDout || id == driverRtc || id == driverCom || id == driverNet;
}

bool isLibrary(qint32 id)
{
    return id == libraryMath || id == libraryMemi;
}
} // namespace

SimModule::SimModule(SimController *controller)
    : cl_oController(controller), cl_oEmulator(std::make_unique<_cl_moduleEmulator>())
{
    cl_oEmulator->cl_fSetHandler([this](const _cl_firmwareCall &call) { return cl_fService(call); });
}

SimModule::~SimModule() = default;

bool SimModule::cl_fCall(quint32 address, const QVector<quint32> &arguments, QString *reason, quint32 *result)
{
    const bool ok = cl_oEmulator->cl_fCall(address, arguments, result);
    cl_oEmulator->cl_vCalls.clear();
    if (!ok && reason)
        *reason = cl_oEmulator->cl_fError();
    return ok;
}

bool SimModule::cl_fLoad(const QByteArray &image, QString *reason)
{
    if (!cl_oEmulator->cl_fIsReady()) {
        *reason = cl_oEmulator->cl_fError();
        return false;
    }
    if (image.size() < abiWords * 4 || quint32(image.size()) > flashEnd - flashStart) {
        *reason = QStringLiteral("no ABI table");
        return false;
    }
    const auto abi = [&image](int index) {
        return qFromLittleEndian<quint32>(image.constData() + 4 * index);
    };
    const quint32 entry = abi(0), base = abi(1), dataLoad = abi(2), dataStart = abi(3), dataEnd = abi(4),
                  bssEnd = abi(5);
    const quint32 imageEnd = base + quint32(image.size());
    const bool placed = base >= flashStart && base < flashEnd && base % 0x1000u == 0 && imageEnd <= flashEnd;
    const bool entryInside = (entry & 1u) && (entry & ~1u) >= base && (entry & ~1u) < imageEnd;
    const bool ramInside =
        dataStart >= ramStart && dataStart <= dataEnd && dataEnd <= bssEnd && bssEnd <= mailbox;
    const bool dataInside = dataLoad >= base && dataLoad + (dataEnd - dataStart) <= imageEnd;
    if (!placed || !entryInside || !ramInside || !dataInside) {
        *reason = QStringLiteral("ABI table out of range");
        return false;
    }
    if (!cl_oEmulator->cl_fLoadImage(image, base, 0)) {
        *reason = cl_oEmulator->cl_fError();
        return false;
    }
    cl_oEmulator->cl_fWrite(dataStart, cl_oEmulator->cl_fRead(dataLoad, int(dataEnd - dataStart)));
    cl_oEmulator->cl_fWrite(dataEnd, QByteArray(int(bssEnd - dataEnd), '\0'));

    if (!cl_fCall(entry, {0u}, reason))
        return false;
    cl_vAppInit = cl_oEmulator->cl_fReadWord(mailbox);
    cl_vAppExit = cl_oEmulator->cl_fReadWord(mailbox + 4);
    cl_vAppProc = cl_oEmulator->cl_fReadWord(mailbox + 8);
    const quint32 plcif = cl_oEmulator->cl_fReadWord(mailbox + 12);
    const auto inImage = [base, imageEnd](quint32 address) {
        return (address & 1u) && (address & ~1u) >= base && (address & ~1u) < imageEnd;
    };
    if (!inImage(cl_vAppInit) || !inImage(cl_vAppProc) || !inImage(cl_vAppExit) || plcif < ramStart ||
        plcif >= mailbox) {
        *reason = QStringLiteral("entry points not published");
        return false;
    }
    quint32 result = 0;
    if (!cl_fCall(cl_vAppInit, {}, reason, &result))
        return false;
    const quint32 systemBits = cl_oEmulator->cl_fReadWord(plcif + 7 * 4);
    cl_vSystemBits = systemBits >= ramStart && systemBits + systemBitCount <= mailbox ? systemBits : 0;
    cl_vTimeMs = 0;
    cl_vBlock = cl_oEmulator->cl_fReadWord(plcif + 8 * 4);
    const quint32 length = cl_oEmulator->cl_fReadWord(plcif + 10 * 4);
    if (cl_vBlock < ramStart || cl_vBlock >= mailbox) {
        *reason = QStringLiteral("no variable block");
        return false;
    }
    // Until the module states its length, the block reaches to the mailbox.
    cl_vBlockLength = int(length > 0 && cl_vBlock + length <= mailbox ? length : mailbox - cl_vBlock);
    cl_vLastInputs.clear();
    return true;
}

void SimModule::cl_fResume(qint64 nowMs)
{
    cl_vTickMs = nowMs;
}

bool SimModule::cl_fCycle(qint64 nowMs, QString *reason, qint64 workMs)
{
    if (nowMs - cl_vTickMs > cl_cMostCatchUpMs) {
        SimController::cl_fLog(QStringLiteral("clock skipped %1").arg(nowMs - cl_vTickMs - cl_cMostCatchUpMs));
        cl_vTickMs = nowMs - cl_cMostCatchUpMs;
    }
    // One scan per millisecond, each with the calendar of its millisecond.
    // Where the scans cost more than the time they make up (a slow or busy
    // machine), the cycle stops after `workMs` so that the console answers
    // between them; the rest is owed to the next cycle.
    QElapsedTimer spent;
    spent.start();
    const QDateTime last = cl_oController->cl_fClock();
    while (cl_vTickMs < nowMs) {
        if (workMs >= 0 && spent.elapsed() >= workMs)
            break;
        ++cl_vTickMs;
        if (!cl_fScan(last, nowMs - cl_vTickMs, reason))
            return false;
    }
    // The output driver: the module's output image out.
    if (cl_vOutputImage != 0 && cl_vOutputCount > 0)
        cl_oController->cl_vOutputs = cl_oEmulator->cl_fRead(cl_vOutputImage, cl_vOutputCount);
    return true;
}

bool SimModule::cl_fScan(const QDateTime &last, qint64 msBefore, QString *reason)
{
    // The oscillators: bit 0 of each changes every period of the program's
    // time, which goes on by a millisecond a scan; so the 1 ms bit changes
    // at every scan and the program's millisecond routine runs once per
    // millisecond.
    ++cl_vTimeMs;
    if (cl_vSystemBits != 0) {
        for (const auto &oscillator : oscillators) {
            const char bit = char((cl_vTimeMs / oscillator.periodMs) & 1);
            cl_oEmulator->cl_fWrite(cl_vSystemBits + quint32(oscillator.index), QByteArray(1, bit));
        }
    }
    // The input driver: the controller's inputs into the module's image.
    if (cl_vInputImage != 0 && cl_vInputCount > 0) {
        QByteArray inputs = cl_oController->cl_vInputs.left(cl_vInputCount);
        inputs.append(QByteArray(cl_vInputCount - inputs.size(), '\0'));
        const bool changed = !cl_vLastInputs.isEmpty() && inputs != cl_vLastInputs;
        if (cl_vInputPrevious != 0 && !cl_vLastInputs.isEmpty())
            cl_oEmulator->cl_fWrite(cl_vInputPrevious, cl_vLastInputs);
        cl_oEmulator->cl_fWrite(cl_vInputImage, inputs);
        cl_vLastInputs = inputs;
        if (changed && cl_vInputCallback != 0 && !cl_fCall(cl_vInputCallback, {}, reason))
            return false;
    }
    // The clock driver: second, minute, hour, day, month, year, weekday.
    if (cl_vClockFields.size() == 7) {
        const QDateTime calendar = last.addMSecs(-msBefore);
        const int values[7] = {calendar.time().second(),   calendar.time().minute(),
                               calendar.time().hour(),     calendar.date().day(),
                               calendar.date().month(),    calendar.date().year() % 100,
                               calendar.date().dayOfWeek()};
        for (int i = 0; i < 7; ++i)
            cl_oEmulator->cl_fWriteWord(cl_vClockFields.at(i), quint32(values[i]));
    }
    return cl_fCall(cl_vAppProc, {}, reason);
}

void SimModule::cl_fExit()
{
    QString reason;
    if (cl_vAppExit != 0)
        cl_fCall(cl_vAppExit, {}, &reason);
}

QByteArray SimModule::cl_fRead(int offset, int count) const
{
    if (offset < 0 || count < 0 || offset + count > cl_vBlockLength)
        return QByteArray();
    return cl_oEmulator->cl_fRead(cl_vBlock + quint32(offset), count);
}

bool SimModule::cl_fWrite(int offset, const QByteArray &bytes)
{
    if (offset < 0 || offset + bytes.size() > cl_vBlockLength)
        return false;
    return cl_oEmulator->cl_fWrite(cl_vBlock + quint32(offset), bytes);
}

QByteArray SimModule::cl_fOutputs() const
{
    return cl_oController->cl_vOutputs;
}

// The firmware's side of the two tables. Drivers open as 100 + id and
// libraries as 200 + id; an identifier the firmware does not have opens as
// -1. Controls a service does not act on are kept and answered with 0.
qint32 SimModule::cl_fService(const _cl_firmwareCall &call)
{
    const QString table = call.cl_vTable == 0 ? QStringLiteral("drv") : QStringLiteral("lib");
    if (call.cl_vSlot == 0) {
        const bool known = call.cl_vTable == 0 ? isDriver(call.cl_vArg0) : isLibrary(call.cl_vArg0);
        const qint32 handle = known ? (call.cl_vTable == 0 ? 100 : 200) + call.cl_vArg0 : -1;
        SimController::cl_fLog(
            QStringLiteral("service %1 open %2 -> %3").arg(table).arg(call.cl_vArg0).arg(handle));
        return handle;
    }
    if (call.cl_vSlot == 1)
        return 0;
    if (call.cl_vSlot != 4) {
        SimController::cl_fLog(QStringLiteral("service %1 slot %2 unknown").arg(table).arg(call.cl_vSlot));
        return 0;
    }
    const qint32 handle = call.cl_vArg0;
    const qint32 code = call.cl_vArg1;
    const QVector<quint32> &p = call.cl_vParams;
    // Each control is told once: a program may issue some every cycle.
    const qint64 key = (qint64(call.cl_vTable) << 48) ^ (qint64(quint32(handle)) << 16) ^ quint16(code);
    if (!cl_vLoggedControls.contains(key)) {
        cl_vLoggedControls.insert(key);
        SimController::cl_fLog(QStringLiteral("service %1 ioctl %2 %3").arg(table).arg(handle).arg(code));
    }
    if (call.cl_vTable == 0 && handle == 100 + driverDin && code == dinInit) {
        cl_vInputImage = p.value(0);
        cl_vInputPrevious = p.value(1);
        cl_vInputCount = int(qMin<quint32>(p.value(3), 1024u));
        cl_vInputCallback = p.value(4);
    } else if (call.cl_vTable == 0 && handle == 100 + driverDout && code == doutInit) {
        cl_vOutputImage = p.value(0);
        cl_vOutputCount = int(qMin<quint32>(p.value(1), 1024u));
    } else if (call.cl_vTable == 0 && handle == 100 + driverRtc && code == rtcFields) {
        cl_vClockFields = p.mid(0, 7);
    }
    return 0;
}

} // namespace lumera::sim
