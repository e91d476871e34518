#include "platform/drawingchild.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QHash>
#include <QPair>
#include <QProcess>
#include <QtEndian>

#include <cstring>

namespace lumera {

namespace {

// The drawing program says so when it is ready; each request begins with it.
const QByteArray kMagic("LDRW", 4);
// A reply's head: what came of the drawing, its width and its height.
constexpr int kReplyHead = 12;

// What came of a drawing, as the reply's head says.
constexpr qint32 kDrawn = 0;       // the pixels follow
constexpr qint32 kNotADrawing = 1; // the renderer could not read it
constexpr qint32 kNoRoom = 2;      // no memory for the picture within the program's bound

struct Child
{
    QProcess *process = nullptr;
    // The process that started the drawing program: a process forked from
    // it holds a copy of its handle, which is not its own to use or end.
    qint64 owner = 0;
    // Drawings refused for their cost, by their checksum: the smallest
    // picture they were refused at, and why.
    QHash<QByteArray, QPair<qint64, QString>> refused;
    bool stoppedAtExit = false;
    QString program; // empty: beside the running program
};

Child &child()
{
    static Child instance;
    return instance;
}

// Ends the drawing program: at the end of its input it ends by itself;
// one still drawing is killed.
void stop()
{
    Child &c = child();
    if (!c.process || c.owner != QCoreApplication::applicationPid())
        return;
    if (c.process->state() != QProcess::NotRunning) {
        c.process->closeWriteChannel();
        if (!c.process->waitForFinished(1000)) {
            c.process->kill();
            c.process->waitForFinished(1000);
        }
    }
    delete c.process;
    c.process = nullptr;
}

QString tooLong()
{
    return DrawingChild::tr("çizilmesi çok uzun sürüyor, bir çizim en çok %1 saniyede çizilir")
        .arg(DrawingChild::cl_cSeconds);
}

QString noRoom()
{
    return DrawingChild::tr("çizilirken çok yer tutuyor, bir çizim çizilirken en çok %1 MB tutar")
        .arg(DrawingChild::cl_cMemoryMiB);
}

bool started(QString *reason)
{
    Child &c = child();
    if (c.process && c.owner != QCoreApplication::applicationPid())
        c.process = nullptr; // the drawing program of the process this one was forked from
    if (c.process && c.process->state() == QProcess::Running)
        return true;
    stop();
    if (!c.stoppedAtExit) {
        qAddPostRoutine(stop);
        c.stoppedAtExit = true;
    }
    c.process = new QProcess;
    c.owner = QCoreApplication::applicationPid();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    c.process->setProcessEnvironment(environment);
    // What Qt says in it is no business of the user's terminal.
    c.process->setStandardErrorFile(QProcess::nullDevice());
    c.process->start(DrawingChild::cl_fProgram(), {QString::number(DrawingChild::cl_cMemoryMiB),
                                                   QString::number(DrawingChild::cl_cSeconds)});
    const QDeadlineTimer deadline(DrawingChild::cl_cStartSeconds * 1000);
    bool ready = c.process->waitForStarted(DrawingChild::cl_cStartSeconds * 1000);
    while (ready && c.process->bytesAvailable() < kMagic.size())
        ready = c.process->waitForReadyRead(int(deadline.remainingTime()));
    if (ready && c.process->read(kMagic.size()) == kMagic)
        return true;
    stop();
    *reason =
        DrawingChild::tr("çizilemedi: çizen program başlatılamadı: %1").arg(DrawingChild::cl_fProgram());
    return false;
}

qint32 number(const QByteArray &head, int at)
{
    return qFromLittleEndian<qint32>(head.constData() + at);
}

} // namespace

QString DrawingChild::cl_fProgram()
{
    const QString &named = child().program;
    return named.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/lumera-drawing")
                           : named;
}

void DrawingChild::cl_fSetProgram(const QString &path)
{
    child().program = path;
}

void DrawingChild::cl_fStop()
{
    stop();
}

QImage DrawingChild::cl_fDraw(const QByteArray &drawing, const QSize &size, QString *reason)
{
    QString why;
    const auto refuse = [&](const QString &said) {
        if (reason)
            *reason = said;
        return QImage();
    };
    if (size.isEmpty())
        return refuse(QString());
    Child &c = child();
    const QByteArray sum = QCryptographicHash::hash(drawing, QCryptographicHash::Sha1);
    const qint64 pixels = qint64(size.width()) * size.height();
    const auto known = c.refused.constFind(sum);
    if (known != c.refused.constEnd() && pixels >= known->first)
        return refuse(known->second);
    if (!started(&why))
        return refuse(why);

    QByteArray request = kMagic;
    char head[16];
    qToLittleEndian<qint32>(size.width(), head);
    qToLittleEndian<qint32>(size.height(), head + 4);
    qToLittleEndian<qint64>(drawing.size(), head + 8);
    request.append(head, sizeof head);
    c.process->write(request);
    c.process->write(drawing);

    // The reply, as it comes: its head, then the picture's rows.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return refuse(noRoom());
    const qint64 pictureBytes = pixels * 4;
    QByteArray replyHead;
    qint64 received = 0;
    const QDeadlineTimer deadline(cl_cWaitSeconds * 1000);
    qint32 answer = -1;
    for (;;) {
        if (replyHead.size() < kReplyHead) {
            replyHead += c.process->read(kReplyHead - replyHead.size());
            if (replyHead.size() == kReplyHead) {
                answer = number(replyHead, 0);
                if (answer != kDrawn || number(replyHead, 4) != size.width() ||
                    number(replyHead, 8) != size.height())
                    break;
            }
        } else {
            const qint64 read =
                c.process->read(reinterpret_cast<char *>(image.bits()) + received, pictureBytes - received);
            received += std::max<qint64>(read, 0);
            if (received == pictureBytes)
                return image;
        }
        if (replyHead.size() == kReplyHead && received == pictureBytes)
            return image;
        if (c.process->bytesAvailable() > 0)
            continue;
        if (deadline.hasExpired() || !c.process->waitForReadyRead(int(deadline.remainingTime())))
            break;
    }
    if (answer == kNotADrawing)
        return refuse(QString());
    // Whatever else: the program is stopped and the drawing remembered.
    if (answer == kNoRoom)
        why = noRoom();
    else if (c.process->state() == QProcess::Running)
        why = tooLong(); // the window waited as long as it may
    else if (c.process->exitStatus() == QProcess::NormalExit && c.process->exitCode() == cl_cTooLongExit)
        why = tooLong();
    else if (c.process->exitStatus() == QProcess::NormalExit && c.process->exitCode() == cl_cNoMemoryExit)
        why = noRoom();
    else
        why = tr("çizilemedi: çizen program yarıda durdu");
    stop();
    c.refused.insert(sum,
                     qMakePair(known != c.refused.constEnd() ? std::min(known->first, pixels) : pixels, why));
    return refuse(why);
}

} // namespace lumera
