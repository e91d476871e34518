// A whole project file, opened as a project tab opens it: every block of
// the project stream read before anything is shown. A project that opens is
// saved, the saved file opened again and saved once more: both saves must
// write the same bytes (the save count, the time and the file name are held
// the same for both).
#include "core/globalenv.h"
#include "core/operandmanager.h"
#include "fuzz/fuzzsupport.h"
#include "ladder/editor/editor.h"
#include "ladder/editor/editorclock.h"
#include "ladder/scene/layer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QVector>

using namespace lumera;

namespace {

// The time stands still; nothing waits.
class StillClock : public _cl_editorClock
{
public:
    QDateTime cl_fNow() const override { return QDateTime(QDate(2024, 2, 1), QTime(10, 0, 0)); }
    void cl_fAfter(int, QObject *, std::function<void()>) override {}
};
StillClock stillClock;

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One project tab's editor and operand manager.
struct Tab
{
    Tab() : slotArray(cl_vOperandSlotCount, nullptr)
    {
        operands = new _cl_operandManager(slotArray.data());
        editor = new _cl_editor(13, operands);
        editor->cl_fSetClock(&stillClock);
        editor->cl_fClearLayers();
        operands->cl_vCpuConfigured = 1;
        editor->cl_fKonfigKomutlarYukle();
    }
    ~Tab()
    {
        delete editor;
        delete operands;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Saves under `path` with the save count and the name held fixed.
    QByteArray save(const QString &path)
    {
        editor->cl_oProjeKunyesi.cl_vDosyaYolu = path;
        editor->cl_oProjeKunyesi.cl_vRevizyonNo = 0;
        if (!editor->cl_fProjeKaydetDosya(path))
            return QByteArray();
        return fileBytes(path);
    }

    QVector<_cl_operandDataDeger *> slotArray;
    _cl_operandManager *operands = nullptr;
    _cl_editor *editor = nullptr;
};

void installLibrary()
{
    const QString data = cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("PLCData/");
    QDir().mkpath(data + QStringLiteral("tr/commandimages"));
    QFile::copy(fuzz::cl_fSourceFile(QStringLiteral("tests/fixtures/ladder/editor/clib_editor.xml")),
                data + QStringLiteral("clib_genel.xml"));
    for (const char *name : {"kontak.png", "bobin.png"}) {
        QImage image(68, 58, QImage::Format_ARGB32);
        image.fill(Qt::white);
        image.save(data + QStringLiteral("tr/commandimages/") + QLatin1String(name));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::cl_fStart(true);
    installLibrary();
    if (fuzz::cl_fSeedFolder().isEmpty())
        return 0;
    const QString folder = fuzz::cl_fInputFile(QByteArray(), QStringLiteral("seedfolder"));
    QFile::remove(folder);
    QDir().mkpath(folder);
    {
        Tab tab;
        const QString path = folder + QStringLiteral("/Bos.zpr");
        if (tab.editor->cl_fYeniProje(path))
            fuzz::cl_fWriteSeed(QStringLiteral("new"), fileBytes(path));
    }
    {
        Tab tab;
        const QString path = folder + QStringLiteral("/Pompa.zpr");
        if (tab.editor->cl_fYeniProje(path)) {
            _cl_layer *page = tab.editor->cl_oLayerList.value(0);
            if (page) {
                for (int i = 0; i < 3; ++i)
                    page->cl_fCreateObject(1, QPointF(31.2 + 90 * i, 50));
                page->cl_fCreateObject(6, QPointF(571.2, 50));
                tab.operands->cl_fGetOrCreateOperand(QStringLiteral("Motor"))->cl_vModbusAddress = 3;
            }
            fuzz::cl_fWriteSeed(QStringLiteral("objects"), tab.save(path));
        }
    }
    fuzz::cl_fSeedsWritten();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString input = fuzz::cl_fInputFile(fuzz::cl_fBytes(data, size), QStringLiteral("in.zpr"));
    const QString path = fuzz::cl_fInputFile(QByteArray(), QStringLiteral("Proje.zpr"));
    QByteArray first;
    {
        Tab tab;
        if (!tab.editor->cl_fProjeOku(input))
            return 0;
        first = tab.save(path);
        fuzz::cl_fRequire(!first.isEmpty());
    }
    Tab again;
    fuzz::cl_fRequire(again.editor->cl_fProjeOku(path));
    fuzz::cl_fRequire(again.save(path) == first);
    return 0;
}
