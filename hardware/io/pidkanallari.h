#pragma once

#include <QString>

namespace lumera {

class _clmodulbase;
class _cl_pidBlockInfo;

// The PID link hooks of the modules that run PID loops of the project on
// their own channels (the temperature modules): a channel k takes a loop when
// it is on (cl_vSecimler[k]) and the current name of its value row (row 1 of
// table k) equals the name of the loop's process value. A loop comes as a
// block of the PID panel, which the module keeps for the build's code
// generation, or as a ladder PID object, whose PID name it keeps in
// cl_vPIDAdlari[k]. The build clears both at its start.
namespace pidkanallari {

// The blocks a module keeps, one place per channel.
constexpr int cl_cKanalKapasitesi = 4;

// The name of channel k's value row while the channel is on, else empty.
QString degerEtiketi(const _clmodulbase &module, int k);
// Slot 49 over channels 0 to channels - 1: the first channel tied to the
// block's process value keeps the block; true then. A null block ties
// nothing.
bool bagla(const _clmodulbase &module, _cl_pidBlockInfo *blocks[cl_cKanalKapasitesi], int channels,
           _cl_pidBlockInfo *block);
// Slot 50 over the entries 0 to entries - 1: no block and no PID name.
void temizle(_clmodulbase &module, _cl_pidBlockInfo *blocks[cl_cKanalKapasitesi], int entries);
// Slot 53 over channels 0 to channels - 1: the first channel whose value row
// is the input keeps the PID name; the class's code then, 0 when none.
int adBagla(_clmodulbase &module, int channels, const QString &pidName, const QString &inputName, int code);

} // namespace pidkanallari
} // namespace lumera
