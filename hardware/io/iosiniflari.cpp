#include "hardware/io/iosiniflari.h"

#include "hardware/io/qvrc08t.h"
#include "hardware/io/qvrc44r.h"
#include "hardware/io/qvrc80i.h"
#include "hardware/io/qvrc88r.h"
#include "hardware/io/vrc16i.h"
#include "hardware/io/vrc16t.h"
#include "hardware/io/vrc88t.h"
#include "hardware/modulsiniflari.h"

namespace lumera::iosiniflari {

namespace {

template <class Module> _cl_modulSinifi expansionClass()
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
    modulsiniflari::kaydet(QStringLiteral("_qvrc88r"), expansionClass<_qvrc88r>());
    modulsiniflari::kaydet(QStringLiteral("_QVRC44R"), expansionClass<_QVRC44R>());
    modulsiniflari::kaydet(QStringLiteral("_vrc88t"), expansionClass<_vrc88t>());
    modulsiniflari::kaydet(QStringLiteral("_cl_vrc16i"), expansionClass<_cl_vrc16i>());
    modulsiniflari::kaydet(QStringLiteral("_qvrc80i"), expansionClass<_qvrc80i>());
    modulsiniflari::kaydet(QStringLiteral("_cl_vrc16t"), expansionClass<_cl_vrc16t>());
    modulsiniflari::kaydet(QStringLiteral("_qvrc08t"), expansionClass<_qvrc08t>());
}

} // namespace lumera::iosiniflari
