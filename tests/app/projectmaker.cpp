// Makes a small project for the screenshots and the program tests:
//   projectmaker <project file> [CPU model]
// The project is made by the editor the program uses: a new project with
// its first page and, when a model is given, that CPU in the hardware
// configuration. Exit 0 when the file was written.
#include "core/globalenv.h"
#include "core/operanddatadeger.h"
#include "core/operandmanager.h"
#include "core/shippeddata.h"
#include "hardware/cpu/cpusiniflari.h"
#include "hardware/otumkonfig.h"
#include "ladder/editor/editor.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include <array>
#include <iostream>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    using namespace lumera;
    if (argc < 2) {
        std::cerr << "usage: projectmaker <project file> [CPU model]" << std::endl;
        return 2;
    }
    const QString path = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    // The command library and the rest of the shipped data, as the program lays them out.
    ShippedData::cl_fInstallMissing(ShippedData::cl_fShippedFolder(),
                                    cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("PLCData"));
    cl_oGlobalEnv->cl_vIdCounter = 100;
    // The CPU classes the program makes, so the project reads back into them.
    cpusiniflari::kaydet();
    std::array<_cl_operandDataDeger *, cl_vOperandSlotCount> operandSlots{};
    _cl_operandManager operands(operandSlots.data());
    int rc = 1;
    {
        _cl_editor editor(13, &operands);
        editor.cl_fClearLayers(500);
        if (argc > 2) {
            if (editor.cl_oKonfig->cl_fModulEkle(QString::fromLocal8Bit(argv[2]),
                                                 editor.cl_oKonfig->cl_vGuncelVersiyon) < 0) {
                std::cerr << "model refused: " << argv[2] << std::endl;
                return 3;
            }
            operands.cl_vCpuConfigured = 1;
            editor.cl_fKonfigKomutlarYukle();
        }
        rc = editor.cl_fYeniProje(path) ? 0 : 1;
    }
    return rc;
}
