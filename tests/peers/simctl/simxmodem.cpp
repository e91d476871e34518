/*
 * Runs both directions of an XMODEM transfer as plain blocking loops over one file descriptor.
 * Every wait goes through cl_fReadByte with a time limit, so a silent peer shows up as -1, which
 * each loop counts, answers or gives up on. The receiver asks for the transfer, checks each block
 * and appends the good ones in order; the sender waits for that request, which also picks CRC or
 * checksum, and moves on only after an ACK. The controller's fault settings are compared with a
 * block counter that does not wrap, unlike the one-byte number on the line.
 */
#include "tests/peers/simctl/simxmodem.h"

#include "tests/peers/simctl/simcontroller.h"

#include <cerrno>
#include <poll.h>
#include <unistd.h>

namespace lumera::sim {

namespace {
constexpr int SOH = 0x01;
constexpr int STX = 0x02;
constexpr int EOT = 0x04;
constexpr int ACK = 0x06;
constexpr int NAK = 0x15;
constexpr int CAN = 0x18;
constexpr int SUB = 0x1a;

// CRC with polynomial 0x1021, start value 0 and the high bit first. The single byte 0x01 becomes
// 0x0100, reaches 0x8000 after seven shifts, and the eighth gives 0x1021.
quint16 crc16(const char *data, int size)
{
    quint16 crc = 0;
    for (int i = 0; i < size; ++i) {
        crc ^= static_cast<quint16>(static_cast<quint8>(data[i]) << 8);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) ? static_cast<quint16>((crc << 1) ^ 0x1021) : static_cast<quint16>(crc << 1);
    }
    return crc;
}
} // namespace

// Returns 0 to 255, or -1 for a timeout, a poll or read error, or a closed line. The byte is
// unsigned so that 0xff cannot be mistaken for -1.
int SimXmodem::cl_fReadByte(int ms)
{
    pollfd p{cl_vFd, POLLIN, 0};
    const int ready = ::poll(&p, 1, ms);
    if (ready <= 0 || !(p.revents & POLLIN))
        return -1;
    unsigned char byte = 0;
    const ssize_t n = ::read(cl_vFd, &byte, 1);
    return n == 1 ? byte : -1;
}

// Repeats after short writes and interrupted calls. Any other error ends it silently; the caller
// notices only through the missing answer.
void SimXmodem::cl_fWrite(const QByteArray &bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(cl_vFd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        done += n;
    }
}

void SimXmodem::cl_fWriteByte(int byte)
{
    cl_fWrite(QByteArray(1, static_cast<char>(byte)));
}

// Discards input until the line has been quiet for the given time, so a peer that keeps sending
// keeps it here.
void SimXmodem::cl_fDrain(int quietMs)
{
    while (cl_fReadByte(quietMs) >= 0) {
    }
}

int SimXmodem::cl_fReceive(QByteArray &data, bool checksumMode)
{
    SimController *c = cl_oController;
    const bool crc = !checksumMode;
    int expected = 1;
    bool started = false;
    QList<int> refused;
    // Noise on the line before the receiver asks for the transfer.
    for (int i = 0; i < c->cl_vXmodemJunk; ++i)
        cl_fWriteByte('?');
    // Only timeouts count, and every block start resets them: 60 waits of 500 ms, or 30 seconds,
    // for the first block, and 60 of 3 seconds later on.
    for (int idle = 0; idle < 60;) {
        if (!started)
            cl_fWriteByte(crc ? 'C' : NAK);
        const int first = cl_fReadByte(started ? 3000 : 500);
        if (first < 0) {
            ++idle;
            if (started)
                cl_fWriteByte(NAK);
            continue;
        }
        if (first == EOT) {
            // With this fault each EOT goes unanswered, and the transfer ends at -1 once the idle
            // count runs out.
            if (c->cl_vXmodemNoEnd) {
                SimController::cl_fLog(QStringLiteral("xmodem end ignored"));
                continue;
            }
            cl_fWriteByte(ACK);
            return data.size();
        }
        if (first == CAN)
            return -1;
        if (first != SOH && first != STX)
            continue;
        started = true;
        idle = 0;
        const int size = first == STX ? 1024 : 128;
        // Number, complement, payload and trailer: 132 bytes for a 128-byte block with CRC, 131
        // with the checksum.
        const int rest = 2 + size + (crc ? 2 : 1);
        QByteArray block;
        for (int i = 0; i < rest; ++i) {
            const int b = cl_fReadByte(1000);
            if (b < 0)
                break;
            block.append(static_cast<char>(b));
        }
        if (block.size() != rest) {
            cl_fWriteByte(NAK);
            continue;
        }
        const int number = static_cast<quint8>(block.at(0));
        const int complement = static_cast<quint8>(block.at(1));
        // The two header bytes must be complements: number 5 goes with 0xfa.
        bool good = number == (0xff & ~complement);
        if (good && crc) {
            const quint16 sum = crc16(block.constData() + 2, size);
            good = static_cast<quint8>(block.at(2 + size)) == (sum >> 8) &&
                   static_cast<quint8>(block.at(3 + size)) == (sum & 0xff);
        } else if (good) {
            quint8 sum = 0;
            for (int i = 0; i < size; ++i)
                sum = static_cast<quint8>(sum + static_cast<quint8>(block.at(2 + i)));
            good = static_cast<quint8>(block.at(2 + size)) == sum;
        }
        if (!good) {
            // The rest of a damaged block has to pass first, or its bytes would be read as the
            // start of the next one.
            cl_fDrain(100);
            cl_fWriteByte(NAK);
            continue;
        }
        // The line carries only the low byte, so block 256 arrives as 0. A block repeated because
        // its ACK was lost no longer matches; it is acknowledged again but not stored twice.
        if (number == (expected & 0xff)) {
            if (c->cl_vDisconnectAfter >= 0 && data.size() >= c->cl_vDisconnectAfter) {
                // The line goes dead in the middle of the transfer.
                SimController::cl_fLog(QStringLiteral("data dropped at %1").arg(data.size()));
                return -1;
            }
            if (expected == c->cl_vXmodemCancelBlock) {
                SimController::cl_fLog(QStringLiteral("xmodem cancel at %1").arg(expected));
                cl_fWrite(QByteArray(2, static_cast<char>(CAN)));
                // What the sender still had under way is swallowed, so that it is not left for the
                // next reader of the line.
                cl_fDrain(300);
                return -1;
            }
            // The list gets one entry per refusal. The block returns under the same number and is
            // accepted after the set number of refusals.
            if (expected == c->cl_vXmodemNakBlock && refused.count(expected) < c->cl_vXmodemNakTimes) {
                refused.append(expected);
                SimController::cl_fLog(QStringLiteral("xmodem refused %1").arg(expected));
                cl_fWriteByte(NAK);
                continue;
            }
            // The sender's padding is kept: a 200-byte file in 128-byte blocks arrives as 256
            // bytes.
            data.append(block.constData() + 2, size);
            ++expected;
        }
        cl_fWriteByte(ACK);
    }
    return -1;
}

int SimXmodem::cl_fSend(const QByteArray &data, bool bigBlocks)
{
    SimController *c = cl_oController;
    bool crc = false;
    int start = -1;
    // Waits up to 30 seconds when the line is silent. Other bytes are skipped, but each uses up
    // one of the 60 tries.
    for (int i = 0; i < 60 && start < 0; ++i) {
        const int b = cl_fReadByte(500);
        if (b == 'C' || b == NAK) {
            start = b;
        } else if (b == CAN) {
            // The receiver gave the transfer up before it began.
            SimController::cl_fLog(QStringLiteral("xmodem cancelled by the receiver"));
            return -1;
        }
    }
    if (start < 0)
        return -1;
    crc = start == 'C';
    const int size = bigBlocks ? 1024 : 128;
    int number = 1;
    QList<int> damaged;
    int repeatsLeft = 2;
    for (int position = 0; position < data.size();) {
        if (c->cl_vDisconnectAfter >= 0 && position >= c->cl_vDisconnectAfter) {
            SimController::cl_fLog(QStringLiteral("data dropped at %1").arg(position));
            return -1;
        }
        if (number == c->cl_vXmodemCancelBlock) {
            SimController::cl_fLog(QStringLiteral("xmodem cancel at %1").arg(number));
            cl_fWrite(QByteArray(2, static_cast<char>(CAN)));
            cl_fReadByte(1000);
            return -1;
        }
        QByteArray payload = data.mid(position, size);
        // Only the last block can be short: 300 bytes in 128-byte blocks leave 44, filled up with
        // 84 SUB.
        payload.append(QByteArray(size - payload.size(), static_cast<char>(SUB)));
        QByteArray block;
        block.append(static_cast<char>(bigBlocks ? STX : SOH));
        block.append(static_cast<char>(number & 0xff));
        block.append(static_cast<char>(~number & 0xff));
        block.append(payload);
        if (crc) {
            const quint16 sum = crc16(payload.constData(), size);
            block.append(static_cast<char>(sum >> 8));
            block.append(static_cast<char>(sum & 0xff));
        } else {
            quint8 sum = 0;
            for (char ch : payload)
                sum = static_cast<quint8>(sum + static_cast<quint8>(ch));
            block.append(static_cast<char>(sum));
        }
        QByteArray wire = block;
        if (number == c->cl_vXmodemCorruptBlock && damaged.count(number) < c->cl_vXmodemCorruptTimes) {
            damaged.append(number);
            // Changes the first payload byte after the check value was computed, so the receiver
            // must refuse the block. The next pass builds it afresh from the data.
            wire[3] = static_cast<char>(wire.at(3) ^ 0x5a);
            SimController::cl_fLog(QStringLiteral("xmodem damaged %1").arg(number));
        }
        cl_fWrite(wire);
        const int answer = cl_fReadByte(5000);
        if (answer == CAN)
            return -1;
        if (answer != ACK) {
            if (answer < 0)
                return -1;
            // Number and position are unchanged, so the same block goes out again; only silence or
            // CAN ends the transfer here.
            continue; // sent again
        }
        // The block was accepted, yet it goes out up to two more times, so the receiver has to
        // recognise the duplicate and not store it again.
        if (number == c->cl_vXmodemRepeatBlock && repeatsLeft > 0) {
            --repeatsLeft;
            SimController::cl_fLog(QStringLiteral("xmodem repeat %1").arg(number));
            continue; // the same block once more
        }
        ++number;
        position += size;
    }
    // A receiver may answer the first EOT with NAK, so it is repeated up to ten times. Empty data
    // comes straight here without any block.
    for (int i = 0; i < 10; ++i) {
        cl_fWriteByte(EOT);
        if (cl_fReadByte(2000) == ACK)
            return 0;
    }
    return -1;
}

} // namespace lumera::sim
