#pragma once

#include "hardware/temperature/sicaklikmodulu.h"

namespace lumera {

// The universal temperature input module "VRC-20U" (its model text is "VRC-20u"): two inputs of the universal
// family; its module-map row has the four positions of "VRC-40U", the last two always off. A switched-off
// channel's empty area has no minimum width.
class _cl_20u : public _cl_sicaklikModulu
{
    Q_OBJECT

public:
    static constexpr int cl_cKanalSayisi = 2;

    _cl_20u(int slot, _cl_operandManager *manager, int configVersion);

    void cl_fKodUret(int imageRevision, QStringList &moduleMapLines, QStringList &modulInitLines,
                     QStringList &moduleDeclLines, QStringList &moduleFunctionLines,
                     QStringList &moduleCycleLines, QStringList &defineLines,
                     QStringList &moduleAppInitLines) override;
    bool cl_fPIDOperandBagla(_cl_pidBlockInfo *block) override;
    void cl_fPIDBaglantiTemizle() override;
    _cl_elektrikcizim *cl_fElektrikCizim() override;
    void cl_fVersiyonGuncelle(int configVersion) override;
    // A ladder PID object whose input is an active channel's value: 1.
    int cl_fPIDOperandAdDegisti(QString pidName, QString inputName) override;
};

} // namespace lumera
