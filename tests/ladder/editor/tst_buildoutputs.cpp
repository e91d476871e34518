// The editor's build outputs driven as a user drives them, offscreen, with
// the real toolchain: the toolbar's package button writes the compiled-file
// package; the USB window's button fills the update folder of a fake FAT32
// stick; the find list's "Listele" runs the check-only pass; a compiler
// error in a C program becomes a line of the find list that opens the
// program, one on a line a ladder object wrote names its page, rung and
// command and selects it; the simulator's death leaves the editor's
// simulation mode; rungs of the shipped library started with the simulation
// button show the values the controller gives, a constant with an exponent
// typed into a slot too, and a timer's preset it could never count to is
// refused where it is typed;
// a seal-in drawn with the keyboard and the mouse holds in the simulation.
#include "app/widgets/butonformitem.h"
#include "app/widgets/frmtoppanel.h"
#include "build/buildpipeline.h"
#include "core/commandindex.h"
#include "core/globalenv.h"
#include "core/operandmanager.h"
#include "core/shippeddata.h"
#include "hardware/cpu/cpusiniflari.h"
#include "hardware/otumkonfig.h"
#include "ladder/editor/adresform4.h"
#include "ladder/editor/editorwidget.h"
#include "ladder/editor/findlist.h"
#include "ladder/editor/projeogesi.h"
#include "ladder/editor/widgetlineedit.h"
#include "ladder/scene/cursor.h"
#include "ladder/scene/forcemenu.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/object.h"
#include "ladder/scene/onlineforcemenu.h"
#include "link/pid/pid_main_widget.h"
#include "link/pid/wpidtab.h"
#include "link/watch/lmdmodel.h"
#include "link/watch/oprwatchtablo.h"
#include "link/watch/oprwatchtabwidget.h"
#include "messages/importbuton.h"
#include "messages/importform.h"
#include "messages/mailobject.h"
#include "messages/mesaj_ana_widget.h"
#include "messages/mesaj_page.h"
#include "messages/mesajwidget.h"
#include "messages/relaysetting.h"
#include "messages/satr.h"
#include "messages/widgetmesaj.h"
#include "platform/safesavefile.h"
#include "platform/systemreason.h"
#include "tables/grid/lmd_grid.h"
#include "tables/logtab.h"
#include "tests/build/pipelinefixture.h"
#include "tests/ladder/editor/buildwindow.h"
#include "tests/ladder/editor/editorfixture.h"
#include "tests/support/fullfilesystem.h"
#include "tests/support/testenvironment.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QComboBox>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QPlainTextEdit>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <cerrno>
#include <cstring>

using namespace lumera;
using namespace lumera::test;

namespace {

// A page of the editor drawn on as a user draws: cells clicked, commands
// typed by their quick-search keys, operands typed into the pop-up, wires
// dragged from port to port, and value boxes pointed at in the simulation.
struct Drawing
{
    Drawing(_cl_editor *view, _cl_layer *layer, QWidget *shown) : editor(view), page(layer), window(shown) {}

    void mouse(QEvent::Type type, const QPointF &scenePoint, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QWidget *viewport = editor->viewport();
        const QPointF local = editor->mapFromScene(scenePoint);
        QMouseEvent event(type, local, local, viewport->mapToGlobal(local.toPoint()), button, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    }

    // A command typed into a cell of the ladder grid, its first operand
    // typed into the pop-up that Return opens; the new command.
    _cl_object *place(int column, int row, const QString &key, const QString &operand)
    {
        // The window has the keyboard (a list closed last may have kept it).
        QApplication::setActiveWindow(window);
        if (!QTest::qWaitForWindowActive(window))
            return failed(QStringLiteral("the window is not active"));
        editor->setFocus();
        const QPoint cell = editor->mapFromScene(
            QPointF(_cl_layer::cl_cFirstColumnX + 90 * column + 45, 50 + 110 * row + 55));
        QTest::mouseClick(editor->viewport(), Qt::LeftButton, Qt::NoModifier, cell);
        QTest::keyClicks(editor, key);
        _cl_object *object = page->cl_vCursor->cl_vCurrentObject;
        if (!object)
            return failed(key + QStringLiteral(" placed nothing"));
        QTest::keyClick(editor, Qt::Key_Return);
        if (!enter(operand))
            return nullptr;
        if (page->cl_vAdresForm && page->cl_vAdresForm->isVisible())
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::setActiveWindow(window);
        editor->setFocus();
        if (!object->cl_fOperand(0) || object->cl_fOperand(0)->cl_vName != operand)
            return failed(QStringLiteral("the slot does not hold ") + operand);
        return object;
    }

    // A box typed into a cell: Return walks through its slots, each given
    // its text from `operands` (a slot without one is passed with Escape).
    _cl_object *placeBox(int column, int row, const QString &key, const QStringList &operands)
    {
        QApplication::setActiveWindow(window);
        if (!QTest::qWaitForWindowActive(window))
            return failed(QStringLiteral("the window is not active"));
        editor->setFocus();
        const QPoint cell = editor->mapFromScene(
            QPointF(_cl_layer::cl_cFirstColumnX + 90 * column + 45, 50 + 110 * row + 55));
        QTest::mouseClick(editor->viewport(), Qt::LeftButton, Qt::NoModifier, cell);
        QTest::keyClicks(editor, key);
        _cl_object *object = page->cl_vCursor->cl_vCurrentObject;
        if (!object)
            return failed(key + QStringLiteral(" placed nothing"));
        QTest::keyClick(editor, Qt::Key_Return);
        // The walk opens the next slot's pop-up once the last one is gone,
        // or ends.
        QPointer<QWidget> last;
        const auto next = [this, &last] {
            return QTest::qWaitFor(
                       [this, &last] {
                           return !page->cl_vKeyboardChain ||
                                  (page->cl_vAdresForm && page->cl_vAdresForm != last &&
                                   page->cl_vAdresForm->isVisible());
                       },
                       5000) &&
                   page->cl_vKeyboardChain;
        };
        for (int step = 0; step < 12 && next(); ++step) {
            last = page->cl_vAdresForm;
            const QString text = operands.value(page->cl_vEditSlot);
            if (text.isEmpty()) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            } else {
                if (!enter(text))
                    return nullptr;
                if (page->cl_vAdresForm == last && last && last->isVisible())
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            }
            QApplication::setActiveWindow(window);
        }
        editor->setFocus();
        for (int slot = 0; slot < operands.size(); ++slot)
            if (!operands.at(slot).isEmpty() &&
                (!object->cl_fOperand(slot) || object->cl_fOperand(slot)->cl_vName != operands.at(slot)))
                return failed(QStringLiteral("slot %1 does not hold %2").arg(slot).arg(operands.at(slot)));
        return object;
    }

    // An operand typed into the open pop-up; a name the project has is
    // taken from the completion list.
    bool enter(const QString &operand)
    {
        auto *form = qobject_cast<_cl_adresform4 *>(page->cl_vAdresForm.data());
        if (!form || QApplication::focusWidget() != form->cl_fFirstFocus()) {
            failure = QStringLiteral("Return opened no operand pop-up");
            return false;
        }
        // The pop-up's first key moves the focus on to its name field.
        QTest::keyClick(QApplication::focusWidget(), operand.at(0).toLatin1());
        QTest::keyClicks(form->cl_oNameField, operand.mid(1));
        QAbstractItemView *list = form->cl_oCompleter->popup();
        if (list->isVisible()) {
            int row = -1;
            for (int i = 0; i < list->model()->rowCount(); ++i)
                if (list->model()->index(i, 0).data().toString() == operand)
                    row = i;
            if (row < 0) {
                failure = operand + QStringLiteral(" is not in the completion list");
                return false;
            }
            for (int i = 0; i <= row; ++i)
                QTest::keyClick(list, Qt::Key_Down);
            QTest::keyClick(list, Qt::Key_Return);
            // The offscreen platform hands the activation to the list; the
            // window takes it back as a desktop gives it back.
            QCoreApplication::processEvents();
            QApplication::setActiveWindow(window);
        }
        return true;
    }

    _cl_object *failed(const QString &why)
    {
        failure = why;
        return nullptr;
    }

    // The mouse over a port, pressed, moved in steps to the other port, released.
    void dragWire(const QPointF &from, const QPointF &to)
    {
        for (int i = 0; i <= 4; ++i)
            mouse(QEvent::MouseMove, from + QPointF(0, 200) * (4 - i) / 4, Qt::NoButton, Qt::NoButton);
        mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        for (int i = 1; i <= 4; ++i)
            mouse(QEvent::MouseMove, from + (to - from) * i / 4, Qt::NoButton, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }

    // The mouse onto the lower part of an object's value box: the page's
    // force menu, when it opened there.
    _cl_onlineForceMenu *pointAtValueBox(_cl_object *object, int slot = 0)
    {
        const QRectF box = object->cl_fValueBox(slot);
        const QPointF at = object->mapToScene(QPointF(box.center().x(), box.bottom() - 2));
        for (int i = 0; i <= 4; ++i)
            mouse(QEvent::MouseMove, at + QPointF(0, 150) * (4 - i) / 4, Qt::NoButton, Qt::NoButton);
        return page->cl_vForceMenuProxy && page->cl_vForceMenuProxy->isVisible() ? page->cl_vForceMenu : nullptr;
    }

    _cl_editor *editor;
    _cl_layer *page;
    QWidget *window;
    QString failure; // why the last placing failed
};

// What the controller build refuses, made in a project: a message page the
// validation refuses (an e-mail without its subject, or one the controller
// sends through a relay the settings do not name), or a jump whose label is
// gone. The page or the jump the refusal is about.
enum class Refusal { EmptySubject, NoRelay, LostLabel };

struct RefusedPlace
{
    _cl_mesaj_page *page = nullptr;
    _cl_object *jump = nullptr;
};

RefusedPlace makeRefusal(_cl_editor *editor, Refusal refusal)
{
    RefusedPlace place;
    if (refusal == Refusal::LostLabel) {
        _cl_layer *main = editor->cl_oLayerList.first();
        _cl_operandManager *operands = editor->cl_vOperandManager;
        _cl_operandDataDeger *label = operands->cl_fGetOrCreateOperand(QStringLiteral("7"));
        label->cl_vDataType = QStringLiteral("Sbt");
        _cl_object *contact = main->cl_fCreateObject(0, QPointF(31.2, 160));
        _cl_operandDataDeger *condition = operands->cl_fGetOrCreateOperand(QStringLiteral("Atla"));
        condition->cl_vDataType = QStringLiteral("Bit");
        contact->cl_fSetOperand(0, condition);
        main->cl_fConnectToRail(contact->cl_vItemNo, true);
        place.jump = main->cl_fCreateObject(36, QPointF(131.2, 160));
        place.jump->cl_fSetOperand(0, label);
        main->cl_fConnectCommands(contact->cl_vItemNo, place.jump->cl_vItemNo);
        return place;
    }
    // A first page the build has nothing to say about, then the refused one.
    _cl_mesaj_ana_widget *panel = editor->cl_fMesajWidget();
    for (int i = 0; i < 2; ++i) {
        panel->on_pushButton_clicked();
        place.page = panel->cl_vPages.last();
        place.page->cl_vRecipients[0] = QStringLiteral("bakim@example.com");
        place.page->cl_vSubject = QStringLiteral("Pompa durdu");
    }
    if (refusal == Refusal::EmptySubject)
        place.page->cl_vSubject.clear();
    else {
        // The user's own account, as its form takes it.
        cl_mailObject *account = place.page->cl_oMailObject;
        account->cl_vUseKybServer = false;
        account->cl_vServer = QStringLiteral("smtp.example.com");
        account->cl_vSender = QStringLiteral("pompa@example.com");
        account->cl_vPassword = QStringLiteral("gizli");
    }
    place.page->cl_fUpdateUi();
    panel->cl_fShowPage(0);
    return place;
}

// Types a C program into a new C program item of the project.
int addCProgram(BuildWindow &window, const QString &text)
{
    _cl_projeOgesi *item = window.project.add(1, 1);
    if (!item || !window.editor->cl_oCKodEditor)
        return -1;
    QTest::keyClicks(window.editor->cl_oCKodEditor->cl_oEditor, text);
    return window.editor->cl_vCProgramListesi.last()->cl_vNo;
}

// Whether the package was told written: its line first, then what the
// project's save the press made tells, when it made one.
bool packageTold(const EditorProject &project)
{
    for (const auto &warning : project.cl_vWarnings)
        if (warning.first.split(QLatin1Char('\n'))
                .first()
                .startsWith(QStringLiteral("Derlenmiş dosya kaydedildi: ")))
            return true;
    return false;
}

// No firmware is shipped: the test's data folder gets stand-ins of the
// firmware and the bootloader the USB update copies.
bool writeStandInImages(const QByteArray &bytes)
{
    for (const QString &file :
         {_cl_buildPipeline::cl_fFirmwareFile(1), _cl_buildPipeline::cl_fBootloaderFile(1)}) {
        QDir().mkpath(QFileInfo(file).path());
        QFile image(file);
        if (!image.open(QIODevice::WriteOnly) || image.write(bytes) != bytes.size())
            return false;
    }
    return true;
}

} // namespace

class TestEditorBuildOutputs : public QObject
{
    Q_OBJECT

private slots:
    void init() { QDir(cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("compiler")).removeRecursively(); }

    void packageButtonWritesThePackage_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("with the extension") << "Hat.lin";
        // Opening a package lists only that extension: it is added.
        QTest::newRow("without it") << "Hat";
    }

    void packageButtonWritesThePackage()
    {
        QFETCH(QString, answer);
        BuildWindow window;
        _cl_editor *editor = window.editor;
        const QString target = window.project.path(QStringLiteral("Hat.lin"));
        QString askedIn;
        editor->cl_vPackageFileQuestion = [&](const QString &folder) {
            askedIn = folder;
            return window.project.path(answer);
        };
        QToolButton *button = toolButton(editor, QStringLiteral("Derlenmiş dosya üret"));
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY2(window.project.warned(
                     QStringLiteral("Derlenmiş dosya kaydedildi: ") + QDir::toNativeSeparators(target), 0),
                 qPrintable(window.project.cl_vWarnings.value(0).first));
        QCOMPARE(askedIn, window.project.cl_vFolder.path());
        QVERIFY(!QFileInfo::exists(window.project.path(QStringLiteral("Hat"))));
        QFile package(target);
        QVERIFY(package.open(QIODevice::ReadOnly));
        QDataStream stream(&package);
        stream.setVersion(QDataStream::Qt_5_15);
        qint32 number = 0, cpu = -1;
        QByteArray project;
        QString identity;
        stream >> number >> project >> identity >> cpu;
        QCOMPARE(number, editor->cl_vProjeNo);
        QCOMPARE(cpu, 1);
        // The project file itself, compressed.
        QFile file(editor->cl_oProjeKunyesi.cl_vDosyaYolu);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(qUncompress(project), file.readAll());
        QVERIFY(!editor->cl_vBusy);
        QVERIFY(button->isEnabled());
    }

    // The program file the simulation runs from, left in the compiler
    // folder, ends every line with a line feed, also the lines of the CPU's
    // start-up delay, which its module code ends with a carriage return.
    void theProgramFileEndsEveryLineWithALineFeed()
    {
        BuildWindow window;
        _cl_editor *editor = window.editor;
        QToolButton *simulation = toolButton(editor, QStringLiteral("Çevrimdışı simülasyon"));
        QVERIFY(simulation);
        QTest::mouseClick(simulation, Qt::LeftButton);
        QVERIFY2(editor->cl_vLinkModu == 1, qPrintable(window.project.cl_vWarnings.value(0).first));
        QFile file(cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("compiler/ladder.c"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY(!text.contains('\r'));
        QVERIFY(text.contains("\n#ifdef PLC_SIM\n#else\n"));
        QTest::mouseClick(simulation, Qt::LeftButton);
        QTRY_COMPARE(editor->cl_vLinkModu, quint8(0));
    }

    // A C program whose third line does not compile: the find list names
    // the program and that line, not the generated file's; a click opens
    // the program with the cursor at the start of the line.
    void aCompilerErrorLeadsToTheCProgram()
    {
        BuildWindow window;
        _cl_editor *editor = window.editor;
        // The program typed and built as it stands: the rebuild of the
        // package command fails.
        // The four lines pasted into the new program.
        QVERIFY(addCProgram(window, QString()) >= 0);
        QGuiApplication::clipboard()->setText(QStringLiteral("int a = 1;\nint b = 2;\nint x = ;\nint c = 3;"));
        QTest::keyClick(editor->cl_oCKodEditor->cl_oEditor, Qt::Key_V, Qt::ControlModifier);
        const QString name = editor->cl_vCProgramListesi.last()->cl_vAd;
        editor->cl_vPackageFileQuestion = [&](const QString &) { return window.project.path("Hat.lin"); };
        QTest::mouseClick(toolButton(editor, QStringLiteral("Derlenmiş dosya üret")), Qt::LeftButton);
        QVERIFY(
            !window.project.warnedFirst(QStringLiteral("Program derlenemedi: derlenmiş dosya yazılmadı!"), 1)
                 .isEmpty());
        QVERIFY(!QFileInfo::exists(window.project.path("Hat.lin")));
        // Back on the main page, the user clicks the compiler's line.
        editor->cl_fOpenProjectItem(editor->cl_fItemOfLayer(editor->cl_oLayerList.first()));

        _cl_findlist *findList = editor->cl_oFindList;
        findList->resize(400, 500);
        findList->show();
        QVERIFY(QTest::qWaitForWindowExposed(findList));
        auto *list = findList->findChild<QListWidget *>();
        QVERIFY(list);
        // The compiler's error is one plain line with the program and its
        // own line; its tool tip holds it whole, should the panel cut it.
        const QString place = QStringLiteral("Derleyici hatası: C alt programı \"%1\", satır 3: ").arg(name);
        int row = -1;
        QStringList shown;
        for (int i = 0; i < list->count(); ++i) {
            shown << list->item(i)->text();
            if (list->item(i)->text().startsWith(place))
                row = i;
        }
        QVERIFY2(row >= 0, qPrintable(QStringLiteral("no line of the program's own in the find list: ") +
                                      shown.join('|')));
        QVERIFY(!shown.join('|').contains(QLatin1String("ladder.c")));
        QVERIFY(!list->item(row)->text().contains(QLatin1Char('\n')));
        QVERIFY(!list->item(row)->text().contains(QLatin1String("error:")));
        QVERIFY(list->item(row)->text().size() > place.size()); // the compiler's words follow
        QCOMPARE(list->item(row)->toolTip(), list->item(row)->text());
        QVERIFY(!editor->cl_vCProgramAcik);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
        QVERIFY(editor->cl_vCProgramAcik);
        QVERIFY(editor->cl_oCKodEditor);
        QPlainTextEdit *text = editor->cl_oCKodEditor->cl_oEditor;
        QCOMPARE(text->toPlainText(), QStringLiteral("int a = 1;\nint b = 2;\nint x = ;\nint c = 3;"));
        QCOMPARE(text->textCursor().blockNumber(), 2);
        QCOMPARE(text->textCursor().positionInBlock(), 0);
        // The program's window gives its keys to the text (the find list is a
        // window of its own here).
        QCOMPARE(text->window()->focusWidget(), static_cast<QWidget *>(text));
    }

    // The compiler refuses a line a ladder object wrote (here a command whose
    // template carries an octal constant C refuses, twice on one line): the
    // find list says so once, naming the page, the rung and the command, and
    // a click on the line selects the object.
    void aCompilerErrorLeadsToTheObject()
    {
        BuildWindow window(QCoreApplication::applicationDirPath() +
                           QStringLiteral("/PLCData/clib_genel.xml"));
        _cl_editor *editor = window.editor;
        _cl_operandManager *operands = editor->cl_vOperandManager;
        _cl_operandDataDeger *start = variable(operands, "Baslat", "Bit");
        _cl_operandDataDeger *lamp = variable(operands, "Lamba", "Bit");
        _cl_operandDataDeger *level = variable(operands, "Seviye", "Integer");
        _cl_operandDataDeger *full = variable(operands, "Dolu", "Integer");
        _cl_operandDataDeger *alarm = variable(operands, "Alarm", "Bit");
        constexpr int kContact = 0, kCoil = 6, kEqual = 11;
        Rungs rungs(editor->cl_oLayerList.value(0));
        QVERIFY(rungs.add({{kContact, {start}}, {kCoil, {lamp}}}));
        QVERIFY(rungs.add({{kEqual, {level, full}}, {kCoil, {alarm}}}));
        _cl_object *compare = nullptr;
        for (int n = 0; n < _cl_layer::cl_cTableSize && !compare; ++n)
            if (_cl_object *object = rungs.page->cl_fObject(n); object && object->cl_vCommandIndex == kEqual)
                compare = object;
        QVERIFY(compare);
        _cl_commandDef *faulty = editor->cl_oKutuphane.cl_fEntry(kEqual);
        faulty->cl_vCode += QStringLiteral(" && (-08) != (-08)");

        editor->cl_vPackageFileQuestion = [&](const QString &) { return window.project.path("Hat.lin"); };
        QTest::mouseClick(toolButton(editor, QStringLiteral("Derlenmiş dosya üret")), Qt::LeftButton);
        QVERIFY(
            !window.project.warnedFirst(QStringLiteral("Program derlenemedi: derlenmiş dosya yazılmadı!"), 1)
                 .isEmpty());

        _cl_findlist *findList = editor->cl_oFindList;
        findList->resize(400, 500);
        findList->show();
        QVERIFY(QTest::qWaitForWindowExposed(findList));
        auto *list = findList->findChild<QListWidget *>();
        QVERIFY(list);
        const QString named = QStringLiteral("Derleyici hatası: %1 / satır 2 / %2: ")
                                  .arg(rungs.page->cl_vName, faulty->cl_fNameText()) +
                              QStringLiteral("invalid digit \"8\" in octal constant (ladder.c:");
        QStringList shown;
        int row = -1;
        for (int i = 0; i < list->count(); ++i) {
            shown << list->item(i)->text();
            if (list->item(i)->text().startsWith(named))
                row = i;
        }
        QVERIFY2(row >= 0, qPrintable(shown.join('|')));
        QCOMPARE(shown.filter(QStringLiteral("octal")).size(), 1);
        QCOMPARE(list->item(row)->toolTip(), list->item(row)->text());
        QVERIFY(!compare->isSelected());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
        QTRY_VERIFY(compare->isSelected());
        QCOMPARE(editor->cl_oAktifLayer, rungs.page);
    }

    // A contact left without an operand: the package button shows what is
    // missing, in the find list, and runs no compiler.
    void aMissingOperandIsAFindingNotACompilerLine()
    {
        BuildWindow window;
        _cl_editor *editor = window.editor;
        _cl_layer *page = editor->cl_oLayerList.first();
        _cl_object *contact = page->cl_fCreateObject(0, QPointF(31.2, 270));
        page->cl_fConnectToRail(contact->cl_vItemNo, true);
        editor->cl_vPackageFileQuestion = [&](const QString &) { return window.project.path("Hat.lin"); };
        QTest::mouseClick(toolButton(editor, QStringLiteral("Derlenmiş dosya üret")), Qt::LeftButton);
        QVERIFY(
            !window.project.warnedFirst(QStringLiteral("Program derlenemedi: derlenmiş dosya yazılmadı!"), 1)
                 .isEmpty());
        QVERIFY(!QFileInfo::exists(window.project.path("Hat.lin")));
        QVERIFY(!QFileInfo::exists(cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("compiler/ladder.o")));

        _cl_findlist *findList = editor->cl_oFindList;
        findList->resize(400, 500);
        findList->show();
        QVERIFY(QTest::qWaitForWindowExposed(findList));
        auto *list = findList->findChild<QListWidget *>();
        QVERIFY(list);
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->item(i)->text();
        QVERIFY2(!texts.isEmpty() && texts.first().startsWith(QLatin1String("Eksik parametre! ")),
                 qPrintable(texts.join('\n')));
        for (const QString &text : texts)
            QVERIFY2(!text.contains(QLatin1String("error")) && !text.startsWith(QLatin1String("Derleyici")),
                     qPrintable(text));
        // The line leads to the contact.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
        QVERIFY(contact->isSelected());
    }

    // The package goes to a controller through a card's package download as
    // it is: what the controller build refuses, the package command refuses
    // too, with the finding in the find list, leading to its place, and
    // without running the compiler.
    void packageButtonRefusesWhatTheBuildRefuses_data()
    {
        QTest::addColumn<int>("refusal");
        QTest::addColumn<QString>("finding");
        QTest::newRow("an e-mail without its subject")
            << int(Refusal::EmptySubject) << "\"Mesaj1\" mesajı: Mesaj konusu boş olmamalıdır!";
        // The page's name follows.
        QTest::newRow("a jump whose label is gone")
            << int(Refusal::LostLabel) << "Etiket bulunamadı! %1 / Etikete atla 7";
    }

    void packageButtonRefusesWhatTheBuildRefuses()
    {
        QFETCH(int, refusal);
        QFETCH(QString, finding);
        // The jump is a command of the shipped library.
        BuildWindow window(refusal == int(Refusal::LostLabel) ? QCoreApplication::applicationDirPath() +
                                                                    QStringLiteral("/PLCData/clib_genel.xml")
                                                              : QString());
        _cl_editor *editor = window.editor;
        cl_oGlobalEnv->cl_vMailRelayAddress.clear();
        const RefusedPlace place = makeRefusal(editor, Refusal(refusal));
        if (place.jump)
            finding = finding.arg(editor->cl_oLayerList.first()->cl_vName);
        QSignalSpy windowAsked(editor, &_cl_editor::cl_sMesajPenceresiAc);
        QStringList shown;
        askPackageRefused(window, &shown);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(!packageTold(window.project));
        QListWidget *list = editor->cl_oFindList->listWidget;
        const int row = shown.indexOf(finding);
        QVERIFY2(row >= 0, qPrintable(shown.join('|')));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
        if (place.jump) {
            QVERIFY(place.jump->isSelected());
            QCOMPARE(windowAsked.count(), 0);
        } else {
            // The message panel shows the page, and its window is asked for.
            auto *tabs = editor->cl_fMesajWidget()->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
            QVERIFY(tabs);
            QCOMPARE(tabs->currentWidget(), place.page);
            QCOMPARE(windowAsked.count(), 1);
        }
    }

    // A data-logging page as a project saved elsewhere brings it: a label
    // holding ';', which the page's cell refuses, since the controller
    // writes the labels into the ';'-parted header line of its record file;
    // or one longer than the 63 bytes the controller keeps of it (here 95
    // letters, or 32 "Ş" of two bytes each).
    // The page shows the label as stored; the package button refuses to
    // build, the find list names the page, the row and the column with the
    // cell's reason, and no package is written.
    void aStoredLogLabelTheCellRefusesStopsThePackage_data()
    {
        QTest::addColumn<QString>("label");
        QTest::newRow("a ';'") << QStringLiteral("SICAK;NEM");
        QTest::newRow("95 letters") << QString(95, QLatin1Char('A'));
        QTest::newRow("64 bytes") << QString(32, QChar(0x015E));
    }

    void aStoredLogLabelTheCellRefusesStopsThePackage()
    {
        QFETCH(QString, label);
        BuildWindow window(QCoreApplication::applicationDirPath() +
                           QStringLiteral("/PLCData/clib_genel.xml"));
        _cl_editor *editor = window.editor;
        variable(editor->cl_vOperandManager, "Sicaklik", "Integer", "0");
        // The program records with the log command.
        _cl_layer *main = editor->cl_oLayerList.first();
        _cl_object *record = main->cl_fCreateObject(72, QPointF(31.2, 160));
        QVERIFY(record);
        main->cl_fConnectToRail(record->cl_vItemNo, true);
        // The page's block as the project file carries it.
        QByteArray block;
        {
            QDataStream out(&block, QIODevice::WriteOnly);
            out << _cl_logtab::cl_vBlockVersion << QStringLiteral("KAYIT") << QStringLiteral("Zamana göre")
                << QStringLiteral("100") << QStringLiteral("10") << qint16(1) << label
                << QStringLiteral("Sicaklik");
        }
        QDataStream in(block);
        _cl_logtab *log = editor->cl_fLogTab();
        QVERIFY(log->cl_fLoad(in));
        log->resize(600, 400);
        log->show();
        QVERIFY(QTest::qWaitForWindowExposed(log));
        QCOMPARE(log->cl_oGrid->cl_fCellText(1, 0), label);

        QStringList shown;
        askPackageRefused(window, &shown);
        if (QTest::currentTestFailed())
            return;
        const QString finding = QStringLiteral("Log ayarları, \"1\" satırı, \"Etiket\" sütunu: %1 \"%2\"")
                                    .arg(_cl_logtab::cl_fLabelRefusal(label), label);
        QVERIFY2(shown.contains(finding), qPrintable(shown.join('|')));
    }

    // A data-log entry a stored project brings bound to a Byte, a type the
    // controller has no record format for and the entry's cell refuses: the
    // page shows it as stored; the package button refuses to build, the
    // find list names the page, the row and the column with the cell's
    // reason, whether the program logs with the log command or from the
    // set-up at power-on, and no package is written.
    void aStoredLogOperandOfAnotherTypeStopsThePackage_data()
    {
        QTest::addColumn<bool>("logCommand");
        QTest::newRow("logged by the log command too") << true;
        QTest::newRow("logged from power-on") << false;
    }

    void aStoredLogOperandOfAnotherTypeStopsThePackage()
    {
        QFETCH(bool, logCommand);
        // A CPU that records from power-on once the page names a file.
        BuildWindow window(QCoreApplication::applicationDirPath() + QStringLiteral("/PLCData/clib_genel.xml"),
                           QString(), QStringLiteral("RZV-496R"));
        QVERIFY(window.editor->cl_oKonfig->cl_fCPUBayrak3() != 0);
        _cl_editor *editor = window.editor;
        variable(editor->cl_vOperandManager, "Sicaklik", "Integer", "0");
        variable(editor->cl_vOperandManager, "Kod", "Byte", "0");
        _cl_layer *main = editor->cl_oLayerList.first();
        if (logCommand) {
            _cl_object *record = main->cl_fCreateObject(72, QPointF(31.2, 160));
            QVERIFY(record);
            main->cl_fConnectToRail(record->cl_vItemNo, true);
        }
        // The page's block as the project file carries it.
        QByteArray block;
        {
            QDataStream out(&block, QIODevice::WriteOnly);
            out << _cl_logtab::cl_vBlockVersion << QStringLiteral("KAYIT") << QStringLiteral("Zamana göre")
                << QStringLiteral("100") << QStringLiteral("10") << qint16(2) << QStringLiteral("ISI")
                << QStringLiteral("Sicaklik") << QStringLiteral("KOD") << QStringLiteral("Kod");
        }
        QDataStream in(block);
        _cl_logtab *log = editor->cl_fLogTab();
        QVERIFY(log->cl_fLoad(in));
        log->resize(600, 400);
        log->show();
        QVERIFY(QTest::qWaitForWindowExposed(log));
        QCOMPARE(log->cl_oGrid->cl_fCellText(2, 1), QStringLiteral("Kod"));

        editor->cl_vPackageFileQuestion = [&](const QString &) { return window.project.path("Hat.lin"); };
        QTest::mouseClick(toolButton(editor, QStringLiteral("Derlenmiş dosya üret")), Qt::LeftButton);
        QTRY_VERIFY2(
            !window.project.warnedFirst(QStringLiteral("Program derlenemedi: derlenmiş dosya yazılmadı!"), 1)
                 .isEmpty(),
            qPrintable(window.project.cl_vWarnings.value(0).first));
        QVERIFY(!QFileInfo::exists(window.project.path("Hat.lin")));
        QVERIFY(!editor->cl_vBusy);
        _cl_findlist *findList = editor->cl_oFindList;
        findList->resize(600, 400);
        findList->show();
        QVERIFY(QTest::qWaitForWindowExposed(findList));
        QStringList shown;
        for (int i = 0; i < findList->listWidget->count(); ++i)
            shown << findList->listWidget->item(i)->text();
        const QString finding =
            QStringLiteral("Log ayarları, \"2\" satırı, \"Operand\" sütunu: Kod Byte tipinde; "
                           "burası yalnızca Bit, Word, Double word, Integer, Real tipinde "
                           "bir operand alır.");
        QCOMPARE(shown.count(finding), 1);
        for (const QString &text : qAsConst(shown))
            QVERIFY2(!text.contains(QLatin1String("kaydedilemez")), qPrintable(text));
    }

    // A PID block as a project saved before the rule brings it: its process
    // value the CPU's second input, a bit the controller's block would read
    // as four bytes of a whole number. The package button refuses to build,
    // the find list names the block, the row and the column with the reason
    // the cell gives, and no package is written.
    void aStoredPidOfAnotherTypeStopsThePackage()
    {
        BuildWindow window(QCoreApplication::applicationDirPath() +
                           QStringLiteral("/PLCData/clib_genel.xml"));
        _cl_editor *editor = window.editor;
        _cl_operandDataDeger *input = editor->cl_vOperandManager->cl_fFindOperand(QStringLiteral("CPU_IP1"));
        QVERIFY(input);
        QCOMPARE(input->cl_vDataType, QStringLiteral("Bit"));
        // The block's section with the input in the process value's place.
        QByteArray section;
        {
            _cl_pid_main_widget made(editor->cl_vOperandManager);
            _cl_wPIDTab *tab = made.cl_fAddPIDTab(true);
            QDataStream out(&section, QIODevice::WriteOnly);
            out << _cl_pid_main_widget::cl_vSectionVersion << qint16(1) << QStringLiteral("Kazan")
                << qint16(tab->cl_oRowOperand.size());
            for (auto it = tab->cl_oRowOperand.cbegin(); it != tab->cl_oRowOperand.cend(); ++it)
                out << qint16(it.key()) << (it.key() == 1 ? input->cl_vName : QString(it.value()->cl_vName));
            out << qint16(0);
        }
        QDataStream in(section);
        QVERIFY(editor->cl_fPidPanel()->cl_fLoad(in));
        QCOMPARE(editor->cl_fPidPanel()->cl_fTab(0)->cl_oRowOperand.value(1), input);

        QStringList shown;
        askPackageRefused(window, &shown);
        if (QTest::currentTestFailed())
            return;
        const QString finding =
            QStringLiteral("Kazan, \"Proses değeri\" satırı, \"Operand\" sütunu: CPU_IP1 Bit "
                           "tipinde; burası yalnızca Integer tipinde bir operand alır.");
        QVERIFY2(shown.contains(finding), qPrintable(shown.join('|')));
    }

    // A Telegram message made as the user makes it (its button, the bot
    // token and the recipient typed), its text filling the room its
    // capacity label shows: the label is white and the package is written.
    // One byte more and the label turns red, and the package button refuses
    // the message, naming its request's body, which the relay request's
    // length field cannot state.
    void aTelegramMessageAtItsCapacityIsWhatTheBuildTakes_data()
    {
        QTest::addColumn<int>("over");
        QTest::newRow("at the bound") << 0;
        QTest::newRow("one byte over") << 1;
    }

    void aTelegramMessageAtItsCapacityIsWhatTheBuildTakes()
    {
        QFETCH(int, over);
        // The relay is set on this computer: nothing but the bound speaks.
        cl_oGlobalEnv->cl_vMailRelayAddress = QStringLiteral("https://relay.example.invalid");
        const auto unset = qScopeGuard([] { cl_oGlobalEnv->cl_vMailRelayAddress.clear(); });
        BuildWindow window;
        _cl_editor *editor = window.editor;
        _cl_mesaj_page *page = addMessageByButton(editor);
        QVERIFY(page && page->cl_fUi());
        auto *telegram = page->findChild<QRadioButton *>(QStringLiteral("radio_telegram"));
        QVERIFY(telegram && telegram->isVisible());
        QTest::mouseClick(telegram, Qt::LeftButton, Qt::NoModifier, QPoint(8, telegram->height() / 2));
        QCOMPARE(page->cl_vChannel, 4);
        const auto line = [page](const char *name) {
            return page->findChild<QLineEdit *>(QLatin1String(name));
        };
        for (const auto &field : {qMakePair(line("line_konu"), QStringLiteral("123456:ABCdef")),
                                  qMakePair(line("line_alici1"), QStringLiteral("987654"))}) {
            field.first->setFocus();
            QTest::keyClicks(field.first, field.second);
            QTest::keyClick(field.first, Qt::Key_Tab);
        }
        QCOMPARE(page->cl_vSubject, QStringLiteral("123456:ABCdef"));
        QCOMPARE(page->cl_vRecipients.first(), QStringLiteral("987654"));

        // A row with a first fixed text; the room the label then shows is
        // filled with "€" (nine bytes: %E2%82%AC), "ğ" (six) and "a".
        _cl_satr *row = page->cl_fComposer()->cl_fAddSatr();
        row->cl_fAppendStaticText(QStringLiteral("a"));
        auto *label = page->findChild<QLabel *>(QStringLiteral("label_mesajKapasite"));
        QVERIFY(label && label->isVisible());
        static const QRegularExpression count(QStringLiteral("Mesaj kapasitesi: 2 / (\\d+)<"));
        QTRY_VERIFY2(count.match(label->text()).hasMatch(), qPrintable(label->text()));
        const int room = count.match(label->text()).captured(1).toInt();
        QVERIFY2(room > 500 && room < 1024, qPrintable(label->text()));
        int missing = room - 2 + over;
        const int euros = qMin(11 * 20, missing / 9);
        missing -= 9 * euros;
        const int gs = missing / 6;
        missing -= 6 * gs;
        const QString rest =
            QString(euros, QChar(0x20AC)) + QString(gs, QChar(0x011F)) + QString(missing, QLatin1Char('a'));
        for (int at = 0; at < rest.size(); at += 20)
            row->cl_fAppendStaticText(rest.mid(at, 20));
        QTRY_VERIFY2(
            label->text().contains(QStringLiteral("Mesaj kapasitesi: %1 / %2<").arg(room + over).arg(room)),
            qPrintable(label->text()));
        QCOMPARE(label->text().contains(QStringLiteral("color:#ff0000;")), over == 1);

        if (over == 0) {
            editor->cl_vPackageFileQuestion = [&window](const QString &) {
                return window.project.path("Hat.lin");
            };
            QTest::mouseClick(toolButton(editor, QStringLiteral("Derlenmiş dosya üret")), Qt::LeftButton);
            QTRY_VERIFY2(packageTold(window.project), qPrintable(window.project.cl_vWarnings.value(0).first));
            QVERIFY(QFileInfo(window.project.path("Hat.lin")).size() > 0);
            return;
        }
        QStringList shown;
        askPackageRefused(window, &shown);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(!packageTold(window.project));
        const QString finding =
            QStringLiteral("\"%1\" mesajı: istek gövdesi %2 bayta kadar çıkabilir; en çok 999 "
                           "bayt gönderilebilir.")
                .arg(page->cl_vName)
                .arg(999 + 1);
        QVERIFY2(shown.contains(finding), qPrintable(shown.join('|')));
    }

    // A message whose text takes more bytes in the controller than it has
    // characters, on every channel: letters outside ASCII, percent-encoded
    // on the service and serial routes and UTF-8 on the printer, in fixed
    // texts as a text cell takes them (typed) or as a protocol text pasted
    // into the import form. The characters stay within the 1024 of a
    // message; the bytes do not: the page is named in the find list with the
    // bytes it takes, and nothing is compiled or packed.
    void packageButtonRefusesAMessageByItsBytes_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<bool>("imported");
        const char *const names[] = {"SMS", "e-mail", "database", "printer", "messenger"};
        for (int channel = 0; channel <= 4; ++channel)
            for (bool imported : {false, true})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(names[channel]),
                                                                      imported ? "imported" : "typed")))
                    << channel << imported;
    }

    void packageButtonRefusesAMessageByItsBytes()
    {
        QFETCH(int, channel);
        QFETCH(bool, imported);
        BuildWindow window;
        _cl_editor *editor = window.editor;
        _cl_mesaj_page *page = addMessageByButton(editor);
        QVERIFY(page);
        QCOMPARE(editor->cl_fMesajWidget()->cl_vPages.size(), 1);
        page->cl_vChannel = channel;
        page->cl_vRecipients[0] = channel == 0   ? QStringLiteral("(532)123 45 67")
                                  : channel == 4 ? QStringLiteral("11")
                                                 : QStringLiteral("bakim@example.com");
        page->cl_vSubject = channel == 4 ? QStringLiteral("123:abc") : QStringLiteral("Pompa durdu");
        page->cl_fUpdateUi();

        // On the printer a "€" takes three bytes; elsewhere a "ğ" six (%C4%9F).
        const QChar letter = channel == 3 ? QChar(0x20AC) : QChar(0x011F);
        const int letterBytes = channel == 3 ? 3 : 6;
        const int letters = channel == 3 ? 960 : 400;
        if (imported) {
            _cl_WidgetMesaj *composer = page->cl_oComposer;
            QVERIFY(composer && composer->isVisible());
            QTest::mousePress(composer->cl_oImportButon, Qt::LeftButton);
            _cl_importForm *form = composer->cl_oImportForm;
            QVERIFY(form && form->isVisible());
            auto *edit = form->findChild<QTextEdit *>(QStringLiteral("textEdit"));
            QGuiApplication::clipboard()->setText(QString(letters, letter));
            edit->setFocus();
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(edit->toPlainText().size(), letters);
            QTest::mouseClick(form->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))
                                  ->button(QDialogButtonBox::Ok),
                              Qt::LeftButton);
            QVERIFY(form->isHidden());
        } else {
            _cl_satr *row = page->cl_fComposer()->cl_fAddSatr();
            for (int i = 0; i < letters / 20; ++i)
                row->cl_fAppendStaticText(QString(20, letter));
        }
        // Either way fixed texts of what a cell takes, one row of them.
        QCOMPARE(page->cl_fComposer()->cl_vRows->size(), 1);
        QCOMPARE(page->cl_fComposer()->cl_vItems->size(), letters / 20);
        const int bytes = 1 + letters * letterBytes;
        const QString finding =
            QStringLiteral("\"%1\" mesajı: Mesaj metni 1024 baytı geçmemelidir! (%2 bayt)")
                .arg(page->cl_vName)
                .arg(bytes);

        QStringList shown;
        askPackageRefused(window, &shown);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(!packageTold(window.project));
        QVERIFY2(shown.contains(finding), qPrintable(shown.join('|')));
    }

    // The data folder and the project on a small disk nearly full. The
    // package button saves the project, then cannot lay the compiler folder
    // (a fresh data folder), or the compiler cannot write its object file
    // (the folder laid by an earlier build): the banner and the find list
    // name the file that was not written and the disk's reason, nothing is
    // packed, and nothing half laid or half written is left in the compiler
    // folder for a later build. With room again the next press packs.
    void aBuildOnAFullDiskNamesTheFileAndWhy_data()
    {
        QTest::addColumn<bool>("laidBefore");
        QTest::newRow("laying the compiler folder") << false;
        QTest::newRow("the compiler's own files") << true;
    }

    void aBuildOnAFullDiskNamesTheFileAndWhy()
    {
        QFETCH(bool, laidBefore);
        const QString data = cl_oGlobalEnv->cl_vAppDataPath;
        const QString compiler = data + QStringLiteral("compiler/");
        QDir().mkpath(data + QStringLiteral("Projeler"));
        const QString projectFile = data + QStringLiteral("Projeler/Hat.zpr");
        const QString package = data + QStringLiteral("Projeler/pk.lin");
        QFile::remove(projectFile);
        QFile::remove(package);
        BuildWindow window(QString(), projectFile);
        _cl_editor *editor = window.editor;
        editor->cl_vPackageFileQuestion = [&](const QString &) { return package; };
        QToolButton *button = toolButton(editor, QStringLiteral("Derlenmiş dosya üret"));
        QVERIFY(button);
        // What the disk has room for: a few pages beyond the program text.
        qint64 room = 60 * 1024;
        if (laidBefore) {
            QTest::mouseClick(button, Qt::LeftButton);
            QVERIFY2(window.project.warned(QStringLiteral("Derlenmiş dosya kaydedildi: ") +
                                               QDir::toNativeSeparators(package),
                                           0),
                     qPrintable(window.project.cl_vWarnings.value(0).first));
            QVERIFY(QFile::remove(package));
            room = editor->cl_fCodeGenerator()->cl_vGeneratedCode.toUtf8().size() + 4096;
        }
        // Work the file does not hold yet: the press saves it first.
        if (!laidBefore) {
            variable(editor->cl_vOperandManager, "Seviye", "Integer", "5");
            editor->cl_vDegisiklikVar = true;
            QVERIFY(!editor->cl_fFileHoldsProject());
        }
        const QStringList before =
            QDir(data).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        // The shipped files of the compiler folder, without what the tools
        // of a build left.
        const auto shipped = [&compiler] {
            QStringList files;
            for (const QString &name :
                 QDir(compiler).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name))
                if (!name.startsWith(QLatin1String("ladder")) && name != QLatin1String("AppPLC.map") &&
                    name != QLatin1String("app.o.lst"))
                    files << name;
            return files;
        };
        const QStringList laid = shipped();
        window.project.cl_vWarnings.clear();
        {
            const MountedFolder disk(data, MountedFolder::Kind::Full, room, 9 * 1024 * 1024);
            if (!disk.cl_fActive())
                QSKIP(qPrintable(QStringLiteral("no file system of its own: ") + disk.cl_fError()));
            QTest::mouseClick(button, Qt::LeftButton);
            // The project's save went through.
            QVERIFY(!editor->cl_vDegisiklikVar);
            QVERIFY(editor->cl_fFileHoldsProject());
            QVERIFY(!window.project.cl_vWarnings.isEmpty());
            const QPair<QString, int> told = window.project.cl_vWarnings.last();
            QCOMPARE(told.second, 1);
            const QStringList lines = told.first.split(QLatin1Char('\n'));
            QCOMPARE(lines.value(0), QStringLiteral("Program derlenemedi: derlenmiş dosya yazılmadı!"));
            const QString named = lines.value(1);
            // The file below the compiler folder, and the disk's reason in
            // the program's words.
            const QString start = laidBefore ? QStringLiteral("Derleme dosyası yazılamadı: ")
                                             : QStringLiteral("Derleyici klasörü hazırlanamadı: ");
            QVERIFY2(named.startsWith(start + QDir::toNativeSeparators(compiler)) &&
                         named.endsWith(QStringLiteral(" (Diskte boş yer kalmadı)")) &&
                         named.size() > start.size() + compiler.size() + 26,
                     qPrintable(told.first));
            if (laidBefore)
                QVERIFY2(named.contains(QStringLiteral("ladder.")), qPrintable(named));
            // The find list holds it too, in front.
            _cl_findlist *findList = editor->cl_oFindList;
            findList->resize(500, 500);
            findList->show();
            QVERIFY(QTest::qWaitForWindowExposed(findList));
            QStringList shown;
            for (int i = 0; i < findList->listWidget->count(); ++i)
                shown << findList->listWidget->item(i)->text();
            QVERIFY2(shown.contains(named), qPrintable(shown.join('|')));
            QVERIFY(!QFileInfo::exists(package));
            // Nothing of the failed step stays for the next build: the
            // folder is as it was, no temporary file beside anything.
            QStringList top = QDir(data).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
            QVERIFY(top.removeOne(QStringLiteral(".filler")));
            QCOMPARE(top, before);
            QCOMPARE(shipped(), laid);
            // Nothing a tool wrote in part.
            for (const char *name : {"ladder.o", "ladder.d", "ladder.elf", "ladder.map", "ladder.bin"})
                QVERIFY2(!QFileInfo::exists(compiler + QLatin1String(name)), name);
            QVERIFY(!editor->cl_vBusy);
            QVERIFY(button->isEnabled());

            // Room again: the next press lays what is missing and packs.
            QVERIFY(QFile::remove(data + QStringLiteral(".filler")));
            window.project.cl_vWarnings.clear();
            QTest::mouseClick(button, Qt::LeftButton);
            QVERIFY2(window.project.warned(QStringLiteral("Derlenmiş dosya kaydedildi: ") +
                                               QDir::toNativeSeparators(package),
                                           0),
                     qPrintable(window.project.cl_vWarnings.value(0).first));
            QVERIFY(QFileInfo(package).size() > 0);
        }
    }

    // A message the controller sends through the mail relay while this
    // computer has no relay address: the relay is a setting of the computer,
    // not of the project, so the simulation starts and the package is
    // written; the find list says once, for that message, where the address
    // is set, and leads to the message. An address written into the settings
    // file meanwhile is used by the next build, without a restart.
    void aMessageThroughAnUnsetRelayStopsNoBuild()
    {
        BuildWindow window;
        _cl_editor *editor = window.editor;
        const QString settings = cl_oGlobalEnv->cl_fGeneralSettingsPath();
        QVERIFY(QDir().mkpath(QFileInfo(settings).absolutePath()));
        const QByteArray unset = "<?xml version=\"1.0\"?>\n<Settings>\n    <MailRelay address=\"\" "
                                 "key=\"Vab5870\"/>\n</Settings>\n";
        QVERIFY(SafeSaveFile::cl_fWriteWhole(settings, unset));
        // What the program's start read.
        _cl_relaySetting::cl_fTake(settings, QString(), QStringLiteral("Vab5870"));
        const RefusedPlace place = makeRefusal(editor, Refusal::NoRelay);
        const QString note =
            QStringLiteral("\"%1\" mesajı: mail rölesinin adresi tanımlı değil. Adres, genel ayarlar "
                           "dosyasındaki <MailRelay address=\"https://...\"/> öğesine yazılır: %2")
                .arg(place.page->cl_vName, QDir::toNativeSeparators(settings));
        QSignalSpy windowAsked(editor, &_cl_editor::cl_sMesajPenceresiAc);
        const auto listed = [editor] {
            QStringList texts;
            for (int i = 0; i < editor->cl_oFindList->listWidget->count(); ++i)
                texts << editor->cl_oFindList->listWidget->item(i)->text();
            return texts;
        };

        QToolButton *simulation = toolButton(editor, QStringLiteral("Çevrimdışı simülasyon"));
        QVERIFY(simulation);
        QTest::mouseClick(simulation, Qt::LeftButton);
        QVERIFY2(editor->cl_vLinkModu == 1, qPrintable(window.project.cl_vWarnings.value(0).first));
        QVERIFY2(listed().count(note) == 1, qPrintable(listed().join('|')));
        _cl_findlist *findList = editor->cl_oFindList;
        findList->resize(500, 500);
        findList->show();
        QVERIFY(QTest::qWaitForWindowExposed(findList));
        QListWidget *list = findList->listWidget;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(listed().indexOf(note))).center());
        auto *tabs = editor->cl_fMesajWidget()->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
        QVERIFY(tabs);
        QCOMPARE(tabs->currentWidget(), place.page);
        QCOMPARE(windowAsked.count(), 1);
        QTest::mouseClick(simulation, Qt::LeftButton);
        QTRY_COMPARE(editor->cl_vLinkModu, quint8(0));

        editor->cl_vPackageFileQuestion = [&](const QString &) { return window.project.path("Hat.lin"); };
        QTest::mouseClick(toolButton(editor, QStringLiteral("Derlenmiş dosya üret")), Qt::LeftButton);
        QVERIFY2(packageTold(window.project), qPrintable(window.project.cl_vWarnings.value(0).first));
        QVERIFY(QFileInfo::exists(window.project.path("Hat.lin")));
        QVERIFY2(listed().count(note) == 1, qPrintable(listed().join('|')));

        // The user writes the relay's address into the settings file.
        QByteArray set = unset;
        set.replace("address=\"\"", "address=\"https://relay.example.invalid:8443\"");
        QVERIFY(SafeSaveFile::cl_fWriteWhole(settings, set));
        QTest::mouseClick(simulation, Qt::LeftButton);
        QVERIFY2(editor->cl_vLinkModu == 1, qPrintable(window.project.cl_vWarnings.value(0).first));
        QVERIFY2(!listed().contains(note), qPrintable(listed().join('|')));
        QCOMPARE(cl_oGlobalEnv->cl_vMailRelayAddress, QStringLiteral("https://relay.example.invalid:8443"));
        QTest::mouseClick(simulation, Qt::LeftButton);
        QTRY_COMPARE(editor->cl_vLinkModu, quint8(0));
    }

    // The relay of the settings file, written there while the program runs,
    // reaches what the build writes as it reaches the build's check: a
    // message the main page sends through the relay gets the relay's host in
    // its request and its D1 enciphered under the relay's key, from the same
    // reading of the file that decides the note, whether the user starts the
    // simulation or asks for the compiled-file package.
    void theSettingsABuildCheckIsWhatItWrites_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("simulation") << QStringLiteral("Çevrimdışı simülasyon");
        QTest::newRow("package") << QStringLiteral("Derlenmiş dosya üret");
    }

    void theSettingsABuildCheckIsWhatItWrites()
    {
        QFETCH(QString, button);
        // The shipped library, which has the message command.
        BuildWindow window(QCoreApplication::applicationDirPath() +
                           QStringLiteral("/PLCData/clib_genel.xml"));
        _cl_editor *editor = window.editor;
        const QString settings = cl_oGlobalEnv->cl_fGeneralSettingsPath();
        QVERIFY(QDir().mkpath(QFileInfo(settings).absolutePath()));
        const auto settingsWith = [](const char *address, const char *key) {
            return "<?xml version=\"1.0\"?>\n<Settings>\n    <MailRelay address=\"" + QByteArray(address) +
                   "\" key=\"" + QByteArray(key) + "\"/>\n</Settings>\n";
        };
        QVERIFY(SafeSaveFile::cl_fWriteWhole(settings, settingsWith("", "Vab5870")));
        // What the program's start read.
        _cl_relaySetting::cl_fTake(settings, QString(), QStringLiteral("Vab5870"));
        const RefusedPlace place = makeRefusal(editor, Refusal::NoRelay);
        // The main page sends the message when its contact closes.
        _cl_layer *main = editor->cl_oLayerList.first();
        _cl_operandManager *operands = editor->cl_vOperandManager;
        _cl_object *contact = main->cl_fCreateObject(0, QPointF(31.2, 160));
        contact->cl_fSetOperand(0, variable(operands, "Gonder", "Bit"));
        _cl_object *send = main->cl_fCreateObject(cl_cMessageCommand, QPointF(131.2, 160));
        QVERIFY(send);
        const QStringList offered =
            editor->cl_oKutuphane.cl_fEntry(cl_cMessageCommand)->cl_vOperandDefs.at(0).cl_vItemNames;
        QVERIFY(offered.contains(place.page->cl_vName));
        _cl_operandDataDeger *chosen = variable(operands, "kybcombo_mesaj", "Combo");
        chosen->cl_vPowerOnValue = place.page->cl_vName;
        chosen->cl_vText = QString::number(offered.indexOf(place.page->cl_vName));
        chosen->cl_vHidden = true;
        send->cl_fSetOperand(0, chosen);
        main->cl_fConnectToRail(contact->cl_vItemNo, true);
        main->cl_fConnectCommands(contact->cl_vItemNo, send->cl_vItemNo);
        const QString note =
            QStringLiteral("\"%1\" mesajı: mail rölesinin adresi tanımlı değil. Adres, genel ayarlar "
                           "dosyasındaki <MailRelay address=\"https://...\"/> öğesine yazılır: %2")
                .arg(place.page->cl_vName, QDir::toNativeSeparators(settings));
        editor->cl_vPackageFileQuestion = [&](const QString &) { return window.project.path("Hat.lin"); };

        // What the build's find list says of the relay, and what the user
        // gets of the program: the program text of the simulation, with its
        // message buffer, or the package with the program's image, whose
        // strings hold the request's line breaks as bytes.
        const bool simulation = button == QStringLiteral("Çevrimdışı simülasyon");
        struct Built
        {
            bool noted = false;
            QString program;
            int buffer = -1;
        };
        const auto build = [&](Built *built) {
            const QString output = simulation
                                       ? cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("compiler/ladder.c")
                                       : window.project.path("Hat.lin");
            QFile::remove(output);
            window.project.cl_vWarnings.clear();
            QTest::mouseClick(toolButton(editor, button), Qt::LeftButton);
            if (simulation) {
                QVERIFY2(editor->cl_vLinkModu == 1, qPrintable(window.project.cl_vWarnings.value(0).first));
                QTest::mouseClick(toolButton(editor, button), Qt::LeftButton);
                QTRY_COMPARE(editor->cl_vLinkModu, quint8(0));
            } else {
                QVERIFY2(packageTold(window.project), qPrintable(window.project.cl_vWarnings.value(0).first));
            }
            for (int i = 0; i < editor->cl_oFindList->listWidget->count(); ++i)
                built->noted = built->noted || editor->cl_oFindList->listWidget->item(i)->text() == note;
            QFile file(output);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            built->program = QString::fromLatin1(bytes.constData(), bytes.size());
            static const QRegularExpression buffer(QStringLiteral("static char mesaj\\[(\\d+)\\];"));
            built->buffer = buffer.match(built->program).captured(1).toInt();
        };
        const auto hostLine = [simulation](const QString &host) {
            return QStringLiteral("Host: ") + host +
                   (simulation ? QStringLiteral("\\r\\n") : QStringLiteral("\r\n"));
        };
        // The D1 field of the program's request, read back under a key.
        const auto d1Under = [](const QString &program, const QByteArray &key) {
            static const QRegularExpression field(QStringLiteral("D1=([A-Za-z0-9%=]+)&D2="));
            QString text = field.match(program).captured(1);
            text.replace(QStringLiteral("%2B"), QStringLiteral("+"))
                .replace(QStringLiteral("%2F"), QStringLiteral("/"));
            return QString::fromLatin1(cl_mailObject::cl_fRc4(key, QByteArray::fromBase64(text.toLatin1())));
        };

        // What the user writes into the settings file before each build.
        struct Step
        {
            const char *address;
            const char *key;
            QString host;
        };
        const QList<Step> steps{
            {"", "Vab5870", QString()},
            {"https://relay.example.invalid:8443", "Vab5870", QStringLiteral("relay.example.invalid:8443")},
            {"https://mail.example.invalid", "Vab5870", QStringLiteral("mail.example.invalid")},
            {"https://mail.example.invalid", "Anahtar42", QStringLiteral("mail.example.invalid")},
            {"", "Anahtar42", QString()},
        };
        int unsetBuffer = -1;
        for (int i = 0; i < steps.size(); ++i) {
            const Step &step = steps.at(i);
            const QByteArray settingsText = settingsWith(step.address, step.key);
            // The first as the program's start read it.
            if (i > 0)
                QVERIFY(SafeSaveFile::cl_fWriteWhole(settings, settingsText));
            Built built;
            build(&built);
            if (QTest::currentTestFailed())
                return;
            const QString at = QString::fromLatin1(settingsText);
            // The note while, and only while, no relay is set.
            QVERIFY2(built.noted == step.host.isEmpty(), qPrintable(at));
            // The request names the relay of the same reading.
            QVERIFY2(built.program.contains(hostLine(step.host)),
                     qPrintable(at + built.program.mid(built.program.indexOf(QStringLiteral("Host:")), 40)));
            for (const Step &other : steps)
                if (!other.host.isEmpty() && other.host != step.host)
                    QVERIFY2(!built.program.contains(hostLine(other.host)), qPrintable(at));
            // D1 is enciphered under the key of that reading.
            QVERIFY2(d1Under(built.program, step.key).contains(QStringLiteral("bakim@example.com")),
                     qPrintable(at));
            if (qstrcmp(step.key, "Vab5870") != 0) {
                QVERIFY2(!d1Under(built.program, "Vab5870").contains(QStringLiteral("bakim@example.com")),
                         qPrintable(at));
            } else if (simulation) {
                // The buffer the program declares holds the request with
                // that host (the same D1 under the same key).
                QVERIFY(built.buffer > 0);
                if (unsetBuffer < 0)
                    unsetBuffer = built.buffer;
                QVERIFY2(built.buffer - unsetBuffer == step.host.size(), qPrintable(at));
            }
        }
    }

    void listeleRunsTheCheckOnly()
    {
        BuildWindow window;
        _cl_editor *editor = window.editor;
        _cl_layer *page = editor->cl_oLayerList.first();
        _cl_object *coil = page->cl_fCreateObject(1, QPointF(31.2, 270));
        page->cl_fConnectToRail(coil->cl_vItemNo, true);
        _cl_findlist *findList = editor->cl_oFindList;
        findList->show();
        auto *tabs = findList->findChild<QTabWidget *>();
        QVERIFY(tabs);
        tabs->setCurrentIndex(tabs->count() - 1);
        auto *listele = findList->findChild<QPushButton *>(QStringLiteral("pushButton_4"));
        QVERIFY(listele);
        QTest::mouseClick(listele, Qt::LeftButton);
        QVERIFY(window.project.warned(QStringLiteral("Eksik parametre girişi!"), 1));
        // Nothing was generated or built.
        QVERIFY(!QFileInfo::exists(cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("compiler/ladder.c")));
    }

    void usbButtonFillsTheStick()
    {
        FakeDrives drives;
        const QTemporaryDir media;
        const QString root = media.filePath(QStringLiteral("PLCSTICK"));
        drives.add(root, QStringLiteral("vfat"), fat32BootSector());
        QVERIFY(writeStandInImages("an image of the test"));

        BuildWindow window;
        _cl_editor *editor = window.editor;
        QToolButton *usb = toolButton(editor, QStringLiteral("USB Download"));
        QVERIFY(usb && usb->isVisible());
        QTest::mouseClick(usb, Qt::LeftButton);
        finishSlide(editor);
        QVERIFY(editor->cl_oUstPanel->cl_fIsOpen());
        QCOMPARE(editor->cl_oUSBSurucuListesi->count(), 1);
        QCOMPARE(editor->cl_oUSBSurucuListesi->currentText(), QStringLiteral("PLCSTICK (") + root + ")");
        QToolButton *prepare = windowButton(editor->cl_oUSBPenceresi, QStringLiteral("USB Drive hazırla"));
        QVERIFY(prepare);
        QTest::mouseClick(prepare, Qt::LeftButton);
        // Where it went is named, and kept in the find list once the banner is gone.
        const QString told = QStringLiteral("Dosyalar başarıyla kopyalandı: ") +
                             QDir::toNativeSeparators(root + QStringLiteral("/update"));
        QVERIFY2(window.project.warned(told, 0), qPrintable(window.project.cl_vWarnings.value(0).first));
        QStringList listed;
        for (int i = 0; i < editor->cl_oFindList->listWidget->count(); ++i)
            listed << editor->cl_oFindList->listWidget->item(i)->text();
        QVERIFY2(listed.contains(told), qPrintable(listed.join('\n')));
        QStringList files = QDir(root + "/update").entryList(QDir::Files);
        files.sort();
        QCOMPARE(files, (QStringList{"app.usr", "boot.bot", "firmware.bin"}));
        // The window the button was used from is closed again.
        finishSlide(editor);
        QVERIFY(editor->cl_oUstPanel->cl_fIsClosed());
    }

    // "USB Download" with no stick plugged in: the list is empty, and
    // "USB Drive hazırla" says that no USB disk was found and what to do;
    // done so (a stick put in, "USB Download" again), the list shows it.
    void usbButtonWithoutAStickSaysWhatToDo()
    {
        FakeDrives drives;
        BuildWindow window;
        _cl_editor *editor = window.editor;
        QToolButton *usb = toolButton(editor, QStringLiteral("USB Download"));
        QVERIFY(usb && usb->isVisible());
        QTest::mouseClick(usb, Qt::LeftButton);
        finishSlide(editor);
        QVERIFY(editor->cl_oUstPanel->cl_fIsOpen());
        QVERIFY(editor->cl_oUSBSurucuListesi->isVisible());
        QCOMPARE(editor->cl_oUSBSurucuListesi->count(), 0);
        QToolButton *prepare = windowButton(editor->cl_oUSBPenceresi, QStringLiteral("USB Drive hazırla"));
        QVERIFY(prepare && prepare->isVisible());
        QTest::mouseClick(prepare, Qt::LeftButton);
        QCOMPARE(window.project.cl_vWarnings.size(), 1);
        QCOMPARE(window.project.cl_vWarnings.last().first,
                 QStringLiteral("Disk kullanılamıyor!\n") + _cl_buildPipeline::cl_fNoUSBDiskText());
        QCOMPARE(window.project.cl_vWarnings.last().second, 1);
        QVERIFY(window.project.cl_vWarnings.last().first.contains(QStringLiteral("USB disk bulunamadı")));
        finishSlide(editor);
        QVERIFY(editor->cl_oUstPanel->cl_fIsClosed());

        // As the message says: a stick put in, "USB Download" again.
        const QTemporaryDir media;
        const QString root = media.filePath(QStringLiteral("PLCSTICK"));
        drives.add(root, QStringLiteral("vfat"), fat32BootSector());
        QTest::mouseClick(usb, Qt::LeftButton);
        finishSlide(editor);
        QCOMPARE(editor->cl_oUSBSurucuListesi->count(), 1);
        QCOMPARE(editor->cl_oUSBSurucuListesi->currentText(), QStringLiteral("PLCSTICK (") + root + ")");
    }

    // A stick that cannot take the new update folder, full or read-only:
    // the update folder an earlier run left there stays whole, no part of
    // the new one is left beside it, and the message (in the banner and in
    // the find list) says which file or folder could not be written, why,
    // and that the earlier update is still there.
    void aFailedUsbUpdateKeepsTheEarlierOne_data()
    {
        QTest::addColumn<bool>("full"); // else read-only
        QTest::addColumn<QString>("notWritten"); // below the stick
        QTest::addColumn<QString>("reason");
        QTest::newRow("full stick") << true << "update.new/app.usr"
                                    << "Diskte boş yer kalmadı";
        QTest::newRow("read-only stick") << false << "update.new"
                                         << "Disk salt okunur";
    }

    void aFailedUsbUpdateKeepsTheEarlierOne()
    {
        QFETCH(bool, full);
        QFETCH(QString, notWritten);
        QFETCH(QString, reason);
        FakeDrives drives;
        const QTemporaryDir media;
        const QString root = media.filePath(QStringLiteral("PLCSTICK"));
        drives.add(root, QStringLiteral("vfat"), fat32BootSector());
        // The new update takes more room than the earlier one frees.
        QVERIFY(writeStandInImages(QByteArray(6000, 'i')));
        const QMap<QString, QByteArray> earlier{{QStringLiteral("app.usr"), "the earlier program"},
                                                {QStringLiteral("boot.bot"), "the earlier bootloader"},
                                                {QStringLiteral("firmware.bin"), "the earlier firmware"}};
        QDir().mkpath(root + QStringLiteral("/update"));
        for (auto it = earlier.cbegin(); it != earlier.cend(); ++it) {
            QFile file(root + QStringLiteral("/update/") + it.key());
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(it.value()) == it.value().size());
        }

        BuildWindow window;
        _cl_editor *editor = window.editor;
        QTest::mouseClick(toolButton(editor, QStringLiteral("USB Download")), Qt::LeftButton);
        finishSlide(editor);
        QCOMPARE(editor->cl_oUSBSurucuListesi->currentText(), QStringLiteral("PLCSTICK (") + root + ")");
        const MountedFolder stick(root, full ? MountedFolder::Kind::Full : MountedFolder::Kind::ReadOnly);
        if (!stick.cl_fActive())
            QSKIP(qPrintable(QStringLiteral("no file system of its own: ") + stick.cl_fError()));
        const QStringList onTheStick =
            QDir(root).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        QTest::mouseClick(windowButton(editor->cl_oUSBPenceresi, QStringLiteral("USB Drive hazırla")),
                          Qt::LeftButton);
        QVERIFY(!window.project.cl_vWarnings.isEmpty());
        const QString told = QStringLiteral("USB Disk üzerinde işlem yapılamıyor! (%1: %2)\n"
                                            "Diskteki önceki güncelleme klasörü olduğu gibi duruyor.")
                                 .arg(QDir::toNativeSeparators(root + QLatin1Char('/') + notWritten), reason);
        QCOMPARE(window.project.cl_vWarnings.last().first, told);
        QCOMPARE(window.project.cl_vWarnings.last().second, 1);
        QListWidget *list = editor->cl_oFindList->listWidget;
        QVERIFY(list->count() > 0);
        QCOMPARE(list->item(list->count() - 1)->text(),
                 QString(told).replace(QLatin1Char('\n'), QLatin1Char(' ')));
        for (const auto &warning : qAsConst(window.project.cl_vWarnings))
            QVERIFY(!warning.first.startsWith(QStringLiteral("Dosyalar başarıyla kopyalandı")));
        QCOMPARE(QDir(root).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), onTheStick);
        const QDir update(root + QStringLiteral("/update"));
        QCOMPARE(update.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), earlier.keys());
        for (auto it = earlier.cbegin(); it != earlier.cend(); ++it) {
            QFile file(update.filePath(it.key()));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), it.value());
        }
        finishSlide(editor);
        QVERIFY(editor->cl_oUstPanel->cl_fIsClosed());
    }

    // The maker's firmware and bootloader images come with no data folder:
    // the button names the image that is missing and the folder it is
    // looked for in, each on a line of its own, and leaves the stick alone.
    void usbButtonNamesAMissingImage_data()
    {
        QTest::addColumn<bool>("firmwareThere");
        QTest::addColumn<QString>("firstLine");
        QTest::newRow("no image at all") << false << "Firmware dosyası bulunamadı: RLQ_164core_V453.bin";
        QTest::newRow("the bootloader image missing")
            << true << "Bootloader dosyası bulunamadı: PLCboot_164_V107.bot";
    }

    void usbButtonNamesAMissingImage()
    {
        QFETCH(bool, firmwareThere);
        QFETCH(QString, firstLine);
        QDir(cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("plcfirmware")).removeRecursively();
        const QString firmware = _cl_buildPipeline::cl_fFirmwareFile(1);
        if (firmwareThere) {
            QDir().mkpath(QFileInfo(firmware).path());
            QFile image(firmware);
            QVERIFY(image.open(QIODevice::WriteOnly));
            image.write("an image of the test");
        }
        FakeDrives drives;
        const QTemporaryDir media;
        const QString root = media.filePath(QStringLiteral("PLCSTICK"));
        drives.add(root, QStringLiteral("vfat"), fat32BootSector());
        QDir().mkpath(root + QStringLiteral("/update"));
        QFile kept(root + QStringLiteral("/update/keep.txt"));
        QVERIFY(kept.open(QIODevice::WriteOnly));
        kept.close();

        BuildWindow window;
        _cl_editor *editor = window.editor;
        QTest::mouseClick(toolButton(editor, QStringLiteral("USB Download")), Qt::LeftButton);
        finishSlide(editor);
        QTest::mouseClick(windowButton(editor->cl_oUSBPenceresi, QStringLiteral("USB Drive hazırla")),
                          Qt::LeftButton);
        QCOMPARE(window.project.cl_vWarnings.size(), 1);
        const QStringList lines = window.project.cl_vWarnings.first().first.split(QLatin1Char('\n'));
        QCOMPARE(window.project.cl_vWarnings.first().second, 1);
        QCOMPARE(lines, (QStringList{firstLine, QStringLiteral("Üreticinin dosyasını şu klasöre koyunuz:"),
                                     QDir::toNativeSeparators(QFileInfo(firmware).absolutePath())}));
        // Nothing was built and the stick is as it was.
        QVERIFY(!QFileInfo::exists(cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("compiler/ladder.c")));
        QCOMPARE(QDir(root + QStringLiteral("/update")).entryList(QDir::Files), QStringList{"keep.txt"});
        finishSlide(editor);
        QVERIFY(editor->cl_oUstPanel->cl_fIsClosed());
    }

    void simulatorDeathLeavesSimulationMode()
    {
        BuildWindow window;
        _cl_editor *editor = window.editor;
        QVERIFY2(editor->cl_fCompileSimulator(), qPrintable(window.project.cl_vWarnings.value(0).first));
        QCOMPARE(editor->cl_vLinkModu, quint8(1));
        QVERIFY(editor->cl_oSimulatorProcess);
        editor->cl_oSimulatorProcess->kill();
        QTRY_COMPARE(editor->cl_vLinkModu, quint8(0));
        QVERIFY(window.project.warned(
            QStringLiteral("C Kodu problem (Sıfıra bölme, yanlış pointer kullanımı vs!)"), 1));

        // Started again and stopped by the editor: nothing is reported.
        window.project.cl_vWarnings.clear();
        QVERIFY(editor->cl_fCompileSimulator());
        editor->cl_fLinkStop();
        QCOMPARE(editor->cl_vLinkModu, quint8(0));
        QVERIFY(editor->cl_oSimulatorProcess->state() == QProcess::NotRunning);
        QCoreApplication::processEvents();
        QVERIFY(window.project.cl_vWarnings.isEmpty());
    }

    // Rungs of the shipped library, started with the toolbar's simulation
    // button: the one quotient that does not fit keeps the simulator running
    // with the controller's value, a number moved into a Bit shows 1, and a
    // Real compares equal to the decimal constant moved into it, as on the
    // controller. The page's value boxes show the values; the button stops
    // the simulator.
    void simulatedRungsShowTheControllersValues()
    {
        BuildWindow window(QCoreApplication::applicationDirPath() + QStringLiteral("/PLCData/clib_genel.xml"));
        _cl_editor *editor = window.editor;
        _cl_operandManager *operands = editor->cl_vOperandManager;
        _cl_operandDataDeger *dividend = variable(operands, "Bolunen", "Integer", "-2147483648");
        _cl_operandDataDeger *divisor = variable(operands, "Bolen", "Integer", "-1");
        _cl_operandDataDeger *quotient = variable(operands, "Bolum", "Integer", "5");
        _cl_operandDataDeger *number = variable(operands, "Sayi", "Integer", "256");
        _cl_operandDataDeger *bit = variable(operands, "Lamba", "Bit");
        _cl_operandDataDeger *real = variable(operands, "Oran", "Real");
        _cl_operandDataDeger *same = variable(operands, "Ayni", "Bit");
        _cl_operandDataDeger *tenth = variable(operands, "0.1", "Sbt");

        Rungs rungs(editor->cl_oLayerList.value(0));
        QVERIFY(rungs.page);
        constexpr int kEqual = 11, kCoil = 6, kMove = 18, kDivide = 87;
        QVERIFY(rungs.add({{kDivide, {dividend, divisor, quotient}}}));
        QVERIFY(rungs.add({{kMove, {number, bit}}}));
        QVERIFY(rungs.add({{kMove, {tenth, real}}}));
        QVERIFY(rungs.add({{kEqual, {real, tenth}}, {kCoil, {same}}}));

        QToolButton *simulation = toolButton(editor, QStringLiteral("Çevrimdışı simülasyon"));
        QVERIFY(simulation);
        QTest::mouseClick(simulation, Qt::LeftButton);
        QVERIFY2(editor->cl_vLinkModu == 1, qPrintable(window.project.cl_vWarnings.value(0).first));
        QTRY_COMPARE(bit->cl_vLiveValue, QStringLiteral("1"));
        QTRY_COMPARE(same->cl_vLiveValue, QStringLiteral("1"));
        QTRY_COMPARE(quotient->cl_vLiveValue, QStringLiteral("-2147483648"));
        QCOMPARE(real->cl_vLiveValue.toFloat(), 0.1f);
        // Still running: nothing ended the simulation or blamed the program.
        QTest::qWait(200);
        QCOMPARE(editor->cl_vLinkModu, quint8(1));
        QVERIFY(editor->cl_oSimulatorProcess->state() == QProcess::Running);
        QVERIFY2(window.project.cl_vWarnings.isEmpty(), qPrintable(window.project.cl_vWarnings.value(0).first));

        QTest::mouseClick(simulation, Qt::LeftButton);
        QTRY_COMPARE(editor->cl_vLinkModu, quint8(0));
    }

    // Arithmetic of the shipped library started with the simulation button,
    // as the controller computes it: the difference of an Integer and a
    // Double word into a Real, a Real too large for an Integer, the magnitude
    // of -2147483648, a bit number outside the word, a BCD input outside its
    // domain, and the product with a constant with an exponent that the user
    // types into the operand pop-up of the box. The page's value boxes show
    // the values.
    void simulatedArithmeticShowsWhatTheRungsSay()
    {
        // The pictures of the shipped commands, as the program installs them
        // at start-up: a box is clicked where its picture is drawn.
        const QString pictures = QStringLiteral("/PLCData/tr/commandimages");
        ShippedData::cl_fInstallMissing(QCoreApplication::applicationDirPath() + pictures,
                                        cl_oGlobalEnv->cl_vAppDataPath + pictures.mid(1));
        BuildWindow window(QCoreApplication::applicationDirPath() + QStringLiteral("/PLCData/clib_genel.xml"));
        _cl_editor *editor = window.editor;
        _cl_operandManager *operands = editor->cl_vOperandManager;
        _cl_operandDataDeger *minusOne = variable(operands, "Eksi", "Integer", "-1");
        _cl_operandDataDeger *five = variable(operands, "Bes", "Double word", "5");
        _cl_operandDataDeger *difference = variable(operands, "Fark", "Real");
        _cl_operandDataDeger *large = variable(operands, "Buyuk", "Real", "3e9");
        _cl_operandDataDeger *zero = variable(operands, "0", "Sbt");
        _cl_operandDataDeger *sum = variable(operands, "Toplam", "Integer");
        _cl_operandDataDeger *lowest = variable(operands, "Enkucuk", "Integer", "-2147483648");
        _cl_operandDataDeger *magnitude = variable(operands, "Mutlak", "Integer");
        _cl_operandDataDeger *word = variable(operands, "Kelime", "Double word", "0");
        _cl_operandDataDeger *bitNumber = variable(operands, "BitNo", "Integer", "33");
        _cl_operandDataDeger *one = variable(operands, "1", "Sbt");
        _cl_operandDataDeger *bcd = variable(operands, "Bcd", "Integer", "7");
        _cl_operandDataDeger *product = variable(operands, "Carpim", "Real");

        Rungs rungs(editor->cl_oLayerList.value(0));
        QVERIFY(rungs.page);
        constexpr int kSub = 85, kAdd = 84, kMul = 86, kAbs = 91, kBitWrite = 114, kToBcd = 117;
        QVERIFY(rungs.add({{kMul, {nullptr, one, product}}}));
        _cl_object *multiply = rungs.last;
        QVERIFY(rungs.add({{kSub, {minusOne, five, difference}}}));
        QVERIFY(rungs.add({{kAdd, {large, zero, sum}}}));
        QVERIFY(rungs.add({{kAbs, {lowest, magnitude}}}));
        QVERIFY(rungs.add({{kBitWrite, {word, bitNumber, one}}}));
        QVERIFY(rungs.add({{kToBcd, {minusOne, bcd}}}));

        // The user opens the box's first slot and types the constant.
        _cl_layer *page = rungs.page;
        QApplication::setActiveWindow(window.area);
        QVERIFY(QTest::qWaitForWindowActive(window.area));
        const QPoint at = editor->mapFromScene(multiply->mapToScene(multiply->cl_fLabelBox(0).center()));
        QTest::mouseClick(editor->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(editor->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTRY_VERIFY(page->cl_vAdresForm && page->cl_vAdresForm->isVisible());
        auto *form = qobject_cast<_cl_adresform4 *>(page->cl_vAdresForm.data());
        QVERIFY(form);
        for (const char key : {'3', 'e', '3', '8'})
            QTest::keyClick(QApplication::focusWidget(), key);
        QCOMPARE(form->cl_oNameField->text(), QStringLiteral("3e38"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(!page->cl_vAdresForm || !page->cl_vAdresForm->isVisible());
        QVERIFY(multiply->cl_fOperand(0));
        QCOMPARE(multiply->cl_fOperand(0)->cl_vName, QStringLiteral("3e38"));
        QCOMPARE(multiply->cl_fOperand(0)->cl_vDataType, QStringLiteral("Sbt"));
        QVERIFY2(window.project.cl_vWarnings.isEmpty(), qPrintable(window.project.cl_vWarnings.value(0).first));

        QToolButton *simulation = toolButton(editor, QStringLiteral("Çevrimdışı simülasyon"));
        QVERIFY(simulation);
        QTest::mouseClick(simulation, Qt::LeftButton);
        QVERIFY2(editor->cl_vLinkModu == 1, qPrintable(window.project.cl_vWarnings.value(0).first));
        QTRY_COMPARE(difference->cl_vLiveValue, QStringLiteral("-6"));
        QTRY_COMPARE(sum->cl_vLiveValue, QStringLiteral("2147483647"));
        QTRY_COMPARE(magnitude->cl_vLiveValue, QStringLiteral("2147483647"));
        QTRY_COMPARE(product->cl_vLiveValue, QStringLiteral("3e+38"));
        QCOMPARE(word->cl_vLiveValue, QStringLiteral("0"));
        QCOMPARE(bcd->cl_vLiveValue, QStringLiteral("7"));
        QVERIFY2(window.project.cl_vWarnings.isEmpty(), qPrintable(window.project.cl_vWarnings.value(0).first));

        QTest::mouseClick(simulation, Qt::LeftButton);
        QTRY_COMPARE(editor->cl_vLinkModu, quint8(0));
    }

    // The seal-in as a user draws it: the start contact (the CPU's first
    // input), the stop contact (its second) and the motor coil (its first
    // output) typed on a row, the hold contact on the motor typed on the row
    // below and its output dragged to the stop contact's input. In the
    // simulation the watch table shows the motor come on with the start
    // input forced on, stay on when the start input is forced off again,
    // and go off with the stop input, and stay off.
    void aDrawnSealInHoldsInTheSimulation()
    {
        const QString pictures = QStringLiteral("/PLCData/tr/commandimages");
        ShippedData::cl_fInstallMissing(QCoreApplication::applicationDirPath() + pictures,
                                        cl_oGlobalEnv->cl_vAppDataPath + pictures.mid(1));
        BuildWindow window(QCoreApplication::applicationDirPath() + QStringLiteral("/PLCData/clib_genel.xml"));
        _cl_editor *editor = window.editor;
        _cl_layer *page = editor->cl_oLayerList.value(0);
        QVERIFY(page);
        QApplication::setActiveWindow(window.area);
        QVERIFY(QTest::qWaitForWindowActive(window.area));
        editor->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(editor));

        Drawing drawing(editor, page, window.area);
        _cl_object *start = drawing.place(0, 1, QStringLiteral("na"), QStringLiteral("CPU_IP0"));
        QVERIFY2(start, qPrintable(drawing.failure));
        _cl_object *stop = drawing.place(1, 1, QStringLiteral("nk"), QStringLiteral("CPU_IP1"));
        QVERIFY2(stop, qPrintable(drawing.failure));
        _cl_object *motor = drawing.place(2, 1, QStringLiteral("bo"), QStringLiteral("CPU_QP0"));
        QVERIFY2(motor, qPrintable(drawing.failure));
        _cl_object *hold = drawing.place(0, 2, QStringLiteral("na"), QStringLiteral("CPU_QP0"));
        QVERIFY2(hold, qPrintable(drawing.failure));
        QCOMPARE(QList<int>({start->cl_vCommandIndex, stop->cl_vCommandIndex, motor->cl_vCommandIndex,
                             hold->cl_vCommandIndex}),
                 QList<int>({0, 1, 6, 0}));
        // The hold contact is joined to the rail by itself, its output to nothing.
        QVERIFY(hold->cl_vInputConnector != -1);
        QCOMPARE(hold->cl_vOutputConnector, -1);
        drawing.dragWire(hold->cl_fOutputPoint(), stop->cl_fInputPoint());
        QVERIFY(hold->cl_vOutputConnector != -1);
        QCOMPARE(hold->cl_vOutputConnector, start->cl_vOutputConnector);
        QCOMPARE(stop->cl_vInputConnector, start->cl_vOutputConnector);
        // The page draws the textbook rung: no red frame anywhere.
        for (_cl_object *object : {start, stop, motor, hold})
            QVERIFY2(object->cl_fFrameProblem().isEmpty(), qPrintable(object->cl_fFrameProblem()));

        // A watch table of the three, their names typed into its rows.
        _cl_oprwatch_tablo *watch = editor->cl_fWatchPanel();
        watch->resize(500, 400);
        watch->show();
        QVERIFY(QTest::qWaitForWindowExposed(watch));
        QTest::mouseClick(watch->cl_oAddTableButton, Qt::LeftButton);
        QTRY_COMPARE(watch->cl_fTableCount(), 1);
        _cl_oprwatch_tabWidget *table = watch->cl_fTable(0);
        LMdModel *model = table->cl_oModel;
        const QStringList watched{QStringLiteral("CPU_IP0"), QStringLiteral("CPU_IP1"), QStringLiteral("CPU_QP0")};
        for (int row = 0; row < watched.size(); ++row) {
            QTest::mouseClick(table->cl_oAddButton, Qt::LeftButton);
            QCOMPARE(model->rowCount(), row + 1);
            const QRect at = table->cl_oView->visualRect(model->index(row, LMdModel::ColOperand));
            QTest::mouseDClick(table->cl_oView->viewport(), Qt::LeftButton, Qt::NoModifier, at.center());
            // The row's editor (those of the rows before may not be gone yet).
            const auto editorShown = [table] {
                for (QComboBox *each : table->cl_oView->viewport()->findChildren<QComboBox *>())
                    if (each->isVisible())
                        return each;
                return static_cast<QComboBox *>(nullptr);
            };
            QComboBox *name = nullptr;
            QTRY_VERIFY((name = editorShown()));
            name->lineEdit()->selectAll();
            QTest::keyClicks(name->lineEdit(), watched.at(row));
            QTest::keyClick(name->lineEdit(), Qt::Key_Return);
            QTRY_COMPARE(model->index(row, LMdModel::ColOperand).data().toString(), watched.at(row));
        }
        const auto shown = [model](int row) { return model->index(row, LMdModel::ColValue).data().toString(); };
        // The watch tab shown: the simulation tells the table of every reading.
        editor->cl_vEmitValueUpdates = true;
        QSignalSpy readings(editor->cl_vOperandManager, &_cl_operandManager::cl_fLinkValuesUpdate);
        // Once a reading shows a value, the motor keeps its value over two
        // more readings (the program ran many scans in between).
        const auto keeps = [&](const QString &value) {
            const int from = readings.count();
            return QTest::qWaitFor([&] { return readings.count() >= from + 2; }, 10000) && shown(2) == value;
        };

        QToolButton *simulation = toolButton(editor, QStringLiteral("Çevrimdışı simülasyon"));
        QVERIFY(simulation);
        QTest::mouseClick(simulation, Qt::LeftButton);
        QVERIFY2(editor->cl_vLinkModu == 1, qPrintable(window.project.cl_vWarnings.value(0).first));
        QApplication::setActiveWindow(window.area);
        QTRY_COMPARE(shown(0), QStringLiteral("0"));
        QTRY_COMPARE(shown(2), QStringLiteral("0"));

        const auto force = [&](_cl_object *contact, bool on) {
            _cl_onlineForceMenu *menu = nullptr;
            QTRY_VERIFY((menu = drawing.pointAtValueBox(contact)));
            QTest::mouseClick(on ? menu->cl_oForce1Button : menu->cl_oForce0Button, Qt::LeftButton);
        };
        // Start on: the motor comes on.
        force(start, true);
        QTRY_COMPARE(shown(0), QStringLiteral("1"));
        QTRY_COMPARE(shown(2), QStringLiteral("1"));
        // Start off again: the motor holds.
        force(start, false);
        QTRY_COMPARE(shown(0), QStringLiteral("0"));
        QVERIFY2(keeps(QStringLiteral("1")), qPrintable(shown(2)));
        QCOMPARE(motor->cl_fOperand(0)->cl_vLiveValue, QStringLiteral("1"));
        // Stop on: the motor goes off; stop off again: it stays off.
        force(stop, true);
        QTRY_COMPARE(shown(1), QStringLiteral("1"));
        QTRY_COMPARE(shown(2), QStringLiteral("0"));
        force(stop, false);
        QTRY_COMPARE(shown(1), QStringLiteral("0"));
        QVERIFY2(keeps(QStringLiteral("0")), qPrintable(shown(2)));
        QVERIFY2(window.project.cl_vWarnings.isEmpty(), qPrintable(window.project.cl_vWarnings.value(0).first));

        QTest::mouseClick(simulation, Qt::LeftButton);
        QTRY_COMPARE(editor->cl_vLinkModu, quint8(0));
    }

    // A counter and a coil as a user draws them: a contact on the CPU's
    // fourth input, an up counter (preset 3, its reset on the fifth input)
    // and a coil on the third output typed on a row. In the simulation the
    // coil stays off through the first two presses, comes on with the
    // counter's output at the third and stays on when the button is
    // released, on the page and in the watch table, until the reset takes
    // the counter's output away.
    void aDrawnCounterKeepsItsCoilAfterTheInput()
    {
        const QString pictures = QStringLiteral("/PLCData/tr/commandimages");
        ShippedData::cl_fInstallMissing(QCoreApplication::applicationDirPath() + pictures,
                                        cl_oGlobalEnv->cl_vAppDataPath + pictures.mid(1));
        BuildWindow window(QCoreApplication::applicationDirPath() +
                           QStringLiteral("/PLCData/clib_genel.xml"));
        _cl_editor *editor = window.editor;
        // The commands of the CPU's groups (the counters), as the closing of
        // the configuration window offers them.
        editor->cl_fKonfigKomutlarYukle();
        _cl_layer *page = editor->cl_oLayerList.value(0);
        QVERIFY(page);
        QApplication::setActiveWindow(window.area);
        QVERIFY(QTest::qWaitForWindowActive(window.area));
        editor->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(editor));

        Drawing drawing(editor, page, window.area);
        _cl_object *button = drawing.place(0, 1, QStringLiteral("na"), QStringLiteral("CPU_IP3"));
        QVERIFY2(button, qPrintable(drawing.failure));
        _cl_object *counter = drawing.placeBox(
            1, 1, QStringLiteral("sy"),
            {QStringLiteral("C1Q"), QStringLiteral("3"), QStringLiteral("C1CV"), QStringLiteral("CPU_IP4")});
        QVERIFY2(counter, qPrintable(drawing.failure));
        _cl_object *coil = drawing.place(2, 1, QStringLiteral("bo"), QStringLiteral("CPU_QP2"));
        QVERIFY2(coil, qPrintable(drawing.failure));
        QCOMPARE(QList<int>({button->cl_vCommandIndex, counter->cl_vCommandIndex, coil->cl_vCommandIndex}),
                 QList<int>({0, 27, 6}));
        // Where the page did not join a port by itself, the user drags the wire.
        if (counter->cl_vInputConnector == -1 || counter->cl_vInputConnector != button->cl_vOutputConnector)
            drawing.dragWire(button->cl_fOutputPoint(), counter->cl_fInputPoint());
        if (coil->cl_vInputConnector == -1 || coil->cl_vInputConnector != counter->cl_vOutputConnector)
            drawing.dragWire(counter->cl_fOutputPoint(), coil->cl_fInputPoint());
        QVERIFY(button->cl_vOutputConnector != -1);
        QCOMPARE(counter->cl_vInputConnector, button->cl_vOutputConnector);
        QVERIFY(counter->cl_vOutputConnector != -1);
        QCOMPARE(coil->cl_vInputConnector, counter->cl_vOutputConnector);
        for (_cl_object *object : {button, counter, coil})
            QVERIFY2(object->cl_fFrameProblem().isEmpty(), qPrintable(object->cl_fFrameProblem()));

        // A watch table of the button, the count, the counter's output and
        // the coil, their names typed into its rows.
        _cl_oprwatch_tablo *watch = editor->cl_fWatchPanel();
        watch->resize(500, 400);
        watch->show();
        QVERIFY(QTest::qWaitForWindowExposed(watch));
        QTest::mouseClick(watch->cl_oAddTableButton, Qt::LeftButton);
        QTRY_COMPARE(watch->cl_fTableCount(), 1);
        _cl_oprwatch_tabWidget *table = watch->cl_fTable(0);
        LMdModel *model = table->cl_oModel;
        const QStringList watched{QStringLiteral("CPU_IP3"), QStringLiteral("C1CV"), QStringLiteral("C1Q"),
                                  QStringLiteral("CPU_QP2")};
        for (int row = 0; row < watched.size(); ++row) {
            QTest::mouseClick(table->cl_oAddButton, Qt::LeftButton);
            QCOMPARE(model->rowCount(), row + 1);
            const QRect at = table->cl_oView->visualRect(model->index(row, LMdModel::ColOperand));
            QTest::mouseDClick(table->cl_oView->viewport(), Qt::LeftButton, Qt::NoModifier, at.center());
            const auto editorShown = [table] {
                for (QComboBox *each : table->cl_oView->viewport()->findChildren<QComboBox *>())
                    if (each->isVisible())
                        return each;
                return static_cast<QComboBox *>(nullptr);
            };
            QComboBox *name = nullptr;
            QTRY_VERIFY((name = editorShown()));
            name->lineEdit()->selectAll();
            QTest::keyClicks(name->lineEdit(), watched.at(row));
            QTest::keyClick(name->lineEdit(), Qt::Key_Return);
            QTRY_COMPARE(model->index(row, LMdModel::ColOperand).data().toString(), watched.at(row));
        }
        const auto shown = [model](int row) {
            return model->index(row, LMdModel::ColValue).data().toString();
        };
        editor->cl_vEmitValueUpdates = true;
        QSignalSpy readings(editor->cl_vOperandManager, &_cl_operandManager::cl_fLinkValuesUpdate);
        // A value the table shows, kept over two more readings (the program
        // ran many scans in between).
        const auto keeps = [&](int row, const QString &value) {
            const int from = readings.count();
            return QTest::qWaitFor([&] { return readings.count() >= from + 2; }, 10000) &&
                   shown(row) == value;
        };

        QToolButton *simulation = toolButton(editor, QStringLiteral("Çevrimdışı simülasyon"));
        QVERIFY(simulation);
        QTest::mouseClick(simulation, Qt::LeftButton);
        QVERIFY2(editor->cl_vLinkModu == 1, qPrintable(window.project.cl_vWarnings.value(0).first));
        QApplication::setActiveWindow(window.area);
        QTRY_COMPARE(shown(1), QStringLiteral("0"));
        QTRY_COMPARE(shown(3), QStringLiteral("0"));

        const auto force = [&](_cl_object *object, int slot, bool on) {
            _cl_onlineForceMenu *menu = nullptr;
            QTRY_VERIFY((menu = drawing.pointAtValueBox(object, slot)));
            QTest::mouseClick(on ? menu->cl_oForce1Button : menu->cl_oForce0Button, Qt::LeftButton);
        };
        // Two presses: the count follows, the coil stays off.
        for (int press = 1; press <= 2; ++press) {
            force(button, 0, true);
            QTRY_COMPARE(shown(1), QString::number(press));
            force(button, 0, false);
            QTRY_COMPARE(shown(0), QStringLiteral("0"));
            QVERIFY2(keeps(3, QStringLiteral("0")), qPrintable(shown(3)));
            QCOMPARE(shown(2), QStringLiteral("0"));
        }
        // The third press: the counter's output and the coil come on.
        force(button, 0, true);
        QTRY_COMPARE(shown(1), QStringLiteral("3"));
        QTRY_COMPARE(shown(2), QStringLiteral("1"));
        QTRY_COMPARE(shown(3), QStringLiteral("1"));
        // The button released: the counter's output stays, and the coil with
        // it, in the table and on the page.
        force(button, 0, false);
        QTRY_COMPARE(shown(0), QStringLiteral("0"));
        QVERIFY2(keeps(3, QStringLiteral("1")), qPrintable(shown(3)));
        QCOMPARE(shown(2), QStringLiteral("1"));
        QCOMPARE(coil->cl_fOperand(0)->cl_vLiveValue, QStringLiteral("1"));
        QCOMPARE(counter->cl_fOperand(0)->cl_vLiveValue, QStringLiteral("1"));
        // The reset, on the counter's own box: the count, its output and the
        // coil go off.
        force(counter, 3, true);
        QTRY_COMPARE(shown(1), QStringLiteral("0"));
        QTRY_COMPARE(shown(2), QStringLiteral("0"));
        QTRY_COMPARE(shown(3), QStringLiteral("0"));
        force(counter, 3, false);
        QVERIFY2(keeps(3, QStringLiteral("0")), qPrintable(shown(3)));
        QVERIFY2(window.project.cl_vWarnings.isEmpty(),
                 qPrintable(window.project.cl_vWarnings.value(0).first));

        QTest::mouseClick(simulation, Qt::LeftButton);
        QTRY_COMPARE(editor->cl_vLinkModu, quint8(0));
    }

    // Rungs at the edges of what they compute, started with the simulation
    // button: ADEAD of a Real against a whole threshold and hysteresis
    // switches on, AFILTER into an Integer reaches its steady input, NOT of
    // a Word is the Word's, LIMIT with crossed limits gives the high one,
    // CTD stops at the Integer minimum, and a timer of 30 days in seconds
    // counts its seconds (a preset it could never reach is refused where it
    // is typed, the time base is chosen in its box).
    void simulatedEdgesShowWhatTheRungsSay()
    {
        const QString pictures = QStringLiteral("/PLCData/tr/commandimages");
        ShippedData::cl_fInstallMissing(QCoreApplication::applicationDirPath() + pictures,
                                        cl_oGlobalEnv->cl_vAppDataPath + pictures.mid(1));
        BuildWindow window(QCoreApplication::applicationDirPath() +
                           QStringLiteral("/PLCData/clib_genel.xml"));
        _cl_editor *editor = window.editor;
        _cl_operandManager *operands = editor->cl_vOperandManager;
        _cl_operandDataDeger *input = variable(operands, "Giris", "Real", "0");
        _cl_operandDataDeger *threshold = variable(operands, "Esik", "Integer", "-10");
        _cl_operandDataDeger *hysteresis = variable(operands, "Histerezis", "Integer", "3");
        _cl_operandDataDeger *above = variable(operands, "Esikte", "Bit");
        _cl_operandDataDeger *raw = variable(operands, "Ham", "Integer", "27648");
        _cl_operandDataDeger *factor = variable(operands, "10", "Sbt");
        _cl_operandDataDeger *filtered = variable(operands, "Suzulmus", "Integer", "0");
        _cl_operandDataDeger *word = variable(operands, "Kelime", "Word", "0");
        _cl_operandDataDeger *inverted = variable(operands, "Ters", "Integer");
        _cl_operandDataDeger *seven = variable(operands, "7", "Sbt");
        _cl_operandDataDeger *five = variable(operands, "5", "Sbt");
        _cl_operandDataDeger *limited = variable(operands, "Sinirli", "Integer");
        _cl_operandDataDeger *reached = variable(operands, "Bitti", "Bit");
        _cl_operandDataDeger *count = variable(operands, "Sayim", "Integer", "-2147483647");
        _cl_operandDataDeger *zero = variable(operands, "0", "Sbt");
        _cl_operandDataDeger *done = variable(operands, "Doldu", "Bit");
        _cl_operandDataDeger *elapsed = variable(operands, "Gecen", "Integer");
        _cl_operandDataDeger *counter = variable(operands, "Sayac", "Integer");

        Rungs rungs(editor->cl_oLayerList.value(0));
        QVERIFY(rungs.page);
        constexpr int kAdead = 65, kFilter = 64, kNot = 107, kLimit = 103, kCountDown = 28, kOnDelay = 22;
        QVERIFY(rungs.add({{kAdead, {input, threshold, hysteresis, above}}}));
        QVERIFY(rungs.add({{kFilter, {raw, factor, filtered}}}));
        QVERIFY(rungs.add({{kNot, {word, inverted}}}));
        QVERIFY(rungs.add({{kLimit, {factor, seven, five, limited}}}));
        QVERIFY(rungs.add({{kCountDown, {reached, five, count, zero}}}));
        QVERIFY(rungs.add({{kOnDelay, {done, nullptr, nullptr, elapsed, nullptr, counter}}}));
        _cl_object *timer = rungs.last;

        _cl_layer *page = rungs.page;
        QApplication::setActiveWindow(window.area);
        QVERIFY(QTest::qWaitForWindowActive(window.area));
        // The user scrolls the timer's box into view and double-clicks a slot.
        const auto openSlot = [&](int slot) {
            const QPointF box = timer->mapToScene(timer->cl_fLabelBox(slot).center());
            editor->ensureVisible(QRectF(box, QSizeF(1, 1)));
            const QPoint at = editor->mapFromScene(box);
            QTest::mouseClick(editor->viewport(), Qt::LeftButton, Qt::NoModifier, at);
            QTest::mouseDClick(editor->viewport(), Qt::LeftButton, Qt::NoModifier, at);
            return QTest::qWaitFor(
                [page] { return page->cl_vAdresForm && page->cl_vAdresForm->isVisible(); });
        };

        // The preset: 3000000000 seconds could never be counted; the form
        // says so and stays open with what was typed.
        QVERIFY(openSlot(1));
        auto *form = qobject_cast<_cl_adresform4 *>(page->cl_vAdresForm.data());
        QVERIFY(form);
        for (const QChar key : QStringLiteral("3000000000"))
            QTest::keyClick(QApplication::focusWidget(), key.toLatin1());
        QCOMPARE(form->cl_oNameField->text(), QStringLiteral("3000000000"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(window.project.cl_vWarnings.value(0).first,
                 QStringLiteral("Değişken adı: sabit süre en fazla 2147483647 olabilir"));
        QVERIFY(page->cl_vAdresForm && page->cl_vAdresForm->isVisible());
        QCOMPARE(form->cl_oNameField->text(), QStringLiteral("3000000000"));
        QVERIFY(!timer->cl_fOperand(1));
        // Thirty days of seconds are taken.
        form->cl_oNameField->selectAll();
        QTest::keyClicks(form->cl_oNameField, QStringLiteral("2592000"));
        QTest::keyClick(form->cl_oNameField, Qt::Key_Return);
        QTRY_VERIFY(!page->cl_vAdresForm || !page->cl_vAdresForm->isVisible());
        QVERIFY(timer->cl_fOperand(1));
        QCOMPARE(timer->cl_fOperand(1)->cl_vName, QStringLiteral("2592000"));
        window.project.cl_vWarnings.clear();

        // The time base: its box's last choice, seconds.
        QVERIFY(openSlot(2));
        QVERIFY(page->cl_vAdresForm &&
                qobject_cast<_cl_adresform4 *>(page->cl_vAdresForm.data())->cl_fIsComboForm());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
        QTRY_VERIFY(!page->cl_vAdresForm || !page->cl_vAdresForm->isVisible());
        QVERIFY(timer->cl_fOperand(2));
        QCOMPARE(timer->cl_fOperand(2)->cl_vPowerOnValue, QStringLiteral("sn"));

        QToolButton *simulation = toolButton(editor, QStringLiteral("Çevrimdışı simülasyon"));
        QVERIFY(simulation);
        QTest::mouseClick(simulation, Qt::LeftButton);
        QVERIFY2(editor->cl_vLinkModu == 1, qPrintable(window.project.cl_vWarnings.value(0).first));
        QTRY_COMPARE(above->cl_vLiveValue, QStringLiteral("1"));
        QTRY_COMPARE(filtered->cl_vLiveValue, QStringLiteral("27648"));
        QTRY_COMPARE(inverted->cl_vLiveValue, QStringLiteral("65535"));
        QTRY_COMPARE(limited->cl_vLiveValue, QStringLiteral("5"));
        QTRY_COMPARE(count->cl_vLiveValue, QStringLiteral("-2147483648"));
        QCOMPARE(reached->cl_vLiveValue, QStringLiteral("1"));
        // The timer's counter holds the seconds gone by, as its elapsed time.
        QTRY_VERIFY(elapsed->cl_vLiveValue.toInt() >= 1 && counter->cl_vLiveValue == elapsed->cl_vLiveValue);
        QCOMPARE(done->cl_vLiveValue, QStringLiteral("0"));
        QVERIFY2(window.project.cl_vWarnings.isEmpty(),
                 qPrintable(window.project.cl_vWarnings.value(0).first));

        QTest::mouseClick(simulation, Qt::LeftButton);
        QTRY_COMPARE(editor->cl_vLinkModu, quint8(0));
    }
};

LUMERA_TEST_MAIN(TestEditorBuildOutputs)

#include "tst_buildoutputs.moc"
