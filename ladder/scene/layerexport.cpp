// A page written to a sub-program exchange file (.lad): the page's name and C
// identifier, the operands the page needs (its own locals and every operand
// an object of the page uses, each once, in slot order), then the page record
// with the objects naming their operands.
#include "core/operanddatadeger.h"
#include "core/operandmanager.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/object.h"
#include "platform/safesavefile.h"

#include <QDataStream>
#include <QSet>

namespace lumera {

namespace {
constexpr qint32 kExchangeVersion = 1;
} // namespace

void _cl_layer::cl_fWriteExchangeRecord(QDataStream &stream)
{
    cl_fNeedItems();
    QSet<const _cl_operandDataDeger *> used;
    for (const _cl_object *object : qAsConst(cl_vObjects)) {
        if (!object)
            continue;
        for (int slot = 0; slot < object->cl_fSlotCount(); ++slot) {
            if (const _cl_operandDataDeger *operand = object->cl_fOperand(slot))
                used.insert(operand);
        }
    }
    QList<const _cl_operandDataDeger *> operands;
    if (cl_vOperandManager) {
        for (int slot = 0; slot < cl_vOperandSlotCount; ++slot) {
            const _cl_operandDataDeger *operand = cl_vOperandManager->cl_vSlots[slot];
            if (!operand)
                continue;
            const bool local = !operand->cl_vOwner.isEmpty() && operand->cl_vOwner == cl_vCIdentifier;
            if (local || used.contains(operand))
                operands.append(operand);
        }
    }
    stream << kExchangeVersion << cl_vName << cl_vCIdentifier << qint32(operands.size());
    for (const _cl_operandDataDeger *operand : qAsConst(operands)) {
        stream << operand->cl_vName;
        operand->cl_fSave(stream, true);
    }
    cl_fLayerYaz(stream, true);
}

bool _cl_layer::cl_fExportToFile(const QString &fileName, QString *error)
{
    // Written whole or not at all: an earlier file of that name stays as it
    // was when the new one cannot be completed.
    SafeSaveFile file(fileName);
    bool saved = file.cl_fOpen();
    if (saved) {
        QDataStream stream(file.cl_fDevice());
        cl_fWriteExchangeRecord(stream);
        if (stream.status() != QDataStream::Ok)
            file.cl_fCancel();
        saved = stream.status() == QDataStream::Ok && file.cl_fCommit();
    }
    if (!saved && error)
        *error = file.cl_fErrorString();
    return saved;
}

} // namespace lumera
