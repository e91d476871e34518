#include "link/pid/pid_main_widget.h"

#include "core/logcategories.h"
#include "core/operandmanager.h"
#include "core/pidblockinfo.h"
#include "link/pid/wpidtab.h"
#include "ui_pid_main_widget.h"

#include <QDataStream>
#include <QDebug>
#include <QPushButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QTimer>

namespace lumera {

_cl_pid_main_widget::_cl_pid_main_widget(_cl_operandManager *operandManager, QWidget *parent)
    : QWidget(parent), cl_oOperandManager(operandManager), ui(new Ui::_cl_pid_main_widget)
{
    // 1.
    ui->setupUi(this);
    while (ui->cl_wAnaTabWidget->count() > 0) {
        QWidget *page = ui->cl_wAnaTabWidget->widget(0);
        ui->cl_wAnaTabWidget->removeTab(0);
        delete page;
    }
    // The two buttons take what their icons and texts need (the style may
    // pad them past the form's 120 pixels); the rest of the row stays free.
    for (QPushButton *button : {ui->cl_wButonPIDEkle, ui->buton_link})
        button->setMaximumWidth(QWIDGETSIZE_MAX);
    ui->horizontalLayout->addStretch(1);
    ui->frame->setMaximumHeight(QWIDGETSIZE_MAX);
    // A PID's page needs the height of all its table's rows and a strip of
    // chart: where the window is lower than that, the pages scroll rather
    // than squeezing the buttons above them or cutting the table.
    auto *pages = new QScrollArea(ui->frame_2);
    pages->setFrameShape(QFrame::NoFrame);
    pages->setWidgetResizable(true);
    // The layout hands back the tab widget's old item, which is ours to free.
    delete ui->gridLayout->replaceWidget(ui->cl_wAnaTabWidget, pages);
    pages->setWidget(ui->cl_wAnaTabWidget);
    // 2.
    cl_vNextPIDNo = 0;
    ui->buton_link->setEnabled(false);
    // 3. (no page yet) 4.
    if (cl_oOperandManager)
        connect(cl_oOperandManager, &_cl_operandManager::cl_fPLCReadyForLink, this,
                &_cl_pid_main_widget::cl_fSetPLCConnection);
}

_cl_pid_main_widget::~_cl_pid_main_widget()
{
    // A block's name field that has the keyboard gives it up as the page
    // goes and says its name was edited: nothing is announced from a page
    // that is going (its tabs are no longer there to be read).
    for (int i = 0; i < cl_fPIDCount(); ++i)
        if (_cl_wPIDTab *tab = cl_fTab(i))
            disconnect(tab, nullptr, this, nullptr);
    delete ui;
}

_cl_wPIDTab *_cl_pid_main_widget::cl_fTab(int i) const
{
    if (i < 0 || i >= ui->cl_wAnaTabWidget->count())
        return nullptr;
    return qobject_cast<_cl_wPIDTab *>(ui->cl_wAnaTabWidget->widget(i));
}

int _cl_pid_main_widget::cl_fPIDCount() const
{
    return ui->cl_wAnaTabWidget->count();
}

int _cl_pid_main_widget::cl_fPIDNumber(int i) const
{
    const _cl_wPIDTab *tab = cl_fTab(i);
    return tab ? tab->cl_vPIDNo : -1;
}

QString _cl_pid_main_widget::cl_fPIDName(int i) const
{
    const _cl_wPIDTab *tab = cl_fTab(i);
    return tab ? tab->cl_vName : QString();
}

int _cl_pid_main_widget::cl_fPIDIndexOf(const QString &name) const
{
    for (int i = 0; i < cl_fPIDCount(); ++i)
        if (cl_fPIDName(i) == name)
            return i;
    return -1;
}

_cl_operandDataDeger *_cl_pid_main_widget::cl_fPIDParamObject(int i, int key) const
{
    const _cl_wPIDTab *tab = cl_fTab(i);
    return tab ? tab->cl_oRowOperand.value(key, nullptr) : nullptr;
}

QString _cl_pid_main_widget::cl_fPIDParamText(int i, int key) const
{
    const _cl_wPIDTab *tab = cl_fTab(i);
    return tab ? tab->cl_fPowerOnKey(key) : QString();
}

std::unique_ptr<_cl_pidBlockInfo> _cl_pid_main_widget::cl_fPIDBlockInfo(int i)
{
    // 1., 2.
    auto record = std::make_unique<_cl_pidBlockInfo>();
    const _cl_wPIDTab *tab = cl_fTab(i);
    if (!tab)
        return record;
    // 3.
    for (auto it = tab->cl_oRowOperand.cbegin(); it != tab->cl_oRowOperand.cend(); ++it) {
        const int position = _cl_pidBlockInfo::cl_fNamePosition(it.key());
        if (position >= 0 && it.value())
            record->cl_vParamText[position] = it.value()->cl_vName;
    }
    // 4.
    record->cl_vPIDNo = tab->cl_vPIDNo;
    // 5., 6. The block's parameters start with their operands' own power-on
    // values, which the build writes; the record carries them as the page
    // shows them, a choice by its key whatever language is shown.
    for (auto it = tab->cl_oRowPowerOn.cbegin(); it != tab->cl_oRowPowerOn.cend(); ++it) {
        if (!tab->cl_oRowOperand.value(it.key(), nullptr))
            qCDebug(cl_vPidLog).noquote() << QStringLiteral(
                "iç hata PID tab silinmiş index kaymış, kondisyon tekrar oluşturlamadı, bug bulunamadı");
        const int position = _cl_pidBlockInfo::cl_fPowerOnPosition(it.key());
        if (position >= 0)
            record->cl_vParamText[position] = tab->cl_fPowerOnKey(it.key());
    }
    return record;
}

QList<_cl_pidPageSource::StoredCell> _cl_pid_main_widget::cl_fStoredCells() const
{
    QList<StoredCell> cells;
    for (int i = 0; i < cl_fPIDCount(); ++i)
        if (const _cl_wPIDTab *tab = cl_fTab(i))
            for (StoredCell cell : tab->cl_fStoredCells()) {
                cell.cl_vPage = i;
                cells << cell;
            }
    return cells;
}

void _cl_pid_main_widget::cl_fShowCell(int i, int key, int column)
{
    _cl_wPIDTab *tab = cl_fTab(i);
    if (!tab)
        return;
    ui->cl_wAnaTabWidget->setCurrentWidget(tab);
    tab->cl_fShowCell(key, column);
    if (!isVisible()) {
        cl_vPendingBlock = i;
        cl_vPendingKey = key;
        cl_vPendingColumn = column;
    }
}

void _cl_pid_main_widget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The cell a finding asked for while the panel was not shown; the
    // window that slides it out gives the keyboard first.
    if (cl_vPendingBlock < 0)
        return;
    const int block = cl_vPendingBlock;
    cl_vPendingBlock = -1;
    QTimer::singleShot(0, this, [this, block, key = cl_vPendingKey, column = cl_vPendingColumn] {
        if (_cl_wPIDTab *tab = cl_fTab(block))
            tab->cl_fShowCell(key, column);
    });
}

bool _cl_pid_main_widget::cl_fNumberTaken(int pidNo) const
{
    const QStringList names = _cl_wPIDTab::cl_fDefaultOperandNames(pidNo);
    // An operand of the project of such a name and another type would be
    // retyped by the new block under whatever reads it: that number is left
    // for the next.
    for (const QString &name : names) {
        const _cl_operandDataDeger *held =
            cl_oOperandManager ? cl_oOperandManager->cl_fFindOperand(name) : nullptr;
        if (held && held->cl_vDataType != _cl_wPIDTab::cl_fDefaultOperandType(pidNo, name))
            return true;
    }
    for (int i = 0; i < cl_fPIDCount(); ++i) {
        const _cl_wPIDTab *tab = cl_fTab(i);
        for (const _cl_operandDataDeger *operand : tab->cl_oRowOperand)
            if (operand && names.contains(operand->cl_vName))
                return true;
    }
    return false;
}

_cl_wPIDTab *_cl_pid_main_widget::cl_fMakeTab(bool create)
{
    // A loaded block keeps the operand names it was saved with, whatever its
    // number is now; a new block must not be handed those operands.
    if (create)
        while (cl_fNumberTaken(cl_vNextPIDNo))
            ++cl_vNextPIDNo;
    // 1.
    auto *tab = new _cl_wPIDTab(cl_oOperandManager, cl_vNextPIDNo, nullptr);
    cl_oLastTab = tab;
    // 2.
    tab->cl_fBuildRows(create);
    // 3.
    ++cl_vNextPIDNo;
    // 5. before 4.: the page asks the configuration as soon as it is shown.
    connect(tab, &_cl_wPIDTab::cl_fSetTabName, this, &_cl_pid_main_widget::cl_fTabNamechanged);
    connect(tab, &_cl_wPIDTab::cl_sOperandSilinecek, this, &_cl_pid_main_widget::cl_fOperandSilineecek);
    connect(tab, &_cl_wPIDTab::cl_sOperandkonfigdevarmi, this,
            &_cl_pid_main_widget::cl_fOpernadKonfigdeVarmi);
    // The page leaves at once, not only when the tab is finally destroyed:
    // nothing may count or read a deleted block in between.
    connect(tab, &_cl_wPIDTab::cl_sDeleteThisPIDTab, this, &_cl_pid_main_widget::cl_fPIDTabSil);
    // A name is told once it is typed, not at every key: a name half typed
    // would take its block away from the commands that name it.
    connect(tab, &_cl_wPIDTab::cl_sNameEdited, this, &_cl_pid_main_widget::cl_fAnnounceBlocks);
    // 4.
    ui->cl_wAnaTabWidget->addTab(tab, tab->cl_vName);
    return tab;
}

_cl_wPIDTab *_cl_pid_main_widget::cl_fAddPIDTab(bool create)
{
    _cl_wPIDTab *tab = cl_fMakeTab(create);
    cl_fAnnounceBlocks();
    return tab;
}

void _cl_pid_main_widget::cl_fAnnounceBlocks()
{
    QStringList blocks;
    for (int i = 0; i < cl_fPIDCount(); ++i)
        blocks << QString::number(cl_fPIDNumber(i)) + QLatin1Char(' ') + cl_fPIDName(i);
    if (blocks == cl_vAnnouncedBlocks)
        return;
    cl_vAnnouncedBlocks = blocks;
    emit cl_sBlocksChanged();
}

void _cl_pid_main_widget::cl_fSave(QDataStream &stream) const
{
    stream << cl_vSectionVersion << qint16(cl_fPIDCount());
    for (int i = 0; i < cl_fPIDCount(); ++i) {
        const _cl_wPIDTab *tab = cl_fTab(i);
        stream << tab->cl_vName;
        tab->cl_fSaveBlock(stream);
    }
}

bool _cl_pid_main_widget::cl_fLoad(QDataStream &stream)
{
    cl_vLoadedAny = false;
    qint32 version = 0;
    stream >> version;
    if (stream.status() != QDataStream::Ok || version != cl_vSectionVersion)
        return false;
    quint16 count = 0;
    stream >> count;
    for (int i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
        QString name;
        stream >> name;
        if (stream.status() != QDataStream::Ok)
            break;
        _cl_wPIDTab *tab = cl_fMakeTab(false);
        tab->cl_fSetName(name);
        cl_vLoadedAny = true;
        if (!tab->cl_fLoadBlock(stream))
            break;
    }
    return stream.status() == QDataStream::Ok;
}

void _cl_pid_main_widget::cl_fClear()
{
    while (cl_fPIDCount() > 0) {
        QWidget *page = ui->cl_wAnaTabWidget->widget(0);
        ui->cl_wAnaTabWidget->removeTab(0);
        delete page;
    }
    cl_vNextPIDNo = 0;
    cl_vLoadedAny = false;
}

void _cl_pid_main_widget::cl_fSetPLCConnection(bool ready)
{
    ui->buton_link->setEnabled(ready);
    if (ready)
        return;
    for (int i = 0; i < cl_fPIDCount(); ++i)
        cl_fTab(i)->cl_fSimulationStartedStoped(false);
}

void _cl_pid_main_widget::cl_fOpernadKonfigdeVarmi(const QString &name)
{
    emit cl_sOperandKonfigdeVarmi(name);
}

void _cl_pid_main_widget::on_cl_wButonPIDEkle_clicked()
{
    cl_fAddPIDTab(true);
}

void _cl_pid_main_widget::cl_fTabNamechanged(const QString &name)
{
    for (int i = 0; i < cl_fPIDCount(); ++i)
        if (ui->cl_wAnaTabWidget->widget(i) == sender())
            ui->cl_wAnaTabWidget->setTabText(i, name);
}

void _cl_pid_main_widget::cl_fPIDTabSil()
{
    // The deleting tab is the current page when its own button was pressed.
    const int at = ui->cl_wAnaTabWidget->indexOf(qobject_cast<QWidget *>(sender()));
    if (at >= 0)
        ui->cl_wAnaTabWidget->removeTab(at);
    cl_fAnnounceBlocks();
}

void _cl_pid_main_widget::cl_fOperandSilineecek(const QString &name)
{
    emit cl_sOperandSilinecek(name);
}

void _cl_pid_main_widget::on_buton_link_clicked()
{
    emit cl_fLinkButonPressed();
}

} // namespace lumera
