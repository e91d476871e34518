/*
 * Builds a relay CPU that adds a high-speed counter group and a pulse output group to the usual
 * inputs, outputs, analog channels and clock. Both groups have a switch among the selection
 * values, a table and a section, handled alongside the analog channels: choosing the section draws
 * the page, and a click stores the switch and redraws. Those switches then steer code generation,
 * which opens a group only when it is on, and the drawing, where switched-on functions take over
 * input terminals. The drawing therefore has to place the inputs first and replace some of them
 * afterwards.
 */
#include "hardware/cpu/rlq2118t.h"

#include "core/elektrikcizim.h"
#include "hardware/cpu/cpucodeblocks.h"
#include "hardware/cpu/cpudrawing.h"
#include "hardware/tagitem.h"

#include <QCheckBox>

namespace lumera {

namespace {

// Both the constructor and cl_fVarsayilanBolum use this list, which carries the counter and pulse
// groups at its end.
QStringList rlq2118tGroups()
{
    return {QStringLiteral("Timer1"), QStringLiteral("Counter"), QStringLiteral("Dizin"),
            QStringLiteral("Analog"), QStringLiteral("RTC"),     QStringLiteral("mat1_1"),
            QStringLiteral("HMI"),    QStringLiteral("Mat2"),    QStringLiteral("HSC"),
            QStringLiteral("HSOBASE")};
}

} // namespace

_rlq2118t::_rlq2118t(int slot, _cl_operandManager *manager, int version, const QString &model)
{
    _cl_cpuframe::Degerler values;
    values.cl_vTipKodu = 3;
    values.cl_vGruplar = rlq2118tGroups();
    values.cl_vRtc = true;
    values.cl_vHizli = true;
    values.cl_vGirisSayisi = 10;
    values.cl_vCikisSayisi = 8;
    // Holds more than the analog switches: the counter and pulse switches sit at cl_cHscSecimi and
    // cl_cHsoSecimi, and those indexes have to stay below this count.
    values.cl_vSecimSayisi = 11;
    cl_oCerceve.cl_fBaslat(values, slot, manager, model);

    cl_oCerceve.cl_fDijitalGirisTablosu();
    cl_oCerceve.cl_fDijitalCikisTablosu(32);
    cl_oCerceve.cl_fAnalogKanalTablolari(cl_cAnalogKanalSayisi);
    cl_oCerceve.cl_fHscTablosu(0);
    // The flag is read only after cl_fBaslat has taken the values. Without it no pulse table is
    // made, which is why cl_fHSOGrupSayfasi copes with a negative table index.
    if (cl_vSinifBayraklari[cl_cHizliBayragi])
        cl_fHsoTablosu(0);
    cl_oCerceve.cl_fRtcTablosu();
    cl_oCerceve.cl_fEkranTablosu();
    cl_oCerceve.cl_fOzelAdresTablosu();

    // The two group names come from the same functions that cl_fComboSecildi and CheckClicked
    // compare with, so list and comparison use one source text.
    cl_vBolumler = _cl_cpuframe::cl_fRlqBolumleri(cl_cAnalogKanalSayisi) +
                   QStringList{cl_fHscBolumu(), cl_fHsoBolumu()} + _cl_cpuframe::cl_fSonBolumler();
    cl_oCerceve.cl_vResim = QStringLiteral("vrc_164.png");
    cl_oCerceve.cl_fBitir(version, true);
}

_rlq2118t::~_rlq2118t() = default;

// Makes the pulse output table of a group: busy state, current and total pulse count, counter
// reset and current frequency, in this order.
void _rlq2118t::cl_fHsoTablosu(int group)
{
    const int table = cl_oCerceve.cl_fTabloYap(tr("Enerjilenme"));
    // Only group 0 records its index. A further group is looked up as that index plus its number,
    // so group tables have to be made one directly after the other, starting with group 0.
    if (group == 0)
        cl_vSinifTablolari[cl_cHsoTablosu] = table;
    // The group number goes into each operand name: group 0 gives HSO0_ResetPulsCounter, group 1
    // gives HSO1_ResetPulsCounter.
    const QString stem = QStringLiteral("HSO") + QString::number(group);
    // Names are translated while the array is built, but descriptions are kept as marked source
    // text and translated in the loop, which is what QT_TR_NOOP is for. The lines after the loop
    // address rows 3 and 4 by position, so a row inserted before them means changing those numbers
    // too.
    struct
    {
        QString name;
        const char *description;
        int editor;
        int type;
    } const rows[] = {
        {stem + tr("_mesgul"), QT_TR_NOOP("HSO meşgul"), _cl_tagitem::cl_vEditorYok, cl_cBit},
        {stem + tr("_anlikPuls"), QT_TR_NOOP("HSO Anlık puls adedi"), _cl_tagitem::cl_vEditorYok,
         cl_cInteger},
        {stem + tr("_toplamPuls"), QT_TR_NOOP("HSO Toplam puls adedi"), _cl_tagitem::cl_vEditorYok,
         cl_cInteger},
        {stem + QStringLiteral("_ResetPulsCounter"), QT_TR_NOOP("HSO puls sayacı sıfırla"),
         _cl_tagitem::cl_vEditorYok, cl_cBit},
        {stem + tr("_anlikFrekans"), QT_TR_NOOP("HSO anlık frekans değeri"), _cl_tagitem::cl_vEditorSayi,
         cl_cInteger},
    };
    for (const auto &entry : rows) {
        _cl_tagitem *row = cl_oCerceve.cl_fSatir(table, entry.name, tr(entry.description),
                                                 QStringLiteral("0"), entry.editor, entry.type);
        row->cl_vAdDuzenlenir = true;
    }
    // The reset bit is the system byte the firmware watches for the group.
    cl_oCerceve.cl_fSatirAl(table, 3)->cl_vCIfade = QStringLiteral("SB[%1]").arg(50 + group);
    // Row 4 is the frequency, the one row here with a number editor, so it gets a lower bound for
    // what is typed.
    cl_oCerceve.cl_fSatirAl(table, 4)->cl_vMin = QStringLiteral("0");
}

QString _rlq2118t::cl_fHscBolumu()
{
    return tr("HSC Grup 0");
}

QString _rlq2118t::cl_fHsoBolumu()
{
    return tr("HSO Grup 0");
}

void _rlq2118t::cl_fSlotAta(int slot)
{
    _clmodulbase::cl_fSlotAta(slot);
}

void _rlq2118t::cl_fSil()
{
    _clmodulbase::cl_fSil();
}

void _rlq2118t::cl_fVarsayilanBolum()
{
    cl_oCerceve.cl_fIlkBolum();
    cl_oCerceve.cl_fGruplariYaz(rlq2118tGroups());
    cl_oCerceve.cl_fCpuBayragiKoy();
}

// Common sections are left to the frame; what remains is an analog channel or one of the two group
// sections. Text matching none of them leaves the cleared page empty.
void _rlq2118t::cl_fComboSecildi(const QString &section)
{
    cl_oCerceve.cl_fSayfalariTemizle();
    if (cl_oCerceve.cl_fOrtakBolum(section))
        return;
    for (int k = 0; k < cl_cAnalogKanalSayisi; ++k)
        if (section == _cl_cpuframe::cl_fAnalogKanal(k))
            cl_fAnalogKanalSayfasi(k);
    if (section == cl_fHscBolumu())
        cl_fHSCGrupSayfasi(0);
    if (section == cl_fHsoBolumu())
        cl_fHSOGrupSayfasi(0);
}

void _rlq2118t::cl_fComboRevizyonSecildi(const QString &) {}

void _rlq2118t::cl_fAnalogKanalSayfasi(int channel)
{
    if (QCheckBox *box =
            cl_oCerceve.cl_fAnahtarSatiri(channel, cl_oCerceve.cl_fTablo(cl_cAnalogTablosu) + channel))
        connect(box, &QCheckBox::clicked, this, &_rlq2118t::CheckClicked);
}

// Switch and table are both counted up from their group 0 place, so the group number moves the two
// in step.
void _rlq2118t::cl_fHSCGrupSayfasi(int group)
{
    if (QCheckBox *box = cl_oCerceve.cl_fAnahtarSatiri(cl_cHscSecimi + group,
                                                       cl_oCerceve.cl_fTablo(cl_cHscTablosu) + group))
        connect(box, &QCheckBox::clicked, this, &_rlq2118t::CheckClicked);
}

void _rlq2118t::cl_fHSOGrupSayfasi(int group)
{
    // The index is negative when no pulse table exists. It is passed on as -1 instead of being
    // added to, since -1 plus group 1 would give 0, the index of some other table.
    const int first = cl_oCerceve.cl_fTablo(cl_cHsoTablosu);
    if (QCheckBox *box = cl_oCerceve.cl_fAnahtarSatiri(cl_cHsoSecimi + group, first < 0 ? -1 : first + group))
        connect(box, &QCheckBox::clicked, this, &_rlq2118t::CheckClicked);
}

// One slot serves the boxes of the channels, the counter and the pulse output, and finds the
// clicked one by the section on display. In each branch the box is stored before the page is
// rebuilt from the stored switch.
void _rlq2118t::CheckClicked()
{
    for (int k = 0; k < cl_cAnalogKanalSayisi; ++k) {
        if (cl_oCerceve.cl_fGosterilen(_cl_cpuframe::cl_fAnalogKanal(k))) {
            cl_oCerceve.cl_fKutuyuSakla(k);
            cl_fAnalogKanalSayfasi(k);
        }
    }
    // Only group 0 exists in the sections of this model, so the switch index needs no group added.
    if (cl_oCerceve.cl_fGosterilen(cl_fHscBolumu())) {
        cl_oCerceve.cl_fKutuyuSakla(cl_cHscSecimi);
        cl_fHSCGrupSayfasi(0);
    }
    if (cl_oCerceve.cl_fGosterilen(cl_fHsoBolumu())) {
        cl_oCerceve.cl_fKutuyuSakla(cl_cHsoSecimi);
        cl_fHSOGrupSayfasi(0);
    }
}

void _rlq2118t::cl_fVersiyonGuncelle(int version)
{
    cl_oCerceve.cl_fKelimeSatirlariYukselt(version);
}

bool _rlq2118t::cl_fPIDOperandBagla(_cl_pidBlockInfo *block)
{
    return _clmodulbase::cl_fPIDOperandBagla(block);
}

void _rlq2118t::cl_fPIDBaglantiTemizle()
{
    _clmodulbase::cl_fPIDBaglantiTemizle();
}

int _rlq2118t::cl_fPIDOperandAdDegisti(QString pidBlockName, QString operandName)
{
    return _clmodulbase::cl_fPIDOperandAdDegisti(pidBlockName, operandName);
}

void _rlq2118t::cl_fKodUret(int imageRevision, QStringList &moduleMapLines, QStringList &modulInitLines,
                            QStringList &declLines, QStringList &funcLines, QStringList &procLines,
                            QStringList &defineLines, QStringList &initLines)
{
    // Set before the blocks are written, because the module itself is passed to some of them.
    cl_vImajRevizyonu = imageRevision;
    _cl_cpuKodOkuyucu in(cl_oCerceve);
    _cl_cpuKodListeleri out;
    const int analog = cl_oCerceve.cl_fTablo(cl_cAnalogTablosu);
    cpukod::cl_fCpuAdiKaydi(in);
    cpukod::cl_fGirisFiltreBlogu(in, cl_vDijitalGirisTablo, cl_oCerceve.cl_vGirisSayisi, out);
    cpukod::cl_fCikisEnerjiBlogu(in, cl_vDijitalCikisTablo, cl_oCerceve.cl_vCikisSayisi, out);

    // The pulse output is opened only when its switch is on, but the group block is written in
    // both cases and is told the state, so it also has a say when the group is off. The opening
    // comes before the group block in the output lists.
    const bool pulses = cl_vSecimler[cl_cHsoSecimi] != 0;
    if (pulses)
        cpukod::cl_fHsoAc(out);
    cpukod::cl_fHsoGrupBlogu(in, cl_oCerceve.cl_fTablo(cl_cHsoTablosu), 0, pulses, out);
    // Same pattern as the pulse output: opening on demand, group block regardless.
    const bool counter = cl_vSecimler[cl_cHscSecimi] != 0;
    if (counter)
        cpukod::cl_fHscAc(out);
    cpukod::cl_fHscGrupBlogu(in, cl_oCerceve.cl_fTablo(cl_cHscTablosu), 0, counter, out);

    cpukod::cl_fRtcBlogu(in, cl_oCerceve.cl_fTablo(cl_cRtcTablosu), out);
    cpukod::cl_fOzelAdresBlogu(in, cl_vOzelAdresTablo, out);
    cpukod::cl_fBaslangicGecikmeBlogu(out);
    cpukod::cl_fTaramaFrekansSatiri(in, cl_vOzelAdresTablo, cl_vVersiyon, *this, out);
    cpukod::cl_fEkranTusBlogu(in, cl_oCerceve.cl_fTablo(cl_cEkranTablosu), out);
    cpukod::cl_fAnalogGirisBlogu(in, analog, cl_cAnalogKanalSayisi, out);
    // Only the analog channels' switches go to the controller, whatever the
    // number of selection values.
    cpukod::cl_fGirisDurumBlogu(*this, cl_cAnalogKanalSayisi, out);
    cpukod::cl_fAnalogMakroSatirlari(in, analog, cl_cAnalogKanalSayisi, out);
    // From format 17 on. The tails complete sixteen entries on each side: 10 inputs and 6 zeros, 8
    // outputs and 8 NULLs.
    if (cl_vVersiyon >= 17)
        cpukod::cl_fKelimePaketBlogu(in, cl_vDijitalGirisTablo, cl_oCerceve.cl_vGirisSayisi,
                                     cl_vDijitalCikisTablo, cl_oCerceve.cl_vCikisSayisi, "0,0,0,0,0,0);",
                                     ",NULL , NULL, NULL, NULL, NULL, NULL, NULL, NULL);", out);
    in.cl_fSonuc(out, moduleMapLines, modulInitLines, declLines, funcLines, procLines, defineLines,
                 initLines);
}

_cl_elektrikcizim *_rlq2118t::cl_fElektrikCizim()
{
    _cl_cpuCizim drawing(*this, QStringLiteral("rlq_2108t.svg"));
    // The encoder picture and all terminals start hidden; each later step shows what applies.
    drawing.cl_fGizle(_cl_cpuCizim::cl_fSira(QStringLiteral("ai"), 0, 6) +
                      _cl_cpuCizim::cl_fSira(QStringLiteral("ip"), 0, 9) +
                      _cl_cpuCizim::cl_fSira(QStringLiteral("qp"), 0, 7) +
                      QStringList{QStringLiteral("enc")});
    // The result of cl_fUc is not needed here, as this drawing has no common terminal that depends
    // on it.
    for (int i = 0; i < cl_oCerceve.cl_vGirisSayisi; ++i)
        drawing.cl_fUc(QStringLiteral("ip"), QStringLiteral("etiket_ip"), i,
                       cl_oCerceve.cl_fSatirAl(cl_vDijitalGirisTablo, i));
    for (int j = 0; j < cl_oCerceve.cl_vCikisSayisi; ++j)
        drawing.cl_fUc(QStringLiteral("qp"), QStringLiteral("etiket_qp"), j,
                       cl_oCerceve.cl_fSatirAl(cl_vDijitalCikisTablo, j));
    // A switched-on channel takes the terminal of the input of its number,
    // whether that input's operand is used or not; so does the counter.
    for (int k = 0; k < cl_cAnalogKanalSayisi; ++k) {
        // A channel that is off leaves its terminal as the input loop drew it.
        if (cl_vSecimler[k] == 0)
            continue;
        // The channel's label is the name of row 0 of its table, or an empty text if the row is
        // not there.
        const _cl_tagitem *value = cl_oCerceve.cl_fSatirAl(cl_oCerceve.cl_fTablo(cl_cAnalogTablosu) + k, 0);
        drawing.cl_fGoster(QStringLiteral("ai") + QString::number(k));
        drawing.cl_fGoster(QStringLiteral("etiket_ai") + QString::number(k),
                           value ? value->cl_vAd : QString());
        // Has to come after the input loop, which may have shown this terminal. With channel 2 on,
        // ai2 and its label appear and ip2 goes away.
        drawing.cl_fGizle({QStringLiteral("ip") + QString::number(k)});
    }
    // The counter occupies three inputs at once, 7 to 9, and the encoder picture takes their
    // place. This too has to follow the input loop, or a used input 7 would be drawn again over
    // it.
    if (cl_vSecimler[cl_cHscSecimi] != 0) {
        drawing.cl_fGoster(QStringLiteral("enc"));
        drawing.cl_fGizle({QStringLiteral("ip7"), QStringLiteral("ip8"), QStringLiteral("ip9")});
    }
    return drawing.cl_fAl();
}

} // namespace lumera
