#pragma once

#include "hardware/io/kanallimodul.h"

namespace lumera {

// The three-phase measurement module "VRC-60P": the voltage and the current
// of three channels, each switched on by its own "Aktif" box, with a value
// and an alarm tag, a filter, a transformer-ratio multiplier and a scale
// range; and the three phase voltages. Its whole configuration goes into its
// module-map row.
//
// The module takes no PID loop: its row has no PID words, so a loop handed
// to it would lose its own driver code and run nowhere.
class _cl_60p : public _cl_kanalliModul
{
    Q_OBJECT

public:
    static constexpr int cl_cOlcumSayisi = 6;
    static constexpr int cl_cFazTablosu = 6;

    // Rows of a measurement table.
    static constexpr int cl_cDegerSatiri = 0;
    static constexpr int cl_cAlarmSatiri = 1;
    static constexpr int cl_cFiltreSatiri = 2;
    static constexpr int cl_cCarpanSatiri = 3;
    static constexpr int cl_cMinSatiri = 4;
    static constexpr int cl_cMaxSatiri = 5;

    _cl_60p(int slot, _cl_operandManager *manager, int configVersion);

    int cl_fKanalSayisi() const override;
    // The page of measurement k: its "Aktif" switch, and its table from grid
    // row 6 while the measurement is on.
    void cl_fKanalSayfasi(int k) override;
    void cl_fComboSecildi(const QString &section) override;
    // Shows the section the combo shows.
    void cl_fVarsayilanBolum() override;
    void cl_fKodUret(int imageRevision, QStringList &moduleMapLines, QStringList &modulInitLines,
                     QStringList &moduleDeclLines, QStringList &moduleFunctionLines,
                     QStringList &moduleCycleLines, QStringList &defineLines,
                     QStringList &moduleAppInitLines) override;
    _cl_elektrikcizim *cl_fElektrikCizim() override;

    // The section names: measurements 0 to 5, then the phase voltages (6).
    static QString cl_fBolumAdi(int section);
};

} // namespace lumera
