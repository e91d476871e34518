/*
 * Builds load-cell channels, one tag table per channel, and writes their settings and addresses as
 * a module-map entry. A public constructor makes the two-channel model, while a protected one lets
 * a one-channel model reuse the rows with its own name and filter default. Rows are found by fixed
 * positions, so creation, upgrade and code generation must agree on their order.
 */
#include "hardware/io/vrc20l.h"

namespace lumera {

// The filter default "10" belongs to the two-channel model. Picture, drawing and hidden channels
// are set here, after the shared constructor, so a derived model that uses the protected one must
// set its own.
_vrc20l::_vrc20l(int slot, _cl_operandManager *manager, int configVersion)
    : _vrc20l(slot, manager, configVersion, QStringLiteral("VRC-20L"), 2, "10")
{
    cl_vResim = QStringLiteral("modul_alt_klemens.png");
    cl_vCizimDosyasi = QStringLiteral("vrc-20l.svg");
    cl_vGizliKanallar = 2;
}

_vrc20l::_vrc20l(int slot, _cl_operandManager *manager, int configVersion, const QString &modelText,
                 int channels, const char *filterDefault)
    : _cl_yukHucresiModulu(slot, manager, modelText, QStringLiteral("HWR:R02 / SWR:V01"), channels,
                           cl_cSatirlar)
{
    // The order gives the row numbers: full load 0, sensitivity 1, filter 2, value 3, status 4.
    // cl_cFiltreSatiri and cl_cSatirlar rely on it, so a new row may only go at the end.
    for (int k = 0; k < channels; ++k) {
        _cl_tagtablo *table = cl_fKanalTablosu(k);
        cl_fSatirEkle(table, cl_fTamYukSatiri(k));
        cl_fSatirEkle(table, cl_fHassasiyetSatiri(k));
        _cl_satirTanimi filter;
        filter.cl_vTemelAd = cl_fTemelAd(k, "Filter");
        filter.cl_vAciklama = tr("Giriş filtresi");
        filter.cl_vVarsayilan = QLatin1String(filterDefault);
        filter.cl_vEditor = 101;
        filter.cl_vAdDuzenlenir = true;
        filter.cl_vDegerDuzenlenir = true;
        filter.cl_vAralikKontrol = true;
        filter.cl_vMin = QStringLiteral("0");
        filter.cl_vMax = QStringLiteral("1000");
        filter.cl_vOperand = true;
        filter.cl_vTip = cl_cInteger;
        cl_fSatirEkle(table, filter);
        cl_fSatirEkle(table, cl_fDegerSatiri(k));
        cl_fSatirEkle(table, cl_fDurumSatiri(k));
    }
    // Format 1 is the starting point from which the upgrade below decides which steps are still
    // due.
    cl_vVersiyon = 1;
    cl_vOlusturmaVersiyonu = configVersion;
    // The later rows directly, as the upgrade adds them.
    _vrc20l::cl_fVersiyonGuncelle(configVersion);
    cl_fNumarala();
}

void _vrc20l::cl_fVersiyonGuncelle(int configVersion)
{
    // The wire-count row is appended behind the status row and becomes row 5, the last position in
    // cl_cSatirlar.
    if (cl_fAdimVar(configVersion, 5))
        for (int k = 0; k < cl_fKanalSayisi(); ++k)
            cl_fSatirEkle(cl_vTagTablolari[k], cl_fKabloSatiri());
    cl_vVersiyon = configVersion;
}

void _vrc20l::cl_fKodUret(int imageRevision, QStringList &moduleMapLines, QStringList &modulInitLines,
                          QStringList &, QStringList &, QStringList &, QStringList &, QStringList &)
{
    cl_vImajRevizyonu = imageRevision;
    // Each pair puts channel 0 before channel 1. With one mask word for both channels, the five
    // pairs make 5 * 2 + 1 = 11, the length given at the start.
    moduleMapLines
        << cl_fHaritaBasi(QStringLiteral("VRC_TYPE_20L"), 11) << QStringLiteral("//filtre val")
        << cl_fAyarKelimesi(0, cl_cFiltreSatiri, false) + cl_fAyarKelimesi(1, cl_cFiltreSatiri, false)
        << QStringLiteral("//max yuk")
        << cl_fAyarKelimesi(0, cl_cTamYukSatiri, false) + cl_fAyarKelimesi(1, cl_cTamYukSatiri, false)
        << QStringLiteral("//sens")
        << cl_fAyarKelimesi(0, cl_cHassasiyetSatiri, true) + cl_fAyarKelimesi(1, cl_cHassasiyetSatiri, true)
        << QStringLiteral("//enable mask") << cl_fMaskeKelimesi() << QStringLiteral("//adres")
        << cl_fAdresKelimesi(0, cl_cSatirlar.cl_vDeger) + cl_fAdresKelimesi(1, cl_cSatirlar.cl_vDeger)
        << QStringLiteral("//adres")
        << cl_fAdresKelimesi(0, cl_cSatirlar.cl_vDurum) + cl_fAdresKelimesi(1, cl_cSatirlar.cl_vDurum);
    cl_fBaslangicDegerleri(modulInitLines);
}

} // namespace lumera
