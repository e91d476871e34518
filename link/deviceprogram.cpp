// The program download of _cl_DeviceObject: the image announced on the
// console with its size, checksum and project stamp, then moved over the
// download data port, through the broker or by XMODEM on the USB console
// (which also carries the panel image files), and the memory reset when the
// controller held another project's program.

#include "core/boundedfile.h"
#include "core/globalenv.h"
#include "link/consoletext.h"
#include "link/deviceobject.h"
#include "link/deviceprocedureguard.h"
#include "link/linklog.h"
#include "link/plccomm.h"

#include <QFile>
#include <QPointer>
#include <QSet>

namespace lumera {

namespace {
// The whole file, or the reason it could not be read whole.
bool readWholeFile(const QString &path, QByteArray *bytes, QString *reason)
{
    // Only a regular file within a program image's bound.
    BoundedFile file;
    if (!file.cl_fOpen(path, BoundedFile::Kind::ProgramImage) || !file.cl_fReadAll(bytes)) {
        *reason = file.cl_fReason();
        return false;
    }
    const qint64 size = file.cl_fSize();
    // A file that changed size while it was read is not sent as it stood.
    if (bytes->size() != size) {
        *reason = _cl_DeviceObject::tr("okunurken boyu değişti (%1 / %2 bayt)").arg(bytes->size()).arg(size);
        return false;
    }
    return true;
}

// What the byte total counts for one file sent by XMODEM.
qint64 countedSize(const QString &path)
{
    BoundedFile file;
    if (!file.cl_fOpen(path, BoundedFile::Kind::ProgramImage))
        return -1;
    return 128 + file.cl_fSize() / 128 * 128;
}

// A name that goes into the "xsendfile" line: a blank would split the line's
// fields and a control character would end it early.
bool isLineField(const QString &text)
{
    return !text.isEmpty() && ConsoleText::cl_fIsSafe(text) && !text.contains(QLatin1Char(' '));
}
} // namespace

int _cl_DeviceObject::cl_fFirmwareNumber() const
{
    bool ok = false;
    const int number = cl_vFirmware.trimmed().toInt(&ok);
    return ok ? number : 0;
}

PLCComm *_cl_DeviceObject::cl_fNewDataPort(int port)
{
    auto *data = new PLCComm(0, this, 25, static_cast<quint16>(port), QString());
    data->cl_vAddress = cl_vIp;
    data->cl_vMac = cl_vMac;
    data->cl_vPassword = cl_vPassword;
    return data;
}

PLCComm *_cl_DeviceObject::cl_fOpenDownloadPort(DeviceProcedureGuard &guard)
{
    const int port = cl_vLinkType == 1 && cl_vDownloadPort != 0 ? cl_vDownloadPort : 61163;
    QPointer<PLCComm> data(guard.cl_fAdopt(cl_fNewDataPort(port)));
    // The user's stop reaches the transfer through it from its login on.
    cl_oUpdatePort = data;
    const int status = data->cl_fConnectWait();
    if (data && status == 7)
        return data;
    qCDebug(cl_vLinkLog) << "Download 61163 port not opened!!";
    // A refused login is the one failure the user can mend here: say so.
    if (status == 4)
        cl_vFailureReason = cl_fWrongPasswordText();
    else
        cl_fNoteExchangeFailure(data, QString());
    guard.cl_fReleaseDataPort();
    return nullptr;
}

QString _cl_DeviceObject::cl_fWrongPasswordText()
{
    return tr("Bağlantı şifresi yanlış: PLC şifreyi kabul etmedi.");
}

void _cl_DeviceObject::cl_fNoteExchangeFailure(const PLCComm *link, const QString &reply)
{
    if (!link || !link->cl_vLossReason.isEmpty())
        cl_vConnectionLost = true;
    if (cl_vFailureReason.isEmpty())
        cl_vFailureReason = cl_fExchangeFailureText(link, reply);
}

void _cl_DeviceObject::cl_fLetLossesArrive()
{
    // A connection that dropped under a procedure often means the controller
    // went: the console's own loss, on its way at the same moment, is taken
    // in before the outcome is told, so that nobody tells of a stopped
    // controller that is no longer there.
    if (cl_vConnectionLost && cl_oTCPTelnet && cl_vLinkType != 3)
        cl_fPause(100);
}

namespace {
// The controller's first line of a reply: what a reason quotes.
QString firstLine(const QString &reply)
{
    return reply.trimmed().section(QLatin1Char('\n'), 0, 0);
}

// A reply that came, in time, over a link that still holds.
bool answeredInTime(const PLCComm *link, const QString &reply)
{
    return link && !link->cl_fRefusedAsBusy() && link->cl_vLossReason.isEmpty() && !link->cl_vTimedOut &&
           !ConsoleText::cl_fReadable(firstLine(reply)).isEmpty();
}
} // namespace

bool _cl_DeviceObject::cl_fIsUnreadableReply(const PLCComm *link, const QString &reply)
{
    return answeredInTime(link, reply) && !ConsoleText::cl_fIsReadable(firstLine(reply));
}

QString _cl_DeviceObject::cl_fExchangeFailureText(const PLCComm *link, const QString &reply)
{
    // The controller's first line, as much of it as a notice holds, and
    // readable: noise on the line is shown escaped, never as raw bytes.
    const QString line = firstLine(reply);
    const QString answer = ConsoleText::cl_fReadable(line);
    if (!link)
        return tr("Bağlantı koptu.");
    // Nothing went: the console still waited for the reply to an earlier
    // command, whose outcome is told on its own.
    if (link->cl_fRefusedAsBusy())
        return tr("PLC'ye giden bir önceki komutun cevabı bekleniyor; komut gönderilmedi.");
    if (!link->cl_vLossReason.isEmpty())
        return tr("Bağlantı koptu: %1").arg(ConsoleText::cl_fReadable(link->cl_vLossReason));
    if (answeredInTime(link, reply))
        return cl_fIsUnreadableReply(link, reply) ? tr("PLC'nin cevabı anlaşılamadı: %1").arg(answer)
                                                  : tr("PLC işlemi kabul etmedi: %1").arg(answer);
    return tr("PLC cevap vermedi.");
}

void _cl_DeviceObject::cl_fResetMemoryAfterDownload()
{
    const QString reply = cl_fConsoleCommand(QStringLiteral("plcmemrst\r\n"));
    cl_fNoteMemoryReset(reply);
}

void _cl_DeviceObject::cl_fNoteMemoryReset(const QString &reply)
{
    if (reply.contains(QLatin1String("OK!")) && !cl_fCommandTimedOut()) {
        cl_vMemoryNotReset.clear();
        return;
    }
    // A procedure the user stopped sends no reset: that is why, not silence.
    cl_vMemoryNotReset =
        cl_vBusy && cl_vStopRequested ? cl_fStoppedText() : cl_fExchangeFailureText(cl_oTCPTelnet, reply);
}

bool _cl_DeviceObject::cl_fCommandTimedOut() const
{
    return !cl_oTCPTelnet || cl_oTCPTelnet->cl_vTimedOut;
}

int _cl_DeviceObject::cl_fXmodemSendOnConsole(const QByteArray &bytes)
{
    QPointer<PLCComm> link(cl_oTCPTelnet);
    if (!link || (cl_vBusy && cl_vStopRequested))
        return -1;
    link->cl_vRawMode = true;
    const int result = link->cl_fXmodemSend(bytes.constData(), bytes.size());
    if (link)
        link->cl_vRawMode = false;
    return result;
}

int _cl_DeviceObject::cl_fXmodemReceiveOnConsole(QByteArray *target)
{
    QPointer<PLCComm> link(cl_oTCPTelnet);
    if (!link || (cl_vBusy && cl_vStopRequested))
        return -1;
    link->cl_vRawMode = true;
    const int result = link->cl_fXmodemReceive(target);
    if (link)
        link->cl_vRawMode = false;
    return result;
}

// The dynamic panel images that a download sends, in key and list order:
// flag 0 only, each file name once (a name counts as sent even when its file
// cannot be read).
QList<_cl_panelImageEntry> _cl_DeviceObject::cl_fDynamicPanelFiles(const _cl_panelResources &panel)
{
    QList<_cl_panelImageEntry> chosen;
    QSet<QString> names;
    const _cl_panelImageMap &map = panel.cl_vImageMap;
    for (auto group = map.cbegin(); group != map.cend(); ++group) {
        for (const _cl_panelImageEntry &entry : group.value()) {
            if (entry.cl_vFlag != 0 || names.contains(entry.cl_vFileName))
                continue;
            names.insert(entry.cl_vFileName);
            chosen.append(entry);
        }
    }
    return chosen;
}

int _cl_DeviceObject::cl_fDownloadByteCount(QByteArray &image, const _cl_panelResources *panelFiles)
{
    qint64 total = image.size();
    if (cl_vLinkType == 3 && panelFiles) {
        for (const _cl_panelImageEntry &entry : panelFiles->cl_vImages) {
            const qint64 size = countedSize(entry.cl_vFilePath);
            if (size >= 0)
                total += size;
        }
        for (const _cl_panelImageEntry &entry : cl_fDynamicPanelFiles(*panelFiles)) {
            const qint64 size = countedSize(entry.cl_vFilePath);
            if (size >= 0)
                total += size;
        }
    }
    return int(qMin<qint64>(total, std::numeric_limits<int>::max()));
}

void _cl_DeviceObject::cl_fProgramReplaced()
{
    // One count for every controller object of the run: a mark never stands
    // for two programs, nor for two controllers.
    static quint64 marks = 0;
    cl_vProgramMark = ++marks;
}

void _cl_DeviceObject::cl_fDownloadProgram(QByteArray image, quint16 stamp,
                                           const _cl_panelResources *panelFiles, int projectFileSize)
{
    cl_vTransferKind = 1;
    if (!cl_vConnected)
        return;
    if (!cl_oTCPTelnet) {
        cl_vFailureReason = cl_fNoConsoleText();
        cl_fEmit(cl_eProgramNotLoaded);
        return;
    }
    if (cl_fProgramRun(image, stamp, panelFiles, projectFileSize)) {
        cl_fEmit(cl_eLogicLoaded);
        cl_fEmit(cl_eDownloadFinished);
    } else {
        cl_fEmit(cl_eProgramNotLoaded);
    }
}

// The download up to its outcome; the busy flag and the data connection are
// given back before the caller tells the outcome.
bool _cl_DeviceObject::cl_fProgramRun(QByteArray &image, quint16 stamp, const _cl_panelResources *panelFiles,
                                      int projectFileSize)
{
    bool isNumber = false;
    const quint32 userApp = cl_vUserApp.trimmed().toUInt(&isNumber);
    const quint16 controllerStamp = isNumber ? quint16(userApp & 0xffffu) : quint16(0);

    // The panel files are read whole before the controller is told anything:
    // one that cannot be read stops the download while the controller still
    // holds its program and its images.
    cl_vFailureReason.clear();
    cl_vMemoryNotReset.clear();
    PanelFiles files;
    const bool withFiles = cl_vLinkType == 3 && cl_vUsbModel != 0 && panelFiles;
    if (withFiles && !cl_fLoadPanelFiles(*panelFiles, &files, &cl_vFailureReason))
        return false;
    const int staticCount = withFiles ? panelFiles->cl_vImages.size() : 0;

    // The image on disk is the record of what the controller was given: a
    // download whose image could not be kept stops here, before the
    // controller is told anything, and says why.
    QString imageError;
    if (!cl_fWriteImageFile(image, &imageError)) {
        cl_vFailureReason = QStringLiteral("ladder.bin: ") + imageError;
        return false;
    }
    DeviceProcedureGuard guard(this);
    cl_vBytesTotal = cl_fDownloadByteCount(image, panelFiles) + qMax(0, projectFileSize);
    cl_vBytesSent = 0;

    bool ok = false;
    switch (cl_vLinkType) {
    case 0:
    case 1:
        ok = cl_fProgramTcp(image, stamp, controllerStamp, guard);
        break;
    case 2:
        ok = cl_fProgramRemote(image, stamp, controllerStamp);
        break;
    case 3:
        ok = cl_fProgramSerial(image, stamp, controllerStamp, withFiles ? &files : nullptr, staticCount);
        break;
    default:
        break;
    }
    if (!ok)
        cl_fLetLossesArrive();
    guard.cl_fDone();
    if (ok && cl_vLinkType != 3)
        cl_fPause(100);
    return ok;
}

bool _cl_DeviceObject::cl_fProgramTcp(const QByteArray &image, quint16 stamp, quint16 controllerStamp,
                                      DeviceProcedureGuard &guard)
{
    // The data port is logged in to before the image is announced: the
    // announcement stops the controller, and a login refused after it would
    // leave the controller stopped for nothing.
    QPointer<PLCComm> data(cl_fOpenDownloadPort(guard));
    if (!data)
        return false;
    connect(data, &PLCComm::cl_sPaketSend, this, &_cl_DeviceObject::cl_fgidenPaketyYuzdesi);
    const QString announce =
        QStringLiteral("program enable %1 %2 %3\r\n").arg(image.size()).arg(cl_fCrc32(image)).arg(stamp);
    const QString announced = cl_fConsoleCommand(announce, 2000);
    if (!announced.contains(QLatin1String("enabled"))) {
        qCDebug(cl_vLinkLog) << "program enable gelmedi";
        cl_fNoteExchangeFailure(cl_oTCPTelnet, announced);
        return false;
    }
    cl_fPause(100);
    cl_fProgramReplaced();
    cl_vRunState = QStringLiteral("2");
    cl_fEmit(cl_eStopped);
    if (!data) {
        cl_fNoteExchangeFailure(nullptr, QString());
        return false;
    }

    const QString reply =
        cl_fFirmwareNumber() < 374 ? data->cl_fSendRawWait(image) : data->cl_fSendPackets(image);
    if (!data || reply.contains(QLatin1String("Program download error!"))) {
        qCDebug(cl_vLinkLog) << "program download error";
        cl_fNoteExchangeFailure(data, reply);
        return false;
    }
    if (!reply.contains(QLatin1String("Programmed."))) {
        cl_fNoteExchangeFailure(data, reply);
        return false;
    }
    if (controllerStamp != stamp) {
        cl_fPause(1000);
        cl_fEmit(cl_eProjectStampChanged);
        cl_fResetMemoryAfterDownload();
    }
    guard.cl_fReleaseDataPort();
    return true;
}

bool _cl_DeviceObject::cl_fProgramRemote(const QByteArray &image, quint16 stamp, quint16 controllerStamp)
{
    const QString announce =
        QStringLiteral("program enable %1 %2 %3\r\n").arg(image.size()).arg(cl_fCrc32(image)).arg(stamp);
    QString reply = cl_fConsoleCommand(announce);
    if (!reply.contains(QLatin1String("enabled")) && !reply.contains(QLatin1String("Access granted"))) {
        cl_fNoteExchangeFailure(cl_oTCPTelnet, reply);
        return false;
    }
    if (!reply.contains(QLatin1String("Access granted")) && cl_oTCPTelnet)
        reply = cl_oTCPTelnet->cl_fReadReply(1000);
    cl_fProgramReplaced();
    cl_vRunState = QStringLiteral("2");
    cl_fEmit(cl_eStopped);
    QPointer<PLCComm> link(cl_oTCPTelnet);
    if (!reply.contains(QLatin1String("Access granted")) || !link) {
        cl_fNoteExchangeFailure(link, reply);
        return false;
    }
    const QString result =
        cl_fFirmwareNumber() < 477 ? link->cl_fSendPackets(image) : link->cl_fSendPackets256(image);
    if (!link || link->cl_vTimedOut || !result.contains(QLatin1String("Programmed."))) {
        cl_fNoteExchangeFailure(link, result);
        return false;
    }
    if (controllerStamp != stamp)
        cl_fEmit(cl_eProjectStampChanged);
    return true;
}

bool _cl_DeviceObject::cl_fProgramSerial(const QByteArray &image, quint16 stamp, quint16 controllerStamp,
                                         const PanelFiles *panelFiles, int staticCount)
{
    const QString stopReply = cl_fConsoleCommand(QStringLiteral("stop\r\n"), 1500);
    if (!stopReply.contains(QLatin1String("stopped"))) {
        qCDebug(cl_vLinkLog) << "Problem stop olmadı" << stopReply;
        cl_fNoteExchangeFailure(cl_oTCPTelnet, stopReply);
        return false;
    }
    cl_fSetRunState(QStringLiteral("2"));
    cl_vRunState = QStringLiteral("2");
    cl_fEmit(cl_eStopped);

    const QString announce =
        QStringLiteral("xprogram enable %1 %2 %3\r\n").arg(image.size()).arg(cl_fCrc32(image)).arg(stamp);
    const QString announced = cl_fConsoleCommand(announce, 9000);
    if (!announced.contains(QLatin1String("enabled"))) {
        qCDebug(cl_vLinkLog) << "program enable gelmedi";
        cl_fNoteExchangeFailure(cl_oTCPTelnet, announced);
        return false;
    }
    cl_fPause(200);
    cl_fProgramReplaced();
    cl_vRunState = QStringLiteral("2");
    cl_fEmit(cl_eStopped);
    cl_fPause(50);
    cl_fEmit(cl_eLogicLoading);
    cl_fPause(50);
    if (cl_fXmodemSendOnConsole(image) < 0) {
        cl_fNoteExchangeFailure(cl_oTCPTelnet, QString());
        return false;
    }
    cl_fPause(500);

    if (controllerStamp != stamp) {
        cl_fPause(1000);
        cl_fEmit(cl_eProjectStampChanged);
        cl_fResetMemoryAfterDownload();
        cl_vUserApp = QString::number(stamp);
    }
    if (panelFiles)
        return cl_fSendPanelFiles(*panelFiles, staticCount);
    return true;
}

// The panel image files of a project's panel compile (or of a package), in
// the order they are sent: the static images in list order, then the dynamic
// ones chosen as counted. An entry without a file of its own has nothing to
// send; a file that cannot be read whole, or a name that cannot go into the
// "xsendfile" line, stops the download with the reason.
bool _cl_DeviceObject::cl_fLoadPanelFiles(const _cl_panelResources &panel, PanelFiles *files, QString *reason)
{
    const QList<_cl_panelImageEntry> entries = panel.cl_vImages + cl_fDynamicPanelFiles(panel);
    for (const _cl_panelImageEntry &entry : entries) {
        if (entry.cl_vFilePath.isEmpty())
            continue;
        if (!isLineField(entry.cl_vFileName)) {
            qCDebug(cl_vLinkLog) << "panel file name refused:" << entry.cl_vFileName;
            *reason = entry.cl_vFileName + QStringLiteral(": ") + tr("PLC bu dosya adını alamaz");
            return false;
        }
        QByteArray bytes;
        QString why;
        if (!readWholeFile(entry.cl_vFilePath, &bytes, &why)) {
            *reason = entry.cl_vFileName + QStringLiteral(": ") + why;
            return false;
        }
        files->append({entry.cl_vFileName, bytes});
    }
    return true;
}

// The controller's panel images are replaced by the files read before the
// download began.
bool _cl_DeviceObject::cl_fSendPanelFiles(const PanelFiles &files, int staticCount)
{
    const QString removed = cl_fConsoleCommand(QStringLiteral("rm -a img\r\n"), 9000);
    if (!removed.contains(QLatin1String("OK!"))) {
        cl_fNoteExchangeFailure(cl_oTCPTelnet, removed);
        return false;
    }
    for (int i = 0; i < files.size(); ++i) {
        const QString &name = files.at(i).first;
        const QByteArray &bytes = files.at(i).second;
        const QString line = QStringLiteral("xsendfile %1 %2\r\n").arg(name).arg(bytes.size());
        const QString reply = cl_fConsoleCommand(line, 9000);
        qCDebug(cl_vLinkLog) << "Mesaj:" << line << "****Cevap:" << reply;
        if (!reply.contains(QLatin1String("ready"))) {
            qCDebug(cl_vLinkLog) << (i < staticCount ? "ready gelmedi1" : "ready gelmedi2");
            cl_fNoteExchangeFailure(cl_oTCPTelnet, reply);
            return false;
        }
        if (cl_fXmodemSendOnConsole(bytes) < 0) {
            cl_fNoteExchangeFailure(cl_oTCPTelnet, QString());
            return false;
        }
    }
    return true;
}

} // namespace lumera
