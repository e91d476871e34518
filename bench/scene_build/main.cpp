// Times a ladder page near the size limit of its tables: 2000 rungs of two
// rows each (six contacts and a coil per row, every row on the rail), built,
// routed, written as a page record, read into a new page (with the placement
// check every read of a current record ends with) and written again; the peak
// resident memory comes last, with the memory the read added per command
// object. Run by hand: bench_scene_build [rungs]; without a number it runs
// itself at 500 and 2000 rungs and prints how the figures grow.
// bench_scene_build hostile reads pages of many objects in one band instead
// (6000 and 24000 contacts stacked at one place and wired in a chain, 12000
// side by side in one row), each read with its placement check and painted
// once, as the open of a project does.
#include "bench/scene_build/hostilepages.h"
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
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStyleOptionGraphicsItem>
#include <QTextStream>

#include <ctime>
#include <memory>

using namespace lumera;
using namespace lumera::bench;

namespace {

// Every item paints itself once, as a view has it paint the items it shows.
void paintItems(_cl_layer &page)
{
    QImage image(64, 64, QImage::Format_ARGB32);
    QPainter painter(&image);
    QStyleOptionGraphicsItem option;
    option.exposedRect = QRectF(-1e6, -1e6, 2e6, 2e6);
    for (QGraphicsItem *item : page.items()) {
        if (!item->isVisible())
            continue;
        painter.save();
        option.rect = item->boundingRect().toAlignedRect();
        item->paint(&painter, &option, nullptr);
        painter.restore();
    }
}

struct HostilePage
{
    QString what;
    int count;
    bool stacked;
};

const QVector<HostilePage> &hostilePageList()
{
    static const QVector<HostilePage> pages = {
        {QStringLiteral("6000 contacts stacked at one place, wired in a chain"), 6000, true},
        {QStringLiteral("24000 contacts stacked at one place, wired in a chain"), 24000, true},
        {QStringLiteral("12000 contacts side by side in one row"), 12000, false}};
    return pages;
}

// The processor time of the process so far, in ms: on a loaded machine it
// tells the work apart from the wait for a processor.
double processorMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// One of the pages, read, painted and closed.
int hostilePage(int argc, char *argv[], const HostilePage &hostile)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);
    RungProject project;
    const QByteArray record = hostilePageRecord(hostile.count, hostile.stacked);
    QElapsedTimer timer;
    timer.start();
    const double processorBefore = processorMs();
    auto page = std::make_unique<_cl_layer>(&project.cl_vOperands, project.cl_vHost.get(),
                                            _cl_layer::cl_fDefaultSceneRect(_cl_layer::PageMain));
    {
        QDataStream stream(record);
        page->cl_fLayerOku(stream, false, false);
    }
    const double readMs = timer.nsecsElapsed() / 1e6;
    timer.restart();
    // The scene polishes its new items when the event loop next runs.
    QCoreApplication::processEvents();
    paintItems(*page);
    const double paintMs = timer.nsecsElapsed() / 1e6;
    const double processorSpent = processorMs() - processorBefore;
    const bool read = page->cl_fObjectCount() == hostile.count &&
                      page->cl_fConnectorCount() == (hostile.stacked ? hostile.count - 1 : 0);
    timer.restart();
    page.reset();
    const double closeMs = timer.nsecsElapsed() / 1e6;
    out << hostile.what << ": read (with its placement check) " << QString::number(readMs, 'f', 1)
        << " ms, paint " << QString::number(paintMs, 'f', 1) << " ms, together "
        << QString::number(readMs + paintMs, 'f', 1) << " ms (goal <= 1000 ms: "
        << (readMs + paintMs <= 1000 ? "met" : "MISSED") << ", processor time "
        << QString::number(processorSpent, 'f', 1) << " ms); closing the page "
        << QString::number(closeMs, 'f', 1) << " ms; peak resident memory " << peakResidentMiB() << " MiB"
        << (read ? "" : "; NOT ALL ITEMS READ") << Qt::endl;
    return read ? 0 : 1;
}

// Each page in a fresh process, so what one left in the heap does not
// weigh on the next.
int hostilePages(int argc, char *argv[])
{
    if (argc > 2)
        return hostilePage(argc, argv, hostilePageList().value(QString::fromLocal8Bit(argv[2]).toInt()));
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    out << "load average " << loadAverage() << Qt::endl;
    for (int i = 0; i < hostilePageList().size(); ++i) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("hostile"), QString::number(i)});
        if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
            return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc > 1 && qstrcmp(argv[1], "hostile") == 0)
        return hostilePages(argc, argv);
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
