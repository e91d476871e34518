#pragma once

#include "hardware/io/dijitalmodul.h"

namespace lumera {

// The digital output module "VRC-16T": sixteen outputs with their power-on states, written at start-up by the
// module initialisation; from format 17 on a word row writes all outputs in every scan through its hidden
// helper word.
class _cl_vrc16t : public _cl_dijitalModul
{
    Q_OBJECT

public:
    static constexpr int cl_cKanalSayisi = 16;

    _cl_vrc16t(int slot, _cl_operandManager *manager, int configVersion);

    void cl_fSlotAta(int slot) override;
    void cl_fVarsayilanBolum() override;
    void cl_fKodUret(int imageRevision, QStringList &moduleMapLines, QStringList &modulInitLines,
                     QStringList &moduleDeclLines, QStringList &moduleFunctionLines,
                     QStringList &moduleCycleLines, QStringList &defineLines,
                     QStringList &moduleAppInitLines) override;
    _cl_elektrikcizim *cl_fElektrikCizim() override;
    void cl_fVersiyonGuncelle(int configVersion) override;
    void cl_fComboSecildi(const QString &section) override;
};

} // namespace lumera
