#pragma once

#include "hardware/cpu/cpuframe.h"
#include "hardware/modulbase.h"

#include <QMap>

namespace lumera {

// The CPU module of the RLQ-276TC smart relay: seven digital inputs, six
// outputs (two relays, four transistors), two thermocouple inputs whose
// values PID blocks of the ladder program can take as process values, the
// clock, the screen keys and the special addresses. Beside its settings
// pages, instruction groups, generated driver code and electrical drawing,
// it links PID blocks to its sensor channels during a build, so the
// controller's PID driver runs those loops on the channel itself.
class _rlq276tc : public _clmodulbase
{
    Q_OBJECT

public:
    // What cl_fPIDOperandAdDegisti answers when it linked a block.
    static constexpr int cl_cPIDBaglandi = 433;
    // The PIDRLQ instructions whose presence shapes a channel's PID set-up.
    static constexpr int cl_cPIDCalis = 206;
    static constexpr int cl_cPIDGuc = 207;
    static constexpr int cl_cPIDAcKapa = 208;

    _rlq276tc(int slot, _cl_operandManager *manager, int version, const QString &model);
    ~_rlq276tc() override;

    void cl_fSlotAta(int slot) override;
    void cl_fSil() override;
    void cl_fVarsayilanBolum() override;
    void cl_fKodUret(int imageRevision, QStringList &moduleMapLines, QStringList &modulInitLines,
                     QStringList &declLines, QStringList &funcLines, QStringList &procLines,
                     QStringList &defineLines, QStringList &initLines) override;
    // Binds nothing: this module does not take PID pages over.
    bool cl_fPIDOperandBagla(_cl_pidBlockInfo *block) override;
    // Forgets the PID blocks of both channels (the start of every build).
    void cl_fPIDBaglantiTemizle() override;
    _cl_elektrikcizim *cl_fElektrikCizim() override;
    void cl_fVersiyonGuncelle(int version) override;
    // Links the PID block to the first channel whose value operand is the
    // block's process value and answers 433; 0 when neither channel's is.
    // A channel keeps the first block linked to it: a second block reading
    // the same channel is answered 0, so the build sets that block up itself
    // instead of dropping its set-up.
    int cl_fPIDOperandAdDegisti(QString pidBlockName, QString operandName) override;
    // The command indexes of the PIDRLQ instructions of the block the build
    // asks about next; a channel linked to that block keeps them as its own.
    void cl_fPIDListesiAta(QList<int> commandIndexes) override;

    // The sensor driver's constant of a sensor type text (see the code
    // blocks' lookup); "SEN_TC_J" when none is known.
    static QString cl_fSensorTipiKodu(const QMap<QString, QString> &map, const QString &text);
    static QString cl_fSensorBolumu(int channel);

    // Sensor type (the option text as translated when the module was made) to
    // the sensor driver's constant.
    QMap<QString, QString> cl_vSensorTipMap;
    // The PID instruction list of the block linked to each channel.
    QList<int> cl_vKanalPIDListesi[2];
    _cl_cpuframe cl_oCerceve{*this};

public slots:
    void cl_fComboSecildi(const QString &section) override;
    void cl_fComboRevizyonSecildi(const QString &revision) override;
    void CheckClicked();

private:
    void cl_fSensorTablosu(int channel);
};

} // namespace lumera
