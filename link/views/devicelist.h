#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace lumera {

class _cl_DeviceObject;
class _plc_item;

// The panel that shows the known controllers as a column of device cards and
// lets the user add a controller by hand. The start page has one (a finished
// upload from one of its cards opens the uploaded project) and every ladder
// editor has one (its cards link the editor to a controller). The list owns
// no controller: the devices live in cl_oDeviceMap, and cl_fRefreshList turns
// them into cards, filtered by the kind of controller that fits the project.
class _cl_devicelist : public QWidget
{
    Q_OBJECT

public:
    explicit _cl_devicelist(bool editorMode, QWidget *parent = nullptr);
    ~_cl_devicelist() override;

    // -1 shows nothing, 9999 every device, 0 devices without a USB model
    // code, 1 to 6 devices with one.
    int cl_vFilterCode = -1;
    bool cl_vEditorMode = false;

    void cl_fSetStyleSheets(const QString &normal, const QString &selected);
    void cl_fRefreshList(const QString &linkedMac);
    _plc_item *cl_fAddCard();
    void cl_fShowDevice(_cl_DeviceObject *device, bool highlight);
    void cl_fAddSavedCards();
    QList<_plc_item *> cl_fCards() const { return cl_oCards; }
    // The cards in the order the column shows them, top first.
    QList<_plc_item *> cl_fCardsInColumn() const;
    QPushButton *cl_fAddButton() const { return cl_oAddButton; }
    // A length scaled for the screen that shows the panel.
    double cl_fScaled(double length) const;

signals:
    void cl_sPencereKapat();
    void cl_clsignalPLCBaglan(lumera::_plc_item *item);
    void cl_fUploadProsesOK(lumera::_plc_item *item);
    void cl_fSendMacAdres(const QString &mac, const QString &name, const QString &password);

public slots:
    void cl_clslotPLCBaglan(lumera::_plc_item *item);
    void cl_fUploadBitti(lumera::_plc_item *item);
    void cl_fManualCihazEkle(bool checked);
    void cl_fSendedFromitemMacAdres(const QString &mac, const QString &name, const QString &password);

private:
    void cl_fRemoveCard(_plc_item *card, bool deleteDevice);

    QList<_plc_item *> cl_oCards;
    QString cl_vNormalSheet;
    QString cl_vSelectedSheet;
    QPushButton *cl_oAddButton = nullptr;
    QScrollArea *cl_oScroll = nullptr;
    QWidget *cl_oContent = nullptr;
    QVBoxLayout *cl_oColumn = nullptr;
};

} // namespace lumera
