/*
 * Sets up a two-channel universal input module and passes its PID and drawing work to shared
 * helpers, giving them its channel count.
 */
#include "hardware/temperature/20u.h"

namespace lumera {

_cl_20u::_cl_20u(int slot, _cl_operandManager *manager, int configVersion)
    : _cl_sicaklikModulu(slot, manager, QStringLiteral("VRC-20u"), cl_cKanalSayisi)
{
    cl_vBosAlanGenisligi = -1;
    // The channel tables must exist before cl_fNumarala below can name their rows.
    for (int k = 0; k < cl_cKanalSayisi; ++k)
        cl_fKanalTablosu(k, cl_cEvrensel);
    cl_vVersiyon = 1;
    cl_vOlusturmaVersiyonu = configVersion;
    // Named by class because virtual dispatch inside a constructor does not reach a derived
    // override.
    _cl_20u::cl_fVersiyonGuncelle(configVersion);
    cl_fNumarala();
}

void _cl_20u::cl_fVersiyonGuncelle(int configVersion)
{
    cl_fKabloSayisiYukselt(configVersion);
}

void _cl_20u::cl_fKodUret(int imageRevision, QStringList &moduleMapLines, QStringList &, QStringList &,
                          QStringList &, QStringList &, QStringList &, QStringList &)
{
    cl_vImajRevizyonu = imageRevision;
    // With two channels passed, the shared map writer fills positions 2 and 3 as off.
    cl_fEvrenselHarita(moduleMapLines, QStringLiteral("VRC_TYPE_20U"), cl_cKanalSayisi);
}

bool _cl_20u::cl_fPIDOperandBagla(_cl_pidBlockInfo *block)
{
    return pidkanallari::bagla(*this, cl_oPIDBloklari, cl_cKanalSayisi, block);
}

void _cl_20u::cl_fPIDBaglantiTemizle()
{
    // Clears the full channel capacity, not just the two channels that binding uses.
    pidkanallari::temizle(*this, cl_oPIDBloklari, pidkanallari::cl_cKanalKapasitesi);
}

int _cl_20u::cl_fPIDOperandAdDegisti(QString pidName, QString inputName)
{
    return pidkanallari::adBagla(*this, cl_cKanalSayisi, pidName, inputName, 1);
}

_cl_elektrikcizim *_cl_20u::cl_fElektrikCizim()
{
    return cl_fKanalCizimi(QStringLiteral("vrc-20u.svg"), cl_cKanalSayisi);
}

} // namespace lumera
