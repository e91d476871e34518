// The sealing tool's command line (arguments split at zero bytes) and its key
// setting text.
#include "fuzz/fuzzsupport.h"
#include "tools/blobseal/optionscanner.h"
#include "tools/blobseal/sealconstant.h"

#include <QList>

#include <string>
#include <vector>

using namespace lumera;

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::cl_fStart(false);
    if (fuzz::cl_fSeedFolder().isEmpty())
        return 0;
    // These arguments become the "arguments" seed, joined with a zero byte between them because
    // the test cuts its input there.
    const QList<QByteArray> arguments = {"blobseal", "-i",     "ladder.bin", "-o",
                                         "out",      "-t0x1F", "-v",         " +0x00010203"};
    QByteArray joined;
    for (const QByteArray &argument : arguments)
        joined += argument + '\0';
    // Drops the zero byte after the last argument; left in, it would cut into a ninth, empty
    // argument.
    joined.chop(1);
    fuzz::cl_fWriteSeed(QStringLiteral("arguments"), joined);
    fuzz::cl_fWriteSeed(QStringLiteral("key"), QByteArray("00112233445566778899aabbccddeeff\n"));
    fuzz::cl_fSeedsWritten();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    SealKey key{};
    _cl_sealConstant::cl_fParse(text, key);

    // Starting from one empty part makes n zero bytes give n + 1 arguments, so empty input still
    // gives one argument.
    std::vector<std::string> parts(1);
    for (char c : text) {
        if (c == '\0')
            parts.emplace_back();
        else
            parts.back() += c;
    }
    // Pointers are taken only once all parts are filled: a growing vector moves its strings, which
    // would leave earlier pointers dangling.
    std::vector<char *> argv;
    for (std::string &part : parts)
        argv.push_back(part.data());
    // Ends the array as C expects of argv; the count passed below leaves this entry out.
    argv.push_back(nullptr);
    _cl_getoptState state;
    for (int letter; (letter = cl_fGetopt(int(parts.size()), argv.data(), "i:o:t:v:", state)) != -1;) {
        quint32 value = 0;
        if ((letter == 't' || letter == 'v') && state.cl_vValue)
            cl_fParseHex(state.cl_vValue, value);
    }
    return 0;
}
