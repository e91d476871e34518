#pragma once

#include "platform/drawingchild.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>

#include <functional>

class QProcess;
class QTimer;

namespace lumera {

// One running drawing program (lumera-drawing) as the drawing pool sees it:
// started, then handed one drawing at a time, its answer read as its bytes
// come (never waited for), and looked at each second while it draws. What
// came of a drawing is told with whether it is the drawing's own verdict:
// a program that passed its processor time or memory measured the drawing;
// one found stopped, ended by a signal or otherwise, or still not done
// after cl_cWaitSeconds on the clock with less than its processor time
// spent, says nothing of it. Lives on the pool's thread.
class DrawingProcess : public QObject
{
    Q_DECLARE_TR_FUNCTIONS(lumera::DrawingProcess)

public:
    enum class State { Starting, Ready, Drawing, Gone };

    struct Answer
    {
        DrawingChild::Drawing cl_vDrawing;
        // The processor time the drawing took, to charge its showing.
        qint64 cl_vMicroseconds = 0;
        // The program ended or stopped otherwise: worth drawing again in a
        // new one.
        bool cl_vTryAgain = false;
    };

    // Told once it is ready for its first drawing.
    std::function<void()> cl_vReady;
    // Told when it could not be started, with why.
    std::function<void(const QString &reason)> cl_vNotStarted;
    // Told with what came of the drawing handed to it; it may be gone after.
    std::function<void(const Answer &answer)> cl_vAnswered;
    // Told when it ended while it had nothing to draw.
    std::function<void()> cl_vGone;

    DrawingProcess(const QString &program, QObject *parent);
    ~DrawingProcess() override;

    // Starts the program; what comes of it is told as above.
    void cl_fStart();
    // Hands it a drawing; only when it is ready.
    void cl_fDraw(const QByteArray &drawing, const QSize &size);
    // Ends it without telling anything; with `wait`, waits a moment for it.
    void cl_fEnd(bool wait = false);

    State cl_fState() const { return cl_vState; }
    qint64 cl_fProcessId() const;

private:
    void cl_fRead();
    void cl_fReadAnswer();
    void cl_fEnded(int code, bool crashed);
    void cl_fLook();
    void cl_fAnswer(const Answer &answer);
    void cl_fFailStart(const QString &why);

    QString cl_vProgram;
    QProcess *cl_oProcess = nullptr;
    QTimer *cl_oWatch = nullptr;
    QTimer *cl_oStartTimer = nullptr;
    State cl_vState = State::Starting;
    QByteArray cl_vHead;
    QImage cl_vImage;
    qint64 cl_vReceived = 0;
    QSize cl_vSize;
    QElapsedTimer cl_vClock;
};

} // namespace lumera
