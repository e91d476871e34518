// The main window's start page content and its talks with the maker's
// services: the web start page (remote when the content server answers, the
// local copy otherwise) and where its links may lead, and the version
// service's answer and announcements.
#include "app/appsettings.h"
#include "app/mainwindow.h"
#include "app/panels/about.h"
#include "app/versionoku.h"
#include "app/widgets/frmtaban.h"
#include "core/globalenv.h"
#include "core/shippeddata.h"
#include "core/shownastext.h"
#include "platform/startpageview.h"

#include <QDateTime>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTextBrowser>
#include <QTimer>

namespace lumera {

namespace {

QString withoutQuery(const QUrl &url)
{
    return url.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment).toString();
}

} // namespace

void MainWindow::cl_fWebdeskKur()
{
    if (!cl_oStartPage)
        return;
    auto *frame = new QFrame();
    frame->setObjectName(QStringLiteral("frame_webdesk"));
    auto *row = new QHBoxLayout(frame);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto *left = new QWidget(frame);
    left->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    cl_oWebBrowser = new StartPageView(frame);
    cl_oWebBrowser->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto *right = new QWidget(frame);
    right->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    row->addWidget(left, 3);
    row->addWidget(cl_oWebBrowser, 14);
    row->addWidget(right, 3);
    connect(cl_oWebBrowser, &StartPageView::cl_sBeforeNavigate, this,
            &MainWindow::cl_fWebdeskBeforeNavigate2);
    cl_oStartPage->cl_fSetContentWidget(frame);
    cl_fWebdeskYukle();
}

void MainWindow::cl_fWebdeskYukle()
{
    if (!cl_oWebBrowser)
        return;
    const _cl_languageRecord language = cl_oGlobalEnv->cl_fCurrentLanguage();
    bool turkish;
    if (!language.cl_vLangCode.isEmpty()) {
        turkish = language.cl_vLangCode.toLower().startsWith(QLatin1String("tr"));
    } else {
        const QString name = cl_oGlobalEnv->cl_vLanguageName.toLower();
        turkish = name.contains(QLatin1String("tr")) || name.contains(QLatin1String("turk"));
    }
    const QString page = turkish ? QStringLiteral("webdesk_tr.html") : QStringLiteral("webdesk_en.html");
    cl_vWebdeskFile =
        ShippedData::cl_fReadPath(cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("PLCData/") + page);

    const QString server = AppSettings::cl_fContentServer();
    if (server.isEmpty()) {
        // No content server is set: the local page, without asking anyone.
        cl_vWebdeskUrl.clear();
        cl_fWebdeskGit(cl_vWebdeskFile);
        return;
    }
    QUrl url(server);
    url.setPath(url.path() + QStringLiteral("/lumerawebfiles/") + page);
    url.setQuery(QStringLiteral("v=") + QString::number(QDateTime::currentMSecsSinceEpoch()));
    cl_vWebdeskUrl = url.toString();

    if (!cl_oWebNetwork) {
        cl_oWebNetwork = new QNetworkAccessManager(this);
        connect(cl_oWebNetwork, &QNetworkAccessManager::finished, this,
                &MainWindow::cl_fWebdeskCheckFinished);
    }
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    // A server that never answers gets the local page after a while.
    request.setTransferTimeout(5000);
    cl_oWebNetwork->head(request);
}

void MainWindow::cl_fWebdeskCheckFinished(QNetworkReply *reply)
{
    reply->deleteLater();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool usable = reply->error() == QNetworkReply::NoError && status >= 200 && status <= 399 &&
                        reply->hasRawHeader("Content-Type");
    QString target = cl_vWebdeskUrl;
    if (!usable && QFileInfo::exists(cl_vWebdeskFile))
        target = cl_vWebdeskFile;
    cl_fWebdeskGit(target);
}

void MainWindow::cl_fWebdeskGit(const QString &target)
{
    if (!cl_oWebBrowser)
        return;
    const QFileInfo file(target);
    const QUrl url = file.isFile() ? QUrl::fromLocalFile(file.absoluteFilePath()) : QUrl(target);
    cl_vInternalNavigation = true;
    cl_oWebBrowser->cl_fNavigate(url);
}

void MainWindow::cl_fWebdeskBeforeNavigate2(const QUrl &url, bool *cancel)
{
    if (cl_vInternalNavigation) {
        cl_vInternalNavigation = false;
        return;
    }
    const QString text = url.toString();
    if (text.isEmpty())
        return;
    const QUrl parsed = QUrl::fromUserInput(text);
    const QString scheme = parsed.scheme().toLower();
    if (scheme == QLatin1String("about") || scheme == QLatin1String("javascript"))
        return; // the view shows nothing of either
    // The start page reloading itself stays in the view.
    const QString bare = withoutQuery(parsed);
    if ((!cl_vWebdeskUrl.isEmpty() && bare == withoutQuery(QUrl(cl_vWebdeskUrl))) ||
        bare == withoutQuery(QUrl::fromLocalFile(QFileInfo(cl_vWebdeskFile).absoluteFilePath())))
        return;
    *cancel = true;
    cl_fOpenExternally(parsed);
}

bool MainWindow::cl_fOpenExternally(const QUrl &url)
{
    // Only web addresses leave the program; other schemes (files, custom
    // protocol handlers) are dropped.
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return false;
    if (cl_vOpenExternal)
        cl_vOpenExternal(url);
    return true;
}

void MainWindow::cl_fServerCevap(QString code, QString html)
{
    bool number = false;
    cl_vInternetState = code.toInt(&number);
    if (!number)
        cl_vInternetState = 0;
    // Only a message the service sent takes the about box's program name and
    // version away: no answer, or one without a word in it, leaves them.
    const bool answered = cl_vInternetState >= 0 && !cl_fTextOfMarkup(html).trimmed().isEmpty();
    if (cl_vInternetState < 1)
        html += QLatin1Char('_');
    if (cl_vInternetState < 0) {
        cl_vInternetState = 1;
        cl_oNoInternetTimer->start(150);
    } else {
        cl_fUpdatestylesheet();
    }
    if (answered)
        cl_oAboutForm->cl_fShowMessage(html);
    if (cl_oVersionCheck)
        cl_oVersionCheck->cl_fAnonsSor(cl_oGlobalEnv->cl_vLanguageName, cl_vAppVersion);
}

void MainWindow::cl_fServerAnonsCevap(QString text)
{
    // The banner shows it as text.
    if (!text.isEmpty())
        cl_fUyar(text, 1);
}

} // namespace lumera
