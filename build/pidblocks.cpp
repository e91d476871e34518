// The PID loops of the controller program. A PID page or a ladder PID set-up
// command that no module of the configuration takes over opens a channel of
// the firmware's PID driver at power-on; every PID page also gets an output
// function that turns the PID result into its output operand (directly, or
// switched on for the result's share of the cycle), called in every cycle.
#include "build/buildhost.h"
#include "build/buildsources.h"
#include "build/codegenerator.h"
#include "build/codetemplates.h"
#include "core/commanddef.h"
#include "core/errorlist.h"
#include "core/operanddatadeger.h"
#include "core/pidblockinfo.h"
#include "hardware/modulbase.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/object.h"

#include <QRegularExpression>

namespace lumera {

namespace {

const QString kPidTemplates = QStringLiteral("pidblocks.in");

// Rows of a PID page by parameter key, as the page names them (the page's
// table marks them for translation).
const char *const kKeyNames[] = {"",
                                 "Proses değeri",
                                 "Set değeri",
                                 "PID Çıkışı",
                                 "Aktif/Pasif",
                                 "kP",
                                 "ki",
                                 "kd",
                                 "Çevrim süresi (ms)",
                                 "Çalışma yönü",
                                 "Çıkış tipi",
                                 "",
                                 "Emniyet sıcaklığı",
                                 "Autotune durumu",
                                 "Parametreleri kaydet",
                                 "Sertlik derecesi",
                                 "Adaptif Tune Aktif"};

// The ladder's PID set-up commands, and the instruction group of the
// controller's own sensor PID commands.
const int kSetupCommands[] = {152, 162, 199, 205};
const QLatin1String kSensorPidGroup("PIDRLQ");

bool isSetupCommand(int index)
{
    for (int code : kSetupCommands)
        if (code == index)
            return true;
    return false;
}

// The choice texts of a PID page, in the page's own language.
QString pageText(const char *text)
{
    return QCoreApplication::translate("_cl_wPIDTab", text);
}

} // namespace

QString _cl_codeGenerator::cl_fPidExpression(int page, int key)
{
    _cl_pidPageSource *pages = cl_vHost->cl_fPidPages();
    const _cl_operandDataDeger *operand = pages->cl_fPIDParamObject(page, key);
    if (!operand) {
        // Leads to the row's operand cell of the block's page.
        cl_fCellBuildError(_cl_errorList::KindPidCell, page, key, _cl_pidPageSource::cl_cOperandColumn,
                           tr("PID%1: \"%2\" satırına operand bağlı değil.")
                               .arg(pages->cl_fPIDNumber(page))
                               .arg(pageText(kKeyNames[key])));
        return QString();
    }
    return cl_fCheckedExpression(operand);
}

void _cl_codeGenerator::cl_fLadderPIDCompile()
{
    cl_vPidInitLines.clear();
    cl_vPidCycleLines.clear();
    cl_vPidFunctionLines.clear();
    cl_vPidInitLines += codetemplates::lines(kPidTemplates, QStringLiteral("init_head"));

    _cl_pidPageSource *pages = cl_vHost->cl_fPidPages();
    const QList<_clmodulbase *> modules = cl_fModules();
    const int n = pages->cl_fPIDCount();
    const auto expression = [this](int page, int key) { return cl_fPidExpression(page, key); };

    // Pages no module takes over open the driver's channels from 0 in page order.
    int channel = 0;
    bool opened = false;
    for (int i = 0; i < n; ++i) {
        bool taken = false;
        for (_clmodulbase *module : modules)
            if (module->cl_fPIDOperandBagla(cl_fKeepRecord(pages->cl_fPIDBlockInfo(i)))) {
                taken = true;
                break;
            }
        if (taken)
            continue;
        if (!opened) {
            opened = true;
            cl_vPidInitLines += codetemplates::lines(kPidTemplates, QStringLiteral("driver_open"));
        }
        const QString number = QString::number(pages->cl_fPIDNumber(i));
        // The page's choices reach the firmware as start values of their operands.
        if (_cl_operandDataDeger *save = pages->cl_fPIDParamObject(i, 14))
            save->cl_vPowerOnValue = QStringLiteral("1");
        // A choice by its key, whatever language the page is shown in.
        const bool cooling = pages->cl_fPIDParamText(i, 9) == QStringLiteral("Soğutma");
        if (_cl_operandDataDeger *direction = pages->cl_fPIDParamObject(i, 9))
            direction->cl_vPowerOnValue = cooling ? QStringLiteral("1") : QStringLiteral("0");
        cl_vPidInitLines += codetemplates::lines(
            kPidTemplates, QStringLiteral("page_init"),
            {{QStringLiteral("CHANNEL"), QString::number(channel++)},
             {QStringLiteral("PROCESS"), expression(i, 1)},
             {QStringLiteral("SET"), expression(i, 2)},
             {QStringLiteral("PURE_OUT"),
              cl_fDeclareGeneratedVariable(QStringLiteral("pidPureOut") + number, QStringLiteral("Integer"))},
             {QStringLiteral("PERIOD"), expression(i, 8)},
             {QStringLiteral("LIMIT"), expression(i, 12)},
             {QStringLiteral("SAVE"), expression(i, 14)},
             {QStringLiteral("ACTIVE"), expression(i, 4)},
             {QStringLiteral("STATUS"), expression(i, 13)},
             {QStringLiteral("DIRECTION"), expression(i, 9)},
             {QStringLiteral("COOLING"), cooling ? QStringLiteral("1") : QStringLiteral("0")},
             {QStringLiteral("HARDNESS"), expression(i, 15)},
             {QStringLiteral("KP"), expression(i, 5)},
             {QStringLiteral("KI"), expression(i, 6)},
             {QStringLiteral("KD"), expression(i, 7)},
             {QStringLiteral("ADAPTIVE"), expression(i, 16)}});
    }
    if (opened)
        cl_vPidInitLines += codetemplates::lines(kPidTemplates, QStringLiteral("driver_close"));

    // Every page has its output function, taken over or not.
    for (int j = 0; j < n; ++j) {
        const QString number = QString::number(pages->cl_fPIDNumber(j));
        const auto variable = [&](const char *name, const char *type) {
            return cl_fDeclareGeneratedVariable(QLatin1String(name) + number, QLatin1String(type));
        };
        const QString active = expression(j, 4);
        const QString output = expression(j, 3);
        cl_vPidCycleLines += codetemplates::raw(kPidTemplates, QStringLiteral("cycle"),
                                                {{QStringLiteral("ACTIVE"), active},
                                                 {QStringLiteral("N"), number},
                                                 {QStringLiteral("OUTPUT"), output}});
        cl_vPidFunctionLines += codetemplates::lines(kPidTemplates, QStringLiteral("output_head"),
                                                     {{QStringLiteral("N"), number}});
        if (pages->cl_fPIDParamText(j, 10) == QLatin1String("Oransal")) {
            cl_vPidFunctionLines +=
                codetemplates::lines(kPidTemplates, QStringLiteral("output_proportional"),
                                     {{QStringLiteral("OUTPUT"), output},
                                      {QStringLiteral("PURE_OUT"), variable("pidPureOut", "Integer")}});
        } else {
            cl_vPidFunctionLines += codetemplates::lines(
                kPidTemplates, QStringLiteral("output_on_off"),
                {{QStringLiteral("ACTIVE"), active},
                 {QStringLiteral("ACTIVE_HELD"), variable("pidAktifElde", "Bit")},
                 {QStringLiteral("TIMER_COUNT"), variable("pidTimerSayacDeg", "Integer")},
                 {QStringLiteral("TIMER_SET"), variable("pidTimerSetDeg", "Integer")},
                 {QStringLiteral("OUTPUT"), output},
                 {QStringLiteral("PURE_OUT"), variable("pidPureOut", "Integer")},
                 {QStringLiteral("PERIOD"), expression(j, 8)}});
        }
        cl_vPidFunctionLines += codetemplates::lines(kPidTemplates, QStringLiteral("output_end"));
        cl_vMsLines +=
            codetemplates::lines(kPidTemplates, QStringLiteral("millisecond"),
                                 {{QStringLiteral("ACTIVE"), active},
                                  {QStringLiteral("TIMER_COUNT"), variable("pidTimerSayacDeg", "Integer")}});
    }

    // Ladder PID set-up commands. The sensor PID commands of a block tell
    // the modules how the block is used.
    QList<QPair<QString, int>> sensorCommands; // (block name, command index), in page and item order
    QList<QPair<int, _cl_object *>> setups;    // (page, object)
    const QList<_cl_layer *> ladderPages = cl_vHost->cl_fBuildPages();
    for (int p = 0; p < ladderPages.size(); ++p) {
        for (int item = 0; item < _cl_layer::cl_cTableSize; ++item) {
            _cl_object *object = ladderPages.at(p)->cl_fObject(item);
            if (!object)
                continue;
            const _cl_commandDef *command = object->cl_vCommandDef;
            if (command->cl_vTag == kSensorPidGroup && object->cl_fOperand(0))
                sensorCommands.append({cl_fNameAsWritten(object->cl_fOperand(0)), command->cl_vKomutIndex});
            if (isSetupCommand(command->cl_vKomutIndex) && object->cl_fOperand(0) && object->cl_fOperand(1))
                setups.append({p, object});
        }
    }
    static const QRegularExpression blockName(QStringLiteral("\\A[A-Za-z0-9_]+\\z"));
    int ladderChannel = 0;
    opened = false;
    for (const auto &setup : qAsConst(setups)) {
        const _cl_object *object = setup.second;
        // The block's number is a constant, written as the C of its commands writes it.
        const QString name = cl_fNameAsWritten(object->cl_fOperand(0));
        const QString process = object->cl_fOperand(1)->cl_vName;
        QList<int> commandIndexes;
        for (const auto &command : qAsConst(sensorCommands))
            if (command.first == name)
                commandIndexes.append(command.second);
        bool taken = false;
        for (_clmodulbase *module : modules) {
            module->cl_fPIDListesiAta(commandIndexes);
            if (module->cl_fPIDOperandAdDegisti(name, process) != 0)
                taken = true;
        }
        if (taken)
            continue;
        // The block's name is part of the names its set-up command defines.
        if (!blockName.match(name).hasMatch()) {
            cl_fBuildError(setup.first, object->cl_vItemNo,
                           cl_fNamePartError(cl_fSlotPlace(setup.first, object, 0), name));
            continue;
        }
        if (!opened) {
            opened = true;
            cl_vPidInitLines += codetemplates::lines(kPidTemplates, QStringLiteral("driver_open"));
        }
        cl_vPidInitLines += codetemplates::lines(
            kPidTemplates, QStringLiteral("ladder_init"),
            {{QStringLiteral("CHANNEL"), QString::number(ladderChannel++)}, {QStringLiteral("NAME"), name}});
    }
    if (opened)
        cl_vPidInitLines += codetemplates::lines(kPidTemplates, QStringLiteral("driver_close"));

    cl_vPidInitLines += codetemplates::lines(kPidTemplates, QStringLiteral("init_end"));
}

} // namespace lumera
