// The version service's and the start page's replies. The first byte picks
// the reader: 0 a version reply read at a time taken from the next eight
// bytes, 1 the start page (a remote page shown as rich text, then every link
// of it resolved and announced, each navigation cancelled). A version reply
// counts only with a matching check code: then it is at least 12 bytes.
#include "app/versionoku.h"
#include "fuzz/fuzzsupport.h"
#include "platform/startpageview.h"

#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QtEndian>

using namespace lumera;

namespace {
StartPageView *startPage = nullptr;

QByteArray versionReply(const QDateTime &now, const QByteArray &message)
{
    const int second = now.time().msecsSinceStartOfDay() / 1000;
    return QByteArray::number(second, 16).rightJustified(6, '0') +
           QByteArray::number(_cl_versionoku::cl_fCheckValue(now), 16).rightJustified(6, '0') + message;
}

// Every anchor of the page shown.
QStringList links(const QTextDocument *document)
{
    QStringList found;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isAnchor())
                found << it.fragment().charFormat().anchorHref();
    return found;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::cl_fStart(true);
    startPage = new StartPageView;
    // Nothing is ever fetched: every navigation is cancelled when announced.
    QObject::connect(startPage, &StartPageView::cl_sBeforeNavigate,
                     [](const QUrl &, bool *cancel) { *cancel = true; });
    if (fuzz::cl_fSeedFolder().isEmpty())
        return 0;
    const QDateTime now(QDate(2024, 5, 6), QTime(7, 8, 9), Qt::UTC);
    QByteArray time(8, '\0');
    qToBigEndian(now.toMSecsSinceEpoch(), time.data());
    fuzz::cl_fWriteSeed(QStringLiteral("version"),
                        QByteArray(1, '\0') + time + versionReply(now, "Yeni sürüm: <b>1.0.5</b>"));
    fuzz::cl_fWriteSeed(QStringLiteral("start-page"),
                        QByteArray(1, '\1') +
                            "<html><body><h1>Lumera</h1><p><a href=\"haber.html\">Haberler</a> "
                            "<a href=\"https://x.example/a?b=c#d\">x</a> "
                            "<img src=\"logo.png\"></p></body></html>");
    fuzz::cl_fSeedsWritten();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    if (data[0] % 2 == 0) {
        if (size < 9)
            return 0;
        const qint64 ms = qFromBigEndian<qint64>(data + 1) % (qint64(400) * 365 * 86400 * 1000);
        const QDateTime now = QDateTime::fromMSecsSinceEpoch(qAbs(ms), Qt::UTC);
        const QByteArray body = fuzz::cl_fBytes(data + 9, size - 9);
        const QPair<QString, QString> read = _cl_versionoku::cl_fReadVersionReply(body, now);
        fuzz::cl_fRequire(read.first == QLatin1String("-1") || read.first == QLatin1String("0") ||
                          read.first == QLatin1String("1"));
        fuzz::cl_fRequire(read.first == QLatin1String("-1") || body.size() >= 12);
        fuzz::cl_fRequire(!read.second.isEmpty());
        return 0;
    }
    startPage->cl_fShowPage(QUrl(QStringLiteral("https://start.example/tr/index.html")),
                            fuzz::cl_fBytes(data + 1, size - 1));
    int navigations = 0;
    for (const QString &link : links(startPage->cl_fBrowser()->document())) {
        startPage->cl_fNavigate(startPage->cl_fCurrentUrl().resolved(QUrl(link)));
        if (++navigations == 64)
            break;
    }
    fuzz::cl_fRequire(startPage->cl_fCurrentUrl() ==
                      QUrl(QStringLiteral("https://start.example/tr/index.html")));
    return 0;
}
