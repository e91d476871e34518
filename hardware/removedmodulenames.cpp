/*
 * Keeps the tag names of removed modules and puts them on the rows of a later module of the same
 * model. Names are matched by table and row position, so the new module must already have its rows
 * when it gets them back. An entry is used up by one module, even if no row takes a name.
 */
#include "hardware/removedmodulenames.h"

#include "hardware/modulbase.h"
#include "hardware/tagitem.h"
#include "hardware/tagtablo.h"

namespace lumera {

namespace {

int tableCount(const _clmodulbase *module)
{
    return qBound(0, module->cl_vTagTabloSayisi, int(_clmodulbase::cl_vTagTabloKapasitesi));
}

} // namespace

void _cl_removedModuleNames::cl_fRemember(const QString &model, int slot, const _clmodulbase *module)
{
    if (!module)
        return;
    _cl_entry entry{model, slot, {}};
    bool any = false;
    for (int t = 0; t < tableCount(module); ++t) {
        QVector<QString> rows;
        if (const _cl_tagtablo *table = module->cl_vTagTablolari[t]) {
            for (int r = 0; r < _cl_tagtablo::cl_vSatirKapasitesi; ++r) {
                const _cl_tagitem *row = table->cl_oSatirlar[r];
                rows.append(row ? row->cl_vAd : QString());
                any = any || !rows.constLast().isEmpty();
            }
        }
        // A missing table still adds an empty list, so that the tables after it keep their index.
        entry.cl_vNames.append(rows);
    }
    if (any)
        cl_vEntries.append(entry);
}

int _cl_removedModuleNames::cl_fGiveBack(const QString &model, int slot, _clmodulbase *module,
                                         const std::function<bool(const QString &name)> &taken)
{
    if (!module)
        return 0;
    int chosen = -1;
    for (int i = cl_vEntries.size() - 1; i >= 0; --i) {
        if (cl_vEntries.at(i).cl_vModel != model)
            continue;
        // The newest entry of the model is the fallback while the search goes on for the same
        // slot. With slots 2, 5 and 3 removed in that order, a module in slot 5 gets the second
        // entry and one in slot 7 the third.
        if (chosen == -1)
            chosen = i;
        if (cl_vEntries.at(i).cl_vSlot == slot) {
            chosen = i;
            break;
        }
    }
    if (chosen == -1)
        return 0;
    const _cl_entry entry = cl_vEntries.takeAt(chosen);
    int given = 0;
    for (int t = 0; t < tableCount(module) && t < entry.cl_vNames.size(); ++t) {
        _cl_tagtablo *table = module->cl_vTagTablolari[t];
        const QVector<QString> &names = entry.cl_vNames.at(t);
        for (int r = 0; table && r < _cl_tagtablo::cl_vSatirKapasitesi && r < names.size(); ++r) {
            _cl_tagitem *row = table->cl_oSatirlar[r];
            const QString &name = names.at(r);
            // The callback is asked last, so a name the row already has is not mistaken for one in
            // use elsewhere.
            if (!row || name.isEmpty() || row->cl_vAd == name || taken(name))
                continue;
            row->cl_vAd = name;
            ++given;
        }
    }
    return given;
}

} // namespace lumera
