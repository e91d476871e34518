#pragma once

#include "hardware/io/dijitalmodul.h"

namespace lumera {

// The digital output module "VRC-08T": eight outputs with their power-on states, written at application
// start-up; from format 17 on a word row writes all outputs in every scan through a helper word the user can
// see and rename. Its module-map row also carries the input and filter addresses of its slot.
class _qvrc08t : public _cl_dijitalModul
{
    Q_OBJECT

public:
    static constexpr int cl_cKanalSayisi = 8;

    _qvrc08t(int slot, _cl_operandManager *manager, int configVersion);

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
