#pragma once

#include <QUrl>
#include <QWidget>

class QNetworkAccessManager;
class QNetworkReply;
class QTextBrowser;

namespace lumera {

// Shows the web start page: our stand-in for the system's embedded browser
// control. A local page (a file URL) or a remote one (http or https, fetched
// with one GET) is shown as rich text in a text browser: markup and pictures
// of a local page's own folder (regular files within a resource's bound,
// read by us, never opened by Qt by their names) are drawn, nothing in the
// page is ever run, and a remote page takes no file of the machine.
//
// Every navigation, the program's own (cl_fNavigate) and a click on a link,
// is first announced through cl_sBeforeNavigate; a receiver that sets the
// flag cancels it (the page stays as it is). Links are resolved against the
// page shown. Only "file", "http" and "https" pages are loaded; "about:blank"
// empties the view; anything else is ignored.
class StartPageView : public QWidget
{
    Q_OBJECT

public:
    explicit StartPageView(QWidget *parent = nullptr);
    ~StartPageView() override;

    void cl_fNavigate(const QUrl &url);
    // Shows a page fetched from `url`, of at most cl_cMaxPage bytes (a larger
    // one is refused where it is read).
    void cl_fShowPage(const QUrl &url, const QByteArray &page);

    QUrl cl_fCurrentUrl() const { return cl_vCurrent; }
    QTextBrowser *cl_fBrowser() const { return cl_oBrowser; }

    // The largest remote page taken, in bytes.
    static constexpr qint64 cl_cMaxPage = 2 * 1024 * 1024;
    // The largest picture or style file a local page takes, in bytes.
    static constexpr qint64 cl_cMaxResource = 8 * 1024 * 1024;

signals:
    void cl_sBeforeNavigate(const QUrl &url, bool *cancel);
    // A page was shown (true) or could not be loaded (false).
    void cl_sLoaded(const QUrl &url, bool ok);

private:
    void cl_fLinkClicked(const QUrl &link);
    void cl_fLoad(const QUrl &url);
    void cl_fRemoteFinished(QNetworkReply *reply);

    QTextBrowser *cl_oBrowser = nullptr;
    QNetworkAccessManager *cl_oNetwork = nullptr;
    QNetworkReply *cl_oPending = nullptr;
    QUrl cl_vCurrent;
};

} // namespace lumera
