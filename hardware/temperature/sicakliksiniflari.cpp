#include "hardware/temperature/sicakliksiniflari.h"

#include "hardware/modulsiniflari.h"
#include "hardware/temperature/20u.h"
#include "hardware/temperature/42u.h"

namespace lumera::sicakliksiniflari {

namespace {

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
    modulsiniflari::kaydet(QStringLiteral("_cl_42u"), temperatureClass<_cl_42u>());
    modulsiniflari::kaydet(QStringLiteral("_cl_20u"), temperatureClass<_cl_20u>());
}

} // namespace lumera::sicakliksiniflari
