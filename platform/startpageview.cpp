#include "platform/startpageview.h"

#include "platform/boundedpicture.h"
#include "platform/picturework.h"
#include "platform/regularfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

namespace lumera {

namespace {

// The text browser of the start page. Qt would open what a page names (its
// pictures, its style files) by the path itself, waiting on a pipe for ever
// or reading /dev/zero without end, and a page fetched from the network
// could name any file of the machine. Here a page takes files of its own
// folder only, and only regular files within a resource's bound, read by
// us; what it cannot take is an empty picture or text, which Qt takes as
// found and looks for no further. A picture is decoded or drawn beside the
// window: the page shows an empty picture until it has come, and is laid
// out again then.
class PageBrowser : public QTextBrowser
{
public:
    using QTextBrowser::QTextBrowser;

    // The folder of the local page shown; empty while a remote page is.
    QString cl_vFolder;

    // Sets a new page: nothing of the page before (its pictures that came)
    // is kept for it, and what it still waits for is not taken.
    void cl_fSetPage(const QUrl &url, const QByteArray &page)
    {
        ++cl_vPage;
        document()->clear();
        document()->setMetaInformation(QTextDocument::DocumentUrl, url.toString());
        setHtml(QString::fromUtf8(page));
    }

protected:
    QVariant loadResource(int type, const QUrl &name) override
    {
        QImage blank(1, 1, QImage::Format_ARGB32);
        blank.fill(Qt::transparent);
        const QVariant none = type == QTextDocument::ImageResource ? QVariant(blank) : QVariant(QByteArray(""));
        if (cl_vFolder.isEmpty())
            return none;
        QString path;
        if (name.isLocalFile())
            path = name.toLocalFile();
        else if (name.scheme().isEmpty())
            path = QDir(cl_vFolder).filePath(name.path());
        path = QDir::cleanPath(path);
        if (path.isEmpty() || !path.startsWith(QDir::cleanPath(cl_vFolder) + QLatin1Char('/')))
            return none;
        const RegularFile::Opened opened = RegularFile::cl_fOpen(path);
        if (opened.cl_vFound != RegularFile::Found::Regular)
            return none;
        QFile file;
        if (opened.cl_vSize > StartPageView::cl_cMaxResource ||
            !file.open(opened.cl_vHandle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
            RegularFile::cl_fClose(opened.cl_vHandle);
            return none;
        }
        const QByteArray bytes = file.read(StartPageView::cl_cMaxResource + 1);
        if (bytes.size() > StartPageView::cl_cMaxResource)
            return none;
        if (type != QTextDocument::ImageResource)
            return bytes.isNull() ? none : QVariant(bytes);
        // Measured before it is decoded, a drawing drawn from its own bytes,
        // beside the window; the document takes it when it has come.
        QPointer<QTextDocument> page(document());
        PictureWork::cl_fDecodeLater(
            bytes, QByteArray(), BoundedPicture::Drawn(), cl_vShowing.cl_fId(), this,
            [this, page, name, shown = cl_vPage](const PictureWork::Outcome &outcome) {
                if (!page || page != document() || shown != cl_vPage || outcome.cl_vImage.isNull())
                    return;
                page->addResource(QTextDocument::ImageResource, name, outcome.cl_vImage);
                page->markContentsDirty(0, page->characterCount());
            });
        return none;
    }

private:
    PictureShowing cl_vShowing;
    int cl_vPage = 0;
};

} // namespace

StartPageView::StartPageView(QWidget *parent) : QWidget(parent)
{
    auto *box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    cl_oBrowser = new PageBrowser(this);
    cl_oBrowser->setObjectName(QStringLiteral("webdesk"));
    // Every link comes to us: the browser itself follows none.
    cl_oBrowser->setOpenLinks(false);
    cl_oBrowser->setOpenExternalLinks(false);
    cl_oBrowser->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    box->addWidget(cl_oBrowser);
    connect(cl_oBrowser, &QTextBrowser::anchorClicked, this, &StartPageView::cl_fLinkClicked);
}

StartPageView::~StartPageView()
{
    if (cl_oPending)
        cl_oPending->abort();
}

void StartPageView::cl_fNavigate(const QUrl &url)
{
    bool cancel = false;
    emit cl_sBeforeNavigate(url, &cancel);
    if (!cancel)
        cl_fLoad(url);
}

void StartPageView::cl_fLinkClicked(const QUrl &link)
{
    // A jump within the page shown stays in it.
    if (link.isRelative() && link.path().isEmpty() && link.hasFragment()) {
        cl_oBrowser->scrollToAnchor(link.fragment());
        return;
    }
    cl_fNavigate(cl_vCurrent.isValid() ? cl_vCurrent.resolved(link) : link);
}

void StartPageView::cl_fLoad(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("about")) {
        cl_oBrowser->clear();
        cl_vCurrent = url;
        emit cl_sLoaded(url, true);
        return;
    }
    if (scheme == QLatin1String("file")) {
        // Only a regular file: a pipe would hold the window for ever, a
        // device give bytes without end.
        QFile file(url.toLocalFile());
        const RegularFile::Opened opened = RegularFile::cl_fOpen(file.fileName());
        if (opened.cl_vFound != RegularFile::Found::Regular ||
            !file.open(opened.cl_vHandle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
            RegularFile::cl_fClose(file.isOpen() ? -1 : opened.cl_vHandle);
            emit cl_sLoaded(url, false);
            return;
        }
        // A page larger than the bound is refused as a fetched one is, not
        // cut: a cut falls through a character and a tag alike.
        const QByteArray page = file.read(cl_cMaxPage + 1);
        if (page.size() > cl_cMaxPage) {
            emit cl_sLoaded(url, false);
            return;
        }
        cl_vCurrent = url;
        // Pictures and style files of the page are taken from its folder.
        auto *browser = static_cast<PageBrowser *>(cl_oBrowser);
        browser->cl_vFolder = QFileInfo(url.toLocalFile()).absolutePath();
        browser->cl_fSetPage(url, page);
        emit cl_sLoaded(url, true);
        return;
    }
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) {
        if (!cl_oNetwork) {
            cl_oNetwork = new QNetworkAccessManager(this);
            connect(cl_oNetwork, &QNetworkAccessManager::finished, this, &StartPageView::cl_fRemoteFinished);
        }
        if (cl_oPending)
            cl_oPending->abort();
        QNetworkRequest request(url);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                             QNetworkRequest::NoLessSafeRedirectPolicy);
        request.setTransferTimeout(10000);
        cl_oPending = cl_oNetwork->get(request);
        return;
    }
    // Other schemes (scripts included) are never loaded.
}

void StartPageView::cl_fRemoteFinished(QNetworkReply *reply)
{
    reply->deleteLater();
    if (reply != cl_oPending)
        return;
    cl_oPending = nullptr;
    const QUrl url = reply->request().url();
    const QByteArray page = reply->read(cl_cMaxPage + 1);
    if (reply->error() != QNetworkReply::NoError || page.size() > cl_cMaxPage) {
        emit cl_sLoaded(url, false);
        return;
    }
    cl_fShowPage(reply->url(), page);
    emit cl_sLoaded(url, true);
}

void StartPageView::cl_fShowPage(const QUrl &url, const QByteArray &page)
{
    cl_vCurrent = url;
    auto *browser = static_cast<PageBrowser *>(cl_oBrowser);
    browser->cl_vFolder.clear();
    browser->cl_fSetPage(cl_vCurrent, page);
}

} // namespace lumera
