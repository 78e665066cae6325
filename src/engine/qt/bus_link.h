#pragma once

#include <QString>

#include <functional>
#include <string>
#include <thread>

class QDBusConnection;

namespace engine {

// A connection to the system or the session bus, made on a thread of its own, and only to a bus that has been seen to
// answer. Qt makes every connection of the program on one thread, which the end of the program waits for; a bus that
// accepts and never answers would hold that thread for ever, and with it every caller, so the link asks the bus first
// itself, in a way that it can give up. Where it cannot ask (a transport other than a Unix socket), Qt asks.
class bus_link {
public:
    enum class bus { system, session };

    // `connected` runs on the link's thread with the connection, named `name`, once the bus has answered: at once,
    // later, or never. Without a bus, or with one that refuses, it does not run.
    bus_link(bus which, QString name, std::function<void(const QDBusConnection&)> connected);
    bus_link(const bus_link&) = delete;
    bus_link& operator=(const bus_link&) = delete;
    // Gives up a bus that has not answered, and closes the connection.
    ~bus_link();

private:
    void connect(bus which, const std::string& address, const std::function<void(const QDBusConnection&)>& connected);

    QString m_name;
    int m_stop;
    bool m_asked_qt = false;
    std::thread m_thread;
};

} // namespace engine
