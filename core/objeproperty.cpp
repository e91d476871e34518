/*
 * Keeps the value of one property as text and converts it to and from numbers, colours and
 * choices, while a font lives in an object of its own. The constructor turns the kind text into a
 * code first, since the font and the picture path depend on it. For a choice, the item maps link
 * the words shown in the current language to a key that does not change with the language.
 * Pictures are only named here, as a resolved path; cl_fLoadPixmap fetches one through the picture
 * cache. The id counter and the data folder come from the shared cl_oGlobalEnv.
 */
#include "core/objeproperty.h"

#include "core/globalenv.h"
#include "core/languagetext.h"
#include "core/numbertext.h"
#include "core/picturecache.h"
#include "core/shippeddata.h"

#include <QFileInfo>
#include <QGuiApplication>

namespace lumera {

namespace {

// The position in this list is the kind's code, which is compared with the Kind enum, so both must
// keep the same order.
const QStringList &kindTexts()
{
    static const QStringList texts = {"kume",  "int",     "real", "text", "font",     "color", "bool",
                                      "combo", "operand", "imaj", "page", "imajfile", "cpu",   "check"};
    return texts;
}

// Six significant digits: 0.25 stays "0.25", while 1234567 becomes "1.23457e+06".
QString realText(double value)
{
    return QString::number(value, 'g', 6);
}

} // namespace

// Returns null without a GUI application, which QPixmap needs, or when the cache gives no picture.
// Both optional outputs are reset first, so an early return leaves no old reason or pending mark
// behind.
std::unique_ptr<QPixmap> cl_fLoadPixmap(const QString &file, QString *reason, bool *pending)
{
    if (reason)
        reason->clear();
    if (pending)
        *pending = false;
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return nullptr;
    // A template's folder stands for no picture at all: nothing to tell.
    const QString path = ShippedData::cl_fReadPath(file);
    const bool named = !file.isEmpty() && !QFileInfo(path).isDir();
    const QPixmap picture = _cl_pictureCache::cl_fPixmap(path, named ? reason : nullptr, pending);
    if (picture.isNull())
        return nullptr;
    return std::make_unique<QPixmap>(picture);
}

_cl_objeProperty::_cl_objeProperty(const QString &kindText, const QString &value, const QString &shortName,
                                   const QString &tooltip)
    : cl_vKindText(kindText), cl_vHiddenText(QStringLiteral("0")), cl_vValue(value), cl_vRawValue(value),
      cl_vShortName(shortName), cl_vTooltip(tooltip)
{
    // Each object made from a template gets a fresh name in place of "_x".
    if (cl_vValue.endsWith(QLatin1String("_x"))) {
        // With the counter at 41, "text_x" becomes "text42". cl_vRawValue was set before this and
        // still holds "text_x".
        ++cl_oGlobalEnv->cl_vIdCounter;
        const int at = cl_vValue.indexOf(QLatin1String("_x"));
        cl_vValue.replace(at, 2, QString::number(cl_oGlobalEnv->cl_vIdCounter));
    }
    cl_vKind = cl_fKindCode(kindText);
    const QString &data = cl_oGlobalEnv->cl_vAppDataPath;
    if (cl_vKind == KindImageFile) {
        if (cl_vValue == QLatin1String("scadalib"))
            cl_vValue = data + QStringLiteral("scada_data/lib/");
        if (cl_vRawValue.contains(QLatin1String("sysimages")))
            cl_vValue = data + QStringLiteral("scada_data/") + cl_vRawValue;
    }
    // Only this kind gets a font object, which is why the code that uses cl_vFont tests it for
    // null.
    if (cl_vKind == KindFont)
        cl_vFont = std::make_unique<QFont>(QStringLiteral("Verdana"), 16);
    if (cl_vKind == KindImage) {
        cl_vValue = data + QStringLiteral("PLCData/tr/scadaimages/") + cl_vValue;
        cl_fNamePicture(cl_vValue);
    }
}

// Gives -1 for a text that is not in the list; "real" gives 2.
int _cl_objeProperty::cl_fKindCode(const QString &kindText)
{
    return kindTexts().indexOf(kindText);
}

// Gives 0 for a text that is not a whole number, "2.5" included.
int _cl_objeProperty::cl_fValueInt() const
{
    return cl_vValue.toInt();
}

double _cl_objeProperty::cl_fValueReal() const
{
    // As C reads it: the nearest float (3.4028235e+38 is the largest).
    return double(_cl_numberText::cl_fNearestFloat(cl_vValue.toDouble()));
}

QColor _cl_objeProperty::cl_fColor() const
{
    return QColor(cl_vValue);
}

QFont _cl_objeProperty::cl_fFont() const
{
    return cl_vFont ? *cl_vFont : QFont();
}

void _cl_objeProperty::cl_fSetInt(int value)
{
    cl_vValue = QString::number(value);
}

void _cl_objeProperty::cl_fSetReal(double value)
{
    cl_vValue = realText(value);
}

void _cl_objeProperty::cl_fSetBool(bool value)
{
    cl_vValue = value ? QStringLiteral("1") : QStringLiteral("0");
}

void _cl_objeProperty::cl_fSetColor(const QColor &color)
{
    cl_vValue = color.name();
}

// Ignored for the other kinds. The value text is not touched, so it does not follow the font.
void _cl_objeProperty::cl_fSetFont(const QFont &font)
{
    if (cl_vFont)
        *cl_vFont = font;
}

QString _cl_objeProperty::cl_fItemText(int item) const
{
    return cl_fInCurrentLanguage(cl_vItemTexts.value(item));
}

// Compares in the language now shown, so a value set under another language may find no item and
// give -1.
int _cl_objeProperty::cl_fItemByText(const QString &displayText) const
{
    for (auto it = cl_vItemTexts.cbegin(); it != cl_vItemTexts.cend(); ++it) {
        if (cl_fInCurrentLanguage(it.value()) == displayText)
            return it.key();
    }
    return -1;
}

int _cl_objeProperty::cl_fItemByCode(const QString &valueText) const
{
    for (auto it = cl_vItemCodes.cbegin(); it != cl_vItemCodes.cend(); ++it) {
        if (cl_fInCurrentLanguage(it.value()) == valueText)
            return it.key();
    }
    return -1;
}

// Looks through every language, and through all the codes before any of the texts: if "A" is the
// text of item 1 and a code of item 2, the answer is 2.
int _cl_objeProperty::cl_fItemByStored(const QString &text) const
{
    for (auto it = cl_vItemCodes.cbegin(); it != cl_vItemCodes.cend(); ++it)
        if (it.value().contains(text))
            return it.key();
    for (auto it = cl_vItemTexts.cbegin(); it != cl_vItemTexts.cend(); ++it)
        if (it.value().contains(text))
            return it.key();
    return -1;
}

QString _cl_objeProperty::cl_fComboKey() const
{
    if (cl_vItemTexts.isEmpty())
        return cl_vValue;
    const int item = cl_fItemByText(cl_vValue);
    if (item < 0)
        return cl_vValue;
    // Entry 0 of the codes is the key whatever language is shown, and cl_fItemByStored finds the
    // item by it again.
    return cl_vItemCodes.value(item).value(0);
}

// A text that names no item is kept as the value, whereas the binary read leaves the old value in
// that case.
void _cl_objeProperty::cl_fTakeStored(const QString &text)
{
    const int item = cl_fItemByStored(text);
    cl_vValue = item >= 0 ? cl_fItemText(item) : text;
}

QString _cl_objeProperty::cl_fComboText() const
{
    if (cl_vItemTexts.isEmpty())
        return cl_vValue;
    const int item = cl_fItemByText(cl_vValue);
    if (item < 0)
        return cl_vValue;
    return cl_fInCurrentLanguage(cl_vItemCodes.value(item));
}

// The two lists grow together, so the index returned fits both. cl_vItemTexts and cl_vItemCodes
// are not filled here.
int _cl_objeProperty::cl_fAddComboItem(const QString &name, const QString &valueText)
{
    cl_vItemNames.append(name);
    cl_vItemValues.append(valueText);
    return cl_vItemValues.size() - 1;
}

QString _cl_objeProperty::cl_fLangTextA() const
{
    return cl_fInCurrentLanguage(cl_vLangHints);
}

QString _cl_objeProperty::cl_fLangTextB() const
{
    return cl_fInCurrentLanguage(cl_vLangCaptions);
}

QString _cl_objeProperty::cl_fLangTextC() const
{
    return cl_fInCurrentLanguage(cl_vLangNames);
}

// Keeps two things apart: cl_vValue holds the form to store, with a macro for the folder, and the
// local file holds the real path. With the project file /p/a.prj, /p/img/x.png is stored as
// <PROJEPATH>img/x.png, and reading that back gives /p/img/x.png.
void _cl_objeProperty::cl_fSetImageFile(const QString &path, const QString &projectFile)
{
    static const QString projectMacro = QStringLiteral("<PROJEPATH>");
    static const QString dataMacro = QStringLiteral("<DATAPATH>");
    // Without a project file there is no project folder to fold into.
    const QString projectFolder =
        projectFile.isEmpty() ? QString() : QFileInfo(projectFile).absolutePath() + QLatin1Char('/');
    const QString dataFolder = cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("scada_data/lib");

    QString file;
    cl_vValue = path;
    if (path.contains(projectMacro)) {
        // Without a project there is no folder its pictures lie in.
        if (!projectFolder.isEmpty())
            file = projectFolder + QString(path).remove(projectMacro);
    } else if (path.contains(dataMacro)) {
        file = dataFolder + QString(path).remove(dataMacro);
    } else {
        file = path;
        if (!projectFolder.isEmpty() && path.contains(projectFolder))
            cl_vValue = projectMacro + QString(path).remove(projectFolder);
        else if (path.contains(dataFolder))
            cl_vValue = dataMacro + QLatin1Char('/') + QString(path).remove(dataFolder);
    }
    cl_fNamePicture(file);
}

void _cl_objeProperty::cl_fNamePicture(const QString &file)
{
    const QString path = ShippedData::cl_fReadPath(file);
    // A template's folder stands for no picture at all: nothing to tell.
    cl_vPictureFile = file.isEmpty() || QFileInfo(path).isDir() ? QString() : path;
    // What was held for the former picture is dropped, otherwise it would be taken for the new
    // file's. Nothing is loaded at this point.
    cl_vPixmap.reset();
    cl_vPictureReason.clear();
    cl_vPictureAsked = QSize();
    cl_vPictureComing = false;
}

// Value, kind, short name, font and picture are not copied and stay as the constructor or setters
// left them. A new definition field has to be added here or copies lack it; a differing
// cl_vMinVersion, for one, would change which values cl_fLoad reads.
void _cl_objeProperty::cl_fCopyDefinitionFrom(const _cl_objeProperty &other)
{
    cl_vMinVersion = other.cl_vMinVersion;
    cl_vHiddenText = other.cl_vHiddenText;
    cl_vRawValue = other.cl_vRawValue;
    cl_vGroupHeading = other.cl_vGroupHeading;
    cl_vExtraText1 = other.cl_vExtraText1;
    cl_vExtraText2 = other.cl_vExtraText2;
    cl_vTooltip = other.cl_vTooltip;
    cl_vItemNames = other.cl_vItemNames;
    cl_vItemValues = other.cl_vItemValues;
    cl_vItemTexts = other.cl_vItemTexts;
    cl_vItemCodes = other.cl_vItemCodes;
    cl_vLangDefaults = other.cl_vLangDefaults;
    cl_vLangNames = other.cl_vLangNames;
    cl_vLangCaptions = other.cl_vLangCaptions;
    cl_vLangHints = other.cl_vLangHints;
    cl_vOperandTypes = other.cl_vOperandTypes;
    cl_vHoldsLines = other.cl_vHoldsLines;
}

} // namespace lumera
