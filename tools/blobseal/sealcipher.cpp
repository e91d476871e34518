/*
 * Enciphers and deciphers 32-bit words with XXTEA and computes the CRC of word data. Byte buffers
 * are turned into words by explicit little-endian conversion, so results do not depend on the
 * host's byte order. Both copying functions share transformCopy and differ only in direction,
 * while cl_fXxtea works directly on the caller's words.
 */
#include "tools/blobseal/sealcipher.h"

#include <QtEndian>

#include <cstring>
#include <vector>

namespace lumera {

namespace {

constexpr quint32 cl_cDelta = 0x9E3779B9u;
constexpr quint32 cl_cCrcPolynomial = 0x04C11DB7u;

// Both p & 3 and e lie within 0 to 3, so their XOR is a valid index into the four key words.
quint32 mix(quint32 sum, quint32 y, quint32 z, unsigned p, unsigned e, const SealKey &key)
{
    return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (key[(p & 3) ^ e] ^ z));
}

// Needs n of at least 2, which the callers check; 0 would divide by zero. Small blocks get more
// rounds: 4 words take 19, 512 words take 6. Each word is changed using its neighbours' current
// values, so the order of p is part of the cipher.
void encipher(quint32 *v, unsigned n, const SealKey &key)
{
    unsigned rounds = 6 + 52 / n;
    quint32 sum = 0;
    quint32 z = v[n - 1];
    while (rounds-- > 0) {
        sum += cl_cDelta;
        const unsigned e = (sum >> 2) & 3;
        for (unsigned p = 0; p < n; ++p) {
            const quint32 y = v[(p + 1) % n];
            v[p] += mix(sum, y, z, p, e, key);
            z = v[p];
        }
    }
}

// Undoes encipher step by step: sum starts at its final value and p runs from n - 1 down to 0, so
// each subtraction sees the same neighbours the addition saw.
void decipher(quint32 *v, unsigned n, const SealKey &key)
{
    const unsigned rounds = 6 + 52 / n;
    quint32 sum = rounds * cl_cDelta;
    quint32 y = v[0];
    for (unsigned round = 0; round < rounds; ++round) {
        const unsigned e = (sum >> 2) & 3;
        for (unsigned p = n; p-- > 0;) {
            const quint32 z = v[(p + n - 1) % n];
            v[p] -= mix(sum, y, z, p, e, key);
            y = v[p];
        }
        sum -= cl_cDelta;
    }
}

bool transformCopy(const unsigned char *source, unsigned char *target, std::size_t length, const SealKey &key,
                   bool forward)
{
    if (length < 8)
        return false;
    // memmove lets source and target overlap or be the same buffer. Bytes after the last whole
    // word are only copied: a length of 10 enciphers two words and leaves two bytes as they were.
    std::memmove(target, source, length);
    const std::size_t count = length / 4;
    std::vector<quint32> words(count);
    for (std::size_t i = 0; i < count; ++i)
        words[i] = qFromLittleEndian<quint32>(target + 4 * i);
    if (forward)
        encipher(words.data(), unsigned(count), key);
    else
        decipher(words.data(), unsigned(count), key);
    for (std::size_t i = 0; i < count; ++i)
        qToLittleEndian<quint32>(words[i], target + 4 * i);
    return true;
}

} // namespace

quint32 cl_fCrcWords(quint32 crc, const unsigned char *bytes, std::size_t wordCount)
{
    for (std::size_t i = 0; i < wordCount; ++i) {
        crc ^= qFromLittleEndian<quint32>(bytes + 4 * i);
        // All 32 bits of the word are shifted out from the top, so the byte at the highest address
        // of each word enters the CRC first.
        for (int bit = 0; bit < 32; ++bit)
            crc = (crc & 0x80000000u) ? (crc << 1) ^ cl_cCrcPolynomial : crc << 1;
    }
    return crc;
}

void cl_fXxtea(quint32 *words, int count, const SealKey &key)
{
    if (count > 1)
        encipher(words, unsigned(count), key);
    else if (count < -1)
        decipher(words, unsigned(-count), key);
}

bool cl_fXxteaCopy(const unsigned char *source, unsigned char *target, std::size_t length, const SealKey &key)
{
    return transformCopy(source, target, length, key, true);
}

bool cl_fXxteaDecipherCopy(const unsigned char *source, unsigned char *target, std::size_t length,
                           const SealKey &key)
{
    return transformCopy(source, target, length, key, false);
}

SealKey cl_fKeyFromBytes(const unsigned char bytes[16])
{
    SealKey key;
    for (int i = 0; i < 4; ++i)
        key[i] = qFromLittleEndian<quint32>(bytes + 4 * i);
    return key;
}

void cl_fKeyToBytes(const SealKey &key, unsigned char bytes[16])
{
    for (int i = 0; i < 4; ++i)
        qToLittleEndian<quint32>(key[i], bytes + 4 * i);
}

} // namespace lumera
