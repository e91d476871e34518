#pragma once

#include "hardware/plainmodule.h"

namespace lumera {

// The plain temperature input module: one measured value per channel and a
// PID link name per channel that follows renames of the linked operand. It
// stands in for the temperature classes with PID outputs and the
// thermocouple and resistance-thermometer classes until they exist.
class _cl_plainTemperatureModule : public _cl_plainModule
{
    Q_OBJECT

public:
    static constexpr int cl_vKanalSayisi = 4;

    explicit _cl_plainTemperatureModule(const _cl_modulYapimBilgisi &info);

    void cl_fPIDBaglantiTemizle() override;
    int cl_fPIDOperandAdDegisti(QString newName, QString oldName) override;
    void cl_fPIDListesiAta(QList<int> commandIndexes) override;
};

} // namespace lumera
