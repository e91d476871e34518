/*
 * Keeps one list of servers for the whole process and passes a freed port along it. A server adds
 * itself on construction, and its destructor removes it before announcing the port, so it is not
 * offered its own. The offer runs later, from the event loop.
 */
#include "web/valueserverports.h"

#include "web/websocketserver.h"

#include <QCoreApplication>
#include <QList>
#include <QPointer>
#include <QTimer>

namespace lumera::ValueServerPorts {

namespace {

QList<QPointer<_cl_websocket_server>> &servers()
{
    static QList<QPointer<_cl_websocket_server>> all;
    return all;
}

// A free port of the system (0) is never another server's.
bool wants(const _cl_websocket_server *server, quint16 port)
{
    return server && port != 0 && !server->cl_fIsListening() && server->cl_fRequestedPort() == port;
}

} // namespace

void cl_fAdd(_cl_websocket_server *server)
{
    servers().append(server);
}

void cl_fRemove(_cl_websocket_server *server)
{
    servers().removeAll(server);
    servers().removeAll(nullptr);
}

void cl_fPortFreed(quint16 port)
{
    if (port == 0 || !QCoreApplication::instance())
        return;
    QTimer::singleShot(0, QCoreApplication::instance(), [port] {
        // Walks a copy, because cl_fTryListen emits a signal whose receivers could change the
        // list; a server deleted meanwhile reads as null and wants() skips it.
        const QList<QPointer<_cl_websocket_server>> waiting = servers();
        for (const QPointer<_cl_websocket_server> &server : waiting) {
            if (wants(server, port) && server->cl_fTryListen())
                return;
        }
    });
}

QString cl_fHolderName(quint16 port)
{
    if (port == 0)
        return QString();
    for (const QPointer<_cl_websocket_server> &server : qAsConst(servers())) {
        // Compares the requested port, so a server that asked for 0 is not found under the port it
        // was given.
        if (server && server->cl_fIsListening() && server->cl_fRequestedPort() == port)
            return server->cl_fProjectName();
    }
    return QString();
}

} // namespace lumera::ValueServerPorts
