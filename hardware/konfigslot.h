#pragma once

#include <QString>

namespace lumera {

class _cl_modul;
class _clmodulbase;

// One occupied slot of the hardware configuration: the model name the module
// was created from, its canvas picture and the module object.
struct _cl_konfigslot
{
    QString cl_vModel;
    _cl_modul *cl_oOge = nullptr;
    _clmodulbase *cl_oModul = nullptr;
};

} // namespace lumera
