#pragma once

#include "tools/blobseal/sealcipher.h"

#include <string>

namespace lumera {

// What one sealing run works on.
struct _cl_sealRequest
{
    std::string cl_vInputPath;
    std::string cl_vOutputBase; // the tool appends the suffix of the image kind
    quint32 cl_vType = 0;       // 0 program, 0x4000 firmware, any other value bootloader
    quint32 cl_vVersion = 0;    // version of a program image
    SealKey cl_vConstant{};     // the fixed constant the block key is derived from
};

// What a sealing run produced (also on failure, as far as it got).
struct _cl_sealResult
{
    std::string cl_vOutputName;
    quint32 cl_vPayloadLength = 0;
    quint32 cl_vOutputLength = 0;
};

// Layout of a sealed file's header.
namespace sealheader {
constexpr quint32 cl_cMagic = 0xA676D74Fu;
constexpr int cl_cSize = 64;
constexpr int cl_cLengthOffset = 4;
constexpr int cl_cVersionOffset = 8;
constexpr int cl_cTypeOffset = 10;
constexpr int cl_cSessionOffset = 12;
constexpr int cl_cPlainCrcOffset = 28;
constexpr int cl_cCipherCrcOffset = 32;
constexpr int cl_cFillOffset = 36;
constexpr int cl_cBlockSize = 2048;
constexpr int cl_cImageVersionOffset = 32; // version field inside firmware and bootloader images
} // namespace sealheader

// The output name: base + "_V%04X.usr" for a program image (type 0), else
// base + "_V%d.bin" for firmware (0x4000) or "_V%d.bot" for a bootloader,
// version being the low 16 bits in each case.
std::string cl_fSealOutputName(const std::string &base, quint32 type, quint32 version);

// Seals one image: 0 on success, otherwise -2 input cannot be opened, -3
// output cannot be created, -4 input read error, -5 output write error, -6
// input seek error, -7 output seek error. A partly written output stays.
int cl_fSealFile(const _cl_sealRequest &request, _cl_sealResult &result);

} // namespace lumera
