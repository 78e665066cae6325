#include "engine/stay_awake.h"

#include "engine/clock.h"
#include "engine/qt/bus_link.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>

namespace engine {

// The request has a connection of its own. It ends with that connection, also in a crash.
stay_awake::stay_awake(std::string reason)
{
    if (clock::is_virtual())
        return;

    const QString service = "org.freedesktop.ScreenSaver";
    auto request = QDBusMessage::createMethodCall(service, "/org/freedesktop/ScreenSaver", service, "Inhibit");
    request << QCoreApplication::applicationName() << QString::fromStdString(reason);
    // Sent on the link's thread, without waiting.
    m_link = std::make_unique<bus_link>(bus_link::bus::session,
                                        [request](const QDBusConnection& bus) { bus.send(request); });
}

// The link closes the connection, without waiting for it.
stay_awake::~stay_awake() = default;

} // namespace engine
