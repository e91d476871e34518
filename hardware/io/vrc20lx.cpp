/*
 * Hands the model text and a count of two channels to the shared weighing base, then sets the type
 * constant and drawing file.
 */
#include "hardware/io/vrc20lx.h"

namespace lumera {

_vrc20lx::_vrc20lx(int slot, _cl_operandManager *manager, int configVersion)
    : _cl_tartimModulu(slot, manager, QStringLiteral("VRC-20LX"), 2, configVersion)
{
    cl_vTip = QStringLiteral("VRC_TYPE_20LX");
    cl_vCizimDosyasi = QStringLiteral("vrc-20lx.svg");
}

} // namespace lumera
