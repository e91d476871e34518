/*
 * Sets up a four-channel universal input module and passes its map row, PID binding and drawing to
 * helpers shared with the two-channel one.
 */
#include "hardware/temperature/42u.h"

namespace lumera {

_cl_42u::_cl_42u(int slot, _cl_operandManager *manager, int configVersion)
    : _cl_sicaklikModulu(slot, manager, QStringLiteral("VRC-42U"), cl_cKanalSayisi)
{
    // Tables come first, since the numbering at the end works on their rows.
    for (int k = 0; k < cl_cKanalSayisi; ++k)
        cl_fKanalTablosu(k, cl_cEvrensel);
    cl_vVersiyon = 1;
    cl_vOlusturmaVersiyonu = configVersion;
    _cl_42u::cl_fVersiyonGuncelle(configVersion);
    cl_fNumarala();
}

void _cl_42u::cl_fVersiyonGuncelle(int configVersion)
{
    cl_fKabloSayisiYukselt(configVersion);
}

void _cl_42u::cl_fKodUret(int imageRevision, QStringList &moduleMapLines, QStringList &, QStringList &,
                          QStringList &, QStringList &, QStringList &, QStringList &)
{
    cl_vImajRevizyonu = imageRevision;
    // The map type says 40U although the model text is "VRC-42U", so neither can be derived from
    // the other.
    cl_fEvrenselHarita(moduleMapLines, QStringLiteral("VRC_TYPE_40U"), cl_cKanalSayisi);
}

bool _cl_42u::cl_fPIDOperandBagla(_cl_pidBlockInfo *block)
{
    // Binding offers the block to the four channels; clearing below covers the whole capacity of
    // cl_oPIDBloklari.
    return pidkanallari::bagla(*this, cl_oPIDBloklari, cl_cKanalSayisi, block);
}

void _cl_42u::cl_fPIDBaglantiTemizle()
{
    pidkanallari::temizle(*this, cl_oPIDBloklari, pidkanallari::cl_cKanalKapasitesi);
}

int _cl_42u::cl_fPIDOperandAdDegisti(QString pidName, QString inputName)
{
    return pidkanallari::adBagla(*this, cl_cKanalSayisi, pidName, inputName, 5);
}

_cl_elektrikcizim *_cl_42u::cl_fElektrikCizim()
{
    return cl_fKanalCizimi(QStringLiteral("vrc-40u.svg"), cl_cKanalSayisi);
}

} // namespace lumera
