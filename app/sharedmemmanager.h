#pragma once

#include <QBuffer>
#include <QDataStream>
#include <QObject>

#include <memory>

class QTimer;

namespace lumera {

class SingleInstanceSegment;

// The main window's mailbox reader: it owns the single-instance segment for
// the life of the program and polls it every 500 ms. A path another start of
// the program (or the launcher) handed over is taken out once ("bos" is
// written back under the segment's lock), and cl_fSetData() announces the
// copied block behind cl_oStream; the receiver reads one QString from it.
//
// main() creates the segment before the window exists (that is how it learns
// whether it is the first instance) and hands it over with cl_fAc(segment),
// so no second start can slip in between a probe and the reader's own
// creation; cl_fAc() without one creates the segment here.
class _cl_sharedMemManager : public QObject
{
    Q_OBJECT

public:
    _cl_sharedMemManager(int mode, int size, const QString &key, int interval, QObject *parent = nullptr);
    ~_cl_sharedMemManager() override;

    // Creates the segment (writing "bos" into it) and starts polling; false
    // when it cannot be created, and then nothing is ever polled.
    bool cl_fAc();
    // Takes over a segment main() already created and starts polling. What a
    // second start handed over meanwhile stays there for the first poll.
    bool cl_fAc(std::unique_ptr<SingleInstanceSegment> segment);
    void cl_fBosYaz();
    bool cl_fPolling() const;
    QTimer *cl_fTimer() const { return cl_oTimer; }

    QDataStream cl_oStream; // the copied block, while cl_fSetData() is emitted

signals:
    void cl_fSetData();

public slots:
    void cl_fTimerOK();

private:
    std::unique_ptr<SingleInstanceSegment> cl_oMemory;
    QBuffer cl_oBuffer;
    QTimer *cl_oTimer;
    QString cl_vKey;
    int cl_vMode;
    int cl_vSize;
    int cl_vInterval;
};

} // namespace lumera
