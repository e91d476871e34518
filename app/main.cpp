// LumeraDesk entry point. The global environment already exists here: it is
// made by a static initialiser of the core library.
#include "app/kybpixelfontfilter.h"
#include "app/layingprogress.h"
#include "app/mainwindow.h"
#include "app/programend.h"
#include "app/startup.h"
#include "core/globalenv.h"
#include "core/logcategories.h"
#include "hardware/cpu/cpusiniflari.h"
#include "hardware/io/iosiniflari.h"
#include "hardware/temperature/sicakliksiniflari.h"
#include "hmi/propertygrid/libraryview.h"
#include "platform/browseremulation.h"
#include "platform/singleinstancesegment.h"

#include <QApplication>
#include <QFileInfo>

int main(int argc, char *argv[])
{
    using namespace lumera;
    _cl_startup::cl_fSetAttributes();
    // The end of the desktop session closes no window: each would ask about
    // its unsaved projects and so hold up the logout. The program writes
    // their recovery copies instead (below).
    QGuiApplication::setFallbackSessionManagementEnabled(false);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("LumeraDesk"));
    _cl_startup::cl_fInstallFontFallbacks();
    QApplication::setFont(_cl_startup::cl_fApplicationFont());
    app.installEventFilter(new KybPixelFontFilter(&app));
    BrowserEmulation::cl_fEnsureDocumentMode(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    const QString fileArgument = _cl_startup::cl_fFileArgument(QCoreApplication::arguments());

    // The first start owns the single-instance segment for its whole life;
    // a later one hands its file over to it and ends.
    auto segment = std::make_unique<SingleInstanceSegment>(MainWindow::cl_cMailboxKey);
    if (segment->create() == SingleInstanceSegment::CreateResult::AlreadyRunning) {
        if (!fileArgument.isEmpty())
            segment->handOver(fileArgument);
        return 0;
    }
    // When the segment cannot be made at all the program runs without
    // receiving hand-overs.
    if (!segment->isOwner())
        qCDebug(cl_vAppLog).noquote() << "no single-instance segment:" << segment->errorString();

    _cl_startup::cl_fInstallCrashFilter();
    // The shipped data in the data folder is this program's own; the main
    // window says what could not be laid there or was kept aside.
    // A first start lays some thousand files: a small window shows how far
    // it has come.
    ShippedData::Outcome shipped;
    _cl_startup::cl_fSpeakChosenLanguage();
    {
        _cl_layingProgress progress;
        shipped = _cl_startup::cl_fInstallShippedData(
            QString(), [&progress](int done, int total) { progress.cl_fStep(done, total); });
        progress.cl_fFinish();
    }
    // The module factory makes the CPU, I/O and temperature classes for
    // their models.
    cpusiniflari::kaydet();
    iosiniflari::kaydet();
    sicakliksiniflari::kaydet();
    // Image-library cells of every table open the library dialog.
    _cl_libraryview::cl_fRegister();
    // The running id from which project items are numbered.
    cl_oGlobalEnv->cl_vIdCounter = 100;

    MainWindow window(fileArgument, nullptr,
                      segment->isOwner() ? std::move(segment) : std::unique_ptr<SingleInstanceSegment>());
    cl_fSetCrashTarget(&window);
    window.cl_fTellShippedData(shipped);
    // A logout, a shutdown or a closed terminal ends the program without a
    // question: the unsaved projects' recovery copies are written first, and
    // the next start offers them as after a crash.
    _cl_programEnd end(&window, [](int code) { QCoreApplication::exit(code); });
    end.cl_fInstall();
    window.showMaximized();
    const int rc = app.exec();
    cl_fSetCrashTarget(nullptr);
    cl_oGlobalEnv->cl_vMainWindow = nullptr;
    return rc;
}
