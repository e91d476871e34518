/*
 * Registers a maker for eight temperature module classes, each under its class name as text.
 * kaydet() gets a small record for each class from temperatureClass() and passes it on, so a
 * module can later be made without its type being named there.
 */
#include "hardware/temperature/sicakliksiniflari.h"

#include "hardware/modulsiniflari.h"
#include "hardware/temperature/20pt.h"
#include "hardware/temperature/20tc.h"
#include "hardware/temperature/20u.h"
#include "hardware/temperature/20ut.h"
#include "hardware/temperature/40pt.h"
#include "hardware/temperature/40tc.h"
#include "hardware/temperature/40ut.h"
#include "hardware/temperature/42u.h"

namespace lumera::sicakliksiniflari {

namespace {

// Module must derive from _clmodulbase and accept these three arguments, or the line for it in
// kaydet() does not compile. Nothing is built here: the module is made when cl_fMake is called.
template <class Module> _cl_modulSinifi temperatureClass()
{
    _cl_modulSinifi moduleClass;
    moduleClass.cl_fMake = [](const _cl_modulYapimBilgisi &info) -> _clmodulbase * {
        return new Module(info.cl_vSlot, info.cl_oOperandManager, info.cl_vVersiyon);
    };
    return moduleClass;
}

} // namespace

void kaydet()
{
    // Name and type are paired by hand; a mismatch would compile and make the wrong module.
    modulsiniflari::kaydet(QStringLiteral("_cl_42u"), temperatureClass<_cl_42u>());
    modulsiniflari::kaydet(QStringLiteral("_cl_20u"), temperatureClass<_cl_20u>());
    modulsiniflari::kaydet(QStringLiteral("_cl_40ut"), temperatureClass<_cl_40ut>());
    modulsiniflari::kaydet(QStringLiteral("_cl_20ut"), temperatureClass<_cl_20ut>());
    modulsiniflari::kaydet(QStringLiteral("_cl_40tc"), temperatureClass<_cl_40tc>());
    modulsiniflari::kaydet(QStringLiteral("_cl_40pt"), temperatureClass<_cl_40pt>());
    modulsiniflari::kaydet(QStringLiteral("_cl_20tc"), temperatureClass<_cl_20tc>());
    modulsiniflari::kaydet(QStringLiteral("_cl_20pt"), temperatureClass<_cl_20pt>());
}

} // namespace lumera::sicakliksiniflari
