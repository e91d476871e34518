/*
 * Registers a maker for each I/O module class under a text key, so that the module factory can
 * create modules without knowing their types. Two templates produce the makers, one for each
 * constructor form, and kaydet pairs every key with its class. A maker runs only when a module is
 * requested; registering constructs none.
 */
#include "hardware/io/iosiniflari.h"

#include "hardware/io/60p.h"
#include "hardware/io/qvrc08t.h"
#include "hardware/io/qvrc44r.h"
#include "hardware/io/qvrc80i.h"
#include "hardware/io/qvrc88r.h"
#include "hardware/io/vrc02a.h"
#include "hardware/io/vrc04anx.h"
#include "hardware/io/vrc06a.h"
#include "hardware/io/vrc10l.h"
#include "hardware/io/vrc10lf.h"
#include "hardware/io/vrc10lx.h"
#include "hardware/io/vrc16i.h"
#include "hardware/io/vrc16t.h"
#include "hardware/io/vrc20l.h"
#include "hardware/io/vrc20lf.h"
#include "hardware/io/vrc20lx.h"
#include "hardware/io/vrc40a.h"
#include "hardware/io/vrc42a.h"
#include "hardware/io/vrc88t.h"
#include "hardware/modulsiniflari.h"

namespace lumera::iosiniflari {

namespace {

// Module must derive from _clmodulbase and have a constructor taking slot, operand manager and
// configuration version.
template <class Module> _cl_modulSinifi expansionClass()
{
    _cl_modulSinifi moduleClass;
    // The lambda captures nothing and takes all it needs from info, so one registered maker serves
    // any number of modules. Each call returns a new object by plain pointer.
    moduleClass.cl_fMake = [](const _cl_modulYapimBilgisi &info) -> _clmodulbase * {
        return new Module(info.cl_vSlot, info.cl_oOperandManager, info.cl_vVersiyon);
    };
    return moduleClass;
}

// The analog modules take no configuration version.
template <class Module> _cl_modulSinifi analogClass()
{
    _cl_modulSinifi moduleClass;
    moduleClass.cl_fMake = [](const _cl_modulYapimBilgisi &info) -> _clmodulbase * {
        return new Module(info.cl_vSlot, info.cl_oOperandManager);
    };
    return moduleClass;
}

} // namespace

// A new class needs its header above and one line here, with the template that fits its
// constructor.
void kaydet()
{
    // The keys repeat the spelling of the class names, with their mixed prefixes and capitals, so
    // they can't be derived from the model names by a rule.
    modulsiniflari::kaydet(QStringLiteral("_qvrc88r"), expansionClass<_qvrc88r>());
    modulsiniflari::kaydet(QStringLiteral("_QVRC44R"), expansionClass<_QVRC44R>());
    modulsiniflari::kaydet(QStringLiteral("_vrc88t"), expansionClass<_vrc88t>());
    modulsiniflari::kaydet(QStringLiteral("_cl_vrc16i"), expansionClass<_cl_vrc16i>());
    modulsiniflari::kaydet(QStringLiteral("_qvrc80i"), expansionClass<_qvrc80i>());
    modulsiniflari::kaydet(QStringLiteral("_cl_vrc16t"), expansionClass<_cl_vrc16t>());
    modulsiniflari::kaydet(QStringLiteral("_qvrc08t"), expansionClass<_qvrc08t>());
    modulsiniflari::kaydet(QStringLiteral("_cl_60p"), expansionClass<_cl_60p>());
    // These five classes are constructed from slot and operand manager alone, so the configuration
    // version in info does not reach them.
    modulsiniflari::kaydet(QStringLiteral("_vrc42a"), analogClass<_vrc42a>());
    modulsiniflari::kaydet(QStringLiteral("_cl_vrc40a"), analogClass<_cl_vrc40a>());
    modulsiniflari::kaydet(QStringLiteral("_cl_vrc02a"), analogClass<_cl_vrc02a>());
    modulsiniflari::kaydet(QStringLiteral("_cl_vrc06a"), analogClass<_cl_vrc06a>());
    modulsiniflari::kaydet(QStringLiteral("_cl_vrc04anx"), analogClass<_cl_vrc04anx>());
    // From here on the constructors take the configuration version again.
    modulsiniflari::kaydet(QStringLiteral("_vrc20l"), expansionClass<_vrc20l>());
    modulsiniflari::kaydet(QStringLiteral("_cl_vrc10l"), expansionClass<_cl_vrc10l>());
    modulsiniflari::kaydet(QStringLiteral("_vrc20lf"), expansionClass<_vrc20lf>());
    modulsiniflari::kaydet(QStringLiteral("_vrc10lf"), expansionClass<_vrc10lf>());
    modulsiniflari::kaydet(QStringLiteral("_vrc20lx"), expansionClass<_vrc20lx>());
    modulsiniflari::kaydet(QStringLiteral("_vrc10lx"), expansionClass<_vrc10lx>());
}

} // namespace lumera::iosiniflari
