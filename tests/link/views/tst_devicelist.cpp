// The device list: cards made, kept and removed by refresh under each filter,
// hand-entered cards, the manual add, the column order, and cards following
// the controllers the network discovery finds on loopback (the pass socket on
// 127.0.0.42, the simulated controller answering on 127.0.0.43; for a flood,
// the pass on 127.0.0.48, the controller on 127.0.0.49, the forger 127.0.0.50).

#include "core/globalenv.h"
#include "link/deviceholds.h"
#include "link/deviceobject.h"
#include "link/linksettings.h"
#include "link/plc_upd_liste.h"
#include "link/udp_objects.h"
#include "link/views/devicelist.h"
#include "link/views/pager.h"
#include "link/views/plc_item.h"
#include "tests/link/linkpeers.h"
#include "tests/support/testenvironment.h"
#include "ui_plc_item.h"

#include <QHostAddress>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <QTextDocument>

#include <memory>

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

// Reachable controllers found on the network, in the map: "0a:00:00:00:00:01"
// named PLC_1, and so on.
QList<_cl_DeviceObject *> foundDevices(int count)
{
    QList<_cl_DeviceObject *> devices;
    for (int n = 1; n <= count; ++n) {
        auto *device = new _cl_DeviceObject;
        keptDevices().insert(device);
        device->cl_vMac = QStringLiteral("0a:00:00:00:%1:%2")
                              .arg(n >> 8, 2, 16, QLatin1Char('0'))
                              .arg(n & 0xff, 2, 16, QLatin1Char('0'));
        device->cl_vName = QStringLiteral("PLC_%1").arg(n);
        device->cl_vConnected = true;
        device->cl_vInterface = QStringLiteral("Ethernet");
        cl_oDeviceMap.insert(device->cl_vMac, device);
        devices << device;
    }
    return devices;
}

// The names a list of devices in map order shows top first: every card after
// the first lands just above the first one.
QStringList columnOf(const QList<_cl_DeviceObject *> &devices)
{
    QStringList names;
    for (int i = 1; i < devices.size(); ++i)
        names << devices.at(i)->cl_vName;
    if (!devices.isEmpty())
        names << devices.first()->cl_vName;
    return names;
}

// Lets the list's window do what it does before the user looks again: cards
// shown, cards given up deleted.
void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

QList<_plc_item *> cardsAlive(const QWidget &list)
{
    return list.findChildren<_plc_item *>();
}

QWidget *viewOf(const _cl_devicelist &list)
{
    return list.findChild<QScrollArea *>(QStringLiteral("scrollArea"))->viewport();
}

// What the user sees: the cards inside the list's view, by their tops.
QMap<int, _plc_item *> cardsInView(const _cl_devicelist &list)
{
    QWidget *view = viewOf(list);
    QMap<int, _plc_item *> shown;
    for (_plc_item *card : cardsAlive(list)) {
        if (!card->isVisible())
            continue;
        const QRect place(card->mapTo(view, QPoint(0, 0)), card->size());
        if (place.intersects(view->rect()))
            shown.insert(place.top(), card);
    }
    return shown;
}

QStringList namesInView(const _cl_devicelist &list)
{
    QStringList names;
    for (_plc_item *card : cardsInView(list))
        names << card->cl_fForm()->lineEdit->text();
    return names;
}

// The most rows of cards that can meet the list's view at once.
int rowsInView(const _cl_devicelist &list)
{
    const int pitch = int(cl_oGlobalEnv->cl_fScaleX(90)) + int(list.cl_fScaled(10));
    return viewOf(list)->height() / pitch + 2;
}

// The view shows a run of the column without a gap: its first card where the
// view begins (below it when the view is at the top), the next ones one below
// the other, down to the view's end or the end of the column.
void checkViewCovered(const _cl_devicelist &list, const QStringList &column)
{
    const QStringList names = namesInView(list);
    QVERIFY2(!names.isEmpty(), "no card in view");
    const int first = column.indexOf(names.first());
    QVERIFY2(first >= 0 && column.mid(first, names.size()) == names,
             qPrintable(names.join(QLatin1Char(' '))));
    QWidget *view = viewOf(list);
    const QMap<int, _plc_item *> shown = cardsInView(list);
    const int pitch = int(cl_oGlobalEnv->cl_fScaleX(90)) + int(list.cl_fScaled(10));
    QVERIFY(shown.firstKey() < pitch);
    _plc_item *last = shown.last();
    if (first + names.size() < column.size())
        QVERIFY(last->mapTo(view, QPoint(0, last->height())).y() + pitch >= view->height());
}

// The list's rows in the order they were made, a "*" on a highlighted one.
QStringList rowsOf(const _cl_devicelist &list)
{
    QStringList macs;
    for (_cl_DeviceObject *device : list.cl_fDevices())
        macs << device->cl_vMac + (list.cl_fHighlighted(device) ? QStringLiteral("*") : QString());
    return macs;
}

QStringList macsOf(const QList<_plc_item *> &cards)
{
    QStringList macs;
    for (_plc_item *card : cards)
        macs << card->cl_fDevice()->cl_vMac + (card->cl_vSelected ? QStringLiteral("*") : QString());
    return macs;
}
// A simulated controller named "Mixer" that answers discovery only, a
// discovery that asks it from one address of this computer, and the list of
// cards that discovery fills: shown as on the start page, with every
// controller in it, and refreshed after every pass, as the main window does.
// One discovery pass that the controller at `controller` answers: the
// pass's window is held open until its answer is in and then closed, so that
// a busy machine that gets the controller to answer late never turns the pass
// into one it missed. False when the controller did not answer or no pass
// ended (`passes` counts the ends).
bool passAnswered(_plc_upd_liste &discovery, const QString &controller, const int &passes)
{
    const int before = passes;
    discovery.cl_fScan();
    // The scan sent its pings and started the window without the event loop
    // running in between, so no answer and no end was handled yet.
    discovery.cl_oWindowTimer->stop();
    bool answered = false;
    QList<QMetaObject::Connection> heard;
    for (_udp_objects *socket : qAsConst(discovery.cl_oSockets))
        heard << QObject::connect(socket, &_udp_objects::cevapgeldi, socket,
                                  [&](const QString &sender) { answered = answered || sender == controller; });
    const bool inTime = QTest::qWaitFor([&] { return answered; }, 30000);
    for (const QMetaObject::Connection &connection : qAsConst(heard))
        QObject::disconnect(connection);
    discovery.cl_oWindowTimer->start(0);
    return QTest::qWaitFor([&] { return passes > before; }, 10000) && inTime;
}

struct DiscoveredList
{
    DiscoveredList(const QString &own, const QString &controller, const QString &name = QStringLiteral("Mixer"))
        : own(own), controller(controller),
          peer({QStringLiteral("--address"), controller, QStringLiteral("--no-tcp"),
                QStringLiteral("--discovery"), QStringLiteral("--name"), name})
    {}
    // Starts the controller, then sets up the discovery and the list; false
    // when the controller does not start.
    bool start()
    {
        if (!peer.cl_fStart())
            return false;
        // Answers must come within the pass's window.
        LinkSettings::cl_fSetTimeScale(0.1);
        discovery.cl_fSetAddressLister(
            [address = own] { return QList<QList<QHostAddress>>{{QHostAddress(address)}}; });
        discovery.cl_fSetTarget(QHostAddress(controller));
        list.resize(420, 760);
        list.show();
        list.cl_vFilterCode = 9999;
        QObject::connect(&discovery, &_plc_upd_liste::cl_fsScanOK, &list, [this] {
            ++passes;
            list.cl_fRefreshList(QString());
        });
        return true;
    }
    bool answeredPass() { return passAnswered(discovery, controller, passes); }
    const QString own;
    const QString controller;
    SimctlPeer peer;
    _plc_upd_liste discovery;
    _cl_devicelist list{false};
    int passes = 0; // passes ended so far
};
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
    void aControllerNamedBeyondAsciiComesIntoTheList();
    void linkedControllerComesBackAfterARestart();
    void cardsOnlyForTheRowsInView_data();
    void cardsOnlyForTheRowsInView();
    void theUserScrollsThroughManyControllers();
    void eachCardOfAControllerShowsWhatItStarted();
    void aFloodLeavesRoomForARealController();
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
    // The remote device got a hand-entered row at construction.
    const int saved = list.cl_fDevices().size();
    list.cl_vFilterCode = filter;
    list.cl_fRefreshList(linked);
    QStringList shown = rowsOf(list);
    for (int i = 0; i < saved; ++i)
        shown.removeFirst();
    QStringList expected = cards;
    // The hand-entered card keeps its place ahead of the others.
    expected.removeAll(QStringLiteral("0a:00:00:00:00:04"));
    QCOMPARE(shown, expected);
    QCOMPARE(saved, devices.isEmpty() ? 0 : 1);

    // A second refresh makes no new rows; a list nobody sees makes no cards.
    list.cl_fRefreshList(linked);
    QCOMPARE(list.cl_fDevices().size(), saved + expected.size());
    QCOMPARE(list.cl_fCardsMade(), 0);
}

void TestDeviceList::staleAndHandEnteredCards()
{
    _cl_DeviceObject *near = deviceFromRow(QStringLiteral("0a:00:00:00:00:01/1/0/0"));
    _cl_DeviceObject *far = deviceFromRow(QStringLiteral("0a:00:00:00:00:02/1/0/0"));
    cl_oDeviceMap.insert(near->cl_vMac, near);
    cl_oDeviceMap.insert(far->cl_vMac, far);
    _cl_devicelist list(true);
    // High enough for three cards.
    list.resize(420, 1300);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    list.cl_vFilterCode = 0;
    list.cl_fRefreshList(QString());
    QCOMPARE(rowsOf(list), QStringList({near->cl_vMac, far->cl_vMac}));
    // Every later row lands just above the first one, and so does its card.
    QTest::mouseClick(list.cl_fAddButton(), Qt::LeftButton);
    const QList<_cl_DeviceObject *> made = list.cl_fDevices();
    QCOMPARE(made.size(), 3);
    QCOMPARE(list.cl_fDevicesInColumn(), QList<_cl_DeviceObject *>({made.at(1), made.at(2), made.at(0)}));
    settle();
    QCOMPARE(namesInView(list),
             QStringList({made.at(1)->cl_vName, made.at(2)->cl_vName, made.at(0)->cl_vName}));
    _cl_DeviceObject *manualDevice = made.at(2);
    _plc_item *manual = list.cl_fCardOf(manualDevice);
    QVERIFY(manual);
    QCOMPARE(manual->cl_vManual, quint8(1));
    QVERIFY(list.cl_fEnteredByHand(manualDevice));

    // An unreachable device loses its row and card; the hand-entered one stays.
    far->cl_vConnected = false;
    QPointer<_plc_item> farCard = list.cl_fCardOf(far);
    QVERIFY(farCard);
    list.cl_fRefreshList(QString());
    QCOMPARE(rowsOf(list), QStringList({near->cl_vMac, manualDevice->cl_vMac}));
    QTRY_VERIFY(farCard.isNull());
    QVERIFY(cl_oDeviceMap.contains(far->cl_vMac));

    // A card linked in this editor stays while its device is reachable, even
    // when the filter no longer shows it.
    QVERIFY(list.cl_fCardOf(near));
    list.cl_fCardOf(near)->cl_vEditorLinked = 1;
    list.cl_vFilterCode = -1;
    list.cl_fRefreshList(QString());
    QCOMPARE(rowsOf(list), QStringList({near->cl_vMac, manualDevice->cl_vMac}));
    near->cl_vConnected = false;
    list.cl_fRefreshList(QString());
    QCOMPARE(rowsOf(list), QStringList{manualDevice->cl_vMac});

    // "Cihaz sil" removes card and device entry at the next refresh.
    const QString manualMac = manualDevice->cl_vMac;
    QVERIFY(manual->cl_fForm()->pushButton_11->isVisible());
    QTest::mouseClick(manual->cl_fForm()->pushButton_11, Qt::LeftButton);
    list.cl_fRefreshList(QString());
    QVERIFY(list.cl_fDevices().isEmpty());
    QVERIFY(!cl_oDeviceMap.contains(manualMac));
    settle();
    QCOMPARE(cardsAlive(list).size(), 0);

    // A device taken out of the map loses its row even when hand-entered.
    QTest::mouseClick(list.cl_fAddButton(), Qt::LeftButton);
    QCOMPARE(list.cl_fDevices().size(), 1);
    cl_oDeviceMap.remove(list.cl_fDevices().at(0)->cl_vMac);
    list.cl_fRefreshList(QString());
    QVERIFY(list.cl_fDevices().isEmpty());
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
    QCOMPARE(rowsOf(list), QStringList({"0a:00:00:00:00:01", "0a:00:00:00:00:02"}));
    // Their cards once the list is on screen.
    list.resize(420, 1300);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    settle();
    const QList<_plc_item *> cards = list.cl_fCards();
    QCOMPARE(macsOf(cards), rowsOf(list));
    for (_plc_item *card : cards) {
        QCOMPARE(card->cl_vManual, quint8(1));
        QCOMPARE(card->cl_fForm()->lineEdit->text(), card->cl_fDevice()->cl_vName);
    }
    QCOMPARE(cards.at(0)->cl_fForm()->comboBox->currentText(), QStringLiteral("Statik IP"));
    QCOMPARE(cards.at(1)->cl_fForm()->comboBox->currentText(), QStringLiteral("WQD Bağlantı"));
    // Unreachable, they keep their rows.
    list.cl_vFilterCode = 9999;
    list.cl_fRefreshList(QString());
    QCOMPARE(rowsOf(list), QStringList({"0a:00:00:00:00:01", "0a:00:00:00:00:02", "0a:00:00:00:00:03"}));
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
    list.resize(420, 760);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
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
    list.resize(420, 760);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    list.cl_vFilterCode = 0;
    list.cl_fRefreshList(QString());
    QCOMPARE(list.cl_fCards().size(), 1);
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

// A controller named in UTF-8 beyond ASCII (78 letters and an emoji, the
// longest a value is shown) answers discovery: its card comes into the list
// and shows the name as text.
void TestDeviceList::aControllerNamedBeyondAsciiComesIntoTheList()
{
    const QString name = QString(78, QLatin1Char('A')) + QString::fromUtf8("\xf0\x9f\x98\x80");
    DiscoveredList shown(QStringLiteral("127.0.0.44"), QStringLiteral("127.0.0.45"), name);
    QVERIFY(shown.start());
    QVERIFY(shown.answeredPass());
    QCOMPARE(shown.list.cl_fCards().size(), 1);
    _plc_item *card = shown.list.cl_fCards().first();
    QCOMPARE(card->cl_fForm()->lineEdit->text(), name);
    QCOMPARE(card->cl_fDevice()->cl_vName, name);
}

void TestDeviceList::cardsFollowTheDiscovery()
{
    const QString own = QStringLiteral("127.0.0.42");
    const QString controller = QStringLiteral("127.0.0.43");
    const QString mac = QStringLiteral("0a:1b:2c:3d:4e:5f");
    DiscoveredList shown(own, controller);
    QVERIFY(shown.start());
    SimctlPeer &peer = shown.peer;
    _plc_upd_liste &discovery = shown.discovery;
    _cl_devicelist &list = shown.list;
    const int &passes = shown.passes;

    QVERIFY(shown.answeredPass());
    QCOMPARE(passes, 1);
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
        QVERIFY(shown.answeredPass());
        QCOMPARE(passes, 4 + seen);
        QCOMPARE(list.cl_fCards().size(), seen < 3 ? 0 : 1);
    }
    QCOMPARE(macsOf(list.cl_fCards()), QStringList{mac});
}

// The controller a project linked restarts on the same address: its card
// leaves the project's list while the controller does not answer, and comes
// back, as the linked one, once it answers the discovery again.
void TestDeviceList::linkedControllerComesBackAfterARestart()
{
    const QString own = QStringLiteral("127.0.0.55");
    const QString controller = QStringLiteral("127.0.0.56");
    const QString mac = QStringLiteral("02:00:00:3c:4d:5e");
    const QStringList arguments{QStringLiteral("--address"), controller, QStringLiteral("--discovery"),
                                QStringLiteral("--mac"),     mac,        QStringLiteral("--name"),
                                QStringLiteral("Mixer")};
    auto peer = std::make_unique<SimctlPeer>(arguments);
    QVERIFY(peer->cl_fStart(2));
    LinkSettings::cl_fSetTimeScale(0.1);
    _plc_upd_liste discovery;
    discovery.cl_fSetAddressLister([own] { return QList<QList<QHostAddress>>{{QHostAddress(own)}}; });
    discovery.cl_fSetTarget(QHostAddress(controller));
    _cl_devicelist list(true);
    list.resize(420, 760);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    list.cl_vFilterCode = 9999;
    int passes = 0;
    connect(&discovery, &_plc_upd_liste::cl_fsScanOK, &list, [&] {
        ++passes;
        list.cl_fRefreshList(mac);
    });
    const auto pass = [&] {
        const int before = passes;
        discovery.cl_fScan();
        return QTest::qWaitFor([&] { return passes > before; }, 10000);
    };
    QVERIFY(passAnswered(discovery, controller, passes));
    QCOMPARE(macsOf(list.cl_fCards()), QStringList{mac + QStringLiteral("*")});

    // The user links it from its card, as the project's list does.
    connect(&list, &_cl_devicelist::cl_clsignalPLCBaglan, this,
            [](_plc_item *card) { card->cl_vEditorLinked = 1; });
    _plc_item *card = list.cl_fCards().first();
    _cl_DeviceObject *device = card->cl_fDevice();
    QSignalSpy events(device, &_cl_DeviceObject::cl_fDeviceStatus);
    QTRY_VERIFY(!card->cl_fPager()->cl_fBusy());
    card->cl_fForm()->lineEdit_2->setText(QStringLiteral("1234"));
    QTest::mouseClick(card->cl_fForm()->push_baglan, Qt::LeftButton);
    QVERIFY(test::cl_fWaitUntil([&] { return test::cl_fStatusCodes(events).contains(int(cl_eConnected)); }));

    // It restarts: the link drops, and while it is away there is no card.
    peer.reset();
    QVERIFY(test::cl_fWaitUntil([&] { return test::cl_fStatusCodes(events).contains(int(cl_eLinkClosed)); }));
    QVERIFY(pass());
    QVERIFY(list.cl_fCards().isEmpty());
    peer = std::make_unique<SimctlPeer>(arguments);
    QVERIFY(peer->cl_fStart(2));
    for (int tries = 0; tries < 5 && list.cl_fCards().isEmpty(); ++tries)
        QVERIFY(pass());
    QCOMPARE(macsOf(list.cl_fCards()), QStringList{mac + QStringLiteral("*")});
    QCOMPARE(list.cl_fCards().first()->cl_fDevice(), device);
    QVERIFY(device->cl_vConnected);
}

void TestDeviceList::cardsOnlyForTheRowsInView_data()
{
    QTest::addColumn<int>("found");
    QTest::addColumn<bool>("shown");

    QTest::newRow("200 found, the list shown") << 200 << true;
    QTest::newRow("200 found, the list not shown") << 200 << false;
    QTest::newRow("2 found, the list shown") << 2 << true;
}

// A controller that nobody looks at costs its record, not a card: the list
// makes cards only for the rows in its view, and a scan that finds the same
// controllers again makes none.
void TestDeviceList::cardsOnlyForTheRowsInView()
{
    QFETCH(int, found);
    QFETCH(bool, shown);

    const QList<_cl_DeviceObject *> devices = foundDevices(found);
    _cl_devicelist list(false);
    list.resize(420, 760);
    if (shown) {
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
    }
    list.cl_vFilterCode = 9999;
    const int inView = shown ? qMin(found, rowsInView(list)) : 0;

    // Scans as the main window makes them, one after each discovery pass.
    for (int scan = 1; scan <= 3; ++scan) {
        QList<QPointer<_plc_item>> before;
        for (_plc_item *card : cardsAlive(list))
            before << card;
        list.cl_fRefreshList(QString());
        settle();
        const QList<_plc_item *> after = cardsAlive(list);
        int built = 0;
        for (_plc_item *card : after)
            built += before.contains(card) ? 0 : 1;
        QVERIFY2(after.size() <= inView, qPrintable(QStringLiteral("%1 cards alive").arg(after.size())));
        QVERIFY2(built <= (scan == 1 ? inView : 0), qPrintable(QStringLiteral("%1 cards made").arg(built)));
        QVERIFY(list.cl_fCardsMade() <= inView);
        if (shown)
            checkViewCovered(list, columnOf(devices));
        if (QTest::currentTestFailed())
            return;
    }

    // The controllers fall silent: their cards go, and the list keeps none.
    for (_cl_DeviceObject *device : devices)
        device->cl_vConnected = false;
    list.cl_fRefreshList(QString());
    QTRY_COMPARE(cardsAlive(list).size(), 0);
}

// Forty controllers in a list of a few cards' height: the user pages down
// through them with the scroll bar and back, and always sees the right
// controller's card at each place, while the list keeps only the cards in
// view, besides the one the user left on its settings page.
void TestDeviceList::theUserScrollsThroughManyControllers()
{
    const QList<_cl_DeviceObject *> devices = foundDevices(40);
    const QStringList column = columnOf(devices);
    // The top card's controller is logged in, so its settings open.
    devices.at(1)->cl_vCommStatus = 7;
    _cl_devicelist list(false);
    list.resize(420, 760);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    list.cl_vFilterCode = 9999;
    list.cl_fRefreshList(QString());
    settle();
    const int inView = rowsInView(list);
    checkViewCovered(list, column);
    if (QTest::currentTestFailed())
        return;

    // The top card's settings page, left open.
    _plc_item *top = cardsInView(list).first();
    QCOMPARE(top->cl_fDevice(), devices.at(1));
    QTRY_VERIFY(!top->cl_fPager()->cl_fBusy());
    QTest::mouseClick(top->cl_fForm()->push_ayarlar, Qt::LeftButton);
    QTRY_VERIFY(!top->cl_fPager()->cl_fBusy());
    QCOMPARE(top->cl_fPager()->cl_fHistory().last(), QStringLiteral("Ayarlar"));
    const QPointer<_plc_item> kept(top);

    QScrollBar *bar = list.findChild<QScrollArea *>(QStringLiteral("scrollArea"))->verticalScrollBar();
    const auto page = [bar](QStyle::SubControl part) {
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.subControls = QStyle::SC_All;
        option.orientation = bar->orientation();
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.sliderPosition = bar->sliderPosition();
        option.sliderValue = bar->value();
        option.singleStep = bar->singleStep();
        option.pageStep = bar->pageStep();
        const QRect area = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, area.center());
    };
    QVERIFY(bar->maximum() > 0);
    QStringList seen = namesInView(list);
    for (int step = 0; step < 100 && bar->value() < bar->maximum(); ++step) {
        const int at = bar->value();
        page(QStyle::SC_ScrollBarAddPage);
        QVERIFY(bar->value() > at);
        settle();
        checkViewCovered(list, column);
        if (QTest::currentTestFailed())
            return;
        for (const QString &name : namesInView(list))
            if (!seen.contains(name))
                seen << name;
        // The cards in view, and the one left open.
        QVERIFY2(cardsAlive(list).size() <= inView + 1,
                 qPrintable(QStringLiteral("%1 cards alive").arg(cardsAlive(list).size())));
    }
    QCOMPARE(bar->value(), bar->maximum());
    QCOMPARE(namesInView(list).last(), column.last());
    QCOMPARE(seen, column);

    for (int step = 0; step < 100 && bar->value() > 0; ++step) {
        page(QStyle::SC_ScrollBarSubPage);
        settle();
        checkViewCovered(list, column);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(cardsAlive(list).size() <= inView + 1);
    }
    // The card left on its settings page is the one shown again, as it was.
    QVERIFY(kept);
    QVERIFY(!cardsInView(list).isEmpty());
    QCOMPARE(cardsInView(list).first(), kept.data());
    QCOMPARE(kept->cl_fPager()->cl_fHistory().last(), QStringLiteral("Ayarlar"));
}

// One controller, two cards: the start page's and a project's. What the user
// starts on the project's card (the link, the clock, a firmware upgrade) ends
// on that card; the start page's card only follows the controller's state.
void TestDeviceList::eachCardOfAControllerShowsWhatItStarted()
{
    const QString address = QStringLiteral("127.0.0.47");
    SimctlPeer peer({QStringLiteral("--address"), address, QStringLiteral("--name"), QStringLiteral("Kazan"),
                     QStringLiteral("--plc-model"), QStringLiteral("30"), QStringLiteral("--firmware"),
                     QStringLiteral("520"), QStringLiteral("--loader"), QStringLiteral("14")});
    QVERIFY(peer.cl_fStart());
    // Every step here needs the controller's answer: the link's own
    // time-outs, so that a busy machine does not turn a slow answer into a
    // failed login, clock read or upgrade.
    LinkSettings::cl_fSetTimeScale(1.0);
    auto *device = new _cl_DeviceObject;
    keptDevices().insert(device);
    device->cl_vMac = QStringLiteral("0a:1b:2c:3d:4e:47");
    device->cl_vName = QStringLiteral("Kazan");
    device->cl_vIp = address;
    device->cl_vPlcModel = 30;
    device->cl_vInterface = QStringLiteral("Ethernet");
    device->cl_vConnected = true;
    cl_oDeviceMap.insert(device->cl_vMac, device);

    _cl_devicelist startPage(false);
    _cl_devicelist project(true);
    for (_cl_devicelist *list : {&startPage, &project}) {
        list->resize(420, 760);
        list->show();
        QVERIFY(QTest::qWaitForWindowExposed(list));
    }
    startPage.cl_vFilterCode = 9999;
    project.cl_vFilterCode = 0;
    startPage.cl_fRefreshList(QString());
    project.cl_fRefreshList(QString());
    settle();
    QCOMPARE(cardsInView(startPage).size(), 1);
    QCOMPARE(cardsInView(project).size(), 1);
    _plc_item *other = cardsInView(startPage).first();
    _plc_item *mine = cardsInView(project).first();
    QCOMPARE(other->cl_fDevice(), device);
    QCOMPARE(mine->cl_fDevice(), device);
    Ui::_plc_item &f = *mine->cl_fForm();
    const auto idle = [](_plc_item *card) { return !card->cl_fPager()->cl_fBusy(); };
    const auto notice = [](_plc_item *card) {
        QTextDocument text;
        text.setHtml(card->cl_fPager()->cl_fNoticeLabel()->text());
        return text.toPlainText().remove(QChar(0x200B)).trimmed();
    };
    const auto untouched = [&] {
        return other->cl_fPager()->cl_fHistory() == QStringList{QStringLiteral("PLC")} && idle(other);
    };
    QTRY_VERIFY(idle(mine) && idle(other));

    // The link, with the password typed on the project's card.
    QTest::mouseClick(f.lineEdit_2, Qt::LeftButton);
    QTest::keyClicks(f.lineEdit_2, QStringLiteral("1234"));
    QTest::mouseClick(f.push_baglan, Qt::LeftButton);
    QTRY_COMPARE(notice(mine), QStringLiteral("Bağlantı sağlandı"));
    QTRY_VERIFY(idle(mine));
    QVERIFY(untouched());
    // The other card follows the controller: logged in, its settings open.
    QVERIFY(other->cl_fForm()->push_ayarlar->isEnabled());
    mine->cl_fPager()->cl_vBackSteps = -1;
    QTest::mouseClick(mine->cl_fPager()->cl_fBackButton(), Qt::LeftButton);
    QTRY_VERIFY(idle(mine));

    // The clock, read from the project's card's settings.
    QTest::mouseClick(f.push_ayarlar, Qt::LeftButton);
    QTRY_VERIFY(idle(mine));
    QVERIFY(f.toolButton_8->isVisible());
    QTest::mouseClick(f.toolButton_8, Qt::LeftButton);
    QVERIFY(!peer.cl_fWaitFor(QStringLiteral("rx tcp time")).isEmpty());
    QTRY_COMPARE(mine->cl_fPager()->cl_fHistory().last(), QStringLiteral("RTC"));
    QVERIFY(!f.label_21->text().isEmpty());
    QTRY_VERIFY(idle(mine));
    QVERIFY(untouched());
    mine->cl_fPager()->cl_vBackSteps = -1;
    QTest::mouseClick(mine->cl_fPager()->cl_fBackButton(), Qt::LeftButton);
    QTRY_VERIFY(idle(mine));

    // A firmware upgrade: Ayarlar, Güncelle, Firmware, and the file.
    QTemporaryDir folder;
    const QString image = folder.path() + QStringLiteral("/RZV396_V530.bin");
    {
        QFile file(image);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(test::cl_fSealedImage(0x4000, 530, QByteArray(6000 - 64, '\x5a')));
    }
    mine->cl_vChooseFile = [image](QWidget *, const QString &, const QString &, bool) { return image; };
    QStringList questions;
    mine->cl_vAsk = [&questions](QWidget *, const QString &text) {
        questions << text;
        return true;
    };
    QTest::mouseClick(f.push_ayarlar, Qt::LeftButton);
    QTRY_VERIFY(idle(mine));
    QTest::mouseClick(f.toolButton_9, Qt::LeftButton);
    QTRY_VERIFY(idle(mine));
    QTest::mouseClick(f.toolButton_10, Qt::LeftButton);
    QCOMPARE(questions.size(), 1);
    QVERIFY(peer.cl_fWaitFor(QStringLiteral("firmware 6000")).endsWith(QLatin1String(" ok")));
    QVERIFY(!peer.cl_fWaitFor(QStringLiteral("rebooted")).isEmpty());
    // The outcome on the card that started it, past its progress page.
    QTRY_COMPARE(mine->cl_fPager()->cl_fHistory().last(), QStringLiteral("Uyar"));
    QCOMPARE(notice(mine),
             QStringLiteral("Firmware yüklendi..\nPLC yeniden başlatılıyor; bağlantısı kapanıyor. "
                            "PLC açılınca \"Bağlan\" ile yeniden bağlanınız."));
    QVERIFY(!f.push_ayarlar->isEnabled());
    QTRY_VERIFY(idle(mine));
    // Nothing of it on the start page's card, which follows the controller
    // as it reboots: gone, its settings locked.
    QVERIFY(untouched());
    QVERIFY(!other->cl_fForm()->push_ayarlar->isEnabled());
}


// A forger fills discovery's list with answers of made-up controllers while
// the user has one of their cards open on its settings page. A real
// controller that answers in the next pass is in the list after that one
// refresh, and the card the user is busy on keeps its controller.
void TestDeviceList::aFloodLeavesRoomForARealController()
{
    const QString own = QStringLiteral("127.0.0.48");
    const QString controller = QStringLiteral("127.0.0.49");
    const QString forger = QStringLiteral("127.0.0.50");
    const QString mac = QStringLiteral("0a:1b:2c:3d:4e:5f");
    DiscoveredList shown(own, controller);
    QVERIFY(shown.start());
    _plc_upd_liste &discovery = shown.discovery;
    _cl_devicelist &list = shown.list;
    const int &passes = shown.passes;
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    const auto flood = [&discovery, &forger](int from, int to) {
        for (int i = from; i < to; ++i)
            discovery.udpObjecevapgeldi(forger, QByteArray::fromHex("0600") +
                                                    QByteArray::number(i + 100000).right(4) +
                                                    "Sysclock: 1\r\nName: Forged\r\n");
    };

    flood(0, _plc_upd_liste::cl_cMostDiscovered);
    // A forger that goes on answering counts as present after a few passes;
    // these take a login too, so their cards' settings open.
    for (_cl_DeviceObject *device : qAsConst(cl_oDeviceMap)) {
        device->cl_vConnected = true;
        device->cl_vPresenceCount = 3;
        device->cl_vCommStatus = 7;
    }
    list.cl_fRefreshList(QString());
    settle();
    QCOMPARE(list.cl_fDevices().size(), _plc_upd_liste::cl_cMostDiscovered);
    const QPointer<_plc_item> open = cardsInView(list).first();
    QTRY_VERIFY(!open->cl_fPager()->cl_fBusy());
    QTest::mouseClick(open->cl_fForm()->push_ayarlar, Qt::LeftButton);
    QTRY_VERIFY(!open->cl_fPager()->cl_fBusy());
    QCOMPARE(open->cl_fPager()->cl_fHistory().last(), QStringLiteral("Ayarlar"));
    const QPointer<_cl_DeviceObject> held = open->cl_fDevice();
    QVERIFY(_cl_deviceHolds::cl_fIsHeld(held));

    // The flood goes on with new addresses, then one pass.
    flood(_plc_upd_liste::cl_cMostDiscovered, 3 * _plc_upd_liste::cl_cMostDiscovered);
    QVERIFY(cl_oDeviceMap.value(held->cl_vMac) == held);
    QVERIFY(shown.answeredPass());
    QCOMPARE(passes, 1);
    settle();
    QVERIFY(rowsOf(list).contains(mac));
    QCOMPARE(cl_oDeviceMap.value(mac)->cl_vName, QStringLiteral("Mixer"));
    QVERIFY(held);
    QVERIFY(open);
    QCOMPARE(open->cl_fDevice(), held.data());
    QCOMPARE(open->cl_fPager()->cl_fHistory().last(), QStringLiteral("Ayarlar"));
    QCOMPARE(_plc_upd_liste::cl_fDiscoveredCount(), _plc_upd_liste::cl_cMostDiscovered);
}

LUMERA_TEST_MAIN(TestDeviceList)
#include "tst_devicelist.moc"
