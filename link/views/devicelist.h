#pragma once

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <vector>

class QPushButton;
class QScrollArea;

namespace lumera {

class _cl_DeviceObject;
class _cl_openProjects;
class _plc_item;

// The panel that shows the known controllers as a column of device cards and
// lets the user add a controller by hand. The start page has one (a finished
// upload from one of its cards opens the uploaded project) and every ladder
// editor has one (its cards link the editor to a controller). The list owns
// no controller: the devices live in cl_oDeviceMap, and cl_fRefreshList turns
// them into rows, filtered by the kind of controller that fits the project.
//
// A row is what the list keeps of a controller it shows: the device and the
// marks the refresh works with. A card, which is heavy, is made only for a row
// in the list's view, and given up when the row leaves it, unless the user is
// in the middle of something on it; so a controller nobody looks at costs its
// row, however many the network announces. Refreshes change the rows in place:
// a controller found again keeps its row and its card.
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
    // A card for a new row of its own, made at once whether in view or not;
    // the row takes the device the card is then bound to.
    _plc_item *cl_fAddCard();
    void cl_fShowDevice(_cl_DeviceObject *device, bool highlight);
    void cl_fAddSavedCards();

    // The devices of the rows, in the order the rows were made.
    QList<_cl_DeviceObject *> cl_fDevices() const;
    // The same, in the order the column shows them, top first.
    QList<_cl_DeviceObject *> cl_fDevicesInColumn() const;
    bool cl_fHighlighted(const _cl_DeviceObject *device) const;
    bool cl_fEnteredByHand(const _cl_DeviceObject *device) const;
    // The card of a device's row, or null while the row has none.
    _plc_item *cl_fCardOf(const _cl_DeviceObject *device) const;
    // The cards the rows have now, in the order the rows were made.
    QList<_plc_item *> cl_fCards() const;
    // The same, in the order the column shows them, top first.
    QList<_plc_item *> cl_fCardsInColumn() const;
    // What is typed on the cards and not yet sent, in the order of the
    // column (see _plc_item::cl_fUnsentEntries).
    QStringList cl_fUnsentEntries() const;
    // What the list's window says as it goes out of sight while such
    // entries stand (the cards keep them): empty when none stand.
    QString cl_fUnsentLeftBehind() const;
    // How many cards the list has made since it was built.
    int cl_fCardsMade() const { return cl_vCardsMade; }
    QPushButton *cl_fAddButton() const { return cl_oAddButton; }
    // A length scaled for the screen that shows the panel.
    double cl_fScaled(double length) const;
    // The program's open projects, handed to every card (not owned): an
    // upload asks before it writes over one of them.
    void cl_fSetOpenProjects(_cl_openProjects *projects);
    // An upload's outcome the controller's card shows after the upload has
    // ended (the copy it brought is not known to be the program the
    // controller runs): at once on the card there is, else on the card the
    // row makes when it comes into view again.
    // It holds while the controller holds the program it was compared with
    // (`programMark`).
    void cl_fTellUploadedCopy(const _cl_DeviceObject *device, const QString &headline, const QString &second,
                              quint64 programMark);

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

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Row;

    using RowIndex = QHash<QString, Row *>;

    Row *cl_fNewRow(_cl_DeviceObject *device);
    Row *cl_fRowOf(const _cl_DeviceObject *device) const;
    RowIndex cl_fIndex() const;
    // Shows or updates the device's row; the cards are placed by the caller.
    void cl_fShowRow(_cl_DeviceObject *device, bool highlight, RowIndex &index);
    void cl_fRemoveRow(Row *row, bool deleteDevice);
    // The marks the user and the editor left on a row's card go to the row.
    static void cl_fTakeCardMarks(Row &row);
    _plc_item *cl_fMakeCard(Row &row);
    void cl_fGiveUpCard(Row &row);
    // Makes cards for the rows in view, places them, and gives up the cards
    // of the rows out of view.
    void cl_fPlaceCards();
    int cl_fPitch() const;
    QList<const Row *> cl_fRowsByAge() const;

    // The rows in the order of the column, top first.
    std::vector<std::unique_ptr<Row>> cl_oRows;
    quint64 cl_vNextAge = 0;
    int cl_vCardsMade = 0;
    bool cl_vPlacing = false;
    QString cl_vNormalSheet;
    QString cl_vSelectedSheet;
    QPushButton *cl_oAddButton = nullptr;
    _cl_openProjects *cl_oOpenProjects = nullptr;
    QScrollArea *cl_oScroll = nullptr;
    QWidget *cl_oContent = nullptr;
};

} // namespace lumera
