// What a controller's console sends: the first byte chooses the reader
// (0 the network console, 1 the USB console's lines, 2 the device's info and
// discovery texts, 3 a poll reply), the rest is cut into chunks at each 0xFF
// byte, every chunk arriving on its own.
#include "core/globalenv.h"
#include "core/operandmanager.h"
#include "fuzz/fuzzsupport.h"
#include "link/deviceobject.h"
#include "link/plccomm.h"

#include <QCoreApplication>
#include <QVector>

using namespace lumera;

namespace {

// The manager is given a pointer into this vector, so its size must stay as it is made here.
QVector<_cl_operandDataDeger *> slotArray(cl_vOperandSlotCount, nullptr);
_cl_operandManager *manager = nullptr;
// Filled once at the start with three operands, in the order Word, Real, Bit; the poll case picks
// them by index.
QList<_cl_operandDataDeger *> polled;

// Empty chunks are kept: two 0xFF bytes in a row give one between them, and empty data gives a
// single empty chunk.
QList<QByteArray> chunks(const uint8_t *data, size_t size)
{
    return fuzz::cl_fBytes(data, size).split('\xff');
}

// A device on a link of the given medium that is not connected anywhere; the
// device owns it and hears its signals as it would on a real connection.
void consoleOf(int mode, const QList<QByteArray> &pieces)
{
    _cl_DeviceObject device;
    // Mode 0 gives link type 0 and mode 1 gives link type 3; the same mode also goes to the link
    // and later picks the function that receives the chunks.
    device.cl_vLinkType = mode == 0 ? 0 : 3;
    auto *link = new PLCComm(mode, nullptr, 25, 23, QString());
    link->cl_vPassword = QStringLiteral("1234");
    device.cl_oTCPTelnet = link;
    QObject::connect(link, &PLCComm::PLCConnectionStatus, &device,
                     &_cl_DeviceObject::cl_fTelnetStatusChanged);
    QObject::connect(link, &PLCComm::PLCTCPResponce, &device, &_cl_DeviceObject::cl_fTcpDataGeldi);
    QObject::connect(link, &PLCComm::cl_sPLCInfo, &device, &_cl_DeviceObject::cl_fCPUParse);
    device.cl_oOperandManager = manager;
    device.cl_vIOOffset = 32;
    device.cl_vQueryItemMax = 16;
    device.cl_vLinkActive = true;
    for (const QByteArray &piece : pieces) {
        // A chunk can make the device let go of its link, so the member is checked before each
        // chunk. The local pointer must not be used here, as it would not show that.
        if (!device.cl_oTCPTelnet)
            break;
        if (mode == 0)
            device.cl_oTCPTelnet->cl_fConsoleBytesArrived(piece);
        else
            device.cl_oTCPTelnet->cl_fSerialBytesArrived(piece);
    }
    device.cl_vLinkActive = false;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::cl_fStart(false);
    manager = new _cl_operandManager(slotArray.data());
    const QStringList systems = {"mem->IP[0]", "mem->QP[1]", "mem->QP[2]"};
    const QStringList types = {"Word", "Real", "Bit"};
    // The offsets come out as 0x10, 0x14 and 0x18.
    for (int i = 0; i < systems.size(); ++i) {
        _cl_operandDataDeger *operand = manager->cl_fGetOrCreateOperand(QString());
        operand->cl_vSystemName = systems.at(i);
        operand->cl_vDataType = types.at(i);
        operand->cl_vHwOffset = 0x10 + 4 * i;
        polled << operand;
    }
    if (fuzz::cl_fSeedFolder().isEmpty())
        return 0;
    const QByteArray info =
        "Sysclock: 12:00:00\r\nFirmware: 520\r\nLoader: 7\r\nRevision: 12\r\nUser App: 5\r\n"
        "Run Stat: 3\r\nName: Kazan\r\nWQD Stat: 1\r\nPLC Model: 2\r\nCPU Freq: 168\r\n>";
    // The literals are joined with + after each 0xFF because a hex escape takes in all hex digits
    // that follow: written as one literal, the "ac" of "acked" would become part of the escape.
    fuzz::cl_fWriteSeed(QStringLiteral("network"), QByteArray(1, '\0') + "Password:\r\n\xff" +
                                                       "Password accepted\r\n\xff" + info + "\xff" +
                                                       "rdmem 0700 0100 0200 3 OK\r\n\xff" + "acked\r\n");
    // The info text is cut after 40 bytes, which falls inside the third line: one chunk ends in
    // "Loade" and the next begins with "r: 7", so the reader has to join a line from two arrivals.
    fuzz::cl_fWriteSeed(QStringLiteral("serial"), QByteArray(1, '\1') + "Password accepted\r\n\xff" +
                                                      info.left(40) + "\xff" + info.mid(40) + "\r\n");
    fuzz::cl_fWriteSeed(QStringLiteral("info"), QByteArray(1, '\2') + info);
    fuzz::cl_fWriteSeed(QStringLiteral("poll"),
                        QByteArray(1, '\3') + "rdmem 2a00 0100 0200 0000803f 01 5 OK\r\n");
    fuzz::cl_fWriteSeed(QStringLiteral("poll-missing"),
                        QByteArray(1, '\3') +
                            fuzz::cl_fReadSourceFile("tests/fixtures/link/poll-reply-missing-value.txt"));
    fuzz::cl_fSeedsWritten();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const QList<QByteArray> pieces = chunks(data + 1, size - 1);
    // The remainder lets any first byte choose a reader: 7 gives 3, the poll reply.
    switch (data[0] % 4) {
    case 0:
    case 1:
        // No event loop runs here, so deferred deletions have to be delivered by hand, or the
        // links would pile up from run to run.
        consoleOf(data[0] % 4, pieces);
        // The link the device let go of is deleted later.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        break;
    case 2: {
        // One device takes all the chunks, so what an earlier text set is still there when the
        // next is parsed.
        _cl_DeviceObject device;
        for (const QByteArray &piece : pieces) {
            device.cl_fCPUParse(QString::fromUtf8(piece));
            device.cl_fParseIdentityText(QString::fromUtf8(piece));
        }
        break;
    }
    default: {
        _cl_DeviceObject device;
        device.cl_oOperandManager = manager;
        device.cl_vIOOffset = 32;
        device.cl_vQueryItemMax = 16;
        for (const QByteArray &piece : pieces) {
            // The list is filled anew for each chunk, so every reply meets the same five queries.
            // They match the "poll" seed: three values of four digits for the Word operand,
            // 0000803f for the Real one and 01 for the Bit one.
            device.cl_oQueryList = {polled.at(0), polled.at(0), polled.at(0), polled.at(1), polled.at(2)};
            // The operands outlive the device and the run, so their request state is set again
            // before each reply, whatever the last one left in it.
            for (_cl_operandDataDeger *operand : qAsConst(polled))
                operand->cl_vLinkRequest = 2;
            device.cl_fLinkParse(QString::fromUtf8(piece));
        }
        break;
    }
    }
    return 0;
}
