#pragma once

#include "hardware/io/yukhucresimodulu.h"

namespace lumera {

// The load-cell module "VRC-20LF" (its model text is "VRC-20L"): two
// channels filtered in the module. From format 23 on a channel has an
// adaptive filter switch and a software filter multiplier of 0 to 7; a
// module of format 22 or earlier has a measuring frequency in the place of
// the switch and a multiplier of 0 to 15, and its upgrade to 23 defines the
// two rows anew in their places (their names stay).
class _vrc20lf : public _cl_yukHucresiModulu
{
    Q_OBJECT

public:
    static constexpr int cl_cFiltreSatiri = 5;
    static constexpr int cl_cCarpanSatiri = 6;
    static constexpr Satirlar cl_cSatirlar{2, 3, 4};

    _vrc20lf(int slot, _cl_operandManager *manager, int configVersion);

    void cl_fKodUret(int imageRevision, QStringList &moduleMapLines, QStringList &modulInitLines,
                     QStringList &moduleDeclLines, QStringList &moduleFunctionLines,
                     QStringList &moduleCycleLines, QStringList &defineLines,
                     QStringList &moduleAppInitLines) override;
    void cl_fVersiyonGuncelle(int configVersion) override;

    // The measuring frequencies of a module of format 22 or earlier.
    static QStringList cl_fFrekansSecenekleri();

protected:
    // For the one-channel model: its model text, channels and whether the
    // multiplier's name can be edited at format 22.
    _vrc20lf(int slot, _cl_operandManager *manager, int configVersion, const QString &modelText, int channels,
             bool multiplierNameEditable);

    // Channel k's filter word: the adaptive filter (bit 8) and the
    // multiplier (from bit 9), "CVal(0)," while the channel is off.
    QString cl_fFiltreKelimesi(int k);
};

} // namespace lumera
