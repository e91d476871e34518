/*
 * Serves a family of analog modules from one Model record, which gives the channel counts, limits,
 * map form and drawing. The constructor builds a table per channel, inputs before outputs, and
 * fills the maps from signal type text to code. Code generation later reads the tables through
 * those maps and looks up the other rows by the end of their base name, since not every model has
 * the same rows. It writes either a map of outputs alone or the common 32-word entry with its
 * start-up lines. The drawing shows only channels whose value tag is in use.
 */
#include "hardware/io/analogmodul.h"

#include "core/elektrikcizim.h"
#include "hardware/tagitem.h"
#include "hardware/tagtablo.h"

#include <QComboBox>

#include <functional>

namespace lumera {

namespace {

// The constructor indexes these names by channel without a test, so a model may have at most four
// inputs.
const char *const inputSections[] = {
    QT_TRANSLATE_NOOP("lumera::_cl_analogModul", "Analog Giriş 0.Kanal"),
    QT_TRANSLATE_NOOP("lumera::_cl_analogModul", "Analog Giriş 1.Kanal"),
    QT_TRANSLATE_NOOP("lumera::_cl_analogModul", "Analog Giriş 2.Kanal"),
    QT_TRANSLATE_NOOP("lumera::_cl_analogModul", "Analog Giriş 3.Kanal"),
};
// Likewise the limit for outputs is six.
const char *const outputSections[] = {
    QT_TRANSLATE_NOOP("lumera::_cl_analogModul", "Analog Çıkış 0.Kanal"),
    QT_TRANSLATE_NOOP("lumera::_cl_analogModul", "Analog Çıkış 1.Kanal"),
    QT_TRANSLATE_NOOP("lumera::_cl_analogModul", "Analog Çıkış 2.Kanal"),
    QT_TRANSLATE_NOOP("lumera::_cl_analogModul", "Analog Çıkış 3.Kanal"),
    QT_TRANSLATE_NOOP("lumera::_cl_analogModul", "Analog Çıkış 4.Kanal"),
    QT_TRANSLATE_NOOP("lumera::_cl_analogModul", "Analog Çıkış 5.Kanal"),
};

// The signal types in the order of the Type row's choices; a type's code is
// its position.
const QStringList &signalTypes()
{
    // These texts are also the stored values of the Type rows, and cl_fElektrikCizim() compares
    // against "0-10 VDC". A changed text must be changed there too, and a value saved with the old
    // text would no longer be found in the code maps.
    static const QStringList types{QStringLiteral("0-10 VDC"), QStringLiteral("0-20 mA"),
                                   QStringLiteral("4-20 mA")};
    return types;
}

// The 32-word entry has four input and two output places.
constexpr int inputPlaces = 4;
// cl_fElektrikCizim() also compares with this number to recognise the common drawings, which have
// inputs as well.
constexpr int outputPlaces = 2;

// The comma at the end lets words be joined into a line by plain concatenation: "1" becomes
// "CVal(1),".
QString constant(const QString &text)
{
    return QStringLiteral("CVal(") + text + QStringLiteral("),");
}

} // namespace

// The model record is copied into cl_vTanim by the initialiser, before cl_fKanalTablosu() reads
// its limits from there.
_cl_analogModul::_cl_analogModul(int slot, _cl_operandManager *manager, const Model &model)
    : _cl_genislemeModulu(slot, manager, QLatin1String(model.cl_vModel), QLatin1String(model.cl_vRevizyon)),
      cl_vTanim(model)
{
    cl_fKomutGrubuEkle(QStringLiteral("Analog"));
    cl_vTagTabloSayisi = model.cl_vGirisSayisi + model.cl_vCikisSayisi;
    // Names are added inputs first, then outputs, because cl_fComboSecildi() takes the section's
    // place as the table index. With four inputs, output 0 is section 4.
    for (int n = 0; n < model.cl_vGirisSayisi; ++n)
        cl_vBolumler << tr(inputSections[n]);
    for (int m = 0; m < model.cl_vCikisSayisi; ++m)
        cl_vBolumler << tr(outputSections[m]);
    cl_vResim = QLatin1String(model.cl_vResim);
    for (int n = 0; n < model.cl_vGirisSayisi; ++n)
        cl_fKanalTablosu(cl_fGirisTablosu(n), true, n);
    for (int m = 0; m < model.cl_vCikisSayisi; ++m)
        cl_fKanalTablosu(cl_fCikisTablosu(m), false, m);
    cl_fNumarala();
}

// Builds the table of one channel. The Type row comes first and Val second, where cl_cTipSatiri
// and cl_cDegerSatiri are used to read them; later rows are found by suffix.
void _cl_analogModul::cl_fKanalTablosu(int index, bool input, int channel)
{
    _cl_tagtablo *table = cl_fTabloYap(index, tr("Enerjilenme"));
    table->cl_fNumaralandir(cl_vSlotNo, cl_fTagNo());
    // Input 2 gets "AI2_", so its rows start from names such as "AI2_Type" and "AI2_Val".
    const QString prefix =
        (input ? QStringLiteral("AI") : QStringLiteral("AO")) + QString::number(channel) + QLatin1Char('_');

    _cl_satirTanimi type;
    type.cl_vTemelAd = prefix + QStringLiteral("Type");
    type.cl_vAciklama = input ? tr("Analog giriş tipi") : tr("Analog çıkış tipi");
    type.cl_vVarsayilan = signalTypes().first();
    type.cl_vEditor = 100;
    type.cl_vSecenekler = signalTypes();
    type.cl_vAdDuzenlenir = true;
    type.cl_vDegerDuzenlenir = true;
    type.cl_vTip = cl_cBit;
    cl_fSatirEkle(table, type);
    // One map per direction is enough, as all channels offer the same choices. It is cleared and
    // filled with the same entries again for each channel.
    QMap<QString, QString> &codes = input ? cl_vGirisTipKodlari : cl_vCikisTipKodlari;
    codes.clear();
    // "0-10 VDC" gets "0" and "4-20 mA" gets "2".
    for (int i = 0; i < type.cl_vSecenekler.size(); ++i)
        codes.insert(type.cl_vSecenekler.at(i), QString::number(i));

    // Adds one numeric row, marked as an operand, which the Type row is not. The minimum is "0"
    // unless given; only the input filter raises it, to "1".
    const auto row = [&](const char *suffix, const QString &description, const QString &defaultValue,
                         const QString &maximum, bool valueEditable, const char *minimum = "0") {
        _cl_satirTanimi r;
        r.cl_vTemelAd = prefix + QLatin1String(suffix);
        r.cl_vAciklama = description;
        r.cl_vVarsayilan = defaultValue;
        r.cl_vEditor = 101;
        r.cl_vMin = QLatin1String(minimum);
        r.cl_vMax = maximum;
        r.cl_vAralikKontrol = true;
        r.cl_vAdDuzenlenir = true;
        r.cl_vDegerDuzenlenir = valueEditable;
        r.cl_vOperand = true;
        r.cl_vTip = cl_cInteger;
        cl_fSatirEkle(table, r);
    };
    const QString scale = QLatin1String(cl_vTanim.cl_vSkalaMax);
    if (input) {
        row("Val", tr("Analog giriş değeri"), QStringLiteral("0"), QStringLiteral("0"), false);
        row("Filter", tr("Giriş filtresi"), QStringLiteral("1"), QStringLiteral("1000"), true, "1");
        row("Min", tr("Minimum skala"), QStringLiteral("0"), QStringLiteral("65500"), true);
        row("Max", tr("Maksimum skala"), QStringLiteral("65500"), QStringLiteral("65500"), true);
        // cl_fKodUret() looks this row up by exactly this suffix, so the spelling must stay the
        // same in both places.
        row("Satus", tr("Giriş durumu"), QStringLiteral("0"), QStringLiteral("1024"), false);
    } else {
        row("Val", tr("Analog çıkış değeri"), QStringLiteral("0"), QLatin1String(cl_vTanim.cl_vCikisDegerMax),
            true);
        // A null limit means that the model has no output filter. Min is then row 2 instead of 3,
        // which is why cl_fSatirNo() searches by name.
        if (cl_vTanim.cl_vCikisFiltreMax)
            row("Filter", tr("Çıkış filtresi"), QStringLiteral("1"),
                QLatin1String(cl_vTanim.cl_vCikisFiltreMax), true);
        row("Min", tr("Minimum skala"), QStringLiteral("0"), scale, true);
        row("Max", tr("Maksimum skala"), scale, scale, true);
    }
}

// Finds a row by the end of its base name, which stays put when the user renames the tag. The
// underscore belongs to the match, so "Min" finds "AI0_Min". Gives -1 when no row fits.
int _cl_analogModul::cl_fSatirNo(int table, const char *suffix) const
{
    const QString end = QLatin1Char('_') + QLatin1String(suffix);
    // The loop has no bound of its own: it ends because cl_fSatir() gives null past the last row.
    for (int r = 0;; ++r) {
        const _cl_tagitem *row = cl_fSatir(table, r);
        if (!row)
            return -1;
        if (row->cl_vTemelAd.endsWith(end))
            return r;
    }
}

void _cl_analogModul::cl_fComboSecildi(const QString &section)
{
    const int k = cl_fBolumSirasi(section);
    // A section outside the tables changes nothing, so the page shown before stays.
    if (k >= 0 && k < cl_vTagTabloSayisi)
        cl_fTagTabloSayfasi(cl_vTagTablolari[k], 5, k);
}

void _cl_analogModul::cl_fVarsayilanBolum()
{
    // Only a model with cl_vSeciliBolum set opens at the combo's section; the others pass an empty
    // name whatever the combo shows.
    cl_fComboSecildi(cl_vTanim.cl_vSeciliBolum && cl_vBolumCombo ? cl_vBolumCombo->currentText() : QString());
}

// Nothing to do: the constructor takes no configuration version, and no row depends on one.
void _cl_analogModul::cl_fVersiyonGuncelle(int) {}

// Turns the channel's Type value into its code. A text that is not among the choices is reported
// as a compile error, yet "0" is returned so that the map line keeps its number of words.
QString _cl_analogModul::cl_fTipKodu(int table, bool input, int channel)
{
    const _cl_tagitem *type = cl_fSatir(table, cl_cTipSatiri);
    // A missing row gives an empty text, which the map does not hold, so it ends in the same
    // error.
    const QString value = type ? type->cl_vDeger : QString();
    const QMap<QString, QString> &codes = input ? cl_vGirisTipKodlari : cl_vCikisTipKodlari;
    const auto found = codes.constFind(value);
    if (found != codes.constEnd())
        return found.value();
    cl_fDerlemeHatasi((input ? tr("%1: analog giriş %2. kanalın tipi \"%3\" tanınmıyor.")
                             : tr("%1: analog çıkış %2. kanalın tipi \"%3\" tanınmıyor."))
                          .arg(cl_fModulAdi())
                          .arg(channel)
                          .arg(value),
                      type);
    return QStringLiteral("0");
}

// The row's value as a C number, with its name and default handed along for the conversion. A
// suffix the table lacks arrives at cl_fSatir() as -1 and comes out as "0".
QString _cl_analogModul::cl_fDeger(int table, const char *suffix)
{
    const _cl_tagitem *row = cl_fSatir(table, cl_fSatirNo(table, suffix));
    return row ? cl_fCSayi(row->cl_vDeger, row->cl_vAd, row->cl_vVarsayilan) : QStringLiteral("0");
}

// Writes the module's map entry in one of two forms, chosen by cl_vCikisHaritasi. Start-up lines
// arise only in the 32-word form. In both, channels run from the highest down to 0.
void _cl_analogModul::cl_fKodUret(int imageRevision, QStringList &moduleMapLines, QStringList &modulInitLines,
                                  QStringList &, QStringList &, QStringList &, QStringList &, QStringList &)
{
    cl_vImajRevizyonu = imageRevision;
    const int inputs = cl_vTanim.cl_vGirisSayisi;
    const int outputs = cl_vTanim.cl_vCikisSayisi;
    const QString noAddress = QStringLiteral("DMY_Addr(),");
    // The address word of a channel's row and, when its name reaches the C,
    // the line that zeroes the variable at start-up.
    const auto address = [&](int table, const char *suffix, const QString &cast, QString *zeroing) {
        const QString name = cl_fCEtiket(cl_fSatir(table, cl_fSatirNo(table, suffix)));
        if (name.isEmpty())
            return noAddress;
        // Without a C name the string is left empty, which the callers take as "no variable to
        // zero".
        if (zeroing)
            *zeroing = QStringLiteral("mem->var_Int.") + name + QStringLiteral("=0;");
        return cast + QStringLiteral("(&plcvar.var_Int.") + name + QStringLiteral("),");
    };
    // The model chooses the cast for input addresses only; output addresses use (I32) in both
    // forms.
    const QString inputCast = cl_vTanim.cl_vU32Adres ? QStringLiteral("(U32)") : QStringLiteral("(I32)");

    if (cl_vTanim.cl_vCikisHaritasi) {
        // Four words per output: one type, two scale limits and one address. Six outputs make 24.
        moduleMapLines << cl_fHaritaBasi(QLatin1String(cl_vTanim.cl_vTip), 4 * outputs);
        QString types;
        QString scales;
        QString addresses;
        // Collects three lines in one pass, so that types, scales and addresses list the channels
        // in the same order, from the last to 0.
        for (int m = outputs - 1; m >= 0; --m) {
            const int table = cl_fCikisTablosu(m);
            types += constant(cl_fTipKodu(table, false, m));
            scales += constant(cl_fDeger(table, "Min")) + constant(cl_fDeger(table, "Max"));
            addresses += address(table, "Val", QStringLiteral("(I32)"), nullptr);
        }
        moduleMapLines << QStringLiteral("//Output types") << types << QStringLiteral("//Output skala")
                       << scales << QStringLiteral("//Output adres") << addresses;
        // This form stops here and adds no start-up lines, as address() was given no string for
        // them.
        return;
    }

    // The 32-word entry: four input and two output places, every line from
    // the highest channel down to channel 0; a place the model lacks is a
    // placeholder.
    const auto inputLine = [&](const std::function<QString(int)> &word, const QString &placeholder) {
        // A model with two inputs gets two placeholders for places 3 and 2, then the words of
        // inputs 1 and 0. Channel 0 thus stays last whatever the model.
        QString line;
        for (int n = inputPlaces - 1; n >= 0; --n)
            line += n < inputs ? word(n) : placeholder;
        return line;
    };
    const auto outputLine = [&](const std::function<QString(int)> &word, const QString &placeholder) {
        QString line;
        for (int m = outputPlaces - 1; m >= 0; --m)
            line += m < outputs ? word(m) : placeholder;
        return line;
    };
    const QString zero = constant(QStringLiteral("0"));
    // A channel's scale takes two words, minimum and maximum, so an absent channel must fill two
    // as well.
    const QString zeroPair = zero + zero;

    // The 32 words are 4 input types, 2 output types, 4 filters, 8 input and 4 output scale
    // limits, 4 value, 4 status and 2 output addresses.
    moduleMapLines << cl_fHaritaBasi(QLatin1String(cl_vTanim.cl_vTip), 32);
    moduleMapLines << QStringLiteral("//input types")
                   << inputLine([&](int n) { return constant(cl_fTipKodu(cl_fGirisTablosu(n), true, n)); },
                                zero);
    moduleMapLines << QStringLiteral("//Output types")
                   << outputLine([&](int m) { return constant(cl_fTipKodu(cl_fCikisTablosu(m), false, m)); },
                                 zero);
    moduleMapLines << QStringLiteral("//Filtre değerleri")
                   << inputLine([&](int n) { return constant(cl_fDeger(cl_fGirisTablosu(n), "Filter")); },
                                zero);
    moduleMapLines << QStringLiteral("//Skala değerleri")
                   << inputLine(
                          [&](int n) {
                              // The lambda runs only for channels the model has, so the table
                              // exists.
                              const int t = cl_fGirisTablosu(n);
                              return constant(cl_fDeger(t, "Min")) + constant(cl_fDeger(t, "Max"));
                          },
                          zeroPair);
    moduleMapLines << QStringLiteral("//Output skala")
                   << outputLine(
                          [&](int m) {
                              const int t = cl_fCikisTablosu(m);
                              return constant(cl_fDeger(t, "Min")) + constant(cl_fDeger(t, "Max"));
                          },
                          zeroPair);
    // The address lines, and the start-up zeroing of the variables they
    // name, in the same order.
    for (const char *suffix : {"Val", "Satus"}) {
        moduleMapLines << (QLatin1String(suffix) == QLatin1String("Val")
                               ? QStringLiteral("//input adres değerleri")
                               : QStringLiteral("//input alarm adres değerleri"));
        moduleMapLines << inputLine(
            [&](int n) {
                QString zeroing;
                const QString word = address(cl_fGirisTablosu(n), suffix, inputCast, &zeroing);
                // Only a variable whose name reached the map gets a start-up line; an empty one
                // here would add a blank line to the start-up code.
                if (!zeroing.isEmpty())
                    modulInitLines << zeroing;
                return word;
            },
            noAddress);
    }
    moduleMapLines << QStringLiteral("//Output adres")
                   << outputLine(
                          [&](int m) {
                              QString zeroing;
                              const QString word =
                                  address(cl_fCikisTablosu(m), "Val", QStringLiteral("(I32)"), &zeroing);
                              // Outputs are zeroed at start-up only when the model asks for it,
                              // while their address goes into the map in either case.
                              if (cl_vTanim.cl_vCikisSifirla && !zeroing.isEmpty())
                                  modulInitLines << QLatin1Char(' ') + zeroing;
                              return word;
                          },
                          noAddress);
}

// Lists what to show and which texts to fill in the model's template: first every channel layer is
// hidden, then those of the used channels are shown with their type and tag name.
_cl_elektrikcizim *_cl_analogModul::cl_fElektrikCizim()
{
    _cl_elektrikcizim *drawing = cl_fCizimYap(QLatin1String(cl_vTanim.cl_vCizim));
    const int drawnOutputs = cl_vTanim.cl_vCizimCikislari;
    const auto n = [](int k) { return QString::number(k); };
    // Hidden first: the four inputs and two outputs of the common drawings,
    // or the six outputs of the six-output drawing.
    if (drawnOutputs == outputPlaces)
        for (int k = inputPlaces - 1; k >= 0; --k)
            drawing->cl_fInsert(QStringLiteral("AI") + n(k), QString(), 0);
    // Each output has two layers, voltage and current, and both are hidden so that at most one
    // comes back.
    for (const char *layer : {"AO_Volt_layer_", "AO_mA_layer_"})
        for (int m = 0; m < drawnOutputs; ++m)
            drawing->cl_fInsert(QLatin1String(layer) + n(m), QString(), 0);

    for (int k = 0; k < cl_vTanim.cl_vGirisSayisi; ++k) {
        const int table = cl_fGirisTablosu(k);
        const _cl_tagitem *value = cl_fSatir(table, cl_cDegerSatiri);
        // An input without a value row, or whose tag is not in use, keeps its layer hidden.
        if (!value || !cl_fKullaniliyor(value->cl_vAd))
            continue;
        drawing->cl_fInsert(QStringLiteral("AI") + n(k), QString(), 1);
        // The Type row is used without a null test, relying on cl_fKanalTablosu() adding it ahead
        // of the value row just found.
        drawing->cl_fInsert(QStringLiteral("Aitip") + n(k), cl_fSatir(table, cl_cTipSatiri)->cl_vDeger, 1);
        drawing->cl_fInsert(QStringLiteral("aival") + n(k), value->cl_vAd, 1);
    }
    // Stops at the smaller count: outputs beyond the drawing's places are left out, and places
    // beyond the model's outputs stay hidden.
    for (int m = 0; m < qMin(cl_vTanim.cl_vCikisSayisi, drawnOutputs); ++m) {
        const int table = cl_fCikisTablosu(m);
        const _cl_tagitem *value = cl_fSatir(table, cl_cDegerSatiri);
        if (!value || !cl_fKullaniliyor(value->cl_vAd))
            continue;
        const QString type = cl_fSatir(table, cl_cTipSatiri)->cl_vDeger;
        // Only the voltage type uses the voltage layer. "0-20 mA" and "4-20 mA" share the current
        // layer, and the type text tells them apart.
        if (type == QLatin1String("0-10 VDC")) {
            drawing->cl_fInsert(QStringLiteral("AO_Volt_layer_") + n(m), QString(), 1);
            drawing->cl_fInsert(QStringLiteral("aovolt_tip") + n(m), type, 1);
            drawing->cl_fInsert(QStringLiteral("ao_val_volt") + n(m), value->cl_vAd, 1);
        } else {
            drawing->cl_fInsert(QStringLiteral("AO_mA_layer_") + n(m), QString(), 1);
            drawing->cl_fInsert(QStringLiteral("ao0ma_tip") + n(m), type, 1);
            drawing->cl_fInsert(QStringLiteral("ao_ma_val_") + n(m), value->cl_vAd, 1);
        }
    }
    return drawing;
}

} // namespace lumera
