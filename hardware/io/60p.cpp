/*
 * Builds six measurement tables and one table of phase voltages, shows them one section at a time
 * and writes them as one module-map entry. The constructor fixes the order of sections, tables and
 * rows; the page, code and drawing methods then find everything by those numbers. A measurement's
 * switch decides whether its table is shown and whether its own values or stand-by words go into
 * the entry. The phase table has no switch.
 */
#include "hardware/io/60p.h"

#include "core/elektrikcizim.h"
#include "hardware/tagitem.h"
#include "hardware/tagtablo.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>

namespace lumera {

namespace {

// The index is both the section and the table number, so the order must follow namePart(): voltage
// at even places, current at odd ones, phases at 6.
const char *const sectionNames[] = {
    QT_TRANSLATE_NOOP("lumera::_cl_60p", "0.Kanal Voltaj"),
    QT_TRANSLATE_NOOP("lumera::_cl_60p", "0.Kanal Akım"),
    QT_TRANSLATE_NOOP("lumera::_cl_60p", "1.Kanal Voltaj"),
    QT_TRANSLATE_NOOP("lumera::_cl_60p", "1.Kanal Akım"),
    QT_TRANSLATE_NOOP("lumera::_cl_60p", "2.Kanal Voltaj"),
    QT_TRANSLATE_NOOP("lumera::_cl_60p", "2.Kanal Akım"),
    QT_TRANSLATE_NOOP("lumera::_cl_60p", "3 Faz Voltajlar"),
};

// The name part of measurement k: voltages V0_, V1_, V2_ at even k, currents
// I0_, I1_, I2_ at odd k.
QString namePart(int k)
{
    // For k = 3 the odd number gives "I" and 3 / 2 gives 1, so the part is "I1_".
    return (k % 2 == 0 ? QStringLiteral("V") : QStringLiteral("I")) + QString::number(k / 2) +
           QLatin1Char('_');
}

bool isVoltage(int k)
{
    return k % 2 == 0;
}

} // namespace

// Creates the tables in section order. The section names must be in the same order, since
// cl_fComboSecildi() uses a section's place as the table index.
_cl_60p::_cl_60p(int slot, _cl_operandManager *manager, int configVersion)
    : _cl_kanalliModul(slot, manager, QStringLiteral("VRC-60P"), QStringLiteral("HWR:R01 / SWR:V01"))
{
    cl_vTagTabloSayisi = cl_cOlcumSayisi + 1;
    cl_vSecimSayisi = cl_cOlcumSayisi;
    for (int section = 0; section <= cl_cFazTablosu; ++section)
        cl_vBolumler << cl_fBolumAdi(section);
    cl_vResim = QStringLiteral("modul_alt_klemens.png");

    // Describes a row that stands for a project operand. It does not switch on editing of the
    // value, as settingRow does; only the name is made editable.
    const auto operandRow = [](const QString &base, const QString &description) {
        _cl_satirTanimi row;
        row.cl_vTemelAd = base;
        row.cl_vAciklama = description;
        row.cl_vVarsayilan = QStringLiteral("0");
        row.cl_vEditor = 101;
        row.cl_vAdDuzenlenir = true;
        row.cl_vAralikKontrol = true;
        row.cl_vMin = QStringLiteral("0");
        row.cl_vMax = QStringLiteral("0");
        row.cl_vOperand = true;
        row.cl_vTip = cl_cInteger;
        return row;
    };
    // Describes a row whose value the user sets. It does not mark the row as an operand. The
    // minimum is "0" throughout, while the maximum is checked only where rangeCheck asks for it.
    const auto settingRow = [](const QString &base, const QString &description, const QString &defaultValue,
                               bool rangeCheck, const char *maximum, int type) {
        _cl_satirTanimi row;
        row.cl_vTemelAd = base;
        row.cl_vAciklama = description;
        row.cl_vVarsayilan = defaultValue;
        row.cl_vEditor = 101;
        row.cl_vAdDuzenlenir = true;
        row.cl_vDegerDuzenlenir = true;
        row.cl_vAralikKontrol = rangeCheck;
        row.cl_vMin = QStringLiteral("0");
        row.cl_vMax = QLatin1String(maximum);
        row.cl_vTip = type;
        return row;
    };

    // The order of the cl_fSatirEkle() calls gives the row numbers, Val 0 to Max 5, that
    // cl_cDegerSatiri to cl_cMaxSatiri stand for. A row put in between would make cl_fKodUret()
    // read the wrong settings.
    for (int k = 0; k < cl_cOlcumSayisi; ++k) {
        _cl_tagtablo *table = cl_fTabloYap(k, tr("Enerjilenme"));
        table->cl_fNumaralandir(cl_vSlotNo, cl_fTagNo());
        const QString p = namePart(k);
        cl_fSatirEkle(table, operandRow(p + QStringLiteral("Val"), tr("Ölçüm değeri")));
        cl_fSatirEkle(table, operandRow(p + QStringLiteral("Alr"), tr("Alarm operandı")));
        cl_fSatirEkle(table, settingRow(p + QStringLiteral("Filter"), tr("Ölçüm filtresi"),
                                        QStringLiteral("1"), true, "1000", cl_cInteger));
        cl_fSatirEkle(table, settingRow(p + QStringLiteral("Mult"), tr("Trafo oranı çarpanı"),
                                        QStringLiteral("1"), true, "999999", cl_cReal));
        cl_fSatirEkle(table, settingRow(p + QStringLiteral("Min"), tr("Min. skala"), QStringLiteral("0"),
                                        false, "100000", cl_cInteger));
        cl_fSatirEkle(table, settingRow(p + QStringLiteral("Max"), tr("Max. Skala"),
                                        isVoltage(k) ? QStringLiteral("3000") : QStringLiteral("5000"), false,
                                        "100000", cl_cInteger));
    }
    _cl_tagtablo *phases = cl_fTabloYap(cl_cFazTablosu, tr("Enerjilenme"));
    phases->cl_fNumaralandir(cl_vSlotNo, cl_fTagNo());
    // cl_fKodUret() reads these three as rows 0, 1 and 2, so their order is the order of the
    // phases in the map.
    cl_fSatirEkle(phases, operandRow(QStringLiteral("F1_Voltage"), tr("Faz 1 Voltaj")));
    cl_fSatirEkle(phases, operandRow(QStringLiteral("F2_Voltage"), tr("Faz 2 Voltaj")));
    cl_fSatirEkle(phases, operandRow(QStringLiteral("F3_Voltage"), tr("Faz 3 Voltaj")));

    // No row depends on the format.
    cl_vOlusturmaVersiyonu = configVersion;
    cl_vVersiyon = configVersion;
    cl_fNumarala();
}

QString _cl_60p::cl_fBolumAdi(int section)
{
    // Guards the array, which has seven names: 6 is the last valid section and 7 gives an empty
    // string.
    if (section < 0 || section > cl_cFazTablosu)
        return QString();
    return tr(sectionNames[section]);
}

int _cl_60p::cl_fKanalSayisi() const
{
    return cl_cOlcumSayisi;
}

void _cl_60p::cl_fKanalSayfasi(int k)
{
    // The phase table's number, 6, is refused here too, as it has no switch; cl_fComboSecildi()
    // shows that table itself.
    if (!cl_vLayout || k < 0 || k >= cl_cOlcumSayisi)
        return;
    AnahtarBicimi style;
    style.cl_vEtiketBoyutu = AnahtarBicimi::SabitBoyut;
    style.cl_vEtiketGenislik = 30;
    style.cl_vEtiketYukseklik = 12;
    style.cl_vEtiketHizasi = Qt::AlignLeft;
    style.cl_vEtiketSutunlari = 2;
    style.cl_vKutuBoyutu = AnahtarBicimi::SabitBoyut;
    style.cl_vKutuGenislik = 35;
    style.cl_vKutuYukseklik = 12;
    style.cl_vKalinYazi = true;
    cl_fAnahtarSatiri(k, style);
    AlanBicimi area;
    // The table starts at row 6, and the clearing row is set one above it.
    area.cl_vIlkSatir = 6;
    area.cl_vTemizlemeSatiri = 5;
    area.cl_vBosGenislik = -1;
    area.cl_vRevizyonYenile = true;
    cl_fKanalAlani(k, area);
}

void _cl_60p::cl_fComboSecildi(const QString &section)
{
    if (!cl_vLayout)
        return;
    // Rows from 4 down are cleared before the section is looked up, so a name that matches no
    // section leaves them empty.
    cl_fTabloTemizle(cl_vLayout, 4);
    const int shown = cl_fBolumSirasi(section);
    if (shown >= 0 && shown < cl_cOlcumSayisi)
        cl_fKanalSayfasi(shown);
    else if (shown == cl_cFazTablosu)
        cl_fTagTabloSayfasi(cl_vTagTablolari[cl_cFazTablosu], 4, cl_cFazTablosu);
}

void _cl_60p::cl_fVarsayilanBolum()
{
    cl_fComboSecildi(cl_vBolumCombo ? cl_vBolumCombo->currentText() : QString());
}

// Writes the entry into moduleMapLines alone. Every measurement writes the same number of words
// whether on or off, because the reader of the map goes by position.
void _cl_60p::cl_fKodUret(int imageRevision, QStringList &moduleMapLines, QStringList &, QStringList &,
                          QStringList &, QStringList &, QStringList &, QStringList &)
{
    cl_vImajRevizyonu = imageRevision;
    const auto on = [this](int k) { return cl_fKanalAktif(k); };
    const auto value = [this](int k, int row, bool decimal) {
        // A missing row still yields "0", so the word is not lost from its line.
        const _cl_tagitem *item = cl_fSatir(k, row);
        if (!item)
            return QStringLiteral("0");
        return decimal ? cl_fCOndalik(item->cl_vDeger, item->cl_vAd, item->cl_vVarsayilan)
                       : cl_fCSayi(item->cl_vDeger, item->cl_vAd, item->cl_vVarsayilan);
    };
    const auto constant = [](const QString &text) {
        return QStringLiteral("CVal(") + text + QStringLiteral("),");
    };
    // The address word of a tag's variable. A row without a usable C name gets DMY_Addr(), which
    // keeps the place filled.
    const auto address = [this](int table, int row) {
        const QString name = cl_fCEtiket(cl_fSatir(table, row));
        return name.isEmpty() ? QStringLiteral("DMY_Addr(),")
                              : QStringLiteral("(I32)(&plcvar.var_Int.") + name + QStringLiteral("),");
    };

    // The 51 words are 6 filters, 6 multipliers, 12 scale limits, 3 channel flags, 12 value and
    // alarm addresses, 3 phase addresses and 9 placeholders. Adding or dropping a word below means
    // changing this count.
    moduleMapLines << cl_fHaritaBasi(QStringLiteral("VRC_TYPE_60P"), 51);
    QString filters;
    QString multipliers;
    for (int k = 0; k < cl_cOlcumSayisi; ++k) {
        // A measurement that is off gets 1 for both filter and multiplier, the same values the
        // rows have by default.
        filters += on(k) ? constant(value(k, cl_cFiltreSatiri, false)) : constant(QStringLiteral("1"));
        multipliers += on(k) ? constant(value(k, cl_cCarpanSatiri, true)) : constant(QStringLiteral("1"));
    }
    moduleMapLines << filters << multipliers;
    // Scales, then value and alarm tags: the voltages (even k), then the
    // currents (odd k).
    for (int first : {0, 1}) {
        QString scales;
        // Steps of two from 0 take measurements 0, 2 and 4, and from 1 take 1, 3 and 5. One that
        // is off writes two zeros, for its minimum and its maximum.
        for (int k = first; k < cl_cOlcumSayisi; k += 2)
            scales += on(k)
                          ? constant(value(k, cl_cMinSatiri, true)) + constant(value(k, cl_cMaxSatiri, true))
                          : QStringLiteral("CVal(0),CVal(0),");
        moduleMapLines << scales;
    }
    QString channels;
    // A channel counts as on when either of its measurements is: with only I1_ on (k = 3), channel
    // 1 writes 1.
    for (int c = 0; c < 3; ++c)
        channels += constant(on(2 * c) || on(2 * c + 1) ? QStringLiteral("1") : QStringLiteral("0"));
    moduleMapLines << channels;
    // Gives four lines: value tags of the voltages, of the currents, then the alarm tags in the
    // same two groups.
    for (int row : {cl_cDegerSatiri, cl_cAlarmSatiri})
        for (int first : {0, 1}) {
            QString tags;
            for (int k = first; k < cl_cOlcumSayisi; k += 2)
                tags += on(k) ? address(k, row) : QStringLiteral("DMY_Addr(),");
            moduleMapLines << tags;
        }
    moduleMapLines << address(cl_cFazTablosu, 0) + address(cl_cFazTablosu, 1) + address(cl_cFazTablosu, 2);
    moduleMapLines << QStringLiteral("DMY_Addr(),").repeated(9);
}

// Only the first four of the six measurements are drawn; V2_ and I2_ (k = 4 and 5) have no place
// in this template.
_cl_elektrikcizim *_cl_60p::cl_fElektrikCizim()
{
    // The drawing of the four-channel temperature module, its channels 0 to
    // 3 being the measurements V0_, I0_, V1_ and I1_.
    constexpr int drawn = 4;
    _cl_elektrikcizim *drawing = cl_fCizimYap(QStringLiteral("vrc-40u.svg"));
    // The layers are hidden before the loop, which then shows those of the channels in use.
    cl_fKanalKatmanlariniGizle(drawing, drawn);
    for (int k = 0; k < drawn; ++k) {
        const _cl_tagitem *alarm = cl_fSatir(k, cl_cAlarmSatiri);
        if (!alarm)
            continue;
        // A renamed alarm tag is drawn without asking the project.
        const bool renamed = alarm->cl_vAd != cl_vTagTablolari[k]->cl_fAdUret(cl_cAlarmSatiri);
        // A tag that still has its generated name is drawn only when cl_fKullaniliyor() reports
        // it.
        if (!renamed && !cl_fKullaniliyor(alarm->cl_vAd))
            continue;
        drawing->cl_fInsert(QStringLiteral("ch_val_") + QString::number(k), QString(), 1);
        drawing->cl_fInsert(QStringLiteral("chval_") + QString::number(k), alarm->cl_vAd, 1);
    }
    return drawing;
}

} // namespace lumera
