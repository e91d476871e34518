/*
 * Edits and paints table cells whose text comes from a fixed list. Two parallel lists, texts and
 * values, fill the combo box made in createEditor(): the text travels to and from the model, and
 * the value at the same position goes out in the signals. Painting checks the cell against the
 * texts as well.
 */
#include "hmi/combodelegate.h"

#include <QApplication>
#include <QComboBox>
#include <QPainter>

namespace lumera {

ComboDelegate::ComboDelegate(const QStringList &texts, const QStringList &values, QObject *parent)
    : QItemDelegate(parent), cl_vTexts(texts), cl_vValues(values)
{}

ComboDelegate::ComboDelegate(const QStringList &texts, QObject *parent)
    : QItemDelegate(parent), cl_vTexts(texts), cl_vValues(texts)
{}

ComboDelegate::ComboDelegate(QObject *parent) : QItemDelegate(parent) {}

// A combo box that is already open keeps its old items, because createEditor() copies them when it
// makes the box.
void ComboDelegate::setItems(const QStringList &items)
{
    cl_vTexts = items;
    cl_vValues = items;
}

QWidget *ComboDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const
{
    auto *combo = new QComboBox(parent);
    for (int i = 0; i < cl_vTexts.size(); ++i)
        combo->addItem(cl_vTexts.at(i), i < cl_vValues.size() ? cl_vValues.at(i) : QString());
    return combo;
}

void ComboDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *combo = qobject_cast<QComboBox *>(editor);
    if (!combo)
        return;
    // A cell text outside the list gives index -1, so the box shows no choice and the signal
    // carries an empty string.
    combo->setCurrentIndex(combo->findText(index.data(Qt::DisplayRole).toString(), Qt::MatchExactly));
    emit comboboxCurrentItemChanged(index, combo->currentData().toString());
}

void ComboDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    auto *combo = qobject_cast<QComboBox *>(editor);
    if (!combo)
        return;
    // The model is written before the signal goes out, so a slot that reads the cell does so after
    // the change.
    model->setData(index, combo->currentText(), Qt::EditRole);
    emit modelDataChanged(index, combo->currentData().toString());
}

void ComboDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const
{
    QStyleOptionViewItem item = option;
    // The flag tells the style that there is text to lay out.
    item.features |= QStyleOptionViewItem::HasDisplay;
    const QString text = index.data(Qt::DisplayRole).toString();
    // A text that is not among the choices is painted as blank, though the model still holds it.
    item.text = cl_vTexts.contains(text) ? text : QString();
    const QVariant background = index.data(Qt::BackgroundRole);
    if (background.canConvert<QBrush>())
        item.backgroundBrush = background.value<QBrush>();
    // A cell that names its own ink (the colour column on its colour) is
    // written in it; the rest in the table's, as its style and sheet draw.
    const QVariant foreground = index.data(Qt::ForegroundRole);
    if (foreground.canConvert<QBrush>())
        item.palette.setBrush(QPalette::Text, foreground.value<QBrush>());
    // Drawing with the view's own style lets a style sheet set on the view take effect.
    const QWidget *view = option.widget;
    (view ? view->style() : QApplication::style())
        ->drawControl(QStyle::CE_ItemViewItem, &item, painter, view);
}

} // namespace lumera
