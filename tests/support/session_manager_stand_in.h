#pragma once

#include <QSocketNotifier>

#include <map>
#include <memory>
#include <string>
#include <vector>

// Those of the session management library, whose header defines words such as Bool and Status as macros.
struct _IceConn;
struct _IceListenObj;
struct _SmsConn;

namespace support {

// The desktop's session manager as far as the game knows it: the programs of the session register with it on a socket
// of its own, and it asks them to save as a logout does. It hears them while the test runs Qt's events.
class session_manager_stand_in {
public:
    // What a save keeps, in the protocol's words: the files (global), what the next session needs to restore the
    // program (local), or both.
    enum class save_kind { global, local, both };

    session_manager_stand_in();
    session_manager_stand_in(const session_manager_stand_in&) = delete;
    session_manager_stand_in& operator=(const session_manager_stand_in&) = delete;
    ~session_manager_stand_in();

    // For SESSION_MANAGER, on a Unix socket; empty when it cannot listen.
    const std::string& address() const { return m_address; }

    // The programs that registered and are still connected.
    int clients() const { return static_cast<int>(m_clients.size()); }
    // Asks each of them to save, as the session ends, without asking the player anything.
    void ask_to_save_for_logout(save_kind kind);
    // Their answers so far that the save is done, and how many of those said that it failed.
    int saves_done() const { return m_saves_done; }
    int saves_failed() const { return m_saves_failed; }
    // The logout goes on, and the programs are told to end; or it is called off, and they play on.
    void end_session();
    void call_off_logout();

private:
    friend struct session_manager_callbacks;
    using ice_connection = _IceConn*;
    using client = _SmsConn*;

    void take_caller(_IceListenObj* listener);
    void hear(ice_connection connection);
    void let_go(ice_connection connection);
    void forget(client gone);

    std::string m_address;
    int m_listener_count = 0;
    _IceListenObj** m_listeners = nullptr;
    std::vector<std::unique_ptr<QSocketNotifier>> m_listening;
    std::map<ice_connection, std::unique_ptr<QSocketNotifier>> m_connections;
    std::vector<client> m_clients;
    int m_saves_done = 0;
    int m_saves_failed = 0;
};

} // namespace support
