/*
 * Turns the tag list of the command library into sections, commands, page kinds and settings.
 * Neither pass parses XML itself: both get the tags from _cl_commandLibraryFile and walk them in
 * document order. The settings pass handles its tags in its own loop, while the command pass hands
 * each one to a CommandPass, which builds one entry between the start and end of a "Komut" and
 * then drops or inserts it. The settings pass sets the environment's language index and may set
 * the library's language count, and the command pass relies on both, so the settings pass has to
 * run first.
 */
#include "core/commandlibraryreader.h"

#include "core/commandlibraryfile.h"
#include "core/favouritesink.h"
#include "core/globalenv.h"
#include "core/logcategories.h"
#include "core/operandmanager.h"
#include "core/operandslottypes.h"
#include "core/picturecache.h"
#include "core/shippeddata.h"

#include <QDebug>
#include <QGuiApplication>
#include <QXmlStreamReader>

namespace lumera {

namespace {

// Commands of the library have a handful of slots; a count beyond this is a
// broken file, not a command.
constexpr int maxOperandSlots = 1024;

// An absent attribute gives an empty string, so callers cannot tell it from one written empty.
QString text(const QXmlStreamAttributes &attributes, const char *name)
{
    return attributes.value(QLatin1String(name)).toString();
}

// An absent or unreadable number gives 0, which decides what each flag means when its attribute is
// left out.
int number(const QXmlStreamAttributes &attributes, const char *name)
{
    return attributes.value(QLatin1String(name)).toInt();
}

// The text goes through float before it is widened, so "0.1" ends up as about 0.100000001 and
// should not be compared with a double literal.
double coordinate(const QXmlStreamAttributes &attributes, const char *name)
{
    return double(attributes.value(QLatin1String(name)).toFloat());
}

// Keeps the low eight bits: 300 becomes 44. Text that does not fit an unsigned short, such as "-1"
// or "70000", fails to convert and gives 0.
quint8 lowByte(const QXmlStreamAttributes &attributes, const char *name)
{
    return quint8(attributes.value(QLatin1String(name)).toUShort() & 0xff);
}

// The twelve code-block elements and the template each one fills.
struct CodeBlock
{
    const char *element;
    QString _cl_commandDef::*field;
};
// Element names are compared with their exact case, which varies from row to row. A new template
// needs its member in _cl_commandDef and a row here; cl_fStart finds it through the member
// pointer.
const CodeBlock codeBlocks[] = {
    {"Code", &_cl_commandDef::cl_vCode},
    {"CodeWork", &_cl_commandDef::cl_vCodeWork},
    {"CodeBlokBas", &_cl_commandDef::cl_vCodeBlokBas},
    {"NotCode", &_cl_commandDef::cl_vNotCode},
    {"BlokSonu", &_cl_commandDef::cl_vBlokSonu},
    {"CodeMs", &_cl_commandDef::cl_vCodeMs},
    {"fnCode", &_cl_commandDef::cl_vFnCode},
    {"fninitCode", &_cl_commandDef::cl_vFnInitCode},
    {"defineCode", &_cl_commandDef::cl_vDefineCode},
    {"MainLoopHeader", &_cl_commandDef::cl_vMainLoopHeader},
    {"ifsonu", &_cl_commandDef::cl_vIfSonu},
    {"LAdderSonu", &_cl_commandDef::cl_vLadderSonu},
};

// The state of one command pass over the file.
class CommandPass
{
public:
    // `operands` and `favourites` may be null and are tested before each use. The library is held
    // by reference and has to outlive the pass.
    CommandPass(_cl_commandLibrary &library, _cl_operandManager *operands, int formatVersion,
                _cl_favouriteSink *favourites, const QString &languageCode)
        : cl_vLibrary(library), cl_vOperands(operands), cl_vFormatVersion(formatVersion),
          cl_vFavourites(favourites), cl_vLanguageCode(languageCode)
    {}

    void cl_fStart(const QStringRef &name, const QXmlStreamAttributes &a);
    void cl_fEnd(const QStringRef &name);

private:
    void cl_fStartCommand(const QXmlStreamAttributes &a);
    void cl_fStartOperand(const QXmlStreamAttributes &a);
    void cl_fStartProperty(const QXmlStreamAttributes &a);
    void cl_fEndCommand();
    bool cl_fAccepted(const _cl_commandDef &entry) const;
    // A per-language series, as long as this library's language count.
    QStringList cl_fSeries(const QXmlStreamAttributes &a, const char *prefix) const
    {
        return _cl_commandLibraryReader::cl_fReadSeries(a, QLatin1String(prefix),
                                                        cl_vLibrary.cl_vLngPacketCount);
    }

    _cl_commandLibrary &cl_vLibrary;
    _cl_operandManager *cl_vOperands;
    int cl_vFormatVersion;
    _cl_favouriteSink *cl_vFavourites;
    QString cl_vLanguageCode;

    std::unique_ptr<_cl_commandDef> cl_vEntry; // the "Komut" being read
    // Slot that the next closing "Operand" fills; it counts skipped operands too.
    int cl_vSlot = 0;
    _cl_commandOperandDef cl_vOperand; // the working slot record
    // Borrowed from the property bag of cl_vEntry, so it has to be cleared whenever that entry or
    // its bag is replaced or handed on; otherwise a later "Comboitem" would write through a
    // dangling pointer.
    _cl_objeProperty *cl_vProperty = nullptr;
    // Favourites accepted so far in this pass; it picks the shortcut digit.
    int cl_vFavouriteCount = 0;
};

// Dispatches one start tag. Tags that write straight into the entry are ignored while no "Komut"
// is open, whereas "Operand" and "Operanditem" touch only the working slot record and need no such
// test.
void CommandPass::cl_fStart(const QStringRef &name, const QXmlStreamAttributes &a)
{
    if (name == QLatin1String("Bolum")) {
        _cl_commandSection section;
        section.cl_vName = text(a, "isim");
        section.cl_vVisibleText = text(a, "visible");
        section.cl_vPictureText = text(a, "imaj");
        section.cl_vIndexText = text(a, "idxno");
        section.cl_vKindText = text(a, "tip");
        section.cl_vNames = cl_fSeries(a, "lng");
        cl_vLibrary.cl_vBolumListesi.append(section);
        return;
    }
    for (const CodeBlock &block : codeBlocks) {
        if (name == QLatin1String(block.element)) {
            if (cl_vEntry) {
                (*cl_vEntry).*block.field = text(a, "ckod");
                // Only "fnCode" drives this flag; an element present with an empty "ckod" still
                // counts as no function code.
                if (block.field == &_cl_commandDef::cl_vFnCode)
                    cl_vEntry->cl_vHasFunctionCode = cl_vEntry->cl_vFnCode.isEmpty() ? 0 : 1;
            }
            return;
        }
    }
    if (name == QLatin1String("Komut")) {
        cl_fStartCommand(a);
    } else if (name == QLatin1String("IPPort") && cl_vEntry) {
        cl_vEntry->cl_vInputPoint = QPointF(coordinate(a, "x"), coordinate(a, "y"));
    } else if (name == QLatin1String("OPPort") && cl_vEntry) {
        cl_vEntry->cl_vOutputPoint = QPointF(coordinate(a, "x"), coordinate(a, "y"));
        // A port written as "NULL" does not convert to a number, so its point gets 0 for x; this
        // flag is what tells it from a real port at 0.
        cl_vEntry->cl_vNoOutput = text(a, "x").contains(QLatin1String("NULL"));
    } else if (name == QLatin1String("Hints") && cl_vEntry) {
        cl_vEntry->cl_vToolHint = text(a, "toolhint");
        cl_vEntry->cl_vButtonHint = text(a, "butonhint");
        cl_vEntry->cl_vHints = cl_fSeries(a, "lng");
    } else if (name == QLatin1String("SCADA") && cl_vEntry) {
        cl_vEntry->cl_vMainShape = number(a, "anasekil");
        cl_vEntry->cl_vAspectLock = number(a, "EnBoyLock");
    } else if (name == QLatin1String("Operand")) {
        cl_fStartOperand(a);
    } else if (name == QLatin1String("Operanditem")) {
        cl_vOperand.cl_vItemNames.append(text(a, "isim"));
        cl_vOperand.cl_vItemValues.append(text(a, "deger"));
        // The key is the index of the item just appended, so this has to follow the append to
        // cl_vItemValues: after the first item the size is 1 and the key 0.
        cl_vOperand.cl_vItemTexts.insert(cl_vOperand.cl_vItemValues.size() - 1, cl_fSeries(a, "lng"));
    } else if (name == QLatin1String("ScadaObject") && cl_vEntry) {
        // A second "ScadaObject" in the same command replaces the first bag with all its
        // properties, hence the reset of cl_vProperty.
        cl_vEntry->cl_vPropertyTemplate = std::make_unique<_cl_ObjeProperties>();
        cl_vProperty = nullptr;
    } else if (name == QLatin1String("Property")) {
        cl_fStartProperty(a);
    } else if (name == QLatin1String("Comboitem")) {
        if (!cl_vProperty) {
            qCDebug(cl_vCoreLog) << "Command library: a combo item without a property is skipped";
            return;
        }
        // The returned index keys both series, which ties the shown texts and the codes to the
        // same choice.
        const int item = cl_vProperty->cl_fAddComboItem(text(a, "isim"), text(a, "val"));
        cl_vProperty->cl_vItemTexts.insert(item, cl_fSeries(a, "lngi"));
        cl_vProperty->cl_vItemCodes.insert(item, cl_fSeries(a, "lngv"));
    }
}

// Opens a new entry and fills it from the tag's attributes. If the previous "Komut" was never
// closed, its entry is destroyed here without reaching the library.
void CommandPass::cl_fStartCommand(const QXmlStreamAttributes &a)
{
    cl_vEntry = std::make_unique<_cl_commandDef>();
    cl_vProperty = nullptr;
    _cl_commandDef &entry = *cl_vEntry;
    entry.cl_vTip = number(a, "tip");
    entry.cl_vOperandCount = number(a, "operands");
    entry.cl_vPictureYOffset = coordinate(a, "imajYOffset");
    entry.cl_vSectionNo = number(a, "bolumno");
    entry.cl_vTag = text(a, "tagad");
    entry.cl_vFamily = text(a, "family");
    entry.cl_vHeaderFile = text(a, "headerfile");
    entry.cl_vName = text(a, "isim");
    entry.cl_vShortName = text(a, "shortname");
    entry.cl_vKomutTipi = text(a, "komuttipi");
    bool ok = false;
    const int index = a.value(QLatin1String("indexno")).toInt(&ok);
    // Uses -1 rather than the 0 that number() would give, since 0 could be taken for a real index.
    entry.cl_vKomutIndex = ok ? index : -1;
    entry.cl_vOldCommand = number(a, "eskikomut");
    entry.cl_vFavourite = number(a, "sikkullanilan");
    entry.cl_vOrderNo = number(a, "komutOrderNo");
    entry.cl_vPassesOutput = text(a, "akis") == QLatin1String("cikis");

    const QString folder = cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("PLCData/") + cl_vLanguageCode;
    // The pictures are read when first drawn; the page needs only the
    // size of each now.
    entry.cl_vPicturePath =
        ShippedData::cl_fReadPath(folder + QStringLiteral("/commandimages/") + text(a, "imaj"));
    // Without a GUI application no image is measured and the entry keeps its default size of 2 by
    // 2, as it does when the size is invalid.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        const QSize size = _cl_pictureCache::cl_fSize(entry.cl_vPicturePath);
        if (size.isValid()) {
            // Two is added to each side: a picture of 30 by 20 gives 32 by 22.
            entry.cl_vPictureWidth = size.width() + 2;
            entry.cl_vPictureHeight = size.height() + 2;
        }
    }
    entry.cl_vIconPath =
        ShippedData::cl_fReadPath(folder + QStringLiteral("/commandicons/") + text(a, "ikon"));

    // Has to come before the resize, which must not see a negative or huge count. 1024 itself is
    // accepted. After a refusal the command stays, but with no slots, so cl_fEnd skips each of its
    // operands.
    if (entry.cl_vOperandCount < 0 || entry.cl_vOperandCount > maxOperandSlots) {
        qCDebug(cl_vCoreLog) << "Command library: command" << entry.cl_vKomutIndex << "has an impossible operand count"
                 << entry.cl_vOperandCount;
        entry.cl_vOperandCount = 0;
    }
    // All declared slots exist from here on; one that gets no "Operand" element keeps the defaults
    // of _cl_commandOperandDef.
    entry.cl_vOperandDefs.resize(entry.cl_vOperandCount);
    entry.cl_vNames = cl_fSeries(a, "lng");
    entry.cl_vShortNames = cl_fSeries(a, "short");
    // Slots are numbered per command; without this the next command's operands would continue from
    // the last one's count.
    cl_vSlot = 0;
}

// Refills the one working record, which still holds the previous operand. The lists are emptied
// first because "Operanditem" appends to them; otherwise a slot would inherit the choices of the
// slot before it. The record reaches the entry only at the closing tag, once its items are in.
void CommandPass::cl_fStartOperand(const QXmlStreamAttributes &a)
{
    _cl_commandOperandDef &slot = cl_vOperand;
    slot.cl_vItemNames.clear();
    slot.cl_vItemValues.clear();
    slot.cl_vItemTexts.clear();
    slot.cl_vNames.clear();
    // A missing "visible" hides the slot, although the field's own default is true.
    slot.cl_vVisible = number(a, "visible") != 0;
    slot.cl_vDisplayName = text(a, "DisplayName");
    slot.cl_vKind = lowByte(a, "Tip");
    slot.cl_vIOKind = lowByte(a, "IOTip");
    slot.cl_vX = coordinate(a, "x");
    slot.cl_vY = coordinate(a, "y");
    slot.cl_vDirection = number(a, "Yon");
    // The attribute is a negative: only 1 takes the slot out of the tables, and a missing one
    // leaves it shown.
    slot.cl_vShownInTables = number(a, "Tablodagosterme") != 1;
    slot.cl_vPowerOnValue = text(a, "poweron");
    slot.cl_vFlashWrite = number(a, "flashwrite") == 1;
    slot.cl_vReadOnly = number(a, "readonly") == 1;
    slot.cl_vNoPowerOnReset = number(a, "poweronresetyok") == 1;
    slot.cl_vShortCaption = text(a, "kisaad");
    slot.cl_vNames = cl_fSeries(a, "lng");
}

void CommandPass::cl_fStartProperty(const QXmlStreamAttributes &a)
{
    _cl_ObjeProperties *bag = cl_vEntry ? cl_vEntry->cl_vPropertyTemplate.get() : nullptr;
    // Clearing cl_vProperty makes the combo items of a skipped property be skipped as well,
    // instead of joining the property before it.
    if (!bag) {
        qCDebug(cl_vCoreLog) << "Command library: a property outside a SCADA object is skipped";
        cl_vProperty = nullptr;
        return;
    }
    const QString name = text(a, "isim");
    const QString heading = text(a, "anabaslik");
    // The default value is the one of the current language. Attributes count from 1 and the index
    // from 0, so index 0 reads "lngd1".
    const QString value =
        a.value(QStringLiteral("lngd") + QString::number(cl_oGlobalEnv->cl_vLngIndex + 1)).toString();
    // The heading is part of the key, so equal names under different headings stay apart: heading
    // "A" and name "B" give "A_B".
    cl_vProperty = bag->cl_fAddProperty(heading + QLatin1Char('_') + name, text(a, "tip"), value, name,
                                        QString(), text(a, "tooltip"));
    cl_vProperty->cl_vGroupHeading = heading;
    cl_vProperty->cl_vHiddenText = text(a, "gorunmez");
    cl_vProperty->cl_vMinVersion = number(a, "minver");
    cl_vProperty->cl_vHoldsLines = number(a, "cokSatir") == 1;
    cl_vProperty->cl_vLangDefaults += cl_fSeries(a, "lngd");
    cl_vProperty->cl_vLangNames += cl_fSeries(a, "lngi");
    cl_vProperty->cl_vLangCaptions += cl_fSeries(a, "lngCpt");
    cl_vProperty->cl_vLangHints += cl_fSeries(a, "lngHnt");
}

void CommandPass::cl_fEnd(const QStringRef &name)
{
    if (name == QLatin1String("Komut")) {
        cl_fEndCommand();
    } else if (name == QLatin1String("Operand") && cl_vEntry) {
        // The bound is the checked slot count: in a command declaring 2 slots, the third operand
        // arrives with cl_vSlot at 2 and is logged and skipped.
        if (cl_vSlot < cl_vEntry->cl_vOperandDefs.size())
            cl_vEntry->cl_fSetOperandDef(cl_vSlot, cl_vOperand);
        else
            qCDebug(cl_vCoreLog) << "Command library: command" << cl_vEntry->cl_vKomutIndex
                     << "has more operand slots than it declares; slot" << cl_vSlot << "is skipped";
        ++cl_vSlot;
    }
}

// An entry passes if its tag is enabled, if it has no tag, or if the format is at least 6. Without
// an operand manager no tag counts as enabled, so below format 6 only untagged entries pass.
bool CommandPass::cl_fAccepted(const _cl_commandDef &entry) const
{
    const bool supported = cl_vOperands && cl_vOperands->cl_vEnabledTags.contains(entry.cl_vTag);
    return supported || entry.cl_vTag.isEmpty() || cl_vFormatVersion >= 6;
}

// Finishes the open entry. Rejection comes first, so a dropped command uses up no shortcut digit
// and leaves no trace in the favourites or the family map.
void CommandPass::cl_fEndCommand()
{
    if (!cl_vEntry)
        return;
    // Moving the entry out leaves cl_vEntry null, so stray tags between two commands find nothing
    // to change; a rejected entry is destroyed with this local.
    std::unique_ptr<_cl_commandDef> entry = std::move(cl_vEntry);
    cl_vProperty = nullptr;
    if (!cl_fAccepted(*entry))
        return;
    // A panel object's variable is read by the panel as its kind reads it:
    // every object placed takes only operands of those types.
    if (entry->cl_vKomutTipi == QLatin1String("RLQ") && entry->cl_vPropertyTemplate)
        for (_cl_objeProperty *property : qAsConst(entry->cl_vPropertyTemplate->cl_vPropertyMap))
            if (property->cl_vKind == _cl_objeProperty::KindOperand)
                property->cl_vOperandTypes = _cl_operandSlotTypes::cl_fPanelVariable(entry->cl_vMainShape);
    if (entry->cl_vFavourite == 1 && cl_vFavourites) {
        QString prefix;
        // The first nine favourites get the digits 1 to 9: a count of 0 gives " <1> ". The tenth,
        // at count 9, is still listed, but without prefix or shortcut.
        if (cl_vFavouriteCount < 9) {
            const int digit = cl_vFavouriteCount + 1;
            prefix = QStringLiteral(" <%1> ").arg(digit);
            cl_vFavourites->cl_fShortcutAdded(digit, entry->cl_vKomutIndex);
        }
        cl_vFavourites->cl_fFavouriteAdded(entry->cl_vName, entry->cl_vIconPath, entry->cl_vKomutIndex,
                                           prefix + entry->cl_fHintText(), entry->cl_fNameText());
        ++cl_vFavouriteCount;
    }
    if (cl_vOperands && !entry->cl_vFamily.isEmpty())
        cl_vOperands->cl_vFamilyMap[entry->cl_vFamily].append(entry->cl_vKomutIndex);
    // Has to stay last, since the move leaves `entry` null and the steps above read from it.
    cl_vLibrary.cl_fInsert(std::move(entry));
}

} // namespace

// The path is joined without a separator, so cl_vAppDataPath has to end with one.
QString _cl_commandLibraryReader::cl_fDefaultFilePath()
{
    return cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("PLCData/clib_genel.xml");
}

// Needs cl_oGlobalEnv to exist already. The language index is captured here and written back by
// the settings pass, so a different language has to be set in cl_vLanguageIndex before that pass.
// The library is borrowed and has to outlive the reader.
_cl_commandLibraryReader::_cl_commandLibraryReader(_cl_commandLibrary *library)
    : cl_vFilePath(cl_fDefaultFilePath()),
      cl_vLanguageCode(QStringLiteral("tr")), cl_vLanguageIndex(cl_oGlobalEnv->cl_vLngIndex),
      cl_vLibrary(library)
{}

// The result has exactly `languages` items, with an empty string for a missing attribute, so a
// position means the same language in every series. Prefix "lng" with 3 reads "lng1" to "lng3"
// into positions 0 to 2.
QStringList _cl_commandLibraryReader::cl_fReadSeries(const QXmlStreamAttributes &attributes,
                                                     const QString &prefix, int languages)
{
    QStringList series;
    for (int i = 1; i <= languages; ++i)
        series.append(attributes.value(prefix + QString::number(i)).toString());
    return series;
}

bool _cl_commandLibraryReader::cl_fKomutKutuphanesiAyarOku()
{
    // Set before the file is opened, so the language takes effect even when the read fails.
    cl_oGlobalEnv->cl_vLngIndex = cl_vLanguageIndex;
    // After a failed read the page kinds stay empty, while the "SuiteAyar" settings keep their
    // earlier values.
    cl_vLibrary->cl_vAltProgramListesi.clear();
    cl_vReadError.clear();
    const auto elements = _cl_commandLibraryFile::cl_fElements(cl_vFilePath, &cl_vReadError);
    if (!elements)
        return false;
    _cl_pageKindGroup group;
    bool inGroup = false;
    for (const _cl_libraryElement &element : *elements) {
        const QString &name = element.cl_vName;
        if (element.cl_vStart) {
            const QXmlStreamAttributes &a = element.cl_vAttributes;
            if (name == QLatin1String("AltProgram")) {
                // Starts from a blank group, so kinds of the previous one do not carry over. The
                // group joins the library only at its end tag, which means a file that breaks off
                // inside a group loses that group.
                group = _cl_pageKindGroup();
                group.cl_vName = text(a, "isim");
                group.cl_vLangName = text(a, "langisim");
                group.cl_vNames = cl_fReadSeries(a, QStringLiteral("lng"), cl_vLibrary->cl_vLngPacketCount);
                inGroup = true;
            } else if (name == QLatin1String("Detay") && inGroup) {
                _cl_pageKind kind;
                kind.cl_vName = text(a, "isim");
                kind.cl_vLangName = text(a, "langisim");
                kind.cl_vPageType = number(a, "tipid");
                kind.cl_vTag = text(a, "tagad");
                kind.cl_vNames = cl_fReadSeries(a, QStringLiteral("lng"), cl_vLibrary->cl_vLngPacketCount);
                group.cl_vKinds.append(kind);
            } else if (name == QLatin1String("SuiteAyar")) {
                // The library's settings are its project's: another project
                // reading the file later leaves these as they are.
                cl_vLibrary->cl_vOnlineChksumKontrol = number(a, "onlinechksumkontrol") != 0;
                // Every per-language series is read at this length: only the
                // languages the program knows can be meant.
                const QString count = text(a, "lngpacketcount");
                // Accepts 1 up to the number of known languages. Anything else keeps the current
                // count, and only a non-empty refused text is logged. The new count applies to
                // series read after this tag; those read earlier in the walk keep their length.
                bool ok = false;
                const int languages = count.toInt(&ok);
                if (ok && languages > 0 && languages <= cl_oGlobalEnv->cl_fKnownLanguageCount())
                    cl_vLibrary->cl_vLngPacketCount = languages;
                else if (!count.isEmpty())
                    qCDebug(cl_vCoreLog).noquote() << QStringLiteral("Komut kütüphanesi hatalı: dil sayısı") << count
                                       << QStringLiteral("kabul edilmedi");
            }
        } else if (name == QLatin1String("AltProgram") && inGroup) {
            cl_vLibrary->cl_vAltProgramListesi.append(group);
            inGroup = false;
        }
    }
    return true;
}

// Empties the sections, the index map, the family map and the favourites before reading, so a
// failed read leaves them empty. Entries of an earlier pass survive in the library's own storage.
bool _cl_commandLibraryReader::cl_fKomutKutuphanesiOku(_cl_operandManager *operands, int formatVersion,
                                                       _cl_favouriteSink *favourites)
{
    if (favourites)
        favourites->cl_fFavouritesCleared();
    cl_vLibrary->cl_vBolumListesi.clear();
    cl_vLibrary->cl_vKomutMap.clear();
    if (operands)
        operands->cl_vFamilyMap.clear();
    cl_vReadError.clear();
    const auto elements = _cl_commandLibraryFile::cl_fElements(cl_vFilePath, &cl_vReadError);
    // On this path a sink has been told to clear but does not get cl_fFavouritesDone.
    if (!elements)
        return false;
    // A fresh pass for each read, so favourite digits start again at 1. `elements` shares
    // ownership of the tags, which keeps the names behind the QStringRefs below alive for the
    // whole walk.
    CommandPass pass(*cl_vLibrary, operands, formatVersion, favourites, cl_vLanguageCode);
    for (const _cl_libraryElement &element : *elements) {
        if (element.cl_vStart)
            pass.cl_fStart(QStringRef(&element.cl_vName), element.cl_vAttributes);
        else
            pass.cl_fEnd(QStringRef(&element.cl_vName));
    }
    if (favourites)
        favourites->cl_fFavouritesDone();
    return true;
}

} // namespace lumera
