#pragma once

#include <QString>
#include <QStringList>

namespace lumera {

enum class _cl_modulAilesi { Cpu, GirisCikis, Sicaklik };

// One row of the module factory's table: the test the model name must pass
// (contains for the CPU rows, equals for the expansion rows), the class that
// serves it, its family and CPU type code, and whether the factory connects
// the class's Modbus/Ethernet tag-name check.
struct _cl_modulTanimi
{
    const char *cl_vModel;
    bool cl_vIcerir;
    const char *cl_vSinif;
    _cl_modulAilesi cl_vAile;
    int cl_vCpuTipKodu; // -1 for expansion modules
    bool cl_vTagAdCheckin;
};

// The factory's knowledge of module models.
namespace modulkatalogu {

// The first row whose test the model name passes, in the factory's order;
// null for a name outside the factory's set.
const _cl_modulTanimi *tanim(const QString &model);
// The 39 models a user can add and their catalogue names, in list order.
QStringList modelListesi();
QStringList etiketListesi();
// The canvas picture file of a model, as the model's class names it; empty
// for a name outside the factory's set.
QString pictureOf(const QString &model);

} // namespace modulkatalogu
} // namespace lumera
