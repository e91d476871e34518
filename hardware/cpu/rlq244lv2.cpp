/*
 * Builds a CPU module with digital inputs and outputs, a load-cell channel, an analog output and
 * two serial ports, and opens its settings pages. The constructor creates the tables one after
 * another through cl_oCerceve, and a table's place in that sequence is the index by which pages
 * and generated code find it. Choosing a section compares its title with cl_fBolumMetinleri and
 * opens the matching table or port page. Port work is done by cl_oHaberlesme, which calls back
 * through functions set in the constructor.
 */
#include "hardware/cpu/rlq244lv2.h"

#include "core/elektrikcizim.h"
#include "hardware/tagitem.h"

namespace lumera {

namespace {

// Read by both the constructor and cl_fVarsayilanBolum, so returning to the default section writes
// the same groups in the same order as building did.
QStringList rlq244lv2Groups()
{
    return {QStringLiteral("Timer1"), QStringLiteral("Counter"), QStringLiteral("Dizin"),
            QStringLiteral("Analog"), QStringLiteral("RTC"),     QStringLiteral("mat1_1"),
            QStringLiteral("HMI"),    QStringLiteral("Mat2"),    QStringLiteral("system2"),
            QStringLiteral("MES")};
}

// One row of the load-cell tables.
struct Row
{
    const char *baseName;
    const char *description;
    const char *defaultValue;
    int editor;
    bool rangeCheck;
    const char *min;
    const char *max;
    int type;
    bool nameEditable;
    bool valueEditable;
    // False for the four list rows of the parameter table (3, 6, 11 and 12), which the code
    // generator writes as option codes.
    bool operand;
};

} // namespace

// Order matters here: cl_fBaslat comes before any table, the tables follow in index order (inputs
// and outputs as 0 and 1, load cell 2 to 6, analog output 7, then the ports and the shared
// tables), and cl_fBitir closes the set-up.
_rlq244lv2::_rlq244lv2(int slot, _cl_operandManager *manager, int version, const QString &model)
{
    _cl_cpuframe::Degerler values;
    values.cl_vTipKodu = 5;
    values.cl_vGruplar = rlq244lv2Groups();
    values.cl_vRtc = true;
    values.cl_vAnalog = true;
    values.cl_vGirisSayisi = 4;
    values.cl_vCikisSayisi = 4;
    // Six selection values, indexes 0 to 5; the port switches cl_cCom1Secimi and cl_cCom2Secimi
    // take the last two, 4 and 5.
    values.cl_vSecimSayisi = 6;
    cl_oCerceve.cl_fBaslat(values, slot, manager, model);

    // Port 1 means COM1; any other number lands on COM2. Control returns to the helper with the
    // port fixed: cl_fAktif(1) runs CheckRS232Checkked, which calls cl_fAktifTiklandi(1).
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
    cl_oHaberlesme.cl_vYuvalar.cl_fBaglantiSilindi = [this](_cl_operandDataDeger *operand) {
        emit cl_vethernettagsilindi(operand);
    };
    cl_oHaberlesme.cl_vYuvalar.cl_fOperandSil = [this](const QString &name) {
        emit cl_vmodbustablostatusoperandsil(name);
    };

    cl_oCerceve.cl_fDijitalGirisTablosu();
    cl_oCerceve.cl_fDijitalCikisTablosu(32);
    // Must directly follow the two digital tables: its first table has to become index 2, and its
    // five tables take 2 to 6.
    cl_fYukHucresiTablolari();
    cl_fAnalogCikisTablosu();
    cl_oHaberlesme.cl_fPortTablolari();
    // Row 0 of each port's table reports its changes to cl_fProtokolDegisti; the rows exist only
    // after cl_fPortTablolari, so the connections cannot be made earlier.
    connect(cl_oCerceve.cl_fSatirAl(cl_vCom1Tablo, 0), &_cl_tagitem::cl_fSignalValChanged, this,
            &_rlq244lv2::cl_fRS232DegerDegisti);
    connect(cl_oCerceve.cl_fSatirAl(cl_vCom2Tablo, 0), &_cl_tagitem::cl_fSignalValChanged, this,
            &_rlq244lv2::cl_fRS485DegerDegisti);
    cl_oHaberlesme.cl_fMasterListeleri();
    cl_oCerceve.cl_fRtcTablosu();
    cl_oCerceve.cl_fEkranTablosu();
    cl_oCerceve.cl_fOzelAdresTablosu();
    // The word rows at any version, then the ports' later rows.
    cl_oCerceve.cl_fKelimeSatirlari();
    cl_oHaberlesme.cl_fTamponSatiri(1);
    cl_oHaberlesme.cl_fTamponSatiri(2);
    cl_oHaberlesme.cl_fByteYonSatiri(1);
    cl_oHaberlesme.cl_fByteYonSatiri(2);
    cl_oHaberlesme.cl_fHatSonuSatiri();

    cl_vBolumler = cl_fBolumMetinleri();
    cl_oCerceve.cl_vResim = QStringLiteral("vrc_164.png");
    cl_oCerceve.cl_fBitir(version, false);
}

_rlq244lv2::~_rlq244lv2() = default;

// A section's position doubles as a table index: cl_fComboSecildi compares positions 2 to 7 for
// tables 2 to 7, and positions 8 and 9 open the COM pages. A title inserted before COM2 would
// shift these numbers and open the wrong page.
QStringList _rlq244lv2::cl_fBolumMetinleri()
{
    return {_cl_cpuframe::cl_fDijitalGirisler(),
            _cl_cpuframe::cl_fDijitalCikislar(),
            tr("Loadcell parametreleri"),
            tr("Sensör Kontrol"),
            tr("Yük Kalibrasyonu"),
            tr("mV Kalibrasyonu"),
            tr("Gravity Correction"),
            tr("Analog çıkış"),
            tr("COM1 RS232"),
            tr("COM2 RS485"),
            QStringLiteral("RTC"),
            _cl_cpuframe::cl_fEkran(),
            _cl_cpuframe::cl_fOzelAdresler()};
}

// Creates five tables in a fixed order: parameters, control, load calibration, mV calibration and
// gravity. Row order is as binding as table order, because cl_fKodUret picks driver parameters by
// table and row number; a row inserted in the middle would send the later ones to the wrong place.
void _rlq244lv2::cl_fYukHucresiTablolari()
{
    constexpr int list = _cl_tagitem::cl_vEditorSecim;
    constexpr int number = _cl_tagitem::cl_vEditorSayi;
    // Each call makes one new table, fills it from the array and returns its index. The count is
    // passed by hand and must equal the array's length: one too many reads past the end, one too
    // few drops the last row.
    const auto build = [this](const Row *rows, int count) {
        const int table = cl_oCerceve.cl_fTabloYap(tr("Enerjilenme"));
        for (int i = 0; i < count; ++i) {
            const Row &entry = rows[i];
            _cl_tagitem *row =
                cl_oCerceve.cl_fSatir(table, QLatin1String(entry.baseName), tr(entry.description),
                                      QString::fromUtf8(entry.defaultValue), entry.editor, entry.type);
            if (!entry.operand)
                row->cl_fTipEtiketiAta(false, entry.type);
            row->cl_vAralikKontrol = entry.rangeCheck;
            row->cl_vMin = QLatin1String(entry.min);
            row->cl_vMax = QLatin1String(entry.max);
            row->cl_vAdDuzenlenir = entry.nameEditable;
            row->cl_vDegerDuzenlenir = entry.valueEditable;
        }
        return table;
    };

    // Row r of this table becomes driver parameter r, 0 to 12. The Integer number rows are
    // compiled in as values, the list rows as option codes, and the two Real rows, 7 and 8, as
    // addresses of their operands.
    const Row parameters[] = {
        {"LC_Kanal", QT_TR_NOOP("Kanal"), "0", number, true, "0", "3", cl_cInteger, false, false, true},
        {"LC_TamYuk", QT_TR_NOOP("Yük hücresi kapasitesi\nTam yük"), "10000", number, true, "500", "1000000",
         cl_cInteger, true, true, true},
        {"LC_Hassasiyet", QT_TR_NOOP("Çıkış kazancı (mV/V)"), "2", number, true, "2", "20", cl_cInteger, true,
         true, true},
        {"LC_TaksimatAraligi", QT_TR_NOOP("Taksimat aralığı (d)"), "1", list, false, "", "", cl_cInteger,
         false, true, false},
        {"LC_Filtre", QT_TR_NOOP("Filtre"), "10", number, true, "0", "20", cl_cInteger, true, true, true},
        {"LC_ManuelSifirAraligi", QT_TR_NOOP("Manuel sıfır aralığı\n(±n% @ FC)"), "50", number, true, "0",
         "50", cl_cInteger, true, true, true},
        {"LC_OtoSifirTakipAraligi", QT_TR_NOOP("Otomatik sıfır takip\n aralığı (d)"), "0", list, false, "",
         "", cl_cInteger, false, true, false},
        {"LC_StabilitePeriyodu", QT_TR_NOOP("Stabilite algılama\n periyodu (sn)"), "0.4", number, true, "0.1",
         "9.9", cl_cReal, true, true, true},
        {"LC_StabiliteAraligi", QT_TR_NOOP("Stabilite algılama\n aralığı (d)"), "20", number, true, "0",
         "100", cl_cReal, true, true, true},
        {"LC_UstAsim", QT_TR_NOOP("Üst aşım \nalgılama (FC+n%)"), "50", number, true, "50", "150",
         cl_cInteger, true, true, true},
        {"LC_AltAsim", QT_TR_NOOP("Alt aşım \nalgılama (0+n%)"), "-20", number, true, "-20", "20",
         cl_cInteger, true, true, true},
        {"LC_KalibrasyonYontemi", QT_TR_NOOP("Kalibrasyon yöntemi"), "", list, false, "", "", cl_cInteger,
         false, true, false},
        {"LC_UnipolBipol", QT_TR_NOOP("Unipolar/Bipolar\n ölçüm seçimi"), "Bipolar", list, false, "", "",
         cl_cInteger, false, true, false},
    };
    const int table = build(parameters, 13);
    Q_ASSERT(table == cl_cYukHucresiTablosu);
    // Texts and codes are parallel lists: the option at position i has the code at position i, so
    // both need the same length and order.
    const auto options = [this, table](int r, const QStringList &texts, const QStringList &codes) {
        _cl_tagitem *row = cl_oCerceve.cl_fSatirAl(table, r);
        row->cl_vSecenekler = texts;
        row->cl_vSecenekKodlari = codes;
    };
    const QStringList divisions{QStringLiteral("1"),  QStringLiteral("2"),  QStringLiteral("5"),
                                QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("50"),
                                QStringLiteral("100")};
    options(3, divisions, divisions);
    // Codes are ten times the shown step: 0.25 is coded 2.5, and 2 is coded 20.
    options(6,
            {QStringLiteral("0"), QStringLiteral("0.25"), QStringLiteral("0.5"), QStringLiteral("1"),
             QStringLiteral("2")},
            {QStringLiteral("0"), QStringLiteral("2.5"), QStringLiteral("5"), QStringLiteral("10"),
             QStringLiteral("20")});
    // The calibration methods are words shown in the interface language and
    // kept by their keys.
    options(11,
            {QString::fromUtf8(QT_TR_NOOP("2 Noktalı kalibrasyon")),
             QString::fromUtf8(QT_TR_NOOP("3 Noktalı kalibrasyon"))},
            {QStringLiteral("0"), QStringLiteral("1")});
    // The options are untranslated keys, so the row also needs the context to translate them in;
    // this is the class name tr uses for this class's texts.
    _cl_tagitem *method = cl_oCerceve.cl_fSatirAl(table, 11);
    method->cl_vSecenekBaglami = staticMetaObject.className();
    // Takes the default from the option list itself, so it can only run after the options are set;
    // the first method, two-point calibration, has code 0.
    method->cl_vVarsayilan = method->cl_vSecenekler.first();
    method->cl_fVarsayilanAta();
    options(12, {QStringLiteral("Bipolar"), QStringLiteral("Unipolar")},
            {QStringLiteral("0"), QStringLiteral("1")});

    // The variables the program and the load-cell driver exchange; their
    // values are the operands' own, not settings of the page.
    const Row control[] = {
        {"LC_AdcHamVeri", QT_TR_NOOP("ADC ham veri adresi"), "0", number, false, "0", "0", cl_cInteger, true,
         false, true},
        {"LC_SensorDurum", QT_TR_NOOP("Sensör durum adresi"), "0", number, false, "0", "0", cl_cInteger, true,
         false, true},
        {"LC_ProsesDurum", QT_TR_NOOP("Proses durum adresi"), "0", number, false, "0", "0", cl_cInteger, true,
         false, true},
        {"LC_DaraTetik", QT_TR_NOOP("Dara tetik adresi"), "0", number, false, "0", "0", cl_cBit, true, false,
         true},
        {"LC_DaraSilTetik", QT_TR_NOOP("Dara sıfırlama tetik adresi"), "0", number, false, "0", "0", cl_cBit,
         true, false, true},
        {"LC_SifirTetik", QT_TR_NOOP("Sıfırlama tetik adresi"), "0", number, false, "0", "0", cl_cBit, true,
         false, true},
        {"LC_NetAgirlik", QT_TR_NOOP("Net ağırlık adresi"), "0", number, false, "0", "0", cl_cInteger, true,
         false, true},
        {"LC_DaraAgirlik", QT_TR_NOOP("Dara ağırlık adresi"), "0", number, false, "0", "0", cl_cInteger, true,
         false, true},
        {"LC_BrutAgirlik", QT_TR_NOOP("Brüt ağırlık adresi"), "0", number, false, "0", "0", cl_cInteger, true,
         false, true},
    };
    // Becomes table 3. Its rows are scattered over the driver's parameters: rows 0 to 2 go to
    // places 13 to 15, rows 3 to 5 to 23 to 25, and rows 6 to 8 to 26 to 28.
    build(control, 9);
    // Trigger bits come first, rows 0 to 3, then the load values as integers, rows 4 to 6; the
    // generator reads the two kinds in separate loops because their variables are in different
    // groups.
    const Row calibration[] = {
        {"LC_KalBaslat", QT_TR_NOOP("Kalibrasyon başlat adresi"), "0", number, false, "0", "0", cl_cBit, true,
         false, true},
        {"LC_Yuk0KalTetik", QT_TR_NOOP("Yük 0 kalibrasyon tetik adresi"), "0", number, false, "0", "0",
         cl_cBit, true, false, true},
        {"LC_Yuk1KalTetik", QT_TR_NOOP("Yük 1 kalibrasyon tetik adresi"), "0", number, false, "0", "0",
         cl_cBit, true, false, true},
        {"LC_Yuk2KalTetik", QT_TR_NOOP("Yük 2 kalibrasyon tetik adresi"), "0", number, false, "0", "0",
         cl_cBit, true, false, true},
        {"LC_Yuk0Deger", QT_TR_NOOP("Yük 0 değeri"), "0", number, false, "0", "0", cl_cInteger, true, true,
         true},
        {"LC_Yuk1Deger", QT_TR_NOOP("Yük 1 değeri"), "0", number, false, "0", "0", cl_cInteger, true, true,
         true},
        {"LC_Yuk2Deger", QT_TR_NOOP("Yük 2 değeri"), "0", number, false, "0", "0", cl_cInteger, true, true,
         true},
    };
    const int loads = build(calibration, 7);
    // Only the three load values carry the Modbus mark; the trigger rows are left as cl_fSatir
    // made them.
    for (int r = 4; r <= 6; ++r)
        cl_oCerceve.cl_fSatirAl(loads, r)->cl_vModbus = true;
    const Row millivolts[] = {
        {"LC_EsGirisKalTetik", QT_TR_NOOP("Eşdeğer giriş kalibrasyon tetik adresi"), "0", number, false, "0",
         "0", cl_cBit, true, false, true},
        {"LC_CikisRC", QT_TR_NOOP("Yük hücresi çıkışı (mV/V)@RC"), "0", number, false, "0", "0", cl_cReal,
         true, true, true},
        {"LC_SifirDenge", QT_TR_NOOP("Yük hücresi sıfır dengesi (mV/V)@0"), "0", number, false, "0", "0",
         cl_cReal, true, true, true},
    };
    build(millivolts, 3);
    // Both gravity values start at 9.80665, standard gravity in m/s², inside the checked span of
    // 9.75 to 9.85.
    const Row gravity[] = {
        {"LC_YercekimiDuzTetik", QT_TR_NOOP("Yerçekimi düzeltme tetik adresi"), "0", number, false, "0", "0",
         cl_cBit, true, false, true},
        {"LC_KalKonumYercekimi", QT_TR_NOOP("Kalibrasyon konumu yerçekimi adresi"), "9.80665", number, true,
         "9.75000", "9.85000", cl_cReal, true, true, true},
        {"LC_KullKonumYercekimi", QT_TR_NOOP("Kullanım konumu yerçekimi adresi"), "9.80665", number, true,
         "9.75000", "9.85000", cl_cReal, true, true, true},
    };
    build(gravity, 3);
}

// Row 0 is the value handed to the driver as an address, rows 1 and 2 the scale ends written as
// numbers into the generated code; cl_fKodUret relies on this order.
void _rlq244lv2::cl_fAnalogCikisTablosu()
{
    const int table = cl_oCerceve.cl_fTabloYap(tr("Enerjilenme"));
    Q_ASSERT(table == cl_cAnalogCikisTablosu);
    const struct
    {
        const char *baseName;
        const char *description;
        const char *defaultValue;
        bool rangeCheck;
        const char *max;
        bool valueEditable;
    } rows[] = {{"AO_val", QT_TR_NOOP("Analog çıkış değeri"), "0", true, "0", false},
                {"AO_Min", QT_TR_NOOP("Minimum skala"), "0", false, "1024", true},
                {"AO_Max", QT_TR_NOOP("Maksimum skala"), "16383", true, "65500", true}};
    for (const auto &entry : rows) {
        _cl_tagitem *row = cl_oCerceve.cl_fSatir(table, QLatin1String(entry.baseName), tr(entry.description),
                                                 QLatin1String(entry.defaultValue),
                                                 _cl_tagitem::cl_vEditorSayi, cl_cInteger);
        row->cl_vMin = QStringLiteral("0");
        row->cl_vMax = QLatin1String(entry.max);
        row->cl_vAralikKontrol = entry.rangeCheck;
        row->cl_vAdDuzenlenir = true;
        row->cl_vDegerDuzenlenir = entry.valueEditable;
    }
}

// Clears the pages first, then offers the section to the frame, whose true answer ends the work.
// What is left is matched by title against this model's own pages; a title that matches none
// leaves the pages cleared.
void _rlq244lv2::cl_fComboSecildi(const QString &section)
{
    cl_oCerceve.cl_fSayfalariTemizle();
    if (cl_oCerceve.cl_fOrtakBolum(section))
        return;
    const QStringList sections = cl_fBolumMetinleri();
    // Loadcell parameters to the analog output: tables 2 to 7 at row 4.
    for (int t = cl_cYukHucresiTablosu; t <= cl_cAnalogCikisTablosu; ++t)
        if (section == sections.at(t))
            cl_oCerceve.cl_fTabloSayfasi(t, 4);
    if (section == sections.at(8))
        cl_fRS232Sayfasi();
    if (section == sections.at(9))
        cl_fRS485Sayfasi();
}

void _rlq244lv2::cl_fComboRevizyonSecildi(const QString &) {}

void _rlq244lv2::CheckClicked()
{
    // No page of this model is switched as a whole; the ports have their own
    // switches.
}

// Port 1 is COM1 and port 2 is COM2 in all the forwarders below, so both ports share the helper's
// one implementation.
void _rlq244lv2::cl_fRS232Sayfasi()
{
    cl_oHaberlesme.cl_fPortSayfasi(1);
}

void _rlq244lv2::cl_fRS485Sayfasi()
{
    cl_oHaberlesme.cl_fPortSayfasi(2);
}

void _rlq244lv2::CheckRS232Checkked()
{
    cl_oHaberlesme.cl_fAktifTiklandi(1);
}

void _rlq244lv2::CheckRS485Checkked()
{
    cl_oHaberlesme.cl_fAktifTiklandi(2);
}

void _rlq244lv2::cl_fRS232DegerDegisti(QString text)
{
    cl_oHaberlesme.cl_fProtokolDegisti(1, text);
}

void _rlq244lv2::cl_fRS485DegerDegisti(QString text)
{
    cl_oHaberlesme.cl_fProtokolDegisti(2, text);
}

void _rlq244lv2::cl_fRS232TagEkleClicked()
{
    cl_oHaberlesme.cl_fMasterEkle(1);
}

void _rlq244lv2::cl_fRS485TagEkleClicked()
{
    cl_oHaberlesme.cl_fMasterEkle(2);
}

void _rlq244lv2::cl_fRS232TagSilCliked()
{
    cl_oHaberlesme.cl_fMasterSil(1);
}

void _rlq244lv2::cl_fRS485TagSilCliked()
{
    cl_oHaberlesme.cl_fMasterSil(2);
}

void _rlq244lv2::cl_fRS232DosyadanEkleClicked(int address)
{
    cl_oHaberlesme.cl_fDosyadanEkle(1, address);
}

void _rlq244lv2::cl_fRS485DosyadanEkleClicked(int address)
{
    cl_oHaberlesme.cl_fDosyadanEkle(2, address);
}

// Plain forward to the base class, as are cl_fSil, cl_fVersiyonGuncelle and the PID overrides
// below; this model adds no step of its own.
void _rlq244lv2::cl_fSlotAta(int slot)
{
    _clmodulbase::cl_fSlotAta(slot);
}

void _rlq244lv2::cl_fSil()
{
    _clmodulbase::cl_fSil();
}

void _rlq244lv2::cl_fVarsayilanBolum()
{
    cl_oCerceve.cl_fIlkBolum();
    cl_oCerceve.cl_fGruplariYaz(rlq244lv2Groups());
    // Has to equal the count given to cl_fBaslat; a smaller one would no longer cover the port
    // switches at 4 and 5.
    cl_vSecimSayisi = 6;
    cl_oCerceve.cl_fCpuBayragiKoy();
}

void _rlq244lv2::cl_fVersiyonGuncelle(int version)
{
    _clmodulbase::cl_fVersiyonGuncelle(version);
}

bool _rlq244lv2::cl_fPIDOperandBagla(_cl_pidBlockInfo *block)
{
    return _clmodulbase::cl_fPIDOperandBagla(block);
}

void _rlq244lv2::cl_fPIDBaglantiTemizle()
{
    _clmodulbase::cl_fPIDBaglantiTemizle();
}

int _rlq244lv2::cl_fPIDOperandAdDegisti(QString pidBlockName, QString operandName)
{
    return _clmodulbase::cl_fPIDOperandAdDegisti(pidBlockName, operandName);
}

// Gives a new, empty object on each call rather than a null pointer; no pointer to it is kept
// here.
_cl_elektrikcizim *_rlq244lv2::cl_fElektrikCizim()
{
    // This model has no connection drawing: no template, no entries.
    return new _cl_elektrikcizim;
}

} // namespace lumera
