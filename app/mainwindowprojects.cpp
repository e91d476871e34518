// The main window's projects: opening and creating them in tabs, closing
// tabs and the program with the save question, the recent-projects list,
// hand-overs from a second start, and recovery copies after a crash.
#include "app/ladderprojetabitem.h"
#include "app/lastprojeler.h"
#include "app/lastprojelist.h"
#include "app/mainwindow.h"
#include "app/panels/frmtaban.h"
#include "app/sharedmemmanager.h"
#include "core/globalenv.h"
#include "core/operandmanager.h"
#include "hardware/otumkonfig.h"
#include "ladder/editor/editor.h"
#include "ladder/editor/projectfilecheck.h"
#include "link/deviceobject.h"
#include "platform/singleinstancesegment.h"
#include "tables/logtab.h"
#include "tables/oprtablowidget.h"
#include "tables/parametrewidget.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTabWidget>
#include <QTimer>

namespace lumera {

void MainWindow::cl_fProjeAc(const QString &path, int mode)
{
    const QString file = path;
    // Before a file is opened: a newer format is refused, an older one is
    // copied aside first. The recovery-copy offer comes before this once
    // recovery copies are offered.
    cl_vOpenedFormat = cl_cProjectFormat;
    if (mode == 1) {
        QString message;
        int level = 0;
        const _cl_projectFileCheck::Result check =
            _cl_projectFileCheck::cl_fCheck(file, cl_cProjectFormat, &message, &level);
        if (check == _cl_projectFileCheck::Result::Newer ||
            check == _cl_projectFileCheck::Result::BackupFailed) {
            cl_fUyar(message, 1);
            return;
        }
        if (!message.isEmpty())
            cl_fUyar(message, level);
        QFile probe(file);
        if (probe.open(QIODevice::ReadOnly)) {
            QDataStream in(&probe);
            qint32 version = cl_cProjectFormat;
            in >> version;
            if (in.status() == QDataStream::Ok)
                cl_vOpenedFormat = version;
        }
    }

    // The tab.
    auto *item = new _cl_LadderProjeTabItem(file);
    anatabFrame->addTab(
        item, QIcon(QStringLiteral(":/new/prefix2/images/1361224054_x-office-document-template.png")),
        QFileInfo(file).baseName());
    item->cl_fTabKur(mode != 0, cl_cProjectFormat);
    _cl_editor *editor = item->cl_fEditor();
    editor->cl_vLoadedFormatVersion = cl_vOpenedFormat;
    editor->cl_oKonfig->cl_vYuklenenVersiyon = cl_vOpenedFormat;

    _cl_oTumKonfig *konfig = editor->cl_oKonfig;
    connect(konfig, &_cl_oTumKonfig::cl_sUyarMesaj, this, &MainWindow::cl_fUyar);
    connect(konfig, &_cl_oTumKonfig::cl_sCPUChanged, item, &_cl_LadderProjeTabItem::cl_fCpuCheckForMenuLock);
    connect(konfig, &_cl_oTumKonfig::cl_sUpdateStyleSheets, this, &MainWindow::cl_fOnlyUpdatestylesheet);
    connect(editor->cl_fLogTab(), &_cl_logtab::cl_fuyar, this, &MainWindow::cl_fUyar);
    connect(editor->cl_fOperandTablePage(), &_cl_OprTabloWidget::cl_sUyarMesaj, this, &MainWindow::cl_fUyar);
    connect(editor->cl_fParameterPage(), &_cl_parametrewidget::cl_sUyarMesaj, this, &MainWindow::cl_fUyar);
    connect(item->cl_fOperandManager(), &_cl_operandManager::cl_sUpdateStyleSheets, this,
            &MainWindow::cl_fOnlyUpdateAndResize);
    cl_oTabItems.append(item);
    connect(editor, &_cl_editor::cl_fUyar, this, &MainWindow::cl_fUyar);
    connect(editor, &_cl_editor::cl_sLastProjeListeyeKaydet, this, &MainWindow::cl_fLastProjeList);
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

    editor->cl_oProjeKunyesi.cl_vProjeAdi = QFileInfo(file).baseName();
    cl_oGlobalEnv->cl_vProjectPath = file;
    if (mode == 0) {
        if (!editor->cl_fYeniProje(file))
            cl_fUyar(tr("Proje kaydedilemedi!"), 1);
    } else if (!editor->cl_fProjeOku(file) && !QFileInfo(file).isFile()) {
        // The reader reports what it refuses; a missing file it cannot open.
        cl_fUyar(tr("Proje dosyası açılamadı: ") + file, 1);
    }

    item->cl_fKomutTabGoster();
    editor->cl_fProjeKaydetOncesi();
    editor->cl_fScrollToTop();
    cl_oStartPage->cl_fDisaridanPencereKapat();
    cl_fOnlyUpdatestylesheet();
    item->cl_fMenuButonlariGuncelle();
    if (cl_vRenameOnOpen) {
        cl_vRenameOnOpen = false;
        editor->cl_oProjeKunyesi.cl_vProjeAdi = QFileInfo(file).baseName();
        anatabFrame->setTabText(anatabFrame->currentIndex(), editor->cl_oProjeKunyesi.cl_vProjeAdi);
    }
    cl_fResizeSistem();
    item->cl_fKonfigTimer()->start(500);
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
    const QString chosen =
        cl_vNewDialog ? cl_vNewDialog(cl_vWorkPath, tr("KYB PLC files (*.zpr)")) : QString();
    if (chosen.isEmpty())
        return;
    const QFileInfo info(chosen);
    const QString folder = info.absolutePath();
    const QString projectFolder = folder + QLatin1Char('/') + info.baseName();
    const QString projectFile = projectFolder + QLatin1Char('/') + info.fileName();
    // A new project never replaces a project that is already there.
    if (QFileInfo::exists(projectFile)) {
        cl_fUyar(tr("Bu isimde bir proje zaten var: ") + projectFile, 1);
        return;
    }
    if (!QDir(projectFolder).exists() && !QDir().mkdir(projectFolder)) {
        cl_fUyar(tr("Proje klasörü oluşturulamadı: ") + projectFolder, 1);
        return;
    }
    cl_fProjeAc(projectFile, 0);
    cl_vWorkPath = folder;
    // The general settings keep the folder once the workspace files exist.
}

void MainWindow::sonlistedendosyaclick(QString dosyapath)
{
    cl_fProjeAc(dosyapath, 1);
}

void MainWindow::cl_fLastProjeList(_clLastProjectsitem item)
{
    cl_oRecentProjects->cl_fListe()->cl_fListeyeEkle(item);
    anatabFrame->setTabText(anatabFrame->currentIndex(), item.cl_vProjeAdi);
}

void MainWindow::cl_fSharedReadVars()
{
    QString path;
    cl_oMailbox->cl_oStream >> path;
    if (cl_oMailbox->cl_oStream.status() != QDataStream::Ok || !SingleInstanceSegment::isHandOver(path))
        return;
    qDebug().noquote() << "sharedopen:" + path;
    cl_fProjeAc(path, 1);
    showMaximized();
}

void MainWindow::on_anatabFrame_tabCloseRequested(int index)
{
    cl_vBusy = true;
    if (index > 0 && index - 1 < cl_oTabItems.size()) {
        _cl_editor *editor = cl_oTabItems.at(index - 1)->cl_fEditor();
        if (editor && editor->cl_vDegisiklikVar)
            cl_fSoruGoster(tr("Proje kaydedilsin mi?"), index, 2, tr("Evet"), tr("Hayır"), tr("İptal"),
                           QString());
        else
            cl_fTabKapat(index - 1);
    }
    cl_vBusy = false;
    cl_vUdpScanDone = true;
    cl_fCihazTaramaYenile();
}

void MainWindow::cl_fTabKapat(int p)
{
    if (p < 0 || p >= cl_oTabItems.size())
        return;
    _cl_LadderProjeTabItem *item = cl_oTabItems.at(p);
    _cl_editor *editor = item->cl_fEditor();
    if (editor) {
        if (_cl_DeviceObject *device = editor->cl_fDeviceObject(false))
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

bool MainWindow::cl_fProjeyiKaydet(_cl_LadderProjeTabItem *item)
{
    _cl_editor *editor = item ? item->cl_fEditor() : nullptr;
    if (!editor)
        return true;
    const QString path = editor->cl_oProjeKunyesi.cl_vDosyaYolu;
    if (editor->cl_fProjeKaydetDosya(path))
        return true;
    cl_fUyar(tr("Proje kaydedilemedi!") + QLatin1Char(' ') + path, 1);
    return false;
}

void MainWindow::on_buton_1_clicked()
{
    if (cl_vQuestionKind == 1) {
        bool allSaved = true;
        for (_cl_LadderProjeTabItem *item : qAsConst(cl_oTabItems)) {
            _cl_editor *editor = item->cl_fEditor();
            if (editor && editor->cl_vDegisiklikVar && !cl_fProjeyiKaydet(item))
                allSaved = false;
        }
        cl_fSoruKapat();
        // A project that could not be written keeps the program open.
        if (allSaved && cl_vQuit)
            cl_vQuit();
        return;
    }
    if (cl_vQuestionKind == 2) {
        const int p = cl_vQuestionTab - 1;
        cl_fSoruKapat();
        // A project that could not be written keeps its tab.
        if (p >= 0 && p < cl_oTabItems.size() && cl_fProjeyiKaydet(cl_oTabItems.at(p)))
            cl_fTabKapat(p);
        return;
    }
    cl_fSoruKapat();
}

void MainWindow::on_buton_2_clicked()
{
    if (cl_vQuestionKind == 1) {
        for (_cl_LadderProjeTabItem *item : qAsConst(cl_oTabItems)) {
            if (_cl_editor *editor = item->cl_fEditor())
                editor->cl_vDegisiklikVar = false;
        }
        cl_fSoruKapat();
        if (cl_vQuit)
            cl_vQuit();
        return;
    }
    cl_fSoruKapat();
    if (cl_vQuestionKind == 2)
        cl_fTabKapat(cl_vQuestionTab - 1);
}

void MainWindow::on_buton_3_clicked()
{
    cl_fSoruKapat();
}

void MainWindow::on_buton_4_clicked()
{
    cl_fSoruKapat();
}

void MainWindow::onCrashDetected()
{
    for (_cl_LadderProjeTabItem *item : qAsConst(cl_oTabItems)) {
        _cl_editor *editor = item->cl_fEditor();
        if (!editor || !editor->cl_vDegisiklikVar)
            continue;
        const QString path = editor->cl_oProjeKunyesi.cl_vDosyaYolu;
        if (path.isEmpty())
            continue;
        // An earlier copy goes first, so that the safe save has no old copy
        // to move onto the project's own backup name.
        const QString copy = path + QStringLiteral(".recovery");
        QFile::remove(copy);
        editor->cl_fProjeKaydetDosya(copy);
    }
}

} // namespace lumera
