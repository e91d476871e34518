// The project copy of _cl_DeviceObject: "ladderfile.dat" stored in the
// controller under the protect password and fetched back for a restore. On
// the network the controller drives the transfer on the project data port
// after the starting call has returned; on the USB console and through the
// broker the transfer ends inside the call.

#include "core/projectfilestate.h"
#include "link/consoletext.h"
#include "link/deviceobject.h"
#include "link/deviceprocedureguard.h"
#include "link/linklog.h"
#include "link/linksettings.h"
#include "link/plccomm.h"
#include "platform/safesavefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>

#include <utility>

namespace lumera {

namespace {
constexpr int dataPortSilenceMs = 30000;
// An announced upload larger than this cannot be a project copy.
constexpr uint largestUpload = 256u * 1024u * 1024u;
const char *const copyName = "ladderfile.dat";

bool isProjectLineField(const QString &text)
{
    return !text.isEmpty() && ConsoleText::cl_fIsSafe(text) && !text.contains(QLatin1Char(' '));
}

// Compressed project data as qCompress made it: a length, then a stream that
// unpacks to that many bytes (the padding after it is ignored).
bool isProjectCopy(const QByteArray &data)
{
    if (data.size() <= 4)
        return false;
    const uchar *bytes = reinterpret_cast<const uchar *>(data.constData());
    const quint32 length =
        quint32(bytes[0]) << 24 | quint32(bytes[1]) << 16 | quint32(bytes[2]) << 8 | bytes[3];
    return length > 0 && length <= largestUpload && !qUncompress(data).isEmpty();
}

// The name a file from the controller's listing gets on this computer: its
// last path element, never one that leaves the folder.
QString localName(const QString &listed)
{
    const int cut = qMax(listed.lastIndexOf(QLatin1Char('/')), listed.lastIndexOf(QLatin1Char('\\')));
    const QString name = listed.mid(cut + 1).trimmed();
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") ||
        !ConsoleText::cl_fIsSafe(name))
        return QString();
    return name;
}

// Written through a temporary file, so that a failed write never leaves a
// truncated file in place of the old one. The reason names the file and the
// system's words.
bool writeWhole(const QString &path, const QByteArray &bytes, QString *reason)
{
    QString error;
    if (SafeSaveFile::cl_fWriteWhole(path, bytes, &error))
        return true;
    qCDebug(cl_vLinkLog) << "not written:" << path << error;
    if (reason)
        *reason = path + QStringLiteral(": ") + error;
    return false;
}
} // namespace

QString _cl_DeviceObject::cl_fProtectPasswordText(const QString &password)
{
    QString text = password.isEmpty() ? LinkSettings::cl_fProtectPassword() : password;
    if (text.size() < 8)
        text += QString(8 - text.size(), QLatin1Char('~'));
    return text;
}

// ---------------------------------------------------------------------------
// Download

void _cl_DeviceObject::cl_fDownloadProjectFile(const QByteArray &data, const QString &password)
{
    cl_vTransferKind = 2;
    if (password.isEmpty())
        emit cl_sUyarMesaj(tr("Geri yükleme şifresi verilmedi: proje kopyası ortak koruma "
                              "şifresiyle saklanıyor."),
                           1);
    const QString protect = cl_fProtectPasswordText(password);
    cl_vTransferData = data;
    cl_vFailureReason.clear();
    if (!isProjectLineField(protect)) {
        qCDebug(cl_vLinkLog) << "restore password refused: it cannot go into a console line";
        cl_vFailureReason = cl_fRestorePasswordUnfitText();
        cl_fEmit(cl_eProjectFileNotLoaded);
        return;
    }
    // A copy that would not unpack (the project file could not be read, a
    // damaged package) is no copy of the project: it is not stored in the
    // place of the one the controller holds.
    if (!isProjectCopy(data)) {
        cl_vFailureReason = tr("Proje dosyası okunamadı; kopyası PLC'ye gönderilmedi.");
        cl_fEmit(cl_eProjectFileNotLoaded);
        return;
    }

    if (cl_vLinkType == 3) {
        DeviceStatus outcome;
        {
            DeviceProcedureGuard guard(this);
            outcome = cl_fProjectFileSerial(protect);
        }
        cl_fEmit(outcome);
        return;
    }
    if (cl_vLinkType < 0 || cl_vLinkType > 2) {
        cl_vFailureReason = cl_fNoLinkKindText();
        cl_fEmit(cl_eProjectFileNotLoaded);
        return;
    }

    cl_vBusy = true;
    cl_fBeginProcedure();
    const QString reply = cl_fConsoleCommand(
        QStringLiteral("filecopy enable %1 %2 %3\r\n").arg(data.size()).arg(cl_fCrc32(data)).arg(protect));
    if (!reply.contains(QLatin1String("enabled")) && !reply.contains(QLatin1String("Access granted"))) {
        cl_fNoteExchangeFailure(cl_oTCPTelnet, reply);
        cl_vBusy = false;
        cl_fEmit(cl_eProjectFileNotLoaded);
        return;
    }
    if (cl_vLinkType == 2) {
        const DeviceStatus outcome = cl_fProjectFileRemote(reply);
        cl_vBusy = false;
        cl_fEmit(outcome);
        return;
    }
    cl_fPause(10);
    cl_fStartDataTransfer(61164, false);
}

DeviceStatus _cl_DeviceObject::cl_fProjectFileRemote(const QString &reply)
{
    QPointer<PLCComm> link(cl_oTCPTelnet);
    // What the controller says comes in pieces; all of it is kept, and an
    // error ends the wait for the rest.
    QString text = reply;
    for (const char *word : {"Access granted", "Erase %100", "Flash erased"})
        if (link && !text.contains(QLatin1String(word)) && !text.contains(QLatin1String("error")))
            text += link->cl_fReadReply(1000);
    // Without "Flash erased" nothing was stored: a failure, not silence. The
    // controller's error, when it gave one, is the reason (not the line that
    // accepted the announcement before it).
    if (!link || !text.contains(QLatin1String("Flash erased"))) {
        QString said = text;
        for (const QString &line : text.split(QLatin1Char('\n')))
            if (line.contains(QLatin1String("error"))) {
                said = line;
                break;
            }
        cl_fNoteExchangeFailure(link, said);
        return cl_eProjectFileNotLoaded;
    }
    cl_fEmit(cl_eProjectAreaErased);
    cl_fPause(10);
    if (!link || cl_vStopRequested) {
        cl_fNoteExchangeFailure(link, QString());
        return cl_eProjectFileNotLoaded;
    }
    const QString result = cl_fFirmwareNumber() < 477 ? link->cl_fSendPackets(cl_vTransferData)
                                                      : link->cl_fSendPackets256(cl_vTransferData);
    if (link && !link->cl_vTimedOut && result.contains(QLatin1String("Programmed")) &&
        !result.contains(QLatin1String("Program download error")))
        return cl_eProgramLoaded;
    cl_fNoteExchangeFailure(link, result);
    return cl_eProjectFileNotLoaded;
}

DeviceStatus _cl_DeviceObject::cl_fProjectFileSerial(const QString &password)
{
    const QString passwordReply = cl_fConsoleCommand(QStringLiteral("passwd -u %1\r\n").arg(password), 9000);
    if (!passwordReply.contains(QLatin1String("successfully"))) {
        qCDebug(cl_vLinkLog) << "Problem2: dosya şifre set ediemedi";
        cl_fNoteExchangeFailure(cl_oTCPTelnet, passwordReply);
        return cl_eProjectFileNotLoaded;
    }
    const QString ready = cl_fConsoleCommand(
        QStringLiteral("xsendfile %1 %2\r\n").arg(QLatin1String(copyName)).arg(cl_vTransferData.size()),
        9000);
    if (!ready.contains(QLatin1String("ready"))) {
        qCDebug(cl_vLinkLog) << "Problem3" << ready << "program ready gelmedi4";
        cl_fNoteExchangeFailure(cl_oTCPTelnet, ready);
        return cl_eProjectFileNotLoaded;
    }
    if (cl_fXmodemSendOnConsole(cl_vTransferData) < 0) {
        qCDebug(cl_vLinkLog) << "Problem4";
        cl_fNoteExchangeFailure(cl_oTCPTelnet, QString());
        return cl_eProjectFileNotLoaded;
    }
    return cl_eProgramLoaded;
}

// The network transfer: a data connection of its own on the project port,
// driven by the controller's texts, held busy until its outcome.
bool _cl_DeviceObject::cl_fStartDataTransfer(int defaultPort, bool upload)
{
    if (cl_oDataPort) {
        PLCComm *old = cl_oDataPort;
        cl_oDataPort = nullptr;
        old->disconnect(this);
        old->cl_fAbortWaits();
        old->cl_fClose();
        old->deleteLater();
    }
    const int port = cl_vLinkType == 1 && cl_vUploadPort != 0 ? cl_vUploadPort : defaultPort;
    PLCComm *data = cl_fNewDataPort(port);
    cl_oDataPort = data;
    cl_vBusy = true;
    cl_vTransferUpload = upload;
    cl_vUploadAnnounced = false;
    cl_vCopySent = false;
    if (upload)
        connect(data, &PLCComm::PLCTCPResponce, this, &_cl_DeviceObject::cl_fTcpDataPortuDataGeldiUpload);
    else
        connect(data, &PLCComm::PLCTCPResponce, this, &_cl_DeviceObject::cl_fTcpDataPortuDataGeldi);
    connect(data, &PLCComm::PLCBaglantiKoptu, this, &_cl_DeviceObject::cl_fDataPortLost);
    cl_oTransferTimer->start(LinkSettings::cl_fMs(dataPortSilenceMs));

    QPointer<PLCComm> alive(data);
    const int status = data->cl_fConnectWait();
    qCDebug(cl_vLinkLog) << "Data portu açıldı..";
    // The controller may have finished (or failed) the transfer meanwhile.
    if (!alive || cl_oDataPort != data)
        return true;
    if (status != 7) {
        if (status == 4)
            cl_vFailureReason = cl_fWrongPasswordText();
        else
            cl_fNoteExchangeFailure(data, QString());
        cl_fEndDataTransfer(upload ? cl_eUploadFailed : cl_eProjectFileNotLoaded);
        return false;
    }
    return true;
}

void _cl_DeviceObject::cl_fEndDataTransfer(DeviceStatus outcome)
{
    cl_oTransferTimer->stop();
    PLCComm *port = cl_oDataPort;
    cl_oDataPort = nullptr;
    if (port) {
        port->disconnect(this);
        port->cl_fAbortWaits();
        port->cl_fClose();
        port->deleteLater();
    }
    if (outcome != cl_eProgramLoaded && outcome != cl_eUploadFinished) {
        QPointer<_cl_DeviceObject> alive(this);
        cl_fLetLossesArrive();
        if (!alive)
            return;
    }
    cl_vBusy = false;
    cl_fEmit(outcome);
}

void _cl_DeviceObject::cl_fDataTransferTimedOut()
{
    if (!cl_oDataPort)
        return;
    // The controller fell silent on the data port.
    if (cl_vFailureReason.isEmpty())
        cl_vFailureReason = tr("PLC cevap vermedi.");
    cl_fEndDataTransfer(cl_vTransferUpload ? cl_eUploadFailed : cl_eProjectFileNotLoaded);
}

void _cl_DeviceObject::cl_fDataPortLost()
{
    if (!cl_oDataPort)
        return;
    cl_fNoteExchangeFailure(cl_oDataPort, QString());
    cl_fEndDataTransfer(cl_vTransferUpload ? cl_eUploadFailed : cl_eProjectFileNotLoaded);
}

void _cl_DeviceObject::cl_fTcpDataPortuDataGeldi(const QByteArray &piece)
{
    if (!cl_oDataPort || cl_vTransferUpload)
        return;
    cl_oTransferTimer->start(LinkSettings::cl_fMs(dataPortSilenceMs));
    // The controller's messages are lines, and TCP may bring several in one
    // piece ("Erase %50", "Erase %100" and "Flash erased" together on a busy
    // link): each is taken in its turn, so none goes unreported.
    QList<QByteArray> messages;
    for (const QByteArray &line : piece.split('\n')) {
        const QByteArray message = line.trimmed();
        if (!message.isEmpty())
            messages.append(message);
    }
    QPointer<_cl_DeviceObject> alive(this);
    for (const QByteArray &message : qAsConst(messages)) {
        if (!alive || !cl_oDataPort || cl_vTransferUpload)
            return;
        cl_fDataPortMessage(message);
    }
}

void _cl_DeviceObject::cl_fDataPortMessage(const QByteArray &piece)
{
    const QString text = QString::fromUtf8(piece);
    // The controller answers a copy it is to store with its login, its erase
    // and write progress and its verdict, all of them text. A controller that
    // serves an upload instead ("Access granted" with a size, then the bytes
    // of its own copy), or says the copy is stored before it was sent, has not
    // stored it: the transfer ends at once and says so, rather than waiting
    // for a verdict that will not come.
    const int granted = text.indexOf(QLatin1String("Access granted"));
    bool announcesSize = false;
    if (granted >= 0)
        text.mid(granted + 14).trimmed().toUInt(&announcesSize);
    if (announcesSize || !ConsoleText::cl_fIsReadable(text)) {
        qCDebug(cl_vLinkLog) << "project port serves instead of storing:" << piece.left(40);
        cl_vFailureReason = tr("PLC kopyayı almadı: kendi kopyasını göndermeye başladı.");
        cl_fEndDataTransfer(cl_eProjectFileNotLoaded);
    } else if (piece.contains("Wrong password")) {
        cl_vFailureReason = cl_fWrongPasswordText();
        cl_fEndDataTransfer(cl_eProjectFileNotLoaded);
    } else if (piece.contains("Flash erased")) {
        cl_fEmit(cl_eProjectAreaErased);
        cl_fPause(10);
        if (cl_oDataPort && (cl_vLinkType == 0 || cl_vLinkType == 1)) {
            cl_vCopySent = true;
            cl_oDataPort->cl_fSendRaw(cl_vTransferData);
        }
    } else if (piece.contains("Programmed") && !cl_vCopySent) {
        cl_vFailureReason = tr("PLC'nin cevabı anlaşılamadı: %1").arg(ConsoleText::cl_fReadable(text));
        cl_fEndDataTransfer(cl_eProjectFileNotLoaded);
    } else if (piece.contains("Programmed")) {
        cl_fEndDataTransfer(cl_eProgramLoaded);
    } else if (piece.contains("Erase %") && !piece.contains("error")) {
        qCDebug(cl_vLinkLog) << "Imaj Flash erasing";
        cl_fEmit(cl_eErasing);
    } else if (piece.contains("Download %")) {
        cl_fEmit(cl_eWriting);
    } else if (piece.contains("Program download error!") || piece.contains("Flash erase error!")) {
        cl_fNoteExchangeFailure(cl_oDataPort, QString::fromUtf8(piece));
        cl_fEndDataTransfer(cl_eProjectFileNotLoaded);
    } else if (piece.contains("error")) {
        qCDebug(cl_vLinkLog) << "Flash silme hatası";
        cl_fNoteExchangeFailure(cl_oDataPort, QString::fromUtf8(piece));
        cl_fEndDataTransfer(cl_eProjectFileNotLoaded);
    }
}

// ---------------------------------------------------------------------------
// Upload

QString _cl_DeviceObject::cl_fCopyDamagedText()
{
    return tr("PLC'deki proje kopyası açılamadı: veri bozuk.");
}

QString _cl_DeviceObject::cl_fNoCopyText()
{
    return tr("PLC'de proje kopyası yok.");
}

QString _cl_DeviceObject::cl_fRestorePasswordUnfitText()
{
    return tr("Geri yükleme şifresi PLC'ye gönderilemez: boşluk ya da kontrol karakteri içeriyor.");
}

QString _cl_DeviceObject::cl_fNoConsoleText()
{
    return tr("PLC'ye bağlantı yok.");
}

QString _cl_DeviceObject::cl_fNoLinkKindText()
{
    return tr("Bu bağlantı türüyle PLC'ye ulaşılamaz.");
}

void _cl_DeviceObject::cl_fUploadProjectFile(const QString &target, const QString &password)
{
    const QString protect = cl_fProtectPasswordText(password);
    cl_vUploadTarget = target;
    cl_vReplacedKeptAt.clear();
    cl_vFailureReason.clear();
    cl_fBeginProcedure();
    cl_vUploadedFiles.clear();
    if (!isProjectLineField(protect)) {
        cl_fEmit(cl_eRestorePasswordWrong);
        return;
    }
    switch (cl_vLinkType) {
    case 0:
    case 1: {
        if (!cl_oTCPTelnet) {
            cl_vFailureReason = cl_fNoConsoleText();
            cl_fEmit(cl_eUploadFailed);
            return;
        }
        cl_vBusy = true;
        const QString reply = cl_fConsoleCommand(QStringLiteral("upload %1\r\n").arg(protect));
        if (reply.contains(QLatin1String("upload OK!"))) {
            cl_vReceivePercent = 0;
            cl_vUploadSize = 0;
            cl_vTransferData.clear();
            cl_fStartDataTransfer(61164, true);
            return;
        }
        cl_vBusy = false;
        // A reply that says nothing usable (or none at all) is a failed restore.
        if (!reply.contains(QLatin1String("upload FAILED")) &&
            reply.contains(QLatin1String("upload Parse error"))) {
            cl_fEmit(cl_eRestorePasswordWrong);
        } else {
            // The controller's "upload FAILED": it holds no copy to send.
            if (reply.contains(QLatin1String("upload FAILED")) && !cl_fCommandTimedOut())
                cl_vFailureReason = cl_fNoCopyText();
            cl_fNoteExchangeFailure(cl_oTCPTelnet, reply);
            cl_fEmit(cl_eUploadFailed);
        }
        return;
    }
    case 3: {
        DeviceStatus outcome;
        {
            DeviceProcedureGuard guard(this);
            outcome = cl_fUploadSerial(protect);
        }
        cl_fEmit(outcome);
        return;
    }
    default:
        // The broker link carries no restore: say so rather than nothing.
        cl_vFailureReason = tr("Uzak bağlantı üzerinden geri yükleme yapılamaz.");
        cl_fEmit(cl_eUploadFailed);
        return;
    }
}

DeviceStatus _cl_DeviceObject::cl_fUploadSerial(const QString &password)
{
    cl_vReceivePercent = 0;
    cl_vBytesReceived = 0;
    cl_vUploadSize = 0;
    QPointer<PLCComm> link(cl_oTCPTelnet);
    if (!link || cl_vStopRequested) {
        cl_fNoteExchangeFailure(link, QString());
        return cl_eUploadFailed;
    }
    link->cl_fSerialCommand(QStringLiteral("ls img \r"));
    if (!link || cl_vStopRequested) {
        cl_fNoteExchangeFailure(link, QString());
        return cl_eUploadFailed;
    }
    const QStringList lines = link->cl_fSerialLines();
    cl_fPause(100);

    struct Listed
    {
        QString name;
        int size;
    };
    QList<Listed> listing;
    bool hasCopy = false;
    for (const QString &line : lines) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() < 2)
            continue;
        QString sizeText = fields.at(1);
        sizeText.chop(2);
        bool ok = false;
        const int size = sizeText.toInt(&ok);
        const bool counted = ok && size >= 0 && cl_vUploadSize <= std::numeric_limits<int>::max() - size;
        if (counted)
            cl_vUploadSize += size;
        const QString name = fields.at(0).trimmed();
        hasCopy = hasCopy || name == QLatin1String(copyName);
        listing.append({name, counted ? size : -1});
    }
    cl_fEmit(cl_eUploadStarted);
    if (!hasCopy) {
        qCDebug(cl_vLinkLog) << "Ladder data dosyası bulunamadı!";
        // Nothing listed at all: the controller did not answer.
        if (lines.isEmpty())
            cl_fNoteExchangeFailure(link, QString());
        else
            cl_vFailureReason = cl_fNoCopyText();
        return cl_eUploadFailed;
    }

    // The controller's other files go beside the project under their own
    // names. Those that would replace a file there are asked about once,
    // before anything is fetched; without a yes nothing is written.
    const QFileInfo target(cl_vUploadTarget);
    const QDir folder = target.absoluteDir();
    struct Side
    {
        QString listed;
        QString local;
        int size;
        QByteArray bytes;
    };
    QList<Side> sides;
    QStringList existing;
    for (const Listed &listed : qAsConst(listing)) {
        if (listed.name == QLatin1String(copyName))
            continue;
        const QString name = localName(listed.name);
        if (name.isEmpty() || !isProjectLineField(listed.name) || name == target.fileName()) {
            qCDebug(cl_vLinkLog) << "listed file skipped:" << listed.name;
            continue;
        }
        sides.append({listed.name, name, listed.size, QByteArray()});
        // Named whole in the question: the user sees which folder's files go.
        if (QFileInfo::exists(folder.filePath(name)))
            existing.append(QDir::toNativeSeparators(folder.filePath(name)));
    }
    if (!existing.isEmpty()) {
        QPointer<_cl_DeviceObject> alive(this);
        const bool replace = cl_vReplaceQuestion && cl_vReplaceQuestion(existing);
        if (!alive)
            return cl_eUploadFailed;
        if (!replace) {
            // The user's own no: a cancel.
            cl_vStopRequested = true;
            cl_vFailureReason = tr("Var olan dosyaların yerine yazılmadı; hiçbir dosya yazılmadı.");
            return cl_eUploadFailed;
        }
    }

    const auto fetch = [this, &password](const QString &name, QByteArray *bytes) -> DeviceStatus {
        const QString reply =
            cl_fConsoleCommand(QStringLiteral("xrecvfile %1 %2\r").arg(name, password), 9000);
        // An answer without "ready" is the controller's refusal of the
        // password; no answer at all is a controller that fell silent.
        if (!reply.contains(QLatin1String("ready"))) {
            if (!reply.trimmed().isEmpty() && !cl_fCommandTimedOut())
                return cl_eRestorePasswordWrong;
            cl_fNoteExchangeFailure(cl_oTCPTelnet, reply);
            return cl_eUploadFailed;
        }
        cl_fPause(100);
        bytes->clear();
        if (cl_fXmodemReceiveOnConsole(bytes) >= 0)
            return cl_eUploadFinished;
        cl_fNoteExchangeFailure(cl_oTCPTelnet, QString());
        return cl_eUploadFailed;
    };

    // Everything is fetched before anything is written: a transfer that
    // fails leaves the folder as it was.
    cl_vTransferData.clear();
    DeviceStatus step = fetch(QLatin1String(copyName), &cl_vTransferData);
    if (step != cl_eUploadFinished)
        return step;
    const QByteArray project = qUncompress(cl_vTransferData);
    if (project.isEmpty()) {
        cl_vFailureReason = cl_fCopyDamagedText();
        return cl_eUploadNotDecompressible;
    }
    for (Side &side : sides) {
        step = fetch(side.listed, &side.bytes);
        if (step != cl_eUploadFinished)
            return step;
        // XMODEM fills the last block; the listing says how long the file is.
        if (side.size >= 0 && side.size <= side.bytes.size())
            side.bytes.truncate(side.size);
    }

    // The project's file is kept before anything is written: when it cannot
    // be, nothing is.
    if (!cl_fKeepUploadTarget())
        return cl_eUploadTargetNotWritable;
    // The pictures first: the project appears only with them beside it.
    for (const Side &side : qAsConst(sides)) {
        const QString path = folder.filePath(side.local);
        if (!writeWhole(path, side.bytes, &cl_vFailureReason)) {
            // The project's file stays as it was: its copy is not needed.
            cl_fDropKeptCopy();
            return cl_eUploadTargetNotWritable;
        }
        cl_vUploadedFiles.append(path);
    }
    return cl_fWriteUploadedProject(project);
}

void _cl_DeviceObject::cl_fDropKeptCopy()
{
    const QString kept = std::exchange(cl_vReplacedKeptAt, QString());
    const QByteArray digest = std::exchange(cl_vReplacedKeptDigest, QByteArray());
    QString why;
    if (!kept.isEmpty() && !_cl_projectFileState::cl_fRemoveIfHolds(kept, digest, &why))
        qCDebug(cl_vLinkLog).noquote() << "Saklanan kopya silinmedi:" << kept << why;
}

bool _cl_DeviceObject::cl_fKeepUploadTarget()
{
    cl_vReplacedKeptAt.clear();
    cl_vReplacedKeptDigest.clear();
    if (!cl_vKeepReplaced)
        return true;
    // The file as it is now, whatever was asked about it before the transfer.
    QByteArray bytes;
    const _cl_projectFileState now = _cl_projectFileState::cl_fOfFile(cl_vUploadTarget, &bytes);
    if (now.cl_vKind != _cl_projectFileState::Kind::File || !_cl_projectFileState::cl_fHoldsProject(bytes))
        return true;
    QString error;
    if (cl_vKeepReplaced(cl_vUploadTarget, bytes, &cl_vReplacedKeptAt, &error)) {
        cl_vReplacedKeptDigest =
            _cl_projectFileState::cl_fContentDigest(_cl_projectFileState::cl_fKeptCopy(bytes));
        return true;
    }
    cl_vReplacedKeptAt.clear();
    cl_vFailureReason = tr("%1 dosyasının şimdiki hali saklanamadı: %2; yüklenen proje yazılmadı.")
                            .arg(QDir::toNativeSeparators(cl_vUploadTarget), error);
    return false;
}

DeviceStatus _cl_DeviceObject::cl_fWriteUploadedProject(const QByteArray &project)
{
    if (writeWhole(cl_vUploadTarget, project, &cl_vFailureReason))
        return cl_eUploadFinished;
    // The file still holds its state: a copy of it is not needed.
    cl_fDropKeptCopy();
    return cl_eUploadTargetNotWritable;
}

void _cl_DeviceObject::cl_fTcpDataPortuDataGeldiUpload(const QByteArray &piece)
{
    if (!cl_oDataPort || !cl_vTransferUpload)
        return;
    cl_oTransferTimer->start(LinkSettings::cl_fMs(dataPortSilenceMs));
    cl_vTransferData.append(piece);

    if (!cl_vUploadAnnounced) {
        // "Access granted", a separator, the size in decimal, CR LF.
        const int at = cl_vTransferData.indexOf("Access granted");
        const int end = at < 0 ? -1 : cl_vTransferData.indexOf("\r\n", at);
        if (end < 0) {
            if (cl_vTransferData.size() > 4096) {
                cl_vFailureReason = tr("PLC'nin cevabı anlaşılamadı.");
                cl_fEndDataTransfer(cl_eUploadFailed);
            }
            return;
        }
        const QByteArray sizeText = cl_vTransferData.mid(at + 15, end - at - 15);
        cl_vTransferData.remove(0, end + 2);
        cl_vUploadAnnounced = true;
        cl_vReceivePercent = 0;
        bool ok = false;
        const uint size = sizeText.toUInt(&ok);
        if (!ok || size == 0 || size > largestUpload) {
            // Without a size the transfer cannot be judged.
            qCDebug(cl_vLinkLog) << "boyut hatalı :" << sizeText;
            cl_vUploadSize = 0;
            cl_vFailureReason = tr("PLC'nin cevabı anlaşılamadı.");
            cl_fEndDataTransfer(cl_eUploadFailed);
            return;
        }
        cl_vUploadSize = int(size);
        cl_fEmit(cl_eUploadStarted);
        if (cl_vTransferData.isEmpty() || !cl_oDataPort)
            return;
    }

    const int size = cl_vUploadSize;
    cl_vReceivePercent = int(qint64(qMin(cl_vTransferData.size(), size)) * 100 / size);
    cl_fEmit(cl_eUploadProgress);
    if (!cl_oDataPort)
        return;
    // The announced bytes, then "Finished", a separator, the CRC, CR LF.
    if (cl_vTransferData.size() < size + 8)
        return;
    if (cl_vTransferData.mid(size, 8) != "Finished") {
        qCDebug(cl_vLinkLog) << "upload longer than announced";
        cl_vFailureReason = tr("PLC'nin cevabı anlaşılamadı.");
        cl_fEndDataTransfer(cl_eUploadFailed);
        return;
    }
    const int lineEnd = cl_vTransferData.indexOf("\r\n", size + 8);
    if (lineEnd < 0) {
        if (cl_vTransferData.size() > size + 64) {
            cl_vFailureReason = tr("PLC'nin cevabı anlaşılamadı.");
            cl_fEndDataTransfer(cl_eUploadFailed);
        }
        return;
    }
    bool ok = false;
    const quint32 crc = cl_vTransferData.mid(size + 9, lineEnd - size - 9).trimmed().toUInt(&ok);
    const QByteArray file = cl_vTransferData.left(size);
    if (!ok || crc != cl_fCrc32(file)) {
        cl_vFailureReason = cl_fCopyDamagedText();
        cl_fEndDataTransfer(cl_eUploadFailed);
        return;
    }
    const QByteArray project = qUncompress(file);
    if (project.isEmpty()) {
        cl_vFailureReason = cl_fCopyDamagedText();
        cl_fEndDataTransfer(cl_eUploadNotDecompressible);
        return;
    }
    const DeviceStatus written =
        cl_fKeepUploadTarget() ? cl_fWriteUploadedProject(project) : cl_eUploadTargetNotWritable;
    if (written != cl_eUploadFinished) {
        cl_fEndDataTransfer(written);
        return;
    }
    qCDebug(cl_vLinkLog) << "UploadSuccess sinyali";
    cl_fEndDataTransfer(cl_eUploadFinished);
}

} // namespace lumera
