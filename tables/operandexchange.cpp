#include "tables/operandexchange.h"

#include "core/globalenv.h"
#include "core/operandmanager.h"
#include "platform/safesavefile.h"
#include "tables/operandchecks.h"
#include "tables/workbook/workbook.h"

#include <QDataStream>
#include <QFile>

#include <cmath>

namespace lumera {

namespace {

bool isListedKind(const QString &type)
{
    return type != QLatin1String("Sbt") && type != QLatin1String("Combo") &&
           type != QLatin1String("CheckBox");
}

// The power-on value a file may carry for a type: for a Real any number that
// the page takes, for the other types a whole number the page takes.
QString powerOnError(const QString &type, const QString &text)
{
    const QString trimmed = text.trimmed();
    bool ok = false;
    if (type == QLatin1String("Real")) {
        const double value = trimmed.toDouble(&ok);
        ok = ok && std::isfinite(value);
    } else {
        trimmed.toLongLong(&ok, 10);
    }
    if (!ok)
        return _cl_operandExchange::tr("Enerjilenme değeri numerik değil! :");
    QString message;
    if (!_cl_operandChecks::cl_fCheckPowerOnValue(type, trimmed, &message))
        return message == _cl_operandChecks::cl_fFormatMessage()
                   ? _cl_operandExchange::tr("Enerjilenme değeri numerik değil! :")
                   : _cl_operandExchange::tr("Enerjilenme değeri veri tipi sınırları dışında! :");
    return QString();
}

} // namespace

_cl_operandExchange::_cl_operandExchange(_cl_operandManager *manager) : cl_oManager(manager) {}

QStringList _cl_operandExchange::cl_fWorkbookHeaders()
{
    return {tr("Operandlar"),    tr("Açıklama"),      tr("Veri tipi"), tr("Açılış değeri"),
            tr("Kalıcı hafıza"), tr("Modbus adresi"), tr("Sistem adı")};
}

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
    QList<const _cl_operandDataDeger *> records;
    for (int slot = 0; slot < cl_vOperandSlotCount; ++slot)
        if (cl_fInDataFile(cl_oManager->cl_vSlots[slot]))
            records.append(cl_oManager->cl_vSlots[slot]);

    SafeSaveFile file(path);
    bool saved = file.cl_fOpen();
    if (saved) {
        QDataStream stream(file.cl_fDevice());
        stream << qint32(records.size());
        for (const _cl_operandDataDeger *record : qAsConst(records))
            record->cl_fSave(stream, false);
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
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return result;
    result.cl_vOpened = true;
    QDataStream stream(&file);
    qint32 count = 0;
    stream >> count;
    if (stream.status() != QDataStream::Ok || count < 0) {
        result.cl_vErrors << tr("Dosya bozuk, operand okunamadı.");
        result.cl_vSomeFailed = true;
        return result;
    }
    result.cl_vCount = count;
    for (qint32 i = 0; i < count; ++i) {
        _cl_operandDataDeger record;
        if (!record.cl_fLoad(stream, false)) {
            // Records carry no length: nothing after a damaged one can be found.
            result.cl_vErrors << tr("Dosya bozuk, %1. kayıt ve sonrası okunamadı.").arg(i + 1);
            result.cl_vSomeFailed = true;
            break;
        }
        // Addresses belong to the project that wrote the file.
        record.cl_vModbusAddress = -1;
        const QString label = QStringLiteral(" : ") + record.cl_vName;
        QString error = _cl_operandChecks::cl_fNameError(record.cl_vName);
        if (error.isEmpty() && !_cl_operandChecks::cl_fIsDeclarableType(record.cl_vDataType))
            error = tr("Data tipi yanlış!");
        if (error.isEmpty() && record.cl_vDescription.contains(QLatin1Char('"')))
            error = _cl_operandChecks::cl_fQuoteMessage();
        if (error.isEmpty() && !record.cl_vPowerOnValue.isEmpty())
            _cl_operandChecks::cl_fCheckPowerOnValue(record.cl_vDataType, record.cl_vPowerOnValue, &error);
        // Only what the next data file writes back is taken: a sub-program's
        // parameter (or a hidden or fixed record) would be left out of it.
        if (error.isEmpty() && !record.cl_vOwner.isEmpty())
            error = tr("Alt program parametresi dosyadan alınmaz!");
        else if (error.isEmpty() && !cl_fInDataFile(&record))
            error = tr("Bu operand dosyadan alınmaz!");
        if (!error.isEmpty()) {
            result.cl_vErrors << error + label;
            result.cl_vSomeFailed = true;
            continue;
        }
        if (cl_oManager->cl_fFindOperand(record.cl_vName)) {
            result.cl_vSameNames = true;
            continue;
        }
        if (!cl_oManager->cl_fAddOrUpdateOperand(&record)) {
            result.cl_vErrors << tr("Operand sayısı sınırına ulaşıldı!") + label;
            result.cl_vSomeFailed = true;
            break;
        }
        ++result.cl_vTaken;
    }
    cl_oManager->cl_fSyncModbusNameList();
    return result;
}

void _cl_operandExchange::cl_fFillWorkbook(_cl_workbook &book) const
{
    const QStringList headers = cl_fWorkbookHeaders();
    const double widths[] = {30, 30, 25, 25, 25, 25, 25};
    for (int col = 0; col < headers.size(); ++col) {
        book.cl_fWrite(1, col + 1, headers.at(col));
        book.cl_fSetColumnWidth(col + 1, widths[col]);
    }
    int row = 2;
    for (int slot = 0; slot < cl_vOperandSlotCount; ++slot) {
        const _cl_operandDataDeger *operand = cl_oManager->cl_vSlots[slot];
        if (!cl_fInWorkbook(operand))
            continue;
        book.cl_fWrite(row, 1, operand->cl_vName);
        book.cl_fWrite(row, 2, operand->cl_vDescription);
        book.cl_fWrite(row, 3, operand->cl_vDataType);
        book.cl_fWrite(row, 4, operand->cl_vPowerOnValue);
        if (operand->cl_vRetentive)
            book.cl_fWrite(row, 5, tr("Kalıcı"));
        if (operand->cl_vModbusAddress != -1)
            book.cl_fWrite(row, 6, operand->cl_vModbusAddress);
        book.cl_fWrite(row, 7, operand->cl_vSystemName);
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
    _cl_workbook book;
    if (!book.cl_fLoad(path)) {
        _cl_readResult result;
        result.cl_vErrors << book.cl_fErrorText();
        return result;
    }
    return cl_fReadWorkbook(book);
}

_cl_operandExchange::_cl_readResult _cl_operandExchange::cl_fReadWorkbook(const _cl_workbook &book)
{
    _cl_readResult result;
    result.cl_vOpened = true;
    const int last = book.cl_fLastRow();
    for (int row = 2; row <= last; ++row) {
        if (book.cl_fReadText(row, 1).isEmpty())
            break;
        if (!cl_fReadWorkbookRow(book, row, result))
            break;
    }
    cl_oManager->cl_fSyncModbusNameList();
    return result;
}

// One row; false when no further row can be taken (the manager is full).
bool _cl_operandExchange::cl_fReadWorkbookRow(const _cl_workbook &book, int row, _cl_readResult &result)
{
    const QString name = book.cl_fReadText(row, 1);
    const QString description = book.cl_fReadText(row, 2);
    const QString type = book.cl_fReadText(row, 3);
    const QString powerOn = book.cl_fReadText(row, 4);
    const QString retentive = book.cl_fReadText(row, 5);
    const QString modbus = book.cl_fReadText(row, 6);
    const QString systemName = book.cl_fReadText(row, 7);
    const QString n = QString::number(row);
    auto refuse = [&](const QString &message) {
        result.cl_vErrors << message + n;
        result.cl_vSomeFailed = true;
    };

    // Constants ("Sbt") are not declared on the page either.
    if (!_cl_operandChecks::cl_fIsDeclarableType(type)) {
        result.cl_vErrors << tr("Data tipi yanlış! :") + n;
        return true;
    }

    if (!systemName.isEmpty()) {
        _cl_operandDataDeger *system = cl_oManager->cl_fFindOperandByAddress(systemName);
        if (!system) {
            result.cl_vErrors << tr("Sistem değişkeni adı yanlış girilmiş :") + n;
            return true;
        }
        if (system->cl_vName == name)
            return true;
        // A name edited in the spreadsheet renames the system operand, under
        // the rules of a rename on the page, and every view hears of it.
        const QString error = _cl_operandChecks::cl_fNameError(name, cl_oManager, system);
        if (!error.isEmpty()) {
            refuse(error + QStringLiteral(" :"));
            return true;
        }
        cl_oManager->cl_fRenameInNameList(system->cl_vName, name);
        cl_oManager->cl_fRenameOperand(system, name);
        ++result.cl_vTaken;
        return true;
    }

    _cl_operandDataDeger *existing = cl_oManager->cl_fFindOperand(name);
    if (cl_oManager->cl_fFindFlaggedOperand(type, description))
        return true;

    // Every check before anything is made or changed.
    QString error = _cl_operandChecks::cl_fNameError(name);
    if (!error.isEmpty()) {
        refuse(error + QStringLiteral(" :"));
        return true;
    }
    if (existing && existing->cl_vFixed) {
        refuse(tr("Sistem operandı dosyadan değiştirilemez! :"));
        return true;
    }
    if (description.contains(QLatin1Char('"'))) {
        refuse(_cl_operandChecks::cl_fQuoteMessage() + QStringLiteral(" :"));
        return true;
    }
    if (!powerOn.isEmpty()) {
        error = powerOnError(type, powerOn);
        if (!error.isEmpty()) {
            refuse(error);
            return true;
        }
    }
    int address = -1;
    if (!modbus.isEmpty()) {
        bool ok = false;
        address = modbus.trimmed().toInt(&ok);
        if (!ok)
            address = 0;
        // The address is tested in the pool of the row's type.
        _cl_operandDataDeger probe;
        probe.cl_vName = name;
        probe.cl_vDataType = type;
        if (existing)
            probe.cl_vSystemName = existing->cl_vSystemName;
        if (!cl_oManager->cl_fIsModbusAddressValid(&probe, address) ||
            cl_oManager->cl_fIsModbusAddressTaken(&probe, address)) {
            refuse(tr("Modbus adres hatası!:"));
            return true;
        }
    }

    _cl_operandDataDeger *operand = existing ? existing : cl_oManager->cl_fGetOrCreateOperand(name);
    if (!operand) {
        refuse(tr("Operand sayısı sınırına ulaşıldı! :"));
        return false;
    }
    // The old reservation lies in the pool of the old type.
    if (operand->cl_vModbusAddress != -1 &&
        (operand->cl_vDataType != type || operand->cl_vModbusAddress != address)) {
        cl_oManager->cl_fFreeModbusAddressesOf(operand);
        operand->cl_vModbusAddress = -1;
    }
    if (existing && existing->cl_vDataType != type)
        cl_oManager->cl_fChangeOperandDataType(operand, type);
    else
        operand->cl_vDataType = type;
    operand->cl_vDescription = description;
    operand->cl_vPowerOnValue = powerOn;
    operand->cl_vRetentive = retentive == tr("Kalıcı");
    if (address != -1 && operand->cl_vModbusAddress != address) {
        cl_oManager->cl_fReserveModbusAddress(operand, address);
        operand->cl_vModbusAddress = address;
    }
    ++result.cl_vTaken;
    return true;
}

QString _cl_operandExchange::cl_fCopyName(const QString &sourceName, int k)
{
    int start = sourceName.size();
    while (start > 0 && sourceName.at(start - 1) >= QLatin1Char('0') &&
           sourceName.at(start - 1) <= QLatin1Char('9'))
        --start;
    if (start > 0 && start < sourceName.size()) {
        bool ok = false;
        const qulonglong value = sourceName.midRef(start).toULongLong(&ok);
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
        while (cl_oManager->cl_fFindOperand(name))
            name += QLatin1Char('x');
        if (name.size() > _cl_operandChecks::cl_vMaxNameLength) {
            if (message)
                *message = _cl_operandChecks::cl_fLengthMessage();
            break;
        }
        _cl_operandDataDeger *copy = cl_oManager->cl_fGetOrCreateOperand(name);
        if (!copy) {
            if (message)
                *message = tr("Operand sayısı sınırına ulaşıldı!");
            break;
        }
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
