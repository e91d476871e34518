// The launcher: started instead of LumeraDesk, it hands a file to a running
// LumeraDesk or checks for updates and starts it. It always ends with 0.
#include "platform/chosenlanguage.h"
#include "platform/settingsstore.h"
#include "tools/launcher/mainwindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(launcher);
    // LumeraDesk, which the launcher starts, tells of a settings file it
    // cannot read and puts it aside.
    lumera::SettingsStore::cl_fLeaveUnreadFilesInPlace();
    // The language the user chose for LumeraDesk.
    lumera::ChosenLanguage::cl_fInstall(QCoreApplication::applicationDirPath());
    using lumera::launcher::MainWindow;
    lumera::launcher::LauncherSetup setup;
    setup.cl_vArguman = MainWindow::cl_fArgumanOku(QCoreApplication::arguments());
    MainWindow window(setup);
    window.show();
    app.exec();
    return 0;
}
