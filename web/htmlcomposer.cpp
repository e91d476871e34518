/*
 * Composes one layer into the lines of a web page. cl_fComposePages resets the shared line lists,
 * writes menu and canvas, then sends each web object in sorted order to its writer, which appends
 * to the body, script, click, timer and other lists. While writing, objects register the addresses
 * they read, and the registrations build up for each device. cl_fAssemble must therefore come
 * last, as it turns these into request strings and joins the lists. Problems are collected as
 * findings, and composing goes on after them.
 */
#include "web/htmlcomposer.h"

#include "core/boundedfile.h"
#include "core/commanddef.h"
#include "core/logcategories.h"
#include "core/modbusoperandtype.h"
#include "core/objeproperties.h"
#include "core/operanddatadeger.h"
#include "core/operandmanager.h"
#include "core/picturebatch.h"
#include "core/picturecache.h"
#include "core/shippeddata.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/object.h"
#include "platform/boundedpicture.h"
#include "platform/safesavefile.h"
#include "platform/systemreason.h"
#include "platform/writefailure.h"
#include "web/webtemplates.h"
#include "web/webtext.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

#include <algorithm>

namespace lumera {

namespace {

const QString kPage = QStringLiteral("page.in");

} // namespace

// An object without its own command definition is judged by the one its layer holds for its
// command index. Objects without a bag are refused, which lets cl_fComposePages read the bag of
// each accepted object without a test.
bool _cl_html_composer::cl_fIsWebObject(const _cl_object *object)
{
    if (!object || !object->cl_vProperties)
        return false;
    const _cl_commandDef *def = object->cl_vCommandDef;
    if (!def && object->cl_vLayer)
        def = object->cl_vLayer->cl_fCommandDef(object->cl_vCommandIndex);
    return def && (def->cl_vKomutTipi == QLatin1String("SCADA") ||
                   def->cl_vKomutTipi == QLatin1String("SCADAKONFIG"));
}

// The lists for each device have a fixed length of cl_cMaxDevices, so an index used with them must
// lie below it; cl_fDeviceIndex enforces that.
_cl_html_composer::_cl_html_composer(_cl_operandManager *manager, QObject *parent)
    : QObject(parent), cl_oManager(manager), cl_vDeviceReadLists(cl_cMaxDevices),
      cl_vDeviceReadCounts(cl_cMaxDevices, 0)
{}

// Compact output leaves out the newline only; the text itself is the same.
void _cl_html_composer::cl_fAddLine(QStringList &list, const QString &text)
{
    list.append(cl_vCompact ? text : text + QLatin1Char('\n'));
}

void _cl_html_composer::cl_fAddTemplate(QStringList &list, const QString &file, const QString &name,
                                        const QHash<QString, QString> &values,
                                        const QHash<QString, QStringList> &lists)
{
    for (const QString &line : webtemplates::lines(file, name, values, lists))
        cl_fAddLine(list, line);
}

// Goes through cl_fAddBare instead of cl_fAddLine, so the compact setting is not consulted here.
void _cl_html_composer::cl_fAddTemplateBare(QStringList &list, const QString &file, const QString &name,
                                            const QHash<QString, QString> &values)
{
    for (const QString &line : webtemplates::lines(file, name, values))
        cl_fAddBare(list, line);
}

_cl_ObjeProperties *_cl_html_composer::cl_fBag() const
{
    return cl_oObject ? cl_oObject->cl_vProperties : nullptr;
}

QString _cl_html_composer::cl_fText(const QString &key) const
{
    _cl_ObjeProperties *bag = cl_fBag();
    return bag ? bag->cl_fGetText(key) : QString();
}

// Needs a current object with a bag: unlike cl_fText, it does not test for one.
QHash<QString, QString> _cl_html_composer::cl_fGeometry() const
{
    _cl_ObjeProperties *bag = cl_fBag();
    const QPointF pos = bag->cl_fPos();
    const QSizeF size = bag->cl_fSize();
    return {{QStringLiteral("X"), webtext::number(pos.x())},
            {QStringLiteral("Y"), webtext::number(pos.y())},
            {QStringLiteral("W"), webtext::number(size.width())},
            {QStringLiteral("H"), webtext::number(size.height())}};
}

QHash<QString, QString> _cl_html_composer::cl_fFontValues(const QString &boldText, const QString &normalText,
                                                          const QString &italicText,
                                                          const QString &uprightText) const
{
    // A weight of 57 still gives the normal text, 58 and above the bold one. Oblique fonts take
    // the italic text too, as only StyleNormal counts as upright. The caller supplies the words,
    // so the same choice can serve different script syntaxes.
    const QFont font = cl_fBag()->cl_fGetFont(QStringLiteral("Font_tip"));
    return {{QStringLiteral("WEIGHT"), font.weight() > 57 ? boldText : normalText},
            {QStringLiteral("STYLE"), font.style() != QFont::StyleNormal ? italicText : uprightText},
            {QStringLiteral("PT"), QString::number(font.pointSize())},
            {QStringLiteral("FAMILY"), webtext::js(font.family())}};
}

// ---- References ---------------------------------------------------------------------------

int _cl_html_composer::cl_fDeviceIndex(const QString &name) const
{
    const int index = cl_oManager->cl_fIndexOfName(name);
    // An index past the fixed lists is refused like an unknown name, so that cl_fRegister can
    // index them with what this returns.
    if (index < 0 || index >= cl_cMaxDevices) {
        qCDebug(cl_vWebLog).noquote() << QStringLiteral("plc adı blunamaadı!!");
        return -1;
    }
    return index;
}

int _cl_html_composer::cl_fOwnDevice() const
{
    return cl_fOwnDeviceOf(cl_oManager->cl_vScadaCihazlari, cl_vLinkedMac);
}

// Finds the device that is the project's own controller by comparing MACs in the form
// webtext::macKey gives them. If the linked MAC equals the third device's, the result is 2; if it
// is blank or matches none, the first device is taken. Only an empty list gives -1.
int _cl_html_composer::cl_fOwnDeviceOf(const QList<_cl_scadaDevice> &devices, const QString &linkedMac)
{
    if (devices.isEmpty())
        return -1;
    const QString linked = webtext::macKey(linkedMac);
    if (!linked.isEmpty()) {
        for (int i = 0; i < devices.size() && i < cl_cMaxDevices; ++i)
            if (webtext::macKey(devices.at(i).cl_vMac) == linked)
                return i;
    }
    return 0;
}

int _cl_html_composer::cl_fOperandSlot(int modbusAddress)
{
    // The map from Modbus address to slot is built on the first lookup, so later lookups need not
    // walk the slots. cl_fStartPage leaves it alone, so it carries over from page to page.
    if (!cl_vOperandSlotsMade) {
        cl_vOperandSlotsMade = true;
        for (int slot = 0; slot < cl_vOperandSlotCount; ++slot) {
            const _cl_operandDataDeger *operand = cl_oManager->cl_vSlots[slot];
            // Operands with a negative address are left out, and when two share an address the
            // lower slot keeps it.
            if (operand && operand->cl_vModbusAddress >= 0 &&
                !cl_vOperandSlots.contains(operand->cl_vModbusAddress))
                cl_vOperandSlots.insert(operand->cl_vModbusAddress, slot);
        }
    }
    return cl_vOperandSlots.value(modbusAddress, -1);
}

// Adds an address to the device's read list and returns the script expression for its value. The
// position in the list is the buffer index and counts from 1: registering 100 and then 3101 on
// device 0 makes the list " 100 3101" and gives rcvbuffer[1] and rcvbuffer[2]. The device must be
// a valid index; a slot of -1 means that no operand of this project belongs to the address.
QString _cl_html_composer::cl_fRegister(int device, int address, int slot)
{
    const int k = ++cl_vDeviceReadCounts[device];
    cl_vDeviceReadLists[device] += QLatin1Char(' ') + QString::number(address);
    if (slot >= 0) {
        // An address read by several objects takes a place in the read list each time, but enters
        // the slot table once, with the slot given first.
        const bool known =
            std::any_of(cl_vSlotTable.cbegin(), cl_vSlotTable.cend(),
                        [address](const QPair<int, int> &entry) { return entry.first == address; });
        if (!known)
            cl_vSlotTable.append(qMakePair(address, slot));
    }
    return QStringLiteral("cihazlar[%1].rcvbuffer[%2]").arg(device).arg(k);
}

QString _cl_html_composer::cl_fObjectName() const
{
    const _cl_commandDef *def = cl_oObject ? cl_oObject->cl_vCommandDef : nullptr;
    if (!def && cl_oObject && cl_oObject->cl_vLayer)
        def = cl_oObject->cl_vLayer->cl_fCommandDef(cl_oObject->cl_vCommandIndex);
    return def ? def->cl_fNameText() : QString();
}

// Prefers the described group and name, then the name alone. Without a description, "Adres_modbus
// adres" becomes "Adres / modbus adres"; the key is copied because replace changes the string in
// place.
QString _cl_html_composer::cl_fFieldName(const _cl_ObjeProperties *bag, const QString &key)
{
    const _cl_objeProperty *property = bag ? bag->cl_fProperty(key) : nullptr;
    const QString group = property ? property->cl_fLangTextB() : QString();
    const QString name = property ? property->cl_fLangTextC() : QString();
    if (!group.isEmpty() && !name.isEmpty())
        return group + QStringLiteral(" / ") + name;
    if (!name.isEmpty())
        return name;
    // A property the library does not describe: its stored name, "group_name".
    return QString(key).replace(QLatin1Char('_'), QStringLiteral(" / "));
}

// Records a problem with the current object. Each finding is kept in cl_vFindings, but only a
// blocking one also reaches the caller's error list. An empty key means that the object as a whole
// is concerned, and the text then names no field.
void _cl_html_composer::cl_fObjectFinding(QStringList *errors, const QString &key, const QString &what,
                                          bool blocking)
{
    _cl_webFinding finding;
    // -1 stands for no current object, as when a page part is being written.
    finding.cl_vItem = cl_oObject ? cl_oObject->cl_vItemNo : -1;
    finding.cl_vProperty = key;
    finding.cl_vText =
        key.isEmpty()
            ? QStringLiteral("\"%1\": %2").arg(cl_fObjectName(), what)
            : QStringLiteral("\"%1\" (%2): %3").arg(cl_fObjectName(), cl_fFieldName(cl_fBag(), key), what);
    finding.cl_vBlocking = blocking;
    if (blocking && errors)
        errors->append(finding.cl_vText);
    cl_vFindings.append(finding);
}

// An empty otherPage means the page being composed: the text then takes that page's name, while
// cl_vPage in the finding stays empty.
void _cl_html_composer::cl_fPageError(QStringList *errors, const QString &key, const QString &what,
                                      const QString &otherPage)
{
    _cl_webFinding finding;
    finding.cl_vProperty = key;
    finding.cl_vPage = otherPage;
    const QString page = otherPage.isEmpty() && cl_oPage ? cl_oPage->cl_vName : otherPage;
    // Every page's bag names its properties alike.
    const _cl_ObjeProperties *bag = cl_oPage ? cl_oPage->cl_vPageProperties : nullptr;
    finding.cl_vText = tr("\"%1\" sayfası (%2): %3").arg(page, cl_fFieldName(bag, key), what);
    if (errors)
        errors->append(finding.cl_vText);
    cl_vFindings.append(finding);
}

// Looks the device up like cl_fDeviceIndex but also reports a failure, with separate texts for a
// field left blank and a name that is not found. The methods that build references use the silent
// lookup, so callers wanting a message call this first, as the chart does.
int _cl_html_composer::cl_fCheckedDevice(QStringList *errors, const QString &deviceKey)
{
    const QString name = cl_fBag()->cl_fGetValue(deviceKey);
    const int device = cl_fDeviceIndex(name);
    if (device >= 0)
        return device;
    const QString choose = tr("konfigürasyon sayfasındaki cihazlardan biri seçilmeli!");
    if (name.trimmed().isEmpty())
        cl_fObjectError(errors, deviceKey, tr("cihaz seçilmemiş; %1").arg(choose));
    else
        cl_fObjectError(errors, deviceKey, tr("\"%1\" cihazı cihaz listesinde yok; %2").arg(name, choose));
    return -1;
}

// Always stores a number: the parsed one, or 0 when the text is empty or not a number. The finding
// is made without the caller's error list, so the return value is the only direct sign of failure.
bool _cl_html_composer::cl_fCheckedAddress(const QString &key, int *address)
{
    const QString text = cl_fBag()->cl_fGetValue(key).trimmed();
    bool ok = false;
    const int given = text.toInt(&ok);
    if (text.isEmpty())
        cl_fObjectError(nullptr, key, tr("adres girilmemiş; okunacak Modbus adresi girilmeli!"));
    else if (!ok)
        cl_fObjectError(nullptr, key,
                        tr("\"%1\" bir Modbus adresi değil; adres sayı olarak girilmeli!").arg(text));
    *address = ok ? given : 0;
    return ok;
}

// Builds the reference for an object that has its own device and type fields. An unknown device
// gives an empty string. A bad address is reported but still registered, as 0, so the caller gets
// a usable expression and the script stays well formed.
QString _cl_html_composer::cl_fReadReference(const QString &addressKey)
{
    _cl_ObjeProperties *bag = cl_fBag();
    const int device = cl_fDeviceIndex(bag->cl_fGetValue(QStringLiteral("Adres_cihaz")));
    if (device < 0)
        return QString();
    int given = 0;
    const bool ok = cl_fCheckedAddress(addressKey, &given);
    // An address of 100 with type Real is read at 3100. The typed number is kept in `given`,
    // because operands are looked up by it and not by the shifted one.
    const int address =
        ok && bag->cl_fGetValue(QStringLiteral("Adres_tipi")) == QLatin1String("Real") ? given + 3000 : given;
    // Only the project's own controller runs the program whose operands are
    // here; another controller's addresses are its own program's.
    if (device != cl_fOwnDevice())
        return cl_fRegister(device, address, -1);
    const int slot = ok ? cl_fOperandSlot(given) : -1;
    if (ok && slot < 0)
        cl_fObjectError(
            nullptr, addressKey,
            tr("\"%1\" adresinde operand yok; projedeki bir operandın Modbus adresi girilmeli!").arg(given));
    // The object's type picks the register: 3000 above the address for a
    // Real, the address itself for the rest. A Real read as another type, or
    // another type read as a Real, names a register its operand is not at.
    const QString type = bag->cl_fGetValue(QStringLiteral("Adres_tipi"));
    // The type is questioned only when the operand exists and a type is chosen, so a wrong address
    // does not bring a second message about its type.
    const QString wrongType = ok && slot >= 0 && !type.isEmpty()
                                  ? _cl_modbusOperandType::cl_fRefusal(cl_oManager, given, type)
                                  : QString();
    if (!wrongType.isEmpty())
        cl_fObjectError(nullptr, addressKey, wrongType);
    // Reached even after a finding: with a slot of -1 the address is read but gets no entry in the
    // slot table.
    return cl_fRegister(device, address, slot);
}

// For fields that carry a device and an address but no type, such as a chart series. Here a bad
// address or a missing operand gives an empty string and registers nothing, unlike
// cl_fReadReference.
QString _cl_html_composer::cl_fDeviceReadReference(const QString &deviceKey, const QString &addressKey)
{
    _cl_ObjeProperties *bag = cl_fBag();
    const int device = cl_fDeviceIndex(bag->cl_fGetValue(deviceKey));
    if (device < 0)
        return QString();
    int given = 0;
    if (!cl_fCheckedAddress(addressKey, &given))
        return QString();
    if (device != cl_fOwnDevice())
        return cl_fRegister(device, given, -1);
    // With no type to choose the register by, the manager is asked which one the operand at this
    // address has; an empty text means there is no operand.
    const QString address = cl_oManager->cl_fOperandAtModbusText(QString::number(given));
    if (address.isEmpty()) {
        cl_fObjectError(
            nullptr, addressKey,
            tr("\"%1\" adresinde operand yok; projedeki bir operandın Modbus adresi girilmeli!").arg(given));
        return QString();
    }
    // The two numbers may differ: the register goes into the read list, while the slot is found by
    // the address as typed.
    return cl_fRegister(device, address.toInt(), cl_fOperandSlot(given));
}

// Builds the script text that begins a write. It ends in a space inside the closed string so that
// a value can be joined on. An unknown device gives an empty string, and an address that is no
// number becomes 0; this method reports neither.
QString _cl_html_composer::cl_fWritePrefix()
{
    _cl_ObjeProperties *bag = cl_fBag();
    const int device = cl_fDeviceIndex(bag->cl_fGetValue(QStringLiteral("Adres_cihaz")));
    if (device < 0)
        return QString();
    bool ok = false;
    int address = bag->cl_fGetValue(QStringLiteral("Adres_modbus adres")).trimmed().toInt(&ok);
    if (!ok)
        address = 0;
    else if (bag->cl_fGetValue(QStringLiteral("Adres_tipi")) == QLatin1String("Real"))
        address += 3000;
    return QStringLiteral("cihazlar[%1].yazbuffer=\"writemem %2 %3 \"")
        .arg(device)
        .arg(webtext::js(cl_oManager->cl_vScadaCihazlari.at(device).cl_vPassword))
        .arg(address);
}

// ---- Pictures -----------------------------------------------------------------------------

QString _cl_html_composer::cl_fResolveImagePath(const QString &path) const
{
    return cl_fResolveImagePath(path, cl_vProjectFile, cl_vDataFolder);
}

// Replaces the folder macros of a stored picture path. "<PROJEPATH>pics/a.png" becomes
// "pics/a.png" beside the project file. For "<DATAPATH>" the rest is joined to "scada_data/lib"
// without a separator, so it has to bring its own slash, as in "<DATAPATH>/a.svg", and dataFolder
// has to end in one. A path with neither macro is returned as it is.
QString _cl_html_composer::cl_fResolveImagePath(const QString &path, const QString &projectFile,
                                                const QString &dataFolder)
{
    static const QString projectMacro = QStringLiteral("<PROJEPATH>");
    static const QString dataMacro = QStringLiteral("<DATAPATH>");
    if (path.contains(projectMacro))
        return QFileInfo(projectFile).absolutePath() + QLatin1Char('/') + QString(path).remove(projectMacro);
    if (path.contains(dataMacro))
        return ShippedData::cl_fReadPath(dataFolder + QStringLiteral("scada_data/lib") +
                                         QString(path).remove(dataMacro));
    return path;
}

// Copies a picture into the page's "img" folder, which cl_fImageSource refers to. An empty result
// means success; otherwise it is the message to show.
QString _cl_html_composer::cl_fCopyImage(const QString &path)
{
    // What could not be read names the picture; what could not be written,
    // the whole path it was written to.
    const QFileInfo source(path);
    const auto unread = [&source](const QString &text) {
        return text + QLatin1Char(' ') + source.fileName();
    };
    if (!source.isFile())
        return unread(tr("Dosya bulunamadı!"));
    const QString folder = cl_vOutputFolder + QStringLiteral("/img/");
    // The result is not looked at, because a folder that could not be made shows up as a failed
    // write further down.
    QDir().mkpath(folder);
    const QString target = folder + source.fileName();
    // Noted before the copy is tried, so the list also names targets whose copy then failed.
    cl_vCopiedFiles.append(target);
    QFile earlier(target);
    // The earlier copy goes before the source is checked, so a picture refused below does not
    // leave an old one in its place.
    if (earlier.exists() && !earlier.remove())
        return WriteFailure::cl_fText(tr("Var olan dosya üzerine kopyalanamadı!"), target,
                                      SystemReason::cl_fOf(earlier.errorString()));
    // Only a regular file within a picture's bound is copied, and only a
    // picture the program itself would show: one it refuses (too large to
    // decode, a drawing naming what lies outside it or expanding beyond its
    // bound) is refused here with the same reason.
    QString reason;
    QByteArray bytes;
    if (!BoundedFile::cl_fRead(source.absoluteFilePath(), BoundedFile::Kind::Picture, &bytes, &reason))
        return unread(tr("Dosya kopyalanamadı!") + QStringLiteral(" (") + reason + QLatin1Char(')'));
    // The check gets the bytes already read, with the lower-case suffix beside them, so "A.PNG"
    // and "a.png" are treated alike.
    const BoundedPicture::Verdict verdict =
        BoundedPicture::cl_fCheck(bytes, source.suffix().toLower().toLatin1());
    if (verdict.cl_fRefused())
        return unread(tr("Resim okunamadı!") + QStringLiteral(" (") + verdict.cl_vReason + QLatin1Char(')'));
    // What a drawing costs to draw shows only in drawing it: it is drawn as
    // the page's object draws it, at the object's size, beside the window
    // (what the page drew is kept, so one drawn there is not drawn again),
    // and one the page refuses for its time or memory is not copied either.
    if (verdict.cl_vFormat == "svg") {
        QString why;
        QImage drawn;
        if (!_cl_pictureBatch::cl_fTakenOrRead(cl_oPictures, path, cl_fDrawnOnThePage(), tr("Web sayfaları"),
                                               &drawn, &why))
            return unread(tr("Resim okunamadı!") + QStringLiteral(" (") + why + QLatin1Char(')'));
    }
    // Writes the very bytes that were checked instead of reading the source again, so a file
    // changed meanwhile cannot slip in unchecked. The source's permissions are passed along.
    if (!SafeSaveFile::cl_fWriteWhole(target, bytes, &reason, QFile::permissions(source.absoluteFilePath())))
        return WriteFailure::cl_fText(tr("Dosya kopyalanamadı!"), target, reason);
    return QString();
}

QString _cl_html_composer::cl_fEmptyTitleText()
{
    return tr("SCADA/Konfigürasyon sayfa ismi boş olmamalıdır! Sayfanın görünen adı girilmeli.");
}

// Gives the picture's address as script text: under the project's storage folder in portal mode,
// otherwise relative to the page. Only the file name of `file` is used, which matches how
// cl_fCopyImage names its target.
QString _cl_html_composer::cl_fImageSource(const QString &file) const
{
    const QString name = webtext::urlComponent(QFileInfo(file).fileName());
    if (cl_vPortalMode)
        return webtext::js(cl_vPortalStorage + QStringLiteral("/storage/test/") +
                           webtext::urlComponent(cl_vPortalProjectKey) + QLatin1Char('/') + name);
    return webtext::js(QStringLiteral("img/") + name);
}

// ---- The page -----------------------------------------------------------------------------

QString _cl_html_composer::cl_fLibraryBase() const
{
    // Without a script-library server the scripts beside the page serve.
    if (cl_oManager->cl_vServerLibLocal || cl_vLibraryServer.isEmpty())
        return QString();
    // Ends in a slash, so a script name can follow the base directly; with an empty base the same
    // name is relative to the page.
    return cl_vLibraryServer + QStringLiteral("/lmd/libs/ver") +
           webtext::urlComponent(cl_oManager->cl_vServerLibVersion) + QLatin1Char('/');
}

// Clears what the last page left behind. It has to run before anything is written, or read
// positions would go on from the previous page and no longer match the new lists. The menu lines
// are not touched, as both menu methods clear them on their own.
void _cl_html_composer::cl_fStartPage()
{
    cl_vDeviceReadLists.fill(QString());
    cl_vDeviceReadCounts.fill(0);
    for (QStringList *list :
         {&cl_vRefreshLines, &cl_vPageLines, &cl_vScriptLines, &cl_vClickLines, &cl_vMouseMoveLines,
          &cl_vHeadLines, &cl_vBodyLines, &cl_vLoadValueLines, &cl_vStyleLines, &cl_vOneSecondLines})
        list->clear();
    cl_vChartHelperDone = false;
    cl_vSlotTable.clear();
    cl_vFindings.clear();
    // Opens the function that objects fill through cl_vLoadValueLines; cl_fAssemble adds its
    // closing lines.
    cl_fAddBare(cl_vLoadValueLines, QStringLiteral("function loadvalues(){"));
}

void _cl_html_composer::cl_fPageMenu(QStringList *errors)
{
    cl_vMenuLines.clear();
    cl_fAddTemplateBare(cl_vMenuLines, kPage, QStringLiteral("menu_open"));
    const QString title = cl_oPage->cl_vPageProperties
                              ? cl_oPage->cl_vPageProperties->cl_fGetValue(QStringLiteral("Sayfa_Ad"))
                              : QString();
    // A page without a shown name is reported, and the menu stops after its opening lines.
    if (title.isEmpty()) {
        cl_fPageError(errors, QStringLiteral("Sayfa_Ad"), cl_fEmptyTitleText());
        return;
    }
    // Makes one link for each name. A shorter title list gives empty titles; when `named` is set,
    // as for the SCADA pages, these show as "Page", while device pages keep them empty.
    const auto links = [](const QStringList &names, const QStringList &titles, bool named) {
        QStringList out;
        for (int i = 0; i < names.size(); ++i) {
            QString shown = titles.value(i);
            if (named && shown.isEmpty())
                shown = QStringLiteral("Page");
            // The order of the conversions matters: first the name as a file, then as part of a
            // URL, and last escaped for HTML, since the text ends up in markup.
            out += webtemplates::line(kPage, QStringLiteral("menu_link"),
                                      {{QStringLiteral("FILE"), webtext::html(webtext::urlComponent(
                                                                    webtext::fileComponent(names.at(i))))},
                                       {QStringLiteral("TITLE"), webtext::html(shown)}});
        }
        return out;
    };
    // The menu's own words in the program's language, as the portal's side
    // menu has them.
    cl_fAddTemplate(cl_vMenuLines, kPage, QStringLiteral("menu_body"),
                    {{QStringLiteral("TITLE"), webtext::html(title)},
                     {QStringLiteral("DEVICES"), webtext::html(tr("Cihazlar"))},
                     {QStringLiteral("PAGES"), webtext::html(tr("Sayfalar"))}},
                    {{QStringLiteral("DEVICE_LINKS"),
                      links(cl_oManager->cl_vDevicePageNames, cl_oManager->cl_vDevicePageTitles, false)},
                     {QStringLiteral("PAGE_LINKS"),
                      links(cl_oManager->cl_vScadaPageNames, cl_oManager->cl_vScadaPageTitles, true)}});
    cl_fAddTemplateBare(cl_vMenuLines, kPage, QStringLiteral("menu_close"));
}

// Builds the portal's menu, linking pages by key and not by file name. Unlike the menu of a
// standalone page, it has no substitute for an empty title: the first one found is reported and
// ends the menu.
void _cl_html_composer::cl_fSideMenu(QStringList *errors)
{
    cl_vMenuLines.clear();
    const auto group = [this, errors](const QString &open, const QString &caption, const QStringList &keys,
                                      const QStringList &titles, const QStringList &names) {
        // The two opening templates name their caption differently, so the placeholder is chosen
        // by the template's name.
        cl_fAddTemplate(
            cl_vMenuLines, kPage, open,
            {{open == QLatin1String("side_pages_open") ? QStringLiteral("PAGES") : QStringLiteral("DEVICES"),
              webtext::html(caption)}});
        for (int i = 0; i < keys.size(); ++i) {
            if (titles.value(i).isEmpty()) {
                const QString page = names.value(i);
                // The page being composed is passed as an empty name, which cl_fPageError takes to
                // mean the current page; another page is named outright.
                cl_fPageError(errors, QStringLiteral("Sayfa_Ad"), cl_fEmptyTitleText(),
                              page == cl_oPage->cl_vName ? QString() : page);
                return false;
            }
            cl_fAddTemplate(cl_vMenuLines, kPage, QStringLiteral("side_link"),
                            {{QStringLiteral("KEY"), webtext::html(keys.at(i))},
                             {QStringLiteral("TITLE"), webtext::html(titles.at(i))}});
        }
        cl_fAddTemplate(cl_vMenuLines, kPage, QStringLiteral("side_close"));
        return true;
    };
    // The device group is written only when the page group came through, so one run reports at
    // most one empty title.
    if (group(QStringLiteral("side_pages_open"), tr("Sayfalar"), cl_oManager->cl_vScadaPageKeys,
              cl_oManager->cl_vScadaPageTitles, cl_oManager->cl_vScadaPageNames))
        group(QStringLiteral("side_devices_open"), tr("Cihazlar"), cl_oManager->cl_vDevicePageKeys,
              cl_oManager->cl_vDevicePageTitles, cl_oManager->cl_vDevicePageNames);
}

// Writes the page's drawing area: its body element, its script and the start of the refresh
// function that objects add to. A page without a bag gets zero geometry, a white fill and no
// frame.
void _cl_html_composer::cl_fCanvas()
{
    _cl_ObjeProperties *bag = cl_oPage->cl_vPageProperties;
    QHash<QString, QString> values;
    QString border = QStringLiteral("0");
    bool framed = false;
    QString frameColour = QStringLiteral("#000000");
    QString fill = QStringLiteral("#ffffff");
    int width = 0;
    if (bag) {
        const QPointF pos = bag->cl_fPos();
        const QSizeF size = bag->cl_fSize();
        values = {{QStringLiteral("X"), webtext::number(pos.x())},
                  {QStringLiteral("Y"), webtext::number(pos.y())},
                  {QStringLiteral("W"), webtext::number(size.width())},
                  {QStringLiteral("H"), webtext::number(size.height())}};
        width = bag->cl_fGetInt(QStringLiteral("Kenar_kalınlık"));
        // The border text stays "0" only for type "Yok". "Tam" also has the frame drawn in the
        // refresh function; another type keeps its width but is not drawn there. With type "Yok"
        // and a width of 3, T is 3, B is 0 and no border lines are written.
        if (bag->cl_fGetText(QStringLiteral("Kenar_tip")) != QLatin1String("Yok"))
            border = QString::number(width);
        framed = bag->cl_fGetText(QStringLiteral("Kenar_tip")) == QLatin1String("Tam");
        frameColour = bag->cl_fGetColor(QStringLiteral("Kenar_renk")).name();
        if (bag->cl_fGetText(QStringLiteral("Doldurma_tip")) == QLatin1String("Tam"))
            fill = bag->cl_fGetColor(QStringLiteral("Doldurma_renk")).name();
    } else {
        for (const char *key : {"X", "Y", "W", "H"})
            values.insert(QLatin1String(key), QStringLiteral("0"));
    }
    values.insert(QStringLiteral("FILL"), fill);
    values.insert(QStringLiteral("FC"), frameColour);
    values.insert(QStringLiteral("T"), QString::number(width));
    values.insert(QStringLiteral("B"), border);

    cl_fAddTemplate(cl_vScriptLines, kPage, QStringLiteral("canvas_script"));
    cl_fAddTemplate(cl_vRefreshLines, kPage, QStringLiteral("canvas_refresh"));
    // In portal mode the refresh function goes without its device part.
    if (!cl_vPortalMode)
        cl_fAddTemplate(cl_vRefreshLines, kPage, QStringLiteral("canvas_refresh_devices"));
    cl_fAddTemplate(cl_vRefreshLines, kPage, QStringLiteral("canvas_refresh_fill"), values);
    if (framed)
        cl_fAddTemplate(cl_vRefreshLines, kPage, QStringLiteral("canvas_refresh_border"), values);
    cl_fAddTemplate(cl_vBodyLines, kPage, QStringLiteral("canvas_body"), values);
}

// Closes the functions that objects have filled, adds the device data and joins all lists into
// cl_vPageLines. It may run only after the last object, because the read lists and the slot table
// are complete only then, and only once for each cl_fStartPage, because it appends.
void _cl_html_composer::cl_fAssemble()
{
    cl_fAddTemplateBare(cl_vScriptLines, kPage, QStringLiteral("click_open"));
    cl_vScriptLines += cl_vClickLines;
    cl_fAddTemplateBare(cl_vScriptLines, kPage, QStringLiteral("handler_close"));
    cl_vScriptLines += cl_vLoadValueLines;
    cl_fAddTemplateBare(cl_vScriptLines, kPage, QStringLiteral("load_close"));
    cl_fAddTemplateBare(cl_vScriptLines, kPage, QStringLiteral("move_open"));
    cl_vScriptLines += cl_vMouseMoveLines;
    cl_fAddTemplateBare(cl_vScriptLines, kPage, QStringLiteral("handler_close"));
    cl_fAddTemplateBare(cl_vScriptLines, kPage, QStringLiteral("inside"));

    const QList<_cl_scadaDevice> &devices = cl_oManager->cl_vScadaCihazlari;
    QStringList deviceLines;
    QString sendBuffers;
    // A configuration page asks its devices for "info", other pages for the memory addresses in
    // their read lists.
    const QString command = cl_oPage->cl_vPageType == _cl_layer::PageWebConfig ? QStringLiteral("info")
                                                                               : QStringLiteral("readmem");
    for (int i = 0; i < devices.size(); ++i) {
        // The script gets the MAC in lower case with underscores: "AA:BB:CC:DD:EE:FF" becomes
        // "aa_bb_cc_dd_ee_ff".
        const QString mac =
            devices.at(i).cl_vMac.trimmed().toLower().replace(QLatin1Char(':'), QLatin1Char('_'));
        const QString password = webtext::js(devices.at(i).cl_vPassword);
        deviceLines += webtemplates::line(kPage, QStringLiteral("device"),
                                          {{QStringLiteral("I"), QString::number(i)},
                                           {QStringLiteral("MAC"), webtext::js(mac)},
                                           {QStringLiteral("PASSWORD"), password}});
        // One request string for each device, in device order. The project may hold more devices
        // than the fixed read lists; those beyond them get an empty list instead of an index out
        // of range.
        sendBuffers += webtemplates::line(
            kPage, QStringLiteral("send_buffer"),
            {{QStringLiteral("I"), QString::number(i)},
             {QStringLiteral("CMD"), command},
             {QStringLiteral("PASSWORD"), password},
             {QStringLiteral("LIST"), i < cl_cMaxDevices ? cl_vDeviceReadLists.at(i) : QString()}});
    }
    QStringList slotEntries;
    // Each entry pairs a register with its operand slot, as in "3100:7", and the entries are
    // joined by commas.
    for (const QPair<int, int> &entry : qAsConst(cl_vSlotTable))
        slotEntries += QStringLiteral("%1:%2").arg(entry.first).arg(entry.second);
    cl_fAddTemplate(cl_vScriptLines, kPage, QStringLiteral("devices"),
                    {{QStringLiteral("COUNT"), QString::number(devices.size())},
                     {QStringLiteral("PORT"), cl_vServerPortText},
                     {QStringLiteral("ADDRESS"), webtext::js(cl_oManager->cl_vServerIP)},
                     {QStringLiteral("SLOTS"), slotEntries.join(QLatin1Char(','))},
                     {QStringLiteral("OWN"), QString::number(cl_fOwnDevice())}},
                    {{QStringLiteral("DEVICES"), deviceLines}});
    // Only a standalone page with a key gets this block and its messages for writes that fail.
    if (!cl_vPortalMode && !cl_vPageKey.isEmpty())
        cl_fAddTemplate(cl_vScriptLines, kPage, QStringLiteral("devices_key"),
                        {{QStringLiteral("KEY"), webtext::js(cl_vPageKey)},
                         {QStringLiteral("PAGE"), webtext::js(webtext::fileComponent(cl_oPage->cl_vName))},
                         // Why a write did not reach the server, said at the
                         // field the user wrote from.
                         {QStringLiteral("OFFLINE"),
                          webtext::js(tr("Değer sunucusuna bağlantı yok; değer yazılamadı!"))},
                         {QStringLiteral("UNSERVED"),
                          webtext::js(tr("Bu adresin değeri projenin simülasyonunda yok; yazılamaz!"))},
                         {QStringLiteral("INCOMPLETE"),
                          webtext::js(tr("Yazma komutunda adres ya da değer eksik; değer yazılamadı!"))}});
    cl_fAddBare(cl_vScriptLines, sendBuffers);
    cl_fAddTemplateBare(cl_vScriptLines, kPage, QStringLiteral("one_second_open"));
    cl_vScriptLines += cl_vOneSecondLines;
    cl_fAddTemplateBare(cl_vScriptLines, kPage, QStringLiteral("one_second_close"));
    cl_fAddTemplate(cl_vRefreshLines, kPage, QStringLiteral("refresh_close"));

    // The portal gets a fragment of styles, body and scripts. A standalone page is a whole
    // document with head, menu and script includes; the head lines and the menu are not put into
    // the portal's fragment.
    if (cl_vPortalMode) {
        cl_fAddTemplateBare(cl_vPageLines, kPage, QStringLiteral("style_open"));
        cl_vPageLines += cl_vStyleLines;
        cl_fAddTemplateBare(cl_vPageLines, kPage, QStringLiteral("style_close"));
    } else {
        cl_fAddTemplateBare(cl_vPageLines, kPage, QStringLiteral("document_open"));
        cl_vPageLines += cl_vHeadLines;
        cl_vPageLines += cl_vStyleLines;
        cl_fAddTemplateBare(cl_vPageLines, kPage, QStringLiteral("head_close"));
        cl_vPageLines += cl_vMenuLines;
        cl_fAddTemplateBare(cl_vPageLines, kPage, QStringLiteral("includes"),
                            {{QStringLiteral("BASE"), webtext::html(cl_fLibraryBase())}});
    }
    // The scripts follow the body, so the elements they work on are already in the page when they
    // run.
    cl_vPageLines += cl_vBodyLines;
    cl_vPageLines += cl_vScriptLines;
    cl_vPageLines += cl_vRefreshLines;
    if (!cl_vPortalMode)
        cl_fAddTemplateBare(cl_vPageLines, kPage, QStringLiteral("document_close"));
}

// Entry point: composes one page and returns its lines. `page` must not be null. `out` tells
// whether the page has at least one web object; the lines are returned either way. Each call
// starts over with findings and copied files, so a caller must pick these up before composing the
// next page.
QStringList _cl_html_composer::cl_fComposePages(_cl_layer *page, bool *out, bool compact, QStringList *errors,
                                                const QString &outputFolder, bool portalMode,
                                                const QString &projectKey)
{
    // With no list given, errors go to a local one, so the port check below can append without a
    // test; the findings still hold them.
    QStringList scratch;
    if (!errors)
        errors = &scratch;
    cl_vCopiedFiles.clear();
    cl_oPage = page;
    cl_vOutputFolder = outputFolder;
    cl_vPortalMode = portalMode;
    cl_vPortalProjectKey = projectKey;
    cl_vCompact = compact;
    if (out)
        *out = false;

    // The settings above come first because the steps from here on read them, and the reset comes
    // before the head, which it would otherwise wipe out.
    cl_fStartPage();
    if (!portalMode)
        cl_fAddTemplate(cl_vHeadLines, kPage, QStringLiteral("head"),
                        {{QStringLiteral("BASE"), webtext::html(cl_fLibraryBase())}});
    if (portalMode)
        cl_fSideMenu(errors);
    else
        cl_fPageMenu(errors);

    // The server port is script code, not a literal: only a port number goes in.
    const QString port = cl_oManager->cl_vServerPort.trimmed();
    bool portOk = false;
    const int portNumber = port.toInt(&portOk);
    // The text must equal the number's own spelling, so "+80" and "0080" are refused although
    // toInt accepts them. On refusal the script gets 0, which keeps it well formed, and the
    // finding is marked as a server one.
    if (portOk && portNumber >= 0 && portNumber <= 65535 && port == QString::number(portNumber)) {
        cl_vServerPortText = port;
    } else {
        cl_vServerPortText = QStringLiteral("0");
        _cl_webFinding finding;
        finding.cl_vServer = true;
        finding.cl_vProperty = QStringLiteral("Server_port");
        finding.cl_vText = tr("Scada server port numarası geçersiz! \"%1\" yerine 0 ile 65535 arası bir port "
                              "numarası girilmeli.")
                               .arg(port);
        errors->append(finding.cl_vText);
        cl_vFindings.append(finding);
    }

    cl_fCanvas();

    QList<QPair<int, _cl_object *>> objects;
    for (int n = 0; n < _cl_layer::cl_cTableSize; ++n) {
        _cl_object *object = page->cl_fObject(n);
        if (!cl_fIsWebObject(object))
            continue;
        if (out)
            *out = true;
        objects.append(qMakePair(int(object->cl_vProperties->cl_vBagInt2), object));
    }
    // Objects are written in ascending cl_vBagInt2, and equal values keep their table order:
    // values 2, 1, 1 in places 0, 1, 2 are written as 1, 2, 0. A sort that is not stable could
    // change the output from run to run.
    std::stable_sort(objects.begin(), objects.end(),
                     [](const QPair<int, _cl_object *> &a, const QPair<int, _cl_object *> &b) {
                         return a.first < b.first;
                     });
    for (const auto &entry : qAsConst(objects)) {
        cl_oObject = entry.second;
        cl_fComposeObject(errors);
    }
    // Cleared so that a finding made after the loop is not put down to the last object.
    cl_oObject = nullptr;

    cl_fAssemble();
    return cl_vPageLines;
}

// Chooses the writer by the kind number in the bag. Writers work on cl_oObject, so it must be set
// before the call. An object without a bag is skipped here, and the writers rely on that.
void _cl_html_composer::cl_fComposeObject(QStringList *errors)
{
    if (!cl_fBag())
        return;
    switch (cl_fBag()->cl_vBagInt) {
    case 0:
        cl_fWriteBackground(errors);
        break;
    case 1:
        cl_fWriteEllipse(errors);
        break;
    case 2:
        cl_fWritePolygon(errors);
        break;
    case 3:
        cl_fWriteLine(errors);
        break;
    case 4:
        cl_fWriteRadialGauge(errors);
        break;
    case 5:
        // The background goes first in the kinds that have one, because the writers append to the
        // same lists and the text has to come after what lies behind it.
        cl_fWriteBackground(errors);
        cl_fWriteStaticText(errors);
        break;
    case 6:
        cl_fWriteBackground(errors);
        cl_fWriteNumericDisplay(errors);
        break;
    case 7:
        cl_fWriteLinearGauge(errors);
        break;
    case 8:
        cl_fWritePageButton(errors);
        break;
    case 9:
        cl_fWriteStaticImage(errors);
        break;
    case 10:
        cl_fWriteNumericEdit(errors);
        break;
    case 11:
        cl_fWriteDeviceStatus(errors);
        break;
    case 12:
        cl_fWriteValueImage(errors);
        break;
    case 13:
        cl_fWriteImageButton(errors);
        break;
    case 14:
        cl_fWriteKnob(errors);
        break;
    case 15:
        cl_fWriteSlider(errors);
        break;
    case 17:
        cl_fWriteChart(errors);
        break;
    case 18:
        cl_fWriteBackground(errors);
        cl_fWriteMessageBox(errors);
        break;
    default:
        // 16 carries the server settings only; other kinds are not web elements.
        break;
    }
}

} // namespace lumera
