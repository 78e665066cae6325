#pragma once

#include <QString>

#include <chrono>
#include <functional>
#include <memory>

class QDBusConnection;

namespace engine {

// A connection to the system or the session bus, made on a thread of its own, and only to a bus that has been seen to
// complete a connection: it let the link in and answered its Hello. Qt makes every connection of the program on one
// thread, under one lock that the end of the program waits for, so a bus that stalls anywhere before that answer would
// hold every caller of Qt's D-Bus. The link asks the bus first itself, in a way that it can give up, and hands over to
// Qt only a bus that has answered. Should Qt still get stuck on it, the link's thread is left there: nothing waits for
// it, and the program ends without it (see `settle`).
class bus_link {
public:
    enum class bus { system, session };

    // `connected` runs on the link's thread with the connection once the bus has answered: at once, later, or never.
    // Without a bus, or with one that refuses, it does not run. It may outlive this object, and whatever it captures
    // with it: hand it nothing that dies with the owner.
    bus_link(bus which, std::function<void(const QDBusConnection&)> connected);
    bus_link(const bus_link&) = delete;
    bus_link& operator=(const bus_link&) = delete;
    // Gives up a bus that has not answered, and has the connection closed. Waits for nothing.
    ~bus_link();

    // Waits up to `patience` for every link that has been given up to finish. False when one is still held inside
    // Qt: then the program must end without its static destructors, since Qt's would wait for it.
    static bool settle(std::chrono::milliseconds patience);

    // Takes the session bus away from this process, for Qt and libdbus alike, unless it completes a connection within
    // `patience`, and says so once. Call it before the application is made: Qt's accessibility bridge connects to it
    // on the main thread.
    static void keep_session_bus_only_if_it_answers(std::chrono::milliseconds patience);

private:
    std::shared_ptr<struct bus_link_state> m_state;
};

} // namespace engine
