#pragma once

#include "hardware/cpu/cpuframe.h"
#include "hardware/modulbase.h"

namespace lumera {

// The CPU module of the RLQ-2108T smart relay: ten digital inputs, eight
// transistor outputs, seven analog input channels, one high-speed counter
// group and one pulse-output group, each switched on and off on its page, the
// clock, the screen keys and the special addresses. Its settings pages,
// instruction groups, word-row upgrade, generated driver code and electrical
// drawing.
class _rlq2118t : public _clmodulbase
{
    Q_OBJECT

public:
    static constexpr int cl_cAnalogKanalSayisi = 7;
    // Selection values of the two groups; 0 to 6 are the analog channels.
    static constexpr int cl_cHscSecimi = 7;
    static constexpr int cl_cHsoSecimi = 8;

    _rlq2118t(int slot, _cl_operandManager *manager, int version, const QString &model);
    ~_rlq2118t() override;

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

    // The switch rows of analog channel k, counter group g and pulse-output
    // group g, with their table's page while switched on.
    void cl_fAnalogKanalSayfasi(int channel);
    void cl_fHSCGrupSayfasi(int group);
    void cl_fHSOGrupSayfasi(int group);

    static QString cl_fHscBolumu();
    static QString cl_fHsoBolumu();

    _cl_cpuframe cl_oCerceve{*this};

public slots:
    void cl_fComboSecildi(const QString &section) override;
    void cl_fComboRevizyonSecildi(const QString &revision) override;
    void CheckClicked();

private:
    void cl_fHsoTablosu(int group);
};

} // namespace lumera
