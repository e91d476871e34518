// Times editing on a ladder page near the size limit of its tables: 2000
// rungs of two rows each (six contacts and a coil per row, every row on the
// rail). The page is checked twice: first (every item is new to the check)
// and again with nothing changed. One command is placed at the cursor in the
// free row below them (with the placement checks and the automatic joins a
// placing makes) and undone again, and the page is checked once visiting
// every item, as the check was done before it remembered the page; then the
// view showing the middle of the page is repainted whole, and the whole page
// is drawn once, scaled down to an image. The place + undo is timed seven
// times more; its figure is their median. Run by hand: bench_scene_edit
// [rungs]; without a number it runs itself at 500 and 2000 rungs and prints
// how the figures grow.
#include "bench/support/growth.h"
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
    const int rungs = sizeArgument(argc, argv);
    if (rungs < 0) {
        return runGrowth(
            argc, argv, {500, 2000}, QStringLiteral("rungs"),
            {{QStringLiteral("placeUndo"), QStringLiteral("place a command at the cursor and undo it"), 1.5},
             {QStringLiteral("place"), QStringLiteral("place at the cursor")},
             {QStringLiteral("undo"), QStringLiteral("undo of the placing")},
             {QStringLiteral("recheck"), QStringLiteral("placement check with nothing changed")},
             {QStringLiteral("repaint"), QStringLiteral("full repaint of the view")},
             {QStringLiteral("peak"), QStringLiteral("peak resident memory"), 0, QStringLiteral("MiB")}});
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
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
    // The same again: the median of seven place + undo.
    QVector<double> places, undos, both;
    bool repeated = true;
    for (int i = 0; i < 7; ++i) {
        page.cl_vCursor->setPos(31.2, 50 + 110.0 * rows);
        timer.restart();
        page.cl_fAddCommand(0);
        const qint64 p = timer.nsecsElapsed();
        repeated = repeated && page.cl_fObjectCount() == objects + 1;
        timer.restart();
        page.cl_vUndoStack->undo();
        const qint64 u = timer.nsecsElapsed();
        repeated = repeated && page.cl_fObjectCount() == objects;
        places << p / 1e6;
        undos << u / 1e6;
        both << (p + u) / 1e6;
    }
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
    out << "place + undo " << ms(place + undo) << " ms; median of seven more "
        << QString::number(median(both), 'f', 2) << " ms" << (repeated ? "" : " (NOT ALL PLACED AND UNDONE)")
        << "\n";
    out << "placement check visiting the whole page " << ms(wholeCheck) << " ms ("
        << (whole ? "clean" : "COLLISION") << ")\n";
    out << "full repaint of the view " << ms(repaint) << " ms\n";
    out << "whole page drawn into 700 x 4000 " << ms(drawn) << " ms\n";
    out << "peak resident memory " << peakResidentMiB() << " MiB\n";
    reportFigure(out, QStringLiteral("placeUndo"), median(both));
    reportFigure(out, QStringLiteral("place"), median(places));
    reportFigure(out, QStringLiteral("undo"), median(undos));
    reportFigure(out, QStringLiteral("recheck"), recheck / 1e6);
    reportFigure(out, QStringLiteral("repaint"), repaint / 1e6);
    reportFigure(out, QStringLiteral("peak"), peakResidentMiB());
    return placed && railed && undone && repeated ? 0 : 1;
}
