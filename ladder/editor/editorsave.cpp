// The save commands: "Kaydet" into the project's own file, "Farklı kaydet"
// into a file the user names, and the one check every write onto a project
// file goes through before it replaces what the file holds.
#include "ladder/editor/editor.h"

#include "core/bannerkind.h"
#include "core/checkeddatafile.h"
#include "core/filekey.h"
#include "core/projectfilename.h"
#include "core/projectfilestate.h"
#include "core/refusedmark.h"
#include "core/savefiledialog.h"
#include "hmi/propertygrid/lmdproperty.h"
#include "ladder/editor/findlist.h"
#include "link/pid/pid_main_widget.h"
#include "link/watch/oprwatchtablo.h"
#include "messages/mesaj_ana_widget.h"
#include "platform/landingplace.h"
#include "platform/writefailure.h"
#include "tables/declgrid/lmdgrid.h"
#include "tables/kumewidget.h"
#include "tables/logtab.h"
#include "tables/oprtablowidget.h"
#include "tables/parametrewidget.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <utility>

namespace lumera {

void _cl_editor::cl_fProjeKaydet()
{
    if (cl_vLinkModu != 0) {
        emit cl_fUyar(tr("Link modunda işlem gerçekleştirilemez!"), 1);
        return;
    }
    if (cl_vKayitMesgul)
        return;
    cl_vKayitMesgul = true;
    if (cl_oProjeKunyesi.cl_vDosyaYolu.contains(QLatin1String("_bck"))) {
        emit cl_fUyar(
            tr("Bu proje eski bir versiyonun yedeği. Projeyi kaydetmek için farklı kaydet seçeneği ile "
               "adını değiştiriniz! (Proje kaydedilmedi!)"),
            1);
        cl_vKayitMesgul = false;
        return;
    }
    const SaveResult result = cl_fSaveToOwnFile();
    cl_fTellSaveResult(result);
    cl_vKayitMesgul = false;
}

// What a save of "Kaydet" or "Farklı kaydet" tells: every save names the
// whole path of the file it went into (a recovered project's, not the copy
// it was opened from; a copy of another project's file, not the file its
// stored name suggests); a save the user declined at the replace question
// says that nothing was saved.
void _cl_editor::cl_fTellSaveResult(SaveResult result)
{
    if (result == SaveResult::Saved)
        cl_fTellSaved(cl_oProjeKunyesi.cl_vDosyaYolu);
    else if (result == SaveResult::Failed)
        emit cl_fUyar(cl_fSaveFailedText(), 1);
    else if (!cl_vNotSavedReason.isEmpty())
        cl_fTellInFindList(tr("Proje kaydedilmedi: %1").arg(cl_vNotSavedReason), cl_cBannerWarning);
}

_cl_editor::SaveResult _cl_editor::cl_fSaveToOwnFile()
{
    // What is typed is taken before the file is chosen: a path typed into
    // the properties is where this save goes.
    cl_fTakeTypedEntries();
    const QString target = cl_oProjeKunyesi.cl_vDosyaYolu;
    cl_vReplacedKeptAt.clear();
    cl_vNotSavedReason.clear();
    if (!cl_vRecoveredFrom.isEmpty()) {
        // A project recovered from a copy whose project is not known, or
        // whose project's folder is gone, is saved where the user names it.
        const QFileInfo own(target);
        if (target.isEmpty() || own.absoluteFilePath() == QFileInfo(cl_vRecoveredFrom).absoluteFilePath() ||
            !own.absoluteDir().exists())
            return cl_fSaveAs();
    }
    return cl_fWriteOver(target, true);
}

_cl_editor::Replacing _cl_editor::cl_fWhatReplaces(const QString &target, bool ownFile)
{
    Replacing replacing;
    // The project's own file as this work last saw it: nothing to look into.
    if (ownFile && (!cl_vBase.cl_fTaken() || cl_vBase.cl_fLooksUnchanged(target)))
        return replacing;
    replacing.cl_vNow = _cl_projectFileState::cl_fOfFile(target, &replacing.cl_vBytes);
    // Nothing there, or something that is no file (a folder, a device), holds
    // no saved work: the safe save meets it and says why.
    if (replacing.cl_vNow.cl_vKind != _cl_projectFileState::Kind::File)
        return replacing;
    if (ownFile && cl_vBase.cl_fSameSave(replacing.cl_vNow)) {
        cl_vBase.cl_fTakeStamp(target);
        return replacing;
    }
    // Another file that holds the very save the work builds on (a copy of
    // the project's file byte for byte) holds nothing the work would lose:
    // the file dialog's plain question alone.
    if (!ownFile && cl_vBase.cl_vKind == _cl_projectFileState::Kind::File &&
        cl_vBase.cl_fSameSave(replacing.cl_vNow))
        return replacing;
    // The project's own file saved since (another copy's work, another
    // window), a base a copy of an earlier version cannot tell, or another
    // project's file: a save the work does not build on. Another file that
    // holds no project is the file dialog's plain question's alone.
    const bool project = _cl_projectFileState::cl_fHoldsProject(replacing.cl_vBytes);
    if (!ownFile && !project)
        return replacing;
    replacing.cl_vAsk = true;
    replacing.cl_vKeep = project && bool(cl_vKeepReplaced);
    replacing.cl_vNote = cl_fReplaceNote(target, replacing.cl_vNow, ownFile, replacing.cl_vKeep);
    return replacing;
}

_cl_editor::SaveResult _cl_editor::cl_fWriteOver(const QString &target, bool ownFile,
                                                 const QByteArray &answeredDigest)
{
    // The file must still hold the state this work builds on: a save that
    // does not is replaced only when the user says so, and kept as a copy
    // first, so that no saved work ends in no file once the backup is
    // replaced by the next save.
    QString keptAt;
    const Replacing replacing = cl_fWhatReplaces(target, ownFile);
    // The save dialog asked about this very state, with the same note.
    const bool answered = !answeredDigest.isEmpty() && answeredDigest == replacing.cl_vNow.cl_vDigest;
    if (replacing.cl_vAsk) {
        if (!answered && !_cl_saveFileDialog::cl_fAskReplace(this, {LandingPlace::cl_fShown(target)},
                                                             replacing.cl_vNote)) {
            cl_vNotSavedReason =
                tr("%1 dosyasının yerine yazılması istenmedi").arg(QDir::toNativeSeparators(target));
            return SaveResult::NotSaved;
        }
        if (replacing.cl_vKeep) {
            QString error;
            if (!cl_vKeepReplaced(target, replacing.cl_vBytes, &keptAt, &error)) {
                cl_vSaveError = tr("dosyanın şimdiki hali saklanamadı: %1").arg(error);
                cl_vSaveErrorPath = target;
                return SaveResult::Failed;
            }
        }
    }
    if (cl_fProjeKaydetDosya(target)) {
        cl_vReplacedKeptAt = keptAt;
        return SaveResult::Saved;
    }
    // The file still holds its state: a copy of it is not needed. Only the
    // copy this save kept goes, checked by its content on the file removed:
    // another window's copy that took the name since stays.
    if (!keptAt.isEmpty())
        _cl_projectFileState::cl_fRemoveIfHolds(
            keptAt,
            _cl_projectFileState::cl_fContentDigest(_cl_projectFileState::cl_fKeptCopy(replacing.cl_vBytes)));
    return SaveResult::Failed;
}

QString _cl_editor::cl_fReplaceNote(const QString &target, const _cl_projectFileState &now, bool ownFile,
                                    bool keep) const
{
    using Kind = _cl_projectFileState::Kind;
    // The save the work builds on, as the question names it.
    const QString base = cl_vBase.cl_vKind == Kind::File ? cl_vBase.cl_vSavedAt : tr("yok");
    QString note;
    if (!ownFile)
        note = tr("Bu dosyada bu projenin dayanmadığı bir kayıt var: %1 (bu projenin dayandığı kayıt: %2).")
                   .arg(now.cl_vSavedAt, base);
    else if (cl_vBase.cl_vKind == Kind::Unknown)
        note =
            tr("Bu kurtarma dosyasının projenin hangi kaydından yapıldığı bilinmiyor; proje dosyasının son "
               "kaydı: %1.")
                .arg(now.cl_vSavedAt);
    else if (!cl_vRecoveredFrom.isEmpty())
        note = tr("Proje dosyası, bu kopyanın dayandığı kayıttan (%2) sonra yeniden kaydedildi: %1 (kopya: "
                  "%3).")
                   .arg(now.cl_vSavedAt, base, cl_oProjeKunyesi.cl_vRevizyonTarihi);
    else
        note =
            tr("Proje dosyası bu proje açıldıktan sonra başka bir yerde kaydedildi: %1 (açılan kayıt: %2).")
                .arg(now.cl_vSavedAt, base);
    const QString backup = QFileInfo(_cl_checkedDataFile::cl_fBackupName(target)).fileName();
    if (keep)
        note += QLatin1Char('\n') +
                tr("Dosyanın şimdiki hali %1 yedeği olur ve bir kurtarma dosyası olarak da saklanır.")
                    .arg(backup);
    else
        note += QLatin1Char('\n') + tr("Dosyanın şimdiki hali %1 yedeği olur.").arg(backup);
    return note;
}

bool _cl_editor::cl_fIsOwnFile(const QString &file) const
{
    // A project recovered from a copy whose project is not known names the
    // copy as its file: no saved state of a project file to build on.
    const QString own = cl_oProjeKunyesi.cl_vDosyaYolu;
    return !own.isEmpty() && cl_fFileKey(file) == cl_fFileKey(own) &&
           (cl_vRecoveredFrom.isEmpty() || cl_fFileKey(file) != cl_fFileKey(cl_vRecoveredFrom));
}

QString _cl_editor::cl_fSaveAsDialogNote(const QString &file)
{
    const Replacing replacing = cl_fWhatReplaces(file, cl_fIsOwnFile(file));
    cl_vDialogAnsweredFile = replacing.cl_vAsk ? cl_fFileKey(file) : QString();
    cl_vDialogAnsweredDigest = replacing.cl_vNow.cl_vDigest;
    return replacing.cl_vNote;
}

QString _cl_editor::cl_fSaveAsRefusal(const QString &file) const
{
    // The other tab would go on with its own work and write over this one.
    // The whole path: a project of that name may be open from another folder.
    if (cl_vOpenElsewhere && cl_vOpenElsewhere(file))
        return tr("%1 başka bir sekmede açık; proje onun yerine kaydedilemez.")
            .arg(QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath()));
    // A name the files saved beside the project cannot be named after.
    return _cl_projectFileName::cl_fRefusal(file);
}

void _cl_editor::cl_fProjeFarkliKaydet()
{
    if (cl_vLinkModu != 0) {
        emit cl_fUyar(tr("Link modunda işlem gerçekleştirilemez!"), 1);
        return;
    }
    const SaveResult result = cl_fSaveAs();
    // The dialog the user cancelled here needs no word.
    if (cl_vSaveAsCancelled)
        cl_vNotSavedReason.clear();
    cl_fTellSaveResult(result);
}

_cl_editor::SaveResult _cl_editor::cl_fSaveAs()
{
    // Taken before the project's name and path become the chosen file's.
    cl_fTakeTypedEntries();
    cl_vReplacedKeptAt.clear();
    cl_vNotSavedReason.clear();
    cl_vDialogAnsweredFile.clear();
    // The dialog opens in the project's folder. A recovered project whose
    // folder is gone starts from the nearest folder above it that is there,
    // one whose file is not known from the home folder: never among the
    // recovery copies.
    const QFileInfo own(cl_oProjeKunyesi.cl_vDosyaYolu);
    QString folder = own.path();
    if (!cl_vRecoveredFrom.isEmpty()) {
        if (own.absoluteFilePath() == QFileInfo(cl_vRecoveredFrom).absoluteFilePath()) {
            folder = QDir::homePath();
        } else {
            folder = own.absolutePath();
            while (!QDir(folder).exists() && QFileInfo(folder).absolutePath() != folder)
                folder = QFileInfo(folder).absolutePath();
        }
    }
    const QString chosen = _cl_saveFileDialog::cl_fConfirmed(
        this, cl_vSaveAsQuestion ? cl_vSaveAsQuestion(folder) : QString(), tr("KYB PLC dosyaları (*.zpr)"));
    // What the dialog's question was answered "Evet" for holds for the file
    // chosen, in the state it was asked about, and for this save alone.
    const QString answeredFile = std::exchange(cl_vDialogAnsweredFile, QString());
    const QByteArray answeredDigest = std::exchange(cl_vDialogAnsweredDigest, QByteArray());
    cl_vSaveAsCancelled = chosen.isEmpty();
    if (chosen.isEmpty()) {
        cl_vNotSavedReason = tr("kaydedilecek dosya seçilmedi");
        return SaveResult::NotSaved;
    }
    // The other tab would go on with its own copy and write over this one.
    if (cl_vOpenElsewhere && cl_vOpenElsewhere(chosen)) {
        emit cl_fUyar(
            WriteFailure::cl_fText(tr("Proje kaydedilemedi!"), chosen, tr("başka bir sekmede açık")), 1);
        return SaveResult::NotSaved;
    }
    // A chooser that asked nothing (a system dialog) named a file whose name
    // is too long for what is saved beside it.
    const QString tooLong = _cl_projectFileName::cl_fRefusal(chosen);
    if (!tooLong.isEmpty()) {
        emit cl_fUyar(WriteFailure::cl_fText(tr("Proje kaydedilemedi!"), chosen, tooLong), 1);
        return SaveResult::NotSaved;
    }
    // A save-as that fails or is declined leaves the project under its name
    // and path: the next save writes the file it was opened from, as before.
    const QString previousName = cl_oProjeKunyesi.cl_vProjeAdi;
    const QString previousPath = cl_oProjeKunyesi.cl_vDosyaYolu;
    // The project's own file, chosen again, is checked against what the
    // work builds on, as "Kaydet" checks it; any other file holds no state
    // the work builds on.
    const bool ownFile = cl_fIsOwnFile(chosen);
    cl_oProjeKunyesi.cl_vProjeAdi = _cl_projectFileName::cl_fProjectName(chosen);
    cl_oProjeKunyesi.cl_vDosyaYolu = chosen;
    const SaveResult result =
        cl_fWriteOver(chosen, ownFile, answeredFile == cl_fFileKey(chosen) ? answeredDigest : QByteArray());
    if (result != SaveResult::Saved) {
        cl_oProjeKunyesi.cl_vProjeAdi = previousName;
        cl_oProjeKunyesi.cl_vDosyaYolu = previousPath;
    }
    return result;
}

void _cl_editor::cl_fTakeTypedEntries()
{
    // The tab's forms first: leaving the field the keyboard is in takes it
    // in any page that takes its fields on leaving them.
    if (cl_vTakeOtherForms)
        cl_vTakeOtherForms();
    cl_oMesajWidget->cl_fTakeTyped();
    cl_oKumeWidget->cl_fTakeTyped();
}

bool _cl_editor::cl_fHoldsUnsavedWork()
{
    cl_fTakeTypedEntries();
    return cl_fHasUnsavedChanges() || !cl_fStandingRefusals().isEmpty();
}

void _cl_editor::cl_fTellInFindList(const QString &text, int kind)
{
    if (cl_oFindList)
        cl_oFindList->cl_fErrorTextEkle(text);
    emit cl_fUyar(text, kind);
}

// A saved project whose tag list could not be written says both.
void _cl_editor::cl_fTellSaved(const QString &where)
{
    emit cl_fUyar(cl_fSavedText(where), cl_fSavedKind());
}

int _cl_editor::cl_fSavedKind() const
{
    if (!cl_vTagListError.isEmpty())
        return cl_cBannerError;
    return cl_vBackupReplacedOf.isEmpty() && cl_fStandingRefusals().isEmpty() ? cl_cBannerSuccess
                                                                              : cl_cBannerWarning;
}

QStringList _cl_editor::cl_fStandingRefusals() const
{
    QList<const QWidget *> forms = {this,           cl_oMesajWidget,        cl_oLogTab,    cl_oPidPanel,
                                    cl_oKumeWidget, cl_oOprTablo,           cl_oParametre, cl_oLmdGrid,
                                    cl_oWatchPanel, cl_oPropertyGrid.data()};
    if (cl_vOtherForms)
        forms += cl_vOtherForms();
    return _cl_refusedMark::cl_fStanding(forms);
}

QString _cl_editor::cl_fSavedText(const QString &where) const
{
    const QString file = LandingPlace::cl_fShown(where);
    QString text;
    if (cl_vTagListError.isEmpty())
        text = where.isEmpty() ? tr("Kaydedildi") : tr("Kaydedildi: %1").arg(file);
    else if (where.isEmpty())
        text = tr("Kaydedildi; adres listesi yazılamadı: %1").arg(cl_vTagListError);
    else
        text = tr("Kaydedildi: %1; adres listesi yazılamadı: %2").arg(file, cl_vTagListError);
    // The file's state before this save, which the work did not build on.
    if (!cl_vReplacedKeptAt.isEmpty())
        text += QStringLiteral("; ") +
                tr("dosyanın önceki hali saklandı: %1").arg(QDir::toNativeSeparators(cl_vReplacedKeptAt));
    // The one backup of the name was another project file's.
    if (!cl_vBackupReplacedOf.isEmpty())
        text += QStringLiteral("; ") +
                tr("%1 başka bir proje dosyasının (%2) yedeğiydi; yerini bu projenin yedeği aldı")
                    .arg(QFileInfo(_cl_checkedDataFile::cl_fBackupName(LandingPlace::cl_fOf(
                                       where.isEmpty() ? cl_oProjeKunyesi.cl_vDosyaYolu : where)))
                             .fileName(),
                         QDir::toNativeSeparators(cl_vBackupReplacedOf));
    // What stands refused in a form is not in the file: each on a line of
    // its own, naming its page, field and reason.
    const QStringList standing = cl_fStandingRefusals();
    if (!standing.isEmpty())
        text += QLatin1Char('\n') +
                tr("Reddedilen girişler kaydedilmedi; alanlar önceki değerleriyle kaydedildi:") +
                QLatin1Char('\n') + standing.join(QLatin1Char('\n'));
    return text;
}

} // namespace lumera
