#pragma once

#include "platform/drawingchild.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QSize>
#include <QString>

namespace lumera {

class DrawingProcess;

// The drawing programs and the drawings waiting for them (DrawingChild),
// served on a thread of their own: up to DrawingChild::cl_fPrograms()
// programs draw at once, the queue taken a showing at a time in turn; each
// showing's processor time is counted against its bound; a drawing measured
// over its bound is remembered by its checksum with the smallest size it
// was refused at; one whose program was stopped or ended otherwise is drawn
// once more in a new program.
class DrawingPool : public QObject
{
    Q_DECLARE_TR_FUNCTIONS(lumera::DrawingPool)

public:
    struct Job
    {
        QByteArray cl_vDrawing;
        QByteArray cl_vSum;
        QSize cl_vSize;
        quint64 cl_vShowing = 0;
        int cl_vTries = 0;
        bool cl_vHasContext = false;
        QPointer<QObject> cl_vContext;
        DrawingChild::Done cl_vDone;
        QString cl_vProgram;
    };

    DrawingPool();
    ~DrawingPool() override;

    void cl_fSubmit(Job job);
    void cl_fEndShowing(quint64 showing);
    // Ends every program; what they were drawing is drawn again.
    void cl_fStopPrograms();
    // Ends every program and forgets every drawing waiting.
    void cl_fShutDown();
    QList<qint64> cl_fDrawing() const;

    // How many drawings were handed to a program since the start, and their
    // pixels in all.
    static int cl_fSent();
    static qint64 cl_fPixelsSent();

private:
    void cl_fDispatch();
    void cl_fStartProgram(const QString &program);
    void cl_fRemove(DrawingProcess *process);
    void cl_fFinish(const Job &job, const DrawingChild::Drawing &drawing);
    // Refuses the job at once where its drawing was measured over its bound
    // at its size or a smaller one; false where it may be drawn.
    bool cl_fRefusedAlready(const Job &job);
    // The next job to draw: one of another showing than the last served,
    // where there is one.
    int cl_fNextJob() const;

    QList<DrawingProcess *> cl_vPrograms;
    QHash<DrawingProcess *, Job> cl_vDrawing;
    QList<Job> cl_vQueue;
    // Drawings refused for their cost, by their checksum: the smallest
    // picture they were refused at, and why.
    QHash<QByteArray, QPair<qint64, QString>> cl_vRefused;
    // The processor time each showing's drawings took, in microseconds.
    QHash<quint64, qint64> cl_vSpent;
    quint64 cl_vLastShowing = 0;
    bool cl_vShutDown = false;
};

} // namespace lumera
