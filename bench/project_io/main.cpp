// Times saving and opening a large project through the editor: 15000
// operands, two pages of 2000 rungs (a row of six contacts and a coil each,
// wired in series from the rail) and 18 small pages of 10 rungs. The save is
// the editor's whole writer through the safe save; the open is a fresh editor,
// not on screen, reading the file: its pages are kept as their records until
// first needed, and the build of the first page, which showing the editor's
// view would make, is timed apart. The yardstick is
// a bare data-stream writer and reader of the same bytes (barestream.h): the
// records' values in plain arrays through the stream's operators, through the
// same safe-save file; its written file must equal the editor's byte for byte.
// A copy of the bytes whole is printed for scale. Prints the times, the ratio,
// the file size and the peak resident memory. Run by hand:
// bench_project_io [rungs of the two large pages]; a project of fewer rungs
// is smaller throughout (7.5 operands and a twentieth of a page for each
// rung: 3750 operands and 5 pages at 500 rungs). Without a number it runs
// itself at 500 and 2000 rungs and prints how the figures grow.
#include "bench/project_io/barestream.h"
#include "bench/support/growth.h"
#include "bench/support/ladderrungs.h"
#include "core/globalenv.h"
#include "core/operanddatadeger.h"
#include "core/operandmanager.h"
#include "hardware/otumkonfig.h"
#include "hmi/designersection.h"
#include "ladder/editor/editor.h"
#include "ladder/editor/projectsection.h"
#include "ladder/editor/projeogesi.h"
#include "ladder/scene/layer.h"

#include <QApplication>
#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <memory>
#include <sys/resource.h>
#include <vector>

using namespace lumera;
using namespace lumera::bench;

namespace {

constexpr int kFullRungs = 2000;
constexpr int kFullOperands = 15000;
constexpr int kFullPages = 20;
constexpr int kSmallPageRungs = 10;

// The operands go straight into their slots, as the project reader puts them:
// making 15000 one by one would time the name completers, not the file.
QList<_cl_operandDataDeger *> fillOperands(_cl_operandManager &operands, int operandCount)
{
    static const char *const types[] = {"Bit", "Bit", "Word", "Double word", "Real"};
    QList<_cl_operandDataDeger *> bits;
    for (int i = 0; i < operandCount; ++i) {
        auto *record = new _cl_operandDataDeger;
        record->cl_vDataType = QString::fromLatin1(types[i % 5]);
        record->cl_vName = QStringLiteral("Op%1_%2").arg(record->cl_vDataType.left(1)).arg(i);
        record->cl_vDescription = QStringLiteral("Açıklama %1").arg(i);
        record->cl_vSlot = quint16(i);
        operands.cl_vSlots[i] = record;
        if (i % 5 < 2)
            bits.append(record);
    }
    operands.cl_fSetOperandCount(operandCount);
    operands.cl_fRefreshCompleter();
    return bits;
}

long peakKiB()
{
    rusage usage = {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

int main(int argc, char *argv[])
{
    const int rungs = sizeArgument(argc, argv);
    if (rungs < 0) {
        return runGrowth(
            argc, argv, {kFullRungs / 4, kFullRungs}, QStringLiteral("rungs on the two large pages"),
            {{QStringLiteral("saveOpen"), QStringLiteral("save + open"), 4.5},
             {QStringLiteral("save"), QStringLiteral("save")},
             {QStringLiteral("open"), QStringLiteral("open")},
             {QStringLiteral("openMemory"), QStringLiteral("heap the open added"), 0, QStringLiteral("MiB")},
             {QStringLiteral("firstPage"), QStringLiteral("first page built when its view is shown")},
             {QStringLiteral("firstPageMemoryPerObject"),
              QStringLiteral("heap building the first page added per command object"), 0,
              QStringLiteral("KiB")},
             {QStringLiteral("peak"), QStringLiteral("peak resident memory"), 0, QStringLiteral("MiB")}});
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int operandCount = qMin(kFullOperands, int(qint64(kFullOperands) * rungs / kFullRungs));
    const int smallPages = qMax(0, kFullPages * rungs / kFullRungs - 2);
    QTextStream out(stdout);

    // A data folder of its own, so the bench never touches the user's.
    QTemporaryDir folder;
    cl_oGlobalEnv->cl_vAppDataPath = folder.path() + QStringLiteral("/data/");
    QDir().mkpath(cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("PLCData"));
    cl_oGlobalEnv->cl_vIdCounter = 100;
    const QString path = folder.path() + QStringLiteral("/Buyuk.zpr");

    std::vector<_cl_operandDataDeger *> slotArray(cl_vOperandSlotCount, nullptr);
    auto operands = std::make_unique<_cl_operandManager>(slotArray.data());
    auto editor = std::make_unique<_cl_editor>(13, operands.get());
    editor->cl_fClearLayers();
    editor->cl_oKutuphane.cl_fInsert(ladderEntry(0));
    editor->cl_oKutuphane.cl_fInsert(ladderEntry(1));
    const QList<_cl_operandDataDeger *> bits = fillOperands(*operands, operandCount);

    editor->cl_fSelectFirstLayer();
    for (int i = 0; i < 1 + smallPages; ++i)
        editor->cl_fAddLayer(QStringLiteral("Sayfa%1").arg(i + 1), QString());
    for (int i = 0; i < editor->cl_oLayerList.size(); ++i) {
        _cl_layer *page = editor->cl_oLayerList.at(i);
        const int rows = i < 2 ? rungs : kSmallPageRungs;
        if (i > 0)
            page->cl_vPageType = _cl_layer::PageSubProgram;
        page->setSceneRect(0, 0, 700, 50 + 110.0 * rows + 110);
        if (buildRows(*page, rows, bits) < 0) {
            out << "page " << i << " is full\n";
            return 1;
        }
    }
    int objects = 0;
    for (const _cl_layer *page : qAsConst(editor->cl_oLayerList))
        objects += page->cl_fObjectCount();

    QElapsedTimer timer;
    timer.start();
    if (!editor->cl_fProjeKaydetDosya(path)) {
        out << "the save failed\n";
        return 1;
    }
    const double save = timer.nsecsElapsed() / 1e6;
    // The lengths of the raw blocks ahead of the operands and of the pages,
    // from the editor's own block writers (the format does not record them).
    QByteArray head, middle;
    {
        QDataStream stream(&head, QIODevice::WriteOnly);
        stream << qint32(13);
        editor->cl_oProjeKunyesi.cl_fYaz(stream);
    }
    {
        QDataStream stream(&middle, QIODevice::WriteOnly);
        editor->cl_oKonfig->cl_fKonfigYaz(stream);
        editor->cl_fWatchTablesSection()->cl_fSave(stream);
        DesignerSection::write(stream, editor->cl_fPanelDesigner());
    }
    editor.reset();
    operands.reset();

    std::vector<_cl_operandDataDeger *> readSlots(cl_vOperandSlotCount, nullptr);
    auto readOperands = std::make_unique<_cl_operandManager>(readSlots.data());
    auto reader = std::make_unique<_cl_editor>(13, readOperands.get());
    reader->cl_fClearLayers();
    reader->cl_oKutuphane.cl_fInsert(ladderEntry(0));
    reader->cl_oKutuphane.cl_fInsert(ladderEntry(1));
    // The memory of the open and of the first page as the heap counts it:
    // the editor that saved is gone, and its memory is reused.
    const qint64 heapBefore = heapInUseBytes();
    timer.restart();
    const bool opened = reader->cl_fProjeOku(path);
    const double open = timer.nsecsElapsed() / 1e6;
    const double openAdded = double(heapInUseBytes() - heapBefore);
    // Pages opened but not shown yet are kept as their records until first
    // needed; counting the objects below builds them.
    int kept = 0;
    for (const _cl_layer *page : qAsConst(reader->cl_oLayerList))
        kept += page->cl_fIsPending();
    // What showing the view adds: the first page (2000 rungs) built.
    const qint64 heapUnbuilt = heapInUseBytes();
    timer.restart();
    if (!reader->cl_oLayerList.isEmpty())
        reader->cl_oLayerList.first()->cl_fEnsureBuilt();
    const double firstShown = timer.nsecsElapsed() / 1e6;
    const double firstAdded = double(heapInUseBytes() - heapUnbuilt);
    const int firstObjects =
        reader->cl_oLayerList.isEmpty() ? 0 : reader->cl_oLayerList.first()->cl_fObjectCount();
    int readObjects = 0;
    for (const _cl_layer *page : qAsConst(reader->cl_oLayerList))
        readObjects += page->cl_fObjectCount();

    // The yardstick: the values taken out into plain arrays before the clock
    // starts, then written and read back one by one.
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    file.close();
    BareProject values;
    QString why;
    if (!bareRead(path, head.size(), middle.size(), &values, &why)) {
        out << "the bare reader cannot parse the editor's file: " << why << "\n";
        return 1;
    }
    QDir().mkpath(folder.path() + QStringLiteral("/bare"));
    const QString bareProject = folder.path() + QStringLiteral("/bare/Buyuk.zpr");
    timer.restart();
    const bool bareWritten = bareWrite(values, bareProject);
    const double bareWrite = timer.nsecsElapsed() / 1e6;
    QFile bareFile(bareProject);
    bareFile.open(QIODevice::ReadOnly);
    const bool sameBytes = bareWritten && bareFile.readAll() == bytes;
    bareFile.close();
    BareProject readBack;
    timer.restart();
    const bool bareParsed = bareRead(bareProject, head.size(), middle.size(), &readBack, &why);
    const double bareRead = timer.nsecsElapsed() / 1e6;
    int bareObjects = 0;
    for (const BarePage &page : readBack.pages)
        bareObjects += int(page.objects.size());

    // For scale: the bytes copied whole, as the bench measured before.
    const QString rawPath = folder.path() + QStringLiteral("/raw.dat");
    timer.restart();
    {
        QFile raw(rawPath);
        raw.open(QIODevice::WriteOnly | QIODevice::Truncate);
        QDataStream stream(&raw);
        stream.writeRawData(bytes.constData(), bytes.size());
        raw.flush();
    }
    const double rawWrite = timer.nsecsElapsed() / 1e6;
    timer.restart();
    QByteArray back(bytes.size(), Qt::Uninitialized);
    {
        QFile raw(rawPath);
        raw.open(QIODevice::ReadOnly);
        QDataStream stream(&raw);
        stream.readRawData(back.data(), back.size());
    }
    const double rawRead = timer.nsecsElapsed() / 1e6;

    out << "operands " << operandCount << ", pages " << 2 + smallPages << ", objects " << objects
        << " (read back " << readObjects << ")\n";
    const auto ms = [](double value) { return QString::number(value, 'f', 1); };
    out << "save " << ms(save) << " ms\n";
    out << "open " << ms(open) << " ms" << (opened ? "" : " (REFUSED)") << ", " << kept << " of "
        << reader->cl_oLayerList.size() << " pages kept unbuilt until first needed; it added "
        << ms(openAdded / 1048576) << " MiB to the heap\n";
    out << "first page built when its view is shown " << ms(firstShown)
        << " ms (not part of the open); it added "
        << QString::number(firstAdded / 1024 / qMax(firstObjects, 1), 'f', 2)
        << " KiB of heap per command object\n";
    out << "file " << bytes.size() << " bytes\n";
    out << "save + open " << ms(save + open) << " ms\n";
    out << "bare QDataStream write " << QString::number(bareWrite, 'f', 2) << " ms"
        << (sameBytes ? " (same bytes as the editor's file)" : " (BYTES DIFFER from the editor's file)")
        << ", read " << QString::number(bareRead, 'f', 2) << " ms"
        << (bareParsed ? QString() : QStringLiteral(" (FAILED: %1)").arg(why)) << " (" << bareObjects
        << " objects)\n";
    const double bare = bareWrite + bareRead;
    out << "bare write + read " << QString::number(bare, 'f', 2) << " ms; editor / bare "
        << QString::number((save + open) / bare, 'f', 2) << "x\n";
    out << "for scale, the bytes copied whole: write " << QString::number(rawWrite, 'f', 2) << " ms, read "
        << QString::number(rawRead, 'f', 2) << " ms" << (back == bytes ? "" : " (DIFFERENT)") << "\n";
    out << "peak resident memory " << peakKiB() / 1024 << " MiB\n";
    reportFigure(out, QStringLiteral("saveOpen"), save + open);
    reportFigure(out, QStringLiteral("save"), save);
    reportFigure(out, QStringLiteral("open"), open);
    reportFigure(out, QStringLiteral("openMemory"), openAdded / 1048576);
    reportFigure(out, QStringLiteral("firstPage"), firstShown);
    reportFigure(out, QStringLiteral("firstPageMemoryPerObject"), firstAdded / 1024 / qMax(firstObjects, 1));
    reportFigure(out, QStringLiteral("peak"), peakKiB() / 1024);
    return opened && readObjects == objects && sameBytes && bareParsed && bareObjects == objects ? 0 : 1;
}
