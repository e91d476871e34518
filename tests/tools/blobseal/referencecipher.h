#pragma once

// Independent forms of the sealing tool's algorithms, written the way they
// are published, for the tests to hold the tool's own code against.

#include <QByteArray>
#include <QtGlobal>

#include <cstdint>

namespace lumera::test {

// The published XXTEA routine in its original shape.
#define REF_DELTA 0x9e3779b9
#define REF_MX (((z >> 5 ^ y << 2) + (y >> 3 ^ z << 4)) ^ ((sum ^ y) + (key[(p & 3) ^ e] ^ z)))
inline void referenceBtea(uint32_t *v, int n, const uint32_t key[4])
{
    uint32_t y, z, sum;
    unsigned p, rounds, e;
    if (n > 1) {
        rounds = 6 + 52 / n;
        sum = 0;
        z = v[n - 1];
        do {
            sum += REF_DELTA;
            e = (sum >> 2) & 3;
            for (p = 0; p < unsigned(n - 1); p++) {
                y = v[p + 1];
                z = v[p] += REF_MX;
            }
            y = v[0];
            z = v[n - 1] += REF_MX;
        } while (--rounds);
    } else if (n < -1) {
        n = -n;
        rounds = 6 + 52 / n;
        sum = rounds * REF_DELTA;
        y = v[0];
        do {
            e = (sum >> 2) & 3;
            for (p = n - 1; p > 0; p--) {
                z = v[p - 1];
                y = v[p] -= REF_MX;
            }
            z = v[n - 1];
            y = v[0] -= REF_MX;
        } while ((sum -= REF_DELTA) != 0);
    }
}
#undef REF_MX
#undef REF_DELTA

// CRC-32/MPEG-2 the usual way: byte by byte, most significant bit first.
inline quint32 referenceCrcBytes(quint32 crc, const QByteArray &bytes)
{
    for (char c : bytes) {
        crc ^= quint32(quint8(c)) << 24;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
    }
    return crc;
}

// Little-endian 32-bit words as a byte stream, most significant byte first:
// what a byte-wise CRC must see to agree with the word-wise one.
inline QByteArray swappedWords(const QByteArray &bytes)
{
    QByteArray out;
    for (int i = 0; i + 4 <= bytes.size(); i += 4)
        for (int k = 3; k >= 0; --k)
            out += bytes[i + k];
    return out;
}

} // namespace lumera::test
