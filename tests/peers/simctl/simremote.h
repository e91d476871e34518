#pragma once

#include "link/mqttclient.h"

#include <QByteArray>
#include <QObject>
#include <QString>

namespace lumera::sim {

class SimController;

// The controller's side of the remote link: connected to the broker, it takes
// the program's login and console messages on /P<mac>/inp and image packets
// on /P<mac>/datainp, and answers on /P<mac>/out.
class SimRemote : public QObject
{
    Q_OBJECT

public:
    explicit SimRemote(SimController *controller, QObject *parent = nullptr);
    void cl_fStart();

private:
    void cl_fConnected();
    void cl_fReceived(const lumera::MqttMessage &message);
    void cl_fConsole(const QByteArray &payload);
    void cl_fData(const QByteArray &payload);
    void cl_fAnswer(const QByteArray &text, int delayMs = 0);

    SimController *cl_oController;
    MqttClient *cl_oClient = nullptr;
    QString cl_vBase;
    int cl_vSubscriptions = 0;
    QByteArray cl_vImage;
};

} // namespace lumera::sim
