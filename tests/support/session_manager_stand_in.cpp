/*
 * Plays the X session manager for programs that a test starts. The constructor opens the listening
 * sockets, and from then on Qt's event loop drives everything: take_caller accepts a connection,
 * hear lets the library read its messages, and the library calls session_manager_callbacks in
 * turn. Programs that register enter m_clients, and the test's requests go to these. A client must
 * be cleaned up before the connection under it is closed.
 */
#include "support/session_manager_stand_in.h"

#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>

#include <cstdio>
#include <cstdlib>

namespace support {
namespace {

// Sizes the buffer for failure texts and is passed along with it, so the two agree.
constexpr int error_length = 256;

// The socket is the test's own, and the programs that it starts are the only ones told of it.
Bool let_in(char*)
{
    return True;
}

// The library's own handlers end the whole process. A connection that breaks is seen where its messages are read.
void pass_over_broken_connection(IceConn) {}

void tell_connection_error(IceConn, Bool, int message, unsigned long, int error, int severity, IcePointer)
{
    std::fprintf(stderr, "session manager stand-in: error %d (severity %d) on message %d\n", error, severity, message);
}

void tell_protocol_error(SmsConn, Bool, int message, unsigned long, int error, int severity, SmPointer)
{
    // The connection is not used for the message, so null will do.
    tell_connection_error(nullptr, False, message, 0, error, severity, nullptr);
}

int save_type(session_manager_stand_in::save_kind kind)
{
    using enum session_manager_stand_in::save_kind;
    switch (kind) {
    case global: return SmSaveGlobal;
    case local: return SmSaveLocal;
    case both: return SmSaveBoth;
    }
    // Reached only by a value outside the enumeration.
    return SmSaveBoth;
}

} // namespace

// What the library calls as a program speaks, with the stand-in as the manager's data.
struct session_manager_callbacks {
    static session_manager_stand_in& of(SmPointer manager) { return *static_cast<session_manager_stand_in*>(manager); }

    static Status take_client(SmsConn, SmPointer manager, unsigned long* mask, SmsCallbacks* callbacks, char**)
    {
        *mask = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask |
                SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask | SmsSaveYourselfDoneProcMask |
                SmsCloseConnectionProcMask | SmsSetPropertiesProcMask | SmsDeletePropertiesProcMask |
                SmsGetPropertiesProcMask;
        // Mask and callbacks belong together: one that is added here needs its bit above as well.
        callbacks->register_client = {register_client, manager};
        callbacks->interact_request = {let_interact, manager};
        callbacks->interact_done = {[](SmsConn, SmPointer, Bool) {}, manager};
        // A program's own request for a save is passed over; saves start only in
        // ask_to_save_for_logout.
        callbacks->save_yourself_request = {[](SmsConn, SmPointer, int, Bool, int, Bool, Bool) {}, manager};
        // Phase two is granted at once, without waiting until other programs are done with the
        // first.
        callbacks->save_yourself_phase2_request = {[](SmsConn caller, SmPointer) { SmsSaveYourselfPhase2(caller); },
                                                   manager};
        callbacks->save_yourself_done = {save_done, manager};
        callbacks->close_connection = {close_connection, manager};
        callbacks->set_properties = {set_properties, manager};
        callbacks->delete_properties = {delete_properties, manager};
        // Properties are not kept, so the answer is an empty list.
        callbacks->get_properties = {[](SmsConn caller, SmPointer) { SmsReturnProperties(caller, 0, nullptr); },
                                     manager};
        return 1;
    }

    // Every program gets a new name: none is restored from an earlier session.
    static Status register_client(SmsConn caller, SmPointer manager, char* previous_name)
    {
        // The name is this callback's to free, and null when the program gave none.
        std::free(previous_name);
        char* name = SmsGenerateClientID(caller);
        // Without a generated name the program is not registered, and the zero result refuses it.
        const bool is_registered = name && SmsRegisterClientReply(caller, name);
        std::free(name);
        if (is_registered)
            of(manager).m_clients.push_back(caller);
        return is_registered;
    }

    // Leave to interact is given at once, with no queue among programs.
    static void let_interact(SmsConn caller, SmPointer, int) { SmsInteract(caller); }

    static void save_done(SmsConn, SmPointer manager, Bool success)
    {
        // Failed saves count here too: three saves with one failure give 3 done and 1 failed.
        ++of(manager).m_saves_done;
        if (!success)
            ++of(manager).m_saves_failed;
    }

    static void close_connection(SmsConn caller, SmPointer manager, int count, char** reasons)
    {
        SmFreeReasons(count, reasons);
        // Only the session ends here. The connection below it stays in m_connections until hear
        // finds it over.
        of(manager).forget(caller);
    }

    static void set_properties(SmsConn, SmPointer, int count, SmProp** properties)
    {
        // The library hands over each property and the array itself, so both are freed.
        for (int property = 0; property < count; ++property)
            SmFreeProperty(properties[property]);
        std::free(properties);
    }

    static void delete_properties(SmsConn, SmPointer, int count, char** names)
    {
        for (int name = 0; name < count; ++name)
            std::free(names[name]);
        std::free(names);
    }
};

session_manager_stand_in::session_manager_stand_in()
{
    // These handlers hold for the whole process, and are set before any program can connect.
    IceSetIOErrorHandler(pass_over_broken_connection);
    IceSetErrorHandler(tell_connection_error);
    SmsSetErrorHandler(tell_protocol_error);
    char failure[error_length] = {};
    // SmsInitialize makes the session protocol known to ICE, so it comes before the listening.
    if (!SmsInitialize("mollarks-tests", "1", session_manager_callbacks::take_client, this, let_in, error_length,
                       failure) ||
        !IceListenForConnections(&m_listener_count, &m_listeners, error_length, failure)) {
        std::fprintf(stderr, "session manager stand-in: %s\n", failure);
        return;
    }
    for (int index = 0; index < m_listener_count; ++index) {
        IceListenObj listener = m_listeners[index];
        // Admits a program that brings no authentication data.
        IceSetHostBasedAuthProc(listener, let_in);
        char* name = IceGetListenConnectionString(listener);
        const std::string address = name ? name : "";
        std::free(name);
        // The others, such as TCP, are never named to a program.
        if (!address.starts_with("local/") && !address.starts_with("unix/"))
            continue;
        // The first local address is the one kept, but each local socket is listened on.
        if (m_address.empty())
            m_address = address;
        const auto& notifier = m_listening.emplace_back(
            std::make_unique<QSocketNotifier>(IceGetListenConnectionNumber(listener), QSocketNotifier::Read));
        QObject::connect(notifier.get(), &QSocketNotifier::activated, [this, listener] { take_caller(listener); });
    }
}

session_manager_stand_in::~session_manager_stand_in()
{
    // Clients go before their connections, which SmsCleanUp still uses.
    for (const client registered : m_clients)
        SmsCleanUp(registered);
    // let_go erases the entry, so the loop takes the first one each time.
    while (!m_connections.empty())
        let_go(m_connections.begin()->first);
    // The notifiers go before the sockets they watch are closed.
    m_listening.clear();
    if (m_listeners)
        IceFreeListenObjs(m_listener_count, m_listeners);
}

void session_manager_stand_in::ask_to_save_for_logout(save_kind kind)
{
    // The arguments say that a logout follows, that the program may not interact, and that there
    // is no need to hurry.
    for (const client registered : m_clients)
        SmsSaveYourself(registered, save_type(kind), True, SmInteractStyleNone, False);
}

void session_manager_stand_in::end_session()
{
    // This only sends the message. Programs leave m_clients later, when their closing is heard, so
    // the list does not change during the loop.
    for (const client registered : m_clients)
        SmsDie(registered);
}

void session_manager_stand_in::call_off_logout()
{
    for (const client registered : m_clients)
        SmsShutdownCancelled(registered);
}

void session_manager_stand_in::take_caller(IceListenObj listener)
{
    IceAcceptStatus status{};
    // Null when the accept failed; the listener stays and can take the next caller.
    const IceConn caller = IceAcceptConnection(listener, &status);
    if (!caller)
        return;
    auto notifier = std::make_unique<QSocketNotifier>(IceConnectionNumber(caller), QSocketNotifier::Read);
    // The connection is still pending here. Its handshake goes on in hear, message by message.
    QObject::connect(notifier.get(), &QSocketNotifier::activated, [this, caller] { hear(caller); });
    m_connections.emplace(caller, std::move(notifier));
}

void session_manager_stand_in::hear(IceConn connection)
{
    const IceProcessMessagesStatus heard = IceProcessMessages(connection, nullptr, nullptr);
    const IceConnectStatus state = IceConnectionStatus(connection);
    // A pending connection is kept as well, since the handshake takes more than one message.
    if (heard == IceProcessMessagesSuccess && (state == IceConnectPending || state == IceConnectAccepted))
        return;
    std::erase_if(m_clients, [&](client registered) {
        const bool is_gone = SmsGetIceConnection(registered) == connection;
        if (is_gone)
            SmsCleanUp(registered);
        return is_gone;
    });
    // Called from the notifier's own signal, which must not delete it there.
    auto notifier = m_connections.extract(connection);
    // Switched off at once, because deleteLater leaves it alive until the event loop runs again,
    // when its descriptor may be closed or in use elsewhere.
    notifier.mapped()->setEnabled(false);
    notifier.mapped().release()->deleteLater();
    // With that status the library has closed the connection itself, and it must not be closed
    // twice.
    if (heard != IceProcessMessagesConnectionClosed) {
        // Without negotiation the close takes effect at once instead of first asking the other
        // side.
        IceSetShutdownNegotiation(connection, False);
        IceCloseConnection(connection);
    }
}

void session_manager_stand_in::let_go(IceConn connection)
{
    // No signal of this notifier is running here, so it can be deleted directly, before its socket
    // closes.
    m_connections.erase(connection);
    IceSetShutdownNegotiation(connection, False);
    IceCloseConnection(connection);
}

void session_manager_stand_in::forget(client gone)
{
    // Taken off the list first, since the handle is no longer valid after SmsCleanUp.
    std::erase(m_clients, gone);
    SmsCleanUp(gone);
}

} // namespace support
