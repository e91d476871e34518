// The operand pages' files, as "Dosyadan al" reads them into a project: the
// first byte chooses the operand data file (.zdq, even) or the operand
// workbook (odd; with 2 set the rest is the workbook's parts, stored in a
// zip here). What the reader takes must pass the checks a declaration
// typed on the page passes, and what the project then writes must read
// back into another project without a refusal.
#include "core/operanddatadeger.h"
#include "core/operandmanager.h"
#include "fuzz/fuzzsupport.h"
#include "fuzz/workbookinput.h"
#include "tables/operandchecks.h"
#include "tables/operandexchange.h"
#include "tables/workbook/workbook.h"

#include <QtEndian>

#include <memory>

using namespace lumera;

namespace {

struct Project
{
    std::unique_ptr<_cl_operandDataDeger *[]> slotArray {
        new _cl_operandDataDeger *[cl_vOperandSlotCount]()
    };
    _cl_operandManager manager{slotArray.get()};

    _cl_operandDataDeger *declare(const char *name, const char *type, const char *powerOn)
    {
        _cl_operandDataDeger *operand = manager.cl_fGetOrCreateOperand(QString::fromUtf8(name));
        operand->cl_vDataType = QString::fromUtf8(type);
        operand->cl_vPowerOnValue = QString::fromUtf8(powerOn);
        return operand;
    }

    QList<_cl_operandDataDeger *> operands() const
    {
        QList<_cl_operandDataDeger *> list;
        for (int slot = 0; slot < cl_vOperandSlotCount; ++slot)
            if (manager.cl_vSlots[slot])
                list << manager.cl_vSlots[slot];
        return list;
    }
};

// The operands the operand page's tests fill a project with: every kind the
// files treat apart.
void fill(Project &p)
{
    _cl_operandDataDeger *motor = p.declare("Motor1", "Word", "300");
    motor->cl_vDescription = QStringLiteral("Ana motor hızı");
    motor->cl_vModbusAddress = p.manager.cl_fFirstFreeModbusAddress(motor);
    p.declare("Level", "Real", "2.5");
    p.declare("Counter", "Double word", "")->cl_vRetentive = true;
    p.declare("Flags", "Byte", "7")->cl_vIsArray = true;
    _cl_operandDataDeger *input = p.declare("Start", "Bit", "0");
    input->cl_vFixed = true;
    input->cl_vSystemName = QStringLiteral("mem->IP[0]");
    input->cl_vDescription = QStringLiteral("I0.0");
    p.declare("Arg", "Integer", "0")->cl_vOwner = QStringLiteral("Sub1");
    p.declare("Secret", "Word", "0")->cl_vHidden = true;
    p.declare("12", "Sbt", "");
    p.manager.cl_fSyncModbusNameList();
}

// Operands a file made are declarations: a sound name, a type the page
// lists, a description the project's records can carry and a power-on
// value that reads.
void requireDeclarable(const _cl_operandDataDeger *operand)
{
    fuzz::cl_fRequire(_cl_operandChecks::cl_fNameError(operand->cl_vName).isEmpty());
    fuzz::cl_fRequire(_cl_operandChecks::cl_fIsDeclarableType(operand->cl_vDataType));
    fuzz::cl_fRequire(_cl_operandChecks::cl_fDescriptionError(operand->cl_vDescription).isEmpty());
    QString message;
    if (!operand->cl_vPowerOnValue.isEmpty())
        fuzz::cl_fRequire(_cl_operandChecks::cl_fCheckPowerOnValue(operand->cl_vDataType, operand->cl_vPowerOnValue,
                                                         &message));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::cl_fStart(false);
    if (fuzz::cl_fSeedFolder().isEmpty())
        return 0;
    Project source;
    fill(source);
    _cl_operandExchange exchange(&source.manager);
    const QString data = fuzz::cl_fInputFile(QByteArray(), QStringLiteral("seed.zdq"));
    if (exchange.cl_fWriteDataFile(data)) {
        QFile file(data);
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = file.readAll();
            fuzz::cl_fWriteSeed(QStringLiteral("datafile"), QByteArray(1, '\0') + bytes);
            // A file that announces more records than a project holds, in
            // front of the few it has: refused at its count.
            QByteArray announcing = bytes;
            qToBigEndian(qint32(cl_vOperandSlotCount + 1), announcing.data());
            fuzz::cl_fWriteSeed(QStringLiteral("datafile-count-past-slots"),
                                QByteArray(1, '\0') + announcing);
        }
    }
    const QString book = fuzz::cl_fInputFile(QByteArray(), QStringLiteral("seed.xlsx"));
    if (exchange.cl_fWriteWorkbook(book)) {
        QFile file(book);
        if (file.open(QIODevice::ReadOnly))
            fuzz::cl_fWriteSeed(QStringLiteral("workbook"), QByteArray(1, '\1') + file.readAll());
        fuzz::cl_fWriteSeed(QStringLiteral("workbook-parts"),
                            QByteArray(1, '\3') + fuzz::cl_fPartsOfWorkbook(book));
    }
    // A sheet with more operand rows than a project holds: refused at the
    // row past the limit.
    _cl_workbook rows;
    exchange.cl_fFillWorkbook(rows);
    for (int row = rows.cl_fLastRow() + 1; row <= cl_vOperandSlotCount + 2; ++row) {
        rows.cl_fWrite(row, 1, QStringLiteral("G%1").arg(row));
        rows.cl_fWrite(row, 3, QStringLiteral("Bit"));
    }
    const QString many = fuzz::cl_fInputFile(QByteArray(), QStringLiteral("rows.xlsx"));
    if (rows.cl_fSaveAs(many))
        fuzz::cl_fWriteSeed(QStringLiteral("workbook-rows-past-limit"),
                            QByteArray(1, '\3') + fuzz::cl_fPartsOfWorkbook(many));
    fuzz::cl_fSeedsWritten();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const QByteArray bytes = fuzz::cl_fBytes(data + 1, size - 1);
    const bool workbook = data[0] & 1;
    Project target;
    _cl_operandExchange exchange(&target.manager);
    _cl_operandExchange::_cl_readResult result;
    if (!workbook)
        result = exchange.cl_fReadDataFile(fuzz::cl_fInputFile(bytes, QStringLiteral("input.zdq")));
    else if (data[0] & 2)
        result = exchange.cl_fReadWorkbook(fuzz::cl_fWorkbookOfParts(bytes, QStringLiteral("input.xlsx")));
    else
        result = exchange.cl_fReadWorkbook(fuzz::cl_fInputFile(bytes, QStringLiteral("input.xlsx")));
    // The data file is always there to open; a workbook counts as opened
    // only when it reads as one.
    fuzz::cl_fRequire(workbook || result.cl_vOpened);

    const QList<_cl_operandDataDeger *> made = target.operands();
    fuzz::cl_fRequire(result.cl_vTaken >= 0);
    for (const _cl_operandDataDeger *operand : made) {
        requireDeclarable(operand);
        // What a data file gives is what the next data file writes back.
        fuzz::cl_fRequire(workbook || _cl_operandExchange::cl_fInDataFile(operand));
    }

    // What the project holds now goes into another project whole.
    Project again;
    _cl_operandExchange back(&again.manager);
    if (!workbook) {
        const QString path = fuzz::cl_fInputFile(QByteArray(), QStringLiteral("again.zdq"));
        fuzz::cl_fRequire(exchange.cl_fWriteDataFile(path));
        const _cl_operandExchange::_cl_readResult reread = back.cl_fReadDataFile(path);
        fuzz::cl_fRequire(reread.cl_vErrors.isEmpty());
    } else {
        const QString path = fuzz::cl_fInputFile(QByteArray(), QStringLiteral("again.xlsx"));
        fuzz::cl_fRequire(exchange.cl_fWriteWorkbook(path));
        const _cl_operandExchange::_cl_readResult reread = back.cl_fReadWorkbook(path);
        fuzz::cl_fRequire(reread.cl_vErrors.isEmpty());
    }
    int written = 0;
    for (const _cl_operandDataDeger *operand : made)
        written += workbook ? _cl_operandExchange::cl_fInWorkbook(operand)
                            : _cl_operandExchange::cl_fInDataFile(operand);
    fuzz::cl_fRequire(again.operands().size() == written);
    return 0;
}
