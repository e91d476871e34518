#include "app/programend.h"

#include "app/mainwindow.h"
#include "core/logcategories.h"

#include <QDebug>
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
        // What the start page's panel left open holds (a language or theme
        // chosen, a device added) is kept, as a close of the window keeps it.
        cl_oWindow->cl_fKeepOpenPanels();
        cl_vExit(128 + signal);
    });
    if (auto *application = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        connect(application, &QGuiApplication::commitDataRequest, this,
                [this](QSessionManager &manager) { cl_fSessionEnds(manager); });
    return cl_oSignals.cl_fInstall();
}

void _cl_programEnd::cl_fSessionEnds(QSessionManager &manager)
{
    cl_oWindow->cl_fKeepOpenPanels();
    const QList<_cl_recoveryCopies::Unwritten> unwritten = cl_oWindow->cl_fWriteRecoveryCopies(true);
    if (unwritten.isEmpty())
        return;
    // Work that is in no file is never answered with "saved": the session
    // may end only once the user has saved it elsewhere or let it go, where
    // the session lets the program ask; otherwise its end is called off.
    if (manager.allowsInteraction()) {
        const bool settled = cl_oWindow->cl_fSettleUnwrittenWork(unwritten);
        manager.release();
        if (settled)
            return;
    }
    manager.cancel();
    QStringList reasons;
    for (const _cl_recoveryCopies::Unwritten &each : unwritten)
        reasons << each.reason;
    const QString told =
        tr("Oturumun kapanması durduruldu: kaydedilmemiş çalışma hiçbir dosyaya yazılamadı. %1")
            .arg(reasons.join(QStringLiteral("; ")));
    qCWarning(cl_vAppLog).noquote() << told;
    cl_oWindow->cl_fUyar(told, 1);
}

} // namespace lumera
