#include "tests/support/virtualscreen.h"

#include "tests/support/sessiondisplay.h"

#include <QEventLoop>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <memory>

namespace lumera::test {

namespace {
std::unique_ptr<VirtualScreen> &shared()
{
    static std::unique_ptr<VirtualScreen> screen;
    return screen;
}
} // namespace

VirtualScreen *sharedScreen()
{
    return shared().get();
}

bool startSharedScreen()
{
    if (!VirtualScreen::available())
        return false;
    auto screen = std::make_unique<VirtualScreen>();
    if (!screen->start())
        return false;
    qputenv("DISPLAY", screen->display().toLocal8Bit());
    qunsetenv("WAYLAND_DISPLAY");
    qputenv("QT_QPA_PLATFORM", "xcb");
    shared() = std::move(screen);
    return true;
}

VirtualScreen::~VirtualScreen()
{
    if (cl_oServer.state() == QProcess::Running) {
        cl_oServer.terminate();
        if (!cl_oServer.waitForFinished(30000))
            cl_oServer.kill();
    }
}

bool VirtualScreen::available()
{
    return !QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty();
}

bool VirtualScreen::start()
{
    // The server stays as it is when its last client leaves (-noreset). An X
    // server resets then, and a client that connects while it does may be
    // accepted and never answered: a program started right after the one
    // before it ended (a session test's start after a kill) waited for ever
    // in its connection, single-threaded in poll, and on a busy machine the
    // reset lasts long enough to be hit in a few runs out of ten.
    cl_oServer.start(QStringLiteral("Xvfb"),
                     {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                      QStringLiteral("0"), QStringLiteral("1280x800x24"), QStringLiteral("-nolisten"),
                      QStringLiteral("tcp"), QStringLiteral("-noreset")});
    if (!cl_oServer.waitForStarted(30000))
        return false;
    while (!cl_oServer.canReadLine()) {
        if (cl_oServer.state() != QProcess::Running || !cl_oServer.waitForReadyRead(60000))
            return false;
    }
    cl_vDisplay = QLatin1Char(':') + QString::fromLatin1(cl_oServer.readLine()).trimmed();
    return true;
}

QString VirtualScreen::xdotool(const QStringList &arguments) const
{
    QProcess tool;
    tool.setProcessEnvironment(
        SessionDisplay::inEnvironment(QProcessEnvironment::systemEnvironment(), cl_vDisplay));
    tool.start(QStringLiteral("xdotool"), arguments);
    if (!tool.waitForFinished(60000) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
        return QString();
    // Empty (not null) when the tool said nothing.
    return QStringLiteral("") + QString::fromUtf8(tool.readAllStandardOutput());
}

bool VirtualScreen::xdotoolWhileRunning(const QStringList &arguments) const
{
    QProcess tool;
    tool.setProcessEnvironment(
        SessionDisplay::inEnvironment(QProcessEnvironment::systemEnvironment(), cl_vDisplay));
    QEventLoop loop;
    QObject::connect(&tool, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), &loop,
                     &QEventLoop::quit);
    QObject::connect(&tool, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    QTimer::singleShot(120000, &loop, &QEventLoop::quit);
    tool.start(QStringLiteral("xdotool"), arguments);
    if (tool.state() != QProcess::NotRunning)
        loop.exec();
    if (tool.state() != QProcess::NotRunning) {
        tool.kill();
        tool.waitForFinished();
        return false;
    }
    return tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

QStringList VirtualScreen::windowsOf(qint64 pid, int count) const
{
    QStringList windows;
    for (int i = 0; i < 1200 && windows.size() < count; ++i) {
        if (i > 0)
            QThread::msleep(50);
        windows = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                           QString::number(pid)})
                      .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    return windows;
}

} // namespace lumera::test
