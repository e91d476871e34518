/*
 * Builds the tag table, page, generated C lines and wiring drawing of an eight-output module. The
 * constructor fills table 0 with the output rows and then runs the version step, which may append
 * a word row and a helper row. Code generation and the drawing both read that table again by row
 * index, so the order in which rows are appended is part of the contract. The slot number decides
 * the address range used in the generated lines.
 */
#include "hardware/io/qvrc08t.h"

#include "core/elektrikcizim.h"
#include "hardware/tagitem.h"
#include "hardware/tagtablo.h"

namespace lumera {

namespace {

constexpr int table = 0;
// Rows 0 to 7 are the outputs, so the word row is 8 and its helper 9, matching the append order in
// cl_fVersiyonGuncelle.
constexpr int wordRow = _qvrc08t::cl_cKanalSayisi;
constexpr int helperRow = _qvrc08t::cl_cKanalSayisi + 1;

} // namespace

_qvrc08t::_qvrc08t(int slot, _cl_operandManager *manager, int configVersion)
    : _cl_dijitalModul(slot, manager, QStringLiteral("VRC-08T"), QStringLiteral("HWR:R05 / SWR:V01"))
{
    cl_vTagTabloSayisi = 1;
    _cl_tagtablo *outputs = cl_fTabloYap(table, cl_fEnerjilenmeBasligi());
    for (int i = 0; i < cl_cKanalSayisi; ++i)
        cl_fSatirEkle(outputs, cl_fCikisSatiri(i));
    cl_fCikisAdresleri(table, cl_cKanalSayisi, slot);
    cl_vBolumler << cl_fCikislarBolumu();
    cl_vResim = QStringLiteral("modul_alt_klemens.png");
    cl_vVersiyon = 1;
    cl_vOlusturmaVersiyonu = configVersion;
    // Runs after the eight output rows exist, so that the word rows land behind them.
    _qvrc08t::cl_fVersiyonGuncelle(configVersion);
}

void _qvrc08t::cl_fVersiyonGuncelle(int configVersion)
{
    if (cl_fAdimVar(configVersion, 17)) {
        cl_fSatirEkle(cl_vTagTablolari[table], cl_fCikisWordSatiri(true));
        cl_fSatirEkle(cl_vTagTablolari[table], cl_fCikisYardimciSatiri(true, true));
    }
    cl_vVersiyon = configVersion;
    cl_fNumarala();
}

void _qvrc08t::cl_fSlotAta(int slot)
{
    cl_vSlotNo = slot;
    cl_fTagAdresleriGuncelle(slot, cl_fTagNo());
    cl_fCikisAdresleri(table, cl_cKanalSayisi, slot);
}

void _qvrc08t::cl_fComboSecildi(const QString &section)
{
    if (section.isEmpty() || section == cl_fCikislarBolumu())
        cl_fTagTabloSayfasi(cl_vTagTablolari[table], 5, table);
}

void _qvrc08t::cl_fVarsayilanBolum()
{
    cl_fTagTabloSayfasi(cl_vTagTablolari[table], 5, table);
}

void _qvrc08t::cl_fKodUret(int imageRevision, QStringList &moduleMapLines, QStringList &, QStringList &,
                           QStringList &, QStringList &moduleCycleLines, QStringList &,
                           QStringList &moduleAppInitLines)
{
    cl_vImajRevizyonu = imageRevision;
    // First point of this slot; channel i uses first + i in the generated lines.
    const int first = cl_vSlotNo * cl_cSlotNoktasi;
    moduleMapLines << cl_fHaritaBasi(QStringLiteral("VRC_TYPE_08T"), 3 * cl_cKanalSayisi)
                   << cl_fAdresKalemi("IP_Addr", first, cl_cKanalSayisi)
                   << cl_fAdresKalemi("QP_Addr", first, cl_cKanalSayisi)
                   << cl_fAdresKalemi("IPFil_Addr", first, cl_cKanalSayisi);
    for (int i = 0; i < cl_cKanalSayisi; ++i)
        moduleAppInitLines << QStringLiteral("IP_filt[") + QString::number(first + i) + QStringLiteral("]=0;")
                           << cl_fCikisDurumu(table, i);

    // A module older than format 17 has no output words to read.
    const _cl_tagitem *word = cl_fSatir(table, wordRow);
    const _cl_tagitem *helper = cl_fSatir(table, helperRow);
    // Leaving here skips only the cycle line, as the map and start-up lines are already written.
    if (!word || !helper || word->cl_vTemelAd != QLatin1String("OutWord"))
        return;
    const QString wordName = cl_fCEtiket(word);
    const QString helperName = cl_fCEtiket(helper);
    if (wordName.isEmpty() || helperName.isEmpty())
        return;
    QString write = QStringLiteral("cl_fSetWord( &mem->var_Word.") + wordName +
                    QStringLiteral(", &mem->var_Word.") + helperName;
    // Eight output pointers here and the eight NULLs below fill the sixteen bit arguments of
    // cl_fSetWord.
    for (int k = 0; k < cl_cKanalSayisi; ++k)
        write += QStringLiteral(", &") + cl_fSatir(table, k)->cl_vCIfade;
    write += QStringLiteral(",NULL , NULL, NULL, NULL, NULL, NULL, NULL, NULL);");
    moduleCycleLines << QStringLiteral("\r\n") << write << QStringLiteral("\r\n");
}

_cl_elektrikcizim *_qvrc08t::cl_fElektrikCizim()
{
    _cl_elektrikcizim *drawing = cl_fCizimYap(QStringLiteral("vrc-08t.svg"));
    // Everything is hidden first; the common layer returns only if cl_fKullanilanKanallar reports
    // a channel in use.
    cl_fGizle(drawing, QStringList{QStringLiteral("QP_kgurup"), QStringLiteral("IP_ortakgurup"),
                                   QStringLiteral("QP_ortak")} +
                           cl_fNumarali("qp", cl_cKanalSayisi) + cl_fNumarali("ip", cl_cKanalSayisi));
    if (cl_fKullanilanKanallar(drawing, table, cl_cKanalSayisi, "qp", "do"))
        drawing->cl_fInsert(QStringLiteral("QP_ortak"), QString(), 1);
    return drawing;
}

} // namespace lumera
