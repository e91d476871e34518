#include "link/views/devicelist.h"

#include "core/globalenv.h"
#include "link/deviceobject.h"
#include "link/linksettings.h"
#include "link/views/plc_item.h"

#include <QFrame>
#include <QGridLayout>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

namespace lumera {

_cl_devicelist::_cl_devicelist(bool editorMode, QWidget *parent) : QWidget(parent), cl_vEditorMode(editorMode)
{
    auto *grid = new QGridLayout(this);
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);

    auto *top = new QFrame(this);
    top->setObjectName(QStringLiteral("frame_top"));
    top->setMinimumHeight(50);
    auto *topColumn = new QVBoxLayout(top);
    topColumn->setContentsMargins(10, 10, 10, 10);
    cl_oAddButton = new QPushButton(tr("Cihaz Ekle"), top);
    cl_oAddButton->setObjectName(QStringLiteral("cihazEkle"));
    cl_oAddButton->setMinimumWidth(90);
    topColumn->addWidget(cl_oAddButton, 0, Qt::AlignHCenter);
    connect(cl_oAddButton, &QPushButton::clicked, this, &_cl_devicelist::cl_fManualCihazEkle);
    grid->addWidget(top, 0, 0);

    cl_oScroll = new QScrollArea(this);
    cl_oScroll->setObjectName(QStringLiteral("scrollArea"));
    cl_oScroll->setWidgetResizable(true);
    cl_oContent = new QFrame();
    cl_oContent->setObjectName(QStringLiteral("frame_cards"));
    cl_oColumn = new QVBoxLayout(cl_oContent);
    cl_oColumn->setSpacing(int(cl_fScaled(10)));
    cl_oColumn->setAlignment(Qt::AlignTop);
    cl_oScroll->setWidget(cl_oContent);
    grid->addWidget(cl_oScroll, 1, 0);

    cl_fAddSavedCards();
}

_cl_devicelist::~_cl_devicelist()
{
    qDeleteAll(cl_oCards);
}

double _cl_devicelist::cl_fScaled(double length) const
{
    const QScreen *shown = screen();
    return shown ? _cl_globalEnv::cl_fScaleFactor(shown->geometry().width()) * length : length;
}

void _cl_devicelist::cl_fSetStyleSheets(const QString &normal, const QString &selected)
{
    cl_vNormalSheet = normal;
    cl_vSelectedSheet = selected;
    for (_plc_item *card : qAsConst(cl_oCards))
        card->cl_fSetStyleSheets(normal, selected);
}

_plc_item *_cl_devicelist::cl_fAddCard()
{
    auto *card = new _plc_item(cl_vEditorMode, nullptr);
    cl_oCards.append(card);
    card->cl_fSetStyleSheets(cl_vNormalSheet, cl_vSelectedSheet);
    const int count = cl_oColumn->count();
    if (count == 0)
        cl_oColumn->addWidget(card);
    else
        cl_oColumn->insertWidget(count - 1, card);
    connect(card, &_plc_item::cl_fsigCihazBaglan, this, &_cl_devicelist::cl_clslotPLCBaglan);
    connect(card, &_plc_item::cl_fUploadOK, this, &_cl_devicelist::cl_fUploadBitti);
    connect(card, &_plc_item::cl_fSendMacAdresi, this, &_cl_devicelist::cl_fSendedFromitemMacAdres);
    return card;
}

QList<_plc_item *> _cl_devicelist::cl_fCardsInColumn() const
{
    QList<_plc_item *> cards;
    for (int i = 0; i < cl_oColumn->count(); ++i)
        if (auto *card = qobject_cast<_plc_item *>(cl_oColumn->itemAt(i)->widget()))
            cards.append(card);
    return cards;
}

void _cl_devicelist::cl_fShowDevice(_cl_DeviceObject *device, bool highlight)
{
    for (_plc_item *card : qAsConst(cl_oCards)) {
        if (card->cl_fDevice() && card->cl_fDevice()->cl_vMac == device->cl_vMac) {
            card->cl_fSetSelected(highlight);
            card->cl_vStale = 0;
            card->cl_fUpdateFromDevice(false);
            return;
        }
    }
    _plc_item *card = cl_fAddCard();
    card->cl_fSetDevice(device);
    card->cl_fSetStyleSheets(cl_vNormalSheet, cl_vSelectedSheet);
    card->cl_fSetSelected(highlight);
    card->cl_vStale = 0;
    card->cl_fUpdateFromDevice(true);
}

void _cl_devicelist::cl_fRefreshList(const QString &linkedMac)
{
    for (_plc_item *card : qAsConst(cl_oCards))
        card->cl_vStale = 1;

    if (cl_vFilterCode != -1) {
        // The map may change while cards are made: walk a copy.
        const QMap<QString, _cl_DeviceObject *> devices = cl_oDeviceMap;
        for (auto it = devices.constBegin(); it != devices.constEnd(); ++it) {
            _cl_DeviceObject *device = it.value();
            if (!device || !device->cl_vConnected)
                continue;
            const bool highlight = device->cl_vLinkType != 2 && device->cl_vMac == linkedMac;
            if (cl_vFilterCode == 9999)
                cl_fShowDevice(device, highlight);
            else if (cl_vFilterCode == 0 && device->cl_vUsbModel == 0)
                cl_fShowDevice(device, highlight);
            else if (cl_vFilterCode >= 1 && cl_vFilterCode <= 6 && device->cl_vUsbModel != 0)
                cl_fShowDevice(device, false);
        }
    }

    for (int i = cl_oCards.size() - 1; i >= 0; --i) {
        _plc_item *card = cl_oCards.at(i);
        _cl_DeviceObject *device = card->cl_fDevice();
        if (card->cl_vEditorLinked && cl_vEditorMode && device && device->cl_vConnected)
            continue;
        const bool gone = !device || !cl_oDeviceMap.contains(device->cl_vMac);
        if ((card->cl_vStale && !card->cl_vManual) || card->cl_vDeleteRequested || gone)
            cl_fRemoveCard(card, card->cl_vDeleteRequested);
    }
}

void _cl_devicelist::cl_fRemoveCard(_plc_item *card, bool deleteDevice)
{
    cl_oCards.removeOne(card);
    if (deleteDevice && card->cl_fDevice())
        cl_oDeviceMap.remove(card->cl_fDevice()->cl_vMac);
    cl_oColumn->removeWidget(card);
    card->hide();
    card->deleteLater();
}

void _cl_devicelist::cl_fAddSavedCards()
{
    const QMap<QString, _cl_DeviceObject *> devices = cl_oDeviceMap;
    for (_cl_DeviceObject *device : devices) {
        if (!device || (device->cl_vLinkType != 1 && device->cl_vLinkType != 2))
            continue;
        _plc_item *card = cl_fAddCard();
        card->cl_fSetManual();
        card->cl_fSetDevice(device);
        card->cl_fUpdateFromDevice(true);
    }
}

void _cl_devicelist::cl_fManualCihazEkle(bool checked)
{
    Q_UNUSED(checked)
    _plc_item *card = cl_fAddCard();
    card->cl_fSetManual();

    // A MAC text no device has yet, so that a hand-added controller never
    // takes over another one; only when all 256 are taken is one reused.
    const QString prefix = LinkSettings::cl_fMacVendorPrefix();
    int n = 0;
    QString mac;
    for (int tries = 0; tries < 256; ++tries) {
        n = cl_oGlobalEnv->cl_fNextId() & 0xff;
        mac = prefix + QString::asprintf("%02x", n) + QStringLiteral(":00:00");
        if (!cl_oDeviceMap.contains(mac))
            break;
    }
    _cl_DeviceObject *device = cl_oDeviceMap.value(mac);
    if (!device)
        device = new _cl_DeviceObject;
    device->cl_vIp.clear();
    device->cl_vMac = mac;
    device->cl_vName = QStringLiteral("PLC_") + QString::number(n);
    device->cl_vKeepInList = true;
    device->cl_vLinkType = 1;
    device->cl_vInterface = QStringLiteral("Ethernet");
    cl_oDeviceMap.insert(mac, device);
    card->cl_fSetDevice(device);
    card->cl_fUpdateFromDevice(true);
}

void _cl_devicelist::cl_clslotPLCBaglan(_plc_item *item)
{
    emit cl_clsignalPLCBaglan(item);
}

void _cl_devicelist::cl_fUploadBitti(_plc_item *item)
{
    emit cl_fUploadProsesOK(item);
}

void _cl_devicelist::cl_fSendedFromitemMacAdres(const QString &mac, const QString &name,
                                                const QString &password)
{
    emit cl_fSendMacAdres(mac, name, password);
}

} // namespace lumera
