// Sub-programs leaving and entering a project (.lad files) and the password
// lock that keeps a sub-program page closed to whoever lacks its password.
#include "ladder/editor/editor.h"

#include "core/bannerkind.h"
#include "core/boundedfile.h"
#include "core/filedialog.h"
#include "core/operandgrammar.h"
#include "core/operandmanager.h"
#include "core/operandvalue.h"
#include "core/readcount.h"
#include "core/savefiledialog.h"
#include "hardware/otumkonfig.h"
#include "ladder/editor/ladfile.h"
#include "ladder/editor/passworddialog.h"
#include "ladder/editor/projeogesi.h"
#include "ladder/scene/layer.h"
#include "platform/writefailure.h"

#include <QComboBox>
#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFileInfo>

namespace lumera {

namespace {

// Asked for where it is shown: the language is chosen after start-up.
QString ladFilter()
{
    return _cl_editor::tr("KYB PLC ladder dosyaları (*.lad)");
}

// The states of lists and check boxes belong to the object that shows them,
// never to an operand of the same name that the project already has.
bool isObjectState(const _cl_operandDataDeger &operand)
{
    return operand.cl_vDataType == QLatin1String("Combo") ||
           operand.cl_vDataType == QLatin1String("CheckBox");
}

// Counts the null entries among the manager's cl_vOperandSlotCount slots. cl_fLadImportKontrol
// compares this with what a file needs before an import creates its first operand.
int freeSlots(const _cl_operandManager *operands)
{
    int free = 0;
    // Each comparison adds 1 for an empty slot and 0 for a held one, so three slots with one held
    // give 2.
    for (int slot = 0; slot < cl_vOperandSlotCount; ++slot)
        free += operands->cl_vSlots[slot] == nullptr;
    return free;
}

} // namespace

// Installs the dialogs behind the three question callbacks. Callers treat an unset callback like a
// cancelled dialog, and the password callbacks write to their argument only when the dialog was
// accepted, so on false the caller's string is untouched.
void _cl_editor::cl_fSetDefaultSubProgramQuestions()
{
    cl_vPasswordQuestion = [this](QString *password) {
        _cl_passwordDialog dialog(_cl_passwordDialog::Ask, this);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        *password = dialog.cl_fPassword();
        return true;
    };
    cl_vNewPasswordQuestion = [this](QString *password) {
        _cl_passwordDialog dialog(_cl_passwordDialog::Choose, this);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        *password = dialog.cl_fPassword();
        return true;
    };
    cl_vLadFileQuestion = [this](bool save, const QString &folder) {
        if (save)
            return _cl_saveFileDialog::cl_fAsk(this, tr("Alt programı dışa aktar"), folder, ladFilter());
        return _cl_fileDialog::cl_fAskOpen(this, tr("Alt program içe aktar"), folder, {ladFilter()});
    };
}

// ---- Export and import ------------------------------------------------------------------

void _cl_editor::cl_fLadExport()
{
    if (!cl_oAktifLayer || cl_vCProgramAcik)
        return;
    // The dialog starts in the folder of the project file; the file name itself is cut off by
    // path().
    const QString folder = QFileInfo(cl_oProjeKunyesi.cl_vDosyaYolu).path();
    const QString file = _cl_saveFileDialog::cl_fConfirmed(
        this, cl_vLadFileQuestion ? cl_vLadFileQuestion(true, folder) : QString(), ladFilter());
    // A cancelled or unset question ends here, before the refreshes below touch the project.
    if (file.isEmpty())
        return;
    // The names the objects' choices show are brought up to date first.
    cl_fUpdateKumeComboNames();
    cl_fUpdateMesajComboNames();
    // Besides refreshing the operand names, this call goes through cl_fLinkModeOff and sets
    // cl_vDegisiklikVar, so an export has those effects even when writing the file then fails.
    updateflashmemList();
    cl_fUpdatePIDComboList();
    cl_oKonfig->cl_fOperandDatalarUpdtae();
    QString error;
    if (cl_oAktifLayer->cl_fExportToFile(file, &error))
        emit cl_fUyar(tr("Alt program dışa aktarıldı: %1").arg(QDir::toNativeSeparators(file)), 0);
    else
        emit cl_fUyar(WriteFailure::cl_fText(tr("Alt program kaydedilemedi!!"), file, error), 1);
}

// Looks for a page by its identifier, not by its shown name, with an exact comparison. C programs
// and items without a layer are passed over, since neither has a ladder page to compare.
bool _cl_editor::cl_fProgramAdVarmi(const QString &cIdentifier) const
{
    for (const _cl_projeOgesi *item : cl_vProjeOgeleri) {
        if (item->cl_vTur == _cl_projeOgesi::CProgram || !item->cl_oLayer)
            continue;
        if (item->cl_oLayer->cl_vCIdentifier == cIdentifier)
            return true;
    }
    return false;
}

// One wording for two moments: a file refused by the check, and a page record that fails only once
// the page is being read in.
QString _cl_editor::cl_fSubProgramDamagedText(const QString &fileName)
{
    return tr("Alt program dosyası okunamadı, içeri aktarılmadı: %1").arg(QDir::toNativeSeparators(fileName));
}

// Runs the full check and throws the read file away, for callers that want only the verdict. As in
// the other overload, true means refused.
bool _cl_editor::cl_fLadImportKontrol(const QString &fileName)
{
    _cl_ladFile file;
    return cl_fLadImportKontrol(fileName, &file);
}

// Returns true when the file is refused, after the reason went out as a banner, and false when it
// may be imported; lad then holds the whole read file. The tests run from cheap to dear: header,
// identifier, full read, operand names, free slots, operand types. A new test belongs before the
// final return and must leave through refuse.
bool _cl_editor::cl_fLadImportKontrol(const QString &fileName, _cl_ladFile *lad)
{
    // Returns true so that a refusal can be reported and returned in one statement.
    const auto refuse = [this](const QString &text) {
        emit cl_fUyar(text, 1);
        return true;
    };
    // Each refusal names the file it refuses.
    const QString file = QDir::toNativeSeparators(fileName);
    const QString damaged = cl_fSubProgramDamagedText(fileName);
    // The bound is held in bytes and shown in MB: 5242880 would read as 5.
    const QString tooLarge = tr("Alt program dosyası %1 MB sınırını aşıyor, içeri aktarılmadı: %2")
                                 .arg(BoundedFile::cl_fBound(BoundedFile::Kind::SubProgram) / (1024 * 1024))
                                 .arg(file);
    // The header alone gives the identifier, so a sub-program the project already has is turned
    // away without reading the rest.
    switch (lad->cl_fReadHeader(fileName)) {
    case _cl_ladFile::CannotOpen:
        return refuse(_cl_readCount::cl_fCannotOpen(fileName, lad->cl_vOpenRefusal));
    case _cl_ladFile::TooLarge:
        return refuse(tooLarge);
    case _cl_ladFile::UnknownVersion:
        return refuse(
            tr("Alt program dosyasının sürümü bu programca bilinmiyor, içeri aktarılmadı: %1").arg(file));
    case _cl_ladFile::Damaged:
        return refuse(damaged);
    case _cl_ladFile::Read:
        break;
    }
    if (cl_fProgramAdVarmi(lad->cl_vCIdentifier))
        return refuse(tr("Bu alt program projeye zaten alınmış!"));

    // The file is read anew here, so it can still fail to open or be too large although the header
    // was read a moment ago; that is why the same cases are handled twice.
    switch (lad->cl_fRead(fileName, &cl_oKutuphane)) {
    case _cl_ladFile::CannotOpen:
        return refuse(_cl_readCount::cl_fCannotOpen(fileName, lad->cl_vOpenRefusal));
    case _cl_ladFile::TooLarge:
        return refuse(tooLarge);
    case _cl_ladFile::UnknownVersion:
    case _cl_ladFile::Damaged:
        // A number of the file the program does not take says which and why.
        return refuse(lad->cl_vRefusal.isEmpty()
                          ? damaged
                          : tr("Alt program dosyası içeri aktarılmadı: %1 (%2)").arg(file, lad->cl_vRefusal));
    case _cl_ladFile::Read:
        break;
    }
    int needed = 0;
    for (const auto &operand : lad->cl_vOperands) {
        const bool known = cl_vOperandManager->cl_fFindOperand(operand->cl_vName) != nullptr;
        // An owned operand of the file cannot be served by the project's operand of the same name,
        // so the clash refuses the whole file. Operands without an owner may share a name and go
        // on to the type test below.
        if (known && !operand->cl_vOwner.isEmpty())
            return refuse(tr("Alt program içinde kullanılan aynı isimli operand var:") + operand->cl_vName);
        // Counts the operands the import will have to create. An object state counts even when its
        // name is known, because it gets an operand of its own under another name. Five ownerless
        // records, three of them known and one of those a Combo, need 2 + 1 = 3 slots.
        needed += !known || isObjectState(*operand);
    }
    if (needed > freeSlots(cl_vOperandManager))
        return refuse(tr("Projede alt programın operandlarına yer yok, içeri aktarılmadı!"));
    // The project's operand of a name serves the page in the file's stead:
    // one of another type than a slot of the page reads keeps the
    // sub-program out, its places named.
    QStringList clashes;
    for (const auto &operand : lad->cl_vOperands) {
        if (isObjectState(*operand) || operand->cl_vDataType == QLatin1String("Sbt"))
            continue;
        const _cl_operandDataDeger *known = cl_vOperandManager->cl_fFindOperand(operand->cl_vName);
        // An unknown name will be created with the file's own type, and an equal type fits as it
        // is; neither can clash.
        if (!known || known->cl_vDataType == operand->cl_vDataType)
            continue;
        // Differing types alone do not refuse the file: only places on the page that reject the
        // project's type do. All clashes are gathered first, so that one banner names them
        // together.
        const QStringList places = lad->cl_fPlacesRefusingType(operand->cl_vName, known->cl_vDataType);
        if (!places.isEmpty())
            clashes << tr("projenin %1 operandı %2 tipinde, dosyadaki %3 tipinde: %4")
                           .arg(operand->cl_vName, known->cl_vDataType, operand->cl_vDataType,
                                places.join(QStringLiteral("; ")));
    }
    if (!clashes.isEmpty())
        return refuse(
            tr("Alt program içeri aktarılmadı: %1 (%2).").arg(clashes.join(QStringLiteral("; ")), file));
    return false;
}

// Checks the file, adds an empty page, creates the operands the project lacks, then reads the page
// record into the page. The operands must come before the record, and so must the renames, since
// the record still uses the file's names. Refusals up to the check leave the project without a new
// page; a record that fails later is undone by cl_fDropImportedPage.
void _cl_editor::cl_fLadImport()
{
    if (cl_vLinkModu != 0) {
        emit cl_fUyar(tr("Link modunu kapatınız!"), 1);
        return;
    }
    // The check hands this library to the file reader, so an import needs its section list filled
    // first.
    if (cl_oKutuphane.cl_vBolumListesi.isEmpty()) {
        emit cl_fUyar(tr("CPU Modülü tanımlanmamış!"), 1);
        return;
    }
    const QString folder = QFileInfo(cl_oProjeKunyesi.cl_vDosyaYolu).path();
    const QString fileName = cl_vLadFileQuestion ? cl_vLadFileQuestion(false, folder) : QString();
    if (fileName.isEmpty())
        return;
    _cl_ladFile file;
    if (cl_fLadImportKontrol(fileName, &file))
        return;

    // A page of the sub-program kind: the second group's first kind.
    if (cl_oAltProgramCombo && cl_oDetayCombo) {
        // Entries are found by their data, not their row. The slot is called directly because
        // setCurrentIndex sends no change signal when the index already stands there.
        cl_oAltProgramCombo->setCurrentIndex(cl_oAltProgramCombo->findData(1));
        cl_fAltProgramSecildi(cl_oAltProgramCombo->currentIndex());
        cl_oDetayCombo->setCurrentIndex(cl_oDetayCombo->findData(0));
    }
    // Taken before cl_fAddLayer, so that a dropped import can put the counter back.
    const int itemCounter = cl_vItemCounter;
    _cl_projeOgesi *item = cl_fAddLayer(file.cl_vPageName, file.cl_vCIdentifier);
    if (!item || !item->cl_oLayer)
        return;
    _cl_layer *page = item->cl_oLayer;

    QStringList created;
    // Numbers written with leading zeros mean what they show, as in a paste:
    // a constant "010" is the constant 10, a power-on value "010" is 10.
    QStringList readAsDecimal;
    const auto asDecimal = [&readAsDecimal](const QString &text) {
        const QString decimal = cl_fDecimalText(text);
        if (decimal != text)
            readAsDecimal.append(QStringLiteral("%1 → %2").arg(text, decimal));
        return decimal;
    };
    for (const auto &stored : file.cl_vOperands) {
        QString name = stored->cl_vName;
        if (stored->cl_vDataType == QLatin1String("Sbt")) {
            name = asDecimal(name);
            if (name != stored->cl_vName)
                page->cl_vImportRenames.insert(stored->cl_vName, name);
        }
        // The search uses the converted name, so a constant "010" finds the project's 10. A
        // repeated ordinary name in the file finds the operand its first record made and is
        // skipped too.
        const bool known = cl_vOperandManager->cl_fFindOperand(name) != nullptr;
        if (known && !isObjectState(*stored))
            continue; // the project's operand of that name serves the page
        _cl_operandDataDeger *operand = cl_vOperandManager->cl_fGetOrCreateOperand(QString());
        if (!operand)
            break; // counted before; the page reader then reports what is missing
        // The copy below overwrites every field, so the slot the manager assigned is kept and put
        // back. The name it made is kept as well, as a spare for an object state whose own name is
        // taken.
        const quint16 slot = operand->cl_vSlot;
        const QString madeName = operand->cl_vName;
        *operand = *stored;
        operand->cl_vSlot = slot;
        operand->cl_vName = name;
        if (!isObjectState(*stored) && stored->cl_vDataType != QLatin1String("Sbt")) {
            // Kept as the operand pages keep a power-on value ("0x10" as
            // 16); a name the type gives a value ("Off") as it stands.
            const QString decimal = asDecimal(stored->cl_vPowerOnValue);
            QString kept;
            // A text that the type cannot read as a value stays as written, apart from the leading
            // zeros.
            if (!_cl_operandValue::cl_fReadPowerOnValue(operand->cl_vDataType, decimal, &kept))
                kept = decimal;
            operand->cl_vPowerOnValue = kept;
        }
        // Only object states get this far with a known name. The operand falls back to the name
        // the manager made, with _1, _2 and so on added while that is taken, and the rename leads
        // the page record to it.
        if (known) {
            QString unique = madeName;
            for (int n = 1; cl_vOperandManager->cl_fFindOperand(unique) != nullptr; ++n)
                unique = madeName + QLatin1Char('_') + QString::number(n);
            operand->cl_vName = unique;
            page->cl_vImportRenames.insert(stored->cl_vName, unique);
        }
        // The final name is noted, after any rename, because cl_fDropImportedPage deletes by name.
        // Operands the project already had are never in this list, so undoing an import leaves
        // them alone.
        created.append(operand->cl_vName);
    }
    cl_vOperandManager->cl_fRefreshCompleter();

    QDataStream in(file.cl_vPageRecord);
    page->cl_fLayerOku(in, true, true);
    // The renames hold for this one record only and are cleared whether or not it was read well.
    page->cl_vImportRenames.clear();
    // A record can be read without a stream error and still describe another kind of page, so both
    // are tested before the import counts as done.
    if (in.status() != QDataStream::Ok || page->cl_vPageType != _cl_layer::PageSubProgram) {
        cl_fDropImportedPage(item, created, itemCounter);
        emit cl_fUyar(cl_fSubProgramDamagedText(fileName), 1);
        return;
    }

    cl_vDegisiklikVar = true;
    // The view goes to the project's first page, not to the one just imported.
    _cl_layer *first = cl_oLayerList.value(0);
    if (first)
        cl_fSetPageButtonText(first->cl_vName);
    cl_fSetScene(first);
    cl_fTreeUpdate();
    cl_fSelectTreeRow(cl_vAcikOge);
    cl_fProjeListesiniFiltrele();
    cl_fUpdateSubProgramList();
    emit cl_sParamereTabGoster(false);
    // Records whose name the project has are served by the project's operand.
    const int records = int(file.cl_vOperands.size());
    // With 12 records and 9 operands created, the banner reports 3 not taken and is shown as a
    // warning.
    const int taken = int(created.size());
    // The page came in: records not taken make it a warning, not a failure.
    const QString decimal = _cl_layer::cl_fReadAsDecimalReport(readAsDecimal);
    emit cl_fUyar(tr("Alt program içeri aktarıldı") +
                      _cl_readCount{records, taken, records - taken}.cl_fSuffix(_cl_readCount::Records) +
                      (decimal.isEmpty() ? QString() : QLatin1Char('\n') + decimal),
                  records == taken ? cl_cBannerSuccess : cl_cBannerWarning);
}

// Takes back a page whose record could not be read, with the operands made for it. The page leaves
// the lists and the view before it is deleted, so neither keeps a pointer to it; the tree and the
// sub-program list are rebuilt last, from what remains.
void _cl_editor::cl_fDropImportedPage(_cl_projeOgesi *item, const QStringList &operands, int itemCounter)
{
    _cl_layer *page = item->cl_oLayer;
    cl_oLayerList.removeAll(page);
    // The map is searched by value, because the item's key is not at hand here.
    cl_vProjeOgeleri.remove(cl_vProjeOgeleri.key(item));
    cl_fShowView();
    cl_fSetScene(cl_oLayerList.value(0));
    delete page;
    delete item;
    cl_fUpdateValueServer();
    for (const QString &name : operands)
        cl_vOperandManager->cl_fDeleteOperand(name);
    cl_vItemCounter = itemCounter;
    cl_fTreeUpdate();
    cl_fSelectTreeRow(cl_vAcikOge);
    cl_fUpdateSubProgramList();
}

// ---- Password lock ---------------------------------------------------------------------

QString _cl_editor::cl_fPasswordHash(const QString &password)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(password.toLatin1(), QCryptographicHash::Md5).toHex().toLower());
}

// Returns true when the page may be opened. No page, a page of another kind and a page without a
// lock pass without a question. A cancelled question returns false silently; only a wrong password
// brings a banner.
bool _cl_editor::cl_fAskSubProgramPassword(_cl_layer *page)
{
    if (!page || page->cl_vPageType != _cl_layer::PageSubProgram || page->cl_vSifreHash.isEmpty())
        return true;
    QString password;
    if (!cl_vPasswordQuestion || !cl_vPasswordQuestion(&password))
        return false;
    if (cl_fPasswordHash(password) == page->cl_vSifreHash)
        return true;
    emit cl_fUyar(tr("Hatalı şifre!"), 1);
    return false;
}

// Sets a lock on the shown sub-program page. A page that already has one is left as it is, so this
// never replaces a password.
void _cl_editor::cl_fLockSubProgram()
{
    _cl_layer *page = cl_oAktifLayer;
    if (!page || cl_vCProgramAcik || page->cl_vPageType != _cl_layer::PageSubProgram ||
        !page->cl_vSifreHash.isEmpty())
        return;
    QString password;
    if (!cl_vNewPasswordQuestion || !cl_vNewPasswordQuestion(&password))
        return;
    page->cl_vSifreHash = cl_fPasswordHash(password);
    // The lock is part of the page record: the project must be saved for it.
    cl_vDegisiklikVar = true;
    // Called after the hash is set, so that the toolbar is updated for a page that is already
    // locked.
    cl_fUpdateToolbarForLayer();
    emit cl_fUyar(tr("Alt program şifre kilidi devreye alındı. Lütfen şifrenizi not alınız!"), 0);
}

} // namespace lumera
