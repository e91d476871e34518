#include "app/programend.h"

#include "app/mainwindow.h"

#include <QGuiApplication>
#include <QSessionManager>

namespace lumera {

_cl_programEnd::_cl_programEnd(MainWindow *window, std::function<void(int)> exit, QObject *parent)
    : QObject(parent), cl_oWindow(window), cl_vExit(std::move(exit))
{}

bool _cl_programEnd::cl_fInstall()
{
    connect(&cl_oSignals, &TerminationSignals::cl_sReceived, this, [this](int signal) {
        cl_oWindow->cl_fWriteRecoveryCopies(false);
        cl_vExit(128 + signal);
    });
    if (auto *application = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        connect(application, &QGuiApplication::commitDataRequest, this,
                [this](QSessionManager &) { cl_oWindow->cl_fWriteRecoveryCopies(true); });
    return cl_oSignals.cl_fInstall();
}

} // namespace lumera
