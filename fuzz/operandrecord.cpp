// Operand records as the project stream holds them (any version), read as a
// project (first byte even) or as an import.
#include "core/operanddatadeger.h"
#include "fuzz/fuzzsupport.h"

#include <QDataStream>

using namespace lumera;

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::cl_fStart(false);
    if (fuzz::cl_fSeedFolder().isEmpty())
        return 0;
    _cl_operandDataDeger record;
    record.cl_vName = QStringLiteral("Motor");
    record.cl_vDataType = QStringLiteral("Word");
    record.cl_vDescription = QStringLiteral("Ana motor\nhızı");
    record.cl_vPowerOnValue = QStringLiteral("12");
    record.cl_vSystemName = QStringLiteral("mem->QP[3]");
    record.cl_vModbusAddress = 40012;
    record.cl_vSlot = 42;
    for (bool noModbus : {false, true}) {
        QByteArray bytes(1, '\0');
        // Append keeps the zero option byte already in the array and puts the record behind it.
        // Its low bit is clear, so both seeds are read back as a project.
        QDataStream out(&bytes, QIODevice::Append);
        record.cl_fSave(out, noModbus);
        fuzz::cl_fWriteSeed(noModbus ? QStringLiteral("record-nomodbus") : QStringLiteral("record"), bytes);
    }
    fuzz::cl_fSeedsWritten();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The option byte must exist, and size - 1 would wrap round to a huge length for an empty
    // input.
    if (size < 1)
        return 0;
    const QByteArray bytes = fuzz::cl_fBytes(data + 1, size - 1);
    QDataStream in(bytes);
    _cl_operandDataDeger record;
    // Records are read back to back into the same object until the bytes end or a load returns
    // false.
    while (!in.atEnd() && record.cl_fLoad(in, data[0] & 1)) {
    }
    return 0;
}
