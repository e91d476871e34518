#pragma once

#include "hardware/io/dijitalmodul.h"

namespace lumera {

// The constants of one digital module with inputs and outputs.
struct _cl_girisCikisTanimi
{
    const char *cl_vModel;
    int cl_vKanalSayisi; // inputs, and as many outputs
    const char *cl_vRevizyon;
    const char *cl_vResim;
    const char *cl_vTip;      // module-map type constant
    const char *cl_vCizim;    // drawing file
    const char *cl_vSifirlar; // closes the word read: the unused bit values
    const char *cl_vBoslar;   // closes the word write: the unused bit pointers
    // Outputs whose name is not the generated one are drawn whether used or
    // not, and outputs 2-3 and 4-7 have group layers of their own.
    bool cl_vAdiDegisenCikisCizilir;
};

// The digital modules with inputs and outputs ("VRC-88R", "VRC-44R",
// "VRC-88T"): table 0 holds the inputs with their filter values, table 1
// the outputs with their power-on states. Format 5 added the input type
// ("pnp"), format 17 the word rows that read all inputs ("InpWord") and write
// all outputs ("OutWord", with its hidden helper "OutWordHlp") in every scan.
// The module map row always carries the eight input, output and filter
// addresses of the slot.
class _cl_girisCikisModulu : public _cl_dijitalModul
{
    Q_OBJECT

public:
    static constexpr int cl_cGirisTablosu = 0;
    static constexpr int cl_cCikisTablosu = 1;
    static constexpr int cl_cHaritaKanali = 8;

    _cl_girisCikisModulu(const _cl_girisCikisTanimi &constants, int slot, _cl_operandManager *manager,
                         int configVersion);

    void cl_fSlotAta(int slot) override;
    void cl_fVarsayilanBolum() override;
    void cl_fKodUret(int imageRevision, QStringList &moduleMapLines, QStringList &modulInitLines,
                     QStringList &moduleDeclLines, QStringList &moduleFunctionLines,
                     QStringList &moduleCycleLines, QStringList &defineLines,
                     QStringList &moduleAppInitLines) override;
    _cl_elektrikcizim *cl_fElektrikCizim() override;
    void cl_fVersiyonGuncelle(int configVersion) override;
    void cl_fComboSecildi(const QString &section) override;

    const _cl_girisCikisTanimi &cl_vTanim;
};

} // namespace lumera
