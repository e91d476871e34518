// Times a ladder page near the size limit of its tables: 2000 rungs of two
// rows each (six contacts and a coil per row, every row on the rail), built,
// routed, written as a page record, read into a new page (with the placement
// check every read of a current record ends with) and written again; the peak
// resident memory comes last. Run by hand: bench_scene_build [rungs].
#include "bench/support/ladderrungs.h"
#include "bench/support/peakmemory.h"
#include "core/commandlibrary.h"
#include "core/operandmanager.h"
#include "tests/support/scenehost/basiclayerhost.h"
#include "ladder/scene/connector.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/object.h"

#include <QApplication>
#include <QDataStream>
#include <QElapsedTimer>
#include <QTextStream>

#include <memory>

using namespace lumera;
using namespace lumera::bench;

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rungs = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 2000;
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

    _cl_layer copy(&operands, &host, rect);
    {
        QDataStream stream(record);
        copy.cl_fLayerOku(stream, false, false);
    }
    const qint64 read = timer.restart();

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
    out << "read back identical: " << (again == record ? "yes" : "NO") << "\n";
    out << "peak resident memory " << peakResidentMiB() << " MiB\n";
    return again == record ? 0 : 1;
}
