#pragma once

#include "hardware/temperature/sicaklikmodulu.h"

namespace lumera {

// What the temperature modules with PID outputs share (the universal
// VRC-40UT and VRC-20UT, the thermocouple VRC-40TC and VRC-20TC, the
// resistance-thermometer VRC-40PT and VRC-20PT): a PID loop of the project
// whose process value is a channel's value tag runs on the module itself, so
// a channel table also holds two hidden operands of the module's autotune;
// the module offers the PID instruction groups, again whenever it changes its
// slot; its module-map row tells the module where each loop's gains, period,
// set value, output, update bit and tune status live; and the ladder editor
// is told (code 333) that the module drives the loop's output.
class _cl_pidCikisliModul : public _cl_sicaklikModulu
{
    Q_OBJECT

public:
    // What a model is made of.
    struct Model
    {
        const char *cl_vModel;
        SensorAilesi cl_vAile;
        int cl_vKanalSayisi;    // channels on the pages
        int cl_vTabloSayisi;    // channel tables built (the drawing reads them all)
        int cl_vSecimSayisi;    // on flags kept with the module data
        int cl_vKancaKanallari; // channels the PID hooks examine
        bool cl_vRampaGrubu;    // offers "PIDRMPMDL" besides "PID1" and "PID3"
        const char *cl_vTip;    // module-map type constant
        bool cl_vAdimDurumu;    // the row ends with the loops' step status (72 words, else 68)
    };

    // The autotune rows, after the wire-count row.
    static constexpr int cl_cAutotuneSatiri = 5;
    static constexpr int cl_cAutotuneDurumSatiri = 6;
    // What the ladder editor is told when a module runs a ladder PID.
    static constexpr int cl_cPidKodu = 333;

    _cl_pidCikisliModul(int slot, _cl_operandManager *manager, const Model &model, int configVersion);

    // Renumbers and offers the PID instruction groups once more.
    void cl_fSlotAta(int slot) override;
    void cl_fKodUret(int imageRevision, QStringList &moduleMapLines, QStringList &modulInitLines,
                     QStringList &moduleDeclLines, QStringList &moduleFunctionLines,
                     QStringList &moduleCycleLines, QStringList &defineLines,
                     QStringList &moduleAppInitLines) override;
    bool cl_fPIDOperandBagla(_cl_pidBlockInfo *block) override;
    void cl_fPIDBaglantiTemizle() override;
    int cl_fPIDOperandAdDegisti(QString pidName, QString inputName) override;
    _cl_elektrikcizim *cl_fElektrikCizim() override;

private:
    void cl_fPIDGruplari();

    Model cl_vTanim;
};

} // namespace lumera
