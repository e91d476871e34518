/*
 * Builds the one-channel load-cell module on the two-channel class, whose protected constructor
 * creates the rows. Code generation is overridden because the single channel sits in the second
 * place of an entry laid out for two.
 */
#include "hardware/io/vrc10l.h"

namespace lumera {

// The protected base constructor leaves picture, drawing and hidden-channel count alone, so they
// have to be set here.
_cl_vrc10l::_cl_vrc10l(int slot, _cl_operandManager *manager, int configVersion)
    : _vrc20l(slot, manager, configVersion, QStringLiteral("VRC-10L"), 1, "1")
{
    cl_vResim = QStringLiteral("modul_alt_klemens_yrm.png");
    cl_vCizimDosyasi = QStringLiteral("vrc-10l.svg");
    cl_vGizliKanallar = 1;
    cl_vKutuBoyutu = AnahtarBicimi::EtiketBoyutu;
    cl_vKombodanBolum = true;
}

void _cl_vrc10l::cl_fKodUret(int imageRevision, QStringList &moduleMapLines, QStringList &modulInitLines,
                             QStringList &, QStringList &, QStringList &, QStringList &, QStringList &)
{
    cl_vImajRevizyonu = imageRevision;
    // Each placeholder of the empty first place is a line of its own, and
    // the entry ends with an empty line.
    const QString zero = QStringLiteral("CVal(0),");
    const QString noAddress = QStringLiteral("DMY_Addr(),");
    // The length 11 counts two filter, two full-load and two sensitivity words, one mask and two
    // pairs of addresses. Channel index 0 is passed because the channel owns table 0, although it
    // fills the second place.
    moduleMapLines << cl_fHaritaBasi(QStringLiteral("VRC_TYPE_10L"), 11) << zero
                   << QStringLiteral("//filtre val") << cl_fAyarKelimesi(0, cl_cFiltreSatiri, false) << zero
                   << QStringLiteral("//max yuk") << cl_fAyarKelimesi(0, cl_cTamYukSatiri, false) << zero
                   << QStringLiteral("//sens") << cl_fAyarKelimesi(0, cl_cHassasiyetSatiri, true)
                   << QStringLiteral("//enable mask") << cl_fMaskeKelimesi() << noAddress
                   << QStringLiteral("//adres") << cl_fAdresKelimesi(0, cl_cSatirlar.cl_vDeger) << noAddress
                   << QStringLiteral("//adres") << cl_fAdresKelimesi(0, cl_cSatirlar.cl_vDurum) << QString();
    cl_fBaslangicDegerleri(modulInitLines);
}

} // namespace lumera
