/*
 * Sets up one relay CPU module on a shared frame, draws its settings pages, and turns its tables
 * into driver code lines and a wiring drawing. The constructor hands the counts and groups to the
 * frame, has it build the tables and closes with cl_fBitir; the later methods find those tables
 * through cl_fTablo or the table members of the base class. Choosing a section clears the page and
 * draws another, while a click on a channel's box stores the switch and redraws the same page.
 * Code generation and drawing read the tables, not the pages.
 */
#include "hardware/cpu/rlq164r.h"

#include "core/elektrikcizim.h"
#include "hardware/cpu/cpucodeblocks.h"
#include "hardware/cpu/cpudrawing.h"

#include <QCheckBox>

namespace lumera {

namespace {

// The constructor and cl_fVarsayilanBolum both take the list from here, so the groups given at
// start and the ones written later cannot drift apart.
QStringList groups()
{
    return {QStringLiteral("Timer1"), QStringLiteral("Counter"), QStringLiteral("Dizin"),
            QStringLiteral("Analog"), QStringLiteral("RTC"),     QStringLiteral("mat1_1"),
            QStringLiteral("HMI")};
}

} // namespace

_rlq164r::_rlq164r(int slot, _cl_operandManager *manager, int version, const QString &model)
{
    _cl_cpuframe::Degerler values;
    values.cl_vTipKodu = 1;
    values.cl_vGruplar = groups();
    values.cl_vRtc = true;
    // The counts 6 and 4 appear again as plain loop limits in cl_fElektrikCizim and shape the
    // padding text in cl_fKodUret; change them together.
    values.cl_vGirisSayisi = 6;
    values.cl_vCikisSayisi = 4;
    // One selection value per analog channel: channel k keeps its switch at index k, which is the
    // index cl_fAnalogKanalSayfasi and CheckClicked use.
    values.cl_vSecimSayisi = cl_cAnalogKanalSayisi;
    cl_oCerceve.cl_fBaslat(values, slot, manager, model);

    cl_oCerceve.cl_fDijitalGirisTablosu();
    cl_oCerceve.cl_fDijitalCikisTablosu(32);
    cl_oCerceve.cl_fAnalogKanalTablolari(cl_cAnalogKanalSayisi);
    cl_oCerceve.cl_fRtcTablosu();
    cl_oCerceve.cl_fEkranTablosu();
    cl_oCerceve.cl_fOzelAdresTablosu();

    cl_vBolumler = _cl_cpuframe::cl_fRlqBolumleri(cl_cAnalogKanalSayisi) + _cl_cpuframe::cl_fSonBolumler();
    cl_oCerceve.cl_vResim = QStringLiteral("vrc_164.png");
    cl_oCerceve.cl_fBitir(version, true);
}

_rlq164r::~_rlq164r() = default;

void _rlq164r::cl_fSlotAta(int slot)
{
    _clmodulbase::cl_fSlotAta(slot);
}

void _rlq164r::cl_fSil()
{
    _clmodulbase::cl_fSil();
}

void _rlq164r::cl_fVarsayilanBolum()
{
    cl_oCerceve.cl_fIlkBolum();
    cl_oCerceve.cl_fGruplariYaz(groups());
    cl_oCerceve.cl_fCpuBayragiKoy();
}

void _rlq164r::cl_fComboSecildi(const QString &section)
{
    // The old page has to go first, because both the common sections and the channel pages below
    // draw onto the emptied area.
    cl_oCerceve.cl_fSayfalariTemizle();
    if (cl_oCerceve.cl_fOrtakBolum(section))
        return;
    // Sections are told apart by their text, so the names compared here come from the same
    // cl_fAnalogKanal that CheckClicked uses. A text that matches no channel leaves the page
    // empty.
    for (int k = 0; k < cl_cAnalogKanalSayisi; ++k)
        if (section == _cl_cpuframe::cl_fAnalogKanal(k))
            cl_fAnalogKanalSayfasi(k);
}

// A revision choice changes nothing on this model's pages.
void _rlq164r::cl_fComboRevizyonSecildi(const QString &) {}

void _rlq164r::cl_fAnalogKanalSayfasi(int channel)
{
    // The label keeps to its own column, as on the other models: over two it
    // lay under the check box beside it and could not be read.
    QCheckBox *box = cl_oCerceve.cl_fAnahtarSatiri(channel, cl_oCerceve.cl_fTablo(cl_cAnalogTablosu) + channel);
    // The frame may return no box, and then there is nothing to connect.
    if (box)
        connect(box, &QCheckBox::clicked, this, &_rlq164r::CheckClicked);
}

// The slot is not told which box was clicked, so it looks for the channel whose section is on
// display. The box is stored before the page is drawn again, since the redraw depends on the
// stored switch: the channel's table shows only while it is on.
void _rlq164r::CheckClicked()
{
    for (int k = 0; k < cl_cAnalogKanalSayisi; ++k) {
        if (cl_oCerceve.cl_fGosterilen(_cl_cpuframe::cl_fAnalogKanal(k))) {
            cl_oCerceve.cl_fKutuyuSakla(k);
            cl_fAnalogKanalSayfasi(k);
        }
    }
}

void _rlq164r::cl_fVersiyonGuncelle(int version)
{
    cl_oCerceve.cl_fKelimeSatirlariYukselt(version);
}

bool _rlq164r::cl_fPIDOperandBagla(_cl_pidBlockInfo *block)
{
    return _clmodulbase::cl_fPIDOperandBagla(block);
}

void _rlq164r::cl_fPIDBaglantiTemizle()
{
    _clmodulbase::cl_fPIDBaglantiTemizle();
}

int _rlq164r::cl_fPIDOperandAdDegisti(QString pidBlockName, QString operandName)
{
    return _clmodulbase::cl_fPIDOperandAdDegisti(pidBlockName, operandName);
}

void _rlq164r::cl_fKodUret(int imageRevision, QStringList &moduleMapLines, QStringList &modulInitLines,
                           QStringList &declLines, QStringList &funcLines, QStringList &procLines,
                           QStringList &defineLines, QStringList &initLines)
{
    cl_vImajRevizyonu = imageRevision;
    _cl_cpuKodOkuyucu in(cl_oCerceve);
    _cl_cpuKodListeleri out;
    // Index of the first channel's table; the channels follow one another, so channel k is at
    // analog + k.
    const int analog = cl_oCerceve.cl_fTablo(cl_cAnalogTablosu);
    cpukod::cl_fCpuAdiKaydi(in);
    cpukod::cl_fGirisFiltreBlogu(in, cl_vDijitalGirisTablo, cl_oCerceve.cl_vGirisSayisi, out);
    cpukod::cl_fCikisEnerjiBlogu(in, cl_vDijitalCikisTablo, cl_oCerceve.cl_vCikisSayisi, out);
    cpukod::cl_fRtcBlogu(in, cl_oCerceve.cl_fTablo(cl_cRtcTablosu), out);
    cpukod::cl_fOzelAdresBlogu(in, cl_vOzelAdresTablo, out);
    cpukod::cl_fBaslangicGecikmeBlogu(out);
    cpukod::cl_fTaramaFrekansSatiri(in, cl_vOzelAdresTablo, cl_vVersiyon, *this, out);
    cpukod::cl_fEkranTusBlogu(in, cl_oCerceve.cl_fTablo(cl_cEkranTablosu), out);
    cpukod::cl_fAnalogGirisBlogu(in, analog, cl_cAnalogKanalSayisi, out);
    cpukod::cl_fGirisDurumBlogu(*this, cl_vSecimSayisi, out);
    cpukod::cl_fAnalogMakroSatirlari(in, analog, cl_cAnalogKanalSayisi, out);
    // Projects below format 17 get no such block. The literal tails fill both lists up to sixteen
    // entries: 6 inputs and 10 zeros, 4 outputs and 12 NULLs.
    if (cl_vVersiyon >= 17)
        cpukod::cl_fKelimePaketBlogu(
            in, cl_vDijitalGirisTablo, cl_oCerceve.cl_vGirisSayisi, cl_vDijitalCikisTablo,
            cl_oCerceve.cl_vCikisSayisi, "0,0,0,0,0,0,0,0,0,0);",
            ",NULL ,NULL ,NULL ,NULL ,NULL , NULL, NULL, NULL, NULL, NULL, NULL, NULL);", out);
    in.cl_fSonuc(out, moduleMapLines, modulInitLines, declLines, funcLines, procLines, defineLines,
                 initLines);
}

_cl_elektrikcizim *_rlq164r::cl_fElektrikCizim()
{
    _cl_cpuCizim drawing(*this, QStringLiteral("rlq_164r.svg"));
    // Everything that depends on use starts hidden, and the loops below bring back what the
    // project uses.
    drawing.cl_fGizle(QStringList{QStringLiteral("aicommon"), QStringLiteral("dicommon")} +
                      _cl_cpuCizim::cl_fSira(QStringLiteral("ai"), 0, 5) +
                      _cl_cpuCizim::cl_fSira(QStringLiteral("ip"), 0, 5) +
                      QStringList{QStringLiteral("dilayer")} +
                      _cl_cpuCizim::cl_fSira(QStringLiteral("qp"), 0, 3));
    bool inputUsed = false;
    // The |= evaluates its right side each time, so every terminal is handled; a short-circuiting
    // || would stop calling cl_fUc after the first used input.
    for (int i = 0; i < 6; ++i)
        inputUsed |= drawing.cl_fUc(QStringLiteral("ip"), QStringLiteral("etiket_ip"), i,
                                    cl_oCerceve.cl_fSatirAl(cl_vDijitalGirisTablo, i));
    if (inputUsed)
        drawing.cl_fGoster(QStringLiteral("dicommon"));
    for (int j = 0; j < 4; ++j)
        drawing.cl_fUc(QStringLiteral("qp"), QStringLiteral("etiket_qp"), j,
                       cl_oCerceve.cl_fSatirAl(cl_vDijitalCikisTablo, j));
    bool analogUsed = false;
    // Row 0 of a channel's own table supplies the terminal, so the table index moves with k while
    // the row stays the same.
    for (int k = 0; k < cl_cAnalogKanalSayisi; ++k)
        analogUsed |=
            drawing.cl_fUc(QStringLiteral("ai"), QStringLiteral("etiket_ai"), k,
                           cl_oCerceve.cl_fSatirAl(cl_oCerceve.cl_fTablo(cl_cAnalogTablosu) + k, 0));
    if (analogUsed)
        drawing.cl_fGoster(QStringLiteral("aicommon"));
    drawing.cl_fGoster(QStringLiteral("analayer"));
    return drawing.cl_fAl();
}

} // namespace lumera
