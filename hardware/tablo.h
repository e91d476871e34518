#pragma once

#include "hardware/tablesignals.h"

#include <QStyledItemDelegate>

class QLineEdit;

namespace lumera {

class _cl_operandManager;
class _cl_tagitem;
class _cl_tagtablo;

// Carries the outgoing signals of the tag-table delegate: besides those of
// every table delegate, the tag-name check of a module's tag table.
class _cl_signalobjesi : public _cl_tableSignals
{
    Q_OBJECT

public:
    using _cl_tableSignals::_cl_tableSignals;

signals:
    void cl_fTagAdCheckModul(QString tagad, int modulno, int pageno, int rowno);
};

// Item delegate of a module tag-table page (column 0 the tag name, column 1
// the value; the view row is the table row). It edits only visible rows,
// enforces the tag-name and value rules and reports every refusal as one
// message through its signal object, storing nothing then.
class _cl_tablo : public QStyledItemDelegate
{
    Q_OBJECT

public:
    _cl_tablo(QObject *parentModule, _cl_operandManager *operandManager);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

    // Whether a tag name is acceptable: an identifier of more than one
    // character, optionally with a bracketed index, that is not numeric,
    // does not start with a digit and is no reserved word.
    static bool cl_fAdKontrol(const QString &name);
    // Why the value cell of a row cannot take the text (a number, within the
    // row's range where it has one; an IP address; a text with a rule of its
    // own), empty when it can. The cell refuses by it as the user types,
    // and the build holds a stored row to it.
    static QString cl_fValueRefusal(const _cl_tagitem &row, const QString &value);
    // What an empty value cell of a row that gives a kept operand a power-on
    // value says, in the placeholder's colour: the operand starts with what
    // the controller kept. The cell's editor shows it too, and the tooltip
    // says it at length.
    static QString cl_fKeptHint();
    static QString cl_fKeptHintTip();

    _cl_tagtablo *cl_oTablo = nullptr;
    _cl_signalobjesi *cl_oSinyal;
    _cl_operandManager *cl_oOperandManager;
    int cl_vTabloNo = -1;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    void cl_fCommitName(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const;
    void cl_fCommitValue(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const;
    // Says why beside the cell and in the window's message banner; the cell
    // opens again with what was typed, for the user to mend.
    void cl_fRefuseAtCell(QLineEdit *edit, const QModelIndex &index, const QString &typed,
                          const QString &reason) const;
};

} // namespace lumera
