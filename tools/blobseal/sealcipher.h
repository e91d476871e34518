#pragma once

#include <QtGlobal>

#include <array>
#include <cstddef>

namespace lumera {

// A 128-bit XXTEA key as four 32-bit words (little-endian in files).
using SealKey = std::array<quint32, 4>;

// The CRC of sealed images: CRC-32/MPEG-2 (polynomial 0x04C11DB7, no
// reflection, no final XOR) run over whole 32-bit words rather than bytes.
// The words are read little-endian from bytes; crc is the value carried over
// from the previous call (0xFFFFFFFF to start).
quint32 cl_fCrcWords(quint32 crc, const unsigned char *bytes, std::size_t wordCount);

// XXTEA (Corrected Block TEA) in place over count words: a positive count
// enciphers, a negative count deciphers -count words, -1 to 1 do nothing.
void cl_fXxtea(quint32 *words, int count, const SealKey &key);

// Copies length bytes to target and enciphers the copy (length / 4
// little-endian words). Blocks shorter than 8 bytes are refused (false).
bool cl_fXxteaCopy(const unsigned char *source, unsigned char *target, std::size_t length,
                   const SealKey &key);

// The same on the reading side: deciphers length / 4 little-endian words of
// the copy. Used by tests and by tools that check a sealed file.
bool cl_fXxteaDecipherCopy(const unsigned char *source, unsigned char *target, std::size_t length,
                           const SealKey &key);

// Four little-endian words from 16 bytes and back.
SealKey cl_fKeyFromBytes(const unsigned char bytes[16]);
void cl_fKeyToBytes(const SealKey &key, unsigned char bytes[16]);

} // namespace lumera
