// XMODEM on the USB line: the receiver (first byte even) or the sender (odd)
// against a peer that answers each byte the link writes with the next chunk
// of the input (a length byte, then that many bytes).
#include "fuzz/fuzzsupport.h"
#include "link/plccomm.h"

using namespace lumera;

namespace {

class ScriptedPeer
{
public:
    ScriptedPeer(const uint8_t *data, size_t size) : cl_vData(data), cl_vSize(size) {}

    QByteArray cl_fNextChunk()
    {
        if (cl_vAt >= cl_vSize)
            return QByteArray();
        const size_t length = qMin<size_t>(cl_vData[cl_vAt] + 1u, cl_vSize - cl_vAt - 1);
        const QByteArray chunk(reinterpret_cast<const char *>(cl_vData + cl_vAt + 1), int(length));
        cl_vAt += 1 + length;
        return chunk;
    }

private:
    const uint8_t *cl_vData;
    size_t cl_vSize;
    size_t cl_vAt = 0;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::cl_fStart(false);
    if (fuzz::cl_fSeedFolder().isEmpty())
        return 0;
    // A sender's start and first block with its CRC, then the end.
    QByteArray block;
    block.append('\x01').append('\x01').append('\xfe');
    QByteArray payload(128, 'a');
    block.append(payload);
    const quint16 crc = PLCComm::cl_fCrc16(payload.constData(), 128);
    block.append(char(crc >> 8)).append(char(crc & 0xff));
    QByteArray receive(1, '\0');
    receive.append(char(block.size() - 1)).append(block);
    receive.append('\0').append('\x04');
    fuzz::cl_fWriteSeed(QStringLiteral("receive"), receive);
    // A receiver asking for CRC, then acknowledging everything.
    QByteArray send(1, '\1');
    send.append('\0').append('C');
    for (int i = 0; i < 8; ++i)
        send.append('\0').append('\x06');
    fuzz::cl_fWriteSeed(QStringLiteral("send"), send);
    fuzz::cl_fSeedsWritten();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    ScriptedPeer peer(data + 1, size - 1);
    PLCComm link(1, nullptr, 25, 0, QString());
    link.cl_vRawMode = true;
    link.cl_vRawLine = [&](int) {
        const QByteArray chunk = peer.cl_fNextChunk();
        if (!chunk.isEmpty())
            link.cl_fSerialBytesArrived(chunk);
    };
    link.cl_fSerialBytesArrived(peer.cl_fNextChunk());
    if (data[0] & 1) {
        const QByteArray image(300, '\x5a');
        link.cl_fXmodemSend(image.constData(), image.size());
    } else {
        QByteArray target;
        link.cl_fXmodemReceive(&target);
    }
    return 0;
}
