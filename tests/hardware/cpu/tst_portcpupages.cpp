// The pages of the CPUs with serial ports in the configuration window, as a
// user drives them: the COM1 / COM2 pages switched on, the protocol chosen in
// the port's table (the master list coming and going), list rows added,
// deleted and loaded from a device file with the list's buttons, the Ethernet
// settings whose current IP row shows its device's tag list, the RZV's
// counter, pulse and remote-access switches, and values typed into the
// RLQ-244L's load-cell tables.
#include "core/globalenv.h"
#include "core/operandmanager.h"
#include "core/refusalnote.h"
#include "hardware/cpu/rlq244lv2.h"
#include "hardware/cpu/vrc386r.h"
#include "hardware/ethernetslavetaglist.h"
#include "hardware/ethernettags.h"
#include "hardware/filechooser.h"
#include "hardware/modbusmasterliste.h"
#include "tests/hardware/cpu/cpuwindow.h"

#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QStandardItemModel>
#include <QTemporaryDir>

using namespace lumera;
using namespace lumera::test;

namespace {

// The port's selection value in either class.
int portSelection(const QString &model, int port)
{
    if (model.startsWith(QLatin1String("RZV")))
        return port == 1 ? _vrc386r::cl_cCom1Secimi : _vrc386r::cl_cCom2Secimi;
    return port == 1 ? _rlq244lv2::cl_cCom1Secimi : _rlq244lv2::cl_cCom2Secimi;
}

_cl_ethernetslavetaglist *listFrame(const Window &w)
{
    QLayoutItem *item = w.grid()->itemAtPosition(5, 2);
    return item ? qobject_cast<_cl_ethernetslavetaglist *>(item->widget()) : nullptr;
}

QStringList column(QAbstractItemModel *model, int c)
{
    QStringList texts;
    for (int r = 0; r < model->rowCount(); ++r)
        texts << model->index(r, c).data().toString();
    return texts;
}

// Makes row r of a table view current with a click on its name.
void clickRow(QTableView *view, int r)
{
    const QModelIndex index = view->model()->index(r, 0);
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(index).center());
    Window::settle();
}

// Records the two signals of a deleted row in the order they come. The link
// is only told apart from none: the configuration, connected first, has
// deleted its operand by the time it arrives here.
struct Deletions
{
    QStringList order;

    template <class C> explicit Deletions(C *cpu)
    {
        QObject::connect(cpu, &C::cl_vethernettagsilindi, cpu, [this](_cl_operandDataDeger *operand) {
            order << (operand ? QStringLiteral("link") : QStringLiteral("no link"));
        });
        QObject::connect(cpu, &C::cl_vmodbustablostatusoperandsil, cpu,
                         [this](const QString &name) { order << QStringLiteral("name:") + name; });
    }
};

// "Ekle" of a port's master list, in either class.
void addMasterRow(_clmodulbase *cpu, int port)
{
    if (auto *rzv = qobject_cast<_vrc386r *>(cpu))
        port == 1 ? rzv->cl_fRS232TagEkleClicked() : rzv->cl_fRS485TagEkleClicked();
    else if (auto *rlq = qobject_cast<_rlq244lv2 *>(cpu))
        port == 1 ? rlq->cl_fRS232TagEkleClicked() : rlq->cl_fRS485TagEkleClicked();
}

// An RLQ-244L whose COM1 is a Modbus master, its page on: the list with its
// "Dosyadan" button in sight.
_clmodulbase *showCom1MasterList(Window &w)
{
    w.add(QStringLiteral("RLQ-244L"));
    _clmodulbase *cpu = w.cpu();
    rowNamed(cpu, QStringLiteral("COM1_Type"))->cl_vDeger = QStringLiteral("ModBusRTU Master");
    w.section(QStringLiteral("COM1 RS232"));
    w.toggle();
    return cpu;
}

} // namespace

class TestPortCpuPages : public QObject
{
    Q_OBJECT

private slots:
    void portPageAndProtocol_data();
    void portPageAndProtocol();
    void newRowNames_data();
    void newRowNames();
    void rowLimit_data();
    void rowLimit();
    void deletingARow();
    void rowsFromADeviceFile();
    void aDeviceFileThatAddsNothingSaysWhy_data();
    void aDeviceFileThatAddsNothingSaysWhy();
    void aShippedDeviceFileTheUserChangedIsKeptAside();
    void ethernetDeviceLists();
    void cellsRefuseWhatTheBuildWould();
    void rzvSwitchPages_data();
    void rzvSwitchPages();
    void remoteAccessHost_data();
    void remoteAccessHost();
    void remoteAccessCellsTakeWhatAConsoleLineCarries_data();
    void remoteAccessCellsTakeWhatAConsoleLineCarries();
    void sectionPages_data();
    void sectionPages();
    void loadCellValues_data();
    void loadCellValues();
};

void TestPortCpuPages::portPageAndProtocol_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("port");
    QTest::newRow("RZV-396R COM1") << "RZV-396R" << 1;
    QTest::newRow("RZV-196T COM2") << "RZV-196T" << 2;
    QTest::newRow("RLQ-244L COM1") << "RLQ-244L" << 1;
    QTest::newRow("RLQ-244L COM2") << "RLQ-244L" << 2;
}

void TestPortCpuPages::portPageAndProtocol()
{
    QFETCH(QString, model);
    QFETCH(int, port);
    Window w;
    w.add(model);
    _clmodulbase *cpu = w.cpu();
    const int table = port == 1 ? cpu->cl_vCom1Tablo : cpu->cl_vCom2Tablo;
    const QString title =
        port == 1 ? QStringLiteral("RS232 Slave Tag Listesi") : QStringLiteral("RS485 Slave Tag Listesi");
    w.section(port == 1 ? QStringLiteral("COM1 RS232") : QStringLiteral("COM2 RS485"));

    // A new module's port is off: the switch and an empty area.
    QCOMPARE(w.at<QLabel>(4, 0)->text(), QStringLiteral("Aktif/Pasif :"));
    QVERIFY(w.activeBoxes().value(0) && !w.activeBoxes().value(0)->isChecked());
    QVERIFY(w.at<QFrame>(5, 0) && !w.at<QTableView>(5, 0));
    QCOMPARE(w.grid()->rowStretch(5), 1);

    // Switched on: the port's table, a slave, no list.
    w.toggle();
    // (An RZV's remote access starts on.)
    const bool rzv = model.startsWith(QLatin1String("RZV"));
    for (int i = 0; i < _clmodulbase::cl_vSecimKapasitesi; ++i)
        QCOMPARE(cpu->cl_vSecimler[i], i == portSelection(model, port) || (rzv && i == 8) ? 1 : 0);
    QTableView *view = w.at<QTableView>(5, 0);
    QCOMPARE(tableOf(view), table);
    QCOMPARE(view->model()->index(0, 1).data().toString(), QStringLiteral("ModBusRTU Slave"));
    QVERIFY(!listFrame(w));

    // The master protocol brings the port's list up beside the table.
    chooseValue(view, 0, QStringLiteral("ModBusRTU Master"));
    QCOMPARE(rowNamed(cpu, QStringLiteral("COM%1_Type").arg(port))->cl_vDeger,
             QStringLiteral("ModBusRTU Master"));
    _cl_ethernetslavetaglist *frame = listFrame(w);
    QVERIFY(frame);
    QCOMPARE(frame->cl_oBaslik->text(), title);
    QVERIFY(frame->pushButton_3->isVisibleTo(frame));
    QCOMPARE(cpu->cl_vModbusTabloView->model()->columnCount(), 8);

    // Choosing the master again keeps the same list page.
    chooseValue(view, 0, QStringLiteral("ModBusRTU Master"));
    QCOMPARE(listFrame(w), frame);

    // ASCII takes the list away; the master brings a new one; its "Ekle"
    // rebuilds the page from the old page's own button.
    chooseValue(view, 0, QStringLiteral("ASCII"));
    QVERIFY(!listFrame(w));
    QCOMPARE(cpu->cl_vModbusTabloView, nullptr);
    QCOMPARE(tableOf(w.at<QTableView>(5, 0)), table);
    chooseValue(view, 0, QStringLiteral("ModBusRTU Master"));
    frame = listFrame(w);
    QVERIFY(frame);
    for (int n = 0; n < 3; ++n) {
        QTest::mouseClick(listFrame(w)->pushButton, Qt::LeftButton);
        Window::settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    const QString digit = QString::number(port);
    QAbstractItemModel *rows = cpu->cl_vModbusTabloView->model();
    QCOMPARE(column(rows, 4), (QStringList{"ps" + digit + "_0", "ps" + digit + "_1", "ps" + digit + "_2"}));
    QCOMPARE(column(rows, 3), (QStringList{"pv" + digit + "_0", "pv" + digit + "_1", "pv" + digit + "_2"}));
    QCOMPARE(column(rows, 7), (QStringList{"pe" + digit + "_0", "pe" + digit + "_1", "pe" + digit + "_2"}));
    QCOMPARE(column(rows, 0), (QStringList{"1", "1", "1"}));
    // Each new row reads the register after the one before it: no two rows alike.
    QCOMPARE(column(rows, 1), (QStringList{"0", "1", "2"}));
    QCOMPARE(column(rows, 2), (QStringList{"Word", "Word", "Word"}));
    QCOMPARE(column(rows, 5), (QStringList{"Oku", "Oku", "Oku"}));
    QCOMPARE(column(rows, 6), (QStringList{"1", "1", "1"}));
    QCOMPARE(w.form->findChildren<_cl_ethernetslavetaglist *>().size(), 1);
    QCOMPARE(listFrame(w)->cl_oBaslik->text(), title);

    // Switched off: the page takes its rows back; on again, with the master
    // list at once.
    w.toggle();
    QVERIFY(!listFrame(w));
    QCOMPARE(cpu->cl_vSecimler[portSelection(model, port)], 0);
    w.toggle();
    QVERIFY(listFrame(w));
    QCOMPARE(cpu->cl_vModbusTabloView->model()->rowCount(), 3);
    QCOMPARE(w.activeBoxes().size(), 1);
}

void TestPortCpuPages::newRowNames_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("port");
    QTest::addColumn<QStringList>("existing"); // status|plc|enable of the rows there
    QTest::addColumn<QStringList>("operands"); // project operands
    QTest::addColumn<QString>("expected");     // status|plc|enable of the new row
    QTest::newRow("empty COM2 list") << "RZV-196R" << 2 << QStringList() << QStringList()
                                     << "ps2_0|pv2_0|pe2_0";
    QTest::newRow("after two rows") << "RZV-196R" << 1 << QStringList{"ps1_1|pv1_1|pe1_1", "ps1_2|a|b"}
                                    << QStringList() << "ps1_3|pv1_2|pe1_2";
    QTest::newRow("a deleted first row leaves its number free")
        << "RLQ-244L" << 1 << QStringList{"ps1_1|pv1_1|pe1_1"} << QStringList() << "ps1_2|pv1_2|pe1_2";
    QTest::newRow("a project operand's name is not taken")
        << "RLQ-244L" << 2 << QStringList() << QStringList{"ps2_0", "pe2_0", "pe2_1"} << "ps2_1|pv2_0|pe2_2";
}

void TestPortCpuPages::newRowNames()
{
    QFETCH(QString, model);
    QFETCH(int, port);
    QFETCH(QStringList, existing);
    QFETCH(QStringList, operands);
    QFETCH(QString, expected);
    CpuProject p;
    _clmodulbase *cpu = p.add(model);
    _cl_modbusmasterliste *list = cpu->cl_vModbusListeleri[port - 1];
    for (const QString &names : existing) {
        const QStringList parts = names.split(QLatin1Char('|'));
        auto *row = new _cl_modbusmastersatir;
        row->cl_vDurumTag = parts.at(0);
        row->cl_vPlcTag = parts.at(1);
        row->cl_vAktifTag = parts.at(2);
        list->cl_vModbusSatirlari << row;
    }
    for (const QString &name : operands)
        p.project.manager.cl_fGetOrCreateOperand(name);
    addMasterRow(cpu, port);
    QCOMPARE(list->cl_vModbusSatirlari.size(), existing.size() + 1);
    const _cl_modbusmastersatir *row = list->cl_vModbusSatirlari.last();
    QCOMPARE(QStringList({row->cl_vDurumTag, row->cl_vPlcTag, row->cl_vAktifTag}).join(QLatin1Char('|')),
             expected);
}

void TestPortCpuPages::rowLimit_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("limited");
    QTest::newRow("RZV") << "RZV-396T" << true;
    QTest::newRow("RLQ-244L") << "RLQ-244L" << false;
}

void TestPortCpuPages::rowLimit()
{
    QFETCH(QString, model);
    QFETCH(bool, limited);
    CpuProject p;
    _clmodulbase *cpu = p.add(model);
    QSignalSpy messages(&p.konfig, &_cl_oTumKonfig::cl_sUyarMesaj);
    _cl_modbusmasterliste *list = cpu->cl_vModbusListeleri[0];
    for (int i = 0; i < 999; ++i) {
        auto *row = new _cl_modbusmastersatir;
        row->cl_vDurumTag = QStringLiteral("d%1").arg(i);
        list->cl_vModbusSatirlari << row;
    }
    // The thousandth row is taken everywhere, the next one not on the RZV.
    addMasterRow(cpu, 1);
    QCOMPARE(list->cl_vModbusSatirlari.size(), 1000);
    QVERIFY(messages.isEmpty());
    addMasterRow(cpu, 1);
    QCOMPARE(list->cl_vModbusSatirlari.size(), limited ? 1000 : 1001);
    QCOMPARE(messages.size(), limited ? 1 : 0);
    if (limited) {
        QCOMPARE(messages.first().at(0).toString(),
                 QStringLiteral("En fazla tanımlanabilecek tag adedi:1000"));
        QCOMPARE(messages.first().at(1).toInt(), 1);
    }

    // The Ethernet device lists have the same limit.
    if (auto *rzv = qobject_cast<_vrc386r *>(cpu)) {
        _cl_modbusmasterliste *device = rzv->cl_vEthernetListeleri[0];
        for (int i = 0; i < 1000; ++i)
            device->cl_vEthernetSatirlari << new _cl_ethernettagsatir;
        rzv->cl_fEthernetTagEkleClicked();
        QCOMPARE(device->cl_vEthernetSatirlari.size(), 1000);
        QCOMPARE(messages.size(), 2);
    }
}

void TestPortCpuPages::deletingARow()
{
    Window w;
    w.add(QStringLiteral("RZV-296R"));
    auto *cpu = qobject_cast<_vrc386r *>(w.cpu());
    rowNamed(cpu, QStringLiteral("COM2_Type"))->cl_vDeger = QStringLiteral("ModBusRTU Master");
    w.section(QStringLiteral("COM2 RS485"));
    w.toggle();
    QVERIFY(listFrame(w));
    for (int n = 0; n < 3; ++n) {
        QTest::mouseClick(listFrame(w)->pushButton, Qt::LeftButton);
        Window::settle();
    }
    // The rows' operands exist in the project, as when the window closed.
    w.konfig.cl_fOperandDatalarUpdtae();
    QVERIFY(w.project.manager.cl_fFindOperand(QStringLiteral("ps2_1")));
    Deletions deletions(cpu);

    // Without a current row "Sil" does nothing.
    QTest::mouseClick(listFrame(w)->pushButton_2, Qt::LeftButton);
    Window::settle();
    QVERIFY(deletions.order.isEmpty());
    QCOMPARE(cpu->cl_vModbusListeleri[1]->cl_vModbusSatirlari.size(), 3);

    // The middle row: its link, then its status and enable operands go.
    clickRow(cpu->cl_vModbusTabloView, 1);
    QTest::mouseClick(listFrame(w)->pushButton_2, Qt::LeftButton);
    Window::settle();
    QCOMPARE(deletions.order, (QStringList{"link", "name:ps2_1", "name:pe2_1"}));
    QCOMPARE(column(cpu->cl_vModbusTabloView->model(), 4), (QStringList{"ps2_0", "ps2_2"}));
    QCOMPARE(cpu->cl_vModbusListeleri[1]->cl_vModbusSatirlari.size(), 2);
    QVERIFY(!w.project.manager.cl_fFindOperand(QStringLiteral("ps2_1")));
    QVERIFY(!w.project.manager.cl_fFindOperand(QStringLiteral("pe2_1")));
    QVERIFY(!w.project.manager.cl_fFindOperand(QStringLiteral("pv2_1")));
    QVERIFY(w.project.manager.cl_fFindOperand(QStringLiteral("ps2_2")));
}

void TestPortCpuPages::rowsFromADeviceFile()
{
    Window w;
    _clmodulbase *cpu = showCom1MasterList(w);
    QString answer;
    int asked = 0;
    _cl_fileChooser::cl_fSetChooser([&](const _cl_fileChooser::Request &) {
        ++asked;
        return answer;
    });
    // Cancelled: nothing loaded, the page built again.
    QTest::mouseClick(listFrame(w)->pushButton_3, Qt::LeftButton);
    Window::settle();
    QCOMPARE(asked, 1);
    QVERIFY(cpu->cl_vModbusListeleri[0]->cl_vModbusSatirlari.isEmpty());
    QVERIFY(listFrame(w));
    // The shipped power meter: its tags as rows of device 1.
    answer = cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("modbus_devices/sample_power_meter.zwf");
    QTest::mouseClick(listFrame(w)->pushButton_3, Qt::LeftButton);
    Window::settle();
    _cl_fileChooser::cl_fSetChooser({});
    QCOMPARE(cpu->cl_vModbusListeleri[0]->cl_vModbusSatirlari.size(), 8);
    QCOMPARE(cpu->cl_vModbusTabloView->model()->rowCount(), 8);
    QCOMPARE(column(cpu->cl_vModbusTabloView->model(), 0), (QStringList{"1", "1", "1", "1", "1", "1", "1", "1"}));
    QVERIFY(cpu->cl_vModbusTabloView->model()->index(0, 3).data().toString().startsWith(QLatin1String("V_L1")));
    QVERIFY(cpu->cl_vModbusListeleri[1]->cl_vModbusSatirlari.isEmpty());
}

void TestPortCpuPages::aDeviceFileThatAddsNothingSaysWhy_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: the file is gone
    QTest::addColumn<QString>("message");
    QTest::newRow("a file gone since it was chosen") << QByteArray() << "Dosya açılamadı! %1";
    QTest::newRow("an XML file of another kind")
        << QByteArray("<?xml version=\"1.0\"?><Project><Page Name=\"Main\"/></Project>")
        << "Modbus cihaz dosyasında etiket bulunamadı, hiçbir etiket alınmadı!";
    QTest::newRow("a file cut short")
        << QByteArray("<D><Tag AddrName=\"A\" DataType=\"Word\" DeviceAdr=\"1\"/><Tag AddrName=")
        << "Modbus cihaz dosyası okunamadı, hiçbir etiket alınmadı! Satır 1: ";
}

// The list's "Dosyadan" button with a file that adds no row: the rows loaded
// before stay as they are, and the message bar says why.
void TestPortCpuPages::aDeviceFileThatAddsNothingSaysWhy()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    Window w;
    _clmodulbase *cpu = showCom1MasterList(w);
    QString answer = cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("modbus_devices/sample_power_meter.zwf");
    _cl_fileChooser::cl_fSetChooser([&](const _cl_fileChooser::Request &) { return answer; });
    QTest::mouseClick(listFrame(w)->pushButton_3, Qt::LeftButton);
    Window::settle();
    QCOMPARE(cpu->cl_vModbusTabloView->model()->rowCount(), 8);

    QTemporaryDir dir;
    answer = dir.filePath(QStringLiteral("cihaz.zwf"));
    if (!content.isEmpty()) {
        QFile file(answer);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    w.messages.clear();
    QTest::mouseClick(listFrame(w)->pushButton_3, Qt::LeftButton);
    Window::settle();
    _cl_fileChooser::cl_fSetChooser({});
    QCOMPARE(cpu->cl_vModbusListeleri[0]->cl_vModbusSatirlari.size(), 8);
    QCOMPARE(cpu->cl_vModbusTabloView->model()->rowCount(), 8);
    QCOMPARE(w.messages.size(), 1);
    const QString said = w.messages.first().at(0).toString();
    QVERIFY2(said.startsWith(message.contains(QLatin1String("%1")) ? message.arg(answer) : message),
             qPrintable(said));
    QCOMPARE(w.messages.first().at(1).toInt(), 1);
}

// The user had changed the shipped power meter under its own name: "Dosyadan"
// lays this version's file there again, and says where the user's went; the
// list then takes the shipped tags. The next click finds nothing to keep.
void TestPortCpuPages::aShippedDeviceFileTheUserChangedIsKeptAside()
{
    Window w;
    _clmodulbase *cpu = showCom1MasterList(w);
    const QString name = QStringLiteral("modbus_devices/sample_power_meter.zwf");
    const QString path = cl_oGlobalEnv->cl_vAppDataPath + name;
    const QByteArray theirs("<Device><Tag AddrName=\"Mine\" DataType=\"Word\" DeviceAdr=\"7\"/></Device>");
    QDir().mkpath(QFileInfo(path).absolutePath());
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(theirs), qint64(theirs.size()));
    }
    QStringList shown;
    _cl_fileChooser::cl_fSetChooser([&](const _cl_fileChooser::Request &request) {
        QFile file(path);
        shown << (file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString());
        return request.folder + QStringLiteral("sample_power_meter.zwf");
    });
    w.messages.clear();
    QTest::mouseClick(listFrame(w)->pushButton_3, Qt::LeftButton);
    Window::settle();
    QFile shipped(QCoreApplication::applicationDirPath() + QLatin1Char('/') + name);
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    QCOMPARE(shown, QStringList{QString::fromUtf8(shipped.readAll())});
    QCOMPARE(cpu->cl_vModbusTabloView->model()->rowCount(), 8);
    QVERIFY(!w.messages.isEmpty());
    const QString said = w.messages.first().at(0).toString();
    const QString prefix =
        QStringLiteral("Veri klasöründe 1 program dosyası bu sürümünkiyle değiştirildi, eskileri: ");
    QVERIFY2(said.startsWith(prefix), qPrintable(said));
    QCOMPARE(w.messages.first().at(1).toInt(), 3);
    QFile kept(QDir::fromNativeSeparators(said.mid(prefix.size())) + QLatin1Char('/') + name);
    QVERIFY2(kept.open(QIODevice::ReadOnly), qPrintable(kept.fileName()));
    QCOMPARE(kept.readAll(), theirs);

    w.messages.clear();
    QTest::mouseClick(listFrame(w)->pushButton_3, Qt::LeftButton);
    Window::settle();
    _cl_fileChooser::cl_fSetChooser({});
    QCOMPARE(w.messages.size(), 1);
    QVERIFY2(!w.messages.first().at(0).toString().startsWith(prefix),
             qPrintable(w.messages.first().at(0).toString()));
}

void TestPortCpuPages::ethernetDeviceLists()
{
    Window w;
    w.add(QStringLiteral("RZV-496R"));
    auto *cpu = qobject_cast<_vrc386r *>(w.cpu());
    w.section(QStringLiteral("Ethernet"));
    QCOMPARE(w.pageRows(), QList<int>{5});
    QTableView *settings = w.at<QTableView>(5, 0);
    QCOMPARE(tableOf(settings), cpu->cl_vEthernetTablo);
    QCOMPARE(settings->model()->rowCount(), 17);
    QVERIFY(!listFrame(w));

    // Row 5 is device 1's IP: its list; row 6 its port: no list; row 5
    // again: the list again.
    clickRow(settings, 5);
    _cl_ethernetslavetaglist *frame = listFrame(w);
    QVERIFY(frame);
    QVERIFY(!frame->pushButton_3->isVisibleTo(frame));
    QCOMPARE(cpu->cl_oHaberlesme.cl_vSeciliCihaz, 1);
    QCOMPARE(cpu->cl_vEthernetDelegate->cl_oTablo, cpu->cl_vEthernetListeleri[1]);
    QCOMPARE(cpu->cl_vEthernetTabloView->model()->columnCount(), 8);
    clickRow(settings, 6);
    QVERIFY(!listFrame(w));
    clickRow(settings, 5);
    frame = listFrame(w);
    QVERIFY(frame);

    // Typing device 1's address while its row stays current keeps the list.
    typeValue(settings, 5, QStringLiteral("192.168.001.020"));
    QCOMPARE(rowNamed(cpu, QStringLiteral("SlvDev1_IP"))->cl_vDeger, QStringLiteral("192.168.001.020"));
    QCOMPARE(listFrame(w), frame);

    // Device 2's list: rows named after the device, one counter for the three
    // names.
    clickRow(settings, 8);
    QCOMPARE(cpu->cl_oHaberlesme.cl_vSeciliCihaz, 2);
    for (int n = 0; n < 2; ++n) {
        QTest::mouseClick(listFrame(w)->pushButton, Qt::LeftButton);
        Window::settle();
    }
    QAbstractItemModel *rows = cpu->cl_vEthernetTabloView->model();
    QCOMPARE(column(rows, 6), (QStringList{"pe02_0", "pe02_1"}));
    QCOMPARE(column(rows, 3), (QStringList{"ps02_0", "ps02_1"}));
    QCOMPARE(column(rows, 2), (QStringList{"tv02_0", "tv02_1"}));
    QCOMPARE(column(rows, 7), (QStringList{"1", "1"}));
    QCOMPARE(column(rows, 4), (QStringList{"Oku", "Oku"}));
    QVERIFY(cpu->cl_vEthernetListeleri[1]->cl_vEthernetSatirlari.isEmpty());

    // "Sil" on the current row gives its link and names, as on the serial
    // lists.
    Deletions deletions(cpu);
    clickRow(cpu->cl_vEthernetTabloView, 0);
    QTest::mouseClick(listFrame(w)->pushButton_2, Qt::LeftButton);
    Window::settle();
    QCOMPARE(deletions.order, (QStringList{"no link", "name:ps02_0", "name:pe02_0"}));
    QCOMPARE(column(cpu->cl_vEthernetTabloView->model(), 2), QStringList{"tv02_1"});

    // Back on the page after another section, the device row shows its list
    // again.
    w.section(QStringLiteral("COM1 RS232"));
    w.section(QStringLiteral("Ethernet"));
    QVERIFY(!listFrame(w));
    clickRow(w.at<QTableView>(5, 0), 8);
    QVERIFY(listFrame(w));
    QCOMPARE(cpu->cl_vEthernetTabloView->model()->rowCount(), 1);
}

// A user's entries in the Modbus master tables and the Ethernet settings: a
// cell takes only what the build takes, and says why where it was typed;
// "Ekle" twice gives two rows, the second after the first.
void TestPortCpuPages::cellsRefuseWhatTheBuildWould()
{
    {
        Window w;
        _clmodulbase *cpu = showCom1MasterList(w);
        for (int n = 0; n < 2; ++n) {
            QTest::mouseClick(listFrame(w)->pushButton, Qt::LeftButton);
            Window::settle();
        }
        QTableView *view = cpu->cl_vModbusTabloView;
        QVERIFY(view);
        QCOMPARE(column(view->model(), 1), (QStringList{"0", "1"}));
        QCOMPARE(column(view->model(), 0), (QStringList{"1", "1"}));
        _cl_modbusmastersatir *first = cpu->cl_vModbusListeleri[0]->cl_vModbusSatirlari.at(0);
        const auto saidAt = [&w, view](const QString &reason) {
            QTRY_COMPARE(_cl_refusalNote::cl_fShown(view), reason);
            QVERIFY(!w.messages.isEmpty());
            QCOMPARE(w.messages.last().at(0).toString(), reason);
        };

        // A data address the 16 bits of the protocol cannot carry.
        typeCell(view, 0, 1, QStringLiteral("70000"));
        saidAt(QStringLiteral("Veri adresi 0...65535 arasında olmalıdır!"));
        QCOMPARE(first->cl_vVeriAdresi, QStringLiteral("0"));
        QCOMPARE(view->model()->index(0, 1).data().toString(), QStringLiteral("0"));
        typeCell(view, 0, 1, QStringLiteral("65535"));
        QCOMPARE(first->cl_vVeriAdresi, QStringLiteral("65535"));

        // Four values into a PLC tag that names no group.
        const QString tag = first->cl_vPlcTag;
        typeCell(view, 0, 6, QStringLiteral("4"));
        saidAt(tag + QStringLiteral(
                         " isimli küme tanımlanmalıdır! Modbus master tablosu paket boyutu 1'den büyük!"));
        QCOMPARE(first->cl_vVeriBoyu, 1);
        QCOMPARE(view->model()->index(0, 6).data().toString(), QStringLiteral("1"));
    }
    // An Ethernet device's address of a number above 255.
    Window e;
    e.add(QStringLiteral("RZV-496R"));
    e.section(QStringLiteral("Ethernet"));
    QTableView *settings = e.at<QTableView>(5, 0);
    typeValue(settings, 2, QStringLiteral("300.001.001.001"));
    QTRY_COMPARE(
        _cl_refusalNote::cl_fShown(settings),
        QStringLiteral("Geçersiz IP adresi: 300.001.001.001 (her bölüm 0...255 arasında olmalıdır)"));
    QCOMPARE(rowNamed(e.cpu(), QStringLiteral("SlvDev0_IP"))->cl_vDeger, QStringLiteral("..."));
    typeValue(settings, 2, QStringLiteral("192.168.001.020"));
    QCOMPARE(rowNamed(e.cpu(), QStringLiteral("SlvDev0_IP"))->cl_vDeger, QStringLiteral("192.168.001.020"));
}

void TestPortCpuPages::rzvSwitchPages_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("section");
    QTest::addColumn<int>("selection");
    QTest::addColumn<QStringList>("rows"); // base names of the table shown while on
    QTest::addColumn<bool>("startsOn");
    QTest::newRow("counter group 1") << "RZV-196R"
                                     << "HSC Grup 1" << 1
                                     << QStringList{"HSC1_Type", "HSC1_Cnt", "HSC1_Dir", "HSC1_Freq",
                                                    "HSC1_FreqPer"}
                                     << false;
    QTest::newRow("pulse group 2") << "RZV-296T"
                                   << "HSO Grup 2" << 5
                                   << QStringList{"HSO2_mesgul", "HSO2_anlikPuls", "HSO2_toplamPuls",
                                                  "HSO2_ResetPulsCounter", "HSO2_anlikFrekans"}
                                   << false;
    QTest::newRow("remote access") << "RZV-396R"
                                   << "WQD Server" << 8
                                   << QStringList{"Server host", "Server post", "WQDStatus"} << true;
}

void TestPortCpuPages::rzvSwitchPages()
{
    QFETCH(QString, model);
    QFETCH(QString, section);
    QFETCH(int, selection);
    QFETCH(QStringList, rows);
    QFETCH(bool, startsOn);
    Window w;
    w.add(model);
    _clmodulbase *cpu = w.cpu();
    w.section(section);
    QCOMPARE(w.activeBoxes().size(), 1);
    QCOMPARE(w.activeBoxes().first()->isChecked(), startsOn);
    for (int round = 0; round < 4; ++round) {
        const bool on = startsOn != (round % 2 == 1);
        if (on) {
            QTableView *view = w.at<QTableView>(5, 0);
            QVERIFY(view);
            QStringList shown;
            const _cl_tagtablo *table = cpu->cl_vTagTablolari[tableOf(view)];
            for (int r = 0; r < table->cl_vSatirSayisi; ++r)
                shown << table->cl_oSatirlar[r]->cl_vTemelAd;
            QCOMPARE(shown, rows);
            QCOMPARE(view->model()->rowCount(), rows.size());
        } else {
            QVERIFY(w.at<QFrame>(5, 0) && !w.at<QTableView>(5, 0));
            QCOMPARE(w.grid()->rowStretch(5), 1);
        }
        for (int i = 0; i < 9; ++i)
            QCOMPARE(cpu->cl_vSecimler[i], i == selection ? int(on) : (i == 8 ? 1 : 0));
        w.toggle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(allActiveBoxes(), 1);
    }
}

// The remote-access section shows the host the user gave and no other: a new
// RZV's has none (the program knows no server of its own), one read with the
// placeholder host that earlier versions put into a new section has none
// either, one read with a host the user typed shows it. A host typed into
// the cell is what the configuration hands the download.
void TestPortCpuPages::remoteAccessHost_data()
{
    QTest::addColumn<bool>("read");      // the module read from a saved project
    QTest::addColumn<QString>("stored"); // the host the saved project holds
    QTest::addColumn<QString>("shown");
    QTest::newRow("a new module") << false << ""
                                  << "";
    QTest::newRow("read with the placeholder of earlier versions") << true << "wqd.server.invalid"
                                                                   << "";
    QTest::newRow("read with a host the user typed") << true << "uzak.ornek"
                                                     << "uzak.ornek";
}

void TestPortCpuPages::remoteAccessHost()
{
    QFETCH(bool, read);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    Window w;
    if (read) {
        QByteArray bytes;
        {
            CpuProject source;
            _clmodulbase *cpu = source.add(QStringLiteral("RZV-396R"));
            QVERIFY(cpu);
            rowNamed(cpu, QStringLiteral("Server host"))->cl_vDeger = stored;
            QDataStream out(&bytes, QIODevice::WriteOnly);
            source.konfig.cl_fKonfigYaz(out);
        }
        QDataStream in(bytes);
        QVERIFY(w.konfig.cl_fKonfigOku(in));
        w.konfig.cl_fPencereUpdate();
    } else {
        w.add(QStringLiteral("RZV-396R"));
    }
    w.section(QStringLiteral("WQD Server"));
    QVERIFY(w.activeBoxes().value(0) && w.activeBoxes().value(0)->isChecked());
    QTableView *view = w.at<QTableView>(5, 0);
    QVERIFY(view);
    QAbstractItemModel *model = view->model();
    QCOMPARE(column(model, 1).mid(0, 2), (QStringList{shown, QStringLiteral("1883")}));
    QCOMPARE(w.konfig.cl_fCPUSeciliAd(), shown);

    typeValue(view, 0, QStringLiteral("127.0.5.9"));
    QCOMPARE(model->index(0, 1).data().toString(), QStringLiteral("127.0.5.9"));
    QCOMPARE(w.konfig.cl_fCPUSeciliAd(), QStringLiteral("127.0.5.9"));
    QCOMPARE(w.konfig.cl_fCPUSeciliAd2(), QStringLiteral("1883"));
}

// The remote-access section's host and port go into a console line of the
// controller at the download: their cells take a host name, an address (or no
// host) and a port of 1 to 65535, zero-padded numbers as the decimal numbers
// they read as, and refuse anything else under the cell and
// in the window's message, the cell opening again with what was typed and
// the row keeping its value, as the section's other cells refuse.
void TestPortCpuPages::remoteAccessCellsTakeWhatAConsoleLineCarries_data()
{
    QTest::addColumn<int>("row"); // 0 the host, 1 the port
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("refusal"); // "" taken
    QTest::addColumn<QString>("kept");    // the row's value afterwards
    const QString name =
        QStringLiteral("Sunucu adresi yalnız harf, rakam, tire ve noktadan oluşan bir ad ya da "
                       "bir IP adresi olabilir.");
    const QString port = QStringLiteral("Port numarası 1 ... 65535 arasında bir tam sayı olmalıdır.");
    QTest::newRow("a host name") << 0 << "uzak-1.ornek.local"
                                 << ""
                                 << "uzak-1.ornek.local";
    QTest::newRow("a host name among blanks") << 0 << "  uzak.ornek "
                                              << ""
                                              << "uzak.ornek";
    QTest::newRow("an IPv4 address") << 0 << "127.0.5.9"
                                     << ""
                                     << "127.0.5.9";
    // Zero-padded, as the address cells write addresses: the decimal
    // numbers it reads as (the download sends them without the zeros).
    QTest::newRow("a zero-padded IPv4 address") << 0 << "192.168.001.010"
                                                << ""
                                                << "192.168.001.010";
    QTest::newRow("an IPv6 address") << 0 << "2001:db8::17"
                                     << ""
                                     << "2001:db8::17";
    QTest::newRow("no host") << 0 << ""
                             << ""
                             << "";
    QTest::newRow("a blank inside") << 0 << "a b" << name << "";
    QTest::newRow("a semicolon") << 0 << "x;y" << name << "";
    QTest::newRow("a pipe") << 0 << "a|b" << name << "";
    QTest::newRow("a command substitution") << 0 << "$(id)" << name << "";
    QTest::newRow("a backquote") << 0 << "`id`" << name << "";
    QTest::newRow("a quote") << 0 << "h\"x" << name << "";
    QTest::newRow("an option") << 0 << "h -e 0" << name << "";
    QTest::newRow("a letter no console takes") << 0 << "şehir.ornek" << name << "";
    QTest::newRow("two dots")
        << 0 << "a..b"
        << "Sunucu adresinde boş bir bölüm var: iki nokta yan yana, ya da başta veya sonda "
           "nokta."
        << "";
    QTest::newRow("a hyphen first") << 0 << "-a.b"
                                    << "Sunucu adının bir bölümü tire ile başlayamaz ya da bitemez."
                                    << "";
    QTest::newRow("an address beyond 255") << 0 << "300.1.1.1"
                                           << "Geçersiz IPv4 adresi: dört bölüm, her biri 0...255 arasında."
                                           << "";
    QTest::newRow("an address byte of four digits")
        << 0 << "192.168.0010.1"
        << "Geçersiz IPv4 adresi: dört bölüm, her biri 0...255 arasında."
        << "";
    QTest::newRow("not an IPv6 address") << 0 << "1::2::3"
                                         << "Geçersiz IPv6 adresi."
                                         << "";
    QTest::newRow("a port") << 1 << "8883"
                            << ""
                            << "8883";
    QTest::newRow("the highest port") << 1 << "65535"
                                      << ""
                                      << "65535";
    QTest::newRow("a port beyond 65535") << 1 << "70000" << port << "1883";
    QTest::newRow("port 0") << 1 << "0" << port << "1883";
    QTest::newRow("a port in letters") << 1 << "abc" << port << "1883";
    QTest::newRow("a port with a leading zero") << 1 << "01883"
                                                << ""
                                                << "01883";
    QTest::newRow("a port of zeros") << 1 << "00000" << port << "1883";
    QTest::newRow("a port and a command") << 1 << "1883;reboot" << port << "1883";
    QTest::newRow("no port") << 1 << ""
                             << "Port numarası boş."
                             << "1883";
}

void TestPortCpuPages::remoteAccessCellsTakeWhatAConsoleLineCarries()
{
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(QString, refusal);
    QFETCH(QString, kept);
    Window w;
    w.add(QStringLiteral("RZV-396R"));
    w.section(QStringLiteral("WQD Server"));
    QTableView *view = w.at<QTableView>(5, 0);
    QVERIFY(view);
    const QString baseName = row == 0 ? QStringLiteral("Server host") : QStringLiteral("Server post");
    w.messages.clear();
    typeValue(view, row, typed);
    QCOMPARE(rowNamed(w.cpu(), baseName)->cl_vDeger, kept);
    QCOMPARE(view->model()->index(row, 1).data().toString(), kept);
    if (refusal.isEmpty()) {
        QVERIFY(w.messages.isEmpty());
        QCOMPARE(row == 0 ? w.konfig.cl_fCPUSeciliAd() : w.konfig.cl_fCPUSeciliAd2(), kept);
        return;
    }
    QTRY_COMPARE(_cl_refusalNote::cl_fShown(view), refusal);
    QCOMPARE(w.messages.size(), 1);
    QCOMPARE(w.messages.last().at(0).toString(), refusal);
    // The cell opens again with the text refused, for the user to mend.
    const QModelIndex index = view->model()->index(row, 1);
    QTRY_VERIFY(qobject_cast<QLineEdit *>(view->indexWidget(index)));
    auto *reopened = qobject_cast<QLineEdit *>(view->indexWidget(index));
    QCOMPARE(reopened->text(), typed);
    // Mended there and taken: the reason said of the text before goes with
    // it at once, not a while later under the value taken.
    const QString mended = row == 0 ? QStringLiteral("abc") : QStringLiteral("8883");
    reopened->selectAll();
    QTest::keyClicks(reopened, mended);
    QTest::keyClick(reopened, Qt::Key_Return);
    Window::settle();
    QCOMPARE(view->model()->index(row, 1).data().toString(), mended);
    QCOMPARE(_cl_refusalNote::cl_fShown(view), QString());
}

void TestPortCpuPages::sectionPages_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("section");
    QTest::addColumn<int>("gridRow");
    QTest::addColumn<QString>("firstRow"); // the name of the page's first row
    QTest::newRow("RZV first page") << "RZV-196R" << QString() << 4 << "CPU_IP0";
    QTest::newRow("RZV outputs") << "RZV-196R"
                                 << "Dijital Çıkışlar" << 4 << "CPU_QP0";
    QTest::newRow("RZV analog input") << "RZV-296R"
                                      << "Analog giriş" << 4 << "CPU_AI_Type";
    QTest::newRow("RZV analog output") << "RZV-296R"
                                       << "Analog çıkış" << 4 << "CPU_AO_Type";
    QTest::newRow("RZV clock") << "RZV-396R"
                               << "RTC" << 4 << "CPU_RTC_Saat";
    QTest::newRow("RZV special addresses") << "RZV-196R"
                                           << "Özel adresler" << 5 << "CPU_Osc_1ms";
    QTest::newRow("RLQ-244L load cell") << "RLQ-244L"
                                        << "Loadcell parametreleri" << 4 << "CPU_LC_Kanal";
    QTest::newRow("RLQ-244L gravity") << "RLQ-244L"
                                      << "Gravity Correction" << 4 << "CPU_LC_YercekimiDuzTetik";
    QTest::newRow("RLQ-244L analog output") << "RLQ-244L"
                                            << "Analog çıkış" << 4 << "CPU_AO_val";
    QTest::newRow("RLQ-244L screen keys") << "RLQ-244L"
                                          << "Ekran" << 13 << "CPU_page_no";
    QTest::newRow("RLQ-244L special addresses") << "RLQ-244L"
                                                << "Özel adresler" << 5 << "CPU_Osc_1ms";
}

void TestPortCpuPages::sectionPages()
{
    QFETCH(QString, model);
    QFETCH(QString, section);
    QFETCH(int, gridRow);
    QFETCH(QString, firstRow);
    Window w;
    w.add(model);
    if (!section.isEmpty())
        w.section(section);
    QCOMPARE(w.pageRows(), QList<int>{gridRow});
    auto *view = w.at<QTableView>(gridRow, 0);
    QVERIFY(view);
    QCOMPARE(view->model()->index(0, 0).data().toString(), firstRow);
    QVERIFY(w.activeBoxes().isEmpty());
}

void TestPortCpuPages::loadCellValues_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("baseName");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    const QString cell = QStringLiteral("Loadcell parametreleri");
    QTest::newRow("full load 499") << cell << "LC_TamYuk"
                                   << "499" << false;
    QTest::newRow("full load 500") << cell << "LC_TamYuk"
                                   << "500" << true;
    QTest::newRow("full load 1000000") << cell << "LC_TamYuk"
                                       << "1000000" << true;
    QTest::newRow("full load 1000001") << cell << "LC_TamYuk"
                                       << "1000001" << false;
    QTest::newRow("full load abc") << cell << "LC_TamYuk"
                                   << "abc" << false;
    QTest::newRow("stability 0.05") << cell << "LC_StabilitePeriyodu"
                                    << "0.05" << false;
    QTest::newRow("stability 9.9") << cell << "LC_StabilitePeriyodu"
                                   << "9.9" << true;
    QTest::newRow("stability 10") << cell << "LC_StabilitePeriyodu"
                                  << "10" << false;
    QTest::newRow("lower overload -20") << cell << "LC_AltAsim"
                                        << "-20" << true;
    QTest::newRow("lower overload -21") << cell << "LC_AltAsim"
                                        << "-21" << false;
    QTest::newRow("analog minimum 5000") << "Analog çıkış"
                                         << "AO_Min"
                                         << "5000" << true;
    QTest::newRow("analog maximum 65501") << "Analog çıkış"
                                          << "AO_Max"
                                          << "65501" << false;
    QTest::newRow("load value, any number") << "Yük Kalibrasyonu"
                                            << "LC_Yuk0Deger"
                                            << "123456789" << true;
}

void TestPortCpuPages::loadCellValues()
{
    QFETCH(QString, section);
    QFETCH(QString, baseName);
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    Window w;
    w.add(QStringLiteral("RLQ-244L"));
    w.section(section);
    auto *view = w.at<QTableView>(4, 0);
    QVERIFY(view);
    int position = -1;
    _cl_tagitem *row = rowNamed(w.cpu(), baseName, nullptr, &position);
    const QString before = row->cl_vDeger;
    w.messages.clear();
    typeValue(view, position, typed);
    QCOMPARE(row->cl_vDeger, accepted ? typed : before);
    QCOMPARE(w.messages.count(), accepted ? 0 : 1);
}

LUMERA_TEST_MAIN(TestPortCpuPages)
#include "tst_portcpupages.moc"
