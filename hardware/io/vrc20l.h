#pragma once

#include "hardware/io/yukhucresimodulu.h"

namespace lumera {

// The load-cell module "VRC-20L": two channels, each with full-load value,
// sensitivity, input filter, measured value and status, and from format 5 on
// the wire count.
class _vrc20l : public _cl_yukHucresiModulu
{
    Q_OBJECT

public:
    static constexpr int cl_cFiltreSatiri = 2;
    static constexpr Satirlar cl_cSatirlar{3, 4, 5};

    _vrc20l(int slot, _cl_operandManager *manager, int configVersion);

    void cl_fKodUret(int imageRevision, QStringList &moduleMapLines, QStringList &modulInitLines,
                     QStringList &moduleDeclLines, QStringList &moduleFunctionLines,
                     QStringList &moduleCycleLines, QStringList &defineLines,
                     QStringList &moduleAppInitLines) override;
    // Format 5 gave every channel its wire-count row; the rows keep their
    // base names until the next numbering.
    void cl_fVersiyonGuncelle(int configVersion) override;

protected:
    // For the one-channel model: its model text, revision, channels and
    // filter default.
    _vrc20l(int slot, _cl_operandManager *manager, int configVersion, const QString &modelText, int channels,
            const char *filterDefault);
};

} // namespace lumera
