#pragma once

#include <QByteArray>

namespace lumera::sim {

class SimController;

// XMODEM on the controller's end of the serial line, written from the public
// protocol and independent of the program's own: it receives with CRC-16 (or
// the 8-bit sum when asked) and sends 128-byte (or 1024-byte) blocks padded
// with SUB. It blocks on the file descriptor with poll(); the controller does
// nothing else during a transfer. The faults of the controller (refused,
// damaged, repeated or cancelled blocks) are applied here.
class SimXmodem
{
public:
    SimXmodem(int fd, SimController *controller) : cl_vFd(fd), cl_oController(controller) {}

    // Returns the byte count received (whole blocks) or -1 when cancelled or
    // failed.
    int cl_fReceive(QByteArray &data, bool checksumMode);
    // Returns 0 when the receiver acknowledged the end, -1 when it cancelled
    // or failed.
    int cl_fSend(const QByteArray &data, bool bigBlocks);

private:
    int cl_fReadByte(int ms);
    void cl_fWrite(const QByteArray &bytes);
    void cl_fWriteByte(int byte);
    void cl_fDrain(int quietMs);

    int cl_vFd;
    SimController *cl_oController;
};

} // namespace lumera::sim
