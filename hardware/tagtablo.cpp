/*
 * Builds, names, saves and restores one table of rows. Rows are appended from index 0, and the
 * stream finds them again by that index, so the module must create its rows in the same order
 * before cl_fOku runs. Default names are made from the prefix and the texts set by
 * cl_fNumaralandir. cl_fOku also leaves in cl_vTypedValuesMarked whether stored values were typed,
 * which cl_fUntypedDefaultsEmptied reads afterwards.
 */
#include "hardware/tagtablo.h"

#include "core/anylanguage.h"
#include "hardware/tagitem.h"

#include <QDataStream>

namespace lumera {

namespace {

constexpr qint32 tableVersion = 1;
constexpr qint32 entryVersion = 1;
// The mark of a table whose kept rows hold typed values only: an entry at the
// first place after the rows a table can have.
constexpr qint32 typedValuesPlace = _cl_tagtablo::cl_vSatirKapasitesi;
const QString typedValuesMark = QStringLiteral("typed");

bool hasTypedOverKeptRow(const _cl_tagtablo &table)
{
    for (int i = 0; i < table.cl_vSatirSayisi; ++i)
        if (table.cl_oSatirlar[i] && table.cl_oSatirlar[i]->cl_fTypedOverKept())
            return true;
    return false;
}

QString twoDigits(int n)
{
    return QString::asprintf("%02d", n);
}

} // namespace

_cl_tagtablo::_cl_tagtablo() = default;

_cl_tagtablo::~_cl_tagtablo()
{
    cl_fYeni();
}

void _cl_tagtablo::cl_fYeni()
{
    // Walks the whole array, not just the counted rows, and nulls each pointer, so the destructor
    // can run this again after an earlier call without deleting a row twice.
    for (_cl_tagitem *&row : cl_oSatirlar) {
        delete row;
        row = nullptr;
    }
    cl_vSatirSayisi = 0;
    cl_vBasliklar.clear();
    cl_vSlotMetni.clear();
    cl_vTagNoMetni.clear();
    cl_vOnek.clear();
}

_cl_tagitem *_cl_tagtablo::cl_fSatirEkle()
{
    if (cl_vSatirSayisi >= cl_vSatirKapasitesi)
        return nullptr;
    auto *row = new _cl_tagitem;
    cl_oSatirlar[cl_vSatirSayisi++] = row;
    return row;
}

void _cl_tagtablo::cl_fBaslikEkle(const QString &caption)
{
    cl_vBasliklar << caption;
}

void _cl_tagtablo::cl_fNumaralandir(int slot, int number)
{
    cl_vSlotMetni = twoDigits(slot);
    cl_vTagNoMetni = twoDigits(number);
    for (int i = 0; i < cl_vSatirKapasitesi; ++i) {
        _cl_tagitem *row = cl_oSatirlar[i];
        // A name equal to its stem counts as not yet given. A generated name always differs from
        // the stem, so numbering again with another slot leaves it as it is.
        if (row && row->cl_vAd == row->cl_vTemelAd)
            row->cl_vAd = cl_fAdUret(i);
    }
}

QString _cl_tagtablo::cl_fAdUret(int row) const
{
    if (row < 0 || row >= cl_vSatirKapasitesi || !cl_oSatirlar[row])
        return QString();
    const QString &stem = cl_oSatirlar[row]->cl_vTemelAd;
    // With prefix "Exp", slot 3, number 1 and stem "AI" the name is "Exp03_AI_01"; with prefix
    // "CPU" it is "CPU_AI", without slot or number.
    if (cl_vOnek == QLatin1String("Exp"))
        return cl_vOnek + cl_vSlotMetni + QLatin1Char('_') + stem + QLatin1Char('_') + cl_vTagNoMetni;
    return cl_vOnek + QLatin1Char('_') + stem;
}

QString _cl_tagtablo::cl_fSatirAdi(int row)
{
    if (row < 0 || row >= cl_vSatirKapasitesi || !cl_oSatirlar[row])
        return QString();
    _cl_tagitem *item = cl_oSatirlar[row];
    if (item->cl_vAd == item->cl_vTemelAd)
        item->cl_vAd = cl_fAdUret(row);
    return item->cl_vAd;
}

void _cl_tagtablo::cl_fYaz(QDataStream &stream) const
{
    const bool marked = hasTypedOverKeptRow(*this);
    // The count includes the mark, because the reader loops by it: five rows and a mark are
    // written as 6.
    stream << tableVersion << qint32(cl_vSatirSayisi + (marked ? 1 : 0));
    for (int i = 0; i < cl_vSatirSayisi; ++i) {
        const _cl_tagitem *row = cl_oSatirlar[i];
        // An empty place still writes an entry with two empty texts, which keeps the entries in
        // step with the count.
        stream << qint32(i) << entryVersion << (row ? row->cl_vAd : QString())
               << (row ? row->cl_vDeger : QString());
    }
    if (marked)
        stream << typedValuesPlace << entryVersion << QString() << typedValuesMark;
}

bool _cl_tagtablo::cl_fOku(QDataStream &stream)
{
    qint32 version = 0;
    stream >> version;
    if (version != tableVersion)
        return stream.status() == QDataStream::Ok;
    cl_vTypedValuesMarked = false;
    qint32 count = 0;
    stream >> count;
    // The status test ends the loop at the first failed read, so a damaged count cannot keep it
    // running.
    for (qint32 n = 0; n < count && stream.status() == QDataStream::Ok; ++n) {
        qint32 index = 0;
        qint32 itemVersion = 0;
        stream >> index >> itemVersion;
        if (itemVersion != entryVersion)
            continue;
        QString name;
        QString value;
        stream >> name >> value;
        // Place and text must both match. Another text at place 40 is no mark and falls to the
        // range test below, which drops it.
        if (stream.status() == QDataStream::Ok && index == typedValuesPlace && value == typedValuesMark) {
            cl_vTypedValuesMarked = true;
            continue;
        }
        // An entry for a row this module does not have is read and dropped.
        if (stream.status() != QDataStream::Ok || index < 0 || index >= cl_vSatirKapasitesi)
            continue;
        if (_cl_tagitem *row = cl_oSatirlar[index]) {
            row->cl_vAd = name;
            row->cl_vDeger = value;
            // A choice saved in the words of the language then shown is
            // kept by its key from here on.
            row->cl_fDegeriAnahtarla();
        }
    }
    return stream.status() == QDataStream::Ok;
}

void _cl_tagtablo::cl_fUntypedDefaultsEmptied()
{
    if (cl_vTypedValuesMarked)
        return;
    for (int i = 0; i < cl_vSatirSayisi; ++i) {
        _cl_tagitem *row = cl_oSatirlar[i];
        // Outer blanks do not count, so " 5 " equals a default of "5". Without the mark, a typed
        // value equal to the default cannot be told from an untouched one, and both are emptied.
        if (row && row->cl_fTypedOverKept() && row->cl_vDeger.trimmed() == row->cl_vVarsayilan.trimmed())
            row->cl_vDeger.clear();
    }
}

bool _cl_tagtablo::cl_fSwitchedOff() const
{
    // A project keeps the state in the words of the language it was saved in.
    const _cl_tagitem *first = cl_oSatirlar[0];
    // A table with no rows, or whose first row is not the on/off row, is never reported as
    // switched off.
    return first && first->cl_vDurumSatiri &&
           _cl_anyLanguage::cl_fIs(first->cl_vDeger, "lumera::_clmodulbase",
                                   QT_TRANSLATE_NOOP("lumera::_clmodulbase", "Pasif"));
}

} // namespace lumera
