#pragma once

#include "hardware/temperature/sicaklikmodulu.h"

namespace lumera {

// The universal temperature input module "VRC-40U" (its model text is "VRC-42U"): four inputs, each for any
// sensor of the universal family, and each able to run a PID loop of the project for a build.
class _cl_42u : public _cl_sicaklikModulu
{
    Q_OBJECT

public:
    static constexpr int cl_cKanalSayisi = 4;

    _cl_42u(int slot, _cl_operandManager *manager, int configVersion);

    void cl_fKodUret(int imageRevision, QStringList &moduleMapLines, QStringList &modulInitLines,
                     QStringList &moduleDeclLines, QStringList &moduleFunctionLines,
                     QStringList &moduleCycleLines, QStringList &defineLines,
                     QStringList &moduleAppInitLines) override;
    bool cl_fPIDOperandBagla(_cl_pidBlockInfo *block) override;
    void cl_fPIDBaglantiTemizle() override;
    _cl_elektrikcizim *cl_fElektrikCizim() override;
    void cl_fVersiyonGuncelle(int configVersion) override;
    // A ladder PID object whose input is an active channel's value: 5.
    int cl_fPIDOperandAdDegisti(QString pidName, QString inputName) override;
};

} // namespace lumera
