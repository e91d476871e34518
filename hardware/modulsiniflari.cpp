/*
 * Maps a class name to the functions that make and wire its module. kaydet fills the shared
 * registry; bul looks up a catalogue row's class there and falls back to the plain module of the
 * row's family. A class must be registered before bul is asked for it, or the plain one is used.
 */
#include "hardware/modulsiniflari.h"

#include "hardware/plaincpumodule.h"
#include "hardware/plainiomodule.h"
#include "hardware/plaintemperaturemodule.h"

#include <QHash>

namespace lumera::modulsiniflari {

namespace {

// A local static is built on first use, so kaydet also works from initialisers that run before
// main.
QHash<QString, _cl_modulSinifi> &registry()
{
    static QHash<QString, _cl_modulSinifi> classes;
    return classes;
}

_cl_modulSinifi plainClassOf(_cl_modulAilesi family)
{
    _cl_modulSinifi plain;
    switch (family) {
    case _cl_modulAilesi::Cpu:
        plain.cl_fMake = [](const _cl_modulYapimBilgisi &info) { return new _cl_plainCpuModule(info); };
        plain.cl_fAttachCpu = &_cl_plainCpuModule::cl_fAttachToConfiguration;
        plain.cl_fCpuPicture = [](const _clmodulbase *module) {
            return static_cast<const _cl_plainCpuModule *>(module)->cl_vCpuResmi;
        };
        break;
    case _cl_modulAilesi::GirisCikis:
        plain.cl_fMake = [](const _cl_modulYapimBilgisi &info) { return new _cl_plainIoModule(info); };
        break;
    case _cl_modulAilesi::Sicaklik:
        plain.cl_fMake = [](const _cl_modulYapimBilgisi &info) {
            return new _cl_plainTemperatureModule(info);
        };
        break;
    }
    // For the expansion families cl_fAttachCpu and cl_fCpuPicture stay empty. Calling an empty
    // std::function throws, so test them first.
    return plain;
}

} // namespace

void kaydet(const QString &className, const _cl_modulSinifi &moduleClass)
{
    registry().insert(className, moduleClass);
}

_cl_modulSinifi bul(const _cl_modulTanimi &row)
{
    const auto found = registry().constFind(QLatin1String(row.cl_vSinif));
    return found != registry().constEnd() ? *found : plainClassOf(row.cl_vAile);
}

} // namespace lumera::modulsiniflari
