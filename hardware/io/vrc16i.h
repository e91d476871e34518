#pragma once

#include "hardware/io/dijitalmodul.h"

namespace lumera {

// The digital input module "VRC-16I": sixteen inputs with their filter values; from format 17 on a word row
// reads all of them in every scan.
class _cl_vrc16i : public _cl_dijitalModul
{
    Q_OBJECT

public:
    static constexpr int cl_cKanalSayisi = 16;

    _cl_vrc16i(int slot, _cl_operandManager *manager, int configVersion);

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
