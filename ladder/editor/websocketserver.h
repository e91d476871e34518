#pragma once

#include <QObject>

namespace lumera {

// Stand-in for the web-socket value server of the web export until that server replaces it.
// The editor tells it its link state whenever that changes (0 off, 1 offline
// simulation, 2 online link); values are served only while it is not 0.
class _cl_websocket_server : public QObject
{
    Q_OBJECT

public:
    explicit _cl_websocket_server(QObject *parent = nullptr) : QObject(parent) {}

    void cl_fSetLinkActive(quint8 state) { cl_vLinkState = state; }
    quint8 cl_fLinkState() const { return cl_vLinkState; }

private:
    quint8 cl_vLinkState = 0;
};

} // namespace lumera
