// The main window's projects: opening and creating them in tabs, closing
// tabs and the program with the save question, the recent-projects list,
// hand-overs from a second start, and recovery copies after a crash.
#include "app/ladderprojetabitem.h"
#include "app/lastprojeler.h"
#include "app/lastprojelist.h"
#include "app/mainwindow.h"
#include "app/recoverycopies.h"
#include "app/sharedmemmanager.h"
#include "app/widgets/frmtaban.h"
#include "core/bannerkind.h"
#include "core/boundedfile.h"
#include "core/globalenv.h"
#include "core/logcategories.h"
#include "core/operandmanager.h"
#include "core/projectfilename.h"
#include "core/whennomodal.h"
#include "hardware/otumkonfig.h"
#include "ladder/editor/editor.h"
#include "ladder/editor/projectfilecheck.h"
#include "link/deviceobject.h"
#include "link/views/devicelist.h"
#include "link/views/plc_item.h"
#include "platform/landingplace.h"
#include "platform/singleinstancesegment.h"
#include "platform/systemreason.h"
#include "platform/writefailure.h"
#include "tables/logtab.h"
#include "tables/oprtablowidget.h"
#include "tables/parametrewidget.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

#include <cerrno>

namespace lumera {

namespace {

const QString &kRecoverySuffix = _cl_recoveryCopies::cl_cSuffix;

// The format version at the start of a project file; the current one when
// the file cannot be read (the reader then reports the problem).
int formatOf(const QString &path, int current)
{
    // Only what the reader would take is looked into (a pipe would hold
    // the open for ever); the reader tells why it refuses the rest.
    BoundedFile probe;
    if (!probe.cl_fOpen(path, BoundedFile::Kind::Project))
        return current;
    QDataStream in(probe.cl_fDevice());
    qint32 version = current;
    in >> version;
    return in.status() == QDataStream::Ok ? version : current;
}

// A project file as one file however its path was written: its canonical
// path (links, "." and ".." resolved) while it exists, else the cleaned
// absolute path.
QString projectKey(const QString &path)
{
    return _cl_recoveryCopies::cl_fFileKey(path);
}

} // namespace

int MainWindow::cl_fTabOfProject(const QString &path) const
{
    if (path.isEmpty())
        return -1;
    const QString key = projectKey(path);
    for (int p = 0; p < cl_oTabItems.size(); ++p) {
        const _cl_editor *editor = cl_oTabItems.at(p)->cl_fEditor();
        if (editor && !editor->cl_oProjeKunyesi.cl_vDosyaYolu.isEmpty() &&
            projectKey(editor->cl_oProjeKunyesi.cl_vDosyaYolu) == key)
            return p;
    }
    return -1;
}

bool MainWindow::cl_fShowOpenProject(const QString &path)
{
    const int p = cl_fTabOfProject(path);
    if (p < 0)
        return false;
    anatabFrame->setCurrentWidget(cl_oTabItems.at(p));
    cl_oStartPage->cl_fDisaridanPencereKapat();
    return true;
}

void MainWindow::cl_fProjeAc(const QString &path, int mode)
{
    cl_fOpen(path, mode, true);
}

void MainWindow::cl_fOpen(const QString &path, int mode, bool offerCopies)
{
    // A project open already comes to the front instead of being read into a
    // second tab, whose saves would write over the first one's work.
    if (mode == 1 && cl_fShowOpenProject(path))
        return;
    // The file to load: the project, or a recovery copy of it the user
    // takes. A copy is never a project of its own: opened itself or taken
    // at the offer, it opens as its project, recovered, and its project's
    // file is where the project saves.
    QString file = path;
    QString project;
    // The copies offered here are named by the window only while this
    // opening lasts.
    bool offeredHere = false;
    const auto forgetOffered = qScopeGuard([this, &offeredHere] {
        if (offeredHere)
            cl_vCopiesOffered.clear();
    });
    if (mode == 1 && path.endsWith(kRecoverySuffix)) {
        const _cl_recoveryCopies::CopyInfo info = cl_oRecoveryCopies->cl_fCopyInfo(path);
        project = info.project;
        if (!project.isEmpty() && cl_fShowOpenProject(project))
            return;
        // A tab of another window holds it: its work is open there.
        if (cl_oRecoveryCopies->cl_fHeld(path)) {
            cl_fUyar(tr("Bu kurtarma dosyası başka bir Lumera penceresinde açık: %1")
                         .arg(QDir::toNativeSeparators(path)),
                     1);
            return;
        }
        // A copy that cannot be read is never taken for work: the project's
        // own file opens in its place.
        if (!info.cl_fTakeable()) {
            const QString refusal =
                tr("Kurtarma dosyası açılamadı: %1 (%2)").arg(QDir::toNativeSeparators(path), info.reason);
            // Told where it stays readable: in the find list of the
            // project's tab, once that has opened.
            if (!project.isEmpty() && QFileInfo(project).isFile())
                cl_fOpen(project, 1, false);
            if (!cl_fTellInProjectTab(project, refusal, 1))
                cl_fUyar(refusal, 1);
            return;
        }
        if (project.isEmpty())
            project = path; // a copy whose project cannot be told saves where the user names
    } else if (mode == 1 && offerCopies) {
        // Every copy that waits for the project is named before it opens,
        // the work a killed save or copy left whole in its folder among them.
        cl_oRecoveryCopies->cl_fKeepEndedSaves(QFileInfo(path).absolutePath());
        QStringList held;
        const QList<_cl_recoveryCopies::CopyInfo> waiting = cl_fWaitingCopies(path, &held);
        for (const QString &copy : qAsConst(held))
            cl_fUyar(tr("Bu projenin bir kurtarma dosyası başka bir Lumera penceresinde açık: %1")
                         .arg(QDir::toNativeSeparators(copy)),
                     1);
        const QStringList recover = waiting.isEmpty() ? QStringList() : cl_fOfferCopies(waiting, path);
        offeredHere = !waiting.isEmpty();
        if (!recover.isEmpty()) {
            file = recover.first();
            project = path;
        }
    }

    cl_vOpenedFormat = cl_cProjectFormat;
    if (mode == 1) {
        // A project of a newer program is refused, whichever file would be
        // loaded. One of an older format is copied aside first (the project
        // file itself, which holds the old format even when its recovery
        // copy is loaded), unless it is such a copy already.
        // The project's own file, also when a copy of it was opened itself.
        const QString own = project.isEmpty() || !QFileInfo(project).isFile() ? path : project;
        const int version = formatOf(own, cl_cProjectFormat);
        const int loaded = file == own ? version : formatOf(file, cl_cProjectFormat);
        QString message;
        int level = 0;
        for (const QString &candidate : {own, file}) {
            if (formatOf(candidate, cl_cProjectFormat) > cl_cProjectFormat &&
                _cl_projectFileCheck::cl_fCheck(candidate, cl_cProjectFormat, &message, &level) ==
                    _cl_projectFileCheck::Result::Newer) {
                cl_fUyar(message, 1);
                return;
            }
        }
        // A copy that cannot be made is told, and the project opens all the
        // same: its first save keeps the old file as the safe save's backup.
        // A first number below the oldest format is no format at all:
        // nothing is copied, and the reader refuses the file as damaged.
        if (version >= _cl_projectFileCheck::cl_cOldestFormat && version < cl_cProjectFormat &&
            !own.contains(QStringLiteral("_bck") + QString::number(version))) {
            _cl_projectFileCheck::cl_fCheck(own, cl_cProjectFormat, &message, &level);
            if (!message.isEmpty())
                cl_fUyar(message, level);
        }
        cl_vOpenedFormat = loaded;
    }

    // The tab. A file that cannot be read whole takes it away again below,
    // before anything is drawn.
    const QPointer<QWidget> previousTab = anatabFrame->currentWidget();
    const QString ownFile = project.isEmpty() ? file : project;
    auto *item = new _cl_LadderProjeTabItem(ownFile);
    const int tab = anatabFrame->addTab(
        item, QIcon(QStringLiteral(":/new/prefix2/images/1361224054_x-office-document-template.png")),
        QString());
    cl_fNameTab(tab, _cl_projectFileName::cl_fProjectName(ownFile), ownFile);
    item->cl_fTabKur(mode != 0, cl_cProjectFormat);
    // The tab takes its style texts while it is still hidden: its windows
    // are then polished once, as they are first shown, with their own
    // sheets, rather than with the main window's first and again with their
    // own. The passes below find the same texts in place.
    item->cl_fApplyStyleTexts(cl_vStyleTexts);
    _cl_editor *editor = item->cl_fEditor();
    editor->cl_vLoadedFormatVersion = cl_vOpenedFormat;
    editor->cl_vOpenElsewhere = [this, item](const QString &other) {
        const int p = cl_fTabOfProject(other);
        return p >= 0 && cl_oTabItems.at(p) != item;
    };
    // The configuration brings the modules it reads up from the project's
    // format. A new project reads nothing: its configuration keeps its own
    // section format, which its first save writes.
    if (mode != 0)
        editor->cl_oKonfig->cl_vYuklenenVersiyon = cl_vOpenedFormat;

    _cl_oTumKonfig *konfig = editor->cl_oKonfig;
    const auto tell = [this, item](const QString &text, int kind) { cl_fProjectUyar(item, text, kind); };
    connect(konfig, &_cl_oTumKonfig::cl_sUyarMesaj, this, tell);
    connect(konfig, &_cl_oTumKonfig::cl_sCPUChanged, item, &_cl_LadderProjeTabItem::cl_fCpuCheckForMenuLock);
    connect(konfig, &_cl_oTumKonfig::cl_sUpdateStyleSheets, this, [this] { cl_fOnlyUpdatestylesheet(true); });
    connect(editor->cl_fLogTab(), &_cl_logtab::cl_fuyar, this, tell);
    connect(editor->cl_fOperandTablePage(), &_cl_OprTabloWidget::cl_sUyarMesaj, this, tell);
    connect(editor->cl_fParameterPage(), &_cl_parametrewidget::cl_sUyarMesaj, this, tell);
    connect(item->cl_fOperandManager(), &_cl_operandManager::cl_sUpdateStyleSheets, this,
            &MainWindow::cl_fOnlyUpdateAndResize);
    cl_oTabItems.append(item);
    connect(editor, &_cl_editor::cl_fUyar, this, tell);
    connect(editor, &_cl_editor::cl_sCornerFrameComing, this, &MainWindow::cl_fBannerMakeRoom);
    connect(editor, &_cl_editor::cl_sLastProjeListeyeKaydet, this, &MainWindow::cl_fLastProjeList);
    // A saved project's recovery copies are stale: the save holds their work.
    connect(editor, &_cl_editor::cl_sProjectSaved, this, [this, editor](const QString &recoveredFrom) {
        cl_oRecoveryCopies->cl_fSaved(editor, recoveredFrom);
    });
    // A save that replaces a file whose state the work does not build on
    // keeps that state as a copy, offered with the project's others.
    editor->cl_vKeepReplaced = [this](const QString &projectFile, const QByteArray &bytes, QString *keptAt,
                                      QString *error) {
        return cl_fKeepReplaced(projectFile, bytes, keptAt, error);
    };
    connect(editor, &_cl_editor::cl_sDeviceListKaydet, this, &MainWindow::cl_fDeviceListKaydet);
    connect(editor, &_cl_editor::cl_fCreateHMI, item, &_cl_LadderProjeTabItem::cl_fCreateHMIEditor);
    connect(editor, &_cl_editor::cl_fHMILoaded, item, &_cl_LadderProjeTabItem::cl_fHMILoad);
    connect(editor, &_cl_editor::cl_sCtrlFrameGizle, this, &MainWindow::cl_fCtrlFrameGizle);
    connect(editor, &_cl_editor::cl_sCtrlFrameGoster, this, &MainWindow::cl_fCtrlFrameGoster);
    connect(editor, &_cl_editor::cl_sBulTabAC, item, &_cl_LadderProjeTabItem::cl_fBulTabAc);
    connect(editor, &_cl_editor::cl_fUyar, item, &_cl_LadderProjeTabItem::cl_fOpenUyarTab);
    // The lock of the side menu follows the CPU from now on; it starts from
    // the configuration as it is.
    item->cl_fCpuCheckForMenuLock(konfig->cl_fCPUTipKodu());
    anatabFrame->setCurrentWidget(item);

    editor->cl_oProjeKunyesi.cl_vProjeAdi = _cl_projectFileName::cl_fProjectName(ownFile);
    if (mode == 0) {
        if (!editor->cl_fYeniProje(file)) {
            // A new project whose file could not be written leaves nothing
            // behind: no tab stands for a file that is not there, and "Yeni"
            // takes back the folder it made for it.
            const QString failed = editor->cl_fSaveFailedText();
            cl_fTabKapat(cl_oTabItems.indexOf(item));
            if (previousTab)
                anatabFrame->setCurrentWidget(previousTab);
            cl_fUyar(failed, 1);
            return;
        }
    } else if (!editor->cl_fProjeOku(file, project)) {
        const QString refusal = editor->cl_fReadRefusal();
        // A project that cannot be read whole opens no tab: an empty project
        // in its place would only wait to be saved over something. The
        // reader has told what it refused and why, a file it could not open
        // at all too.
        cl_fTabKapat(cl_oTabItems.indexOf(item));
        if (previousTab)
            anatabFrame->setCurrentWidget(previousTab);
        // A copy that could not be read leaves the project to its own file,
        // whose find list keeps why.
        if (!project.isEmpty() && project != file && QFileInfo(project).isFile()) {
            cl_fOpen(project, 1, false);
            if (!refusal.isEmpty())
                cl_fTellInProjectTab(project, refusal, 1);
        }
        return;
    }

    item->cl_fKomutTabGoster();
    editor->cl_fProjeKaydetOncesi();
    editor->cl_fScrollToTop();
    if (!cl_vOpenBehind)
        cl_oStartPage->cl_fDisaridanPencereKapat();
    cl_fOnlyUpdatestylesheet(true);
    item->cl_fMenuButonlariGuncelle();
    if (cl_vRenameOnOpen) {
        cl_vRenameOnOpen = false;
        editor->cl_oProjeKunyesi.cl_vProjeAdi = _cl_projectFileName::cl_fProjectName(file);
        cl_fNameTab(anatabFrame->currentIndex(), editor->cl_oProjeKunyesi.cl_vProjeAdi,
                    editor->cl_oProjeKunyesi.cl_vDosyaYolu);
        // The recent projects name the copy as its tab does: the reading
        // listed it under the name of the project it was copied from.
        if (editor->cl_vRecoveredFrom.isEmpty())
            cl_oRecentProjects->cl_fListe()->cl_fListeyeEkle(editor->cl_oProjeKunyesi);
    }
    cl_fResizeSistem();
    if (editor->cl_vRecoveredFrom.isEmpty()) {
        // What would be saved now is the project as it is on disk: looking
        // around and closing it again asks nothing.
        editor->cl_fRememberOpenedState();
    } else {
        // A recovered project holds work its file does not: it is unsaved
        // until the project is saved, and asks at its close as any change.
        // Its tab holds the copy: no window deletes it meanwhile.
        cl_oRecoveryCopies->cl_fHold(editor, file, editor->cl_vReadDigest);
        cl_fNameOtherCopies(item, ownFile, file);
        editor->cl_vOpenedStream = _cl_editor::OpenedStream();
        editor->cl_vSavedDigest.clear();
        editor->cl_vDegisiklikVar = true;
    }
    item->cl_fKonfigTimer()->start(500);
    // The other pages are made while the user looks at the first one.
    editor->cl_fBuildKeptPagesWhenIdle();
    if (cl_vOpenBehind && previousTab)
        anatabFrame->setCurrentWidget(previousTab);
}

void MainWindow::cl_fSlotProjeOpenClicked()
{
    cl_vOpenFilters = QStringList{tr("KYB PLC dosyaları (*.zpr)"), tr("KYB Backup dosyaları (*.zvb)")};
    const QStringList files = cl_vOpenDialog ? cl_vOpenDialog(cl_vWorkPath, cl_vOpenFilters) : QStringList();
    for (const QString &file : files)
        cl_fProjeAc(file, 1);
}

void MainWindow::cl_fSlotYeniProjeClicked()
{
    const QString chosen = cl_fWithProjectSuffix(
        cl_vNewDialog ? cl_vNewDialog(cl_vWorkPath, tr("KYB PLC dosyaları (*.zpr)")) : QString());
    if (chosen.isEmpty())
        return;
    const QFileInfo info(chosen);
    const QString folder = info.absolutePath();
    // The project's folder is named as the project: "Hat.2.zpr" in "Hat.2",
    // ".gizli.zpr" in ".gizli".
    const QString projectFolder = folder + QLatin1Char('/') + _cl_projectFileName::cl_fProjectName(chosen);
    const QString projectFile = projectFolder + QLatin1Char('/') + info.fileName();
    // The next dialog starts in the folder chosen, whatever becomes of it.
    cl_vWorkPath = folder;
    cl_fGenelAyarlarYaz();
    // A new project never replaces a project that is already there, nor
    // takes the path of one open in a tab.
    if (QFileInfo::exists(projectFile) || cl_fTabOfProject(projectFile) >= 0) {
        cl_fUyar(tr("Bu isimde bir proje zaten var: ") + projectFile, 1);
        return;
    }
    // A name the files saved beside the project cannot be named after.
    const QString tooLong = _cl_projectFileName::cl_fRefusal(projectFile);
    if (!tooLong.isEmpty()) {
        cl_fUyar(WriteFailure::cl_fText(tr("Proje oluşturulamadı."), projectFile, tooLong), 1);
        return;
    }
    const bool madeFolder = !QDir(projectFolder).exists();
    if (madeFolder) {
        errno = 0;
        if (!QDir().mkdir(projectFolder)) {
            const int why = errno;
            cl_fUyar(WriteFailure::cl_fText(tr("Proje klasörü oluşturulamadı:"), projectFolder,
                                            why != 0 ? SystemReason::cl_fText(why) : QString()),
                     1);
            return;
        }
    }
    cl_fProjeAc(projectFile, 0);
    // A project whose file could not be written has no tab: the folder made
    // for it goes again (only while empty: nothing of anybody's is taken).
    if (madeFolder && cl_fTabOfProject(projectFile) < 0)
        QDir().rmdir(projectFolder);
}

void MainWindow::sonlistedendosyaclick(QString dosyapath)
{
    cl_fProjeAc(dosyapath, 1);
}

void MainWindow::cl_fUploadOK(_plc_item *card)
{
    // The restored project opens in a tab of its own, named after the file
    // the user saved it as rather than the name stored inside it.
    card->cl_fSetControlsEnabled(false);
    const QString path = card->cl_vUploadPath;
    _cl_DeviceObject *device = card->cl_fDevice();
    // The state the upload replaced, kept as a copy just now, is named on the
    // card; like a save's, it is offered at the project's next opening.
    cl_fOpenInUploadPlace(path, true, !device || device->cl_vReplacedKeptAt.isEmpty());
    // The panel pictures come from the files the controller gave with it.
    const int p = cl_fTabOfProject(path);
    // Where the controller's copy landed, wherever the path was typed.
    if (p >= 0) {
        QString landed = tr("Yüklenen proje kaydedildi: %1").arg(LandingPlace::cl_fShown(path));
        if (device && !device->cl_vReplacedKeptAt.isEmpty())
            landed += QStringLiteral("; ") + tr("dosyanın önceki hali saklandı: %1")
                                                 .arg(QDir::toNativeSeparators(device->cl_vReplacedKeptAt));
        cl_fUyar(landed, cl_cBannerSuccess);
    }
    if (p < 0 || !device)
        return;
    _cl_editor *editor = cl_oTabItems.at(p)->cl_fEditor();
    editor->cl_fTakeUploadedPictures(device->cl_vUploadedFiles);
    // Once the upload's procedure has ended: the controller is asked again.
    QMetaObject::invokeMethod(
        this,
        [this, card = QPointer<_plc_item>(card), editor = QPointer<_cl_editor>(editor),
         device = QPointer<_cl_DeviceObject>(device),
         kept = device->cl_vReplacedKeptAt] { cl_fCompareUploadedCopy(card, editor, device, kept); },
        Qt::QueuedConnection);
}

void MainWindow::cl_fCompareUploadedCopy(const QPointer<_plc_item> &card, const QPointer<_cl_editor> &editor,
                                         const QPointer<_cl_DeviceObject> &device, const QString &kept)
{
    if (!editor || !device)
        return;
    // What is told holds for the program the controller holds now.
    const quint64 program = device->cl_fProgramMark();
    // The controller first: without its checksum nothing is built.
    const _cl_programChecksum running = device->cl_fGetPLCProgramChksum();
    if (!editor)
        return;
    const _cl_programChecksum copy = running.cl_fIsKnown()
                                         ? editor->cl_fChkSumCalCulate()
                                         : _cl_programChecksum::cl_fUnknown(QString());
    if (!editor)
        return;
    // The tab the user now works in says where the state the upload replaced
    // lies, not only the card; told once the copy's program was built, which
    // starts the find list afresh, and before what the comparison finds.
    if (!kept.isEmpty())
        editor->cl_fTellInFindList(
            tr("Yüklenen proje %1 dosyasına yazıldı; dosyanın önceki hali saklandı: %2")
                .arg(QDir::toNativeSeparators(editor->cl_oProjeKunyesi.cl_vDosyaYolu),
                     QDir::toNativeSeparators(kept)),
            cl_cBannerSuccess);
    if (running.cl_fMatches(copy))
        return;
    QString headline;
    QString second;
    if (!running.cl_fIsKnown()) {
        headline = tr("Bu kopyanın PLC'de çalışan programla aynı olduğu doğrulanamadı");
        second = running.cl_fUnreadableText();
    } else if (!copy.cl_fIsKnown()) {
        headline = tr("Bu kopyanın PLC'de çalışan programla aynı olduğu doğrulanamadı");
        second = tr("Kopyanın programı derlenemedi: %1").arg(copy.cl_fReason());
    } else {
        headline = tr("Bu kopya PLC'de çalışan programla aynı değil");
        second = tr("PLC'deki programın sağlaması %1, bu kopyanın programınınki %2.")
                     .arg(running.cl_fText(), copy.cl_fText());
    }
    // The controller's card on the start page, where the upload was
    // started: the list keeps the notice for the card it makes when it
    // comes back into view (the tab that opened hid it).
    if (cl_oDeviceList)
        cl_oDeviceList->cl_fTellUploadedCopy(device, headline, second, program);
    else if (card)
        card->cl_fTellUploadedCopy(headline, second, program);
    editor->cl_fTellUploadedCopy(headline + QStringLiteral(": ") + second);
}

bool MainWindow::cl_fKeepReplaced(const QString &path, const QByteArray &bytes, QString *keptAt,
                                  QString *error)
{
    return cl_oRecoveryCopies->cl_fKeepFileState(path, bytes, cl_fOpenFiles(), keptAt, error);
}

void MainWindow::cl_fUploadFailed(const QString &path)
{
    // The upload left the file as it was: the project that gave way to it
    // comes back where its tab was, as its file holds it.
    if (cl_vUploadPlace > 0 && projectKey(path) == cl_vUploadPlaceFile && cl_fTabOfProject(path) < 0) {
        // It opens behind the card, which tells why the upload failed.
        cl_vOpenBehind = true;
        cl_fOpenInUploadPlace(path, false);
        cl_vOpenBehind = false;
        if (cl_fTabOfProject(path) >= 0)
            cl_fUyar(tr("Geri yükleme yapılamadı; %1 projesi kendi dosyasından yeniden açıldı.")
                         .arg(QFileInfo(path).baseName()),
                     1);
        return;
    }
    cl_vUploadPlace = -1;
    cl_vUploadPlaceFile.clear();
}

void MainWindow::cl_fOpenInUploadPlace(const QString &path, bool rename, bool offerCopies)
{
    const int before = cl_oTabItems.size();
    cl_vRenameOnOpen = rename;
    cl_fOpen(path, 1, offerCopies);
    // An opening refused before its last step leaves the flag set: it must
    // not rename the next project the user opens.
    cl_vRenameOnOpen = false;
    // A project whose tab gave way to the upload is back where that tab was.
    const int from = cl_oTabItems.size();
    if (from > before && cl_vUploadPlace > 0 && projectKey(path) == cl_vUploadPlaceFile) {
        const int to = qMin(cl_vUploadPlace, from);
        if (to != from) {
            anatabFrame->tabBar()->moveTab(from, to);
            cl_oTabItems.move(from - 1, to - 1);
        }
        if (!cl_vOpenBehind)
            anatabFrame->setCurrentIndex(to);
    }
    cl_vUploadPlace = -1;
    cl_vUploadPlaceFile.clear();
}

bool MainWindow::cl_fIsProjectOpen(const QString &path) const
{
    return cl_fTabOfProject(path) >= 0;
}

void MainWindow::cl_fCloseProject(const QString &path, std::function<void(bool closed)> done)
{
    const int p = cl_fTabOfProject(path);
    if (p < 0) {
        done(true);
        return;
    }
    _cl_LadderProjeTabItem *item = cl_oTabItems.at(p);
    if (cl_fUnsentCardEntries(item).isEmpty()) {
        cl_fCloseProjectSaving(path, std::move(done));
        return;
    }
    if (cl_oBannerAnimation) {
        // Asked once the banner's slide has ended, as the save question is.
        connect(cl_oBannerAnimation.data(), &QAbstractAnimation::finished, this,
                [this, path, done] { cl_fCloseProject(path, done); });
        return;
    }
    cl_fAskUnsentCardEntries(
        item,
        tr("Cihaz kartlarında gönderilmemiş giriş var:\n%1\nProje sekmesi kapanırsa bunlar kaybolur; yine de "
           "kapatılsın mı?"),
        [this, path, done](bool letGo) {
            if (letGo)
                cl_fCloseProjectSaving(path, done);
            else
                done(false);
        });
}

void MainWindow::cl_fCloseProjectSaving(const QString &path, std::function<void(bool closed)> done)
{
    const int p = cl_fTabOfProject(path);
    if (p < 0) {
        done(true);
        return;
    }
    _cl_editor *editor = cl_oTabItems.at(p)->cl_fEditor();
    if (!editor || !editor->cl_fHoldsUnsavedWork()) {
        cl_vUploadPlaceFile = projectKey(path);
        cl_vUploadPlace = p + 1;
        cl_fTabKapat(p);
        done(true);
        return;
    }
    if (cl_oBannerAnimation) {
        // A question asked while a banner slides would stay out of view, and
        // the upload would wait for an answer nobody can give: it is asked
        // once the slide has ended.
        connect(cl_oBannerAnimation.data(), &QAbstractAnimation::finished, this,
                [this, path, done] { cl_fCloseProjectSaving(path, done); });
        return;
    }
    // The question the tab's cross asks; its answer closes the tab or keeps it.
    cl_fSoruGoster(tr("Proje kaydedilsin mi?"), p + 1, 2, tr("Evet"), tr("Hayır"), tr("İptal"), QString());
    cl_vUploadPlaceFile = projectKey(path);
    cl_vUploadPlace = p + 1;
    cl_vAfterTabQuestion = std::move(done);
}

void MainWindow::cl_fTabQuestionAnswered(bool closed)
{
    if (!cl_vAfterTabQuestion)
        return;
    const std::function<void(bool)> done = std::move(cl_vAfterTabQuestion);
    cl_vAfterTabQuestion = nullptr;
    if (!closed) {
        cl_vUploadPlace = -1;
        cl_vUploadPlaceFile.clear();
    }
    done(closed);
}

void MainWindow::cl_fCardQuestionAnswered(bool letGo)
{
    if (!cl_vAfterCardQuestion)
        return;
    const std::function<void(bool)> then = std::move(cl_vAfterCardQuestion);
    cl_vAfterCardQuestion = nullptr;
    then(letGo);
}

QStringList MainWindow::cl_fUnsentCardEntries(const _cl_LadderProjeTabItem *item) const
{
    QStringList unsent;
    if (!item && cl_oDeviceList)
        unsent << cl_oDeviceList->cl_fUnsentEntries();
    for (const _cl_LadderProjeTabItem *each : cl_oTabItems) {
        if ((!item || each == item) && each->cl_fDeviceList())
            unsent << each->cl_fDeviceList()->cl_fUnsentEntries();
    }
    return unsent;
}

void MainWindow::cl_fAskUnsentCardEntries(_cl_LadderProjeTabItem *item, const QString &question,
                                          std::function<void(bool letGo)> then)
{
    // What is typed on a card goes to its controller with the card's own
    // button only; a save holds none of it, so the close asks before it
    // lets it go, as it asks for a project's unsaved work.
    const QStringList unsent = cl_fUnsentCardEntries(item);
    if (unsent.isEmpty()) {
        then(true);
        return;
    }
    cl_fSoruGoster(question.arg(unsent.join(QLatin1Char('\n'))), item ? cl_oTabItems.indexOf(item) + 1 : 0, 3,
                   tr("Evet"), tr("Hayır"), QString(), QString());
    cl_vAfterCardQuestion = std::move(then);
}

void MainWindow::cl_fCloseTabSaving(_cl_LadderProjeTabItem *item)
{
    const int p = cl_oTabItems.indexOf(item);
    if (p < 0)
        return;
    _cl_editor *editor = item->cl_fEditor();
    if (editor && editor->cl_fHoldsUnsavedWork())
        cl_fSoruGoster(tr("Proje kaydedilsin mi?"), p + 1, 2, tr("Evet"), tr("Hayır"), tr("İptal"), QString());
    else
        cl_fTabKapat(p);
}

void MainWindow::cl_fLastProjeList(_clLastProjectsitem item)
{
    cl_oRecentProjects->cl_fListe()->cl_fListeyeEkle(item);
    // The tab of the project that was saved, which is not always the one in
    // front (the save asked for when a tab in the back closes, or when an
    // upload replaces its project); the start page keeps its name.
    int index = anatabFrame->currentIndex();
    if (const auto *editor = qobject_cast<const _cl_editor *>(sender())) {
        for (int p = 0; p < cl_oTabItems.size(); ++p) {
            if (cl_oTabItems.at(p)->cl_fEditor() == editor)
                index = p + 1;
        }
    }
    if (index > 0)
        cl_fNameTab(index, item.cl_vProjeAdi, item.cl_vDosyaYolu);
}

void MainWindow::cl_fNameTab(int index, const QString &name, const QString &file)
{
    // The tab stands for the file its saves go to. A copy of another
    // project's file ("Old244.zpr" of "R244.zpr") keeps that project's name
    // inside: named after it, the tab would pass for the other file's, open
    // beside it. The file's name is shown where the two differ, the stored
    // one after it.
    const QString fileName = file.isEmpty() ? QString() : QFileInfo(file).completeBaseName();
    const bool differs = !fileName.isEmpty() && fileName != name;
    anatabFrame->setTabText(index, differs ? tr("%1 (proje: %2)").arg(fileName, name) : name);
    anatabFrame->setTabToolTip(index, QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath()));
}

void MainWindow::cl_fSharedReadVars()
{
    QString path;
    cl_oMailbox->cl_oStream >> path;
    if (cl_oMailbox->cl_oStream.status() != QDataStream::Ok || !SingleInstanceSegment::isHandOver(path))
        return;
    qCDebug(cl_vAppLog).noquote() << "sharedopen:" + path;
    // A second start's file waits while the user is in a chooser or a
    // question: its tab, and the questions opening may ask, come once that
    // has closed, not over it.
    _cl_whenNoModal::cl_fRun(this, [this, path] {
        cl_fProjeAc(path, 1);
        showMaximized();
    });
}

void MainWindow::on_anatabFrame_tabCloseRequested(int index)
{
    cl_vBusy = true;
    if (index > 0 && index - 1 < cl_oTabItems.size()) {
        const bool asked = (cl_vQuestionKind == 2 || cl_vQuestionKind == 3) && frame_uyar_2->isVisible() &&
                           frame_uyar_2->y() < height() && cl_fQuestionTabPosition() == index - 1;
        // The question about this tab is up already: it is asked once.
        if (!asked) {
            const QPointer<_cl_LadderProjeTabItem> item = cl_oTabItems.at(index - 1);
            cl_fAskUnsentCardEntries(item,
                                     tr("Cihaz kartlarında gönderilmemiş giriş var:\n%1\nSekme kapanırsa bunlar "
                                        "kaybolur; yine de kapatılsın mı?"),
                                     [this, item](bool letGo) {
                                         if (letGo && item)
                                             cl_fCloseTabSaving(item);
                                     });
        }
    }
    cl_vBusy = false;
    cl_vUdpScanDone = true;
    cl_fCihazTaramaYenile();
}

int MainWindow::cl_fQuestionTabPosition() const
{
    return cl_oQuestionTabItem ? cl_oTabItems.indexOf(cl_oQuestionTabItem.data()) : -1;
}

void MainWindow::cl_fTabKapat(int p)
{
    if (p < 0 || p >= cl_oTabItems.size())
        return;
    _cl_LadderProjeTabItem *item = cl_oTabItems.at(p);
    cl_fDropOwnRecoveryCopy(item->cl_fEditor());
    // A question about the tab goes with it.
    if ((cl_vQuestionKind == 2 || cl_vQuestionKind == 3) && cl_oQuestionTabItem == item) {
        const bool aboutCards = cl_vQuestionKind == 3;
        cl_vQuestionKind = 0;
        cl_oQuestionTabItem = nullptr;
        if (frame_uyar_2->isVisible() && frame_uyar_2->y() < height())
            cl_fSoruKapat();
        if (aboutCards)
            cl_fCardQuestionAnswered(false);
    }
    _cl_editor *editor = item->cl_fEditor();
    if (editor) {
        // The controller stops polling for this project; another project
        // linked to it goes on with its own link.
        _cl_DeviceObject *device = editor->cl_fDeviceObject(false);
        if (device && device->cl_oOperandManager == item->cl_fOperandManager())
            device->cl_vQueryBlocked = true;
        editor->cl_fLinkModeOff();
        editor->cl_fLinkStop();
    }
    cl_fCihazBaglariniBirak(item->cl_fOperandManager());
    if (editor) {
        editor->cl_vAliveMarker = 0;
        editor->deleteLater();
    }
    anatabFrame->removeTab(p + 1);
    item->deleteLater();
    cl_oTabItems.removeAt(p);
}

bool MainWindow::cl_fTellInProjectTab(const QString &project, const QString &text, int kind)
{
    const int p = cl_fTabOfProject(project);
    _cl_editor *editor = p >= 0 ? cl_oTabItems.at(p)->cl_fEditor() : nullptr;
    if (!editor)
        return false;
    editor->cl_fTellInFindList(text, kind);
    return true;
}

void MainWindow::cl_fNameOtherCopies(_cl_LadderProjeTabItem *item, const QString &project,
                                     const QString &copy)
{
    // The project opened from one copy: the others that still wait for it
    // (beside it, in the data folder) are named, unless the window that
    // offered this one showed them too.
    QStringList others;
    for (const _cl_recoveryCopies::CopyInfo &info : cl_fWaitingCopies(project, nullptr)) {
        const QString key = _cl_recoveryCopies::cl_fEntryKey(info.copy);
        if (key != _cl_recoveryCopies::cl_fEntryKey(copy) && !cl_vCopiesOffered.contains(key))
            others << QDir::toNativeSeparators(info.copy);
    }
    if (others.isEmpty() || !item->cl_fEditor())
        return;
    item->cl_fEditor()->cl_fTellInFindList(
        tr("Bu projenin bekleyen başka kurtarma dosyası da var: %1").arg(others.join(QStringLiteral(", "))),
        cl_cBannerWarning);
}

bool MainWindow::cl_fProjeyiKaydet(_cl_LadderProjeTabItem *item, bool quitting)
{
    _cl_editor *editor = item ? item->cl_fEditor() : nullptr;
    if (!editor)
        return true;
    // Where the save command saves it, asking as it asks; a recovered
    // project says where its save went.
    const bool recovered = !editor->cl_vRecoveredFrom.isEmpty();
    switch (editor->cl_fSaveToOwnFile()) {
    case _cl_editor::SaveResult::Saved:
        // An entry a form refused still stands in its field: the file keeps
        // what the field had. Closing would lose what was typed without a
        // word, so the save says so and the project stays open to mend it.
        if (!editor->cl_fStandingRefusals().isEmpty()) {
            cl_fUyar(editor->cl_fSavedText(editor->cl_oProjeKunyesi.cl_vDosyaYolu) + QLatin1Char('\n') +
                         (quitting ? tr("Program açık kaldı.") : tr("Proje sekmesi açık kaldı.")),
                     cl_cBannerWarning);
            return false;
        }
        // A save that kept the file's earlier state as a copy names it, and
        // one that replaced another project file's backup says so.
        if (recovered || !editor->cl_vReplacedKeptAt.isEmpty() || !editor->cl_vBackupReplacedOf.isEmpty())
            cl_fUyar(editor->cl_fSavedText(editor->cl_oProjeKunyesi.cl_vDosyaYolu), editor->cl_fSavedKind());
        return true;
    case _cl_editor::SaveResult::NotSaved:
        // The user said no to the question before the file was replaced, or
        // chose no file: nothing was written, and what stays open says so.
        if (!editor->cl_vNotSavedReason.isEmpty())
            editor->cl_fTellInFindList(
                tr("Proje kaydedilmedi: %1.").arg(editor->cl_vNotSavedReason) + QLatin1Char(' ') +
                    (quitting ? tr("Program açık kaldı.") : tr("Proje sekmesi açık kaldı.")),
                cl_cBannerWarning);
        return false;
    case _cl_editor::SaveResult::Failed:
        break;
    }
    // The file the save tried, which a failed "Farklı kaydet" no longer
    // holds as the project's path.
    cl_fUyar(editor->cl_fSaveFailedText(), 1);
    return false;
}

void MainWindow::on_buton_1_clicked()
{
    if (cl_vQuestionKind == 3) {
        cl_vQuestionKind = 0;
        cl_fSoruKapat();
        cl_fCardQuestionAnswered(true);
        return;
    }
    if (cl_vQuestionKind == 1) {
        bool allSaved = true;
        for (_cl_LadderProjeTabItem *item : qAsConst(cl_oTabItems)) {
            _cl_editor *editor = item->cl_fEditor();
            if (editor && editor->cl_fHoldsUnsavedWork() && !cl_fProjeyiKaydet(item, true))
                allSaved = false;
        }
        cl_fSoruKapat();
        // A project that could not be written keeps the program open.
        if (allSaved && cl_vQuit) {
            cl_fKeepOpenPanels();
            cl_vQuit();
        }
        return;
    }
    if (cl_vQuestionKind == 2) {
        const int p = cl_fQuestionTabPosition();
        cl_vQuestionKind = 0;
        cl_fSoruKapat();
        // A project that could not be written keeps its tab.
        const bool closed = p >= 0 && cl_fProjeyiKaydet(cl_oTabItems.at(p), false);
        if (closed)
            cl_fTabKapat(p);
        cl_fTabQuestionAnswered(closed);
        return;
    }
    cl_fSoruKapat();
}

void MainWindow::on_buton_2_clicked()
{
    if (cl_vQuestionKind == 3) {
        cl_vQuestionKind = 0;
        cl_fSoruKapat();
        cl_fCardQuestionAnswered(false);
        return;
    }
    if (cl_vQuestionKind == 1) {
        for (_cl_LadderProjeTabItem *item : qAsConst(cl_oTabItems)) {
            if (_cl_editor *editor = item->cl_fEditor()) {
                editor->cl_vDegisiklikVar = false;
                cl_fDropOwnRecoveryCopy(editor);
            }
        }
        cl_fSoruKapat();
        if (cl_vQuit) {
            cl_fKeepOpenPanels();
            cl_vQuit();
        }
        return;
    }
    cl_fSoruKapat();
    if (cl_vQuestionKind == 2) {
        const int p = cl_fQuestionTabPosition();
        cl_vQuestionKind = 0;
        cl_fTabKapat(p);
        cl_fTabQuestionAnswered(p >= 0);
    }
}

void MainWindow::on_buton_3_clicked()
{
    cl_fSoruKapat();
    cl_fTabQuestionAnswered(false);
    cl_fCardQuestionAnswered(false);
}

void MainWindow::on_buton_4_clicked()
{
    cl_fSoruKapat();
    cl_fTabQuestionAnswered(false);
    cl_fCardQuestionAnswered(false);
}

} // namespace lumera
