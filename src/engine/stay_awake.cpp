#include "engine/stay_awake.h"

#include "engine/clock.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>

namespace engine {

// The request has a connection of its own, named after the reason. It ends with that connection, also in a crash.
stay_awake::stay_awake(std::string reason) : m_reason(std::move(reason))
{
    if (clock::is_virtual() || qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return;

    const QString name = QString::fromStdString(m_reason);
    const QString service = "org.freedesktop.ScreenSaver";
    auto request = QDBusMessage::createMethodCall(service, "/org/freedesktop/ScreenSaver", service, "Inhibit");
    request << QCoreApplication::applicationName() << name;
    QDBusConnection::connectToBus(QDBusConnection::SessionBus, name).send(request);
    m_asked = true;
}

stay_awake::~stay_awake()
{
    if (m_asked)
        QDBusConnection::disconnectFromBus(QString::fromStdString(m_reason));
}

} // namespace engine
