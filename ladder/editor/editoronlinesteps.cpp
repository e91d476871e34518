// Steps of the editor's online work told as they happen: the remote-access
// setting a download hands to the controller, the end of a download the user
// stopped after its program went in, and the wait for a controller that is
// slow to answer.
#include "ladder/editor/editor.h"

#include "core/bannerkind.h"
#include "core/errorlist.h"
#include "hardware/otumkonfig.h"
#include "link/deviceobject.h"
#include "link/linksettings.h"
#include "link/plccomm.h"
#include "link/views/plcinfo.h"

#include <QLabel>
#include <QTimer>

namespace lumera {

namespace {

// A wait this long is told: shorter ones are the controller's usual pace.
constexpr int kWaitToldAfterMs = 3000;

} // namespace

// ---- The remote-access setting ----------------------------------------------------------

void _cl_editor::cl_fSendServerSetting(_cl_DeviceObject *device)
{
    cl_vServerNotSent.clear();
    if (!device)
        return;
    QString why;
    if (device->cl_fSetServer(cl_oKonfig->cl_fCPUSeciliAd(), cl_oKonfig->cl_fCPUSeciliAd2(),
                              cl_oKonfig->cl_fCPUEkranVarmi(), &why) ||
        why.isEmpty())
        return;
    // The user gave a setting and the controller does not have it: said at
    // once, and beside the outcome, so the download never reads as if all of
    // it went.
    cl_vServerNotSent = tr("Uzak erişim ayarı PLC'ye yazılamadı: %1").arg(why);
    if (cl_oPlcInfo)
        cl_oPlcInfo->cl_fLogMessage(cl_vServerNotSent);
    if (_cl_errorList *errors = cl_fErrorList())
        errors->cl_fAddFinding(-1, 0, cl_vServerNotSent, _cl_errorList::KindText,
                               _cl_errorList::SeverityWarning, QString());
}

// ---- A download the user stopped after its program ---------------------------------------

void _cl_editor::cl_fDownloadStoppedAfterProgram(bool copyStored, const QString &memoryNotReset)
{
    cl_vDownloadCalledOff = false;
    cl_vOwnDownload = OwnDownload::None;
    QStringList holds{tr("PLC'de bu projenin yeni programı var.")};
    if (!copyStored)
        holds << tr("PLC'de bu programın proje kopyası yok; geri yükleme bu programı getirmez.");
    if (!memoryNotReset.isEmpty())
        holds << memoryNotReset;
    if (!cl_vServerNotSent.isEmpty())
        holds << cl_vServerNotSent;
    const QString stopped = _cl_DeviceObject::cl_fStoppedText();
    cl_fStateLine(tr("Program yüklenemedi!!"));
    if (cl_oPlcInfo) {
        cl_oPlcInfo->cl_fLogMessage(tr("Program yüklenemedi!!"));
        cl_oPlcInfo->cl_fLogMessage(stopped);
        for (const QString &line : qAsConst(holds))
            cl_oPlcInfo->cl_fLogMessage(line);
    }
    QStringList shown;
    for (const QString &line : qAsConst(holds))
        shown << line;
    QString told = tr("Program yüklenemedi!!") + QLatin1Char(' ') + stopped + QLatin1Char('\n') +
                   shown.join(QLatin1Char('\n'));
    // The download stopped the controller for its program, and nothing ran
    // it since: said only of a controller still linked.
    if (cl_fControllerStillLinked()) {
        cl_fShowStoppedForDownload();
        if (const _cl_DeviceObject *device = cl_fDeviceObject(false))
            cl_vLastRunState = device->cl_vRunState;
        told += QLatin1Char('\n') + tr("PLC Stop konumunda!");
    }
    cl_fsetEnablePLCButonlar();
    emit cl_fUyar(told, cl_cBannerError);
}

// ---- A controller slow to answer ----------------------------------------------------------

_cl_editor::ControllerWait::ControllerWait(_cl_editor *editor, const QString &step, bool runOrStop)
    : cl_oEditor(editor)
{
    if (!editor || editor->cl_oControllerWaitTimer)
        return;
    cl_vOwn = true;
    auto *timer = new QTimer(editor);
    timer->setSingleShot(true);
    editor->cl_oControllerWaitTimer = timer;
    QObject::connect(timer, &QTimer::timeout, editor,
                     [editor, step, runOrStop] { editor->cl_fTellControllerWaits(step, runOrStop); });
    timer->start(LinkSettings::cl_fMs(kWaitToldAfterMs));
}

_cl_editor::ControllerWait::~ControllerWait()
{
    _cl_editor *editor = cl_oEditor;
    if (!cl_vOwn || !editor)
        return;
    delete editor->cl_oControllerWaitTimer.data();
    // The state line said the wait: what it said before comes back, unless
    // the step's outcome has said something since.
    if (editor->cl_vWaitOnStateLine && editor->cl_oDurumEtiketi &&
        editor->cl_oDurumEtiketi->text() == tr("Cevap bekleniyor.."))
        editor->cl_fStateLine(editor->cl_vStateLineBeforeWait);
    editor->cl_vWaitOnStateLine = false;
}

void _cl_editor::cl_fTellControllerWaits(const QString &step, bool runOrStop)
{
    // The bound the link itself keeps, so that the time told is the time
    // waited: a run or stop whose answer was lost asks the state again.
    const _cl_DeviceObject *device = cl_fDeviceObject(false);
    const int exchangeMs = device ? device->cl_fExchangeWaitMs() : PLCComm::cl_cDefaultWaitMs;
    const int longestMs = runOrStop ? (device ? device->cl_fRunCommandWaitMs() : 2 * exchangeMs) : exchangeMs;
    const int seconds = qMax(1, (LinkSettings::cl_fMs(longestMs) + 999) / 1000);
    if (cl_oDurumEtiketi) {
        cl_vStateLineBeforeWait = cl_oDurumEtiketi->text();
        cl_vWaitOnStateLine = true;
        cl_fStateLine(tr("Cevap bekleniyor.."));
    }
    emit cl_fUyar(tr("%1: PLC'nin cevabı bekleniyor (en çok %2 saniye)...").arg(step).arg(seconds),
                  cl_cBannerWarning);
}

} // namespace lumera
