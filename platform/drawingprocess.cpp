/*
 * Runs one helper program and speaks with it over its standard input and output. The program first
 * announces itself, then takes one request at a time, and its answer is gathered piece by piece as
 * the pipe delivers it. The state goes from Starting to Ready, then between Ready and Drawing, and
 * ends at Gone; it decides what arriving bytes, an exit or a timer mean. Results leave through the
 * owner's callbacks, which may give this object its next drawing before they return, so state is
 * settled before each call.
 */
#include "platform/drawingprocess.h"

#include "platform/systemreason.h"

#include <QFile>
#include <QProcess>
#include <QTimer>
#include <QtEndian>

#include <unistd.h>

namespace lumera {

namespace {

// The drawing program says so when it is ready; each request begins with it.
const QByteArray kMagic("LDRW", 4);
// An answer's head: what came of the drawing, its width, its height and the
// processor time it took in microseconds.
constexpr int kAnswerHead = 20;

// What came of a drawing, as the answer's head says.
constexpr qint32 kDrawn = 0;       // the pixels follow
constexpr qint32 kNotADrawing = 1; // the renderer could not read it
constexpr qint32 kNoRoom = 2;      // no memory for the picture within the program's bound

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

// How a process stands as the system tells it: stopped, and the processor
// time it has taken.
struct Standing
{
    bool cl_vStopped = false;
    double cl_vSeconds = 0;
};

// Where the system's entry cannot be read or parsed, the default comes back: not stopped, no time
// taken.
Standing standingOf(qint64 pid)
{
    Standing standing;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return standing;
    const QByteArray line = stat.read(4096);
    // "pid (name) state ppid …": the name may hold anything, the rest
    // follows its last parenthesis.
    const int after = line.lastIndexOf(')');
    if (after < 0)
        return standing;
    // Two past the parenthesis skips it and the blank, so for "42 (a) b) S 1" the first field is
    // "S".
    const QList<QByteArray> fields = line.mid(after + 2).split(' ');
    // state is the first field here, user and system time the 12th and 13th.
    if (fields.size() < 13 || fields.at(0).isEmpty())
        return standing;
    const char state = fields.at(0).at(0);
    standing.cl_vStopped = state == 'T' || state == 't';
    // The times are in clock ticks: at 100 a second, 250 user and 50 system ticks make 3 seconds.
    const long ticks = ::sysconf(_SC_CLK_TCK);
    standing.cl_vSeconds =
        double(fields.at(11).toLongLong() + fields.at(12).toLongLong()) / double(ticks > 0 ? ticks : 100);
    return standing;
}

// For failures that say nothing of the drawing: not its own verdict, so the pool does not remember
// it, and it may be tried again.
DrawingProcess::Answer notTheDrawings(const QString &why)
{
    DrawingProcess::Answer answer;
    answer.cl_vDrawing.cl_vReason = why;
    answer.cl_vDrawing.cl_vOwn = false;
    answer.cl_vTryAgain = true;
    return answer;
}

// Leaves cl_vOwn true, so the pool remembers the refusal if `why` is not empty. The time is
// charged to the showing.
DrawingProcess::Answer measured(const QString &why, qint64 microseconds)
{
    DrawingProcess::Answer answer;
    answer.cl_vDrawing.cl_vReason = why;
    answer.cl_vMicroseconds = microseconds;
    return answer;
}

} // namespace

DrawingProcess::DrawingProcess(const QString &program, QObject *parent)
    : QObject(parent), cl_vProgram(program)
{
    cl_oProcess = new QProcess(this);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the program run without a display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    cl_oProcess->setProcessEnvironment(environment);
    // What Qt says in it is no business of the user's terminal.
    cl_oProcess->setStandardErrorFile(QProcess::nullDevice());
    connect(cl_oProcess, &QProcess::readyReadStandardOutput, this, [this] { cl_fRead(); });
    connect(
        cl_oProcess, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this,
        [this](int code, QProcess::ExitStatus status) { cl_fEnded(code, status == QProcess::CrashExit); });
    connect(cl_oProcess, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        // A program that could not be started sends no finished signal, so it is reported here;
        // one that ends later is handled by cl_fEnded.
        if (error != QProcess::FailedToStart || cl_vState != State::Starting)
            return;
        const QString said = cl_oProcess->errorString();
        const int number = SystemReason::cl_fNumberOf(said);
        cl_fFailStart(number != 0 ? SystemReason::cl_fText(number) : said);
    });
    cl_oWatch = new QTimer(this);
    cl_oWatch->setInterval(1000);
    connect(cl_oWatch, &QTimer::timeout, this, [this] { cl_fLook(); });
    cl_oStartTimer = new QTimer(this);
    cl_oStartTimer->setSingleShot(true);
    connect(cl_oStartTimer, &QTimer::timeout, this, [this] {
        if (cl_vState == State::Starting)
            cl_fFailStart(tr("%1 saniyede hazır olmadı").arg(DrawingChild::cl_cStartSeconds));
    });
}

DrawingProcess::~DrawingProcess()
{
    cl_fEnd(true);
}

void DrawingProcess::cl_fStart()
{
    cl_vState = State::Starting;
    // One shot for the whole start; cl_fRead stops it when the greeting has come.
    cl_oStartTimer->start(DrawingChild::cl_cStartSeconds * 1000);
    cl_oProcess->start(cl_vProgram, {QString::number(DrawingChild::cl_cMemoryMiB),
                                     QString::number(DrawingChild::cl_cSeconds)});
}

qint64 DrawingProcess::cl_fProcessId() const
{
    return cl_oProcess->processId();
}

// Expects the state Ready. The answer may come through cl_vAnswered before this returns, when
// there is no memory for the picture.
void DrawingProcess::cl_fDraw(const QByteArray &drawing, const QSize &size)
{
    cl_vSize = size;
    cl_vHead.clear();
    cl_vReceived = 0;
    // Made before asking, since the answer's pixels are read straight into it.
    cl_vImage = QImage(size, QImage::Format_ARGB32_Premultiplied);
    if (cl_vImage.isNull()) {
        // No room here for what it would hand back: it is not asked.
        Answer answer;
        answer.cl_vDrawing.cl_vReason = noRoom();
        answer.cl_vDrawing.cl_vOwn = false;
        cl_fAnswer(answer);
        return;
    }
    // The request is 20 bytes, then the drawing: the magic, width and height at 4 bytes each, and
    // the drawing's length in 8, all numbers little-endian.
    QByteArray request = kMagic;
    char head[16];
    qToLittleEndian<qint32>(size.width(), head);
    qToLittleEndian<qint32>(size.height(), head + 4);
    qToLittleEndian<qint64>(drawing.size(), head + 8);
    request.append(head, sizeof head);
    cl_vState = State::Drawing;
    cl_vClock.start();
    cl_oWatch->start();
    cl_oProcess->write(request);
    cl_oProcess->write(drawing);
}

// Makes no callback: a caller that owes the owner an answer gives it afterwards. May be called
// again once the program has ended.
void DrawingProcess::cl_fEnd(bool wait)
{
    cl_vState = State::Gone;
    cl_oWatch->stop();
    cl_oStartTimer->stop();
    if (cl_oProcess->state() == QProcess::NotRunning)
        return;
    // Without this the killed program's finished signal would reach cl_fEnded as if it had ended
    // by itself.
    cl_oProcess->disconnect(this);
    cl_oProcess->kill();
    if (wait) {
        cl_oProcess->waitForFinished(1000);
        return;
    }
    // Taken back by the system when it has ended; till then it is kept, so
    // that nothing waits on it here.
    QProcess *process = cl_oProcess;
    // Let go of by this object, so that deleting this one does not delete a QProcess still
    // running, whose destructor would wait for it.
    process->setParent(nullptr);
    connect(process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), process,
            &QObject::deleteLater);
    // Keeps the pointer valid for later calls, such as cl_fProcessId, which then gives 0.
    cl_oProcess = new QProcess(this);
}

// cl_fEnd comes first: it stops the start timer and sets Gone, so the failure is told once and the
// owner no longer counts this program as live.
void DrawingProcess::cl_fFailStart(const QString &why)
{
    cl_fEnd();
    if (cl_vNotStarted)
        cl_vNotStarted(
            DrawingChild::tr("çizilemedi: çizen program başlatılamadı: %1 (%2)").arg(cl_vProgram, why));
}

void DrawingProcess::cl_fRead()
{
    switch (cl_vState) {
    case State::Starting:
        // A pipe may deliver the greeting in pieces; nothing is taken until all 4 bytes are there.
        if (cl_oProcess->bytesAvailable() < kMagic.size())
            return;
        if (cl_oProcess->read(kMagic.size()) != kMagic) {
            cl_fFailStart(tr("çizen program gibi yanıt vermedi"));
            return;
        }
        cl_oStartTimer->stop();
        // Set before the callback, as the pool looks for a program in state Ready and may call
        // cl_fDraw from within it.
        cl_vState = State::Ready;
        if (cl_vReady)
            cl_vReady();
        return;
    case State::Drawing:
        cl_fReadAnswer();
        return;
    case State::Ready:
    case State::Gone:
        // Bytes nobody asked for are thrown away, so they are not taken for the head of a later
        // answer.
        cl_oProcess->readAll();
        return;
    }
}

// Called for each arrival, it goes on where the last call stopped: cl_vHead and cl_vReceived hold
// the progress. It returns right after cl_fAnswer, since by then the members may belong to the
// next drawing.
void DrawingProcess::cl_fReadAnswer()
{
    while (cl_vState == State::Drawing && cl_oProcess->bytesAvailable() > 0) {
        if (cl_vHead.size() < kAnswerHead) {
            cl_vHead += cl_oProcess->read(kAnswerHead - cl_vHead.size());
            if (cl_vHead.size() < kAnswerHead)
                return;
            // The head holds the outcome at byte 0, the width at 4, the height at 8 and the 8-byte
            // time at 12, which makes 20.
            const qint32 what = qFromLittleEndian<qint32>(cl_vHead.constData());
            const QSize size(qFromLittleEndian<qint32>(cl_vHead.constData() + 4),
                             qFromLittleEndian<qint32>(cl_vHead.constData() + 8));
            const qint64 microseconds = qFromLittleEndian<qint64>(cl_vHead.constData() + 12);
            // The program is still usable after this, so it goes back to Ready. The empty reason
            // keeps the pool from remembering a refusal.
            if (what == kNotADrawing && size == cl_vSize) {
                cl_vState = State::Ready;
                cl_fAnswer(measured(QString(), microseconds));
                return;
            }
            if (what == kNoRoom && size == cl_vSize) {
                // It ends after saying so.
                cl_fEnd();
                cl_fAnswer(measured(noRoom(), microseconds));
                return;
            }
            // The size must be the one asked for, because the number of pixel bytes to read is
            // taken from cl_vImage and not from the head. After a mismatch the stream cannot be
            // followed, so the program is ended.
            if (what != kDrawn || size != cl_vSize) {
                cl_fEnd();
                cl_fAnswer(notTheDrawings(tr("çizilemedi: çizen programın yanıtı bozuk")));
                return;
            }
            continue;
        }
        const qint64 bytes = cl_vImage.sizeInBytes();
        // At 4 bytes a pixel, 100 by 50 is 20000 bytes; if 12000 came first, this reads at most
        // 8000 more, starting at offset 12000.
        const qint64 read = cl_oProcess->read(reinterpret_cast<char *>(cl_vImage.bits()) + cl_vReceived,
                                              bytes - cl_vReceived);
        if (read <= 0)
            return;
        cl_vReceived += read;
        if (cl_vReceived == bytes) {
            Answer answer;
            answer.cl_vDrawing.cl_vImage = cl_vImage;
            answer.cl_vMicroseconds = qFromLittleEndian<qint64>(cl_vHead.constData() + 12);
            // Leaves the answer holding the picture without a second share here.
            cl_vImage = QImage();
            cl_vState = State::Ready;
            cl_fAnswer(answer);
            return;
        }
    }
}

void DrawingProcess::cl_fEnded(int code, bool crashed)
{
    // Kept before the state becomes Gone, since what the exit means depends on what the program
    // was doing.
    const State was = cl_vState;
    cl_vState = State::Gone;
    cl_oWatch->stop();
    switch (was) {
    case State::Starting:
        cl_fFailStart(crashed ? tr("hazır olmadan %1 sinyaliyle sona erdi").arg(code)
                              : tr("hazır olmadan sona erdi (çıkış kodu %1)").arg(code));
        return;
    // The two agreed exit codes are verdicts on the drawing. No head came with a time, so passing
    // the limit is charged as the full 3000000 microseconds and lack of memory as 0. A signal or
    // another code leads to a new try.
    case State::Drawing:
        if (!crashed && code == DrawingChild::cl_cTooLongExit)
            cl_fAnswer(measured(tooLong(), qint64(DrawingChild::cl_cSeconds) * 1000000));
        else if (!crashed && code == DrawingChild::cl_cNoMemoryExit)
            cl_fAnswer(measured(noRoom(), 0));
        else if (crashed)
            cl_fAnswer(notTheDrawings(
                DrawingChild::tr("çizilemedi: çizen program çizerken %1 sinyaliyle sona erdi").arg(code)));
        else
            cl_fAnswer(notTheDrawings(
                DrawingChild::tr("çizilemedi: çizen program çizerken sona erdi (çıkış kodu %1)").arg(code)));
        return;
    // It ended between drawings, so no job is lost and the owner only has to remove it.
    case State::Ready:
        if (cl_vGone)
            cl_vGone();
        return;
    case State::Gone:
        return;
    }
}

void DrawingProcess::cl_fLook()
{
    if (cl_vState != State::Drawing) {
        cl_oWatch->stop();
        return;
    }
    // Read before cl_fEnd, which kills the program and puts a new QProcess without an id in its
    // place.
    const Standing standing = standingOf(cl_fProcessId());
    if (standing.cl_vStopped) {
        // Stopped by someone: it would never go on by itself, and the time
        // it stood says nothing of the drawing.
        cl_fEnd();
        cl_fAnswer(notTheDrawings(DrawingChild::tr("çizilemedi: çizen program durduruldu")));
        return;
    }
    if (cl_vClock.elapsed() < qint64(DrawingChild::cl_cWaitSeconds) * 1000)
        return;
    cl_fEnd();
    if (standing.cl_vSeconds >= DrawingChild::cl_cSeconds) {
        cl_fAnswer(measured(tooLong(), qint64(DrawingChild::cl_cSeconds) * 1000000));
        return;
    }
    Answer answer = notTheDrawings(
        DrawingChild::tr(
            "çizilemedi: çizen program %1 saniyede bitiremedi, bilgisayar başka işlerle çok meşgul")
            .arg(DrawingChild::cl_cWaitSeconds));
    // The pool hands this back after one wait of 30 seconds instead of trying again. As cl_vOwn is
    // false, a later request may still be drawn.
    answer.cl_vTryAgain = false;
    cl_fAnswer(answer);
}

void DrawingProcess::cl_fAnswer(const Answer &answer)
{
    // Stopped before the callback, which may start the next drawing here and with it the watch;
    // stopping it afterwards would leave that drawing unwatched.
    cl_oWatch->stop();
    if (cl_vAnswered)
        cl_vAnswered(answer);
}

} // namespace lumera
