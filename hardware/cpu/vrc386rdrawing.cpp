// The RZV CPU's electrical drawing: every model prints on one template, with
// the model's name, the inputs' polarity, the encoders of the switched-on
// counter groups on their inputs, and the terminals whose operands the
// program uses.
#include "hardware/cpu/vrc386r.h"

#include "core/elektrikcizim.h"
#include "hardware/cpu/cpudrawing.h"
#include "hardware/tagitem.h"

namespace lumera {

// Builds the drawing by subtraction: the optional parts of the template are hidden first, then the
// ones that the settings and the program call for are shown again. The counter groups come before
// the plain inputs because they mark the inputs they occupy in a local array, and the input loop
// skips those. Outputs and the analog channel follow, each shown according to the use of its
// operand.
_cl_elektrikcizim *_vrc386r::cl_fElektrikCizim()
{
    _cl_cpuCizim drawing(*this, QStringLiteral("cpu_396r.svg"));
    // The hiding must come before the calls that show parts, or it would undo them. The ranges
    // start at 0 and fit the nine inputs and six outputs.
    drawing.cl_fGizle(
        _cl_cpuCizim::cl_fSira(QStringLiteral("enkoder"), 0, 2) +
        _cl_cpuCizim::cl_fSira(QStringLiteral("enkoder_ab_"), 0, 2) +
        QStringList{QStringLiteral("analoggiris"), QStringLiteral("analogout")} +
        _cl_cpuCizim::cl_fSira(QStringLiteral("ip"), 0, 8) +
        _cl_cpuCizim::cl_fSira(QStringLiteral("qp"), 0, 5) +
        QStringList{QStringLiteral("qp_2345_com"), QStringLiteral("aovolt"), QStringLiteral("cpuad")});
    drawing.cl_fGoster(QStringLiteral("cpuad"), cl_vModelEtiketi);

    // A module read from a format before the input-type row draws its inputs
    // as the row's default, pnp.
    QString polarity = QStringLiteral("pnp");
    // The row is found by its base name, not its position, so a table without it simply keeps the
    // default. The loop ends at the first index that gives no row.
    for (int r = 0; const _cl_tagitem *row = cl_oCerceve.cl_fSatirAl(cl_vDijitalGirisTablo, r); ++r)
        if (row->cl_vTemelAd == QLatin1String("pnp"))
            polarity = row->cl_vDeger;
    // The two supply signs are always opposite: pnp puts minus on the common and plus on the other
    // side. Any value but the exact text "pnp" gives the reverse.
    const bool pnp = polarity == QLatin1String("pnp");
    drawing.cl_fGoster(QStringLiteral("com_pol"), pnp ? QStringLiteral("-") : QStringLiteral("+"));
    drawing.cl_fGoster(QStringLiteral("tum_pol"), pnp ? QStringLiteral("+") : QStringLiteral("-"));
    drawing.cl_fGoster(QStringLiteral("cpumodelad"), cl_vModelEtiketi);

    // A switched-on counter group takes the inputs its mode wires.
    bool taken[9] = {};
    const QStringList modes = _cl_cpuframe::cl_fHscTipleri();
    const int hsc = cl_oCerceve.cl_fTablo(cl_cHscTablosu);
    for (int g = 0; g < 3; ++g) {
        if (cl_vSecimler[cl_cHscSecimi + g] == 0)
            continue;
        // Row 0 of the group's table holds the counter type. A missing row or an unknown text
        // gives -1, which matches no branch below, so the group takes no input.
        const _cl_tagitem *type = cl_oCerceve.cl_fSatirAl(hsc + g, 0);
        const int mode = type ? modes.indexOf(type->cl_vDeger) : -1;
        const QString group = QString::number(g);
        // Each group owns three consecutive inputs: group 1 starts at 3 and group 2 at 6, so the
        // highest index reached is 8, the last one in the array.
        const int first = 3 * g;
        // Modes 0 and 1 wire only A and B. For group 1 that takes inputs 3 and 4, and input 5
        // stays an ordinary input.
        if (mode == 0 || mode == 1) {
            drawing.cl_fGoster(QStringLiteral("enkoder_ab_") + group);
            drawing.cl_fGoster(QStringLiteral("enc_ab_a_ch0") + group, QStringLiteral("A"));
            drawing.cl_fGoster(QStringLiteral("enc_ab_b_ch0") + group, QStringLiteral("B"));
            taken[first] = taken[first + 1] = true;
        } else if (mode == 2 || mode == 3) {
            drawing.cl_fGoster(QStringLiteral("enkoder") + group);
            drawing.cl_fGoster(QStringLiteral("enc_a_ch") + group, QStringLiteral("A"));
            drawing.cl_fGoster(QStringLiteral("enc_b_ch") + group, QStringLiteral("B"));
            drawing.cl_fGoster(QStringLiteral("enc_z_ch") + group, QStringLiteral("Z"));
            taken[first] = taken[first + 1] = taken[first + 2] = true;
        } else if (mode == 4 || mode == 5) {
            // A single-signal mode takes one input: group 2 in mode 5 gives 6 + 1 = 7, labelled
            // HSC2_B.
            const int input = first + (mode == 4 ? 0 : 1);
            drawing.cl_fGoster(QStringLiteral("ip") + QString::number(input));
            drawing.cl_fGoster(QStringLiteral("di") + QString::number(input),
                               QStringLiteral("HSC") + group +
                                   (mode == 4 ? QStringLiteral("_A") : QStringLiteral("_B")));
            taken[input] = true;
        }
    }

    // The fixed limit of 9 keeps the index inside the array, whatever the input count is.
    for (int j = 0; j < cl_oCerceve.cl_vGirisSayisi && j < 9; ++j)
        if (!taken[j])
            drawing.cl_fUc(QStringLiteral("ip"), QStringLiteral("di"), j,
                           cl_oCerceve.cl_fSatirAl(cl_vDijitalGirisTablo, j));
    bool sharedCommon = false;
    // The drawing call stands before the test on k so that it also runs for outputs 0 and 1. Only
    // outputs from 2 on bring in the common terminal they share.
    for (int k = 0; k < cl_oCerceve.cl_vCikisSayisi; ++k)
        if (drawing.cl_fUc(QStringLiteral("qp"), QStringLiteral("do"), k,
                           cl_oCerceve.cl_fSatirAl(cl_vDijitalCikisTablo, k)) &&
            k >= 2)
            sharedCommon = true;
    if (sharedCommon)
        drawing.cl_fGoster(QStringLiteral("qp_2345_com"));

    if (cl_vSinifBayraklari[cl_cAnalogBayragi]) {
        const int ai = cl_oCerceve.cl_fTablo(cl_cAnalogTablosu);
        const _cl_tagitem *inputValue = cl_oCerceve.cl_fSatirAl(ai, 1);
        if (drawing.cl_fKullaniliyor(inputValue)) {
            const _cl_tagitem *type = cl_oCerceve.cl_fSatirAl(ai, 0);
            drawing.cl_fGoster(QStringLiteral("analoggiris"));
            drawing.cl_fGoster(QStringLiteral("ai_tip"), type ? type->cl_vDeger : QString());
            // The name is cut to its first seven characters, so "Pressure1" prints as "Pressur".
            drawing.cl_fGoster(QStringLiteral("ai_ad"), inputValue->cl_vAd.left(7));
        }
        const int ao = cl_oCerceve.cl_fTablo(cl_cAnalogCikisTablosu);
        const _cl_tagitem *outputValue = cl_oCerceve.cl_fSatirAl(ao, 1);
        if (drawing.cl_fKullaniliyor(outputValue)) {
            const _cl_tagitem *type = cl_oCerceve.cl_fSatirAl(ao, 0);
            const QString kind = type ? type->cl_vDeger : QString();
            drawing.cl_fGoster(QStringLiteral("analogout"));
            drawing.cl_fGoster(QStringLiteral("ao_tip"), kind);
            drawing.cl_fGoster(QStringLiteral("ao_isim"), outputValue->cl_vAd.left(7));
            // The voltage mark depends on this exact option text; a missing type row leaves an
            // empty text and no mark.
            if (kind == QLatin1String("0-10 VDC"))
                drawing.cl_fGoster(QStringLiteral("aovolt"));
        }
    }
    return drawing.cl_fAl();
}

} // namespace lumera
