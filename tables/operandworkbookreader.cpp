#include "tables/operandworkbookreader.h"

#include "core/arrayelement.h"
#include "core/globalenv.h"
#include "core/numbertext.h"
#include "core/operandgrammar.h"
#include "core/operandmanager.h"
#include "tables/operandchecks.h"
#include "tables/workbook/workbook.h"

namespace lumera {

namespace {

// Why a power-on value (blanks around it taken off) does not fit the type,
// empty when it does, with the value as it is kept: the operand pages' check
// in the sheet's words: no number (a fraction on a whole type included) or
// out of range (a whole number too large for the type, whichever way it is
// written: 1e30); a text the program reads as no number for a reason of its
// own ("0x1G", "1e") says that reason.
QString powerOnError(const QString &type, QString text, QString *stored)
{
    const QString notNumeric = _cl_operandExchange::tr("Enerjilenme değeri numerik değil! :");
    const QString outOfRange = _cl_operandExchange::tr("Enerjilenme değeri veri tipi sınırları dışında! :");
    QString message;
    if (_cl_operandChecks::cl_fReadPowerOnValue(type, text, stored, &message))
        return QString();
    if (message == _cl_operandChecks::cl_fOutOfRangeMessage())
        return outOfRange;
    if (_cl_numberText::cl_fForm(text) == _cl_numberText::Form::NoNumber ||
        _cl_numberText::cl_fIsNumber(text))
        return notNumeric;
    return message + QStringLiteral(" :");
}

} // namespace

_cl_operandWorkbookReader::_cl_operandWorkbookReader(_cl_operandManager *manager, int retentiveLimit)
    : cl_oManager(manager), cl_vRetentiveLimit(retentiveLimit)
{
}

_cl_operandExchange::_cl_readResult _cl_operandWorkbookReader::cl_fRead(const _cl_workbook &book)
{
    _cl_operandExchange::_cl_readResult result;
    result.cl_vOpened = true;
    const QStringList headers = _cl_operandExchange::cl_fWorkbookHeaders();
    if (!_cl_operandExchange::cl_fIsOperandSheet(book)) {
        result.cl_vNoOperandSheet = true;
        result.cl_vReason = tr("Dosyada operand satırı bulunamadı! (Hiçbir sayfanın ilk satırı \"%1\" "
                               "başlığıyla başlamıyor.)")
                                .arg(headers.constFirst());
        return result;
    }
    // The array size column is read where the workbook has it: one written
    // before it existed leaves the arrays as they are.
    cl_vLastColumn = _cl_operandChecks::cl_fSameWord(book.cl_fReadText(1, _cl_operandExchange::cl_cArrayColumn),
                                                     headers.at(_cl_operandExchange::cl_cArrayColumn - 1))
                         ? _cl_operandExchange::cl_cArrayColumn
                         : 7;
    cl_vRetentiveCount = cl_oManager->cl_fRetentiveOperandCount();
    cl_vNames.clear();
    cl_vAddresses.clear();

    QList<_cl_plannedRow> planned;
    int creations = 0;
    const int last = book.cl_fLastRow();
    for (int row = 2; row <= last; ++row) {
        bool blank = true;
        for (int col = 1; col <= cl_vLastColumn && blank; ++col)
            blank = !book.cl_fRead(row, col).isValid() && !book.cl_fIsUncomputedFormula(row, col);
        if (blank)
            continue;
        ++result.cl_vRead;
        QString error;
        const int before = planned.size();
        if (!cl_fCheckRow(book, row, planned, error)) {
            result.cl_vErrors << error + QString::number(row);
            result.cl_vSomeFailed = true;
            ++result.cl_vRefused;
            continue;
        }
        ++result.cl_vTaken;
        if (planned.size() > before && !planned.constLast().cl_vRename && !planned.constLast().cl_oOperand)
            ++creations;
    }
    const int free = cl_vOperandSlotCount - cl_oManager->cl_vUsedCount;
    if (creations > free) {
        result.cl_vOverLimit = true;
        result.cl_vTaken = 0;
        result.cl_vReason =
            tr("Operand sınırı aşılıyor: dosyada %n yeni operand satırı, projede %1 operand var, "
               "sınır %2. Hiçbir operand alınmadı.",
               nullptr, creations)
                .arg(cl_oManager->cl_vUsedCount)
                .arg(cl_vOperandSlotCount);
        return result;
    }
    for (const _cl_plannedRow &row : qAsConst(planned))
        cl_fApply(row);
    cl_oManager->cl_fSyncModbusNameList();
    return result;
}

bool _cl_operandWorkbookReader::cl_fCheckRow(const _cl_workbook &book, int row, QList<_cl_plannedRow> &planned,
                                             QString &error)
{
    // Cells the read cannot take as the user meant them.
    for (int col = 1; col <= cl_vLastColumn; ++col) {
        if (book.cl_fIsUncomputedFormula(row, col)) {
            error = tr("Formülün sonucu dosyada kayıtlı değil (%1)! :").arg(_cl_workbook::cl_fCellName(row, col));
            return false;
        }
        if (book.cl_fRead(row, col).type() == QVariant::DateTime) {
            error = tr("Tarih hücresi alınamaz (%1)! :").arg(_cl_workbook::cl_fCellName(row, col));
            return false;
        }
    }
    _cl_plannedRow plan;
    plan.cl_vName = book.cl_fReadText(row, 1).trimmed();
    plan.cl_vDescription = book.cl_fReadText(row, 2);
    plan.cl_vType = book.cl_fReadText(row, 3).trimmed();
    // A number with leading zeros is the decimal one it shows ("010" is 10,
    // not the octal 8 C would make of it).
    plan.cl_vPowerOn = cl_fDecimalText(book.cl_fReadText(row, 4).trimmed());
    const QString retentive = book.cl_fReadText(row, 5).trimmed();
    const QString modbus = book.cl_fReadText(row, 6).trimmed();
    const QString systemName = book.cl_fReadText(row, 7).trimmed();
    const QString arraySize = book.cl_fReadText(row, _cl_operandExchange::cl_cArrayColumn).trimmed();

    if (plan.cl_vName.isEmpty()) {
        error = tr("Operand adı boş! :");
        return false;
    }
    // Two rows of one name: which one the user meant cannot be told.
    const bool seen = cl_vNames.contains(plan.cl_vName);
    cl_vNames.insert(plan.cl_vName);
    if (seen) {
        error = tr("Aynı isimli operand dosyada daha önce var! :");
        return false;
    }
    // Constants ("Sbt") are not declared on the page either.
    if (!_cl_operandChecks::cl_fIsDeclarableType(plan.cl_vType)) {
        error = _cl_operandExchange::tr("Data tipi yanlış! :");
        return false;
    }

    if (!systemName.isEmpty()) {
        _cl_operandDataDeger *system = cl_oManager->cl_fFindOperandByAddress(systemName);
        if (!system) {
            error = _cl_operandExchange::tr("Sistem değişkeni adı yanlış girilmiş :");
            return false;
        }
        if (system->cl_vName == plan.cl_vName)
            return true;
        // A name edited in the spreadsheet renames the system operand, under
        // the rules of a rename on the page, and every view hears of it.
        error = _cl_operandChecks::cl_fNameError(plan.cl_vName, cl_oManager, system);
        if (!error.isEmpty()) {
            error += QStringLiteral(" :");
            return false;
        }
        plan.cl_oOperand = system;
        plan.cl_vRename = true;
        planned.append(plan);
        return true;
    }

    _cl_operandDataDeger *existing = cl_oManager->cl_fFindOperand(plan.cl_vName);
    if (cl_oManager->cl_fFindFlaggedOperand(plan.cl_vType, plan.cl_vDescription))
        return true;

    error = _cl_operandChecks::cl_fNameError(plan.cl_vName);
    if (!error.isEmpty()) {
        error += QStringLiteral(" :");
        return false;
    }
    if (existing && existing->cl_vFixed) {
        error = _cl_operandExchange::tr("Sistem operandı dosyadan değiştirilemez! :");
        return false;
    }
    // A row that retypes an operand a command's slot, a call or a group
    // would not read as the new type is refused with the places named; the
    // operand keeps its declaration.
    if (existing) {
        const QString refusal = cl_oManager->cl_fRetypeRefusal(existing, plan.cl_vType);
        if (!refusal.isEmpty()) {
            error = refusal + QStringLiteral(" :");
            return false;
        }
    }
    error = _cl_operandChecks::cl_fDescriptionError(plan.cl_vDescription);
    if (!error.isEmpty()) {
        error += QStringLiteral(" :");
        return false;
    }
    if (!retentive.isEmpty()) {
        if (!_cl_operandChecks::cl_fSameWord(retentive, _cl_operandExchange::tr("Kalıcı"))) {
            error = tr("Kalıcı hafıza değeri tanınmadı (\"%1\" olmalı)! :").arg(_cl_operandExchange::tr("Kalıcı"));
            return false;
        }
        plan.cl_vRetentive = true;
    }
    if (!plan.cl_vPowerOn.isEmpty()) {
        error = powerOnError(plan.cl_vType, plan.cl_vPowerOn, &plan.cl_vPowerOn);
        if (!error.isEmpty())
            return false;
    }
    if (cl_vLastColumn >= _cl_operandExchange::cl_cArrayColumn) {
        plan.cl_vSetArray = true;
        bool ok = arraySize.isEmpty();
        if (!ok)
            plan.cl_vArraySize = arraySize.toInt(&ok, 10);
        if (!ok || plan.cl_vArraySize < 0 || plan.cl_vArraySize > 65535) {
            error = tr("Dizi boyutu hatalı! :");
            return false;
        }
        // An element the project holds stays inside its array: a row that
        // would leave one outside keeps the array as it is.
        QStringList outside;
        for (const _cl_operandDataDeger *element :
             _cl_arrayElement::cl_fOutside(cl_oManager, existing, plan.cl_vArraySize))
            outside << element->cl_vName;
        if (existing && existing->cl_vIsArray && !outside.isEmpty()) {
            error = tr("%1 %2 elemanlı yapılmadı: %3 dizinin dışında kalır :")
                        .arg(plan.cl_vName)
                        .arg(plan.cl_vArraySize)
                        .arg(outside.join(QStringLiteral(", ")));
            return false;
        }
    }
    if (!modbus.isEmpty()) {
        bool ok = false;
        plan.cl_vAddress = modbus.toInt(&ok);
        if (!ok)
            plan.cl_vAddress = 0;
        // The address is tested in the pool of the row's type; the pools do
        // not overlap, so one set keeps the addresses of the rows above.
        _cl_operandDataDeger probe;
        probe.cl_vName = plan.cl_vName;
        probe.cl_vDataType = plan.cl_vType;
        if (existing)
            probe.cl_vSystemName = existing->cl_vSystemName;
        if (!cl_oManager->cl_fIsModbusAddressValid(&probe, plan.cl_vAddress) ||
            cl_oManager->cl_fIsModbusAddressTaken(&probe, plan.cl_vAddress) ||
            cl_vAddresses.contains(plan.cl_vAddress)) {
            error = _cl_operandExchange::tr("Modbus adres hatası!:");
            return false;
        }
    }
    // As a tick of the retentive box on the page: no more than the CPU keeps.
    const bool wasRetentive = existing && existing->cl_vRetentive;
    if (plan.cl_vRetentive && !wasRetentive && cl_vRetentiveLimit >= 0) {
        if (cl_vRetentiveCount >= cl_vRetentiveLimit) {
            error = _cl_operandChecks::cl_fRetentiveLimitMessage(cl_vRetentiveLimit) + QStringLiteral(" :");
            return false;
        }
        ++cl_vRetentiveCount;
    } else if (!plan.cl_vRetentive && wasRetentive) {
        --cl_vRetentiveCount;
    }
    if (plan.cl_vAddress != -1)
        cl_vAddresses.insert(plan.cl_vAddress);
    plan.cl_oOperand = existing;
    planned.append(plan);
    return true;
}

void _cl_operandWorkbookReader::cl_fApply(const _cl_plannedRow &row)
{
    if (row.cl_vRename) {
        cl_oManager->cl_fRenameInNameList(row.cl_oOperand->cl_vName, row.cl_vName);
        cl_oManager->cl_fRenameOperand(row.cl_oOperand, row.cl_vName);
        return;
    }
    _cl_operandDataDeger *operand = row.cl_oOperand ? row.cl_oOperand : cl_oManager->cl_fGetOrCreateOperand(row.cl_vName);
    if (!operand)
        return; // the rows were counted against the free slots first
    // The old reservation lies in the pool of the old type.
    if (operand->cl_vModbusAddress != -1 &&
        (operand->cl_vDataType != row.cl_vType || operand->cl_vModbusAddress != row.cl_vAddress)) {
        cl_oManager->cl_fFreeModbusAddressesOf(operand);
        operand->cl_vModbusAddress = -1;
    }
    if (row.cl_oOperand && row.cl_oOperand->cl_vDataType != row.cl_vType)
        cl_oManager->cl_fChangeOperandDataType(operand, row.cl_vType);
    else
        operand->cl_vDataType = row.cl_vType;
    operand->cl_vDescription = row.cl_vDescription;
    operand->cl_vPowerOnValue = row.cl_vPowerOn;
    operand->cl_vRetentive = row.cl_vRetentive;
    if (row.cl_vSetArray) {
        operand->cl_vIsArray = row.cl_vArraySize > 0;
        operand->cl_vArraySize = quint16(row.cl_vArraySize);
    }
    if (row.cl_vAddress != -1 && operand->cl_vModbusAddress != row.cl_vAddress) {
        cl_oManager->cl_fReserveModbusAddress(operand, row.cl_vAddress);
        operand->cl_vModbusAddress = row.cl_vAddress;
    }
}

} // namespace lumera
