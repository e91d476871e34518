#pragma once

#include <QBuffer>
#include <QByteArray>

class QHttpMultiPart;
class QHttpPart;

namespace lumera {

// The body of a form part of a request that must reach its peer once at
// most: a mail the relay passes on, a file or command the portal acts on.
// Qt's HTTP connection sends a request again on its own, from the first byte
// of its body, when the peer closes the connection before it has answered;
// a peer that had already acted on the first would act twice, and the
// program would never know. Once its bytes have been read this body cannot
// be read from its start again, so Qt ends such a request with its
// ContentReSendError instead of sending it a second time (the caller sees
// the request fail, as it would have seen a closed connection).
class SingleSendBody : public QBuffer
{
public:
    SingleSendBody(const QByteArray &bytes, QObject *parent);

    // Only a body nothing has been read from yet starts again.
    bool reset() override;

    // Gives `part` the body `bytes`, sent once at most; the body belongs to
    // `form`, the request's multipart body.
    static void cl_fSetBody(QHttpPart &part, const QByteArray &bytes, QHttpMultiPart *form);

protected:
    qint64 readData(char *data, qint64 length) override;

private:
    bool cl_vRead = false;
};

} // namespace lumera
