#pragma once

#include "link/devicestatus.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

namespace Ui {
class _plc_item;
}

class QAbstractButton;
class QLineEdit;

class QTimer;

namespace lumera {

class _cl_DeviceObject;
class _cl_cardEntries;
class _cl_openProjects;
class _cl_pager;
class _cl_projectFileState;

// The card of one controller in a device list: its front page shows what the
// program knows about the controller and holds the connect button; behind it
// the settings menu, the forms for the network, fixed-address and remote
// settings, the clock, upgrades, package download and project upload, the
// run confirmation, progress pages and the outcome notices slide in through
// the card's pager. The card never talks to the controller itself: each
// action calls one operation of its bound device object, and the outcome
// comes back as a DeviceStatus event. Passwords typed here go only to the
// device object; they are never shown in clear nor written anywhere else.
class _plc_item : public QWidget
{
    Q_OBJECT

public:
    // What the file choosers of the forms ask: title, start folder, name
    // filter and whether a file is to be written; returns the chosen path or
    // an empty text. Replaceable so that no test blocks on a dialog.
    using FileChooser =
        std::function<QString(QWidget *parent, const QString &folder, const QString &filter, bool save)>;
    // Asks the user a yes/no question; true for yes.
    using Question = std::function<bool(QWidget *parent, const QString &text)>;

    explicit _plc_item(bool editorMode, QWidget *parent = nullptr);
    ~_plc_item() override;

    quint8 cl_vStale = 0;
    quint8 cl_vDeleteRequested = 0;
    quint8 cl_vEditorLinked = 0;
    bool cl_vSelected = false;
    QString cl_vUploadPath;
    bool cl_vEditorMode = false;
    quint8 cl_vManual = 0;
    // 0 nothing pending; 1 an upload and 2 a package download wait for their
    // progress page; 3 a package download runs and its results are this card's.
    int cl_vPending = 0;
    quint8 cl_vConnectRequest = 0;
    quint8 cl_vRunRequest = 0;
    quint8 cl_vStopRequest = 0;

    FileChooser cl_vChooseFile;
    Question cl_vAsk;
    // The program's open projects, which an upload must not write over
    // unasked (not owned; null: none are known).
    _cl_openProjects *cl_oOpenProjects = nullptr;
    // The computer's clock, for "PC Saatinden al".
    std::function<QDateTime()> cl_vNow;

    void cl_fSetDevice(_cl_DeviceObject *device);
    _cl_DeviceObject *cl_fDevice() const;
    // Runs one operation of the bound device on this card's behalf: the
    // outcome events that come while it runs are this card's to show. The
    // other cards of the same controller only follow its state (linked or
    // not, running, the fields), so an outcome never lands on a card the user
    // did not start it from. While other work holds the controller (a
    // project's download from its press on, another card's procedure) the
    // operation is not run: the card says the controller is busy, and false.
    // While it runs the button that started it takes no second press, and
    // once it has waited a few seconds a line over the page says that the
    // card waits for the controller's answer, and for at most how long
    // (`longestWaitMs`, unscaled; 0: one console exchange). The pages of a
    // transfer show their own progress instead.
    bool cl_fRunOperation(const std::function<void()> &operation, int longestWaitMs = 0);
    // After how long a wait for the controller is told (unscaled).
    static constexpr int cl_cWaitToldAfterMs = 3000;
    // Whether an operation this card started has yet to tell its outcome.
    bool cl_fAwaitingOutcome() const;
    // Whether the user is in the middle of something on this card: an
    // outcome to come, a request, a page behind the front page, the
    // keyboard focus, or an entry typed and not yet sent. A list keeps such
    // a card when it leaves the view.
    bool cl_fInUse() const;
    // What is typed on the card's forms and not yet sent with the form's
    // button (or applied, for the link's own settings), which no save of a
    // project holds: one text per page, naming the controller, the page and
    // its fields ("Tank PLC › Statik IP: Data portu, Upload portu"). Empty
    // when there is none.
    QStringList cl_fUnsentEntries() const;
    _cl_cardEntries *cl_fEntries() const { return cl_oEntries; }
    // The height of every card: its pager's.
    static int cl_fCardHeight();
    // What a refresh changes on the device itself, card or no card: a
    // remote controller, reached through the broker, keeps no address.
    static void cl_fRefreshDevice(_cl_DeviceObject *device);
    void cl_fUpdateFromDevice(bool withName);
    void cl_fSetControlsEnabled(bool on);
    // After this card's upload: the copy it brought is not known to be the
    // program the controller runs. Shown as the card's notice; "Geri" leads
    // to its front page. It holds for the program the controller held when
    // it was compared (`programMark`, `_cl_DeviceObject::cl_fProgramMark`):
    // not shown, or taken away, once the controller took another one.
    void cl_fTellUploadedCopy(const QString &headline, const QString &second, quint64 programMark);
    void cl_fSetSelected(bool selected);
    void cl_fSetStyleSheets(const QString &normal, const QString &selected);
    void cl_fSetManual();
    int cl_fLinkKind() const;
    void cl_fFillNetworkPage(bool automatic);
    _cl_pager *cl_fPager() const { return cl_oPager; }
    Ui::_plc_item *cl_fForm() const { return cl_oForm; }

    // The number after "_V" in a firmware or bootloader file name, up to the
    // four-character suffix ("RLQ_164core_V125.bin" gives 125); 0 when there is none.
    static int cl_fFileVersion(const QString &path);
    // Dotted IPv4 text as the controller's settings take it: four numbers
    // from 0 to 255, blanks around them allowed.
    static bool cl_fIsAddress(const QString &text);

signals:
    void cl_fsigCihazBaglan(lumera::_plc_item *item);
    void cl_fUploadOK(lumera::_plc_item *item);
    void cl_fSendMacAdresi(const QString &mac, const QString &name, const QString &password);

public slots:
    void cl_sEditorCihazStatusChanged(lumera::DeviceStatus status);
    void cl_fPencereAcildi();

    // Front page and settings menu (connected by name by the form).
    void on_push_baglan_clicked();
    void on_push_ayarlar_clicked();
    void on_push_set_clicked();
    void on_pushButton_11_clicked();
    void on_pushButton_12_clicked();
    void on_toolButton_7_clicked();
    void on_toolButton_6_clicked();
    void on_pushButton_5_clicked();
    void on_toolButton_4_clicked();
    void on_toolButton_9_clicked();
    void on_toolButton_3_clicked();
    void on_toolButton_clicked();
    void on_pushButton_13_clicked();

protected:
    // The pager fills the card's width: the card is as wide as its list.
    void resizeEvent(QResizeEvent *event) override;

private:
    // The forms behind the settings menu.
    void cl_fConnectForms();
    void cl_fAutomaticAddress();
    void cl_fFixedAddress();
    void cl_fDnsFixed();
    void cl_fDnsDefault();
    void cl_fNetworkApply();
    void cl_fFixedAddressApply();
    void cl_fDefaultServer();
    void cl_fRemoteApply();
    void cl_fClockFromComputer();
    void cl_fClockApply();
    void cl_fPasswordSet();
    void cl_fReadNetSettings();
    void cl_fReadClock();
    void cl_fFirmwareUpgrade();
    void cl_fBootloaderUpgrade();
    void cl_fUpgrade(bool firmware);
    // The checks of an update file for the bound controller, whoever named
    // the file: its name against the controller's model, its bytes as a whole
    // sealed image of the kind and the version its name gives, the least
    // loader or firmware number, then the user's yes. A refusal has shown its
    // red notice.
    enum class UpdateFile { Accepted, NotWanted, Refused };
    UpdateFile cl_fCheckUpdateFile(const QString &path, bool firmware);
    void cl_fChoosePackage();
    void cl_fPackageContinue();
    void cl_fFirmwareUpdateContinue();
    void cl_fFirmwareUpdateCancel();
    void cl_fChooseUploadTarget();
    void cl_fUploadContinue();
    void cl_fStartUpload();
    // What the replace question adds for an upload target that holds a
    // saved project: its save time, and that its state is kept as a
    // recovery copy when the program can keep one.
    QString cl_fUploadReplaceNote(const _cl_projectFileState &now) const;
    // The note the upload target's save dialog asks with for the file
    // chosen; the state it was asked about is remembered for "Devam".
    QString cl_fUploadDialogNote(const QString &file);
    // An upload of this card ended without a project: a project whose tab
    // gave way to it is given back.
    void cl_fUploadGaveUp();

    void cl_fShowNetworkPage();
    void cl_fFinishedLike33(const QString &text, const QString &second = QString());
    // The second line of an outcome after which the controller restarts
    // (its memory reset, a firmware or bootloader update): the link went
    // with it, and "Bağlan" brings it back.
    static QString cl_fRestartText();
    void cl_fRed(const QString &text, const QString &second = QString());
    // The fields a form refused, each with its reason: every one named in
    // the red notice, the first as its heading, and marked with its reason
    // where it stands, what was typed kept in it. `refresh` first shows the
    // card's values the form did take, keeping what was typed in the
    // refused fields.
    struct Refused
    {
        QLineEdit *cl_oField;
        QString cl_vReason;
    };
    void cl_fRedForFields(const QList<Refused> &refused, bool refresh);
    // The failure of an operation of this card: a red notice with the reason,
    // and that the controller stands stopped when the operation had stopped
    // it. `backSteps` (when not 0) is what the next back press removes.
    void cl_fFailed(const QString &text, const QString &reason, int backSteps = 0);
    void cl_fGreen(const QString &text);
    // An outcome that moves the pager (a notice, a page, back steps) waits
    // while a slide runs instead of being dropped, and shows when it ends.
    // "Ayarlar" and the name's "Set", locked (with why and how they come
    // back as their tooltip) or free.
    void cl_fLockSettings(bool locked, const QString &why = QString());
    static QString cl_fLoginFirstText();
    void cl_fShowOutcome(const std::function<void()> &show);
    void cl_fShowWaitingOutcomes();
    bool cl_fHasConsole() const;
    // Sends the run (`run` true) or stop command for `request`, the card's
    // flag of it: set only while the command is out, so that only its own
    // outcome answers it. A command that could not go is told.
    void cl_fSendRunCommand(bool run, quint8 &request);
    // Whether the controller's console is logged in already, by whichever
    // card or project made the link.
    bool cl_fLinkShared() const;
    // True, with the refusal on the card, while the controller is taken by
    // other work (a project's download with its build, another card's
    // transfer): every command pressed now waits its turn. The press handlers
    // ask before they change anything (a request flag, a page, the device's
    // fields); cl_fRunOperation asks again.
    bool cl_fRefusedAsBusy();
    void cl_fAskAddressChange();
    void cl_fAskAddressChangeNow();
    // A run or stop of the controller (from this card, another, or a
    // project) waits for its answer: after a few seconds the front page's
    // run state says so, until the outcome is told.
    void cl_fRunCommandWaits(bool waiting);
    // The wait line's timer, from the start of an operation.
    void cl_fWaitToldAfter(int longestWaitMs);
    // A button held through an operation takes presses again as the card's
    // rules have it now.
    void cl_fGiveBackButton(QAbstractButton *button);
    // The wait line of this card's login goes once the login has its outcome.
    void cl_fLoginWaitEnds();
    // The controller told its run state after this card said it was not
    // known whether its run or stop was done: the notice says it now.
    void cl_fStateKnownAfterAll(bool running);
    QString cl_fChoose(const QString &folder, const QString &filter, bool save);
    // The fields of the forms whose entries go to the controller or the
    // link only through the form's button, watched for what is typed there.
    void cl_fWatchEntries();
    // "Geri" would take these pages away with entries typed on them: the
    // user is asked, and what was typed goes only when they say so.
    bool cl_fMayLeavePages(const QStringList &pages);
    // The controller as the card names it to the user: its name, else its
    // MAC address or its port.
    QString cl_fControllerName() const;
    // The folder the card's path fields take a name in and its choosers open
    // in: the window's projects' folder, else the user's home.
    QString cl_fFilesFolder() const;
    // Shows that folder in the path fields while they are empty.
    void cl_fShowFilesFolder();

    Ui::_plc_item *cl_oForm = nullptr;
    _cl_pager *cl_oPager = nullptr;
    _cl_cardEntries *cl_oEntries = nullptr;
    // Not owned; device objects live as long as the program.
    // Discovery may forget a device that stopped answering.
    QPointer<_cl_DeviceObject> cl_oDevice;
    // Shows the wait of a run or stop once it has lasted a few seconds.
    QTimer *cl_oRunWaitShown = nullptr;
    // Shows the wait of this card's own operation over its page.
    QTimer *cl_oWaitTold = nullptr;
    // The card's notice in sight says it is not known whether its run (1)
    // or stop (2) was done, and why (its second line's first part): a run
    // state the controller tells later words it anew.
    int cl_vNotKnownCommand = 0;
    QString cl_vNotKnownReason;
    QString cl_vRunStateBeforeWait;
    bool cl_vPreviousSelected = false;
    bool cl_vNoStyleYet = true;
    // Operations of this card on the stack, and a network upload that goes
    // on after its call returned, until its last event.
    int cl_vOperations = 0;
    bool cl_vUploadRunning = false;
    // The upload under way was started with the password field left empty.
    bool cl_vUploadWithoutPassword = false;
    // An operation of this card stopped the controller and nothing has run
    // it since.
    bool cl_vStoppedHere = false;
    // The run question as the form words it.
    QString cl_vRunQuestion;
    // The existing file the upload target's save dialog asked about and the
    // user said to replace.
    QString cl_vConfirmedTarget;
    // The state of that file the dialog's question named (empty: the
    // question named none), and the file and state the dialog's note was
    // last made for.
    QByteArray cl_vConfirmedDigest;
    QString cl_vNotedFile;
    QByteArray cl_vNotedDigest;
    QList<std::function<void()>> cl_vWaitingOutcomes;
    // The upload's comparison the notice shows, and the controller's program
    // it was told of; 0 when the notice shows something else.
    QString cl_vCopyNotice;
    quint64 cl_vCopyNoticeMark = 0;
    // Takes the upload's comparison away once the controller holds another
    // program than the one it was told of.
    void cl_fDropCopyNoticeOfAnotherProgram();
    QString cl_vNormalSheet;
    QString cl_vSelectedSheet;
};

} // namespace lumera
