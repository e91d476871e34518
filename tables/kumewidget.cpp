/*
 * Keeps the project's operand groups, one tab page each, and answers questions about them by group
 * name or operand name. cl_vPages and the tabs must stay in the same order, because a tab index is
 * also used as a list index. Pages report through signals, and the slots find the page with
 * sender(), so those slots work only when a page's signal calls them. The operand manager's
 * signals keep the members in step when operands are renamed, deleted or declared again. Loading
 * runs the same path as adding a group by hand and then puts the group counter back.
 */
#include "tables/kumewidget.h"

#include "core/globalenv.h"
#include "core/operandmanager.h"
#include "core/operandslottypes.h"
#include "tables/grid/lmd_grid.h"
#include "tables/grid/lmd_tableview.h"
#include "tables/kumepage.h"
#include "ui_kumewidget.h"

#include <QDataStream>
#include <QPushButton>

namespace lumera {

_cl_kume_widget::_cl_kume_widget(_cl_operandManager *manager, QWidget *parent)
    : QWidget(parent), cl_oOperandManager(manager), ui(new Ui::_cl_kume_widget)
{
    ui->setupUi(this);
    // removeTab() does not delete the page, so each one from the form is deleted by hand.
    while (ui->tabWidget->count() > 0) {
        QWidget *placeholder = ui->tabWidget->widget(0);
        ui->tabWidget->removeTab(0);
        delete placeholder;
    }
    connect(manager, &_cl_operandManager::cl_sTumLayerObjelerindenOperandSil, this,
            &_cl_kume_widget::cl_fOperandSilinecek);
    connect(manager, &_cl_operandManager::cl_sOperandAdDegisecek, this,
            &_cl_kume_widget::cl_fOperandAdDegisecek);
    connect(manager, &_cl_operandManager::cl_sPlacesRefusingType, this,
            &_cl_kume_widget::cl_fPlacesRefusingType);
    connect(manager, &_cl_operandManager::cl_sOperandsDeclared, this, &_cl_kume_widget::cl_fTakeLostMembers);
    // A deletion takes the operand out of every group that has it.
    connect(manager, &_cl_operandManager::cl_sTallyOperandUses, this, [this](_cl_operandUses *uses) {
        // Counts each occurrence: an operand standing twice in a group is added twice.
        for (const _cl_kume_page *page : qAsConst(cl_vPages))
            for (const QString &member : page->cl_vMembers)
                uses->cl_fAddName(member);
    });
}

_cl_kume_widget::~_cl_kume_widget()
{
    delete ui;
}

// Loading keeps a stored name even when another group has it; the first page in list order then
// answers for both.
_cl_kume_page *_cl_kume_widget::cl_fGroupPage(const QString &name) const
{
    for (_cl_kume_page *page : cl_vPages)
        if (page->cl_vName == name)
            return page;
    return nullptr;
}

int _cl_kume_widget::cl_fGroupIndex(const QString &name) const
{
    for (int i = 0; i < cl_vPages.size(); ++i)
        if (cl_vPages.at(i)->cl_vName == name)
            return i;
    return -1;
}

QString _cl_kume_widget::cl_fGroupCTypeName(const QString &name) const
{
    const _cl_kume_page *page = cl_fGroupPage(name);
    return page ? page->cl_fCTypeName() : QString();
}

QString _cl_kume_widget::cl_fGroupSortFunctionName(const QString &name) const
{
    const _cl_kume_page *page = cl_fGroupPage(name);
    return page ? page->cl_fSortFunctionName() : QString();
}

// Built from the group's present place, not its name or number: the group at index 2 gives
// "cl_vKumeNo2". Deleting an earlier group changes the result, so it must not be kept across
// changes.
QString _cl_kume_widget::cl_fGroupVariableName(const QString &name) const
{
    const int index = cl_fGroupIndex(name);
    return index < 0 ? QString() : QStringLiteral("cl_vKumeNo") + QString::number(index);
}

// -1 means there is no such group, while 0 is an empty one. Emptied places count as members.
int _cl_kume_widget::cl_fGroupMemberCount(const QString &name) const
{
    const _cl_kume_page *page = cl_fGroupPage(name);
    return page ? page->cl_vMembers.size() : -1;
}

bool _cl_kume_widget::cl_fIsOperandInGroup(const QString &operandName) const
{
    for (const _cl_kume_page *page : cl_vPages)
        if (page->cl_vMembers.contains(operandName))
            return true;
    return false;
}

// A group is listed once for each time it holds the operand: twice in A and once in B gives A, A,
// B.
QStringList _cl_kume_widget::cl_fGroupsOfOperand(const QString &operandName) const
{
    QStringList groups;
    for (const _cl_kume_page *page : cl_vPages)
        for (const QString &member : page->cl_vMembers)
            if (member == operandName)
                groups.append(page->cl_vName);
    return groups;
}

// The counter only goes up here and is not lowered by a deletion: after Kume0 and Kume1, deleting
// Kume0 still makes the next one Kume2.
_cl_kume_page *_cl_kume_widget::cl_fAddGroup()
{
    auto *page = new _cl_kume_page(cl_oOperandManager, cl_vGroupCounter);
    connect(page, &_cl_kume_page::cl_sKumeAdDegisti, this, &_cl_kume_widget::cl_fTabNameChanged);
    connect(page, &_cl_kume_page::cl_sKumeAdMusitmiBak, this, &_cl_kume_widget::cl_fKumeAdCehck);
    connect(page, &_cl_kume_page::cl_sDegisiklikOldu, this, &_cl_kume_widget::cl_fDegisiklikoldu);
    connect(page, &_cl_kume_page::cl_sUyar, this, &_cl_kume_widget::cl_fUyarMEsaj);
    connect(page, &_cl_kume_page::cl_sizleEkle, this, &_cl_kume_widget::cl_fKumeizleEkle);
    // Listed before it gets a tab, because the first tab added becomes current at once and
    // on_tabWidget_currentChanged looks the page up by index.
    cl_vPages.append(page);
    ui->tabWidget->addTab(page, page->cl_vName);
    page->cl_fShowName();
    ++cl_vGroupCounter;
    ui->tabWidget->setCurrentWidget(page);
    return page;
}

void _cl_kume_widget::on_pushButton_clicked()
{
    ui->pushButton->setEnabled(false);
    cl_fAddGroup();
    emit cl_sDegisiklikvar();
    ui->pushButton->setEnabled(true);
}

// The index must be valid. The page leaves the list before its tab goes, since removing the tab
// can change the current one, and the index then reported has to fit the shortened list.
void _cl_kume_widget::cl_fRemoveGroupAt(int index)
{
    _cl_kume_page *page = cl_vPages.takeAt(index);
    ui->tabWidget->removeTab(ui->tabWidget->indexOf(page));
    // Deleted only when control is back in the event loop, so a page still handling an event is
    // not destroyed under it.
    page->deleteLater();
}

void _cl_kume_widget::cl_fClear()
{
    while (!cl_vPages.isEmpty())
        cl_fRemoveGroupAt(cl_vPages.size() - 1);
    // The next group is numbered from 0 again.
    cl_vGroupCounter = 0;
}

void _cl_kume_widget::on_pushButton_2_clicked()
{
    const int index = ui->tabWidget->currentIndex();
    if (index < 0)
        return;
    ui->pushButton_2->setEnabled(false);
    // Announced while the group still exists, so a listener can still look it up by name.
    emit cl_sKumeSilindi(ui->tabWidget->tabText(index));
    cl_fRemoveGroupAt(index);
    emit cl_sDegisiklikvar();
    ui->pushButton_2->setEnabled(true);
}

void _cl_kume_widget::on_tabWidget_currentChanged(int index)
{
    // The bounds test covers -1, which is reported when the last tab goes. A name typed but not
    // yet taken stays in the field.
    if (index >= 0 && index < cl_vPages.size())
        cl_vPages.at(index)->cl_fRefreshName();
}

void _cl_kume_widget::cl_fTakeTyped()
{
    // Goes through all pages, not just the one in front. Names are taken in tab order, so of two
    // pages with the same new name typed the later one is refused.
    for (_cl_kume_page *page : qAsConst(cl_vPages))
        page->cl_fTakeTypedName();
}

void _cl_kume_widget::cl_fKumeizleEkle()
{
    auto *page = qobject_cast<_cl_kume_page *>(sender());
    if (!page)
        return;
    // A member whose name finds no operand is passed over; one standing twice is announced twice.
    for (const QString &member : qAsConst(page->cl_vMembers))
        if (_cl_operandDataDeger *operand = cl_oOperandManager->cl_fFindOperand(member))
            emit cl_fOperandWatchEkle(operand);
}

void _cl_kume_widget::cl_fTabNameChanged(QString name)
{
    // The page that took the name, which need not be the one in front (a
    // save takes the names typed on every page).
    auto *page = qobject_cast<_cl_kume_page *>(sender());
    const int index = page ? ui->tabWidget->indexOf(page) : ui->tabWidget->currentIndex();
    if (index < 0)
        return;
    // The tab still shows the old name and is the only place left to read it from, as the page has
    // already taken the new one. The text must therefore change after the emit.
    emit cl_sKumeAdDegisti(ui->tabWidget->tabText(index), name);
    ui->tabWidget->setTabText(index, name);
}

// Answers by writing into the asking page, and leaves it untouched when the name is fine. The page
// itself is left out of the comparison, so setting its current name again is no clash.
void _cl_kume_widget::cl_fKumeAdCehck(QString name)
{
    auto *page = qobject_cast<_cl_kume_page *>(sender());
    if (!page)
        return;
    const QString error = _cl_globalEnv::cl_fValidateIdentifier(name, true);
    if (!error.isEmpty()) {
        page->cl_vNameAccepted = false;
        page->cl_vNameRefusal = error;
        emit cl_sUyar(error);
        return;
    }
    for (const _cl_kume_page *other : qAsConst(cl_vPages)) {
        if (other != page && other->cl_vName == name) {
            page->cl_vNameAccepted = false;
            page->cl_vNameRefusal = tr("Aynı isimli kümeden kullanılmış!");
            emit cl_sUyar(page->cl_vNameRefusal);
            return;
        }
    }
}

void _cl_kume_widget::cl_fKumeAdlarOperandTagaKaydet() {}

void _cl_kume_widget::cl_fKumeOperandlarUpdate()
{
    for (_cl_kume_page *page : qAsConst(cl_vPages)) {
        // Candidates come first, because the rebuilt rows fill their combos from them.
        page->cl_fUpdateCandidates();
        page->cl_fRebuildTable();
    }
    // A member a finding asked for while the groups were not shown.
    if (cl_vPendingGroup >= 0) {
        const int group = cl_vPendingGroup;
        // Cleared before use, so that later updates do not pull the user back to the same member.
        cl_vPendingGroup = -1;
        cl_fApplyMember(group, cl_vPendingPosition);
    }
}

// While hidden, the request is both applied now and remembered: the next cl_fKumeOperandlarUpdate
// rebuilds the rows, and the selection has to be made again on the new ones.
void _cl_kume_widget::cl_fShowMember(int group, int position)
{
    if (!isVisible()) {
        cl_vPendingGroup = group;
        cl_vPendingPosition = position;
    }
    cl_fApplyMember(group, position);
}

void _cl_kume_widget::cl_fApplyMember(int group, int position)
{
    // value() gives null for a group index outside the list. With a good group but a bad position,
    // the page still comes to the front and no cell is selected.
    _cl_kume_page *page = cl_vPages.value(group, nullptr);
    if (!page)
        return;
    ui->tabWidget->setCurrentWidget(page);
    // The rows are the members, in their order.
    if (position < 0 || position >= page->cl_oGrid->cl_fRowCount())
        return;
    QTableView *view = page->cl_oGrid->cl_oView;
    // Column 1 holds the member's name.
    const QModelIndex cell = view->model()->index(position, 1);
    view->setCurrentIndex(cell);
    view->scrollTo(cell);
    view->setFocus(Qt::OtherFocusReason);
}

void _cl_kume_widget::cl_fDegisiklikoldu()
{
    emit cl_sDegisiklikvar();
}

void _cl_kume_widget::cl_fUyarMEsaj(QString mesaj)
{
    emit cl_sUyar(mesaj);
}

// Every occurrence follows: a group holding the operand twice must not keep a
// name no operand has any more.
void _cl_kume_widget::cl_fOperandAdDegisecek(QString eskiad, QString yeniad)
{
    // Only the lists change here; the rows show the new name when the table is next rebuilt.
    for (_cl_kume_page *page : qAsConst(cl_vPages))
        for (QString &member : page->cl_vMembers)
            if (member == eskiad)
                member = yeniad;
}

// A deleted operand leaves its members' places empty, as it leaves the rungs'
// and the watch rows' (the removal of a module says it will): the group keeps
// its size and the member comes back with the operand.
void _cl_kume_widget::cl_fOperandSilinecek(_cl_operandDataDeger *operand)
{
    if (!operand)
        return;
    for (_cl_kume_page *page : qAsConst(cl_vPages))
        page->cl_fEmptyMember(operand);
}

// Announces one change for each group that got a member back, and none when nothing matched.
void _cl_kume_widget::cl_fTakeLostMembers()
{
    for (_cl_kume_page *page : qAsConst(cl_vPages))
        if (page->cl_fTakeLostMembers() > 0)
            emit cl_sDegisiklikvar();
}

// A member must have the group's type: an operand leaves the groups whose
// type it no longer has. Choosing the type it already has keeps it.
void _cl_kume_widget::cl_fPlacesRefusingType(_cl_operandDataDeger *operand, const QString &typeName,
                                             QStringList *places)
{
    if (!operand)
        return;
    for (const _cl_kume_page *page : qAsConst(cl_vPages)) {
        const QString type = page->cl_fElementType();
        if (type == typeName)
            continue;
        for (int position = 0; position < page->cl_vMembers.size(); ++position)
            if (page->cl_vMembers.at(position) == operand->cl_vName)
                *places << _cl_operandSlotTypes::cl_fTakesOnly(
                    tr("Küme \"%1\", %2 numaralı eleman").arg(page->cl_fGroupName()).arg(position), {type});
    }
}

// The counter is stored beside the number of groups because the two differ once a group has been
// deleted.
void _cl_kume_widget::cl_fSave(QDataStream &stream) const
{
    stream << cl_vBlockVersion << qint32(cl_vGroupCounter) << qint32(cl_vPages.size());
    for (const _cl_kume_page *page : cl_vPages)
        page->cl_fSave(stream);
}

bool _cl_kume_widget::cl_fLoad(QDataStream &stream)
{
    qint32 version = 0;
    qint32 counter = 0;
    qint32 count = 0;
    stream >> version;
    if (stream.status() == QDataStream::Ok && version == cl_vBlockVersion)
        stream >> counter >> count;
    if (stream.status() != QDataStream::Ok || version != cl_vBlockVersion || count < 0) {
        stream.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    // Groups already present are kept and the stored ones come after them. With 2 before and a
    // failure in the third block read, removal stops at 2 again.
    const int before = cl_vPages.size();
    const int counterBefore = cl_vGroupCounter;
    for (qint32 i = 0; i < count; ++i) {
        _cl_kume_page *page = cl_fAddGroup();
        if (!page->cl_fLoad(stream)) {
            // A half-read block leaves nothing behind.
            while (cl_vPages.size() > before)
                cl_fRemoveGroupAt(cl_vPages.size() - 1);
            cl_vGroupCounter = counterBefore;
            return false;
        }
        // The tab still bears the name cl_fAddGroup gave it. Emitting the page's own signal makes
        // the page the sender, so cl_fTabNameChanged renames the right tab and passes the change
        // on.
        emit page->cl_sKumeAdDegisti(page->cl_vName);
    }
    // The counter is the project's as stored: the groups read are no new
    // ones, and counting them again would make every opening a change.
    cl_vGroupCounter = counter;
    return true;
}

} // namespace lumera
