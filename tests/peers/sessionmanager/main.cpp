// A desktop session manager for the program tests, on the X session
// management protocol (libSM and libICE, the libraries a desktop's own
// session manager is built on):
//   sessionmanager
// It listens on the local ICE transport only and prints, as its first line,
// "SESSION_MANAGER=<address>" for the programs the test starts. It then
// reports on standard output what its clients do ("registered <id>",
// "saved <id>", "gone <id>") and takes commands on standard input, a line
// each, for every client registered:
//   end      the session ends: "save yourself" (the documents and the
//            session's own state), shutting down, no interaction: what a
//            logout asks of each program
//   end-ask  the same, but a program may ask its user (every request to
//            interact is granted at once)
//   cancel   the logout is called off ("shutdown cancelled")
//   die      the session is over
// It ends when its standard input closes.
#include <X11/ICE/ICElib.h>
#include <X11/ICE/ICEutil.h>
#include <X11/SM/SMlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <poll.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace lumera::test {

namespace {

struct Client
{
    SmsConn connection = nullptr;
    IceConn ice = nullptr;
    std::string id;
};

void say(const std::string &line)
{
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

std::vector<Client> clients;
// Every connection taken, a client of the protocol or not yet.
std::vector<IceConn> connections;

void forget(IceConn ice)
{
    for (auto it = clients.begin(); it != clients.end(); ++it) {
        if (it->ice == ice) {
            say("gone " + it->id);
            SmsCleanUp(it->connection);
            clients.erase(it);
            break;
        }
    }
    for (auto it = connections.begin(); it != connections.end(); ++it) {
        if (*it == ice) {
            connections.erase(it);
            break;
        }
    }
    IceSetShutdownNegotiation(ice, False);
    IceCloseConnection(ice);
}

Client *clientOf(SmsConn connection)
{
    for (Client &client : clients)
        if (client.connection == connection)
            return &client;
    return nullptr;
}

Status registerClient(SmsConn connection, SmPointer, char *previousId)
{
    std::free(previousId);
    char *id = SmsGenerateClientID(connection);
    if (!id)
        return 0;
    if (Client *client = clientOf(connection))
        client->id = id;
    const Status status = SmsRegisterClientReply(connection, id);
    say(std::string("registered ") + id);
    std::free(id);
    return status;
}

void interactRequest(SmsConn connection, SmPointer, int)
{
    // Granted at once: no other program of this session asks its user.
    SmsInteract(connection);
}

void interactDone(SmsConn, SmPointer, Bool) {}

void saveYourselfRequest(SmsConn, SmPointer, int, Bool, int, Bool, Bool) {}

void saveYourselfPhase2Request(SmsConn connection, SmPointer)
{
    SmsSaveYourselfPhase2(connection);
}

void saveYourselfDone(SmsConn connection, SmPointer, Bool success)
{
    const Client *client = clientOf(connection);
    say(std::string(success ? "saved " : "not saved ") + (client ? client->id : std::string("?")));
}

void closeConnection(SmsConn connection, SmPointer, int count, char **reasons)
{
    SmFreeReasons(count, reasons);
    if (const Client *client = clientOf(connection))
        forget(client->ice);
}

void setProperties(SmsConn, SmPointer, int count, SmProp **properties)
{
    for (int i = 0; i < count; ++i)
        SmFreeProperty(properties[i]);
    std::free(properties);
}

void deleteProperties(SmsConn, SmPointer, int count, char **names)
{
    for (int i = 0; i < count; ++i)
        std::free(names[i]);
    std::free(names);
}

void getProperties(SmsConn connection, SmPointer)
{
    SmsReturnProperties(connection, 0, nullptr);
}

Status newClient(SmsConn connection, SmPointer, unsigned long *mask, SmsCallbacks *callbacks, char **)
{
    Client client;
    client.connection = connection;
    client.ice = SmsGetIceConnection(connection);
    clients.push_back(client);
    std::memset(callbacks, 0, sizeof(*callbacks));
    callbacks->register_client.callback = registerClient;
    callbacks->interact_request.callback = interactRequest;
    callbacks->interact_done.callback = interactDone;
    callbacks->save_yourself_request.callback = saveYourselfRequest;
    callbacks->save_yourself_phase2_request.callback = saveYourselfPhase2Request;
    callbacks->save_yourself_done.callback = saveYourselfDone;
    callbacks->close_connection.callback = closeConnection;
    callbacks->set_properties.callback = setProperties;
    callbacks->delete_properties.callback = deleteProperties;
    callbacks->get_properties.callback = getProperties;
    *mask = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask |
            SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask | SmsSaveYourselfDoneProcMask |
            SmsCloseConnectionProcMask | SmsSetPropertiesProcMask | SmsDeletePropertiesProcMask |
            SmsGetPropertiesProcMask;
    return 1;
}

// Only the test's own processes reach the local transport's socket.
Bool anyHost(char *)
{
    return True;
}

void command(const std::string &line)
{
    for (const Client &client : clients) {
        if (client.id.empty())
            continue;
        if (line == "end")
            SmsSaveYourself(client.connection, SmSaveBoth, True, SmInteractStyleNone, False);
        else if (line == "end-ask")
            SmsSaveYourself(client.connection, SmSaveBoth, True, SmInteractStyleAny, False);
        else if (line == "cancel")
            SmsShutdownCancelled(client.connection);
        else if (line == "die")
            SmsDie(client.connection);
    }
}

int run()
{
    char error[256] = {};
    if (!SmsInitialize("lumera-test", "1", newClient, nullptr, anyHost, sizeof(error), error)) {
        std::fprintf(stderr, "sessionmanager: %s\n", error);
        return 1;
    }
    int count = 0;
    IceListenObj *listeners = nullptr;
    if (!IceListenForConnections(&count, &listeners, sizeof(error), error)) {
        std::fprintf(stderr, "sessionmanager: %s\n", error);
        return 1;
    }
    std::string address;
    std::vector<IceListenObj> local;
    for (int i = 0; i < count; ++i) {
        IceSetHostBasedAuthProc(listeners[i], anyHost);
        char *id = IceGetListenConnectionString(listeners[i]);
        if (id && std::strncmp(id, "local/", 6) == 0) {
            address += (address.empty() ? "" : ",") + std::string(id);
            local.push_back(listeners[i]);
        }
        std::free(id);
    }
    if (local.empty()) {
        std::fprintf(stderr, "sessionmanager: no local transport\n");
        return 1;
    }
    say("SESSION_MANAGER=" + address);

    std::string input;
    for (;;) {
        std::vector<pollfd> watched{{STDIN_FILENO, POLLIN, 0}};
        for (IceListenObj listener : local)
            watched.push_back({IceGetListenConnectionNumber(listener), POLLIN, 0});
        std::map<int, IceConn> open;
        for (IceConn ice : connections) {
            watched.push_back({IceConnectionNumber(ice), POLLIN, 0});
            open[IceConnectionNumber(ice)] = ice;
        }
        if (::poll(watched.data(), watched.size(), -1) < 0)
            continue;
        for (std::size_t w = 0; w < watched.size(); ++w) {
            if (!(watched[w].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            if (w == 0) {
                char chunk[256];
                const ssize_t got = ::read(STDIN_FILENO, chunk, sizeof(chunk));
                if (got <= 0)
                    return 0;
                input.append(chunk, std::size_t(got));
                for (std::size_t end = input.find('\n'); end != std::string::npos; end = input.find('\n')) {
                    command(input.substr(0, end));
                    input.erase(0, end + 1);
                }
            } else if (w <= local.size()) {
                IceAcceptStatus accepted;
                IceConn ice = IceAcceptConnection(local[w - 1], &accepted);
                if (!ice || accepted != IceAcceptSuccess)
                    continue;
                // The connection's set-up runs to its end before anything else.
                IceConnectStatus status;
                while ((status = IceConnectionStatus(ice)) == IceConnectPending)
                    if (IceProcessMessages(ice, nullptr, nullptr) == IceProcessMessagesIOError)
                        break;
                if (status == IceConnectAccepted)
                    connections.push_back(ice);
                else
                    IceCloseConnection(ice);
            } else {
                const auto found = open.find(watched[w].fd);
                if (found == open.end())
                    continue;
                if (IceProcessMessages(found->second, nullptr, nullptr) == IceProcessMessagesIOError)
                    forget(found->second);
            }
        }
    }
}

} // namespace

} // namespace lumera::test

int main()
{
    return lumera::test::run();
}
