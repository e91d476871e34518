#pragma once

#include "core/callparameters.h"
#include "core/checkeddatafile.h"
#include "core/commandlibrary.h"
#include "core/favouritesink.h"
#include "core/lastprojectsitem.h"
#include "core/projectfilestate.h"
#include "hmi/scenewidget.h"
#include "ladder/editor/commandsearchlist.h"
#include "ladder/scene/layerhost.h"
#include "link/devicestatus.h"
#include "link/programchecksum.h"
#include "link/simulationblock.h"
#include "platform/sharedmemory.h"

#include <QByteArray>
#include <QGraphicsView>
#include <QHash>
#include <QItemSelection>
#include <QList>
#include <QMap>
#include <QPair>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QProcess>
#include <QProgressDialog>
#include <QSet>
#include <QString>

#include <functional>
#include <map>
#include <memory>

class QComboBox;
class QLabel;
class QMenu;
class QShortcut;
class QDataStream;
class QFrame;
class QListWidget;
class QPropertyAnimation;
class QStackedWidget;
class QStandardItem;
class QTimer;
class QTreeView;

namespace lumera {

class EditorWidget;
class ParametreWidget;
class _cl_DeviceObject;
class _cl_EditorButon;
class _cl_PLCOnlineButtons;
class _butonformitem;
class _cl_errorList;
class _cl_findlist;
class _cl_frmtoppanel;
class _cl_komutpaleti;
class _cl_cProgram;
class _cl_buildPipeline;
class _cl_commandLibraryReader;
class _cl_codeGenerator;
class _cl_editorBuildHost;
class _cl_editorClock;
class _cl_editorContent;
class _cl_elektrikbaski;
class _cl_groupSection;
class _cl_kume_widget;
class _cl_lmdgrid;
class _cl_lmdproperty;
class _cl_ladFile;
class _cl_ObjeProperties;
class _cl_layer;
class cl_cUploader;
class _cl_logtab;
class _cl_pid_main_widget;
class _cl_OprTabloWidget;
class _cl_parametrewidget;
class _cl_object;
class _cl_messageSection;
class _cl_messagePanelSection;
class _cl_messageSource;
class _cl_mesaj_ana_widget;
class _cl_oTumKonfig;
class _cl_operandEntry;
class _cl_operandManager;
class _cl_pidSection;
class _cl_oprwatch_tablo;
class _cl_plcrunframe;
class _cl_statuslink;
class _cl_websocket_server;
class _cl_webExportRefusal;
class _cl_plcinfo;
class _plc_item;
class _cl_projeOgesi;
class _cl_projectSection;
class _cl_idlePageBuilder;
class _lmdModel;
enum class _cl_sectionRead;

// The editing window of one open project: a graphics view that shows one page
// of the project at a time, and the owner of everything of the project besides
// its operands (which the project's operand manager keeps): the pages and C
// programs with the project tree, the hardware configuration, the command
// library, the project header, the simulator memory and the blocks of the
// project file. It is the host of its pages (the layer host interface), it
// writes and reads the project file, and its signals tell the window of the
// project about warnings, saves, page selection and panels to show.
//
// How other parts plug in:
// - The window of the project connects the signals below, calls
//   cl_fClearLayers right after construction (it builds the tool windows and
//   the toolbar), then places cl_fContentArea() (the toolbar above the page
//   view or an open C program; the sub-program window slides out of its
//   "Alt program" button), the command list cl_oKomutKutusu (rebuilt at every
//   configuration change: place it again after cl_fKonfigKomutlarYukle) and
//   the find and error list cl_oFindList, then calls cl_fProjeOku for an
//   existing project or cl_fYeniProje for a new one, and cl_fSetActiveEditor
//   on tab changes. It answers cl_fCreateHMI by handing a panel designer to
//   cl_fSetPanelDesigner. Panels made without a parent that no window took
//   go with the editor.
// - Reporters of build errors and import problems use cl_fErrorList().
// - The blocks of the project file that belong to other panels are read and
//   written through _cl_projectSection (ladder/editor/projectsection.h): a
//   panel that takes over a block replaces its stand-in (cl_fSetPidSection
//   and its siblings).
// - Buttons of tool windows and of the toolbar are found by their tooltip in
//   cl_vToolWindows (the enable/disable groups and the tools shown per page
//   type); a toolbar click runs the action kept under the button's tooltip in
//   cl_vToolActions.
// - Slots whose work belongs to other parts of the program (link and PLC
//   actions, build outputs, sub-program exchange and lock, page-object
//   arrangement, printing) are declared here; their bodies live in the
//   editor file of that part (editorbuild.cpp, editorprint.cpp ...).
// - The waits and the project header's times come from cl_fSetClock; the
//   save-as file question and the contact-direction question can be replaced
//   (cl_vSaveAsQuestion, cl_vContactDirectionQuestion).
class _cl_editor : public QGraphicsView, public _cl_layerHost, public _cl_favouriteSink
{
    Q_OBJECT

public:
    static constexpr quint32 cl_cAliveMarker = 0xABCDEF;
    static constexpr int cl_cSimulatorMemorySize = 30720;
    // The most characters of a rung label the project tree shows.
    static constexpr int cl_cTreeLabelCharacters = 50;
    static const QString cl_cSimulatorMemoryName; // "Tgrzd\DTY_IFA_CAJVL"

    // formatVersion: the project format this editor writes (13); operands:
    // the project's operand manager, not owned.
    _cl_editor(int formatVersion, _cl_operandManager *operands, QWidget *parent = nullptr);
    ~_cl_editor() override;

    // ---- Preparing, waiting --------------------------------------------------
    // Empties the project for a new or opened one: operands, pages, C programs;
    // reads the library settings and rebuilds the lists. The argument is not used.
    void cl_fClearLayers(int unused = 0);
    // Waits `ms` milliseconds while the whole user interface keeps running.
    // Each wait runs its own event loop and timer, so a wait started inside
    // another ends at its own time and the outer one at its own.
    void cl_fWaitMs(int ms);
    void cl_fSetClock(_cl_editorClock *clock); // not owned; null restores the real clock
    _cl_editorClock *cl_fClock() const { return cl_vClock; }

    // ---- Project file ----------------------------------------------------------
    // Writes the whole project through the safe save; true when written and
    // verified. A failed save leaves the project marked modified with its save
    // count as before, and its reason in cl_vSaveError.
    bool cl_fProjeKaydetDosya(const QString &fileName);
    // Writes the project as a save would into another file (a recovery
    // copy), leaving the project's state alone: it stays modified, its
    // revision and recent-list entry as they were, and its backup too (a
    // file of the copy's name is replaced whole, with no backup kept). False,
    // with the reason in cl_vSaveError, when the copy could not be written.
    // `placing`: OnlyWhereFree writes the copy only where nothing has the
    // name at that moment (cl_vSaveError then names the taken name's
    // reason); OverOwn replaces only the file whose content digest is
    // `ownDigest` (this tab's own earlier copy) and else takes the name only
    // where it is free. `digest`, when given, gets the content digest of the
    // copy written (the trailer's), by which the file is known as this copy
    // later; `nameTaken` tells a failure because another file had the name.
    bool cl_fKopyaKaydet(const QString &fileName,
                         _cl_checkedDataFile::Placing placing = _cl_checkedDataFile::Placing::Replace,
                         QByteArray *digest = nullptr, const QByteArray &ownDigest = QByteArray(),
                         bool *nameTaken = nullptr);
    // The content digest of the file the project was last read from (a
    // copy's, for a recovered project): how its tab knows the copy later.
    QByteArray cl_vReadDigest;
    // Whether saving would write anything else than the project as it was
    // opened or last saved: the modified flag, confirmed against what would
    // be written (a flag raised by looking is cleared). Without a remembered
    // state the flag alone answers.
    bool cl_fHasUnsavedChanges();
    // Whether the project's own file holds the project as it is (no unsaved
    // change, not recovered from a copy, the file there): a copy of that
    // file is a copy of the project.
    bool cl_fFileHoldsProject();
    // What the project's forms hold that their records do not yet: the
    // field the keyboard is in is left as a click elsewhere would leave it,
    // and each form takes what was typed as its "Set" or "Tamam" takes it
    // (a message's fields, a group's name, the project's properties).
    // Refused, an entry stays in its field, marked, and counts among the
    // standing refusals. Every save and every close question begins here.
    void cl_fTakeTypedEntries();
    // Whether closing the project would lose work: a change its file does
    // not hold, or an entry refused in a form that still stands (typed
    // entries taken first).
    bool cl_fHoldsUnsavedWork();
    // Remembers the project as it stands as the one on disk (after a save).
    void cl_fRememberSavedState();
    // The same at the end of an open, taken from the stream the open read
    // rather than written anew: that stream is what a save would write back,
    // but for the format and the header, which the program sets itself and
    // are written again here. A project of an older format, or saved in
    // another language, is written anew as after a save.
    void cl_fRememberOpenedState();
    // "Proje kaydedilemedi!" with the whole path the last failed save tried
    // and its reason.
    QString cl_fSaveFailedText() const;
    // How a save that may ask the user ended.
    enum class SaveResult { Saved, NotSaved, Failed };
    // Saves the project where it belongs: its own file. Where that file no
    // longer holds the saved state the project's work builds on (cl_vBase:
    // saved since, by another window or from another copy's work, or a copy
    // of an earlier version that cannot tell), the save asks before it
    // replaces the file ("No": not saved), naming the file's save time, the
    // backup it becomes and the copy that keeps its state
    // (cl_vKeepReplaced), so that no saved work ends in no file. A recovered
    // project whose file's folder is gone, or whose file is not known, is
    // saved as the user names it ("Farklı kaydet"; cancelled: not saved).
    // Failed: the reason is in cl_vSaveError.
    SaveResult cl_fSaveToOwnFile();
    void cl_fTellSaveResult(SaveResult result);
    // Why the last save that may ask did not save (NotSaved): the question
    // answered "Hayır", no file chosen; empty when nothing is to be told
    // (told already, or a save that went on).
    QString cl_vNotSavedReason;
    // What a write onto the project file `target` would replace, against
    // the saved state this work builds on: the one check before every
    // write that replaces a project file ("Kaydet", "Farklı kaydet", the
    // close and quit questions, the package's and the download's save).
    // `ownFile`: `target` is the project's own file, whose state the work
    // builds on (cl_vBase); any other file holds no state the work builds on.
    struct Replacing
    {
        bool cl_vAsk = false;  // it holds a save the work does not build on
        bool cl_vKeep = false; // that save is a project's: kept as a recovery copy on "Evet"
        QString cl_vNote;      // what the question adds: both times, the backup, the copy
        QByteArray cl_vBytes;  // the file as it is
        _cl_projectFileState cl_vNow;
    };
    Replacing cl_fWhatReplaces(const QString &target, bool ownFile);
    // The check's note for the save dialog's question about `file` (empty:
    // Qt's own question alone); the answer the dialog then takes is not
    // asked again, unless the file changed meanwhile.
    QString cl_fSaveAsDialogNote(const QString &file);
    // Why "Farklı kaydet" may not write `file` at all (another tab's
    // project); empty when it may. The dialog says it before it asks
    // anything about replacing the file.
    QString cl_fSaveAsRefusal(const QString &file) const;
    // Whether `file` is the project's own file, whose saved state the work
    // builds on.
    bool cl_fIsOwnFile(const QString &file) const;
    // What a save tells: "Kaydedildi" (with the file when `where` is given),
    // the tag list that could not be written, and the copy that keeps the
    // file's state the save replaced.
    QString cl_fSavedText(const QString &where = QString()) const;
    // The banner kind of that text: red when the tag list failed, amber when
    // the backup the save replaced was another project file's or an entry
    // refused in a form still stands, else green.
    int cl_fSavedKind() const;
    // The entries refused in the project's forms that stand in their fields
    // (a message's recipient, the project's portal account ...), each naming
    // its page, field and reason: the file keeps what those fields had.
    QStringList cl_fStandingRefusals() const;
    // The copy that keeps the state the last save replaced (the work did not
    // build on it); empty when the save replaced the state it built on.
    QString cl_vReplacedKeptAt;
    // The note of the question before a save replaces a file that does not
    // hold the state the work builds on: what is known of both, and what
    // becomes of the file's state.
    QString cl_fReplaceNote(const QString &target, const _cl_projectFileState &now, bool ownFile,
                            bool keep) const;
    // "Farklı kaydet" without its messages: the file asked for, and the
    // project saved there under its name. NotSaved when cancelled, and when
    // the file is another tab's project (told).
    SaveResult cl_fSaveAs();
    // Reads a project (format 1 to 13); false, with a message, for a file it
    // refuses (newer or damaged, or a block it cannot open yet); the file is
    // never changed by reading, and a refused project leaves the editor empty
    // with its header as it was before. `projectFile`, when given, is the
    // project `fileName` is a recovery copy of: the project takes that file
    // as its own (where it saves, whose folder holds its other files) and
    // remembers the copy (cl_vRecoveredFrom). A copy whose project is not
    // known gives itself.
    bool cl_fProjeOku(const QString &fileName, const QString &projectFile = QString());
    // Why the last read refused its file (naming the file), as it told it;
    // empty after a read that took it.
    const QString &cl_fReadRefusal() const { return cl_vReadError; }
    // The recovery copy the project was read from; empty when it was read
    // from its own file or made new. Its work is the project's until the
    // first save, which makes the copy stale (cl_sProjectSaved).
    QString cl_vRecoveredFrom;
    // The saved state of the project's file the work of this project builds
    // on: the file as it was read or last saved here; for a project read
    // from a recovery copy, the state that copy was made from (Unknown for
    // a copy of an earlier version); NoFile for a new project not saved yet.
    // A recovery copy written of the project carries it.
    _cl_projectFileState cl_vBase;
    // Keeps the state the project's file holds (its bytes) before a save
    // replaces it with work that does not build on it: the main window
    // keeps it as a recovery copy, offered with the project's other copies
    // (the copy holds _cl_projectFileState::cl_fKeptCopy of the bytes).
    // `keptAt` names the copy; false, with the reason in `error`, when it
    // could not be kept (the save then does not happen). Unset: nothing is
    // kept beyond the safe save's backup.
    std::function<bool(const QString &projectFile, const QByteArray &bytes, QString *keptAt, QString *error)>
        cl_vKeepReplaced;
    // A project read from a controller's copy: the pictures of its panel
    // screens missing on this computer are made from the bitmaps the upload
    // wrote beside it (the files named); the message bar says which, and
    // which are still missing.
    void cl_fTakeUploadedPictures(const QStringList &files);
    // A project read from a controller's copy that is not known to be the
    // program the controller runs: said on its tab (message bar, find list,
    // status panel log) before it is taken for that program.
    void cl_fTellUploadedCopy(const QString &text);
    // A new project: the first page, the project number and the creation time,
    // then the first save. False when that save failed.
    bool cl_fYeniProje(const QString &fileName);
    void cl_fProjeKaydetOncesi();
    bool cl_fOperandlariOku(QDataStream &stream);
    bool cl_fHMIBlokOku(QDataStream &stream);
    bool cl_fLayerlariOku(QDataStream &stream);
    bool cl_fCProgramlariOku(QDataStream &stream);
    void cl_fOperandlariTemizle();
    void cl_fReserveModbusAddresses();
    void cl_fMesajCPUBayraklari();

    // Blocks of other panels. The panel that owns a block hands it over here
    // (not owned; null puts the stand-in back).
    void cl_fSetWatchTablesSection(_cl_projectSection *section);
    void cl_fSetPidSection(_cl_pidSection *section);
    void cl_fSetDataLogSection(_cl_projectSection *section);
    void cl_fSetGroupSection(_cl_groupSection *section);
    void cl_fSetMessageSection(_cl_messageSection *section);
    _cl_projectSection *cl_fWatchTablesSection() const { return cl_oWatchSection; }
    _cl_pidSection *cl_fPidSection() const { return cl_oPidSection; }
    _cl_projectSection *cl_fDataLogSection() const { return cl_oLogSection; }
    _cl_groupSection *cl_fGroupSection() const { return cl_oGroupSection; }
    _cl_messageSection *cl_fMessageSection() const { return cl_oMessageSection; }
    // The project's operand pages (made with the editor, no parent, deleted
    // with it); the window of the project shows them. The declaration grid is
    // made and kept but shown nowhere.
    _cl_logtab *cl_fLogTab() const { return cl_oLogTab; }
    _cl_pid_main_widget *cl_fPidPanel() const { return cl_oPidPanel; }
    _cl_kume_widget *cl_fKumeWidget() const { return cl_oKumeWidget; }
    // The notification messages panel (made with the editor, no parent,
    // deleted with it) and what code generation asks of it.
    _cl_mesaj_ana_widget *cl_fMesajWidget() const { return cl_oMesajWidget; }
    _cl_messageSource *cl_fMessageSource() const;
    _cl_OprTabloWidget *cl_fOperandTablePage() const { return cl_oOprTablo; }
    _cl_parametrewidget *cl_fParameterPage() const { return cl_oParametre; }
    _cl_lmdgrid *cl_fDeclarationGrid() const { return cl_oLmdGrid; }
    // The panel designer the window made when asked by cl_fCreateHMI (not
    // owned: the window keeps it); its section of the project file is
    // written and read through it.
    void cl_fSetPanelDesigner(SceneWidget *designer) { cl_oPanelDesigner = designer; }
    SceneWidget *cl_fPanelDesigner() const { return cl_oPanelDesigner; }

    // ---- Command library -------------------------------------------------------
    bool cl_fKomutKutuphanesiAyarOku();
    bool cl_fKomutKutuphanesiOku();
    // Tells in the banner why a pass of the library reader found no file to read.
    void cl_fTellLibraryRefused(const _cl_commandLibraryReader &reader);
    // The library file; the data folder's "PLCData/clib_genel.xml" when empty.
    QString cl_vLibraryPath;

    // ---- Project tree and pages -----------------------------------------------
    // Builds the sub-program window: the two page-kind combos, the add, delete,
    // update and rename buttons and the project tree (once per editor).
    void cl_fAltProgramPenceresiYap();
    // Adds an item of the kind chosen in the two combos; returns it, or null
    // when a given name or key is not an identifier (refused with a warning).
    _cl_projeOgesi *cl_fAddLayer(const QString &name, const QString &key);
    int cl_fNewLayerId();
    void cl_fSetScene(_cl_layer *page);
    void cl_fOpenProjectItem(_cl_projeOgesi *item);
    void cl_fProjeListesiniFiltrele();
    void cl_fUpdateToolbarForLayer();
    void cl_fFillPageTypeCombo(int mode);
    void cl_fSelectFirstLayer();
    _cl_layer *cl_fFindLayerOfType32();
    void cl_fScrollToTop();
    _cl_pageKindGroup cl_fAltProgramBul(const QString &name) const;
    _cl_projeOgesi *cl_fItem(int number) const { return cl_vProjeOgeleri.value(number, nullptr); }
    _cl_projeOgesi *cl_fItemOfLayer(const _cl_layer *page) const;
    // Opens a project item's page as a click on its tree row opens it, the
    // right-hand tabs following its kind.
    void cl_fOpenPageOfItem(_cl_projeOgesi *item);
    void cl_fAltProgramSilindi(int number);
    void cl_fAltProgramAdDegisti(int unused, const QString &newName, const QString &oldName);
    // Whether a page holds a command object or a rung label (a panel screen's
    // function-key bar aside), or a C program any text.
    bool cl_fItemHoldsAnything(const _cl_projeOgesi *item) const;
    // Asks whether the item and all it holds may be deleted (true for yes).
    bool cl_fAskDeleteItem(const _cl_projeOgesi *item);

    // ---- Window services --------------------------------------------------------
    QWidget *cl_fContentArea() const;
    void cl_fShowCommandPalette(bool show);
    // Something of the main window comes over the page view (a banner
    // sliding in to `where`, screen coordinates) where it could not rest
    // clear of the favourites palette: the palette steps out of its way
    // while it stands there, and comes back after. A question that holds
    // the whole window gives the place of its words and buttons.
    void cl_fPaletteClearOf(QWidget *shown, const QRect &where, bool holdsTheWindow = false);
    // Where the favourites palette stands when nothing is in its way, on the
    // screen; empty while it is not shown.
    QRect cl_fPalettePlace() const;
    // Where the corner frames in view (or sliding in) rest, on screen; empty
    // when none is shown.
    QRect cl_fCornerFramesOnScreen() const;
    void cl_fSetActiveEditor(bool active);
    void cl_fSetStyleDefault(const QString &style);
    void cl_fSetStyleFrame(const QString &style);
    void cl_fSetStyleWidget(QWidget *widget, const QString &style);
    void cl_fSetStyleLayer(const QString &style);
    void cl_fSetStylePalette(const QString &style);
    void cl_fSmallWindowSlideIn(QWidget *widget);
    void cl_fSmallWindowSlideOut(QWidget *widget);
    void cl_fClearStatusTexts();
    // The PLC window's state line: a step's outcome, in the colour of the
    // frame around it; the warning told last (cl_fStateLineWarning) in amber
    // whenever the line says it.
    void cl_fStateLine(const QString &text);
    void cl_fStateLineWarning(const QString &text);
    void cl_fApplyButtonFonts();
    void cl_fReconnectLinkDevice();
    _cl_DeviceObject *cl_fDeviceObject(bool needsTransport);
    // The find and error list, for the parts that report into it.
    _cl_errorList *cl_fErrorList() const;
    // Shows or hides the tool buttons of that tooltip (0 hidden, 1 shown) and
    // enables or disables them.
    void cl_fSetToolVisible(const QString &tooltip, bool visible);
    void cl_fSetToolsEnabled(const QStringList &tooltips, bool enabled);

    // ---- Toolbar, tool windows, PLC control frame, linked device -----------------
    // Builds the slide-out windows of the toolbar and the PLC control frame.
    void cl_fPencereleriYap();
    // Builds the toolbar above the page view (after the windows).
    void cl_fToolBarYap();
    // Links the editor to a device object of the device map, or unlinks it (null).
    void cl_fSetLinkDevice(_cl_DeviceObject *device);
    // Restores the link from the device identity saved in the project.
    void cl_fSetLinkFromProject(const QString &saved);

    // ---- Command list, search and replace ------------------------------------------
    void cl_fKomutKutusuYap();
    // The section list as wide as the longest word of its names.
    void cl_fFitSectionList();
    // Only the page of the section shown takes room in the pages' scroll area.
    void cl_fFitSectionPages();
    // The exchange sub-menu for the one selected command object, or null.
    QMenu *cl_fKomutDegisMenusu();

    // ---- Choice lists ---------------------------------------------------------------
    // Whether any module of the configuration serves the PID operand pair.
    bool cl_fPIDPairServed(const QString &first, const QString &second) const;

    // ---- Online work with the linked controller and the simulator -----------------
    // The state is cl_vLinkModu: 0 editing, 1 offline simulation, 2 online
    // link. The two live modes exclude each other.
    //
    // Leaves online link mode (the device's polling off, the views back to
    // their editing form), then cl_fLinkStop.
    void cl_fLinkModeOff();
    // Stops every live display, the simulation tick and the simulator.
    void cl_fLinkStop();
    // Switches the online link on or off after its checks (a linked device,
    // no simulation, the program the controller runs, the controller
    // running); true only when it was switched on. A refusal is told in the
    // message bar, or, when `refusal` is given, handed back there for the
    // caller's own message (the status panel's log has it either way).
    bool cl_fOnlineLinkToggle(QString *refusal = nullptr);
    void cl_fLinkModeOn(bool keepFrameHidden);
    void cl_fOfflineSimulationToggle();
    // Drops the link to the controller: the editor and its cards see it
    // offline, the console link itself stays open.
    void cl_fPLCBaglantisiniKes();
    // After a build: the checks of the controller's loader and firmware, then
    // the download of compiler/ladder.bin with the project stamp.
    void cl_fProgramDownload();
    // Whether the controller runs this project's program: its checksum read,
    // then this project's program built again and compared. Unknown when
    // either checksum could not be had, `why` then saying which and why:
    // never taken for a match or a difference. NotChecked, with nothing
    // asked, when the project's command library turns the check off: the
    // link goes on without it, and nobody is told the programs match.
    enum class ProgramMatch { Matches, Differs, Unknown, NotChecked };
    ProgramMatch cl_fProgramMatchesPLC(QString *why = nullptr);
    // Whether this project compares the controller's program with its own
    // before the link and at the verify (its command library's setting).
    bool cl_fChecksProgram() const { return cl_oKutuphane.cl_vOnlineChksumKontrol; }
    // After a download (or a package): the memory reset it asked for, then
    // the question whether the program is to start. A step of the download
    // that did not happen though the program went in (the project copy not
    // stored: `notDone`, the memory not reset, the remote-access setting not
    // taken) is told beside it, as a warning rather than as a success. When
    // the user stopped the download meanwhile, it ends here instead, told as
    // stopped with what the controller holds (`copyStored`: the project copy
    // of this program among it), and nothing asks to run it: false then.
    bool cl_fRunOffer(const QString &notDone = QString(), bool copyStored = false);
    // The end of a download the user stopped once its program was in the
    // controller: the PLC window, its log and the message bar say that it
    // did not load, that the user stopped it, and what the controller holds
    // now; the controller stands stopped, as the download left it.
    void cl_fDownloadStoppedAfterProgram(bool copyStored, const QString &memoryNotReset);
    // The project's remote-access setting to the controller at a download.
    // When the user gave one and it did not reach the controller (a host or
    // port no console line carries, the link, the controller's refusal or
    // silence), cl_vServerNotSent says so with the reason: in the log and
    // the find list at once, and beside the download's outcome.
    void cl_fSendServerSetting(_cl_DeviceObject *device);
    QString cl_vServerNotSent;
    // Whether the bound controller is still linked and answering: what a
    // failure says of its state holds only then.
    bool cl_fControllerStillLinked() const;
    // The run question slides away when it is in view.
    void cl_fRunQuestionAway();
    // The PLC window and the status panel show the controller stopped, as a
    // download leaves it.
    void cl_fShowStoppedForDownload();
    // "PLC Program dur" pressable while this project's download runs.
    void cl_fStopButtonDuringDownload();
    // Shows the bound controller as logged in, with its run state, as its
    // login would have told it.
    void cl_fShowLinkedDevice(_cl_DeviceObject *device);
    // Sets the link state and tells the web-socket value server.
    void cl_fSetLinkState(quint8 state);
    // The simulator's variable block, read and written by data type.
    QString cl_fSimReadValue(int offset, const QString &typeName) const;
    void cl_fSimWriteValue(int offset, const QString &typeName, const QString &text);
    _cl_simulationBlock &cl_fSimulationBlock() { return cl_oSimBlock; }
    // The watch tables of the project (made with the editor, no parent,
    // deleted with it); the window of the project shows them.
    _cl_oprwatch_tablo *cl_fWatchPanel() const { return cl_oWatchPanel; }
    // The web value server; null while the project has no web page.
    _cl_websocket_server *cl_fWebSocketServer() const { return cl_oWebSocketServer; }
    // Whether a page of the project is a web page (a SCADA or a SCADA
    // configuration page).
    bool cl_fHasWebPages() const;
    // The status panel of the linked controller (made with the editor, no
    // parent; the window of the project shows it).
    _cl_plcinfo *cl_fStatusPanel() const;
    _cl_plcrunframe *cl_fRunFrame() const;
    _cl_statuslink *cl_fStatusLink() const;
    // The transfer set of the value workbooks: retentive user operands and
    // the PID blocks' retentive operands that have a value, in slot order.
    QList<_cl_operandDataDeger *> cl_fTransferSet() const;

    // ---- Outputs of other parts ----------------------------------------------------
    // The compiled-file package: asks for the file, rebuilds quietly, writes it.
    void cl_fBinaryPackageSave();
    // The web exports: the pages of types 29 and 30 as HTML pages into the
    // project's "html" folder, opened in the browser (server false) or
    // queued for the portal and uploaded (server true), or as QML pages into
    // its "qdt" folder. Failures go to the find list and cl_fUyar.
    void cl_fHtmlCompile(bool server);
    void cl_fHtmlDataCompile(bool byId);
    // Why the exported pages would not reach this project's value server
    // through their port (the server object's Server_port): it is not the
    // one the server listens on (or will take); empty when it is.
    QString cl_fPagesPortWarning() const;
    // What an export needs before it writes anything, each piece missing
    // added to the refusal with its reason: a saved project file and a
    // server on the web configuration page, and no value of a page's cell a
    // stored project brings that the cell would refuse typed; for the HTML
    // pages also at most the composer's number of devices.
    void cl_fWebExportNeeds(_cl_webExportRefusal &refusal, bool htmlPages);
    // What the HTML pages need, added the same way: a page marked main, and
    // a web object on every page.
    void cl_fWebPagesNeeds(_cl_webExportRefusal &refusal);
    // The refusal of a web page without anything a web page shows.
    QString cl_fEmptyWebPageText(const _cl_layer *page) const;
    // The connection drawings of the configuration: "PDFElektrik" asks for
    // a PDF file and writes it, "PrintElektrik" sends them to the default
    // printer; the outcome goes to cl_fUyar. Any other mode does nothing.
    void cl_fPrintConnections(const QString &mode);
    // Refills the operand manager's six web page lists in page order.
    void cl_fScadaSayfaListesiGuncelle();
    // A value an exported page writes, handed to the simulation as a write
    // from the operand table is: false, with the reason, when the slot holds
    // no operand with a value or the text does not read for its type.
    bool cl_fWebPageWrite(int slot, const QString &value, QString *reason = nullptr);
    // Sub-program exchange (.lad) and the password lock of sub-programs.
    void cl_fLadExport();
    void cl_fLadImport();
    // Checks a .lad file against the project; true when the import must stop
    // (a message was given, or the file cannot be opened).
    bool cl_fLadImportKontrol(const QString &fileName);
    // Whether a page of the project has that C identifier.
    bool cl_fProgramAdVarmi(const QString &cIdentifier) const;
    void cl_fLockSubProgram();
    // Whether a page may be opened: a locked sub-program asks its password.
    bool cl_fAskSubProgramPassword(_cl_layer *page);
    // The lock hash of a password: MD5 of its Latin-1 bytes in lower-case hex.
    static QString cl_fPasswordHash(const QString &password);

    // The property grid of page objects and web and panel pages (made without
    // a parent; the window of the project shows it).
    _cl_lmdproperty *cl_fPropertyGrid() const;

    // ---- Favourites of the command library (the palette and the digit keys) ----------
    void cl_fFavouritesCleared() override;
    void cl_fFavouriteAdded(const QString &commandKey, const QString &iconFile, int commandIndex,
                            const QString &description, const QString &tooltip) override;
    void cl_fShortcutAdded(int digit, int commandIndex) override;
    void cl_fFavouritesDone() override;

    // ---- Operand entry and the function-parameter window --------------------------
    // The window that binds the parameters of sub-program calls (made on
    // first use, without parent, deleted with the editor).
    ParametreWidget *cl_fParametreWidget();
    // The PID block of that name (its place among the PID blocks, -1 when
    // none) and the operand of one of its parameters.
    int cl_fPIDIndexOf(const QString &name) const;
    _cl_operandDataDeger *cl_fPIDParamObject(int i, int key) const;
    _cl_editorBuildHost *cl_fBuildHost() const { return cl_oBuildHost.get(); }

    // ---- The page host ---------------------------------------------------------
    int cl_fItemCounter() const override { return cl_vItemCounter; }
    void cl_fSetItemCounter(int value) override { cl_vItemCounter = value; }
    int cl_fLinkModu() const override { return cl_vLinkModu; }
    QTransform cl_fViewTransform() const override { return transform(); }
    const _cl_commandLibrary *cl_fLibrary() const override { return &cl_oKutuphane; }
    _cl_editorSignals *cl_fEditorSignals() override { return &cl_oEditorSignals; }
    int cl_fLoadedFormatVersion() const override { return cl_vLoadedFormatVersion; }
    void cl_fSetLastLayerVersion(int version) override { cl_vLastLayerVersion = version; }
    void cl_fSetGenHata() override;
    void cl_fAddTempVar(const QString &name, std::unique_ptr<_cl_operandDataDeger> record) override;
    QString cl_fSubProgramCName(const QString &name) const override;
    void cl_fParametreleriYukle(int itemNo, const QString &cName) override;
    bool cl_fEksikParametreVarmi(int itemNo) override;
    QString cl_fGirisAtamaKodu(int mode, int itemNo) override;
    QString cl_fCikisAtamaKodu(int mode, int itemNo) override;
    void cl_fForgetParamBindings(int itemNo) override;
    _cl_groupInfo cl_fGroupInfo(const QString &groupName) const override;
    int cl_fPIDCount() const override;
    QString cl_fPIDName(int index) const override;
    QString cl_fInstanceKey() const override { return cl_vRandomName; }
    QString cl_fProjectFile() const override;
    void cl_fEditorAction(_cl_editorAction action) override;
    int cl_fAskContactDirection() override;
    void cl_fCommandSearch(const QString &typed, bool *exact, QString *result, int *count) override;
    QWidget *cl_fShowCommandKeyboard(_cl_layer *layer, const QRect &geometry) override;
    void cl_fOpenOperandEntry(_cl_layer *layer, int itemNo, int slot) override;
    void cl_fObjectHasError(_cl_layer *layer, int itemNo) override;
    void cl_fMousePointer(int handle) override;
    void cl_fShowPageProperties(_cl_layer *layer) override;
    void cl_fShowPaletteFor(int pageType) override;
    QRect cl_fFloatingOverView() const override;
    void cl_fKeepInSight(QWidget *shown) override;
    void cl_fShowObjectProperties(_cl_ObjeProperties *bag) override;
    void cl_fUpdateScadaDevices() override { cl_fUpdateSCADAPLCCPUList(); }
    int cl_fPanelTextMode() const override { return cl_vPanelTextMode; }
    bool cl_fFindMarksOn() const override { return cl_vBulIsaretli; }
    QPixmap cl_fCheckBoxPixmap(bool checked) const override;

    // ---- Members -------------------------------------------------------------
    quint32 cl_vAliveMarker = cl_cAliveMarker;
    QList<_cl_layer *> cl_oLayerList;             // owned, creation or load order
    QList<_cl_cProgram *> cl_vCProgramListesi;    // owned
    // The rename last warned about; a retentive operand's rename is announced
    // twice in one go (its retentive-list place, then the record).
    QPair<QString, QString> cl_vRenameWarned;
    QMap<int, _cl_projeOgesi *> cl_vProjeOgeleri; // owned, by item number
    QPointer<EditorWidget> cl_oCKodEditor;        // the open C program's editor
    QString cl_vCEditorStyle;
    _cl_layer *cl_oAktifLayer = nullptr;
    _cl_commandLibrary cl_oKutuphane; // sections, entries and page kinds
    _clLastProjectsitem cl_oProjeKunyesi;
    QPointer<QFrame> cl_oAltProgramPenceresi;
    QPointer<QComboBox> cl_oAltProgramCombo;
    QPointer<QComboBox> cl_oDetayCombo;
    QPointer<QTreeView> cl_oProjeAgaci;
    QPointer<_lmdModel> cl_oAgacModeli; // owned by the tree view
    // The command list: a page of command buttons per shown section.
    QPointer<QWidget> cl_oKomutKutusu;
    QPointer<QListWidget> cl_oBolumSecici;
    QPointer<QStackedWidget> cl_oKomutSayfalari;
    QList<_cl_EditorButon *> cl_vKomutButonlari;
    QList<QWidget *> cl_vBolumSayfalari; // in the order of the pages
    // The quick search of typed short names (filled with the command list,
    // emptied with every library load).
    _cl_commandSearchList cl_vQuickSearchEntries;
    qint32 cl_vSeciliKomut = -1;       // item number the exchange sub-menu was built for
    QList<int> cl_vDegisimKomutlari;   // command indices the exchange sub-menu offers
    QPointer<QMenu> cl_oDegisimMenusu; // the last exchange sub-menu built
    QPointer<QMenu> cl_vContextMenu;   // the context menu while it is open
    QList<QPointer<QShortcut>> cl_vFavoriKisayollari;
    // Panels the editor makes without a parent; the window places them.
    QPointer<_cl_findlist> cl_oFindList;
    // The upload of the last portal export while it runs, and what is done
    // to every new uploader before it sends (nothing by default).
    QPointer<cl_cUploader> cl_oUploader;
    std::function<void(cl_cUploader *)> cl_vUploaderSetup;
    QPointer<_cl_komutpaleti> cl_oKomutPaleti;
    QPointer<ParametreWidget> cl_oParametreWidget;
    _cl_operandEntry *cl_oOperandEntry = nullptr; // a child of the editor
    // The toolbar and what its buttons slide out.
    QPointer<_cl_frmtoppanel> cl_oUstPanel;
    QPointer<_butonformitem> cl_oSayfaButonu;                   // "Alt program": shows the item open
    QHash<QString, QPointer<_butonformitem>> cl_vAracButonlari; // kept buttons, by tooltip
    // The toolbar's actions by tooltip, and those refused while a C program is shown.
    QHash<QString, std::function<void()>> cl_vToolActions;
    QSet<QString> cl_vNotOnCPages;
    QPointer<QFrame> cl_oPLCKabi; // parentless container of the PLC window
    QPointer<QFrame> cl_oPLCPenceresi;
    QPointer<QFrame> cl_oPLCCerceve;
    QPointer<QLabel> cl_oPLCAdEtiketi;
    QPointer<QLabel> cl_oDurumEtiketi;
    QPointer<QLabel> cl_oStopEtiketi;
    QPointer<_cl_PLCOnlineButtons> cl_oPLCDurButonu;
    QPointer<_cl_PLCOnlineButtons> cl_oPLCCalisButonu;
    QPointer<_cl_PLCOnlineButtons> cl_oPLCLinkButonu;
    QPointer<_cl_PLCOnlineButtons> cl_oPLCYukleButonu;
    QPointer<_cl_PLCOnlineButtons> cl_oPLCKesButonu;
    QPointer<_cl_PLCOnlineButtons> cl_oPLCDogrulaButonu;
    QPointer<_cl_PLCOnlineButtons> cl_oOdakYakalayici;
    QPointer<QFrame> cl_oYazdirPenceresi;
    QPointer<QFrame> cl_oUSBPenceresi;
    QPointer<QComboBox> cl_oUSBSurucuListesi;
    QPointer<QFrame> cl_oHafizaPenceresi;
    QPointer<QFrame> cl_oHizalaPenceresi;
    QPointer<QFrame> cl_oDagitPenceresi;
    QPointer<QFrame> cl_oSiralaPenceresi;
    QString cl_vDefaultStyle;
    QString cl_vFrameStyle;
    QString cl_vLayerStyle;
    QString cl_vPaletteStyle;
    _cl_oTumKonfig *cl_oKonfig = nullptr; // owned
    quint8 cl_vLinkModu = 0;              // 0 editing, 1 offline simulation, 2 online link
    quint8 cl_vListeLinki = 0;            // the operand table page started the link
    bool cl_vHafizaIslemi = false;
    QTimer *cl_oSimulationTimer = nullptr;
    QTimer *cl_oMemToFileTimer = nullptr;
    QTimer *cl_oFileToMemTimer = nullptr;
    QTimer *cl_oPLCLinkDelayTimer = nullptr;
    QTimer *cl_oAutoSaveTimer = nullptr;
    unsigned char *cl_vSimulatorMemory = nullptr; // 30720 bytes, null when it could not be mapped
    QPointer<QProcess> cl_oSimulatorProcess;      // the build driver's simulator while it is started
    bool cl_vBekle = false;                       // a wait is running
    QPointer<_cl_DeviceObject> cl_oLinkDevice;
    bool cl_vAktifEditor = false;
    bool cl_vBulIsaretli = false;
    bool cl_vDegisiklikVar = false;
    // The digest of the project as it was opened or last saved (what the
    // writer writes); empty until remembered.
    QByteArray cl_vSavedDigest;
    // The project stream the last open read, kept until the open remembers
    // its state (cl_fRememberOpenedState): its bytes (those of the file), the
    // end of its header, the digest the file's trailer holds of it (empty
    // without one), and whether the rest is written back as it was read (the
    // newest format, the language the program writes).
    struct OpenedStream
    {
        QByteArray cl_vBytes;
        qint64 cl_vHeaderEnd = -1;
        QByteArray cl_vDigest;
        bool cl_vWrittenBack = false;
    };
    OpenedStream cl_vOpenedStream;
    // Pages of an opened project make their items when first needed (shown,
    // built, searched, saved by name...); off, every page is built at open.
    bool cl_vPagesOnDemand = true;
    // The pages an open kept as their records are built while the program
    // is idle, starting after the next paint of the view (the first page is
    // on screen first). Null until asked for.
    void cl_fBuildKeptPagesWhenIdle();
    _cl_idlePageBuilder *cl_oIdlePageBuilder = nullptr;
    bool cl_vIdleBuildAfterPaint = false;
    bool cl_vKayitMesgul = false;
    // Why the tag list beside the project was not written by the last save;
    // empty when it was.
    QString cl_vTagListError;
    // The other project file whose backup the last save replaced (projects
    // whose names agree up to the first "." share one backup); empty when
    // the backup was this project's own.
    QString cl_vBackupReplacedOf;
    // Why the last project save failed (the safe save's reason); empty after
    // a save that worked.
    QString cl_vSaveError;
    // The file the last project save tried to write: a failed "Farklı
    // kaydet" gives the project its old path back, and the failure still
    // names the file it tried.
    QString cl_vSaveErrorPath;
    // Writes the project into `target` after the one check (cl_fWhatReplaces):
    // asks where it holds a save the work does not build on, and keeps that
    // save as a recovery copy on "Evet" (cl_vReplacedKeptAt).
    // `answeredDigest`: the state of `target` the save dialog's question was
    // answered "Evet" for (empty: none); not asked again while it holds it.
    SaveResult cl_fWriteOver(const QString &target, bool ownFile,
                             const QByteArray &answeredDigest = QByteArray());
    // The file and state the save dialog's question was answered "Evet" for.
    QString cl_vDialogAnsweredFile;
    bool cl_vSaveAsCancelled = false; // the last save-as's dialog named no file
    QByteArray cl_vDialogAnsweredDigest;
    // Called before each step of a project save's safe save (tests make a
    // step fail, or let something happen in between); null: none.
    _cl_checkedDataFile::StepHook cl_vSaveStepHook;
    // The same for the safe save of a recovery copy (tests let another
    // writer take the copy's name between the look and the write).
    _cl_checkedDataFile::StepHook cl_vCopyStepHook;
    int cl_vFormatVersion;
    bool cl_vCProgramAcik = false;
    bool cl_vScadaModu = false;
    bool cl_vScadaKonfigModu = false;
    bool cl_vEkranModu = false;
    double cl_vEkranOlcegi = 1.0;
    int cl_vLoadedFormatVersion;
    int cl_vLastLayerVersion = 0;
    int cl_vSayfaOzellikSurum = 6;
    qint32 cl_vPanelTextMode = 1;
    qint32 cl_vProjeNo = 0;
    int cl_vItemCounter = 0;
    _cl_operandManager *cl_vOperandManager;
    QPointer<QWidget> cl_oCalismaCercevesi; // run frame of the PLC control frame
    QPointer<QPropertyAnimation> cl_oSlideAnimation;
    QList<QPointer<QWidget>> cl_vToolWindows; // searched for tool buttons by tooltip
    QString cl_vRandomName;
    // Whether the PLC button group was last switched on; the value workbook
    // button of the group waits for a linked controller besides.
    bool cl_vPLCButtonsOn = true;
    // The value workbook button ("Hafıza<->Dosya") follows the group while a
    // controller is linked; without one it has nothing to read or write, and
    // says so when pointed at.
    void cl_fUpdateMemoryFileButton();
    QString cl_fMemoryFileButtonReason() const;
    // Code generation.
    bool cl_vGenHata = false;
    // Set by the download command while its build serves a linked, connected
    // controller; the object checks then require the firmware the commands need.
    bool cl_vDownloadBuild = false;
    // The program the status panel's memory lines describe: the mark
    // (`_cl_DeviceObject::cl_fProgramMark`) of the controller's program when
    // it took this project's build; 0 when none did. A controller holding
    // another program since (another project's download, a card's package),
    // or another controller shown in the panel, shows no memory lines.
    quint64 cl_vMemoryFiguresMark = 0;
    // Forgets the memory lines when the linked controller no longer holds
    // the program they describe.
    void cl_fForgetFiguresOfAnotherProgram();
    // What the last build takes of a controller's memory. The status panel
    // shows it once a controller has taken that program (the download's
    // "logic loaded"): a build that was stopped, refused or not sent leaves
    // the panel with what the controller holds.
    struct BuiltFigures
    {
        int cl_vCpuType = -1;
        int cl_vBlockBytes = 0;
        int cl_vProgramBytes = 0;
        bool cl_vKnown = false;
    };
    BuiltFigures cl_vBuiltFigures;
    // The generators of the controller program's C, with their code lists.
    _cl_codeGenerator *cl_fCodeGenerator() const { return cl_oCodeGen.get(); }
    // The build driver: the tools, the simulator, the package, the USB stick.
    _cl_buildPipeline *cl_fPipeline() const { return cl_oPipeline.get(); }
    // True while a build or a download runs; a build refuses to start then.
    bool cl_vBusy = false;

    // Questions the editor asks the user; tests put answers in their place.
    // The file to save as (empty: cancelled), asked in the project's folder.
    std::function<QString(const QString &folder)> cl_vSaveAsQuestion;
    // Whether a project file is open in another tab of the program (set by
    // the window that holds the tabs): a save-as never writes over it.
    std::function<bool(const QString &path)> cl_vOpenElsewhere;
    // The project's forms the editor does not hold itself (the tab's
    // properties window), asked for the refusals that stand in them.
    std::function<QList<const QWidget *>()> cl_vOtherForms;
    // Takes what is typed in the forms the editor does not hold itself (see
    // cl_fTakeTypedEntries).
    std::function<void()> cl_vTakeOtherForms;
    // 1 left, 0 right, -1 cancelled.
    std::function<int()> cl_vContactDirectionQuestion;
    // The password of a locked sub-program (false: cancelled).
    std::function<bool(QString *password)> cl_vPasswordQuestion;
    // A new password for locking, entered twice (false: cancelled).
    std::function<bool(QString *password)> cl_vNewPasswordQuestion;
    // The .lad file to write (save true) or to read, asked in the project's
    // folder; empty: cancelled.
    std::function<QString(bool save, const QString &folder)> cl_vLadFileQuestion;
    // The compiled-file package to write (empty: cancelled), asked in the
    // project's folder.
    std::function<QString(const QString &folder)> cl_vPackageFileQuestion;
    // The PDF file of the connection drawings (empty: cancelled), asked in
    // the project's folder; the name is used as given.
    std::function<QString(const QString &folder)> cl_vConnectionsFileQuestion;
    // The value workbook to write (save true) or to read, asked in the
    // project's folder; empty: cancelled.
    std::function<QString(bool save, const QString &folder)> cl_vValueFileQuestion;
    // Whether the values of a workbook may still be written into the
    // controller when it is not known to come from the program the
    // controller runs (another program's checksum in it, none, or the
    // controller's unreadable); `question` is the text the user is asked
    // (true: go on).
    std::function<bool(const QString &question)> cl_vChecksumMismatchQuestion;

    // The project file cl_fProjeOku is reading (the project's own file when
    // it reads a recovery copy of it): until it is read whole, the header
    // names the file the project was saved as, which may lie elsewhere.
    QString cl_vReadingFile;

    // Online work.
    QByteArray cl_oCompressedProject;       // the project file as the controller keeps it
    bool cl_vMemResetAfterDownload = false; // the controller held another project's program
    bool cl_vStoppedForDownload = false;    // the running download has stopped the controller
    // What of a download this editor started is still to come: the events of
    // the controller answer it only then. Several projects may be linked to
    // one controller; the project copy, the run question and the messages
    // that follow a download are those of the project that sent it.
    // Offer: the run offer's memory reset, before the outcome is told.
    enum class OwnDownload { None, Program, ProjectCopy, Offer };
    OwnDownload cl_vOwnDownload = OwnDownload::None;
    // The controller this editor's download took at the press, until the
    // download's procedure takes it over or the download ends before.
    QPointer<_cl_DeviceObject> cl_oTakenDevice;
    // Gives the controller back (nothing when it was handed over already).
    void cl_fGiveBackController();
    // A download whose build stopped: the PLC window and its log say that
    // nothing was loaded and why, and its buttons come back.
    void cl_fDownloadNotBuilt();
    // The PLC window's state field and its log say that nothing was loaded
    // and why (when a reason is known); its buttons come back.
    void cl_fTellNotLoaded(const QString &reason);
    // The download's save of the project. False when the download ends
    // there: a save it needs (the project holds what its file does not)
    // that could not be made ends it before anything goes to the controller,
    // told as a build stop is (message bar, find list, PLC window, log). A
    // save the user declined lets the program go without its project copy,
    // which cl_vCopyNotSaved then says.
    bool cl_fSaveForDownload();
    QString cl_vCopyNotSaved;
    // The project copy that follows the program, read from the file as the
    // download's save left it into cl_oCompressedProject; false when it goes
    // with the program and cannot be read: the download ends there.
    bool cl_fTakeDownloadCopy();
    // A download's own step that stops it before anything went out: the
    // reason in the find list too, as a build stop is told.
    void cl_fDownloadStoppedBefore(const QString &reason);
    // "PLC Program dur" (its button or its key) from the press of this
    // project's download to its told outcome: the download ends at its next
    // step. Before its procedure has the controller (the build, the save,
    // the server settings), before anything more is built or sent; during a
    // transfer, by stopping it; between the program and the project copy or
    // the run offer, there, never with a stop command under it.
    bool cl_vDownloadCalledOff = false;
    // When the user called the download off: it ends (the controller given
    // back, the PLC window and the message bar tell the user's stop) and true.
    bool cl_fEndIfCalledOff();
    // A download that ends before anything went to the controller: the
    // controller given back, the PLC window, its log and the message bar
    // say "Program yüklenemedi!!" and the reason, the buttons come back.
    void cl_fDownloadEndedBefore(const QString &reason);
    // True, with the busy refusal in the message bar and the status panel's
    // log, while other work holds the controller (another project's download
    // from its press on, a card's procedure): a press on the PLC window waits
    // its turn.
    // `told`, when given, takes the text instead of the message bar.
    bool cl_fRefusedAsBusy(const _cl_DeviceObject *device, QString *told = nullptr);
    // True, told in the message bar and the status panel's log, when the
    // bound controller no longer answers (its console link lost or closed):
    // `notDone` says what the press would have done, with the reason as %1.
    // Nothing is sent.
    bool cl_fRefusedAsGone(const _cl_DeviceObject *device, const QString &notDone, QString *told = nullptr);
    // Tells how a step on the controller ended, once where the user looks
    // for it: the message bar (red) and the status panel's log; with `told`
    // given, the text goes there instead of the message bar, for a caller
    // that tells it within its own message.
    void cl_fTellLinkStep(const QString &text, QString *told = nullptr);
    // The run or stop pressed in this editor's PLC window failed: `notDone`
    // with the device's reason as %1, and the run state the controller gave
    // when it was asked again (after a reply that could not be read), told
    // as cl_fTellLinkStep tells a step.
    void cl_fTellRunCommandFailed(const QString &notDone, const _cl_DeviceObject *device);
    // While this editor's own run or stop commands are out (a second press
    // may come while the first waits), the innermost last: what each one's
    // failure says (with the reason as %1), told when its failure comes,
    // before the run state the controller then gives is shown; emptied once
    // told.
    QList<QPair<int, QString>> cl_vOwnRunCommandFailures;
    // Tells the failure (`failure`: 8 or 6) of the innermost own run or stop
    // command when that is the command whose outcome comes now (no other
    // still waits for its reply under it), once.
    void cl_fTellOwnRunCommandFailure(const _cl_DeviceObject *device, int failure);
    // The outcome of a run (`failure` 8) or stop (6) whose reply lacked its
    // word, worded by what the controller did: done (its answer lost; a
    // warning), not known, or not done.
    void cl_fTellRunCommandOutcome(int failure, const _cl_DeviceObject *device);
    void cl_fTellRunCommandUnconfirmed(const QString &done, const _cl_DeviceObject *device);
    // While a step of this editor waits for the controller's answer: once it
    // has waited a few seconds, the message bar and the PLC window's state
    // line say that it waits, and for at most how long; the state line
    // comes back when the wait ends without an outcome of its own. A wait
    // inside a wait adds nothing. The time told is the longest the step can
    // take: one exchange, or for a run or stop (runOrStop) its exchange and
    // the run state asked again after a lost answer.
    class ControllerWait
    {
    public:
        ControllerWait(_cl_editor *editor, const QString &step, bool runOrStop = false);
        ~ControllerWait();
        ControllerWait(const ControllerWait &) = delete;
        ControllerWait &operator=(const ControllerWait &) = delete;

    private:
        QPointer<_cl_editor> cl_oEditor;
        bool cl_vOwn = false;
    };
    void cl_fTellControllerWaits(const QString &step, bool runOrStop);
    QPointer<QTimer> cl_oControllerWaitTimer;
    QString cl_vStateLineBeforeWait;
    QString cl_vStateLineWarning;
    bool cl_vWaitOnStateLine = false;
    bool cl_vLinkToggleBusy = false;
    int cl_vSimTickCount = 0;
    // The I/O image size of the project's controller (the offset of its
    // output and force images) and the most operands of one online read, by
    // its CPU type; set when link mode or the simulation starts, and handed
    // to the controller polled for this project.
    int cl_vIOOffset = 0;
    int cl_vQueryItemMax = 0;
    // The project tab shows its second right-hand page: the simulation tick
    // also announces new values then.
    bool cl_vEmitValueUpdates = false;
    QString cl_vLastRunState; // the run state last written into the status log
    // The run-state event (5, 7, 43; -1 none) whose state the PLC window last
    // told: the same state said again leaves the window's state line, which
    // may tell a step's outcome since.
    int cl_vToldRunEvent = -1;
    // The PLC window shows the controller logged in (event 1 since the last
    // loss, refusal or login under way).
    bool cl_vLoginShown = false;
    int cl_vTransferRetries = 0;
    // The box of a running value transfer; null once the transfer ended or
    // its "İptal" was pressed (cl_fTransferStep).
    QPointer<QProgressDialog> cl_oTransferProgress;
    // The running transfer reads the controller into a workbook.
    bool cl_vTransferToFile = false;
    // The records of a running read into a workbook seen read at the end of
    // a link step: the PID page and the watch tables ask for theirs again
    // after every step, so "not asked for any more" does not mean "not read".
    QSet<const _cl_operandDataDeger *> cl_vTransferRead;
    // The operands a running write from a workbook has asked the link to
    // write, and the rows it refused (name and why), for its closing words.
    QStringList cl_vTransferWrites;
    QStringList cl_vTransferRefused;
    // What the controller answered to each of those writes (true: taken).
    QHash<const _cl_operandDataDeger *, bool> cl_vTransferAnswers;
    QMetaObject::Connection cl_vTransferAnswerWatch;
    // The arrays of a running transfer, element by element: the values read
    // (to the workbook), the values to write (index to value).
    QHash<const _cl_operandDataDeger *, QStringList> cl_vTransferArrays;
    QHash<_cl_operandDataDeger *, QMap<int, QString>> cl_vTransferElementWrites;
    // The online link was on before the transfer, which then leaves it on.
    bool cl_vTransferKeepsLink = false;
    // Shows `done` steps of the running transfer (none for -1) and whether
    // it still runs: the user's "İptal" may come whenever the event loop turns.
    bool cl_fTransferStep(int done);
    // Ends the running transfer before its end, closing its box, and tells
    // why (`why`, in a banner of `kind`) and, of a write into the
    // controller, how many rows it took.
    void cl_fEndTransferEarly(const QString &why, int kind);
    // True, with the transfer ended and told, once the link it needs is off.
    bool cl_fTransferLostItsLink();

signals:
    // A warning for the user: level 0 information, 1 a refusal or an error.
    // Declared with the page host's signature, so the pages' warning calls
    // emit it directly.
    void cl_fUyar(const QString &text, int level);
    // A corner frame (the run question, the link frame) is coming into view:
    // what the window lays over the editor's corner makes room for it.
    void cl_sCornerFrameComing();
    void cl_sLastProjeListeyeKaydet(lumera::_clLastProjectsitem cl_oProjeKunyesi);
    // A save of the project is in its file; `recoveredFrom`: the recovery
    // copy the project was read from until then (empty: none), whose work
    // the save now holds.
    void cl_sProjectSaved(const QString &recoveredFrom);
    void cl_sDeviceListKaydet();
    void cl_fEditorShowed();
    void cl_fCreateHMI();
    void cl_fHMILoaded();
    void cl_sCtrlFrameGoster();
    void cl_sCtrlFrameGizle();
    void cl_fLAdderTiklandi();
    void cl_sLayerSecildi(int cl_vLayerTip);
    void cl_sParamereTabGoster(bool goster);
    void cl_sLAyerSilinecek(QString layerad);
    void cl_fPIDUpdated();
    void cl_sBulTabAC();
    // The find list's errors are what the last message points to: the list
    // is to be brought in sight, not only forward.
    void cl_sHatalarTabAc();
    void cl_sPIDTabAc();
    // The message panel shows the page a line of the find list named; its
    // window is to be opened.
    void cl_sMesajPenceresiAc();
    // The data-logging page, the PID panel or the operand table shows the
    // cell a line of the find list named; its window is to be opened.
    void cl_sLogPenceresiAc();
    void cl_sPidPenceresiAc();
    void cl_sOperandPenceresiAc();
    void cl_sKumePenceresiAc();
    void cl_sKonfigPenceresiAc();
    // A line for the status panel's log (the portal upload's progress).
    void cl_sStatusLog(const QString &text);

public slots:
    // The build (the build driver's, see build/buildpipeline.h): the module
    // image for the configured controller, true when compiler/ladder.bin was
    // built; the quiet rebuild's image checksum, unknown on failure; the PC
    // simulator built and started, true when it runs.
    bool cl_fLadderBinYap();
    _cl_programChecksum cl_fChkSumCalCulate();
    bool cl_fCompileSimulator();

    // Project file commands: they report through cl_fUyar.
    void cl_fProjeKaydet();
    void cl_fProjeFarkliKaydet();
    // "Kaydedildi"; naming the file when `where` is given.
    void cl_fTellSaved(const QString &where = QString());
    // A refusal or a step not taken, told where it can be read later: a
    // line of the find list, which comes forward, and the banner.
    void cl_fTellInFindList(const QString &text, int kind);

    // Timers.
    void cl_fAutoSaveProject();
    void enginetimerok();
    void memToFileDelayOK();
    void FileToMemDelayOK();
    void plclinkdelayok();

    // Outcome of a portal upload.
    void cl_fServerFileUploadOK();
    void cl_fServerUploadError(QString mesaj);
    void cl_fServerProsesMesaj(QString mesaj);

    // Window services.
    void cl_fUyarSlot(QString mesaj);
    void cl_fCCodeEditorEdited();
    void cl_fDegisikikOldu() override;
    void cl_fSlotOperandisaretFlagClear();
    void cl_fShortCutClicked();
    void cl_fShortButonCutClicked(int komutindex);
    void cl_fButonPressed(int butonindex);
    void cl_fBulTabAc();
    // The errors tab of the find list, with the entries just listed, in front.
    void cl_fHatalarTabAc();
    void cl_fSil();
    void cl_fSatrEkle();
    void cl_fSatrSil();
    void cl_fBaslikEkle();
    void cl_fGeriAl();
    void cl_filerial();
    void cl_fKopyala();
    void cl_fKes();
    void cl_fPaste();
    void cl_fKomutButonClick(int komindex);
    void cl_cAnimasyonPencereKapat();
    void cl_cfLinkKapat();
    void cfPLCButonFrameHide();
    void cl_fkucukpencereopened();
    void cl_fkucukpencereclose();
    void cl_fkomutbolumsecildi(int bolumnoindex);
    void cl_fDTagDataListePencereAcilacak();
    void cl_fHelpClicked();
    void cl_fsetEnablePLCButonlar();
    void cl_fsetDisablePLCButonlar();
    void cl_fsetEnableSaveButonlar();
    void cl_fsetDisableSaveButonlar();
    void updateflashmemList();
    // The operand table's window opens and closes beside a link that is on:
    // the table shows the live values as the page does, and stops the link
    // itself before an edit that changes what the controller is asked for.
    void cl_fOperandTableOpening();
    void cl_fOperandTableClosed();
    // The operand names offered elsewhere brought up to the operand table.
    void cl_fRefreshOperandNames();
    void testsill(QString mesaj);

    // Project tree and pages.
    void cl_fTreeUpdate();
    // The tree's heading: what it lists.
    QString cl_fTreeHeading() const;
    void selectionChangedSlot(const QItemSelection &newSelection, const QItemSelection &oldSelection);
    void LayerAdDegisti(int LayerIndexNo, QString YeniAd);
    void cl_fRenameButonClick();
    void cl_fDelButonClick();
    void cl_faddbutonclick();
    void cl_fapplyButonClick();
    void cl_fAltProgramSecildi(int comboaltprogindex);
    int cl_fDetayindexnoVerClassidden(int layerclassid);
    void cl_fEditorHMIinit();
    // Opens a C program; with a line (from 1), the cursor stands at its start.
    void cl_fCCodeLayerAc(int indexno, int line = 0);
    void cl_fHMIEkranObjeAc(int layerindex, int komutindex);
    void cl_fLadderScrolYap(int layerindex, int komutindex);
    // A find-list line that names an object's property: the object selected
    // on its page (the page itself when the line names none) and the
    // property's value opened in the property grid.
    void cl_fObjectPropertyAc(int layerindex, int komutindex, const QString &property);

    // Toolbar, tool windows and PLC control frame.
    void cl_fToolButtonClicked(lumera::_butonformitem *buton);
    // The keyboard to the page shown: the C program's text while one is open,
    // else the page view.
    void cl_fFocusPage();
    void cl_fPLCButonFrameAcilacak();

    // Command list, search, replace and context menu.
    void cl_fKonfigKomutlarYukle();
    void cl_fKonfigPencereAcilacak();
    void cl_fKomutListesiYap(QString operandisim, bool matchcase, bool whoeWord);
    void cl_fKomutDegistir(QString eskioperandisim, QString yenioperandisim);
    void cl_fPopUpGoster(const QPoint &pos);
    void cl_fKomutDegis();
    void cl_fPopupAbaoutClose();

    // Choice lists.
    void cl_fUpdateSubProgramList();
    void cl_fUpdateCallComboOperands(int layerindexi);
    void cl_fUpdateSimulatorWidget();
    void cl_fUpdateKumeComboNames();
    void cl_fUpdateMesajComboNames();
    // As a build begins: this computer's settings the program depends on are
    // read once, and what the project makes of them (the message command's
    // code) is made again from that reading.
    void cl_fReadBuildSettings();
    void cl_fUpdateMesajEditorKumeNames();
    void cl_fUpdatePIDComboList();
    void cl_fUpdateSCADAPLCCPUList();
    // The rule a page or C program name breaks, empty when it keeps them all.
    static QString cl_fNameRuleBroken(const QString &name);
    // A controller chosen on a card of the project's device list: every page
    // hears it, and a web configuration page with one device object
    // selected takes its MAC address, name and password.
    void cl_fDeviceChosen(const QString &mac, const QString &name, const QString &password);
    // The find list's line of a missing SCADA server: opens the web
    // configuration page at its server's address, adding the page and the
    // server object first where the project has none.
    void cl_fScadaServerAc();
    // The same, opening the server's property named (its port, ...).
    void cl_fScadaServerAlaniAc(const QString &property);
    // The find list's line of a message page: the message panel shows that
    // page (its place in the panel), and its window is asked for.
    void cl_fMesajSayfasiAc(int page, int item = -1);
    // The find list's line of a data-log cell or field (the entry's row or
    // -1, _cl_logtab::Place), of a PID page's cell (the block's place, the
    // row key, the column) and of an operand table cell (the operand's slot,
    // the column): the page shows it current, and its window is asked for.
    void cl_fLogHucresiAc(int row, int place);
    void cl_fPidHucresiAc(int block, int key, int column);
    void cl_fOperandHucresiAc(int slot, int column);
    // The same for a member of an operand group (the group's place among the
    // groups, the member's position or -1).
    void cl_fKumeHucresiAc(int group, int position);
    // The same for a cell of the hardware configuration (_cl_konfigPlace).
    void cl_fKonfigHucresiAc(int first, int row, int column);
    void cl_fUpdateDisabledOperansd();
    int cl_fUstBolumindexnoVerClassidden(int layerclassid);

    // Questions of the operand manager and the panels about operands, groups
    // and messages.
    void cl_fTumLayerObjelerindenOperandSil(lumera::_cl_operandDataDeger *silinecekoperand);
    bool cl_fOperandProjedeKullanilmismi(QString operandisim);
    // The names of the C programs whose code names the operand (as a whole
    // C identifier), the one open in the code editor as it is typed.
    QStringList cl_fCProgramsNaming(const QString &operandName);
    // An operand is about to be renamed: a C program that names it keeps the
    // old name (its text is the user's own), so the user is told which.
    void cl_fOperandAdDegisecek(const QString &oldName, const QString &newName);
    // The places of the pages and of the sub-program calls' bindings that
    // hold an operand, added to the project's tally of uses.
    void cl_fTallyOperandUses(lumera::_cl_operandUses *uses);
    // The places of the pages (command slots, call parameters) that hold
    // the operand and would not read it as that type, for a retype's refusal.
    void cl_fPlacesRefusingType(lumera::_cl_operandDataDeger *operand, const QString &typeName,
                                QStringList *places);
    // The configuration declared operands again: slots a deletion emptied
    // take those of the name and type they lost.
    void cl_fTakeLostOperands();
    void cl_fOperandKonfigdeVarmi(QString oprad);
    void cl_fOperandSilinecek(QString oprad);
    void cl_fOperandTransfer(lumera::_cl_operandDataDeger *transferopernad);
    bool cl_fOperandListStartLink();
    void cl_fOperandListStopLink();
    void cl_fKumeAdDegisti(QString eskiad, QString yeniad);
    void cl_fKumeSilindi(QString kumead);
    void cl_fKumeBilgiVer(QString kumead);
    void cl_fMesajAdDegisti(QString eskiad, QString yeniad);
    void cl_fMesajSilindi(QString mesaj);

    // The online operations on the linked controller, its events, link mode
    // and the simulation, the value workbooks.
    // A card of the editor's device list asks to link the editor to its controller.
    void cl_fCihazBaglan(lumera::_plc_item *card);
    void cl_fProgramImageDownload();
    void cl_fSentFrame(QString frame);
    void cl_fGrafWatchLinkEmir(bool on);
    void cl_fMemReadCancel();

    // Slots of other parts of the program: link and PLC actions, memory
    // transfer, build outputs, printing, page-object arrangement.
    void cl_fStopClicked();
    void cl_fRunClicked();
    void cl_fLinkClicked();
    void cl_fDownloadClicked();
    void cl_fUploadClicked();
    void cl_fVerifyClicked();
    void cl_fPLCRUN();
    void cl_fPLCDataGeldi();
    void cl_sEditorCihazStatusChanged(lumera::DeviceStatus DeviceDurum);
    void cl_sEditorCihazOnlineStatusChanged(bool status);
    void cl_sEditorCihazWQDStatusChanged(bool status);
    void cl_fMemToFile(bool bsl);
    void cl_fFileToMem(bool bsl);
    void cl_fUSBDriveYap(bool click);
    void cl_fSlotCompileProject();
    void pdfelektrikbuttoncliked(bool click);
    void printerelektrikbuttonclikeed(bool click);
    void cl_fAlignSol(bool bsl);
    void cl_fAlignSag(bool bsl);
    void cl_fAlignTop(bool bsl);
    void cl_fAlignBottom(bool bsl);
    void cl_fAlignCenterHor(bool bsl);
    void cl_fAlignCenterVer(bool bsl);
    void cl_fAlignScreenHorizantal(bool bsl);
    void cl_fAlignScreenVertical(bool bsl);
    void cl_fDistrubuteHorCenter(bool bsl);
    void cl_fDistrubuteHorSpace(bool bsl);
    void cl_fDistrubuteVerCenter(bool bsl);
    void cl_fDistrubuteVerrSpace(bool bsl);
    void cl_fSendToBack(bool bsl);
    void cl_fSendToOne(bool bsl);
    void cl_fBringToFront(bool bsl);
    void cl_fBringToOne(bool bsl);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    // Builds the page the view shows if it is still kept as its record.
    void cl_fBuildShownPage();
    // Toolbar and its windows.
    void cl_fToolActionsYap();
    void cl_fUSBListesiDoldur();
    void cl_fZoom(double factor);
    QFrame *cl_fToolWindow(const QRect &geometry);
    void cl_fReleaseToolWindows();
    // Command list.
    void cl_fSetChoices(int commandIndex, int slot, const QStringList &names, const QStringList &values,
                        const QList<QStringList> &texts, bool keepTexts = false);
    void cl_fAddFindEntry(const _cl_layer *page, const _cl_object *object);

    // Project file.
    // What the windows hold and the records do not yet, into the records,
    // as every writing of the project does first.
    void cl_fBringProjectUpToDate();
    // The project stream, from the format number on, with that header.
    void cl_fWriteProject(QDataStream &out, const _clLastProjectsitem &header);
    // The digest of what the writer would write now.
    QByteArray cl_fProjectDigest();
    bool cl_fBloklariOku(QDataStream &stream, int version, QString *language);
    bool cl_fBolumOku(_cl_projectSection *section, QDataStream &stream);
    bool cl_fHasarli(const QString &what);
    bool cl_fSonunuDenetle(QDataStream &stream);
    void cl_fProjeyiBosalt();
    void cl_fDeletePages();
    void cl_fCProgramKaydet();

    // Sub-program exchange.
    void cl_fSetDefaultSubProgramQuestions();
    // The value workbook's file dialogs.
    void cl_fSetDefaultValueFileQuestion();
    bool cl_fLadImportKontrol(const QString &fileName, _cl_ladFile *lad);
    // "Alt program dosyası okunamadı, içeri aktarılmadı: <file>".
    static QString cl_fSubProgramDamagedText(const QString &fileName);
    void cl_fDropImportedPage(_cl_projeOgesi *item, const QStringList &operands, int itemCounter);

    // Tree and pages.
    _cl_layer *cl_fNewPage(int pageType, const QRectF &sceneRect);
    void cl_fShowView();
    void cl_fOpenCProgram(_cl_projeOgesi *item);
    void cl_fClearViewModes();
    void cl_fSetPageButtonText(const QString &text);
    void cl_fSelectTreeRow(int number);
    void cl_fKeepShownRow();
    QString cl_fKindName(int group, int kind) const;
    QString cl_fIdentifierOr(const QString &name, const QString &fallback) const;
    QStandardItem *cl_fTreeRow(const QString &text, const QString &tooltip, const QString &icon, int number,
                               int pixelSize) const;
    void cl_fAddLabelRows(QStandardItem *row, const _cl_layer *page) const;
    void cl_fPanelScreenOpened(_cl_layer *page);

    _cl_editorSignals cl_oEditorSignals;
    _cl_callParameters cl_oCallParameters;
    SharedMemory cl_oSimulatorMemory;
    _cl_simulationBlock cl_oSimBlock;
    _cl_oprwatch_tablo *cl_oWatchPanel = nullptr; // deleted with the editor
    std::unique_ptr<_cl_projectSection> cl_vWatchBlock;
    _cl_websocket_server *cl_oWebSocketServer = nullptr;
    // Over the content area, so in sight whatever page kind it shows.
    QPointer<_cl_plcrunframe> cl_oRunFrame;
    QPointer<_cl_statuslink> cl_oStatusLink;
    // The status panel, placed by the project tab.
    QPointer<_cl_plcinfo> cl_oPlcInfo;
    // Online work.
    void cl_fOnlineFramesYap();
    void cl_fPollGeometry();
    // Why this project's web value server serves no pages: its port and who
    // has it (another project's server, or the system's reason).
    QString cl_fValueServerRefusal() const;
    // Opens the value server when the project has a web page and has none,
    // closes it when it has one and the project has no web page left; called
    // wherever pages come and go (a page added or deleted, a project read).
    void cl_fUpdateValueServer();
    void cl_fSlideOverView(QWidget *frame);
    // Ends the small frames' slide under way where it was going: one slide
    // at a time, and none left part-way.
    void cl_fEndSlide();
    // The property that marks a small frame's slide in (its end follows the
    // area's corner while it runs).
    static constexpr const char *cl_cSlidingIn = "lumeraSlidingIn";
    // Where a small frame rests in its host (the content area).
    QPoint cl_fFrameRest(const QWidget *frame) const;
    // Frames in sight keep their corner, above what the area shows.
    void cl_fKeepFramesInCorner();
    void cl_fSetLinkButtonsEnabled(bool enabled);
    void cl_fAnimateToolButton(const QString &tooltip, bool animated);
    void cl_fEndValueTransfer();
    // Switches link mode on for a value transfer, or takes it as it is when
    // it is on already; false when it cannot be on, told once as `notDone`
    // with the link's refusal as %1.
    bool cl_fStartValueTransferLink(const QString &notDone);
    // The workbook of the values read, the arrays' element by element.
    void cl_fWriteValueFile(const QHash<const _cl_operandDataDeger *, QStringList> &arrays);
    // Device events.
    void cl_fFrameColour(const QString &style);
    void cl_fLinkIcon(bool online);
    QPointer<_cl_editorContent> cl_oIcerik;
    _cl_editorClock *cl_vClock;
    std::unique_ptr<_cl_editorClock> cl_vRealClock;
    int cl_vWaitDepth = 0;
    QPixmap cl_vCheckedPixmap;
    QPixmap cl_vUncheckedPixmap;

    // Blocks of the project file: the stand-ins, and what is in use.
    std::unique_ptr<_cl_pidSection> cl_vPidBlock;
    std::unique_ptr<_cl_projectSection> cl_vLogBlock;
    std::unique_ptr<_cl_groupSection> cl_vGroupBlock;
    std::unique_ptr<_cl_messagePanelSection> cl_vMessageBlock;
    _cl_projectSection *cl_oWatchSection = nullptr;
    _cl_pidSection *cl_oPidSection = nullptr;
    _cl_projectSection *cl_oLogSection = nullptr;
    _cl_groupSection *cl_oGroupSection = nullptr;
    _cl_messageSection *cl_oMessageSection = nullptr;
    _cl_logtab *cl_oLogTab = nullptr;
    _cl_pid_main_widget *cl_oPidPanel = nullptr;
    _cl_kume_widget *cl_oKumeWidget = nullptr;
    _cl_mesaj_ana_widget *cl_oMesajWidget = nullptr;
    _cl_OprTabloWidget *cl_oOprTablo = nullptr;
    _cl_parametrewidget *cl_oParametre = nullptr;
    _cl_lmdgrid *cl_oLmdGrid = nullptr;
    QPointer<SceneWidget> cl_oPanelDesigner;
    QPointer<_cl_lmdproperty> cl_oPropertyGrid;
    QString cl_vReadError; // the first refusal of a project read
    QString cl_vReadingFrom; // the file cl_fProjeOku reads (a copy, or the project's file)
    // Code generation reads the project through the build host.
    friend class _cl_editorBuildHost;
    std::unique_ptr<_cl_editorBuildHost> cl_oBuildHost;
    std::unique_ptr<_cl_codeGenerator> cl_oCodeGen;
    std::unique_ptr<_cl_buildPipeline> cl_oPipeline;
    void cl_fBuildDriverYap();
    // The printer of the connection drawings, kept for the editor's life,
    // and the default file question.
    std::unique_ptr<_cl_elektrikbaski> cl_oElektrikBaski;
    void cl_fPrinterYap();
    bool cl_vSilentSelection = false;
    int cl_vAcikOge = -1; // item number of the page or C program open
};

} // namespace lumera
