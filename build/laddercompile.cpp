// The program generator: the one C source of the controller program, made of
// the installed template parts of the CPU family and the code lists the other
// steps of the build filled, in a fixed order. The same text is compiled for
// the controller and, with PLC_SIM defined, for the PC simulator.
#include "build/buildhost.h"
#include "build/buildsources.h"
#include "build/codegenerator.h"
#include "build/codetemplates.h"
#include "build/cpuversions.h"
#include "build/lineorigins.h"
#include "core/commanddef.h"
#include "core/globalenv.h"
#include "core/logcategories.h"
#include "core/operanddatadeger.h"
#include "core/operandmanager.h"
#include "core/texttemplate.h"
#include "hardware/otumkonfig.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/object.h"
#include "platform/safesavefile.h"
#include "platform/systemreason.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

namespace lumera {

namespace {

const QString kLadderTemplates = QStringLiteral("ladder.in");

// Size of the input and output images of a CPU type; 0 for none.
int imageSize(int cpuType)
{
    if (cpuType == 0)
        return 280;
    if (cpuType >= 1 && cpuType <= 6)
        return 32;
    return 0;
}

// The four Modbus address tables: the pool's map, the first address of the
// table and how many registers one entry takes.
struct ModbusTable
{
    const char *section;
    int base;
    int step;
};

// C string content between double quotes.
QString quoted(const QString &content)
{
    return QLatin1Char('"') + content + QLatin1Char('"');
}

QString templateName(const char *section)
{
    return QString::fromLatin1(section);
}

} // namespace

QString _cl_codeGenerator::cl_fTemplateFolder(int cpuType)
{
    switch (cpuType) {
    case 1:
        return QStringLiteral("compiler/RLQ01/");
    case 2:
        return QStringLiteral("compiler/RLQ02/");
    case 3:
        return QStringLiteral("compiler/RLQ03/");
    case 4:
        return QStringLiteral("compiler/RLQ186UA/");
    case 5:
        return QStringLiteral("compiler/RLQ244L/");
    case 6:
        return QStringLiteral("compiler/RLQ276TC/");
    default:
        return QStringLiteral("compiler/");
    }
}

int _cl_codeGenerator::cl_fImageRevision() const
{
    QString revision;
    if (cl_vHost->cl_fLinkedRevision(&revision)) {
        bool ok = false;
        const int number = revision.toInt(&ok, 10);
        return ok ? number : 0;
    }
    // Without a controller the suite's own revision of the CPU type; the
    // module code and the object checks use revisions of their own.
    return cpuversions::imageRevision(cl_fCPUTipKodu());
}

void _cl_codeGenerator::cl_fAppendLines(const QStringList &lines)
{
    const _cl_lineOrigin around = cl_vAppendOrigin;
    for (int i = 0; i < lines.size(); ++i) {
        const _cl_lineOrigin origin = cl_vOrigins.cl_fOf(lines, i);
        cl_vAppendOrigin = origin.cl_fIsObject() ? origin : around;
        cl_fAppendCodeLine(lines.at(i));
    }
    cl_vAppendOrigin = around;
}

void _cl_codeGenerator::cl_fAppendTemplateLines(const QStringList &lines,
                                                const QHash<QString, _cl_lineOrigin> &byText)
{
    const _cl_lineOrigin around = cl_vAppendOrigin;
    for (const QString &line : lines) {
        cl_vAppendOrigin = byText.value(line, around);
        cl_fAppendCodeLine(line);
    }
    cl_vAppendOrigin = around;
}

_cl_lineOrigin _cl_codeGenerator::cl_fOriginOfLine(int line) const
{
    if (line < 1 || line > cl_vLineOrigins.size())
        return _cl_lineOrigin();
    const _cl_lineOrigin origin = cl_vLineOrigins.at(line - 1);
    if (origin.cl_fIsObject() || origin.cl_vPage < 0)
        return origin;
    // A line the walk wrote around the objects' own (a closing brace):
    // the object before it in the page's function made the compiler get
    // there.
    for (int i = line - 2; i >= 0 && cl_vLineOrigins.at(i).cl_vPage == origin.cl_vPage; --i)
        if (cl_vLineOrigins.at(i).cl_fIsObject())
            return cl_vLineOrigins.at(i);
    return origin;
}

QString _cl_codeGenerator::cl_fOriginText(const _cl_lineOrigin &origin) const
{
    const QList<_cl_layer *> pages = cl_vHost->cl_fBuildPages();
    const _cl_layer *page = origin.cl_fIsObject() ? pages.value(origin.cl_vPage) : nullptr;
    const _cl_object *object = page ? page->cl_fObject(origin.cl_vItem) : nullptr;
    if (!object)
        return QString();
    return tr("%1 / satır %2 / %3")
        .arg(page->cl_vName)
        .arg(origin.cl_vRung)
        .arg(object->cl_vCommandDef->cl_fNameText());
}

QString _cl_codeGenerator::cl_fReadTemplate(const QString &path, const char *missingText)
{
    QString text;
    if (_cl_textTemplate::cl_fReadFile(cl_oGlobalEnv->cl_vAppDataPath + path, &text))
        return text;
    qCDebug(cl_vBuildLog).noquote() << QString::fromLatin1(missingText);
    // Without the part the compiler would stop on what it lacks; the list
    // names the file the installation misses.
    cl_fBuildError(-1, -1, tr("Derleyici şablonu okunamadı: %1").arg(path));
    return QString();
}

bool _cl_codeGenerator::cl_fLadderCCompile()
{
    const int cpu = cl_fCPUTipKodu();
    const QString folder = cl_fTemplateFolder(cpu);
    const QString part1 =
        cl_fReadTemplate(folder + QStringLiteral("newplcheaderpart1.c"), "header_1 dosya yok");
    const QString part2 =
        cl_fReadTemplate(folder + QStringLiteral("newplcheaderpart2.c"), "header_2 dosya yok");
    const QString partAdd =
        cl_fReadTemplate(QStringLiteral("compiler/newplcheaderpartadd.c"), "lmdek dosya yok");
    cl_vGeneratedCode.clear();
    cl_vLineOrigins.clear();
    cl_vAppendOrigin = _cl_lineOrigin();
    cl_vCProgramLines.clear();
    cl_vPanelResources = _cl_panelResources();
    const int revision = cl_fImageRevision();

    // Head of the file: the revision and the modules' defines, the common
    // part and the helper files the commands name, the family's declarations.
    cl_fAppendCodeLine(codetemplates::line(kLadderTemplates, QStringLiteral("revision"),
                                           {{QStringLiteral("R"), QString::number(revision)}}));
    cl_fAppendLines(cl_vDefineLines);
    cl_fAppendCodeLine(codetemplates::line(kLadderTemplates, QStringLiteral("always_include")));
    for (const QString &name : qAsConst(cl_vIncludeNames))
        cl_fAppendCodeLine(codetemplates::line(kLadderTemplates, QStringLiteral("include"),
                                               {{QStringLiteral("NAME"), name}}));
    // The input and output drivers take as many points as the CPU offers.
    const _cl_oTumKonfig *konfig = cl_vHost->cl_fBuildKonfig();
    cl_fAppendLines(codetemplates::lines(
        kLadderTemplates, QStringLiteral("io_points"),
        {{QStringLiteral("INPUTS"), QString::number(konfig ? konfig->cl_fCPUGirisSayisi() : 0)},
         {QStringLiteral("OUTPUTS"), QString::number(konfig ? konfig->cl_fCPUCikisSayisi() : 0)}}));
    cl_fAppendCode(part1);
    const QString messageBuffer = QString::number(cl_vHost->cl_fMessages()->cl_fMessageBufferSize() + 10);
    cl_fAppendLines(codetemplates::lines(kLadderTemplates, QStringLiteral("message_buffer"),
                                         {{QStringLiteral("SIZE"), messageBuffer}}));
    // The message commands build their texts in the buffer whatever the
    // revision: a program for an older controller declares it too.
    if (revision < 528)
        cl_fAppendLines(codetemplates::lines(kLadderTemplates, QStringLiteral("message_buffer_older"),
                                             {{QStringLiteral("SIZE"), messageBuffer}}));
    cl_fAppendLines(cl_vKumeDeclLines);
    cl_fAppendCodeLine(partAdd);

    // Prototypes of the sub-programs, the main program (the first entry) aside.
    const QList<_cl_buildHost::SubProgram> subPrograms = cl_vHost->cl_fSubProgramMap();
    for (int i = 1; i < subPrograms.size(); ++i) {
        const _cl_buildHost::SubProgram &entry = subPrograms.at(i);
        if (entry.cl_vKind == 0 || entry.cl_vKind == 1)
            cl_fAppendCodeLine(
                codetemplates::line(kLadderTemplates, QStringLiteral("prototype"),
                                    {{QStringLiteral("N"), QString::number(entry.cl_vNumber)}}));
    }

    // The variable block, closed by part 2, which opens the initialisation.
    cl_fAppendLines(cl_vModuleDeclLines);
    cl_fAppendLines(cl_vPlcVarLines);
    cl_fAppendCodeLine(part2);
    cl_fDataLogInitCode();
    cl_fAppendCodeLine(QStringLiteral("cl_FSetFromPowerOn();"));
    cl_fAppendLines(cl_vKumeInitLines);
    if (cl_vHost->cl_fHasPanelDesigner())
        cl_fAppendLines(codetemplates::lines(kLadderTemplates, QStringLiteral("modbus_slave")));
    if ((cpu == 0 || cpu == 5 || cpu == 6) && !cl_fModbusTables())
        return false;
    cl_fAppendCode(cl_vModuleAppInitLines.join(QString()));
    cl_fAppendLines(codetemplates::lines(kLadderTemplates, QStringLiteral("app_init_end")));

    // Power-on values, the flash places of the retentive operands.
    cl_fGeneratePowerOnFunctions();
    cl_fGenerateSetFromPowerOn();
    cl_fAppendLines(codetemplates::lines(kLadderTemplates, QStringLiteral("flash_table"), {},
                                         {{QStringLiteral("LINES"), cl_fFlashTableLines()}}));

    // Definitions of the commands, PID loops and modules, the module map.
    cl_fAppendLines(cl_vDefineCodeLines);
    cl_fAppendLines(cl_vPidFunctionLines);
    cl_fAppendLines(cl_vPidInitLines);
    cl_fAppendLines(cl_vModulInitLines);
    cl_fAppendLines(cl_vModuleMapLines);
    cl_fAppendLines(codetemplates::lines(kLadderTemplates, QStringLiteral("module_info")));
    cl_fAppendLines(cl_vModuleFunctionLines);
    cl_fAppendLines(codetemplates::lines(kLadderTemplates, QStringLiteral("separator")));
    cl_fAppendTemplateLines(codetemplates::lines(kLadderTemplates, QStringLiteral("millisecond"), {},
                                                 {{QStringLiteral("LINES"), cl_vMsLines}}),
                            cl_vOrigins.cl_fByText(cl_vMsLines));

    // Function blocks of every page, then the C programs.
    const QList<_cl_layer *> pages = cl_vHost->cl_fBuildPages();
    for (int p = 0; p < pages.size(); ++p) {
        cl_vAppendOrigin.cl_vPage = p;
        cl_fAppendLines(pages.at(p)->cl_vFunctionLines);
    }
    cl_vAppendOrigin = _cl_lineOrigin();
    cl_fAppendLines(codetemplates::lines(kLadderTemplates, QStringLiteral("separator")));
    _cl_operandManager *manager = cl_vHost->cl_fBuildOperandManager();
    for (const _cl_buildHost::CProgram &program : cl_vHost->cl_fCPrograms()) {
        cl_fAppendLines(codetemplates::lines(kLadderTemplates, QStringLiteral("sub_program_head"),
                                             {{QStringLiteral("N"), QString::number(program.cl_vNumber)}}));
        // Where the C program's own lines lie in the file, so that the
        // compiler's complaints about them lead back to the program.
        const int first = cl_vGeneratedCode.count(QLatin1Char('\n')) + 1;
        cl_fAppendCodeLine(manager->cl_fExpressionToC(program.cl_vText));
        cl_vCProgramLines.append(
            {program.cl_vNumber, first, cl_vGeneratedCode.count(QLatin1Char('\n')), program.cl_vName});
        cl_fAppendLines(codetemplates::lines(kLadderTemplates, QStringLiteral("function_end")));
    }

    // Page functions from the last page to the first, which is the main
    // cycle; web pages and panel screens have none.
    for (int p = pages.size() - 1; p >= 0; --p) {
        const _cl_layer *page = pages.at(p);
        const int type = page->cl_vPageType;
        if (type >= 29 && type <= 32)
            continue;
        if (p > 0) {
            cl_fAppendLines(
                codetemplates::lines(kLadderTemplates, QStringLiteral("sub_program_head"),
                                     {{QStringLiteral("N"), QString::number(page->cl_vPageNumber)}}));
        } else {
            cl_fAppendLines(codetemplates::lines(kLadderTemplates, QStringLiteral("main_head")));
            if (const int size = imageSize(cpu))
                cl_fAppendCodeLine(codetemplates::line(kLadderTemplates, QStringLiteral("input_loop"),
                                                       {{QStringLiteral("SIZE"), QString::number(size)}}));
            cl_fAppendLines(codetemplates::lines(kLadderTemplates, QStringLiteral("input_force")));
            cl_fAppendCode(cl_vModuleCycleLines.join(QString()));
            QStringList calls;
            for (int q = pages.size() - 1; q >= 0; --q)
                if (pages.at(q)->cl_vPageType == _cl_layer::PagePowerOn)
                    calls += codetemplates::line(
                        kLadderTemplates, QStringLiteral("power_on_call"),
                        {{QStringLiteral("N"), QString::number(pages.at(q)->cl_vPageNumber)}});
            cl_fAppendLines(codetemplates::lines(kLadderTemplates, QStringLiteral("power_on_pages"), {},
                                                 {{QStringLiteral("CALLS"), calls}}));
            cl_fAppendLines(codetemplates::lines(kLadderTemplates, QStringLiteral("millisecond_edge")));
            cl_fAppendCode(cl_vPidCycleLines.join(QString()));
            // Joined as they stand: a line belongs to the entry that ends it.
            for (int i = 0; i < cl_vMainLoopHeaderLines.size(); ++i) {
                cl_vAppendOrigin = cl_vOrigins.cl_fOf(cl_vMainLoopHeaderLines, i);
                cl_fAppendCode(cl_vMainLoopHeaderLines.at(i));
            }
            cl_vAppendOrigin = _cl_lineOrigin();
            cl_fAppendCode(QStringLiteral("\n"));
        }
        cl_vAppendOrigin.cl_vPage = p;
        cl_fAppendLines(page->cl_vResetLines);
        cl_fAppendLines(page->cl_vProgramLines);
        if (p == 0)
            cl_fAppendLines(cl_vLadderSonuLines);
        cl_vAppendOrigin = _cl_lineOrigin();
        cl_fAppendLines(codetemplates::lines(kLadderTemplates, QStringLiteral("page_end")));
    }

    // The end of the module: panel tables of a controller with a screen, and
    // the family's closing part.
    const QString part3 =
        cl_fReadTemplate(folder + QStringLiteral("newplcheaderpart3.c"), "header_3 dosya yok");
    if (cpu >= 1 && cpu <= 6)
        cl_fHMICompile();
    cl_fAppendCodeLine(part3);
    return true;
}

bool _cl_codeGenerator::cl_fModbusTables()
{
    _cl_operandManager *manager = cl_vHost->cl_fBuildOperandManager();
    const struct
    {
        const QMap<int, _cl_operandDataDeger *> *pool;
        ModbusTable table;
    } tables[] = {{&manager->cl_oBitPool.cl_vOutputMap, {"modbus_bits", 1, 1}},
                  {&manager->cl_oBitPool.cl_vInputMap, {"modbus_input_bits", 10001, 1}},
                  {&manager->cl_oWordPool.cl_vOutputMap, {"modbus_words", 40001, 1}},
                  {&manager->cl_oDWordPool.cl_vOutputMap, {"modbus_double_words", 42001, 2}}};
    for (const auto &entry : tables) {
        for (auto it = entry.pool->cbegin(); it != entry.pool->cend(); ++it) {
            const int address = it.key();
            const int index = (address - entry.table.base) / entry.table.step;
            if (address < entry.table.base || index > 1024) {
                // Named by its operand, which is where the user mends it.
                cl_fFailure(tr("%1 operandının MODBUS adresi yanlış! Adres:%2")
                                .arg(it.value() ? QString(it.value()->cl_vName) : QString())
                                .arg(address));
                return false;
            }
            const QString expression = cl_fCheckedExpression(it.value());
            if (expression.isEmpty())
                continue;
            cl_fAppendCodeLine(codetemplates::line(kLadderTemplates, templateName(entry.table.section),
                                                   {{QStringLiteral("INDEX"), QString::number(index)},
                                                    {QStringLiteral("EXPRESSION"), expression}}));
        }
    }
    return true;
}

void _cl_codeGenerator::cl_fHMICompile()
{
    cl_fAppendLines(codetemplates::lines(kLadderTemplates, QStringLiteral("panel_tables_simulator")));
    QList<_cl_layer *> screens;
    QStringList names;
    for (_cl_layer *page : cl_vHost->cl_fBuildPages()) {
        if (page->cl_vPageType == _cl_layer::PagePanel || page->cl_vPageType == _cl_layer::PagePanelMain) {
            screens.append(page);
            names.append(page->cl_vName);
        }
    }
    // Page buttons find their screens by name.
    _cl_operandManager *manager = cl_vHost->cl_fBuildOperandManager();
    if (manager)
        manager->cl_vEkranListesi = names;

    _cl_panelTableSource::Tables tables;
    QList<_cl_panelTableSource::Finding> findings;
    const bool compiled = cl_vHost->cl_fPanelTables()->cl_fCompileScreens(
        manager, cl_vHost->cl_fBuildProjectFile(), screens, &tables, &findings);
    // The project's own, for its package, stick and download.
    cl_vPanelResources = tables.cl_vResources;
    for (const _cl_panelTableSource::Finding &finding : qAsConst(findings))
        cl_fBuildFinding(finding.cl_vPage, finding.cl_vItem, finding.cl_vText, finding.cl_vKind);
    // A screen that did not compile leaves the controller's tables out; the
    // errors stop the build before the file is compiled.
    if (!compiled) {
        if (findings.isEmpty())
            cl_fBuildError(-1, -1, tr("Panel ekranları derlenemedi."));
        return;
    }
    for (auto it = tables.cl_vTextTables.cbegin(); it != tables.cl_vTextTables.cend(); ++it) {
        cl_fAppendCodeLine(it.key());
        for (const QString &content : it.value())
            cl_fAppendCodeLine(codetemplates::line(kLadderTemplates, QStringLiteral("panel_text_entry"),
                                                   {{QStringLiteral("TEXT"), quoted(content)}}));
        cl_fAppendLines(codetemplates::lines(kLadderTemplates, QStringLiteral("panel_text_table_end")));
    }
    QStringList images;
    for (const QString &content : qAsConst(tables.cl_vImageNames))
        images += codetemplates::line(kLadderTemplates, QStringLiteral("panel_text_entry"),
                                      {{QStringLiteral("TEXT"), quoted(content)}});
    cl_fAppendLines(codetemplates::lines(kLadderTemplates, QStringLiteral("panel_images"), {},
                                         {{QStringLiteral("ENTRIES"), images}}));
    cl_fAppendLines(codetemplates::lines(kLadderTemplates, QStringLiteral("panel_tables"), {},
                                         {{QStringLiteral("PAGES"), tables.cl_vPageRows},
                                          {QStringLiteral("OBJECTS"), tables.cl_vObjectRows}}));
}

int _cl_codeGenerator::cl_fCProgramAtLine(int line, int *ownLine, QString *name) const
{
    for (const CProgramLines &program : cl_vCProgramLines) {
        if (line >= program.cl_vFirst && line <= program.cl_vLast) {
            if (ownLine)
                *ownLine = line - program.cl_vFirst + 1;
            if (name)
                *name = program.cl_vName;
            return program.cl_vNumber;
        }
    }
    return -1;
}

bool _cl_codeGenerator::cl_fWriteCompilerFile(const QString &name)
{
    const QString folder = cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("compiler/");
    const QString path = folder + name;
    QString reason;
    QFile old(path);
    errno = 0;
    if (QFileInfo::exists(path) && !old.remove()) {
        reason = tr("eski dosya silinemedi: %1").arg(SystemReason::cl_fOf(old.errorString()));
    } else if (!QDir().mkpath(folder)) {
        reason = errno != 0 ? SystemReason::cl_fText(errno) : tr("klasör oluşturulamadı");
    } else {
        SafeSaveFile::cl_fWriteWhole(path, cl_vGeneratedCode.toUtf8(), &reason);
    }
    if (reason.isEmpty())
        return true;
    qCDebug(cl_vBuildLog).noquote() << QStringLiteral("dosya yazılmamadı!") << path << reason;
    cl_fFailure(tr("Derleme dosyası yazılamadı: %1 (%2)").arg(QDir::toNativeSeparators(path), reason));
    return false;
}

} // namespace lumera
