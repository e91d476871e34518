// The launcher: started instead of LumeraDesk, it hands a file to a running
// LumeraDesk or checks for updates and starts it. It always ends with 0.
#include "tools/launcher/mainwindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(launcher);
    using lumera::launcher::MainWindow;
    lumera::launcher::LauncherSetup setup;
    setup.cl_vArguman = MainWindow::cl_fArgumanOku(QCoreApplication::arguments());
    MainWindow window(setup);
    window.show();
    app.exec();
    return 0;
}
