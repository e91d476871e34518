/*
 * Places ladder commands on a page without the editor and writes a complete C program around the
 * code they generate, for the controller or for the PC simulator. The constructor loads the
 * command library and sets up the operands, host and layer that later calls share. A caller
 * declares variables and groups, places objects by name or fills them with samples, and hands
 * program() the rungs as lists. program() lets chain() turn each rung into nested conditions and
 * then lays out the variable block, recording variable offsets. Variables, groups and sub-programs
 * stay with the bench, while the collected code lines start afresh with each program. runProgram()
 * stands apart and runs an external tool.
 */
#include "tests/build/templates/commandbench.h"

#include "core/commandlibraryreader.h"
#include "core/datatype.h"
#include "core/globalenv.h"
#include "ladder/scene/object.h"
#include "tests/support/scenehost/choiceoperand.h"

#include <QCoreApplication>
#include <QProcess>
#include <QtTest>

namespace lumera::test {

namespace {

// The variable-block parts of the program, in the order the build lays them out.
const char *const kParts[] = {"var_Int", "var_bit", "var_Byte", "var_Word", "var_DWord", "var_float"};

// Choice slots whose items the editor fills from the project.
bool subProgramChoice(int index)
{
    // This test and the three below are shared: choice() uses them to pick the value of a new
    // item, fillWithSamples() to know that a slot takes an invented item. A command index added
    // here changes both.
    return index == 35 || index == 185;
}
bool screenChoice(int index)
{
    return index == 148;
}
bool messageChoice(int index)
{
    return index == 159;
}
bool pidBlockChoice(int index)
{
    return index == 113 || index == 123;
}

// Stand-ins for what the program templates give every module beside the
// generated text: the data shared with the firmware, the handles, the support
// arrays and the sorting helpers.
const char *const kModuleData = R"(U8 SB[128];
I32 SI[256];
U8 IP_prev[32];
U8 IP_filt[32];
U32 app_entry_point;
fw_table_t *drvif;
fw_table_t *libif;
I32 din, dout, ain, aout, hso, enc, pid, sen, rtc, com, net, pnfo, wqd, math, memi;
U32 mem_flash[1024];
U32 addr_of_1byte[1025], addr_of_1byte_input[1025], addr_of_2byte[1025], addr_of_4byte[1025];
U32 flash_dummy_degisken;
U8 cl_vrunonce = 1, cl_vrunonce2 = 1;
I32 dummy_data, dummyvarformodules;
plcif_t plcif;
static char mesaj[256] __attribute__((unused));
#define SORT(name, type) \
void name(type *a, U32 n, U32 up) { \
    for (U32 k = 1; k < n; k++) \
        for (U32 i = 0; i + k < n; i++) \
            if (up ? a[i] > a[i + 1] : a[i] < a[i + 1]) { type t = a[i]; a[i] = a[i + 1]; a[i + 1] = t; } }
SORT(bubble_sort_float, float)
SORT(bubble_sort_int, I32)
SORT(bubble_sort_ui, U32)
SORT(bubble_sort_short, U16)
SORT(bubble_sort_char, U8)
)";

// The clock names the CPU module's code defines for the clock commands.
const char *const kClockDefines = R"(#define cpu_RTCSaat mem->var_Int.RTC_Saat
#define cpu_RTCDakika mem->var_Int.RTC_Dakika
#define cpu_RTCSaniye mem->var_Int.RTC_Saniye
#define cpu_RTCGun mem->var_Int.RTC_Gun
#define cpu_RTCAy mem->var_Int.RTC_Ay
#define cpu_RTCYil mem->var_Int.RTC_Yil
#define cpu_RTCDayofWeek mem->var_Int.RTC_Haftagunindex
)";
// The order counts: program() hands the address of field i to the clock driver as params[i] and
// loops over exactly these seven.
const char *const kClockFields[] = {"RTC_Saat", "RTC_Dakika", "RTC_Saniye",       "RTC_Gun",
                                    "RTC_Ay",   "RTC_Yil",    "RTC_Haftagunindex"};

// For the simulator plcvar is a pointer into the shared block, for the controller it is the
// structure itself. With this line at the top of a function, generated code can use mem-> in both.
QString blockPointer(bool simulator)
{
    return simulator ? QStringLiteral("plcvar_t *mem = plcvar;") : QStringLiteral("plcvar_t *mem = &plcvar;");
}

} // namespace

CommandBench::CommandBench() : cl_vSlotArray(cl_vOperandSlotCount, nullptr)
{
    // The manager is given the array's raw pointer, so cl_vSlotArray must keep its size from here
    // on.
    cl_vOperands = new _cl_operandManager(cl_vSlotArray.data());
    _cl_commandLibraryReader reader(&cl_vLibrary);
    reader.cl_vFilePath = QCoreApplication::applicationDirPath() + QStringLiteral("/PLCData/clib_genel.xml");
    reader.cl_fKomutKutuphanesiAyarOku();
    reader.cl_fKomutKutuphanesiOku(cl_vOperands, 13, nullptr);
    // The host refers to the library and operands and the layer to the host, which sets the order
    // of creation here and of removal in the destructor.
    cl_vHost = std::make_unique<_cl_basicLayerHost>(&cl_vLibrary, cl_vOperands);
    cl_vLayer = std::make_unique<_cl_layer>(cl_vOperands, cl_vHost.get(),
                                            _cl_layer::cl_fDefaultSceneRect(_cl_layer::PageMain));
    cl_vLayer->cl_vPageType = _cl_layer::PageMain;
    cl_vLayer->cl_vName = QStringLiteral("Ana");
    // The variables every controller program has: the 1 ms oscillator and
    // the clock fields.
    variable(QStringLiteral("CPU_Osc_1ms"), QStringLiteral("Bit"));
    // Integers, because kClockDefines reaches these fields through var_Int.
    for (const char *field : kClockFields)
        variable(QString::fromLatin1(field), QStringLiteral("Integer"));
    // The active bit of PID block 0 of the PID panel.
    variable(QStringLiteral("pid_AktifPasif0"), QStringLiteral("Bit"));
}

QList<CommandBench::Group> CommandBench::groups() const
{
    QList<Group> list;
    // The three lists are parallel, and g is also the number in the group's C name, cl_vKumeNo
    // followed by g.
    for (int g = 0; g < cl_vGroupNames.size(); ++g)
        list.append({cl_vGroupNames.at(g), cl_vGroupTypes.at(g), cl_vGroupMembers.at(g)});
    return list;
}

QStringList CommandBench::clockDefines()
{
    // One define per entry; skipping empty parts drops the piece after the final line break.
    return QString::fromLatin1(kClockDefines).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Taken down in reverse order of creation: the layer uses the host and both use the operands,
// which are held by a raw pointer and so deleted last by hand.
CommandBench::~CommandBench()
{
    cl_vLayer.reset();
    cl_vHost.reset();
    delete cl_vOperands;
}

// Declares a variable or changes an existing one: a second call with the same name returns the
// same record with the new type and size. Zero elements means a plain variable.
_cl_operandDataDeger *CommandBench::variable(const QString &name, const QString &type, int elements)
{
    _cl_operandDataDeger *record = cl_vOperands->cl_fGetOrCreateOperand(name);
    record->cl_vDataType = type;
    record->cl_vIsArray = elements > 0;
    record->cl_vArraySize = quint16(elements);
    return record;
}

void CommandBench::group(const QString &name, const QString &type, const QStringList &members)
{
    _cl_groupInfo info;
    info.cl_vFound = true;
    info.cl_vMemberCount = members.size();
    // Numbered by the groups already there, before this one is appended. The first group is
    // cl_vKumeNo0, matching the index program() uses when it declares and fills the pointer
    // arrays.
    info.cl_vVariableName = QStringLiteral("cl_vKumeNo%1").arg(cl_vGroupNames.size());
    const QString cType = cl_oGlobalEnv->cl_fDataTypeByName(type)->cl_vCType;
    info.cl_vCTypeName = cType + QLatin1Char(' ');
    // These functions are defined in kModuleData. A type missing from this map gets an empty
    // function name.
    const QMap<QString, QString> sorts = {{"Bit", "bubble_sort_char"},
                                          {"Word", "bubble_sort_short"},
                                          {"Double word", "bubble_sort_ui"},
                                          {"Integer", "bubble_sort_int"},
                                          {"Real", "bubble_sort_float"}};
    info.cl_vSortFunctionName = sorts.value(type);
    cl_vHost->cl_vGroups.insert(name, info);
    cl_vGroupNames << name;
    cl_vGroupTypes << type;
    cl_vGroupMembers << members;
    // Members are created if need be and set to the group's type as plain variables, even if they
    // were declared otherwise before.
    for (const QString &member : members)
        variable(member, type);
}

// A "Combo" operand that holds a choice of a slot, as the operand pop-up
// makes it; items of the project's lists are added to the slot first.
_cl_operandDataDeger *CommandBench::choice(_cl_object *object, int slot, const QString &item)
{
    _cl_commandDef *def = cl_vLibrary.cl_fEntry(object->cl_vCommandIndex);
    _cl_commandOperandDef &slotDef = def->cl_vOperandDefs[slot];
    QString value;
    // An item the slot already lists skips all this and is passed on with an empty value. Only a
    // new item needs one made up.
    if (!slotDef.cl_vItemNames.contains(item)) {
        const int index = object->cl_vCommandIndex;
        if (subProgramChoice(index)) {
            // The value is the C call itself. The name is remembered so that program() writes an
            // empty function of that name, without which the program would not link.
            value = QStringLiteral("kybsub_%1()").arg(item);
            if (!cl_vSubPrograms.contains(item))
                cl_vSubPrograms << item;
        } else if (screenChoice(index) || pidBlockChoice(index)) {
            // The number is the count of items so far, which is the place a new item takes at the
            // end of the list: with three items present it is "3".
            value = QString::number(slotDef.cl_vItemNames.size());
        } else if (messageChoice(index)) {
            // A message page's code: the text is built and handed to the remote service.
            value = QStringLiteral(
                        "static const char * const kybtxt_%1 = \"%1 \";\nint mesajindex = 0;\n"
                        "mesajindex = kybtextEkle(mesaj, APP_GET_VRADDR(kybtxt_%1), mesajindex);\n"
                        "mesajindex = kybnmbrEkle(mesaj, mem->var_Int.MsgValue, mesajindex, 1, 0, 32);\n"
                        "params[0] = APP_GET_VRADDR(mesaj);\nDRV_IOCTL(wqd, IOCTL_WQD_POSTMAIL, params);\n"
                        "SI[18] = mesajindex;")
                        .arg(item);
            // The message text above reads mem->var_Int.MsgValue, so the variable has to exist as
            // an Integer.
            variable(QStringLiteral("MsgValue"), QStringLiteral("Integer"));
        }
        // Groups have no item values: the group's attributes fill the text.
    }
    // The running number gives each choice an operand of its own, kybcombo_1, kybcombo_2 and so
    // on, so two slots never share one.
    return cl_fChoiceOperand(slotDef, cl_vOperands, QStringLiteral("kybcombo_%1").arg(++cl_vComboCount), item,
                             value);
}

_cl_object *CommandBench::place(int commandIndex, const QStringList &operands)
{
    // Steps through six x positions, 40 to 490, and then starts again at 40; the count is shared
    // by all benches in the process. Objects may land on the same spot, which does no harm to the
    // program text, as rungs are passed as lists and not read from positions.
    static int column = 0;
    _cl_object *object = cl_vLayer->cl_fCreateObject(commandIndex, QPointF(40 + 90 * (column++ % 6), 50));
    // Operands beyond the command's slots are ignored, and slots beyond the operands are left as
    // they are.
    for (int slot = 0; slot < operands.size() && slot < object->cl_fSlotCount(); ++slot) {
        const QString operandText = operands.at(slot);
        _cl_operandDataDeger *operand = nullptr;
        bool number = false;
        operandText.toDouble(&number);
        if (operandText.startsWith('='))
            operand = choice(object, slot, operandText.mid(1));
        else if (number) {
            operand = cl_vOperands->cl_fGetOrCreateOperand(operandText);
            operand->cl_vDataType = QStringLiteral("Sbt");
        } else if (!operandText.isEmpty() && operandText != QLatin1String("-")) {
            // Looks up without creating, so a misspelt name gives a warning and an empty slot
            // instead of a new variable.
            operand = cl_vOperands->cl_fFindOperand(operandText);
            if (!operand)
                qWarning("command bench: variable %s is not declared", qPrintable(operandText));
        }
        object->cl_fSetOperand(slot, operand);
    }
    return object;
}

// Gives each slot of a command something its template can work with. The first loop picks a text
// per slot and declares what that text names; the second turns the texts into operands, much as
// place() does.
void CommandBench::fillWithSamples(_cl_object *object, const QString &pidNumber)
{
    const _cl_commandDef *def = object->cl_vCommandDef;
    const int index = object->cl_vCommandIndex;
    // Joined only to be searched below for slots the command uses with an index.
    const QString templates = def->cl_vCode + def->cl_vCodeBlokBas + def->cl_vNotCode + def->cl_vIfSonu;
    QStringList operandTexts;
    for (int slot = 0; slot < def->cl_vOperandDefs.size(); ++slot) {
        const _cl_commandOperandDef &s = def->cl_vOperandDefs.at(slot);
        const QString tag = QStringLiteral("c%1_%2").arg(index).arg(slot);
        if (s.cl_vKind == 3 || s.cl_vKind == 6 || s.cl_vKind == 8) {
            operandTexts << QString();
        } else if (s.cl_vKind == 4) {
            // Items that come with values from the library are preferred; the first one is taken.
            if (!s.cl_vItemNames.isEmpty() && !s.cl_vItemValues.isEmpty()) {
                operandTexts << QLatin1Char('=') + s.cl_vItemNames.first();
            } else if (subProgramChoice(index) || screenChoice(index) || messageChoice(index) ||
                       pidBlockChoice(index)) {
                operandTexts << QStringLiteral("=Secim%1").arg(index);
            } else {
                // An operand group: of bits where the command works on bits.
                const bool bits =
                    index == 196 || index == 197 || ((index == 186 || index == 211) && slot > 0);
                const QString name =
                    bits ? QStringLiteral("GBit%1").arg(slot) : QStringLiteral("GInt%1").arg(slot);
                // Groups are shared between commands. Making one again would add a second pointer
                // array under a new number and repoint the name to it.
                if (!cl_vHost->cl_vGroups.contains(name)) {
                    const QString type = bits ? QStringLiteral("Bit") : QStringLiteral("Integer");
                    group(name, type, {name + "_a", name + "_b", name + "_c"});
                }
                operandTexts << QLatin1Char('=') + name;
            }
        } else if (s.cl_vItemNames == QStringList{"Sbt"}) {
            // A slot that takes nothing but constants gets 1, except that a caption starting with
            // "PID" gets the number the caller chose.
            const QString caption = s.cl_fCaption();
            operandTexts << (caption.startsWith(QLatin1String("PID")) ? pidNumber : QStringLiteral("1"));
        } else {
            // The first accepted type other than the constant marker "Sbt" is used, and Integer if
            // there is none.
            QString type = QStringLiteral("Integer");
            for (const QString &name : s.cl_vItemNames)
                if (name != QLatin1String("Sbt")) {
                    type = name;
                    break;
                }
            // Slots the command indexes into are arrays.
            const bool array = templates.contains(QStringLiteral("(Par%1)[").arg(slot));
            // The name is made of command index and slot, such as "c18_0", so two objects of the
            // same command share their sample variables. Arrays get four elements.
            variable(tag, type, array ? 4 : 0);
            operandTexts << tag;
        }
    }
    for (int slot = 0; slot < operandTexts.size(); ++slot) {
        const QString &operandText = operandTexts.at(slot);
        _cl_operandDataDeger *operand = nullptr;
        bool number = false;
        // The same reading of texts as in place(), but without a warning, since the names were
        // declared in the loop above.
        operandText.toDouble(&number);
        if (operandText.startsWith('='))
            operand = choice(object, slot, operandText.mid(1));
        else if (number) {
            operand = cl_vOperands->cl_fGetOrCreateOperand(operandText);
            operand->cl_vDataType = QStringLiteral("Sbt");
        } else if (!operandText.isEmpty())
            operand = cl_vOperands->cl_fFindOperand(operandText);
        object->cl_fSetOperand(slot, operand);
    }
}

// One object of a series chain and everything to its right, as the pre-build
// pass writes them: the object's statement, then its condition opening a
// block that holds the rest of the chain. A box that passes its output on
// ends the chain here, giving its place in `box`.
void CommandBench::chain(const QList<_cl_object *> &rung, int at, QStringList &lines, QStringList &rungStart,
                         QStringList &rungEnd, int &box)
{
    // The end of the rung ends the recursion.
    if (at >= rung.size())
        return;
    _cl_object *object = rung.at(at);
    const int n = object->cl_vItemNo;
    // The flag is shared by the whole host. Clearing it here means that a fault seen further down
    // belongs to this object.
    cl_vHost->cl_vGenHata = false;
    // Adds a text only if it is new and not empty. Two objects of one command would otherwise put
    // the same include or define into the program twice.
    const auto once = [](QStringList &list, const QString &text) {
        if (!text.isEmpty() && !list.contains(text))
            list << text;
    };
    const QString header = object->cl_vCommandDef->cl_vHeaderFile;
    once(cl_vHeaders, header);
    const _cl_commandDef *def = object->cl_vCommandDef;
    // Without a condition of its own there is nothing to test the output with, so such a command
    // is treated as an ordinary link of the chain.
    const bool passesOutput = def->cl_vPassesOutput && !def->cl_vCode.isEmpty();
    // For a box, program() writes this text itself, right after the chain leading into it; here it
    // would land at the end of the rung.
    if (!passesOutput)
        once(rungEnd, object->cl_fIfSonu(n, 2));
    // These lines go into cl_f1ms() and not into the page, so they are kept for the whole program
    // instead of the rung.
    const QString ms = object->cl_fCodeMs(n, 2);
    if (!ms.isEmpty())
        cl_vMsLines << ms;
    // Goes ahead of the chain's own lines, outside any condition, so it runs in each scan whether
    // or not the rung conducts.
    const QString notCode = object->cl_fNotCode(n, 2);
    if (!notCode.isEmpty())
        once(rungStart, notCode + QStringLiteral("// out"));
    once(cl_vDefineLines, object->cl_fDefineCode(n, 2));
    // Written before this object's condition but inside the blocks of the objects to its left, so
    // it runs only when those are true.
    lines << object->cl_fCodeBlokBas(n, 2);
    if (passesOutput) {
        if (cl_vHost->cl_vGenHata || object->cl_vHataVar)
            cl_vFaulty << QStringLiteral("%1 (%2)")
                              .arg(object->cl_vCommandDef->cl_vName)
                              .arg(object->cl_vCommandIndex);
        // Returning here lets the callers close their blocks as the recursion unwinds. The box's
        // evaluation, added afterwards by program(), therefore stands outside the conditions in
        // front of it.
        box = at;
        return;
    }
    const QString code = object->cl_fCode(n, 2);
    // An object without a condition opens no block, and what follows stays on the same level. Its
    // work code is asked for only when there is a condition.
    if (!code.isEmpty()) {
        lines << QStringLiteral("if (") + code + QLatin1Char(')') << QStringLiteral(" {");
        const QString work = object->cl_fCodeWork(n, 2);
        if (!work.isEmpty())
            lines << work;
    }
    if (cl_vHost->cl_vGenHata || object->cl_vHataVar)
        cl_vFaulty
            << QStringLiteral("%1 (%2)").arg(object->cl_vCommandDef->cl_vName).arg(object->cl_vCommandIndex);
    // Everything to the right is written inside this object's block, so contacts A and B before a
    // coil become if (A) { if (B) { coil } }.
    chain(rung, at + 1, lines, rungStart, rungEnd, box);
    if (!code.isEmpty())
        lines << QStringLiteral(" }");
}

QString CommandBench::expression(const QString &name) const
{
    const _cl_operandDataDeger *record = cl_vOperands->cl_fFindOperand(name);
    if (record)
        return cl_oGlobalEnv->cl_fOperandCExpression(record);
    return QStringLiteral("mem->") + name; // a work variable of the generator
}

QString CommandBench::cType(const QString &dataType) const
{
    const _cl_dataType *type = cl_oGlobalEnv->cl_fDataTypeByName(dataType);
    // Empty for an unknown type name.
    return type ? type->cl_vCType : QString();
}

QString CommandBench::program(const QList<QList<_cl_object *>> &rungs, bool simulator,
                              const QStringList &initLines, const QString &mainBody)
{
    // Only what chain() and the generator collect is cleared. Variables, groups and sub-programs
    // belong to the bench and carry over into the next program.
    cl_vMsLines.clear();
    cl_vDefineLines.clear();
    cl_vHeaders.clear();
    cl_vHost->cl_vTempVars.clear();
    cl_vFaulty.clear();

    QStringList page;
    for (const QList<_cl_object *> &rung : rungs) {
        QStringList lines, rungStart, rungEnd;
        // -1 means no box is waiting; chain() sets the index when it stops at one.
        int box = -1;
        chain(rung, 0, lines, rungStart, rungEnd, box);
        // A box met: its evaluation once the chain into it is written, and
        // the rest of the chain in its output.
        while (box != -1) {
            _cl_object *object = rung.at(box);
            const int n = object->cl_vItemNo;
            const int next = box + 1;
            // Reset before chain() goes on, which sets it again only if another box lies further
            // right. Without the reset the loop would never end.
            box = -1;
            cl_vHost->cl_vGenHata = false;
            const QString evaluation = object->cl_fIfSonu(n, 2);
            if (!evaluation.isEmpty())
                lines << evaluation;
            lines << QStringLiteral("if (") + object->cl_fCode(n, 2) + QLatin1Char(')')
                  << QStringLiteral(" {");
            if (cl_vHost->cl_vGenHata || object->cl_vHataVar)
                cl_vFaulty << QStringLiteral("%1 (%2)")
                                  .arg(object->cl_vCommandDef->cl_vName)
                                  .arg(object->cl_vCommandIndex);
            chain(rung, next, lines, rungStart, rungEnd, box);
            lines << QStringLiteral(" }");
        }
        // rungStart comes first, so its statements take effect before the chain can change the
        // same values, and rungEnd runs once the chain is done.
        page << rungStart << lines << rungEnd;
    }

    QStringList c;
    c << QStringLiteral("/* A program of the command bench. */");
    if (simulator)
        c << QStringLiteral("#ifndef PLC_SIM") << QStringLiteral("#define PLC_SIM") << QStringLiteral("#endif");
    // What the generator includes first in every program: the firmware's
    // declarations and the helpers every command may use.
    c << QStringLiteral("#include \"alwaysinc.c\"");
    if (simulator)
        c << QStringLiteral("#include <stdio.h>") << QStringLiteral("#include <string.h>");

    // The variable block: images, the typed parts, the generator's variables,
    // laid out as the build lays it out: the outer structure is packed and
    // every typed part after the integers is padded to a multiple of four
    // bytes (four more when it already is one), so that the parts, which are
    // plain structures, need no padding of their own.
    cl_vOffsets.clear();
    // Four images of 32 bytes and two ints make 136, the place where the first typed part begins.
    // This must follow the members written just below.
    int offset = 4 * 32 + 8;
    int padding = 0;
    c << QStringLiteral("typedef struct __attribute__((__packed__))") << QStringLiteral("{");
    c << QStringLiteral("U8 IP[32];") << QStringLiteral("U8 QP[32];") << QStringLiteral("U8 IP_Force0[32];")
      << QStringLiteral("U8 IP_Force1[32];") << QStringLiteral("int ref_degisken;")
      << QStringLiteral("int plc_lad_delay_sayac;");
    for (const char *part : kParts) {
        const bool integers = QLatin1String(part) == QLatin1String("var_Int");
        // These four bytes stand between the integers and the bits and are counted even when no
        // Bit is declared.
        if (QLatin1String(part) == QLatin1String("var_bit")) {
            c << QStringLiteral("U8 SB5Esk; U8 SB80Esk; U8 SB81Esk; U8 SB1SnEsk;");
            offset += 4;
        }
        QStringList members;
        // Going through the slots in order fixes both the order of the members and their offsets.
        // Empty slots and operands of other parts are passed over.
        for (const _cl_operandDataDeger *record : qAsConst(cl_vSlotArray)) {
            if (!record || cl_oGlobalEnv->cl_fVarPrefixOfOperand(record) != QLatin1String(part))
                continue;
            QString member = cType(record->cl_vDataType) + QLatin1Char(' ') + record->cl_vName;
            // Recorded before the size is added, so it is the variable's first byte.
            cl_vOffsets.insert(record->cl_vName, offset);
            const int size = cl_oGlobalEnv->cl_fDataTypeByName(record->cl_vDataType)->cl_vSize;
            if (record->cl_vIsArray) {
                member += QStringLiteral("[%1]").arg(record->cl_vArraySize);
                offset += size * record->cl_vArraySize;
            } else {
                offset += size;
            }
            members << member + QLatin1Char(';');
        }
        // A part without members gets no filler and stays an empty structure, which takes no room
        // in GNU C.
        if (!integers && !members.isEmpty()) {
            // An end at 137 is filled up to 140 with three bytes; an end at 140 goes on to 144
            // with four.
            const int next = (offset / 4 + 1) * 4;
            while (offset < next) {
                members << QStringLiteral("unsigned char dummydeg_kyb_%1;").arg(padding++);
                ++offset;
            }
        }
        c << QStringLiteral("struct {") << members << QStringLiteral("} %1;").arg(QLatin1String(part));
    }
    // Placed behind the typed parts, so the generator's own variables don't move the offsets
    // recorded above. They get no entry in cl_vOffsets.
    for (const auto &temp : cl_vHost->cl_vTempVars)
        c << cType(temp.second->cl_vDataType) + QLatin1Char(' ') + temp.first + QLatin1Char(';');
    c << QStringLiteral("} plcvar_t;");
    c << (simulator ? QStringLiteral("plcvar_t *plcvar;") : QStringLiteral("plcvar_t plcvar;"));
    // Comes after plcvar_t and plcvar, and before the group arrays, defines and included files,
    // which can thus use the handles and helpers declared here.
    c << QString::fromLatin1(kModuleData) << QString::fromLatin1(kClockDefines);
    for (int g = 0; g < cl_vGroupNames.size(); ++g)
        c << QStringLiteral("%1 *cl_vKumeNo%2[%3];")
                 .arg(cType(cl_vGroupTypes.at(g)))
                 .arg(g)
                 .arg(cl_vGroupMembers.at(g).size());
    c << cl_vDefineLines;
    // The command files are included as source, so their functions must come after the data and
    // defines they refer to and before the functions that call them.
    for (const QString &header : qAsConst(cl_vHeaders))
        c << QStringLiteral("#include \"%1.c\"").arg(header);
    for (const QString &sub : qAsConst(cl_vSubPrograms))
        c << QStringLiteral("void kybsub_%1(void) {}").arg(sub);

    // Holds the lines chain() took from the objects' 1 ms code. The cast to void keeps the
    // compiler quiet about mem when there are none.
    c << QStringLiteral("void cl_f1ms(void)") << QStringLiteral("{") << blockPointer(simulator)
      << QStringLiteral("(void)mem;") << cl_vMsLines << QStringLiteral("}");
    c << QStringLiteral("static void page_program(void)") << QStringLiteral("{") << blockPointer(simulator)
      << QStringLiteral("(void)mem;") << page << QStringLiteral("}");

    c << QStringLiteral("int app_init(void)") << QStringLiteral("{");
    // Has to come before the next line, which copies plcvar into mem.
    if (simulator)
        c << QStringLiteral("plcvar = (plcvar_t *)kyb_sim_block;");
    c << blockPointer(simulator) << QStringLiteral("I32 params[16];") << QStringLiteral("(void)params;");
    // The arrays hold addresses of the members, so a sort or search through a group works on the
    // variables themselves. They are filled at run time because the simulator's block has no fixed
    // address to compile in.
    for (int g = 0; g < cl_vGroupNames.size(); ++g)
        for (int m = 0; m < cl_vGroupMembers.at(g).size(); ++m)
            c << QStringLiteral("cl_vKumeNo%1[%2] = &%3;")
                     .arg(g)
                     .arg(m)
                     .arg(expression(cl_vGroupMembers.at(g).at(m)));
    // The clock is set up only if its driver opens; the fields then stay as they are.
    c << QStringLiteral("if ((rtc = DRV_OPEN(DRIVER_RTC, 0)) != DRIVER_INVALID) {");
    for (int i = 0; i < 7; ++i)
        c << QStringLiteral("params[%1] = (I32)&(%2);")
                 .arg(i)
                 .arg(expression(QString::fromLatin1(kClockFields[i])));
    c << QStringLiteral("DRV_IOCTL(rtc, IOCTL_RTC_INIT, params); }");
    c << QStringLiteral(
             "hso = DRV_OPEN(DRIVER_HSO, 0); enc = DRV_OPEN(DRIVER_ENC, 0); pid = DRV_OPEN(DRIVER_PID, 0);")
      << QStringLiteral("com = DRV_OPEN(DRIVER_COM, 0); wqd = DRV_OPEN(DRIVER_WQD, 0); aout = "
                        "DRV_OPEN(DRIVER_AOUT, 0);");
    // The caller's lines come last, when the drivers are open and the group arrays are filled.
    c << initLines << QStringLiteral("return 1;") << QStringLiteral("}");

    // The 1 ms code runs when the lowest bit of SB[5] differs from the value kept in SB5Esk, so at
    // most once a scan however many milliseconds have passed. It runs before the page, which
    // therefore sees its results in the same scan.
    c << QStringLiteral("int app_proc(void)") << QStringLiteral("{") << blockPointer(simulator)
      << QStringLiteral("mem->var_bit.CPU_Osc_1ms = SB[5] & 1;")
      << QStringLiteral("if (mem->var_bit.CPU_Osc_1ms != mem->SB5Esk) cl_f1ms();")
      << QStringLiteral("mem->SB5Esk = mem->var_bit.CPU_Osc_1ms;") << QStringLiteral("page_program();")
      << QStringLiteral("return 1;") << QStringLiteral("}");
    c << QStringLiteral("int app_exit(void) { return 0; }");
    // The block is cleared before kyb_sim_start(), so the program begins from zeros. mem is taken
    // only afterwards, because plcvar gets its address in app_init(). An exit code of 2 means the
    // shared memory could not be attached.
    if (simulator)
        c << QStringLiteral("int main(void)") << QStringLiteral("{")
          << QStringLiteral("if (kyb_sim_attach() != 0) return 2;")
          << QStringLiteral("memset(kyb_sim_block, 0, KYB_SIM_MEMORY_SIZE);")
          << QStringLiteral("kyb_sim_start();") << QStringLiteral("plcvar_t *mem = plcvar;")
          << QStringLiteral("(void)mem;") << mainBody << QStringLiteral("return 0;") << QStringLiteral("}");
    return c.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// Runs a program in a folder and returns what it printed. *exitCode is -1 when it did not start,
// ran for more than two minutes or crashed; a null pointer is allowed when the code is of no
// interest.
QByteArray runProgram(const QString &program, const QStringList &arguments, const QString &folder,
                      int *exitCode)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(program, arguments);
    if (!process.waitForStarted() || !process.waitForFinished(120000)) {
        // kill() only asks for the end, so the wait makes sure the process is gone before its
        // QProcess object is destroyed.
        process.kill();
        process.waitForFinished();
        if (exitCode)
            *exitCode = -1;
        return QByteArray();
    }
    if (exitCode)
        *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    // The two streams are joined one after the other, so error messages stand at the end and not
    // where they occurred.
    return process.readAllStandardOutput() + process.readAllStandardError();
}

} // namespace lumera::test
