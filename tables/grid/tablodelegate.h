#pragma once

#include <QList>
#include <QPointer>
#include <QStyledItemDelegate>

class QDialog;

namespace lumera {

class _cl_TableCol;
class _cl_signalobjesi4;

// Creates the editor of a cell by its kind and writes the edited value back.
// Text, numeric, combo and picked image values reach the cell only when the
// page, hearing the validation signal, did not refuse them; colour and font
// choices are stored first and announced after, so that the page can read
// them from the cell. Dialog editors are top-level windows that commit only
// when the user confirms them. A typed text refused with a reason (a number
// the cell cannot take, or a refusal the page says at the cell) is not lost:
// the cell's editor opens again with it (_cl_refusedCellEntry).
class _cl_tabloDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit _cl_tabloDelegate(QObject *parent = nullptr);
    ~_cl_tabloDelegate() override;

    void cl_fSetColumns(const QList<_cl_TableCol *> *columns);
    _cl_signalobjesi4 *cl_fSignalObject() const { return cl_oSignal; }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;
    QString displayText(const QVariant &value, const QLocale &locale) const override;

public slots:
    // A pick in a fixed combo lands at once.
    void cl_fComboSecildi(int secim);

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    QDialog *cl_fCreateDialog(int kind, const QModelIndex &index) const;
    void cl_fCommitDialog(QDialog *dialog, const QModelIndex &index) const;
    // False when the page refused the value and said why at the cell; the
    // reason then goes into `refusal`.
    bool cl_fCommitText(const QModelIndex &index, const QString &value, QString *refusal = nullptr) const;

    void cl_fCommitPath(QDialog *dialog, const QModelIndex &index) const;

    const QList<_cl_TableCol *> *cl_oColumns = nullptr;
    _cl_signalobjesi4 *cl_oSignal;
    mutable QList<QPointer<QDialog>> cl_oDialogs;
};

} // namespace lumera
