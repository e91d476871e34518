// What a message item is as data: its property set by kind, the sample it
// shows, its check, the bytes it takes in the controller's message buffer and
// the C code it contributes.
#include "messages/commitem.h"

#include "core/globalenv.h"
#include "core/objeproperties.h"
#include "core/operandmanager.h"
#include "core/operandslottypes.h"

#include <QCoreApplication>

namespace lumera {

namespace {

// These keys tie cl_fBuildProperties, which creates the properties, to the methods that later read
// their values, so a key has to be the same on both sides.
const QString kTypeName = QStringLiteral("Obje_tipad");
const QString kStatic = QStringLiteral("Text_static");
const QString kFalse = QStringLiteral("Text_falseValue");
const QString kTrue = QStringLiteral("Text_trueValue");
// A digit from 0 to 9 is appended, giving Text_nVal_0 to Text_nVal_9; the digit is the operand
// value that selects the text.
const QString kListPrefix = QStringLiteral("Text_nVal_");
const QString kEqualLength = QStringLiteral("esituzunluk");
const QString kAlignment = QStringLiteral("textAlignment");
const QString kOperand = QStringLiteral("operandadres");
const QString kLeadingZero = QStringLiteral("sifirDoldur");
const QString kDigits = QStringLiteral("tamsayiadet");
const QString kNumberFormat = QStringLiteral("numberFormat");
const QString kDecimals = QStringLiteral("decimalPointLoc");
const QString kControlChar = QStringLiteral("controlCharacter");
const QString kGroup = QStringLiteral("kumeTextAd");

// Limits the sample shown by cl_fSampleText only; the generated code takes the digit setting as it
// stands.
const int kMaxSampleDigits = 64;

// Generated lines end in a line feed only.
const QString kLineFeed = QStringLiteral("\n");

// The context has to match the one in the QT_TRANSLATE_NOOP entries below, or the kind captions
// would not be found in the translation.
QString tr(const char *text)
{
    return QCoreApplication::translate("lumera::_commItem", text);
}

// The kind captions, the values of the not-stored type name.
const char *const kKindCaptions[6] = {
    QT_TRANSLATE_NOOP("lumera::_commItem", "Statik text"),
    QT_TRANSLATE_NOOP("lumera::_commItem", "On/Off text değişkeni"),
    QT_TRANSLATE_NOOP("lumera::_commItem", "Mesaj listesi"),
    QT_TRANSLATE_NOOP("lumera::_commItem", "Numerik değişken"),
    QT_TRANSLATE_NOOP("lumera::_commItem", "Kontrol karakteri"),
    QT_TRANSLATE_NOOP("lumera::_commItem", "Kume Text"),
};

// A Turkish and an English text. They go into string lists in this order, so index 0 is Turkish
// and index 1 is English.
struct Captions
{
    QString tr;
    QString en;
};

// Adds one property under its key, which also serves as its name argument, and returns it so that
// the caller can go on to set flags, operand types or combo items. Group captions are set only
// when at least one of the two is filled, and a hint is given unchanged for both languages.
_cl_objeProperty *add(_cl_ObjeProperties &bag, const QString &key, const QString &kindText,
                      const QString &value, const QString &hint, const Captions &caption,
                      const Captions &group)
{
    _cl_objeProperty *p = bag.cl_fAddProperty(key, kindText, value, key, QStringLiteral("0"), hint);
    p->cl_vLangNames = QStringList{caption.tr, caption.en};
    if (!group.tr.isEmpty() || !group.en.isEmpty())
        p->cl_vLangCaptions = QStringList{group.tr, group.en};
    if (!hint.isEmpty())
        p->cl_vLangHints = QStringList{hint, hint};
    return p;
}

// Files the captions and codes of a combo item under the index that cl_fAddComboItem returns.
// Without explicit codes the captions serve as codes too. The order of the calls matters, because
// the code builder and the sample compare item indexes, not captions.
void addItem(_cl_objeProperty *p, const Captions &caption, const QStringList &codes = QStringList())
{
    const int item = p->cl_fAddComboItem(caption.tr, caption.tr);
    p->cl_vItemTexts.insert(item, QStringList{caption.tr, caption.en});
    p->cl_vItemCodes.insert(item, codes.isEmpty() ? QStringList{caption.tr, caption.en} : codes);
}

// The caption of a combo's item in the current language.
QString itemCaption(const _cl_objeProperty *p, int item)
{
    // A null property gives an empty text.
    return p ? p->cl_fItemText(item) : QString();
}

const Captions textValues{QStringLiteral("Text değerleri"), QStringLiteral("Text values")};
const Captions textProperties{QStringLiteral("Text özellikleri"), QStringLiteral("Text properties")};
const Captions formatProperties{QStringLiteral("Format özellikleri"), QStringLiteral("Format properties")};
// Both texts are empty, so add() leaves the group captions of the property alone.
const Captions none;

// Shared by the on/off item and the text list, the two kinds whose texts can be padded to one
// length.
void addTextListProperties(_cl_ObjeProperties &bag)
{
    add(bag, kEqualLength, QStringLiteral("check"), QStringLiteral("1"), QString(),
        {QStringLiteral("Eşit uzunluk"), QStringLiteral("Equal length")}, textProperties);
    _cl_objeProperty *alignment = add(
        bag, kAlignment, QStringLiteral("combo"), QCoreApplication::translate("lumera::_commItem", "Sola dayalı"),
        QString(), {QStringLiteral("Text hizalama"), QStringLiteral("Alignment")}, textProperties);
    // The order fixes the indexes 0 left, 1 center and 2 right, which cl_fEqualizeTexts tests by
    // number.
    addItem(alignment, {QStringLiteral("Sola dayalı"), QStringLiteral("Left")});
    addItem(alignment, {QStringLiteral("Orta"), QStringLiteral("Center")});
    addItem(alignment, {QStringLiteral("Sağa dayalı"), QStringLiteral("Right")});
}

// The operand types an item of the kind reads: an on/off or a text list
// picks its text by the whole number the operand holds (a C switch, which
// takes no Real); a number item prints any number.
QStringList operandTypesOf(int kind)
{
    if (kind == numericvar)
        return _cl_operandSlotTypes::cl_fNumbers();
    QStringList whole = _cl_operandSlotTypes::cl_fNumbers();
    whole.removeAll(QStringLiteral("Real"));
    return whole;
}

// The property gets the same type list that cl_fCheck uses for its refusal, so what the property
// offers and what the check accepts stay in step.
void addOperandProperty(_cl_ObjeProperties &bag, int kind)
{
    _cl_objeProperty *operand =
        add(bag, kOperand, QStringLiteral("operand"), QString(), QString(),
            {QStringLiteral("Operand adresi"), QStringLiteral("Operand address")}, textProperties);
    operand->cl_vOperandTypes = operandTypesOf(kind);
}

// Adds the quotes and escapes nothing, so the text must already be fit for a C literal, as
// cl_fEscapeText leaves it.
QString quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// The generated call assigns its result back to mesajindex, so the call of the next item carries
// on from the index this one returned.
QString textCall(const QString &id)
{
    return QStringLiteral("mesajindex =kybtextEkle(mesaj,APP_GET_VRADDR(") + id +
           QStringLiteral("),mesajindex);");
}

} // namespace

// Fills the bag with the properties of one kind. A kind outside 0 to 5 gets nothing but the type
// name, with an empty value. A bag has to be built this way before a stored one is read into it.
void _commItem::cl_fBuildProperties(_cl_ObjeProperties &bag, int kind)
{
    // The bound keeps the array access valid for a bad kind: 7 would read caption 5, and the test
    // after this call then clears that value.
    _cl_objeProperty *typeName =
        bag.cl_fAddProperty(kTypeName, QStringLiteral("text"), tr(kKindCaptions[qBound(0, kind, 5)]),
                            kTypeName, QStringLiteral("1"), QString());
    if (kind < 0 || kind > 5)
        typeName->cl_vValue.clear();
    switch (kind) {
    case statikText:
        add(bag, kStatic, QStringLiteral("text"), QStringLiteral("Text"), QString(),
            {QStringLiteral("Text"), QStringLiteral("Text")}, none)
            ->cl_vHoldsLines = true;
        break;
    case onoff:
        add(bag, kFalse, QStringLiteral("text"), tr("0 değeri"), QStringLiteral("0 değeri için text."),
            {QStringLiteral("0 değeri"), QStringLiteral("0 Value")}, textValues)
            ->cl_vHoldsLines = true;
        add(bag, kTrue, QStringLiteral("text"), tr("1 değeri"), QStringLiteral("1 değeri için text."),
            {QStringLiteral("1 değeri"), QStringLiteral("1 value")}, textValues)
            ->cl_vHoldsLines = true;
        addTextListProperties(bag);
        addOperandProperty(bag, kind);
        break;
    case textvar:
        // Only the text for 0 starts with a visible word; the other nine start empty.
        for (int n = 0; n < 10; ++n)
            add(bag, kListPrefix + QString::number(n), QStringLiteral("text"),
                n == 0 ? QStringLiteral("Text") : QString(), QString(),
                {QString::number(n) + QStringLiteral(" değeri"),
                 QString::number(n) + QStringLiteral(" Value")},
                textValues)
                ->cl_vHoldsLines = true;
        addTextListProperties(bag);
        addOperandProperty(bag, kind);
        break;
    case numericvar: {
        add(bag, kLeadingZero, QStringLiteral("check"), QStringLiteral("0"), QString(),
            {QStringLiteral("Tamsayı 0 doldur"), QStringLiteral("Leading zero")}, formatProperties);
        add(bag, kDigits, QStringLiteral("int"), QStringLiteral("0"), QString(),
            {QStringLiteral("Tam sayı min. basamak sayısı"), QStringLiteral("Min. Number of integer digits")},
            formatProperties);
        _cl_objeProperty *format =
            add(bag, kNumberFormat, QStringLiteral("combo"), QString(), QString(),
                {QStringLiteral("Numerik format"), QStringLiteral("Number format")}, formatProperties);
        // The indexes count from 0 in this order. cl_fBuildCode and cl_fSampleText take 0 as
        // signed and 2 and 3 as hexadecimal, so inserting an item in between would change the
        // meaning of the later ones.
        addItem(format, {QStringLiteral("İşaretli desimal"), QStringLiteral("Decimal w.sign")});
        addItem(format, {QStringLiteral("İşaretsiz desimal"), QStringLiteral("Decimal w/o. sign")});
        addItem(format, {QStringLiteral("16lı sayı(Küçük)"), QStringLiteral("Hexadecimal (Lowercase)")});
        addItem(format, {QStringLiteral("16lı sayı(Büyük)"), QStringLiteral("Hexadecimal (Uppercase)")});
        // Taken from the item itself, so the starting value is in the current language; it can
        // only be set once the items exist.
        format->cl_vValue = itemCaption(format, 0);
        _cl_objeProperty *decimals =
            add(bag, kDecimals, QStringLiteral("combo"), QString(), QString(),
                {QStringLiteral("Desimal nokta yeri"), QStringLiteral("Decimal point location")},
                formatProperties);
        addItem(decimals, {QStringLiteral("Tam sayı"), QStringLiteral("No dec. point")});
        // Item k shows k decimal places, so the index is also the number of decimals: index 3
        // reads "0.000" and passes 3 to the generated call.
        for (int k = 1; k <= 5; ++k) {
            const QString text = QStringLiteral("0.") + QString(k, QLatin1Char('0'));
            addItem(decimals, {text, text});
        }
        decimals->cl_vValue = itemCaption(decimals, 0);
        addOperandProperty(bag, kind);
        break;
    }
    case kontrolkar: {
        _cl_objeProperty *control =
            add(bag, kControlChar, QStringLiteral("combo"), QString(), QString(),
                {QStringLiteral("Kontrol karakteri"), QStringLiteral("Control character")}, formatProperties);
        // The items are added in code order, so the combo index is the character code, which
        // cl_fBuildCode relies on. The item codes are the bare number for both languages, because
        // the caption carries more than the number.
        for (int n = 0; n < 256; ++n) {
            const QString text = cl_fCharCodeText(n);
            addItem(control, {text, text}, QStringList{QString::number(n), QString::number(n)});
        }
        control->cl_vValue = itemCaption(control, 0);
        break;
    }
    case kumeText:
        add(bag, kGroup, QStringLiteral("kume"), QString(), QString(),
            {QStringLiteral("Operand adresi"), QStringLiteral("Operand address")}, textProperties);
        break;
    default:
        break;
    }
}

// Gives the decimal code, the code in hexadecimal with at least two digits and, below 128, the
// name of the character. Code 10 starts with "10 (0x0A)" and its name follows; code 200 is just
// "200 (0xC8)".
QString _commItem::cl_fCharCodeText(int code)
{
    // Indexed with at() for codes up to 127, so the list must hold at least 128 names. It has to
    // be set up before the table of all bytes, which is made from it on the first call.
    static const QStringList names = _cl_globalEnv::cl_fControlCharNames();
    const auto textOf = [](int code) {
        QString text = QString::number(code) + QStringLiteral(" (0x") +
                       QString::number(code, 16).toUpper().rightJustified(2, QLatin1Char('0')) +
                       QLatin1Char(')');
        if (code >= 0 && code < 128)
            text += QLatin1Char(' ') + names.at(code);
        return text;
    };
    // Every control character item lists all 256; they are made once.
    static const QStringList bytes = [&textOf] {
        QStringList texts;
        for (int n = 0; n < 256; ++n)
            texts << textOf(n);
        return texts;
    }();
    // Codes outside the table are put together on the spot: 300 gives "300 (0x12C)".
    return code >= 0 && code < 256 ? bytes.at(code) : textOf(code);
}

// Turns an item id into a C identifier. Braces and dashes are not allowed in one, and the leading
// d is there because an id may begin with a digit. At most ten characters of the id are kept:
// "{1a2b3c4d-5e6f-...}" becomes "d1a2b3c4d5e".
QString _commItem::cl_fCodeId(const QString &id)
{
    QString plain = id;
    plain.remove(QLatin1Char('{')).remove(QLatin1Char('}')).remove(QLatin1Char('-'));
    return QLatin1Char('d') + plain.left(10);
}

// Makes a text fit for a C literal. Channel 3 keeps the text readable and escapes only what C
// would misread; the other channels get it percent-encoded. The caller adds the quotes.
QString _commItem::cl_fEscapeText(const QString &text, int channel)
{
    if (channel == 3) {
        // The printer gets the text itself. Backslashes are doubled; a quote
        // or a control character would end the literal or break the line of
        // the generated program, so they are escaped as well.
        QString out;
        // Control characters are written as octal escapes of exactly three digits. C ends an octal
        // escape after three digits, so a line feed followed by the digit 5 becomes \0125 and is
        // read as \012 and then 5; a shorter form could swallow the digit.
        for (const QChar c : text) {
            const ushort u = c.unicode();
            if (c == QLatin1Char('\\'))
                out += QStringLiteral("\\\\");
            else if (c == QLatin1Char('"'))
                out += QStringLiteral("\\\"");
            else if (u < 0x20 || u == 0x7f)
                out += QLatin1Char('\\') + QString::number(u, 8).rightJustified(3, QLatin1Char('0'));
            else
                out += c;
        }
        return out;
    }
    // The second argument names bytes to encode even where the default would leave them. The plain
    // i in it is such a byte: it becomes %69, while a stays as it is. Letters outside ASCII are
    // encoded byte by byte, so ğ becomes %C4%9F.
    static const QByteArray alsoEncoded = QStringLiteral("{Ğ,Ü,Ş,İ,Ö,Ç,ğ,ü,ş,i,ö,ç}").toUtf8();
    return QString::fromLatin1(text.toUtf8().toPercentEncoding(QByteArray(), alsoEncoded));
}

// Counts bytes from the unescaped text, so callers must not pass one that is already escaped. The
// letter ğ takes 2 bytes on channel 3 and 6 on the others, and a plain i takes 1 or 3.
int _commItem::cl_fStoredBytes(const QString &text, int channel)
{
    // The program file is UTF-8, so the printer's literal holds the text's
    // UTF-8 bytes; each of its escapes stands for one byte of the text. The
    // other channels' literals are percent-encoded ASCII, a byte a character.
    if (channel == 3)
        return text.toUtf8().size();
    return cl_fEscapeText(text, channel).toUtf8().size();
}

// Pads with spaces up to the longest text. Alignment 2 puts them in front, 1 splits them, and any
// other value puts them behind. With "ON" next to "CLOSE" three spaces are missing, and centering
// puts one before and two after, the odd one going to the right. Length is counted in QString
// units before escaping, not in the bytes written to the program.
QStringList _commItem::cl_fEqualizeTexts(const QStringList &texts, int alignment)
{
    int longest = 0;
    for (const QString &text : texts)
        longest = qMax(longest, text.size());
    QStringList out;
    for (const QString &text : texts) {
        const int missing = longest - text.size();
        if (alignment == 2)
            out << QString(missing, QLatin1Char(' ')) + text;
        else if (alignment == 1)
            out << QString(missing / 2, QLatin1Char(' ')) + text +
                       QString(missing - missing / 2, QLatin1Char(' '));
        else
            out << text + QString(missing, QLatin1Char(' '));
    }
    return out;
}

// The position in the list is the operand value that selects the text, so the text for 0 must come
// first. The list has two entries for an on/off item, ten for a text list and none for other
// kinds.
QStringList _commItem::cl_fListTexts() const
{
    QStringList texts;
    if (cl_vKind == onoff) {
        texts << cl_oProperties->cl_fGetValue(kFalse) << cl_oProperties->cl_fGetValue(kTrue);
    } else if (cl_vKind == textvar) {
        for (int n = 0; n < 10; ++n)
            texts << cl_oProperties->cl_fGetValue(kListPrefix + QString::number(n));
    }
    return texts;
}

// Falls back to the name as entered when there is no operand manager, no such operand or no
// expression for it, so code can be built even for an item that cl_fCheck would refuse.
QString _commItem::cl_fOperandExpression() const
{
    const QString name = cl_oProperties->cl_fGetValue(kOperand);
    const _cl_operandDataDeger *operand =
        cl_oOperandManager ? cl_oOperandManager->cl_fFindOperand(name) : nullptr;
    if (!operand)
        return name;
    const QString expression = cl_oGlobalEnv->cl_fOperandCExpression(operand);
    // Operands without a place in the variable block (constants) keep their name.
    return expression.isEmpty() ? name : expression;
}

// Writes one static string per text, followed by a switch on the operand. Text n, the variable
// with suffix _n and case n belong together. There is no default label, so a value beyond the last
// case adds nothing to the message.
QString _commItem::cl_fSwitchCode(const QStringList &texts, int channel) const
{
    const QString id = cl_fCodeId(cl_vId);
    QString code;
    for (int n = 0; n < texts.size(); ++n)
        code += QStringLiteral("static const char *") + id + QLatin1Char('_') + QString::number(n) +
                QLatin1Char('=') + quoted(cl_fEscapeText(texts.at(n), channel)) + QLatin1Char(';') +
                kLineFeed;
    code += QStringLiteral("switch (") + cl_fOperandExpression() + QStringLiteral("){");
    for (int n = 0; n < texts.size(); ++n)
        code += QStringLiteral("case ") + QString::number(n) + QLatin1Char(':') + kLineFeed +
                textCall(id + QLatin1Char('_') + QString::number(n)) + kLineFeed + QStringLiteral("break;") +
                kLineFeed;
    code += QLatin1Char('}') + kLineFeed;
    return code;
}

// Works out the check code, the body code and the byte count together, for one channel. The
// results stay in the members, so cl_vCharCount belongs to the channel built last.
void _commItem::cl_fBuildCode(int channel)
{
    // Everything is reset first, so nothing of an earlier build is left over for a kind that sets
    // only some of the results. The count must start at 0 because the text kinds raise it by
    // comparison.
    cl_vCheckCode.clear();
    cl_vExtraCode.clear();
    cl_vBodyCode.clear();
    cl_vCharCount = 0;
    const QString id = cl_fCodeId(cl_vId);
    switch (cl_vKind) {
    case statikText: {
        const QString escaped = cl_fEscapeText(cl_oProperties->cl_fGetValue(kStatic), channel);
        cl_vBodyCode = QStringLiteral("static const char * ") + id + QStringLiteral(" = ") + quoted(escaped) +
                       QLatin1Char(';') + textCall(id);
        // Takes the property value again instead of the escaped text, since cl_fStoredBytes does
        // its own escaping and would otherwise count it twice.
        cl_vCharCount = cl_fStoredBytes(cl_oProperties->cl_fGetValue(kStatic), channel);
        break;
    }
    case onoff:
    case textvar: {
        // The limit is the last case label of the switch: 1 for an on/off item, 9 for a text list.
        // For an expression x the list gives "if (x> 9) passprintf=1;".
        cl_vCheckCode =
            QStringLiteral("if (") + cl_fOperandExpression() +
            (cl_vKind == onoff ? QStringLiteral("> 1) passprintf=1;") : QStringLiteral("> 9) passprintf=1;"));
        QStringList texts = cl_fListTexts();
        // Padding comes before both the code and the count, so the added spaces are written and
        // counted alike.
        if (cl_oProperties->cl_fGetBool(kEqualLength))
            texts = cl_fEqualizeTexts(texts, cl_oProperties->cl_fComboIndex(kAlignment));
        cl_vBodyCode = cl_fSwitchCode(texts, channel);
        // The buffer takes the texts as they are written into the program,
        // so the longest written text is what the item may use.
        for (const QString &text : qAsConst(texts))
            cl_vCharCount = qMax(cl_vCharCount, cl_fStoredBytes(text, channel));
        break;
    }
    case numericvar: {
        const QString expression = cl_fOperandExpression();
        const QString fill =
            cl_oProperties->cl_fGetBool(kLeadingZero) ? QStringLiteral("48") : QStringLiteral("32");
        const QString digits = cl_oProperties->cl_fGetValue(kDigits);
        const int format = cl_oProperties->cl_fComboIndex(kNumberFormat);
        // A negative index is taken as no decimal point.
        const int decimals = qMax(0, cl_oProperties->cl_fComboIndex(kDecimals));
        const QString sign = format == 0 ? QStringLiteral("1") : QStringLiteral("0");
        // Hexadecimal is tested first, so the sign and the decimal places have no effect on it.
        // Otherwise the number of decimals chooses between the integer and the float call. Signed,
        // with 4 digits, no zero fill, 2 decimals and an expression x, the line is "mesajindex
        // =kybfloatEkle(mesaj,x,mesajindex,1,4,32,2);".
        if (format == 2 || format == 3)
            cl_vBodyCode = QStringLiteral("mesajindex =hexEkle(mesaj,") + expression +
                           QStringLiteral(",mesajindex,") + digits + QLatin1Char(',') + fill +
                           (format == 2 ? QStringLiteral(",87);") : QStringLiteral(",55);"));
        else if (decimals == 0)
            cl_vBodyCode = QStringLiteral("mesajindex =kybnmbrEkle(mesaj,") + expression +
                           QStringLiteral(",mesajindex,") + sign + QLatin1Char(',') + digits +
                           QLatin1Char(',') + fill + QStringLiteral(");");
        else
            cl_vBodyCode = QStringLiteral("mesajindex =kybfloatEkle(mesaj,") + expression +
                           QStringLiteral(",mesajindex,") + sign + QLatin1Char(',') + digits +
                           QLatin1Char(',') + fill + QLatin1Char(',') + QString::number(decimals) +
                           QStringLiteral(");");
        cl_vCharCount = 10;
        break;
    }
    case kontrolkar: {
        // The combo index is the character code itself, held within one byte.
        const int c = qBound(0, cl_oProperties->cl_fComboIndex(kControlChar), 255);
        const QString hex = QString::number(c, 16).toUpper().rightJustified(2, QLatin1Char('0'));
        // The code of a preceding item may end without a line feed, as a static text does. The
        // zero character begins with #if, and a preprocessor directive must start its own line.
        cl_vBodyCode = kLineFeed;
        if (c != 0) {
            cl_vBodyCode += QStringLiteral("static const char* ") + id + QStringLiteral(" = ") +
                            quoted(QStringLiteral("\\x") + hex) + QStringLiteral(" ;") + kLineFeed +
                            textCall(id);
        } else {
            // The zero byte goes through the buffer's own helper too, which
            // keeps it inside the buffer however many such items follow.
            cl_vBodyCode += QStringLiteral("#if IMG_REVISION >= 531") + kLineFeed +
                            QStringLiteral("mesajindex =kybbyteEkle(mesaj,0x00,mesajindex);") + kLineFeed +
                            QStringLiteral("#else") + kLineFeed + QStringLiteral("static const char* ") + id +
                            QStringLiteral(" = ") + quoted(QStringLiteral("\\x00")) + QStringLiteral(" ;") +
                            kLineFeed + textCall(id) + kLineFeed + QStringLiteral("#endif") + kLineFeed;
        }
        cl_vCharCount = 1;
        break;
    }
    case kumeText: {
        const QString name = cl_oProperties->cl_fGetValue(kGroup);
        if (cl_oOperandManager) {
            // The first group with the chosen name is used. If there is none, the body stays empty
            // and the item adds no code.
            for (const _cl_messageGroupChoice &group : qAsConst(cl_oOperandManager->cl_vMesajKumeListesi)) {
                if (group.cl_vName != name)
                    continue;
                cl_vBodyCode = QStringLiteral("mesajindex =kybkumetextEkle(mesaj,") + group.cl_vVariableName +
                               QLatin1Char(',') + QString::number(group.cl_vMemberCount) +
                               QStringLiteral(",mesajindex);");
                break;
            }
        }
        cl_vCharCount = 0;
        break;
    }
    default:
        break;
    }
}

// Like the two getters below, this rebuilds everything for the given channel, so it also replaces
// cl_vCharCount.
QString _commItem::cl_fCheckCode(int channel)
{
    cl_fBuildCode(channel);
    return cl_vCheckCode;
}

QString _commItem::cl_fExtraCode(int channel)
{
    cl_fBuildCode(channel);
    return cl_vExtraCode;
}

QString _commItem::cl_fBodyCode(int channel)
{
    cl_fBuildCode(channel);
    return cl_vBodyCode;
}

// Returns an empty text when the item can be used, otherwise the message to show. Kinds that read
// no operand and no group have nothing to check.
QString _commItem::cl_fCheck() const
{
    const _cl_operandDataDeger *operand =
        cl_oOperandManager ? cl_oOperandManager->cl_fFindOperand(cl_oProperties->cl_fGetValue(kOperand))
                           : nullptr;
    // An operand of a type the item does not read is told with the item's
    // caption, as the cell tells it.
    const auto checked = [this, operand](const QString &missing) {
        // This test has to come first: the refusals below work on the operand, and an operand that
        // was found also proves that the manager used below is not null.
        if (!operand)
            return missing;
        QString wrongType = _cl_operandSlotTypes::cl_fRefusal(operand, operandTypesOf(cl_vKind));
        // The item prints one value: a whole array would print its address,
        // an element that does not agree with its array another place.
        if (wrongType.isEmpty())
            wrongType = _cl_operandSlotTypes::cl_fArrayRefusal(cl_oOperandManager, operand, false);
        // The kind indexes the captions without a bound here, as this runs only for the three
        // kinds that read an operand.
        return wrongType.isEmpty() ? QString()
                                   : tr("%1 mesaj nesnesi: %2").arg(tr(kKindCaptions[cl_vKind]), wrongType);
    };
    switch (cl_vKind) {
    case onoff:
        return checked(tr("On/Off Mesaj nesnesi için geçerli bir operand adresi seçiniz!"));
    case textvar:
        return checked(tr("Değişken text mesaj nesnesi için geçerli bir operand adresi seçiniz!"));
    case numericvar:
        return checked(tr("Sayısal değişken mesaj nesnesi için geçerli bir operand adresi seçiniz!"));
    case kumeText: {
        const QString name = cl_oProperties->cl_fGetValue(kGroup);
        if (cl_oOperandManager) {
            // Both the name and type code 2 must match; a group with the right name but another
            // code is passed over and the search goes on.
            for (const _cl_messageGroupChoice &group : qAsConst(cl_oOperandManager->cl_vMesajKumeListesi)) {
                if (group.cl_vName != name || group.cl_vTypeCode != 2)
                    continue;
                // A group text lists its members; fewer than two is no list.
                if (group.cl_vMemberCount < 2)
                    return tr(
                        "Mesajlar - Küme text değişkeni için seçili kümenin en az 2 elemanı olmalıdır!");
                return QString();
            }
        }
        return tr("Mesajlar - Küme text değişkeni için geçerli bir küme seçiniz!");
    }
    default:
        return QString();
    }
}

// Shows the longest text of an on/off item or a text list, so that the sample is as wide as the
// item can get in characters.
QString _commItem::cl_fSampleText() const
{
    switch (cl_vKind) {
    case statikText:
        return cl_oProperties->cl_fGetValue(kStatic);
    case onoff:
    case textvar: {
        const QStringList texts = cl_fListTexts();
        // With equal lengths the text for 1 is shown.
        if (cl_vKind == onoff)
            return texts.at(0).size() > texts.at(1).size() ? texts.at(0) : texts.at(1);
        // The strict comparison below keeps the first of several equally long texts.
        QString longest = texts.at(0);
        for (const QString &text : texts)
            if (text.size() > longest.size())
                longest = text;
        return longest;
    }
    case numericvar: {
        const int format = cl_oProperties->cl_fComboIndex(kNumberFormat);
        if (format == 2)
            return QStringLiteral("0xhh");
        if (format == 3)
            return QStringLiteral("0xHH");
        const int decimals = qMax(0, cl_oProperties->cl_fComboIndex(kDecimals));
        // The item caption doubles as the sample: index 2 gives "0.00".
        QString sample = decimals == 0 ? QStringLiteral("0")
                                       : cl_oProperties->cl_fProperty(kDecimals)->cl_fItemText(decimals);
        // The sample only hints at the padding; a digit count read from a
        // damaged project must not make it huge.
        const int digits = qMin(cl_oProperties->cl_fGetInt(kDigits), kMaxSampleDigits);
        // The sample already has one integer digit, so one zero fewer is added. Four digits with
        // two decimals give "000" before "0.00", which is "0000.00". Counts below 2, negative ones
        // included, add nothing.
        if (cl_oProperties->cl_fGetBool(kLeadingZero) && digits >= 2)
            sample.prepend(QString(digits - 1, QLatin1Char('0')));
        // Added after the zeros so that it stands in front of them, as in "+0000.00".
        if (format == 0)
            sample.prepend(QLatin1Char('+'));
        return sample;
    }
    case kontrolkar:
        return cl_oProperties->cl_fGetValue(kControlChar);
    case kumeText: {
        const QString name = cl_oProperties->cl_fGetValue(kGroup);
        // Two X stand for each member, so a group of three shows "XXXXXX". A negative count is
        // taken as 0, which gives an empty sample, while the marks below mean that no group has
        // this name.
        if (cl_oOperandManager) {
            for (const _cl_messageGroupChoice &group : qAsConst(cl_oOperandManager->cl_vMesajKumeListesi))
                if (group.cl_vName == name)
                    return QString(2 * qMax(0, group.cl_vMemberCount), QLatin1Char('X'));
        }
        return QStringLiteral("!!!");
    }
    default:
        return QString();
    }
}

} // namespace lumera
