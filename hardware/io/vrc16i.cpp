/*
 * Models a sixteen-input digital module with one tag table and turns it into generated code. The
 * constructor fills the table, and slot changes and format upgrades keep it current. Code
 * generation then reads it for addresses, filter values and the optional word that packs the
 * inputs.
 */
#include "hardware/io/vrc16i.h"

#include "core/elektrikcizim.h"
#include "hardware/tagitem.h"
#include "hardware/tagtablo.h"

namespace lumera {

namespace {

constexpr int vrc16iTable = 0;
// The word row follows the channel rows directly, so with inputs in rows 0 to 15 it is row 16.
constexpr int vrc16iWordRow = _cl_vrc16i::cl_cKanalSayisi;

} // namespace

// The channel rows are added before their addresses are assigned, and numbering comes last so that
// it also covers the word row of format 17 and later.
_cl_vrc16i::_cl_vrc16i(int slot, _cl_operandManager *manager, int configVersion)
    : _cl_dijitalModul(slot, manager, QStringLiteral("VRC-16I"), QStringLiteral("HWR:R01 / SWR:V01"))
{
    cl_vTagTabloSayisi = 1;
    _cl_tagtablo *inputs = cl_fTabloYap(vrc16iTable, cl_fFiltreBasligi());
    for (int i = 0; i < cl_cKanalSayisi; ++i)
        cl_fSatirEkle(inputs, cl_fGirisSatiri(i));
    cl_fGirisAdresleri(vrc16iTable, cl_cKanalSayisi, slot);
    cl_vBolumler << cl_fGirislerBolumu();
    cl_vResim = QStringLiteral("_qvrc88r.png");
    cl_vVersiyon = 1;
    cl_vOlusturmaVersiyonu = configVersion;
    if (configVersion > 16)
        cl_fSatirEkle(inputs, cl_fGirisWordSatiri());
    cl_vVersiyon = configVersion;
    cl_fNumarala();
}

void _cl_vrc16i::cl_fVersiyonGuncelle(int configVersion)
{
    // The step is checked before cl_vVersiyon moves on, while the module still carries its old
    // format; the new row then lands behind the sixteen inputs.
    if (cl_fAdimVar(configVersion, 17))
        cl_fSatirEkle(cl_vTagTablolari[vrc16iTable], cl_fGirisWordSatiri());
    cl_vVersiyon = configVersion;
    cl_fNumarala();
}

void _cl_vrc16i::cl_fSlotAta(int slot)
{
    // The new slot is stored before the addresses are rebuilt, so nothing called below can still
    // see the old one.
    cl_vSlotNo = slot;
    cl_fTagAdresleriGuncelle(slot, cl_fTagNo());
    cl_fGirisAdresleri(vrc16iTable, cl_cKanalSayisi, slot);
}

void _cl_vrc16i::cl_fComboSecildi(const QString &section)
{
    // An empty section opens the input page as well; an unknown name leaves the current page as it
    // is.
    if (section.isEmpty() || section == cl_fGirislerBolumu())
        cl_fTagTabloSayfasi(cl_vTagTablolari[vrc16iTable], 5, vrc16iTable);
}

void _cl_vrc16i::cl_fVarsayilanBolum()
{
    cl_fTagTabloSayfasi(cl_vTagTablolari[vrc16iTable], 5, vrc16iTable);
}

void _cl_vrc16i::cl_fKodUret(int imageRevision, QStringList &moduleMapLines, QStringList &, QStringList &,
                             QStringList &, QStringList &moduleCycleLines, QStringList &,
                             QStringList &moduleAppInitLines)
{
    cl_vImajRevizyonu = imageRevision;
    const int first = cl_vSlotNo * cl_cSlotNoktasi;
    // The length is 32: sixteen input addresses followed by sixteen filter addresses, both
    // starting at the slot's first point.
    moduleMapLines << cl_fHaritaBasi(QStringLiteral("VRC_TYPE_16I"), 2 * cl_cKanalSayisi)
                   << cl_fAdresKalemi("IP_Addr", first, cl_cKanalSayisi)
                   << cl_fAdresKalemi("IPFil_Addr", first, cl_cKanalSayisi);
    for (int i = 0; i < cl_cKanalSayisi; ++i)
        moduleAppInitLines << cl_fFiltreSatiri(vrc16iTable, i, first + i);

    // A module older than format 17 has no input word to write.
    const _cl_tagitem *word = cl_fSatir(vrc16iTable, vrc16iWordRow);
    // The row number alone is not enough: the base name confirms that this row really is the input
    // word.
    if (!word || word->cl_vTemelAd != QLatin1String("InpWord"))
        return;
    const QString name = cl_fCEtiket(word);
    // Without a name there is no variable to assign to, so the cycle line is left out.
    if (name.isEmpty())
        return;
    // Input 0 becomes the first argument. Each bit brings its own leading space, so two bits A and
    // B give "cl_fGetWord( A,  B);".
    QStringList bits;
    for (int k = 0; k < cl_cKanalSayisi; ++k)
        bits << QLatin1Char(' ') + cl_fSatir(vrc16iTable, k)->cl_vCIfade;
    moduleCycleLines << QStringLiteral("\r\n")
                     << QStringLiteral("mem->var_Word.") + name + QStringLiteral(" = ") +
                            QStringLiteral("cl_fGetWord(") + bits.join(QStringLiteral(", ")) +
                            QStringLiteral(");")
                     << QStringLiteral("\r\n");
}

_cl_elektrikcizim *_cl_vrc16i::cl_fElektrikCizim()
{
    _cl_elektrikcizim *drawing = cl_fCizimYap(QStringLiteral("vrc-16ia.svg"));
    // The channel and common groups are hidden first, and the channels in use are put back
    // afterwards; the common input wiring follows only if that call returns true.
    cl_fGizle(drawing, QStringList{QStringLiteral("QP_kgurup"), QStringLiteral("IP_ortakgurup"),
                                   QStringLiteral("QP_ortak")} +
                           cl_fNumarali("ip", cl_cKanalSayisi));
    if (cl_fKullanilanKanallar(drawing, vrc16iTable, cl_cKanalSayisi, "ip", "di"))
        cl_fGirisOrtagi(drawing, false);
    return drawing;
}

} // namespace lumera
