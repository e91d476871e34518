// Times editing on a ladder page near the size limit of its tables: 2000
// rungs of two rows each (six contacts and a coil per row, every row on the
// rail). The page is checked twice: first (every item is new to the check)
// and again with nothing changed. One command is placed at the cursor in the
// free row below them (with the placement checks and the automatic joins a
// placing makes) and undone again, and the page is checked once visiting
// every item, as the check was done before it remembered the page; then the
// view showing the middle of the page is repainted whole, and the whole page
// is drawn once, scaled down to an image. Run by hand: bench_scene_edit [rungs].
#include "bench/support/ladderrungs.h"
#include "bench/support/peakmemory.h"
#include "core/commandlibrary.h"
#include "core/operandmanager.h"
#include "ladder/scene/connector.h"
#include "ladder/scene/cursor.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/object.h"
#include "tests/support/scenehost/basiclayerhost.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QTextStream>
#include <QUndoStack>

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
    const int rows = rungs * rowsPerRung;

    RungProject project;
    _cl_operandManager &operands = project.cl_vOperands;
    _cl_basicLayerHost &host = *project.cl_vHost;
    const QList<_cl_operandDataDeger *> &names = project.cl_vNames;
    QTextStream out(stdout);

    // The rows, and one free row below them for the placing.
    const QRectF rect(0, 0, 700, 50 + 110.0 * (rows + 1) + 110);
    _cl_layer page(&operands, &host, rect);
    page.cl_vPageType = _cl_layer::PageMain;
    const int full = buildRows(page, rows, names);
    if (full < 0) {
        out << "the page is full at row " << -1 - full << "\n";
        return 1;
    }
    page.cl_fRouteConnectors(false);

    QGraphicsView view(&page);
    view.resize(700, 600);
    view.show();
    QCoreApplication::processEvents();

    QElapsedTimer timer;
    timer.start();
    const bool clean = page.cl_fCheckPlacement();
    const qint64 check = timer.nsecsElapsed();
    timer.restart();
    const bool again = page.cl_fCheckPlacement();
    const qint64 recheck = timer.nsecsElapsed();

    page.cl_vCursor->setPos(31.2, 50 + 110.0 * rows);
    const int objects = page.cl_fObjectCount();
    timer.start();
    page.cl_fAddCommand(0);
    const qint64 place = timer.nsecsElapsed();
    const bool placed = page.cl_fObjectCount() == objects + 1;
    const bool railed =
        placed && page.cl_vCursor->cl_vCurrentObject && page.cl_vCursor->cl_vCurrentObject->cl_fInputOnRail();
    timer.restart();
    page.cl_vUndoStack->undo();
    const qint64 undo = timer.nsecsElapsed();
    const bool undone = page.cl_fObjectCount() == objects;
    timer.restart();
    const bool whole = page.cl_fCheckPlacementWhole();
    const qint64 wholeCheck = timer.nsecsElapsed();

    view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum() / 2);
    QCoreApplication::processEvents();
    timer.restart();
    view.viewport()->repaint();
    const qint64 repaint = timer.nsecsElapsed();

    QImage image(700, 4000, QImage::Format_RGB32);
    image.fill(Qt::white);
    timer.restart();
    {
        QPainter painter(&image);
        page.render(&painter, QRectF(image.rect()), page.sceneRect(), Qt::IgnoreAspectRatio);
    }
    const qint64 drawn = timer.nsecsElapsed();

    const auto ms = [](qint64 ns) { return QString::number(ns / 1e6, 'f', 2); };
    out << "objects " << objects << ", wires " << page.cl_fConnectorCount() << "\n";
    out << "first placement check of the page " << ms(check) << " ms (" << (clean ? "clean" : "COLLISION")
        << "), visiting everything\n";
    out << "placement check with nothing changed " << ms(recheck) << " ms ("
        << (again ? "clean" : "COLLISION") << ")\n";
    out << "place at the cursor " << ms(place) << " ms ("
        << (placed && railed ? "placed on the rail" : "NOT PLACED") << ")\n";
    out << "undo of the placing " << ms(undo) << " ms (" << (undone ? "undone" : "NOT UNDONE") << ")\n";
    out << "place + undo " << ms(place + undo) << " ms\n";
    out << "placement check visiting the whole page " << ms(wholeCheck) << " ms ("
        << (whole ? "clean" : "COLLISION") << ")\n";
    out << "full repaint of the view " << ms(repaint) << " ms\n";
    out << "whole page drawn into 700 x 4000 " << ms(drawn) << " ms\n";
    out << "peak resident memory " << peakResidentMiB() << " MiB\n";
    return placed && railed && undone ? 0 : 1;
}
