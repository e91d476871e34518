// LumeraDesk entry point. The global environment already exists here: it is
// made by a static initialiser of the core library.
#include "app/projectwindow.h"
#include "core/globalenv.h"
#include "core/shippeddata.h"
#include "hmi/propertygrid/libraryview.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("LumeraDesk"));

    using namespace lumera;
    ShippedData::cl_fInstallMissing(ShippedData::cl_fShippedFolder(),
                                    cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("PLCData"));
    // The image library and the other web page data lie beside PLCData.
    ShippedData::cl_fInstallMissing(QCoreApplication::applicationDirPath() + QStringLiteral("/scada_data"),
                                    cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("scada_data"));
    // Image-library cells of every table open the library dialog.
    _cl_libraryview::cl_fRegister();
    // The running id from which project items are numbered.
    cl_oGlobalEnv->cl_vIdCounter = 100;

    const QStringList arguments = QApplication::arguments();
    ProjectWindow window(arguments.size() > 1 ? arguments.at(1) : QString());
    cl_oGlobalEnv->cl_vMainWindow = &window;
    window.show();
    const int rc = app.exec();
    cl_oGlobalEnv->cl_vMainWindow = nullptr;
    return rc;
}
