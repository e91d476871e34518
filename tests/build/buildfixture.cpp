/*
 * Builds a small project in memory and presents it to the code generator as its host. The base
 * class makes the operand manager and loads the command library, then pages, wires, modules,
 * groups and C programs are added over that one manager. The generator reads all of it back
 * through the host methods, and its findings are collected in lists that a test can inspect.
 * RecordingModule stands in for hardware, logging the calls it gets and answering from preset
 * fields. The project has to be complete before generateLists runs the passes.
 */
#include "tests/build/buildfixture.h"

#include "core/commandlibraryreader.h"
#include "core/globalenv.h"
#include "core/pidblockinfo.h"
#include "core/commanddef.h"
#include "hardware/konfigslot.h"
#include "ladder/scene/connector.h"
#include "ladder/scene/object.h"
#include "tables/kumepage.h"
#include "tests/support/scenehost/choiceoperand.h"
#include "tests/support/testenvironment.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMap>

namespace lumera::test {

namespace {

void writePicture(const QString &path)
{
    // QImage::save does not create folders, so the path has to exist first.
    QDir().mkpath(QFileInfo(path).path());
    QImage image(68, 58, QImage::Format_ARGB32);
    image.fill(Qt::white);
    image.save(path);
}

bool isNumber(const QString &text)
{
    // The conversion uses the C locale whatever the system language: "2.5" and "1e3" count as
    // numbers, "2,5" and an empty text do not.
    bool ok = false;
    text.toDouble(&ok);
    return ok;
}

} // namespace

// The manager gets the raw storage of cl_vSlotArray, not the vector, so the vector must not be
// resized while the manager exists.
BuildProjectData::BuildProjectData(const QString &library) : cl_vSlotArray(cl_vOperandSlotCount, nullptr)
{
    const QString pictures = cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("PLCData/tr/commandimages/");
    writePicture(pictures + QStringLiteral("kontak.png"));
    writePicture(pictures + QStringLiteral("bobin.png"));
    cl_vOperands = new _cl_operandManager(cl_vSlotArray.data());
    _cl_commandLibraryReader reader(&cl_vLibrary);
    reader.cl_vFilePath = library.isEmpty() ? fixturePath(QStringLiteral("build/clib_build.xml")) : library;
    reader.cl_fKomutKutuphanesiAyarOku();
    reader.cl_fKomutKutuphanesiOku(cl_vOperands, 13, nullptr);
}

BuildProjectData::~BuildProjectData()
{
    // Runs after ~BuildProject has dropped the pages, modules and tables that were given this
    // manager; the slot array, being a member, goes only after this body.
    delete cl_vOperands;
}

// BuildProjectData is the first base, so the library and the manager already exist when the layer
// host and the tables receive them.
BuildProject::BuildProject(const QString &library)
    : BuildProjectData(library),
      _cl_basicLayerHost(&(this->BuildProjectData::cl_vLibrary), BuildProjectData::cl_vOperands),
      cl_vKonfig(std::make_unique<_cl_oTumKonfig>(cl_vOperands)),
      cl_vLogTab(std::make_unique<_cl_logtab>(cl_vOperands)),
      cl_vKumeWidget(std::make_unique<_cl_kume_widget>(cl_vOperands))
{}

// Left to the members' own destruction, the pages would go after the tables and the configuration,
// since members are destroyed in reverse order of declaration.
BuildProject::~BuildProject()
{
    // Pages call their host until they are gone; modules may hold PID records.
    cl_vPages.clear();
    cl_vKonfig.reset();
    cl_vKumeWidget.reset();
    cl_vLogTab.reset();
}

// The project owns the page; the returned pointer stays valid when more pages are added, because
// the vector moves only the owning pointers.
_cl_layer *BuildProject::page(int pageType)
{
    auto layer = std::make_unique<_cl_layer>(cl_vOperands, this, _cl_layer::cl_fDefaultSceneRect(pageType));
    layer->cl_vPageType = pageType;
    // The name counts pages only, while the number comes from the counter shared with C programs:
    // page, C program, page gives Sayfa0 (100), CProgram101 (101) and Sayfa1 (102).
    layer->cl_vName = QStringLiteral("Sayfa%1").arg(cl_vPages.size());
    layer->cl_vPageNumber = cl_vNextNumber++;
    cl_vPages.push_back(std::move(layer));
    return cl_vPages.back().get();
}

int BuildProject::cProgram(const QString &text)
{
    const int number = cl_vNextNumber++;
    cl_vCPrograms.append({number, text, QStringLiteral("CProgram%1").arg(number)});
    return number;
}

QList<_cl_buildHost::SubProgram> BuildProject::cl_fSubProgramMap() const
{
    // The editor's map holds every project item by its number.
    QMap<int, SubProgram> map;
    // The map sorts by number, so pages and C programs come out in the order they were added. An
    // ordinary page 100, a C program 101 and a page 102 of type 30 give kinds 0, 1 and 3.
    for (const auto &layer : cl_vPages) {
        const int type = layer->cl_vPageType;
        map.insert(layer->cl_vPageNumber, {type >= 29 && type <= 32 ? 3 : 0, layer->cl_vPageNumber});
    }
    for (const CProgram &program : cl_vCPrograms)
        map.insert(program.cl_vNumber, {1, program.cl_vNumber});
    return map.values();
}

void BuildProject::generateLists()
{
    cl_vGen.cl_fPreBuildPass(_cl_codeGenerator::cl_cBuildMode);
    cl_vGen.cl_fKumeCompile();
    cl_vGen.cl_fModulCompileInit();
    cl_vGen.cl_fLadderPIDCompile();
    cl_vGen.cl_fModulCompile();
    cl_vGen.cl_fUpdateMainPLCDegiskenler();
}

_cl_operandDataDeger *BuildProject::operand(const QString &name, const QString &type)
{
    // An operand that already exists is reused and its data type overwritten, for every user of
    // that name.
    _cl_operandDataDeger *record = cl_vOperands->cl_fGetOrCreateOperand(name);
    record->cl_vDataType = type;
    return record;
}

void BuildProject::group(const QString &name, const QString &type, const QStringList &members)
{
    // A repeated name keeps the first group's type and members, even if the new call differs.
    if (cl_vGroups.contains(name))
        return;
    _cl_kume_page *page = cl_vKumeWidget->cl_fAddGroup();
    page->cl_vName = name;
    // The type must be set before the C type name, sort function name and type code are read from
    // the page below.
    page->findChild<QComboBox *>(QStringLiteral("comboBox"))->setCurrentText(type);
    page->cl_vMembers = members;
    for (const QString &member : members)
        operand(member, type);
    _cl_groupInfo info;
    info.cl_vFound = true;
    info.cl_vMemberCount = members.size();
    // The page was added above, so its index is the size less one: the first group becomes
    // cl_vKumeNo0.
    info.cl_vVariableName = QStringLiteral("cl_vKumeNo%1").arg(cl_vKumeWidget->cl_vPages.size() - 1);
    info.cl_vCTypeName = page->cl_fCTypeName();
    info.cl_vSortFunctionName = page->cl_fSortFunctionName();
    cl_vGroups.insert(name, info);
    cl_vGroupTypeCodes.insert(name, page->cl_fTypeCode());
}

_cl_operandDataDeger *BuildProject::choice(_cl_object *object, int slot, const QString &item,
                                           const QString &value)
{
    // The slot definition belongs to the library entry, so an item added to it is there for other
    // objects of the same command too.
    _cl_commandDef *def = BuildProjectData::cl_vLibrary.cl_fEntry(object->cl_vCommandIndex);
    return cl_fChoiceOperand(def->cl_vOperandDefs[slot], cl_vOperands,
                             QStringLiteral("kybcombo_%1").arg(++cl_vComboCount), item, value);
}

_cl_object *BuildProject::place(_cl_layer *page, int commandIndex, int column, int row,
                                const QStringList &operands)
{
    // Cells are 90 wide and 110 high: column 2, row 1 lies 180 right of the first column, at y
    // 160.
    _cl_object *object = page->cl_fCreateObject(
        commandIndex, QPointF(_cl_layer::cl_cFirstColumnX + 90 * column, 50 + 110 * row));
    Q_ASSERT(object);
    // Names beyond the object's slot count are ignored.
    for (int slot = 0; slot < operands.size() && slot < object->cl_fSlotCount(); ++slot) {
        const QString &name = operands.at(slot);
        if (name.isEmpty())
            continue;
        _cl_operandDataDeger *record = cl_vOperands->cl_fFindOperand(name);
        // Only a missing operand gets a type here; an existing one keeps its own. "12" becomes
        // Sbt, another name takes the slot's first item name, or Bit if the slot lists none.
        if (!record) {
            const QString type =
                isNumber(name) ? QStringLiteral("Sbt")
                               : object->cl_vCommandDef->cl_vOperandDefs.at(slot).cl_vItemNames.value(0);
            record = operand(name, type.isEmpty() ? QStringLiteral("Bit") : type);
        }
        object->cl_fSetOperand(slot, record);
    }
    return object;
}

void BuildProject::rail(_cl_layer *page, _cl_object *object)
{
    // A link is stored on both sides, in the connector's target list and in the object's input
    // number, and the two must agree.
    const int number = page->cl_fFreeConnectorNumber();
    _cl_connector *connector = page->cl_fCreateConnector(number);
    connector->cl_vRail = true;
    connector->cl_fAddTarget(object->cl_vItemNo);
    object->cl_vInputConnector = number;
}

// All objects share one connector, so parallel branches belong in a single call: {a, b} to {c}
// joins a and b. A second call would overwrite the connector numbers the objects hold.
void BuildProject::wire(_cl_layer *page, const QList<_cl_object *> &from, const QList<_cl_object *> &to)
{
    const int number = page->cl_fFreeConnectorNumber();
    _cl_connector *connector = page->cl_fCreateConnector(number);
    for (_cl_object *object : from) {
        connector->cl_fAddSource(object->cl_vItemNo);
        object->cl_vOutputConnector = number;
    }
    for (_cl_object *object : to) {
        connector->cl_fAddTarget(object->cl_vItemNo);
        object->cl_vInputConnector = number;
    }
}

void BuildProject::rung(_cl_layer *page, const QList<_cl_object *> &objects)
{
    // The list must not be empty. Three objects give three connectors: one from the rail and two
    // between neighbours.
    rail(page, objects.first());
    for (int i = 1; i < objects.size(); ++i)
        wire(page, {objects.at(i - 1)}, {objects.at(i)});
}

void BuildProject::addModule(int slot, _clmodulbase *module)
{
    // Slot and manager are set before the module enters the configuration; cl_fKodUret needs the
    // manager to record its markers.
    module->cl_vSlotNo = slot;
    module->cl_vOperandManager = cl_vOperands;
    _cl_konfigslot record;
    record.cl_vModel = module->cl_vModelEtiketi;
    record.cl_oModul = module;
    cl_vKonfig->cl_oSlotlar.insert(slot, record);
}

void BuildProject::cpu(int typeCode, bool dataLogging)
{
    // With a null log this module answers the build but records no calls.
    auto *module = new RecordingModule(QStringLiteral("CPU"), nullptr);
    module->cl_vCPUTipKodu = typeCode;
    module->cl_vCPUIsareti = 500;
    module->cl_vCPUBayrak3 = dataLogging ? 1 : 0;
    addModule(0, module);
}

void BuildProject::cl_fSetGenHata()
{
    // The error goes to both the page host's own state and the generator.
    _cl_basicLayerHost::cl_fSetGenHata();
    cl_vGen.cl_fSetMissingParameter();
}

void BuildProject::cl_fAddTempVar(const QString &name, std::unique_ptr<_cl_operandDataDeger> record)
{
    cl_vGen.cl_fAddGeneratedVariable(name, std::move(record));
}

QList<_cl_layer *> BuildProject::cl_fBuildPages() const
{
    QList<_cl_layer *> pages;
    for (const auto &layer : cl_vPages)
        pages.append(layer.get());
    return pages;
}

bool BuildProject::cl_fLinkedRevision(QString *revision) const
{
    // The caller's text is left untouched when no controller is linked, so the return value has to
    // be checked first.
    if (cl_vLinked)
        *revision = cl_vLinkedRevision;
    return cl_vLinked;
}

void BuildProject::cl_fAddFindEntry(int page, int item, const QString &text, int kind)
{
    cl_vFindings.append({page, item, text, kind});
}

void BuildProject::cl_fAddCellFindEntry(int first, int row, int column, const QString &text, int kind)
{
    // For a cell finding, the page field holds "first" and the item field holds the row.
    cl_vFindings.append({first, row, text, kind, column});
}

QStringList BuildProject::findingTexts() const
{
    QStringList texts;
    for (const Finding &finding : cl_vFindings)
        texts << finding.text;
    return texts;
}

// The log is borrowed and may be shared by several modules, so their entries show the order of
// calls across modules; it must outlive them.
RecordingModule::RecordingModule(const QString &label, QStringList *log) : cl_vLabel(label), cl_vLog(log)
{
    cl_vModelEtiketi = label;
}

void RecordingModule::cl_fKodUret(int imageRevision, QStringList &moduleMapLines, QStringList &modulInitLines,
                                  QStringList &, QStringList &, QStringList &, QStringList &, QStringList &)
{
    if (cl_vLog)
        cl_vLog->append(QStringLiteral("%1 code %2").arg(cl_vLabel).arg(imageRevision));
    if (!cl_vMapRow.isEmpty())
        moduleMapLines << cl_vMapRow;
    if (!cl_vInitLine.isEmpty())
        modulInitLines << cl_vInitLine;
    for (const QString &marker : qAsConst(cl_vMarkers))
        if (cl_vOperandManager)
            cl_vOperandManager->cl_fAddUniqueName(marker);
}

bool RecordingModule::cl_fPIDOperandBagla(_cl_pidBlockInfo *block)
{
    // Logged before the decision, so refused and null blocks show up too.
    if (cl_vLog)
        cl_vLog->append(
            QStringLiteral("%1 bind %2")
                .arg(cl_vLabel, block ? QString::number(block->cl_vPIDNo) : QStringLiteral("null")));
    if (!block || !cl_vChannels.contains(block->cl_vParamText[0]))
        return false;
    // Keeps the pointer, not a copy: the record must live until cl_fPIDBaglantiTemizle drops it.
    cl_vBound.append(block);
    return true;
}

void RecordingModule::cl_fPIDBaglantiTemizle()
{
    if (cl_vLog)
        cl_vLog->append(QStringLiteral("%1 forget").arg(cl_vLabel));
    cl_vBound.clear();
}

int RecordingModule::cl_fPIDOperandAdDegisti(QString block, QString process)
{
    if (cl_vLog)
        cl_vLog->append(QStringLiteral("%1 ladder %2 %3").arg(cl_vLabel, block, process));
    // Only the process value decides; 0 means the block is not taken, and nothing is stored.
    return cl_vChannels.contains(process) ? cl_vAnswer : 0;
}

void RecordingModule::cl_fPIDListesiAta(QList<int> commandIndexes)
{
    QStringList numbers;
    for (int index : commandIndexes)
        numbers << QString::number(index);
    if (cl_vLog)
        cl_vLog->append(QStringLiteral("%1 list %2").arg(cl_vLabel, numbers.join(QLatin1Char(','))));
    cl_vPIDListesi = commandIndexes;
}

QString asLines(const QStringList &lines)
{
    QString text;
    // The last line gets its line feed too: "a", "b" becomes "a\nb\n", and an empty list stays
    // empty.
    for (const QString &line : lines)
        text += line + QLatin1Char('\n');
    return text;
}

QString asRaw(const QStringList &lines)
{
    return lines.join(QString());
}

QString golden(const QString &name)
{
    QFile file(fixturePath(QStringLiteral("build/") + name));
    // The returned text names the file, so a failed comparison shows which one could not be
    // opened.
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("<golden file missing: %1>").arg(name);
    return QString::fromUtf8(file.readAll());
}

} // namespace lumera::test
