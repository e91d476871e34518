// Device cards and a status panel on screen, for the screenshots:
//   devicewindow
// Shows the start page's device list with three controllers the program
// knows (found on the network, on USB and entered by hand), the first card
// logged in with its settings menu open, and a status panel fed with a
// running controller's figures. Nothing is sent anywhere. Prints "ready" once
// everything is in place, then runs until it is ended.
#include "core/globalenv.h"
#include "link/deviceobject.h"
#include "link/views/devicelist.h"
#include "link/views/pager.h"
#include "link/views/plc_item.h"
#include "link/views/plcinfo.h"
#include "ui_plc_item.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QtTest>

#include <iostream>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    using namespace lumera;

    auto *discovered = new _cl_DeviceObject;
    discovered->cl_vMac = QStringLiteral("0a:1b:2c:3d:4e:5f");
    discovered->cl_vName = QStringLiteral("Mixer");
    discovered->cl_vIp = QStringLiteral("192.168.1.5");
    discovered->cl_vFirmware = QStringLiteral("520");
    discovered->cl_vLoader = QStringLiteral("14");
    discovered->cl_vPlcModel = 36;
    discovered->cl_vRunState = QStringLiteral("3");
    discovered->cl_vConnected = true;
    discovered->cl_vCommStatus = 7;
    cl_oDeviceMap.insert(discovered->cl_vMac, discovered);
    auto *usb = new _cl_DeviceObject;
    usb->cl_vMac = QStringLiteral("/dev/ttyACM0");
    usb->cl_vPortText = QStringLiteral("/dev/ttyACM0");
    usb->cl_vName = QStringLiteral("Press");
    usb->cl_vLinkType = 3;
    usb->cl_vUsbModel = 1;
    usb->cl_vRevision = QStringLiteral("7");
    usb->cl_vFirmware = QStringLiteral("431");
    usb->cl_vLoader = QStringLiteral("12");
    usb->cl_vRunState = QStringLiteral("2");
    usb->cl_vConnected = true;
    cl_oDeviceMap.insert(usb->cl_vMac, usb);
    auto *manual = new _cl_DeviceObject;
    manual->cl_vMac = QStringLiteral("02:00:00:0a:00:00");
    manual->cl_vName = QStringLiteral("PLC_10");
    manual->cl_vIp = QStringLiteral("10.0.0.20");
    manual->cl_vLinkType = 1;
    cl_oDeviceMap.insert(manual->cl_vMac, manual);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Cihazlar"));
    auto *row = new QHBoxLayout(&window);
    auto *list = new _cl_devicelist(false);
    list->setMinimumWidth(340);
    row->addWidget(list);
    auto *panel = new _cl_plcinfo;
    panel->setMinimumWidth(260);
    row->addWidget(panel, 0, Qt::AlignTop);
    window.resize(660, 760);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 3;
    list->cl_vFilterCode = 9999;
    list->cl_fRefreshList(discovered->cl_vMac);

    panel->cl_fSetCPUType(0);
    panel->cl_fSetLatestFirmwareNo(521);
    panel->cl_fSetState(1, QStringLiteral("PLC çalışıyor"));
    panel->cl_fSetPLCName(discovered->cl_vName);
    panel->cl_fSetMACText(discovered->cl_vMac);
    panel->cl_fSetIPText(discovered->cl_vIp);
    panel->cl_fSetVersions(discovered->cl_vFirmware, discovered->cl_vLoader);
    panel->cl_fSetScanFrequency(QStringLiteral("4"));
    panel->cl_fSetMemoryUsage(25000, 20480);
    panel->cl_fLogMessage(QStringLiteral("PLC çalışıyor"));

    // Each card's pages slide in; the picture is taken once they rest.
    const auto waitIdle = [](_plc_item *card) {
        for (int i = 0; i < 500 && card->cl_fPager()->cl_fBusy(); ++i)
            QTest::qWait(10);
    };
    for (_plc_item *card : list->cl_fCards()) {
        waitIdle(card);
        if (card->cl_fDevice() == discovered) {
            card->cl_fSetControlsEnabled(true);
            QTest::mouseClick(card->cl_fForm()->push_ayarlar, Qt::LeftButton);
            waitIdle(card);
        }
    }
    std::cout << "ready" << std::endl;
    return app.exec();
}
