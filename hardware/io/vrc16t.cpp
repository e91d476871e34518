/*
 * Models a sixteen-output digital module with one tag table and generates its code. The map entry
 * carries the output addresses, the initialisation lines the power-on states, and from format 17
 * on a cycle line spreads one word over the outputs. The constructor and later upgrades share one
 * upgrade method, so new and converted modules get the same rows.
 */
#include "hardware/io/vrc16t.h"

#include "core/elektrikcizim.h"
#include "hardware/tagitem.h"
#include "hardware/tagtablo.h"

namespace lumera {

namespace {

constexpr int vrc16tTable = 0;
constexpr int vrc16tWordRow = _cl_vrc16t::cl_cKanalSayisi;
// The helper sits right behind the word row: outputs use rows 0 to 15, the word row 16 and the
// helper row 17. The order of the two rows added in the upgrade must match.
constexpr int vrc16tHelperRow = _cl_vrc16t::cl_cKanalSayisi + 1;

} // namespace

_cl_vrc16t::_cl_vrc16t(int slot, _cl_operandManager *manager, int configVersion)
    : _cl_dijitalModul(slot, manager, QStringLiteral("VRC-16T"), QStringLiteral("HWR:R01 / SWR:V01"))
{
    cl_vTagTabloSayisi = 1;
    _cl_tagtablo *outputs = cl_fTabloYap(vrc16tTable, cl_fEnerjilenmeBasligi());
    for (int i = 0; i < cl_cKanalSayisi; ++i)
        cl_fSatirEkle(outputs, cl_fCikisSatiri(i));
    cl_fCikisAdresleri(vrc16tTable, cl_cKanalSayisi, slot);
    cl_vBolumler << cl_fCikislarBolumu();
    cl_vResim = QStringLiteral("_qvrc88r.png");
    // Starting at format 1 lets the upgrade call below add the later rows to a new module too. A
    // new module of format 17 thus ends with 18 rows.
    cl_vVersiyon = 1;
    cl_vOlusturmaVersiyonu = configVersion;
    _cl_vrc16t::cl_fVersiyonGuncelle(configVersion);
}

void _cl_vrc16t::cl_fVersiyonGuncelle(int configVersion)
{
    // Word first, helper second, as the row constants expect. The version changes only after this
    // check, and numbering waits until both rows exist.
    if (cl_fAdimVar(configVersion, 17)) {
        cl_fSatirEkle(cl_vTagTablolari[vrc16tTable], cl_fCikisWordSatiri(true));
        cl_fSatirEkle(cl_vTagTablolari[vrc16tTable], cl_fCikisYardimciSatiri(false, false));
    }
    cl_vVersiyon = configVersion;
    cl_fNumarala();
}

void _cl_vrc16t::cl_fSlotAta(int slot)
{
    // Stored first, so the address updates that follow work with the new slot already in place.
    cl_vSlotNo = slot;
    cl_fTagAdresleriGuncelle(slot, cl_fTagNo());
    cl_fCikisAdresleri(vrc16tTable, cl_cKanalSayisi, slot);
}

void _cl_vrc16t::cl_fComboSecildi(const QString &section)
{
    if (section.isEmpty() || section == cl_fCikislarBolumu())
        cl_fTagTabloSayfasi(cl_vTagTablolari[vrc16tTable], 5, vrc16tTable);
}

void _cl_vrc16t::cl_fVarsayilanBolum()
{
    cl_fTagTabloSayfasi(cl_vTagTablolari[vrc16tTable], 5, vrc16tTable);
}

void _cl_vrc16t::cl_fKodUret(int imageRevision, QStringList &moduleMapLines, QStringList &modulInitLines,
                             QStringList &, QStringList &, QStringList &moduleCycleLines, QStringList &,
                             QStringList &)
{
    cl_vImajRevizyonu = imageRevision;
    const int first = cl_vSlotNo * cl_cSlotNoktasi;
    // Unlike an input module, the entry holds only sixteen addresses; the power-on states go into
    // the initialisation lines instead.
    moduleMapLines << cl_fHaritaBasi(QStringLiteral("VRC_TYPE_16T"), cl_cKanalSayisi)
                   << cl_fAdresKalemi("QP_Addr", first, cl_cKanalSayisi);
    for (int i = 0; i < cl_cKanalSayisi; ++i)
        modulInitLines << cl_fCikisDurumu(vrc16tTable, i);

    // A module older than format 17 has no output words to read.
    const _cl_tagitem *word = cl_fSatir(vrc16tTable, vrc16tWordRow);
    const _cl_tagitem *helper = cl_fSatir(vrc16tTable, vrc16tHelperRow);
    // Both rows are needed, since the generated call takes the word and its helper together; the
    // base name check guards against another row in that place.
    if (!word || !helper || word->cl_vTemelAd != QLatin1String("OutWord"))
        return;
    const QString wordName = cl_fCEtiket(word);
    const QString helperName = cl_fCEtiket(helper);
    // A missing name on either word drops the whole cycle line, because the call would refer to a
    // variable without a name.
    if (wordName.isEmpty() || helperName.isEmpty())
        return;
    // The arguments are passed by address so that the generated call can write to them: word W and
    // helper H first, then outputs 0 to 15, 18 in all, as in "cl_fSetWord( &mem->var_Word.W,
    // &mem->var_Word.H, &...".
    QString write = QStringLiteral("cl_fSetWord( &mem->var_Word.") + wordName +
                    QStringLiteral(", &mem->var_Word.") + helperName;
    for (int k = 0; k < cl_cKanalSayisi; ++k)
        write += QStringLiteral(", &") + cl_fSatir(vrc16tTable, k)->cl_vCIfade;
    write += QStringLiteral(");");
    moduleCycleLines << QStringLiteral("\r\n") << write << QStringLiteral("\r\n");
}

_cl_elektrikcizim *_cl_vrc16t::cl_fElektrikCizim()
{
    _cl_elektrikcizim *drawing = cl_fCizimYap(QStringLiteral("vrc-16ta.svg"));
    cl_fGizle(drawing, QStringList{QStringLiteral("QP_kgurup"), QStringLiteral("IP_ortakgurup"),
                                   QStringLiteral("QP_ortak")} +
                           cl_fNumarali("qp", cl_cKanalSayisi));
    // The channel drawings were hidden above; the common output wiring comes back only when this
    // call returns true.
    if (cl_fKullanilanKanallar(drawing, vrc16tTable, cl_cKanalSayisi, "qp", "do"))
        drawing->cl_fInsert(QStringLiteral("QP_ortak"), QString(), 1);
    return drawing;
}

} // namespace lumera
