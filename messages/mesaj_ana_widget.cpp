/*
 * Holds the message pages twice, as tabs on screen and as a list that saving, checking and the
 * build answers walk; adding and deleting must keep both in step. A page reports to the panel
 * through signals, and the panel passes changes and warnings on to its own listeners. Renaming is
 * a dialogue: the page asks, the panel writes a refusal back into it, and only an accepted name is
 * announced. The build answers share one stored relay reading, so they agree with each other until
 * cl_fReadSettings replaces it.
 */
#include "messages/mesaj_ana_widget.h"

#include "core/globalenv.h"
#include "core/operandmanager.h"
#include "messages/mesaj_page.h"
#include "messages/mesajwidget.h"

#include "ui_mesaj_ana_widget.h"

#include <QDataStream>

namespace lumera {

_cl_mesaj_ana_widget::_cl_mesaj_ana_widget(_cl_operandManager *manager, QWidget *parent)
    : QWidget(parent), cl_oOperandManager(manager), cl_vRelay(_cl_relaySetting::cl_fRead()),
      ui(new Ui::_cl_mesaj_ana_widget)
{
    ui->setupUi(this);
}

_cl_mesaj_ana_widget::~_cl_mesaj_ana_widget()
{
    // Pages still emit while they go (an edit finished as its field is
    // destroyed); the slots of this part must not run once it is gone.
    for (QObject *child : findChildren<QObject *>())
        child->disconnect(this);
    // Frees only the struct of pointers; the widgets are children of this panel and go with it.
    delete ui;
}

_cl_mesaj_page *_cl_mesaj_ana_widget::cl_fCreatePage()
{
    auto *page = new _cl_mesaj_page(cl_oOperandManager, cl_vNextNumber, ui->tabWidget);
    // Must stay direct: the page looks at its cl_vNameAccepted right after the emit, and a queued
    // slot would write the refusal too late.
    connect(page, &_cl_mesaj_page::cl_sPageAdMusitmiBak, this, &_cl_mesaj_ana_widget::cl_fPageAdCehck,
            Qt::DirectConnection);
    connect(page, &_cl_mesaj_page::cl_sUyar, this, &_cl_mesaj_ana_widget::cl_fUyarMEsaj,
            Qt::DirectConnection);
    connect(page, &_cl_mesaj_page::cl_sPageAdDegisti, this, &_cl_mesaj_ana_widget::cl_fTabNameChanged,
            Qt::DirectConnection);
    connect(page, &_cl_mesaj_page::cl_sDegisiklikVar, this, &_cl_mesaj_ana_widget::cl_fPageDegisiklikVar,
            Qt::DirectConnection);
    // Comes after the connections: a page told that a channel is not offered switches to the
    // printer and reports that change at once.
    page->cl_fSetEmailAvailable(cl_vEmailAvailable);
    page->cl_fSetTelegramAvailable(cl_vTelegramAvailable);
    ui->tabWidget->addTab(page, page->cl_vName);
    cl_vPages.append(page);
    ++cl_vNextNumber;
    ui->tabWidget->setCurrentWidget(page);
    cl_vCurrentIndex = ui->tabWidget->currentIndex();
    return page;
}

void _cl_mesaj_ana_widget::cl_fRefreshTabTexts()
{
    for (_cl_mesaj_page *page : qAsConst(cl_vPages)) {
        const int index = ui->tabWidget->indexOf(page);
        if (index >= 0)
            ui->tabWidget->setTabText(index, page->cl_vName);
    }
}

void _cl_mesaj_ana_widget::cl_fSave(QDataStream &stream)
{
    // cl_fLoad reads these values in the same order; a change of layout needs a new section
    // version.
    stream << qint32(cl_cSectionVersion) << cl_vNextNumber << qint32(cl_vPages.size());
    for (_cl_mesaj_page *page : qAsConst(cl_vPages))
        page->cl_fSave(stream);
}

_cl_mesaj_ana_widget::Read _cl_mesaj_ana_widget::cl_fLoad(QDataStream &stream)
{
    // The pages of a project read before go; a project is read into a panel once.
    for (_cl_mesaj_page *page : qAsConst(cl_vPages))
        delete page;
    cl_vPages.clear();

    qint32 version = 0;
    stream >> version;
    if (stream.status() != QDataStream::Ok || version < 1)
        return Read::Damaged;
    if (version > cl_cSectionVersion)
        return Read::Newer;
    qint32 next = 0;
    qint32 count = 0;
    stream >> next >> count;
    if (stream.status() != QDataStream::Ok || count < 0)
        return Read::Damaged;
    // The count needs no upper limit: one larger than the stored pages ends at the first record
    // that cannot be read.
    for (qint32 i = 0; i < count; ++i) {
        // Each page made here also counts cl_vNextNumber up. With 3 pages and a stored number of
        // 7, a fresh panel stands at 3 after the loop and is then set to 7.
        _cl_mesaj_page *page = cl_fCreatePage();
        const _cl_mesaj_page::Read read = page->cl_fLoad(stream);
        if (read != _cl_mesaj_page::Read::Whole) {
            // A page of a newer version is refused while the stream is still Ok; marking it
            // corrupt stops later reads too. The pages made so far stay in the panel.
            if (stream.status() == QDataStream::Ok)
                stream.setStatus(QDataStream::ReadCorruptData);
            return read == _cl_mesaj_page::Read::Newer ? Read::Newer : Read::Damaged;
        }
        cl_vCurrentIndex = ui->tabWidget->indexOf(page);
        // The tab was added under the page's provisional name, which loading has just replaced.
        cl_fRefreshTabTexts();
        emit cl_sDegisiklikVar();
    }
    // The next number is the project's as stored: the pages read are no new
    // ones, and counting them again would make every opening a change.
    cl_vNextNumber = next;
    cl_fRefreshTabTexts();
    return Read::Whole;
}

bool _cl_mesaj_ana_widget::cl_fShowPage(int index)
{
    // An index below zero or past the end gives null here.
    _cl_mesaj_page *page = cl_vPages.value(index, nullptr);
    if (!page)
        return false;
    ui->tabWidget->setCurrentWidget(page);
    cl_vCurrentIndex = ui->tabWidget->currentIndex();
    return true;
}

void _cl_mesaj_ana_widget::cl_fReadSettings()
{
    cl_vRelay = _cl_relaySetting::cl_fRead();
}

QStringList _cl_mesaj_ana_widget::cl_fCheckMessages()
{
    QStringList checks;
    for (_cl_mesaj_page *page : qAsConst(cl_vPages))
        checks << page->cl_fPageChecks(cl_vRelay);
    return checks;
}

bool _cl_mesaj_ana_widget::cl_fHasPrinterMessage() const
{
    for (const _cl_mesaj_page *page : cl_vPages)
        if (page->cl_vChannel == 3)
            return true;
    return false;
}

int _cl_mesaj_ana_widget::cl_fMessageBufferSize()
{
    // Starts at 1, so a project without messages still gets a buffer of one byte. Pages needing
    // 1024 and 1500 bytes give 1500.
    int size = 1;
    for (_cl_mesaj_page *page : qAsConst(cl_vPages))
        size = qMax(size, page->cl_fBufferNeed(cl_vRelay));
    return size;
}

// Works only as a slot, since sender() names the page to answer. The page sets its accepted flag
// before asking, so only a refusal writes anything; returning without one means yes.
void _cl_mesaj_ana_widget::cl_fPageAdCehck(QString name)
{
    auto *asking = qobject_cast<_cl_mesaj_page *>(sender());
    if (!asking)
        return;
    const QString refusal = _cl_globalEnv::cl_fValidateIdentifier(name, true);
    if (!refusal.isEmpty()) {
        asking->cl_vNameAccepted = false;
        asking->cl_vNameRefusal = refusal;
        emit cl_sUyar(refusal);
        return;
    }
    for (const _cl_mesaj_page *page : qAsConst(cl_vPages)) {
        // The asking page is skipped, and names are compared exactly, letter case included.
        if (page != asking && page->cl_vName == name) {
            asking->cl_vNameAccepted = false;
            asking->cl_vNameRefusal = tr("Aynı isimli kümeden kullanılmış!");
            emit cl_sUyar(asking->cl_vNameRefusal);
            return;
        }
    }
}

void _cl_mesaj_ana_widget::cl_fTabNameChanged(QString oldName, QString newName)
{
    // The page has taken its new name before it emits, so the refresh already reads it.
    cl_fRefreshTabTexts();
    emit cl_sDegisiklikVar();
    emit cl_sPageAdDegisti(oldName, newName);
}

void _cl_mesaj_ana_widget::cl_fUyarMEsaj(QString text)
{
    emit cl_sUyar(text);
}

void _cl_mesaj_ana_widget::cl_fPageDegisiklikVar()
{
    emit cl_sDegisiklikVar();
}

// Also runs pages without a form, which then judge their stored values and announce refusals
// through cl_sUyar.
void _cl_mesaj_ana_widget::cl_fUpdateUitoMemRecords()
{
    for (_cl_mesaj_page *page : qAsConst(cl_vPages))
        page->cl_fuiEdited();
}

void _cl_mesaj_ana_widget::cl_fTakeTyped()
{
    // Skipping pages without a form spares a save their warnings and change signals; cl_fuiEdited
    // would emit both with nothing typed.
    for (_cl_mesaj_page *page : qAsConst(cl_vPages))
        if (page->cl_fHasForm())
            page->cl_fuiEdited();
}

void _cl_mesaj_ana_widget::cl_fUpdateOperandCompleters()
{
    // Reaches the composer without building the page's form.
    for (_cl_mesaj_page *page : qAsConst(cl_vPages))
        page->cl_fComposer()->cl_fRelayout();
}

void _cl_mesaj_ana_widget::on_pushButton_clicked()
{
    ui->pushButton->setEnabled(false);
    _cl_mesaj_page *page = cl_fCreatePage();
    // Only a page added by the user gets a fresh id here; one read from a project takes its id
    // from its record.
    page->cl_fAssignNewId();
    ui->tabWidget->setCurrentWidget(page);
    ui->pushButton->setEnabled(true);
    emit cl_sDegisiklikVar();
    if (cl_oOperandManager)
        emit cl_oOperandManager->cl_sUpdateStyleSheets();
}

void _cl_mesaj_ana_widget::on_pushButton_2_clicked()
{
    const int index = ui->tabWidget->currentIndex();
    if (index < 0)
        return;
    ui->pushButton_2->setEnabled(false);
    // The name is announced while the tab still exists, as its text is gone after removeTab.
    emit cl_sMesajSilindi(ui->tabWidget->tabText(index));
    auto *page = qobject_cast<_cl_mesaj_page *>(ui->tabWidget->widget(index));
    // removeTab takes the page out of the tabs but does not delete it, so the list entry must go
    // as well, or cl_vPages would later hold a dangling pointer.
    cl_vPages.removeOne(page);
    ui->tabWidget->removeTab(index);
    // A deleted page is never saved, checked or generated again; it goes
    // once the click that deleted it has been handled.
    if (page)
        page->deleteLater();
    emit cl_sDegisiklikVar();
    ui->pushButton_2->setEnabled(true);
}

void _cl_mesaj_ana_widget::on_tabWidget_tabBarClicked(int)
{
    cl_vCurrentIndex = ui->tabWidget->currentIndex();
}

} // namespace lumera
