// A CPU module of the kind whose serial ports and Ethernet generate driver
// code: COM1 and COM2 tables with the rows the driver code reads, an Ethernet
// settings table (RZV family), the Modbus master lists of both ports and the
// Ethernet tag lists. Its code generation calls the base routines in the
// order the CPU classes do. Tests set the rows' values to what they need.
#pragma once

#include "core/elektrikcizim.h"
#include "core/globalenv.h"
#include "core/operandmanager.h"
#include "hardware/modbusmasterliste.h"
#include "hardware/modulbase.h"
#include "hardware/tagitem.h"
#include "hardware/tagtablo.h"

namespace lumera::test {

// Builds its tables and lists once in the constructor, lets a test change them through small
// setters, and turns their current state into code lines in generate(). The rows are found by
// position, so the order in which comTable() and ethernetTable() add them is a contract with
// set(), protocol() and server(). The family given at construction decides which tables exist, and
// cl_fKodUret() reads it again to choose matching base routines. A test therefore constructs,
// edits and then generates.
class FakeCpu : public _clmodulbase
{
public:
    enum Family { Rzv, Rlq244 };

    // Tables are registered in the order COM1, COM2, Ethernet, and each returned index is kept for
    // later lookups. The family member is already initialised when the body runs, but the body
    // reads the argument.
    explicit FakeCpu(_cl_operandManager *manager, Family family = Rzv) : cl_vFamily(family)
    {
        cl_vOperandManager = manager;
        cl_vModelEtiketi = family == Rzv ? QStringLiteral("RZV-396R") : QStringLiteral("RLQ-244L");
        cl_vCPUIsareti = 500;
        cl_vCPUTipKodu = family == Rzv ? 0 : 5;
        cl_vOlusturmaVersiyonu = 25;
        cl_vCom1Tablo = comTable(QStringLiteral("COM1"), false);
        // Only COM2 of the Rlq244 family gets the extra termination row.
        cl_vCom2Tablo = comTable(QStringLiteral("COM2"), family == Rlq244);
        cl_vModbusListeleri[0] = list(0);
        cl_vModbusListeleri[1] = list(1);
        // An Rlq244 object gets neither an Ethernet table nor Ethernet lists here, so server() and
        // addEthernetRow() are for Rzv objects only.
        if (family == Rzv) {
            cl_vEthernetTablo = ethernetTable();
            for (int k = 0; k < 5; ++k)
                cl_vEthernetListeleri[k] = list(k);
        }
        // The flag indexes enablePort() writes, 4 to 7, lie below this count.
        cl_vSecimSayisi = 9;
    }

    void cl_fSlotAta(int slot) override { _clmodulbase::cl_fSlotAta(slot); }
    void cl_fSil() override { _clmodulbase::cl_fSil(); }
    // Leaves the rows as they are; a call does not bring back the values kept in cl_vVarsayilan.
    void cl_fVarsayilanBolum() override {}
    bool cl_fPIDOperandBagla(_cl_pidBlockInfo *block) override
    {
        return _clmodulbase::cl_fPIDOperandBagla(block);
    }
    void cl_fPIDBaglantiTemizle() override {}
    // Each call makes a new record and keeps no pointer to it, so the caller has to release it.
    _cl_elektrikcizim *cl_fElektrikCizim() override { return new _cl_elektrikcizim; }
    void cl_fVersiyonGuncelle(int version) override { _clmodulbase::cl_fVersiyonGuncelle(version); }
    int cl_fPIDOperandAdDegisti(QString, QString) override { return 0; }

    // The driver code steps of the CPU classes.
    void cl_fKodUret(int imageRevision, QStringList &, QStringList &modulInitLines, QStringList &,
                     QStringList &moduleFunctionLines, QStringList &, QStringList &, QStringList &) override
    {
        // Stored before the steps below, since none of them is handed the revision as an argument.
        cl_vImajRevizyonu = imageRevision;
        cl_fKodListeleriTemizle();
        // Both routines take the same arguments, so the calls below differ only in table and
        // medium. The result is dropped there, and a refused table does not stop the remaining
        // steps.
        const auto master = [&](int table, int medium) {
            return cl_vFamily == Rzv
                       ? cl_fModbusMasterKodu(modulInitLines, moduleFunctionLines, table, medium)
                       : cl_fModbusTCPMasterKodu(modulInitLines, moduleFunctionLines, table, medium);
        };
        // A table the build refuses leaves its own findings.
        master(cl_vCom1Tablo, 1);
        master(cl_vCom2Tablo, 2);
        // Medium 3 needs the Ethernet table, which only the Rzv constructor path makes.
        if (cl_vFamily == Rzv)
            master(cl_vEthernetTablo, 3);
        // The slave routine is called for both ports whatever protocol their row 0 holds; no
        // choice by protocol is made here.
        for (int port : {1, 2}) {
            const int table = port == 1 ? cl_vCom1Tablo : cl_vCom2Tablo;
            if (cl_vFamily == Rzv)
                cl_fModbusSlaveKodu(modulInitLines, table, port);
            else
                cl_fComSlaveKodu(modulInitLines, table, port);
        }
        cl_fBlokKapat(modulInitLines, 0, 0);
        cl_fBlokKapat(modulInitLines, 0, 0);
        // Comes after the master calls and adds to the same function list that they were given.
        cl_fModbusMasterTablolari(moduleFunctionLines);
    }

    // Body and declaration lines of one generation.
    void generate(int revision, QStringList &body, QStringList &declarations)
    {
        // The lists declared here are dropped after the call. The caller's declarations list goes
        // in as the fourth list, the module function lines, while the local decl takes the third.
        QStringList map, decl, cycle, defines, appInit;
        cl_fKodUret(revision, map, body, decl, declarations, cycle, defines, appInit);
    }

    // Ports count from 1. Port 2 writes flag 7 for Rzv (5 + 2) and flag 5 for Rlq244 (3 + 2).
    void enablePort(int port, bool on) { cl_vSecimler[cl_vFamily == Rzv ? 5 + port : 3 + port] = on ? 1 : 0; }
    // The table must be an index newTable() returned and r an existing row. The result is the
    // stored row itself, so a change to it is seen by the next generation.
    _cl_tagitem *row(int table, int r) const { return cl_vTagTablolari[table]->cl_oSatirlar[r]; }
    // Changes the current value only; the default stays as addRow() set it.
    void set(int table, int r, const QString &value) { row(table, r)->cl_vDeger = value; }
    // Protocol "ModBusRTU Slave", "ModBusRTU Master" or "ASCII".
    void protocol(int port, const QString &name) { set(port == 1 ? cl_vCom1Tablo : cl_vCom2Tablo, 0, name); }
    // Two rows, address and mask, come before the servers, and each server takes three. Server 2
    // thus has rows 8, 9 and 10, and the last one, k = 4, ends at row 16.
    void server(int k, const QString &ip, const QString &port, const QString &timeout)
    {
        set(cl_vEthernetTablo, 2 + 3 * k, ip);
        set(cl_vEthernetTablo, 3 + 3 * k, port);
        set(cl_vEthernetTablo, 4 + 3 * k, timeout);
    }
    // The place is 0 or 1, an index into the two lists the constructor made. The list keeps the
    // returned pointer, so a test may still adjust the row before generating.
    _cl_modbusmastersatir *addMasterRow(int place, int device, const QString &address, const QString &type,
                                        const QString &plcTag, const QString &status,
                                        const QString &operation, int length, const QString &enable)
    {
        auto *row = new _cl_modbusmastersatir;
        row->cl_vCihazAdresi = device;
        row->cl_vVeriAdresi = address;
        row->cl_vVeriTipi = type;
        row->cl_vPlcTag = plcTag;
        row->cl_vDurumTag = status;
        row->cl_vIslem = operation;
        row->cl_vVeriBoyu = length;
        row->cl_vAktifTag = enable;
        cl_vModbusListeleri[place]->cl_vModbusSatirlari << row;
        return row;
    }
    // The server runs from 0 to 4. Unlike the integer device address of a master row, the network
    // address is text.
    _cl_ethernettagsatir *addEthernetRow(int server, const QString &network, const QString &address,
                                         const QString &type, const QString &plcTag, const QString &status,
                                         const QString &operation, int length, const QString &enable)
    {
        auto *row = new _cl_ethernettagsatir;
        row->cl_vAgAdresi = network;
        row->cl_vVeriAdresi = address;
        row->cl_vVeriTipi = type;
        row->cl_vPlcTag = plcTag;
        row->cl_vDurumTag = status;
        row->cl_vIslem = operation;
        row->cl_vVeriBoyu = length;
        row->cl_vAktifTag = enable;
        cl_vEthernetListeleri[server]->cl_vEthernetSatirlari << row;
        return row;
    }

    // Must keep its constructed value: changing it later would choose routines and flag indexes
    // for tables that were built for the other family.
    Family cl_vFamily;

private:
    // The value becomes both current value and default. Choices and codes pair up by position, so
    // a row given codes needs one for each choice, in the same order.
    _cl_tagitem *addRow(_cl_tagtablo *table, const QString &name, const QString &value,
                        const QStringList &choices = {}, const QStringList &codes = {})
    {
        // A name of its own, not a default name: numbering leaves it alone.
        _cl_tagitem *row = table->cl_fSatirEkle();
        row->cl_vAd = name;
        row->cl_vDeger = value;
        row->cl_vVarsayilan = value;
        row->cl_vSecenekler = choices;
        row->cl_vSecenekKodlari = codes;
        row->cl_vAciklama = name;
        return row;
    }

    int newTable()
    {
        auto *table = new _cl_tagtablo;
        table->cl_fBaslikEkle(QStringLiteral("Açıklama"));
        table->cl_fBaslikEkle(QStringLiteral("Etiket"));
        table->cl_fBaslikEkle(QStringLiteral("Değer"));
        cl_vTagTablolari[cl_vTagTabloSayisi] = table;
        // Returns the index just filled and then raises the count: with two tables present the new
        // one is number 2 and the count becomes 3.
        return cl_vTagTabloSayisi++;
    }

    // Row 0 must stay the protocol, because protocol() writes there. New rows belong at the end,
    // or the positions tests pass to set() and row() shift.
    int comTable(const QString &port, bool terminationRow)
    {
        const int index = newTable();
        _cl_tagtablo *table = cl_vTagTablolari[index];
        addRow(
            table, port + QStringLiteral("_Protokol"), QStringLiteral("ModBusRTU Slave"),
            {QStringLiteral("ModBusRTU Slave"), QStringLiteral("ModBusRTU Master"), QStringLiteral("ASCII")});
        addRow(table, port + QStringLiteral("_Baud"), QStringLiteral("9600"));
        addRow(table, port + QStringLiteral("_Stopbit"), QStringLiteral("1"));
        // The second list holds the codes: "even" is choice 1 and pairs with code "1".
        addRow(table, port + QStringLiteral("_Parity"), QStringLiteral("no"),
               {QStringLiteral("no"), QStringLiteral("even"), QStringLiteral("odd")},
               {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")});
        addRow(table, port + QStringLiteral("_Databit"), QStringLiteral("8"));
        addRow(table, port + QStringLiteral("_NetID"), QStringLiteral("1"));
        addRow(table, port + QStringLiteral("_Timeout"), QStringLiteral("1000"));
        addRow(table, port + QStringLiteral("_ETX"), QStringLiteral("3"));
        addRow(table, port + QStringLiteral("_Status"), QString());
        addRow(table, port + QStringLiteral("_Mod"), QString());
        addRow(table, port + QStringLiteral("_BufferByteAdet"), QStringLiteral("64"));
        addRow(table, port + QStringLiteral("_ByteYon"), QStringLiteral("Little-endian"),
               {QStringLiteral("Little-endian"), QStringLiteral("Big-endian")},
               {QStringLiteral("MB_DATA_LE"), QStringLiteral("MB_DATA_BE")});
        // Added last, as row 12, so rows 0 to 11 have the same positions in every COM table.
        if (terminationRow)
            addRow(table, port + QStringLiteral("_TerminationRes"), QStringLiteral("Var"),
                   {QStringLiteral("Yok"), QStringLiteral("Var")},
                   {QStringLiteral("0"), QStringLiteral("1")});
        return index;
    }

    int ethernetTable()
    {
        const int index = newTable();
        _cl_tagtablo *table = cl_vTagTablolari[index];
        addRow(table, QStringLiteral("ETH_IP"), QStringLiteral("192.168.1.100"));
        addRow(table, QStringLiteral("ETH_Mask"), QStringLiteral("255.255.255.0"));
        for (int k = 0; k < 5; ++k) {
            // Holds no address digits until a test calls server().
            addRow(table, QStringLiteral("ETH_Server%1_IP").arg(k), QStringLiteral("..."));
            addRow(table, QStringLiteral("ETH_Server%1_Port").arg(k), QStringLiteral("502"));
            addRow(table, QStringLiteral("ETH_Server%1_Timeout").arg(k), QStringLiteral("1000"));
        }
        return index;
    }

    // The id equals the list's index in its own array, so the first two Ethernet lists carry the
    // same numbers, 0 and 1, as the Modbus lists.
    static _cl_modbusmasterliste *list(int id)
    {
        auto *list = new _cl_modbusmasterliste;
        list->cl_vTabloNo = id;
        return list;
    }
};

} // namespace lumera::test
