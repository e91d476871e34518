// The operand table page's file exchange and duplication buttons: they ask
// for a file or a count and leave the work to _cl_operandExchange.

#include "core/operandmanager.h"
#include "core/savefiledialog.h"
#include "tables/grid/lmd_grid.h"
#include "tables/grid/lmd_tableview.h"
#include "tables/operandexchange.h"
#include "tables/oprtablowidget.h"

namespace lumera {

void _cl_OprTabloWidget::on_pushButton_5_clicked()
{
    const QString path = _cl_saveFileDialog::cl_fConfirmed(this, cl_fAskSavePath(), cl_fDataFileFilter());
    if (path.isEmpty()) {
        emit cl_sUyarMesaj(tr("Dosya oluşturulamadı!"), 0);
        return;
    }
    _cl_operandExchange exchange(cl_oManager);
    QString reason;
    if (exchange.cl_fWriteDataFile(path, &reason))
        emit cl_sUyarMesaj(tr("Operandlar dosyaya yazıldı."), 0);
    else
        emit cl_sUyarMesaj(tr("Dosya oluşturulamadı!") + QLatin1Char(' ') + path + QStringLiteral(" (") + reason +
                               QLatin1Char(')'),
                           1);
    // The workbook beside it, for people: "x.zdq" gives "x.zdq.xlsx".
    QString error;
    if (!exchange.cl_fWriteWorkbook(path + QStringLiteral(".xlsx"), &error))
        emit cl_sUyarMesaj(error, 1);
}

void _cl_OprTabloWidget::on_pushButton_6_clicked()
{
    QString filter;
    const QString path = cl_fAskOpenPath(&filter);
    if (path.isEmpty()) {
        emit cl_sUyarMesaj(tr("Dosya açılamadı!"), 0);
        return;
    }
    if (filter.contains(QLatin1String("*.zdq")))
        cl_fReadDataFile(path);
    if (filter.contains(QLatin1String("*.xlsx")))
        cl_fReadWorkbook(path);
}

void _cl_OprTabloWidget::cl_fReadDataFile(const QString &path)
{
    _cl_operandExchange exchange(cl_oManager);
    const _cl_operandExchange::_cl_readResult result = exchange.cl_fReadDataFile(path);
    if (!result.cl_vOpened) {
        emit cl_sUyarMesaj(tr("Dosya açılamadı!") + QLatin1Char(' ') + path, 1);
        return;
    }
    // Records refused by the checks are listed like refused workbook rows.
    if (!result.cl_vErrors.isEmpty()) {
        emit cl_sClearFindList();
        for (const QString &error : result.cl_vErrors)
            emit cl_sErrorListeyeEkle(error);
    }
    cl_fUpdateCells();
    if (result.cl_vCount == 0 && result.cl_vErrors.isEmpty())
        emit cl_sUyarMesaj(tr("Dosyada tanımlı operand bulunamadı!"), 0);
    else if (result.cl_vSomeFailed)
        emit cl_sUyarMesaj(tr("Bazı operandlar alınamadı, hata listesini kontrol ediniz!"), 0);
    else if (result.cl_vSameNames)
        emit cl_sUyarMesaj(tr("Aynı isimli operandlar var. Farklı olanlar dosyadan alındı"), 0);
    else
        emit cl_sUyarMesaj(tr("Operandlar başarı ile dosyadan alındı."), 0);
}

void _cl_OprTabloWidget::cl_fReadWorkbook(const QString &path)
{
    emit cl_sClearFindList();
    _cl_operandExchange exchange(cl_oManager);
    const _cl_operandExchange::_cl_readResult result = exchange.cl_fReadWorkbook(path);
    if (!result.cl_vOpened) {
        emit cl_sUyarMesaj(tr("Dosya açılamadı!") + QLatin1Char(' ') + result.cl_vErrors.value(0), 1);
        return;
    }
    for (const QString &error : result.cl_vErrors)
        emit cl_sErrorListeyeEkle(error);
    cl_fUpdateCells();
    emit cl_sModulAdlarUpdate();
    if (result.cl_vSomeFailed)
        emit cl_sUyarMesaj(tr("Bazı operandlar alınamadı, hata listesini kontrol ediniz!"), 0);
    else
        emit cl_sUyarMesaj(tr("Operandlar başarı ile dosyadan alındı."), 0);
}

void _cl_OprTabloWidget::on_pushButton_7_clicked()
{
    cl_fStopLinkIfOn();
    int count = 0;
    if (!cl_fAskCopyCount(&count))
        return;
    _cl_operandDataDeger *source =
        cl_oManager->cl_fFindOperand(cl_oGrid->cl_fCellText(1, cl_oGrid->cl_fCurrentRow()));
    if (!source || source->cl_vFixed)
        return;
    // The filter goes first, so that the new rows are shown when their marks are set.
    cl_oGrid->cl_fClearFilters();
    _cl_operandExchange exchange(cl_oManager);
    QString message;
    const QList<_cl_operandDataDeger *> copies =
        exchange.cl_fDuplicate(source, qBound(1, count, 10000), &message);
    for (_cl_operandDataDeger *copy : copies)
        cl_fAddOperandRow(copy->cl_vSlot);
    cl_oGrid->cl_oView->sortByColumn(0, Qt::DescendingOrder);
    if (!message.isEmpty())
        emit cl_sUyarMesaj(message, 1);
}

} // namespace lumera
