// The object rows of the panel compiler, one builder per element kind, and
// what they share: the operand with its address, value type and number
// format, the colours, the font number and the string tables.
#include "build/codegenerator.h"
#include "build/codetemplates.h"
#include "core/globalenv.h"
#include "core/objeproperties.h"
#include "core/operanddatadeger.h"
#include "core/operandmanager.h"
#include "hardware/ctext.h"
#include "hmi/panel/hmicompiler.h"
#include "ladder/scene/layer.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace lumera {

namespace {

// Turns the current object into one table row: a builder reads the properties from cl_vBag, fills
// a hash of template placeholders that starts from cl_fCommonValues, and appends one line made
// from the "panel.in" template. Checks that can fail come before the append, so an object with an
// error leaves no row behind. Builders that show a variable get it through cl_fOperand, which
// records its own errors. The two-state image and the message also store a table in cl_vResources,
// and their row refers to it by the same name. cl_vBag is used without a null check, so it must be
// set before a builder runs.
const QString kPanelRowTemplates = QStringLiteral("panel.in");

// A real property as the tables take it: a number that is not finite reads
// as 0, as a value text that is not a number does.
double realOf(const _cl_ObjeProperties *bag, const QString &key)
{
    // Infinity and NaN would otherwise reach the rows as the words "inf" and "nan". The zero also
    // matters to wholeOf, whose range tests a NaN passes.
    const double value = bag->cl_fGetReal(key);
    return std::isfinite(value) ? value : 0.0;
}

// Cut toward zero, kept inside the int range.
int wholeOf(double value)
{
    // The limits are tested before the cast because converting a double outside the int range is
    // undefined in C++. 3e9 becomes 2147483647.
    if (value >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    // Fractions go toward zero on both sides: 3.7 gives 3 and -3.7 gives -3.
    return int(std::trunc(value));
}

// A size in the shortest form with at most six significant digits.
QString sizeText(double value)
{
    // The 'g' form drops trailing zeros: 120.0 becomes "120", 120.5 stays "120.5" and 33.33333333
    // becomes "33.3333".
    return QString::number(value, 'g', 6);
}

// A digit count of the number format: empty is allowed (no width), other
// texts must be a whole number of digits.
bool digitCount(const QString &text, qint64 *count)
{
    // Anchored at both ends, so a sign, a blank or a trailing line break is refused. Nine digits
    // at most keep a count below 1000000000, so toLongLong cannot fail and the sum of two counts
    // cannot overflow.
    static const QRegularExpression digits(QStringLiteral("\\A[0-9]{1,9}\\z"));
    if (text.isEmpty()) {
        *count = 0;
        // Empty and "0" both yield 0 here; the caller looks at the text itself where the
        // difference matters.
        return true;
    }
    if (!digits.match(text).hasMatch())
        return false;
    *count = text.toLongLong();
    return true;
}

} // namespace

QString _cl_hmicompiler::cl_fValueType(const _cl_operandDataDeger *operand)
{
    const QString type = operand ? operand->cl_vDataType : QString();
    if (type == QLatin1String("Word"))
        return QStringLiteral("cf_U16");
    if (type == QLatin1String("Double word"))
        return QStringLiteral("cf_U32");
    if (type == QLatin1String("Integer"))
        return QStringLiteral("cf_I32");
    if (type == QLatin1String("Real"))
        return QStringLiteral("cf_F32");
    // Catches each type name not listed above, and also a null operand, whose type text is empty.
    return QStringLiteral("cf_U8");
}

QString _cl_hmicompiler::cl_fNumberFormat(const _cl_operandDataDeger *operand)
{
    const QString integerKey = QStringLiteral("Format_tamsayı adedi");
    const QString decimalKey = QStringLiteral("Format_ondalık adedi");
    const QString integers = cl_vBag->cl_fGetValue(integerKey);
    const QString decimals = cl_vBag->cl_fGetValue(decimalKey);
    // The flag character stands directly before the width, where printf reads it as zero fill.
    const QString zero =
        cl_vBag->cl_fGetBool(QStringLiteral("Format_tamsayı 0 doldur")) ? QStringLiteral("0") : QString();
    // The counts go into the firmware's format text: numbers only, written
    // back in decimal (a leading zero would read as the zero-fill flag).
    const bool real = operand && operand->cl_vDataType == QLatin1String("Real");
    // The decimal count stays 0 for types other than Real, and for a Real whose decimal text is
    // empty.
    qint64 n = 0, d = 0;
    if (!digitCount(integers, &n)) {
        cl_fAddError(cl_fNotANumber(integerKey, integers));
        return QString();
    }
    // The decimal text is looked at for Real operands only, so a bad text left in that property
    // does not stop an integer object.
    if (real && !digitCount(decimals, &d)) {
        cl_fAddError(cl_fNotANumber(decimalKey, decimals));
        return QString();
    }
    // The width covers the digits before and after the point plus the point itself: 3 and 2 give
    // "%6.2f", with zero fill "%06.2f". An empty decimal text leaves a bare point, as in "%4.f"
    // for 3 digits, which C reads as no decimals.
    if (real)
        return QLatin1Char('%') + zero + QString::number(n + d + 1) + QLatin1Char('.') +
               (decimals.isEmpty() ? QString() : QString::number(d)) + QLatin1Char('f');
    // An empty digit count gives "%d" without a width, while "007" is written back as "%7d". The
    // result starts with a percent sign in each successful case, so an empty return can only mean
    // that an error was recorded.
    return QLatin1Char('%') + zero + (integers.isEmpty() ? QString() : QString::number(n)) + QLatin1Char('d');
}

_cl_operandDataDeger *_cl_hmicompiler::cl_fOperand(QString *address)
{
    const QString name = cl_vBag->cl_fGetValue(QStringLiteral("Adres_değişken"));
    // A missing manager is handled like an unknown name, so both end in the same error entry.
    _cl_operandDataDeger *operand = cl_vManager ? cl_vManager->cl_fFindOperand(name) : nullptr;
    if (!operand) {
        cl_fAddError(tr("Belirtilen operand bulunamadı!"));
        return nullptr;
    }
    // The address goes into the C table: a member of the variable block or
    // an image place, nothing else.
    *address = cl_oGlobalEnv->cl_fOperandAddressExpression(operand);
    if (address->isEmpty()) {
        cl_fAddError(tr("Operandın panelde gösterilecek adresi yok: %1").arg(operand->cl_vName));
        return nullptr;
    }
    // The first group tells the two address forms apart, the second takes everything up to the
    // closing parenthesis at the end. The anchors refuse text before or after the call, and the
    // dot in the pattern refuses a line break inside it.
    static const QRegularExpression shape(QStringLiteral("\\AMEM_GETADDR(HMI)?\\((.*)\\)\\z"));
    const QRegularExpressionMatch match = shape.match(*address);
    bool usable = match.hasMatch();
    if (usable && !match.captured(1).isEmpty()) {
        // This form needs a name, a dot and a member. An expression MEM_GETADDRHMI(a.b) is split
        // into "a" and "b", each checked on its own. The test dot > 0 refuses both a missing dot
        // (-1) and an empty name before it (0). A further dot stays in the second part and is
        // judged by cl_fIsCName.
        const QString member = match.captured(2);
        const int dot = member.indexOf(QLatin1Char('.'));
        usable = dot > 0 && ctext::identifier(member.left(dot)) &&
                 _cl_codeGenerator::cl_fIsCName(member.mid(dot + 1));
    } else if (usable) {
        usable = ctext::memberName(match.captured(2));
    }
    // By now the address text already holds the refused expression, so callers must go by the
    // returned pointer and not by whether the address is empty.
    if (!usable) {
        cl_fAddError(tr("Operand adı C'de kullanılamaz: %1").arg(operand->cl_vName));
        return nullptr;
    }
    return operand;
}

// Shared by the digit counts and the step and limit texts, so that both report a bad number in the
// same words with the property's key and its stored text.
QString _cl_hmicompiler::cl_fNotANumber(const QString &key, const QString &text)
{
    return tr("Panel objesinde sayı olması gereken değer sayı değil: %1 \"%2\"").arg(key, text);
}

bool _cl_hmicompiler::cl_fNumberText(const QString &key, QString *text)
{
    const QString stored = cl_vBag->cl_fGetValue(key);
    // Written as the number the property grid shows ("010" as 10, not octal).
    *text = cl_fDecimalText(stored);
    // The converted text is what gets checked, since that is what goes into the row. On failure
    // the stored text is put back, so the error quotes the value as it stands in the property.
    if (_cl_codeGenerator::cl_fIsCNumber(*text))
        return true;
    *text = stored;
    cl_fAddError(cl_fNotANumber(key, *text));
    return false;
}

QSize _cl_hmicompiler::cl_fBitmapSize() const
{
    return cl_fBitmapSize(cl_vBag);
}

QSize _cl_hmicompiler::cl_fBitmapSize(const _cl_ObjeProperties *bag)
{
    // The floor comes before wholeOf, which then only clamps. 120.9 gives 120, and -0.5 gives -1
    // where a plain cut would give 0, so a size below zero stays recognisable as negative.
    const auto pixels = [bag](const QString &key) { return wholeOf(std::floor(realOf(bag, key))); };
    return QSize(pixels(QStringLiteral("Boyut_en")), pixels(QStringLiteral("Boyut_boy")));
}

QHash<QString, QString> _cl_hmicompiler::cl_fCommonValues() const
{
    // Position is cut to whole pixels, but width and height keep their fraction. An image 120.5
    // wide therefore has "120.5" in its row while cl_fBitmapSize makes the bitmap 120 wide.
    return {{QStringLiteral("PAGE"), QString::number(cl_vPageNumber)},
            {QStringLiteral("X"), QString::number(wholeOf(realOf(cl_vBag, QStringLiteral("Pozisyon_x"))))},
            {QStringLiteral("Y"), QString::number(wholeOf(realOf(cl_vBag, QStringLiteral("Pozisyon_y"))))},
            {QStringLiteral("W"), sizeText(realOf(cl_vBag, QStringLiteral("Boyut_en")))},
            {QStringLiteral("H"), sizeText(realOf(cl_vBag, QStringLiteral("Boyut_boy")))}};
}

void _cl_hmicompiler::cl_fStaticTextRow()
{
    // Nothing in this builder can fail, so it adds its row unconditionally.
    QHash<QString, QString> values = cl_fCommonValues();
    values.insert(QStringLiteral("FC"), cl_vBag->cl_fGetValueCode(QStringLiteral("Font_renk")));
    values.insert(QStringLiteral("BG"), cl_fBackgroundCode());
    values.insert(QStringLiteral("FONT"),
                  QString::number(cl_vBag->cl_fFontIndex(QStringLiteral("Font_tip"))));
    // User text is escaped as C string content, so a quote or backslash in it cannot end or alter
    // the literal.
    values.insert(QStringLiteral("TEXT"), cl_fC1254Text(cl_vBag->cl_fGetValue(QStringLiteral("Yazı_text"))));
    cl_vRows.append(codetemplates::line(kPanelRowTemplates, QStringLiteral("static_text"), values));
}

void _cl_hmicompiler::cl_fVariableRow()
{
    QString address;
    const _cl_operandDataDeger *operand = cl_fOperand(&address);
    if (!operand)
        return;
    // An empty format means cl_fNumberFormat has already recorded the error, so returning quietly
    // is enough here.
    const QString format = cl_fNumberFormat(operand);
    if (format.isEmpty())
        return;
    QHash<QString, QString> values = cl_fCommonValues();
    values.insert(QStringLiteral("CF"), cl_fValueType(operand));
    values.insert(QStringLiteral("FC"), cl_vBag->cl_fGetValueCode(QStringLiteral("Font_renk")));
    values.insert(QStringLiteral("BG"), cl_fBackgroundCode());
    values.insert(QStringLiteral("FONT"),
                  QString::number(cl_vBag->cl_fFontIndex(QStringLiteral("Font_tip"))));
    values.insert(QStringLiteral("PRE"),
                  cl_fC1254Text(cl_vBag->cl_fGetValue(QStringLiteral("Format_Takı ön"))));
    values.insert(QStringLiteral("SUF"),
                  cl_fC1254Text(cl_vBag->cl_fGetValue(QStringLiteral("Format_Takı arka"))));
    // Needs no escaping: it consists of a percent sign, digits, perhaps a point, and a closing
    // letter.
    values.insert(QStringLiteral("FMT"), format);
    values.insert(QStringLiteral("ADDR"), address);
    cl_vRows.append(codetemplates::line(kPanelRowTemplates, QStringLiteral("variable"), values));
}

void _cl_hmicompiler::cl_fVariableRangeRow()
{
    QString address;
    const _cl_operandDataDeger *operand = cl_fOperand(&address);
    if (!operand)
        return;
    const QString format = cl_fNumberFormat(operand);
    QString step, minimum, maximum;
    // The chain stops at the first value refused, so an object with several bad numbers gets one
    // error entry from here, in the order format, step, minimum, maximum.
    if (format.isEmpty() || !cl_fNumberText(QStringLiteral("Değişim_miktar"), &step) ||
        !cl_fNumberText(QStringLiteral("Değişim_minimum"), &minimum) ||
        !cl_fNumberText(QStringLiteral("Değişim_maximum"), &maximum))
        return;
    QHash<QString, QString> values = cl_fCommonValues();
    values.insert(QStringLiteral("CF"), cl_fValueType(operand));
    values.insert(QStringLiteral("FC"), cl_vBag->cl_fGetValueCode(QStringLiteral("Font_renk")));
    values.insert(QStringLiteral("BG"), cl_fBackgroundCode());
    values.insert(QStringLiteral("FONT"),
                  QString::number(cl_vBag->cl_fFontIndex(QStringLiteral("Font_tip"))));
    values.insert(QStringLiteral("PRE"),
                  cl_fC1254Text(cl_vBag->cl_fGetValue(QStringLiteral("Format_Takı ön"))));
    values.insert(QStringLiteral("SUF"),
                  cl_fC1254Text(cl_vBag->cl_fGetValue(QStringLiteral("Format_Takı arka"))));
    values.insert(QStringLiteral("FMT"), format);
    values.insert(QStringLiteral("ADDR"), address);
    // The three texts come from cl_fNumberText as plain C numbers, so they are inserted without
    // cl_fC1254Text.
    values.insert(QStringLiteral("STEP"), step);
    values.insert(QStringLiteral("MIN"), minimum);
    values.insert(QStringLiteral("MAX"), maximum);
    cl_vRows.append(codetemplates::line(kPanelRowTemplates, QStringLiteral("variable_range"), values));
}

void _cl_hmicompiler::cl_fRectRow()
{
    // Only the exact text "Tam" selects the filled kind; any other value, an empty one included,
    // draws the outline. The colour is passed as FILL in both cases.
    const bool filled = cl_vBag->cl_fGetText(QStringLiteral("Doldurma_tip")) == QLatin1String("Tam");
    QHash<QString, QString> values = cl_fCommonValues();
    values.insert(QStringLiteral("KIND"),
                  filled ? QStringLiteral("OBJ_FILLRECT") : QStringLiteral("OBJ_DRAWRECT"));
    values.insert(QStringLiteral("FILL"), cl_vBag->cl_fGetValueCode(QStringLiteral("Doldurma_renk")));
    cl_vRows.append(codetemplates::line(kPanelRowTemplates, QStringLiteral("rectangle"), values));
}

void _cl_hmicompiler::cl_fCircleRow()
{
    const bool filled = cl_vBag->cl_fGetText(QStringLiteral("Doldurma_tip")) == QLatin1String("Tam");
    const int x = wholeOf(realOf(cl_vBag, QStringLiteral("Pozisyon_x")));
    const int y = wholeOf(realOf(cl_vBag, QStringLiteral("Pozisyon_y")));
    // The size is cut to whole pixels first and then halved as an integer, so an odd width loses
    // its half pixel: 101 gives a radius of 50.
    const int rx = wholeOf(realOf(cl_vBag, QStringLiteral("Boyut_en"))) / 2;
    const int ry = wholeOf(realOf(cl_vBag, QStringLiteral("Boyut_boy"))) / 2;
    QHash<QString, QString> values = cl_fCommonValues();
    values.insert(QStringLiteral("KIND"),
                  filled ? QStringLiteral("OBJ_FILLCIRC") : QStringLiteral("OBJ_DRAWCIRC"));
    values.insert(QStringLiteral("FILL"), cl_vBag->cl_fGetValueCode(QStringLiteral("Doldurma_renk")));
    // The centre is the corner plus the radius: x 10 and width 101 give 60. The sum is made in 64
    // bits because wholeOf can return values at the int limit, where an int addition would
    // overflow.
    values.insert(QStringLiteral("CX"), QString::number(qint64(x) + rx));
    values.insert(QStringLiteral("CY"), QString::number(qint64(y) + ry));
    values.insert(QStringLiteral("RX"), QString::number(rx));
    values.insert(QStringLiteral("RY"), QString::number(ry));
    cl_vRows.append(codetemplates::line(kPanelRowTemplates, QStringLiteral("circle"), values));
}

void _cl_hmicompiler::cl_fStaticImageRow()
{
    const QString source =
        cl_fImagePath(cl_vBag->cl_fGetValue(QStringLiteral("Dosya_Pathimaj")), cl_vProjectFile);
    // Checked before cl_fMakeBitmap, so an object without a usable picture gets its own message
    // and no bitmap is made for it.
    if (!cl_fPictureThere(source, tr("İmaj objesi dosyası silinmiş veya tanımlı değil!")))
        return;
    QString name, path;
    if (!cl_fMakeBitmap(source, &name, &path))
        return;
    _cl_panelImageList &images = cl_vResources.cl_vImages;
    QString index;
    bool listed = false;
    // The image list spans the whole run, so objects on different screens that lead to the same
    // bitmap file share one entry. Without this search each use would add the file again. qAsConst
    // keeps the loop from detaching the shared Qt container.
    for (const _cl_panelImageEntry &entry : qAsConst(images)) {
        if (entry.cl_vFileName == name) {
            index = entry.cl_vFirstText;
            listed = true;
            break;
        }
    }
    if (!listed) {
        // Taken before the append, so it equals the position the new entry gets: "0" for the first
        // image, "1" for the second. Removing or reordering entries would break the indexes in
        // rows already built.
        index = QString::number(images.size());
        _cl_panelImageEntry entry;
        entry.cl_vFilePath = path;
        entry.cl_vFileName = name;
        entry.cl_vFirstText = index;
        entry.cl_vFlag = 0;
        images.append(entry);
    }
    QHash<QString, QString> values = cl_fCommonValues();
    values.insert(QStringLiteral("INDEX"), index);
    cl_vRows.append(codetemplates::line(kPanelRowTemplates, QStringLiteral("static_image"), values));
}

void _cl_hmicompiler::cl_fDynamicImageRow()
{
    QString sources[2];
    const QString keys[2] = {QStringLiteral("Dosya_0 imajı"), QStringLiteral("Dosya_1 imajı")};
    // Both pictures are checked before the operand, the counter and the first bitmap are touched.
    // An object whose second picture is missing thus takes no number and leaves no bitmap of the
    // first.
    for (int i = 0; i < 2; ++i) {
        sources[i] = cl_fImagePath(cl_vBag->cl_fGetValue(keys[i]), cl_vProjectFile);
        if (!cl_fPictureThere(sources[i], i == 0 ? tr("İmaj 0 objesi dosyası silinmiş veya tanımlı değil!")
                                                 : tr("İmaj 1 objesi dosyası silinmiş veya tanımlı değil!")))
            return;
    }
    QString address;
    // Only the address is needed; this row carries no value type or number format.
    if (!cl_fOperand(&address))
        return;
    // A reference to the run's counter, so numbering continues across objects and screens: the
    // first two-state image takes 0 and 1, the next 2 and 3.
    int &counter = cl_vImageCounter;
    // Collected locally and stored only after both bitmaps succeeded, so a failure never leaves a
    // table with one image.
    _cl_panelImageList entries;
    for (int i = 0; i < 2; ++i) {
        // The number is taken before the bitmap is made, so a failed conversion still uses it up
        // and later objects do not receive it again.
        const int number = counter++;
        QString name, path;
        if (!cl_fMakeBitmap(sources[i], &name, &path))
            return;
        _cl_panelImageEntry entry;
        entry.cl_vFilePath = path;
        entry.cl_vFileName = name;
        entry.cl_vFirstText = QString::number(number);
        entry.cl_vFlag = 0;
        entries.append(entry);
    }
    const QString table = cl_fTableName();
    // The map's key is the complete head line of the table, not the bare name. The row below must
    // carry the same name, which is why it is fetched once.
    cl_vResources.cl_vImageMap.insert(codetemplates::line(kPanelRowTemplates, QStringLiteral("table_head"),
                                                          {{QStringLiteral("NAME"), table}}),
                                      entries);
    QHash<QString, QString> values = cl_fCommonValues();
    values.insert(QStringLiteral("ADDR"), address);
    values.insert(QStringLiteral("TABLE"), table);
    cl_vRows.append(codetemplates::line(kPanelRowTemplates, QStringLiteral("dynamic_image"), values));
}

void _cl_hmicompiler::cl_fMessageRow()
{
    QString address;
    const _cl_operandDataDeger *operand = cl_fOperand(&address);
    if (!operand)
        return;
    QStringList texts;
    int longest = 0;
    // Reads the messages for the values 0 to 9. Empty ones are kept, so that a message's position
    // in the table stays equal to its value.
    for (int i = 0; i < 10; ++i) {
        texts.append(cl_vBag->cl_fGetValue(QStringLiteral("Mesajlar_%1 değeri").arg(i)));
        // Measured on the plain text, before escaping, because an escaped character takes up four
        // characters in the source but one on the panel.
        longest = qMax(longest, int(texts.last().size()));
    }
    const QString alignment = cl_vBag->cl_fGetText(QStringLiteral("Font_hiza"));
    _cl_panelImageList entries;
    for (const QString &text : qAsConst(texts)) {
        // Each message is padded with blanks to the length of the longest one, so all ten entries
        // have equal length.
        const int blanks = longest - int(text.size());
        // "0" puts the blanks behind the text, "1" splits them, and any other value puts them in
        // front. With a longest text of 7 and a text of 4 there are 3 blanks: centred, 1 goes
        // before and 2 after, the odd one falling behind.
        const int before = alignment == QLatin1String("0")   ? 0
                           : alignment == QLatin1String("1") ? blanks / 2
                                                             : blanks;
        _cl_panelImageEntry entry;
        entry.cl_vFileName = cl_fC1254Text(QString(before, QLatin1Char(' ')) + text +
                                           QString(blanks - before, QLatin1Char(' ')));
        // Marks an entry whose name field holds message text; the image builders set 0 for entries
        // that name a bitmap file. The path and number fields stay unset here.
        entry.cl_vFlag = 1;
        entries.append(entry);
    }
    const QString table = cl_fTableName();
    cl_vResources.cl_vImageMap.insert(codetemplates::line(kPanelRowTemplates, QStringLiteral("table_head"),
                                                          {{QStringLiteral("NAME"), table}}),
                                      entries);
    QHash<QString, QString> values = cl_fCommonValues();
    // The row carries the operand's value type but no number format, so cl_fNumberFormat is not
    // called and bad digit counts cannot stop a message object.
    values.insert(QStringLiteral("CF"), cl_fValueType(operand));
    values.insert(QStringLiteral("FC"), cl_vBag->cl_fGetValueCode(QStringLiteral("Font_renk")));
    values.insert(QStringLiteral("BG"), cl_fBackgroundCode());
    values.insert(QStringLiteral("FONT"),
                  QString::number(cl_vBag->cl_fFontIndex(QStringLiteral("Font_tip"))));
    values.insert(QStringLiteral("ADDR"), address);
    values.insert(QStringLiteral("TABLE"), table);
    cl_vRows.append(codetemplates::line(kPanelRowTemplates, QStringLiteral("message"), values));
}

} // namespace lumera
