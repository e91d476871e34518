/*
 * Defines a relay CPU with more inputs and outputs than its smallest sibling, on the same
 * frame-based pattern: the constructor registers counts and tables, the section slot draws pages,
 * and a box click stores a switch and redraws. Code generation passes the tables through a fixed
 * series of block writers that collect into one set of lists, which is handed to the caller's
 * lists at the end. The drawing is kept in a static method that works only from the module, frame
 * and channel count it is given, so it does not depend on this class's own instance.
 */
#include "hardware/cpu/rlq2118r.h"

#include "core/elektrikcizim.h"
#include "hardware/cpu/cpucodeblocks.h"
#include "hardware/cpu/cpudrawing.h"

#include <QCheckBox>

namespace lumera {

namespace {

// Used at construction and again by cl_fVarsayilanBolum, so an added group reaches both places.
QStringList rlq2118rGroups()
{
    return {QStringLiteral("Timer1"), QStringLiteral("Counter"), QStringLiteral("Dizin"),
            QStringLiteral("Analog"), QStringLiteral("RTC"),     QStringLiteral("mat1_1"),
            QStringLiteral("HMI"),    QStringLiteral("Mat2")};
}

} // namespace

_rlq2118r::_rlq2118r(int slot, _cl_operandManager *manager, int version, const QString &model)
{
    _cl_cpuframe::Degerler values;
    values.cl_vTipKodu = 2;
    values.cl_vGruplar = rlq2118rGroups();
    values.cl_vRtc = true;
    // The input and output counts are read back from the frame by code generation and by
    // cl_fCizim, so both follow a change here; the padding text in cl_fKodUret and the hidden
    // ranges in cl_fCizim do not.
    values.cl_vGirisSayisi = 11;
    values.cl_vCikisSayisi = 8;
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

_rlq2118r::~_rlq2118r() = default;

void _rlq2118r::cl_fSlotAta(int slot)
{
    _clmodulbase::cl_fSlotAta(slot);
}

void _rlq2118r::cl_fSil()
{
    _clmodulbase::cl_fSil();
}

void _rlq2118r::cl_fVarsayilanBolum()
{
    cl_oCerceve.cl_fIlkBolum();
    cl_oCerceve.cl_fGruplariYaz(rlq2118rGroups());
    cl_oCerceve.cl_fCpuBayragiKoy();
}

void _rlq2118r::cl_fComboSecildi(const QString &section)
{
    cl_oCerceve.cl_fSayfalariTemizle();
    // A common section has been drawn in full by the frame at this point, and going on to the
    // channel comparison would serve no purpose.
    if (cl_oCerceve.cl_fOrtakBolum(section))
        return;
    for (int k = 0; k < cl_cAnalogKanalSayisi; ++k)
        if (section == _cl_cpuframe::cl_fAnalogKanal(k))
            cl_fAnalogKanalSayfasi(k);
}

void _rlq2118r::cl_fComboRevizyonSecildi(const QString &) {}

// Channel k uses selection index k and the k-th table from the first analog one. For channel 3
// that is switch 3 and table cl_fTablo(cl_cAnalogTablosu) + 3.
void _rlq2118r::cl_fAnalogKanalSayfasi(int channel)
{
    QCheckBox *box =
        cl_oCerceve.cl_fAnahtarSatiri(channel, cl_oCerceve.cl_fTablo(cl_cAnalogTablosu) + channel);
    if (box)
        connect(box, &QCheckBox::clicked, this, &_rlq2118r::CheckClicked);
}

void _rlq2118r::CheckClicked()
{
    // Only a channel whose section is displayed is touched; the switches of the others keep their
    // stored values.
    for (int k = 0; k < cl_cAnalogKanalSayisi; ++k) {
        if (cl_oCerceve.cl_fGosterilen(_cl_cpuframe::cl_fAnalogKanal(k))) {
            // Store first, redraw second: drawing replaces the row with one built from the stored
            // switch, so the reverse order would show the old state.
            cl_oCerceve.cl_fKutuyuSakla(k);
            cl_fAnalogKanalSayfasi(k);
        }
    }
}

void _rlq2118r::cl_fVersiyonGuncelle(int version)
{
    cl_oCerceve.cl_fKelimeSatirlariYukselt(version);
}

bool _rlq2118r::cl_fPIDOperandBagla(_cl_pidBlockInfo *block)
{
    return _clmodulbase::cl_fPIDOperandBagla(block);
}

void _rlq2118r::cl_fPIDBaglantiTemizle()
{
    _clmodulbase::cl_fPIDBaglantiTemizle();
}

int _rlq2118r::cl_fPIDOperandAdDegisti(QString pidBlockName, QString operandName)
{
    return _clmodulbase::cl_fPIDOperandAdDegisti(pidBlockName, operandName);
}

void _rlq2118r::cl_fKodUret(int imageRevision, QStringList &moduleMapLines, QStringList &modulInitLines,
                            QStringList &declLines, QStringList &funcLines, QStringList &procLines,
                            QStringList &defineLines, QStringList &initLines)
{
    // Kept on the module before the block writers run, as some of them receive the module itself.
    cl_vImajRevizyonu = imageRevision;
    _cl_cpuKodOkuyucu in(cl_oCerceve);
    // Collects the output of all blocks; nothing reaches the caller's lists until cl_fSonuc below.
    _cl_cpuKodListeleri out;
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
    // The tails bring both lists to sixteen entries: 11 inputs and 5 zeros, 8 outputs and 8 NULLs.
    // A changed count needs a tail of another length.
    if (cl_vVersiyon >= 17)
        cpukod::cl_fKelimePaketBlogu(in, cl_vDijitalGirisTablo, cl_oCerceve.cl_vGirisSayisi,
                                     cl_vDijitalCikisTablo, cl_oCerceve.cl_vCikisSayisi, "0,0,0,0,0);",
                                     ",NULL ,NULL ,NULL ,NULL,NULL ,NULL ,NULL,NULL);", out);
    in.cl_fSonuc(out, moduleMapLines, modulInitLines, declLines, funcLines, procLines, defineLines,
                 initLines);
}

_cl_elektrikcizim *_rlq2118r::cl_fElektrikCizim()
{
    return cl_fCizim(*this, cl_oCerceve, cl_cAnalogKanalSayisi);
}

// The hidden ranges cover eleven analog channels, eleven inputs and eight outputs. A module with
// larger counts would reach terminals that were not hidden at the start, so callers have to stay
// within them.
_cl_elektrikcizim *_rlq2118r::cl_fCizim(_clmodulbase &module, const _cl_cpuframe &frame, int analogChannels)
{
    _cl_cpuCizim drawing(module, QStringLiteral("rlq_2118r.svg"));
    drawing.cl_fGizle(
        QStringList{QStringLiteral("aicommon"), QStringLiteral("dicommon"), QStringLiteral("qpcommon")} +
        _cl_cpuCizim::cl_fSira(QStringLiteral("ai"), 0, 10) +
        _cl_cpuCizim::cl_fSira(QStringLiteral("ip"), 0, 10) +
        _cl_cpuCizim::cl_fSira(QStringLiteral("qp"), 0, 7));
    // Gathers whether at least one input is in use, because the common input terminal is drawn
    // only then.
    bool inputUsed = false;
    for (int i = 0; i < frame.cl_vGirisSayisi; ++i)
        inputUsed |= drawing.cl_fUc(QStringLiteral("ip"), QStringLiteral("etiket_ip"), i,
                                    frame.cl_fSatirAl(module.cl_vDijitalGirisTablo, i));
    if (inputUsed)
        drawing.cl_fGoster(QStringLiteral("dicommon"));
    // Outputs from the third on share one common terminal.
    bool sharedCommonUsed = false;
    // cl_fUc stands before the j >= 2 test on purpose: it also draws the terminal, and the other
    // order would skip outputs 0 and 1. With only output 1 used qpcommon stays hidden; with output
    // 2 used it appears.
    for (int j = 0; j < frame.cl_vCikisSayisi; ++j)
        if (drawing.cl_fUc(QStringLiteral("qp"), QStringLiteral("etiket_qp"), j,
                           frame.cl_fSatirAl(module.cl_vDijitalCikisTablo, j)) &&
            j >= 2)
            sharedCommonUsed = true;
    if (sharedCommonUsed)
        drawing.cl_fGoster(QStringLiteral("qpcommon"));
    bool analogUsed = false;
    // The non-short-circuit |= keeps cl_fUc running for every channel, even once one has been
    // found in use.
    for (int k = 0; k < analogChannels; ++k)
        analogUsed |= drawing.cl_fUc(QStringLiteral("ai"), QStringLiteral("etiket_ai"), k,
                                     frame.cl_fSatirAl(frame.cl_fTablo(cl_cAnalogTablosu) + k, 0));
    if (analogUsed)
        drawing.cl_fGoster(QStringLiteral("aicommon"));
    // Shown whatever the project uses, unlike the common terminals above.
    drawing.cl_fGoster(QStringLiteral("analayer"));
    return drawing.cl_fAl();
}

} // namespace lumera
