// The temperature channel: its table, sensor types, page and upgrade.
#include "hardware/temperature/sicaklikmodulu.h"

#include "core/globalenv.h"
#include "hardware/tagitem.h"
#include "hardware/tagtablo.h"

#include <QComboBox>

namespace lumera {

namespace {

// Indexed by channel number. The macro only marks the texts for translation; cl_fKanalBolumu
// translates them when it is called.
const char *const sectionNames[] = {
    QT_TRANSLATE_NOOP("lumera::_cl_sicaklikModulu", "Sensör Giriş 0.Kanal"),
    QT_TRANSLATE_NOOP("lumera::_cl_sicaklikModulu", "Sensör Giriş 1.Kanal"),
    QT_TRANSLATE_NOOP("lumera::_cl_sicaklikModulu", "Sensör Giriş 2.Kanal"),
    QT_TRANSLATE_NOOP("lumera::_cl_sicaklikModulu", "Sensör Giriş 3.Kanal"),
};

// Pairs the untranslated option text, which a Type row holds as its value, with the constant
// written into the generated C.
struct SensorType
{
    const char *text;
    const char *code;
};

// The universal family in the order of its list; the thermocouple and
// resistance-thermometer lists are parts of it.
const SensorType universalTypes[] = {
    {QT_TRANSLATE_NOOP("lumera::_cl_sicaklikModulu", "PT100"), "SEN_PT100"},
    {QT_TRANSLATE_NOOP("lumera::_cl_sicaklikModulu", "PT1000"), "SEN_PT1000"},
    {QT_TRANSLATE_NOOP("lumera::_cl_sicaklikModulu", "TC B Tipi"), "SEN_TC_B"},
    {QT_TRANSLATE_NOOP("lumera::_cl_sicaklikModulu", "TC E Tipi"), "SEN_TC_E"},
    {QT_TRANSLATE_NOOP("lumera::_cl_sicaklikModulu", "TC J Tipi"), "SEN_TC_J"},
    {QT_TRANSLATE_NOOP("lumera::_cl_sicaklikModulu", "TC K Tipi"), "SEN_TC_K"},
    {QT_TRANSLATE_NOOP("lumera::_cl_sicaklikModulu", "TC N Tipi"), "SEN_TC_N"},
    {QT_TRANSLATE_NOOP("lumera::_cl_sicaklikModulu", "TC R Tipi"), "SEN_TC_R"},
    {QT_TRANSLATE_NOOP("lumera::_cl_sicaklikModulu", "TC S Tipi"), "SEN_TC_S"},
    {QT_TRANSLATE_NOOP("lumera::_cl_sicaklikModulu", "TC T Tipi"), "SEN_TC_T"},
    {QT_TRANSLATE_NOOP("lumera::_cl_sicaklikModulu", "NTC Tipi"), "SEN_NTC"},
    {QT_TRANSLATE_NOOP("lumera::_cl_sicaklikModulu", "mV Tipi"), "SEN_mV"},
    {QT_TRANSLATE_NOOP("lumera::_cl_sicaklikModulu", "Ohm Tipi"), "SEN_OHM"},
};
// Taken from the array itself, so an added type joins the universal family at once. familyTypes
// names the other families by position, so inserting or moving an entry means changing its lists
// too.
constexpr int universalCount = int(sizeof universalTypes / sizeof universalTypes[0]);

// The order matters: the connection drawing pairs positions 0, 1 and 2 with its layers for 2, 3
// and 4 wires, and the first entry is both the default and the row's base name.
const char *const wireCounts[] = {
    QT_TRANSLATE_NOOP("lumera::_cl_sicaklikModulu", "2 Kablolu"),
    QT_TRANSLATE_NOOP("lumera::_cl_sicaklikModulu", "3 Kablolu"),
    QT_TRANSLATE_NOOP("lumera::_cl_sicaklikModulu", "4 Kablolu"),
};

// The positions of a family's types in the universal list.
QList<int> familyTypes(_cl_sicaklikModulu::SensorAilesi family)
{
    switch (family) {
    case _cl_sicaklikModulu::cl_cTermokupl:
        // Positions 2 to 9 are TC B to TC T and 11 is the mV input; 10, the NTC, is left out. The
        // first position also decides the family's default type.
        return {2, 3, 4, 5, 6, 7, 8, 9, 11};
    case _cl_sicaklikModulu::cl_cDirenc:
        return {0, 1};
    case _cl_sicaklikModulu::cl_cEvrensel:
        break;
    }
    QList<int> all;
    for (int i = 0; i < universalCount; ++i)
        all << i;
    return all;
}

QString channelPrefix(int k)
{
    return QStringLiteral("Sen") + QString::number(k) + QLatin1Char('_');
}

} // namespace

// The channel count is clamped to the capacity of the PID block array, and the table and selection
// counts start equal to it. A derived class that builds more tables than it has channels must
// raise the table count before adding wire-count rows.
_cl_sicaklikModulu::_cl_sicaklikModulu(int slot, _cl_operandManager *manager, const QString &modelText,
                                       int channels)
    : _cl_kanalliModul(slot, manager, modelText, QStringLiteral("HWR:R01 / SWR:V01")),
      cl_vKanalSayisi(qBound(0, channels, pidkanallari::cl_cKanalKapasitesi))
{
    cl_vTagTabloSayisi = cl_vKanalSayisi;
    cl_vSecimSayisi = cl_vKanalSayisi;
    for (int k = 0; k < cl_vKanalSayisi; ++k)
        cl_vBolumler << cl_fKanalBolumu(k);
    cl_vResim = QStringLiteral("modul_alt_klemens.png");
}

int _cl_sicaklikModulu::cl_fKanalSayisi() const
{
    return cl_vKanalSayisi;
}

QString _cl_sicaklikModulu::cl_fKanalBolumu(int k)
{
    if (k < 0 || k >= int(sizeof sectionNames / sizeof sectionNames[0]))
        return QString();
    // Translated at the time of the call, so the section list filled by the constructor keeps the
    // language that was active then.
    return tr(sectionNames[k]);
}

// Returns the source texts without translating them. They serve as keys, and the row's
// cl_vSecenekBaglami carries the context for their translation.
QStringList _cl_sicaklikModulu::cl_fSensorSecenekleri(SensorAilesi family)
{
    QStringList options;
    for (int i : familyTypes(family))
        options << QString::fromUtf8(universalTypes[i].text);
    return options;
}

// Walks the same positions as cl_fSensorSecenekleri, so entry i of one list belongs to entry i of
// the other; cl_fKanalTablosu relies on this when it fills the code map.
QStringList _cl_sicaklikModulu::cl_fSensorKodlari(SensorAilesi family)
{
    QStringList codes;
    for (int i : familyTypes(family))
        codes << QLatin1String(universalTypes[i].code);
    return codes;
}

// The family's first position gives the default: PT100 for the universal and resistance families,
// TC B Tipi for thermocouples. A family without positions would break the call to first().
QString _cl_sicaklikModulu::cl_fSensorVarsayilani(SensorAilesi family)
{
    return QLatin1String(universalTypes[familyTypes(family).first()].text);
}

QStringList _cl_sicaklikModulu::cl_fKabloSecenekleri()
{
    QStringList options;
    for (const char *text : wireCounts)
        options << QString::fromUtf8(text);
    return options;
}

// Rows are reached by position everywhere else, so the order in which they are added here is part
// of the contract with the row constants.
void _cl_sicaklikModulu::cl_fKanalTablosu(int k, SensorAilesi family)
{
    _cl_tagtablo *table = cl_fTabloYap(k, tr("Enerjilenme"));
    if (!table)
        return;
    table->cl_fNumaralandir(cl_vSlotNo, cl_fTagNo());
    const QString prefix = channelPrefix(k);

    _cl_satirTanimi type;
    type.cl_vTemelAd = prefix + QStringLiteral("Type");
    type.cl_vAciklama = tr("Sensör tipi");
    type.cl_vVarsayilan = cl_fSensorVarsayilani(family);
    type.cl_vEditor = 100;
    type.cl_vAdDuzenlenir = true;
    type.cl_vDegerDuzenlenir = true;
    type.cl_vSecenekler = cl_fSensorSecenekleri(family);
    // staticMetaObject names this class even when the object is of a derived one, which matches
    // the context given in the translation macros above. The object's own metaObject() would name
    // the derived class.
    type.cl_vSecenekBaglami = staticMetaObject.className();
    cl_fSatirEkle(table, type);
    const QStringList codes = cl_fSensorKodlari(family);
    // Each channel enters its family's pairs again; inserting an existing key just replaces it
    // with the same code, so the map does not grow with the channels.
    for (int i = 0; i < codes.size(); ++i)
        cl_vSensorKodlari.insert(type.cl_vSecenekler.at(i), codes.at(i));

    // Shared shape of the integer operand rows. Their name can be edited in each case, but whether
    // the value can is the caller's choice: of the three rows below, only the filter's can.
    const auto integerRow = [&](const char *stem, const QString &description, const char *defaultValue,
                                bool valueEditable, const char *maximum) {
        _cl_satirTanimi row;
        row.cl_vTemelAd = prefix + QLatin1String(stem);
        row.cl_vAciklama = description;
        row.cl_vVarsayilan = QLatin1String(defaultValue);
        row.cl_vEditor = 101;
        row.cl_vAdDuzenlenir = true;
        row.cl_vDegerDuzenlenir = valueEditable;
        row.cl_vAralikKontrol = true;
        row.cl_vMin = QStringLiteral("0");
        row.cl_vMax = QLatin1String(maximum);
        row.cl_vOperand = true;
        row.cl_vTip = cl_cInteger;
        return row;
    };
    // Type already holds position 0, so these calls fill 1, 2 and 3, as cl_cDegerSatiri,
    // cl_cFiltreSatiri and cl_cDurumSatiri expect. A row added between them would shift what the
    // map row and the drawing read.
    cl_fSatirEkle(table, integerRow("Val", tr("Sensör değeri"), "0", false, "0"));
    cl_fSatirEkle(table, integerRow("Filter", tr("Sensör filtresi"), "1", true, "9999999"));
    cl_fSatirEkle(table, integerRow("Satus", tr("Sensör durumu"), "0", false, "1024"));
}

void _cl_sicaklikModulu::cl_fKabloSatiriEkle(int k)
{
    _cl_satirTanimi wires;
    wires.cl_vSecenekler = cl_fKabloSecenekleri();
    wires.cl_vSecenekBaglami = staticMetaObject.className();
    // The row's name is made of the first choice's key, as the names the
    // program makes keep their Turkish in every language.
    wires.cl_vTemelAd = wires.cl_vSecenekler.first();
    wires.cl_vAciklama = tr("Kablo sayısı");
    wires.cl_vVarsayilan = wires.cl_vSecenekler.first();
    wires.cl_vEditor = 100;
    wires.cl_vDegerDuzenlenir = true;
    // The bound is the current table count, not the channel count, so a table beyond it is not
    // reached even if it has been built.
    cl_fSatirEkle(k >= 0 && k < cl_vTagTabloSayisi ? cl_vTagTablolari[k] : nullptr, wires);
}

// Meant for tables that still have four rows, where the new row lands at cl_cKabloSatiri. Run on
// tables that already have it, it would append a second one. The version is recorded whether or
// not the step applied.
void _cl_sicaklikModulu::cl_fKabloSayisiYukselt(int configVersion)
{
    if (cl_fAdimVar(configVersion, 5))
        for (int k = 0; k < cl_vKanalSayisi; ++k)
            cl_fKabloSatiriEkle(k);
    cl_vVersiyon = configVersion;
}

void _cl_sicaklikModulu::cl_fKanalSayfasi(int k)
{
    // Without a layout there is no page to fill, and k may come from a section lookup, so both are
    // checked before anything is drawn.
    if (!cl_vLayout || k < 0 || k >= cl_vKanalSayisi)
        return;
    AnahtarBicimi style;
    style.cl_vEtiketBoyutu = AnahtarBicimi::DegerBoyutu;
    style.cl_vEtiketHizasi = Qt::AlignLeft;
    style.cl_vKutuBoyutu = AnahtarBicimi::DegerBoyutu;
    style.cl_vKalinYazi = true;
    cl_fAnahtarSatiri(k, style);
    cl_fKanalAlani(k, cl_vBosAlanGenisligi);
}

void _cl_sicaklikModulu::cl_fComboSecildi(const QString &section)
{
    // The section text is turned back into its index; a result outside the channels leaves the
    // page as it is.
    const int k = cl_fBolumSirasi(section);
    if (k >= 0 && k < cl_vKanalSayisi)
        cl_fKanalSayfasi(k);
}

void _cl_sicaklikModulu::cl_fVarsayilanBolum()
{
    cl_fComboSecildi(cl_vBolumCombo ? cl_vBolumCombo->currentText() : QString());

    // A sensor type kept in the words of a language ("TC K type", as earlier
    // versions kept an active channel's with English shown) is kept by its
    // key, on every channel.
    for (int k = 0; k < cl_vKanalSayisi; ++k)
        if (_cl_tagitem *type = cl_fSatir(k, cl_cTipSatiri))
            type->cl_fSensorTipiAnahtarla();
}

QString _cl_sicaklikModulu::cl_fSensorKodu(int k)
{
    _cl_tagitem *type = cl_fSatir(k, cl_cTipSatiri);
    // The code map is keyed by the untranslated texts, so the stored type is brought to its key
    // before the lookup. For example, "TC K type" becomes "TC K Tipi" and then gives SEN_TC_K.
    // This changes the stored value, not just a copy.
    if (type)
        type->cl_fSensorTipiAnahtarla();
    const QString sensor = type ? type->cl_vDeger : QString();
    // value() gives an empty string for an unknown text and, unlike operator[], adds no entry to
    // the map.
    const QString code = cl_vSensorKodlari.value(sensor);
    if (!code.isEmpty())
        return code;
    // Reached also when the channel has no Type row; the message then shows an empty type. The
    // stored text is filled in last, so a percent sign in it cannot be taken for a placeholder.
    cl_fDerlemeHatasi(
        tr("%1: %2. kanalın sensör tipi \"%3\" tanınmıyor.").arg(cl_fModulAdi()).arg(k).arg(sensor), type);
    return QStringLiteral("SEN_INVALID");
}

} // namespace lumera
