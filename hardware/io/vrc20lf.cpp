/*
 * Builds load-cell channels whose filter is set by two rows, and packs those rows into one filter
 * word per channel. The shared constructor first creates the rows of format 22, a measuring
 * frequency and a multiplier. The upgrade to format 23 then turns the frequency row into an on/off
 * switch and narrows the multiplier. Code generation therefore has to cope with either meaning of
 * the same row.
 */
#include "hardware/io/vrc20lf.h"

#include "hardware/tagitem.h"

namespace lumera {

namespace {

// The texts are only marked for translation here and stay as source texts. Their order matters,
// because the default is picked by index: 3 counts from 0 and gives "250 Hz".
const char *const frequencies[] = {
    QT_TRANSLATE_NOOP("lumera::_vrc20lf", "1600 Hz"), QT_TRANSLATE_NOOP("lumera::_vrc20lf", "800 Hz"),
    QT_TRANSLATE_NOOP("lumera::_vrc20lf", "400 Hz"),  QT_TRANSLATE_NOOP("lumera::_vrc20lf", "250 Hz"),
    QT_TRANSLATE_NOOP("lumera::_vrc20lf", "100 Hz"),  QT_TRANSLATE_NOOP("lumera::_vrc20lf", "80 Hz"),
    QT_TRANSLATE_NOOP("lumera::_vrc20lf", "60 Hz"),   QT_TRANSLATE_NOOP("lumera::_vrc20lf", "30 Hz"),
    QT_TRANSLATE_NOOP("lumera::_vrc20lf", "25 Hz"),   QT_TRANSLATE_NOOP("lumera::_vrc20lf", "10 Hz"),
    QT_TRANSLATE_NOOP("lumera::_vrc20lf", "5 Hz"),
};
constexpr int defaultFrequency = 3; // "250 Hz"

} // namespace

// Returns the untranslated texts, which serve as keys; the translation context stored with the row
// belongs to them.
QStringList _vrc20lf::cl_fFrekansSecenekleri()
{
    QStringList options;
    for (const char *text : frequencies)
        options << QString::fromUtf8(text);
    return options;
}

// Delegates with two channels and an editable multiplier name. Only the drawing is added, as
// picture and hidden channels come from the shared constructor.
_vrc20lf::_vrc20lf(int slot, _cl_operandManager *manager, int configVersion)
    : _vrc20lf(slot, manager, configVersion, QStringLiteral("VRC-20L"), 2, true)
{
    cl_vCizimDosyasi = QStringLiteral("vrc-20lF.svg");
}

_vrc20lf::_vrc20lf(int slot, _cl_operandManager *manager, int configVersion, const QString &modelText,
                   int channels, bool multiplierNameEditable)
    : _cl_yukHucresiModulu(slot, manager, modelText, QStringLiteral("HWR:R01 / SWR:V01"), channels,
                           cl_cSatirlar)
{
    cl_vResim = QStringLiteral("modul_alt_klemens.png");
    cl_vGizliKanallar = 2;
    // The rows of format 22; the upgrade redefines two of them.
    for (int k = 0; k < channels; ++k) {
        // Rows are numbered in the order added: full load 0, sensitivity 1, value 2, status 3,
        // wire count 4, frequency 5, multiplier 6. Here the filter rows come last, so the measured
        // value stands one place earlier than in a VRC-20L.
        _cl_tagtablo *table = cl_fKanalTablosu(k);
        cl_fSatirEkle(table, cl_fTamYukSatiri(k));
        cl_fSatirEkle(table, cl_fHassasiyetSatiri(k));
        cl_fSatirEkle(table, cl_fDegerSatiri(k));
        cl_fSatirEkle(table, cl_fDurumSatiri(k));
        cl_fSatirEkle(table, cl_fKabloSatiri());

        _cl_satirTanimi frequency;
        frequency.cl_vSecenekler = cl_fFrekansSecenekleri();
        // The class name is taken from this class and not from the object's own type, so a derived
        // model looks its options up in the context used by the frequency table.
        frequency.cl_vSecenekBaglami = staticMetaObject.className();
        frequency.cl_vTemelAd = frequency.cl_vSecenekler.at(defaultFrequency);
        frequency.cl_vAciklama = tr("Ölçüm frekansı");
        frequency.cl_vVarsayilan = frequency.cl_vSecenekler.at(defaultFrequency);
        frequency.cl_vEditor = 100;
        frequency.cl_vDegerDuzenlenir = true;
        cl_fSatirEkle(table, frequency);

        _cl_satirTanimi multiplier;
        multiplier.cl_vTemelAd = cl_fTemelAd(k, "SWFilterMult");
        multiplier.cl_vAciklama = tr("SW Filtre 0..15");
        multiplier.cl_vVarsayilan = QStringLiteral("4");
        multiplier.cl_vEditor = 101;
        // This flag differs between the models that share the constructor and holds for the
        // format-22 row.
        multiplier.cl_vAdDuzenlenir = multiplierNameEditable;
        multiplier.cl_vDegerDuzenlenir = true;
        multiplier.cl_vAralikKontrol = true;
        multiplier.cl_vMin = QStringLiteral("0");
        multiplier.cl_vMax = QStringLiteral("15");
        multiplier.cl_vOperand = true;
        multiplier.cl_vTip = cl_cInteger;
        cl_fSatirEkle(table, multiplier);
    }
    // Format 1 makes a new module pass through the same upgrade as an old one, so a module created
    // at format 23 or later has its two filter rows redefined at once.
    cl_vVersiyon = 1;
    cl_vOlusturmaVersiyonu = configVersion;
    _vrc20lf::cl_fVersiyonGuncelle(configVersion);
    // Converted before the numbering, a new module's filter switch keeps the
    // frequency's name, which the numbering leaves alone.
    cl_fNumarala();
}

void _vrc20lf::cl_fVersiyonGuncelle(int configVersion)
{
    if (cl_fAdimVar(configVersion, 23)) {
        // The two rows are redefined in place and none is added, so the row numbers used elsewhere
        // stay valid.
        for (int k = 0; k < cl_fKanalSayisi(); ++k) {
            _cl_satirTanimi adaptive;
            adaptive.cl_vTemelAd = tr("Adaptif_filtre");
            adaptive.cl_vAciklama = tr("Adaptif filtre Aktif/Pasif");
            // The switch by its keys, shown in the interface language.
            adaptive.cl_vVarsayilan = QString::fromUtf8(QT_TR_NOOP("Aktif"));
            adaptive.cl_vEditor = 100;
            adaptive.cl_vDegerDuzenlenir = true;
            adaptive.cl_vSecenekler =
                QStringList{QString::fromUtf8(QT_TR_NOOP("Pasif")), QString::fromUtf8(QT_TR_NOOP("Aktif"))};
            adaptive.cl_vSecenekBaglami = staticMetaObject.className();
            cl_fSatirTanimla(cl_fSatir(k, cl_cFiltreSatiri), adaptive);

            _cl_satirTanimi multiplier;
            // Same base name as in format 22, but the range shrinks from 0..15 to 0..7 and the
            // default drops from 4 to 2.
            multiplier.cl_vTemelAd = cl_fTemelAd(k, "SWFilterMult");
            multiplier.cl_vAciklama = tr("SW Filtre 0..7");
            multiplier.cl_vVarsayilan = QStringLiteral("2");
            multiplier.cl_vEditor = 101;
            multiplier.cl_vDegerDuzenlenir = true;
            multiplier.cl_vAralikKontrol = true;
            multiplier.cl_vMin = QStringLiteral("0");
            multiplier.cl_vMax = QStringLiteral("7");
            multiplier.cl_vOperand = true;
            multiplier.cl_vTip = cl_cInteger;
            cl_fSatirTanimla(cl_fSatir(k, cl_cCarpanSatiri), multiplier);
        }
    }
    // Set last, after the step check has been made against the old format.
    cl_vVersiyon = configVersion;
}

// Builds a channel's filter word from the switch and the multiplier. Bit 8 is the switch and the
// multiplier starts at bit 9, so the low byte stays 0.
QString _vrc20lf::cl_fFiltreKelimesi(int k)
{
    const _cl_tagitem *adaptive = cl_fKanalAktif(k) ? cl_fSatir(k, cl_cFiltreSatiri) : nullptr;
    const _cl_tagitem *multiplier = cl_fKanalAktif(k) ? cl_fSatir(k, cl_cCarpanSatiri) : nullptr;
    // An inactive channel or a missing row still yields a word, because the entry has a fixed
    // length and a gap would shift the words after it.
    if (!adaptive || !multiplier)
        return QStringLiteral("CVal(0),");
    // The switch by its key, whatever words it was kept in. A format-22
    // frequency is never off.
    const bool off = adaptive->cl_fSecenekAnahtari(adaptive->cl_vDeger) == QLatin1String("Pasif");
    bool isNumber = false;
    qint64 m = multiplier->cl_vDeger.toLongLong(&isNumber, 10);
    // Text that is not a decimal number counts as multiplier 0; with the filter on the word is
    // then 256.
    if (!isNumber)
        m = 0;
    // On with multiplier 2 gives (1 + 4) << 8 = 1280, off gives 4 << 8 = 1024. A format-22 row
    // with its default 4 gives 9 << 8 = 2304. The conversion to unsigned comes before the shift,
    // so a negative value has a defined result too.
    const quint64 bits = quint64((off ? 0 : 1) + 2 * m) << 8;
    // The mask keeps the result within 16 bits: 31 << 8 = 7936, for multiplier 15, passes
    // unchanged, while bits from a larger number are cut off.
    return QStringLiteral("CVal(") + QString::number(bits & 0xFFFF) + QStringLiteral("),");
}

void _vrc20lf::cl_fKodUret(int imageRevision, QStringList &moduleMapLines, QStringList &modulInitLines,
                           QStringList &, QStringList &, QStringList &, QStringList &, QStringList &)
{
    cl_vImajRevizyonu = imageRevision;
    // Both filter words come first, then full load, sensitivity, the shared mask and the two
    // address pairs, 11 words in all. Channel 0 leads each pair, and an unused channel keeps its
    // place in the filter pair with a 0.
    moduleMapLines
        << cl_fHaritaBasi(QStringLiteral("VRC_TYPE_20LF"), 11) << QStringLiteral("//new filter")
        << cl_fFiltreKelimesi(0) + cl_fFiltreKelimesi(1) << QStringLiteral("//max yuk")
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
