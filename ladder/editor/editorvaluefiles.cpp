// The values of the retentive operands, from the controller into a workbook
// and back. Both run over the online link: link mode on, the records marked
// for the online query, a check timer watching them until the query has read
// or written them all, link mode off again.
#include "ladder/editor/editor.h"

#include "core/bannerkind.h"
#include "core/filedialog.h"
#include "core/globalenv.h"
#include "core/operandmanager.h"
#include "core/operandvalue.h"
#include "core/readcount.h"
#include "core/savefiledialog.h"
#include "core/shownastext.h"
#include "ladder/editor/projectsection.h"
#include "link/arrayvalues.h"
#include "link/deviceobject.h"
#include "link/linksettings.h"
#include "link/pid/wpidtab.h"
#include "platform/landingplace.h"
#include "platform/writefailure.h"
#include "tables/oprtablowidget.h"
#include "tables/workbook/workbook.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QProgressDialog>
#include <QSet>
#include <QTimer>
#include <QVariant>

#include <cmath>

namespace lumera {

namespace {

constexpr int kMaxChecks = 50;

bool hasValue(const _cl_operandDataDeger *operand)
{
    const QString &type = operand->cl_vDataType;
    return type != QLatin1String("Sbt") && type != QLatin1String("Combo") &&
           type != QLatin1String("CheckBox");
}

// Asked for where it is shown: the language is chosen after start-up.
QString valueFileFilter()
{
    return _cl_editor::tr("KYB PLC veri dosyaları (*.xlsx)");
}

QString askValueFile(QWidget *parent, bool save, const QString &folder)
{
    if (save)
        return _cl_saveFileDialog::cl_fAsk(parent, _cl_editor::tr("Değişken değerlerini dosyaya yaz."),
                                           folder, valueFileFilter());
    return _cl_fileDialog::cl_fAskOpen(parent, _cl_editor::tr("Değişken değerlerini dosyadan oku."), folder,
                                       {valueFileFilter()});
}

// The checksum a value workbook keeps in B1: a whole number of 32 bits. A
// cell holding anything else (the words a workbook written while the
// controller's checksum could not be read holds, a cell the user emptied)
// keeps none; nor does a 0, which workbooks of earlier versions wrote when
// the checksum could not be read.
_cl_programChecksum valueFileChecksum(const QVariant &cell)
{
    bool ok = false;
    double stored = 0.0;
    if (cell.type() == QVariant::Double)
        stored = cell.toDouble(&ok);
    else if (cell.type() == QVariant::String)
        stored = cell.toString().trimmed().toDouble(&ok);
    if (!ok || stored < 1 || stored > 4294967295.0 || std::trunc(stored) != stored)
        return _cl_programChecksum::cl_fUnknown(QString());
    return _cl_programChecksum::cl_fKnown(quint32(stored));
}

} // namespace

QList<_cl_operandDataDeger *> _cl_editor::cl_fTransferSet() const
{
    // System operands stay out, except the retentive ones of the PID blocks:
    // their tuned gains and set values are what a swapped controller must
    // get back.
    QSet<const _cl_operandDataDeger *> pidOperands;
    const _cl_pidSection *pids = cl_fPidSection();
    for (int i = 0; pids && i < pids->cl_fPIDCount(); ++i) {
        for (int key = 0; key < _cl_wPIDTab::cl_eRowCount; ++key) {
            if (const _cl_operandDataDeger *operand = cl_fPIDParamObject(i, key))
                pidOperands.insert(operand);
        }
    }
    QList<_cl_operandDataDeger *> set;
    for (int slot = 0; slot < cl_vOperandSlotCount; ++slot) {
        _cl_operandDataDeger *operand = cl_vOperandManager->cl_vSlots[slot];
        if (operand && operand->cl_vRetentive && (!operand->cl_vFixed || pidOperands.contains(operand)) &&
            !operand->cl_vHidden && hasValue(operand))
            set.append(operand);
    }
    return set;
}

void _cl_editor::cl_fEndValueTransfer()
{
    cl_vListeLinki = 0;
    cl_vTransferRead.clear();
    cl_vTransferArrays.clear();
    cl_vTransferElementWrites.clear();
    cl_vTransferAnswers.clear();
    disconnect(cl_vTransferAnswerWatch);
    if (_cl_DeviceObject *device = cl_fDeviceObject(false))
        device->cl_fSingleQuery(false);
    // A link the user had on stays on: the transfer only rode on it.
    if (!cl_vTransferKeepsLink)
        cl_fLinkModeOff();
    cl_vTransferKeepsLink = false;
    cl_oOprTablo->cl_vLinkState = cl_vLinkModu;
}

bool _cl_editor::cl_fStartValueTransferLink(const QString &notDone)
{
    // Link mode that is on already carries the transfer; switching it
    // "on" again would switch it off.
    cl_vTransferKeepsLink = cl_vLinkModu == 2;
    if (cl_vTransferKeepsLink)
        return true;
    QPointer<_cl_editor> alive(this);
    // Why the link did not come on is the transfer's reason: told once, in
    // its words, not overwritten by a general one.
    QString why;
    const bool on = cl_fOnlineLinkToggle(&why);
    if (!alive)
        return false;
    if (!on || cl_vLinkModu != 2) {
        emit cl_fUyar(notDone.arg(why.isEmpty() ? tr("PLC Online değil!") : why), 1);
        return false;
    }
    return true;
}

namespace {

QProgressDialog *transferProgress(int maximum)
{
    auto *progress =
        new QProgressDialog(_cl_editor::tr("Değerler okunuyor..."), _cl_editor::tr("İptal"), 0, maximum);
    progress->setWhatsThis(_cl_editor::tr("PLC Hafızasından kalıcı operandlar okunuyor..."));
    progress->setAutoClose(false);
    progress->setAutoReset(false);
    progress->resize(300, 100);
    progress->setModal(true);
    return progress;
}

// Closes the dialog for good, without its cancel (closing it emits the same
// signal). The dialog shows itself again once its minimum duration has
// passed since a value at its minimum, whatever closed it, unless it is
// cancelled: closed only, it came back over the chooser that follows the
// read, held it and, its cancel cut off, answered nothing. The object goes
// when the event loop that closed it turns again (it may be closing from
// its own signal), which a chooser's loop does not do meanwhile.
void closeProgress(QPointer<QProgressDialog> &progress)
{
    if (!progress)
        return;
    QProgressDialog *dialog = progress;
    progress = nullptr;
    QObject::disconnect(dialog, nullptr, nullptr, nullptr);
    dialog->cancel();
    dialog->hide();
    dialog->deleteLater();
}

} // namespace

// ---- Controller to workbook --------------------------------------------------------------

void _cl_editor::cl_fMemToFile(bool)
{
    if (!cl_fDeviceObject(true)) {
        emit cl_fUyar(tr("Lütfen PLC'ye bağlantı sağlayınız."), 1);
        return;
    }
    if (!cl_fStartValueTransferLink(tr("Değerler dosyaya yazılmadı: %1")))
        return;
    cl_vListeLinki = 1;
    cl_oOprTablo->cl_vLinkState = 2;
    _cl_DeviceObject *device = cl_fDeviceObject(true);
    // The link that was on polls already; a second query beside its own
    // would read its reply.
    if (!device || (!cl_vTransferKeepsLink && !device->cl_fSingleQuery(true))) {
        emit cl_fUyar(tr("Lütfen PLC'ye bağlantı sağlayınız."), 1);
        cl_fEndValueTransfer();
        return;
    }
    const QList<_cl_operandDataDeger *> set = cl_fTransferSet();
    for (int slot = 0; slot < cl_vOperandSlotCount; ++slot) {
        _cl_operandDataDeger *operand = cl_vOperandManager->cl_vSlots[slot];
        if (!operand)
            continue;
        // An array is read whole once the other values are in: the poll
        // reads its first element only.
        if (set.contains(operand) && !_cl_arrayValues::cl_fIsArray(operand)) {
            operand->cl_vLinkRequest = 1;
            operand->cl_vWriteRequest = false;
            operand->cl_vWritePending = false;
            operand->cl_vForce0Clear = false;
            operand->cl_vForce0Set = false;
            operand->cl_vForce1Set = false;
            operand->cl_vForce1Clear = false;
        } else {
            operand->cl_vLinkRequest = 0;
            operand->cl_vWriteRequest = false;
        }
    }
    closeProgress(cl_oTransferProgress);
    cl_vTransferToFile = true;
    cl_oTransferProgress = transferProgress(set.size());
    connect(cl_oTransferProgress, &QProgressDialog::canceled, this, &_cl_editor::cl_fMemReadCancel);
    cl_oTransferProgress->show();
    cl_vTransferRetries = 0;
    cl_vTransferRead.clear();
    cl_oMemToFileTimer->start(LinkSettings::cl_fMs(2000));
}

void _cl_editor::memToFileDelayOK()
{
    if (cl_fTransferLostItsLink())
        return;
    const QList<_cl_operandDataDeger *> set = cl_fTransferSet();
    int answered = 0;
    bool pending = false;
    for (_cl_operandDataDeger *operand : set) {
        if (_cl_arrayValues::cl_fIsArray(operand))
            continue;
        if (operand->cl_vLinkRequest == 0 || cl_vTransferRead.contains(operand)) {
            ++answered;
            continue;
        }
        // A read the query gave up on ("?") is asked for again.
        if (operand->cl_vLinkRequest == 3)
            operand->cl_vLinkRequest = 1;
        pending = true;
        break;
    }
    if (!cl_fTransferStep(answered))
        return;
    if (pending) {
        if (++cl_vTransferRetries <= kMaxChecks) {
            cl_oMemToFileTimer->start(LinkSettings::cl_fMs(300));
            return;
        }
        closeProgress(cl_oTransferProgress);
        emit cl_fUyar(tr("Değerler PLC'den okunamıyor!"), 1);
        cl_fEndValueTransfer();
        return;
    }
    // The arrays, every element, once the other values are in.
    QPointer<_cl_editor> alive(this);
    QStringList unread;
    for (_cl_operandDataDeger *operand : set) {
        if (!_cl_arrayValues::cl_fIsArray(operand))
            continue;
        QStringList values;
        if (_cl_arrayValues::cl_fRead(cl_fDeviceObject(true), operand, &values))
            cl_vTransferArrays.insert(operand, values);
        else
            unread << operand->cl_vName;
        if (!alive || !cl_fTransferStep(++answered))
            return;
    }
    const QHash<const _cl_operandDataDeger *, QStringList> arrays = cl_vTransferArrays;
    cl_fEndValueTransfer();
    closeProgress(cl_oTransferProgress);
    if (!unread.isEmpty()) {
        emit cl_fUyar(
            tr("Değerler PLC'den okunamıyor!") + QLatin1Char(' ') + unread.join(QStringLiteral(", ")), 1);
        return;
    }
    cl_fWriteValueFile(arrays);
}

void _cl_editor::cl_fWriteValueFile(const QHash<const _cl_operandDataDeger *, QStringList> &arrays)
{
    _cl_DeviceObject *device = cl_fDeviceObject(true);
    if (!device) {
        emit cl_fUyar(tr("Lütfen PLC'ye bağlantı sağlayınız."), 1);
        return;
    }
    // Every element of an array gets a row of its own, named as the program
    // names an element; an element record of such an array is one of them.
    QStringList names;
    QList<double> values;
    QStringList unread;
    const auto add = [&](const QString &name, const QString &text) {
        bool ok = false;
        const double value = text.toDouble(&ok);
        if (!ok)
            unread << name;
        names << name;
        values << value;
    };
    QSet<QString> wholeArrays;
    for (auto it = arrays.cbegin(); it != arrays.cend(); ++it)
        wholeArrays.insert(it.key()->cl_vName);
    for (const _cl_operandDataDeger *operand : cl_fTransferSet()) {
        QString base;
        int index = 0;
        if (_cl_arrayValues::cl_fSplitElementName(operand->cl_vName, &base, &index) &&
            wholeArrays.contains(base))
            continue;
        if (!arrays.contains(operand)) {
            add(operand->cl_vName, operand->cl_vLiveValue);
            continue;
        }
        const QStringList elements = arrays.value(operand);
        for (int i = 0; i < elements.size(); ++i)
            add(_cl_arrayValues::cl_fElementName(operand->cl_vName, i), elements.at(i));
    }
    // A value not read is never written as a number it does not have.
    if (!unread.isEmpty()) {
        emit cl_fUyar(
            tr("Değerler PLC'den okunamıyor!") + QLatin1Char(' ') + unread.join(QStringLiteral(", ")), 1);
        return;
    }
    QPointer<_cl_editor> alive(this);
    _cl_programChecksum checksum = _cl_programChecksum::cl_fUnknown(QString());
    {
        ControllerWait wait(this, tr("Program sağlaması okuma"));
        checksum = device->cl_fGetPLCProgramChksum();
    }
    if (!alive)
        return;
    const QString folder = QFileInfo(cl_oProjeKunyesi.cl_vDosyaYolu).absolutePath();
    const QString path = _cl_saveFileDialog::cl_fConfirmed(
        this, cl_vValueFileQuestion ? cl_vValueFileQuestion(true, folder) : askValueFile(this, true, folder),
        valueFileFilter());
    if (path.isEmpty())
        return;
    _cl_workbook book;
    book.cl_fWrite(1, 1, tr("Yan hücreyi değiştirmeyiniz!"));
    // A checksum not read is written as that, in words: never as a number
    // a controller's program could have.
    if (checksum.cl_fIsKnown())
        book.cl_fWrite(1, 2, double(checksum.cl_fValue()));
    else
        book.cl_fWrite(1, 2, checksum.cl_fText());
    for (int i = 0; i < names.size(); ++i) {
        book.cl_fWrite(i + 2, 1, names.at(i));
        book.cl_fWrite(i + 2, 2, values.at(i));
    }
    if (!book.cl_fSaveAs(path))
        emit cl_fUyar(WriteFailure::cl_fText(tr("Dosya oluşturulamıyor!"), path, book.cl_fSaveErrorReason()),
                      1);
    else if (!checksum.cl_fIsKnown())
        // The values are in the file; the program they belong to is not, so
        // reading it back will ask before it writes them.
        emit cl_fUyar(
            tr("Dosya oluşturuldu: %1; dosyada programın sağlaması yok.").arg(LandingPlace::cl_fShown(path)) +
                QLatin1Char('\n') + checksum.cl_fUnreadableText(),
            cl_cBannerWarning);
    else
        emit cl_fUyar(tr("Dosya başarıyla oluşturuldu: %1").arg(LandingPlace::cl_fShown(path)), 0);
}

// ---- Workbook to controller --------------------------------------------------------------

void _cl_editor::cl_fSetDefaultValueFileQuestion()
{
    cl_vValueFileQuestion = [this](bool save, const QString &folder) {
        return askValueFile(this, save, folder);
    };
}

void _cl_editor::cl_fFileToMem(bool)
{
    cl_vTransferRetries = 0;
    const QString folder = QFileInfo(cl_oProjeKunyesi.cl_vDosyaYolu).absolutePath();
    const QString path =
        cl_vValueFileQuestion ? cl_vValueFileQuestion(false, folder) : askValueFile(this, false, folder);
    if (path.isEmpty())
        return;
    // The program's checksum row and at most one row for each operand a
    // project can hold: a sheet with more is refused when its rows are
    // counted, before they are kept.
    _cl_workbook book;
    if (!book.cl_fLoad(path, 0, cl_vOperandSlotCount + 1)) {
        QString why = book.cl_fErrorText();
        if (book.cl_fRowLimitPassed())
            why += QLatin1Char(' ') + tr("Bir projede en fazla %1 operand vardır.").arg(cl_vOperandSlotCount);
        emit cl_fUyar(_cl_readCount::cl_fCannotOpen(QDir::toNativeSeparators(path), why), 1);
        return;
    }
    // Blank rows are passed over up to the sheet's last used row.
    const auto blankRow = [&book](int row) {
        return book.cl_fReadText(row, 1).trimmed().isEmpty() && !book.cl_fRead(row, 2).isValid() &&
               !book.cl_fIsUncomputedFormula(row, 2);
    };
    // A sheet without a value row has nothing to write: that is said as
    // such, before the controller is asked anything.
    bool anyRow = false;
    for (int row = 2; row <= book.cl_fLastRow() && !anyRow; ++row)
        anyRow = !blankRow(row);
    if (!anyRow) {
        emit cl_fUyar(tr("Değerler PLC'ye yazılmadı: %1").arg(tr("dosyada değer satırı yok.")),
                      cl_cBannerError);
        return;
    }

    // The values belong to the program whose checksum the workbook keeps:
    // into another program, or one not known to be it, they go only when the
    // user says so.
    QPointer<_cl_editor> alive(this);
    if (_cl_DeviceObject *device = cl_fDeviceObject(true)) {
        _cl_programChecksum controller = _cl_programChecksum::cl_fUnknown(QString());
        {
            ControllerWait wait(this, tr("Program sağlaması okuma"));
            controller = device->cl_fGetPLCProgramChksum();
        }
        if (!alive)
            return;
        const _cl_programChecksum file = valueFileChecksum(book.cl_fRead(1, 2));
        if (!file.cl_fMatches(controller)) {
            QString question;
            if (!controller.cl_fIsKnown())
                question = controller.cl_fUnreadableText() + QLatin1Char('\n') +
                           tr("Dosyadaki değerlerin PLC'deki programdan okunduğu bilinmiyor.");
            else if (!file.cl_fIsKnown())
                question = tr("Dosyada değerlerin okunduğu programın sağlaması yok (PLC'deki %1).")
                               .arg(controller.cl_fText());
            else
                question =
                    tr("Dosyadaki değerler başka bir programdan okunmuş (program sağlaması %1, PLC'deki "
                       "%2).")
                        .arg(file.cl_fText(), controller.cl_fText());
            question += QLatin1Char(' ') + tr("Değerler yine de yazılsın mı?");
            const bool goOn =
                cl_vChecksumMismatchQuestion
                    ? cl_vChecksumMismatchQuestion(question)
                    : cl_fMessageBox(this, QMessageBox::Question, tr("Değişken değerlerini dosyadan oku."),
                                     question, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
            if (!alive)
                return;
            if (!goOn) {
                emit cl_fUyar(tr("Değerler PLC'ye yazılmadı."), 1);
                return;
            }
        }
    }

    if (!cl_fStartValueTransferLink(tr("Değerler PLC'ye yazılmadı: %1")))
        return;
    cl_vListeLinki = 1;
    cl_oOprTablo->cl_vLinkState = 2;
    // A write counts as written once the controller has confirmed it.
    cl_vTransferAnswers.clear();
    disconnect(cl_vTransferAnswerWatch);
    if (_cl_DeviceObject *device = cl_fDeviceObject(false)) {
        cl_vTransferAnswerWatch = connect(device, &_cl_DeviceObject::cl_sWriteAnswered, this,
                                          [this](_cl_operandDataDeger *operand, bool taken) {
                                              cl_vTransferAnswers.insert(operand, taken);
                                          });
    }

    // Every row that names an operand of the project is written, whether or
    // not the operand is one a value workbook is made of (a row the user
    // added); the others are refused and named at the end. Blank rows are
    // passed over up to the sheet's last used row. A row named as an element
    // of an array ("Dizi[2]") writes that element; an array's bare name, as
    // workbooks written before they held every element, its first.
    cl_vTransferWrites.clear();
    cl_vTransferRefused.clear();
    cl_vTransferElementWrites.clear();
    int rows = 0;
    const int last = book.cl_fLastRow();
    for (int row = 2; row <= last; ++row) {
        if (blankRow(row))
            continue;
        const QString name = book.cl_fReadText(row, 1).trimmed();
        ++rows;
        const QString label = name.isEmpty() ? tr("%1. satır").arg(row) : name;
        QString base;
        int element = -1;
        _cl_operandDataDeger *operand = nullptr;
        if (_cl_arrayValues::cl_fSplitElementName(name, &base, &element)) {
            operand = cl_vOperandManager->cl_fFindOperand(base);
            if (operand && !operand->cl_vIsArray)
                operand = nullptr;
            if (operand && element >= operand->cl_vArraySize) {
                cl_vTransferRefused << tr("%1: indis dizinin dışında (dizi boyutu %2)")
                                           .arg(label)
                                           .arg(operand->cl_vArraySize);
                continue;
            }
        }
        if (!operand) {
            element = -1;
            operand = cl_vOperandManager->cl_fFindOperand(name);
            if (operand && _cl_arrayValues::cl_fIsArray(operand))
                element = 0;
        }
        if (!operand || !hasValue(operand)) {
            cl_vTransferRefused << tr("%1: projede bu isimde değer tutan bir operand yok").arg(label);
            continue;
        }
        // A number cell is taken whole (its shortest text may be "4e+09").
        const QVariant cell = book.cl_fRead(row, 2);
        QString text = book.cl_fReadText(row, 2);
        if (cell.type() == QVariant::Double) {
            const double number = cell.toDouble();
            text = std::trunc(number) == number && std::fabs(number) < 9.0e15
                       ? QString::number(qint64(number))
                       : QString::number(number, 'g', 17);
        }
        QString value;
        if (cell.type() == QVariant::DateTime ||
            !_cl_operandValue::cl_fConvert(operand->cl_vDataType, text, &value)) {
            cl_vTransferRefused
                << tr("%1: \"%2\" değeri %3 tipine uymuyor").arg(label, text, operand->cl_vDataType);
            continue;
        }
        if (element >= 0 && operand->cl_vIsArray) {
            cl_vTransferElementWrites[operand].insert(element, value);
            continue;
        }
        _cl_operandValue::cl_fAskToWrite(operand, value);
        cl_vTransferAnswers.remove(operand);
        cl_vTransferWrites << operand->cl_vName;
    }
    closeProgress(cl_oTransferProgress);
    cl_vTransferToFile = false;
    cl_oTransferProgress = transferProgress(rows);
    connect(cl_oTransferProgress, &QProgressDialog::canceled, this, &_cl_editor::cl_fMemReadCancel);
    cl_oTransferProgress->show();
    cl_oFileToMemTimer->start(LinkSettings::cl_fMs(100));
}

void _cl_editor::FileToMemDelayOK()
{
    if (cl_fTransferLostItsLink())
        return;
    // Every write asked for is waited for, not only those of the operands a
    // value workbook is made of, until the controller has answered it.
    int pending = 0;
    QSet<const _cl_operandDataDeger *> counted;
    for (const QString &name : qAsConst(cl_vTransferWrites)) {
        const _cl_operandDataDeger *operand = cl_vOperandManager->cl_fFindOperand(name);
        if (operand && !counted.contains(operand) && !cl_vTransferAnswers.contains(operand)) {
            counted.insert(operand);
            ++pending;
        }
    }
    if (!cl_fTransferStep(cl_oTransferProgress ? cl_oTransferProgress->maximum() - pending : 0))
        return;
    if (pending > 0) {
        if (++cl_vTransferRetries <= kMaxChecks) {
            cl_oFileToMemTimer->start(LinkSettings::cl_fMs(100));
            return;
        }
        closeProgress(cl_oTransferProgress);
        emit cl_fUyar(tr("Değerler PLC'ye yazılamıyor!"), 1);
        cl_fEndValueTransfer();
        return;
    }
    // Only what the controller confirmed counts as written.
    int written = 0;
    for (const QString &name : qAsConst(cl_vTransferWrites)) {
        const _cl_operandDataDeger *operand = cl_vOperandManager->cl_fFindOperand(name);
        if (operand && cl_vTransferAnswers.value(operand))
            ++written;
        else
            cl_vTransferRefused << tr("%1: PLC değeri almadı").arg(name);
    }
    // Then the elements of arrays, each run of them as one block.
    QPointer<_cl_editor> alive(this);
    const QHash<_cl_operandDataDeger *, QMap<int, QString>> elements = cl_vTransferElementWrites;
    for (auto it = elements.cbegin(); it != elements.cend(); ++it) {
        const QList<int> failed = _cl_arrayValues::cl_fWrite(cl_fDeviceObject(true), it.key(), it.value());
        if (!alive || !cl_fTransferStep(-1))
            return;
        written += it.value().size() - failed.size();
        for (int index : failed)
            cl_vTransferRefused << tr("%1: PLC değeri almadı")
                                       .arg(_cl_arrayValues::cl_fElementName(it.key()->cl_vName, index));
    }
    cl_fEndValueTransfer();
    closeProgress(cl_oTransferProgress);
    const int left = cl_vTransferRefused.size();
    const QString counts = _cl_readCount{written + left, written, left}.cl_fSuffix(_cl_readCount::Rows);
    if (cl_vTransferRefused.isEmpty()) {
        emit cl_fUyar(tr("Değerler PLC'ye başarıyla yazıldı...") + counts, 0);
        return;
    }
    // The rows left out are named where the message points.
    if (cl_oFindList) {
        cl_oFindList->cl_fClearitems();
        for (const QString &refused : qAsConst(cl_vTransferRefused))
            cl_oFindList->cl_fErrorTextEkle(refused);
    }
    cl_fHatalarTabAc();
    emit cl_fUyar(tr("Bazı satırlar PLC'ye yazılmadı, hata listesini kontrol ediniz!") + counts,
                  cl_fBannerKindOfCounts(written, left));
}

// The box that shows a transfer is the transfer's mark: once its "İptal"
// (or Escape) ended the transfer, the box is gone. It may be pressed
// whenever the event loop turns, in the box's own redraw as in a reply
// awaited from the controller, and what came after that press is not done.
bool _cl_editor::cl_fTransferStep(int done)
{
    if (!cl_oTransferProgress)
        return false;
    if (done >= 0)
        cl_oTransferProgress->setValue(qBound(0, done, cl_oTransferProgress->maximum()));
    return !cl_oTransferProgress.isNull();
}

void _cl_editor::cl_fMemReadCancel()
{
    cl_fEndTransferEarly(tr("İşlem kullanıcı tarafından durduruldu."), cl_cBannerWarning);
}

// The link a running transfer needs ended under it (the controller went,
// or stopped and closed it): the transfer ends at once and says so, rather
// than waiting its checks out and then saying only that values could not be
// read or written.
bool _cl_editor::cl_fTransferLostItsLink()
{
    if (cl_vLinkModu == 2)
        return false;
    cl_fEndTransferEarly(cl_fControllerStillLinked() ? tr("PLC Stop konumunda!") : tr("PLC'ye bağlantı yok."),
                         cl_cBannerError);
    return true;
}

void _cl_editor::cl_fEndTransferEarly(const QString &why, int kind)
{
    cl_oMemToFileTimer->stop();
    cl_oFileToMemTimer->stop();
    closeProgress(cl_oTransferProgress);
    if (cl_vTransferToFile) {
        cl_fEndValueTransfer();
        emit cl_fUyar(tr("Değerler dosyaya yazılmadı: %1").arg(why), kind);
        return;
    }
    // Writes not sent yet are not sent (a link the transfer rode on goes on
    // polling); those the controller took stay taken and are counted.
    int taken = 0;
    for (const QString &name : qAsConst(cl_vTransferWrites)) {
        _cl_operandDataDeger *operand = cl_vOperandManager->cl_fFindOperand(name);
        if (!operand)
            continue;
        if (cl_vTransferAnswers.value(operand)) {
            ++taken;
        } else if (operand->cl_vWriteRequest) {
            operand->cl_vWriteRequest = false;
            // A force asked for meanwhile still goes.
            operand->cl_vWritePending = operand->cl_vForce0Clear || operand->cl_vForce0Set ||
                                        operand->cl_vForce1Set || operand->cl_vForce1Clear;
        }
    }
    const int asked = cl_vTransferWrites.size();
    cl_fEndValueTransfer();
    emit cl_fUyar(taken == 0 ? tr("Değerler PLC'ye yazılmadı: %1").arg(why)
                             : tr("Değerler PLC'ye yazılırken durdu: %1 %2 satırdan %3 satırı PLC aldı.")
                                   .arg(why)
                                   .arg(asked)
                                   .arg(taken),
                  kind);
}

} // namespace lumera
