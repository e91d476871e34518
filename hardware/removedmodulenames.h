#pragma once

#include <QList>
#include <QString>
#include <QVector>

#include <functional>

namespace lumera {

class _clmodulbase;

// The tag names of the modules taken out of a project's configuration in
// this session. A module of the same model added afterwards takes them again
// (the one removed from the slot it lands in first, else the last one
// removed), so that its operands come back under the names the rung slots
// and watch rows lost, numbered or renamed by the user alike, and its other
// rows show the names they had. A name the project took for something else
// in the meantime stays with its new owner and the row keeps its numbered
// name.
class _cl_removedModuleNames
{
public:
    void cl_fRemember(const QString &model, int slot, const _clmodulbase *module);
    // `taken` tells whether a name is already used in the project. Returns
    // how many rows took a name; the names given are forgotten.
    int cl_fGiveBack(const QString &model, int slot, _clmodulbase *module,
                     const std::function<bool(const QString &name)> &taken);

private:
    struct _cl_entry
    {
        QString cl_vModel;
        int cl_vSlot = -1;
        QVector<QVector<QString>> cl_vNames; // [table][row]
    };

    QList<_cl_entry> cl_vEntries; // in the order the modules were removed
};

} // namespace lumera
