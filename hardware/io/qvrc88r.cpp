/*
 * Describes an eight-channel input/output module as constants and hands them to the shared base
 * class, which supplies the behaviour.
 */
#include "hardware/io/qvrc88r.h"

namespace lumera {

namespace {

// Eight zeros and eight NULLs each bring the eight channels to sixteen, so both tails depend on
// the channel count and must change with it.
const _cl_girisCikisTanimi qvrc88rConstants = {"VRC-88R",
                                               8,
                                               "HWR:R05 / SWR:V01",
                                               "_qvrc88r.png",
                                               "VRC_TYPE_88R",
                                               "vrc-88r.svg",
                                               "0,0,0,0,0,0,0,0);",
                                               ",NULL , NULL, NULL, NULL, NULL, NULL, NULL, NULL);",
                                               true};

} // namespace

_qvrc88r::_qvrc88r(int slot, _cl_operandManager *manager, int configVersion)
    : _cl_girisCikisModulu(qvrc88rConstants, slot, manager, configVersion)
{}

} // namespace lumera
