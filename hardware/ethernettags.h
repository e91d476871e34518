#pragma once

#include <QObject>
#include <QStyledItemDelegate>

namespace lumera {

class _cl_modbusmasterliste;
class _cl_operandManager;

// Carries the outgoing signals of the Ethernet tag delegate.
class _cl_signalobjesi3 : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    void cl_SDataLimit(QString mesaj);
    void cl_fTagAdCheck(QString tagad, int indexno, int kolonno, int dataindexno);
};

// Item delegate of an Ethernet tag table page: one editor per column, the
// column rules of the Ethernet tag rows, refusals as one message each through
// its signal object with nothing stored.
class _cl_ethernettags : public QStyledItemDelegate
{
    Q_OBJECT

public:
    _cl_ethernettags(_cl_operandManager *operandManager, QObject *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

    _cl_modbusmasterliste *cl_oTablo = nullptr;
    _cl_signalobjesi3 *cl_oSinyal;
    _cl_operandManager *cl_oOperandManager;
};

} // namespace lumera
