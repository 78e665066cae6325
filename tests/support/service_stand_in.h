#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>

#include <string>

namespace support {

// A system or desktop service as far as the game knows it: it owns a name and an object on a test's bus, and answers
// one method there. Everything else that reaches the object is left unhandled.
class service_stand_in : public QDBusVirtualObject {
public:
    struct place {
        QString service;
        QString object;
        QString interface;
        QString method;
    };

    // `connection` names the stand-in's own connection to the bus at `address`.
    service_stand_in(const std::string& address, QString connection, place at);
    service_stand_in(const service_stand_in&) = delete;
    service_stand_in& operator=(const service_stand_in&) = delete;
    ~service_stand_in() override;

    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;

protected:
    // The reply to a call of the method, on the bus's thread.
    virtual QDBusMessage answer(const QDBusMessage& call) = 0;

    static QStringList arguments_of(const QDBusMessage& call);
    const QDBusConnection& bus() const { return m_bus; }

private:
    QString m_connection;
    place m_place;
    QDBusConnection m_bus;
};

} // namespace support
