// The command library of the editor with its favourites, the choice lists
// that follow the project's items, the link state and the link timers.
#include "ladder/editor/editor.h"

#include "build/buildsources.h"
#include "core/commandindex.h"
#include "core/commandlibraryreader.h"
#include "core/globalenv.h"
#include "core/languagetext.h"
#include "core/logcategories.h"
#include "core/operandmanager.h"
#include "hardware/modulbase.h"
#include "hardware/otumkonfig.h"
#include "ladder/editor/editorwidget.h"
#include "ladder/editor/komutpaleti.h"
#include "ladder/editor/projectsection.h"
#include "ladder/editor/projeogesi.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/object.h"

#include <QDebug>
#include <QDir>
#include <QShortcut>
#include <QTimer>

namespace lumera {

namespace {

// Must run before the reader reads.
void setReaderLanguage(_cl_commandLibraryReader &reader)
{
    // The library speaks the language the run speaks (one chosen under
    // "Ayarlar" since the start is for the next start); until the general
    // settings are read the reader keeps its own code and the environment's
    // index.
    if (!cl_oGlobalEnv->cl_vLanguages.contains(cl_oGlobalEnv->cl_fLanguageInEffectName()))
        return;
    const _cl_languageRecord language = cl_oGlobalEnv->cl_fLanguageInEffect();
    // The index is taken over as it is, but an empty code would wipe the one the reader starts
    // with, so that one is kept.
    reader.cl_vLanguageIndex = language.cl_vLangIndex;
    if (!language.cl_vLangCode.isEmpty())
        reader.cl_vLanguageCode = language.cl_vLangCode;
}

} // namespace

bool _cl_editor::cl_fKomutKutuphanesiAyarOku()
{
    // The reader is bound to the editor's own library and fills it in place; there is no separate
    // result to take over.
    _cl_commandLibraryReader reader(&cl_oKutuphane);
    // With no path set the reader uses the file path it starts with.
    if (!cl_vLibraryPath.isEmpty())
        reader.cl_vFilePath = cl_vLibraryPath;
    setReaderLanguage(reader);
    const bool read = reader.cl_fKomutKutuphanesiAyarOku();
    cl_fTellLibraryRefused(reader);
    return read;
}

// The full read, next to the settings read above. It also needs the operand manager, the project's
// format version and the editor itself; path, language and the report of a refused file are
// handled alike in both, so a change to one belongs in the other.
bool _cl_editor::cl_fKomutKutuphanesiOku()
{
    _cl_commandLibraryReader reader(&cl_oKutuphane);
    if (!cl_vLibraryPath.isEmpty())
        reader.cl_vFilePath = cl_vLibraryPath;
    setReaderLanguage(reader);
    const bool read = reader.cl_fKomutKutuphanesiOku(cl_vOperandManager, cl_vFormatVersion, this);
    cl_fTellLibraryRefused(reader);
    return read;
}

void _cl_editor::cl_fTellLibraryRefused(const _cl_commandLibraryReader &reader)
{
    // Without its library a project has no commands to show or build: the
    // user learns which file it is and why it was not read.
    if (!reader.cl_vReadError.isEmpty())
        emit cl_fUyar(tr("Komut kütüphanesi okunamadı: %1 (%2)")
                          .arg(QDir::toNativeSeparators(reader.cl_vFilePath), reader.cl_vReadError),
                      1);
}

void _cl_editor::cl_fKonfigKomutlarYukle()
{
    // Until a CPU is configured the library, the palette and the choice lists all stay as they
    // are.
    if (!cl_vOperandManager->cl_vCpuConfigured)
        return;
    // The order matters. The palette is built from the library just read, and the choice lists
    // below are written into that library's command definitions by cl_fSetChoices, so they have to
    // follow the read.
    cl_fKomutKutuphanesiOku();
    cl_fKomutKutusuYap();
    cl_fApplyButtonFonts();
    cl_fUpdateSubProgramList();
    cl_fUpdateKumeComboNames();
    cl_fUpdateMesajComboNames();
    cl_fProjeListesiniFiltrele();
    qCDebug(cl_vEditorLog) << "_cl_editor::cl_fKonfigKomutlarYukle()";
}

// ---- Favourites -------------------------------------------------------------------

void _cl_editor::cl_fFavouritesCleared()
{
    // Favourites arrive in a fixed order: this call empties the old ones, cl_fFavouriteAdded and
    // cl_fShortcutAdded bring the new ones, and cl_fFavouritesDone lays them out.
    if (cl_oKomutPaleti)
        cl_oKomutPaleti->cl_fButonlariTemizle();
    // The shortcuts are children of the editor, and the guarded pointers turn null if one has
    // already gone, so the delete then does nothing. Without the delete an old digit key would
    // stay active beside the new one.
    for (const QPointer<QShortcut> &shortcut : qAsConst(cl_vFavoriKisayollari))
        delete shortcut;
    cl_vFavoriKisayollari.clear();
    cl_vQuickSearchEntries.clear();
}

void _cl_editor::cl_fFavouriteAdded(const QString &commandKey, const QString &iconFile, int commandIndex,
                                    const QString &description, const QString &tooltip)
{
    if (cl_oKomutPaleti)
        cl_oKomutPaleti->cl_fButonEkle(commandKey, iconFile, commandIndex, description, tooltip);
}

void _cl_editor::cl_fShortcutAdded(int digit, int commandIndex)
{
    // The digit has to be 0 to 9: the key codes run on from Key_0, so 3 gives Key_3, while 10
    // would already be the colon key.
    auto *shortcut = new QShortcut(QKeySequence(Qt::Key_0 + digit), this);
    // Only while the page has the keyboard: a digit typed into a table or a
    // field beside it (a watch table's value, the find list) is the user's
    // text there and places no command.
    shortcut->setContext(Qt::WidgetShortcut);
    // The activated signal carries no argument, so the command's number is kept as text on the
    // shortcut itself.
    shortcut->setWhatsThis(QString::number(commandIndex));
    connect(shortcut, &QShortcut::activated, this, &_cl_editor::cl_fShortCutClicked);
    // Kept in the list so that cl_fFavouritesCleared can find and delete it.
    cl_vFavoriKisayollari.append(shortcut);
}

void _cl_editor::cl_fFavouritesDone()
{
    if (!cl_oKomutPaleti)
        return;
    // Once, after the last button is in, and before the filter by page type below.
    cl_oKomutPaleti->cl_fButonlariDiz();
    int type = _cl_layer::PagePowerOn;
    // An open C program goes before the active page, which may still be set behind it. With
    // neither, the palette shows what belongs to a power-on page.
    if (cl_vCProgramAcik)
        type = _cl_layer::PageCProgram;
    else if (cl_oAktifLayer)
        type = cl_oAktifLayer->cl_vPageType;
    cl_oKomutPaleti->cl_fLayerTipineGoreGoster(type);
}

// ---- Choice lists ------------------------------------------------------------------
// Commands that take a project thing (a sub-program, a screen, a group, a
// message, a PID loop) offer it from the choice list of an operand slot; the
// lists are rewritten here after the things change.

namespace {

// Sub-program calls and the screen command.
constexpr int kCallCommands[] = {cl_cCallCommand, cl_cCallWithParametersCommand};
constexpr int kScreenCommand = cl_cScreenCommand;
// Group commands: slot 0 offers every group (76 only the groups not of
// unsigned char), some also slots 1 and 2.
constexpr int kGroupCommands[] = {74,  75,  77,  78,  79,  80,  81,  82,  124,
                                  125, 126, 174, 186, 195, 196, 197, 198, 211};
constexpr int kMessageCommand = cl_cMessageCommand;
constexpr int kPidCommands[] = {cl_cPidCommand, 123};
constexpr int kPidBlockCommand = 162;

// These are the commands of kCallCommands together with kScreenCommand; a command added there has
// to be added here too, or cl_fUpdateCallComboOperands passes it by.
bool isCallOrScreenCommand(int index)
{
    return index == cl_cCallCommand || index == cl_cScreenCommand || index == cl_cCallWithParametersCommand;
}

bool isLibraryGroupCommand(int index)
{
    return (index >= 74 && index <= 82) || (index >= 124 && index <= 126);
}

// The same text once per language of the project's command library.
QStringList oncePerLanguage(const QString &text, const _cl_commandLibrary &library)
{
    // The user's own names have no translation, so each language gets the same one: with three
    // languages "Motor" becomes Motor, Motor, Motor.
    QStringList texts;
    for (int i = 0; i < library.cl_vLngPacketCount; ++i)
        texts.append(text);
    return texts;
}

// An item is either a C program or a page and takes its name from that. If the part is missing the
// name is empty, which cl_fUpdateSubProgramList takes as not callable.
QString itemName(const _cl_projeOgesi *item)
{
    if (item->cl_vTur == _cl_projeOgesi::CProgram)
        return item->cl_oCProgram ? item->cl_oCProgram->cl_vAd : QString();
    return item->cl_oLayer ? item->cl_oLayer->cl_vName : QString();
}

} // namespace

void _cl_editor::cl_fSetChoices(int commandIndex, int slot, const QStringList &names,
                                const QStringList &values, const QList<QStringList> &texts, bool keepTexts)
{
    _cl_commandDef *entry = cl_oKutuphane.cl_fEntry(commandIndex);
    // A command the library lacks, or a slot it does not have, is passed over silently. That lets
    // the callers go through fixed lists of command numbers whatever library is loaded.
    if (!entry || slot < 0 || slot >= entry->cl_vOperandDefs.size())
        return;
    _cl_commandOperandDef &definition = entry->cl_vOperandDefs[slot];
    // Names and values belong together by position. The group commands pass no values, so their
    // choices have names and texts only.
    definition.cl_vItemNames = names;
    definition.cl_vItemValues = values;
    // The PID commands come this way: their names and values change while the texts stay
    // untouched.
    if (keepTexts)
        return;
    // The texts are kept by position, so a shorter list would leave old ones behind: going from
    // five names to three, those at 3 and 4 would remain.
    definition.cl_vItemTexts.clear();
    for (int i = 0; i < texts.size(); ++i)
        definition.cl_vItemTexts.insert(i, texts.at(i));
}

void _cl_editor::cl_fUpdateSubProgramList()
{
    // The page list starts with an empty entry, so its first choice stands for no page.
    QStringList callNames, callValues, pageList{QString()};
    QList<QStringList> callTexts;
    int position = 0;
    for (auto it = cl_vProjeOgeleri.cbegin(); it != cl_vProjeOgeleri.cend(); ++it, ++position) {
        _cl_projeOgesi *item = it.value();
        // A side effect to keep in mind: every item gets its position in the map's key order,
        // counted from 0, whether or not it lands in one of the lists.
        item->cl_vSira = position;
        const QString name = itemName(item);
        const bool cProgram = item->cl_vTur == _cl_projeOgesi::CProgram;
        const int type = item->cl_oLayer ? item->cl_oLayer->cl_vPageType : -1;
        // The main page and the power-on page cannot be called, and nothing without a name can. A
        // C program needs only its name.
        if (!name.isEmpty() && (cProgram || (item->cl_oLayer && type != _cl_layer::PageMain &&
                                             type != _cl_layer::PagePowerOn))) {
            callNames.append(name);
            // The value is the call as it stands in the code, made from the item's key and not
            // from its position: key 12 gives altprog12().
            callValues.append(QStringLiteral("altprog") + QString::number(it.key()) + QStringLiteral("()"));
            callTexts.append(oncePerLanguage(name, cl_oKutuphane));
        }
        if (item->cl_vTur == _cl_projeOgesi::Scada || item->cl_vTur == _cl_projeOgesi::ScadaKonfig ||
            item->cl_vTur == _cl_projeOgesi::Ekran)
            pageList.append(name);
    }
    QStringList screens;
    // Screens come from the page list, not from the project items, because their place among the
    // panel pages is what the screen command uses as its value below.
    for (const _cl_layer *page : qAsConst(cl_oLayerList)) {
        if (page->cl_vPageType == _cl_layer::PagePanel || page->cl_vPageType == _cl_layer::PagePanelMain)
            screens.append(page->cl_vName);
    }
    cl_vOperandManager->cl_vSayfaListesi = pageList;
    cl_vOperandManager->cl_vEkranListesi = screens;

    for (int command : kCallCommands)
        cl_fSetChoices(command, 0, callNames, callValues, callTexts);
    QStringList screenValues;
    QList<QStringList> screenTexts;
    for (int i = 0; i < screens.size(); ++i) {
        // The second panel page gets "1". Removing or moving a page shifts these numbers, which is
        // why stored values have to be followed up in cl_fUpdateCallComboOperands.
        screenValues.append(QString::number(i));
        screenTexts.append(oncePerLanguage(screens.at(i), cl_oKutuphane));
    }
    cl_fSetChoices(kScreenCommand, 0, screens, screenValues, screenTexts);
}

void _cl_editor::cl_fUpdateCallComboOperands(int layerindexi)
{
    for (_cl_layer *page : qAsConst(cl_oLayerList)) {
        // The table can have gaps, so the whole of it is walked and empty places are skipped.
        for (int n = 0; n < _cl_layer::cl_cTableSize; ++n) {
            _cl_object *object = page->cl_fObject(n);
            if (!object || !isCallOrScreenCommand(object->cl_vCommandIndex))
                continue;
            // The record's value text, not its choice (cl_vText): the choice
            // follows the deleted page by its position in the list (the
            // objects' own renumbering when the page goes).
            _cl_operandDataDeger *record = object->cl_fOperand(0);
            if (!record)
                continue;
            const int value = record->cl_vLiveValue.toInt(); // 0 when not a number
            // Values from layerindexi upwards move down by one. With layerindexi 2, the values 0
            // and 1 stay, 2 becomes 1 and 3 becomes 2. A text that is not a number counts as 0 and
            // so stays as it is for a layerindexi of 1 or more.
            if (value + 1 > layerindexi)
                record->cl_vLiveValue = QString::number(value - 1);
        }
    }
}

void _cl_editor::cl_fUpdateSimulatorWidget()
{
    // Has no effect.
}

void _cl_editor::cl_fUpdateKumeComboNames()
{
    QStringList all, notBytes;
    QList<QStringList> allTexts, notByteTexts;
    for (int i = 0; i < cl_oGroupSection->cl_fGroupCount(); ++i) {
        const QString name = cl_oGroupSection->cl_fGroupName(i);
        all.append(name);
        allTexts.append(oncePerLanguage(name, cl_oKutuphane));
        // The blank at the end is part of the type name; without it the comparison would never
        // match and byte groups would be offered to command 76.
        if (cl_oGroupSection->cl_fGroupCTypeName(i) != QLatin1String("unsigned char ")) {
            notBytes.append(name);
            notByteTexts.append(oncePerLanguage(name, cl_oKutuphane));
        }
    }
    // Command 76 is left out of kGroupCommands on purpose of this filter: in that list it would
    // get all groups in the loop below.
    cl_fSetChoices(76, 0, notBytes, QStringList(), notByteTexts);
    for (int command : kGroupCommands)
        cl_fSetChoices(command, 0, all, QStringList(), allTexts);
    // Command 174 offers groups in slots 0 and 2 but not in slot 1; the three commands below offer
    // them in 0, 1 and 2.
    cl_fSetChoices(174, 2, all, QStringList(), allTexts);
    for (int command : {186, 195, 211}) {
        cl_fSetChoices(command, 1, all, QStringList(), allTexts);
        cl_fSetChoices(command, 2, all, QStringList(), allTexts);
    }
}

void _cl_editor::cl_fReadBuildSettings()
{
    // The messages take their one reading of the relay, and the message
    // command's code is made from it again: what the build checks is what
    // it writes. Nothing of the project changes.
    if (_cl_messageSource *messages = cl_fMessageSource())
        messages->cl_fReadSettings();
    // cl_fUpdateMesajComboNames marks the project as changed. The flag is put back afterwards, so
    // a build alone never makes the project look edited, and a change made before it is not lost.
    const bool modified = cl_vDegisiklikVar;
    cl_fUpdateMesajComboNames();
    cl_vDegisiklikVar = modified;
}

void _cl_editor::cl_fUpdateMesajComboNames()
{
    QStringList names, values;
    QList<QStringList> texts;
    for (int i = 0; i < cl_oMessageSection->cl_fMessageCount(); ++i) {
        const QString name = cl_oMessageSection->cl_fMessageName(i);
        names.append(name);
        // The choice's value is the message's finished code, so a change to a message or its
        // settings reaches the command only when this runs again.
        values.append(cl_oMessageSection->cl_fMessageCode(i));
        texts.append(oncePerLanguage(name, cl_oKutuphane));
    }
    cl_fSetChoices(kMessageCommand, 0, names, values, texts);
    cl_vDegisiklikVar = true;
}

void _cl_editor::cl_fUpdateMesajEditorKumeNames()
{
    QList<_cl_messageGroupChoice> choices;
    for (int i = 0; i < cl_oGroupSection->cl_fGroupCount(); ++i) {
        _cl_messageGroupChoice choice;
        choice.cl_vName = cl_oGroupSection->cl_fGroupName(i);
        // The variable name follows the group's position: the third group gets cl_vKumeNo2. After
        // a group is removed or moved the list has to be made again, or the names point to other
        // groups.
        choice.cl_vVariableName = QStringLiteral("cl_vKumeNo") + QString::number(i);
        choice.cl_vTypeCode = cl_oGroupSection->cl_fGroupTypeCode(i);
        choice.cl_vMemberCount = cl_oGroupSection->cl_fGroupMemberCount(i);
        choices.append(choice);
    }
    cl_vOperandManager->cl_vMesajKumeListesi = choices;
}

void _cl_editor::cl_fUpdatePIDComboList()
{
    QStringList names, values;
    for (int i = 0; i < cl_oPidSection->cl_fPIDCount(); ++i) {
        const QString name = cl_oPidSection->cl_fPIDName(i);
        // Loops without a name are left out, so a place in the choice list is not the loop's
        // index. Of three loops with the middle one unnamed, the third stands second in the list;
        // its value still comes from its own number.
        if (name.isEmpty())
            continue;
        names.append(name);
        values.append(QString::number(cl_oPidSection->cl_fPIDNumber(i)));
    }
    for (int command : kPidCommands)
        cl_fSetChoices(command, 0, names, values, {}, true);
    // Sent last, when the new lists are already in the library.
    emit cl_fPIDUpdated();
}

void _cl_editor::cl_fUpdateSCADAPLCCPUList()
{
    // Both lists are emptied first and then collected afresh from the web configuration pages, so
    // nothing of a removed page is left over.
    cl_vOperandManager->cl_vScadaCihazlari.clear();
    cl_vOperandManager->cl_vServerIP.clear();
    for (_cl_layer *page : qAsConst(cl_oLayerList)) {
        if (page->cl_vPageType == _cl_layer::PageWebConfig)
            page->cl_fCollectScadaDevices();
    }
}

void _cl_editor::cl_fDeviceChosen(const QString &mac, const QString &name, const QString &password)
{
    // A copy of the list is walked, so the loop holds even if a page's answer changes
    // cl_oLayerList.
    const QList<_cl_layer *> pages = cl_oLayerList;
    for (_cl_layer *page : pages)
        page->cl_fGetMacAdresFromDeviceList(mac, name, password);
}

bool _cl_editor::cl_fPIDPairServed(const QString &first, const QString &second) const
{
    // Asks the module in each slot in turn, passing over empty slots. Only the answer 333 counts
    // as served, and the first such answer ends the search.
    for (auto it = cl_oKonfig->cl_oSlotlar.cbegin(); it != cl_oKonfig->cl_oSlotlar.cend(); ++it) {
        if (it.value().cl_oModul && it.value().cl_oModul->cl_fPIDOperandAdDegisti(first, second) == 333)
            return true;
    }
    return false;
}

void _cl_editor::cl_fUpdateDisabledOperansd()
{
    static const QString placeholder = QStringLiteral("nullandhidedvariable");
    for (_cl_layer *page : qAsConst(cl_oLayerList)) {
        // Runs at every open: pages without the block stay unbuilt.
        if (!page->cl_fHoldsCommand(kPidBlockCommand))
            continue;
        for (int n = 0; n < _cl_layer::cl_cTableSize; ++n) {
            _cl_object *object = page->cl_fObject(n);
            // Slots 6 and 7 are touched below, so a block with fewer than eight slots is left
            // alone.
            if (!object || object->cl_vCommandIndex != kPidBlockCommand || object->cl_fSlotCount() < 8)
                continue;
            const _cl_operandDataDeger *first = object->cl_fOperand(0);
            const _cl_operandDataDeger *second = object->cl_fOperand(1);
            // The pair in slots 0 and 1 decides. While one of them is empty nothing is known, and
            // slots 6 and 7 stay as they are.
            if (!first || !second)
                continue;
            if (cl_fPIDPairServed(first->cl_vName, second->cl_vName)) {
                for (int slot : {6, 7}) {
                    if (object->cl_fOperand(slot))
                        continue;
                    // Asked for by one fixed name, so the blocks share a single hidden record
                    // instead of adding one each.
                    _cl_operandDataDeger *filler = cl_vOperandManager->cl_fGetOrCreateOperand(placeholder);
                    if (!filler)
                        continue;
                    filler->cl_vRetentive = false;
                    filler->cl_vHidden = true;
                    object->cl_fSetOperand(slot, filler);
                }
                // A second pass after the filling, so that operands the user had put there are
                // disabled as well as the placeholder.
                for (int slot : {6, 7}) {
                    if (_cl_operandDataDeger *operand = object->cl_fOperand(slot))
                        operand->cl_vDisabled = true;
                }
            } else {
                for (int slot : {6, 7}) {
                    const _cl_operandDataDeger *operand = object->cl_fOperand(slot);
                    // Only operands marked as disabled are taken out, so that the slot is free
                    // again; one the user has entered and that was never disabled stays.
                    if (operand && operand->cl_vDisabled)
                        object->cl_fSetOperand(slot, nullptr);
                }
            }
            object->update();
        }
    }
}

int _cl_editor::cl_fUstBolumindexnoVerClassidden(int layerclassid)
{
    const QList<_cl_pageKindGroup> &groups = cl_oKutuphane.cl_vAltProgramListesi;
    for (int g = 0; g < groups.size(); ++g) {
        for (const _cl_pageKind &kind : groups.at(g).cl_vKinds) {
            if (kind.cl_vPageType == layerclassid)
                return g;
        }
    }
    // A page type found in no group gives 0, the same as one found in the first group, so callers
    // cannot tell the two apart.
    return 0;
}

// ---- Link state ------------------------------------------------------------------

void _cl_editor::plclinkdelayok()
{
    // The tool is named by its translated title, not by a number or pointer.
    cl_fSetToolsEnabled({tr("Çevrimiçi bağlantı")}, true);
}

} // namespace lumera
