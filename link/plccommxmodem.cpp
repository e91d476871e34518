// XMODEM over the serial link in raw mode: 128-byte blocks out, 128- or
// 1024-byte blocks in, CRC-16 or 8-bit sum as the receiver asks.

#include "link/linksettings.h"
#include "link/plccomm.h"

#include <QPointer>
#include <QSerialPort>
#include <QTimer>

namespace lumera {

namespace {
// A receiver that keeps getting damaged blocks gives the transfer up, as
// XMODEM receivers do, rather than asking for ever.
constexpr int maxDamagedInARow = 10;

constexpr int SOH = 0x01;
constexpr int STX = 0x02;
constexpr int EOT = 0x04;
constexpr int ACK = 0x06;
constexpr int NAK = 0x15;
constexpr int CAN = 0x18;
// Marks the end of the data in a block that is not full.
constexpr int SUB = 0x1a;
constexpr int CRC_START = 'C';

// Builds the table on the first call and reuses it. Entry i is the CRC of the single byte i: for
// 1, the value 0x0100 shifts up to 0x8000 in seven steps, and the eighth drops the top bit and
// leaves 0x1021.
const quint16 *crcTable()
{
    static quint16 table[256];
    static const bool built = [] {
        for (int i = 0; i < 256; ++i) {
            quint16 crc = static_cast<quint16>(i << 8);
            for (int bit = 0; bit < 8; ++bit)
                crc = static_cast<quint16>(crc & 0x8000 ? (crc << 1) ^ 0x1021 : crc << 1);
            table[i] = crc;
        }
        return true;
    }();
    Q_UNUSED(built)
    return table;
}
} // namespace

// Starts from zero and takes the highest bit first. The cast to quint8 matters: a negative char
// would spread its sign bits into the index before the mask.
quint16 PLCComm::cl_fCrc16(const char *data, int size)
{
    const quint16 *table = crcTable();
    quint16 crc = 0;
    for (int i = 0; i < size; ++i)
        crc = static_cast<quint16>((crc << 8) ^ table[((crc >> 8) ^ static_cast<quint8>(data[i])) & 0xff]);
    return crc;
}

// The check value follows the data directly, so the caller must supply size + 2 bytes for CRC,
// high byte first, or size + 1 for the sum.
bool PLCComm::cl_fCheckBlock(bool crc, const char *data, int size)
{
    if (crc) {
        const quint16 expected = cl_fCrc16(data, size);
        const quint16 got = static_cast<quint16>((static_cast<quint8>(data[size]) << 8) |
                                                 static_cast<quint8>(data[size + 1]));
        return expected == got;
    }
    quint8 sum = 0;
    for (int i = 0; i < size; ++i)
        sum = static_cast<quint8>(sum + static_cast<quint8>(data[i]));
    return sum == static_cast<quint8>(data[size]);
}

// Spins the event loop until cl_fSerialBytesArrived reports input or the byte timer runs out. The
// arrival flag is cleared first, so only input that comes during the wait counts; callers look at
// the buffer beforehand.
bool PLCComm::cl_fWaitByte(int ms)
{
    cl_vByteArrived = false;
    cl_oByteTimer->start(LinkSettings::cl_fMs(ms));
    cl_vByteWaitActive = true;
    if (!cl_fSpinWhile([this] { return !cl_vByteArrived && cl_vByteWaitActive; }))
        return false;
    cl_oByteTimer->stop();
    cl_vByteWaitActive = false;
    return cl_vByteArrived;
}

// Returns 0 to 255, or -2 when nothing came or the transfer was stopped, so a negative result
// can't be confused with data. Bytes already buffered are taken without waiting.
int PLCComm::cl_fInByte(int ms)
{
    // A stopped transfer waits for nothing more.
    if (cl_vStopRequested)
        return -2;
    if (cl_vSerialBuffer.isEmpty()) {
        QPointer<PLCComm> guard(this);
        if (!cl_fWaitByte(ms) || !guard || cl_vSerialBuffer.isEmpty())
            return -2;
    }
    const int byte = static_cast<quint8>(cl_vSerialBuffer.at(0));
    cl_vSerialBuffer.remove(0, 1);
    return byte;
}

void PLCComm::cl_fOutByte(int byte, int wait)
{
    if (!cl_oSerial && !cl_vRawLine)
        return;
    // Input from before this byte is thrown away, so what is read next is an answer to what was
    // sent and not a leftover.
    cl_vSerialBuffer.clear();
    if (cl_oSerial) {
        cl_oSerial->write(QByteArray(1, static_cast<char>(byte)));
        cl_oSerial->flush();
    } else {
        cl_vRawLine(byte);
    }
    // Waits for an answer to begin but leaves it in the buffer for cl_fInByte.
    if (wait != 0)
        cl_fWaitByte(350);
}

// Reads until the line has been quiet for one full wait, so the tail of a broken block is not
// taken for the start of the next.
void PLCComm::cl_fFlushInput()
{
    QPointer<PLCComm> guard(this);
    while (guard && cl_fInByte(1500) >= 0) {
    }
}

// Returns the bytes sent in whole blocks, or a negative code: -1 cancelled by the receiver or
// object gone, -2 not started, -4 block not acknowledged, -5 end not acknowledged, -6 stopped by
// the user. Once the exchange has begun, results go through finish, which ends it, unless the
// object is gone.
int PLCComm::cl_fXmodemSend(const char *data, int length)
{
    QPointer<PLCComm> guard(this);
    if (cl_vStopRequested)
        return -6;
    if (!cl_fBeginExchange())
        return -2;
    const auto finish = [this, &guard](int result) {
        if (guard)
            cl_fEndExchange();
        return result;
    };
    // Called after one CAN was read. Only a second one directly behind it cancels, so a single
    // damaged byte doesn't end the transfer.
    const auto cancelled = [this, &guard] {
        if (cl_fInByte(1000) != CAN || !guard)
            return false;
        cl_fOutByte(ACK, 0);
        cl_fFlushInput();
        return true;
    };

    // Start: the receiver asks for CRC ("C") or the 8-bit sum (NAK).
    int blockSize = 0;
    for (int attempt = 0; attempt < 16 && blockSize == 0; ++attempt) {
        const int c = cl_fInByte(2000);
        if (!guard)
            return -1;
        if (c == CRC_START)
            blockSize = 133;
        else if (c == NAK)
            blockSize = 132;
        else if (c == CAN && cancelled())
            return finish(-1);
    }
    if (!guard)
        return -1;
    if (blockSize == 0) {
        for (int i = 0; i < 3; ++i)
            cl_fOutByte(CAN, 0);
        cl_fFlushInput();
        return finish(-2);
    }
    // Both sizes count three header bytes and 128 data bytes; the remaining two or one are the
    // check.
    const bool crc = blockSize == 133;

    int number = 1;
    int position = 0;
    QByteArray block(blockSize, '\0');
    // Equality is let in on purpose of the end mark: 256 bytes give two full blocks and a third
    // with SUB alone, while 200 bytes give two, the second holding 72 bytes, SUB and zeros.
    while (length - position >= 0) {
        if (cl_vStopRequested) {
            // Stopped by the user: the receiver is told the transfer ends.
            for (int i = 0; i < 3; ++i)
                cl_fOutByte(CAN, 0);
            return finish(-6);
        }
        block.fill('\0');
        block[0] = static_cast<char>(SOH);
        block[1] = static_cast<char>(number & 0xff);
        // The number wraps after 255 to 0, and its complement lets the receiver detect a damaged
        // header: block 1 sends 01 fe.
        block[2] = static_cast<char>(~number & 0xff);
        const int copied = qMin(128, length - position);
        if (copied > 0)
            memcpy(block.data() + 3, data + position, static_cast<size_t>(copied));
        if (copied < 128)
            block[3 + copied] = static_cast<char>(SUB);
        if (crc) {
            const quint16 sum = cl_fCrc16(block.constData() + 3, 128);
            block[131] = static_cast<char>(sum >> 8);
            block[132] = static_cast<char>(sum & 0xff);
        } else {
            quint8 sum = 0;
            for (int i = 3; i < 131; ++i)
                sum = static_cast<quint8>(sum + static_cast<quint8>(block.at(i)));
            block[131] = static_cast<char>(sum);
        }

        bool acknowledged = false;
        // The same block is sent at most twice; a NAK, silence or any other byte counts as a
        // failed try.
        for (int attempt = 0; attempt < 2 && !acknowledged; ++attempt) {
            for (int i = 0; i < blockSize; ++i) {
                cl_fOutByte(static_cast<quint8>(block.at(i)), 0);
                emit cl_sByteSend(1);
                if (!guard)
                    return -1;
            }
            const int c = cl_fInByte(1000);
            if (!guard)
                return -1;
            if (c == ACK)
                acknowledged = true;
            else if (c == CAN && cancelled())
                return finish(-1);
        }
        if (!guard)
            return -1;
        if (!acknowledged) {
            for (int i = 0; i < 3; ++i)
                cl_fOutByte(CAN, 0);
            cl_fFlushInput();
            return finish(-4);
        }
        ++number;
        position += 128;
    }

    int last = -2;
    // The end mark is repeated until acknowledged, up to ten times.
    for (int attempt = 0; attempt < 10 && last != ACK; ++attempt) {
        cl_fOutByte(EOT, 0);
        last = cl_fInByte(2000);
        if (!guard)
            return -1;
    }
    cl_fFlushInput();
    if (!guard)
        return -1;
    // The position is a multiple of 128, so the result includes padding: 200 bytes of data return
    // 256.
    return finish(last == ACK ? position : -5);
}

// Appends the blocks to the target and returns their total size, padding included. Blocks taken
// before a failure stay in the target, so the caller must judge by the result: -1 cancelled or
// object gone, -2 not begun or sender silent, -3 too many bad or repeated blocks, -6 stopped.
int PLCComm::cl_fXmodemReceive(QByteArray *target)
{
    QPointer<PLCComm> guard(this);
    if (cl_vStopRequested)
        return -6;
    if (!target || !cl_fBeginExchange())
        return -2;
    const auto finish = [this, &guard](int result) {
        if (guard)
            cl_fEndExchange();
        return result;
    };

    int start = CRC_START;
    int expected = 1;
    int total = 0;
    int repeatsLeft = 2;
    int damagedInARow = 0;
    bool crc = false;
    for (;;) {
        // Wait for a block, asking with "C" first and then with NAK.
        int blockSize = 0;
        int triesWithStart = 0;
        while (blockSize == 0) {
            if (cl_vStopRequested) {
                // Stopped by the user: the sender is told the transfer ends.
                for (int i = 0; i < 3; ++i)
                    cl_fOutByte(CAN, 0);
                return finish(-6);
            }
            // Asking ends with the first block header; after that the ACK or NAK sent for each
            // block prompts the sender.
            if (start != 0)
                cl_fOutByte(start, 1);
            const int c = cl_fInByte(2000);
            if (!guard)
                return -1;
            if (c == SOH) {
                blockSize = 128;
            } else if (c == STX) {
                blockSize = 1024;
            } else if (c == EOT) {
                cl_fOutByte(ACK, 1);
                return finish(total);
            } else if (c == CAN) {
                if (cl_fInByte(1000) == CAN) {
                    if (guard)
                        cl_fOutByte(ACK, 1);
                    return finish(-1);
                }
            }
            if (!guard)
                return -1;
            // Sixteen fruitless waits with "C" switch to NAK, for senders that know only the sum.
            // Sixteen more, or sixteen between later blocks, give up.
            if (blockSize == 0 && ++triesWithStart >= 16) {
                triesWithStart = 0;
                if (start == CRC_START) {
                    start = NAK;
                } else {
                    for (int i = 0; i < 3; ++i)
                        cl_fOutByte(CAN, 0);
                    return finish(-2);
                }
            }
        }
        // The first header settles the check for the whole transfer, by which request was standing
        // when it came.
        if (start == CRC_START)
            crc = true;
        start = 0;

        // Number, complement, data, check.
        const int restSize = 2 + blockSize + (crc ? 2 : 1);
        QByteArray rest;
        rest.reserve(restSize);
        bool complete = true;
        for (int i = 0; i < restSize; ++i) {
            const int c = cl_fInByte(1000);
            if (!guard)
                return -1;
            // A gap within the block, or a stop by the user, leaves it incomplete; it is then
            // handled as damaged, and a stop is noticed when the loop comes round.
            if (c < 0) {
                complete = false;
                break;
            }
            rest.append(static_cast<char>(c));
        }
        const int number = complete ? static_cast<quint8>(rest.at(0)) : -1;
        const int complement = complete ? static_cast<quint8>(rest.at(1)) : -1;
        // The sender repeats a block when our ACK was lost, so the one before is valid too. With
        // 256 expected, the byte on the line is 0 and the previous one 255.
        const int previous = (expected - 1) & 0xff;
        const bool good = complete && number == (0xff & ~complement) &&
                          (number == (expected & 0xff) || number == previous) &&
                          cl_fCheckBlock(crc, rest.constData() + 2, blockSize);
        if (!good) {
            // The rest of the damaged block must pass before the NAK goes out, or its bytes could
            // be read as a new header.
            cl_fFlushInput();
            if (!guard)
                return -1;
            if (++damagedInARow >= maxDamagedInARow) {
                for (int i = 0; i < 3; ++i)
                    cl_fOutByte(CAN, 0);
                return finish(-3);
            }
            cl_fOutByte(NAK, 1);
            continue;
        }
        damagedInARow = 0;
        if (number == (expected & 0xff)) {
            target->append(rest.constData() + 2, blockSize);
            total += blockSize;
            emit cl_sByteReceive(blockSize);
            if (!guard)
                return -1;
            ++expected;
            repeatsLeft = 2;
            cl_fOutByte(ACK, 1);
        } else {
            // A repeat is acknowledged but not appended, which would double the data. The second
            // repeat without a new block between ends the transfer.
            if (--repeatsLeft <= 0) {
                cl_fFlushInput();
                if (!guard)
                    return -1;
                for (int i = 0; i < 3; ++i)
                    cl_fOutByte(CAN, 0);
                return finish(-3);
            }
            cl_fOutByte(ACK, 1);
        }
        if (!guard)
            return -1;
    }
}

} // namespace lumera
