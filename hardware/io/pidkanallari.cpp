/*
 * Ties PID loops to a module's channels by comparing the loop's input name with the current tag
 * name of each channel's value row. Both ways of linking get that name from degerEtiketi and stop
 * at the first match. The links live in the caller's block array and in the module's
 * cl_vPIDAdlari, and temizle empties both.
 */
#include "hardware/io/pidkanallari.h"

#include "core/pidblockinfo.h"
#include "hardware/modulbase.h"
#include "hardware/tagitem.h"
#include "hardware/tagtablo.h"

namespace lumera::pidkanallari {

namespace {

// The value row is the second row of a channel table.
constexpr int valueRow = 1;
// The process value's operand name in a block record.
constexpr int processValueKey = 1;

} // namespace

// Empty stands for a channel that is off, out of range or without a value row, so callers need no
// checks of their own.
QString degerEtiketi(const _clmodulbase &module, int k)
{
    if (k < 0 || k >= _clmodulbase::cl_vSecimKapasitesi || module.cl_vSecimler[k] == 0)
        return QString();
    if (k >= module.cl_vTagTabloSayisi || k >= _clmodulbase::cl_vTagTabloKapasitesi)
        return QString();
    const _cl_tagtablo *table = module.cl_vTagTablolari[k];
    if (!table || table->cl_vSatirSayisi <= valueRow || !table->cl_oSatirlar[valueRow])
        return QString();
    return table->cl_oSatirlar[valueRow]->cl_vAd;
}

bool bagla(const _clmodulbase &module, _cl_pidBlockInfo *blocks[cl_cKanalKapasitesi], int channels,
           _cl_pidBlockInfo *block)
{
    if (!block)
        return false;
    const QString processValue = block->cl_vParamText[_cl_pidBlockInfo::cl_fNamePosition(processValueKey)];
    for (int k = 0; k < channels && k < cl_cKanalKapasitesi; ++k) {
        const QString name = degerEtiketi(module, k);
        // Without the empty test, a loop with no process value would be tied to the first
        // switched-off channel.
        if (!name.isEmpty() && name == processValue) {
            blocks[k] = block;
            return true;
        }
    }
    return false;
}

void temizle(_clmodulbase &module, _cl_pidBlockInfo *blocks[cl_cKanalKapasitesi], int entries)
{
    for (int k = 0; k < entries && k < cl_cKanalKapasitesi; ++k) {
        blocks[k] = nullptr;
        module.cl_vPIDAdlari[k].clear();
    }
}

// The caller chooses the code; it should differ from 0, which reports that no channel matched.
int adBagla(_clmodulbase &module, int channels, const QString &pidName, const QString &inputName, int code)
{
    for (int k = 0; k < channels && k < cl_cKanalKapasitesi; ++k) {
        const QString name = degerEtiketi(module, k);
        if (!name.isEmpty() && name == inputName) {
            module.cl_vPIDAdlari[k] = pidName;
            return code;
        }
    }
    return 0;
}

} // namespace lumera::pidkanallari
