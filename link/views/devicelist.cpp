/*
 * Keeps a column of controller rows and makes card widgets mainly for the rows in view; a card in
 * use stays when it scrolls out. cl_fRefreshList renews the rows from the shared cl_oDeviceMap in
 * a mark-and-sweep pass, and cl_fPlaceCards, which also runs when size, scroll position or
 * visibility changes, makes, places and gives up cards. State moves between the two: a new card is
 * filled from its row, and cl_fTakeCardMarks copies the card's marks back before the card is given
 * up. The cards' signals are passed on as the list's own.
 */
#include "link/views/devicelist.h"

#include "core/globalenv.h"
#include "link/deviceholds.h"
#include "link/deviceobject.h"
#include "link/linksettings.h"
#include "link/views/pager.h"
#include "link/views/plc_item.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHash>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace lumera {

// Outlives its card: while a card exists the card's marks are the current ones, and these fields
// may lag until cl_fTakeCardMarks copies them back. The device is held by QPointer, so a destroyed
// one reads as null and can be recognised as missing.
struct _cl_devicelist::Row
{
    QPointer<_cl_DeviceObject> device;
    // When the row was made; lists in the order of making follow it.
    quint64 age = 0;
    quint8 stale = 0;
    quint8 deleteRequested = 0;
    quint8 editorLinked = 0;
    quint8 manual = 0;
    bool selected = false;
    // A notice for the next card of the row (its headline and second line).
    QString noticeHeadline;
    QString noticeSecond;
    quint64 noticeProgramMark = 0;
    QPointer<_plc_item> card;
};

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

    // A controller the user is busy with on one of these cards (a page open,
    // an outcome to come) stays in discovery's list.
    _cl_deviceHolds::cl_fAdd(this, [this](const _cl_DeviceObject *device) {
        const Row *row = cl_fRowOf(device);
        return row && row->card && row->card->cl_fInUse();
    });

    cl_oScroll = new QScrollArea(this);
    cl_oScroll->setObjectName(QStringLiteral("scrollArea"));
    cl_oScroll->setWidgetResizable(true);
    // The column: cards placed at their rows' places, as high as all rows.
    cl_oContent = new QFrame();
    cl_oContent->setObjectName(QStringLiteral("frame_cards"));
    cl_oScroll->setWidget(cl_oContent);
    // Both are watched because a card's width comes from the column and the range in view from the
    // viewport.
    cl_oScroll->viewport()->installEventFilter(this);
    cl_oContent->installEventFilter(this);
    connect(cl_oScroll->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &_cl_devicelist::cl_fPlaceCards);
    grid->addWidget(cl_oScroll, 1, 0);

    cl_fAddSavedCards();
}

_cl_devicelist::~_cl_devicelist()
{
    // The cards go with the column; nothing is placed any more meanwhile.
    cl_vPlacing = true;
    // ~QWidget destroys these two only after the members of this class are gone, so no event of
    // theirs may come back here by then.
    cl_oScroll->viewport()->removeEventFilter(this);
    cl_oContent->removeEventFilter(this);
}

double _cl_devicelist::cl_fScaled(double length) const
{
    const QScreen *shown = screen();
    return shown ? _cl_globalEnv::cl_fScaleFactor(shown->geometry().width()) * length : length;
}

int _cl_devicelist::cl_fPitch() const
{
    return _plc_item::cl_fCardHeight() + int(cl_fScaled(10));
}

void _cl_devicelist::cl_fSetStyleSheets(const QString &normal, const QString &selected)
{
    cl_vNormalSheet = normal;
    cl_vSelectedSheet = selected;
    for (const auto &row : cl_oRows) {
        if (row->card)
            row->card->cl_fSetStyleSheets(normal, selected);
    }
}

_cl_devicelist::Row *_cl_devicelist::cl_fNewRow(_cl_DeviceObject *device)
{
    auto row = std::make_unique<Row>();
    row->device = device;
    row->age = cl_vNextAge++;
    // The container holds the rows by unique_ptr, so this pointer stays good while inserting or
    // erasing other rows shifts the elements; RowIndex relies on that.
    Row *made = row.get();
    // The first row simply comes first; every later one lands just above the
    // row that was made first.
    const auto at = cl_oRows.empty() ? cl_oRows.end() : cl_oRows.end() - 1;
    // Rows made as A, B, C, D thus stand in the column as B, C, D, A, while their ages still rise
    // from A to D.
    cl_oRows.insert(at, std::move(row));
    return made;
}

_cl_devicelist::Row *_cl_devicelist::cl_fRowOf(const _cl_DeviceObject *device) const
{
    // Without this, null would match a row whose device is gone.
    if (!device)
        return nullptr;
    for (const auto &row : cl_oRows) {
        if (row->device == device)
            return row.get();
    }
    return nullptr;
}

void _cl_devicelist::cl_fTellUploadedCopy(const _cl_DeviceObject *device, const QString &headline,
                                          const QString &second, quint64 programMark)
{
    Row *row = cl_fRowOf(device);
    if (!row)
        return;
    if (row->card) {
        row->card->cl_fTellUploadedCopy(headline, second, programMark);
        return;
    }
    // No card stands now: the notice waits in the row for cl_fMakeCard, and a later one replaces
    // it.
    row->noticeHeadline = headline;
    row->noticeSecond = second;
    row->noticeProgramMark = programMark;
}

void _cl_devicelist::cl_fTakeCardMarks(Row &row)
{
    _plc_item *card = row.card;
    if (!card)
        return;
    // A row made by cl_fAddCard starts with no device and takes over the one its card was given
    // since. The stale mark is not copied, as the list sets it on both sides itself.
    if (!row.device)
        row.device = card->cl_fDevice();
    row.editorLinked = card->cl_vEditorLinked;
    row.deleteRequested = card->cl_vDeleteRequested;
    row.manual = card->cl_vManual;
    row.selected = card->cl_vSelected;
}

void _cl_devicelist::cl_fSetOpenProjects(_cl_openProjects *projects)
{
    cl_oOpenProjects = projects;
    for (const auto &row : cl_oRows) {
        if (row->card)
            row->card->cl_oOpenProjects = projects;
    }
}

_plc_item *_cl_devicelist::cl_fMakeCard(Row &row)
{
    auto *card = new _plc_item(cl_vEditorMode, cl_oContent);
    ++cl_vCardsMade;
    card->cl_oOpenProjects = cl_oOpenProjects;
    card->cl_fSetStyleSheets(cl_vNormalSheet, cl_vSelectedSheet);
    connect(card, &_plc_item::cl_fsigCihazBaglan, this, &_cl_devicelist::cl_clslotPLCBaglan);
    connect(card, &_plc_item::cl_fUploadOK, this, &_cl_devicelist::cl_fUploadBitti);
    connect(card, &_plc_item::cl_fSendMacAdresi, this, &_cl_devicelist::cl_fSendedFromitemMacAdres);
    if (row.manual)
        card->cl_fSetManual();
    card->cl_vStale = row.stale;
    card->cl_vDeleteRequested = row.deleteRequested;
    card->cl_vEditorLinked = row.editorLinked;
    if (row.device)
        card->cl_fSetDevice(row.device);
    card->cl_fSetSelected(row.selected);
    if (row.device)
        card->cl_fUpdateFromDevice(true);
    // Delivered once: clearing the headline keeps the next card of this row from repeating the
    // notice.
    if (!row.noticeHeadline.isEmpty()) {
        card->cl_fTellUploadedCopy(row.noticeHeadline, row.noticeSecond, row.noticeProgramMark);
        row.noticeHeadline.clear();
        row.noticeSecond.clear();
    }
    // A card that comes into view stands there as if it had always been:
    // its front page does not slide in.
    card->cl_fPager()->cl_fFinishSlide();
    row.card = card;
    return card;
}

void _cl_devicelist::cl_fGiveUpCard(Row &row)
{
    _plc_item *card = row.card;
    if (!card)
        return;
    // The marks have to be read while the row still points to the card. deleteLater leaves the
    // widget alive until control is back in the event loop, so card code that is still running can
    // finish.
    cl_fTakeCardMarks(row);
    row.card = nullptr;
    card->hide();
    card->deleteLater();
}

void _cl_devicelist::cl_fPlaceCards()
{
    // Resizing the column or showing cards can send a resize or scroll change back here; the flag
    // makes such a nested call return before it touches the rows being walked.
    if (cl_vPlacing)
        return;
    cl_vPlacing = true;
    QStyle *style = cl_oContent->style();
    const int left = style->pixelMetric(QStyle::PM_LayoutLeftMargin);
    const int right = style->pixelMetric(QStyle::PM_LayoutRightMargin);
    const int top = style->pixelMetric(QStyle::PM_LayoutTopMargin);
    const int bottom = style->pixelMetric(QStyle::PM_LayoutBottomMargin);
    const int height = _plc_item::cl_fCardHeight();
    const int pitch = cl_fPitch();
    const int count = int(cl_oRows.size());
    // The last row adds its height, not a pitch, so no gap follows it. With margins of 9, height
    // 100 and pitch 110, three rows need 9 + 220 + 100 + 9 = 338.
    const int whole = count == 0 ? 0 : top + (count - 1) * pitch + height + bottom;
    if (cl_oContent->minimumHeight() != whole)
        cl_oContent->setMinimumHeight(whole);

    // The rows whose places meet the view; none while the list is not shown.
    int first = 0;
    int last = -1;
    const QWidget *view = cl_oScroll->viewport();
    // While the list is hidden, the empty range 0 to -1 makes the loop below give up the cards
    // that are not in use.
    if (isVisible() && view->height() > 0) {
        // A double, so the divisions below keep their fractions for floor and ceil. With top 9,
        // height 100, pitch 110, a view 200 high and the bar at 109, first is 1, as row 0 ends
        // just at 109, and last is 2: row 2 begins at 229, but row 3 at 339, below the view's end
        // at 309.
        const double from = cl_oScroll->verticalScrollBar()->value();
        first = qMax(0, int(std::floor((from - top - height) / pitch)) + 1);
        last = qMin(count - 1, int(std::ceil((from + view->height() - top) / pitch)) - 1);
    }
    const int width = qMax(0, cl_oContent->width() - left - right);
    for (int i = 0; i < count; ++i) {
        Row &row = *cl_oRows[size_t(i)];
        const bool inView = i >= first && i <= last;
        if (!row.card) {
            if (!inView || !row.device)
                continue;
            cl_fMakeCard(row);
        } else if (!inView && !row.card->cl_fInUse()) {
            cl_fGiveUpCard(row);
            continue;
        }
        // Also reached by a card in use out of view: it keeps its place in the column, so
        // scrolling back finds it there.
        const QRect place(left, top + i * pitch, width, height);
        if (row.card->geometry() != place)
            row.card->setGeometry(place);
        // A child made after its parent was shown stays hidden until told to show.
        if (row.card->isHidden())
            row.card->show();
    }
    cl_vPlacing = false;
}

void _cl_devicelist::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    cl_fPlaceCards();
}

void _cl_devicelist::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    cl_fPlaceCards();
}

bool _cl_devicelist::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize && (watched == cl_oScroll->viewport() || watched == cl_oContent))
        cl_fPlaceCards();
    return QWidget::eventFilter(watched, event);
}

QList<const _cl_devicelist::Row *> _cl_devicelist::cl_fRowsByAge() const
{
    QList<const Row *> rows;
    rows.reserve(int(cl_oRows.size()));
    for (const auto &row : cl_oRows)
        rows << row.get();
    std::sort(rows.begin(), rows.end(), [](const Row *a, const Row *b) { return a->age < b->age; });
    return rows;
}

QList<_cl_DeviceObject *> _cl_devicelist::cl_fDevices() const
{
    QList<_cl_DeviceObject *> devices;
    for (const Row *row : cl_fRowsByAge()) {
        _plc_item *card = row->card;
        // One entry for each row, null for a row with no device, so callers must be ready for
        // nulls.
        devices << (row->device ? row->device.data() : card ? card->cl_fDevice() : nullptr);
    }
    return devices;
}

QList<_cl_DeviceObject *> _cl_devicelist::cl_fDevicesInColumn() const
{
    QList<_cl_DeviceObject *> devices;
    for (const auto &row : cl_oRows) {
        _plc_item *card = row->card;
        devices << (row->device ? row->device.data() : card ? card->cl_fDevice() : nullptr);
    }
    return devices;
}

bool _cl_devicelist::cl_fHighlighted(const _cl_DeviceObject *device) const
{
    const Row *row = cl_fRowOf(device);
    if (!row)
        return false;
    return row->card ? row->card->cl_vSelected : row->selected;
}

bool _cl_devicelist::cl_fEnteredByHand(const _cl_DeviceObject *device) const
{
    const Row *row = cl_fRowOf(device);
    return row && (row->card ? row->card->cl_vManual : row->manual);
}

_plc_item *_cl_devicelist::cl_fCardOf(const _cl_DeviceObject *device) const
{
    const Row *row = cl_fRowOf(device);
    return row ? row->card.data() : nullptr;
}

QList<_plc_item *> _cl_devicelist::cl_fCards() const
{
    QList<_plc_item *> cards;
    for (const Row *row : cl_fRowsByAge()) {
        if (row->card)
            cards << row->card;
    }
    return cards;
}

QStringList _cl_devicelist::cl_fUnsentEntries() const
{
    // A card holding such entries is never given up, in view or not.
    QStringList unsent;
    for (const auto &row : cl_oRows) {
        if (row->card)
            unsent << row->card->cl_fUnsentEntries();
    }
    return unsent;
}

QString _cl_devicelist::cl_fUnsentLeftBehind() const
{
    const QStringList unsent = cl_fUnsentEntries();
    if (unsent.isEmpty())
        return QString();
    return tr("Cihaz kartında gönderilmemiş giriş duruyor (kart yazılanı saklıyor): %1")
        .arg(unsent.join(QStringLiteral("; ")));
}

QList<_plc_item *> _cl_devicelist::cl_fCardsInColumn() const
{
    QList<_plc_item *> cards;
    for (const auto &row : cl_oRows) {
        if (row->card)
            cards << row->card;
    }
    return cards;
}

_plc_item *_cl_devicelist::cl_fAddCard()
{
    // The card is made at once, since cl_fPlaceCards makes none for a row with no device.
    Row *row = cl_fNewRow(nullptr);
    return cl_fMakeCard(*row);
}

_cl_devicelist::RowIndex _cl_devicelist::cl_fIndex() const
{
    // By the MAC address text of the row's device; of two rows of one text,
    // the one made first.
    RowIndex index;
    index.reserve(int(cl_oRows.size()));
    for (const auto &row : cl_oRows) {
        if (!row->device)
            continue;
        // A text met for the first time gets a null entry, which the test below fills; an older
        // row then displaces a younger one.
        Row *&entry = index[row->device->cl_vMac];
        if (!entry || row->age < entry->age)
            entry = row.get();
    }
    return index;
}

void _cl_devicelist::cl_fShowRow(_cl_DeviceObject *device, bool highlight, RowIndex &index)
{
    Row *row = index.value(device->cl_vMac);
    if (row) {
        // Clearing the stale mark is what spares the row in the sweep of cl_fRefreshList. With no
        // card to update, the device is refreshed directly.
        row->selected = highlight;
        row->stale = 0;
        if (_plc_item *card = row->card) {
            card->cl_fSetSelected(highlight);
            card->cl_vStale = 0;
            card->cl_fUpdateFromDevice(false);
        } else {
            _plc_item::cl_fRefreshDevice(device);
        }
        return;
    }
    row = cl_fNewRow(device);
    row->selected = highlight;
    // Entered at once, so another device with this text in the same pass finds the row instead of
    // getting a second one.
    index.insert(device->cl_vMac, row);
    _plc_item::cl_fRefreshDevice(device);
}

void _cl_devicelist::cl_fShowDevice(_cl_DeviceObject *device, bool highlight)
{
    if (!device)
        return;
    RowIndex index = cl_fIndex();
    cl_fShowRow(device, highlight, index);
    cl_fPlaceCards();
}

// First every row goes stale, then the devices that pass the filter clear the mark or get a row,
// and last the rows left stale are collected and removed. The manual mark protects a row from
// going for staleness, but not from a delete request or a device missing from the map.
void _cl_devicelist::cl_fRefreshList(const QString &linkedMac)
{
    for (const auto &row : cl_oRows) {
        // Taken first, because the sweep reads these marks from the row and not from the card.
        cl_fTakeCardMarks(*row);
        row->stale = 1;
        if (row->card)
            row->card->cl_vStale = 1;
    }

    if (cl_vFilterCode != -1) {
        RowIndex index = cl_fIndex();
        const QMap<QString, _cl_DeviceObject *> devices = cl_oDeviceMap;
        for (auto it = devices.constBegin(); it != devices.constEnd(); ++it) {
            _cl_DeviceObject *device = it.value();
            if (!device || !device->cl_vConnected)
                continue;
            const bool highlight = device->cl_vLinkType != 2 && device->cl_vMac == linkedMac;
            if (cl_vFilterCode == 9999)
                cl_fShowRow(device, highlight, index);
            else if (cl_vFilterCode == 0 && device->cl_vUsbModel == 0)
                cl_fShowRow(device, highlight, index);
            else if (cl_vFilterCode >= 1 && cl_vFilterCode <= 6 && device->cl_vUsbModel != 0)
                cl_fShowRow(device, false, index);
        }
    }

    // Collected first, since erasing inside the loop would invalidate its iterators.
    std::vector<Row *> gone;
    for (const auto &row : cl_oRows) {
        _cl_DeviceObject *device = row->device;
        // Comes before the tests below, so in editor mode a row the editor is linked to stays
        // while its device is connected, even with a delete request or out of the map.
        if (row->editorLinked && cl_vEditorMode && device && device->cl_vConnected)
            continue;
        const bool missing = !device || !cl_oDeviceMap.contains(device->cl_vMac);
        // A card waiting for the outcome of what it started keeps its row
        // while its controller is out of sight (a reboot, say), and so does
        // one holding what the user typed and has not sent yet.
        const bool waiting =
            row->card && (row->card->cl_fAwaitingOutcome() || !row->card->cl_fUnsentEntries().isEmpty());
        if ((row->stale && !row->manual && !waiting) || row->deleteRequested || missing)
            gone.push_back(row.get());
    }
    for (Row *row : gone)
        cl_fRemoveRow(row, row->deleteRequested);
    cl_fPlaceCards();
}

void _cl_devicelist::cl_fRemoveRow(Row *row, bool deleteDevice)
{
    // The map entry is removed while the row still gives the MAC text. The device object itself is
    // not destroyed here.
    if (deleteDevice && row->device)
        cl_oDeviceMap.remove(row->device->cl_vMac);
    if (_plc_item *card = row->card) {
        card->hide();
        card->deleteLater();
    }
    const auto at = std::find_if(cl_oRows.begin(), cl_oRows.end(),
                                 [row](const std::unique_ptr<Row> &each) { return each.get() == row; });
    // Erasing destroys the row, so the pointer must not be used after this.
    if (at != cl_oRows.end())
        cl_oRows.erase(at);
}

void _cl_devicelist::cl_fAddSavedCards()
{
    const QMap<QString, _cl_DeviceObject *> devices = cl_oDeviceMap;
    for (_cl_DeviceObject *device : devices) {
        // Only link types 1 and 2 get a row at the start; a hand-added controller has type 1. The
        // manual mark keeps these rows in the list when a refresh finds their device not
        // connected.
        if (!device || (device->cl_vLinkType != 1 && device->cl_vLinkType != 2))
            continue;
        Row *row = cl_fNewRow(device);
        row->manual = 1;
        _plc_item::cl_fRefreshDevice(device);
    }
    cl_fPlaceCards();
}

void _cl_devicelist::cl_fManualCihazEkle(bool checked)
{
    Q_UNUSED(checked)
    // A MAC text no device has yet, so that a hand-added controller never
    // takes over another one; only when all 256 are taken is one reused.
    const QString prefix = LinkSettings::cl_fMacVendorPrefix();
    int n = 0;
    QString mac;
    for (int tries = 0; tries < 256; ++tries) {
        // Only the low byte of the id is used: an id of 300 gives 44, so the text ends in
        // "2c:00:00" and the name becomes PLC_44.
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
    Row *row = cl_fNewRow(device);
    row->manual = 1;
    cl_fPlaceCards();
}

void _cl_devicelist::cl_clslotPLCBaglan(_plc_item *item)
{
    // With a direct connection the receivers have run when emit returns, so the marks read below
    // include what they set.
    emit cl_clsignalPLCBaglan(item);
    // The editor marks the card it linked to; the mark belongs to the row.
    for (const auto &row : cl_oRows) {
        if (row->card == item)
            cl_fTakeCardMarks(*row);
    }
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
