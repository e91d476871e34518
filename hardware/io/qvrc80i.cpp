/*
 * Builds the tag table, page, generated C lines and wiring drawing of an eight-input module. The
 * constructor fills table 0 with the input rows, and the version steps may append an input type
 * row and then a word row. Code generation finds the word row by index and base name, while the
 * drawing looks up the type row in the same way. The slot number decides the address range used in
 * the generated lines.
 */
#include "hardware/io/qvrc80i.h"

#include "core/elektrikcizim.h"
#include "hardware/tagitem.h"
#include "hardware/tagtablo.h"

namespace lumera {

namespace {

constexpr int qvrc80iTable = 0;
// Inputs take rows 0 to 7, the type row is 8 and the word row 9.
constexpr int typeRow = _qvrc80i::cl_cKanalSayisi;
constexpr int qvrc80iWordRow = _qvrc80i::cl_cKanalSayisi + 1;

} // namespace

_qvrc80i::_qvrc80i(int slot, _cl_operandManager *manager, int configVersion)
    : _cl_dijitalModul(slot, manager, QStringLiteral("VRC-80I"), QStringLiteral("HWR:R05 / SWR:V01"))
{
    cl_vTagTabloSayisi = 1;
    _cl_tagtablo *inputs = cl_fTabloYap(qvrc80iTable, cl_fFiltreBasligi());
    for (int i = 0; i < cl_cKanalSayisi; ++i)
        cl_fSatirEkle(inputs, cl_fGirisSatiri(i));
    cl_fGirisAdresleri(qvrc80iTable, cl_cKanalSayisi, slot);
    cl_vBolumler << cl_fGirislerBolumu();
    cl_vResim = QStringLiteral("modul_ust_klemens.png");
    cl_vVersiyon = 1;
    cl_vOlusturmaVersiyonu = configVersion;
    // Runs after the eight input rows exist, because the type and word rows must follow them.
    _qvrc80i::cl_fVersiyonGuncelle(configVersion);
}

void _qvrc80i::cl_fVersiyonGuncelle(int configVersion)
{
    // Step 5 must stay before step 17: with the order reversed, the word row would land on index 8
    // and the lookups by row index would miss.
    if (cl_fAdimVar(configVersion, 5))
        cl_fSatirEkle(cl_vTagTablolari[qvrc80iTable], cl_fGirisTipiSatiri());
    if (cl_fAdimVar(configVersion, 17))
        cl_fSatirEkle(cl_vTagTablolari[qvrc80iTable], cl_fGirisWordSatiri());
    cl_vVersiyon = configVersion;
    cl_fNumarala();
}

void _qvrc80i::cl_fSlotAta(int slot)
{
    cl_vSlotNo = slot;
    cl_fTagAdresleriGuncelle(slot, cl_fTagNo());
    cl_fGirisAdresleri(qvrc80iTable, cl_cKanalSayisi, slot);
}

void _qvrc80i::cl_fComboSecildi(const QString &section)
{
    if (section.isEmpty() || section == cl_fGirislerBolumu())
        cl_fTagTabloSayfasi(cl_vTagTablolari[qvrc80iTable], 5, qvrc80iTable);
}

void _qvrc80i::cl_fVarsayilanBolum()
{
    cl_fTagTabloSayfasi(cl_vTagTablolari[qvrc80iTable], 5, qvrc80iTable);
}

void _qvrc80i::cl_fKodUret(int imageRevision, QStringList &moduleMapLines, QStringList &, QStringList &,
                           QStringList &, QStringList &moduleCycleLines, QStringList &,
                           QStringList &moduleAppInitLines)
{
    cl_vImajRevizyonu = imageRevision;
    // First point of this slot; input i gets its filter line for point first + i.
    const int first = cl_vSlotNo * cl_cSlotNoktasi;
    moduleMapLines << cl_fHaritaBasi(QStringLiteral("VRC_TYPE_80I"), 3 * cl_cKanalSayisi)
                   << cl_fAdresKalemi("IP_Addr", first, cl_cKanalSayisi)
                   << cl_fAdresKalemi("QP_Addr", first, cl_cKanalSayisi)
                   << cl_fAdresKalemi("IPFil_Addr", first, cl_cKanalSayisi);
    for (int i = 0; i < cl_cKanalSayisi; ++i)
        moduleAppInitLines << cl_fFiltreSatiri(qvrc80iTable, i, first + i);

    // A module older than format 17 has no input word to write.
    const _cl_tagitem *word = cl_fSatir(qvrc80iTable, qvrc80iWordRow);
    // The base name is checked as well as the index, so another row at index 9 is not taken for
    // the word. Only the cycle line is skipped.
    if (!word || word->cl_vTemelAd != QLatin1String("InpWord"))
        return;
    const QString name = cl_fCEtiket(word);
    if (name.isEmpty())
        return;
    QString read =
        QStringLiteral("mem->var_Word.") + name + QStringLiteral(" = ") + QStringLiteral("cl_fGetWord(");
    // Each input adds its expression and a comma, so the eight closing zeros follow directly and
    // make sixteen arguments for cl_fGetWord.
    for (int k = 0; k < cl_cKanalSayisi; ++k)
        read += QLatin1Char(' ') + cl_fSatir(qvrc80iTable, k)->cl_vCIfade + QStringLiteral(", ");
    read += QStringLiteral("0,0,0,0,0,0,0,0);");
    moduleCycleLines << QStringLiteral("\r\n") << read << QStringLiteral("\r\n");
}

_cl_elektrikcizim *_qvrc80i::cl_fElektrikCizim()
{
    _cl_elektrikcizim *drawing = cl_fCizimYap(QStringLiteral("vrc-80i.svg"));
    cl_fGizle(drawing, QStringList{QStringLiteral("QP_kgurup"), QStringLiteral("IP_ortakgurup"),
                                   QStringLiteral("QP_ortak")} +
                           cl_fNumarali("qp", cl_cKanalSayisi) + cl_fNumarali("ip", cl_cKanalSayisi));
    if (cl_fKullanilanKanallar(drawing, qvrc80iTable, cl_cKanalSayisi, "ip", "di")) {
        // A module older than format 5 has no input type row: its inputs
        // are drawn as the other type.
        const _cl_tagitem *type = cl_fSatir(qvrc80iTable, typeRow);
        // A missing type row, or a value other than pnp, passes false.
        cl_fGirisOrtagi(drawing, type && type->cl_vTemelAd == QLatin1String("pnp") &&
                                     type->cl_vDeger == QLatin1String("pnp"));
    }
    return drawing;
}

} // namespace lumera
