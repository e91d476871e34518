#pragma once

#include "hardware/cpu/cpuframe.h"
#include "hardware/modulbase.h"

#include <QMap>

namespace lumera {

// The CPU module of the RLQ-286UA smart relay: eight inputs that serve as
// digital inputs and as analog channels (each channel switched on and off),
// six outputs, one temperature sensor input (resistance thermometer,
// thermocouple or millivolt), the clock and the screen keys. Its word rows
// exist at every configuration version. Its settings pages, instruction
// groups, generated driver code and electrical drawing (that of the
// RLQ-2118R).
class _rlq286ua : public _clmodulbase
{
    Q_OBJECT

public:
    _rlq286ua(int slot, _cl_operandManager *manager, int version, const QString &model);
    ~_rlq286ua() override;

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

    void cl_fAnalogKanalSayfasi(int channel);
    static QString cl_fSensorBolumu();

    // Sensor type (the option text as translated when the module was made) to
    // the sensor driver's constant.
    QMap<QString, QString> cl_vSensorTipMap;
    _cl_cpuframe cl_oCerceve{*this};

public slots:
    void cl_fComboSecildi(const QString &section) override;
    void cl_fComboRevizyonSecildi(const QString &revision) override;
    void CheckClicked();
};

} // namespace lumera
