// The RZV CPU: construction, section pages, switch pages, the Ethernet device
// rule, the port slots and the default section. The configuration upgrade,
// the generated code and the drawing are in the files beside this one.
#include "hardware/cpu/vrc386r.h"

#include "core/operandmanager.h"
#include "hardware/tablo.h"
#include "hardware/tagitem.h"
#include "hardware/tagtablo.h"

#include <QCheckBox>
#include <QItemSelectionModel>
#include <QTableView>

namespace lumera {

namespace {

// The feature levels of the family, in the order the model name is tested.
const char *const levels[] = {"196", "296", "396", "496"};

} // namespace

// Works in a fixed order: model and version, frame values, communication hooks, tables, signal
// connections, section list. The model label and version come first because cl_fModel and
// cl_fGruplar read these two members, not the parameters.
_vrc386r::_vrc386r(int slot, _cl_operandManager *manager, int version, const QString &model)
{
    // The groups and flags follow from the model and the version.
    cl_vModelEtiketi = model;
    cl_vOlusturmaVersiyonu = version;
    // Configurations up to version 7 get clock, analog and high-speed output whatever the model
    // name says. From version 8 on the name decides: one holding 296 and no T gets analog but
    // neither the clock nor high-speed outputs.
    const bool old = version <= 7;
    _cl_cpuframe::Degerler values;
    values.cl_vTipKodu = 0; // every RZV model reports 0
    values.cl_vGruplar = cl_fGruplar(false);
    values.cl_vRtc = old || cl_fModel("396") || cl_fModel("496");
    values.cl_vAnalog = old || cl_fModel("296") || cl_fModel("396") || cl_fModel("496");
    values.cl_vHizli = old || model.contains(QLatin1Char('T'));
    values.cl_vGirisSayisi = 9;
    values.cl_vCikisSayisi = 6;
    values.cl_vSecimSayisi = 9;
    cl_oCerceve.cl_fBaslat(values, slot, manager, model);
    // The conditional binds weaker than the or and feeds both assignments, so the two flags on the
    // next line are 1 for the 396 and 496 levels and 0 otherwise.
    cl_vCPUBayrak3 = cl_fModel("496") ? 1 : 0;
    cl_vCPUBayrak1 = cl_vCPUBayrak2 = cl_fModel("396") || cl_fModel("496") ? 1 : 0;
    // This flag is set for every model, while the server section is listed further down only for
    // the 396 and 496 levels.
    cl_vSinifBayraklari[cl_cUzakErisimBayragi] = 1;

    // The hooks lead from the communication object back to this module's slots, which call the
    // object again with a fixed port number. Port 1 is RS232; any other number is treated as
    // RS485. Port 1 here runs CheckRS232Checkked, which calls cl_fAktifTiklandi(1).
    cl_oHaberlesme.cl_vYuvalar.cl_fAktif = [this](int port) {
        port == 1 ? CheckRS232Checkked() : CheckRS485Checkked();
    };
    cl_oHaberlesme.cl_vYuvalar.cl_fEkle = [this](int port) {
        port == 1 ? cl_fRS232TagEkleClicked() : cl_fRS485TagEkleClicked();
    };
    cl_oHaberlesme.cl_vYuvalar.cl_fSil = [this](int port) {
        port == 1 ? cl_fRS232TagSilCliked() : cl_fRS485TagSilCliked();
    };
    cl_oHaberlesme.cl_vYuvalar.cl_fDosyadan = [this](int port, int address) {
        port == 1 ? cl_fRS232DosyadanEkleClicked(address) : cl_fRS485DosyadanEkleClicked(address);
    };
    // The Ethernet hooks carry no port number, as there is a single Ethernet side.
    cl_oHaberlesme.cl_vYuvalar.cl_fEthernetEkle = [this] { cl_fEthernetTagEkleClicked(); };
    cl_oHaberlesme.cl_vYuvalar.cl_fEthernetSil = [this] { cl_fEthernetTagSilClicked(); };
    cl_oHaberlesme.cl_vYuvalar.cl_fEthernetDosyadan = [this](int address) {
        cl_fEthernetDosyadanEkleClicked(address);
    };
    // The last two hooks turn a removal into a signal of the module, so listeners connect to the
    // module and need not know the communication object.
    cl_oHaberlesme.cl_vYuvalar.cl_fBaglantiSilindi = [this](_cl_operandDataDeger *operand) {
        emit cl_vethernettagsilindi(operand);
    };
    cl_oHaberlesme.cl_vYuvalar.cl_fOperandSil = [this](const QString &name) {
        emit cl_vmodbustablostatusoperandsil(name);
    };

    cl_oCerceve.cl_fDijitalGirisTablosu();
    cl_oCerceve.cl_fDijitalCikisTablosu(280);
    // The three counter tables must be made one after another: only a first index is looked up
    // later, and the pages add the group number to it. The same holds for the HSO tables below.
    for (int g = 0; g < 3; ++g)
        cl_oCerceve.cl_fHscTablosu(g);
    if (cl_vSinifBayraklari[cl_cHizliBayragi])
        for (int g = 0; g < 3; ++g)
            cl_fHsoTablosu(g);
    if (cl_vSinifBayraklari[cl_cAnalogBayragi])
        cl_fAnalogTablolari();
    // The clock table is made for every model; only its section depends on the clock flag.
    cl_oCerceve.cl_fRtcTablosu();
    cl_oHaberlesme.cl_fPortTablolari();
    // Row 0 of each port table holds the value whose change is passed on as the port's protocol.
    // The rows have to exist before they can be connected, so this follows cl_fPortTablolari.
    connect(cl_oCerceve.cl_fSatirAl(cl_vCom1Tablo, 0), &_cl_tagitem::cl_fSignalValChanged, this,
            &_vrc386r::cl_fRS232DegerDegisti);
    connect(cl_oCerceve.cl_fSatirAl(cl_vCom2Tablo, 0), &_cl_tagitem::cl_fSignalValChanged, this,
            &_vrc386r::cl_fRS485DegerDegisti);
    cl_oHaberlesme.cl_fMasterListeleri();
    cl_fEthernetTablosu();
    cl_oHaberlesme.cl_fEthernetListeleri(version);
    cl_fOzelAdresTablosu();

    // Only the listing of the Ethernet and server sections depends on this. The Ethernet table
    // itself has been made for all levels, so its index is valid on every model.
    const bool network = cl_fModel("396") || cl_fModel("496");
    // The entries are added in the order the list keeps. Each text comes from the same function
    // that cl_fComboSecildi compares with, so a section added here needs a branch there.
    cl_vBolumler << _cl_cpuframe::cl_fDijitalGirisler() << _cl_cpuframe::cl_fDijitalCikislar();
    for (int g = 0; g < 3; ++g)
        cl_vBolumler << cl_fHscBolumu(g);
    if (cl_vSinifBayraklari[cl_cHizliBayragi])
        for (int g = 0; g < 3; ++g)
            cl_vBolumler << cl_fHsoBolumu(g);
    if (cl_vSinifBayraklari[cl_cRtcBayragi])
        cl_vBolumler << QStringLiteral("RTC");
    if (cl_vSinifBayraklari[cl_cAnalogBayragi])
        cl_vBolumler << cl_fAnalogGirisBolumu() << cl_fAnalogCikisBolumu();
    if (network)
        cl_vBolumler << cl_fEthernetBolumu();
    cl_vBolumler << cl_fCom1Bolumu() << cl_fCom2Bolumu() << _cl_cpuframe::cl_fOzelAdresler();
    if (network)
        cl_vBolumler << cl_fSunucuBolumu();

    cl_oCerceve.cl_vResim = QStringLiteral("_vrc386r.bmp");
    cl_oCerceve.cl_fBitir(version, true);
}

_vrc386r::~_vrc386r() = default;

// The order of the levels array counts, not the position in the name: if a name held both 496 and
// 296, it would count as 296, and a query for 496 would answer false. A name with no level answers
// false to every query.
bool _vrc386r::cl_fModel(const char *part) const
{
    // The first level the model name holds decides.
    for (const char *level : levels)
        if (cl_vModelEtiketi.contains(QLatin1String(level)))
            return qstrcmp(level, part) == 0;
    return false;
}

// Lists the instruction groups: a common set, then additions by version, level and the letter T.
// The parts are added independently, so a name can occur twice; a version 7 module of level 296
// gets Analog from both the version and the level.
QStringList _vrc386r::cl_fGruplar(bool defaultSectionOrder) const
{
    QStringList groups{QStringLiteral("Timer1"), QStringLiteral("PID1"),    QStringLiteral("Counter"),
                       QStringLiteral("Dizin"),  QStringLiteral("HSC"),     QStringLiteral("Mat2"),
                       QStringLiteral("mat1_1"), QStringLiteral("system1"), QStringLiteral("system2")};
    if (cl_vOlusturmaVersiyonu <= 7)
        groups << QStringLiteral("HSO") << QStringLiteral("HSOBASE") << QStringLiteral("Analog")
               << QStringLiteral("RTC");
    if (cl_fModel("196") || cl_fModel("296"))
        groups << QStringLiteral("Analog");
    else if (cl_fModel("396"))
        groups << QStringLiteral("Analog") << QStringLiteral("RTC") << QStringLiteral("MES");
    else if (cl_fModel("496"))
        groups << QStringLiteral("Analog") << QStringLiteral("RTC") << QStringLiteral("LogKomutlar")
               << QStringLiteral("MES");
    if (cl_vModelEtiketi.contains(QLatin1Char('T'))) {
        // Both branches add the same three groups; only the places of HSOTAKIP and HSOBASE differ.
        // The constructor asks for one order and cl_fVarsayilanBolum for the other.
        if (defaultSectionOrder)
            groups << QStringLiteral("HSO") << QStringLiteral("HSOTAKIP") << QStringLiteral("HSOBASE");
        else
            groups << QStringLiteral("HSO") << QStringLiteral("HSOBASE") << QStringLiteral("HSOTAKIP");
    }
    return groups;
}

// Makes one group's table of three rows, which the user can rename but not edit. Only the first
// group's index is stored; the page of group 2 finds its table by adding 2 to it.
void _vrc386r::cl_fHsoTablosu(int group)
{
    const int table = cl_oCerceve.cl_fTabloYap(tr("Enerjilenme"));
    if (group == 0)
        cl_vSinifTablolari[cl_cHsoTablosu] = table;
    // The stem is fixed, but the endings pass through tr(), so the default names follow the
    // interface language at the time the module is made. Untranslated, group 1 gets HSO1_mesgul,
    // HSO1_anlikPuls and HSO1_toplamPuls.
    const QString stem = QStringLiteral("HSO") + QString::number(group);
    _cl_tagitem *busy = cl_oCerceve.cl_fSatir(table, stem + tr("_mesgul"), tr("HSO meşgul"),
                                              QStringLiteral("0"), _cl_tagitem::cl_vEditorYok, cl_cBit);
    _cl_tagitem *pulses = cl_oCerceve.cl_fSatir(table, stem + tr("_anlikPuls"), tr("HSO Anlık puls adedi"),
                                                QStringLiteral("0"), _cl_tagitem::cl_vEditorYok, cl_cInteger);
    _cl_tagitem *total = cl_oCerceve.cl_fSatir(table, stem + tr("_toplamPuls"), tr("HSO Toplam puls adedi"),
                                               QStringLiteral("0"), _cl_tagitem::cl_vEditorYok, cl_cInteger);
    for (_cl_tagitem *row : {busy, pulses, total})
        row->cl_vAdDuzenlenir = true;
    // Of the three rows only the total carries the Modbus mark.
    total->cl_vModbus = true;
}

// Makes one table for the analog input and one for the output. The constructor calls it only when
// the analog flag is set, so without the flag neither index is assigned here.
void _vrc386r::cl_fAnalogTablolari()
{
    // Sets what all analog rows share and returns the row, so that a caller can add options or
    // marks that only some rows have.
    const auto row = [this](int table, const char *baseName, const QString &description,
                            const char *defaultValue, int editor, int type, bool editable, bool rangeCheck,
                            const char *min, const char *max) {
        _cl_tagitem *item = cl_oCerceve.cl_fSatir(table, QLatin1String(baseName), description,
                                                  QLatin1String(defaultValue), editor, type);
        item->cl_vAdDuzenlenir = true;
        item->cl_vDegerDuzenlenir = editable;
        item->cl_vAralikKontrol = rangeCheck;
        item->cl_vMin = QLatin1String(min);
        item->cl_vMax = QLatin1String(max);
        return item;
    };
    const int input = cl_oCerceve.cl_fTabloYap(tr("Enerjilenme"));
    cl_vSinifTablolari[cl_cAnalogTablosu] = input;
    _cl_tagitem *inputType = row(input, "AI_Type", tr("Analog giriş tipi"), "0-10 VDC",
                                 _cl_tagitem::cl_vEditorSecim, cl_cOperandDegil, true, false, "", "");
    // Texts and codes are paired by position: "0-20 mA" at index 1 belongs to AIN_TYPE_mA_0_20.
    // Change both lists together.
    inputType->cl_vSecenekler =
        QStringList{QStringLiteral("0-10 VDC"), QStringLiteral("0-20 mA"), QStringLiteral("4-20 mA")};
    inputType->cl_vSecenekKodlari =
        QStringList{QStringLiteral("AIN_TYPE_Volt"), QStringLiteral("AIN_TYPE_mA_0_20"),
                    QStringLiteral("AIN_TYPE_mA_4_20")};
    row(input, "AI_val", tr("Analog giriş değeri"), "0", _cl_tagitem::cl_vEditorSayi, cl_cInteger, false,
        true, "0", "0");
    row(input, "AI_Filter", tr("Giriş filtresi"), "1", _cl_tagitem::cl_vEditorSayi, cl_cInteger, true, true,
        "0", "100000")
        ->cl_vModbus = true;
    // The scale limits go into the driver's set-up as numbers.
    for (_cl_tagitem *limit : {row(input, "AI_Min", tr("Minimum skala"), "0", _cl_tagitem::cl_vEditorSayi,
                                   cl_cInteger, true, false, "0", "1024"),
                               row(input, "AI_Max", tr("Maksimum skala"), "4095", _cl_tagitem::cl_vEditorSayi,
                                   cl_cInteger, true, false, "0", "4095")}) {
        // AI_Min is made before AI_Max, because a braced list is evaluated from left to right; the
        // row order in the table rests on that.
        limit->cl_vModbus = true;
        limit->cl_vKodSabiti = true;
    }

    const int output = cl_oCerceve.cl_fTabloYap(tr("Enerjilenme"));
    cl_vSinifTablolari[cl_cAnalogCikisTablosu] = output;
    _cl_tagitem *outputType = row(output, "AO_Type", tr("Analog çıkış tipi"), "0-20 mA",
                                  _cl_tagitem::cl_vEditorSecim, cl_cOperandDegil, true, false, "", "");
    // The output has two ranges instead of three, again paired with its codes by position. The
    // default "0-20 mA" is the second entry, so it has to keep its exact spelling to match an
    // option.
    outputType->cl_vSecenekler = QStringList{QStringLiteral("0-10 VDC"), QStringLiteral("0-20 mA")};
    outputType->cl_vSecenekKodlari =
        QStringList{QStringLiteral("AOUT_TYPE_Volt"), QStringLiteral("AOUT_TYPE_mA_0_20")};
    row(output, "AO_val", tr("Analog çıkış değeri"), "0", _cl_tagitem::cl_vEditorSayi, cl_cInteger, false,
        true, "0", "0");
    // The output's scale rows get neither the Modbus mark nor the code constant mark that the
    // input's scale rows carry.
    row(output, "AO_Min", tr("Minimum skala"), "0", _cl_tagitem::cl_vEditorSayi, cl_cInteger, true, false,
        "0", "1024");
    row(output, "AO_Max", tr("Maksimum skala"), "16383", _cl_tagitem::cl_vEditorSayi, cl_cInteger, true, true,
        "0", "65500");
}

// Lays out 17 rows: two for the slave side, then three for each of five devices in the order IP,
// port, timeout. Device d starts at row 2 + 3 * d, so device 4 has rows 14 to 16.
// cl_fEthernetKurali works back from the row to the device, so a row added or moved here needs a
// change there.
void _vrc386r::cl_fEthernetTablosu()
{
    const int table = cl_oCerceve.cl_fTabloYap(tr("Değer"));
    cl_vEthernetTablo = table;
    const auto row = [this, table](const QString &baseName, const QString &description,
                                   const char *defaultValue, int editor, int type, bool rangeCheck,
                                   const char *min, const char *max) {
        _cl_tagitem *item =
            cl_oCerceve.cl_fSatir(table, baseName, description, QLatin1String(defaultValue), editor, type);
        item->cl_vDegerDuzenlenir = true;
        item->cl_vAralikKontrol = rangeCheck;
        item->cl_vMin = QLatin1String(min);
        item->cl_vMax = QLatin1String(max);
        return item;
    };
    row(QStringLiteral("Eth_slave_port"), tr("ModBUS slave Port"), "502", _cl_tagitem::cl_vEditorSayi,
        cl_cOperandDegil, true, "1", "65535");
    row(QStringLiteral("Eth_slave_timeout"), tr("ModBUS slave timeout"), "1000", _cl_tagitem::cl_vEditorSayi,
        cl_cInteger, true, "0", "99999");
    for (int d = 0; d < 5; ++d) {
        const QString device = QString::number(d);
        // The default is an address with its parts still blank. The range check is off for this
        // row, so the limits given with it are not enforced by that check.
        _cl_tagitem *ip = row(QStringLiteral("SlvDev") + device + QStringLiteral("_IP"),
                              QStringLiteral("Dev.") + device + " IP", "...", _cl_tagitem::cl_vEditorIpAdresi,
                              cl_cOperandDegil, false, "0", "1000");
        // A changed address runs the same rule as a move to another row, so the device list is
        // looked at again in both cases.
        connect(ip, &_cl_tagitem::cl_fSignalValChanged, this, &_vrc386r::cl_fIPDegisti);
        row(QStringLiteral("SlvDev") + device + QStringLiteral("_Port"),
            QStringLiteral("Dev. ") + device + " Port", "502", _cl_tagitem::cl_vEditorSayi, cl_cOperandDegil,
            true, "1", "65535");
        row(QStringLiteral("SlvDev") + device + QStringLiteral("_timeout"),
            QStringLiteral("Dev. ") + device + " Timeout", "1000", _cl_tagitem::cl_vEditorSayi, cl_cInteger,
            true, "0", "99999");
    }
}

// This model makes its own table of five oscillator bits and does not use the frame's special
// address table. Storing the index in cl_vOzelAdresTablo makes it the module's special address
// table.
void _vrc386r::cl_fOzelAdresTablosu()
{
    const int table = cl_oCerceve.cl_fTabloYap(tr("Filtre"));
    cl_vOzelAdresTablo = table;
    const char *const rows[][2] = {{"Osc_1ms", QT_TR_NOOP("1 ms. Osilatör")},
                                   {"Osc_10ms", QT_TR_NOOP("10 ms. Osilatör")},
                                   {"Osc_100ms", QT_TR_NOOP("100 ms. Osilatör")},
                                   {"Osc_500ms", QT_TR_NOOP("500 ms. Osilatör")},
                                   {"Osc_1000ms", QT_TR_NOOP("1000 ms. Osilatör")}};
    // The texts are only marked for translation in the array; tr() translates them here, when the
    // rows are made.
    for (const auto &entry : rows) {
        _cl_tagitem *row = cl_oCerceve.cl_fSatir(table, QLatin1String(entry[0]), tr(entry[1]),
                                                 QStringLiteral("0"), _cl_tagitem::cl_vEditorSayi, cl_cBit);
        row->cl_vMin = QStringLiteral("0");
        row->cl_vMax = QStringLiteral("1");
    }
}

// ---- Sections --------------------------------------------------------------------

QString _vrc386r::cl_fHscBolumu(int group)
{
    const char *const texts[] = {QT_TR_NOOP("HSC Grup 0"), QT_TR_NOOP("HSC Grup 1"),
                                 QT_TR_NOOP("HSC Grup 2")};
    // A group outside 0 to 2 is pulled to the nearest valid one, so -1 gives the text of group 0
    // and 5 that of group 2, and the array is never read out of bounds.
    return tr(texts[qBound(0, group, 2)]);
}

QString _vrc386r::cl_fHsoBolumu(int group)
{
    const char *const texts[] = {QT_TR_NOOP("HSO Grup 0"), QT_TR_NOOP("HSO Grup 1"),
                                 QT_TR_NOOP("HSO Grup 2")};
    // The group is limited to 0 to 2 before it indexes the array.
    return tr(texts[qBound(0, group, 2)]);
}

QString _vrc386r::cl_fAnalogGirisBolumu()
{
    return tr("Analog giriş");
}

QString _vrc386r::cl_fAnalogCikisBolumu()
{
    return tr("Analog çıkış");
}

QString _vrc386r::cl_fEthernetBolumu()
{
    return tr("Ethernet");
}

QString _vrc386r::cl_fCom1Bolumu()
{
    return tr("COM1 RS232");
}

QString _vrc386r::cl_fCom2Bolumu()
{
    return tr("COM2 RS485");
}

QString _vrc386r::cl_fSunucuBolumu()
{
    return tr("WQD Server");
}

// Clears the old page and lets the frame try first; the remaining texts are this model's own
// sections. The branches are independent tests rather than a chain, so two sections translated to
// the same text would both open their pages.
void _vrc386r::cl_fComboSecildi(const QString &section)
{
    cl_oCerceve.cl_fSayfalariTemizle();
    // Digital inputs (also for an empty text), outputs, clock and special
    // addresses are the frame's pages; this model has no screen keys.
    if (cl_oCerceve.cl_fOrtakBolum(section))
        return;
    for (int g = 0; g < 3; ++g) {
        if (section == cl_fHscBolumu(g))
            cl_fHSCGrupSayfasi(g);
        if (section == cl_fHsoBolumu(g))
            cl_fHSOGrupSayfasi(g);
    }
    if (section == cl_fAnalogGirisBolumu())
        cl_oCerceve.cl_fTabloSayfasi(cl_oCerceve.cl_fTablo(cl_cAnalogTablosu), 4);
    if (section == cl_fAnalogCikisBolumu())
        cl_oCerceve.cl_fTabloSayfasi(cl_oCerceve.cl_fTablo(cl_cAnalogCikisTablosu), 4);
    if (section == cl_fCom1Bolumu())
        cl_fRS232Sayfasi();
    if (section == cl_fCom2Bolumu())
        cl_fRS485Sayfasi();
    if (section == cl_fEthernetBolumu()) {
        cl_oCerceve.cl_fTabloSayfasi(cl_vEthernetTablo, 5);
        // A new page shows no device's list yet, whichever row was current on
        // the page before.
        cl_vGosterilenEthernet = -1;
        // The connection needs the view of the page just built, so it comes after
        // cl_fTabloSayfasi. From then on each move to another row runs cl_fEthernetKurali.
        if (cl_vTagTabloView && cl_vTagTabloView->selectionModel())
            connect(cl_vTagTabloView->selectionModel(), &QItemSelectionModel::currentChanged, this,
                    &_vrc386r::currentCellChanged);
    }
    if (section == cl_fSunucuBolumu())
        cl_fUzakErisimSayfasi();
}

void _vrc386r::cl_fComboRevizyonSecildi(const QString &) {}

// ---- Switch pages ------------------------------------------------------------------

void _vrc386r::cl_fHSCGrupSayfasi(int group)
{
    // A missing table has to stay -1. Adding the group first would turn -1 into 1 for group 2 and
    // show an unrelated table.
    const int first = cl_oCerceve.cl_fTablo(cl_cHscTablosu);
    if (QCheckBox *box = cl_oCerceve.cl_fAnahtarSatiri(cl_cHscSecimi + group, first < 0 ? -1 : first + group))
        connect(box, &QCheckBox::clicked, this, &_vrc386r::CheckClicked);
}

// Works like the counter page, but with its own range of switch numbers and its own slot. The HSO
// tables are missing on models without high-speed outputs, which is where the -1 matters.
void _vrc386r::cl_fHSOGrupSayfasi(int group)
{
    const int first = cl_oCerceve.cl_fTablo(cl_cHsoTablosu);
    if (QCheckBox *box = cl_oCerceve.cl_fAnahtarSatiri(cl_cHsoSecimi + group, first < 0 ? -1 : first + group))
        connect(box, &QCheckBox::clicked, this, &_vrc386r::CheckHSOClicked);
}

void _vrc386r::cl_fUzakErisimSayfasi()
{
    // Without the server table (a module the upgrade has not given one) only
    // the switch is shown.
    if (QCheckBox *box = cl_oCerceve.cl_fAnahtarSatiri(cl_cUzakErisimSecimi, cl_vServerTablo))
        connect(box, &QCheckBox::clicked, this, &_vrc386r::CheckWQDCheckked);
}

// The click does not say which group it belongs to, so the group whose section is shown is taken.
// The box is stored first and the page is then built again from the new state.
void _vrc386r::CheckClicked()
{
    for (int g = 0; g < 3; ++g) {
        if (cl_oCerceve.cl_fGosterilen(cl_fHscBolumu(g))) {
            cl_oCerceve.cl_fKutuyuSakla(cl_cHscSecimi + g);
            cl_fHSCGrupSayfasi(g);
        }
    }
}

// Same steps as CheckClicked, with the HSO sections and switch numbers.
void _vrc386r::CheckHSOClicked()
{
    for (int g = 0; g < 3; ++g) {
        if (cl_oCerceve.cl_fGosterilen(cl_fHsoBolumu(g))) {
            cl_oCerceve.cl_fKutuyuSakla(cl_cHsoSecimi + g);
            cl_fHSOGrupSayfasi(g);
        }
    }
}

// There is one server page, so no search for the shown section is needed before storing the box.
void _vrc386r::CheckWQDCheckked()
{
    cl_oCerceve.cl_fKutuyuSakla(cl_cUzakErisimSecimi);
    cl_fUzakErisimSayfasi();
}

// ---- Ethernet devices ----------------------------------------------------------------

void _vrc386r::currentCellChanged(const QModelIndex &, const QModelIndex &)
{
    // Both indexes can be ignored: Qt has already moved the current index when it emits this
    // signal, so the rule reads the new row from the view.
    cl_fEthernetKurali();
}

// The new text is not used. If the device of the edited row is already shown, the rule finds the
// same row and leaves its list as it is.
void _vrc386r::cl_fIPDegisti(QString)
{
    cl_fEthernetKurali();
}

// Shows the device list when the current row is a device's IP row and removes it on other rows.
// cl_vGosterilenEthernet remembers the row whose list is shown, with -1 for none.
void _vrc386r::cl_fEthernetKurali()
{
    // Only while the Ethernet settings are the page shown.
    if (!cl_vTagTabloView || !cl_vTagDelegate || cl_vTagDelegate->cl_vTabloNo != cl_vEthernetTablo)
        return;
    // The row is -1 when the view has no current cell; that case ends in the branch that removes
    // the list.
    const int r = cl_vTagTabloView->currentIndex().row();
    if (r > 16)
        return;
    // Rows 2, 5, 8, 11 and 14 are the IP rows of devices 0 to 4.
    const int device = (r - 2) / 3;
    // The remainder test does the main work, since division in C++ rounds toward zero. Row 0 gives
    // device 0 but remainder -2, so it is not taken for an IP row. Row 8 gives device 2 with
    // remainder 0 and passes; row 9 gives device 2 with remainder 1 and removes the list.
    if (device < 0 || device > 5 || (r - 2) % 3 != 0) {
        cl_vGosterilenEthernet = -1;
        cl_fEthernetSlaveListeSil();
        return;
    }
    // The page is built only when the row differs from the one shown, so repeated signals for the
    // same row do not rebuild it. Leaving for a port row resets the mark to -1, and coming back
    // builds the list again.
    if (r != cl_vGosterilenEthernet)
        cl_oHaberlesme.cl_fEthernetSayfasi(device);
    cl_vGosterilenEthernet = r;
}

void _vrc386r::cl_fEthernetTagEkleClicked()
{
    cl_oHaberlesme.cl_fEthernetEkle();
}

void _vrc386r::cl_fEthernetTagSilClicked()
{
    cl_oHaberlesme.cl_fEthernetSil();
}

void _vrc386r::cl_fEthernetDosyadanEkleClicked(int)
{
    // The device files fill the serial ports' master lists; the Ethernet
    // lists take no file (their page has no button for it).
}

// ---- Serial ports -------------------------------------------------------------------

void _vrc386r::cl_fRS232Sayfasi()
{
    // Port numbers are fixed throughout this class: 1 for COM1 RS232 and 2 for COM2 RS485.
    cl_oHaberlesme.cl_fPortSayfasi(1);
}

void _vrc386r::cl_fRS485Sayfasi()
{
    cl_oHaberlesme.cl_fPortSayfasi(2);
}

void _vrc386r::CheckRS232Checkked()
{
    cl_oHaberlesme.cl_fAktifTiklandi(1);
}

void _vrc386r::CheckRS485Checkked()
{
    cl_oHaberlesme.cl_fAktifTiklandi(2);
}

// Receives the new text of row 0 of the port's table through the connection made in the
// constructor.
void _vrc386r::cl_fRS232DegerDegisti(QString text)
{
    cl_oHaberlesme.cl_fProtokolDegisti(1, text);
}

void _vrc386r::cl_fRS485DegerDegisti(QString text)
{
    cl_oHaberlesme.cl_fProtokolDegisti(2, text);
}

void _vrc386r::cl_fRS232TagEkleClicked()
{
    cl_oHaberlesme.cl_fMasterEkle(1);
}

void _vrc386r::cl_fRS485TagEkleClicked()
{
    cl_oHaberlesme.cl_fMasterEkle(2);
}

void _vrc386r::cl_fRS232TagSilCliked()
{
    cl_oHaberlesme.cl_fMasterSil(1);
}

void _vrc386r::cl_fRS485TagSilCliked()
{
    cl_oHaberlesme.cl_fMasterSil(2);
}

// The address given by the hook is passed on unchanged; only the port number is added.
void _vrc386r::cl_fRS232DosyadanEkleClicked(int address)
{
    cl_oHaberlesme.cl_fDosyadanEkle(1, address);
}

void _vrc386r::cl_fRS485DosyadanEkleClicked(int address)
{
    cl_oHaberlesme.cl_fDosyadanEkle(2, address);
}

// ---- Common operations ----------------------------------------------------------------

void _vrc386r::cl_fSlotAta(int slot)
{
    _clmodulbase::cl_fSlotAta(slot);
}

void _vrc386r::cl_fSil()
{
    _clmodulbase::cl_fSil();
}

bool _vrc386r::cl_fPIDOperandBagla(_cl_pidBlockInfo *block)
{
    return _clmodulbase::cl_fPIDOperandBagla(block);
}

void _vrc386r::cl_fPIDBaglantiTemizle()
{
    _clmodulbase::cl_fPIDBaglantiTemizle();
}

int _vrc386r::cl_fPIDOperandAdDegisti(QString pidBlockName, QString operandName)
{
    return _clmodulbase::cl_fPIDOperandAdDegisti(pidBlockName, operandName);
}

// Applies the defaults when the module is selected: first section, instruction groups, flags and
// operand addresses. The conditions repeat those of the constructor, so a change to what a level
// or version offers has to be made in both places.
void _vrc386r::cl_fVarsayilanBolum()
{
    cl_oCerceve.cl_fIlkBolum();
    cl_oCerceve.cl_fGruplariYaz(cl_fGruplar(true));
    // Flags are only ever set here. Unlike the other CPUs, selecting this one
    // does not mark the groups as changed for the editor.
    if (cl_vOlusturmaVersiyonu <= 7) {
        cl_vSinifBayraklari[cl_cRtcBayragi] = 1;
        cl_vSinifBayraklari[cl_cAnalogBayragi] = 1;
        cl_vSinifBayraklari[cl_cHizliBayragi] = 1;
    }
    // Levels 296 and up have analog here, and 396 and 496 also the clock, as in the constructor. A
    // 196 model newer than version 7 gets neither flag from this method.
    if (cl_fModel("296") || cl_fModel("396") || cl_fModel("496"))
        cl_vSinifBayraklari[cl_cAnalogBayragi] = 1;
    if (cl_fModel("396") || cl_fModel("496"))
        cl_vSinifBayraklari[cl_cRtcBayragi] = 1;
    if (cl_fModel("496"))
        cl_vCPUBayrak3 = 1;
    if (cl_vModelEtiketi.contains(QLatin1Char('T')))
        cl_vSinifBayraklari[cl_cHizliBayragi] = 1;
    // The tags are addressed again with the current slot and project word; without an operand
    // manager the word is 0.
    cl_fTagAdresleriGuncelle(cl_vSlotNo, cl_vOperandManager ? cl_vOperandManager->cl_vProjectWord : 0);
    // Same number of switches as the constructor gives the frame, so the two values have to be
    // changed together.
    cl_vSecimSayisi = 9;
}

} // namespace lumera
