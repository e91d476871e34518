#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class QSocketNotifier;

namespace lumera::sim {

class SimController;

// The controller's USB console, on the master end of a pseudo-terminal whose
// slave the program opens as its serial port: the login line (device or fixed
// password), command lines answered line by line, and XMODEM transfers.
class SimSerial : public QObject
{
    Q_OBJECT

public:
    explicit SimSerial(SimController *controller, QObject *parent = nullptr);
    ~SimSerial() override;

    // Creates the pseudo-terminal; returns the slave's path, empty on failure.
    QString cl_fOpen();
    // XMODEM on the line: a transfer the console announced (or, without
    // one, into the out folder's xmodem.bin), and a file or bytes sent.
    void cl_fReceiveFile();
    void cl_fSendFile(const QString &path, bool bigBlocks);
    void cl_fSendBytes(const QByteArray &data, bool bigBlocks);

private:
    void cl_fReadable();
    void cl_fLine(const QString &line);
    void cl_fWrite(const QByteArray &bytes);

    SimController *cl_oController;
    int cl_vMaster = -1;
    int cl_vSlave = -1;
    QSocketNotifier *cl_oNotifier = nullptr;
    QByteArray cl_vBuffer;
    bool cl_vLoggedIn = false;
};

} // namespace lumera::sim
