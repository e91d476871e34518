// Driver code of the CPUs' serial ports and Ethernet: the COM driver block
// of the module initialisation, Modbus RTU slave, ASCII and master set-up,
// Modbus TCP master to up to five servers, and the device and tag tables the
// firmware's COM driver reads through get_devtag_info.
//
// Two CPU families call these routines: the RZV family (COM1, COM2 and
// Ethernet) and the RLQ-244L (COM1 and COM2, with a line termination row on
// COM2). Every text taken from a table reaches the C only as a checked
// integer, IPv4 numbers or a member name; a text that fails its check is
// reported and the C gets no part of it.
#include "hardware/modulbase.h"

#include "core/globalenv.h"
#include "core/operandmanager.h"
#include "hardware/ctext.h"
#include "hardware/listcells.h"
#include "hardware/modbusmasterliste.h"
#include "hardware/tagitem.h"
#include "hardware/tagtablo.h"

namespace lumera {

namespace {

enum class Family { Rzv, Rlq244 };

constexpr int ethernetServers = 5;
const QString unsetAddress = QStringLiteral("...");

const _cl_tagitem *rowOf(const _clmodulbase &module, int table, int row)
{
    if (table < 0 || table >= _clmodulbase::cl_vTagTabloKapasitesi || !module.cl_vTagTablolari[table])
        return nullptr;
    if (row < 0 || row >= _cl_tagtablo::cl_vSatirKapasitesi)
        return nullptr;
    return module.cl_vTagTablolari[table]->cl_oSatirlar[row];
}

QString valueOf(const _clmodulbase &module, int table, int row)
{
    const _cl_tagitem *item = rowOf(module, table, row);
    return item ? item->cl_vDeger : QString();
}

// The row's current name; a row still carrying its stem gets its default name.
QString nameOf(const _clmodulbase &module, int table, int row)
{
    if (!rowOf(module, table, row))
        return QString();
    return module.cl_vTagTablolari[table]->cl_fSatirAdi(row);
}

// Whether Ethernet server k has an address (its row exists and is set).
bool serverSet(const _clmodulbase &module, int k)
{
    const _cl_tagitem *ip = rowOf(module, module.cl_vEthernetTablo, 2 + 3 * k);
    return ip && ip->cl_vDeger != unsetAddress;
}

int choiceIndexOf(const _clmodulbase &module, int table, int row)
{
    const _cl_tagitem *item = rowOf(module, table, row);
    // By the choice's key, whatever words it was kept in.
    return item ? item->cl_vSecenekler.indexOf(item->cl_fSecenekAnahtari(item->cl_vDeger)) : -1;
}

// The C constant of the row's chosen value. A value that is none of the
// row's choices, or a choice without a constant, gives "0".
QString codeOf(const _clmodulbase &module, int table, int row)
{
    const _cl_tagitem *item = rowOf(module, table, row);
    if (!item)
        return QStringLiteral("0");
    const int position = item->cl_vSecenekler.indexOf(item->cl_fSecenekAnahtari(item->cl_vDeger));
    if (position < 0 || position >= item->cl_vSecenekKodlari.size())
        return QStringLiteral("0");
    return item->cl_vSecenekKodlari.at(position);
}

int enableOption(Family family, int port)
{
    if (family == Family::Rzv)
        return port == 1 ? 6 : 7;
    return port == 1 ? 4 : 5;
}

bool portEnabled(const _clmodulbase &module, Family family, int port)
{
    return module.cl_vSecimler[enableOption(family, port)] != 0;
}

int comTableOf(const _clmodulbase &module, int medium)
{
    return medium == 1 ? module.cl_vCom1Tablo : module.cl_vCom2Tablo;
}

// Collects the refusals of one routine call. Each refusal is reported to the
// user once; the first is what a master routine returns.
class Checks
{
public:
    explicit Checks(_clmodulbase &module) : cl_vModule(module) {}
    // The setting the next refusals are about: a row of a tag table (its
    // value column), and the row of the list the page shows beside it.
    Checks &at(int table, int row, int listRow = -1)
    {
        cl_vTable = table;
        cl_vRow = row;
        cl_vListRow = listRow;
        cl_vListColumn = -1;
        return *this;
    }
    // The column of the list's row whose field the next refusals are about.
    Checks &column(int listColumn)
    {
        cl_vListColumn = listColumn;
        return *this;
    }

    // A setting of a tag-table row that must be an integer.
    QString settingInteger(int table, int row)
    {
        QString out;
        const QString value = valueOf(cl_vModule, table, row);
        if (ctext::integer(value, out))
            return out;
        at(table, row);
        refuse(_clmodulbase::tr("Haberleşme ayarı sayı olmalıdır: %1 = \"%2\"")
                   .arg(nameOf(cl_vModule, table, row), value));
        return QStringLiteral("0");
    }

    QString integer(const QString &value, const QString &where)
    {
        QString out;
        if (ctext::integer(value, out))
            return out;
        refuse(_clmodulbase::tr("%1: sayı olmalıdır (\"%2\")").arg(where, value));
        return QStringLiteral("0");
    }

    // An integer the row's cell also holds to its rule (the data address,
    // a device's network address): the cell's own reason when it fails.
    QString ruled(const QString &value, const QString &where, QString (*rule)(const QString &))
    {
        const QString refusal = rule(value);
        if (refusal.isEmpty())
            return integer(value.trimmed(), where);
        refuse(_clmodulbase::tr("%1: %2 (\"%3\")").arg(where, refusal, value));
        return QStringLiteral("0");
    }

    // A refusal found elsewhere for the row (its group).
    void refuseRow(const QString &where, const QString &refusal)
    {
        refuse(where + QStringLiteral(": ") + refusal);
    }

    QString member(const QString &name, const QString &where)
    {
        if (ctext::memberName(name))
            return name;
        refuse(_clmodulbase::tr("%1: geçersiz değişken adı \"%2\"").arg(where, name));
        return QStringLiteral("_");
    }

    // The number of 16-bit registers of a data type the variable block has.
    int registers(const QString &dataType, const QString &where)
    {
        const int count = cl_oGlobalEnv->cl_fRegisterCountOf(dataType);
        if (count > 0 && !cl_oGlobalEnv->cl_fVarPrefixOf(dataType).isEmpty())
            return count;
        refuse(_clmodulbase::tr("%1: veri tipi \"%2\" tanınmıyor").arg(where, dataType));
        return 0;
    }

    QString ipv4(const QString &value, const QString &where)
    {
        QString out;
        if (ctext::ipv4Arguments(value, out))
            return out;
        refuse(_clmodulbase::tr("%1: geçersiz IP adresi \"%2\"").arg(where, value));
        return QStringLiteral("0,0,0,0");
    }

    bool ok() const { return cl_vFirst.isEmpty(); }
    QString first() const { return cl_vFirst; }

private:
    // Each refusal is a finding of the build of its own, with the place it
    // names (the table and row, or the setting).
    void refuse(const QString &message)
    {
        if (cl_vFirst.isEmpty())
            cl_vFirst = message;
        if (cl_vTable >= 0)
            cl_vModule.cl_fDerlemeHatasiYeri(message, cl_vTable, cl_vRow, 2, cl_vListRow, cl_vListColumn);
        if (_cl_operandManager *manager = cl_vModule.cl_vOperandManager)
            manager->cl_fAddUniqueName(_clmodulbase::cl_fDerlemeHatasiOneki() + message);
        emit cl_vModule.cl_vHataMesaj(message, 1);
    }

    _clmodulbase &cl_vModule;
    QString cl_vFirst;
    int cl_vTable = -1;
    int cl_vRow = -1;
    int cl_vListRow = -1;
    int cl_vListColumn = -1;
};

// The columns of a list's page that show a master row's fields: the serial
// ports' Modbus master lists and the Ethernet devices' tag lists order them
// differently.
struct ListColumns
{
    int device;
    int address;
    int dataType;
    int plcTag;
    int statusTag;
    int length;
    int enableTag;
};
constexpr ListColumns serialColumns{0, 1, 2, 3, 4, 6, 7};
constexpr ListColumns ethernetColumns{7, 0, 1, 2, 3, 5, 6};

// The fields of one master row that make its tag entry.
struct MasterRow
{
    QString device;  // checked device address
    bool write;      // the operation writes
    QString address; // checked data address
    QString dataType;
    QString plcTag;
    QString statusTag;
    QString enableTag;
    QString operation;
    int length;
};

QString bitOrWordCode(const QString &operation)
{
    if (operation == QLatin1String("Yaz-IB") || operation == QLatin1String("Oku-IB"))
        return QStringLiteral(",1");
    if (operation == QLatin1String("Yaz-IW") || operation == QLatin1String("Oku-IW"))
        return QStringLiteral(",2");
    return QStringLiteral(",0");
}

// The last three pieces of a tag entry: the RZV family and every Ethernet
// entry guard each by the image revision that introduced it.
QString revisionGuarded(bool guarded, int revision, const QString &line)
{
    if (!guarded)
        return line + QLatin1Char('\n');
    return QStringLiteral("#if IMG_REVISION >= ") + QString::number(revision) + QLatin1Char('\n') + line +
           QStringLiteral("\n#endif\n");
}

QString tagEntry(int device, const MasterRow &row, const QString &dataPlace, int registers, int groupType,
                 bool guarded, Checks &checks, const QString &where, const ListColumns &columns)
{
    const QString status = checks.column(columns.statusTag).member(row.statusTag, where);
    const QString enable = checks.column(columns.enableTag).member(row.enableTag, where);
    QString entry = QLatin1Char('{') + QString::number(device) + QLatin1Char(',');
    entry += row.device + QLatin1Char(',');
    entry += QLatin1String(row.write ? "MBPROC_TYP_WRITE" : "MBPROC_TYP_READ") + QLatin1Char(',');
    entry += row.address + QLatin1Char(',');
    entry += dataPlace;
    entry += QString::number(registers * row.length) + QLatin1Char(',');
    entry += QStringLiteral("(I32)&(plcvar.var_Int.") + status + QStringLiteral(")\n");
    entry +=
        revisionGuarded(guarded, 517, QStringLiteral(",(I32)&(plcvar.var_Int.") + enable + QLatin1Char(')'));
    entry += revisionGuarded(guarded, 518, bitOrWordCode(row.operation));
    entry += revisionGuarded(
        guarded, 519, row.length == 1 ? QStringLiteral(",0") : QLatin1Char(',') + QString::number(groupType));
    return entry + QLatin1Char('}');
}

// A device address or a packet length: an integer of 1..255, as the cells of
// the serial and the Ethernet lists take it, refused in their words.
QString serialByte(const QString &text)
{
    int value = 0;
    return listcells::byteRangeError(text, value, "lumera::_cl_modbustablo");
}

QString ethernetByte(const QString &text)
{
    int value = 0;
    return listcells::byteRangeError(text, value, "lumera::_cl_ethernettags");
}

// The data place of a row of length 1: the PLC tag in the variable block.
QString singlePlace(const MasterRow &row, Checks &checks, const QString &where)
{
    return QStringLiteral("(I32)&(plcvar.") + cl_oGlobalEnv->cl_fVarPrefixOf(row.dataType) +
           QLatin1Char('.') + checks.member(row.plcTag, where) + QStringLiteral("),");
}

// The data place of a row of a group: the group's pointer array, as the
// integer word of the table.
QString groupPlace(const listcells::Group &group, Checks &checks, const QString &where)
{
    return QStringLiteral("(I32)") + checks.member(group.variable, where) + QLatin1Char(',');
}

// The data place of a master row, serial or Ethernet: one operand, or for a
// packet of several registers a group of as many operands (without one the
// entry's data word would be empty). Gives the refusal's text, or nothing.
QString rowPlace(_clmodulbase &module, const MasterRow &row, Checks &checks, const QString &where,
                 QString *place, int *groupType, const ListColumns &columns)
{
    // The PLC tag names the operand, or the group a packet fills.
    checks.column(columns.plcTag);
    *groupType = 0;
    if (row.length == 1) {
        *place = singlePlace(row, checks, where);
        return QString();
    }
    const QString refusal = listcells::groupError(module.cl_vOperandManager, row.plcTag, row.length);
    if (!refusal.isEmpty()) {
        checks.refuseRow(where, refusal);
        return checks.first();
    }
    const listcells::Group group = listcells::askGroup(module.cl_vOperandManager, row.plcTag);
    *place = groupPlace(group, checks, where);
    *groupType = group.type;
    return QString();
}

QString serialTagEntries(_clmodulbase &module, int medium, Family family)
{
    ++module.cl_vCihazSayaci;
    const _cl_modbusmasterliste *list = module.cl_vModbusListeleri[medium - 1];
    if (!list)
        return QString();
    const QString table = medium == 1 ? QStringLiteral("COM1") : QStringLiteral("COM2");
    for (int i = 0; i < list->cl_vModbusSatirlari.size(); ++i) {
        const _cl_modbusmastersatir *source = list->cl_vModbusSatirlari.at(i);
        // Rows counted from 1, as the table numbers them.
        const QString where = _clmodulbase::tr("%1 Modbus master tablosu satır %2").arg(table).arg(i + 1);
        Checks checks(module);
        // The COM port's page shows its list beside its settings.
        checks.at(comTableOf(module, medium), 0, i);
        const ListColumns &columns = serialColumns;
        MasterRow row{checks.column(columns.device).ruled(QString::number(source->cl_vCihazAdresi), where,
                                                          serialByte),
                      source->cl_vIslem == QLatin1String("Yaz") ||
                          source->cl_vIslem == QLatin1String("Yaz-IB") ||
                          source->cl_vIslem == QLatin1String("Yaz-IW"),
                      checks.column(columns.address).ruled(source->cl_vVeriAdresi, where,
                                                           listcells::dataAddressError),
                      source->cl_vVeriTipi,
                      source->cl_vPlcTag,
                      source->cl_vDurumTag,
                      source->cl_vAktifTag,
                      source->cl_vIslem,
                      source->cl_vVeriBoyu};
        checks.column(columns.length).ruled(QString::number(source->cl_vVeriBoyu), where, serialByte);
        const int registers = checks.column(columns.dataType).registers(row.dataType, where);
        QString place;
        int groupType = 0;
        const QString refusal = rowPlace(module, row, checks, where, &place, &groupType, columns);
        if (!refusal.isEmpty())
            return refusal;
        const QString entry = tagEntry(module.cl_vCihazSayaci, row, place, registers, groupType,
                                       family == Family::Rzv, checks, where, columns);
        if (!checks.ok())
            return checks.first();
        module.cl_vTagSatirlari << entry;
    }
    return QString();
}

QString ethernetTagEntries(_clmodulbase &module)
{
    for (int k = 0; k < ethernetServers; ++k) {
        if (!serverSet(module, k))
            continue;
        const _cl_modbusmasterliste *list = module.cl_vEthernetListeleri[k];
        if (!list || list->cl_vEthernetSatirlari.isEmpty()) {
            Checks checks(module);
            // The device's IP row shows its list beside the settings.
            checks.at(module.cl_vEthernetTablo, 2 + 3 * k);
            checks.refuseRow(_clmodulbase::tr("Ethernet cihaz %1").arg(k),
                             _clmodulbase::tr("IP adresi girilmiş ama tabloya tag eklenmemiş!"));
            return checks.first();
        }
        ++module.cl_vCihazSayaci;
        for (int i = 0; i < list->cl_vEthernetSatirlari.size(); ++i) {
            const _cl_ethernettagsatir *source = list->cl_vEthernetSatirlari.at(i);
            // Rows counted from 0, as the device's table numbers them.
            const QString where = _clmodulbase::tr("Ethernet cihaz %1 tablosu satır %2").arg(k).arg(i);
            Checks checks(module);
            checks.at(module.cl_vEthernetTablo, 2 + 3 * k, i);
            const ListColumns &columns = ethernetColumns;
            MasterRow row{checks.column(columns.device).ruled(source->cl_vAgAdresi, where,
                                                              listcells::networkAddressError),
                          source->cl_vIslem.contains(QLatin1String("Yaz")),
                          checks.column(columns.address).ruled(source->cl_vVeriAdresi, where,
                                                               listcells::dataAddressError),
                          source->cl_vVeriTipi,
                          source->cl_vPlcTag,
                          source->cl_vDurumTag,
                          source->cl_vAktifTag,
                          source->cl_vIslem,
                          source->cl_vVeriBoyu};
            checks.column(columns.length).ruled(QString::number(source->cl_vVeriBoyu), where, ethernetByte);
            const int registers = checks.column(columns.dataType).registers(row.dataType, where);
            QString place;
            int groupType = 0;
            const QString refusal = rowPlace(module, row, checks, where, &place, &groupType, columns);
            if (!refusal.isEmpty())
                return refusal;
            const QString entry = tagEntry(module.cl_vCihazSayaci, row, place, registers, groupType, true,
                                           checks, where, columns);
            if (!checks.ok())
                return checks.first();
            module.cl_vTagSatirlari << entry;
        }
    }
    return QString();
}

QString tagEntries(_clmodulbase &module, int medium, Family family)
{
    if (medium == 1 || medium == 2)
        return serialTagEntries(module, medium, family);
    if (medium == 3)
        return ethernetTagEntries(module);
    return QString();
}

QString deviceEntries(_clmodulbase &module, int medium, Family family)
{
    if (medium == 1 || medium == 2) {
        const int table = comTableOf(module, medium);
        Checks checks(module);
        QString entry = QLatin1Char('{') + module.cl_vOrtamlar.value(medium - 1) + QStringLiteral(",{0,");
        entry += codeOf(module, table, 3) + QLatin1Char(',');
        entry += checks.settingInteger(table, 4) + QLatin1Char(',');
        entry += ctext::integerOrZero(valueOf(module, table, 2)) + QLatin1Char(',');
        entry += checks.settingInteger(table, 1);
        if (family == Family::Rlq244)
            entry += medium == 2 ? QLatin1Char(',') + codeOf(module, table, 12) : QStringLiteral(",0");
        entry += QStringLiteral("},{ IPADDR(169,254,89,148), 502 },");
        entry += checks.settingInteger(table, 6) + QLatin1Char(',');
        entry += checks.settingInteger(table, 7) + QLatin1Char(',');
        if (module.cl_vImajRevizyonu >= 514 && module.cl_vOlusturmaVersiyonu >= 12)
            entry += codeOf(module, table, 11) + QLatin1Char(',');
        entry += QStringLiteral("(I32)&(plcvar.var_Int.") +
                 checks.member(nameOf(module, table, 8), QStringLiteral("COM%1").arg(medium)) +
                 QStringLiteral(")}");
        if (!checks.ok())
            return checks.first();
        module.cl_vCihazSatirlari << entry;
        return QString();
    }
    if (medium != 3)
        return QString();
    const int table = module.cl_vEthernetTablo;
    for (int k = 0; k < ethernetServers; ++k) {
        if (!serverSet(module, k))
            continue;
        const QString ip = valueOf(module, table, 2 + 3 * k);
        Checks checks(module);
        checks.at(table, 2 + 3 * k);
        const QString where = _clmodulbase::tr("Ethernet cihaz %1").arg(k);
        QString entry = QStringLiteral("{COM_MED_TCPMASTER,{0,0,8,1,115200,},{ IPADDR(");
        entry += checks.ipv4(ip, where) + QStringLiteral("), ");
        entry += checks.settingInteger(table, 3 + 3 * k) + QStringLiteral(" },");
        entry += checks.settingInteger(table, 4 + 3 * k) + QLatin1Char(',');
        entry += QStringLiteral("0,MB_DATA_LE,DMY_Addr()}");
        if (!checks.ok())
            return checks.first();
        module.cl_vCihazSatirlari << entry;
    }
    return QString();
}

bool isMaster(const _clmodulbase &module, int table, int medium, Family family)
{
    if (medium == 1 || medium == 2)
        return portEnabled(module, family, medium) && choiceIndexOf(module, table, 0) == 1;
    if (medium == 3) {
        // The Ethernet settings table the caller gives is the module's own.
        for (int k = 0; k < ethernetServers; ++k)
            if (serverSet(module, k))
                return true;
    }
    return false;
}

QString masterCode(_clmodulbase &module, QStringList &body, QStringList &declarations, int table, int medium,
                   Family family)
{
    if (!module.cl_vComBlokAcik) {
        body << QStringLiteral("if (com != DRIVER_COM)")
             << QStringLiteral("if ((com = DRV_OPEN(DRIVER_COM, 0)) != DRIVER_INVALID)")
             << QStringLiteral("{");
        declarations << QStringLiteral("struct{") << QStringLiteral("U8 stat[MBPROC_MAX_DEVCNT];")
                     << QStringLiteral("} var_DEV;") << QStringLiteral("struct{")
                     << QStringLiteral("U8 stat[MBPROC_MAX_TAGCNT];") << QStringLiteral("} var_TAG;");
        module.cl_vComBlokAcik = true;
    }
    if (!isMaster(module, table, medium, family))
        return QString();
    QString error = tagEntries(module, medium, family);
    if (!error.isEmpty())
        return error;
    error = deviceEntries(module, medium, family);
    if (!error.isEmpty())
        return error;
    if (!module.cl_vMasterInitYazildi) {
        body << QStringLiteral("U32 dev_addr, dev_size;") << QStringLiteral("U32 tag_addr, tag_size;")
             << QStringLiteral("get_devtag_info(&dev_addr, &dev_size, &tag_addr, &tag_size);")
             << QStringLiteral("params[0] = APP_GET_VRADDR(dev_addr);")
             << QStringLiteral("params[1] = dev_size;")
             << QStringLiteral("params[2] = APP_GET_VRADDR(tag_addr);")
             << QStringLiteral("params[3] = tag_size;");
        if (family == Family::Rlq244 && medium == 2)
            body << QStringLiteral("params[4] = ") + codeOf(module, module.cl_vCom2Tablo, 12) +
                        QStringLiteral("; //htson");
        body << QStringLiteral("DRV_IOCTL(com, IOCTL_COM_MBMASTERINIT, params);");
        module.cl_vMasterInitYazildi = true;
    }
    return QString();
}

void slaveCode(_clmodulbase &module, QStringList &body, int table, int port, Family family)
{
    if ((port != 1 && port != 2) || !portEnabled(module, family, port))
        return;
    Checks checks(module);
    const bool terminationRow = family == Family::Rlq244 && port == 2;
    QStringList lines;
    switch (choiceIndexOf(module, table, 0)) {
    case 0: // Modbus RTU slave
        lines << QStringLiteral("params[0] = %1;").arg(port)
              << QStringLiteral("params[1] = %1;").arg(checks.settingInteger(table, 5))
              << QStringLiteral("params[2] = %1;").arg(checks.settingInteger(table, 1))
              << QStringLiteral("params[3] = %1;").arg(codeOf(module, table, 3))
              << QStringLiteral("params[4] = %1;").arg(checks.settingInteger(table, 4))
              << QStringLiteral("params[5] = %1;").arg(ctext::integerOrZero(valueOf(module, table, 2)));
        if (terminationRow)
            lines << QStringLiteral("params[6] = %1;").arg(codeOf(module, table, 12));
        lines << QStringLiteral("DRV_IOCTL(com, IOCTL_COM_MBSLAVEINIT, params);");
        break;
    case 2: // free ASCII port
        lines << QStringLiteral("params[0] = %1;").arg(port)
              << QStringLiteral("params[1] = %1;").arg(checks.settingInteger(table, 1))
              << QStringLiteral("params[2] = %1;").arg(codeOf(module, table, 3))
              << QStringLiteral("params[3] = %1;").arg(checks.settingInteger(table, 4))
              << QStringLiteral("params[4] = %1;").arg(ctext::integerOrZero(valueOf(module, table, 2)))
              << QStringLiteral("params[5] = %1;").arg(ctext::integerOrZero(valueOf(module, table, 7)))
              << QStringLiteral("params[6] = (I32)&(mem->var_Int.%1);")
                     .arg(checks.member(nameOf(module, table, 8), QStringLiteral("COM%1").arg(port)))
              << QStringLiteral("params[7] = %1;").arg(ctext::integerOrZero(valueOf(module, table, 10)));
        if (terminationRow)
            lines << QStringLiteral("params[8] = %1;").arg(codeOf(module, table, 12));
        lines << QStringLiteral("DRV_IOCTL(com, IOCTL_COM_ASCIICONFIG, params);");
        break;
    default: // master, or no protocol
        return;
    }
    // A port whose settings fail their checks is left unconfigured.
    if (checks.ok())
        body << lines;
}

} // namespace

void _clmodulbase::cl_fKodListeleriTemizle()
{
    cl_vComBlokAcik = false;
    cl_vMasterInitYazildi = false;
    cl_vCihazSatirlari.clear();
    cl_vTagSatirlari.clear();
    cl_vCihazSayaci = -1;
    cl_vDerlemeHatasiYerleri.clear();
}

void _clmodulbase::cl_fDerlemeHatasiYeri(const QString &message, int table, int row, int column, int listRow,
                                         int listColumn)
{
    cl_vDerlemeHatasiYerleri.insert(message,
                                    _cl_konfigPlace{cl_vSlotNo, table, row, column, listRow, listColumn});
}

void _clmodulbase::cl_fDerlemeHatasiSatiri(const QString &message, const _cl_tagitem *row)
{
    for (int k = 0; row && k < cl_vTagTabloSayisi && k < cl_vTagTabloKapasitesi; ++k)
        for (int j = 0; cl_vTagTablolari[k] && j < _cl_tagtablo::cl_vSatirKapasitesi; ++j)
            if (cl_vTagTablolari[k]->cl_oSatirlar[j] == row) {
                cl_fDerlemeHatasiYeri(message, k, j, 2);
                return;
            }
}

bool _clmodulbase::cl_fDerlemeHatasiYeriVer(const QString &message, _cl_konfigPlace *place) const
{
    const auto found = cl_vDerlemeHatasiYerleri.constFind(message);
    if (found == cl_vDerlemeHatasiYerleri.constEnd())
        return false;
    *place = found.value();
    return true;
}

QString _clmodulbase::cl_fModbusMasterKodu(QStringList &body, QStringList &declarations, int table,
                                           int medium)
{
    return masterCode(*this, body, declarations, table, medium, Family::Rzv);
}

QString _clmodulbase::cl_fModbusTCPMasterKodu(QStringList &body, QStringList &declarations, int table,
                                              int medium)
{
    return masterCode(*this, body, declarations, table, medium, Family::Rlq244);
}

void _clmodulbase::cl_fModbusSlaveKodu(QStringList &body, int table, int port)
{
    slaveCode(*this, body, table, port, Family::Rzv);
}

void _clmodulbase::cl_fComSlaveKodu(QStringList &body, int table, int port)
{
    slaveCode(*this, body, table, port, Family::Rlq244);
}

void _clmodulbase::cl_fBlokKapat(QStringList &body, int, int)
{
    if (!cl_vComBlokAcik)
        return;
    body << QStringLiteral("}");
    cl_vComBlokAcik = false;
}

QString _clmodulbase::cl_fMasterCihazSatiri(int medium)
{
    return deviceEntries(*this, medium, Family::Rzv);
}

QString _clmodulbase::cl_fMasterCihazSatiri2(int medium)
{
    return deviceEntries(*this, medium, Family::Rlq244);
}

QString _clmodulbase::cl_fMasterTagSatirlari(int medium)
{
    return tagEntries(*this, medium, Family::Rzv);
}

QString _clmodulbase::cl_fMasterTagSatirlari2(int medium)
{
    return tagEntries(*this, medium, Family::Rlq244);
}

void _clmodulbase::cl_fModbusMasterTablolari(QStringList &declarations)
{
    const auto separated = [&declarations](const QStringList &entries) {
        for (int i = 0; i < entries.size(); ++i) {
            if (i > 0)
                declarations << QStringLiteral(",");
            declarations << entries.at(i);
        }
    };
    const bool devices = !cl_vCihazSatirlari.isEmpty();
    const bool tags = !cl_vTagSatirlari.isEmpty();
    if (devices || tags)
        declarations << QStringLiteral(" #ifndef PLC_SIM");
    if (devices) {
        declarations << QStringLiteral("static const mbdev_t dev_table[]={");
        separated(cl_vCihazSatirlari);
        declarations << QStringLiteral("};");
    }
    if (tags) {
        declarations << QStringLiteral("static const mbtag_t tag_table[]={");
        separated(cl_vTagSatirlari);
        declarations << QStringLiteral("};");
    }
    if (devices || tags)
        declarations << QStringLiteral("  #endif ");
    if (devices)
        declarations << QStringLiteral("void get_devtag_info(U32 *dev_addr, U32 *dev_size,U32 *tag_addr, U32 "
                                       "*tag_size){")
                     << QStringLiteral(" #ifdef PLC_SIM") << QStringLiteral(" *dev_addr = 0;")
                     << QStringLiteral(" *dev_size = 0;") << QStringLiteral(" *tag_addr = 0;")
                     << QStringLiteral(" *tag_size = 0;") << QStringLiteral(" #else")
                     << QStringLiteral(" *dev_addr = (U32)dev_table;")
                     << QStringLiteral(" *dev_size = sizeof(dev_table)/sizeof(dev_table[0]);")
                     << QStringLiteral(" *tag_addr = (U32)tag_table;")
                     << QStringLiteral(" *tag_size = sizeof(tag_table)/sizeof(tag_table[0]);")
                     << QStringLiteral(" #endif //PLC_SIM") << QStringLiteral(" }");
}

} // namespace lumera
