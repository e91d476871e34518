/*
 * Builds the one-channel form of the load-cell module with the software filter. Rows, picture and
 * format upgrade come from the two-channel base; only the drawing and the module-map entry differ,
 * since the channel fills the second place of each pair.
 */
#include "hardware/io/vrc10lf.h"

namespace lumera {

// The final false locks the multiplier's name in the format-22 row; the upgrade to format 23
// defines that row anew without this flag.
_vrc10lf::_vrc10lf(int slot, _cl_operandManager *manager, int configVersion)
    : _vrc20lf(slot, manager, configVersion, QStringLiteral("VRC-10LF"), 1, false)
{
    // The drawing hides the wiring of both channels and draws channel 0.
    cl_vCizimDosyasi = QStringLiteral("vrc-10lF.svg");
}

void _vrc10lf::cl_fKodUret(int imageRevision, QStringList &moduleMapLines, QStringList &modulInitLines,
                           QStringList &, QStringList &, QStringList &, QStringList &, QStringList &)
{
    cl_vImajRevizyonu = imageRevision;
    // The placeholders of the empty first place lead the data lines.
    const QString zero = QStringLiteral("CVal(0),");
    const QString noAddress = QStringLiteral("DMY_Addr(),");
    // The entry keeps the 11 words of the two-channel layout: 2 + 2 + 2 settings, 1 mask and 2 + 2
    // addresses, so leaving out a placeholder would move the words behind it.
    moduleMapLines << cl_fHaritaBasi(QStringLiteral("VRC_TYPE_10LF"), 11) << QStringLiteral("//new filter")
                   << zero + cl_fFiltreKelimesi(0) << QStringLiteral("//max yuk")
                   << zero + cl_fAyarKelimesi(0, cl_cTamYukSatiri, false) << QStringLiteral("//sens")
                   << zero + cl_fAyarKelimesi(0, cl_cHassasiyetSatiri, true)
                   << QStringLiteral("//enable mask") << cl_fMaskeKelimesi() << QStringLiteral("//adres")
                   << noAddress + cl_fAdresKelimesi(0, cl_cSatirlar.cl_vDeger) << QStringLiteral("//adres")
                   << noAddress + cl_fAdresKelimesi(0, cl_cSatirlar.cl_vDurum);
    cl_fBaslangicDegerleri(modulInitLines);
}

} // namespace lumera
