/*
 * Builds a CPU module with seven inputs, six outputs and two thermocouple channels, and ties PID
 * blocks to those channels. The two sensor tables are created side by side and only the first
 * index is registered, so channel n is found as first + n. A PID link forms in two calls:
 * cl_fPIDListesiAta stores the block's instruction list, then cl_fPIDOperandAdDegisti finds the
 * channel by its value operand's name and keeps the block name and list for it. cl_fKodUret later
 * writes the PID driver's set-up from these links.
 */
#include "hardware/cpu/rlq276tc.h"

#include "core/globalenv.h"
#include "core/operandmanager.h"
#include "hardware/cpu/cpucodeblocks.h"
#include "hardware/cpu/cpudrawing.h"
#include "hardware/tagitem.h"
#include "hardware/tagtablo.h"

#include <QRegularExpression>

namespace lumera {

namespace {

// Must name the same ten groups as defaultSectionGroups; a group in only one list would appear or
// vanish when cl_fVarsayilanBolum rewrites them.
QStringList constructionGroups()
{
    return {QStringLiteral("Timer1"),    QStringLiteral("Counter"), QStringLiteral("Dizin"),
            QStringLiteral("Analog"),    QStringLiteral("RTC"),     QStringLiteral("PIDRLQ"),
            QStringLiteral("PIDRMPMDL"), QStringLiteral("mat1_1"),  QStringLiteral("HMI"),
            QStringLiteral("Mat2")};
}

// Selecting the module puts the same groups in another order.
QStringList defaultSectionGroups()
{
    return {QStringLiteral("PIDRLQ"),   QStringLiteral("Timer1"), QStringLiteral("Counter"),
            QStringLiteral("Dizin"),    QStringLiteral("Analog"), QStringLiteral("RTC"),
            QStringLiteral("mat1_1"),   QStringLiteral("HMI"),    QStringLiteral("Mat2"),
            QStringLiteral("PIDRMPMDL")};
}

} // namespace

_rlq276tc::_rlq276tc(int slot, _cl_operandManager *manager, int version, const QString &model)
{
    _cl_cpuframe::Degerler values;
    values.cl_vTipKodu = 6;
    values.cl_vGruplar = constructionGroups();
    values.cl_vRtc = true;
    values.cl_vGirisSayisi = 7;
    values.cl_vCikisSayisi = 6;
    values.cl_vSecimSayisi = 11;
    cl_oCerceve.cl_fBaslat(values, slot, manager, model);

    cl_oCerceve.cl_fDijitalGirisTablosu();
    // The first two outputs are relays, the others transistors.
    QStringList outputs;
    // With six outputs the names run Röle 0, Röle 1, then Transistor 2 to Transistor 5; the
    // numbering does not restart.
    for (int j = 0; j < cl_oCerceve.cl_vCikisSayisi; ++j)
        outputs << (j < 2 ? tr("Röle ") : tr("Transistor ")) + QString::number(j);
    cl_oCerceve.cl_fDijitalCikisTablosu(32, outputs);
    // The two channels must stay next to each other, with no table made between them, since the
    // second is reached as the first index plus one.
    cl_fSensorTablosu(0);
    cl_fSensorTablosu(1);
    cl_oCerceve.cl_fRtcTablosu();
    cl_oCerceve.cl_fEkranTablosu();
    cl_oCerceve.cl_fOzelAdresTablosu();
    cl_oCerceve.cl_fKelimeSatirlari();

    cl_vBolumler = QStringList{_cl_cpuframe::cl_fDijitalGirisler(), _cl_cpuframe::cl_fDijitalCikislar(),
                               cl_fSensorBolumu(0), cl_fSensorBolumu(1)} +
                   _cl_cpuframe::cl_fSonBolumler();
    cl_oCerceve.cl_vResim = QStringLiteral("vrc_164.png");
    cl_oCerceve.cl_fBitir(version, false);
}

_rlq276tc::~_rlq276tc() = default;

// Both channels get the same four rows: type, value, filter and status, rows 0 to 3. Other methods
// depend on these numbers: row 0 gives the sensor type, and row 1 the operand used for PID links
// and for the drawing.
void _rlq276tc::cl_fSensorTablosu(int channel)
{
    const int table = cl_oCerceve.cl_fTabloYap(tr("Enerjilenme"), QString());
    // Only channel 0 is registered; registering channel 1 as well would overwrite the index to
    // which the lookups add the channel.
    if (channel == 0)
        cl_vSinifTablolari[cl_cSensorTablosu] = table;
    cl_vTagTablolari[table]->cl_fNumaralandir(cl_vSlotNo, 0);
    cl_vTagTablolari[table]->cl_vOnek = QStringLiteral("CPU");
    const QString stem = QStringLiteral("Sen") + QString::number(channel);

    // The sensor types by their keys, shown in the interface language.
    _cl_tagitem *type = cl_oCerceve.cl_fSatir(table, stem + QStringLiteral("_Type"), tr("Sensör tipi"),
                                              QString::fromUtf8(QT_TR_NOOP("TC J Tipi")),
                                              _cl_tagitem::cl_vEditorSecim, cl_cOperandDegil);
    type->cl_vSecenekler = QStringList{QString::fromUtf8(QT_TR_NOOP("TC B Tipi")),
                                       QString::fromUtf8(QT_TR_NOOP("TC E Tipi")),
                                       QString::fromUtf8(QT_TR_NOOP("TC J Tipi")),
                                       QString::fromUtf8(QT_TR_NOOP("TC K Tipi")),
                                       QString::fromUtf8(QT_TR_NOOP("TC N Tipi")),
                                       QString::fromUtf8(QT_TR_NOOP("TC R Tipi")),
                                       QString::fromUtf8(QT_TR_NOOP("TC S Tipi")),
                                       QString::fromUtf8(QT_TR_NOOP("TC T Tipi"))};
    type->cl_vSecenekBaglami = staticMetaObject.className();
    type->cl_vAdDuzenlenir = true;
    type->cl_vDegerDuzenlenir = true;
    // Parallel to the options above: position 2 pairs TC J Tipi with SEN_TC_J. The loop below runs
    // over the option count, so a new option without a constant here would read past the array.
    const char *const constants[] = {"SEN_TC_B", "SEN_TC_E", "SEN_TC_J", "SEN_TC_K",
                                     "SEN_TC_N", "SEN_TC_R", "SEN_TC_S", "SEN_TC_T"};
    for (int k = 0; k < type->cl_vSecenekler.size(); ++k)
        cl_vSensorTipMap.insert(type->cl_vSecenekler.at(k), QLatin1String(constants[k]));

    struct
    {
        const char *suffix;
        const char *description;
        const char *defaultValue;
        const char *max;
        bool editable;
    } const rows[] = {
        {"_Val", QT_TR_NOOP("Sensör değeri"), "0", "0", false},
        {"_Filter", QT_TR_NOOP("Sensör filtresi"), "40", "9999999", true},
        {"_Status", QT_TR_NOOP("Sensör durumu"), "0", "1024", false},
    };
    for (const auto &entry : rows) {
        _cl_tagitem *row = cl_oCerceve.cl_fSatir(table, stem + QLatin1String(entry.suffix),
                                                 tr(entry.description), QLatin1String(entry.defaultValue),
                                                 _cl_tagitem::cl_vEditorSayi, cl_cInteger);
        row->cl_vMin = QStringLiteral("0");
        row->cl_vMax = QLatin1String(entry.max);
        row->cl_vAdDuzenlenir = true;
        row->cl_vAralikKontrol = true;
        row->cl_vDegerDuzenlenir = entry.editable;
    }
}

QString _rlq276tc::cl_fSensorBolumu(int channel)
{
    return channel == 0 ? tr("0. Sensör Girişi") : tr("1. Sensör Girişi");
}

// Looks the type up in the map filled by cl_fSensorTablosu; a text without an entry gives
// SEN_TC_J, the constant of the row's default type, so the generated code never gets an empty
// type.
QString _rlq276tc::cl_fSensorTipiKodu(const QMap<QString, QString> &map, const QString &text)
{
    const QString code = cpukod::cl_fSensorKoduBul(map, text);
    return code.isEmpty() ? QStringLiteral("SEN_TC_J") : code;
}

void _rlq276tc::cl_fSlotAta(int slot)
{
    _clmodulbase::cl_fSlotAta(slot);
}

void _rlq276tc::cl_fSil()
{
    _clmodulbase::cl_fSil();
}

void _rlq276tc::cl_fVarsayilanBolum()
{
    cl_oCerceve.cl_fIlkBolum();
    // A sensor type kept in the words of a language ("TC K type", as earlier
    // versions kept it with English shown) is kept by its key.
    const int first = cl_oCerceve.cl_fTablo(cl_cSensorTablosu);
    for (int channel = 0; channel < 2; ++channel)
        if (_cl_tagitem *type = cl_oCerceve.cl_fSatirAl(first + channel, 0))
            type->cl_fSensorTipiAnahtarla();
    cl_oCerceve.cl_fGruplariYaz(defaultSectionGroups());
    cl_oCerceve.cl_fCpuBayragiKoy();
}

// Pages are cleared before the frame is asked, and a true answer ends the work. Otherwise the
// title is compared with both sensor titles, and channel 1 opens table first + 1 at row 4.
void _rlq276tc::cl_fComboSecildi(const QString &section)
{
    cl_oCerceve.cl_fSayfalariTemizle();
    if (cl_oCerceve.cl_fOrtakBolum(section))
        return;
    const int first = cl_oCerceve.cl_fTablo(cl_cSensorTablosu);
    for (int channel = 0; channel < 2; ++channel)
        if (section == cl_fSensorBolumu(channel))
            cl_oCerceve.cl_fTabloSayfasi(first + channel, 4);
}

void _rlq276tc::cl_fComboRevizyonSecildi(const QString &) {}

// No page of this model can be switched off.
void _rlq276tc::CheckClicked() {}

void _rlq276tc::cl_fVersiyonGuncelle(int version)
{
    _clmodulbase::cl_fVersiyonGuncelle(version);
}

// Linking by block is declined for this model; a link is made by operand name in
// cl_fPIDOperandAdDegisti.
bool _rlq276tc::cl_fPIDOperandBagla(_cl_pidBlockInfo *)
{
    return false;
}

// Emptying the names is enough to unlink: cl_fKodUret skips a channel without a name, and the
// instruction list left behind is overwritten by the next link.
void _rlq276tc::cl_fPIDBaglantiTemizle()
{
    cl_vPIDAdlari[0].clear();
    cl_vPIDAdlari[1].clear();
}

// Must be called before cl_fPIDOperandAdDegisti, which copies this list to the channel it links; a
// new list replaces the previous one.
void _rlq276tc::cl_fPIDListesiAta(QList<int> commandIndexes)
{
    cl_vPIDListesi = commandIndexes;
}

// Returns cl_cPIDBaglandi when a channel was linked, and 0 when no value operand has this name or
// the channel already belongs to another block. With channel 0 held by block A, a call for A
// renews the link and stores the current list, while a call for B leaves it as it was.
int _rlq276tc::cl_fPIDOperandAdDegisti(QString pidBlockName, QString operandName)
{
    const int first = cl_oCerceve.cl_fTablo(cl_cSensorTablosu);
    for (int channel = 0; channel < 2; ++channel) {
        const _cl_tagitem *value = cl_oCerceve.cl_fSatirAl(first + channel, 1);
        if (!value || value->cl_vAd != operandName)
            continue;
        QString &linked = cl_vPIDAdlari[channel];
        if (!linked.isEmpty() && linked != pidBlockName)
            return 0;
        linked = pidBlockName;
        // Kept per channel, so setting the next block's list does not alter a channel linked
        // before.
        cl_vKanalPIDListesi[channel] = cl_vPIDListesi;
        return cl_cPIDBaglandi;
    }
    return 0;
}

// Collects the common blocks first, then the sensors, then the PID driver, all into out; cl_fSonuc
// passes them on at the end. Without linked channels the PID part still opens the driver, with an
// empty body.
void _rlq276tc::cl_fKodUret(int imageRevision, QStringList &moduleMapLines, QStringList &modulInitLines,
                            QStringList &declLines, QStringList &funcLines, QStringList &procLines,
                            QStringList &defineLines, QStringList &initLines)
{
    cl_vImajRevizyonu = imageRevision;
    _cl_cpuKodOkuyucu in(cl_oCerceve);
    _cl_cpuKodListeleri out;
    cpukod::cl_fCpuAdiKaydi(in);
    cpukod::cl_fGirisFiltreBlogu(in, cl_vDijitalGirisTablo, cl_oCerceve.cl_vGirisSayisi, out);
    cpukod::cl_fCikisEnerjiBlogu(in, cl_vDijitalCikisTablo, cl_oCerceve.cl_vCikisSayisi, out);
    cpukod::cl_fRtcBlogu(in, cl_oCerceve.cl_fTablo(cl_cRtcTablosu), out);
    cpukod::cl_fOzelAdresBlogu(in, cl_vOzelAdresTablo, out);
    cpukod::cl_fBaslangicGecikmeBlogu(out);
    cpukod::cl_fTaramaFrekansSatiri(in, cl_vOzelAdresTablo, cl_vVersiyon, *this, out);
    cpukod::cl_fEkranTusBlogu(in, cl_oCerceve.cl_fTablo(cl_cEkranTablosu), out);
    cpukod::cl_fGirisDurumBlogu(*this, cl_vSecimSayisi, out);
    cpukod::cl_fKelimePaketBlogu(in, cl_vDijitalGirisTablo, cl_oCerceve.cl_vGirisSayisi,
                                 cl_vDijitalCikisTablo, cl_oCerceve.cl_vCikisSayisi, "0,0,0,0,0,0,0,0,0);",
                                 ",NULL ,NULL ,NULL ,NULL,NULL ,NULL ,NULL,NULL,NULL,NULL);", out);

    // Thermocouple inputs: the driver is opened for the first channel and
    // only tested for the second.
    const int first = cl_oCerceve.cl_fTablo(cl_cSensorTablosu);
    const QString type0 = cl_fSensorTipiKodu(cl_vSensorTipMap, in.cl_fDeger(first, 0));
    const QString type1 = cl_fSensorTipiKodu(cl_vSensorTipMap, in.cl_fDeger(first + 1, 0));
    cpukod::cl_fSensorBlogu(in, first, 0, type0, true, out);
    cpukod::cl_fSensorBlogu(in, first + 1, 1, type1, false, out);

    // The PID driver runs the loop of every channel a PID block reads; each
    // channel's set-up follows the instructions of its own block.
    out.cl_vModulInit << QStringLiteral("if ((pid = DRV_OPEN(DRIVER_PID, 0)) != DRIVER_INVALID)")
                      << QStringLiteral("  {");
    // Counts linked channels, not channel numbers: when only channel 1 is linked, it still gets
    // position 0 and brings the array declaration.
    int linkedCount = 0;
    for (int channel = 0; channel < 2; ++channel) {
        const QString &block = cl_vPIDAdlari[channel];
        if (block.isEmpty())
            continue;
        // The name goes into the names the block's set-up command defines.
        static const QRegularExpression blockName(QStringLiteral("\\A[A-Za-z0-9_]+\\z"));
        // The pattern covers the whole name: PID_1 passes, while PID 1 with a space is reported
        // through cl_fHata, because it would split the generated identifier.
        if (!blockName.match(block).hasMatch())
            in.cl_fHata(tr("PID bloğu"), block);
        const QList<int> &instructions = cl_vKanalPIDListesi[channel];
        // Declared for the first linked channel, whatever its block's
        // instructions, since every linked channel writes into it.
        if (linkedCount == 0)
            out.cl_vModulInit << QStringLiteral("I32 paramsext[21];");
        const int position = linkedCount++;
        // Stands in for a variable whose instruction the block lacks. Both channels write to one
        // array, so without it a place could keep the first channel's address when the second is
        // set up.
        const QString dummy = QStringLiteral("  (I32)(&dummy_data);");
        // Place 9 takes the power variable's value, the other four take addresses. Both branches
        // fill places 9 to 12 and 16, so neither leaves one of them open.
        if (instructions.contains(cl_cPIDGuc)) {
            out.cl_vModulInit
                << QStringLiteral("paramsext[9] =  def_") + block + QStringLiteral("pid_Power;")
                << QStringLiteral("paramsext[10] = (I32)(&def_") + block + QStringLiteral("pid_LoopQty);")
                << QStringLiteral("paramsext[11] = (I32)(&def_") + block + QStringLiteral("pid_Hysteresis);")
                << QStringLiteral("paramsext[12] = (I32)(&def_") + block + QStringLiteral("pid_TunseStatus);")
                << QStringLiteral("paramsext[16] = (I32)(&def_") + block + QStringLiteral("pid_autotn);");
        } else {
            for (const char *place : {"9", "10", "11", "12", "16"})
                out.cl_vModulInit << QStringLiteral("paramsext[") + QLatin1String(place) +
                                         QStringLiteral("] =") + dummy;
        }
        if (instructions.contains(cl_cPIDAcKapa)) {
            out.cl_vModulInit << QStringLiteral("paramsext[13] = (I32)(&def_") + block +
                                     QStringLiteral("pid_qp_sel);")
                              << QStringLiteral("paramsext[14] = (I32)(&def_") + block +
                                     QStringLiteral("pid_db_val);")
                              << QStringLiteral("paramsext[15] = (I32)(&def_") + block +
                                     QStringLiteral("pid_onoffenable);");
        } else {
            for (const char *place : {"13", "14", "15"})
                out.cl_vModulInit << QStringLiteral("paramsext[") + QLatin1String(place) +
                                         QStringLiteral("] =") + dummy;
        }
        // The init call stands inside this branch, so a linked block without cl_cPIDCalis gets no
        // init call. It must also come after the optional places above, which the driver receives
        // in the same array.
        if (instructions.contains(cl_cPIDCalis)) {
            // For block PID1, place 1 and ProsesOperand the line is paramsext[1] =
            // (I32)(&def_PID1pid_ProsesOperand);
            const auto address = [&block](const char *place, const char *name) {
                return QStringLiteral("paramsext[") + QLatin1String(place) +
                       QStringLiteral("] = (I32)(&def_") + block + QStringLiteral("pid_") +
                       QLatin1String(name) + QStringLiteral(");");
            };
            // Place 4 takes a value, not an address. Place 19 is guarded by the preprocessor of
            // the generated code, so the image revision is tested when that code is compiled and
            // not here.
            out.cl_vModulInit
                << QStringLiteral("paramsext[0] = ") + QString::number(position) + QStringLiteral(";")
                << address("1", "ProsesOperand") << address("2", "SetOperand") << address("3", "OutOperand")
                << QStringLiteral("paramsext[4] = def_") + block + QStringLiteral("pid_DirectionVal;")
                << address("5", "Kats_kP") << address("6", "Kats_ki") << address("7", "Kats_kd")
                << address("8", "Period") << address("17", "aktifpasif") << address("18", "guncelle")
                << QStringLiteral("#if IMG_REVISION >= 525")
                << QStringLiteral("paramsext[19] = def_") + block + QStringLiteral("pid_stepstatus;")
                << QStringLiteral("#endif") << QStringLiteral("DRV_IOCTL(pid, IOCTL_PID_INIT, paramsext);");
        }
    }
    out.cl_vModulInit << QStringLiteral("  }");
    in.cl_fSonuc(out, moduleMapLines, modulInitLines, declLines, funcLines, procLines, defineLines,
                 initLines);
}

// Hides the optional parts of the template first and then shows those in use; hiding them later
// would undo the terminals and commons already shown.
_cl_elektrikcizim *_rlq276tc::cl_fElektrikCizim()
{
    _cl_cpuCizim drawing(*this, QStringLiteral("rlq_276tc.svg"));
    drawing.cl_fGizle(
        QStringList{QStringLiteral("aicommon"), QStringLiteral("dicommon"), QStringLiteral("qpcommon")} +
        _cl_cpuCizim::cl_fSira(QStringLiteral("ai"), 0, 10) +
        _cl_cpuCizim::cl_fSira(QStringLiteral("ip"), 0, 10) +
        _cl_cpuCizim::cl_fSira(QStringLiteral("qp"), 0, 7) +
        QStringList{QStringLiteral("sensor0"), QStringLiteral("sensor1")});
    bool inputUsed = false;
    // The |= form does not short-circuit, so cl_fUc runs for every input; with || the inputs after
    // the first used one would be passed over.
    for (int i = 0; i < cl_oCerceve.cl_vGirisSayisi; ++i)
        inputUsed |= drawing.cl_fUc(QStringLiteral("ip"), QStringLiteral("etiket_ip"), i,
                                    cl_oCerceve.cl_fSatirAl(cl_vDijitalGirisTablo, i));
    if (inputUsed)
        drawing.cl_fGoster(QStringLiteral("dicommon"));
    bool sharedCommonUsed = false;
    // cl_fUc stands before the test of j, so relay outputs 0 and 1 are handled too; only a used
    // transistor output, 2 to 5, brings up the shared common.
    for (int j = 0; j < cl_oCerceve.cl_vCikisSayisi; ++j)
        if (drawing.cl_fUc(QStringLiteral("qp"), QStringLiteral("etiket_qp"), j,
                           cl_oCerceve.cl_fSatirAl(cl_vDijitalCikisTablo, j)) &&
            j >= 2)
            sharedCommonUsed = true;
    if (sharedCommonUsed)
        drawing.cl_fGoster(QStringLiteral("qpcommon"));
    const int first = cl_oCerceve.cl_fTablo(cl_cSensorTablosu);
    for (int s = 0; s < 2; ++s)
        drawing.cl_fUc(QStringLiteral("sensor"), QStringLiteral("etiket_sen"), s,
                       cl_oCerceve.cl_fSatirAl(first + s, 1));
    // Shown whatever is in use, unlike the two commons.
    drawing.cl_fGoster(QStringLiteral("analayer"));
    return drawing.cl_fAl();
}

} // namespace lumera
