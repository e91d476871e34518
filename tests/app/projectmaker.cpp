// Makes a small project for the screenshots and the program tests:
//   projectmaker <project file> [CPU model [module model ...]] [--drawings <PDF file>]
// The project is made by the editor the program uses: a new project with
// its first page and, when models are given, that CPU and those expansion
// modules in the hardware configuration. With --drawings the editor then
// writes the connection drawings into the PDF file, as its toolbar's PDF
// button does. Exit 0 when the files were written.
//   projectmaker --objects <project file>
// reads a project (or a recovery copy of one) with the program's editor and
// prints, a line per page, the page's name and the number of objects on it
// (exit 0 when it was read).
#include "core/globalenv.h"
#include "core/operanddatadeger.h"
#include "core/operandmanager.h"
#include "core/shippeddata.h"
#include "hardware/cpu/cpusiniflari.h"
#include "hardware/io/iosiniflari.h"
#include "hardware/otumkonfig.h"
#include "ladder/editor/editor.h"
#include "ladder/scene/layer.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include <array>
#include <iostream>

namespace {

void prepareLibraries()
{
    using namespace lumera;
    // The command library and the rest of the shipped data, as the program lays them out.
    ShippedData::cl_fInstallMissing(ShippedData::cl_fShippedFolder(),
                                    cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("PLCData"));
    cl_oGlobalEnv->cl_vIdCounter = 100;
    // The module classes the program makes, so the project reads back into them.
    cpusiniflari::kaydet();
    iosiniflari::kaydet();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    using namespace lumera;
    QStringList args = app.arguments().mid(1);
    if (args.value(0) == QLatin1String("--objects") && args.size() == 2) {
        prepareLibraries();
        std::array<_cl_operandDataDeger *, cl_vOperandSlotCount> operandSlots{};
        _cl_operandManager operands(operandSlots.data());
        _cl_editor editor(13, &operands);
        // A recovery copy is read as the program reads one: as a copy of
        // the project it lies beside (it carries the saved state it was
        // made from after its stream).
        const QString file = QFileInfo(args.at(1)).absoluteFilePath();
        const QString suffix = QStringLiteral(".recovery");
        const QString project = file.endsWith(suffix) ? file.left(file.size() - suffix.size()) : QString();
        if (!editor.cl_fProjeOku(file, project))
            return 1;
        for (_cl_layer *page : editor.cl_oLayerList)
            std::cout << page->cl_vName.toStdString() << ' ' << page->cl_fObjectCount() << std::endl;
        return 0;
    }
    QString drawings;
    const int option = args.indexOf(QStringLiteral("--drawings"));
    if (option >= 0) {
        if (args.value(option + 1).isEmpty()) {
            std::cerr << "--drawings needs a file name" << std::endl;
            return 2;
        }
        drawings = QFileInfo(args.value(option + 1)).absoluteFilePath();
        args.erase(args.begin() + option, args.begin() + option + 2);
    }
    if (args.isEmpty()) {
        std::cerr
            << "usage: projectmaker <project file> [CPU model [module model ...]] [--drawings <PDF file>]"
            << std::endl;
        return 2;
    }
    const QString path = QFileInfo(args.takeFirst()).absoluteFilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    prepareLibraries();
    std::array<_cl_operandDataDeger *, cl_vOperandSlotCount> operandSlots{};
    _cl_operandManager operands(operandSlots.data());
    int rc = 1;
    {
        _cl_editor editor(13, &operands);
        editor.cl_fClearLayers(500);
        for (const QString &model : qAsConst(args)) {
            if (editor.cl_oKonfig->cl_fModulEkle(model, editor.cl_oKonfig->cl_vGuncelVersiyon) < 0) {
                std::cerr << "model refused: " << model.toStdString() << std::endl;
                return 3;
            }
        }
        if (!args.isEmpty()) {
            operands.cl_vCpuConfigured = 1;
            editor.cl_fKonfigKomutlarYukle();
        }
        rc = editor.cl_fYeniProje(path) ? 0 : 1;
        if (rc == 0 && !drawings.isEmpty()) {
            bool written = false;
            QObject::connect(&editor, &_cl_editor::cl_fUyar, [&written](const QString &text, int level) {
                written = level == 0;
                std::cerr << text.toStdString() << std::endl;
            });
            editor.cl_vConnectionsFileQuestion = [&drawings](const QString &) { return drawings; };
            editor.cl_fPrintConnections(QStringLiteral("PDFElektrik"));
            rc = written ? 0 : 4;
        }
    }
    return rc;
}
