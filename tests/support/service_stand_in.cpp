/*
 * Stands in for a D-Bus service: it claims the service's name and object on a test's bus, passes
 * calls of one method to answer and sends the result back. A subclass supplies only that answer.
 */
#include "support/service_stand_in.h"

#include <gtest/gtest.h>

namespace support {

service_stand_in::service_stand_in(const std::string& address, QString connection, place at)
    : m_connection(std::move(connection)),
      m_place(std::move(at)),
      m_bus(QDBusConnection::connectToBus(QString::fromStdString(address), m_connection))
{
    // A failed expectation marks the test as failed but lets the constructor go on.
    EXPECT_TRUE(m_bus.registerService(m_place.service)) << m_bus.lastError().message().toStdString();
    EXPECT_TRUE(m_bus.registerVirtualObject(m_place.object, this));
}

service_stand_in::~service_stand_in()
{
    // Ends the calls into this object before it goes away.
    m_bus.unregisterObject(m_place.object);
    QDBusConnection::disconnectFromBus(m_connection);
}

bool service_stand_in::handleMessage(const QDBusMessage& message, const QDBusConnection& connection)
{
    // False tells Qt that the call was not handled.
    if (message.interface() != m_place.interface || message.member() != m_place.method)
        return false;
    connection.send(answer(message));
    return true;
}

QStringList service_stand_in::arguments_of(const QDBusMessage& call)
{
    QStringList arguments;
    for (const QVariant& argument : call.arguments())
        arguments << argument.toString();
    return arguments;
}

} // namespace support
