// Times a ladder page near the size limit of its tables: 2000 rungs of two
// rows each (six contacts and a coil per row, every row on the rail), built,
// routed, written as a page record, read into a new page (with the placement
// check every read of a current record ends with) and written again. Run by
// hand: bench_scene_build [rungs].
#include "core/commandlibrary.h"
#include "core/operandmanager.h"
#include "ladder/scene/basiclayerhost.h"
#include "ladder/scene/connector.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/object.h"

#include <QApplication>
#include <QDataStream>
#include <QElapsedTimer>
#include <QTextStream>

#include <memory>

namespace {

using namespace lumera;

// A contact or a coil: a 70 x 60 picture with its connection points.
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
    entry->cl_vCode = commandIndex == 0 ? QStringLiteral("if((Par0))") : QStringLiteral("(Par0) = 1;");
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
    QElapsedTimer timer;

    const QRectF rect(0, 0, 700, 50 + 110.0 * rungs * rowsPerRung + 110);
    _cl_layer page(&operands, &host, rect);
    page.cl_vPageType = _cl_layer::PageMain;
    timer.start();
    int wire = 0;
    for (int row = 0; row < rungs * rowsPerRung; ++row) {
        const double y = 50 + 110.0 * row;
        int previous = -1;
        for (int column = 0; column <= contactsPerRow; ++column) {
            const int command = column == contactsPerRow ? 1 : 0;
            _cl_object *object = page.cl_fCreateObject(command, QPointF(31.2 + 90 * column, y));
            if (!object) {
                out << "the page is full at row " << row << "\n";
                return 1;
            }
            object->cl_fSetOperand(0, names.at((row * 7 + column) % names.size()));
            join(page, wire++, previous, object->cl_vItemNo);
            previous = object->cl_vItemNo;
        }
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
    return again == record ? 0 : 1;
}
