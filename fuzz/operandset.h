#pragma once

#include "core/operandmanager.h"

#include <memory>

namespace lumera::fuzz {

// The operand manager of the targets that need a few operands: some of the
// kinds message items and panel displays show, and the operand groups the
// group texts are offered.
struct OperandSet
{
    OperandSet()
    {
        const auto add = [this](const char *name, const char *type) {
            manager.cl_fGetOrCreateOperand(QString::fromUtf8(name))->cl_vDataType = QString::fromUtf8(type);
        };
        add("Seviye", "Word");
        add("Motor", "Bit");
        add("Sicaklik", "Real");
        add("T1", "Integer");
        manager.cl_fRefreshCompleter();
        manager.cl_vMesajKumeListesi = {{QStringLiteral("Alarmlar"), QStringLiteral("cl_vKumeNo0"), 2, 3},
                                        {QStringLiteral("Bitler"), QStringLiteral("cl_vKumeNo1"), 1, 4}};
    }

    std::unique_ptr<_cl_operandDataDeger *[]> slotArray {
        new _cl_operandDataDeger *[cl_vOperandSlotCount]()
    };
    _cl_operandManager manager{slotArray.get()};
};

} // namespace lumera::fuzz
