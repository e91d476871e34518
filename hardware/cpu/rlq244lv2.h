#pragma once

#include "core/operanddatadeger.h"
#include "hardware/cpu/cpuframe.h"
#include "hardware/cpu/cpuhaberlesme.h"
#include "hardware/modulbase.h"

namespace lumera {

// The CPU module of the RLQ-244L smart relay: four digital inputs, four
// outputs, one load-cell (weighing) channel with its parameter, control,
// calibration and gravity tables, one analog voltage output, the clock, the
// screen keys, the special addresses and the serial ports COM1 (RS232) and
// COM2 (RS485). Its settings pages, instruction groups, generated driver
// code and (empty) electrical drawing.
class _rlq244lv2 : public _clmodulbase
{
    Q_OBJECT

public:
    // Table indexes.
    static constexpr int cl_cYukHucresiTablosu = 2; // load-cell parameters
    static constexpr int cl_cSensorKontrolTablosu = 3;
    static constexpr int cl_cYukKalibrasyonTablosu = 4;
    static constexpr int cl_cMvKalibrasyonTablosu = 5;
    static constexpr int cl_cYercekimiTablosu = 6;
    static constexpr int cl_cAnalogCikisTablosu = 7;
    // The port switches' selection values.
    static constexpr int cl_cCom1Secimi = 4;
    static constexpr int cl_cCom2Secimi = 5;

    _rlq244lv2(int slot, _cl_operandManager *manager, int version, const QString &model);
    ~_rlq244lv2() override;

    void cl_fSlotAta(int slot) override;
    void cl_fSil() override;
    void cl_fVarsayilanBolum() override;
    void cl_fKodUret(int imageRevision, QStringList &moduleMapLines, QStringList &modulInitLines,
                     QStringList &declLines, QStringList &funcLines, QStringList &procLines,
                     QStringList &defineLines, QStringList &initLines) override;
    bool cl_fPIDOperandBagla(_cl_pidBlockInfo *block) override;
    void cl_fPIDBaglantiTemizle() override;
    _cl_elektrikcizim *cl_fElektrikCizim() override;
    void cl_fVersiyonGuncelle(int version) override;
    int cl_fPIDOperandAdDegisti(QString pidBlockName, QString operandName) override;

    void cl_fRS232Sayfasi();
    void cl_fRS485Sayfasi();

    static QStringList cl_fBolumMetinleri();

    _cl_cpuframe cl_oCerceve{*this};
    _cl_cpuHaberlesme cl_oHaberlesme{cl_oCerceve, cl_cCom1Secimi, cl_cCom2Secimi, 0};

signals:
    void cl_vethernettagsilindi(lumera::_cl_operandDataDeger *operand);
    void cl_vmodbustablostatusoperandsil(QString operandad);

public slots:
    void cl_fComboSecildi(const QString &section) override;
    void cl_fComboRevizyonSecildi(const QString &revision) override;
    void CheckClicked();

    void CheckRS232Checkked();
    void CheckRS485Checkked();
    void cl_fRS232DegerDegisti(QString text);
    void cl_fRS485DegerDegisti(QString text);
    void cl_fRS232TagEkleClicked();
    void cl_fRS485TagEkleClicked();
    void cl_fRS232TagSilCliked();
    void cl_fRS485TagSilCliked();
    void cl_fRS232DosyadanEkleClicked(int address);
    void cl_fRS485DosyadanEkleClicked(int address);

private:
    void cl_fYukHucresiTablolari();
    void cl_fAnalogCikisTablosu();
};

} // namespace lumera
