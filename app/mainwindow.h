#pragma once

#include "app/recoverycopies.h"
#include "app/versionoku.h"
#include "core/lastprojectsitem.h"
#include "core/shippeddata.h"
#include "link/views/openprojects.h"
#include "platform/singleinstancesegment.h"

#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QPropertyAnimation>
#include <QSet>
#include <QStringList>
#include <QTranslator>

#include <functional>
#include <memory>

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QMessageBox;
class QMimeData;
class QNetworkAccessManager;
class QNetworkReply;
class QPushButton;
class QTabWidget;
class QTimer;

namespace lumera {

class _botonformitem;
class _cl_LadderProjeTabItem;
class _cl_DeviceObject;
class _cl_about;
class _cl_deviceScanner;
class _cl_devicelist;
class _cl_editor;
class _cl_formwatch;
class _cl_frmTaban;
class _cl_lastprojeler;
class _cl_operandManager;
class _cl_settings;
class _cl_sharedMemManager;
class StartPageView;
class _plc_item;

// The one top-level window of the program. Its tab widget holds the start
// page (tab 0) and one tab per open project (_cl_LadderProjeTabItem). It
// reads paths handed over by a second start (the mailbox reader polls the
// single-instance segment every 500 ms), opens dropped project files, shows
// every editor's warnings in a banner that slides up from the bottom edge and
// asks its yes / no questions in a second, full-window banner, asks before a
// modified project is closed or the program quits, writes recovery copies of
// modified projects when the program crashes, and keeps the recent-projects
// list up to date.
//
// Seams for tests and later parts: the quit step (cl_vQuit), the two device
// scanners (cl_fSetScanners; until the link procedures connect real ones
// nothing is sent), and the file dialogs (cl_vOpenDialog, cl_vNewDialog).
class MainWindow : public QMainWindow, public _cl_openProjects
{
    Q_OBJECT

public:
    static constexpr int cl_cProjectFormat = 13;
    static const QString cl_cMailboxKey; // the single-instance segment's key

    // fileArgument: the project to open 500 ms after start (empty for none);
    // segment: the single-instance segment main() created, which the mailbox
    // reader keeps (null: the reader creates its own).
    explicit MainWindow(const QString &fileArgument, QWidget *parent = nullptr,
                        std::unique_ptr<SingleInstanceSegment> segment = nullptr);
    ~MainWindow() override;

    // Opens a project file (mode 1) or makes a new project there (mode 0) in
    // a new tab; failures are shown in the warnings banner. A file open in a
    // tab already is not read again: its tab comes to the front.
    void cl_fProjeAc(const QString &path, int mode);
    // The position in cl_fTabItems() of the project whose file is at `path`
    // (the same file by its canonical path, however it was named), -1 when
    // none is open.
    int cl_fTabOfProject(const QString &path) const;
    // The open projects as a device card's upload asks after them.
    bool cl_fIsProjectOpen(const QString &path) const override;
    void cl_fCloseProject(const QString &path, std::function<void(bool closed)> done) override;
    void cl_fUploadFailed(const QString &path) override;
    QString cl_fProjectsFolder() const override { return cl_vWorkPath; }
    // A project file's state that a save or an upload replaces without
    // building on it, kept as a recovery copy offered with the project's others.
    bool cl_fKeepReplaced(const QString &path, const QByteArray &bytes, QString *keptAt,
                          QString *error) override;

    // Banners.
    void cl_fUyarAc();
    void cl_fUyarKapat();
    void cl_fSoruGoster(const QString &text, int index, int kind, const QString &b1, const QString &b2,
                        const QString &b3, const QString &b4);
    void cl_fSoruKapat();
    // The banner width for a window width: at least 371, at most 60 % of the
    // window and 40 px less than it.
    static int cl_fBannerWidth(int windowWidth);
    // The warnings banner's height for its text at that width.
    int cl_fBannerHeight(int width) const;

    // Loads the device list file into the device map (once, at start). A
    // list that could not be read whole is told in the banner with its
    // reason once the window is up.
    void cl_fCihazListesiOku();
    // The general settings file: read into the environment and the work path
    // (once, at start; false when it cannot be opened, and what is no file
    // to read is told in the banner with its reason), and its work path and
    // selected language and theme written back.
    bool cl_fGenelAyarlarOku();
    // Writes the work path and the chosen language and theme; false, told
    // in the banner, when they could not be stored.
    bool cl_fGenelAyarlarYaz();

    // Device scans.
    void cl_fCihazTaramaYenile();
    void cl_fCihazBaglariniBirak(_cl_operandManager *manager);
    // Replaces the discovery and USB scanners (owned from then on).
    void cl_fSetScanners(std::unique_ptr<_cl_deviceScanner> udp, std::unique_ptr<_cl_deviceScanner> serial);

    // Parts, for the windows that work with them and for tests.
    QTabWidget *cl_fTabs() const { return anatabFrame; }
    const QList<_cl_LadderProjeTabItem *> &cl_fTabItems() const { return cl_oTabItems; }
    _cl_frmTaban *cl_fStartPage() const { return cl_oStartPage; }
    _cl_devicelist *cl_fDeviceList() const { return cl_oDeviceList; }
    _cl_lastprojeler *cl_fRecentProjects() const { return cl_oRecentProjects; }
    _cl_about *cl_fAboutForm() const { return cl_oAboutForm; }
    _cl_settings *cl_fSettingsForm() const { return cl_oSettingsForm; }
    StartPageView *cl_fWebBrowser() const { return cl_oWebBrowser; }
    QString cl_fWebdeskUrl() const { return cl_vWebdeskUrl; }
    QString cl_fWebdeskFile() const { return cl_vWebdeskFile; }
    _cl_versionoku *cl_fVersionCheck() const { return cl_oVersionCheck; }
    QTimer *cl_fNoInternetTimer() const { return cl_oNoInternetTimer; }
    _cl_sharedMemManager *cl_fMailbox() const { return cl_oMailbox.get(); }
    QFrame *cl_fWarningBanner() const { return frame_uyar; }
    QLabel *cl_fWarningLabel() const { return label_uyar; }
    // The line under a message that stays until it is clicked away, saying so.
    QLabel *cl_fWarningHint() const { return label_uyarKapat; }
    QFrame *cl_fQuestionBanner() const { return frame_uyar_2; }
    QLabel *cl_fQuestionLabel() const { return label_mesajdialog; }
    QPushButton *cl_fQuestionButton(int n) const; // 1 to 4
    QLabel *cl_fCtrlHelp() const { return label_CtrlHelp; }
    QPropertyAnimation *cl_fBannerAnimation() const { return cl_oBannerAnimation; }
    QPropertyAnimation *cl_fQuestionAnimation() const { return cl_oQuestionAnimation; }
    QTimer *cl_fBannerTimer() const { return cl_oBannerTimer; }
    QTimer *cl_fStartupTimer() const { return cl_oStartupTimer; }
    int cl_fQuestionKind() const { return cl_vQuestionKind; }
    QString cl_fHiddenText(int kind) const; // the text a kind 99 / 100 warning left
    // The theme's style texts in memory (in the order of _cl_styleSheets).
    const QStringList &cl_fStyleTexts() const { return cl_vStyleTexts; }

    QString cl_vAppVersion; // the build's version of the program
    QString cl_vWorkPath; // folder the file dialogs start in
    QStringList cl_vOpenFilters;
    int cl_vInternetState = -1;
    bool cl_vBusy = false;
    bool cl_vSerialScanDone = false;
    bool cl_vUdpScanDone = false;
    bool cl_vRenameOnOpen = false;
    // The project being opened stays behind the tab in front (a project
    // given back after a failed upload, behind the card that says why).
    bool cl_vOpenBehind = false;

    // How the program ends after the quit question (QCoreApplication::quit).
    std::function<void()> cl_vQuit;
    // The files to open (empty: cancelled) and the new project's file.
    std::function<QStringList(const QString &folder, const QStringList &filters)> cl_vOpenDialog;
    std::function<QString(const QString &folder, const QString &filter)> cl_vNewDialog;
    // What becomes of each recovery copy offered, in the order offered: the
    // copies that wait for the project being opened (`project`), however it
    // is opened, or at start every copy the start finds (`project` empty).
    // By default the modal window _cl_recoveryWindow (cl_fAskCopies); tests
    // answer in its place or drive that window.
    std::function<QList<_cl_recoveryCopies::Choice>(const QList<_cl_recoveryCopies::CopyInfo> &copies,
                                                    const QString &project)>
        cl_vCopiesQuestion;
    static QList<_cl_recoveryCopies::Choice> cl_fAskCopies(const QList<_cl_recoveryCopies::CopyInfo> &copies,
                                                           const QString &project);
    // The folder of those copies.
    QString cl_fRecoveryFolder() const;
    // How long the warnings banner shows a message before the next one
    // waiting takes its place or the banner goes.
    int cl_vBannerTimeMs = 3500;

    // Opens a web address in the desktop's browser (QDesktopServices).
    std::function<void(const QUrl &url)> cl_vOpenExternal;

    // Hands a link to the desktop when it is a web address (http or https);
    // false, and nothing opened, for any other scheme.
    bool cl_fOpenExternally(const QUrl &url);
    // The web start page: built once, then the page chosen and probed.
    void cl_fWebdeskKur();
    void cl_fWebdeskYukle();
    void cl_fWebdeskGit(const QString &target);

public slots:
    void cl_fResizeSistem();
    void cl_fSlotYeniProjeClicked();
    void cl_fSlotProjeOpenClicked();
    void cl_slotuyarcildi();
    void cl_slotuyarkapandi();
    void cl_fUyar(const QString &Mesaj, int kind = 0);
    // A message of one project's tab: while another tab is in front it is
    // shown with the project's name, so the user knows whose it is.
    void cl_fProjectUyar(const _cl_LadderProjeTabItem *item, const QString &text, int kind);
    void cl_fLastProjeList(lumera::_clLastProjectsitem item);
    void cl_fDeviceListKaydet();
    void cl_fCtrlFrameGoster();
    void cl_fCtrlFrameGizle();
    void cl_fDebugMesajYaz(QString mesaj);
    void cl_fUpdatestylesheet();
    void cl_fOnlyUpdatestylesheet(bool whereChanged = false);
    void cl_fOnlyUpdateAndResize();
    void cl_fGenelOzelliklerFarkveKaydet();
    // Tells in the banner that a change of the settings store was not kept.
    void cl_fSettingsStoreFailed(const QString &reason);
    // Tells what of the settings store was put aside and not yet told.
    void cl_fSettingsStorePutAside();
    // Tells in the banner what the start-up could not lay into the data
    // folder, and where it kept the earlier content of files it replaced;
    // nothing when it all went quietly.
    void cl_fTellShippedData(const lumera::ShippedData::Outcome &outcome);
    void cl_fServerCevap(QString code, QString html);
    void cl_fServerAnonsCevap(QString text);
    void cl_fWebdeskCheckFinished(QNetworkReply *reply);
    void cl_fWebdeskBeforeNavigate2(const QUrl &url, bool *cancel);
    void cl_fNoInternet();
    // The program crashes: the recovery copy of every modified project (see
    // _cl_recoveryCopies for where each goes).
    void onCrashDetected();
    // The program is to end without asking (a termination signal; the end
    // of the desktop session, after which it may go on): the recovery copy
    // of every project with unsaved changes, as after a crash, which the
    // next opening of the project, or the next start, offers. The projects
    // themselves stay as they are. A copy written so is taken back once its
    // project is saved (also by a save the event loop still had waiting
    // after a signal), and, when the program goes on, once its tab is closed.
    // The projects whose copy could not be written anywhere come back.
    QList<_cl_recoveryCopies::Unwritten> cl_fWriteRecoveryCopies(bool programGoesOn);
    // The session ends while work of these projects is in no file, and the
    // user may be asked: save each elsewhere ("Farklı kaydet"), let it go,
    // or keep the session; true when the session may end.
    bool cl_fSettleUnwrittenWork(const QList<_cl_recoveryCopies::Unwritten> &unwritten);
    // Stores what the start page's panel left out holds, as its closing
    // does: the settings panel's language and theme, the devices panel's
    // list (a controller added by hand). The program ends (closed, by a
    // termination signal, with the desktop session) with the panel still
    // open.
    void cl_fKeepOpenPanels();
    // What is typed on device cards and not yet sent (see
    // _plc_item::cl_fUnsentEntries), which no file holds: on the cards of
    // the project tab `item`, or of every list (the start page's and every
    // project's) when it is null.
    QStringList cl_fUnsentCardEntries(const _cl_LadderProjeTabItem *item = nullptr) const;
    // The session ends while such entries stand and the user may be asked:
    // let them go, or keep the session; true when the session may end.
    bool cl_fLetUnsentCardEntriesGo(const QStringList &unsent);
    void uyartimerok();
    void sonlistedendosyaclick(QString dosyapath);
    void on_anatabFrame_tabCloseRequested(int index);
    void on_anatabFrame_currentChanged(int index);
    void cl_fUDPResponceOK();
    void cl_fRefreshDeviceList();
    void cl_fUploadOK(lumera::_plc_item *card);
    void cl_fSeriPortsTaramaOK();
    void cl_fSharedReadVars();
    void on_buton_1_clicked();
    void on_buton_2_clicked();
    void on_buton_3_clicked();
    void on_buton_4_clicked();
    void cl_fHelpClicked();
    void cl_fStartupDosyaAc();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Reads the theme's style texts; whether any differs from those held.
    bool cl_fReadStyleTexts();
    void cl_fBuildForm();
    void cl_fBaslangicSayfasiKur();
    void cl_fLoadTranslation();
    // Brings the tab of the project at `path` to the front; false when it
    // is not open.
    bool cl_fShowOpenProject(const QString &path);
    // Closes the tab item at list position p without asking.
    void cl_fTabKapat(int p);
    // The tab at `index` named after the project, its tooltip naming the
    // project's file: two projects of one name in two folders show one text.
    void cl_fNameTab(int index, const QString &name, const QString &file);
    // The list position of the tab a kind 2 question is about; -1 when the
    // question is about none or its tab is gone.
    int cl_fQuestionTabPosition() const;
    // Slides the question banner to its place (in, or out below the window).
    void cl_fSlideQuestion(bool in);
    // `where`: the banner's place once it has slid in, in its parent's coordinates.
    void cl_fPalettesClearOf(QWidget *banner, const QRect &where, bool holdsTheWindow = false);
    // Where the question's words and buttons stand on its veil at rest.
    QRect cl_fQuestionWords(const QString &question) const;
    // The banner's place at rest, in its parent's coordinates: centred at the
    // bottom, beside the corner frames of the project in front.
    QRect cl_fBannerRest() const;
    // A corner frame came while the banner stands: the banner moves aside.
    void cl_fBannerMakeRoom();
    // The save question of a tab was answered: the caller waiting for the tab
    // to close (an upload) learns whether it did.
    void cl_fTabQuestionAnswered(bool closed);
    // A close that would drop entries typed on device cards and not yet
    // sent (those of the tab `item`'s cards, or of every card when it is
    // null) asks first (question kind 3, `question` naming them at its
    // "%1"); `then` learns whether the user lets them go, at once when there
    // are none.
    void cl_fAskUnsentCardEntries(_cl_LadderProjeTabItem *item, const QString &question,
                                  std::function<void(bool letGo)> then);
    void cl_fCardQuestionAnswered(bool letGo);
    // The tab closes, asking whether to save its project first where it
    // holds unsaved work.
    void cl_fCloseTabSaving(_cl_LadderProjeTabItem *item);
    // cl_fCloseProject once the cards' entries are let go.
    void cl_fCloseProjectSaving(const QString &path, std::function<void(bool closed)> done);
    // Opens the project at `path` where the tab that gave way to an upload
    // onto it was (at the end when none did), named after its file when
    // `rename` is set; the place is used once.
    // `offerCopies`: as cl_fOpen takes it.
    void cl_fOpenInUploadPlace(const QString &path, bool rename, bool offerCopies = true);
    // The copy an upload brought, compared with the program the controller
    // runs (the controller's checksum and the copy's own program, built
    // again): where they differ, or either cannot be had, the card and the
    // opened tab say so. `kept` is where the state the upload replaced was
    // kept, if it was.
    void cl_fCompareUploadedCopy(const QPointer<lumera::_plc_item> &card,
                                 const QPointer<lumera::_cl_editor> &editor,
                                 const QPointer<lumera::_cl_DeviceObject> &device, const QString &kept);
    // Tells `text` in the find list of the tab of `project` (and the
    // banner); false when no tab holds it.
    bool cl_fTellInProjectTab(const QString &project, const QString &text, int kind);
    // A project opened from the recovery copy `copy`: the other copies that
    // wait for it and were not just offered are named on its tab.
    void cl_fNameOtherCopies(_cl_LadderProjeTabItem *item, const QString &project, const QString &copy);
    // The copies (their entry keys) the last copies window showed, while
    // the projects chosen in it open.
    QStringList cl_vCopiesOffered;
    // Writes a project to its own path; false (with a red warning) on failure.
    // `quitting`: asked as the program ends (else as the tab closes).
    bool cl_fProjeyiKaydet(_cl_LadderProjeTabItem *item, bool quitting);
    static QStringList cl_fDroppedProjects(const QMimeData *mime);

    // Form.
    QWidget *centralwidget = nullptr;
    QTabWidget *anatabFrame = nullptr;
    QFrame *frame_uyar = nullptr;
    QLabel *label_uyar = nullptr;
    QLabel *label_uyarKapat = nullptr;
    QFrame *frame_uyar_2 = nullptr;
    QLabel *label_mesajdialog = nullptr;
    QPushButton *buton_1 = nullptr;
    QPushButton *buton_2 = nullptr;
    QPushButton *buton_3 = nullptr;
    QPushButton *buton_4 = nullptr;
    QLabel *label_CtrlHelp = nullptr;
    QPushButton *pushButton = nullptr;
    QLineEdit *lineEdit = nullptr;
    QLineEdit *lineEdit_2 = nullptr;
    QListWidget *listWidget = nullptr;

    QByteArray cl_vCatalogue; // what cl_oTranslator reads from
    QTranslator cl_oTranslator;
    QTranslator cl_oQtTranslator; // Qt's own texts: file dialogs, standard buttons
    QStringList cl_vStyleTexts;
    QString cl_vStartupFile;
    // What the start could not read of the data folder's files (the general
    // settings, the device list, the recent projects), each told in the
    // banner as soon as it exists.
    QStringList cl_vStartRefusals;
    QSet<QString> cl_vToldStyleRefusals;          // the theme's files refused, told once each
    QList<_cl_LadderProjeTabItem *> cl_oTabItems; // tab index = list index + 1
    int cl_vOpenedFormat = cl_cProjectFormat;
    QTimer *cl_oStartupTimer = nullptr;
    QTimer *cl_oBannerTimer = nullptr;
    QPointer<QPropertyAnimation> cl_oBannerAnimation; // the warnings banner's slide
    // A message for the warnings banner: its text as shown, its kind, and
    // whose it is (the tab item, or null for the window's own), and whether
    // it came while another tab was in front.
    struct BannerMessage
    {
        QString text;
        int kind = 0;
        const void *source = nullptr;
        bool fromBehind = false;
        // Told at the start, before any work to show it beside: it stays
        // until the user clicks it away.
        bool staysUntilClicked = false;
    };
    // The message in view (from the start of its slide in to the start of
    // its slide out), and those waiting for it to have been seen: no project
    // behind the tab in front replaces a message of the project in front or
    // of the window, nor a failure not seen yet; a failure covered by
    // another source's message comes back after it.
    BannerMessage cl_vBannerShown;
    bool cl_vBannerInView = false;
    bool cl_vBannerSlidingOut = false;
    QList<BannerMessage> cl_vBannerWaiting;
    void cl_fBannerMessage(const BannerMessage &message);
    bool cl_fBannerKeepsItsMessage(const BannerMessage &incoming) const;
    void cl_fBannerShow(const BannerMessage &message);
    // A failure of the start (a file of the program's own that could not be
    // read): nothing else keeps it, so the banner does.
    void cl_fStartUyar(const QString &text, int kind);
    bool cl_vStarting = false;
    // The question banner's own slide: a question comes and goes whatever
    // the warnings banner does at the time.
    QPointer<QPropertyAnimation> cl_oQuestionAnimation;
    int cl_vQuestionKind = 0;
    int cl_vQuestionTab = 0;
    // The tab a kind 2 question is about: its answer acts on that tab
    // wherever it stands by then, and on nothing once it is gone.
    QPointer<_cl_LadderProjeTabItem> cl_oQuestionTabItem;
    // Who waits for the tab of the save question to close, and where the
    // upload that closed a project's tab opens the project again (its file,
    // canonical, and the tab position).
    std::function<void(bool closed)> cl_vAfterTabQuestion;
    // Who waits for the answer of the question about the cards' entries.
    std::function<void(bool letGo)> cl_vAfterCardQuestion;
    // The user let the cards' entries go for the quit under way.
    bool cl_vUnsentEntriesLetGo = false;
    QString cl_vUploadPlaceFile;
    int cl_vUploadPlace = -1;
    // The recovery copies of the open projects, and those this run wrote
    // while it went on running: stale once their project is saved or closed.
    std::unique_ptr<_cl_recoveryCopies> cl_oRecoveryCopies;
    // The tab of `editor` closes without a save.
    void cl_fDropOwnRecoveryCopy(const _cl_editor *editor);
    // Whether a tab holds that file: as its project's, or as the recovery
    // copy its project was opened from.
    bool cl_fCopyInUse(const QString &copy) const;
    // Every tab's project file and the copy it was opened from.
    QStringList cl_fOpenFiles() const;
    // Opens a project as cl_fProjeAc does; `offerCopies`: its waiting
    // recovery copies are offered first (not when they were just offered).
    void cl_fOpen(const QString &path, int mode, bool offerCopies);
    // The copies waiting for the project that may be offered: those no tab
    // of any window holds. `held` gets those another window's tab holds.
    QList<_cl_recoveryCopies::CopyInfo> cl_fWaitingCopies(const QString &project, QStringList *held) const;
    // Offers the copies in one window and does what the user chose for each
    // (deletes, sets aside; what cannot be done is told); gives the copies
    // to recover, at most one of each project.
    QStringList cl_fOfferCopies(const QList<_cl_recoveryCopies::CopyInfo> &copies, const QString &project);
    QTimer *cl_oNoInternetTimer = nullptr;

    // Start page.
    _cl_frmTaban *cl_oStartPage = nullptr;
    _cl_lastprojeler *cl_oRecentProjects = nullptr;
    _cl_about *cl_oAboutForm = nullptr;
    _cl_formwatch *cl_oDevicePanel = nullptr;
    _cl_settings *cl_oSettingsForm = nullptr;
    _botonformitem *cl_oSettingsItem = nullptr;
    _botonformitem *cl_oDeviceItem = nullptr;

    // Web start page and version check.
    StartPageView *cl_oWebBrowser = nullptr;
    QNetworkAccessManager *cl_oWebNetwork = nullptr;
    QString cl_vWebdeskUrl;
    QString cl_vWebdeskFile;
    bool cl_vInternalNavigation = false;
    QPointer<_cl_versionoku> cl_oVersionCheck;
    _cl_devicelist *cl_oDeviceList = nullptr;

    std::unique_ptr<_cl_deviceScanner> cl_oUdpScanner;
    std::unique_ptr<_cl_deviceScanner> cl_oSerialScanner;
    std::unique_ptr<_cl_sharedMemManager> cl_oMailbox;
};

} // namespace lumera
