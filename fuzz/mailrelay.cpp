// The mail relay's reply, read as the mail client reads the body of a reply
// that came without a transport error: every result code it holds, in the
// order of the codes' table, each once, with its text for the user.
#include "fuzz/fuzzsupport.h"
#include "messages/callapi.h"

using namespace lumera;

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::cl_fStart(false);
    if (fuzz::cl_fSeedFolder().isEmpty())
        return 0;
    fuzz::cl_fWriteSeed(QStringLiteral("sent"), "KYB 2");
    fuzz::cl_fWriteSeed(QStringLiteral("refused"), "<html><body>KYB 9 auth</body></html>");
    fuzz::cl_fWriteSeed(QStringLiteral("several"), "KYB 4\r\nKYB 7\r\nKYB 3");
    fuzz::cl_fSeedsWritten();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(fuzz::cl_fBytes(data, size));
    const QList<QPair<bool, QString>> results = cl_CallApi::cl_fResultsOf(text);
    fuzz::cl_fRequire(results.size() <= 8);
    for (const auto &result : results)
        fuzz::cl_fRequire(!result.second.isEmpty());
    // Success only where the reply holds the success code.
    const bool success = text.contains(QLatin1String("KYB 2"));
    fuzz::cl_fRequire(success == (!results.isEmpty() && results.first().first));
    return 0;
}
