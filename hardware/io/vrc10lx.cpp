/*
 * Sets up a one-channel weighing module by giving its base class the name, channel count, type and
 * drawing.
 */
#include "hardware/io/vrc10lx.h"

namespace lumera {

_vrc10lx::_vrc10lx(int slot, _cl_operandManager *manager, int configVersion)
    : _cl_tartimModulu(slot, manager, QStringLiteral("VRC-10LX"), 1, configVersion)
{
    cl_vTip = QStringLiteral("VRC_TYPE_10LX");
    cl_vCizimDosyasi = QStringLiteral("vrc-10lx.svg");
}

} // namespace lumera
