/*
 * A button shows the current item and its menu holds the list to pick from. The items live in
 * cl_oModel and the choice in cl_vCurrent, an index into that model; setItems and selectText set
 * it from code, listViewClicked from a click. The two ways announce differently: selectText emits
 * currentTextChanged alone, a click both currentIndexChanged signals as well.
 */
#include "tables/combobox.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QStringListModel>
#include <QWidgetAction>

#include <algorithm>

namespace lumera {

ComboBox::ComboBox(QWidget *parent)
    : QWidget(parent), cl_oModel(new QStringListModel(this)), cl_oButton(new QPushButton(this)),
      cl_oListView(new QListView), cl_oMenu(new QMenu(this))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(cl_oButton);
    cl_oButton->setContextMenuPolicy(Qt::CustomContextMenu);

    cl_oListView->setFrameShape(QFrame::NoFrame);
    cl_oListView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cl_oListView->setModel(cl_oModel);
    cl_oListView->setMaximumHeight(70);

    auto *action = new QWidgetAction(cl_oMenu);
    action->setDefaultWidget(cl_oListView); // the action owns the list from here on
    cl_oMenu->addAction(action);
    // Lets eventFilter see the menu's Show event and put the menu under the button.
    cl_oMenu->installEventFilter(this);
    cl_oButton->setMenu(cl_oMenu);

    connect(cl_oButton, &QPushButton::clicked, this, &ComboBox::buttonClicked);
    connect(cl_oListView, &QListView::clicked, this, &ComboBox::listViewClicked);
    connect(cl_oMenu, &QMenu::aboutToHide, this, &ComboBox::menuAboutToHide);
    connect(cl_oMenu, &QMenu::aboutToShow, this, &ComboBox::menuAboutToShow);
}

void ComboBox::setItems(const QStringList &items)
{
    cl_oModel->setStringList(items);
    // New strings reset the model, so the old index must not be used any more.
    cl_vCurrent = QModelIndex();
    cl_oListView->setMinimumWidth(cl_oButton->sizeHint().width());
    cl_oListView->setMaximumWidth(std::max(cl_oButton->width(), cl_oListView->sizeHintForColumn(0)));
    // selectText returns early on an empty model, so the old text is cleared here.
    if (items.isEmpty())
        cl_oButton->setText(QString());
    selectText(items.isEmpty() ? QString() : items.first());
}

void ComboBox::selectText(const QString &text)
{
    if (cl_oModel->rowCount() == 0)
        return;
    // Looks for one match from the first row on: "int" picks Integer, yet currentTextChanged then
    // carries "int".
    const QModelIndexList found =
        cl_oModel->match(cl_oModel->index(0), Qt::DisplayRole, text, 1, Qt::MatchStartsWith | Qt::MatchWrap);
    if (found.isEmpty())
        return;
    cl_vCurrent = found.first();
    cl_oButton->setText(cl_vCurrent.data().toString());
    cl_oListView->setCurrentIndex(cl_vCurrent);
    emit currentTextChanged(text);
}

int ComboBox::currentRow() const
{
    return cl_vCurrent.isValid() ? cl_vCurrent.row() : -1;
}

QString ComboBox::currentText() const
{
    return cl_vCurrent.data().toString();
}

void ComboBox::cl_fPlaceMenu()
{
    cl_oMenu->move(cl_oButton->mapToGlobal(cl_oButton->rect().bottomLeft()));
}

void ComboBox::buttonClicked()
{
    cl_fPlaceMenu();
}

void ComboBox::listViewClicked(const QModelIndex &index)
{
    // Index and button text change before the signals, so that a slot reading currentRow() or
    // currentText() gets the new choice.
    cl_vCurrent = index;
    const QString text = index.data().toString();
    cl_oButton->setText(text);
    emit currentIndexChanged(index.row());
    emit currentIndexChanged(text);
    emit currentTextChanged(text);
    cl_oMenu->hide();
}

void ComboBox::menuAboutToHide()
{
    // The focus comes back to the combo itself, so that leaving it later reaches focusOutEvent.
    setFocus();
}

void ComboBox::menuAboutToShow() {}

bool ComboBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == cl_oMenu && event->type() == QEvent::Show)
        cl_fPlaceMenu();
    return QWidget::eventFilter(watched, event);
}

void ComboBox::focusOutEvent(QFocusEvent *event)
{
    // Focus lost while the menu is open does not count as leaving the combo.
    if (!cl_oMenu->isVisible())
        emit comboBoxFocusOut(event);
    QWidget::focusOutEvent(event);
}

} // namespace lumera
