/*
 * Builds the settings tables of an eight-input relay CPU, shows them page by page and turns them
 * into driver code. The constructor fills the frame object cl_oCerceve with tables and lists the
 * section names; a chosen section is compared with the results of the same name functions to open
 * its page. A click on a channel's switch is stored and that page is built again. cl_fKodUret
 * later reads the same tables by index and row, so the order in which the constructor makes rows
 * is part of the contract between the two.
 */
#include "hardware/cpu/rlq286ua.h"

#include "core/operandmanager.h"
#include "hardware/cpu/cpucodeblocks.h"
#include "hardware/cpu/rlq2118r.h"
#include "hardware/tagitem.h"
#include "hardware/tagtablo.h"

#include <QCheckBox>

namespace lumera {

namespace {

// The constructor and cl_fVarsayilanBolum both take the groups from here, so a new module and a
// newly selected one offer the same instructions.
QStringList rlq286uaGroups()
{
    return {QStringLiteral("Timer1"), QStringLiteral("Counter"), QStringLiteral("Dizin"),
            QStringLiteral("Analog"), QStringLiteral("RTC"),     QStringLiteral("mat1_1"),
            QStringLiteral("HMI"),    QStringLiteral("Mat2")};
}

} // namespace

_rlq286ua::_rlq286ua(int slot, _cl_operandManager *manager, int version, const QString &model)
{
    // The counts and flags are set before cl_fBaslat because the calls after it read them back
    // from the frame, as the analog call does with cl_vGirisSayisi.
    _cl_cpuframe::Degerler values;
    values.cl_vTipKodu = 4;
    values.cl_vGruplar = rlq286uaGroups();
    values.cl_vRtc = true;
    values.cl_vGirisSayisi = 8;
    values.cl_vCikisSayisi = 6;
    values.cl_vSecimSayisi = 11;
    cl_oCerceve.cl_fBaslat(values, slot, manager, model);

    cl_oCerceve.cl_fDijitalGirisTablosu();
    cl_oCerceve.cl_fDijitalCikisTablosu(32);
    // Every input is an analog channel too.
    cl_oCerceve.cl_fAnalogKanalTablolari(cl_oCerceve.cl_vGirisSayisi);

    // The sensor table is numbered before its rows exist and named like an
    // expansion module's table: "Exp", slot, "_", base name, "_", project word.
    const int sensor = cl_oCerceve.cl_fTabloYap(tr("Enerjilenme"), QString());
    // The section page and cl_fKodUret find the table through this stored index. Without an
    // operand manager the project word is taken as 0.
    cl_vSinifTablolari[cl_cSensorTablosu] = sensor;
    cl_vTagTablolari[sensor]->cl_fNumaralandir(slot, manager ? manager->cl_vProjectWord : 0);
    cl_vTagTablolari[sensor]->cl_vOnek = QStringLiteral("Exp");
    // The type has to stay row 0, since cl_fKodUret reads the sensor type from that row.
    _cl_tagitem *type =
        cl_oCerceve.cl_fSatir(sensor, QStringLiteral("Sen0_Type"), tr("Sensör tipi"), QStringLiteral("PT100"),
                              _cl_tagitem::cl_vEditorSecim, cl_cOperandDegil);
    // The sensor types by their keys, shown in the interface language.
    type->cl_vSecenekler = QStringList{QString::fromUtf8(QT_TR_NOOP("PT100")),
                                       QString::fromUtf8(QT_TR_NOOP("PT1000")),
                                       QString::fromUtf8(QT_TR_NOOP("TC B Tipi")),
                                       QString::fromUtf8(QT_TR_NOOP("TC E Tipi")),
                                       QString::fromUtf8(QT_TR_NOOP("TC J Tipi")),
                                       QString::fromUtf8(QT_TR_NOOP("TC K Tipi")),
                                       QString::fromUtf8(QT_TR_NOOP("TC N Tipi")),
                                       QString::fromUtf8(QT_TR_NOOP("TC R Tipi")),
                                       QString::fromUtf8(QT_TR_NOOP("TC S Tipi")),
                                       QString::fromUtf8(QT_TR_NOOP("TC T Tipi")),
                                       QString::fromUtf8(QT_TR_NOOP("mV Tipi"))};
    // The options are stored untranslated. tr() looks texts up under the class name, so this
    // context leads to the same translations.
    type->cl_vSecenekBaglami = staticMetaObject.className();
    type->cl_vDegerDuzenlenir = true;
    type->cl_vAdDuzenlenir = true;
    // These constants run parallel to the options above: index 4 pairs "TC J Tipi" with SEN_TC_J.
    // A new sensor type needs an entry at the same place in both lists, because the loop counts
    // the options and indexes this array with that count.
    const char *const constants[] = {"SEN_PT100", "SEN_PT1000", "SEN_TC_B", "SEN_TC_E",
                                     "SEN_TC_J",  "SEN_TC_K",   "SEN_TC_N", "SEN_TC_R",
                                     "SEN_TC_S",  "SEN_TC_T",   "SEN_mV"};
    for (int i = 0; i < type->cl_vSecenekler.size(); ++i)
        cl_vSensorTipMap.insert(type->cl_vSecenekler.at(i), QLatin1String(constants[i]));
    struct
    {
        const char *name;
        const char *description;
        const char *defaultValue;
        const char *max;
        bool editable;
    } const rows[] = {
        {"Sen0_Val", QT_TR_NOOP("Sensör değeri"), "0", "0", false},
        {"Sen0_Filter", QT_TR_NOOP("Sensör filtresi"), "10", "9999999", true},
        {"Sen0_Satus", QT_TR_NOOP("Sensör durumu"), "0", "1024", false},
    };
    // These become rows 1 to 3, after the type. Only Sen0_Filter accepts a new value from the
    // user, between 0 and 9999999.
    for (const auto &entry : rows) {
        _cl_tagitem *row = cl_oCerceve.cl_fSatir(sensor, QLatin1String(entry.name), tr(entry.description),
                                                 QLatin1String(entry.defaultValue),
                                                 _cl_tagitem::cl_vEditorSayi, cl_cInteger);
        row->cl_vMin = QStringLiteral("0");
        row->cl_vMax = QLatin1String(entry.max);
        row->cl_vAdDuzenlenir = true;
        row->cl_vAralikKontrol = true;
        row->cl_vDegerDuzenlenir = entry.editable;
    }

    cl_oCerceve.cl_fRtcTablosu();
    cl_oCerceve.cl_fEkranTablosu();
    cl_oCerceve.cl_fOzelAdresTablosu();
    // This model has its word rows whatever the configuration version.
    cl_oCerceve.cl_fKelimeSatirlari();

    // The sensor section's text has to come from cl_fSensorBolumu, because cl_fComboSecildi
    // compares the chosen text with that function's result.
    cl_vBolumler = _cl_cpuframe::cl_fRlqBolumleri(cl_oCerceve.cl_vGirisSayisi) +
                   QStringList{cl_fSensorBolumu()} + _cl_cpuframe::cl_fSonBolumler();
    cl_oCerceve.cl_vResim = QStringLiteral("vrc_164.png");
    cl_oCerceve.cl_fBitir(version, false);
}

_rlq286ua::~_rlq286ua() = default;

QString _rlq286ua::cl_fSensorBolumu()
{
    return tr("Sensör Girişi");
}

void _rlq286ua::cl_fSlotAta(int slot)
{
    _clmodulbase::cl_fSlotAta(slot);
}

void _rlq286ua::cl_fSil()
{
    _clmodulbase::cl_fSil();
}

void _rlq286ua::cl_fVarsayilanBolum()
{
    cl_oCerceve.cl_fIlkBolum();
    cl_oCerceve.cl_fGruplariYaz(rlq286uaGroups());
    cl_oCerceve.cl_fCpuBayragiKoy();
}

// The old pages go first, then the frame gets the first chance at the section. Only a text it does
// not handle is compared with the channel and sensor names; a text that matches none of them
// builds no page here.
void _rlq286ua::cl_fComboSecildi(const QString &section)
{
    cl_oCerceve.cl_fSayfalariTemizle();
    if (cl_oCerceve.cl_fOrtakBolum(section))
        return;
    for (int k = 0; k < cl_oCerceve.cl_vGirisSayisi; ++k)
        if (section == _cl_cpuframe::cl_fAnalogKanal(k))
            cl_fAnalogKanalSayfasi(k);
    if (section == cl_fSensorBolumu())
        cl_oCerceve.cl_fTabloSayfasi(cl_oCerceve.cl_fTablo(cl_cSensorTablosu), 4);
}

void _rlq286ua::cl_fComboRevizyonSecildi(const QString &) {}

// The channels' tables follow one another, so the base index plus the channel finds the right one:
// channel 3 uses the fourth table. The channel number is also the number of its switch. When no
// box comes back there is nothing to connect.
void _rlq286ua::cl_fAnalogKanalSayfasi(int channel)
{
    if (QCheckBox *box =
            cl_oCerceve.cl_fAnahtarSatiri(channel, cl_oCerceve.cl_fTablo(cl_cAnalogTablosu) + channel))
        connect(box, &QCheckBox::clicked, this, &_rlq286ua::CheckClicked);
}

// The slot is not told which box was clicked, so it looks for the channel whose section is shown.
// The box is stored before the page is built again, so the new page can follow the new state.
void _rlq286ua::CheckClicked()
{
    for (int k = 0; k < cl_oCerceve.cl_vGirisSayisi; ++k) {
        if (cl_oCerceve.cl_fGosterilen(_cl_cpuframe::cl_fAnalogKanal(k))) {
            cl_oCerceve.cl_fKutuyuSakla(k);
            cl_fAnalogKanalSayfasi(k);
        }
    }
}

void _rlq286ua::cl_fVersiyonGuncelle(int version)
{
    _clmodulbase::cl_fVersiyonGuncelle(version);
}

bool _rlq286ua::cl_fPIDOperandBagla(_cl_pidBlockInfo *block)
{
    return _clmodulbase::cl_fPIDOperandBagla(block);
}

void _rlq286ua::cl_fPIDBaglantiTemizle()
{
    _clmodulbase::cl_fPIDBaglantiTemizle();
}

int _rlq286ua::cl_fPIDOperandAdDegisti(QString pidBlockName, QString operandName)
{
    return _clmodulbase::cl_fPIDOperandAdDegisti(pidBlockName, operandName);
}

// The blocks share one reader and one set of output lists; the caller's seven lists are passed on
// only in the cl_fSonuc call at the end. The image revision is stored before the reader is made.
void _rlq286ua::cl_fKodUret(int imageRevision, QStringList &moduleMapLines, QStringList &modulInitLines,
                            QStringList &declLines, QStringList &funcLines, QStringList &procLines,
                            QStringList &defineLines, QStringList &initLines)
{
    cl_vImajRevizyonu = imageRevision;
    _cl_cpuKodOkuyucu in(cl_oCerceve);
    _cl_cpuKodListeleri out;
    const int analog = cl_oCerceve.cl_fTablo(cl_cAnalogTablosu);
    const int channels = cl_oCerceve.cl_vGirisSayisi;
    cpukod::cl_fCpuAdiKaydi(in);
    cpukod::cl_fGirisFiltreBlogu(in, cl_vDijitalGirisTablo, cl_oCerceve.cl_vGirisSayisi, out);
    cpukod::cl_fCikisEnerjiBlogu(in, cl_vDijitalCikisTablo, cl_oCerceve.cl_vCikisSayisi, out);
    cpukod::cl_fRtcBlogu(in, cl_oCerceve.cl_fTablo(cl_cRtcTablosu), out);
    cpukod::cl_fOzelAdresBlogu(in, cl_vOzelAdresTablo, out);
    cpukod::cl_fBaslangicGecikmeBlogu(out);
    cpukod::cl_fTaramaFrekansSatiri(in, cl_vOzelAdresTablo, cl_vVersiyon, *this, out);
    cpukod::cl_fEkranTusBlogu(in, cl_oCerceve.cl_fTablo(cl_cEkranTablosu), out);
    cpukod::cl_fAnalogGirisBlogu(in, analog, channels, out);
    cpukod::cl_fGirisDurumBlogu(*this, cl_vSecimSayisi, out);
    cpukod::cl_fAnalogMakroSatirlari(in, analog, channels, out);
    // The two literals close generated argument lists, one with eight zeros and one with ten
    // NULLs. Adding or removing an entry changes the number of arguments in the generated code.
    cpukod::cl_fKelimePaketBlogu(in, cl_vDijitalGirisTablo, cl_oCerceve.cl_vGirisSayisi,
                                 cl_vDijitalCikisTablo, cl_oCerceve.cl_vCikisSayisi, "0,0,0,0,0,0,0,0);",
                                 ",NULL ,NULL ,NULL ,NULL,NULL ,NULL ,NULL,NULL,NULL,NULL);", out);

    // A sensor type the map does not know (a project saved under another
    // language, or damaged) stops the build with its row named, rather than
    // leaving the driver without a sensor code.
    const int sensor = cl_oCerceve.cl_fTablo(cl_cSensorTablosu);
    const QString type = in.cl_fDeger(sensor, 0);
    const QString code = cpukod::cl_fSensorKoduBul(cl_vSensorTipMap, type);
    // Reporting the error does not leave the function: the sensor block still runs with the empty
    // code, and the reader carries the error on to cl_fSonuc.
    if (code.isEmpty())
        in.cl_fHata(tr("Sensör tipi"), type);
    cpukod::cl_fSensorBlogu(in, sensor, 0, code, true, out);
    in.cl_fSonuc(out, moduleMapLines, modulInitLines, declLines, funcLines, procLines, defineLines,
                 initLines);
}

_cl_elektrikcizim *_rlq286ua::cl_fElektrikCizim()
{
    // The drawing routine belongs to another model's class; this module supplies its own frame and
    // its count of 8 inputs.
    return _rlq2118r::cl_fCizim(*this, cl_oCerceve, cl_oCerceve.cl_vGirisSayisi);
}

} // namespace lumera
