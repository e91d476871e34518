#include "hardware/cpu/cpusiniflari.h"

#include "hardware/cpu/rlq164r.h"
#include "hardware/cpu/rlq2118r.h"
#include "hardware/cpu/rlq2118t.h"
#include "hardware/cpu/rlq244lv2.h"
#include "hardware/cpu/rlq276tc.h"
#include "hardware/cpu/rlq286ua.h"
#include "hardware/cpu/vrc386r.h"
#include "hardware/modulsiniflari.h"
#include "hardware/otumkonfig.h"

namespace lumera::cpusiniflari {

namespace {

// How the factory makes a CPU class: slot 0, the project's operand manager,
// the format version and the model; the canvas picture is the class's own.
template <class C> _cl_modulSinifi cpuClass()
{
    _cl_modulSinifi moduleClass;
    moduleClass.cl_fMake = [](const _cl_modulYapimBilgisi &info) -> _clmodulbase * {
        return new C(0, info.cl_oOperandManager, info.cl_vVersiyon, info.cl_vModel);
    };
    moduleClass.cl_fCpuPicture = [](const _clmodulbase *module) {
        return static_cast<const C *>(module)->cl_oCerceve.cl_vResim;
    };
    return moduleClass;
}

// A CPU with serial ports also tells the configuration which operands of a
// deleted list row leave the project.
template <class C> _cl_modulSinifi cpuClassWithPorts()
{
    _cl_modulSinifi moduleClass = cpuClass<C>();
    moduleClass.cl_fAttachCpu = [](_clmodulbase *module, _cl_oTumKonfig *konfig) {
        auto *cpu = static_cast<C *>(module);
        QObject::connect(cpu, &C::cl_vethernettagsilindi, konfig, &_cl_oTumKonfig::cl_fEthernetTagsilindi);
        QObject::connect(cpu, &C::cl_vmodbustablostatusoperandsil, konfig,
                         &_cl_oTumKonfig::cl_fisimdenOperandSil);
    };
    return moduleClass;
}

} // namespace

void kaydet()
{
    modulsiniflari::kaydet(QStringLiteral("_rlq164r"), cpuClass<_rlq164r>());
    modulsiniflari::kaydet(QStringLiteral("_rlq2118r"), cpuClass<_rlq2118r>());
    modulsiniflari::kaydet(QStringLiteral("_rlq2118t"), cpuClass<_rlq2118t>());
    modulsiniflari::kaydet(QStringLiteral("_rlq286ua"), cpuClass<_rlq286ua>());
    modulsiniflari::kaydet(QStringLiteral("_rlq276tc"), cpuClass<_rlq276tc>());
    modulsiniflari::kaydet(QStringLiteral("_vrc386r"), cpuClassWithPorts<_vrc386r>());
    modulsiniflari::kaydet(QStringLiteral("_rlq244lv2"), cpuClassWithPorts<_rlq244lv2>());
}

} // namespace lumera::cpusiniflari
