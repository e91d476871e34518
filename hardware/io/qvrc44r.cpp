/*
 * Describes a four-channel input/output module as constants and hands them to the shared base
 * class, which supplies the behaviour.
 */
#include "hardware/io/qvrc44r.h"

namespace lumera {

namespace {

// The twelve zeros and twelve NULLs each bring four channels to sixteen.
const _cl_girisCikisTanimi constants = {
    "VRC-44R",
    4,
    "HWR:R05 / SWR:V01",
    "_QVRC44R.png",
    "VRC_TYPE_44R",
    "vrc-44r.svg",
    "0,0,0,0,0,0,0,0,0,0,0,0);",
    ",NULL ,NULL ,NULL , NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);",
    true};

} // namespace

_QVRC44R::_QVRC44R(int slot, _cl_operandManager *manager, int configVersion)
    : _cl_girisCikisModulu(constants, slot, manager, configVersion)
{}

} // namespace lumera
