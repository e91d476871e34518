/*
 * Builds the tag rows, channel pages, generated C words and wiring diagram of the load-cell
 * modules. A derived class tells the constructor where it keeps its value, status and wire-count
 * rows, makes its tables from the row helpers here and asks for module-map words one at a time.
 * Generated code depends on whether a channel is switched on, while the diagram depends on whether
 * the project uses its value tag. A channel number serves as table index, section position and
 * part of the tag names, so these must stay in step.
 */
#include "hardware/io/yukhucresimodulu.h"

#include "core/elektrikcizim.h"
#include "hardware/tagitem.h"
#include "hardware/tagtablo.h"

#include <QComboBox>

namespace lumera {

namespace {

const char *const cellSectionNames[] = {
    QT_TRANSLATE_NOOP("lumera::_cl_yukHucresiModulu", "Sensör Giriş 0.Kanal"),
    QT_TRANSLATE_NOOP("lumera::_cl_yukHucresiModulu", "Sensör Giriş 1.Kanal"),
};
// Must equal the number of entries in cellSectionNames, because cl_fKanalBolumu indexes that array
// with any k below this limit.
constexpr int maxChannels = 2;

const char *const wireCounts[] = {
    QT_TRANSLATE_NOOP("lumera::_cl_yukHucresiModulu", "4 Kablolu"),
    QT_TRANSLATE_NOOP("lumera::_cl_yukHucresiModulu", "6 Kablolu"),
};

} // namespace

// The channel count is clamped to 0..2, so a request for 3 channels makes 2, and every later loop
// runs over the clamped number.
_cl_yukHucresiModulu::_cl_yukHucresiModulu(int slot, _cl_operandManager *manager, const QString &modelText,
                                           const QString &revision, int channels, const Satirlar &rows)
    : _cl_kanalliModul(slot, manager, modelText, revision), cl_vKanalSayisi(qBound(0, channels, maxChannels)),
      cl_vSatirlar(rows)
{
    cl_fKomutGrubuEkle(QStringLiteral("loadcell"));
    cl_vTagTabloSayisi = cl_vKanalSayisi;
    cl_vSecimSayisi = cl_vKanalSayisi;
    // Sections are added in channel order, since cl_fComboSecildi takes a section's position as
    // the channel number.
    for (int k = 0; k < cl_vKanalSayisi; ++k)
        cl_vBolumler << cl_fKanalBolumu(k);
}

QString _cl_yukHucresiModulu::cl_fKanalBolumu(int k)
{
    return k >= 0 && k < maxChannels ? tr(cellSectionNames[k]) : QString();
}

// Returns the untranslated keys, not the words shown to the user, so that a stored choice can be
// compared in the same form under every language.
QStringList _cl_yukHucresiModulu::cl_fKabloSecenekleri()
{
    return {QString::fromUtf8(wireCounts[0]), QString::fromUtf8(wireCounts[1])};
}

int _cl_yukHucresiModulu::cl_fKanalSayisi() const
{
    return cl_vKanalSayisi;
}

// For example, channel 1 with the suffix "Val" gives "LC1_Val".
QString _cl_yukHucresiModulu::cl_fTemelAd(int k, const char *suffix)
{
    return QStringLiteral("LC") + QString::number(k) + QLatin1Char('_') + QLatin1String(suffix);
}

_cl_tagtablo *_cl_yukHucresiModulu::cl_fKanalTablosu(int k)
{
    _cl_tagtablo *table = cl_fTabloYap(k, tr("Enerjilenme"));
    table->cl_fNumaralandir(cl_vSlotNo, cl_fTagNo());
    return table;
}

namespace {

// Fills what the four Integer rows have in common: a lower limit of 0, an editable name and a
// variable of the Integer type. The full-load row passes no range check and a maximum of "0", so
// switching its check on needs a real maximum first, as its default is already 10000.
_cl_satirTanimi integerRow(const QString &base, const QString &description, const char *defaultValue,
                           bool valueEditable, bool rangeCheck, const char *maximum)
{
    _cl_satirTanimi row;
    row.cl_vTemelAd = base;
    row.cl_vAciklama = description;
    row.cl_vVarsayilan = QLatin1String(defaultValue);
    row.cl_vEditor = 101;
    row.cl_vAdDuzenlenir = true;
    row.cl_vDegerDuzenlenir = valueEditable;
    row.cl_vAralikKontrol = rangeCheck;
    row.cl_vMin = QStringLiteral("0");
    row.cl_vMax = QLatin1String(maximum);
    row.cl_vOperand = true;
    row.cl_vTip = _cl_genislemeModulu::cl_cInteger;
    return row;
}

} // namespace

_cl_satirTanimi _cl_yukHucresiModulu::cl_fTamYukSatiri(int k) const
{
    return integerRow(cl_fTemelAd(k, "Full"), tr("Tam yük değeri"), "10000", true, false, "0");
}

_cl_satirTanimi _cl_yukHucresiModulu::cl_fHassasiyetSatiri(int k) const
{
    return integerRow(cl_fTemelAd(k, "Exc"), tr("Ölçme voltajı mV/V"), "2", true, true, "10");
}

_cl_satirTanimi _cl_yukHucresiModulu::cl_fDegerSatiri(int k) const
{
    return integerRow(cl_fTemelAd(k, "Val"), tr("Giriş değeri"), "0", false, true, "1024");
}

_cl_satirTanimi _cl_yukHucresiModulu::cl_fDurumSatiri(int k) const
{
    return integerRow(cl_fTemelAd(k, "Satus"), tr("Giriş durumu"), "0", false, true, "1024");
}

_cl_satirTanimi _cl_yukHucresiModulu::cl_fKabloSatiri() const
{
    _cl_satirTanimi row;
    row.cl_vSecenekler = cl_fKabloSecenekleri();
    row.cl_vSecenekBaglami = staticMetaObject.className();
    // The row's name is made of the first choice's key, as the names the
    // program makes keep their Turkish in every language.
    row.cl_vTemelAd = row.cl_vSecenekler.first();
    row.cl_vAciklama = tr("Kablo sayısı");
    row.cl_vVarsayilan = row.cl_vSecenekler.first();
    row.cl_vEditor = 100;
    row.cl_vDegerDuzenlenir = true;
    return row;
}

void _cl_yukHucresiModulu::cl_fKanalSayfasi(int k)
{
    // Without a layout there is nowhere to build the page, and a channel the module lacks is
    // ignored, so callers may pass an unchecked k.
    if (!cl_vLayout || k < 0 || k >= cl_vKanalSayisi)
        return;
    AnahtarBicimi style;
    style.cl_vEtiketBoyutu = AnahtarBicimi::DegerBoyutu;
    style.cl_vEtiketHizasi = Qt::AlignRight;
    style.cl_vKutuBoyutu = cl_vKutuBoyutu;
    style.cl_vKalinYazi = false;
    // The switch row comes before the channel's area, so the on/off box is placed ahead of the
    // table it governs.
    cl_fAnahtarSatiri(k, style);
    AlanBicimi area;
    area.cl_vBosGenislik = -1;
    area.cl_vRevizyonYenile = false;
    cl_fKanalAlani(k, area);
}

void _cl_yukHucresiModulu::cl_fComboSecildi(const QString &section)
{
    // In this mode the text in the combo decides, and the given section matters only when it is
    // empty. Without a combo the shown text is empty and matches no channel name, so the page then
    // appears only for an empty section.
    if (cl_vKombodanBolum) {
        // The one-channel module without filter reads the combo instead.
        const QString shown = cl_vBolumCombo ? cl_vBolumCombo->currentText() : QString();
        if (shown == cl_fKanalBolumu(0) || section.isEmpty())
            cl_fKanalSayfasi(0);
        return;
    }
    // The section's position is the channel number; a position outside the module's channels
    // leaves the current page as it is.
    const int k = cl_fBolumSirasi(section);
    if (k >= 0 && k < cl_vKanalSayisi)
        cl_fKanalSayfasi(k);
}

void _cl_yukHucresiModulu::cl_fVarsayilanBolum()
{
    cl_fKanalSayfasi(0);
}

QString _cl_yukHucresiModulu::cl_fAyarKelimesi(int k, int row, bool decimal)
{
    // A channel that is off and a row that does not exist are treated alike: a zero word is
    // written instead of nothing, which keeps the following words of the map entry in their
    // places.
    const _cl_tagitem *item = cl_fKanalAktif(k) ? cl_fSatir(k, row) : nullptr;
    if (!item)
        return QStringLiteral("CVal(0),");
    // The tag's name and default go along with its value, so the conversion has both at hand when
    // it forms the C number.
    const QString value = decimal ? cl_fCOndalik(item->cl_vDeger, item->cl_vAd, item->cl_vVarsayilan)
                                  : cl_fCSayi(item->cl_vDeger, item->cl_vAd, item->cl_vVarsayilan);
    return QStringLiteral("CVal(") + value + QStringLiteral("),");
}

QString _cl_yukHucresiModulu::cl_fAdresKelimesi(int k, int row)
{
    // An empty name covers both a channel that is off and a row without a usable C label; either
    // way the dummy address fills the word, so no reference to a missing variable reaches the
    // generated code.
    const QString name = cl_fKanalAktif(k) ? cl_fCEtiket(cl_fSatir(k, row)) : QString();
    if (name.isEmpty())
        return QStringLiteral("DMY_Addr(),");
    return QStringLiteral("(U32)(&plcvar.var_Int.") + name + QStringLiteral("),");
}

QString _cl_yukHucresiModulu::cl_fMaskeKelimesi()
{
    int mask = 0;
    // A one-channel module yields 2 when on, never 1. With two channels the bits add up: only the
    // first on gives 1, only the second gives 2, both give 3.
    if (cl_vKanalSayisi == 1)
        mask = cl_fKanalAktif(0) ? 2 : 0;
    else
        mask = (cl_fKanalAktif(0) ? 1 : 0) + (cl_fKanalAktif(1) ? 2 : 0);
    return QStringLiteral("CVal(") + QString::number(mask) + QStringLiteral("),");
}

void _cl_yukHucresiModulu::cl_fBaslangicDegerleri(QStringList &modulInitLines)
{
    // The row loop is the outer one, so with two active channels the order is value 0, value 1,
    // status 0, status 1.
    for (int row : {cl_vSatirlar.cl_vDeger, cl_vSatirlar.cl_vDurum})
        for (int k = 0; k < cl_vKanalSayisi; ++k) {
            const _cl_tagitem *item = cl_fKanalAktif(k) ? cl_fSatir(k, row) : nullptr;
            const QString name = item ? cl_fCEtiket(item) : QString();
            // A row without a label is skipped, as an assignment without a member name would not
            // compile.
            if (name.isEmpty())
                continue;
            // Gives lines of the form mem->var_Int.NAME=VALUE; and passes "0" as the default here,
            // not the row's own default.
            modulInitLines << QStringLiteral("mem->var_Int.") + name + QLatin1Char('=') +
                                  cl_fCSayi(item->cl_vDeger, item->cl_vAd, QStringLiteral("0")) +
                                  QLatin1Char(';');
        }
}

_cl_elektrikcizim *_cl_yukHucresiModulu::cl_fElektrikCizim()
{
    return cl_fYukHucresiCizimi(cl_vCizimDosyasi, cl_vGizliKanallar);
}

_cl_elektrikcizim *_cl_yukHucresiModulu::cl_fYukHucresiCizimi(const QString &file, int hiddenChannels)
{
    _cl_elektrikcizim *drawing = cl_fCizimYap(file);
    const auto n = [](int k) { return QString::number(k); };
    // Runs through the 6-wire parts and then the 4-wire parts, from the highest channel down. With
    // hiddenChannels 2 the first key is "Ch1_LC_6Kablolu" and the last "Ch0_LC_4Kablolu". The
    // count is separate from the module's channels, so a drawing with more places than the module
    // has can have the spare ones hidden.
    for (const char *wires : {"6", "4"})
        for (int k = hiddenChannels - 1; k >= 0; --k)
            drawing->cl_fInsert(QStringLiteral("Ch") + n(k) + QStringLiteral("_LC_") + QLatin1String(wires) +
                                    QStringLiteral("Kablolu"),
                                QString(), 0);
    for (int k = 0; k < hiddenChannels; ++k)
        drawing->cl_fInsert(QStringLiteral("Ch") + n(k) + QStringLiteral("_Val"), QString(), 0);

    const QStringList wireOptions = cl_fKabloSecenekleri();
    for (int k = 0; k < cl_vKanalSayisi; ++k) {
        const _cl_tagitem *value = cl_fSatir(k, cl_vSatirlar.cl_vDeger);
        // Whether the channel is on plays no part: what is drawn is what the
        // project uses.
        if (!value || !cl_fKullaniliyor(value->cl_vAd))
            continue;
        // This key was given 0 in the hiding loop and gets 1 here, so hiding has to come first.
        drawing->cl_fInsert(QStringLiteral("Ch") + n(k) + QStringLiteral("_Val"), QString(), 1);
        // This key has no underscore before "Val" and is a different one from the line above: it
        // carries the tag's name, the other an empty text.
        drawing->cl_fInsert(QStringLiteral("Ch") + n(k) + QStringLiteral("Val"), value->cl_vAd, 1);
        // A module read from a format without the wire-count row gets no
        // wiring.
        const _cl_tagitem *wires = cl_fSatir(k, cl_vSatirlar.cl_vKablo);
        if (!wires)
            continue;
        // By the choice's key, whatever words it was kept in.
        const QString wireCount = wires->cl_fSecenekAnahtari(wires->cl_vDeger);
        // A wire count that matches neither key switches on no wiring, while the value label stays
        // visible.
        if (wireCount == wireOptions.at(0))
            drawing->cl_fInsert(QStringLiteral("Ch") + n(k) + QStringLiteral("_LC_4Kablolu"), QString(), 1);
        if (wireCount == wireOptions.at(1))
            drawing->cl_fInsert(QStringLiteral("Ch") + n(k) + QStringLiteral("_LC_6Kablolu"), QString(), 1);
    }
    return drawing;
}

} // namespace lumera
