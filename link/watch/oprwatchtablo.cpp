/*
 * Keeps a set of watch tables as tab pages and writes them to, or reads them from, a stream.
 * Tables made by the button and tables loaded both come from cl_faddTabWidget(), which also ties
 * the page's rename signal to the tab text. Saving walks the tabs in order and stores operand
 * names, not records; loading looks each name up in the operand manager, so the operands must be
 * there before cl_fLoad() is called. The tabs are the only list of tables, so their count and
 * order are those of the block.
 */
#include "link/watch/oprwatchtablo.h"

#include "core/operanddatadeger.h"
#include "core/operandmanager.h"
#include "link/watch/lmdmodel.h"
#include "link/watch/oprwatchtabwidget.h"

#include <QDataStream>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace lumera {

namespace {

// Written by cl_fSave() and compared by cl_fLoad(); changing it would make the empty rows of
// stored blocks look like operand names.
const QString kEmptyRow = QStringLiteral("_NULL_");

QToolButton *tableButton(const QString &text, const QString &icon, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setText(text);
    button->setIcon(QIcon(icon));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Both buttons stretch sideways, so they share the width of the panel.
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return button;
}

} // namespace

_cl_oprwatch_tablo::_cl_oprwatch_tablo(_cl_operandManager *manager, QWidget *parent)
    : QWidget(parent), cl_oOperandManager(manager)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *top = new QFrame(this);
    auto *topLayout = new QHBoxLayout(top);
    topLayout->setContentsMargins(2, 2, 2, 2);
    topLayout->setSpacing(2);
    cl_oAddTableButton =
        tableButton(tr("Tablo ekle"), QStringLiteral(":/operandtablobutoon/img/table-add-icon.png"), top);
    cl_oRemoveTableButton =
        tableButton(tr("Tablo sil"), QStringLiteral(":/operandtablobutoon/img/table-remove-icon.png"), top);
    topLayout->addWidget(cl_oAddTableButton);
    topLayout->addWidget(cl_oRemoveTableButton);
    layout->addWidget(top);

    auto *bottom = new QFrame(this);
    auto *bottomLayout = new QHBoxLayout(bottom);
    bottomLayout->setContentsMargins(0, 0, 0, 0);
    bottomLayout->setSpacing(0);
    cl_oTabs = new QTabWidget(bottom);
    bottomLayout->addWidget(cl_oTabs);
    layout->addWidget(bottom);

    connect(cl_oAddTableButton, &QToolButton::clicked, this, &_cl_oprwatch_tablo::cl_fTabloEkleButonClick);
    connect(cl_oRemoveTableButton, &QToolButton::clicked, this, &_cl_oprwatch_tablo::cl_fRemoveTabWidget);
}

_cl_oprwatch_tabWidget *_cl_oprwatch_tablo::cl_faddTabWidget(const QString &name)
{
    // A table without a name of its own is called so in the program's language.
    const QString shown = name.isEmpty() ? tr("Tablo ") : name;
    // Made without a parent; addTab() below hands the page over to the tab widget.
    auto *page = new _cl_oprwatch_tabWidget(shown, cl_oOperandManager);
    connect(page, &_cl_oprwatch_tabWidget::cl_fChangeTabName, this, &_cl_oprwatch_tablo::cl_fChangeTabName);
    cl_oTabs->addTab(page, shown);
    return page;
}

void _cl_oprwatch_tablo::cl_fTabloEkleButonClick()
{
    cl_faddTabWidget(QString());
}

void _cl_oprwatch_tablo::cl_fRemoveTabWidget()
{
    QWidget *page = cl_oTabs->currentWidget();
    if (!page)
        return;
    // removeTab() only takes the page out and does not delete it, so the pointer is fetched first
    // and deleted afterwards.
    cl_oTabs->removeTab(cl_oTabs->currentIndex());
    delete page;
}

void _cl_oprwatch_tablo::cl_fChangeTabName(const QString &name)
{
    // The signal does not say which page sent it. The name is typed on the visible page, so the
    // current tab is the one to rename; the index is -1 when there is no tab.
    const int current = cl_oTabs->currentIndex();
    if (current >= 0)
        cl_oTabs->setTabText(current, name);
}

void _cl_oprwatch_tablo::cl_fAktifTabloyaOperandEkle(_cl_operandDataDeger *operand)
{
    // With no table open the cast gives null and the operand is not added anywhere.
    if (auto *page = qobject_cast<_cl_oprwatch_tabWidget *>(cl_oTabs->currentWidget()))
        page->cl_oModel->cl_fAktifTabloyaOperandEkle(operand);
}

_cl_oprwatch_tabWidget *_cl_oprwatch_tablo::cl_fTable(int index) const
{
    // An index out of range gives null.
    return qobject_cast<_cl_oprwatch_tabWidget *>(cl_oTabs->widget(index));
}

int _cl_oprwatch_tablo::cl_fTableCount() const
{
    return cl_oTabs->count();
}

void _cl_oprwatch_tablo::cl_fClear()
{
    // Index 0 is taken each time because the remaining tabs move up.
    while (cl_oTabs->count() > 0) {
        QWidget *page = cl_oTabs->widget(0);
        cl_oTabs->removeTab(0);
        delete page;
    }
}

void _cl_oprwatch_tablo::cl_fSave(QDataStream &stream) const
{
    // The order and the 32-bit widths here must match the reads in cl_fLoad(); a change to either
    // needs a new block version.
    stream << cl_vBlockVersion << qint32(cl_oTabs->count());
    for (int i = 0; i < cl_oTabs->count(); ++i) {
        const _cl_oprwatch_tabWidget *page = cl_fTable(i);
        const LMdModel *model = page->cl_oModel;
        // The name comes from the edit field, so text typed there is stored even if Return was not
        // pressed and the tab still shows the old name.
        stream << page->cl_oNameEdit->text() << qint32(model->rowCount());
        for (int row = 0; row < model->rowCount(); ++row) {
            const _cl_operandDataDeger *operand = model->cl_fOperand(row);
            stream << (operand ? QString(operand->cl_vName) : kEmptyRow);
        }
    }
}

bool _cl_oprwatch_tablo::cl_fLoad(QDataStream &stream)
{
    // The old tables go before anything is read, so a failed load leaves the panel empty rather
    // than unchanged.
    cl_fClear();
    qint32 version = 0;
    stream >> version;
    // Another version is turned down before the table count is read, since the layout after it is
    // not known.
    if (stream.status() != QDataStream::Ok || version != cl_vBlockVersion)
        return false;
    qint32 tables = 0;
    stream >> tables;
    if (stream.status() != QDataStream::Ok || tables < 0)
        return false;
    for (qint32 t = 0; t < tables; ++t) {
        QString name;
        qint32 rows = 0;
        stream >> name >> rows;
        // No writer makes a negative row count; stopping there without a
        // failure would leave the stream inside the block for the next one.
        if (stream.status() == QDataStream::Ok && rows < 0)
            stream.setStatus(QDataStream::ReadCorruptData);
        if (stream.status() != QDataStream::Ok)
            break;
        _cl_oprwatch_tabWidget *page = cl_faddTabWidget(name);
        LMdModel *model = page->cl_oModel;
        // Each row is added only after its name has been read, so a count larger than the data
        // ends at the failed read. With a count of 5 and only 3 names present, 3 rows are made,
        // the fourth read fails, and the clean-up below removes the table.
        for (qint32 row = 0; row < rows && stream.status() == QDataStream::Ok; ++row) {
            QString operand;
            stream >> operand;
            if (stream.status() != QDataStream::Ok)
                break;
            // Passing -1 gives an empty row; a real row number would fill in the next operand
            // instead. A name the manager does not find leaves the row empty.
            model->insertRows(-1, 1);
            if (operand != kEmptyRow)
                model->cl_fSetOperand(model->rowCount() - 1, cl_oOperandManager->cl_fFindOperand(operand));
        }
        // A table stored without a name has been given the default one by cl_faddTabWidget(). The
        // field gets the stored text back, so saving again writes the empty name, while the tab
        // keeps the default.
        page->cl_oNameEdit->setText(name);
        if (stream.status() != QDataStream::Ok)
            break;
    }
    // A break in either loop ends up here, and the tables built so far are dropped.
    if (stream.status() != QDataStream::Ok) {
        cl_fClear();
        return false;
    }
    return true;
}

} // namespace lumera
