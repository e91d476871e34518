// The editor's printing of the connection drawings: the two buttons of the
// toolbar's "Yazdır" window write the drawings of the configured modules,
// with the project's title fields on the cover, into a PDF file or send them
// to the default printer.
#include "ladder/editor/editor.h"

#include "app/widgets/frmtoppanel.h"
#include "core/bannerkind.h"
#include "core/savefiledialog.h"
#include "hardware/elektrikbaski.h"
#include "hardware/otumkonfig.h"
#include "platform/landingplace.h"
#include "platform/writefailure.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace lumera {

namespace {

// cl_fPrintConnections tells its two outputs apart by comparing with these texts; a string equal
// to neither ends it before a file is asked for or a message is shown.
const QString kPdfMode = QStringLiteral("PDFElektrik");
const QString kPrintMode = QStringLiteral("PrintElektrik");

QString connectionsFilter()
{
    return _cl_editor::tr("Kyb connections(*.pdf)");
}

} // namespace

// Has to run before either print button is used, because cl_fPrintConnections dereferences the
// printer made here without testing it.
void _cl_editor::cl_fPrinterYap()
{
    cl_oElektrikBaski = std::make_unique<_cl_elektrikbaski>();
    // The file question is kept as a replaceable function. While none is set, printing to PDF
    // passes an empty answer on to cl_fConfirmed.
    cl_vConnectionsFileQuestion = [this](const QString &folder) {
        return _cl_saveFileDialog::cl_fAsk(this, QString(), folder, connectionsFilter());
    };
}

void _cl_editor::pdfelektrikbuttoncliked(bool)
{
    cl_fPrintConnections(kPdfMode);
    // Reached whatever came of the printing, also when the user gave no file name, since
    // cl_fPrintConnections reports its outcome only through cl_fUyar.
    if (cl_oUstPanel)
        cl_oUstPanel->cl_fDisaridanPencereKapat();
}

void _cl_editor::printerelektrikbuttonclikeed(bool)
{
    cl_fPrintConnections(kPrintMode);
    if (cl_oUstPanel)
        cl_oUstPanel->cl_fDisaridanPencereKapat();
}

void _cl_editor::cl_fPrintConnections(const QString &mode)
{
    const bool pdf = mode == kPdfMode;
    if (!pdf && mode != kPrintMode)
        return;
    QString fileName;
    if (pdf) {
        // The question starts in the project's own folder: for "/work/line/pump.x" that is
        // "/work/line".
        const QString folder = QFileInfo(cl_oProjeKunyesi.cl_vDosyaYolu).absolutePath();
        fileName = _cl_saveFileDialog::cl_fConfirmed(
            this, cl_vConnectionsFileQuestion ? cl_vConnectionsFileQuestion(folder) : QString(),
            connectionsFilter());
        // No name means no PDF: it ends silently, before the printer object has been touched.
        if (fileName.isEmpty())
            return;
    }

    _cl_elektrikbaski &printer = *cl_oElektrikBaski;
    // The printer object outlives one printing, so it is filled from the configuration each time,
    // before anything is written.
    printer.cl_fFillFromConfiguration(*cl_oKonfig);
    const _clLastProjectsitem &header = cl_oProjeKunyesi;
    // The notes are handed over before cl_fNotesCut is asked below.
    printer.cl_fKapakAlanlariAta(header.cl_vProjeAdi, header.cl_vNotlar, header.cl_vYazan,
                                 header.cl_vRevizyonTarihi, QString::number(header.cl_vRevizyonNo));
    // Built on the program's own folder, so the working directory it was started from does not
    // matter.
    printer.cl_fMetinAta(QCoreApplication::applicationDirPath() +
                         QStringLiteral("/electricaldrawings/kapak.svg"));

    // Notes longer than the cover holds are printed cut, with "…": said
    // with the outcome, in amber.
    const QString notesCut =
        printer.cl_fNotesCut()
            ? QLatin1Char(' ') + tr("Kapaktaki notlar %1 karakterden uzun: kısaltılarak basıldı.")
                                     .arg(_cl_elektrikbaski::cl_cCoverNotesCharacters)
            : QString();
    // Used by the two success messages only; a failure passes 1 and leaves the remark about cut
    // notes out.
    const int done = notesCut.isEmpty() ? cl_cBannerSuccess : cl_cBannerWarning;
    if (pdf) {
        QString reason;
        if (printer.cl_fPDFYaz(fileName, &reason))
            emit cl_fUyar(tr("PDF dosyası oluşturuldu: %1").arg(LandingPlace::cl_fShown(fileName)) + notesCut,
                          done);
        else
            emit cl_fUyar(WriteFailure::cl_fText(tr("PDF Dosya oluşturulamadı!"), fileName, reason), 1);
    } else if (printer.cl_fYaziciyaYaz()) {
        emit cl_fUyar(tr("Rapor yazıcıya gönderildi.") + notesCut, done);
    } else {
        emit cl_fUyar(tr("Rapor yazdırılamadı!"), 1);
    }
}

} // namespace lumera
