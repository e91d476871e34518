/*
 * Turns text edits into rename signals and refuses empty text; other roles go to the base model
 * unchanged.
 */
#include "ladder/editor/lmdmodel.h"

namespace lumera {

bool _lmdModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole)
        return QStandardItemModel::setData(index, value, role);
    const QString text = value.toString();
    if (text.isEmpty())
        return false;
    emit LayerAdDegisti(index.data(Qt::UserRole).toInt(), text);
    return true;
}

} // namespace lumera
