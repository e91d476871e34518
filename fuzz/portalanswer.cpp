// The portal's answers as the uploader reads them: the upload page its form
// token is cut from, and the answer to a post (the first byte chooses a
// command or a file post and whether the transfer failed). A post the
// portal did not acknowledge must never count as taken.
#include "web/portalanswer.h"
#include "fuzz/fuzzsupport.h"

#include <QStringList>

using namespace lumera;

namespace {

const char *const failureKeywords[] = {"loginfail", "userfail", "nop", "noproject", "wrong owner"};

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::cl_fStart(false);
    if (fuzz::cl_fSeedFolder().isEmpty())
        return 0;
    // The page the uploader cuts the token from, as the portal stand-in of
    // the uploader's tests serves it, and the answers a post can get.
    fuzz::cl_fWriteSeed(QStringLiteral("token-page"),
                        QByteArray(1, '\0') +
                            "<form a=\"1\" b=\"2\" c=\"3\" d=\"4\" e=\"TOKEN-42\" f=\"6\">");
    fuzz::cl_fWriteSeed(QStringLiteral("initok"), QByteArray(1, '\1') + "initok");
    fuzz::cl_fWriteSeed(QStringLiteral("uploadok"), QByteArray(1, '\0') + "ok: uploadok");
    fuzz::cl_fWriteSeed(QStringLiteral("keyword"), QByteArray(1, '\1') + "initok userfail");
    fuzz::cl_fWriteSeed(QStringLiteral("owner"), QByteArray(1, '\0') + "uploadok wrong owner");
    fuzz::cl_fSeedsWritten();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const bool command = data[0] & 1;
    const bool transferError = data[0] & 2;
    const QByteArray body = fuzz::cl_fBytes(data + 1, size - 1);

    bool complete = true;
    const QString token = portalanswer::formToken(body, &complete);
    // The token is one piece between quotes: it never carries a quote into
    // the form field, and an incomplete page gives none.
    fuzz::cl_fRequire(!token.contains(QLatin1Char('"')));
    fuzz::cl_fRequire(complete || token.isEmpty());
    fuzz::cl_fRequire(QString::fromUtf8(body).contains(token));

    const QString text = QString::fromUtf8(body);
    const QString keyword = portalanswer::keywordMessage(text);
    bool anyKeyword = false;
    for (const char *word : failureKeywords)
        anyKeyword = anyKeyword || text.contains(QLatin1String(word));
    fuzz::cl_fRequire(keyword.isEmpty() == !anyKeyword);

    const QString result = portalanswer::postResult(body, transferError, command);
    if (result.isEmpty()) {
        // Taken: the transfer went through, the acknowledgement of the
        // post's kind is there and no failure word.
        fuzz::cl_fRequire(!transferError);
        fuzz::cl_fRequire(!anyKeyword);
        fuzz::cl_fRequire(text.contains(QLatin1String(command ? "initok" : "uploadok")));
    }
    if (transferError || anyKeyword)
        fuzz::cl_fRequire(!result.isEmpty());
    return 0;
}
