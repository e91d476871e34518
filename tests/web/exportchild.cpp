// A program that makes the HTML export of a small web project again and
// again, for the tests that kill it part-way:
//   exportchild <project folder> <data folder> [count [file size limit]]
// The project (a main page, a second page and the configuration page with a
// device and the server) is exported into "html" beside <project
// folder>/Tesis.zpr, the page key file beside it. The program's data (the
// shipped command library and page scripts) is installed into <data folder>
// once and used from there by later runs. It prints "ready" before
// the first export, "exported N" after each and the lines of the error list
// after it ("entry ..."); with a count it stops after that many, else it goes
// on until it is killed. With a limit, no file grows past that many bytes
// during the exports, as on a full disk. Nothing is opened.
#include "core/globalenv.h"
#include "core/operandmanager.h"
#include "ladder/editor/editor.h"
#include "ladder/editor/findentry.h"
#include "ladder/editor/findlist.h"
#include "ladder/scene/layer.h"
#include "platform/pageopener.h"
#include "tests/support/fullfilesystem.h"
#include "tests/support/testenvironment.h"
#include "tests/web/webfixture.h"

#include <QApplication>
#include <QUrl>

#include <cstdio>
#include <memory>

using namespace lumera;
using namespace lumera::test;

namespace {

class NoOpener : public PageOpener
{
protected:
    bool cl_fOpenUrl(const QUrl &) override { return true; }
};

} // namespace

int main(int argc, char *argv[])
{
    prepareProcess();
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: exportchild <project folder> <data folder> [count]\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const int count = argc > 3 ? QString::fromLocal8Bit(argv[3]).toInt() : -1;
    const int limit = argc > 4 ? QString::fromLocal8Bit(argv[4]).toInt() : 0;
    TestEnvironment environment;
    cl_oGlobalEnv->cl_vAppDataPath = QString::fromLocal8Bit(argv[2]) + QLatin1Char('/');
    NoOpener opener;
    PageOpener::cl_fSetInstance(&opener);
    // The shipped command library, before the project's editor reads one.
    installShippedData();
    {
        WebProject project;
        _cl_layer *ana = project.page(QStringLiteral("Ana"), QStringLiteral("Ana Sayfa"), false, true);
        _cl_layer *trend = project.page(QStringLiteral("Trend"), QStringLiteral("Eğilim"));
        _cl_layer *config = project.page(QStringLiteral("Ayarlar"), QStringLiteral("Ayarlar"), true);
        // Fixed page keys: every run writes the same pages.
        ana->cl_vRandomName = QStringLiteral("anaanaanaanaanaanaanaanaanaanaan");
        trend->cl_vRandomName = QStringLiteral("trendtrendtrendtrendtrendtrendtr");
        config->cl_vRandomName = QStringLiteral("ayarlarayarlarayarlarayarlaraya");
        project.device(config, QStringLiteral("Kazan"), QStringLiteral("00:1a:2b:3c:4d:5e"),
                       QStringLiteral("gizli1"));
        project.server(config, QStringLiteral("127.0.0.1"), QStringLiteral("1234"));
        for (int i = 0; i < 40; ++i) {
            project.place(ana, kRectangle, QRectF(10 + 15 * i, 10, 12, 12));
            project.place(trend, kEllipse, QRectF(10 + 15 * i, 40, 12, 12));
        }
        // The export goes beside this project file.
        _cl_editor *editor = project.cl_oEditor;
        editor->cl_oProjeKunyesi.cl_vDosyaYolu = folder + QStringLiteral("/Tesis.zpr");
        std::printf("ready\n");
        std::fflush(stdout);
        std::unique_ptr<FileSizeLimit> full;
        if (limit > 0)
            full = std::make_unique<FileSizeLimit>(rlim_t(limit));
        for (int n = 1; count < 0 || n <= count; ++n) {
            editor->cl_fHtmlCompile(false);
            std::printf("exported %d\n", n);
            for (const _cl_findEntry *entry : editor->cl_oFindList->cl_fEntries())
                std::printf("entry %s\n", entry->cl_vText.toUtf8().constData());
            std::fflush(stdout);
        }
    }
    PageOpener::cl_fSetInstance(nullptr);
    return 0;
}
