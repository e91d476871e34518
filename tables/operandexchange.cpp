/*
 * Carries operands between the manager's slots and two kinds of file, and makes numbered copies of
 * one operand inside the manager. Both writers walk the slots in order and let a predicate pick
 * what goes out; the data file reader puts incoming records to the same predicate. Reading has two
 * stages: records or rows are loaded and checked first, and the manager is changed only once the
 * new operands are known to fit its free slots. For a workbook the code here finds the sheet and
 * leaves the rows to _cl_operandWorkbookReader. A batch that changes the manager ends with one
 * sync of its Modbus name list.
 */
#include "tables/operandexchange.h"

#include "core/boundedfile.h"
#include "core/globalenv.h"
#include "core/operandgrammar.h"
#include "core/operandmanager.h"
#include "platform/safesavefile.h"
#include "tables/operandchecks.h"
#include "tables/operandworkbookreader.h"
#include "tables/workbook/workbook.h"

#include <QDataStream>
#include <QFile>
#include <QSet>

#include <cmath>

namespace lumera {

namespace {

// Both file predicates build on this test, so a type excluded here stays out of the data file and
// the workbook alike.
bool isListedKind(const QString &type)
{
    return type != QLatin1String("Sbt") && type != QLatin1String("Combo") &&
           type != QLatin1String("CheckBox");
}

} // namespace

// The manager is kept as a plain pointer and not deleted here, so it must outlive this object.
_cl_operandExchange::_cl_operandExchange(_cl_operandManager *manager, int retentiveLimit)
    : cl_oManager(manager), cl_vRetentiveLimit(retentiveLimit)
{
}

// The order is tied to the column numbers written in cl_fFillWorkbook and read by the workbook
// reader, so a header cannot be moved alone. The first text also identifies the operand sheet,
// compared in the current translation.
QStringList _cl_operandExchange::cl_fWorkbookHeaders()
{
    return {tr("Operandlar"),    tr("Açıklama"),      tr("Veri tipi"),  tr("Açılış değeri"),
            tr("Kalıcı hafıza"), tr("Modbus adresi"), tr("Sistem adı"), tr("Dizi boyutu")};
}

int _cl_operandExchange::cl_fFreeSlots() const
{
    return cl_vOperandSlotCount - cl_oManager->cl_vUsedCount;
}

// Narrower than cl_fInWorkbook: owned and fixed operands are left out as well. The writer and the
// reader both ask this, which keeps them agreed on what a data file may hold. A null slot gives
// false.
bool _cl_operandExchange::cl_fInDataFile(const _cl_operandDataDeger *operand)
{
    return operand && !operand->cl_vHidden && isListedKind(operand->cl_vDataType) &&
           operand->cl_vOwner.isEmpty() && !operand->cl_vFixed;
}

bool _cl_operandExchange::cl_fInWorkbook(const _cl_operandDataDeger *operand)
{
    return operand && !operand->cl_vHidden && isListedKind(operand->cl_vDataType);
}

bool _cl_operandExchange::cl_fWriteDataFile(const QString &path, QString *error) const
{
    // Collected before writing, because the count has to stand in front of the records.
    QList<const _cl_operandDataDeger *> records;
    for (int slot = 0; slot < cl_vOperandSlotCount; ++slot)
        if (cl_fInDataFile(cl_oManager->cl_vSlots[slot]))
            records.append(cl_oManager->cl_vSlots[slot]);

    SafeSaveFile file(path);
    bool saved = file.cl_fOpen();
    if (saved) {
        QDataStream stream(file.cl_fDevice());
        // The reader takes a qint32 first, so the width and the place of the count are part of the
        // file format.
        stream << qint32(records.size());
        for (const _cl_operandDataDeger *record : qAsConst(records))
            record->cl_fSave(stream, false);
        // After a stream error the file is cancelled and the && below skips the commit, so a
        // partly written list is not committed.
        if (stream.status() != QDataStream::Ok)
            file.cl_fCancel();
        saved = stream.status() == QDataStream::Ok && file.cl_fCommit();
    }
    if (!saved && error)
        *error = file.cl_fErrorString();
    return saved;
}

_cl_operandExchange::_cl_readResult _cl_operandExchange::cl_fReadDataFile(const QString &path)
{
    _cl_readResult result;
    // Only a regular file within the operand data's bound is read.
    BoundedFile file;
    if (!file.cl_fOpen(path, BoundedFile::Kind::OperandData)) {
        result.cl_vReason = file.cl_fReason();
        return result;
    }
    result.cl_vOpened = true;

    // The whole file first: records carry no length, so nothing after a
    // damaged one can be found, and a file read in part would leave the
    // project with some of its operands.
    QDataStream stream(file.cl_fDevice());
    qint32 count = 0;
    stream >> count;
    // The status is tested before the value, since a file too short to hold the count fails the
    // stream. A negative count is treated as damage too.
    if (stream.status() != QDataStream::Ok || count < 0) {
        result.cl_vDamaged = true;
        result.cl_vReason = tr("kayıt sayısı okunamadı");
        return result;
    }
    result.cl_vCount = count;
    // No project holds more operands than its slots: a file announcing more
    // is refused before its records cost anything.
    if (count > cl_vOperandSlotCount) {
        result.cl_vOverLimit = true;
        result.cl_vReason =
            tr("Operand sınırı aşılıyor: dosya %1 operand kaydı bildiriyor, bir proje en fazla %2 "
               "operand alır. Hiçbir operand alınmadı.")
                .arg(count)
                .arg(cl_vOperandSlotCount);
        return result;
    }
    QList<_cl_operandDataDeger> records;
    for (qint32 i = 0; i < count; ++i) {
        _cl_operandDataDeger record;
        // The first unreadable record ends the whole read. The loop counts from 0 and the message
        // from 1, so a failure at i = 4 is reported as record 5.
        if (!record.cl_fLoad(stream, false)) {
            result.cl_vDamaged = true;
            result.cl_vReason =
                tr("dosya %n kayıt bildiriyor, %1. kayıt okunamadı", nullptr, count).arg(i + 1);
            return result;
        }
        records.append(record);
    }
    // Bytes left over mean that the count and the content disagree, so the file is refused even
    // though each announced record was readable.
    if (!stream.atEnd()) {
        result.cl_vDamaged = true;
        result.cl_vReason = tr("%1. kayıttan sonra fazladan veri var").arg(count);
        return result;
    }

    // Every check before anything is made.
    QList<_cl_operandDataDeger *> accepted;
    // Holds names accepted from this file, which the manager does not know yet. A name goes in
    // only after its record has passed every check, so a refused record does not block a later one
    // of the same name.
    QSet<QString> names;
    // A running count on top of what the project already has, as the manager's own count does not
    // move during the checks. With a limit of 10 and 9 in the project, the first new retentive
    // record passes and the second is refused.
    int retentive = cl_oManager->cl_fRetentiveOperandCount();
    // The records are corrected in place and accepted points into this list, so the list must not
    // be changed until the last loop is done.
    for (_cl_operandDataDeger &record : records) {
        ++result.cl_vRead;
        // Addresses belong to the project that wrote the file.
        record.cl_vModbusAddress = -1;
        // A value with leading zeros is the decimal number it shows ("010"
        // is 10, not the octal 8 C would make of it).
        if (cl_fHasLeadingZero(record.cl_vPowerOnValue.trimmed()))
            record.cl_vPowerOnValue = cl_fDecimalText(record.cl_vPowerOnValue.trimmed());
        const QString label = QStringLiteral(" : ") + record.cl_vName;
        // The checks run in order and each is skipped once error is set, so a record gets one
        // entry, for the first rule it breaks.
        QString error = _cl_operandChecks::cl_fNameError(record.cl_vName);
        if (error.isEmpty() && !_cl_operandChecks::cl_fIsDeclarableType(record.cl_vDataType))
            error = tr("Data tipi yanlış!");
        if (error.isEmpty())
            error = _cl_operandChecks::cl_fDescriptionError(record.cl_vDescription);
        // Kept as the number it reads as ("0x10" as 16).
        if (error.isEmpty() && !record.cl_vPowerOnValue.isEmpty()) {
            QString stored;
            if (_cl_operandChecks::cl_fReadPowerOnValue(record.cl_vDataType, record.cl_vPowerOnValue, &stored,
                                                        &error))
                record.cl_vPowerOnValue = stored;
        }
        // Only what the next data file writes back is taken: a sub-program's
        // parameter (or a hidden or fixed record) would be left out of it.
        if (error.isEmpty() && !record.cl_vOwner.isEmpty())
            error = tr("Alt program parametresi dosyadan alınmaz!");
        else if (error.isEmpty() && !cl_fInDataFile(&record))
            error = tr("Bu operand dosyadan alınmaz!");
        // A known name is no error: the record is dropped without an entry. This stands before the
        // retentive count, so a dropped record uses up none of the limit.
        if (error.isEmpty() && (cl_oManager->cl_fFindOperand(record.cl_vName) || names.contains(record.cl_vName))) {
            result.cl_vSameNames = true;
            continue;
        }
        // As a tick of the retentive box on the page: no more than the CPU keeps.
        if (error.isEmpty() && record.cl_vRetentive && cl_vRetentiveLimit >= 0) {
            if (retentive >= cl_vRetentiveLimit)
                error = _cl_operandChecks::cl_fRetentiveLimitMessage(cl_vRetentiveLimit);
            else
                ++retentive;
        }
        if (!error.isEmpty()) {
            result.cl_vErrors << error + label;
            result.cl_vSomeFailed = true;
            ++result.cl_vRefused;
            continue;
        }
        names.insert(record.cl_vName);
        accepted.append(&record);
    }
    // Compared after known names are dropped, so only operands to be made count. With 3 free
    // slots, a file of 5 good records fits when 2 of the names already exist.
    if (accepted.size() > cl_fFreeSlots()) {
        result.cl_vOverLimit = true;
        result.cl_vReason =
            tr("Operand sınırı aşılıyor: dosyada %n yeni operand kaydı, projede %1 operand var, "
               "sınır %2. Hiçbir operand alınmadı.",
               nullptr, int(accepted.size()))
                .arg(cl_oManager->cl_vUsedCount)
                .arg(cl_vOperandSlotCount);
        return result;
    }
    for (_cl_operandDataDeger *record : qAsConst(accepted)) {
        cl_oManager->cl_fAddOrUpdateOperand(record);
        ++result.cl_vTaken;
    }
    cl_oManager->cl_fSyncModbusNameList();
    return result;
}

void _cl_operandExchange::cl_fFillWorkbook(_cl_workbook &book) const
{
    const QStringList headers = cl_fWorkbookHeaders();
    // One width for each header: the loop indexes both lists with col, so a new header needs a
    // width here too.
    const double widths[] = {30, 30, 25, 25, 25, 25, 25, 25};
    for (int col = 0; col < headers.size(); ++col) {
        book.cl_fWrite(1, col + 1, headers.at(col));
        book.cl_fSetColumnWidth(col + 1, widths[col]);
    }
    int row = 2;
    for (int slot = 0; slot < cl_vOperandSlotCount; ++slot) {
        const _cl_operandDataDeger *operand = cl_oManager->cl_vSlots[slot];
        // Also passes over empty slots, so operand is not null below. The row number moves on only
        // after a written operand, which leaves no gaps in the sheet.
        if (!cl_fInWorkbook(operand))
            continue;
        book.cl_fWrite(row, 1, operand->cl_vName);
        book.cl_fWrite(row, 2, operand->cl_vDescription);
        book.cl_fWrite(row, 3, operand->cl_vDataType);
        book.cl_fWrite(row, 4, operand->cl_vPowerOnValue);
        // The reader compares this cell with the same translated word and takes an empty cell as
        // not retentive.
        if (operand->cl_vRetentive)
            book.cl_fWrite(row, 5, tr("Kalıcı"));
        // -1 stands for no address and leaves the cell empty; address 0 would be written.
        if (operand->cl_vModbusAddress != -1)
            book.cl_fWrite(row, 6, operand->cl_vModbusAddress);
        book.cl_fWrite(row, 7, operand->cl_vSystemName);
        // The reader sets the array flag from a size above 0, so the size alone carries both
        // fields.
        if (operand->cl_vIsArray && operand->cl_vArraySize > 0)
            book.cl_fWrite(row, cl_cArrayColumn, int(operand->cl_vArraySize));
        ++row;
    }
}

bool _cl_operandExchange::cl_fWriteWorkbook(const QString &path, QString *error) const
{
    _cl_workbook book;
    cl_fFillWorkbook(book);
    const bool saved = book.cl_fSaveAs(path);
    if (!saved && error)
        *error = book.cl_fErrorText();
    return saved;
}

_cl_operandExchange::_cl_readResult _cl_operandExchange::cl_fReadWorkbook(const QString &path)
{
    // The operand table may stand on any sheet (a notes sheet put first):
    // each sheet is looked at by its first row only.
    _cl_workbook book;
    int found = -1;
    // Starts at 1 so that the first sheet is loaded; the real number is known only after that
    // load.
    int sheets = 1;
    for (int sheet = 0; sheet < sheets && found < 0; ++sheet) {
        // Passing the one-row limit is expected here: a sheet with 50 rows fails to load fully,
        // yet its header is still tested. A failure for another reason ends the search.
        if (!book.cl_fLoad(path, sheet, 1) && !book.cl_fRowLimitPassed()) {
            _cl_readResult result;
            result.cl_vErrors << book.cl_fErrorText();
            return result;
        }
        sheets = book.cl_fSheetCount();
        if (cl_fIsOperandSheet(book))
            found = sheet;
    }
    if (found < 0)
        return cl_fReadWorkbook(book); // says that no sheet holds the table
    // The header and at most one row for each operand a project can hold:
    // a sheet with more is refused when its rows are counted, before they
    // are kept and checked.
    if (!book.cl_fLoad(path, found, cl_vOperandSlotCount + 1)) {
        _cl_readResult result;
        if (book.cl_fRowLimitPassed()) {
            // Marked as opened, because the file was readable and only too long. In the other
            // branch cl_vOpened stays false and the error text goes to the list.
            result.cl_vOpened = true;
            result.cl_vOverLimit = true;
            result.cl_vReason =
                tr("Operand sınırı aşılıyor: çalışma sayfasında %1 satırdan fazla operand satırı "
                   "var, bir proje en fazla %1 operand alır. Hiçbir operand alınmadı.")
                    .arg(cl_vOperandSlotCount);
        } else {
            result.cl_vErrors << book.cl_fErrorText();
        }
        return result;
    }
    return cl_fReadWorkbook(book);
}

bool _cl_operandExchange::cl_fIsOperandSheet(const _cl_workbook &book)
{
    // Only the first cell is compared; the reader tests the array size header by itself, since a
    // workbook may lack that column.
    return _cl_operandChecks::cl_fSameWord(book.cl_fReadText(1, 1), cl_fWorkbookHeaders().constFirst());
}

_cl_operandExchange::_cl_readResult _cl_operandExchange::cl_fReadWorkbook(const _cl_workbook &book)
{
    _cl_operandWorkbookReader reader(cl_oManager, cl_vRetentiveLimit);
    return reader.cl_fRead(book);
}

// Splits off the digits at the end and counts on from them: Tag12 with k = 0 gives 12 + 0 + 1, so
// Tag13. Leading zeros are lost, so Tag007 gives Tag8.
QString _cl_operandExchange::cl_fCopyName(const QString &sourceName, int k)
{
    int start = sourceName.size();
    while (start > 0 && sourceName.at(start - 1) >= QLatin1Char('0') &&
           sourceName.at(start - 1) <= QLatin1Char('9'))
        --start;
    // A name without digits at its end, or made of digits alone, goes to the suffix below.
    if (start > 0 && start < sourceName.size()) {
        bool ok = false;
        const qulonglong value = sourceName.midRef(start).toULongLong(&ok);
        // The bound keeps the sum from wrapping around. A larger number, or one that does not fit
        // 64 bits, gets the suffix too.
        if (ok && value < (qulonglong(1) << 62))
            return sourceName.left(start) + QString::number(value + qulonglong(k) + 1);
    }
    return sourceName + QStringLiteral("_cln") + QString::number(k + 1);
}

QList<_cl_operandDataDeger *> _cl_operandExchange::cl_fDuplicate(_cl_operandDataDeger *source, int count,
                                                                 QString *message)
{
    QList<_cl_operandDataDeger *> copies;
    if (!source)
        return copies;
    // The source's fields are read once: a full manager or a renaming
    // receiver cannot change them half-way.
    const _cl_operandDataDeger original = *source;
    for (int k = 0; k < count; ++k) {
        QString name = cl_fCopyName(original.cl_vName, k);
        // Copies made earlier in this loop are already in the manager and are avoided as well. If
        // Tag13 and Tag13x exist, the copy becomes Tag13xx; the next one is again worked out from
        // the source's name.
        while (cl_oManager->cl_fFindOperand(name))
            name += QLatin1Char('x');
        // Tested after the name is made unique, since each x lengthens it, and before a slot is
        // taken. Copies already made stay and are returned.
        if (name.size() > _cl_operandChecks::cl_vMaxNameLength) {
            if (message)
                *message = _cl_operandChecks::cl_fLengthMessage();
            break;
        }
        // The name was just found to be free, so this makes a new operand rather than returning an
        // existing one.
        _cl_operandDataDeger *copy = cl_oManager->cl_fGetOrCreateOperand(name);
        if (!copy) {
            if (message)
                *message = tr("Operand sayısı sınırına ulaşıldı!");
            break;
        }
        // The description and the system name are not carried over. The type has to be set before
        // an address is asked for below, because the address pools go by type.
        copy->cl_vDataType = original.cl_vDataType;
        copy->cl_vIsArray = original.cl_vIsArray;
        copy->cl_vArraySize = original.cl_vArraySize;
        copy->cl_vRetentive = original.cl_vRetentive;
        copy->cl_vPowerOnValue = original.cl_vPowerOnValue;
        if (original.cl_vModbusAddress != -1)
            copy->cl_vModbusAddress = cl_oManager->cl_fFirstFreeModbusAddress(copy);
        copies.append(copy);
    }
    cl_oManager->cl_fSyncModbusNameList();
    return copies;
}

} // namespace lumera
