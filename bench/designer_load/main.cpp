// Times the screen designer with many elements: making them (their property
// pages are loaded from their forms only when first opened, so none here),
// writing the designer's record, reading it into a new designer and writing
// it again. Run by hand:
// bench_designer_load [pages] [elements per page].
#include "core/globalenv.h"
#include "core/operandmanager.h"
#include "hmi/scene.h"
#include "hmi/scenewidget.h"

#include <QApplication>
#include <QDataStream>
#include <QElapsedTimer>
#include <QTextStream>

#include <sys/resource.h>

using namespace lumera;

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int pageCount = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 5;
    const int perPage = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 40;
    QTextStream out(stdout);

    QVector<_cl_operandDataDeger *> operandSlots(cl_vOperandSlotCount, nullptr);
    _cl_operandManager operands(operandSlots.data());
    const auto ranges = cl_oGlobalEnv->cl_fDataTypeRangeMap();
    SceneWidget designer(128, 160, 2.0f, &operands, ranges);
    QElapsedTimer timer;
    timer.start();
    for (int p = 0; p < pageCount; ++p) {
        designer.addScene(QStringLiteral("Ekran%1").arg(p));
        for (int e = 0; e < perPage; ++e)
            designer.buttonClicked(1 + e % 5);
    }
    const qint64 make = timer.restart();

    QByteArray record;
    {
        QDataStream stream(&record, QIODevice::WriteOnly);
        designer.save(stream);
    }
    const qint64 write = timer.restart();

    SceneWidget copy(128, 160, 2.0f, &operands, ranges);
    bool loaded = false;
    {
        QDataStream stream(record);
        loaded = copy.load(stream);
    }
    const qint64 read = timer.restart();

    QByteArray again;
    {
        QDataStream stream(&again, QIODevice::WriteOnly);
        copy.save(stream);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);

    out << pageCount << " pages of " << perPage << " elements, record " << record.size() << " bytes, "
        << (loaded ? "read" : "REFUSED") << "\n";
    out << "make " << make << " ms\n";
    out << "write " << write << " ms\n";
    out << "read " << read << " ms\n";
    out << "read back identical: " << (again == record ? "yes" : "NO") << "\n";
    out << "peak resident memory " << usage.ru_maxrss / 1024 << " MB\n";
    return again == record && loaded ? 0 : 1;
}
