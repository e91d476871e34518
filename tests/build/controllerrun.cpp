/*
 * Boots a controller module image in the emulator and steps its program one cycle at a time. start
 * has to succeed before cycle is called: it lays out the image's memory, runs its entry and
 * app_init, and keeps the addresses the later steps need. Driver calls made by the emulated code
 * arrive in serve, which notes where the input and output images lie and how many points they
 * hold. cycle then writes inputs to the one before app_proc runs and reads outputs from the other
 * after it.
 */
#include "tests/build/controllerrun.h"

#include <QtEndian>

namespace lumera::test {

namespace {

constexpr quint32 kMailbox = 0x2001F000u;
// The input and output drivers as the module opens them (100 + identifier)
// and the control codes that hand over their images.
constexpr qint32 kInputDriver = 100, kOutputDriver = 101;
constexpr qint32 kInputInit = 0, kOutputInit = 3;
// A module may open no more points than its image holds; the firmware
// takes no more than this.
constexpr quint32 kMostPoints = 1024;
// The system bits of the 1, 10, 100, 500 and 1000 ms oscillators.
constexpr quint32 kOscillatorBits[] = {5, 6, 2, 3, 4};

} // namespace

bool ControllerRun::start(const QByteArray &image, QString *failure)
{
    // 48 bytes are twelve 32-bit words, so the six header words read below (bytes 0 to 23) lie
    // inside the image.
    if (!cl_oEmulator.cl_fIsReady() || image.size() < 48) {
        *failure = cl_oEmulator.cl_fError() + QStringLiteral(" (or no module image)");
        return false;
    }
    // Installed before any emulated code runs, so that no driver call made during start is missed.
    cl_oEmulator.cl_fSetHandler([this](const _cl_firmwareCall &call) { return serve(call); });
    const auto abi = [&image](int index) {
        return qFromLittleEndian<quint32>(image.constData() + 4 * index);
    };
    const quint32 entry = abi(0), base = abi(1), dataLoad = abi(2), dataStart = abi(3), dataEnd = abi(4),
                  bssEnd = abi(5);
    // The order checks keep the two unsigned subtractions below from wrapping to huge sizes; equal
    // addresses pass and mean an empty section.
    if (!cl_oEmulator.cl_fLoadImage(image, base, 0) || dataEnd < dataStart || bssEnd < dataEnd) {
        *failure = QStringLiteral("the image does not load: ") + cl_oEmulator.cl_fError();
        return false;
    }
    // Initial values go from their load address to their run address, and the bytes from dataEnd
    // to bssEnd are zeroed. Both must be done before the entry runs.
    cl_oEmulator.cl_fWrite(dataStart, cl_oEmulator.cl_fRead(dataLoad, int(dataEnd - dataStart)));
    cl_oEmulator.cl_fWrite(dataEnd, QByteArray(int(bssEnd - dataEnd), '\0'));
    if (!cl_oEmulator.cl_fCall(entry, {0u})) {
        *failure = QStringLiteral("app_main: ") + cl_oEmulator.cl_fError();
        return false;
    }
    const quint32 appInit = cl_oEmulator.cl_fReadWord(kMailbox);
    cl_vAppProc = cl_oEmulator.cl_fReadWord(kMailbox + 8);
    const quint32 plcif = cl_oEmulator.cl_fReadWord(kMailbox + 12);
    if (!cl_oEmulator.cl_fCall(appInit, {})) {
        *failure = QStringLiteral("app_init: ") + cl_oEmulator.cl_fError();
        return false;
    }
    // Entry 7 of the table, 28 bytes in. If it is 0, cycle leaves the oscillator bits alone.
    cl_vSystemBits = cl_oEmulator.cl_fReadWord(plcif + 7 * 4);
    return true;
}

bool ControllerRun::cycle(const QByteArray &inputs, int outputs, QByteArray *result, QString *failure)
{
    if (cl_vInputImage != 0 && cl_vInputCount > 0) {
        // Cut or padded to the opened count: with 8 points, 5 given bytes get three zeros and 12
        // lose the last four. No byte of an earlier cycle stays behind.
        QByteArray served = inputs.left(cl_vInputCount);
        served.append(QByteArray(cl_vInputCount - served.size(), '\0'));
        cl_oEmulator.cl_fWrite(cl_vInputImage, served);
    }
    cl_vOscillators ^= 1;
    if (cl_vSystemBits != 0)
        for (const quint32 bit : kOscillatorBits)
            cl_oEmulator.cl_fWrite(cl_vSystemBits + bit, QByteArray(1, cl_vOscillators));
    cl_oEmulator.cl_vCalls.clear();
    if (!cl_oEmulator.cl_fCall(cl_vAppProc, {})) {
        *failure = QStringLiteral("app_proc: ") + cl_oEmulator.cl_fError();
        return false;
    }
    *result = QByteArray(outputs, '\0');
    // With outputs 16 and 10 opened points, bytes 0 to 9 are replaced and 10 to 15 stay 0.
    if (cl_vOutputImage != 0 && cl_vOutputCount > 0) {
        const int read = qMin(outputs, cl_vOutputCount);
        result->replace(0, read, cl_oEmulator.cl_fRead(cl_vOutputImage, read));
    }
    return true;
}

qint32 ControllerRun::serve(const _cl_firmwareCall &call)
{
    if (call.cl_vTable == 0 && call.cl_vSlot == 4) {
        // value() gives 0 for a parameter the call lacks, so a short call leaves a count of 0.
        const QVector<quint32> &p = call.cl_vParams;
        if (call.cl_vArg0 == kInputDriver && call.cl_vArg1 == kInputInit) {
            cl_vInputImage = p.value(0);
            // The limit applies before the conversion to int: 0xFFFFFFFF becomes 1024, not -1.
            cl_vInputCount = int(qMin(p.value(3), kMostPoints));
        } else if (call.cl_vArg0 == kOutputDriver && call.cl_vArg1 == kOutputInit) {
            cl_vOutputImage = p.value(0);
            cl_vOutputCount = int(qMin(p.value(1), kMostPoints));
        }
    }
    // Every other call gets the emulator's own answer: a driver opens as
    // 100 + its identifier, a control answers 0.
    return call.cl_vResult;
}

} // namespace lumera::test
