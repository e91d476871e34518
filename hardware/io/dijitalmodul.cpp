/*
 * Describes the rows of digital inputs and outputs and turns finished rows into point addresses,
 * generated C text and drawing changes. The row functions only fill a description, which the base
 * class copies into a table row. From there on row i of a table stands for point i, and rows are
 * reached through cl_fSatir, which gives null for a missing one. Output addresses must be assigned
 * before the power-on states are written, because a state line is built on the C expression stored
 * in the row.
 */
#include "hardware/io/dijitalmodul.h"

#include "core/elektrikcizim.h"
#include "hardware/ctext.h"
#include "hardware/tagitem.h"
#include "hardware/tagtablo.h"

namespace lumera {

QString _cl_dijitalModul::cl_fGirislerBolumu()
{
    return tr("Dijital Girişler");
}

QString _cl_dijitalModul::cl_fCikislarBolumu()
{
    return tr("Dijital Çıkışlar");
}

QString _cl_dijitalModul::cl_fFiltreBasligi()
{
    return tr("Filtre");
}

QString _cl_dijitalModul::cl_fEnerjilenmeBasligi()
{
    return tr("Enerjilenme");
}

_cl_satirTanimi _cl_dijitalModul::cl_fGirisSatiri(int i)
{
    _cl_satirTanimi row;
    row.cl_vTemelAd = QStringLiteral("IP") + QString::number(i);
    row.cl_vVarsayilan = QStringLiteral("10");
    row.cl_vEditor = 101;
    row.cl_vAdDuzenlenir = true;
    row.cl_vDegerDuzenlenir = true;
    row.cl_vAralikKontrol = true;
    // cl_fFiltreSatiri reads both limits back from the row with toLongLong, so they must stay
    // texts of whole numbers.
    row.cl_vMin = QStringLiteral("0");
    row.cl_vMax = QStringLiteral("254");
    row.cl_vOperand = true;
    row.cl_vTip = cl_cBit;
    return row;
}

_cl_satirTanimi _cl_dijitalModul::cl_fCikisSatiri(int i)
{
    _cl_satirTanimi row;
    row.cl_vTemelAd = QStringLiteral("QP") + QString::number(i);
    row.cl_vVarsayilan = QStringLiteral("Off");
    row.cl_vEditor = 100;
    // These texts are also compared in code: cl_fCikisDurumu looks for exactly "On", so they are
    // not passed through tr() and must change together with that comparison.
    row.cl_vSecenekler = QStringList{QStringLiteral("Off"), QStringLiteral("On")};
    row.cl_vAdDuzenlenir = true;
    row.cl_vDegerDuzenlenir = true;
    row.cl_vOperand = true;
    row.cl_vTip = cl_cBit;
    return row;
}

_cl_satirTanimi _cl_dijitalModul::cl_fGirisTipiSatiri()
{
    _cl_satirTanimi row;
    row.cl_vTemelAd = QStringLiteral("pnp");
    row.cl_vAciklama = tr("Giriş tipi");
    row.cl_vVarsayilan = QStringLiteral("pnp");
    row.cl_vEditor = 100;
    row.cl_vSecenekler = QStringList{QStringLiteral("pnp"), QStringLiteral("npn")};
    row.cl_vDegerDuzenlenir = true;
    return row;
}

_cl_satirTanimi _cl_dijitalModul::cl_fGirisWordSatiri()
{
    _cl_satirTanimi row;
    row.cl_vTemelAd = QStringLiteral("InpWord");
    row.cl_vAciklama = tr("Giriş word değeri");
    row.cl_vVarsayilan = QStringLiteral("0");
    row.cl_vEditor = 99;
    row.cl_vMin = QStringLiteral("0");
    row.cl_vMax = QStringLiteral("255");
    row.cl_vOperand = true;
    row.cl_vTip = cl_cWord;
    return row;
}

// The caller decides whether the tag name can be edited; everything else about the row is fixed
// here.
_cl_satirTanimi _cl_dijitalModul::cl_fCikisWordSatiri(bool nameEditable)
{
    _cl_satirTanimi row;
    row.cl_vTemelAd = QStringLiteral("OutWord");
    row.cl_vAciklama = tr("Çıkış word değeri");
    row.cl_vVarsayilan = QStringLiteral("0");
    row.cl_vEditor = 99;
    row.cl_vAdDuzenlenir = nameEditable;
    row.cl_vMin = QStringLiteral("0");
    row.cl_vMax = QStringLiteral("255");
    row.cl_vOperand = true;
    row.cl_vTip = cl_cWord;
    return row;
}

_cl_satirTanimi _cl_dijitalModul::cl_fCikisYardimciSatiri(bool nameEditable, bool shown)
{
    // Starts from the output word row, so editor, range and type stay equal to it; only the name,
    // the description and the visibility are replaced.
    _cl_satirTanimi row = cl_fCikisWordSatiri(nameEditable);
    row.cl_vTemelAd = QStringLiteral("OutWordHlp");
    row.cl_vAciklama = tr("OutWordHlp");
    row.cl_vGorunur = shown;
    return row;
}

void _cl_dijitalModul::cl_fGirisAdresleri(int table, int count, int slot)
{
    for (int i = 0; i < count; ++i)
        if (_cl_tagitem *row = cl_fSatir(table, i)) {
            // Each slot owns a block of 16 indexes: slot 2, row 3 gives 2 × 16 + 3 = 35, so
            // "mem->IP[35]" and address 35. A count above 16 would run into the indexes of the
            // next slot.
            const int n = slot * cl_cSlotNoktasi + i;
            row->cl_vCIfade = QStringLiteral("mem->IP[") + QString::number(n) + QLatin1Char(']');
            row->cl_vAdres = n;
        }
}

void _cl_dijitalModul::cl_fCikisAdresleri(int table, int count, int slot)
{
    for (int i = 0; i < count; ++i)
        if (_cl_tagitem *row = cl_fSatir(table, i)) {
            // The C index and the address differ for outputs: slot 2, row 3 gives "mem->QP[35]"
            // but address 35 + 280 = 315.
            const int n = slot * cl_cSlotNoktasi + i;
            row->cl_vCIfade = QStringLiteral("mem->QP[") + QString::number(n) + QLatin1Char(']');
            row->cl_vAdres = n + cl_cCikisOfseti;
        }
}

QString _cl_dijitalModul::cl_fAdresKalemi(const char *macro, int first, int count)
{
    // Every item ends with a comma, the last one too, so that further items can be appended
    // directly: first 16 and count 2 give "macro(16),macro(17),". A count of 0 gives an empty
    // text.
    QString item;
    for (int i = 0; i < count; ++i)
        item += QLatin1String(macro) + QLatin1Char('(') + QString::number(first + i) + QStringLiteral("),");
    return item;
}

QString _cl_dijitalModul::cl_fFiltreSatiri(int table, int row, int imageIndex)
{
    const _cl_tagitem *input = cl_fSatir(table, row);
    QString value = input ? input->cl_vDeger : QString();
    QString number;
    // A whole number is clamped to the row's limits without a message: with limits 0 and 254, 300
    // is written as 254 and 20 stays 20.
    if (input && ctext::integer(value, number)) {
        const qlonglong parsed = number.toLongLong();
        if (parsed > input->cl_vMax.toLongLong())
            value = input->cl_vMax;
        else if (parsed < input->cl_vMin.toLongLong())
            value = input->cl_vMin;
        else
            value = number;
    } else if (input) {
        // Reached when the text is no whole number, so cl_fCSayi reports it and hands back the
        // row's default, which is not clamped.
        value = cl_fCSayi(value, input->cl_vTemelAd, input->cl_vVarsayilan);
    }
    return QStringLiteral("IP_filt[") + QString::number(imageIndex) + QStringLiteral("]=") + value +
           QLatin1Char(';');
}

// Needs the C expression set by cl_fCikisAdresleri: with "mem->QP[35]" and the value "On" the
// result is "mem->QP[35]=1;". A missing row adds no text at all.
QString _cl_dijitalModul::cl_fCikisDurumu(int table, int row) const
{
    const _cl_tagitem *output = cl_fSatir(table, row);
    if (!output)
        return QString();
    return output->cl_vCIfade +
           (output->cl_vDeger == QLatin1String("On") ? QStringLiteral("=1;") : QStringLiteral("=0;"));
}

void _cl_dijitalModul::cl_fGizle(_cl_elektrikcizim *drawing, const QStringList &ids)
{
    // The last argument of cl_fInsert is the visibility: 0 here, 1 where the functions below show
    // a layer.
    for (const QString &id : ids)
        drawing->cl_fInsert(id, QString(), 0);
}

QStringList _cl_dijitalModul::cl_fNumarali(const char *prefix, int count)
{
    QStringList ids;
    for (int i = 0; i < count; ++i)
        ids << QLatin1String(prefix) + QString::number(i);
    return ids;
}

bool _cl_dijitalModul::cl_fKullanilanKanallar(_cl_elektrikcizim *drawing, int table, int count,
                                              const char *layer, const char *label)
{
    bool any = false;
    for (int i = 0; i < count; ++i) {
        const _cl_tagitem *row = cl_fSatir(table, i);
        // An unused or missing channel is skipped, not hidden; its layers keep their state, so a
        // caller that wants them hidden has to do that itself, for example with cl_fNumarali and
        // cl_fGizle.
        if (!row || !cl_fKullaniliyor(row->cl_vAd))
            continue;
        drawing->cl_fInsert(QLatin1String(layer) + QString::number(i), QString(), 1);
        drawing->cl_fInsert(QLatin1String(label) + QString::number(i), row->cl_vAd, 1);
        any = true;
    }
    return any;
}

void _cl_dijitalModul::cl_fGirisOrtagi(_cl_elektrikcizim *drawing, bool pnp)
{
    drawing->cl_fInsert(QStringLiteral("IP_ortakgurup"), QString(), 1);
    // The two marks carry opposite signs: pnp gives "-" on com_pol and "+" on tum_pol, and npn
    // swaps them.
    drawing->cl_fInsert(QStringLiteral("com_pol"), pnp ? QStringLiteral("-") : QStringLiteral("+"), 1);
    drawing->cl_fInsert(QStringLiteral("tum_pol"), pnp ? QStringLiteral("+") : QStringLiteral("-"), 1);
}

} // namespace lumera
