// The editor against the simulated controller, driven as a user drives it:
// the program built with the real toolchain and downloaded from the PLC
// window, the run question (also over a C program's code), link mode with
// live values in a watch table (rows and tables added while it is on
// included) and on the ladder page, a value set from the watch table, the
// controller stopping by itself, the refusals of link mode, and the retentive
// values carried through a workbook that an independent reader checks.
#include "app/widgets/butonformitem.h"
#include "app/widgets/frmtoppanel.h"
#include "build/buildpipeline.h"
#include "build/compilerfolderclaim.h"
#include "core/bannerkind.h"
#include "core/globalenv.h"
#include "core/operanddatadeger.h"
#include "core/operandmanager.h"
#include "core/packagemarker.h"
#include "core/shippeddata.h"
#include "hardware/cpu/cpusiniflari.h"
#include "hardware/cpu/vrc386r.h"
#include "hardware/otumkonfig.h"
#include "hardware/tagitem.h"
#include "hardware/tagtablo.h"
#include "ladder/editor/editorbuildhost.h"
#include "ladder/editor/editorwidget.h"
#include "ladder/editor/findentry.h"
#include "ladder/editor/findlist.h"
#include "ladder/editor/plconlinebuttons.h"
#include "ladder/editor/plcrunframe.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/object.h"
#include "link/deviceobject.h"
#include "link/linksettings.h"
#include "link/pid/pid_main_widget.h"
#include "link/pid/wpidtab.h"
#include "link/plc_upd_liste.h"
#include "link/views/pager.h"
#include "link/views/plc_item.h"
#include "link/views/plcinfo.h"
#include "link/watch/editbuton.h"
#include "link/watch/lmdmodel.h"
#include "link/watch/oprwatchtablo.h"
#include "link/watch/oprwatchtabwidget.h"
#include "messages/mailobject.h"
#include "messages/mesaj_ana_widget.h"
#include "messages/mesaj_page.h"
#include "tables/grid/lmd_grid.h"
#include "tables/grid/lmd_tableview.h"
#include "tables/oprtablowidget.h"
#include "tests/ladder/editor/editorfixture.h"
#include "tests/link/linkpeers.h"
#include "tests/support/catalogue.h"
#include "tests/support/fullfilesystem.h"
#include "tests/support/messageboxuser.h"
#include "tests/support/testenvironment.h"
#include "tests/support/typedvaluecases.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QProcess>
#include <QProgressDialog>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QUdpSocket>
#include <QtTest>

#include <functional>
#include <memory>

using namespace lumera;
using namespace lumera::test;

namespace {

const QString kMac = QStringLiteral("02:00:00:3d:4e:5f");

// The little-endian hex text of a value of `bytes` bytes, as simctl takes it.
// A value workbook as another program writes it (openpyxl): the checksum
// in B1 beside its note, then the rows, given as lines of Python on `sheet`.
bool writeValueWorkbook(const QString &path, const QString &checksum, const QString &rows)
{
    const QString script = QStringLiteral("import sys, openpyxl\n"
                                          "book = openpyxl.Workbook()\n"
                                          "sheet = book.active\n"
                                          "sheet['A1'] = 'Yan hücreyi değiştirmeyiniz!'\n"
                                          "sheet['B1'] = %1\n%2"
                                          "book.save(sys.argv[1])\n")
                               .arg(checksum, rows);
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, path});
    return python.waitForFinished(30000) && python.exitCode() == 0;
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString le(quint32 value, int bytes)
{
    QByteArray raw;
    for (int i = 0; i < bytes; ++i)
        raw.append(char((value >> (8 * i)) & 0xff));
    return QString::fromLatin1(raw.toHex());
}

// A project of an RLQ-164R with a contact on the first input driving a coil
// on the first output, a Word and three retentive operands, shown as its tab
// shows it, linked to a simulated controller through a card of its device
// list. The editor's waits pass as the event loop turns.
struct ControllerProject
{
    // openFile: a saved project opened in the editor instead of a new one
    // with the CPU.
    explicit ControllerProject(const QString &address, const QStringList &simctlOptions = {},
                               const QString &cpu = QStringLiteral("RLQ-164R"), const QString &macText = kMac,
                               const QString &openFile = QString())
        : peerProcess(QStringList{QStringLiteral("--address"), address, QStringLiteral("--mac"), macText,
                                  QStringLiteral("--plc-model"), QStringLiteral("36")} +
                      simctlOptions),
          mac(macText)
    {
        // The link keeps its real time-outs: the controller is a separate
        // process, and a busy machine must not make its replies late.
        LinkSettings::cl_fSetTimeScale(1.0);
        cpusiniflari::kaydet();
        editor = project.cl_vEditor;
        QDir(_cl_buildPipeline::cl_fCompilerFolder()).removeRecursively();
        ready = openFile.isEmpty() ? editor->cl_fYeniProje(project.path(QStringLiteral("Hat.zpr"))) &&
                                         editor->cl_oKonfig->cl_fModulEkle(cpu, 25) == 0
                                   : editor->cl_fProjeOku(openFile);
        editor->cl_oKonfig->cl_fOperandDatalarUpdtae();
        editor->cl_oKutuphane.cl_vOnlineChksumKontrol = false;
        editor->cl_oProjeKunyesi.cl_vGeriYuklemeAktif = false;
        QObject::connect(&ticker, &QTimer::timeout, [this] { project.cl_vClock.advance(1000); });
        ticker.start(0);

        _cl_operandManager *operands = editor->cl_vOperandManager;
        for (int slot = 0; slot < cl_vOperandSlotCount; ++slot) {
            _cl_operandDataDeger *record = operands->cl_vSlots[slot];
            if (!record || record->cl_vDataType != QLatin1String("Bit"))
                continue;
            if (!input && record->cl_vSystemName.contains(QLatin1String("IP[0]")))
                input = record;
            if (!output && record->cl_vSystemName.contains(QLatin1String("QP[0]")))
                output = record;
        }
        ready = ready && input && output;
        counter = declare(QStringLiteral("Sayac"), QStringLiteral("Word"), false);
        kept[0] = declare(QStringLiteral("KalanAdet"), QStringLiteral("Word"), true);
        kept[1] = declare(QStringLiteral("KalanIsi"), QStringLiteral("Real"), true);
        kept[2] = declare(QStringLiteral("KalanSure"), QStringLiteral("Double word"), true);
        _cl_layer *page = editor->cl_oLayerList.value(0);
        ready = ready && page;
        if (ready) {
            // The shipped library: 0 a normally open contact, 6 a coil.
            contact = page->cl_fCreateObject(0, QPointF(31.2, 160));
            contact->cl_fSetOperand(0, input);
            page->cl_fConnectToRail(contact->cl_vItemNo, true);
            _cl_object *coil = page->cl_fCreateObject(6, QPointF(131.2, 160));
            coil->cl_fSetOperand(0, output);
            page->cl_fConnectCommands(contact->cl_vItemNo, coil->cl_vItemNo);
        }

        editor->cl_fUpdateToolbarForLayer();
        area = editor->cl_fContentArea();
        area->resize(1100, 700);
        area->show();
        watch = editor->cl_fWatchPanel();
        watch->resize(500, 400);
        watch->show();
        table = watch->cl_faddTabWidget(QStringLiteral("Hat"));
        watch->cl_fAktifTabloyaOperandEkle(counter);

        // The controller's card: the user types its password and connects,
        // which links the editor to it (as the editor's device list does).
        ready = ready && peerProcess.cl_fStart();
        device = new _cl_DeviceObject;
        device->cl_vMac = mac;
        device->cl_vIp = address;
        device->cl_vConnected = true; // the discovery has seen it
        cl_oDeviceMap.insert(mac, device);
        card.cl_fSetDevice(device);
        QObject::connect(&card, &_plc_item::cl_fsigCihazBaglan, editor, &_cl_editor::cl_fCihazBaglan);
        if (!ready)
            return;
        QSignalSpy events(device, &_cl_DeviceObject::cl_fDeviceStatus);
        auto *password = card.findChild<QLineEdit *>(QStringLiteral("lineEdit_2"));
        auto *connectButton = card.findChild<QAbstractButton *>(QStringLiteral("push_baglan"));
        ready = password && connectButton;
        if (!ready)
            return;
        password->setText(QStringLiteral("1234"));
        QTest::mouseClick(connectButton, Qt::LeftButton);
        ready = cl_fWaitUntil([&] { return cl_fStatusCodes(events).contains(int(cl_eConnected)); }, 10000) &&
                cl_fWaitUntil([&] { return editor->cl_fStatusPanel()->cl_fState() == 1; }, 10000);
    }

    ~ControllerProject()
    {
        cl_oDeviceMap.remove(mac);
        // The editor goes first, then the controller it was linked to.
        delete project.cl_vEditor;
        delete device;
    }

    _cl_operandDataDeger *declare(const QString &name, const QString &type, bool retentive)
    {
        _cl_operandDataDeger *record = editor->cl_vOperandManager->cl_fGetOrCreateOperand(name);
        record->cl_vDataType = type;
        record->cl_vRetentive = retentive;
        if (retentive)
            record->cl_vPowerOnValue.clear();
        return record;
    }

    SimctlPeer &peer() { return peerProcess; }

    // "Farklı kaydet" into a folder of its own in the test's folder,
    // <name>/<name>.zpr; the file, empty when the save did not go there.
    QString saveIntoFolder(const QString &name)
    {
        const QString file = project.path(name) + QLatin1Char('/') + name + QStringLiteral(".zpr");
        if (!QDir().mkpath(QFileInfo(file).absolutePath()))
            return QString();
        editor->cl_vSaveAsQuestion = [file](const QString &) { return file; };
        editor->cl_fProjeFarkliKaydet();
        return editor->cl_oProjeKunyesi.cl_vDosyaYolu == file ? file : QString();
    }

    // The project keeps its copy in the controller and is saved into a
    // folder of its own; its file.
    QString saveKeepingItsCopy(const QString &name)
    {
        editor->cl_oProjeKunyesi.cl_vGeriYuklemeAktif = true;
        return saveIntoFolder(name);
    }

    // As the main window opens a copy the data folder kept of the project,
    // one of an earlier version that cannot tell which save it was made
    // from: recovered, asking before its save replaces the project's file.
    void recoveredFromDataFolder()
    {
        editor->cl_vRecoveredFrom = project.path(QStringLiteral("Recovery/Pompa.zpr.recovery"));
        editor->cl_vBase = _cl_projectFileState();
        editor->cl_vBase.cl_vKind = _cl_projectFileState::Kind::Unknown;
    }

    // Opens the PLC window from the toolbar and clicks one of its buttons.
    void plcButton(QAbstractButton *button)
    {
        if (!editor->cl_oUstPanel->cl_fIsOpen()) {
            QTest::mouseClick(toolButton(editor, QStringLiteral("Cihaz")), Qt::LeftButton);
            finishSlide(editor);
        }
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // The project's window becomes the active one, as a user's click makes it.
    bool activate()
    {
        QApplication::setActiveWindow(area);
        return QTest::qWaitForWindowActive(area);
    }

    // The run question at rest in sight (it rests past the right edge of the
    // content area once it slid away).
    bool questionInSight() const
    {
        const QWidget *question = editor->cl_fRunFrame();
        return question->isVisible() && question->x() < question->parentWidget()->width();
    }

    // Downloads the program from the PLC window and runs it from the run
    // question; true once the controller runs it. The download builds the
    // program first, which takes what a busy machine gives it: the wait is
    // bounded for a hang, and ends at once when the download says it failed.
    bool downloadAndRun()
    {
        plcButton(editor->cl_oPLCYukleButonu);
        const QString failed = QStringLiteral("Program yüklenemedi!!");
        if (!cl_fWaitUntil(
                [this, &failed] {
                    return editor->cl_fRunFrame()->isVisible() || editor->cl_oDurumEtiketi->text() == failed;
                },
                600000) ||
            !editor->cl_fRunFrame()->isVisible())
            return false;
        finishSlide(editor);
        if (editor->cl_fStatusPanel()->cl_fState() != 0)
            return false; // stopped for the download
        QTest::mouseClick(editor->cl_fRunFrame()->findChild<QPushButton *>(QStringLiteral("pushButton_2")),
                          Qt::LeftButton);
        return cl_fWaitUntil([this] { return editor->cl_fStatusPanel()->cl_fState() == 1; }, 10000);
    }

    // A button of the window "Hafıza<->Dosya" of the toolbar slides out, by
    // its tooltip; the window is opened first.
    QToolButton *valueFileButton(const QString &tooltip)
    {
        if (!editor->cl_oHafizaPenceresi || !editor->cl_oHafizaPenceresi->isVisible()) {
            QTest::mouseClick(toolButton(editor, QStringLiteral("Hafıza<->Dosya")), Qt::LeftButton);
            finishSlide(editor);
        }
        for (QToolButton *button : editor->cl_oHafizaPenceresi->findChildren<QToolButton *>())
            if (button->toolTip() == tooltip)
                return button;
        return nullptr;
    }

    // The byte offset of an operand in the controller's variable block, in hex.
    static QString address(const _cl_operandDataDeger *operand)
    {
        const int offset = operand->cl_vHwOffset != -1 ? operand->cl_vHwOffset : operand->cl_vBlockOffset;
        return QString::number(offset, 16);
    }

    QString memory(const _cl_operandDataDeger *operand, int bytes)
    {
        peer().cl_fControl(QStringLiteral("get %1 %2").arg(address(operand)).arg(bytes));
        return peer().cl_fWaitFor(QStringLiteral("mem "), 5000).mid(4);
    }

    SimctlPeer peerProcess;
    QString mac;
    EditorProject project;
    _cl_editor *editor = nullptr;
    _cl_DeviceObject *device = nullptr;
    _plc_item card{true};
    QTimer ticker;
    QWidget *area = nullptr;
    _cl_oprwatch_tablo *watch = nullptr;
    _cl_oprwatch_tabWidget *table = nullptr;
    _cl_operandDataDeger *input = nullptr;
    _cl_operandDataDeger *output = nullptr;
    _cl_operandDataDeger *counter = nullptr;
    _cl_operandDataDeger *kept[3] = {nullptr, nullptr, nullptr};
    _cl_object *contact = nullptr;
    bool ready = false;
};

// A card of the project's controller in a window of its own beside the
// project, at its front page, as the start page's list shows it. Null when
// the window did not come on screen.
_plc_item *cardBeside(ControllerProject &p, QWidget &window)
{
    window.resize(340, 340);
    auto *card = new _plc_item(false, &window);
    card->resize(340, card->maximumHeight());
    card->cl_fSetDevice(p.device);
    card->cl_fUpdateFromDevice(true);
    window.show();
    return QTest::qWaitForWindowExposed(&window) ? card : nullptr;
}

// Lines of Python for writeValueWorkbook: a row for each of the project's
// three retentive operands, with the values first, first + 1, first + 2.
QString keptRows(const ControllerProject &p, int first)
{
    QString rows;
    for (int i = 0; i < 3; ++i)
        rows += QStringLiteral("sheet.cell(row=%1, column=1, value='%2')\n"
                               "sheet.cell(row=%1, column=2, value=%3)\n")
                    .arg(i + 2)
                    .arg(p.kept[i]->cl_vName)
                    .arg(first + i);
    return rows;
}

// What the controller says of itself in a discovery answer (its MAC address,
// then the text), as the network brings it to the discovery.
QByteArray discoveryAnswer(const QByteArray &text)
{
    return QByteArray::fromHex(kMac.toLatin1().replace(':', "")) + text;
}

// The controller's card in a window of its own, its upload page opened with
// the clicks a user makes and the project's restore password and a target
// typed in: its "Upload" button is the next press. Null when a page did not
// come.
_plc_item *cardAtItsUploadPage(ControllerProject &p, QWidget &window)
{
    _plc_item *card = cardBeside(p, window);
    if (!card)
        return nullptr;
    const auto settled = [card] { return cl_fWaitUntil([card] { return !card->cl_fPager()->cl_fBusy(); }); };
    for (const char *button : {"push_ayarlar", "toolButton_3"}) {
        QTest::mouseClick(card->findChild<QAbstractButton *>(QLatin1String(button)), Qt::LeftButton);
        if (!settled())
            return nullptr;
    }
    card->findChild<QLineEdit *>(QStringLiteral("lineEdit_16"))->setText(QStringLiteral("9382"));
    card->findChild<QLineEdit *>(QStringLiteral("lineEdit_17"))->setText(p.project.path("Geri.zpr"));
    return card;
}

// Debian's own workbook reader: the first sheet's cells as text, row by row.
QList<QStringList> readWithOpenpyxl(const QString &path)
{
    const QString script =
        QStringLiteral("import json, sys, openpyxl\n"
                       "sheet = openpyxl.load_workbook(sys.argv[1]).worksheets[0]\n"
                       "print(json.dumps([[repr(c.value) for c in row] for row in sheet.iter_rows()]))\n");
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, path});
    if (!python.waitForFinished(30000) || python.exitCode() != 0)
        return {};
    QList<QStringList> rows;
    for (const QJsonValue &row : QJsonDocument::fromJson(python.readAllStandardOutput()).array()) {
        QStringList cells;
        for (const QJsonValue &cell : row.toArray())
            cells.append(cell.toString());
        rows.append(cells);
    }
    return rows;
}

// Whether a message says that a step waits for the controller's answer.
bool saysItWaits(const QPair<QString, int> &message)
{
    return message.second == cl_cBannerWarning &&
           message.first.contains(QStringLiteral("PLC'nin cevabı bekleniyor"));
}

// What a project told, without the waits it said (a slow machine may say
// them of any step).
QList<QPair<QString, int>> toldBesidesWaits(const EditorProject &project)
{
    QList<QPair<QString, int>> told;
    for (const auto &message : project.cl_vWarnings)
        if (!saysItWaits(message))
            told << message;
    return told;
}

// The colour of the value box of the contact as the page paints it.
QColor valueBoxColour(_cl_object *object)
{
    const QRectF box = object->mapRectToScene(object->cl_fValueBox(0));
    QImage image(box.size().toSize(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    object->scene()->render(&painter, QRectF(QPointF(0, 0), box.size()), box);
    painter.end();
    return image.pixelColor(3, 3);
}

// The value of a whole number in the controller's variable block, as the
// little-endian hex text simctl prints for it.
qint64 fromLittleEndianHex(const QString &text)
{
    const QByteArray bytes = QByteArray::fromHex(text.toLatin1());
    qint64 value = 0;
    for (int i = bytes.size() - 1; i >= 0; --i)
        value = value << 8 | quint8(bytes.at(i));
    return value;
}

// The system operand of an image point ("mem->IP[1]").
_cl_operandDataDeger *systemOperand(_cl_operandManager *operands, const QString &system)
{
    for (int slot = 0; slot < cl_vOperandSlotCount; ++slot) {
        _cl_operandDataDeger *record = operands->cl_vSlots[slot];
        if (record && record->cl_vSystemName == system)
            return record;
    }
    return nullptr;
}

// A timer of the shipped library (22 on-delay, 23 off-delay) on a page, as
// the operand pop-up fills it: its output, a constant preset, the time base
// chosen from the slot's list, the elapsed time and the counter; the hidden
// slots are left to the build.
_cl_object *placeTimer(_cl_editor *editor, _cl_layer *page, int command, QPointF at,
                       _cl_operandDataDeger *output, const QString &preset, const QString &timeBase,
                       const QString &elapsed, const QString &counter)
{
    _cl_operandManager *operands = editor->cl_vOperandManager;
    _cl_object *timer = page->cl_fCreateObject(command, at);
    const auto operand = [operands](const QString &name, const QString &type) {
        _cl_operandDataDeger *record = operands->cl_fGetOrCreateOperand(name);
        record->cl_vDataType = type;
        return record;
    };
    _cl_operandDataDeger *base = operand(QStringLiteral("_Combo_") + elapsed, QStringLiteral("Combo"));
    base->cl_vPowerOnValue = timeBase;
    base->cl_vText = QString::number(QStringList{"ms", "10ms", "100ms", "s"}.indexOf(timeBase));
    base->cl_vHidden = true;
    timer->cl_fSetOperand(0, output);
    timer->cl_fSetOperand(1, operand(preset, QStringLiteral("Sbt")));
    timer->cl_fSetOperand(2, base);
    timer->cl_fSetOperand(3, operand(elapsed, QStringLiteral("Integer")));
    timer->cl_fSetOperand(5, operand(counter, QStringLiteral("Integer")));
    return timer;
}

} // namespace

class TestEditorOnlineLink : public QObject
{
    Q_OBJECT

    QTemporaryDir cl_vProgramFolder;

private slots:
    void initTestCase()
    {
        // The shipped command library: the program must compile.
        QVERIFY(ShippedData::cl_fInstallMissing(ShippedData::cl_fShippedFolder(),
                                                cl_oGlobalEnv->cl_vAppDataPath + "PLCData") > 0);
        // The image a download leaves in the program's folder goes to one of
        // this test's own, not beside the test programs that others install from.
        QVERIFY(cl_vProgramFolder.isValid());
        _cl_DeviceObject::cl_vProgramFolder = cl_vProgramFolder.path() + QLatin1Char('/');
    }

    void cleanupTestCase() { _cl_DeviceObject::cl_vProgramFolder.clear(); }

    void downloadLinkModeAndTheControllerStopping()
    {
        ControllerProject p(QStringLiteral("127.0.0.80"));
        QVERIFY(p.ready);
        _cl_editor *editor = p.editor;
        editor->cl_oProjeKunyesi.cl_vGeriYuklemeAktif = true;
        editor->cl_oProjeKunyesi.cl_vGeriYuklemeSifresi = QStringLiteral("Abc12345");
        QCOMPARE(p.card.cl_vEditorLinked, quint8(1));
        QCOMPARE(editor->cl_fDeviceObject(true), p.device);
        QCOMPARE(editor->cl_oStopEtiketi->text(), QStringLiteral("RUN"));
        QCOMPARE(editor->cl_oProjeKunyesi.cl_vBagliCihaz, kMac);

        // What the status label says while the image goes out.
        QStringList progress;
        QObject::connect(p.device, &_cl_DeviceObject::cl_fDeviceStatus, editor, [&](DeviceStatus status) {
            if (status == cl_eSendProgress)
                progress.append(editor->cl_oDurumEtiketi->text());
        });
        p.plcButton(editor->cl_oPLCYukleButonu);
        QVERIFY2(
            !p.peer().cl_fWaitFor(QStringLiteral("program "), 60000).isEmpty(),
            qPrintable(p.project.cl_vWarnings.isEmpty() ? QString() : p.project.cl_vWarnings.last().first));
        QVERIFY(
            p.peer().cl_fLinesStartingWith(QStringLiteral("program ")).last().endsWith(QLatin1String(" ok")));
        QVERIFY(!progress.isEmpty());
        for (const QString &text : progress)
            QVERIFY2(QRegularExpression(QStringLiteral("^Program yükleniyor..%\\d+$")).match(text).hasMatch(),
                     qPrintable(text));
        QVERIFY(p.project.warned(QStringLiteral("Program yükleniyor.."), 0));

        // The project copy follows, then the run question.
        QTRY_VERIFY_WITH_TIMEOUT(editor->cl_fRunFrame()->isVisible(), 30000);
        QCOMPARE(editor->cl_oDurumEtiketi->text(), QStringLiteral("Program yüklendi.."));
        QCOMPARE(editor->cl_oStopEtiketi->text(), QStringLiteral("STOP"));
        QCOMPARE(editor->cl_fStatusPanel()->cl_fState(), 0);
        QVERIFY(!editor->cl_oPLCLinkButonu->isEnabled());
        QCOMPARE(editor->cl_oPLCLinkDelayTimer->interval(), LinkSettings::cl_fMs(4000));
        QFile copy(p.peer().cl_fOutDir() + QStringLiteral("/ladderfile.dat"));
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QFile saved(editor->cl_oProjeKunyesi.cl_vDosyaYolu);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(qUncompress(copy.readAll()), saved.readAll());
        finishSlide(editor);
        QWidget *page = editor->viewport();
        QCOMPARE(editor->cl_fRunFrame()->mapToGlobal(editor->cl_fRunFrame()->rect().bottomRight()),
                 page->mapToGlobal(QPoint(page->width() - 9, page->height() - 9)));
        QTRY_VERIFY(editor->cl_oPLCLinkButonu->isEnabled());

        // "Devam": the controller runs the program.
        QTest::mouseClick(editor->cl_fRunFrame()->findChild<QPushButton *>(QStringLiteral("pushButton_2")),
                          Qt::LeftButton);
        QVERIFY(!p.peer().cl_fWaitFor(QStringLiteral("rx tcp run"), 5000).isEmpty());
        QTRY_COMPARE(editor->cl_fStatusPanel()->cl_fState(), 1);
        QCOMPARE(editor->cl_oStopEtiketi->text(), QStringLiteral("RUN"));

        // Link mode with the program check: the controller runs this very program.
        editor->cl_oKutuphane.cl_vOnlineChksumKontrol = true;
        QTRY_VERIFY(editor->cl_oPLCLinkButonu->isEnabled());
        p.plcButton(editor->cl_oPLCLinkButonu);
        QTRY_COMPARE_WITH_TIMEOUT(editor->cl_vLinkModu, quint8(2), 60000);
        QVERIFY(p.device->cl_vLinkActive);

        // The Word the watch table shows comes from the controller's memory.
        LMdModel *model = p.table->cl_oModel;
        p.peer().cl_fControl(
            QStringLiteral("set %1 %2").arg(ControllerProject::address(p.counter), le(4660, 2)));
        QTRY_COMPARE(model->index(0, 1).data().toString(), QStringLiteral("4660"));

        // The ladder page shows the contact's live state.
        QTRY_COMPARE(p.input->cl_vLiveValue, QStringLiteral("0"));
        QCOMPARE(valueBoxColour(p.contact), QColor(QStringLiteral("#f79696")));
        p.peer().cl_fControl(QStringLiteral("input 01"));
        QTRY_COMPARE(p.input->cl_vLiveValue, QStringLiteral("1"));
        QCOMPARE(valueBoxColour(p.contact), QColor(QStringLiteral("#96f7b8")));

        // "Set" in the watch table writes the value into the controller.
        QTableView *view = p.table->cl_oView;
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                          view->visualRect(model->index(0, 1)).center());
        QTRY_VERIFY(view->viewport()->findChild<_cl_editButon *>());
        auto *edit = view->viewport()->findChild<_cl_editButon *>();
        edit->cl_oEdit->selectAll();
        QTest::keyClicks(edit->cl_oEdit, QStringLiteral("1234"));
        QTest::mouseClick(edit->cl_oSet, Qt::LeftButton);
        const QString written = p.peer().cl_fWaitFor(QStringLiteral("rx tcp wrmem "), 10000);
        QCOMPARE(written,
                 QStringLiteral("rx tcp wrmem %1%2")
                     .arg(ControllerProject::address(p.counter).toUpper().rightJustified(4, QLatin1Char('0')))
                     .arg(QStringLiteral("02") + le(1234, 2)));
        QCOMPARE(p.memory(p.counter, 2), le(1234, 2));
        QTRY_COMPARE(model->index(0, 1).data().toString(), QStringLiteral("1234"));

        // Another project, of another CPU family (another I/O image size),
        // turns to its live modes meanwhile: this project's controller is
        // still forced with this project's geometry, its force images 32 and
        // 64 bytes after the input.
        {
            EditorProject other;
            QCOMPARE(other.cl_vEditor->cl_oKonfig->cl_fModulEkle(QStringLiteral("RZV-196R"), 25), 0);
            other.cl_vEditor->cl_fGrafWatchLinkEmir(true); // no controller: refused, its geometry taken
            QCOMPARE(other.cl_vEditor->cl_vIOOffset, 280);
        }
        p.watch->cl_fAktifTabloyaOperandEkle(p.input);
        model->cl_fForceBitSet(model->rowCount() - 1, QStringLiteral("F1"));
        const int n = 32;
        for (const int image : {2, 3}) {
            const QString address = QString::number(p.input->cl_vHwOffset + image * n, 16).toUpper();
            QVERIFY2(!p.peer()
                          .cl_fWaitFor(QStringLiteral("rx tcp wrmem %1").arg(address.rightJustified(4, '0')),
                                       10000)
                          .isEmpty(),
                     qPrintable(p.peer().cl_fLinesStartingWith(QStringLiteral("rx tcp wrmem")).join('\n')));
        }

        // The controller stops by itself: link mode ends.
        p.peer().cl_fControl(QStringLiteral("runstate 2"));
        QTRY_COMPARE(editor->cl_vLinkModu, quint8(0));
        QVERIFY(!p.device->cl_vLinkActive);
        QCOMPARE(editor->cl_fStatusPanel()->cl_fState(), 0);
        QCOMPARE(editor->cl_oStopEtiketi->text(), QStringLiteral("STOP"));
        QCOMPARE(model->index(0, 1).data().toString(), QString());
    }

    // With a C program's code shown in place of the page, "Program yükle" in
    // the PLC window: the run question comes over the code, in sight, and its
    // "Devam" runs the program in the controller.
    void runQuestionOverACProgram()
    {
        ControllerProject p(QStringLiteral("127.0.0.90"));
        QVERIFY(p.ready);
        _cl_editor *editor = p.editor;
        _cl_projeOgesi *item = p.project.add(1, 1, QStringLiteral("Hesap")); // a C program
        QVERIFY(item);
        editor->cl_fOpenProjectItem(item);
        EditorWidget *code = editor->cl_oCKodEditor;
        QVERIFY(code && code->isVisible());
        QVERIFY(!editor->isVisible());

        p.plcButton(editor->cl_oPLCYukleButonu);
        _cl_plcrunframe *question = editor->cl_fRunFrame();
        QVERIFY2(cl_fWaitUntil([&] { return question->isVisible(); }, 60000),
                 qPrintable(p.project.cl_vWarnings.isEmpty() ? QString() : p.project.cl_vWarnings.last().first));
        finishSlide(editor);
        QVERIFY(p.peer().cl_fLinesStartingWith(QStringLiteral("program ")).last().endsWith(QLatin1String(" ok")));
        QCOMPARE(editor->cl_fStatusPanel()->cl_fState(), 0);
        QVERIFY(code->isVisible());
        // The question lies over the code's bottom-right corner, its buttons on top.
        QWidget *text = code->cl_oEditor->viewport();
        QCOMPARE(question->mapToGlobal(question->rect().bottomRight()),
                 text->mapToGlobal(QPoint(text->width() - 9, text->height() - 9)));
        auto *run = question->findChild<QPushButton *>(QStringLiteral("pushButton_2"));
        QWidget *area = p.area;
        QCOMPARE(area->childAt(area->mapFromGlobal(run->mapToGlobal(run->rect().center()))),
                 static_cast<QWidget *>(run));

        QTest::mouseClick(run, Qt::LeftButton);
        QVERIFY(!p.peer().cl_fWaitFor(QStringLiteral("rx tcp run"), 5000).isEmpty());
        QTRY_COMPARE(editor->cl_fStatusPanel()->cl_fState(), 1);
        QCOMPARE(editor->cl_oStopEtiketi->text(), QStringLiteral("RUN"));
        QVERIFY(code->isVisible());
    }

    // Link mode first, then the watch panel: a row "Ekle" adds under the
    // counter in the table made before, and a table added with "Tablo ekle",
    // opened, given a row with "Ekle" and an operand typed into it. Both
    // show the controller's values.
    void watchRowsAddedDuringLinkMode()
    {
        ControllerProject p(QStringLiteral("127.0.0.91"));
        QVERIFY(p.ready);
        _cl_editor *editor = p.editor;
        QTRY_VERIFY(editor->cl_oPLCLinkButonu->isEnabled());
        p.plcButton(editor->cl_oPLCLinkButonu);
        QTRY_COMPARE_WITH_TIMEOUT(editor->cl_vLinkModu, quint8(2), 60000);
        p.peer().cl_fControl(
            QStringLiteral("set %1 %2").arg(ControllerProject::address(p.counter), le(4660, 2)));
        p.peer().cl_fControl(
            QStringLiteral("set %1 %2").arg(ControllerProject::address(p.kept[0]), le(321, 2)));
        p.peer().cl_fControl(
            QStringLiteral("set %1 %2").arg(ControllerProject::address(p.kept[1]), le(0x40200000, 4)));
        LMdModel *model = p.table->cl_oModel;
        QTRY_COMPARE(model->index(0, 1).data().toString(), QStringLiteral("4660"));

        // The counter's row current, "Ekle": the operand after it.
        p.table->cl_oView->setCurrentIndex(model->index(0, 2));
        QTest::mouseClick(p.table->cl_oAddButton, Qt::LeftButton);
        QCOMPARE(model->rowCount(), 2);
        QCOMPARE(model->cl_fOperand(1), p.kept[0]);
        QTRY_COMPARE(model->index(1, 1).data().toString(), QStringLiteral("321"));

        // A table of its own, opened from its tab; the operand typed in.
        QTest::mouseClick(p.watch->cl_oAddTableButton, Qt::LeftButton);
        QTabBar *tabs = p.watch->cl_oTabs->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(1).center());
        _cl_oprwatch_tabWidget *added = p.watch->cl_fTable(1);
        QTRY_VERIFY(added->isVisible());
        QTest::mouseClick(added->cl_oAddButton, Qt::LeftButton);
        QTableView *view = added->cl_oView;
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                           view->visualRect(added->cl_oModel->index(0, 0)).center());
        auto *combo = view->viewport()->findChild<QComboBox *>();
        QVERIFY(combo);
        combo->lineEdit()->selectAll();
        QTest::keyClicks(combo->lineEdit(), QStringLiteral("KalanIsi"));
        QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
        QTRY_VERIFY(!view->viewport()->findChild<QComboBox *>());
        QCOMPARE(added->cl_oModel->cl_fOperand(0), p.kept[1]);
        QTRY_COMPARE(added->cl_oModel->index(0, 1).data().toString(), QStringLiteral("2.5"));
        editor->cl_fLinkModeOff();
    }

    // A PID block made before the download: the PID page's own "Link" button
    // switches the editor's online link, the page shows the controller's
    // process value, a coefficient typed into its live column reaches the
    // controller with the save trigger, and the same button ends the link.
    void pidPageOnTheEditorsLink()
    {
        ControllerProject p(QStringLiteral("127.0.0.88"));
        QVERIFY(p.ready);
        _cl_editor *editor = p.editor;
        _cl_pid_main_widget *pids = editor->cl_fPidPanel();
        pids->resize(900, 700);
        pids->show();
        QVERIFY(QTest::qWaitForWindowExposed(pids));
        QTest::mouseClick(pids->findChild<QPushButton *>(QStringLiteral("cl_wButonPIDEkle")), Qt::LeftButton);
        QCOMPARE(pids->cl_fPIDCount(), 1);
        _cl_wPIDTab *tab = pids->cl_fTab(0);
        auto *link = pids->findChild<QPushButton *>(QStringLiteral("buton_link"));
        auto *autotune = tab->findChild<QCheckBox *>(QStringLiteral("checkBox_3"));
        QVERIFY(link && autotune);
        QVERIFY2(
            p.downloadAndRun(),
            qPrintable(p.project.cl_vWarnings.isEmpty() ? QString() : p.project.cl_vWarnings.last().first));

        QTRY_VERIFY(link->isEnabled());
        QTest::mouseClick(link, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(editor->cl_vLinkModu, quint8(2), 60000);
        QVERIFY(autotune->isEnabled());
        QVERIFY(!tab->findChild<QPushButton *>(QStringLiteral("pushButton"))->isEnabled()); // "PID Sil"

        // The program has started once the power-on cycle time is in place.
        const _cl_operandDataDeger *cycle = tab->cl_oRowOperand.value(_cl_wPIDTab::cl_eCycle);
        QTRY_COMPARE(p.memory(cycle, 4), le(1000, 4));
        const _cl_operandDataDeger *process = tab->cl_oRowOperand.value(_cl_wPIDTab::cl_eProcess);
        p.peer().cl_fControl(QStringLiteral("set %1 %2").arg(ControllerProject::address(process), le(37, 4)));
        QTRY_COMPARE(tab->cl_oTable->cl_fCellText(_cl_wPIDTab::cl_eColLive, _cl_wPIDTab::cl_eProcess),
                     QStringLiteral("37"));

        _cl_operandDataDeger *ki = tab->cl_oRowOperand.value(_cl_wPIDTab::cl_eKi);
        _cl_operandDataDeger *save = tab->cl_oRowOperand.value(_cl_wPIDTab::cl_eSave);
        _cl_lmd_tableview *view = tab->cl_oTable->cl_oView;
        const QModelIndex cell = view->model()->index(_cl_wPIDTab::cl_eKi, _cl_wPIDTab::cl_eColLive);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(cell).center());
        if (!view->indexWidget(cell))
            view->edit(cell);
        auto *entry = qobject_cast<QLineEdit *>(view->indexWidget(cell));
        QVERIFY(entry);
        entry->selectAll();
        QTest::keyClicks(entry, QStringLiteral("2,5"));
        QTest::keyClick(entry, Qt::Key_Return);
        const auto wrmemTo = [&](const _cl_operandDataDeger *operand) {
            return QStringLiteral("rx tcp wrmem ") +
                   ControllerProject::address(operand).toUpper().rightJustified(4, QLatin1Char('0'));
        };
        QVERIFY(!p.peer().cl_fWaitFor(wrmemTo(ki), 10000).isEmpty());
        QVERIFY(!p.peer().cl_fWaitFor(wrmemTo(save), 10000).isEmpty());
        QCOMPARE(p.memory(ki, 4), QStringLiteral("00002040")); // 2.5 as a float
        QCOMPARE(p.memory(save, 1), QStringLiteral("01"));
        QTRY_COMPARE(tab->cl_oTable->cl_fCellText(_cl_wPIDTab::cl_eColLive, _cl_wPIDTab::cl_eKi),
                     QStringLiteral("2.5"));

        // What the user reads in the "Link" column: the controller's values,
        // a zero it holds included.
        const auto shown = [view](int key) {
            return view->model()->index(key, _cl_wPIDTab::cl_eColLive).data().toString();
        };
        QCOMPARE(shown(_cl_wPIDTab::cl_eKi), QStringLiteral("2.5"));
        QCOMPARE(shown(_cl_wPIDTab::cl_eKp), QStringLiteral("0"));

        QTest::mouseClick(link, Qt::LeftButton);
        QTRY_COMPARE(editor->cl_vLinkModu, quint8(0));
        QCOMPARE(tab->cl_oTable->cl_fCellText(_cl_wPIDTab::cl_eColLive, _cl_wPIDTab::cl_eProcess), QString());
        QVERIFY(!autotune->isEnabled());
        // Off the link the column shows no value at all, not a zero the
        // controller does not hold, however long the user looks.
        for (int look = 0; look < 3; ++look) {
            for (int key = _cl_wPIDTab::cl_eProcess; key <= _cl_wPIDTab::cl_eDirection; ++key)
                QVERIFY2(shown(key).isEmpty(), qPrintable(QStringLiteral("row %1 shows %2").arg(key).arg(shown(key))));
            QTest::qWait(200);
        }

        // On again, the chart drawing: two reads answered with noise do not
        // stop the live values.
        QTest::mouseClick(link, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(editor->cl_vLinkModu, quint8(2), 60000);
        auto *chart = tab->findChild<QCheckBox *>(QStringLiteral("checkBox_2"));
        QVERIFY(chart);
        QTest::mouseClick(chart, Qt::LeftButton);
        QVERIFY(tab->cl_oLogTimer->isActive());
        QTRY_COMPARE(shown(_cl_wPIDTab::cl_eProcess), QStringLiteral("37"));
        p.peer().cl_fControl(QStringLiteral("garbage 2"));
        QVERIFY(!p.peer().cl_fWaitFor(QStringLiteral("ok garbage"), 5000).isEmpty());
        QTRY_COMPARE(p.peer().cl_fCount(QStringLiteral("garbled ")), 2);
        p.peer().cl_fControl(QStringLiteral("set %1 %2").arg(ControllerProject::address(process), le(41, 4)));
        QTRY_COMPARE(shown(_cl_wPIDTab::cl_eProcess), QStringLiteral("41"));
        QCOMPARE(editor->cl_vLinkModu, quint8(2));

        // Noise from then on: the link ends where the user sees it.
        p.project.cl_vWarnings.clear();
        p.peer().cl_fControl(QStringLiteral("garbage 1000"));
        QTRY_COMPARE_WITH_TIMEOUT(editor->cl_vLinkModu, quint8(0), 30000);
        QVERIFY(!p.project.cl_vWarnings.isEmpty());
        QVERIFY(p.project.cl_vWarnings.last().first.startsWith(QStringLiteral("PLC bağlantısı kesildi")));
        QCOMPARE(p.project.cl_vWarnings.last().second, 1);
        QVERIFY(editor->cl_fStatusPanel()->cl_vLogHtml.contains(QStringLiteral("PLC bağlantısı kesildi")));
        QVERIFY(!tab->cl_oLogTimer->isActive());
        QVERIFY(!chart->isChecked());
        for (int key = _cl_wPIDTab::cl_eProcess; key <= _cl_wPIDTab::cl_eDirection; ++key)
            QVERIFY2(shown(key).isEmpty(),
                     qPrintable(QStringLiteral("row %1 shows %2").arg(key).arg(shown(key))));
        QVERIFY(!p.device->cl_vLinkActive);
    }

    // Refusals of a controller that answers: it is connected and would take a
    // program, yet none is announced to it.
    void downloadRefusals_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("cpu");
        QTest::addColumn<QStringList>("simctl");
        QTest::addColumn<QString>("mac");
        QTest::addColumn<QString>("message");
        QTest::newRow("a controller of another model")
            << "127.0.0.84"
            << "RLQ-164R" << QStringList{QStringLiteral("--plc-model"), QStringLiteral("37")} << QString(kMac)
            << "Konfigürasyon CPU modeli ile bağlı cihaz modeli uyuşmuyor!";
        QTest::newRow("a console on port 23 without the maker's prefix")
            << "127.0.0.85"
            << "RLQ-164R" << QStringList() << "0a:1b:2c:3d:4e:5f"
            << "Bağlı cihazın MAC adresi bir PLC'ye ait değil, program yüklenmedi.";
        QTest::newRow("loader 103 under firmware 400")
            << "127.0.0.86"
            << "RLQ-2118R" << QStringList{QStringLiteral("--plc-model"), QStringLiteral("37"),
                                          QStringLiteral("--firmware"),  QStringLiteral("400"),
                                          QStringLiteral("--loader"),    QStringLiteral("103")}
            << QString(kMac)
            << "Bu Bootloader için olması gereken minimum firmware numarası:411 Lütfen firmware'yi "
               "güncelleyiniz!";
        QTest::newRow("firmware 411 under loader 102")
            << "127.0.0.87"
            << "RLQ-2118R" << QStringList{QStringLiteral("--plc-model"), QStringLiteral("37"),
                                          QStringLiteral("--firmware"),  QStringLiteral("411"),
                                          QStringLiteral("--loader"),    QStringLiteral("102")}
            << QString(kMac)
            << "Bu Firmware için olması gereken minimum bootloader numarası:103 Lütfen bootloader'ı "
               "güncelleyiniz!";
    }

    // Every digital point of the CPU reaches a downloaded program and leaves
    // it: a rung from the last input to the last output, downloaded and run
    // from the PLC window, then the controller's last input switched on. The
    // page shows the input on and the controller's last output goes on; with
    // every input on, the program's input image holds the CPU's inputs and
    // no more; all off again, the output goes off.
    void theLastPointsReachAndLeaveADownloadedProgram_data()
    {
        // The CPU is the row's name; the controller plays its model number on
        // a loopback address of the row's own.
        QTest::addColumn<int>("plcModel");
        QTest::addColumn<int>("inputs");
        QTest::addColumn<int>("outputs");
        QTest::addColumn<int>("host");
        QTest::newRow("RZV-496R") << 32 << 9 << 6 << 231;
        QTest::newRow("RLQ-164R") << 36 << 6 << 4 << 232;
        QTest::newRow("RLQ-2118R") << 37 << 11 << 8 << 233;
        QTest::newRow("RLQ-2108T") << 38 << 10 << 8 << 234;
        QTest::newRow("RLQ-286UA") << 39 << 8 << 6 << 235;
        QTest::newRow("RLQ-276TC") << 40 << 7 << 6 << 236;
        QTest::newRow("RLQ-244L") << 41 << 4 << 4 << 237;
    }

    void theLastPointsReachAndLeaveADownloadedProgram()
    {
        QFETCH(int, plcModel);
        QFETCH(int, inputs);
        QFETCH(int, outputs);
        QFETCH(int, host);
        ControllerProject p(QStringLiteral("127.0.0.%1").arg(host),
                            {QStringLiteral("--plc-model"), QString::number(plcModel)},
                            QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(p.ready);
        _cl_editor *editor = p.editor;
        _cl_operandManager *operands = editor->cl_vOperandManager;
        const auto point = [operands](const QString &system) -> _cl_operandDataDeger * {
            for (int slot = 0; slot < cl_vOperandSlotCount; ++slot) {
                _cl_operandDataDeger *record = operands->cl_vSlots[slot];
                if (record && record->cl_vSystemName == system)
                    return record;
            }
            return nullptr;
        };
        _cl_operandDataDeger *lastIn = point(QStringLiteral("mem->IP[%1]").arg(inputs - 1));
        _cl_operandDataDeger *lastOut = point(QStringLiteral("mem->QP[%1]").arg(outputs - 1));
        QVERIFY(lastIn && lastOut);
        QVERIFY(!point(QStringLiteral("mem->IP[%1]").arg(inputs)));
        QVERIFY(!point(QStringLiteral("mem->QP[%1]").arg(outputs)));
        _cl_layer *page = editor->cl_oLayerList.value(0);
        _cl_object *contact = page->cl_fCreateObject(0, QPointF(31.2, 270));
        contact->cl_fSetOperand(0, lastIn);
        page->cl_fConnectToRail(contact->cl_vItemNo, true);
        _cl_object *coil = page->cl_fCreateObject(6, QPointF(131.2, 270));
        coil->cl_fSetOperand(0, lastOut);
        page->cl_fConnectCommands(contact->cl_vItemNo, coil->cl_vItemNo);

        QVERIFY(p.downloadAndRun());
        QTRY_VERIFY(editor->cl_oPLCLinkButonu->isEnabled());
        p.plcButton(editor->cl_oPLCLinkButonu);
        QTRY_COMPARE_WITH_TIMEOUT(editor->cl_vLinkModu, quint8(2), 60000);
        QTRY_COMPARE_WITH_TIMEOUT(lastIn->cl_vLiveValue, QStringLiteral("0"), 20000);
        QCOMPARE(valueBoxColour(contact), QColor(QStringLiteral("#f79696")));

        // The controller's last input on: its byte in the input control.
        QByteArray in(inputs, '\0');
        in[inputs - 1] = 1;
        p.peer().cl_fControl(QStringLiteral("input ") + QString::fromLatin1(in.toHex()));
        QByteArray out(outputs, '\0');
        out[outputs - 1] = 1;
        const QString lit = QStringLiteral("outputs ") + QString::fromLatin1(out.toHex());
        QTRY_VERIFY2_WITH_TIMEOUT(
            p.peer().cl_fLinesStartingWith(QStringLiteral("outputs ")).contains(lit),
            qPrintable(p.peer().cl_fLinesStartingWith(QStringLiteral("outputs ")).join(", ")), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(lastIn->cl_vLiveValue, QStringLiteral("1"), 20000);
        QCOMPARE(valueBoxColour(contact), QColor(QStringLiteral("#96f7b8")));
        QTRY_COMPARE_WITH_TIMEOUT(lastOut->cl_vLiveValue, QStringLiteral("1"), 20000);
        QCOMPARE(p.memory(lastIn, 1), QStringLiteral("01"));

        // Every input of the controller on, two beyond the CPU's own too:
        // the program's input image holds the CPU's inputs, and nothing past
        // them, where no operand of the CPU is.
        p.peer().cl_fControl(QStringLiteral("input ") +
                             QString::fromLatin1(QByteArray(inputs + 2, '\1').toHex()));
        const QString image = QString::fromLatin1((QByteArray(inputs, '\1') + QByteArray(2, '\0')).toHex());
        const auto held = [&p, inputs] {
            p.peer().cl_fControl(QStringLiteral("get 0 %1").arg(inputs + 2));
            return p.peer().cl_fWaitFor(QStringLiteral("mem "), 5000).mid(4);
        };
        QTRY_COMPARE_WITH_TIMEOUT(held(), image, 20000);

        // Off again: the output follows.
        p.peer().cl_fControl(QStringLiteral("input ") +
                             QString::fromLatin1(QByteArray(inputs, '\0').toHex()));
        const QString dark =
            QStringLiteral("outputs ") + QString::fromLatin1(QByteArray(outputs, '\0').toHex());
        QTRY_COMPARE_WITH_TIMEOUT(p.peer().cl_fLinesStartingWith(QStringLiteral("outputs ")).last(), dark,
                                  20000);
        QTRY_COMPARE_WITH_TIMEOUT(lastOut->cl_vLiveValue, QStringLiteral("0"), 20000);
    }

    // The controller keeps the wall clock's time however long its cycles
    // take: simctl's clock is stepped by the test, each step a cycle that
    // took that long. An RZV program downloaded and run from the PLC window:
    // an on-delay whose rung is always on counts the milliseconds its
    // millisecond routine ran ("Gecen"), and an off-delay of 500 ms keeps
    // the second output on after the second input goes off. A cycle that
    // took n ms runs the routine n times; the output drops in the cycle
    // that holds the 500th millisecond after the program saw the input go
    // off, whatever the cycles took. A gap of more than a second is made up
    // for one second and the rest told as skipped.
    void theControllersTimersKeepTheWallsTime_data()
    {
        QTest::addColumn<int>("step"); // the milliseconds each cycle took
        QTest::addColumn<int>("host");
        QTest::newRow("cycles of 1 ms") << 1 << 1;
        QTest::newRow("cycles of 10 ms") << 10 << 2;
        QTest::newRow("cycles of 37 ms") << 37 << 3;
        QTest::newRow("cycles of 5 s (a process woken late)") << 5000 << 4;
    }

    void theControllersTimersKeepTheWallsTime()
    {
        QFETCH(int, step);
        QFETCH(int, host);
        ControllerProject p(
            QStringLiteral("127.0.5.%1").arg(host),
            {QStringLiteral("--plc-model"), QStringLiteral("26"), QStringLiteral("--stepped-clock")},
            QStringLiteral("RZV-196R"));
        QVERIFY(p.ready);
        _cl_editor *editor = p.editor;
        _cl_operandManager *operands = editor->cl_vOperandManager;
        _cl_operandDataDeger *in = systemOperand(operands, QStringLiteral("mem->IP[1]"));
        _cl_operandDataDeger *out = systemOperand(operands, QStringLiteral("mem->QP[1]"));
        QVERIFY(in && out);
        _cl_operandDataDeger *always = p.declare(QStringLiteral("Hep"), QStringLiteral("Bit"), false);
        always->cl_vPowerOnValue = QStringLiteral("1");
        _cl_operandDataDeger *runOn = p.declare(QStringLiteral("Gecikme"), QStringLiteral("Bit"), false);
        _cl_operandDataDeger *full = p.declare(QStringLiteral("Doldu"), QStringLiteral("Bit"), false);
        _cl_layer *page = editor->cl_oLayerList.value(0);
        // A rung from the rail: a contact, then a timer.
        const auto timerRung = [&](_cl_operandDataDeger *input, double y, int command,
                                   _cl_operandDataDeger *output, const QString &preset, const QString &base,
                                   const QString &elapsed) {
            _cl_object *contact = page->cl_fCreateObject(0, QPointF(31.2, y));
            contact->cl_fSetOperand(0, input);
            page->cl_fConnectToRail(contact->cl_vItemNo, true);
            _cl_object *timer = placeTimer(editor, page, command, QPointF(131.2, y), output, preset, base,
                                           elapsed, elapsed + QStringLiteral("Sayac"));
            page->cl_fConnectCommands(contact->cl_vItemNo, timer->cl_vItemNo);
            return timer;
        };
        // In 1 → off-delay of 50 × 10 ms → Out 1.
        _cl_object *offDelay = timerRung(in, 270, 23, runOn, QStringLiteral("50"), QStringLiteral("10ms"),
                                         QStringLiteral("Kalan"));
        _cl_object *coil = page->cl_fCreateObject(6, QPointF(431.2, 270));
        coil->cl_fSetOperand(0, out);
        page->cl_fConnectCommands(offDelay->cl_vItemNo, coil->cl_vItemNo);
        // Always on → on-delay in milliseconds that never ends: its elapsed
        // time counts the millisecond routine's runs.
        timerRung(always, 490, 22, full, QStringLiteral("2000000000"), QStringLiteral("ms"),
                  QStringLiteral("Gecen"));

        QVERIFY(p.downloadAndRun());
        _cl_operandDataDeger *elapsed = operands->cl_fFindOperand(QStringLiteral("Gecen"));
        QVERIFY(elapsed);
        SimctlPeer &peer = p.peer();
        // A cycle that took ms milliseconds; what it left on the outputs.
        const auto cycle = [&peer](int ms) {
            peer.cl_fControl(QStringLiteral("tick %1").arg(ms));
            return !peer.cl_fWaitFor(QStringLiteral("ok tick"), 20000).isEmpty();
        };
        const auto secondOutput = [&peer] {
            const QStringList lines = peer.cl_fLinesStartingWith(QStringLiteral("outputs "));
            const QByteArray outputs =
                lines.isEmpty() ? QByteArray() : QByteArray::fromHex(lines.last().mid(8).toLatin1());
            return outputs.size() > 1 ? outputs.at(1) : char(0);
        };
        const auto counted = [&p, elapsed] { return fromLittleEndianHex(p.memory(elapsed, 4)); };
        // The program's start-up delay: four changes of its one-second bit.
        for (int second = 0; second < 5; ++second)
            QVERIFY(cycle(1000));
        QCOMPARE(peer.cl_fCount(QStringLiteral("clock skipped")), 0);
        const qint64 before = counted();
        QVERIFY(before > 0);
        // The cycles a gap longer than a second makes up.
        const int madeUp = qMin(step, 1000);
        QVERIFY(cycle(step));
        QCOMPARE(counted(), before + madeUp);
        QCOMPARE(peer.cl_fCount(QStringLiteral("clock skipped")), step > 1000 ? 1 : 0);
        if (step > 1000)
            QCOMPARE(peer.cl_fLinesStartingWith(QStringLiteral("clock skipped")).value(0),
                     QStringLiteral("clock skipped %1").arg(step - 1000));

        // The off-delay: on with its input, and on for 500 ms of the
        // controller after the input went off.
        peer.cl_fControl(QStringLiteral("input 0001"));
        QVERIFY(!peer.cl_fWaitFor(QStringLiteral("ok input")).isEmpty());
        QVERIFY(cycle(step));
        QCOMPARE(secondOutput(), char(1));
        peer.cl_fControl(QStringLiteral("input 0000"));
        QVERIFY(!peer.cl_fWaitFor(QStringLiteral("ok input")).isEmpty());
        // The first scan after it sees the input off; the output drops 500 ms
        // after that scan, in the 501st millisecond.
        int controllerMs = 0;
        while (secondOutput() == char(1) && controllerMs < 2000) {
            QVERIFY(cycle(step));
            controllerMs += madeUp;
            if (controllerMs < 501)
                QVERIFY2(secondOutput() == char(1), qPrintable(QString::number(controllerMs)));
        }
        QCOMPARE(int(secondOutput()), 0);
        QVERIFY2(controllerMs >= 501 && controllerMs - madeUp < 501,
                 qPrintable(QString::number(controllerMs)));
        // The routine ran once for every millisecond of the controller's.
        QCOMPARE(counted(), before + 2 * madeUp + controllerMs);
    }

    // The start-up delay comes with a program that starts afresh, not with
    // every run: a program downloaded and run ("Devam") runs no rung until
    // its one-second bit has changed four times, so an input held on shows
    // on the output only in the fifth second; stopped with Ctrl+H and run
    // again with Ctrl+R on the page, it goes on where it stood, and the
    // input let go shows at once. simctl's clock is stepped by the test.
    void theStartUpDelayComesWithAFreshProgramOnly()
    {
        ControllerProject p(
            QStringLiteral("127.0.5.9"),
            {QStringLiteral("--plc-model"), QStringLiteral("26"), QStringLiteral("--stepped-clock")},
            QStringLiteral("RZV-196R"));
        QVERIFY(p.ready);
        _cl_editor *editor = p.editor;
        _cl_operandManager *operands = editor->cl_vOperandManager;
        _cl_operandDataDeger *in = systemOperand(operands, QStringLiteral("mem->IP[1]"));
        _cl_operandDataDeger *out = systemOperand(operands, QStringLiteral("mem->QP[1]"));
        QVERIFY(in && out);
        _cl_layer *page = editor->cl_oLayerList.value(0);
        _cl_object *contact = page->cl_fCreateObject(0, QPointF(31.2, 270));
        contact->cl_fSetOperand(0, in);
        page->cl_fConnectToRail(contact->cl_vItemNo, true);
        _cl_object *coil = page->cl_fCreateObject(6, QPointF(131.2, 270));
        coil->cl_fSetOperand(0, out);
        page->cl_fConnectCommands(contact->cl_vItemNo, coil->cl_vItemNo);
        SimctlPeer &peer = p.peer();
        const auto control = [&peer](const QString &line, const QString &answer) {
            peer.cl_fControl(line);
            return !peer.cl_fWaitFor(answer, 20000).isEmpty();
        };
        const auto secondOutput = [&peer] {
            const QStringList lines = peer.cl_fLinesStartingWith(QStringLiteral("outputs "));
            const QByteArray outputs =
                lines.isEmpty() ? QByteArray() : QByteArray::fromHex(lines.last().mid(8).toLatin1());
            return int(outputs.size() > 1 ? outputs.at(1) : 0);
        };

        QVERIFY(p.downloadAndRun());
        QVERIFY(control(QStringLiteral("input 0001"), QStringLiteral("ok input")));
        // Four changes of the one-second bit: at 1, 2, 3 and 4 s.
        for (int second = 1; second < 4; ++second) {
            QVERIFY(control(QStringLiteral("tick 1000"), QStringLiteral("ok tick")));
            QCOMPARE(secondOutput(), 0);
        }
        QVERIFY(control(QStringLiteral("tick 999"), QStringLiteral("ok tick")));
        QCOMPARE(secondOutput(), 0);
        QVERIFY(control(QStringLiteral("tick 2"), QStringLiteral("ok tick")));
        QCOMPARE(secondOutput(), 1);

        // A stop and a run from the page's keys.
        QVERIFY(p.activate());
        QWidget *view = editor->viewport();
        editor->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(view, Qt::Key_H, Qt::ControlModifier);
        QTRY_COMPARE_WITH_TIMEOUT(editor->cl_fStatusPanel()->cl_fState(), 0, 20000);
        QVERIFY(control(QStringLiteral("input 0000"), QStringLiteral("ok input")));
        editor->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(view, Qt::Key_R, Qt::ControlModifier);
        QTRY_COMPARE_WITH_TIMEOUT(editor->cl_fStatusPanel()->cl_fState(), 1, 20000);
        QVERIFY(control(QStringLiteral("tick 1"), QStringLiteral("ok tick")));
        QCOMPARE(secondOutput(), 0);
        QCOMPARE(peer.cl_fCount(QStringLiteral("rx tcp stop")), 1);
        QCOMPARE(peer.cl_fCount(QStringLiteral("rx tcp run")), 2);
    }

    // What a download sends to the controller's remote-access setting: only
    // what the user gave in the configuration's "WQD Server" section. A new
    // RZV project has no host there, and a project saved with the
    // placeholder host of earlier versions reads as having none: the
    // controller gets no server line and keeps its own setting. A host the
    // user typed goes with the section's switch. A setting that cannot go
    // into the line (a project saved before the cells refused it) is not
    // sent, and one the controller refuses or leaves unanswered is not
    // taken (one it answers in words of its own, "saved", is): either way
    // the program still goes, and the outcome says, in
    // amber, that the setting did not reach the controller and why, as do
    // the find list and the status panel's log.
    void theRemoteAccessSettingGetsOnlyWhatTheUserGave_data()
    {
        QTest::addColumn<QString>("host");    // in the section's host row ("" none)
        QTest::addColumn<QString>("port");    // in its port row
        QTest::addColumn<bool>("active");     // the section's "Aktif"
        QTest::addColumn<bool>("reopened");   // the project saved and opened again before the download
        QTest::addColumn<QString>("control"); // simctl's, before the download ("" none)
        QTest::addColumn<QString>("sent");    // the server line the controller got, "" none
        QTest::addColumn<QString>("told");    // beside "Program yüklendi..", "" nothing
        QTest::addColumn<int>("host4");
        const QString notTaken = QStringLiteral("Uzak erişim ayarı PLC'ye yazılamadı: ");
        const QString name = notTaken + QStringLiteral("Sunucu adresi yalnız harf, rakam, tire ve noktadan "
                                                       "oluşan bir ad ya da bir IP adresi olabilir.");
        QTest::newRow("a new project") << ""
                                       << "1883" << true << false << ""
                                       << ""
                                       << "" << 11;
        QTest::newRow("a new project, saved and opened again") << ""
                                                               << "1883" << true << true << ""
                                                               << ""
                                                               << "" << 12;
        QTest::newRow("the placeholder host of earlier versions, opened again")
            << "wqd.server.invalid"
            << "1883" << true << true << ""
            << ""
            << "" << 13;
        QTest::newRow("a host the user typed") << "uzak.ornek"
                                               << "1883" << true << false << ""
                                               << "cfgsrv -h uzak.ornek -p 1883 -e 1"
                                               << "" << 14;
        QTest::newRow("a host the user typed, saved and opened again") << "uzak.ornek"
                                                                       << "1883" << true << true << ""
                                                                       << "cfgsrv -h uzak.ornek -p 1883 -e 1"
                                                                       << "" << 15;
        QTest::newRow("a host the user typed, remote access switched off")
            << "uzak.ornek"
            << "1883" << false << false << ""
            << "cfgsrv -h uzak.ornek -p 1883 -e 0"
            << "" << 16;
        QTest::newRow("a host with a separator, saved before the cells refused it")
            << "x;y"
            << "1883" << true << true << ""
            << "" << name << 17;
        QTest::newRow("a command substitution as the host, saved before the cells refused it")
            << "$(reboot)"
            << "1883" << true << true << ""
            << "" << name << 18;
        QTest::newRow("a port beyond 65535, saved before the cells refused it")
            << "uzak.ornek"
            << "70000" << true << true << ""
            << "" << notTaken + QStringLiteral("Port numarası 1 ... 65535 arasında bir tam sayı olmalıdır.")
            << 19;
        QTest::newRow("a setting the controller refuses")
            << "uzak.ornek"
            << "1883" << true << false << "cfgsrvfails 1"
            << "cfgsrv -h uzak.ornek -p 1883 -e 1"
            << notTaken + QStringLiteral("PLC işlemi kabul etmedi: cfgsrv error") << 20;
        QTest::newRow("a setting the controller leaves unanswered")
            << "uzak.ornek"
            << "1883" << true << false << "hold cfgsrv"
            << "cfgsrv -h uzak.ornek -p 1883 -e 1" << notTaken + QStringLiteral("PLC cevap vermedi.") << 21;
        // Controllers word their answer their own way: one that does not
        // say it refused took the setting.
        QTest::newRow("a setting the controller takes in its own words")
            << "uzak.ornek"
            << "1883" << true << false << "answer cfgsrv saved"
            << "cfgsrv -h uzak.ornek -p 1883 -e 1"
            << "" << 22;
    }

    void theRemoteAccessSettingGetsOnlyWhatTheUserGave()
    {
        QFETCH(QString, host);
        QFETCH(QString, port);
        QFETCH(bool, active);
        QFETCH(bool, reopened);
        QFETCH(QString, control);
        QFETCH(QString, sent);
        QFETCH(QString, told);
        QFETCH(int, host4);
        // The host and port rows and the switch of an RZV's section.
        const auto serverRow = [](_cl_editor *editor, int r) -> _cl_tagitem * {
            _clmodulbase *cpu = editor->cl_oKonfig->cl_oSlotlar.value(0).cl_oModul;
            if (!cpu || cpu->cl_vServerTablo < 0)
                return nullptr;
            _cl_tagitem *row = cpu->cl_vTagTablolari[cpu->cl_vServerTablo]->cl_oSatirlar[r];
            return row && row->cl_vTemelAd == QLatin1String(r == 0 ? "Server host" : "Server post") ? row
                                                                                                    : nullptr;
        };
        const auto remoteAccess = [](_cl_editor *editor) -> int & {
            return editor->cl_oKonfig->cl_oSlotlar.value(0)
                .cl_oModul->cl_vSecimler[_vrc386r::cl_cUzakErisimSecimi];
        };
        // A new project's section: on, no host. What the section's table and
        // switch keep of the user's (or of an earlier version's) entry.
        const auto enter = [&](_cl_editor *editor) {
            _cl_tagitem *row = serverRow(editor, 0);
            QVERIFY(row && serverRow(editor, 1));
            QCOMPARE(row->cl_vDeger, QString());
            QCOMPARE(serverRow(editor, 1)->cl_vDeger, QStringLiteral("1883"));
            QCOMPARE(remoteAccess(editor), 1);
            row->cl_vDeger = host;
            serverRow(editor, 1)->cl_vDeger = port;
            remoteAccess(editor) = active ? 1 : 0;
        };
        QTemporaryDir folder;
        QString saved;
        if (reopened) {
            // Written by a project tab of its own, opened in the linked one.
            EditorProject writer;
            saved = folder.path() + QStringLiteral("/Eski.zpr");
            QVERIFY(writer.cl_vEditor->cl_fYeniProje(saved));
            QCOMPARE(writer.cl_vEditor->cl_oKonfig->cl_fModulEkle(QStringLiteral("RZV-196R"), 25), 0);
            enter(writer.cl_vEditor);
            if (QTest::currentTestFailed())
                return;
            QVERIFY(writer.cl_vEditor->cl_fProjeKaydetDosya(saved));
        }
        ControllerProject p(QStringLiteral("127.0.5.%1").arg(host4),
                            {QStringLiteral("--plc-model"), QStringLiteral("26")}, QStringLiteral("RZV-196R"),
                            kMac, saved);
        QVERIFY(p.ready);
        _cl_editor *editor = p.editor;
        QVERIFY(serverRow(editor, 0));
        if (reopened) {
            QCOMPARE(serverRow(editor, 0)->cl_vDeger,
                     host == _vrc386r::cl_fEskiVarsayilanSunucu() ? QString() : host);
            QCOMPARE(serverRow(editor, 1)->cl_vDeger, port);
            QCOMPARE(remoteAccess(editor), active ? 1 : 0);
        } else {
            enter(editor);
            if (QTest::currentTestFailed())
                return;
        }
        if (!control.isEmpty()) {
            p.peer().cl_fControl(control);
            QVERIFY(!p.peer().cl_fWaitFor(QStringLiteral("ok ")).isEmpty());
        }
        p.project.cl_vWarnings.clear();

        QVERIFY(p.downloadAndRun());
        const QString stored = p.peer().cl_fWaitFor(QStringLiteral("program "), 5000);
        QVERIFY2(stored.endsWith(QLatin1String(" ok")), qPrintable(stored));
        // The server line goes before the program, or not at all.
        const QStringList lines = p.peer().cl_fLinesStartingWith(QStringLiteral("rx tcp cfgsrv"));
        QCOMPARE(lines, sent.isEmpty() ? QStringList() : QStringList{QStringLiteral("rx tcp ") + sent});
        // The outcome reads as all of it went only when all of it went.
        if (told.isEmpty()) {
            QVERIFY(p.project.warned(QStringLiteral("Program yüklendi..\nPLC Stop konumunda!"), 0));
            return;
        }
        QVERIFY2(
            p.project.warned(
                QStringLiteral("Program yüklendi..\n") + told + QStringLiteral("\nPLC Stop konumunda!"), 3),
            qPrintable(p.project.cl_vWarnings.isEmpty() ? QString() : p.project.cl_vWarnings.last().first));
        QVERIFY(!p.project.warned(QStringLiteral("Program yüklendi..\nPLC Stop konumunda!")));
        QStringList found;
        for (int i = 0; i < editor->cl_oFindList->listWidget->count(); ++i)
            found << editor->cl_oFindList->listWidget->item(i)->text();
        QVERIFY2(found.contains(QStringLiteral("Uyarı: ") + told), qPrintable(found.join('|')));
        QCOMPARE(editor->cl_fStatusPanel()->cl_vLogHtml.count(told.toHtmlEscaped()), 1);
    }

    // The image is cut off after the controller was stopped for it: the
    // editor says that the program was not loaded and why, and that the
    // controller stands in STOP; it asks nothing, and the run question a
    // download before left open goes away: "Devam" would run whatever the
    // failed transfer left in the controller.
    void aFailedDownloadAsksNothing()
    {
        ControllerProject p(QStringLiteral("127.0.0.151"));
        QVERIFY(p.ready);
        _cl_editor *editor = p.editor;
        // A download the controller confirmed: its question stays unanswered.
        p.plcButton(editor->cl_oPLCYukleButonu);
        _cl_plcrunframe *question = editor->cl_fRunFrame();
        QVERIFY(cl_fWaitUntil([&] { return question->isVisible(); }, 60000));
        finishSlide(editor);
        p.peer().cl_fControl(QStringLiteral("disconnect 600"));
        p.project.cl_vWarnings.clear();

        p.plcButton(editor->cl_oPLCYukleButonu);
        QVERIFY(!p.peer().cl_fWaitFor(QStringLiteral("data dropped"), 60000).isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(editor->cl_oDurumEtiketi->text(), QStringLiteral("Program yüklenemedi!!"),
                                  10000);
        finishSlide(editor);
        // It says why: the controller closed the connection.
        QCOMPARE(p.project.cl_vWarnings.last(),
                 qMakePair(QStringLiteral("Program yüklenemedi!! Bağlantı koptu: PLC bağlantıyı kapattı"
                                          "\nPLC Stop konumunda!"),
                           1));
        // Out of sight (it rests past the right edge once it slid away).
        const auto inSight = [&p] { return p.questionInSight(); };
        QVERIFY(!inSight());
        QCOMPARE(editor->cl_oStopEtiketi->text(), QStringLiteral("STOP"));
        QCOMPARE(editor->cl_fStatusPanel()->cl_fState(), 0);
        QVERIFY(editor->cl_oPLCYukleButonu->isEnabled());
        // Nothing ran the controller meanwhile.
        p.device->cl_fConsoleCommand(QStringLiteral("chks\r\n"));
        QVERIFY(!p.peer().cl_fWaitFor(QStringLiteral("rx tcp chks"), 5000).isEmpty());
        QCOMPARE(p.peer().cl_fCount(QStringLiteral("rx tcp run")), 0);
        QVERIFY(!inSight());
    }

    // The controller has gone (simctl ended; the status panel shows it
    // offline): every press that would reach it says, once, in the message
    // bar and in the status panel's log, that nothing was done and that the
    // controller is not linked. Nothing speaks of a stopped controller or of
    // another program, and the run question has nothing left to ask.
    void aPressOnAControllerThatWentSaysSo_data()
    {
        QTest::addColumn<QString>("press");
        QTest::addColumn<QString>("told");
        QTest::newRow("Devam of the run question") << "run question"
                                                   << "PLC çalıştırılamadı: PLC'ye bağlantı yok.";
        QTest::newRow("Ctrl+R") << "run key"
                                << "PLC çalıştırılamadı: PLC'ye bağlantı yok.";
        QTest::newRow("Ctrl+H") << "stop key"
                                << "PLC durdurulamadı: PLC'ye bağlantı yok.";
        QTest::newRow("Ctrl+F1, the program check off")
            << "link key"
            << "Çevrimiçi bağlantı açılamadı: PLC'ye bağlantı yok.";
        QTest::newRow("Ctrl+F1, the program check on")
            << "link key, checked"
            << "Çevrimiçi bağlantı açılamadı: PLC'ye bağlantı yok.";
    }

    void aPressOnAControllerThatWentSaysSo()
    {
        QFETCH(QString, press);
        QFETCH(QString, told);
        ControllerProject p(QStringLiteral("127.0.0.243"));
        QVERIFY(p.ready);
        _cl_editor *editor = p.editor;
        QWidget *page = editor->viewport();
        QVERIFY(p.activate());
        editor->cl_oKutuphane.cl_vOnlineChksumKontrol = press.endsWith(QLatin1String("checked"));
        _cl_plcrunframe *question = editor->cl_fRunFrame();
        const auto inSight = [&p] { return p.questionInSight(); };
        if (press == QLatin1String("run question")) {
            p.plcButton(editor->cl_oPLCCalisButonu);
            QTRY_VERIFY(inSight());
            finishSlide(editor);
        }
        p.peer().cl_fControl(QStringLiteral("quit"));
        QTRY_COMPARE_WITH_TIMEOUT(editor->cl_fStatusPanel()->cl_fState(), 3, 20000);
        p.project.cl_vWarnings.clear();

        if (press == QLatin1String("run question")) {
            QTest::mouseClick(question->findChild<QPushButton *>(QStringLiteral("pushButton_2")),
                              Qt::LeftButton);
        } else {
            const Qt::Key key = press == QLatin1String("run key")    ? Qt::Key_R
                                : press == QLatin1String("stop key") ? Qt::Key_H
                                                                     : Qt::Key_F1;
            editor->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(page, key, Qt::ControlModifier);
        }
        QCOMPARE(p.project.cl_vWarnings, (QList<QPair<QString, int>>{{told, 1}}));
        const QString log = editor->cl_fStatusPanel()->cl_vLogHtml;
        QCOMPARE(log.count(told.toHtmlEscaped()), 1);
        for (const char *misleading : {"Donanım eşleşme", "Stop konumunda", "uyuşmuyor"})
            QVERIFY2(!log.contains(QString::fromUtf8(misleading)), qPrintable(log));
        QTRY_VERIFY(!inSight());
        QCOMPARE(int(editor->cl_vLinkModu), 0);
        QCOMPARE(editor->cl_fStatusPanel()->cl_fState(), 3);
        QCOMPARE(editor->cl_oStopEtiketi->text().trimmed(), QString());
    }

    // A run or a stop pressed in this project that did not happen says why,
    // once, in the message bar and the status panel's log: the controller
    // went under the command (simctl ends once the command reached it), or
    // it did not answer in time. A run without an answer is no hardware
    // mismatch; a controller that went leaves the panel without its name,
    // its numbers and the memory lines of the program it held, and the PLC
    // window without a run state.
    void aRunOrStopWithoutAnAnswerSaysWhy_data()
    {
        QTest::addColumn<QString>("press");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("told");
        QTest::newRow("Devam, the controller lost under the run") << "run question"
                                                                  << "lost"
                                                                  << "PLC çalıştırılamadı: Bağlantı koptu";
        // Silence may hide a command done: the state is asked again, which
        // the silent controller does not answer either.
        QTest::newRow("Devam, the controller silent")
            << "run question"
            << "silent"
            << "PLC'nin çalışıp çalışmadığı bilinmiyor: PLC cevap vermedi.";
        QTest::newRow("PLC Program dur, the controller lost under the stop")
            << "stop button"
            << "lost"
            << "PLC durdurulamadı: Bağlantı koptu";
        QTest::newRow("PLC Program dur, the controller silent")
            << "stop button"
            << "silent"
            << "PLC'nin durup durmadığı bilinmiyor: PLC cevap vermedi.";
    }

    void aRunOrStopWithoutAnAnswerSaysWhy()
    {
        QFETCH(QString, press);
        QFETCH(QString, fault);
        QFETCH(QString, told);
        ControllerProject p(QStringLiteral("127.0.0.244"));
        QVERIFY(p.ready);
        _cl_editor *editor = p.editor;
        _cl_plcinfo *panel = editor->cl_fStatusPanel();
        const auto line = [panel](const char *name) {
            return panel->findChild<QLabel *>(QLatin1String(name));
        };
        _cl_plcrunframe *question = editor->cl_fRunFrame();
        const auto inSight = [&p] { return p.questionInSight(); };
        // The program downloaded: the panel shows what it takes of the
        // controller, under its name.
        if (press == QLatin1String("run question")) {
            p.plcButton(editor->cl_oPLCYukleButonu);
            QTRY_VERIFY_WITH_TIMEOUT(inSight(), 60000);
            finishSlide(editor);
        }
        const QString name = p.device->cl_vName;
        QVERIFY(!name.isEmpty());
        QCOMPARE(line("label_2")->text(), QStringLiteral("PLC Adı: ") + name);
        const bool downloaded = press == QLatin1String("run question");
        if (downloaded) {
            QVERIFY(line("label")->text().contains(QLatin1String("Byte")));
            QVERIFY(line("label_3")->text().contains(QLatin1String("Byte")));
        }
        const QString runLabel = editor->cl_oStopEtiketi->text();
        // A card of the controller in sight beside the project, at its front page.
        QWidget cardWindow;
        _plc_item *card = cardBeside(p, cardWindow);
        QVERIFY(card);
        QLabel *cardState = card->findChild<QLabel *>(QStringLiteral("label_10"));
        QVERIFY(cardState && cardState->isVisible());
        const QString cardStateBefore = cardState->text();
        QVERIFY(cardStateBefore != QStringLiteral("Cevap bekleniyor.."));
        bool cardShowedTheWait = false;
        // While both say that they wait, the controller (which did what it
        // was told and only keeps its answer) says its new state to the
        // discovery, and the card is refreshed as its list does after a pass:
        // what both show then.
        _plc_upd_liste discovery;
        QStringList shownWhileWaiting;
        const QByteArray stateSaid = press == QLatin1String("run question") ? "3" : "2";
        QTimer cardWatch;
        cardWatch.setInterval(0);
        QObject::connect(&cardWatch, &QTimer::timeout, [&] {
            const bool cardWaits =
                cardState->text() == QStringLiteral("Cevap bekleniyor..") && cardState->isVisible();
            cardShowedTheWait = cardShowedTheWait || cardWaits;
            if (!cardWaits || !shownWhileWaiting.isEmpty() ||
                editor->cl_oDurumEtiketi->text() != QStringLiteral("Cevap bekleniyor.."))
                return;
            discovery.udpObjecevapgeldi(
                p.device->cl_vIp,
                discoveryAnswer("Sysclock: 1\r\nRun Stat: " + stateSaid + "\r\nCPU Freq: 168\r\n"));
            card->cl_fUpdateFromDevice(false);
            shownWhileWaiting << cardState->text() << editor->cl_oDurumEtiketi->text()
                              << editor->cl_oStopEtiketi->text();
        });
        cardWatch.start();

        p.peer().cl_fControl(QStringLiteral("mute 1"));
        QVERIFY(!p.peer().cl_fWaitFor(QStringLiteral("ok mute")).isEmpty());
        const QString heard = press == QLatin1String("run question") ? QStringLiteral("rx tcp run")
                                                                     : QStringLiteral("rx tcp stop");
        QTimer watch;
        watch.setInterval(0);
        QElapsedTimer waited;
        if (fault == QLatin1String("lost")) {
            QObject::connect(&watch, &QTimer::timeout, [&] {
                if (p.peer().cl_fCount(heard) == 0)
                    return;
                watch.stop();
                p.peer().cl_fControl(QStringLiteral("quit"));
            });
            watch.start();
        } else {
            // The controller's silence is waited out on a shorter clock.
            LinkSettings::cl_fSetTimeScale(0.1);
        }
        const auto resetScale = qScopeGuard([] { LinkSettings::cl_fSetTimeScale(1.0); });
        p.project.cl_vWarnings.clear();
        waited.start();
        if (press == QLatin1String("run question"))
            QTest::mouseClick(question->findChild<QPushButton *>(QStringLiteral("pushButton_2")),
                              Qt::LeftButton);
        else
            p.plcButton(editor->cl_oPLCDurButonu);
        // The outcome, told once; a silent controller is told waited for
        // first (and a slow machine may say so of the lost one too).
        QTRY_VERIFY_WITH_TIMEOUT(!toldBesidesWaits(p.project).isEmpty(), 20000);
        const qint64 tookMs = waited.elapsed();
        cardWatch.stop();
        QCOMPARE(toldBesidesWaits(p.project).size(), 1);
        const QPair<QString, int> outcome = toldBesidesWaits(p.project).first();
        QVERIFY2(outcome.first.startsWith(told), qPrintable(outcome.first));
        QCOMPARE(outcome.second, 1);
        QCOMPARE(p.project.cl_vWarnings.last(), outcome);
        if (fault == QLatin1String("silent")) {
            // The wait told is the one the command takes: its own exchange
            // waited out in full, then the state asked again for a short
            // while (it said 30 seconds and took 60; then a second exchange
            // of silence kept the outcome back another 30).
            const int exchangeMs = LinkSettings::cl_fMs(p.device->cl_fExchangeWaitMs());
            const int againMs = LinkSettings::cl_fMs(_cl_DeviceObject::cl_cStateReadAgainMs);
            QCOMPARE(LinkSettings::cl_fMs(p.device->cl_fRunCommandWaitMs()), exchangeMs + againMs);
            QVERIFY2(tookMs >= exchangeMs + againMs - 100, qPrintable(QString::number(tookMs)));
            QCOMPARE(
                p.project.cl_vWarnings.first(),
                qMakePair(QStringLiteral("%1: PLC'nin cevabı bekleniyor (en çok %2 saniye)...")
                              .arg(press == QLatin1String("run question") ? QStringLiteral("PLC çalıştırma")
                                                                          : QStringLiteral("PLC durdurma"))
                              .arg((exchangeMs + againMs + 999) / 1000),
                          3));
            QVERIFY(p.project.cl_vWarnings.first().first.contains(QStringLiteral("(en çok 4 saniye)")));
            // The card showed the wait while it lasted, and shows the state
            // told before once the outcome says nothing of it.
            QVERIFY(cardShowedTheWait);
            // One truth while the answer is awaited: the state said meanwhile
            // is no answer, on the card as in the window.
            QCOMPARE(shownWhileWaiting, (QStringList{QStringLiteral("Cevap bekleniyor.."),
                                                     QStringLiteral("Cevap bekleniyor.."), runLabel}));
        }
        QTRY_VERIFY(cardState->text() != QStringLiteral("Cevap bekleniyor.."));
        if (fault == QLatin1String("silent"))
            QCOMPARE(cardState->text(), cardStateBefore);
        const QString log = panel->cl_vLogHtml;
        QCOMPARE(log.count(told.toHtmlEscaped()), 1);
        QVERIFY2(!log.contains(QStringLiteral("Donanım eşleşme")), qPrintable(log));
        QVERIFY(!editor->cl_oStopEtiketi->text().contains(QStringLiteral("Donanım")));
        QTRY_VERIFY(!inSight());
        if (fault == QLatin1String("lost")) {
            QCOMPARE(panel->cl_fState(), 3);
            QCOMPARE(editor->cl_oStopEtiketi->text().trimmed(), QString());
            for (const char *gone : {"label", "label_2", "label_3", "label_4", "label_5"}) {
                QCOMPARE(line(gone)->text(), QString());
                QVERIFY(line(gone)->isHidden());
            }
        } else {
            // Still linked, in the state it told last.
            QCOMPARE(editor->cl_oStopEtiketi->text(), runLabel);
            QCOMPARE(line("label_2")->text(), QStringLiteral("PLC Adı: ") + name);
            QCOMPARE(line("label_3")->text().contains(QLatin1String("Byte")), downloaded);
        }
    }

    // The card's "Sıfırla" on a running controller linked to the project: the
    // controller restarts and its link closes. What the discovery hears of it
    // then (running again, at its scan rate) is told neither in the status
    // panel nor in the PLC window: the scan rate it ran at went with the
    // reset, and no state is shown of a controller whose link is closed until
    // a login links it again.
    void aResetControllerShowsNoStateUntilLinkedAgain()
    {
        ControllerProject p(QStringLiteral("127.0.7.3"));
        QVERIFY(p.ready);
        _cl_editor *editor = p.editor;
        _cl_plcinfo *panel = editor->cl_fStatusPanel();
        QLabel *rate = panel->findChild<QLabel *>(QStringLiteral("label_8"));
        QVERIFY(rate);
        _plc_upd_liste discovery;
        const auto discovered = [&] {
            discovery.udpObjecevapgeldi(p.device->cl_vIp,
                                        discoveryAnswer("Sysclock: 1\r\nRun Stat: 3\r\nCPU Freq: 168\r\n"));
        };
        discovered();
        QCOMPARE(rate->text(), QStringLiteral("Tarama hızı:5.952381 ms"));
        QCOMPARE(editor->cl_oStopEtiketi->text(), QStringLiteral("RUN"));

        QWidget cardWindow;
        _plc_item *card = cardBeside(p, cardWindow);
        QVERIFY(card);
        const auto idle = [card] { return !card->cl_fPager()->cl_fBusy(); };
        QTRY_VERIFY(idle());
        QTest::mouseClick(card->findChild<QAbstractButton *>(QStringLiteral("push_ayarlar")), Qt::LeftButton);
        QTRY_VERIFY(idle());
        QTest::mouseClick(card->findChild<QAbstractButton *>(QStringLiteral("toolButton_4")), Qt::LeftButton);
        QTRY_COMPARE(panel->cl_fState(), 3);
        QVERIFY(!p.peer().cl_fWaitFor(QStringLiteral("rx tcp reboot")).isEmpty());
        QCOMPARE(rate->text(), QString());

        // The controller runs again and says so on the network.
        const QString logBefore = panel->cl_vLogHtml;
        discovered();
        QCOMPARE(rate->text(), QString());
        QVERIFY(rate->isHidden());
        QCOMPARE(panel->cl_fState(), 3);
        QCOMPARE(editor->cl_oStopEtiketi->text().trimmed(), QString());
        QCOMPARE(panel->cl_vLogHtml, logBefore);
    }

    // "Devam" when the controller is slow to answer, or went after a command
    // it never answered (a card's upload): each press gets one reason. A
    // controller that went is seen gone at once, even after that command,
    // and every press says so. A controller that is silent: once the run
    // has waited a few seconds, the message bar and the PLC window's state
    // line say that it waits; a second press meanwhile says that the first
    // still waits, and the first ends with its own reason.
    void aRunThatWaitsSaysSoOnce_data()
    {
        QTest::addColumn<bool>("went");
        QTest::newRow("the controller went after an unanswered upload") << true;
        QTest::newRow("the controller silent") << false;
    }

    void aRunThatWaitsSaysSoOnce()
    {
        QFETCH(bool, went);
        ControllerProject p(QStringLiteral("127.0.5.%1").arg(went ? 41 : 42));
        QVERIFY(p.ready);
        _cl_editor *editor = p.editor;
        _cl_plcrunframe *question = editor->cl_fRunFrame();
        p.plcButton(editor->cl_oPLCYukleButonu);
        QTRY_VERIFY_WITH_TIMEOUT(p.questionInSight(), 60000);
        finishSlide(editor);
        const QString lineBefore = editor->cl_oDurumEtiketi->text();
        auto *run = question->findChild<QPushButton *>(QStringLiteral("pushButton_2"));
        p.peer().cl_fControl(QStringLiteral("mute 1"));
        QVERIFY(!p.peer().cl_fWaitFor(QStringLiteral("ok mute")).isEmpty());
        // The controller's silence is waited out on a shorter clock.
        LinkSettings::cl_fSetTimeScale(0.1);
        const auto resetScale = qScopeGuard([] { LinkSettings::cl_fSetTimeScale(1.0); });

        if (went) {
            // The card's upload that the controller leaves unanswered.
            QWidget cardWindow;
            _plc_item *card = cardAtItsUploadPage(p, cardWindow);
            QVERIFY(card);
            QTest::mouseClick(card->findChild<QAbstractButton *>(QStringLiteral("pushButton_6")),
                              Qt::LeftButton);
            QTRY_VERIFY_WITH_TIMEOUT(
                p.peer().cl_fCount(QStringLiteral("rx tcp upload")) == 1 && !p.device->cl_vBusy, 30000);
            // The controller goes: the status panel shows it gone.
            p.peer().cl_fControl(QStringLiteral("quit"));
            QTRY_COMPARE_WITH_TIMEOUT(editor->cl_fStatusPanel()->cl_fState(), 3, 10000);
            p.project.cl_vWarnings.clear();
            const QString gone = QStringLiteral("PLC çalıştırılamadı: PLC'ye bağlantı yok.");
            QTest::mouseClick(run, Qt::LeftButton);
            QCOMPARE(p.project.cl_vWarnings, (QList<QPair<QString, int>>{{gone, 1}}));
            editor->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(editor->viewport(), Qt::Key_R, Qt::ControlModifier);
            QCOMPARE(p.project.cl_vWarnings, (QList<QPair<QString, int>>{{gone, 1}, {gone, 1}}));
            return;
        }

        // What the window shows once the wait is told, and a second press then.
        const QString waits =
            QStringLiteral("PLC çalıştırma: PLC'nin cevabı bekleniyor (en çok 4 saniye)...");
        QString lineWhileWaiting;
        bool pressedAgain = false;
        QTimer watch;
        watch.setInterval(0);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (pressedAgain || !p.project.warned(waits))
                return;
            pressedAgain = true;
            watch.stop();
            lineWhileWaiting = editor->cl_oDurumEtiketi->text();
            QTest::mouseClick(run, Qt::LeftButton);
        });
        watch.start();
        p.project.cl_vWarnings.clear();
        QTest::mouseClick(run, Qt::LeftButton);
        QVERIFY(pressedAgain);
        QCOMPARE(lineWhileWaiting, QStringLiteral("Cevap bekleniyor.."));
        QCOMPARE(
            p.project.cl_vWarnings,
            (QList<QPair<QString, int>>{
                {waits, 3},
                {QStringLiteral("PLC çalıştırılamadı: PLC'ye giden bir önceki komutun cevabı bekleniyor; "
                                "komut gönderilmedi."),
                 1},
                {QStringLiteral(
                     "PLC'nin çalışıp çalışmadığı bilinmiyor: PLC cevap vermedi.\nPLC'nin şimdiki "
                     "durumu okunamadı: PLC cevap vermedi."),
                 1}}));
        QCOMPARE(editor->cl_oDurumEtiketi->text(), lineBefore);
        QCOMPARE(p.peer().cl_fCount(QStringLiteral("rx tcp run")), 1);
    }

    // A run or a stop whose reply never comes, while the controller says on
    // the network (its discovery answer) that it runs or stands: that is no
    // answer to the command, and nothing is logged or shown as done until
    // the command's own outcome, here the loss that ends it.
    void aRunStateSaidMeanwhileIsNoReply_data()
    {
        QTest::addColumn<QString>("press");
        QTest::addColumn<QString>("told");
        QTest::addColumn<int>("host4"); // simctl's; the discovery's the next
        QTest::newRow("Devam") << "run question"
                               << "PLC çalıştırılamadı: Bağlantı koptu" << 43;
        QTest::newRow("PLC Program dur") << "stop button"
                                         << "PLC durdurulamadı: Bağlantı koptu" << 45;
    }

    void aRunStateSaidMeanwhileIsNoReply()
    {
        QFETCH(QString, press);
        QFETCH(QString, told);
        QFETCH(int, host4);
        const QString address = QStringLiteral("127.0.5.%1").arg(host4);
        ControllerProject p(address, {QStringLiteral("--discovery")});
        QVERIFY(p.ready);
        _cl_editor *editor = p.editor;
        const bool running = press == QLatin1String("run question");
        if (running) {
            p.plcButton(editor->cl_oPLCYukleButonu);
            QTRY_VERIFY_WITH_TIMEOUT(p.questionInSight(), 60000);
            finishSlide(editor);
        }
        // A discovery pass from an address of its own toward the controller.
        _plc_upd_liste discovery;
        const QString own = QStringLiteral("127.0.5.%1").arg(host4 + 1);
        discovery.cl_fSetAddressLister([own] { return QList<QList<QHostAddress>>{{QHostAddress(own)}}; });
        discovery.cl_fSetTarget(QHostAddress(address));
        discovery.cl_fSetDatagramSender(
            [](QUdpSocket *socket, const QByteArray &bytes, const QHostAddress &to, quint16 port) -> qint64 {
                return to.isLoopback() ? socket->writeDatagram(bytes, to, port) : -1;
            });
        const QString labelBefore = editor->cl_oStopEtiketi->text();
        const QString stateBefore = p.device->cl_vRunState;
        const QString logBefore = editor->cl_fStatusPanel()->cl_vLogHtml;
        p.peer().cl_fControl(QStringLiteral("mute 1"));
        QVERIFY(!p.peer().cl_fWaitFor(QStringLiteral("ok mute")).isEmpty());
        p.project.cl_vWarnings.clear();

        // Once the controller heard the command, the discovery answers with
        // its new run state; then the controller goes.
        const QString heard = running ? QStringLiteral("rx tcp run") : QStringLiteral("rx tcp stop");
        bool passed = false;
        QString stateSaid;
        QString labelThen;
        QString logThen;
        QObject::connect(&discovery, &_plc_upd_liste::cl_fsScanOK, [&] {
            passed = true;
            stateSaid = p.device->cl_vRunState;
            labelThen = editor->cl_oStopEtiketi->text();
            logThen = editor->cl_fStatusPanel()->cl_vLogHtml;
            p.peer().cl_fControl(QStringLiteral("quit"));
        });
        QTimer watch;
        watch.setInterval(0);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (p.peer().cl_fCount(heard) == 0)
                return;
            watch.stop();
            discovery.cl_fScan();
        });
        watch.start();
        if (running)
            QTest::mouseClick(
                editor->cl_fRunFrame()->findChild<QPushButton *>(QStringLiteral("pushButton_2")),
                Qt::LeftButton);
        else
            p.plcButton(editor->cl_oPLCDurButonu);
        QTRY_VERIFY_WITH_TIMEOUT(!toldBesidesWaits(p.project).isEmpty(), 30000);
        QVERIFY(passed);
        // The controller said it: what it holds changed under the command.
        QCOMPARE(stateSaid, running ? QStringLiteral("3") : QStringLiteral("2"));
        QVERIFY(stateSaid != stateBefore);
        // Nothing told it as the command's outcome.
        QCOMPARE(labelThen, labelBefore);
        QCOMPARE(logThen, logBefore);
        // Told once (a slow machine may also have said that it waits).
        const QList<QPair<QString, int>> outcomes = toldBesidesWaits(p.project);
        QCOMPARE(outcomes.size(), 1);
        QVERIFY2(outcomes.first().first.startsWith(told), qPrintable(outcomes.first().first));
        const QString log = editor->cl_fStatusPanel()->cl_vLogHtml;
        QCOMPARE(log.count(QStringLiteral("PLC çalıştı..")),
                 logBefore.count(QStringLiteral("PLC çalıştı..")));
        QCOMPARE(log.count(QStringLiteral("PLC durdu..")), logBefore.count(QStringLiteral("PLC durdu..")));
        QCOMPARE(editor->cl_fStatusPanel()->cl_fState(), 3);
    }

    // "PLC Program dur" in the PLC window: once the controller has stopped,
    // the window's state field beside "STOP" and the status panel say that
    // it stands stopped, in either language, not that a stop is under way.
    void theStateFieldTellsTheStoppedController_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("state");
        QTest::newRow("Türkçe") << false << "PLC duruyor.."
                                << "PLC duruyor.";
        QTest::newRow("English") << true << "PLC stopped.."
                                 << "PLC stopped.";
    }

    void theStateFieldTellsTheStoppedController()
    {
        QFETCH(bool, english);
        QFETCH(QString, field);
        QFETCH(QString, state);
        ControllerProject p(QStringLiteral("127.0.0.245"));
        QVERIFY(p.ready);
        _cl_editor *editor = p.editor;
        std::unique_ptr<test::EnglishInstalled> language;
        if (english) {
            language = std::make_unique<test::EnglishInstalled>();
            QVERIFY(language->isLoaded());
        }
        p.plcButton(editor->cl_oPLCDurButonu);
        QVERIFY(!p.peer().cl_fWaitFor(QStringLiteral("rx tcp stop")).isEmpty());
        QTRY_COMPARE(editor->cl_fStatusPanel()->cl_fState(), 0);
        QCOMPARE(editor->cl_oStopEtiketi->text(), QStringLiteral("STOP"));
        QCOMPARE(editor->cl_oDurumEtiketi->text(), field);
        QCOMPARE(editor->cl_fStatusPanel()->findChild<QToolButton *>(QStringLiteral("toolButton"))->toolTip(),
                 state);
    }

    void aDownloadSendsOnlyWhatItSaved_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::newRow("the project's folder read-only") << QStringLiteral("read-only");
        QTest::newRow("the project's folder gone, a file in its place") << QStringLiteral("not a folder");
        QTest::newRow("the replace question answered Hayır") << QStringLiteral("declined");
    }

    // A project that keeps its copy in the controller, downloaded once; a
    // rung added, not saved; "Program yükle". When the project's folder
    // takes no file (a medium or share gone read-only; the folder gone, a
    // file in its place), the save the download needs fails: nothing goes
    // to the controller, neither the program nor the copy of the file as it
    // was, and the user is told why as a build stop is told (message bar,
    // find list, the PLC window's line, its log). When the user declines the
    // save (a project recovered from a data-folder copy, "Hayır" on whether
    // it replaces its file), the program goes without a copy, and the result
    // says so.
    void aDownloadSendsOnlyWhatItSaved()
    {
        QFETCH(QString, situation);
        ControllerProject p(QStringLiteral("127.0.0.97"));
        QVERIFY(p.ready);
        _cl_editor *editor = p.editor;
        const QString file = p.saveKeepingItsCopy(QStringLiteral("Pompa"));
        QVERIFY(!file.isEmpty());
        const QString folder = QFileInfo(file).absolutePath();
        QVERIFY(p.downloadAndRun());
        QTRY_COMPARE_WITH_TIMEOUT(p.peer().cl_fLinesStartingWith(QStringLiteral("file ladderfile.dat")).size(), 1,
                                  30000);
        QVERIFY(p.peer().cl_fLinesStartingWith(QStringLiteral("file ladderfile.dat")).first().endsWith(" ok"));
        const QByteArray savedBytes = fileBytes(file);
        QCOMPARE(qUncompress(fileBytes(p.peer().cl_fOutDir() + QStringLiteral("/ladderfile.dat"))), savedBytes);
        const QByteArray firstProgram = fileBytes(p.peer().cl_fOutDir() + QStringLiteral("/program.bin"));

        // A second rung: the first input drives the second output.
        _cl_operandDataDeger *second = nullptr;
        for (int slot = 0; slot < cl_vOperandSlotCount && !second; ++slot) {
            _cl_operandDataDeger *record = editor->cl_vOperandManager->cl_vSlots[slot];
            if (record && record->cl_vDataType == QLatin1String("Bit") &&
                record->cl_vSystemName.contains(QLatin1String("QP[1]")))
                second = record;
        }
        QVERIFY(second);
        _cl_layer *page = editor->cl_oLayerList.value(0);
        _cl_object *contact = page->cl_fCreateObject(0, QPointF(31.2, 260));
        contact->cl_fSetOperand(0, p.input);
        page->cl_fConnectToRail(contact->cl_vItemNo, true);
        _cl_object *coil = page->cl_fCreateObject(6, QPointF(131.2, 260));
        coil->cl_fSetOperand(0, second);
        page->cl_fConnectCommands(contact->cl_vItemNo, coil->cl_vItemNo);
        editor->cl_vDegisiklikVar = true;
        QVERIFY(editor->cl_fHasUnsavedChanges());

        std::unique_ptr<MessageBoxUser> user;
        std::unique_ptr<MountedFolder> readOnly;
        if (situation == QLatin1String("read-only")) {
            // The folder mounted again read-only for this thread, its file
            // still there to read.
            readOnly = std::make_unique<MountedFolder>(folder, MountedFolder::Kind::ReadOnly);
            if (!readOnly->cl_fActive())
                QSKIP(qPrintable(QStringLiteral("no file system of its own: ") + readOnly->cl_fError()));
            QCOMPARE(fileBytes(file), savedBytes);
        } else if (situation == QLatin1String("not a folder")) {
            // The folder gone, a file of its name in its place: nothing can
            // be written there, whoever runs the program.
            QVERIFY(QDir().rename(folder, folder + QStringLiteral(".yedek")));
            QFile blocker(folder);
            QVERIFY(blocker.open(QIODevice::WriteOnly));
            blocker.close();
        } else {
            p.recoveredFromDataFolder();
            user = std::make_unique<MessageBoxUser>(QMessageBox::No, 120000);
        }
        const auto announced = [&p](const char *what) {
            return p.peer().cl_fCount(QStringLiteral("rx tcp ") + QLatin1String(what));
        };
        const int programs = announced("program enable");
        const int copies = announced("filecopy enable");
        const int settings = announced("cfgsrv");
        p.project.cl_vWarnings.clear();
        editor->cl_oDurumEtiketi->clear();
        editor->cl_oFindList->cl_fClearitems();
        p.plcButton(editor->cl_oPLCYukleButonu);

        if (situation != QLatin1String("declined")) {
            QTRY_COMPARE_WITH_TIMEOUT(editor->cl_oDurumEtiketi->text(), QStringLiteral("Program yüklenemedi!!"),
                                      60000);
            const QString reason = editor->cl_fSaveFailedText();
            // It names the project's file it could not write, and why.
            QVERIFY2(reason.startsWith(QStringLiteral("Proje kaydedilemedi! ") + QDir::toNativeSeparators(file) +
                                       QStringLiteral(" (")),
                     qPrintable(reason));
            QCOMPARE(p.project.cl_vWarnings.last(), qMakePair(QStringLiteral("Program yüklenemedi!! ") + reason, 1));
            QStringList listed;
            for (const _cl_findEntry *entry : editor->cl_oFindList->cl_fEntries())
                listed << entry->cl_vText;
            QVERIFY2(listed.contains(reason), qPrintable(listed.join(QLatin1Char('|'))));
            const QString log = editor->cl_fStatusPanel()->cl_vLogHtml;
            QVERIFY2(log.contains(QStringLiteral("Program yüklenemedi!!")) && log.contains(reason.toHtmlEscaped()),
                     qPrintable(log));
            QTRY_VERIFY(editor->cl_oPLCYukleButonu->isEnabled());
            QVERIFY(!editor->cl_fRunFrame()->isVisible() ||
                    editor->cl_fRunFrame()->x() >= editor->cl_fRunFrame()->parentWidget()->width());
            // Nothing went to the controller: its program and copy are the
            // first download's.
            QCOMPARE(announced("program enable"), programs);
            QCOMPARE(announced("filecopy enable"), copies);
            QCOMPARE(announced("cfgsrv"), settings);
            QCOMPARE(fileBytes(p.peer().cl_fOutDir() + QStringLiteral("/program.bin")), firstProgram);
            QCOMPARE(qUncompress(fileBytes(p.peer().cl_fOutDir() + QStringLiteral("/ladderfile.dat"))),
                     savedBytes);
            QVERIFY(editor->cl_fHasUnsavedChanges());
            if (readOnly)
                QCOMPARE(fileBytes(file), savedBytes);
            return;
        }

        // "Hayır": the program goes, its copy does not, and the result says so.
        QVERIFY(cl_fWaitUntil([&] { return editor->cl_fRunFrame()->isVisible(); }, 120000));
        finishSlide(editor);
        QCOMPARE(user->cl_vSeen, 1);
        QVERIFY2(user->cl_vText.contains(QDir::toNativeSeparators(file)), qPrintable(user->cl_vText));
        QCOMPARE(announced("program enable"), programs + 1);
        QVERIFY(fileBytes(p.peer().cl_fOutDir() + QStringLiteral("/program.bin")) != firstProgram);
        QCOMPARE(announced("filecopy enable"), copies);
        QCOMPARE(fileBytes(file), savedBytes);
        QCOMPARE(qUncompress(fileBytes(p.peer().cl_fOutDir() + QStringLiteral("/ladderfile.dat"))), savedBytes);
        QCOMPARE(
            p.project.cl_vWarnings.last(),
            qMakePair(QStringLiteral("Program yüklendi..\nProje kaydedilmedi; proje kopyası PLC'ye "
                                     "gönderilmedi.\nPLC'de bu programın proje kopyası yok; geri yükleme "
                                     "bu programı getirmez.\nPLC Stop konumunda!"),
                      int(cl_cBannerWarning)));
        const QString log = editor->cl_fStatusPanel()->cl_vLogHtml;
        QVERIFY2(log.contains(QStringLiteral("Proje kaydedilmedi; proje kopyası PLC'ye gönderilmedi.")),
                 qPrintable(log));
        QVERIFY(editor->cl_fHasUnsavedChanges());
    }

    // The project copy that follows the program is the file as the
    // download's save left it: a save made while the program goes (another
    // program's, here) is not taken for the copy of a program it is not.
    void theCopyIsTheSaveThatWentWithTheProgram()
    {
        ControllerProject p(QStringLiteral("127.0.0.99"));
        QVERIFY(p.ready);
        _cl_editor *editor = p.editor;
        const QString file = p.saveKeepingItsCopy(QStringLiteral("Pompa"));
        QVERIFY(!file.isEmpty());
        p.declare(QStringLiteral("Yeni"), QStringLiteral("Word"), true);
        editor->cl_vDegisiklikVar = true;
        QVERIFY(editor->cl_fHasUnsavedChanges());

        // While the program goes, the file is saved again from elsewhere.
        QByteArray downloadSaved;
        const QByteArray savedElsewhere =
            QByteArrayLiteral("saved by another window after the download began");
        QMetaObject::Connection watch =
            connect(p.device, &_cl_DeviceObject::cl_fDeviceStatus, this, [&](DeviceStatus status) {
                if (status != cl_eSendProgress || !downloadSaved.isEmpty())
                    return;
                downloadSaved = fileBytes(file);
                QFile other(file);
                if (other.open(QIODevice::WriteOnly))
                    other.write(savedElsewhere);
            });
        const int copies = p.peer().cl_fCount(QStringLiteral("rx tcp filecopy enable"));
        p.project.cl_vWarnings.clear();
        p.plcButton(editor->cl_oPLCYukleButonu);
        QVERIFY(cl_fWaitUntil([&] { return editor->cl_fRunFrame()->isVisible(); }, 120000));
        finishSlide(editor);
        disconnect(watch);
        QVERIFY(!downloadSaved.isEmpty());
        QVERIFY(!editor->cl_fHasUnsavedChanges());
        QCOMPARE(fileBytes(file), savedElsewhere);
        QVERIFY(!p.project.cl_vWarnings.isEmpty());
        QVERIFY2(p.project.cl_vWarnings.last().first.startsWith(QStringLiteral("Program yüklendi..")),
                 qPrintable(p.project.cl_vWarnings.last().first));
        QTRY_COMPARE(p.peer().cl_fCount(QStringLiteral("rx tcp filecopy enable")), copies + 1);
        QTRY_VERIFY_WITH_TIMEOUT(
            !p.peer().cl_fLinesStartingWith(QStringLiteral("file ladderfile.dat")).isEmpty(), 30000);
        QVERIFY(p.peer().cl_fLinesStartingWith(QStringLiteral("file ladderfile.dat")).last().endsWith(" ok"));
        QCOMPARE(qUncompress(fileBytes(p.peer().cl_fOutDir() + QStringLiteral("/ladderfile.dat"))),
                 downloadSaved);
    }

    void aPackageCarriesTheProjectAsItStands_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::newRow("saved first") << QStringLiteral("writable");
        QTest::newRow("the project's folder read-only") << QStringLiteral("read-only");
        QTest::newRow("the replace question answered Hayır") << QStringLiteral("declined");
    }

    // "Derlenmiş dosya üret" in a project with a change not in its file: the
    // package's copy is the project's file, so the project is saved first,
    // as a download saves it, and the package (read by a reader of its own)
    // carries that file. A save that fails writes no package and says why;
    // one the user declines writes the package without a copy, and says so.
    void aPackageCarriesTheProjectAsItStands()
    {
        QFETCH(QString, situation);
        ControllerProject p(QStringLiteral("127.0.0.98"));
        QVERIFY(p.ready);
        _cl_editor *editor = p.editor;
        const QString file = p.saveKeepingItsCopy(QStringLiteral("Pompa"));
        QVERIFY(!file.isEmpty());
        const QString folder = QFileInfo(file).absolutePath();
        const QByteArray before = fileBytes(file);
        p.declare(QStringLiteral("Yeni"), QStringLiteral("Word"), true);
        editor->cl_vDegisiklikVar = true;
        QVERIFY(editor->cl_fHasUnsavedChanges());
        const QString package = p.project.path(QStringLiteral("Pompa.lin"));
        editor->cl_vPackageFileQuestion = [&package](const QString &) { return package; };

        std::unique_ptr<MountedFolder> readOnly;
        std::unique_ptr<MessageBoxUser> user;
        if (situation == QLatin1String("read-only")) {
            readOnly = std::make_unique<MountedFolder>(folder, MountedFolder::Kind::ReadOnly);
            if (!readOnly->cl_fActive())
                QSKIP(qPrintable(QStringLiteral("no file system of its own: ") + readOnly->cl_fError()));
        } else if (situation == QLatin1String("declined")) {
            p.recoveredFromDataFolder();
            user = std::make_unique<MessageBoxUser>(QMessageBox::No, 20000);
        }
        p.project.cl_vWarnings.clear();
        QTest::mouseClick(toolButton(editor, QStringLiteral("Derlenmiş dosya üret")), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!p.project.cl_vWarnings.isEmpty(), 120000);

        if (situation == QLatin1String("read-only")) {
            QCOMPARE(p.project.cl_vWarnings.last(),
                     qMakePair(QStringLiteral("Derlenmiş dosya yazılmadı: ") + editor->cl_fSaveFailedText(), 1));
            QVERIFY2(editor->cl_fSaveFailedText().startsWith(QStringLiteral("Proje kaydedilemedi! ") +
                                                             QDir::toNativeSeparators(file) + QStringLiteral(" (")),
                     qPrintable(editor->cl_fSaveFailedText()));
            QVERIFY(!QFileInfo::exists(package));
            QCOMPARE(fileBytes(file), before);
            return;
        }
        QProcess reader;
        reader.start(QStringLiteral("python3"), {fixturePath(QStringLiteral("build/linreader.py")), package});
        QVERIFY(reader.waitForFinished(30000) && reader.exitCode() == 0);
        const QJsonObject read = QJsonDocument::fromJson(reader.readAllStandardOutput()).object();
        if (situation == QLatin1String("declined")) {
            QCOMPARE(user->cl_vSeen, 1);
            QCOMPARE(p.project.cl_vWarnings.last(),
                     qMakePair(QStringLiteral("Derlenmiş dosya kaydedildi: ") +
                                   QDir::toNativeSeparators(package) +
                                   QStringLiteral("\nProje kaydedilmedi; pakette proje kopyası yok."),
                               int(cl_cBannerWarning)));
            QCOMPARE(read.value(QStringLiteral("identity")).toString(), QLatin1String(cl_cPackageMarker));
            QCOMPARE(read.value(QStringLiteral("project_stored_length")).toInt(), 0);
            QCOMPARE(fileBytes(file), before);
            return;
        }
        // The save the press made is told with the package.
        QCOMPARE(p.project.cl_vWarnings.last(),
                 qMakePair(QStringLiteral("Derlenmiş dosya kaydedildi: ") +
                               QDir::toNativeSeparators(package) + QStringLiteral("\nKaydedildi: ") +
                               QDir::toNativeSeparators(file),
                           0));
        const QByteArray saved = fileBytes(file);
        QVERIFY(saved != before);
        QVERIFY(!editor->cl_fHasUnsavedChanges());
        const QJsonObject project = read.value(QStringLiteral("project")).toObject();
        QCOMPARE(project.value(QStringLiteral("sha256")).toString(),
                 QString::fromLatin1(QCryptographicHash::hash(saved, QCryptographicHash::Sha256).toHex()));
        QCOMPARE(read.value(QStringLiteral("identity")).toString(),
                 editor->cl_oProjeKunyesi.cl_vGeriYuklemeSifresi);
    }

    // The controller goes away in the middle of the download (simctl ends):
    // the project says the program was not loaded and why, and says nothing
    // of a controller standing stopped; the status panel shows it offline,
    // without its name or memory lines.
    void aControllerThatWentIsNotSaidToStandStopped()
    {
        ControllerProject p(QStringLiteral("127.0.0.153"));
        QVERIFY(p.ready);
        _cl_editor *editor = p.editor;
        p.project.cl_vWarnings.clear();
        bool ended = false;
        connect(p.device, &_cl_DeviceObject::cl_fDeviceStatus, this, [&](DeviceStatus status) {
            if (status != cl_eSendProgress || ended)
                return;
            ended = true;
            QTimer::singleShot(0, this, [&p] { p.peer().cl_fControl(QStringLiteral("quit")); });
        });
        p.plcButton(editor->cl_oPLCYukleButonu);
        QTRY_COMPARE_WITH_TIMEOUT(editor->cl_oDurumEtiketi->text(), QStringLiteral("Program yüklenemedi!!"),
                                  60000);
        QVERIFY(ended);
        QTRY_COMPARE_WITH_TIMEOUT(editor->cl_fStatusPanel()->cl_fState(), 3, 10000);
        finishSlide(editor);
        QVERIFY(!p.project.cl_vWarnings.isEmpty());
        const QString told = p.project.cl_vWarnings.last().first;
        QVERIFY2(told.startsWith(QStringLiteral("Program yüklenemedi!! Bağlantı koptu")), qPrintable(told));
        QVERIFY2(!told.contains(QStringLiteral("Stop")), qPrintable(told));
        QCOMPARE(p.project.cl_vWarnings.last().second, 1);
        QCOMPARE(editor->cl_fStatusPanel()->cl_vPLCName, QString());
        for (const char *line : {"label", "label_3"})
            QCOMPARE(editor->cl_fStatusPanel()->findChild<QLabel *>(QLatin1String(line))->text(), QString());
        QVERIFY(!editor->cl_fRunFrame()->isVisible());
    }

    void downloadRefusals()
    {
        QFETCH(QString, address);
        QFETCH(QString, cpu);
        QFETCH(QStringList, simctl);
        QFETCH(QString, mac);
        QFETCH(QString, message);
        ControllerProject p(address, simctl, cpu, mac);
        QVERIFY(p.ready);
        _cl_editor *editor = p.editor;
        QVERIFY(editor->cl_oPLCYukleButonu->isEnabled());
        p.project.cl_vWarnings.clear();

        p.plcButton(editor->cl_oPLCYukleButonu);
        // Every refusal says why.
        QTRY_VERIFY_WITH_TIMEOUT(!p.project.cl_vWarnings.isEmpty() &&
                                     p.project.cl_vWarnings.last().first !=
                                         QStringLiteral("Program yükleniyor.."),
                                 60000);
        QCOMPARE(p.project.cl_vWarnings.last(), qMakePair(message, 1));
        // The controller heard of no program and still runs; the user may try again.
        p.peer().cl_fControl(QStringLiteral("get 0 1")); // what it received before is logged by now
        QVERIFY(!p.peer().cl_fWaitFor(QStringLiteral("mem "), 5000).isEmpty());
        QCOMPARE(p.peer().cl_fCount(QStringLiteral("rx tcp program")), 0);
        QCOMPARE(p.peer().cl_fCount(QStringLiteral("download connected")), 0);
        QCOMPARE(editor->cl_fStatusPanel()->cl_fState(), 1);
        QVERIFY(!editor->cl_vBusy);
        QVERIFY(editor->cl_oPLCYukleButonu->isEnabled());
        QVERIFY(!editor->cl_fRunFrame()->isVisible());
    }

    // The download's build refuses a message page the validation refuses and
    // a jump whose label is gone before any compiler runs; the find list
    // names the place, and its line leads there. The controller hears of no
    // program.
    // Every way the download's build can stop ends the download at once and
    // says why where the user looks: the message bar, the PLC window (its
    // state line and its log) and the find list, which leads to the place;
    // the controller is free again and was sent nothing.
    void downloadRefusesAFindingOfTheBuild_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("cause");
        QTest::addColumn<QString>("finding");
        QTest::addColumn<QString>("warning");
        QTest::newRow("an e-mail without its subject") << "127.0.0.92"
                                                       << "subject"
                                                       << "\"Mesaj0\" mesajı: Mesaj konusu boş olmamalıdır!"
                                                       << "Hata var, lütfen listeyi kontrol ediniz.";
        QTest::newRow("a jump whose label is gone") << "127.0.0.93"
                                                    << "jump"
                                                    << "Etiket bulunamadı! %1 / Etikete atla 7"
                                                    << "Derleme hatası, hata listesini kontrol ediniz!";
        // Every template of the coil meets the missing operand: one line.
        QTest::newRow("a coil without its operand")
            << "127.0.0.242"
            << "operand"
            << "Eksik parametre! %1 / Bobin"
            << "Eksik parametre girişi, hata listesini kontrol ediniz!!";
        QTest::newRow("more retentive operands than the CPU keeps") << "127.0.0.211"
                                                                    << "retentive"
                                                                    << "Kalıcı operand adedi :"
                                                                    << "Kalıcı operand adedi :";
        QTest::newRow("the compiler folder held by another project's build")
            << "127.0.0.212"
            << "folder"
            << "\"Bosaltma\" projesinin derlemesi sürüyor; bitince tekrar deneyiniz."
            << "\"Bosaltma\" projesinin derlemesi sürüyor; bitince tekrar deneyiniz.";
        QTest::newRow("a compiler that does not start") << "127.0.0.213"
                                                        << "tool"
                                                        << "PLC derleme1 hatası! %1 çalıştırılamadı"
                                                        << "PLC derleme1 hatası! %1 çalıştırılamadı";
    }

    void downloadRefusesAFindingOfTheBuild()
    {
        QFETCH(QString, address);
        QFETCH(QString, cause);
        QFETCH(QString, finding);
        QFETCH(QString, warning);
        ControllerProject p(address);
        QVERIFY(p.ready);
        _cl_editor *editor = p.editor;
        _cl_layer *main = editor->cl_oLayerList.first();
        _cl_object *jumpBox = nullptr;
        _cl_object *coil = nullptr;
        _cl_mesaj_page *page = nullptr;
        std::unique_ptr<_cl_compilerFolderClaim> otherBuild;
        const QString tool =
            _cl_buildPipeline::cl_fCompilerFolder() + QStringLiteral("gnu/bin/arm-none-eabi-gcc");
        const auto noTool = qScopeGuard([&] { QFile::remove(tool); });
        if (cause == QLatin1String("jump")) {
            _cl_operandDataDeger *label =
                editor->cl_vOperandManager->cl_fGetOrCreateOperand(QStringLiteral("7"));
            label->cl_vDataType = QStringLiteral("Sbt");
            _cl_object *contact = main->cl_fCreateObject(0, QPointF(31.2, 270));
            contact->cl_fSetOperand(0, p.input);
            main->cl_fConnectToRail(contact->cl_vItemNo, true);
            jumpBox = main->cl_fCreateObject(36, QPointF(131.2, 270));
            jumpBox->cl_fSetOperand(0, label);
            main->cl_fConnectCommands(contact->cl_vItemNo, jumpBox->cl_vItemNo);
            finding = finding.arg(main->cl_vName);
        } else if (cause == QLatin1String("operand")) {
            _cl_object *contact = main->cl_fCreateObject(0, QPointF(31.2, 270));
            contact->cl_fSetOperand(0, p.input);
            main->cl_fConnectToRail(contact->cl_vItemNo, true);
            coil = main->cl_fCreateObject(6, QPointF(131.2, 270));
            main->cl_fConnectCommands(contact->cl_vItemNo, coil->cl_vItemNo);
            finding = finding.arg(main->cl_vName);
        } else if (cause == QLatin1String("subject")) {
            _cl_mesaj_ana_widget *panel = editor->cl_fMesajWidget();
            panel->on_pushButton_clicked();
            page = panel->cl_vPages.last();
            page->cl_vRecipients[0] = QStringLiteral("bakim@example.com");
            page->cl_fUpdateUi();
        } else if (cause == QLatin1String("retentive")) {
            // More than the 50 an RLQ keeps, beside the project's own.
            for (int i = 0; i < 51; ++i)
                p.declare(QStringLiteral("Kalan%1").arg(i), QStringLiteral("Word"), true);
            editor->cl_vOperandManager->cl_fSyncModbusNameList();
        } else if (cause == QLatin1String("folder")) {
            // Another project's build has the compiler folder for as long as
            // this download is pressed.
            static const int otherDriver = 0;
            otherBuild = std::make_unique<_cl_compilerFolderClaim>(&otherDriver, QStringLiteral("Bosaltma"));
            QVERIFY(otherBuild->cl_fHeld());
        } else if (cause == QLatin1String("tool")) {
            // The compiler the build takes from the compiler folder cannot be
            // started: its interpreter is missing.
            QVERIFY(QDir().mkpath(QFileInfo(tool).absolutePath()));
            QFile script(tool);
            QVERIFY(script.open(QIODevice::WriteOnly));
            script.write("#!/nonexistent/interpreter\n");
            script.close();
            QVERIFY(script.setPermissions(script.permissions() | QFileDevice::ExeOwner));
            finding = finding.arg(tool);
            warning = warning.arg(tool);
        }
        QSignalSpy windowAsked(editor, &_cl_editor::cl_sMesajPenceresiAc);
        p.project.cl_vWarnings.clear();

        p.plcButton(editor->cl_oPLCYukleButonu);
        QTRY_VERIFY_WITH_TIMEOUT(!p.project.cl_vWarnings.isEmpty() &&
                                     p.project.cl_vWarnings.last().first !=
                                         QStringLiteral("Program yükleniyor.."),
                                 60000);
        QVERIFY2(p.project.cl_vWarnings.last().first.startsWith(warning),
                 qPrintable(p.project.cl_vWarnings.last().first));
        QCOMPARE(p.project.cl_vWarnings.last().second, 1);
        QVERIFY(!QFileInfo::exists(_cl_buildPipeline::cl_fCompilerFolder() + QStringLiteral("ladder.o")));
        // The download has ended: the PLC window says so and why, its
        // buttons are back, and the controller is free for the next work.
        QCOMPARE(editor->cl_oDurumEtiketi->text(), QStringLiteral("Program yüklenemedi!!"));
        const QString log = editor->cl_fStatusPanel()->cl_vLogHtml;
        QVERIFY2(log.contains(QStringLiteral("Program yüklenemedi!!")), qPrintable(log));
        QVERIFY2(log.contains(warning.toHtmlEscaped()) || log.contains(warning), qPrintable(log));
        QVERIFY(!editor->cl_vBusy);
        QVERIFY(!p.device->cl_vBusy);
        QVERIFY(editor->cl_oPLCYukleButonu->isEnabled());
        QVERIFY(editor->cl_oPLCCalisButonu->isEnabled());

        _cl_findlist *findList = editor->cl_oFindList;
        findList->resize(400, 500);
        findList->show();
        QVERIFY(QTest::qWaitForWindowExposed(findList));
        QListWidget *list = findList->listWidget;
        QStringList shown;
        int row = -1;
        int lines = 0;
        for (int i = 0; i < list->count(); ++i) {
            shown << list->item(i)->text();
            if (list->item(i)->text().startsWith(finding)) {
                row = i;
                ++lines;
            }
        }
        QVERIFY2(row >= 0, qPrintable(shown.join('|')));
        // Each finding is listed once.
        QVERIFY2(lines == 1, qPrintable(shown.join('|')));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
        if (jumpBox) {
            QVERIFY(jumpBox->isSelected());
        } else if (coil) {
            QVERIFY(coil->isSelected());
        } else if (page) {
            auto *tabs = editor->cl_fMesajWidget()->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
            QVERIFY(tabs);
            QCOMPARE(tabs->currentWidget(), page);
            QCOMPARE(windowAsked.count(), 1);
        }
        p.peer().cl_fControl(QStringLiteral("get 0 1")); // what it received before is logged by now
        QVERIFY(!p.peer().cl_fWaitFor(QStringLiteral("mem "), 5000).isEmpty());
        QCOMPARE(p.peer().cl_fCount(QStringLiteral("rx tcp program")), 0);

        // Once the cause is gone, the next press downloads.
        if (cause == QLatin1String("folder")) {
            otherBuild.reset();
            QVERIFY(p.downloadAndRun());
        }
    }

    // Every press of the PLC window (and its keys on the page) that reaches
    // the controller: what the controller logs of it once it is free ("" for
    // the run question, which only slides in).
    void thePLCWindowWaitsWhileTheControllerIsTaken_data()
    {
        QTest::addColumn<QString>("press");
        QTest::addColumn<QString>("heard");
        QTest::newRow("PLC Program dur") << "stop button"
                                         << "rx tcp stop";
        QTest::newRow("Ctrl+H") << "stop key"
                                << "rx tcp stop";
        QTest::newRow("PLC Program çalış") << "run button" << "";
        QTest::newRow("Devam of the run question") << "run question"
                                                   << "rx tcp run";
        QTest::newRow("Ctrl+R") << "run key"
                                << "rx tcp run";
        QTest::newRow("PLC program doğrula") << "verify"
                                             << "rx tcp chks";
        QTest::newRow("Çevrimiçi bağlantı") << "link"
                                            << "rx tcp rdmem";
        QTest::newRow("Program yükle") << "download button"
                                       << "rx tcp program enable";
        QTest::newRow("Ctrl+D") << "download key"
                                << "rx tcp program enable";
    }

    // The controller taken by other work (another project's download from
    // its press on, a card's procedure): a press of this project's PLC window
    // or its key is refused as busy in the message bar, sends the controller
    // nothing and changes nothing the window shows; the work keeps the
    // controller. Once it is free, the same press reaches the controller.
    void thePLCWindowWaitsWhileTheControllerIsTaken()
    {
        QFETCH(QString, press);
        QFETCH(QString, heard);
        ControllerProject p(QStringLiteral("127.0.0.232"));
        QVERIFY(p.ready);
        _cl_editor *editor = p.editor;
        editor->cl_oKutuphane.cl_vOnlineChksumKontrol = press == QLatin1String("verify");
        QWidget *page = editor->viewport();
        QVERIFY(p.activate());
        _cl_plcrunframe *question = editor->cl_fRunFrame();
        const auto inSight = [&p] { return p.questionInSight(); };
        const auto doPress = [&] {
            if (press == QLatin1String("stop button")) {
                p.plcButton(editor->cl_oPLCDurButonu);
            } else if (press == QLatin1String("run button")) {
                p.plcButton(editor->cl_oPLCCalisButonu);
            } else if (press == QLatin1String("run question")) {
                QTest::mouseClick(question->findChild<QPushButton *>(QStringLiteral("pushButton_2")),
                                  Qt::LeftButton);
            } else if (press == QLatin1String("verify")) {
                p.plcButton(editor->cl_oPLCDogrulaButonu);
            } else if (press == QLatin1String("link")) {
                p.plcButton(editor->cl_oPLCLinkButonu);
            } else if (press == QLatin1String("download button")) {
                p.plcButton(editor->cl_oPLCYukleButonu);
            } else {
                const Qt::Key key = press == QLatin1String("stop key")  ? Qt::Key_H
                                    : press == QLatin1String("run key") ? Qt::Key_R
                                                                        : Qt::Key_D;
                editor->setFocus(Qt::OtherFocusReason);
                QTest::keyClick(page, key, Qt::ControlModifier);
            }
        };
        // The run question is open before the controller is taken.
        if (press == QLatin1String("run question")) {
            p.plcButton(editor->cl_oPLCCalisButonu);
            QTRY_VERIFY(inSight());
            finishSlide(editor);
        }
        const QString status = editor->cl_oDurumEtiketi->text();
        const QString runLabel = editor->cl_oStopEtiketi->text();
        const bool questionShown = inSight();

        QVERIFY(p.device->cl_fTake());
        p.project.cl_vWarnings.clear();
        const int linesBefore = p.peer().cl_fLines().size();
        doPress();
        QCOMPARE(p.project.cl_vWarnings,
                 (QList<QPair<QString, int>>{
                     {QStringLiteral("PLC başka bir işlemle meşgul; işlem bitince tekrar deneyiniz."), 1}}));
        p.peer().cl_fControl(QStringLiteral("get 0 1")); // what it received before is logged by now
        QVERIFY(!p.peer().cl_fWaitFor(QStringLiteral("mem "), 5000).isEmpty());
        QStringList received;
        for (const QString &line : p.peer().cl_fLines().mid(linesBefore))
            if (line.startsWith(QLatin1String("rx ")))
                received << line;
        QCOMPARE(received, QStringList());
        QVERIFY(p.device->cl_vBusy);
        QVERIFY(!editor->cl_vBusy);
        QCOMPARE(int(editor->cl_vLinkModu), 0);
        QCOMPARE(editor->cl_oDurumEtiketi->text(), status);
        QCOMPARE(editor->cl_oStopEtiketi->text(), runLabel);
        QCOMPARE(inSight(), questionShown);
        QCOMPARE(editor->cl_fStatusPanel()->cl_fState(), 1);

        // The work gives the controller back: the same press reaches it.
        p.device->cl_fGiveBack();
        if (heard.isEmpty()) {
            doPress();
            QTRY_VERIFY(inSight());
            return;
        }
        const int before = p.peer().cl_fCount(heard);
        doPress();
        QVERIFY2(cl_fWaitUntil([&] { return p.peer().cl_fCount(heard) > before; }, 60000),
                 qPrintable(p.peer().cl_fLines().mid(linesBefore).join(QLatin1Char('\n'))));
        editor->cl_fLinkStop();
    }

    // The start page's card uploads from the controller, which takes the
    // command and answers nothing. Meanwhile the project's PLC window slides
    // out by itself when its toolbar button is pressed, and a download
    // pressed there or with its key is refused as busy in the message bar
    // and in the status panel's log; the controller hears nothing of it.
    // The presses come from the event loop the upload's wait turns, as a
    // user's do; no slide is hurried on.
    void aDownloadPressedWhileTheCardUploadsIsRefusedAtOnce_data()
    {
        QTest::addColumn<QString>("press");
        QTest::newRow("Program yükle in the PLC window") << "button";
        QTest::newRow("Ctrl+D on the page") << "key";
    }

    void aDownloadPressedWhileTheCardUploadsIsRefusedAtOnce()
    {
        QFETCH(QString, press);
        ControllerProject p(QStringLiteral("127.0.0.241"));
        QVERIFY(p.ready);
        _cl_editor *editor = p.editor;
        QWidget *page = editor->viewport();
        p.peer().cl_fControl(QStringLiteral("mute 1"));
        QVERIFY(!p.peer().cl_fWaitFor(QStringLiteral("ok mute")).isEmpty());
        QWidget cardWindow;
        _plc_item *card = cardAtItsUploadPage(p, cardWindow);
        QVERIFY(card);
        const int linesBefore = p.peer().cl_fLines().size();

        bool pressed = false;
        bool windowOut = false;
        bool busyThen = false;
        QList<QPair<QString, int>> told;
        QString logged;
        QTimer watch;
        watch.setInterval(0);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (pressed || p.peer().cl_fCount(QStringLiteral("rx tcp upload")) == 0)
                return;
            pressed = true;
            watch.stop();
            QApplication::setActiveWindow(p.area);
            p.project.cl_vWarnings.clear();
            if (press == QLatin1String("button")) {
                QTest::mouseClick(toolButton(editor, QStringLiteral("Cihaz")), Qt::LeftButton);
                windowOut = cl_fWaitUntil(
                    [&] {
                        return !editor->cl_oUstPanel->cl_fAnimation() &&
                               editor->cl_oPLCYukleButonu->isVisible();
                    },
                    10000);
                if (windowOut)
                    QTest::mouseClick(editor->cl_oPLCYukleButonu, Qt::LeftButton);
            } else {
                windowOut = true;
                editor->setFocus(Qt::OtherFocusReason);
                QTest::keyClick(page, Qt::Key_D, Qt::ControlModifier);
            }
            told = p.project.cl_vWarnings;
            logged = editor->cl_fStatusPanel()->cl_vLogHtml;
            busyThen = p.device->cl_vBusy;
            // The user gives up waiting for the upload.
            QTest::mouseClick(card->findChild<QAbstractButton *>(QStringLiteral("pushButton_uploadiptal")),
                              Qt::LeftButton);
        });
        watch.start();
        QTest::mouseClick(card->findChild<QAbstractButton *>(QStringLiteral("pushButton_6")), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(pressed && !p.device->cl_vBusy, 60000);

        const QString busy = QStringLiteral("PLC başka bir işlemle meşgul; işlem bitince tekrar deneyiniz.");
        QVERIFY(windowOut);
        QVERIFY(busyThen);
        QCOMPARE(told, (QList<QPair<QString, int>>{{busy, 1}}));
        QCOMPARE(logged.count(busy), 1);
        p.peer().cl_fControl(QStringLiteral("mute 0"));
        QVERIFY(!p.peer().cl_fWaitFor(QStringLiteral("ok mute")).isEmpty());
        p.peer().cl_fControl(QStringLiteral("get 0 1")); // what it received before is logged by now
        QVERIFY(!p.peer().cl_fWaitFor(QStringLiteral("mem "), 5000).isEmpty());
        QStringList received;
        for (const QString &line : p.peer().cl_fLines().mid(linesBefore))
            if (line.startsWith(QLatin1String("rx ")))
                received << line;
        // The upload's command only: nothing of the refused download.
        QCOMPARE(received.size(), 1);
        QVERIFY2(received.first().startsWith(QLatin1String("rx tcp upload ")), qPrintable(received.first()));
        QVERIFY(!editor->cl_vBusy);
    }

    // "PLC Program dur", or its key on the page, while the download's program
    // is being built, and once it is built before it goes out: the download
    // ends there, as a stop of its transfer ends it. Nothing more is built
    // or sent (no stop command either: the controller runs on), the PLC
    // window, its log and the message bar say that the user stopped it, the
    // controller is free and the next press downloads.
    void theUsersStopEndsTheDownloadBeforeItGoesOut_data()
    {
        QTest::addColumn<QString>("door");
        QTest::addColumn<QString>("moment"); // the PLC window's state line when the press comes
        QTest::newRow("PLC Program dur, while it is built") << "button"
                                                            << "Program derleniyor..";
        QTest::newRow("PLC Program dur, built, before it goes out") << "button"
                                                                    << "Program yükleniyor..";
        QTest::newRow("Ctrl+H, while it is built") << "key"
                                                   << "Program derleniyor..";
        QTest::newRow("Ctrl+H, built, before it goes out") << "key"
                                                           << "Program yükleniyor..";
    }

    void theUsersStopEndsTheDownloadBeforeItGoesOut()
    {
        QFETCH(QString, door);
        QFETCH(QString, moment);
        ControllerProject p(QStringLiteral("127.0.0.233"));
        QVERIFY(p.ready);
        _cl_editor *editor = p.editor;
        QWidget *page = editor->viewport();
        QVERIFY(p.activate());
        const int linesBefore = p.peer().cl_fLines().size();
        p.project.cl_vWarnings.clear();

        // The press comes from the event loop, as a click or a key does, at
        // the moment the PLC window shows.
        bool pressed = false;
        bool pressable = false;
        QTimer watch;
        watch.setInterval(0);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (pressed || editor->cl_oDurumEtiketi->text() != moment)
                return;
            pressed = true;
            watch.stop();
            if (door == QLatin1String("button")) {
                pressable = editor->cl_oPLCDurButonu->isVisible() && editor->cl_oPLCDurButonu->isEnabled();
                QTest::mouseClick(editor->cl_oPLCDurButonu, Qt::LeftButton);
            } else {
                pressable = true;
                QTest::keyClick(page, Qt::Key_H, Qt::ControlModifier);
            }
        });
        watch.start();
        if (door == QLatin1String("button")) {
            p.plcButton(editor->cl_oPLCYukleButonu);
        } else {
            editor->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(page, Qt::Key_D, Qt::ControlModifier);
        }
        QTRY_VERIFY_WITH_TIMEOUT(pressed && !editor->cl_vBusy, 60000);
        QVERIFY(pressable);

        // The download ended where the press came, and says so.
        QTRY_VERIFY_WITH_TIMEOUT(!p.device->cl_vBusy, 60000);
        QCOMPARE(p.project.cl_vWarnings.last(),
                 qMakePair(QStringLiteral("Program yüklenemedi!! İşlem kullanıcı tarafından durduruldu."), 1));
        QCOMPARE(editor->cl_oDurumEtiketi->text(), QStringLiteral("Program yüklenemedi!!"));
        const QString log = editor->cl_fStatusPanel()->cl_vLogHtml;
        QVERIFY2(log.contains(QStringLiteral("Program yüklenemedi!!")) &&
                     log.contains(QStringLiteral("İşlem kullanıcı tarafından durduruldu.")),
                 qPrintable(log));
        // Nothing was built further once the press came in the build.
        if (moment == QLatin1String("Program derleniyor.."))
            QVERIFY(!QFileInfo::exists(_cl_buildPipeline::cl_fCompilerFolder() + QStringLiteral("ladder.o")));
        // The controller heard nothing and runs on.
        p.peer().cl_fControl(QStringLiteral("get 0 1"));
        QVERIFY(!p.peer().cl_fWaitFor(QStringLiteral("mem "), 5000).isEmpty());
        QStringList received;
        for (const QString &line : p.peer().cl_fLines().mid(linesBefore))
            if (line.startsWith(QLatin1String("rx ")))
                received << line;
        QCOMPARE(received, QStringList());
        QCOMPARE(editor->cl_fStatusPanel()->cl_fState(), 1);
        QCOMPARE(editor->cl_oStopEtiketi->text(), QStringLiteral("RUN"));
        QVERIFY(!editor->cl_fRunFrame()->isVisible());
        QVERIFY(editor->cl_oPLCYukleButonu->isEnabled());
        QVERIFY(editor->cl_oPLCCalisButonu->isEnabled());
        // Under the controller's name the panel shows no memory use of a
        // program it never got.
        _cl_plcinfo *panel = editor->cl_fStatusPanel();
        const auto memoryShown = [panel] {
            return !panel->findChild<QLabel *>(QStringLiteral("label"))->text().isEmpty() ||
                   !panel->findChild<QLabel *>(QStringLiteral("label_3"))->text().isEmpty();
        };
        QCOMPARE(panel->findChild<QLabel *>(QStringLiteral("label_2"))->text(),
                 QStringLiteral("PLC Adı: ") + p.device->cl_vName);
        QVERIFY(!memoryShown());

        // The controller is free: the next press downloads, and the panel
        // shows what the program it took uses.
        QVERIFY(p.downloadAndRun());
        QVERIFY(panel->findChild<QLabel *>(QStringLiteral("label_3"))
                    ->text()
                    .startsWith(QStringLiteral("Program boyutu :")));
        QVERIFY(memoryShown());

        // Another controller linked to the project since holds a program of
        // its own: the panel shows no memory use for it.
        _cl_DeviceObject other;
        other.cl_vMac = QStringLiteral("02:00:00:3d:4e:60");
        cl_oDeviceMap.insert(other.cl_vMac, &other);
        const auto forget = qScopeGuard([&other] { cl_oDeviceMap.remove(other.cl_vMac); });
        _plc_item otherCard(true);
        otherCard.cl_fSetDevice(&other);
        editor->cl_fCihazBaglan(&otherCard);
        QCOMPARE(editor->cl_fDeviceObject(false), &other);
        QVERIFY(!memoryShown());
        editor->cl_fPLCBaglantisiniKes();
    }

    // A download that did not load leaves "Program yüklenemedi!!" in the PLC
    // window's state line. The controller then says its run state again (as
    // every discovery answer and information text does): the same state
    // changes nothing shown and logs nothing, so the outcome stays readable;
    // only a state that changed would replace it.
    void aFailedDownloadStaysToldOverTheSameRunState_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("state"); // what the controller says again
        QTest::addColumn<QString>("label"); // the run label meanwhile
        QTest::newRow("ended before it went out, the controller runs on") << "stop"
                                                                          << "3"
                                                                          << "RUN";
        QTest::newRow("cut after the controller stopped for it") << "disconnect 600"
                                                                 << "2"
                                                                 << "STOP";
    }

    void aFailedDownloadStaysToldOverTheSameRunState()
    {
        QFETCH(QString, fault);
        QFETCH(QString, state);
        QFETCH(QString, label);
        ControllerProject p(QStringLiteral("127.0.5.%1").arg(fault == QLatin1String("stop") ? 47 : 48));
        QVERIFY(p.ready);
        _cl_editor *editor = p.editor;
        bool pressed = false;
        QTimer watch;
        watch.setInterval(0);
        if (fault == QLatin1String("stop")) {
            QObject::connect(&watch, &QTimer::timeout, [&] {
                if (pressed || editor->cl_oDurumEtiketi->text() != QLatin1String("Program derleniyor.."))
                    return;
                pressed = true;
                watch.stop();
                QTest::mouseClick(editor->cl_oPLCDurButonu, Qt::LeftButton);
            });
            watch.start();
        } else {
            p.peer().cl_fControl(fault);
            QVERIFY(!p.peer().cl_fWaitFor(QStringLiteral("ok disconnect")).isEmpty());
        }
        p.plcButton(editor->cl_oPLCYukleButonu);
        QTRY_VERIFY_WITH_TIMEOUT(!editor->cl_vBusy && !p.device->cl_vBusy &&
                                     editor->cl_oDurumEtiketi->text() ==
                                         QStringLiteral("Program yüklenemedi!!"),
                                 60000);
        QCOMPARE(editor->cl_oStopEtiketi->text(), label);
        const QString log = editor->cl_fStatusPanel()->cl_vLogHtml;
        QSignalSpy events(p.device, &_cl_DeviceObject::cl_fDeviceStatus);
        p.peer().cl_fControl(QStringLiteral("runstate ") + state);
        QTRY_VERIFY(test::cl_fStatusCodes(events).contains(state == QLatin1String("3") ? int(cl_eRunning)
                                                                                       : int(cl_eStopped)));
        QCOMPARE(p.device->cl_vRunState, state);
        QCOMPARE(editor->cl_oDurumEtiketi->text(), QStringLiteral("Program yüklenemedi!!"));
        QCOMPARE(editor->cl_oStopEtiketi->text(), label);
        QCOMPARE(editor->cl_fStatusPanel()->cl_vLogHtml, log);
        QCOMPARE(editor->cl_fStatusPanel()->cl_fState(), state == QLatin1String("3") ? 1 : 0);
    }

    // "PLC Program dur" once the program is in the controller, before the
    // download's outcome is told (its project copy, the memory reset before
    // the run offer): the download ends at its next step, told as stopped
    // with what the controller holds now, and nothing runs it or asks to; no
    // stop command goes under it, and no success is said. The press comes
    // while simctl holds that step's reply back.
    void aStopAfterTheProgramWentEndsTheDownloadThere_data()
    {
        QTest::addColumn<bool>("copy");    // the project keeps its copy in the controller
        QTest::addColumn<QString>("hold"); // simctl's control: the reply it holds back
        QTest::addColumn<int>("host4");
        // The procedure resets the memory for the program of another
        // project, and the run offer does again: the second is held.
        QTest::newRow("during the memory reset before the run offer") << false << "hold plcmemrst 2" << 31;
        QTest::newRow("while the project copy is announced") << true << "hold filecopy" << 32;
    }

    void aStopAfterTheProgramWentEndsTheDownloadThere()
    {
        QFETCH(bool, copy);
        QFETCH(QString, hold);
        QFETCH(int, host4);
        // The controller holds another project's program.
        ControllerProject p(QStringLiteral("127.0.5.%1").arg(host4),
                            {QStringLiteral("--user-app"), QStringLiteral("7")});
        QVERIFY(p.ready);
        _cl_editor *editor = p.editor;
        editor->cl_vProjeNo = 4242;
        if (copy)
            QVERIFY(!p.saveKeepingItsCopy(QStringLiteral("Pompa")).isEmpty());
        const QString held = QStringLiteral("held ") + hold.section(QLatin1Char(' '), 1, 1);
        p.peer().cl_fControl(hold);
        QVERIFY(!p.peer().cl_fWaitFor(QStringLiteral("ok hold")).isEmpty());
        p.project.cl_vWarnings.clear();

        // The press comes from the event loop, as a click does, once the
        // controller holds the reply back; then the reply goes.
        bool pressed = false;
        bool pressable = false;
        QList<QPair<QString, int>> toldAtPress;
        QTimer watch;
        watch.setInterval(0);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (pressed || p.peer().cl_fCount(held) == 0)
                return;
            pressed = true;
            watch.stop();
            pressable = editor->cl_oPLCDurButonu->isVisible() && editor->cl_oPLCDurButonu->isEnabled();
            QTest::mouseClick(editor->cl_oPLCDurButonu, Qt::LeftButton);
            toldAtPress = p.project.cl_vWarnings;
            p.peer().cl_fControl(QStringLiteral("release"));
        });
        watch.start();
        p.plcButton(editor->cl_oPLCYukleButonu);
        QTRY_VERIFY_WITH_TIMEOUT(pressed, 60000);
        QVERIFY(pressable);
        // The program went in before the press.
        QVERIFY(p.peer()
                    .cl_fLinesStartingWith(QStringLiteral("program "))
                    .value(0)
                    .endsWith(QLatin1String(" ok")));
        // The press itself tells nothing yet: the download ends at its step.
        QCOMPARE(toldAtPress.value(0), qMakePair(QStringLiteral("Program yükleniyor.."), 0));
        for (int i = 1; i < toldAtPress.size(); ++i)
            QVERIFY2(saysItWaits(toldAtPress.at(i)), qPrintable(toldAtPress.at(i).first));

        const QString stopped = QStringLiteral("Program yüklenemedi!! İşlem kullanıcı tarafından "
                                               "durduruldu.\nPLC'de bu projenin yeni programı var."
                                               "\nPLC'de bu programın proje kopyası yok; geri yükleme bu "
                                               "programı getirmez.\nPLC Stop konumunda!");
        QTRY_VERIFY2_WITH_TIMEOUT(p.project.warned(stopped, 1),
                                  qPrintable(p.project.cl_vWarnings.last().first), 30000);
        QTRY_VERIFY(!p.device->cl_vBusy && !editor->cl_vBusy);
        // Said once, after which nothing says that the program loaded, and
        // nothing asks to run it.
        QCOMPARE(toldBesidesWaits(p.project).size(), 2);
        QCOMPARE(p.project.cl_vWarnings.last(), qMakePair(stopped, 1));
        finishSlide(editor);
        QVERIFY(!p.questionInSight());
        QCOMPARE(editor->cl_oDurumEtiketi->text(), QStringLiteral("Program yüklenemedi!!"));
        QCOMPARE(editor->cl_oStopEtiketi->text(), QStringLiteral("STOP"));
        QCOMPARE(editor->cl_fStatusPanel()->cl_fState(), 0);
        const QString log = editor->cl_fStatusPanel()->cl_vLogHtml;
        for (const char *line :
             {"İşlem kullanıcı tarafından durduruldu.", "PLC'de bu projenin yeni programı var."})
            QVERIFY2(log.contains(QString::fromUtf8(line).toHtmlEscaped()), qPrintable(log));
        QVERIFY(editor->cl_oPLCYukleButonu->isEnabled());
        // The controller heard no stop and no run, and took no copy.
        p.peer().cl_fControl(QStringLiteral("get 0 1"));
        QVERIFY(!p.peer().cl_fWaitFor(QStringLiteral("mem "), 5000).isEmpty());
        QCOMPARE(p.peer().cl_fCount(QStringLiteral("rx tcp stop")), 0);
        QCOMPARE(p.peer().cl_fCount(QStringLiteral("rx tcp run")), 0);
        QCOMPARE(p.peer().cl_fCount(QStringLiteral("file ladderfile.dat")), 0);
    }

    // A message sent through the mail relay while this computer has no relay
    // address: the program is built and downloaded all the same, and the find
    // list says, once, where the address is set.
    void aMailMessageWithoutTheRelayDownloads()
    {
        ControllerProject p(QStringLiteral("127.0.0.214"));
        QVERIFY(p.ready);
        _cl_editor *editor = p.editor;
        cl_oGlobalEnv->cl_vMailRelayAddress.clear();
        _cl_mesaj_ana_widget *panel = editor->cl_fMesajWidget();
        panel->on_pushButton_clicked();
        _cl_mesaj_page *page = panel->cl_vPages.last();
        page->cl_vRecipients[0] = QStringLiteral("bakim@example.com");
        page->cl_vSubject = QStringLiteral("Pompa durdu");
        // The account of the user's own, as its form takes it: the controller
        // posts through the relay.
        page->cl_oMailObject->cl_vUseKybServer = false;
        page->cl_oMailObject->cl_vServer = QStringLiteral("smtp.example.com");
        page->cl_oMailObject->cl_vSender = QStringLiteral("pompa@example.com");
        page->cl_oMailObject->cl_vPassword = QStringLiteral("gizli");
        page->cl_fUpdateUi();
        QVERIFY(p.downloadAndRun());
        const QString stored = p.peer().cl_fWaitFor(QStringLiteral("program "), 5000);
        QVERIFY2(stored.endsWith(QLatin1String(" ok")), qPrintable(stored));

        const QString note =
            QStringLiteral("\"%1\" mesajı: mail rölesinin adresi tanımlı değil. Adres, genel ayarlar "
                           "dosyasındaki <MailRelay address=\"https://...\"/> öğesine yazılır: %2")
                .arg(page->cl_vName, QDir::toNativeSeparators(cl_oGlobalEnv->cl_fGeneralSettingsPath()));
        QStringList shown;
        for (int i = 0; i < editor->cl_oFindList->listWidget->count(); ++i)
            shown << editor->cl_oFindList->listWidget->item(i)->text();
        QVERIFY2(shown.count(note) == 1, qPrintable(shown.join('|')));
    }

    void linkModeRefusals_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("message");
        QTest::newRow("simulation on") << "simulation"
                                       << "Offline simulasyonu kapatınız!";
        QTest::newRow("controller in STOP") << "stop"
                                            << "PLC Stop konumunda. Önce Programı çalıştırınız..";
        QTest::newRow("another program in the controller")
            << "checksum"
            << "Program PLC'de çalışan ile uyuşmuyor, önce programı yükleyiniz..";
    }

    void linkModeRefusals()
    {
        QFETCH(QString, setup);
        QFETCH(QString, message);
        ControllerProject p(QStringLiteral("127.0.0.81"));
        QVERIFY(p.ready);
        _cl_editor *editor = p.editor;
        if (setup == QLatin1String("simulation"))
            editor->cl_fBuildHost()->cl_fSimulationStarted();
        if (setup == QLatin1String("stop")) {
            p.plcButton(editor->cl_oPLCDurButonu);
            QVERIFY(!p.peer().cl_fWaitFor(QStringLiteral("rx tcp stop"), 5000).isEmpty());
            QTRY_COMPARE(editor->cl_fStatusPanel()->cl_fState(), 0);
        }
        if (setup == QLatin1String("checksum"))
            editor->cl_oKutuphane.cl_vOnlineChksumKontrol = true; // simctl holds no program of this project
        const quint8 state = editor->cl_vLinkModu;
        p.project.cl_vWarnings.clear();
        QTRY_VERIFY(editor->cl_oPLCLinkButonu->isEnabled());
        p.plcButton(editor->cl_oPLCLinkButonu);
        QTRY_VERIFY_WITH_TIMEOUT(!p.project.cl_vWarnings.isEmpty(), 60000);
        QCOMPARE(p.project.cl_vWarnings.last(), qMakePair(message, 1));
        QCOMPARE(editor->cl_vLinkModu, state);
        QVERIFY(!p.device->cl_vLinkActive);
        QCOMPARE(p.peer().cl_fCount(QStringLiteral("rx tcp rdmem")), 0);
        editor->cl_fLinkStop();
    }

    void retentiveValuesThroughAWorkbook()
    {
        ControllerProject p(QStringLiteral("127.0.0.82"));
        QVERIFY(p.ready);
        _cl_editor *editor = p.editor;
        QVERIFY(p.downloadAndRun());
        const _cl_programChecksum running = p.device->cl_fGetPLCProgramChksum();
        QVERIFY(running.cl_fIsKnown());
        const QString chks = running.cl_fText();
        QTRY_VERIFY(editor->cl_oPLCLinkButonu->isEnabled());

        // Values in the controller: 4660, 3.25, 4000000000.
        editor->cl_fLinkModeOn(true); // lays the operands out
        editor->cl_fLinkModeOff();
        const quint32 realBits = 0x40500000;
        p.peer().cl_fControl(
            QStringLiteral("set %1 %2").arg(ControllerProject::address(p.kept[0]), le(4660, 2)));
        p.peer().cl_fControl(
            QStringLiteral("set %1 %2").arg(ControllerProject::address(p.kept[1]), le(realBits, 4)));
        p.peer().cl_fControl(
            QStringLiteral("set %1 %2").arg(ControllerProject::address(p.kept[2]), le(4000000000u, 4)));

        // The name typed without its extension: the workbook gets it, so the
        // reading dialog, which lists only workbooks, finds it.
        const QString path = p.project.path(QStringLiteral("Kalici.xlsx"));
        // First a path under a regular file, which no user can write, root
        // neither: the failure names the whole path it tried and why.
        const QString notes = p.project.path(QStringLiteral("notlar.txt"));
        {
            QFile file(notes);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        bool blocked = true;
        QString askedFolder;
        editor->cl_vValueFileQuestion = [&](bool save, const QString &folder) {
            askedFolder = folder;
            if (save)
                return blocked ? notes + QStringLiteral("/Kalici") : p.project.path(QStringLiteral("Kalici"));
            return QFile::exists(path) ? path : QString();
        };
        QToolButton *toFile = p.valueFileButton(QStringLiteral("Değişken değerlerini dosyaya yaz."));
        QToolButton *fromFile = p.valueFileButton(QStringLiteral("Değişken değerlerini dosyadan oku."));
        QVERIFY(toFile && fromFile);
        QTest::mouseClick(toFile, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(
            p.project.warned(QStringLiteral("Dosya oluşturulamıyor! ") +
                                 QDir::toNativeSeparators(notes + QStringLiteral("/Kalici.xlsx")) +
                                 QStringLiteral(" (Yolun bir parçası klasör değil)"),
                             1),
            30000);
        blocked = false;
        QTest::mouseClick(toFile, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(
            p.project.warned(QStringLiteral("Dosya başarıyla oluşturuldu: ") + QDir::toNativeSeparators(path),
                             0),
            30000);
        QCOMPARE(askedFolder, p.project.cl_vFolder.path());
        QVERIFY(!QFileInfo::exists(p.project.path(QStringLiteral("Kalici"))));
        QCOMPARE(editor->cl_vLinkModu, quint8(0));
        QVERIFY(!p.device->cl_vLinkActive && !p.device->cl_vSingleQuery);

        const QList<QStringList> cells = readWithOpenpyxl(path);
        const QList<QStringList> expected = {
            {QStringLiteral("'Yan hücreyi değiştirmeyiniz!'"), chks},
            {QStringLiteral("'KalanAdet'"), QStringLiteral("4660")},
            {QStringLiteral("'KalanIsi'"), QStringLiteral("3.25")},
            {QStringLiteral("'KalanSure'"), QStringLiteral("4000000000")},
        };
        QStringList shown;
        for (const QStringList &row : cells)
            shown.append(row.join(QLatin1Char('|')));
        QVERIFY2(cells == expected, qPrintable(shown.join(QLatin1Char(';'))));

        // The controller's values change; the workbook puts them back.
        p.peer().cl_fControl(
            QStringLiteral("set %1 %2").arg(ControllerProject::address(p.kept[0]), le(1, 2)));
        p.peer().cl_fControl(
            QStringLiteral("set %1 %2").arg(ControllerProject::address(p.kept[1]), le(0, 4)));
        p.peer().cl_fControl(
            QStringLiteral("set %1 %2").arg(ControllerProject::address(p.kept[2]), le(7, 4)));
        p.project.cl_vWarnings.clear();
        QTest::mouseClick(fromFile, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(
            p.project.warned(
                QStringLiteral("Değerler PLC'ye başarıyla yazıldı... (3 satır okundu, 3 alındı, 0 alınmadı)"),
                0),
            30000);
        // The last write may still be on its way when the check has seen it sent.
        QTRY_COMPARE(p.memory(p.kept[0], 2), le(4660, 2));
        QTRY_COMPARE(p.memory(p.kept[1], 4), le(realBits, 4));
        QTRY_COMPARE(p.memory(p.kept[2], 4), le(4000000000u, 4));
        QCOMPARE(editor->cl_vLinkModu, quint8(0));
    }

    // The value workbook's own chooser, from the memory button of a project
    // online (Ctrl+F1), while the read's box has been set going by a first
    // check that found values still unread: when the chooser comes, the box
    // is gone and nothing is left to show it again, the chooser is the
    // window in front and takes a typed name and Enter, or Escape. The box's
    // "İptal" and Escape end the read: no chooser, the read said stopped,
    // the link left on as the user had it.
    void theValueWorkbooksChooserIsNeverHeldByTheReadsBox()
    {
        ControllerProject p(QStringLiteral("127.0.7.2"),
                            {QStringLiteral("--plc-model"), QStringLiteral("32")},
                            QStringLiteral("RZV-496R"));
        QVERIFY(p.ready);
        _cl_editor *editor = p.editor;
        QVERIFY(p.downloadAndRun());
        QTRY_VERIFY(editor->cl_oPLCLinkButonu->isEnabled());
        QVERIFY(p.activate());
        editor->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(editor->viewport(), Qt::Key_F1, Qt::ControlModifier);
        QTRY_COMPARE(editor->cl_vLinkModu, quint8(2));
        QToolButton *toFile = p.valueFileButton(QStringLiteral("Değişken değerlerini dosyaya yaz."));
        QVERIFY(toFile);

        const auto readBoxes = [] {
            QList<QProgressDialog *> boxes;
            for (QWidget *window : QApplication::topLevelWidgets())
                if (auto *box = qobject_cast<QProgressDialog *>(window))
                    boxes << box;
            return boxes;
        };
        // The read starts with the controller holding back its answer, so
        // that the first check finds values unread (the box's own clock set
        // going), and gets it once that check has been made.
        const auto startRead = [&] {
            p.peer().cl_fControl(QStringLiteral("hold rdmem"));
            QVERIFY(!p.peer().cl_fWaitFor(QStringLiteral("ok hold")).isEmpty());
            p.project.cl_vWarnings.clear();
            editor->cl_vTransferRetries = 0;
            QTest::mouseClick(toFile, Qt::LeftButton);
            QVERIFY(!p.peer().cl_fWaitFor(QStringLiteral("held rdmem"), 20000).isEmpty());
            QTRY_VERIFY(readBoxes().size() == 1 && readBoxes().first()->isVisible());
            QCOMPARE(readBoxes().first()->labelText(), QStringLiteral("Değerler okunuyor..."));
        };
        const auto releaseAnswer = [&] {
            QTRY_VERIFY_WITH_TIMEOUT(editor->cl_vTransferRetries >= 1, 20000);
            p.peer().cl_fControl(QStringLiteral("release"));
            QVERIFY(!p.peer().cl_fWaitFor(QStringLiteral("released")).isEmpty());
        };
        // The answer held back goes out after a transfer ended, and the link
        // the user keeps on goes on reading.
        const auto pollGoesOn = [&] {
            p.peer().cl_fControl(QStringLiteral("release"));
            QVERIFY(!p.peer().cl_fWaitFor(QStringLiteral("released")).isEmpty());
            for (int read = 0; read < 2; ++read)
                QVERIFY(!p.peer().cl_fWaitFor(QStringLiteral("rx tcp rdmem"), 20000).isEmpty());
        };

        // The user at the chooser: once it is up, what else is shown or able
        // to show itself, whether it is the window in front; then the keys.
        struct AtTheChooser
        {
            bool inFront = false;
            QStringList boxesLeft; // read boxes shown, or armed to show themselves again
            bool answered = false;
        };
        QObject looks; // the looks end with the test, whatever it met
        const auto answerChooser = [&readBoxes, &looks](AtTheChooser &seen,
                                                        const std::function<void(QFileDialog *)> &keys) {
            auto *look = new QTimer(&looks);
            look->setInterval(10);
            QObject::connect(look, &QTimer::timeout, look, [&seen, keys, look, &readBoxes] {
                QFileDialog *chooser = nullptr;
                for (QWidget *window : QApplication::topLevelWidgets())
                    if (auto *dialog = qobject_cast<QFileDialog *>(window); dialog && dialog->isVisible())
                        chooser = dialog;
                if (!chooser)
                    return;
                look->stop();
                look->deleteLater();
                for (QProgressDialog *box : readBoxes()) {
                    bool armed = false;
                    for (QTimer *timer : box->findChildren<QTimer *>())
                        armed = armed || timer->isActive();
                    if (box->isVisible() || armed)
                        seen.boxesLeft
                            << (box->isVisible() ? QStringLiteral("shown") : QStringLiteral("armed"));
                }
                seen.inFront = QApplication::activeModalWidget() == chooser;
                keys(chooser);
                seen.answered = true;
            });
            look->start();
            return QPointer<QTimer>(look);
        };

        // A name typed into the chooser's name field, then Enter (to the
        // chooser: the list of names that match may have opened over it).
        const auto typeAndEnter = [](QFileDialog *chooser, const QString &text) {
            auto *name = chooser->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            QVERIFY(name);
            name->selectAll();
            QTest::keyClicks(name, text);
            if (name->completer() && name->completer()->popup()->isVisible())
                name->completer()->popup()->hide();
            QTest::keyClick(name, Qt::Key_Return);
        };
        // A name typed and Enter: the workbook is written where it was typed.
        const QString path = p.project.path(QStringLiteral("Kalici.xlsx"));
        AtTheChooser typed;
        answerChooser(typed, [&typeAndEnter](QFileDialog *chooser) { typeAndEnter(chooser, QStringLiteral("Kalici")); });
        startRead();
        releaseAnswer();
        QTRY_VERIFY_WITH_TIMEOUT(typed.answered, 30000);
        QVERIFY2(typed.inFront, "something was in front of the chooser");
        QCOMPARE(typed.boxesLeft, QStringList());
        QTRY_VERIFY_WITH_TIMEOUT(
            p.project.warned(QStringLiteral("Dosya başarıyla oluşturuldu: ") + QDir::toNativeSeparators(path),
                             0),
            30000);
        QCOMPARE(readWithOpenpyxl(path).size(), 4);
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(editor->cl_vLinkModu, quint8(2));

        // Escape at the chooser: nothing written, nothing left in front.
        QVERIFY(QFile::remove(path));
        AtTheChooser escaped;
        answerChooser(escaped, [](QFileDialog *chooser) { QTest::keyClick(chooser, Qt::Key_Escape); });
        startRead();
        releaseAnswer();
        QTRY_VERIFY_WITH_TIMEOUT(escaped.answered, 30000);
        QVERIFY(escaped.inFront);
        QCOMPARE(escaped.boxesLeft, QStringList());
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QVERIFY(!QFileInfo::exists(path));

        // The box's "İptal", then its Escape, while the read waits: the read
        // ends there, no chooser comes even when the answer does.
        for (const bool escape : {false, true}) {
            AtTheChooser none;
            QPointer<QTimer> look = answerChooser(none, [](QFileDialog *chooser) { chooser->reject(); });
            startRead();
            QProgressDialog *box = readBoxes().first();
            if (escape) {
                QApplication::setActiveWindow(box);
                QTest::keyClick(box, Qt::Key_Escape);
            } else {
                auto *cancel = box->findChild<QPushButton *>();
                QVERIFY(cancel);
                QCOMPARE(cancel->text(), QStringLiteral("İptal"));
                QTest::mouseClick(cancel, Qt::LeftButton);
            }
            QTRY_VERIFY(!box->isVisible() || readBoxes().isEmpty());
            QVERIFY(p.project.warned(
                QStringLiteral("Değerler dosyaya yazılmadı: İşlem kullanıcı tarafından durduruldu."),
                cl_cBannerWarning));
            // The poll goes on and reads again; no chooser came.
            pollGoesOn();
            QVERIFY(!none.answered);
            QVERIFY(!QApplication::activeModalWidget());
            QCOMPARE(editor->cl_vLinkModu, quint8(2));
            QVERIFY(!QFileInfo::exists(path));
            delete look;
        }

        // A workbook back into the controller, its open chooser answered with
        // keys; the box's "İptal" while the first write waits for its answer:
        // the rows not sent yet are not sent, on the link the user keeps on.
        QVERIFY(writeValueWorkbook(path, p.device->cl_fGetPLCProgramChksum().cl_fText(), keptRows(p, 5)));
        const int writesBefore = p.peer().cl_fCount(QStringLiteral("rx tcp wrmem"));
        p.peer().cl_fControl(QStringLiteral("hold wrmem"));
        QVERIFY(!p.peer().cl_fWaitFor(QStringLiteral("ok hold")).isEmpty());
        AtTheChooser opened;
        // The chooser opens in the project's folder, where the workbook is.
        answerChooser(opened, [&typeAndEnter](QFileDialog *chooser) {
            typeAndEnter(chooser, QStringLiteral("Kalici.xlsx"));
        });
        p.project.cl_vWarnings.clear();
        QTest::mouseClick(p.valueFileButton(QStringLiteral("Değişken değerlerini dosyadan oku.")),
                          Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(opened.answered, 30000);
        QVERIFY(opened.inFront);
        QCOMPARE(opened.boxesLeft, QStringList());
        QVERIFY(!p.peer().cl_fWaitFor(QStringLiteral("held wrmem"), 20000).isEmpty());
        QTRY_VERIFY(readBoxes().size() == 1 && readBoxes().first()->isVisible());
        QTest::mouseClick(readBoxes().first()->findChild<QPushButton *>(), Qt::LeftButton);
        QVERIFY(p.project.warned(
            QStringLiteral("Değerler PLC'ye yazılmadı: İşlem kullanıcı tarafından durduruldu."),
            cl_cBannerWarning));
        pollGoesOn();
        QCOMPARE(p.peer().cl_fCount(QStringLiteral("rx tcp wrmem")), writesBefore + 1);
        QCOMPARE(editor->cl_vLinkModu, quint8(2));
        QVERIFY(!QApplication::activeModalWidget());

        // The controller goes while a read waits for it: the read ends with
        // the link, at once, and says why; no chooser comes.
        AtTheChooser afterTheLoss;
        QPointer<QTimer> look = answerChooser(afterTheLoss, [](QFileDialog *chooser) { chooser->reject(); });
        startRead();
        p.project.cl_vWarnings.clear();
        p.peer().cl_fControl(QStringLiteral("quit"));
        QTRY_VERIFY(p.project.warned(QStringLiteral("Değerler dosyaya yazılmadı: PLC'ye bağlantı yok."),
                                     cl_cBannerError));
        QVERIFY(readBoxes().isEmpty() || !readBoxes().first()->isVisible());
        QCOMPARE(editor->cl_vLinkModu, quint8(0));
        QVERIFY(!afterTheLoss.answered);
        QVERIFY(!QApplication::activeModalWidget());
        delete look;
    }

    void aValueTransferWithASilentControllerEnds_data()
    {
        QTest::addColumn<bool>("toWorkbook");
        QTest::addColumn<QStringList>("messages");
        // The transfer's checks run out, or the poll's time-outs end the
        // link first and the transfer with it: either is told as a failure.
        QTest::newRow("controller to workbook")
            << true
            << QStringList{"Değerler PLC'den okunamıyor!",
                           "Değerler dosyaya yazılmadı: PLC'ye bağlantı yok."};
        QTest::newRow("workbook to controller")
            << false
            << QStringList{"Değerler PLC'ye yazılamıyor!", "Değerler PLC'ye yazılmadı: PLC'ye bağlantı yok."};
    }

    // The controller falls silent as a value transfer begins, either way: the
    // transfer ends by its own checks, says so where the user looks, and
    // leaves link mode off; nothing holds the controller busy.
    void aValueTransferWithASilentControllerEnds()
    {
        QFETCH(bool, toWorkbook);
        QFETCH(QStringList, messages);
        ControllerProject p(QStringLiteral("127.0.0.166"));
        QVERIFY(p.ready);
        _cl_editor *editor = p.editor;
        QVERIFY(p.downloadAndRun());
        QTRY_VERIFY(editor->cl_oPLCLinkButonu->isEnabled());
        const QString path = p.project.path(QStringLiteral("Degerler.xlsx"));
        if (!toWorkbook)
            QVERIFY(writeValueWorkbook(path, p.device->cl_fGetPLCProgramChksum().cl_fText(), keptRows(p, 1)));
        editor->cl_vValueFileQuestion = [&](bool, const QString &) { return path; };
        // The program's checksum goes unread as well: the values are written all the same.
        editor->cl_vChecksumMismatchQuestion = [](const QString &) { return true; };
        QToolButton *button =
            p.valueFileButton(toWorkbook ? QStringLiteral("Değişken değerlerini dosyaya yaz.")
                                         : QStringLiteral("Değişken değerlerini dosyadan oku."));
        QVERIFY(button);
        LinkSettings::cl_fSetTimeScale(0.2);
        p.peer().cl_fControl(QStringLiteral("delay 600000"));
        QVERIFY(!p.peer().cl_fWaitFor(QStringLiteral("ok delay")).isEmpty());
        p.project.cl_vWarnings.clear();
        QTest::mouseClick(button, Qt::LeftButton);
        QTRY_VERIFY2_WITH_TIMEOUT(p.project.warned(messages.first(), 1) ||
                                      p.project.warned(messages.last(), 1),
                                  qPrintable(p.project.cl_vWarnings.isEmpty()
                                                 ? QString()
                                                 : p.project.cl_vWarnings.last().first +
                                                       QString::number(p.project.cl_vWarnings.last().second)),
                                  60000);
        QTRY_COMPARE(editor->cl_vLinkModu, quint8(0));
        QVERIFY(!p.device->cl_vLinkActive && !p.device->cl_vSingleQuery);
        QVERIFY(!p.device->cl_vBusy);
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(QFileInfo::exists(path), !toWorkbook);
    }

    // A value transfer with the link off, the program check on and the
    // controller silent to its checksum: once the check has waited a few
    // seconds, the message bar and the PLC window's state line say that it
    // waits; then the transfer says once that it did not happen and why (the
    // programs could not be compared), never that the controller is offline.
    void aValueTransferSaysWhyTheLinkDidNotComeOn_data()
    {
        QTest::addColumn<bool>("toWorkbook");
        QTest::addColumn<QString>("notDone");
        QTest::newRow("controller to workbook") << true << "Değerler dosyaya yazılmadı: %1";
        QTest::newRow("workbook to controller") << false << "Değerler PLC'ye yazılmadı: %1";
    }

    void aValueTransferSaysWhyTheLinkDidNotComeOn()
    {
        QFETCH(bool, toWorkbook);
        QFETCH(QString, notDone);
        ControllerProject p(QStringLiteral("127.0.5.%1").arg(toWorkbook ? 51 : 52));
        QVERIFY(p.ready);
        _cl_editor *editor = p.editor;
        const QString path = p.project.path(QStringLiteral("Degerler.xlsx"));
        if (!toWorkbook)
            QVERIFY(writeValueWorkbook(path, QStringLiteral("1"),
                                       QStringLiteral("sheet['A2'] = 'KalanAdet'\nsheet['B2'] = 77\n")));
        editor->cl_vValueFileQuestion = [&](bool, const QString &) { return path; };
        editor->cl_vChecksumMismatchQuestion = [](const QString &) { return true; };
        QToolButton *button =
            p.valueFileButton(toWorkbook ? QStringLiteral("Değişken değerlerini dosyaya yaz.")
                                         : QStringLiteral("Değişken değerlerini dosyadan oku."));
        QVERIFY(button);
        editor->cl_oKutuphane.cl_vOnlineChksumKontrol = true;
        LinkSettings::cl_fSetTimeScale(0.1);
        const auto resetScale = qScopeGuard([] { LinkSettings::cl_fSetTimeScale(1.0); });
        p.peer().cl_fControl(QStringLiteral("mute 1"));
        QVERIFY(!p.peer().cl_fWaitFor(QStringLiteral("ok mute")).isEmpty());
        const QString lineBefore = editor->cl_oDurumEtiketi->text();
        // What the window shows while the check waits.
        const QString waits =
            QStringLiteral("Program karşılaştırma: PLC'nin cevabı bekleniyor (en çok 3 saniye)...");
        QString lineWhileWaiting;
        QTimer watch;
        watch.setInterval(0);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (!p.project.warned(waits))
                return;
            watch.stop();
            lineWhileWaiting = editor->cl_oDurumEtiketi->text();
        });
        watch.start();
        p.project.cl_vWarnings.clear();
        QTest::mouseClick(button, Qt::LeftButton);
        const QString told = notDone.arg(
            QStringLiteral("Link açılamadı, program karşılaştırılamadı: PLC'deki programın sağlaması "
                           "okunamadı: PLC cevap vermedi."));
        QTRY_VERIFY_WITH_TIMEOUT(p.project.warned(told, 1), 30000);
        QCOMPARE(lineWhileWaiting, QStringLiteral("Cevap bekleniyor.."));
        QCOMPARE(editor->cl_oDurumEtiketi->text(), lineBefore);
        // The last word is the transfer's reason, said once.
        QCOMPARE(p.project.cl_vWarnings.last(), qMakePair(told, 1));
        QCOMPARE(p.project.cl_vWarnings.count(qMakePair(told, 1)), 1);
        QVERIFY(!p.project.warned(QStringLiteral("PLC Online değil!")));
        QCOMPARE(editor->cl_vLinkModu, quint8(0));
        QVERIFY(!p.device->cl_vBusy);
        QCOMPARE(QFileInfo::exists(path), !toWorkbook);
        QCOMPARE(p.peer().cl_fCount(QStringLiteral("rx tcp wrmem")), 0);
    }

    void aRetentiveArrayGoesWholeThroughAWorkbook_data()
    {
        QTest::addColumn<bool>("linkOn"); // the user has the online link on already
        QTest::newRow("link off") << false;
        QTest::newRow("link on") << true;
    }

    // An Integer array of four, kept over a power cycle: the workbook gets a
    // row for every element, named as the program names an element, and puts
    // every element back; a hand-written row of an element outside the array
    // is refused and named. With the online link on, the transfers run on it
    // and leave it on.
    void aRetentiveArrayGoesWholeThroughAWorkbook()
    {
        QFETCH(bool, linkOn);
        ControllerProject p(linkOn ? QStringLiteral("127.0.0.87") : QStringLiteral("127.0.0.86"));
        QVERIFY(p.ready);
        _cl_editor *editor = p.editor;
        _cl_operandDataDeger *array = p.declare(QStringLiteral("Yeni1"), QStringLiteral("Integer"), true);
        array->cl_vIsArray = true;
        array->cl_vArraySize = 4;
        QVERIFY(p.downloadAndRun());
        QTRY_VERIFY(editor->cl_oPLCLinkButonu->isEnabled());
        editor->cl_fLinkModeOn(true); // lays the operands out
        editor->cl_fLinkModeOff();
        const auto element = [&](int i) { return QString::number(array->cl_vBlockOffset + 4 * i, 16); };
        const auto elements = [&] {
            QStringList values;
            for (int i = 0; i < 4; ++i) {
                p.peer().cl_fControl(QStringLiteral("get %1 4").arg(element(i)));
                values << p.peer().cl_fWaitFor(QStringLiteral("mem "), 5000).mid(4);
            }
            return values;
        };
        const auto expected = [](std::initializer_list<quint32> values) {
            QStringList texts;
            for (quint32 value : values)
                texts << le(value, 4);
            return texts;
        };
        for (int i = 0; i < 4; ++i)
            p.peer().cl_fControl(QStringLiteral("set %1 %2").arg(element(i), le(quint32(i + 1), 4)));
        QCOMPARE(elements(), expected({1, 2, 3, 4}));
        if (linkOn) {
            p.plcButton(editor->cl_oPLCLinkButonu);
            QTRY_COMPARE(editor->cl_vLinkModu, quint8(2));
        }

        const QString path = p.project.path(QStringLiteral("Dizi.xlsx"));
        editor->cl_vValueFileQuestion = [&](bool save, const QString &) {
            return save || QFile::exists(path) ? path : QString();
        };
        QToolButton *toFile = p.valueFileButton(QStringLiteral("Değişken değerlerini dosyaya yaz."));
        QToolButton *fromFile = p.valueFileButton(QStringLiteral("Değişken değerlerini dosyadan oku."));
        QVERIFY(toFile && fromFile);
        p.project.cl_vWarnings.clear();
        QTest::mouseClick(toFile, Qt::LeftButton);
        QTRY_VERIFY2_WITH_TIMEOUT(
            p.project.warned(QStringLiteral("Dosya başarıyla oluşturuldu: ") + QDir::toNativeSeparators(path),
                             0),
            qPrintable(p.project.cl_vWarnings.isEmpty() ? QString() : p.project.cl_vWarnings.last().first),
            30000);
        QVERIFY(!p.project.warned(QStringLiteral("PLC Online değil!"), 1));
        QCOMPARE(editor->cl_vLinkModu, quint8(linkOn ? 2 : 0));
        QMap<QString, QString> rows;
        for (const QStringList &row : readWithOpenpyxl(path).mid(1))
            rows.insert(row.value(0), row.value(1));
        for (int i = 0; i < 4; ++i)
            QCOMPARE(rows.value(QStringLiteral("'Yeni1[%1]'").arg(i)), QString::number(i + 1));
        QVERIFY(!rows.contains(QStringLiteral("'Yeni1'")));
        QCOMPARE(rows.size(), 3 + 4);

        // The controller's values change; the workbook puts every element back.
        for (int i = 0; i < 4; ++i)
            p.peer().cl_fControl(QStringLiteral("set %1 %2").arg(element(i), le(0, 4)));
        QCOMPARE(elements(), expected({0, 0, 0, 0}));
        p.project.cl_vWarnings.clear();
        QTest::mouseClick(fromFile, Qt::LeftButton);
        QTRY_VERIFY2_WITH_TIMEOUT(
            p.project.warned(
                QStringLiteral("Değerler PLC'ye başarıyla yazıldı... (7 satır okundu, 7 alındı, 0 alınmadı)"),
                0),
            qPrintable(p.project.cl_vWarnings.isEmpty() ? QString() : p.project.cl_vWarnings.last().first),
            30000);
        QCOMPARE(elements(), expected({1, 2, 3, 4}));
        QCOMPARE(editor->cl_vLinkModu, quint8(linkOn ? 2 : 0));

        // A workbook written by hand: the array's bare name is its first
        // element, as workbooks held it before; an element beyond the array
        // is refused and named.
        const QString script = QStringLiteral("import sys, openpyxl\n"
                                              "book = openpyxl.Workbook()\n"
                                              "sheet = book.active\n"
                                              "sheet['A1'] = 'Yan hücreyi değiştirmeyiniz!'\n"
                                              "sheet['B1'] = 0\n"
                                              "sheet['A2'] = 'Yeni1'\n"
                                              "sheet['B2'] = 10\n"
                                              "sheet['A3'] = 'Yeni1[1]'\n"
                                              "sheet['B3'] = 20\n"
                                              "sheet['A4'] = 'Yeni1[2]'\n"
                                              "sheet['B4'] = -30\n"
                                              "sheet['A5'] = 'Yeni1[9]'\n"
                                              "sheet['B5'] = 5\n"
                                              "book.save(sys.argv[1])\n");
        QProcess python;
        python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, path});
        QVERIFY(python.waitForFinished(30000) && python.exitCode() == 0);
        editor->cl_vChecksumMismatchQuestion = [](const QString &) { return true; };
        p.project.cl_vWarnings.clear();
        QTest::mouseClick(fromFile, Qt::LeftButton);
        // Rows written and a row refused: a warning.
        QTRY_VERIFY_WITH_TIMEOUT(
            p.project.warned(QStringLiteral("Bazı satırlar PLC'ye yazılmadı, hata listesini kontrol ediniz! "
                                            "(4 satır okundu, 3 alındı, 1 alınmadı)"),
                             3),
            30000);
        QCOMPARE(elements(), expected({10, 20, quint32(-30), 4}));
        _cl_findlist *list = editor->cl_oFindList;
        QStringList shown;
        for (int i = 0; i < list->listWidget->count(); ++i)
            shown << list->listWidget->item(i)->text();
        QCOMPARE(shown, QStringList{QStringLiteral("Yeni1[9]: indis dizinin dışında (dizi boyutu 4)")});
        if (linkOn)
            editor->cl_fLinkStop();
    }

    // A PID block's retentive operands (set value, on/off, gains) are system
    // operands, yet what an autotune found must survive a controller swap:
    // the value workbook keeps them with the others and writes them back.
    void pidValuesThroughAWorkbook()
    {
        ControllerProject p(QStringLiteral("127.0.0.84"));
        QVERIFY(p.ready);
        _cl_editor *editor = p.editor;
        _cl_pid_main_widget *pids = editor->cl_fPidPanel();
        pids->resize(900, 700);
        pids->show();
        QVERIFY(QTest::qWaitForWindowExposed(pids));
        QTest::mouseClick(pids->findChild<QPushButton *>(QStringLiteral("cl_wButonPIDEkle")), Qt::LeftButton);
        QCOMPARE(pids->cl_fPIDCount(), 1);
        const _cl_wPIDTab *tab = pids->cl_fTab(0);
        const _cl_operandDataDeger *kp = tab->cl_oRowOperand.value(_cl_wPIDTab::cl_eKp);
        const _cl_operandDataDeger *ki = tab->cl_oRowOperand.value(_cl_wPIDTab::cl_eKi);
        const _cl_operandDataDeger *set = tab->cl_oRowOperand.value(_cl_wPIDTab::cl_eSet);
        const _cl_operandDataDeger *process = tab->cl_oRowOperand.value(_cl_wPIDTab::cl_eProcess);
        QVERIFY(kp && ki && set && process);
        QVERIFY(kp->cl_vFixed && kp->cl_vRetentive && !process->cl_vRetentive);
        QVERIFY(p.downloadAndRun());
        QTRY_VERIFY(editor->cl_oPLCLinkButonu->isEnabled());
        editor->cl_fLinkModeOn(true); // lays the operands out
        editor->cl_fLinkModeOff();

        // What the autotune left in the controller, and the set value.
        const auto put = [&](const _cl_operandDataDeger *operand, quint32 value) {
            p.peer().cl_fControl(
                QStringLiteral("set %1 %2")
                    .arg(ControllerProject::address(operand), le(value, cl_fOperandByteSize(operand))));
        };
        const quint32 five = 0x40A00000; // 5.0 as a float
        const quint32 one = 0x3F800000;  // 1.0
        put(kp, five);
        put(ki, one);
        put(set, 80);
        put(process, 37);
        QCOMPARE(p.memory(kp, 4), le(five, 4));

        const QString path = p.project.path(QStringLiteral("Ayarlar.xlsx"));
        editor->cl_vValueFileQuestion = [&](bool save, const QString &) {
            return save || QFile::exists(path) ? path : QString();
        };
        QToolButton *toFile = p.valueFileButton(QStringLiteral("Değişken değerlerini dosyaya yaz."));
        QToolButton *fromFile = p.valueFileButton(QStringLiteral("Değişken değerlerini dosyadan oku."));
        QVERIFY(toFile && fromFile);
        QTest::mouseClick(toFile, Qt::LeftButton);
        QTRY_VERIFY2_WITH_TIMEOUT(
            p.project.warned(QStringLiteral("Dosya başarıyla oluşturuldu: ") + QDir::toNativeSeparators(path),
                             0),
            qPrintable(p.project.cl_vWarnings.isEmpty() ? QString() : p.project.cl_vWarnings.last().first),
            30000);

        QMap<QString, QString> rows;
        for (const QStringList &row : readWithOpenpyxl(path).mid(1))
            rows.insert(row.value(0), row.value(1));
        const auto quoted = [](const _cl_operandDataDeger *operand) {
            return QLatin1Char('\'') + operand->cl_vName + QLatin1Char('\'');
        };
        QCOMPARE(rows.value(quoted(kp)), QStringLiteral("5"));
        QCOMPARE(rows.value(quoted(ki)), QStringLiteral("1"));
        QCOMPARE(rows.value(quoted(set)), QStringLiteral("80"));
        // The ones that are not kept over a power cycle stay out, as do the
        // operands of the hardware.
        QVERIFY(!rows.contains(quoted(process)));
        QVERIFY(!rows.contains(quoted(p.input)) && !rows.contains(quoted(p.counter)));
        QVERIFY(rows.contains(quoted(p.kept[0])));

        // A new controller, or a reset one: the workbook brings the tuned values back.
        put(kp, 0);
        put(ki, 0);
        put(set, 0);
        p.project.cl_vWarnings.clear();
        QTest::mouseClick(fromFile, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(
            p.project.warned(QStringLiteral("Değerler PLC'ye başarıyla yazıldı... (%1 satır "
                                            "okundu, %1 alındı, 0 alınmadı)")
                                 .arg(rows.size()),
                             0),
            30000);
        QTRY_COMPARE(p.memory(kp, 4), le(five, 4));
        QTRY_COMPARE(p.memory(ki, 4), le(one, 4));
        QTRY_COMPARE(p.memory(set, cl_fOperandByteSize(set)), le(80, cl_fOperandByteSize(set)));
        QCOMPARE(editor->cl_vLinkModu, quint8(0));
    }

    void aWorkbookOfAnotherProgramIsWrittenOnlyWhenConfirmed_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::newRow("declined") << false;
        QTest::newRow("confirmed") << true;
    }

    void aWorkbookOfAnotherProgramIsWrittenOnlyWhenConfirmed()
    {
        QFETCH(bool, confirm);
        ControllerProject p(QStringLiteral("127.0.0.83"),
                            {QStringLiteral("--chks"), QStringLiteral("1234567")});
        QVERIFY(p.ready);
        _cl_editor *editor = p.editor;
        editor->cl_fLinkModeOn(true);
        editor->cl_fLinkModeOff();
        QTRY_VERIFY(editor->cl_oPLCLinkButonu->isEnabled());

        // A workbook read from a controller whose program had checksum 99;
        // it also names an operand that is not retentive.
        const QString path = p.project.path(QStringLiteral("Eski.xlsx"));
        const QString script = QStringLiteral("import sys, openpyxl\n"
                                              "book = openpyxl.Workbook()\n"
                                              "sheet = book.active\n"
                                              "sheet['A1'] = 'Yan hücreyi değiştirmeyiniz!'\n"
                                              "sheet['B1'] = 99\n"
                                              "sheet['A2'] = 'KalanAdet'\n"
                                              "sheet['B2'] = 321\n"
                                              "sheet['A3'] = 'Sayac'\n"
                                              "sheet['B3'] = 5\n"
                                              "book.save(sys.argv[1])\n");
        QProcess python;
        python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, path});
        QVERIFY(python.waitForFinished(30000) && python.exitCode() == 0);
        p.peer().cl_fControl(
            QStringLiteral("set %1 %2").arg(ControllerProject::address(p.kept[0]), le(1, 2)));
        p.peer().cl_fControl(
            QStringLiteral("set %1 %2").arg(ControllerProject::address(p.counter), le(1, 2)));
        QVERIFY(!p.memory(p.counter, 2).isEmpty());

        QStringList asked;
        editor->cl_vValueFileQuestion = [&](bool, const QString &) { return path; };
        editor->cl_vChecksumMismatchQuestion = [&](const QString &question) {
            asked.append(question);
            return confirm;
        };
        p.project.cl_vWarnings.clear();
        editor->cl_fFileToMem(false);
        QCOMPARE(asked, QStringList{QStringLiteral("Dosyadaki değerler başka bir programdan okunmuş (program "
                                                   "sağlaması 99, PLC'deki 1234567). Değerler yine de yazılsın mı?")});
        if (confirm) {
            QTRY_VERIFY_WITH_TIMEOUT(
                p.project.warned(
                    QStringLiteral(
                        "Değerler PLC'ye başarıyla yazıldı... (2 satır okundu, 2 alındı, 0 alınmadı)"),
                    0),
                30000);
            QTRY_COMPARE(p.memory(p.kept[0], 2), le(321, 2));
            // A row of an operand that is not retentive is written too.
            QTRY_COMPARE(p.memory(p.counter, 2), le(5, 2));
        } else {
            QVERIFY(p.project.warned(QStringLiteral("Değerler PLC'ye yazılmadı."), 1));
            QCOMPARE(editor->cl_vLinkModu, quint8(0));
            QCOMPARE(p.peer().cl_fCount(QStringLiteral("rx tcp wrmem")), 0);
            QCOMPARE(p.memory(p.kept[0], 2), le(1, 2));
            QCOMPARE(p.memory(p.counter, 2), le(1, 2));
        }
    }

    void anUnreadableChecksumIsNoNumber_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("spoil");
        QTest::addColumn<QString>("mend");
        QTest::addColumn<QString>("reason");
        // "fail" is the controller's own answer; silence and noise come
        // before each press (noise only for the next reply, which only the
        // presses that ask "chks" first can be sure of).
        QTest::newRow("fail") << QStringList{QStringLiteral("--chks"), QStringLiteral("fail")} << QString()
                              << QString() << QStringLiteral("PLC işlemi kabul etmedi: > fail");
        QTest::newRow("no reply") << QStringList() << QStringLiteral("mute 1") << QStringLiteral("mute 0")
                                  << QStringLiteral("PLC cevap vermedi.");
        QTest::newRow("noise") << QStringList() << QStringLiteral("garbage 1") << QString()
                               << QStringLiteral("PLC'nin cevabı anlaşılamadı: \\x1B[?%#@ ~~ 0xZZ");
    }

    // A controller whose program checksum cannot be read, pressed through
    // the PLC window and the value workbook window: the verify says it could
    // not verify and why, never that the programs match or differ; a
    // workbook read back always asks, naming the unreadable checksum, and a
    // 0 in the workbook (what earlier versions wrote for it) never matches;
    // a workbook written meanwhile records in words that the checksum was
    // not read (amber), and, read back once the controller answers again,
    // still asks.
    void anUnreadableChecksumIsNoNumber()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, spoil);
        QFETCH(QString, mend);
        QFETCH(QString, reason);
        ControllerProject p(QStringLiteral("127.0.0.94"), options);
        QVERIFY(p.ready);
        _cl_editor *editor = p.editor;
        editor->cl_fLinkModeOn(true); // lays the operands out
        editor->cl_fLinkModeOff();
        QTRY_VERIFY(editor->cl_oPLCLinkButonu->isEnabled());
        // A silent controller is waited for a short while, not the link's
        // real time.
        const auto realTime = qScopeGuard([] { LinkSettings::cl_fSetTimeScale(1.0); });
        LinkSettings::cl_fSetTimeScale(0.1);
        const auto spoilNext = [&] {
            if (spoil.isEmpty())
                return;
            p.peer().cl_fControl(spoil);
            QVERIFY(!p.peer().cl_fWaitFor(QStringLiteral("ok ") + spoil.section(QLatin1Char(' '), 0, 0))
                         .isEmpty());
        };
        const QString unreadable = QStringLiteral("PLC'deki programın sağlaması okunamadı: ") + reason;

        // "PLC program doğrula".
        editor->cl_oKutuphane.cl_vOnlineChksumKontrol = true;
        spoilNext();
        p.project.cl_vWarnings.clear();
        p.plcButton(editor->cl_oPLCDogrulaButonu);
        const QList<QPair<QString, int>> told{{QStringLiteral("Program doğrulanamadı! ") + unreadable, 1}};
        QTRY_COMPARE_WITH_TIMEOUT(toldBesidesWaits(p.project), told, 30000);
        QCOMPARE(p.project.cl_vWarnings.last(), told.last());
        // A silent controller is told waited for first.
        if (spoil == QLatin1String("mute 1"))
            QCOMPARE(p.project.cl_vWarnings.first(),
                     qMakePair(QStringLiteral(
                                   "Program karşılaştırma: PLC'nin cevabı bekleniyor (en çok 3 saniye)..."),
                               3));
        editor->cl_oKutuphane.cl_vOnlineChksumKontrol = false;
        if (!mend.isEmpty()) {
            p.peer().cl_fControl(mend);
            QVERIFY(!p.peer().cl_fWaitFor(QStringLiteral("ok ") + mend.section(QLatin1Char(' '), 0, 0))
                         .isEmpty());
        }

        // "Değişken değerlerini dosyadan oku." with a workbook holding 0 as
        // its checksum: asked, and "Hayır" writes nothing.
        p.peer().cl_fControl(
            QStringLiteral("set %1 %2").arg(ControllerProject::address(p.kept[0]), le(4660, 2)));
        const QString zero = p.project.path(QStringLiteral("Sifir.xlsx"));
        QVERIFY(writeValueWorkbook(zero, QStringLiteral("0"), QStringLiteral("sheet['A2'] = 'KalanAdet'\n"
                                                                             "sheet['B2'] = 77\n")));
        QStringList asked;
        editor->cl_vChecksumMismatchQuestion = [&](const QString &question) {
            asked << question;
            return false;
        };
        editor->cl_vValueFileQuestion = [&](bool, const QString &) { return zero; };
        QToolButton *fromFile = p.valueFileButton(QStringLiteral("Değişken değerlerini dosyadan oku."));
        QVERIFY(fromFile);
        spoilNext();
        p.project.cl_vWarnings.clear();
        QTest::mouseClick(fromFile, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(p.project.warned(QStringLiteral("Değerler PLC'ye yazılmadı."), 1), 30000);
        QCOMPARE(asked, QStringList{unreadable + QStringLiteral("\nDosyadaki değerlerin PLC'deki programdan "
                                                                "okunduğu bilinmiyor. Değerler yine de "
                                                                "yazılsın mı?")});
        QCOMPARE(p.peer().cl_fCount(QStringLiteral("rx tcp wrmem")), 0);
        QCOMPARE(p.memory(p.kept[0], 2), le(4660, 2));
        if (!mend.isEmpty()) {
            p.peer().cl_fControl(mend);
            QVERIFY(!p.peer().cl_fWaitFor(QStringLiteral("ok ") + mend.section(QLatin1Char(' '), 0, 0))
                         .isEmpty());
        }
        if (spoil == QLatin1String("garbage 1"))
            return; // the next reply is not the checksum's for sure

        // "Değişken değerlerini dosyaya yaz.": the values go in, the
        // checksum in words.
        const QString written = p.project.path(QStringLiteral("Sagsiz.xlsx"));
        editor->cl_vValueFileQuestion = [&](bool, const QString &) { return written; };
        QToolButton *toFile = p.valueFileButton(QStringLiteral("Değişken değerlerini dosyaya yaz."));
        QVERIFY(toFile);
        // Silence comes once the values are read: the link's reads are
        // answered, the checksum after them is not.
        if (!spoil.isEmpty()) {
            p.peer().cl_fControl(spoil);
            QVERIFY(!p.peer().cl_fWaitFor(QStringLiteral("ok mute")).isEmpty());
        }
        p.project.cl_vWarnings.clear();
        QTest::mouseClick(toFile, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!p.project.cl_vWarnings.isEmpty(), 30000);
        QCOMPARE(p.project.cl_vWarnings.last(),
                 qMakePair(QStringLiteral("Dosya oluşturuldu: %1; dosyada programın sağlaması yok.\n")
                                   .arg(QDir::toNativeSeparators(written)) +
                               unreadable,
                           int(cl_cBannerWarning)));
        const QList<QStringList> cells = readWithOpenpyxl(written);
        QVERIFY(cells.size() >= 2);
        QCOMPARE(cells.first(),
                 (QStringList{QStringLiteral("'Yan hücreyi değiştirmeyiniz!'"), QStringLiteral("'okunamadı'")}));
        QVERIFY(cells.contains(QStringList{QStringLiteral("'KalanAdet'"), QStringLiteral("4660")}));
        if (mend.isEmpty())
            return;

        // Read back once the controller answers again: still asked.
        p.peer().cl_fControl(mend);
        QVERIFY(!p.peer().cl_fWaitFor(QStringLiteral("ok mute")).isEmpty());
        const _cl_programChecksum running = p.device->cl_fGetPLCProgramChksum();
        QVERIFY(running.cl_fIsKnown());
        asked.clear();
        editor->cl_vValueFileQuestion = [&](bool, const QString &) { return written; };
        p.project.cl_vWarnings.clear();
        QTest::mouseClick(fromFile, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(p.project.warned(QStringLiteral("Değerler PLC'ye yazılmadı."), 1), 30000);
        QCOMPARE(asked, QStringList{QStringLiteral("Dosyada değerlerin okunduğu programın sağlaması yok (PLC'deki "
                                                   "%1). Değerler yine de yazılsın mı?")
                                        .arg(running.cl_fValue())});
        QCOMPARE(p.peer().cl_fCount(QStringLiteral("rx tcp wrmem")), 0);
    }

    // A value workbook holds the checksum row and at most one row for each
    // operand a project can have: one with more rows is refused when its
    // rows are counted, before the controller is asked anything.
    void aValueWorkbookOfMoreRowsThanAProjectHoldsIsRefused()
    {
        ControllerProject p(QStringLiteral("127.0.0.86"));
        QVERIFY(p.ready);
        _cl_editor *editor = p.editor;
        const QString path = p.project.path(QStringLiteral("Buyuk.xlsx"));
        const QString script = QStringLiteral("import sys, openpyxl\n"
                                              "book = openpyxl.Workbook()\n"
                                              "sheet = book.active\n"
                                              "sheet['A1'] = 'Yan hücreyi değiştirmeyiniz!'\n"
                                              "sheet['B1'] = 1\n"
                                              "for row in range(2, 15003):\n"
                                              "    sheet.cell(row, 1, 'KalanAdet')\n"
                                              "    sheet.cell(row, 2, row)\n"
                                              "book.save(sys.argv[1])\n");
        QProcess python;
        python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, path});
        QVERIFY(python.waitForFinished(60000) && python.exitCode() == 0);

        int asked = 0;
        editor->cl_vValueFileQuestion = [&](bool, const QString &) { return path; };
        editor->cl_vChecksumMismatchQuestion = [&](const QString &) { return ++asked > 0; };
        QToolButton *fromFile = p.valueFileButton(QStringLiteral("Değişken değerlerini dosyadan oku."));
        QVERIFY(fromFile && fromFile->isEnabled());
        p.project.cl_vWarnings.clear();
        QTest::mouseClick(fromFile, Qt::LeftButton);
        QVERIFY2(
            p.project.warned(QStringLiteral("Dosya açılamadı! %1 (Çalışma sayfasında 15001 satırdan fazlası "
                                            "dolu. Bir projede en fazla 15000 operand vardır.)")
                                 .arg(QDir::toNativeSeparators(path)),
                             1),
            qPrintable(p.project.cl_vWarnings.value(0).first));
        QCOMPARE(asked, 0);
        QCOMPARE(editor->cl_vLinkModu, quint8(0));
        QCOMPARE(p.peer().cl_fCount(QStringLiteral("rx tcp wrmem")), 0);
    }

    // A value workbook with its checksum row and no value row (blank rows
    // only): nothing is written, and that is said, never as a success.
    void aValueWorkbookWithoutValueRowsWritesNothing()
    {
        ControllerProject p(QStringLiteral("127.0.9.2"));
        QVERIFY(p.ready);
        _cl_editor *editor = p.editor;
        const QString path = p.project.path(QStringLiteral("Bos.xlsx"));
        const QString script = QStringLiteral("import sys, openpyxl\n"
                                              "book = openpyxl.Workbook()\n"
                                              "sheet = book.active\n"
                                              "sheet['A1'] = 'Yan hücreyi değiştirmeyiniz!'\n"
                                              "sheet['B1'] = 1\n"
                                              "sheet['A4'] = '  '\n"
                                              "book.save(sys.argv[1])\n");
        QProcess python;
        python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, path});
        QVERIFY(python.waitForFinished(30000) && python.exitCode() == 0);

        int asked = 0;
        editor->cl_vValueFileQuestion = [&](bool, const QString &) { return path; };
        editor->cl_vChecksumMismatchQuestion = [&](const QString &) { return ++asked > 0; };
        QToolButton *fromFile = p.valueFileButton(QStringLiteral("Değişken değerlerini dosyadan oku."));
        QVERIFY(fromFile && fromFile->isEnabled());
        p.project.cl_vWarnings.clear();
        QTest::mouseClick(fromFile, Qt::LeftButton);
        QCOMPARE(p.project.cl_vWarnings,
                 (QList<QPair<QString, int>>{
                     {QStringLiteral("Değerler PLC'ye yazılmadı: dosyada değer satırı yok."), 1}}));
        QCOMPARE(asked, 0);
        QCOMPARE(editor->cl_vLinkModu, quint8(0));
        QCOMPARE(p.peer().cl_fCount(QStringLiteral("rx tcp wrmem")), 0);
    }

    // A workbook read from the controller, rows added by hand: every row
    // naming an operand of the project reaches the controller (retentive or
    // not, after a blank row too); the rows that cannot be written are named
    // in the error list the closing message points to.
    void everyRowOfAValueWorkbookIsWritten()
    {
        ControllerProject p(QStringLiteral("127.0.0.85"));
        QVERIFY(p.ready);
        _cl_editor *editor = p.editor;
        QVERIFY(p.downloadAndRun());
        QTRY_VERIFY(editor->cl_oPLCLinkButonu->isEnabled());
        editor->cl_fLinkModeOn(true); // lays the operands out
        editor->cl_fLinkModeOff();
        const QString chks = p.device->cl_fGetPLCProgramChksum().cl_fText();

        const QString path = p.project.path(QStringLiteral("Eklenmis.xlsx"));
        const QString script = QStringLiteral("import sys, openpyxl\n"
                                              "book = openpyxl.Workbook()\n"
                                              "sheet = book.active\n"
                                              "sheet['A1'] = 'Yan hücreyi değiştirmeyiniz!'\n"
                                              "sheet['B1'] = %1\n"
                                              "sheet['A2'] = 'KalanAdet'\n"
                                              "sheet['B2'] = 321\n"
                                              "sheet['A3'] = 'Sayac'\n"
                                              "sheet['B3'] = 70\n"
                                              "sheet['A5'] = 'KalanIsi'\n"
                                              "sheet['B5'] = 4.5\n"
                                              "sheet['A6'] = 'Yok'\n"
                                              "sheet['B6'] = 1\n"
                                              "sheet['A7'] = 'KalanSure'\n"
                                              "sheet['B7'] = 'on'\n"
                                              "book.save(sys.argv[1])\n")
                                   .arg(chks);
        QProcess python;
        python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, path});
        QVERIFY(python.waitForFinished(30000) && python.exitCode() == 0);
        for (const _cl_operandDataDeger *operand : {p.kept[0], p.counter})
            p.peer().cl_fControl(QStringLiteral("set %1 %2").arg(ControllerProject::address(operand), le(1, 2)));
        p.peer().cl_fControl(QStringLiteral("set %1 %2").arg(ControllerProject::address(p.kept[2]), le(9, 4)));

        editor->cl_vValueFileQuestion = [&](bool, const QString &) { return path; };
        QToolButton *fromFile = p.valueFileButton(QStringLiteral("Değişken değerlerini dosyadan oku."));
        QVERIFY(fromFile);
        p.project.cl_vWarnings.clear();
        QTest::mouseClick(fromFile, Qt::LeftButton);
        const QString closing =
            QStringLiteral("Bazı satırlar PLC'ye yazılmadı, hata listesini kontrol ediniz! "
                           "(5 satır okundu, 3 alındı, 2 alınmadı)");
        // Rows taken and rows refused: a warning, not a failure nor a success.
        QTRY_VERIFY_WITH_TIMEOUT(p.project.warned(closing, 3), 30000);
        for (const auto &warning : qAsConst(p.project.cl_vWarnings))
            QVERIFY(!warning.first.startsWith(QStringLiteral("Değerler PLC'ye başarıyla yazıldı")));
        QTRY_COMPARE(p.memory(p.kept[0], 2), le(321, 2));
        QTRY_COMPARE(p.memory(p.counter, 2), le(70, 2));
        QTRY_COMPARE(p.memory(p.kept[1], 4), le(0x40900000, 4)); // 4.5 as a float
        QCOMPARE(p.memory(p.kept[2], 4), le(9, 4));
        QCOMPARE(editor->cl_vLinkModu, quint8(0));

        // The refused rows, in the error list's own tab.
        _cl_findlist *list = editor->cl_oFindList;
        QCOMPARE(list->tabWidget->tabText(list->tabWidget->currentIndex()), QStringLiteral("Hatalar"));
        QStringList shown;
        for (int i = 0; i < list->listWidget->count(); ++i)
            shown << list->listWidget->item(i)->text();
        QCOMPARE(shown, QStringList({"Yok: projede bu isimde değer tutan bir operand yok",
                                     "KalanSure: \"on\" değeri Double word tipine uymuyor"}));
    }

    // The values of a value workbook reach the controller by the one rule
    // for typed values, the same in every place: an operand for each case of
    // the table, a row for each, the text as the user typed it into the
    // sheet. What is not written stays as the controller held it and is
    // named in the error list.
    // The operand page beside the ladder page, the link switched on from the
    // PLC window: the values column shows what the controller holds in the
    // rows on screen, though the page's own operands keep the poll busy, then
    // in the rows scrolled to; a value typed into a Word's cell is written by
    // the one rule (70000 is 65535) and the cell then shows what the
    // controller took; the page's "Link" switches that link off, and on again.
    void theOperandPageShowsTheControllersValues()
    {
        ControllerProject p(QStringLiteral("127.0.0.161"));
        QVERIFY(p.ready);
        _cl_editor *editor = p.editor;
        QList<_cl_operandDataDeger *> words;
        for (int i = 0; i < 60; ++i)
            words << p.declare(QStringLiteral("Kelime%1").arg(i, 2, 10, QLatin1Char('0')),
                               QStringLiteral("Word"), false);
        QVERIFY(p.downloadAndRun());
        QTRY_VERIFY(editor->cl_oPLCLinkButonu->isEnabled());

        // The page as its window shows it, rebuilt when it opens.
        _cl_OprTabloWidget *page = editor->cl_fOperandTablePage();
        page->cl_fUpdateCells();
        page->resize(1000, 500);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page));
        _cl_lmd_grid *grid = page->cl_oGrid;
        QTableView *view = grid->cl_oView;
        const auto rowOf = [grid](const QString &name) {
            for (int row = 0; row < grid->cl_fRowCount(); ++row)
                if (grid->cl_fCellText(1, row) == name)
                    return row;
            return -1;
        };
        // A value cell as the table shows it.
        const auto shown = [view, &rowOf](const QString &name) {
            const int row = rowOf(name);
            return row < 0 ? QStringLiteral("<no row>")
                           : view->model()->index(row, 8).data(Qt::DisplayRole).toString().trimmed();
        };
        const auto onScreen = [view, &rowOf](const QString &name) {
            const QRect cell = view->visualRect(view->model()->index(rowOf(name), 8));
            return cell.isValid() && view->viewport()->rect().contains(cell);
        };

        p.plcButton(editor->cl_oPLCLinkButonu);
        QTRY_COMPARE_WITH_TIMEOUT(editor->cl_vLinkModu, quint8(2), 30000);
        // What the controller holds: each Word its number, its fourth input on.
        for (int i = 0; i < words.size(); ++i)
            p.peer().cl_fControl(
                QStringLiteral("set %1 %2").arg(ControllerProject::address(words.at(i)), le(1000 + i, 2)));
        p.peer().cl_fControl(QStringLiteral("input 00000001"));
        // No rung reads the fourth input: only the page asks for it.
        QVERIFY(onScreen(QStringLiteral("CPU_IP3")));
        QTRY_COMPARE_WITH_TIMEOUT(shown(QStringLiteral("CPU_IP3")), QStringLiteral("1"), 20000);
        QCOMPARE(shown(QStringLiteral("CPU_IP2")), QStringLiteral("0"));

        // Page by page down to the Words.
        view->setFocus();
        for (int i = 0; i < 40 && !onScreen(QStringLiteral("Kelime50")); ++i)
            QTest::keyClick(view, Qt::Key_PageDown);
        QVERIFY(onScreen(QStringLiteral("Kelime50")));
        QTRY_COMPARE_WITH_TIMEOUT(shown(QStringLiteral("Kelime50")), QStringLiteral("1050"), 20000);

        // 70000 typed into the Word's cell: the controller takes 65535, and
        // the cell shows it once the link has read it back.
        const QModelIndex cell = view->model()->index(rowOf(QStringLiteral("Kelime50")), 8);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(cell).center());
        QTRY_VERIFY(qobject_cast<QLineEdit *>(view->indexWidget(cell)));
        auto *typing = qobject_cast<QLineEdit *>(view->indexWidget(cell));
        QTest::keyClick(typing, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(typing, QStringLiteral("70000"));
        QTest::keyClick(typing, Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(p.memory(words.at(50), 2), le(65535, 2), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(shown(QStringLiteral("Kelime50")), QStringLiteral("65535"), 20000);
        QCOMPARE(shown(QStringLiteral("Kelime51")), QStringLiteral("1051"));

        // The page's "Link" switches the link off: the column empties.
        auto *link = page->findChild<QPushButton *>(QStringLiteral("pushButton_8"));
        QVERIFY(link);
        QTest::mouseClick(link, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(editor->cl_vLinkModu, quint8(0), 20000);
        QCOMPARE(shown(QStringLiteral("Kelime50")), QString());
        // On again: the values come back.
        QTest::mouseClick(link, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(editor->cl_vLinkModu, quint8(2), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(shown(QStringLiteral("Kelime51")), QStringLiteral("1051"), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(shown(QStringLiteral("Kelime50")), QStringLiteral("65535"), 20000);
    }

    void typedValuesOfAWorkbookAreWrittenByTheOneRule()
    {
        ControllerProject p(QStringLiteral("127.0.0.86"));
        QVERIFY(p.ready);
        _cl_editor *editor = p.editor;
        const QList<test::TypedValueCase> cases = test::typedValueCases();
        QList<_cl_operandDataDeger *> targets;
        for (int i = 0; i < cases.size(); ++i)
            targets << p.declare(QStringLiteral("Deger%1").arg(i), QString::fromLatin1(cases.at(i).type),
                                 false);
        QVERIFY(p.downloadAndRun());
        QTRY_VERIFY(editor->cl_oPLCLinkButonu->isEnabled());
        editor->cl_fLinkModeOn(true); // lays the operands out
        editor->cl_fLinkModeOff();
        const QString chks = p.device->cl_fGetPLCProgramChksum().cl_fText();

        // Each operand holds 7 before.
        const auto hexOf = [](const QString &type, const QString &value) {
            _cl_operandDataDeger probe;
            probe.cl_vDataType = type;
            probe.cl_vWriteValue = value;
            return cl_fValueToHexBytes(&probe);
        };
        QString rows;
        for (int i = 0; i < cases.size(); ++i) {
            const QString type = QString::fromLatin1(cases.at(i).type);
            p.peer().cl_fControl(
                QStringLiteral("set %1 %2").arg(ControllerProject::address(targets.at(i)), hexOf(type, "7")));
            rows += QStringLiteral("sheet.cell(row=%1, column=1, value='%2')\n"
                                   "sheet.cell(row=%1, column=2, value='%3')\n")
                        .arg(i + 2)
                        .arg(targets.at(i)->cl_vName, QString::fromLatin1(cases.at(i).typed));
        }
        const QString path = p.project.path(QStringLiteral("Yazilan.xlsx"));
        QVERIFY(writeValueWorkbook(path, chks, rows));

        editor->cl_vValueFileQuestion = [&](bool, const QString &) { return path; };
        QToolButton *fromFile = p.valueFileButton(QStringLiteral("Değişken değerlerini dosyadan oku."));
        QVERIFY(fromFile);
        p.project.cl_vWarnings.clear();
        QTest::mouseClick(fromFile, Qt::LeftButton);
        int taken = 0;
        for (const test::TypedValueCase &c : cases)
            taken += *c.stored ? 1 : 0;
        const QString closing =
            QStringLiteral("Bazı satırlar PLC'ye yazılmadı, hata listesini kontrol ediniz! "
                           "(%1 satır okundu, %2 alındı, %3 alınmadı)")
                .arg(cases.size())
                .arg(taken)
                .arg(cases.size() - taken);
        QTRY_VERIFY_WITH_TIMEOUT(p.project.warned(closing, 3), 60000);

        QStringList refused;
        for (int i = 0; i < editor->cl_oFindList->listWidget->count(); ++i)
            refused << editor->cl_oFindList->listWidget->item(i)->text();
        for (int i = 0; i < cases.size(); ++i) {
            const test::TypedValueCase &c = cases.at(i);
            const QString type = QString::fromLatin1(c.type);
            const QString stored = QString::fromLatin1(c.stored);
            const QString expected = hexOf(type, stored.isEmpty() ? QStringLiteral("7") : stored);
            const int bytes = expected.size() / 2;
            QTRY_VERIFY2(p.memory(targets.at(i), bytes) == expected, c.name);
            const QString named = QStringLiteral("%1: \"%2\" değeri %3 tipine uymuyor")
                                      .arg(targets.at(i)->cl_vName, QString::fromLatin1(c.typed), type);
            QVERIFY2(refused.contains(named) == stored.isEmpty(), c.name);
        }
    }
};

LUMERA_TEST_MAIN(TestEditorOnlineLink)
#include "tst_onlinelink.moc"
