#include "app/sharedmemmanager.h"

#include "platform/singleinstancesegment.h"

#include <QTimer>

namespace lumera {

_cl_sharedMemManager::_cl_sharedMemManager(int mode, int size, const QString &key, int interval,
                                           QObject *parent)
    : QObject(parent), cl_oTimer(new QTimer(this)), cl_vKey(key), cl_vMode(mode), cl_vSize(size),
      cl_vInterval(interval)
{
    cl_oStream.setVersion(QDataStream::Qt_5_15);
    cl_oTimer->setSingleShot(false);
    connect(cl_oTimer, &QTimer::timeout, this, &_cl_sharedMemManager::cl_fTimerOK);
}

_cl_sharedMemManager::~_cl_sharedMemManager() = default;

bool _cl_sharedMemManager::cl_fAc()
{
    auto segment = std::make_unique<SingleInstanceSegment>(cl_vKey);
    if (segment->create() != SingleInstanceSegment::CreateResult::Created)
        return false;
    return cl_fAc(std::move(segment));
}

bool _cl_sharedMemManager::cl_fAc(std::unique_ptr<SingleInstanceSegment> segment)
{
    if (!segment || !segment->isOwner())
        return false;
    // The segment holds exactly one block of the agreed size; another size
    // would never be polled.
    if (cl_vSize != SingleInstanceSegment::cl_vSize)
        return false;
    cl_oMemory = std::move(segment);
    cl_oTimer->start(cl_vInterval);
    return true;
}

bool _cl_sharedMemManager::cl_fPolling() const
{
    return cl_oMemory && cl_oMemory->isOwner() && cl_oTimer->isActive();
}

void _cl_sharedMemManager::cl_fBosYaz()
{
    // Taking the block writes "bos" back; what it held is dropped.
    if (cl_oMemory && cl_oMemory->isOwner())
        cl_oMemory->takeBlock();
}

void _cl_sharedMemManager::cl_fTimerOK()
{
    if (!cl_oMemory || !cl_oMemory->isOwner())
        return;
    // The block is copied and "bos" written back under the segment's lock;
    // no lock is held while the receiver acts on the copy.
    QByteArray block = cl_oMemory->takeBlock();
    if (block.size() != cl_vSize)
        return;
    cl_oBuffer.setData(block);
    if (!cl_oBuffer.open(QIODevice::ReadOnly))
        return;
    cl_oStream.setDevice(&cl_oBuffer);
    emit cl_fSetData();
    cl_oStream.setDevice(nullptr);
    cl_oBuffer.close();
}

} // namespace lumera
