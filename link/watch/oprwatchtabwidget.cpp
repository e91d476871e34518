/*
 * Builds one table page and wires it up: the view shows an LMdModel, a delegate supplies the cell
 * editors, and the operand manager's signals go straight to the model. The page itself handles
 * only the name field and the two row buttons, turning the view's current cell into a row number
 * for the model. Because the manager talks to the model directly, a table is kept up to date even
 * while its tab is not the visible one.
 */
#include "link/watch/oprwatchtabwidget.h"

#include "core/cutcelltips.h"
#include "core/globalenv.h"
#include "core/operandmanager.h"
#include "core/refusalnote.h"
#include "link/watch/lmdmodel.h"
#include "link/watch/tablowatchdelegate.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace lumera {

namespace {

QToolButton *rowButton(const QString &text, const QString &icon, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setText(text);
    button->setIcon(QIcon(icon));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return button;
}

} // namespace

_cl_oprwatch_tabWidget::_cl_oprwatch_tabWidget(const QString &name, _cl_operandManager *manager,
                                               QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *top = new QFrame(this);
    auto *grid = new QGridLayout(top);
    cl_oNameEdit = new QLineEdit(name, top);
    // The name field spans both columns, above the two buttons.
    grid->addWidget(cl_oNameEdit, 0, 0, 1, 2);
    cl_oAddButton =
        rowButton(tr("Ekle"), QStringLiteral(":/operandtablobutoon/img/Data-Add-Row-icon.png"), top);
    cl_oDeleteButton =
        rowButton(tr("Sil"), QStringLiteral(":/operandtablobutoon/img/Data-Delete-Row-icon.png"), top);
    grid->addWidget(cl_oAddButton, 1, 0);
    grid->addWidget(cl_oDeleteButton, 1, 1);
    layout->addWidget(top);

    auto *bottom = new QFrame(this);
    auto *bottomLayout = new QHBoxLayout(bottom);
    bottomLayout->setContentsMargins(0, 0, 0, 0);
    cl_oView = new QTableView(bottom);
    bottomLayout->addWidget(cl_oView);
    layout->addWidget(bottom);

    // The manager is the model's parent, so deleting the page would not delete the model. The last
    // connection in this constructor does that; without it the model would go on answering the
    // manager's signals.
    cl_oModel = new LMdModel(manager);
    cl_oDelegate = new _cl_tablowatch_delegate(cl_oModel, this);
    // The model must be set before the column widths below, which have no columns to apply to
    // until then.
    cl_oView->setModel(cl_oModel);
    cl_oView->setItemDelegate(cl_oDelegate);
    // A value cut in the narrow value column ("-250000…") shows whole
    // under the mouse.
    _cl_cutCellTips::cl_fInstall(cl_oView);
    // Every trigger is on, so a cell opens its editor as soon as it becomes current; which cells
    // can be edited is left to the model's flags().
    cl_oView->setEditTriggers(QAbstractItemView::AllEditTriggers);
    cl_oView->setSelectionMode(QAbstractItemView::SingleSelection);
    cl_oView->verticalHeader()->hide();
    cl_oView->setWordWrap(true);
    // Together with word wrap, a long description makes its row taller instead of being cut off.
    cl_oView->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // One width for each column of the model, in the order operand, value, description, scaled
    // before use.
    const int widths[] = {30, 25, 30};
    for (int column = 0; column < 3; ++column)
        cl_oView->setColumnWidth(column, int(cl_oGlobalEnv->cl_fScaleX(widths[column])));

    // The operand-name list the operand column offers is made afresh.
    manager->cl_fRefreshCompleter();

    // Deleted operands empty their rows, and operands declared later can fill them again through
    // cl_fTakeLostOperands().
    connect(manager, &_cl_operandManager::cl_sTumLayerObjelerindenOperandSil, cl_oModel,
            &LMdModel::cl_fTumTablolardaOperandSil);
    connect(manager, &_cl_operandManager::cl_sTallyOperandUses, cl_oModel, &LMdModel::cl_fTallyUses);
    connect(manager, &_cl_operandManager::cl_sOperandsDeclared, cl_oModel, &LMdModel::cl_fTakeLostOperands);
    connect(manager, &_cl_operandManager::cl_fOnlineSimulasyonSet, cl_oModel, &LMdModel::cl_vLinkModeSet);
    connect(manager, &_cl_operandManager::cl_fLinkValuesUpdate, cl_oModel, &LMdModel::cl_fLinkValuesUpdate);
    connect(cl_oDeleteButton, &QToolButton::clicked, this, &_cl_oprwatch_tabWidget::cl_fSatrSil);
    connect(cl_oAddButton, &QToolButton::clicked, this, &_cl_oprwatch_tabWidget::cl_fSatrEkle);
    connect(cl_oNameEdit, &QLineEdit::returnPressed, this, &_cl_oprwatch_tabWidget::cl_fSetTabName);
    // A cell that takes no entry says why where it was double-clicked.
    connect(cl_oView, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &index) {
        // An empty reason means the cell takes an entry, so the double-click shows no note.
        const QString why = cl_oModel->cl_fWhyNotEditable(index);
        if (!why.isEmpty())
            _cl_refusalNote::cl_fShow(cl_oView->viewport(), why, cl_oView->visualRect(index));
    });
    // The rows follow the manager's records; the model goes with the page.
    connect(this, &QObject::destroyed, cl_oModel, &QObject::deleteLater);
}

void _cl_oprwatch_tabWidget::cl_fSetTabName()
{
    // Only Return in the name field leads here, so the tab text does not follow each key typed.
    emit cl_fChangeTabName(cl_oNameEdit->text());
}

void _cl_oprwatch_tabWidget::cl_fSatrEkle()
{
    const QModelIndex current = cl_oView->currentIndex();
    // The current row decides which operand the new row starts with, so pressing the button
    // without a current cell (-1) adds an empty row.
    cl_oModel->insertRows(current.isValid() ? current.row() : -1, 1);
}

void _cl_oprwatch_tabWidget::cl_fSatrSil()
{
    const QModelIndex current = cl_oView->currentIndex();
    // Without a current cell there is nothing to delete.
    if (current.isValid())
        cl_oModel->cl_fSatrSil(current.row());
}

} // namespace lumera
