#pragma once

#include <QString>

namespace lumera {

class _cl_websocket_server;

// The value servers of the open projects, in the order they were made. Every
// project's editor makes one on the same port and only one can have it: when
// the server that has it goes (its project is closed), the first of the
// others that wants the port takes it over, so the pages of a project still
// open get their values again.
namespace ValueServerPorts {

void cl_fAdd(_cl_websocket_server *server);
void cl_fRemove(_cl_websocket_server *server);
// The port was let go: the servers made for it try it in turn, once the
// event loop comes back (a project's editor goes while the window is busy
// with its tab), until one has it.
void cl_fPortFreed(quint16 port);
// The project name of the server that has the port; empty when none has.
QString cl_fHolderName(quint16 port);

} // namespace ValueServerPorts

} // namespace lumera
