// The road a new user takes from an empty project to a running controller,
// through the real main window only, with the mouse and the keyboard: a new
// project from the start page, its CPU chosen in the hardware configuration,
// a contact, an on-delay timer and a coil typed on the main page with their
// operands entered in the pop-up, the build with the real cross-compiler;
// the simulated controller found by the USB scan in the project's device
// list, connected from its card, the program downloaded and run in its ARM
// emulator; link mode with the timer's coil off while the timer counts and
// coming on after its time in the page, a watch table and the controller's
// output, and going off from the page's force menu; the same program in the
// PC simulator; then saving, closing and
// reopening the project, whose next save differs from the one before only
// in its save count, save time and checksum.
#include "app/discoveryscanner.h"
#include "app/ladderprojetabitem.h"
#include "app/mainwindow.h"
#include "app/usbscanner.h"
#include "app/widgets/botonformitem.h"
#include "app/widgets/butonformitem.h"
#include "app/widgets/frmtaban.h"
#include "app/widgets/frmtoppanel.h"
#include "core/globalenv.h"
#include "core/operandmanager.h"
#include "core/shippeddata.h"
#include "hardware/cpu/cpusiniflari.h"
#include "hardware/io/iosiniflari.h"
#include "hardware/konfigform.h"
#include "hardware/otumkonfig.h"
#include "hardware/temperature/sicakliksiniflari.h"
#include "ladder/editor/adresform4.h"
#include "ladder/editor/editor.h"
#include "ladder/editor/findentry.h"
#include "ladder/editor/findlist.h"
#include "ladder/editor/lmdmodel.h"
#include "ladder/editor/plconlinebuttons.h"
#include "ladder/editor/plcrunframe.h"
#include "ladder/editor/widgetcombo.h"
#include "ladder/editor/widgetlineedit.h"
#include "ladder/scene/cursor.h"
#include "ladder/scene/forcemenu.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/object.h"
#include "ladder/scene/onlineforcemenu.h"
#include "link/deviceobject.h"
#include "link/linksettings.h"
#include "link/sericihazlistesi.h"
#include "link/views/devicelist.h"
#include "link/views/plc_item.h"
#include "link/views/plcinfo.h"
#include "link/watch/lmdmodel.h"
#include "link/watch/oprwatchtablo.h"
#include "link/watch/oprwatchtabwidget.h"
#include "tests/link/linkpeers.h"
#include "tests/e2e/windowsteps.h"
#include "tests/support/testenvironment.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QCryptographicHash>
#include <QDataStream>
#include <QDeadlineTimer>
#include <QGraphicsScene>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardItem>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeView>
#include <QtTest>

#include <functional>
#include <memory>

using namespace lumera;
using namespace lumera::test;

namespace {

// Loopback addresses of this test's own for the main window's network
// discovery (nothing answers there: the controller is on USB).
const QString kPinger = QStringLiteral("127.0.0.100");
const QString kController = QStringLiteral("127.0.0.101");

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QToolButton *buttonByText(QWidget *window, const QString &text)
{
    for (QToolButton *button : window->findChildren<QToolButton *>())
        if (button->text() == text)
            return button;
    return nullptr;
}

// The byte range a project file's header record gives its save time and save
// count: the record follows the format word; its fields up to the save time
// are written with QDataStream, as the reader reads them.
QPair<int, int> saveStampRange(const QByteArray &file)
{
    QDataStream in(file);
    in.setVersion(QDataStream::Qt_5_15);
    qint32 format = 0, recordVersion = 0;
    QString name, path, author, created, saved;
    qint32 count = 0;
    in >> format >> recordVersion >> name >> path >> author >> created;
    const int start = int(in.device()->pos());
    in >> saved >> count;
    if (in.status() != QDataStream::Ok)
        return {-1, -1};
    return {start, int(in.device()->pos())};
}

qint32 saveCountOf(const QByteArray &file)
{
    QDataStream in(file);
    in.setVersion(QDataStream::Qt_5_15);
    qint32 format = 0, recordVersion = 0, count = -1;
    QString skipped;
    in >> format >> recordVersion;
    for (int i = 0; i < 5; ++i)
        in >> skipped;
    in >> count;
    return count;
}

// What the user saw while a timer counted towards its 20 steps: whether the
// elapsed time showed a step well before the end (1 to 10, a second or more
// before the preset, so that a value of another read a little later still
// belongs to the counting), and every view of the coil that was on then.
struct TimerWatch
{
    bool sawItCount = false;
    QStringList onTooEarly;
};

// Looks until the elapsed time shows 20 steps or the bound passes; at every
// look that finds 1 to 10 steps, the coil's views must be off, and the
// controller must not have switched its output on yet.
TimerWatch watchTheTimerCount(const std::function<QString()> &elapsed,
                              const std::function<QStringList()> &coilViews,
                              const std::function<int()> &outputsOn = {})
{
    TimerWatch seen;
    QDeadlineTimer bound(30000);
    while (!bound.hasExpired()) {
        const QString shown = elapsed();
        bool number = false;
        const int steps = shown.toInt(&number);
        if (number && steps >= 20)
            break;
        if (number && steps >= 1 && steps <= 10) {
            seen.sawItCount = true;
            for (const QString &view : coilViews())
                if (view != QLatin1String("0"))
                    seen.onTooEarly << QStringLiteral("elapsed %1: the coil shows %2").arg(shown, view);
            if (outputsOn && outputsOn() > 0)
                seen.onTooEarly << QStringLiteral("elapsed %1: the controller's output is on").arg(shown);
        }
        QTest::qWait(10);
    }
    seen.onTooEarly.removeDuplicates();
    return seen;
}

} // namespace

class TestRoad : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // What the program's start does before it shows its window.
        QVERIFY(ShippedData::cl_fInstallMissing(ShippedData::cl_fShippedFolder(),
                                                cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("PLCData")) >
                0);
        cpusiniflari::kaydet();
        iosiniflari::kaydet();
        sicakliksiniflari::kaydet();
        cl_oGlobalEnv->cl_vIdCounter = 100;
        // The main window's discovery looks for controllers on this test's
        // own loopback addresses. The link keeps its real time-outs: the USB
        // console ends a reply by a gap in its lines and gives each command
        // a time to answer, which a busy machine must not cut short.
        QSettings settings(QStringLiteral("KYB"), QStringLiteral("Suite"));
        settings.setValue(QStringLiteral("link/discoveryTarget"), kController);
        settings.setValue(QStringLiteral("link/discoveryAddresses"), QStringList{kPinger});
        LinkSettings::cl_fSetTimeScale(1.0);
    }

    void fromAnEmptyProjectToARunningController();

    // The window goes before the application does.
    void cleanupTestCase() { cl_oWindow.reset(); }

private:
    void newProjectWithItsCpu();
    void typeTheProgram();
    void build();
    void connectAndDownload();
    void linkMode();
    void pcSimulator();
    void saveCloseAndReopen();
    void openPlcWindowAndClick(QAbstractButton *button);
    void pointAtValueBox(_cl_object *object);
    _cl_onlineForceMenu *forceMenu() const;
    void shot(const QString &name);
    // From now on, a fault the program reports (a warning of level 1) ends
    // the waits of cl_fAwait at once.
    void cl_fWatchFaults();
    // Waits until the condition holds or the bound passes; false at once
    // when the program reported a fault since cl_fWatchFaults, whose text
    // cl_fFault() then gives. A step whose program failed fails with the
    // cause instead of waiting out every bound after it.
    bool cl_fAwait(const std::function<bool()> &condition, int ms);
    QString cl_fFault() const;
    void mouse(QEvent::Type type, const QPointF &scenePoint, Qt::MouseButton button,
               Qt::MouseButtons buttons);
    void dragWire(const QPointF &from, const QPointF &to);

    QTemporaryDir cl_vProjects;
    std::unique_ptr<MainWindow> cl_oWindow;
    QString cl_vProjectPath;
    _cl_LadderProjeTabItem *cl_oTab = nullptr;
    _cl_editor *cl_oEditor = nullptr;
    _cl_object *cl_oContact = nullptr;
    _cl_object *cl_oTimer = nullptr;
    _cl_object *cl_oCoil = nullptr;
    std::unique_ptr<SimctlPeer> cl_oController;
    _cl_oprwatch_tabWidget *cl_oWatch = nullptr;
    std::unique_ptr<QSignalSpy> cl_oWarnings;
    int cl_vWarningsBefore = 0;
};

void TestRoad::cl_fWatchFaults()
{
    if (!cl_oWarnings)
        cl_oWarnings = std::make_unique<QSignalSpy>(cl_oEditor, &_cl_editor::cl_fUyar);
    cl_vWarningsBefore = cl_oWarnings->count();
}

QString TestRoad::cl_fFault() const
{
    QStringList faults;
    for (int i = cl_oWarnings ? cl_vWarningsBefore : 0; cl_oWarnings && i < cl_oWarnings->count(); ++i)
        if (cl_oWarnings->at(i).at(1).toInt() == 1)
            faults << cl_oWarnings->at(i).at(0).toString();
    for (const _cl_findEntry *entry : cl_oEditor->cl_oFindList->cl_fEntries())
        faults << entry->cl_vText;
    return faults.isEmpty() ? QStringLiteral("(no fault reported: the bound passed)")
                            : faults.join(QStringLiteral(" | "));
}

bool TestRoad::cl_fAwait(const std::function<bool()> &condition, int ms)
{
    const auto faulted = [this] {
        for (int i = cl_oWarnings ? cl_vWarningsBefore : 0; cl_oWarnings && i < cl_oWarnings->count(); ++i)
            if (cl_oWarnings->at(i).at(1).toInt() == 1)
                return true;
        return false;
    };
    QDeadlineTimer bound(ms);
    while (!condition()) {
        if (faulted() || bound.hasExpired())
            return false;
        QTest::qWait(20);
    }
    return true;
}

// With LUMERA_ROAD_SHOTS naming a folder (the screenshot script runs this
// road on a virtual screen), the main window as it stands is saved there.
void TestRoad::shot(const QString &name)
{
    const QString folder = qEnvironmentVariable("LUMERA_ROAD_SHOTS");
    if (folder.isEmpty())
        return;
    // grab() paints the window as it stands: once no slide moves anything.
    QTRY_VERIFY(slidesEnded());
    QVERIFY2(cl_oWindow->grab().save(folder + QLatin1Char('/') + name),
             qPrintable(folder + QLatin1Char('/') + name));
}

// A mouse event on the page view at a point of the page.
void TestRoad::mouse(QEvent::Type type, const QPointF &scenePoint, Qt::MouseButton button,
                     Qt::MouseButtons buttons)
{
    QWidget *viewport = cl_oEditor->viewport();
    const QPointF local = cl_oEditor->mapFromScene(scenePoint);
    QMouseEvent event(type, local, local, viewport->mapToGlobal(local.toPoint()), button, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
}

// The mouse over a port, pressed, moved in steps to the other port, released.
void TestRoad::dragWire(const QPointF &from, const QPointF &to)
{
    // The mouse comes from the free space below the rung onto the port.
    for (int i = 0; i <= 4; ++i)
        mouse(QEvent::MouseMove, from + QPointF(0, 200) * (4 - i) / 4, Qt::NoButton, Qt::NoButton);
    mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    for (int i = 1; i <= 4; ++i)
        mouse(QEvent::MouseMove, from + (to - from) * i / 4, Qt::NoButton, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    finishSlides();
}

void TestRoad::fromAnEmptyProjectToARunningController()
{
    cl_oWindow = std::make_unique<MainWindow>(QString());
    cl_oWindow->cl_vQuit = [] {};
    cl_oWindow->resize(1280, 800);
    cl_oWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(cl_oWindow.get()));
    // On a screen without a window manager nothing activates a window: it is
    // asked for, as a desktop gives it to a new main window.
    cl_oWindow->activateWindow();
    QApplication::setActiveWindow(cl_oWindow.get());
    QTRY_VERIFY(cl_oWindow->isActiveWindow());

    newProjectWithItsCpu();
    if (QTest::currentTestFailed())
        return;
    typeTheProgram();
    if (QTest::currentTestFailed())
        return;
    build();
    if (QTest::currentTestFailed())
        return;
    connectAndDownload();
    if (QTest::currentTestFailed())
        return;
    linkMode();
    if (QTest::currentTestFailed())
        return;
    pcSimulator();
    if (QTest::currentTestFailed())
        return;
    saveCloseAndReopen();
}

// Step 1: "Yeni" on the start page, the file dialog answered with a name; the
// configuration window opens by itself for a project without a CPU; the
// RLQ-164R is chosen in its list and added, and the window closed again.
void TestRoad::newProjectWithItsCpu()
{
    _cl_frmTaban *start = cl_oWindow->findChild<_cl_frmTaban *>();
    QVERIFY(start);
    cl_vProjectPath = cl_vProjects.path() + QStringLiteral("/Yol/Yol.zpr");
    cl_oWindow->cl_vNewDialog = [this](const QString &, const QString &) {
        return cl_vProjects.path() + QStringLiteral("/Yol.zpr");
    };
    clickButton(sideButton(start, QStringLiteral("Yeni")));
    QCOMPARE(cl_oWindow->cl_fTabItems().size(), 1);
    cl_oTab = cl_oWindow->cl_fTabItems().first();
    cl_oEditor = cl_oTab->cl_fEditor();
    QVERIFY(cl_oEditor);
    QVERIFY(QFileInfo::exists(cl_vProjectPath));

    QTRY_VERIFY(cl_oTab->cl_fKonfigForm() && cl_oTab->cl_fKonfigForm()->isVisible());
    finishSlides();
    _cl_konfigform *form = cl_oTab->cl_fKonfigForm();
    auto *chooser = form->findChild<QComboBox *>();
    QVERIFY(chooser);
    const int at = chooser->findText(QStringLiteral("RLQ-164R"));
    QVERIFY(at >= 0);
    // The list opened from the keyboard, the model clicked in it.
    chooser->setFocus();
    QTest::keyClick(chooser, Qt::Key_F4);
    QAbstractItemView *list = chooser->view();
    QTRY_VERIFY(list->isVisible());
    const QModelIndex index = list->model()->index(at, 0);
    list->scrollTo(index);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualRect(index).center());
    QTRY_VERIFY(!list->isVisible());
    QCOMPARE(chooser->currentText(), QStringLiteral("RLQ-164R"));
    QPushButton *add = nullptr;
    for (QPushButton *button : form->findChildren<QPushButton *>())
        if (button->toolTip() == QStringLiteral("Seçili modülü konfigürasyona ekle"))
            add = button;
    clickButton(add);
    QCOMPARE(cl_oEditor->cl_oKonfig->cl_fCPUTipKodu(), 1);
    shot(QStringLiteral("hardware-configuration.png"));

    // The side menu's button closes the window again.
    clickButton(sideButton(cl_oTab->cl_fSideMenu(), QStringLiteral("Konfigürasyon")));
    QTRY_VERIFY(!form->isVisible());
}

// Step 2: on the main page the user types the short names of the commands
// (a normally open contact, an on-delay timer, a coil), and enters each
// operand in the pop-up: the input and the output of the CPU with the help of
// the completion, the timer's preset as a constant and its time base from
// the choice list.
void TestRoad::typeTheProgram()
{
    _cl_layer *page = cl_oEditor->cl_oLayerList.value(0);
    QVERIFY(page);
    // The page button of the toolbar slides the project tree out; the main
    // page is clicked in it.
    clickButton(cl_oEditor->cl_oSayfaButonu->cl_oButon);
    QTreeView *tree = cl_oEditor->cl_oProjeAgaci;
    QVERIFY(tree && tree->isVisible());
    // One main program, and the CPU's main screen.
    int mainPrograms = 0;
    for (const _cl_layer *each : qAsConst(cl_oEditor->cl_oLayerList))
        mainPrograms += each->cl_vPageType == _cl_layer::PageMain;
    QCOMPARE(mainPrograms, 1);
    QCOMPARE(page->cl_vPageType, int(_cl_layer::PageMain));
    const QList<QStandardItem *> rows = cl_oEditor->cl_oAgacModeli->findItems(page->cl_vName);
    QVERIFY2(!rows.isEmpty(), qPrintable(page->cl_vName));
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier,
                      tree->visualRect(rows.first()->index()).center());
    finishSlides();
    QCOMPARE(cl_oEditor->scene(), static_cast<QGraphicsScene *>(page));
    QApplication::setActiveWindow(cl_oWindow.get());
    cl_oEditor->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(cl_oEditor));

    const auto form = [page] { return qobject_cast<_cl_adresform4 *>(page->cl_vAdresForm.data()); };
    // Types into the pop-up's first field; Return accepts. When a completion
    // is named, it is chosen in the list that opens, where Return takes it and
    // accepts at once.
    const auto enter = [&](const QString &typed, const QString &completion) {
        QVERIFY(form());
        QCOMPARE(QApplication::focusWidget(), form()->cl_fFirstFocus());
        typeKeys(typed);
        QVERIFY(form());
        if (!completion.isEmpty()) {
            QCompleter *completer = form()->cl_oCompleter;
            QVERIFY(completer->popup()->isVisible());
            QCoreApplication::processEvents();
            QAbstractItemView *list = completer->popup();
            QModelIndex row;
            for (int i = 0; i < list->model()->rowCount(); ++i)
                if (list->model()->index(i, 0).data().toString() == completion)
                    row = list->model()->index(i, 0);
            QVERIFY2(row.isValid(), qPrintable(completion));
            for (int i = 0; i <= row.row(); ++i)
                QTest::keyClick(list, Qt::Key_Down);
            QCOMPARE(form()->cl_oNameField->text(), completion);
            QTest::keyClick(list, Qt::Key_Return);
            QVERIFY(!list->isVisible());
            finishSlides();
            QVERIFY(!form());
            // The offscreen platform leaves the activation with the closed
            // list; the window takes it back as a desktop gives it back.
            QApplication::setActiveWindow(cl_oWindow.get());
            return;
        }
        QApplication::setActiveWindow(cl_oWindow.get());
        QVERIFY(form());
        pressKey(Qt::Key_Return);
        finishSlides();
    };

    // The contact, on the CPU's first input.
    typeKeys(QStringLiteral("na"));
    _cl_object *contact = page->cl_vCursor->cl_vCurrentObject;
    QVERIFY(contact);
    QCOMPARE(contact->cl_vCommandIndex, 0);
    QTest::keyClick(cl_oEditor, Qt::Key_Return);
    enter(QStringLiteral("CPU_IP"), QStringLiteral("CPU_IP0"));
    if (QTest::currentTestFailed())
        return;
    QVERIFY(!form());
    _cl_operandManager *operands = cl_oEditor->cl_vOperandManager;
    QCOMPARE(contact->cl_fOperand(0), operands->cl_fFindOperand(QStringLiteral("CPU_IP0")));

    // The on-delay timer in the next cell; Return walks through its slots.
    QTest::keyClick(cl_oEditor, Qt::Key_Right);
    typeKeys(QStringLiteral("zr"));
    _cl_object *timer = page->cl_vCursor->cl_vCurrentObject;
    QVERIFY(timer && timer != contact);
    QCOMPARE(timer->cl_vCommandIndex, 22);
    QTest::keyClick(cl_oEditor, Qt::Key_Return);
    for (int step = 0; form() && step < 8; ++step) {
        if (page->cl_vEditSlot == 0)
            enter(QStringLiteral("Sure_doldu"), QString());
        else if (page->cl_vEditSlot == 1)
            enter(QStringLiteral("20"), QString());
        else if (page->cl_vEditSlot == 3)
            enter(QStringLiteral("Gecen"), QString());
        else if (page->cl_vEditSlot == 5)
            enter(QStringLiteral("Sayac"), QString());
        else {
            pressKey(Qt::Key_Escape); // the time base is chosen below, with the mouse
            finishSlides();
        }
        if (QTest::currentTestFailed())
            return;
    }
    QVERIFY(!form());
    // The time base: a double click on its slot opens the combo form; Return
    // opens its list, the arrow keys walk to the choice, Return takes it.
    {
        const QPoint at = cl_oEditor->mapFromScene(timer->mapToScene(timer->cl_fLabelBox(2).center()));
        // A double click: press and release, then the second press.
        QTest::mouseClick(cl_oEditor->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(cl_oEditor->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTRY_VERIFY(form());
        QCOMPARE(page->cl_vEditSlot, 2);
        QComboBox *choices = form()->cl_oChoiceCombo;
        QVERIFY(choices);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(choices));
        pressKey(Qt::Key_Return);
        QAbstractItemView *list = choices->view();
        QVERIFY(list->isVisible());
        const int wanted = choices->findText(QStringLiteral("100 ms"));
        QVERIFY(wanted >= 0);
        while (list->currentIndex().row() < wanted)
            pressKey(Qt::Key_Down);
        pressKey(Qt::Key_Return);
        QVERIFY(!list->isVisible());
        QCoreApplication::processEvents();
        QApplication::setActiveWindow(cl_oWindow.get());
        finishSlides();
        QVERIFY(!form());
    }
    // What the slots hold: a new Bit, the constant, the third choice of
    // the time base, two new Integers.
    QCOMPARE(timer->cl_fOperand(0), operands->cl_fFindOperand(QStringLiteral("Sure_doldu")));
    QCOMPARE(timer->cl_fOperand(0)->cl_vDataType, QStringLiteral("Bit"));
    QVERIFY(timer->cl_fOperand(1));
    QCOMPARE(timer->cl_fOperand(1)->cl_vName, QStringLiteral("20"));
    QVERIFY(timer->cl_fOperand(2));
    QCOMPARE(timer->cl_fOperand(2)->cl_vText, QStringLiteral("2"));
    QCOMPARE(timer->cl_fOperand(3), operands->cl_fFindOperand(QStringLiteral("Gecen")));
    QCOMPARE(timer->cl_fOperand(3)->cl_vDataType, QStringLiteral("Integer"));
    QCOMPARE(timer->cl_fOperand(5), operands->cl_fFindOperand(QStringLiteral("Sayac")));

    // The coil after the timer, on the CPU's first output.
    QTest::keyClick(cl_oEditor, Qt::Key_Right);
    typeKeys(QStringLiteral("bo"));
    _cl_object *coil = page->cl_vCursor->cl_vCurrentObject;
    QVERIFY(coil && coil != timer);
    QCOMPARE(coil->cl_vCommandIndex, 6);
    QTest::keyClick(cl_oEditor, Qt::Key_Return);
    enter(QStringLiteral("CPU_QP"), QStringLiteral("CPU_QP0"));
    QVERIFY(!form());
    QCOMPARE(coil->cl_fOperand(0), operands->cl_fFindOperand(QStringLiteral("CPU_QP0")));
    // The coil joined the timer by itself; the timer is joined to the
    // contact with a wire drawn with the mouse from port to port.
    QVERIFY(coil->cl_vInputConnector != -1);
    QCOMPARE(coil->cl_vInputConnector, timer->cl_vOutputConnector);
    dragWire(contact->cl_fOutputPoint(), timer->cl_fInputPoint());
    QVERIFY(contact->cl_vOutputConnector != -1);
    QCOMPARE(timer->cl_vInputConnector, contact->cl_vOutputConnector);
    QCOMPARE(objectsOf(page).size(), 3);
    shot(QStringLiteral("editor-program.png"));
    cl_oContact = contact;
    cl_oTimer = timer;
    cl_oCoil = coil;
}

// Step 3: the package button of the toolbar runs the whole build (the
// generated C through the ARM cross-compiler into ladder.bin) and writes the
// package where the file dialog answers; the find list stays empty.
// (Whether the image is a module the controller runs, the controller shows.)
void TestRoad::build()
{
    const QString package = cl_vProjects.path() + QStringLiteral("/Yol/Yol.lin");
    cl_oEditor->cl_vPackageFileQuestion = [package](const QString &) { return package; };
    QToolButton *button = toolButton(cl_oEditor, QStringLiteral("Derlenmiş dosya üret"));
    cl_fWatchFaults();
    clickButton(button);
    QVERIFY2(cl_fAwait([&] { return QFileInfo::exists(package); }, 120000), qPrintable(cl_fFault()));
    QStringList found;
    for (const _cl_findEntry *entry : cl_oEditor->cl_oFindList->cl_fEntries())
        found.append(entry->cl_vText);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));

    // The package as a reader of its own reads it: this project, the CPU's
    // type, and an image padded to whole blocks as the controller takes it.
    QProcess reader;
    reader.start(QStringLiteral("python3"), {fixturePath(QStringLiteral("build/linreader.py")), package});
    QVERIFY(reader.waitForFinished(30000));
    QCOMPARE(reader.exitCode(), 0);
    const QJsonObject read = QJsonDocument::fromJson(reader.readAllStandardOutput()).object();
    QCOMPARE(read.value(QStringLiteral("cpu")).toInt(), 1);
    QCOMPARE(read.value(QStringLiteral("left_over")).toInt(), 0);
    const int imageLength = read.value(QStringLiteral("image_length")).toInt();
    QVERIFY(imageLength > 0);
    QCOMPARE(imageLength % 128, 0);
    QCOMPARE(read.value(QStringLiteral("project")).toObject().value(QStringLiteral("sha256")).toString(),
             QString::fromLatin1(
                 QCryptographicHash::hash(fileBytes(cl_vProjectPath), QCryptographicHash::Sha256).toHex()));
}

// The PLC window slides out under the toolbar's "Cihaz" button; a button of
// it is clicked.
void TestRoad::openPlcWindowAndClick(QAbstractButton *button)
{
    QVERIFY(button);
    if (!button->isVisible()) {
        clickButton(toolButton(cl_oEditor, QStringLiteral("Cihaz")));
        finishSlides();
    }
    QTRY_VERIFY(button->isEnabled());
    clickButton(button);
}

// The mouse comes onto an object's value box, as link mode and the
// simulation show it: pointing at it opens the page's force menu there. The
// box of a contact lies just below the contact's frame, and only the part of
// it within the frame's margin answers the mouse: the mouse goes there.
void TestRoad::pointAtValueBox(_cl_object *object)
{
    const QRectF box = object->cl_fValueBox(0);
    const QPointF at = object->mapToScene(QPointF(box.center().x(), box.top() + 2));
    for (int i = 0; i <= 4; ++i)
        mouse(QEvent::MouseMove, at + QPointF(0, 150) * (4 - i) / 4, Qt::NoButton, Qt::NoButton);
    finishSlides();
}

_cl_onlineForceMenu *TestRoad::forceMenu() const
{
    auto *page = qobject_cast<_cl_layer *>(cl_oEditor->scene());
    return page && page->cl_vForceMenuProxy && page->cl_vForceMenuProxy->isVisible() ? page->cl_vForceMenu
                                                                                     : nullptr;
}

// Step 4: the RLQ-164R (model 36) is a USB controller: the simulated one serves its
// console on a pseudo-terminal, which the main window's USB scan finds as the
// system would list the controller's port (with its USB identifiers and
// serial number); its card shows in the project's device list ("Cihazlar"),
// where the user connects. The PLC window's download builds the program,
// sends it and offers to run it; "Devam" runs it in the controller's ARM
// emulator.
void TestRoad::connectAndDownload()
{
    cl_oController = std::make_unique<SimctlPeer>(
        QStringList{QStringLiteral("--no-tcp"), QStringLiteral("--pty"), QStringLiteral("--plc-model"),
                    QStringLiteral("36"), QStringLiteral("--name"), QStringLiteral("Yol"),
                    QStringLiteral("--cycle-ms"), QStringLiteral("1")});
    QVERIFY(cl_oController->cl_fStart());
    const QString port = cl_oController->cl_fPtyPath();
    QVERIFY(!port.isEmpty());
    auto usb = std::make_unique<_cl_usbScanner>();
    usb->cl_fScan()->cl_fSetPortLister([port] {
        _cl_serialPortListing listing;
        listing.cl_vPortName = port;
        listing.cl_vHasIdentifiers = true;
        listing.cl_vVendorId = _cl_sericihazlistesi::cl_cVendorId;
        listing.cl_vProductId = _cl_sericihazlistesi::cl_cProductId;
        listing.cl_vSerialNumber = QStringLiteral("DEADBEEFCAFE");
        return QList<_cl_serialPortListing>{listing};
    });
    // The scanners taking over start their first pass here; every pass that
    // ends starts the next, as the window's own do.
    auto discovery = std::make_unique<_cl_discoveryScanner>();
    _cl_deviceScanner *first = discovery.get();
    _cl_deviceScanner *serial = usb.get();
    cl_oWindow->cl_fSetScanners(std::move(discovery), std::move(usb));
    first->cl_fStart();
    serial->cl_fStart();

    clickButton(sideButton(cl_oTab->cl_fSideMenu(), QStringLiteral("Cihazlar")));
    _cl_devicelist *list = cl_oTab->cl_fDeviceList();
    QVERIFY(list);
    _plc_item *card = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            for (_plc_item *each : list->cl_fCards())
                if (each->cl_fDevice() && each->cl_fDevice()->cl_vMac == port && each->isVisible())
                    card = each;
            return card != nullptr;
        }(),
        30000);
    finishSlides();
    clickButton(card->findChild<QAbstractButton *>(QStringLiteral("push_baglan")));
    QTRY_COMPARE_WITH_TIMEOUT(cl_oEditor->cl_fDeviceObject(true), card->cl_fDevice(), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(cl_oEditor->cl_fStatusPanel()->cl_fState() >= 0, 20000);
    // The status panel shows the controller before the console's login is
    // through; the download needs the login, as a user waits for it.
    QTRY_COMPARE_WITH_TIMEOUT(int(card->cl_fDevice()->cl_vCommStatus), 7, 60000);
    shot(QStringLiteral("device-card.png"));
    // The side window closes again.
    clickButton(sideButton(cl_oTab->cl_fSideMenu(), QStringLiteral("Cihazlar")));

    // A download the device gives up ends the wait at once.
    cl_fWatchFaults();
    QSignalSpy deviceEvents(card->cl_fDevice(), &_cl_DeviceObject::cl_fDeviceStatus);
    const auto notLoaded = [&] { return cl_fStatusCodes(deviceEvents).contains(int(cl_eProgramNotLoaded)); };
    openPlcWindowAndClick(cl_oEditor->cl_oPLCYukleButonu);
    QVERIFY2(cl_fAwait([&] { return cl_oController->cl_fCount(QStringLiteral("program ")) > 0 || notLoaded(); },
                       120000) &&
                 !notLoaded(),
             qPrintable(notLoaded() ? QStringLiteral("the device reports the program not loaded") : cl_fFault()));
    QVERIFY(cl_oController->cl_fLinesStartingWith(QStringLiteral("program "))
                .last()
                .endsWith(QLatin1String(" ok")));
    QVERIFY(!cl_oController->cl_fWaitFor(QStringLiteral("module loaded"), 30000).isEmpty());
    // The image the controller took is the build's, in the data folder; the
    // shipped compiler folder beside the program stays as it was shipped.
    QVERIFY(QFileInfo::exists(cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("compiler/ladder.bin")));
    QVERIFY(
        !QFileInfo::exists(QCoreApplication::applicationDirPath() + QStringLiteral("/compiler/ladder.bin")));
    // The run question slides into the PLC window; where the window closed
    // meanwhile (it closes when the focus leaves it), the user opens it again.
    _cl_plcrunframe *question = cl_oEditor->cl_fRunFrame();
    QVERIFY2(cl_fAwait([&] { return question->isVisibleTo(question->parentWidget()); }, 60000),
             qPrintable(cl_fFault()));
    finishSlides();
    openPlcWindowAndClick(question->findChild<QPushButton *>(QStringLiteral("pushButton_2")));
    QVERIFY(!cl_oController->cl_fWaitFor(QStringLiteral("rx serial run"), 10000).isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(cl_oEditor->cl_fStatusPanel()->cl_fState(), 1, 20000);
}

// Step 5: a watch table gets the coil's output; link mode; the input set in
// the controller shows on the contact at once, the coil comes on after the
// timer's 2 s, on the page and in the watch table, and the controller's
// output with it. The page's force menu forces the coil's input off: the
// coil and the controller's output go off.
void TestRoad::linkMode()
{
    // "İzleme" on the right: a table with two rows, the coil's output and the
    // timer's elapsed time typed into them.
    QTabWidget *right = cl_oTab->cl_fRightTabs();
    _cl_oprwatch_tablo *watch = cl_oEditor->cl_fWatchPanel();
    const int watchTab = right->indexOf(watch);
    QVERIFY(watchTab >= 0);
    QTest::mouseClick(right->tabBar(), Qt::LeftButton, Qt::NoModifier,
                      right->tabBar()->tabRect(watchTab).center());
    QTRY_VERIFY(watch->isVisible());
    clickButton(buttonByText(watch, QStringLiteral("Tablo ekle")));
    QTRY_COMPARE(watch->cl_fTableCount(), 1);
    cl_oWatch = watch->cl_fTable(0);
    LMdModel *model = cl_oWatch->cl_oModel;
    QTableView *view = cl_oWatch->cl_oView;
    const QStringList watched{QStringLiteral("CPU_QP0"), QStringLiteral("Gecen")};
    for (int row = 0; row < watched.size(); ++row) {
        clickButton(cl_oWatch->cl_oAddButton);
        QCOMPARE(model->rowCount(), row + 1);
        const QRect cell = view->visualRect(model->index(row, LMdModel::ColOperand));
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        QComboBox *name = nullptr;
        QTRY_VERIFY((name = view->viewport()->findChild<QComboBox *>()));
        name->lineEdit()->selectAll();
        QTest::keyClicks(name->lineEdit(), watched.at(row));
        QTest::keyClick(name->lineEdit(), Qt::Key_Return);
        QTRY_COMPARE(model->index(row, LMdModel::ColOperand).data().toString(), watched.at(row));
    }
    const auto watchValue = [model](int row) {
        return model->index(row, LMdModel::ColValue).data().toString();
    };

    // Link mode, from the PLC window.
    openPlcWindowAndClick(cl_oEditor->cl_oPLCLinkButonu);
    QTRY_COMPARE_WITH_TIMEOUT(cl_oEditor->cl_vLinkModu, quint8(2), 60000);
    _cl_operandManager *operands = cl_oEditor->cl_vOperandManager;
    _cl_operandDataDeger *input = operands->cl_fFindOperand(QStringLiteral("CPU_IP0"));
    _cl_operandDataDeger *output = operands->cl_fFindOperand(QStringLiteral("CPU_QP0"));
    QTRY_COMPARE_WITH_TIMEOUT(input->cl_vLiveValue, QStringLiteral("0"), 20000);
    QTRY_COMPARE_WITH_TIMEOUT(watchValue(0), QStringLiteral("0"), 20000);
    QTRY_COMPARE_WITH_TIMEOUT(watchValue(1), QStringLiteral("0"), 20000);

    // The input in the controller: the contact shows it; the timer counts
    // its 2 s (20 steps of 100 ms, where it stops) while the coil stays off,
    // in the page, in the watch table and at the controller's output; then
    // the coil comes on.
    cl_oController->cl_fControl(QStringLiteral("input 01"));
    QTRY_COMPARE_WITH_TIMEOUT(input->cl_vLiveValue, QStringLiteral("1"), 20000);
    const TimerWatch counting =
        watchTheTimerCount([&] { return watchValue(1); },
                           [&] {
                               return QStringList{output->cl_vLiveValue, watchValue(0)};
                           },
                           [this] { return cl_oController->cl_fCount(QStringLiteral("outputs 01")); });
    QVERIFY2(counting.sawItCount, "the elapsed time never showed between 1 and 10");
    QVERIFY2(counting.onTooEarly.isEmpty(), qPrintable(counting.onTooEarly.join(QLatin1Char('\n'))));
    QTRY_COMPARE_WITH_TIMEOUT(watchValue(1), QStringLiteral("20"), 30000);
    QTRY_COMPARE_WITH_TIMEOUT(output->cl_vLiveValue, QStringLiteral("1"), 20000);
    QTRY_COMPARE_WITH_TIMEOUT(watchValue(0), QStringLiteral("1"), 20000);
    QVERIFY(!cl_oController->cl_fWaitFor(QStringLiteral("outputs 01"), 10000).isEmpty());
    shot(QStringLiteral("link-mode.png"));

    // The force menu of the contact: forced off, the coil and the output go off.
    pointAtValueBox(cl_oContact);
    _cl_onlineForceMenu *menu = nullptr;
    QTRY_VERIFY((menu = forceMenu()));
    QVERIFY(menu->cl_oForce0Button->isVisible());
    clickButton(menu->cl_oForce0Button);
    QVERIFY(!cl_oController->cl_fWaitFor(QStringLiteral("outputs 00"), 30000).isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(output->cl_vLiveValue, QStringLiteral("0"), 20000);
    QTRY_COMPARE_WITH_TIMEOUT(model->index(0, LMdModel::ColValue).data().toString(), QStringLiteral("0"),
                              20000);

    // Back to editing.
    openPlcWindowAndClick(cl_oEditor->cl_oPLCLinkButonu);
    QTRY_COMPARE_WITH_TIMEOUT(cl_oEditor->cl_vLinkModu, quint8(0), 20000);
}

// Step 6: the toolbar's offline simulation builds the program for the PC and
// runs it; the contact's input forced on from the page's force menu turns
// the coil on after the timer's time, forced off turns it off; the same
// button stops the simulator.
void TestRoad::pcSimulator()
{
    QToolButton *simulation = toolButton(cl_oEditor, QStringLiteral("Çevrimdışı simülasyon"));
    // A simulator that cannot be built, cannot start or ends by itself is
    // reported as a fault and leaves the simulation: the step fails with it.
    cl_fWatchFaults();
    clickButton(simulation);
    const auto running = [this] { return cl_oEditor->cl_vLinkModu == 1; };
    QVERIFY2(cl_fAwait(running, 120000), qPrintable(cl_fFault()));
    _cl_operandManager *operands = cl_oEditor->cl_vOperandManager;
    _cl_operandDataDeger *output = operands->cl_fFindOperand(QStringLiteral("CPU_QP0"));
    const auto shows = [&](const QString &value) {
        return cl_fAwait([&] { return !running() || output->cl_vLiveValue == value; }, 30000) && running() &&
               output->cl_vLiveValue == value;
    };
    QVERIFY2(shows(QStringLiteral("0")), qPrintable(cl_fFault()));

    // Forced on, the timer counts its 2 s in the page while the coil stays
    // off; then the coil comes on.
    _cl_operandDataDeger *elapsed = operands->cl_fFindOperand(QStringLiteral("Gecen"));
    pointAtValueBox(cl_oContact);
    _cl_onlineForceMenu *menu = nullptr;
    QTRY_VERIFY((menu = forceMenu()));
    clickButton(menu->cl_oForce1Button);
    const TimerWatch counting = watchTheTimerCount([&] { return elapsed->cl_vLiveValue; },
                                                   [&] { return QStringList{output->cl_vLiveValue}; });
    QVERIFY2(running(), qPrintable(cl_fFault()));
    QVERIFY2(counting.sawItCount, "the elapsed time never showed between 1 and 10");
    QVERIFY2(counting.onTooEarly.isEmpty(), qPrintable(counting.onTooEarly.join(QLatin1Char('\n'))));
    QCOMPARE(elapsed->cl_vLiveValue, QStringLiteral("20"));
    QVERIFY2(shows(QStringLiteral("1")), qPrintable(cl_fFault()));
    pointAtValueBox(cl_oContact);
    QTRY_VERIFY((menu = forceMenu()));
    clickButton(menu->cl_oForce0Button);
    QVERIFY2(shows(QStringLiteral("0")), qPrintable(cl_fFault()));

    clickButton(simulation);
    QTRY_COMPARE_WITH_TIMEOUT(cl_oEditor->cl_vLinkModu, quint8(0), 20000);
}

// Step 7: Ctrl+S, the tab closed with its cross, the project opened again
// from the start page; its next save differs from the last one only in the
// save time, the save count and the checksum at the end.
void TestRoad::saveCloseAndReopen()
{
    cl_oEditor->setFocus();
    QTest::keyClick(cl_oEditor, Qt::Key_S, Qt::ControlModifier);
    finishSlides();
    const QByteArray saved = fileBytes(cl_vProjectPath);
    QVERIFY(!saved.isEmpty());
    QVERIFY(!cl_oEditor->cl_vDegisiklikVar);

    QTabWidget *tabs = cl_oWindow->cl_fTabs();
    QWidget *close = tabs->tabBar()->tabButton(1, QTabBar::RightSide);
    QVERIFY(close);
    QTest::mouseClick(close, Qt::LeftButton, Qt::NoModifier, close->rect().center());
    finishSlides();
    QTRY_VERIFY(cl_oWindow->cl_fTabItems().isEmpty());
    cl_oEditor = nullptr;
    cl_oTab = nullptr;
    QCOMPARE(fileBytes(cl_vProjectPath), saved);

    _cl_frmTaban *start = cl_oWindow->findChild<_cl_frmTaban *>();
    cl_oWindow->cl_vOpenDialog = [this](const QString &, const QStringList &) {
        return QStringList{cl_vProjectPath};
    };
    clickButton(sideButton(start, QStringLiteral("Aç")));
    QTRY_COMPARE(cl_oWindow->cl_fTabItems().size(), 1);
    cl_oTab = cl_oWindow->cl_fTabItems().first();
    cl_oEditor = cl_oTab->cl_fEditor();
    QVERIFY(cl_oEditor);
    finishSlides();
    _cl_layer *page = cl_oEditor->cl_oLayerList.value(0);
    QVERIFY(page);
    const QList<_cl_object *> objects = objectsOf(page);
    QCOMPARE(objects.size(), 3);

    clickButton(toolButton(cl_oEditor, QStringLiteral("Kaydet")));
    const QByteArray again = fileBytes(cl_vProjectPath);
    QCOMPARE(again.size(), saved.size());
    QCOMPARE(saveCountOf(again), saveCountOf(saved) + 1);
    const QPair<int, int> stamp = saveStampRange(saved);
    QVERIFY(stamp.first > 0);
    QCOMPARE(saveStampRange(again), stamp);
    const int trailer = saved.size() - 16; // the MD5 of everything before it
    for (int i = 0; i < saved.size(); ++i) {
        if (saved.at(i) == again.at(i) || i >= trailer || (i >= stamp.first && i < stamp.second))
            continue;
        QFAIL(qPrintable(QStringLiteral("the saves differ at byte %1 of %2").arg(i).arg(saved.size())));
    }
}

LUMERA_TEST_MAIN(TestRoad)
#include "tst_road.moc"
