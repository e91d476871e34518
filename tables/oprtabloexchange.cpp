// The operand table page's file exchange and duplication buttons: they ask
// for a file or a count and leave the work to _cl_operandExchange.

#include "core/bannerkind.h"
#include "core/operandmanager.h"
#include "core/readcount.h"
#include "core/savefiledialog.h"
#include "platform/landingplace.h"
#include "platform/writefailure.h"
#include "tables/grid/lmd_grid.h"
#include "tables/grid/lmd_tableview.h"
#include "tables/operandchecks.h"
#include "tables/operandexchange.h"
#include "tables/oprtablowidget.h"

#include <QDir>

namespace lumera {

void _cl_OprTabloWidget::on_pushButton_5_clicked()
{
    // A cancelled dialog is no failure: there is nothing to say. The
    // workbook for people goes beside the file: "x.zdq" gives "x.zdq.xlsx";
    // the question before replacing names both.
    const QString path =
        _cl_saveFileDialog::cl_fConfirmed(this, cl_fAskSavePath(), cl_fDataFileFilter(), {cl_fWorkbookCompanion()});
    if (path.isEmpty())
        return;
    const QString bookPath = path + cl_fWorkbookCompanion();
    _cl_operandExchange exchange(cl_oManager);
    // The workbook goes only beside a file written, and one outcome is told:
    // the data file's failure is not covered by the workbook's.
    QString reason;
    if (!exchange.cl_fWriteDataFile(path, &reason)) {
        emit cl_sUyarMesaj(WriteFailure::cl_fText(tr("Dosya oluşturulamadı!"), path, reason), 1);
        return;
    }
    const QString written = tr("Operandlar dosyaya yazıldı: %1").arg(LandingPlace::cl_fShown(path));
    QString error;
    if (exchange.cl_fWriteWorkbook(bookPath, &error))
        emit cl_sUyarMesaj(written, 0);
    else
        emit cl_sUyarMesaj(written + QLatin1Char('\n') + error, 1);
}

void _cl_OprTabloWidget::on_pushButton_6_clicked()
{
    QString filter;
    const QString path = cl_fAskOpenPath(&filter);
    // A cancelled dialog opened nothing and failed at nothing: nothing is said.
    if (path.isEmpty())
        return;
    if (filter.contains(QLatin1String("*.zdq")))
        cl_fReadDataFile(path);
    if (filter.contains(QLatin1String("*.xlsx")))
        cl_fReadWorkbook(path);
}

void _cl_OprTabloWidget::cl_fReportRead(const QStringList &errors, const QString &message, int tip)
{
    emit cl_sClearFindList();
    for (const QString &error : errors)
        emit cl_sErrorListeyeEkle(error);
    if (!errors.isEmpty())
        emit cl_sShowErrorList();
    emit cl_sUyarMesaj(message, tip);
}

void _cl_OprTabloWidget::cl_fReadDataFile(const QString &path)
{
    _cl_operandExchange exchange(cl_oManager, _cl_operandChecks::cl_fRetentiveLimit(cl_vCpuType));
    const _cl_operandExchange::_cl_readResult result = exchange.cl_fReadDataFile(path);
    if (!result.cl_vOpened) {
        emit cl_sUyarMesaj(_cl_readCount::cl_fCannotOpen(path, result.cl_vReason), 1);
        return;
    }
    // A file that cannot be read whole, or would pass the limit, changes nothing.
    if (result.cl_vDamaged) {
        cl_fReportRead({},
                       tr("Operand dosyası bozuk, hiçbir operand alınmadı: %1 (%2).")
                           .arg(QDir::toNativeSeparators(path), result.cl_vReason),
                       1);
        return;
    }
    if (result.cl_vOverLimit) {
        cl_fReportRead(result.cl_vErrors, result.cl_vReason, 1);
        return;
    }
    cl_fUpdateCells();
    // Records dropped for a name the project has are not taken either.
    const QString counts =
        _cl_readCount{result.cl_vRead, result.cl_vTaken, result.cl_vRead - result.cl_vTaken}.cl_fSuffix(
            _cl_readCount::Records);
    QString message;
    int kind = cl_cBannerSuccess;
    if (result.cl_vCount == 0 && result.cl_vErrors.isEmpty()) {
        message = tr("Dosyada tanımlı operand bulunamadı!");
        kind = cl_cBannerWarning;
    } else if (result.cl_vSomeFailed) {
        message = tr("Bazı operandlar alınamadı, hata listesini kontrol ediniz!") + counts;
        kind = cl_fBannerKindOfCounts(result.cl_vTaken, result.cl_vRead - result.cl_vTaken);
    } else if (result.cl_vSameNames) {
        message = tr("Aynı isimli operandlar var. Farklı olanlar dosyadan alındı") + counts;
        kind = cl_fBannerKindOfCounts(result.cl_vTaken, result.cl_vRead - result.cl_vTaken);
    } else {
        message = tr("Operandlar başarı ile dosyadan alındı.") + counts;
    }
    cl_fReportRead(result.cl_vErrors, message, kind);
}

void _cl_OprTabloWidget::cl_fReadWorkbook(const QString &path)
{
    _cl_operandExchange exchange(cl_oManager, _cl_operandChecks::cl_fRetentiveLimit(cl_vCpuType));
    const _cl_operandExchange::_cl_readResult result = exchange.cl_fReadWorkbook(path);
    if (!result.cl_vOpened) {
        cl_fReportRead(
            {}, _cl_readCount::cl_fCannotOpen(QDir::toNativeSeparators(path), result.cl_vErrors.value(0)), 1);
        return;
    }
    if (result.cl_vNoOperandSheet || result.cl_vOverLimit) {
        cl_fReportRead(result.cl_vErrors, result.cl_vReason, 1);
        return;
    }
    cl_fUpdateCells();
    emit cl_sModulAdlarUpdate();
    const QString counts =
        _cl_readCount{result.cl_vRead, result.cl_vTaken, result.cl_vRefused}.cl_fSuffix(_cl_readCount::Rows);
    QString message;
    int kind = cl_cBannerSuccess;
    if (result.cl_vRead == 0) {
        message = tr("Dosyada tanımlı operand bulunamadı!");
        kind = cl_cBannerWarning;
    } else if (result.cl_vSomeFailed) {
        message = tr("Bazı operandlar alınamadı, hata listesini kontrol ediniz!") + counts;
        kind = cl_fBannerKindOfCounts(result.cl_vTaken, result.cl_vRefused);
    } else {
        message = tr("Operandlar başarı ile dosyadan alındı.") + counts;
    }
    cl_fReportRead(result.cl_vErrors, message, kind);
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
