#include "tests/build/programtable.h"

#include "build/buildsources.h"
#include "core/commanddef.h"
#include "core/countedtime.h"
#include "core/globalenv.h"
#include "core/operanddatadeger.h"
#include "core/operandmanager.h"
#include "core/pidblockinfo.h"
#include "hardware/cpu/cpusiniflari.h"
#include "hardware/ethernettagsatir.h"
#include "hardware/io/iosiniflari.h"
#include "hardware/io/pidkanallari.h"
#include "hardware/konfigslot.h"
#include "hardware/modbusmasterliste.h"
#include "hardware/modbusmastersatir.h"
#include "hardware/modulkatalogu.h"
#include "hardware/tagitem.h"
#include "hardware/tagtablo.h"
#include "hardware/temperature/sicakliksiniflari.h"
#include "ladder/scene/commandslotcheck.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/object.h"
#include "messages/messagecode.h"
#include "messages/messagesresources.h"
#include "tables/kumepage.h"
#include "tables/logentry.h"
#include "tests/build/buildfixture.h"
#include "tests/build/pidpagerows.h"
#include "tests/hmi/panel/panelfixture.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QRegularExpression>

namespace lumera::test {

namespace {

// How a row fills the slots of its commands: with sample values, or with the
// smallest or the largest value each slot accepts.
enum class Fill { Sample, Smallest, Largest };

// The values a constant slot accepts, by the widest types it takes: a Bit
// slot takes 0 and 1, the integer types their ranges together, a Real any
// number the entry takes.
struct Range
{
    QString smallest, largest;
};

Range constantRange(const QStringList &types)
{
    qint64 low = 0, high = 0;
    bool real = false;
    for (const QString &type : types) {
        if (type == QLatin1String("Bit"))
            high = qMax<qint64>(high, 1);
        else if (type == QLatin1String("Byte"))
            high = qMax<qint64>(high, 255);
        else if (type == QLatin1String("Word"))
            high = qMax<qint64>(high, 65535);
        else if (type == QLatin1String("Double word"))
            high = qMax<qint64>(high, 4294967295LL);
        else if (type == QLatin1String("Integer")) {
            low = qMin<qint64>(low, -2147483648LL);
            high = qMax<qint64>(high, 2147483647LL);
        } else if (type == QLatin1String("Real"))
            real = true;
    }
    if (real && low == 0 && high == 0)
        return {QStringLiteral("-99999999.5"), QStringLiteral("99999999.5")};
    if (low == 0 && high == 0) // a constant alone: what a 32-bit slot of the controller holds
        return {QStringLiteral("-2147483648"), QStringLiteral("4294967295")};
    return {QString::number(low), QString::number(high)};
}

// Choice slots whose items the editor fills from the project.
bool callChoice(int index)
{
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

// The PID set-up commands name their channel, and the commands that use a
// channel the channel of their set-up.
const QMap<int, QString> kPidSetUps = {{152, "3"}, {162, "4"}, {199, "5"}, {205, "6"}};
const QMap<int, QString> kPidUsers = {{200, "5"}, {201, "5"}, {209, "5"}, {206, "6"}, {207, "6"}, {208, "6"}};

// A message's body as the composer writes its items: a text, a number, a
// real and a hexadecimal number of an operand.
QString messageBody(const QString &id, const QString &integer, const QString &real)
{
    return QStringLiteral("static const char *%1 = \"Sicaklik: \";\n"
                          "mesajindex =kybtextEkle(mesaj,APP_GET_VRADDR(%1),mesajindex);\n"
                          "mesajindex =kybnmbrEkle(mesaj,%2,mesajindex,1,5,32);\n"
                          "mesajindex =kybfloatEkle(mesaj,%3,mesajindex,1,6,32,2);\n"
                          "mesajindex =hexEkle(mesaj,%2,mesajindex,4,48,55);")
        .arg(id, integer, real);
}

} // namespace

// A project of the table: the shipped library, real CPU and module classes,
// the PID panel's pages, groups, data logging; commands on rungs of their own.
class TableProject : public BuildProject
{
public:
    TableProject() : BuildProject(shippedLibrary())
    {
        static const bool registered = [] {
            cpusiniflari::kaydet();
            iosiniflari::kaydet();
            sicakliksiniflari::kaydet();
            cl_fInitMessageResources();
            return true;
        }();
        Q_UNUSED(registered);
        // The editor answers the modules' group queries from the groups window.
        QObject::connect(cl_vOperands, &_cl_operandManager::cl_sKumeBilgiVer, cl_vOperands,
                         [this](const QString &name) {
                             const _cl_groupInfo info = cl_vGroups.value(name);
                             cl_vOperands->cl_vKumeDegiskenAdi = info.cl_vVariableName;
                             cl_vOperands->cl_vKumeElemanSayisi = info.cl_vMemberCount;
                             cl_vOperands->cl_vKumeTipi = cl_vGroupTypeCodes.value(name);
                         });
        cl_vMain = page();
    }

    // ---- Hardware
    _clmodulbase *cpuModel(const QString &model)
    {
        const int slot = cl_vKonfig->cl_fModulEkle(model, 25);
        Q_ASSERT(slot == 0);
        _clmodulbase *cpu = cl_vKonfig->cl_oSlotlar.value(0).cl_oModul;
        allOptionsOn(cpu);
        cl_vKonfig->cl_fOperandDatalarUpdtae();
        return cpu;
    }
    _clmodulbase *module(const QString &model)
    {
        const int slot = cl_vKonfig->cl_fModulEkle(model, 25);
        Q_ASSERT(slot > 0);
        _clmodulbase *module = cl_vKonfig->cl_oSlotlar.value(slot).cl_oModul;
        allOptionsOn(module);
        cl_vKonfig->cl_fOperandDatalarUpdtae();
        return module;
    }
    static void allOptionsOn(_clmodulbase *module)
    {
        for (int i = 0; i < module->cl_vSecimSayisi; ++i)
            module->cl_vSecimler[i] = 1;
    }
    // A tag-table row of a module.
    static _cl_tagitem *tagRow(_clmodulbase *module, int table, int row)
    {
        if (table < 0 || table >= module->cl_vTagTabloSayisi || !module->cl_vTagTablolari[table])
            return nullptr;
        _cl_tagtablo *t = module->cl_vTagTablolari[table];
        return row < t->cl_vSatirSayisi ? t->cl_oSatirlar[row] : nullptr;
    }

    // ---- Data of the project
    _cl_operandDataDeger *variable(const QString &name, const QString &type, int elements = 0)
    {
        _cl_operandDataDeger *record = operand(name, type);
        record->cl_vIsArray = elements > 0;
        record->cl_vArraySize = quint16(elements);
        return record;
    }
    // A page of the PID panel: its operands by key, its choices by key.
    void pidPage(int number, const QString &processValue, const QMap<int, QString> &texts)
    {
        _cl_pidPageList::Page page;
        page.cl_vPIDNo = number;
        for (const PidPageRow &key : kPidPageRows) {
            const QString name = key.key == 1 && !processValue.isEmpty()
                                     ? processValue
                                     : QLatin1String(key.stem) + QString::number(number);
            page.cl_vOperands.insert(key.key, variable(name, QLatin1String(key.type)));
        }
        cl_vPidNumbers << number;
        page.cl_vPowerOnTexts = texts;
        cl_vPidPages.cl_vPages.append(page);
    }
    // A notification message: its fragment becomes an item of the message
    // command's choice; the page's settings say which route it takes.
    QString message(int channel, bool kybServer)
    {
        _cl_messageCode::Input input;
        input.cl_vChannel = channel;
        input.cl_vUseKybServer = kybServer;
        input.cl_vRecipients = QStringList{QStringLiteral("5551234567"), QStringLiteral("ops@example.com")};
        input.cl_vSubject = QStringLiteral("Alarm");
        input.cl_vEncodedSubject = QStringLiteral("Alarm");
        input.cl_vD1 = QStringLiteral("relay");
        input.cl_vRelayHost = QStringLiteral("relay.example.com");
        variable(QStringLiteral("MsgInt"), QStringLiteral("Integer"));
        variable(QStringLiteral("MsgReal"), QStringLiteral("Real"));
        input.cl_vBodyCode =
            messageBody(QStringLiteral("m%1t%2").arg(channel).arg(kybServer),
                        QStringLiteral("mem->var_Int.MsgInt"), QStringLiteral("mem->var_float.MsgReal"));
        return _cl_messageCode::cl_fFragment(input);
    }

    // ---- Commands
    // A command on a rung of its own, its slots filled as the row asks.
    _cl_object *command(int index, Fill fill, const QStringList &given = {})
    {
        _cl_object *object = place(cl_vMain, index, 0, cl_vRow++);
        this->fill(object, fill, given);
        rail(cl_vMain, object);
        return object;
    }
    void fill(_cl_object *object, Fill fill, const QStringList &given)
    {
        const _cl_commandDef *def = object->cl_vCommandDef;
        const int index = object->cl_vCommandIndex;
        const QString templates = def->cl_vCode + def->cl_vCodeBlokBas + def->cl_vNotCode + def->cl_vIfSonu +
                                  def->cl_vCodeMs + def->cl_vFnCode + def->cl_vDefineCode;
        for (int slot = 0; slot < def->cl_vOperandDefs.size(); ++slot) {
            const _cl_commandOperandDef &s = def->cl_vOperandDefs.at(slot);
            const QString tag = QStringLiteral("c%1_%2").arg(index).arg(slot);
            _cl_operandDataDeger *operand = nullptr;
            const QString value = given.value(slot);
            if (!value.isEmpty()) {
                operand = value.startsWith(QLatin1Char('=')) ? choice(object, slot, value.mid(1))
                          : value == QLatin1String("-")      ? nullptr
                                                             : namedOperand(value);
            } else if (s.cl_vKind == 3 || s.cl_vKind == 6 || s.cl_vKind == 8) {
                operand = nullptr;
            } else if (s.cl_vKind == 4) {
                operand = choiceFor(object, slot, fill);
            } else if (s.cl_vItemNames == QStringList{QStringLiteral("Sbt")}) {
                const QString caption = s.cl_fCaption();
                const bool pid = caption.startsWith(QLatin1String("PID"));
                const Range range = constantRange(s.cl_vItemNames);
                operand =
                    namedOperand(fill == Fill::Smallest  ? range.smallest
                                 : fill == Fill::Largest ? range.largest
                                 : pid ? kPidSetUps.value(index, kPidUsers.value(index, QStringLiteral("3")))
                                       : QStringLiteral("1"));
            } else if (fill != Fill::Sample && s.cl_vItemNames.contains(QStringLiteral("Sbt"))) {
                Range range = constantRange(s.cl_vItemNames);
                // A time slot takes no more than its command counts to.
                const qint64 longest = cl_fLongestCountedTime(index, slot);
                if (longest >= 0 && range.largest.toLongLong() > longest)
                    range.largest = QString::number(longest);
                operand = namedOperand(fill == Fill::Smallest ? range.smallest : range.largest);
            } else {
                QString type = QStringLiteral("Integer");
                for (const QString &name : s.cl_vItemNames)
                    if (name != QLatin1String("Sbt")) {
                        type = name;
                        break;
                    }
                // Slots the command indexes into are arrays.
                const bool array = templates.contains(QStringLiteral("(Par%1)[").arg(slot));
                operand = variable(tag, type, array ? 4 : 0);
            }
            object->cl_fSetOperand(slot, operand);
        }
    }
    _cl_operandDataDeger *namedOperand(const QString &name)
    {
        if (_cl_operandDataDeger *found = cl_vOperands->cl_fFindOperand(name))
            return found;
        bool number = false;
        name.toDouble(&number);
        return operand(name, number ? QStringLiteral("Sbt") : QStringLiteral("Integer"));
    }
    // The choice of a slot by the row's fill: the first or the last of the
    // library's items, or an item of the project's lists.
    _cl_operandDataDeger *choiceFor(_cl_object *object, int slot, Fill fill)
    {
        const int index = object->cl_vCommandIndex;
        const _cl_commandOperandDef &s = object->cl_vCommandDef->cl_vOperandDefs.at(slot);
        if (!s.cl_vItemNames.isEmpty() && !s.cl_vItemValues.isEmpty() && !callChoice(index) &&
            !messageChoice(index))
            return choice(object, slot,
                          fill == Fill::Largest ? s.cl_vItemNames.last() : s.cl_vItemNames.first());
        if (callChoice(index))
            return choice(object, slot, QStringLiteral("Alt"));
        if (screenChoice(index))
            return choice(object, slot, QStringLiteral("Ekran"));
        if (messageChoice(index))
            return choice(object, slot, cl_vMessages.isEmpty() ? QString() : cl_vMessages.first());
        if (pidBlockChoice(index))
            return choice(object, slot, QStringLiteral("PID1"));
        // An operand group: of bits where the command works on bits.
        const bool bits = index == 196 || index == 197 || ((index == 186 || index == 211) && slot > 0);
        const QString name = bits ? QStringLiteral("GBit%1").arg(slot) : QStringLiteral("GInt%1").arg(slot);
        group(name, bits ? QStringLiteral("Bit") : QStringLiteral("Integer"),
              {name + QStringLiteral("_a"), name + QStringLiteral("_b"), name + QStringLiteral("_c")});
        return choice(object, slot, name);
    }
    // A "Combo" operand that holds a choice of a slot, as the operand pop-up
    // makes it; items of the project's lists are added to the slot first.
    _cl_operandDataDeger *choice(_cl_object *object, int slot, const QString &item)
    {
        const _cl_commandOperandDef &slotDef =
            BuildProjectData::cl_vLibrary.cl_fEntry(object->cl_vCommandIndex)->cl_vOperandDefs.at(slot);
        QString value;
        if (!slotDef.cl_vItemNames.contains(item)) {
            const int index = object->cl_vCommandIndex;
            const int position = slotDef.cl_vItemNames.size();
            if (callChoice(index)) {
                if (cl_vCallProgram < 0)
                    cl_vCallProgram = cProgram(QStringLiteral("MsgInt = MsgInt + 1;"));
                variable(QStringLiteral("MsgInt"), QStringLiteral("Integer"));
                value = QStringLiteral("altprog%1()").arg(cl_vCallProgram);
            } else if (screenChoice(index)) {
                value = QString::number(position);
            } else if (pidBlockChoice(index)) {
                value = QString::number(cl_vPidNumbers.value(0));
            } else if (messageChoice(index)) {
                value = cl_vMessageCode.value(item, QStringLiteral(""));
            }
            // Groups have no item values: the group's attributes fill the text.
        }
        return BuildProject::choice(object, slot, item, value);
    }
    // A message of the project, sent by a message command of its own.
    void sendMessage(const QString &name, int channel, bool kybServer)
    {
        cl_vMessages << name;
        cl_vMessageCode.insert(name, message(channel, kybServer));
        command(159, Fill::Sample, {QLatin1Char('=') + name});
    }
    // A rung with a contact and a coil, which every program has.
    void contactAndCoil()
    {
        _cl_object *contact = place(cl_vMain, 0, 0, cl_vRow, {QStringLiteral("Giris")});
        _cl_object *coil = place(cl_vMain, 1, 1, cl_vRow++, {QStringLiteral("Cikis")});
        rung(cl_vMain, {contact, coil});
    }
    // The data-logging page with an entry of every type the logger records.
    void dataLogging()
    {
        cl_vLogTab->cl_vFileName = QStringLiteral("KAYIT");
        cl_vLogTab->cl_vRecordType = QStringLiteral("Zamana göre");
        cl_vLogTab->cl_vPeriod = QStringLiteral("60");
        cl_vLogTab->cl_vRecordCount = QStringLiteral("1000");
        for (const QString &type : {"Bit", "Word", "Double word", "Integer", "Real"}) {
            const QString name = QStringLiteral("Log_") + QString(type).remove(QLatin1Char(' '));
            variable(name, type);
            auto *entry = new _cl_logEntry;
            entry->cl_vLabel = name.toUpper();
            entry->cl_vOperand = name;
            cl_vLogTab->cl_oEntries.append(entry);
        }
    }

    _cl_layer *cl_vMain;
    int cl_vRow = 0;
    int cl_vCallProgram = -1;
    QStringList cl_vMessages;
    QMap<QString, QString> cl_vMessageCode;
    QList<int> cl_vPidNumbers;
};

namespace {

// The serial ports and Ethernet of the CPUs that drive them: every port a
// Modbus master or an ASCII port, rows of one register and of a group, and
// an Ethernet server with both kinds of rows (RZV family).
void masterTables(TableProject &p, _clmodulbase *cpu)
{
    if (cpu->cl_vCom1Tablo < 0 || !cpu->cl_vModbusListeleri[0])
        return;
    const auto protocol = [&](int table, int choice) {
        if (_cl_tagitem *row = TableProject::tagRow(cpu, table, 0))
            row->cl_vDeger = row->cl_vSecenekler.value(choice);
    };
    const bool ethernet = cpu->cl_vEthernetTablo >= 0 && cpu->cl_vEthernetListeleri[0];
    // RZV: COM1 master, COM2 ASCII; RLQ-244L: COM1 ASCII, COM2 master.
    const int masterPort = ethernet ? 1 : 2;
    protocol(cpu->cl_vCom1Tablo, masterPort == 1 ? 1 : 2);
    protocol(cpu->cl_vCom2Tablo, masterPort == 2 ? 1 : 2);
    p.group(QStringLiteral("MbGrup"), QStringLiteral("Word"),
            {QStringLiteral("Mb_a"), QStringLiteral("Mb_b"), QStringLiteral("Mb_c")});
    for (const char *name : {"MbTek", "MbDurum", "MbAktif", "MbDurum2", "MbAktif2"})
        p.variable(QLatin1String(name), QStringLiteral("Integer"));
    const auto serial = [&](int device, const char *address, const char *type, const char *tag,
                            const char *status, const char *operation, int length, const char *enable) {
        auto *row = new _cl_modbusmastersatir;
        row->cl_vCihazAdresi = device;
        row->cl_vVeriAdresi = QLatin1String(address);
        row->cl_vVeriTipi = QLatin1String(type);
        row->cl_vPlcTag = QLatin1String(tag);
        row->cl_vDurumTag = QLatin1String(status);
        row->cl_vIslem = QLatin1String(operation);
        row->cl_vVeriBoyu = length;
        row->cl_vAktifTag = QLatin1String(enable);
        cpu->cl_vModbusListeleri[masterPort - 1]->cl_vModbusSatirlari << row;
    };
    serial(1, "100", "Integer", "MbTek", "MbDurum", "Oku", 1, "MbAktif");
    serial(2, "200", "Word", "MbGrup", "MbDurum2", "Yaz-IW", 3, "MbAktif2");
    if (!ethernet)
        return;
    const int table = cpu->cl_vEthernetTablo;
    const char *const server[] = {"192.168.1.20", "502", "1500"};
    for (int k = 0; k < 3; ++k)
        if (_cl_tagitem *row = TableProject::tagRow(cpu, table, 2 + k))
            row->cl_vDeger = QLatin1String(server[k]);
    const auto tcp = [&](const char *address, const char *type, const char *tag, const char *status,
                         const char *operation, int length, const char *enable) {
        auto *row = new _cl_ethernettagsatir;
        row->cl_vAgAdresi = QStringLiteral("1");
        row->cl_vVeriAdresi = QLatin1String(address);
        row->cl_vVeriTipi = QLatin1String(type);
        row->cl_vPlcTag = QLatin1String(tag);
        row->cl_vDurumTag = QLatin1String(status);
        row->cl_vIslem = QLatin1String(operation);
        row->cl_vVeriBoyu = length;
        row->cl_vAktifTag = QLatin1String(enable);
        cpu->cl_vEthernetListeleri[0]->cl_vEthernetSatirlari << row;
    };
    tcp("0", "Integer", "MbTek", "MbDurum", "Oku-IB", 1, "MbAktif");
    tcp("10", "Word", "MbGrup", "MbDurum2", "Yaz", 3, "MbAktif2");
}

// Every ladder command of the library, on an RZV CPU with every option on,
// with its slots filled as the row asks; with the PID panel's blocks, groups,
// data logging and a message.
void everyCommand(TableProject &p, Fill fill)
{
    p.cpuModel(QStringLiteral("RZV-496T"));
    p.dataLogging();
    p.cl_vMessages << QStringLiteral("Alarm");
    p.cl_vMessageCode.insert(QStringLiteral("Alarm"), p.message(0, true));
    p.pidPage(1, QString(), {{9, QStringLiteral("Soğutma")}, {10, QStringLiteral("Oransal")}});
    p.contactAndCoil();
    for (const _cl_commandDef *def : p.BuildProjectData::cl_vLibrary.cl_vKomutMap) {
        if (!def->cl_vKomutTipi.isEmpty())
            continue;
        p.command(def->cl_vKomutIndex, fill);
    }
    // The second PID set-up's channel gets its PID function too.
    if (fill == Fill::Sample)
        p.command(153, fill, {QStringLiteral("4")});
}

// Expansion modules on an RZV CPU, every option on. The channels of the
// temperature modules run PID loops: channel 0 a block of the PID panel that
// cools, channel 1 a ladder PID tied by its process value.
void expansionModules(TableProject &p, const QStringList &models)
{
    p.cpuModel(QStringLiteral("RZV-396R"));
    p.contactAndCoil();
    int panelPid = 10;
    int ladderPid = 40;
    for (const QString &model : models) {
        _clmodulbase *module = p.module(model);
        if (modulkatalogu::tanim(model)->cl_vAile != _cl_modulAilesi::Sicaklik)
            continue;
        const QString first = pidkanallari::degerEtiketi(*module, 0);
        if (!first.isEmpty())
            p.pidPage(panelPid++, first,
                      {{9, QStringLiteral("Soğutma")},
                       {10, QStringLiteral("Oransal")},
                       {15, QStringLiteral("Agresif")}});
        const QString second = pidkanallari::degerEtiketi(*module, 1);
        if (!second.isEmpty()) {
            const QString number = QString::number(ladderPid++);
            p.command(152, Fill::Sample, {number, second});
            p.command(153, Fill::Sample, {number});
        }
    }
}

} // namespace

QString ProgramRow::fileName() const
{
    QString file = name;
    file.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("_"));
    return file + QStringLiteral(".c");
}

QList<ProgramRow> programRows()
{
    QList<ProgramRow> rows;
    // Every CPU model with every option on, a message on every route.
    const QStringList models = modulkatalogu::modelListesi();
    for (const QString &model : models) {
        const _cl_modulTanimi *row = modulkatalogu::tanim(model);
        if (!row || row->cl_vAile != _cl_modulAilesi::Cpu)
            continue;
        const bool panel = row->cl_vCpuTipKodu >= 1 && row->cl_vCpuTipKodu <= 6;
        rows.append({QStringLiteral("CPU ") + model, [model, panel](TableProject &p) {
                         masterTables(p, p.cpuModel(model));
                         // The panel objects on the screens of a controller
                         // with an operator panel.
                         if (panel)
                             buildFixtureScreens(p);
                         p.contactAndCoil();
                         p.sendMessage(QStringLiteral("Sms"), 0, true);
                         p.sendMessage(QStringLiteral("Eposta"), 1, true);
                         p.sendMessage(QStringLiteral("Veritabani"), 2, true);
                         p.sendMessage(QStringLiteral("Yazici"), 3, true);
                         p.sendMessage(QStringLiteral("Hesap"), 1, false);
                         p.sendMessage(QStringLiteral("Telegram"), 4, true);
                     }});
    }
    rows.append(
        {QStringLiteral("commands, sample values"), [](TableProject &p) { everyCommand(p, Fill::Sample); }});
    rows.append({QStringLiteral("commands, smallest values"),
                 [](TableProject &p) { everyCommand(p, Fill::Smallest); }, true});
    rows.append({QStringLiteral("commands, largest values"),
                 [](TableProject &p) { everyCommand(p, Fill::Largest); }, true});
    // Every expansion model, sixteen to a CPU.
    QStringList expansions;
    for (const QString &model : models) {
        const _cl_modulTanimi *row = modulkatalogu::tanim(model);
        if (row && row->cl_vAile != _cl_modulAilesi::Cpu)
            expansions << model;
    }
    for (int first = 0; first < expansions.size(); first += 16) {
        const QStringList part = expansions.mid(first, 16);
        rows.append({QStringLiteral("modules %1 to %2").arg(part.first(), part.last()),
                     [part](TableProject &p) { expansionModules(p, part); }});
    }
    return rows;
}

GeneratedProgram generateRow(const ProgramRow &row)
{
    GeneratedProgram result;
    TableProject p;
    row.build(p);
    result.cpu = p.cl_vKonfig->cl_fCPUTipKodu();
    _cl_codeGenerator &gen = p.cl_vGen;
    // A refused object is set aside with its finding and the rest built
    // again, so that the other commands of the row are compiled all the same.
    for (int round = 0; round < 10; ++round) {
        gen.cl_fPreBuildPass(_cl_codeGenerator::cl_cBuildMode);
        if (gen.cl_vEksikParametre) {
            result.failure =
                QStringLiteral("a slot could not be filled: ") + p.findingTexts().join(QLatin1String("; "));
            return result;
        }
        gen.cl_fKumeCompile();
        gen.cl_fModulCompileInit();
        gen.cl_fLadderPIDCompile();
        gen.cl_fModulCompile();
        gen.cl_fUpdateMainPLCDegiskenler();
        if (!gen.cl_fLadderCCompile()) {
            result.failure =
                QStringLiteral("no program text: ") +
                (p.findingTexts() + QStringList{p.cl_vWarnings.value(0).text}).join(QLatin1String("; "));
            return result;
        }
        if (gen.cl_fValidateProgram()) {
            result.validated = true;
            result.text = gen.cl_vGeneratedCode;
            return result;
        }
        // Every finding names the object's place and the slot.
        QStringList unnamed;
        QList<QPair<_cl_layer *, int>> refused;
        const QList<_cl_layer *> pages = p.cl_fBuildPages();
        for (const BuildProject::Finding &finding : qAsConst(p.cl_vFindings)) {
            _cl_layer *page = pages.value(finding.page);
            const _cl_object *object = page && finding.kind == 0 ? page->cl_fObject(finding.item) : nullptr;
            bool slotNamed = false;
            for (int slot = 0; object && slot < object->cl_vCommandDef->cl_vOperandDefs.size(); ++slot) {
                const QString caption = _cl_codeGenerator::cl_fSlotCaption(object->cl_vCommandDef, slot);
                slotNamed = slotNamed ||
                            (!caption.isEmpty() &&
                             finding.text.startsWith(_cl_commandSlotCheck::cl_fSlotPlace(page, object, slot) +
                                                     QLatin1Char(':')));
            }
            if (!slotNamed)
                unnamed << QStringLiteral("[%1/%2 kind %3] %4")
                               .arg(finding.page)
                               .arg(finding.item)
                               .arg(finding.kind)
                               .arg(finding.text);
            else
                refused.append({page, finding.item});
            result.refused << finding.text;
        }
        if (!unnamed.isEmpty()) {
            result.failure =
                QStringLiteral("validation refused it without naming the object and the slot: ") +
                unnamed.join(QLatin1String("; "));
            return result;
        }
        for (const auto &object : qAsConst(refused))
            if (object.first->cl_fObject(object.second))
                object.first->cl_fRemoveObject(object.second);
    }
    result.failure =
        QStringLiteral("validation never let it through: ") + result.refused.join(QLatin1String("; "));
    return result;
}

bool isLiteralWarning(const QString &line, const QString &warning)
{
    // Lines the generator copies as the controller's program text gives
    // them, with the warning each has always given.
    struct Literal
    {
        const char *line;    // the whole line, blanks around it aside
        const char *warning; // the start of the compiler's warning
    };
    static const Literal literals[] = {
        // Every generated function opens with the pointer to the variable
        // block, whether it uses it or not.
        {"^plcvar_t \\*mem = &?plcvar;$", "unused variable 'mem'"},
        // The data-logging set-up's second line.
        {"^params\\[8\\];$", "statement with no effect"},
        // A sub-program function ends as the main cycle does.
        {"^return 1;$", "'return' with a value, in function returning void"},
        // The message buffer of the two newer revisions, message or not.
        {"^static char mesaj\\[\\d+\\];$", "'mesaj' defined but not used"},
        // The PID and module set-up functions' parameter array.
        {"^I32 params\\[16\\];$", "unused variable 'params'"},
        // A message's line-break text, used when the message has a break.
        {"^static const char \\*d1e14cf261b = \".*\";$", "unused variable 'd1e14cf261b'"},
        {"^static const char \\*d1e14cf261b = \".*\";$", "'d1e14cf261b' defined but not used"},
        // The panel tables' image list, which only image objects name.
        {"^static const char \\* const statik_img_table\\[\\]=\\{$",
         "'statik_img_table' defined but not used"},
        // A serial message's print flag, which only the newer revisions' send
        // reads.
        {"^char passprintf=0;int mesajindex=0;", "unused variable 'passprintf'"},
    };
    const QString text = line.trimmed();
    for (const Literal &literal : literals) {
        const QRegularExpression pattern(QString::fromUtf8(literal.line));
        if (warning.startsWith(QString::fromUtf8(literal.warning)) && pattern.match(text).hasMatch())
            return true;
    }
    // The variable block is packed and the program text takes the
    // addresses of its members (groups, module words, driver parameters).
    return warning.startsWith(QLatin1String("taking address of packed member")) &&
           (text.contains(QLatin1String("&mem->")) || text.contains(QLatin1String("&(mem->")) ||
            text.contains(QLatin1String("&plcvar")));
}

} // namespace lumera::test
