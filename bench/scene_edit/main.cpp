// Times editing on a ladder page near the size limit of its tables: 2000
// rungs of two rows each (six contacts and a coil per row, every row on the
// rail). One command is placed at the cursor in the free row below them (with
// the placement check and the automatic joins a placing makes) and undone
// again; then the view showing the middle of the page is repainted whole, and
// the whole page is drawn once, scaled down to an image. Run by hand:
// bench_scene_edit [rungs].
#include "core/commandlibrary.h"
#include "core/operandmanager.h"
#include "ladder/scene/basiclayerhost.h"
#include "ladder/scene/connector.h"
#include "ladder/scene/cursor.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/object.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QTextStream>
#include <QUndoStack>

#include <memory>

namespace {

using namespace lumera;

std::unique_ptr<_cl_commandDef> ladderEntry(int commandIndex)
{
    auto entry = std::make_unique<_cl_commandDef>();
    entry->cl_vKomutIndex = commandIndex;
    entry->cl_vPictureWidth = 70;
    entry->cl_vPictureHeight = 60;
    entry->cl_vInputPoint = QPointF(0, 30);
    entry->cl_vOutputPoint = QPointF(70, 30);
    entry->cl_vOperandCount = 1;
    entry->cl_vOperandDefs.resize(1);
    entry->cl_vOperandDefs[0].cl_vY = -15;
    entry->cl_vOperandDefs[0].cl_vDirection = 62;
    auto picture = std::make_unique<QPixmap>(68, 58);
    picture->fill(Qt::white);
    entry->cl_vPicture = std::move(picture);
    return entry;
}

void join(_cl_layer &page, int number, int source, int target)
{
    _cl_connector *wire = page.cl_fCreateConnector(number);
    wire->cl_vFresh = false;
    if (source < 0) {
        wire->cl_vRail = true;
    } else {
        wire->cl_vSources = {source};
        page.cl_fObject(source)->cl_vOutputConnector = number;
    }
    wire->cl_vTargets = {target};
    page.cl_fObject(target)->cl_vInputConnector = number;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rungs = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 2000;
    constexpr int rowsPerRung = 2;
    constexpr int contactsPerRow = 6;
    const int rows = rungs * rowsPerRung;

    _cl_commandLibrary library;
    library.cl_fInsert(ladderEntry(0));
    library.cl_fInsert(ladderEntry(1));
    std::unique_ptr<_cl_operandDataDeger *[]> slotArray(new _cl_operandDataDeger *[cl_vOperandSlotCount]);
    _cl_operandManager operands(slotArray.get());
    QList<_cl_operandDataDeger *> names;
    for (int i = 0; i < 500; ++i)
        names << operands.cl_fGetOrCreateOperand(QStringLiteral("Bit%1").arg(i));
    _cl_basicLayerHost host(&library, &operands);
    QTextStream out(stdout);

    // The rows, and one free row below them for the placing.
    const QRectF rect(0, 0, 700, 50 + 110.0 * (rows + 1) + 110);
    _cl_layer page(&operands, &host, rect);
    page.cl_vPageType = _cl_layer::PageMain;
    int wire = 0;
    for (int row = 0; row < rows; ++row) {
        const double y = 50 + 110.0 * row;
        int previous = -1;
        for (int column = 0; column <= contactsPerRow; ++column) {
            _cl_object *object =
                page.cl_fCreateObject(column == contactsPerRow ? 1 : 0, QPointF(31.2 + 90 * column, y));
            if (!object) {
                out << "the page is full at row " << row << "\n";
                return 1;
            }
            object->cl_fSetOperand(0, names.at((row * 7 + column) % names.size()));
            join(page, wire++, previous, object->cl_vItemNo);
            previous = object->cl_vItemNo;
        }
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
    const qint64 whole = timer.nsecsElapsed();

    const auto ms = [](qint64 ns) { return QString::number(ns / 1e6, 'f', 2); };
    out << "objects " << objects << ", wires " << page.cl_fConnectorCount() << "\n";
    out << "one placement check of the page " << ms(check) << " ms (" << (clean ? "clean" : "COLLISION")
        << "); a placing on the rail makes two\n";
    out << "place at the cursor " << ms(place) << " ms ("
        << (placed && railed ? "placed on the rail" : "NOT PLACED") << ")\n";
    out << "undo of the placing " << ms(undo) << " ms (" << (undone ? "undone" : "NOT UNDONE") << ")\n";
    out << "place + undo " << ms(place + undo) << " ms\n";
    out << "full repaint of the view " << ms(repaint) << " ms\n";
    out << "whole page drawn into 700 x 4000 " << ms(whole) << " ms\n";
    return placed && railed && undone ? 0 : 1;
}
