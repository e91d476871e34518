#pragma once

#include "hardware/cpu/cpuframe.h"
#include "hardware/modulbase.h"

namespace lumera {

// The CPU module of the RLQ-2118R smart relay: eleven digital inputs, eight
// outputs, eleven analog input channels that are switched on and off one by one,
// the clock, the panel's screen keys and the special addresses. Its settings
// pages, instruction groups, word-row upgrade, generated driver code and
// electrical drawing.
class _rlq2118r : public _clmodulbase
{
    Q_OBJECT

public:
    static constexpr int cl_cAnalogKanalSayisi = 11;

    _rlq2118r(int slot, _cl_operandManager *manager, int version, const QString &model);
    ~_rlq2118r() override;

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

    // The switch row of analog channel k, with its table's page while the
    // channel is on.
    void cl_fAnalogKanalSayfasi(int channel);

    // The drawing of this model, which the RLQ-286UA prints too: over the
    // module's inputs, outputs and analog channels.
    static _cl_elektrikcizim *cl_fCizim(_clmodulbase &module, const _cl_cpuframe &frame, int analogChannels);

    _cl_cpuframe cl_oCerceve{*this};

public slots:
    void cl_fComboSecildi(const QString &section) override;
    void cl_fComboRevizyonSecildi(const QString &revision) override;
    void CheckClicked();
};

} // namespace lumera
