/*
 * Drives headless Chromium for tests in two ways: a single run that hands back the final page and
 * log, and a page kept open and steered over the browser's debugging socket. The input, evaluation
 * and screenshot methods of the open page go through one command method, which matches answers to
 * requests by number and waits for them. Waiting is done by running the event loop, so servers
 * living in the test process can answer the page meanwhile. Construction must have succeeded
 * before commands have an effect: once an error text is set, they return empty results at once.
 */
#include "tests/web/chromium.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

namespace lumera::test {

namespace {

// Shared by both ways of starting the browser. Logging to stderr matters here: the uncaught script
// errors and the log texts are read from that channel.
QStringList browserArguments(const QString &profile)
{
    return {QStringLiteral("--headless"),
            QStringLiteral("--no-sandbox"),
            QStringLiteral("--disable-gpu"),
            QStringLiteral("--disable-background-networking"),
            QStringLiteral("--disable-component-update"),
            QStringLiteral("--disable-sync"),
            QStringLiteral("--no-first-run"),
            QStringLiteral("--user-data-dir=") + profile,
            QStringLiteral("--enable-logging=stderr")};
}

// Runs the event loop until the condition holds or the bound passes.
template <typename Condition> bool waitUntil(Condition condition, int boundMs)
{
    // The condition is tested before the clock, so one that already holds succeeds without
    // handling any events. The bound is looked at only between tests, so a slow condition can
    // overrun it.
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > boundMs)
            return false;
        // Delivers the socket, process and timer events the conditions depend on. It returns early
        // when nothing is pending, so this loop polls.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    return true;
}

// Removes the browser's profile once the browser has ended: its helper
// processes may still write into it for a moment after the browser itself
// is gone (the network state), which left the folder behind with a warning.
void removeProfile(QTemporaryDir &profile)
{
    // Each failed removal is tried again for up to ten seconds. The outcome is dropped: a folder
    // that stays does not fail the caller.
    waitUntil([&] { return profile.remove(); }, 10000);
}

} // namespace

BrowserRun browse(const QString &page, int virtualMs)
{
    QTemporaryDir profile;
    QProcess chromium;
    chromium.start(QStringLiteral("chromium"),
                   browserArguments(profile.path()) +
                       QStringList{QStringLiteral("--virtual-time-budget=%1").arg(virtualMs),
                                   QStringLiteral("--dump-dom"), QUrl::fromLocalFile(page).toString()});
    QEventLoop loop;
    QTimer bound;
    bound.setSingleShot(true);
    QObject::connect(&chromium, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), &loop,
                     &QEventLoop::quit);
    QObject::connect(&bound, &QTimer::timeout, &loop, &QEventLoop::quit);
    bound.start(120000);
    // A process that could not start emits no finished signal, so a launch that has already failed
    // must not enter the loop and sit there until the timer fires.
    if (chromium.state() != QProcess::NotRunning)
        loop.exec();
    BrowserRun run;
    // When the timer ended the loop the browser is still running, and after a crash the exit
    // status differs; both give false. The exit code itself is not looked at.
    run.finished = chromium.state() == QProcess::NotRunning && chromium.exitStatus() == QProcess::NormalExit;
    if (!run.finished) {
        // The browser has to be gone before its profile is removed. What it wrote until then is
        // still read below.
        chromium.kill();
        chromium.waitForFinished();
    }
    run.dom = QString::fromUtf8(chromium.readAllStandardOutput());
    run.log = QString::fromUtf8(chromium.readAllStandardError());
    removeProfile(profile);
    return run;
}

// Matches the word anywhere in a line, with its exact case; a log without it gives an empty list.
QStringList uncaught(const QString &log)
{
    QStringList lines;
    for (const QString &line : log.split(QLatin1Char('\n')))
        if (line.contains(QLatin1String("Uncaught")))
            lines << line;
    return lines;
}

// Each step needs the one before: process, port, page address, socket. The first that fails stores
// its reason in cl_vError and ends the setup; the object is still complete, so the destructor
// cleans up whatever was started.
OpenPage::OpenPage(const QString &page, int width, int height)
{
    // The browser logs much; read as it comes, so it never waits on a full pipe.
    QObject::connect(&cl_vBrowser, &QProcess::readyReadStandardError,
                     [this] { cl_vLog += QString::fromUtf8(cl_vBrowser.readAllStandardError()); });
    // Nobody reads standard output here, so it goes nowhere rather than into a pipe.
    cl_vBrowser.setStandardOutputFile(QProcess::nullDevice());
    // Port 0: the browser takes a free port of loopback and writes it into
    // the profile's DevToolsActivePort file.
    cl_vBrowser.start(QStringLiteral("chromium"),
                      browserArguments(cl_vProfile.path()) +
                          QStringList{QStringLiteral("--remote-debugging-address=127.0.0.1"),
                                      QStringLiteral("--remote-debugging-port=0"),
                                      QStringLiteral("--window-size=%1,%2").arg(width).arg(height),
                                      QUrl::fromLocalFile(page).toString()});
    if (!cl_vBrowser.waitForStarted(30000)) {
        cl_vError = QStringLiteral("chromium did not start: ") + cl_vBrowser.errorString();
        return;
    }
    QFile portFile(cl_vProfile.filePath(QStringLiteral("DevToolsActivePort")));
    // The file can exist before its content is written, hence the size test as well.
    if (!waitUntil([&] { return portFile.exists() && portFile.size() > 0; }, 60000) ||
        !portFile.open(QIODevice::ReadOnly)) {
        cl_vError = QStringLiteral("chromium gave no debugging port: ") + cl_fLog().right(2000);
        return;
    }
    const int port = QString::fromLatin1(portFile.readLine()).trimmed().toInt();

    // The page's own debugging connection, from the list of targets.
    QNetworkAccessManager network;
    QString debuggerUrl;
    // Asked again until a page target shows up, since the list may be served before the page is in
    // it. A request begun just inside the 30 seconds may still take its own 10, so the whole can
    // last about 40.
    waitUntil(
        [&] {
            QNetworkReply *reply =
                network.get(QNetworkRequest(QUrl(QStringLiteral("http://127.0.0.1:%1/json/list").arg(port))));
            waitUntil([&] { return reply->isFinished(); }, 10000);
            // A failed or unfinished reply does not parse, which gives an empty array and so
            // another round.
            const QJsonArray targets = QJsonDocument::fromJson(reply->readAll()).array();
            reply->deleteLater();
            for (const QJsonValue &target : targets) {
                const QJsonObject object = target.toObject();
                if (object.value(QStringLiteral("type")).toString() == QLatin1String("page"))
                    debuggerUrl = object.value(QStringLiteral("webSocketDebuggerUrl")).toString();
            }
            return !debuggerUrl.isEmpty();
        },
        30000);
    if (debuggerUrl.isEmpty()) {
        cl_vError = QStringLiteral("chromium lists no page");
        return;
    }
    // Opening only begins the connection; the wait below lets the handshake proceed.
    cl_vDebugger.open(QUrl(debuggerUrl));
    if (!waitUntil([&] { return cl_vDebugger.state() == QAbstractSocket::ConnectedState; }, 30000))
        cl_vError = QStringLiteral("the page's debugging connection failed: ") + cl_vDebugger.errorString();
}

// The browser is asked to end, then killed if it takes over ten seconds, and only then is its
// profile removed. Ending it here also matters because its log handler appends to cl_vLog, which
// is destroyed before cl_vBrowser.
OpenPage::~OpenPage()
{
    cl_vDebugger.close();
    if (cl_vBrowser.state() != QProcess::NotRunning) {
        cl_vBrowser.terminate();
        if (!cl_vBrowser.waitForFinished(10000)) {
            cl_vBrowser.kill();
            cl_vBrowser.waitForFinished();
        }
    }
    removeProfile(cl_vProfile);
}

QJsonObject OpenPage::cl_fCommand(const QString &method, const QJsonObject &params)
{
    if (!cl_fIsOpen())
        return {};
    // A fresh number for each command keeps a late answer to one that timed out from being taken
    // for the answer to the next.
    const int id = cl_vNextId++;
    QJsonObject result;
    bool answered = false;
    // Connected before sending so the answer cannot be missed. The handler refers to local
    // variables, so it must be disconnected before this method returns.
    const QMetaObject::Connection listening =
        QObject::connect(&cl_vDebugger, &QWebSocket::textMessageReceived, [&](const QString &text) {
            const QJsonObject message = QJsonDocument::fromJson(text.toUtf8()).object();
            // Events carry no id and read as 0, which matches no command because numbering starts
            // at 1.
            if (message.value(QStringLiteral("id")).toInt() != id)
                return; // an event or another command's answer
            // An error answer has no result and leaves this empty, so callers cannot tell it from
            // a timeout.
            result = message.value(QStringLiteral("result")).toObject();
            answered = true;
        });
    const QJsonObject command{
        {QStringLiteral("id"), id}, {QStringLiteral("method"), method}, {QStringLiteral("params"), params}};
    cl_vDebugger.sendTextMessage(QString::fromUtf8(QJsonDocument(command).toJson(QJsonDocument::Compact)));
    waitUntil([&] { return answered; }, 30000);
    QObject::disconnect(listening);
    return result;
}

QString OpenPage::cl_fEvaluate(const QString &expression)
{
    const QJsonObject answer =
        cl_fCommand(QStringLiteral("Runtime.evaluate"),
                    {{QStringLiteral("expression"), expression}, {QStringLiteral("returnByValue"), true}});
    // The command's result wraps the script's value in a second "result" object. For 1+1 its
    // "value" is the number 2, returned as "2"; true becomes "true". Objects and arrays give empty
    // text, so have the expression turn them into a string.
    const QJsonObject value = answer.value(QStringLiteral("result")).toObject();
    if (value.isEmpty() || answer.contains(QStringLiteral("exceptionDetails")))
        return QString();
    const QJsonValue plain = value.value(QStringLiteral("value"));
    return plain.isString() ? plain.toString() : plain.toVariant().toString();
}

QString OpenPage::cl_fWaitFor(const QString &expression, const QString &expected, int boundMs)
{
    QString last;
    waitUntil(
        [&] {
            // Evaluated at least once, however small the bound. The last value is returned instead
            // of a flag, so a failing test can show what the page really held.
            last = cl_fEvaluate(expression);
            if (last == expected)
                return true;
            // Let the page and the servers of this process work a little.
            QElapsedTimer pause;
            pause.start();
            while (pause.elapsed() < 100)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            return false;
        },
        boundMs);
    return last;
}

std::optional<QPointF> OpenPage::cl_fCentreOf(const QString &selector)
{
    // The selector is quoted for the script by writing it as a one-element JSON array and cutting
    // off the brackets: #a becomes ["#a"], then "#a" with its quotes. Quotes and backslashes
    // inside it are escaped on the way.
    const QString where = cl_fEvaluate(
        QStringLiteral(
            "(function(){var e=document.querySelector(%1);if(!e)return '';"
            "var r=e.getBoundingClientRect();return (r.left+r.width/2)+' '+(r.top+r.height/2);})()")
            .arg(QString::fromUtf8(QJsonDocument(QJsonArray{selector}).toJson(QJsonDocument::Compact))
                     .mid(1)
                     .chopped(1)));
    // A box at left 100, top 20, sized 50 by 10, arrives as "125 25". A missing element or failed
    // evaluation gives empty text, which splits into one part and so yields no point.
    const QStringList point = where.split(QLatin1Char(' '));
    if (point.size() != 2)
        return std::nullopt;
    return QPointF(point.at(0).toDouble(), point.at(1).toDouble());
}

void OpenPage::cl_fMouse(const QString &type, const QPointF &at)
{
    // "buttons" tells what is held after the event: the left button during press and moves,
    // nothing once released. Moves without it would not look like a drag to the page.
    cl_fCommand(QStringLiteral("Input.dispatchMouseEvent"),
                {{QStringLiteral("type"), type},
                 {QStringLiteral("x"), at.x()},
                 {QStringLiteral("y"), at.y()},
                 {QStringLiteral("button"), QStringLiteral("left")},
                 {QStringLiteral("buttons"), type == QLatin1String("mouseReleased") ? 0 : 1},
                 {QStringLiteral("clickCount"), 1}});
}

bool OpenPage::cl_fClick(const QString &selector, const QPointF &fromMiddle)
{
    if (!cl_fPress(selector, fromMiddle))
        return false;
    cl_fRelease();
    return true;
}

bool OpenPage::cl_fPress(const QString &selector, const QPointF &fromMiddle)
{
    const std::optional<QPointF> centre = cl_fCentreOf(selector);
    if (!centre)
        return false;
    // Kept so the release lands on the same point even if the press made the element move or
    // vanish.
    cl_vPressedAt = *centre + fromMiddle;
    cl_fMouse(QStringLiteral("mousePressed"), cl_vPressedAt);
    return true;
}

void OpenPage::cl_fRelease()
{
    cl_fMouse(QStringLiteral("mouseReleased"), cl_vPressedAt);
}

bool OpenPage::cl_fDrag(const QString &selector, const QPointF &by)
{
    const std::optional<QPointF> centre = cl_fCentreOf(selector);
    if (!centre)
        return false;
    cl_fMouse(QStringLiteral("mousePressed"), *centre);
    // In steps, as a hand moves it: a page may follow every move.
    constexpr int steps = 10;
    // The last step lands exactly on the end point. From 125,25 by 50,0 the moves go to x 130, 135
    // and so on up to 175, where the button is released.
    for (int step = 1; step <= steps; ++step)
        cl_fMouse(QStringLiteral("mouseMoved"), *centre + by * step / steps);
    cl_fMouse(QStringLiteral("mouseReleased"), *centre + by);
    return true;
}

void OpenPage::cl_fType(const QString &text)
{
    for (const QChar c : text) {
        const bool enter = c == QLatin1Char('\r');
        QJsonObject key{{QStringLiteral("key"), enter ? QStringLiteral("Enter") : QString(c)},
                        {QStringLiteral("text"), QString(c)},
                        {QStringLiteral("unmodifiedText"), QString(c)}};
        // Enter is sent with its key code too, for pages that look at the code rather than the key
        // name.
        if (enter) {
            key.insert(QStringLiteral("code"), QStringLiteral("Enter"));
            key.insert(QStringLiteral("windowsVirtualKeyCode"), 13);
            key.insert(QStringLiteral("nativeVirtualKeyCode"), 13);
        }
        key.insert(QStringLiteral("type"), QStringLiteral("keyDown"));
        cl_fCommand(QStringLiteral("Input.dispatchKeyEvent"), key);
        cl_fCommand(QStringLiteral("Input.dispatchKeyEvent"),
                    {{QStringLiteral("type"), QStringLiteral("keyUp")},
                     {QStringLiteral("key"), key.value(QStringLiteral("key"))}});
    }
}

void OpenPage::cl_fSelectAll()
{
    constexpr int control = 2; // the protocol's modifier bit
    // A raw key down carries no text, so no letter is typed over the field. The selecting is done
    // by the editing command sent along with the key.
    cl_fCommand(QStringLiteral("Input.dispatchKeyEvent"),
                {{QStringLiteral("type"), QStringLiteral("rawKeyDown")},
                 {QStringLiteral("key"), QStringLiteral("a")},
                 {QStringLiteral("code"), QStringLiteral("KeyA")},
                 {QStringLiteral("windowsVirtualKeyCode"), 65},
                 {QStringLiteral("modifiers"), control},
                 {QStringLiteral("commands"), QJsonArray{QStringLiteral("selectAll")}}});
    cl_fCommand(QStringLiteral("Input.dispatchKeyEvent"), {{QStringLiteral("type"), QStringLiteral("keyUp")},
                                                           {QStringLiteral("key"), QStringLiteral("a")},
                                                           {QStringLiteral("code"), QStringLiteral("KeyA")},
                                                           {QStringLiteral("windowsVirtualKeyCode"), 65},
                                                           {QStringLiteral("modifiers"), control}});
}

QByteArray OpenPage::cl_fScreenshot()
{
    const QJsonObject answer = cl_fCommand(QStringLiteral("Page.captureScreenshot"),
                                           {{QStringLiteral("format"), QStringLiteral("png")}});
    // The image comes as base64 text; a failed command has no data and decodes to empty bytes.
    return QByteArray::fromBase64(answer.value(QStringLiteral("data")).toString().toLatin1());
}

void OpenPage::cl_fSetViewSize(int width, int height)
{
    // A scale factor of 1 makes one page pixel one image pixel, so screenshots have the given
    // size.
    cl_fCommand(QStringLiteral("Emulation.setDeviceMetricsOverride"),
                {{QStringLiteral("width"), width},
                 {QStringLiteral("height"), height},
                 {QStringLiteral("deviceScaleFactor"), 1},
                 {QStringLiteral("mobile"), false}});
}

QString OpenPage::cl_fLog()
{
    // Picks up what has arrived but not yet been signalled. Reading consumes the bytes, so the
    // handler set up at the start does not add them twice.
    cl_vLog += QString::fromUtf8(cl_vBrowser.readAllStandardError());
    return cl_vLog;
}

} // namespace lumera::test
