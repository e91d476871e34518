#pragma once

#include <QJsonObject>
#include <QPointF>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QWebSocket>

#include <optional>

namespace lumera::test {

// What headless Chromium made of a page: the page the browser built after
// its scripts ran, and its log.
struct BrowserRun
{
    QString dom;
    QString log;
    bool finished = false;
};

// Loads a page in headless Chromium and returns the page the browser built
// (after the scripts ran for the given virtual time) and its log. Nothing but
// the page's own files and loopback is reachable: the tests run in a
// loopback-only network namespace. The event loop keeps running meanwhile,
// so servers in the calling process answer the page.
BrowserRun browse(const QString &page, int virtualMs = 3000);

// The log lines of uncaught script errors.
QStringList uncaught(const QString &log);

// A page kept open in headless Chromium and read while it runs, through the
// browser's remote debugging port on loopback: for pages whose content
// depends on traffic the browser's virtual clock does not wait for.
class OpenPage
{
public:
    // Starts the browser on the page; cl_fError() tells why it is not open.
    explicit OpenPage(const QString &page, int width = 800, int height = 600);
    ~OpenPage();

    bool cl_fIsOpen() const { return cl_vError.isEmpty(); }
    QString cl_fError() const { return cl_vError; }

    // The value of a script expression in the page as text; a null string
    // when it could not be evaluated.
    QString cl_fEvaluate(const QString &expression);
    // Evaluates the expression until it gives the expected text or the
    // bound passes; the last value it gave.
    QString cl_fWaitFor(const QString &expression, const QString &expected, int boundMs = 60000);
    // Clicks the middle of the element the CSS selector finds (or the point
    // that far from it), with the mouse as a user does (press and release);
    // false when there is none.
    bool cl_fClick(const QString &selector, const QPointF &fromMiddle = QPointF());
    // The two halves of a click, for what happens while the button is held:
    // presses the mouse on the middle of the element the CSS selector finds
    // (false when there is none), and lets it go where it was pressed.
    bool cl_fPress(const QString &selector, const QPointF &fromMiddle = QPointF());
    void cl_fRelease();
    // Presses the mouse on the middle of the element the CSS selector finds,
    // moves it by the given distance and lets go; false when there is none.
    bool cl_fDrag(const QString &selector, const QPointF &by);
    // Types the text with the keyboard into whatever has the focus, one key
    // at a time; a carriage return is the Enter key.
    void cl_fType(const QString &text);
    // Ctrl+A: selects all of the focused field's text.
    void cl_fSelectAll();
    // The page as the browser shows it, as PNG bytes (empty on failure).
    QByteArray cl_fScreenshot();
    // Makes the page's view exactly width x height (the window size given at
    // the start includes the browser's own frame).
    void cl_fSetViewSize(int width, int height);
    // The browser's log so far.
    QString cl_fLog();

private:
    // Sends a command of the debugging protocol and waits for its result.
    QJsonObject cl_fCommand(const QString &method, const QJsonObject &params);
    // The middle of the element the CSS selector finds, in the view.
    std::optional<QPointF> cl_fCentreOf(const QString &selector);
    // A mouse event of the left button at that point of the view.
    void cl_fMouse(const QString &type, const QPointF &at);

    QTemporaryDir cl_vProfile;
    QProcess cl_vBrowser;
    QWebSocket cl_vDebugger;
    QString cl_vError;
    QString cl_vLog;
    QPointF cl_vPressedAt;
    int cl_vNextId = 1;
};

} // namespace lumera::test
