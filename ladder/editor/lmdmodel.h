#pragma once

#include <QStandardItemModel>

namespace lumera {

// The model of the project tree. An edit of a row's text is not stored here:
// a non-empty text is handed to the editor as a rename request of the item
// whose number the row carries (user role); the rebuilt tree then shows the
// name the editor accepted.
class _lmdModel : public QStandardItemModel
{
    Q_OBJECT

public:
    using QStandardItemModel::QStandardItemModel;

    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

signals:
    void LayerAdDegisti(int LayerIndexNo, QString YeniAd);
};

} // namespace lumera
