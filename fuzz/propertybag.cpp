// Property bags in both stored forms (binary when the first byte is even,
// text otherwise) read into a bag of every property kind.
#include "core/objeproperties.h"
#include "core/textfieldreader.h"
#include "fuzz/fuzzsupport.h"

#include <QDataStream>

using namespace lumera;

namespace {

// The seed writer and the target both fill their bag here, so a seed read back meets the same
// names and kinds in the same order.
void fill(_cl_ObjeProperties &bag)
{
    bag.cl_fAddProperty("Boyut_en", "real", "40", "en", "2", "");
    bag.cl_fAddProperty("Boyut_boy", "real", "20", "boy", "2", "");
    bag.cl_fAddProperty("Pozisyon_x", "real", "100", "x", "2", "");
    bag.cl_fAddProperty("Pozisyon_y", "real", "50", "y", "2", "");
    bag.cl_fAddProperty("Genel_Ad", "text", "Lamba", "Ad", "", "");
    bag.cl_fAddProperty("Genel_Sayi", "int", "12", "Sayi", "", "");
    bag.cl_fAddProperty("Renk_Zemin", "color", "#102030", "Zemin", "", "");
    bag.cl_fAddProperty("Genel_Aktif", "bool", "1", "Aktif", "", "");
    bag.cl_fAddProperty("Genel_Operand", "operand", "Motor", "Operand", "", "");
    bag.cl_fAddProperty("Genel_Resim", "imaj", "lamp.png", "Resim", "", "");
    bag.cl_fAddProperty("Genel_Dosya", "imajfile", "", "Dosya", "", "");
    bag.cl_fAddProperty("Genel_Sayfa", "page", "Ana", "Sayfa", "", "");
    bag.cl_fAddProperty("Genel_Isaret", "check", "1", "Isaret", "", "");
    bag.cl_fAddProperty("Genel_Kume", "kume", "K1", "Kume", "", "");
    bag.cl_fAddProperty("Yazi_Font", "font", "Font2", "Font", "", "");
    _cl_objeProperty *later = bag.cl_fAddProperty("Yeni_Deger", "int", "4", "Yeni", "", "");
    // The only property here given a minimum version; the others keep what cl_fAddProperty gave
    // them.
    later->cl_vMinVersion = 3;
    _cl_objeProperty *combo = bag.cl_fAddProperty("Yazi_Hiza", "combo", "Sol", "Hiza", "", "");
    // The combo's starting value "Sol" is also the first of its two items.
    combo->cl_fAddComboItem(QStringLiteral("Sol"), QStringLiteral("0"));
    combo->cl_fAddComboItem(QStringLiteral("Sag"), QStringLiteral("1"));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::cl_fStart(true);
    if (fuzz::cl_fSeedFolder().isEmpty())
        return 0;
    _cl_ObjeProperties bag;
    fill(bag);
    // The leading byte is the selector the target reads: 0 has bit 0 clear, so the rest is taken
    // as binary, and bit 1 clear, so cl_vV3InV2 stays false.
    QByteArray binary(1, '\0');
    {
        // Append makes the stream write behind the selector byte; plain WriteOnly would lose it.
        QDataStream out(&binary, QIODevice::Append);
        bag.cl_fSave(out);
    }
    fuzz::cl_fWriteSeed(QStringLiteral("binary"), binary);
    _cl_textFieldWriter writer;
    bag.cl_fSaveToText(writer);
    fuzz::cl_fWriteSeed(QStringLiteral("text"), QByteArray(1, '\1') + writer.cl_vRecordText.toUtf8());
    fuzz::cl_fSeedsWritten();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const QByteArray bytes = fuzz::cl_fBytes(data + 1, size - 1);
    _cl_ObjeProperties bag;
    fill(bag);
    // Bit 0 picks the form and bit 1 counts for binary only: 2 loads binary with cl_vV3InV2 set,
    // while 3 loads text and ignores it.
    if (data[0] & 1) {
        _cl_textFieldReader reader(QString::fromUtf8(bytes));
        bag.cl_fLoadFromText(reader);
    } else {
        QDataStream in(bytes);
        bag.cl_vV3InV2 = data[0] & 2;
        bag.cl_fLoad(in);
    }
    // What the page reads of a bag.
    bag.cl_fPos();
    // The results are dropped: these calls only have to cope with whatever values the load left.
    bag.cl_fSize();
    bag.cl_fGetFont(QStringLiteral("Yazi_Font"));
    bag.cl_fGetColor(QStringLiteral("Renk_Zemin"));
    bag.cl_fComboIndex(QStringLiteral("Yazi_Hiza"));
    return 0;
}
