/*
 * Seals an image in one pass: the payload is enciphered block by block behind a gap left for the
 * header, which is written last because its length and checksums are known only then. Each run
 * draws a session value, derives the block key from it and the request's constant, and stores the
 * session in the header so that a holder of the constant can derive the same key. FilePtr owns
 * both files, so every early return closes them.
 */
#include "tools/blobseal/sealfile.h"

#include <QRandomGenerator>
#include <QtEndian>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace lumera {

namespace {

// The result of fclose is dropped here, so the success path closes the output itself to notice a
// late write error.
struct FileCloser
{
    void operator()(std::FILE *file) const
    {
        if (file != nullptr)
            std::fclose(file);
    }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

// errorText in the sealing tool's main routine maps these numbers to messages, so both must change
// together.
constexpr int cl_cOk = 0;
constexpr int cl_cInputOpen = -2;
constexpr int cl_cOutputCreate = -3;
constexpr int cl_cInputRead = -4;
constexpr int cl_cOutputWrite = -5;
constexpr int cl_cInputSeek = -6;
constexpr int cl_cOutputSeek = -7;

// The session value travels in clear in the header; it only has to differ
// between runs and be unpredictable, so it comes from the system's
// cryptographic generator. Each byte stays within 0 to 254 as before.
void drawSession(unsigned char session[16])
{
    QRandomGenerator *generator = QRandomGenerator::system();
    for (int i = 0; i < 16; ++i)
        session[i] = static_cast<unsigned char>(generator->bounded(255u));
}

bool writeAll(std::FILE *file, const unsigned char *data, std::size_t length)
{
    return std::fwrite(data, 1, length, file) == length;
}

// Reads what is there, up to length bytes; false only on a read error.
bool readUpTo(std::FILE *file, unsigned char *data, std::size_t length, std::size_t &got)
{
    got = std::fread(data, 1, length, file);
    // A short count alone could mean either the end of the file or a failure; ferror tells them
    // apart.
    return got == length || !std::ferror(file);
}

} // namespace

// With version 0x00010203 a program image gets "_V0203.usr" and firmware gets "_V515.bin".
std::string cl_fSealOutputName(const std::string &base, quint32 type, quint32 version)
{
    char suffix[32];
    const unsigned low = version & 0xFFFFu;
    if (type == 0)
        std::snprintf(suffix, sizeof suffix, "_V%04X.usr", low);
    else if (type == 0x4000)
        std::snprintf(suffix, sizeof suffix, "_V%u.bin", low);
    else
        std::snprintf(suffix, sizeof suffix, "_V%u.bot", low);
    return base + suffix;
}

int cl_fSealFile(const _cl_sealRequest &request, _cl_sealResult &result)
{
    using namespace sealheader;
    result = _cl_sealResult();

    FilePtr input(std::fopen(request.cl_vInputPath.c_str(), "rb"));
    if (!input)
        return cl_cInputOpen;

    quint32 version = request.cl_vVersion;
    // For firmware and bootloaders the version comes from the image and the requested one is
    // ignored. An image shorter than 36 bytes fails here, before any output is created.
    if (request.cl_vType != 0) {
        unsigned char field[4];
        if (std::fseek(input.get(), cl_cImageVersionOffset, SEEK_SET) != 0)
            return cl_cInputSeek;
        if (std::fread(field, 1, sizeof field, input.get()) != sizeof field)
            return cl_cInputRead;
        version = qFromLittleEndian<quint32>(field);
        // The version field belongs to the payload too, so reading restarts at the first byte.
        if (std::fseek(input.get(), 0, SEEK_SET) != 0)
            return cl_cInputSeek;
    }

    result.cl_vOutputName = cl_fSealOutputName(request.cl_vOutputBase, request.cl_vType, version);
    FilePtr output(std::fopen(result.cl_vOutputName.c_str(), "wb"));
    if (!output)
        return cl_cOutputCreate;
    if (std::fseek(output.get(), cl_cSize, SEEK_SET) != 0)
        return cl_cOutputSeek;

    unsigned char session[16];
    drawSession(session);
    const SealKey sessionKey = cl_fKeyFromBytes(session);
    // The request is const, so a copy of the constant is enciphered in place with the session as
    // key.
    SealKey blockKey = request.cl_vConstant;
    cl_fXxtea(blockKey.data(), 4, sessionKey);

    quint32 plainCrc = 0xFFFFFFFFu;
    quint32 cipherCrc = 0xFFFFFFFFu;
    quint32 payloadLength = 0;
    unsigned char plain[cl_cBlockSize];
    unsigned char sealed[cl_cBlockSize];
    for (;;) {
        std::size_t got = 0;
        // A read error must not pass for the end of the image.
        if (!readUpTo(input.get(), plain, sizeof plain, got))
            return cl_cInputRead;
        // An empty program image ends here at once and yields a bare header, with length 0 and
        // both checksums at their start value.
        if (got == 0)
            break;
        std::size_t length = got;
        // Padding gives the cipher its minimum of two words and the CRC whole words. The block
        // size is a multiple of 8, so the buffer cannot overrun. An image of 2050 bytes is read as
        // 2048 and 2, and its payload becomes 2056 bytes.
        while (length % 8 != 0)
            plain[length++] = 0xFF;
        plainCrc = cl_fCrcWords(plainCrc, plain, length / 4);
        // Every block is enciphered separately under the same key, so deciphering must use the
        // same block boundaries.
        cl_fXxteaCopy(plain, sealed, length, blockKey);
        if (!writeAll(output.get(), sealed, length))
            return cl_cOutputWrite;
        // Both checksums run on across blocks and include the padding.
        cipherCrc = cl_fCrcWords(cipherCrc, sealed, length / 4);
        payloadLength += quint32(length);
        result.cl_vPayloadLength = payloadLength;
    }

    unsigned char header[cl_cSize];
    qToLittleEndian<quint32>(cl_cMagic, header);
    qToLittleEndian<quint32>(payloadLength, header + cl_cLengthOffset);
    qToLittleEndian<quint16>(quint16(version), header + cl_cVersionOffset);
    qToLittleEndian<quint16>(quint16(request.cl_vType), header + cl_cTypeOffset);
    std::copy(session, session + 16, header + cl_cSessionOffset);
    qToLittleEndian<quint32>(plainCrc, header + cl_cPlainCrcOffset);
    qToLittleEndian<quint32>(cipherCrc, header + cl_cCipherCrcOffset);
    std::fill(header + cl_cFillOffset, header + cl_cSize, 0xFF);
    if (std::fseek(output.get(), 0, SEEK_SET) != 0)
        return cl_cOutputSeek;
    if (!writeAll(output.get(), header, sizeof header))
        return cl_cOutputWrite;

    input.reset();
    // Buffered bytes reach the disk only here: a failing close is a failed write.
    if (std::fclose(output.release()) != 0)
        return cl_cOutputWrite;
    // Set only on success, whereas the payload length grows with each written block.
    result.cl_vOutputLength = payloadLength + cl_cSize;
    return cl_cOk;
}

} // namespace lumera
