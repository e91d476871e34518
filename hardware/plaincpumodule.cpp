/*
 * Builds the CPU module that sits in slot 0: its tag tables for digital inputs, digital outputs
 * and special addresses, its Modbus lists and, on RZV models, Ethernet lists and a server table.
 * The constructor creates each table through the base class, keeps the index it gets back and
 * hands the table to a helper that fills in its rows. A separate static step then wires the
 * finished module's signals to the configuration that holds it.
 */
#include "hardware/plaincpumodule.h"

#include "core/serveraddresstext.h"
#include "hardware/modbusmasterliste.h"
#include "hardware/modulsiniflari.h"
#include "hardware/otumkonfig.h"
#include "hardware/tagitem.h"
#include "hardware/tagtablo.h"

namespace lumera {

namespace {

constexpr int inputCount = 8;
constexpr int outputCount = 8;
constexpr int ethernetDevices = 5;

// Row order matters, since stored module data is read back by row position. On an empty table the
// oscillators take rows 0 to 4, LadderFreq row 5 and Ayar6 to Ayar9 rows 6 to 9, so each Ayar
// number equals its row index.
void addSpecialRows(_cl_tagtablo *table)
{
    const char *const oscillators[] = {"Osc_1ms", "Osc_10ms", "Osc_100ms", "Osc_500ms", "Osc_1000ms"};
    for (const char *name : oscillators) {
        _cl_tagitem *row = table->cl_fSatirEkle();
        row->cl_vTemelAd = QLatin1String(name);
        row->cl_vEditor = _cl_tagitem::cl_vEditorSayi;
        row->cl_vVarsayilan = QStringLiteral("0");
        row->cl_fVarsayilanAta();
        row->cl_fAdVarsayilan();
        row->cl_fTipEtiketiAta(true, 0);
    }
    _cl_tagitem *frequency = table->cl_fSatirEkle();
    frequency->cl_vTemelAd = QStringLiteral("LadderFreq");
    frequency->cl_vEditor = _cl_tagitem::cl_vEditorSayi;
    frequency->cl_vVarsayilan = QStringLiteral("0");
    frequency->cl_fVarsayilanAta();
    frequency->cl_fAdVarsayilan();
    frequency->cl_fTipEtiketiAta(true, 4);
    // Station settings read back by the configuration's CPU setting queries.
    for (int i = 6; i < 10; ++i) {
        _cl_tagitem *row = table->cl_fSatirEkle();
        row->cl_vTemelAd = QStringLiteral("Ayar") + QString::number(i);
        row->cl_vEditor = _cl_tagitem::cl_vEditorSayi;
        // The stored-cell check tests a number only where this flag is set, and passes a value
        // equal to the default, here "1", untested.
        row->cl_vDegerDuzenlenir = true;
        row->cl_vVarsayilan = QStringLiteral("1");
        row->cl_fVarsayilanAta();
        row->cl_fAdVarsayilan();
    }
}

void addServerRows(_cl_tagtablo *table)
{
    // The text checks below are attached by index, so the host must stay first and the table must
    // be empty on entry.
    const char *const names[] = {"WQD_Host", "WQD_Port"};
    for (const char *name : names) {
        _cl_tagitem *row = table->cl_fSatirEkle();
        row->cl_vTemelAd = QLatin1String(name);
        row->cl_vEditor = _cl_tagitem::cl_vEditorMetin;
        row->cl_vDegerDuzenlenir = true;
        row->cl_fAdVarsayilan();
    }
    // Both go into the controller's console line at a download: a host (or
    // none) and a port it can be told.
    table->cl_oSatirlar[0]->cl_vMetinDenetimi = &_cl_serverAddressText::cl_fHostOrNoneRefusal;
    table->cl_oSatirlar[1]->cl_vMetinDenetimi = &_cl_serverAddressText::cl_fPortRefusal;
}

_cl_modbusmasterliste *newList(int id)
{
    // The id repeats the list's array index, so Modbus and Ethernet lists both use 0 and 1, and an
    // id alone does not tell them apart.
    auto *list = new _cl_modbusmasterliste;
    list->cl_vTabloNo = id;
    return list;
}

} // namespace

_cl_plainCpuModule::_cl_plainCpuModule(const _cl_modulYapimBilgisi &info) : _cl_plainModule(info)
{
    const bool rzv = info.cl_vModel.contains(QLatin1String("RZV"));
    const _cl_modulTanimi *row = modulkatalogu::tanim(info.cl_vModel);
    cl_vSlotNo = 0;
    cl_vCPUIsareti = 500;
    // A model the catalogue does not know gets type code 0 instead of a null dereference.
    cl_vCPUTipKodu = row ? row->cl_vCpuTipKodu : 0;
    cl_vCpuResmi = modulkatalogu::pictureOf(info.cl_vModel);
    cl_vBolumler << tr("Dijital Girişler") << tr("Dijital Çıkışlar") << tr("Özel adresler");

    cl_vDijitalGirisTablo = cl_fTabloEkle(QStringLiteral("Filtre"), QStringLiteral("CPU"));
    cl_fInputRows(cl_vDijitalGirisTablo, inputCount);
    cl_vDijitalCikisTablo = cl_fTabloEkle(QStringLiteral("Enerjilenme"), QStringLiteral("CPU"));
    cl_fOutputRows(cl_vDijitalCikisTablo, outputCount);
    cl_fPointAddresses(0, rzv ? 280 : 32);
    cl_vOzelAdresTablo = cl_fTabloEkle(QStringLiteral("Filtre"), QStringLiteral("CPU"));
    addSpecialRows(cl_vTagTablolari[cl_vOzelAdresTablo]);

    cl_vModbusListeleri[0] = newList(0);
    cl_vModbusListeleri[1] = newList(1);
    if (rzv) {
        for (int i = 0; i < ethernetDevices; ++i)
            cl_vEthernetListeleri[i] = newList(i);
        cl_vBolumler << tr("WQD Server");
        cl_vServerTablo = cl_fTabloEkle(tr("Değer"), QStringLiteral("CPU"));
        addServerRows(cl_vTagTablolari[cl_vServerTablo]);
        // A new module starts with its WQD server section switched on.
        cl_vSecimSayisi = 9;
        // Index 8 is the last of the nine choices counted above.
        cl_vSecimler[8] = 1;
    }
    cl_fFinishSetup(info.cl_vVersiyon);
}

void _cl_plainCpuModule::cl_fAttachToConfiguration(_clmodulbase *module, _cl_oTumKonfig *konfig)
{
    // The cast is unchecked, so the caller must pass a module of this class.
    auto *cpu = static_cast<_cl_plainCpuModule *>(module);
    // Calling this twice for one pair would run each slot twice per signal.
    connect(cpu, &_cl_plainCpuModule::cl_vethernettagsilindi, konfig,
            &_cl_oTumKonfig::cl_fEthernetTagsilindi);
    connect(cpu, &_cl_plainCpuModule::cl_vmodbustablostatusoperandsil, konfig,
            &_cl_oTumKonfig::cl_fisimdenOperandSil);
}

} // namespace lumera
