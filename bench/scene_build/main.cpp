// Times a ladder page near the size limit of its tables: 2000 rungs of two
// rows each (six contacts and a coil per row, every row on the rail), built,
// routed, written as a page record, read into a new page (with the placement
// check every read of a current record ends with) and written again; the peak
// resident memory comes last, with the memory the read added per command
// object. Run by hand: bench_scene_build [rungs]; without a number it runs
// itself at 500 and 2000 rungs and prints how the figures grow.
#include "bench/support/growth.h"
#include "bench/support/ladderrungs.h"
#include "bench/support/peakmemory.h"
#include "core/commandlibrary.h"
#include "core/operandmanager.h"
#include "ladder/scene/connector.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/object.h"
#include "tests/support/scenehost/basiclayerhost.h"

#include <QApplication>
#include <QDataStream>
#include <QElapsedTimer>
#include <QTextStream>

#include <memory>

using namespace lumera;
using namespace lumera::bench;

int main(int argc, char *argv[])
{
    const int rungs = sizeArgument(argc, argv);
    if (rungs < 0) {
        return runGrowth(
            argc, argv, {500, 2000}, QStringLiteral("rungs"),
            {{QStringLiteral("read"), QStringLiteral("read a page (with its placement check)"), 4.5},
             {QStringLiteral("readMemory"), QStringLiteral("memory the read added"), 4.5,
              QStringLiteral("MiB")},
             {QStringLiteral("readMemoryPerObject"),
              QStringLiteral("memory the read added per command object"), 0, QStringLiteral("KiB"), 3},
             {QStringLiteral("readMemoryPerItem"),
              QStringLiteral("memory the read added per page item (objects and wires)"), 0,
              QStringLiteral("KiB")},
             {QStringLiteral("readHeapPerObject"), QStringLiteral("heap the read added per command object"),
              0, QStringLiteral("KiB")},
             {QStringLiteral("build"), QStringLiteral("build the page item by item")},
             {QStringLiteral("write"), QStringLiteral("write the page record")},
             {QStringLiteral("peak"), QStringLiteral("peak resident memory"), 0, QStringLiteral("MiB")}});
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    constexpr int rowsPerRung = 2;

    RungProject project;
    _cl_operandManager &operands = project.cl_vOperands;
    _cl_basicLayerHost &host = *project.cl_vHost;
    const QList<_cl_operandDataDeger *> &names = project.cl_vNames;
    QTextStream out(stdout);
    QElapsedTimer timer;

    const QRectF rect(0, 0, 700, 50 + 110.0 * rungs * rowsPerRung + 110);
    _cl_layer page(&operands, &host, rect);
    page.cl_vPageType = _cl_layer::PageMain;
    timer.start();
    const int full = buildRows(page, rungs * rowsPerRung, names);
    if (full < 0) {
        out << "the page is full at row " << -1 - full << "\n";
        return 1;
    }
    const qint64 build = timer.restart();
    page.cl_fRouteConnectors(false);
    const qint64 route = timer.restart();
    const bool placed = page.cl_fCheckPlacement();
    const qint64 check = timer.restart();

    QByteArray record;
    {
        QDataStream stream(&record, QIODevice::WriteOnly);
        page.cl_fLayerYaz(stream, false);
    }
    const qint64 write = timer.restart();

    // The read's own memory: what the process holds after it less before.
    const qint64 residentBefore = residentBytes();
    const qint64 heapBefore = heapInUseBytes();
    timer.restart();
    _cl_layer copy(&operands, &host, rect);
    {
        QDataStream stream(record);
        copy.cl_fLayerOku(stream, false, false);
    }
    const qint64 readNs = timer.nsecsElapsed();
    const qint64 read = readNs / 1000000;
    const double added = double(residentBytes() - residentBefore);
    const double heapAdded = double(heapInUseBytes() - heapBefore);

    QByteArray again;
    {
        QDataStream stream(&again, QIODevice::WriteOnly);
        copy.cl_fLayerYaz(stream, false);
    }

    out << "objects " << page.cl_fObjectCount() << ", wires " << page.cl_fConnectorCount() << ", record "
        << record.size() << " bytes, placement " << (placed ? "ok" : "refused") << "\n";
    out << "build " << build << " ms\n";
    out << "route " << route << " ms\n";
    out << "placement check " << check << " ms\n";
    out << "write " << write << " ms\n";
    out << "read (with its placement check) " << read << " ms\n";
    const int objects = copy.cl_fObjectCount();
    const int items = objects + copy.cl_fConnectorCount();
    out << "memory the read added " << QString::number(added / 1048576, 'f', 1) << " MiB, "
        << QString::number(added / 1024 / qMax(objects, 1), 'f', 2) << " KiB per command object, "
        << QString::number(added / 1024 / qMax(items, 1), 'f', 2) << " KiB per page item; to the heap "
        << QString::number(heapAdded / 1024 / qMax(objects, 1), 'f', 2) << " KiB per command object\n";
    out << "read back identical: " << (again == record ? "yes" : "NO") << "\n";
    out << "peak resident memory " << peakResidentMiB() << " MiB\n";
    reportFigure(out, QStringLiteral("read"), readNs / 1e6);
    reportFigure(out, QStringLiteral("readMemory"), added / 1048576);
    reportFigure(out, QStringLiteral("readMemoryPerObject"), added / 1024 / qMax(objects, 1));
    reportFigure(out, QStringLiteral("readMemoryPerItem"), added / 1024 / qMax(items, 1));
    reportFigure(out, QStringLiteral("readHeapPerObject"), heapAdded / 1024 / qMax(objects, 1));
    reportFigure(out, QStringLiteral("build"), build);
    reportFigure(out, QStringLiteral("write"), write);
    reportFigure(out, QStringLiteral("peak"), peakResidentMiB());
    return again == record ? 0 : 1;
}
