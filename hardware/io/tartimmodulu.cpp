/*
 * Describes weighing channels through static row tables and turns them into tag tables, a
 * module-map row and a wiring drawing. The constructor makes one table for each section of each
 * channel from the row specifications. Code generation then walks a list of groups that points
 * back into those tables by section and row number, so the specifications and the groups must be
 * changed together. Two channels' worth of words are always written, with fillers for a channel
 * the module does not have.
 */
#include "hardware/io/tartimmodulu.h"

#include "core/elektrikcizim.h"
#include "hardware/tagitem.h"
#include "hardware/tagtablo.h"

namespace lumera {

namespace {

// Indexed by channel, then by section in the order of the Bolum enum. The macro only marks the
// texts for translation; cl_fBolumAdi translates them when called, so a name follows the current
// language.
const char
    *const weighingSectionNames[_cl_tartimModulu::cl_cKanalKapasitesi][_cl_tartimModulu::cl_cBolumSayisi] = {
        {QT_TRANSLATE_NOOP("lumera::_cl_tartimModulu", "Sensor 0 Loadcell parametreleri"),
         QT_TRANSLATE_NOOP("lumera::_cl_tartimModulu", "Sensor 0 Sensör Kontrol"),
         QT_TRANSLATE_NOOP("lumera::_cl_tartimModulu", "Sensor 0 Yük Kalibrasyonu"),
         QT_TRANSLATE_NOOP("lumera::_cl_tartimModulu", "Sensor 0 mV Kalibrasyonu"),
         QT_TRANSLATE_NOOP("lumera::_cl_tartimModulu", "Sensor 0 Gravity Correction")},
        {QT_TRANSLATE_NOOP("lumera::_cl_tartimModulu", "Sensor 1 Loadcell parametreleri"),
         QT_TRANSLATE_NOOP("lumera::_cl_tartimModulu", "Sensor 1 Sensör Kontrol"),
         QT_TRANSLATE_NOOP("lumera::_cl_tartimModulu", "Sensor 1 Yük Kalibrasyonu"),
         QT_TRANSLATE_NOOP("lumera::_cl_tartimModulu", "Sensor 1 mV Kalibrasyonu"),
         QT_TRANSLATE_NOOP("lumera::_cl_tartimModulu", "Sensor 1 Gravity Correction")},
};

// The calibration methods by their keys, shown in the interface language.
const char *const calibrationMethods[] = {
    QT_TRANSLATE_NOOP("lumera::_cl_tartimModulu", "2 Noktalı kalibrasyon"),
    QT_TRANSLATE_NOOP("lumera::_cl_tartimModulu", "3 Noktalı kalibrasyon"),
};

// One row of a section: its word, description, default and editing.
enum class Kind {
    Checked, // a number within min..max (section 0)
    Choice,  // a combo row of section 0, no operand
    Fixed,   // an operand whose value cell cannot be edited
    Entered, // an operand whose value is any number
    Bounded, // an operand whose value is a number within min..max
};

// The position of a RowSpec in its array is the row number used by the groups list and by the
// drawing, so inserting or moving one shifts the generated words unless those numbers are adapted.
struct RowSpec
{
    const char *word;
    const char *description;
    // A null default means the first entry of the row's choices.
    const char *defaultValue;
    Kind kind;
    int type; // data type of the operand
    // Copied into the row for operand kinds, but the range check is switched on only for Checked
    // and Bounded, so the "0" limits do not restrict an Entered row here.
    const char *minimum = "0";
    const char *maximum = "0";
    bool modbus = false;
};

using M = _cl_genislemeModulu;

// All values come from section 0 as constants in the map. Checked rows go through a number or
// address word, Choice rows through their code. KalibrasyonYontemi has no default text because its
// choices are translatable; its default is taken from the choice list.
const RowSpec parameterRows[] = {
    {"TamYuk", QT_TRANSLATE_NOOP("lumera::_cl_tartimModulu", "Yük hücresi kapasitesi\nTam yük"), "10000",
     Kind::Checked, M::cl_cInteger, "500", "1000000"},
    {"Hassasiyet", QT_TRANSLATE_NOOP("lumera::_cl_tartimModulu", "Çıkış kazancı (mV/V)"), "2", Kind::Checked,
     M::cl_cInteger, "2", "20"},
    {"TaksimatAraligi", QT_TRANSLATE_NOOP("lumera::_cl_tartimModulu", "Taksimat aralığı (d)"), "1",
     Kind::Choice, M::cl_cInteger},
    {"Filtre", QT_TRANSLATE_NOOP("lumera::_cl_tartimModulu", "Filtre"), "10", Kind::Checked, M::cl_cInteger,
     "0", "20"},
    {"ManuelSifirAraligi", QT_TRANSLATE_NOOP("lumera::_cl_tartimModulu", "Manuel sıfır aralığı\n(±n% @ FC)"),
     "50", Kind::Checked, M::cl_cInteger, "0", "50"},
    {"OtoSifirTakipAraligi",
     QT_TRANSLATE_NOOP("lumera::_cl_tartimModulu", "Otomatik sıfır takip\n aralığı (d)"), "0", Kind::Choice,
     M::cl_cInteger},
    {"StabilitePeriyodu", QT_TRANSLATE_NOOP("lumera::_cl_tartimModulu", "Stabilite algılama\n periyodu (sn)"),
     "0.4", Kind::Checked, M::cl_cReal, "0.1", "9.9"},
    {"StabiliteAraligi", QT_TRANSLATE_NOOP("lumera::_cl_tartimModulu", "Stabilite algılama\n aralığı (d)"),
     "20", Kind::Checked, M::cl_cReal, "0", "100"},
    {"UstAsim", QT_TRANSLATE_NOOP("lumera::_cl_tartimModulu", "Üst aşım \nalgılama (FC+n%)"), "50",
     Kind::Checked, M::cl_cInteger, "50", "150"},
    {"AltAsim", QT_TRANSLATE_NOOP("lumera::_cl_tartimModulu", "Alt aşım \nalgılama (0+n%)"), "-20",
     Kind::Checked, M::cl_cInteger, "-20", "20"},
    {"KalibrasyonYontemi", QT_TRANSLATE_NOOP("lumera::_cl_tartimModulu", "Kalibrasyon yöntemi"), nullptr,
     Kind::Choice, M::cl_cInteger},
    {"UnipolBipol", QT_TRANSLATE_NOOP("lumera::_cl_tartimModulu", "Unipolar/Bipolar\n ölçüm seçimi"),
     "Bipolar", Kind::Choice, M::cl_cInteger},
};

// Operands exchanged with the running program, reached by address rather than by value. Row 0 also
// decides whether the channel's value is shown in the drawing.
const RowSpec controlRows[] = {
    {"AdcHamVeri", QT_TRANSLATE_NOOP("lumera::_cl_tartimModulu", "ADC ham veri adresi"), "0", Kind::Fixed,
     M::cl_cInteger},
    {"SensorDurum", QT_TRANSLATE_NOOP("lumera::_cl_tartimModulu", "Sensör durum adresi"), "0", Kind::Fixed,
     M::cl_cInteger},
    {"ProsesDurum", QT_TRANSLATE_NOOP("lumera::_cl_tartimModulu", "Proses durum adresi"), "0", Kind::Fixed,
     M::cl_cInteger},
    {"DaraTetik", QT_TRANSLATE_NOOP("lumera::_cl_tartimModulu", "Dara tetik adresi"), "0", Kind::Fixed,
     M::cl_cBit},
    {"DaraSilTetik", QT_TRANSLATE_NOOP("lumera::_cl_tartimModulu", "Dara sıfırlama tetik adresi"), "0",
     Kind::Fixed, M::cl_cBit},
    {"SifirTetik", QT_TRANSLATE_NOOP("lumera::_cl_tartimModulu", "Sıfırlama tetik adresi"), "0", Kind::Fixed,
     M::cl_cBit},
    {"NetAgirlik", QT_TRANSLATE_NOOP("lumera::_cl_tartimModulu", "Net ağırlık adresi"), "0", Kind::Fixed,
     M::cl_cInteger},
    {"DaraAgirlik", QT_TRANSLATE_NOOP("lumera::_cl_tartimModulu", "Dara ağırlık adresi"), "0", Kind::Fixed,
     M::cl_cInteger},
    {"BrutAgirlik", QT_TRANSLATE_NOOP("lumera::_cl_tartimModulu", "Brüt ağırlık adresi"), "0", Kind::Fixed,
     M::cl_cInteger},
};

// The three load values are the rows with the modbus flag set; their "0", "0" limits are written
// out only to reach that last member.
const RowSpec loadCalibrationRows[] = {
    {"KalBaslat", QT_TRANSLATE_NOOP("lumera::_cl_tartimModulu", "Kalibrasyon başlat adresi"), "0",
     Kind::Fixed, M::cl_cBit},
    {"Yuk0KalTetik", QT_TRANSLATE_NOOP("lumera::_cl_tartimModulu", "Yük 0 kalibrasyon tetik adresi"), "0",
     Kind::Fixed, M::cl_cBit},
    {"Yuk1KalTetik", QT_TRANSLATE_NOOP("lumera::_cl_tartimModulu", "Yük 1 kalibrasyon tetik adresi"), "0",
     Kind::Fixed, M::cl_cBit},
    {"Yuk2KalTetik", QT_TRANSLATE_NOOP("lumera::_cl_tartimModulu", "Yük 2 kalibrasyon tetik adresi"), "0",
     Kind::Fixed, M::cl_cBit},
    {"Yuk0Deger", QT_TRANSLATE_NOOP("lumera::_cl_tartimModulu", "Yük 0 değeri"), "0", Kind::Entered,
     M::cl_cInteger, "0", "0", true},
    {"Yuk1Deger", QT_TRANSLATE_NOOP("lumera::_cl_tartimModulu", "Yük 1 değeri"), "0", Kind::Entered,
     M::cl_cInteger, "0", "0", true},
    {"Yuk2Deger", QT_TRANSLATE_NOOP("lumera::_cl_tartimModulu", "Yük 2 değeri"), "0", Kind::Entered,
     M::cl_cInteger, "0", "0", true},
};

// CikisRC and SifirDenge accept any number, yet the map holds the addresses of their float
// operands, not the entered values.
const RowSpec millivoltRows[] = {
    {"EsGirisKalTetik",
     QT_TRANSLATE_NOOP("lumera::_cl_tartimModulu", "Eşdeğer giriş kalibrasyon tetik adresi"), "0",
     Kind::Fixed, M::cl_cBit},
    {"CikisRC", QT_TRANSLATE_NOOP("lumera::_cl_tartimModulu", "Yük hücresi çıkışı (mV/V)@RC"), "0",
     Kind::Entered, M::cl_cReal},
    {"SifirDenge", QT_TRANSLATE_NOOP("lumera::_cl_tartimModulu", "Yük hücresi sıfır dengesi (mV/V)@0"), "0",
     Kind::Entered, M::cl_cReal},
};

// Both gravity values must lie between 9.75 and 9.85, and the default 9.80665 is inside that
// range.
const RowSpec gravityRows[] = {
    {"YercekimiDuzTetik", QT_TRANSLATE_NOOP("lumera::_cl_tartimModulu", "Yerçekimi düzeltme tetik adresi"),
     "0", Kind::Fixed, M::cl_cBit},
    {"KalKonumYercekimi",
     QT_TRANSLATE_NOOP("lumera::_cl_tartimModulu", "Kalibrasyon konumu yerçekimi adresi"), "9.80665",
     Kind::Bounded, M::cl_cReal, "9.75000", "9.85000"},
    {"KullKonumYercekimi", QT_TRANSLATE_NOOP("lumera::_cl_tartimModulu", "Kullanım konumu yerçekimi adresi"),
     "9.80665", Kind::Bounded, M::cl_cReal, "9.75000", "9.85000"},
};

struct Section
{
    const RowSpec *rows;
    int count;
};

// The row count is deduced from the array, so adding a row needs no separate count to be updated.
template <int N> Section section(const RowSpec (&rows)[N])
{
    return {rows, N};
}

// Must keep the order of the Bolum enum, since the section number indexes this array, the section
// names and the table ids alike.
const Section sections[_cl_tartimModulu::cl_cBolumSayisi] = {
    section(parameterRows), section(controlRows), section(loadCalibrationRows),
    section(millivoltRows), section(gravityRows),
};

// The choices of the combo rows of section 0, untranslated, with their
// codes.
QStringList choices(const char *word)
{
    // Compares text, not pointers, because the word arrives as a plain C string.
    const QLatin1String w(word);
    if (w == QLatin1String("TaksimatAraligi"))
        return {"1", "2", "5", "10", "20", "50", "100"};
    if (w == QLatin1String("OtoSifirTakipAraligi"))
        return {"0", "0.25", "0.5", "1", "2"};
    if (w == QLatin1String("KalibrasyonYontemi"))
        return {QString::fromUtf8(calibrationMethods[0]), QString::fromUtf8(calibrationMethods[1])};
    // Reached for UnipolBipol; a new combo row without its own branch would silently get these two
    // choices.
    return {"Bipolar", "Unipolar"};
}

// Parallel to choices: entry i is the code of choice i, so both lists need the same length and
// order.
QStringList codes(const char *word)
{
    const QLatin1String w(word);
    if (w == QLatin1String("TaksimatAraligi"))
        return {"1", "2", "5", "10", "20", "50", "100"};
    // Each code is ten times its choice, for example 0.25 becomes 2.5 and 2 becomes 20.
    if (w == QLatin1String("OtoSifirTakipAraligi"))
        return {"0", "2.5", "5", "10", "20"};
    // Shared by the calibration method and the polarity, which have two choices each: the first
    // gives 0, the second 1.
    return {"0", "1"};
}

// The parts of the module-map row in their order: comment, section, row and
// how the word is made.
enum class Word { Value, Decimal, Code, Int, Bit, Float };

// One group yields one word per channel slot. Section and row must name an existing RowSpec,
// because cl_fKodUret reads the row without a null check for the constant kinds.
struct Group
{
    const char *comment;
    int section;
    int row;
    Word word;
};

// The order here is the order of the words in the map. There are 34 groups with two channel slots
// each, which gives the 68 words announced in the header of the row. The row numbers are not
// ascending: net, gross and tare weight are rows 6, 8 and 7 of section 1.
const Group groups[] = {
    {"//LOAD_CAP", 0, 0, Word::Value},
    {"//SENSITIVITY", 0, 1, Word::Decimal},
    {"//SCALE_INT", 0, 2, Word::Code},
    {"//Filter", 0, 3, Word::Value},
    {"//ZERO_RANGE", 0, 4, Word::Value},
    {"//ZERO_TRACKING", 0, 5, Word::Code},
    {"//STABILITY_PERIOD", 0, 6, Word::Float},
    {"//STABILITY_RANGE", 0, 7, Word::Float},
    {"//OVER_RANGE", 0, 8, Word::Value},
    {"//UNDER_RANGE", 0, 9, Word::Value},
    {"//CALIB_METHOD", 0, 10, Word::Code},
    {"//POLARISATION", 0, 11, Word::Code},
    {"//Raw_Sensor", 1, 0, Word::Int},
    {"//Net_Sensor", 1, 6, Word::Int},
    {"//Gross_Sensor", 1, 8, Word::Int},
    {"//Tare_Sensor", 1, 7, Word::Int},
    {"//Stat_Sensor", 1, 1, Word::Int},
    {"//Proc_Sensor", 1, 2, Word::Int},
    {"//Start_Cal", 2, 0, Word::Bit},
    {"//Cal1_Trig (Yuk0KalTetik)", 2, 1, Word::Bit},
    {"//Cal2_Trig (Yuk1KalTetik)", 2, 2, Word::Bit},
    {"//Cal2_Trig (Yuk2KalTetik)", 2, 3, Word::Bit},
    {"//Load0", 2, 4, Word::Int},
    {"//Load1", 2, 5, Word::Int},
    {"//Load2", 2, 6, Word::Int},
    {"//Tare_Trig", 1, 3, Word::Bit},
    {"//ClrTare_Trig", 1, 4, Word::Bit},
    {"//Zero_Trig", 1, 5, Word::Bit},
    {"//EqInpCal_Trig", 3, 0, Word::Bit},
    {"//OutputRC", 3, 1, Word::Float},
    {"//ZeroBalance", 3, 2, Word::Float},
    {"//GravCal_Trig", 4, 0, Word::Bit},
    {"//GravLoc_Trig", 4, 1, Word::Float},
    {"//GravUsLoc_Trig", 4, 2, Word::Float},
};

} // namespace

// The channel count is clamped to 1 to 2, so 0 becomes 1 and 5 becomes 2. That keeps later
// indexing inside the fixed two-channel arrays.
_cl_tartimModulu::_cl_tartimModulu(int slot, _cl_operandManager *manager, const QString &modelText,
                                   int channels, int configVersion)
    : _cl_genislemeModulu(slot, manager, modelText, QStringLiteral("HWR:R01 / SWR:V01")),
      cl_vKanalSayisi(qBound(1, channels, int(cl_cKanalKapasitesi)))
{
    cl_fKomutGrubuEkle(QStringLiteral("loadcell"));
    // Five tables for one channel, ten for two; the ids made by cl_fBolumTablosu run from 0 to
    // this count minus one.
    cl_vTagTabloSayisi = cl_cBolumSayisi * cl_vKanalSayisi;
    cl_vSecimSayisi = cl_vKanalSayisi;
    // Channel outside and section inside, so a name's position in the list equals its table id.
    for (int c = 0; c < cl_vKanalSayisi; ++c)
        for (int s = 0; s < cl_cBolumSayisi; ++s)
            cl_vBolumler << cl_fBolumAdi(c, s);
    cl_vResim = QStringLiteral("modul_alt_klemens.png");
    for (int c = 0; c < cl_vKanalSayisi; ++c)
        for (int s = 0; s < cl_cBolumSayisi; ++s)
            cl_fBolumTablosu(c, s);
    cl_vOlusturmaVersiyonu = configVersion;
    cl_vVersiyon = configVersion;
    // Follows the creation of the tables, so that their rows exist when they are numbered.
    cl_fNumarala();
}

QString _cl_tartimModulu::cl_fBolumAdi(int c, int s)
{
    // Checked against the capacity rather than a module's channel count, since the method is
    // static. Outside the range the result is a null string.
    if (c < 0 || c >= cl_cKanalKapasitesi || s < 0 || s >= cl_cBolumSayisi)
        return QString();
    return tr(weighingSectionNames[c][s]);
}

void _cl_tartimModulu::cl_fBolumTablosu(int c, int s)
{
    // Channel 1, section 2 gives 5 * 1 + 2 = 7.
    const int id = cl_cBolumSayisi * c + s;
    _cl_tagtablo *table = cl_fTabloYap(id, tr("Enerjilenme"));
    cl_vBolumTablolari[c][s] = id;
    table->cl_fNumaralandir(cl_vSlotNo, cl_fTagNo());
    // The prefix keeps the base names of the channels apart: Yuk0Deger becomes LC0_Yuk0Deger and
    // LC1_Yuk0Deger.
    const QString prefix = QStringLiteral("LC") + QString::number(c) + QLatin1Char('_');
    for (int r = 0; r < sections[s].count; ++r) {
        const RowSpec &shape = sections[s].rows[r];
        // A fresh definition for each row, so no flag or choice list carries over from the
        // previous one. The settings below describe an operand row, and the switch adjusts them by
        // kind.
        _cl_satirTanimi row;
        row.cl_vTemelAd = prefix + QLatin1String(shape.word);
        row.cl_vAciklama = tr(shape.description);
        row.cl_vEditor = 101;
        row.cl_vAdDuzenlenir = true;
        row.cl_vMin = QLatin1String(shape.minimum);
        row.cl_vMax = QLatin1String(shape.maximum);
        row.cl_vOperand = true;
        row.cl_vTip = shape.type;
        row.cl_vModbus = shape.modbus;
        switch (shape.kind) {
        case Kind::Checked:
        case Kind::Bounded:
            row.cl_vDegerDuzenlenir = true;
            row.cl_vAralikKontrol = true;
            break;
        case Kind::Entered:
            row.cl_vDegerDuzenlenir = true;
            break;
        // Adds nothing: the name stays editable, while the value and range flags keep the defaults
        // of _cl_satirTanimi.
        case Kind::Fixed:
            break;
        // Undoes the operand setup made above, since a choice is a setting without an operand. The
        // limits are cleared as well, because they would otherwise hold the "0" texts of RowSpec.
        case Kind::Choice: {
            row.cl_vEditor = 100;
            row.cl_vAdDuzenlenir = false;
            row.cl_vDegerDuzenlenir = true;
            row.cl_vOperand = false;
            row.cl_vMin.clear();
            row.cl_vMax.clear();
            row.cl_vSecenekler = choices(shape.word);
            // Only these choices are translatable. The class name is the context under which the
            // texts were marked, so that they can be found in the translations.
            if (QLatin1String(shape.word) == QLatin1String("KalibrasyonYontemi"))
                row.cl_vSecenekBaglami = staticMetaObject.className();
            row.cl_vSecenekKodlari = codes(shape.word);
            break;
        }
        }
        // Must come after the switch, which fills the choices. With a null default the calibration
        // method starts at its first choice, the two-point one.
        row.cl_vVarsayilan =
            shape.defaultValue ? QLatin1String(shape.defaultValue) : row.cl_vSecenekler.value(0);
        cl_fSatirEkle(table, row);
    }
}

_cl_tagitem *_cl_tartimModulu::cl_fBolumSatiri(int c, int s, int r) const
{
    // Tested against the real channel count: table numbers of an absent channel remain 0, so
    // without this check channel 1 of a one-channel module would read channel 0's parameters.
    if (c < 0 || c >= cl_vKanalSayisi || s < 0 || s >= cl_cBolumSayisi)
        return nullptr;
    return cl_fSatir(cl_vBolumTablolari[c][s], r);
}

void _cl_tartimModulu::cl_fComboSecildi(const QString &section)
{
    // Names are compared in the current language, as both sides come from tr. An empty name
    // selects channel 0, section 0, and an unknown one changes nothing.
    for (int c = 0; c < cl_vKanalSayisi; ++c)
        for (int s = 0; s < cl_cBolumSayisi; ++s)
            if (section == cl_fBolumAdi(c, s) || (section.isEmpty() && c == 0 && s == 0)) {
                const int id = cl_vBolumTablolari[c][s];
                cl_fTagTabloSayfasi(cl_vTagTablolari[id], 5, id);
            }
}

void _cl_tartimModulu::cl_fVarsayilanBolum()
{
    cl_fComboSecildi(QString());
}

void _cl_tartimModulu::CheckClicked() {}

QString _cl_tartimModulu::cl_fSecimKodu(int c, int s, int r)
{
    // Example: an OtoSifirTakipAraligi value of 0.5 sits at index 2 of the choices, and index 2 of
    // the codes is 5.
    const _cl_tagitem *row = cl_fBolumSatiri(c, s, r);
    if (!row)
        return QStringLiteral("0");
    // By the choice's key, whatever words it was kept in.
    const int at = row->cl_vSecenekler.indexOf(row->cl_fSecenekAnahtari(row->cl_vDeger));
    // Tests both ends: indexOf gives -1 for an unknown value, and a choice without a matching code
    // must not index past the code list.
    if (at >= 0 && at < row->cl_vSecenekKodlari.size())
        return row->cl_vSecenekKodlari.at(at);
    // Reports the value and carries on, so the map row still receives a word in this place and the
    // following words keep their positions.
    cl_fDerlemeHatasi(tr("%1: %2. kanalın \"%3\" seçimi \"%4\" tanınmıyor.")
                          .arg(cl_fModulAdi())
                          .arg(c)
                          .arg(row->cl_vAciklama.simplified(), row->cl_vDeger),
                      row);
    // If even the default is not among the choices, qMax turns -1 into 0 and the first code is
    // used; an empty code list gives 0.
    const int fallback = row->cl_vSecenekler.indexOf(row->cl_vVarsayilan);
    return row->cl_vSecenekKodlari.value(qMax(0, fallback), QStringLiteral("0"));
}

void _cl_tartimModulu::cl_fKodUret(int imageRevision, QStringList &moduleMapLines, QStringList &,
                                   QStringList &, QStringList &, QStringList &, QStringList &, QStringList &)
{
    cl_vImajRevizyonu = imageRevision;
    // The declared count of 68 is 34 groups times two channel slots; changing either one requires
    // changing this number.
    moduleMapLines << cl_fHaritaBasi(cl_vTip, 68);
    for (const Group &group : groups) {
        QString line;
        // Runs to the capacity, not to the module's channel count, so that each group has the same
        // width for one and two channels.
        for (int c = 0; c < cl_cKanalKapasitesi; ++c) {
            // Separates words that hold a value from words that hold an address, because the
            // filler for an absent channel differs between them.
            const bool constantGroup =
                group.word == Word::Value || group.word == Word::Decimal || group.word == Word::Code;
            // With one channel and a TaksimatAraligi code of 5, the line becomes CVal(5), CVal(0),
            // while an address group ends in DMY_Addr().
            if (c >= cl_vKanalSayisi) {
                line += constantGroup ? QStringLiteral("CVal(0), ") : QStringLiteral("DMY_Addr(), ");
                continue;
            }
            const _cl_tagitem *row = cl_fBolumSatiri(c, group.section, group.row);
            QString text;
            switch (group.word) {
            case Word::Value:
                // The default is handed over with the value and the name, as in the Decimal case.
                text = cl_fCSayi(row->cl_vDeger, row->cl_vAd, row->cl_vVarsayilan);
                break;
            case Word::Decimal:
                text = cl_fCOndalik(row->cl_vDeger, row->cl_vAd, row->cl_vVarsayilan);
                break;
            case Word::Code:
                text = cl_fSecimKodu(c, group.section, group.row);
                break;
            case Word::Int:
            case Word::Bit:
            case Word::Float: {
                const QString name = cl_fCEtiket(row);
                // An operand that yields no C name still needs its word, so a dummy address holds
                // the place.
                if (name.isEmpty()) {
                    line += QStringLiteral("DMY_Addr(), ");
                    // Continues the channel loop, not the switch, and so bypasses the CVal wrapper
                    // meant for constants.
                    continue;
                }
                // The group's kind selects the member of plcvar, so it has to agree with the data
                // type in the RowSpec: Int with cl_cInteger, Bit with cl_cBit, Float with
                // cl_cReal.
                const char *part = group.word == Word::Int   ? "var_Int."
                                   : group.word == Word::Bit ? "var_bit."
                                                             : "var_float.";
                line += QStringLiteral("(I32)(&plcvar.") + QLatin1String(part) + name + QStringLiteral("), ");
                continue;
            }
            }
            line += QStringLiteral("CVal(") + text + QStringLiteral("), ");
        }
        // Adds two entries per group: the comment and then the words of both channel slots.
        moduleMapLines << QLatin1String(group.comment) << line;
    }
}

_cl_elektrikcizim *_cl_tartimModulu::cl_fElektrikCizim()
{
    _cl_elektrikcizim *drawing = cl_fCizimYap(cl_vCizimDosyasi);
    const auto n = [](int k) { return QString::number(k); };
    // The connection layers of the load-cell modules stay hidden: a weighing
    // module has no wire-count setting.
    for (const char *wires : {"6", "4"})
        for (int c = cl_vKanalSayisi - 1; c >= 0; --c)
            drawing->cl_fInsert(QStringLiteral("Ch") + n(c) + QStringLiteral("_LC_") + QLatin1String(wires) +
                                    QStringLiteral("Kablolu"),
                                QString(), 0);
    // Value layers start hidden and are switched on below only for channels in use.
    for (int c = 0; c < cl_vKanalSayisi; ++c)
        drawing->cl_fInsert(QStringLiteral("Ch") + n(c) + QStringLiteral("_Val"), QString(), 0);
    for (int c = 0; c < cl_vKanalSayisi; ++c) {
        const _cl_tagitem *raw = cl_fBolumSatiri(c, cl_cSensorKontrol, 0);
        // Only the raw ADC operand counts here; a channel whose other operands alone are used
        // keeps its value layer hidden.
        if (!raw || !cl_fKullaniliyor(raw->cl_vAd))
            continue;
        drawing->cl_fInsert(QStringLiteral("Ch") + n(c) + QStringLiteral("_Val"), QString(), 1);
        // A different item from the one above: Ch0_Val is the layer made visible, Ch0Val receives
        // the operand's name as text.
        drawing->cl_fInsert(QStringLiteral("Ch") + n(c) + QStringLiteral("Val"), raw->cl_vAd, 1);
    }
    return drawing;
}

} // namespace lumera
