// The device list: cards made, kept and removed by refresh under each filter,
// hand-entered cards, the manual add, the column order, and cards following
// the controllers the network discovery finds on loopback (the pass socket on
// 127.0.0.42, the simulated controller answering on 127.0.0.43).

#include "core/globalenv.h"
#include "link/deviceobject.h"
#include "link/linksettings.h"
#include "link/plc_upd_liste.h"
#include "link/views/devicelist.h"
#include "link/views/pager.h"
#include "link/views/plc_item.h"
#include "tests/link/linkpeers.h"
#include "tests/support/testenvironment.h"
#include "ui_plc_item.h"

#include <QHostAddress>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>

using namespace lumera;
using lumera::test::SimctlPeer;

Q_DECLARE_METATYPE(QStringList)

namespace {
// Device objects live for the whole program, and so do the test's: each case
// empties the device map, and this list keeps them where the leak check of
// the sanitizer pass still finds them.
QSet<_cl_DeviceObject *> &keptDevices()
{
    static auto *const kept = new QSet<_cl_DeviceObject *>;
    return *kept;
}

// One device of a refresh case: "mac/reachable/usb model/link type".
_cl_DeviceObject *deviceFromRow(const QString &row)
{
    const QStringList parts = row.split(QLatin1Char('/'));
    auto *device = new _cl_DeviceObject;
    keptDevices().insert(device);
    device->cl_vMac = parts.at(0);
    device->cl_vConnected = parts.at(1) == QLatin1String("1");
    device->cl_vUsbModel = parts.at(2).toInt();
    device->cl_vLinkType = parts.at(3).toInt();
    device->cl_vName = QStringLiteral("PLC_") + parts.at(0).right(2);
    return device;
}

QStringList macsOf(const QList<_plc_item *> &cards)
{
    QStringList macs;
    for (_plc_item *card : cards)
        macs << card->cl_fDevice()->cl_vMac + (card->cl_vSelected ? QStringLiteral("*") : QString());
    return macs;
}
} // namespace

class TestDeviceList : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void refresh_data();
    void refresh();
    void staleAndHandEnteredCards();
    void savedHandEnteredDevicesGetCards();
    void manualAdd_data();
    void manualAdd();
    void cardSignalsReachTheList();
    void cardsFollowTheDiscovery();
};

void TestDeviceList::init()
{
    LinkSettings::cl_fSetTimeScale(0.02);
    cl_oDeviceMap.clear();
}

void TestDeviceList::cleanup()
{
    for (_cl_DeviceObject *device : qAsConst(cl_oDeviceMap))
        keptDevices().insert(device);
    cl_oDeviceMap.clear();
}

void TestDeviceList::refresh_data()
{
    QTest::addColumn<QStringList>("devices");
    QTest::addColumn<int>("filter");
    QTest::addColumn<QString>("linked");
    QTest::addColumn<QStringList>("cards");

    const QStringList mix = {"0a:00:00:00:00:01/1/0/0", "0a:00:00:00:00:02/1/3/3", "0a:00:00:00:00:03/0/0/0",
                             "0a:00:00:00:00:04/1/0/2", "0a:00:00:00:00:05/1/1/3"};
    // A "*" marks a highlighted card. Cards are listed in creation order.
    QTest::newRow("-1 shows nothing") << mix << -1 << "0a:00:00:00:00:01" << QStringList();
    QTest::newRow("9999 every reachable device")
        << mix << 9999 << "0a:00:00:00:00:01"
        << QStringList{"0a:00:00:00:00:01*", "0a:00:00:00:00:02", "0a:00:00:00:00:04", "0a:00:00:00:00:05"};
    QTest::newRow("0 devices without a usb model")
        << mix << 0 << "0a:00:00:00:00:01" << QStringList{"0a:00:00:00:00:01*", "0a:00:00:00:00:04"};
    // Any non-zero USB model code fits, never highlighted.
    QTest::newRow("3 usb devices of any model")
        << mix << 3 << "0a:00:00:00:00:02" << QStringList{"0a:00:00:00:00:02", "0a:00:00:00:00:05"};
    QTest::newRow("1 usb devices") << mix << 1 << "" << QStringList{"0a:00:00:00:00:02", "0a:00:00:00:00:05"};
    QTest::newRow("6 usb devices") << mix << 6 << "" << QStringList{"0a:00:00:00:00:02", "0a:00:00:00:00:05"};
    // A remote device is never highlighted.
    QTest::newRow("remote never highlighted")
        << mix << 9999 << "0a:00:00:00:00:04"
        << QStringList{"0a:00:00:00:00:01", "0a:00:00:00:00:02", "0a:00:00:00:00:04", "0a:00:00:00:00:05"};
    QTest::newRow("7 is no filter") << mix << 7 << "" << QStringList();
    QTest::newRow("empty map") << QStringList() << 9999 << "" << QStringList();
}

void TestDeviceList::refresh()
{
    QFETCH(QStringList, devices);
    QFETCH(int, filter);
    QFETCH(QString, linked);
    QFETCH(QStringList, cards);

    for (const QString &row : devices) {
        _cl_DeviceObject *device = deviceFromRow(row);
        // The list makes its saved cards for link types 1 and 2 only at construction.
        cl_oDeviceMap.insert(device->cl_vMac, device);
    }
    _cl_devicelist list(filter >= 1 && filter <= 6);
    // The remote device got a hand-entered card at construction.
    const int saved = list.cl_fCards().size();
    list.cl_vFilterCode = filter;
    list.cl_fRefreshList(linked);
    QStringList shown = macsOf(list.cl_fCards());
    for (int i = 0; i < saved; ++i)
        shown.removeFirst();
    QStringList expected = cards;
    // The hand-entered card keeps its place ahead of the others.
    expected.removeAll(QStringLiteral("0a:00:00:00:00:04"));
    QCOMPARE(shown, expected);
    QCOMPARE(saved, devices.isEmpty() ? 0 : 1);

    // A second refresh makes no new cards.
    list.cl_fRefreshList(linked);
    QCOMPARE(list.cl_fCards().size(), saved + expected.size());
}

void TestDeviceList::staleAndHandEnteredCards()
{
    _cl_DeviceObject *near = deviceFromRow(QStringLiteral("0a:00:00:00:00:01/1/0/0"));
    _cl_DeviceObject *far = deviceFromRow(QStringLiteral("0a:00:00:00:00:02/1/0/0"));
    cl_oDeviceMap.insert(near->cl_vMac, near);
    cl_oDeviceMap.insert(far->cl_vMac, far);
    _cl_devicelist list(true);
    list.show();
    list.cl_vFilterCode = 0;
    list.cl_fRefreshList(QString());
    QCOMPARE(macsOf(list.cl_fCards()), QStringList({near->cl_vMac, far->cl_vMac}));
    // Every later card lands just above the first one.
    QTest::mouseClick(list.cl_fAddButton(), Qt::LeftButton);
    QList<_plc_item *> column = list.cl_fCardsInColumn();
    QCOMPARE(column.size(), 3);
    QCOMPARE(column.at(0), list.cl_fCards().at(1));
    QCOMPARE(column.at(1), list.cl_fCards().at(2));
    QCOMPARE(column.at(2), list.cl_fCards().at(0));
    _plc_item *manual = list.cl_fCards().at(2);
    QCOMPARE(manual->cl_vManual, quint8(1));

    // An unreachable device loses its card; the hand-entered card stays.
    far->cl_vConnected = false;
    QPointer<_plc_item> farCard = list.cl_fCards().at(1);
    list.cl_fRefreshList(QString());
    QCOMPARE(macsOf(list.cl_fCards()), QStringList({near->cl_vMac, manual->cl_fDevice()->cl_vMac}));
    QTRY_VERIFY(farCard.isNull());
    QVERIFY(cl_oDeviceMap.contains(far->cl_vMac));

    // A card linked in this editor stays while its device is reachable, even
    // when the filter no longer shows it.
    list.cl_fCards().at(0)->cl_vEditorLinked = 1;
    list.cl_vFilterCode = -1;
    list.cl_fRefreshList(QString());
    QCOMPARE(macsOf(list.cl_fCards()), QStringList({near->cl_vMac, manual->cl_fDevice()->cl_vMac}));
    near->cl_vConnected = false;
    list.cl_fRefreshList(QString());
    QCOMPARE(macsOf(list.cl_fCards()), QStringList{manual->cl_fDevice()->cl_vMac});

    // "Cihaz sil" removes card and device entry at the next refresh.
    const QString manualMac = manual->cl_fDevice()->cl_vMac;
    QVERIFY(manual->cl_fForm()->pushButton_11->isVisible());
    QTest::mouseClick(manual->cl_fForm()->pushButton_11, Qt::LeftButton);
    list.cl_fRefreshList(QString());
    QVERIFY(list.cl_fCards().isEmpty());
    QVERIFY(!cl_oDeviceMap.contains(manualMac));

    // A device taken out of the map loses its card even when hand-entered.
    QTest::mouseClick(list.cl_fAddButton(), Qt::LeftButton);
    cl_oDeviceMap.remove(list.cl_fCards().at(0)->cl_fDevice()->cl_vMac);
    list.cl_fRefreshList(QString());
    QVERIFY(list.cl_fCards().isEmpty());
}

void TestDeviceList::savedHandEnteredDevicesGetCards()
{
    for (const QString &row :
         {QStringLiteral("0a:00:00:00:00:01/0/0/1"), QStringLiteral("0a:00:00:00:00:02/0/0/2"),
          QStringLiteral("0a:00:00:00:00:03/1/0/0"), QStringLiteral("0a:00:00:00:00:04/0/2/3")}) {
        _cl_DeviceObject *device = deviceFromRow(row);
        cl_oDeviceMap.insert(device->cl_vMac, device);
    }
    _cl_devicelist list(false);
    QCOMPARE(macsOf(list.cl_fCards()), QStringList({"0a:00:00:00:00:01", "0a:00:00:00:00:02"}));
    for (_plc_item *card : list.cl_fCards()) {
        QCOMPARE(card->cl_vManual, quint8(1));
        QCOMPARE(card->cl_fForm()->lineEdit->text(), card->cl_fDevice()->cl_vName);
    }
    QCOMPARE(list.cl_fCards().at(0)->cl_fForm()->comboBox->currentText(), QStringLiteral("Statik IP"));
    QCOMPARE(list.cl_fCards().at(1)->cl_fForm()->comboBox->currentText(), QStringLiteral("WQD Bağlantı"));
    // Unreachable, they keep their cards.
    list.cl_vFilterCode = 9999;
    list.cl_fRefreshList(QString());
    QCOMPARE(macsOf(list.cl_fCards()),
             QStringList({"0a:00:00:00:00:01", "0a:00:00:00:00:02", "0a:00:00:00:00:03"}));
}

void TestDeviceList::manualAdd_data()
{
    QTest::addColumn<int>("counter");
    QTest::addColumn<QStringList>("taken");
    QTest::addColumn<QString>("mac");
    QTest::addColumn<QString>("name");

    QTest::newRow("id 10") << 9 << QStringList() << "02:00:00:0a:00:00"
                           << "PLC_10";
    QTest::newRow("low 8 bits of id 266") << 265 << QStringList() << "02:00:00:0a:00:00"
                                          << "PLC_10";
    QTest::newRow("id 255") << 254 << QStringList() << "02:00:00:ff:00:00"
                            << "PLC_255";
    // A hand-added controller never takes over another one's MAC address.
    QTest::newRow("taken moves on") << 9 << QStringList{"02:00:00:0a:00:00", "02:00:00:0b:00:00"}
                                    << "02:00:00:0c:00:00"
                                    << "PLC_12";
}

void TestDeviceList::manualAdd()
{
    QFETCH(int, counter);
    QFETCH(QStringList, taken);
    QFETCH(QString, mac);
    QFETCH(QString, name);

    for (const QString &key : taken) {
        auto *device = new _cl_DeviceObject;
        device->cl_vMac = key;
        device->cl_vName = QStringLiteral("Other");
        device->cl_vIp = QStringLiteral("10.0.0.9");
        device->cl_vLinkType = 0;
        cl_oDeviceMap.insert(key, device);
    }
    _cl_devicelist list(false);
    list.show();
    cl_oGlobalEnv->cl_vIdCounter = counter;
    QTest::mouseClick(list.cl_fAddButton(), Qt::LeftButton);
    QCOMPARE(list.cl_fCards().size(), 1);
    _plc_item *card = list.cl_fCards().first();
    _cl_DeviceObject *device = cl_oDeviceMap.value(mac);
    QVERIFY(device);
    QCOMPARE(card->cl_fDevice(), device);
    QCOMPARE(device->cl_vMac, mac);
    QCOMPARE(device->cl_vName, name);
    QVERIFY(device->cl_vIp.isEmpty());
    QVERIFY(device->cl_vKeepInList);
    QCOMPARE(device->cl_vLinkType, 1);
    QCOMPARE(device->cl_vInterface, QStringLiteral("Ethernet"));
    QCOMPARE(card->cl_fForm()->lineEdit->text(), name);
    QCOMPARE(card->cl_fForm()->comboBox->currentText(), QStringLiteral("Statik IP"));
    for (const QString &key : taken)
        QCOMPARE(cl_oDeviceMap.value(key)->cl_vName, QStringLiteral("Other"));
}

void TestDeviceList::cardSignalsReachTheList()
{
    _cl_DeviceObject *device = deviceFromRow(QStringLiteral("0a:00:00:00:00:01/1/0/0"));
    device->cl_vPassword = QStringLiteral("1234");
    cl_oDeviceMap.insert(device->cl_vMac, device);
    _cl_devicelist list(true);
    list.show();
    list.cl_vFilterCode = 0;
    list.cl_fRefreshList(QString());
    _plc_item *card = list.cl_fCards().first();
    QSignalSpy connectAsked(&list, &_cl_devicelist::cl_clsignalPLCBaglan);
    QSignalSpy uploaded(&list, &_cl_devicelist::cl_fUploadProsesOK);
    QSignalSpy macSent(&list, &_cl_devicelist::cl_fSendMacAdres);
    QTRY_VERIFY(!card->cl_fPager()->cl_fBusy());

    QTest::mouseClick(card->cl_fForm()->pushButton_12, Qt::LeftButton);
    QCOMPARE(macSent.count(), 1);
    QCOMPARE(macSent.at(0).at(0).toString(), device->cl_vMac);
    QCOMPARE(macSent.at(0).at(1).toString(), device->cl_vName);
    // The password goes with the MAC address and the name.
    QCOMPARE(macSent.at(0).at(2).toString(), QStringLiteral("1234"));

    emit card->cl_fUploadOK(card);
    QCOMPARE(uploaded.count(), 1);
    QCOMPARE(uploaded.at(0).at(0).value<_plc_item *>(), card);
    // The connect button asks the editor to link, with this card.
    device->cl_vConnected = false;
    QTest::mouseClick(card->cl_fForm()->push_baglan, Qt::LeftButton);
    QCOMPARE(connectAsked.count(), 1);
    QCOMPARE(connectAsked.at(0).at(0).value<_plc_item *>(), card);
}

void TestDeviceList::cardsFollowTheDiscovery()
{
    const QString own = QStringLiteral("127.0.0.42");
    const QString controller = QStringLiteral("127.0.0.43");
    const QString mac = QStringLiteral("0a:1b:2c:3d:4e:5f");
    SimctlPeer peer({QStringLiteral("--address"), controller, QStringLiteral("--no-tcp"),
                     QStringLiteral("--discovery"), QStringLiteral("--name"), QStringLiteral("Mixer")});
    QVERIFY(peer.cl_fStart());
    // Answers must come within the pass's window.
    LinkSettings::cl_fSetTimeScale(0.1);

    _plc_upd_liste discovery;
    discovery.cl_fSetAddressLister([own] { return QList<QList<QHostAddress>>{{QHostAddress(own)}}; });
    discovery.cl_fSetTarget(QHostAddress(controller));
    _cl_devicelist list(false);
    list.show();
    // As the main window does: refresh after every pass.
    int passes = 0;
    connect(&discovery, &_plc_upd_liste::cl_fsScanOK, &list, [&] {
        ++passes;
        list.cl_vFilterCode = 9999;
        list.cl_fRefreshList(QString());
    });

    discovery.cl_fScan();
    QTRY_COMPARE_WITH_TIMEOUT(passes, 1, 10000);
    QCOMPARE(macsOf(list.cl_fCards()), QStringList{mac});
    _plc_item *card = list.cl_fCards().first();
    QCOMPARE(card->cl_fForm()->lineEdit->text(), QStringLiteral("Mixer"));
    QCOMPARE(card->cl_fForm()->label_8->text(), controller);
    QCOMPARE(card->cl_fForm()->label_7->text(), mac);
    QCOMPARE(card->cl_fForm()->comboBox->currentText(), QStringLiteral("Dinamik IP"));

    // The controller goes silent: after three missed passes its card goes.
    peer.cl_fControl(QStringLiteral("discovery 0"));
    QVERIFY(!peer.cl_fWaitFor(QStringLiteral("ok discovery")).isEmpty());
    QPointer<_plc_item> gone = card;
    for (int missed = 1; missed <= 3; ++missed) {
        discovery.cl_fScan();
        QTRY_COMPARE_WITH_TIMEOUT(passes, 1 + missed, 10000);
        QCOMPARE(list.cl_fCards().size(), missed < 3 ? 1 : 0);
    }
    QTRY_VERIFY(gone.isNull());

    // It answers again: once it counts as present again, a new card.
    peer.cl_fControl(QStringLiteral("discovery 1"));
    QVERIFY(!peer.cl_fWaitFor(QStringLiteral("ok discovery")).isEmpty());
    for (int seen = 1; seen <= 3; ++seen) {
        discovery.cl_fScan();
        QTRY_COMPARE_WITH_TIMEOUT(passes, 4 + seen, 10000);
        QCOMPARE(list.cl_fCards().size(), seen < 3 ? 0 : 1);
    }
    QCOMPARE(macsOf(list.cl_fCards()), QStringList{mac});
}

LUMERA_TEST_MAIN(TestDeviceList)
#include "tst_devicelist.moc"
