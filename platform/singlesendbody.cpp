/*
 * Serves a form part's bytes from memory and refuses to rewind once the first read has been asked
 * for.
 */
#include "platform/singlesendbody.h"

#include <QHttpMultiPart>

namespace lumera {

SingleSendBody::SingleSendBody(const QByteArray &bytes, QObject *parent) : QBuffer(parent)
{
    // QBuffer ignores setData() once it is open, so this comes first.
    setData(bytes);
    open(QIODevice::ReadOnly);
}

bool SingleSendBody::reset()
{
    return !cl_vRead && QBuffer::reset();
}

qint64 SingleSendBody::readData(char *data, qint64 length)
{
    cl_vRead = true;
    return QBuffer::readData(data, length);
}

void SingleSendBody::cl_fSetBody(QHttpPart &part, const QByteArray &bytes, QHttpMultiPart *form)
{
    part.setBodyDevice(new SingleSendBody(bytes, form));
}

} // namespace lumera
