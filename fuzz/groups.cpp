// The project block of retentive names and call parameter bindings.
#include "core/bindinggroup.h"
#include "core/operandmanager.h"
#include "fuzz/fuzzsupport.h"

#include <QDataStream>
#include <QVector>

using namespace lumera;

// Feeds each input, as raw bytes, to cl_fLoadGroups of an operand manager made fresh for that
// input. When a seed folder is set, start-up instead fills a manager with three retentive names
// and one binding group under key 7, and has cl_fSaveGroups write the seed that the loader is then
// fed. The loader's outcome is not checked, so a run shows only whether loading ends normally.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::cl_fStart(false);
    if (fuzz::cl_fSeedFolder().isEmpty())
        return 0;
    QVector<_cl_operandDataDeger *> slotArray(cl_vOperandSlotCount, nullptr);
    _cl_operandManager manager(slotArray.data());
    manager.cl_vRetentiveNames = QStringList({"Motor", "_bos_", "Hiz"});
    auto *group = new _cl_bindingGroup;
    group->cl_vSubProgramKey = QStringLiteral("altprog3");
    _cl_paramBinding binding;
    binding.cl_vParameter = QStringLiteral("girdi");
    binding.cl_vType = QStringLiteral("Word");
    binding.cl_vOperand = QStringLiteral("Motor");
    binding.cl_vDescription = QStringLiteral("hız");
    group->cl_vBindings.insert(binding.cl_vParameter, binding);
    manager.cl_vParamBindings.insert(7, group);
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    manager.cl_fSaveGroups(out);
    fuzz::cl_fWriteSeed(QStringLiteral("groups"), bytes);
    fuzz::cl_fSeedsWritten();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Static, so the table is allocated and nulled once, not for each input; the manager gets only
    // a raw pointer into it, so it has to outlive the manager.
    static QVector<_cl_operandDataDeger *> slotArray(cl_vOperandSlotCount, nullptr);
    _cl_operandManager manager(slotArray.data());
    const QByteArray bytes = fuzz::cl_fBytes(data, size);
    QDataStream in(bytes);
    manager.cl_fLoadGroups(in);
    return 0;
}
