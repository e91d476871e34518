// Times what a user waits for in the real main window (offscreen), with a
// project of two pages of 2000 rungs (a row of six contacts and a coil each,
// on the rail, as the project bench makes them: the item numbers of a
// project's commands come from one counter of 40000; the first row of each
// page left free) and 15000 operands:
// - "Aç" on the start page, the file dialog answered with the project, to the
//   first paint of the page in the editor's view;
// - the key that places a command (the second of the two typed keys of a
//   contact, in the free row at the top) to the repaint that shows it;
// - a page-down to the repaint that shows the page further down;
// - switching between the two pages through the project tree, from the click
//   on the page's row to the repaint that shows it (the second page, kept as
//   its record at the open, is built while the program is idle after the
//   first paint; a switch before that builds the rest of it);
// - the cross on the project's tab, with both pages built, to the end of the
//   project's tab item.
// Each run is a fresh program; the figures printed are the medians over the
// runs (and over the repeats inside a run), with the peak resident memory.
// The editor's value server listens on a port of its own: run it inside a
// loopback-only namespace,
//   unshare -rn sh -c 'ip link set lo up; out/bench/bench_mainwindow_open [--runs N] [--rungs N]'
// With --growth it runs at a quarter of the rungs and at the rungs, in turn,
// and prints how the open and the close grow.
// One run alone: --make <project file> makes the project, --open <project
// file> opens it and takes the figures; with LUMERA_BENCH_OPEN_ONLY set the
// run ends after the first paint (for a profile of the open). A run has the
// heap the program has (platform/programheap.cpp).
#include "app/kybpixelfontfilter.h"
#include "app/ladderprojetabitem.h"
#include "app/mainwindow.h"
#include "app/startup.h"
#include "app/widgets/botonformitem.h"
#include "app/widgets/frmtaban.h"
#include "app/widgets/frmtoppanel.h"
#include "bench/support/growth.h"
#include "bench/support/ladderrungs.h"
#include "bench/support/peakmemory.h"
#include "core/globalenv.h"
#include "core/operanddatadeger.h"
#include "core/operandmanager.h"
#include "core/shippeddata.h"
#include "hardware/cpu/cpusiniflari.h"
#include "hardware/io/iosiniflari.h"
#include "hardware/otumkonfig.h"
#include "hardware/temperature/sicakliksiniflari.h"
#include "hmi/propertygrid/libraryview.h"
#include "ladder/editor/editor.h"
#include "ladder/editor/lmdmodel.h"
#include "ladder/editor/projeogesi.h"
#include "ladder/scene/cursor.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/object.h"
#include "platform/drawingchild.h"
#include "tests/support/testenvironment.h"

#include <QAbstractAnimation>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QPropertyAnimation>
#include <QScrollBar>
#include <QStandardItem>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextStream>
#include <QToolButton>
#include <QTreeView>
#include <QtTest>

using namespace lumera;
using namespace lumera::bench;

namespace {

constexpr int kRowsPerRung = 1;
// The shipped library: 0 a normally open contact, 6 a coil.
constexpr int kContact = 0;
constexpr int kCoil = 6;
constexpr int kRepeats = 5;
// The most a step may take before the bench gives up on it (long enough for
// a run under valgrind).
constexpr int kWaitMs = 120000;

// Counts the paints of the graphics views and notes the scene of the last
// one and whether it was a page with its items made (asking the scene for its
// items would cost more than the paint).
class PaintWatcher : public QObject
{
public:
    PaintWatcher() { qApp->installEventFilter(this); }
    ~PaintWatcher() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            auto *view = qobject_cast<QGraphicsView *>(watched->parent());
            if (view && view->viewport() == watched) {
                ++cl_vPaints;
                cl_vScene = view->scene();
                const auto *page = qobject_cast<const _cl_layer *>(cl_vScene);
                cl_vBuilt = page && !page->cl_fIsPending();
            }
        }
        return false;
    }

    // Runs the event loop until a view was painted after `since` (a paint
    // count), each pass of the loop handling what is pending; the time when
    // the pass that painted returned, in ns of the timer, or -1 when nothing
    // was painted within the wait. Never inlined, so a profile can take the
    // waits apart.
    Q_NEVER_INLINE qint64 waitForPaint(int since, const QElapsedTimer &timer)
    {
        QElapsedTimer wait;
        wait.start();
        while (cl_vPaints == since && wait.elapsed() < kWaitMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        return cl_vPaints == since ? -1 : timer.nsecsElapsed();
    }

    int cl_vPaints = 0;
    const QGraphicsScene *cl_vScene = nullptr;
    bool cl_vBuilt = false;
};

void settle(int ms)
{
    QElapsedTimer wait;
    wait.start();
    while (wait.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Rows 1 .. rows of the page, row 0 left free.
bool buildPage(_cl_layer &page, int rows, const QList<_cl_operandDataDeger *> &names)
{
    int wire = page.cl_fFreeConnectorNumber();
    for (int row = 1; row <= rows; ++row) {
        const double y = 50 + _cl_layer::cl_cRowPitch * row;
        int previous = -1;
        for (int column = 0; column <= cl_cContactsPerRow; ++column) {
            _cl_object *object = page.cl_fCreateObject(column == cl_cContactsPerRow ? kCoil : kContact,
                                                       QPointF(_cl_layer::cl_cFirstColumnX + 90 * column, y));
            if (!object)
                return false;
            object->cl_fSetOperand(0, names.at((row * 7 + column) % names.size()));
            join(page, wire++, previous, object->cl_vItemNo);
            previous = object->cl_vItemNo;
        }
    }
    page.cl_fRouteConnectors(false);
    return page.cl_fCheckPlacement();
}

// The program as main() sets it up, with a data folder of its own.
struct Program
{
    Program()
    {
        // The bench lies beside the programs, not among them: the program's
        // own files (the shipped drawings it draws itself, the drawing
        // program for any other) are those of the programs' folder, as for
        // the program itself.
        ShippedData::cl_fSetProgramFolder(bin());
        DrawingChild::cl_fSetProgram(bin() + QStringLiteral("/lumera-drawing"));
        ShippedData::cl_fInstallMissing(bin() + QStringLiteral("/PLCData"),
                                        cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("PLCData"));
        ShippedData::cl_fInstallMissing(bin() + QStringLiteral("/styles"),
                                        cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("styles"));
        ShippedData::cl_fInstallMissing(bin() + QStringLiteral("/scada_data"),
                                        cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("scada_data"));
        cpusiniflari::kaydet();
        iosiniflari::kaydet();
        sicakliksiniflari::kaydet();
        _cl_libraryview::cl_fRegister();
        cl_oGlobalEnv->cl_vIdCounter = 100;
        window = std::make_unique<MainWindow>(QString());
        window->cl_vQuit = [] {};
        window->resize(1280, 800);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            qWarning("the main window was not exposed");
    }

    // The programs of the build lie in bin/, the benches beside it.
    static QString bin() { return QCoreApplication::applicationDirPath() + QStringLiteral("/../bin"); }

    std::unique_ptr<MainWindow> window;
};

int makeProject(const QString &path, int rungs)
{
    QTextStream out(stdout);
    Program program;
    QDir().mkpath(QFileInfo(path).absolutePath());
    program.window->cl_fProjeAc(path, 0);
    if (program.window->cl_fTabItems().isEmpty()) {
        out << "no project tab\n";
        return 1;
    }
    _cl_editor *editor = program.window->cl_fTabItems().last()->cl_fEditor();
    if (editor->cl_oKonfig->cl_fModulEkle(QStringLiteral("RZV-196R"), 25) < 0) {
        out << "the CPU was refused\n";
        return 1;
    }
    _cl_operandManager *operands = editor->cl_vOperandManager;
    operands->cl_vCpuConfigured = 1;
    editor->cl_fKonfigKomutlarYukle();
    editor->cl_oKonfig->cl_fOperandDatalarUpdtae(); // the CPU's own operands

    _cl_projeOgesi *second = editor->cl_fAddLayer(QStringLiteral("Sayfa2"), QString());
    if (!second || !second->cl_oLayer) {
        out << "no second page\n";
        return 1;
    }
    // The project's operands up to the limit, after those the configuration
    // and the pages made.
    QList<_cl_operandDataDeger *> bits;
    for (int i = 0; operands->cl_vUsedCount < cl_vOperandSlotCount; ++i) {
        _cl_operandDataDeger *record = operands->cl_fGetOrCreateOperand(QStringLiteral("B%1").arg(i));
        if (!record)
            break;
        record->cl_vDataType = QStringLiteral("Bit");
        bits << record;
    }
    for (_cl_layer *page : {editor->cl_oLayerList.first(), second->cl_oLayer}) {
        QRectF rect = page->sceneRect();
        rect.setHeight(qMax(rect.height(), 50 + _cl_layer::cl_cRowPitch * (rungs * kRowsPerRung + 2)));
        page->setSceneRect(rect);
        if (!buildPage(*page, rungs * kRowsPerRung, bits)) {
            out << "the page " << page->cl_vName << " could not be built\n";
            return 1;
        }
    }
    if (!editor->cl_fProjeKaydetDosya(path)) {
        out << "the save failed\n";
        return 1;
    }
    out << "project: " << operands->cl_vUsedCount << " operands, pages "
        << editor->cl_oLayerList.first()->cl_fObjectCount() << " and " << second->cl_oLayer->cl_fObjectCount()
        << " objects, " << QFileInfo(path).size() << " bytes\n";
    editor->cl_vDegisiklikVar = false;
    return 0;
}

QToolButton *startPageButton(MainWindow *window, const QString &text)
{
    for (_botonformitem *item : window->cl_fStartPage()->cl_fItems()) {
        if (item->cl_oButon && item->cl_oButon->text() == text)
            return item->cl_oButon;
    }
    return nullptr;
}

// The toolbar button that slides the project tree down (named after the page
// shown), pressed, and the slide run to its end.
bool showTree(_cl_editor *editor)
{
    if (editor->cl_oProjeAgaci && editor->cl_oProjeAgaci->isVisible())
        return true;
    for (QToolButton *button : editor->cl_oUstPanel->findChildren<QToolButton *>()) {
        if (button->toolTip() == editor->cl_oAktifLayer->cl_vName) {
            QTest::mouseClick(button, Qt::LeftButton);
            if (QPropertyAnimation *slide = editor->cl_oUstPanel->cl_fAnimation();
                slide && slide->state() == QAbstractAnimation::Running)
                slide->setCurrentTime(slide->totalDuration());
            settle(20);
            return editor->cl_oProjeAgaci && editor->cl_oProjeAgaci->isVisible();
        }
    }
    return false;
}

QPoint treeRowCenter(_cl_editor *editor, const QString &text)
{
    const QList<QStandardItem *> found = editor->cl_oAgacModeli->findItems(text, Qt::MatchRecursive);
    if (found.size() != 1)
        return QPoint(-1, -1);
    editor->cl_oProjeAgaci->scrollTo(found.first()->index());
    return editor->cl_oProjeAgaci->visualRect(found.first()->index()).center();
}

int openProject(const QString &path)
{
    QTextStream out(stdout);
    Program program;
    MainWindow *window = program.window.get();
    window->cl_vOpenDialog = [path](const QString &, const QStringList &) { return QStringList{path}; };
    QToolButton *open = startPageButton(window, QStringLiteral("Aç"));
    if (!open) {
        out << "no \"Aç\" on the start page\n";
        return 1;
    }
    settle(200);
    PaintWatcher paints;
    QElapsedTimer timer;

    // "Aç" to the first paint of the page.
    int since = paints.cl_vPaints;
    timer.start();
    QTest::mouseClick(open, Qt::LeftButton, Qt::NoModifier, open->rect().center());
    qint64 painted = -1;
    while (timer.elapsed() < kWaitMs) {
        painted = paints.waitForPaint(since, timer);
        if (painted < 0 || (paints.cl_vScene && qobject_cast<const _cl_layer *>(paints.cl_vScene)))
            break;
        since = paints.cl_vPaints; // a paint of another view (none expected)
    }
    if (painted < 0 || window->cl_fTabItems().isEmpty()) {
        out << "the page was not painted\n";
        return 1;
    }
    const double openMs = painted / 1e6;
    _cl_editor *editor = window->cl_fTabItems().last()->cl_fEditor();
    _cl_layer *first = editor->cl_oLayerList.first();
    const bool wholeAtFirstPaint = paints.cl_vScene == first && paints.cl_vBuilt;
    out << "open to the first paint " << QString::number(openMs, 'f', 1) << " ms ("
        << first->cl_fObjectCount() << " objects on the page, "
        << (wholeAtFirstPaint ? "all of them at the first paint" : "NOT ALL AT THE FIRST PAINT") << ")\n";
    if (qEnvironmentVariableIsSet("LUMERA_BENCH_OPEN_ONLY")) // for a profile of the open alone
        return wholeAtFirstPaint ? 0 : 1;
    // The configuration timer and the slides of the open run out.
    settle(1500);

    // A contact placed by its two keys at the top of the page, then taken
    // back with Ctrl+Z; the second key to the repaint.
    QVector<double> places;
    bool allPlaced = true;
    editor->setFocus();
    for (int i = 0; i < kRepeats; ++i) {
        QTest::keyClick(editor->viewport(), Qt::Key_Home, Qt::ControlModifier);
        settle(30);
        const int objects = first->cl_fObjectCount();
        QTest::keyClick(editor->viewport(), Qt::Key_N);
        settle(30);
        since = paints.cl_vPaints;
        timer.restart();
        QTest::keyClick(editor->viewport(), Qt::Key_A);
        const qint64 shown = paints.waitForPaint(since, timer);
        const bool placed = first->cl_fObjectCount() == objects + 1;
        allPlaced = allPlaced && placed && shown >= 0;
        places << shown / 1e6;
        settle(400); // the placing's delayed check
        QTest::keyClick(editor->viewport(), Qt::Key_Z, Qt::ControlModifier);
        settle(400);
        allPlaced = allPlaced && first->cl_fObjectCount() == objects;
    }
    out << "place to the repaint " << QString::number(median(places), 'f', 2) << " ms (median of " << kRepeats
        << (allPlaced ? ")" : "; NOT ALL PLACED AND TAKEN BACK)") << "\n";

    // Page-down from the top: the cursor goes down by a page and the view
    // follows it once it would leave the view; the presses that scrolled
    // the view count.
    QVector<double> scrolls;
    QTest::keyClick(editor->viewport(), Qt::Key_Home, Qt::ControlModifier);
    settle(100);
    for (int i = 0; i < 4 * kRepeats && scrolls.size() < kRepeats; ++i) {
        const int before = editor->verticalScrollBar()->value();
        since = paints.cl_vPaints;
        timer.restart();
        QTest::keyClick(editor->viewport(), Qt::Key_PageDown);
        const qint64 shown = paints.waitForPaint(since, timer);
        if (shown >= 0 && editor->verticalScrollBar()->value() > before)
            scrolls << shown / 1e6;
        settle(100);
    }
    const bool allScrolled = scrolls.size() == kRepeats;
    out << "page-down to the repaint " << QString::number(median(scrolls), 'f', 2) << " ms (median of "
        << scrolls.size() << (allScrolled ? ")" : "; TOO FEW PRESSES SCROLLED)") << "\n";

    // The two pages in turn through the project tree.
    _cl_layer *second = editor->cl_oLayerList.value(1);
    if (!second) {
        out << "no second page\n";
        return 1;
    }
    const bool keptAtOpen = second->cl_fIsPending();
    QVector<double> switches;
    double firstSwitch = -1;
    bool allSwitched = true;
    for (int i = 0; i < 2 * kRepeats + 1; ++i) {
        _cl_layer *to = i % 2 == 0 ? second : first;
        if (!showTree(editor)) {
            out << "the project tree does not show\n";
            return 1;
        }
        const QPoint row = treeRowCenter(editor, to->cl_vName);
        since = paints.cl_vPaints;
        timer.restart();
        QTest::mouseClick(editor->cl_oProjeAgaci->viewport(), Qt::LeftButton, Qt::NoModifier, row);
        qint64 shown = -1;
        while (timer.elapsed() < kWaitMs) {
            shown = paints.waitForPaint(since, timer);
            if (shown < 0 || paints.cl_vScene == to)
                break;
            since = paints.cl_vPaints;
        }
        allSwitched = allSwitched && shown >= 0 && editor->scene() == to;
        if (i == 0)
            firstSwitch = shown / 1e6;
        else
            switches << shown / 1e6;
        settle(200);
    }
    out << "first switch to the second page " << QString::number(firstSwitch, 'f', 1) << " ms ("
        << (keptAtOpen ? "built then" : "built before, while idle") << "); later switches "
        << QString::number(median(switches), 'f', 2) << " ms (median of " << switches.size()
        << (allSwitched ? ")" : "; NOT ALL SWITCHED)") << "\n";

    // The tab's cross, with both pages built, to the end of the project: its
    // tab item destroyed (the editor and its pages go before it).
    const bool bothBuilt = !first->cl_fIsPending() && !second->cl_fIsPending();
    _cl_LadderProjeTabItem *item = window->cl_fTabItems().last();
    QPointer<_cl_LadderProjeTabItem> alive(item);
    editor->cl_vDegisiklikVar = false;
    QTabWidget *tabs = window->cl_fTabs();
    QWidget *cross = tabs->tabBar()->tabButton(tabs->indexOf(item), QTabBar::RightSide);
    if (!cross) {
        out << "no close button on the project's tab\n";
        return 1;
    }
    timer.restart();
    QTest::mouseClick(cross, Qt::LeftButton, Qt::NoModifier, cross->rect().center());
    while (alive && timer.elapsed() < kWaitMs) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    const double closeMs = timer.nsecsElapsed() / 1e6;
    const bool closed = !alive && window->cl_fTabItems().isEmpty();
    out << "close of the project " << QString::number(closeMs, 'f', 1) << " ms ("
        << (bothBuilt ? "both pages built" : "NOT BOTH PAGES BUILT") << (closed ? ")" : "; NOT CLOSED)")
        << "\n";
    out << "peak resident memory " << peakResidentMiB() << " MiB\n";

    reportFigure(out, QStringLiteral("open"), openMs);
    reportFigure(out, QStringLiteral("place"), median(places));
    reportFigure(out, QStringLiteral("scroll"), median(scrolls));
    reportFigure(out, QStringLiteral("firstSwitch"), firstSwitch);
    reportFigure(out, QStringLiteral("switch"), median(switches));
    reportFigure(out, QStringLiteral("close"), closeMs);
    reportFigure(out, QStringLiteral("peak"), peakResidentMiB());
    out.flush();
    return wholeAtFirstPaint && allPlaced && allScrolled && allSwitched && bothBuilt && closed ? 0 : 1;
}

int runChild(const QStringList &arguments, QTextStream &out, QMap<QString, QVector<double>> *figures)
{
    QProcess child;
    // What the program writes to its terminal is not the bench's.
    if (!qEnvironmentVariableIsSet("LUMERA_BENCH_VERBOSE"))
        child.setStandardErrorFile(QProcess::nullDevice());
    else
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), arguments);
    child.waitForFinished(-1);
    const QByteArray output = child.readAllStandardOutput();
    for (const QByteArray &line : output.split('\n')) {
        const QList<QByteArray> fields = line.split('\t');
        if (fields.size() == 3 && fields.at(0) == "figure") {
            if (figures)
                (*figures)[QString::fromUtf8(fields.at(1))] << fields.at(2).toDouble();
        } else if (!line.isEmpty()) {
            out << "  " << QString::fromUtf8(line) << "\n";
        }
    }
    out.flush();
    return child.exitStatus() == QProcess::NormalExit ? child.exitCode() : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const auto value = [&arguments](const QString &name, int otherwise) {
        const int at = arguments.indexOf(name);
        return at >= 0 && at + 1 < arguments.size() ? arguments.at(at + 1).toInt() : otherwise;
    };
    const int rungs = value(QStringLiteral("--rungs"), 2000);

    if (arguments.value(0) == QStringLiteral("--make") || arguments.value(0) == QStringLiteral("--open")) {
        lumera::test::prepareProcess();
        _cl_startup::cl_fSetAttributes();
        QApplication app(argc, argv);
        _cl_startup::cl_fInstallFontFallbacks();
        QApplication::setFont(_cl_startup::cl_fApplicationFont());
        app.installEventFilter(new KybPixelFontFilter(&app));
        lumera::test::TestEnvironment environment;
        const QString path = arguments.value(1);
        return arguments.at(0) == QStringLiteral("--make") ? makeProject(path, rungs) : openProject(path);
    }

    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const int runs = qMax(1, value(QStringLiteral("--runs"), 5));
    const bool growth = arguments.contains(QStringLiteral("--growth"));
    // The growth run takes a quarter of the size and the size, in turn.
    const QVector<int> sizes = growth ? QVector<int>{rungs / 4, rungs} : QVector<int>{rungs};
    QTemporaryDir folder;
    QMap<int, QString> paths;
    for (int size : sizes) {
        paths[size] = folder.path() + QStringLiteral("/Buyuk%1/Buyuk.zpr").arg(size);
        out << "making the project (" << size << " rungs on each of two pages)" << Qt::endl;
        if (runChild({QStringLiteral("--make"), paths[size], QStringLiteral("--rungs"), QString::number(size)},
                     out, nullptr) != 0)
            return 1;
    }
    out << runs << " runs, each a fresh program; load average " << loadAverage() << Qt::endl;
    QMap<int, QMap<QString, QVector<double>>> figures;
    for (int run = 0; run < runs; ++run) {
        for (int size : sizes) {
            out << "run " << run + 1 << " at " << size << " rungs" << Qt::endl;
            if (runChild({QStringLiteral("--open"), paths[size]}, out, &figures[size]) != 0) {
                out << "the run failed" << Qt::endl;
                return 1;
            }
        }
    }
    out << "medians of " << runs << " runs; load average now " << loadAverage() << "\n";
    const QString ms = QStringLiteral("ms");
    if (growth) {
        const int quarter = sizes.first();
        const auto row = [&](const QString &what, const QString &figure, const QString &unit) {
            const double low = median(figures[quarter].value(figure));
            const double high = median(figures[rungs].value(figure));
            out << what << ' ' << QString::number(low, 'f', 2) << ' ' << unit << " at " << quarter << ", "
                << QString::number(high, 'f', 2) << ' ' << unit << " at " << rungs;
            if (low > 0) {
                const double ratio = high / low;
                out << ", " << QString::number(ratio, 'f', 2) << "x (goal <= 4.5x: "
                    << (ratio <= 4.5 ? "met" : "MISSED") << ")";
            }
            out << "\n";
        };
        row(QStringLiteral("\"Aç\" to the first paint of the page"), QStringLiteral("open"), ms);
        row(QStringLiteral("close of the project"), QStringLiteral("close"), ms);
        row(QStringLiteral("peak resident memory"), QStringLiteral("peak"), QStringLiteral("MiB"));
        return 0;
    }
    const auto row = [&](const QString &what, const QString &figure, const QString &unit, double goal) {
        const double m = median(figures[rungs].value(figure));
        out << what << ' ' << QString::number(m, 'f', 2) << ' ' << unit;
        if (goal > 0)
            out << " (goal <= " << goal << ' ' << unit << ": " << (m <= goal ? "met" : "MISSED") << ")";
        out << "\n";
    };
    row(QStringLiteral("\"Aç\" to the first paint of the page"), QStringLiteral("open"), ms, 300);
    row(QStringLiteral("key that places a command to its repaint"), QStringLiteral("place"), ms, 16);
    row(QStringLiteral("page-down to its repaint"), QStringLiteral("scroll"), ms, 16);
    row(QStringLiteral("first switch to the second page"), QStringLiteral("firstSwitch"), ms, 50);
    row(QStringLiteral("later switches between the two pages"), QStringLiteral("switch"), ms, 50);
    row(QStringLiteral("close of the project"), QStringLiteral("close"), ms, 300);
    row(QStringLiteral("peak resident memory"), QStringLiteral("peak"), QStringLiteral("MiB"), 0);
    return 0;
}
