#include "link/views/plc_item.h"

#include "core/filedialog.h"
#include "core/globalenv.h"
#include "core/projectfilename.h"
#include "core/savefiledialog.h"
#include "core/shownastext.h"
#include "core/whennomodal.h"
#include "link/deviceobject.h"
#include "link/linksettings.h"
#include "link/plccomm.h"
#include "link/views/cardentries.h"
#include "link/views/linkviewresources.h"
#include "link/views/openprojects.h"
#include "link/views/pager.h"
#include "ui_plc_item.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMap>
#include <QMessageBox>
#include <QResizeEvent>
#include <QStackedWidget>
#include <QTimer>

namespace lumera {

_cl_DeviceObject *_plc_item::cl_fDevice() const
{
    return cl_oDevice;
}

namespace {
// Devices whose move to another address is being asked about, and the
// address the user refused for each: one question per move, whichever card
// hears of it first.
QMap<const _cl_DeviceObject *, QString> &addressQuestions()
{
    static QMap<const _cl_DeviceObject *, QString> questions;
    return questions;
}
} // namespace

_plc_item::_plc_item(bool editorMode, QWidget *parent) : QWidget(parent), cl_vEditorMode(editorMode)
{
    cl_vChooseFile = [this](QWidget *owner, const QString &folder, const QString &filter, bool save) {
        // The upload's target: a saved project there is named in the
        // dialog's question, which "Devam" then does not ask again; a name
        // the files saved beside a project cannot be named after is refused.
        if (save)
            return _cl_saveFileDialog::cl_fAsk(
                owner, QString(), folder, filter,
                [this](const QString &file) { return cl_fUploadDialogNote(file); },
                [](const QString &file) { return _cl_projectFileName::cl_fRefusal(file); });
        return _cl_fileDialog::cl_fAskOpen(owner, QString(), folder, {filter});
    };
    cl_vAsk = [](QWidget *owner, const QString &text) {
        return cl_fMessageBox(owner, QMessageBox::Question, tr("Cihaz"), text,
                              QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    };
    cl_vNow = [] { return QDateTime::currentDateTime(); };
    cl_fInitLinkViewResources();
    // Cards travel by pointer in queued calls and signal spies.
    qRegisterMetaType<lumera::_plc_item *>("lumera::_plc_item*");

    // 1. The form.
    cl_oForm = new Ui::_plc_item;
    cl_oForm->setupUi(this);
    // What the controller tells (its name, firmware, addresses) is shown as
    // it stands, never as markup.
    cl_fFormShowsText(this);
    setObjectName(QStringLiteral("devicetaban"));

    // 2. The pager over the whole card.
    cl_oPager = new _cl_pager(this);
    connect(cl_oPager, &_cl_pager::cl_fpencereacildi, this, &_plc_item::cl_fPencereAcildi);
    connect(cl_oPager, &_cl_pager::cl_sIdle, this, &_plc_item::cl_fShowWaitingOutcomes);
    cl_oPager->move(0, 0);
    cl_oPager->resize(int(cl_oGlobalEnv->cl_fScaleX(85)), cl_fCardHeight());
    cl_oPager->show();

    // 3. The pages, out of the designer's stack into the pager.
    // Each page by its name, with the title its header shows where the name
    // is not a word a user reads.
    struct Page
    {
        QString name;
        QWidget *widget;
        QString title;
    };
    const QList<Page> pages = {
        {tr("PLC"), cl_oForm->page_plc, QString()},
        {tr("Ayarlar"), cl_oForm->page_ayarlar, QString()},
        {tr("IPAyar"), cl_oForm->page_ipayar, tr("IP ayarları")},
        {tr("RTC"), cl_oForm->page_rtc, QString()},
        {tr("Upload"), cl_oForm->page_upload, QString()},
        {tr("Run teyid"), cl_oForm->page_runteyid, tr("Çalıştırma onayı")},
        {tr("Firmware upgrade"), cl_oForm->page_firmwareupgrade, QString()},
        {tr("Upgrade"), cl_oForm->page_upgrade, QString()},
        {tr("Upload ayarlar"), cl_oForm->page_uploadayarlar, tr("Upload ayarları")},
        {tr("WQD Ayar"), cl_oForm->page_wqdayar, tr("WQD ayarları")},
        {tr("Statik IP"), cl_oForm->page_statikip, QString()},
        {tr("Program yükle"), cl_oForm->page_programyukle, QString()},
        {tr("Ladder yükleme"), cl_oForm->page_ladderyukleme, QString()},
        {tr("Firmware update"), cl_oForm->page_firmwareupdate, QString()},
    };
    for (const Page &page : pages) {
        cl_oForm->stackedWidget->removeWidget(page.widget);
        cl_oPager->cl_fAddPage(page.name, page.widget, page.title);
    }
    // The pages that show an upload, an image or a program going over while
    // it runs: once its outcome shows, back goes past them.
    for (const QString &progress : {tr("Upload"), tr("Firmware upgrade"), tr("Ladder yükleme")})
        cl_oPager->cl_fSetProgressPage(progress);
    cl_oForm->stackedWidget->hide();
    cl_oPager->cl_fSetRootPage(tr("PLC"));

    // 4. Locked until the device is logged in.
    cl_oForm->toolButton_3->setVisible(!cl_vEditorMode);
    cl_oForm->toolButton->hide();
    cl_fLockSettings(true, cl_fLoginFirstText());
    cl_oForm->lineEdit->setReadOnly(true);

    // 5. As high as the pager, as wide as the list.
    setMinimumHeight(cl_oPager->height());
    setMaximumHeight(cl_oPager->height());
    setSizePolicy(QSizePolicy::Expanding, sizePolicy().verticalPolicy());

    // 6.
    cl_oForm->comboBox->addItem(tr("Dinamik IP"));
    cl_oForm->comboBox->addItem(tr("USB Bağlantı"));
    cl_oForm->comboBox->setCurrentIndex(0);
    cl_oForm->pushButton_11->hide();
    // The remote form's MAC field shows the form a MAC address takes.
    cl_oForm->lineEdit_4->setPlaceholderText(LinkSettings::cl_fMacVendorPrefix() + QStringLiteral("01:02:03"));

    cl_vRunQuestion = cl_oForm->label_30->text();

    cl_fConnectForms();
    cl_oEntries = new _cl_cardEntries(this);
    cl_fWatchEntries();
    const QPointer<_plc_item> self(this);
    cl_oPager->cl_vMayLeave = [self](const QStringList &pages) { return !self || self->cl_fMayLeavePages(pages); };
}

_plc_item::~_plc_item()
{
    delete cl_oForm;
}

void _plc_item::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    cl_oPager->resize(width(), cl_oPager->height());
}

void _plc_item::cl_fSetDevice(_cl_DeviceObject *device)
{
    if (cl_oDevice && cl_oDevice != device)
        disconnect(cl_oDevice, nullptr, this, nullptr);
    cl_oDevice = device;
    if (!device)
        return;
    connect(device, &_cl_DeviceObject::cl_fDeviceStatus, this, &_plc_item::cl_sEditorCihazStatusChanged,
            Qt::UniqueConnection);
    connect(device, &_cl_DeviceObject::cl_sAddressChangePending, this, &_plc_item::cl_fAskAddressChange,
            Qt::UniqueConnection);
    connect(device, &_cl_DeviceObject::cl_sRunCommandWaits, this, &_plc_item::cl_fRunCommandWaits,
            Qt::UniqueConnection);
    // After the handler above, which answers the card's login.
    connect(device, &_cl_DeviceObject::cl_fDeviceStatus, this, &_plc_item::cl_fLoginWaitEnds,
            Qt::UniqueConnection);
    if (device->cl_vCommStatus == 7)
        cl_fSetControlsEnabled(true);
    cl_oForm->toolButton_8->setVisible(cl_oGlobalEnv->cl_fPlcModel(device->cl_vPlcModel).cl_vCardFlag);
    // A card is made when its controller comes into a list's view, which may
    // be after discovery saw the controller move.
    if (!device->cl_vPendingIp.isEmpty())
        cl_fAskAddressChange();
}

void _plc_item::cl_fRunCommandWaits(bool waiting)
{
    const QString waits = tr("Cevap bekleniyor..");
    if (!cl_oRunWaitShown) {
        cl_oRunWaitShown = new QTimer(this);
        cl_oRunWaitShown->setSingleShot(true);
        connect(cl_oRunWaitShown, &QTimer::timeout, this, [this, waits] {
            if (!cl_oDevice || !cl_oDevice->cl_fRunCommandOut())
                return;
            cl_vRunStateBeforeWait = cl_oForm->label_10->text();
            cl_oForm->label_10->setText(waits);
        });
    }
    if (waiting) {
        // The same few seconds after which the project's window tells its wait.
        cl_oRunWaitShown->start(LinkSettings::cl_fMs(3000));
        return;
    }
    cl_oRunWaitShown->stop();
    // The outcome (or the state read again) says the state from here on; an
    // outcome that tells none leaves the state shown before.
    if (cl_oForm->label_10->text() == waits)
        cl_oForm->label_10->setText(cl_vRunStateBeforeWait);
}

void _plc_item::cl_fStateKnownAfterAll(bool running)
{
    const int command = cl_vNotKnownCommand;
    cl_vNotKnownCommand = 0;
    // Only while the notice that said "not known" is the one in sight: the
    // project's panel and log say the state the controller tells now, and so
    // does the card, rather than a red "not known" beside them.
    if (command == 0 || !cl_oPager->cl_fNoticeInSight())
        return;
    const bool done = (command == 1) == running;
    const QString headline = command == 1 ? (done ? tr("PLC Çalıştı") : tr("PLC çalıştırılamadı!"))
                                          : (done ? tr("PLC Durdu") : tr("PLC durdurulamadı!"));
    QString second = cl_vNotKnownReason;
    if (!second.isEmpty())
        second += QStringLiteral("<br/>");
    second +=
        (running ? tr("PLC'nin sonra bildirdiği durumu: RUN") : tr("PLC'nin sonra bildirdiği durumu: STOP"))
            .toHtmlEscaped();
    cl_oPager->cl_fRewordNotice(headline, done ? 0 : 1, second);
}

int _plc_item::cl_fCardHeight()
{
    // The pages' height, and the room of the wait line under them.
    return int(cl_oGlobalEnv->cl_fScaleX(90)) + _cl_pager::cl_fWaitRoomHeight();
}

void _plc_item::cl_fRefreshDevice(_cl_DeviceObject *device)
{
    if (device && device->cl_vLinkType == 2)
        device->cl_vIp.clear();
}

bool _plc_item::cl_fRunOperation(const std::function<void()> &operation, int longestWaitMs)
{
    // The work under way goes on: a command now would reach the controller
    // under it (a stop mid-transfer, a login over its console).
    if (cl_fRefusedAsBusy())
        return false;
    // The operation runs in event loops of its own, in which the card may go
    // with its list.
    const QPointer<_plc_item> alive(this);
    if (cl_vOperations == 0)
        cl_vStoppedHere = false;
    ++cl_vOperations;
    // The press is taken: the button that made it takes no second one
    // while the controller is asked (a page's "Devam" stayed pressable and
    // said nothing for as long as a silent controller took).
    QPointer<QAbstractButton> pressed = qobject_cast<QAbstractButton *>(sender());
    if (pressed && pressed->isEnabled())
        pressed->setEnabled(false);
    else
        pressed = nullptr;
    const bool outermost = cl_vOperations == 1;
    if (outermost)
        cl_fWaitToldAfter(longestWaitMs);
    operation();
    if (!alive)
        return true;
    --cl_vOperations;
    // A login goes on after its call returned, until its outcome.
    if (outermost && !cl_vConnectRequest) {
        cl_oWaitTold->stop();
        cl_oPager->cl_fEndWait();
    }
    if (pressed)
        cl_fGiveBackButton(pressed);
    return true;
}

void _plc_item::cl_fLoginWaitEnds()
{
    // The login this card asked for has had its outcome (linked, refused,
    // not come about): the wait it told is over.
    if (cl_vConnectRequest || cl_vOperations > 0 || !cl_oWaitTold)
        return;
    cl_oWaitTold->stop();
    cl_oPager->cl_fEndWait();
}

void _plc_item::cl_fGiveBackButton(QAbstractButton *button)
{
    // As the card's own rules have it now: the operation may have locked
    // the settings (a restart, a lost link) or taken the console away.
    Ui::_plc_item &f = *cl_oForm;
    if (button == f.push_set)
        button->setEnabled(f.push_ayarlar->isEnabled());
    else if (button == f.toolButton_7 || button == f.toolButton_6)
        button->setEnabled(cl_fHasConsole());
    else
        button->setEnabled(true);
}

void _plc_item::cl_fWaitToldAfter(int longestWaitMs)
{
    if (!cl_oWaitTold) {
        cl_oWaitTold = new QTimer(this);
        cl_oWaitTold->setSingleShot(true);
    }
    cl_oWaitTold->disconnect();
    // The same few seconds after which a project's window tells its wait,
    // and the bound the link keeps, so that the time told is the time waited.
    const _cl_DeviceObject *device = cl_oDevice;
    const int exchangeMs = device ? device->cl_fExchangeWaitMs() : PLCComm::cl_cDefaultWaitMs;
    const int longestMs = LinkSettings::cl_fMs(longestWaitMs > 0 ? longestWaitMs : exchangeMs);
    connect(cl_oWaitTold, &QTimer::timeout, this, [this, longestMs] {
        // A transfer's page shows its own progress.
        if ((cl_vOperations == 0 && !cl_vConnectRequest) || cl_oPager->cl_fShowsProgress())
            return;
        const int seconds = qMax(1, (longestMs + 999) / 1000);
        cl_oPager->cl_fShowWait(tr("PLC'nin cevabı bekleniyor (en çok %1 saniye)...").arg(seconds));
    });
    cl_oWaitTold->start(LinkSettings::cl_fMs(cl_cWaitToldAfterMs));
}

bool _plc_item::cl_fAwaitingOutcome() const
{
    return cl_vOperations > 0 || cl_vUploadRunning || cl_vPending != 0;
}

bool _plc_item::cl_fInUse() const
{
    if (cl_fAwaitingOutcome() || cl_vConnectRequest || cl_vRunRequest || cl_vStopRequest ||
        !cl_vWaitingOutcomes.isEmpty())
        return true;
    // A page behind the front page (the front page's own slide does not count).
    if (cl_oPager->cl_fHistory().size() > 1)
        return true;
    // What is typed and not yet sent goes with the card.
    if (!cl_oEntries->cl_fUntaken().isEmpty())
        return true;
    const QWidget *focus = QApplication::focusWidget();
    return focus && isAncestorOf(focus);
}

void _plc_item::cl_fUpdateFromDevice(bool withName)
{
    _cl_DeviceObject *device = cl_oDevice;
    if (!device)
        return;
    Ui::_plc_item &f = *cl_oForm;
    // The card offers the way the controller is reached, wherever the card
    // was made: a controller added by hand in a project and linked over the
    // broker keeps that link on the start page's card too, and its settings
    // open as that link's (not as a dynamic address's, which would drop it).
    const QString kind = device->cl_vLinkType == 1   ? tr("Statik IP")
                         : device->cl_vLinkType == 2 ? tr("WQD Bağlantı")
                                                     : QString();
    if (!kind.isEmpty() && f.comboBox->findText(kind) < 0)
        f.comboBox->addItem(kind);
    switch (device->cl_vLinkType) {
    case 1:
        f.comboBox->setCurrentText(tr("Statik IP"));
        // What is typed on the form and not yet applied stays in sight.
        cl_oEntries->cl_fShow(f.lineEdit_18, device->cl_vIp);
        f.label_8->setText(device->cl_vIp);
        cl_oEntries->cl_fShow(f.line_statikport, device->cl_vPortText);
        cl_oEntries->cl_fShow(f.line_downloadport, QString::number(device->cl_vDownloadPort));
        cl_oEntries->cl_fShow(f.line_uploadport, QString::number(device->cl_vUploadPort));
        break;
    case 2:
        f.lineEdit_20->setPlaceholderText(cl_oGlobalEnv->cl_vRemoteServer);
        f.comboBox->setCurrentText(tr("WQD Bağlantı"));
        cl_oEntries->cl_fShow(f.lineEdit_20, device->cl_vBrokerHost);
        cl_oEntries->cl_fShow(f.lineEdit_4, device->cl_vMac);
        cl_fRefreshDevice(device);
        f.label_7->setText(device->cl_vMac);
        f.label_8->setText(device->cl_vIp);
        break;
    case 0:
        f.comboBox->setCurrentText(tr("Dinamik IP"));
        f.label_7->setText(device->cl_vMac);
        f.label_8->setText(device->cl_vIp);
        break;
    case 3:
        f.comboBox->setCurrentIndex(1);
        f.pushButton_12->setText(tr("Port"));
        f.label_7->setText(device->cl_vPortText);
        f.label_4->setText(tr("Revizyon"));
        f.label_8->setText(device->cl_vRevision);
        f.toolButton_5->hide();
        f.label_12->setText(tr("Menü şifresini değiştir"));
        f.label_11->setVisible(device->cl_vUsbModel == 0);
        f.lineEdit_2->setVisible(device->cl_vUsbModel == 0);
        break;
    default:
        break;
    }
    if (withName) {
        cl_oEntries->cl_fShow(f.lineEdit, device->cl_vName);
        setStyleSheet(cl_vSelected ? cl_vSelectedSheet : cl_vNormalSheet);
        update();
    }
    const _cl_plcModel model = cl_oGlobalEnv->cl_fPlcModel(device->cl_vPlcModel);
    f.label_9->setText(model.cl_vModelName.isEmpty()
                           ? device->cl_vFirmware
                           : device->cl_vFirmware + QLatin1Char(' ') + model.cl_vModelName);
    f.label_33->setText(device->cl_vLoader);
    if (device->cl_vLoader == QLatin1String("0"))
        cl_oEntries->cl_fShow(f.lineEdit, tr("Bootloader yükleyiniz!"));
    // While a run or stop waits for its own answer, a state the controller
    // says meanwhile (a discovery pass refreshes the card) is no answer: the
    // card says that it waits, as the project's window does, and the
    // command's outcome tells the state.
    if (!device->cl_fRunCommandOut()) {
        if (device->cl_vRunState == QLatin1String("0") || device->cl_vRunState == QLatin1String("2"))
            f.label_10->setText(tr("Stop"));
        else if (device->cl_vRunState == QLatin1String("1") || device->cl_vRunState == QLatin1String("3"))
            f.label_10->setText(tr("Run"));
    }
    f.toolButton_8->setVisible(model.cl_vCardFlag);
}

void _plc_item::cl_fSetControlsEnabled(bool on)
{
    Ui::_plc_item &f = *cl_oForm;
    if (cl_vManual) {
        cl_fLockSettings(false);
        f.lineEdit->setReadOnly(true);
        if (cl_fLinkKind() == 1 || cl_fLinkKind() == 2)
            f.toolButton_3->hide();
        return;
    }
    cl_fLockSettings(!on, cl_fLoginFirstText());
    f.lineEdit->setReadOnly(!on);
}

void _plc_item::cl_fLockSettings(bool locked, const QString &why)
{
    // Locked, they look it (the theme's disabled face) and say why and how
    // they come back; a tooltip shows over a disabled button too.
    // The first reason stays while they are locked: the link's loss that
    // follows a restart says less than the restart did.
    for (QPushButton *button : {cl_oForm->push_ayarlar, cl_oForm->push_set}) {
        const bool toldAlready = locked && !button->isEnabled() && !button->toolTip().isEmpty();
        button->setEnabled(!locked);
        if (!toldAlready)
            button->setToolTip(locked ? why : QString());
    }
}

QString _plc_item::cl_fLoginFirstText()
{
    return tr("Önce PLC'ye bağlanınız: şifreyi yazıp \"Bağlan\"a basınız.");
}

void _plc_item::cl_fSetSelected(bool selected)
{
    cl_vSelected = selected;
    if (selected != cl_vPreviousSelected || cl_vNoStyleYet) {
        setStyleSheet(selected ? cl_vSelectedSheet : cl_vNormalSheet);
        update();
    }
    cl_vPreviousSelected = selected;
    cl_vNoStyleYet = false;
}

void _plc_item::cl_fSetStyleSheets(const QString &normal, const QString &selected)
{
    cl_vNormalSheet = normal;
    cl_vSelectedSheet = selected;
    setStyleSheet(cl_vSelected ? cl_vSelectedSheet : cl_vNormalSheet);
    cl_vPreviousSelected = cl_vSelected;
}

void _plc_item::cl_fSetManual()
{
    Ui::_plc_item &f = *cl_oForm;
    cl_vManual = 1;
    cl_fLockSettings(false);
    f.lineEdit->setReadOnly(true);
    if (cl_fLinkKind() == 1 || cl_fLinkKind() == 2)
        f.toolButton_3->hide();
    f.comboBox->clear();
    f.comboBox->addItem(tr("Statik IP"));
    f.comboBox->addItem(tr("WQD Bağlantı"));
    f.comboBox->setCurrentIndex(0);
    f.pushButton_11->show();
}

int _plc_item::cl_fLinkKind() const
{
    const QString text = cl_oForm->comboBox->currentText();
    if (text == tr("Statik IP"))
        return 1;
    if (text == tr("WQD Bağlantı"))
        return 2;
    if (text == tr("USB Bağlantı"))
        return 3;
    return 0;
}

bool _plc_item::cl_fHasConsole() const
{
    return cl_oDevice && cl_oDevice->cl_oTCPTelnet;
}

bool _plc_item::cl_fLinkShared() const
{
    const _cl_DeviceObject *device = cl_oDevice;
    return device && device->cl_oTCPTelnet && device->cl_vConnected && device->cl_vCommStatus == 7;
}

void _plc_item::cl_fShowOutcome(const std::function<void()> &outcome)
{
    // Another outcome in sight is not the "not known" one any more.
    const auto show = [this, outcome] {
        cl_vNotKnownCommand = 0;
        outcome();
    };
    if (cl_oPager->cl_fBusy() || !cl_vWaitingOutcomes.isEmpty()) {
        cl_vWaitingOutcomes.append(show);
        return;
    }
    show();
}

void _plc_item::cl_fShowWaitingOutcomes()
{
    // One at a time: each starts a slide of its own.
    while (!cl_vWaitingOutcomes.isEmpty() && !cl_oPager->cl_fBusy())
        cl_vWaitingOutcomes.takeFirst()();
}

void _plc_item::cl_fRed(const QString &text, const QString &second)
{
    cl_fShowOutcome([this, text, second] { cl_oPager->cl_fShowNotice(text, 1, second); });
}

void _plc_item::cl_fFailed(const QString &text, const QString &reason, int backSteps)
{
    _cl_DeviceObject *device = cl_oDevice;
    const bool running =
        device && (device->cl_vRunState == QLatin1String("1") || device->cl_vRunState == QLatin1String("3"));
    // The controller was stopped for the operation and stays so: the user is
    // told, and not asked to run it, since it would run whatever the failed
    // transfer left behind. Only an operation the controller confirmed asks.
    QString second = reason;
    // Said only of a controller still linked: one that is gone is in no
    // state the card knows of.
    if (cl_vStoppedHere && !running && cl_fLinkShared()) {
        if (!second.isEmpty())
            second += QStringLiteral("<br/>");
        second += tr("PLC Stop konumunda!");
    }
    cl_vStoppedHere = false;
    cl_fShowOutcome([this, text, second, backSteps] {
        if (backSteps != 0)
            cl_oPager->cl_vBackSteps = backSteps;
        cl_oPager->cl_fShowNotice(text, 1, second);
    });
}

void _plc_item::cl_fGreen(const QString &text)
{
    cl_fShowOutcome([this, text] { cl_oPager->cl_fShowNotice(text, 0); });
}

void _plc_item::cl_fFinishedLike33(const QString &text, const QString &second)
{
    // The controller restarts and its link closes: the settings wait for a
    // new login.
    cl_fLockSettings(true, tr("PLC yeniden başlatıldı ve bağlantısı kapandı: PLC açılınca şifreyi yazıp "
                              "\"Bağlan\" ile yeniden bağlanınız."));
    cl_oForm->lineEdit->setReadOnly(true);
    cl_fShowOutcome([this, text, second] {
        cl_oPager->cl_vBackSteps = -1;
        cl_oPager->cl_fShowNotice(text, 0, second);
    });
}

QString _plc_item::cl_fRestartText()
{
    return tr("PLC yeniden başlatılıyor; bağlantısı kapanıyor. PLC açılınca \"Bağlan\" ile yeniden "
              "bağlanınız.")
        .toHtmlEscaped();
}

void _plc_item::cl_sEditorCihazStatusChanged(DeviceStatus status)
{
    _cl_DeviceObject *device = cl_oDevice;
    Ui::_plc_item &f = *cl_oForm;
    const bool startPage = !cl_vEditorMode;
    // Every card of the controller follows its state; the outcome of an
    // operation shows only on the card that started it: while its call
    // runs, or by the card's request and pending marks.
    const bool mine = cl_vOperations > 0;
    const bool myUpload = startPage && (mine || cl_vUploadRunning);
    const auto back = [this](int steps, const std::function<void()> &then) {
        cl_fShowOutcome([this, steps, then] {
            cl_oPager->cl_vBackSteps = steps;
            then();
        });
    };
    const auto green = [this](const QString &text) {
        return [this, text] { cl_oPager->cl_fShowNotice(text, 0); };
    };
    const auto red = [this](const QString &text) {
        return [this, text] { cl_oPager->cl_fShowNotice(text, 1); };
    };
    // While a run or stop command waits for its reply, what the controller
    // says meanwhile of its run state (an information text, a discovery
    // answer) is not that command's outcome: its own reply tells it.
    const bool commandOut = device && device->cl_fRunCommandOut();
    // Why the command failed, as the notice's second line.
    const auto reason = [device] { return device ? cl_fAsMarkup(device->cl_vFailureReason) : QString(); };
    const auto reasonAndStateReadAgain = [device, &reason] {
        if (!device || device->cl_vStateReadAgain.isEmpty())
            return reason();
        return reason() + QStringLiteral("<br/>") + cl_fAsMarkup(device->cl_vStateReadAgain);
    };
    // What a run or stop whose answer was lost did, as the state read again
    // shows it; a refusal, or a link lost under it, is a command not done.
    using Effect = _cl_DeviceObject::CommandEffect;
    const auto effect = [device] {
        return !device || device->cl_vStateReadAgain.isEmpty() ? Effect::NotDone : device->cl_vCommandEffect;
    };
    // Whoever told the controller to take another program, an upload's
    // comparison with the one before says nothing of it.
    cl_fDropCopyNoticeOfAnotherProgram();
    switch (status) {
    case cl_eLinkClosed:
        cl_fSetControlsEnabled(false);
        // This card's "Bağlan" that did not link the controller (nothing
        // answered the login, or no connection could be made) says so.
        if (cl_vConnectRequest) {
            cl_vConnectRequest = 0;
            cl_fRed(tr("PLC'ye bağlanılamadı!"),
                    (device && !device->cl_vFailureReason.isEmpty() ? device->cl_vFailureReason
                                                                    : _cl_DeviceObject::cl_fNoConsoleText())
                        .toHtmlEscaped());
        }
        break;
    case cl_eConnected:
        cl_fSetControlsEnabled(true);
        if (cl_vConnectRequest) {
            cl_vConnectRequest = 0;
            cl_fGreen(tr("Bağlantı sağlandı"));
            cl_fSetSelected(true);
        }
        cl_fUpdateFromDevice(true);
        break;
    case cl_eWrongPassword:
        cl_fSetControlsEnabled(false);
        if (cl_vConnectRequest)
            cl_fRed(tr("Hatalı şifre"));
        cl_vConnectRequest = 0;
        break;
    case cl_eWrongMacAddress:
        cl_vConnectRequest = 0;
        break;
    case cl_eStopped:
        if (mine || cl_vPending == 3)
            cl_vStoppedHere = true;
        // The front page shows the state the controller is in, not one said
        // while a run or stop waits for its own reply.
        if (!commandOut)
            f.label_10->setText(tr("Stop"));
        if (cl_vStopRequest && !commandOut) {
            cl_vStopRequest = 0;
            cl_fGreen(tr("PLC Durdu"));
        }
        if (!commandOut)
            cl_fStateKnownAfterAll(false);
        break;
    case cl_eRunning:
        cl_vStoppedHere = false;
        if (!commandOut)
            f.label_10->setText(tr("Run"));
        if (cl_vRunRequest && !commandOut) {
            cl_vRunRequest = 0;
            cl_fGreen(tr("PLC Çalıştı"));
        }
        if (!commandOut)
            cl_fStateKnownAfterAll(true);
        break;
    case cl_eCannotRun:
        // "Cannot run" only for a controller that refused: a run that got
        // no answer, or one that could not be read, says so and why, with
        // the run state the controller gave when it was asked again, and
        // its heading says what that state shows the controller did.
        if (cl_vRunRequest || mine) {
            if (effect() == Effect::Done)
                cl_fShowOutcome([this, second = reasonAndStateReadAgain()] {
                    cl_oPager->cl_fShowNotice(tr("PLC Çalıştı"), 0, second);
                });
            else if (effect() == Effect::Unknown)
                cl_fShowOutcome([this, second = reasonAndStateReadAgain(), why = reason()] {
                    cl_oPager->cl_fShowNotice(tr("PLC'nin çalışıp çalışmadığı bilinmiyor!"), 1, second);
                    cl_vNotKnownCommand = 1;
                    cl_vNotKnownReason = why;
                });
            else
                cl_fRed(device && (device->cl_vNoAnswer || device->cl_vReplyUnread)
                            ? tr("PLC çalıştırılamadı!")
                            : tr("PLC çalışamıyor"),
                        reasonAndStateReadAgain());
        }
        cl_vRunRequest = 0;
        break;
    case cl_eStopRefused:
        if (cl_vStopRequest || mine) {
            if (effect() == Effect::Done)
                cl_fShowOutcome([this, second = reasonAndStateReadAgain()] {
                    cl_oPager->cl_fShowNotice(tr("PLC Durdu"), 0, second);
                });
            else if (effect() == Effect::Unknown)
                cl_fShowOutcome([this, second = reasonAndStateReadAgain(), why = reason()] {
                    cl_oPager->cl_fShowNotice(tr("PLC'nin durup durmadığı bilinmiyor!"), 1, second);
                    cl_vNotKnownCommand = 2;
                    cl_vNotKnownReason = why;
                });
            else
                cl_fRed(tr("PLC durdurulamadı!"), reasonAndStateReadAgain());
        }
        cl_vStopRequest = 0;
        break;
    case cl_eLogicLoaded:
    case cl_eDownloadFinished:
        f.label_41->setText(tr("Program yüklendi."));
        break;
    case cl_eProgramNotLoaded:
        if (cl_vPending == 3 || mine) {
            // A download that stopped on this computer says why; a firmware
            // update of this card whose data connection did not open ends here too.
            const QString reason = device ? cl_fAsMarkup(device->cl_vFailureReason) : QString();
            const bool package = cl_vPending == 3;
            if (package)
                cl_vPending = 0;
            cl_fFailed(tr("Program yüklenemedi!!"), reason, package ? 3 : 0);
        }
        break;
    case cl_eProgramLoaded:
        if (cl_vPending == 3) {
            cl_vPending = 0;
            // The memory reset the download asked for and did not get is
            // told, with the program that went in.
            const QString notReset = device ? cl_fAsMarkup(device->cl_vMemoryNotReset) : QString();
            if (notReset.isEmpty())
                back(3, green(tr("Program yüklendi.")));
            else
                back(3, [this, notReset] {
                    cl_oPager->cl_fShowNotice(tr("PLC Hafıza sıfırlanamadı!"), 1,
                                              notReset + QStringLiteral("<br/>") + tr("Program yüklendi."));
                });
        }
        break;
    case cl_eProjectFileNotLoaded:
        // A package's program went in and its project copy did not: the
        // card says so, why, and what the controller holds.
        if (cl_vPending == 3) {
            cl_vPending = 0;
            QString second = device ? cl_fAsMarkup(device->cl_vFailureReason) : QString();
            if (!second.isEmpty())
                second += QStringLiteral("<br/>");
            second += tr("Program yüklendi; PLC'de bu projenin kopyası yok.");
            back(3, [this, second] {
                cl_oPager->cl_fShowNotice(tr("Proje kopyası PLC'ye yazılamadı!"), 1, second);
            });
        }
        break;
    case cl_eUploadFailed:
    case cl_eUploadTargetNotWritable:
    case cl_eUploadNotDecompressible:
        // Every way an upload ends without a project says why.
        if (myUpload) {
            cl_vUploadRunning = false;
            const QString reason = device ? cl_fAsMarkup(device->cl_vFailureReason) : QString();
            // A cancel only when the user stopped it; a link that dropped or
            // a controller that fell silent is a restore that failed.
            const QString headline = device && device->cl_vStopRequested ? tr("Geri yükleme iptal edilmiş!")
                                                                         : tr("Geri yükleme yapılamadı!");
            back(2, [this, headline, reason] { cl_oPager->cl_fShowNotice(headline, 1, reason); });
            cl_fUploadGaveUp();
        }
        break;
    case cl_eUploadFinished:
        if (myUpload) {
            cl_vUploadRunning = false;
            // The saved project the upload replaced is named where it went.
            const QString kept = device ? device->cl_vReplacedKeptAt : QString();
            if (kept.isEmpty()) {
                cl_fShowOutcome([this] { cl_oPager->cl_fGoToRoot(); });
            } else {
                const QString second =
                    cl_fAsMarkup(tr("dosyanın önceki hali saklandı: %1").arg(QDir::toNativeSeparators(kept)));
                cl_fShowOutcome([this, second] {
                    cl_oPager->cl_vBackSteps = -1;
                    cl_oPager->cl_fShowNotice(tr("Geri yükleme OK"), 0, second);
                });
            }
            cl_fSetControlsEnabled(false);
            emit cl_fUploadOK(this);
        }
        break;
    case cl_eUploadStarted:
        if (myUpload)
            f.progressBar->setValue(0);
        break;
    case cl_eUploadProgress:
        if (myUpload && device)
            f.progressBar->setValue(device->cl_vReceivePercent);
        break;
    case cl_eClockRead:
        if (mine) {
            if (device)
                f.label_21->setText(device->cl_vClockText);
            cl_fShowOutcome([this] { cl_oPager->cl_fShowPage(tr("RTC")); });
        }
        break;
    case cl_eClockNotRead:
        if (mine)
            cl_fRed(tr("PLC RTC Okunamadı!"), reason());
        break;
    case cl_eClockSet:
        if (mine)
            back(2, green(tr("RTC Set edildi")));
        break;
    case cl_eClockNotSet:
        if (mine)
            cl_fRed(tr("RTC Set edilemedi!"), reason());
        break;
    case cl_eNetSettingsRead:
        if (mine)
            cl_fShowNetworkPage();
        break;
    case cl_eNetSettingsWritten:
        if (mine)
            back(2, green(tr("IP Konfigürasyonu set edildi")));
        break;
    case cl_eNetSettingsNotWritten:
        // Addresses the command cannot carry are the user's to mend; a
        // controller that did not take them says why, and one whose reply
        // could not be read is not said to blame the addresses.
        if (mine)
            cl_fRed(device && (device->cl_vNoAnswer || device->cl_vReplyUnread)
                        ? tr("IP Konfigürasyonu set edilemedi!")
                        : tr("Adresleri tekrar kontrol ediniz!"),
                    reason());
        break;
    case cl_ePasswordChanged:
        if (mine)
            cl_fGreen(tr("PLC Şifresi değiştirildi."));
        break;
    case cl_ePasswordNotChanged:
        if (mine)
            cl_fRed(tr("PLC şifresi değiştirilemedi!"), reason());
        break;
    case cl_eFirmwareLoaded:
        if (mine)
            cl_fFinishedLike33(tr("Firmware yüklendi.."), cl_fRestartText());
        break;
    case cl_eFirmwareNotLoaded:
        if (mine)
            cl_fFailed(tr("Firmware yüklenemedi!"),
                       device ? cl_fAsMarkup(device->cl_vFailureReason) : QString());
        break;
    case cl_eBootloaderLoaded:
        if (mine)
            cl_fFinishedLike33(tr("Bootloader yüklendi.."), cl_fRestartText());
        break;
    case cl_eNameWritten:
        if (mine)
            cl_fGreen(tr("PLC Adı yazıldı."));
        break;
    case cl_eNameNotWritten:
        if (mine)
            cl_fRed(tr("PLC Adı yazılamadı!"), reason());
        break;
    case cl_eBootloaderNotLoaded:
        if (mine)
            cl_fFailed(tr("Bootloader yüklenemedi!"),
                       device ? cl_fAsMarkup(device->cl_vFailureReason) : QString());
        break;
    case cl_eLogicLoading:
        f.label_41->setText(tr("Program yükleniyor.."));
        break;
    case cl_eMemoryReset:
        // The controller restarts from its reset: its link goes with it, and
        // the card says so and what brings it back.
        if (mine)
            cl_fFinishedLike33(tr("PLC Hafıza sıfırlandı"), cl_fRestartText());
        break;
    case cl_eMemoryNotReset:
        if (mine)
            cl_fRed(tr("PLC Hafıza sıfırlanamadı!"), reason());
        break;
    case cl_eRestorePasswordWrong:
        if (myUpload) {
            cl_vUploadRunning = false;
            // The password the controller keeps the copy under is the
            // project's restore password: the user is told where it is set,
            // never what it is (the default may be a site's own password).
            back(2,
                 red(cl_vUploadWithoutPassword
                          ? tr("Geri yükleme şifresi girilmedi! Şifre, projenin \"Özellikler\" penceresinde "
                               "\"Geri yükleme şifresi\" olarak belirlenir; değiştirilmediyse yeni bir projenin "
                               "\"Özellikler\" penceresinde yazılı varsayılan şifredir.")
                          : tr("Geri yükleme şifresi yanlış! Şifre, projenin \"Özellikler\" penceresinde "
                               "\"Geri yükleme şifresi\" olarak belirlenir; değiştirilmediyse yeni bir projenin "
                               "\"Özellikler\" penceresinde yazılı varsayılan şifredir.")));
            cl_fUploadGaveUp();
        }
        break;
    case cl_eSendProgress:
        if (device) {
            f.progressBar_2->setValue(device->cl_vSendPercent);
            f.progressBar_3->setValue(device->cl_vSendPercent);
            if (device->cl_vTransferKind == 1)
                f.label_41->setText(tr("Program yükleniyor..%") + QString::number(device->cl_vSendPercent));
            else if (device->cl_vTransferKind == 2)
                f.label_41->setText(tr("Proje kopyası yükleniyor..%") +
                                    QString::number(device->cl_vSendPercent));
        }
        break;
    // The link's own failures belong to the card whose connect button made it.
    case cl_eRemoteServerNotFound:
        if (cl_vConnectRequest || mine) {
            cl_vConnectRequest = 0;
            cl_fRed(tr("WQD Host bulunamadı!"));
        }
        break;
    case cl_eRemoteLinkNotSupported:
        if (cl_vConnectRequest || mine) {
            cl_vConnectRequest = 0;
            cl_fRed(tr("WQD 19x,29x serisi CPU'larda çalışmaz!"));
        }
        break;
    case cl_eSerialPortNotOpened:
        if (cl_vConnectRequest || mine) {
            cl_vConnectRequest = 0;
            cl_fRed(tr("PC Com Portu açılamadı!"));
        }
        break;
    case cl_eFirmwareUpdateNeeded:
        if (cl_vPending == 3)
            back(2, [this] { cl_oPager->cl_fShowPage(tr("Firmware update")); });
        break;
    case cl_ePackageForOtherModel:
        if (cl_vPending == 3) {
            cl_vPending = 0;
            back(3, red(tr("Bu dosya yüklenmek istenilen CPU modeline uygun değildir!")));
        }
        break;
    case cl_ePackageFileMissing:
        if (cl_vPending == 3) {
            cl_vPending = 0;
            // Missing or damaged: the second line says which.
            const QString reason = device ? cl_fAsMarkup(device->cl_vFailureReason) : QString();
            back(3, [this, reason] {
                cl_oPager->cl_fShowNotice(tr("Bu dosya bulunamıyor?! Lütfen tekrar deneyiniz."), 1, reason);
            });
        }
        break;
    default:
        break;
    }
}

void _plc_item::cl_fTellUploadedCopy(const QString &headline, const QString &second, quint64 programMark)
{
    cl_fShowOutcome([this, headline, second, programMark] {
        // Another program went in while it waited: the comparison tells of
        // one the controller no longer holds.
        if (!cl_oDevice || cl_oDevice->cl_fProgramMark() != programMark)
            return;
        cl_oPager->cl_vBackSteps = -1;
        cl_oPager->cl_fShowNotice(headline, 1, cl_fAsMarkup(second));
        cl_vCopyNotice = cl_oPager->cl_fNoticeLabel()->text();
        cl_vCopyNoticeMark = programMark;
    });
}

void _plc_item::cl_fDropCopyNoticeOfAnotherProgram()
{
    const _cl_DeviceObject *device = cl_oDevice;
    if (cl_vCopyNoticeMark == 0 || (device && device->cl_fProgramMark() == cl_vCopyNoticeMark))
        return;
    cl_vCopyNoticeMark = 0;
    const QString told = cl_vCopyNotice;
    cl_vCopyNotice.clear();
    // Only while the notice still shows it: the user may have gone on to
    // another page, or another outcome may stand there now.
    cl_fShowOutcome([this, told] {
        if (cl_oPager->cl_fCurrentPage() == cl_oPager->cl_fNoticeFrame() &&
            cl_oPager->cl_fNoticeLabel()->text() == told)
            cl_oPager->cl_fGoToRoot();
    });
}

void _plc_item::cl_fUploadGaveUp()
{
    if (cl_oOpenProjects)
        cl_oOpenProjects->cl_fUploadFailed(cl_vUploadPath);
}

void _plc_item::cl_fPencereAcildi()
{
    if (!cl_oDevice)
        return;
    _cl_DeviceObject *device = cl_oDevice;
    // Pending work the controller cannot take now: another work took it
    // since the page was confirmed.
    if ((cl_vPending == 1 || cl_vPending == 2) && device->cl_vBusy) {
        cl_vPending = 0;
        cl_fRefusedAsBusy();
        return;
    }
    if (cl_vPending == 1) {
        cl_vPending = 0;
        cl_vUploadPath = cl_oForm->lineEdit_17->text();
        // Until the controller's first piece arrives the page shows none,
        // not the percent an earlier upload reached.
        cl_oForm->progressBar->setValue(0);
        const QString password = cl_oForm->lineEdit_16->text();
        cl_oForm->lineEdit_16->clear();
        cl_vUploadWithoutPassword = password.isEmpty();
        // On the network the upload goes on after the call, until its last event.
        cl_vUploadRunning = true;
        // The controller's other files replace files beside the project only
        // when the user says so, as the project file itself did.
        const QPointer<_plc_item> self(this);
        device->cl_vReplaceQuestion = [self](const QStringList &names) {
            return self && _cl_saveFileDialog::cl_fAskReplace(self, names);
        };
        // A saved project the upload replaces is kept as a recovery copy
        // first, as the question said; it stays set until the transfer's end,
        // which on the network comes after the call.
        device->cl_vKeepReplaced = nullptr;
        if (cl_oOpenProjects)
            device->cl_vKeepReplaced = [self](const QString &file, const QByteArray &bytes, QString *keptAt,
                                              QString *error) {
                if (self && self->cl_oOpenProjects)
                    return self->cl_oOpenProjects->cl_fKeepReplaced(file, bytes, keptAt, error);
                *error = tr("cihaz kartı kapandı");
                return false;
            };
        cl_fRunOperation(
            [device, this, password] { device->cl_fUploadProjectFile(cl_vUploadPath, password); });
        device->cl_vReplaceQuestion = nullptr;
    } else if (cl_vPending == 2) {
        cl_vPending = 3;
        cl_oForm->label_41->clear();
        cl_oForm->progressBar_3->setValue(0);
        const QString path = cl_oForm->lineEdit_19->text();
        cl_fRunOperation([device, path] { device->cl_fDownloadPackage(path); });
    }
}

void _plc_item::cl_fAskAddressChange()
{
    // Asked once the discovery pass that noticed the move has returned, and
    // not over a chooser or another question the user is in: then once it
    // has closed.
    QMetaObject::invokeMethod(
        this, [this] { _cl_whenNoModal::cl_fRun(this, [this] { cl_fAskAddressChangeNow(); }); },
        Qt::QueuedConnection);
}

void _plc_item::cl_fAskAddressChangeNow()
{
    _cl_DeviceObject *device = cl_oDevice;
    if (!device || device->cl_vPendingIp.isEmpty())
        return;
    QMap<const _cl_DeviceObject *, QString> &questions = addressQuestions();
    const QString address = device->cl_vPendingIp;
    // Being asked right now, or refused already.
    if (questions.contains(device) &&
        (questions.value(device).isEmpty() || questions.value(device) == address))
        return;
    questions.insert(device, QString());
    // The question runs its own event loop, in which a list refresh may
    // delete this card; device objects are never deleted.
    const QPointer<_plc_item> self(this);
    const bool yes =
        cl_vAsk(this, tr("%1 (%2) bu kez %3 adresinden cevap veriyor. PLC bu adreste kabul edilsin mi?")
                          .arg(device->cl_vName, device->cl_vIp, address));
    if (yes && device->cl_vPendingIp == address) {
        questions.remove(device);
        device->cl_fConfirmAddress();
        if (self)
            cl_fUpdateFromDevice(false);
    } else {
        questions.insert(device, address);
    }
}

// Front page and settings menu.

bool _plc_item::cl_fRefusedAsBusy()
{
    const _cl_DeviceObject *device = cl_oDevice;
    if (!device || !device->cl_vBusy)
        return false;
    // "Geri" leads back to the page the press came from, whatever an earlier
    // step of the flow set for its own outcome.
    cl_oPager->cl_vBackSteps = 1;
    cl_fRed(tr("PLC başka bir işlemle meşgul; işlem bitince tekrar deneyiniz."));
    return true;
}

void _plc_item::on_push_baglan_clicked()
{
    // The console is logged in already (another project or the start page
    // holds the link): a new login would replace that link under its user,
    // mid-transfer perhaps, and a controller that is logged in takes no
    // second one on its USB console. The project joins the link that is
    // there, with the password that link was made with.
    if (_cl_DeviceObject *device = cl_oDevice; device && cl_fLinkShared()) {
        const QString typed = cl_oForm->lineEdit_2->text();
        cl_oForm->lineEdit_2->clear();
        if (device->cl_vBusy) {
            cl_fRed(tr("PLC başka bir işlemle meşgul; işlem bitince tekrar deneyiniz."));
            return;
        }
        // A USB controller of a known model takes the fixed console
        // password; no password is asked for it.
        const bool fixedPassword = device->cl_vLinkType == 3 && device->cl_vUsbModel != 0;
        if (!fixedPassword && typed != device->cl_vPassword) {
            cl_fRed(tr("Hatalı şifre"));
            return;
        }
        cl_vConnectRequest = 0;
        emit cl_fsigCihazBaglan(this);
        cl_fSetControlsEnabled(true);
        cl_fUpdateFromDevice(true);
        cl_fGreen(tr("Bağlantı sağlandı"));
        cl_fSetSelected(true);
        return;
    }
    // A new login would close the console the work under way uses.
    if (cl_fRefusedAsBusy()) {
        cl_oForm->lineEdit_2->clear();
        return;
    }
    cl_vConnectRequest = 1;
    emit cl_fsigCihazBaglan(this);
    if (cl_oDevice) {
        _cl_DeviceObject *device = cl_oDevice;
        device->cl_vPassword = cl_oForm->lineEdit_2->text();
        cl_oForm->lineEdit_2->clear();
        cl_fRunOperation([device] { device->cl_fConnect(); });
    } else {
        cl_oForm->lineEdit_2->clear();
    }
}

void _plc_item::on_push_ayarlar_clicked()
{
    Ui::_plc_item &f = *cl_oForm;
    f.toolButton_9->show();
    f.toolButton_5->show();
    f.toolButton_3->setVisible(!cl_vEditorMode);
    const int kind = cl_fLinkKind();
    switch (kind) {
    case 1:
        f.toolButton->show();
        f.toolButton->setIcon(QIcon(QStringLiteral(":/icons/images/statikipadr.png")));
        f.toolButton->setText(tr("Statik IP"));
        break;
    case 2:
        f.toolButton->show();
        f.toolButton->setIcon(QIcon(QStringLiteral(":/icons/images/wqd_ikon.png")));
        f.toolButton->setText(tr("WQD Ayar"));
        f.toolButton_9->hide();
        f.toolButton_5->hide();
        f.toolButton_3->hide();
        break;
    case 3:
        f.toolButton_5->hide();
        f.toolButton->show();
        f.toolButton->setIcon(QIcon(QStringLiteral(":/plc/plcimages/Download_32x32.png")));
        f.toolButton->setText(tr("Program\nYükle"));
        break;
    default:
        f.toolButton->show();
        f.toolButton->setIcon(QIcon(QStringLiteral(":/plc/plcimages/Download_32x32.png")));
        f.toolButton->setText(tr("Program\nYükle"));
        break;
    }
    f.toolButton_7->setEnabled(cl_fHasConsole());
    f.toolButton_6->setEnabled(cl_fHasConsole());
    if (cl_oDevice)
        cl_oDevice->cl_vLinkType = kind;
    cl_oPager->cl_fShowPage(tr("Ayarlar"));
}

void _plc_item::on_push_set_clicked()
{
    if (!cl_oDevice)
        return;
    // A controller without its loader takes no name; the name typed stays
    // for when it has one.
    if (cl_oDevice->cl_vLoader == QLatin1String("0")) {
        cl_fRed(tr("PLC Adı yazılamadı!"), tr("Bootloader yükleyiniz!").toHtmlEscaped());
        return;
    }
    const QString name = cl_oForm->lineEdit->text();
    if (!_cl_globalEnv::cl_fValidateIdentifier(name, true).isEmpty()) {
        cl_fRed(tr("Girilen PLC ismi uygun değil!"));
        return;
    }
    if (cl_fRefusedAsBusy())
        return;
    _cl_DeviceObject *device = cl_oDevice;
    cl_oEntries->cl_fTaken(cl_oForm->lineEdit);
    cl_fRunOperation([device, name] { device->cl_fSetLabel(name); });
}

void _plc_item::on_pushButton_11_clicked()
{
    cl_vDeleteRequested = 1;
}

void _plc_item::on_pushButton_12_clicked()
{
    // The page object takes the device's MAC address, name and password (the
    // web pages log in with it).
    if (cl_oDevice)
        emit cl_fSendMacAdresi(cl_oDevice->cl_vMac, cl_oDevice->cl_vName, cl_oDevice->cl_vPassword);
}

void _plc_item::on_toolButton_7_clicked()
{
    if (!cl_fHasConsole()) {
        cl_fRed(tr("PLC'ye bağlantı yapınız.."));
        return;
    }
    if (cl_fRefusedAsBusy())
        return;
    cl_fSendRunCommand(false, cl_vStopRequest);
}

void _plc_item::cl_fSendRunCommand(bool run, quint8 &request)
{
    _cl_DeviceObject *device = cl_oDevice;
    const QString notDone = run ? tr("PLC çalıştırılamadı!") : tr("PLC durdurulamadı!");
    // A console that is not logged in takes no command: nothing goes, and no
    // request is left for a later run state to answer.
    if (!device || !device->cl_vConnected) {
        cl_fRed(notDone, cl_fAsMarkup(_cl_DeviceObject::cl_fNoConsoleText()));
        return;
    }
    request = 1;
    const QPointer<_plc_item> alive(this);
    const bool ran = cl_fRunOperation([device, run] { run ? device->cl_fRun() : device->cl_fStop(); },
                                      device->cl_fRunCommandWaitMs());
    if (!alive)
        return;
    // The command's own outcome answered the request. One that did not come
    // (the command refused or not sent) leaves none waiting, and is told.
    const bool unanswered = request != 0;
    request = 0;
    if (ran && unanswered) {
        const _cl_DeviceObject *still = cl_oDevice;
        const QString reason = still && !still->cl_vFailureReason.isEmpty() ? still->cl_vFailureReason
                                                                              : _cl_DeviceObject::cl_fNoConsoleText();
        cl_fRed(notDone, cl_fAsMarkup(reason));
    }
}

void _plc_item::on_toolButton_6_clicked()
{
    if (!cl_fHasConsole()) {
        cl_fRed(tr("PLC'ye bağlantı yapınız.."));
        return;
    }
    // The question would only lead to a refusal.
    if (cl_fRefusedAsBusy())
        return;
    cl_oForm->label_30->setText(cl_vRunQuestion);
    cl_oPager->cl_fShowPage(tr("Run teyid"));
}

void _plc_item::on_pushButton_5_clicked()
{
    if (!cl_fHasConsole()) {
        cl_fRed(tr("PLC'ye bağlantı yapınız.."));
        return;
    }
    if (cl_fRefusedAsBusy())
        return;
    cl_oPager->cl_vBackSteps = 2;
    cl_fSendRunCommand(true, cl_vRunRequest);
}

void _plc_item::on_toolButton_4_clicked()
{
    // The reset's answer, then the reboot's.
    if (_cl_DeviceObject *device = cl_oDevice)
        cl_fRunOperation([device] { device->cl_fMemoryReset(true); }, 2 * device->cl_fExchangeWaitMs());
}

void _plc_item::on_toolButton_9_clicked()
{
    cl_oPager->cl_fShowPage(tr("Upgrade"));
}

void _plc_item::on_toolButton_3_clicked()
{
    cl_fShowFilesFolder();
    cl_oPager->cl_fShowPage(tr("Upload ayarlar"));
}

void _plc_item::on_toolButton_clicked()
{
    const QString text = cl_oForm->toolButton->text();
    if (text == tr("Statik IP"))
        cl_oPager->cl_fShowPage(tr("Statik IP"));
    else if (text == tr("WQD Ayar"))
        cl_oPager->cl_fShowPage(tr("WQD Ayar"));
    else if (text == tr("Program\nYükle")) {
        cl_fShowFilesFolder();
        cl_oPager->cl_fShowPage(tr("Program yükle"));
    }
}

void _plc_item::on_pushButton_13_clicked()
{
    if (cl_oDevice)
        cl_oDevice->cl_fDownloadIptal();
}

QString _plc_item::cl_fChoose(const QString &folder, const QString &filter, bool save)
{
    const QString chosen = cl_vChooseFile ? cl_vChooseFile(this, folder, filter, save) : QString();
    return save ? _cl_saveFileDialog::cl_fConfirmed(this, chosen, filter) : chosen;
}

} // namespace lumera
