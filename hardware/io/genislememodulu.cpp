/*
 * Gives expansion modules their common ground: building tag tables, looking up rows, renumbering
 * after a slot change, stepping through configuration formats and checking texts before they enter
 * generated C code. A table is made first, then rows are added to it from descriptions, and the
 * addresses are renumbered from the slot and the project word of the operand manager. The manager
 * may be null, and the functions that use it then fall back to a neutral result or skip that part.
 * Texts unfit for C are reported through the message signal and replaced by an empty text or a
 * fallback.
 */
#include "hardware/io/genislememodulu.h"

#include "core/elektrikcizim.h"
#include "core/globalenv.h"
#include "core/operandmanager.h"
#include "hardware/ctext.h"
#include "hardware/tagitem.h"
#include "hardware/tagtablo.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace lumera {

_cl_genislemeModulu::_cl_genislemeModulu(int slot, _cl_operandManager *manager, const QString &modelText,
                                         const QString &revision)
{
    cl_vModelEtiketi = modelText;
    cl_vOperandManager = manager;
    cl_vRevizyonlar.clear();
    cl_vRevizyonlar << revision;
    // Only the slot number is stored; rows get their addresses later, through cl_fNumarala or
    // cl_fSlotAta.
    cl_vSlotNo = slot;
}

void _cl_genislemeModulu::cl_fSlotAta(int slot)
{
    cl_vSlotNo = slot;
    cl_fTagAdresleriGuncelle(slot, cl_fTagNo());
}

void _cl_genislemeModulu::cl_fSil()
{
    // The module must have been created with new, and no member may be touched after this call.
    delete this;
}

bool _cl_genislemeModulu::cl_fPIDOperandBagla(_cl_pidBlockInfo *)
{
    return false;
}

void _cl_genislemeModulu::cl_fPIDBaglantiTemizle() {}

void _cl_genislemeModulu::cl_fVersiyonGuncelle(int configVersion)
{
    // cl_fAdimVar compares against this value, so an upgrade has to run its steps before storing
    // the version; stored first, every step up to configVersion would count as done.
    cl_vVersiyon = configVersion;
}

int _cl_genislemeModulu::cl_fPIDOperandAdDegisti(QString, QString)
{
    return 0;
}

int _cl_genislemeModulu::cl_fTagNo() const
{
    return cl_vOperandManager ? cl_vOperandManager->cl_vProjectWord : 0;
}

_cl_tagitem *_cl_genislemeModulu::cl_fSatir(int table, int row) const
{
    // An index must lie below both the number in use and the capacity of the array, so a count
    // larger than the array cannot lead past its end. The same double check guards the rows below.
    if (table < 0 || table >= cl_vTagTabloSayisi || table >= cl_vTagTabloKapasitesi)
        return nullptr;
    const _cl_tagtablo *tags = cl_vTagTablolari[table];
    if (!tags || row < 0 || row >= tags->cl_vSatirSayisi || row >= _cl_tagtablo::cl_vSatirKapasitesi)
        return nullptr;
    return tags->cl_oSatirlar[row];
}

int _cl_genislemeModulu::cl_fBolumSirasi(const QString &section) const
{
    // An empty name stands for the first section. The result is -1 when there are no sections or
    // the name is unknown, so callers must check it before using it as an index.
    if (section.isEmpty())
        return cl_vBolumler.isEmpty() ? -1 : 0;
    return int(cl_vBolumler.indexOf(section));
}

QString _cl_genislemeModulu::cl_fHaritaBasi(const QString &type, int words)
{
    // With 32 words the result is the type, a comma, a tab and "32,"; the closing comma lets the
    // address items follow directly.
    return type + QStringLiteral(",\t") + QString::number(words) + QLatin1Char(',');
}

_cl_tagtablo *_cl_genislemeModulu::cl_fTabloYap(int index, const QString &valueHeader)
{
    if (index < 0 || index >= cl_vTagTabloKapasitesi)
        return nullptr;
    // A table already at this index is destroyed, so pointers to it become invalid. The table
    // count is not raised here, and cl_fSatir finds nothing in the new table until the count
    // covers its index.
    delete cl_vTagTablolari[index];
    auto *table = new _cl_tagtablo;
    table->cl_fYeni();
    table->cl_fBaslikEkle(tr("Açıklama"));
    table->cl_fBaslikEkle(tr("Etiket"));
    table->cl_fBaslikEkle(valueHeader);
    table->cl_vOnek = QStringLiteral("Exp");
    cl_vTagTablolari[index] = table;
    return table;
}

_cl_tagitem *_cl_genislemeModulu::cl_fSatirEkle(_cl_tagtablo *table, const _cl_satirTanimi &description)
{
    // A null table is accepted, so the result of cl_fTabloYap can be passed on unchecked; the
    // caller then gets a null row.
    _cl_tagitem *row = table ? table->cl_fSatirEkle() : nullptr;
    if (!row)
        return nullptr;
    cl_fSatirTanimla(row, description);
    return row;
}

void _cl_genislemeModulu::cl_fSatirTanimla(_cl_tagitem *row, const _cl_satirTanimi &description)
{
    if (!row)
        return;
    row->cl_vTemelAd = description.cl_vTemelAd;
    row->cl_vAciklama = description.cl_vAciklama;
    row->cl_vVarsayilan = description.cl_vVarsayilan;
    row->cl_vEditor = description.cl_vEditor;
    row->cl_vAdDuzenlenir = description.cl_vAdDuzenlenir;
    row->cl_vDegerDuzenlenir = description.cl_vDegerDuzenlenir;
    row->cl_vSecenekler = description.cl_vSecenekler;
    row->cl_vSecenekBaglami = description.cl_vSecenekBaglami;
    row->cl_vSecenekKodlari = description.cl_vSecenekKodlari;
    row->cl_vMin = description.cl_vMin;
    row->cl_vMax = description.cl_vMax;
    // These two calls take no arguments and work from what the row already holds, so the base
    // name, default, options and limits are copied before them.
    row->cl_fVarsayilanAta();
    row->cl_fAdVarsayilan();
    row->cl_vAralikKontrol = description.cl_vAralikKontrol;
    row->cl_fTipEtiketiAta(description.cl_vOperand, description.cl_vTip);
    row->cl_vGorunur = description.cl_vGorunur;
    row->cl_vModbus = description.cl_vModbus;
}

void _cl_genislemeModulu::cl_fNumarala()
{
    cl_fTagAdresleriGuncelle(cl_vSlotNo, cl_fTagNo());
}

bool _cl_genislemeModulu::cl_fAdimVar(int configVersion, int format) const
{
    // True for formats above the stored version and up to the requested one: going from 2 to 5
    // runs steps 3, 4 and 5, but neither 2 nor 6.
    return configVersion >= format && cl_vVersiyon < format;
}

_cl_elektrikcizim *_cl_genislemeModulu::cl_fCizimYap(const QString &file) const
{
    // A new drawing is made on each call and the module keeps no pointer to it.
    auto *drawing = new _cl_elektrikcizim;
    drawing->cl_vDrawingFile =
        QCoreApplication::applicationDirPath() + QStringLiteral("/electricaldrawings/") + file;
    return drawing;
}

bool _cl_genislemeModulu::cl_fKullaniliyor(const QString &tagName) const
{
    if (!cl_vOperandManager)
        return false;
    // The answer comes back through this shared flag, which receivers of the signal set. It must
    // be cleared first, or an earlier hit would count for this tag too, and the receivers must run
    // directly within the emit, since the flag is read right after it.
    cl_vOperandManager->cl_vProjedeVar = 0;
    emit cl_vOperandManager->cl_fisOperandUsedinProject(tagName);
    return cl_vOperandManager->cl_vProjedeVar != 0;
}

void _cl_genislemeModulu::cl_fKomutGrubuEkle(const QString &group)
{
    // The module lists a group once, and does so even without a manager; the manager's own
    // settings are changed only when there is one.
    if (!cl_vSunulanKomutGruplari.contains(group))
        cl_vSunulanKomutGruplari.append(group);
    if (!cl_vOperandManager)
        return;
    cl_vOperandManager->cl_vEnabledTags.append(group);
    cl_vOperandManager->cl_vCpuConfigured = 1;
}

void _cl_genislemeModulu::cl_fDerlemeHatasi(const QString &message)
{
    // The entry in the manager, marked by the error prefix, is what sets a build error apart from
    // cl_fKodUyarisi, which only emits the message.
    if (cl_vOperandManager)
        cl_vOperandManager->cl_fAddUniqueName(cl_fDerlemeHatasiOneki() + message);
    emit cl_vHataMesaj(message, 1);
}

QString _cl_genislemeModulu::cl_fModulAdi() const
{
    return tr("%1 (slot %2)").arg(cl_vModelEtiketi).arg(cl_vSlotNo);
}

// An empty result means that no name may be written: silently for a null row, with a message for a
// name that C does not accept. Callers must test for it before building a line.
QString _cl_genislemeModulu::cl_fCEtiket(const _cl_tagitem *row)
{
    if (!row)
        return QString();
    if (ctext::identifier(row->cl_vAd))
        return row->cl_vAd;
    cl_fKodUyarisi(tr("%1 (slot %2): \"%3\" etiket adı C'de kullanılamaz, üretilen koda yazılmadı.")
                       .arg(cl_vModelEtiketi)
                       .arg(cl_vSlotNo)
                       .arg(row->cl_vAd));
    return QString();
}

QString _cl_genislemeModulu::cl_fCIsim(const QString &name, const QString &what)
{
    if (ctext::identifier(name))
        return name;
    // The last two texts go in with one arg call, so a "%4" inside the first of them is not taken
    // for a placeholder.
    cl_fKodUyarisi(tr("%1 (slot %2): %3 \"%4\" C'de kullanılamaz, üretilen koda yazılmadı.")
                       .arg(cl_vModelEtiketi)
                       .arg(cl_vSlotNo)
                       .arg(what, name));
    return QString();
}

QString _cl_genislemeModulu::cl_fCIsimParcasi(const QString &part, const QString &what)
{
    // A part is only a piece of a longer name, so it may begin with a digit, as "1_in" does; an
    // empty text is refused. The end anchor \z also rejects a trailing line break, which $ would
    // let through.
    static const QRegularExpression pattern(QStringLiteral("\\A[A-Za-z0-9_]+\\z"));
    if (pattern.match(part).hasMatch())
        return part;
    cl_fKodUyarisi(tr("%1 (slot %2): %3 \"%4\" C'de kullanılamaz, üretilen koda yazılmadı.")
                       .arg(cl_vModelEtiketi)
                       .arg(cl_vSlotNo)
                       .arg(what, part));
    return QString();
}

QString _cl_genislemeModulu::cl_fCSayi(const QString &value, const QString &what, const QString &fallback)
{
    QString number;
    // The text returned is the one ctext::integer produced, not the one entered. The fallback is
    // used unchecked, so callers must pass something valid in C.
    if (ctext::integer(value, number))
        return number;
    cl_fKodUyarisi(tr("%1 (slot %2): %3 değeri \"%4\" sayı değil, üretilen koda %5 yazıldı.")
                       .arg(cl_vModelEtiketi)
                       .arg(cl_vSlotNo)
                       .arg(what, value, fallback));
    return fallback;
}

QString _cl_genislemeModulu::cl_fCOndalik(const QString &value, const QString &what, const QString &fallback)
{
    // Digits are required on both sides of the point, at most 18 each. Texts such as ".5", "5." or
    // "1e3" do not match and are left to cl_fCSayi, as are whole numbers without a point.
    static const QRegularExpression pattern(QStringLiteral("\\A[+-]?[0-9]{1,18}(\\.[0-9]{1,18})?\\z"));
    if (!pattern.match(value).hasMatch())
        return cl_fCSayi(value, what, fallback);
    if (!value.contains(QLatin1Char('.')))
        return cl_fCSayi(value, what, fallback);
    // Leading zeros of the whole part would make no octal constant here, but
    // are dropped all the same so that the text reads as the number it is.
    const QStringList parts = value.split(QLatin1Char('.'));
    QString whole;
    ctext::integer(parts.at(0), whole);
    // The whole part of "-0.5" is "-0", which may come back as "0"; without putting the sign back
    // the result would be 0.5 instead of -0.5.
    if (parts.at(0).startsWith(QLatin1Char('-')) && !whole.startsWith(QLatin1Char('-')))
        whole.prepend(QLatin1Char('-'));
    return whole + QLatin1Char('.') + parts.at(1);
}

void _cl_genislemeModulu::cl_fKodUyarisi(const QString &message)
{
    emit cl_vHataMesaj(message, 1);
}

} // namespace lumera
