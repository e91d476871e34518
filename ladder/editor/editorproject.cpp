// The project file: the writer and the reader of the project stream, its
// blocks in their fixed order, and the save commands.
#include "ladder/editor/editor.h"

#include "core/boundedfile.h"
#include "core/checkeddatafile.h"
#include "core/globalenv.h"
#include "core/operanddatadeger.h"
#include "core/operandmanager.h"
#include "core/projectfilename.h"
#include "core/savefiledialog.h"
#include "core/streambuffer.h"
#include "hardware/otumkonfig.h"
#include "hmi/designersection.h"
#include "hmi/panel/uploadedpictures.h"
#include "ladder/editor/editorclock.h"
#include "ladder/editor/editorwidget.h"
#include "ladder/editor/findlist.h"
#include "ladder/editor/messagepanelsection.h"
#include "ladder/editor/projectfilecheck.h"
#include "ladder/editor/projectsection.h"
#include "ladder/editor/projeogesi.h"
#include "ladder/scene/layer.h"
#include "link/pid/pid_main_widget.h"
#include "messages/mesaj_ana_widget.h"
#include "platform/landingplace.h"
#include "platform/writefailure.h"
#include "tables/kumewidget.h"
#include "tables/logtab.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <utility>

namespace lumera {

namespace {

constexpr qint32 kOldestFormat = _cl_projectFileCheck::cl_cOldestFormat;
constexpr qint32 kNewestFormat = 13;
constexpr qint32 kOperandBlockVersion = 1;
constexpr qint32 kPagesBlockVersion = 1;
constexpr qint32 kCProgramsBlockVersion = 2;

QString timeText(const QDateTime &time)
{
    return time.toString(QStringLiteral("hh:mm:ss dd/MM/yy"));
}

// The int32 that comes next, without reading it; 0 when there is none.
qint32 peekInt32(QDataStream &stream)
{
    if (!stream.device())
        return 0;
    const QByteArray bytes = stream.device()->peek(4);
    return bytes.size() == 4 ? qFromBigEndian<qint32>(bytes.constData()) : 0;
}

quint8 kindOfPageType(int pageType)
{
    switch (pageType) {
    case _cl_layer::PageWeb:
        return _cl_projeOgesi::Scada;
    case _cl_layer::PageWebConfig:
        return _cl_projeOgesi::ScadaKonfig;
    case _cl_layer::PagePanel:
    case _cl_layer::PagePanelMain:
        return _cl_projeOgesi::Ekran;
    default:
        return _cl_projeOgesi::Ladder;
    }
}

} // namespace

// ---- Writer -------------------------------------------------------------------

void _cl_editor::cl_fBringProjectUpToDate()
{
    // What the windows hold and the records do not yet.
    cl_fUpdateKumeComboNames();
    cl_fUpdateMesajComboNames();
    cl_oKonfig->cl_fOperandDatalarUpdtae();
    cl_vOperandManager->cl_fSyncModbusNameList();
    if (cl_vCProgramAcik)
        cl_fCProgramKaydet();
}

void _cl_editor::cl_fWriteProject(QDataStream &out, const _clLastProjectsitem &header)
{
    out << qint32(cl_vFormatVersion);
    header.cl_fYaz(out);

    // Operands: every used slot in slot order.
    QList<const _cl_operandDataDeger *> operands;
    for (int i = 0; i < cl_vOperandSlotCount; ++i) {
        if (cl_vOperandManager->cl_vSlots[i])
            operands.append(cl_vOperandManager->cl_vSlots[i]);
    }
    out << kOperandBlockVersion << quint16(operands.size());
    if (_cl_streamBuffer::cl_fFits(out)) {
        // 15000 records of 18 values: collected in memory, written in one piece.
        _cl_streamBuffer buffer;
        for (const _cl_operandDataDeger *operand : qAsConst(operands))
            operand->cl_fSave(buffer, false);
        buffer.cl_fWriteTo(out);
    } else {
        for (const _cl_operandDataDeger *operand : qAsConst(operands))
            operand->cl_fSave(out, false);
    }

    cl_oKonfig->cl_fKonfigYaz(out);
    cl_oWatchSection->cl_fSave(out);

    DesignerSection::write(out, cl_oPanelDesigner);

    out << kPagesBlockVersion << quint16(cl_oLayerList.size());
    for (_cl_layer *page : qAsConst(cl_oLayerList))
        page->cl_fLayerYaz(out, false);

    out << kCProgramsBlockVersion << quint16(cl_vCProgramListesi.size());
    for (const _cl_cProgram *program : qAsConst(cl_vCProgramListesi))
        out << qint32(program->cl_vNo) << program->cl_vAd << program->cl_vKod;

    cl_vOperandManager->cl_fSaveGroups(out);
    cl_oPidSection->cl_fSave(out);
    out << qint32(cl_vProjeNo);
    cl_oLogSection->cl_fSave(out);
    cl_oGroupSection->cl_fSave(out);
    // The language the project's texts were made in: the run's.
    out << cl_oGlobalEnv->cl_fLanguageInEffectName();
    cl_oMessageSection->cl_fSave(out);
    out << qint32(cl_vPanelTextMode);
}

QByteArray _cl_editor::cl_fProjectDigest()
{
    // Bringing the records up to date is no change of the user's.
    const bool modified = cl_vDegisiklikVar;
    cl_fBringProjectUpToDate();
    cl_vDegisiklikVar = modified;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    cl_fWriteProject(out, cl_oProjeKunyesi);
    return QCryptographicHash::hash(bytes, QCryptographicHash::Md5);
}

void _cl_editor::cl_fRememberSavedState()
{
    cl_vOpenedStream = OpenedStream();
    cl_vSavedDigest = cl_fProjectDigest();
}

void _cl_editor::cl_fRememberOpenedState()
{
    // Writing a large project once more would cost the open as much again
    // as reading its operands; the stream just read is what a save writes.
    const OpenedStream opened = std::exchange(cl_vOpenedStream, OpenedStream());
    if (!opened.cl_vWrittenBack || opened.cl_vHeaderEnd < 0 ||
        opened.cl_vHeaderEnd > opened.cl_vBytes.size()) {
        cl_fRememberSavedState();
        return;
    }
    // The format and the header as a save writes them now: the file's path
    // and the project's name follow the file opened, wherever it was saved.
    QByteArray head;
    QDataStream out(&head, QIODevice::WriteOnly);
    out << qint32(cl_vFormatVersion);
    cl_oProjeKunyesi.cl_fYaz(out);
    const int headerEnd = int(opened.cl_vHeaderEnd);
    if (!opened.cl_vDigest.isEmpty() &&
        QByteArray::fromRawData(opened.cl_vBytes.constData(), headerEnd) == head) {
        cl_vSavedDigest = opened.cl_vDigest;
        return;
    }
    QCryptographicHash digest(QCryptographicHash::Md5);
    digest.addData(head);
    digest.addData(opened.cl_vBytes.constData() + headerEnd, opened.cl_vBytes.size() - headerEnd);
    cl_vSavedDigest = digest.result();
}

bool _cl_editor::cl_fHasUnsavedChanges()
{
    if (!cl_vDegisiklikVar)
        return false;
    // Looking at a window, opening a page or building it marks the project
    // changed as readily as an edit does; what would be saved tells them
    // apart.
    if (!cl_vSavedDigest.isEmpty() && cl_fProjectDigest() == cl_vSavedDigest)
        cl_vDegisiklikVar = false;
    return cl_vDegisiklikVar;
}

bool _cl_editor::cl_fFileHoldsProject()
{
    // What is typed and not yet taken is part of the project the file
    // must hold.
    cl_fTakeTypedEntries();
    return cl_vRecoveredFrom.isEmpty() && QFileInfo(cl_oProjeKunyesi.cl_vDosyaYolu).isFile() &&
           !cl_fHasUnsavedChanges();
}

bool _cl_editor::cl_fProjeKaydetDosya(const QString &fileName)
{
    // Bring the project up to date and leave link mode; what is typed in a
    // form and not yet taken is taken as leaving it or its "Set" would.
    cl_fTakeTypedEntries();
    cl_fUpdateKumeComboNames();
    cl_fUpdateMesajComboNames();
    cl_oKonfig->cl_fOperandDatalarUpdtae();
    cl_vListeLinki = 0;
    cl_fLinkModeOff();
    cl_vDegisiklikVar = true;

    cl_fRefreshOperandNames();

    cl_fUpdatePIDComboList();
    emit cl_sDeviceListKaydet();

    cl_vTagListError.clear();
    cl_vBackupReplacedOf.clear();
    if (cl_vCProgramAcik)
        cl_fCProgramKaydet();

    cl_vSaveError.clear();
    cl_vSaveErrorPath = fileName;
    _cl_checkedDataFile file;
    file.cl_fSetStepHook(cl_vSaveStepHook);
    if (!file.cl_fOpen(fileName)) {
        cl_vSaveError = file.cl_fErrorString();
        return false;
    }

    // A save that fails gives these back, so the next save counts the same
    // revision. The project counts as modified until its file is in place:
    // whatever asks in between (the end of the program, a crash) keeps its
    // work in a recovery copy.
    const QString previousTime = cl_oProjeKunyesi.cl_vRevizyonTarihi;
    const qint32 previousCount = cl_oProjeKunyesi.cl_vRevizyonNo;
    cl_oProjeKunyesi.cl_vRevizyonTarihi = timeText(cl_vClock->cl_fNow());
    ++cl_oProjeKunyesi.cl_vRevizyonNo;

    cl_fWriteProject(file.cl_vStream, cl_oProjeKunyesi);

    if (!file.cl_fCommit(fileName)) {
        cl_oProjeKunyesi.cl_vRevizyonTarihi = previousTime;
        cl_oProjeKunyesi.cl_vRevizyonNo = previousCount;
        cl_vDegisiklikVar = true;
        cl_vSaveError = file.cl_fErrorString();
        return false;
    }
    cl_vDegisiklikVar = false;
    cl_vBackupReplacedOf = file.cl_fReplacedBackupOf();
    cl_fRememberSavedState();
    // The project's work builds on this file from now on.
    cl_vBase = _cl_projectFileState();
    cl_vBase.cl_vKind = _cl_projectFileState::Kind::File;
    cl_vBase.cl_vDigest = file.cl_fDigest();
    cl_vBase.cl_vSavedAt = cl_oProjeKunyesi.cl_vRevizyonTarihi;
    cl_vBase.cl_vRevision = cl_oProjeKunyesi.cl_vRevizyonNo;
    cl_vBase.cl_fTakeStamp(fileName);
    // The tag list describes the project file beside it: it is written only
    // once that file is in place, so a failed save leaves both as they were.
    QString tagListError;
    const QString tagList = _cl_projectFileName::cl_fTagList(LandingPlace::cl_fOf(fileName));
    if (!cl_vOperandManager->cl_fExportAddrTagLib(tagList, cl_oKonfig->cl_fCPUAyarDegeri2(),
                                                  cl_oKonfig->cl_fCPUAyarDegeri(), &tagListError))
        // The reason first, then the file: it lies beside the project, whose
        // path the message names already, and a long name cannot push the
        // reason out of the banner.
        cl_vTagListError =
            tagListError + QStringLiteral(" (") + QFileInfo(tagList).fileName() + QLatin1Char(')');
    // The recent-projects list and the tab's name learn of the save once the
    // file is in place: a failed save names no file that was not written.
    emit cl_sLastProjeListeyeKaydet(cl_oProjeKunyesi);
    // The copy the project was recovered from is stale now.
    const QString recoveredFrom = std::exchange(cl_vRecoveredFrom, QString());
    emit cl_sProjectSaved(recoveredFrom);
    return true;
}

bool _cl_editor::cl_fKopyaKaydet(const QString &fileName, _cl_checkedDataFile::Placing placing,
                                 QByteArray *digest, const QByteArray &ownDigest, bool *nameTaken)
{
    if (nameTaken)
        *nameTaken = false;
    // A copy as a save would write it, dated now and one revision on, that
    // leaves the project as it is: still modified, its revision, its
    // recent-list entry, its tag list and its backup untouched. The copy
    // replaces a file of its name in one step, once it is whole.
    const bool modified = cl_vDegisiklikVar;
    cl_fBringProjectUpToDate();
    cl_vDegisiklikVar = modified;
    _clLastProjectsitem header = cl_oProjeKunyesi;
    header.cl_vRevizyonTarihi = timeText(cl_vClock->cl_fNow());
    ++header.cl_vRevizyonNo;
    cl_vSaveError.clear();
    cl_vSaveErrorPath = fileName;
    _cl_checkedDataFile file;
    file.cl_fSetStepHook(cl_vCopyStepHook);
    if (!file.cl_fOpen(fileName, placing)) {
        cl_vSaveError = file.cl_fErrorString();
        return false;
    }
    cl_fWriteProject(file.cl_vStream, header);
    // Which saved state of the project's file the copy's work builds on:
    // whoever takes the copy learns whether the file was saved since.
    const QByteArray record = cl_vBase.cl_fCopyRecord();
    file.cl_vStream.writeRawData(record.constData(), record.size());
    if (!file.cl_fCommit(fileName, _cl_checkedDataFile::Backup::None, placing, ownDigest)) {
        cl_vSaveError = file.cl_fErrorString();
        if (nameTaken)
            *nameTaken = file.cl_fNameTaken();
        return false;
    }
    if (digest)
        *digest = file.cl_fDigest();
    return true;
}

QString _cl_editor::cl_fSaveFailedText() const
{
    const QString text = tr("Proje kaydedilemedi!");
    if (cl_vSaveErrorPath.isEmpty())
        return cl_vSaveError.isEmpty() ? text
                                       : text + QStringLiteral(" (") + cl_vSaveError + QLatin1Char(')');
    return WriteFailure::cl_fText(text, cl_vSaveErrorPath, cl_vSaveError);
}

void _cl_editor::cl_fCProgramKaydet()
{
    // The code of the open C program goes into its record.
    const _cl_projeOgesi *item = cl_fItem(cl_vAcikOge);
    if (cl_vCProgramAcik && cl_oCKodEditor && item && item->cl_vTur == _cl_projeOgesi::CProgram &&
        item->cl_oCProgram)
        item->cl_oCProgram->cl_vKod = cl_oCKodEditor->cl_fText();
}

bool _cl_editor::cl_fYeniProje(const QString &fileName)
{
    cl_oProjeKunyesi.cl_vDosyaYolu = fileName;
    cl_oProjeKunyesi.cl_vProjeAdi = _cl_projectFileName::cl_fProjectName(fileName);
    // The project tab may have made the first page already; a project has
    // one main program.
    if (cl_oLayerList.isEmpty())
        cl_fSelectFirstLayer();
    const QDateTime now = cl_vClock->cl_fNow();
    cl_vProjeNo = qint32((now.toMSecsSinceEpoch() / 10000) & 0xFFFF);
    cl_oProjeKunyesi.cl_vOlusturmaTarihi = timeText(now);
    cl_vBase = _cl_projectFileState::cl_fNoFile();
    return cl_fProjeKaydetDosya(fileName);
}

void _cl_editor::cl_fProjeKaydetOncesi()
{
    cl_fUpdateToolbarForLayer();
    if (cl_oAktifLayer)
        cl_fSetPageButtonText(cl_oAktifLayer->cl_vName);
}

// ---- Reader -------------------------------------------------------------------

QString _cl_editor::cl_fProjectFile() const
{
    return cl_vReadingFile.isEmpty() ? cl_oProjeKunyesi.cl_vDosyaYolu : cl_vReadingFile;
}

bool _cl_editor::cl_fProjeOku(const QString &fileName, const QString &projectFile)
{
    cl_vDegisiklikVar = false;
    // Panel files read from a project have not reached the controller yet.
    cl_fEditorAction(_cl_editorAction::PropertyGridChanged);
    // Only a regular file within a project's bound is read: a device, a
    // pipe, a folder or a file far beyond any project is refused with its
    // reason before anything of it is taken. A recovery copy is only ever a
    // file the program wrote, so an empty one is refused too.
    const bool fromCopy = !projectFile.isEmpty();
    cl_vReadingFrom = fileName;
    QByteArray data;
    QString why;
    if (!BoundedFile::cl_fRead(fileName, BoundedFile::Kind::Project, &data, &why) ||
        (fromCopy && data.isEmpty())) {
        if (why.isEmpty())
            why = tr("boş");
        cl_vReadError = (fromCopy ? tr("Kurtarma dosyası açılamadı: %1 (%2)")
                                  : tr("Proje dosyası açılamadı: %1 (%2)"))
                            .arg(QDir::toNativeSeparators(fileName), why);
        emit cl_fUyar(cl_vReadError, 1);
        return false;
    }
    // The blocks are read from the data before the safe save's checksum
    // trailer, when the file ends with a trailer that matches; they must end
    // exactly there (a file without a trailer: at its end).
    cl_vOpenedStream = OpenedStream();
    const QByteArray contentDigest = _cl_projectFileState::cl_fContentDigest(data);
    cl_vReadDigest = contentDigest;
    QByteArray streamDigest;
    if (data.size() >= _cl_checkedDataFile::cl_cTrailerSize) {
        const int dataSize = data.size() - _cl_checkedDataFile::cl_cTrailerSize;
        if (data.mid(dataSize, 4) == QByteArray::fromHex("00000010") &&
            data.mid(dataSize + 4) == contentDigest) {
            data.truncate(dataSize);
            streamDigest = contentDigest;
        }
    }
    // A copy names the saved state of its project's file its work builds
    // on after its project stream; a copy of an earlier version does not.
    _cl_projectFileState copyBase;
    const bool hasRecord = fromCopy && _cl_projectFileState::cl_fTakeCopyRecord(&data, &copyBase);
    if (hasRecord)
        streamDigest.clear(); // no digest of the stream alone
    QDataStream in(data);
    qint32 version = 0;
    in >> version;
    cl_vLoadedFormatVersion = version;
    cl_vPanelTextMode = 0;
    cl_vReadError.clear();
    if (in.status() != QDataStream::Ok) {
        cl_fHasarli(tr("dosya başı"));
        emit cl_fUyar(cl_vReadError, 1);
        return false;
    }
    // A first number below every format this program knows is no project
    // of any version: the file is damaged (or no project at all).
    if (version < kOldestFormat) {
        cl_fHasarli(tr("dosya başı"));
        emit cl_fUyar(cl_vReadError, 1);
        return false;
    }
    if (version > kNewestFormat) {
        cl_vReadError =
            tr("Bu proje kullanmakta olduğunuz Lumera editör programının daha güncel bir vesiyonu ile "
               "oluşturulmuş. Lütfen kullanmakta olduğunuz Lumera sürümünü güncelleyiniz.");
        emit cl_fUyar(cl_vReadError, 1);
        return false;
    }

    // Every block is read before anything of the project is shown or
    // announced: a project that cannot be read whole is not opened at all.
    // The header goes back to what it was: the file name stored in the file
    // names another file, which a later save must never write to.
    const _clLastProjectsitem header = cl_oProjeKunyesi;
    QString language;
    // What lies beside the project (its pictures) is looked for beside the
    // project's own file, also when a copy of it is read.
    const QString ownFile = projectFile.isEmpty() ? fileName : projectFile;
    cl_vReadingFile = ownFile;
    const bool read = cl_fBloklariOku(in, version, &language) && cl_fSonunuDenetle(in);
    cl_vReadingFile.clear();
    if (!read) {
        cl_vOpenedStream = OpenedStream();
        cl_fProjeyiBosalt();
        cl_oProjeKunyesi = header;
        emit cl_fUyar(cl_vReadError, 1);
        return false;
    }

    // What the open remembers as the project on disk is taken from these
    // bytes (cl_fRememberOpenedState).
    cl_vOpenedStream.cl_vBytes = data;
    cl_vOpenedStream.cl_vDigest = streamDigest;
    cl_vOpenedStream.cl_vWrittenBack =
        version == kNewestFormat && language == cl_oGlobalEnv->cl_fLanguageInEffectName();

    // The saved state the work read builds on: the file itself, or the one
    // the copy names. A copy of an earlier version names none; one that is
    // the project's file byte for byte builds on that file.
    if (!fromCopy) {
        cl_vBase = _cl_projectFileState();
        cl_vBase.cl_vKind = _cl_projectFileState::Kind::File;
        cl_vBase.cl_vDigest = contentDigest;
        cl_vBase.cl_vSavedAt = cl_oProjeKunyesi.cl_vRevizyonTarihi;
        cl_vBase.cl_vRevision = cl_oProjeKunyesi.cl_vRevizyonNo;
        cl_vBase.cl_fTakeStamp(fileName);
    } else if (hasRecord) {
        cl_vBase = copyBase;
    } else {
        const _cl_projectFileState own = _cl_projectFileState::cl_fOfFile(projectFile);
        cl_vBase = own;
        if (own.cl_vKind != _cl_projectFileState::Kind::File || own.cl_vDigest != contentDigest) {
            cl_vBase = _cl_projectFileState();
            cl_vBase.cl_vKind = _cl_projectFileState::Kind::Unknown;
        }
    }
    cl_fSetScene(cl_oLayerList.value(0));
    cl_fTreeUpdate();
    cl_oProjeKunyesi.cl_vDosyaYolu = ownFile;
    cl_vRecoveredFrom = projectFile.isEmpty() ? QString() : fileName;
    // The recent list names projects, never a copy of one, nor a project
    // file that is not there yet.
    if (cl_vRecoveredFrom.isEmpty() ||
        (QFileInfo(ownFile).isFile() &&
         QFileInfo(ownFile).absoluteFilePath() != QFileInfo(fileName).absoluteFilePath()))
        emit cl_sLastProjeListeyeKaydet(cl_oProjeKunyesi);
    cl_fSetLinkFromProject(cl_oProjeKunyesi.cl_vBagliCihaz);
    cl_fReconnectLinkDevice();

    if (version >= 2) {
        cl_fUpdateSubProgramList();
        cl_fReserveModbusAddresses();
    }
    if (version >= 5)
        cl_fUpdateKumeComboNames();
    if (version == 5 || version == 6)
        cl_fUpdatePIDComboList();
    if (version >= 7 && version <= 10)
        cl_fUpdateMesajComboNames();
    if (version >= 8)
        cl_fUpdatePIDComboList();
    if (version >= 11) {
        cl_fUpdateMesajComboNames();
        cl_fUpdateDisabledOperansd();
    }

    cl_oKonfig->cl_fPencereUpdate();
    cl_oKonfig->cl_fOperandDatalarUpdtae();
    cl_fEditorHMIinit();
    cl_fTreeUpdate();
    // A project read with web pages serves them; one without says nothing.
    cl_fUpdateValueServer();
    emit cl_vOperandManager->cl_sUpdateStyleSheets();
    // What saves killed in this folder left behind goes now, as at a save.
    _cl_checkedDataFile::cl_fRemoveEndedSaves(QFileInfo(fileName).absolutePath(), fileName);
    return true;
}

bool _cl_editor::cl_fBloklariOku(QDataStream &in, int version, QString *language)
{
    if (!cl_oProjeKunyesi.cl_fOku(in))
        return cl_fHasarli(tr("proje başlığı"));
    cl_vOpenedStream.cl_vHeaderEnd = in.device() ? in.device()->pos() : -1;
    if (!cl_fOperandlariOku(in))
        return false;
    if (!cl_oKonfig->cl_fKonfigOku(in)) {
        // The configuration has told the user why.
        cl_vReadError = tr("Proje açılamadı: %1 (donanım konfigürasyonu okunamadı).")
                            .arg(QDir::toNativeSeparators(cl_vReadingFrom));
        return false;
    }
    if (version >= 4)
        cl_fKonfigKomutlarYukle();
    if (version >= 2 && !cl_fBolumOku(cl_oWatchSection, in))
        return false;
    if (!cl_fHMIBlokOku(in) || !cl_fLayerlariOku(in))
        return false;
    if (version >= 2 && !cl_fCProgramlariOku(in))
        return false;

    const qint32 groupsVersion = peekInt32(in);
    if (groupsVersion != 1 && groupsVersion != 2)
        return cl_fHasarli(tr("kalıcı değişkenler ve parametre bağlantıları"));
    cl_vOperandManager->cl_fLoadGroups(in);
    if (in.status() != QDataStream::Ok)
        return cl_fHasarli(tr("kalıcı değişkenler ve parametre bağlantıları"));

    if (version >= 3) {
        if (!cl_fBolumOku(cl_oPidSection, in))
            return false;
        if (version >= 8 && cl_oPidSection->cl_fLoadedAny())
            emit cl_sPIDTabAc();
    }
    if (version >= 4) {
        qint32 number = 0;
        in >> number;
        if (in.status() != QDataStream::Ok)
            return cl_fHasarli(tr("proje numarası"));
        cl_vProjeNo = number;
    }
    if (version >= 5) {
        if (!cl_fBolumOku(cl_oLogSection, in) || !cl_fBolumOku(cl_oGroupSection, in))
            return false;
    }
    if (version >= 9) {
        // The language the project was saved in; not used.
        in >> *language;
        if (in.status() != QDataStream::Ok)
            return cl_fHasarli(tr("dil adı"));
    }
    if (version >= 11) {
        cl_fUpdateMesajEditorKumeNames();
        cl_fMesajCPUBayraklari();
        if (!cl_fBolumOku(cl_oMessageSection, in))
            return false;
        qint32 mode = 0;
        in >> mode;
        if (in.status() != QDataStream::Ok)
            return cl_fHasarli(tr("panel yazı kipi"));
        cl_vPanelTextMode = mode;
    }
    return true;
}

bool _cl_editor::cl_fHasarli(const QString &what)
{
    if (cl_vReadError.isEmpty())
        cl_vReadError = tr("Proje dosyası bozuk, açılamadı: %1 (\"%2\" bölümü okunamıyor).")
                            .arg(QDir::toNativeSeparators(cl_vReadingFrom), what);
    return false;
}

bool _cl_editor::cl_fBolumOku(_cl_projectSection *section, QDataStream &stream)
{
    switch (section->cl_fLoad(stream)) {
    case _cl_sectionRead::Read:
        return true;
    case _cl_sectionRead::NotSupported:
        if (cl_vReadError.isEmpty())
            cl_vReadError =
                tr("Bu proje, bu sürümün henüz açamadığı bir bölüm içeriyor: \"%1\". Proje açılmadı.")
                    .arg(section->cl_fSectionName());
        return false;
    case _cl_sectionRead::Damaged:
        break;
    }
    return cl_fHasarli(section->cl_fSectionName());
}

bool _cl_editor::cl_fSonunuDenetle(QDataStream &stream)
{
    // Anything left means the blocks were not where they were read.
    return stream.atEnd() || cl_fHasarli(tr("dosya sonu"));
}

void _cl_editor::cl_fProjeyiBosalt()
{
    setScene(nullptr);
    cl_fDeletePages();
    cl_oLogTab->cl_fClear();
    cl_oKumeWidget->cl_fClear();
    cl_oPidPanel->cl_fClear();
    cl_fOperandlariTemizle();
    cl_vDegisiklikVar = false;
}

bool _cl_editor::cl_fOperandlariOku(QDataStream &in)
{
    qint32 version = 0;
    in >> version;
    if (in.status() != QDataStream::Ok || version != kOperandBlockVersion) {
        cl_vOperandManager->cl_fRefreshCompleter();
        return cl_fHasarli(tr("operandlar"));
    }
    cl_fOperandlariTemizle();
    quint16 count = 0;
    in >> count;
    int placed = 0;
    for (int i = 0; i < count; ++i) {
        const qint32 recordVersion = peekInt32(in);
        auto record = std::make_unique<_cl_operandDataDeger>();
        const bool read = record->cl_fLoad(in, false);
        if (in.status() != QDataStream::Ok || recordVersion < 1 || recordVersion > 4)
            return cl_fHasarli(tr("operandlar"));
        // A record whose slot lies outside the slots, or is taken by an
        // earlier record, is left out; the records after it are still aligned.
        if (!read) {
            if (cl_oFindList)
                cl_oFindList->cl_fErrorTextEkle(
                    tr("Operand kaydı atlandı: %1. kaydın yer numarası 0-14999 dışında.").arg(i + 1));
            continue;
        }
        const int slot = record->cl_vSlot;
        if (cl_vOperandManager->cl_vSlots[slot]) {
            if (cl_oFindList)
                cl_oFindList->cl_fErrorTextEkle(
                    tr("Operand kaydı atlandı: \"%1\", %2 yer numarasını \"%3\" ile "
                       "paylaşıyor.")
                        .arg(record->cl_vName)
                        .arg(slot)
                        .arg(cl_vOperandManager->cl_vSlots[slot]->cl_vName));
            continue;
        }
        cl_vOperandManager->cl_vSlots[slot] = record.release();
        ++placed;
    }
    cl_vOperandManager->cl_fSetOperandCount(placed);
    cl_vOperandManager->cl_fRefreshCompleter();
    return true;
}

void _cl_editor::cl_fOperandlariTemizle()
{
    cl_vOperandManager->cl_fDeleteAllOperands();
}

void _cl_editor::cl_fReserveModbusAddresses()
{
    for (int i = 0; i < cl_vOperandSlotCount; ++i) {
        _cl_operandDataDeger *operand = cl_vOperandManager->cl_vSlots[i];
        if (operand && operand->cl_vModbusAddress != -1)
            cl_vOperandManager->cl_fEnterModbusAddress(operand, operand->cl_vModbusAddress);
    }
}

void _cl_editor::cl_fMesajCPUBayraklari()
{
    cl_oMessageSection->cl_fSetCpuFlags(cl_oKonfig->cl_fCPUBayrak1() != 0, cl_oKonfig->cl_fCPUBayrak2() != 0);
}

bool _cl_editor::cl_fHMIBlokOku(QDataStream &in)
{
    bool asked = false;
    QString message;
    const DesignerSection::ReadResult result = DesignerSection::read(
        in,
        [this, &asked]() -> SceneWidget * {
            asked = true;
            emit cl_fCreateHMI();
            return cl_oPanelDesigner;
        },
        &message);
    switch (result) {
    case DesignerSection::ReadResult::NoDesigner:
        return true;
    case DesignerSection::ReadResult::Loaded:
        emit cl_fHMILoaded();
        return true;
    case DesignerSection::ReadResult::Refused:
        break;
    }
    if (cl_vReadError.isEmpty())
        cl_vReadError =
            asked && !cl_oPanelDesigner
                ? tr("Bu proje, bu sürümün henüz açamadığı bir bölüm içeriyor: \"%1\". Proje açılmadı.")
                      .arg(tr("Panel ekranları"))
                : message;
    return false;
}

bool _cl_editor::cl_fLayerlariOku(QDataStream &in)
{
    qint32 version = 0;
    quint16 count = 0;
    in >> version;
    if (in.status() != QDataStream::Ok || version != kPagesBlockVersion)
        return cl_fHasarli(tr("sayfalar"));
    in >> count;
    for (int i = 0; i < count; ++i) {
        auto *page = new _cl_layer(cl_vOperandManager, this, QRectF(0, 0, 700, 125000));
        cl_oAktifLayer = page;
        cl_oLayerList.append(page);
        setScene(page);
        const double edge =
            cl_vPagesOnDemand ? page->cl_fLayerOkuOnDemand(in) : page->cl_fLayerOku(in, false, false);
        // A page's name is only shown and looked up: the generated program
        // names its functions by number and the web pages' file names are
        // made safe where they are written. Any name is read as it is.
        if (in.status() != QDataStream::Ok)
            return cl_fHasarli(tr("sayfalar"));
        if (edge + 50 > 700)
            page->setSceneRect(0, 0, edge + 50, 125000);
        connect(page, &_cl_layer::cl_fTreeRefresh, this, &_cl_editor::cl_fTreeUpdate);

        auto item = std::make_unique<_cl_projeOgesi>();
        item->cl_vTur = kindOfPageType(page->cl_vPageType);
        item->cl_oLayer = page;
        if (page->cl_vPageNumber == -1)
            page->cl_vPageNumber = cl_fNewLayerId();
        if (cl_vProjeOgeleri.contains(page->cl_vPageNumber))
            return cl_fHasarli(tr("sayfa numarası %1").arg(page->cl_vPageNumber));
        cl_vProjeOgeleri.insert(page->cl_vPageNumber, item.release());
        // A page kept as its record is checked when it is built.
        if (!page->cl_fIsPending())
            page->cl_fCheckPlacement();
    }
    return true;
}

bool _cl_editor::cl_fCProgramlariOku(QDataStream &in)
{
    qint32 version = 0;
    quint16 count = 0;
    in >> version;
    if (version == 0)
        version = 2;
    if (in.status() != QDataStream::Ok || (version != 1 && version != 2))
        return cl_fHasarli(tr("C programları"));
    in >> count;
    for (int i = 0; i < count; ++i) {
        auto program = std::make_unique<_cl_cProgram>();
        qint32 number = -1;
        if (version == 2)
            in >> number;
        in >> program->cl_vAd >> program->cl_vKod;
        // The name is only shown: the program's code goes into the generated
        // file under its number.
        if (in.status() != QDataStream::Ok || number < -1)
            return cl_fHasarli(tr("C programları"));
        if (number == -1)
            number = cl_fNewLayerId();
        if (cl_vProjeOgeleri.contains(number))
            return cl_fHasarli(tr("C programı numarası %1").arg(number));
        program->cl_vNo = number;
        auto item = std::make_unique<_cl_projeOgesi>();
        item->cl_vTur = _cl_projeOgesi::CProgram;
        item->cl_oCProgram = program.get();
        cl_vCProgramListesi.append(program.release());
        cl_vProjeOgeleri.insert(number, item.release());
    }
    return true;
}

// ---- Blocks of other panels ----------------------------------------------------

void _cl_editor::cl_fSetWatchTablesSection(_cl_projectSection *section)
{
    cl_oWatchSection = section ? section : cl_vWatchBlock.get();
}

void _cl_editor::cl_fSetPidSection(_cl_pidSection *section)
{
    cl_oPidSection = section ? section : cl_vPidBlock.get();
}

void _cl_editor::cl_fSetDataLogSection(_cl_projectSection *section)
{
    cl_oLogSection = section ? section : cl_vLogBlock.get();
}

void _cl_editor::cl_fSetGroupSection(_cl_groupSection *section)
{
    cl_oGroupSection = section ? section : cl_vGroupBlock.get();
}

_cl_messageSource *_cl_editor::cl_fMessageSource() const
{
    return cl_vMessageBlock.get();
}

void _cl_editor::cl_fSetMessageSection(_cl_messageSection *section)
{
    cl_oMessageSection = section ? section : cl_vMessageBlock.get();
}

void _cl_editor::cl_fTakeUploadedPictures(const QStringList &files)
{
    QList<_cl_layer *> screens;
    for (_cl_layer *page : qAsConst(cl_oLayerList)) {
        if (page &&
            (page->cl_vPageType == _cl_layer::PagePanel || page->cl_vPageType == _cl_layer::PagePanelMain))
            screens.append(page);
    }
    const _cl_uploadedPictures::Outcome outcome =
        _cl_uploadedPictures::cl_fRestore(screens, cl_oProjeKunyesi.cl_vDosyaYolu, files);
    if (outcome.cl_vChanged)
        cl_vDegisiklikVar = true;
    for (_cl_layer *screen : qAsConst(screens))
        screen->update();
    if (!outcome.cl_vMissing.isEmpty())
        emit cl_fUyar(tr("Bu resimler bu bilgisayarda yok, PLC'den de gelmedi: %1")
                          .arg(outcome.cl_vMissing.join(QStringLiteral(", "))),
                      1);
    else if (!outcome.cl_vMade.isEmpty())
        emit cl_fUyar(tr("Panel resimleri PLC'den gelenlerden yeniden yapıldı: %1")
                          .arg(outcome.cl_vMade.join(QStringLiteral(", "))),
                      0);
}

} // namespace lumera
