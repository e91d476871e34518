#pragma once

#include <QItemDelegate>
#include <QStringList>

namespace lumera {

// A table column edited through a combo box of fixed choices: the cell shows
// the chosen text, the signals carry the chosen item's data (a colour name
// for a colour column, an alignment key for the alignment column).
class ComboDelegate : public QItemDelegate
{
    Q_OBJECT

public:
    ComboDelegate(const QStringList &texts, const QStringList &values, QObject *parent = nullptr);
    ComboDelegate(const QStringList &texts, QObject *parent = nullptr);
    explicit ComboDelegate(QObject *parent = nullptr);

    void setItems(const QStringList &items);
    QStringList texts() const { return cl_vTexts; }
    QStringList values() const { return cl_vValues; }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

signals:
    void comboboxCurrentItemChanged(const QModelIndex &index, const QString &text) const;
    void comboboxCurrentItemChanged(const QModelIndex &index, int comboboxIndex) const;
    void modelDataChanged(const QModelIndex &index, const QString &text) const;
    void modelDataChanged(const QModelIndex &index, int comboboxIndex) const;

private:
    QStringList cl_vTexts;
    QStringList cl_vValues;
};

} // namespace lumera
