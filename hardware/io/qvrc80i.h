#pragma once

#include "hardware/io/dijitalmodul.h"

namespace lumera {

// The digital input module "VRC-80I": eight inputs with their filter values and, from format 5 on, the input
// type (pnp or npn); from format 17 on a word row reads all inputs in every scan. Its module-map row also
// carries the output addresses of its slot.
class _qvrc80i : public _cl_dijitalModul
{
    Q_OBJECT

public:
    static constexpr int cl_cKanalSayisi = 8;

    _qvrc80i(int slot, _cl_operandManager *manager, int configVersion);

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
