#include "app/programend.h"

#include "app/mainwindow.h"
#include "core/bannerkind.h"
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
        // What is typed on device cards goes to no copy and nobody can be
        // asked: what goes is named where the end is read.
        const QStringList unsent = cl_oWindow->cl_fUnsentCardEntries();
        if (!unsent.isEmpty())
            qCWarning(cl_vAppLog).noquote()
                << tr("Program sonlandırılıyor: cihaz kartlarında gönderilmemiş giriş kayboldu: %1")
                       .arg(unsent.join(QStringLiteral("; ")));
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
    // What is typed on device cards goes to no copy: it is the user's to
    // let go, where the session lets the program ask.
    const QStringList unsent = cl_oWindow->cl_fUnsentCardEntries();
    if (unwritten.isEmpty() && unsent.isEmpty())
        return;
    // Work that is in no file is never answered with "saved": the session
    // may end only once the user has saved it elsewhere or let it go, where
    // the session lets the program ask; otherwise its end is called off.
    const bool asked = manager.allowsInteraction();
    if (asked) {
        const bool settled = (unwritten.isEmpty() || cl_oWindow->cl_fSettleUnwrittenWork(unwritten)) &&
                             (unsent.isEmpty() || cl_oWindow->cl_fLetUnsentCardEntriesGo(unsent));
        manager.release();
        if (settled)
            return;
    }
    QStringList reasons;
    for (const _cl_recoveryCopies::Unwritten &each : unwritten)
        reasons << each.reason;
    if (!unsent.isEmpty())
        reasons << tr("cihaz kartlarında gönderilmemiş giriş var: %1").arg(unsent.join(QStringLiteral("; ")));
    if (unwritten.isEmpty() && !asked) {
        // Typed and not sent, with no way to ask: the session is not held
        // for it, and what goes is named where it is read.
        const QString told = tr("Oturum kapanıyor: %1").arg(reasons.join(QStringLiteral("; ")));
        qCWarning(cl_vAppLog).noquote() << told;
        cl_oWindow->cl_fUyar(told, cl_cBannerWarning);
        return;
    }
    manager.cancel();
    const QString told =
        unwritten.isEmpty()
            ? tr("Oturumun kapanması durduruldu: %1").arg(reasons.join(QStringLiteral("; ")))
            : tr("Oturumun kapanması durduruldu: kaydedilmemiş çalışma hiçbir dosyaya yazılamadı. %1")
                  .arg(reasons.join(QStringLiteral("; ")));
    qCWarning(cl_vAppLog).noquote() << told;
    cl_oWindow->cl_fUyar(told, 1);
}

} // namespace lumera
